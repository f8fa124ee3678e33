/*
 * Plays the connect sequence by hand against a fake station on loopback, then checks what the
 * station heard and what the station object made of the replies. Each command goes through a real
 * command client and I/O client, the recorder collects its result, and the reply text is passed to
 * the matching setter of the object. The fake station must be listening before open() takes its
 * port, and open() has to succeed before any other command is run.
 */
#include "tcmdclient.h"
#include "tcmdrecorder.h"
#include "tfakeqv3dialect.h"
#include "tfakestation.h"
#include "tioclient.h"
#include "ttestenv.h"
#include "ttestqv3.h"
#include "tteststationrecord.h"

#include "tdebuglines.h"

#include <QtTest>

#include <memory>

// A QV3 station object fed by the connect sequence's commands against the fake station on loopback: the commands
// the station hears, in order, and the state the station object reads from its replies.
class TestTQV3Connect : public QObject
{
    Q_OBJECT

    // The checks below expect some of the program's debug lines: they are on whatever rules the run was given.
    TDebugLines m_debugLines;

    std::unique_ptr<TFakeStation> m_station;
    // The client keeps a plain pointer to this object, which therefore has to outlive it;
    // cleanup() keeps to that order.
    std::unique_ptr<TIOClient> m_io;
    std::unique_ptr<TCmdClient> m_client;
    std::unique_ptr<TCmdRecorder> m_recorder;
    std::unique_ptr<TTestStationRecord> m_record;
    TStationSettings m_settings;

    // Sends one command and gives its reply; fails the test on anything but a completed reply.
    QString run(const QString &command)
    {
        // Results of an earlier command would satisfy the wait below at once, so they are dropped
        // before sending.
        m_recorder->results.clear();
        m_client->sendCommand(command, QString());
        // A missing or failed reply is returned as text in angle brackets. It matches no expected
        // value, so the check that uses it fails and shows the command by name.
        if (!QTest::qWaitFor([this] { return !m_recorder->results.isEmpty(); }, 8000))
            return QStringLiteral("<no reply to %1>").arg(command);
        const QString result = m_recorder->results.first();
        if (!result.startsWith(QLatin1String("complete:")))
            return QStringLiteral("<%1 ended in %2>").arg(command, result);
        // Cuts off the nine characters of "complete:" and leaves the bare reply.
        return result.mid(9);
    }

    void open(const QString &stationType)
    {
        m_record.reset(new TTestStationRecord(1, stationType));
        m_settings.stationType = stationType;
        m_settings.connectSettings.connectType = TConnectSettings::TCPIP;
        m_settings.connectSettings.tcpipHost = TFakeStation::host();
        m_settings.connectSettings.tcpipPort = m_station->port();
        // The settings are given as a function that captures this object, so m_settings must be
        // filled before the first command asks for them.
        m_client->setRecordSource([this] { return m_settings; });
        // An empty command only opens the connection and ends with the reply "Connected".
        QCOMPARE(run(QString()), QStringLiteral("Connected"));
        // Whatever was heard while connecting is forgotten, so the command lists in the tests
        // begin with !VER.
        m_station->clearRecorded();
    }

    // The connect sequence's station steps: version, status, transmission status, script-task status when the
    // station has scripts, current data; then the page's next reading times.
    void connectSequence(TQV3 &qv3)
    {
        qv3.setVersion(run(qv3.getVersionCommand()));
        qv3.setStatus(run(qv3.getStatusCommand()));
        qv3.setTxStatus(run(qv3.getTxStatusCommand()));
        const QString scriptTasks = qv3.getScriptTaskStatusCommand();
        if (!scriptTasks.isEmpty())
            qv3.setScriptTaskStatus(run(scriptTasks));
        qv3.setCurrentData(run(qv3.getCurrentDataCommand()));
        qv3.parseNextTimes(run(QStringLiteral("!NEXT")));
    }

private slots:
    void init()
    {
        m_station.reset(new TFakeStation);
        QVERIFY(m_station->listen());
        TFakeQV3Dialect::install(*m_station);
        m_io.reset(new TIOClient);
        m_client.reset(new TCmdClient);
        m_client->setIOClient(m_io.get());
        // The reply limits stay below the 8 seconds run() waits, so a timeout is reported by the
        // client itself; the short delays keep the tests quick.
        TCmdClient::Timings t;
        t.responseLong = 5000;
        t.responseShort = 5000;
        t.connectDelay = 20;
        t.wakeAfterConnect = 20;
        t.commandAfterConnect = 20;
        t.statusRefresh = 50;
        t.cancelAfterClose = 20;
        m_client->setTimings(t);
        m_recorder.reset(new TCmdRecorder);
        m_recorder->attach(m_client.get());
        m_settings = TStationSettings();
    }

