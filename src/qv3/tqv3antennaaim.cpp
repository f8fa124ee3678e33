#include "tqv3antennaaim.h"

#include "tappcontext.h"
#include "tcmdclient.h"
#include "tioclient.h"
#include "tlocationsource.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tnumberinput.h"
#include "tpagelookup.h"
#include "tqv3.h"

#include <QCoreApplication>
#include <QGeoPositionInfoSource>
#include <QLocale>

#include <cmath>

namespace {
struct SatelliteRow
{
    const char *name;
    const char *whole; // null: the row keeps the longitude typed
    const char *fraction;
};

const SatelliteRow kSatelliteTable[] = {
    {"GOES East", "-75", "00"},
    {"GOES West", "-135", "00"},
    {"GOES Central", "-95", "00"},
    {"Midway GOES East and Central", "-85", "00"},
    {"Midway GOES West and Central", "-115", "00"},
    {"EUMETSAT", "0", "00"},
    {"EUMETSAT IODC", "41", "50"},
    {"MTSAT", "145", "00"},
    {"INSAT", "93", "50"},
    {"Feng Yun", "105", "00"},
    {QT_TRANSLATE_NOOP("TQV3AntennaAim", "Other (enter longitude)"), nullptr, nullptr},
};

// Geostationary orbit radius over the earth's equatorial radius (42164 km / 6378 km): 1 / 0.1512.
constexpr double kEarthOverOrbit = 0.1512;
constexpr double kPi = 3.14159265358979323846;

double toRadians(double degrees)
{
    return degrees * kPi / 180.0;
}

double toDegrees(double radians)
{
    return radians * 180.0 / kPi;
}
}

TQV3AntennaAim::TQV3AntennaAim(QQuickItem *parent)
    : QQuickItem(parent)
{
    qRegisterMetaType<QGeoPositionInfo>();
    setLocationStatus(tr("lat/lon source: manual entry"));
    for (const SatelliteRow &row : kSatelliteTable)
        m_satellites << (row.whole ? QString::fromLatin1(row.name) : tr(row.name));

    m_positionSource = TLocationSource::create(this);
    if (m_positionSource) {
        m_positionSource->setUpdateInterval(kPositionIntervalMs);
        connect(m_positionSource, &QGeoPositionInfoSource::positionUpdated, this,
                &TQV3AntennaAim::onGeoPositionInfoUpdated);
        m_positionSource->startUpdates();
    } else {
        qCDebug(lcQv3Station) << "Antenna aim: default location source not available";
    }
}

TQV3AntennaAim::~TQV3AntennaAim()
{
    if (m_positionSource) {
        m_positionSource->stopUpdates();
        disconnect(m_positionSource, nullptr, this, nullptr);
    }
}

void TQV3AntennaAim::componentComplete()
{
    QQuickItem::componentComplete();
    m_cmdClient = TPageLookup::cmdClient();
}

bool TQV3AntennaAim::isLinkUp() const
{
    TAppContext *context = TAppContext::instance();
    TIOClient *io = context ? context->ioClient() : nullptr;
    return io && io->isConnected();
}

// --- Numbers ------------------------------------------------------------------------------------------------

double TQV3AntennaAim::readNumber(const QString &text)
{
    const TNumberInput number = TNumberInput::real(text);
    return number.ok() ? number.value() : 0.0;
}

bool TQV3AntennaAim::takeTyped(const QString &text, void (TQV3AntennaAim::*changed)())
{
    // "38.5" typed on a German desktop is a latitude, not 0: read as 0 the angles would point the antenna at
    // another place's sky.
    // A field left empty is no typing error: it is read as before.
    const TNumberInput number = TNumberInput::real(text);
    if (number.ok() || text.trimmed().isEmpty())
        return true;
    emit(this->*changed)();
    messageBox(number.refusal(), TMessageDlg::WarningIcon, QCoreApplication::translate("QObject", "OK"));
    return false;
}

QString TQV3AntennaAim::writeNumber(double value)
{
    // No "-0.00" for a value that rounds to zero.
    if (std::fabs(value) < 0.005)
        value = 0.0;
    return QLocale().toString(value, 'f', 2);
}

double TQV3AntennaAim::wrapLongitude(double degrees)
{
    double x = std::fmod(degrees, 360.0);
    if (x <= -180.0)
        x += 360.0;
    else if (x > 180.0)
        x -= 360.0;
    return x;
}

