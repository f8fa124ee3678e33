/*
 * Takes a station through a firmware upgrade: a file is chosen and checked, announced with "!UPG",
 * sent block by block and flashed, then the link is reopened and the reported version compared
 * with the file's. m_state names the current phase, and the handlers check it so that late
 * signals, timers and dialog answers fall away. Link signals are connected from the start of the
 * transfer until flashing ends; before and after that, replies come through the command client.
 * Failures before the transfer end in finishEarly(), while later ends go through closeDialog(),
 * which undoes what the transfer set up, and signalCompleteAndCleanup(), which emits the result.
 * Either way the object deletes itself.
 */
#include "tqv3upgrade.h"

#include "tappcontext.h"
#include "tappsettings.h"
#include "tcmdclient.h"
#include "tconnectsettings.h"
#include "tdeviceview.h"
#include "tioclient.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tpagelookup.h"
#include "tplatforminfo.h"
#include "tqv3.h"
#include "tqv3upgradefile.h"
#include "tshareutils.h"
#include "tstationrecordlink.h"
#include "tstationsettingsmodel.h"
#include "tupgradereply.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>

namespace {

TQV3Upgrade::Timings g_defaultTimings; // main thread only, like the class

// Exact, case-sensitive match. The result selects the file filter for a manual choice and decides
// whether the cell time notice can apply.
bool isKyrexType(const QString &stationType)
{
    return stationType == QLatin1String("Kyrex 500") || stationType == QLatin1String("Kyrex 100");
}

} // namespace

TQV3Upgrade::TQV3Upgrade(QQuickItem *parent)
    : QQuickItem(parent)
    , m_filePicker([](const QString &caption, const QString &folder, const QString &filter) {
        return QFileDialog::getOpenFileName(nullptr, caption, folder, filter);
    })
    , m_timings(defaultTimings())
{
    m_stepTimer.setSingleShot(true);
    connect(&m_stepTimer, &QTimer::timeout, this, [this] {
        // The slot is emptied before the step runs, because the step may schedule the next one, as
        // initiateReconnect() does. Clearing it afterwards would wipe out that new step.
        const auto step = m_pendingStep;
        m_pendingStep = nullptr;
        if (step)
            (this->*step)();
    });
    m_notifyTimer.setSingleShot(true);
    connect(&m_notifyTimer, &QTimer::timeout, this, &TQV3Upgrade::flushProgress);

    TAppContext *context = TAppContext::instance();
    setStation(context ? dynamic_cast<TQV3 *>(context->station()) : nullptr);
    m_io = TIOClient::shared();
    m_cmdClient = TPageLookup::cmdClient();
    // The open device page, as far as it can be reached from outside: its flag is read and its sync state and
    // version announced, but only the page itself can put the flag back (it gives its own hooks).
    const QPointer<TDeviceView> page = qobject_cast<TDeviceView *>(context ? context->deviceView() : nullptr);
    // The hooks hold a guarded pointer, so if the page is destroyed during the upgrade they do
    // nothing and the flag reads as false.
    m_hooks.setupReceived = [page] { return page && page->isReceivedSetupValid(); };
    m_hooks.restoreSetupReceived = [page](bool) {
        if (page)
            emit page->syncChanged();
    };
    m_hooks.versionChanged = [page] {
        if (page)
            emit page->versionChanged();
    };
}

TQV3Upgrade::~TQV3Upgrade()
{
    // A version request may still be waiting with this object as its receiver.
    if (m_versionRequested && m_cmdClient)
        m_cmdClient->disconnectReceivers();
    // Covers destruction in mid-upgrade. After closeDialog() it has no effect, since
    // m_sleepPrevented is already false.
    preventSleep(false);
}

TQV3Upgrade *TQV3Upgrade::create(QQuickItem *parentItem)
{
    QQmlEngine *engine = parentItem ? qmlEngine(parentItem) : nullptr;
    if (!engine) {
        qCDebug(lcQv3Upgrade) << "QV3Upgrade.qml: no QML engine for the page";
        return nullptr;
    }
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:///qml/QV3Upgrade.qml")));
    QQmlContext *context = qmlContext(parentItem);
    // Created in the parent's own context where there is one, so the panel's QML can see the names
    // the page sees.
    QObject *object = component.create(context ? context : engine->rootContext());
    auto *upgrade = qobject_cast<TQV3Upgrade *>(object);
    if (!upgrade) {
        qCDebug(lcQv3Upgrade).noquote() << "QV3Upgrade.qml could not be created:" << component.errorString();
        // The object is null if creation failed, and set if the root item has another type; delete
        // handles both.
        delete object;
        return nullptr;
    }
    // Keeps the QML garbage collector from deleting the panel, which ends itself with
    // deleteLater().
    QQmlEngine::setObjectOwnership(upgrade, QQmlEngine::CppOwnership);
    upgrade->setParent(parentItem);
    // setParent() ties the lifetime to the page, setParentItem() places the panel in the visible
    // scene; a QQuickItem needs both.
    upgrade->setParentItem(parentItem);
    return upgrade;
}

void TQV3Upgrade::setStation(TQV3 *station)
{
    m_station = station;
    // A copy of the version before the upgrade. The reconnect updates station->firmware from the
    // "!VER" reply, and upgradingIntoCellTimeSyncSupport() still needs the old one.
    m_stationVersion = station ? station->firmware : TFirmwareVersion();
}

void TQV3Upgrade::setIOClient(TIOClient *io)
{
    m_io = io;
}

