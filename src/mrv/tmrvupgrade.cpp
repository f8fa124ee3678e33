#include "tmrvupgrade.h"

#include "tappcontext.h"
#include "tappsettings.h"
#include "tcmdclient.h"
#include "tconnectsettings.h"
#include "tdeviceview.h"
#include "tioclient.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tmrv.h"
#include "tpagelookup.h"
#include "tplatforminfo.h"
#include "ttransferdlg.h"
#include "ttransfersend.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSettings>

namespace {
Q_LOGGING_CATEGORY(lcMrvUpgrade, "quillmar.mrv")

TMrvUpgrade::Timings g_defaultTimings;

// The four-byte big-endian length that qCompress puts before its zlib stream.
constexpr int kQCompressPrefixBytes = 4;

// A reply as a message shows it: without surrounding white space and the logger's prompt.
QString withoutPrompt(QString text)
{
    text = text.trimmed();
    if (text.endsWith(QLatin1Char('>')))
        text.chop(1);
    return text.trimmed();
}
} // namespace

TMrvUpgrade::TMrvUpgrade(QObject *parent)
    : QObject(parent)
    , m_filePicker([](const QString &caption, const QString &folder, const QString &filter) {
        return QFileDialog::getOpenFileName(nullptr, caption, folder, filter);
    })
    , m_timings(g_defaultTimings)
{
    connect(&m_flashTimer, &QTimer::timeout, this, &TMrvUpgrade::onWaitForImageFlashTimeout);
    TAppContext *context = TAppContext::instance();
    m_station = accessTo(context ? dynamic_cast<TMrv *>(context->station()) : nullptr);
    m_ioClient = TIOClient::shared();
    m_cmdClient = TPageLookup::cmdClient();
    setDeviceView(qobject_cast<TDeviceView *>(TPageLookup::deviceView()));
}

void TMrvUpgrade::setDeviceView(TDeviceView *view)
{
    const QPointer<TDeviceView> page(view);
    m_dialogParent = view;
    m_hooks.setupReceived = [page] { return page && page->isReceivedSetupValid(); };
    m_hooks.restoreSetupReceived = [page](bool received) {
        if (page)
            page->restoreReceivedSetupValid(received);
    };
}

TMrvUpgrade::~TMrvUpgrade()
{
    // A way out that did not pass through closeDialog (the parent went first) still lets the device sleep.
    preventSleep(false);
    delete m_transferDlg.data();
}

TMrvUpgrade::StationAccess TMrvUpgrade::accessTo(TMrv *station)
{
    StationAccess access;
    if (!station)
        return access;
    // Not owned: the application's current station outlives the page above which the upgrade runs.
    access.versionNumber = [station] { return station->versionNumber(); };
    access.upgradeAvailable = [station] { return station->upgradeAvailable(); };
    access.upgradeFilePath = [station] { return station->upgradeFilePath(); };
    access.checkFileForStation = [station](const QString &path, bool &invalid, bool &older) {
        return station->checkUpgradeFileForStation(path, invalid, older);
    };
    access.fileVersion = [](const QString &path) { return TMrv::upgradeFileVersion(path); };
    access.fileVersionText = [](const QString &path) { return TMrv::upgradeFileVersionText(path); };
    access.versionCommand = [station] { return station->getVersionCommand(); };
    access.setVersion = [station](const QString &reply) { station->setVersion(reply); };
    access.versionText = [station] { return station->TStation::firmwareVersion; };
    return access;
}

void TMrvUpgrade::setDefaultTimings(const Timings &timings)
{
    g_defaultTimings = timings;
}

TMrvUpgrade::Timings TMrvUpgrade::defaultTimings()
{
    return g_defaultTimings;
}

TTransferDlg *TMrvUpgrade::dialog() const
{
    return m_transferDlg;
}

void TMrvUpgrade::setIOClient(TIOClient *io)
{
    m_ioClient = io;
}

void TMrvUpgrade::setCmdClient(TCmdClient *client)
{
    m_cmdClient = client;
}

QByteArray TMrvUpgrade::payload(const QByteArray &image, int stationVersion)
{
    // Compared unsigned: a version not read (-1) counts as new firmware, which takes the compressed image.
    if (quint32(stationVersion) < kDeflateVersion)
        return image;
    QByteArray packed = qCompress(image, -1);
    if (packed.size() > kQCompressPrefixBytes)
        packed.remove(0, kQCompressPrefixBytes);
    return packed;
}

