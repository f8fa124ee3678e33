#pragma once

#include <QBluetoothUuid>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class TGattController;
class TGattService;

// Byte stream to a station over the Bluetooth LE serial service 0xFEFB: data in chunks of at most mtu bytes,
// paced by credits in both directions. Lives in the I/O thread (parent: the I/O client); nothing here is
// thread-safe and nothing needs to be.
//
// The transport talks to the radio through the small GATT interface of TGattController/TGattService, so
// that tests can drive it with a fake peripheral. Sending paces itself: one chunk per send credit, the next
// chunk after a short pause (this Bluetooth stack reports no readiness for writes without response), and at
// once when credits arrive while none were left.
class TBleSerial : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 ServiceUuid16 = 0xFEFB;
    static const QBluetoothUuid DataToStationUuid;
    static const QBluetoothUuid DataFromStationUuid;
    static const QBluetoothUuid CreditsToStationUuid;
    static const QBluetoothUuid CreditsFromStationUuid;
    static const QBluetoothUuid MtuUuid;
    // The error text of a data chunk the Bluetooth stack refused to send.
    static const QString WriteFailedError;

    static constexpr int InitialRxCredits = 240;
    static constexpr int RxCreditsLowWater = 15;

    // Delays of the transport; tests shorten them.
    struct Timing
    {
        int connectedDelayMs = 1000;  // from the first acknowledged credit grant to connected()
        int retryDelayMs = 1000;      // from the first connection error to the retry
        int failedDelayMs = 1000;     // from a failed subscription to connectFailed()
    };
    static void setTiming(const Timing &timing);
    static Timing timing();

    // Creates the controller for a device id (a Bluetooth address or device UUID text). The default makes a
    // QtBluetooth central; tests install a fake. The transport owns what the factory returns.
    using ControllerFactory = std::function<TGattController *(const QString &deviceId)>;
    static void setControllerFactory(ControllerFactory factory);

    explicit TBleSerial(QObject *parent = nullptr);
    ~TBleSerial() override;

    // deviceId := text up to its first ";" (the scanner's entries carry ";" and the device name).
    void setDevice(const QString &text);
    QString deviceId() const { return m_deviceId; }

    // -1 while not connected, 0 for empty data, else data.size(): the bytes are accepted, not yet sent.
    qint64 write(const QByteArray &data);
    QByteArray readAll();
    void close();

    bool isConnected() const { return m_connected; }
    int mtu() const { return int(m_mtu); }
    int txCredits() const { return m_txCredits; }
    int rxCredits() const { return m_rxCredits; }
    int pendingTxBytes() const { return m_txBuffer.size(); }

    // Pause between two chunks while data and credits remain: ceil(max(mtu x 0.125, 10)) ms.
    int chunkPauseMs() const;

signals:
    void connected();
    void connectFailed();
    void bytesWritten(qlonglong bytes);
    void readyRead();
    void error(const QString &s);
    void restartTimer();

public slots:
    bool doOpenInSlot();

private slots:
    void deviceConnected();
    void errorReceived(const QString &text);
    void deviceDisconnected();
    void addLowEnergyService(const QBluetoothUuid &uuid);
    void serviceScanDone();
    void serviceDetailsDiscovered(int newState);
    void characteristicChanged(const QBluetoothUuid &characteristic, const QByteArray &ba);
    void characteristicWritten(const QBluetoothUuid &characteristic, const QByteArray &newValue);

private:
    bool subscribe(const QBluetoothUuid &characteristic, bool indication);
    bool grantRxCredits(int n);
    void sendNextChunk();
    bool writeChunk(const QByteArray &chunk);
    void scheduleNextChunk();
    void deleteController();

    unsigned int m_mtu = 20;
    bool m_retryAllowed = true;
    bool m_connected = false;
    QString m_deviceId;
    int m_rxCredits = 0;
    QByteArray m_rxBuffer;
    int m_txCredits = 0;
    QByteArray m_txBuffer;
    TGattController *m_controller = nullptr;
    QList<TGattService *> m_services;
    TGattService *m_serialService = nullptr;
    bool m_chunkScheduled = false;
    int m_generation = 0; // bumped by close(): timers of an earlier link do nothing
};
