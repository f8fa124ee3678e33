/*
 * Tests the cellular, Iridium and Kyrex signal dialogs against a fake station: how a reply becomes
 * a chart point, how polling makes room for a queued command, and what state the link is in after
 * a close or a failure. open() builds a fresh link and message dialog, TDialogRig puts an item
 * with its own chart and client on that link, and onShow() starts the traffic. Item and main
 * client share the IO client, so the tests watch the station's record and the link's terminators
 * for side effects. The dialogs are locals of the tests and must go before m_rig, which cleanup()
 * drops afterwards.
 */
#include "ttestenv.h"

#include "tcmdclient.h"
#include "tcmdrecorder.h"
#include "tfakekyrexaim.h"
#include "tfakeqv3dialect.h"
#include "tioclient.h"
#include "tkyrexsignalstrength.h"
#include "tmessagedlg.h"
#include "tqv3celldiags.h"
#include "tqv3iridiumdiags.h"
#include "tscriptedmessagedlg.h"
#include "tsignalstrength.h"
#include "tlinkrig.h"

#include "tdebuglines.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// A dialog's insides as its document declares them: the chart and the command client of its own.
template <class Item>
struct TDialogRig
{
    // The item is the parent of the chart and the client and deletes both, so the two plain
    // pointers are good for as long as it lives.
    std::unique_ptr<Item> item = std::make_unique<Item>();
    TSignalStrength *chart = nullptr;
    TCmdClient *client = nullptr;

    explicit TDialogRig(TIOClient *io)
    {
        chart = new TSignalStrength(item.get());
        // The item is not told of its chart or its client; the object names have to match the ones
        // it looks for.
        chart->setObjectName(QStringLiteral("signalStrength"));
        client = new TCmdClient(item.get());
        client->setObjectName(QStringLiteral("cmdClient"));
        client->setIOClient(io);
        // Shortened timings, so that polls, pauses and timeouts fit into a test.
        client->setTimings(TLinkRig::fastTimings());
    }
};

// Makes the reply handler public, so a test can hand in a reply's text without a link.
class TOpenCell : public TQV3CellDiags
{
public:
    using TQV3CellDiags::onGetStatusComplete;
};
}

// The radio diagnostics against the fake station: the signal reading of the three dialogs from one table, the
// cellular dialog's poll with its queued SMS, its failures and its close, the Iridium message check, and the
// Kyrex readout with its carriage returns, its ESC and the link's terminators.
class TestTQV3RadioDiags : public QObject
{
    Q_OBJECT

    // The checks below expect some of the program's debug lines: they are on whatever rules the run was given.
    TDebugLines m_debugLines;

    std::unique_ptr<TLinkRig> m_rig;
    std::unique_ptr<TScriptedMessageDlg> m_dlg;

    void open(const QString &type, bool connectLink = true)
    {
        m_rig = std::make_unique<TLinkRig>(type);
        // The dialect's replies have to be in place before the link opens, since connecting
        // already talks to the station.
        TFakeQV3Dialect::install(m_rig->station);
        if (connectLink)
            QVERIFY(m_rig->connectLink());
        // The traffic of connecting is dropped, so the counts and positions in the tests start
        // with the dialog's own commands.
        m_rig->station.clearRecorded();
        m_dlg = std::make_unique<TScriptedMessageDlg>();
    }

    QList<QByteArray> commands() const
    {
        QList<QByteArray> out;
        for (const QByteArray &c : m_rig->station.commands()) {
            // The bare "!" is the wake-up. It can stand before a real command, so without this
            // filter "the command before the SMS" could be a wake-up instead of a poll.
            if (c != "!")
                out << c;
        }
        return out;
    }

private slots:
    void cleanup()
    {
        // The message dialog goes before the link, in the reverse order of open().
        m_dlg.reset();
        m_rig.reset();
    }

    // ---- One table for the three dialogs -------------------------------------------------------------------

