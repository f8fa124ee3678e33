/*
 * Exercises a device page from connection to departure and checks what can be observed from
 * outside: commands the station receives, dialog texts, menu entries, titles and signals. The rule
 * checks call static functions with tabled input. The page tests store a station entry, prepare
 * replies and dialog answers, open the page and let the event loop carry the connect sequence to
 * its end before they act further. Station, dialog, menu, link and context come from the fixture
 * and are shared by page and test. Replies meant for the sequence must therefore be registered
 * before the page opens, and those meant for a later action after the sequence has ended.
 */
#include "ttestenv.h"

#include "tcmdrecorder.h"
#include "tdevicepagefixture.h"
#include "tdownloadcontext.h"
#include "tdownloader.h"
#include "tdownloadoptions.h"
#include "tdeviceview.h"
#include "tmessagedlg.h"
#include "tstationtime.h"
#include "ttabmgr.h"
#include "ttestdeviceview.h"
#include "tteststation.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The device page base driven through a test family page against the fake station on loopback, with the real
// command client, a real stations database, a scripted message dialog and a menu stand-in; no window.
class TestTDeviceView : public QObject, public TDevicePageFixture
{
    Q_OBJECT

    std::unique_ptr<TTestDeviceView> m_page;
    // What the handler of answerRecording() sends for "!STATUS". One test object serves all test
    // functions, so a test that installs the handler sets this first; a recording command then
    // overwrites it, and the next status read reports the new state.
    QByteArray m_statusReply;

    // The page belongs to m_page; the pointer returned is borrowed and is dead once m_page is
    // reset.
    TTestDeviceView *openPage() { return TDevicePageFixture::openPage(m_page); }

    // The fake station reports the recording state it was last told to take (m_statusReply); while
    // holdCurrentData is set, the test answers "!CURDATA" itself.
    void answerRecording(const std::shared_ptr<bool> &holdCurrentData = {})
    {
        // Returning true marks a command as dealt with, even when nothing was sent; false leaves
        // it to the replies registered with the station. The flag is shared by pointer, so a test
        // can flip it long after the handler was installed.
        m_station->setCommandHandler([this, holdCurrentData](const QByteArray &command) {
            if (command == "!STATUS") {
                m_station->send(TFakeStation::etx(m_statusReply));
                return true;
            }
            // Taking the command without a reply keeps the page's read open until the test sends
            // the data or closes the connection.
            if (command == "!CURDATA" && holdCurrentData && *holdCurrentData)
                return true;
            if (command == "!RECORDING=ON" || command == "!RECORDING=OFF") {
                // The new state is stored before the confirmation goes out, so a status read
                // prompted by that confirmation already sees it. For "!RECORDING=OFF" the test for
                // "ON" at the end fails and the off status is stored.
                m_statusReply = command.endsWith("ON") ? kStatusOn : kStatusOff;
                m_station->send(TFakeStation::etx("\r\n"));
                return true;
            }
            return false;
        });
    }

    // A page whose status refresh still reads (its current data held back) when the user asks to start or stop
    // recording; before: the commands the station had received before that refresh. Null when it got not so far.
    TTestDeviceView *askRecordingChangeDuringRefresh(bool start, int *before)
    {
        // The station starts in the opposite state, so the requested change is a real one: for
        // start = true it first reports that recording is off.
        useSavedStation(QStringLiteral("Dam 3"), kSetup);
        m_statusReply = start ? kStatusOff : kStatusOn;
        // Still false while the page connects, because the sequence reads the current data too and
        // could not end without them.
        const auto holdCurrentData = std::make_shared<bool>(false);
        answerRecording(holdCurrentData);
        TTestDeviceView *page = openPage();
        if (!sequenceEnded() || page->isRecording() == start)
            return nullptr;
        *holdCurrentData = true;
        *before = commands().size();
        // From here on the page has a read under way that will not finish by itself.
        page->refreshStatus();
        // The count matters as well as the last command: it proves that this "!CURDATA" belongs to
        // the refresh just started and not to the connect sequence.
        if (!QTest::qWaitFor([&] { return commands().size() > *before && commands().last() == "!CURDATA"; }, 5000))
            return nullptr;
        // These calls go straight to the change without the question that the menu entries ask, so
        // no dialog answer has to be scripted.
        if (start)
            page->initiateStartRecording();
        else
            page->initiateStopRecording();
        return page;
    }

private slots:
    void initTestCase() { initFixture(); }
    void cleanupTestCase() { cleanupFixture(); }
    void init() { initCase(); }

    void cleanup()
    {
        // The page goes before the fixture is cleaned up, because its destruction still works on
        // the menu, the title, the page pointer and the link.
        m_page.reset();
        cleanupCase();
    }

    // --- Rules ------------------------------------------------------------------------------------------------

