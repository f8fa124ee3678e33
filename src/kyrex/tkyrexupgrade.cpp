/*
 * Drives the upgrade as a chain of slots: each step starts something that answers later, and the
 * answer's slot picks the next step or ends the run through finish(). The files wait in
 * m_upgradeFiles, and startTransfer moves them one by one to m_sentFiles, which the closing
 * version check reads. A transfer's outcome is only noted, in m_failure or m_userCanceled, and
 * judged in onReconnectComplete once the station answers again. The command client's receivers
 * must be disconnected at the start of each answer, before the next command connects its own.
 */
#include "tkyrexupgrade.h"

#include "tappcontext.h"
#include "tappsettings.h"
#include "tcmdclient.h"
#include "tioclient.h"
#include "tkyrex.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tpagelookup.h"
#include "tshareutils.h"
#include "tupgradereply.h"
#include "txymodemsend.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSettings>

namespace {
Q_LOGGING_CATEGORY(lcKyrexUpgrade, "quillmar.kyrex.upgrade")

TKyrexUpgrade::Timings g_defaultTimings;
} // namespace

TKyrexUpgrade::TKyrexUpgrade(QQuickItem *parent)
    : QQuickItem(parent)
    , m_filePicker([](const QString &caption, const QString &folder, const QString &filter) {
        return QFileDialog::getOpenFileName(nullptr, caption, folder, filter);
    })
    , m_timings(g_defaultTimings)
{
    TAppContext *context = TAppContext::instance();
    // The cast gives null for a station of another family. Such an item can still open the file
    // picker, but checkManualUpgrade then ends it before anything is sent.
    m_station = context ? dynamic_cast<TKyrex *>(context->station()) : nullptr;
    m_io = TIOClient::shared();
}

TKyrexUpgrade::~TKyrexUpgrade()
{
    // A way out that did not pass through finish() (the page went away) still lets the device sleep.
    if (m_sleepPrevented && m_shareUtils)
        m_shareUtils->preventSleep(false);
}

void TKyrexUpgrade::setDefaultTimings(const Timings &timings)
{
    // The constructor copies these, so a change reaches only items made afterwards; setTimings
    // changes one that exists.
    g_defaultTimings = timings;
}

void TKyrexUpgrade::setCmdClient(TCmdClient *client)
{
    m_cmdClient = client;
}

void TKyrexUpgrade::setIOClient(TIOClient *io)
{
    // Has to come before the first transfer: sender() hands the I/O client over only when it first
    // sets up the sender.
    m_io = io;
}

QString TKyrexUpgrade::announcedName(const QString &path)
{
    // Drops the folder and lowers only the file name: "/data/FW/Main.UPG" is announced as
    // "main.upg".
    return QFileInfo(path).fileName().toLower();
}

bool TKyrexUpgrade::isUpgradeRefusal(const QString &reply)
{
    return TUpgradeReply::isRefusal(reply);
}

void TKyrexUpgrade::setLastUpgradeDirectory(const QString &folder)
{
    const auto settings = TAppSettings::scopedSettings();
    TAppSettings::setLastUpgradeDirectory(settings.get(), folder);
}

void TKyrexUpgrade::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    emit activeChanged();
}

void TKyrexUpgrade::preventSleep(bool on)
{
    // Keeps the calls in pairs, one release for each hold. initiateReconnect and finish() both
    // release, and the second of them stops here. As the flag starts false, TShareUtils is not
    // created until a transfer first needs it.
    if (on == m_sleepPrevented)
        return;
    if (!m_shareUtils)
        m_shareUtils = std::make_unique<TShareUtils>();
    m_shareUtils->preventSleep(on);
    m_sleepPrevented = on;
}

TXYModemSend *TKyrexUpgrade::sender()
{
    // The early return also keeps the signals from being connected twice, which would run
    // afterTransfer twice for one result. If the sender is destroyed, the QPointer turns null and
    // the next call sets up another.
    if (m_sender)
        return m_sender;
    m_sender = findChild<TXYModemSend *>(QStringLiteral("xymod"));
    if (!m_sender) {
        // Without its page document (tests), the item carries a sender of its own.
        m_sender = new TXYModemSend(this);
        m_sender->setObjectName(QStringLiteral("xymod"));
    }
    if (m_io)
        m_sender->setIoClient(m_io);
    connect(m_sender, &TXYModemSend::error, this, &TKyrexUpgrade::onYmodemError);
    connect(m_sender, &TXYModemSend::timeout, this, &TKyrexUpgrade::onYmodemTimeout);
    connect(m_sender, &TXYModemSend::canceled, this, &TKyrexUpgrade::onYmodemCanceled);
    connect(m_sender, &TXYModemSend::complete, this, &TKyrexUpgrade::onYmodemComplete);
    return m_sender;
}

