/*
 * Runs the SDI-12 tool against a scripted station and checks both ends: the commands that reach
 * the station and the text handed to the history. Some tests call the tool's static functions for
 * the command list and command texts and need no link. The others build a rig, connect the link,
 * show the tool and then let the station answer, late, in pieces or not at all. The scan tests
 * also watch the display flag of the shared command client, which a find takes and has to give
 * back. The tool uses the rig's client, so it is destroyed before the rig.
 */
#include "ttestenv.h"

#include "tappcontext.h"
#include "tdeviceview.h"
#include "tiohistorylistmodel.h"
#include "tioclient.h"
#include "tqv3.h"
#include "tsdi12.h"
#include "ttoolrig.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// The page's side of a tool: every history piece it was handed, in order.
struct History : QObject
{
    // Pieces stay separate so that a test can compare where one ends and the next begins. The scan
    // tests use the joined text instead, because there the pieces depend on how the bytes arrive.
    QStringList pieces;
    QString text() const { return pieces.join(QString()); }
};

// Makes componentComplete() callable from here: the tests create the tool directly, so no QML
// engine calls it for them.
class TCompletedSdi12 : public TSDI12
{
public:
    using TSDI12::componentComplete;
};
}

// The SDI-12 pass-through against the fake station: single commands through the command client, and the bus
// scan written straight to the link with its reply read chunk by chunk.
class TestTSDI12 : public QObject
{
    Q_OBJECT

    std::unique_ptr<TToolRig> m_rig;
    // Works through the rig's link and command client, so cleanup() resets it before the rig.
    std::unique_ptr<TCompletedSdi12> m_tool;
    std::unique_ptr<History> m_history;

    // Returns false with m_tool and m_history still null when the link does not come up. Callers
    // therefore wrap it in QVERIFY, which leaves the test before either pointer is used.
    bool start(const QString &type)
    {
        m_rig = std::make_unique<TToolRig>(type);
        if (!m_rig->connectLink())
            return false;
        m_tool = std::make_unique<TCompletedSdi12>();
        m_tool->componentComplete();
        m_history = std::make_unique<History>();
        // Connected before onShow(), so a piece emitted while the tool is being shown is recorded
        // too. The history is also the context object, so the connection ends with it.
        connect(m_tool.get(), &TSDI12::sdi12ResponseAvailable, m_history.get(),
                [h = m_history.get()](const QString &s) { h->pieces << s; });
        m_tool->onShow();
        return true;
    }

    // Starts a find and waits until the station has the find command.
    void startFind(const QString &port, const QByteArray &findCommand = "SDI FIND")
    {
        m_tool->onButtonFindDevices(port);
        QVERIFY(m_tool->isFindActive());
        // A test sends its scan output by hand, so the station must have the command first.
        // Otherwise the bytes could arrive before the find is under way.
        QTRY_VERIFY(m_rig->station.commands().contains(findCommand));
    }

private slots:
    void init() { TIOHistoryListModel::setCapacityOverride(256); }

    // Runs after each data row, failed ones included, so the next row starts with null pointers.
    void cleanup()
    {
        m_tool.reset();
        m_history.reset();
        m_rig.reset();
    }

