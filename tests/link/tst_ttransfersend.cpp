/*
 * Checks how TTransferSend cuts data into blocks, waits for write confirmations and reports its
 * end. Tests that need a connection call link() first, because the transfer works on the client
 * held in m_io, and then follow the signals through QSignalSpy. Where a half-finished transfer is
 * needed, the test starts it, cuts off the real confirmations with detachBytesWritten() and calls
 * onBytesWritten() by hand. The transfer is a local of the test function, so it is gone before
 * cleanup() frees the client and the peer.
 */
#include "tfakexymodempeer.h"
#include "tioclient.h"
#include "ttestenv.h"
#include "ttransfersend.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Byte i is (i * 31 + 7) mod 256, so the data starts 7, 38, 69 and a lost or shifted byte shows
// when the received bytes are compared.
QByteArray patterned(int size)
{
    QByteArray ba(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        ba[i] = char((i * 31 + 7) & 0xFF);
    return ba;
}

// Argument 0 of each recorded writeData signal is the block handed to the link, so the sizes come
// out in sending order.
QList<int> writeSizes(const QSignalSpy &spy)
{
    QList<int> out;
    for (const auto &args : spy)
        out << args.at(0).toByteArray().size();
    return out;
}

} // namespace

class TestTTransferSend : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFakeXYModemPeer> m_peer;
    std::unique_ptr<TIOClient> m_io;

    // Replaces both ends with fresh ones. The peer has to listen before the client connects, since
    // the client is given the peer's port.
    void link()
    {
        m_peer.reset(new TFakeXYModemPeer(TFakeXYModemPeer::Role::Raw));
        QVERIFY(m_peer->listen());
        m_io.reset(new TIOClient);
        QVERIFY(TFakeXYModemPeer::connectClient(m_io.get(), m_peer->port()));
    }

    // Cuts the transfer off the link's write confirmations, so the test reports them itself.
    void detachBytesWritten(TTransferSend &t)
    {
        // The null slot removes every connection from this signal to t; other receivers of
        // bytesWritten keep theirs.
        QObject::disconnect(m_io.get(), &TIOClient::bytesWritten, &t, nullptr);
    }

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("quillmar.link.bytes.debug=false"));
        // The progress text groups its digits by locale; US English gives the comma in "2,500"
        // whatever the machine is set to.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void cleanup()
    {
        // The client goes first, so it does not see its peer vanish during the teardown.
        m_io.reset();
        m_peer.reset();
    }

    void blocksOfAtMost1024()
    {
        link();
        TTransferSend t;
        t.setIoClient(m_io.get());
        const QByteArray data = patterned(2500);
        t.setData(data);
        QSignalSpy writes(m_io.get(), qOverload<const QByteArray &, bool, bool, bool>(&TIOClient::writeData));
        QSignalSpy done(&t, &TTransferSend::complete);
        QSignalSpy status2(&t, &TTransferSend::status2Changed);
        t.initiateTransfer();
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 5000);
        // 2500 bytes make two full blocks and a rest of 2500 - 2048 = 452, which is sent short,
        // without padding.
        QCOMPARE(writeSizes(writes), (QList<int>{1024, 1024, 452}));
        for (const auto &args : writes)
            QCOMPARE(args.at(3).toBool(), false);
        QTRY_COMPARE_WITH_TIMEOUT(m_peer->received(), data, 5000);
        QCOMPARE(t.count(), 2500);
        // A transfer of a few kilobytes counts its bytes, in the user's locale.
        QCOMPARE(status2.last().first().toString(), QStringLiteral("2,500/2,500 bytes"));
    }

    void confirmationsInPieces()
    {
        link();
        TTransferSend t;
        t.setIoClient(m_io.get());
        t.setSendTimeoutMs(5000);
        t.setData(patterned(2048));
        QSignalSpy writes(m_io.get(), qOverload<const QByteArray &, bool, bool, bool>(&TIOClient::writeData));
        t.initiateTransfer();
        detachBytesWritten(t);
        QCOMPARE(writes.count(), 1);
        // Half a block confirmed must not release the next one; the second 512 brings the sum to
        // 1024 and does.
        t.onBytesWritten(512);
        QCOMPARE(writes.count(), 1);
        t.onBytesWritten(512);
        QCOMPARE(writes.count(), 2);
    }

    // Every block has a time-out, the last one too: a send that is never confirmed does not hang.
    void stallEndsWithinTimeout_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("first of several blocks") << 3000;
        QTest::newRow("only and last block") << 100;
    }
    void stallEndsWithinTimeout()
    {
        QFETCH(int, size);
        link();
        TTransferSend t;
        t.setIoClient(m_io.get());
        t.setSendTimeoutMs(200);
        t.setData(patterned(size));
        QSignalSpy err(&t, &TTransferSend::error);
        t.initiateTransfer();
        detachBytesWritten(t);
        // Of 3000 bytes the first block is 1024, so 1000 leaves 24 open; of 100 bytes, 99 leaves
        // one open. The 200 ms time-out then has to end the send.
        t.onBytesWritten(size < 1024 ? size - 1 : 1000);   // never adds up to the block
        QTRY_COMPARE_WITH_TIMEOUT(err.count(), 1, 5000);
        QCOMPARE(err.first().first().toString(), m_io->timeoutMessage());
        QVERIFY(!t.linkLost());
    }

    void stationByteCancels()
    {
        link();
        TTransferSend t;
        t.setIoClient(m_io.get());
        t.setData(patterned(5000));
        QSignalSpy err(&t, &TTransferSend::error);
        QSignalSpy canceled(&t, &TTransferSend::canceled);
        t.initiateTransfer();
        detachBytesWritten(t);
        // The transfer stalls once its write confirmations stop coming; on a busy machine the link may have
        // confirmed the first block before they were held back, and a second block went out.
        QTRY_VERIFY_WITH_TIMEOUT(m_peer->received().size() >= 1024, 5000);
        // One byte from the station ends the send as an error; canceled must stay silent, as the
        // user asked for nothing.
        m_peer->send("E");
        QTRY_COMPARE_WITH_TIMEOUT(err.count(), 1, 5000);
        QCOMPARE(err.first().first().toString(), QStringLiteral("The station canceled the transfer."));
        QCOMPARE(canceled.count(), 0);
        QCOMPARE(t.status(), QStringLiteral("Canceling..."));
        QVERIFY(!t.linkLost());
    }

    void userCancelAnsweredByStation_data()
    {
        QTest::addColumn<int>("cancelWait");
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("answer well inside the wait") << 3000 << true;
        // The whole wait is 50 ms, so the answer falls into its last 100 ms. The result then comes
        // later, from the event loop, and not inside onDataReceived().
        QTest::newRow("answer in the last 100 ms") << 50 << false;
    }
    void userCancelAnsweredByStation()
    {
        QFETCH(int, cancelWait);
        QFETCH(bool, atOnce);
        link();
        TTransferSend t;
        t.setIoClient(m_io.get());
        t.cancelWait = cancelWait;
        t.setData(patterned(5000));
        QSignalSpy canceled(&t, &TTransferSend::canceled);
        QSignalSpy err(&t, &TTransferSend::error);
        t.initiateTransfer();
        detachBytesWritten(t);
        t.cancel();
        t.onDataReceived("\x18");
        QCOMPARE(canceled.count(), atOnce ? 1 : 0);
        QTRY_COMPARE_WITH_TIMEOUT(canceled.count(), 1, 5000);
        // Gives the event loop time to deliver a second result, which the count below would catch.
        QTest::qWait(50);
        QCOMPARE(canceled.count(), 1);
        QCOMPARE(err.count(), 0);
    }

    void emptyAndUnconnected()
    {
        TTransferSend empty;
        QSignalSpy done(&empty, &TTransferSend::complete);
        TIOClient idle;
        empty.setIoClient(&idle);
        QSignalSpy writes(&idle, qOverload<const QByteArray &, bool, bool, bool>(&TIOClient::writeData));
        // With no data set, complete fires inside initiateTransfer(), although idle was never
        // connected.
        empty.initiateTransfer();
        QCOMPARE(done.count(), 1);

        TTransferSend t;
        t.setIoClient(&idle);
        t.setData("abc");
        QSignalSpy err(&t, &TTransferSend::error);
        t.initiateTransfer();
        QCOMPARE(err.count(), 1);
        QCOMPARE(err.first().first().toString(), idle.unexpectedDisconnectMessage());
        QVERIFY(t.linkLost());
        // The spy covers both transfers, so neither the empty one nor the refused one may have
        // written a byte.
        QCOMPARE(writes.count(), 0);
    }

    void linkLoss()
    {
        link();
        TTransferSend t;
        t.setIoClient(m_io.get());
        t.setData(patterned(5000));
        QSignalSpy err(&t, &TTransferSend::error);
        t.initiateTransfer();
        // Without confirmations the five blocks of these 5000 bytes cannot all go out before the
        // peer disappears.
        detachBytesWritten(t);
        m_peer.reset();
        QTRY_COMPARE_WITH_TIMEOUT(err.count(), 1, 5000);
        // Told apart from the station's own refusal and from a stall: the link failed under the transfer.
        QVERIFY(t.linkLost());
    }
};

// The class uses Q_OBJECT inside a .cpp file, so its moc output has to be included after it.
QUILLMAR_TEST_MAIN(TestTTransferSend)
#include "tst_ttransfersend.moc"
