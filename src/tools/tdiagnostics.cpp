/*
 * Reads a station's version and diagnostics for display, runs maintenance commands after a
 * confirmation, and collects a full report to share, save or mail. Work runs as chains of slots:
 * send() connects the slots for one command, and the completion slot calls release() and may send
 * the next. The texts, the step flags and the single command client are shared by these chains, so
 * a step has to finish before another starts. Details are read on activation, once the link is
 * idle, or after a successful upgrade; onClearDiagnostics() puts the panel back to "Disconnected".
 */
#include "tdiagnostics.h"

#include "stationtoolslog.h"
#include "tappcontext.h"
#include "tcmdclient.h"
#include "tdeviceview.h"
#include "tiohistorylistmodel.h"
#include "tioclient.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tstation.h"
#include "tstationgroup.h"
#include "tstationsettingsmodel.h"
#include "ttabmgr.h"
#include "tappsettings.h"
#include "tdiagnosticsreport.h"
#include "tdownloader.h"
#include "teventlogwriter.h"
#include "tfileexport.h"
#include "mrvmodeminfo.h"
#include "tmrvstationinfo.h"
#include "tmrvupgrade.h"
#include "tplatforminfo.h"
#include "tqv3upgrade.h"
#include "tshareutils.h"
#include "tsystemlength.h"
#include "ttoolpartners.h"

#include <QCoreApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QQmlComponent>
#include <QSettings>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTimer>

#include <memory>

namespace {
// Kept in a function so that the object is built on first use. It is shared by the instances of
// the page and stays empty until setMetricUnitsSource() fills it.
TDiagnostics::MetricUnitsSource &metricUnitsSource()
{
    static TDiagnostics::MetricUnitsSource source;
    return source;
}
}

void TDiagnostics::setMetricUnitsSource(MetricUnitsSource source)
{
    metricUnitsSource() = std::move(source);
}

TDiagnostics::TDiagnostics(QQuickItem *parent)
    : QQuickItem(parent)
{
}

TDiagnostics::~TDiagnostics() = default;

// --- Texts --------------------------------------------------------------------------------------------------

void TDiagnostics::setFirmwareVersions(const QString &text)
{
    // An unchanged text emits nothing, which spares listeners a needless update; the other text
    // setters do the same. The page's own readers write the members directly and emit the signals
    // themselves.
    if (text == m_firmwareVersions)
        return;
    m_firmwareVersions = text;
    emit firmwareVersionsChanged();
}

void TDiagnostics::setFirmwareDiagnostics(const QString &text)
{
    if (text == m_firmwareDiagnostics)
        return;
    m_firmwareDiagnostics = text;
    emit firmwareDiagnosticsChanged();
}

void TDiagnostics::setCommCounts(const QString &text)
{
    if (text == m_commCounts)
        return;
    m_commCounts = text;
    emit commCountsChanged();
}

void TDiagnostics::setQuillmarDiagnostics(const QString &text)
{
    if (text == m_quillmarDiagnostics)
        return;
    m_quillmarDiagnostics = text;
    emit quillmarDiagnosticsChanged();
}

void TDiagnostics::setSystemLength(const QString &text)
{
    if (text == m_systemLength)
        return;
    m_systemLength = text;
    emit systemLengthChanged();
}

QString TDiagnostics::detailsReadTime() const
{
    // Empty until a diagnostics reply has arrived, and again after onClearDiagnostics() has reset
    // the time.
    return m_diagnosticsReadAt.isValid() ? m_diagnosticsReadAt.time().toString(QStringLiteral("HH:mm:ss")) : QString();
}

// --- Capabilities -------------------------------------------------------------------------------------------

QString TDiagnostics::stationType() const
{
    return TToolPartners::stationType();
}

bool TDiagnostics::supportsFactoryDefaults() const
{
    const auto g = TStationGroup::of(stationType());
    return g != TStationGroup::Group::Pexar && g != TStationGroup::Group::Other;
}

bool TDiagnostics::supportsUpgradeFirmware() const
{
    // An existing station object decides for itself. The switch below is for the time before there
    // is one and goes by the stored record, where the Kyrex group is offered an upgrade on a
    // serial connection alone.
    if (TStation *station = TToolPartners::station())
        return station->canUpgrade();
    // No station object yet: what the families answer.
    const TStationSettings record = TToolPartners::currentRecord();
    switch (TStationGroup::of(record.stationType)) {
    case TStationGroup::Group::Kyrex:
        return record.connectSettings.connectType == TConnectSettings::Serial;
    case TStationGroup::Group::Kyrex500:
    case TStationGroup::Group::Qv3:
    case TStationGroup::Group::Mrv:
        return true;
    case TStationGroup::Group::Pexar:
    case TStationGroup::Group::Other:
        break;
    }
    return false;
}

bool TDiagnostics::supportsSdi12PassThru() const
{
    const QString type = stationType();
    return TStationGroup::isKyrexFamily(type) || TStationGroup::isKyrex500Group(type)
           || (TStationGroup::isQv3Group(type) && type != QLatin1String("Quavon QV3-XMTR"));
}

bool TDiagnostics::supportsSetClock() const
{
    const QString type = stationType();
    return TStationGroup::isKyrexFamily(type) || TStationGroup::isKyrex500Group(type) || TStationGroup::isMrvType(type);
}

bool TDiagnostics::isMrvType() const
{
    return TStationGroup::isMrvType(stationType());
}

bool TDiagnostics::supportsDeleteDatabase() const
{
    return isMrvType();
}

bool TDiagnostics::supportsResetPbat() const
{
    return isMrvType();
}

bool TDiagnostics::supportsSystemLength() const
{
    return isMrvType();
}

QString TDiagnostics::systemLengthUnit() const
{
    if (!TStationGroup::isMrvType(stationType()))
        return QString();
    // The unit comes from the first source that can tell: the logger object's own setting, then
    // the installed function, then feet. The cast gives null both for a missing station and for
    // one of another family.
    if (auto *mrv = dynamic_cast<TMrvStationInfo *>(TToolPartners::station()))
        return mrv->usesMetricUnits() ? QStringLiteral("m") : QStringLiteral("ft");
    const MetricUnitsSource &metric = metricUnitsSource();
    // The function is tested before the call because calling an empty std::function throws.
    return metric && metric() ? QStringLiteral("m") : QStringLiteral("ft");
}

TIOHistoryListModel *TDiagnostics::ioHistoryModel() const
{
    return TToolPartners::history(TIOClient::shared());
}

TIOClient *TDiagnostics::link() const
{
    return TToolPartners::ioClient(m_cmdClient);
}

// --- Family texts -------------------------------------------------------------------------------------------

