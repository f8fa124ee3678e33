#include "tqv3deviceview.h"

#include "tappsettings.h"
#include "tcmdclient.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tqv3.h"
#include "tqv3setup.h"
#include "tsetupimportcheck.h"
#include "tqv3upgrade.h"
#include "tstationsettingsmodel.h"
#include "ttabmgr.h"

#include <QList>
#include <QLoggingCategory>
#include <QPair>
#include <QPointer>
#include <QSettings>
#include <QTimer>

namespace {
Q_LOGGING_CATEGORY(lcQv3View, "quillmar.qv3.view")

const QString kQv3One = QStringLiteral("Quavon QV3-1");
const QString kQv3Lite = QStringLiteral("Quavon QV3-Lite");
const QString kQv3Sdi = QStringLiteral("Quavon QV3-SDI");
const QString kQv3Xmtr = QStringLiteral("Quavon QV3-XMTR");
const QString kKyrex500 = QStringLiteral("Kyrex 500");
const QString kKyrex100 = QStringLiteral("Kyrex 100");

bool isKyrexType(const QString &type)
{
    return type == kKyrex500 || type == kKyrex100;
}
} // namespace

TQV3DeviceView::TQV3DeviceView(QQuickItem *parent)
    : TQV3DeviceView(parent, new TQV3)
{
}

// The station is built before the base parts, which hand it to the application context at once.
TQV3DeviceView::TQV3DeviceView(QQuickItem *parent, TQV3 *station)
    : TNonDefaultsScriptDeviceView(parent, station)
    , m_qv3(station)
{
    addTabs();
    m_setupConnection = connect(this, &TDeviceView::setupChanged, this, &TQV3DeviceView::onSetupLoaded);
    // A setup sent or received is told as a change of the sync state only.
    m_syncConnection = connect(this, &TDeviceView::syncChanged, this, &TQV3DeviceView::onSetupLoaded);
    m_versionConnection = connect(this, &TDeviceView::versionChanged, this, &TQV3DeviceView::onVersionChanged);
    // The name shown in the header is the setup's: a setup adopted or imported may bring another.
    connect(this, &TDeviceView::setupChanged, this, &TDeviceView::stationNameChanged);
}

TQV3DeviceView::~TQV3DeviceView()
{
    disconnect(m_setupConnection);
    disconnect(m_syncConnection);
    disconnect(m_versionConnection);
}

// ============================================================================================ tabs

void TQV3DeviceView::addTabs()
{
    const QString type = stationType();
    const bool qv3Type = TQV3::isQv3Type(type);
    m_tabMgr->add(tr("Dashboard"), tr("Dash", "Abbreviation for Dasboard tab"),
                  QStringLiteral("qrc:///qml/QV3Dashboard.qml"), QStringLiteral("qrc:/Images/DashboardIcon.png"), TTabMgr::DashboardKey);
    if (type != kQv3Xmtr)
        insertMeasurementsTab(m_tabMgr->count());
    m_tabMgr->add(tr("Data"), tr("Data", "Abbreviation for Data tab"), QStringLiteral("qrc:///qml/DataView.qml"),
                  QStringLiteral("qrc:/Images/GraphIcon.png"));
    m_tabMgr->add(tr("Telemetry"), tr("Telem", "Abbreviation for Telemetry tab"),
                  QStringLiteral("qrc:///qml/QV3Telemetry.qml"), QStringLiteral("qrc:/Images/SatelliteIcon.png"));
    if (qv3Type)
        m_tabMgr->add(tr("GPS"), tr("GPS", "Abbreviation for GPS tab"), QStringLiteral("qrc:///qml/QV3GPS.qml"),
                      QStringLiteral("qrc:/Images/GPSIcon.png"));
    if (type == kKyrex500 || (qv3Type && m_qv3->supportsScripts()))
        insertScriptsTab(m_tabMgr->count());
    m_tabMgr->add(tr("Other Setup"), tr("Other", "Abbreviation for Other Setup tab"),
                  QStringLiteral("qrc:///qml/KYQV3OtherSetup.qml"), QStringLiteral("qrc:/Images/GearIcon.png"));
    m_tabMgr->add(tr("Diagnostics"), tr("Diags", "Abbreviation for Diagnostics tab"),
                  QStringLiteral("qrc:///qml/Diagnostics.qml"), QStringLiteral("qrc:/Images/WrenchIcon.png"), TTabMgr::DiagnosticsKey);
}

bool TQV3DeviceView::hasTab(const QString &title) const
{
    return m_tabMgr->indexOf(title) < m_tabMgr->count();
}

// Both rows go through insert(), which announces the new tab; while the list is being built in the constructor no
// tab area listens yet, so the announcement changes nothing.
void TQV3DeviceView::insertMeasurementsTab(int index)
{
    m_tabMgr->insert(index, tr("Measurements"), tr("Measure", "Abbreviation for Measurements tab"),
                     QStringLiteral("qrc:///qml/QV3MeasurementsTab.qml"),
                     QStringLiteral("qrc:/Images/MeasurementsIcon.png"));
}

