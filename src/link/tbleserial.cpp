/*
 * Carries a byte stream to and from a station over a Bluetooth Low Energy service, with credits as
 * flow control. Opening runs through the controller's signals: connect, find the services, read
 * the serial service's details, subscribe, grant credits; the first confirmed credit write marks
 * the link connected. Outgoing bytes wait in a buffer and leave in paced chunks, each costing one
 * credit from the station, while each incoming packet uses up one granted by the program. Delayed
 * steps remember m_generation, which close() raises, so a timer from before a close does nothing.
 */
#include "tbleserial.h"

#include "tgattcontroller.h"
#include "tgattservice.h"
#include "tqtgattcontroller.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QRegularExpression>
#include <QTimer>

#include <cmath>

Q_LOGGING_CATEGORY(lcBle, "quillmar.link.ble")

const QBluetoothUuid TBleSerial::DataToStationUuid(QStringLiteral("{00000001-0000-1000-8000-008025000000}"));
const QBluetoothUuid TBleSerial::DataFromStationUuid(QStringLiteral("{00000002-0000-1000-8000-008025000000}"));
const QBluetoothUuid TBleSerial::CreditsToStationUuid(QStringLiteral("{00000003-0000-1000-8000-008025000000}"));
const QBluetoothUuid TBleSerial::CreditsFromStationUuid(QStringLiteral("{00000004-0000-1000-8000-008025000000}"));
const QBluetoothUuid TBleSerial::MtuUuid(QStringLiteral("{0000000A-0000-1000-8000-008025000000}"));
const QString TBleSerial::WriteFailedError = QStringLiteral("BLE WRITE FAILED");

namespace {
// Guards the two settings below, which all objects of the class share. Readers take a copy under
// the lock.
QMutex g_configMutex;
TBleSerial::Timing g_timing;
TBleSerial::ControllerFactory g_factory;

const QBluetoothUuid kClientConfigUuid(quint16(0x2902));
}

void TBleSerial::setTiming(const Timing &timing)
{
    QMutexLocker lock(&g_configMutex);
    g_timing = timing;
}

TBleSerial::Timing TBleSerial::timing()
{
    QMutexLocker lock(&g_configMutex);
    return g_timing;
}

void TBleSerial::setControllerFactory(ControllerFactory factory)
{
    QMutexLocker lock(&g_configMutex);
    g_factory = std::move(factory);
}

TBleSerial::TBleSerial(QObject *parent)
    : QObject(parent)
{
}

TBleSerial::~TBleSerial()
{
    deleteController();
}

void TBleSerial::deleteController()
{
    // The services go before the controller that created them. m_serialService points to one of
    // them, so it is only cleared, not deleted again.
    qDeleteAll(m_services);
    m_services.clear();
    m_serialService = nullptr;
    delete m_controller;
    m_controller = nullptr;
}

void TBleSerial::setDevice(const QString &text)
{
    m_deviceId = text;
    // Cuts the text at the first semicolon: "AB12;Creek" leaves "AB12".
    m_deviceId.remove(QRegularExpression(QStringLiteral(";.*")));
}

int TBleSerial::chunkPauseMs() const
{
    // Allows 0.125 ms per byte, but at least 10 ms, rounded up. An MTU of 20 gives 2.5 and so 10
    // ms; an MTU of 244 gives 30.5 and so 31 ms.
    return int(std::ceil(std::max(double(m_mtu) * 0.125, 10.0)));
}

