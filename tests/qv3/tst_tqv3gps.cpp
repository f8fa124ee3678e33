#include "ttestenv.h"

#include "tcmdclient.h"
#include "tdevicepagefixture.h"
#include "tfakeqv3dialect.h"
#include "tqv3.h"
#include "tqv3dashboard.h"
#include "tqv3gps.h"
#include "ttestqv3deviceview.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
const QString kMarker = QStringLiteral("Signal Quality (SatID/Signal CNo): ");

class TCompletedGps : public TQv3Gps
{
public:
    using TQv3Gps::componentComplete;
};
}

// The GPS tab against the fake QV3 station: the signal-quality line, the satellites it yields, the local time
// offset as a setup value, the sync with its delayed refresh, and the command client shared with the device
// page without one page's reply reaching the other.
class TestTQv3Gps : public QObject, public TDevicePageFixture
{
    Q_OBJECT

    std::unique_ptr<TTestQV3DeviceView> m_page;

    TQV3 *qv3() const { return m_page->qv3(); }

    // Completes the page as QML would, without its connect sequence: the test opens the link itself.
    bool completeOffline()
    {
        m_context->setConnectOffline(true);
        QSignalSpy loaded(m_page.get(), &TDeviceView::setupLoaded);
        m_page->complete();
        return loaded.count() > 0 || loaded.wait(10000);
    }

    bool connectLink()
    {
        m_client->sendCommand(QString());
        if (!QTest::qWaitFor([this] { return m_io->isConnected() && !m_client->active(); }, 10000))
            return false;
        m_station->clearRecorded();
        return true;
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
    }

    void cleanup()
    {
        m_page.reset();
        cleanupCase();
    }

