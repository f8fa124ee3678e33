#pragma once

#include "tbleserialscanner.h"
#include "tshareutils.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QQuickItem;
class TCmdClient;
class TDeviceView;
class TProgressDlg;

// The wait after the logger was told to transmit now (an IP transmission, or the SMS test), the same for both
// transmission editors. A dialog counts the seconds; resultWanted() tells the editor when to ask the logger:
// - over a link that stays up: at each tick while the command client is idle (a poll), and at the last tick;
// - over Bluetooth LE the logger's radio is busy with the transmission, so the link is closed at the start. From
//   the scan-start tick on the logger is searched for once a tick while no search runs; once it shows up again
//   it gets some seconds to start its radio, then the wait ends and the result request reconnects. At the last
//   tick the result is asked for in any case.
// The device stays awake from the start to every end. Cancel ends the wait at once, the radio start-up included:
// nothing is asked after it, and canceled() lets the editor drop a request still out. Whether a reply ends the
// wait is the editor's rule (it calls end()). Main thread only.
class TMrvTransmitWait : public QObject
{
    Q_OBJECT

public:
    struct Timings
    {
        int tickMs = 1000;
        int tickLimit = 100;    // the longest wait in ticks, the dialog's scale
        int scanStartTick = 30; // the first search for the logger over Bluetooth LE
        int bleStartMs = 6500;  // the logger's radio start-up once it was found again
    };
    // The seconds the dialog counts during the radio start-up.
    static constexpr int BleStartScale = 5;

    explicit TMrvTransmitWait(QObject *parent = nullptr);
    ~TMrvTransmitWait() override;

    void setTimings(const Timings &timings) { m_timings = timings; }
    const Timings &timings() const { return m_timings; }
    // Tests make the dialog without a QML engine and script what the searches find.
    void setProgressFactory(const std::function<TProgressDlg *(QQuickItem *)> &factory) { m_progressFactory = factory; }
    TBleSerialScanner &scanner() { return m_scanner; }
    // What keeps the device awake during the wait (tests look at its platform service).
    TShareUtils &shareUtils() { return m_shareUtils; }

    // Whether the current station record connects over Bluetooth LE (its connect type is exactly "BLE").
    static bool isBleLink();

    // Starts the wait on page (its link, its flag of a setup received in this connection, the dialog's parent);
    // client is the command client the polls go through. False, and no wait, when no dialog could be made.
    bool start(TDeviceView *page, TCmdClient *client);
    // Ends the wait: ticks, search and radio start-up stopped, keep-awake off, dialog gone, the command client's
    // own display back. Harmless when no wait runs.
    void end();
    bool isWaiting() const { return m_tickTimer.isActive() || m_bleStartTimer.isActive(); }
    TProgressDlg *dialog() const;
    // Over Bluetooth LE once the result came after the reconnect: the page's flag of a setup received in this
    // connection back as it stood before the link was closed (the setup did not change meanwhile).
    void restoreSetupReceived();

signals:
    void resultWanted();
    void canceled();

private:
    void onTick();
    void onScanCompleted();
    void endWaitForBleToInitializeBeforeGetTransmitNowResult();
    void keepAwake(bool on);

    Timings m_timings;
    std::function<TProgressDlg *(QQuickItem *)> m_progressFactory;
    QPointer<TDeviceView> m_page;
    QPointer<TCmdClient> m_client;
    QPointer<TProgressDlg> m_dialog;
    QTimer m_tickTimer;
    QTimer m_bleStartTimer; // a member, so that cancel stops it
    TBleSerialScanner m_scanner;
    TShareUtils m_shareUtils;
    bool m_awake = false;
    bool m_savedSetupReceived = false;
};
