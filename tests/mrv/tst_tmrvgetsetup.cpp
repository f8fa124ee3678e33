#include "ttestenv.h"

#include "tfakemrvdialect.h"
#include "tioclient.h"
#include "tlinkrig.h"
#include "tmrvgetsetup.h"
#include "tmrvsetup.h"
#include "ttransferreceive.h"

#include <QtTest>

namespace {

// The MRV logger on the fake station, the link up, and the get's results and error boxes as they come.
struct Bench
{
    Bench()
        : rig(QStringLiteral("Plovex lumeDax 1000"))
    {
        dialect.setup = TMrvSetup().serialize();
        dialect.install(rig.station);
        rig.io->addTerminator(dialect.terminator);
    }

    // Runs one get; true when a result came.
    bool get(bool boxBusy = false, int receiveTimeoutMs = 5000)
    {
        if (!rig.connectLink())
            return false;
        op = std::make_unique<TMrvGetSetup>(nullptr, rig.cmdClient);
        op->setReceiveTimeoutMs(receiveTimeoutMs);
        op->setCancelCompleteMs(200);
        op->receiver()->stationType = rig.record.stationType;
        op->setMessageShower([this, boxBusy](const QString &text, const std::function<void()> &onAccept) {
            boxes << text;
            if (boxBusy)
                return false;
            QTimer::singleShot(0, onAccept);
            return true;
        });
        op->receive([this](const TLCResult &r) { results << r; });
        return QTest::qWaitFor([this] { return !results.isEmpty(); }, 10000);
    }

    // Only one result, also a while after the first.
    bool single()
    {
        QTest::qWait(700);
        return results.size() == 1;
    }

    TLinkRig rig;
    TFakeMrvDialect dialect;
    std::unique_ptr<TMrvGetSetup> op;
    QList<TLCResult> results;
    QStringList boxes;
};

} // namespace

class TestTMrvGetSetup : public QObject
{
    Q_OBJECT

private slots:
    void receivesFile_data()
    {
        QTest::addColumn<int>("trickleMs");
        QTest::addColumn<int>("gapMs");
        QTest::addColumn<int>("expectedCode");

        QTest::newRow("reply and file in one write") << -1 << 0 << int(TLCResult::Complete);
        QTest::newRow("one byte at a time") << 0 << 0 << int(TLCResult::Complete);
        // Timers are coarse (a few per cent), so the gaps keep a margin around the 500 ms the test gives.
        QTest::newRow("gap under the receive timeout") << -1 << 400 << int(TLCResult::Complete);
        QTest::newRow("gap over the receive timeout") << -1 << 600 << int(TLCResult::Error);
    }

    void receivesFile()
    {
        QFETCH(int, trickleMs);
        QFETCH(int, gapMs);
        QFETCH(int, expectedCode);

        Bench bench;
        bench.dialect.readstreamShape.trickleMs = trickleMs;
        if (trickleMs >= 0) // byte by byte, the start of the file is enough
            bench.dialect.setup.truncate(300);
        if (gapMs > 0) {
            // The size line and the first file bytes, then a pause, then the rest.
            bench.dialect.readstreamShape.splitAt = {int(qstrlen("size: ")) + 10};
            bench.dialect.readstreamShape.pieceDelayMs = gapMs;
        }
        QVERIFY(bench.get(false, 500));
        QCOMPARE(bench.results.first().code, expectedCode);
        if (expectedCode == TLCResult::Complete) {
            QCOMPARE(bench.op->data, bench.dialect.setup);
            QCOMPARE(bench.op->announcedSize(), bench.dialect.setup.size());
            QVERIFY(bench.boxes.isEmpty());
        } else {
            // A file that stops coming is told as a setup that could not be read, with the link's words.
            const QString text = bench.results.first().text;
            QVERIFY2(text.startsWith(QLatin1String("The station's setup could not be read")), qPrintable(text));
            QVERIFY2(text.contains(bench.rig.io->timeoutMessage()), qPrintable(text));
            QCOMPARE(bench.boxes, QStringList{text});
        }
        QVERIFY(bench.single());
        // The link carries commands again.
        bench.rig.station.addReply("!TIME", "12:00\r\n>");
        QString reply;
        QObject guard;
        bench.rig.cmdClient->disconnectReceivers();
        connect(bench.rig.cmdClient, &TCmdClient::complete, &guard, [&reply](const QString &r) { reply = r; });
        bench.rig.cmdClient->sendCommand(QStringLiteral("!TIME"));
        QTRY_COMPARE_WITH_TIMEOUT(reply, QStringLiteral("12:00"), 5000);
    }

