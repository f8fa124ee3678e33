/*
 * Runs a command client through modem initialization, dialling and connecting, with a fake modem
 * on loopback TCP at the other end. The station record and the fake modem's behaviour are set up
 * first, then one sendCommand() or cancel starts the path under test. The outcome is read from the
 * recorder's result list, the lines the modem received, the collected status texts and the I/O
 * client's terminators. Everything happens in one event loop, so tests wait with the QTRY macros
 * wherever the sequence must advance.
 */
#include "ttestenv.h"

#include "tcmdclient.h"
#include "tcmdrecorder.h"
#include "tfakemodem.h"
#include "tioclient.h"

#include <QApplication>
#include <QtTest>

#include <memory>

// The dial-up sequence: the record says "Modem", the I/O client is pointed at a fake modem on loopback.
class TestTCmdClientModem : public QObject
{
    Q_OBJECT

    std::unique_ptr<TIOClient> m_io;
    std::unique_ptr<TCmdClient> m_client;
    std::unique_ptr<TFakeModem> m_modem;
    std::unique_ptr<TCmdRecorder> m_recorder;
    // The client gets this through the lambda set in init(), which returns a copy on each call. A
    // test can therefore edit the record after init(), as long as it does so before sendCommand().
    TStationSettings m_record;
    QStringList m_statuses;

    // Pauses between steps are cut to 20, while each time-out stays below the 8000 ms the tests
    // wait. A stalled phase thus reports its own time-out result before the test gives up.
    static TCmdClient::Timings fastTimings()
    {
        TCmdClient::Timings t;
        t.responseLong = 4000;
        t.responseShort = 4000;
        t.modemInit = 3000;
        t.modemDial = 4000;
        t.connectDelay = 20;
        t.dialAfterInit = 20;
        t.connectAfterDial = 20;
        t.wakeAfterConnect = 20;
        t.commandAfterConnect = 20;
        return t;
    }

private slots:
    // QtTest calls this before each test function and each data row, so no modem setting, record
    // edit or status carries over.
    void init()
    {
        m_modem.reset(new TFakeModem);
        // Listening has to succeed before port() is read for the loopback settings below.
        QVERIFY(m_modem->listen());
        m_io.reset(new TIOClient);
        m_client.reset(new TCmdClient);
        m_client->setIOClient(m_io.get());
        m_client->setTimings(fastTimings());
        m_record = TStationSettings();
        m_record.stationType = QStringLiteral("Pexar2");
        m_record.connectSettings.connectType = TConnectSettings::Modem;
        m_record.connectSettings.phoneNumber = QStringLiteral("5551234");
        m_record.connectSettings.initString.clear();
        m_client->setRecordSource([this] { return m_record; });
        // The record keeps saying Modem, which selects the dial-up phases, while the override
        // decides where the bytes go.
        TConnectSettings loopback;
        loopback.connectType = TConnectSettings::TCPIP;
        loopback.tcpipHost = QStringLiteral("127.0.0.1");
        loopback.tcpipPort = m_modem->port();
        m_client->setLinkOverride(loopback);
        m_recorder.reset(new TCmdRecorder);
        m_recorder->attach(m_client.get());
        m_statuses.clear();
        // Status texts are transient, so each is stored as it is signalled. The client is also the
        // context object, which ends the connection when it is destroyed.
        QObject::connect(m_client.get(), &TCmdClient::statusChanged, m_client.get(),
                         [this] { m_statuses << m_client->status(); });
    }

    void cleanup()
    {
        // The client goes first because it was given a raw pointer to the I/O client, which the
        // fixture owns.
        m_client.reset();
        m_io.reset();
        m_modem.reset();
        m_recorder.reset();
    }

