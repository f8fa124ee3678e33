#include "ttestenv.h"

#include "tcmdclient.h"
#include "tfakescriptstation.h"
#include "tfakestation.h"
#include "tioclient.h"
#include "tscripthelper.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
QByteArray patterned(int size)
{
    QByteArray ba(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        ba[i] = char('a' + (i * 7) % 26);
    return ba;
}

QList<int> writeSizes(const QSignalSpy &spy)
{
    QList<int> out;
    for (const auto &args : spy)
        out << args.at(0).toByteArray().size();
    return out;
}

// While active, swallows the queued calls (cross-thread signals) delivered to the object it filters.
class TQueuedCallDrop : public QObject
{
public:
    bool active = false;
    bool eventFilter(QObject *, QEvent *event) override { return active && event->type() == QEvent::MetaCall; }
};
} // namespace

// The script engine against the fake station on loopback, timers shortened.
class TestTScriptHelper : public QObject
{
    Q_OBJECT

    std::unique_ptr<TFakeStation> m_station;
    std::unique_ptr<TFakeScriptStation> m_script;
    std::unique_ptr<TIOClient> m_io;
    std::unique_ptr<TCmdClient> m_client;
    std::unique_ptr<TScriptHelper> m_helper;
    TStationSettings m_record;

    static TScriptHelper::Timings timings()
    {
        TScriptHelper::Timings t;
        t.transferTimeoutMs = 5000;
        t.saveTickMs = 20;
        t.cancelDelayMs = 10;
        t.testTimeoutMs = 5000;
        return t;
    }

    void connectLink()
    {
        QSignalSpy done(m_client.get(), &TCmdClient::complete);
        m_client->sendCommand(QString(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 8000);
        QTRY_VERIFY(m_io->isConnected());
        m_client->disconnectReceivers();
    }

    // Runs one operation to its end; the number of complete() signals seen 300 ms after the first.
    int waitComplete(QSignalSpy &done, int timeoutMs = 8000)
    {
        [&] { QTRY_VERIFY_WITH_TIMEOUT(done.count() >= 1, timeoutMs); }();
        QTest::qWait(300);
        return done.count();
    }

private slots:
    void init()
    {
        m_station.reset(new TFakeStation);
        QVERIFY(m_station->listen());
        m_station->addReply("!", TFakeStation::etx("\r\n"));
        m_station->addReply("", TFakeStation::etx("\r\n"));
        m_script.reset(new TFakeScriptStation(m_station.get()));
        m_io.reset(new TIOClient);
        m_client.reset(new TCmdClient);
        m_client->setIOClient(m_io.get());
        TCmdClient::Timings t;
        t.responseLong = 4000;
        t.responseShort = 4000;
        t.connectDelay = 20;
        t.wakeAfterConnect = 20;
        t.commandAfterConnect = 20;
        t.statusRefresh = 50;
        t.cancelAfterClose = 20;
        t.lateReplyQuiet = 300;
        m_client->setTimings(t);
        m_record = TStationSettings();
        m_record.stationType = QStringLiteral("Quavon QV3-1");
        m_record.connectSettings.connectType = TConnectSettings::TCPIP;
        m_record.connectSettings.tcpipHost = TFakeStation::host();
        m_record.connectSettings.tcpipPort = m_station->port();
        m_client->setRecordSource([this] { return m_record; });
        m_helper.reset(new TScriptHelper(nullptr, m_io.get()));
        m_helper->setCmdClient(m_client.get());
        m_helper->setTimings(timings());
    }

    void cleanup()
    {
        m_helper.reset();
        m_client.reset();
        m_io.reset();
        m_script.reset();
        m_station.reset();
    }

    void loadSendsScriptInBlocks_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<int>>("blocks");
        QTest::newRow("empty") << 0 << QList<int>{1};
        QTest::newRow("one block") << 4096 << QList<int>{4096, 1};
        QTest::newRow("block and a byte") << 4097 << QList<int>{4096, 1, 1};
        QTest::newRow("three blocks") << 10000 << QList<int>{4096, 4096, 1808, 1};
    }
    void loadSendsScriptInBlocks()
    {
        QFETCH(int, size);
        QFETCH(QList<int>, blocks);
        connectLink();
        QSignalSpy writes(m_io.get(), qOverload<const QByteArray &, bool, bool, bool>(&TIOClient::writeData));
        QSignalSpy done(m_helper.get(), &TScriptHelper::complete);
        m_helper->script = patterned(size);
        m_helper->initiateLoad();
        QCOMPARE(done.count(), 0); // never from inside the call
        QCOMPARE(waitComplete(done), 1);
        QVERIFY2(!m_helper->hasError(), qPrintable(m_helper->result()));
        QCOMPARE(m_helper->result(), QString());
        QCOMPARE(m_script->script, patterned(size));
        QVERIFY(m_script->rawAfterLoad.endsWith('\x1A'));
        // The writes after the command: the blocks, then the end byte alone, none processed as a reply.
        QList<int> sizes = writeSizes(writes);
        sizes.removeFirst(); // "!SCRIPT LOAD\r"
        QCOMPARE(sizes, blocks);
        for (int i = 1; i < writes.size(); ++i)
            QCOMPARE(writes.at(i).at(3).toBool(), false);
    }

