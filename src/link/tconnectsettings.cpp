/*
 * Builds a connection record with its start values and answers questions about connect types. The
 * default constructor goes through the non-loading one and then runs load(), which takes the
 * connect type from an installed callback and the host, port and names from the application
 * settings, while the password is only wrapped in a deferred fetch. The callback is shared by the
 * whole process and guarded by a mutex.
 */
#include "tconnectsettings.h"

#include "tappsettings.h"
#include "tcredentialstore.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QSettings>

#include <atomic>
#include <memory>

Q_LOGGING_CATEGORY(lcConnectSettings, "quillmar.link")

const QString TConnectSettings::BLE = QStringLiteral("BLE");
const QString TConnectSettings::Modem = QStringLiteral("Modem");
const QString TConnectSettings::Rirovazide = QStringLiteral("Rirovazide");
const QString TConnectSettings::Serial = QStringLiteral("Serial");
const QString TConnectSettings::StationWiFi = QStringLiteral("Station Wi-Fi");
const QString TConnectSettings::TCPIP = QStringLiteral("TCP/IP");
const QString TConnectSettings::USB = QStringLiteral("USB");

const QString TConnectSettings::KeyTcpipHost = QStringLiteral("Connect/TCPIPHost");
const QString TConnectSettings::KeyTcpipPort = QStringLiteral("Connect/TCPIPPort");
const QString TConnectSettings::KeyRirovazideStationName = QStringLiteral("Connect/RirovazideStationName");
const QString TConnectSettings::KeyRirovazideUserName = QStringLiteral("Connect/RirovazideUserName");
const QString TConnectSettings::KeyRirovazideUserPassword = QStringLiteral("Connect/RirovazideUserPassword");
const QString TConnectSettings::KeySerialPort = QStringLiteral("Connect/SerialPort");

namespace {
QMutex g_sourceMutex;
// Empty until a source is installed, and empty again after a null function is passed in; load()
// then falls back to Serial.
std::function<QString()> g_defaultConnectTypeSource;
}

TConnectSettings::TConnectSettings()
    : TConnectSettings(NoLoad())
{
    load();
}

TConnectSettings::TConnectSettings(NoLoad)
    : connectType(Serial)
{
    // Idempotent; done here so the type is known before the first queued signal carries one.
    qRegisterMetaType<TConnectSettings>("TConnectSettings");
}

void TConnectSettings::setDefaultConnectTypeSource(std::function<QString()> source)
{
    QMutexLocker lock(&g_sourceMutex);
    g_defaultConnectTypeSource = std::move(source);
}

void TConnectSettings::load()
{
    // The callback is copied under the lock but called after it is released. A source that itself
    // builds a TConnectSettings would otherwise lock this non-recursive mutex twice and hang.
    std::function<QString()> source;
    {
        QMutexLocker lock(&g_sourceMutex);
        source = g_defaultConnectTypeSource;
    }
    connectType = source ? source() : Serial;

    // The unique_ptr takes over the settings object and deletes it when load() returns.
    std::unique_ptr<QSettings> settings(TAppSettings::settings());
    tcpipHost = settings->value(KeyTcpipHost, QString()).toString();
    tcpipPort = settings->value(KeyTcpipPort, 3001).toInt();
    redirStationName = settings->value(KeyRirovazideStationName, QString()).toString();
    redirUserName = settings->value(KeyRirovazideUserName, QString()).toString();
    // Only the lambda is stored here; the credential store is read when some copy of this secret
    // first needs its text.
    redirPassword = TDeferredSecret::fetchedBy([] { return TCredentialStore::instance()->read(KeyRirovazideUserPassword); });
    serialPort = settings->value(KeySerialPort, QString()).toString();
    // A stored port wins. Otherwise the first available one is taken, and with an empty list the
    // field stays empty.
    if (serialPort.isEmpty()) {
        const QStringList ports = availableSerialPorts();
        if (!ports.isEmpty())
            serialPort = ports.first();
    }
}

QString TConnectSettings::titleAddendum() const
{
    if (connectType == Serial)
        return serialPort;
    // Host "shack" with port 3001 gives "shack:3001".
    if (connectType == TCPIP)
        return tcpipHost + QLatin1Char(':') + QString::number(tcpipPort);
    if (connectType == Modem)
        return phoneNumber;
    return connectType;
}

QStringList TConnectSettings::connectTypes()
{
    static const QStringList types = {BLE, Modem, Rirovazide, Serial, StationWiFi, TCPIP, USB};
    return types;
}

bool TConnectSettings::isConnectType(const QString &text)
{
    return connectTypes().contains(text);
}

QStringList TConnectSettings::availableSerialPorts()
{
    const QStringList ports;
    // Asked by every new set of connection settings: said once a run, not once a record.
    static std::atomic<bool> told{false};
    // exchange() sets the flag and returns its old value in one step, so of several threads
    // arriving together just one logs.
    if (!told.exchange(true))
        qCDebug(lcConnectSettings) << "Available serial ports" << ports;
    return ports;
}

QStringList TConnectSettings::availableUsbDevices()
{
    return QStringList();
}

bool operator==(const TConnectSettings &a, const TConnectSettings &b)
{
    // The && chain stops at the first difference, so a deferred password is fetched for comparison
    // only when the fields before it match and the two records do not share one secret.
    return a.connectType == b.connectType && a.tcpipHost == b.tcpipHost && a.tcpipPort == b.tcpipPort
        && a.redirStationName == b.redirStationName && a.redirUserName == b.redirUserName
        && a.redirPassword == b.redirPassword && a.serialPort == b.serialPort && a.usbDevice == b.usbDevice
        && a.bleDevice == b.bleDevice && a.phoneNumber == b.phoneNumber && a.useInitString == b.useInitString
        && a.initString == b.initString && a.baudRate == b.baudRate && a.parity == b.parity
        && a.dataBits == b.dataBits && a.stopBits == b.stopBits && a.hardwareFlow == b.hardwareFlow;
}