void TQV3Upgrade::setCmdClient(TCmdClient *client)
{
    m_cmdClient = client;
}

void TQV3Upgrade::setPageHooks(const PageHooks &hooks)
{
    m_hooks = hooks;
}

void TQV3Upgrade::setFilePicker(const FilePicker &picker)
{
    m_filePicker = picker;
}

void TQV3Upgrade::setDefaultTimings(const Timings &timings)
{
    // Objects that already exist keep the copy they took in their constructor.
    g_defaultTimings = timings;
}

TQV3Upgrade::Timings TQV3Upgrade::defaultTimings()
{
    return g_defaultTimings;
}

void TQV3Upgrade::setTimings(const Timings &timings)
{
    m_timings = timings;
}

// --- Choosing the file -------------------------------------------------------------------------------------

void TQV3Upgrade::checkUpgradeFirmware()
{
    if (m_state != State::Choosing)
        return;
    if (!m_station) {
        finishEarly();
        return;
    }
    const QString path = m_station->upgradeFilePath;
    // On the mobile platforms only the file already found can be used: an invalid one ends the
    // upgrade, and so does "No", where on other platforms "No" leads on to the file dialog.
    if (TPlatformInfo::isiOS() || TPlatformInfo::isAndroid()) {
        bool invalid = true;
        bool downgrade = false;
        m_station->checkUpgradeFile(path, invalid, downgrade);
        if (invalid) {
            finishEarly();
            return;
        }
        const QString version = TQV3::upgradeFileVersionText(path);
        const QString text = downgrade ? tr("The firmware included with this version of Quillmar will downgrade the "
                                            "firmware to %1. Continue with downgrade?")
                                             .arg(version)
                                       : tr("Upgrade to %1?").arg(version);
        ask(text, guarded(&TQV3Upgrade::initiateUpgradeToFound), guarded(&TQV3Upgrade::finishEarly),
            guarded(&TQV3Upgrade::finishEarly), TMessageDlg::WarningIcon);
        return;
    }
    // Without an offered upgrade there is nothing to ask about, so the file dialog opens directly.
    if (!m_station->upgradeAvailable) {
        checkManualUpgrade();
        return;
    }
    // The third step is for a question that cannot be shown: it ends the upgrade instead of
    // opening a file dialog.
    ask(tr("Upgrade using %1?").arg(QFileInfo(path).fileName()), guarded(&TQV3Upgrade::initiateUpgradeToFound),
        guarded(&TQV3Upgrade::checkManualUpgrade), guarded(&TQV3Upgrade::finishEarly), TMessageDlg::WarningIcon);
}

void TQV3Upgrade::initiateUpgradeToFound()
{
    if (m_state != State::Choosing)
        return;
    // The path is read at the moment of the answer. If the station is gone or its path has become
    // empty, the list stays empty and the upgrade ends.
    m_upgradeFiles.clear();
    if (m_station && !m_station->upgradeFilePath.isEmpty())
        m_upgradeFiles << m_station->upgradeFilePath;
    if (m_upgradeFiles.isEmpty()) {
        finishEarly();
        return;
    }
    initiateUpgrade();
}

void TQV3Upgrade::checkManualUpgrade()
{
    if (m_state != State::Choosing)
        return;
    const QString type = TStationRecordLink::currentStationType();
    QString filter;
    if (TQV3::isQv3Type(type))
        filter = tr("QV3U Files (*.qv3u)");
    else if (isKyrexType(type))
        filter = tr("KY2U Files (*.ky2u)");
    // A station type without a filter has no manual upgrade.
    if (filter.isEmpty() || !m_station || !m_filePicker) {
        finishEarly();
        return;
    }
    const std::unique_ptr<QSettings> settings = TAppSettings::scopedSettings();
    const QString chosen = m_filePicker(tr("Select Upgrade"), TAppSettings::lastUpgradeDirectory(settings.get()),
                                        filter);
    const QFileInfo info(chosen);
    // A canceled dialog returns an empty path; isFile() also turns away folders and files that do
    // not exist.
    if (chosen.isEmpty() || !info.isFile()) {
        finishEarly();
        return;
    }
    // Remembered before the file is checked, so the next dialog opens in this folder even if the
    // file is refused.
    TAppSettings::setLastUpgradeDirectory(settings.get(), info.absolutePath());
    m_upgradeFiles = QStringList{chosen};

    // Starts as invalid, so a check that leaves the flag untouched refuses the file.
    bool invalid = true;
    bool downgrade = false;
    m_station->checkUpgradeFile(chosen, invalid, downgrade);
    if (invalid) {
        refuseInvalidFile();
    } else if (downgrade) {
        ask(tr("The selected file will downgrade the firmware to a lower version. Continue with downgrade?"),
            guarded(&TQV3Upgrade::initiateUpgrade), guarded(&TQV3Upgrade::finishEarly),
            guarded(&TQV3Upgrade::finishEarly), TMessageDlg::WarningIcon);
    } else {
        initiateUpgrade();
    }
}

// A file whose header does not fit the station type is never sent: the station would most likely take the
// wrong image, or a damaged one.
void TQV3Upgrade::refuseInvalidFile()
{
    notice(tr("The selected file does not appear to be a valid upgrade file."), TMessageDlg::ErrorIcon, {});
    // Does not wait for the OK: the upgrade is over whether or not the notice could be shown.
    finishEarly();
}