    // A page's read queued as a load or a save starts waits for the operation's result: it never goes into the
    // script after "!SCRIPT LOAD", nor into the save's wait for the station's answer.
    void queuedReadWaitsForTheOperation_data()
    {
        QTest::addColumn<bool>("load");
        QTest::newRow("load") << true;
        QTest::newRow("save") << false;
    }
    void queuedReadWaitsForTheOperation()
    {
        QFETCH(bool, load);
        m_station->addReply("!ST", TFakeStation::etx("status"));
        connectLink();
        QSignalSpy done(m_helper.get(), &TScriptHelper::complete);
        int doneAtRead = -1;
        if (load) {
            m_helper->script = patterned(10000);
            m_helper->initiateLoad();
        } else {
            m_helper->initiateSave();
        }
        m_client->whenIdle(this, [&] {
            doneAtRead = done.count();
            m_client->sendCommand(QStringLiteral("!ST"));
        });
        QCOMPARE(waitComplete(done), 1);
        QVERIFY2(!m_helper->hasError(), qPrintable(m_helper->result()));
        QTRY_VERIFY_WITH_TIMEOUT(m_station->commands().contains("!ST"), 8000);
        QCOMPARE(doneAtRead, 1);
        if (load)
            QCOMPARE(m_script->script, patterned(10000));
        else
            QCOMPARE(m_script->saves, 1);
    }

    // However the station's answer is cut, only the whole ETX-ended text decides.
    void loadReplySplitAnywhere_data()
    {
        QTest::addColumn<QList<int>>("cuts");
        QTest::newRow("before ETX") << QList<int>{16};
        QTest::newRow("inside the words") << QList<int>{5, 9};
        QTest::newRow("every few bytes") << QList<int>{1, 3, 6, 10, 14, 15};
    }
    void loadReplySplitAnywhere()
    {
        QFETCH(QList<int>, cuts);
        TFakeStation::Reply reply(TFakeStation::etx("\r\nScript loaded\r\n"));
        reply.splitAt = cuts;
        m_script->loadReply = reply;
        connectLink();
        QSignalSpy done(m_helper.get(), &TScriptHelper::complete);
        m_helper->script = patterned(100);
        m_helper->initiateLoad();
        QCOMPARE(waitComplete(done), 1);
        QVERIFY(!m_helper->hasError());
    }

