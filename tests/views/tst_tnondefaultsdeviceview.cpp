#include "ttestenv.h"

#include "tdevicepagefixture.h"
#include "tmessagedlg.h"
#include "tnondefaultsdeviceview.h"
#include "tsetupsyncdlg.h"
#include "ttestnondefaultsdeviceview.h"
#include "tteststation.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// The station's non-defaults after it took a send of kSetup plus "M2 LABEL=Flow" and "M2 ACTIVE=ON".
const QByteArray kVerifiedWithM2 = "!STATION NAME=Dam 3\r\n!RECORDING=ON\r\n!M1 ACTIVE=ON\r\n!M1 UNITS=\xC2\xB0"
                                   "C\r\n!M2 ACTIVE=ON\r\n!M2 LABEL=Flow\r\n";
}

// The non-defaults device page against the fake station: the sync dialog after a setup check and from the sync
// indicator, the questions before adopting and sending, the two send paths with their verification, the reboot
// rule, status clearing, the recording setting, the menu items and the measurement selection.
class TestTNonDefaultsDeviceView : public QObject, public TDevicePageFixture
{
    Q_OBJECT

    std::unique_ptr<TTestNonDefaultsDeviceView> m_page;

    TTestNonDefaultsDeviceView *openPage() { return TDevicePageFixture::openPage(m_page); }

    // A saved station, in sync with the fake station after the connect sequence.
    TTestNonDefaultsDeviceView *openInSync()
    {
        useSavedStation(QStringLiteral("Dam 3"), kSetup);
        TTestNonDefaultsDeviceView *page = openPage();
        if (!sequenceEnded())
            return nullptr;
        m_station->clearRecorded();
        return page;
    }

    TNonDefaultsSetup *store() const { return m_page->testStation()->setup; }

    // Runs checkSendSetup with "Yes" and waits for the send's end; its success.
    bool sendAndWait(QSignalSpy &done)
    {
        const int before = done.count();
        m_dlg->script({TScriptedMessageDlg::Accept});
        m_page->checkSendSetup();
        if (!QTest::qWaitFor([&] { return done.count() > before; }, 8000))
            return false;
        return done.last().at(0).toBool();
    }

private slots:
    void initTestCase() { initFixture(); }
    void cleanupTestCase() { cleanupFixture(); }
    void init() { initCase(); }

    void cleanup()
    {
        m_page.reset();
        cleanupCase();
    }

    // --- Sending --------------------------------------------------------------------------------------------

    // The station's setup is known and changes are pending: only the pending lines go, the switch after the
    // setting and "RECORDING" last, then the verification; no "!SETUP DEFAULT".
    void changesOnlyPath()
    {
        QVERIFY(openInSync());
        m_page->testStation()->setSetupValue(QStringLiteral("M2 ACTIVE"), QStringLiteral("ON"));
        m_page->testStation()->setSetupValue(QStringLiteral("RECORDING"), QStringLiteral("OFF"));
        m_page->testStation()->setSetupValue(QStringLiteral("M2 LABEL"), QStringLiteral("Flow"));
        m_station->addReply("!SETUP NONDEFAULT",
                            TFakeStation::etx("!STATION NAME=Dam 3\r\n!M1 ACTIVE=ON\r\n!M1 UNITS=\xC2\xB0"
                                              "C\r\n!M2 ACTIVE=ON\r\n!M2 LABEL=Flow\r\n"));
        QSignalSpy done(m_page.get(), &TDeviceView::sendSetupComplete);
        QVERIFY(sendAndWait(done));
        QCOMPARE(commands(), (QStringList{"!M2 LABEL=Flow", "!M2 ACTIVE=ON", "!RECORDING=OFF", "!SETUP NONDEFAULT",
                                          "!STATUS", "!TXSTATUS", "!CURDATA"}));
        QVERIFY(!m_page->station()->isSetupChanged());
        QVERIFY(m_page->inSync());
        QCOMPARE(m_dlg->shown().first().optionText, QStringLiteral("View Diffs..."));
    }