TQV3AntennaAim::LookAngles TQV3AntennaAim::lookAngles(double latitude, double longitude, double satelliteLongitude)
{
    const double b = toRadians(latitude);
    const double d = toRadians(satelliteLongitude - longitude);
    LookAngles angles;
    // Great-circle bearing from the station to the sub-satellite point on the equator.
    const double east = std::sin(d);
    const double north = -std::sin(b) * std::cos(d);
    if (std::fabs(east) < 1e-12 && std::fabs(north) < 1e-12) {
        angles.azimuth = 0.0; // straight overhead: every direction is as good
    } else {
        angles.azimuth = std::fmod(toDegrees(std::atan2(east, north)) + 360.0, 360.0);
    }
    // Central angle between station and sub-satellite point, then the look angle above the horizon.
    const double cosGamma = std::cos(b) * std::cos(d);
    const double sinGamma = std::sqrt(std::max(0.0, 1.0 - cosGamma * cosGamma));
    angles.elevation = toDegrees(std::atan2(cosGamma - kEarthOverOrbit, sinGamma));
    return angles;
}

// --- Properties -------------------------------------------------------------------------------------------

#define TEXT_SETTER(Name, member, signal)                                                                          \
    void TQV3AntennaAim::Name(const QString &text)                                                                \
    {                                                                                                              \
        if (text == member)                                                                                        \
            return;                                                                                                \
        member = text;                                                                                             \
        emit signal();                                                                                             \
    }

TEXT_SETTER(setSatelliteLongitude, m_satelliteLongitude, satelliteLongitudeChanged)
TEXT_SETTER(setStationLatitude, m_stationLatitude, stationLatitudeChanged)
TEXT_SETTER(setStationLongitude, m_stationLongitude, stationLongitudeChanged)
TEXT_SETTER(setLocationStatus, m_locationStatus, locationStatusChanged)
TEXT_SETTER(setAzimuth, m_azimuth, azimuthChanged)
TEXT_SETTER(setElevation, m_elevation, elevationChanged)

#undef TEXT_SETTER

void TQV3AntennaAim::setSatellite(const QString &name)
{
    if (name == m_satellite)
        return;
    m_satellite = name;
    emit satelliteChanged();
    applyRow(m_satellites.indexOf(name));
}

void TQV3AntennaAim::applyRow(int row)
{
    if (row < 0 || row >= kOtherRow)
        return;
    const SatelliteRow &r = kSatelliteTable[row];
    setSatelliteLongitude(QString::fromLatin1(r.whole) + QLocale().decimalPoint() + QString::fromLatin1(r.fraction));
}

// --- Choosing the satellite -----------------------------------------------------------------------------------

void TQV3AntennaAim::setSatelliteFromTypeAndChannel(QString type, int chan)
{
    if (type.contains(QLatin1String("GOES")) || type.contains(QLatin1String("CGMS"))) {
        const QString wanted = (chan % 2 != 0) ? QStringLiteral("GOES East") : QStringLiteral("GOES West");
        if (!m_satellite.contains(wanted))
            setSatellite(wanted);
    } else if (type.contains(QLatin1String("MSG")) || type.contains(QLatin1String("EUMET"))) {
        if (m_satellite != QLatin1String("EUMETSAT") && m_satellite != QLatin1String("EUMETSAT IODC"))
            setSatellite(QStringLiteral("EUMETSAT"));
    } else if (type.contains(QLatin1String("INSAT"))) {
        setSatellite(QStringLiteral("INSAT"));
    } else if (type.contains(QLatin1String("Japan"))) {
        setSatellite(QStringLiteral("MTSAT"));
    } else if (type.contains(QLatin1String("Feng Yun"))) {
        setSatellite(QStringLiteral("Feng Yun"));
    } else {
        setSatellite(QStringLiteral("GOES East"));
    }
}

void TQV3AntennaAim::onChangeSatellite(int idx)
{
    applyRow(idx);
    onCalculate();
}

QString TQV3AntennaAim::validateLatOrLon(QString latOrLon)
{
    return writeNumber(wrapLongitude(readNumber(latOrLon)));
}