// The end for an upgrade that never reached the transfer. Sleep prevention, the active flag and
// the page's setup flag have not been touched yet, so only the link is given back, and complete()
// is not emitted. A second call finds State::Closed and does nothing.
void TQV3Upgrade::finishEarly()
{
    if (m_state == State::Closed)
        return;
    m_state = State::Closed;
    if (m_cmdClient)
        m_cmdClient->releaseLink(this);
    deleteLater();
}

// --- Preparing the station ---------------------------------------------------------------------------------

void TQV3Upgrade::initiateUpgrade()
{
    // Reached directly as well as from dialog answers, so the state is tested again here.
    if (m_state != State::Choosing || m_upgradeFiles.isEmpty())
        return;
    if (!m_station || !m_cmdClient || !m_io) {
        qCDebug(lcQv3Upgrade) << "Upgrade without station, command client or link";
        finishEarly();
        return;
    }
    const QString path = m_upgradeFiles.first();
    m_fileData.clear();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        m_fileData = file.readAll();
        // A short read is dropped whole: a cut-off image must not go out. It then takes the same
        // path as an empty or unreadable file.
        if (m_fileData.size() != file.size())
            m_fileData.clear();
    }
    if (m_fileData.isEmpty()) {
        onInitiateUpgradeError(tr("Failed opening and/or reading upgrade file"));
        return;
    }
    // The header is judged on the very bytes that will be sent.
    m_fileVersion = TQV3UpgradeFile::readHeader(m_fileData, TStationRecordLink::currentStationType());
    if (!m_fileVersion.isKnown()) {
        m_fileData.clear();
        refuseInvalidFile();
        return;
    }
    m_fileVersionText = m_fileVersion.text();
    // The total counts bytes during the transfer; initiateWaitForImageFlash() later switches it to
    // seconds.
    setTotal(m_fileData.size());
    // Must come before the announce, because the reply handlers and the replacement callback act
    // on State::Preparing.
    m_state = State::Preparing;
    m_cmdClient->connectReceiver(this, SLOT(onInitiateUpgradeComplete(QString)), SLOT(onInitiateUpgradeError(QString)),
                                 SLOT(onInitiateUpgradeTimeout(QString)), SLOT(onInitiateUpgradeCanceled()));
    // From the announce to the end the link is the upgrade's: a queued read written into the image would be
    // flashed with it.
    // Replaced by another command before the station answered: that command has the link now, so the upgrade
    // ends without the carriage return a cancel writes.
    m_cmdClient->sendAnnounce(this, QStringLiteral("!UPG"), tr("Initiating upgrade..."), [this] {
        if (m_state == State::Preparing)
            finishEarly();
    });
}

// The station acknowledges "!UPG" with an empty reply and then takes raw bytes. Some firmware says a word or two
// more while it prepares; only a reply that refuses the upgrade stops it, since the station then takes the
// image's bytes as commands. Any other text is noted and the image goes out.
void TQV3Upgrade::onInitiateUpgradeComplete(QString reply)
{
    // Disconnected before the state is tested, so that a late reply does not leave the receivers
    // connected.
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
    if (m_state != State::Preparing)
        return;
    const QString trimmed = reply.trimmed();
    if (TUpgradeReply::isRefusal(trimmed)) {
        qCDebug(lcQv3Upgrade).noquote() << "Upgrade refused by station: " + trimmed;
        notice(tr("Station reports upgrade failed due to: %1").arg(trimmed), TMessageDlg::ErrorIcon, {});
        finishEarly();
        return;
    }
    if (!trimmed.isEmpty())
        qCDebug(lcQv3Upgrade).noquote() << "Unexpected response to !UPG command: " + reply;
    initiateTransfer();
}

void TQV3Upgrade::onInitiateUpgradeError(QString text)
{
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
    // State::Choosing is accepted too, since initiateUpgrade() reports an unreadable file through
    // here before the state moves on.
    if (m_state != State::Choosing && m_state != State::Preparing)
        return;
    notice(text, TMessageDlg::ErrorIcon, {});
    finishEarly();
}

void TQV3Upgrade::onInitiateUpgradeTimeout(QString text)
{
    onInitiateUpgradeError(text);
}

void TQV3Upgrade::onInitiateUpgradeCanceled()
{
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
    if (m_state != State::Preparing)
        return;
    // From here a late reply, error or replacement callback does nothing, which leaves the end to
    // the timer below.
    m_state = State::Ending;
    // The station may already be waiting for the image: a carriage return ends that. The link stays the
    // upgrade's until it is written (the cancel let go of the announce's hold), and what the station answers to
    // it is owed, not the next command's reply.
    if (m_cmdClient)
        m_cmdClient->holdLink(this);
    // The timer is bound to this object, so it dies with it. The write comes before finishEarly(),
    // which releases the link.
    QTimer::singleShot(m_timings.upgCancelWaitMs, this, [this] {
        if (m_cmdClient)
            m_cmdClient->writeStop(QByteArrayLiteral("\r"));
        finishEarly();
    });
}

// --- Transfer ----------------------------------------------------------------------------------------------

void TQV3Upgrade::initiateTransfer()
{
    m_state = State::Transferring;
    preventSleep(true);
    setActive(true);
    setStatus(tr("Transferring upgrade..."));
    // Connected before the first block goes out, since the report that it was written is what
    // triggers the second.
    connectLinkSignals();
    // Read before the transfer and handed back to the page by closeDialog().
    m_savedSetupReceived = m_hooks.setupReceived ? m_hooks.setupReceived() : false;
    // One time-out over the whole transfer, started over only when the station says something.
    m_timer.setSingleShot(true);
    m_timer.start(m_timings.transferTimeoutMs);
    sendNextBlock();
}

