#include "ttestenv.h"

#include "tdevicepagefixture.h"
#include "tfakekyrexdialect.h"
#include "tkyrex.h"
#include "tkyrexdeviceview.h"
#include "tlogcapture.h"
#include "tmessagedlg.h"
#include "tsetupsyncdlg.h"
#include "ttabmgr.h"
#include "ttestnondefaultsdeviceview.h"
#include "ttestkyrexpage.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

QByteArray golden(const char *name)
{
    QFile f(QStringLiteral(QUILLMAR_TEST_FILES "/kyrex/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QString kConflict = QStringLiteral("conflicts with modem type");

} // namespace

// The Kyrex device page against the fake Kyrex station: the connect sequence with the sub-type check and its
// fix-up, the tabs, the password rule, and a setup fetched, edited, sent and verified.
class TestTKyrexDeviceView : public QObject, public TDevicePageFixture
{
    Q_OBJECT

    std::unique_ptr<TTestKyrexPage> m_page;
    TFakeKyrexDialect m_kyrex;

    // A saved station of the type, with the fake Kyrex station reporting the modem.
    TTestKyrexPage *open(const QString &type, const QByteArray &modem, const QString &image = QString())
    {
        m_kyrex = TFakeKyrexDialect();
        m_kyrex.modem = modem;
        m_kyrex.install(*m_station);
        useSavedStation(QStringLiteral("Creek 4"), m_kyrex.setupText());
        m_model->setStationType(type);
        m_model->setImageSource(image.isEmpty() ? TStationSettingsModel::defaultImageSource(type) : image);
        return TDevicePageFixture::openPage(m_page);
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

    void tabsAndStation()
    {
        TTestKyrexPage *page = open(QStringLiteral("Kyrex"), QByteArray());
        QVERIFY(dynamic_cast<TKyrex *>(page->station()));
        TTabMgr *tabs = page->tabMgr();
        QCOMPARE(tabs->count(), 6);
        const QStringList titles{"Dashboard", "Measurements", "Data", "Telemetry", "Other Setup", "Diagnostics"};
        for (int i = 0; i < titles.size(); ++i)
            QCOMPARE(tabs->title(i), titles.at(i));
        QCOMPARE(tabs->source(4), QStringLiteral("qrc:///qml/KYQV3OtherSetup.qml"));
        QVERIFY(sequenceEnded());
        QCOMPARE(page->syncDlgShows, 0);
    }

    void subTypeCheck_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("modem");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("fixed");
        QTest::newRow("Kyrex, no modem") << "Kyrex" << QByteArray() << false << "Kyrex";
        QTest::newRow("Kyrex, HE910") << "Kyrex" << QByteArray("HSPA HE910") << true << "HSPAVane";
        QTest::newRow("GPRSVane, UC864") << "GPRSVane" << QByteArray("HSPA UC864") << false << "GPRSVane";
        QTest::newRow("GPRSVane, GC864") << "GPRSVane" << QByteArray("GPRS GC864") << false << "GPRSVane";
        QTest::newRow("HSPAVane, GC864") << "HSPAVane" << QByteArray("GPRS GC864") << true << "GPRSVane";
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
        m_dlg->script({TScriptedMessageDlg::Accept});
        open(type, modem);
        QVERIFY(sequenceEnded());
        QCOMPARE(shownTexts().join('\n').contains(kConflict), asked);
        QCOMPARE(m_model->currentStation().stationType, fixed);
        QCOMPARE(m_model->currentStation().imageSource, TStationSettingsModel::defaultImageSource(fixed));
        QVERIFY(commands().contains(QStringLiteral("!LAST")));
        QVERIFY(commands().contains(QStringLiteral("!SETUP NONDEFAULT")));
    }

    // "No" leaves the page and the record as it was.
    void declinedFixupLeaves()
    {
        m_dlg->script({TScriptedMessageDlg::Reject});
        QSignalSpy exits(this, &QObject::destroyed);
        TTestKyrexPage *page = open(QStringLiteral("HSPAVane"), "GPRS GC864");
        QSignalSpy left(page, &TDeviceView::exitDeviceView);
        QTRY_COMPARE_WITH_TIMEOUT(left.count(), 1, 10000);
        QCOMPARE(m_model->currentStation().stationType, QStringLiteral("HSPAVane"));
        QVERIFY(!commands().contains(QStringLiteral("!SETUP NONDEFAULT")));
    }

    // The fix-up keeps a picture the user chose and the pending changes.
    void fixupKeepsChosenPictureAndChanges()
    {
        m_kyrex = TFakeKyrexDialect();
        m_kyrex.modem = "HSPA HE910";
        m_kyrex.install(*m_station);
        useSavedStation(QStringLiteral("Creek 4"), QByteArray(), false);
        m_model->setStationType(QStringLiteral("Kyrex"));
        m_model->setImageSource(QStringLiteral("mine.jpg"));
        m_station->addReply("!STATUS", TFakeStation::etx("x")); // unused: the dialect answers first
        // The user edits before connecting: a pending change.
        m_dlg->script({TScriptedMessageDlg::Accept});
        TTestKyrexPage *page = TDevicePageFixture::openPage(m_page);
        page->kyrex()->setSetupValue(QStringLiteral("M2 LABEL"), QStringLiteral("Flow"));
        QVERIFY(sequenceEnded());
        QCOMPARE(m_model->currentStation().stationType, QStringLiteral("HSPAVane"));
        QCOMPARE(m_model->currentStation().imageSource, QStringLiteral("mine.jpg"));
        QVERIFY(page->kyrex()->isSetupChanged());
        QCOMPARE(page->kyrex()->setup->value(QStringLiteral("M2 LABEL")), QStringLiteral("Flow"));
    }

    void passwordDialogRule_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<bool>("threeTier");
        QTest::newRow("1071") << QByteArray("Tavrin Kyrex Version 1.71 Boot 1.05\r\n") << false;
        QTest::newRow("1072") << QByteArray("Tavrin Kyrex Version 1.72 Boot 1.05\r\n") << true;
        QTest::newRow("unknown") << QByteArray("Tavrin Kyrex\r\n") << true;
    }

    void passwordDialogRule()
    {
        QFETCH(QByteArray, version);
        QFETCH(bool, threeTier);
        m_kyrex = TFakeKyrexDialect();
        m_kyrex.version = version;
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
        useSavedStation(QStringLiteral("Creek 4"), "!STATION NAME=Creek 4\r!TX ENABLE=On\r");
        m_model->setStationType(QStringLiteral("GPRSVane"));
        // What the I/O history records of the traffic.
        QList<QByteArray> sentHistory;
        connect(m_io.get(), &TIOClient::historyTx, this, [&sentHistory](const QByteArray &b) { sentHistory << b; });
        TTestKyrexPage *page = TDevicePageFixture::openPage(m_page);
        QVERIFY(sequenceEnded());
        QCOMPARE(page->kyrex()->setup->value(QStringLiteral("TX ENABLE")), QStringLiteral("On"));
        QCOMPARE(page->syncDlgShows, 0);
        QByteArray expected = golden("gprsvane_tx.txt");
        expected.replace("!STATION NAME=Kyrex\r", "!STATION NAME=Creek 4\r");
        QCOMPARE(page->kyrex()->getSetupCommands(), expected);

        page->kyrex()->setSetupValue(QStringLiteral("SERVER PASSWORD"), QStringLiteral("Sesame7"));
        m_station->clearRecorded();
        TLogCapture log;
        QSignalSpy done(page, &TDeviceView::sendSetupComplete);
        m_dlg->script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        page->checkSendSetup();
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 10000);
        QVERIFY(done.first().at(0).toBool());
        QCOMPARE(m_kyrex.setup.value("SERVER PASSWORD"), QByteArray("Sesame7"));
        QVERIFY(!page->kyrex()->isSetupChanged());
        QVERIFY(!log.lines().join('\n').contains(QStringLiteral("Sesame7")));
        QVERIFY(log.contains(QStringLiteral("<hidden>")));
        QTRY_VERIFY(!sentHistory.isEmpty());
        for (const QByteArray &chunk : qAsConst(sentHistory))
            QVERIFY2(!chunk.contains("Sesame7"), chunk.constData());
        QVERIFY(sentHistory.join().contains("command not stored"));

        // The export carries the password readable: the user is warned first ("No" writes nothing).
        QVERIFY(page->kyrex()->getSetupCommands().contains("!SERVER PASSWORD=Sesame7\r"));
        m_dlg->script({TScriptedMessageDlg::Reject});
        const int before = m_dlg->shown().size();
        page->checkInitiateExportSetup();
        QTRY_COMPARE(m_dlg->shown().size(), before + 1);
        QVERIFY(m_dlg->shown().last().text.startsWith(QStringLiteral("The setup holds passwords")));
    }
};

QUILLMAR_TEST_MAIN(TestTKyrexDeviceView)
#include "tst_tkyrexdeviceview.moc"