// Puts a yes/no question whose "no" ends the upgrade through onDeclined. yesSlot must be a SLOT()
// string naming a slot of this class; the compiler does not check it, so renaming a slot means
// changing the string too.
void TKyrexUpgrade::ask(const QString &text, const char *yesSlot, const QString &yes, const QString &no)
{
    const bool shown = messageBox(text, TMessageDlg::WarningIcon, yes, no, QString(), this, yesSlot, this,
                                  SLOT(onDeclined()));
    // Without a box no answer would ever come, and the item would stay alive with nothing left to
    // delete it.
    if (!shown)
        finish();
}

void TKyrexUpgrade::finish()
{
    // Several paths can end here, so a second call must do nothing. The flag is set before the
    // signals below, because a handler of activeChanged may call back into this item.
    if (m_finished)
        return;
    m_finished = true;
    setActive(false);
    preventSleep(false);
    if (m_cmdClient) {
        m_cmdClient->disconnectReceivers();
        m_cmdClient->releaseLink(this);
    }
    // Deletion waits for the event loop, because finish() mostly runs inside a slot of this same
    // item, which still has to return.
    deleteLater();
}

void TKyrexUpgrade::showAndFinish(const QString &text, int icon)
{
    // The box gets no slots of this item, so it does not depend on the item that finish() is about
    // to delete.
    messageBox(text, icon, tr("OK"));
    finish();
}

// ============================================================================================ choosing files

void TKyrexUpgrade::checkUpgradeFirmware()
{
    if (!m_station || !m_station->upgradeAvailable) {
        checkManualUpgrade();
        return;
    }
    QString names = QFileInfo(m_station->mainUpgradeFile).fileName() + tr(" and ")
        + QFileInfo(m_station->bootUpgradeFile).fileName();
    // With one file missing, its empty name leaves the joining word at an end: " and boot.upg"
    // becomes "boot.upg". With both present, "main.upg and boot.upg" stays as it is.
    if (names.startsWith(tr(" and ")) || names.endsWith(tr(" and ")))
        names.remove(tr(" and "));
    // "No" turns down only the files that were found: it leads to the file picker, not to the end
    // of the upgrade.
    const bool shown = messageBox(tr("Upgrade using %1?").arg(names), TMessageDlg::WarningIcon, tr("Yes"), tr("No"),
                                  QString(), this, SLOT(initiateUpgradeToFound()), this, SLOT(checkManualUpgrade()));
    if (!shown)
        finish();
}

void TKyrexUpgrade::initiateUpgradeToFound()
{
    // The order of this list is the order of sending, because startTransfer takes from the front.
    // The clearing keeps a file queued earlier from being sent as well.
    m_upgradeFiles.clear();
    if (m_station && !m_station->bootUpgradeFile.isEmpty())
        m_upgradeFiles << m_station->bootUpgradeFile;
    if (m_station && !m_station->mainUpgradeFile.isEmpty())
        m_upgradeFiles << m_station->mainUpgradeFile;
    if (!m_upgradeFiles.isEmpty())
        initiateUpgrade();
}

void TKyrexUpgrade::checkManualUpgrade()
{
    QString folder;
    {
        // The inner block lets go of the settings before the file dialog opens, so they are not
        // held while the user browses.
        const auto settings = TAppSettings::scopedSettings();
        folder = TAppSettings::lastUpgradeDirectory(settings.get());
    }
    const QString path = m_filePicker ? m_filePicker(tr("Select Upgrade"), folder, tr("UPG Files (*.upg)"))
                                      : QString();
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        finish();
        return;
    }
    // Stored before any question is asked, so the folder is remembered even if the user then
    // declines the upgrade.
    setLastUpgradeDirectory(QFileInfo(path).absolutePath());
    m_upgradeFiles = QStringList{path};
    if (!m_station) {
        finish();
        return;
    }
    // Both start at the cautious value: a check that leaves them untouched leads to a question,
    // not to a silent start.
    bool badName = true;
    bool downgrade = true;
    m_station->checkUpgradeFileName(path, badName, downgrade);
    const QString name = QFileInfo(path).fileName();
    // Decides which running version the file is held against. Any kind other than Main is compared
    // with the boot version.
    const bool isMain = TKyrex::upgradeFileKind(name) == TKyrex::UpgradeFileKind::Main;
    const int running = isMain ? m_station->mainVersion : m_station->bootVersion;
    // The name comes first, because the kind and version used by the later questions are read from
    // it. A "yes" to any of these questions still leads to the unplug warning in initiateUpgrade.
    if (badName) {
        ask(tr("The selected file does not follow the expected naming convention for valid upgrade files. Continue "
               "with upgrade?"),
            SLOT(initiateUpgrade()), tr("Yes"), tr("No"));
    } else if (running == TKyrex::kUnknownVersion) {
        // Against a version not yet read every file would count as a downgrade: say what is really not known.
        ask(tr("The firmware version of the station is not known. Continue with upgrade?"), SLOT(initiateUpgrade()),
            tr("Yes"), tr("No"));
    } else if (downgrade) {
        ask(tr("The selected file will downgrade the firmware to a lower version. Continue with downgrade?"),
            SLOT(initiateUpgrade()), tr("Yes"), tr("No"));
    } else {
        initiateUpgrade();
    }
}