void TQV3Upgrade::connectLinkSignals()
{
    // Guards against connecting twice: a doubled bytesWritten() would count each byte two times
    // and upset the block arithmetic.
    disconnectLinkSignals();
    m_linkConnections << connect(m_io, &TIOClient::dataReceived, this, &TQV3Upgrade::onLinkData)
                      << connect(m_io, &TIOClient::bytesWritten, this, &TQV3Upgrade::onTransferBytesWritten)
                      << connect(m_io, &TIOClient::error, this, &TQV3Upgrade::onLinkError)
                      << connect(&m_timer, &QTimer::timeout, this, &TQV3Upgrade::onTimer);
}

void TQV3Upgrade::disconnectLinkSignals()
{
    // Cuts only the recorded connections; the step and notify timers stay connected, as later
    // phases use them.
    for (const QMetaObject::Connection &c : qAsConst(m_linkConnections))
        disconnect(c);
    m_linkConnections.clear();
}

// Incoming data, link errors and the timer each have one slot that picks the handler by state.
// Moving from transfer to flashing thus needs no reconnecting, and in other states the call is
// dropped.
void TQV3Upgrade::onLinkData(const QByteArray &bytes)
{
    if (m_state == State::Transferring)
        onTransferDataReceived(bytes);
    else if (m_state == State::Flashing)
        onWaitForImageFlashDataReceived(bytes);
}

void TQV3Upgrade::onLinkError(const QString &text)
{
    if (m_state == State::Transferring)
        onTransferIOError(text);
    else if (m_state == State::Flashing)
        onWaitForImageFlashError(text);
}

void TQV3Upgrade::onTimer()
{
    if (m_state == State::Transferring)
        onTransferTimeout();
    else if (m_state == State::Flashing)
        onWaitForImageFlashTimeout();
}

void TQV3Upgrade::sendNextBlock()
{
    // During the transfer m_count is both the displayed progress and the offset of the next byte
    // to send, so a wrong count would send the wrong part of the image.
    const int remaining = m_fileData.size() - m_count;
    if (remaining <= 0 || m_aborted || !m_io)
        return;
    // The last block may be shorter: with blocks of 1024 bytes, a 2500-byte image would go out as
    // 1024, 1024 and 452.
    m_blockSize = std::min(remaining, kBlockSize);
    m_blockWritten = 0;
    TLinkConversation::writeFor(this, m_io, m_fileData.mid(m_count, m_blockSize), false, false, false);
}

void TQV3Upgrade::onTransferBytesWritten(qlonglong bytes)
{
    if (m_state != State::Transferring)
        return;
    const int count = m_count + int(bytes);
    // Whole kilobytes, rounded down: 1536 of 10240 bytes shows as "1/10 kb".
    setProgress(count, tr("%1/%2 kb").arg(count / 1024).arg(m_total / 1024));
    m_blockWritten += int(bytes);
    if (m_aborted)
        return;
    // The link may report one block in several parts, and the next block waits until they add up.
    // For a block of 1000 bytes reported as 600 and 400, the first report is logged and returns,
    // and the second lets the next block go.
    if (m_blockWritten != m_blockSize) {
        qCDebug(lcQv3Upgrade).noquote()
            << QStringLiteral("Partial write: %1 of %2 bytes").arg(m_blockWritten).arg(m_blockSize);
        return;
    }
    // After the last block nothing more is sent; the phase then ends with the station's reply, an
    // error or the time-out.
    if (m_count < m_fileData.size())
        sendNextBlock();
}

void TQV3Upgrade::onTransferDataReceived(const QByteArray &bytes)
{
    if (m_state != State::Transferring)
        return;
    // Any bytes from the station stop the time-out, and only a reply that is still incomplete
    // starts it again with the full time.
    m_timer.stop();
    switch (m_replies.readTransferChunk(bytes)) {
    case TQV3UpgradeReplies::Transfer::Prepared: {
        // One chunk can hold the end of the transfer reply and the first bytes of the flash phase.
        // The remainder is passed on only after onTransferComplete() has set State::Flashing,
        // since the flash handler would drop it before that.
        const QByteArray rest = m_replies.takeRest();
        onTransferComplete();
        if (!rest.isEmpty())
            onWaitForImageFlashDataReceived(rest);
        return;
    }
    case TQV3UpgradeReplies::Transfer::Failed:
        onTransferStationError(m_replies.failureReason());
        return;
    case TQV3UpgradeReplies::Transfer::Pending:
        m_timer.start(m_timings.transferTimeoutMs);
        return;
    }
}

// Leaves State::Transferring at once, so whatever the link still reports while a message is open
// is ignored. m_aborted makes the final complete() report failure.
void TQV3Upgrade::stopTransfer()
{
    m_aborted = true;
    m_timer.stop();
    m_state = State::Ending;
}

void TQV3Upgrade::onTransferIOError(const QString &text)
{
    if (m_state != State::Transferring)
        return;
    stopTransfer();
    // The link itself failed, so the panel closes without writing a carriage return first.
    notice(linkErrorText(text), TMessageDlg::ErrorIcon, guarded(&TQV3Upgrade::closeDialog));
}

void TQV3Upgrade::onTransferTimeout()
{
    if (m_state != State::Transferring)
        return;
    stopTransfer();
    notice(timeoutText(), TMessageDlg::ErrorIcon, guarded(&TQV3Upgrade::closeDialog));
}

