#include "ttestenv.h"

#include "tcmdrecorder.h"
#include "tdevicepagefixture.h"
#include "tfakemrvdialect.h"
#include "tfileexport.h"
#include "tfolders.h"
#include "tmessagedlg.h"
#include "tmrv.h"
#include "tmrvdeviceview.h"
#include "tmrvconfigfile.h"
#include "tmrvfirmwarefixture.h"
#include "tmrvsmscommandquerymodule.h"
#include "tmrvsetupstatusdlg.h"
#include "tmrvsystemmodule.h"
#include "tmrvupgrade.h"
#include "tsetupsyncdlg.h"
#include "ttabmgr.h"
#include "ttestnondefaultsdeviceview.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString kMrvType = QStringLiteral("Plovex lumeDax 1000");

// The MRV page completed as QML would, with dialogs that have no document: the sync dialog counts its showings,
// the validation dialog is kept for the test to answer.
class TTestMrvPage : public TMrvDeviceView
{
public:
    TTestMrvPage()
        : TMrvDeviceView(nullptr)
    {
        setTransferTimings(20, 3000, 1500);
    }
    void complete()
    {
        classBegin();
        componentComplete();
    }
    TSetupSyncDlg *syncDlg() const { return m_sync; }
    int syncDlgShows = 0;
    QPointer<TMrvSetupStatusDlg> statusDlg;
    int statusDlgShows = 0;

protected:
    TSetupSyncDlg *createSyncDlg() override { return m_sync = makeCountingSyncDlg(this, syncDlgShows); }
    TMrvSetupStatusDlg *createSetupStatusDlg() override
    {
        statusDlg = new TMrvSetupStatusDlg(this);
        connect(statusDlg, &TMrvSetupStatusDlg::show, this, [this] { ++statusDlgShows; });
        return statusDlg;
    }

private:
    TSetupSyncDlg *m_sync = nullptr;
};

// The file of a new logger's setup under that station name.
QByteArray setupFile(const QString &name, const QString &number = QString())
{
    TMrvSetup setup;
    setup.setDefaults();
    setup.system.name = name;
    if (!number.isEmpty())
        setup.system.number = number;
    return setup.serialize();
}

} // namespace

// The MRV device page against the fake MRV logger on loopback: the page's tabs, terminators and menu, the
// setup check of the connect sequence (in sync, changed, a damaged file, no answer), sending with the firmware
// gate and a receiver's own command after the send, and the binary and XML exports.
class TestTMrvDeviceView : public QObject, public TDevicePageFixture
{
    Q_OBJECT

    std::unique_ptr<TTestMrvPage> m_page;
    std::unique_ptr<TFakeMrvDialect> m_mrv;
    QTemporaryDir m_exportRoot;
    QString m_exportDir;

    // A saved MRV station whose stored setup is the program's; the fake logger holds logger.
    TTestMrvPage *open(const QByteArray &stored, const QByteArray &logger)
    {
        m_mrv->setup = logger;
        useSavedStation(QStringLiteral("Dam 3"), stored);
        m_model->setStationType(kMrvType);
        m_model->setVersion(QString());
        return TDevicePageFixture::openPage(m_page);
    }
    TTestMrvPage *openInSync()
    {
        return open(setupFile(QStringLiteral("Dam 3")), setupFile(QStringLiteral("Dam 3")));
    }
    int readstreams() const { return commands().count(QStringLiteral("!configuration readstream")); }

    // Starts a send as the menu does, the default setup's warnings accepted.
    static void startSend(TTestMrvPage *page)
    {
        const int shows = page->statusDlgShows;
        page->checkInitiateSendSetup();
        if (page->statusDlgShows > shows && page->statusDlg)
            emit page->statusDlg->accept();
    }
    // A whole send; true when it succeeded.
    bool sendNow(TTestMrvPage *page)
    {
        QSignalSpy done(page, &TDeviceView::sendSetupComplete);
        startSend(page);
        return QTest::qWaitFor([&] { return !done.isEmpty(); }, 20000) && done.first().first().toBool();
    }

    // Both header times of a configuration file, as seconds since the epoch.
    static QPair<qint64, qint64> changeTimes(const QByteArray &file)
    {
        TMrvConfigFile codec;
        codec.read(file);
        QDateTime config;
        QDateTime param;
        codec.changeTimes(config, param);
        return {config.toSecsSinceEpoch(), param.toSecsSinceEpoch()};
    }

private slots:
    void initTestCase()
    {
        initFixture();
        QVERIFY(m_exportRoot.isValid());
        m_exportDir = m_exportRoot.path();
    }
    void cleanupTestCase()
    {
        TFileExport::setSaveDialog({});
        cleanupFixture();
    }
    void init()
    {
        initCase();
        m_mrv = std::make_unique<TFakeMrvDialect>();
        m_mrv->install(*m_station);
    }
    void cleanup()
    {
        m_page.reset();
        cleanupCase();
        m_mrv.reset();
    }

    // --- The page -----------------------------------------------------------------------------------------