    // No setup received in this connection, or nothing pending: "!SETUP DEFAULT", every non-default setting
    // (switches after settings, "RECORDING" last), then the verification. The degree sign goes out in Latin-1,
    // as stations keep it, but in the bytes the station was read holding it in (UTF-8 here).
    void fullPath_data()
    {
        QTest::addColumn<bool>("setupReadOnConnect");
        QTest::addColumn<QByteArray>("units");
        QTest::newRow("no setup received") << false << QByteArray("!M1 UNITS=\xB0" "C");
        QTest::newRow("setup received, nothing pending") << true << QByteArray("!M1 UNITS=\xC2\xB0" "C");
    }

    void fullPath()
    {
        QFETCH(bool, setupReadOnConnect);
        QFETCH(QByteArray, units);
        useSavedStation(QStringLiteral("Dam 3"), kSetup, setupReadOnConnect);
        openPage();
        QVERIFY(sequenceEnded());
        QCOMPARE(m_page->isReceivedSetupValid(), setupReadOnConnect);
        m_station->clearRecorded();
        m_station->addReply("!SETUP NONDEFAULT", TFakeStation::etx(kSetup));
        QSignalSpy done(m_page.get(), &TDeviceView::sendSetupComplete);
        QVERIFY(sendAndWait(done));
        QCOMPARE(commands(), (QStringList{"!SETUP DEFAULT", "!M1 UNITS=\u00B0C", "!STATION NAME=Dam 3",
                                          "!M1 ACTIVE=ON", "!RECORDING=ON", "!SETUP NONDEFAULT", "!STATUS",
                                          "!TXSTATUS", "!CURDATA"}));
        QVERIFY(m_station->commands().contains(units));
        QVERIFY(m_page->inSync());
        QCOMPARE(m_page->testStation()->setup->value("M1 UNITS"), QStringLiteral("\u00B0C"));
    }

    // A setting the station refuses shows up at the verification: the user is told, the change stays pending and
    // the next send takes the full path.
    void refusedKeyStaysPending()
    {
        QVERIFY(openInSync());
        m_page->testStation()->setSetupValue(QStringLiteral("M2 ACTIVE"), QStringLiteral("ON"));
        m_page->testStation()->setSetupValue(QStringLiteral("MODEM PASSWORD"), QStringLiteral("s3cret"));
        m_station->addReply("!SETUP NONDEFAULT", TFakeStation::etx(kSetup)); // neither took
        QSignalSpy diffs(m_page.get(), &TDeviceView::showSetupDifferences);
        QSignalSpy done(m_page.get(), &TDeviceView::sendSetupComplete);
        QVERIFY(!sendAndWait(done));

        QCOMPARE(diffs.count(), 1);
        const QString text = diffs.first().at(0).toString();
        QVERIFY(text.startsWith(QStringLiteral("One or more setup changes failed! Differences:\r\r")));
        QVERIFY(text.contains(QStringLiteral("M2 ACTIVE: Quillmar = ON, Station = OFF\r")));
        QVERIFY(text.contains(QStringLiteral("MODEM PASSWORD")));
        QVERIFY(!text.contains(QStringLiteral("s3cret"))); // difference texts mask secrets
        QVERIFY(store()->hasPendingChange(QStringLiteral("M2 ACTIVE")));
        QVERIFY(!m_page->isReceivedSetupValid());
        QVERIFY(!commands().contains(QStringLiteral("!STATUS")));

        m_station->clearRecorded();
        m_station->addReply("!SETUP NONDEFAULT", TFakeStation::etx(kVerifiedWithM2 + "!MODEM PASSWORD=s3cret\r\n"));
        m_page->testStation()->setSetupValue(QStringLiteral("M2 LABEL"), QStringLiteral("Flow"));
        QVERIFY(sendAndWait(done));
        QCOMPARE(commands().first(), QStringLiteral("!SETUP DEFAULT"));
        QVERIFY(commands().contains(QStringLiteral("!M2 ACTIVE=ON")));
        QVERIFY(!m_page->station()->isSetupChanged());
    }