QString TMrvUpgrade::announceCommand(int payloadSize, int stationVersion)
{
    const QString verb = quint32(stationVersion) < kDeflateVersion ? QStringLiteral("!firmware upstream ")
                                                                    : QStringLiteral("!firmware updatedef ");
    return verb + QString::number(payloadSize);
}

QString TMrvUpgrade::flashErrorText(const QByteArray &reply)
{
    QByteArray bytes = reply.trimmed();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    QString text = QString::fromLatin1(bytes);
    for (const char *word : {"ERROR", "OK", "\r\n", ":"})
        text.remove(QLatin1String(word));
    return withoutPrompt(text);
}

bool TMrvUpgrade::isSystemInfo(const QString &reply)
{
    const QStringList lines = reply.split(QRegularExpression(QStringLiteral("[\\r\\n]")), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("version=")))
            return TMrv::parseVersion(line.mid(8).trimmed()) != -1;
    }
    return false;
}

bool TMrvUpgrade::isUnknownCommand(const QString &reply)
{
    return TMrv::isUnknownCommand(reply);
}

bool TMrvUpgrade::stationVersionKnown() const
{
    return m_station.versionNumber && m_station.versionNumber() != -1;
}

QString TMrvUpgrade::reportedVersion(int version) const
{
    // As the device information shows it ("App version:"), so that the two texts agree.
    const QString text = m_station.versionText ? m_station.versionText().trimmed() : QString();
    return text.isEmpty() ? TMrv::formatVersion(version) : text;
}

bool TMrvUpgrade::isMobile() const
{
    return TPlatformInfo::isAndroid() || TPlatformInfo::isiOS();
}

// ============================================================================================ messages

void TMrvUpgrade::showOrEnd(const std::function<bool()> &show)
{
    const TMessageDlg *dlg = findMessageDlg();
    if (dlg && dlg->isVisible()) {
        // Another message is on screen (the transfer dialog's own cancel question): this one follows it.
        // Should that answer end the upgrade, this one is dropped with it.
        QTimer::singleShot(kMessageWaitMs, this, [this, show] {
            if (m_phase != Phase::Closed)
                showOrEnd(show);
        });
        return;
    }
    if (!show())
        closeDialog();
}

void TMrvUpgrade::ask(const QString &text, const char *yesSlot, const char *noSlot)
{
    // Nobody watches a question: the device may sleep until it is answered.
    preventSleep(false);
    showOrEnd([this, text, yesSlot, noSlot] {
        return messageBox(text, TMessageDlg::WarningIcon, tr("Yes"), tr("No"), QString(), this, yesSlot, this,
                          noSlot);
    });
}

void TMrvUpgrade::fail(const QString &text, int icon)
{
    if (m_transferDlg)
        m_transferDlg->setActive(false);
    preventSleep(false);
    showOrEnd([this, text, icon] {
        return messageBox(text, icon, tr("OK"), QString(), QString(), this, SLOT(closeDialog()));
    });
}

void TMrvUpgrade::later(int ms, void (TMrvUpgrade::*step)())
{
    QTimer::singleShot(ms, this, [this, step] {
        if (m_phase != Phase::Closed)
            (this->*step)();
    });
}

void TMrvUpgrade::connectReceivers(const char *complete, const char *error, const char *timeout,
                                   const char *cancel)
{
    m_cmdClient->connectReceiver(this, complete, error, timeout, cancel);
    // The command client may close the link on its Cancel and report that as an error first: whatever it
    // reports after a Cancel ends the upgrade.
    disconnect(m_cancelWatch);
    m_cancelWatch = connect(m_cmdClient, &TCmdClient::userCanceled, this, [this] { m_failed = true; });
}

void TMrvUpgrade::dropReceivers()
{
    disconnect(m_cancelWatch);
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
}

void TMrvUpgrade::preventSleep(bool on)
{
    if (on == m_sleepPrevented && !on)
        return;
    m_shareUtils.preventSleep(on);
    m_sleepPrevented = on;
}

// ============================================================================================ choosing the image

