#include "ttestenv.h"

#include "apphelpers.h"
#include "tcmdclient.h"
#include "tcmdrecorder.h"
#include "tlinkrig.h"
#include "tmrvtransmitbench.h"
#include "tpagelookup.h"
#include "tmessagedlg.h"

#include <QLocale>
#include <QSignalSpy>
#include <QtTest>

using Bench = TMrvTransmitBench;

// The IP transmission editor against the fake logger: the status text of the selected transmission read from
// "!system info", and transmit now with its wait for the logger's result.
class TestTMrvIpTransmitNow : public QObject
{
    Q_OBJECT

private slots:
    void statusFromLogger_data()
    {
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("time"); // empty: the entry's time stamp in the application's format
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("written");

        const QList<QByteArray> two{"Upload;x;5;1;20240501095000;OK", "Backup;x;0;2;20180501095500;No server"};
        QTest::newRow("first, sent") << two << 0 << QString() << "OK" << true;
        QTest::newRow("second, clock unset") << two << 1 << "None" << "None" << true;
        QTest::newRow("second, one line only") << two.mid(0, 1) << 1 << QString() << QString() << false;
    }

    void statusFromLogger()
    {
        QFETCH(QList<QByteArray>, lines);
        QFETCH(int, index);
        QFETCH(QString, time);
        QFETCH(QString, result);
        QFETCH(bool, written);

        Bench bench(QStringLiteral("TCP/IP"), lines);
        QVERIFY(bench.rig.connectLink());
        TMrvIpTransmission &e = *bench.ip;
        e.onSelectIpTransmission(index);
        e.initiateGetTransmissionStatus();
        QTRY_VERIFY_WITH_TIMEOUT(!bench.mrv->txStatusList.isEmpty(), 10000);
        QCOMPARE(bench.rig.commands().last(), QStringLiteral("!system info"));
        if (!written) {
            QVERIFY(e.status().isEmpty());
            return;
        }
        const TTxStatus &entry = bench.mrv->txStatusList.at(index);
        if (time.isEmpty())
            time = QLocale().toString(entry.lastTime, appDateTimeFormat());
        const QList<QByteArray> f = lines.at(index).split(';');
        QCOMPARE(e.status(), QStringLiteral("Transmission name: %1\r\n\r\nLast transmission:\r\n    Time: %2\r\n"
                                            "    Result: %3\r\n\r\nTransmission counts: \r\n"
                                            "    Total successful: %4\r\n    Total failed: %5\r\n")
                                 .arg(QString::fromLatin1(f.at(0)), time, result, QString::fromLatin1(f.at(2)),
                                      QString::fromLatin1(f.at(3))));
        QVERIFY(bench.dlg.shown().isEmpty());
    }

    // The status of an IP transmission is its own line, also when the logger lists an SMS transmission's
    // line before it.
    void statusPassesSmsLines()
    {
        Bench bench(QStringLiteral("TCP/IP"), {});
        bench.dialect.setSystemInfo("SMS1", "gsm;x;9;9;20240501090000;Sent");
        bench.dialect.setSystemInfo("TX1", "Upload;x;5;1;20240501095000;OK");
        QVERIFY(bench.rig.connectLink());
        TMrvIpTransmission &e = *bench.ip;
        e.onSelectIpTransmission(0);
        e.initiateGetTransmissionStatus();
        QTRY_VERIFY_WITH_TIMEOUT(!e.status().isEmpty(), 10000);
        QVERIFY2(e.status().startsWith(QLatin1String("Transmission name: Upload\r\n")), qPrintable(e.status()));
        QVERIFY(e.status().contains(QLatin1String("Total successful: 5\r\n")));
    }

