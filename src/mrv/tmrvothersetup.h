#pragma once

#include "tlocationservice.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>

class TDeviceView;
class TMrv;
class TMrvSystemModule;
class TMrvTimeSyncModule;

// The object behind the "Other Setup" tab of the MRV device page ("MRVOtherSetup.qml"): the station-wide
// settings of the current MRV station's working setup: station ID (its number) and name, time zone, European
// daylight saving, position, three UUIDs and the SNTP time sync, and whether a station password is set.
//
// It holds no copy of a setting: every getter reads the System or time-sync module of the working setup, and
// every accepted write changes that field in place, then has the station compare its working setup with the
// logger's (TMrv::checkSetupChanged) and the device page refresh its sync state (syncChanged). A text the field
// rules refuse (characters, length) changes nothing, and detailChanged() makes the field show the stored value
// again; the page's validators keep the same rules. A latitude or longitude that is no number (read as
// TNumberInput reads typed numbers) is refused the same way, with its message.
//
// The device page ("deviceView") is found when the object is made and the station is the application context's
// current one; neither is owned, and without them the getters give empty values and the setters do nothing.
// The companion desktop software ("corvane3") and the application menu ("appMenu") are reached by name
// through the page lookup only when a station ID change needs them: they belong to the application, which
// this layer does not include. Main thread only.
class TMrvOtherSetup : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString stationNumber READ stationNumber WRITE setStationNumber NOTIFY detailChanged)
    Q_PROPERTY(int maxIdLen READ maxIdLen CONSTANT)
    Q_PROPERTY(QString stationName READ stationName WRITE setStationName NOTIFY detailChanged)
    Q_PROPERTY(int maxNameLen READ maxNameLen CONSTANT)
    Q_PROPERTY(bool isStationPasswordProtected READ isStationPasswordProtected NOTIFY detailChanged)
    Q_PROPERTY(QStringList timezones READ timezones WRITE setTimezones NOTIFY detailChanged)
    Q_PROPERTY(QString timezone READ timezone WRITE setTimezone NOTIFY detailChanged)
    Q_PROPERTY(bool europeanDst READ europeanDst WRITE setEuropeanDst NOTIFY detailChanged)
    Q_PROPERTY(QString latitude READ latitude WRITE setLatitude NOTIFY detailChanged)
    Q_PROPERTY(QString longitude READ longitude WRITE setLongitude NOTIFY detailChanged)
    Q_PROPERTY(bool locationServicesAvailable READ locationServicesAvailable NOTIFY deviceLocationChanged)
    Q_PROPERTY(QString uuid1 READ uuid1 WRITE setUuid1 NOTIFY detailChanged)
    Q_PROPERTY(QString uuid2 READ uuid2 WRITE setUuid2 NOTIFY detailChanged)
    Q_PROPERTY(QString uuid3 READ uuid3 WRITE setUuid3 NOTIFY detailChanged)
    Q_PROPERTY(bool tsActive READ tsActive WRITE setTsActive NOTIFY detailChanged)
    Q_PROPERTY(QString serverAddress1 READ serverAddress1 WRITE setServerAddress1 NOTIFY detailChanged)
    Q_PROPERTY(QString serverAddress2 READ serverAddress2 WRITE setServerAddress2 NOTIFY detailChanged)
    Q_PROPERTY(bool isIOConnected READ isIOConnected NOTIFY ioConnectedChanged)

public:
    static constexpr int MaxIdLength = 10;
    static constexpr int MaxNameLength = 40;

    // The field rules, shared with the page's validators.
    // A station ID as typed: at most 10 ASCII letters, digits, "(", ")", "-" and "_".
    static bool isStationNumberText(const QString &text);
    // A station name: 1 to 40 printable ASCII characters, none of \ / : * ? " < > | & and the apostrophe, not
    // blank only.
    static bool isStationNameText(const QString &text);
    // A time server: characters a URL may hold (letters, digits and - . _ ~ : / ? # [ ] @ ! $ & ' ( ) * + , ; = %),
    // or nothing.
    static bool isServerText(const QString &text);
    // A time-zone text "h:m" -> minutes east of UTC (h * 60 + m, or h * 60 - m for a negative h); false for any
    // other text.
    static bool parseTimezone(const QString &text, qint32 *minutes);

    explicit TMrvOtherSetup(QQuickItem *parent = nullptr);
    ~TMrvOtherSetup() override;

    QString stationNumber() const;
    void setStationNumber(const QString &text);
    int maxIdLen() const { return MaxIdLength; }
    QString stationName() const;
    void setStationName(const QString &name);
    int maxNameLen() const { return MaxNameLength; }
    bool isStationPasswordProtected() const;
    QStringList timezones() const { return m_timezones; }
    void setTimezones(const QStringList &list);
    QString timezone() const;
    void setTimezone(const QString &text);
    bool europeanDst() const;
    void setEuropeanDst(bool on);
    QString latitude() const;
    void setLatitude(const QString &text);
    QString longitude() const;
    void setLongitude(const QString &text);
    bool locationServicesAvailable() const;
    QString uuid1() const { return uuid(0); }
    void setUuid1(const QString &text) { setUuid(0, text); }
    QString uuid2() const { return uuid(1); }
    void setUuid2(const QString &text) { setUuid(1, text); }
    QString uuid3() const { return uuid(2); }
    void setUuid3(const QString &text) { setUuid(2, text); }
    bool tsActive() const;
    void setTsActive(bool on);
    QString serverAddress1() const;
    void setServerAddress1(const QString &text);
    QString serverAddress2() const;
    void setServerAddress2(const QString &text);
    bool isIOConnected() const;

    // The page's position source (owned).
    TLocationService &locationService() { return m_locationService; }

    // What the "Station ID:" field calls when editing finishes: nothing for the current number; otherwise the
    // number is written, after a question while the desktop software waits for this station's setup.
    Q_INVOKABLE void checkChangeStationId(const QString &text);
    // The set-clock dialog, through the device page.
    Q_INVOKABLE void showSetClockDlg();

signals:
    void detailChanged();
    void deviceLocationChanged();
    void ioConnectedChanged();

public slots:
    void onConfirmStationIdChange();
    void onSetupChanged(bool bMeta);
    void onDeviceLocationChanged();
    void checkSetCurrentLocation();
    void setCurrentLocation();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    static TMrv *station();
    static TMrvSystemModule *system();
    static TMrvTimeSyncModule *timeSync();
    // After an accepted change: the station compares its setups, the device page its sync state.
    void changed();
    // Writes the latitude or the longitude part of the position text from a typed text.
    void setPositionPart(const QString &text, bool latitude);
    QString uuid(int index) const;
    void setUuid(int index, const QString &text);
    void setServerAddress(QString TMrvTimeSyncModule::*field, const QString &text);
    // The application menu's "Update Setup in Corvane 3..." becomes "Send Setup to Corvane 3..." in its place.
    void swapCorvane3MenuItem();

    QPointer<TDeviceView> m_deviceView;
    QStringList m_timezones;
    TLocationService m_locationService;
    QString m_pendingStationNumber;
};
