/*
 * Plays the receiver against the X/YModem sender and checks each step of the exchange. In most
 * cases link() opens a loopback connection, prepare() hands its client to a local sender, and a
 * signal spy on the client's writeData records what goes out. The test then feeds answers into
 * onDataReceived and compares the last write with a block framed by the fake peer. link() has to
 * run before prepare(), and the spy has to exist before the first answer is fed. The last cases
 * let a self-answering fake station or the standard receiver tools drive the whole transfer
 * through the event loop.
 */
#include "tfakexymodempeer.h"
#include "tioclient.h"
#include "tlrzszpeer.h"
#include "ttestenv.h"
#include "txymodemsend.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Protocol control bytes, typed as char so that QByteArray(1, ACK) builds a one-byte chunk. CAN
// (0x18) and the padding byte 0x1A are written out where they are used.
const char ACK = 0x06;
const char NAK = 0x15;
const char EOT = 0x04;

// Repeatable test data: the same size and seed give the same bytes, so a test can rebuild its
// expected blocks. With one seed, a shorter result is a prefix of a longer one. Size 0 gives an
// empty array.
QByteArray patterned(int size, int seed = 7)
{
    QByteArray ba(size, Qt::Uninitialized);
    // The arithmetic is unsigned on purpose: overflow wraps modulo 2^32, whereas signed overflow
    // would be undefined.
    quint32 x = quint32(seed) * 2654435761u + 1;
    for (int i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        // Bits 16 to 23 are taken because the low bits of such a generator repeat after very few
        // steps; bit 0 would merely alternate.
        ba[i] = char(x >> 16);
    }
    return ba;
}

// The writes the sender made, in order.
QList<QByteArray> writesOf(const QSignalSpy &spy)
{
    QList<QByteArray> out;
    // The spy keeps each emission as a list of arguments. Argument 0 is the byte array; the three
    // bools behind it are dropped here, so a test that needs them reads the spy itself.
    for (const auto &args : spy)
        out << args.at(0).toByteArray();
    return out;
}

} // namespace

class TestTXYModemSend : public QObject
{
    Q_OBJECT

private:
    // The peer is declared before the client, so the client is also destroyed first when the test
    // object goes away, the same order cleanup() uses.
    std::unique_ptr<TFakeXYModemPeer> m_peer;
    std::unique_ptr<TIOClient> m_io;

    // A sender on a live loopback link to a raw peer; answers are fed straight into onDataReceived, so each
    // test controls exactly how the receiver's bytes are chunked.
    void link(TFakeXYModemPeer::Role role = TFakeXYModemPeer::Role::Raw)
    {
        m_peer.reset(new TFakeXYModemPeer(role));
        // The peer must be listening before its port can be asked for and the client connected to
        // it.
        QVERIFY(m_peer->listen());
        m_io.reset(new TIOClient);
        QVERIFY(TFakeXYModemPeer::connectClient(m_io.get(), m_peer->port()));
    }

    void prepare(TXYModemSend &s)
    {
        // The sender works on the client m_io owns and must not outlive it. The tests keep the
        // sender as a local variable, so it is gone before cleanup() drops the client.
        s.setIoClient(m_io.get());
        s.setTimeouts(3000, 3000, 300);
    }

private slots:
    void initTestCase()
    {
        // The link's byte dumps would drown the test output.
        QLoggingCategory::setFilterRules(QStringLiteral("quillmar.link.bytes.debug=false"));
    }

    void cleanup()
    {
        // QtTest calls this after every test function and every data row, failed ones included, so
        // no link is carried into the next row. The client goes before the peer it is connected
        // to.
        m_io.reset();
        m_peer.reset();
    }

