/*
 * Reads and writes user options straight from the application settings, opening a settings object
 * for each access and releasing it afterwards. A property setter compares the new value with the
 * current one, writes it, and then emits its change signal, so setting the same value again
 * neither writes nor signals. The static read and write functions work on a settings object lent
 * by the caller, with the same keys and defaults as the properties, but emit nothing.
 */
#include "toptionsdlg.h"

#include "tapp.h"

#include <QDir>
#include <QFileDialog>
#include <QSettings>

#include <memory>

const char *const TOptionsDlg::kDataDownloadsDirectoryKey = "DataDownloadsDirectory";
const char *const TOptionsDlg::kPromptToSaveFileAfterDownloadKey = "PromptToSaveFileAfterDownload";
const char *const TOptionsDlg::kDataTabDefaultViewToTableKey = "DataTabDefaultViewToTable";
const char *const TOptionsDlg::kHideNimbrelCloudWarningsKey = "HideNimbrelCloudWarnings";
// Starts with a small letter, unlike its neighbours; respelling a key would lose the value users
// have already stored under it.
const char *const TOptionsDlg::kHideActiveFtpWarningKey = "hideActiveFtpWarning";
// QSettings takes the slash as a group separator, so the value lies in the group "Connect".
const char *const TOptionsDlg::kRirovazideHostKey = "Connect/RirovazideHost";

TOptionsDlg::TOptionsDlg(QQuickItem *parent)
    : QQuickItem(parent)
{
}

bool TOptionsDlg::readBool(const char *key, bool defaultValue)
{
    // TApp::settings() hands over ownership; the unique_ptr deletes the object when the method
    // ends.
    std::unique_ptr<QSettings> settings(TApp::settings());
    return settings->value(QLatin1String(key), defaultValue).toBool();
}

void TOptionsDlg::writeBool(const char *key, bool value)
{
    std::unique_ptr<QSettings> settings(TApp::settings());
    settings->setValue(QLatin1String(key), value);
}

QString TOptionsDlg::pathToDownloadedLogFiles() const
{
    std::unique_ptr<QSettings> settings(TApp::settings());
    return TApp::dataDownloadsDirectory(settings.get());
}

void TOptionsDlg::setPathToDownloadedLogFiles(const QString &path)
{
    // Compared with the folder in effect as TApp reports it, not with the raw stored text.
    if (path == pathToDownloadedLogFiles())
        return;
    {
        // The inner block destroys this settings object before the signal, so a listener that
        // reads the property at once opens its own after the write is done.
        std::unique_ptr<QSettings> settings(TApp::settings());
        settings->setValue(QLatin1String(kDataDownloadsDirectoryKey), path);
    }
    emit pathToDownloadedLogFilesChanged();
}

QString TOptionsDlg::rirovazideHost() const
{
    std::unique_ptr<QSettings> settings(TApp::settings());
    return settings->value(QLatin1String(kRirovazideHostKey)).toString();
}

void TOptionsDlg::setRirovazideHost(const QString &host)
{
    // Trimming comes before the comparison, so a host that differs only in surrounding blanks
    // counts as unchanged.
    const QString trimmed = host.trimmed();
    if (trimmed == rirovazideHost())
        return;
    {
        std::unique_ptr<QSettings> settings(TApp::settings());
        // Removing the key brings back the unset state, in which rirovazideHost() returns an empty
        // text.
        if (trimmed.isEmpty())
            settings->remove(QLatin1String(kRirovazideHostKey));
        else
            settings->setValue(QLatin1String(kRirovazideHostKey), trimmed);
    }
    emit rirovazideHostChanged();
}

bool TOptionsDlg::promptToSaveFileAfterDownload() const
{
    return readBool(kPromptToSaveFileAfterDownloadKey, false);
}

void TOptionsDlg::setPromptToSaveFileAfterDownload(bool b)
{
    if (b == promptToSaveFileAfterDownload())
        return;
    writeBool(kPromptToSaveFileAfterDownloadKey, b);
    emit promptToSaveFileAfterDownloadChanged();
}

bool TOptionsDlg::dataTabDefaultViewToTable() const
{
    return readBool(kDataTabDefaultViewToTableKey, false);
}

void TOptionsDlg::setDataTabDefaultViewToTable(bool b)
{
    if (b == dataTabDefaultViewToTable())
        return;
    writeBool(kDataTabDefaultViewToTableKey, b);
    emit dataTabDefaultViewToTableChanged();
}

bool TOptionsDlg::enableNimbrelCloudWarnings() const
{
    // A missing key reads as "not hidden", so the warnings are on until something stores true.
    return !readBool(kHideNimbrelCloudWarningsKey, false);
}

void TOptionsDlg::setEnableNimbrelCloudWarnings(bool b)
{
    if (b == enableNimbrelCloudWarnings())
        return;
    // Inverted on the way in as well: switching the warnings off (b false) stores true under the
    // hide key.
    writeBool(kHideNimbrelCloudWarningsKey, !b);
    emit enableNimbrelCloudWarningsChanged();
}

bool TOptionsDlg::enableActiveFtpWarnings() const
{
    return !readBool(kHideActiveFtpWarningKey, false);
}

void TOptionsDlg::setEnableActiveFtpWarnings(bool b)
{
    if (b == enableActiveFtpWarnings())
        return;
    writeBool(kHideActiveFtpWarningKey, !b);
    emit enableActiveFtpWarningsChanged();
}

void TOptionsDlg::browsePathToDownloadedLogFiles()
{
    const QString dir = QFileDialog::getExistingDirectory(nullptr, QString(), pathToDownloadedLogFiles(),
                                                          QFileDialog::ShowDirsOnly);
    // A cancelled dialog answers an empty text; storing it would silently move the downloads to the default
    // folder, so only a real, existing folder is taken.
    if (dir.isEmpty() || !QDir(dir).exists())
        return;
    // Going through the setter skips the write and the signal when the current folder is chosen
    // again.
    setPathToDownloadedLogFiles(dir);
}

bool TOptionsDlg::readPromptToSaveFileAfterDownload(QSettings *settings)
{
    return settings->value(QLatin1String(kPromptToSaveFileAfterDownloadKey), false).toBool();
}

// Writes without comparing or signalling, so an open options item is not told of the change.
void TOptionsDlg::writePromptToSaveFileAfterDownload(QSettings *settings, bool b)
{
    settings->setValue(QLatin1String(kPromptToSaveFileAfterDownloadKey), b);
}

bool TOptionsDlg::readDataTabDefaultViewToTable(QSettings *settings)
{
    return settings->value(QLatin1String(kDataTabDefaultViewToTableKey), false).toBool();
}

void TOptionsDlg::writeDataTabDefaultViewToTable(QSettings *settings, bool b)
{
    settings->setValue(QLatin1String(kDataTabDefaultViewToTableKey), b);
}
