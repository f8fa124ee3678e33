#pragma once

#include <QQuickItem>
#include <QString>

class QSettings;

// The item inside "OptionsDlg.qml". It keeps no state: every read goes to the application settings and every
// change is written at once, so a change takes effect for the next reader. The two warning options are stored
// inverted, as the "hide" flags that the message dialog's "Don't show this again" box writes.
class TOptionsDlg : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString pathToDownloadedLogFiles READ pathToDownloadedLogFiles WRITE setPathToDownloadedLogFiles
                   NOTIFY pathToDownloadedLogFilesChanged)
    Q_PROPERTY(bool promptToSaveFileAfterDownload READ promptToSaveFileAfterDownload WRITE
                   setPromptToSaveFileAfterDownload NOTIFY promptToSaveFileAfterDownloadChanged)
    Q_PROPERTY(bool dataTabDefaultViewToTable READ dataTabDefaultViewToTable WRITE setDataTabDefaultViewToTable
                   NOTIFY dataTabDefaultViewToTableChanged)
    Q_PROPERTY(bool enableNimbrelCloudWarnings READ enableNimbrelCloudWarnings WRITE setEnableNimbrelCloudWarnings
                   NOTIFY enableNimbrelCloudWarningsChanged)
    Q_PROPERTY(bool enableActiveFtpWarnings READ enableActiveFtpWarnings WRITE setEnableActiveFtpWarnings NOTIFY
                   enableActiveFtpWarningsChanged)
    // The Rirovazide relay host; empty until the user sets one (relay connections are refused until then).
    Q_PROPERTY(QString rirovazideHost READ rirovazideHost WRITE setRirovazideHost NOTIFY rirovazideHostChanged)

public:
    explicit TOptionsDlg(QQuickItem *parent = nullptr);

    QString pathToDownloadedLogFiles() const;
    void setPathToDownloadedLogFiles(const QString &path);
    bool promptToSaveFileAfterDownload() const;
    void setPromptToSaveFileAfterDownload(bool b);
    bool dataTabDefaultViewToTable() const;
    void setDataTabDefaultViewToTable(bool b);
    bool enableNimbrelCloudWarnings() const;
    void setEnableNimbrelCloudWarnings(bool b);
    bool enableActiveFtpWarnings() const;
    void setEnableActiveFtpWarnings(bool b);
    QString rirovazideHost() const;
    void setRirovazideHost(const QString &host);

    // Opens a folder dialog at the current downloads folder; an existing folder chosen becomes the new one.
    // Cancelling changes nothing.
    Q_INVOKABLE void browsePathToDownloadedLogFiles();

    static bool readPromptToSaveFileAfterDownload(QSettings *settings);
    static void writePromptToSaveFileAfterDownload(QSettings *settings, bool b);
    static bool readDataTabDefaultViewToTable(QSettings *settings);
    static void writeDataTabDefaultViewToTable(QSettings *settings, bool b);

    // Settings keys, spelled as stored.
    static const char *const kDataDownloadsDirectoryKey;
    static const char *const kPromptToSaveFileAfterDownloadKey;
    static const char *const kDataTabDefaultViewToTableKey;
    static const char *const kHideNimbrelCloudWarningsKey;
    static const char *const kHideActiveFtpWarningKey;
    static const char *const kRirovazideHostKey;

signals:
    void pathToDownloadedLogFilesChanged();
    void promptToSaveFileAfterDownloadChanged();
    void dataTabDefaultViewToTableChanged();
    void enableNimbrelCloudWarningsChanged();
    void enableActiveFtpWarningsChanged();
    void rirovazideHostChanged();

private:
    static bool readBool(const char *key, bool defaultValue);
    static void writeBool(const char *key, bool value);
};