    // Block 0 and the data blocks of a YModem send, checked against the fake's own framing.
    void ymodemFraming_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<int>>("blockLengths");   // padded data lengths of blocks 1..n
        // An empty file has no data blocks at all: the loop in ymodemFraming() does not run, and
        // EOT must be the answer to the ACK and 'C' that follow block 0.
        QTest::newRow("empty") << 0 << QList<int>();
        QTest::newRow("1 byte") << 1 << QList<int>{128};
        QTest::newRow("128 bytes") << 128 << QList<int>{128};
        QTest::newRow("1024 bytes") << 1024 << QList<int>{1024};
        // What is left after the full blocks decides the last block's size. 1025 bytes leave 1,
        // which fits a 128-byte block; the 1200 bytes of the next row leave 176, too many for 128,
        // so a second 1024-byte block is padded.
        QTest::newRow("1025 bytes") << 1025 << QList<int>{1024, 128};
        QTest::newRow("1200 bytes") << 1200 << QList<int>{1024, 1024};
    }
    void ymodemFraming()
    {
        QFETCH(int, size);
        QFETCH(QList<int>, blockLengths);
        link();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("log_2026.bin"));
        const QByteArray content = patterned(size);
        {
            // The inner scope closes the file before the sender opens it.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
            // The data must reach the file before its time is set. A buffered write carried out on
            // closing would move the modification time to now, and the header comparison would
            // fail.
            f.flush();
            QVERIFY(f.setFileTime(QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC),
                                  QFileDevice::FileModificationTime));
        }

        TXYModemSend s;
        prepare(s);
        // writeData is overloaded, so qOverload has to name the signature to spy on. The fourth
        // argument is the flag checked for EOT further down.
        QSignalSpy writes(m_io.get(), qOverload<const QByteArray &, bool, bool, bool>(&TIOClient::writeData));
        QSignalSpy done(&s, &TXYModemSend::complete);
        s.initiateSendFile(path);
        QVERIFY(s.active());
        // The receiver drives the protocol: initiating a send makes the sender active, but nothing
        // may go out before the receiver's 'C'.
        QCOMPARE(writes.count(), 0);

        s.onDataReceived("C");
        QCOMPARE(writes.count(), 1);
        // Expected block 0: name, a zero byte, decimal size, a space, the modification time in
        // octal, then zeros up to 128 bytes. For 1200 bytes the fields read "1200 14524770400", so
        // 29 bytes are used and 99 are zeros.
        QByteArray head("log_2026.bin");
        head.append('\0');
        head.append(QByteArray::number(size) + ' ' + QByteArray::number(1700000000, 8));
        head.append(QByteArray(128 - head.size(), '\0'));
        QCOMPARE(writesOf(writes).last(), TFakeXYModemPeer::block(0x01, 0, head));

        // ACK and 'C' in one chunk: the first data step goes out from that same chunk.
        s.onDataReceived(QByteArray(1, ACK) + 'C');
        int offset = 0;
        for (int i = 0; i < blockLengths.size(); ++i) {
            // n is the padded length, and mid() returns only what is left. For 1200 bytes the
            // second pass starts at offset 1024, gets 176 bytes and appends 848 padding bytes. The
            // first byte of the block tells its size: 0x02 for 1024, 0x01 for 128. Numbering
            // starts at 1 because the header was block 0.
            const int n = blockLengths.at(i);
            QByteArray part = content.mid(offset, n);
            part.append(QByteArray(n - part.size(), 0x1A));
            QCOMPARE(writesOf(writes).last(), TFakeXYModemPeer::block(n == 1024 ? 0x02 : 0x01, quint8(i + 1), part));
            offset += n;
            // count() already includes the block just written, before its ACK, and leaves out the
            // padding: after the second block of 1200 bytes, offset is 2048 but the count is 1200.
            QCOMPARE(s.count(), qMin(offset, size));
            s.onDataReceived(QByteArray(1, ACK));
        }
        QCOMPARE(writesOf(writes).last(), QByteArray(1, EOT));
        QCOMPARE(writes.last().at(3).toBool(), true);   // EOT goes out with the storing flags set
        s.onDataReceived(QByteArray(1, ACK));
        // The ACK for EOT is enough to bring the all-zero block 0 that closes the batch; no
        // further 'C' is fed. The send is complete only once that block is acknowledged too.
        QCOMPARE(writesOf(writes).last(), TFakeXYModemPeer::block(0x01, 0, QByteArray(128, '\0')));
        QCOMPARE(done.count(), 0);
        s.onDataReceived(QByteArray(1, ACK));
        QCOMPARE(done.count(), 1);
        QVERIFY(!s.active());
    }

    void eotNakIsOneRetry()
    {
        link();
        TXYModemSend s;
        prepare(s);
        QSignalSpy writes(m_io.get(), qOverload<const QByteArray &, bool, bool, bool>(&TIOClient::writeData));
        QSignalSpy done(&s, &TXYModemSend::complete);
        s.initiateSendData(QByteArray("x"), true, true, QStringLiteral("one.txt"));
        // Here the ACK for block 0 and the following 'C' arrive in separate chunks, unlike in
        // ymodemFraming(); both ways must bring out block 1.
        s.onDataReceived("C");
        s.onDataReceived(QByteArray(1, ACK));
        s.onDataReceived("C");
        s.onDataReceived(QByteArray(1, ACK));
        QCOMPARE(writesOf(writes).last(), QByteArray(1, EOT));
        // A NAK for EOT costs one retry and repeats the EOT. The next ACK clears the retry count
        // and brings the closing block 0, and the last ACK completes the send.
        s.onDataReceived(QByteArray(1, NAK));
        QCOMPARE(s.retry(), 1);
        QCOMPARE(writesOf(writes).last(), QByteArray(1, EOT));
        s.onDataReceived(QByteArray(1, ACK));
        QCOMPARE(s.retry(), 0);
        s.onDataReceived(QByteArray(1, ACK));
        QCOMPARE(done.count(), 1);
    }

    void startNeedsChunkEndingInC_data()
    {
        QTest::addColumn<QByteArray>("chunk");
        QTest::addColumn<bool>("starts");
        // Only the last byte of the chunk decides. "xC" starts the send, "C\r" does not, although
        // both contain a 'C'. A NAK on its own does not start it either.
        QTest::newRow("C") << QByteArray("C") << true;
        QTest::newRow("noise then C") << QByteArray("xC") << true;
        QTest::newRow("C then CR") << QByteArray("C\r") << false;
        QTest::newRow("NAK") << QByteArray(1, NAK) << false;
    }
    void startNeedsChunkEndingInC()
    {
        QFETCH(QByteArray, chunk);
        QFETCH(bool, starts);
        link();
        TXYModemSend s;
        prepare(s);
        QSignalSpy writes(m_io.get(), qOverload<const QByteArray &, bool, bool, bool>(&TIOClient::writeData));
        s.initiateSendData(QByteArray("abc"));
        s.onDataReceived(chunk);
        QCOMPARE(writes.count(), starts ? 1 : 0);
    }

    void threeNaksCancelWithRetryCountExceeded()
    {
        link();
        TXYModemSend s;
        prepare(s);
        QSignalSpy writes(m_io.get(), qOverload<const QByteArray &, bool, bool, bool>(&TIOClient::writeData));
        QSignalSpy err(&s, &TXYModemSend::error);
        // The second argument false selects plain XModem: there is no block 0, so the first 'C'
        // brings data block 1 at once.
        s.initiateSendData(patterned(300), false);
        s.onDataReceived("C");
        const QByteArray block1 = writesOf(writes).last();
        s.onDataReceived(QByteArray(1, NAK));
        s.onDataReceived(QByteArray(1, NAK));
        QCOMPARE(err.count(), 0);
        // Two NAKs each resend the block; the third ends the send. That makes three identical
        // copies of block 1, one original and two repeats, followed by the cancel string of ten
        // CAN bytes.
        s.onDataReceived(QByteArray(1, NAK));
        const QList<QByteArray> w = writesOf(writes);
        QCOMPARE(w.count(block1), 3);
        QCOMPARE(w.last(), QByteArray(10, 0x18));
        QCOMPARE(err.count(), 1);
        QCOMPARE(err.first().first().toString(), QStringLiteral("Retry count exceeded"));
        QVERIFY(!s.active());
    }

    // The receiver's cancel (two or more CAN in a row) ends the send at once wherever it lies in what arrived:
    // behind an ACK in the same chunk, split over two chunks, in any state. A lone CAN is only an unexpected
    // answer. Nothing but the sender's own cancel string goes out after the receiver gave up.
    void cancelFromReceiver_data()
    {
        QTest::addColumn<QString>("waitingFor");
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<bool>("canceled");
        QTest::addColumn<int>("resent");   // writes before the cancel string: a lone CAN is answered as unexpected
        const QByteArray can(1, 0x18);
        const QByteArray ack(1, ACK);
        const QByteArray nak(1, NAK);
        // Ten CAN followed by ten backspaces. The backspaces come after the cancel has been
        // recognised and must not change the outcome.
        const QByteArray standardCancel = QByteArray(10, 0x18) + QByteArray(10, 0x08);
        QTest::newRow("one CAN is a retry") << "data" << QList<QByteArray>{can} << false << 1;
        QTest::newRow("two CAN") << "data" << QList<QByteArray>{can + can} << true << 0;
        QTest::newRow("ACK and cancel in one chunk") << "data" << QList<QByteArray>{ack + standardCancel} << true << 0;
        QTest::newRow("ACK and two CAN in one chunk") << "data" << QList<QByteArray>{ack + can + can} << true << 0;
        // The first CAN stands alone and is answered with a resend; the second completes the pair.
        // The sender therefore has to remember a trailing CAN from one chunk to the next.
        QTest::newRow("cancel split over two chunks") << "data" << QList<QByteArray>{can, can} << true << 1;
        // The NAK breaks the run of CAN bytes, so there is no cancel, and the chunk as a whole
        // costs one resend, not two.
        QTest::newRow("CAN apart is no cancel") << "data" << QList<QByteArray>{can + nak} << false << 1;
        QTest::newRow("header ACK and two CAN") << "header" << QList<QByteArray>{ack + can + can} << true << 0;
        QTest::newRow("EOT: NAK, CAN | CAN") << "eot" << QList<QByteArray>{nak + can, can} << true << 1;
    }
    void cancelFromReceiver()
    {
        QFETCH(QString, waitingFor);
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(bool, canceled);
        QFETCH(int, resent);
        link();
        TXYModemSend s;
        prepare(s);
        QSignalSpy writes(m_io.get(), qOverload<const QByteArray &, bool, bool, bool>(&TIOClient::writeData));
        QSignalSpy canceledSpy(&s, &TXYModemSend::canceled);
        QSignalSpy errors(&s, &TXYModemSend::error);
        // 1500 bytes make two 1024-byte blocks, the second padded, so the "eot" state is reached
        // with exactly two more ACKs after block 1 went out.
        s.initiateSendData(patterned(1500), true, true, QStringLiteral("c.bin"));
        s.onDataReceived("C");                       // block 0 out, its ACK awaited
        if (waitingFor != QLatin1String("header"))
            s.onDataReceived(QByteArray(1, ACK) + 'C');   // block 1 out
        if (waitingFor == QLatin1String("eot")) {
            s.onDataReceived(QByteArray(1, ACK));    // block 2
            s.onDataReceived(QByteArray(1, ACK));    // EOT
            QCOMPARE(writesOf(writes).last(), QByteArray(1, EOT));
        }
        const int before = writes.count();
        for (const QByteArray &chunk : chunks)
            s.onDataReceived(chunk);
        QCOMPARE(errors.count(), 0);
        if (canceled) {
            QCOMPARE(canceledSpy.count(), 1);
            // The extra write is the sender's own cancel string. In the "eot" row, block 0, two
            // data blocks and EOT give 4 writes; the repeated EOT and the cancel string bring them
            // to 6.
            QCOMPARE(writes.count(), before + resent + 1);
            QCOMPARE(writesOf(writes).last(), QByteArray(10, 0x18));
            QVERIFY(!s.active());
        } else {
            QCOMPARE(canceledSpy.count(), 0);
            QCOMPARE(writes.count(), before + resent);
            QCOMPARE(s.retry(), 1);
            QVERIFY(s.active());
        }
    }

    // Without oneK the send uses 128-byte blocks throughout; each new send starts from its own block size.
    void smallBlocksWithoutOneK()
    {
        link();
        TXYModemSend s;
        prepare(s);
        QSignalSpy writes(m_io.get(), qOverload<const QByteArray &, bool, bool, bool>(&TIOClient::writeData));
        const QByteArray data = patterned(300);
        s.initiateSendData(data, false, false);
        s.onDataReceived("C");
        s.onDataReceived(QByteArray(1, ACK));
        s.onDataReceived(QByteArray(1, ACK));
        // 300 bytes in 128-byte blocks leave 44 for block 3, which is filled up with 84 padding
        // bytes.
        QByteArray last = data.mid(256);
        last.append(QByteArray(128 - last.size(), 0x1A));
        QCOMPARE(writesOf(writes).last(), TFakeXYModemPeer::block(0x01, 3, last));
        // After cancel() the next chunk, whatever it holds, ends the send at once. That frees the
        // object for a new send without waiting for the timer.
        s.cancel();
        s.onDataReceived("x");

        s.initiateSendData(data, false, true);
        s.onDataReceived("C");
        // 3 leading bytes, 1024 data bytes and 2 checksum bytes make 1029: the new send no longer
        // uses the 128-byte blocks of the canceled one.
        QCOMPARE(writesOf(writes).last().size(), 1029);
    }

    void twoAcksCountAsOne()
    {
        link();
        TXYModemSend s;
        prepare(s);
        QSignalSpy writes(m_io.get(), qOverload<const QByteArray &, bool, bool, bool>(&TIOClient::writeData));
        // 3000 bytes leave a third block to send, so counting the two ACKs separately would show
        // up as a third write.
        s.initiateSendData(patterned(3000), false);
        s.onDataReceived("C");
        s.onDataReceived(QByteArray(2, ACK));
        QCOMPARE(s.blockNumber(), 2);
        QCOMPARE(writes.count(), 2);
    }

    void bigBlockRequest()
    {
        link();
        TXYModemSend s;
        prepare(s);
        QSignalSpy writes(m_io.get(), qOverload<const QByteArray &, bool, bool, bool>(&TIOClient::writeData));
        const QByteArray data = patterned(40000);
        s.initiateSendData(data, false);
        s.onDataReceived("C");
        s.onDataReceived("B");
        QCOMPARE(writes.count(), 1);   // nothing written for the 'B'
        QCOMPARE(s.retry(), 0);
        // The 'B' alone only switches the block size. The NAK then repeats the unacknowledged
        // block 1 from the start of the data, now with 32768 bytes and 0x05 as its first byte.
        s.onDataReceived(QByteArray(1, NAK));
        QCOMPARE(writesOf(writes).last(), TFakeXYModemPeer::block(0x05, 1, data.left(32768)));
        s.onDataReceived(QByteArray(1, ACK));
        QByteArray tail = data.mid(32768);
        // The remaining 7232 bytes go out in another 32768-byte block with 25536 padding bytes;
        // the sender does not fall back to a smaller size for the tail.
        tail.append(QByteArray(32768 - tail.size(), 0x1A));
        QCOMPARE(writesOf(writes).last(), TFakeXYModemPeer::block(0x05, 2, tail));
        QCOMPARE(s.count(), 40000);
    }

    void cancelThenAck()
    {
        link();
        TXYModemSend s;
        prepare(s);
        QSignalSpy writes(m_io.get(), qOverload<const QByteArray &, bool, bool, bool>(&TIOClient::writeData));
        QSignalSpy canceled(&s, &TXYModemSend::canceled);
        s.initiateSendData(patterned(3000), false);
        s.onDataReceived("C");
        s.cancel();
        QCOMPARE(s.status(), QStringLiteral("Canceling..."));
        s.onDataReceived(QByteArray(1, ACK));
        QCOMPARE(s.blockNumber(), 1);   // the ACK was not processed
        QCOMPARE(writesOf(writes).last(), QByteArray(10, 0x18));
        QCOMPARE(canceled.count(), 1);
    }

    void cancelWithoutAnswerEndsAfterWait()
    {
        link();
        TXYModemSend s;
        prepare(s);
        QSignalSpy writes(m_io.get(), qOverload<const QByteArray &, bool, bool, bool>(&TIOClient::writeData));
        QSignalSpy canceled(&s, &TXYModemSend::canceled);
        s.initiateSendData(patterned(3000), false);
        s.onDataReceived("C");
        s.cancel();
        // Nothing is fed after cancel(), so the sender has to finish by its own timer. QTRY keeps
        // the event loop running, without which that timer could not fire.
        QTRY_COMPARE_WITH_TIMEOUT(canceled.count(), 1, 5000);
        QCOMPARE(writesOf(writes).last(), QByteArray(10, 0x18));
    }

    void cancelWhileIdleOnlySetsStatus()
    {
        TXYModemSend s;
        QSignalSpy canceled(&s, &TXYModemSend::canceled);
        s.setTimeouts(3000, 3000, 50);
        s.cancel();
        QCOMPARE(s.status(), QStringLiteral("Canceling..."));
        // The wait is four times the 50 ms given above, long enough for a wrongly started timer to
        // emit canceled.
        QTest::qWait(200);
        QCOMPARE(canceled.count(), 0);
    }

    void silenceTimesOut()
    {
        link();
        TXYModemSend s;
        s.setIoClient(m_io.get());
        s.setTimeouts(300, 300, 300);
        QSignalSpy writes(m_io.get(), qOverload<const QByteArray &, bool, bool, bool>(&TIOClient::writeData));
        QSignalSpy timedOut(&s, &TXYModemSend::timeout);
        // No 'C' ever arrives, so the timeout strikes while the sender still waits for the start.
        // The cancel string must go out even then.
        s.initiateSendData(patterned(100));
        QTRY_COMPARE_WITH_TIMEOUT(timedOut.count(), 1, 5000);
        QCOMPARE(timedOut.first().first().toString(), m_io->timeoutMessage());
        QCOMPARE(writesOf(writes).last(), QByteArray(10, 0x18));
        QVERIFY(!s.active());
    }

    void refusedStarts()
    {
        TXYModemSend s;
        QSignalSpy err(&s, &TXYModemSend::error);
        // No client is set yet, so the message shows that the file is what gets reported here. The
        // error is emitted inside the call: it is counted without running the event loop.
        s.initiateSendFile(QStringLiteral("/nonexistent/file.bin"));
        QCOMPARE(err.count(), 1);
        QCOMPARE(err.last().first().toString(), QStringLiteral("File does not exist or is protected against read"));
        QVERIFY(!s.active());

        TIOClient idle;   // never connected
        s.setIoClient(&idle);
        s.initiateSendData(QByteArray("abc"));
        QCOMPARE(err.count(), 2);
        QCOMPARE(err.last().first().toString(), QStringLiteral("Receiver has disconnected"));
        QVERIFY(!s.active());
    }

    // Each send announces its own name and size, never those of an earlier file.
    void dataSendAnnouncesItsOwnHeader()
    {
        link();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("first.bin"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(patterned(5000));
        }
        TXYModemSend s;
        prepare(s);
        QSignalSpy writes(m_io.get(), qOverload<const QByteArray &, bool, bool, bool>(&TIOClient::writeData));
        s.initiateSendFile(path);
        s.onDataReceived("C");
        s.cancel();
        s.onDataReceived("x");

        s.initiateSendData(QByteArray("hello"), true, true, QStringLiteral("second.txt"));
        s.onDataReceived("C");
        // The first three bytes of a block are its type, its number and the number's complement;
        // the 128 data bytes follow.
        const QByteArray head = writesOf(writes).last().mid(3, 128);
        // The length 13 is given because the text contains a zero byte, at which a plain
        // conversion would stop. The literal is split so that the 5 is not read as part of the
        // octal escape.
        QVERIFY(head.startsWith(QByteArray("second.txt\0" "5 ", 13)));

        s.cancel();
        s.onDataReceived("x");
        s.initiateSendData(QByteArray("abc"));
        s.onDataReceived("C");
        QVERIFY(writesOf(writes).last().mid(3, 128).startsWith(
            TXYModemSend::defaultDataName().toUtf8() + QByteArray("\0" "3 ", 3)));
    }

    // A name too long for block 0 is shortened; the size and time fields stay whole and the extension stays.
    void longNameFitsHeader()
    {
        link();
        TXYModemSend s;
        prepare(s);
        QSignalSpy writes(m_io.get(), qOverload<const QByteArray &, bool, bool, bool>(&TIOClient::writeData));
        const QString name = QString(200, QLatin1Char('n')) + QStringLiteral(".csv");
        s.initiateSendData(patterned(123456), true, true, name);
        s.onDataReceived("C");
        const QByteArray block = writesOf(writes).last();
        // 3 + 128 + 2 bytes: the long name must not push the header into a bigger block.
        QCOMPARE(block.size(), 133);
        const QByteArray head = block.mid(3, 128);
        const int nul = head.indexOf('\0');
        QVERIFY(nul > 0);
        QVERIFY(head.left(nul).endsWith(".csv"));
        // The fields lie between the first zero byte, which ends the name, and the next one. The
        // closing check on the block's last byte ensures such an end exists.
        const QByteArray fields = head.mid(nul + 1, head.indexOf('\0', nul + 1) - nul - 1);
        QVERIFY2(fields.startsWith("123456 "), fields.constData());
        QVERIFY(head.endsWith('\0'));
    }

    void linkLossEndsWithError()
    {
        link();
        TXYModemSend s;
        prepare(s);
        QSignalSpy err(&s, &TXYModemSend::error);
        s.initiateSendData(patterned(100));
        // The client's own signal is emitted by hand, so the socket itself stays open. No 'C' was
        // fed, so the loss strikes a sender that is still waiting to start.
        emit m_io->disconnect();
        QTRY_COMPARE_WITH_TIMEOUT(err.count(), 1, 5000);
        QCOMPARE(err.first().first().toString(),
                 QStringLiteral("The connection closed unexpectedly! Please reconnect to the station."));
    }

    // 32768-byte blocks against a peer that asks for them as stations do.
    void bigBlocksAgainstFakeStation()
    {
        link(TFakeXYModemPeer::Role::Receiver);
        m_peer->setBigBlocks(true);
        // The first EOT is refused, which takes the transfer through the EOT retry as well.
        m_peer->setNakFirstEot(true);
        TXYModemSend s;
        prepare(s);
        QSignalSpy done(&s, &TXYModemSend::complete);
        const QByteArray data = patterned(100000);
        s.initiateSendData(data, true, true, QStringLiteral("big.bin"));
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 15000);
        QVERIFY2(m_peer->failure().isEmpty(), qPrintable(m_peer->failure()));
        QCOMPARE(m_peer->files().size(), 1);
        QCOMPARE(m_peer->files().first().name, QStringLiteral("big.bin"));
        QCOMPARE(m_peer->files().first().data, data);
        // Three blocks hold 98304 of the 100000 bytes; the remaining 1696 still travel in a fourth
        // full-size block.
        QCOMPARE(m_peer->blocksOfSize(32768), 4);
    }

    // Interoperability with the standard receiver: every file arrives byte-identical.
    void toStandardReceiver_data()
    {
        QTest::addColumn<int>("size");
        // The sizes lie on and next to the block limits. One MiB makes 1024 blocks, so the
        // one-byte block number wraps past 255 several times.
        for (int size : {0, 1, 128, 1024, 1025, 1024 * 1024})
            QTest::newRow(qPrintable(QString::number(size))) << size;
    }
    void toStandardReceiver()
    {
        QFETCH(int, size);
        if (!TLrzszPeer::available())
            QSKIP("socat and lrzsz are not installed");
        QTemporaryDir src;
        QTemporaryDir dst;
        const QString name = QStringLiteral("file_%1.dat").arg(size);
        const QByteArray content = patterned(size, size);
        {
            QFile f(src.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        TLrzszPeer rb;
        QVERIFY2(rb.start(QStringLiteral("rb -q"), dst.path()), qPrintable(rb.log()));
        m_io.reset(new TIOClient);
        TXYModemSend s;
        s.setIoClient(m_io.get());
        s.setTimeouts(15000, 10000, 2000);
        QSignalSpy done(&s, &TXYModemSend::complete);
        QSignalSpy err(&s, &TXYModemSend::error);
        QSignalSpy timedOut(&s, &TXYModemSend::timeout);
        const QString path = src.filePath(name);
        QVERIFY(TFakeXYModemPeer::connectClient(m_io.get(), rb.port(), 5000, [&] { s.initiateSendFile(path); }));
        // Any of the three endings stops the wait, so a failed transfer is reported at once and
        // not after a minute.
        QTRY_VERIFY_WITH_TIMEOUT(done.count() + err.count() + timedOut.count() > 0, 60000);
        QCOMPARE(done.count(), 1);
        // The sender can be complete before the receiving process has finished with its file, so
        // the file is read only after that process has ended.
        QVERIFY2(rb.waitFinished(10000), qPrintable(rb.log()));
        QFile got(dst.filePath(name));
        QVERIFY(got.open(QIODevice::ReadOnly));
        QCOMPARE(got.readAll(), content);
    }

    // XModem to the standard receiver: the data arrive in full, padded to a whole block.
    void xmodemToStandardReceiver()
    {
        if (!TLrzszPeer::available())
            QSKIP("socat and lrzsz are not installed");
        QTemporaryDir dst;
        const QByteArray content = patterned(3000, 3);
        TLrzszPeer rx;
        QVERIFY2(rx.start(QStringLiteral("rx -q -c out.bin"), dst.path()), qPrintable(rx.log()));
        m_io.reset(new TIOClient);
        TXYModemSend s;
        s.setIoClient(m_io.get());
        s.setTimeouts(15000, 10000, 2000);
        QSignalSpy done(&s, &TXYModemSend::complete);
        QVERIFY(TFakeXYModemPeer::connectClient(m_io.get(), rx.port(), 5000, [&] { s.initiateSendData(content, false); }));
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 30000);
        QVERIFY2(rx.waitFinished(10000), qPrintable(rx.log()));
        QFile got(dst.filePath(QStringLiteral("out.bin")));
        QVERIFY(got.open(QIODevice::ReadOnly));
        // XModem announces no size, so the padding stays in the received file: 3000 bytes arrive
        // as 3072, and the last 72 must all be 0x1A.
        const QByteArray bytes = got.readAll();
        QVERIFY(bytes.startsWith(content));
        QVERIFY(bytes.mid(content.size()).count(char(0x1A)) == bytes.size() - content.size());
    }
};

// The test class is declared in a .cpp file, so its generated .moc has to be included here for the
// Q_OBJECT code to be compiled.
QUILLMAR_TEST_MAIN(TestTXYModemSend)
#include "tst_txymodemsend.moc"
