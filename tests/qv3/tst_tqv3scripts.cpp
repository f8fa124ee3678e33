/*
 * Drives a scripts page object and three list models through Qt Test, against a fake station that
 * answers text commands from registered replies. init() builds the fake station and its script
 * side afresh, then openScriptsPage() connects a device view to it and forgets the commands sent
 * so far, so each check sees the traffic of its own test. The tests then write setup values,
 * either through the page's setters or directly into the setup, and look at stored values, signal
 * counts, recorded commands and message texts. The test and run chains finish later in the event
 * loop, so signal spies are attached before the call and results are awaited. Data-driven cases
 * take their rows from the matching _data() slot.
 */
#include "ttestenv.h"

#include "checksums.h"
#include "tdevicepagefixture.h"
#include "tfakescriptstation.h"
#include "tfakescripttransfer.h"
#include "tfakeshareutils.h"
#include "tmessagedlg.h"
#include "tqv3scriptfunctionslistmodel.h"
#include "tqv3scriptmissingfunctionslistmodel.h"
#include "tqv3scripts.h"
#include "tqv3scriptslistmodel.h"
#include "tscripthelper.h"
#include "tscripthelperdlg.h"
#include "ttabmgr.h"
#include "ttestscriptdeviceview.h"
#include "ttestscriptstation.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// Two task functions and a measurement function, CR LF line ends.
const QByteArray kScript = "@TASK\r\ndef my_task():\r\n    pass\r\n@TASK\r\ndef other(a, b):\r\n    return a\r\n"
                           "@MEASUREMENT\r\ndef level(v):\r\n    return v\r\n";
} // namespace

// The Scripts tab, its task list and its two function lists on the test script family, against the fake
// station: settings, triggers, the script text, and the test and run chains through the transfer dialog.
class TestTQV3Scripts : public QObject, public TDevicePageFixture
{
    Q_OBJECT

    std::unique_ptr<TTestScriptDeviceView> m_page;
    // Built on the raw pointer of the fixture's station, so cleanup() drops it before the fixture
    // takes that station down.
    std::unique_ptr<TFakeScriptStation> m_scriptStation;

    // Dereferences m_page, so it may be called only after openScriptsPage() has filled it.
    TTestScriptStation *station() const { return m_page->testStation(); }

    // An open page whose station holds kScript, in sync, with a "Scripts" tab at index 1.
    TTestScriptDeviceView *openScriptsPage(const QByteArray &script = kScript)
    {
        // Saved station and script have to be in place before the page opens, because opening it
        // starts the connect sequence that compares them with the station.
        useSavedStation(QStringLiteral("Dam 3"), kSetup);
        // kScript is 115 bytes long, so the directory entry registered below starts with
        // "Script.py,115,0x" and goes on with the checksum in hex. It takes the place of the "0,0"
        // entry from init(), which would not match this script.
        m_model->setScript(script);
        // The station holds the same script, saved: the connect sequence finds all in sync.
        m_station->addReply("!SCRIPT DIR", TFakeStation::etx(QStringLiteral("Script.py,%1,0x%2\r\n")
                                                                 .arg(script.size())
                                                                 .arg(crc32SignExtended(script), 0, 16)
                                                                 .toLatin1()));
        // m_page owns the view; the pointer returned here is only borrowed and ends with
        // cleanup().
        TTestScriptDeviceView *page = TDevicePageFixture::openPage(m_page);
        // A connect sequence that does not finish gives null, which the QVERIFY around each call
        // turns into a failure before the test goes on.
        if (!sequenceEnded())
            return nullptr;
        // The order of the two calls matters: Dashboard becomes index 0 and Scripts index 1, the
        // numbers oneConnectionPerSignal() selects by.
        page->tabMgr()->add(QStringLiteral("Dashboard"), QStringLiteral("Dash"), QString(), QString());
        page->tabMgr()->add(QStringLiteral("Scripts"), QStringLiteral("Scripts"), QString(), QString());
        // Drops the commands of the connect sequence, so that a check such as "!SETUP was sent"
        // can only be met by what the test itself set off.
        m_station->clearRecorded();
        return page;
    }

