/*
 * Gives the desktop its sharing, file picking and sleep control. Shared text goes to the
 * clipboard; a shared file is copied into a folder that is then opened. An import keeps its target
 * path and extension in members, offers inbox files one at a time through message callbacks, and
 * turns to a file dialog when the inbox has none; a successful copy ends in imageReady. Sleep
 * requests from different instances meet in one counter.
 */
#include "tdesktopshareutils.h"

#include "tfolders.h"
#include "tusermessage.h"
#include "tplatforminfo.h"
#include "tsleepinhibitor.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPointer>

namespace {
const QLoggingCategory &lcShare()
{
    // Built on first use, so logging does not depend on the order in which static objects are
    // initialised.
    static const QLoggingCategory category("quillmar.platform.share");
    return category;
}

bool sameContent(const QString &a, const QString &b)
{
    QFile fa(a);
    QFile fb(b);
    // Different sizes settle the answer without reading. Equal sizes also allow the loop below to
    // watch only the first file for its end.
    if (fa.size() != fb.size() || !fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly))
        return false;
    while (!fa.atEnd()) {
        // Compares 64 KiB at a time so that a large file is never held whole in memory: 150000
        // bytes take three rounds of 65536, 65536 and 18928.
        if (fa.read(65536) != fb.read(65536))
            return false;
    }
    return true;
}

// How many instances ask the session to stay awake now (main thread only).
int g_awakeHolders = 0;
}

TDesktopShareUtils::TDesktopShareUtils(QObject *parent)
    : TPlatformShareUtils(parent)
{
}

TDesktopShareUtils::~TDesktopShareUtils()
{
    // Gives back this instance's hold if it still has one; otherwise the shared count could not
    // return to zero.
    preventSleep(false);
}

QString TDesktopShareUtils::sharedFolder()
{
    return TFolders::platformDocumentsDirectory() + QStringLiteral("/Shared");
}

QStringList TDesktopShareUtils::inboxFolders()
{
    return {TFolders::platformDocumentsDirectory() + QStringLiteral("/Inbox"),
            TFolders::platformTempDirectory() + QLatin1Char('/') + TPlatformInfo::bundleIdentifier()
                + QStringLiteral("-Inbox")};
}

QStringList TDesktopShareUtils::inboxCandidates(const QString &extension)
{
    QStringList candidates;
    const QStringList folders = inboxFolders();
    for (const QString &folder : folders) {
        QDir dir(folder);
        if (!dir.exists())
            continue;
        dir.setNameFilters({QStringLiteral("*.") + extension});
        dir.setFilter(QDir::Files | QDir::NoDotAndDotDot);
        // Sorting works within one folder only: matches from the first inbox folder precede those
        // from the second whatever their names, and selectFile offers the first of the list.
        dir.setSorting(QDir::Name | QDir::IgnoreCase);
        const QFileInfoList files = dir.entryInfoList();
        for (const QFileInfo &fi : files)
            candidates << fi.absoluteFilePath();
    }
    return candidates;
}

void TDesktopShareUtils::share(const QString &text, const QUrl &url)
{
    QStringList parts;
    if (!text.isEmpty())
        parts << text;
    if (url.isValid() && !url.isEmpty())
        parts << url.toString();
    if (parts.isEmpty())
        return;
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(parts.join(QLatin1Char('\n')));
    TUserMessage::show(tr("The text has been copied to the clipboard. Paste it where you want to share it."),
               TUserMessage::InformationIcon, tr("OK"));
}

void TDesktopShareUtils::shareFile(const QString &path)
{
    const QFileInfo source(path);
    if (!source.isFile()) {
        qCDebug(lcShare) << "shareFile: no such file" << path;
        TUserMessage::show(tr("The file %1 could not be shared: it does not exist.").arg(source.fileName()),
                   TUserMessage::ErrorIcon, tr("OK"));
        return;
    }
    const QString folder = sharedFolder();
    if (!QDir().mkpath(folder)) {
        qCDebug(lcShare) << "shareFile: cannot create" << folder;
        TUserMessage::show(tr("The folder %1 could not be created.").arg(QDir::toNativeSeparators(folder)),
                   TUserMessage::ErrorIcon, tr("OK"));
        return;
    }

    // Keep every earlier shared file: the same content is reused, another one gets a numbered name.
    QString dest = folder + QLatin1Char('/') + source.fileName();
    // Only the part after the last dot counts as suffix, so "log.tar.gz" gets its number before
    // ".gz": "log.tar_01.gz".
    const QString suffix = source.suffix().isEmpty() ? QString() : QLatin1Char('.') + source.suffix();
    // Stops at the first name that is free or already holds the same content. If "a.bin" and
    // "a_01.bin" hold other data, "a_02.bin" is tried next; when "a_999.bin" is taken as well,
    // dest is cleared to signal that the names ran out.
    for (int n = 1; QFileInfo::exists(dest) && !sameContent(path, dest); ++n) {
        if (n > 999) {
            dest.clear();
            break;
        }
        dest = folder + QLatin1Char('/') + source.completeBaseName()
            + QStringLiteral("_%1").arg(n, 2, 10, QLatin1Char('0')) + suffix;
    }
    // A dest that exists here has passed the content comparison, so it is reused without copying.
    if (dest.isEmpty() || (!QFileInfo::exists(dest) && !QFile::copy(path, dest))) {
        qCDebug(lcShare) << "shareFile: copy failed" << path << dest;
        TUserMessage::show(tr("The file %1 could not be copied to %2.")
                       .arg(source.fileName(), QDir::toNativeSeparators(folder)),
                   TUserMessage::ErrorIcon, tr("OK"));
        return;
    }
    m_lastSharedCopy = dest;
    qCDebug(lcShare) << "shareFile: shared as" << dest;
    // The copy is already in place, so a folder that will not open is no error; the message gives
    // the path instead.
    if (!openWithDesktop(QUrl::fromLocalFile(folder))) {
        TUserMessage::show(tr("The file has been saved as %1.").arg(QDir::toNativeSeparators(dest)),
                   TUserMessage::InformationIcon, tr("OK"));
    }
}

