#pragma once

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QBluetoothUuid>
#include <QList>
#include <QObject>
#include <QStringList>

// Finds the program's loggers among the Bluetooth LE devices in range: a low-energy discovery of at most
// 10000 ms keeping the devices that advertise the serial service 0xFEFB and whose name begins with "MV2X". In a
// demo run with "QUILLMAR_BLE_LOOPBACK" set (TLinkEndpoints) it finds the one loopback station instead.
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

    // Error codes of error(int).
    enum ScanError { PoweredOff = 1, InputOutput = 2, OtherError = 3 };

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

    QBluetoothDeviceDiscoveryAgent *m_agent = nullptr;
    QList<QBluetoothDeviceInfo> m_found;
    bool m_scanning = false;
};