void TQV3DeviceView::insertScriptsTab(int index)
{
    m_tabMgr->insert(index, tr("Scripts"), tr("Scripts", "Abbreviation for Scripts Setup tab"),
                     QStringLiteral("qrc:///qml/QV3Scripts.qml"), QStringLiteral("qrc:/Images/PythonIcon.png"));
}

// ============================================================================================ connect sequence

void TQV3DeviceView::initiateGetCurrentData()
{
    if (!m_cmdClient) {
        sendStep(QString(), QString(), SLOT(onGetNextDataComplete(QString))); // reports the missing client
        return;
    }
    m_cmdClient->connectReceiver(this, SLOT(onGetNextDataComplete(QString)), SLOT(onCommandError(QString)),
                                 SLOT(onCommandTimeout(QString)), SLOT(onCommandCancel()));
    m_cmdClient->sendCommand(QStringLiteral("!NEXT"), QStringLiteral("Retrieving next times..."), true, true, true);
}

void TQV3DeviceView::onGetNextDataComplete(QString result)
{
    endStep("Get next data complete");
    m_qv3->parseNextTimes(result);
    TDeviceView::initiateGetCurrentData();
}

QString TQV3DeviceView::reportedTypeFromVersion(const QString &versionText, const QString &selectedType)
{
    static const QList<QPair<QString, QString>> models{
        {QStringLiteral("Quavon 3 Logger"), kQv3One},
        {QStringLiteral("Quavon 3 Lite"), kQv3Lite},
        {QStringLiteral("OEM TX Veloria"), kQv3Sdi},
        {QStringLiteral("OEM TX Cassin"), kQv3Xmtr},
    };
    for (const auto &model : models) {
        if (versionText.contains(model.first, Qt::CaseSensitive))
            return model.second;
    }
    return selectedType;
}

void TQV3DeviceView::verifyStationSubType()
{
    const QString selected = stationType();
    m_reportedStationType = reportedTypeFromVersion(record().version, selected);
    if (m_reportedStationType == selected) {
        checkReportedStationName();
        return;
    }
    // The sequence waits for the answer; "No" leaves the page (link closed, menu and title given back, then
    // exitDeviceView()) with the selected type unchanged. A question that cannot be shown would leave the sequence
    // waiting for ever: it ends there.
    const bool shown = messageBox(
        tr("Station type \"%1\" conflicts with reported type of \"%2\"! Update station type to match?")
            .arg(selected, m_reportedStationType),
        TMessageDlg::WarningIcon, tr("Yes"), tr("No"), QString(), this, SLOT(fixupStationType()), this,
        SLOT(leaveDeviceView()));
    if (!shown)
        endConnectSequence();
}

void TQV3DeviceView::fixupStationType()
{
    const QString oldType = stationType();
    const QString newType = m_reportedStationType;
    if (newType.isEmpty() || newType == oldType) {
        checkReportedStationName();
        return;
    }
    if (oldType == kQv3Xmtr) {
        if (!hasTab(tr("Measurements")))
            insertMeasurementsTab(1);
    } else if (newType == kQv3Xmtr) {
        m_tabMgr->remove(tr("Measurements"));
    }

    TStationSettingsModel *model = stationModel();
    const QString image = record().imageSource;
    if (model)
        model->setStationType(newType);
    // Scripts follow the new type and the firmware the station reported, as at a version change: a Lite that is
    // a logger on firmware without scripts has no Scripts tab either.
    followScriptsSupport();
    emit statusChanged();
    qCDebug(lcQv3View) << "Changed station type from " << oldType << ", to " << newType;
    // Only the type's own picture follows the type; one the user chose stays.
    if (model && image == TStationSettingsModel::defaultImageSource(oldType))
        model->setImageSource(TStationSettingsModel::defaultImageSource(newType));

    m_statusAfterSendPending = true;
    checkReportedStationName();
}

void TQV3DeviceView::followScriptsSupport()
{
    const QString type = stationType();
    if (type != kKyrex500 && !TQV3::isQv3Type(type))
        return;
    const bool hasScripts = hasTab(tr("Scripts"));
    const bool supports = m_qv3->supportsScripts();
    if (!hasScripts && supports) {
        // indexOf gives the end of the list for a title it lacks.
        insertScriptsTab(m_tabMgr->indexOf(tr("Other Setup")));
    } else if (hasScripts && !supports) {
        m_tabMgr->remove(tr("Scripts"));
    }
}

void TQV3DeviceView::onVersionChanged()
{
    followScriptsSupport();
    m_qv3->refreshSetupState();
    // A version stored without the page's own version read (an upgrade whose version check failed, say) must
    // not leave the upgrade offer of the version before.
    refreshUpgradeBadge();
    emit syncChanged();
}