void TMrvUpgrade::checkUpgradeFirmware()
{
    if (!isMobile()) {
        const QString path = m_station.upgradeFilePath ? m_station.upgradeFilePath() : QString();
        if (!m_station.upgradeAvailable || !m_station.upgradeAvailable() || path.isEmpty()) {
            checkManualUpgrade();
            return;
        }
        ask(tr("Upgrade using %1?").arg(QFileInfo(path).fileName()), SLOT(initiateUpgradeToFound()),
            SLOT(checkManualUpgrade()));
        return;
    }
    const QString path = m_station.upgradeFilePath ? m_station.upgradeFilePath() : QString();
    bool invalid = true;
    bool older = false;
    if (!path.isEmpty() && m_station.checkFileForStation)
        m_station.checkFileForStation(path, invalid, older);
    if (invalid) {
        fail(tr("The firmware included with this version of Quillmar is not a valid upgrade file."),
             TMessageDlg::ErrorIcon);
        return;
    }
    const QString version = m_station.fileVersionText ? m_station.fileVersionText(path) : QString();
    if (!stationVersionKnown()) {
        // Against a version not read every image would count as a downgrade: say what is really not known.
        ask(tr("The firmware version of the station is not known. Upgrade to %1?").arg(version),
            SLOT(initiateUpgradeToFound()), SLOT(closeDialog()));
    } else if (older) {
        ask(tr("The firmware included with this version of Quillmar will downgrade the firmware to %1. Continue "
               "with downgrade?")
                .arg(version),
            SLOT(initiateUpgradeToFound()), SLOT(closeDialog()));
    } else {
        ask(tr("Upgrade to %1?").arg(version), SLOT(initiateUpgradeToFound()), SLOT(closeDialog()));
    }
}

void TMrvUpgrade::initiateUpgradeToFound()
{
    m_upgradeFiles.clear();
    const QString path = m_station.upgradeFilePath ? m_station.upgradeFilePath() : QString();
    if (!path.isEmpty())
        m_upgradeFiles << path;
    if (m_upgradeFiles.isEmpty()) {
        closeDialog();
        return;
    }
    initiateUpgrade();
}

void TMrvUpgrade::checkManualUpgrade()
{
    QString folder;
    {
        const auto settings = TAppSettings::scopedSettings();
        folder = TAppSettings::lastUpgradeDirectory(settings.get());
    }
    const QString path = m_filePicker ? m_filePicker(tr("Select Upgrade"), folder, tr("BIN Files (*.bin)"))
                                      : QString();
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        closeDialog();
        return;
    }
    {
        const auto settings = TAppSettings::scopedSettings();
        TAppSettings::setLastUpgradeDirectory(settings.get(), QFileInfo(path).absolutePath());
    }
    m_upgradeFiles = QStringList{path};
    bool invalid = true;
    bool older = false;
    if (m_station.checkFileForStation)
        m_station.checkFileForStation(path, invalid, older);
    if (invalid) {
        // A file that fails its own checks could leave the logger without working firmware: it is never sent.
        fail(tr("The selected file does not appear to be a valid upgrade file."), TMessageDlg::ErrorIcon);
    } else if (!stationVersionKnown()) {
        ask(tr("The firmware version of the station is not known. Continue with upgrade?"), SLOT(initiateUpgrade()),
            SLOT(closeDialog()));
    } else if (older) {
        ask(tr("The selected file will downgrade the firmware to a lower version. Continue with downgrade?"),
            SLOT(initiateUpgrade()), SLOT(closeDialog()));
    } else {
        initiateUpgrade();
    }
}

// ============================================================================================ announcing