    void refusesBadSizeReply_data()
    {
        QTest::addColumn<QByteArray>("sizeLine");
        QTest::addColumn<bool>("boxBusy");
        QTest::addColumn<int>("expectedCode");

        QTest::newRow("capital Size") << QByteArray("Size: 20") << false << int(TLCResult::Error);
        QTest::newRow("size 0") << QByteArray("size: 0") << false << int(TLCResult::Error);
        QTest::newRow("size not a number") << QByteArray("size: x") << false << int(TLCResult::Error);
        QTest::newRow("no size, message box busy") << QByteArray("ERROR") << true << int(TLCResult::Error);
    }

    void refusesBadSizeReply()
    {
        QFETCH(QByteArray, sizeLine);
        QFETCH(bool, boxBusy);
        QFETCH(int, expectedCode);

        Bench bench;
        bench.dialect.sizeLine = sizeLine;
        bench.dialect.setup.clear();
        QVERIFY(bench.get(boxBusy));
        QCOMPARE(bench.results.first().code, expectedCode);
        QVERIFY(!bench.results.first().text.isEmpty());
        QCOMPARE(bench.boxes, QStringList{bench.results.first().text});
        QVERIFY(bench.op->data.isEmpty());
        QVERIFY(bench.single());
    }

    // The link closed after 12000 of 13440 bytes: the user reads that the station's setup could not be read,
    // where it stopped, that nothing was changed and what to do, not only the socket's words. Nothing of the
    // cut file is handed on as a setup.
    void linkDroppedMidStream()
    {
        Bench bench;
        bench.dialect.setup = bench.dialect.setup.leftJustified(13440, '\0');
        bench.dialect.readstreamShape.closeAfter =
            int(qstrlen("size: 13440")) + bench.dialect.terminator.size() + 12000;
        QVERIFY(bench.get());
        QCOMPARE(bench.results.first().code, int(TLCResult::Error));
        const QString text = bench.results.first().text;
        for (const QString &part : {QStringLiteral("The station's setup could not be read"),
                                    QStringLiteral("12000 of 13440 bytes"),
                                    QStringLiteral("Nothing was changed, in Quillmar or on the station"),
                                    QStringLiteral("to try again")})
            QVERIFY2(text.contains(part), qPrintable(text));
        QCOMPARE(bench.boxes, QStringList{text});
        QVERIFY(bench.op->data.isEmpty());
        QVERIFY(bench.single());
    }

    void cancelStopsTheLogger()
    {
        Bench bench;
        bench.dialect.readstreamShape.trickleMs = 20;
        QVERIFY(bench.rig.connectLink());
        bench.op = std::make_unique<TMrvGetSetup>(nullptr, bench.rig.cmdClient);
        bench.op->setCancelCompleteMs(200);
        bench.op->receiver()->stationType = bench.rig.record.stationType;
        bench.op->receive([&bench](const TLCResult &r) { bench.results << r; });
        QTRY_VERIFY_WITH_TIMEOUT(bench.op->receiver()->count() > 3, 5000);
        bench.op->receiver()->cancel();
        QTRY_COMPARE_WITH_TIMEOUT(bench.results.size(), 1, 5000);
        QCOMPARE(bench.results.first().code, int(TLCResult::Canceled));
        QVERIFY(bench.rig.station.received().contains(QByteArray("\x18\x18\x18\x18\r")));
        QVERIFY(bench.single());
    }
};

QUILLMAR_TEST_MAIN(TestTMrvGetSetup)
#include "tst_tmrvgetsetup.moc"