    void signalQuality_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("satellites"); // "id/cno" joined by blanks
        QTest::addColumn<bool>("wellFormed");
        QTest::newRow("two pairs") << "Fix 3D\r\n" + kMarker + "5/42 12/38\r\nAlt 5 m\r\n" << "5/42 12/38" << true;
        QTest::newRow("a double blank") << kMarker + "5/42  12/38\r\n" << "5/42 12/38" << false;
        QTest::newRow("a piece of three parts") << kMarker + "5/42/7 12/38\r\n" << "12/38" << false;
        QTest::newRow("cut at \" at \"") << kMarker + "5/42 12/38 at 2024/03/01 12:00:00\r\n" << "5/42 12/38" << true;
        QTest::newRow("a part that is no number") << kMarker + "5/x" << "5/0" << true;
        QTest::newRow("no slash") << kMarker + "none in view\r\n" << "" << false;
        QTest::newRow("marker ends the reply") << "Fix\r\n" + kMarker << "" << false;
        QTest::newRow("no marker") << "GPS off\r\n" << "" << true;
        QTest::newRow("empty reply") << "" << "" << true;
        QTest::newRow("marker in another case") << "signal quality (satid/signal cno): 5/42\r\n" << "" << true;
    }

    void signalQuality()
    {
        QFETCH(QString, reply);
        bool wellFormed = false;
        const QList<TGpsSatSignal> sats = TQv3Gps::parseSignalQuality(reply, &wellFormed);
        QStringList pairs;
        for (const TGpsSatSignal &s : sats)
            pairs << QStringLiteral("%1/%2").arg(s.satId).arg(s.cNo);
        QTEST(pairs.join(QLatin1Char(' ')), "satellites");
        QTEST(wellFormed, "wellFormed");
    }

    // The reply becomes the status text and the satellites; indexes outside them give -1.
    void replyAndSatelliteAccess()
    {
        TQv3Gps gps;
        QCOMPARE(gps.gpsStatus(), QStringLiteral("Disconnected"));
        QSignalSpy detail(&gps, &TQv3Gps::detailChanged);
        const QString reply = kMarker + "5/42 12/38\r\n";
        gps.onRefreshStatusComplete(reply);
        QCOMPARE(gps.gpsStatus(), reply);
        QCOMPARE(gps.satsInView(), 2);
        QCOMPARE(gps.getSatId(1), 12);
        QCOMPARE(gps.getSatCNo(0), 42);
        QCOMPARE(gps.getSatId(-1), -1);
        QCOMPARE(gps.getSatId(gps.satsInView()), -1);
        QCOMPARE(gps.getSatCNo(2), -1);
        QVERIFY(detail.count() >= 2);

        gps.onRefreshStatusComplete(kMarker + "5/42/7 12/38\r\n");
        QCOMPARE(gps.satsInView(), 1);
        gps.onRefreshStatusComplete(QString());
        QCOMPARE(gps.satsInView(), 0);
        QCOMPARE(gps.gpsStatus(), QString());
    }

    void localTimeOffset_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::newRow("2000") << "2000" << "1440";
        QTest::newRow("-5000") << "-5000" << "-1440";
        QTest::newRow("1440") << "1440" << "1440";
        QTest::newRow("-1440") << "-1440" << "-1440";
        QTest::newRow("-90") << "-90" << "-90";
    }

    void localTimeOffset()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        qv3()->setSetupText("!LOCAL TIME OFFSET=60\r\n");
        TQv3Gps gps;
        QSignalSpy setupChanged(&gps, &TQv3Gps::setupChanged);
        QSignalSpy pageSetupChanged(m_page.get(), &TDeviceView::setupChanged);
        QSignalSpy detail(&gps, &TQv3Gps::detailChanged);
        gps.setLocalTimeOffset(text);
        QCOMPARE(qv3()->setup->value(QStringLiteral("LOCAL TIME OFFSET")), stored);
        // The field shows the program's value at once, not the station's old one.
        QCOMPARE(gps.localTimeOffset(), stored);
        QCOMPARE(qv3()->setup->pendingValue(QStringLiteral("LOCAL TIME OFFSET")), stored);
        QCOMPARE(setupChanged.count(), 1);
        QCOMPARE(pageSetupChanged.count(), 1);
        QVERIFY(detail.count() >= 1);

        // The same value again: no setup change, but the field is told to show the stored value.
        detail.clear();
        gps.setLocalTimeOffset(stored);
        QCOMPARE(setupChanged.count(), 1);
        QVERIFY(detail.count() >= 1);
    }

    // A typed offset that is no whole number is refused with a message: read as 0 it would put the station's
    // clock on UTC.
    void localTimeOffsetNoNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("letters") << "abc";
        QTest::newRow("empty") << "";
        QTest::newRow("fraction") << "90.5";
    }

    void localTimeOffsetNoNumber()
    {
        QFETCH(QString, text);
        qv3()->setSetupText("!LOCAL TIME OFFSET=60\r\n");
        TQv3Gps gps;
        QSignalSpy setupChanged(&gps, &TQv3Gps::setupChanged);
        QSignalSpy detail(&gps, &TQv3Gps::detailChanged);
        gps.setLocalTimeOffset(text);
        QCOMPARE(qv3()->setup->value(QStringLiteral("LOCAL TIME OFFSET")), QStringLiteral("60"));
        QCOMPARE(setupChanged.count(), 0);
        QCOMPARE(detail.count(), 1); // the field shows the kept offset again
        QTRY_COMPARE(m_dlg->shown().size(), 1);
        QCOMPARE(m_dlg->shown().first().icon, int(TMessageDlg::WarningIcon));
    }

    // Opening the tab while the link is down sends nothing.
    void activationWhileDisconnected()
    {
        TCompletedGps gps;
        gps.componentComplete();
        QTest::qWait(300);
        QVERIFY(m_station->commands().isEmpty());
        QCOMPARE(gps.gpsStatus(), QStringLiteral("Disconnected"));
    }

    void activationRefreshes()
    {
        QVERIFY(connectLink());
        TCompletedGps gps;
        gps.componentComplete();
        QTRY_COMPARE_WITH_TIMEOUT(gps.satsInView(), 2, 10000);
        QCOMPARE(m_station->commands(), (QList<QByteArray>{"!STATUS GPS"}));
        QVERIFY(gps.gpsStatus().contains(QLatin1String("Lat N 45o")));
    }

    // After the sync the command dialog stays up and the status is read 1500 ms later.
    void syncRefreshesLater()
    {
        QVERIFY(connectLink());
        TQv3Gps gps;
        gps.onStartGpsSync();
        QTRY_VERIFY_WITH_TIMEOUT(m_station->commands().contains("!GPS SYNC"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(m_client->active() && !m_client->isResponseTimerActive(), 10000);
        QVERIFY(!m_station->commands().contains("!STATUS GPS"));
        QTRY_COMPARE_WITH_TIMEOUT(gps.satsInView(), 2, 10000);
        QCOMPARE(m_station->commands(), (QList<QByteArray>{"!GPS SYNC", "!STATUS GPS"}));
        QTRY_VERIFY_WITH_TIMEOUT(!m_client->active(), 10000);
    }

    // A sync the station turns down is told in its words; no wait follows and no refresh is read.
    void refusedSyncIsTold_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("words");
        QTest::newRow("error") << QByteArray("ERROR: GPS disabled\r\n") << "ERROR: GPS disabled";
        QTest::newRow("unknown command") << QByteArray("Unknown command\r\n") << "Unknown command";
    }
    void refusedSyncIsTold()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, words);
        m_station->addReply("!GPS SYNC", TFakeStation::etx(reply));
        QVERIFY(connectLink());
        m_dlg->script({TScriptedMessageDlg::Accept});
        TQv3Gps gps;
        gps.onStartGpsSync();
        QTRY_COMPARE_WITH_TIMEOUT(shownTexts(), QStringList{words}, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_client->active(), 10000);
        QTest::qWait(TQv3Gps::kRefreshAfterSyncMs + 200);
        QCOMPARE(m_station->commands(), (QList<QByteArray>{"!GPS SYNC"}));
    }

    // A page gone during the wait takes the command dialog down with it.
    void pageGoneDuringSyncWait()
    {
        QVERIFY(connectLink());
        auto gps = std::make_unique<TQv3Gps>();
        gps->onStartGpsSync();
        QTRY_VERIFY_WITH_TIMEOUT(m_station->commands().contains("!GPS SYNC"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(m_client->active() && !m_client->isResponseTimerActive(), 10000);
        gps.reset();
        QVERIFY(!m_client->active());
        QTest::qWait(TQv3Gps::kRefreshAfterSyncMs + 200);
        QVERIFY(!m_station->commands().contains("!STATUS GPS"));
    }

    // A GPS refresh, then the dashboard's "Refresh Status": each reply reaches only its own page.
    void repliesReachOnlyTheirOwnPage()
    {
        QVERIFY(completeOffline());
        QVERIFY(connectLink());
        TQv3Gps gps;
        TQV3Dashboard dashboard;
        QSignalSpy gpsDetail(&gps, &TQv3Gps::detailChanged);
        gps.onRefreshStatus();
        QTRY_COMPARE_WITH_TIMEOUT(gps.satsInView(), 2, 10000);
        const QString gpsText = gps.gpsStatus();
        const QString stationStatus = qv3()->status;

        gpsDetail.clear();
        QSignalSpy status(m_page.get(), &TDeviceView::statusChanged);
        m_page->refreshStatus();
        QTRY_VERIFY_WITH_TIMEOUT(status.count() >= 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_client->active(), 10000);
        QCOMPARE(gps.gpsStatus(), gpsText);
        QCOMPARE(gpsDetail.count(), 0);
        QVERIFY(qv3()->status != stationStatus);
        QVERIFY(!qv3()->status.contains(kMarker));
        QCOMPARE(dashboard.stationName(), QStringLiteral("Weir 7"));
    }

    void commandErrorKeepsStatus()
    {
        QVERIFY(connectLink());
        TQv3Gps gps;
        gps.onRefreshStatusComplete(kMarker + "5/42\r\n");
        m_dlg->script({TScriptedMessageDlg::Accept});
        gps.onCommandError(QStringLiteral("Station said no"));
        QCOMPARE(shownTexts(), QStringList{QStringLiteral("Station said no")});
        QCOMPARE(gps.satsInView(), 1);
    }
};

QUILLMAR_TEST_MAIN(TestTQv3Gps)
#include "tst_tqv3gps.moc"