bool TBleSerial::doOpenInSlot()
{
    if (m_connected)
        return true;
    deleteController();
    ControllerFactory factory;
    {
        QMutexLocker lock(&g_configMutex);
        // Copied so that the factory runs without the lock; one that called timing() while it was
        // held would block forever.
        factory = g_factory;
    }
    m_controller = factory ? factory(m_deviceId) : new TQtGattController(m_deviceId);
    // The signals are connected before connectToDevice(), so that an early one is not missed.
    connect(m_controller, &TGattController::connected, this, &TBleSerial::deviceConnected);
    connect(m_controller, &TGattController::errorOccurred, this, &TBleSerial::errorReceived);
    connect(m_controller, &TGattController::disconnected, this, &TBleSerial::deviceDisconnected);
    connect(m_controller, &TGattController::serviceDiscovered, this, &TBleSerial::addLowEnergyService);
    connect(m_controller, &TGattController::discoveryFinished, this, &TBleSerial::serviceScanDone);
    m_controller->connectToDevice();
    // True means only that the attempt has begun; its outcome comes through connected() or
    // connectFailed().
    return true;
}

void TBleSerial::deviceConnected()
{
    if (m_controller)
        m_controller->discoverServices();
}

void TBleSerial::addLowEnergyService(const QBluetoothUuid &uuid)
{
    TGattService *service = m_controller ? m_controller->createServiceObject(uuid) : nullptr;
    if (!service) {
        emit error(QStringLiteral("Failed creating BLE service"));
        return;
    }
    // Kept even when it is not the serial service, since deleteController() deletes what this list
    // holds.
    m_services.append(service);
    bool ok = false;
    // The call on the left sets ok, so it must stay in front. A UUID without a 16-bit form leaves
    // ok false and does not match.
    if (uuid.toUInt16(&ok) == ServiceUuid16 && ok)
        m_serialService = service;
}

void TBleSerial::serviceScanDone()
{
    if (!m_serialService) {
        emit error(QStringLiteral("Failed finding Plovex BLE service"));
        return;
    }
    connect(m_serialService, &TGattService::stateChanged, this, &TBleSerial::serviceDetailsDiscovered);
    connect(m_serialService, &TGattService::characteristicChanged, this, &TBleSerial::characteristicChanged);
    connect(m_serialService, &TGattService::characteristicWritten, this, &TBleSerial::characteristicWritten);
    m_serialService->discoverDetails();
}

void TBleSerial::serviceDetailsDiscovered(int newState)
{
    // The state may change several times; only the one that says the details are known leads on.
    if (newState != TGattService::RemoteServiceDiscovered)
        return;
    qCDebug(lcBle) << "BLE discovery complete";
    // A service without the characteristics the program writes to could never carry a command or a
    // credit: it fails the connect now, like a failed subscription, instead of connecting to a dead end.
    const bool writable = m_serialService->hasCharacteristic(DataToStationUuid)
        && m_serialService->hasCharacteristic(CreditsToStationUuid);
    if (!writable)
        qCWarning(lcBle) << "Invalid UART Data RX or Credits RX characteristic";
    // The chain stops at the first subscription that fails. The credits are granted last because
    // the confirmation of that write marks the link connected, which must not happen before the
    // subscriptions are requested.
    if (writable && subscribe(CreditsFromStationUuid, true) && subscribe(DataFromStationUuid, false)
        && subscribe(MtuUuid, true)) {
        grantRxCredits(InitialRxCredits);
        return;
    }
    // If close() runs during the delay, the numbers differ and the old failure is not reported
    // against a newer attempt.
    const int generation = m_generation;
    QTimer::singleShot(timing().failedDelayMs, this, [this, generation] {
        if (generation == m_generation)
            emit connectFailed();
    });
}

bool TBleSerial::subscribe(const QBluetoothUuid &characteristic, bool indication)
{
    if (!m_serialService || !m_serialService->hasCharacteristic(characteristic)) {
        qCWarning(lcBle) << (indication ? "Invalid characteristic for indication"
                                        : "Invalid characteristic for notification");
        return false;
    }
    if (!m_serialService->hasDescriptor(characteristic, kClientConfigUuid)) {
        qCWarning(lcBle) << (indication ? "Invalid descriptor for indication" : "Invalid descriptor for notification");
        return false;
    }
    // The descriptor takes a 16-bit value, low byte first: 2 turns indications on, 1
    // notifications.
    const QByteArray value = indication ? QByteArray::fromHex("0200") : QByteArray::fromHex("0100");
    return m_serialService->writeDescriptor(characteristic, kClientConfigUuid, value);
}