    void cleanup()
    {
        // The client goes first, while the I/O client and the recorder it works with still exist.
        m_client.reset();
        m_io.reset();
        m_station.reset();
        m_recorder.reset();
        m_record.reset();
    }

    void qv3StationFilledBySequence()
    {
        open(QStringLiteral("Quavon QV3-1"));
        TTestQV3 qv3;
        // The fake reply ends with an SMS line that is no transmitter. It is logged and skipped,
        // which is why the list below has two entries.
        QTest::ignoreMessage(QtDebugMsg, "Unexpected format, tx status line 2: SMS,Disabled");
        connectSequence(qv3);

        QCOMPARE(m_station->commands(),
                 (QList<QByteArray>{"!VER", "!STATUS", "!TX", "!SCRIPTTASK", "!LAST", "!NEXT"}));

        QCOMPARE(qv3.reportedModel, QStringLiteral("Quavon 3"));
        QCOMPARE(qv3.TStation::firmwareVersion, QStringLiteral("v8.28r3432"));
        // Version and revision are kept as whole numbers: v8.28 becomes 828 and r3432 becomes
        // 3432.
        QCOMPARE(qv3.firmware, TFirmwareVersion(828, 3432));
        QCOMPARE(qv3.firmware.text(), QStringLiteral("v8.28, r3432"));

        QVERIFY(qv3.statusValid);
        QCOMPARE(qv3.recordingStatus, QStringLiteral("On"));
        QCOMPARE(qv3.reportedStationName, QStringLiteral("Weir 7"));
        QCOMPARE(qv3.stationTime, QDateTime(QDate(2024, 1, 1), QTime(10, 0), Qt::UTC));
        QCOMPARE(qv3.measurementsEnabled, 2); // M1 and M3, the measurements of its current data
        QCOMPARE(qv3.batteryStatus, QStringLiteral("12.9V"));
        QVERIFY(qv3.errors.startsWith(QLatin1String("!!!SYSTEM ERROR!!!\rOperational Errors:\r")));

        QCOMPARE(qv3.txStatusList.size(), 2);
        QCOMPARE(qv3.txStatusList.at(1).status, QStringLiteral("Next Tx: 12:00:00"));
        QCOMPARE(qv3.transmitStatus, QStringLiteral("Transmit status: 2 enabled"));
        QCOMPARE(qv3.scriptTaskStatusList.size(), 2);
        QCOMPARE(qv3.scriptTaskStatusList.at(0).name, QStringLiteral("FlushPump"));

        QCOMPARE(qv3.currentData.at(0).label, QStringLiteral("Stage"));
        QCOMPARE(qv3.currentData.at(0).alarmStatus, QStringLiteral("High"));
        QCOMPARE(qv3.currentData.at(2).value, QStringLiteral("21.5"));
        QVERIFY(!qv3.currentData.at(1).active);
        // The lists count from 0, so index 2 is M3; M2 at index 1 is not active and has no next
        // time.
        QCOMPARE(qv3.nextTimes.at(2), QStringLiteral("2024/03/01 12:15:00"));
        QVERIFY(qv3.nextTimes.at(1).isEmpty());

        double latitude = 0;
        double longitude = 0;
        QString gps = run(QStringLiteral("!STATUS GPS"));
        QVERIFY(qv3.parseGeoInfo(gps, latitude, longitude));
        QVERIFY(qAbs(latitude - 45.51) < 1e-9);
        // West is negative, so adding 122.68 must give nearly 0.
        QVERIFY(qAbs(longitude + 122.68) < 1e-9);
    }

    void kyrex100SkipsScriptTasks()
    {
        open(QStringLiteral("Kyrex 100"));
        TTestQV3 qv3;
        QTest::ignoreMessage(QtDebugMsg, "Unexpected format, tx status line 2: SMS,Disabled");
        connectSequence(qv3);
        // This model returns an empty script-task command, and the sequence then leaves out
        // !SCRIPTTASK instead of sending an empty line, which would mean connecting.
        QCOMPARE(m_station->commands(), (QList<QByteArray>{"!VER", "!STATUS", "!TX", "!LAST", "!NEXT"}));
        QVERIFY(qv3.scriptTaskStatusList.isEmpty());
        QCOMPARE(qv3.txCount(), 8);
    }
};

QUILLMAR_TEST_MAIN(TestTQV3Connect)
#include "tst_tqv3connect.moc"