void TQV3AntennaAim::onCalculate()
{
    const double latitude = readNumber(m_stationLatitude);
    setStationLatitude(writeNumber(latitude));
    setStationLongitude(validateLatOrLon(m_stationLongitude));
    if (std::fabs(latitude) > 90.0) {
        setAzimuth(QString());
        setElevation(QString());
        messageBox(tr("The station latitude must lie between -90 and 90 degrees."), TMessageDlg::WarningIcon,
                   QCoreApplication::translate("QObject", "OK"));
        return;
    }
    const LookAngles angles =
        lookAngles(latitude, readNumber(m_stationLongitude), readNumber(m_satelliteLongitude));
    setElevation(writeNumber(angles.elevation));
    setAzimuth(writeNumber(angles.azimuth));
}

void TQV3AntennaAim::onEditSatelliteLongitude(QString s)
{
    if (!takeTyped(s, &TQV3AntennaAim::satelliteLongitudeChanged))
        return;
    setSatelliteLongitude(s);
    onCalculate();
}

void TQV3AntennaAim::onEditStationLatitude(QString s)
{
    if (!takeTyped(s, &TQV3AntennaAim::stationLatitudeChanged))
        return;
    setStationLatitude(s);
    setLocationStatus(tr("lat/lon source: manual entry"));
    onCalculate();
}

void TQV3AntennaAim::onEditStationLongitude(QString s)
{
    if (!takeTyped(s, &TQV3AntennaAim::stationLongitudeChanged))
        return;
    setStationLongitude(s);
    setLocationStatus(tr("lat/lon source: manual entry"));
    onCalculate();
}

// --- Station GPS and phone position -----------------------------------------------------------------------

void TQV3AntennaAim::initiateGetGps()
{
    if (!m_cmdClient)
        m_cmdClient = TPageLookup::cmdClient();
    if (!m_cmdClient)
        return;
    m_cmdClient->connectReceiver(this, SLOT(onGetGpsComplete(QString)), SLOT(onCommandError(QString)),
                                 SLOT(onCommandTimeout(QString)), SLOT(onCommandCancel()));
    m_cmdClient->sendCommand(QStringLiteral("!STATUS GPS"), tr("Getting GPS status..."), true, true, true);
}

void TQV3AntennaAim::onGetGpsComplete(QString result)
{
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
    TAppContext *context = TAppContext::instance();
    auto *station = context ? dynamic_cast<TQV3 *>(context->station()) : nullptr;
    // A station that turns the request down (firmware without it, GPS switched off) says why in its own words;
    // the antenna hint would send the technician to the wrong place.
    if (TQV3::isErrorReply(result)) {
        messageBox(result.trimmed(), TMessageDlg::ErrorIcon, QCoreApplication::translate("QObject", "OK"));
        return;
    }
    double latitude = 0;
    double longitude = 0;
    QString text = result;
    if (!station || !station->parseGeoInfo(text, latitude, longitude)) {
        messageBox(tr("An error occurred parsing GPS info. Is GPS antenna connected to Quavon?"),
                   TMessageDlg::WarningIcon, QCoreApplication::translate("QObject", "OK"));
        return;
    }
    setStationLatitude(writeNumber(latitude));
    setStationLongitude(writeNumber(longitude));
    setLocationStatus(tr("lat/lon source: Quavon3 GPS"));
    onCalculate();
}

void TQV3AntennaAim::onCommandTimeout(QString result)
{
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
    messageBox(result, TMessageDlg::ErrorIcon, QCoreApplication::translate("QObject", "OK"));
}

void TQV3AntennaAim::onCommandCancel()
{
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
}

void TQV3AntennaAim::onCommandError(QString result)
{
    onCommandTimeout(result);
}

void TQV3AntennaAim::onUpdateStationLocation()
{
    if (isLinkUp()) {
        initiateGetGps();
        return;
    }
    if (!m_deviceCoordinate.isValid())
        return;
    setStationLatitude(writeNumber(m_deviceCoordinate.latitude()));
    setStationLongitude(writeNumber(m_deviceCoordinate.longitude()));
    setLocationStatus(tr("lat/lon source: local device"));
    onCalculate();
}

// The phone reports its position every few seconds. It is only remembered here: applied on its own it would
// overwrite a coordinate the technician is typing while the other field is still empty. The map-pin button
// applies it.
void TQV3AntennaAim::onGeoPositionInfoUpdated(QGeoPositionInfo info)
{
    m_deviceCoordinate = info.coordinate();
    emit deviceLocationChanged();
}
