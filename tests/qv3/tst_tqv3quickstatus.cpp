/*
 * Checks how the quick status item turns a station's setup, status and transmission list into
 * counts, icons and sentences, and how it refreshes them over a link. The fixture supplies the
 * link, the fake station, the model and the scripted message dialog; init() adds the QV3 dialect
 * and a device page, whose TQV3 object is the shared state that tests fill and items read. The
 * counting tests write into that object and call updateStats() themselves, without a link. The
 * refresh tests call connectLink() first and then let initializeView() ask for the status. An item
 * from makeItem() has a command client of its own, apart from the fixture's m_client.
 */
#include "ttestenv.h"

#include "apphelpers.h"
#include "tappsettings.h"
#include "tcmdclient.h"
#include "tdevicepagefixture.h"
#include "tfakeqv3dialect.h"
#include "tmessagedlg.h"
#include "tqv3.h"
#include "tqv3quickstatus.h"
#include "ttestqv3deviceview.h"

#include <QScopeGuard>
#include <QSettings>
#include <QTranslator>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// The check goes with a complete count, an enabled slot, a running recording or no errors; the
// question mark with a gap in the count, a disabled slot or an unknown number.
const QString kCheck = QStringLiteral("qrc:///Images/GreenCheck.png");
const QString kQuestion = QStringLiteral("qrc:///Images/QuestionMarkIcon.png");

// Four active measurements; M2 not logged where the station has the switch; M3 excluded from TX1.
const QByteArray kFourActive = "!TX1 LABEL=GOES\r\n!TX2 LABEL=Cell\r\n!TX1 ENABLE=ON\r\n"
                               "!M1 ACTIVE=ON\r\n!M2 ACTIVE=ON\r\n!M3 ACTIVE=ON\r\n!M4 ACTIVE=ON\r\n"
                               "!M2 LOG READING=OFF\r\n!M3 TX DATA CONTENT1=Exclude\r\n";
}

// The quick status against the fake QV3 station: the counting from the station's setup or from its status,
// firmware with and without the log switch, the Kyrex types, the running station clock, and the status refresh
// on the dialog's own command client with its failures.
class TestTQV3QuickStatus : public QObject, public TDevicePageFixture
{
    Q_OBJECT

    std::unique_ptr<TTestQV3DeviceView> m_page;

    // The object belongs to the page, so the pointer is good from init() to cleanup() and must not
    // be kept across tests.
    TQV3 *qv3() const { return m_page->qv3(); }

    bool connectLink()
    {
        // The empty command makes the client open the link. The wait below also asks for an idle
        // client, so nothing of the connecting is still under way when a test starts.
        m_client->sendCommand(QString());
        if (!QTest::qWaitFor([this] { return m_io->isConnected() && !m_client->active(); }, 10000))
            return false;
        // Whatever connecting sent is dropped from the record, so a test that expects an empty
        // record means its own traffic alone.
        m_station->clearRecorded();
        return true;
    }

    // A quick status item with a command client of its own below it, as the dialog's overlay declares it.
    std::unique_ptr<TQV3QuickStatus> makeItem(TCmdClient **own = nullptr)
    {
        auto item = std::make_unique<TQV3QuickStatus>();
        // The item is the client's parent and deletes it. Nothing here hands the client over: its
        // place below the item and its object name are all the item has to find it by.
        auto *client = new TCmdClient(item.get());
        client->setObjectName(QStringLiteral("cmdClient"));
        client->setIOClient(m_io.get());
        client->setTimings(fastTimings());
        // The caller gets a plain pointer to watch the client with; it dangles once the item is
        // gone.
        if (own)
            *own = client;
        return item;
    }

private slots:
    void initTestCase() { initFixture(); }
    void cleanupTestCase() { cleanupFixture(); }

    void init()
    {
        initCase();
        TFakeQV3Dialect::install(*m_station);
        useSavedStation(QStringLiteral("Weir 7"), QByteArray());
        m_page = std::make_unique<TTestQV3DeviceView>();
        // The switch is stored in the settings and modeAndSetting() leaves it off. Removing the
        // key gives each test the default, which is on.
        TAppSettings::scopedSettings()->remove(QLatin1String(TQV3QuickStatus::kAutoShowKey));
    }