void TMrvUpgrade::initiateUpgrade()
{
    m_phase = Phase::Announcing;
    m_reconnectFailures = 0;
    m_failed = false;
    m_versionReceived = false;
    m_versionMatched = false;
    m_acknowledged = false;

    m_transferSend = new TTransferSend;
    m_transferSend->setParent(this);
    if (m_ioClient)
        m_transferSend->setIoClient(m_ioClient);
    if (!m_transferDlg) {
        m_transferDlg = TTransferDlg::create(qobject_cast<QQuickItem *>(m_dialogParent.data()));
        // Without a window (tests, a page not built by QML) the dialog still keeps the progress it counts by.
        if (!m_transferDlg)
            m_transferDlg = new TTransferDlg;
    }
    connect(m_transferDlg, &TTransferDlg::userCanceled, this, &TMrvUpgrade::onDialogCanceled, Qt::UniqueConnection);
    connect(m_transferSend, &TTransferSend::complete, this, &TMrvUpgrade::onTransferComplete);
    connect(m_transferSend, &TTransferSend::error, this, &TMrvUpgrade::onTransferError);
    connect(m_transferSend, &TTransferSend::canceled, this, &TMrvUpgrade::onTransferCanceled);
    connect(m_transferSend, &TTransferSend::statusChanged, m_transferDlg, &TTransferDlg::setStatus);
    connect(m_transferSend, &TTransferSend::status2Changed, m_transferDlg, &TTransferDlg::setStatus2);
    connect(m_transferSend, &TTransferSend::countChanged, m_transferDlg, &TTransferDlg::setCount);
    connect(m_transferSend, &TTransferSend::totalChanged, m_transferDlg, &TTransferDlg::setTotal);

    const QString path = m_upgradeFiles.value(0);
    QByteArray image;
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly)) {
        image = file.readAll();
        file.close();
    }
    if (image.isEmpty()) {
        onInitiateUpgradeError(tr("Failed opening and/or reading upgrade file"));
        return;
    }
    bool invalid = true;
    bool older = false;
    if (m_station.checkFileForStation)
        m_station.checkFileForStation(path, invalid, older);
    if (invalid) {
        qCDebug(lcMrvUpgrade).noquote() << "Upgrade file fails its checks, not sent:" << path;
        m_phase = Phase::Offering;
        fail(tr("The selected file does not appear to be a valid upgrade file."), TMessageDlg::ErrorIcon);
        return;
    }
    const int stationVersion = m_station.versionNumber ? m_station.versionNumber() : -1;
    m_startVersion = stationVersion;
    m_transferSend->setData(payload(image, stationVersion));
    m_expectedVersion = m_station.fileVersion ? m_station.fileVersion(path) : -1;

    if (!m_cmdClient) {
        onInitiateUpgradeError(tr("No command client"));
        return;
    }
    connectReceivers(SLOT(onInitiateUpgradeComplete(QString)), SLOT(onInitiateUpgradeError(QString)),
                     SLOT(onInitiateUpgradeTimeout(QString)), SLOT(onInitiateUpgradeCanceled()));
    // From the announce on the link is the upgrade's: a queued read written into the image would be flashed.
    m_cmdClient->sendAnnounce(this, announceCommand(m_transferSend->data().size(), stationVersion),
                              tr("Initiating upgrade..."), [this] { onInitiateUpgradeCanceled(); });
}

void TMrvUpgrade::onInitiateUpgradeError(QString result)
{
    dropReceivers();
    if (m_failed)
        closeDialog();
    else
        fail(result, TMessageDlg::ErrorIcon);
}

void TMrvUpgrade::onInitiateUpgradeTimeout(QString result)
{
    onInitiateUpgradeError(result);
}

void TMrvUpgrade::onInitiateUpgradeCanceled()
{
    dropReceivers();
    m_failed = true;
    closeDialog();
}

void TMrvUpgrade::onInitiateUpgradeComplete(QString result)
{
    dropReceivers();
    if (result.contains(QLatin1String("ERROR"))) {
        // The logger refused the image: bytes sent now would be read as commands.
        qCDebug(lcMrvUpgrade).noquote() << "Upgrade refused by the logger:" << result.trimmed();
        fail(withoutPrompt(result), TMessageDlg::ErrorIcon);
        return;
    }
    if (isUnknownCommand(result)) {
        // A logger that does not know the command would read the image as commands.
        qCDebug(lcMrvUpgrade).noquote() << "Upgrade command unknown to the logger:" << result.trimmed();
        fail(tr("The station does not know the upgrade command; it answered \"%1\". Nothing was sent.")
                 .arg(withoutPrompt(result)),
             TMessageDlg::ErrorIcon);
        return;
    }
    initiateTransfer();
}

// ============================================================================================ transfer

