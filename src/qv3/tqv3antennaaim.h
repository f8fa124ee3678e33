#pragma once

#include <QGeoCoordinate>
#include <QGeoPositionInfo>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>

class QGeoPositionInfoSource;
class TCmdClient;

// The antenna-aiming dialog (QV3AntennaAim.qml): the azimuth and elevation at which a QV3 station's antenna sees
// the geostationary satellite of one of its environmental-satellite slots. The satellite comes from the slot's
// satellite type and channel (or the technician's choice or typed longitude); the station's position from the
// station's GPS ("!STATUS GPS"), the phone's position source or typed values. The phone's position is taken
// only when the technician asks for it with the map-pin button (with the link down); reports of the position
// source just keep it at hand.
//
// Numbers are held as texts in the default locale (two decimals). Longitudes wrap into (-180, 180]; a latitude
// beyond +-90 is refused with a message and computes nothing. The azimuth is the great-circle bearing from the
// station to the satellite's sub-satellite point (0 north, 90 east), the elevation the look angle above the
// horizon of a satellite at geostationary height.
//
// The main window's command client is found when QML completes the item; the position source (TLocationSource)
// is a child of this item, stopped when it goes. Main thread.
class TQV3AntennaAim : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QStringList satellites READ satellites CONSTANT)
    Q_PROPERTY(QString satellite READ satellite WRITE setSatellite NOTIFY satelliteChanged)
    Q_PROPERTY(QString satelliteLongitude READ satelliteLongitude WRITE setSatelliteLongitude
                   NOTIFY satelliteLongitudeChanged)
    Q_PROPERTY(QString stationLatitude READ stationLatitude WRITE setStationLatitude NOTIFY stationLatitudeChanged)
    Q_PROPERTY(QString stationLongitude READ stationLongitude WRITE setStationLongitude
                   NOTIFY stationLongitudeChanged)
    Q_PROPERTY(QString locationStatus READ locationStatus WRITE setLocationStatus NOTIFY locationStatusChanged)
    Q_PROPERTY(bool deviceLocationAvailable READ deviceLocationAvailable NOTIFY deviceLocationChanged)
    Q_PROPERTY(QString azimuth READ azimuth WRITE setAzimuth NOTIFY azimuthChanged)
    Q_PROPERTY(QString elevation READ elevation WRITE setElevation NOTIFY elevationChanged)

public:
    static constexpr int kPositionIntervalMs = 2000;
    static constexpr int kOtherRow = 10;

    struct LookAngles
    {
        double azimuth = 0;   // degrees, [0, 360)
        double elevation = 0; // degrees, negative below the horizon
    };
    // The look angles from a station at latitude and longitude to a geostationary satellite above
    // satelliteLongitude (all degrees, north and east positive).
    static LookAngles lookAngles(double latitude, double longitude, double satelliteLongitude);
    // A longitude into (-180, 180]: 200 -> -160, -190 -> 170, 361 -> 1.
    static double wrapLongitude(double degrees);

    explicit TQV3AntennaAim(QQuickItem *parent = nullptr);
    ~TQV3AntennaAim() override;

    QStringList satellites() const { return m_satellites; }
    QString satellite() const { return m_satellite; }
    void setSatellite(const QString &name);
    QString satelliteLongitude() const { return m_satelliteLongitude; }
    void setSatelliteLongitude(const QString &text);
    QString stationLatitude() const { return m_stationLatitude; }
    void setStationLatitude(const QString &text);
    QString stationLongitude() const { return m_stationLongitude; }
    void setStationLongitude(const QString &text);
    QString locationStatus() const { return m_locationStatus; }
    void setLocationStatus(const QString &text);
    bool deviceLocationAvailable() const { return m_deviceCoordinate.isValid(); }
    QString azimuth() const { return m_azimuth; }
    void setAzimuth(const QString &text);
    QString elevation() const { return m_elevation; }
    void setElevation(const QString &text);

    QGeoPositionInfoSource *positionSource() const { return m_positionSource; }

signals:
    void satelliteChanged();
    void satelliteLongitudeChanged();
    void stationLatitudeChanged();
    void stationLongitudeChanged();
    void locationStatusChanged();
    void deviceLocationChanged();
    void azimuthChanged();
    void elevationChanged();

public slots:
    void setSatelliteFromTypeAndChannel(QString type, int chan);
    void onChangeSatellite(int idx);
    void onCalculate();
    // A longitude text wrapped into (-180, 180] with two decimals; not a number: 0.00.
    QString validateLatOrLon(QString latOrLon);
    void onEditSatelliteLongitude(QString s);
    void onEditStationLatitude(QString s);
    void onEditStationLongitude(QString s);
    void onCommandTimeout(QString result);
    void onCommandCancel();
    void onCommandError(QString result);
    void initiateGetGps();
    void onGetGpsComplete(QString result);
    void onUpdateStationLocation();
    void onGeoPositionInfoUpdated(QGeoPositionInfo info);

protected:
    void componentComplete() override;

private:
    void applyRow(int row);
    bool isLinkUp() const;
    // A field's text read as every editor reads a typed number (TNumberInput: the C form, the program's
    // language's or the desktop's); an empty field reads as 0.
    static double readNumber(const QString &text);
    // A typed text that is no number (an empty one aside) is refused with a message: the field shows its kept value again (the
    // property's signal), nothing is computed, and false is returned.
    bool takeTyped(const QString &text, void (TQV3AntennaAim::*changed)());
    static QString writeNumber(double value);

    QPointer<TCmdClient> m_cmdClient;
    QStringList m_satellites;
    QString m_satellite;
    QString m_satelliteLongitude;
    QString m_stationLatitude;
    QString m_stationLongitude;
    QString m_locationStatus;
    QString m_azimuth;
    QString m_elevation;
    QGeoPositionInfoSource *m_positionSource = nullptr;
    QGeoCoordinate m_deviceCoordinate;
};