    // Writes past the page's setters: no length, spelling or range rule is applied here, so a test
    // can store any letter case. Tests that need a refresh emit setupChanged themselves.
    void setKey(const QString &key, const QString &value) { station()->setup->setValue(key, value); }

private slots:
    void initTestCase()
    {
        initFixture();
        // The short tick and cancel delay keep the cases quick. The two 5 s timeouts stay under
        // the 10 s waits of the tests, so a stalled transfer or test times out in the helper
        // before the test stops waiting.
        TScriptHelper::Timings t;
        t.transferTimeoutMs = 5000;
        t.saveTickMs = 20;
        t.cancelDelayMs = 10;
        t.testTimeoutMs = 5000;
        TScriptHelper::setDefaultTimings(t);
    }

    void cleanupTestCase() { cleanupFixture(); }

    void init()
    {
        // Installed before the fixture's case setup and removed after its cleanup, so the fake
        // covers the whole life of the page.
        TFakeShareUtils::install();
        initCase();
        answerStation();
        m_station->addReply("!SCRIPT DIR", TFakeStation::etx("Script.py,0,0\r\n"));
        m_station->addReply("!SCRIPT ISSAVED", TFakeStation::etx("Yes\r\n"));
        m_station->addReply("!STATUS SCRIPT", TFakeStation::etx("Script running\r\n"));
        m_station->addReply("!SCRIPT TESTALL", TFakeStation::etx("all tasks passed\r\n"));
        // Matches whatever function name follows, so the tests check the exact name in the
        // recorded commands and not through the reply.
        m_station->addPatternReply(QRegularExpression(QStringLiteral("^!SCRIPT TASK ")),
                                   TFakeStation::etx("task passed\r\n"));
        // One digit is enough, since the task list has eight rows, S1 to S8.
        m_station->addPatternReply(QRegularExpression(QStringLiteral("^!S\\d SCRIPTRUN$")),
                                   TFakeStation::etx("task ran\r\n"));
        m_station->setDefaultReply(TFakeStation::etx("\r\n")); // setup lines of a send
        m_scriptStation.reset(new TFakeScriptStation(m_station.get()));
        // A static flag outlives a test case, so it is put back here; otherwise one cancelled
        // transfer could carry over into the next case.
        TFakeScriptTransfer::cancelNext = false;
    }

    void cleanup()
    {
        // Teardown runs against the order of setup: the view first, then the script side, then the
        // station both of them work with.
        m_page.reset();
        m_scriptStation.reset();
        cleanupCase();
        TFakeShareUtils::uninstall();
    }

    // --- Triggers -------------------------------------------------------------------------------------------

