/*
 * Checks TTransferReceive, which collects a raw byte stream of a known size, against a loopback
 * peer driven by the test. Tests that need a live connection call link() to join m_io to m_peer,
 * attach their signal spies, then arm the receiver through start(). The peer then sends bytes or
 * stays silent, and the spies count how often complete, error or canceled comes. cleanup() drops
 * both ends after each test, so no connection carries over.
 */
#include "tfakexymodempeer.h"
#include "tioclient.h"
#include "ttestenv.h"
#include "ttransferreceive.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// 13 shares no factor with 256, so the sequence 5, 18, 31... runs through all 256 byte values
// before it repeats. Control bytes are therefore in the data too, and must arrive as plain
// content.
QByteArray patterned(int size)
{
    QByteArray ba(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        ba[i] = char((i * 13 + 5) & 0xFF);
    return ba;
}

} // namespace

class TestTTransferReceive : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFakeXYModemPeer> m_peer;
    std::unique_ptr<TIOClient> m_io;

    void link()
    {
        m_peer.reset(new TFakeXYModemPeer(TFakeXYModemPeer::Role::Raw));
        QVERIFY(m_peer->listen());
        m_io.reset(new TIOClient);
        QVERIFY(TFakeXYModemPeer::connectClient(m_io.get(), m_peer->port()));
        QTRY_VERIFY_WITH_TIMEOUT(m_peer->hasClient(), 5000);
    }

    // Also used to restart a receiver that has already run, hence the count set back to 0. The
    // size and counters have to be in place before initiateTransfer(), which can complete inside
    // the call.
    void start(TTransferReceive &t, int expected, int tickMs = 3000)
    {
        t.setIoClient(m_io.get());
        t.setReceiveTimeoutMs(tickMs);
        t.expectedSize = expected;
        t.setTotal(expected);
        t.setCount(0);
        t.initiateTransfer();
    }

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("quillmar.link.bytes.debug=false"));
    }

    void cleanup()
    {
        // The client goes before the peer it is connected to. The receivers are locals of the
        // tests, so they are already gone here.
        m_io.reset();
        m_peer.reset();
    }

    void receivesAnnouncedSizeAndKeepsExtra()
    {
        link();
        TTransferReceive t;
        QSignalSpy done(&t, &TTransferReceive::complete);
        QSignalSpy status2(&t, &TTransferReceive::status2Changed);
        start(t, 10240);
        // 60 bytes more than the announced 10240.
        const QByteArray data = patterned(10300);
        m_peer->send(data.left(1536));
        // Waiting here before sending the rest makes the intermediate status observable.
        QTRY_COMPARE_WITH_TIMEOUT(t.count(), 1536, 5000);
        // Whole kilobytes, rounded down: 1536 / 1024 = 1.5 shows as 1, and 10240 / 1024 as 10.
        QCOMPARE(t.status2(), QStringLiteral("1/10 kB"));
        m_peer->send(data.mid(1536));
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 5000);
        QCOMPARE(t.data(), data);   // bytes beyond the announced size stay
    }

    void nothingExpected()
    {
        TIOClient idle;
        TTransferReceive t;
        t.setIoClient(&idle);
        QSignalSpy done(&t, &TTransferReceive::complete);
        t.initiateTransfer();
        // No event loop runs in between, so complete comes from inside initiateTransfer(); the spy
        // has to be attached before it.
        QCOMPARE(done.count(), 1);
        QCOMPARE(t.status2(), QStringLiteral("0 bytes"));
    }

    void neverStartsTimesOut()
    {
        link();
        TTransferReceive t;
        QSignalSpy err(&t, &TTransferReceive::error);
        start(t, 5000, 150);
        QTRY_COMPARE_WITH_TIMEOUT(err.count(), 1, 5000);
        QCOMPARE(err.first().first().toString(), m_io->timeoutMessage());
    }

    // A stall after progress gets one more tick before it fails.
    void stallAfterProgress()
    {
        link();
        TTransferReceive t;
        QSignalSpy err(&t, &TTransferReceive::error);
        start(t, 5000, 300);
        QElapsedTimer clock;
        m_peer->send(patterned(100));
        QTRY_COMPARE_WITH_TIMEOUT(t.count(), 100, 5000);
        clock.start();
        QTRY_COMPARE_WITH_TIMEOUT(err.count(), 1, 5000);
        // The clock starts only once the polling wait has noticed the 100 bytes, so the bound sits
        // 50 ms below the 300 ms tick.
        QVERIFY(clock.elapsed() >= 250);
    }

    void cancelBytes_data()
    {
        QTest::addColumn<QString>("stationType");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("MRV") << "Plovex lumeDax 1000" << QByteArray("\x18\x18\x18\x18\r");
        QTest::newRow("other") << "Quavon QV3-1" << QByteArray("\x1B\x1B\x1B\x1B\r");
    }
    void cancelBytes()
    {
        QFETCH(QString, stationType);
        QFETCH(QByteArray, bytes);
        link();
        TTransferReceive t;
        t.setCancelCompleteMs(200);
        // The source is static, shared by all receivers, so it is cleared at the end of the test
        // to keep this station type out of later ones.
        TTransferReceive::setStationTypeSource([stationType] { return stationType; });
        QSignalSpy canceled(&t, &TTransferReceive::canceled);
        start(t, 5000);
        t.cancel();
        QCOMPARE(t.status(), QStringLiteral("Canceling..."));
        // The status changes at once, but canceled follows only after the delay set above.
        QCOMPARE(canceled.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_peer->received(), bytes, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(canceled.count(), 1, 5000);
        TTransferReceive::setStationTypeSource(nullptr);
    }

    // A receive ends with exactly one result: a cancel after it completed, or a second cancel, adds none.
    void cancelAfterTheEndReportsNothing()
    {
        link();
        TTransferReceive t;
        t.setCancelCompleteMs(100);
        QSignalSpy done(&t, &TTransferReceive::complete);
        QSignalSpy canceled(&t, &TTransferReceive::canceled);
        start(t, 100);
        m_peer->send(patterned(100));
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 5000);
        t.cancel();
        // Five times the cancel delay, long enough for a stray canceled to show up.
        QTest::qWait(500);
        QCOMPARE(canceled.count(), 0);
        QVERIFY(m_peer->received().isEmpty());

        TTransferReceive second;
        second.setCancelCompleteMs(100);
        QSignalSpy canceled2(&second, &TTransferReceive::canceled);
        start(second, 5000);
        second.cancel();
        second.cancel();
        QTRY_COMPARE_WITH_TIMEOUT(canceled2.count(), 1, 5000);
        QTest::qWait(500);
        QCOMPARE(canceled2.count(), 1);
    }

    // A receive restarted while a cancel is still winding down hears nothing of that cancel: its own result
    // is its only one.
    void restartAfterCancelGetsNoStrayCancel()
    {
        link();
        TTransferReceive t;
        t.setCancelCompleteMs(300);
        QSignalSpy canceled(&t, &TTransferReceive::canceled);
        QSignalSpy done(&t, &TTransferReceive::complete);
        start(t, 5000);
        t.cancel();
        // Restarts before the event loop has run again, so the 300 ms ending of the cancel is
        // still pending.
        start(t, 100);
        QTest::qWait(600); // the first receive's delayed ending would have come by now
        QCOMPARE(canceled.count(), 0);
        m_peer->send(patterned(100));
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 5000);
        QCOMPARE(canceled.count(), 0);
    }
};

QUILLMAR_TEST_MAIN(TestTTransferReceive)
#include "tst_ttransferreceive.moc"