// ============================================================================================ one file

void TKyrexUpgrade::initiateUpgrade()
{
    // Runs once for each file, so with a boot and a main file the user sees the warning again
    // before the second one.
    ask(tr("Do not unplug the station during the upgrade, or else the station will become innaccesible!"),
        SLOT(initiateUpgradeCommand()), tr("OK"), tr("Cancel"));
}

void TKyrexUpgrade::initiateUpgradeCommand()
{
    if (!m_cmdClient)
        m_cmdClient = TPageLookup::cmdClient();
    if (!m_cmdClient) {
        showAndFinish(tr("No command client"), TMessageDlg::ErrorIcon);
        return;
    }
    // Connected before the command goes out, so that a quick answer finds its slot.
    m_cmdClient->connectReceiver(this, SLOT(onInitiateUpgradeComplete(QString)),
                                 SLOT(onInitiateUpgradeError(QString)), SLOT(onInitiateUpgradeTimeout(QString)),
                                 SLOT(onInitiateUpgradeCancel()));
    // From the announce to the end the link is the upgrade's, through every file it sends.
    m_cmdClient->sendAnnounce(this, QStringLiteral("!UPG"), tr("Initiating upgrade..."),
                              [this] { onInitiateUpgradeCancel(); });
}

void TKyrexUpgrade::onInitiateUpgradeComplete(QString result)
{
    // Comes before the transfer, so that nothing the command client reports while the file is
    // being sent can enter this slot again.
    m_cmdClient->disconnectReceivers();
    if (isUpgradeRefusal(result)) {
        // The station said it will not take a file: sending one anyway could leave it half-written.
        qCDebug(lcKyrexUpgrade).noquote() << "Upgrade refused by station:" << result.trimmed();
        showAndFinish(result.trimmed(), TMessageDlg::ErrorIcon);
        return;
    }
    startTransfer();
}

void TKyrexUpgrade::onInitiateUpgradeError(QString result)
{
    m_cmdClient->disconnectReceivers();
    showAndFinish(result, TMessageDlg::ErrorIcon);
}

void TKyrexUpgrade::onInitiateUpgradeTimeout(QString)
{
    m_cmdClient->disconnectReceivers();
    // The queue is untouched at this point, so OK can go straight to the transfer without a second
    // "!UPG".
    ask(tr("Cannot talk to Kyrex. To continue upgrade, reset the unit and IMMEDIATELY hit OK. Otherwise hit Cancel."),
        SLOT(tryUpgradeAnyway()), tr("OK"), tr("Cancel"));
}

void TKyrexUpgrade::tryUpgradeAnyway()
{
    // The ESC ends whatever the unit made of the unanswered announce; written at once, as the stop of that
    // command's reply.
    if (m_cmdClient)
        m_cmdClient->writeStop(QByteArray(1, '\x1b'));
    startTransfer();
}

void TKyrexUpgrade::onInitiateUpgradeCancel()
{
    m_cmdClient->disconnectReceivers();
    qCDebug(lcKyrexUpgrade) << "Transfer initiate canceled by user";
    // The guard makes userCanceledChanged fire once, however many ways the cancel arrives.
    if (!m_userCanceled) {
        m_userCanceled = true;
        emit userCanceledChanged();
    }
    finish();
}