QString TDiagnostics::versionCommand(const QString &stationType)
{
    // Stands in for the station's own getVersionCommand() while no station object exists. The
    // empty text for the Other group makes send() do nothing.
    switch (TStationGroup::of(stationType)) {
    case TStationGroup::Group::Kyrex:
    case TStationGroup::Group::Kyrex500:
    case TStationGroup::Group::Qv3:
        return QStringLiteral("!VER");
    case TStationGroup::Group::Pexar:
        return QStringLiteral("!ABOUT /C");
    case TStationGroup::Group::Mrv:
        return QStringLiteral("!system info");
    case TStationGroup::Group::Other:
        break;
    }
    return QString();
}

// An empty command ends the details chain after the version: onGetFirmwareVersionsComplete()
// returns without asking for diagnostics.
QString TDiagnostics::diagnosticsCommand(const QString &stationType)
{
    switch (TStationGroup::of(stationType)) {
    case TStationGroup::Group::Kyrex:
    case TStationGroup::Group::Kyrex500:
    case TStationGroup::Group::Qv3:
        return QStringLiteral("!DIAG");
    case TStationGroup::Group::Mrv:
        return QStringLiteral("!diagnosis read system");
    case TStationGroup::Group::Pexar:
        return QStringLiteral("!DIR \\Windows\\DumpFiles /c");
    case TStationGroup::Group::Other:
        break;
    }
    return QString();
}

QString TDiagnostics::diagnosticsText(const QString &stationType, const QString &reply)
{
    // An MRV reply is cut down to its modem information. If none is found, the reply is shown
    // whole, so that the panel does not go blank.
    if (TStationGroup::isMrvType(stationType)) {
        const QString modem = mrvModemInfoToEnd(reply);
        if (!modem.isEmpty())
            return modem;
    }
    return reply;
}

// --- Partners and activation --------------------------------------------------------------------------------

void TDiagnostics::componentComplete()
{
    // The base class goes first, because it sets the state that isComponentComplete() reports and
    // itemChange() tests. The partners are looked up here and not in the constructor, since QML
    // has by now given the item its parent and context.
    QQuickItem::componentComplete();
    m_cmdClient = TToolPartners::cmdClient(this);
    if (!m_cmdClient)
        qCDebug(lcStationTools) << "Diagnostics: no command client; details will not be read";
    // Fills the texts with their disconnected state before the delayed activation can replace them
    // with a reading.
    onClearDiagnostics();
    if (TIOHistoryListModel *history = ioHistoryModel()) {
        connect(history, &TIOHistoryListModel::rx, this, &TDiagnostics::updateCommCounts);
        connect(history, &TIOHistoryListModel::tx, this, &TDiagnostics::updateCommCounts);
    }
    if (TAppContext *context = TAppContext::instance())
        connect(context, &TAppContext::updateCurrentView, this, &TDiagnostics::onUpdateCurrentView);
    m_deviceView = TToolPartners::deviceView(this);
    if (m_deviceView) {
        connect(m_deviceView, &TDeviceView::clearAllStatus, this, &TDiagnostics::onClearDiagnostics);
        connect(m_deviceView, &TDeviceView::sendSetupComplete, this, &TDiagnostics::onSetupSent);
        // A version read elsewhere (after an upgrade, say) shows here at once, without a Refresh.
        connect(m_deviceView, &TDeviceView::versionChanged, this, [this] {
            // While nothing has been read, the panel says "Disconnected", and a version change
            // must not write over that. The empty argument does no harm when a station exists:
            // showFirmwareVersions() then takes the text from the station.
            if (m_detailsRead)
                showFirmwareVersions(QString());
        });
    } else
        qCDebug(lcStationTools) << "Diagnostics: no device page";
    // The timer is bound to this item, so the call is dropped if the item is destroyed before the
    // delay ends.
    QTimer::singleShot(ActivateDelayMs, this, &TDiagnostics::onActivated);
}

void TDiagnostics::onActivated()
{
    // An ordinary read must not end in the "upgrade complete" message, so the mark is dropped
    // here. upgradeFirmwareComplete() therefore calls initiateGetDetails() directly and not this
    // method.
    m_upgradeJustCompleted = false;
    if (TToolPartners::isConnected(link()))
        initiateGetDetails();
}

void TDiagnostics::refreshDetails()
{
    onActivated();
}

void TDiagnostics::onUpdateCurrentView()
{
    // A hidden page does not use the link; itemChange() catches up when the page is shown, if the
    // details are still unread.
    if (isVisible())
        onActivated();
}

void TDiagnostics::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // Goes on just when the item has become visible, its QML setup is finished and the details are
    // unread. Visibility can change during construction, before componentComplete() has found the
    // command client.
    if (change != ItemVisibleHasChanged || !value.boolValue || !isComponentComplete() || m_detailsRead)
        return;
    refreshWhenIdle();
}

// Waits in turn for the activation delay, an idle command client and the end of the connect
// sequence. The conditions are tested after the waits, because by then the page may be hidden,
// already read or disconnected.
void TDiagnostics::refreshWhenIdle()
{
    // After the page's own activation delay, so that a read the page starts on showing it goes first; a command
    // still running (the device page's reads after a send) is never replaced by this one: it waits for it.
    QTimer::singleShot(ActivateDelayMs, this, [this] {
        const auto refresh = [this] {
            if (m_deviceView && m_deviceView->inConnectSequence()) {
                // A pause between the connect sequence's reads looks idle, but its next read would replace this
                // one: the refresh waits for the sequence's end, then for the link again.
                auto waiting = std::make_shared<QMetaObject::Connection>();
                *waiting = connect(m_deviceView, &TDeviceView::connectSequenceChanged, this, [this, waiting] {
                    if (m_deviceView && m_deviceView->inConnectSequence())
                        return;
                    // The shared pointer lets the lambda reach the handle of its own connection,
                    // which is not known until connect() has returned. Disconnecting makes this a
                    // single shot; refreshWhenIdle() then starts over with the delay, as another
                    // command may have begun.
                    QObject::disconnect(*waiting);
                    refreshWhenIdle();
                });
                return;
            }
            if (isVisible() && !m_detailsRead && TToolPartners::isConnected(link()))
                onActivated();
        };
        // The link lost before the read could go: the page shows it unread, not the details from before.
        const auto givenUp = [this] { onClearDiagnostics(); };
        if (m_cmdClient)
            m_cmdClient->whenIdle(this, refresh, givenUp);
        else
            refresh();
    });
}

// A new setup makes the details shown out of date. A visible page reads them again, and a hidden
// one is left marked as unread for itemChange() to pick up. A failed send changes nothing here.
void TDiagnostics::onSetupSent(bool success)
{
    if (!success)
        return;
    m_detailsRead = false;
    if (isVisible())
        refreshWhenIdle();
}

