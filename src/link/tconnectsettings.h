#pragma once

#include "tdeferredsecret.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <functional>

// How to reach one station: the connect type and the parameters of every kind of link. A plain copyable
// record; the I/O client receives its copy through a queued signal, hence the metatype registration.
class TConnectSettings
{
public:
    // Connect-type texts; every comparison with a connect type is exact and case-sensitive.
    static const QString BLE;
    static const QString Modem;
    static const QString Rirovazide;
    static const QString Serial;
    static const QString StationWiFi;
    static const QString TCPIP;
    static const QString USB;

    // Settings keys of the connection defaults, and the credential entry of the relay password.
    static const QString KeyTcpipHost;
    static const QString KeyTcpipPort;
    static const QString KeyRirovazideStationName;
    static const QString KeyRirovazideUserName;
    static const QString KeyRirovazideUserPassword;
    static const QString KeySerialPort;

    TConnectSettings();
    TConnectSettings(const TConnectSettings &) = default;
    TConnectSettings &operator=(const TConnectSettings &) = default;

    // Fills the fields from the current station's default connect type, the settings and (when the password
    // is first read) the credential store. The other fields keep their defaults.
    void load();

    // What the device page shows after the application name in the window title.
    QString titleAddendum() const;

    // The connect types in the order the program lists them.
    static QStringList connectTypes();
    static bool isConnectType(const QString &text);

    // Serial ports and USB devices of the machine; none exist for this program on this platform.
    static QStringList availableSerialPorts();
    static QStringList availableUsbDevices();

    // The station table model installs a source of its current record's default connect type while it
    // exists; without one (at start-up) a new record starts with "Serial".
    static void setDefaultConnectTypeSource(std::function<QString()> source);

    QString connectType;
    QString tcpipHost;
    int tcpipPort = 3001;
    QString redirStationName;
    QString redirUserName;
    // Asked of the credential store when first read (a connect through the relay, the password field), never
    // while a record is only built.
    TDeferredSecret redirPassword;
    QString serialPort;
    QString usbDevice;
    QString bleDevice;
    QString phoneNumber;
    bool useInitString = false;
    QString initString;
    int baudRate = 115200;
    int parity = 0;
    int dataBits = 8;
    int stopBits = 0;
    bool hardwareFlow = true;

private:
    // The constructor without loading, for the copies built inside this class.
    struct NoLoad {};
    explicit TConnectSettings(NoLoad);
};

bool operator==(const TConnectSettings &a, const TConnectSettings &b);
inline bool operator!=(const TConnectSettings &a, const TConnectSettings &b) { return !(a == b); }

Q_DECLARE_METATYPE(TConnectSettings)