    void reading_data()
    {
        QTest::addColumn<QString>("report");    // what follows the marker ("Cell signal: ", ...) or is the report
        QTest::addColumn<QString>("diagsPoint"); // "n/max" drawn by the QV3 dialogs, empty: none
        QTest::addColumn<QString>("kyrexPoint"); // the same for the Kyrex readout (the report alone)
        // The two parsers differ on purpose. The QV3 dialogs need a blank after the maximum,
        // because more text follows in a status; the Kyrex readout takes the pair at the very end
        // as well.
        QTest::newRow("3/5 and a blank") << "3/5 " << "3/5" << "3/5";
        QTest::newRow("3/5 at the end") << "3/5" << "" << "3/5";
        // A reading has to lie from 0 to the maximum. 6/5 and -1/5 fall outside and give no point,
        // while 0/5 is a real reading of no signal.
        QTest::newRow("6/5") << "6/5 " << "" << "";
        QTest::newRow("-1/5") << "-1/5 " << "" << "";
        QTest::newRow("0/0: no scale") << "0/0 " << "" << "";
        QTest::newRow("0/5") << "0/5 " << "0/5" << "0/5";
        QTest::newRow("x/5: no number") << "x/5 " << "" << "";
        QTest::newRow("3/x: no number") << "3/x " << "" << "";
        // A maximum can be too large to serve as a scale: 100 is accepted, 100000 is not.
        QTest::newRow("3/100000: no scale") << "3/100000 " << "" << "";
        QTest::newRow("3/100") << "3/100 " << "3/100" << "3/100";
        // A second slash is handled differently: the QV3 parser takes 2/5 and leaves the rest, the
        // Kyrex parser turns the whole report down.
        QTest::newRow("2/5/7") << "2/5/7 " << "2/5" << "";
        QTest::newRow("2/5/7 alone") << "2/5/7" << "" << "";
        // The Kyrex parser finds the pair on the line below a header. After a QV3 marker the same
        // text is no reading, since the pair does not follow at once.
        QTest::newRow("header and report") << "Signal strength\r\n3/5" << "" << "3/5";
        QTest::newRow("header alone") << "Signal strength" << "" << "";
        QTest::newRow("empty parts") << "/5 " << "" << "";
    }

    void reading()
    {
        QFETCH(QString, report);
        QFETCH(QString, diagsPoint);
        QFETCH(QString, kyrexPoint);
        // The report stands in the middle of a longer status, with a line before the marker and
        // one behind the report. Both markers must give the same result.
        for (const char *marker : {"Cell signal: ", "Iridium signal: "}) {
            int n = -1;
            int max = -1;
            const auto result = TQV3RadioDiags::parseSignal(QStringLiteral("Modem up\r\n") + QLatin1String(marker)
                                                                + report + QStringLiteral("\r\nmore"),
                                                            QLatin1String(marker), n, max);
            // The line end behind the report is no blank: "3/5" at a line's end is a report without one.
            const bool found = result == TQV3RadioDiags::Reading::Found;
            // Without a reading the left side is a null string, which equals the empty one in the
            // table. Such a row therefore checks that nothing was found, whatever n and max hold.
            QCOMPARE(found ? QStringLiteral("%1/%2").arg(n).arg(max) : QString(), diagsPoint);
        }
        int n = -1;
        int max = -1;
        const bool kyrex = TKyrexSignalStrength::parseReport(report, n, max);
        QCOMPARE(kyrex ? QStringLiteral("%1/%2").arg(n).arg(max) : QString(), kyrexPoint);
    }

    void missingMarker()
    {
        int n = 0;
        int max = 0;
        // The text speaks of a cell modem but lacks the exact marker. That is told apart from a
        // marker with a bad report behind it; the next test expects a different debug line for
        // each.
        QCOMPARE(TQV3RadioDiags::parseSignal(QStringLiteral("Cell modem off\r\n"), QStringLiteral("Cell signal: "), n,
                                             max),
                 TQV3RadioDiags::Reading::Missing);
    }

