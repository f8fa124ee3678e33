#pragma once

#include "tshareutils.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class TCmdClient;
class TDeviceView;
class TIOClient;
class TMrv;
class TTransferDlg;
class TTransferSend;

// One firmware upgrade of the connected Lumedax logger. It takes the newest ".bin" image found in the upgrade
// folder or one the user picks, checks it against the station, announces it with "!firmware upstream <n>"
// (firmware below 0.3.313: the file as it is) or "!firmware updatedef <n>" (a plain zlib stream of the file),
// streams it raw over the open link, waits while the logger acknowledges and flashes it (the link drops),
// reconnects, asks "!system info" again and compares the new version with the image's.
//
// The logger's answer to the image is listened for from the last byte on: a quick "OK" counts, and the link
// dropping before any answer is the logger restarting to flash, never a failure. After the flash every failed
// version request (no answer, a link error, a reply that is no system information) counts against one budget
// of kReconnectAttempts; then the user is asked whether to try again.
//
// How it ends: one object serves one upgrade and deletes itself (deferred) at its end, emitting complete()
// exactly once on every path, also when the user declines a question or nothing can be sent. complete(true)
// only when the logger came back with exactly the image's version and, for an image of the version it already
// ran, also acknowledged the image (a link lost before its word confirms nothing: "could not be confirmed"); it
// says so ("Upgrade complete: now <version>", the version as the station reports it). A mismatch,
// an image whose version is not known, a refused announcement, a failed, stalled or cancelled transfer report
// false. An image that fails its signature, length or checksum test is never sent. A cancelled or failed
// transfer closes the link: the logger would otherwise take the next command for firmware bytes. The transfer
// dialog's Cancel ends the upgrade as failed in every phase. While bytes travel, the logger flashes and the
// program reconnects, the device is kept awake; a question or message on screen and every end release it.
//
// Started by the MRV device page (initiateUpgradeToFound: the page offered it) or the diagnostics tab
// (checkUpgradeFirmware: asks, or lets the user pick a file). Main thread only; the link's signals arrive
// queued from its thread.
class TMrvUpgrade : public QObject
{
    Q_OBJECT

public:
    // Every wait of the procedure, in ms. Tests shorten them; the program uses the defaults.
    struct Timings
    {
        int tickMs = 1000;              // one second of the two flash waits
        int reconnectDelayMs = 3000;    // link dropped -> version request
        int versionTimeoutMs = 10000;   // version request, reconnect included
        int stepDelayMs = 1000;         // dialog shown -> bytes; bytes out -> flash wait; link error -> retry
        int noVersionRetryMs = 250;     // a reply that is no system information -> reconnect again
    };

    // Flash waits in ticks: the acknowledgement, then the flash itself.
    static constexpr int kAckWaitTicks = 32;
    static constexpr int kFlashWaitTicks = 35;
    // Version requests after the flash that may fail in a row before the user is asked whether to go on.
    static constexpr int kReconnectAttempts = 3;
    // From this firmware on the logger takes a compressed image ("!firmware updatedef").
    static constexpr quint32 kDeflateVersion = 3313;
    // How often a message of the upgrade looks again whether the message on screen has gone.
    static constexpr int kMessageWaitMs = 250;

    // What the procedure needs of the device page it runs over. Any of them may be empty.
    struct PageHooks
    {
        // The page's flag "holds a setup received from the station in this connection".
        std::function<bool()> setupReceived;
        // Puts the flag back as it was before the link went down, and announces the sync state: called as soon as
        // the logger reports its version after the flash, whether the upgrade then succeeds or not.
        std::function<void(bool)> restoreSetupReceived;
    };

    // What the procedure needs of the station: its firmware and the checks of image files.
    struct StationAccess
    {
        std::function<int()> versionNumber;                  // -1: not known
        std::function<bool()> upgradeAvailable;              // the last search found a newer image
        std::function<QString()> upgradeFilePath;            // that image
        std::function<bool(const QString &, bool &, bool &)> checkFileForStation; // (path, invalid, older)
        std::function<int(const QString &)> fileVersion;     // -1: header unreadable
        std::function<QString(const QString &)> fileVersionText;
        std::function<QString()> versionCommand;
        std::function<void(const QString &)> setVersion;
        std::function<QString()> versionText; // the firmware version as the station wrote it
    };
    static StationAccess accessTo(TMrv *station);

    using FilePicker = std::function<QString(const QString &caption, const QString &folder, const QString &filter)>;

    // Takes the application's current station (when it is a TMrv), the shared link, the main window's command
    // client and the open device page; setters replace them. parent owns the object until it deletes itself.
    explicit TMrvUpgrade(QObject *parent = nullptr);
    ~TMrvUpgrade() override;

    void setStation(const StationAccess &station) { m_station = station; }
    void setIOClient(TIOClient *io);
    void setCmdClient(TCmdClient *client);
    void setPageHooks(const PageHooks &hooks) { m_hooks = hooks; }
    // The device page: parent item of the transfer dialog and holder of the received-setup flag.
    void setDeviceView(TDeviceView *page);
    // The open-file dialog of a manual pick; by default the desktop's. An empty answer means none was chosen.
    void setFilePicker(const FilePicker &picker) { m_filePicker = picker; }
    static void setDefaultTimings(const Timings &timings);
    static Timings defaultTimings();
    void setTimings(const Timings &timings) { m_timings = timings; }

