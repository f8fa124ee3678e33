/*
 * Tests relay connections end to end over a local socket: TIOClient, and TRirovazideNameFetch on
 * top of it, talk to a TFakeRelay that knows one account and two stations. init() builds relay,
 * client and probe for each test and points the link endpoints at the fake. Tests emit requests on
 * the client or toggle a fetch, then compare what the relay received with what the probe or the
 * signal spies saw. Many also check that the password stays out of the history and the settings.
 * When a fetch runs, the probe must leave incoming data alone, so takeOnReady is switched off
 * first.
 */
#include "ttestenv.h"

#include "tappsettings.h"
#include "tcredentialstore.h"
#include "tfakerelay.h"
#include "tfakestation.h"
#include "tioclient.h"
#include "tioclientprobe.h"
#include "tsilentkeyring.h"
#include "tlinkendpoints.h"
#include "trirovazidenamefetch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
constexpr int kWaitMs = 8000;

// The default user and password match the account that init() gives the fake relay, so a test
// passes them only when it wants a different login.
TConnectSettings relaySettings(const QString &station, const QString &user = QStringLiteral("field"),
                               const QString &password = QStringLiteral("pa55"))
{
    TConnectSettings cs;
    cs.connectType = TConnectSettings::Rirovazide;
    cs.redirUserName = user;
    cs.redirPassword = password;
    cs.redirStationName = station;
    return cs;
}

}

class TestRelay : public QObject
{
    Q_OBJECT

private:
    // Declared in order of dependency: the probe points to the client, and the client connects to
    // the relay. Reverse destruction then takes them down safely even without cleanup().
    std::unique_ptr<TFakeRelay> m_relay;
    std::unique_ptr<TIOClient> m_client;
    std::unique_ptr<TIOClientProbe> m_probe;

private slots:
    void init()
    {
        m_relay.reset(new TFakeRelay);
        // The relay must be listening before its port is read for the override below.
        QVERIFY(m_relay->listen());
        m_relay->setAccount("field", "pa55");
        m_relay->setStationNames({QStringLiteral("North Fork"), QStringLiteral("Dam 2")});
        TLinkEndpoints::setRelayOverride(QStringLiteral("127.0.0.1"), m_relay->port());
        m_client.reset(new TIOClient);
        m_probe.reset(new TIOClientProbe(m_client.get()));
    }

    void cleanup()
    {
        // Takes the objects down in reverse order: the probe goes before the client it watches,
        // and the client closes its socket while the relay still exists.
        m_probe.reset();
        m_client.reset();
        m_relay.reset();
        // The overrides are global, so they would otherwise outlive the relay whose port they
        // name.
        TLinkEndpoints::clearOverrides();
    }

