/*
 * Sends setups to a fake logger over a test link and checks the result code, the message shown,
 * the bytes that arrived and the order of traffic on the link. A send has two stages: the station
 * answers the "configuration upstream" command, and after "OK" and a short pause the file is
 * streamed and the station's report awaited. Each test prepares the dialect and the reply
 * terminators before it connects the link, then lets the event loop run until the result callback
 * has filled its list.
 */
#include "ttestenv.h"

#include "tcmdrecorder.h"
#include "tfakemrvdialect.h"
#include "tioclient.h"
#include "tlinkrig.h"
#include "tmrvdeviceview.h"
#include "tmrvgetsetup.h"
#include "tmrvsendsetup.h"
#include "tmrvsetup.h"

#include <QtTest>

namespace {

// Accepts a message without a user. The call goes through a zero timer, so onAccept runs from the
// event loop after the shower has returned, as it would with a real dialog. The timer keeps its
// own copy of the function.
const TCmdHandler::MessageShower AcceptAtOnce = [](const QString &, const std::function<void()> &onAccept) {
    QTimer::singleShot(0, onAccept);
    return true;
};

} // namespace

class TestTMrvSendSetup : public QObject
{
    Q_OBJECT

private slots:
    void send_data()
    {
        QTest::addColumn<QByteArray>("upstreamReply");
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<int>("reportDelayMs");
        QTest::addColumn<bool>("streamed");
        QTest::addColumn<int>("expectedCode");
        QTest::addColumn<QString>("box"); // the message shown, empty: none

        const QByteArray active = TFakeMrvDialect::loggerActiveReport();
        // This refusal also ends in "DONE", so that word alone must not count as success. The
        // message quotes the ERROR line and leaves "DONE" out.
        const QByteArray refusal("ERROR: configuration refused, channel 0003 unknown sensor\r\n\r\nDONE\r\n");
        const QString refused = QStringLiteral("The station refused the new setup and keeps the setup it had. It "
                                               "reported: ERROR: configuration refused, channel 0003 unknown sensor");
        const QString sentWhole = QStringLiteral("\n\nThe setup was sent completely — check the station's setup at "
                                                 "the next connect.");
        QTest::newRow("report right after the last byte") << QByteArray("OK\r\n") << active << 0 << true
                                                          << int(TLCResult::Complete) << QString();
        QTest::newRow("report after a while") << QByteArray("OK\r\n") << active << 300 << true
                                              << int(TLCResult::Complete) << QString();
        // The prompt arrives together with "OK", before the file is sent, and must not be taken
        // for the end of the report.
        QTest::newRow("OK and the prompt in one write") << QByteArray("OK\r\n>") << active << 0 << true
                                                        << int(TLCResult::Complete) << QString();
        QTest::newRow("refused") << QByteArray("busy\r\n>") << QByteArray() << 0 << false << int(TLCResult::Error)
                                 << "The station did not accept the setup. Its reply was: busy";
        // The reply ends in "OK" but is a refusal, so nothing may be streamed.
        QTest::newRow("NOT OK") << QByteArray("NOT OK\r\n") << QByteArray() << 0 << false << int(TLCResult::Error)
                                << "The station did not accept the setup. Its reply was: NOT OK";
        QTest::newRow("refusal right after the last byte") << QByteArray("OK\r\n") << refusal << 0 << true
                                                           << int(TLCResult::Error) << refused;
        QTest::newRow("refusal during the wait") << QByteArray("OK\r\n") << refusal << 300 << true
                                                 << int(TLCResult::Error) << refused;
        QTest::newRow("ERROR report") << QByteArray("OK\r\n") << QByteArray("config ERROR\r\n>") << 0 << true
                                      << int(TLCResult::Error)
                                      << "The station refused the new setup and keeps the setup it had. It "
                                         "reported: config ERROR";
        // The station answers, but with neither a confirmation nor an error. That is an Error and
        // not a Timeout, and the user learns that the file did go out completely.
        QTest::newRow("prompt only") << QByteArray("OK\r\n") << QByteArray("\r\n>") << 0 << true
                                     << int(TLCResult::Error)
                                     << "The station did not confirm the new setup." + sentWhole;
        // Without any report the send ends once the logger wait is over, which send() sets to 800
        // ms. The delayed reports, at 300 ms, fit inside it.
        QTest::newRow("silence") << QByteArray("OK\r\n") << QByteArray() << 0 << true << int(TLCResult::Timeout)
                                 << "The station did not confirm the new setup in time. The setup was sent "
                                    "completely — check the station's setup at the next connect.";
    }