void TMrvUpgrade::initiateTransfer()
{
    m_phase = Phase::Transferring;
    m_savedReceivedSetupValid = m_hooks.setupReceived && m_hooks.setupReceived();
    m_transferSend->setStatus(tr("Transferring..."));
    m_transferDlg->setActive(true);
    preventSleep(true);
    later(m_timings.stepDelayMs, &TMrvUpgrade::startSender);
}

void TMrvUpgrade::startSender()
{
    // A cancel while the dialog waited has ended the sender already.
    if (m_phase != Phase::Transferring || !m_transferSend || m_transferDlg->isUserCanceled())
        return;
    m_senderStarted = true;
    // The link's signals reach a slot only when it was connected before they were sent: the logger's answer
    // and its restart may come before this thread has heard of the last byte going out.
    connectWaitForImageFlashSignals();
    m_transferSend->initiateTransfer();
}

void TMrvUpgrade::onTransferError(QString result)
{
    if (m_transferSend)
        m_transferSend->deleteLater();
    m_failed = true;
    if (m_cmdClient)
        m_cmdClient->closeConnection();
    fail(result, TMessageDlg::ErrorIcon);
}

void TMrvUpgrade::onTransferCanceled()
{
    if (m_phase != Phase::Transferring)
        return;
    if (m_transferSend)
        m_transferSend->deleteLater();
    m_failed = true;
    // Part of the image may be with the logger, which would read whatever comes next as more of it.
    if (m_cmdClient)
        m_cmdClient->closeConnection();
    closeDialog();
}

void TMrvUpgrade::onTransferComplete()
{
    if (m_transferSend) {
        m_transferSend->disconnect(m_transferDlg);
        m_transferDlg->disconnect(m_transferSend);
        m_transferSend->deleteLater();
    }
    if (m_cmdClient)
        m_cmdClient->endCommand(false, false);
    m_transferDlg->setStatus(tr("Transfer complete!"));
    // Nothing of the image can be called back now: Cancel only stops waiting for the station.
    m_transferDlg->setCancelQuestion(
        tr("The firmware has been sent; the station checks and flashes it, and that cannot be stopped. Stop "
           "waiting for the station? Whether the upgrade succeeded is then not checked."));
    // The logger may answer as soon as it has the last byte: what the link reports from here on is its answer
    // (the link's signals arrive in order, so nothing of it came before the news of the last byte).
    m_phase = Phase::AwaitingAck;
    m_flashReply.clear();
    later(m_timings.stepDelayMs, &TMrvUpgrade::initiateWaitForImageFlash);
}

// ============================================================================================ flash wait

void TMrvUpgrade::connectWaitForImageFlashSignals()
{
    disconnectWaitForImageFlashSignals();
    // Every chunk counts as it arrives, terminated or not: the link's own buffer is emptied when it drops, as a
    // restarting logger makes it do right after its answer.
    if (m_ioClient) {
        m_flashConnections << connect(m_ioClient, &TIOClient::dataReceived, this,
                                      &TMrvUpgrade::onWaitForImageFlashReadReady)
                           << connect(m_ioClient, &TIOClient::error, this, &TMrvUpgrade::onWaitForImageFlashError)
                           << connect(m_ioClient, &TIOClient::disconnected, this,
                                      &TMrvUpgrade::onWaitForImageFlashDisconnect);
    }
}

void TMrvUpgrade::disconnectWaitForImageFlashSignals()
{
    for (const QMetaObject::Connection &c : qAsConst(m_flashConnections))
        disconnect(c);
    m_flashConnections.clear();
}

void TMrvUpgrade::initiateWaitForImageFlash()
{
    // The logger may have answered, or restarted, already: the flash wait runs then.
    if (m_phase != Phase::AwaitingAck)
        return;
    m_transferDlg->setStatus(tr("Preparing to flash..."));
    m_transferDlg->setCount(0);
    m_transferDlg->setTotal(kAckWaitTicks);
    m_flashTimer.start(m_timings.tickMs);
}

void TMrvUpgrade::beginFlashing()
{
    m_phase = Phase::Flashing;
    m_transferDlg->setStatus(tr("Flashing image..."));
    m_transferDlg->setCount(0);
    m_transferDlg->setTotal(kFlashWaitTicks);
    if (!m_flashTimer.isActive())
        m_flashTimer.start(m_timings.tickMs);
}

