/*
 * Checks three checksum functions against fixed values, and the 16-bit one also by a property of
 * its result. Each row feeds the same bytes to all three, which shows where the two 32-bit
 * functions agree and where they part.
 */
#include "checksums.h"
#include "ttestenv.h"

#include <QtTest>

class TestChecksums : public QObject
{
    Q_OBJECT

private slots:
    void table_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<quint32>("crc16");
        QTest::addColumn<quint32>("crc32signExt");
        QTest::addColumn<quint32>("crc32std");
        QTest::newRow("123456789") << QByteArray("123456789") << 0x31C3u << 0xCBF43926u << 0xCBF43926u;
        QTest::newRow("empty") << QByteArray() << 0u << 0u << 0u;
        QTest::newRow("abc") << QByteArray("abc") << 0x9DD6u << 0x352441C2u << 0x352441C2u;
        // A zero byte leaves the 16-bit CRC at 0, the same as for no data, while both 32-bit
        // results change.
        QTest::newRow("0x00") << QByteArray(1, '\x00') << 0u << 0xD202EF8Du << 0xD202EF8Du;
        // Bytes from 0x80 up set the two 32-bit results apart: here and in the next row they
        // differ by an XOR of 0x00FFFFFF.
        QTest::newRow("0xFF") << QByteArray(1, '\xFF') << 0x1EF0u << 0xFFFFFFFFu << 0xFF000000u;
        QTest::newRow("0x80") << QByteArray(1, '\x80') << 0x9188u << 0x3F459352u << 0x3FBA6CADu;
        QTest::newRow("e acute") << QByteArray("\xC3\xA9") << 0x67C4u << 0x23F962B3u << 0x0E048D3Eu;
    }
    void table()
    {
        QFETCH(QByteArray, data);
        QFETCH(quint32, crc16);
        QFETCH(quint32, crc32signExt);
        QFETCH(quint32, crc32std);
        QCOMPARE(crc16Xmodem(data), crc16);
        QCOMPARE(crc32SignExtended(data), crc32signExt);
        QCOMPARE(crc32(data), crc32std);
    }

    // The XModem trailer: appending the big-endian CRC to a block makes the CRC over both zero.
    void crc16OverBlockWithTrailerIsZero()
    {
        QByteArray block(128, '\x1A');
        block.replace(0, 9, "123456789");
        const quint32 c = crc16Xmodem(block);
        // The result comes in 32 bits, but only its low 16 go into the trailer below.
        QVERIFY(c <= 0xFFFF);
        block.append(char(c >> 8)).append(char(c & 0xFF));
        QCOMPARE(crc16Xmodem(block), 0u);
    }
};

QUILLMAR_TEST_MAIN(TestChecksums)
#include "tst_checksums.moc"
