/*
 * Runs a TIOClient against a scripted TFakeStation on the loopback interface and checks
 * connecting, reply detection, masking, history and shutdown. A test scripts the replies first,
 * connects, writes a command and then waits for what the probe has gathered from the client. The
 * client works in its own I/O thread, so requests are emitted as signals and results come later;
 * the tests therefore poll with a time limit before they compare. Station, client and probe are
 * built anew for each test and row.
 */
#include "ttestenv.h"

#include "tfakestation.h"
#include "tioclient.h"
#include "tioclientprobe.h"
#include "tlinkendpoints.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QTcpServer>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {
// Upper limit for the QTRY macros. They go on as soon as the condition holds, so a large value
// costs time only when a test fails.
constexpr int kWaitMs = 8000;

QMutex g_logMutex;
QStringList g_logLines; // log lines come from the I/O thread too
// While this is installed as the Qt message handler, messages are only collected and not printed.
void recordLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    QMutexLocker lock(&g_logMutex);
    g_logLines << message;
}

TConnectSettings tcpTo(quint16 port, const QString &host = QStringLiteral("127.0.0.1"))
{
    TConnectSettings cs;
    cs.connectType = TConnectSettings::TCPIP;
    cs.tcpipHost = host;
    cs.tcpipPort = port;
    return cs;
}

}

class TestTIOClient : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFakeStation> m_station;
    std::unique_ptr<TIOClient> m_client;
    std::unique_ptr<TIOClientProbe> m_probe;

    // Brings up the link for a test. It expects the connected count to become exactly 1, so it
    // serves for the first connect only; tests that connect again emit connect() themselves and
    // wait for 2.
    void connectClient()
    {
        // The settings have to go out before connect(), which uses the ones set last.
        emit m_client->setConnectSettings(tcpTo(m_station->port()));
        emit m_client->connect();
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->connectedCount, 1, kWaitMs);
        // The client can report the connection before the station has accepted it, so both ends
        // are awaited.
        QTRY_VERIFY_WITH_TIMEOUT(m_station->hasClient(), kWaitMs);
    }