    void connectsThroughTheRelayAndTalksToTheStation()
    {
        m_relay->station()->addReply("VER", TFakeStation::etx("\r\nQV3-1 v2\r\n"));
        emit m_client->setConnectSettings(relaySettings(QStringLiteral("North Fork")));
        emit m_client->connect();
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->connectedCount, 1, kWaitMs);
        // The login is two plain lines, user then password, followed by the command that selects
        // the station.
        QCOMPARE(m_relay->lines(), QList<QByteArray>({"field", "pa55", "!Connect North Fork"}));
        QVERIFY(m_probe->errors.isEmpty());
        m_client->writeText(QStringLiteral("VER\r"));
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->readyCount, 1, kWaitMs);
        QCOMPARE(m_probe->replies.first(), QByteArray("\r\nQV3-1 v2\r\n"));
        QCOMPARE(m_relay->station()->commands(), QList<QByteArray>({"VER"}));
        // The connect login went straight to the socket and is in the history in no form.
        QTRY_VERIFY_WITH_TIMEOUT(m_probe->history.size() >= 2, kWaitMs);
        QVERIFY(!m_probe->historyContains("pa55"));
    }

    void anEchoingRelayDoesNotLeakThePassword()
    {
        // With echo on, the password comes back as received data, a second way into the history.
        // Waiting for the marker proves that the echo was recorded, and recorded masked.
        m_relay->setEcho(true);
        emit m_client->setConnectSettings(relaySettings(QStringLiteral("North Fork")));
        emit m_client->connect();
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->connectedCount, 1, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_probe->historyContains("<hidden>"), kWaitMs);
        QVERIFY(!m_probe->historyContains("pa55"));
    }

    void relayAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("connects");
        // The answer counts as success when "Connected" and a line end stand directly before the
        // closing 0x03, in exactly this case. Text before it is allowed; even one character in
        // between, as in "Connected\r\nx", is a refusal.
        QTest::newRow("connected + etx") << QByteArray("Connected\r\n\x03") << true;
        QTest::newRow("preceded by text") << QByteArray("Login ok\r\nConnected\r\n\x03") << true;
        QTest::newRow("text between") << QByteArray("Connected\r\nx\x03") << false;
        QTest::newRow("lower case") << QByteArray("connected\r\n\x03") << false;
        QTest::newRow("refused") << QByteArray("Station offline\r\n\x03") << false;
    }

    void relayAnswers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, connects);
        m_relay->setConnectAnswer(answer);
        emit m_client->setConnectSettings(relaySettings(QStringLiteral("Dam 2")));
        emit m_client->connect();
        if (connects) {
            QTRY_COMPARE_WITH_TIMEOUT(m_probe->connectedCount, 1, kWaitMs);
            QVERIFY(m_probe->errors.isEmpty());
            QVERIFY(m_client->isConnected());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(m_probe->errors.size(), 1, kWaitMs);
            QCOMPARE(m_probe->errors.first(), QStringLiteral("Rirovazide connection to station failed"));
            QCOMPARE(m_probe->connectedCount, 0);
            QVERIFY(!m_client->isConnected());
            // After a refusal the client has to be fully idle, neither connected nor still trying,
            // so that a new connect can start.
            QVERIFY(!m_client->isConnectPending());
        }
    }

    void unknownStationFails()
    {
        // This name is not among the two given to the relay in init(). The user gets the same
        // message as for an explicit refusal.
        emit m_client->setConnectSettings(relaySettings(QStringLiteral("Nowhere")));
        emit m_client->connect();
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->errors.size(), 1, kWaitMs);
        QCOMPARE(m_probe->errors.first(), QStringLiteral("Rirovazide connection to station failed"));
    }

    void cancelWhileTheLoginIsPending()
    {
        m_relay->setAnswerDelayMs(600);
        emit m_client->setConnectSettings(relaySettings(QStringLiteral("Dam 2")));
        emit m_client->connect();
        // Three received lines mean the login and the station command are out, while the answer is
        // held back for 600 ms. The cancel therefore hits the client as it waits for that answer.
        QTRY_COMPARE_WITH_TIMEOUT(m_relay->lines().size(), 3, kWaitMs);
        m_client->setCancelPending(true);
        QTRY_VERIFY_WITH_TIMEOUT(!m_client->isConnectPending(), kWaitMs);
        QTest::qWait(200);
        QCOMPARE(m_probe->connectedCount, 0);
        // A cancel is the user's wish, so it ends without an error message. The client also clears
        // its cancel flag itself, or the next connect would start out cancelled.
        QVERIFY(m_probe->errors.isEmpty());
        QVERIFY(!m_client->isCancelPending());
    }

    void controlCharactersNeverReachTheRelay_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("station");
        // The relay reads lines, so a carriage return inside a name would end the line early and
        // turn the rest, "!List", into a command of its own.
        QTest::newRow("station with CR") << "field" << "pa55" << "Dam 2\r!List";
        QTest::newRow("user with LF") << "field\n!List" << "pa55" << "Dam 2";
        // The length 5 is given because a NUL would otherwise end the string. The literal is split
        // so that \0 does not swallow the digits that follow as part of an octal escape.
        QTest::newRow("password with NUL") << "field" << QString::fromLatin1("pa\0" "55", 5) << "Dam 2";
        // Split for a similar reason: a hex escape takes in every hex digit after it, so "\x1b55"
        // would be one character.
        QTest::newRow("password with ESC") << "field" << "pa\x1b" "55" << "Dam 2";
    }

    void controlCharactersNeverReachTheRelay()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, station);
        emit m_client->setConnectSettings(relaySettings(station, user, password));
        emit m_client->connect();
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->errors.size(), 1, kWaitMs);
        QVERIFY(m_probe->errors.first().contains(QStringLiteral("cannot be sent")));
        QTest::qWait(100);
        // Nothing at all may arrive, not even a valid user name ahead of a bad station, so the
        // three values have to be checked before the first is sent.
        QVERIFY(m_relay->received().isEmpty());
        QCOMPARE(m_probe->connectedCount, 0);
    }

    void parseStationNames_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("names");
        // The names are the comma-separated text after the last carriage return. The line feed
        // left in front of A is trimmed away together with blanks.
        QTest::newRow("CR/LF lines") << QByteArray("Password: \r\nStations:\r\nA,B,C")
                                     << QStringList({"A", "B", "C"});
        QTest::newRow("CR lines") << QByteArray("Stations:\rNorth Fork,Dam 2") << QStringList({"North Fork", "Dam 2"});
        QTest::newRow("blanks and empties") << QByteArray("x\r\n A ,, B ,") << QStringList({"A", "B"});
        // Nothing follows the last carriage return, so the list is empty even though names stand
        // before it.
        QTest::newRow("trailing CR") << QByteArray("A,B\r") << QStringList();
        // The reply is cut at the NUL before the last carriage return is looked for; otherwise the
        // result would be C. The length 8 keeps the bytes after the NUL in the test data.
        QTest::newRow("after NUL ignored") << QByteArray("x\rA,B\0\rC", 8) << QStringList({"A", "B"});
        // Trimming removes control characters at the ends of a name only. One left inside, as in
        // "B\nC", drops that entry and keeps its neighbours A and D.
        QTest::newRow("line feed inside a name") << QByteArray("x\rA,B\nC,D") << QStringList({"A", "D"});
        QTest::newRow("control characters inside") << QByteArray("x\rA\x1b[2J,B\tC, D ") << QStringList({"D"});
    }

    void parseStationNames()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, names);
        QCOMPARE(TRirovazideNameFetch::parseStationNames(reply), names);
    }

    void chooseStationName()
    {
        const QStringList names({QStringLiteral("A"), QStringLiteral("B")});
        // The first name is a default for an empty field. A name already entered is kept even if
        // the list lacks it, so a fetch does not overwrite the user's choice.
        QCOMPARE(TRirovazideNameFetch::chooseStationName(QString(), names), QStringLiteral("A"));
        QCOMPARE(TRirovazideNameFetch::chooseStationName(QStringLiteral("B"), names), QStringLiteral("B"));
        QCOMPARE(TRirovazideNameFetch::chooseStationName(QStringLiteral("Z"), names), QStringLiteral("Z"));
        QCOMPARE(TRirovazideNameFetch::chooseStationName(QString(), QStringList()), QString());
    }

    void fetchesStationNames()
    {
        m_probe->takeOnReady = false; // the fetch is the consumer here
        TRirovazideNameFetch fetch(m_client.get());
        QSignalSpy names(&fetch, &TRirovazideNameFetch::namesReceived);
        QSignalSpy failed(&fetch, &TRirovazideNameFetch::failed);
        fetch.toggle(QStringLiteral("field"), QStringLiteral("pa55"));
        QVERIFY(fetch.isActive());
        QTRY_COMPARE_WITH_TIMEOUT(names.size(), 1, kWaitMs);
        QCOMPARE(names.first().first().toStringList(), QStringList({"North Fork", "Dam 2"}));
        QVERIFY(failed.isEmpty());
        QVERIFY(!fetch.isActive());
        // The fetch adds the login prompt as a terminator for its own use. The client lives on
        // after the fetch, so the prompt has to be taken off again on success, failure and refusal
        // alike.
        QVERIFY(!m_client->terminators().contains("Login user: "));
        QCOMPARE(m_relay->lines(), QList<QByteArray>({"field", "pa55", "!List"}));
        // The account that worked is remembered, the password only in the credential store.
        std::unique_ptr<QSettings> settings(TAppSettings::settings());
        QCOMPARE(settings->value(TConnectSettings::KeyRirovazideUserName).toString(), QStringLiteral("field"));
        QCOMPARE(TCredentialStore::instance()->read(TConnectSettings::KeyRirovazideUserPassword),
                 QStringLiteral("pa55"));
        // Searches the values of all keys, so a password stored under an unexpected name would be
        // found as well.
        for (const QString &key : settings->allKeys())
            QVERIFY(!settings->value(key).toString().contains(QStringLiteral("pa55")));
        // The login went through the history only as the marker.
        QTRY_VERIFY_WITH_TIMEOUT(m_probe->historyContains("<command not stored>"), kWaitMs);
        QVERIFY(!m_probe->historyContains("pa55"));
        // The fetch opened the link itself and closes it when done. The names are delivered first,
        // so the closing has to be waited for.
        QTRY_VERIFY_WITH_TIMEOUT(!m_client->isConnected(), kWaitMs);
    }

    void fetchFailsWhenTheRelayIsUnreachable()
    {
        // Replaces the override from init() although the client already exists, which works
        // because the endpoint is looked up when connecting.
        TLinkEndpoints::setRelayOverride(QStringLiteral("127.0.0.1"), 1); // nothing listens on port 1
        m_probe->takeOnReady = false; // the fetch is the consumer here
        TRirovazideNameFetch fetch(m_client.get());
        QSignalSpy failed(&fetch, &TRirovazideNameFetch::failed);
        fetch.toggle(QStringLiteral("field"), QStringLiteral("pa55"));
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, kWaitMs);
        // The failed signal carries the failure kind, the step and a reason text, in this order.
        // The enums are compared as int so that QCOMPARE can print them.
        QCOMPARE(int(failed.first().at(0).value<TRirovazideNameFetch::Failure>()),
                 int(TRirovazideNameFetch::Failure::LinkFailed));
        QVERIFY(!failed.first().at(2).toString().isEmpty()); // the I/O client's reason
        QVERIFY(!fetch.isActive());
        QVERIFY(!m_client->terminators().contains("Login user: "));
    }

    // Every step ends in time and says which step failed; the password is blamed only when the relay refused
    // the account. The link is closed afterwards, and the next press fetches again.
    void fetchFailureNamesTheStep_data()
    {
        QTest::addColumn<int>("silence");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<TRirovazideNameFetch::Failure>("failure");
        QTest::addColumn<TRirovazideNameFetch::Step>("step");
        QTest::addColumn<QList<QByteArray>>("sent");
        using F = TRirovazideNameFetch::Failure;
        using S = TRirovazideNameFetch::Step;
        // Without a greeting nothing is sent, so the expected list is empty. In the other two rows
        // the whole login and "!List" went out, and it is the missing or negative answer that
        // tells them apart.
        QTest::newRow("no greeting") << int(TFakeRelay::Silence::NoGreeting) << QByteArray("pa55") << F::NoGreeting
                                     << S::Greeting << QList<QByteArray>();
        QTest::newRow("no answer to the login")
            << int(TFakeRelay::Silence::NoAnswer) << QByteArray("pa55") << F::NoAnswer << S::Login
            << QList<QByteArray>{"field", "pa55", "!List"};
        QTest::newRow("wrong password") << int(TFakeRelay::Silence::None) << QByteArray("wrong") << F::LoginRefused
                                        << S::Login << QList<QByteArray>{"field", "wrong", "!List"};
    }

    void fetchFailureNamesTheStep()
    {
        QFETCH(int, silence);
        QFETCH(QByteArray, password);
        m_relay->setSilence(TFakeRelay::Silence(silence));
        // The credential store is shared between tests, and a successful fetch leaves a password
        // in it. Clearing it first lets the check after the failure prove that this fetch stored
        // nothing.
        TCredentialStore::instance()->write(TConnectSettings::KeyRirovazideUserPassword, QString());
        m_probe->takeOnReady = false; // the fetch is the consumer here
        TRirovazideNameFetch fetch(m_client.get());
        // Shortens the limit per step, so that the silent rows end through the fetch's own timeout
        // well within kWaitMs.
        fetch.setStepTimeoutMs(300);
        QSignalSpy failed(&fetch, &TRirovazideNameFetch::failed);
        QSignalSpy names(&fetch, &TRirovazideNameFetch::namesReceived);
        fetch.toggle(QStringLiteral("field"), QString::fromUtf8(password));
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, kWaitMs);
        QFETCH(TRirovazideNameFetch::Failure, failure);
        QFETCH(TRirovazideNameFetch::Step, step);
        QCOMPARE(int(failed.first().at(0).value<TRirovazideNameFetch::Failure>()), int(failure));
        QCOMPARE(int(failed.first().at(1).value<TRirovazideNameFetch::Step>()), int(step));
        QTEST(m_relay->lines(), "sent");
        QVERIFY(names.isEmpty());
        QVERIFY(!fetch.isActive());
        QVERIFY(!m_client->terminators().contains("Login user: "));
        QTRY_VERIFY_WITH_TIMEOUT(!m_client->isConnected() && !m_client->isConnectPending(), kWaitMs);
        // A refused account is not remembered.
        QCOMPARE(TCredentialStore::instance()->read(TConnectSettings::KeyRirovazideUserPassword), QString());

        // The same fetch object is used again: after a failure it is idle, so toggle() starts a
        // new run instead of cancelling. The failure count must stay at 1.
        m_relay->setSilence(TFakeRelay::Silence::None);
        fetch.toggle(QStringLiteral("field"), QStringLiteral("pa55"));
        QTRY_COMPARE_WITH_TIMEOUT(names.size(), 1, kWaitMs);
        QCOMPARE(failed.size(), 1);
    }

    // A keyring that never answers holds up neither the names nor the next step: the password it is asked to
    // keep is remembered for this session and stored when the keyring gets to it.
    void aKeyringThatNeverAnswersDelaysNothing()
    {
        // Far longer than the wait below: a caller that waited on this keyring would miss the names.
        TSilentKeyring keyring(60000);
        TKeychainCredentialStore &silent = keyring.store();
        m_probe->takeOnReady = false; // the fetch is the consumer here
        TRirovazideNameFetch fetch(m_client.get());
        QSignalSpy names(&fetch, &TRirovazideNameFetch::namesReceived);
        QSignalSpy failed(&fetch, &TRirovazideNameFetch::failed);
        // Measured separately because the QTRY limit cannot interrupt a call that blocks. Names
        // arriving after such a call would still satisfy the wait above.
        QElapsedTimer started;
        started.start();
        fetch.toggle(QStringLiteral("field"), QStringLiteral("pa55"));
        QTRY_COMPARE_WITH_TIMEOUT(names.size(), 1, kWaitMs);
        // A call that waited on the keyring would have held the names up for its full minute.
        QVERIFY(started.elapsed() < 30000);
        QVERIFY(failed.isEmpty());
        // The job was started and is still unanswered, so the password read back next can only
        // come from what the store remembers in memory.
        QCOMPARE(silent.jobsStarted(), 1);
        QCOMPARE(silent.read(TConnectSettings::KeyRirovazideUserPassword), QStringLiteral("pa55"));
    }

    void fetchRefusesControlCharacters()
    {
        m_probe->takeOnReady = false; // the fetch is the consumer here
        TRirovazideNameFetch fetch(m_client.get());
        QSignalSpy failed(&fetch, &TRirovazideNameFetch::failed);
        fetch.toggle(QStringLiteral("field\r!Connect X"), QStringLiteral("pa55"));
        // The refusal is emitted inside toggle(), and the connection count below shows that it
        // comes before a socket is opened.
        QCOMPARE(failed.size(), 1);
        QVERIFY(!fetch.isActive());
        QTest::qWait(100);
        QCOMPARE(m_relay->connectionCount(), 0);
    }

    void secondToggleCancels()
    {
        m_probe->takeOnReady = false; // the fetch is the consumer here
        TRirovazideNameFetch fetch(m_client.get());
        QSignalSpy names(&fetch, &TRirovazideNameFetch::namesReceived);
        fetch.toggle(QStringLiteral("field"), QStringLiteral("pa55"));
        // While a fetch is active, toggle() means cancel and the arguments play no part. The fetch
        // is inactive at once, and a cancelled run must not deliver names later.
        fetch.toggle(QString(), QString());
        QVERIFY(!fetch.isActive());
        QTest::qWait(300);
        QVERIFY(names.isEmpty());
    }
};

// As the class is defined in a .cpp, the moc output for its Q_OBJECT has to be included after it.
QUILLMAR_TEST_MAIN(TestRelay)
#include "tst_relay.moc"