    // On a page in step with the logger, choosing a transmission reads its status from the logger; an edit
    // reads nothing (the page is no longer in step), and a page out of step reads nothing either.
    void statusOnSelection()
    {
        Bench bench(QStringLiteral("TCP/IP"),
                    {"Upload;x;5;1;20240501095000;OK", "Backup;x;7;0;20240502101500;Timeout"});
        QVERIFY(bench.rig.connectLink());
        QTRY_VERIFY(bench.view->ioConnected());
        bench.view->setReceivedSetup(bench.mrv->workingSetup().serialize());
        QVERIFY(bench.view->inSync());
        bench.ip->onSelectIpTransmission(1);
        QTRY_VERIFY_WITH_TIMEOUT(!bench.ip->status().isEmpty(), 10000);
        QVERIFY(bench.ip->status().startsWith(QLatin1String("Transmission name: Backup")));
        QCOMPARE(bench.rig.commands().count(QStringLiteral("!system info")), 1);
        QTRY_VERIFY(!bench.rig.cmdClient->active());

        // The first one's status, once.
        bench.ip->onSelectIpTransmission(0);
        QTRY_VERIFY_WITH_TIMEOUT(bench.ip->status().startsWith(QLatin1String("Transmission name: Upload")), 10000);
        QTRY_VERIFY(!bench.rig.cmdClient->active());
        QCOMPARE(bench.rig.commands().count(QStringLiteral("!system info")), 2);

        // An edit: the texts go, nothing is read while the page is out of step, not even on a selection.
        bench.ip->setName(QStringLiteral("Upload 2"));
        QVERIFY(!bench.view->inSync());
        QVERIFY(bench.ip->status().isEmpty());
        bench.ip->onSelectIpTransmission(1);
        QTest::qWait(200);
        QCOMPARE(bench.rig.commands().count(QStringLiteral("!system info")), 2);
        QVERIFY(bench.ip->status().isEmpty());
        QVERIFY(bench.dlg.shown().isEmpty());
    }

    // A connect that ends in step with the logger shows the selected transmission's status as a selection would.
    void statusAfterConnect()
    {
        Bench bench(QStringLiteral("TCP/IP"), {"Upload;x;5;1;20240501095000;OK"});
        QVERIFY(bench.rig.connectLink());
        QTRY_VERIFY(bench.view->ioConnected());
        bench.view->setReceivedSetup(bench.mrv->workingSetup().serialize());
        QVERIFY(bench.ip->status().isEmpty());
        emit bench.view->connectSequenceChanged();
        QTRY_VERIFY_WITH_TIMEOUT(bench.ip->status().startsWith(QLatin1String("Transmission name: Upload")), 10000);
        QCOMPARE(bench.rig.commands().count(QStringLiteral("!system info")), 1);
    }

    // A connect that ends while another page's command is on its way (sent, its write still to come, as the
    // Diagnostics tab's refresh at the end of every connect is) leaves that command alone: its page gets the
    // reply, and the status is not read over it but once the link is free again.
    void statusAfterConnectLeavesAnotherCommand()
    {
        Bench bench(QStringLiteral("TCP/IP"), {"Upload;x;5;1;20240501095000;OK"});
        QVERIFY(bench.rig.connectLink());
        QTRY_VERIFY(bench.view->ioConnected());
        bench.view->setReceivedSetup(bench.mrv->workingSetup().serialize());
        TCmdClient::Timings timings = TLinkRig::fastTimings();
        timings.sendDelay = 1500; // the other command waits for its write
        bench.rig.cmdClient->setTimings(timings);
        TCmdRecorder other;
        other.attach(bench.rig.cmdClient);
        bench.rig.cmdClient->sendCommand(QStringLiteral("!diagnosis read system"));
        emit bench.view->connectSequenceChanged();
        QTRY_COMPARE_WITH_TIMEOUT(other.results.size(), 1, 10000);
        QVERIFY2(other.results.first().startsWith(QLatin1String("complete:")), qPrintable(other.results.first()));
        QVERIFY(other.results.first().contains(QLatin1String("MODEM INFO")));
        QCOMPARE(bench.rig.commands().count(QStringLiteral("!system info")), 0);
        QVERIFY(bench.ip->status().isEmpty());
        // The read it skipped comes back, after the other page's command.
        QTRY_VERIFY_WITH_TIMEOUT(bench.ip->status().startsWith(QLatin1String("Transmission name: Upload")), 10000);
        const QStringList commands = bench.rig.commands();
        QCOMPARE(commands.count(QStringLiteral("!system info")), 1);
        QVERIFY(commands.indexOf(QStringLiteral("!diagnosis read system"))
                < commands.indexOf(QStringLiteral("!system info")));
    }

