#include "ttestenv.h"

#include "tdevicepagefixture.h"
#include "tfakescripttransfer.h"
#include "tfakeshareutils.h"
#include "tfileexport.h"
#include "tfolders.h"
#include "tmessagedlg.h"
#include "tsetupsyncdlg.h"
#include "ttestscriptdeviceview.h"
#include "ttestscriptstation.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// The script "abc" has CRC 0x352441C2; 0x0B2B4AAE is that of another script (the single byte 0xE9).
const QByteArray kScript = "abc";
const QByteArray kDirSame = "station.py,3,0x352441C2\r\n";
const QByteArray kDirOther = "station.py,1,0x0B2B4AAE\r\n";
const quint32 kScriptCrc = 0x352441C2;
}

// The script device page against the fake station: the script details before a check or a get, the send with
// its script decision, the adoption that fetches or saves the station's script, the failures that end an
// exchange, and the import and export of a setup with its script.
class TestTNonDefaultsScriptDeviceView : public QObject, public TDevicePageFixture
{
    Q_OBJECT

    std::unique_ptr<TTestScriptDeviceView> m_page;
    QStringList m_savePaths; // what the save dialog answers, in turn
    QStringList m_proposed;  // what it was offered

    TTestScriptDeviceView *openPage() { return TDevicePageFixture::openPage(m_page); }

    // A saved station whose stored script is script, against a station that reports dirReply and savedReply.
    void prepare(const QByteArray &script, const QByteArray &dirReply, const QByteArray &savedReply = "Yes\r\n",
                 bool getSetupOnConnect = true)
    {
        useSavedStation(QStringLiteral("Dam 3"), kSetup, getSetupOnConnect);
        m_model->setScript(script);
        m_station->addReply("!SCRIPT DIR", TFakeStation::etx(dirReply));
        m_station->addReply("!SCRIPT ISSAVED", TFakeStation::etx(savedReply));
    }

    // In sync with a station that holds the program's script, saved.
    TTestScriptDeviceView *openInSync()
    {
        prepare(kScript, kDirSame);
        TTestScriptDeviceView *page = openPage();
        if (!sequenceEnded() || !page->inSync())
            return nullptr;
        m_station->clearRecorded();
        return page;
    }

