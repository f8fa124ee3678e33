#include "ttestenv.h"

#include "tdevicepagefixture.h"
#include "tfakeshareutils.h"
#include "tfileexport.h"
#include "tfolders.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tplatforminfo.h"
#include "tsensormetadata.h"
#include "tsetupsyncdlg.h"
#include "ttestnondefaultsdeviceview.h"
#include "tteststation.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// What a device page does from its menu and header and on the way out: saving the station in the stations list,
// importing a setup from a picked file and exporting it to a file, the two header buttons, and leaving the page
// or the program with its questions. Driven against the fake station with a fake share service and save dialog.
class TestTDeviceViewMenu : public QObject, public TDevicePageFixture
{
    Q_OBJECT

    std::unique_ptr<TTestNonDefaultsDeviceView> m_page;
    QString m_savePath;     // what the save dialog answers
    QString m_proposedPath; // what it was offered

    TTestNonDefaultsDeviceView *openPage() { return TDevicePageFixture::openPage(m_page); }

    TTestNonDefaultsDeviceView *openInSync(const QByteArray &setup = kSetup)
    {
        useSavedStation(QStringLiteral("Dam 3"), setup);
        TTestNonDefaultsDeviceView *page = openPage();
        if (!sequenceEnded())
            return nullptr;
        m_station->clearRecorded();
        return page;
    }

    TTestNonDefaultsDeviceView *openOffline(const QByteArray &setup = kSetup)
    {
        useSavedStation(QStringLiteral("Dam 3"), setup);
        m_context->setConnectOffline(true);
        return openPage();
    }

    // Picks the file through the page's "Import Setup..." and waits until the page has read it.
    void importFile(const QString &path)
    {
        TFakeShareUtils::nextPick = path;
        const int before = TFakeShareUtils::picked.size();
        m_menu->choose("Import Setup...", "Setup");
        QTRY_COMPARE(TFakeShareUtils::picked.size(), before + 1);
        QTRY_VERIFY(!QFile::exists(TFakeShareUtils::picked.last()));
    }

    // Gives the current station a sensor-metadata row, as a measurement editor would.
    static void addSensorMetaData()
    {
        TSensorMetaData::updateTable(0, TSensorMetaData::fieldNames().first(), QStringLiteral("X-100"));
    }

private slots:
    void initTestCase()
    {
        initFixture();
        TFileExport::setSaveDialog([this](const QString &proposed, const QString &) {
            m_proposedPath = proposed;
            return m_savePath;
        });
    }

    void cleanupTestCase()
    {
        TFileExport::setSaveDialog({});
        cleanupFixture();
    }

    void init()
    {
        TFakeShareUtils::install();
        initCase();
        m_savePath.clear();
        m_proposedPath.clear();
        QDir().mkpath(TFolders::tempDirectory());
    }

    void cleanup()
    {
        m_page.reset();
        cleanupCase();
        TFakeShareUtils::uninstall();
        TPlatformInfo::clearMobileEmulationOverride();
    }

    // --- Saving the station ---------------------------------------------------------------------------------

    // Leaving a new station asks to save it only when sensor metadata belongs to it; "Save Station..." always asks.
    void saveQuestionOnLeave_data()
    {
        QTest::addColumn<bool>("metadata");
        QTest::newRow("no metadata") << false;
        QTest::newRow("metadata") << true;
    }

    void saveQuestionOnLeave()
    {
        QFETCH(bool, metadata);
        useNewStation();
        TTestNonDefaultsDeviceView *page = openPage();
        QVERIFY(sequenceEnded());
        if (metadata)
            addSensorMetaData();
        QSignalSpy exited(page, &TDeviceView::exitDeviceView);
        m_dlg->script({TScriptedMessageDlg::Reject});
        m_menu->choose("Stations...", "Station");
        QTRY_COMPARE_WITH_TIMEOUT(exited.count(), 1, 5000);
        QCOMPARE(shownTexts(), metadata ? QStringList{"Save as new entry in your stations list?"} : QStringList());
    }

