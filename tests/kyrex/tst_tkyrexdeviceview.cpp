/*
 * Runs the Kyrex device page against a fake station: connecting, correcting the station type, and
 * importing, exporting and sending setups. A test prepares the fake station's modem, version and
 * settings, saves a station entry, and opens the page, usually through open() or openInSync().
 * Answers to message dialogs are queued before the step that raises them. The results are then
 * read from three sides: the program's setup in the page, the texts shown to the user, and the
 * lines and settings the fake station ended up with.
 */
#include "ttestenv.h"

#include "tappsettings.h"
#include "tdevicepagefixture.h"
#include "tfileexport.h"
#include "tfolders.h"
#include "tsetuptextcodec.h"
#include "tfakekyrexdialect.h"
#include "tkyrex.h"
#include "tkyrexdeviceview.h"
#include "tlogcapture.h"
#include "tmessagedlg.h"
#include "tsetupsyncdlg.h"
#include "ttabmgr.h"
#include "ttestnondefaultsdeviceview.h"
#include "ttestkyrexpage.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Returns an empty array when the file cannot be opened, so a missing file shows up as a failed
// comparison in the test that uses it.
QByteArray golden(const char *name)
{
    QFile f(QStringLiteral(QUILLMAR_TEST_FILES "/kyrex/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A part of the question about the station type, enough to find it among the shown texts without
// fixing its whole wording.
const QString kConflict = QStringLiteral("conflicts with modem type");

} // namespace

// The Kyrex device page against the fake Kyrex station: the connect sequence with the sub-type check and its
// fix-up, the tabs, the password rule, and a setup fetched, edited, sent and verified.
class TestTKyrexDeviceView : public QObject, public TDevicePageFixture
{
    Q_OBJECT

    std::unique_ptr<TTestKyrexPage> m_page;
    // Plays the station: setup is what it holds and setCommands the setting lines it was sent.
    // Tests compare with these to see what really went over the link.
    TFakeKyrexDialect m_kyrex;

    // A saved station of the type, with the fake Kyrex station reporting the modem.
    TTestKyrexPage *open(const QString &type, const QByteArray &modem, const QString &image = QString())
    {
        // The modem is chosen before the dialect is installed, and the saved setup is the
        // station's own, so the type is the only thing that can disagree. The connect sequence may
        // still be running on return; callers wait with sequenceEnded().
        m_kyrex = TFakeKyrexDialect();
        m_kyrex.modem = modem;
        m_kyrex.install(*m_station);
        useSavedStation(QStringLiteral("Creek 4"), m_kyrex.setupText());
        m_model->setStationType(type);
        m_model->setImageSource(image.isEmpty() ? TStationSettingsModel::defaultImageSource(type) : image);
        return TDevicePageFixture::openPage(m_page);
    }

    // A saved GPRSVane in sync with the fake Kyrex station, whose setup holds these settings besides its name.
    TTestKyrexPage *openInSync(const QMap<QByteArray, QByteArray> &settings = {})
    {
        // The extra settings go into the fake station before its setup text is saved with the
        // entry. Both sides then hold the same, and the page connects with nothing pending.
        m_kyrex = TFakeKyrexDialect();
        for (auto it = settings.cbegin(); it != settings.cend(); ++it)
            m_kyrex.setup.insert(it.key(), it.value());
        m_kyrex.install(*m_station);
        useSavedStation(QStringLiteral("Creek 4"), m_kyrex.setupText());
        m_model->setStationType(QStringLiteral("GPRSVane"));
        TTestKyrexPage *page = TDevicePageFixture::openPage(m_page);
        // Null tells the caller that the sequence did not end, which is why each test checks the
        // page before using it.
        if (!sequenceEnded())
            return nullptr;
        // Drops what was recorded while connecting, so that setCommands holds only the lines of
        // the send that a test starts later.
        m_kyrex.setCommands.clear();
        return page;
    }

    // The file picked through the page's own import; the answers go to the messages that follow.
    void importFile(TTestKyrexPage *page, const QByteArray &bytes, const QList<TScriptedMessageDlg::Answer> &answers)
    {
        // Queued first, because loading the file can already raise a message. A file with
        // something to report needs two answers: one for the report and one for the import
        // question.
        m_dlg->script(answers);
        page->loadImportSetupFile(writeFile(QStringLiteral("import.txt"), bytes));
    }

    // "Send setup to station?" answered "Yes": whether the send succeeded.
    bool sendSetup(TTestKyrexPage *page)
    {
        // The second answer is for a message that follows the send, such as the one about a lost
        // link. A send that fails and one that does not end within 10 seconds both return false.
        // wait() sees only signals emitted after it starts, so the completion has to come from the
        // event loop and not from within checkSendSetup().
        QSignalSpy done(page, &TDeviceView::sendSetupComplete);
        m_dlg->script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        page->checkSendSetup();
        return done.wait(10000) && done.first().at(0).toBool();
    }

private slots:
    void initTestCase() { initFixture(); }
    void cleanupTestCase() { cleanupFixture(); }
    void init() { initCase(); }

    // The page is released before the fixture cleans up, the reverse of the order in which they
    // were made.
    void cleanup()
    {
        m_page.reset();
        cleanupCase();
    }

    void tabsAndStation()
    {
        TTestKyrexPage *page = open(QStringLiteral("Kyrex"), QByteArray());
        QVERIFY(dynamic_cast<TKyrex *>(page->station()));
        TTabMgr *tabs = page->tabMgr();
        QCOMPARE(tabs->count(), 6);
        // The order matters as well as the titles, since tabs are selected by number: the
        // dashboard's jump to the data uses 2, which is "Data" here.
        const QStringList titles{"Dashboard", "Measurements", "Data", "Telemetry", "Other Setup", "Diagnostics"};
        for (int i = 0; i < titles.size(); ++i)
            QCOMPARE(tabs->title(i), titles.at(i));
        // Tab 4, "Other Setup", has to load the QML page made for this station family.
        QCOMPARE(tabs->source(4), QStringLiteral("qrc:///qml/KYQV3OtherSetup.qml"));
        QVERIFY(sequenceEnded());
        // The saved setup equals the station's, so there is no difference to ask the user about.
        QCOMPARE(page->syncDlgShows, 0);
    }

    void subTypeCheck_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("modem");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("fixed");
        // Columns: the saved type, the modem the station reports, whether the user is asked, and
        // the type after "Yes". Where nothing is asked the last equals the first.
        QTest::newRow("Kyrex, no modem") << "Kyrex" << QByteArray() << false << "Kyrex";
        QTest::newRow("Kyrex, HE910") << "Kyrex" << QByteArray("HSPA HE910") << true << "HSPAVane";
        // The word HSPA alone does not decide: UC864 is accepted for a GPRSVane, while HE910 above
        // leads to an HSPAVane.
        QTest::newRow("GPRSVane, UC864") << "GPRSVane" << QByteArray("HSPA UC864") << false << "GPRSVane";
        QTest::newRow("GPRSVane, GC864") << "GPRSVane" << QByteArray("GPRS GC864") << false << "GPRSVane";
        QTest::newRow("HSPAVane, GC864") << "HSPAVane" << QByteArray("GPRS GC864") << true << "GPRSVane";
        // With no modem reported the type falls back to plain Kyrex.
        QTest::newRow("CDMAVane, no modem") << "CDMAVane" << QByteArray() << true << "Kyrex";
        QTest::newRow("CDMAVane, CDMA") << "CDMAVane" << QByteArray("CDMA 1x") << false << "CDMAVane";
        QTest::newRow("IridiumVane, Iridium") << "IridiumVane" << QByteArray("Iridium 9602") << false
                                              << "IridiumVane";
        QTest::newRow("IridiumVane, GPRS") << "IridiumVane" << QByteArray("GPRS GC864") << true << "GPRSVane";
    }

    // "Yes" corrects the type and the sequence goes on; the default picture follows the type.
    void subTypeCheck()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, modem);
        QFETCH(bool, asked);
        QFETCH(QString, fixed);
        // Queued for every row; where the type already fits the modem no question comes and the
        // answer stays unused.
        m_dlg->script({TScriptedMessageDlg::Accept});
        open(type, modem);
        QVERIFY(sequenceEnded());
        QCOMPARE(shownTexts().join('\n').contains(kConflict), asked);
        QCOMPARE(m_model->currentStation().stationType, fixed);
        QCOMPARE(m_model->currentStation().imageSource, TStationSettingsModel::defaultImageSource(fixed));
        // Both commands show that the connect sequence ran on after the check, whether or not the
        // type had to be corrected.
        QVERIFY(commands().contains(QStringLiteral("!LAST")));
        QVERIFY(commands().contains(QStringLiteral("!SETUP NONDEFAULT")));
    }

    // "No" leaves the page and the record as it was.
    void declinedFixupLeaves()
    {
        m_dlg->script({TScriptedMessageDlg::Reject});
        QSignalSpy exits(this, &QObject::destroyed);
        // An HSPAVane entry with a GPRS GC864 modem, the same pair that subTypeCheck() corrects to
        // GPRSVane when the answer is "Yes".
        TTestKyrexPage *page = open(QStringLiteral("HSPAVane"), "GPRS GC864");
        QSignalSpy left(page, &TDeviceView::exitDeviceView);
        QTRY_COMPARE_WITH_TIMEOUT(left.count(), 1, 10000);
        QCOMPARE(m_model->currentStation().stationType, QStringLiteral("HSPAVane"));
        // The sequence must stop at the question: after "No" the station's setup is not even
        // requested.
        QVERIFY(!commands().contains(QStringLiteral("!SETUP NONDEFAULT")));
    }

    // The fix-up keeps a picture the user chose and the pending changes.
    void fixupKeepsChosenPictureAndChanges()
    {
        // The steps of open() are written out here because this test passes its own third argument
        // to useSavedStation().
        m_kyrex = TFakeKyrexDialect();
        m_kyrex.modem = "HSPA HE910";
        m_kyrex.install(*m_station);
        useSavedStation(QStringLiteral("Creek 4"), QByteArray(), false);
        m_model->setStationType(QStringLiteral("Kyrex"));
        // Not the default picture of the type, so correcting the type must leave it alone. In
        // subTypeCheck() the picture is the default one and changes with the type.
        m_model->setImageSource(QStringLiteral("mine.jpg"));
        m_station->addReply("!STATUS", TFakeStation::etx("x")); // unused: the dialect answers first
        // The user edits before connecting: a pending change.
        m_dlg->script({TScriptedMessageDlg::Accept});
        TTestKyrexPage *page = TDevicePageFixture::openPage(m_page);
        // Set before the wait for the sequence, so the change is already pending when the type is
        // corrected from Kyrex to HSPAVane.
        page->kyrex()->setSetupValue(QStringLiteral("M2 LABEL"), QStringLiteral("Flow"));
        QVERIFY(sequenceEnded());
        QCOMPARE(m_model->currentStation().stationType, QStringLiteral("HSPAVane"));
        QCOMPARE(m_model->currentStation().imageSource, QStringLiteral("mine.jpg"));
        // The flag and the value are checked separately: the edit has to survive and still count
        // as not sent.
        QVERIFY(page->kyrex()->isSetupChanged());
        QCOMPARE(page->kyrex()->setup->value(QStringLiteral("M2 LABEL")), QStringLiteral("Flow"));
    }

    void passwordDialogRule_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<bool>("threeTier");
        // The rule changes between 1.71 and 1.72. The line also carries a boot version, 1.05,
        // which must not be read as the station's: it would put the 1.72 row on the older side.
        QTest::newRow("1071") << QByteArray("Tavrin Kyrex Version 1.71 Boot 1.05\r\n") << false;
        QTest::newRow("1072") << QByteArray("Tavrin Kyrex Version 1.72 Boot 1.05\r\n") << true;
        // A reply without a version is treated like a newer station.
        QTest::newRow("unknown") << QByteArray("Tavrin Kyrex\r\n") << true;
    }

    void passwordDialogRule()
    {
        QFETCH(QByteArray, version);
        QFETCH(bool, threeTier);
        m_kyrex = TFakeKyrexDialect();
        m_kyrex.version = version;
        // No modem fits the plain Kyrex type saved below, so no question about the type comes up;
        // no answer is queued for one.
        m_kyrex.modem = QByteArray();
        m_kyrex.install(*m_station);
        useSavedStation(QStringLiteral("Creek 4"), m_kyrex.setupText());
        m_model->setStationType(QStringLiteral("Kyrex"));
        TTestKyrexPage *page = TDevicePageFixture::openPage(m_page);
        QVERIFY(sequenceEnded());
        QCOMPARE(page->supports3TierPassword(), threeTier);
    }

    // Fetched, edited, sent and verified: a full send of a GPRSVane transmitting carries exactly the golden
    // lines, and a server password goes unstored.
    void sendAndVerify()
    {
        m_kyrex = TFakeKyrexDialect();
        m_kyrex.install(*m_station);
        // A station that transmits and measures nothing: the golden lines hold no measurement.
        m_kyrex.setup = {{"STATION NAME", "Creek 4"}, {"TX ENABLE", "On"}};
        // The same two settings the fake station holds, so the connect ends in sync and
        // getSetupCommands() below starts from a known setup.
        useSavedStation(QStringLiteral("Creek 4"), "!STATION NAME=Creek 4\r!TX ENABLE=On\r");
        m_model->setStationType(QStringLiteral("GPRSVane"));
        // What the I/O history records of the traffic.
        QList<QByteArray> sentHistory;
        // The connection ends with this test: the list it fills does too.
        QObject scope;
        // The connection is tied to scope, which is declared after the list and therefore
        // destroyed before it. However the test ends, no late signal can write to a list that is
        // gone.
        connect(m_io.get(), &TIOClient::historyTx, &scope, [&sentHistory](const QByteArray &b) { sentHistory << b; });
        TTestKyrexPage *page = TDevicePageFixture::openPage(m_page);
        QVERIFY(sequenceEnded());
        QCOMPARE(page->kyrex()->setup->value(QStringLiteral("TX ENABLE")), QStringLiteral("On"));
        QCOMPARE(page->syncDlgShows, 0);
        // The golden file names its station Kyrex. Only that line is exchanged, and all the others
        // must match byte for byte, order included.
        QByteArray expected = golden("gprsvane_tx.txt");
        expected.replace("!STATION NAME=Kyrex\r", "!STATION NAME=Creek 4\r");
        QCOMPARE(page->kyrex()->getSetupCommands(), expected);

        // Set only after the comparison with the golden lines, which hold no password.
        page->kyrex()->setSetupValue(QStringLiteral("SERVER PASSWORD"), QStringLiteral("Sesame7"));
        m_station->clearRecorded();
        // Started after the edit and just before the send, so the lines it holds belong to the
        // send.
        TLogCapture log;
        QSignalSpy done(page, &TDeviceView::sendSetupComplete);
        m_dlg->script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        page->checkSendSetup();
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 10000);
        QVERIFY(done.first().at(0).toBool());
        // The station has to receive the real password. The checks below are about the copies:
        // neither the log nor the I/O history may contain it.
        QCOMPARE(m_kyrex.setup.value("SERVER PASSWORD"), QByteArray("Sesame7"));
        QVERIFY(!page->kyrex()->isSetupChanged());
        QVERIFY(!log.lines().join('\n').contains(QStringLiteral("Sesame7")));
        // Shows that the command was logged with its value masked. Without this check, a log with
        // no entry at all would pass the line above.
        QVERIFY(log.contains(QStringLiteral("<hidden>")));
        QTRY_VERIFY(!sentHistory.isEmpty());
        for (const QByteArray &chunk : qAsConst(sentHistory))
            QVERIFY2(!chunk.contains("Sesame7"), chunk.constData());
        // The history keeps a substitute text in place of the command, so a reader still sees that
        // something was sent.
        QVERIFY(sentHistory.join().contains("command not stored"));

        // The export carries the password readable: the user is warned first ("No" writes nothing).
        QVERIFY(page->kyrex()->getSetupCommands().contains("!SERVER PASSWORD=Sesame7\r"));
        m_dlg->script({TScriptedMessageDlg::Reject});
        // Counted so that exactly one new message is expected, the warning, and no further one
        // after the answer "No".
        const int before = m_dlg->shown().size();
        page->checkInitiateExportSetup();
        QTRY_COMPARE(m_dlg->shown().size(), before + 1);
        QVERIFY(m_dlg->shown().last().text.startsWith(QStringLiteral("The setup holds passwords")));
    }

    // --- Setup import and send on the wire ------------------------------------------------------------------

    void importLineEnds_data()
    {
        QTest::addColumn<QByteArray>("file");
        // The same five settings in every row; only what separates them differs.
        const QByteArrayList lines{"!STATION NAME=Creek 4", "!M1 ACTIVE=ON", "!M1 LABEL=Stage", "!M2 ACTIVE=ON",
                                   "!M2 LABEL=Flow"};
        QTest::newRow("CR") << lines.join('\r') + '\r';
        QTest::newRow("LF") << lines.join('\n') + '\n';
        QTest::newRow("CR LF") << lines.join("\r\n") + "\r\n";
        // Uses CR, LF, CR LF and LF CR in turn and leaves the last line without an end, so the
        // reader may neither stumble over a doubled end nor drop an unfinished last line.
        QTest::newRow("mixed") << QByteArray("!STATION NAME=Creek 4\r!M1 ACTIVE=ON\n!M1 LABEL=Stage\r\n"
                                             "!M2 ACTIVE=ON\n\r!M2 LABEL=Flow");
    }

    // Every line end the station or an editor writes gives one setting a line; the send writes each of them.
    void importLineEnds()
    {
        QFETCH(QByteArray, file);
        TTestKyrexPage *page = openInSync();
        QVERIFY(page);
        importFile(page, file, {TScriptedMessageDlg::Accept});
        // The import completes through the event loop, so the change is waited for. The file
        // differs from what the station holds, so something must be pending.
        QTRY_VERIFY(page->kyrex()->isSetupChanged());
        QCOMPARE(page->kyrex()->setup->value(QStringLiteral("STATION NAME")), QStringLiteral("Creek 4"));
        QVERIFY(sendSetup(page));
        // The station's side is compared, not the program's: two settings run together by an
        // unknown line end would arrive as one wrong line.
        QVERIFY2(m_kyrex.setCommands.contains("!M2 ACTIVE=ON"), m_kyrex.setCommands.join('|').constData());
        QVERIFY(m_kyrex.setCommands.contains("!M2 LABEL=Flow"));
        // The file does not name M3: it goes back to its default, off.
        QCOMPARE(m_kyrex.setup.value("M3 ACTIVE").toUpper(), QByteArray("OFF"));
        QCOMPARE(m_kyrex.setup.value("STATION NAME"), QByteArray("Creek 4"));
        QCOMPARE(m_kyrex.setup.value("M1 LABEL"), QByteArray("Stage"));
    }

    void importRefusesWhatTheEditorRefuses_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("named");
        // The second column is the text the refusal must contain: the setting with its value as
        // written in the file, without the leading "!".
        QTest::newRow("slope of letters") << QByteArray("!M2 SLOPE=abc") << "M2 SLOPE=abc";
        QTest::newRow("switch neither on nor off") << QByteArray("!M2 ACTIVE=Maybe") << "M2 ACTIVE=Maybe";
        QTest::newRow("no SDI-12 address") << QByteArray("!M2 SDI-12 ADDRESS=%%") << "M2 SDI-12 ADDRESS=%%";
        QTest::newRow("time of letters") << QByteArray("!M2 MEAS INTERVAL=noon") << "M2 MEAS INTERVAL=noon";
        QTest::newRow("telemetry port of letters") << QByteArray("!LISTEN PORT=http") << "LISTEN PORT=http";
        QTest::newRow("none of the choices") << QByteArray("!M2 RESULT=Median") << "M2 RESULT=Median";
        QTest::newRow("time of day past midnight") << QByteArray("!TX TIME=25:00:00") << "TX TIME=25:00:00";
        QTest::newRow("telemetry time of letters") << QByteArray("!MSG INTERVAL=daily") << "MSG INTERVAL=daily";
        QTest::newRow("phone number of letters") << QByteArray("!SMS TX PHONE A=call me") << "SMS TX PHONE A=call me";
        QTest::newRow("output control none of the choices") << QByteArray("!OUTPUT1 CONTROL=Sometimes")
                                                            << "OUTPUT1 CONTROL=Sometimes";
        QTest::newRow("third server's host") << QByteArray("!MAIN SERVER3=weir@host") << "MAIN SERVER3=weir@host";
        // The length is given because the data contains zero bytes, at which a plain literal would
        // end: 14 characters for the label line, 1 CR, 3 stray bytes and 11 for the last setting
        // make 29. The message names the first stray byte by its code.
        QTest::newRow("cut file, bytes appended") << QByteArray("!M2 LABEL=Flow\r\0\0\x7f!M9 SLOPE=9", 29)
                                                  << "0x00";
    }

    // Nothing of such a file is imported, and the message names what is wrong.
    void importRefusesWhatTheEditorRefuses()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, named);
        TTestKyrexPage *page = openInSync();
        QVERIFY(page);
        const int before = m_dlg->shown().size();
        // The lines ahead of the tested one are valid and switch M2 on, so an import that took the
        // file up to the bad line would be noticed at the end.
        importFile(page, "!STATION NAME=Creek 4\r!M1 ACTIVE=ON\r!M1 LABEL=Stage\r!M2 ACTIVE=ON\r" + line + "\r",
                   {TScriptedMessageDlg::Accept});
        // Exactly one message: the refusal takes the place of the import question and does not
        // come on top of it.
        QTRY_COMPARE(m_dlg->shown().size(), before + 1);
        QVERIFY2(m_dlg->shown().last().text.contains(named), qPrintable(m_dlg->shown().last().text));
        QVERIFY(!page->kyrex()->isSetupChanged());
        // M2 is off in the setup openInSync() gives, so finding it on would mean that part of the
        // file was taken.
        QVERIFY(!page->kyrex()->setup->isOn(QStringLiteral("M2 ACTIVE")));
    }

    // A setting no Kyrex station has is left out of the import with a word, as the QV3 family does; the rest of
    // the file is taken and goes to the station.
    void importNamesWhatItLeavesOut()
    {
        TTestKyrexPage *page = openInSync();
        QVERIFY(page);
        const int before = m_dlg->shown().size();
        // The name differs from the station's Creek 4, which leaves a pending change to wait for
        // once the rest of the file is imported.
        importFile(page, "!STATION NAME=Creek 5\r!PASSWORD=letmein\r!M1 ACTIVE=ON\r!M1 LABEL=Stage\r!M2 ACTIVE=ON\r",
                   {TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        QTRY_VERIFY(page->kyrex()->isSetupChanged());
        // All texts shown since the import began are joined, so the check does not depend on which
        // of the messages carries the list.
        QStringList shown;
        for (int i = before; i < m_dlg->shown().size(); ++i)
            shown << m_dlg->shown().at(i).text;
        const QString words = shown.join(QLatin1Char('|'));
        QVERIFY2(words.contains(QLatin1String("left out of the import:\n\nPASSWORD")), qPrintable(words));
        QCOMPARE(page->kyrex()->setup->value(QStringLiteral("STATION NAME")), QStringLiteral("Creek 5"));
        // The key itself must be absent. An empty value would not do, because the setting would
        // still be part of the setup.
        QVERIFY(!page->kyrex()->setup->programSetup.contains(QStringLiteral("PASSWORD")));
    }

    // What the editor would hold to its limits is held there, listed, and sent so.
    void importLimitsWhatTheEditorLimits()
    {
        TTestKyrexPage *page = openInSync();
        QVERIFY(page);
        const int before = m_dlg->shown().size();
        importFile(page,
                   "!STATION NAME=Creek 4\r!M1 ACTIVE=ON\r!M1 LABEL=Stage\r!M2 ACTIVE=ON\r"
                   "!M2 LABEL=WaterTemperature\r!M2 RIGHT DIGITS=999\r!M2 MEAS INTERVAL=99:99:99\r"
                   "!SERVER PORT2=70000\r!TX INTERVAL=30:00:00\r",
                   {TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        QTRY_VERIFY(page->kyrex()->isSetupChanged());
        // The first message after the import starts is the list of changed values, each written as
        // the old value and what it became.
        const QString limits = m_dlg->shown().at(before).text;
        QVERIFY2(limits.contains(QStringLiteral("M2 RIGHT DIGITS: 999 became 7")), qPrintable(limits));
        // Cut to 7 characters: "WaterTemperature" keeps "WaterTe".
        QVERIFY(limits.contains(QStringLiteral("M2 LABEL: WaterTemperature became WaterTe")));
        QVERIFY(limits.contains(QStringLiteral("M2 MEAS INTERVAL: 99:99:99 became 24:00:00")));
        // Values beyond the range go to the nearest end and are not refused: 70000 becomes 65534
        // here, as 999 right digits became 7.
        QVERIFY(limits.contains(QStringLiteral("SERVER PORT2: 70000 became 65534")));
        QVERIFY(limits.contains(QStringLiteral("TX INTERVAL: 30:00:00 became 24:00:00")));
        // The limited values must also be the ones that go out, so that the station ends up with
        // what the user was shown.
        QVERIFY(sendSetup(page));
        QVERIFY2(m_kyrex.setCommands.contains("!M2 RIGHT DIGITS=7"), m_kyrex.setCommands.join('|').constData());
        QVERIFY(m_kyrex.setCommands.contains("!M2 LABEL=WaterTe"));
        QVERIFY(m_kyrex.setCommands.contains("!M2 MEAS INTERVAL=24:00:00"));
        QVERIFY(m_kyrex.setCommands.contains("!SERVER PORT2=65534"));
        QVERIFY(m_kyrex.setCommands.contains("!TX INTERVAL=24:00:00"));
    }

    void importTakesTheEditorsSpelling_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("sent");
        // In German the comma is the decimal sign, so "1,5" is one and a half. The station is sent
        // the point whatever the language.
        QTest::newRow("de, slope with a comma") << "de" << QByteArray("!M1 SLOPE=1,5") << QByteArray("!M1 SLOPE=1.5");
        QTest::newRow("fr, offset with a comma") << "fr" << QByteArray("!M1 OFFSET=-0,25")
                                                 << QByteArray("!M1 OFFSET=-0.25");
        // An exponent is written out: 1e2 is sent as 100.
        QTest::newRow("en, offset with an exponent") << "en" << QByteArray("!M1 OFFSET=1e2")
                                                     << QByteArray("!M1 OFFSET=100");
        // The parts are read from the left as hours and minutes: 0:5 is five minutes, padded to
        // 00:05:00.
        QTest::newRow("es, interval of minutes") << "es" << QByteArray("!M2 MEAS INTERVAL=0:5")
                                                 << QByteArray("!M2 MEAS INTERVAL=00:05:00");
        QTest::newRow("en, port with a decimal") << "en" << QByteArray("!LISTEN PORT=151.0")
                                                 << QByteArray("!LISTEN PORT=151");
        // Switches and choices are matched without regard to case and sent in the station's own
        // spelling, "ON" here and "High" in the next row. The SDI-12 addresses after them must
        // keep their case.
        QTest::newRow("de, switch in lower case") << "de" << QByteArray("!M4 ACTIVE=on") << QByteArray("!M4 ACTIVE=ON");
        QTest::newRow("fr, choice in lower case") << "fr" << QByteArray("!M2 ALARM 1 TYPE=high")
                                                  << QByteArray("!M2 ALARM 1 TYPE=High");
        // SDI-12 addresses differ only in case: "a" and "A" are two sensors.
        QTest::newRow("en, SDI-12 address a") << "en" << QByteArray("!M1 SDI-12 ADDRESS=a")
                                              << QByteArray("!M1 SDI-12 ADDRESS=a");
        QTest::newRow("es, SDI-12 address z") << "es" << QByteArray("!M1 SDI-12 ADDRESS=z")
                                              << QByteArray("!M1 SDI-12 ADDRESS=z");
    }

    // A value its editor takes in another spelling is imported as the editor writes it: stored so (the page
    // reads it), and sent so.
    void importTakesTheEditorsSpelling()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, sent);
        const QString before = TAppSettings::currentLanguageCode();
        // The language has to be set before the import, since it decides how a number in the file
        // is read.
        TAppSettings::setCurrentLanguageCode(language);
        // The language is shared by the whole program. The guard puts it back even when a failed
        // check returns early, so later tests do not run in the wrong one.
        const auto restore = qScopeGuard([&] { TAppSettings::setCurrentLanguageCode(before); });
        TTestKyrexPage *page = openInSync();
        QVERIFY(page);
        importFile(page,
                   "!STATION NAME=Creek 4\r!M1 ACTIVE=ON\r!M1 LABEL=Stage\r!M1 MEAS TYPE=SDI-12\r!M2 ACTIVE=ON\r"
                       + line + "\r",
                   {TScriptedMessageDlg::Accept});
        QTRY_VERIFY(page->kyrex()->isSetupChanged());
        // Takes the expected line apart: in "!M1 SLOPE=1.5" the "=" is at 9, so the 8 characters
        // from position 1 give the key "M1 SLOPE" and the rest from 10 on gives "1.5".
        const int eq = sent.indexOf('=');
        QCOMPARE(page->kyrex()->setup->value(QString::fromLatin1(sent.mid(1, eq - 1))),
                 QString::fromLatin1(sent.mid(eq + 1)));
        QVERIFY(sendSetup(page));
        QVERIFY2(m_kyrex.setCommands.contains(sent), m_kyrex.setCommands.join('|').constData());
    }

    void importWithByteOrderMark_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QByteArray>("sent"); // empty: refused, nothing imported
        QTest::newRow("refused") << QByteArray("!M2 SLOPE=abc") << "M2 SLOPE=abc" << QByteArray();
        QTest::newRow("limited") << QByteArray("!M2 RIGHT DIGITS=999") << "M2 RIGHT DIGITS: 999 became 7"
                                 << QByteArray("!M2 RIGHT DIGITS=7");
    }

    // A file that begins with a UTF-8 byte-order mark: its first line is a setting like any other, held to its
    // editor's rule.
    void importWithByteOrderMark()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, told);
        QFETCH(QByteArray, sent);
        TTestKyrexPage *page = openInSync();
        QVERIFY(page);
        const int before = m_dlg->shown().size();
        // The mark stands directly before the tested line. Were its three bytes taken as part of
        // the setting's name, the line would not be recognised as the setting whose rule is
        // checked here.
        importFile(page, "\xEF\xBB\xBF" + line + "\r!STATION NAME=Creek 4\r!M1 ACTIVE=ON\r!M1 LABEL=Stage\r!M2 ACTIVE=ON\r",
                   {TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        QTRY_VERIFY(m_dlg->shown().size() > before);
        QVERIFY2(m_dlg->shown().at(before).text.contains(told), qPrintable(m_dlg->shown().at(before).text));
        if (sent.isEmpty()) {
            // A refusal leaves no change to wait for. The short wait lets the event loop run, so
            // an import that came late would still be noticed.
            QTest::qWait(50);
            QVERIFY(!page->kyrex()->isSetupChanged());
            QVERIFY(!page->kyrex()->setup->isOn(QStringLiteral("M2 ACTIVE")));
            return;
        }
        QTRY_VERIFY(page->kyrex()->isSetupChanged());
        QVERIFY(sendSetup(page));
        QVERIFY2(m_kyrex.setCommands.contains(sent), m_kyrex.setCommands.join('|').constData());
    }

    void importRefusesFileWithoutSetting_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("empty") << QByteArray();
        // Lines of nothing but spaces or a tab count as blank too.
        QTest::newRow("blank lines") << QByteArray("\r\r\n  \n\t\r");
    }

    // A file with no setting would import as a setup of defaults, whose send switches every measurement off:
    // it is refused with a message, and the setup stays as it was.
    void importRefusesFileWithoutSetting()
    {
        QFETCH(QByteArray, file);
        TTestKyrexPage *page = openInSync();
        QVERIFY(page);
        const int before = m_dlg->shown().size();
        importFile(page, file, {TScriptedMessageDlg::Accept});
        // Only the refusal is shown; the question whether to import must not come.
        QTRY_COMPARE(m_dlg->shown().size(), before + 1);
        QVERIFY2(m_dlg->shown().last().text.contains(QStringLiteral("holds no setting")),
                 qPrintable(m_dlg->shown().last().text));
        QVERIFY(!page->kyrex()->isSetupChanged());
        QCOMPARE(page->kyrex()->setup->value(QStringLiteral("STATION NAME")), QStringLiteral("Creek 4"));
    }

    // A label goes back with a full send in the bytes the station holds it in, UTF-8 or Latin-1, never as "?",
    // and the page is in sync with it.
    void untouchedLabelGoesBackAsHeld_data()
    {
        QTest::addColumn<QByteArray>("label");
        // The literal is split because a hex escape takes every hex digit that follows: "\xAC1"
        // would be read as one number. The same goes for the "c" after the u umlaut below.
        QTest::newRow("euro sign, UTF-8") << QByteArray("Weir \xE2\x82\xAC" "1");
        QTest::newRow("e acute, UTF-8") << QByteArray("Weir \xC3\xA9" "1");
        QTest::newRow("u umlaut, UTF-8") << QByteArray("Br\xC3\xBC" "ck 1");
        // The byte E9 followed by "1" is not valid UTF-8, so this label can only be read as
        // Latin-1 and must go back as that single byte.
        QTest::newRow("e acute, Latin-1") << QByteArray("Weir \xE9" "1");
    }
    void untouchedLabelGoesBackAsHeld()
    {
        QFETCH(QByteArray, label);
        TTestKyrexPage *page = openInSync({{"M2 ACTIVE", "On"}, {"M2 LABEL", label}});
        QVERIFY(page);
        // The program holds the label as decoded text; the check at the end of the send is on the
        // raw bytes.
        QCOMPARE(page->kyrex()->setup->value(QStringLiteral("M2 LABEL")), TSetupTextCodec::decodeLine(label));
        QVERIFY(!page->kyrex()->isSetupChanged());
        // Nothing was edited, so this is the full send, which writes the label although the user
        // never touched it.
        QVERIFY(sendSetup(page));
        QVERIFY2(m_kyrex.setCommands.contains("!M2 LABEL=" + label), m_kyrex.setCommands.join('|').constData());
        // A "?" is what a character turns into when the encoding used cannot hold it, so its
        // absence is checked in each line sent.
        for (const QByteArray &command : qAsConst(m_kyrex.setCommands))
            QVERIFY2(!command.contains('?'), command.constData());
        QCOMPARE(m_kyrex.setup.value("M2 LABEL"), label);
        // The setup read back after the send counts as valid and equal to the program's. A label
        // sent in other bytes would leave a difference here.
        QVERIFY(page->isReceivedSetupValid());
        QVERIFY(!page->kyrex()->isSetupChanged());
        // Typed, a character beyond Latin-1 stays refused with its message.
        QVERIFY(!page->kyrex()->setSetupValue(QStringLiteral("M1 LABEL"), QStringLiteral("\u20AC")));
    }

    // A backup exported from what the station holds imports back, and a send leaves the station's bytes as they
    // were.
    void exportedSetupImportsBack()
    {
        TTestKyrexPage *page = openInSync({{"M2 ACTIVE", "On"}, {"M2 LABEL", "Weir \xE2\x82\xAC" "1"},
                                           {"M4 ACTIVE", "On"}, {"M4 LABEL", "Weir \xC3\xA9" "1"}});
        QVERIFY(page);
        // A copy taken before anything is changed, compared as a whole at the end, so a setting
        // altered along the way is found even if no line below names it.
        const QMap<QByteArray, QByteArray> held = m_kyrex.setup;
        const QString path = TFolders::tempDirectory() + QStringLiteral("/backup.txt");
        QDir().mkpath(TFolders::tempDirectory());
        // Replaces the file dialog with one that returns the path at once. The hook is static, so
        // the guard below removes it even when the test ends early.
        TFileExport::setSaveDialog([path](const QString &, const QString &) { return path; });
        const auto restore = qScopeGuard([] { TFileExport::setSaveDialog({}); });
        m_menu->choose("Export Setup...", "Setup");
        const QByteArray backup = readFile(path);
        // The backup holds each label in UTF-8 and ends its lines with a line feed.
        QVERIFY2(backup.contains("!M2 LABEL=Weir \xE2\x82\xAC" "1\n"), backup.constData());
        QVERIFY(backup.contains("!M4 LABEL=Weir \xC3\xA9" "1\n"));

        // Edited since, then restored from the file.
        QVERIFY(page->kyrex()->setSetupValue(QStringLiteral("M2 LABEL"), QStringLiteral("Pump")));
        // Both labels now differ from the station's, so the import has something to restore. An
        // import that did nothing would leave "Pump" and a pending change.
        QVERIFY(page->kyrex()->setSetupValue(QStringLiteral("M4 LABEL"), QStringLiteral("Pump")));
        const int before = m_dlg->shown().size();
        importFile(page, backup, {TScriptedMessageDlg::Accept});
        QTRY_VERIFY2(m_dlg->shown().size() > before && !m_dlg->isVisible(), qPrintable(shownTexts().join('\n')));
        QCOMPARE(m_dlg->shown().size(), before + 1); // the import's question only
        // The restored values equal what the station holds, so no change is left pending even
        // though both labels were edited in between.
        QVERIFY(!page->kyrex()->isSetupChanged());
        QCOMPARE(page->kyrex()->setup->value(QStringLiteral("M2 LABEL")), QStringLiteral("Weir \u20AC1"));
        QVERIFY(sendSetup(page));
        // The send after the restore has to leave the fake station's settings exactly as copied at
        // the start.
        QCOMPARE(m_kyrex.setup, held);
        QVERIFY(!page->kyrex()->isSetupChanged());
    }

    void lostLinkSaysHowFarTheSendGot_data()
    {
        // With edits the send carries just those three lines; without them it is a full send. The
        // link is cut at the setting line numbered setLine or at the command closeAt, whichever
        // the row gives.
        QTest::addColumn<bool>("edits");
        QTest::addColumn<QByteArray>("closeAt");
        QTest::addColumn<int>("setLine");
        QTest::addColumn<QString>("told");
        // A line counts once the station answered it: the one it got when the link went is not counted.
        const QString partly = QStringLiteral("The link to the station was lost while the setup was being sent, "
                                              "after the station had confirmed %1 of %2 lines. It may not hold the "
                                              "whole setup; check its setup at the next connect.");
        QTest::newRow("first of three lines") << true << QByteArray() << 1 << partly.arg(0).arg(3);
        QTest::newRow("second of three lines") << true << QByteArray() << 2 << partly.arg(1).arg(3);
        QTest::newRow("third of three lines") << true << QByteArray() << 3 << partly.arg(2).arg(3);
        // Here all lines are out and the setup is being read back. setLine is 0, which never
        // matches because the counter is at least 1 when compared.
        QTest::newRow("while checking") << true << QByteArray("!SETUP NONDEFAULT") << 0
                                        << "The link to the station was lost while the setup was being checked. The "
                                           "setup was sent completely, but the station did not confirm it \u2014 "
                                           "check its setup at the next connect.";
        // A full send starts with the command for the defaults. Cut there, nothing is confirmed
        // yet, and the total is 6 lines.
        QTest::newRow("full send, at the defaults command") << false << QByteArray("!SETUP DEFAULT") << 0
                                                            << partly.arg(0).arg(6);
    }

    // The link drops at a point of the send: the message says how far the setup got, and the cause.
    void lostLinkSaysHowFarTheSendGot()
    {
        QFETCH(bool, edits);
        QFETCH(QByteArray, closeAt);
        QFETCH(int, setLine);
        QFETCH(QString, told);
        TTestKyrexPage *page = openInSync();
        QVERIFY(page);
        if (edits) {
            // Three different settings, so the send has three lines to count. Without these edits
            // nothing is pending and a full send goes out.
            for (const char *key : {"M1 LABEL", "M2 LABEL", "M4 LABEL"})
                QVERIFY(page->kyrex()->setSetupValue(QLatin1String(key), QStringLiteral("X")));
        }
        int setLines = 0;
        // Set after openInSync(), which replaces the dialect and whose connect sequence also asks
        // for "!SETUP NONDEFAULT"; installed earlier, the handler would be lost. Returning true
        // tells the dialect that the command is dealt with, so the station gives no answer to it.
        m_kyrex.extraHandler = [&](const QByteArray &command) {
            const bool setting = command.startsWith('!') && command.contains('=');
            // The counter goes up for setting lines only, because && skips the increment for other
            // commands such as "!SETUP DEFAULT", which has no "=".
            if ((setting && ++setLines == setLine) || command == closeAt) {
                m_station->closeClient();
                return true;
            }
            return false;
        };
        const int before = m_dlg->shown().size();
        QVERIFY(!sendSetup(page));
        // The message at index before is the question whether to send; the one after it reports
        // the lost link.
        QTRY_VERIFY(m_dlg->shown().size() > before + 1);
        const QString text = m_dlg->shown().at(before + 1).text;
        QVERIFY2(text.startsWith(told), qPrintable(text));
        QVERIFY(text.size() > told.size()); // the cause follows
    }
};

// As Q_OBJECT is used in a class declared in this source file, the moc output is included below,
// where the class is known.
QUILLMAR_TEST_MAIN(TestTKyrexDeviceView)
#include "tst_tkyrexdeviceview.moc"