    // A reply's reading reaches the chart: scale, ticks and the point.
    void readingReachesTheChart()
    {
        open(QStringLiteral("Quavon QV3-1"), false);
        TDialogRig<TOpenCell> dlg(m_rig->io.get());
        dlg.item->onShow(); // the link is down: nothing is sent
        dlg.item->onGetStatusComplete(QStringLiteral("Cell signal: 3/5 bars\r\n"));
        // For 3/5 the axis ends at 5 and has 6 ticks, one for each step from 0 to 5.
        QCOMPARE(dlg.chart->yMax(), 5);
        QCOMPARE(dlg.chart->yTickCount(), 6);
        QCOMPARE(dlg.chart->samples().size(), 1);
        QCOMPARE(dlg.chart->samples().first().y(), 3.0);
        // The expected line is announced before the call that writes it; if it does not come, the
        // test fails.
        QTest::ignoreMessage(QtDebugMsg, "Unexpected format to signal strength: Cell signal: 3/100000 bars\r\n");
        dlg.item->onGetStatusComplete(QStringLiteral("Cell signal: 3/100000 bars\r\n"));
        // A report that cannot be used leaves the chart as it was: neither the scale nor the
        // number of points changes.
        QCOMPARE(dlg.chart->yMax(), 5);
        QCOMPARE(dlg.chart->samples().size(), 1);
        QTest::ignoreMessage(QtDebugMsg, "Failed to find Cell signal strength in status string");
        dlg.item->onGetStatusComplete(QStringLiteral("Modem off\r\n"));
        // The status text is replaced even when the reply has no reading, so the user sees what
        // the station said.
        QCOMPARE(dlg.item->status(), QStringLiteral("Modem off\r\n"));
    }

    // ---- Cellular ------------------------------------------------------------------------------------------

    void cellPollsAndSendsSmsAfterTheNextReply()
    {
        open(QStringLiteral("Quavon QV3-1"));
        TDialogRig<TQV3CellDiags> dlg(m_rig->io.get());
        dlg.item->onShow();
        QVERIFY(dlg.item->autoUpdate());
        QVERIFY(dlg.client->inhibitDisplay());
        QTRY_VERIFY_WITH_TIMEOUT(dlg.item->status().contains(QLatin1String("Cell signal")), 10000);
        // One reply, one point.
        QCOMPARE(dlg.chart->samples().size(), 1);

        // While polling, the SMS waits for the next status reply. That reply takes a while, so the poll is seen
        // out however busy the machine (an instant one can come and go between two looks).
        TFakeStation::Reply slow(TFakeStation::etx(TFakeQV3Dialect::cellText()));
        slow.delayMs = 400;
        // Added after the first poll was answered, so the slow reply applies to the polls from
        // here on.
        m_rig->station.addReply("!STATUS CELL", slow);
        m_dlg->script({TScriptedMessageDlg::Accept});
        QTRY_VERIFY_WITH_TIMEOUT(dlg.client->active(), 10000); // the next poll is out
        dlg.item->onSendSms(QStringLiteral(" +15551234567 "));
        // The blanks around the number are cut off before it is kept and sent.
        QCOMPARE(dlg.item->phoneNumber(), QStringLiteral("+15551234567"));
        QTRY_VERIFY_WITH_TIMEOUT(commands().contains("!SMS SEND +15551234567"), 10000);
        const QList<QByteArray> sent = commands();
        const int sms = sent.indexOf("!SMS SEND +15551234567");
        // The command right before the SMS is the poll that was under way: the SMS neither breaks
        // into it nor waits for another round.
        QCOMPARE(sent.at(sms - 1), QByteArray("!STATUS CELL"));
        QTRY_COMPARE_WITH_TIMEOUT(m_dlg->shown().size(), 1, 10000);
        QCOMPARE(m_dlg->shown().first().text, QStringLiteral("Send SMS message has been requested."));
        QCOMPARE(m_dlg->shown().first().icon, int(TMessageDlg::WarningIcon));
        // An empty number means that no SMS is waiting any more.
        QVERIFY(dlg.item->phoneNumber().isEmpty());
        // Polling resumes after the pause.
        QTRY_VERIFY_WITH_TIMEOUT(commands().mid(sms + 1).contains("!STATUS CELL"), 10000);
        dlg.item->onHide();
    }

