#include "tdebuglines.h"
#include "ttestenv.h"

#include "tcmdclient.h"
#include "tcmdrecorder.h"
#include "tfakelogserver.h"
#include "tfakestation.h"
#include "tioclient.h"
#include "tioclientprobe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QTcpServer>
#include <QtTest>

#include <memory>

namespace {
// Log lines of the test, for the checks on what is (and is not) logged.
QMutex g_logMutex;
QStringList g_log;
QtMessageHandler g_previousHandler = nullptr;

void captureLog(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker lock(&g_logMutex);
        g_log << message;
    }
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

QStringList logLines()
{
    QMutexLocker lock(&g_logMutex);
    return g_log;
}
}

// The command client against the fake station on loopback, with timers shortened to milliseconds.
class TestTCmdClient : public QObject
{
    Q_OBJECT

    // What is checked here is what the program logs (its event log, the masked lines): its debug lines are on
    // whatever rules the run was given.
    TDebugLines m_debugLines;

    std::unique_ptr<TFakeStation> m_station;
    std::unique_ptr<TIOClient> m_io;
    std::unique_ptr<TCmdClient> m_client;
    std::unique_ptr<TCmdRecorder> m_recorder;
    TStationSettings m_record;

    static TCmdClient::Timings fastTimings()
    {
        TCmdClient::Timings t;
        t.responseLong = 3000;
        t.responseShort = 2500;
        t.bleConnect = 9000;
        t.wakeRemote = 6000;
        t.connectDelay = 20;
        t.wakeAfterConnect = 20;
        t.wakeAfterConnectSlow = 600;
        t.commandAfterConnect = 20;
        t.statusRefresh = 50;
        t.cancelAfterClose = 20;
        t.closeStepWait = 300;
        t.lateReplyQuiet = 300;
        return t;
    }

    void useStation(const QString &stationType, const QString &connectType = TConnectSettings::TCPIP)
    {
        m_record.stationType = stationType;
        m_record.connectSettings.connectType = connectType;
        if (connectType != TConnectSettings::TCPIP) {
            // A link this machine cannot open: the I/O client goes to the fake station over TCP instead.
            TConnectSettings loopback = m_record.connectSettings;
            loopback.connectType = TConnectSettings::TCPIP;
            m_client->setLinkOverride(loopback);
        }
    }