private slots:
    void init()
    {
        m_station.reset(new TFakeStation);
        // The station must listen before a test asks for its port, which connectClient() puts into
        // the settings.
        QVERIFY(m_station->listen());
        m_client.reset(new TIOClient);
        // Attached before any connect, so that the probe misses no signal.
        m_probe.reset(new TIOClientProbe(m_client.get()));
    }

    // The probe refers to the client by plain pointer and so goes first; the client closes its
    // link before the station goes away.
    void cleanup()
    {
        m_probe.reset();
        m_client.reset();
        m_station.reset();
        // The endpoint override is static and would carry over into later tests.
        TLinkEndpoints::clearOverrides();
    }

    void sendsAndReceivesOverTcp()
    {
        // etx() ends the text with 0x03, the one terminator a new client has. The station looks up
        // commands without their carriage return.
        m_station->addReply("VER", TFakeStation::etx("\r\nQV3-1 v1.2.3\r\n"));
        connectClient();
        m_client->writeText(QStringLiteral("VER\r"));
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->readyCount, 1, kWaitMs);
        QCOMPARE(m_probe->replies.first(), QByteArray("\r\nQV3-1 v1.2.3\r\n")); // ETX stripped
        QCOMPARE(m_station->commands(), QList<QByteArray>({"VER"}));
        // Three letters and the carriage return.
        QCOMPARE(m_probe->bytesWritten, qlonglong(4));
        QVERIFY(m_client->isWritable()); // asked from this thread, answered in the I/O thread
        m_client->flush();
        // The history starts anew with the link and holds the command and the reply as they travelled.
        const auto &history = m_probe->history;
        // History entries may arrive after the ready signal, so they are awaited on their own.
        QTRY_COMPARE_WITH_TIMEOUT(history.size(), 2, kWaitMs);
        QCOMPARE(history.at(0).data, QByteArray("VER\r"));
        QCOMPARE(history.at(1).data, TFakeStation::etx("\r\nQV3-1 v1.2.3\r\n"));
    }

    void terminatorsLastAddedFirst_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("expected");
        // "\r\n>" fits the end of this reply as well and would leave "ok\r\nDONE\r\n". The longer
        // DONE terminator was added after it and is tried before it, which leaves "ok\r\n".
        QTest::newRow("longest added later wins") << QByteArray("ok\r\nDONE\r\n\r\n>") << QByteArray("ok\r\n");
        QTest::newRow("prompt") << QByteArray("abc\r\n>") << QByteArray("abc");
        QTest::newRow("etx") << QByteArray("abc\x03") << QByteArray("abc");
        // The whole reply is the terminator here, so the reply completes with nothing in it.
        QTest::newRow("password prompt") << QByteArray("Enter password:\r\n") << QByteArray();
    }

    void terminatorsLastAddedFirst()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, expected);
        for (const char *t : {"Enter password:\r\n", "\r\n>", "DONE\r\n\r\n>", "DONE\r\n"})
            m_client->addTerminator(t);
        m_station->addReply("X", reply);
        connectClient();
        m_client->writeText(QStringLiteral("X\r"));
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->readyCount, 1, kWaitMs);
        QCOMPARE(m_probe->replies.first(), expected);
    }

    void removeAndResetTerminators()
    {
        m_client->addTerminator("A");
        m_client->addTerminator("B");
        m_client->addTerminator("A");
        // Duplicates are kept, and removal takes the one added last: from ETX, A, B, A this leaves
        // ETX, A, B. Removing an unknown terminator changes nothing.
        m_client->removeTerminator("A");
        QCOMPARE(m_client->terminators(), QList<QByteArray>({"\x03", "A", "B"}));
        m_client->removeTerminator("nothing");
        QCOMPARE(m_client->terminators().size(), 3);
        m_client->resetTerminators();
        QCOMPARE(m_client->terminators(), QList<QByteArray>({"\x03"}));
    }

    void emptyTerminatorListCompletesEveryArrival()
    {
        // With no terminator left there is nothing to wait for, so whatever arrives is a finished
        // reply.
        m_client->removeTerminator("\x03");
        TFakeStation::Reply r("abc");
        r.splitAt = {1};
        // The pause keeps "a" and "bc" from being read together, which would give one reply in
        // place of two.
        r.pieceDelayMs = 300;
        m_station->addReply("X", r);
        connectClient();
        m_client->writeText(QStringLiteral("X\r"));
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->readyCount, 2, kWaitMs);
        QCOMPARE(m_probe->replies, QList<QByteArray>({"a", "bc"}));
    }

    void patternCompletesWithoutConsuming()
    {
        // The reply has no ETX, so only the pattern can complete it. Unlike a terminator, a
        // pattern stays in the reply.
        m_client->addResponsePattern("Access granted\r\n\r\r\n>");
        TFakeStation::Reply r("Logging in...Access granted\r\n\r\r\n>");
        // The second cut falls inside the pattern, between "Access " and "granted", so it has to
        // be found in the gathered bytes and not in one piece.
        r.splitAt = {10, 20};
        m_station->addReply("L", r);
        connectClient();
        m_client->writeText(QStringLiteral("L\r"));
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->readyCount, 1, kWaitMs);
        QCOMPARE(m_probe->replies.first(), QByteArray("Logging in...Access granted\r\n\r\r\n>"));
        m_client->clearResponsePatterns();
    }

    // A pending cancel throws away a reply that a terminator ends, but one that matches a pattern
    // is still delivered. The pattern may stand in the middle, and the text after it comes along.
    void cancelDoesNotSwallowAPatternCompletion()
    {
        m_client->addResponsePattern("READY");
        m_station->addReply("P", TFakeStation::Reply("xxREADYxx"));
        connectClient();
        m_client->writeText(QStringLiteral("P\r"));
        m_client->setCancelPending(true); // after the queued write, which clears it, has run
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->readyCount, 1, kWaitMs);
        QCOMPARE(m_probe->replies.first(), QByteArray("xxREADYxx"));
    }

    void telnetOffer_data()
    {
        QTest::addColumn<QByteArray>("greeting");
        QTest::addColumn<QList<int>>("split");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray body("hello");
        QTest::newRow("will echo") << QByteArray("\xFF\xFB\x01", 3) << QList<int>() << body;
        // 0xFF 0xFB is Telnet's IAC WILL; the third byte names the option. For option 3 that byte
        // equals ETX, so the offer has to be taken out before terminators are looked for, or it
        // could pass for the end of the reply.
        QTest::newRow("will sga") << QByteArray("\xFF\xFB\x03", 3) << QList<int>() << body;
        // The option byte comes 200 ms after the first two, so the client must recognise an offer
        // spread over two reads.
        QTest::newRow("split after two") << QByteArray("\xFF\xFB\x01", 3) << QList<int>({2}) << body;
        // Only echo and suppress-go-ahead offers are dropped; one for another option stays in the
        // reply as data.
        QTest::newRow("other option kept") << QByteArray("\xFF\xFB\x02", 3) << QList<int>()
                                           << QByteArray("\xFF\xFB\x02hello", 8);
        QTest::newRow("two offers") << QByteArray("\xFF\xFB\x01\xFF\xFB\x03", 6) << QList<int>() << body;
    }

    void telnetOffer()
    {
        QFETCH(QByteArray, greeting);
        QFETCH(QList<int>, split);
        QFETCH(QByteArray, expected);
        TFakeStation::Reply r(greeting + "hello\x03");
        r.splitAt = split;
        r.pieceDelayMs = 200;
        m_station->addReply("T", r);
        connectClient();
        m_client->writeText(QStringLiteral("T\r"));
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->readyCount, 1, kWaitMs);
        QCOMPARE(m_probe->replies.first(), expected);
    }

    void telnetOfferFurtherInIsKept()
    {
        // Offers are dropped only at the start of a reply. Here "ab" comes first, so the closing
        // 0x03 is cut as the terminator and the other five bytes remain.
        m_station->addReply("T", TFakeStation::Reply(QByteArray("ab\xFF\xFB\x01\x03", 6)));
        connectClient();
        m_client->writeText(QStringLiteral("T\r"));
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->readyCount, 1, kWaitMs);
        QCOMPARE(m_probe->replies.first(), QByteArray("ab\xFF\xFB\x01", 5));
    }

    void greetingTelnetOfferIsDropped()
    {
        m_station->setGreeting(TFakeStation::telnetOffer());
        m_station->addReply("VER", TFakeStation::etx("v1"));
        connectClient();
        // The probe sees the bytes as they came, so the three of the offer count here although no
        // reply contains them. The wait makes sure the greeting is in before the command goes out.
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->received.size(), 3, kWaitMs);
        m_client->writeBytes(QString(), true, true, true); // the real command write would empty it too
        m_client->writeText(QStringLiteral("VER\r"));
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->readyCount, 1, kWaitMs);
        QCOMPARE(m_probe->replies.first(), QByteArray("v1"));
    }

    void trickledReplyCompletes()
    {
        TFakeStation::Reply r(TFakeStation::etx("OK"));
        r.trickleMs = 1000;
        m_station->addReply("SLOW", r);
        connectClient();
        m_client->writeText(QStringLiteral("SLOW\r"));
        // "O" or "OK" without the ETX is not yet a reply, so the signal must come once, with both
        // letters.
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->readyCount, 1, kWaitMs);
        QCOMPARE(m_probe->replies.first(), QByteArray("OK"));
        QCOMPARE(m_probe->received, TFakeStation::etx("OK"));
    }

    void cancelDiscardsLateReply()
    {
        TFakeStation::Reply late(TFakeStation::etx("late reply"));
        // Leaves time to set the cancel before the reply comes.
        late.delayMs = 500;
        m_station->addReply("A", late);
        m_station->addReply("B", TFakeStation::etx("reply to B"));
        connectClient();
        m_client->writeText(QStringLiteral("A\r"));
        // A write clears the cancel flag when it runs in the I/O thread. Waiting until the station
        // has the command makes sure the flag set next is not lost.
        QTRY_COMPARE_WITH_TIMEOUT(m_station->commands().size(), 1, kWaitMs);
        m_client->setCancelPending(true);
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->received, TFakeStation::etx("late reply"), kWaitMs);
        // The end of the unwanted reply also ends the cancel, so the reply to B is delivered as
        // usual.
        QTRY_VERIFY_WITH_TIMEOUT(!m_client->isCancelPending(), kWaitMs);
        QCOMPARE(m_probe->readyCount, 0);
        m_client->writeText(QStringLiteral("B\r"));
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->readyCount, 1, kWaitMs);
        QCOMPARE(m_probe->replies.first(), QByteArray("reply to B"));
    }

    void staleBytesAreDroppedByTheNextWrite()
    {
        TFakeStation::Reply r(TFakeStation::etx("one"));
        r.lateBytes = "stale";
        r.lateDelayMs = 100;
        m_station->addReply("A", r);
        m_station->addReply("B", TFakeStation::etx("two"));
        connectClient();
        m_client->writeText(QStringLiteral("A\r"));
        // "stale" comes after the terminator and has none of its own, so it stays in the buffer.
        // If the next write did not empty that, the second reply would read "staletwo".
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->received, TFakeStation::etx("one") + "stale", kWaitMs);
        m_client->writeText(QStringLiteral("B\r"));
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->readyCount, 2, kWaitMs);
        QCOMPARE(m_probe->replies.at(1), QByteArray("two"));
    }

    void processingOffBuffersWithoutCompleting()
    {
        m_station->addReply("D", TFakeStation::etx("data"));
        connectClient();
        // The flags after the data say, in order, whether the command is kept in the history,
        // whether the response is, and whether the response is checked for its end.
        emit m_client->writeData("D\r", true, true, false);
        QTRY_COMPARE_WITH_TIMEOUT(m_client->bytesReceived(), 5, kWaitMs);
        // Gives a wrong ready signal time to show up; a check at once could pass too early.
        QTest::qWait(200);
        QCOMPARE(m_probe->readyCount, 0);
        // The buffer holds the raw bytes, so the ETX is still there: four letters and the
        // terminator, five bytes as counted above.
        QCOMPARE(m_client->takeBuffer(), TFakeStation::etx("data"));
    }

    void unstoredCommandLeavesOnlyTheMarker()
    {
        m_station->setLoginPassword("pw123");
        connectClient();
        m_client->writeSecret("!LOGIN=pw123\r");
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->readyCount, 1, kWaitMs);
        // The station accepted the login, so it was sent the real command; only the history has
        // the marker in its place.
        QVERIFY(m_station->isLoggedIn());
        const auto &history = m_probe->history;
        QTRY_COMPARE_WITH_TIMEOUT(history.size(), 2, kWaitMs);
        QCOMPARE(history.at(0).data, QByteArray("<command not stored>\r\n"));
        for (int row = 0; row < history.size(); ++row)
            QVERIFY(!history.at(row).data.contains("pw123"));
    }

    void echoedSecretsAreMasked()
    {
        m_station->setEcho(true);
        m_station->setLoginPassword("pw123");
        connectClient();
        m_client->writeSecret("!LOGIN=pw123\r");
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->readyCount, 1, kWaitMs);
        // The consumer gets the raw reply; everything shown or recorded has the secret masked.
        QVERIFY(m_probe->replies.first().startsWith("!LOGIN=pw123\r"));
        QVERIFY(m_probe->received.startsWith("!LOGIN=pw123\r")); // listeners get the bytes unchanged
        const auto &history = m_probe->history;
        // The number of entries an echoed reply takes is not fixed, hence at least two: the marker
        // and some received data.
        QTRY_VERIFY_WITH_TIMEOUT(history.size() >= 2, kWaitMs);
        for (int row = 0; row < history.size(); ++row)
            QVERIFY(!history.at(row).data.contains("pw123"));
        // The mask takes the place of the secret command only; the line break and the text after
        // it stay.
        QCOMPARE(m_client->maskForLog("!LOGIN=pw123\r\nLogged In"), QByteArray("<hidden>\r\nLogged In"));
        // A stored command ends the masking.
        m_station->addReply("ECHO pw123", TFakeStation::etx("ok"));
        m_client->writeText(QStringLiteral("ECHO pw123\r"));
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->readyCount, 2, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_probe->rxHistoryContains("ECHO pw123"), kWaitMs); // its echo, unmasked
    }

    // A login echo split over chunks (a BLE link delivers 20 bytes at a time) is masked as a whole: the
    // password never reaches the history or the byte log, not even in part.
    void echoSplitOverChunksIsMasked()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("quillmar.link.bytes.debug=true"));
        const QByteArray password("correcthorse1234");
        TFakeStation::Reply echo("!LOGIN=" + password + "\r\nLogged In\r\n\x03");
        // "!LOGIN=" and the password make 23 bytes, so the cut at 20 leaves the last three bytes
        // of the password to the second piece. The whole reply has 37 bytes, so there is no
        // further cut.
        for (int cut = 20; cut < echo.bytes.size(); cut += 20)
            echo.splitAt << cut;
        echo.pieceDelayMs = 60;
        m_station->addPatternReply(QRegularExpression("^!LOGIN="), echo);
        connectClient();
        {
            QMutexLocker lock(&g_logMutex);
            // Drops what was logged while connecting, so only lines from the login exchange are
            // examined.
            g_logLines.clear();
        }
        const QtMessageHandler previous = qInstallMessageHandler(recordLog);
        m_client->writeSecret("!LOGIN=" + password + '\r');
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->readyCount, 1, kWaitMs);
        emit m_client->writeData(QByteArray(), true, true, true); // the next write ends the reply
        QTRY_VERIFY_WITH_TIMEOUT(m_probe->rxHistoryContains("Logged In"), kWaitMs);
        // The former handler must be back before the lock is taken below: the mutex is not
        // recursive, so a message logged here while holding it would block in recordLog().
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        QByteArray rx;
        for (const TIOClientProbe::HistoryChunk &chunk : m_probe->history) {
            if (chunk.rx)
                rx += chunk.data;
        }
        // The received chunks are joined first, so the check does not depend on how the history
        // divides them.
        QCOMPARE(rx, QByteArray("<hidden>\r\nLogged In\r\n\x03"));
        // Only the first four bytes, written as hex with blanks between, so that a part of the
        // password in the log is found as well.
        const QString hexPiece = QString::fromLatin1(password.left(4).toHex(' '));
        QMutexLocker lock(&g_logMutex);
        for (const QString &line : qAsConst(g_logLines))
            QVERIFY2(!line.contains(hexPiece), qPrintable(line));
    }

    void unstoredRawBytesAreNeverMasked()
    {
        // Transfers write single control bytes unstored; what comes back must reach the history unchanged.
        m_station->setRawHandler([this](const QByteArray &) { m_station->sendNow(QByteArray("CCC\x06", 4)); });
        connectClient();
        // Sent through writeData() and not writeSecret(), so "C" must not be remembered as a
        // secret; otherwise the same letters in the answer could be hidden.
        emit m_client->writeData(QByteArray("C"), false, true, false);
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->received, QByteArray("CCC\x06", 4), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_probe->historyHolds(QByteArray("CCC\x06", 4)), kWaitMs);
    }

    // Only secret commands are masked: the lines of an unstored block (a script sent in blocks) come back in
    // the station's echo and reach the history and the log as they are.
    void unstoredBlockLinesAreNotMasked()
    {
        const QByteArray block("x = 2\rprint(x)\r");
        m_station->setRawHandler([this, block](const QByteArray &) { m_station->sendNow(block); });
        connectClient();
        emit m_client->writeData(block, false, true, false);
        QTRY_VERIFY_WITH_TIMEOUT(m_probe->rxHistoryContains("print(x)"), kWaitMs);
        // Needs no wait of its own, because this line comes before "print(x)" in the echo.
        QVERIFY(m_probe->rxHistoryContains("x = 2"));
        QCOMPARE(m_client->maskForLog(block), block);
    }

    void unstoredResponseLeavesTheMarker()
    {
        m_station->addReply("S", TFakeStation::etx("secret data"));
        connectClient();
        // Here the command is kept and the response is not, the reverse of a secret command.
        m_client->writeBytes(QStringLiteral("S\r"), true, false, true);
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->readyCount, 1, kWaitMs);
        const auto &history = m_probe->history;
        QTRY_COMPARE_WITH_TIMEOUT(history.size(), 2, kWaitMs);
        // An entry with the real data could still follow the marker, so the count is checked again
        // after a pause.
        QTest::qWait(100);
        QCOMPARE(history.size(), 2);
        QCOMPARE(history.at(1).data, QByteArray("<received data not stored>\r\n"));
    }

    void emptyWriteResetsTheReceiveState()
    {
        m_station->addReply("A", TFakeStation::Reply("partial"));
        // "partial" has no terminator and stays in the buffer, which gives the empty write
        // something to clear.
        connectClient();
        m_client->writeText(QStringLiteral("A\r"));
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->received, QByteArray("partial"), kWaitMs);
        m_client->setCancelPending(true);
        // An empty write sends nothing, as the station's received bytes show below, but it still
        // clears the buffer and the pending cancel.
        emit m_client->writeData(QByteArray());
        QTRY_VERIFY_WITH_TIMEOUT(!m_client->isCancelPending(), kWaitMs);
        QCOMPARE(m_client->takeBuffer(), QByteArray());
        QCOMPARE(m_station->received(), QByteArray("A\r"));
    }

    // The bytes that came before the close wait to be taken (a log download keeps them); the next connect
    // empties the buffer.
    void closeMidReplyReportsAndDisconnects_data()
    {
        QTest::addColumn<bool>("reconnect");
        QTest::addColumn<QByteArray>("left");
        QTest::newRow("taken after the close") << false << QByteArray("half of");
        QTest::newRow("taken after a reconnect") << true << QByteArray();
    }

    void closeMidReplyReportsAndDisconnects()
    {
        QFETCH(bool, reconnect);
        QFETCH(QByteArray, left);
        TFakeStation::Reply r(TFakeStation::etx("half of a long reply"));
        // The first seven bytes are "half of". The ETX is never sent, so no ready signal comes.
        r.closeAfter = 7;
        m_station->addReply("LOG", r);
        connectClient();
        m_client->writeText(QStringLiteral("LOG\r"));
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->disconnectedCount, 1, kWaitMs);
        QCOMPARE(m_probe->readyCount, 0);
        QCOMPARE(m_probe->errors, QStringList({QStringLiteral("The host closed the socket")}));
        QVERIFY(!m_client->isConnected());
        if (reconnect) {
            // The client still has its settings, so connect() alone is enough. The probe's counts
            // run on, hence 2.
            emit m_client->connect();
            QTRY_COMPARE_WITH_TIMEOUT(m_probe->connectedCount, 2, kWaitMs);
        }
        QCOMPARE(m_client->takeBuffer(), left);
    }

    void refusedConnection()
    {
        QTcpServer probe;
        // Port 0 lets the system choose a free port. Once the server is closed nothing listens
        // there, so the connect below is refused.
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 port = probe.serverPort();
        probe.close();
        emit m_client->setConnectSettings(tcpTo(port));
        emit m_client->connect();
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->errors.size(), 1, kWaitMs);
        QVERIFY(m_probe->errors.first().startsWith(QStringLiteral("The connection was refused by the peer.")));
        QTest::qWait(100);
        QCOMPARE(m_probe->disconnectedCount, 0); // never up, so never "disconnected"
        QVERIFY(!m_client->isConnectPending());
    }

    void onlyLoopbackInTests()
    {
        // An address off the loopback must end in an error and never in a connection, which keeps
        // test runs away from real stations.
        emit m_client->setConnectSettings(tcpTo(3001, QStringLiteral("10.1.2.3")));
        emit m_client->connect();
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->errors.size(), 1, kWaitMs);
        QCOMPARE(m_probe->connectedCount, 0);
    }

    void stationWiFiUsesTheEndpointOverride()
    {
        TLinkEndpoints::setStationWiFiOverride(TFakeStation::host(), m_station->port());
        // Port 1 is there to be ignored: the connection succeeds only if the override's host and
        // port are used.
        TConnectSettings cs = tcpTo(1);
        cs.connectType = TConnectSettings::StationWiFi;
        emit m_client->setConnectSettings(cs);
        emit m_client->connect();
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->connectedCount, 1, kWaitMs);
        QCOMPARE(m_client->connectType(), TConnectSettings::StationWiFi);
        QVERIFY(m_client->timeoutMessage().contains(QStringLiteral("Station Wi-Fi")));
    }

    void typesWithoutTransportStaySilent_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("serial") << TConnectSettings::Serial;
        QTest::newRow("usb") << TConnectSettings::USB;
        QTest::newRow("modem") << TConnectSettings::Modem;
    }

    void typesWithoutTransportStaySilent()
    {
        QFETCH(QString, type);
        TConnectSettings cs;
        cs.connectType = type;
        emit m_client->setConnectSettings(cs);
        emit m_client->connect();
        // With no transport for these types the connect just stays pending, without a signal or an
        // error, until disconnect() ends it.
        QTRY_VERIFY_WITH_TIMEOUT(m_client->isConnectPending(), kWaitMs);
        emit m_client->disconnect();
        QTRY_VERIFY_WITH_TIMEOUT(!m_client->isConnectPending(), kWaitMs);
        QTest::qWait(100);
        QVERIFY(m_probe->events.isEmpty());
        QVERIFY(m_client->isWritable()); // no transport at all
    }

    void disconnectThenReconnect()
    {
        m_station->addReply("V", TFakeStation::etx("v"));
        connectClient();
        emit m_client->disconnect();
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->disconnectedCount, 1, kWaitMs);
        emit m_client->connect();
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->connectedCount, 2, kWaitMs);
        m_client->writeText(QStringLiteral("V\r"));
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->readyCount, 1, kWaitMs);
        // The station counted two connections, so the second connect opened a new link and did not
        // reuse the old one.
        QCOMPARE(m_station->connectionCount(), 2);
    }

    void wakesAStationThatSaidBye()
    {
        // After this answer the station counts as asleep. It has no ETX, so it completes no reply
        // and the ready count stays 0.
        m_station->addReply("QUIT", "Bye.\r\n");
        m_station->addReply("VER", TFakeStation::etx("v2"));
        connectClient();
        m_client->writeText(QStringLiteral("QUIT\r"));
        QTRY_VERIFY_WITH_TIMEOUT(m_station->isAsleep(), kWaitMs);
        m_client->writeText(QStringLiteral("VER\r"));
        QTest::qWait(300);
        QCOMPARE(m_probe->readyCount, 0); // asleep: no answer
        // The wake-up sequence gets a complete reply of its own, so the answer to the next VER is
        // the second one.
        m_client->writeText(QStringLiteral("\r!\r"));
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->readyCount, 1, kWaitMs);
        m_client->writeText(QStringLiteral("VER\r"));
        QTRY_COMPARE_WITH_TIMEOUT(m_probe->readyCount, 2, kWaitMs);
        QCOMPARE(m_probe->replies.last(), QByteArray("v2"));
    }

    void messagesFollowTheConnectType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("timeoutEnd");
        QTest::addColumn<QString>("disconnectStart");
        QTest::newRow("tcp") << TConnectSettings::TCPIP << "response." << "The station disconnected";
        QTest::newRow("ble") << TConnectSettings::BLE << "in range?" << "The BLE connection";
        QTest::newRow("modem") << TConnectSettings::Modem << "still connected?" << "The serial port";
    }

    void messagesFollowTheConnectType()
    {
        QFETCH(QString, type);
        QFETCH(QString, timeoutEnd);
        QFETCH(QString, disconnectStart);
        TConnectSettings cs;
        cs.connectType = type;
        emit m_client->setConnectSettings(cs);
        // The settings are taken over in the I/O thread, so the messages are read only once the
        // new type is in force. No link is needed for them.
        QTRY_COMPARE_WITH_TIMEOUT(m_client->connectType(), type, kWaitMs);
        QVERIFY(m_client->timeoutMessage().startsWith(QStringLiteral("Timed-out waiting for response.")));
        QVERIFY(m_client->timeoutMessage().endsWith(timeoutEnd));
        QVERIFY(m_client->unexpectedDisconnectMessage().startsWith(disconnectStart));
    }

    void stopsItsThreadPromptly()
    {
        connectClient();
        QThread *thread = m_client->ioThread();
        QVERIFY(thread->isRunning());
        QElapsedTimer timer;
        timer.start();
        m_probe.reset();
        m_client.reset();
        // Destroying the client has to stop its thread; the limit catches a destructor that waits
        // for the open link. cleanup() finds both pointers empty afterwards, which does no harm.
        QVERIFY(timer.elapsed() < 5000);
        // The station learns of the closed socket through the event loop, so this is awaited and
        // not checked at once.
        QTRY_VERIFY_WITH_TIMEOUT(!m_station->hasClient(), kWaitMs);
    }
};

QUILLMAR_TEST_MAIN(TestTIOClient)
#include "tst_tioclient.moc"