    // After a send the page is in step again: the selected transmission shows the status the logger reported in
    // the status read that ends the send.
    void statusAfterSend()
    {
        Bench bench(QStringLiteral("TCP/IP"), {"Upload;x;5;1;20240501095000;OK"});
        // The page sends over the same command client (as the main window's would be found).
        TPageLookup::setStandIn(QStringLiteral("cmdClient"), bench.rig.cmdClient);
        static_cast<QQmlParserStatus *>(bench.view.get())->componentComplete();
        TPageLookup::setStandIn(QStringLiteral("cmdClient"), nullptr);
        QVERIFY(bench.rig.connectLink());
        QTRY_VERIFY(bench.view->ioConnected());
        bench.ip->onSelectIpTransmission(0);
        bench.ip->setName(QStringLiteral("Upload"));
        QVERIFY(bench.ip->status().isEmpty());
        QSignalSpy sent(bench.view.get(), &TDeviceView::sendSetupComplete);
        bench.view->onSendSetupComplete(true);
        QTRY_COMPARE_WITH_TIMEOUT(sent.size(), 1, 20000);
        QCOMPARE(sent.first().first().toBool(), true);
        QVERIFY(bench.view->inSync());
        QVERIFY(bench.ip->status().startsWith(QLatin1String("Transmission name: Upload")));
        QVERIFY(bench.ip->status().contains(QLatin1String("Total successful: 5")));
    }

    // Transmissions count from 1 in the commands; the wait polls until the logger says the transmission ended.
    void transmitNow_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("withData");
        QTest::addColumn<QList<QByteArray>>("results");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("polls");

