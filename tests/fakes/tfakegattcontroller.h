#pragma once

#include "tfakegattservice.h"
#include "tgattcontroller.h"

#include <QList>
#include <QPointer>

#include <functional>


// A scriptable peripheral for the BLE transport's tests: connects (or fails) on the next turn of the event
// loop, offers the listed services and hands out TFakeGattService objects. Install it through
// TBleSerial::setControllerFactory; every connect attempt (a retry too) makes a new controller.
class TFakeGattController : public TGattController
{
    Q_OBJECT

public:
    explicit TFakeGattController(const QString &deviceId, QObject *parent = nullptr);

    void connectToDevice() override;
    void disconnectFromDevice() override;
    void discoverServices() override;
    TGattService *createServiceObject(const QBluetoothUuid &uuid) override;

    // Script.
    QString deviceId;
    QString connectError;              // non-empty: connecting fails with this text
    QList<QBluetoothUuid> services;    // offered services (default: a battery service and 0xFEFB)
    bool refuseServiceObjects = false;
    // Called for every service object made, to script it (auto credits, responder ...).
    std::function<void(TFakeGattService *)> onServiceCreated;

    TFakeGattService *serialService() const { return m_serial; }
    bool disconnectCalled = false;

    // The station drops the link.
    void dropLink() { emit disconnected(); }

private:
    QPointer<TFakeGattService> m_serial;
};
