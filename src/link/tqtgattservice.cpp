/*
 * Adapts one QLowEnergyService to an interface that names characteristics and descriptors by UUID.
 * Each call looks the UUID up again in the Qt service, so no handles are kept here, and lookups
 * find nothing until discoverDetails has filled in the service. Results of writes and changes come
 * back later as signals.
 */
#include "tqtgattservice.h"

#include <QLowEnergyService>

TQtGattService::TQtGattService(QLowEnergyService *service, QObject *parent)
    : TGattService(parent)
    , m_service(service)
{
    connect(m_service, &QLowEnergyService::stateChanged, this,
            [this](QLowEnergyService::ServiceState state) { emit stateChanged(int(state)); });
    connect(m_service, &QLowEnergyService::characteristicChanged, this,
            [this](const QLowEnergyCharacteristic &c, const QByteArray &v) { emit characteristicChanged(c.uuid(), v); });
    connect(m_service, &QLowEnergyService::characteristicWritten, this,
            [this](const QLowEnergyCharacteristic &c, const QByteArray &v) { emit characteristicWritten(c.uuid(), v); });
}

TQtGattService::~TQtGattService()
{
    delete m_service;
}

QBluetoothUuid TQtGattService::serviceUuid() const
{
    return m_service->serviceUuid();
}

void TQtGattService::discoverDetails()
{
    m_service->discoverDetails();
}

bool TQtGattService::hasCharacteristic(const QBluetoothUuid &characteristic) const
{
    return m_service->characteristic(characteristic).isValid();
}

bool TQtGattService::hasDescriptor(const QBluetoothUuid &characteristic, const QBluetoothUuid &descriptor) const
{
    // An unknown characteristic yields an invalid object whose descriptor is invalid too, so one
    // check covers both lookups.
    return m_service->characteristic(characteristic).descriptor(descriptor).isValid();
}

bool TQtGattService::writeDescriptor(const QBluetoothUuid &characteristic, const QBluetoothUuid &descriptor,
                                     const QByteArray &value)
{
    const QLowEnergyDescriptor d = m_service->characteristic(characteristic).descriptor(descriptor);
    if (!d.isValid())
        return false;
    m_service->writeDescriptor(d, value);
    // True means the request was handed to Qt, not that the device has accepted it.
    return true;
}

bool TQtGattService::writeCharacteristic(const QBluetoothUuid &characteristic, const QByteArray &value,
                                         bool withResponse)
{
    const QLowEnergyCharacteristic c = m_service->characteristic(characteristic);
    // Writing needs the details discovered; in any other state, such as after a disconnect, false
    // is returned and nothing is sent.
    if (!c.isValid() || m_service->state() != QLowEnergyService::ServiceDiscovered)
        return false;
    m_service->writeCharacteristic(c, value,
                                   withResponse ? QLowEnergyService::WriteWithResponse
                                                : QLowEnergyService::WriteWithoutResponse);
    return true;
}