void TKyrexUpgrade::startTransfer()
{
    if (m_upgradeFiles.isEmpty()) {
        finish();
        return;
    }
    // Taken off the queue before it is opened, so what remains in m_upgradeFiles is what still has
    // to be sent after this file.
    const QString path = m_upgradeFiles.takeFirst();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        showAndFinish(tr("The upgrade failed due to the following communications error: %1")
                          .arg(tr("File does not exist or is protected against read")),
                      TMessageDlg::WarningIcon);
        return;
    }
    const QByteArray data = file.readAll();
    // Noted when sending starts, not when it succeeds. That is enough for versionMismatch, because
    // a failed or canceled transfer ends the run before the version check.
    m_sentFiles << path;
    preventSleep(true);
    setActive(true);
    sender()->initiateSendData(data, true, true, announcedName(path));
}

void TKyrexUpgrade::onYmodemComplete()
{
    afterTransfer();
}

void TKyrexUpgrade::onYmodemError(QString result)
{
    // Only kept for later: the station is contacted again first, and onReconnectComplete or the
    // reconnect failure slots show the text.
    m_failure = tr("The upgrade failed due to the following communications error: %1").arg(result);
    afterTransfer();
}

void TKyrexUpgrade::onYmodemTimeout(QString result)
{
    m_failure = result;
    afterTransfer();
}

void TKyrexUpgrade::onYmodemCanceled()
{
    qCDebug(lcKyrexUpgrade) << "Ymodem transfer canceled";
    // Tells the station's cancel from the user's. onCancelConfirmed sets the flag before it calls
    // cancel(), so the flag is already right even if the signal comes from within that call.
    if (!m_userCanceled)
        m_failure = tr("The station experienced a problem and canceled the upgrade");
    afterTransfer();
}

void TKyrexUpgrade::afterTransfer()
{
    // The item stays active and the device awake through this wait; initiateReconnect clears both.
    // With the item as context object, the timer does not fire if the item is deleted first.
    QTimer::singleShot(m_timings.reconnectDelayMs, this, &TKyrexUpgrade::initiateReconnect);
}

void TKyrexUpgrade::onCancelPress()
{
    // The transfer goes on while the question is open, and "No" has no slot, so it changes
    // nothing.
    messageBox(tr("Cancel the upgrade in progress?") + QLatin1Char(' ')
                   + tr("This may break the station, leaving it completely inaccessible!"),
               TMessageDlg::WarningIcon, tr("Yes"), tr("No"), QString(), this, SLOT(onCancelConfirmed()));
}

void TKyrexUpgrade::onCancelConfirmed()
{
    if (!m_userCanceled) {
        m_userCanceled = true;
        emit userCanceledChanged();
    }
    // Does not finish the item: the sender's canceled signal leads through the reconnect to the
    // end. m_sender is used directly, since sender() would create one just to cancel it.
    if (m_sender)
        m_sender->cancel();
}

// ============================================================================================ reconnect

void TKyrexUpgrade::initiateReconnect()
{
    setActive(false);
    preventSleep(false);
    if (!m_cmdClient) {
        finish();
        return;
    }
    m_cmdClient->connectReceiver(this, SLOT(onReconnectComplete(QString)), SLOT(onReconnectError(QString)),
                                 SLOT(onReconnectTimeout(QString)), SLOT(onReconnectCancel()));
    m_cmdClient->sendCommandFor(this, QStringLiteral("\r!"), tr("Reconnecting..."), true, true, true);
}

void TKyrexUpgrade::onReconnectComplete(QString)
{
    m_cmdClient->disconnectReceivers();
    qCDebug(lcKyrexUpgrade) << "Reconnect complete";
    // The order of these checks matters. The user's cancel comes before the failure, so an error
    // caused by the cancel is not shown. Both come before the queue, so a main file is not sent
    // after a boot file that failed.
    if (m_userCanceled) {
        finish();
        return;
    }
    if (!m_failure.isEmpty()) {
        showAndFinish(m_failure, TMessageDlg::WarningIcon);
        return;
    }
    // With two files, the main file is still queued after the first reconnect and starts another
    // round; after the second the queue is empty and the version check follows.
    if (!m_upgradeFiles.isEmpty()) {
        initiateUpgrade();
        return;
    }
    initiateVersionCheck();
}

void TKyrexUpgrade::onReconnectError(QString)
{
    m_cmdClient->disconnectReceivers();
    qCDebug(lcKyrexUpgrade) << "Reconnect error";
    // An earlier transfer failure is shown in place of the general text, because it tells more
    // about what went wrong.
    showAndFinish(m_failure.isEmpty() ? tr("The station failed to respond after the transfer completed. The station "
                                           "may need to be rebooted")
                                      : m_failure,
                  TMessageDlg::WarningIcon);
}