void TQV3DeviceView::onSetupLoaded()
{
    // The station writes its log lines in the format it holds: an edit not yet sent changes nothing there.
    m_qv3->logFormat = m_qv3->setup->stationValue(QStringLiteral("LOG MEASUREMENT FORMAT"));
}

// ============================================================================================ failsafe

void TQV3DeviceView::resetFailsafe()
{
    sendStep(QStringLiteral("!FAILSAFE RESET"), tr("Resetting failsafe..."), SLOT(onResetFailsafeComplete(QString)));
}

void TQV3DeviceView::onResetFailsafeComplete(QString result)
{
    disconnectReceivers();
    if (!result.isEmpty())
        qCDebug(lcQv3View) << "Response from reset failsafe: " << result;
    // A station that turns the reset down says why; the user must not take the failsafe for reset.
    const QString refusal = rebootRefusal(result);
    if (!refusal.isEmpty())
        messageBox(tr("The station did not reset the failsafe: %1").arg(refusal), TMessageDlg::ErrorIcon, tr("OK"));
}

// ============================================================================================ upgrade

void TQV3DeviceView::initiateUpgrade()
{
    // One upgrade at a time: a second start while the panel is up would talk to the station in the middle of it.
    if (findChild<TQV3Upgrade *>(QString(), Qt::FindDirectChildrenOnly)) {
        qCDebug(lcQv3View) << "An upgrade is running already";
        return;
    }
    TQV3Upgrade *upgrade = TQV3Upgrade::create(this);
    if (!upgrade)
        return; // the reason is logged; no upgrade starts
    upgrade->setStation(m_qv3);
    // Only the page can put its received-setup flag back after the link's drop and reconnect.
    const QPointer<TQV3DeviceView> page(this);
    TQV3Upgrade::PageHooks hooks;
    hooks.setupReceived = [page] { return page && page->m_receivedSetupValid; };
    hooks.restoreSetupReceived = [page](bool received) {
        if (!page)
            return;
        page->m_receivedSetupValid = received;
        emit page->syncChanged();
    };
    hooks.versionChanged = [page] {
        if (page)
            emit page->versionChanged();
    };
    upgrade->setPageHooks(hooks);
    // Connected before the start, so no end of the procedure can pass unheard.
    connect(upgrade, &TQV3Upgrade::complete, this, &TDeviceView::upgradeFirmwareComplete);
    upgrade->initiateUpgradeToFound();
}

// ============================================================================================ disconnect and menu

bool TQV3DeviceView::autoShowQuickStatus()
{
    const auto settings = TAppSettings::scopedSettings();
    return settings->value(QStringLiteral("AutoShowQuickStatus"), true).toBool();
}

void TQV3DeviceView::checkDisconnect()
{
    if (!ioConnected()) {
        TNonDefaultsScriptDeviceView::checkDisconnect();
        return;
    }
    if (m_station->isSetupChanged()) {
        leaveQuestionShown(messageBox(tr("The setup has changed! Continue with disconnect?"), TMessageDlg::WarningIcon,
                                      tr("Yes"), tr("No"), QString(), this, SLOT(checkShowQuickStatus()), this,
                                      SLOT(onCheckDisconnectRejected())));
        return;
    }
    QTimer::singleShot(0, this, &TQV3DeviceView::checkShowQuickStatus);
}

void TQV3DeviceView::checkShowQuickStatus()
{
    if (ioConnected() && autoShowQuickStatus()) {
        emit showQuickStatus(0);
        return;
    }
    onCheckDisconnectAccepted();
}

void TQV3DeviceView::onConnect()
{
    TNonDefaultsScriptDeviceView::onConnect();
    const QString section = tr("Station", "Menu item");
    const QString label = tr("Show Quick Status...", "Menu item");
    removeMenuItem(label, section);
    addMenuItem(label, section, QStringLiteral("qrc:/Images/LogInIcon.png"));
}

void TQV3DeviceView::onDisconnect()
{
    TNonDefaultsScriptDeviceView::onDisconnect();
    removeMenuItem(tr("Show Quick Status...", "Menu item"), tr("Station", "Menu item"));
}

void TQV3DeviceView::onSelectMenuItem(QString label, QString section)
{
    if (section == tr("Station", "Menu item") && label == tr("Show Quick Status...", "Menu item")) {
        emit showQuickStatus(1);
        return;
    }
    TNonDefaultsScriptDeviceView::onSelectMenuItem(label, section);
}

// ============================================================================================ import

void TQV3DeviceView::prepareSetupForImport(QByteArray &ba)
{
    // The conversion reads up to a NUL and would pass a cut file on as sound, and it makes a setting of a file
    // that holds none: such bytes stay as they are, for the import check to refuse.
    QString notSetup;
    if (isKyrexType(stationType()) && TSetupImportCheck::checkBytes(ba, notSetup) && TSetupImportCheck::hasSetting(ba))
        TQV3Setup::convertLegacySetup(ba);
}