    void send()
    {
        QFETCH(QByteArray, upstreamReply);
        QFETCH(QByteArray, report);
        QFETCH(int, reportDelayMs);
        QFETCH(bool, streamed);
        QFETCH(int, expectedCode);
        QFETCH(QString, box);

        TLinkRig rig(QStringLiteral("Plovex lumeDax 1000"));
        TFakeMrvDialect dialect;
        dialect.upstreamReply = upstreamReply;
        dialect.report = report;
        dialect.reportDelayMs = reportDelayMs;
        dialect.install(rig.station);
        // The ends of a reply the device page listens for.
        for (const QByteArray &terminator : TMrvDeviceView::replyTerminators())
            rig.io->addTerminator(terminator);
        // Kept for the last check: after the send the client must listen for the same terminators
        // as before, or the page's later replies would end in the wrong place.
        const QList<QByteArray> terminators = rig.io->terminators();
        QVERIFY(rig.connectLink());

        TMrvSetup setup;
        const QByteArray file = setup.serialize();
        QList<TLCResult> results;
        QStringList boxes;
        TMrvSendSetup op(nullptr, rig.cmdClient);
        op.setStartDelayMs(50);
        op.setLoggerWaitMs(800);
        // Records each text and then accepts it, so that a send which shows a message can still
        // finish.
        op.setMessageShower([&boxes](const QString &text, const std::function<void()> &onAccept) {
            boxes << text;
            return AcceptAtOnce(text, onAccept);
        });
        op.send(file, false, [&results](const TLCResult &r) { results << r; });
        QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 10000);
        // Goes on waiting after the first result, so that a late report or timer that delivered a
        // second one would be noticed.
        QTest::qWait(700);
        QCOMPARE(results.size(), 1);

