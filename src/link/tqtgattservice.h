/*
 * Declares the wrapper that lets code written against TGattService drive a real Bluetooth LE
 * service.
 */
#pragma once

#include "tgattservice.h"

class QLowEnergyService;

// TGattService over a QtBluetooth service object, which it owns.
class TQtGattService : public TGattService
{
    Q_OBJECT

public:
    // service must not be null: the constructor connects to it and the methods use it unchecked.
    explicit TQtGattService(QLowEnergyService *service, QObject *parent = nullptr);
    ~TQtGattService() override;

    QBluetoothUuid serviceUuid() const override;
    void discoverDetails() override;
    bool hasCharacteristic(const QBluetoothUuid &characteristic) const override;
    bool hasDescriptor(const QBluetoothUuid &characteristic, const QBluetoothUuid &descriptor) const override;
    bool writeDescriptor(const QBluetoothUuid &characteristic, const QBluetoothUuid &descriptor,
                         const QByteArray &value) override;
    bool writeCharacteristic(const QBluetoothUuid &characteristic, const QByteArray &value,
                             bool withResponse) override;

private:
    // Deleted in the destructor, so nobody else may delete it.
    QLowEnergyService *m_service;
};