    // Opens the link with an empty command and waits for "Connected".
    void connectLink()
    {
        m_client->sendCommand(QString(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results, QStringList{"complete:Connected"}, 8000);
        m_recorder->results.clear();
        QTRY_VERIFY(m_io->isConnected());
    }

    int commandCount(const QByteArray &command) const { return m_station->commands().count(command); }

    // Answers every login prompt with "pw" a turn after it, as the login dialog would, and counts the prompts.
    void answerPrompts(int *prompts)
    {
        QObject::connect(m_client.get(), &TCmdClient::passwordRequired, this, [this, prompts] {
            ++*prompts;
            QMetaObject::invokeMethod(m_client.get(), [this] {
                m_client->onLoginProvided(QStringLiteral("pw"), TCmdClient::PasswordRequired);
            }, Qt::QueuedConnection);
        });
    }

    // Sends "!STREAM", which the station answers with pieces of 100 bytes 20 ms apart and no end, and cancels it
    // once the first bytes are in: the station goes on sending the rest.
    void cancelAStream(int pieces)
    {
        TFakeStation::Reply stream(QByteArray(pieces * 100, 'x'));
        for (int at = 100; at < stream.bytes.size(); at += 100)
            stream.splitAt << at;
        stream.pieceDelayMs = 20;
        m_station->addReply("!STREAM", stream);
        m_client->sendCommand(QStringLiteral("!STREAM"), QStringLiteral("Downloading..."));
        QTRY_VERIFY_WITH_TIMEOUT(m_io->bytesReceived() > 0, 8000);
        m_client->setUserCanceled(true);
    }

private slots:
    void initTestCase() { g_previousHandler = qInstallMessageHandler(captureLog); }
    void cleanupTestCase() { qInstallMessageHandler(g_previousHandler); }

    void init()
    {
        m_station.reset(new TFakeStation);
        QVERIFY(m_station->listen());
        m_station->addReply("!", TFakeStation::etx("\r\n"));
        m_io.reset(new TIOClient);
        m_client.reset(new TCmdClient);
        m_client->setIOClient(m_io.get());
        m_client->setTimings(fastTimings());
        m_record = TStationSettings();
        m_record.connectSettings.tcpipHost = TFakeStation::host();
        m_record.connectSettings.tcpipPort = m_station->port();
        useStation(QStringLiteral("Quavon QV3-1"));
        m_client->setRecordSource([this] { return m_record; });
        m_recorder.reset(new TCmdRecorder);
        m_recorder->attach(m_client.get());
        QMutexLocker lock(&g_logMutex);
        g_log.clear();
    }

    void cleanup()
    {
        // Also after a failed check: a locale a test set must not reach the next one.
        QLocale::setDefault(QLocale::c());
        m_client.reset();
        m_io.reset();
        m_station.reset();
        m_recorder.reset();
    }

    void defaultResponseTimerByLink_data()
    {
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<bool>("longTimer");
        QTest::newRow("TCP/IP") << TConnectSettings::TCPIP << true;
        QTest::newRow("Rirovazide") << TConnectSettings::Rirovazide << true;
        QTest::newRow("Modem") << TConnectSettings::Modem << true;
        QTest::newRow("BLE") << TConnectSettings::BLE << true;
        QTest::newRow("Station Wi-Fi") << TConnectSettings::StationWiFi << false;
        QTest::newRow("Serial") << TConnectSettings::Serial << false;
        QTest::newRow("USB") << TConnectSettings::USB << false;
    }

    void defaultResponseTimerByLink()
    {
        QFETCH(QString, connectType);
        QFETCH(bool, longTimer);
        m_record.connectSettings.connectType = connectType;
        m_client->setCommandTimeout(-1);
        QCOMPARE(m_client->responseTimerInterval(),
                 longTimer ? fastTimings().responseLong : fastTimings().responseShort);
    }

    // The timer measures silence: a reply trickled in slowly never times out however long it takes in all.
    void trickledReplyNeverTimesOut()
    {
        TCmdClient::Timings t = fastTimings();
        t.responseLong = 400;
        m_client->setTimings(t);
        connectLink();
        TFakeStation::Reply slow(TFakeStation::etx("0123456789ABCDEF"));
        slow.trickleMs = 100; // 1.7 s in all, never more than 100 ms of silence
        m_station->addReply("!SLOW", slow);
        QElapsedTimer elapsed;
        elapsed.start();
        m_client->sendCommand(QStringLiteral("!SLOW"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results, QStringList{"complete:0123456789ABCDEF"}, 10000);
        QVERIFY(elapsed.elapsed() > 1000);
    }

    void silenceTimesOut()
    {
        TCmdClient::Timings t = fastTimings();
        t.responseLong = 400;
        m_client->setTimings(t);
        connectLink();
        QTRY_VERIFY(!m_client->active());
        QElapsedTimer elapsed;
        elapsed.start();
        m_client->sendCommand(QStringLiteral("!QUIET"), QString()); // the station's default: no answer
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results.size(), 1, 8000);
        QCOMPARE(m_recorder->results.first(), QStringLiteral("timeout:") + m_io->timeoutMessage());
        QVERIFY(elapsed.elapsed() >= 360); // coarse timers may fire up to 5 % early
        // A later command's time-out leaves the link that an earlier command opened.
        QTest::qWait(100);
        QVERIFY(m_io->isConnected());
    }

    // A time-out of the command that opened the link closes it again.
    void timeoutOfOpeningCommandClosesLink()
    {
        TCmdClient::Timings t = fastTimings();
        t.responseLong = 400;
        m_client->setTimings(t);
        m_client->sendCommand(QStringLiteral("!QUIET"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results.size(), 1, 8000);
        QVERIFY(m_recorder->results.first().startsWith(QStringLiteral("timeout:")));
        QTRY_VERIFY_WITH_TIMEOUT(!m_io->isConnected(), 5000);
    }

    // BLE: 90 s (here 9 s) from the connect on for the whole first command; the next one has the default.
    // A caller's own value holds for one command only.
    void responseTimerPerCommand()
    {
        useStation(QStringLiteral("Pexar2"), TConnectSettings::BLE);
        QList<int> intervals;
        QObject::connect(m_station.get(), &TFakeStation::commandReceived, this,
                         [&](const QByteArray &) { intervals << m_client->responseTimerInterval(); });
        m_station->addReply("/A", TFakeStation::etx("a"));
        m_client->sendCommand(QStringLiteral("/A"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results, QStringList{"complete:a"}, 8000);
        m_client->sendCommand(QStringLiteral("/A"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results.size(), 2, 8000);
        m_client->setCommandTimeout(5000);
        m_client->sendCommand(QStringLiteral("/A"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results.size(), 3, 8000);
        m_client->sendCommand(QStringLiteral("/A"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results.size(), 4, 8000);
        QCOMPARE(intervals, (QList<int>{9000, 3000, 5000, 3000}));
    }

    // Cancel after the fresh link is up but before the wake-up answered: the wake-up still goes out (the MRV
    // logger is told to quit instead), then the link is closed and the caller gets cancel().
    void cancelWhileWaking_data()
    {
        QTest::addColumn<QString>("stationType");
        QTest::addColumn<QByteArray>("wire");
        QTest::newRow("QV3") << QStringLiteral("Quavon QV3-1") << QByteArray("\r!\r");
        QTest::newRow("MRV") << QStringLiteral("Plovex lumeDax 1000") << QByteArray("quit\r");
    }

    void cancelWhileWaking()
    {
        QFETCH(QString, stationType);
        QFETCH(QByteArray, wire);
        TCmdClient::Timings t = fastTimings();
        t.wakeAfterConnect = 400;
        m_client->setTimings(t);
        useStation(stationType);
        m_io->addTerminator("\r\n>");
        m_station->addReply("quit", "\r\n>");
        m_station->addReply("!SV", TFakeStation::etx("x"));
        QObject::connect(m_io.get(), &TIOClient::connected, this, [this] {
            QTimer::singleShot(100, m_client.get(), [this] { m_client->setUserCanceled(true); });
        });
        m_client->sendCommand(QStringLiteral("!SV"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results, QStringList{"cancel"}, 8000);
        QCOMPARE(m_station->received(), wire);
        QTRY_VERIFY_WITH_TIMEOUT(!m_io->isConnected(), 5000);
        QVERIFY(!m_client->active());
    }

    void cancelAfterWrite()
    {
        connectLink();
        TFakeStation::Reply late(TFakeStation::etx("late reply"));
        late.delayMs = 200;
        m_station->addReply("!SLOW", late);
        m_station->addReply("!NEXT", TFakeStation::etx("next reply"));
        m_client->sendCommand(QStringLiteral("!SLOW"), QString());
        QTRY_VERIFY(m_station->commands().contains("!SLOW"));
        QTRY_VERIFY(m_client->active());
        m_client->setUserCanceled(true);
        QCOMPARE(m_recorder->results, QStringList{"cancel"});
        QVERIFY(!m_client->active());
        QTest::qWait(400); // the late reply arrives and is swallowed
        QCOMPARE(m_recorder->results, QStringList{"cancel"});
        m_client->sendCommand(QStringLiteral("!NEXT"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results, (QStringList{"cancel", "complete:next reply"}), 8000);
        QVERIFY(m_io->isConnected());
    }

    // A reply that arrives after its command was canceled or replaced never completes the next command:
    // the next one is written only after that reply has ended, and the late reply is swallowed whole.
    void lateReplyNeverCompletesTheNextCommand_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QList<int>>("split");
        QTest::newRow("canceled") << true << QList<int>();
        QTest::newRow("replaced") << false << QList<int>();
        QTest::newRow("canceled, reply in pieces") << true << QList<int>({3, 8});
    }

    void lateReplyNeverCompletesTheNextCommand()
    {
        QFETCH(bool, cancel);
        QFETCH(QList<int>, split);
        connectLink();
        TFakeStation::Reply late(TFakeStation::etx("late reply"));
        late.delayMs = 250;
        late.splitAt = split;
        late.pieceDelayMs = 60;
        m_station->addReply("!SLOW", late);
        m_station->addReply("!NEXT", TFakeStation::etx("next reply"));
        m_client->sendCommand(QStringLiteral("!SLOW"), QString());
        QTRY_VERIFY_WITH_TIMEOUT(m_station->commands().contains("!SLOW"), 8000);
        if (cancel) {
            m_client->setUserCanceled(true);
            QCOMPARE(m_recorder->results, QStringList{"cancel"});
        }
        m_client->sendCommand(QStringLiteral("!NEXT"), QString());
        const QStringList expected = cancel ? QStringList{"cancel", "complete:next reply"}
                                            : QStringList{"complete:next reply"};
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results, expected, 8000);
        QTest::qWait(200);
        QCOMPARE(m_recorder->results, expected);
        QCOMPARE(commandCount("!NEXT"), 1);
    }

    // A station that never sends the late reply holds the next command back only for the quiet interval.
    void missingLateReplyDelaysOnlyBriefly()
    {
        connectLink();
        TFakeStation::Reply silent;
        silent.silent = true;
        m_station->addReply("!LOST", silent);
        m_station->addReply("!NEXT", TFakeStation::etx("next reply"));
        m_client->sendCommand(QStringLiteral("!LOST"), QString());
        QTRY_VERIFY_WITH_TIMEOUT(m_station->commands().contains("!LOST"), 8000);
        m_client->setUserCanceled(true);
        QElapsedTimer elapsed;
        elapsed.start();
        m_client->sendCommand(QStringLiteral("!NEXT"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results, (QStringList{"cancel", "complete:next reply"}), 8000);
        QVERIFY2(elapsed.elapsed() < fastTimings().responseLong, qPrintable(QString::number(elapsed.elapsed())));
    }

    // A station that goes on sending after the command it answered was canceled (a log told to stop): the next
    // command waits, its box says so instead of counting the station's bytes as its reply, and those bytes do not
    // keep it alive; after its response time it ends unsent, saying why.
    void stationThatKeepsSendingEndsTheNextCommand()
    {
        TCmdClient::Timings t = fastTimings();
        t.lateReplyQuiet = 1500;
        m_client->setTimings(t);
        connectLink();
        m_station->addReply("!NEXT", TFakeStation::etx("next reply"));
        cancelAStream(600); // 12 s of a log
        QStringList shown;
        connect(m_client.get(), &TCmdClient::status2Changed, this, [&] { shown << m_client->status2(); });
        m_client->sendCommand(QStringLiteral("!NEXT"), QStringLiteral("Retrieving status..."));
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results.size(), 2, 20000);
        QCOMPARE(m_recorder->results.first(), QStringLiteral("cancel"));
        QVERIFY2(m_recorder->results.last().startsWith(QLatin1String("timeout:The command was not sent: the station "
                                                                     "is still sending")),
                 qPrintable(m_recorder->results.last()));
        QCOMPARE(commandCount("!NEXT"), 0);
        QVERIFY(shown.contains(QStringLiteral("Waiting for the station to stop sending...")));
        for (const QString &text : qAsConst(shown))
            QVERIFY2(!text.contains(QLatin1String("bytes")), qPrintable(text));
    }

    // A command that waited for the rest of a canceled reply has its whole response time from its write on.
    void waitForQuietCostsNoResponseTime()
    {
        TCmdClient::Timings t = fastTimings();
        t.responseLong = 10000;
        m_client->setTimings(t);
        connectLink();
        TFakeStation::Reply next(TFakeStation::etx("next reply"));
        next.delayMs = 8500;
        m_station->addReply("!NEXT", next);
        cancelAStream(100); // 2 s
        m_client->sendCommand(QStringLiteral("!NEXT"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results, (QStringList{"cancel", "complete:next reply"}), 30000);
    }

    // "Bye." wherever it shows in the stream puts the station to sleep, and the next command wakes it:
    // in a reply the caller took, in the bytes a time-out dumps, or in stale input flushed before a write.
    void byeAnywhereWakesTheStation_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("in a reply") << "reply";
        QTest::newRow("during a command that times out") << "timeout";
        QTest::newRow("before the write") << "flush";
    }

    void byeAnywhereWakesTheStation()
    {
        QFETCH(QString, where);
        TCmdClient::Timings t = fastTimings();
        t.responseLong = 700;
        t.sendDelay = 300;
        m_client->setTimings(t);
        connectLink();
        QTRY_VERIFY(!m_client->active());
        m_station->addReply("!B", TFakeStation::etx("b"));
        if (where == QLatin1String("reply")) {
            m_station->addReply("!Q", TFakeStation::etx("Bye.\r\n"));
            m_client->sendCommand(QStringLiteral("!Q"), QString());
            QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results, QStringList{"complete:Bye.\r\n"}, 8000);
        } else if (where == QLatin1String("timeout")) {
            m_station->addReply("!Q", TFakeStation::Reply("Bye.\r\n")); // no ETX: the command times out
            m_client->sendCommand(QStringLiteral("!Q"), QString());
            QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results.size(), 1, 8000);
            QVERIFY(m_recorder->results.first().startsWith(QStringLiteral("timeout:")));
        }
        QTRY_VERIFY(!m_client->active());
        m_recorder->results.clear();
        if (where == QLatin1String("flush")) {
            // The station falls asleep between the request and the write.
            m_client->sendCommand(QStringLiteral("!B"), QString());
            m_station->setAsleep(true);
            m_station->sendNow("Bye.\r\n");
        } else {
            QTRY_VERIFY(m_station->isAsleep());
            m_client->sendCommand(QStringLiteral("!B"), QString());
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results, QStringList{"complete:b"}, 8000);
        QVERIFY2(m_station->received().endsWith("\r!\r!B\r"), m_station->received().constData());
        // Awake again: the command after it goes straight out.
        m_station->clearRecorded();
        m_client->sendCommand(QStringLiteral("!B"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results.size(), 2, 8000);
        QCOMPARE(m_station->received(), QByteArray("!B\r"));
    }

    // A client without a login dialog (one made by program code) ends a prompted command with the prompt
    // as its reply rather than leave its caller waiting with no timer running.
    void promptWithoutLoginDialogEndsTheCommand()
    {
        connectLink();
        m_station->addReply("!X", TFakeStation::etx("Password Required\r\n"));
        m_client->sendCommand(QStringLiteral("!X"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results, QStringList{"complete:Password Required\r\n"}, 8000);
        QVERIFY(!m_client->active());
    }

    void connectRefused()
    {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        m_record.connectSettings.tcpipPort = closed.serverPort();
        closed.close();
        m_client->sendCommand(QStringLiteral("!SV"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results.size(), 1, 8000);
        QVERIFY2(m_recorder->results.first().startsWith(QStringLiteral("error:An error occurred during connect: ")),
                 qPrintable(m_recorder->results.first()));
        QVERIFY(!m_client->active());
        QTest::qWait(200);
        QCOMPARE(m_recorder->results.size(), 1);
    }

    void cancelDuringConnect()
    {
        useStation(QStringLiteral("Pexar2"));
        m_station->addReply("/A", TFakeStation::etx("a"));
        // Cancel right when the connect request goes out, before the socket can be up.
        QObject::connect(m_io.get(), &TIOClient::connect, m_client.get(),
                         [this] { m_client->setUserCanceled(true); }, Qt::DirectConnection);
        m_client->sendCommand(QStringLiteral("/A"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results, QStringList{"cancel"}, 8000);
        QTest::qWait(300);
        QCOMPARE(m_recorder->results, QStringList{"cancel"});
        QVERIFY(!m_io->isConnected());
        QVERIFY(!m_station->commands().contains("/A"));
    }

    // Cancel pressed in the pause between a fresh connect and the first write (the box shows, no phase is
    // wired yet): the command is not written and its caller gets cancel.
    void cancelBetweenConnectAndWrite()
    {
        useStation(QStringLiteral("Pexar2"));
        TCmdClient::Timings t = fastTimings();
        t.commandAfterConnect = 400;
        m_client->setTimings(t);
        m_station->addReply("/A", TFakeStation::etx("a"));
        QObject::connect(m_io.get(), &TIOClient::connected, m_client.get(),
                         [this] { QTimer::singleShot(0, m_client.get(), [this] { m_client->setUserCanceled(true); }); },
                         Qt::QueuedConnection);
        m_client->sendCommand(QStringLiteral("/A"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results, QStringList{"cancel"}, 8000);
        QTest::qWait(300);
        QCOMPARE(m_recorder->results, QStringList{"cancel"});
        QVERIFY(!m_station->commands().contains("/A"));
        QVERIFY(!m_client->active());
        QVERIFY(!m_client->isUserCanceled());
    }

    // Two sends within the send delay: only the second command goes out, once.
    void twoQuickSendsWriteOnce()
    {
        connectLink();
        m_station->addReply("!A", TFakeStation::etx("a"));
        m_station->addReply("!B", TFakeStation::etx("b"));
        m_station->clearRecorded();
        m_client->sendCommand(QStringLiteral("!A"), QString());
        m_client->sendCommand(QStringLiteral("!B"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results, QStringList{"complete:b"}, 8000);
        QTest::qWait(200);
        QCOMPARE(m_station->commands(), QList<QByteArray>{"!B"});
        QCOMPARE(m_recorder->results, QStringList{"complete:b"});
    }

    // A command sent while another still waits for its reply never gets that reply.
    void overlappingCommandGetsOnlyItsOwnReply()
    {
        connectLink();
        m_station->addReply("!A", TFakeStation::etx("a"));
        m_station->addReply("!B", TFakeStation::etx("b"));
        QObject::connect(m_station.get(), &TFakeStation::commandReceived, this, [this](const QByteArray &c) {
            if (c == "!A")
                m_client->sendCommand(QStringLiteral("!B"), QString());
        });
        m_client->sendCommand(QStringLiteral("!A"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results, QStringList{"complete:b"}, 8000);
        QTest::qWait(200);
        QCOMPARE(m_recorder->results, QStringList{"complete:b"});
        QCOMPARE(commandCount("!B"), 1);
    }

    void wakesAStationThatSaidBye()
    {
        m_station->addReply("!A", TFakeStation::etx("a"));
        m_station->addReply("!B", TFakeStation::etx("b"));
        m_client->sendCommand(QStringLiteral("!A"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results, QStringList{"complete:a"}, 8000);
        // After a fresh connect the station was woken once before the first command.
        QVERIFY(m_station->received().startsWith("\r!\r!A\r"));
        m_station->send(TFakeStation::Reply("Bye.\r\n"));
        QTRY_VERIFY(m_station->isAsleep());
        QTest::qWait(100);
        int interval = 0;
        QObject::connect(m_station.get(), &TFakeStation::commandReceived, this, [&](const QByteArray &c) {
            if (c == "!B")
                interval = m_client->responseTimerInterval();
        });
        m_client->sendCommand(QStringLiteral("!B"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results, (QStringList{"complete:a", "complete:b"}), 8000);
        QVERIFY(m_station->received().endsWith("\r!\r!B\r"));
        QVERIFY(logLines().contains(QStringLiteral("Need to wake-up station...")));
        QCOMPARE(interval, fastTimings().wakeRemote);
    }

    // The link lost between the request and the wake-up: the command ends with an error, not silently.
    void linkLostBeforeWakeUp()
    {
        m_station->addReply("!A", TFakeStation::etx("a"));
        m_client->sendCommand(QStringLiteral("!A"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results, QStringList{"complete:a"}, 8000);
        m_station->send(TFakeStation::Reply("Bye.\r\n"));
        QTRY_VERIFY(m_station->isAsleep());
        QTest::qWait(100);
        m_client->sendCommand(QStringLiteral("!B"), QString());
        emit m_io->disconnect();
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results.size(), 2, 8000);
        QCOMPARE(m_recorder->results.last(), QStringLiteral("error:") + m_io->unexpectedDisconnectMessage());
        QVERIFY(!m_client->active());
    }

    void pexarIsNeverWoken()
    {
        useStation(QStringLiteral("Pexar2"));
        m_station->addReply("/A", TFakeStation::etx("a"));
        m_client->sendCommand(QStringLiteral("/A"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results, QStringList{"complete:a"}, 8000);
        m_station->sendNow("Bye.\r\n");
        QTest::qWait(100);
        m_client->sendCommand(QStringLiteral("/A"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results, (QStringList{"complete:a", "complete:a"}), 8000);
        QCOMPARE(m_station->received(), QByteArray("/A\r/A\r"));
    }

    void mrvWakeDelayByLink_data()
    {
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<bool>("slow");
        QTest::newRow("BLE") << TConnectSettings::BLE << true;
        QTest::newRow("TCP/IP") << TConnectSettings::TCPIP << false;
    }

    void mrvWakeDelayByLink()
    {
        QFETCH(QString, connectType);
        QFETCH(bool, slow);
        useStation(QStringLiteral("Plovex lumeDax 1000"), connectType);
        m_io->addTerminator("\r\n>");
        m_station->addReply("cd", "\r\n>");
        QElapsedTimer sinceConnect;
        qint64 wokenAfter = -1;
        QObject::connect(m_station.get(), &TFakeStation::clientConnected, this, [&] { sinceConnect.start(); });
        QObject::connect(m_station.get(), &TFakeStation::commandReceived, this, [&](const QByteArray &c) {
            if (c == "cd" && wokenAfter < 0)
                wokenAfter = sinceConnect.elapsed();
        });
        m_client->sendCommand(QString(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results, QStringList{"complete:Connected"}, 8000);
        QCOMPARE(m_station->received(), QByteArray("cd\r"));
        if (slow)
            QVERIFY2(wokenAfter >= 540, qPrintable(QString::number(wokenAfter)));
        else
            QVERIFY2(wokenAfter < 600, qPrintable(QString::number(wokenAfter)));
    }

    void loginRefusesWhatTheStationCannotTake_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("letter beyond ASCII") << QStringLiteral("p\u00E4w");
        QTest::newRow("line break") << QStringLiteral("pw\r!SETUP DEFAULT");
        QTest::newRow("tab") << QStringLiteral("p\tw");
    }

    // A password the station's log-in cannot take is refused as typed: nothing of it reaches the station (neither
    // with the character left out nor as a command after a line break) and the command ends with the reason.
    void loginRefusesWhatTheStationCannotTake()
    {
        QFETCH(QString, password);
        m_station->setLoginPassword("pw");
        m_station->addReply("!SV", TFakeStation::etx("QV3 1.2.3"));
        m_station->addPatternReply(QRegularExpression("^!LOGIN="), TFakeStation::etx("Logged In\r\n"));
        QObject::connect(m_client.get(), &TCmdClient::passwordRequired, this, [this, password] {
            QMetaObject::invokeMethod(m_client.get(), [this, password] {
                m_client->onLoginProvided(password, TCmdClient::PasswordRequired);
            }, Qt::QueuedConnection);
        });
        m_client->sendCommand(QStringLiteral("!SV"), QStringLiteral("Reading version..."));
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results.size(), 1, 8000);
        QVERIFY2(m_recorder->results.first().startsWith(QLatin1String("error:"))
                     && m_recorder->results.first().contains(QLatin1String("Nothing was sent")),
                 qPrintable(m_recorder->results.first()));
        QTest::qWait(200);
        QVERIFY2(!m_station->received().contains("LOGIN"), m_station->received().constData());
        QVERIFY(!m_station->received().contains("SETUP DEFAULT"));
        QVERIFY(!m_client->active());
    }

    // Prompt -> dialog -> "!LOGIN=pw" on the wire, hidden in the log and the history -> the interrupted
    // command once more, and after no later login.
    void loginResendsInterruptedCommandOnce()
    {
        // Byte dumps on: the login must not leak through them either.
        QLoggingCategory::setFilterRules(QStringLiteral("quillmar.link.bytes.debug=true"));
        m_station->setLoginPassword("pw");
        m_station->addReply("!SV", TFakeStation::etx("QV3 1.2.3"));
        m_station->addPatternReply(QRegularExpression("^!LOGIN="), TFakeStation::etx("Logged In\r\n"));
        TIOClientProbe probe(m_io.get());
        probe.takeOnReady = false; // the command client takes the replies
        int prompts = 0;
        answerPrompts(&prompts);
        m_client->sendCommand(QStringLiteral("!SV"), QStringLiteral("Reading version..."));
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results, QStringList{"complete:QV3 1.2.3"}, 8000);
        QCOMPARE(prompts, 1);
        QCOMPARE(commandCount("!SV"), 2);
        QCOMPARE(m_station->received().count("!LOGIN=pw\r"), 1);

        // A login the user starts later succeeds without sending anything again; being the command itself,
        // it ends with the station's answer.
        m_client->onLoginProvided(QStringLiteral("pw"), TCmdClient::UserLogIn);
        QTRY_COMPARE_WITH_TIMEOUT(m_station->received().count("!LOGIN=pw\r"), 2, 8000);
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results, (QStringList{"complete:QV3 1.2.3", "complete:Logged In\r\n"}),
                                  8000);
        QTest::qWait(300);
        QCOMPARE(commandCount("!SV"), 2);
        QVERIFY(!m_client->active());
        QVERIFY(!m_client->isResponseTimerActive());

        const QStringList log = logLines();
        QVERIFY(log.contains(QStringLiteral("Sending command: \"<hidden>\"")));
        QLoggingCategory::setFilterRules(QString());
        const QString loginHex = QString::fromLatin1(QByteArray("LOGIN").toHex(' '));
        for (const QString &line : log)
            QVERIFY2(!line.contains(QStringLiteral("LOGIN=pw")) && !line.contains(QStringLiteral("\"pw\""))
                         && !line.contains(loginHex),
                     qPrintable(line));
        QTRY_VERIFY(!probe.history.isEmpty());
        for (const TIOClientProbe::HistoryChunk &chunk : probe.history)
            QVERIFY2(!chunk.data.contains("LOGIN"), chunk.data.constData());
    }

    // A login that ends without success (here: no answer) leaves nothing to re-send: a later login the user
    // starts does not send the command that the first prompt interrupted.
    void interruptedCommandNotResentAfterALaterLogin()
    {
        TCmdClient::Timings t = fastTimings();
        t.responseLong = 600;
        m_client->setTimings(t);
        TFakeStation::Reply prompt(TFakeStation::etx("Password Required\r\n"));
        prompt.times = 1;
        m_station->addReply("!A", TFakeStation::etx("a"));
        m_station->addReply("!A", prompt); // the later entry answers first
        TFakeStation::Reply silent;
        silent.silent = true;
        silent.times = 1;
        m_station->addPatternReply(QRegularExpression("^!LOGIN="), silent);
        m_station->addPatternReply(QRegularExpression("^!LOGIN="), TFakeStation::etx("Logged In\r\n"));
        QObject::connect(m_client.get(), &TCmdClient::passwordRequired, this, [this] {
            QMetaObject::invokeMethod(m_client.get(), [this] {
                m_client->onLoginProvided(QStringLiteral("pw"), TCmdClient::PasswordRequired);
            }, Qt::QueuedConnection);
        });
        m_client->sendCommand(QStringLiteral("!A"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results.size(), 1, 8000);
        QVERIFY2(m_recorder->results.first().startsWith(QStringLiteral("timeout:")),
                 qPrintable(m_recorder->results.first()));
        QTRY_VERIFY(!m_client->active());

        m_client->onLoginProvided(QStringLiteral("pw"), TCmdClient::UserLogIn);
        QTRY_COMPARE_WITH_TIMEOUT(m_station->received().count("!LOGIN=pw\r"), 2, 8000);
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results.size(), 2, 8000);
        QCOMPARE(m_recorder->results.last(), QStringLiteral("complete:Logged In\r\n"));
        QTest::qWait(400);
        QCOMPARE(commandCount("!A"), 1);
        QCOMPARE(m_recorder->results.size(), 2);
    }

    // An unanswered login to a station that echoes: the echoed login line in the time-out's buffer dump
    // does not show the password.
    void timedOutLoginEchoIsNotLogged()
    {
        TCmdClient::Timings t = fastTimings();
        t.responseLong = 600;
        m_client->setTimings(t);
        connectLink();
        QTRY_VERIFY(!m_client->active());
        TFakeStation::Reply silent;
        silent.silent = true;
        m_station->addPatternReply(QRegularExpression("^!LOGIN="), silent);
        m_station->setEcho(true);
        {
            QMutexLocker lock(&g_logMutex);
            g_log.clear();
        }
        m_client->onLoginProvided(QStringLiteral("s3cret"), TCmdClient::UserLogIn);
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results.size(), 1, 8000);
        QVERIFY(m_recorder->results.first().startsWith(QStringLiteral("timeout:")));
        const QStringList log = logLines();
        bool dumped = false;
        for (const QString &line : log) {
            dumped = dumped || line.startsWith(QStringLiteral("Read buffer following timout:"));
            QVERIFY2(!line.contains(QStringLiteral("s3cret")), qPrintable(line));
        }
        QVERIFY(dumped);
    }

    // A wrong password asks again and keeps the command of the first prompt; cancel ends it with cancel().
    void wrongPasswordThenCancel()
    {
        m_station->setLoginPassword("pw");
        m_station->addReply("!SV", TFakeStation::etx("QV3 1.2.3"));
        int prompts = 0;
        QObject::connect(m_client.get(), &TCmdClient::passwordRequired, this, [&] {
            ++prompts;
            QMetaObject::invokeMethod(m_client.get(), [this, prompts] {
                if (prompts == 1)
                    m_client->onLoginProvided(QStringLiteral("wrong"), TCmdClient::PasswordRequired);
                else
                    m_client->onLoginCanceled();
            }, Qt::QueuedConnection);
        });
        m_client->sendCommand(QStringLiteral("!SV"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results, QStringList{"cancel"}, 8000);
        QCOMPARE(prompts, 2);
        QCOMPARE(commandCount("!SV"), 1);
        // A later successful login must not bring the canceled command back.
        m_station->addPatternReply(QRegularExpression("^!LOGIN="), TFakeStation::etx("Logged In\r\n"));
        m_station->setLoginPassword(QByteArray());
        m_client->onLoginProvided(QStringLiteral("pw"), TCmdClient::UserLogIn);
        QTRY_VERIFY_WITH_TIMEOUT(m_station->received().contains("!LOGIN=pw\r"), 8000);
        QTest::qWait(300);
        QCOMPARE(commandCount("!SV"), 1);
    }

    // A password-protected station whose family answers commands of its own (the log server of a QV3 station,
    // whose "!LOG" the login line also begins like): every command meets the prompt until the login, and the
    // interrupted command then gets its own reply.
    void loginOnAStationWithItsOwnCommands()
    {
        TFakeLogServer logs(m_station.get());
        m_station->setLoginPassword("pw");
        m_station->addReply("!STATUS", TFakeStation::etx("Recording = On\r\n"));
        int prompts = 0;
        answerPrompts(&prompts);
        m_client->sendCommand(QStringLiteral("!STATUS"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results, QStringList{"complete:Recording = On\r\n"}, 8000);
        QCOMPARE(prompts, 1);
        QCOMPARE(commandCount("!STATUS"), 2);
        QVERIFY(logs.logCommands.isEmpty());
    }

    // A bare password prompt: the password goes straight to the link, unlogged, and nothing else follows.
    void enterPasswordWritesBarePassword()
    {
        connectLink();
        m_station->addReply("!X", TFakeStation::etx("Enter Password:"));
        int asked = 0;
        QObject::connect(m_client.get(), &TCmdClient::enterPassword, this, [&] { ++asked; });
        m_client->sendCommand(QStringLiteral("!X"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(asked, 1, 8000);
        m_station->clearRecorded();
        m_client->onLoginProvided(QStringLiteral("s3cret"), TCmdClient::EnterPassword);
        QTRY_COMPARE_WITH_TIMEOUT(m_station->received(), QByteArray("s3cret\r"), 8000);
        QTest::qWait(200);
        QCOMPARE(m_recorder->results, QStringList());
        QVERIFY(!m_client->active());
        for (const QString &line : logLines())
            QVERIFY2(!line.contains(QStringLiteral("s3cret")), qPrintable(line));
    }

    void promptsByCase_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("prompt");
        QTest::newRow("upper-case password prompt") << QByteArray("PASSWORD REQUIRED\r\n") << true;
        QTest::newRow("lower-case access denied") << QByteArray("access denied\r\n") << false;
        QTest::newRow("access denied") << QByteArray("Access denied\r\n") << true;
    }

    void promptsByCase()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, prompt);
        connectLink();
        m_station->addReply("!X", TFakeStation::etx(reply));
        int prompts = 0;
        QObject::connect(m_client.get(), &TCmdClient::passwordRequired, this, [&] { ++prompts; });
        m_client->sendCommand(QStringLiteral("!X"), QString());
        if (prompt) {
            QTRY_COMPARE_WITH_TIMEOUT(prompts, 1, 8000);
            QCOMPARE(m_recorder->results, QStringList());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results, QStringList{"complete:" + QString::fromLatin1(reply)}, 8000);
            QCOMPARE(prompts, 0);
        }
    }

    // One rule both ways: commands go out as UTF-8 and replies are read as UTF-8, so a setup value with a
    // degree sign comes back as sent; a station that answers in single Latin-1 bytes still reads.
    void nonAsciiRoundTrips()
    {
        connectLink();
        m_station->addReply(QString("!M1 UNITS=°C").toUtf8(), TFakeStation::etx(QString("!M1 UNITS=°C\r\n").toUtf8()));
        m_station->addReply("!LATIN", TFakeStation::etx("25\xB0" "C"));
        m_client->sendCommand(QStringLiteral("!M1 UNITS=°C"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results, QStringList{QStringLiteral("complete:!M1 UNITS=°C\r\n")}, 8000);
        m_client->sendCommand(QStringLiteral("!LATIN"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results.size(), 2, 8000);
        QCOMPARE(m_recorder->results.last(), QStringLiteral("complete:25°C"));
    }

    // Decoding: UTF-8 where the bytes form it, and only the invalid bytes themselves as Latin-1; a NUL is
    // dropped, not the text after it.
    void decodeReply_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("ascii") << QByteArray("OK\r\n") << QStringLiteral("OK\r\n");
        QTest::newRow("utf-8") << QByteArray("25\xC2\xB0" "C") << QStringLiteral("25°C");
        QTest::newRow("latin-1") << QByteArray("25\xB0" "C") << QStringLiteral("25°C");
        QTest::newRow("one stray byte in utf-8") << QByteArray("\xC2\xB0" "C \xFF \xC2\xB0" "F")
                                                  << QStringLiteral("°C ÿ °F");
        QTest::newRow("cut sequence at the end") << QByteArray("\xC2\xB0\xE2\x82") << QStringLiteral("°â\u0082");
        QTest::newRow("overlong") << QByteArray("\xC0\xAF") << QStringLiteral("À¯");
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << QStringLiteral("í\u00A0\u0080");
        QTest::newRow("four bytes") << QByteArray("\xF0\x9F\x98\x80") << QString::fromUtf8("\xF0\x9F\x98\x80");
        QTest::newRow("nul inside") << QByteArray("ab\0cd\0", 6) << QStringLiteral("abcd");
        QTest::newRow("only nul") << QByteArray("\0", 1) << QString();
    }

    void decodeReply()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(TCmdClient::decodeReply(bytes), text);
    }

    // A link lost while a command waits: the station hangs up (a socket error first), or the link is closed
    // under the command. Either way exactly one error, and the link is down.
    void linkLostDuringCommand_data()
    {
        QTest::addColumn<bool>("stationHangsUp");
        QTest::newRow("station hangs up") << true;
        QTest::newRow("link closed") << false;
    }

    void linkLostDuringCommand()
    {
        QFETCH(bool, stationHangsUp);
        connectLink();
        TFakeStation::Reply drop(TFakeStation::etx("partial"));
        drop.closeAfter = 3;
        if (stationHangsUp)
            m_station->addReply("!DROP", drop);
        m_client->sendCommand(QStringLiteral("!DROP"), QString());
        QTRY_VERIFY_WITH_TIMEOUT(m_station->commands().contains("!DROP"), 8000);
        if (!stationHangsUp)
            emit m_io->disconnect();
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results.size(), 1, 8000);
        if (stationHangsUp)
            QVERIFY(m_recorder->results.first().startsWith(QStringLiteral("error:I/O error during command processing: ")));
        else
            QCOMPARE(m_recorder->results.first(), QStringLiteral("error:") + m_io->unexpectedDisconnectMessage());
        QTest::qWait(200);
        QCOMPARE(m_recorder->results.size(), 1);
        QVERIFY(!m_io->isConnected());
        QVERIFY(!m_client->active());
    }

    void closeConnectionOnSilentMrv()
    {
        useStation(QStringLiteral("Plovex lumeDax 1000"));
        m_io->addTerminator("\r\n>");
        m_station->addReply("cd", TFakeStation::Reply("\r\n>"));
        connectLink();
        m_station->clearReplies(); // from now on the logger answers nothing
        bool disabledWhileClosing = false;
        QObject::connect(m_station.get(), &TFakeStation::commandReceived, this, [&](const QByteArray &c) {
            if (c == "quit")
                disabledWhileClosing = m_client->active() && !m_client->buttonEnabled()
                                       && m_client->status() == QStringLiteral("Disconnecting...");
        });
        QElapsedTimer elapsed;
        elapsed.start();
        m_client->closeConnection();
        // Coarse timers may fire up to 5 % early.
        QVERIFY(elapsed.elapsed() >= 2 * fastTimings().closeStepWait * 9 / 10);
        QVERIFY(disabledWhileClosing);
        QVERIFY(m_station->received().endsWith("cd\rquit\r"));
        const QStringList log = logLines();
        QVERIFY(log.contains(QStringLiteral("No response to cd command")));
        QVERIFY(log.contains(QStringLiteral("No response to quit command")));
        QTRY_VERIFY_WITH_TIMEOUT(!m_io->isConnected(), 5000);
        QVERIFY(!m_client->active());
        QTest::qWait(100);
        QCOMPARE(m_recorder->results, QStringList());
    }

    // Cancel of the command that opened the link: the link is closed, then cancel() follows.
    void cancelOfOpeningCommandClosesLink()
    {
        TFakeStation::Reply late(TFakeStation::etx("x"));
        late.delayMs = 2000;
        m_station->addReply("!SLOW", late);
        m_client->sendCommand(QStringLiteral("!SLOW"), QString());
        QTRY_VERIFY_WITH_TIMEOUT(m_station->commands().contains("!SLOW"), 8000);
        m_client->setUserCanceled(true);
        QVERIFY(m_recorder->results.isEmpty()); // not before the link is closed
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results, QStringList{"cancel"}, 8000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_io->isConnected(), 5000);
    }

    // An empty command on a link that is up writes nothing; whatever the station says next completes it.
    void emptyCommandWaitsForStation()
    {
        connectLink();
        const QByteArray before = m_station->received();
        m_client->sendCommand(QString(), QString());
        QTRY_VERIFY(m_client->active());
        m_station->sendNow(TFakeStation::etx("unsolicited"));
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results, QStringList{"complete:unsolicited"}, 8000);
        QCOMPARE(m_station->received(), before);
    }

    // After "Access denied" the success reply completes without a terminator, and the command goes again.
    void accessDeniedThenGranted()
    {
        connectLink();
        m_station->addReply("!X", TFakeStation::etx("x-ok"));
        TFakeStation::Reply denied(TFakeStation::etx("Access denied\r\n"));
        denied.times = 1;
        m_station->addReply("!X", denied);
        m_station->addPatternReply(QRegularExpression("^!LOGIN="), TFakeStation::Reply("Access granted\r\n\r\r\n>"));
        QObject::connect(m_client.get(), &TCmdClient::passwordRequired, this, [this] {
            QMetaObject::invokeMethod(m_client.get(), [this] {
                m_client->onLoginProvided(QStringLiteral("pw"), TCmdClient::PasswordRequired);
            }, Qt::QueuedConnection);
        });
        m_client->sendCommand(QStringLiteral("!X"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results, QStringList{"complete:x-ok"}, 8000);
        QCOMPARE(commandCount("!X"), 2);
    }

    // An MRV logger over BLE shows the transport's retry state while connecting and waking; others never do.
    void bleRetryStateForMrvOnly_data()
    {
        QTest::addColumn<QString>("stationType");
        QTest::addColumn<bool>("shown");
        QTest::newRow("MRV") << QStringLiteral("Plovex lumeDax 1000") << true;
        QTest::newRow("QV3") << QStringLiteral("Quavon QV3-1") << false;
    }

    void bleRetryStateForMrvOnly()
    {
        QFETCH(QString, stationType);
        QFETCH(bool, shown);
        TCmdClient::Timings t = fastTimings();
        t.bleRetry1 = 150;
        t.bleRetry2 = 400;
        t.bleReset = 650;
        t.wakeAfterConnectSlow = 1000; // the BLE wake-up waits: the connect looks slow meanwhile
        m_client->setTimings(t);
        useStation(stationType, TConnectSettings::BLE);
        m_io->addTerminator("\r\n>");
        m_station->addReply("cd", "\r\n>");
        QStringList lines;
        QObject::connect(m_client.get(), &TCmdClient::status2Changed, this, [&] { lines << m_client->status2(); });
        m_client->sendCommand(QString(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results, QStringList{"complete:Connected"}, 8000);
        for (const char *text : {"(Retry 1)", "(Retry 2)", "(BLE reset)"})
            QCOMPARE(lines.contains(QLatin1String(text)), shown);
    }

    void statusLineCountsBytes_data()
    {
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("line");
        QTest::newRow("unknown size") << -1 << 1234 << "1,234 bytes";
        QTest::newRow("bytes") << 5000 << 1234 << "1,234/5,000 bytes";
        QTest::newRow("exactly 10000") << 10000 << 1234 << "1,234/10,000 bytes";
        QTest::newRow("kB") << 20480 << 15360 << "15/20 kB";
    }

    void statusLineCountsBytes()
    {
        QFETCH(int, expected);
        QFETCH(int, size);
        QFETCH(QString, line);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        connectLink();
        // The body arrives, then a pause longer than several refreshes, then the end of the reply.
        TFakeStation::Reply reply(TFakeStation::etx(QByteArray(size, 'x')));
        reply.splitAt = {size};
        reply.pieceDelayMs = 600;
        m_station->addReply("!BIG", reply);
        QStringList lines;
        QObject::connect(m_client.get(), &TCmdClient::status2Changed, this, [&] { lines << m_client->status2(); });
        m_client->setExpectedBytes(expected);
        m_client->sendCommand(QStringLiteral("!BIG"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results.size(), 1, 8000);
        QVERIFY2(lines.contains(line), qPrintable(lines.join(QLatin1Char('|'))));
        QCOMPARE(m_client->expectedBytes(), -1);
    }
};

QUILLMAR_TEST_MAIN(TestTCmdClient)
#include "tst_tcmdclient.moc"