// Here the link still works, so cancelAndClose() writes a carriage return to the station before
// the panel closes.
void TQV3Upgrade::onTransferStationError(const QString &line)
{
    stopTransfer();
    notice(tr("Station reports upgrade failed due to: %1").arg(line), TMessageDlg::ErrorIcon,
           guarded(&TQV3Upgrade::cancelAndClose));
}

// Once every byte is written the image is the station's: it can no longer be called back.
void TQV3Upgrade::onTransferCanceled()
{
    // The transfer goes on while the cancel question is open, so state and count are judged when
    // the answer comes.
    if (m_state != State::Transferring || m_count >= m_total)
        return;
    stopTransfer();
    // Replaces the State::Ending that stopTransfer() has just set. onCancelPress() ignores this
    // state, so pressing cancel again has no effect.
    m_state = State::Canceling;
    setStatus(tr("Canceling..."));
    schedule(m_timings.cancelCloseMs, &TQV3Upgrade::cancelAndClose);
}

void TQV3Upgrade::cancelAndClose()
{
    if (m_io)
        TLinkConversation::writeFor(this, m_io, QByteArrayLiteral("\r"), false, false, false);
    closeDialog();
}

void TQV3Upgrade::onTransferComplete()
{
    m_timer.stop();
    setStatus(tr("Transfer complete!"));
    initiateWaitForImageFlash();
}

// --- Waiting for the image to be flashed -------------------------------------------------------------------

void TQV3Upgrade::initiateWaitForImageFlash()
{
    // Set before the carriage return is written, so that the station's answer is read as flash
    // output.
    m_state = State::Flashing;
    setStatus(tr("Flashing image..."));
    // Count and total change their unit here, from bytes sent to ticks waited. The new total is
    // the longest wait, worked out from the image size.
    setCount(0);
    setTotal(TQV3UpgradeReplies::flashWaitSeconds(m_fileData.size()));
    // Starting at 3 makes the first tick in the late part of the wait send a carriage return at
    // once.
    m_retryCount = 3;
    // The same timer turns from a single transfer time-out into a repeating tick; onTimer() tells
    // the two apart by state.
    m_timer.setSingleShot(false);
    m_timer.start(m_timings.flashTickMs);
    TLinkConversation::writeFor(this, m_io, QByteArrayLiteral("\r"), false, false, false);
}

void TQV3Upgrade::onWaitForImageFlashTimeout()
{
    if (m_state != State::Flashing)
        return;
    // Running out of time is not treated as a failure here: the reconnect follows, and the version
    // the station reports decides.
    if (m_count >= m_total) {
        onWaitForImageFlashComplete();
        return;
    }
    // With a total of 100, the carriage returns below begin at count 76, as 75/100 is not above
    // 0.75. The division cannot meet a zero total, because the test above has already returned
    // unless m_total exceeds m_count.
    const int count = m_count + 1;
    setProgress(count, QStringLiteral("%1/%2").arg(count).arg(m_total)
                           + tr(" max sec", "Abbreviation for maximum seconds"));
    // Late in the wait a carriage return every fourth tick asks for the prompt of a station that is done.
    if (double(m_count) / m_total > 0.75 && m_io && m_io->isConnected() && m_io->isWritable()) {
        // The counter is compared before it is raised: 3 sends and resets to 0, then 0, 1 and 2
        // pass without sending, and 3 sends again. With a total of 100 that gives counts 76, 80,
        // 84 and so on while the link stays writable.
        if (m_retryCount++ >= 3) {
            TLinkConversation::writeFor(this, m_io, QByteArrayLiteral("\r"));
            m_retryCount = 0;
        }
    }
}

void TQV3Upgrade::onWaitForImageFlashDataReceived(const QByteArray &chunk)
{
    if (m_state != State::Flashing)
        return;
    switch (TQV3UpgradeReplies::readFlashChunk(chunk)) {
    case TQV3UpgradeReplies::Flash::EndOfText:
        // Shortens the remaining wait. If the new total is no longer above the count, the next
        // tick ends the phase.
        setTotal(m_total - TQV3UpgradeReplies::kEndOfTextSeconds);
        // With the link closed, the late carriage returns are skipped and the ticking alone brings
        // the wait to its end.
        if (connectType() != TConnectSettings::Serial && m_io)
            emit m_io->disconnect();
        return;
    case TQV3UpgradeReplies::Flash::Prompt:
        // A prompt ends the wait before its limit is reached.
        onWaitForImageFlashComplete();
        return;
    case TQV3UpgradeReplies::Flash::Other:
        qCDebug(lcQv3Upgrade) << "Ignoring bytes received while waiting for image flash: " << chunk;
        return;
    }
}

void TQV3Upgrade::onWaitForImageFlashError(const QString &text)
{
    if (m_state != State::Flashing)
        return;
    m_aborted = true;
    m_timer.stop();
    m_state = State::Ending;
    notice(tr("IO error while waiting for image to flash: %1").arg(text), TMessageDlg::ErrorIcon,
           guarded(&TQV3Upgrade::closeDialog));
}

// Ends only the waiting: nothing is written to the station, which already has the image.
// onCancelPress() has set m_aborted beforehand, so complete() reports false.
void TQV3Upgrade::onWaitForImageFlashCanceled()
{
    qCDebug(lcQv3Upgrade) << "Wait for image flash canceled";
    m_timer.stop();
    closeDialog();
}

