#include "ttestenv.h"

#include "tmrvtransmitbench.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

using Bench = TMrvTransmitBench;

namespace {

constexpr int kScanStartTick = 5;
constexpr int kTickLimit = 20;
constexpr int kBleStartMs = 400;

// The wait over Bluetooth LE with short ticks, and a record of what it did: the dialog's value at each search
// it started, when a search found the logger, and the phases the dialog went through.
struct BleWait
{
    explicit BleWait(TMrvTransmissionEditor &e)
        : editor(e)
    {
        TMrvTransmitWait::Timings t;
        t.tickMs = Bench::TickMs;
        t.scanStartTick = kScanStartTick;
        t.tickLimit = kTickLimit;
        t.bleStartMs = kBleStartMs;
        e.transmitWait().setTimings(t);
        TBleSerialScanner &scanner = e.transmitWait().scanner();
        QObject::connect(&scanner, &TBleSerialScanner::scanningChanged, &guard, [this, &scanner] {
            if (scanner.isScanning() && editor.waitDialog())
                scansAt << editor.waitDialog()->value();
        });
        QObject::connect(&scanner, &TBleSerialScanner::scanCompleted, &guard, [this, &scanner] {
            if (scanner.foundDevices().contains(Bench::Device))
                found.start();
        });
    }

    // Searches that find nothing, then (from search foundAt on, counted from 1; 0: never) the logger.
    void script(int foundAt, int scanMs = 5)
    {
        const TBleSerialScanner::ScriptedScan nothing{scanMs, {Bench::logger(QStringLiteral("MV2X-0043"))}};
        const TBleSerialScanner::ScriptedScan logger{scanMs, {Bench::logger()}};
        QList<TBleSerialScanner::ScriptedScan> steps;
        for (int i = 1; i < foundAt; ++i)
            steps << nothing;
        steps << (foundAt > 0 ? logger : nothing);
        editor.transmitWait().scanner().setScript(steps);
    }

    bool startingUp() const
    {
        return editor.waitDialog() && editor.waitDialog()->status() == QLatin1String("Initializing BLE.");
    }

    TMrvTransmissionEditor &editor;
    QObject guard;
    QList<int> scansAt;
    QElapsedTimer found;
};

QList<int> range(int from, int to)
{
    QList<int> values;
    for (int v = from; v <= to; ++v)
        values << v;
    return values;
}

} // namespace

// The transmit-now wait over Bluetooth LE, through both editors, against the fake logger bridged to "BLE": the
// link is closed, the logger searched for from the scan-start tick on, given its start-up once found, and the
// result asked over a new link. Cancel ends every phase without a result.
class TestTMrvTransmitWait : public QObject
{
    Q_OBJECT

    // Starts the editor's transmission over the open "BLE" link, accepting its question; true once it waits.
    static bool start(Bench &bench, const QString &editor)
    {
        bench.view->restoreReceivedSetupValid(true);
        bench.dlg.script({TScriptedMessageDlg::Accept});
        TMrvTransmissionEditor &e = editorOf(bench, editor);
        if (editor == QLatin1String("ip"))
            bench.ip->checkTransmitNow(false);
        else
            bench.sms->startTest(QStringLiteral("+4917012"));
        return QTest::qWaitFor([&e] { return e.waitDialog() != nullptr; }, 10000);
    }

    static TMrvTransmissionEditor &editorOf(Bench &bench, const QString &editor)
    {
        return editor == QLatin1String("ip") ? static_cast<TMrvTransmissionEditor &>(*bench.ip)
                                             : static_cast<TMrvTransmissionEditor &>(*bench.sms);
    }