    void typeCheck_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("QV3 as QV3-Lite") << "Quavon 3" << "Quavon QV3-Lite" << true;
        QTest::newRow("QV3 as Kyrex 500") << "Quavon 3" << "Kyrex 500" << false;
        QTest::newRow("Kyrex 500 as QV3-1") << "Kyrex 500" << "Quavon QV3-1" << false;
        // This row and the next show that the rule is no comparison of leading text: the bare
        // model "Kyrex" goes with "HSPAVane" but not with "Kyrex 100", although the latter begins
        // with the same word.
        QTest::newRow("Kyrex as HSPAVane") << "Kyrex" << "HSPAVane" << true;
        QTest::newRow("Kyrex as Kyrex 100") << "Kyrex" << "Kyrex 100" << false;
        QTest::newRow("Pexar as 4620B") << "Pexar" << "4620B" << true;
        QTest::newRow("3740 as 2850") << "3740" << "2850" << true;
        QTest::newRow("lumeDax as Pexar2") << "lumeDax1000" << "Pexar2" << false;
        // A model the rule does not recognise is let through, so an unfamiliar station is not
        // locked out.
        QTest::newRow("unknown model passes") << "Unknown" << "Kyrex 500" << true;
        QTest::newRow("types compare with case") << "Quavon 3" << "quavon QV3-1" << false;
    }

    void typeCheck()
    {
        QFETCH(QString, model);
        QFETCH(QString, type);
        QFETCH(bool, allowed);
        QCOMPARE(TDeviceView::isTypeAllowedForModel(model, type), allowed);
    }

    void clockCheck_data()
    {
        QTest::addColumn<qint64>("diffMs");
        QTest::addColumn<bool>("dst");
        QTest::addColumn<bool>("off");
        // The limit itself still counts as right: 3660000 ms is 61 minutes, and one millisecond
        // more, in either direction, is off.
        QTest::newRow("exactly the limit") << qint64(3660000) << false << false;
        QTest::newRow("one ms past the limit") << qint64(3660001) << false << true;
        QTest::newRow("station ahead past the limit") << qint64(-3660001) << false << true;
        // Daylight saving widens the limit: 7200000 ms, two hours, would be off without the flag
        // but passes with it, while 7260001 ms, one millisecond over 121 minutes, does not.
        QTest::newRow("two hours in daylight saving") << qint64(7200000) << true << false;
        QTest::newRow("past the daylight-saving limit") << qint64(7260001) << true << true;
    }

    void clockCheck()
    {
        QFETCH(qint64, diffMs);
        QFETCH(bool, dst);
        QFETCH(bool, off);
        // The difference is added to a fixed noon, so 3660000 ms makes the phone read 13:01.
        const QDateTime station(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC);
        // The phone's reading is local time; only its fields count.
        const QDateTime phoneFields = station.addMSecs(diffMs);
        // Building the value anew from date and time keeps the digits and changes just the label
        // to local time. A conversion would shift them by the time zone of the machine running the
        // test.
        const QDateTime phone(phoneFields.date(), phoneFields.time(), Qt::LocalTime);
        QCOMPARE(TDeviceView::isClockOff(phone, station, dst), off);
        // An invalid station time, as when none was read, is not reported as off, whatever the
        // difference and the flag of the row.
        QVERIFY(!TDeviceView::isClockOff(phone, QDateTime(), dst));
    }

    // The clock question says how far off the station's clock is, and which way.
    void clockOffset_data()
    {
        QTest::addColumn<qint64>("diffMs"); // from the station's time to the phone's
        QTest::addColumn<QString>("text");
        // Leftover seconds are dropped, not rounded up: 3725000 ms is 1 h 2 min 5 s and reads "1 h
        // 2 min". A positive difference means the phone is later, so the station is behind.
        QTest::newRow("behind") << qint64(3725000) << "The station's clock is 1 h 2 min behind this device.";
        QTest::newRow("ahead") << qint64(-7260001) << "The station's clock is 2 h 1 min ahead of this device.";
        // From days on the text pairs days with hours in place of hours with minutes.
        QTest::newRow("days behind") << qint64(3LL * 86400000 + 5 * 3600000) << "The station's clock is 3 days 5 h "
                                                                            "behind this device.";
    }

    void clockOffset()
    {
        QFETCH(qint64, diffMs);
        QFETCH(QString, text);
        const QDateTime station(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC);
        const QDateTime phoneFields = station.addMSecs(diffMs);
        const QDateTime phone(phoneFields.date(), phoneFields.time(), Qt::LocalTime);
        QCOMPARE(TDeviceView::clockOffsetText(phone, station), text);
    }

    void rebootRefusal_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("refusal");
        // "Rebooting..." serves as a terminator on the link, so what is left of a confirmed reboot
        // is the echo of the command; that must not be taken for a refusal. An empty reply is none
        // either.
        QTest::newRow("confirmation, its word taken off") << "!REBOOT\r\n" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("error") << "ERROR: Login required\r\n" << "ERROR: Login required";
        QTest::newRow("error after the echo") << "!REBOOT\r\nERROR: Not now\r\n" << "ERROR: Not now";
        QTest::newRow("login refused") << "Access denied\r\n" << "Access denied";
        QTest::newRow("unknown command after the echo") << "!reset\r\nUnknown Command\r\n" << "Unknown Command";
        // The phrase has to be a line of its own. Here it sits inside a longer line, so the reply
        // counts as accepted, unlike the row above.
        QTest::newRow("unknown command only within a line") << "Reset of unknown command log\r\n" << "";
        QTest::newRow("error in lower case is no refusal") << "error log cleared\r\n" << "";
    }

    void rebootRefusal()
    {
        QFETCH(QString, reply);
        QFETCH(QString, refusal);
        // The result doubles as verdict and message: empty means the station accepted, otherwise
        // it holds the refusing line without echo and line ends, ready to be shown to the user.
        QCOMPARE(TDeviceView::rebootRefusal(reply), refusal);
    }

    // --- Connect sequence -----------------------------------------------------------------------------------

    void inSyncStation()
    {
        useSavedStation(QStringLiteral("Dam 3"), kSetup);
        // Created before the page so that an update during any part of the sequence is counted.
        QSignalSpy updateView(m_context.get(), &TAppContext::updateCurrentView);
        TTestDeviceView *page = openPage();
        QCOMPARE(m_context->deviceView(), page);
        QVERIFY(sequenceEnded());

        // The order is part of the check: the version comes first because a wrong station type has
        // to end the sequence before anything else is read. The bare "!" that wakes the station is
        // a step too, but is not in this list.
        QCOMPARE(commands(), (QStringList{"!VER", "!STATUS", "!TXSTATUS", "!CURDATA", "!SETUP"}));
        QCOMPARE(shownTexts(), QStringList());
        QVERIFY(page->inSync());
        QVERIFY(page->isRecording());
        QCOMPARE(page->syncIconText(), QStringLiteral("In-sync"));
        QCOMPARE(page->syncIconSource(), QStringLiteral("qrc:///Images/GreenCheck.png"));
        QCOMPARE(page->station()->reportedStationName, QStringLiteral("Dam 3"));
        QCOMPARE(page->station()->txStatusList.size(), 1);
        QCOMPARE(page->station()->currentData.at(0).value, QStringLiteral("12.5"));
        QCOMPARE(page->testStation()->setup->value("M1 UNITS"), QStringLiteral("\u00B0C"));
        QCOMPARE(m_model->currentStation().version, QString::fromUtf8(kVersion));
        // One view update for the whole sequence, not one per reply.
        QCOMPARE(updateView.count(), 1);

        QVERIFY(m_menu->has("Station", "Stations..."));
        // The entry for saving belongs to a station that is not yet in the list;
        // unsavedStationAdoptsSilently() checks the opposite case.
        QVERIFY(!m_menu->has("Station", "Save Station..."));
        QVERIFY(m_menu->has("Setup", "Import Setup..."));
        QVERIFY(m_menu->has("Setup", "Export Setup..."));
        // Counting instead of asking whether the entry exists catches a menu that was filled
        // twice.
        QCOMPARE(m_menu->count("Setup", "Send Setup to Station"), 1);
        QCOMPARE(m_menu->count("Setup", "Get Setup from Station"), 1);
        QVERIFY(m_menu->has("Setup", "Stop Recording..."));
        QVERIFY(!m_menu->has("Setup", "Start Recording..."));
        // The port is taken from the fake station, not written out. A saved station's name stands
        // without the asterisk that marks an unsaved one.
        QCOMPARE(m_context->titles.last(),
                 QStringLiteral("\"Dam 3\" (Quavon QV3-1 - 127.0.0.1:%1)").arg(m_station->port()));
    }

    // The station's setup differs from Quillmar's: the family's sync question; "Yes" sends only what differs and
    // the sequence goes on from the status.
    void differingSetupAsksAndSendsChanges()
    {
        // The stored setup has no M1 entries, whereas the station reports M1 as active and with a
        // unit. That is the whole difference.
        useSavedStation(QStringLiteral("Dam 3"), "!STATION NAME=Dam 3\r!RECORDING=ON\r");
        m_station->addPatternReply(QRegularExpression("^!M1 "), TFakeStation::etx("OK\r\n"));
        m_dlg->script({TScriptedMessageDlg::Accept});
        TTestDeviceView *page = openPage();
        // Connecting the spy after the page was opened loses nothing, since the sequence advances
        // in the event loop, which first runs in sequenceEnded().
        QSignalSpy sendDone(page, &TDeviceView::sendSetupComplete);
        QVERIFY(sequenceEnded());

        QCOMPARE(shownTexts(),
                 QStringList{"Quillmar's setup differs from the station's. Send Quillmar's setup to the station?"});
        QStringList lines = page->sentLines;
        // Sorted, because the test pins which lines are sent and not their order.
        lines.sort();
        // Entries absent from Quillmar's setup are not passed over: the station is told to switch
        // M1 off and to empty its unit, so that both sides end up equal.
        QCOMPARE(lines, (QStringList{"!M1 ACTIVE=OFF", "!M1 UNITS="}));
        QCOMPARE(commands().count("!STATUS"), 2); // the sequence read the status again after the send
        QVERIFY(page->inSync());
        QVERIFY(!page->station()->isSetupChanged());
        QCOMPARE(sendDone.count(), 0); // a send inside the sequence announces nothing
    }

    // A send that fails inside the sequence ends the sequence too.
    void sendFailureInsideSequenceEndsIt()
    {
        useSavedStation(QStringLiteral("Dam 3"), "!STATION NAME=Dam 3\r!RECORDING=ON\r");
        // A silent reply that is used up after one command: the first M1 line of the send runs
        // into the timeout, later ones are not affected by it.
        TFakeStation::Reply once = silent();
        once.times = 1;
        m_station->addPatternReply(QRegularExpression("^!M1 "), once);
        // The first answer accepts the sync question, the second closes the timeout message.
        m_dlg->script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        TTestDeviceView *page = openPage();
        QSignalSpy sendDone(page, &TDeviceView::sendSetupComplete);
        QVERIFY(sequenceEnded());
        QCOMPARE(shownTexts().last(), QStringLiteral("Timed-out sending setup!"));
        // Unlike a successful send inside the sequence, which stays quiet, a failed one is
        // announced, because the sequence will not go on to report anything itself.
        QCOMPARE(sendDone.count(), 1);
        QCOMPARE(sendDone.first().at(0).toBool(), false);
        // The failure's message is answered from the event loop: the next send asks once it has closed, as a user
        // can only do.
        QTRY_VERIFY(!m_dlg->isVisible());

        m_station->addPatternReply(QRegularExpression("^!M1 "), TFakeStation::etx("OK\r\n"));
        m_dlg->script({TScriptedMessageDlg::Accept});
        page->checkSendSetup();
        // The same spy goes on counting, so 2 means one announcement from the failed send and one
        // from this one.
        QTRY_COMPARE_WITH_TIMEOUT(sendDone.count(), 2, 8000);
        QCOMPARE(sendDone.last().at(0).toBool(), true);
        QVERIFY(!page->station()->isSetupChanged());
    }

    void differingSetupTakenFromStation()
    {
        useSavedStation(QStringLiteral("Dam 3"), "!STATION NAME=Dam 3\r!RECORDING=ON\r");
        // Turning the question down means taking over the station's setup, not leaving the
        // difference in place.
        m_dlg->script({TScriptedMessageDlg::Reject});
        TTestDeviceView *page = openPage();
        QVERIFY(sequenceEnded());
        QCOMPARE(m_dlg->shown().size(), 1);
        QVERIFY(page->sentLines.isEmpty());
        QVERIFY(page->inSync());
        QVERIFY(page->testStation()->setup->isOn("M1 ACTIVE"));
        // The stored list entry is updated along with the page; otherwise the same question would
        // come back at the next connection.
        QVERIFY(m_model->currentStation().setup.contains("!M1 ACTIVE=ON"));
    }

    void wrongTypeLeavesCleanly()
    {
        useSavedStation(QStringLiteral("Dam 3"), kSetup);
        // A reply added later for the same command takes precedence over the one the fixture
        // registered.
        m_station->addReply("!VER", TFakeStation::etx("Kyrex 500 Version 1.02 revision 12\r\n"));
        m_dlg->script({TScriptedMessageDlg::Accept});
        TTestDeviceView *page = openPage();
        QSignalSpy exited(page, &TDeviceView::exitDeviceView);
        QTRY_COMPARE_WITH_TIMEOUT(exited.count(), 1, 8000);

        QCOMPARE(shownTexts(), QStringList{"The reported station type \"Kyrex 500\" does not match the selected "
                                           "station type, \"Quavon QV3-1\""});
        QCOMPARE(m_dlg->shown().first().icon, int(TMessageDlg::ErrorIcon));
        // Nothing after the version was asked, so neither status nor setup of a station of the
        // wrong type is ever read into the page.
        QCOMPARE(commands(), QStringList{"!VER"});
        QVERIFY(!page->inConnectSequence());
        QTRY_VERIFY(!m_io->isConnected());
        QVERIFY(m_menu->entries.isEmpty());
        QVERIFY(m_menu->resetCount >= 1);
        QCOMPARE(m_context->titles.last(), QString());
        QCOMPARE(m_context->deviceView(), nullptr);
        // One terminator is left, as before the page came: leaving takes back those the page had
        // added to the shared link.
        QCOMPARE(m_io->terminators().size(), 1);
        // Later link events no longer reach the page.
        const QStringList before = m_menu->entries;
        // The signal is emitted by hand to imitate the link coming up after the page has left. The
        // short wait lets queued slots run, which could otherwise refill the menu unnoticed.
        emit m_io->connected();
        QTest::qWait(50);
        QCOMPARE(m_menu->entries, before);
    }

    // A failure at any step ends the sequence; nothing stays pending, so a later send is one outside a sequence.
    void failureAtEachStepEndsSequence_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<bool>("linkStaysUp");
        QTest::newRow("wake-up") << QByteArray("!") << false;
        QTest::newRow("version") << QByteArray("!VER") << false;
        QTest::newRow("status") << QByteArray("!STATUS") << false;
        QTest::newRow("tx status") << QByteArray("!TXSTATUS") << false;
        QTest::newRow("current data") << QByteArray("!CURDATA") << false;
        QTest::newRow("setup") << QByteArray("!SETUP") << false;
        // An empty command stands for the download step, which is no station command but is made
        // to fail through TFakeDownload. It is the one row in which the connection survives the
        // failure.
        QTest::newRow("recent data") << QByteArray() << true;
    }

    void failureAtEachStepEndsSequence()
    {
        QFETCH(QByteArray, command);
        QFETCH(bool, linkStaysUp);
        useSavedStation(QStringLiteral("Dam 3"), kSetup);
        // The download step is switched on for its own row alone, so the other rows fail at the
        // command they name.
        m_model->setGetRecentDataOnConnect(command.isEmpty());
        if (command.isEmpty())
            TFakeDownload::outcome = QStringLiteral("timeout");
        else
            m_station->addReply(command, silent());
        m_dlg->script({TScriptedMessageDlg::Accept});
        TTestDeviceView *page = openPage();
        QVERIFY(sequenceEnded());
        QCOMPARE(m_sequenceStates.last(), false);
        // One failure gives one message, even where the link closes as a consequence.
        QCOMPARE(m_dlg->shown().size(), 1);
        QCOMPARE(m_dlg->shown().first().icon, int(TMessageDlg::ErrorIcon));
        // A station that does not answer a command is disconnected; a failed download leaves a
        // working link, which is kept.
        if (linkStaysUp) {
            QCOMPARE(TFakeDownload::starts, 1);
            QVERIFY(m_io->isConnected());
        } else {
            QTRY_VERIFY(!m_io->isConnected());
        }
        QCOMPARE(m_context->deviceView(), page);

        // The station answers again; a send now is one outside the sequence (once the failure's message is
        // answered: a question asked while it shows would be dropped).
        answerStation();
        QTRY_VERIFY(!m_dlg->isVisible());
        m_dlg->script({TScriptedMessageDlg::Accept});
        QSignalSpy sendDone(page, &TDeviceView::sendSetupComplete);
        page->checkSendSetup();
        QTRY_COMPARE_WITH_TIMEOUT(sendDone.count(), 1, 8000);
        QCOMPARE(sendDone.first().at(0).toBool(), true);
        QVERIFY(!page->inConnectSequence());
        // The sequence was entered once. A second true here would mean that the later send had
        // been mistaken for part of a sequence, or had begun a new one.
        QCOMPARE(m_sequenceStates.count(true), 1);
    }

    void reportedNameQuestion_data()
    {
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("setupRead");
        QTest::newRow("name differs, check") << "Dam Three" << int(TScriptedMessageDlg::Accept) << true << true;
        QTest::newRow("name differs, skip") << "Dam Three" << int(TScriptedMessageDlg::Reject) << true << false;
        // Names are compared without regard to case: "DAM 3" is the same station as "Dam 3", so no
        // question appears and no setup is read.
        QTest::newRow("differs only in case") << "DAM 3" << int(TScriptedMessageDlg::Accept) << false << false;
    }

    void reportedNameQuestion()
    {
        QFETCH(QString, storedName);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, setupRead);
        // With false as the last argument the sequence does not read the setup of its own accord,
        // so "!SETUP" among the commands shows that the question was accepted.
        useSavedStation(storedName, kSetup, false);
        // A setup check finds the station's name differing from Quillmar's too: its question is left unanswered
        // with "Cancel".
        m_dlg->script({TScriptedMessageDlg::Answer(answer), TScriptedMessageDlg::Option});
        openPage();
        QVERIFY(sequenceEnded());
        const QString question = QStringLiteral("The reported station name (\"Dam 3\") differs from the name in "
                                                "Quillmar! Would you like to see what other differences might exist?");
        // Looks for this one question instead of comparing the whole list, because accepting it
        // can bring up the sync question as well.
        QCOMPARE(shownTexts().contains(question), asked);
        QCOMPARE(commands().contains("!SETUP"), setupRead);
    }

    void upgradeOfferedAtTheEnd()
    {
        useSavedStation(QStringLiteral("Dam 3"), kSetup);
        m_dlg->script({TScriptedMessageDlg::Reject});
        QSignalSpy updateView(m_context.get(), &TAppContext::updateCurrentView);
        // Built by hand and not through openPage(), because the upgrade has to be known before the
        // sequence starts. The order counts: set the upgrade, watch the page, then call
        // complete(), which sets the sequence going.
        TTestDeviceView *page = new TTestDeviceView;
        m_page.reset(page);
        page->testStation()->availableUpgrade = QStringLiteral("v8.30, r3500");
        watchPage(page);
        page->complete();
        QVERIFY(sequenceEnded());
        QTRY_COMPARE(updateView.count(), 1);
        QCOMPARE(shownTexts(), QStringList{"An upgrade for this station is available! Upgrade now to v8.30, r3500?"});
        const int diagnostics = 0;
        // The offer was declined and the tab is added only now, yet it carries the badge: the hint
        // depends neither on the answer nor on the tab existing when the sequence ended.
        page->tabMgr()->add("Diagnostics", "Diag", "qrc:///qml/Diagnostics.qml", "qrc:/Images/WrenchIcon.png");
        QVERIFY(page->tabMgr()->tabBadgeEnabled(diagnostics));
        QCOMPARE(page->tabMgr()->tabBadgeTooltip(diagnostics), QStringLiteral("An upgrade is available!"));
    }

    void recentDataFetchedOncePerPage()
    {
        useSavedStation(QStringLiteral("Dam 3"), kSetup);
        m_model->setGetRecentDataOnConnect(true);
        QSignalSpy recent(m_context.get(), &TAppContext::recentDataChanged);
        TTestDeviceView *page = openPage();
        QVERIFY(sequenceEnded());
        QCOMPARE(TFakeDownload::starts, 1);
        QCOMPARE(recent.count(), 1);
        // Forgets the first sequence, so that the next sequenceEnded() judges the one started by
        // reload().
        m_sequenceStates.clear();
        page->reload();
        QVERIFY(sequenceEnded());
        // Still one download after two sequences: the page remembers that it has fetched the
        // recent data.
        QCOMPARE(TFakeDownload::starts, 1);
    }

    // "Download recent data" from a dashboard that brings nothing of the past week says how many readings
    // arrived and that none falls in the period; one that brings a reading of the period says nothing (the
    // graphs show it), and neither does the connect sequence's own download.
    void recentDataOutsideThePeriodIsTold_data()
    {
        QTest::addColumn<int>("oldReadings");
        QTest::addColumn<bool>("oneInPeriod");
        QTest::addColumn<QString>("notice");
        // The three rows give 0, 12 and 13 readings. A single one inside the period is enough to
        // suppress the notice, however many older ones come with it.
        QTest::newRow("nothing arrived") << 0 << false << "No readings arrived for the last 7 days.";
        QTest::newRow("only older readings") << 12 << false
                                             << "12 readings arrived, none of them from the last 7 days.";
        QTest::newRow("one of the period") << 12 << true << "";
    }

    void recentDataOutsideThePeriodIsTold()
    {
        QFETCH(int, oldReadings);
        QFETCH(bool, oneInPeriod);
        QFETCH(QString, notice);
        useSavedStation(QStringLiteral("Dam 3"), kSetup);
        m_model->setGetRecentDataOnConnect(true);
        TFakeDownload::keepsRecord = true;
        QSignalSpy recent(m_context.get(), &TAppContext::recentDataChanged);
        TTestDeviceView *page = openPage();
        QVERIFY(sequenceEnded());
        // The sequence's own download brought nothing either and still showed no message; that is
        // the baseline for the download asked for below.
        QCOMPARE(recent.count(), 1);
        QCOMPARE(shownTexts(), QStringList());

        // The download's record is made for the page's station.
        TDownloadContext::setStationSource([page] { return page->station(); });
        // The source captures the page by pointer and is held statically, so it must be cleared
        // before the page goes. The guard also does so when a failed comparison returns from the
        // test early.
        auto restore = qScopeGuard([] { TDownloadContext::setStationSource({}); });
        // Readings on the station's clock: older ones a month back, and one of a minute ago.
        const QDateTime now = TStationTime::stationNow(page->station()->clockOffset);
        const auto reading = [](const QDateTime &fields) {
            TReading r;
            r.name = r.label = QStringLiteral("M1");
            r.value = QStringLiteral("1.5");
            r.quality = QStringLiteral("G");
            r.timestamp = fields;
            return r;
        };
        // Twelve readings ten minutes apart span 110 minutes, so even the last of them stays about
        // 30 days back, far outside the 7 days.
        for (int i = 0; i < oldReadings; ++i)
            TFakeDownload::given << reading(now.addDays(-30).addSecs(600 * i));
        if (oneInPeriod)
            TFakeDownload::given << reading(now.addSecs(-60));

        page->initiateGetRecentData();
        // The second change is this download's; the first came from the connect sequence.
        QTRY_COMPARE(recent.count(), 2);
        QCOMPARE(shownTexts(), notice.isEmpty() ? QStringList() : QStringList{notice});
    }

    void offlineDoesNotConnect()
    {
        useSavedStation(QStringLiteral("Dam 3"), kSetup);
        m_context->setConnectOffline(true);
        TTestDeviceView *page = openPage();
        // The stored setup is loaded without a link, which gives the test an event to wait for
        // although no sequence runs.
        QSignalSpy loaded(page, &TDeviceView::setupLoaded);
        QTRY_COMPARE(loaded.count(), 1);
        // Leaves time for an unwanted connection attempt to reach the station before the count is
        // checked.
        QTest::qWait(100);
        QCOMPARE(m_station->connectionCount(), 0);
        QVERIFY(!page->inConnectSequence());
        QCOMPARE(page->syncIconText(), QStringLiteral("Offline"));
        // A reload must respect the offline choice as well and not fall back to connecting.
        page->reload();
        QTest::qWait(100);
        QCOMPARE(m_station->connectionCount(), 0);
    }

    // --- Setup check, get and adoption ------------------------------------------------------------------------

    void unsavedStationAdoptsSilently()
    {
        useNewStation();
        TTestDeviceView *page = openPage();
        QVERIFY(sequenceEnded());
        QCOMPARE(shownTexts(), QStringList());
        // The page takes the name the station reports, while the list entry keeps its placeholder
        // name until the user saves. The asterisk in the title shows that state.
        QCOMPARE(page->stationName(), QStringLiteral("Dam 3"));
        QCOMPARE(m_model->getName(0), TStationSettingsModel::newStationName());
        QVERIFY(page->inSync());
        QVERIFY(m_menu->has("Station", "Save Station..."));
        QVERIFY(m_context->titles.last().startsWith(QStringLiteral("\"Dam 3\"*")));
    }

    void unsavedStationWithUserChangeIsAsked()
    {
        useNewStation();
        TTestDeviceView *page = openPage();
        // The event loop has not run since the page was opened, so this edit is in place before
        // the station's setup arrives. It is what turns the silent adoption of the previous test
        // into a question.
        page->testStation()->setSetupValue(QStringLiteral("M3 ACTIVE"), QStringLiteral("ON"));
        m_dlg->script({TScriptedMessageDlg::Option});
        QVERIFY(sequenceEnded());
        QCOMPARE(shownTexts(),
                 QStringList{"Quillmar's setup differs from the station's. Send Quillmar's setup to the station?"});
        // Cancelling keeps the user's edit; the received setup does not overwrite it.
        QVERIFY(page->testStation()->setup->isOn("M3 ACTIVE"));
    }

    void plainGetAsksBeforeSaving()
    {
        useSavedStation(QStringLiteral("Dam 3"), kSetup);
        TTestDeviceView *page = openPage();
        QVERIFY(sequenceEnded());
        // Replaced only after the sequence, so the page is in sync with the old setup and then
        // finds a different one: M2 on, and no M1.
        m_station->addReply("!SETUP", TFakeStation::etx("!STATION NAME=Dam 3\r\n!RECORDING=ON\r\n!M2 ACTIVE=ON\r\n"));
        m_dlg->script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        QSignalSpy loaded(page, &TDeviceView::setupLoaded);
        page->refreshSetup();
        QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 5000);
        QCOMPARE(shownTexts(), (QStringList{"Get setup from station?", "Save received setup in Quillmar?"}));
        QVERIFY(page->testStation()->setup->isOn("M2 ACTIVE"));
        // A received setup replaces the page's setup and is not merged into it: M1 was on before,
        // is not mentioned in the reply and so is off now.
        QVERIFY(!page->testStation()->setup->isOn("M1 ACTIVE"));
        QVERIFY(page->inSync());
    }

    // A get whose setup names the station otherwise renames the saved entry, and tells the user so.
    void getRenamesTheEntryAndSaysSo()
    {
        useSavedStation(QStringLiteral("River Gauge QV3"), kSetup, false);
        m_dlg->script({TScriptedMessageDlg::Reject}); // the reported-name question of the sequence
        TTestDeviceView *page = openPage();
        QVERIFY(sequenceEnded());
        // The answers go to the get question, the save question and the notice about the new name,
        // in that order.
        m_dlg->script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        QSignalSpy loaded(page, &TDeviceView::setupLoaded);
        page->refreshSetup();
        QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 5000);
        // Texts add up over the whole test: one question from the sequence and three from the get.
        QTRY_COMPARE(shownTexts().size(), 4);
        QCOMPARE(shownTexts().last(), QStringLiteral("The station calls itself \"Dam 3\"; the list entry "
                                                     "\"River Gauge QV3\" now has that name."));
        QCOMPARE(m_model->currentStation().name, QStringLiteral("Dam 3"));
        // The entry was renamed in place; no second one under the old name is left behind.
        QCOMPARE(m_model->findStation(QStringLiteral("River Gauge QV3")), -1);
    }

    void invalidSetupRetriedOnce_data()
    {
        QTest::addColumn<int>("invalidReplies");
        QTest::newRow("second reply valid") << 1;
        QTest::newRow("both invalid") << 2;
    }

    void invalidSetupRetriedOnce()
    {
        QFETCH(int, invalidReplies);
        useSavedStation(QStringLiteral("Dam 3"), kSetup);
        TFakeStation::Reply bad = TFakeStation::etx("SETUP NOT READY\r\n");
        // With 1 the repeated "!SETUP" gets the valid reply, with 2 the repetition fails as well.
        bad.times = invalidReplies;
        m_station->addReply("!SETUP", bad);
        // The exhausted entry is skipped; the earlier valid one answers again.
        TTestDeviceView *page = openPage();
        if (invalidReplies == 1) {
            QVERIFY(sequenceEnded());
            QCOMPARE(shownTexts(), QStringList());
            QVERIFY(page->inSync());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(m_dlg->shown().size(), 1, 8000);
            // What the refusal means and what to do, with the station's own reason.
            QCOMPARE(shownTexts(),
                     QStringList{"The station's setup could not be read: Invalid setup entry: SETUP NOT READY\n\n"
                                 "Nothing was changed, in Quillmar or on the station. Choose \"Get Setup from "
                                 "Station\" in the Setup menu to try again; should it fail again, restart the station "
                                 "and connect once more."});
            QVERIFY(!page->inConnectSequence());
            QCOMPARE(m_sequenceStates.last(), false);
            QVERIFY(!page->isReceivedSetupValid());
        }
        // Two reads in both rows: the first and one retry. A valid second reply ends the matter,
        // and an invalid one does not lead to a third attempt.
        QCOMPARE(commands().count("!SETUP"), 2);
    }

    // --- Send, reboot, recording --------------------------------------------------------------------------------

    void statusRefreshFailureAfterSendCountsAsSent()
    {
        useSavedStation(QStringLiteral("Dam 3"), kSetup);
        TTestDeviceView *page = openPage();
        QVERIFY(sequenceEnded());
        page->testStation()->setSetupValue(QStringLiteral("M2 ACTIVE"), QStringLiteral("ON"));
        // Silenced only now, after the sequence has had its status. The setup line itself is still
        // accepted, so just the refresh that follows the send fails.
        m_station->addReply("!STATUS", silent());
        m_dlg->script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        QSignalSpy sendDone(page, &TDeviceView::sendSetupComplete);
        page->checkSendSetup();
        QTRY_COMPARE_WITH_TIMEOUT(sendDone.count(), 1, 8000);
        // What counts is that the station took the lines. The failed refresh is therefore a
        // warning, and the setup is no longer marked as changed.
        QCOMPARE(sendDone.first().at(0).toBool(), true);
        QCOMPARE(page->sentLines, QStringList{"!M2 ACTIVE=ON"});
        QCOMPARE(shownTexts(), (QStringList{"Send setup to station?", "Setup sent, status refresh failed!"}));
        QCOMPARE(m_dlg->shown().last().icon, int(TMessageDlg::WarningIcon));
        QVERIFY(!page->station()->isSetupChanged());
    }

    void sendWithoutChangesOutsideSequence()
    {
        useSavedStation(QStringLiteral("Dam 3"), kSetup);
        TTestDeviceView *page = openPage();
        QVERIFY(sequenceEnded());
        // Drops the commands of the connect sequence, so the list below holds those of the send
        // alone.
        m_station->clearRecorded();
        m_dlg->script({TScriptedMessageDlg::Accept});
        QSignalSpy sendDone(page, &TDeviceView::sendSetupComplete);
        page->checkSendSetup();
        QTRY_COMPARE_WITH_TIMEOUT(sendDone.count(), 1, 5000);
        // With nothing to send the result is still success, so a receiver waiting for completion
        // is not left hanging.
        QCOMPARE(sendDone.first().at(0).toBool(), true);
        // What the station reports besides its status is read again after the send as well.
        QCOMPARE(commands(), (QStringList{"!STATUS", "!TXSTATUS", "!CURDATA"}));
    }

    void sendQuestionNoOffersGet()
    {
        useSavedStation(QStringLiteral("Dam 3"), kSetup);
        TTestDeviceView *page = openPage();
        QVERIFY(sequenceEnded());
        m_dlg->script({TScriptedMessageDlg::Reject, TScriptedMessageDlg::Reject});
        // Declining to send leads on to the offer of a get; declining that too ends the exchange
        // with nothing transferred.
        page->getInSync();
        QTRY_COMPARE(m_dlg->shown().size(), 2);
        QCOMPARE(shownTexts(), (QStringList{"Send setup to station?", "Get setup from station?"}));
        // The answer to the second question comes from the event loop: a question asked while that dialog is
        // still open is refused, as it is for a user.
        QTRY_VERIFY(!m_dlg->isVisible());
        m_dlg->script({TScriptedMessageDlg::Reject});
        // With false the follow-up offer is left out. The count rises from 2 to 3 for the send
        // question and must still be 3 after the wait, which gives a fourth dialog the chance to
        // appear.
        page->checkSendSetup(false);
        QTRY_COMPARE(m_dlg->shown().size(), 3);
        QTest::qWait(50);
        QCOMPARE(m_dlg->shown().size(), 3);
    }

    void cloudDecodeQuestionSkippedWhenHidden()
    {
        useSavedStation(QStringLiteral("Dam 3"), kSetup);
        TTestDeviceView *page = openPage();
        QVERIFY(sequenceEnded());
        // Switching on a transmission is the change that brings up the question with the checkbox.
        page->testStation()->setSetupValue(QStringLiteral("TX1 ENABLE"), QStringLiteral("ON"));
        m_dlg->setCheckboxTicked(true);
        // One answer is enough, as checkInitiateSendSetup() does not add the plain send question
        // here.
        m_dlg->script({TScriptedMessageDlg::Accept});
        QSignalSpy sendDone(page, &TDeviceView::sendSetupComplete);
        page->checkInitiateSendSetup();
        QTRY_COMPARE_WITH_TIMEOUT(sendDone.count(), 1, 5000);
        QCOMPARE(m_dlg->shown().first().checkboxKey, QStringLiteral("HideNimbrelCloudWarnings"));
        // The box was ticked: the next send goes without the question.
        page->testStation()->setSetupValue(QStringLiteral("TX1 INTERVAL"), QStringLiteral("00:30:00"));
        page->testStation()->setSetupValue(QStringLiteral("TX1 ENABLE"), QStringLiteral("OFF"));
        page->checkInitiateSendSetup();
        QTRY_COMPARE_WITH_TIMEOUT(sendDone.count(), 2, 5000);
        // Still the one dialog from the first send, although the second send transferred changes
        // of its own.
        QCOMPARE(m_dlg->shown().size(), 1);
    }

    void rebootAfterSend_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("refused");
        // This reply carries no end mark, because it is the word "Rebooting..." that completes it;
        // the refusal in the next row ends in the ordinary way.
        QTest::newRow("station reboots") << QByteArray("!REBOOT\r\nRebooting...") << false;
        QTest::newRow("station refuses") << TFakeStation::etx("ERROR: Login required\r\n") << true;
    }

    void rebootAfterSend()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, refused);
        useSavedStation(QStringLiteral("Dam 3"), kSetup);
        TTestDeviceView *page = openPage();
        QVERIFY(sequenceEnded());
        m_station->addReply("!REBOOT", reply);
        // A change of the server port is one that needs a reboot, so the send leads on to the
        // reboot question.
        page->testStation()->setSetupValue(QStringLiteral("SERVER PORT"), QStringLiteral("3002"));
        // Send question, reboot question and, in the refused row, the message with the station's
        // reason. The other row leaves the third answer unused.
        m_dlg->script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        QSignalSpy sendDone(page, &TDeviceView::sendSetupComplete);
        page->checkSendSetup();
        QTRY_VERIFY_WITH_TIMEOUT(commands().contains("!REBOOT"), 5000);
        QCOMPARE(page->sentLines, QStringList{"!SERVER PORT=3002"});
        QVERIFY(m_io->terminators().contains("Rebooting..."));
        if (refused) {
            QTRY_COMPARE_WITH_TIMEOUT(m_dlg->shown().size(), 3, 5000);
            QCOMPARE(m_dlg->shown().last().text, QStringLiteral("The station did not reboot: ERROR: Login required"));
            // A disconnection could also come with a delay, so the link is checked again after
            // more than a second.
            QTest::qWait(1300);
            QVERIFY(m_io->isConnected());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!m_io->isConnected(), 4000);
            QCOMPARE(m_dlg->shown().size(), 2);
            QCOMPARE(m_dlg->shown().at(1).text, QStringLiteral("This will issue the reboot command and then "
                                                                 "disconnect. Are you sure you want to continue?"));
            // The page hears of the drop through a queued signal, a moment after the link reports it.
            QTRY_VERIFY(!page->isReceivedSetupValid());
            QCOMPARE(page->syncIconText(), QStringLiteral("Offline"));
        }
        // In neither row is the send announced as complete: once a reboot follows, the usual
        // completion does not take place.
        QCOMPARE(sendDone.count(), 0);
    }

    void recordingFollowsTheStation()
    {
        useSavedStation(QStringLiteral("Dam 3"), kSetup);
        m_statusReply = kStatusOff;
        answerRecording();
        TTestDeviceView *page = openPage();
        QVERIFY(sequenceEnded());
        QVERIFY(!page->isRecording());
        QCOMPARE(page->syncIconText(), QStringLiteral("Rec Off!"));
        QVERIFY(m_menu->has("Setup", "Start Recording..."));

        m_dlg->script({TScriptedMessageDlg::Accept});
        QSignalSpy statusChanged(page, &TDeviceView::statusChanged);
        // Goes through the menu entry, so this path includes the question before the command.
        m_menu->choose("Start Recording...", "Setup");
        QTRY_VERIFY_WITH_TIMEOUT(page->isRecording(), 5000);
        QCOMPARE(m_dlg->shown().last().text, QStringLiteral("Start recording?"));
        QCOMPARE(page->syncIconText(), QStringLiteral("In-sync"));
        QVERIFY(m_menu->has("Setup", "Stop Recording..."));
        QVERIFY(!m_menu->has("Setup", "Start Recording..."));

        // Once the page's status read after the change has ended: chosen in the middle of it, the stop would wait
        // for the replaced read's reply to end, as long as this fixture's whole response time.
        QTRY_VERIFY_WITH_TIMEOUT(m_client->isLinkIdle(), 5000);
        m_dlg->script({TScriptedMessageDlg::Accept});
        m_menu->choose("Stop Recording...", "Setup");
        QTRY_VERIFY_WITH_TIMEOUT(!page->isRecording(), 5000);
        QVERIFY(m_menu->has("Setup", "Start Recording..."));
        // Start and stop share one place in the menu: after two changes exactly one of them is
        // there.
        QCOMPARE(m_menu->count("Setup", "Start Recording...") + m_menu->count("Setup", "Stop Recording..."), 1);
    }

    // A recording change asked for while a status refresh still reads (its current data in flight) waits for
    // that refresh: the refresh takes its reply, the change goes out after it and gets its own.
    void recordingChangeWaitsForTheRefreshUnderWay_data()
    {
        QTest::addColumn<bool>("start");
        QTest::newRow("start") << true;
        QTest::newRow("stop") << false;
    }

    void recordingChangeWaitsForTheRefreshUnderWay()
    {
        QFETCH(bool, start);
        int before = 0;
        TTestDeviceView *page = askRecordingChangeDuringRefresh(start, &before);
        QVERIFY(page);
        const int shown = m_dlg->shown().size();
        QSignalSpy currentData(page, &TDeviceView::currentDataChanged);
        // Sends the reply the handler has been holding back. It has to end the refresh's read;
        // taken for the reply to the recording command it would be lost as data.
        m_station->send(TFakeStation::etx("M1,7.25\r\n"));

        QTRY_COMPARE_WITH_TIMEOUT(page->isRecording(), start, 5000);
        // The handler still holds back current data, so the refresh after the change cannot add a
        // signal. The one counted belongs to the reply sent above.
        QCOMPARE(currentData.count(), 1);
        QCOMPARE(page->station()->currentData.at(0).value, QStringLiteral("7.25"));
        const QStringList sent = commands().mid(before);
        // Only the first five are compared, because the status refresh after the change is still
        // going on and may have sent more by now.
        QCOMPARE(sent.mid(0, 5), (QStringList{"!STATUS", "!TXSTATUS", "!CURDATA",
                                              start ? "!RECORDING=ON" : "!RECORDING=OFF", "!STATUS"}));
        QCOMPARE(m_dlg->shown().size(), shown);
    }

    // A recording change waiting for the link when the link goes down is given up, and the page says so after
    // whatever the loss itself showed; nothing of it reaches the station later.
    void recordingChangeGivenUpWithTheLink_data()
    {
        QTest::addColumn<bool>("start");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << true
                               << "Recording was not started: the connection closed before the command could be sent.";
        QTest::newRow("stop") << false
                              << "Recording was not stopped: the connection closed before the command could be sent.";
    }

    void recordingChangeGivenUpWithTheLink()
    {
        QFETCH(bool, start);
        QFETCH(QString, text);
        int before = 0;
        QVERIFY(askRecordingChangeDuringRefresh(start, &before));
        const int shown = m_dlg->shown().size();
        // Two answers, one for a message about the lost connection and one for the notice about
        // recording.
        m_dlg->script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        // The connection closes while "!CURDATA" is still unanswered and the recording change
        // waits behind it.
        m_station->closeClient();

        QTRY_VERIFY_WITH_TIMEOUT(m_dlg->shown().size() > shown && m_dlg->shown().last().text == text, 5000);
        QCOMPARE(m_dlg->shown().last().icon, int(TMessageDlg::ErrorIcon));
        // Time for a command that was merely delayed to show up at the station before its absence
        // is checked.
        QTest::qWait(300);
        QVERIFY(!commands().contains(start ? "!RECORDING=ON" : "!RECORDING=OFF"));
    }

    void recordingTimeout_data()
    {
        QTest::addColumn<bool>("start");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << true << "Timed-out starting recording!";
        QTest::newRow("stop") << false << "Timed-out stopping recording!";
    }

    void recordingTimeout()
    {
        QFETCH(bool, start);
        QFETCH(QString, text);
        useSavedStation(QStringLiteral("Dam 3"), kSetup);
        TTestDeviceView *page = openPage();
        QVERIFY(sequenceEnded());
        // Registered after the sequence, so the station falls silent for this one command and
        // everything before it works normally.
        m_station->addReply(start ? "!RECORDING=ON" : "!RECORDING=OFF", silent());
        if (start)
            page->initiateStartRecording();
        else
            page->initiateStopRecording();
        QTRY_COMPARE_WITH_TIMEOUT(m_dlg->shown().size(), 1, 5000);
        QCOMPARE(m_dlg->shown().first().text, text);
    }

    void measureAll()
    {
        useSavedStation(QStringLiteral("Dam 3"), kSetup);
        m_station->addReply("!MEAS", TFakeStation::etx("M1,13.5\r\n"));
        TTestDeviceView *page = openPage();
        QVERIFY(sequenceEnded());
        QSignalSpy data(page, &TDeviceView::currentDataChanged);
        page->checkMeasureAll(); // no change pending: measures at once
        QTRY_COMPARE_WITH_TIMEOUT(data.count(), 1, 5000);
        QCOMPARE(page->station()->currentData.at(0).value, QStringLiteral("13.5"));
        QCOMPARE(m_client->commandTimeout(), fastTimings().responseLong); // the default again after the command

        // Takes the place of the reply with readings, so the second measurement ends in the
        // station's own timeout text, not in silence on the link.
        m_station->addReply("!MEAS", TFakeStation::etx("M2 did not complete in time\r\n"));
        page->initiateMeasureAll();
        QTRY_COMPARE_WITH_TIMEOUT(m_dlg->shown().size(), 1, 5000);
        QVERIFY(m_dlg->shown().first().text.startsWith(QStringLiteral("Timed-out waiting for one or more")));
        // The count is still that of the first measurement: a text without readings neither
        // signals new data nor touches the stored value.
        QCOMPARE(data.count(), 1);
        QCOMPARE(page->station()->currentData.at(0).value, QStringLiteral("13.5"));
    }

    // A measure-all the station turns down holds no readings: the user reads its words, the current data stay.
    // A value that reads "ERROR" further on is a reading like any other.
    void measureAllRefused_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("text");
        QTest::newRow("error") << QByteArray("ERROR: Access denied\r\n")
                               << "The station did not take new measurements: ERROR: Access denied";
        // The blank line before and the prompt after the words are cut away; the message shows the
        // words alone.
        QTest::newRow("unknown command") << QByteArray("\r\nunknown command\r\n>")
                                         << "The station did not take new measurements: unknown command";
        // An empty text marks the row as accepted. "ERROR" stands here as the value of M2 and does
        // not begin the reply, so both lines are read as data.
        QTest::newRow("a value reading ERROR") << QByteArray("M1,13.5\r\nM2,ERROR\r\n") << QString();
    }

    void measureAllRefused()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, text);
        useSavedStation(QStringLiteral("Dam 3"), kSetup);
        TTestDeviceView *page = openPage();
        QVERIFY(sequenceEnded());
        // Fixes the value from the connect sequence, so that the check at the end proves it was
        // kept and not just set again.
        QCOMPARE(page->station()->currentData.at(0).value, QStringLiteral("12.5"));
        m_station->addReply("!MEAS", TFakeStation::etx(reply));
        QSignalSpy data(page, &TDeviceView::currentDataChanged);
        page->initiateMeasureAll();
        if (text.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(data.count(), 1, 5000);
            QCOMPARE(page->station()->currentData.at(0).value, QStringLiteral("13.5"));
            QCOMPARE(m_dlg->shown().size(), 0);
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_dlg->shown().size(), 1, 5000);
        QCOMPARE(m_dlg->shown().first().text, text);
        QCOMPARE(m_dlg->shown().first().icon, int(TMessageDlg::ErrorIcon));
        QCOMPARE(data.count(), 0);
        QCOMPARE(page->station()->currentData.at(0).value, QStringLiteral("12.5"));
    }

    // A send that measures all channels afterwards reports its success once the measurements have ended, so a
    // receiver that sends a command of its own from sendSetupComplete(true) has it sent and gets its reply.
    void receiverCommandFollowsTheMeasureAllAfterASend_data()
    {
        QTest::addColumn<QByteArray>("measureReply");
        QTest::newRow("measured") << QByteArray("M1,13.5\r\n");
        // The send has succeeded even when the measurement afterwards has not, so both rows expect
        // a completion with true.
        QTest::newRow("measurement timed out") << QByteArray("M2 did not complete in time\r\n");
    }

    void receiverCommandFollowsTheMeasureAllAfterASend()
    {
        QFETCH(QByteArray, measureReply);
        useSavedStation(QStringLiteral("Dam 3"), kSetup);
        m_station->addReply("!MEAS", TFakeStation::etx(measureReply));
        m_station->addReply("!M1 MEAS", TFakeStation::etx("M1,14.0\r\n"));
        TTestDeviceView *page = openPage();
        QVERIFY(sequenceEnded());
        m_station->clearRecorded();
        m_dlg->script({TScriptedMessageDlg::Accept});
        TCmdRecorder receiver; // an editor that sends its own command once the send is done
        QList<bool> completions;
        // Naming the receiver as context ends the connection when it is destroyed. The page lives
        // on until cleanup() and could otherwise signal into local variables that are gone.
        connect(page, &TDeviceView::sendSetupComplete, &receiver, [&](bool success) {
            completions << success;
            // Attached before the command is sent, so its result cannot be missed.
            receiver.attach(m_client.get());
            m_client->sendCommand(QStringLiteral("!M1 MEAS"), QString(), true, true, true);
        });
        page->sendSetupAndMeasureAll();
        QTRY_COMPARE_WITH_TIMEOUT(receiver.results.size(), 1, 8000);
        QCOMPARE(receiver.results.size(), 1);
        QCOMPARE(receiver.results.first().trimmed(), QStringLiteral("complete:M1,14.0"));
        QCOMPARE(completions, QList<bool>{true});
        // "!MEAS" takes the place of "!CURDATA" in the reads after a send, and the receiver's
        // command comes behind it, not in between.
        QCOMPARE(commands(), (QStringList{"!STATUS", "!TXSTATUS", "!MEAS", "!M1 MEAS"}));
    }

    // --- Leaving ----------------------------------------------------------------------------------------------

    void stationsMenuLeavesCleanly()
    {
        useSavedStation(QStringLiteral("Dam 3"), kSetup);
        TTestDeviceView *page = openPage();
        QVERIFY(sequenceEnded());
        QSignalSpy exited(page, &TDeviceView::exitDeviceView);
        m_menu->choose("Stations...", "Station");
        QTRY_COMPARE_WITH_TIMEOUT(exited.count(), 1, 5000);
        QVERIFY(!m_io->isConnected());
        QVERIFY(m_menu->entries.isEmpty());
        QCOMPARE(m_context->titles.last(), QString());
        QCOMPARE(m_context->deviceView(), nullptr);
        // Without unsaved or unsent changes the page leaves without asking.
        QCOMPARE(m_dlg->shown().size(), 0);
    }

    // Closing the program while the Data tab downloads the log asks about the download first. "Yes" stops it
    // through its own cancel and then leaves as usual; "No" leaves the download running and the page open.
    void closingDuringLogDownloadAsksAboutItFirst_data()
    {
        QTest::addColumn<bool>("stop");
        QTest::newRow("stop and close") << true;
        QTest::newRow("keep downloading") << false;
    }

    void closingDuringLogDownloadAsksAboutItFirst()
    {
        QFETCH(bool, stop);
        useSavedStation(QStringLiteral("Dam 3"), kSetup);
        TTestDeviceView *page = openPage();
        QVERIFY(sequenceEnded());
        // The station sends its log slowly: one byte every 50 ms.
        TFakeStation::Reply slowLog(QByteArray("2024/03/04 10:00:00,M1,1.5\r\n").repeated(20));
        slowLog.trickleMs = 50;
        TPageLogDownload log(page, m_client.get(), m_station.get(), slowLog);
        TDownloader &download = log.download;
        QSignalSpy cancelled(&download, &TDownloader::cancel);
        // The question depends on a download that is really under way, so the test waits until its
        // command has reached the station.
        QTRY_VERIFY(!commands().filter(QRegularExpression(QStringLiteral("^!LOG "))).isEmpty());
        QVERIFY(page->isLogDownloadRunning());

        m_dlg->script({stop ? TScriptedMessageDlg::Accept : TScriptedMessageDlg::Reject});
        page->checkExitApp();
        QTRY_COMPARE(m_dlg->shown().size(), 1);
        QCOMPARE(shownTexts().first(),
                 QStringLiteral("A log download is running. Stop it, keeping what has arrived so far, and go on?"));
        if (stop) {
            QTRY_COMPARE_WITH_TIMEOUT(m_context->exits, 1, 5000);
            QCOMPARE(cancelled.count(), 1);
            QVERIFY(!m_io->isConnected());
            // The question about the download is the only one; leaving afterwards does not ask
            // again.
            QCOMPARE(m_dlg->shown().size(), 1);
            return;
        }
        // Gives a wrongly started exit or cancellation time to show before the state is checked.
        QTest::qWait(300);
        QCOMPARE(m_context->exits, 0);
        QVERIFY(download.isRunning());
        QVERIFY(m_io->isConnected());
        QCOMPARE(cancelled.count(), 0);
    }

    // A page that goes without leaving through the clean-up (popped on an error, the program ending) still
    // closes its link and gives back the menu, the title and the page pointer.
    void destroyedPageLeavesNothingBehind()
    {
        useSavedStation(QStringLiteral("Dam 3"), kSetup);
        openPage();
        QVERIFY(sequenceEnded());
        QVERIFY(m_io->isConnected());
        // Added by hand as a leftover, to see that the destruction removes it and the link is back
        // to a single terminator.
        m_io->addTerminator("Rebooting...");
        m_page.reset();
        QCOMPARE(m_context->deviceView(), nullptr);
        QVERIFY(m_menu->entries.isEmpty());
        QCOMPARE(m_context->titles.last(), QString());
        QCOMPARE(m_io->terminators().size(), 1);
        // The link outlives the page and closes through the event loop, so this last check has to
        // wait while the ones above hold at once.
        QTRY_VERIFY(!m_io->isConnected());
    }

    void olderPageDoesNotClearNewerPointer()
    {
        useSavedStation(QStringLiteral("Dam 3"), kSetup);
        // Offline, since two pages exist at the same time here and neither should open a
        // connection.
        m_context->setConnectOffline(true);
        auto first = std::make_unique<TTestDeviceView>();
        auto second = std::make_unique<TTestDeviceView>();
        // The page created last takes over the pointer. A page that goes may clear it only while
        // it still points to itself, otherwise the newer page would lose its place in the context.
        QCOMPARE(m_context->deviceView(), second.get());
        QCOMPARE(m_context->station(), second->station());
        first.reset();
        QCOMPARE(m_context->deviceView(), second.get());
    }
};

// The test class is declared in a source file, so the code moc generates for its Q_OBJECT is
// included below, after the class definition it needs.
QUILLMAR_TEST_MAIN(TestTDeviceView)
#include "tst_tdeviceview.moc"