void TMrvUpgrade::onWaitForImageFlashTimeout()
{
    if (m_transferDlg->count() >= m_transferDlg->total()) {
        onWaitForImageFlashComplete();
        return;
    }
    preventSleep(true);
    const int count = m_transferDlg->count() + 1;
    m_transferDlg->setCount(count);
    m_transferDlg->setStatus2(QStringLiteral("%1/%2").arg(count).arg(m_transferDlg->total())
                              //: Abbreviation for maximum seconds
                              + tr(" max sec"));
}

void TMrvUpgrade::onWaitForImageFlashReadReady(const QByteArray &bytes)
{
    // During the transfer the sender hears the link; whatever the logger says then stops it.
    if (!m_ioClient || (m_phase != Phase::AwaitingAck && m_phase != Phase::Flashing))
        return;
    m_flashReply += bytes;
    if (m_flashReply.contains("ERROR")) {
        m_flashTimer.stop();
        disconnectWaitForImageFlashSignals();
        if (m_phase == Phase::AwaitingAck) {
            // The image arrived whole and the logger turned it down: no transfer failed, nothing was flashed, and
            // the logger goes on with the firmware it had.
            const QString running = m_startVersion != -1 ? reportedVersion(m_startVersion) : QString();
            fail(tr("The station refused the firmware image: %1\n\nNothing was flashed; the station still runs %2.")
                     .arg(flashErrorText(m_flashReply),
                          running.isEmpty() ? tr("the firmware it had") : running),
                 TMessageDlg::ErrorIcon);
        } else {
            fail(tr("Station reported transfer error: %1").arg(flashErrorText(m_flashReply)), TMessageDlg::ErrorIcon);
        }
        return;
    }
    // Judged once a line has ended, so that an "ERROR" later in the same answer still wins over its "OK".
    const QByteArray answer = m_flashReply.trimmed();
    const bool lineEnded = m_flashReply.endsWith('\n') || answer.endsWith('>');
    if (m_phase == Phase::AwaitingAck && lineEnded && m_flashReply.contains("OK")) {
        // The logger took the image and restarts to flash it.
        qCDebug(lcMrvUpgrade) << "Image acknowledged, the logger flashes it";
        m_acknowledged = true;
        beginFlashing();
        emit m_ioClient->disconnect();
    }
}

void TMrvUpgrade::onWaitForImageFlashError(QString result)
{
    if (m_phase == Phase::Flashing) {
        // The logger restarts to flash: its link going is what is expected now.
        qCDebug(lcMrvUpgrade).noquote() << "Link error while flashing:" << result;
        return;
    }
    if (m_phase != Phase::AwaitingAck)
        return;
    // A logger that took the image restarts to flash it, and its link goes with it: wait for the flash, then
    // the version it comes back with tells whether it took the image.
    qCDebug(lcMrvUpgrade).noquote() << "Link lost while waiting for the acknowledgement, the logger restarts:"
                                    << result;
    beginFlashing();
}

void TMrvUpgrade::onWaitForImageFlashDisconnect()
{
    onWaitForImageFlashError(QString());
}

void TMrvUpgrade::onWaitForImageFlashCanceled()
{
    qCDebug(lcMrvUpgrade) << "Wait for image flash canceled";
    m_flashTimer.stop();
    disconnectWaitForImageFlashSignals();
    m_failed = true;
    closeDialog();
}

void TMrvUpgrade::onWaitForImageFlashComplete()
{
    m_flashTimer.stop();
    disconnectWaitForImageFlashSignals();
    initiateReconnect();
}

// ============================================================================================ reconnect

