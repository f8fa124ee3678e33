/*
 * Passes each request straight to a QLowEnergyController and its signals on as those of the base
 * class, so callers need no QtBluetooth controller type. The work is asynchronous: connect, wait
 * for connected, discover services, and only then create service objects.
 */
#include "tqtgattcontroller.h"

#include "tqtgattservice.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceInfo>
#include <QLowEnergyController>

TQtGattController::TQtGattController(const QString &deviceId, QObject *parent)
    : TGattController(parent)
{
    // Text that is no Bluetooth address parses to a null address, and the id is then read as a
    // UUID, the form in which Apple platforms identify devices.
    const QBluetoothAddress address(deviceId);
    const QBluetoothDeviceInfo info = address.isNull()
        ? QBluetoothDeviceInfo(QBluetoothUuid(deviceId), QStringLiteral("Plovex_BLE"), 0)
        : QBluetoothDeviceInfo(address, QStringLiteral("Plovex_BLE"), 0);
    m_controller = QLowEnergyController::createCentral(info);
    connect(m_controller, &QLowEnergyController::connected, this, &TGattController::connected);
    connect(m_controller, &QLowEnergyController::disconnected, this, &TGattController::disconnected);
    connect(m_controller, QOverload<QLowEnergyController::Error>::of(&QLowEnergyController::error), this,
            [this](QLowEnergyController::Error) { emit errorOccurred(m_controller->errorString()); });
    connect(m_controller, &QLowEnergyController::serviceDiscovered, this, &TGattController::serviceDiscovered);
    connect(m_controller, &QLowEnergyController::discoveryFinished, this, &TGattController::discoveryFinished);
}

TQtGattController::~TQtGattController()
{
    // createCentral was given no parent, so nothing else deletes the controller.
    delete m_controller;
}

void TQtGattController::connectToDevice()
{
    m_controller->connectToDevice();
}

void TQtGattController::disconnectFromDevice()
{
    m_controller->disconnectFromDevice();
}

void TQtGattController::discoverServices()
{
    m_controller->discoverServices();
}

TGattService *TQtGattController::createServiceObject(const QBluetoothUuid &uuid)
{
    QLowEnergyService *service = m_controller->createServiceObject(uuid);
    // Qt returns null for a service the device has not reported, and that null is passed on.
    // Otherwise the wrapper takes over the Qt service, and having no parent itself, it is the
    // caller's to delete.
    return service ? new TQtGattService(service) : nullptr;
}