void TQV3Upgrade::onWaitForImageFlashComplete()
{
    m_timer.stop();
    disconnectLinkSignals();
    m_retryCount = 0;
    // Provisional: a version mismatch after the reconnect takes it back.
    m_flashed = true;
    if (connectType() != TConnectSettings::StationWiFi) {
        initiateReconnect();
        return;
    }
    // Station Wi-Fi goes away while the station restarts; only the user can join it again.
    m_aborted = true;
    // With m_aborted set, complete() carries false on this path, while m_flashed stays true so
    // that the cell time notice can still follow.
    m_state = State::Ending;
    if (m_io && m_io->isConnected())
        emit m_io->disconnect();
    notice(tr("Upgrade complete! Please go to your WiFi network settings and reconnect to Station WiFi. Then, "
              "reconnect Quillmar to station."),
           TMessageDlg::WarningIcon, guarded(&TQV3Upgrade::closeDialog));
}

// --- Reconnecting ------------------------------------------------------------------------------------------

void TQV3Upgrade::initiateReconnect()
{
    // Also the step for each retry and for "Try again?", where it brings the state back from
    // State::Ending.
    m_state = State::Reconnecting;
    setStatus(tr("Preparing to reconnect..."));
    setStatus2(QString());
    setCount(0);
    setTotal(0);
    if (m_io)
        emit m_io->disconnect();
    schedule(m_timings.reconnectDelayMs, &TQV3Upgrade::onReconnectRequestVersion);
}

void TQV3Upgrade::onReconnectRequestVersion()
{
    // Without a command client no version can be requested, so the upgrade closes as not
    // completed.
    if (m_aborted || !m_cmdClient) {
        m_aborted = true;
        closeDialog();
        return;
    }
    // Tells onCancelPress(), closeDialog() and the destructor that receivers are connected;
    // endVersionRequest() clears it.
    m_versionRequested = true;
    m_cmdClient->connectReceiver(this, SLOT(onReconnectRequestVersionComplete(QString)),
                                 SLOT(onReconnectRequestVersionError(QString)),
                                 SLOT(onReconnectRequestVersionTimeout(QString)),
                                 SLOT(onReconnectRequestVersionCanceled()));
    m_cmdClient->sendCommandFor(this, QStringLiteral("!VER"), tr("Requesting version..."));
}

void TQV3Upgrade::endVersionRequest()
{
    m_versionRequested = false;
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
}

// Common start of the complete, error and time-out handlers. The receivers are dropped in every
// case, because a retry connects them anew. False means the caller must do nothing more.
bool TQV3Upgrade::takeVersionResult()
{
    endVersionRequest();
    if (m_state != State::Reconnecting)
        return false;
    // The user may have canceled just before this result arrived; the cancel wins.
    if (m_aborted) {
        closeDialog();
        return false;
    }
    return true;
}

void TQV3Upgrade::onReconnectRequestVersionComplete(QString reply)
{
    if (!takeVersionResult())
        return;
    // A station still starting up may answer with something else first.
    if (!reply.contains(QLatin1String("Version")) || !reply.contains(QLatin1String("revision"))) {
        retryReconnect(m_timings.noVersionRetryMs);
        return;
    }
    // The station parses the reply first, so both sides of the comparison below are version texts
    // of the same form.
    m_station->setVersion(reply);
    const QString newVersion = m_station->firmware.text();
    if (newVersion == m_fileVersionText) {
        // A match leaves m_aborted false and m_flashed true, which makes complete() report
        // success.
        closeDialog();
        return;
    }
    qCDebug(lcQv3Upgrade).noquote() << "New ver:" << newVersion << ", selected ver:" << m_fileVersionText;
    // The station runs some other firmware than the file's: that is no successful upgrade, but it is what the
    // station runs now. The record keeps what it reported, as after any version reply, so the record, the
    // station and the upgrade offer (re-evaluated on the page's version notice) agree.
    if (TStationSettingsModel *model = TStationSettingsModel::global())
        model->setVersion(reply);
    // Without this, closeDialog() could switch the cell time setting off and announce a feature
    // the running firmware may not have.
    m_flashed = false;
    m_aborted = true;
    m_state = State::Ending;
    notice(tr("Version mismatch! The upgrade may have failed!"), TMessageDlg::WarningIcon,
           guarded(&TQV3Upgrade::closeDialog));
}

void TQV3Upgrade::onReconnectRequestVersionError(QString text)
{
    Q_UNUSED(text)
    if (takeVersionResult())
        retryReconnect(m_timings.errorRetryMs);
}

// The time-out was itself a wait, so no extra delay is added; initiateReconnect() still waits
// reconnectDelayMs before it asks again.
void TQV3Upgrade::onReconnectRequestVersionTimeout(QString text)
{
    Q_UNUSED(text)
    if (takeVersionResult())
        retryReconnect(0);
}

void TQV3Upgrade::onReconnectRequestVersionCanceled()
{
    endVersionRequest();
    if (m_state != State::Reconnecting)
        return;
    // Set here as well, so a cancel that did not come through onCancelPress() also counts as one.
    m_aborted = true;
    closeDialog();
}

// Every failed attempt counts the same, so the reconnect always ends in the question after a bounded time.
void TQV3Upgrade::retryReconnect(int delayMs)
{
    // Raised before the comparison: with a limit of 5, four failures each schedule another attempt
    // and the fifth leads to the question.
    if (++m_failedAttempts < kReconnectAttempts) {
        schedule(delayMs, &TQV3Upgrade::initiateReconnect);
        return;
    }
    // "Try again?" starts over with the full number of attempts.
    m_failedAttempts = 0;
    m_state = State::Ending;
    // guarded() can only call a plain step, but giving up must also set m_aborted, so this
    // callback carries its own check that the object still exists.
    const auto giveUp = [self = QPointer<TQV3Upgrade>(this)] {
        if (!self)
            return;
        self->m_aborted = true;
        self->closeDialog();
    };
    ask(tr("Timed out waiting to reconnect! Try again?"), guarded(&TQV3Upgrade::initiateReconnect), giveUp, giveUp,
        TMessageDlg::ErrorIcon);
}