    void cleanup()
    {
        // Undone in the reverse order of init(): the page goes before the fixture's objects that
        // it was built upon.
        m_page.reset();
        cleanupCase();
    }

    void countingFromSetup_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QByteArray>("setup");
        QTest::addColumn<int>("active");
        QTest::addColumn<int>("logged");
        QTest::addColumn<int>("tx1");
        QTest::addColumn<QString>("measIcon");
        QTest::addColumn<QString>("measText");
        QTest::addColumn<QString>("tx1Text");
        QTest::addColumn<QString>("edit"); // a slot turned on in the program's setup only

        // Revision 3386 has no log switch, so M2's LOG READING=OFF is passed over: 4 active, 4
        // logged, and without the excluded M3 3 sent on TX1. TX2 is not enabled and counts 0. One
        // logged measurement is not sent, hence the question mark.
        QTest::newRow("8.39 r3386: no log switch")
            << "Quavon QV3-1" << "Quavon 3 Version 8.39 revision 3386" << kFourActive << 4 << 4 << 3 << kQuestion
            << "4 measurement(s) is (are) active and logged, with 3 transmitted by GOES, and 0 by Cell"
            << "GOES transmissions are enabled" << QString();
        // One revision later the same setup gives other numbers: M2 is no longer logged, so 4 - 1
        // = 3, and without M3 2 are sent. Because active and logged now differ, the sentence names
        // both.
        QTest::newRow("8.39 r3387: the log switch counts")
            << "Quavon QV3-1" << "Quavon 3 Version 8.39 revision 3387" << kFourActive << 4 << 3 << 2 << kQuestion
            << "4 measurement(s) is (are) active, 3 measurement(s) is (are) logged, with 2 transmitted by GOES, and "
               "0 by Cell"
            << "GOES transmissions are enabled" << QString();
        // ENABLE=on in lower case counts as on. Both logged measurements are sent, so the icon is
        // the check.
        QTest::newRow("8.40: every logged measurement sent")
            << "Quavon QV3-1" << "Quavon 3 Version 8.40 revision 1"
            << QByteArray("!TX1 LABEL=GOES\r\n!TX2 LABEL=Cell\r\n!TX1 ENABLE=on\r\n!M1 ACTIVE=ON\r\n!M2 ACTIVE=ON\r\n")
            << 2 << 2 << 2 << kCheck
            << "2 measurement(s) is (are) active and logged, with 2 transmitted by GOES, and 0 by Cell"
            << "GOES transmissions are enabled" << QString();
        // With no slot enabled no measurement counts as left out, so the check stays although 0 of
        // 1 are sent; the slot's own line tells that it is off. The setup has no label for TX2,
        // and the sentence falls back on "Random".
        QTest::newRow("nothing enabled")
            << "Quavon QV3-1" << "Quavon 3 Version 8.40 revision 1" << QByteArray("!TX1 LABEL=GOES\r\n!M1 ACTIVE=ON\r\n")
            << 1 << 1 << 0 << kCheck
            << "1 measurement(s) is (are) active and logged, with 0 transmitted by GOES, and 0 by Random"
            << "GOES transmissions are disabled!" << QString();
        // The one enabled slot is TX3, yet tx1Count() is 1 and the line says that transmissions
        // are enabled: for this type the first row speaks for the other slots too and names none.
        QTest::newRow("Kyrex 500: another slot on in the station")
            << "Kyrex 500" << "Kyrex 500 Version 8.40 revision 1"
            << QByteArray("!M1 ACTIVE=ON\r\n!TX3 ENABLE=ON\r\n") << 1 << 1 << 1 << kCheck
            << "1 measurement(s) is (are) active and logged" << "Transmissions are enabled" << QString();
        // What only an unsent edit turns on transmits nothing.
        for (const char *type : {"Kyrex 500", "Kyrex 100"}) {
            // Both types are tried with both slots, four rows in all. The station's setup enables
            // no slot in them, so a count other than 0 could come from the edit alone.
            for (const char *slot : {"TX1", "TX3"}) {
                QTest::addRow("%s: only an unsent edit turns %s on", type, slot)
                    << type << QStringLiteral("%1 Version 8.40 revision 1").arg(QLatin1String(type))
                    << QByteArray("!M1 ACTIVE=ON\r\n") << 1 << 1 << 0 << kCheck
                    << "1 measurement(s) is (are) active and logged" << "Transmissions are disabled!"
                    << QStringLiteral("%1 ENABLE").arg(QLatin1String(slot));
            }
        }
    }

    void countingFromSetup()
    {
        QFETCH(QString, type);
        QFETCH(QString, version);
        QFETCH(QByteArray, setup);
        // Type and version go in before refreshSetupState() and the setup text after it, so the
        // text is read with the rules of that firmware, such as whether it has the log switch.
        m_model->setStationType(type);
        qv3()->setVersion(version);
        qv3()->refreshSetupState();
        qv3()->setSetupText(setup);
        // This marks the text as received on this connection. With setSetupText() alone the rows
        // would come from the status, as countingFromStatus() shows.
        m_page->setReceivedSetup(setup);
        QFETCH(QString, edit);
        // Made after the setup was received, so the program's setup now differs from the
        // station's, as it does with an edit that was not sent.
        if (!edit.isEmpty())
            QVERIFY(qv3()->setSetupValue(edit, QStringLiteral("On")));

        auto item = makeItem();
        item->updateStats();
        QTEST(item->activeCount(), "active");
        QTEST(item->loggedCount(), "logged");
        QTEST(item->tx1Count(), "tx1");
        QTEST(item->measurementsStatusIcon(), "measIcon");
        QTEST(item->measurementsStatusText(), "measText");
        QTEST(item->tx1StatusText(), "tx1Text");
        QCOMPARE(item->tx1StatusIcon(), item->tx1Enabled() ? kCheck : kQuestion);
    }

    // Without a setup of this connection the rows come from the status and the transmission list.
    void countingFromStatus()
    {
        // This gives no more than the name of TX1; the page is not told of a received setup, so
        // nothing is counted in it.
        qv3()->setSetupText("!TX1 LABEL=GOES\r\n");
        qv3()->setStatus(QStringLiteral("Recording = On\r\n7 Meas Active\r\n"));
        // The list has a line for TX2 and none for TX1. So TX2 shows as enabled under the name
        // from its line, and TX1 as disabled under the name from the setup text.
        qv3()->setTxStatus(QStringLiteral("TX2,Iridium,Next Tx: 12:00:00\r\n"));
        auto item = makeItem();
        item->updateStats();
        QCOMPARE(item->activeCount(), 7);
        QCOMPARE(item->tx1StatusIcon(), kQuestion);
        QCOMPARE(item->tx1StatusText(), QStringLiteral("GOES transmissions are disabled!"));
        QCOMPARE(item->tx2StatusIcon(), kCheck);
        QCOMPARE(item->tx2StatusText(), QStringLiteral("Iridium transmissions are enabled"));
        QCOMPARE(item->measurementsStatusIcon(), kQuestion);
        QCOMPARE(item->measurementsStatusText(),
                 QStringLiteral("7 measurement(s) is (are) active. Unknown number logged and transmitted (get setup to "
                                "check)"));
    }

    // A status without a count, and no setup to count in: the number is told as unknown, on every type.
    void countMissingFromStatus_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("QV3-1") << "Quavon QV3-1";
        QTest::newRow("Kyrex 500") << "Kyrex 500";
    }
    void countMissingFromStatus()
    {
        QFETCH(QString, type);
        m_model->setStationType(type);
        // There is no "Meas Active" line. The missing number must not turn into "0 measurements",
        // which would be a statement about the station.
        qv3()->setStatus(QStringLiteral("Recording = On\r\n"));
        auto item = makeItem();
        item->updateStats();
        QCOMPARE(item->measurementsStatusIcon(), kQuestion);
        QCOMPARE(item->measurementsStatusText(),
                 QStringLiteral("The number of active measurements is unknown (get setup to check)"));
    }

    // The station's default slot names ("Scheduled", "Random") are shown in the user's language wherever the
    // dialog names a slot: in the counts as in the slot lines.
    void slotNamesInTheUsersLanguage()
    {
        struct TGermanSlots : QTranslator
        {
            // A QTranslator without a loaded file reports itself as empty; this one has its texts
            // in code and has to say otherwise.
            bool isEmpty() const override { return false; }
            QString translate(const char *context, const char *source, const char *, int) const override
            {
                // A null string means "no translation" and leaves the source text in place. Only
                // this context is answered, so the item has to fetch the slot names from it and
                // not from a context of its own.
                if (qstrcmp(context, "TQV3Telemetry") != 0)
                    return QString();
                return qstrcmp(source, "Scheduled") == 0 ? QStringLiteral("Geplant")
                    : qstrcmp(source, "Random") == 0     ? QStringLiteral("Zufällig")
                                                         : QString();
            }
        } german;
        QCoreApplication::installTranslator(&german);
        // The guard also runs when a QCOMPARE below returns early, and, being declared after the
        // translator, it runs before that is destroyed.
        const auto removeGerman = qScopeGuard([&german] { QCoreApplication::removeTranslator(&german); });
        const QByteArray setup = "!TX1 LABEL=Scheduled\r\n!TX2 LABEL=Random\r\n!TX1 ENABLE=on\r\n!M1 ACTIVE=ON\r\n";
        qv3()->setVersion(QStringLiteral("Quavon 3 Version 8.40 revision 1"));
        qv3()->refreshSetupState();
        qv3()->setSetupText(setup);
        m_page->setReceivedSetup(setup);
        auto item = makeItem();
        item->updateStats();
        // One active measurement and TX1 alone enabled give 1 and 0; what matters here is the two
        // German names in the sentence.
        QCOMPARE(item->measurementsStatusText(),
                 QStringLiteral("1 measurement(s) is (are) active and logged, with 1 transmitted by Geplant, and 0 by "
                                "Zufällig"));
        QCOMPARE(item->tx1StatusText(), QStringLiteral("Geplant transmissions are enabled"));
        QCOMPARE(item->tx2StatusText(), QStringLiteral("Zufällig transmissions are disabled!"));
    }

    void errorsAndRecording_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("errorsIcon");
        QTest::addColumn<QString>("errorsText");
        QTest::addColumn<QString>("recordingIcon");
        QTest::newRow("no errors, recording ON")
            << "Recording = ON\r\n" << kCheck << "The station reports no errors" << kCheck;
        QTest::newRow("recording on")
            << "Recording = on\r\n" << kCheck << "The station reports no errors" << kCheck;
        // The error block ends at the first empty line, so "More" is not part of the text. Its
        // line ends come out as plain newlines.
        QTest::newRow("an error block, not recording")
            << "Recording = Off\r\n!!!SYSTEM ERROR!!!\r\nSD Card Failure\r\n\r\nMore\r\n"
            << "qrc:///Images/WarningIcon.png" << "!!!SYSTEM ERROR!!!\nSD Card Failure" << "qrc:///Images/StopSign.png";
    }

    void errorsAndRecording()
    {
        QFETCH(QString, status);
        qv3()->setStatus(status);
        auto item = makeItem();
        // These values are read without a call of updateStats(): they follow the status directly
        // and not the counting.
        QTEST(item->errorsIcon(), "errorsIcon");
        QTEST(item->errorsText().trimmed(), "errorsText");
        QTEST(item->recordingStatusIcon(), "recordingIcon");
    }

    // An error text of "No Errors" in any case shows the green check with that text.
    void noErrorsText()
    {
        // Written to the field directly, past the reading of a status. The lone carriage return
        // must come out as a newline.
        qv3()->errors = QStringLiteral("no errors\r");
        auto item = makeItem();
        QCOMPARE(item->errorsIcon(), kCheck);
        QCOMPARE(item->errorsText(), QStringLiteral("no errors\n"));
    }

    // The clock runs on from the status's station time by the time passed between two instants.
    void stationClock()
    {
        qv3()->setStatus(QString::fromLatin1(TFakeQV3Dialect::statusText()));
        const QDateTime stationTime = qv3()->stationTime;
        QVERIFY(stationTime.isValid());
        // Received just before a spring-forward night of central Europe.
        qv3()->statusTime = QDateTime(QDate(2024, 3, 31), QTime(0, 59, 58), Qt::UTC).toLocalTime();
        auto item = makeItem();
        // From 00:59:58 to 01:00:03 UTC is 5 seconds. In that zone local clocks jump from 02:00 to
        // 03:00 in between, so a difference of wall-clock times would give an hour too much. The
        // replaced clock function makes the instant repeatable.
        item->currentUtc = [] { return QDateTime(QDate(2024, 3, 31), QTime(1, 0, 3), Qt::UTC); };
        QCOMPARE(item->stationTime(),
                 QStringLiteral("System Time (UTC): %1").arg(stationTime.addSecs(5).toString(appDateTimeFormat())));
        QCOMPARE(item->batteryStatus(), QStringLiteral("Battery voltage: 12.9V"));
    }

    void modeAndSetting()
    {
        auto item = makeItem();
        QVERIFY(item->isAcceptButtonVisible());
        QSignalSpy detail(item.get(), &TQV3QuickStatus::detailChanged);
        item->setMode(1);
        QVERIFY(!item->isAcceptButtonVisible());
        QCOMPARE(detail.count(), 1);
        // Setting the same mode again must not signal: the count stays at 1.
        item->setMode(1);
        QCOMPARE(detail.count(), 1);

        // True although nothing is stored: init() removed the key, and a missing key means on.
        QVERIFY(item->autoShowQuickStatus());
        item->setAutoShowQuickStatus(false);
        QCOMPARE(TAppSettings::scopedSettings()->value(QLatin1String(TQV3QuickStatus::kAutoShowKey)).toBool(), false);
        QVERIFY(!item->autoShowQuickStatus());
        // One signal from the mode and one from the switch.
        QCOMPARE(detail.count(), 2);
    }

    // The refresh goes through the dialog's own client, never the main window's.
    void refreshOnOwnClient()
    {
        QVERIFY(connectLink());
        TCmdClient *own = nullptr;
        auto item = makeItem(&own);
        // The spies come after connectLink(), because connecting runs on the main client and would
        // be counted against it.
        QSignalSpy mainActive(m_client.get(), &TCmdClient::activeChanged);
        QSignalSpy ownActive(own, &TCmdClient::activeChanged);
        QSignalSpy detail(item.get(), &TQV3QuickStatus::detailChanged);
        item->initializeView();
        // Checked before the event loop has run again, so this signal cannot come from a reply.
        // The second one, below, does.
        QCOMPARE(detail.count(), 1); // the rows from what is known, at once
        QTRY_VERIFY_WITH_TIMEOUT(m_station->commands().contains("!STATUS"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(detail.count(), 2, 10000);
        QCOMPARE(qv3()->reportedStationName, QStringLiteral("Weir 7"));
        QCOMPARE(item->recordingStatusIcon(), kCheck);
        QCOMPARE(item->activeCount(), 2); // the measurements the station has on
        QVERIFY(ownActive.count() >= 1);
        QCOMPARE(mainActive.count(), 0);
    }

    // Without a client of its own the item sends nothing, not even on the main window's client.
    void noOwnClientSendsNothing()
    {
        QVERIFY(connectLink());
        // Built without makeItem(), so there is no client below it. The link is up, and a wrong
        // choice of client would show in the station's record.
        TQV3QuickStatus item;
        item.initializeView();
        QTest::qWait(200);
        QVERIFY(m_station->commands().isEmpty());
    }

    // A failed refresh tells the user and keeps the rows.
    void failedRefreshKeepsRows()
    {
        QVERIFY(connectLink());
        // The station takes the command and does not answer, so the refresh ends in the client's
        // timeout.
        m_station->addReply("!STATUS", silent());
        // The status from before the refresh: its 5 measurements and its recording must still be
        // shown after the failure.
        qv3()->setStatus(QStringLiteral("Recording = On\r\n5 Meas Active\r\n"));
        m_dlg->script({TScriptedMessageDlg::Accept});
        auto item = makeItem();
        item->initializeView();
        QTRY_COMPARE_WITH_TIMEOUT(m_dlg->shown().size(), 1, 15000);
        // The message starts with the client's own account of the failure, so just the fixed end
        // is compared.
        QVERIFY(m_dlg->shown().first().text.endsWith(QLatin1String(". Note: displayed status may be incorrect!")));
        QCOMPARE(m_dlg->shown().first().icon, int(TMessageDlg::ErrorIcon));
        QCOMPARE(item->activeCount(), 5);
        QCOMPARE(item->recordingStatusIcon(), kCheck);
    }
};

QUILLMAR_TEST_MAIN(TestTQV3QuickStatus)
#include "tst_tqv3quickstatus.moc"