void TDiagnostics::onClearDiagnostics()
{
    // Writes the members directly and emits even when a text was the same. The program's own line
    // shows its version instead of "Disconnected", since it does not depend on the link, and the
    // system length is left as it is.
    const QString disconnected = tr("Disconnected");
    m_detailsRead = false;
    m_diagnosticsReadAt = QDateTime();
    m_firmwareVersions = disconnected;
    emit firmwareVersionsChanged();
    m_firmwareDiagnostics = disconnected;
    emit firmwareDiagnosticsChanged();
    m_commCounts = disconnected;
    emit commCountsChanged();
    m_quillmarDiagnostics = QStringLiteral("Quillmar v") + QCoreApplication::applicationVersion() + QStringLiteral("\r\n");
    emit quillmarDiagnosticsChanged();
}

// --- The details road ---------------------------------------------------------------------------------------

void TDiagnostics::send(const QString &command, const QString &statusText, const char *completeSlot,
                        const char *cancelSlot, const char *errorSlot, const char *timeoutSlot)
{
    // Without a client or a command no slot will be called, so the chain ends here silently.
    if (!m_cmdClient || command.isEmpty())
        return;
    // The slots are connected before the command goes out, so that a quick answer finds them. Mind
    // the order: connectReceiver() takes error, timeout and cancel, while send() takes cancel,
    // error and timeout. As they are all plain strings, a swap would still compile.
    m_cmdClient->connectReceiver(this, completeSlot, errorSlot, timeoutSlot, cancelSlot);
    m_cmdClient->sendCommand(command, statusText, true, true, true);
}

// Detaches the finished command's slots before the next step connects its own, so that one reply
// is handled by one step.
void TDiagnostics::release()
{
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
}

void TDiagnostics::initiateGetDetails()
{
    // Set when the read is asked for and not when it is answered; otherwise itemChange() or a
    // waiting refresh could start a second read in the meantime. onSetupSent() and
    // onClearDiagnostics() take it back.
    m_detailsRead = true;
    TStation *station = TToolPartners::station();
    const QString command = station ? station->getVersionCommand() : versionCommand(stationType());
    send(command, tr("Retrieving firmware version..."), SLOT(onGetFirmwareVersionsComplete(QString)),
         SLOT(onCommandCancel()));
}

// The order matters: the station object takes the reply first, because showFirmwareVersions(),
// reached through versionChanged, reads it back from there. The text must also be up to date
// before the upgrade message below quotes it.
void TDiagnostics::onGetFirmwareVersionsComplete(QString result)
{
    release();
    qCDebug(lcStationTools) << "Get firmware versions complete";
    const QString type = stationType();
    TStation *station = TToolPartners::station();
    if (station)
        station->setVersion(result);
    if (TStationSettingsModel *model = TStationSettingsModel::global())
        model->setVersion(result);
    if (m_deviceView)
        emit m_deviceView->versionChanged(); // shows it here too
    else
        showFirmwareVersions(result);

    // After an upgrade the chain stops at the version: the message is shown, the mark is cleared,
    // and no diagnostics are requested.
    if (m_upgradeJustCompleted) {
        messageBox(TDeviceView::upgradeCompleteText(type, m_firmwareVersions), TMessageDlg::InformationIcon,
                   tr("OK"));
        m_upgradeJustCompleted = false;
        return;
    }
    const QString command = diagnosticsCommand(type);
    if (command.isEmpty())
        return;
    if (TStationGroup::isMrvType(type) && m_cmdClient)
        m_cmdClient->setCommandTimeout(m_cmdClient->commandTimeout() + MrvDiagnosticsExtraMs);
    send(command, tr("Retrieving diagnostics..."), SLOT(onGetDiagComplete(QString)),
         SLOT(onCommandCancelGetDiagnostics()));
}

void TDiagnostics::showFirmwareVersions(const QString &reply)
{
    TStation *station = TToolPartners::station();
    // The reply passed in is used just when there is no station object; otherwise the station's
    // stored version is shown. An available upgrade is added on a line of its own, and the tab's
    // badge below is switched on or off to match, so an old badge disappears once the station is
    // up to date.
    m_firmwareVersions = station ? station->getVersion() : reply;
    const QString upgrade = station ? station->getAvailableUpgrade() : QString();
    if (!upgrade.isEmpty())
        m_firmwareVersions += QStringLiteral("\r") + tr("Upgrade available: ") + upgrade;
    emit firmwareVersionsChanged();
    // The badge goes by the key the page registered the tab with, the same in every language.
    if (m_deviceView && m_deviceView->tabMgr())
        m_deviceView->tabMgr()->enableBadge(TTabMgr::DiagnosticsKey, !upgrade.isEmpty(),
                                            tr("An upgrade is available!"));
}

void TDiagnostics::onGetDiagComplete(QString result)
{
    release();
    const QString type = stationType();
    m_firmwareDiagnostics = diagnosticsText(type, result);
    // Stamped before the signal, so a listener that asks for detailsReadTime() gets the time of
    // this very text.
    m_diagnosticsReadAt = QDateTime::currentDateTime();
    emit firmwareDiagnosticsChanged();
    // The Kyrex family has a third step, whose reply onGetDetailsComplete() adds to the text set
    // here. For the other types the chain ends with this reply.
    if (TStationGroup::isKyrexFamily(type))
        send(QStringLiteral("!ASSERT"), tr("Retrieving asserts..."), SLOT(onGetDetailsComplete(QString)),
             SLOT(onCommandCancel()));
}

void TDiagnostics::onGetDetailsComplete(QString result)
{
    release();
    // Appends to the diagnostics and then replaces tabs in the whole text, so those from the
    // earlier reply go as well. The Kyrex report later reuses this combined text.
    m_firmwareDiagnostics += QStringLiteral("\r\n") + result;
    m_firmwareDiagnostics.replace(QLatin1Char('\t'), QStringLiteral("   "));
    emit firmwareDiagnosticsChanged();
}

// --- Byte counts --------------------------------------------------------------------------------------------

void TDiagnostics::updateCommCounts()
{
    TIOClient *io = link();
    if (!io)
        return;
    const quint32 written = io->bytesWrittenTotal();
    const quint32 received = io->bytesReceivedTotal();
    // The L in %L1 formats the number by the default locale: 1234567 reads "1,234,567" in US
    // English.
    m_commCounts = tr("Total bytes transmitted by Quillmar: %L1").arg(written) + QStringLiteral("\r\n")
                   + tr("Total bytes received by Quillmar:    %L1").arg(received) + QStringLiteral("\r\n");
    emit commCountsChanged();
}

// --- Failures -----------------------------------------------------------------------------------------------

void TDiagnostics::onCommandError(QString result)
{
    release();
    messageBox(result, TMessageDlg::ErrorIcon, tr("OK"));
}

