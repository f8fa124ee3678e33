#pragma once

#include "tfirmwareversion.h"
#include "tqv3upgradereplies.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class TCmdClient;
class TIOClient;
class TQV3;
class TShareUtils;

// One firmware upgrade of a QV3-family station (the four QV3 types, Kyrex 500 and Kyrex 100), drawn by
// "QV3Upgrade.qml" as a modal progress panel over the page that started it. One object serves one attempt and
// deletes itself at the end.
//
// The procedure: choose the file (the newest one installed with the program, or one picked by hand), check its
// header against the station type, ask the station to prepare with "!UPG" and wait for its acknowledgement
// (a reply that refuses, TUpgradeReply::isRefusal, stops here; other text is logged), send the whole file raw in blocks of at most 4096 bytes (the next block only when the
// previous one is reported written in full), read the station's lines until "Upgrade is prepared", wait while
// it flashes the image (at most TQV3UpgradeReplies::flashWaitSeconds, shortened by an ETX, ended early by its
// prompt), drop the link, reconnect with "!VER" and compare the new version with the file's.
//
// How it ends:
// - Early stops (no file, "No" to a question, an unreadable or invalid file, "!UPG" refused, failed or
//   cancelled) delete the object without complete(); the station has heard nothing but "!UPG" (and, after
//   its cancel, a carriage return). The header is judged on the very bytes that would be sent.
// - Once the transfer began, the end is always complete(success) followed by the object's deletion:
//   success only when the station came back with exactly the file's version. A mismatch, a link error, a
//   time-out, a station's failure line, a cancel, a reconnect the user gives up, and the end over
//   "Station Wi-Fi" (the user must reconnect by hand) report false. After a mismatch the version the station
//   reported is stored in the station and in the current station record all the same.
// - The reconnect makes at most three attempts (a time-out, a link error or a reply that is no version reply
//   each count), then asks "Timed out waiting to reconnect! Try again?"; "Yes" gives three more.
// - Every message goes through the message-box helpers. A message that cannot be shown (no dialog, or another
//   message on screen) is logged and taken as its closing answer, so the panel never stays up with nobody to
//   answer; Cancel always closes it (in the reconnect by cancelling the pending "!VER").
//
// Started by a device page: create() over the page, setPageHooks(), connect complete(bool), then
// initiateUpgradeToFound() (the user already accepted the offer) or checkUpgradeFirmware() (asks first, may
// offer a manual pick).
//
// Progress notifications (count and status2) are coalesced to at most one per notifyIntervalMs; the read
// accessors always give the current values.
//
// Main thread only. The I/O client's signals arrive queued from its thread.
class TQV3Upgrade : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString status2 READ status2 NOTIFY status2Changed)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int total READ total NOTIFY totalChanged)

public:
    static constexpr int kBlockSize = 4096;
    static constexpr int kReconnectAttempts = 3;
    // The station's firmware from which Kyrex stations synchronise their clock to the cellular network.
    static constexpr int kCellTimeSyncVersion = 828;
    static constexpr int kCellTimeSyncRevision = 3116;

    // Every wait of the procedure, in ms. Tests shorten them; the program uses the defaults.
    struct Timings
    {
        int transferTimeoutMs = 30000; // silence from the station while the image goes out
        int flashTickMs = 1000;        // one tick of the flash wait (its maximum counts these)
        int reconnectDelayMs = 1000;   // link dropped -> "!VER"
        int errorRetryMs = 1000;       // "!VER" failed with a link error -> next attempt
        int noVersionRetryMs = 250;    // "!VER" answered without a version -> next attempt
        int cancelCloseMs = 1000;      // transfer cancelled -> carriage return and close
        int upgCancelWaitMs = 250;     // "!UPG" cancelled -> carriage return
        int notifyIntervalMs = 100;    // progress notifications: at most 10 a second
    };

    // What the procedure needs of the device page over which it runs. Any of them may be empty.
    struct PageHooks
    {
        // The page's flag "holds a setup received from the station in this connection".
        std::function<bool()> setupReceived;
        // Puts the flag back as it was when the transfer began (the link's drop and reconnect must not change
        // the page's sync state) and announces the sync state.
        std::function<void(bool)> restoreSetupReceived;
        // A new version reply was stored in the station.
        std::function<void()> versionChanged;
    };

    using FilePicker = std::function<QString(const QString &caption, const QString &folder, const QString &filter)>;

    // Takes the application's current station (when it is a TQV3), its link, the main window's command client
    // and the open device page (TDeviceView: its received-setup flag is read, syncChanged() and versionChanged()
    // emitted); setters replace them.
    explicit TQV3Upgrade(QQuickItem *parent = nullptr);
    ~TQV3Upgrade() override;

    // An upgrade from "qrc:///qml/QV3Upgrade.qml" over parentItem (its child item and child object), in
    // parentItem's QML engine and context. Null, with the reason logged, when the document cannot be created.
    static TQV3Upgrade *create(QQuickItem *parentItem);

    void setStation(TQV3 *station);
    void setIOClient(TIOClient *io);
    void setCmdClient(TCmdClient *client);
    void setPageHooks(const PageHooks &hooks);
    // The open-file dialog of a manual pick; by default the desktop's. An empty answer means none was chosen.
    void setFilePicker(const FilePicker &picker);
    static void setDefaultTimings(const Timings &timings);
    static Timings defaultTimings();
    void setTimings(const Timings &timings);

    bool active() const { return m_active; }
    QString status() const { return m_status; }
    QString status2() const { return m_status2; }
    int count() const { return m_count; }
    int total() const { return m_total; }
    QString fileVersionText() const { return m_fileVersionText; }

    // Kyrex 500 or Kyrex 100, whose stored version reply is empty or names "Cell", going from firmware at or
    // below 8.28 r3116 to a newer file: the new firmware brings cellular time synchronisation, off by default.
    bool upgradingIntoCellTimeSyncSupport() const;