        QTest::newRow("test tx, first") << 0 << false << QList<QByteArray>{"busy", "busy", "transmission trigger end"}
                                        << "!communication ipcomm start 1" << 3;
        QTest::newRow("data tx, second") << 1 << true << QList<QByteArray>{"busy", "transmission trigger end: OK"}
                                         << "!communication ipcomm execute 2" << 2;
        // The logger starts a transmission when its modem is ready: "not started yet" and "transmission in
        // progress" are no end, the wait polls on.
        QTest::newRow("not started yet, in progress, end")
            << 0 << true
            << QList<QByteArray>{"not started yet", "transmission in progress", "transmission in progress",
                                 "transmission trigger end: OK"}
            << "!communication ipcomm execute 1" << 4;
    }

    void transmitNow()
    {
        QFETCH(int, index);
        QFETCH(bool, withData);
        QFETCH(QList<QByteArray>, results);
        QFETCH(QString, command);
        QFETCH(int, polls);

        Bench bench;
        bench.dialect.ipcommResults = results;
        QVERIFY(bench.rig.connectLink());
        QSignalSpy shown(bench.ip.get(), &TMrvIpTransmission::showTestTxResults);
        bench.transmit(index, withData);
        QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 1, 10000);
        QVERIFY(!bench.ip->isWaiting());
        QVERIFY(!bench.ip->waitDialog());
        QVERIFY(bench.ip->testTxResults().contains(QString::fromLatin1(results.last())));
        QList<QByteArray> expected{command.toLatin1()};
        for (int i = 0; i < polls; ++i)
            expected << "!communication ipcomm result " + QByteArray::number(index + 1);
        QCOMPARE(bench.dialect.ipcommCommands, expected);
        QCOMPARE(bench.dlg.shown().size(), 1); // the confirmation only
        QCOMPARE(bench.dlg.shown().first().text, QStringLiteral("Transmit now? Press Yes to proceed."));
        QCOMPARE(Bench::sleepRequests(*bench.ip), QList<bool>({true, false}));
    }

    // A logger that refuses the transmission says so; no wait starts, since it would only run out.
    void refusedTransmission_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("message");

        QTest::newRow("error") << QByteArray("ERROR: no server") << "ERROR: no server";
        QTest::newRow("error after ok") << QByteArray("OK\r\nERROR: full\r\n") << "ERROR: full";
        // A firmware without the command turns it down in its own words.
        QTest::newRow("unknown command") << QByteArray("Unknown command\r\n") << "Unknown command";
    }

    void refusedTransmission()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, message);

        Bench bench;
        bench.dialect.ipcommStartReply = reply;
        QVERIFY(bench.rig.connectLink());
        bench.transmit(0, false);
        QTRY_COMPARE_WITH_TIMEOUT(bench.dlg.shown().size(), 2, 10000);
        QCOMPARE(bench.dlg.shown().last().text, message);
        QCOMPARE(bench.dlg.shown().last().icon, int(TMessageDlg::ErrorIcon));
        QTest::qWait(50);
        QVERIFY(!bench.ip->waitDialog());
        QVERIFY(Bench::sleepRequests(*bench.ip).isEmpty());
        QCOMPARE(bench.dialect.ipcommCommands, QList<QByteArray>{"!communication ipcomm start 1"});
    }

    // A logger that never reports the end: at the last tick the result is asked once more, and what it says is
    // shown as a transmission still running, never as its result.
    void waitRunsOut_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("in progress") << QByteArray("transmission in progress");
        QTest::newRow("not started yet") << QByteArray("not started yet");
        QTest::newRow("busy") << QByteArray("busy");
    }

    void waitRunsOut()
    {
        QFETCH(QByteArray, reply);
        Bench bench;
        bench.dialect.ipcommResults = {reply};
        QVERIFY(bench.rig.connectLink());
        QSignalSpy shown(bench.ip.get(), &TMrvIpTransmission::showTestTxResults);
        bench.transmit(0, false);
        QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 1, 20000);
        QCOMPARE(bench.ip->testTxResults(), TMrvIpTransmission::stillRunningText(QString::fromLatin1(reply)));
        QVERIFY(bench.ip->testTxResults().contains(QLatin1String("still running")));
        QVERIFY(bench.ip->testTxResults().contains(QLatin1String("Last TX Result")));
        QVERIFY(!bench.ip->waitDialog());
        QVERIFY(bench.dialect.ipcommCommands.size() > 2);
        QVERIFY(bench.dialect.ipcommCommands.size() <= bench.ip->transmitWait().timings().tickLimit + 1);
        QCOMPARE(Bench::sleepRequests(*bench.ip), QList<bool>({true, false}));
    }

    // The result request after the last tick goes unanswered: the time-out is told, and the command client shows
    // its own progress again for the commands that follow (the polls had it hidden).
    void lastRequestUnanswered()
    {
        Bench bench;
        bench.dialect.ipcommResults = {"busy"};
        TCmdClient::Timings timings = TLinkRig::fastTimings();
        timings.responseLong = 300;
        bench.rig.cmdClient->setTimings(timings);
        TMrvTransmitWait::Timings wait = bench.ip->transmitWait().timings();
        wait.tickLimit = 8;
        bench.ip->transmitWait().setTimings(wait);
        QVERIFY(bench.rig.connectLink());
        bench.transmit(0, false);
        QTRY_VERIFY_WITH_TIMEOUT(bench.ip->waitDialog(), 10000);
        // From now on the logger keeps its results to itself.
        bench.rig.station.setCommandHandler(
            [](const QByteArray &command) { return command.startsWith("!communication ipcomm result"); });
        QTRY_VERIFY_WITH_TIMEOUT(!bench.ip->isWaiting(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(bench.dlg.shown().size(), 2, 10000);
        QCOMPARE(bench.dlg.shown().last().icon, int(TMessageDlg::ErrorIcon));
        QTRY_VERIFY(!bench.rig.cmdClient->active());
        QVERIFY(!bench.rig.cmdClient->inhibitDisplay());
        QCOMPARE(Bench::sleepRequests(*bench.ip), QList<bool>({true, false}));
    }

    // Cancel ends the wait: the dialog goes and no result is shown.
    void cancelledWait()
    {
        Bench bench;
        bench.dialect.ipcommResults = {"busy"};
        QVERIFY(bench.rig.connectLink());
        QSignalSpy shown(bench.ip.get(), &TMrvIpTransmission::showTestTxResults);
        bench.transmit(0, false);
        QTRY_VERIFY_WITH_TIMEOUT(bench.ip->waitDialog(), 10000);
        QTRY_VERIFY(bench.dialect.ipcommCommands.size() >= 2);
        emit bench.ip->waitDialog()->cancelPressed();
        QVERIFY(!bench.ip->waitDialog());
        QVERIFY(!bench.ip->isWaiting());
        const int sent = bench.dialect.ipcommCommands.size();
        QTest::qWait(100);
        QVERIFY(bench.dialect.ipcommCommands.size() <= sent + 1); // at most the poll already under way
        QVERIFY(!bench.ip->waitDialog());
        QCOMPARE(shown.size(), 0);
        QCOMPARE(Bench::sleepRequests(*bench.ip), QList<bool>({true, false}));
    }
};

QUILLMAR_TEST_MAIN(TestTMrvIpTransmitNow)
#include "tst_tmrviptransmitnow.moc"