void TDiagnostics::onCommandTimeout(QString)
{
    release();
    TIOClient *io = link();
    messageBox(io ? io->timeoutMessage() : tr("Timed-out waiting for response."), TMessageDlg::ErrorIcon, tr("OK"));
}

void TDiagnostics::onCommandCancel()
{
    release();
}

void TDiagnostics::onCommandCancelGetDiagnostics()
{
    // This is also the cancel slot for the long reads of the full report. The slots are detached
    // first, so what still comes in while the logger stops is not taken for an answer.
    release();
    // The MRV logger stops its long diagnostics output on four CAN and a carriage return.
    if (TStationGroup::isMrvType(stationType())) {
        if (m_cmdClient)
            m_cmdClient->writeStop(QByteArrayLiteral("\x18\x18\x18\x18\r"), false, false, false);
    }
}

// ============================================================================================ maintenance

bool TDiagnostics::refused(const QString &reply)
{
    // An empty text from rebootRefusal() means that the station accepted the command. Otherwise
    // the user is told here, so callers just return on true and leave their state unchanged.
    const QString refusal = TDeviceView::rebootRefusal(reply);
    if (refusal.isEmpty())
        return false;
    qCDebug(lcStationTools) << "Station refused:" << refusal;
    messageBox(refusal, TMessageDlg::ErrorIcon, tr("OK"));
    return true;
}

// Needs both the page and the station, because the completion slot works on both. As with the
// other check methods, this one just asks; the slot handed to messageBox() does the sending.
void TDiagnostics::checkSetFactoryDefaults()
{
    TStation *station = TToolPartners::station();
    if (!m_deviceView || !station)
        return;
    const QString text = station->isSetupChanged()
        ? tr("This will delete local changes made to the setup, set the setup in the connected station to factory "
             "defaults, and will clear the station status. Are you sure you want to continue?")
        : tr("This will set the setup in the connected station to factory defaults and clear the station status. "
             "Are you sure you want to continue?");
    messageBox(text, TMessageDlg::WarningIcon, tr("Yes"), tr("No"), QString(), this,
               SLOT(initiateSetFactoryDefaults()));
}

void TDiagnostics::initiateSetFactoryDefaults()
{
    const QString command = isMrvType() ? QStringLiteral("!configuration default") : QStringLiteral("!FACTORY DEFAULTS");
    send(command, tr("Setting defaults..."), SLOT(onSetFactoryDefaultsComplete(QString)), SLOT(onCommandCancel()));
}

void TDiagnostics::onSetFactoryDefaultsComplete(QString result)
{
    qCDebug(lcStationTools) << "Set factory defaults complete";
    release();
    if (refused(result))
        return; // the station kept its setup: so does the program
    TStation *station = TToolPartners::station();
    if (!station || !m_deviceView)
        return;
    // Copied before clearSetup(), so the name used below is the one the record held before the
    // defaults were applied.
    const TStationSettings record = TToolPartners::currentRecord();
    const QString name = record.name;
    station->clearSetup();
    station->clearSensorMetaData();
    // A station without a stored record, or still under a default name, has no name of the user's
    // to restore.
    const bool isNew = record.row == 0 || TStationSettings::isDefaultName(name);
    // The follow-ups run after a delay in which the page may close; the guarded pointer then reads
    // as null.
    QPointer<TDeviceView> view = m_deviceView;
    if (isMrvType()) {
        // For MRV the name is entered as a user change, so the setup sent below carries it to the
        // logger. No separate name command is needed, unlike on the path through
        // fixupStationName().
        if (!isNew) {
            station->changeStationName(name);
            emit view->syncChanged();
        }
        view->clearReceivedSetup();
        emit view->setupChanged(false);
        QTimer::singleShot(factoryFollowUpMs, view, [view] {
            if (view)
                view->initiateSendSetup();
        });
        return;
    }
    if (isNew) {
        QTimer::singleShot(factoryFollowUpMs, view, [view] {
            if (view)
                view->reload();
        });
        return;
    }
    // The name counts as the station's own once the station has taken it back (onFixupStationNameComplete).
    QTimer::singleShot(factoryFollowUpMs, this, &TDiagnostics::fixupStationName);
}

void TDiagnostics::fixupStationName()
{
    const QString name = TToolPartners::currentRecord().name;
    // A name that would end the command line early would send the rest as a command of its own.
    if (name.contains(QLatin1Char('\r')) || name.contains(QLatin1Char('\n')) || name.contains(QChar(0))) {
        qCWarning(lcStationTools) << "Station name not sent: it holds a line break";
        messageBox(tr("The station name holds a line break and was not sent to the station."),
                   TMessageDlg::ErrorIcon, tr("OK"));
        return; // the program keeps the station's default name, as the station does
    }
    // Error, timeout and cancel have slots of their own here, because the name has to be kept as a
    // pending change whichever way the command fails.
    send(QStringLiteral("!STATION NAME = ") + name,
         QCoreApplication::translate("TDiagnostics", "Updating station name...", "E.g., retrieving station name"),
         SLOT(onFixupStationNameComplete(QString)), SLOT(onFixupStationNameCancel()),
         SLOT(onFixupStationNameError(QString)), SLOT(onFixupStationNameTimeout(QString)));
}

void TDiagnostics::onFixupStationNameComplete(QString result)
{
    release();
    // A refusal arrives as a normal completion, so it is tested here and treated like the
    // failures. When the name was accepted, setStationName() records it as the station's own and
    // not as a user change, and the page reloads after a pause.
    if (refused(result)) {
        keepStationNameAsChange();
        return;
    }
    if (TStation *station = TToolPartners::station())
        station->setStationName(TToolPartners::currentRecord().name);
    QPointer<TDeviceView> view = m_deviceView;
    QTimer::singleShot(reloadAfterNameMs, this, [view] {
        if (view)
            view->reload();
    });
}

// This slot and the two after it store the name as a change first and then hand over to the common
// handler, which detaches the slots and, except after a cancel, shows a message.
void TDiagnostics::onFixupStationNameError(QString result)
{
    keepStationNameAsChange();
    onCommandError(result);
}

void TDiagnostics::onFixupStationNameTimeout(QString result)
{
    keepStationNameAsChange();
    onCommandTimeout(result);
}

void TDiagnostics::onFixupStationNameCancel()
{
    keepStationNameAsChange();
    onCommandCancel();
}

void TDiagnostics::keepStationNameAsChange()
{
    // The station holds the name its defaults gave it; the program must not take the stored name for the
    // station's. As a change it shows on the page, and the next send of the setup gives it back.
    TStation *station = TToolPartners::station();
    if (!station)
        return;
    station->changeStationName(TToolPartners::currentRecord().name);
    if (m_deviceView)
        emit m_deviceView->syncChanged();
}