    // The limit lies between revisions 3138 and 3139 of 8.29: the former gives 17 commands, the
    // latter 19. The revision counts only at that version, so 828 with revision 9999 still gives
    // 17. An unknown version or revision (-1) gives the long list, except for the plain Kyrex,
    // which gets 17.
    void commandList_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("revision");
        QTest::addColumn<int>("count");
        QTest::newRow("8.29 r3138") << "Quavon QV3-SDI" << 829 << 3138 << 17;
        QTest::newRow("8.29 r3139") << "Quavon QV3-SDI" << 829 << 3139 << 19;
        QTest::newRow("8.30 r1") << "Kyrex 500" << 830 << 1 << 19;
        QTest::newRow("8.28, late revision") << "Kyrex 100" << 828 << 9999 << 17;
        QTest::newRow("version unknown") << "Quavon QV3-1" << -1 << 3000 << 19;
        QTest::newRow("revision unknown") << "Quavon QV3-1" << 829 << -1 << 19;
        QTest::newRow("Kyrex family") << "Kyrex" << -1 << -1 << 17;
    }

    void commandList()
    {
        QFETCH(QString, type);
        QFETCH(int, number);
        QFETCH(int, revision);
        QFETCH(int, count);
        const QStringList commands = TSDI12::commandsFor(type, TFirmwareVersion(number, revision));
        QCOMPARE(commands.size(), count);
        QCOMPARE(commands.first(), QStringLiteral("?!"));
        // Index 16 is the last command the short and the long list share; the long one adds
        // exactly two after it, at 17 and 18.
        QCOMPARE(commands.at(16), QStringLiteral("RC1!"));
        if (count == 19)
            QCOMPARE(commands.mid(17), (QStringList{"HA!", "HB!"}));
    }

    // The list follows the firmware that a new version reply makes known to the QV3 station.
    void commandListFollowsVersion()
    {
        TToolRig rig(QStringLiteral("Quavon QV3-SDI"));
        auto *station = new TQV3();
        TDeviceView view(nullptr, station);
        TCompletedSdi12 tool;
        tool.componentComplete();
        QCOMPARE(tool.sdi12Commands().size(), 19); // firmware not known yet
        // Created after the first read of the list, so the count of 1 below belongs to the step
        // from 19 to 17 commands.
        QSignalSpy changed(&tool, &TSDI12::sdi12CommandsChanged);
        station->setVersion(QStringLiteral("Quavon QV3-SDI Version 8.29 revision 3138"));
        emit view.versionChanged();
        QCOMPARE(tool.sdi12Commands().size(), 17);
        QCOMPARE(changed.count(), 1);
        station->setVersion(QStringLiteral("Quavon QV3-SDI Version 8.29 revision 3139"));
        emit view.versionChanged();
        QCOMPARE(tool.sdi12Commands().size(), 19);
    }

    // The Kyrex 500 leaves the port out only for the exact spelling "SDI-12"; in lower case the
    // name is sent on like any other port. With the RS-485 flag set, "RS485" takes the place of
    // the chosen port, while the plain Kyrex without the flag sends no port at all.
    void sendText_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("port");
        QTest::addColumn<bool>("rs485");
        QTest::addColumn<QString>("sent");
        QTest::newRow("QV3 port") << "Quavon QV3-1" << "Port1" << false << "!SDI Port1 0I!";
        QTest::newRow("Kyrex 500 own port") << "Kyrex 500" << "SDI-12" << false << "!SDI 0I!";
        QTest::newRow("Kyrex 500 lower case") << "Kyrex 500" << "sdi-12" << false << "!SDI sdi-12 0I!";
        QTest::newRow("Kyrex 500 RS485") << "Kyrex 100" << "RS485" << false << "!SDI RS485 0I!";
        QTest::newRow("Kyrex over RS-485") << "HSPAVane" << "Port1" << true << "!SDI RS485 0I!";
        QTest::newRow("Kyrex") << "Kyrex" << "Port1" << false << "!SDI 0I!";
    }

    void sendText()
    {
        QFETCH(QString, type);
        QFETCH(QString, port);
        QFETCH(bool, rs485);
        QFETCH(QString, sent);
        QCOMPARE(TSDI12::sendText(type, port, rs485, QStringLiteral("0I!")), sent);
    }

    // The text is address, command and exactly one "!": "M" and "M!" both give "0M!", and an empty
    // command gives "0!". A find has no "!" and ends in a carriage return; the RS-485 flag changes
    // it for the Kyrex but not for the QV3.
    void commandText()
    {
        QCOMPARE(TSDI12::commandText(QStringLiteral("0"), QStringLiteral("M")), QStringLiteral("0M!"));
        QCOMPARE(TSDI12::commandText(QStringLiteral("0"), QStringLiteral("M!")), QStringLiteral("0M!"));
        QCOMPARE(TSDI12::commandText(QStringLiteral("0"), QString()), QStringLiteral("0!"));
        QCOMPARE(TSDI12::commandText(QStringLiteral("12"), QStringLiteral("M")), QStringLiteral("12M!"));
        QCOMPARE(TSDI12::findText(QStringLiteral("Kyrex"), true), QStringLiteral("SDI RS485 FIND\r"));
        QCOMPARE(TSDI12::findText(QStringLiteral("Quavon QV3-1"), true), QStringLiteral("SDI FIND\r"));
    }

    // The first command on a port tags the history; the reply line follows; the elapsed time starts.
    void sendThroughTheStation()
    {
        QVERIFY(start(QStringLiteral("Quavon QV3-1")));
        m_rig->station.addReply("!SDI Port1 0I!", TFakeStation::etx("013TAVRIN QV3SDI 1.0"));
        m_rig->station.addReply("!SDI Port1 0M!", TFakeStation::etx("0 No Reply"));
        // No address or command was set, so this sends the defaults, address 0 and command "I".
        m_tool->onButtonSend(QStringLiteral("Port1"));
        QTRY_COMPARE(m_history->pieces, (QStringList{"{Port1}", "0I! - 013TAVRIN QV3SDI 1.0", "\r"}));
        QVERIFY(m_tool->isElapsedTimeActive());

        // Cleared so that the next comparison also shows that a second Send on the same port
        // writes no "{Port1}" again.
        m_history->pieces.clear();
        m_tool->setSdi12Command(QStringLiteral("M"));
        m_tool->onButtonSend(QStringLiteral("Port1"));
        // Sending stops the running elapsed time at once. The "No Reply" answer below does not
        // start it again, unlike the real answer before.
        QVERIFY(!m_tool->isElapsedTimeActive());
        QTRY_COMPARE(m_history->pieces, (QStringList{"0M! - No response from SDI device", "\r"}));
        QVERIFY(!m_tool->isElapsedTimeActive());
    }

    // The station has no reply for the command, so the client gives up after 400 ms, well inside
    // the 4000 ms allowed. The history then gets a single piece, with neither a port tag before it
    // nor a "\r" after it.
    void sendTimesOut()
    {
        QVERIFY(start(QStringLiteral("Kyrex")));
        TCmdClient::Timings t = TToolRig::fastTimings();
        t.responseLong = 400;
        m_rig->cmdClient->setTimings(t);
        m_tool->onButtonSend(QStringLiteral("Port1"));
        QTRY_COMPARE_WITH_TIMEOUT(m_history->pieces, QStringList{"0I! - timeout receiving response"}, 4000);
        QVERIFY(m_rig->station.commands().contains("!SDI 0I!"));
    }

    // The scan ends when the station's prompt comes back, also across chunks; every ">" of the last chunk
    // becomes the completion line. The progress display is back on at the end.
    void findCompletes()
    {
        QVERIFY(start(QStringLiteral("Quavon QV3-1")));
        startFind(QStringLiteral("Port2"));
        QVERIFY(m_rig->cmdClient->inhibitDisplay());
        TFakeStation::Reply reply(QByteArray("0: 013TAVRIN>QV3\r\n\r\n>"));
        // The first 19 bytes end inside the second line end, so the closing sequence is complete
        // only when both chunks are taken together. The ">" in "TAVRIN>QV3" is in the first chunk
        // and stays; the one in the second chunk turns into "FIND COMPLETE\r". Line feeds are
        // dropped, which leaves "\r\r" before it.
        reply.splitAt = {19}; // "...\r\n\r" | "\n>"
        reply.pieceDelayMs = 80;
        m_rig->station.send(reply);
        QTRY_VERIFY(!m_tool->isFindActive());
        QCOMPARE(m_history->text(), QStringLiteral("0: 013TAVRIN>QV3\r\rFIND COMPLETE\r"));
        QVERIFY(!m_rig->cmdClient->inhibitDisplay());

        // The port of the find is the last port: a Send on it writes no tag.
        m_history->pieces.clear();
        m_rig->station.addReply("!SDI Port2 0I!", TFakeStation::etx("0"));
        m_tool->onButtonSend(QStringLiteral("Port2"));
        QTRY_COMPARE(m_history->pieces, (QStringList{"0I! - 0", "\r"}));
    }

    // A blank after the ">" means the text does not end in the prompt: the find goes on and "> "
    // is shown unchanged. The 100 ms wait gives a mistaken end time to show.
    void findNotEndedByPromptAndBlank()
    {
        QVERIFY(start(QStringLiteral("Kyrex 500")));
        startFind(QStringLiteral("SDI-12"));
        m_rig->station.send(QByteArray("0: 013\r\n\r\n> "));
        QTRY_COMPARE(m_history->text(), QStringLiteral("0: 013\r\r> "));
        QTest::qWait(100);
        QVERIFY(m_tool->isFindActive());
    }

    // A second find starts with empty tails: the end of the stopped one cannot complete it.
    void tailsBelongToOneFind()
    {
        QVERIFY(start(QStringLiteral("Quavon QV3-1")));
        startFind(QStringLiteral("Port1"));
        // Exactly the part of the closing sequence that lacks "\n>". Were it kept after the stop,
        // the "\n>" sent to the second find would complete it.
        m_rig->station.send(QByteArray("0: 013\r\n\r"));
        QTRY_COMPARE(m_history->text(), QStringLiteral("0: 013\r\r"));
        // The same button ends a running find. The stop sends one more "\r" to the station, hence
        // "SDI FIND\r\r", and adds one to the history, hence three in a row.
        m_tool->onButtonFindDevices(QStringLiteral("Port1")); // stop
        QVERIFY(!m_tool->isFindActive());
        QTRY_VERIFY(m_rig->station.received().endsWith("SDI FIND\r\r"));
        QVERIFY(m_history->text().endsWith(QLatin1String("\r\r\r")));
        // Without this, startFind() would find the first find's command in the record and not wait
        // for the second.
        m_rig->station.clearRecorded();
        startFind(QStringLiteral("Port1"));
        m_rig->station.send(QByteArray("\n>"));
        QTest::qWait(200);
        QVERIFY(m_tool->isFindActive());
    }

    // The prompt is recognised across chunks and in either case, but only while it is the end of
    // the text: with a colon after "Password" no signal is expected.
    void findPasswordPrompt_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<int>("prompts");
        QTest::newRow("split prompt") << QList<QByteArray>{"\r\nEnter Pass", "word"} << 1;
        QTest::newRow("capitals") << QList<QByteArray>{"\r\nENTER PASSWORD"} << 1;
        QTest::newRow("prompt and colon") << QList<QByteArray>{"\r\nEnter Password:"} << 0;
    }

    void findPasswordPrompt()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(int, prompts);
        QVERIFY(start(QStringLiteral("Quavon QV3-1")));
        QSignalSpy enterPassword(m_rig->cmdClient, &TCmdClient::enterPassword);
        startFind(QStringLiteral("Port1"));
        for (const QByteArray &chunk : qAsConst(chunks)) {
            m_rig->station.send(chunk);
            // The pause keeps the chunks apart on the link, so that the split row really tests
            // joining them.
            QTest::qWait(60);
        }
        QTRY_VERIFY(m_history->text().contains(QLatin1String("Enter Pass"), Qt::CaseInsensitive));
        // Extra time after the text has arrived, so that a signal too many, or one in the row that
        // expects none, is counted.
        QTest::qWait(100);
        QCOMPARE(enterPassword.count(), prompts);
        QVERIFY(m_tool->isFindActive());
    }

    // A character cut by a chunk boundary, and a zero byte, do not spoil the text.
    void findChunksDecode()
    {
        QVERIFY(start(QStringLiteral("Quavon QV3-1")));
        startFind(QStringLiteral("Port1"));
        m_rig->station.send(QByteArray("a\xC3"));
        QTest::qWait(60);
        // The length is given because QByteArray would otherwise stop at the zero byte. 0xA9
        // completes the "é" begun by 0xC3 in the chunk before; the zero byte vanishes from the
        // text.
        m_rig->station.send(QByteArray("\xA9\0b", 3));
        // The literal is in two parts because "\xA9b" would be read as one longer hex escape.
        QTRY_COMPARE(m_history->text(), QString::fromUtf8("a\xC3\xA9" "b"));
    }

    void findEndsWhenTheLinkDrops()
    {
        QVERIFY(start(QStringLiteral("Quavon QV3-1")));
        startFind(QStringLiteral("Port1"));
        m_rig->station.send(QByteArray("0: 013\r\n"));
        // Waits for the text before closing, so the link drops in the middle of a scan that has
        // already shown output.
        QTRY_COMPARE(m_history->text(), QStringLiteral("0: 013\r"));
        m_rig->station.closeClient();
        QTRY_VERIFY(!m_tool->isFindActive());
        QVERIFY(m_history->text().contains(QLatin1String("Error during SDI FIND")));
        QVERIFY(!m_rig->cmdClient->inhibitDisplay());
    }

    // The station never answers the find. After 300 ms of silence the tool ends it by itself, puts
    // the link's time-out message into the history as a piece of its own and sends the same
    // closing "\r" as a stop by hand.
    void findEndsWhenTheLinkStaysSilent()
    {
        m_rig = std::make_unique<TToolRig>(QStringLiteral("Kyrex"));
        TCmdClient::Timings t = TToolRig::fastTimings();
        t.responseLong = 300;
        QVERIFY(m_rig->connectLink());
        m_rig->cmdClient->setTimings(t);
        m_tool = std::make_unique<TCompletedSdi12>();
        m_history = std::make_unique<History>();
        connect(m_tool.get(), &TSDI12::sdi12ResponseAvailable, m_history.get(),
                [h = m_history.get()](const QString &s) { h->pieces << s; });
        m_tool->onShow();
        m_tool->setSdi12OverRS485(true);
        startFind(QStringLiteral("Port1"), "SDI RS485 FIND");
        QTRY_VERIFY_WITH_TIMEOUT(!m_tool->isFindActive(), 3000);
        QVERIFY(m_history->pieces.contains(m_rig->io->timeoutMessage()));
        QTRY_VERIFY(m_rig->station.received().endsWith("SDI RS485 FIND\r\r"));
    }

    // Hiding gives the shared command client its display back.
    void hideRestoresDisplay()
    {
        QVERIFY(start(QStringLiteral("Quavon QV3-1")));
        startFind(QStringLiteral("Port1"));
        QVERIFY(m_rig->cmdClient->inhibitDisplay());
        // The find is ended before the page is hidden; the display flag is checked after both
        // steps.
        m_tool->cancelFind();
        m_tool->onHide();
        QVERIFY(!m_rig->cmdClient->inhibitDisplay());
        QVERIFY(!m_tool->isElapsedTimeActive());
    }
};

QUILLMAR_TEST_MAIN(TestTSDI12)
#include "tst_tsdi12.moc"
