/*
 * Starts and stops live polls on a test rig, where commands go through one command client to a
 * scripted station and the answers come back into the poll's history. init builds and connects a
 * new rig for every test, so command counts start from nothing. The polling tests wait on the
 * status text or on the commands the station has received, since both change only while the event
 * loop runs. The others call the poll directly with delay texts, history lines or readings,
 * without starting it.
 */
#include "ttestenv.h"

#include "tcmdclient.h"
#include "tlivepoll.h"
#include "tscriptedmessagedlg.h"
#include "ttoolrig.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickTextDocument>
#include <QSignalSpy>
#include <QTextDocument>
#include <QtTest>

#include <memory>

// The live poll against the fake station: the chain of measure commands, Stop and Start, failures, the delay
// field, the history's bound and the MRV line.
class TestTLivePoll : public QObject
{
    Q_OBJECT

    std::unique_ptr<TToolRig> m_rig;
    std::unique_ptr<TScriptedMessageDlg> m_dlg;

    // No QML engine creates the poll here, so the two parser calls an engine would make are made
    // by hand, once the client is set. The index counts from zero: 2 stands for M3.
    std::unique_ptr<TLivePoll> makePoll(int index = 2)
    {
        auto poll = std::make_unique<TLivePoll>();
        poll->setCmdClient(m_rig->cmdClient);
        static_cast<QQmlParserStatus *>(poll.get())->classBegin();
        static_cast<QQmlParserStatus *>(poll.get())->componentComplete();
        poll->setMeasurement(index, QStringLiteral("Stage"));
        return poll;
    }

    int measureCount() const { return int(m_rig->station.commands().count("!M3 MEAS")); }

private slots:
    void init()
    {
        m_rig = std::make_unique<TToolRig>(QStringLiteral("Quavon QV3-1"));
        // The usual answer; tests that need a slow or silent station add another reply for the
        // same command before they start polling.
        m_rig->station.addReply("!M3 MEAS", TFakeStation::etx("M3 Stage,1.25,2024/03/05 14:07:09\r\n"));
        m_dlg = std::make_unique<TScriptedMessageDlg>();
        QVERIFY(m_rig->connectLink());
    }

    void cleanup()
    {
        // The polls are locals of the tests, so they are gone before the rig whose client they
        // were given.
        m_dlg.reset();
        m_rig.reset();
    }

    void startAnswerStop()
    {
        auto poll = makePoll();
        QCOMPARE(poll->title(), QStringLiteral("Live Poll Stage (M3)"));
        // The poll holds back the progress display as soon as it is set up, before Start is
        // pressed.
        QVERIFY(m_rig->cmdClient->inhibitDisplay());
        // Long enough that no second command goes out before Stop, so the count of exactly one
        // below holds.
        poll->setDelaySeconds(30);
        poll->onStartStop();
        QTRY_VERIFY_WITH_TIMEOUT(poll->pollStatus() == QLatin1String("Response received, delaying..."), 10000);
        poll->onStartStop();
        // Splitting at CR leaves a line feed at the front of the following piece, which is why the
        // later lines are trimmed.
        const QStringList lines = poll->history().split('\r', Qt::SkipEmptyParts);
        QVERIFY2(lines.size() == 3, qPrintable(poll->history()));
        QVERIFY(lines.at(0).startsWith(QLatin1String("Started @ ")));
        QCOMPARE(lines.at(1).trimmed(), QStringLiteral("M3 Stage,1.25,2024/03/05 14:07:09"));
        QVERIFY(lines.at(2).trimmed().startsWith(QLatin1String("Stopped @ ")));
        QCOMPARE(poll->pollStatus(), QStringLiteral("Press Start to begin polling"));
        QCOMPARE(m_rig->station.commands().count("!M3 MEAS"), 1);
        poll.reset();
        QVERIFY(!m_rig->cmdClient->inhibitDisplay()); // the progress box is back once the poll is gone
    }

    void zeroDelayPollsAtOnce()
    {
        auto poll = makePoll();
        poll->setDelaySeconds(0);
        poll->onStartStop();
        // A third command shows that the chain carries on by itself after each answer.
        QTRY_VERIFY_WITH_TIMEOUT(measureCount() >= 3, 10000);
        poll->onStartStop();
    }