    // What the user sees at the end: the IP editor's results, the SMS editor's box.
    static QString ending(Bench &bench, const QString &editor)
    {
        if (editor == QLatin1String("ip"))
            return bench.ip->testTxResults();
        return bench.dlg.shown().size() > 1 ? bench.dlg.shown().last().text : QString();
    }

private slots:
    void editors_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("result");
        QTest::newRow("IP") << "ip" << "transmission trigger end: OK";
        QTest::newRow("SMS") << "sms" << "The station accepted the SMS test.";
    }

    // The logger never shows up: the question says the link will be closed, the link goes down, a search runs
    // at every tick from the scan-start tick on, and at the last tick the result request connects again.
    void loggerNotFound_data() { editors_data(); }
    void loggerNotFound()
    {
        QFETCH(QString, editor);
        QFETCH(QString, result);
        Bench bench(QStringLiteral("BLE"));
        bench.dialect.ipcommResults = {"busy"};
        QVERIFY(bench.rig.connectLink());
        TMrvTransmissionEditor &e = editorOf(bench, editor);
        BleWait wait(e);
        wait.script(0);
        QVERIFY(start(bench, editor));
        QCOMPARE(bench.dlg.shown().first().text, QStringLiteral("Transmit now? This will cause Quillmar to disconnect "
                                                                 "from the station. Press Yes to proceed."));
        // The link goes down in the I/O client's own thread: on a busy machine a moment after the answer.
        QTRY_VERIFY_WITH_TIMEOUT(!bench.rig.io->isConnected(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!e.isWaiting(), 10000);
        QCOMPARE(wait.scansAt, range(kScanStartTick, kTickLimit - 1));
        QTRY_VERIFY_WITH_TIMEOUT(bench.rig.io->isConnected(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!ending(bench, editor).isEmpty(), 15000);
        if (editor == QLatin1String("ip")) {
            // Over Bluetooth LE the reply ends the wait whatever it says, and one that is no end is shown as a
            // transmission still running, never as its result; no polls went out before.
            QCOMPARE(ending(bench, editor), TMrvIpTransmission::stillRunningText(QStringLiteral("busy")));
            QCOMPARE(bench.dialect.ipcommCommands,
                     QList<QByteArray>({"!communication ipcomm start 1", "!communication ipcomm result 1"}));
        } else {
            QCOMPARE(ending(bench, editor), result);
        }
        QCOMPARE(Bench::sleepRequests(e), QList<bool>({true, false}));
    }

    // Found at the second search: the dialog counts the logger's start-up, which must pass before the result
    // request reconnects; the page is then in step with the logger again as before the link was closed.
    void loggerFound_data() { editors_data(); }
    void loggerFound()
    {
        QFETCH(QString, editor);
        QFETCH(QString, result);
        Bench bench(QStringLiteral("BLE"));
        QVERIFY(bench.rig.connectLink());
        TMrvTransmissionEditor &e = editorOf(bench, editor);
        BleWait wait(e);
        QElapsedTimer reconnected;
        connect(bench.rig.io.get(), &TIOClient::connected, &wait.guard, [&reconnected] { reconnected.start(); });
        bench.dialect.ipcommResults = {"transmission trigger end: OK"};
        wait.script(2);
        QVERIFY(start(bench, editor));
        QTRY_VERIFY_WITH_TIMEOUT(wait.startingUp(), 10000);
        QCOMPARE(e.waitDialog()->maxValue(), TMrvTransmitWait::BleStartScale);
        QVERIFY(!bench.view->isReceivedSetupValid());
        QTRY_VERIFY_WITH_TIMEOUT(!ending(bench, editor).isEmpty(), 15000);
        QVERIFY(ending(bench, editor).startsWith(result));
        QCOMPARE(wait.scansAt, QList<int>({kScanStartTick, kScanStartTick + 1}));
        QVERIFY(reconnected.isValid());
        QVERIFY(wait.found.elapsed() - reconnected.elapsed() >= kBleStartMs);
        QVERIFY(bench.view->isReceivedSetupValid());
        QCOMPARE(Bench::sleepRequests(e), QList<bool>({true, false}));
    }

    // Cancel in each phase ends the wait there: no search goes on, no reconnect, no result, and the device may
    // sleep again. The start-up wait after a find is cancelled too.
    void cancelled_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("phase");
        for (const QString editor : {QStringLiteral("ip"), QStringLiteral("sms")}) {
            for (const QString phase : {QStringLiteral("ticks"), QStringLiteral("search"), QStringLiteral("start-up")})
                QTest::newRow(qPrintable(editor + QLatin1Char(' ') + phase)) << editor << phase;
        }
    }

    void cancelled()
    {
        QFETCH(QString, editor);
        QFETCH(QString, phase);
        Bench bench(QStringLiteral("BLE"));
        QVERIFY(bench.rig.connectLink());
        TMrvTransmissionEditor &e = editorOf(bench, editor);
        TBleSerialScanner &scanner = e.transmitWait().scanner();
        BleWait wait(e);
        wait.script(phase == QLatin1String("start-up") ? 1 : 0, phase == QLatin1String("search") ? 5000 : 5);
        QVERIFY(start(bench, editor));
        if (phase == QLatin1String("ticks"))
            QTRY_VERIFY_WITH_TIMEOUT(e.waitDialog()->value() >= 2, 10000);
        else if (phase == QLatin1String("search"))
            QTRY_VERIFY_WITH_TIMEOUT(scanner.isScanning(), 10000);
        else
            QTRY_VERIFY_WITH_TIMEOUT(wait.startingUp(), 10000);
        emit e.waitDialog()->cancelPressed();
        QVERIFY(!e.isWaiting());
        QVERIFY(!e.waitDialog());
        QVERIFY(!scanner.isScanning());
        QCOMPARE(Bench::sleepRequests(e), QList<bool>({true, false}));
        const int scans = wait.scansAt.size();
        QTest::qWait(kBleStartMs + 10 * Bench::TickMs);
        QCOMPARE(wait.scansAt.size(), scans);
        QVERIFY(!bench.rig.io->isConnected());
        QVERIFY(ending(bench, editor).isEmpty());
        QVERIFY(bench.dialect.ipcommCommands.size() <= 1); // the start only
    }
};

QUILLMAR_TEST_MAIN(TestTMrvTransmitWait)
#include "tst_tmrvtransmitwait.moc"
