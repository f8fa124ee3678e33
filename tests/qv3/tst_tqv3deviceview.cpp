#include "ttestenv.h"

#include "tappsettings.h"
#include "tdevicepagefixture.h"
#include "tfakeqv3dialect.h"
#include "tfakeqv3upgrade.h"
#include "tfileexport.h"
#include "tfolders.h"
#include "tmessagedlg.h"
#include "tqv3.h"
#include "tqv3deviceview.h"
#include "tqv3quickstatus.h"
#include "tqv3upgrade.h"
#include "tscriptedmessagedlg.h"
#include "tsetupsyncdlg.h"
#include "tstationsettingsmodel.h"
#include "ttabmgr.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QScopeGuard>
#include <QTranslator>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

namespace {
// The setup a QV3 station reports ("!SETUP NONDEFAULT"): its name, recording on, one measurement and a log format.
const QByteArray kQv3Setup = "!STATION NAME=Weir 7\r\n!RECORDING=On\r\n!M1 ACTIVE=On\r\n!M1 LABEL=Stage\r\n"
                             "!LOG MEASUREMENT FORMAT=<LABEL>,<VALUE>\r\n";
const QByteArray kScriptDir = "station.py,3,0x352441C2\r\n";

QString versionOf(const QByteArray &model, const QByteArray &firmware = "8.28 revision 3432")
{
    return QString::fromLatin1(model + " Version " + firmware + "\r\n");
}
} // namespace

// The QV3 page as the program makes it, but completed without a window and with a sync dialog that has no document.
class TQV3TestPage : public TQV3DeviceView
{
    Q_OBJECT
public:
    TQV3TestPage() = default;
    void complete()
    {
        classBegin();
        componentComplete();
    }
    int syncDlgShows = 0;

protected:
    TSetupSyncDlg *createSyncDlg() override
    {
        auto *dlg = new TSetupSyncDlg(this);
        connect(dlg, &TSetupSyncDlg::show, dlg, [this] { ++syncDlgShows; });
        return dlg;
    }
};

// The QV3 device page over the real QV3 station against the fake station on loopback: the connect sequence with
// "!NEXT" before "!LAST", the tabs by station type, the sub-type check and fix-up, the Scripts tab following the
// firmware, the quick status on disconnect and from the menu, the failsafe reset and the setup import.
class TestTQV3DeviceView : public QObject, public TDevicePageFixture
{
    Q_OBJECT

    std::unique_ptr<TQV3TestPage> m_page;

    // A new station of this type on the fake station, which reports version.
    TQV3TestPage *open(const QString &type, const QString &version, bool getSetup = true)
    {
        useNewStation();
        m_model->setStationType(type);
        m_model->setImageSource(TStationSettingsModel::defaultImageSource(type));
        m_model->setGetSetupOnConnect(getSetup);
        m_station->addReply("!VER", TFakeStation::etx(version.toLatin1()));
        return openPage(m_page);
    }

    QStringList titles() const
    {
        QStringList out;
        for (int i = 0; i < m_page->tabMgr()->count(); ++i)
            out << m_page->tabMgr()->title(i);
        return out;
    }

    static void setAutoShowQuickStatus(const QVariant &value)
    {
        const auto settings = TAppSettings::scopedSettings();
        if (value.isValid())
            settings->setValue(QStringLiteral("AutoShowQuickStatus"), value);
        else
            settings->remove(QStringLiteral("AutoShowQuickStatus"));
    }

private slots:
    void initTestCase() { initFixture(); }
    void cleanupTestCase() { cleanupFixture(); }

    void init()
    {
        initCase();
        TFakeQV3Dialect::install(*m_station);
        m_station->addReply("!SCRIPT DIR", TFakeStation::etx(kScriptDir));
        m_station->addReply("!SCRIPT ISSAVED", TFakeStation::etx("Yes\r\n"));
        TFakeQV3Dialect::useSetup(*m_station, kQv3Setup);
        m_station->addReply("!SCRIPT TYPE", TFakeStation::etx("abc"));
        setAutoShowQuickStatus(QVariant());
    }

    void cleanup()
    {
        m_page.reset();
        cleanupCase();
    }

    // --- Connect sequence and tabs ----------------------------------------------------------------------------

    void connectSequence_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QStringList>("tabs");
        QTest::addColumn<QStringList>("commands");

