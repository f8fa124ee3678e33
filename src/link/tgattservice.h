#pragma once

#include <QBluetoothUuid>
#include <QByteArray>
#include <QObject>

// One GATT service as the serial transport uses it. Characteristics are named by UUID; writes return false
// when the characteristic (or descriptor) does not exist or the stack refused the write at once.
class TGattService : public QObject
{
    Q_OBJECT

public:
    // Same values as QLowEnergyService::ServiceState for the states the transport looks at.
    enum State { InvalidService = 0, RemoteService = 1, RemoteServiceDiscovering = 2, RemoteServiceDiscovered = 3 };

    using QObject::QObject;

    virtual QBluetoothUuid serviceUuid() const = 0;
    virtual void discoverDetails() = 0;
    virtual bool hasCharacteristic(const QBluetoothUuid &characteristic) const = 0;
    virtual bool hasDescriptor(const QBluetoothUuid &characteristic, const QBluetoothUuid &descriptor) const = 0;
    virtual bool writeDescriptor(const QBluetoothUuid &characteristic, const QBluetoothUuid &descriptor,
                                 const QByteArray &value) = 0;
    virtual bool writeCharacteristic(const QBluetoothUuid &characteristic, const QByteArray &value,
                                     bool withResponse) = 0;

signals:
    void stateChanged(int newState);
    void characteristicChanged(const QBluetoothUuid &characteristic, const QByteArray &value);
    void characteristicWritten(const QBluetoothUuid &characteristic, const QByteArray &value);
};
