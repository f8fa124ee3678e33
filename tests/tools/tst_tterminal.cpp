#include "ttestenv.h"

#include "tcmdclient.h"
#include "tiohistorylistmodel.h"
#include "tlogcapture.h"
#include "tioclient.h"
#include "tmessageguard.h"
#include "tterminal.h"
#include "ttoolrig.h"
#include "tutf8stream.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// What the page does on terminalChanged: take pieces until the empty one.
QStringList drain(TTerminal &t)
{
    QStringList pieces;
    for (int guard = 0; guard < 100000; ++guard) {
        const QString piece = t.getTerminalUpdate();
        if (piece.isEmpty())
            break;
        pieces << piece;
    }
    return pieces;
}

// The sent chunks of the history, oldest first.
QList<QByteArray> sentChunks(const TIOHistoryListModel &history)
{
    QList<QByteArray> sent;
    for (int row = 0; row < history.rowCount(); ++row) {
        const TIOHistoryEntry e = history.entry(history.slotOfRow(row));
        if (!e.rx)
            sent << e.data;
    }
    return sent;
}
}

// The terminal against the program's link to the fake station: what it writes, and how received bytes reach
// the page.
class TestTTerminal : public QObject
{
    Q_OBJECT

private slots:
    void init() { TIOHistoryListModel::setCapacityOverride(256); }

