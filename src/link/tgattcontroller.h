#pragma once

#include <QBluetoothUuid>
#include <QObject>
#include <QString>

class TGattService;

// The part of a Bluetooth LE central the serial transport needs: connect, discover services, create service
// objects. Implemented over QtBluetooth by TQtGattController and by a fake peripheral in the tests.
class TGattController : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void connectToDevice() = 0;
    virtual void disconnectFromDevice() = 0;
    virtual void discoverServices() = 0;
    // A new service object for a discovered service (caller owns it), or nullptr when none can be made.
    virtual TGattService *createServiceObject(const QBluetoothUuid &uuid) = 0;

signals:
    void connected();
    void disconnected();
    void errorOccurred(const QString &text);
    void serviceDiscovered(const QBluetoothUuid &uuid);
    void discoveryFinished();
};