bool TBleSerial::grantRxCredits(int n)
{
    if (!m_serialService || !m_serialService->hasCharacteristic(CreditsToStationUuid)) {
        qCWarning(lcBle) << "Invalid UART Credits RX characteristic";
        return false;
    }
    // The count travels in a single byte, so n must not exceed 255.
    m_rxCredits += n;
    m_serialService->writeCharacteristic(CreditsToStationUuid, QByteArray(1, char(n)), true);
    return true;
}

void TBleSerial::characteristicWritten(const QBluetoothUuid &characteristic, const QByteArray &newValue)
{
    if (characteristic == CreditsToStationUuid) {
        // Later credit grants are confirmed here too, but only the first one starts the
        // connected() signal. write() already accepts data during the delay before that signal.
        if (!m_connected) {
            m_connected = true;
            const int generation = m_generation;
            QTimer::singleShot(timing().connectedDelayMs, this, [this, generation] {
                if (generation == m_generation && m_connected)
                    emit connected();
            });
        }
        return;
    }
    if (characteristic == DataToStationUuid)
        return; // pacing runs on its own timer here
    qCDebug(lcBle) << "Unrecognized lech written:" << characteristic.toString() << newValue.toHex();
}

void TBleSerial::errorReceived(const QString &text)
{
    // An error on a working link is only passed on. Before that, the first failure leads to one
    // more attempt if m_retryAllowed is set, and the next one to connectFailed().
    if (m_connected) {
        emit error(text);
        return;
    }
    qCDebug(lcBle) << "BLE layer connection failed:" << text;
    if (m_retryAllowed) {
        close();
        m_retryAllowed = false;
        qCDebug(lcBle) << "RETRYING BLE CONNECT";
        emit restartTimer();
        // Must be read after close(), which raises the number; an earlier value would not match
        // and the retry would be dropped. A further close() during the delay cancels the retry.
        const int generation = m_generation;
        // doOpenInSlot() deletes the controller, whose signal is still being handled here, so it
        // has to wait for the event loop.
        QTimer::singleShot(timing().retryDelayMs, this, [this, generation] {
            if (generation == m_generation)
                doOpenInSlot();
        });
        return;
    }
    emit connectFailed();
}

void TBleSerial::deviceDisconnected()
{
    // Not reached when the program itself closes the link, because close() cuts the signals first.
    emit error(QStringLiteral("BLE device disconnected."));
}

void TBleSerial::characteristicChanged(const QBluetoothUuid &characteristic, const QByteArray &ba)
{
    if (characteristic == CreditsFromStationUuid) {
        const int before = m_txCredits;
        // Read as unsigned, so that a byte of 0xC8 adds 200 credits instead of taking 56 away.
        m_txCredits += ba.isEmpty() ? 0 : int(static_cast<unsigned char>(ba.at(0)));
        // With no credits scheduleNextChunk() sets no timer, so waiting bytes stand still until
        // this restarts them. With credits left, sending is already under way.
        if (before == 0 && !m_txBuffer.isEmpty()) {
            const int generation = m_generation;
            QTimer::singleShot(0, this, [this, generation] {
                if (generation == m_generation)
                    sendNextChunk();
            });
        }
        return;
    }
    if (characteristic == DataFromStationUuid) {
        if (ba.isEmpty())
            return;
        m_rxCredits -= 1;
        const bool wasEmpty = m_rxBuffer.isEmpty();
        m_rxBuffer.append(ba);
        // Signalled only when the buffer was empty, so a reader must take everything with
        // readAll(); bytes arriving on top of unread ones raise no new signal.
        if (wasEmpty)
            emit readyRead();
        // Topping up before the count reaches zero lets the station go on sending while the new
        // grant is on its way.
        if (m_rxCredits <= RxCreditsLowWater)
            grantRxCredits(InitialRxCredits);
        return;
    }
    if (characteristic == MtuUuid) {
        // A zero is ignored: chunks of no bytes would use up the credits without emptying the
        // buffer.
        if (!ba.isEmpty() && ba.at(0) != 0) {
            const unsigned int value = static_cast<unsigned char>(ba.at(0));
            qCDebug(lcBle) << "TIO_UART_MTU_TX =" << value;
            m_mtu = value;
            qCDebug(lcBle) << "Using MTU" << m_mtu;
        } else {
            qCDebug(lcBle) << "Empty TIO_UART_MTU_TX indication";
        }
        return;
    }
    qCDebug(lcBle) << "Unhandled characteristic change" << characteristic.toString() << ba.toHex();
}

