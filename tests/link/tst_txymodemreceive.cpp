/*
 * Checks TXYModemReceive as the receiving end of XModem and YModem, from the first poll to the
 * stored file. Most tests play the station themselves: they build blocks with header() and
 * dataBlock(), pass them straight to onDataReceived() and compare the answers recorded from the
 * client's writeData signal. The remaining ones run over the connection, against the fake peer as
 * sender or against the sb and sx programs. The usual order is link(), prepare(), the spies, then
 * initiateReceive(), because prepare() hands over the client that link() creates and the first
 * poll is written inside initiateReceive().
 */
#include "tfakexymodempeer.h"
#include "tioclient.h"
#include "tlrzszpeer.h"
#include "ttestenv.h"
#include "txymodemreceive.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// A byte literal with embedded NULs.
#define B(s) QByteArray(s, int(sizeof(s)) - 1)

namespace {

// Control bytes of the protocol: ACK accepts a block, NAK asks for it again, EOT ends a file. CAN,
// 0x18, is written out where it is used.
const char ACK = 0x06;
const char NAK = 0x15;
const char EOT = 0x04;

// Repeatable pseudo-random bytes: the same seed gives the same sequence, and a shorter array is a
// prefix of a longer one. The arithmetic wraps at 32 bits by design of quint32.
QByteArray patterned(int size, int seed = 11)
{
    QByteArray ba(size, Qt::Uninitialized);
    quint32 x = quint32(seed) * 2654435761u + 3;
    for (int i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        // Takes bits 16 to 23, because the low bits of such a generator repeat after a few steps;
        // bit 0 merely alternates.
        ba[i] = char(x >> 16);
    }
    return ba;
}

// Header block as a station writes it: name, NUL, size, blank, octal fields, NUL padding.
QByteArray header(const QByteArray &nameAndFields)
{
    QByteArray d = nameAndFields;
    // The fields must fit in 128 bytes. "a.bin", a NUL and "10 0" take 10 bytes, so 118 NULs
    // follow.
    d.append(QByteArray(128 - d.size(), '\0'));
    return TFakeXYModemPeer::block(0x01, 0, d);
}

// The start byte fixes the block length: 0x01 means 128, 0x02 means 1024, and other values give
// 32768 here. The data must not be longer than that.
QByteArray dataBlock(quint8 number, const QByteArray &data, char head = 0x02)
{
    const int n = head == 0x01 ? 128 : (head == 0x02 ? 1024 : 32768);
    QByteArray d = data;
    // SUB, 0x1A, fills the rest. The last 476 bytes of a 1500-byte file get 548 of them in a
    // 1024-byte block.
    d.append(QByteArray(n - d.size(), 0x1A));
    return TFakeXYModemPeer::block(head, number, d);
}

// Joins argument 0 of all recorded signals, so a check does not depend on how the bytes were split
// over writes. It serves writeData and bufferReceived alike, as both carry the bytes first.
QByteArray bytesOf(const QSignalSpy &spy)
{
    QByteArray out;
    for (const auto &args : spy)
        out += args.at(0).toByteArray();
    return out;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // The marker keeps a file that cannot be opened apart from one that is empty, which matters
    // for the zero-byte transfer.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

class TestTXYModemReceive : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFakeXYModemPeer> m_peer;
    std::unique_ptr<TIOClient> m_io;
    std::unique_ptr<QTemporaryDir> m_dir;

    // With the Raw role the test supplies the station's bytes itself; the Sender role makes the
    // peer run the sending side.
    void link(TFakeXYModemPeer::Role role = TFakeXYModemPeer::Role::Raw)
    {
        m_peer.reset(new TFakeXYModemPeer(role));
        QVERIFY(m_peer->listen());
        m_io.reset(new TIOClient);
        QVERIFY(TFakeXYModemPeer::connectClient(m_io.get(), m_peer->port()));
    }

    // Call it after the client has been created, since the receiver gets the pointer held in m_io
    // at that moment. The 3000 ms tick is long enough that no timed poll mixes into the answers of
    // a test that feeds its blocks without waiting; tests of silence pass a shorter one.
    void prepare(TXYModemReceive &r, int tickMs = 3000)
    {
        m_dir.reset(new QTemporaryDir);
        r.setIoClient(m_io.get());
        r.setTimerIntervalMs(tickMs);
        r.setTargetDirectory(m_dir->path());
    }

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("quillmar.link.bytes.debug=false"));
    }

    void cleanup()
    {
        // The receiver was a local of the test and is already gone, so the client, the peer and
        // the folder can be freed.
        m_io.reset();
        m_peer.reset();
        m_dir.reset();
    }

    // One file as a station sends it, the answers checked byte for byte; the file keeps exactly the
    // announced size (the last block's padding is dropped).
    void standardBatch()
    {
        link();
        TXYModemReceive r;
        prepare(r);
        QSignalSpy writes(m_io.get(), qOverload<const QByteArray &, bool, bool, bool>(&TIOClient::writeData));
        QSignalSpy buffers(&r, &TXYModemReceive::bufferReceived);
        QSignalSpy done(&r, &TXYModemReceive::complete);
        const QByteArray content = patterned(1500);

        r.initiateReceive();
        QCOMPARE(bytesOf(writes), QByteArray("C"));
        // The literal is split after \0 because an octal escape takes up to three digits: "\01500"
        // would begin with the single byte \015.
        r.onDataReceived(header(B("log.csv\0" "1500 14350275510 100644 0 1 1500")));
        // The header is accepted with ACK, and a second 'C' asks for the data. The literal is
        // split because "\x06C" would be read as one hex escape.
        QCOMPARE(bytesOf(writes), QByteArray("C\x06" "C"));
        QCOMPARE(r.total(), 1500);
        QCOMPARE(r.status(), QStringLiteral("Receiving \"log.csv\""));
        r.onDataReceived(dataBlock(1, content.left(1024)));
        r.onDataReceived(dataBlock(2, content.mid(1024)));
        QCOMPARE(bytesOf(writes), QByteArray("C\x06" "C\x06\x06"));
        // Two blocks carry 2048 bytes, but the progress stops at the announced 1500.
        QCOMPARE(r.count(), 1500);
        r.onDataReceived(QByteArray(1, EOT));
        // The first EOT is answered with NAK, so a stray byte that looks like EOT does not end the
        // file; the repeated EOT is accepted.
        QCOMPARE(bytesOf(writes).right(1), QByteArray(1, NAK));
        r.onDataReceived(QByteArray(1, EOT));
        QCOMPARE(bytesOf(writes).right(2), QByteArray("\x06" "C"));
        // The file is finished but the batch is not: the 'C' asks for another header, and only one
        // with an empty name completes the receive.
        QCOMPARE(done.count(), 0);
        r.onDataReceived(TFakeXYModemPeer::block(0x01, 0, QByteArray(128, '\0')));
        // Both ACK bytes in one write: the sender may close the link as soon as it reads the first.
        QCOMPARE(writes.last().at(0).toByteArray(), QByteArray("\x06\x06"));
        QCOMPARE(done.count(), 1);
        QCOMPARE(r.status(), QStringLiteral("Transfer complete."));
        QVERIFY(!r.active());

        QCOMPARE(readFile(m_dir->filePath(QStringLiteral("log.csv"))), content);
        QCOMPARE(bytesOf(buffers), content);
    }

    void headerInPieces()
    {
        link();
        TXYModemReceive r;
        prepare(r);
        QSignalSpy writes(m_io.get(), qOverload<const QByteArray &, bool, bool, bool>(&TIOClient::writeData));
        r.initiateReceive();
        const QByteArray h = header(B("a.bin\0" "10 0"));
        r.onDataReceived(h.left(50));
        // The block is 3 + 128 + 2 = 133 bytes long. After 50 + 82 = 132 the receiver must still
        // be silent, and the last CRC byte brings the answer.
        r.onDataReceived(h.mid(50, 82));
        QCOMPARE(bytesOf(writes), QByteArray("C"));
        r.onDataReceived(h.mid(132));
        QCOMPARE(bytesOf(writes), QByteArray("C\x06" "C"));
        QCOMPARE(r.state(), TXYModemReceive::State::WaitData);
    }

    void headerFields_data()
    {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("total");
        QTest::newRow("size then octal fields") << B("f.txt\0" "1234 777 644") << "Receiving \"f.txt\"" << 1234;
        // The macro drops just the terminator the compiler adds, so the written NUL stays and
        // these are six bytes. A missing size counts as 0.
        QTest::newRow("no size") << B("f.txt\0") << "Receiving \"f.txt\"" << 0;
        // The name has 25 letters; the status shows the first 20 and three dots.
        QTest::newRow("long name") << B("abcdefghijklmnopqrstuvwxy\0" "5")
                                   << "Receiving \"abcdefghijklmnopqrst...\"" << 5;
    }
    void headerFields()
    {
        QFETCH(QByteArray, fields);
        QFETCH(QString, status);
        QFETCH(int, total);
        link();
        TXYModemReceive r;
        prepare(r);
        r.initiateReceive();
        r.onDataReceived(header(fields));
        QCOMPARE(r.status(), status);
        QCOMPARE(r.total(), total);
    }

    // A sender cannot place a file outside the temporary folder.
    void headerNames_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("file");   // empty: refused
        // Each separator and each control character becomes one underscore, so "../evil.txt" keeps
        // its dots but no longer names a parent folder.
        QTest::newRow("parent and slash") << QByteArray("../evil.txt") << ".._evil.txt";
        QTest::newRow("folders") << QByteArray("a/b\\c.txt") << "a_b_c.txt";
        QTest::newRow("absolute") << QByteArray("/etc/passwd") << "_etc_passwd";
        QTest::newRow("line break") << QByteArray("log\r\n.csv") << "log__.csv";
        QTest::newRow("escape sequence") << QByteArray("\x1b[31mred") << "_[31mred";
        // These two names hold nothing to replace yet stand for folders, so they are refused
        // instead of rewritten.
        QTest::newRow("dot") << QByteArray(".") << QString();
        QTest::newRow("dot dot") << QByteArray("..") << QString();
    }
    void headerNames()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, file);
        link();
        TXYModemReceive r;
        prepare(r);
        QSignalSpy writes(m_io.get(), qOverload<const QByteArray &, bool, bool, bool>(&TIOClient::writeData));
        QSignalSpy err(&r, &TXYModemReceive::error);
        r.initiateReceive();
        r.onDataReceived(header(name + B("\0" "3")));
        if (file.isEmpty()) {
            QCOMPARE(err.count(), 1);
            QCOMPARE(err.first().first().toString(), QStringLiteral("Failed creating file"));
            // Three CAN bytes tell the sender that the receiver has given up.
            QVERIFY(bytesOf(writes).endsWith(QByteArray(3, 0x18)));
            QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        } else {
            r.onDataReceived(dataBlock(1, "xyz", 0x01));
            QCOMPARE(err.count(), 0);
            // QDir::Hidden is needed because ".._evil.txt" starts with a dot and would be left out
            // of the list on Unix.
            QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{file});
            // No EOT has been sent yet, so the block's bytes must already be readable from disk,
            // cut to the announced three.
            QCOMPARE(readFile(m_dir->filePath(file)), QByteArray("xyz"));
        }
    }

    void repeatedBlockIsAckedNotDuplicated()
    {
        link();
        TXYModemReceive r;
        prepare(r);
        QSignalSpy writes(m_io.get(), qOverload<const QByteArray &, bool, bool, bool>(&TIOClient::writeData));
        QSignalSpy buffers(&r, &TXYModemReceive::bufferReceived);
        r.initiateReceive();
        r.onDataReceived(header(B("r.bin\0" "2000")));
        const QByteArray content = patterned(2000);
        r.onDataReceived(dataBlock(1, content.left(1024)));
        writes.clear();
        // A sender repeats a block when the ACK for it got lost. It needs another ACK to move on,
        // but the data must not be stored twice.
        r.onDataReceived(dataBlock(1, content.left(1024)));
        QCOMPARE(bytesOf(writes), QByteArray(1, ACK));
        // bufferReceived fires for the repeat too, with an empty array; otherwise the last entry
        // would still hold the 1024 bytes of the first delivery.
        QCOMPARE(buffers.last().first().toByteArray(), QByteArray());
        QCOMPARE(r.count(), 1024);
        r.onDataReceived(dataBlock(2, content.mid(1024)));
        r.onDataReceived(QByteArray(1, EOT));
        QCOMPARE(readFile(m_dir->filePath(QStringLiteral("r.bin"))), content);
    }

    void badCrcNakedThreeTimesThenError()
    {
        link();
        TXYModemReceive r;
        prepare(r);
        QSignalSpy writes(m_io.get(), qOverload<const QByteArray &, bool, bool, bool>(&TIOClient::writeData));
        QSignalSpy err(&r, &TXYModemReceive::error);
        r.initiateReceive();
        r.onDataReceived(header(B("c.bin\0" "1024")));
        QByteArray bad = dataBlock(1, patterned(1024));
        // Byte 500 lies in the data, which starts at offset 3, so the number and its complement
        // still agree and only the CRC fails.
        bad[500] = char(bad[500] ^ 0x40);
        writes.clear();
        for (int i = 0; i < 3; ++i)
            r.onDataReceived(bad);
        QCOMPARE(bytesOf(writes), QByteArray(3, NAK));
        QCOMPARE(err.count(), 0);
        // Three bad copies are each answered with NAK; the fourth uses up the retries and ends the
        // receive.
        r.onDataReceived(bad);
        QCOMPARE(err.count(), 1);
        QCOMPARE(err.first().first().toString(), QStringLiteral("Error due to corruption in received data"));
        QVERIFY(bytesOf(writes).endsWith(QByteArray(3, 0x18)));
    }

    void foreignBlockNumberIsOutOfSync()
    {
        link();
        TXYModemReceive r;
        prepare(r);
        QSignalSpy err(&r, &TXYModemReceive::error);
        r.initiateReceive();
        r.onDataReceived(header(B("s.bin\0" "3000")));
        // Block 1 is due. Number 3 is neither that nor a repeat of the block before, and its
        // complement and CRC are right, so asking again would not help.
        r.onDataReceived(dataBlock(3, patterned(1024)));
        QCOMPARE(err.count(), 1);
        QCOMPARE(err.first().first().toString(), QStringLiteral("Error due to data out of sync"));
    }

    // A block number and complement that disagree were damaged on the way: NAK and a retry, not the end.
    void damagedBlockNumberIsNaked_data()
    {
        QTest::addColumn<int>("at");
        QTest::newRow("number") << 1;
        QTest::newRow("complement") << 2;
    }

    void damagedBlockNumberIsNaked()
    {
        QFETCH(int, at);
        link();
        TXYModemReceive r;
        prepare(r);
        QSignalSpy writes(m_io.get(), qOverload<const QByteArray &, bool, bool, bool>(&TIOClient::writeData));
        QSignalSpy err(&r, &TXYModemReceive::error);
        r.initiateReceive();
        r.onDataReceived(header(B("d.bin\0" "1024")));
        const QByteArray good = dataBlock(1, patterned(1024));
        QByteArray damaged = good;
        // Flipping one bit turns number 1 into 17, or its complement 254 into 238; either way the
        // two no longer add up to 255.
        damaged[at] = char(damaged[at] ^ 0x10);
        writes.clear();
        r.onDataReceived(damaged);
        QCOMPARE(bytesOf(writes), QByteArray(1, NAK));
        QCOMPARE(err.count(), 0);
        // The undamaged copy is then taken as block 1, which shows that the NAK did not move the
        // expected number on.
        r.onDataReceived(good);
        QCOMPARE(bytesOf(writes), QByteArray(1, NAK) + QByteArray(1, ACK));
        QCOMPARE(r.count(), 1024);
    }

    // The sender's CAN CAN ends the receive at once, with one result, whatever the receiver waited for.
    void senderCancelEndsTheReceive_data()
    {
        QTest::addColumn<bool>("afterHeader");
        QTest::newRow("waiting for the header") << false;
        QTest::newRow("waiting for data") << true;
    }

    void senderCancelEndsTheReceive()
    {
        QFETCH(bool, afterHeader);
        link();
        TXYModemReceive r;
        prepare(r, 100);
        QSignalSpy err(&r, &TXYModemReceive::error);
        QSignalSpy timedOut(&r, &TXYModemReceive::timeout);
        QSignalSpy done(&r, &TXYModemReceive::complete);
        r.initiateReceive();
        if (afterHeader)
            r.onDataReceived(header(B("c.bin\0" "3000")));
        // A single CAN may be noise on the line and must not end anything. The receiver has to
        // remember it, or count the next ones afresh, across calls.
        r.onDataReceived(QByteArray(1, 0x18));
        QCOMPARE(err.count(), 0);
        r.onDataReceived(QByteArray(4, 0x18));
        QCOMPARE(err.count(), 1);
        QCOMPARE(err.first().first().toString(), QStringLiteral("The sender canceled the transfer"));
        QVERIFY(!r.active());
        // 400 ms cover about four ticks of 100 ms, enough for a timer left running to show itself.
        QTest::qWait(400); // no tick adds a second result
        QCOMPARE(err.count() + timedOut.count() + done.count(), 1);
    }

    // A header sent in a 1024-byte block is taken like a 128-byte one.
    void longHeaderBlock()
    {
        link();
        TXYModemReceive r;
        prepare(r);
        QSignalSpy writes(m_io.get(), qOverload<const QByteArray &, bool, bool, bool>(&TIOClient::writeData));
        r.initiateReceive();
        QByteArray d = B("long.bin\0" "5 0");
        d.append(QByteArray(1024 - d.size(), '\0'));
        const QByteArray h = TFakeXYModemPeer::block(0x02, 0, d);
        // 200 bytes would be more than a whole 133-byte header block, so an answer here would mean
        // that the start byte's length was ignored.
        r.onDataReceived(h.left(200));
        QCOMPARE(bytesOf(writes), QByteArray("C"));
        r.onDataReceived(h.mid(200));
        QCOMPARE(bytesOf(writes), QByteArray("C\x06" "C"));
        QCOMPARE(r.state(), TXYModemReceive::State::WaitData);
        QCOMPARE(r.total(), 5);
        r.onDataReceived(dataBlock(1, "hello", 0x01));
        r.onDataReceived(QByteArray(1, EOT));
        QCOMPARE(readFile(m_dir->filePath(QStringLiteral("long.bin"))), QByteArray("hello"));
    }

    // A file that ends short of its announced size is an error naming both sizes, never "Transfer complete.".
    void shortFileIsAnError()
    {
        link();
        TXYModemReceive r;
        prepare(r);
        QSignalSpy writes(m_io.get(), qOverload<const QByteArray &, bool, bool, bool>(&TIOClient::writeData));
        QSignalSpy err(&r, &TXYModemReceive::error);
        QSignalSpy done(&r, &TXYModemReceive::complete);
        r.initiateReceive();
        r.onDataReceived(header(B("short.csv\0" "3000")));
        r.onDataReceived(dataBlock(1, patterned(1024)));
        // The first EOT already ends the receive with an error. Only a file of the announced size
        // gets the usual NAK and the second EOT.
        r.onDataReceived(QByteArray(1, EOT));
        QCOMPARE(err.count(), 1);
        QCOMPARE(err.first().first().toString(), QStringLiteral("The file \"short.csv\" ended after 1024 of its 3000 bytes."));
        QVERIFY(bytesOf(writes).endsWith(QByteArray(3, 0x18)));
        // What the sender still has under way must not revive the receive or turn the failure into
        // a completed transfer.
        r.onDataReceived(QByteArray(1, EOT));
        r.onDataReceived(TFakeXYModemPeer::block(0x01, 0, QByteArray(128, '\0')));
        QCOMPARE(done.count(), 0);
        QVERIFY(r.status() != QStringLiteral("Transfer complete."));
    }

    // The second file of a batch without a size starts its progress from nothing, not from the first's total.
    void headerWithoutSizeResetsTheTotal()
    {
        link();
        TXYModemReceive r;
        prepare(r);
        r.initiateReceive();
        r.onDataReceived(header(B("one.bin\0" "5")));
        QCOMPARE(r.total(), 5);
        r.onDataReceived(dataBlock(1, "hello", 0x01));
        // The first EOT gets NAK and the second closes the file; only then is the next header
        // expected.
        r.onDataReceived(QByteArray(1, EOT));
        r.onDataReceived(QByteArray(1, EOT));
        r.onDataReceived(header(B("two.bin\0")));
        QCOMPARE(r.status(), QStringLiteral("Receiving \"two.bin\""));
        QCOMPARE(r.total(), 0);
    }

    void silenceWhileWaitingForData()
    {
        link();
        TXYModemReceive r;
        prepare(r, 100);
        QSignalSpy writes(m_io.get(), qOverload<const QByteArray &, bool, bool, bool>(&TIOClient::writeData));
        QSignalSpy timedOut(&r, &TXYModemReceive::timeout);
        r.initiateReceive();
        r.onDataReceived(header(B("q.bin\0" "3000")));
        // Drops the poll and the answer to the header, so that only what silence causes is
        // compared.
        writes.clear();
        QTRY_COMPARE_WITH_TIMEOUT(timedOut.count(), 1, 5000);
        // Three ticks without data each send a NAK; the one after gives up with three CAN and
        // reports the timeout.
        QCOMPARE(bytesOf(writes), QByteArray(3, NAK) + QByteArray(3, 0x18));
        QCOMPARE(timedOut.first().first().toString(), m_io->timeoutMessage());
    }

    // Waiting for a header does not last for ever.
    void silenceWhileWaitingForHeader()
    {
        link();
        TXYModemReceive r;
        prepare(r, 50);
        r.setHeaderPollLimit(4);
        QSignalSpy writes(m_io.get(), qOverload<const QByteArray &, bool, bool, bool>(&TIOClient::writeData));
        QSignalSpy timedOut(&r, &TXYModemReceive::timeout);
        // Has to be set before initiateReceive(), which sends the first poll; it changes that poll
        // from 'C' to 'B'.
        r.bigBlock = true;
        r.initiateReceive();
        QTRY_COMPARE_WITH_TIMEOUT(timedOut.count(), 1, 5000);
        // The limit of 4 counts the polls in all, the first one included, before the three CAN
        // bytes.
        QCOMPARE(bytesOf(writes), QByteArray("BBBB") + QByteArray(3, 0x18));
        QVERIFY(!r.active());
    }

    void cancelEndsWithResult()
    {
        link();
        TXYModemReceive r;
        prepare(r);
        QSignalSpy writes(m_io.get(), qOverload<const QByteArray &, bool, bool, bool>(&TIOClient::writeData));
        QSignalSpy canceled(&r, &TXYModemReceive::canceled);
        QSignalSpy buffers(&r, &TXYModemReceive::bufferReceived);
        r.initiateReceive();
        r.onDataReceived(header(B("x.bin\0" "3000")));
        r.cancel();
        // Canceling reports at once, without waiting for the sender to answer.
        QCOMPARE(canceled.count(), 1);
        QCOMPARE(r.status(), QStringLiteral("Canceling..."));
        QVERIFY(bytesOf(writes).endsWith(QByteArray(3, 0x18)));
        // A block that was already on its way is dropped: no data is passed on and the receiver
        // stays inactive.
        r.onDataReceived(dataBlock(1, patterned(1024)));
        QCOMPARE(buffers.count(), 0);
        QVERIFY(!r.active());
    }

    void notConnected()
    {
        TIOClient idle;
        TXYModemReceive r;
        r.setIoClient(&idle);
        QSignalSpy writes(&idle, qOverload<const QByteArray &, bool, bool, bool>(&TIOClient::writeData));
        QSignalSpy err(&r, &TXYModemReceive::error);
        // Nothing may be polled on an unconnected client; the error comes inside this call, so no
        // waiting is needed.
        r.initiateReceive();
        QCOMPARE(err.count(), 1);
        QCOMPARE(err.first().first().toString(), QStringLiteral("Sender has disconnected"));
        QCOMPARE(writes.count(), 0);
    }

    // XModem carries no size: the trailing SUB padding of the last block is stripped.
    void xmodemStripsPadding()
    {
        link();
        TXYModemReceive r;
        prepare(r);
        QSignalSpy done(&r, &TXYModemReceive::complete);
        QSignalSpy buffers(&r, &TXYModemReceive::bufferReceived);
        const QByteArray content = patterned(1100);
        // False selects XModem: there is no header, and block 1 follows the first poll directly.
        r.initiateReceive(false);
        r.onDataReceived(dataBlock(1, content.left(1024)));
        // The remaining 76 bytes travel in a 128-byte block with 52 bytes of padding, so block
        // sizes may also change within one file.
        r.onDataReceived(dataBlock(2, content.mid(1024), 0x01));
        r.onDataReceived(QByteArray(1, EOT));
        // One EOT is enough here, and no further header is awaited, as XModem sends a single file.
        QCOMPARE(done.count(), 1);
        QCOMPARE(bytesOf(buffers), content);
        // XModem transmits no file name either, so the receiver stores the data under a fixed one.
        QCOMPARE(readFile(m_dir->filePath(TXYModemReceive::xmodemFileName())), content);
        QCOMPARE(r.count(), 1100);
    }

    // 32768-byte blocks from a station that is polled with 'B'.
    void bigBlocksFromFakeStation()
    {
        link(TFakeXYModemPeer::Role::Sender);
        const QByteArray content = patterned(70000);
        m_peer->setFile(QStringLiteral("big.log"), content);
        TXYModemReceive r;
        prepare(r);
        r.bigBlock = true;
        QSignalSpy done(&r, &TXYModemReceive::complete);
        r.initiateReceive();
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 15000);
        QVERIFY2(m_peer->failure().isEmpty(), qPrintable(m_peer->failure()));
        // 70000 bytes are two full blocks, 65536, and a rest of 4464 that goes out padded in a
        // third.
        QCOMPARE(m_peer->blocksOfSize(32768), 3);
        QCOMPARE(readFile(m_dir->filePath(QStringLiteral("big.log"))), content);
    }

    // Interoperability with the standard sender: every file arrives byte-identical.
    void fromStandardSender_data()
    {
        QTest::addColumn<int>("size");
        // The sizes lie around the block limits: an empty file without data, exact fits of 128 and
        // 1024, one byte over, and 1 MiB, whose blocks outnumber the 256 values of the one-byte
        // block number and make it wrap.
        for (int size : {0, 1, 128, 1024, 1025, 1024 * 1024})
            QTest::newRow(qPrintable(QString::number(size))) << size;
    }
    void fromStandardSender()
    {
        QFETCH(int, size);
        if (!TLrzszPeer::available())
            QSKIP("socat and lrzsz are not installed");
        QTemporaryDir src;
        const QString name = QStringLiteral("station_%1.log").arg(size);
        // The seed depends on the size, so each row sends different data.
        const QByteArray content = patterned(size, size + 1);
        {
            // The inner scope closes the file, which flushes it before sb opens it.
            QFile f(src.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        TLrzszPeer sb;
        QVERIFY2(sb.start(QStringLiteral("sb -q -k %1").arg(name), src.path()), qPrintable(sb.log()));
        m_io.reset(new TIOClient);
        QVERIFY(TFakeXYModemPeer::connectClient(m_io.get(), sb.port()));

        TXYModemReceive r;
        prepare(r, 5000);
        QSignalSpy done(&r, &TXYModemReceive::complete);
        QSignalSpy err(&r, &TXYModemReceive::error);
        QSignalSpy timedOut(&r, &TXYModemReceive::timeout);
        r.initiateReceive();
        // Waits for whichever result comes first, so a failed transfer shows at once instead of
        // after the full minute.
        QTRY_VERIFY_WITH_TIMEOUT(done.count() + err.count() + timedOut.count() > 0, 60000);
        QCOMPARE(done.count(), 1);
        // sb ends by itself only after its last header has been answered, so this also checks the
        // receiver's final bytes.
        QVERIFY2(sb.waitFinished(10000), qPrintable(sb.log()));
        QCOMPARE(r.files().size(), 1);
        QCOMPARE(readFile(m_dir->filePath(name)), content);
    }

    // A batch of two files: each lands under its own name with its own size.
    void batchFromStandardSender()
    {
        if (!TLrzszPeer::available())
            QSKIP("socat and lrzsz are not installed");
        QTemporaryDir src;
        const QByteArray first = patterned(5000, 21);
        const QByteArray second = patterned(130, 22);
        for (const auto &f : {qMakePair(QStringLiteral("one.log"), first), qMakePair(QStringLiteral("two.log"), second)}) {
            QFile out(src.filePath(f.first));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(f.second);
        }
        TLrzszPeer sb;
        QVERIFY2(sb.start(QStringLiteral("sb -q -k one.log two.log"), src.path()), qPrintable(sb.log()));
        m_io.reset(new TIOClient);
        TXYModemReceive r;
        // The receiver and its spy have to be ready before connecting, because the callback given
        // to connectClient() starts the receive.
        prepare(r, 5000);
        QSignalSpy done(&r, &TXYModemReceive::complete);
        QVERIFY(TFakeXYModemPeer::connectClient(m_io.get(), sb.port(), 5000, [&] { r.initiateReceive(); }));
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 30000);
        // 5000 bytes need several blocks and 130 are just over a small one, so a size or block
        // number carried over from the first file would spoil the second.
        QCOMPARE(r.files().size(), 2);
        QCOMPARE(readFile(m_dir->filePath(QStringLiteral("one.log"))), first);
        QCOMPARE(readFile(m_dir->filePath(QStringLiteral("two.log"))), second);
        QVERIFY(sb.waitFinished(10000));
    }

    void xmodemFromStandardSender()
    {
        if (!TLrzszPeer::available())
            QSKIP("socat and lrzsz are not installed");
        QTemporaryDir src;
        QByteArray content = patterned(3000, 5);
        // The default data could end in 0x1A by chance, and the receiver would strip that byte as
        // well.
        content[2999] = 'z';   // XModem cannot tell a trailing SUB from padding
        {
            QFile f(src.filePath(QStringLiteral("x.bin")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        TLrzszPeer sx;
        QVERIFY2(sx.start(QStringLiteral("sx -q -k x.bin"), src.path()), qPrintable(sx.log()));
        m_io.reset(new TIOClient);
        QVERIFY(TFakeXYModemPeer::connectClient(m_io.get(), sx.port()));
        TXYModemReceive r;
        prepare(r, 5000);
        QSignalSpy done(&r, &TXYModemReceive::complete);
        r.initiateReceive(false);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 30000);
        QVERIFY2(sx.waitFinished(10000), qPrintable(sx.log()));
        // The sender knows the file as x.bin, but that name never crosses the link.
        QCOMPARE(readFile(m_dir->filePath(TXYModemReceive::xmodemFileName())), content);
    }
};

// The moc output follows the class, since Q_OBJECT is used in a .cpp file.
QUILLMAR_TEST_MAIN(TestTXYModemReceive)
#include "tst_txymodemreceive.moc"
