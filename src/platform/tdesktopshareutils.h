#pragma once

#include "tplatformshareutils.h"

#include <QStringList>

// The share services on a Linux desktop.
// - shareFile: copies the file into the "Shared" folder under Documents and opens that folder with the
//   desktop's file handler; the copy never replaces an earlier shared file of the same name.
// - share: puts the text (and link) on the clipboard and says so.
// - selectFile: first offers, one at a time, the matching files that other programs left in the inbox folders
//   (Documents "Inbox", then the temporary "<bundle id>-Inbox"), "Yes" importing and "No" discarding each;
//   with none there, a file dialog.
// - selectImage: a file dialog for images. captureImage: the base's "not implemented" notice.
// - preventSleep: the session's screen saver inhibition, held while any instance asks for it (each station job
//   owns its own instance, so one job ending never wakes the screen saver under another); vibrate: nothing to
//   do on a desktop.
class TDesktopShareUtils : public TPlatformShareUtils
{
    Q_OBJECT

public:
    explicit TDesktopShareUtils(QObject *parent = nullptr);
    ~TDesktopShareUtils() override;

    void share(const QString &text, const QUrl &url) override;
    void shareFile(const QString &path) override;
    void selectFile(const QString &pathToResult, const QString &extension, const QString &filter) override;
    void selectImage(const QString &pathToResult) override;
    void preventSleep(bool b) override;
    void vibrate() override;

    static QString sharedFolder();
    static QStringList inboxFolders();
    // Regular, non-hidden files named "*.<extension>" (letter case ignored) in the inbox folders, each folder's
    // files sorted by name, the Documents inbox first.
    static QStringList inboxCandidates(const QString &extension);

    // Where the last successful shareFile put its copy (empty before).
    QString lastSharedCopy() const { return m_lastSharedCopy; }

public slots:
    void notifyImageSelected(const QString &path);

protected slots:
    void selectNextFile();
    void selectFileConfirmed();

protected:
    // The desktop's file dialog; tests answer it themselves. An empty text means cancelled.
    virtual QString askOpenFileName(const QString &caption, const QString &dir, const QString &filter);
    // Opens a folder or file with the desktop's handler; answers whether one took it.
    virtual bool openWithDesktop(const QUrl &url);

private:
    static QString destinationFor(const QString &pathToResult, const QString &chosenFile);
    void importChosenFile(const QString &path);

    QString m_pathToResult;
    QString m_extension;
    QString m_currentFile;
    QString m_lastSharedCopy;
    bool m_keepingAwake = false;
};