    TTransferDlg *dialog() const;
    // The bytes that go out after the announcement for the image and the station's version number.
    static QByteArray payload(const QByteArray &image, int stationVersion);
    static QString announceCommand(int payloadSize, int stationVersion);
    // The text of a flash reply that holds "ERROR", as the error message shows it.
    static QString flashErrorText(const QByteArray &reply);
    // Whether a reply to the version command is the logger's system information: a "version=" line whose value
    // reads as a version.
    static bool isSystemInfo(const QString &reply);
    // Whether the logger's answer to the announcement says it does not know the command.
    static bool isUnknownCommand(const QString &reply);

signals:
    void complete(bool success);

public slots:
    void checkUpgradeFirmware();
    void initiateUpgradeToFound();
    void checkManualUpgrade();
    void initiateUpgrade();
    void onInitiateUpgradeError(QString result);
    void onInitiateUpgradeTimeout(QString result);
    void onInitiateUpgradeCanceled();
    void onInitiateUpgradeComplete(QString result);
    void initiateTransfer();
    void onTransferError(QString result);
    void onTransferCanceled();
    void onTransferComplete();
    void connectWaitForImageFlashSignals();
    void disconnectWaitForImageFlashSignals();
    void initiateWaitForImageFlash();
    void onWaitForImageFlashError(QString result);
    void onWaitForImageFlashTimeout();
    void onWaitForImageFlashCanceled();
    // Bytes from the logger while its answer to the image is awaited (the link's dataReceived).
    void onWaitForImageFlashReadReady(const QByteArray &bytes);
    void onWaitForImageFlashComplete();
    void onWaitForImageFlashDisconnect();
    void initiateReconnect();
    void onReconnectRequestVersion();
    void onReconnectRequestVersionError(QString result);
    void onReconnectRequestVersionTimeout();
    void onReconnectRequestVersionCanceled();
    void onReconnectRequestVersionComplete(QString result);
    void closeDialog();
    // "No" to trying the version request again: the upgrade ends as failed, and the user learns that its
    // outcome is not known and how to find it out.
    void onReconnectGivenUp();
    // The transfer dialog's Cancel, confirmed: what it stops depends on the phase; the upgrade ends as failed.
    void onDialogCanceled();

private:
    enum class Phase { Offering, Announcing, Transferring, AwaitingAck, Flashing, Reconnecting, Closed };

    // Questions and notices. A message waits while another is on screen; one that cannot be shown at all (no
    // message dialog) ends the upgrade, so that it never waits for an answer that cannot come.
    void showOrEnd(const std::function<bool()> &show);
    void ask(const QString &text, const char *yesSlot, const char *noSlot);
    void fail(const QString &text, int icon);
    // A step of this object after ms on its own timer; dropped when the object goes first.
    void later(int ms, void (TMrvUpgrade::*step)());
    // The version request of reconnect round `round`, ms from now; a later round or request makes it stale.
    void requestVersionLater(int round, int ms);
    void startSender();
    // The logger took the image (it acknowledged it, or restarted): the flash wait counts from the next tick.
    void beginFlashing();
    // One failed version request: tried again while the budget lasts, else the question.
    void reconnectFailed(const QString &reason, bool timedOut, int retryMs);
    void connectReceivers(const char *complete, const char *error, const char *timeout, const char *cancel);
    void dropReceivers();
    void preventSleep(bool on);
    bool stationVersionKnown() const;
    // The station's firmware version as the program shows it elsewhere, for the version number read.
    QString reportedVersion(int version) const;
    bool isMobile() const;

    StationAccess m_station;
    PageHooks m_hooks;
    QPointer<QObject> m_dialogParent;
    QPointer<TTransferDlg> m_transferDlg;
    QPointer<TIOClient> m_ioClient;
    QPointer<TCmdClient> m_cmdClient;
    QByteArray m_flashReply;
    QTimer m_flashTimer;
    QStringList m_upgradeFiles;
    int m_expectedVersion = -1;
    bool m_savedReceivedSetupValid = false;
    QPointer<TTransferSend> m_transferSend;
    int m_reconnectFailures = 0;
    bool m_requestPending = false;
    bool m_failed = false;
    bool m_versionReceived = false;
    bool m_versionMatched = false;
    int m_startVersion = -1;   // the station's version when the image was announced
    bool m_acknowledged = false; // the logger answered "OK" to the image
    bool m_sleepPrevented = false;
    bool m_senderStarted = false;
    Phase m_phase = Phase::Offering;
    QList<QMetaObject::Connection> m_flashConnections;
    QMetaObject::Connection m_cancelWatch;
    // The end of the link that a reconnect round dropped, and the round.
    QMetaObject::Connection m_linkDownWatch;
    int m_reconnectRound = 0;
    TShareUtils m_shareUtils;
    FilePicker m_filePicker;
    Timings m_timings;
};
