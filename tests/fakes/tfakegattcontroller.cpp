/*
 * Plays a BLE peripheral by emitting the controller signals a transport waits for. Results arrive
 * from zero timers, never inside the call that asked for them, and the script fields are read when
 * the timer fires.
 */
#include "tfakegattcontroller.h"

#include "tfakegattservice.h"

#include <QTimer>

TFakeGattController::TFakeGattController(const QString &id, QObject *parent)
    : TGattController(parent)
    , deviceId(id)
    , services({QBluetoothUuid(quint16(0x180F)), QBluetoothUuid(quint16(0xFEFB))})
{
}

void TFakeGattController::connectToDevice()
{
    // Having this as context drops the pending call if the controller is deleted first.
    QTimer::singleShot(0, this, [this] {
        if (connectError.isEmpty())
            emit connected();
        else
            emit errorOccurred(connectError);
    });
}

void TFakeGattController::disconnectFromDevice()
{
    disconnectCalled = true;
}

void TFakeGattController::discoverServices()
{
    QTimer::singleShot(0, this, [this] {
        for (const QBluetoothUuid &uuid : qAsConst(services))
            emit serviceDiscovered(uuid);
        emit discoveryFinished();
    });
}

TGattService *TFakeGattController::createServiceObject(const QBluetoothUuid &uuid)
{
    if (refuseServiceObjects)
        return nullptr;
    auto *service = new TFakeGattService(uuid);
    // Stored before the callback runs, so a script can already use serialService().
    if (uuid == QBluetoothUuid(quint16(0xFEFB)))
        m_serial = service;
    if (onServiceCreated)
        onServiceCreated(service);
    return service;
}