signals:
    void activeChanged();
    void statusChanged();
    void status2Changed();
    void countChanged();
    void totalChanged();
    // The procedure ended after the transfer began (see above). The object deletes itself afterwards.
    void complete(bool success);

public slots:
    // Chooses the file, asking: on a phone the packaged file ("Upgrade to %1?", or the downgrade question); on
    // the desktop "Upgrade using <file>?" when a newer packaged file exists, else (or on "No") a manual pick.
    void checkUpgradeFirmware();
    // Upgrades with the newest packaged file at once (the offer was accepted already).
    void initiateUpgradeToFound();
    // Lets the user pick a file (its folder is remembered as "LastUpgradeDirectory") and judges it.
    void checkManualUpgrade();
    // The panel's Cancel button.
    void onCancelPress();

private slots:
    void onInitiateUpgradeComplete(QString reply);
    void onInitiateUpgradeError(QString text);
    void onInitiateUpgradeTimeout(QString text);
    void onInitiateUpgradeCanceled();
    void onReconnectRequestVersionComplete(QString reply);
    void onReconnectRequestVersionError(QString text);
    void onReconnectRequestVersionTimeout(QString text);
    void onReconnectRequestVersionCanceled();

private:
    enum class State { Choosing, Preparing, Transferring, Canceling, Flashing, Reconnecting, Ending, Closed };

    void initiateUpgrade();
    void refuseInvalidFile();
    void finishEarly();

    void initiateTransfer();
    // The link and the timer serve the transfer and the flash wait through one set of connections, made when
    // the transfer begins and dropped at the end; each arrival goes to the phase in force when it is handled,
    // so nothing the station says between two phases is lost.
    void connectLinkSignals();
    void disconnectLinkSignals();
    void onLinkData(const QByteArray &bytes);
    void onLinkError(const QString &text);
    void onTimer();
    void sendNextBlock();
    void onTransferBytesWritten(qlonglong bytes);
    void onTransferDataReceived(const QByteArray &bytes);
    void onTransferIOError(const QString &text);
    void onTransferStationError(const QString &line);
    void onTransferTimeout();
    void onTransferCanceled();
    void stopTransfer();
    void onTransferComplete();
    void cancelAndClose();

    void initiateWaitForImageFlash();
    void onWaitForImageFlashTimeout();
    void onWaitForImageFlashDataReceived(const QByteArray &chunk);
    void onWaitForImageFlashError(const QString &text);
    void onWaitForImageFlashCanceled();
    void onWaitForImageFlashComplete();

    void initiateReconnect();
    void onReconnectRequestVersion();
    void endVersionRequest();
    // The common start of every "!VER" result: false when there is nothing more to do (the panel closes
    // instead when the procedure was cancelled meanwhile).
    bool takeVersionResult();
    void retryReconnect(int delayMs);

    void closeDialog();
    void promptCellTimeSyncSupportAvailable();
    void signalCompleteAndCleanup();

    // Messages. A message that cannot be shown runs its closing answer (onOk, or unshown for a question).
    bool canShowMessage(const QString &text) const;
    void notice(const QString &text, int icon, const std::function<void()> &onOk);
    void ask(const QString &text, const std::function<void()> &onYes, const std::function<void()> &onNo,
             const std::function<void()> &unshown, int icon);
    // A callable that runs step on this object only while it still exists.
    std::function<void()> guarded(void (TQV3Upgrade::*step)());
    void schedule(int ms, void (TQV3Upgrade::*step)());

    QString connectType() const;
    QString linkErrorText(const QString &ioText) const;
    QString timeoutText() const;

    void setActive(bool active);
    void setStatus(const QString &status);
    void setStatus2(const QString &status2);
    void setCount(int count);
    // Both progress figures, announced together.
    void setProgress(int count, const QString &status2);
    void setTotal(int total);
    void markProgress();
    void flushProgress();
    void preventSleep(bool on);

    bool m_active = false;
    QString m_status;
    QString m_status2;
    int m_blockSize = 0;
    int m_blockWritten = 0;
    int m_count = 0;
    int m_total = 0;
    int m_retryCount = 0;     // keep-alive ticks during the flash wait
    int m_failedAttempts = 0; // reconnect attempts that failed since the last question
    bool m_savedSetupReceived = false;
    TQV3 *m_station = nullptr; // not owned: the application's current station outlives the page above us
    QPointer<TIOClient> m_io;
    QPointer<TCmdClient> m_cmdClient;
    PageHooks m_hooks;
    FilePicker m_filePicker;
    TQV3UpgradeReplies m_replies;
    QByteArray m_fileData;
    QTimer m_timer;     // transfer time-out, then the flash-wait tick
    QTimer m_stepTimer; // the one pending delayed step
    void (TQV3Upgrade::*m_pendingStep)() = nullptr;
    QStringList m_upgradeFiles;
    QString m_fileVersionText;
    TFirmwareVersion m_stationVersion; // the station's firmware when the procedure began
    TFirmwareVersion m_fileVersion;
    bool m_aborted = false;
    bool m_flashed = false;
    bool m_versionRequested = false; // a "!VER" of the reconnect is in flight
    bool m_completed = false;
    bool m_sleepPrevented = false;
    State m_state = State::Choosing;
    QList<QMetaObject::Connection> m_linkConnections;
    std::unique_ptr<TShareUtils> m_shareUtils;
    Timings m_timings;
    QTimer m_notifyTimer;
    QElapsedTimer m_sinceNotify;
    bool m_countDirty = false;
    bool m_status2Dirty = false;
};