// Picks the upgrade object for the station type and starts it. Whatever the kind, it must offer a
// complete(bool) signal and an invokable checkUpgradeFirmware(), as both are looked up by name.
void TDiagnostics::checkUpgradeFirmware()
{
    const QString type = stationType();
    QObject *upgrade = nullptr;
    if (TStationGroup::of(type) == TStationGroup::Group::Mrv) {
        // A plain object that deletes itself at its end; its progress dialog goes over the device page.
        upgrade = new TMrvUpgrade(this);
    } else if (TStationGroup::isQv3Group(type) || TStationGroup::isKyrex500Group(type)) {
        upgrade = TQV3Upgrade::create(this);
    } else if (TStationGroup::isKyrexFamily(type)) {
        QQmlEngine *engine = qmlEngine(this);
        // There is no engine when the item was not created by QML, and the component cannot be
        // loaded without one.
        if (!engine)
            return;
        QQmlComponent component(engine, QUrl(QStringLiteral("qrc:///qml/KyrexUpgrade.qml")));
        if (!component.isReady()) {
            qCDebug(lcStationTools) << component.errorString();
            return;
        }
        QObject *object = component.create(qmlContext(this));
        auto *item = qobject_cast<QQuickItem *>(object);
        // Covers a failed creation as well as an object that is no visual item; deleting a null
        // pointer has no effect.
        if (!item) {
            delete object;
            return;
        }
        // The item deletes itself when its upgrade ends; the page only shows it.
        QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
        // Two parents with two roles: the QObject parent deletes the item along with this page if
        // it is still there, and the parent item makes it visible in the scene.
        item->setParent(this);
        item->setParentItem(this);
        upgrade = item;
    } else {
        // The Pexar family has no upgrade.
        qCDebug(lcStationTools) << "No upgrade for station type" << type;
        return;
    }
    if (!upgrade)
        return;
    // Connected before the start, so that an upgrade which ends at once is still noticed. The
    // string form fits because the upgrade objects are handled as plain QObjects, one of them
    // defined in QML.
    connect(upgrade, SIGNAL(complete(bool)), this, SLOT(upgradeFirmwareComplete(bool)));
    QMetaObject::invokeMethod(upgrade, "checkUpgradeFirmware");
}

void TDiagnostics::upgradeFirmwareComplete(bool success)
{
    if (!success) {
        // An MRV logger that came back with another version than the image's has told it to the upgrade: the
        // panel shows the version the logger runs now, not the one from before.
        if (isMrvType() && m_detailsRead)
            showFirmwareVersions(QString());
        return;
    }
    // The MRV upgrade tells the new version itself; the panel only follows.
    m_upgradeJustCompleted = !isMrvType();
    // The mark set above makes onGetFirmwareVersionsComplete() show the completion message once
    // the new version has been read.
    initiateGetDetails();
}

void TDiagnostics::checkDeleteDatabase()
{
    messageBox(tr("This will delete all recorded data!!! Are you sure you want to continue?"),
               TMessageDlg::WarningIcon, tr("Yes"), tr("No"), QString(), this, SLOT(initiateDeleteDatabase()));
}

void TDiagnostics::initiateDeleteDatabase()
{
    send(QStringLiteral("!db erase"), tr("Deleting database..."), SLOT(onDeleteDatabaseComplete(QString)),
         SLOT(onCommandCancel()));
}

void TDiagnostics::onDeleteDatabaseComplete(QString result)
{
    qCDebug(lcStationTools) << "Database delete complete, result:" << result;
    release();
    // Called for its message alone: nothing follows the erase, so the result is not needed.
    refused(result);
}

void TDiagnostics::checkReboot()
{
    messageBox(tr("This will issue the reboot command and then disconnect. Are you sure you want to continue?"),
               TMessageDlg::WarningIcon, tr("Yes"), tr("No"), QString(), this, SLOT(initiateReboot()));
}

void TDiagnostics::initiateReboot()
{
    // Asked for while the page may still be reading: it goes once the link is free.
    if (m_deviceView) {
        // The wait for a free link may outlast the page, so the callback holds a guarded pointer
        // and does nothing once the page is gone.
        QPointer<TDeviceView> view = m_deviceView;
        m_deviceView->whenLinkFree(
            [view] {
                if (view)
                    view->initiateReboot();
            },
            tr("The station was not rebooted: the connection closed before the command could be sent."));
    }
}

void TDiagnostics::checkResetPbat()
{
    messageBox(tr("This will reset reported power consumption to 0 (typically used when replacing the battery). "
                  "This will reset the logger. Continue with reset?"),
               TMessageDlg::WarningIcon, tr("Yes"), tr("No"), QString(), this, SLOT(initiateResetPbat()));
}

void TDiagnostics::initiateResetPbat()
{
    // Tested again at the moment of sending, since the question may be answered after the current
    // station has changed. The system length commands do the same.
    if (!isMrvType())
        return;
    send(QStringLiteral("!system powerconsumption reset"), tr("Resetting PBAT..."),
         SLOT(onResetPbatComplete(QString)), SLOT(onCommandCancel()));
}

void TDiagnostics::onResetPbatComplete(QString result)
{
    qCDebug(lcStationTools) << "Reset PBAT complete";
    release();
    if (refused(result))
        return; // nothing was reset: no reboot either
    // The command has just finished, so the page's reboot is called directly, without the wait for
    // a free link that initiateReboot() uses.
    if (m_deviceView)
        m_deviceView->initiateReboot();
}

void TDiagnostics::initiateGetSystemLength()
{
    if (!isMrvType())
        return;
    send(QStringLiteral("!system systemlength get"), tr("Retrieving system length..."),
         SLOT(onGetSystemLengthComplete(QString)), SLOT(onCommandCancel()));
}

void TDiagnostics::onGetSystemLengthComplete(QString result)
{
    release();
    double metres = 0;
    if (!TSystemLength::parseReply(result, metres)) {
        // A reply without a length would show as 0 and invite sending it back: the held value stays.
        qCDebug(lcStationTools) << "System length reply not understood:" << result;
        messageBox(tr("The station's reply holds no system length: %1").arg(result.trimmed()),
                   TMessageDlg::ErrorIcon, tr("OK"));
        return;
    }
    // The reply is parsed into metres and shown in the page's unit, so for a logger set to feet
    // the text differs from the number in the reply.
    m_systemLength = TSystemLength::displayText(metres, systemLengthUnit(), QLocale());
    emit systemLengthChanged();
}

