#pragma once

#include "tgattservice.h"

#include <QList>
#include <QSet>

#include <functional>

// A scriptable GATT service for the BLE transport's tests. By default it has the five characteristics of
// the serial service, each with its configuration descriptor. It records every write; writes with
// response are acknowledged (characteristicWritten) on the next turn of the event loop.
// The station side is played by the test: indicateCredits(), notifyData(), indicateMtu(); or automatically
// with setAutoCredits() and setResponder().
class TFakeGattService : public TGattService
{
    Q_OBJECT

public:
    struct Write
    {
        QBluetoothUuid characteristic;
        QBluetoothUuid descriptor; // null for characteristic writes
        QByteArray value;
        bool withResponse = false;
    };

    explicit TFakeGattService(const QBluetoothUuid &uuid, QObject *parent = nullptr);

    QBluetoothUuid serviceUuid() const override { return m_uuid; }
    void discoverDetails() override;
    bool hasCharacteristic(const QBluetoothUuid &characteristic) const override;
    bool hasDescriptor(const QBluetoothUuid &characteristic, const QBluetoothUuid &descriptor) const override;
    bool writeDescriptor(const QBluetoothUuid &characteristic, const QBluetoothUuid &descriptor,
                         const QByteArray &value) override;
    bool writeCharacteristic(const QBluetoothUuid &characteristic, const QByteArray &value,
                             bool withResponse) override;

    // Script.
    void removeCharacteristic(const QBluetoothUuid &characteristic) { m_missing.insert(characteristic); }
    void removeDescriptorOf(const QBluetoothUuid &characteristic) { m_missingDescriptor.insert(characteristic); }
    void setRefuseDataWrites(bool refuse) { m_refuseData = refuse; }
    // Send credits granted as soon as the data notifications are switched on (0: none).
    void setAutoCredits(int credits) { m_autoCredits = credits; }
    // Answers each "\r"-ended text written to the station with these bytes, notified in 20-byte packets,
    // and grants one send credit back for every chunk received.
    void setResponder(std::function<QByteArray(const QByteArray &line)> responder) { m_responder = std::move(responder); }

    void indicateCredits(int credits);
    void notifyData(const QByteArray &packet);
    void indicateMtu(const QByteArray &value);

    QList<Write> writes;
    QList<QByteArray> dataChunks(); // the chunks written to data-to-station, in order
    QList<QByteArray> creditGrants(); // values written to credits-to-station

private:
    QBluetoothUuid m_uuid;
    QSet<QBluetoothUuid> m_missing;
    QSet<QBluetoothUuid> m_missingDescriptor;
    bool m_refuseData = false;
    int m_autoCredits = 0;
    std::function<QByteArray(const QByteArray &)> m_responder;
    QByteArray m_line;
};