    void presets_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("presets");
        QTest::newRow("Pexar2") << "Pexar2"
                                << QStringList{"about /c", "dir /c", "info /c", "help /c", "ver"};
        QTest::newRow("Kyrex 500") << "Kyrex 500"
                                   << QStringList{"HELP", "HI", "LAST", "MEAS", "SDI FIND", "TIME", "VER"};
        QTest::newRow("unknown type") << "Kyrex 5000" << QStringList();
    }

    void presets()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, presets);
        TToolRig rig(type);
        TTerminal t;
        QCOMPARE(t.commandHistory(), presets);
        QCOMPARE(TTerminal::presets(QStringLiteral("Plovex lumeDax 1000")).size(), 15);
    }

    // Each chunk is received and the page drains after each one; the pieces of all drains in order.
    void walker_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QStringList>("pieces");
        QTest::newRow("backspace") << QList<QByteArray>{"abc\bd"} << QStringList{"abc", "\b", "d"};
        QTest::newRow("two backspaces") << QList<QByteArray>{"\b\bx"} << QStringList{"\b", "\b", "x"};
        QTest::newRow("cursor key echo") << QList<QByteArray>{"\x1B[Ax"} << QStringList{"x"};
        QTest::newRow("line end") << QList<QByteArray>{"1\r\n2"} << QStringList{"1\r2"};
        QTest::newRow("reply end after a line end") << QList<QByteArray>{"OK\r\n\x03"} << QStringList{"OK\r"};
        QTest::newRow("reply end closes an open line")
            << QList<QByteArray>{"OK\x03", "Next\r\n\x03"} << QStringList{"OK\r", "Next\r"};
        QTest::newRow("reply end at the start") << QList<QByteArray>{"\x03x"} << QStringList{"x"};
        QTest::newRow("zero byte dropped") << QList<QByteArray>{QByteArray("ab\0cd", 5)} << QStringList{"abcd"};
        QTest::newRow("escape split") << QList<QByteArray>{"a\x1B[", "Ax"} << QStringList{"a", "x"};
        QTest::newRow("escape at end") << QList<QByteArray>{"a\x1B", "[Bx"} << QStringList{"a", "x"};
        QTest::newRow("split character") << QList<QByteArray>{"caf\xC3", "\xA9!"} << QStringList{"caf", "\xC3\xA9!"};
        QTest::newRow("split before backspace")
            << QList<QByteArray>{"\xE2\x82", "\xAC\bz"} << QStringList{"\xE2\x82\xAC", "\b", "z"};
        QTest::newRow("character cut by a backspace")
            << QList<QByteArray>{"a\xE2\x82", "\bz"} << QStringList{"a", "\b", "z"};
        // A logger that keeps its texts in Latin-1 reads as the pages read it, each byte that is no UTF-8 as its
        // Latin-1 character, also one that could start a UTF-8 character and waits for the next chunk.
        QTest::newRow("Latin-1 name") << QList<QByteArray>{"Station Name=Pegel S\xFC" "d 2\r\n"}
                                      << QStringList{"Station Name=Pegel S\xC3\xBC" "d 2\r"};
        QTest::newRow("Latin-1 byte at a chunk end")
            << QList<QByteArray>{"Stra\xDF", "e 4\r\n"} << QStringList{"Stra", "\xC3\x9F" "e 4\r"};
    }

    void walker()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QStringList, pieces);
        TToolRig rig(QStringLiteral("Kyrex"));
        TTerminal t;
        QStringList got;
        for (const QByteArray &chunk : qAsConst(chunks)) {
            rig.history->addRxSlot(chunk);
            got += drain(t);
        }
        QCOMPARE(got, pieces);
        QCOMPARE(t.getTerminalUpdate(), QString());
    }

    // The terminal's text decoder reads every byte of a piece, NUL bytes included, and reads the same however
    // the bytes were cut.
    void utf8Stream_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("NUL between words") << QByteArray("ab\0cd", 5) << QString::fromUtf8("ab\0cd", 5);
        QTest::newRow("NUL before a character") << QByteArray("\0\xC3\xA9", 3) << QString::fromUtf8("\0\xC3\xA9", 3);
        QTest::newRow("NUL after a cut character") << QByteArray("\xE2\x82\xAC\0x", 5)
                                                   << QString::fromUtf8("\xE2\x82\xAC\0x", 5);
        QTest::newRow("NUL alone") << QByteArray(1, '\0') << QString(QChar(0));
        // A Latin-1 byte reads as its character also beside a NUL, and a lead byte cut off by one is no character.
        QTest::newRow("Latin-1 byte beside a NUL")
            << QByteArray("S\xFC\0d", 4) << QString(QLatin1String("S\xFC\0d", 4));
        QTest::newRow("lead byte before a NUL")
            << QByteArray("S\xC3\0d", 4) << QString(QLatin1String("S\xC3\0d", 4));
        // Sequences UTF-8 has no character for (too long a form, a surrogate, beyond U+10FFFF) read byte by byte.
        const QByteArray invalid("\0\xE0\x80\x80\xED\xA0\x80\xF4\x90\x80\x80\0", 12);
        QTest::newRow("no UTF-8 characters") << invalid << QString(QLatin1String(invalid.constData(), invalid.size()));
    }
    void utf8Stream()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        TUtf8Stream whole;
        QCOMPARE(whole.decode(bytes), text);
        for (int cut = 0; cut <= bytes.size(); ++cut) {
            TUtf8Stream stream;
            QString two = stream.decode(bytes.left(cut));
            two += stream.decode(bytes.mid(cut));
            QVERIFY2(two == text, qPrintable(QStringLiteral("cut at %1").arg(cut)));
        }
    }

    // Whatever the chunking of a stream, the page ends with the same text.
    void walkerIgnoresChunking()
    {
        const QByteArray stream = QByteArray("HELP\r\n\x1B[A\xC3\xA9t\xC3\xA9 ok\b\bOK\r\n> ") + QByteArray("\0z", 2);
        auto render = [](const QStringList &pieces) {
            QString text;
            for (const QString &p : pieces) {
                if (p.startsWith(QLatin1Char('\b')))
                    text.chop(1);
                else
                    text += p;
            }
            return text;
        };
        TToolRig rig(QStringLiteral("Kyrex"));
        QString whole;
        {
            TTerminal t;
            rig.history->addRxSlot(stream);
            whole = render(drain(t));
        }
        QCOMPARE(whole, QString::fromUtf8("HELP\r\xC3\xA9t\xC3\xA9 OK\r> z"));
        quint32 seed = 7;
        for (int round = 0; round < 200; ++round) {
            rig.history->resetSlot();
            TTerminal t;
            QStringList pieces;
            int at = 0;
            while (at < stream.size()) {
                seed = seed * 1103515245u + 12345u;
                const int len = 1 + int((seed >> 16) % 5);
                rig.history->addRxSlot(stream.mid(at, len));
                at += len;
                if ((seed >> 8) & 1)
                    pieces += drain(t);
            }
            pieces += drain(t);
            QCOMPARE(render(pieces), whole);
        }
    }

    // Command lines written to the station show marked: the program's and those the user sent; single keys,
    // control bytes and placeholders do not.
    void shownCommand_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("station command") << QByteArray("!STATUS\r") << QByteArray("\r[CMD:] !STATUS\r");
        QTest::newRow("typed command") << QByteArray("HELP\r") << QByteArray("\r[CMD:] HELP\r");
        QTest::newRow("Latin-1 setup line") << QByteArray("!STATION NAME=S\xFC" "d\r")
                                            << QByteArray("\r[CMD:] !STATION NAME=S\xFC" "d\r");
        QTest::newRow("single key") << QByteArray("a") << QByteArray();
        QTest::newRow("return key") << QByteArray("\r") << QByteArray();
        QTest::newRow("cursor key") << QByteArray("\x1B[A") << QByteArray();
        QTest::newRow("log abort") << QByteArray("\x1B\x1B\x1B\x1B\r") << QByteArray();
        QTest::newRow("placeholder") << QByteArray("<command not stored>\r\n") << QByteArray();
        QTest::newRow("two lines") << QByteArray("a\rb\r") << QByteArray();
    }

    void shownCommand()
    {
        QFETCH(QByteArray, sent);
        QFETCH(QByteArray, shown);
        QCOMPARE(TTerminal::shownCommand(sent), shown);
    }

    // Which command lines of each family may change the station's setup (the QV3 page's own test follows one to the
    // header); the MRV logger and the Pexar family speak other dialects.
    void changesSetup_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("changes");
        QTest::newRow("Kyrex setting") << "GPRSVane" << "!TX INTERVAL=00:30:00" << true;
        QTest::newRow("Kyrex to the defaults") << "Kyrex" << "!setup  default" << true;
        // The factory reset the Diagnostics page sends itself: the whole setup goes back to the defaults.
        QTest::newRow("QV3 factory defaults") << "Quavon QV3-SDI" << "!FACTORY DEFAULTS" << true;
        QTest::newRow("Kyrex factory defaults") << "HSPAVane" << "!factory  defaults" << true;
        QTest::newRow("Kyrex query") << "Kyrex" << "!M1 LABEL" << false;
        QTest::newRow("Kyrex 500 log-in") << "Kyrex 500" << "!login = pw" << false;
        QTest::newRow("Kyrex 500 empty key") << "Kyrex 500" << "!=1" << false;
        QTest::newRow("MRV configuration to the defaults") << "Plovex lumeDax 1000" << "configuration default" << true;
        QTest::newRow("MRV configuration read") << "Plovex lumeDax 1000" << "!configuration read" << false;
        QTest::newRow("MRV system length set") << "Plovex lumeDax 1000" << "system systemlength set 4.5" << true;
        QTest::newRow("MRV clock") << "Plovex lumeDax 1000" << "time set 20240101120000" << false;
        QTest::newRow("Pexar") << "Pexar2" << "SET NAME=X" << false;
    }

    void changesSetup()
    {
        QFETCH(QString, type);
        QFETCH(QString, line);
        QTEST(TTerminal::changesSetup(type, line), "changes");
    }

    void replayMarksCommands()
    {
        TToolRig rig(QStringLiteral("Kyrex"));
        rig.history->addTxSlot("!STATUS\r");
        rig.history->addTxSlot("HELP\r");
        rig.history->addTxSlot("a");
        rig.history->addRxSlot("OK\r\n");
        TTerminal t;
        QSignalSpy cleared(&t, &TTerminal::clearTerminal);
        t.initializeTerminal();
        QCOMPARE(cleared.count(), 1);
        QCOMPARE(drain(t), QStringList{"\r[CMD:] !STATUS\r\r[CMD:] HELP\rOK\r"});
    }

    // Chunks within one batch are announced once; a hidden terminal leaves them for the next showing.
    void batchesAndHiding()
    {
        TToolRig rig(QStringLiteral("Kyrex"));
        TTerminal t;
        QSignalSpy changed(&t, &TTerminal::terminalChanged);
        rig.history->addRxSlot("a");
        rig.history->addRxSlot("b");
        rig.history->addRxSlot("c");
        QTRY_COMPARE(changed.count(), 1);
        QTest::qWait(3 * TTerminal::BatchMs);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(drain(t), QStringList{"abc"});

        // While the page drains, no timer starts.
        t.setUpdateActive(true);
        rig.history->addRxSlot("d");
        QTest::qWait(3 * TTerminal::BatchMs);
        QCOMPARE(changed.count(), 1);
        t.setUpdateActive(false);
        QCOMPARE(drain(t), QStringList{"d"});

        t.setVisible(false);
        rig.history->addRxSlot("hidden");
        QCOMPARE(t.getTerminalUpdate(), QString());
        t.setVisible(true);
        t.initializeTerminal();
        QCOMPARE(drain(t).join(QString()), QStringLiteral("abcdhidden"));
    }

    void commandField()
    {
        TToolRig rig(QStringLiteral("Kyrex"));
        TTerminal t;
        QSignalSpy command(&t, &TTerminal::commandChanged);
        QSignalSpy historySpy(&t, &TTerminal::commandHistoryChanged);
        t.setCommand(QStringLiteral("HELP"));
        QCOMPARE(command.count(), 1);
        t.setCommand(QStringLiteral("help"));
        QCOMPARE(t.command(), QStringLiteral("HELP"));
        QCOMPARE(command.count(), 1);
        t.setCommand(QStringLiteral("Time"));
        QCOMPARE(historySpy.count(), 0);
        t.setCommand(QStringLiteral("!STATUS"));
        QCOMPARE(t.commandHistory().first(), QStringLiteral("!STATUS"));
        QCOMPARE(historySpy.count(), 1);
    }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("interpreter");
        QTest::addColumn<QString>("sent");
        QTest::newRow("up") << int(Qt::Key_Up) << QString() << false << "\x1B[A";
        QTest::newRow("back") << int(Qt::Key_Back) << QString() << false << "\x1B[D";
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << "\r" << false << "\r";
        QTest::newRow("return") << int(Qt::Key_Return) << "\r" << false << "\r";
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << "\b" << false << "\b";
        QTest::newRow("tab at a prompt") << int(Qt::Key_Tab) << "\t" << false << QString();
        QTest::newRow("tab in the interpreter") << int(Qt::Key_Tab) << "\t" << true << "\t";
        QTest::newRow("letter") << int(Qt::Key_A) << "a" << false << "a";
        QTest::newRow("shift") << int(Qt::Key_Shift) << QString() << false << QString();
    }

    void keys()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, interpreter);
        QFETCH(QString, sent);
        QCOMPARE(TTerminal::keyText(key, text, interpreter), sent);
    }

    void interpreterMode()
    {
        QVERIFY(TTerminal::isInterpreterMode(QStringLiteral("no prompt")));
        QVERIFY(TTerminal::isInterpreterMode(QStringLiteral("x\n>>> ")));
        QVERIFY(!TTerminal::isInterpreterMode(QStringLiteral("x\n>>> \nok\n>")));
    }

    // Writes go to the station raw, each line with a carriage return; the log learns sizes only.
    void pasteWritesLines()
    {
        TToolRig rig(QStringLiteral("Pexar2"));
        QVERIFY(rig.connectLink());
        TTerminal t;
        TLogCapture log;
        t.mypaste(QStringLiteral("a\nsecretword\n"));
        QTRY_COMPARE(rig.station.received(), QByteArray("a\rsecretword\r\r"));
        QTRY_COMPARE(sentChunks(*rig.history), (QList<QByteArray>{"a\r", "secretword\r", "\r"}));
        QVERIFY(log.contains(QStringLiteral("Pasting 13 characters")));
        QVERIFY(!log.contains(QStringLiteral("secretword")));
    }

    // Text copied from a file with carriage return and line feed line ends: each line goes with one carriage
    // return, as typed, so that an interpreter on the station does not take an empty line after every line.
    void pasteTakesEachLineEndOnce_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::newRow("CR LF lines") << QStringLiteral("a\r\nb\r\n") << QList<QByteArray>{"a\r", "b\r", "\r"};
        QTest::newRow("script with an empty line")
            << QStringLiteral("def f():\r\n    return 1\r\n\r\nf()")
            << QList<QByteArray>{"def f():\r", "    return 1\r", "\r", "f()\r"};
        QTest::newRow("a carriage return inside a line stays")
            << QStringLiteral("a\rb\n") << QList<QByteArray>{"a\rb\r", "\r"};
    }

    void pasteTakesEachLineEndOnce()
    {
        QFETCH(QString, pasted);
        QFETCH(QList<QByteArray>, sent);
        TToolRig rig(QStringLiteral("Pexar2"));
        QVERIFY(rig.connectLink());
        TTerminal t;
        t.mypaste(pasted);
        QByteArray wire;
        for (const QByteArray &chunk : sent)
            wire += chunk;
        QTRY_COMPARE(rig.station.received(), wire);
        QTRY_COMPARE(sentChunks(*rig.history), sent);
    }

    void nothingWrittenWhileDown()
    {
        TToolRig rig(QStringLiteral("Plovex lumeDax 1000"));
        TTerminal t;
        t.send(QStringLiteral("VER\r"));
        t.mypaste(QStringLiteral("a\nb\n"));
        t.initializeTerminal();
        t.closeTerminal();
        QTest::qWait(100);
        QCOMPARE(rig.history->rowCount(), 0);
        QCOMPARE(rig.station.connectionCount(), 0);
    }

    void showAndHideTexts_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("onShow");
        QTest::addColumn<QByteArray>("onHide");
        QTest::newRow("MRV") << "Plovex lumeDax 1000" << QByteArray("cd\r") << QByteArray("cd\r");
        QTest::newRow("Pexar") << "Pexar2" << QByteArray("\r") << QByteArray();
    }

    void showAndHideTexts()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, onShow);
        QFETCH(QByteArray, onHide);
        TToolRig rig(QStringLiteral("Pexar2"));
        QVERIFY(rig.connectLink());
        rig.setStationType(type);
        TTerminal t;
        t.initializeTerminal();
        QTRY_COMPARE(rig.station.received(), onShow);
        rig.station.clearRecorded();
        t.closeTerminal();
        QTest::qWait(100);
        QCOMPARE(rig.station.received(), onHide);
    }

    // What the user sends shows as it goes out, and the station's answer after it, over the real link into the
    // history and on to the page; a name the station keeps in Latin-1 reads as the command client reads it.
    void echoesTheCommandAndTheStation()
    {
        TToolRig rig(QStringLiteral("Pexar2"));
        const QByteArray answer = "Station Name=Pegel S\xFC" "d 2\r\n> ";
        rig.station.addReply("name", answer);
        QVERIFY(rig.connectLink());
        TTerminal t;
        t.initializeTerminal();
        drain(t);
        QSignalSpy changed(&t, &TTerminal::terminalChanged);
        t.send(QStringLiteral("name\r"));
        QTRY_VERIFY(changed.count() >= 1);
        const QString expected = QStringLiteral("\r[CMD:] name\r") + TCmdClient::decodeReply(answer).remove('\n');
        QVERIFY(expected.contains(QStringLiteral("Pegel S\u00FCd 2")));
        QString shown;
        QTRY_COMPARE((shown += drain(t).join(QString())), expected);
    }
};

QUILLMAR_TEST_MAIN(TestTTerminal)
#include "tst_tterminal.moc"