// --- Cancel and the end ------------------------------------------------------------------------------------

void TQV3Upgrade::onCancelPress()
{
    switch (m_state) {
    case State::Transferring:
        // Sending continues until "Yes". The empty last step means that a question that cannot be
        // shown leaves the transfer running.
        ask(tr("Cancel the upgrade in progress?"), guarded(&TQV3Upgrade::onTransferCanceled), {}, {},
            TMessageDlg::WarningIcon);
        return;
    case State::Flashing:
        m_aborted = true;
        onWaitForImageFlashCanceled();
        return;
    case State::Reconnecting:
        m_aborted = true;
        if (m_versionRequested && m_cmdClient) {
            // The command client ends the command and reports the cancel, which closes the panel.
            m_cmdClient->setUserCanceled(true);
        } else {
            // Between two attempts only a scheduled step is waiting, and closeDialog() drops it.
            closeDialog();
        }
        return;
    // While preparing, a cancel comes through the command client to onInitiateUpgradeCanceled()
    // instead.
    default:
        return;
    }
}

// The common end of everything after the transfer has begun. Setting State::Closed first makes a
// second call return at once and lets handlers that are still on their way fall through.
void TQV3Upgrade::closeDialog()
{
    if (m_state == State::Closed)
        return;
    m_state = State::Closed;
    // Stops a scheduled reconnect from starting after the panel has closed.
    m_stepTimer.stop();
    m_pendingStep = nullptr;
    m_timer.stop();
    disconnectLinkSignals();
    if (m_versionRequested)
        endVersionRequest();
    // The link is free before any closing notice appears, so other commands need not wait for the
    // user's OK.
    if (m_cmdClient)
        m_cmdClient->releaseLink(this);
    if (m_hooks.restoreSetupReceived)
        m_hooks.restoreSetupReceived(m_savedSetupReceived);
    setActive(false);
    preventSleep(false);
    // Only for an image that was flashed and not contradicted by the version check. The setting is
    // written before the notice that tells the user how to turn it on.
    if (m_flashed && upgradingIntoCellTimeSyncSupport()) {
        if (m_station)
            m_station->setup->setStationValue(QStringLiteral("CELL TIME SYNC ENABLE"), QStringLiteral("Off"));
        promptCellTimeSyncSupportAvailable();
        // complete() is held back until the notice has been answered.
        return;
    }
    signalCompleteAndCleanup();
}

bool TQV3Upgrade::upgradingIntoCellTimeSyncSupport() const
{
    if (!isKyrexType(TStationRecordLink::currentStationType()))
        return false;
    const QString storedVersion = TCmdClient::defaultRecord().version;
    // An empty stored version passes; one that is present must contain "Cell".
    if (!storedVersion.isEmpty() && !storedVersion.contains(QLatin1String("Cell")))
        return false;
    // Both versions must be known: an unknown one is neither old nor new.
    const bool stationWasOld = m_stationVersion.isKnown()
                               && !m_stationVersion.isAfter(kCellTimeSyncVersion, kCellTimeSyncRevision);
    // Station and file are measured with the same isAfter() test, so one version cannot count as
    // both old and new. Moving between two old or two new versions therefore gives false.
    const bool fileIsNew = m_fileVersion.isKnown() && m_fileVersion.isAfter(kCellTimeSyncVersion, kCellTimeSyncRevision);
    return stationWasOld && fileIsNew;
}

void TQV3Upgrade::promptCellTimeSyncSupportAvailable()
{
    notice(tr("Please note, the new firmware supports automatic time synchronization to celluar network time with "
              "local time offset. To enable this feature, see \"Time\" settings on the Other setup tab."),
           TMessageDlg::WarningIcon, guarded(&TQV3Upgrade::signalCompleteAndCleanup));
}

void TQV3Upgrade::signalCompleteAndCleanup()
{
    // A flag of its own is needed, because closeDialog() has already set State::Closed by the time
    // this runs.
    if (m_completed)
        return;
    m_completed = true;
    m_state = State::Closed;
    if (m_hooks.versionChanged)
        m_hooks.versionChanged();
    // Sends out any figures still held back, so the panel shows the last ones before complete().
    flushProgress();
    emit complete(!m_aborted);
    // Deferred, because this may run inside one of the object's own slots or a dialog callback.
    deleteLater();
}

// --- Messages and steps ------------------------------------------------------------------------------------

bool TQV3Upgrade::canShowMessage(const QString &text) const
{
    TMessageDlg *dlg = findMessageDlg();
    // The message dialog is shared: while it shows another message, a new one is not put in its
    // place.
    if (dlg && !dlg->isVisible())
        return true;
    qCDebug(lcQv3Upgrade).noquote() << "Message could not be shown, taken as its closing answer:" << text;
    return false;
}

void TQV3Upgrade::notice(const QString &text, int icon, const std::function<void()> &onOk)
{
    if (!canShowMessage(text)) {
        // Runs the step straight away, so an ending that hangs on the OK still happens when
        // nothing could be shown.
        if (onOk)
            onOk();
        return;
    }
    // An empty std::function throws when it is called, so the dialog gets one that does nothing.
    messageBox(text, icon, tr("OK"), onOk ? onOk : [] {});
}