void TDiagnostics::checkSetSystemLength(QString value)
{
    // The length goes as typed or not at all: moved to a bound it would give a wrong water level nobody chose.
    // A refused length keeps the held one.
    const QString unit = systemLengthUnit();
    QString metres;
    // The text is read in the shown unit and the user's locale, and comes back in metres, ready
    // for the command. Both refusals return before m_systemLength is touched.
    switch (TSystemLength::commandValue(value, unit, QLocale(), metres)) {
    case TSystemLength::Verdict::NotANumber:
        messageBox(tr("The system length must be a number."), TMessageDlg::ErrorIcon, tr("OK"));
        return;
    case TSystemLength::Verdict::OutOfRange: {
        const QString shownUnit = unit == QLatin1String("ft") ? unit : QStringLiteral("m");
        messageBox(tr("The system length must lie between %1 and %2 %3; %4 was not sent. The station keeps its "
                      "system length.")
                       .arg(TSystemLength::lowestText(unit, QLocale()), TSystemLength::highestText(unit, QLocale()),
                            shownUnit, value.trimmed()),
                   TMessageDlg::ErrorIcon, tr("OK"));
        return;
    }
    case TSystemLength::Verdict::Taken:
        break;
    }
    // The confirmation slot takes no argument, so the member carries the value to
    // initiateSetSystemLength(). It holds metres at this point, whatever unit the page shows.
    m_systemLength = metres;
    messageBox(tr("This will update the system length stored on the device. Continue?"), TMessageDlg::WarningIcon,
               tr("Yes"), tr("No"), QString(), this, SLOT(initiateSetSystemLength()));
}

void TDiagnostics::initiateSetSystemLength()
{
    if (!isMrvType())
        return;
    // The command is written with a decimal point: "2,5" goes out as "2.5".
    m_systemLength.replace(QLatin1Char(','), QLatin1Char('.'));
    send(QStringLiteral("!system systemlength set ") + m_systemLength, tr("Updating system length..."),
         SLOT(onSetSystemLengthComplete(QString)), SLOT(onCommandCancel()));
}

void TDiagnostics::onSetSystemLengthComplete(QString result)
{
    qCDebug(lcStationTools) << "Update system length complete";
    release();
    if (refused(result))
        return;
    initiateGetDetails();
}

// ============================================================================================ full report

namespace {
// An empty factory means the real TDownloader; a replacement can be installed through
// setDownloaderFactory().
TDiagnostics::DownloaderFactory &downloaderFactory()
{
    static TDiagnostics::DownloaderFactory factory;
    return factory;
}
} // namespace

// Affects pages that have not made their downloader yet: initiateGetLastTwoDaysMrvData() keeps the
// one it already has.
void TDiagnostics::setDownloaderFactory(DownloaderFactory factory)
{
    downloaderFactory() = std::move(factory);
}

int TDiagnostics::ipTransmissionCount() const
{
    auto *mrv = dynamic_cast<TMrvStationInfo *>(TToolPartners::station());
    // Limited to 2 because the report has steps for two transmissions: a count of 3 gives 2, and a
    // negative one gives 0. A missing station or one of another family has none.
    return mrv ? qBound(0, mrv->ipTransmissionCount(), 2) : 0;
}

void TDiagnostics::sendReportStep(const QString &command, const QString &statusText, const char *completeSlot,
                                  const char *cancelSlot)
{
    // Remembered before sending, so that reportStopped() can name the step that failed. The
    // report's own error and timeout slots replace the page's general ones, because they may offer
    // to keep what has been collected.
    m_reportStep = command;
    send(command, statusText, completeSlot, cancelSlot, SLOT(onReportCommandError(QString)),
         SLOT(onReportCommandTimeout(QString)));
}

void TDiagnostics::initiateGetFullDiagnostics()
{
    if (!m_cmdClient)
        return;
    const QString type = stationType();
    // Stays false until a step has answered, which tells reportStopped() whether there is
    // something to keep. The three routes below differ: Kyrex asks command by command, MRV goes on
    // to transmissions and a download, and the rest get the report in one reply.
    m_reportCollected = false;
    if (TStationGroup::isKyrexFamily(type)) {
        // Assigned and not appended, which drops the text of an earlier report. The version is the
        // one on the page and is not read again.
        m_fullDiagnostics = m_firmwareVersions + QStringLiteral("\r\n");
        sendReportStep(QStringLiteral("!SETUP NONDEFAULT"), tr("Getting setup..."),
                       SLOT(onGetKyrexSetupComplete(QString)));
        return;
    }
    // The -1 comes first so that the extra time is added to what commandTimeout() gives after it,
    // and not to a value left by an earlier command.
    m_cmdClient->setCommandTimeout(-1);
    m_cmdClient->setCommandTimeout(m_cmdClient->commandTimeout() + FullDiagnosticsExtraMs);
    if (TStationGroup::isMrvType(type)) {
        sendReportStep(QStringLiteral("!diagnosis read all"), tr("Getting diagnostics..."),
                       SLOT(onGetMrvDiagnosticsComplete(QString)), SLOT(onCommandCancelGetDiagnostics()));
        return;
    }
    sendReportStep(QStringLiteral("!GET DIAG"), tr("Getting diagnostics..."),
                   SLOT(onGetFullDiagnosticsComplete(QString)), SLOT(onCommandCancelGetDiagnostics()));
}

// First answer of the Kyrex chain: !SETUP NONDEFAULT, !STATUS, !STATUS TX, !LAST, !TXBUF, !STACK.
// The slots share one pattern: detach, note that something was collected, add the reply under its
// command's name, and send the next command.
void TDiagnostics::onGetKyrexSetupComplete(QString result)
{
    release();
    m_reportCollected = true;
    m_fullDiagnostics += QStringLiteral("\r\n!SETUP NONDEFAULT\r\n") + result;
    sendReportStep(QStringLiteral("!STATUS"), tr("Getting status..."), SLOT(onGetKyrexStatusComplete(QString)));
}

void TDiagnostics::onGetKyrexStatusComplete(QString result)
{
    release();
    m_reportCollected = true;
    m_fullDiagnostics += QStringLiteral("\r\n!STATUS\r\n") + result;
    sendReportStep(QStringLiteral("!STATUS TX"), tr("Getting status tx..."), SLOT(onGetKyrexTxStatusComplete(QString)));
}

void TDiagnostics::onGetKyrexTxStatusComplete(QString result)
{
    release();
    m_reportCollected = true;
    m_fullDiagnostics += QStringLiteral("\r\n!STATUS TX\r\n") + result;
    //: Refers to retrieving last measured values. Must be short.
    sendReportStep(QStringLiteral("!LAST"), tr("Getting last..."), SLOT(onGetKyrexLastComplete(QString)));
}

void TDiagnostics::onGetKyrexLastComplete(QString result)
{
    release();
    m_reportCollected = true;
    // More time for !TXBUF, which is sent next; its completion slot sets -1 again before !STACK
    // goes out.
    if (m_cmdClient) {
        m_cmdClient->setCommandTimeout(-1);
        m_cmdClient->setCommandTimeout(m_cmdClient->commandTimeout() + TxBufExtraMs);
    }
    m_fullDiagnostics += QStringLiteral("\r\n!LAST\r\n") + result;
    sendReportStep(QStringLiteral("!TXBUF"), tr("Getting tx buf..."), SLOT(onGetKyrexTxBufComplete(QString)));
}