    void saveStationFromMenu()
    {
        useNewStation();
        TTestNonDefaultsDeviceView *page = openPage();
        QVERIFY(sequenceEnded());
        QVERIFY(m_menu->has("Station", "Save Station..."));
        m_dlg->script({TScriptedMessageDlg::Accept});
        m_menu->choose("Save Station...", "Station");
        QTRY_VERIFY(m_model->currentStation().row > 0);
        QCOMPARE(shownTexts(), QStringList{"Save as new entry in your stations list?"});
        QCOMPARE(m_model->currentStation().name, QStringLiteral("Dam 3"));
        QCOMPARE(m_model->getName(0), TStationSettingsModel::newStationName());
        QVERIFY(!m_menu->has("Station", "Save Station..."));
        QVERIFY(m_context->titles.last().startsWith(QStringLiteral("\"Dam 3\" (")));
        QVERIFY(page->inSync());
    }

    // A taken name asks to replace; "No" asks for a unique name and ends the leave; a placeholder name is never
    // saved.
    void saveUnderTakenOrPlaceholderName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("texts");
        const QString unique = QStringLiteral("Please change the station name to a unique name, and then try your save "
                                              "again. The station name is changed using the Dashboard.");
        QTest::newRow("taken") << "Dam 3"
                               << QStringList{"Save as new entry in your stations list?",
                                              "A station named \"Dam 3\" already exists. Do you want to replace it?",
                                              unique};
        QTest::newRow("placeholder") << "Nueva Estaci\u00F3n"
                                     << QStringList{"Save as new entry in your stations list?", unique};
    }

    void saveUnderTakenOrPlaceholderName()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, texts);
        TStationSettings other = stationRecord(QStringLiteral("Dam 3"));
        other.stationType = QStringLiteral("Kyrex");
        m_model->addStation(other);
        useNewStation();
        TTestNonDefaultsDeviceView *page = openPage();
        QVERIFY(sequenceEnded());
        page->station()->setStationName(name);
        addSensorMetaData();
        m_dlg->script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Reject, TScriptedMessageDlg::Accept});
        QSignalSpy exited(page, &TDeviceView::exitDeviceView);
        m_menu->choose("Stations...", "Station");
        QTRY_COMPARE(m_dlg->shown().size(), texts.size());
        QTest::qWait(100);
        QCOMPARE(shownTexts(), texts);
        QCOMPARE(exited.count(), 0);
        QCOMPARE(m_model->currentStation().row, 0);
        QVERIFY(m_io->isConnected());
        // The leave ended: a later link drop does not close the page.
        emit m_io->disconnect();
        QTRY_VERIFY(!m_io->isConnected());
        QTest::qWait(50);
        QCOMPARE(exited.count(), 0);
    }

    // --- Importing a setup ----------------------------------------------------------------------------------

    // With the station's setup known, the file's differences are offered first (secrets masked) and then become
    // pending changes; the picked copy does not stay behind.
    void importShowsDifferences()
    {
        TTestNonDefaultsDeviceView *page = openInSync();
        QVERIFY(page);
        const QString file = writeFile(QStringLiteral("import.txt"), "!STATION NAME=Dam 3\n!RECORDING=ON\n"
                                                                     "!M1 ACTIVE=ON\n!M1 UNITS=\xC2\xB0"
                                                                     "C\n!M2 ACTIVE=ON\n!MODEM PASSWORD=abc\n");
        m_dlg->script({TScriptedMessageDlg::Option});
        QSignalSpy diffs(page, &TDeviceView::showSetupDifferences);
        importFile(file);
        QTRY_COMPARE(diffs.count(), 1);
        QCOMPARE(shownTexts(), QStringList{"This will replace the current setup in Quillmar with the selected setup. "
                                           "Continue with import?"});
        QCOMPARE(m_dlg->shown().first().optionText, QStringLiteral("View Diffs..."));
        const QString text = diffs.first().at(0).toString();
        QVERIFY(text.contains(QStringLiteral("M2 ACTIVE: Quillmar = OFF, Station = ON\r")));
        QVERIFY(text.contains(QStringLiteral("MODEM PASSWORD: Quillmar = , Station = ")));
        QVERIFY(!text.contains(QStringLiteral("abc")));

        m_dlg->answer(TScriptedMessageDlg::Accept);
        QVERIFY(page->testStation()->setup->hasPendingChange(QStringLiteral("M2 ACTIVE")));
        QCOMPARE(page->syncIconText(), QStringLiteral("Changed"));
        QCOMPARE(m_model->currentStation().name, QStringLiteral("Dam 3"));
        QVERIFY(m_station->commands().isEmpty());
    }

    // A file that is no setup, or one whose line cannot reach the station as written, is refused with a message
    // and changes nothing.
    void importRefusesNonSetup_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("no setting") << QByteArray("!M2 ACTIVE=ON\nhello\n") << "Invalid setup entry: hello";
        QTest::newRow("outside Latin-1") << QByteArray("!M2 ACTIVE=ON\n!STATION NAME=Weir \xE2\x82\xAC" "1\n")
                                         << "The setting STATION NAME cannot take the character \"\u20AC\": stations "
                                            "keep their setup in the Western European (Latin-1) character set. The "
                                            "setup was not imported.";
    }
    void importRefusesNonSetup()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        TTestNonDefaultsDeviceView *page = openOffline();
        const QByteArray stored = m_model->currentStation().setup;
        importFile(writeFile(QStringLiteral("notes.txt"), file));
        QTRY_COMPARE(m_dlg->shown().size(), 1);
        QCOMPARE(shownTexts(), QStringList{message});
        QVERIFY(!page->testStation()->setup->isOn(QStringLiteral("M2 ACTIVE")));
        QCOMPARE(m_model->currentStation().setup, stored);
    }

    // Offline, the file replaces both setups and what the page showed of the station.
    void importOfflineClearsStationState()
    {
        TTestNonDefaultsDeviceView *page = openOffline("!STATION NAME=Dam 3\r");
        page->station()->setStatus(QString::fromLatin1(kStatusOn));
        page->station()->setCurrentData(QStringLiteral("M1,12.5\r\n"));
        const QString file = writeFile(QStringLiteral("setup.txt"), "!STATION NAME=Dam 3\n!M3 ACTIVE=ON\n");
        m_dlg->script({TScriptedMessageDlg::Accept});
        QSignalSpy cleared(page, &TDeviceView::clearAllStatus);
        QSignalSpy data(page, &TDeviceView::currentDataChanged);
        importFile(file);
        QTRY_COMPARE(cleared.count(), 1);
        QCOMPARE(data.count(), 1);
        QVERIFY(page->testStation()->setup->isOn(QStringLiteral("M3 ACTIVE")));
        QVERIFY(!page->station()->isSetupChanged());
        QVERIFY(page->station()->status.isEmpty());
        QCOMPARE(page->station()->batteryStatus, QStringLiteral("Unknown"));
    }

    // A saved entry takes the imported station name unless it is empty, a placeholder or another entry's name;
    // then the entry keeps its name, the setup's name becomes a pending change back to it, and the user is told.
    void importedStationName_data()
    {
        QTest::addColumn<QString>("imported");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("message");
        const QString placeholder = QStringLiteral("Station name NOT changed: \"%1\" is no name for a saved station.");
        QTest::newRow("new name") << "Dam 4" << "Dam 4" << "";
        QTest::newRow("placeholder") << "New Station" << "Dam 3" << placeholder.arg("New Station");
        QTest::newRow("placeholder in German") << "NEUE STATION" << "Dam 3" << placeholder.arg("NEUE STATION");
        QTest::newRow("empty") << "" << "Dam 3" << placeholder.arg("");
        QTest::newRow("another entry's") << "Weir 1" << "Dam 3"
                                         << "Station name NOT changed to prevent duplicate in stations list.";
    }

    void importedStationName()
    {
        QFETCH(QString, imported);
        QFETCH(QString, kept);
        QFETCH(QString, message);
        m_model->addStation(stationRecord(QStringLiteral("Weir 1")));
        TTestNonDefaultsDeviceView *page = openOffline();
        const QString file = writeFile(QStringLiteral("named.txt"),
                                       "!STATION NAME=" + imported.toUtf8() + "\n!M1 ACTIVE=ON\n");
        m_dlg->script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        importFile(file);
        QTRY_VERIFY(m_dlg->shown().size() == (message.isEmpty() ? 1 : 2) && !m_dlg->isVisible());
        QCOMPARE(m_model->currentStation().name, kept);
        QCOMPARE(page->station()->getStationName(), kept);
        if (!message.isEmpty()) {
            QCOMPARE(shownTexts().last(), message);
            QVERIFY(page->testStation()->setup->hasPendingChange(QStringLiteral("STATION NAME")));
            QCOMPARE(m_model->findStation(QStringLiteral("Dam 3")), m_model->currentStation().row);
        }
    }

    // A setup adopted from the station never renames the saved entry to a placeholder either.
    void adoptedPlaceholderNameKeepsEntry()
    {
        useSavedStation(QStringLiteral("Dam 3"), kSetup);
        m_station->addReply("!SETUP", TFakeStation::etx("!STATION NAME=Nouvelle Station\r\n!RECORDING=ON\r\n"));
        m_dlg->script({TScriptedMessageDlg::Accept});
        TTestNonDefaultsDeviceView *page = openPage();
        QTRY_COMPARE_WITH_TIMEOUT(page->syncDlgShows, 1, 8000);
        page->syncDlg()->pressGet();
        QVERIFY(sequenceEnded());
        QCOMPARE(shownTexts(),
                 QStringList{"Station name NOT changed: \"Nouvelle Station\" is no name for a saved station."});
        QCOMPARE(m_model->currentStation().name, QStringLiteral("Dam 3"));
        QCOMPARE(page->station()->getStationName(), QStringLiteral("Dam 3"));
        QVERIFY(!page->testStation()->setup->isOn(QStringLiteral("M1 ACTIVE")));
    }

    // --- Exporting a setup ----------------------------------------------------------------------------------

    // The file has one setting a line ended by a line feed; importing it and exporting again gives the same
    // bytes, the degree sign included.
    void exportImportRoundTrip()
    {
        TTestNonDefaultsDeviceView *page = openOffline(kSetup);
        page->testStation()->setSetupValue(QStringLiteral("M2 LABEL"), QStringLiteral("Flow \u00B0C/s"));
        m_savePath = TFolders::tempDirectory() + QStringLiteral("/first.txt");
        m_menu->choose("Export Setup...", "Setup");
        const QByteArray first = readFile(m_savePath);
        QCOMPARE(QFileInfo(m_proposedPath).fileName(),
                 QStringLiteral("Dam 3_setup_%1.txt").arg(QDate::currentDate().toString("yyyyMMdd")));
        QVERIFY(first.contains("!M1 UNITS=\xB0" "C\n")); // Latin-1, as stations and other programs read it
        QVERIFY(first.contains("!M2 LABEL=Flow \xB0" "C/s\n"));
        QVERIFY(!first.contains('\r'));
        QVERIFY(first.endsWith('\n'));

        // Into a fresh program setup, then out again.
        page->station()->clearSetup();
        QVERIFY(!page->testStation()->setup->isOn(QStringLiteral("M1 ACTIVE")));
        m_dlg->script({TScriptedMessageDlg::Accept});
        importFile(m_savePath);
        QTRY_VERIFY(page->testStation()->setup->isOn(QStringLiteral("M1 ACTIVE")));
        m_savePath = TFolders::tempDirectory() + QStringLiteral("/second.txt");
        m_menu->choose("Export Setup...", "Setup");
        QCOMPARE(readFile(m_savePath), first);
        QCOMPARE(QDir(m_proposedPath.section(QLatin1Char('/'), 0, -2)).absolutePath(),
                 QDir(TFolders::tempDirectory()).absolutePath()); // the folder last chosen
    }

    // A file of the program's setup carries that setup's name, not the name another logger reported when the
    // page was last connected (offline, after a visit to "Pegel Sued 2").
    void exportTakesTheWorkingSetupsName()
    {
        TTestNonDefaultsDeviceView *page = openOffline(kSetup);
        page->station()->reportedStationName = QStringLiteral("Pegel S\u00FCd 2");
        m_savePath = TFolders::tempDirectory() + QStringLiteral("/named.txt");
        m_menu->choose("Export Setup...", "Setup");
        QTRY_VERIFY(QFile::exists(m_savePath));
        QCOMPARE(QFileInfo(m_proposedPath).fileName(),
                 QStringLiteral("Dam 3_setup_%1.txt").arg(QDate::currentDate().toString("yyyyMMdd")));
        QVERIFY(readFile(m_savePath).contains("!STATION NAME=Dam 3\n"));
    }

    // A setup that carries a secret value is exported only after a warning.
    void exportWithSecretsWarns_data()
    {
        QTest::addColumn<bool>("agree");
        QTest::newRow("declined") << false;
        QTest::newRow("agreed") << true;
    }

    void exportWithSecretsWarns()
    {
        QFETCH(bool, agree);
        TTestNonDefaultsDeviceView *page = openOffline("!STATION NAME=Dam 3\r!MODEM PASSWORD=abc\r");
        Q_UNUSED(page)
        m_savePath = TFolders::tempDirectory() + QStringLiteral("/secret.txt");
        QFile::remove(m_savePath);
        m_dlg->script({agree ? TScriptedMessageDlg::Accept : TScriptedMessageDlg::Reject});
        m_menu->choose("Export Setup...", "Setup");
        QTRY_COMPARE(m_dlg->shown().size(), 1);
        QVERIFY(m_dlg->shown().first().text.startsWith(QStringLiteral("The setup holds passwords")));
        QTest::qWait(50);
        QCOMPARE(QFile::exists(m_savePath), agree);
        if (agree)
            QVERIFY(readFile(m_savePath).contains("!MODEM PASSWORD=abc\n"));
    }

    // On a phone the file goes to the temporary folder and the share sheet, and the temporary copy then goes.
    void exportOnPhoneShares()
    {
        TPlatformInfo::setMobileEmulationOverride(true);
        openOffline();
        m_menu->choose("Export Setup...", "Setup");
        QCOMPARE(TFakeShareUtils::shared.size(), 1);
        const QString path = TFakeShareUtils::shared.first();
        QCOMPARE(QFileInfo(path).absolutePath(), QDir(TFolders::tempDirectory()).absolutePath());
        QVERIFY(TFakeShareUtils::sharedBytes.first().contains("!STATION NAME=Dam 3\n"));
        QVERIFY(!QFile::exists(path));
        QVERIFY(m_proposedPath.isEmpty()); // no save dialog on a phone
    }

    void exportWriteFailureTold()
    {
        openOffline();
        m_savePath = QStringLiteral("/proc/no-such-dir/setup.txt");
        m_menu->choose("Export Setup...", "Setup");
        QTRY_COMPARE(m_dlg->shown().size(), 1);
        QCOMPARE(shownTexts(),
                 QStringList{"An error occurred saving the file. Is the destination write-protected?"});
        QCOMPARE(m_dlg->shown().first().icon, int(TMessageDlg::ErrorIcon));
    }

    // --- Header buttons -------------------------------------------------------------------------------------

    void headerSyncButton()
    {
        TTestNonDefaultsDeviceView *page = openOffline();
        m_dlg->script({TScriptedMessageDlg::Reject});
        page->onHeaderButton2Clicked();
        QTRY_COMPARE(m_dlg->shown().size(), 1);
        QCOMPARE(shownTexts(), QStringList{"Connect to station Dam 3?"});
    }

    void headerSyncButtonWhileConnected()
    {
        m_station->addReply("!STATUS", TFakeStation::etx(kStatusOff));
        TTestNonDefaultsDeviceView *page = openInSync();
        QVERIFY(page);
        m_dlg->script({TScriptedMessageDlg::Reject});
        page->onHeaderButton2Clicked(); // in sync, not recording
        QTRY_COMPARE(m_dlg->shown().size(), 1);
        QCOMPARE(shownTexts(), QStringList{"Start recording?"});
        page->testStation()->setSetupValue(QStringLiteral("M2 ACTIVE"), QStringLiteral("ON"));
        page->onHeaderButton2Clicked(); // out of sync: the sync dialog
        QCOMPARE(page->syncDlgShows, 1);
        page->syncDlg()->pressDoNothing();
    }

    void stationWiFiNeedsItsNetwork()
    {
        useSavedStation(QStringLiteral("Dam 3"), kSetup);
        m_model->setConnectType(TConnectSettings::StationWiFi);
        m_context->setConnectOffline(true);
        TTestNonDefaultsDeviceView *page = openPage();
        m_dlg->script({TScriptedMessageDlg::Accept});
        page->onHeaderButton1Clicked();
        QTRY_COMPARE(m_dlg->shown().size(), 1);
        QVERIFY(shownTexts().first().startsWith(QStringLiteral("Please check your device's Wi-Fi settings")));
        QTest::qWait(50);
        QCOMPARE(m_station->connectionCount(), 0);
    }

    // --- Leaving --------------------------------------------------------------------------------------------

    // A disconnect warning that cannot be shown (another message is up) ends the leave: the station's later
    // reboot drops the link without closing the page.
    void droppedDisconnectQuestionEndsLeave()
    {
        TTestNonDefaultsDeviceView *page = openInSync();
        QVERIFY(page);
        page->testStation()->setSetupValue(QStringLiteral("M2 ACTIVE"), QStringLiteral("ON"));
        messageBox(QStringLiteral("Measurements are being forced"), TMessageDlg::InformationIcon,
                   QStringLiteral("OK"));
        QSignalSpy exited(page, &TDeviceView::exitDeviceView);
        m_menu->choose("Stations...", "Station");
        QCOMPARE(m_dlg->shown().size(), 1); // the warning was dropped
        m_dlg->answer(TScriptedMessageDlg::Accept);

        emit m_io->disconnect(); // the station reboots
        QTRY_VERIFY(!m_io->isConnected());
        QTest::qWait(100);
        QCOMPARE(exited.count(), 0);
        QCOMPARE(m_context->deviceView(), page);
        QVERIFY(m_menu->has("Station", "Stations..."));
    }

    // A link that drops while the warning is on screen leaves the answer to the user.
    void linkDropWhileWarningShows()
    {
        TTestNonDefaultsDeviceView *page = openInSync();
        QVERIFY(page);
        page->testStation()->setSetupValue(QStringLiteral("M2 ACTIVE"), QStringLiteral("ON"));
        QSignalSpy exited(page, &TDeviceView::exitDeviceView);
        m_menu->choose("Stations...", "Station");
        QCOMPARE(shownTexts(), QStringList{"The setup has changed! Continue with disconnect?"});
        emit m_io->disconnect();
        QTRY_VERIFY(!m_io->isConnected());
        QTest::qWait(100);
        QCOMPARE(exited.count(), 0);
        m_dlg->answer(TScriptedMessageDlg::Accept);
        QTRY_COMPARE(exited.count(), 1);
        QCOMPARE(m_context->deviceView(), nullptr);
    }

    // "No" to the warning ends the leave: a later disconnection does not close the page.
    void warningDeclinedEndsLeave()
    {
        TTestNonDefaultsDeviceView *page = openInSync();
        QVERIFY(page);
        page->testStation()->setSetupValue(QStringLiteral("M2 ACTIVE"), QStringLiteral("ON"));
        QSignalSpy exited(page, &TDeviceView::exitDeviceView);
        m_dlg->script({TScriptedMessageDlg::Reject});
        m_menu->choose("Stations...", "Station");
        QTRY_COMPARE(m_dlg->shown().size(), 1);
        QTest::qWait(50);
        page->onHeaderButton1Clicked(); // "Disconnect": asks again
        QTRY_COMPARE(m_dlg->shown().size(), 2);
        m_dlg->answer(TScriptedMessageDlg::Accept);
        QTRY_VERIFY(!m_io->isConnected());
        QTest::qWait(100);
        QCOMPARE(exited.count(), 0);
    }

    // Leaving the program offline from a station that recorded at its last status exits at once; a new station
    // with metadata is offered for saving first.
    void exitApp()
    {
        TTestNonDefaultsDeviceView *page = openOffline();
        page->station()->setStatus(QString::fromLatin1(kStatusOn));
        page->checkExitApp();
        QCOMPARE(m_context->exits, 1);
        QCOMPARE(m_dlg->shown().size(), 0);
        QCOMPARE(m_context->deviceView(), nullptr);
    }

    void exitAppAsksToSaveNewStation()
    {
        useNewStation();
        m_context->setConnectOffline(true);
        TTestNonDefaultsDeviceView *page = openPage();
        addSensorMetaData();
        m_dlg->script({TScriptedMessageDlg::Option}); // "Cancel"
        page->checkExitApp();
        QTRY_COMPARE(m_dlg->shown().size(), 1);
        QCOMPARE(shownTexts(), QStringList{"Save as new entry in your stations list?"});
        QTest::qWait(50);
        QCOMPARE(m_context->exits, 0);
        m_dlg->script({TScriptedMessageDlg::Reject}); // "No": on with the way out
        page->checkExitApp();
        QTRY_COMPARE(m_context->exits, 1);
    }

    // Offline with changes not sent (a send that failed, edits made offline), leaving the program or the page asks
    // as it does while connected; "No" keeps the page and its edits, a new station's too, "Yes" goes.
    void leavingOfflineWithChangesAsks_data()
    {
        QTest::addColumn<bool>("newStation");
        QTest::addColumn<bool>("program"); // closing the program, else "Stations..."
        QTest::addColumn<bool>("leave");   // the answer
        QTest::newRow("saved station, close, No") << false << true << false;
        QTest::newRow("saved station, close, Yes") << false << true << true;
        QTest::newRow("new station, close, No") << true << true << false;
        QTest::newRow("new station, close, Yes") << true << true << true;
        QTest::newRow("saved station, Stations..., No") << false << false << false;
    }

    void leavingOfflineWithChangesAsks()
    {
        QFETCH(bool, newStation);
        QFETCH(bool, program);
        QFETCH(bool, leave);
        if (newStation)
            useNewStation();
        else
            useSavedStation(QStringLiteral("Dam 3"), kSetup);
        m_context->setConnectOffline(true);
        TTestNonDefaultsDeviceView *page = openPage();
        // The station recorded at its last status: without changes the program would end at once.
        page->station()->setStatus(QString::fromLatin1(kStatusOn));
        QVERIFY(page->testStation()->setSetupValue(QStringLiteral("M2 LABEL"), QStringLiteral("Flow")));
        QVERIFY(page->station()->isSetupChanged());
        QSignalSpy exited(page, &TDeviceView::exitDeviceView);
        m_dlg->script({leave ? TScriptedMessageDlg::Accept : TScriptedMessageDlg::Reject});
        if (program)
            page->checkExitApp();
        else
            m_menu->choose("Stations...", "Station");
        QTRY_COMPARE(m_dlg->shown().size(), 1);
        QCOMPARE(shownTexts(), QStringList{"The setup has changed! Continue with disconnect?"});
        if (leave) {
            QTRY_COMPARE(program ? m_context->exits : exited.count(), 1);
            return;
        }
        QTest::qWait(100);
        QCOMPARE(m_context->exits, 0);
        QCOMPARE(exited.count(), 0);
        QCOMPARE(m_context->deviceView(), page);
        QVERIFY(page->station()->isSetupChanged());
        QCOMPARE(page->testStation()->setup->value(QStringLiteral("M2 LABEL")), QStringLiteral("Flow"));
    }
};

QUILLMAR_TEST_MAIN(TestTDeviceViewMenu)
#include "tst_tdeviceviewmenu.moc"