        // The station's script differs from the program's (none): adopting its setup fetches it.
        const QStringList withScripts{"!VER", "!STATUS", "!TX", "!SCRIPTTASK", "!NEXT", "!LAST",
                                      "!SCRIPT DIR", "!SCRIPT ISSAVED", "!SETUP NONDEFAULT", "!SCRIPT TYPE"};
        const QStringList withoutScripts{"!VER", "!STATUS", "!TX", "!NEXT", "!LAST", "!SETUP NONDEFAULT"};
        QTest::newRow("QV3-1") << "Quavon QV3-1" << versionOf("Quavon 3")
                               << QStringList{"Dashboard", "Measurements", "Data", "Telemetry", "GPS", "Scripts",
                                              "Other Setup", "Diagnostics"}
                               << withScripts;
        QTest::newRow("QV3-Lite") << "Quavon QV3-Lite" << versionOf("Quavon 3 Lite")
                                  << QStringList{"Dashboard", "Measurements", "Data", "Telemetry", "GPS",
                                                 "Other Setup", "Diagnostics"}
                                  << withoutScripts;
        QTest::newRow("QV3-XMTR") << "Quavon QV3-XMTR" << versionOf("Quavon 3 OEM TX Cassin")
                                  << QStringList{"Dashboard", "Data", "Telemetry", "GPS", "Scripts", "Other Setup",
                                                 "Diagnostics"}
                                  << withScripts;
        QTest::newRow("Kyrex 500") << "Kyrex 500" << versionOf("Kyrex 500")
                                   << QStringList{"Dashboard", "Measurements", "Data", "Telemetry", "Scripts",
                                                  "Other Setup", "Diagnostics"}
                                   << withScripts;
        QTest::newRow("Kyrex 100") << "Kyrex 100" << versionOf("Kyrex 100")
                                   << QStringList{"Dashboard", "Measurements", "Data", "Telemetry", "Other Setup",
                                                  "Diagnostics"}
                                   << withoutScripts;
    }

    void connectSequence()
    {
        QFETCH(QString, type);
        QFETCH(QString, version);
        QFETCH(QStringList, tabs);
        QFETCH(QStringList, commands);

        TQV3TestPage *page = open(type, version);
        QCOMPARE(titles(), tabs);
        QVERIFY(sequenceEnded());
        QCOMPARE(this->commands(), commands);
        QCOMPARE(shownTexts(), QStringList());
        QCOMPARE(page->syncDlgShows, 0);

        // The station object holds what the replies said.
        TQV3 *qv3 = page->qv3();
        QCOMPARE(qv3->firmware.number(), 828);
        QCOMPARE(qv3->firmware.revision(), 3432);
        QCOMPARE(qv3->recordingStatus, QStringLiteral("On"));
        QCOMPARE(qv3->reportedStationName, QStringLiteral("Weir 7"));
        QCOMPARE(qv3->nextTimes.value(0), QStringLiteral("2024/03/01 12:15:00"));
        QVERIFY(qv3->nextTimes.value(1).isEmpty()); // M2 is off in the station's setup
        QCOMPARE(qv3->currentData.value(0).value, QStringLiteral("3.20"));
        // The adopted setup's log format is the station object's.
        QCOMPARE(qv3->logFormat, QStringLiteral("<LABEL>,<VALUE>"));
        QVERIFY(page->inSync());
        QCOMPARE(qv3->script, commands.contains("!SCRIPT TYPE") ? QByteArray("abc") : QByteArray());
        QCOMPARE(page->reportedStationType(), type);
        QVERIFY(page->ioConnected());
    }

    // "!NEXT" that times out ends the sequence in the framework's handler: the current data is never asked for.
    // Log lines are written in the format the station holds: an edit of the format not yet sent does not change
    // how they are read.
    void logFormatIsTheStations()
    {
        TQV3TestPage *page = open(QStringLiteral("Quavon QV3-1"), versionOf("Quavon 3"));
        QVERIFY(sequenceEnded());
        TQV3 *qv3 = page->qv3();
        QCOMPARE(qv3->logFormat, QStringLiteral("<LABEL>,<VALUE>"));
        QVERIFY(qv3->setSetupValue(QStringLiteral("LOG MEASUREMENT FORMAT"), QString()));
        emit page->setupChanged(false);
        QVERIFY(qv3->isSetupChanged());
        QCOMPARE(qv3->logFormat, QStringLiteral("<LABEL>,<VALUE>"));
        QVERIFY(!qv3->isStandardLogFormat());
        // Sent, the station holds the standard format again, and its lines are read so.
        page->setReceivedSetup(QByteArrayLiteral("!STATION NAME=Weir 7\r\n!RECORDING=On\r\n"));
        QCOMPARE(qv3->logFormat, QString());
        QVERIFY(qv3->isStandardLogFormat());
    }

    void nextTimesFailureStopsSequence()
    {
        m_station->addReply("!NEXT", silent());
        open(QStringLiteral("Quavon QV3-1"), versionOf("Quavon 3"));
        QVERIFY(sequenceEnded());
        QVERIFY(!commands().contains(QStringLiteral("!LAST")));
        QCOMPARE(commands().last(), QStringLiteral("!NEXT"));
        QCOMPARE(shownTexts().size(), 1);
    }

    // The station's errors badge the Dashboard tab and a newer upgrade file the Diagnostics tab, whatever
    // language the tabs are titled in.
    void badgesInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "de";
        QTest::newRow("Spanish") << "es";
        QTest::newRow("French") << "fr";
    }

    void badgesInTheUsersLanguage()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral("quillmar_") + language,
                                QStringLiteral(QUILLMAR_BUILD_DIR) + QStringLiteral("/Translations")));
        QCoreApplication::installTranslator(&translator);
        auto restore = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        const QString upgradeFile = TFolders::upgradeFilesDirectory() + QStringLiteral("fw.qv3u");
        QVERIFY(QDir().mkpath(TFolders::upgradeFilesDirectory()));
        QVERIFY(TFakeQV3Upgrade::writeFile(upgradeFile, TFakeQV3Upgrade::upgradeFile("QV3U", "8.30", "3117", 200)));
        auto removeFile = qScopeGuard([upgradeFile] { QFile::remove(upgradeFile); });

        TQV3TestPage *page = open(QStringLiteral("Quavon QV3-1"), versionOf("Quavon 3"));
        QVERIFY(sequenceEnded());
        TTabMgr *tabs = page->tabMgr();
        const int diagnostics = tabs->count() - 1;
        QVERIFY(tabs->title(diagnostics) != QLatin1String("Diagnostics")); // the page is in the language
        QVERIFY(tabs->tabBadgeEnabled(diagnostics));
        QCOMPARE(tabs->tabBadgeTooltip(diagnostics), QCoreApplication::translate("TDeviceView", "An upgrade is available!"));
        QVERIFY(tabs->tabBadgeEnabled(0));
        QCOMPARE(tabs->tabBadgeTooltip(0), QCoreApplication::translate("TDeviceView", "The station reports errors!"));
        for (int i = 1; i < diagnostics; ++i)
            QVERIFY2(!tabs->tabBadgeEnabled(i), qPrintable(tabs->title(i)));
    }

    // The station's errors badge the Dashboard tab whatever its recording state: a station that does not record
    // writes no recording start, and its status is whole without one.
    void errorsBadgedWhateverTheRecordingState_data()
    {
        QTest::addColumn<QByteArray>("recording");
        QTest::newRow("recording") << QByteArray("Recording = On\r\nRecording since\t2023/12/01 00:00:00\r\n");
        QTest::newRow("stopped") << QByteArray("Recording = Off\r\n");
    }

    void errorsBadgedWhateverTheRecordingState()
    {
        QFETCH(QByteArray, recording);
        m_station->addReply("!STATUS", TFakeStation::etx(recording + "Station Name=Weir 7\r\n"
                                                         "System Time\t2024/01/01 10:00:00\r\n2 Meas Active\r\n"
                                                         "Battery 12.9V\r\n!!!SYSTEM ERROR!!!\r\n"
                                                         "Hardware Errors:\r\nSD Card Failure once at "
                                                         "2024/01/02 03:04:05\r\n\r\n"));
        TQV3TestPage *page = open(QStringLiteral("Quavon QV3-1"), versionOf("Quavon 3"));
        QVERIFY(sequenceEnded());
        QVERIFY(page->station()->statusValid);
        QVERIFY(page->tabMgr()->tabBadgeEnabled(0));
        QCOMPARE(page->tabMgr()->tabBadgeTooltip(0), QStringLiteral("The station reports errors!"));
    }

    // --- Sub-type check and fix-up ------------------------------------------------------------------------------

    void reportedType_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("reported");
        QTest::newRow("logger") << "Quavon 3 Logger Version 8.28" << "Quavon QV3-1";
        QTest::newRow("lite") << "Quavon 3 Lite Version 8.28" << "Quavon QV3-Lite";
        QTest::newRow("sdi") << "OEM TX Veloria Version 8.28" << "Quavon QV3-SDI";
        QTest::newRow("xmtr") << "OEM TX Cassin Version 8.28" << "Quavon QV3-XMTR";
        QTest::newRow("first in order wins") << "OEM TX Veloria Quavon 3 Logger" << "Quavon QV3-1";
        QTest::newRow("case matters") << "quavon 3 lite Version 8.28" << "Kyrex 500";
        QTest::newRow("none") << "Kyrex 500 Version 8.28" << "Kyrex 500";
    }

    void reportedType()
    {
        QFETCH(QString, version);
        QFETCH(QString, reported);
        QCOMPARE(TQV3DeviceView::reportedTypeFromVersion(version, QStringLiteral("Kyrex 500")), reported);
    }

    // Selected QV3-1, the station is a Lite: "Yes" drops the Scripts tab, stores the type, swaps the type's own
    // picture and reads the status again before the sequence goes on.
    void fixupToLite()
    {
        m_dlg->script({TScriptedMessageDlg::Accept});
        TQV3TestPage *page = open(QStringLiteral("Quavon QV3-1"), versionOf("Quavon 3 Lite"));
        QVERIFY(titles().contains(QStringLiteral("Scripts")));
        QVERIFY(sequenceEnded());
        QCOMPARE(shownTexts(), QStringList{"Station type \"Quavon QV3-1\" conflicts with reported type of "
                                           "\"Quavon QV3-Lite\"! Update station type to match?"});
        QCOMPARE(m_dlg->shown().first().icon, int(TMessageDlg::WarningIcon));
        QVERIFY(!titles().contains(QStringLiteral("Scripts")));
        QCOMPARE(m_model->currentStation().stationType, QStringLiteral("Quavon QV3-Lite"));
        QCOMPARE(m_model->currentStation().imageSource,
                 TStationSettingsModel::defaultImageSource(QStringLiteral("Quavon QV3-Lite")));
        QCOMPARE(page->reportedStationType(), QStringLiteral("Quavon QV3-Lite"));
        QCOMPARE(commands().count(QStringLiteral("!STATUS")), 2);
        const int last = commands().indexOf(QStringLiteral("!LAST"));
        QCOMPARE(commands().indexOf(QStringLiteral("!STATUS"), last), last + 1);
        QVERIFY(commands().contains(QStringLiteral("!SETUP NONDEFAULT")));
    }

    // Selected XMTR, the station is a logger: the Measurements tab comes back at position 1; a picture the user
    // chose stays.
    void fixupFromXmtr()
    {
        m_dlg->script({TScriptedMessageDlg::Accept});
        useNewStation();
        m_model->setStationType(QStringLiteral("Quavon QV3-XMTR"));
        m_model->setImageSource(QStringLiteral("file:///home/me/weir.jpg"));
        m_station->addReply("!VER", TFakeStation::etx(versionOf("Quavon 3 Logger").toLatin1()));
        openPage(m_page);
        QVERIFY(!titles().contains(QStringLiteral("Measurements")));
        QVERIFY(sequenceEnded());
        QCOMPARE(titles().indexOf(QStringLiteral("Measurements")), 1);
        QCOMPARE(m_model->currentStation().stationType, QStringLiteral("Quavon QV3-1"));
        QCOMPARE(m_model->currentStation().imageSource, QStringLiteral("file:///home/me/weir.jpg"));
    }

    // "No" leaves the page; the selected type stays.
    void fixupRefused()
    {
        m_dlg->script({TScriptedMessageDlg::Reject});
        useNewStation();
        m_model->setStationType(QStringLiteral("Quavon QV3-SDI"));
        m_station->addReply("!VER", TFakeStation::etx(versionOf("Quavon 3 Logger").toLatin1()));
        std::unique_ptr<TQV3TestPage> page = std::make_unique<TQV3TestPage>();
        QSignalSpy exits(page.get(), &TDeviceView::exitDeviceView);
        page->complete();
        QVERIFY(exits.wait(10000));
        // Left as after any failure: the link closed first, the menu given back.
        QVERIFY(!m_io->isConnected());
        QVERIFY(m_menu->resetCount > 0);
        QVERIFY(!page->inConnectSequence());
        QCOMPARE(m_model->currentStation().stationType, QStringLiteral("Quavon QV3-SDI"));
        QVERIFY(!commands().contains(QStringLiteral("!SETUP NONDEFAULT")));
    }

    // The fix-up's Scripts tab follows the firmware as the version change does: a Lite that is a logger whose
    // firmware has no scripts gets none; one whose firmware has them gets it before "Other Setup".
    void fixupFromLiteFollowsFirmware_data()
    {
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<bool>("scripts");
        QTest::newRow("no scripts") << QByteArray("8.10 revision 2400") << false;
        QTest::newRow("scripts") << QByteArray("8.28 revision 3432") << true;
    }
    void fixupFromLiteFollowsFirmware()
    {
        QFETCH(QByteArray, firmware);
        QFETCH(bool, scripts);
        m_dlg->script({TScriptedMessageDlg::Accept});
        open(QStringLiteral("Quavon QV3-Lite"), versionOf("Quavon 3 Logger", firmware));
        QVERIFY(!titles().contains(QStringLiteral("Scripts")));
        QVERIFY(sequenceEnded());
        QCOMPARE(m_model->currentStation().stationType, QStringLiteral("Quavon QV3-1"));
        QCOMPARE(titles().contains(QStringLiteral("Scripts")), scripts);
        if (scripts)
            QCOMPARE(titles().indexOf(QStringLiteral("Scripts")), titles().indexOf(QStringLiteral("Other Setup")) - 1);
    }

    // The type question cannot be shown while another message is on screen: the sequence ends there, so the
    // page does not wait for ever on an answer that cannot come; the selected type stays.
    void fixupQuestionNotShown()
    {
        m_dlg->setVisible(true);
        open(QStringLiteral("Quavon QV3-1"), versionOf("Quavon 3 Lite"));
        QVERIFY(sequenceEnded());
        QVERIFY(commands().contains(QStringLiteral("!LAST")));
        QVERIFY(shownTexts().isEmpty());
        QCOMPARE(m_model->currentStation().stationType, QStringLiteral("Quavon QV3-1"));
        QVERIFY(!commands().contains(QStringLiteral("!SETUP NONDEFAULT")));
        m_dlg->setVisible(false);
    }

    // --- Scripts tab and firmware ------------------------------------------------------------------------------

    // A QV3-1 whose firmware has no scripts loses the tab; after an upgrade to one with scripts it comes back
    // before "Other Setup". A Kyrex 100 never gains it.
    void scriptsTabFollowsFirmware()
    {
        TQV3TestPage *page = open(QStringLiteral("Quavon QV3-1"), versionOf("Quavon 3", "8.10 revision 2000"));
        QVERIFY(sequenceEnded());
        QVERIFY(!titles().contains(QStringLiteral("Scripts")));
        QVERIFY(!commands().contains(QStringLiteral("!SCRIPTTASK")));

        QSignalSpy inserted(page->tabMgr(), &TTabMgr::tabInserted);
        page->qv3()->setVersion(versionOf("Quavon 3", "8.31 revision 3300"));
        emit page->versionChanged();
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(titles().indexOf(QStringLiteral("Scripts")), titles().indexOf(QStringLiteral("Other Setup")) - 1);
        emit page->versionChanged();
        QCOMPARE(titles().count(QStringLiteral("Scripts")), 1);
    }

    // An upgrade whose version check fails still leaves the station on the firmware it reported: the stored
    // station record says so (in the stations file, not only in memory), and the upgrade offer follows it.
    void upgradeMismatchStoresReportedVersion_data()
    {
        QTest::addColumn<QByteArray>("reported");
        QTest::addColumn<bool>("offer");
        QTest::newRow("past the file") << QByteArray("Quavon 3 Version 8.31 revision 4000") << false;
        QTest::newRow("short of the file") << QByteArray("Quavon 3 Version 8.29 revision 3200") << true;
    }

    void upgradeMismatchStoresReportedVersion()
    {
        QFETCH(QByteArray, reported);
        QFETCH(bool, offer);
        QDir upgrades(TFolders::upgradeFilesDirectory());
        QVERIFY(upgrades.mkpath(QStringLiteral(".")));
        const QString file = upgrades.filePath(QStringLiteral("fw.qv3u"));
        const auto removeFile = qScopeGuard([&file] { QFile::remove(file); });
        QVERIFY(TFakeQV3Upgrade::writeFile(file, TFakeQV3Upgrade::upgradeFile("QV3U", "8.30", "3117", 5000)));
        useSavedStation(QStringLiteral("Weir 9"), QByteArray(), false);
        m_station->addReply("!VER", TFakeStation::etx(versionOf("Quavon 3").toLatin1()));
        // No look at the other differences of the name, and no upgrade at the end of the connect sequence.
        m_dlg->script({TScriptedMessageDlg::Reject, TScriptedMessageDlg::Reject});
        TQV3TestPage *page = openPage(m_page);
        QVERIFY(sequenceEnded());
        QVERIFY2(shownTexts().contains("An upgrade for this station is available! Upgrade now to v8.30, r3117?"),
                 qPrintable(shownTexts().join('\n')));
        const int diagnostics = page->tabMgr()->indexOf(QStringLiteral("Diagnostics"));
        QVERIFY(page->tabMgr()->tabBadgeEnabled(diagnostics));

        const TFakeStation::CommandHandler before = m_station->commandHandler();
        TFakeQV3Upgrade fake(*m_station);
        // The station must not call into the fake after it is gone.
        const auto restoreHandler = qScopeGuard([this, before] { m_station->setCommandHandler(before); });
        fake.imageSize = 5000;
        fake.versionReplies = {TFakeStation::etx(reported + "\r\n")};
        m_dlg->script({TScriptedMessageDlg::Accept});
        TQV3Upgrade::Timings timings;
        timings.flashTickMs = 5;
        timings.reconnectDelayMs = 20;
        QPointer<TQV3Upgrade> upgrade = new TQV3Upgrade;
        upgrade->setTimings(timings);
        QSignalSpy completes(upgrade.data(), &TQV3Upgrade::complete);
        upgrade->initiateUpgradeToFound();
        QTRY_VERIFY_WITH_TIMEOUT(upgrade.isNull(), 15000);
        QCOMPARE(completes.size(), 1);
        QCOMPARE(completes.first().first().toBool(), false);
        QCOMPARE(shownTexts().last(), QStringLiteral("Version mismatch! The upgrade may have failed!"));

        QCOMPARE(m_model->currentStation().version.trimmed(), QString::fromLatin1(reported));
        QSqlQuery stored(QSqlDatabase::database(QStringLiteral("Stations")));
        QVERIFY(stored.prepare(QStringLiteral("SELECT version FROM Stations WHERE name = :name")));
        stored.bindValue(QStringLiteral(":name"), QStringLiteral("Weir 9"));
        QVERIFY(stored.exec() && stored.next());
        QCOMPARE(stored.value(0).toString().trimmed(), QString::fromLatin1(reported));
        QCOMPARE(page->tabMgr()->tabBadgeEnabled(diagnostics), offer);
    }

    // A finished upgrade ends in the version read again, and the user is told the upgrade is complete and what
    // the station runs now (not the co-processor's PIC line).
    void upgradeEndsSayingWhatRunsNow()
    {
        TQV3TestPage *page = open(QStringLiteral("Quavon QV3-1"), versionOf("Quavon 3"));
        QVERIFY(sequenceEnded());
        m_station->addReply("!VER", TFakeStation::etx("Quavon 3 Version 8.30 revision 3117\r\nPIC Version 1.4\r\n"));
        const int before = m_dlg->shown().size();
        m_dlg->script({TScriptedMessageDlg::Accept});
        page->upgradeFirmwareComplete(true);
        QTRY_COMPARE(m_dlg->shown().size(), before + 1);
        QCOMPARE(m_dlg->shown().last().text, QStringLiteral("Upgrade complete: now Quavon 3 Version 8.30 revision 3117"));
        QCOMPARE(m_dlg->shown().last().icon, int(TMessageDlg::InformationIcon));
    }

    void kyrex100NeverGainsScripts()
    {
        TQV3TestPage *page = open(QStringLiteral("Kyrex 100"), versionOf("Kyrex 100"));
        QVERIFY(sequenceEnded());
        page->qv3()->setVersion(versionOf("Kyrex 100", "9.00 revision 4000"));
        emit page->versionChanged();
        QVERIFY(!titles().contains(QStringLiteral("Scripts")));
        QVERIFY(!titles().contains(QStringLiteral("GPS")));
    }

    // --- Disconnect, quick status and menu ---------------------------------------------------------------------

    void disconnectShowsQuickStatus_data()
    {
        QTest::addColumn<QVariant>("autoShow");
        QTest::addColumn<bool>("quickStatus");
        QTest::newRow("unset") << QVariant() << true;
        QTest::newRow("on") << QVariant(true) << true;
        QTest::newRow("off") << QVariant(false) << false;
    }

    void disconnectShowsQuickStatus()
    {
        QFETCH(QVariant, autoShow);
        QFETCH(bool, quickStatus);
        setAutoShowQuickStatus(autoShow);
        TQV3TestPage *page = open(QStringLiteral("Quavon QV3-1"), versionOf("Quavon 3"));
        QVERIFY(sequenceEnded());
        QSignalSpy shows(page, &TQV3DeviceView::showQuickStatus);
        page->onHeaderButton1Clicked();
        if (quickStatus) {
            QTRY_COMPARE(shows.size(), 1);
            QCOMPARE(shows.first().first().toInt(), 0);
            QTest::qWait(100);
            QVERIFY(page->ioConnected());
            // The dialog's "Disconnect and Close".
            page->onCheckDisconnectAccepted();
        }
        QTRY_VERIFY_WITH_TIMEOUT(!page->ioConnected(), 10000);
        QCOMPARE(shows.size(), quickStatus ? 1 : 0);
    }

    // Closing during a log download from a station that goes on sending after it was told to stop: the quick
    // status reads nothing over the still busy link (its read would wait behind the log and cover the dialog),
    // and "Disconnect and Close" ends the link at once.
    void closingWhileTheStationKeepsSending()
    {
        TQV3TestPage *page = open(QStringLiteral("Quavon QV3-1"), versionOf("Quavon 3"));
        QVERIFY(sequenceEnded());
        // A long log in small pieces that the station does not stop on the abort.
        TFakeStation::Reply reply("\x03" + QByteArray("03/04/2024,10:00:00,Stage,1.5,ft,G\r\n").repeated(600));
        for (int at = 64; at < reply.bytes.size(); at += 64)
            reply.splitAt << at;
        reply.pieceDelayMs = 20;
        TPageLogDownload log(page, m_client.get(), m_station.get(), reply);
        QSignalSpy cancelled(&log.download, &TDownloader::cancel);
        QTRY_VERIFY_WITH_TIMEOUT(!log.options.dataPoints.isEmpty(), 10000);

        QSignalSpy shows(page, &TQV3DeviceView::showQuickStatus);
        m_dlg->script({TScriptedMessageDlg::Accept});
        page->checkExitApp();
        QTRY_COMPARE_WITH_TIMEOUT(shows.size(), 1, 5000);
        QCOMPARE(cancelled.count(), 1);
        m_station->clearRecorded();
        // The dialog's item, with the command client its overlay declares.
        TQV3QuickStatus status;
        auto *own = new TCmdClient(&status);
        own->setObjectName(QStringLiteral("cmdClient"));
        own->setIOClient(m_io.get());
        own->setTimings(fastTimings());
        status.initializeView();
        QTest::qWait(300);
        QVERIFY(!m_station->commands().contains("!STATUS"));
        QVERIFY(!own->active());
        QVERIFY(m_io->isConnected());
        // "Disconnect and Close".
        page->onCheckDisconnectAccepted();
        QTRY_VERIFY_WITH_TIMEOUT(!m_io->isConnected(), 2000);
        QTRY_COMPARE(m_context->exits, 1);
        QVERIFY(!m_station->commands().contains("!STATUS"));
    }

    // Unsent changes are asked about first; "No" keeps the link.
    void disconnectWithChangedSetupAsks()
    {
        TQV3TestPage *page = open(QStringLiteral("Quavon QV3-1"), versionOf("Quavon 3"));
        QVERIFY(sequenceEnded());
        page->qv3()->setup->setValue(QStringLiteral("M1 LABEL"), QStringLiteral("Level"));
        QVERIFY(page->qv3()->isSetupChanged());
        QSignalSpy shows(page, &TQV3DeviceView::showQuickStatus);
        m_dlg->script({TScriptedMessageDlg::Reject, TScriptedMessageDlg::Accept});
        page->checkDisconnect();
        QTRY_COMPARE(m_dlg->shown().size(), 1);
        QCOMPARE(m_dlg->shown().first().text, QStringLiteral("The setup has changed! Continue with disconnect?"));
        QTest::qWait(100);
        QCOMPARE(shows.size(), 0);
        page->checkDisconnect();
        QTRY_COMPARE(shows.size(), 1);
        QVERIFY(page->ioConnected());
    }

    void quickStatusMenuItem()
    {
        TQV3TestPage *page = open(QStringLiteral("Quavon QV3-SDI"), versionOf("Quavon 3"));
        QVERIFY(sequenceEnded());
        const QString section = QStringLiteral("Station");
        const QString label = QStringLiteral("Show Quick Status...");
        QCOMPARE(m_menu->count(section, label), 1);
        QVERIFY(m_menu->has(section, QStringLiteral("Log In...")));
        QSignalSpy shows(page, &TQV3DeviceView::showQuickStatus);
        m_menu->choose(label, section);
        QCOMPARE(shows.size(), 1);
        QCOMPARE(shows.first().first().toInt(), 1);
        page->closeConnection();
        // The page hears of the drop through the link's queued notice.
        QTRY_COMPARE_WITH_TIMEOUT(m_menu->count(section, label), 0, 10000);
        QVERIFY(!page->ioConnected());
    }

    // --- Failsafe reset -----------------------------------------------------------------------------------------

    void resetFailsafe_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("done") << QByteArray("Failsafe reset\r\n") << QStringList();
        QTest::newRow("refused") << QByteArray("ERROR: access level too low\r\n")
                                 << QStringList{"The station did not reset the failsafe: ERROR: access level too low"};
    }

    void resetFailsafe()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, shown);
        m_station->addReply("!FAILSAFE RESET", TFakeStation::etx(reply));
        TQV3TestPage *page = open(QStringLiteral("Quavon QV3-1"), versionOf("Quavon 3"));
        QVERIFY(sequenceEnded());
        m_station->clearRecorded();
        page->resetFailsafe();
        QTRY_COMPARE(commands(), QStringList{"!FAILSAFE RESET"});
        QTRY_VERIFY(!page->ioActive());
        QTest::qWait(50);
        QCOMPARE(shownTexts(), shown);
    }

    // --- Setup import -------------------------------------------------------------------------------------------

    void importConvertsKyrexSetups_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("converted");
        QTest::newRow("Kyrex 500") << "Kyrex 500" << true;
        QTest::newRow("Kyrex 100") << "Kyrex 100" << true;
        QTest::newRow("QV3-SDI") << "Quavon QV3-SDI" << false;
    }

    void importConvertsKyrexSetups()
    {
        QFETCH(QString, type);
        QFETCH(bool, converted);
        QFile file(QStringLiteral(QUILLMAR_TEST_FILES "/qv3/legacy_kyrex500.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray legacy = file.readAll();
        TQV3TestPage *page = open(type, versionOf(type.toLatin1()), false);
        QByteArray bytes = legacy;
        page->prepareSetupForImport(bytes);
        QByteArray expected = legacy;
        if (converted)
            TQV3Setup::convertLegacySetup(expected);
        QCOMPARE(bytes, expected);
        QCOMPARE(bytes != legacy, converted);
    }

private:
    // Firmware without scripts: a setup send is the setting lines alone.
    static constexpr const char *kNoScripts = "8.10 revision 2000";

    // The file picked through the page's own import; the answers go to the messages that follow.
    void importFile(const QByteArray &bytes, const QList<TScriptedMessageDlg::Answer> &answers)
    {
        m_dlg->script(answers);
        m_page->loadImportSetupFile(writeFile(QStringLiteral("import.txt"), bytes));
    }

    // "Send setup to station?" answered "Yes"; the commands the station received meanwhile.
    QStringList sendSetup()
    {
        m_station->clearRecorded();
        QSignalSpy done(m_page.get(), &TDeviceView::sendSetupComplete);
        m_dlg->script({TScriptedMessageDlg::Accept});
        m_page->checkSendSetup();
        done.wait(10000);
        return commands();
    }

private slots:
    void importCrOnly_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("QV3-1") << "Quavon QV3-1";
        QTest::newRow("Kyrex 500, converted") << "Kyrex 500";
    }

    // A file with the station's own line end, CR alone, imports one setting a line, and the send writes them.
    void importCrOnly()
    {
        QFETCH(QString, type);
        open(type, versionOf(type.toLatin1(), kNoScripts));
        QVERIFY(sequenceEnded());
        importFile("!STATION NAME=Weir 7\r!RECORDING=On\r!M1 ACTIVE=On\r!M1 LABEL=Stage\r!M2 ACTIVE=On\r"
                   "!M2 LABEL=Flow\r!LOG MEASUREMENT FORMAT=<LABEL>,<VALUE>\r",
                   {TScriptedMessageDlg::Accept});
        TQV3 *qv3 = dynamic_cast<TQV3 *>(m_page->station());
        QVERIFY(qv3);
        QTRY_VERIFY(qv3->isSetupChanged());
        QCOMPARE(qv3->setup->value(QStringLiteral("STATION NAME")), QStringLiteral("Weir 7"));
        const QStringList sent = sendSetup();
        QVERIFY2(sent.contains(QStringLiteral("!M2 LABEL=Flow")), qPrintable(sent.join('|')));
        QVERIFY(sent.contains(QStringLiteral("!M2 ACTIVE=On")));
        for (const QString &command : sent)
            QVERIFY2(!command.contains(QStringLiteral("Weir 7!")), qPrintable(command));
    }

    // What the station holds goes back with a full send byte for byte, and the page is in sync with it.
    void fullSendKeepsTheStationsBytes_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("e acute, UTF-8") << QByteArray("!M1 LABEL=Weir \xC3\xA9" "1");
        QTest::newRow("u umlaut, UTF-8") << QByteArray("!M1 LABEL=Br\xC3\xBC" "cke");
    }
    void fullSendKeepsTheStationsBytes()
    {
        QFETCH(QByteArray, line);
        TFakeQV3Dialect::useSetup(*m_station, kQv3Setup + line + "\r\n");
        open(QStringLiteral("Quavon QV3-1"), versionOf("Quavon QV3-1", kNoScripts));
        QVERIFY(sequenceEnded());
        TQV3 *qv3 = dynamic_cast<TQV3 *>(m_page->station());
        QVERIFY(qv3 && !qv3->isSetupChanged());
        sendSetup();
        QVERIFY2(m_station->commands().contains(line), m_station->received().constData());
        QVERIFY(m_page->isReceivedSetupValid());
        QVERIFY(!qv3->isSetupChanged());
    }

    // A station may send a key holding U+FFFF after its block's name (bytes EF BF BF): the export and the send,
    // which walk over every key, end.
    void exportAndSendEndWhateverTheKeys()
    {
        const QByteArray line = "!M1 \xEF\xBF\xBF=1";
        TFakeQV3Dialect::useSetup(*m_station, kQv3Setup + line + "\r\n");
        open(QStringLiteral("Quavon QV3-1"), versionOf("Quavon QV3-1", kNoScripts));
        QVERIFY(sequenceEnded());
        const QString path = TFolders::tempDirectory() + QStringLiteral("/backup.txt");
        QDir().mkpath(TFolders::tempDirectory());
        TFileExport::setSaveDialog([path](const QString &, const QString &) { return path; });
        const auto restore = qScopeGuard([] { TFileExport::setSaveDialog({}); });
        m_menu->choose("Export Setup...", "Setup");
        QCOMPARE(readFile(path).count(line + "\n"), 1);
        QSignalSpy done(m_page.get(), &TDeviceView::sendSetupComplete);
        sendSetup();
        QCOMPARE(done.count(), 1);
    }

    // The values of the field trial's file: what the editor refuses refuses the file, naming each; nothing of it
    // is imported.
    void importRefusesWhatTheEditorRefuses()
    {
        open(QStringLiteral("Quavon QV3-1"), versionOf("Quavon QV3-1"));
        QVERIFY(sequenceEnded());
        const int before = m_dlg->shown().size();
        importFile("!STATION NAME=Weir 7\n!M1 ACTIVE=Maybe\n!M1 LABEL=" + QByteArray(300, 'L')
                       + "\n!M1 SLOPE=abc\n!M1 MEAS INTERVAL=99:99:99\n!M1 SDI-12 ADDRESS=%%\n!TX1 CHANNEL=-5\n"
                         "!M2 RIGHT DIGITS=999\n!TX1 SCHEDULED TIME=noon\n!TX1 ALARM INTERVAL=1:xx\n"
                         "!OUTPUT2 CONTROL=Sometimes\n!CELL MSG INTERVAL=daily\n",
                   {TScriptedMessageDlg::Accept});
        QTRY_COMPARE(m_dlg->shown().size(), before + 1);
        const QString text = m_dlg->shown().last().text;
        for (const char *named : {"M1 ACTIVE=Maybe", "M1 SLOPE=abc", "M1 SDI-12 ADDRESS=%%", "TX1 SCHEDULED TIME=noon",
                                  "TX1 ALARM INTERVAL=1:xx", "OUTPUT2 CONTROL=Sometimes", "CELL MSG INTERVAL=daily"})
            QVERIFY2(text.contains(QLatin1String(named)), qPrintable(text));
        // A refused number or time names the range its setting takes.
        QVERIFY2(text.contains(QLatin1String("M1 SLOPE=abc: \"abc\" is not a number. The value was not changed. This "
                                             "setting takes -1000000 to 1000000.")),
                 qPrintable(text));
        QVERIFY(text.contains(QLatin1String("TX1 ALARM INTERVAL=1:xx: \"1:xx\" is no time of the form hh:mm:ss. This "
                                            "setting takes 00:00:00 to 24:00:00.")));
        QVERIFY(!text.contains(QStringLiteral("M2 RIGHT DIGITS"))); // limited, not refused
        TQV3 *qv3 = dynamic_cast<TQV3 *>(m_page->station());
        QVERIFY(!qv3->isSetupChanged());
        QCOMPARE(qv3->setup->value(QStringLiteral("M1 LABEL")), QStringLiteral("Stage"));
    }

    void importRefusesCutFile_data() { importCrOnly_data(); }

    // A cut file with bytes after a NUL is no setup, also where older Kyrex setups are converted first.
    void importRefusesCutFile()
    {
        QFETCH(QString, type);
        open(type, versionOf(type.toLatin1(), kNoScripts));
        QVERIFY(sequenceEnded());
        const int before = m_dlg->shown().size();
        importFile(QByteArray("!STATION NAME=Weir 7\r\n!M1 LABEL=Flow\r\n\0\0!M2 SLOPE=9\r\n", 53),
                   {TScriptedMessageDlg::Accept});
        QTRY_COMPARE(m_dlg->shown().size(), before + 1);
        QVERIFY2(m_dlg->shown().last().text.contains(QStringLiteral("0x00")), qPrintable(m_dlg->shown().last().text));
        TQV3 *qv3 = dynamic_cast<TQV3 *>(m_page->station());
        QVERIFY(!qv3->isSetupChanged());
        QCOMPARE(qv3->setup->value(QStringLiteral("M1 LABEL")), QStringLiteral("Stage"));
    }

    // What the editor holds to its limits is held there, listed, and sent so.
    void importLimitsWhatTheEditorLimits()
    {
        open(QStringLiteral("Quavon QV3-1"), versionOf("Quavon QV3-1", kNoScripts));
        QVERIFY(sequenceEnded());
        const int before = m_dlg->shown().size();
        importFile("!STATION NAME=Weir 7\r\n!RECORDING=On\r\n!M1 ACTIVE=On\r\n!M1 LABEL=" + QByteArray(300, 'L')
                       + "\r\n!M1 MEAS INTERVAL=99:99:99\r\n!TX1 CHANNEL=-5\r\n!M2 RIGHT DIGITS=999\r\n"
                         "!LOG MEASUREMENT FORMAT=<LABEL>,<VALUE>\r\n!TX1 LABEL=Telemetry North\r\n"
                         "!TX1 SCHEDULED INTERVAL=00:00:30\r\n!CELL SIM PIN=123456789012345\r\n!PREF1=9\r\n",
                   {TScriptedMessageDlg::Accept});
        TQV3 *qv3 = dynamic_cast<TQV3 *>(m_page->station());
        QTRY_VERIFY(qv3->isSetupChanged());
        const QString limits = m_dlg->shown().at(before).text;
        // The scheduled interval's floor is two minutes before 8.33 r3327 (this station has 8.10).
        for (const char *listed : {"M1 MEAS INTERVAL: 99:99:99 became 24:00:00", "TX1 CHANNEL: -5 became 0",
                                   "M2 RIGHT DIGITS: 999 became 7", "TX1 LABEL: Telemetry North became Telemetry N",
                                   "TX1 SCHEDULED INTERVAL: 00:00:30 became 00:02:00",
                                   "CELL SIM PIN: 123456789012345 became 12345678901", "PREF1: 9 became 5"})
            QVERIFY2(limits.contains(QLatin1String(listed)), qPrintable(limits));
        QCOMPARE(qv3->setup->value(QStringLiteral("M1 LABEL")), QString(11, QLatin1Char('L')));
        const QStringList sent = sendSetup();
        for (const QString &line : {QStringLiteral("!M1 LABEL=") + QString(11, QLatin1Char('L')),
                                    QStringLiteral("!M1 MEAS INTERVAL=24:00:00"), QStringLiteral("!TX1 CHANNEL=0"),
                                    QStringLiteral("!M2 RIGHT DIGITS=7"), QStringLiteral("!TX1 LABEL=Telemetry N"),
                                    QStringLiteral("!TX1 SCHEDULED INTERVAL=00:02:00"), QStringLiteral("!PREF1=5"),
                                    QStringLiteral("!CELL SIM PIN=12345678901")})
            QVERIFY2(sent.contains(line), qPrintable(line + " not in " + sent.join('|')));
    }

    void importTakesTheEditorsSpelling_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("sent");
        QTest::newRow("en, slope with an exponent") << "en" << "!M1 SLOPE=1e2" << "!M1 SLOPE=100";
        QTest::newRow("de, slope with a comma") << "de" << "!M1 SLOPE=1,5" << "!M1 SLOPE=1.5";
        QTest::newRow("fr, offset with a comma") << "fr" << "!M1 OFFSET=-0,25" << "!M1 OFFSET=-0.25";
        QTest::newRow("es, threshold with a comma") << "es" << "!M1 ALARM 1 THRESHOLD=2,75"
                                                    << "!M1 ALARM 1 THRESHOLD=2.75";
        QTest::newRow("en, channel with a decimal") << "en" << "!TX1 CHANNEL=151.0" << "!TX1 CHANNEL=151";
        QTest::newRow("de, interval of minutes") << "de" << "!M2 MEAS INTERVAL=0:5" << "!M2 MEAS INTERVAL=00:05:00";
        QTest::newRow("fr, switch in lower case") << "fr" << "!M2 ACTIVE=on" << "!M2 ACTIVE=ON";
        // As the station's own setup text spells it, a value goes back as it came.
        QTest::newRow("en, switch as the station spells it") << "en" << "!M2 ACTIVE=On" << "!M2 ACTIVE=On";
        QTest::newRow("es, choice in lower case") << "es" << "!M1 RESULT=minimum" << "!M1 RESULT=Minimum";
        QTest::newRow("de, transmitter switch in lower case") << "de" << "!TX1 APPEND BATT=on"
                                                              << "!TX1 APPEND BATT=ON";
        // SDI-12 addresses differ only in case: "a" and "A" are two sensors.
        QTest::newRow("en, SDI-12 address a") << "en" << "!M1 SDI-12 ADDRESS=a" << "!M1 SDI-12 ADDRESS=a";
        QTest::newRow("de, SDI-12 address z") << "de" << "!M1 SDI-12 ADDRESS=z" << "!M1 SDI-12 ADDRESS=z";
    }

    // A value its editor takes in another spelling is imported as the editor writes it: stored so (the page
    // reads it), and sent so.
    void importTakesTheEditorsSpelling()
    {
        QFETCH(QString, language);
        QFETCH(QString, line);
        QFETCH(QString, sent);
        const QString before = TAppSettings::currentLanguageCode();
        TAppSettings::setCurrentLanguageCode(language);
        const auto restore = qScopeGuard([&] { TAppSettings::setCurrentLanguageCode(before); });
        open(QStringLiteral("Quavon QV3-1"), versionOf("Quavon QV3-1", kNoScripts));
        QVERIFY(sequenceEnded());
        importFile("!STATION NAME=Weir 7\r\n!RECORDING=On\r\n!M1 ACTIVE=On\r\n!M1 LABEL=Stage\r\n"
                   "!M1 MEAS TYPE=SDI-12\r\n!LOG MEASUREMENT FORMAT=<LABEL>,<VALUE>\r\n"
                       + line.toLatin1() + "\r\n",
                   {TScriptedMessageDlg::Accept});
        TQV3 *qv3 = dynamic_cast<TQV3 *>(m_page->station());
        QTRY_VERIFY(qv3->isSetupChanged());
        const int eq = sent.indexOf(QLatin1Char('='));
        QCOMPARE(qv3->setup->value(sent.mid(1, eq - 1)), sent.mid(eq + 1));
        const QStringList commands = sendSetup();
        QVERIFY2(commands.contains(sent), qPrintable(commands.join('|')));
    }

    void importWithByteOrderMark_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("sent"); // empty: refused, nothing imported
        QTest::newRow("refused") << QByteArray("!M1 SLOPE=abc") << "M1 SLOPE=abc" << "";
        QTest::newRow("limited") << QByteArray("!M1 RIGHT DIGITS=999") << "M1 RIGHT DIGITS: 999 became 7"
                                 << "!M1 RIGHT DIGITS=7";
    }

    // A file that begins with a UTF-8 byte-order mark: its first line is a setting like any other, held to its
    // editor's rule.
    void importWithByteOrderMark()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, told);
        QFETCH(QString, sent);
        open(QStringLiteral("Quavon QV3-1"), versionOf("Quavon QV3-1", kNoScripts));
        QVERIFY(sequenceEnded());
        const int before = m_dlg->shown().size();
        importFile("\xEF\xBB\xBF" + line + "\r\n!STATION NAME=Weir 7\r\n!RECORDING=On\r\n!M1 ACTIVE=On\r\n"
                   "!M1 LABEL=Stage\r\n!LOG MEASUREMENT FORMAT=<LABEL>,<VALUE>\r\n",
                   {TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        QTRY_VERIFY(m_dlg->shown().size() > before);
        QVERIFY2(m_dlg->shown().at(before).text.contains(told), qPrintable(m_dlg->shown().at(before).text));
        TQV3 *qv3 = dynamic_cast<TQV3 *>(m_page->station());
        if (sent.isEmpty()) {
            QTest::qWait(50);
            QVERIFY(!qv3->isSetupChanged());
            QCOMPARE(qv3->setup->value(QStringLiteral("M1 SLOPE")).toDouble(), 1.0);
            return;
        }
        QTRY_VERIFY(qv3->isSetupChanged());
        const QStringList commands = sendSetup();
        QVERIFY2(commands.contains(sent), qPrintable(commands.join('|')));
    }

    void importRefusesFileWithoutSetting_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("QV3-1, empty") << "Quavon QV3-1" << QByteArray();
        QTest::newRow("QV3-1, blank lines") << "Quavon QV3-1" << QByteArray("\r\n\r\n  \n\t\r\n");
        // The conversion of older Kyrex setups would make a setting of nothing.
        QTest::newRow("Kyrex 500, empty") << "Kyrex 500" << QByteArray();
        QTest::newRow("Kyrex 500, blank lines") << "Kyrex 500" << QByteArray("\xEF\xBB\xBF\r\n \r\n");
    }

    // A file with no setting would import as a setup of defaults, whose send switches every measurement off:
    // it is refused with a message, and the setup stays as it was.
    void importRefusesFileWithoutSetting()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, file);
        open(type, versionOf(type.toLatin1(), kNoScripts));
        QVERIFY(sequenceEnded());
        const int before = m_dlg->shown().size();
        importFile(file, {TScriptedMessageDlg::Accept});
        QTRY_COMPARE(m_dlg->shown().size(), before + 1);
        QVERIFY2(m_dlg->shown().last().text.contains(QStringLiteral("holds no setting")),
                 qPrintable(m_dlg->shown().last().text));
        TQV3 *qv3 = dynamic_cast<TQV3 *>(m_page->station());
        QVERIFY(!qv3->isSetupChanged());
        QVERIFY(qv3->setup->isOn(QStringLiteral("M1 ACTIVE")));
        QCOMPARE(qv3->setup->value(QStringLiteral("M1 LABEL")), QStringLiteral("Stage"));
    }

    // A setting the type does not have is left out of the import with a word naming it: it is neither held nor
    // sent, twin included, so nothing stays pending after the send.
    void importLeavesOutWhatTheTypeLacks()
    {
        open(QStringLiteral("Kyrex 500"), versionOf("Kyrex 500", kNoScripts));
        QVERIFY(sequenceEnded());
        const int before = m_dlg->shown().size();
        importFile("!STATION NAME=Weir 8\r\n!TX1 SATELLITE ID=1234ABCD\r\n",
                   {TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        TQV3 *qv3 = dynamic_cast<TQV3 *>(m_page->station());
        QTRY_VERIFY(qv3->isSetupChanged());
        QVERIFY(m_dlg->shown().size() > before);
        const QString word = m_dlg->shown().at(before).text;
        QVERIFY2(word.contains(QLatin1String("Kyrex 500")) && word.contains(QLatin1String("TX1 SATELLITE ID")),
                 qPrintable(word));
        for (const QString &difference : qv3->setup->getDifferences())
            QVERIFY2(!difference.contains(QLatin1String("SATELLITE ID")), qPrintable(difference));
        // The station takes what it is sent, and reports it when the page reads its setup back.
        TFakeQV3Dialect::useSetup(*m_station, "!STATION NAME=Weir 8\r\n");
        const QStringList sent = sendSetup();
        QVERIFY2(sent.contains(QStringLiteral("!STATION NAME=Weir 8")), qPrintable(sent.join('|')));
        for (const QString &command : sent)
            QVERIFY2(!command.contains(QLatin1String("SATELLITE ID")), qPrintable(command));
        QVERIFY2(!qv3->isSetupChanged(), qPrintable(qv3->setup->getDifferences().join('|')));
    }
};

QUILLMAR_TEST_MAIN(TestTQV3DeviceView)
#include "tst_tqv3deviceview.moc"
