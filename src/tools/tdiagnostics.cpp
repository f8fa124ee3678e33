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
#include "ttoolpartners.h"

#include <QCoreApplication>
#include <QTimer>

namespace {
const QString kModemInfoMarker = QStringLiteral("*****MODEM INFO *****");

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
    const MetricUnitsSource &metric = metricUnitsSource();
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

QString TDiagnostics::upgradeNoticeText(const QString &stationType, const QString &versions)
{
    if (!TStationGroup::isKyrex500Group(stationType) && !TStationGroup::isQv3Group(stationType))
        return versions;
    const int pic = versions.indexOf(QLatin1String("\r\nPIC"), 1);
    return pic < 0 ? versions : versions.left(pic);
}

QString TDiagnostics::diagnosticsText(const QString &stationType, const QString &reply)
{
    if (TStationGroup::isMrvType(stationType)) {
        const int at = reply.indexOf(kModemInfoMarker);
        if (at >= 0)
            return reply.mid(at);
    }
    return reply;
}

// --- Partners and activation --------------------------------------------------------------------------------

void TDiagnostics::componentComplete()
{
    QQuickItem::componentComplete();
    m_cmdClient = TToolPartners::cmdClient(this);
    if (!m_cmdClient)
        qCDebug(lcStationTools) << "Diagnostics: no command client; details will not be read";
    onClearDiagnostics();
    if (TIOHistoryListModel *history = ioHistoryModel()) {
        connect(history, &TIOHistoryListModel::rx, this, &TDiagnostics::updateCommCounts);
        connect(history, &TIOHistoryListModel::tx, this, &TDiagnostics::updateCommCounts);
    }
    if (TAppContext *context = TAppContext::instance())
        connect(context, &TAppContext::updateCurrentView, this, &TDiagnostics::onUpdateCurrentView);
    m_deviceView = TToolPartners::deviceView(this);
    if (m_deviceView)
        connect(m_deviceView, &TDeviceView::clearAllStatus, this, &TDiagnostics::onClearDiagnostics);
    else
        qCDebug(lcStationTools) << "Diagnostics: no device page";
    QTimer::singleShot(ActivateDelayMs, this, &TDiagnostics::onActivated);
}

void TDiagnostics::onActivated()
{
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
    if (isVisible())
        onActivated();
}

void TDiagnostics::onClearDiagnostics()
{
    const QString disconnected = tr("Disconnected");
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
                        const char *cancelSlot)
{
    if (!m_cmdClient || command.isEmpty())
        return;
    m_cmdClient->connectReceiver(this, completeSlot, SLOT(onCommandError(QString)), SLOT(onCommandTimeout(QString)),
                                 cancelSlot);
    m_cmdClient->sendCommand(command, statusText, true, true, true);
}

void TDiagnostics::release()
{
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
}

void TDiagnostics::initiateGetDetails()
{
    TStation *station = TToolPartners::station();
    const QString command = station ? station->getVersionCommand() : versionCommand(stationType());
    send(command, tr("Retrieving firmware version..."), SLOT(onGetFirmwareVersionsComplete(QString)),
         SLOT(onCommandCancel()));
}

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
    m_firmwareVersions = station ? station->getVersion() : result;
    if (m_deviceView)
        emit m_deviceView->versionChanged();

    const QString upgrade = station ? station->getAvailableUpgrade() : QString();
    if (!upgrade.isEmpty())
        m_firmwareVersions += QStringLiteral("\r") + tr("Upgrade available: ") + upgrade;
    emit firmwareVersionsChanged();
    // The badge is kept by the tab's untranslated title.
    if (m_deviceView && m_deviceView->tabMgr())
        m_deviceView->tabMgr()->enableBadge(QStringLiteral("Diagnostics"), !upgrade.isEmpty(),
                                            tr("An upgrade is available!"));

    if (m_upgradeJustCompleted) {
        messageBox(upgradeNoticeText(type, m_firmwareVersions), TMessageDlg::InformationIcon, tr("OK"));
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

void TDiagnostics::onGetDiagComplete(QString result)
{
    release();
    const QString type = stationType();
    m_firmwareDiagnostics = diagnosticsText(type, result);
    emit firmwareDiagnosticsChanged();
    if (TStationGroup::isKyrexFamily(type))
        send(QStringLiteral("!ASSERT"), tr("Retrieving asserts..."), SLOT(onGetDetailsComplete(QString)),
             SLOT(onCommandCancel()));
}

void TDiagnostics::onGetDetailsComplete(QString result)
{
    release();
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
    release();
    // The MRV logger stops its long diagnostics output on four CAN and a carriage return.
    if (TStationGroup::isMrvType(stationType())) {
        if (TIOClient *io = link())
            emit io->writeData(QByteArray("\x18\x18\x18\x18\r"), false, false, false);
    }
}
