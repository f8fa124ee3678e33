/*
 * Sets up the device page around a newly built station, fills its tabs and matches the record's
 * station type to the modem the station reports. An accepted type goes straight on to
 * checkReportedStationName; otherwise the user is asked, and fixupStationSubType ends in that same
 * name check. The upgrade runs in a child QML item that reports back through its complete signal.
 */
#include "tkyrexdeviceview.h"

#include "tkyrex.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tstationsettingsmodel.h"
#include "ttabmgr.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>

namespace {
Q_LOGGING_CATEGORY(lcKyrexView, "quillmar.kyrex.view")

// Builds the station before the base takes it: the base makes it the current station at once.
TKyrex *newKyrex()
{
    return new TKyrex();
}
} // namespace

TKyrexDeviceView::TKyrexDeviceView(QQuickItem *parent)
    : TNonDefaultsDeviceView(parent, newKyrex())
{
    // The static cast relies on the base keeping the very station that newKyrex built, so its type
    // is known here.
    m_kyrex = static_cast<TKyrex *>(m_nonDefaultsStation);
    // A virtual call in a constructor runs this class's version: a subclass that overrides addTabs
    // has to add its own tabs itself.
    addTabs();
}

TKyrexDeviceView::~TKyrexDeviceView() = default;

bool TKyrexDeviceView::isModemTypeAccepted(const QString &stationType, const QString &modemType)
{
    // The plain type stands for a station that reports no modem, so only an empty text fits it.
    if (stationType == QLatin1String("Kyrex"))
        return modemType.isEmpty();
    // The pairing is one-sided: a GPRSVane may report "HSPA", but an HSPAVane may not report
    // "GPRS".
    if (stationType == QLatin1String("GPRSVane"))
        return modemType.contains(QLatin1String("GPRS")) || modemType.contains(QLatin1String("HSPA"));
    if (stationType == QLatin1String("HSPAVane"))
        return modemType.contains(QLatin1String("HSPA"));
    if (stationType == QLatin1String("CDMAVane"))
        return modemType.contains(QLatin1String("CDMA"));
    if (stationType == QLatin1String("IridiumVane"))
        return modemType.contains(QLatin1String("Iridium"));
    // A type outside the family fits no modem, so verifyStationSubType asks about it.
    return false;
}

QString TKyrexDeviceView::stationTypeForModem(const QString &modemType)
{
    // The order decides when a text names several: "GPRS/HSPA" gives GPRSVane. A text without a
    // match, the empty one included, ends as Kyrex.
    if (modemType.contains(QLatin1String("GPRS")))
        return QStringLiteral("GPRSVane");
    if (modemType.contains(QLatin1String("HSPA")))
        return QStringLiteral("HSPAVane");
    if (modemType.contains(QLatin1String("CDMA")))
        return QStringLiteral("CDMAVane");
    if (modemType.contains(QLatin1String("Iridium"), Qt::CaseInsensitive))
        return QStringLiteral("IridiumVane");
    return QStringLiteral("Kyrex");
}

void TKyrexDeviceView::verifyStationSubType()
{
    const QString type = stationType();
    if (isModemTypeAccepted(type, m_kyrex->modemType)) {
        checkReportedStationName();
        return;
    }
    // The answer comes later through one of the two slots, so nothing after this call may count on
    // a decision.
    const bool shown = messageBox(
        tr("Station type \"%1\" conflicts with modem type in remote station \"%2\"! Update station type to match?")
            .arg(type, m_kyrex->modemType),
        TMessageDlg::WarningIcon, tr("Yes"), tr("No"), QString(), this, SLOT(fixupStationSubType()), this,
        SLOT(leaveDeviceView()));
    // A question that cannot be shown would leave the sequence waiting for ever.
    if (!shown)
        endConnectSequence();
}