    TTestScriptStation *station() const { return m_page->testStation(); }

private slots:
    void initTestCase()
    {
        initFixture();
        TFileExport::setSaveDialog([this](const QString &proposed, const QString &) {
            m_proposed << proposed;
            return m_savePaths.isEmpty() ? QString() : m_savePaths.takeFirst();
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
        m_station->addReply("!SCRIPT LOAD", TFakeStation::etx("Script loaded\r\n"));
        m_station->addReply("!SCRIPT SAVE", TFakeStation::etx("Script saved\r\n"));
        m_station->addReply("!SETUP NONDEFAULT", TFakeStation::etx(kSetup));
        TFakeScriptTransfer::cancelNext = false;
        TFakeScriptTransfer::made = 0;
        m_savePaths.clear();
        m_proposed.clear();
        QDir().mkpath(TFolders::tempDirectory());
    }

    void cleanup()
    {
        m_page.reset();
        cleanupCase();
        TFakeShareUtils::uninstall();
    }

    // --- Script details -------------------------------------------------------------------------------------

    void checkReadsScriptDetailsFirst()
    {
        TTestScriptDeviceView *page = openInSync();
        QVERIFY(page);
        QCOMPARE(station()->scriptName, QStringLiteral("station.py"));
        QCOMPARE(station()->stationScriptCrc, kScriptCrc);
        QCOMPARE(station()->scriptSize, 3u);
        QVERIFY(station()->scriptSaved);
        QCOMPARE(m_dlg->shown().size(), 0);
        QCOMPARE(page->syncDlgShows, 0);
    }

    void checkCommandOrder()
    {
        prepare(kScript, kDirSame);
        openPage();
        QVERIFY(sequenceEnded());
        QCOMPARE(commands(), (QStringList{"!VER", "!STATUS", "!TXSTATUS", "!CURDATA", "!SCRIPT DIR", "!SCRIPT ISSAVED",
                                          "!SETUP"}));
    }

    // The station's answer to "!SCRIPT ISSAVED" marks its script saved when it holds "yes" in any letter case.
    // An unsaved copy of the program's script is saved through the transfer and the setup adopted without the
    // sync dialog.
    void savedState_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Yes") << QByteArray("Yes\r\n") << true;
        QTest::newRow("lower case") << QByteArray("script saved: yes\r\n") << true;
        QTest::newRow("No") << QByteArray("No\r\n") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }

    void savedState()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, saved);
        prepare(kScript, kDirSame, reply);
        TTestScriptDeviceView *page = openPage();
        QVERIFY(sequenceEnded());
        QCOMPARE(commands().contains(QStringLiteral("!SCRIPT SAVE")), !saved);
        QCOMPARE(page->syncDlgShows, 0);
        QVERIFY(station()->scriptSaved);
        QVERIFY(page->inSync());
        // After saving the station's script the sequence reads the status again.
        QCOMPARE(commands().count(QStringLiteral("!STATUS")), saved ? 1 : 2);
    }

    // --- Sending with the script ----------------------------------------------------------------------------

    void sendDecision_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QStringList>("expected");
        // Every send ends in the station's status and what it reports besides, read again.
        const QStringList after{"!STATUS", "!TXSTATUS", "!CURDATA"};
        const QStringList full = QStringList{"!SETUP DEFAULT", "!M1 UNITS=\u00B0C", "!STATION NAME=Dam 3",
                                             "!M1 ACTIVE=ON", "!RECORDING=ON", "!SETUP NONDEFAULT"} + after;
        QTest::newRow("no setup received") << "unknown" << QStringList{"!SCRIPT LOAD", "!SCRIPT SAVE"} + full;
        QTest::newRow("nothing differs") << "same" << QStringList{"!SCRIPT LOAD", "!SCRIPT SAVE"} + full;
        QTest::newRow("only the script differs") << "script" << QStringList{"!SCRIPT LOAD", "!SCRIPT SAVE"} + after;
        QTest::newRow("identical script unsaved") << "unsaved" << QStringList{"!SCRIPT SAVE"} + after;
        QTest::newRow("setup change, script in sync")
            << "change" << QStringList{"!M2 ACTIVE=ON", "!SETUP NONDEFAULT"} + after;
        QTest::newRow("setup change, script unsaved")
            << "change+unsaved" << QStringList{"!SCRIPT SAVE", "!M2 ACTIVE=ON", "!SETUP NONDEFAULT"} + after;
    }

    void sendDecision()
    {
        QFETCH(QString, state);
        QFETCH(QStringList, expected);
        if (state == QLatin1String("unknown")) {
            prepare(kScript, kDirSame, "Yes\r\n", false);
            openPage();
            QVERIFY(sequenceEnded());
            QVERIFY(!m_page->isReceivedSetupValid());
            m_station->clearRecorded();
        } else {
            QVERIFY(openInSync());
        }
        if (state == QLatin1String("script"))
            station()->setScript("abd");
        if (state.contains(QLatin1String("unsaved")))
            station()->scriptSaved = false;
        if (state.startsWith(QLatin1String("change"))) {
            station()->setSetupValue(QStringLiteral("M2 ACTIVE"), QStringLiteral("ON"));
            m_station->addReply("!SETUP NONDEFAULT", TFakeStation::etx(kSetup + "!M2 ACTIVE=ON\r\n"));
        }
        QSignalSpy done(m_page.get(), &TDeviceView::sendSetupComplete);
        m_dlg->script({TScriptedMessageDlg::Accept});
        m_page->checkSendSetup();
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 8000);
        QVERIFY(done.first().at(0).toBool());
        QCOMPARE(commands(), expected);
        QVERIFY(!station()->isSetupChanged());
        QVERIFY(station()->scriptSaved);
        QCOMPARE(station()->stationScriptCrc, station()->scriptCrc());
        QVERIFY(m_page->inSync());
    }

    // A cancelled load may have left the station without a script: the user is cautioned and nothing more goes.
    void cancelledLoadSendsNothing()
    {
        QVERIFY(openInSync());
        station()->setScript("abd");
        station()->setSetupValue(QStringLiteral("M2 ACTIVE"), QStringLiteral("ON"));
        TFakeScriptTransfer::cancelNext = true;
        QSignalSpy done(m_page.get(), &TDeviceView::sendSetupComplete);
        m_dlg->script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        m_page->checkSendSetup();
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 5000);
        QVERIFY(!done.first().at(0).toBool());
        QTRY_COMPARE(m_dlg->shown().size(), 2);
        QVERIFY(shownTexts().last().startsWith(QStringLiteral("Caution: The script load was interrupted")));
        QCOMPARE(m_dlg->shown().last().icon, int(TMessageDlg::WarningIcon));
        QTest::qWait(100);
        QCOMPARE(commands(), QStringList());
        QVERIFY(station()->setup->hasPendingChange(QStringLiteral("M2 ACTIVE")));
    }

    // A load the station refuses inside the connect sequence ends the sequence; no setup goes.
    void failedLoadEndsConnectSequence()
    {
        prepare("abd", kDirSame);
        m_station->addReply("!SCRIPT LOAD", TFakeStation::etx("Script load failed\r\n"));
        TTestScriptDeviceView *page = openPage();
        QTRY_COMPARE_WITH_TIMEOUT(page->syncDlgShows, 1, 8000);
        QSignalSpy diffs(page, &TDeviceView::showSetupDifferences);
        page->syncDlg()->pressViewDifferences();
        QVERIFY(diffs.first().at(0).toString().contains(QStringLiteral("Python scripts differ\r")));
        m_dlg->script({TScriptedMessageDlg::Accept});
        page->syncDlg()->pressSend();
        QVERIFY(sequenceEnded());
        QTRY_COMPARE(m_dlg->shown().size(), 1);
        QVERIFY(shownTexts().first().startsWith(QStringLiteral("Caution: The script load was interrupted")));
        QVERIFY(commands().contains(QStringLiteral("!SCRIPT LOAD")));
        QVERIFY(!commands().contains(QStringLiteral("!SCRIPT SAVE")));
        QVERIFY(!commands().contains(QStringLiteral("!SETUP DEFAULT")));
        QCOMPARE(m_sequenceStates.last(), false);
    }

    // A script the station loaded but could not save: the send goes on, the script marked unsaved.
    void saveFailureAfterLoadGoesOn()
    {
        QVERIFY(openInSync());
        station()->setScript("abd");
        m_station->addReply("!SCRIPT SAVE", TFakeStation::etx("Script save failed\r\n"));
        QSignalSpy done(m_page.get(), &TDeviceView::sendSetupComplete);
        m_dlg->script({TScriptedMessageDlg::Accept});
        m_page->checkSendSetup();
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 5000);
        QCOMPARE(commands(), (QStringList{"!SCRIPT LOAD", "!SCRIPT SAVE", "!STATUS", "!TXSTATUS", "!CURDATA"}));
        QCOMPARE(station()->stationScriptCrc, station()->scriptCrc());
        QVERIFY(station()->scriptSaved); // unchanged: the station said so before
    }

    // --- Adopting the station's setup and script ------------------------------------------------------------

    // The CRCs differ: the station's script is fetched with the setup and kept with the station record.
    void adoptionFetchesScript()
    {
        prepare(QByteArray(), kDirSame);
        m_station->addReply("!SCRIPT TYPE", TFakeStation::etx("abc"));
        TTestScriptDeviceView *page = openPage();
        QTRY_COMPARE_WITH_TIMEOUT(page->syncDlgShows, 1, 8000);
        page->syncDlg()->pressGet();
        QVERIFY(sequenceEnded());
        QCOMPARE(station()->script, kScript);
        QCOMPARE(m_model->currentStation().script, kScript);
        QCOMPARE(station()->stationScriptCrc, kScriptCrc);
        QVERIFY(!station()->scriptChangedByUser);
        QVERIFY(page->inSync());
        QCOMPARE(m_client->expectedBytes(), -1); // the expected size was the fetch's only
    }

    // Only the start of a reply tells a refusal: a script may carry "ERROR" and "Unknown command" further down.
    void scriptTypeRefusal_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("words");
        QTest::newRow("script") << "@TASK\ndef t():\n    log('ERROR')\n" << "";
        QTest::newRow("script naming the refusal")
            << "# Unknown command handling\nx = 'ERROR: none'\n" << "";
        QTest::newRow("failed among lines") << "\r\nScript type failed\r\n>" << "Script type failed";
        QTest::newRow("unknown command, lower case") << "unknown command: SCRIPT TYPE" << "unknown command: SCRIPT TYPE";
    }

    void scriptTypeRefusal()
    {
        QFETCH(QString, reply);
        QFETCH(QString, words);
        QCOMPARE(TNonDefaultsScriptDeviceView::scriptTypeRefusal(reply), words);
    }

    // A station that cannot send its script ("Script type failed", any letter case): the adoption stops, the
    // program keeps its script and the connect sequence ends.
    void scriptTypeFailedKeepsScript_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("words");
        QTest::newRow("as sent") << QByteArray("Script type failed\r\n") << "Script type failed";
        QTest::newRow("capitals") << QByteArray("ERROR: SCRIPT TYPE FAILED\r\n") << "ERROR: SCRIPT TYPE FAILED";
        // A station that does not take the command: its words are no script either.
        QTest::newRow("refused") << QByteArray("ERROR: Access denied\r\n") << "ERROR: Access denied";
        QTest::newRow("unknown command") << QByteArray("\r\nUnknown command\r\n") << "Unknown command";
    }

    void scriptTypeFailedKeepsScript()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, words);
        prepare("abd", kDirSame);
        m_station->addReply("!SCRIPT TYPE", TFakeStation::etx(reply));
        TTestScriptDeviceView *page = openPage();
        QTRY_COMPARE_WITH_TIMEOUT(page->syncDlgShows, 1, 8000);
        page->syncDlg()->pressGet();
        QVERIFY(sequenceEnded());
        QTRY_COMPARE(m_dlg->shown().size(), 1);
        QCOMPARE(shownTexts().first(), "The station could not send its script (" + words
                                           + "). The script in Quillmar is kept and the setup was not taken from "
                                             "the station.");
        QCOMPARE(m_dlg->shown().first().icon, int(TMessageDlg::ErrorIcon));
        QCOMPARE(station()->script, QByteArray("abd"));
        QCOMPARE(m_model->currentStation().script, QByteArray("abd"));
        QCOMPARE(station()->stationScriptCrc, kScriptCrc);
        QVERIFY(station()->isSetupChanged());
        QVERIFY(m_io->isConnected());
    }

    // A station without script support hears no script command.
    void noScriptSupport()
    {
        prepare("abd", kDirSame);
        m_page = std::make_unique<TTestScriptDeviceView>();
        m_page->testStation()->scripts = false;
        watchPage(m_page.get());
        m_page->complete();
        QVERIFY(sequenceEnded());
        QVERIFY(m_page->inSync());
        station()->setSetupValue(QStringLiteral("M2 ACTIVE"), QStringLiteral("ON"));
        m_station->addReply("!SETUP NONDEFAULT", TFakeStation::etx(kSetup + "!M2 ACTIVE=ON\r\n"));
        QSignalSpy done(m_page.get(), &TDeviceView::sendSetupComplete);
        m_dlg->script({TScriptedMessageDlg::Accept});
        m_page->checkSendSetup();
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 5000);
        for (const QString &command : commands())
            QVERIFY2(!command.startsWith(QLatin1String("!SCRIPT")), qPrintable(command));
        QCOMPARE(TFakeScriptTransfer::made, 0);
    }

    // --- Import and export ------------------------------------------------------------------------------------

    // A setup that names script functions offers the script file; without it the setup is in, with no script.
    void importOffersScript_data()
    {
        QTest::addColumn<bool>("namesFunction");
        QTest::addColumn<bool>("pickScript");
        QTest::newRow("no script function") << false << false;
        QTest::newRow("script picked") << true << true;
        QTest::newRow("script declined") << true << false;
    }

    void importOffersScript()
    {
        QFETCH(bool, namesFunction);
        QFETCH(bool, pickScript);
        prepare(kScript, kDirSame);
        m_context->setConnectOffline(true);
        TTestScriptDeviceView *page = openPage();
        QByteArray setup = "!STATION NAME=Dam 3\n!M1 ACTIVE=ON\n";
        if (namesFunction)
            setup += "!M1 USE SCRIPT=ON\n!M1 SCRIPT FUNCTION=level\n";
        const QString setupFile = writeFile(QStringLiteral("setup.txt"), setup);
        const QByteArray script = "@MEASUREMENT\r\ndef level(x):\r\n    return x\r\n";
        const QString scriptFile = writeFile(QStringLiteral("level.py"), script);

        m_dlg->script({TScriptedMessageDlg::Accept, pickScript ? TScriptedMessageDlg::Accept
                                                               : TScriptedMessageDlg::Reject});
        QSignalSpy cleared(page, &TDeviceView::clearAllStatus);
        TFakeShareUtils::nextPick = setupFile;
        m_menu->choose("Import Setup...", "Setup");
        QCOMPARE(TFakeShareUtils::picked.size(), 1); // the pick copies at once and reports later
        TFakeShareUtils::nextPick = scriptFile;
        if (namesFunction) {
            QTRY_COMPARE(m_dlg->shown().size(), 2);
            QCOMPARE(shownTexts().last(), QStringLiteral("The imported setup appears to rely on a script. Press OK to "
                                                         "import the script file."));
        }
        QTRY_COMPARE(cleared.count(), 1); // the import completed
        QVERIFY(station()->setup->isOn(QStringLiteral("M1 ACTIVE")));
        QCOMPARE(TFakeShareUtils::picked.size(), pickScript ? 2 : 1);
        QCOMPARE(station()->script, pickScript ? script : QByteArray());
        QCOMPARE(m_model->currentStation().script, station()->script);
        QCOMPARE(station()->missingScriptFunctions.size(), namesFunction && !pickScript ? 1 : 0);
        if (!namesFunction)
            QCOMPARE(m_dlg->shown().size(), 1);
    }

    // A pick the user cancels leaves nothing behind: the next pick's file goes to the next pick's reader only,
    // whichever of the setup and the script pick was cancelled.
    void cancelledPickLeavesNoReader_data()
    {
        QTest::addColumn<bool>("cancelScriptPick");
        QTest::newRow("script pick cancelled, then a setup") << true;
        QTest::newRow("setup pick cancelled, then setup and script") << false;
    }

    void cancelledPickLeavesNoReader()
    {
        QFETCH(bool, cancelScriptPick);
        prepare(kScript, kDirSame);
        m_context->setConnectOffline(true);
        TTestScriptDeviceView *page = openPage();
        const QString withFunction = writeFile(QStringLiteral("function.txt"),
                                               "!STATION NAME=Dam 3\n!M1 ACTIVE=ON\n!M1 USE SCRIPT=ON\n"
                                               "!M1 SCRIPT FUNCTION=level\n");
        const QByteArray script = "@MEASUREMENT\r\ndef level(x):\r\n    return x\r\n";
        const QString scriptFile = writeFile(QStringLiteral("level.py"), script);
        QSignalSpy cleared(page, &TDeviceView::clearAllStatus);
        m_dlg->script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        const QString offer = QStringLiteral("The imported setup appears to rely on a script. Press OK to import the "
                                             "script file.");

        if (cancelScriptPick) {
            TFakeShareUtils::nextPick = withFunction;
            m_menu->choose("Import Setup...", "Setup");
            TFakeShareUtils::nextPick.clear();          // the setup file is taken; the script's pick is cancelled
            QTRY_COMPARE(shownTexts().count(offer), 1); // once the script is offered
            QTest::qWait(50);
            QCOMPARE(TFakeShareUtils::picked.size(), 1);
            const QString plain = writeFile(QStringLiteral("plain.txt"),
                                            "!STATION NAME=Dam 3\n!M1 ACTIVE=ON\n!M1 LABEL=Stage\n");
            TFakeShareUtils::nextPick = plain;
            m_menu->choose("Import Setup...", "Setup");
            QTRY_COMPARE(cleared.count(), 1);
            QCOMPARE(station()->setup->value(QStringLiteral("M1 LABEL")), QStringLiteral("Stage"));
            QCOMPARE(station()->script, QByteArray());
            QCOMPARE(m_model->currentStation().script, QByteArray());
            return;
        }
        TFakeShareUtils::nextPick.clear();
        m_menu->choose("Import Setup...", "Setup"); // cancelled
        QTest::qWait(50);
        TFakeShareUtils::nextPick = withFunction;
        m_menu->choose("Import Setup...", "Setup");
        TFakeShareUtils::nextPick = scriptFile;
        QTRY_COMPARE(cleared.count(), 1);
        QCOMPARE(station()->script, script);
        QCOMPARE(m_model->currentStation().script, script);
        QCOMPARE(station()->setup->value(QStringLiteral("M1 SCRIPT FUNCTION")), QStringLiteral("level"));
        QCOMPARE(shownTexts().count(offer), 1);
    }

    // With a script the export writes the setup file, then the script file.
    void exportSetupAndScript()
    {
        prepare(kScript, kDirSame);
        m_context->setConnectOffline(true);
        openPage();
        const QString setupPath = TFolders::tempDirectory() + QStringLiteral("/s.txt");
        const QString scriptPath = TFolders::tempDirectory() + QStringLiteral("/s.py");
        m_savePaths = QStringList{setupPath, scriptPath};
        m_dlg->script({TScriptedMessageDlg::Accept});
        m_menu->choose("Export Setup...", "Setup");
        QTRY_VERIFY(QFile::exists(scriptPath));
        QCOMPARE(shownTexts(), QStringList{"The setup consists of both a settings file and a script file. The "
                                           "settings file is saved first, followed by the script file. Press OK to "
                                           "continue."});
        QVERIFY(readFile(setupPath).contains("!STATION NAME=Dam 3\n"));
        QCOMPARE(readFile(scriptPath), kScript);
        const QString date = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
        QCOMPARE(m_proposed.size(), 2);
        QCOMPARE(QFileInfo(m_proposed.at(1)).fileName(), QStringLiteral("Dam 3_script_%1.py").arg(date));
    }

    void exportWithoutScriptAsksNothing()
    {
        prepare(QByteArray(), kDirSame);
        m_context->setConnectOffline(true);
        openPage();
        m_savePaths = QStringList{TFolders::tempDirectory() + QStringLiteral("/only.txt")};
        m_menu->choose("Export Setup...", "Setup");
        QVERIFY(QFile::exists(TFolders::tempDirectory() + QStringLiteral("/only.txt")));
        QCOMPARE(m_proposed.size(), 1);
        QCOMPARE(m_dlg->shown().size(), 0);
    }
};

QUILLMAR_TEST_MAIN(TestTNonDefaultsScriptDeviceView)
#include "tst_tnondefaultsscriptdeviceview.moc"