    // The station's words decide: "Script loaded" exactly; anything else is refused with its last line, and the
    // station gets one carriage return.
    void loadRefusedByStation_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("reason");
        QTest::newRow("lower case") << QByteArray("\r\nscript loaded\r\nline 2\r\n") << "line 2";
        QTest::newRow("syntax error") << QByteArray("\r\nSyntaxError: line 4\r\n\r\n") << "SyntaxError: line 4";
        QTest::newRow("nothing said") << QByteArray("  \r\n") << "no reason given";
    }
    void loadRefusedByStation()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, reason);
        m_script->loadReply = TFakeStation::etx(reply);
        connectLink();
        QSignalSpy done(m_helper.get(), &TScriptHelper::complete);
        m_helper->script = patterned(300);
        m_helper->initiateLoad();
        QCOMPARE(waitComplete(done), 1);
        QVERIFY(m_helper->hasError());
        QCOMPARE(m_helper->result(), QStringLiteral("Station reports transfer failed due to: %1").arg(reason));
        QTRY_VERIFY(m_station->received().endsWith(QByteArray("\x1A\r")));
    }

    // A station that turns "!SCRIPT LOAD" down would read the script as commands: not one byte of it goes.
    void loadCommandRefused_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("error") << QByteArray("\r\nERROR: not allowed\r\n");
        QTest::newRow("unknown") << QByteArray("\r\nUnknown command\r\n");
        QTest::newRow("fail") << QByteArray("\r\nLoad FAILED\r\n");
    }
    void loadCommandRefused()
    {
        QFETCH(QByteArray, reply);
        m_script->loadCommandReply = TFakeStation::etx(reply);
        m_script->refuseLoad = true;
        connectLink();
        QSignalSpy done(m_helper.get(), &TScriptHelper::complete);
        m_helper->script = patterned(5000);
        m_helper->initiateLoad();
        QCOMPARE(waitComplete(done), 1);
        QVERIFY(m_helper->hasError());
        QVERIFY(m_helper->result().startsWith(QStringLiteral("Station reports transfer failed due to: ")));
        QCOMPARE(m_script->rawAfterLoad, QByteArray());
    }

    // Write confirmations count as progress: a load that outlasts the watchdog while its bytes keep moving
    // loads; a station that says nothing once the bytes are gone times out.
    void slowLinkOutlastsWatchdog()
    {
        TScriptHelper::Timings t = timings();
        t.transferTimeoutMs = 1000; // shorter than the 1.8 s the confirmations take, far longer than one step
        m_helper->setTimings(t);
        m_script->loadReply.delayMs = 0;
        connectLink();
        QSignalSpy done(m_helper.get(), &TScriptHelper::complete);
        // Take over the link's confirmations as soon as the first block leaves, and hand them in slowly: 12 steps
        // of 150 ms, 1.8 s in all. The link's own confirmations are queued calls to the helper; one of them can be
        // on its way before the block's write is even seen here, so they are held back at delivery.
        TQueuedCallDrop hold;
        m_helper->installEventFilter(&hold);
        int blocksOut = 0;
        const QMetaObject::Connection watch =
            connect(m_io.get(), qOverload<const QByteArray &, bool, bool, bool>(&TIOClient::writeData), this,
                    [&hold, &blocksOut](const QByteArray &ba) {
                        if (ba.size() == TScriptHelper::BlockBytes) {
                            hold.active = true;
                            ++blocksOut;
                        }
                    });
        auto release = qScopeGuard([this, &hold, watch] {
            disconnect(watch);
            m_helper->removeEventFilter(&hold);
        });
        m_helper->script = patterned(3 * TScriptHelper::BlockBytes);
        m_helper->initiateLoad();
        QTRY_COMPARE_WITH_TIMEOUT(blocksOut, 1, 5000);
        for (int block = 0; block < 3; ++block) {
            for (int quarter = 0; quarter < 4; ++quarter) {
                QTest::qWait(150);
                QCOMPARE(done.count(), 0);
                QCOMPARE(blocksOut, block + 1);
                if (block == 2 && quarter == 3)
                    hold.active = false; // the station's "loaded" reply comes through again
                m_helper->onTransferBytesWritten(TScriptHelper::BlockBytes / 4);
            }
        }
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 5000);
        QVERIFY2(!m_helper->hasError(), qPrintable(m_helper->result()));
        QCOMPARE(m_script->script, m_helper->script);
    }

    void silentStationTimesOut()
    {
        TScriptHelper::Timings t = timings();
        t.transferTimeoutMs = 300;
        m_helper->setTimings(t);
        TFakeStation::Reply silent;
        silent.silent = true;
        m_script->loadReply = silent;
        connectLink();
        QSignalSpy done(m_helper.get(), &TScriptHelper::complete);
        m_helper->script = patterned(2000);
        m_helper->initiateLoad();
        QCOMPARE(waitComplete(done), 1);
        QVERIFY(m_helper->hasError());
        QCOMPARE(m_helper->result(), QStringLiteral("Time-out during transfer!"));
    }

    // Cancel takes effect at the next block boundary: resume goes on from the next byte, cancel ends with ESC.
    void cancelAtBoundary_data()
    {
        QTest::addColumn<bool>("resume");
        QTest::newRow("resume") << true;
        QTest::newRow("cancel") << false;
    }
    void cancelAtBoundary()
    {
        QFETCH(bool, resume);
        connectLink();
        QSignalSpy done(m_helper.get(), &TScriptHelper::complete);
        QSignalSpy paused(m_helper.get(), &TScriptHelper::paused);
        QSignalSpy writes(m_io.get(), qOverload<const QByteArray &, bool, bool, bool>(&TIOClient::writeData));
        // The user presses Cancel while the first block is on its way.
        TScriptHelper *helper = m_helper.get();
        connect(m_io.get(), qOverload<const QByteArray &, bool, bool, bool>(&TIOClient::writeData), helper,
                [helper, pressed = false](const QByteArray &ba) mutable {
                    if (ba.size() == TScriptHelper::BlockBytes && !pressed) {
                        pressed = true;
                        helper->requestCancel();
                    }
                });
        m_helper->script = patterned(3 * TScriptHelper::BlockBytes);
        m_helper->initiateLoad();
        QTRY_COMPARE_WITH_TIMEOUT(paused.count(), 1, 5000);
        QCOMPARE(writes.count(), 2); // nothing more while the user decides
        if (resume) {
            m_helper->resumeTransfer();
            QCOMPARE(waitComplete(done), 1);
            QVERIFY(!m_helper->hasError());
            QCOMPARE(m_script->script, m_helper->script);
            return;
        }
        m_helper->cancelTransfer();
        QCOMPARE(done.count(), 0); // 100 ms later, never at once
        QCOMPARE(waitComplete(done), 1);
        QVERIFY(!m_helper->hasError());
        QCOMPARE(m_helper->result(), TScriptHelper::canceledText());
        QTRY_VERIFY(m_station->received().endsWith('\x1B'));
        QCOMPARE(m_script->script, m_helper->script.left(TScriptHelper::BlockBytes));
        // Late answers do nothing.
        m_helper->resumeTransfer();
        m_helper->cancelTransfer();
        QTest::qWait(100);
        QCOMPARE(done.count(), 1);
    }

    // Cancel while the command client still connects to or wakes the station: nothing has reached the station,
    // so the operation ends "Canceled" after the cancel delay and its command never goes out. The shared client
    // is free for the next command afterwards.
    void cancelWhileConnectingOrWaking_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("waking"); // the link is up, the station does not answer its wake-up
        QTest::newRow("load, connecting") << "load" << false;
        QTest::newRow("load, waking") << "load" << true;
        QTest::newRow("save, connecting") << "save" << false;
        QTest::newRow("save, waking") << "save" << true;
    }
    void cancelWhileConnectingOrWaking()
    {
        QFETCH(QString, operation);
        QFETCH(bool, waking);
        if (waking) {
            m_station->setAsleep(true);
            m_station->setWakeReply(QByteArray());
        }
        QSignalSpy done(m_helper.get(), &TScriptHelper::complete);
        QSignalSpy paused(m_helper.get(), &TScriptHelper::paused);
        m_helper->script = patterned(100);
        if (operation == QLatin1String("load"))
            m_helper->initiateLoad();
        else
            m_helper->initiateSave();
        if (waking)
            QTRY_VERIFY_WITH_TIMEOUT(m_station->commands().contains(QByteArray("\r!\r")), 3000);
        else
            QVERIFY(!m_io->isConnected());
        m_helper->requestCancel();
        QCOMPARE(done.count(), 0); // after the cancel delay, never at once
        QCOMPARE(waitComplete(done, 1000), 1);
        QCOMPARE(m_helper->result(), TScriptHelper::canceledText());
        QVERIFY(!m_helper->hasError());
        QCOMPARE(paused.count(), 0);
        QTest::qWait(300);
        const QList<QByteArray> commands = m_station->commands();
        QVERIFY2(!commands.contains(QByteArray("!SCRIPT LOAD")) && !commands.contains(QByteArray("!SCRIPT SAVE")),
                 m_station->received().constData());
        QCOMPARE(m_script->script, QByteArray());

        m_station->setAsleep(false);
        m_station->setWakeReply(QByteArray("\r\n\x03"));
        connectLink();
    }

    // A link that drops ends the load once as an I/O error; a cancel after that writes nothing.
    void linkDropDuringLoad()
    {
        TFakeStation::Reply silent;
        silent.silent = true;
        m_script->loadReply = silent;
        connectLink();
        QSignalSpy done(m_helper.get(), &TScriptHelper::complete);
        m_helper->script = patterned(100);
        m_helper->initiateLoad();
        QTRY_VERIFY_WITH_TIMEOUT(m_script->loadEnded, 5000);
        QSignalSpy writes(m_io.get(), qOverload<const QByteArray &, bool, bool, bool>(&TIOClient::writeData));
        m_station->closeClient();
        QCOMPARE(waitComplete(done), 1);
        QVERIFY(m_helper->hasError());
        QVERIFY(m_helper->result().startsWith(QStringLiteral("I/O error during transfer: ")));
        m_helper->requestCancel();
        m_helper->cancelTransfer();
        QTest::qWait(100);
        QCOMPARE(writes.count(), 0);
        QCOMPARE(done.count(), 1);
    }

    void saveMarkers_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QList<int>>("cuts");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("error");
        QTest::newRow("saved") << QByteArray("\r\nScript saved\r\n") << QList<int>{} << "Script saved" << false;
        QTest::newRow("marker over two chunks") << QByteArray("\r\nScript sa" "ved\r\n") << QList<int>{12}
                                                << "Script saved" << false;
        QTest::newRow("both markers") << QByteArray("Script save failed\r\nScript saved\r\n") << QList<int>{}
                                      << "Script saved" << false;
        QTest::newRow("failed") << QByteArray("\r\nScript save failed\r\n") << QList<int>{} << "Script save failed"
                                << true;
    }
    void saveMarkers()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QList<int>, cuts);
        QFETCH(QString, result);
        QFETCH(bool, error);
        TFakeStation::Reply r(reply);
        r.splitAt = cuts;
        r.pieceDelayMs = 60;
        m_script->saveReply = r;
        connectLink();
        QSignalSpy done(m_helper.get(), &TScriptHelper::complete);
        QSignalSpy total(m_helper.get(), &TScriptHelper::totalChanged);
        m_helper->initiateSave();
        QCOMPARE(done.count(), 0);
        QCOMPARE(waitComplete(done), 1);
        QCOMPARE(m_helper->result(), result);
        QCOMPARE(m_helper->hasError(), error);
        QCOMPARE(total.last().first().toInt(), 30);
        QCOMPARE(m_script->saves, 1);
    }

    // Without the line end the wait goes on past 30 ticks; a cancel counts only from the 31st.
    void saveWaitCancelFrom31()
    {
        m_script->saveReply = TFakeStation::Reply(QByteArray("Script saved"));
        connectLink();
        QSignalSpy done(m_helper.get(), &TScriptHelper::complete);
        QSignalSpy count(m_helper.get(), &TScriptHelper::countChanged);
        m_helper->initiateSave();
        QTRY_VERIFY_WITH_TIMEOUT(!count.isEmpty() && count.last().first().toInt() >= 5, 5000);
        m_helper->requestCancel();
        QTRY_VERIFY_WITH_TIMEOUT(count.last().first().toInt() >= 20, 5000);
        QCOMPARE(done.count(), 0);
        QCOMPARE(waitComplete(done), 1);
        QCOMPARE(count.last().first().toInt(), 31);
        QCOMPARE(m_helper->result(), TScriptHelper::canceledText());
        QVERIFY(!m_helper->hasError());
    }

    void saveWaitLinkDrop()
    {
        TFakeStation::Reply silent;
        silent.silent = true;
        m_script->saveReply = silent;
        connectLink();
        QSignalSpy done(m_helper.get(), &TScriptHelper::complete);
        m_helper->initiateSave();
        QTRY_COMPARE_WITH_TIMEOUT(m_script->saves, 1, 5000);
        m_station->closeClient();
        QCOMPARE(waitComplete(done), 1);
        QVERIFY(m_helper->hasError());
        QVERIFY(m_helper->result().startsWith(QStringLiteral("IO error while waiting for image to flash: ")));
    }

    void testAndRunCommands_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QByteArray>("command");
        QTest::newRow("test all") << "test" << "" << QByteArray("!SCRIPT TESTALL");
        QTest::newRow("test one") << "test" << "my_task" << QByteArray("!SCRIPT TASK my_task");
        QTest::newRow("run") << "run" << "S3" << QByteArray("!S3 SCRIPTRUN");
    }
    void testAndRunCommands()
    {
        QFETCH(QString, kind);
        QFETCH(QString, argument);
        QFETCH(QByteArray, command);
        m_station->addReply(command, TFakeStation::etx("\r\nresult line\r\n"));
        connectLink();
        QSignalSpy done(m_helper.get(), &TScriptHelper::complete);
        if (kind == QLatin1String("run"))
            m_helper->initiateRun(argument);
        else
            m_helper->initiateTest(argument);
        QCOMPARE(m_client->commandTimeout(), 5000);
        QCOMPARE(waitComplete(done), 1);
        QVERIFY(!m_helper->hasError());
        QVERIFY(m_helper->result().contains(QStringLiteral("result line")));
        QVERIFY(m_station->commands().contains(command));
        // The shared client goes back to its usual wait.
        QCOMPARE(m_client->commandTimeout(), 4000);
    }
};

QUILLMAR_TEST_MAIN(TestTScriptHelper)
#include "tst_tscripthelper.moc"
