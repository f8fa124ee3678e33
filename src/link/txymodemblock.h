#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The X/YModem wire format shared by the sender and the receiver: control bytes, block framing with the
// CRC-16/XMODEM trailer, the YModem header block and its file-name rules. Plain functions on bytes, so that
// both state machines and their tests use one definition of the frame.
//
// Block layout: header byte (SOH for 128 data bytes, STX for 1024, BigBlock for any other length), block
// number (low 8 bits), its complement, the data, CRC high byte, CRC low byte.
class TXYModemBlock
{
public:
    static constexpr char SOH = 0x01;
    static constexpr char STX = 0x02;
    static constexpr char EOT = 0x04;
    static constexpr char BigBlock = 0x05;   // 32768 data bytes in practice
    static constexpr char ACK = 0x06;
    static constexpr char NAK = 0x15;
    static constexpr char CAN = 0x18;
    static constexpr char SUB = 0x1A;        // padding of a short last data block
    static constexpr char PollBig = 'B';     // receiver ready, asks for 32768-byte blocks
    static constexpr char PollCrc = 'C';     // receiver ready, CRC mode

    static constexpr int SmallSize = 128;
    static constexpr int OneKSize = 1024;
    static constexpr int BigSize = 32768;
    static constexpr int Overhead = 5;       // header byte, number, complement, two CRC bytes

    // CRC-16/XMODEM of the data part (polynomial 0x1021, initial 0, no reflection, no final xor; check value
    // 0x31C3 for "123456789").
    static quint16 crc(const QByteArray &data);

    // One framed block around data as given (no padding added); the header byte follows from the length.
    static QByteArray frame(quint8 number, const QByteArray &data);

    // The data part of data block `number` (from 1) cut from `all` at (number - 1) * blockSize, padded with SUB
    // to 128 bytes (up to 128), 1024 (up to 1024) or blockSize. Empty when the offset lies at or beyond the end.
    // *unpadded receives the length before padding.
    static QByteArray dataPart(const QByteArray &all, int number, int blockSize, int *unpadded = nullptr);

    // YModem block 0 data part (128 bytes): bare name, NUL, decimal size, blank, octal modification time
    // (seconds since 1970 UTC, no leading zeros), NUL padding. A name too long to leave room for the size and
    // the time is shortened at a character boundary, keeping its extension where it can.
    static QByteArray headerData(const QString &name, qint64 size, const QDateTime &modified);

    // The end-of-batch block: block 0 with 128 NUL bytes, framed.
    static QByteArray endOfBatch();

    // Data length that a block with this header byte carries.
    static int dataLengthFor(char header);

    // Fields read from a received header's data part.
    struct Header
    {
        QString name;       // as sent, before any reduction
        QString sizeText;   // decimal digits up to the first blank; empty when the sender left it out
    };
    static Header parseHeader(const QByteArray &data);

    // Reduces a received name to a bare file name: '/' and '\' become '_'. Returns an empty text for names
    // that cannot be a file of their own ("", ".", ".."), which the receiver refuses.
    static QString bareName(const QString &name);
};