void TMrvUpgrade::initiateReconnect()
{
    m_phase = Phase::Reconnecting;
    m_transferDlg->setActive(true);
    preventSleep(true);
    if (m_cmdClient)
        m_cmdClient->endCommand(false, false);
    // The link closes in its own thread, so the wait before the request counts from the moment it is down: a
    // request made while it is still closing would go out on the closing link and fail unsent, one attempt of
    // the budget lost without the logger ever being asked (on a busy device, or a slow Bluetooth link).
    const int round = ++m_reconnectRound;
    disconnect(m_linkDownWatch);
    bool dropping = false;
    if (m_ioClient) {
        // Listening before looking: a link that drops on its own meanwhile is heard of too.
        m_linkDownWatch = connect(m_ioClient, &TIOClient::disconnected, this, [this, round] {
            disconnect(m_linkDownWatch);
            requestVersionLater(round, m_timings.reconnectDelayMs);
        });
        dropping = m_ioClient->isConnected();
        if (dropping)
            emit m_ioClient->disconnect();
        else
            disconnect(m_linkDownWatch);
    }
    m_transferDlg->setStatus(tr("Reconnecting..."));
    m_transferDlg->setStatus2(QString());
    m_transferDlg->setCount(0);
    m_transferDlg->setTotal(0);
    // Should the link never report its end, the request goes out after all and fails on its own.
    requestVersionLater(round, m_timings.reconnectDelayMs + (dropping ? m_timings.versionTimeoutMs : 0));
}

void TMrvUpgrade::requestVersionLater(int round, int ms)
{
    QTimer::singleShot(ms, this, [this, round] {
        if (m_phase == Phase::Closed || round != m_reconnectRound)
            return;
        // One request a round.
        ++m_reconnectRound;
        disconnect(m_linkDownWatch);
        onReconnectRequestVersion();
    });
}

void TMrvUpgrade::onReconnectRequestVersion()
{
    if (m_failed || !m_cmdClient || !m_station.versionCommand) {
        closeDialog();
        return;
    }
    connectReceivers(SLOT(onReconnectRequestVersionComplete(QString)), SLOT(onReconnectRequestVersionError(QString)),
                     SLOT(onReconnectRequestVersionTimeout()), SLOT(onReconnectRequestVersionCanceled()));
    m_requestPending = true;
    m_cmdClient->setCommandTimeout(m_timings.versionTimeoutMs);
    m_cmdClient->sendCommandFor(this, m_station.versionCommand(), tr("Requesting version..."), true, true, true);
}

void TMrvUpgrade::onReconnectRequestVersionComplete(QString result)
{
    m_requestPending = false;
    dropReceivers();
    if (m_failed) {
        closeDialog();
        return;
    }
    if (!isSystemInfo(result)) {
        // The logger still starting, or busy: a failed attempt like any other.
        reconnectFailed(tr("It answered \"%1\".").arg(withoutPrompt(result)), false, m_timings.noVersionRetryMs);
        return;
    }
    m_versionReceived = true;
    // The logger is back: the link's drop cleared the page's flag, but its setup is as it was before the upgrade,
    // and the page says so at once, also behind a message that the upgrade failed or could not be confirmed.
    if (m_hooks.restoreSetupReceived)
        m_hooks.restoreSetupReceived(m_savedReceivedSetupValid);
    if (m_station.setVersion)
        m_station.setVersion(result);
    const int version = m_station.versionNumber ? m_station.versionNumber() : -1;
    m_versionMatched = m_expectedVersion != -1 && version == m_expectedVersion;
    if (!m_versionMatched) {
        qCDebug(lcMrvUpgrade) << "New ver:" << version << ", selected ver:" << m_expectedVersion;
        fail(tr("Version mismatch! The upgrade may have failed!"), TMessageDlg::WarningIcon);
        return;
    }
    if (version == m_startVersion && !m_acknowledged) {
        // The version proves nothing here: the logger ran it before. Only its word shows that it took the image;
        // a link lost before it is no such word (a logger that fails its check of the image restarts too).
        qCDebug(lcMrvUpgrade) << "Same version, not acknowledged:" << version;
        m_versionMatched = false;
        fail(tr("The station still runs %1 and did not acknowledge the image: the upgrade could not be confirmed.")
                 .arg(reportedVersion(version)),
             TMessageDlg::WarningIcon);
        return;
    }
    if (m_transferDlg)
        m_transferDlg->setActive(false);
    // Said without waiting for the answer, so that whatever shows the version is refreshed behind the message.
    messageBox(tr("Upgrade complete: now %1").arg(reportedVersion(version)), TMessageDlg::InformationIcon,
               tr("OK"));
    closeDialog();
}

