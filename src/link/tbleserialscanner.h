#pragma once

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QBluetoothUuid>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

// Finds the program's loggers among the Bluetooth LE devices in range: a low-energy discovery of at most
// 10000 ms keeping the devices that advertise the serial service 0xFEFB and whose name begins with "MV2X". In a
// demo run with "QUILLMAR_BLE_LOOPBACK" set (TLinkEndpoints) it finds the one loopback station instead, and a
// test scripts what each scan finds (setScript): both run without a radio.
// Entries are "<device id>;<name>", the form station records keep in bleDevice. Runs on the GUI thread.
class TBleSerialScanner : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool scanning READ isScanning NOTIFY scanningChanged)

public:
    static constexpr int ScanTimeoutMs = 10000;

    explicit TBleSerialScanner(QObject *parent = nullptr);
    ~TBleSerialScanner() override;

    Q_INVOKABLE void startScan();
    Q_INVOKABLE void stopScan();
    Q_INVOKABLE QStringList foundDevices() const;
    bool isScanning() const { return m_scanning; }

    // One scan without a radio: it ends (scanCompleted) after delayMs having found these devices, taken as
    // they are (the radio's filter of addDevice() does not apply); or, with an error, it fails as the radio's
    // discovery would (deviceScanError).
    struct ScriptedScan
    {
        int delayMs = 0;
        QList<QBluetoothDeviceInfo> found;
        QBluetoothDeviceDiscoveryAgent::Error error = QBluetoothDeviceDiscoveryAgent::NoError;
    };
    // Scans from now on follow the script, one step a scan; scans beyond its end repeat its last step. An empty
    // script gives the radio (or the loopback station) back. stopScan() during a scripted scan cancels it as the
    // radio would (scanCanceled).
    void setScript(const QList<ScriptedScan> &scans);

    // Error codes of error(int). NoAdapter: the scan failed on a computer that has no Bluetooth adapter at all
    // (a desktop condition; a phone always has its radio, at worst switched off).
    enum ScanError { PoweredOff = 1, InputOutput = 2, OtherError = 3, NoAdapter = 4 };

    // Whether the computer has a Bluetooth adapter; asked only after a failed scan on a desktop. By default
    // the Bluetooth stack's list of local adapters; tests replace it (an empty function restores the default).
    using AdapterProbe = std::function<bool()>;
    static void setAdapterProbe(const AdapterProbe &probe);

signals:
    void scanCanceled();
    void error(int result);
    void scanCompleted();
    void scanningChanged();

public slots:
    void addDevice(const QBluetoothDeviceInfo &info);
    void deviceScanFinished();
    void deviceScanCanceled();
    void deviceScanError(QBluetoothDeviceDiscoveryAgent::Error e);

private:
    void setScanning(bool scanning);
    void ensureAgent();
    void startScriptedScan(const ScriptedScan &scan);

    QBluetoothDeviceDiscoveryAgent *m_agent = nullptr;
    QList<ScriptedScan> m_script;
    int m_scriptedScans = 0;
    QTimer m_scriptTimer; // the scripted scan under way
    QList<QBluetoothDeviceInfo> m_scriptFound;
    QBluetoothDeviceDiscoveryAgent::Error m_scriptError = QBluetoothDeviceDiscoveryAgent::NoError;
    QList<QBluetoothDeviceInfo> m_found;
    bool m_scanning = false;
};
