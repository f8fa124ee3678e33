/*
 * Plays the peer's side of a BLE serial link in memory. Accepted writes are appended to one shared
 * list, from which the two query methods at the end pick theirs. Acknowledgements, automatic
 * credits and scripted replies are posted with zero timers, so the client has returned from its
 * write before it hears them, whereas the indicate and notify methods emit at once. Removing a
 * characteristic or descriptor makes the lookups fail, and the write methods ask those lookups
 * first.
 */
#include "tfakegattservice.h"

#include "tbleserial.h"

#include <QTimer>

TFakeGattService::TFakeGattService(const QBluetoothUuid &uuid, QObject *parent)
    : TGattService(parent)
    , m_uuid(uuid)
{
}

void TFakeGattService::discoverDetails()
{
    // Both states come in one later turn of the event loop, so a caller may still connect to
    // stateChanged after calling this. With this as context, the timer dies with the object.
    QTimer::singleShot(0, this, [this] {
        emit stateChanged(RemoteServiceDiscovering);
        emit stateChanged(RemoteServiceDiscovered);
    });
}

bool TFakeGattService::hasCharacteristic(const QBluetoothUuid &characteristic) const
{
    static const QList<QBluetoothUuid> known = {TBleSerial::DataToStationUuid, TBleSerial::DataFromStationUuid,
                                                TBleSerial::CreditsToStationUuid, TBleSerial::CreditsFromStationUuid,
                                                TBleSerial::MtuUuid};
    return known.contains(characteristic) && !m_missing.contains(characteristic);
}

bool TFakeGattService::hasDescriptor(const QBluetoothUuid &characteristic, const QBluetoothUuid &descriptor) const
{
    // Asking hasCharacteristic() first means that a removed characteristic loses its descriptor as
    // well. 0x2902 is the standard Client Characteristic Configuration descriptor.
    return hasCharacteristic(characteristic) && descriptor == QBluetoothUuid(quint16(0x2902))
        && !m_missingDescriptor.contains(characteristic);
}

bool TFakeGattService::writeDescriptor(const QBluetoothUuid &characteristic, const QBluetoothUuid &descriptor,
                                       const QByteArray &value)
{
    if (!hasDescriptor(characteristic, descriptor))
        return false;
    writes.append({characteristic, descriptor, value, true});
    // The value written is not looked at, and the credit count is read when the timer fires, not
    // now.
    if (characteristic == TBleSerial::DataFromStationUuid && m_autoCredits > 0)
        QTimer::singleShot(0, this, [this] { indicateCredits(m_autoCredits); });
    return true;
}

bool TFakeGattService::writeCharacteristic(const QBluetoothUuid &characteristic, const QByteArray &value,
                                           bool withResponse)
{
    if (!hasCharacteristic(characteristic))
        return false;
    // A refused write leaves no trace: it is neither recorded nor acknowledged, and the responder
    // does not see it.
    if (characteristic == TBleSerial::DataToStationUuid && m_refuseData)
        return false;
    writes.append({characteristic, QBluetoothUuid(), value, withResponse});
    if (withResponse)
        QTimer::singleShot(0, this, [this, characteristic, value] { emit characteristicWritten(characteristic, value); });
    if (characteristic == TBleSerial::DataToStationUuid && m_responder) {
        QTimer::singleShot(0, this, [this, value] {
            indicateCredits(1);
            // Text is kept across chunks because a line may span several. "A\rB\rC" calls the
            // responder with "A" and "B" and keeps "C" for the next chunk.
            m_line += value;
            int cr;
            while ((cr = m_line.indexOf('\r')) >= 0) {
                const QByteArray reply = m_responder(m_line.left(cr));
                m_line.remove(0, cr + 1);
                // A 45-byte reply goes out as 20, 20 and 5 bytes; an empty one notifies nothing.
                for (int i = 0; i < reply.size(); i += 20)
                    notifyData(reply.mid(i, 20));
            }
        });
    }
    return true;
}

void TFakeGattService::indicateCredits(int credits)
{
    // The count travels as one byte, so just its low eight bits arrive: 10 is sent as 0x0A.
    emit characteristicChanged(TBleSerial::CreditsFromStationUuid, QByteArray(1, char(credits)));
}

void TFakeGattService::notifyData(const QByteArray &packet)
{
    emit characteristicChanged(TBleSerial::DataFromStationUuid, packet);
}

void TFakeGattService::indicateMtu(const QByteArray &value)
{
    emit characteristicChanged(TBleSerial::MtuUuid, value);
}

QList<QByteArray> TFakeGattService::dataChunks()
{
    QList<QByteArray> out;
    for (const Write &w : qAsConst(writes)) {
        // Descriptor writes share the list and may name the same characteristic; the null
        // descriptor tells the data apart from them.
        if (w.characteristic == TBleSerial::DataToStationUuid && w.descriptor.isNull())
            out << w.value;
    }
    return out;
}

QList<QByteArray> TFakeGattService::creditGrants()
{
    QList<QByteArray> out;
    for (const Write &w : qAsConst(writes)) {
        if (w.characteristic == TBleSerial::CreditsToStationUuid && w.descriptor.isNull())
            out << w.value;
    }
    return out;
}