    void triggersByFirmware_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("revision");
        QTest::addColumn<int>("count");
        // The rows sit in pairs on both sides of a limit: at 812 one trigger is added between
        // revisions 2731 and 2732, at 833 three more between 3264 and 3265.
        QTest::newRow("8.12 r2731") << 812 << 2731 << 10;
        QTest::newRow("8.12 r2732") << 812 << 2732 << 11;
        QTest::newRow("8.33 r3264") << 833 << 3264 << 11;
        QTest::newRow("8.33 r3265") << 833 << 3265 << 14;
        // A higher version number outranks the revision: 834 gets the full list even at revision
        // 0.
        QTest::newRow("8.34 r0") << 834 << 0 << 14;
        // With -1 for either number the full list is offered, even where the other number alone
        // would give a shorter one, as 812 does in the next row.
        QTest::newRow("unknown version") << -1 << 3000 << 14;
        QTest::newRow("unknown revision") << 812 << -1 << 14;
    }
    void triggersByFirmware()
    {
        QFETCH(int, number);
        QFETCH(int, revision);
        QFETCH(int, count);
        const QStringList triggers = TQV3Scripts::triggersFor(number, revision);
        QCOMPARE(triggers.size(), count);
        QCOMPARE(triggers.first(), QStringLiteral("Scheduled"));
        // Index 9 is the last entry of the shortest list. Longer lists add behind it, so the first
        // ten keep their places whatever the firmware.
        QCOMPARE(triggers.at(9), QStringLiteral("On User Connect"));
        if (count >= 11)
            QCOMPARE(triggers.at(10), QStringLiteral("On Button Press"));
    }

    void writingTrigger()
    {
        QVERIFY(openScriptsPage());
        TQV3Scripts page(m_page.get());
        QSignalSpy setup(&page, &TQV3Scripts::setupChanged);
        QSignalSpy detail(&page, &TQV3Scripts::detailChanged);
        // The name is matched without regard to case and stored in the list's own spelling, so
        // "bootup" ends up as "Bootup".
        page.setTrigger(QStringLiteral("bootup"));
        QCOMPARE(station()->setup->value(QStringLiteral("S1 TRIGGER")), QStringLiteral("Bootup"));
        QCOMPARE(setup.count(), 1);
        QVERIFY(!page.isScheduled());
        // A name outside the list changes nothing and raises neither signal. The zero for
        // detailChanged also shows that the successful write before it raised setupChanged alone.
        page.setTrigger(QStringLiteral("no such trigger"));
        QCOMPARE(setup.count(), 1);
        QCOMPARE(detail.count(), 0);
        // The same value again: no pending change, only a refresh.
        page.setTrigger(QStringLiteral("Bootup"));
        QCOMPARE(setup.count(), 1);
        QCOMPARE(detail.count(), 1);
        // Stored directly in upper case, as the setter would not leave it; isScheduled() has to
        // compare without regard to case.
        setKey(QStringLiteral("S1 TRIGGER"), QStringLiteral("SCHEDULED"));
        QVERIFY(page.isScheduled());
    }

    void labelAndFunctionRules()
    {
        QVERIFY(openScriptsPage());
        TQV3Scripts page(m_page.get());
        // The tab and the accented letter are dropped, which leaves "Pumpstation long"; of that
        // the first 11 characters remain.
        page.setLabel(QStringLiteral("Pump\tst\u00e9ation long"));
        QCOMPARE(page.label(), QStringLiteral("Pumpstation"));
        // A name that is too long is cut to the limit, not refused.
        page.setScriptFunction(QString(40, QLatin1Char('f')));
        QCOMPARE(page.scriptFunction().size(), TQV3Scripts::kFunctionMaxLength);
    }

    void scheduleTimes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken");
        QTest::newRow("time") << "13:05:59" << true;
        // 24:00:00 is the inclusive upper end; one second more is refused in the next row.
        QTest::newRow("midnight end") << "24:00:00" << true;
        QTest::newRow("past 24") << "24:00:01" << false;
        QTest::newRow("minutes 60") << "10:60:00" << false;
        // Hours need two digits, so "4:00:00" is refused and not padded.
        QTest::newRow("short") << "4:00:00" << false;
        // The first eight characters alone would be a valid time. The whole text has to match, so
        // the value is refused and not shortened to its valid part.
        QTest::newRow("line break") << "04:00:00\r!db erase" << false;
    }
    void scheduleTimes()
    {
        QFETCH(QString, text);
        QFETCH(bool, taken);
        QVERIFY(openScriptsPage());
        TQV3Scripts page(m_page.get());
        // Both setters follow the same format rule, so one text serves for both. A refused text
        // leaves the old values, which differ: 04:00:00 for the interval and 00:00:00 for the
        // time.
        page.setScheduledInterval(text);
        page.setScheduledTime(text);
        QCOMPARE(page.scheduledInterval(), taken ? text : QStringLiteral("04:00:00"));
        QCOMPARE(page.scheduledTime(), taken ? text : QStringLiteral("00:00:00"));
    }

    void taskDefaults()
    {
        QVERIFY(openScriptsPage());
        TQV3Scripts page(m_page.get());
        // The index counts from zero, so 2 selects S3. The default label takes the same number and
        // becomes "ScriptTask3".
        page.onSelectScript(2);
        // The active flag, label, function and trigger are first moved off their defaults, so the
        // checks below can tell a reset from values that were never touched.
        page.setActive(true);
        page.setLabel(QStringLiteral("Gate"));
        page.setScriptFunction(QStringLiteral("my_task"));
        page.setTrigger(QStringLiteral("Bootup"));
        page.onScriptTaskDefaults();
        QCOMPARE(page.moniker(), QStringLiteral("S3"));
        QVERIFY(!page.active());
        QCOMPARE(page.label(), QStringLiteral("ScriptTask3"));
        QCOMPARE(page.scriptFunction(), QString());
        QCOMPARE(page.trigger(), QStringLiteral("Scheduled"));
        QCOMPARE(page.scheduledInterval(), QStringLiteral("04:00:00"));
        QCOMPARE(page.scheduledTime(), QStringLiteral("00:00:00"));
    }

    // --- Script text ---------------------------------------------------------------------------------------

    void commitScriptChanges_data()
    {
        QTest::addColumn<QByteArray>("edited");
        QTest::addColumn<QByteArray>("stored");
        // Line ends are converted only in a text without any CR: each LF becomes CR LF.
        QTest::newRow("LF only") << QByteArray("a\nb\n") << QByteArray("a\r\nb\r\n");
        QTest::newRow("CR LF kept") << QByteArray("a\r\nb") << QByteArray("a\r\nb");
        // A single CR anywhere switches the conversion off, so the lone LF after "b" stays as it
        // is.
        QTest::newRow("CR present") << QByteArray("a\rb\nc") << QByteArray("a\rb\nc");
    }
    void commitScriptChanges()
    {
        QFETCH(QByteArray, edited);
        QFETCH(QByteArray, stored);
        QVERIFY(openScriptsPage());
        TQV3Scripts page(m_page.get());
        QSignalSpy setup(&page, &TQV3Scripts::setupChanged);
        page.commitScriptChanges(edited);
        QCOMPARE(station()->script, stored);
        QCOMPARE(setup.count(), 1);
        // The comparison has to use the converted text: "a\nb\n" differs from the stored
        // "a\r\nb\r\n" byte for byte, yet must not count as a new change.
        page.commitScriptChanges(edited); // the same again records nothing
        QCOMPARE(setup.count(), 1);
    }

    // A script the pane cannot show faithfully stays as it is, whatever the pane sends back.
    void unreadableScriptIsReadOnly_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("shown");
        // The explicit length 7 keeps the bytes behind the NUL, which a plain literal would lose.
        // The pane shows the text only up to the NUL.
        QTest::newRow("NUL") << QByteArray("abc\0def", 7) << "abc";
        // The byte E9 followed by a quote is not valid UTF-8, so it is shown as the replacement
        // character U+FFFD.
        QTest::newRow("Latin-1") << QByteArray("t = '\xE9'\r\n") << QString::fromUtf8("t = '\xEF\xBF\xBD'\r\n");
    }
    void unreadableScriptIsReadOnly()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, shown);
        QVERIFY(openScriptsPage(script));
        TQV3Scripts page(m_page.get());
        QVERIFY(page.scriptReadOnly());
        QVERIFY(!page.scriptWarning().isEmpty());
        QCOMPARE(page.scriptFileContent(), shown);
        QSignalSpy setup(&page, &TQV3Scripts::setupChanged);
        // Sends back just what the pane shows. Storing it would replace the original bytes with
        // the shortened or substituted text, so the commit must leave the script alone and report
        // no change.
        page.commitScriptText(page.scriptFileContent());
        QCOMPARE(station()->script, script);
        QCOMPARE(setup.count(), 0);
    }

    void emptyScriptFacts()
    {
        // An empty script is an ordinary state: size and checksum read as zero, and the text can
        // still be edited.
        QVERIFY(openScriptsPage(QByteArray()));
        TQV3Scripts page(m_page.get());
        QCOMPARE(page.scriptFileSize(), QStringLiteral("0"));
        QCOMPARE(page.scriptFileCrc(), QStringLiteral("0x0"));
        QVERIFY(!page.scriptReadOnly());
    }

    void scriptDetailContentMatchesExactly()
    {
        QVERIFY(openScriptsPage());
        TQV3Scripts page(m_page.get());
        // The choice starts with an empty entry, meaning no function. "level" is left out because
        // it stands under @MEASUREMENT and not @TASK.
        QCOMPARE(page.scriptFunctions(), (QStringList{QString(), QStringLiteral("my_task"), QStringLiteral("other")}));
        page.setScriptFunction(QStringLiteral("my_task"));
        QVERIFY(page.scriptDetailContent().contains(QStringLiteral("def my_task():")));
        // Function names are case-sensitive, so "My_Task" finds no definition and the detail text
        // is empty instead of showing my_task.
        page.setScriptFunction(QStringLiteral("My_Task"));
        QCOMPARE(page.scriptDetailContent(), QString());
    }

    // --- Test and run ----------------------------------------------------------------------------------------

    // Equal CRCs: the test goes at once. Different: the script is loaded first; a failed load tests nothing.
    void testLoadsOnlyWhenCrcDiffers_data()
    {
        QTest::addColumn<bool>("sameCrc");
        QTest::addColumn<bool>("loadFails");
        QTest::addColumn<bool>("tested");
        QTest::newRow("equal CRC") << true << false << true;
        QTest::newRow("different CRC") << false << false << true;
        QTest::newRow("failed load") << false << true << false;
    }
    void testLoadsOnlyWhenCrcDiffers()
    {
        QFETCH(bool, sameCrc);
        QFETCH(bool, loadFails);
        QFETCH(bool, tested);
        QVERIFY(openScriptsPage());
        // The value 1 serves only as a checksum that differs from the script's own, which forces
        // the load.
        station()->stationScriptCrc = sameCrc ? station()->scriptCrc() : 1;
        if (loadFails)
            m_scriptStation->loadReply = TFakeStation::etx("\r\nSyntaxError\r\n");
        // The answer is queued before the chain starts, so a message box that comes up on the way
        // does not hold the test.
        m_dlg->script({TScriptedMessageDlg::Accept});
        TQV3Scripts page(m_page.get());
        QSignalSpy results(&page, &TQV3Scripts::showScriptTestResults);
        // Only starts the chain; load, test and refresh follow from the event loop, which the
        // timed waits below keep running.
        page.onTestScriptFile();
        if (tested) {
            QTRY_COMPARE_WITH_TIMEOUT(results.count(), 1, 10000);
            QVERIFY(results.first().first().toString().contains(QStringLiteral("all tasks passed")));
            // The station's setup is read and the status refreshed after the results.
            QTRY_VERIFY_WITH_TIMEOUT(page.scriptStatus().contains(QStringLiteral("Script running")), 10000);
            QVERIFY(commands().contains(QStringLiteral("!SETUP")));
        } else {
            // The message skips the empty first line of the load reply and quotes the line with
            // the error.
            QTRY_COMPARE_WITH_TIMEOUT(shownTexts().size(), 1, 10000);
            QCOMPARE(shownTexts().first(), QStringLiteral("Station reports transfer failed due to: SyntaxError"));
            // Gives a test command sent by mistake time to show up; checking for its absence at
            // once would prove nothing.
            QTest::qWait(300);
            QCOMPARE(results.count(), 0);
            QVERIFY(!commands().contains(QStringLiteral("!SCRIPT TESTALL")));
        }
        // A failed load still counts as one attempt, so both rows with differing checksums expect
        // 1.
        QCOMPARE(m_scriptStation->loads, sameCrc ? 0 : 1);
        // After a good load the station has the script byte for byte and the known station
        // checksum follows it, so a further test would need no load. The script is then loaded but
        // not yet saved on the station.
        if (!sameCrc && !loadFails) {
            QCOMPARE(m_scriptStation->script, kScript);
            QVERIFY(!station()->scriptSaved);
            QCOMPARE(station()->stationScriptCrc, station()->scriptCrc());
        }
        // The dialog goes away from the event loop some time after the results, so this waits for
        // it, in the failed row as well.
        QTRY_VERIFY(!page.transferDialog());
    }

    void taskTestSendsItsFunction()
    {
        QVERIFY(openScriptsPage());
        // Equal checksums keep the load out of the way, so the task command is the only step under
        // test.
        station()->stationScriptCrc = station()->scriptCrc();
        TQV3Scripts page(m_page.get());
        page.onSelectScript(1);
        page.setActive(true);
        // Only the function name goes into the test command, not the task's moniker; the run
        // command in runAfterQuestion() does it the other way round.
        page.setScriptFunction(QStringLiteral("other"));
        QSignalSpy results(&page, &TQV3Scripts::showScriptTestResults);
        page.onTestScriptTask();
        QTRY_COMPARE_WITH_TIMEOUT(results.count(), 1, 10000);
        QVERIFY(commands().contains(QStringLiteral("!SCRIPT TASK other")));
    }

    // With pending changes the run asks first: No runs at once, Cancel does nothing, Yes runs after the send; a
    // send the user turns down runs nothing, now or after a later send.
    void runAfterQuestion_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("runs");
        // The dialog's answers map in an unexpected way: Reject stands for No, which still runs
        // the task, while Option stands for Cancel, which does not.
        QTest::newRow("no") << QList<int>{TScriptedMessageDlg::Reject} << true;
        QTest::newRow("cancel") << QList<int>{TScriptedMessageDlg::Option} << false;
        QTest::newRow("yes") << QList<int>{TScriptedMessageDlg::Accept} << true;
    }
    void runAfterQuestion()
    {
        QFETCH(QList<int>, answers);
        QFETCH(bool, runs);
        QVERIFY(openScriptsPage());
        station()->stationScriptCrc = station()->scriptCrc();
        TQV3Scripts page(m_page.get());
        page.onSelectScript(1);
        // These direct writes leave the setup with pending changes, the condition for the
        // question; the check below makes sure of it before the run is asked for.
        setKey(QStringLiteral("S2 ACTIVE"), QStringLiteral("ON"));
        setKey(QStringLiteral("S2 SCRIPT FUNCTION"), QStringLiteral("other"));
        setKey(QStringLiteral("S2 LABEL"), QStringLiteral("Changed"));
        QVERIFY(station()->isSetupChanged());
        // The setup the station reports back contains the three changes, so after a send it agrees
        // with the page and the run can follow.
        m_station->addReply("!SETUP NONDEFAULT",
                            TFakeStation::etx(kSetup + "!S2 ACTIVE=ON\r\n!S2 SCRIPT FUNCTION=other\r\n"
                                                       "!S2 LABEL=Changed\r\n"));
        for (int a : answers)
            m_dlg->script({TScriptedMessageDlg::Answer(a)});
        QSignalSpy results(&page, &TQV3Scripts::showScriptTestResults);
        page.onRunScriptTask();
        if (runs) {
            QTRY_COMPARE_WITH_TIMEOUT(results.count(), 1, 10000);
            QVERIFY(commands().contains(QStringLiteral("!S2 SCRIPTRUN")));
        } else {
            // In the cancel row there is no signal to wait for, so the event loop runs for a fixed
            // time before the absence of a run is checked.
            QTest::qWait(500);
            QCOMPARE(results.count(), 0);
            QVERIFY(!commands().contains(QStringLiteral("!S2 SCRIPTRUN")));
        }
    }

    void declinedSendRunsNothing()
    {
        QVERIFY(openScriptsPage());
        station()->stationScriptCrc = station()->scriptCrc();
        TQV3Scripts page(m_page.get());
        setKey(QStringLiteral("S1 LABEL"), QStringLiteral("Changed"));
        QSignalSpy sent(m_page.get(), &TDeviceView::sendSetupComplete);
        QSignalSpy results(&page, &TQV3Scripts::showScriptTestResults);
        // Ties the run to the next sendSetupComplete. The false that follows has to drop the
        // waiting run for good; if it were merely ignored, the true after it would start the
        // script.
        page.sendSetupAndRunScript();
        emit m_page->sendSetupComplete(false); // what the page reports for a send the user turned down
        emit m_page->sendSetupComplete(true);  // a later send of its own
        QTest::qWait(500);
        QCOMPARE(results.count(), 0);
        QVERIFY(!commands().contains(QStringLiteral("!S1 SCRIPTRUN")));
    }

    // --- List models ------------------------------------------------------------------------------------------

    void taskListRows()
    {
        QVERIFY(openScriptsPage());
        TQV3ScriptsListModel model(m_page.get());
        QCOMPARE(model.rowCount(), 8);
        // The mixed-case "On" has to count as active, just like the "ON" used in other tests.
        setKey(QStringLiteral("S2 ACTIVE"), QStringLiteral("On"));
        setKey(QStringLiteral("S2 TRIGGER"), QStringLiteral("Bootup"));
        setKey(QStringLiteral("S3 TRIGGER"), QStringLiteral("scheduled"));
        // For a scheduled task the trigger column shows the interval, for any other the trigger's
        // name. S3 holds "scheduled" in lower case and must still show 04:00:00.
        QCOMPARE(model.data(model.index(0), TQV3ScriptsListModel::TriggerRole).toString(), QStringLiteral("04:00:00"));
        QCOMPARE(model.data(model.index(1), TQV3ScriptsListModel::TriggerRole).toString(), QStringLiteral("Bootup"));
        QCOMPARE(model.data(model.index(2), TQV3ScriptsListModel::TriggerRole).toString(), QStringLiteral("04:00:00"));
        QCOMPARE(model.data(model.index(1), TQV3ScriptsListModel::ActiveRole).toBool(), true);
        QCOMPARE(model.data(model.index(0), TQV3ScriptsListModel::ActiveRole).toBool(), false);
        // Row 8 is one past the end, so index() returns an invalid index and data() has to answer
        // with an empty value.
        QCOMPARE(model.data(model.index(8), TQV3ScriptsListModel::LabelRole).toString(), QString());
        QSignalSpy enabled(&model, &TQV3ScriptsListModel::countEnabledChanged);
        // setKey() raises no signal, so the model learns of the change only here. S2 is the one
        // task switched on, hence the count of 1.
        emit m_page->setupChanged(false);
        QCOMPARE(enabled.count(), 1);
        QCOMPARE(model.countEnabled(), 1);
    }

    void missingFunctionRows()
    {
        QVERIFY(openScriptsPage());
        // S1 and S4 name the same absent function on purpose: the list has one row per task, not
        // per name, so "absent" appears twice.
        setKey(QStringLiteral("S1 ACTIVE"), QStringLiteral("ON"));
        setKey(QStringLiteral("S1 SCRIPT FUNCTION"), QStringLiteral("absent"));
        setKey(QStringLiteral("S4 ACTIVE"), QStringLiteral("ON"));
        setKey(QStringLiteral("S4 SCRIPT FUNCTION"), QStringLiteral("absent"));
        setKey(QStringLiteral("S5 ACTIVE"), QStringLiteral("ON"));
        // Names differing only in case are different names to the station's script: MY_TASK is missing.
        setKey(QStringLiteral("S5 SCRIPT FUNCTION"), QStringLiteral("MY_TASK"));
        setKey(QStringLiteral("S6 SCRIPT FUNCTION"), QStringLiteral("gone"));   // inactive: never missing
        setKey(QStringLiteral("S7 ACTIVE"), QStringLiteral("ON"));              // no function: not missing
        // Built after the keys are set. Of the five tasks with keys written, S1, S4 and S5 remain,
        // in task order.
        TQV3ScriptMissingFunctionsListModel missing(m_page.get());
        QCOMPARE(missing.rowCount(), 3);
        const QStringList names{QStringLiteral("absent"), QStringLiteral("absent"), QStringLiteral("MY_TASK")};
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(missing.data(missing.index(row), TQV3ScriptFunctionsListModel::NameRole).toString(),
                     names.at(row));
            QCOMPARE(missing.data(missing.index(row), TQV3ScriptFunctionsListModel::TypeRole).toString(),
                     QStringLiteral("Task"));
        }
        QCOMPARE(missing.data(missing.index(0), TQV3ScriptFunctionsListModel::UsageRole).toString(),
                 QStringLiteral("S1"));
        TQV3ScriptFunctionsListModel found(m_page.get());
        // This list also takes in the measurement function, so it has three rows where the page's
        // choice of task functions offers two names.
        QCOMPARE(found.rowCount(), 3);
        QCOMPARE(found.getName(0), QStringLiteral("my_task()"));
        // The declared function named only in another case shows no usage.
        QCOMPARE(found.data(found.index(0), TQV3ScriptFunctionsListModel::IsUsedRole).toString(), QString());
        // Written after the model was built and without a signal; the new usage shows at once
        // because data() looks it up on each call.
        setKey(QStringLiteral("S2 ACTIVE"), QStringLiteral("ON"));
        setKey(QStringLiteral("S2 SCRIPT FUNCTION"), QStringLiteral("other"));
        QCOMPARE(found.data(found.index(1), TQV3ScriptFunctionsListModel::IsUsedRole).toString(), QStringLiteral("o"));
        QCOMPARE(found.data(found.index(1), TQV3ScriptFunctionsListModel::UsageRole).toString(), QStringLiteral("S2"));
    }

    // The function lists follow the page only while the Scripts tab is shown, with one connection per signal
    // however often the tab is selected; the page object likewise.
    void oneConnectionPerSignal()
    {
        QVERIFY(openScriptsPage());
        TQV3ScriptMissingFunctionsListModel missing(m_page.get());
        TQV3Scripts page(m_page.get());
        QSignalSpy modelRefresh(&missing, &QAbstractItemModel::dataChanged);
        QSignalSpy pageRefresh(&page, &TQV3Scripts::detailChanged);
        setKey(QStringLiteral("S1 ACTIVE"), QStringLiteral("ON"));
        setKey(QStringLiteral("S1 SCRIPT FUNCTION"), QStringLiteral("absent"));
        // Selects, leaves and selects again, then repeats the selection without leaving: both ways
        // in which a connection could be made twice.
        emit m_page->tabSelected(1);
        emit m_page->tabSelected(0);
        emit m_page->tabSelected(1);
        emit m_page->tabSelected(1);
        // The keys were set after the model was built, so the one row shows that selecting the tab
        // rereads the list.
        QCOMPARE(missing.rowCount(), 1);
        // The selections refresh by themselves, so the spies are emptied to count only what
        // setupChanged brings.
        modelRefresh.clear();
        pageRefresh.clear();
        // A doubled connection would give a count of 2 here.
        emit m_page->setupChanged(false);
        QCOMPARE(modelRefresh.count(), 1);
        QCOMPARE(pageRefresh.count(), 1);
        // Leaving the tab has to cut both connections, so the same signal now reaches neither the
        // model nor the page object.
        emit m_page->tabSelected(0);
        modelRefresh.clear();
        pageRefresh.clear();
        emit m_page->setupChanged(false);
        QCOMPARE(modelRefresh.count(), 0);
        QCOMPARE(pageRefresh.count(), 0);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included below,
// after the class definition, or its meta-object code would be missing at link time.
QUILLMAR_TEST_MAIN(TestTQV3Scripts)
#include "tst_tqv3scripts.moc"