void TDiagnostics::onGetKyrexTxBufComplete(QString result)
{
    release();
    m_reportCollected = true;
    if (m_cmdClient)
        m_cmdClient->setCommandTimeout(-1);
    // The !DIAG and !ASSERT part is the text the page already holds, so it is as old as the last
    // details read. It is not requested again for the report.
    m_fullDiagnostics += QStringLiteral("\r\n!TXBUF\r\n") + result + QStringLiteral("\r\n")
                         + QStringLiteral("!DIAG and !ASSERT\r\n") + m_firmwareDiagnostics;
    sendReportStep(QStringLiteral("!STACK"), tr("Retrieving asserts..."), SLOT(onGetKyrexStackComplete(QString)));
}

void TDiagnostics::onGetKyrexStackComplete(QString result)
{
    release();
    m_reportCollected = true;
    m_fullDiagnostics += QStringLiteral("\r\n!STACK\r\n") + result;
    // The slot takes its argument by value, so it can assign to m_fullDiagnostics while building
    // on the text passed in.
    onGetFullDiagnosticsComplete(m_fullDiagnostics);
}

void TDiagnostics::onGetFullDiagnosticsComplete(QString result)
{
    release();
    const QString newLine = QStringLiteral("\n");
    // Shared end of the Kyrex chain and of the single !GET DIAG reply: the station's text first,
    // then the program's version and byte counts.
    m_fullDiagnostics = result + newLine + m_quillmarDiagnostics + newLine + m_commCounts;
    outputDiagnostics();
}

void TDiagnostics::onGetMrvDiagnosticsComplete(QString result)
{
    release();
    m_reportCollected = true;
    // Starts the MRV report afresh. Later steps append to it in a fixed order: transmission
    // results, recent data, logger events, program version and counts, and the program's event
    // log.
    m_fullDiagnostics = TDiagnosticsReport::banner(tr("Logger Diagnostics")) + result + QStringLiteral("\n");
    initiateGetLastMrvTransmissionsResults();
}

void TDiagnostics::initiateGetLastMrvTransmissionsResults()
{
    release();
    // A logger without IP transmissions goes straight to the download; with one, the second result
    // step is skipped in the same way further down.
    if (ipTransmissionCount() == 0) {
        initiateGetLastTwoDaysMrvData();
        return;
    }
    // The logger numbers its IP transmissions from 1, as transmit-now does.
    sendReportStep(QStringLiteral("!communication ipcomm result ") + QString::number(1), QString(),
                   SLOT(onGetLastMrvTransmissionResultOne(QString)));
}

void TDiagnostics::onGetLastMrvTransmissionResultOne(QString result)
{
    m_reportCollected = true;
    m_fullDiagnostics += TDiagnosticsReport::banner(tr("Last Transmission TX %1").arg(1)) + result
                         + QStringLiteral("\n");
    release();
    if (ipTransmissionCount() < 2) {
        initiateGetLastTwoDaysMrvData();
        return;
    }
    sendReportStep(QStringLiteral("!communication ipcomm result ") + QString::number(2), QString(),
                   SLOT(onGetLastMrvTransmissionResultTwo(QString)));
}

void TDiagnostics::onGetLastMrvTransmissionResultTwo(QString result)
{
    m_reportCollected = true;
    m_fullDiagnostics += TDiagnosticsReport::banner(tr("Last Transmission TX %1").arg(2)) + result
                         + QStringLiteral("\n");
    initiateGetLastTwoDaysMrvData();
}

void TDiagnostics::initiateGetLastTwoDaysMrvData()
{
    // Made once and used again for later reports, with this page as the argument given to the
    // factory or the constructor.
    if (!m_downloader) {
        const DownloaderFactory &factory = downloaderFactory();
        m_downloader = factory ? factory(this) : new TDownloader(this);
    }
    // Connections left from an earlier report are removed first; otherwise the slots would run
    // twice and add the data sections twice.
    disconnectDownloader();
    m_downloadConnections << connect(m_downloader, &TDownloader::timeout, this, &TDiagnostics::onDownloadTimeout);
    m_downloadConnections << connect(m_downloader, &TDownloader::cancel, this, &TDiagnostics::onDownloadCancel);
    m_downloadConnections << connect(m_downloader, &TDownloader::error, this, &TDiagnostics::onDownloadError);
    m_downloadConnections << connect(m_downloader, &TDownloader::complete, this,
                                     &TDiagnostics::onLastTwoDaysMrvDataDownloadComplete);
    release();
    // The download has no command text, so the step gets a readable name for the note about an
    // incomplete report.
    m_reportStep = tr("Recent Data");
    m_downloadOptions.initForLastTwoDays();
    // The options are passed by address and read again at completion for the file names, which is
    // why they are a member and not a local variable.
    m_downloader->start(&m_downloadOptions);
}

void TDiagnostics::disconnectDownloader()
{
    // Also detaches the command client's slots, so this one call ends listening to both sources.
    // The handles are cleared afterwards, which makes a second call harmless.
    release();
    for (const QMetaObject::Connection &c : qAsConst(m_downloadConnections))
        disconnect(c);
    m_downloadConnections.clear();
}

void TDiagnostics::onLastTwoDaysMrvDataDownloadComplete()
{
    // A file that cannot be opened is logged and the report goes on, since the parts collected
    // before it are still useful.
    if (!TDiagnosticsReport::appendFile(m_downloadOptions.dataFileName, tr("Recent Data"), m_fullDiagnostics))
        qCDebug(lcStationTools) << "Unable to open last two days download data for full diagnostics.";
    disconnectDownloader();
    copyEventsFileToDiagnosticsFile();
    m_fullDiagnostics += TDiagnosticsReport::banner(tr("Quillmar Version and Counts")) + m_quillmarDiagnostics
                         + QStringLiteral("\n") + m_commCounts + QStringLiteral("\n");
    copyEventlogToDiagnosticsFile();
    outputDiagnostics();
}

void TDiagnostics::copyEventsFileToDiagnosticsFile()
{
    if (!TDiagnosticsReport::appendFile(m_downloadOptions.eventsFileName, tr("Recent Logger Events"),
                                        m_fullDiagnostics))
        qCDebug(lcStationTools) << "Unable to open logger events file for full diagnostics.";
}