void TQV3Upgrade::ask(const QString &text, const std::function<void()> &onYes, const std::function<void()> &onNo,
                      const std::function<void()> &unshown, int icon)
{
    if (!canShowMessage(text)) {
        // Separate from "No" so that each caller decides: the cancel question passes nothing and
        // the transfer goes on, while the reconnect question gives up.
        if (unshown)
            unshown();
        return;
    }
    messageBox(text, icon, tr("Yes"), tr("No"), onYes ? onYes : [] {}, onNo ? onNo : [] {});
}

// A dialog can outlast this object, so the callback holds a guarded pointer and does nothing once
// the object is gone.
std::function<void()> TQV3Upgrade::guarded(void (TQV3Upgrade::*step)())
{
    return [self = QPointer<TQV3Upgrade>(this), step] {
        if (self)
            (self.data()->*step)();
    };
}

// There is a single slot: a new call replaces the waiting step and starts its time afresh. A delay
// of 0 still goes through the event loop.
void TQV3Upgrade::schedule(int ms, void (TQV3Upgrade::*step)())
{
    m_pendingStep = step;
    m_stepTimer.start(std::max(0, ms));
}

QString TQV3Upgrade::connectType() const
{
    return TCmdClient::defaultRecord().connectSettings.connectType;
}

QString TQV3Upgrade::linkErrorText(const QString &ioText) const
{
    const QString type = connectType();
    if (type == TConnectSettings::Serial)
        return tr("Serial port error during upgrade. Is the serial cable connected?");
    if (type == TConnectSettings::USB)
        return tr("USB error during upgrade. Is the USB cable connected?");
    if (type == TConnectSettings::StationWiFi)
        return tr("Station Wi-Fi error during upgrade. This may indicate a poor connection. You may need to "
                  "reconnect to, and/or restart, Station Wi-Fi");
    // Only this general case shows the link's own text; the known connection types get a hint
    // about what to check instead.
    return tr("I/O error during upgrade: %1").arg(ioText);
}

QString TQV3Upgrade::timeoutText() const
{
    const QString type = connectType();
    QString text = tr("Time-out during upgrade!");
    // A connection type not listed here gets the plain text without a hint.
    if (type == TConnectSettings::Serial)
        text += tr(" Is the serial cable connected?");
    else if (type == TConnectSettings::USB)
        text += tr(" Is the USB cable connected?");
    else if (type == TConnectSettings::StationWiFi)
        text += tr(" This may indicate a poor Wi-Fi connection. You may need to reconnect to, and/or restart, "
                   "Station Wi-Fi");
    return text;
}

// --- Properties --------------------------------------------------------------------------------------------

void TQV3Upgrade::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    emit activeChanged();
}

void TQV3Upgrade::setStatus(const QString &status)
{
    if (m_status == status)
        return;
    // A new phase: its first figures show with it.
    flushProgress();
    m_status = status;
    emit statusChanged();
}

// Like setCount(), passes the other value unchanged to setProgress(), so both share one throttle.
void TQV3Upgrade::setStatus2(const QString &status2)
{
    setProgress(m_count, status2);
}

void TQV3Upgrade::setCount(int count)
{
    setProgress(count, m_status2);
}

void TQV3Upgrade::setProgress(int count, const QString &status2)
{
    // A change still waiting to be announced stays marked when a later call brings the same value.
    // The members themselves change at once and only the signals are delayed, so sendNextBlock()
    // works with the exact count.
    m_countDirty = m_countDirty || count != m_count;
    m_status2Dirty = m_status2Dirty || status2 != m_status2;
    m_count = count;
    m_status2 = status2;
    if (m_countDirty || m_status2Dirty)
        markProgress();
}

void TQV3Upgrade::setTotal(int total)
{
    if (m_total == total)
        return;
    m_total = total;
    // Announced without throttling, since the total changes only when a phase changes or the wait
    // is shortened.
    emit totalChanged();
}

// A fast link reports a written block every few milliseconds; the panel needs no more than a few updates a
// second, and every notification costs QML bindings.
void TQV3Upgrade::markProgress()
{
    // The flush already scheduled will announce whatever values are current by then.
    if (m_notifyTimer.isActive())
        return;
    // Before the first notification the whole interval counts as elapsed, so the first change
    // shows at once. With an interval of 200 ms, a change 50 ms after the last notification waits
    // another 150 ms.
    const qint64 since = m_sinceNotify.isValid() ? m_sinceNotify.elapsed() : m_timings.notifyIntervalMs;
    if (since >= m_timings.notifyIntervalMs)
        flushProgress();
    else
        m_notifyTimer.start(int(m_timings.notifyIntervalMs - since));
}

void TQV3Upgrade::flushProgress()
{
    m_notifyTimer.stop();
    if (!m_countDirty && !m_status2Dirty)
        return;
    m_sinceNotify.start();
    if (m_countDirty) {
        // Cleared before the signal, so that progress set by a receiver is marked again and not
        // lost.
        m_countDirty = false;
        emit countChanged();
    }
    if (m_status2Dirty) {
        m_status2Dirty = false;
        emit status2Changed();
    }
}

void TQV3Upgrade::preventSleep(bool on)
{
    // Only a real change is passed on, and the helper is not created until sleep is first
    // prevented.
    if (on == m_sleepPrevented)
        return;
    m_sleepPrevented = on;
    if (!m_shareUtils)
        m_shareUtils = std::make_unique<TShareUtils>();
    m_shareUtils->preventSleep(on);
}