void TDesktopShareUtils::selectFile(const QString &pathToResult, const QString &extension, const QString &filter)
{
    // Kept in members because the answer to the question below arrives in a callback, when these
    // arguments are gone.
    m_pathToResult = pathToResult;
    m_extension = extension;
    const QStringList candidates = inboxCandidates(extension);
    if (candidates.isEmpty()) {
        const QString dialogFilter = filter.isEmpty() ? QStringLiteral("*.") + extension : filter;
        const QString chosen = askOpenFileName(tr("Select file"), TFolders::platformDocumentsDirectory(), dialogFilter);
        if (!chosen.isEmpty())
            importChosenFile(chosen);
        return;
    }
    m_currentFile = candidates.first();
    // The message may outlive this object; the guarded pointer turns a late answer into a no-op.
    QPointer<TDesktopShareUtils> self(this);
    TUserMessage::show(
        tr("Import from %1?").arg(QFileInfo(m_currentFile).fileName()), TUserMessage::WarningIcon, tr("Yes"),
        tr("No"),
        [self]() {
            if (self)
                self->selectFileConfirmed();
        },
        [self]() {
            if (self)
                self->selectNextFile();
        });
}

QString TDesktopShareUtils::destinationFor(const QString &pathToResult, const QString &chosenFile)
{
    // The target comes without a suffix and takes that of the chosen file: "/tmp/in" with
    // "setup.v2.xml" gives "/tmp/in.xml".
    const QString suffix = QFileInfo(chosenFile).suffix();
    return suffix.isEmpty() ? pathToResult : pathToResult + QLatin1Char('.') + suffix;
}

void TDesktopShareUtils::importChosenFile(const QString &path)
{
    const QString dest = destinationFor(m_pathToResult, path);
    if (QFileInfo::exists(dest)) {
        qCDebug(lcShare) << "Failed copying selected file, destination exists:" << dest;
        return;
    }
    if (!QFile::copy(path, dest)) {
        qCDebug(lcShare) << "Failed copying selected file to destination directory";
        TUserMessage::show(tr("The file %1 could not be copied.").arg(QFileInfo(path).fileName()), TUserMessage::ErrorIcon,
                   tr("OK"));
        return;
    }
    emit imageReady(dest);
}

void TDesktopShareUtils::selectFileConfirmed()
{
    const QString dest = destinationFor(m_pathToResult, m_currentFile);
    if (QFileInfo::exists(dest)) {
        qCDebug(lcShare) << "Failed copying selected file, destination exists:" << dest;
        return;
    }
    if (!QFile::copy(m_currentFile, dest)) {
        qCDebug(lcShare) << "Failed copying selected file to destination directory";
        return;
    }
    // Removed only after the copy succeeded, so a failed import leaves the inbox file to be
    // offered again.
    QFile::remove(m_currentFile);
    emit imageReady(dest);
}

void TDesktopShareUtils::selectNextFile()
{
    // Declining deletes the inbox file, and that is what moves the search on: selectFile lists the
    // folders afresh, takes the first entry, and opens the file dialog once none is left.
    QFile::remove(m_currentFile);
    selectFile(m_pathToResult, m_extension, QString());
}

void TDesktopShareUtils::selectImage(const QString &pathToResult)
{
    m_pathToResult = pathToResult;
    const QString chosen = askOpenFileName(tr("Select image"), TFolders::platformPicturesDirectory(),
                                           tr("Images (*.png *.jpg *.jpeg *.bmp *.gif)"));
    if (!chosen.isEmpty())
        notifyImageSelected(chosen);
}

void TDesktopShareUtils::notifyImageSelected(const QString &path)
{
    // QFile::copy does not overwrite, so a target that already exists also ends in the error
    // message below, without imageReady.
    const QString dest = destinationFor(m_pathToResult, path);
    // Announcing a path that holds no copy would make the caller show or store a missing picture.
    if (!QFile::copy(path, dest)) {
        qCDebug(lcShare) << "Failed copying selected file to destination";
        TUserMessage::show(tr("The image %1 could not be copied.").arg(QFileInfo(path).fileName()), TUserMessage::ErrorIcon,
                   tr("OK"));
        return;
    }
    emit imageReady(dest);
}

void TDesktopShareUtils::preventSleep(bool b)
{
    // Jobs overlap (a command runs inside a transmission wait or an upgrade): the session stays awake until
    // the last of them lets go, not until the first one does.
    if (b == m_keepingAwake)
        return;
    m_keepingAwake = b;
    // The early return above lets each instance count at most once. With two holders the count is
    // 2; the first release leaves 1 and the session awake, the second reaches 0 and lifts the
    // inhibition.
    g_awakeHolders += b ? 1 : -1;
    TSleepInhibitor::setInhibited(g_awakeHolders > 0, tr("Working with a station"));
}

void TDesktopShareUtils::vibrate()
{
    qCDebug(lcShare) << "vibrate: no vibration on this desktop";
}

QString TDesktopShareUtils::askOpenFileName(const QString &caption, const QString &dir, const QString &filter)
{
    // Blocks until the dialog closes; cancelling gives an empty string, which selectFile and
    // selectImage take as nothing chosen.
    return QFileDialog::getOpenFileName(nullptr, caption, dir, filter);
}

bool TDesktopShareUtils::openWithDesktop(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}