void TDiagnostics::copyEventlogToDiagnosticsFile()
{
    const TEventLogWriter *writer = TEventLogWriter::installed();
    const QString title = tr("Recent Quillmar Events");
    // Without a writer or a readable log the title is added alone, so the reader sees that the
    // section is empty and not forgotten.
    if (!writer || !TDiagnosticsReport::appendFile(writer->filePath(), title, m_fullDiagnostics))
        m_fullDiagnostics += TDiagnosticsReport::banner(title) + QStringLiteral("\n");
}

// Download failures end like command failures. The logger's earlier answers are in the text by
// then, so the user is offered the unfinished report.
void TDiagnostics::onDownloadTimeout(QString result)
{
    disconnectDownloader();
    reportStopped(result);
}

void TDiagnostics::onDownloadError(QString result)
{
    disconnectDownloader();
    reportStopped(result);
}

void TDiagnostics::onReportCommandError(QString result)
{
    reportStopped(result);
}

void TDiagnostics::onReportCommandTimeout(QString)
{
    TIOClient *io = link();
    reportStopped(io ? io->timeoutMessage() : tr("Timed-out waiting for response."));
}

void TDiagnostics::reportStopped(const QString &reason)
{
    release();
    // The single-command route never sets this mark, so its failure ends here with the plain
    // message.
    if (!m_reportCollected) {
        // Nothing came from the station for this report: there is nothing to keep.
        messageBox(reason, TMessageDlg::ErrorIcon, tr("OK"));
        return;
    }
    // What the station has answered so far is worth as much to support as it was before the failure: the
    // user may keep it, marked where it stops and why, with the program's own part as in a whole report.
    qCDebug(lcStationTools) << "Full diagnostics stopped at" << m_reportStep;
    // A Kyrex report that fails on its third command says that it stops at !STATUS TX. Both texts
    // go into one arg() call, so a "%2" inside the first is not taken for a placeholder.
    const QString note = tr("The report is incomplete: it stops at %1. %2").arg(m_reportStep, reason.trimmed());
    // The note is written in the layout of the finished report: under a banner for MRV, as plain
    // lines otherwise. It is added before the question, because the slot for Yes just writes out
    // what is there.
    if (isMrvType()) {
        m_fullDiagnostics += TDiagnosticsReport::banner(tr("Quillmar Version and Counts")) + note
                             + QStringLiteral("\n") + m_quillmarDiagnostics + QStringLiteral("\n") + m_commCounts
                             + QStringLiteral("\n");
        copyEventlogToDiagnosticsFile();
    } else {
        const QString newLine = QStringLiteral("\n");
        m_fullDiagnostics += QStringLiteral("\r\n") + note + newLine + m_quillmarDiagnostics + newLine + m_commCounts;
    }
    messageBox(reason + QStringLiteral("\n\n")
                   + tr("The diagnostics report could not be completed. Keep what was collected so far?"),
               TMessageDlg::WarningIcon, tr("Yes"), tr("No"), QString(), this, SLOT(outputDiagnostics()));
}

void TDiagnostics::onDownloadCancel()
{
    // A cancel is the user's own choice, so there is no message and no offer to keep the
    // unfinished report.
    disconnectDownloader();
}

// Masking is applied to what leaves the program, while m_fullDiagnostics keeps the unmasked text;
// a new way out therefore has to mask it too, as emailFullDiagnostics() does. Mobile platforms
// share the text directly, others save it to a file first.
void TDiagnostics::outputDiagnostics()
{
    // Passwords and other secret values never leave in a report meant for people.
    const QByteArray report = TDiagnosticsReport::maskedUtf8(m_fullDiagnostics);
    TStation *station = TToolPartners::station();
    const QString name = station ? station->reportedStationName : QString();
    if (TPlatformInfo::isMobile()) {
        TShareUtils share;
        share.share(QString::fromUtf8(report), QUrl());
        if (isMrvType())
            messageBox(tr("When finished sharing the diagnostics, press OK to share the setup"),
                       TMessageDlg::WarningIcon, tr("OK"), tr("Cancel"), QString(), this, SLOT(exportSetup()));
        return;
    }
    //: Abbreviation for diagnostics
    const QString base = QStringLiteral("%1_%2_%3").arg(name, tr("diags"),
                                                        QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    // The suggested name has no extension yet: station "Weir1" on 5 January 2024 gives
    // "Weir1_diags_20240105" in English. Without a station object the name part is empty.
    const QString path = TFileExport::choosePath(base, QStringLiteral(".txt"), tr("Text Files (*.txt)"));
    // No path was chosen, so nothing is written and no further question follows.
    if (path.isEmpty())
        return;
    // Written under a temporary name and renamed: a failed write leaves an earlier file of that name as it was.
    if (!TFileExport::writeFile(path, report)) {
        messageBox(tr("An error occurred saving the file. Is the destination write-protected?"),
                   TMessageDlg::ErrorIcon, tr("OK"));
        return;
    }
    // Kept for emailFullDiagnostics(), which runs later from the answer to the question and needs
    // the path of the saved file.
    m_savedReportPath = path;
    if (isMrvType()) {
        // The setup goes to a file of its own: the user decides on that file before any question about it.
        messageBox(tr("The diagnostics were saved to %1.\n\nSupport usually needs the station's setup as well. "
                      "Save the setup to a second file for support?")
                       .arg(QDir::toNativeSeparators(path)),
                   TMessageDlg::WarningIcon, tr("Yes"), tr("No"), QString(), this, SLOT(exportSetup()));
        return;
    }
    {
        // The block ends the life of the settings object before the question is shown. A stored
        // recipient takes precedence over the built-in one.
        auto settings = TAppSettings::scopedSettings();
        m_emailRecipient = settings->value(QStringLiteral("DiagnosticsSupportEmail"),
                                           TDiagnosticsReport::defaultSupportEmail())
                               .toString();
    }
    messageBox(tr("Would you like to email these results to customer service at ") + m_emailRecipient
                   + QStringLiteral("?"),
               TMessageDlg::WarningIcon, tr("Yes"), tr("No"), QString(), this, SLOT(emailFullDiagnostics()));
}

void TDiagnostics::exportSetup()
{
    if (m_deviceView)
        m_deviceView->onExportSetup();
}

void TDiagnostics::emailFullDiagnostics()
{
    TStation *station = TToolPartners::station();
    const QString name = station ? station->reportedStationName : QString();
    // Uses the recipient that the question named, and masks the text again because the member
    // still holds the unmasked report.
    const QUrl url = TDiagnosticsReport::mailUrl(m_emailRecipient, name,
                                                 TDiagnosticsReport::masked(m_fullDiagnostics), m_savedReportPath);
    // False means that the system could not hand the link to a mail program. The saved file is not
    // affected, so a message is enough.
    if (!QDesktopServices::openUrl(url))
        messageBox(tr("A problem occurred initializing the local email client."), TMessageDlg::WarningIcon,
                   tr("OK"));
}