    void connectsAfterDialling()
    {
        m_client->sendCommand(QString(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results, QStringList{"complete:Connected"}, 8000);
        // With no init string in the record, a plain AT comes first. Only the first two lines are
        // compared, so later traffic doesn't matter.
        QCOMPARE(m_modem->lines().mid(0, 2), (QList<QByteArray>{"AT", "ATD5551234"}));
        QVERIFY(m_statuses.contains(QStringLiteral("Initializing modem...")));
        QVERIFY(m_statuses.contains(QStringLiteral("Dialing 5551234...")));
        // The modem's line ending is only a terminator while the modem phases run.
        QCOMPARE(m_io->terminators(), QList<QByteArray>{QByteArray("\x03")});
        QVERIFY(m_io->isConnected());
    }

    // Echo of the typed command, and a dial answer that at first holds only the echo line.
    void echoIsSkipped()
    {
        m_modem->setEcho(true);
        m_modem->setDialEchoLine(true);
        m_modem->setDialDelayMs(150);
        m_client->sendCommand(QString(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results, QStringList{"complete:Connected"}, 8000);
    }

    void dialFailures_data()
    {
        // BUSY and NO DIALTONE have their own messages. Another answer is quoted without its line
        // ends: "\r\nNO CARRIER\r\n" appears as "NO CARRIER".
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("busy") << QByteArray("\r\nBUSY\r\n")
                              << "error:The modem reports the station is BUSY.";
        QTest::newRow("no dialtone")
            << QByteArray("\r\nNO DIALTONE\r\n")
            << "error:The modem reports NO DIALTONE. Is the modem plugged into an active phone line?";
        QTest::newRow("other") << QByteArray("\r\nNO CARRIER\r\n")
                               << "error:Failed to connect to station (modem reports \"NO CARRIER\")";
    }

    void dialFailures()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, expected);
        m_modem->setDialAnswer(answer);
        m_modem->setDialEchoLine(true);
        m_client->sendCommand(QStringLiteral("/C"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results, QStringList{expected}, 8000);
        // The link is closed and the modem terminator is gone.
        QTRY_VERIFY_WITH_TIMEOUT(!m_io->isConnected(), 5000);
        QCOMPARE(m_io->terminators(), QList<QByteArray>{QByteArray("\x03")});
        QVERIFY(!m_client->active());
    }

    void initFailure()
    {
        m_modem->setInitAnswer("\r\nERROR\r\n");
        m_client->sendCommand(QString(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results,
                                  QStringList{"error:Failed to initialize modem. Is the modem connected?"}, 8000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_io->isConnected(), 5000);
    }

    void silentModemTimesOut()
    {
        TCmdClient::Timings t = fastTimings();
        // The modem never answers, so this limit ends the run; 300 instead of 3000 just makes it
        // end sooner.
        t.modemInit = 300;
        m_client->setTimings(t);
        m_modem->setSilent(true);
        m_client->sendCommand(QString(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(
            m_recorder->results, QStringList{"timeout:Timed-out waiting for response. Is the modem connected?"}, 8000);
        QCOMPARE(m_io->terminators(), QList<QByteArray>{QByteArray("\x03")});
    }

    void initStringAndNoNumber()
    {
        m_record.connectSettings.initString = QStringLiteral("AT&F");
        m_record.connectSettings.phoneNumber.clear();
        m_client->sendCommand(QString(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results, QStringList{"complete:Connected"}, 8000);
        // The init string replaces the plain AT, and an empty number leaves a bare ATD. The status
        // then names the station instead of a number.
        QCOMPARE(m_modem->lines().mid(0, 2), (QList<QByteArray>{"AT&F", "ATD"}));
        QVERIFY(m_statuses.contains(QStringLiteral("Dialing station...")));
    }

    // After CONNECT the sequence goes on as after any connect: a QV3 station is woken, then gets its command.
    void wakesAndSendsAfterConnect()
    {
        m_record.stationType = QStringLiteral("Quavon QV3-1");
        // The reply ends with the \x03 terminator, which is absent from the expected result text.
        m_modem->setStationReply("QV3 1.2.3\x03");
        m_client->sendCommand(QStringLiteral("!SV"), QStringLiteral("Reading version..."));
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results, QStringList{"complete:QV3 1.2.3"}, 8000);
        // Modem commands come earlier in the received bytes, so only the tail is checked: a "!"
        // line, then the "!SV" line, each closed by a carriage return.
        QVERIFY(m_modem->received().endsWith("\r!\r!SV\r"));
    }

    // Without the test seam no modem transport opens on this machine (nor a serial or USB one): the connect
    // phase ends with its time-out and the hint for the link, and nothing is left running.
    void linksWithoutTransportTimeOut_data()
    {
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<QString>("hint");
        QTest::newRow("Modem") << TConnectSettings::Modem
                               << " Is the modem connected and the correct COM port selected in Connection Settings?";
        QTest::newRow("Serial") << TConnectSettings::Serial
                                << " Is the serial cable connected and correct COM port selected in Connection Settings?";
        QTest::newRow("USB") << TConnectSettings::USB << " Is the USB cable connected?";
    }

    void linksWithoutTransportTimeOut()
    {
        QFETCH(QString, connectType);
        QFETCH(QString, hint);
        TCmdClient::Timings t = fastTimings();
        t.responseLong = 300;
        t.responseShort = 300;
        m_client->setTimings(t);
        // From here the record's own connectType picks the link, so the loopback modem must
        // receive nothing, as the last check confirms.
        m_client->clearLinkOverride();
        m_record.connectSettings.connectType = connectType;
        m_client->sendCommand(QStringLiteral("/C"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->results,
                                  QStringList{QStringLiteral("timeout:Timed-out waiting for connection.") + hint}, 8000);
        QVERIFY(!m_client->active());
        QVERIFY(!m_client->isResponseTimerActive());
        QVERIFY(m_modem->lines().isEmpty());
    }

    void cancelWhileDialling()
    {
        // The answer is held back for 3000, long enough to cancel during dialling yet under the
        // modemDial limit of 4000, so a time-out can't get in first.
        m_modem->setDialDelayMs(3000);
        m_client->sendCommand(QString(), QString());
        QTRY_VERIFY_WITH_TIMEOUT(m_modem->lines().contains("ATD5551234"), 5000);
        QTRY_VERIFY(m_client->status().startsWith(QStringLiteral("Dialing")));
        m_client->setUserCanceled(true);
        // Compared without waiting: the cancel result must already be recorded when
        // setUserCanceled() returns. Closing the link may take further event processing, hence the
        // QTRY below.
        QCOMPARE(m_recorder->results, QStringList{"cancel"});
        QTRY_VERIFY_WITH_TIMEOUT(!m_io->isConnected(), 5000);
        QCOMPARE(m_io->terminators(), QList<QByteArray>{QByteArray("\x03")});
    }
};

// A Q_OBJECT class defined in a .cpp file needs its moc output included after the class, or the
// build fails at link time.
QUILLMAR_TEST_MAIN(TestTCmdClientModem)
#include "tst_tcmdclientmodem.moc"