    void stopThenStartInTheDelayGivesOneChain()
    {
        auto poll = makePoll();
        poll->setDelaySeconds(1);
        poll->onStartStop();
        QTRY_VERIFY_WITH_TIMEOUT(poll->pollStatus() == QLatin1String("Response received, delaying..."), 10000);
        poll->onStartStop(); // Stop in the delay: nothing of ours runs on the client
        // A cancel flag set now would have no running command to use it up and would hit the next
        // one instead.
        QVERIFY(!m_rig->cmdClient->isUserCanceled());
        poll->onStartStop(); // Start again at once
        // Start sends its command at once, so the second one belongs to the new chain.
        QTRY_VERIFY_WITH_TIMEOUT(measureCount() == 2, 10000);
        // Over the next two delays a second chain would show as extra commands.
        QTest::qWait(2300);
        // In 2300 ms a single chain with a delay of 1 s adds at most two commands to the two
        // already sent, which makes 4. A timer left over from the first Start would add its own on
        // top.
        QVERIFY2(measureCount() <= 4, qPrintable(QString::number(measureCount())));
        poll->onStartStop();
    }

    void stopInTheDelayLeavesTheClientUsable()
    {
        auto poll = makePoll();
        poll->setDelaySeconds(5);
        poll->onStartStop();
        QTRY_VERIFY_WITH_TIMEOUT(poll->pollStatus() == QLatin1String("Response received, delaying..."), 10000);
        poll->onStartStop();
        // The next command of another page completes: no cancel flag was left behind.
        m_rig->station.addReply("!STATUS", TFakeStation::etx("OK\r\n"));
        bool done = false;
        QObject guard;
        // guard is the connection's context and is declared after done, so the connection ends
        // before the flag that the lambda writes to.
        connect(m_rig->cmdClient, &TCmdClient::complete, &guard, [&done] { done = true; });
        m_rig->cmdClient->sendCommand(QStringLiteral("!STATUS"), QStringLiteral("Status..."));
        QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
        QVERIFY(m_rig->cmdClient->buttonEnabled());
    }

    void stopWhileMeasuringCancelsOnlyThatCommand()
    {
        TFakeStation::Reply slow(TFakeStation::etx("M3 late\r\n"));
        // The answer is due 1500 ms after the command. Stop comes as soon as the station has the
        // command, and the wait of 2000 ms below lasts beyond the moment the answer would arrive.
        slow.delayMs = 1500;
        m_rig->station.addReply("!M3 MEAS", slow);
        auto poll = makePoll();
        QSignalSpy appended(poll.get(), &TLivePoll::historyAppended);
        poll->onStartStop();
        QTRY_VERIFY_WITH_TIMEOUT(m_rig->station.commands().contains("!M3 MEAS"), 10000);
        poll->onStartStop();
        QTest::qWait(2000);
        QVERIFY(!poll->history().contains(QLatin1String("late"))); // the late answer went nowhere
        // The two additions are the Started and the Stopped line.
        QCOMPARE(appended.count(), 2);
    }

    void timeoutStopsWithABox()
    {
        TCmdClient::Timings t = TToolRig::fastTimings();
        m_rig->cmdClient->setTimings(t);
        TFakeStation::Reply silence;
        silence.silent = true;
        m_rig->station.addReply("!M3 MEAS", silence);
        auto poll = makePoll();
        // The poll's own timeout is long; a test shortens it through the client after the poll set it.
        m_dlg->script({TScriptedMessageDlg::Accept});
        poll->onStartStop();
        QTRY_VERIFY_WITH_TIMEOUT(m_rig->cmdClient->commandTimeout() == TLivePoll::kPollTimeoutMs, 5000);
        m_rig->cmdClient->setCommandTimeout(800);
        // Nobody presses Stop here: the poll has to end by itself when the command times out.
        QTRY_VERIFY_WITH_TIMEOUT(!poll->active(), 15000);
        QTRY_COMPARE(m_dlg->shown().size(), 1);
        QVERIFY(poll->history().contains(QLatin1String("Stopped @ ")));
    }

