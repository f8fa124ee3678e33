#include "tbleserialscanner.h"

#include "tlinkendpoints.h"
#include "tplatforminfo.h"

#include <QBluetoothLocalDevice>
#include <QBluetoothUuid>
#include <QLoggingCategory>
#include <QTimer>

Q_LOGGING_CATEGORY(lcBleScan, "quillmar.link.ble")

namespace {
TBleSerialScanner::AdapterProbe g_adapterProbe;

bool hasAdapter()
{
    if (g_adapterProbe)
        return g_adapterProbe();
    return !QBluetoothLocalDevice::allDevices().isEmpty();
}
} // namespace

void TBleSerialScanner::setAdapterProbe(const AdapterProbe &probe)
{
    g_adapterProbe = probe;
}

TBleSerialScanner::TBleSerialScanner(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<QBluetoothDeviceInfo>("QBluetoothDeviceInfo");
    m_scriptTimer.setSingleShot(true);
    connect(&m_scriptTimer, &QTimer::timeout, this, [this] {
        if (m_scriptError != QBluetoothDeviceDiscoveryAgent::NoError) {
            deviceScanError(m_scriptError);
            return;
        }
        m_found = m_scriptFound;
        deviceScanFinished();
    });
}

void TBleSerialScanner::setScript(const QList<ScriptedScan> &scans)
{
    m_script = scans;
    m_scriptedScans = 0;
}

void TBleSerialScanner::startScriptedScan(const ScriptedScan &scan)
{
    m_scriptFound = scan.found;
    m_scriptError = scan.error;
    m_scriptTimer.start(scan.delayMs);
}

void TBleSerialScanner::ensureAgent()
{
    // Made on the first scan, not with the connection screen: the Bluetooth stack's complaints about a
    // missing adapter or service then come once, when Bluetooth is used, and never on a plain start.
    if (m_agent)
        return;
    m_agent = new QBluetoothDeviceDiscoveryAgent();
    m_agent->setLowEnergyDiscoveryTimeout(ScanTimeoutMs);
    connect(m_agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this, &TBleSerialScanner::addDevice);
    connect(m_agent, QOverload<QBluetoothDeviceDiscoveryAgent::Error>::of(&QBluetoothDeviceDiscoveryAgent::error),
            this, &TBleSerialScanner::deviceScanError);
    connect(m_agent, &QBluetoothDeviceDiscoveryAgent::finished, this, &TBleSerialScanner::deviceScanFinished);
    connect(m_agent, &QBluetoothDeviceDiscoveryAgent::canceled, this, &TBleSerialScanner::deviceScanCanceled);
}

TBleSerialScanner::~TBleSerialScanner()
{
    if (!m_agent)
        return;
    m_agent->disconnect(this);
    if (m_agent->isActive())
        m_agent->stop();
    delete m_agent;
}

void TBleSerialScanner::setScanning(bool scanning)
{
    if (m_scanning == scanning)
        return;
    m_scanning = scanning;
    emit scanningChanged();
}

void TBleSerialScanner::startScan()
{
    m_found.clear();
    setScanning(true);
    if (!m_script.isEmpty()) {
        startScriptedScan(m_script.at(qMin(m_scriptedScans, m_script.size() - 1)));
        ++m_scriptedScans;
        return;
    }
    if (!TLinkEndpoints::bleLoopback().host.isEmpty()) {
        // Demo run without a radio: the loopback station is the one logger in range.
        QBluetoothDeviceInfo loopback(QBluetoothAddress(QStringLiteral("00:00:00:00:00:01")),
                                      QStringLiteral("MV2X Loopback"), 0);
        loopback.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
        startScriptedScan({500, {loopback}});
        return;
    }
    ensureAgent();
    m_agent->setLowEnergyDiscoveryTimeout(ScanTimeoutMs);
    qCDebug(lcBleScan) << "BLE SCAN TIMEOUT:" << m_agent->lowEnergyDiscoveryTimeout();
    m_agent->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
}

void TBleSerialScanner::stopScan()
{
    if (m_scriptTimer.isActive()) {
        m_scriptTimer.stop();
        deviceScanCanceled();
        return;
    }
    if (m_agent)
        m_agent->stop();
}

void TBleSerialScanner::addDevice(const QBluetoothDeviceInfo &info)
{
    qCDebug(lcBleScan) << "BLE DEVICE" << info.address().toString() << info.deviceUuid().toString() << info.name();
    for (const QBluetoothUuid &uuid : info.serviceUuids()) {
        if (uuid.toString().startsWith(QLatin1String("{0000fefb-")) && info.name().startsWith(QLatin1String("MV2X")))
            m_found.append(info);
    }
}

void TBleSerialScanner::deviceScanFinished()
{
    setScanning(false);
    emit scanCompleted();
    qCDebug(lcBleScan) << "BLE scan complete, found:" << m_found.size();
}

void TBleSerialScanner::deviceScanCanceled()
{
    setScanning(false);
    emit scanCanceled();
    qCDebug(lcBleScan) << "BLE scan canceled.";
}

void TBleSerialScanner::deviceScanError(QBluetoothDeviceDiscoveryAgent::Error e)
{
    setScanning(false);
    qCDebug(lcBleScan) << "BLE scan failed:" << e;
    // A desktop without any adapter fails the discovery with whatever error its Bluetooth stack picks; that is
    // no fault to report but a fact to state. Asked only now, so that a working scan never waits for it.
    if (!TPlatformInfo::isMobile() && !hasAdapter()) {
        qCDebug(lcBleScan) << "No Bluetooth adapter on this computer";
        emit error(NoAdapter);
        return;
    }
    if (e == QBluetoothDeviceDiscoveryAgent::PoweredOffError)
        emit error(PoweredOff);
    else if (e == QBluetoothDeviceDiscoveryAgent::InputOutputError)
        emit error(InputOutput);
    else
        emit error(OtherError);
}

QStringList TBleSerialScanner::foundDevices() const
{
    // Apple platforms name peripherals by a device UUID; elsewhere (and wherever no UUID is known, as on a
    // Linux desktop emulating the phone) the Bluetooth address is what the transport connects to.
    const bool apple = TPlatformInfo::isiOS() || TPlatformInfo::isOSX();
    QStringList entries;
    for (const QBluetoothDeviceInfo &info : m_found) {
        QString name = info.name();
        if (name.startsWith(QLatin1String("MV2X")) && !name.startsWith(QLatin1String("MV2X-")))
            name.insert(4, QLatin1Char('-'));
        const QString id = apple && !info.deviceUuid().isNull() ? info.deviceUuid().toString()
                                                                : info.address().toString();
        entries << id + QLatin1Char(';') + name;
    }
    return entries;
}
