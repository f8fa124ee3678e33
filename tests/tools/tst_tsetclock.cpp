/*
 * Checks how the set-clock tool reads a station's clock, compares it with the phone's and sends a
 * new time, for several station families. The phone's clock is replaced by a fixed moment and
 * zone, so the exact command text can be predicted. A typical test shows the tool, waits for a
 * valid station time, calls checkSetClock() and compares the set commands the station recorded and
 * the messages the scripted dialog was shown. Several tests delay a reply or drop the link to
 * check that the tool leaves the shared command client usable for other pages. Polling matters to
 * the outcome: while it runs, a set pauses it and resumes it afterwards; while it is off, a set
 * ends in a message.
 */
#include "ttestenv.h"

#include "apphelpers.h"
#include "tclockreply.h"
#include "tcmdrecorder.h"
#include "tiohistorylistmodel.h"
#include "tioclient.h"
#include "tlogcapture.h"
#include "tscriptedmessagedlg.h"
#include "tsetclock.h"
#include "ttooldialect.h"
#include "ttoolrig.h"

#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace {
QDateTime utc(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
}

// The clock stands still: now() returns the same moment however long a test waits, so a set
// command can be compared to the second. The source is static in the tool and stays in force until
// it is replaced.
void usePhoneClock(const QDateTime &moment, const QByteArray &zone)
{
    TSetClock::ClockSource source;
    source.now = [moment] { return moment; };
    source.zone = QTimeZone(zone);
    TSetClock::setClockSource(source);
}

// Counts whole commands, so "!TIME" counts the reads and not a set such as "!TIME = 2024/03/05
// 14:07:09".
int countOf(const TFakeStation &station, const QByteArray &command)
{
    return station.commands().count(command);
}

// Picks out the commands that change the clock, in the order received. The blank at the end of
// "!TIME " and "!DATE " matters: without it the plain reads "!TIME" and "!DATE" would match as
// well.
QList<QByteArray> setCommandsReceived(const TFakeStation &station)
{
    QList<QByteArray> sets;
    for (const QByteArray &c : station.commands()) {
        if (c.startsWith("!TIME ") || c.startsWith("!DATE ") || c.startsWith("!time set"))
            sets << c;
    }
    return sets;
}
}

// The set-clock tool against each family's clock on the fake station, through the program's command client.
class TestTSetClock : public QObject
{
    Q_OBJECT

    std::unique_ptr<TToolRig> m_rig;
    // Answers the tool's messages from a script and records them. It is created anew for each data
    // row, so shown() starts empty.
    std::unique_ptr<TScriptedMessageDlg> m_dlg;

    // A rig for the type with the family's tool replies, link up; the tool shown and its first read done.
    std::unique_ptr<TSetClock> showTool(const QString &type)
    {
        // Returns null if the link does not come up, which callers check first. The tool comes
        // back straight after onShow(), so a test that needs the station's time waits for
        // stationDateTime() itself. The caller owns the tool, which therefore ends with the test
        // function, before cleanup() resets the rig.
        m_rig = std::make_unique<TToolRig>(type);
        TToolDialect::addReplies(m_rig->station, type);
        if (!m_rig->connectLink())
            return nullptr;
        auto tool = std::make_unique<TSetClock>();
        tool->onShow();
        return tool;
    }

private slots:
    // The clock source outlives the test objects, so the fixed one is replaced by a
    // default-constructed source at the end.
    void cleanupTestCase() { TSetClock::setClockSource({}); }

    void init()
    {
        TIOHistoryListModel::setCapacityOverride(256);
        // The base moment for the tests: expected times below are this one plus the offset of the
        // row. With the zone UTC there is no daylight saving to take off.
        usePhoneClock(utc(2024, 3, 5, 14, 7, 9), "UTC");
        m_dlg = std::make_unique<TScriptedMessageDlg>();
    }

    void cleanup()
    {
        m_dlg.reset();
        m_rig.reset();
    }