    void delayField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("seconds");
        QTest::newRow("whole seconds") << "15" << 15;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("upper limit") << "3600" << 3600;
        // Refused text leaves the delay at the 7 set beforehand; 0 and 3600 themselves are still
        // accepted.
        QTest::newRow("above") << "3601" << 7;
        QTest::newRow("negative") << "-1" << 7;
        // The whole text must be a number, so the leading 5 is not taken from it.
        QTest::newRow("text") << "5s" << 7;
        QTest::newRow("fraction") << "1.5" << 7;
    }

    void delayField()
    {
        QFETCH(QString, text);
        QFETCH(int, seconds);
        TLivePoll poll;
        poll.setDelaySeconds(7);
        QSignalSpy changed(&poll, &TLivePoll::delaySecondsChanged);
        poll.setDelayText(text);
        QCOMPARE(poll.delaySeconds(), seconds);
        // The signal comes even when the value stays 7, so that a field showing refused text can
        // return to the valid delay.
        QCOMPARE(changed.count(), 1); // the field is told either way
    }

    void historyKeepsTheNewestLines()
    {
        TLivePoll poll;
        poll.setCmdClient(m_rig->cmdClient);
        QSignalSpy appended(&poll, &TLivePoll::historyAppended);
        // Five lines more than the history keeps, so 0 to 4 drop out and "5" becomes the oldest.
        for (int i = 0; i < TLivePoll::kMaxHistoryLines + 5; ++i)
            poll.appendHistory(QString::number(i) + '\n');
        QCOMPARE(poll.history().count('\n'), TLivePoll::kMaxHistoryLines);
        QVERIFY(poll.history().startsWith(QLatin1String("5\n")));
        // The signal's second argument is the number of characters removed from the front by this
        // one addition, which lets a view cut off the same amount.
        QCOMPARE(appended.last().at(1).toInt(), 2); // "4\n" went off the front
        poll.onClear();
        QVERIFY(poll.history().isEmpty());
    }

    void attachedViewFollowsTheHistory()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // A QQuickTextDocument belongs to a text item, so a real TextEdit is created to get one.
        component.setData("import QtQuick 2.12\nTextEdit { width: 300; wrapMode: TextEdit.Wrap }\n", QUrl());
        std::unique_ptr<QObject> edit(component.create());
        QVERIFY(edit);
        auto *document = edit->property("textDocument").value<QQuickTextDocument *>();
        QVERIFY(document);
        TLivePoll poll;
        // Added before the view is attached, so attaching has to copy the existing history. It
        // also counts in the total: with the loop's lines it makes kMaxHistoryLines +
        // kViewTrimBatch, exactly one batch over the limit.
        poll.appendHistory(QStringLiteral("first\r\n"));
        poll.attachTextDocument(document);
        QCOMPARE(document->textDocument()->toPlainText().trimmed(), QStringLiteral("first"));
        // Enough answers that the view has just been trimmed: 200 lines fell off the history's front.
        for (int i = 0; i < TLivePoll::kMaxHistoryLines + TLivePoll::kViewTrimBatch - 1; ++i)
            poll.appendHistory(QStringLiteral("a%1\r\n").arg(i));
        // Shown as the history is: one line an answer, the oldest gone once the view was trimmed.
        const QStringList shown = document->textDocument()->toPlainText().split(QRegularExpression("[\n\u2028]"),
                                                                                 Qt::SkipEmptyParts);
        // The document may separate lines by a newline or by U+2028 and the history does so by CR
        // LF, so each is split in its own way before they are compared.
        const QStringList history = poll.history().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // This equality holds just after a trim; between trims the view may still show lines that
        // the history has dropped.
        QCOMPARE(shown, history);
        QVERIFY(!shown.contains(QStringLiteral("first")));
        poll.onClear();
        QVERIFY(document->textDocument()->toPlainText().isEmpty());
    }

    void mrvLines()
    {
        TReading r;
        r.name = QStringLiteral("0001");
        r.label = QStringLiteral("Level");
        QCOMPARE(TLivePoll::mrvLine(0, {}, false), QStringLiteral("Response contained no data"));
        // The last argument selects the narrow form, which leaves out the label and so has one
        // comma less.
        const QString narrow = TLivePoll::mrvLine(0, {r}, true);
        const QString wide = TLivePoll::mrvLine(0, {r}, false);
        QVERIFY(narrow.startsWith(QLatin1String("M1 0001, ")));
        QVERIFY(wide.startsWith(QLatin1String("M1 0001, Level, ")));
        QCOMPARE(narrow.count(','), 2);
        QCOMPARE(wide.count(','), 3);
        // With the flag set the command names the reading and the index does not appear in it;
        // without it the index is counted from one, so 2 gives M3.
        QCOMPARE(TLivePoll::measureCommand(0, true, QStringLiteral("0001")), QStringLiteral("!data plovexml inst 0001"));
        QCOMPARE(TLivePoll::measureCommand(2, false, QString()), QStringLiteral("!M3 MEAS"));
    }
};

QUILLMAR_TEST_MAIN(TestTLivePoll)
#include "tst_tlivepoll.moc"