    void tabsTerminatorsAndLeaving()
    {
        const QByteArray defaultTerminators = m_io->terminators().join('|');
        TTestMrvPage *page = openInSync();
        QVERIFY(dynamic_cast<TMrv *>(page->station()));
        TTabMgr *tabs = page->tabMgr();
        const QStringList titles{"Dashboard", "Measurements", "Data", "Communications", "Other Setup", "Diagnostics"};
        const QStringList sources{"MRVDashboard", "MRVMeasurementsTab", "DataView", "MRVCommunications",
                                  "MRVOtherSetup", "Diagnostics"};
        QCOMPARE(tabs->count(), titles.size());
        for (int i = 0; i < titles.size(); ++i) {
            QCOMPARE(tabs->title(i), titles.at(i));
            QCOMPARE(tabs->source(i), QStringLiteral("qrc:///qml/%1.qml").arg(sources.at(i)));
        }
        QCOMPARE(m_io->terminators().mid(m_io->terminators().size() - 4), TMrvDeviceView::replyTerminators());
        QVERIFY(sequenceEnded());

        QSignalSpy exited(page, &TDeviceView::exitDeviceView);
        m_dlg->script({TScriptedMessageDlg::Accept}); // the disconnect warning, where one comes
        m_menu->choose(QStringLiteral("Stations..."), QStringLiteral("Station"));
        QTRY_COMPARE_WITH_TIMEOUT(exited.count(), 1, 5000);
        QCOMPARE(m_io->terminators().join('|'), defaultTerminators);
        // The next MRV page adds them again.
        m_page.reset();
        openInSync();
        QCOMPARE(m_io->terminators().mid(m_io->terminators().size() - 4), TMrvDeviceView::replyTerminators());
    }

    void exportXmlMenuPlacement_data()
    {
        QTest::addColumn<bool>("exportSetupInMenu");
        QTest::newRow("after Export Setup...") << true;
        QTest::newRow("after the last Setup item") << false;
    }

    void exportXmlMenuPlacement()
    {
        QFETCH(bool, exportSetupInMenu);
        if (!exportSetupInMenu)
            m_menu->ignoredLabels << QStringLiteral("Export Setup...");
        TTestMrvPage *page = openInSync();
        QVERIFY(sequenceEnded());
        const QString xml = QStringLiteral("Setup/Export Corvane 3 (XML)...");
        const int at = m_menu->entries.indexOf(xml);
        QVERIFY(at > 0);
        QCOMPARE(m_menu->icons.at(at), QStringLiteral("qrc:/Images/FloppyDisk.png"));
        if (exportSetupInMenu) {
            QCOMPARE(m_menu->entries.at(at - 1), QStringLiteral("Setup/Export Setup..."));
        } else {
            QVERIFY(!m_menu->has(QStringLiteral("Setup"), QStringLiteral("Export Setup...")));
            // Nothing of section "Setup" stood behind it when it came.
            QCOMPARE(m_menu->entries.at(at - 1), QStringLiteral("Setup/Import Setup..."));
        }
        Q_UNUSED(page)
    }

    void exportXmlMenuItemOfAnotherSectionGoesToTheBase()
    {
        TTestMrvPage *page = openInSync();
        QVERIFY(sequenceEnded());
        QString written;
        TFileExport::setSaveDialog([&written](const QString &proposed, const QString &) {
            written = proposed;
            return QString();
        });
        m_menu->choose(QStringLiteral("Export Corvane 3 (XML)..."), QStringLiteral("Station"));
        QTest::qWait(100);
        QVERIFY(written.isEmpty());
        m_menu->choose(QStringLiteral("Export Corvane 3 (XML)..."), QStringLiteral("Setup"));
        if (page->statusDlg)
            emit page->statusDlg->accept(); // the default setup's warnings only ask
        QTRY_VERIFY(!written.isEmpty());
        QVERIFY(written.endsWith(QLatin1String(".xml")));
        Q_UNUSED(page)
    }

    void selectMeasurementOutsideTheChannelsChangesNothing()
    {
        TTestMrvPage *page = openInSync();
        const int channels = page->station()->getActiveMeasurementCount();
        QVERIFY(channels > 1);
        QSignalSpy changed(page, &TDeviceView::measurementIndexChanged);
        page->onSelectMeasurement(1);
        QCOMPARE(page->measurementIndex(), 1);
        QCOMPARE(changed.count(), 1);
        page->onSelectMeasurement(-1);
        page->onSelectMeasurement(channels);
        QCOMPARE(page->measurementIndex(), 1);
        QCOMPARE(changed.count(), 1);
    }

    // --- Setup check of the connect sequence --------------------------------------------------------------

    void connectInSync()
    {
        TTestMrvPage *page = openInSync();
        QVERIFY(sequenceEnded());
        QCOMPARE(readstreams(), 1);
        QCOMPARE(page->syncDlgShows, 0);
        QVERIFY(page->isReceivedSetupValid());
        QVERIFY(page->ioConnected());
        QVERIFY(!page->station()->isSetupChanged());
        QCOMPARE(shownTexts(), QStringList());
    }

    // The logger's current data are those of the channels its setup holds: number, name and unit.
    void currentDataOfTheLoggersChannels()
    {
        TTestMrvPage *page = openInSync();
        QVERIFY(sequenceEnded());
        const TMrvSetup &setup = page->mrv()->workingSetup();
        QCOMPARE(page->mrv()->currentData.size(), setup.channels.size());
        for (int i = 0; i < setup.channels.size(); ++i) {
            const TReading &r = page->mrv()->currentData.at(i);
            QCOMPARE(r.name, TMrvSetup::channelNumber(*setup.channels.at(i)));
            QCOMPARE(r.label, TMrvSetup::channelName(*setup.channels.at(i)));
            QCOMPARE(r.units, TMrvSetup::channelUnit(*setup.channels.at(i)));
            QCOMPARE(r.stationId, setup.system.number);
        }
    }