void TMrvUpgrade::onReconnectRequestVersionError(QString result)
{
    m_requestPending = false;
    dropReceivers();
    if (m_failed) {
        closeDialog();
        return;
    }
    // Over Bluetooth LE the link's own words may speak of what stands in for it (a host and a port): the
    // question speaks of Bluetooth.
    const bool ble = TCmdClient::defaultRecord().connectSettings.connectType == TConnectSettings::BLE;
    reconnectFailed(ble ? tr("The Bluetooth connection to the station could not be made. It may still be "
                             "restarting; check that it is switched on and within Bluetooth range.")
                        : result,
                    false, m_timings.stepDelayMs);
}

void TMrvUpgrade::onReconnectRequestVersionTimeout()
{
    m_requestPending = false;
    dropReceivers();
    if (m_failed) {
        closeDialog();
        return;
    }
    reconnectFailed(QString(), true, 0);
}

void TMrvUpgrade::reconnectFailed(const QString &reason, bool timedOut, int retryMs)
{
    ++m_reconnectFailures;
    qCDebug(lcMrvUpgrade).noquote() << "Version request failed, attempt" << m_reconnectFailures << "of"
                                    << kReconnectAttempts << (timedOut ? QStringLiteral("(timed out)") : reason);
    if (m_reconnectFailures < kReconnectAttempts) {
        if (retryMs > 0)
            later(retryMs, &TMrvUpgrade::initiateReconnect);
        else
            initiateReconnect();
        return;
    }
    // A "Yes" grants the same budget again.
    m_reconnectFailures = 0;
    const QString question = timedOut
        ? tr("Timed out waiting to reconnect! Try again?")
        : tr("The station did not report its version after the upgrade:\n%1\nTry again?").arg(reason);
    preventSleep(false);
    showOrEnd([this, question] {
        return messageBox(question, TMessageDlg::ErrorIcon, tr("Yes"), tr("No"), QString(), this,
                          SLOT(initiateReconnect()), this, SLOT(onReconnectGivenUp()));
    });
}

void TMrvUpgrade::onReconnectRequestVersionCanceled()
{
    m_requestPending = false;
    dropReceivers();
    m_failed = true;
    closeDialog();
}

void TMrvUpgrade::onDialogCanceled()
{
    switch (m_phase) {
    case Phase::Transferring:
        // Before the first byte there is nothing to stop in the sender: the transfer ends at once.
        if (m_senderStarted && m_transferSend)
            m_transferSend->cancel();
        else
            onTransferCanceled();
        return;
    case Phase::AwaitingAck:
    case Phase::Flashing:
        onWaitForImageFlashCanceled();
        return;
    case Phase::Reconnecting:
        qCDebug(lcMrvUpgrade) << "Reconnect canceled";
        m_failed = true;
        if (m_requestPending) {
            m_requestPending = false;
            dropReceivers();
            // The request's answer, should it still come, is nobody's.
            if (m_cmdClient)
                m_cmdClient->endCommand(false, true);
        }
        closeDialog();
        return;
    case Phase::Offering:
    case Phase::Announcing:
    case Phase::Closed:
        return;
    }
}

// ============================================================================================ closing

void TMrvUpgrade::onReconnectGivenUp()
{
    if (m_phase == Phase::Closed)
        return;
    m_failed = true;
    const QString outcome = m_acknowledged
        ? tr("The station took the firmware image and was flashing it, but has not answered since.")
        : tr("The firmware image was sent, but the station has not answered since.");
    messageBox(outcome + QLatin1Char(' ')
                   + tr("Whether the upgrade succeeded is not known. Connect to the station again in a few minutes "
                        "and check its firmware version under Diagnostics."),
               TMessageDlg::WarningIcon, tr("OK"));
    closeDialog();
}

void TMrvUpgrade::closeDialog()
{
    if (m_phase == Phase::Closed)
        return;
    m_phase = Phase::Closed;
    m_flashTimer.stop();
    disconnectWaitForImageFlashSignals();
    const bool success = m_versionReceived && !m_failed && m_versionMatched;
    if (m_transferDlg) {
        m_transferDlg->setActive(false);
        m_transferDlg->deleteLater();
    }
    if (m_transferSend)
        m_transferSend->deleteLater();
    deleteLater();
    preventSleep(false);
    if (m_cmdClient)
        m_cmdClient->releaseLink(this);
    emit complete(success);
}
