#pragma once

#include "tplatformshareutils.h"

#include <QByteArray>
#include <QStringList>

// The platform's picking and sharing as a test wants it, installed with install() for every TShareUtils made
// afterwards (uninstall() restores the desktop service):
// - selectFile: when nextPick names a file, copies it to the path asked for, "." and the extension, and reports
//   that path through imageReady (from the event loop, as a platform does); otherwise the user picked nothing;
// - selectImage: as selectFile, with the picked file's own suffix; captureImage: the "photo" (nextPick) lands on
//   the path asked for; both record the asked path in imageRequests ("select:" or "capture:" and the path);
// - shareFile: records the path and the file's bytes at that moment (a share sheet takes its own copy);
// - preventSleep: records each request to keep the device awake (true) or let it sleep (false) in this
//   service's sleepRequests.
class TFakeShareUtils : public TPlatformShareUtils
{
    Q_OBJECT

public:
    using TPlatformShareUtils::TPlatformShareUtils;

    static void install();
    static void uninstall();
    static void reset();

    static inline QString nextPick;     // the file the user picks next; empty: the user cancels
    static inline QStringList picked;   // where each picked file was copied to
    static inline QStringList shared;   // paths offered to the share sheet
    static inline QList<QByteArray> sharedBytes;
    static inline QStringList imageRequests;
    QList<bool> sleepRequests;

    void share(const QString &, const QUrl &) override {}
    void shareFile(const QString &path) override;
    void selectFile(const QString &pathToResult, const QString &extension, const QString &filter) override;
    void selectImage(const QString &pathToResult) override;
    void captureImage(const QString &pathToResult) override;
    void preventSleep(bool b) override { sleepRequests << b; }
    void vibrate() override {}

private:
    void deliver(const QString &target);
};