    // "Unknown" stands for a part that could not be read. Two blanks between date and time spoil
    // both parts, while a lower-case "ok" costs only the time. The MRV reply needs no OK line. The
    // Pexar time has to be the fourth word; its date comes from a separate "!DATE", and it stays
    // unknown too when the time cannot be read.
    void readReplies_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QDate>("date");
        const QDate day(2024, 3, 5);
        QTest::newRow("Kyrex, OK line") << "Kyrex" << QByteArray("!TIME") << QByteArray("2024/03/05 14:07:09\r\nOK\r\n\x03")
                                        << "14:07:09" << day;
        QTest::newRow("Kyrex, dotted date") << "GPRSVane" << QByteArray("!TIME")
                                            << QByteArray("2024.03.05 14:07:09\r\nOK\r\n\x03") << "14:07:09" << day;
        QTest::newRow("double blank") << "Kyrex" << QByteArray("!TIME")
                                      << QByteArray("2024/03/05  14:07:09\r\nOK\r\n\x03") << "Unknown" << QDate();
        QTest::newRow("lower-case ok") << "Kyrex" << QByteArray("!TIME")
                                       << QByteArray("2024/03/05 14:07:09\r\nok\r\n\x03") << "Unknown" << day;
        QTest::newRow("Kyrex 500") << "Kyrex 500" << QByteArray("!time get")
                                   << QByteArray("2024/03/05 14:07:09\r\nOK\r\n\x03") << "14:07:09" << day;
        QTest::newRow("MRV") << "Plovex lumeDax 1000" << QByteArray("!time get")
                             << QByteArray("2024/03/05 14:07:09\r\n\x03") << "14:07:09" << day;
        QTest::newRow("Pexar, four words") << "4620B" << QByteArray("!time get")
                                           << QByteArray("The time is 14:07:09\r\n\x03") << "14:07:09" << day;
        QTest::newRow("Pexar, three words") << "4620B" << QByteArray("!time get")
                                            << QByteArray("time 14:07:09\r\n\x03") << "Unknown" << QDate();
    }

    void readReplies()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, reply);
        QFETCH(QString, time);
        QFETCH(QDate, date);
        m_rig = std::make_unique<TToolRig>(type);
        TToolDialect::addReplies(m_rig->station, type);
        // Added after the family's replies because it answers a command they may already cover.
        m_rig->station.addReply(command, reply);
        QVERIFY(m_rig->connectLink());
        TSetClock tool;
        tool.onShow();
        // The count is checked first: before the read has gone out nothing is pending either, and
        // the next check alone could pass too early.
        QTRY_VERIFY(countOf(m_rig->station, command) >= 1);
        QTRY_VERIFY(!tool.responsePending());
        const QString dateText = date.isValid() ? date.toString(appDateFormat()) : QStringLiteral("Unknown");
        QCOMPARE(tool.stationDate(), dateText);
        QCOMPARE(tool.stationTime(), time);
        // The combined value needs both halves: in the lower-case row the date is known, yet the
        // result is invalid.
        QCOMPARE(tool.stationDateTime().isValid(), time != QLatin1String("Unknown") && date.isValid());
    }

    // The read command still goes out to a QV3, but its answer is not used: the tool logs the type
    // as unsupported, the time stays "Unknown" and a set sends nothing.
    void qv3ReadIsUnsupported()
    {
        // Starts capturing before the tool is shown, since the log line comes from its first read.
        TLogCapture log;
        auto tool = showTool(QStringLiteral("Quavon QV3-1"));
        QVERIFY(tool);
        QTRY_VERIFY(countOf(m_rig->station, "!time get") >= 1);
        QTRY_VERIFY(log.contains(QStringLiteral("Unsupported station type in set clock: \"Quavon QV3-1\"")));
        tool->setPollEnabled(false);
        tool->checkSetClock();
        // Longer than the 1 s pause before a set, so a command that was merely delayed would be
        // seen.
        QTest::qWait(1300);
        QVERIFY(setCommandsReceived(m_rig->station).isEmpty());
        QCOMPARE(tool->stationTime(), QStringLiteral("Unknown"));
    }

    // The phone's clock ahead of the station's by the given seconds; the set, or the reset warning.
    void resetWarning_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("ahead");
        QTest::addColumn<bool>("warns");
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::newRow("Kyrex 900 s") << "Kyrex" << 900 << false
                                     << QList<QByteArray>{"!TIME = 2024/03/05 14:22:09"};
        QTest::newRow("Kyrex 900 s behind") << "Kyrex" << -900 << false
                                            << QList<QByteArray>{"!TIME = 2024/03/05 13:52:09"};
        QTest::newRow("Kyrex 901 s") << "Kyrex" << 901 << true << QList<QByteArray>();
        QTest::newRow("Kyrex 100 901 s") << "Kyrex 100" << 901 << true << QList<QByteArray>();
        QTest::newRow("MRV 901 s") << "Plovex lumeDax 1000" << 901 << false
                                   << QList<QByteArray>{"!time set 20240305142210"};
        QTest::newRow("Pexar 901 s") << "2850" << 901 << false
                                     << QList<QByteArray>{"!DATE 03-05-2024", "!TIME 14:22:10"};
    }

    void resetWarning()
    {
        QFETCH(QString, type);
        QFETCH(int, ahead);
        QFETCH(bool, warns);
        QFETCH(QList<QByteArray>, sent);
        usePhoneClock(utc(2024, 3, 5, 14, 7, 9).addSecs(ahead), "UTC");
        auto tool = showTool(type);
        QVERIFY(tool);
        QTRY_VERIFY(tool->stationDateTime().isValid());
        // With polling off a completed set ends in "Command sent!", which the rows without a
        // warning wait for.
        tool->setPollEnabled(false);
        // In the warning rows this declines the change, so the expected list of set commands is
        // empty.
        m_dlg->script({TScriptedMessageDlg::Reject});
        tool->checkSetClock();
        if (warns) {
            QTRY_COMPARE(m_dlg->shown().size(), 1);
            QVERIFY(m_dlg->shown().first().text.startsWith(QLatin1String("Changing Kyrex's clock by more than 15")));
            QCOMPARE(m_dlg->shown().first().icon, int(TMessageDlg::WarningIcon));
            // Nothing signals that a set was left out, so the test waits a while before checking
            // that none arrived.
            QTest::qWait(300);
        } else {
            QTRY_COMPARE(m_dlg->shown().size(), 1); // "Command sent!"
            QCOMPARE(m_dlg->shown().first().text, QStringLiteral("Command sent!"));
        }
        QCOMPARE(setCommandsReceived(m_rig->station), sent);
    }

    // The time compared with the station's is the time sent: the zone's own daylight-saving offset is taken
    // off both, unless the user keeps it. The set goes out 1 s after polling stops, and polling resumes.
    void daylightSaving_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<bool>("keepOffset");
        QTest::addColumn<QByteArray>("stationReply");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<bool>("dst");
        // 10:00 UTC is 12:00 in Berlin in summer; less the one-hour offset, 11:00:00 is sent. The
        // station's 11:00:05 is then 5 s away. Compared with 12:00:00 it would be 3595 s away and
        // bring up the reset warning.
        QTest::newRow("Berlin summer") << utc(2024, 7, 1, 10, 0, 0) << QByteArray("Europe/Berlin") << false
                                       << QByteArray("2024/07/01 11:00:05\r\nOK\r\n\x03")
                                       << QByteArray("!TIME = 2024/07/01 11:00:00") << true;
        QTest::newRow("Berlin summer, offset kept") << utc(2024, 7, 1, 10, 0, 0) << QByteArray("Europe/Berlin") << true
                                                    << QByteArray("2024/07/01 12:00:05\r\nOK\r\n\x03")
                                                    << QByteArray("!TIME = 2024/07/01 12:00:00") << true;
        // Daylight saving here is only half an hour: 01:00 UTC is 12:00 local time, and 11:30 is
        // sent. A fixed one-hour deduction would give 11:00.
        QTest::newRow("Lord Howe summer") << utc(2024, 1, 15, 1, 0, 0) << QByteArray("Australia/Lord_Howe") << false
                                          << QByteArray("2024/01/15 11:30:05\r\nOK\r\n\x03")
                                          << QByteArray("!TIME = 2024/01/15 11:30:00") << true;
        QTest::newRow("Berlin winter") << utc(2024, 1, 15, 11, 0, 0) << QByteArray("Europe/Berlin") << false
                                       << QByteArray("2024/01/15 12:00:05\r\nOK\r\n\x03")
                                       << QByteArray("!TIME = 2024/01/15 12:00:00") << false;
    }

    void daylightSaving()
    {
        QFETCH(QDateTime, moment);
        QFETCH(QByteArray, zone);
        QFETCH(bool, keepOffset);
        QFETCH(QByteArray, stationReply);
        QFETCH(QByteArray, sent);
        QFETCH(bool, dst);
        usePhoneClock(moment, zone);
        m_rig = std::make_unique<TToolRig>(QStringLiteral("Kyrex"));
        TToolDialect::addReplies(m_rig->station, QStringLiteral("Kyrex"));
        m_rig->station.addReply("!TIME", stationReply);
        QVERIFY(m_rig->connectLink());
        TSetClock tool;
        // Set before the tool is shown, so the first value of newTime() already follows it.
        tool.setApplyDaylightSavingsOffset(keepOffset);
        tool.onShow();
        QCOMPARE(tool.isDaylightSavingsTimeActive(), dst);
        // The last 8 characters of the command are the time, such as "11:00:00". Further down
        // mid(8) skips "!TIME = ", also 8 characters, and leaves date and time.
        QCOMPARE(tool.newTime(), QString::fromLatin1(sent.right(8)));
        QTRY_VERIFY(tool.stationDateTime().isValid());
        tool.checkSetClock();
        QVERIFY(m_dlg->shown().isEmpty()); // no reset warning
        // Polling stops at once, but the command follows only after the pause, hence the long
        // time-out below.
        QVERIFY(!tool.pollEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(setCommandsReceived(m_rig->station), QList<QByteArray>{sent}, 4000);
        QCOMPARE(tool.timeToSet().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")), QString::fromLatin1(sent.mid(8)));
        QTRY_VERIFY(tool.pollEnabled());
        // Counted once polling is back on, so a higher number proves that reads really go out
        // again and not just that the flag is set.
        const int reads = countOf(m_rig->station, "!TIME");
        QTRY_VERIFY_WITH_TIMEOUT(countOf(m_rig->station, "!TIME") > reads, 3000);
        QVERIFY(m_dlg->shown().isEmpty()); // polling resumed instead of "Command sent!"
    }

    // The Pexar read lasts until its date reply: no tick sends another read meanwhile.
    void pexarReadCoversTheDate()
    {
        m_rig = std::make_unique<TToolRig>(QStringLiteral("Pexar2"));
        TToolDialect::addReplies(m_rig->station, QStringLiteral("Pexar2"));
        TFakeStation::Reply slowDate(QByteArray("The date is 03-05-2024\r\n\x03"));
        // Longer than the 1500 ms wait below, so the tool is still waiting for the date when the
        // reads are counted.
        slowDate.delayMs = 2300;
        m_rig->station.addReply("!DATE", slowDate);
        QVERIFY(m_rig->connectLink());
        TSetClock tool;
        tool.onShow();
        QTRY_COMPARE(countOf(m_rig->station, "!DATE"), 1);
        // The time reply is already in, since the date is asked for after it; the read still
        // counts as pending until the date arrives.
        QVERIFY(tool.responsePending());
        QTest::qWait(1500);
        QCOMPARE(countOf(m_rig->station, "!time get"), 1);
        QTRY_COMPARE_WITH_TIMEOUT(tool.stationDate(), QDate(2024, 3, 5).toString(appDateFormat()), 3000);
        QVERIFY(tool.stationDateTime().isValid());
    }

    // A time-out stops polling and tells the user; the command client is left clean for the next page.
    void timeoutLeavesNoCancelBehind()
    {
        m_rig = std::make_unique<TToolRig>(QStringLiteral("Kyrex"));
        TCmdClient::Timings t = TToolRig::fastTimings();
        t.responseLong = 400;
        m_rig->cmdClient->setTimings(t);
        // Only "!STATUS" gets a reply; "!TIME" is left without one on purpose.
        m_rig->station.addReply("!STATUS", TFakeStation::etx("Station Name=North\r\n"));
        QVERIFY(m_rig->connectLink());
        TSetClock tool;
        m_dlg->script({TScriptedMessageDlg::Accept});
        tool.onShow(); // "!TIME" stays unanswered
        QTRY_COMPARE_WITH_TIMEOUT(m_dlg->shown().size(), 1, 4000);
        QCOMPARE(m_dlg->shown().first().text, m_rig->io->timeoutMessage());
        QVERIFY(!tool.pollEnabled());
        // A cancel mark left on the shared client would hit the next command, whoever sends it.
        // The "!STATUS" below, sent as another page would, has to complete normally.
        QVERIFY(!m_rig->cmdClient->isUserCanceled());
        tool.onHide();

        TCmdRecorder other;
        other.attach(m_rig->cmdClient);
        m_rig->cmdClient->sendCommand(QStringLiteral("!STATUS"), QString());
        QTRY_COMPARE(other.results, QStringList{"complete:Station Name=North\r\n"});
    }

    // "Stop Update" ends a read of this tool in flight, and leaves another page's command alone.
    void stopUpdate()
    {
        m_rig = std::make_unique<TToolRig>(QStringLiteral("Kyrex"));
        TToolDialect::addReplies(m_rig->station, QStringLiteral("Kyrex"));
        TFakeStation::Reply slow(QByteArray("2024/03/05 14:07:09\r\nOK\r\n\x03"));
        // Long enough for the test to stop the tool while the read is still unanswered.
        slow.delayMs = 600;
        m_rig->station.addReply("!TIME", slow);
        TFakeStation::Reply slowStatus(TFakeStation::etx("Station Name=North\r\n"));
        slowStatus.delayMs = 300;
        m_rig->station.addReply("!STATUS", slowStatus);
        QVERIFY(m_rig->connectLink());
        TSetClock tool;
        tool.onShow();
        // Waits until the station has the command, so the stop meets a read that is really in
        // flight.
        QTRY_COMPARE(countOf(m_rig->station, "!TIME"), 1);
        QVERIFY(m_rig->cmdClient->active());
        tool.setPollEnabled(false);
        // Checked without waiting: switching polling off ends the read within the call.
        QVERIFY(!m_rig->cmdClient->active());
        QVERIFY(!m_rig->cmdClient->isUserCanceled());
        QVERIFY(!tool.responsePending());
        // 700 ms outlasts the 600 ms reply delay. The late answer must pass before "!STATUS" is
        // sent, or it could be mixed up with that command's reply.
        QTest::qWait(700); // the abandoned read's late answer goes by

        // Another page's command now: stopping the tool again must not cancel it.
        TCmdRecorder other;
        other.attach(m_rig->cmdClient);
        m_rig->cmdClient->sendCommand(QStringLiteral("!STATUS"), QString());
        // The 300 ms delay of the status reply keeps the command active here, so the second stop
        // happens while another page is using the client.
        QTRY_VERIFY(m_rig->cmdClient->active());
        tool.setPollEnabled(false);
        QTRY_COMPARE(other.results, QStringList{"complete:Station Name=North\r\n"});
        // Still "Unknown": the answer that came after the stop was not taken as the station's
        // time.
        QCOMPARE(tool.stationTime(), QStringLiteral("Unknown"));
    }

    // Hiding the tool ends its read: the late reply reaches nobody and nothing is left for the next command.
    void hideEndsTheRead()
    {
        m_rig = std::make_unique<TToolRig>(QStringLiteral("Kyrex"));
        TToolDialect::addReplies(m_rig->station, QStringLiteral("Kyrex"));
        TFakeStation::Reply slow(QByteArray("2024/03/05 14:07:09\r\nOK\r\n\x03"));
        // The reply comes 500 ms after the command and the test waits 800 ms after hiding, so it
        // arrives when the tool is no longer listening.
        slow.delayMs = 500;
        m_rig->station.addReply("!TIME", slow);
        m_rig->station.addReply("!STATUS", TFakeStation::etx("Station Name=North\r\n"));
        QVERIFY(m_rig->connectLink());
        TSetClock tool;
        tool.onShow();
        // The tool keeps the client's display off while it is shown; hiding has to turn it on
        // again.
        QVERIFY(m_rig->cmdClient->inhibitDisplay());
        QTRY_COMPARE(countOf(m_rig->station, "!TIME"), 1);
        tool.onHide();
        QVERIFY(!m_rig->cmdClient->inhibitDisplay());
        QVERIFY(!m_rig->cmdClient->active());
        QVERIFY(!tool.responsePending());
        QTest::qWait(800);
        QCOMPARE(tool.stationTime(), QStringLiteral("Unknown"));
        TCmdRecorder other;
        other.attach(m_rig->cmdClient);
        m_rig->cmdClient->sendCommand(QStringLiteral("!STATUS"), QString());
        QTRY_COMPARE(other.results, QStringList{"complete:Station Name=North\r\n"});
    }

    // An accepted reset warning closes the link after the set, also when a read was in flight at "Yes".
    void acceptedWarningDisconnects()
    {
        // Two hours ahead of the station's clock, or 7200 s against the limit of 900 s, so the
        // reset warning is certain to appear.
        usePhoneClock(utc(2024, 3, 5, 16, 7, 9), "UTC");
        auto tool = showTool(QStringLiteral("Kyrex"));
        QVERIFY(tool);
        QTRY_VERIFY(tool->stationDateTime().isValid());
        // Added after the first read has succeeded, so that only later reads are slow and one of
        // them can be caught in flight.
        TFakeStation::Reply slow(QByteArray("2024/03/05 14:07:10\r\nOK\r\n\x03"));
        slow.delayMs = 700;
        m_rig->station.addReply("!TIME", slow);
        const int reads = countOf(m_rig->station, "!TIME");
        // Both conditions are needed: a new read has reached the station and its reply is still
        // outstanding when the user says yes.
        QTRY_VERIFY_WITH_TIMEOUT(countOf(m_rig->station, "!TIME") > reads && tool->responsePending(), 3000);
        // The answer is given inside checkSetClock(), while the slow read is still pending, so the
        // dialog count can be compared right after the call.
        m_dlg->setAnswerImmediately(true);
        m_dlg->script({TScriptedMessageDlg::Accept});
        tool->checkSetClock();
        QCOMPARE(m_dlg->shown().size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(setCommandsReceived(m_rig->station),
                                  QList<QByteArray>{"!TIME = 2024/03/05 16:07:09"}, 3000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_rig->io->isConnected(), 3000);
        // After an accepted reset polling stays off, unlike after a plain set.
        QVERIFY(!tool->pollEnabled());
    }

    // A set with the reset accepted that waits for the link behind another page's read, when the link drops:
    // the tool says the clock was not set and forgets the reset, so a plain set over the next link leaves the
    // link open and polling resumes.
    void setGivenUpWithTheLink()
    {
        usePhoneClock(utc(2024, 3, 5, 16, 7, 9), "UTC");
        auto tool = showTool(QStringLiteral("Kyrex"));
        QVERIFY(tool);
        QTRY_VERIFY(tool->stationDateTime().isValid());
        TFakeStation::Reply slowStatus(TFakeStation::etx("Station Name=North\r\n"));
        // Far longer than the test needs, so the status read occupies the client until the link is
        // closed.
        slowStatus.delayMs = 5000;
        m_rig->station.addReply("!STATUS", slowStatus);
        m_dlg->setAnswerImmediately(true);
        // One answer for the reset warning and one for the error message after the link drops.
        m_dlg->script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        tool->checkSetClock(); // the reset warning, accepted: the set goes after its pause
        QCOMPARE(m_dlg->shown().size(), 1);
        TCmdRecorder page; // meanwhile the device page reads the status
        page.attach(m_rig->cmdClient);
        m_rig->cmdClient->sendCommand(QStringLiteral("!STATUS"), QString());
        // The status read must be on its way before the pause of the set ends, or the set would go
        // out first.
        QTRY_COMPARE(countOf(m_rig->station, "!STATUS"), 1);
        // Lets the pause run out, so that the set is now held up only by the status read when the
        // link closes.
        QTest::qWait(TSetClock::SetDelayMs + 300);
        m_rig->station.closeClient();
        QTRY_VERIFY(!m_rig->io->isConnected());
        QTRY_COMPARE(m_dlg->shown().size(), 2);
        QCOMPARE(m_dlg->shown().last().icon, int(TMessageDlg::ErrorIcon));
        QCOMPARE(m_dlg->shown().last().text,
                 QStringLiteral("The station's clock was not set: the connection closed before the command could be "
                                "sent."));
        QVERIFY(setCommandsReceived(m_rig->station).isEmpty());
        QVERIFY(!tool->pollEnabled());

        // The station now reads 9 s behind the phone, so the next set needs no warning and counts
        // as a plain one.
        m_rig->station.addReply("!TIME", TFakeStation::Reply(QByteArray("2024/03/05 16:07:00\r\nOK\r\n\x03")));
        QVERIFY(m_rig->connectLink());
        // Giving up the set left polling off, so it is turned on by hand to get a new reading over
        // the new link.
        tool->setPollEnabled(true);
        QTRY_VERIFY(tool->stationDateTime().isValid());
        tool->checkSetClock();
        QTRY_COMPARE_WITH_TIMEOUT(setCommandsReceived(m_rig->station),
                                  QList<QByteArray>{"!TIME = 2024/03/05 16:07:09"}, 3000);
        QTRY_VERIFY(tool->pollEnabled());
        // Time for a wrongly remembered reset to close the link; the link must still be open and
        // no third message shown.
        QTest::qWait(300);
        QVERIFY(m_rig->io->isConnected());
        QCOMPARE(m_dlg->shown().size(), 2);
    }

    // With polling off a set says so and reads the clock again.
    void setWithPollingOff()
    {
        auto tool = showTool(QStringLiteral("Kyrex"));
        QVERIFY(tool);
        QTRY_VERIFY(tool->stationDateTime().isValid());
        tool->setPollEnabled(false);
        // Taken after polling has stopped, so the one further read at the end can only be the one
        // that follows the set.
        const int reads = countOf(m_rig->station, "!TIME");
        tool->checkSetClock();
        QTRY_COMPARE(setCommandsReceived(m_rig->station), QList<QByteArray>{"!TIME = 2024/03/05 14:07:09"});
        QTRY_COMPARE(m_dlg->shown().size(), 1);
        QCOMPARE(m_dlg->shown().first().icon, int(TMessageDlg::InformationIcon));
        QTRY_COMPARE(countOf(m_rig->station, "!TIME"), reads + 1);
    }

    void typedDateAndTime()
    {
        auto tool = showTool(QStringLiteral("Kyrex"));
        QVERIFY(tool);
        QTRY_VERIFY(tool->stationDateTime().isValid());
        tool->setPollEnabled(false);
        // From here on the typed date and time are used instead of the phone's clock.
        tool->setUseLocal(false);
        tool->setNewDate(QStringLiteral("not a date"));
        tool->checkSetClock();
        QTRY_COMPARE(m_dlg->shown().size(), 1);
        QVERIFY(m_dlg->shown().first().text.contains(appDateFormat() + QStringLiteral(" hh:mm:ss")));
        QCOMPARE(m_dlg->shown().first().icon, int(TMessageDlg::ErrorIcon));

        // The text for 1999 is read back as 2099: the last two digits of the year are kept and the
        // century becomes 20.
        tool->setNewDate(QDate(1999, 3, 5).toString(appDateFormat()));
        QCOMPARE(tool->newDateTime().date().year(), 2099);
        tool->setNewDate(QDate(2024, 3, 5).toString(appDateFormat()));
        // 14:10:00 is 171 s after 14:07:09, so the change stays below the 900 s that would bring
        // up the reset warning.
        tool->setNewTime(QStringLiteral("14:10:00"));
        m_dlg->script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        tool->checkSetClock();
        QTRY_COMPARE(setCommandsReceived(m_rig->station), QList<QByteArray>{"!TIME = 2024/03/05 14:10:00"});
    }

    // A typed time that does not read is refused with the form to use; nothing goes to the station.
    void typedEntryRefused_data()
    {
        // One entry that is incomplete, one outside the hours 0 to 23 and one that is empty. The
        // date is valid in these rows, so the refusal is due to the time alone.
        QTest::addColumn<QString>("time");
        QTest::newRow("minutes cut short") << "14:1";
        QTest::newRow("hour 24") << "24:00:00";
        QTest::newRow("empty") << "";
    }
    void typedEntryRefused()
    {
        QFETCH(QString, time);
        auto tool = showTool(QStringLiteral("Kyrex"));
        QVERIFY(tool);
        QTRY_VERIFY(tool->stationDateTime().isValid());
        tool->setPollEnabled(false);
        tool->setUseLocal(false);
        tool->setNewDate(QDate(2024, 3, 5).toString(appDateFormat()));
        tool->setNewTime(time);
        QVERIFY(!tool->newDateTime().isValid());
        m_dlg->script({TScriptedMessageDlg::Accept});
        tool->checkSetClock();
        QTRY_COMPARE(m_dlg->shown().size(), 1);
        QVERIFY(m_dlg->shown().first().text.startsWith(QLatin1String("The date and/or time entered appears")));
        QCOMPARE(m_dlg->shown().first().icon, int(TMessageDlg::ErrorIcon));
        // The error is already on screen; the wait shows that no command follows it.
        QTest::qWait(300);
        QVERIFY(setCommandsReceived(m_rig->station).isEmpty());
    }

    // A set the station turns down shows the station's words, not "Command sent!"; the Pexar time does not
    // follow a refused date.
    void refusedSet_data()
    {
        // "words" is the reply without its line end, as the message repeats it. The Pexar row
        // lists just the date command: an accepted date would be followed by "!TIME 14:07:09", and
        // its absence is what this row checks.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QList<QByteArray>>("sent"); // the last one is refused
        QTest::addColumn<QString>("words");
        QTest::newRow("Kyrex") << "Kyrex" << QByteArray("ERROR: Access denied\r\n")
                               << QList<QByteArray>{"!TIME = 2024/03/05 14:07:09"} << "ERROR: Access denied";
        QTest::newRow("MRV") << "Plovex lumeDax 1000" << QByteArray("Access denied\r\n")
                             << QList<QByteArray>{"!time set 20240305140709"} << "Access denied";
        QTest::newRow("Pexar date") << "2850" << QByteArray("ERROR: bad date\r\n")
                                    << QList<QByteArray>{"!DATE 03-05-2024"} << "ERROR: bad date";
    }
    void refusedSet()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, reply);
        QFETCH(QList<QByteArray>, sent);
        QFETCH(QString, words);
        auto tool = showTool(type);
        QVERIFY(tool);
        // Turns the last expected command into the refused one. It is added after the family's own
        // replies, like the other special replies in these tests.
        m_rig->station.addReply(sent.last(), TFakeStation::etx(reply));
        QTRY_VERIFY(tool->stationDateTime().isValid());
        tool->setPollEnabled(false);
        m_dlg->script({TScriptedMessageDlg::Accept});
        tool->checkSetClock();
        QTRY_COMPARE(m_dlg->shown().size(), 1);
        QCOMPARE(m_dlg->shown().first().text, QStringLiteral("The station did not set its clock: ") + words);
        QCOMPARE(m_dlg->shown().first().icon, int(TMessageDlg::ErrorIcon));
        // Leaves time for a further command, such as the Pexar time, to reach the station before
        // the list is compared.
        QTest::qWait(300);
        QCOMPARE(setCommandsReceived(m_rig->station), sent);
        QVERIFY(m_rig->io->isConnected());
    }

    // Setting needs no station clock: with none read the set goes out, after the reset warning where a large
    // change resets the unit.
    void unreadableStationClock_data()
    {
        // Without a station time the size of the change is unknown. The Kyrex therefore warns even
        // though it is sent the phone's plain 14:07:09; the MRV and Pexar have no such warning and
        // send their commands directly.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("readCommand");
        QTest::addColumn<bool>("warns");
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::newRow("MRV") << "Plovex lumeDax 1000" << QByteArray("!time get") << false
                             << QList<QByteArray>{"!time set 20240305140709"};
        QTest::newRow("Pexar") << "4620B" << QByteArray("!time get") << false
                               << QList<QByteArray>{"!DATE 03-05-2024", "!TIME 14:07:09"};
        QTest::newRow("Kyrex") << "Kyrex" << QByteArray("!TIME") << true
                               << QList<QByteArray>{"!TIME = 2024/03/05 14:07:09"};
    }
    void unreadableStationClock()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, readCommand);
        QFETCH(bool, warns);
        QFETCH(QList<QByteArray>, sent);
        m_rig = std::make_unique<TToolRig>(type);
        TToolDialect::addReplies(m_rig->station, type);
        // The link works and the reply is complete, but it holds no time. This is a failed reading
        // and not a time-out, so no time-out message appears.
        m_rig->station.addReply(readCommand, TFakeStation::etx("clock fault\r\n"));
        QVERIFY(m_rig->connectLink());
        TSetClock tool;
        tool.onShow();
        QTRY_VERIFY(countOf(m_rig->station, readCommand) >= 1);
        QTRY_VERIFY(!tool.responsePending());
        QCOMPARE(tool.stationTime(), QStringLiteral("Unknown"));
        tool.setPollEnabled(false);
        // Answers the single message of each row: the reset warning on the Kyrex, "Command sent!"
        // on the others.
        m_dlg->script({TScriptedMessageDlg::Accept});
        tool.checkSetClock();
        QTRY_COMPARE_WITH_TIMEOUT(setCommandsReceived(m_rig->station), sent, 3000);
        // Exactly one message: on the Kyrex the warning is not followed by "Command sent!",
        // because the link closes instead.
        QTRY_COMPARE(m_dlg->shown().size(), 1);
        if (warns) {
            QVERIFY(m_dlg->shown().first().text.startsWith(QLatin1String("The station's clock could not be read")));
            QCOMPARE(m_dlg->shown().first().icon, int(TMessageDlg::WarningIcon));
            QTRY_VERIFY_WITH_TIMEOUT(!m_rig->io->isConnected(), 3000); // the unit may reset
        } else {
            QCOMPARE(m_dlg->shown().first().text, QStringLiteral("Command sent!"));
        }
    }

    // The clock read over one link, or before the tool was shown again, is not used for a set.
    void stationClockForgotten()
    {
        auto tool = showTool(QStringLiteral("Kyrex"));
        QVERIFY(tool);
        QTRY_VERIFY(tool->stationDateTime().isValid());
        tool->onHide();
        tool->onShow();
        // Checked directly after onShow(), before a new reply can come in: showing the tool again
        // clears the old reading at once.
        QVERIFY(!tool->stationDateTime().isValid());
        QCOMPARE(tool->stationTime(), QStringLiteral("Unknown"));
        QTRY_VERIFY(tool->stationDateTime().isValid());
        tool->setPollEnabled(false);
        QVERIFY(m_rig->disconnectLink());
        QTRY_VERIFY(!tool->stationDateTime().isValid());
        // Removes the earlier reads from the record, so that an empty list means checkSetClock()
        // sent nothing. Without a link it shows no message either.
        m_rig->station.clearRecorded();
        tool->checkSetClock();
        QTest::qWait(300);
        QVERIFY(m_rig->station.commands().isEmpty());
        QVERIFY(m_dlg->shown().isEmpty());
    }

    // Replies are read as the stations write them; anything else is no time or date.
    void strictReading_data()
    {
        // The columns say which of the three readers accepts the text. A plain number conversion
        // would take "+9" as 9 and " 3" as 3, so these rows require two digits in each place. A
        // date may use slashes or dots, but not both, and the Pexar form has the month first.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("time");
        QTest::addColumn<bool>("date");
        QTest::addColumn<bool>("pexarDate");
        QTest::newRow("time") << "14:07:09" << true << false << false;
        QTest::newRow("signed seconds") << "14:07:+9" << false << false << false;
        QTest::newRow("hour 24") << "24:00:00" << false << false << false;
        QTest::newRow("one-digit hour") << "4:07:09" << false << false << false;
        QTest::newRow("date") << "2024/03/05" << false << true << false;
        QTest::newRow("dotted date") << "2024.03.05" << false << true << false;
        QTest::newRow("mixed separators") << "2024.03/05" << false << false << false;
        QTest::newRow("blank in date") << "2024/ 3/05" << false << false << false;
        QTest::newRow("13th month") << "2024/13/05" << false << false << false;
        QTest::newRow("Pexar date") << "03-05-2024" << false << false << true;
    }

    // Runs each text through all three readers, so a row also proves that the other formats reject
    // it.
    void strictReading()
    {
        QFETCH(QString, text);
        QFETCH(bool, time);
        QFETCH(bool, date);
        QFETCH(bool, pexarDate);
        QCOMPARE(TClockReply::parseTime(text).isValid(), time);
        QCOMPARE(TClockReply::parseDate(text).isValid(), date);
        QCOMPARE(TClockReply::parsePexarDate(text).isValid(), pexarDate);
    }

    // The list holds the commands in sending order. The Kyrex writes the moment with separators,
    // the MRV as 14 digits in a row, and the QV3 gets an empty list, so there is nothing to send.
    void setCommands()
    {
        const QDateTime t = utc(2024, 3, 5, 14, 7, 9);
        QCOMPARE(TSetClock::setCommands(QStringLiteral("Kyrex"), t), QStringList{"!TIME = 2024/03/05 14:07:09"});
        QCOMPARE(TSetClock::setCommands(QStringLiteral("Plovex lumeDax 1000"), t),
                 QStringList{"!time set 20240305140709"});
        QCOMPARE(TSetClock::setCommands(QStringLiteral("Quavon QV3-SDI"), t), QStringList());
    }
};

QUILLMAR_TEST_MAIN(TestTSetClock)
#include "tst_tsetclock.moc"