qint64 TBleSerial::write(const QByteArray &data)
{
    if (!m_connected)
        return -1;
    if (data.isEmpty())
        return 0;
    m_txBuffer.append(data);
    sendNextChunk();
    // This is the number of bytes taken into the buffer; bytesWritten() tells when they have left.
    return data.size();
}

QByteArray TBleSerial::readAll()
{
    QByteArray out = m_rxBuffer;
    m_rxBuffer.clear();
    return out;
}

bool TBleSerial::writeChunk(const QByteArray &chunk)
{
    if (!m_serialService || !m_serialService->hasCharacteristic(DataToStationUuid)) {
        qCWarning(lcBle) << "Invalid UART Data RX characteristic";
        return false;
    }
    if (!m_serialService->writeCharacteristic(DataToStationUuid, chunk, false)) {
        qCWarning(lcBle) << "BLE data write refused," << chunk.size() << "bytes not sent";
        return false;
    }
    return true;
}

void TBleSerial::sendNextChunk()
{
    // Cleared first because this may be the timer's own call; otherwise scheduleNextChunk() would
    // take the timer for still pending and sending would stop.
    m_chunkScheduled = false;
    if (m_txBuffer.isEmpty() || m_txCredits <= 0)
        return;
    // With an MTU of 20 and enough credits, 50 bytes go out as 20, 20 and 10 and cost three
    // credits.
    const QByteArray chunk = m_txBuffer.left(int(m_mtu));
    m_txBuffer.remove(0, chunk.size());
    m_txCredits -= 1;
    // Only bytes that went out count as written. A chunk the stack refuses is lost, and with it the command
    // it belonged to: say so at once rather than leave the consumer to time out in silence.
    if (!writeChunk(chunk)) {
        // The rest goes too, as the station could make nothing of a command with a piece missing.
        m_txBuffer.clear();
        emit error(WriteFailedError);
        return;
    }
    emit bytesWritten(chunk.size());
    scheduleNextChunk();
}

void TBleSerial::scheduleNextChunk()
{
    // A slot of bytesWritten() may call write() and set the timer already; the flag prevents a
    // second one. Without credits the next grant resumes the sending.
    if (m_chunkScheduled || m_txBuffer.isEmpty() || m_txCredits <= 0)
        return;
    m_chunkScheduled = true;
    const int generation = m_generation;
    QTimer::singleShot(chunkPauseMs(), this, [this, generation] {
        if (generation == m_generation)
            sendNextChunk();
    });
}

void TBleSerial::close()
{
    // Makes the callbacks of timers still running do nothing when they fire.
    ++m_generation;
    m_chunkScheduled = false;
    if (m_controller) {
        // The signals are cut before disconnecting, so a wanted close is not reported as an error.
        // The controller is not deleted here, because errorReceived() calls close() from within
        // one of its signals; deleteController() does that later.
        m_controller->QObject::disconnect(this);
        m_controller->disconnectFromDevice();
    }
    if (m_txCredits < 1)
        qCWarning(lcBle) << "NO MORE TX CREDITS on port close";
    if (m_connected) {
        qCDebug(lcBle) << "Setting BLE connected flag to false";
        m_connected = false;
    }
}