    void connectChangedOffersTheSyncDialog()
    {
        TTestMrvPage *page = open(setupFile(QStringLiteral("Dam 3")), setupFile(QStringLiteral("Dam 3 East")));
        QSignalSpy renamed(page, &TDeviceView::stationNameChanged);
        QTRY_COMPARE_WITH_TIMEOUT(page->syncDlgShows, 1, 10000);
        QVERIFY(page->syncDlg()->viewDifferencesEnabled());
        QVERIFY(page->inConnectSequence());
        // "Get Setup from Station": the logger's setup becomes both setups, the list entry takes the logger's
        // name (and says so), and the sequence goes on to its end.
        m_dlg->script({TScriptedMessageDlg::Accept});
        page->syncDlg()->pressGet();
        QVERIFY(sequenceEnded());
        QCOMPARE(page->mrv()->workingSetup().system.name, QStringLiteral("Dam 3 East"));
        QVERIFY(!page->station()->isSetupChanged());
        QVERIFY(page->isReceivedSetupValid());
        QCOMPARE(m_model->currentStation().name, QStringLiteral("Dam 3 East"));
        // The header shows the name the adopted setup holds.
        QVERIFY(!renamed.isEmpty());
        QCOMPARE(page->property("stationName").toString(), QStringLiteral("Dam 3 East"));
    }

    void corruptFileIsFetchedOnceMoreThenReported()
    {
        const QByteArray stored = setupFile(QStringLiteral("Dam 3"), QStringLiteral("4711"));
        TTestMrvPage *page = open(stored, stored);
        m_mrv->setup = QByteArray("this is no configuration file at all");
        m_dlg->script({TScriptedMessageDlg::Accept});
        QVERIFY(sequenceEnded());
        QTRY_COMPARE_WITH_TIMEOUT(m_dlg->shown().size(), 1, 5000);
        QCOMPARE(readstreams(), 2);
        QCOMPARE(m_dlg->shown().first().icon, int(TMessageDlg::WarningIcon));
        QVERIFY(!m_dlg->shown().first().text.isEmpty());
        QVERIFY(!page->isReceivedSetupValid());
        // The program's setup is untouched, in memory and in the station record.
        QCOMPARE(page->mrv()->workingSetup().system.number, QStringLiteral("4711"));
        QCOMPARE(m_model->currentStation().setup, stored);
        QVERIFY(page->ioConnected());
    }

    // A new station whose logger sends a damaged file, twice: the message says what it means and what to do, and
    // the title names the logger, not the empty default setup the program holds for a station it never read.
    void corruptFileOnFirstConnect()
    {
        QByteArray damaged = TFakeMrvDialect::defaultSetup();
        damaged[100] = char(damaged.at(100) ^ 0x01); // in the header's filler: the CRC fails
        m_mrv->setup = damaged;
        useNewStation();
        m_model->setStationType(kMrvType);
        m_model->setVersion(QString());
        m_dlg->script({TScriptedMessageDlg::Accept});
        TTestMrvPage *page = TDevicePageFixture::openPage(m_page);
        QVERIFY(sequenceEnded());
        QTRY_COMPARE_WITH_TIMEOUT(m_dlg->shown().size(), 1, 5000);
        QCOMPARE(readstreams(), 2);
        QCOMPARE(m_dlg->shown().first().text,
                 QStringLiteral("The station's setup could not be read: CRC failure\n\nNothing was changed, in Quillmar "
                                "or on the station. Choose \"Get Setup from Station\" in the Setup menu to try again; "
                                "should it fail again, restart the station and connect once more."));
        QVERIFY(!page->isReceivedSetupValid());
        // The page's header and the window title name the logger as it reported itself.
        QCOMPARE(page->stationName(), QStringLiteral("Dam 3"));
        QVERIFY(!m_context->titles.isEmpty());
        QVERIFY2(m_context->titles.last().startsWith(QLatin1String("\"Dam 3\"")),
                 qPrintable(m_context->titles.join(QLatin1Char('|'))));
    }

    void checkWithoutSetupClosesTheLink()
    {
        m_mrv->answerReadstream = false;
        m_dlg->script({TScriptedMessageDlg::Accept}); // the transfer's own error, where it shows one
        TTestMrvPage *page = openInSync();
        QVERIFY(sequenceEnded());
        QTRY_VERIFY_WITH_TIMEOUT(!m_io->isConnected(), 8000);
        QVERIFY(!page->isReceivedSetupValid());
        QVERIFY(!page->inConnectSequence());
    }

    // A fetch on request that fails leaves the link up and the setups as they were.
    void getWithoutSetupKeepsTheLink()
    {
        TTestMrvPage *page = openInSync();
        QVERIFY(sequenceEnded());
        m_mrv->answerReadstream = false;
        m_dlg->script({TScriptedMessageDlg::Accept});
        page->initiateGetSetup();
        QTest::qWait(2500);
        QVERIFY(m_io->isConnected());
        QVERIFY(page->isReceivedSetupValid());
    }

    void receivedSetupDifferingAfterAutoSaveGetIsAdopted()
    {
        TTestMrvPage *page = openInSync();
        QVERIFY(sequenceEnded());
        m_mrv->setup = setupFile(QStringLiteral("Dam 3 West"));
        QSignalSpy loaded(page, &TDeviceView::setupLoaded);
        m_dlg->script({TScriptedMessageDlg::Accept});
        page->initiateGetSetupWithAutoSave();
        QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 5000);
        QCOMPARE(page->mrv()->workingSetup().system.name, QStringLiteral("Dam 3 West"));
        // No question, only the notice that the list entry took the logger's name.
        QCOMPARE(shownTexts(), QStringList{"The station calls itself \"Dam 3 West\"; the list entry \"Dam 3\" now "
                                           "has that name."});

