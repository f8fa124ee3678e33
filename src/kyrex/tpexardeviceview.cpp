/*
 * Puts the family's own steps in front of the base page's status and setup requests. A status
 * request first asks for the station's name file, and the slot for that reply settles the name
 * before the base request goes out. Both setup requests pass one check that uses this name, so the
 * name should be settled by then. The tab functions answer by index from fixed tables, with titles
 * that depend on the window's width in inches.
 */
#include "tpexardeviceview.h"

#include "tcmdclient.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tpagelookup.h"
#include "tpexar.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcPexarView, "quillmar.pexar.view")

constexpr int kTabCount = 4;
constexpr int kFallbackDpi = 120;

// Builds the station before the base takes it: the base makes it the current station at once.
TPexar *newPexar()
{
    return new TPexar();
}
} // namespace

TPexarDeviceView::TPexarDeviceView(QQuickItem *parent)
    : TDeviceView(parent, newPexar())
{
    // The cast holds because the base was given the object made by newPexar().
    m_pexar = static_cast<TPexar *>(m_station);
    // The name may change with every status (it is read from the station first).
    connect(this, &TDeviceView::statusChanged, this, &TDeviceView::stationNameChanged);
}

TPexarDeviceView::~TPexarDeviceView() = default;

void TPexarDeviceView::initiateGetStatus()
{
    // The slot is given as text and looked up at run time, so renaming it or changing its
    // parameter must be repeated here.
    sendStep(QStringLiteral("!TYPE STATION.DAT"), tr("Retrieving station name..."),
             SLOT(onGetStationNameComplete(QString)));
}

void TPexarDeviceView::onGetStationNameComplete(QString result)
{
    endStep("Get station name complete");
    const QString fileName = TPexar::nameFromStationFile(result);
    if (fileName.isEmpty()) {
        // No name file, or a reply that is no name: the station goes by its family's name, and the program
        // keeps the name it has.
        if (!result.contains(QLatin1String("File not found"), Qt::CaseInsensitive))
            qCDebug(lcPexarView).noquote() << "STATION.DAT gave no usable station name:" << result.left(200);
        m_pexar->reportedStationName = TPexar::fallbackName(stationType());
    } else {
        m_pexar->setStationName(fileName);
    }
    // Runs whether or not a name was found. Calling this class's own initiateGetStatus() instead
    // would ask for the name again without end.
    TDeviceView::initiateGetStatus();
}

bool TPexarDeviceView::checkSetupReadable()
{
    const QString refusal = TPexar::setupCommandRefusal(stationType(), m_pexar->getStationName());
    if (refusal.isEmpty())
        return true;
    qCDebug(lcPexarView) << "Setup not read: the station name cannot name its setup file";
    // The check and the connect sequence are ended before the message, so neither goes on waiting
    // for a setup that was not asked for.
    m_checkingSetup = false;
    endConnectSequence();
    messageBox(refusal, TMessageDlg::WarningIcon, tr("OK"));
    return false;
}

void TPexarDeviceView::initiateCheckSetup()
{
    if (checkSetupReadable())
        TDeviceView::initiateCheckSetup();
}

void TPexarDeviceView::initiateGetSetup()
{
    if (checkSetupReadable())
        TDeviceView::initiateGetSetup();
}

int TPexarDeviceView::dpi() const
{
    if (m_fixedDpi > 0)
        return m_fixedDpi;
    QObject *ui = TPageLookup::contextObject(QStringLiteral("ui"), this);
    int value = kFallbackDpi;
    // The fallback also replaces a zero or negative answer, since tabTitle() divides by this
    // value.
    if (!ui || !QMetaObject::invokeMethod(ui, "dpi", Q_RETURN_ARG(int, value)) || value <= 0)
        return kFallbackDpi;
    return value;
}

int TPexarDeviceView::tabCount()
{
    return kTabCount;
}

QString TPexarDeviceView::tabTitle(int index, double windowWidth)
{
    // At 120 dots per inch a window of 480 is 4 inches wide and gets the short titles, while one
    // of 600 is exactly 5 and gets the long ones.
    const bool narrow = windowWidth / dpi() < 5.0;
    switch (index) {
    case 0:
        return narrow ? tr("Dash", "Abbreviation for Dashboard tab") : tr("Dashboard");
    case 1:
        return tr("Setup", "Abbreviation for Setup tab");
    case 2:
        return tr("Data", "Abbreviation for Data tab");
    case 3:
        return narrow ? tr("Diags", "Abbreviation for Diagnostics tab") : tr("Diagnostics");
    default:
        return QStringLiteral("???");
    }
}

QString TPexarDeviceView::tabSource(int index)
{
    static const char *const sources[kTabCount] = {"qrc:///qml/Dashboard.qml", "qrc:///qml/Measurements.qml",
                                                   "qrc:///qml/DataView.qml", "qrc:///qml/Diagnostics.qml"};
    // The index is checked before the table is read, and an unknown tab gives an empty text. The
    // order must match the cases in tabTitle() and the icons in tabImageSource(); a new tab needs
    // an entry in all three and a higher kTabCount.
    return index >= 0 && index < kTabCount ? QLatin1String(sources[index]) : QString();
}

QString TPexarDeviceView::tabImageSource(int index)
{
    static const char *const icons[kTabCount] = {"qrc:/Images/DashboardIcon.png", "qrc:/Images/MeasurementsIcon.png",
                                                 "qrc:/Images/GraphIcon.png", "qrc:/Images/WrenchIcon.png"};
    return index >= 0 && index < kTabCount ? QLatin1String(icons[index]) : QString();
}
