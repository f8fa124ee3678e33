/*
 * Runs the wait as a small state machine on a tick timer, a scanner and a single-shot start-up
 * timer. start() opens the dialog and the ticks, onTick() decides between polling, searching and
 * giving up, and onScanCompleted() moves on to the radio start-up. end() undoes what start() set
 * up and may run in any state, so a restart, a cancel, the last tick and the destructor all use
 * it.
 */
#include "tmrvtransmitwait.h"

#include "tcmdclient.h"
#include "tconnectsettings.h"
#include "tdeviceview.h"
#include "tprogressdlg.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcMrvTxWait, "quillmar.mrv")

TMrvTransmitWait::TMrvTransmitWait(QObject *parent)
    : QObject(parent)
{
    m_bleStartTimer.setSingleShot(true);
    connect(&m_bleStartTimer, &QTimer::timeout, this, &TMrvTransmitWait::endWaitForBleToInitializeBeforeGetTransmitNowResult);
}

TMrvTransmitWait::~TMrvTransmitWait()
{
    // An editor closed during a wait takes its dialog down and lets the device sleep.
    end();
}

TProgressDlg *TMrvTransmitWait::dialog() const
{
    return m_dialog;
}

bool TMrvTransmitWait::isBleLink()
{
    return TCmdClient::defaultRecord().connectSettings.connectType == TConnectSettings::BLE;
}

bool TMrvTransmitWait::start(TDeviceView *page, TCmdClient *client)
{
    // Comes before the new client is stored, so that the client of an earlier wait gets its
    // display back and no second dialog or connection remains.
    end();
    m_client = client;
    m_page = page;
    if (!page) {
        qCDebug(lcMrvTxWait) << "Failed creating progress dialog!";
        return false;
    }
    // Read before the link is closed, as restoreSetupReceived() has to give back the value from
    // that time.
    m_savedSetupReceived = page->isReceivedSetupValid();
    if (page->ioConnected() && isBleLink()) {
        // The logger's radio carries the transmission; it is searched for again once that has had time to end.
        page->closeConnection();
        // Closing the link can run other code that deletes the page; the guarded pointer shows
        // this, the plain argument would not.
        if (!m_page)
            return false;
    }
    TProgressDlg *dlg = m_progressFactory ? m_progressFactory(page) : createProgressDlg(page);
    if (!dlg) {
        qCDebug(lcMrvTxWait) << "Failed creating progress dialog!";
        return false;
    }
    m_dialog = dlg;
    dlg->setMinValue(0);
    dlg->setMaxValue(m_timings.tickLimit);
    dlg->setValue(0);
    dlg->units = tr("sec");
    dlg->setStatus(tr("Transmission is in progress."));
    dlg->setStatus2(tr("Please wait..."));
    dlg->setActive(true);
    connect(&m_tickTimer, &QTimer::timeout, this, &TMrvTransmitWait::onTick);
    connect(&m_scanner, &TBleSerialScanner::scanCompleted, this, &TMrvTransmitWait::onScanCompleted);
    connect(dlg, &TProgressDlg::cancelPressed, this, [this] {
        end();
        emit canceled();
    });
    m_tickTimer.start(m_timings.tickMs);
    keepAwake(true);
    return true;
}

void TMrvTransmitWait::onTick()
{
    if (!m_dialog)
        return;
    m_dialog->setStatus2(tr("Please wait..."));
    // The dialog's value is the tick counter itself; there is no other one.
    m_dialog->setValue(m_dialog->value() + 1);
    // Found again: the ticks only count the radio's start-up.
    if (m_bleStartTimer.isActive())
        return;
    // Tested before the kind of link, so the limit holds for both: with the default timings after
    // 100 ticks of 1000 ms. The wait is ended first, so a listener finds it over and may start a
    // new one.
    if (m_dialog->value() >= m_timings.tickLimit) {
        end();
        emit resultWanted();
        return;
    }
    if (isBleLink()) {
        if (m_dialog->value() >= m_timings.scanStartTick && !m_scanner.isScanning()) {
            qCDebug(lcMrvTxWait) << "About to scan for BLE to check for transmit completion";
            m_scanner.startScan();
            m_dialog->setStatus2(tr("Checking for completion..."));
        }
        return;
    }
    if (m_client && !m_client->active())
        emit resultWanted();
}

void TMrvTransmitWait::onScanCompleted()
{
    // Ticks pause while the result is handled. The restart below gives a full interval before the
    // next search, or counts on during the radio start-up.
    m_tickTimer.stop();
    m_scanner.stopScan();
    const QString device = TCmdClient::defaultRecord().connectSettings.bleDevice;
    if (m_dialog && m_scanner.foundDevices().contains(device)) {
        qCDebug(lcMrvTxWait) << "Scan complete, found desired device. Waiting 6.5 seconds for logger BLE to initialize...";
        m_dialog->setValue(0);
        m_dialog->setMinValue(0);
        m_dialog->setMaxValue(BleStartScale);
        m_dialog->units = tr("sec");
        m_dialog->setStatus(tr("Initializing BLE."));
        m_dialog->setStatus2(tr("Please wait..."));
        m_dialog->setActive(true);
        // While this timer runs, onTick() returns early, so neither the tick limit nor another
        // search can cut the start-up short.
        m_bleStartTimer.start(m_timings.bleStartMs);
    }
    // Not found: the next tick searches again.
    m_tickTimer.start(m_timings.tickMs);
}

void TMrvTransmitWait::endWaitForBleToInitializeBeforeGetTransmitNowResult()
{
    end();
    emit resultWanted();
}

void TMrvTransmitWait::end()
{
    m_tickTimer.stop();
    // start() connects the ticks and the scanner anew each time; without the disconnects a second
    // wait would handle each tick twice. The start-up timer keeps its connection from the
    // constructor and is only stopped.
    m_tickTimer.disconnect(this);
    m_bleStartTimer.stop();
    m_scanner.disconnect(this);
    m_scanner.stopScan();
    keepAwake(false);
    if (m_dialog) {
        m_dialog->setActive(false);
        // Deleted later because this can run inside the dialog's own cancelPressed signal. The
        // pointer is cleared at once, so a repeated call leaves the dialog alone.
        m_dialog->deleteLater();
        m_dialog = nullptr;
    }
    if (m_client)
        m_client->setInhibitDisplay(false);
}

void TMrvTransmitWait::restoreSetupReceived()
{
    if (m_page)
        m_page->restoreReceivedSetupValid(m_savedSetupReceived);
}

void TMrvTransmitWait::keepAwake(bool on)
{
    // Only a real change reaches the platform, so repeated end() calls do not release the device
    // twice.
    if (m_awake == on)
        return;
    m_awake = on;
    m_shareUtils.preventSleep(on);
}