void TKyrexDeviceView::fixupStationSubType()
{
    // Copied before the type is written, because the picture test below needs the old type and the
    // old picture.
    const TStationSettings rec = record();
    const QString oldType = rec.stationType;
    const QString newType = stationTypeForModem(m_kyrex->modemType);
    TStationSettingsModel *model = stationModel();
    if (model)
        model->setStationType(newType);
    emit statusChanged();
    qCDebug(lcKyrexView).noquote() << "Changed station type from " + oldType + ", to " + newType;
    if (model && rec.imageSource == TStationSettingsModel::defaultImageSource(oldType))
        model->setImageSource(TStationSettingsModel::defaultImageSource(newType));
    checkReportedStationName();
}

void TKyrexDeviceView::initiateUpgrade()
{
    QQmlEngine *engine = qmlEngine(this);
    if (!engine) {
        qCDebug(lcKyrexView) << "No QML engine for the upgrade page";
        return;
    }
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:///qml/KyrexUpgrade.qml")));
    if (!component.isReady()) {
        qCDebug(lcKyrexView).noquote() << component.errorString();
        return;
    }
    // Created in the page's own context, so that the document can use the names the page sees.
    QObject *object = component.create(qmlContext(this));
    auto *item = qobject_cast<QQuickItem *>(object);
    // A failed creation gives null, which the cast passes on, so it ends here together with a root
    // that is no item; deleting null does nothing.
    if (!item) {
        delete object;
        qCDebug(lcKyrexView) << "The upgrade page is no item";
        return;
    }
    // C++ ownership keeps the QML garbage collector off the item. The object parent then deletes
    // it with the page, and the item parent makes it visible.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setParent(this);
    item->setParentItem(this);
    // The signal is declared in QML, so it can be connected by name only. The connection comes
    // before the start, or an early complete would be lost.
    connect(item, SIGNAL(complete(bool)), this, SLOT(upgradeFirmwareComplete(bool)));
    QMetaObject::invokeMethod(item, "initiateUpgradeToFound");
}

void TKyrexDeviceView::addTabs()
{
    TTabMgr *tabs = tabMgr();
    if (!tabs)
        return;
    tabs->add(tr("Dashboard"), tr("Dash", "Abbreviation for Dashboard tab"), QStringLiteral("qrc:///qml/KyrexDashboard.qml"),
              QStringLiteral("qrc:/Images/DashboardIcon.png"), TTabMgr::DashboardKey);
    tabs->add(tr("Measurements"), tr("Measure", "Abbreviation for Measurements tab"),
              QStringLiteral("qrc:///qml/KyrexMeasurementsTab.qml"), QStringLiteral("qrc:/Images/MeasurementsIcon.png"));
    // The second argument tells translators the short form from the full one, which are the same
    // word here.
    tabs->add(tr("Data"), tr("Data", "Abbreviation for Data tab"), QStringLiteral("qrc:///qml/DataView.qml"),
              QStringLiteral("qrc:/Images/GraphIcon.png"));
    tabs->add(tr("Telemetry"), tr("Telem", "Abbreviation for Telemetry tab"),
              QStringLiteral("qrc:///qml/KyrexTelemetry.qml"), QStringLiteral("qrc:/Images/SatelliteIcon.png"));
    tabs->add(tr("Other Setup"), tr("Other", "Abbreviation for Other Setup tab"),
              QStringLiteral("qrc:///qml/KYQV3OtherSetup.qml"), QStringLiteral("qrc:/Images/GearIcon.png"));
    tabs->add(tr("Diagnostics"), tr("Diags", "Abbreviation for Diagnostics tab"),
              QStringLiteral("qrc:///qml/Diagnostics.qml"), QStringLiteral("qrc:/Images/WrenchIcon.png"), TTabMgr::DiagnosticsKey);
}

bool TKyrexDeviceView::supports3TierPassword()
{
    // The bound is the last version without the feature: 1071 fails, and 1072 is the first to
    // pass.
    return TKyrex::versionAbove(m_kyrex->mainVersion, 1071);
}