    // An empty verification reply makes every non-default a difference.
    void emptyVerificationFails()
    {
        QVERIFY(openInSync());
        m_page->testStation()->setSetupValue(QStringLiteral("M2 ACTIVE"), QStringLiteral("ON"));
        m_station->addReply("!SETUP NONDEFAULT", TFakeStation::etx(""));
        QSignalSpy diffs(m_page.get(), &TDeviceView::showSetupDifferences);
        QSignalSpy done(m_page.get(), &TDeviceView::sendSetupComplete);
        QVERIFY(!sendAndWait(done));
        const QString text = diffs.first().at(0).toString();
        QVERIFY(text.contains(QStringLiteral("STATION NAME: Quillmar = Dam 3, Station = Station\r")));
        QVERIFY(text.contains(QStringLiteral("M1 ACTIVE: Quillmar = ON, Station = OFF\r")));
    }

    // A verification answer that is no setup (a refusal, a cut reply) is told as such: it becomes neither the
    // station's setup nor the stored one, and every change stays pending.
    void verificationReplyNoSetup_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("line");
        QTest::newRow("refused") << QByteArray("ERROR: Unknown command\r\n") << "ERROR: Unknown command";
        QTest::newRow("cut") << QByteArray("!STATION NAME=Dam 3\r\n!M1 ACTIVE=ON\r\n!M2 ACT") << "!M2 ACT";
    }

    void verificationReplyNoSetup()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, line);
        QVERIFY(openInSync());
        const QByteArray stored = m_model->currentStation().setup;
        m_page->testStation()->setSetupValue(QStringLiteral("M2 ACTIVE"), QStringLiteral("ON"));
        m_station->addReply("!SETUP NONDEFAULT", TFakeStation::etx(reply));
        QSignalSpy diffs(m_page.get(), &TDeviceView::showSetupDifferences);
        QSignalSpy done(m_page.get(), &TDeviceView::sendSetupComplete);
        QVERIFY(!sendAndWait(done));
        QCOMPARE(diffs.count(), 0);
        QCOMPARE(m_dlg->shown().last().text,
                 "The setup was sent, but the station's answer when it was checked is not a setup: Invalid setup "
                 "entry: " + line + "\n\nThe changes stay pending in Quillmar. Get the setup from the station to "
                 "see what it holds.");
        QCOMPARE(m_dlg->shown().last().icon, int(TMessageDlg::ErrorIcon));
        QCOMPARE(m_model->currentStation().setup, stored);
        QCOMPARE(store()->stationValue(QStringLiteral("STATION NAME")), QStringLiteral("Dam 3"));
        QVERIFY(store()->hasPendingChange(QStringLiteral("M2 ACTIVE")));
        QVERIFY(!store()->hasPendingChange(QStringLiteral("M1 ACTIVE")));
        QVERIFY(!m_page->isReceivedSetupValid());
        QVERIFY(!commands().contains(QStringLiteral("!STATUS")));
    }

    // A send that times out keeps every change pending; the next send starts again from the first line.
    void sendTimeoutKeepsChanges()
    {
        QVERIFY(openInSync());
        m_page->testStation()->setSetupValue(QStringLiteral("M2 ACTIVE"), QStringLiteral("ON"));
        TFakeStation::Reply once = silent();
        once.times = 1;
        m_station->addReply("!M2 ACTIVE=ON", once);
        QSignalSpy done(m_page.get(), &TDeviceView::sendSetupComplete);
        QVERIFY(!sendAndWait(done));
        QCOMPARE(m_dlg->shown().last().text, QStringLiteral("Timed-out sending setup!"));
        QVERIFY(store()->hasPendingChange(QStringLiteral("M2 ACTIVE")));
    }

    // A pending "SIM SELECTION" or "CARRIER FIRMWARE" needs a reboot: the sync dialog says so, and the send ends
    // with "!REBOOT".
    void rebootRule_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("reboot");
        QTest::newRow("sim selection") << "!SIM SELECTION=2" << true;
        QTest::newRow("carrier firmware, lower case") << "!carrier firmware=1" << true;
        QTest::newRow("another key") << "!SIM SELECTION TIMEOUT=2" << false;
    }

    void rebootRule()
    {
        QFETCH(QString, line);
        QFETCH(bool, reboot);
        QVERIFY(openInSync());
        m_page->testStation()->setSetupValue(QStringLiteral("M2 ACTIVE"), QStringLiteral("ON"));
        store()->changeList.insert(line);
        QCOMPARE(m_page->isRebootRequired(), reboot);
        m_page->getInSync();
        QVERIFY(m_page->syncDlg());
        QCOMPARE(m_page->syncDlg()->rebootRequired(), reboot);
        if (!reboot) {
            m_page->syncDlg()->pressDoNothing();
            return;
        }
        m_station->addReply("!SETUP NONDEFAULT", TFakeStation::etx(kSetup + "!M2 ACTIVE=ON\r\n"));
        m_station->addReply("!REBOOT", "!REBOOT\r\nRebooting...");
        m_dlg->script({TScriptedMessageDlg::Accept});
        m_page->syncDlg()->pressSend();
        QTRY_VERIFY_WITH_TIMEOUT(commands().contains(QStringLiteral("!REBOOT")), 5000);
        QCOMPARE(shownTexts(), QStringList{"This will issue the reboot command and then disconnect. Are you sure you "
                                           "want to continue?"});
        QCOMPARE(commands().mid(commands().indexOf(QStringLiteral("!SETUP NONDEFAULT"))),
                 (QStringList{"!SETUP NONDEFAULT", "!REBOOT"}));
        QTRY_VERIFY_WITH_TIMEOUT(!m_io->isConnected(), 4000);
    }

    // --- Sync dialog ----------------------------------------------------------------------------------------

    // A setup check that finds differences offers the dialog; "View Differences" shows the lines and keeps it
    // open, "Do Nothing" goes on with the sequence and sends nothing.
    void syncDialogAfterCheck()
    {
        useSavedStation(QStringLiteral("Dam 3"), "!STATION NAME=Dam 3\r!RECORDING=ON\r");
        TTestNonDefaultsDeviceView *page = openPage();
        QTRY_COMPARE_WITH_TIMEOUT(page->syncDlgShows, 1, 8000);
        TSetupSyncDlg *dlg = page->syncDlg();
        QVERIFY(dlg->viewDifferencesEnabled());
        QVERIFY(page->inConnectSequence());
        QSignalSpy diffs(page, &TDeviceView::showSetupDifferences);
        dlg->pressViewDifferences();
        QCOMPARE(diffs.count(), 1);
        QVERIFY(diffs.first().at(0).toString().contains(QStringLiteral("M1 ACTIVE: Quillmar = OFF, Station = ON\r")));
        QVERIFY(!dlg->dismissedByChoice());
        dlg->pressDoNothing();
        QVERIFY(sequenceEnded());
        QVERIFY(!commands().contains(QStringLiteral("!SETUP DEFAULT")));
        QVERIFY(page->station()->isSetupChanged());
    }

    // "Get Setup from Station" adopts the setup already received; "Send" sends the program's.
    void syncDialogChoices_data()
    {
        QTest::addColumn<bool>("send");
        QTest::newRow("get") << false;
        QTest::newRow("send") << true;
    }

    void syncDialogChoices()
    {
        QFETCH(bool, send);
        useSavedStation(QStringLiteral("Dam 3"), "!STATION NAME=Dam 3\r!RECORDING=ON\r");
        m_station->addReply("!SETUP NONDEFAULT", TFakeStation::etx("!STATION NAME=Dam 3\r\n!RECORDING=ON\r\n"));
        TTestNonDefaultsDeviceView *page = openPage();
        QTRY_COMPARE_WITH_TIMEOUT(page->syncDlgShows, 1, 8000);
        if (send)
            page->syncDlg()->pressSend();
        else
            page->syncDlg()->pressGet();
        QVERIFY(sequenceEnded());
        QVERIFY(page->inSync());
        QCOMPARE(page->testStation()->setup->isOn("M1 ACTIVE"), !send);
        QCOMPARE(commands().contains(QStringLiteral("!M1 ACTIVE=OFF")), send);
        QCOMPARE(commands().count(QStringLiteral("!STATUS")), send ? 2 : 1);
    }

    // The first connect of a station whose setup the program never read (a record never connected, or one that
    // keeps no setup): the dialog says so and offers getting the station's setup first; its send asks once more,
    // and "No" there sends nothing and lets the sequence go on as "Do Nothing" does. "Yes" sends.
    void stationSetupNeverRead_data()
    {
        QTest::addColumn<bool>("connectedBefore");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("unread");
        QTest::addColumn<int>("answer");
        const QByteArray stored = "!STATION NAME=Dam 3\r!RECORDING=ON\r";
        QTest::newRow("never connected, send declined") << false << stored << true << int(TScriptedMessageDlg::Reject);
        QTest::newRow("never connected, send confirmed") << false << stored << true << int(TScriptedMessageDlg::Accept);
        QTest::newRow("no setup kept, send declined") << true << QByteArray() << true << int(TScriptedMessageDlg::Reject);
        QTest::newRow("read before: sends at once") << true << stored << false << int(TScriptedMessageDlg::Reject);
    }

    void stationSetupNeverRead()
    {
        QFETCH(bool, connectedBefore);
        QFETCH(QByteArray, stored);
        QFETCH(bool, unread);
        QFETCH(int, answer);
        TStationSettings s = stationRecord(QStringLiteral("Dam 3"));
        if (!connectedBefore)
            s.version.clear();
        s.setup = stored;
        m_model->addStation(s);
        m_model->setCurrentStation(m_model->findStation(s.name));
        m_station->addReply("!SETUP NONDEFAULT", TFakeStation::etx("!STATION NAME=Dam 3\r\n!RECORDING=ON\r\n"));
        m_dlg->script({TScriptedMessageDlg::Answer(answer)});
        TTestNonDefaultsDeviceView *page = openPage();
        QTRY_COMPARE_WITH_TIMEOUT(page->syncDlgShows, 1, 8000);
        QCOMPARE(page->syncDlg()->stationSetupUnread(), unread);
        page->syncDlg()->pressSend();
        QVERIFY(sequenceEnded());
        const bool sent = !unread || answer == TScriptedMessageDlg::Accept;
        QCOMPARE(shownTexts(), unread ? QStringList{"Quillmar has never read this station's setup. Sending replaces "
                                                    "the station's own setup with the setup shown in Quillmar. Send "
                                                    "it anyway?"}
                                      : QStringList());
        QCOMPARE(commands().contains(QStringLiteral("!M1 ACTIVE=OFF")), sent);
        QCOMPARE(page->station()->isSetupChanged(), !sent);
        QVERIFY(!page->inConnectSequence());
    }

    // "Send" in the dialog of a connect sequence, then "No" to the question before the send (cloud decode, reboot):
    // nothing is sent and the sequence ends as after "Do Nothing", so the page is idle again, not stuck in it.
    void syncDialogSendDeclined_data()
    {
        QTest::addColumn<QString>("pending");
        QTest::addColumn<QString>("question");
        QTest::newRow("cloud decode") << "!TX1 ENABLE=ON"
                                      << "You must update your decode settings in Nimbrel Cloud after making this "
                                         "change! Continue with this change?";
        QTest::newRow("reboot") << "!SIM SELECTION=2"
                                << "This will issue the reboot command and then disconnect. Are you sure you want "
                                   "to continue?";
    }

    void syncDialogSendDeclined()
    {
        QFETCH(QString, pending);
        QFETCH(QString, question);
        useSavedStation(QStringLiteral("Dam 3"), "!STATION NAME=Dam 3\r!RECORDING=ON\r");
        TTestNonDefaultsDeviceView *page = openPage();
        QTRY_COMPARE_WITH_TIMEOUT(page->syncDlgShows, 1, 8000);
        QVERIFY(page->inConnectSequence());
        store()->changeList.insert(pending);
        m_dlg->script({TScriptedMessageDlg::Reject});
        QSignalSpy loaded(page, &TDeviceView::setupLoaded);
        QSignalSpy sendDone(page, &TDeviceView::sendSetupComplete);
        page->syncDlg()->pressSend();
        QVERIFY(sequenceEnded());
        QCOMPARE(sendDone.count(), 1);
        QCOMPARE(sendDone.first().first().toBool(), false);
        QCOMPARE(shownTexts(), QStringList{question});
        QCOMPARE(loaded.count(), 1);
        QVERIFY(!page->inConnectSequence());
        QVERIFY(!commands().contains(QStringLiteral("!SETUP DEFAULT")));
        QVERIFY(!commands().contains(QStringLiteral("!REBOOT")));
        QVERIFY(page->station()->isSetupChanged());
        QVERIFY(m_io->isConnected());
    }

    // The dialog is made once and reused; a showing closed by its window, not a button, reports "Do Nothing"
    // exactly once, the second showing too.
    void syncDialogReuse()
    {
        QVERIFY(openInSync());
        m_page->testStation()->setSetupValue(QStringLiteral("M2 ACTIVE"), QStringLiteral("ON"));
        m_page->getInSync();
        TSetupSyncDlg *dlg = m_page->syncDlg();
        QSignalSpy nothing(dlg, &TSetupSyncDlg::doNothing);
        QSignalSpy loaded(m_page.get(), &TDeviceView::setupLoaded);
        dlg->pressDoNothing();
        dlg->dialogHidden(); // the document reports the hide the button caused
        QCOMPARE(nothing.count(), 1);

        m_page->getInSync();
        QCOMPARE(m_page->syncDlg(), dlg);
        QCOMPARE(m_page->syncDlgShows, 2);
        dlg->dialogHidden();
        dlg->dialogHidden();
        QCOMPARE(nothing.count(), 2);
        QCOMPARE(loaded.count(), 2); // each "Do Nothing" reached the page once
        QVERIFY(m_station->commands().isEmpty());
    }

    // Without a received setup the dialog offers no differences; "Get" fetches the station's setup, which is
    // offered with its differences before it is adopted.
    void syncWithoutReceivedSetup()
    {
        useSavedStation(QStringLiteral("Dam 3"), "!STATION NAME=Dam 3\r!RECORDING=ON\r", false);
        TTestNonDefaultsDeviceView *page = openPage();
        QVERIFY(sequenceEnded());
        QVERIFY(!page->isReceivedSetupValid());
        page->onHeaderButton2Clicked();
        TSetupSyncDlg *dlg = page->syncDlg();
        QVERIFY(dlg);
        QVERIFY(!dlg->viewDifferencesEnabled());
        QSignalSpy diffs(page, &TDeviceView::showSetupDifferences);
        dlg->pressViewDifferences(); // disabled: nothing
        QCOMPARE(diffs.count(), 0);

        m_dlg->script({TScriptedMessageDlg::Option});
        dlg->pressGet();
        QTRY_COMPARE_WITH_TIMEOUT(m_dlg->shown().size(), 1, 5000);
        QCOMPARE(shownTexts(), QStringList{"Save received setup in Quillmar?"});
        QTRY_COMPARE(diffs.count(), 1);
        QVERIFY(diffs.first().at(0).toString().contains(QStringLiteral("M1 ACTIVE: Quillmar = OFF, Station = ON")));
        QSignalSpy loaded(page, &TDeviceView::setupLoaded);
        m_dlg->answer(TScriptedMessageDlg::Accept); // the question stayed open after the differences
        QCOMPARE(loaded.count(), 1);
        QVERIFY(page->testStation()->setup->isOn("M1 ACTIVE"));
        QVERIFY(page->inSync());
    }

    void getSetupAsksNothing()
    {
        QVERIFY(openInSync());
        m_page->refreshSetup();
        QTRY_VERIFY_WITH_TIMEOUT(commands().contains(QStringLiteral("!SETUP")), 5000);
        QTest::qWait(100);
        QCOMPARE(m_dlg->shown().size(), 0);
    }

    // --- Status, recording, menu, measurements ------------------------------------------------------------

    void clearStatus()
    {
        QVERIFY(openInSync());
        m_dlg->script({TScriptedMessageDlg::Accept});
        QSignalSpy status(m_page.get(), &TDeviceView::statusChanged);
        m_page->checkClearStatus();
        QTRY_VERIFY_WITH_TIMEOUT(status.count() >= 1, 5000);
        QCOMPARE(shownTexts(), QStringList{"This will clear the status and the transmission counts. Proceed?"});
        QCOMPARE(commands().mid(0, 2), (QStringList{"!STATUS 0", "!STATUS"}));
    }

    // A station that turns the clearing down keeps its counts: the user reads its words, then the status is read.
    void clearStatusRefused()
    {
        QVERIFY(openInSync());
        m_station->addReply("!STATUS 0", TFakeStation::etx("ERROR: Access denied\r\n"));
        m_dlg->script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        QSignalSpy status(m_page.get(), &TDeviceView::statusChanged);
        m_page->checkClearStatus();
        QTRY_VERIFY_WITH_TIMEOUT(status.count() >= 1, 5000);
        QCOMPARE(shownTexts(), (QStringList{"This will clear the status and the transmission counts. Proceed?",
                                            "The station did not clear its status: ERROR: Access denied"}));
        QCOMPARE(m_dlg->shown().last().icon, int(TMessageDlg::ErrorIcon));
        QCOMPARE(commands().mid(0, 2), (QStringList{"!STATUS 0", "!STATUS"}));
    }

    // The setting follows the command that completed, never a toggle of a value that may be stale.
    void recordingSetting_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("start");
        QTest::addColumn<QString>("after");
        QTest::newRow("start while the setting says on") << "ON" << true << "ON";
        QTest::newRow("start while off") << "OFF" << true << "ON";
        QTest::newRow("stop while on in lower case") << "on" << false << "OFF";
        QTest::newRow("stop while the setting says off") << "OFF" << false << "OFF";
    }

    void recordingSetting()
    {
        QFETCH(QString, before);
        QFETCH(bool, start);
        QFETCH(QString, after);
        QVERIFY(openInSync());
        store()->setStationValue(QStringLiteral("RECORDING"), before);
        QSignalSpy status(m_page.get(), &TDeviceView::statusChanged);
        if (start)
            m_page->initiateStartRecording();
        else
            m_page->initiateStopRecording();
        QTRY_VERIFY_WITH_TIMEOUT(status.count() >= 1, 5000);
        QCOMPARE(store()->value(QStringLiteral("RECORDING")), after);
        QCOMPARE(store()->stationValue(QStringLiteral("RECORDING")), after);
        QVERIFY(!m_page->station()->isSetupChanged());
    }

    // A recording command the station turns down changes nothing there: the user reads the station's words, the
    // setting keeps its value on both sides, and the status is read again to show what the station does.
    void recordingRefused_data()
    {
        QTest::addColumn<bool>("start");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("text");
        QTest::newRow("start, error") << true << QByteArray("ERROR: Access denied\r\n")
                                      << "The station did not start recording: ERROR: Access denied";
        QTest::newRow("stop, unknown command") << false << QByteArray("\r\nUnknown command\r\n")
                                               << "The station did not stop recording: Unknown command";
    }

    void recordingRefused()
    {
        QFETCH(bool, start);
        QFETCH(QByteArray, reply);
        QFETCH(QString, text);
        QVERIFY(openInSync());
        const QString before = start ? QStringLiteral("OFF") : QStringLiteral("ON");
        store()->setStationValue(QStringLiteral("RECORDING"), before);
        m_station->addReply(start ? "!RECORDING=ON" : "!RECORDING=OFF", TFakeStation::etx(reply));
        m_dlg->script({TScriptedMessageDlg::Accept});
        QSignalSpy status(m_page.get(), &TDeviceView::statusChanged);
        if (start)
            m_page->initiateStartRecording();
        else
            m_page->initiateStopRecording();
        QTRY_VERIFY_WITH_TIMEOUT(status.count() >= 1, 5000);
        QCOMPARE(m_dlg->shown().size(), 1);
        QCOMPARE(m_dlg->shown().first().text, text);
        QCOMPARE(m_dlg->shown().first().icon, int(TMessageDlg::ErrorIcon));
        QCOMPARE(store()->value(QStringLiteral("RECORDING")), before);
        QCOMPARE(store()->stationValue(QStringLiteral("RECORDING")), before);
        QCOMPARE(commands().mid(0, 2),
                 (QStringList{start ? "!RECORDING=ON" : "!RECORDING=OFF", "!STATUS"})); // the status read again
    }

    void menuItems()
    {
        TTestNonDefaultsDeviceView *page = openInSync();
        QVERIFY(page);
        emit m_io->connected();
        QTRY_COMPARE(m_menu->count("Station", "Log In..."), 1);
        QCOMPARE(m_menu->count("Station", "Change Password..."), 1);
        const int logIn = m_menu->entries.indexOf("Station/Log In...");
        QCOMPARE(m_menu->icons.at(logIn), QStringLiteral("qrc:/Images/LogInIcon.png"));

        QSignalSpy password(page, &TNonDefaultsDeviceView::showPasswordSettingsDlg);
        QSignalSpy login(m_client.get(), &TCmdClient::userLogIn);
        m_menu->choose("Change Password...", "Station");
        m_menu->choose("Log In...", "Station");
        QCOMPARE(password.count(), 1);
        QCOMPARE(login.count(), 1);

        emit m_io->disconnect();
        QTRY_VERIFY(!m_menu->has("Station", "Log In..."));
        QVERIFY(!m_menu->has("Station", "Change Password..."));
        QVERIFY(!m_menu->has("Setup", "Send Setup to Station"));
    }

    void selectMeasurement_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("selected");
        QTest::newRow("last slot") << 3 << 3;
        QTest::newRow("negative") << -1 << 0;
        QTest::newRow("the count") << 4 << 0;
    }

    void selectMeasurement()
    {
        QFETCH(int, index);
        QFETCH(int, selected);
        useSavedStation(QStringLiteral("Dam 3"), kSetup);
        m_context->setConnectOffline(true);
        openPage();
        QSignalSpy changed(m_page.get(), &TDeviceView::measurementIndexChanged);
        m_page->onSelectMeasurement(index);
        QCOMPARE(m_page->measurementIndex(), selected);
        QCOMPARE(changed.count(), selected == 0 ? 0 : 1);
    }

    // --- Saving over a same-named station -------------------------------------------------------------------

    void saveOverSameNamedStation_data()
    {
        QTest::addColumn<QString>("otherType");
        QTest::addColumn<QString>("option");
        QTest::newRow("same type: differences offered") << kType << "View Diffs...";
        QTest::newRow("other type: the base question") << "Kyrex" << "Cancel";
    }

    void saveOverSameNamedStation()
    {
        QFETCH(QString, otherType);
        QFETCH(QString, option);
        TStationSettings other = stationRecord(QStringLiteral("Dam 3"));
        other.stationType = otherType;
        other.setup = "!STATION NAME=Dam 3\r!M3 ACTIVE=ON\r";
        m_model->addStation(other);
        useNewStation();
        TTestNonDefaultsDeviceView *page = openPage();
        QVERIFY(sequenceEnded());
        m_dlg->script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Option});
        QSignalSpy diffs(page, &TDeviceView::showSetupDifferences);
        m_menu->choose("Save Station...", "Station");
        QTRY_COMPARE(m_dlg->shown().size(), 2);
        QCOMPARE(m_dlg->shown().at(1).text,
                 QStringLiteral("A station named \"Dam 3\" already exists. Do you want to replace it?"));
        QCOMPARE(m_dlg->shown().at(1).optionText, option);
        if (otherType == kType) {
            QTRY_COMPARE(diffs.count(), 1);
            QVERIFY(diffs.first().at(0).toString().contains(QStringLiteral("M3 ACTIVE: Quillmar = OFF, Station = ON")));
            m_dlg->answer(TScriptedMessageDlg::Accept);
            QCOMPARE(m_model->currentStation().name, QStringLiteral("Dam 3"));
            QVERIFY(m_model->currentStation().row > 0);
            QVERIFY(!m_menu->has("Station", "Save Station..."));
        }
    }
};

QUILLMAR_TEST_MAIN(TestTNonDefaultsDeviceView)
#include "tst_tnondefaultsdeviceview.moc"