void TKyrexUpgrade::onReconnectTimeout(QString)
{
    m_cmdClient->disconnectReceivers();
    qCDebug(lcKyrexUpgrade) << "Reconnect timeout";
    showAndFinish(m_failure.isEmpty() ? tr("The station failed to respond after the transfer completed. The station "
                                           "may need to be rebooted")
                                      : m_failure,
                  TMessageDlg::WarningIcon);
}

void TKyrexUpgrade::onReconnectCancel()
{
    m_cmdClient->disconnectReceivers();
    qCDebug(lcKyrexUpgrade) << "Reconnect canceled";
    finish();
}

// ============================================================================================ version check

void TKyrexUpgrade::initiateVersionCheck()
{
    if (!m_station) {
        finish();
        return;
    }
    // An error and a timeout share one slot, since either way there is no version to compare.
    m_cmdClient->connectReceiver(this, SLOT(onVersionComplete(QString)), SLOT(onVersionFailed(QString)),
                                 SLOT(onVersionFailed(QString)), SLOT(onVersionCancel()));
    m_cmdClient->sendCommandFor(this, m_station->getVersionCommand(), tr("Retrieving version..."), true, true, true);
}

// Returns the first mismatch in sending order. It uses m_station unchecked, which holds because
// initiateVersionCheck ends the run when there is no station.
QString TKyrexUpgrade::versionMismatch() const
{
    for (const QString &path : m_sentFiles) {
        const QString name = QFileInfo(path).fileName();
        const int expected = TKyrex::upgradeFileVersion(name);
        if (expected <= 0)
            continue; // a name without its version: nothing to hold the station to
        const bool isMain = TKyrex::upgradeFileKind(name) == TKyrex::UpgradeFileKind::Main;
        const int reported = isMain ? m_station->mainVersion : m_station->bootVersion;
        // Any difference counts, higher or lower, so a downgrade the user agreed to passes once
        // the station reports the lower version. Versions are thousands for the major part and the
        // rest for the minor: 3012 is shown as "3.12" and 3005 as "3.5".
        if (reported != expected) {
            return tr("The station reports %1 firmware %2 after the upgrade instead of %3.")
                .arg(isMain ? QStringLiteral("main") : QStringLiteral("boot"))
                .arg(QStringLiteral("%1.%2").arg(quint32(reported) / 1000).arg(quint32(reported) % 1000))
                .arg(QStringLiteral("%1.%2").arg(expected / 1000).arg(expected % 1000));
        }
    }
    return QString();
}

void TKyrexUpgrade::onVersionComplete(QString result)
{
    m_cmdClient->disconnectReceivers();
    // Kept so that an unreadable reply does not cost the station object the versions it already
    // knew.
    const int mainBefore = m_station->mainVersion;
    const int bootBefore = m_station->bootVersion;
    // A reply that does not parse leaves the versions as they were: mark them unknown first to tell.
    m_station->mainVersion = TKyrex::kUnknownVersion;
    m_station->bootVersion = TKyrex::kUnknownVersion;
    m_station->setVersion(result.trimmed());
    // The main version alone tells whether the reply was read. If it is still unknown, both old
    // values go back before the user is told.
    if (m_station->mainVersion == TKyrex::kUnknownVersion) {
        m_station->mainVersion = mainBefore;
        m_station->bootVersion = bootBefore;
        showAndFinish(tr("The station did not report its firmware version after the upgrade. The upgrade may have "
                         "failed."),
                      TMessageDlg::WarningIcon);
        return;
    }
    const QString mismatch = versionMismatch();
    if (!mismatch.isEmpty()) {
        showAndFinish(mismatch, TMessageDlg::WarningIcon);
        return;
    }
    // Sent while the item still exists, as finish() only schedules its deletion. Nothing here
    // emits complete(false), so a listener learns of other endings from the item's destruction.
    emit complete(true);
    finish();
}

void TKyrexUpgrade::onVersionFailed(QString)
{
    // The station object keeps the versions from before the upgrade, since nothing new was read.
    m_cmdClient->disconnectReceivers();
    showAndFinish(tr("The station did not report its firmware version after the upgrade. The upgrade may have "
                     "failed."),
                  TMessageDlg::WarningIcon);
}

void TKyrexUpgrade::onVersionCancel()
{
    // Ends without a message and without complete(), although the files have been sent;
    // m_userCanceled is not set here.
    m_cmdClient->disconnectReceivers();
    finish();
}