        // A plain get of a differing file asks first; "No" keeps the program's setup.
        m_mrv->setup = setupFile(QStringLiteral("Dam 3 North"));
        m_dlg->script({TScriptedMessageDlg::Reject});
        page->initiateGetSetup();
        QTRY_COMPARE_WITH_TIMEOUT(m_dlg->shown().size(), 2, 5000);
        QCOMPARE(m_dlg->shown().last().text, QStringLiteral("Save received setup in Quillmar?"));
        QCOMPARE(m_dlg->shown().last().optionText, QStringLiteral("View Diffs..."));
        QCOMPARE(page->mrv()->workingSetup().system.name, QStringLiteral("Dam 3 West"));
    }

    // --- Send -------------------------------------------------------------------------------------------------

    // The first connect of a station whose setup the program never read (no version or no setup kept with its
    // entry): the sync dialog says so and offers the get first, and its send asks once more before the
    // program's setup replaces the logger's own. "No" sends nothing; a station read before sends at once.
    void firstConnectOfAStationNeverRead_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("setupKept");
        QTest::addColumn<bool>("unread");
        QTest::addColumn<int>("answer");
        QTest::newRow("never connected, send declined") << QString() << false << true
                                                        << int(TScriptedMessageDlg::Reject);
        QTest::newRow("never connected, send confirmed") << QString() << false << true
                                                         << int(TScriptedMessageDlg::Accept);
        QTest::newRow("version but no setup kept") << "1.2.300" << false << true << int(TScriptedMessageDlg::Reject);
        QTest::newRow("read before: sends at once") << "1.2.300" << true << false << int(TScriptedMessageDlg::Reject);
    }

    void firstConnectOfAStationNeverRead()
    {
        QFETCH(QString, version);
        QFETCH(bool, setupKept);
        QFETCH(bool, unread);
        QFETCH(int, answer);
        m_mrv->setup = setupFile(QStringLiteral("Dam 3 East"));
        useSavedStation(QStringLiteral("Dam 3"), setupKept ? setupFile(QStringLiteral("Dam 3")) : QByteArray());
        m_model->setStationType(kMrvType);
        m_model->setVersion(version);
        TTestMrvPage *page = TDevicePageFixture::openPage(m_page);
        QTRY_COMPARE_WITH_TIMEOUT(page->syncDlgShows, 1, 10000);
        QCOMPARE(page->syncDlg()->stationSetupUnread(), unread);
        m_dlg->script({TScriptedMessageDlg::Answer(answer)});
        const int shows = page->statusDlgShows;
        page->syncDlg()->pressSend();
        const bool sent = !unread || answer == TScriptedMessageDlg::Accept;
        if (sent) {
            QTRY_VERIFY_WITH_TIMEOUT(page->statusDlgShows > shows || !m_mrv->upstreamCommands.isEmpty(), 5000);
            if (page->statusDlgShows > shows)
                emit page->statusDlg->accept(); // the default setup's warnings only ask
            QTRY_VERIFY_WITH_TIMEOUT(!m_mrv->uploaded.isEmpty(), 10000);
        }
        QVERIFY(sequenceEnded());
        QCOMPARE(shownTexts(), unread ? QStringList{"Quillmar has never read this station's setup. Sending replaces "
                                                    "the station's own setup with the setup shown in Quillmar. Send "
                                                    "it anyway?"}
                                      : QStringList());
        QCOMPARE(m_mrv->upstreamCommands.isEmpty(), !sent);
        // Declined, the logger keeps its setup and the program its own, still to be settled.
        QCOMPARE(page->station()->isSetupChanged(), !sent);
        QVERIFY(!page->inConnectSequence());
    }

    // Once a file went to the logger and became the reference, the working setup carries its header times: a
    // second send in the same visit and an export carry the times the logger holds, not those of the setup
    // loaded before the visit.
    void sendsCarryTheTimesOfTheSentFile()
    {
        TMrvSetup logger;
        logger.setDefaults();
        logger.system.name = QStringLiteral("Dam 3");
        const QDateTime loaded(QDate(2025, 3, 1), QTime(8, 0));
        logger.configChangeTime = loaded;
        logger.paramChangeTime = loaded;
        const QByteArray file = logger.serialize();
        TTestMrvPage *page = open(file, file);
        QVERIFY(sequenceEnded());
        QVERIFY(!page->station()->isSetupChanged());

        page->mrv()->changeStationName(QStringLiteral("Dam 3 South"));
        QVERIFY(sendNow(page));
        const QByteArray first = m_mrv->uploaded;
        const auto sentTimes = changeTimes(first);
        QVERIFY(sentTimes.second > loaded.toSecsSinceEpoch());
        QVERIFY(!page->station()->isSetupChanged());

        m_mrv->uploaded.clear();
        QVERIFY(sendNow(page)); // nothing edited
        QCOMPARE(changeTimes(m_mrv->uploaded), sentTimes);

        QString exported;
        TFileExport::setSaveDialog([&](const QString &path, const QString &) {
            return exported = m_exportDir + QLatin1Char('/') + QFileInfo(path).fileName();
        });
        const int shows = page->statusDlgShows;
        page->checkInitiateExportSetup();
        if (page->statusDlgShows > shows)
            emit page->statusDlg->accept();
        QTRY_VERIFY_WITH_TIMEOUT(!exported.isEmpty() && QFile::exists(exported), 3000);
        QCOMPARE(changeTimes(readFile(exported)), sentTimes);
        QFile::remove(exported);
    }

    // The reference is the file that went out: an edit made while the logger applied it stays a change, and the
    // command box shows that wait as a wait.
    void editWhileTheLoggerAppliesStaysPending()
    {
        TTestMrvPage *page = openInSync();
        QVERIFY(sequenceEnded());
        page->setTransferTimings(20, 60000, 1500);
        m_mrv->report.clear(); // the logger reports when the test lets it
        page->mrv()->changeStationName(QStringLiteral("Dam 3 South"));
        QSignalSpy done(page, &TDeviceView::sendSetupComplete);
        startSend(page);
        QTRY_VERIFY_WITH_TIMEOUT(!m_mrv->uploaded.isEmpty(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_client->status2(),
                                  QStringLiteral("Setup sent, waiting..."), 5000);

        page->mrv()->changeStationName(QStringLiteral("Dam 3 North"));
        m_station->send(TFakeStation::Reply(TFakeMrvDialect::loggerActiveReport()));
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 10000);
        QVERIFY(done.first().first().toBool());
        QCOMPARE(page->mrv()->referenceSetup().system.name, QStringLiteral("Dam 3 South"));
        QCOMPARE(m_model->currentStation().setup, m_mrv->uploaded);
        QVERIFY(page->station()->isSetupChanged());
        QVERIFY(!page->inSync());
        QCOMPARE(page->mrv()->workingSetup().system.name, QStringLiteral("Dam 3 North"));
    }

    // A secret the user never touched goes back to a logger whose scrambler differs from the program's byte for
    // byte; one the user edited goes out as the program scrambles it.
    void untouchedSecretGoesBackByteForByte_data()
    {
        QTest::addColumn<bool>("editSecret");
        QTest::newRow("untouched") << false;
        QTest::newRow("edited") << true;
    }

    void untouchedSecretGoesBackByteForByte()
    {
        QFETCH(bool, editSecret);
        TMrvSetup logger;
        logger.setDefaults();
        logger.system.name = QStringLiteral("Dam 3");
        logger.smsCommandQuery = new TMrvSmsCommandQueryModule;
        logger.smsCommandQuery->password = QStringLiteral("abc");
        constexpr quint32 SmsListening = 280;
        constexpr quint32 Password = 5;
        const QByteArray secret = m_mrv->scrambled(QByteArray("KWZ", 4), 6); // "KWZ" and its NUL
        const QByteArray file = TFakeMrvDialect::withTextPayload(logger.serialize(), SmsListening, Password, secret);
        QVERIFY(!file.isEmpty());
        TTestMrvPage *page = open(file, file);
        QVERIFY(sequenceEnded());
        QVERIFY(page->isReceivedSetupValid());
        QVERIFY(!page->station()->isSetupChanged());
        TMrvSetup &working = page->mrv()->workingSetup();
        QVERIFY(working.smsCommandQuery);
        const QString shown = working.smsCommandQuery->password; // what the program's own table makes of it
        QVERIFY2(shown.size() >= 3, qPrintable(shown));

        if (editSecret)
            working.smsCommandQuery->password = QStringLiteral("KWZ");
        else
            working.system.name = QStringLiteral("Dam 3 South");
        page->mrv()->checkSetupChanged();
        QVERIFY(sendNow(page));
        const QByteArray sent = TFakeMrvDialect::textPayload(m_mrv->uploaded, SmsListening, Password);
        QCOMPARE(sent == secret, !editSecret);
        if (!editSecret)
            QCOMPARE(m_mrv->descrambled(sent), QByteArray("KWZ", 4));
        // The program reads back what it holds.
        TMrvSetup back;
        QVERIFY(back.set(m_mrv->uploaded));
        QCOMPARE(back.smsCommandQuery->password, editSecret ? QStringLiteral("KWZ") : shown);
    }

    // A link that goes down is told once, in words that say what was going on and what is known of the setup;
    // a disconnection the user asked for is not.
    void lostLinkIsToldOnce_data()
    {
        QTest::addColumn<QString>("when");
        QTest::addColumn<QString>("told");
        QTest::newRow("idle") << "idle" << "The link to the station was lost.";
        QTest::newRow("before the setup went out")
            << "announce"
            << "The link to the station was lost before the setup went out. Nothing was sent; the station keeps its "
               "own setup.";
        QTest::newRow("between the announcement and the first byte")
            << "start"
            << "The link to the station was lost before the setup went out. Nothing was sent; the station keeps its "
               "own setup.";
        QTest::newRow("while the logger applies the setup")
            << "apply"
            << QString::fromUtf8("The link to the station was lost while the station was applying the setup. The "
                                 "setup was sent completely, but the station did not confirm it \u2014 check its "
                                 "setup at the next connect.");
        QTest::newRow("disconnect asked for") << "asked" << QString();
    }

    void lostLinkIsToldOnce()
    {
        QFETCH(QString, when);
        QFETCH(QString, told);
        TTestMrvPage *page = openInSync();
        QVERIFY(sequenceEnded());
        QVERIFY(m_io->isConnected());
        // The transfer starts long after the announcement's reply where the link is to go in between.
        page->setTransferTimings(when == QLatin1String("start") ? 60000 : 20, 60000, 1500);
        QSignalSpy done(page, &TDeviceView::sendSetupComplete);
        if (when != QLatin1String("idle") && when != QLatin1String("asked")) {
            if (when == QLatin1String("announce"))
                m_mrv->upstreamReply.clear(); // the logger says nothing to the announcement
            m_mrv->report.clear();
            page->mrv()->changeStationName(QStringLiteral("Dam 3 South"));
            startSend(page);
            if (when == QLatin1String("announce"))
                QTRY_VERIFY_WITH_TIMEOUT(!m_mrv->upstreamCommands.isEmpty(), 10000);
            else if (when == QLatin1String("start"))
                QTRY_VERIFY_WITH_TIMEOUT(!m_mrv->upstreamCommands.isEmpty() && !page->ioActive(), 10000);
            else
                QTRY_VERIFY_WITH_TIMEOUT(page->ioActive() && !m_mrv->uploaded.isEmpty(), 10000);
        }
        m_dlg->script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        if (when == QLatin1String("asked"))
            page->closeConnection();
        else
            m_station->closeClient();
        QTRY_VERIFY_WITH_TIMEOUT(!m_io->isConnected(), 10000);
        if (told.isEmpty()) {
            QTest::qWait(300);
            QCOMPARE(shownTexts(), QStringList());
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(!shownTexts().isEmpty(), 5000);
        QTest::qWait(300);
        QCOMPARE(shownTexts().size(), 1);
        QVERIFY2(shownTexts().first().startsWith(told + QStringLiteral("\n\n")), qPrintable(shownTexts().first()));
        QCOMPARE(m_dlg->shown().first().icon, int(TMessageDlg::ErrorIcon));
        if (when != QLatin1String("idle")) {
            QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 5000);
            QVERIFY(!done.first().first().toBool());
            QVERIFY(page->station()->isSetupChanged());
        }
    }

    void processedValueNeedsFirmware_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("refused");
        QTest::newRow("1.0.206") << 100206 << true;
        QTest::newRow("1.0.207") << 100207 << false;
        QTest::newRow("unknown") << -1 << false;
        QTest::newRow("1.0.100") << 100100 << true;
    }

    void processedValueNeedsFirmware()
    {
        QFETCH(int, version);
        QFETCH(bool, refused);
        const QString error = QStringLiteral("The firmware does not support the \"Processed Value\" measurement type. "
                                             "Please upgrade the firmware!");
        TMrvSetup setup;
        setup.setDefaults();
        QVERIFY(!TMrvDeviceView::sendErrors(setup, version).contains(error));
        setup.channels.append(setup.createProcessedValueChannel(quint32(setup.channels.size() + 1)));
        QCOMPARE(TMrvDeviceView::sendErrors(setup, version).contains(error), refused);
    }

    // After a send outside the connect sequence the page measures all channels; a receiver of
    // sendSetupComplete(true) that sends a command of its own has it sent, and its reply, after that.
    void receiverCommandAfterSendGetsItsReply()
    {
        TTestMrvPage *page = openInSync();
        QVERIFY(sequenceEnded());
        TMrvSetup &working = page->mrv()->workingSetup();
        working.system.name = QStringLiteral("Dam 3 South");
        page->mrv()->checkSetupChanged();
        QVERIFY(page->station()->isSetupChanged());
        m_station->clearRecorded();
        m_mrv->dataCommands.clear();

        TCmdRecorder receiver; // a channel editor's send-and-measure
        int completes = 0;
        connect(page, &TDeviceView::sendSetupComplete, &receiver, [&](bool success) {
            ++completes;
            if (!success)
                return;
            receiver.attach(m_client.get());
            m_client->sendCommand(QStringLiteral("!data plovexml meas 0001"), QString(), true, true, true);
        });
        page->checkInitiateSendSetup();
        if (page->statusDlg)
            emit page->statusDlg->accept(); // warnings of the default setup only ask
        QTRY_COMPARE_WITH_TIMEOUT(receiver.results.size(), 1, 10000);
        QVERIFY2(receiver.results.first().startsWith(QLatin1String("complete:")), qPrintable(receiver.results.first()));
        QVERIFY(receiver.results.first().contains(QLatin1String("channelId=\"0001\"")));
        QVERIFY(!receiver.results.first().contains(QLatin1String("UBAT")));
        QCOMPARE(completes, 1);
        QCOMPARE(m_mrv->dataCommands,
                 (QList<QByteArray>{"!data plovexml inst", "!data plovexml meas 0001"}));
        QVERIFY(!page->station()->isSetupChanged());
        TMrvSetup sent;
        QVERIFY(sent.set(m_mrv->uploaded));
        QCOMPARE(sent.system.name, QStringLiteral("Dam 3 South"));
    }

    // A calibration with an unsent change: "Yes" sends the setup; the page's measure-all and then the observer
    // start each reach the logger and their slot; the value goes out, the channel is read again and the
    // logger's setup is fetched and adopted without a question.
    void calibrationAfterSend()
    {
        TTestMrvPage *page = openInSync();
        QVERIFY(sequenceEnded());
        QVERIFY(page->mrv()->isInstantaneousMeasurement(0)); // a new logger's first channel calibrates
        page->mrv()->changeStationName(QStringLiteral("Dam 3 South"));
        QVERIFY(page->station()->isSetupChanged());
        m_station->clearRecorded();
        m_mrv->dataCommands.clear();
        QSignalSpy prompt(page, &TMrvDeviceView::promptForEnterManualValue);
        QSignalSpy dataChanged(page, &TDeviceView::currentDataChanged);

        m_dlg->script({TScriptedMessageDlg::Accept});
        page->onSelectMeasurement(0);
        page->checkEnterManualValue();
        QTRY_VERIFY_WITH_TIMEOUT(page->statusDlg, 5000);
        emit page->statusDlg->accept(); // warnings of the default setup only ask
        QVERIFY(prompt.wait(10000));
        QCOMPARE(prompt.first().first().toString(), QStringLiteral("1.250"));
        QCOMPARE(m_mrv->dataCommands, QList<QByteArray>{"!data plovexml inst"});
        QCOMPARE(m_mrv->observerCommands, QList<QByteArray>{"!observer start 0001"});
        QCOMPARE(page->mrv()->currentData.at(0).value, QStringLiteral("1.250"));

        m_station->clearRecorded();
        page->initiateEnterManualValue(QStringLiteral("2.5"));
        QTRY_VERIFY_WITH_TIMEOUT(commands().contains(QStringLiteral("!configuration readstream")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!page->ioActive(), 10000);
        QCOMPARE(commands().mid(0, 3), QStringList({QStringLiteral("!observer adjust 0001 2.5"),
                                                    QStringLiteral("!data plovexml inst 0001"),
                                                    QStringLiteral("!configuration readstream")}));
        QCOMPARE(page->mrv()->currentData.at(0).value, QStringLiteral("2.5")); // the logger's calibrated value
        QVERIFY(dataChanged.count() >= 1);
        QCOMPARE(shownTexts(), QStringList({QStringLiteral("The setup must be sent before entering a value! "
                                                          "Send setup and continue with entry?")}));
    }

    void validationRejectEndsTheSend()
    {
        TTestMrvPage *page = openInSync();
        QVERIFY(sequenceEnded());
        // A second channel with the number of the first one cannot be sent.
        TMrvSetup &working = page->mrv()->workingSetup();
        working.channels.append(working.createProcessedValueChannel(1));
        page->mrv()->checkSetupChanged();
        QSignalSpy sendDone(page, &TDeviceView::sendSetupComplete);
        page->checkInitiateSendSetup();
        QVERIFY(page->statusDlg);
        QCOMPARE(page->statusDlgShows, 1);
        QVERIFY(!page->statusDlg->errors().isEmpty());
        QVERIFY(!page->statusDlg->sendSetupEnabled());
        emit page->statusDlg->reject();
        QCOMPARE(sendDone.count(), 1);
        QCOMPARE(sendDone.first().at(0).toBool(), false);
        QTest::qWait(200);
        QVERIFY(m_mrv->upstreamCommands.isEmpty());
    }

    // --- Export -----------------------------------------------------------------------------------------------

    void exports_data()
    {
        QTest::addColumn<bool>("xml");
        QTest::addColumn<bool>("secret");
        QTest::addColumn<bool>("writeProtected");
        QTest::newRow("binary") << false << false << false;
        QTest::newRow("binary with a secret") << false << true << false;
        QTest::newRow("binary, write-protected") << false << false << true;
        QTest::newRow("xml") << true << false << false;
        QTest::newRow("xml with a secret") << true << true << false;
        QTest::newRow("xml, write-protected") << true << false << true;
    }

    void exports()
    {
        QFETCH(bool, xml);
        QFETCH(bool, secret);
        QFETCH(bool, writeProtected);
        TTestMrvPage *page = openInSync();
        QVERIFY(sequenceEnded());
        if (secret)
            page->mrv()->workingSetup().comDevice1.pin = QStringLiteral("4711");
        // The last name a logger reported need not be that of the setup the file holds (another logger visited):
        // the file takes the working setup's name.
        page->mrv()->reportedStationName = QStringLiteral("Pegel S\u00FCd 2");
        const QString dir = writeProtected ? m_exportDir + QStringLiteral("/missing/folder") : m_exportDir;
        QString proposed;
        TFileExport::setSaveDialog([&](const QString &path, const QString &filter) {
            proposed = path + QLatin1Char('|') + filter;
            return dir + QLatin1Char('/') + QFileInfo(path).fileName();
        });
        m_dlg->script({TScriptedMessageDlg::Accept});
        if (xml)
            page->checkInitiateExportXmlSetup();
        else
            page->checkInitiateExportSetup();
        if (page->statusDlg) {
            QCOMPARE(page->statusDlg->buttonText(), QStringLiteral("Export Setup"));
            emit page->statusDlg->accept();
        }
        const QString ext = xml ? QStringLiteral(".xml") : QStringLiteral(".bin");
        QTRY_VERIFY_WITH_TIMEOUT(!proposed.isEmpty(), 3000);
        const QString name = QStringLiteral("Dam 3_setup_%1%2").arg(QDate::currentDate().toString("yyyyMMdd"), ext);
        QCOMPARE(QFileInfo(proposed.section(QLatin1Char('|'), 0, 0)).fileName(), name);
        QCOMPARE(proposed.section(QLatin1Char('|'), 1),
                 xml ? QStringLiteral("XML Files (*.xml)") : QStringLiteral("BIN Files (*.bin)"));

        QStringList expectedTexts;
        if (secret && !xml)
            expectedTexts << QStringLiteral("The setup holds passwords or other secret values, and the exported file "
                                            "carries them readable to anyone who gets it. Continue with export?");
        if (writeProtected)
            expectedTexts << QStringLiteral("An error occurred saving the file. Is the destination write-protected?");
        QTRY_COMPARE_WITH_TIMEOUT(shownTexts(), expectedTexts, 3000);
        const QString path = dir + QLatin1Char('/') + name;
        if (writeProtected) {
            QCOMPARE(m_dlg->shown().last().icon, int(TMessageDlg::ErrorIcon));
            QVERIFY(!QFile::exists(path));
            return;
        }
        const QByteArray written = readFile(path);
        QFile::remove(path);
        if (xml) {
            QCOMPARE(written, page->mrv()->stationDescriptionXml().toUtf8());
            QVERIFY(!written.contains("4711"));
        } else {
            // Secrets are scrambled afresh at every writing: the file is compared by what it holds.
            TMrvSetup file;
            QVERIFY(file.set(written));
            QVERIFY(page->mrv()->differencesFrom(written).isEmpty());
            QCOMPARE(file.comDevice1.pin, secret ? QStringLiteral("4711") : QString());
        }
    }

    void secretsOfTheSetup_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("none") << 0;
        QTest::newRow("station password") << 1;
        QTest::newRow("SIM PIN") << 2;
        QTest::newRow("APN password") << 3;
        QTest::newRow("proxy password") << 4;
    }

    void secretsOfTheSetup()
    {
        QFETCH(int, kind);
        TMrvSetup setup;
        setup.setDefaults();
        switch (kind) {
        case 1: setup.system.password = QByteArray(17, '\x01'); break;
        case 2: setup.comDevice2.pin = QStringLiteral("1234"); break;
        case 3: setup.ipConnection.password = QStringLiteral("apn-secret"); break;
        case 4: setup.ipConnection.proxyPassword = QStringLiteral("proxy-secret"); break;
        default: break;
        }
        QCOMPARE(setup.holdsSecrets(), kind != 0);
    }

    // --- Firmware upgrade ----------------------------------------------------------------------------------

    // The connect sequence offers no upgrade, even with a newer image at hand; the page's own upgrade takes the
    // packaged image without asking and tells the new version; the page then shows it everywhere (the record,
    // the pages that show it); the sync state is as before the upgrade.
    void upgradeFromThePage()
    {
        if (!TMrvFirmwareFixture::hasPython())
            QSKIP("python3 writes the firmware file");
        QDir().mkpath(TFolders::upgradeFilesDirectory());
        QVERIFY(TMrvFirmwareFixture::write(TFolders::upgradeFilesDirectory() + QStringLiteral("lumedax.bin"),
                                           QStringLiteral("1.3.100"), 4000));
        m_mrv->flashedVersion = "1.3.100";
        TMrvUpgrade::setDefaultTimings(TMrvFirmwareFixture::fastUpgradeTimings());
        TTestMrvPage *page = openInSync();
        QVERIFY(sequenceEnded());
        auto *mrv = dynamic_cast<TMrv *>(page->station());
        QVERIFY(mrv);
        QVERIFY(!mrv->getAvailableUpgrade().isEmpty());
        QVERIFY(shownTexts().isEmpty());
        const bool inSync = page->inSync();
        QVERIFY(inSync);
        QSignalSpy completes(page, &TDeviceView::versionChanged);

        m_dlg->script({TScriptedMessageDlg::Accept});
        page->initiateUpgrade();
        QTRY_COMPARE_WITH_TIMEOUT(shownTexts().size(), 1, 20000);
        TMrvUpgrade::setDefaultTimings(TMrvUpgrade::Timings());
        QCOMPARE(shownTexts().first(), QStringLiteral("Upgrade complete: now 1.3.100"));
        QCOMPARE(commands().filter(QStringLiteral("!firmware updatedef")).size(), 1);
        QCOMPARE(mrv->versionNumber(), 103100);
        QTRY_COMPARE(completes.size(), 1);
        QTest::qWait(300);
        QCOMPARE(shownTexts().size(), 1);
        QCOMPARE(page->inSync(), inSync);
        QVERIFY(!page->findChild<TMrvUpgrade *>());
    }

    // An image of the running version from the Diagnostics tab (picked by hand, the upgrade finds the page by
    // itself), the logger restarting without a word: the upgrade could not be confirmed, but the logger is back
    // with the setup the page read, and the badge says so at once, behind the message too.
    void unconfirmedReflashKeepsSync()
    {
        if (!TMrvFirmwareFixture::hasPython())
            QSKIP("python3 writes the firmware file");
        const QString image = TFolders::upgradeFilesDirectory() + QStringLiteral("lumedax.bin");
        QDir().mkpath(TFolders::upgradeFilesDirectory());
        QVERIFY(TMrvFirmwareFixture::write(image, QStringLiteral("1.2.300"), 4000));
        m_mrv->flashReplies.clear();
        m_mrv->afterImage = TFakeMrvDialect::AfterImage::SilentRestart;
        TMrvUpgrade::setDefaultTimings(TMrvFirmwareFixture::fastUpgradeTimings());
        TTestMrvPage *page = openInSync();
        QVERIFY(sequenceEnded());
        QCOMPARE(page->syncIconText(), QStringLiteral("In-sync"));
        QObject diagnostics;
        QPointer<TMrvUpgrade> upgrade = new TMrvUpgrade(&diagnostics);
        upgrade->setFilePicker([image](const QString &, const QString &, const QString &) { return image; });

        upgrade->checkUpgradeFirmware();
        QTRY_COMPARE_WITH_TIMEOUT(shownTexts().size(), 1, 20000);
        TMrvUpgrade::setDefaultTimings(TMrvUpgrade::Timings());
        QCOMPARE(shownTexts().first(), QStringLiteral("The station still runs 1.2.300 and did not acknowledge the "
                                                      "image: the upgrade could not be confirmed."));
        QCOMPARE(page->syncIconText(), QStringLiteral("In-sync"));
        m_dlg->answer(TScriptedMessageDlg::Accept);
        QTRY_VERIFY(upgrade.isNull());
        QCOMPARE(page->syncIconText(), QStringLiteral("In-sync"));
    }
};

QUILLMAR_TEST_MAIN(TestTMrvDeviceView)
#include "tst_tmrvdeviceview.moc"