        const TLCResult result = results.first();
        QCOMPARE(result.code, expectedCode);
        QVERIFY(!result.text.isEmpty());
        // The command announces the length in bytes of the file that follows. "param" belongs to
        // the false argument of send(); fullWordAndRoundTrip() covers "full".
        QCOMPARE(dialect.upstreamCommands,
                 QList<QByteArray>{"configuration upstream param " + QByteArray::number(file.size())});
        QCOMPARE(dialect.uploaded, streamed ? file : QByteArray());
        // Looks at the raw bytes received as well: not even the beginning of the file may reach a
        // station that refused the command.
        if (!streamed)
            QVERIFY(!rig.station.received().contains(file.left(16)));
        QCOMPARE(boxes, box.isEmpty() ? QStringList() : QStringList{box});
        if (expectedCode == TLCResult::Complete)
            QVERIFY(result.text.contains(QLatin1String("DONE")));
        QCOMPARE(rig.io->terminators(), terminators);
    }

    // A read queued while the send waits to start its stream (the pause after "OK") or streams the file waits for
    // the whole send, and so does a read that another page's dialog sends directly with a command client of its
    // own: the logger stores the file unchanged, and the read goes out after the send's result.
    void queuedReadWaitsForTheSend_data()
    {
        QTest::addColumn<bool>("direct");
        QTest::newRow("queued on the page's client") << false;
        QTest::newRow("sent by a dialog's own client") << true;
    }

    void queuedReadWaitsForTheSend()
    {
        QFETCH(bool, direct);
        TLinkRig rig(QStringLiteral("Plovex lumeDax 1000"));
        TCmdClient dialogClient;
        // Both command clients share one link. rig.io keeps ownership of it, and dialogClient is
        // declared after rig, so it is destroyed first.
        dialogClient.setIOClient(rig.io.get());
        dialogClient.setTimings(rig.cmdClient->timings());
        TFakeMrvDialect dialect;
        dialect.install(rig.station);
        rig.io->addTerminator(dialect.terminator);
        QVERIFY(rig.connectLink());

        const QByteArray file = TMrvSetup().serialize();
        QList<TLCResult> results;
        TMrvSendSetup op(nullptr, rig.cmdClient);
        // The pause has to be long enough for the direct read, which starts 200 ms after the
        // upstream command and so falls before the first byte of the file.
        op.setStartDelayMs(400);
        op.setLoggerWaitMs(3000);
        op.setMessageShower(AcceptAtOnce);
        TCmdRecorder reader;
        // -1 means that the read never ran and 0 that it ran before the send's result; the test
        // expects 1.
        int resultsWhenReadRan = -1;
        QObject::connect(&rig.station, &TFakeStation::commandReceived, this, [&](const QByteArray &command) {
            // The read itself also arrives here as a command; without this filter it would start
            // another read.
            if (!command.startsWith("configuration upstream"))
                return;
            if (direct) {
                // The dialog sends in the pause before the file, as a poll would.
                QTimer::singleShot(200, this, [&] {
                    reader.attach(&dialogClient);
                    // A direct read is handed over at once and held back further down, so the
                    // count is taken when it completes. The queued read takes it when its turn
                    // comes.
                    connect(&dialogClient, &TCmdClient::complete, this, [&] { resultsWhenReadRan = results.size(); });
                    dialogClient.sendCommand(QStringLiteral("!diagnosis read system"), QString());
                });
                return;
            }
            // The page's refresh, queued while the send holds the link.
            rig.cmdClient->whenIdle(&reader, [&] {
                resultsWhenReadRan = results.size();
                reader.attach(rig.cmdClient);
                rig.cmdClient->sendCommand(QStringLiteral("!diagnosis read system"), QString());
            });
        });
        op.send(file, false, [&results](const TLCResult &r) { results << r; });
        QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 10000);
        QCOMPARE(results.first().code, int(TLCResult::Complete));
        // The stored file equals the sent one byte for byte, so no byte of the read command
        // slipped into the stream.
        QCOMPARE(dialect.uploaded, file);
        QTRY_COMPARE_WITH_TIMEOUT(reader.results.size(), 1, 10000);
        QCOMPARE(resultsWhenReadRan, 1);
        QVERIFY2(reader.results.first().startsWith(QLatin1String("complete:")), qPrintable(reader.results.first()));
        QVERIFY(reader.results.first().contains(QString::fromLatin1(TFakeMrvDialect::diagnosisReport().left(12))));
    }

    // The logger's whole reply to the upstream command, as the command client hands it over.
    void upstreamAccepted_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("OK line") << QByteArray("OK\r\n") << true;
        QTest::newRow("OK and the prompt") << QByteArray("OK\r\n>") << true;
        QTest::newRow("OK, a blank line and the prompt") << QByteArray("OK\r\n\r\n>") << true;
        // An echo of the command may stand before the answer; what counts is a line that consists
        // of "OK".
        QTest::newRow("echo, then OK") << QByteArray("configuration upstream param 512\r\nOK\r\n") << true;
        QTest::newRow("NOT OK") << QByteArray("NOT OK\r\n") << false;
        // An error line outweighs an "OK" that came before it.
        QTest::newRow("OK, then an error") << QByteArray("OK\r\nERROR: busy\r\n>") << false;
        QTest::newRow("a word ending in OK") << QByteArray("TOOK\r\n") << false;
        QTest::newRow("prompt only") << QByteArray("\r\n>") << false;
        QTest::newRow("nothing") << QByteArray() << false;
    }

    void upstreamAccepted()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, accepted);
        QCOMPARE(TMrvSendSetup::isUpstreamAccepted(reply), accepted);
    }

    void fullWordAndRoundTrip()
    {
        TLinkRig rig(QStringLiteral("Plovex lumeDax 1000"));
        TFakeMrvDialect dialect;
        dialect.install(rig.station);
        rig.io->addTerminator(dialect.terminator);
        QVERIFY(rig.connectLink());

        TMrvSetup setup;
        setup.setDefaults();
        const QByteArray file = setup.serialize();
        QList<TLCResult> results;
        TMrvSendSetup send(nullptr, rig.cmdClient);
        send.setStartDelayMs(50);
        send.setMessageShower(AcceptAtOnce);
        // The true argument selects the word "full" in the upstream command.
        send.send(file, true, [&results](const TLCResult &r) { results << r; });
        QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 10000);
        QCOMPARE(results.first().code, int(TLCResult::Complete));
        // value(0) gives an empty array if no command arrived, so the comparison fails cleanly
        // where at(0) would assert.
        QCOMPARE(dialect.upstreamCommands.value(0), "configuration upstream full " + QByteArray::number(file.size()));

        TMrvGetSetup get(nullptr, rig.cmdClient);
        get.setMessageShower(AcceptAtOnce);
        // Starts after the send has delivered its result, as both use the same command client. Its
        // result joins the same list, hence the wait for a size of 2.
        get.receive([&results](const TLCResult &r) { results << r; });
        QTRY_COMPARE_WITH_TIMEOUT(results.size(), 2, 10000);
        QCOMPARE(results.last().code, int(TLCResult::Complete));
        // Compares the bytes, not the parsed settings, so a change anywhere on the way out or back
        // would show.
        QCOMPARE(get.data, file);
    }
};

QUILLMAR_TEST_MAIN(TestTMrvSendSetup)
#include "tst_tmrvsendsetup.moc"
