#pragma once

#include "tgattcontroller.h"

class QLowEnergyController;

// TGattController over QtBluetooth's central-role low-energy controller. The device id is either a
// Bluetooth address ("00:11:22:33:44:55", what the scanner lists on Linux) or a device UUID text.
class TQtGattController : public TGattController
{
    Q_OBJECT

public:
    explicit TQtGattController(const QString &deviceId, QObject *parent = nullptr);
    ~TQtGattController() override;

    void connectToDevice() override;
    void disconnectFromDevice() override;
    void discoverServices() override;
    TGattService *createServiceObject(const QBluetoothUuid &uuid) override;

private:
    QLowEnergyController *m_controller = nullptr;
};