    void cellSmsWithPollingOff()
    {
        open(QStringLiteral("Quavon QV3-1"));
        TDialogRig<TQV3CellDiags> dlg(m_rig->io.get());
        dlg.item->onShow();
        QTRY_VERIFY_WITH_TIMEOUT(dlg.item->status().contains(QLatin1String("Cell signal")), 10000);
        dlg.item->onStartStop();
        QVERIFY(!dlg.item->autoUpdate());
        // A poll that was under way when polling stopped may still finish. Only after that is the
        // record cleared, so a late poll cannot be taken for something the SMS sent.
        QTRY_VERIFY_WITH_TIMEOUT(!dlg.client->active(), 10000);
        m_rig->station.clearRecorded();
        m_dlg->script({TScriptedMessageDlg::Accept});

        // An empty number is passed over without a word, so the one message counted below belongs
        // to the second call.
        dlg.item->onSendSms(QString()); // nothing
        dlg.item->onSendSms(QStringLiteral("555-1234; !FORMAT")); // no phone number: refused
        QCOMPARE(m_dlg->shown().size(), 1);
        QCOMPARE(m_dlg->shown().first().icon, int(TMessageDlg::WarningIcon));
        QTest::qWait(100);
        // The refused text holds a station command behind a semicolon; no part of it may reach the
        // station.
        QVERIFY(commands().isEmpty());

        // The first scripted answer was used up by the refusal, and the notice after sending needs
        // one too.
        m_dlg->script({TScriptedMessageDlg::Accept});
        dlg.item->onSendSms(QStringLiteral("5551234"));
        QTRY_VERIFY_WITH_TIMEOUT(commands().contains("!SMS SEND 5551234"), 10000);
        // With polling off there is no reply to wait for, so the SMS goes out first.
        QCOMPARE(commands().first(), QByteArray("!SMS SEND 5551234"));
        // After it, polling is switched on.
        QTRY_VERIFY_WITH_TIMEOUT(dlg.item->autoUpdate(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(commands().contains("!STATUS CELL"), 10000);
        dlg.item->onHide();
    }

    void isValidPhoneNumber_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("valid");
        QTest::newRow("digits") << "5551234" << true;
        QTest::newRow("plus") << "+491701234567" << true;
        // The limit is 15 digits, and the plus is not counted: this row has 16 characters and
        // passes, while 16 digits in the next row do not.
        QTest::newRow("15 digits") << "+123456789012345" << true;
        QTest::newRow("16 digits") << "1234567890123456" << false;
        QTest::newRow("a second plus") << "++1555" << false;
        // A carriage return ends a command line, so the rest would reach the station as a command
        // of its own.
        QTest::newRow("a command") << "1\r!REBOOT" << false;
        QTest::newRow("blank") << "  " << false;
    }

    void isValidPhoneNumber()
    {
        QFETCH(QString, number);
        QTEST(TQV3CellDiags::isValidPhoneNumber(number), "valid");
    }

    // A station that turns the SMS down: an error, not the notice.
    void refusedSmsIsAnError()
    {
        open(QStringLiteral("Quavon QV3-1"));
        // The reply ends like any other, so for the client the command has completed. The refusal
        // can be told from its text alone.
        m_rig->station.addReply("!SMS SEND 5551234", TFakeStation::etx("ERROR: no SIM card\r\n"));
        TDialogRig<TQV3CellDiags> dlg(m_rig->io.get());
        m_dlg->script({TScriptedMessageDlg::Accept});
        dlg.item->onShow();
        // Called with polling just started, so the SMS waits behind the first poll here as well.
        dlg.item->onSendSms(QStringLiteral("5551234"));
        QTRY_COMPARE_WITH_TIMEOUT(m_dlg->shown().size(), 1, 10000);
        QCOMPARE(m_dlg->shown().first().icon, int(TMessageDlg::ErrorIcon));
        QVERIFY(m_dlg->shown().first().text.contains(QLatin1String("no SIM card")));
    }

    // A timeout stops polling and drops the waiting SMS.
    void timeoutStopsPollingAndDropsSms()
    {
        open(QStringLiteral("Quavon QV3-1"));
        TFakeStation::Reply silent;
        silent.silent = true;
        // Every poll stays unanswered, so the first one runs into the client's timeout.
        m_rig->station.addReply("!STATUS CELL", silent);
        TDialogRig<TQV3CellDiags> dlg(m_rig->io.get());
        m_dlg->script({TScriptedMessageDlg::Accept});
        dlg.item->onShow();
        // The SMS has to be asked for while the poll is out; that is what makes it wait.
        QTRY_VERIFY_WITH_TIMEOUT(dlg.client->active(), 10000);
        dlg.item->onSendSms(QStringLiteral("5551234"));
        QTRY_COMPARE_WITH_TIMEOUT(m_dlg->shown().size(), 1, 15000);
        QCOMPARE(m_dlg->shown().first().icon, int(TMessageDlg::ErrorIcon));
        QVERIFY(!dlg.item->autoUpdate());
        QVERIFY(dlg.item->phoneNumber().isEmpty());
        QCOMPARE(dlg.item->status(), QStringLiteral("Disconnected"));
        // Time for another poll or for the dropped SMS to turn up. The count of 1 below shows that
        // polling did not go on either.
        QTest::qWait(1500);
        QVERIFY(!commands().contains("!SMS SEND 5551234"));
        QCOMPARE(commands().count("!STATUS CELL"), 1);
    }

    // Closing the dialog mid-command: the late reply reaches nobody, and the main window's next command gets
    // its own reply.
    void closeMidCommand()
    {
        open(QStringLiteral("Quavon QV3-1"));
        TFakeStation::Reply late(TFakeStation::etx(TFakeQV3Dialect::cellText()));
        late.delayMs = 100; // within the link's quiet period, after which a reply counts as never coming
        m_rig->station.addReply("!STATUS CELL", late);
        TDialogRig<TQV3CellDiags> dlg(m_rig->io.get());
        dlg.item->onShow();
        // The station has the command, but its reply is still 100 ms away; the dialog is closed in
        // this gap.
        QTRY_VERIFY_WITH_TIMEOUT(commands().contains("!STATUS CELL"), 10000);
        dlg.item->onHide();
        QTRY_VERIFY_WITH_TIMEOUT(!dlg.client->active(), 10000);
        QCOMPARE(dlg.item->status(), QStringLiteral("Disconnected"));

        TCmdRecorder recorder;
        recorder.attach(m_rig->cmdClient);
        m_rig->cmdClient->sendCommand(QStringLiteral("!VER"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(recorder.results.size(), 1, 10000);
        // The main client must get the version text. If the cellular reply were still under way on
        // the shared link, it would be taken for this answer.
        QCOMPARE(recorder.results.first(),
                 QStringLiteral("complete:") + QString::fromLatin1(TFakeQV3Dialect::versionText()));
        // By now the delayed reply would have arrived. The closed dialog must still show
        // "Disconnected".
        QTest::qWait(300);
        QCOMPARE(dlg.item->status(), QStringLiteral("Disconnected"));
    }

    // ---- Iridium -------------------------------------------------------------------------------------------

    void iridiumMessageCheckWhilePolling()
    {
        open(QStringLiteral("Quavon QV3-1"));
        TDialogRig<TQv3IridiumDiags> dlg(m_rig->io.get());
        dlg.item->onShow();
        QTRY_VERIFY_WITH_TIMEOUT(dlg.item->status().contains(QLatin1String("Iridium signal")), 10000);
        QCOMPARE(dlg.chart->samples().first().y(), 4.0);
        m_dlg->script({TScriptedMessageDlg::Accept});
        // Asked for while polling is on, so the check is queued behind a poll just as the SMS is.
        dlg.item->onMessageCheck();
        QTRY_COMPARE_WITH_TIMEOUT(m_dlg->shown().size(), 1, 10000);
        QCOMPARE(m_dlg->shown().first().text,
                 QStringLiteral("Message check has been requested. See status window for messages received."));
        const QList<QByteArray> sent = commands();
        const int check = sent.indexOf("!IRIDIUM MSG CHECK");
        // indexOf() gives -1 for a command that was not sent, and 0 would leave nothing before it;
        // both would spoil the next line.
        QVERIFY(check > 0);
        QCOMPARE(sent.at(check - 1), QByteArray("!STATUS IRIDIUM"));
        QVERIFY(dlg.item->autoUpdate());
        dlg.item->onHide();
        QVERIFY(!dlg.item->autoUpdate());
        // Closing empties the chart, so the next showing starts without old points.
        QVERIFY(dlg.chart->samples().isEmpty());
    }

    void linkDownSendsNothing()
    {
        open(QStringLiteral("Quavon QV3-1"));
        QVERIFY(m_rig->disconnectLink());
        m_rig->station.clearRecorded();
        TDialogRig<TQv3IridiumDiags> dlg(m_rig->io.get());
        dlg.item->onShow();
        // With the link down the start button must not switch polling on.
        dlg.item->onStartStop();
        QVERIFY(!dlg.item->autoUpdate());
        QTest::qWait(200);
        QVERIFY(commands().isEmpty());
        QCOMPARE(dlg.item->status(), QStringLiteral("Disconnected"));
    }

    // ---- Kyrex readout -------------------------------------------------------------------------------------

    void kyrexReadout()
    {
        open(QStringLiteral("Kyrex"));
        TFakeKyrexAim aim(m_rig->station);
        // Kept for comparison: the readout changes the terminators of the shared link and has to
        // put them back, or the main client would end its replies at the wrong place.
        const QList<QByteArray> terminatorsBefore = m_rig->io->terminators();
        TDialogRig<TKyrexSignalStrength> dlg(m_rig->io.get());
        dlg.item->onShow();
        dlg.item->onShow(); // a second show while reading sends nothing
        // Four points are enough to reach the third report, whose value lies at the top of the
        // scale.
        QTRY_VERIFY_WITH_TIMEOUT(dlg.chart->samples().size() >= 4, 10000);
        QCOMPARE(m_rig->station.commands().count("!AIM"), 1);
        // One carriage return per report.
        QVERIFY(qAbs(aim.carriageReturns() - (aim.reportsSent() - 1)) <= 1);
        QCOMPARE(dlg.chart->samples().at(0).y(), 3.0);
        QCOMPARE(dlg.chart->samples().at(2).y(), 4.98); // 5 is drawn just below the top
        QCOMPARE(dlg.chart->yMax(), 5);
        QCOMPARE(dlg.chart->yTickCount(), 6);
        // While reading, the link also ends a reply at a line end, because the reports come line
        // by line. The terminators it had before stay in force.
        QCOMPARE(m_rig->io->terminators().count("\r\n"), terminatorsBefore.count("\r\n") + 1);

        dlg.item->onHide();
        dlg.item->onHide(); // idle: writes nothing
        // An ESC ends the readout at the station. The wait after it shows that the second onHide()
        // adds no other.
        QTRY_COMPARE_WITH_TIMEOUT(aim.escapes(), 1, 10000);
        QTest::qWait(200);
        QCOMPARE(aim.escapes(), 1);
        QCOMPARE(m_rig->io->terminators(), terminatorsBefore);
    }

    void kyrexTimeoutThenClose()
    {
        open(QStringLiteral("Kyrex"));
        TFakeKyrexAim aim(m_rig->station);
        aim.silent = true;
        const QList<QByteArray> terminatorsBefore = m_rig->io->terminators();
        TDialogRig<TKyrexSignalStrength> dlg(m_rig->io.get());
        m_dlg->script({TScriptedMessageDlg::Accept});
        dlg.item->onShow();
        QTRY_COMPARE_WITH_TIMEOUT(m_dlg->shown().size(), 1, 15000);
        QCOMPARE(m_dlg->shown().first().text, QStringLiteral("Timed-out waiting for response to signal strength command!"));
        // The timeout already gives the link back its terminators, before the dialog is closed.
        QCOMPARE(m_rig->io->terminators(), terminatorsBefore);
        // The station may still be in its readout although no report came, so the dialog counts as
        // active and closing it sends the ESC.
        QVERIFY(dlg.item->isReadoutActive());
        dlg.item->onHide();
        QTRY_COMPARE_WITH_TIMEOUT(aim.escapes(), 1, 10000);
        QCOMPARE(m_rig->io->terminators(), terminatorsBefore);
    }

    // A station that turns the readout down is told in its words, and no carriage return goes after it: each one
    // would be turned down again, without end.
    void kyrexRefusedReadout()
    {
        open(QStringLiteral("Kyrex"));
        // Sent without the usual end mark of a reply: it is the line end that completes it during
        // a readout.
        m_rig->station.addReply("!AIM", TFakeStation::Reply("ERROR: Unknown command\r\n"));
        // The empty command is what a lone carriage return looks like to the station. It gets the
        // same refusal, so a dialog that went on asking would keep itself going.
        m_rig->station.addReply("", TFakeStation::Reply("ERROR: Unknown command\r\n"));
        const QList<QByteArray> terminatorsBefore = m_rig->io->terminators();
        TDialogRig<TKyrexSignalStrength> dlg(m_rig->io.get());
        m_dlg->script({TScriptedMessageDlg::Accept});
        dlg.item->onShow();
        QTRY_COMPARE_WITH_TIMEOUT(m_dlg->shown().size(), 1, 15000);
        QCOMPARE(m_dlg->shown().first().text,
                 QStringLiteral("An error occurred requesting signal strength: ERROR: Unknown command"));
        QCOMPARE(m_dlg->shown().first().icon, int(TMessageDlg::ErrorIcon));
        QTest::qWait(300);
        // A carriage return would be recorded as an empty command, so 0 means that none followed
        // the refusal.
        QCOMPARE(m_rig->station.commands().count(QByteArray()), 0);
        QCOMPARE(dlg.chart->samples().size(), 0);
        QCOMPARE(m_rig->io->terminators(), terminatorsBefore);
        dlg.item->onHide();
        // The terminators were restored at the refusal; closing afterwards must not take away or
        // add one more.
        QCOMPARE(m_rig->io->terminators(), terminatorsBefore);
    }

    // A dialog unloaded mid-readout restores the link as well.
    void kyrexDestroyedWhileReading()
    {
        open(QStringLiteral("Kyrex"));
        TFakeKyrexAim aim(m_rig->station);
        const QList<QByteArray> terminatorsBefore = m_rig->io->terminators();
        {
            // The inner block destroys the dialog in the middle of the readout and without
            // onHide(), while the rig and the fake station live on to receive what its destruction
            // sends.
            TDialogRig<TKyrexSignalStrength> dlg(m_rig->io.get());
            dlg.item->onShow();
            QTRY_VERIFY_WITH_TIMEOUT(dlg.chart->samples().size() >= 2, 10000);
        }
        // The ESC has to arrive although the item and its client are gone; otherwise the station
        // would stay in its readout.
        QTRY_COMPARE_WITH_TIMEOUT(aim.escapes(), 1, 10000);
        QCOMPARE(m_rig->io->terminators(), terminatorsBefore);
    }
};

QUILLMAR_TEST_MAIN(TestTQV3RadioDiags)
#include "tst_tqv3radiodiags.moc"
