#include "ttestenv.h"

#include "apphelpers.h"
#include "tdataview.h"
#include "tdeviceview.h"
#include "tmessagedlg.h"
#include "tmrv.h"
#include "tmrvchannelmodule.h"
#include "tmrvdashboard.h"
#include "tmrvdashboardlistmodel.h"
#include "tmrvdashboardtxlistmodel.h"
#include "tmrvpagefixture.h"
#include "tqv3dashboardlistmodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// The logger's status: its clock, ID, name, recording start, battery and two transmissions.
const QString kStatus = QStringLiteral("datetime=20240501100000\r\nstationid=4711\r\nstationname=Weir 7\r\n"
                                       "dbstart=20240101000000\r\nbattery=12.5 %\r\nbatWarn=none\r\n"
                                       "TX1=IP;x;5;1;20240501095000;OK\r\n"
                                       "TX2=IP;x;0;2;20240501095500;No server\r\n");

// Current data of three channels, or of the first two.
QString currentData(int channels)
{
    QString xml = QStringLiteral("<PlovexML><StationData stationId=\"4711\">");
    const char *names[] = {"Level", "Temp", "Battery"};
    for (int i = 0; i < channels; ++i) {
        xml += QStringLiteral("<ChannelData name=\"%1\" channelId=\"%2\" unit=\"m\">"
                              "<VT t=\"2024-05-01T10:00:00\">1.25</VT></ChannelData>")
                   .arg(QLatin1String(names[i]))
                   .arg(i + 1, 4, 10, QLatin1Char('0'));
    }
    return xml + QStringLiteral("</StationData></PlovexML>");
}
} // namespace

// The MRV dashboard and its two list models inside a device page over the MRV station class, with the link
// to the fake station on loopback: the status texts on- and offline, the rename against the stations list and
// the logger's limits, the channel rows following the readings, the transmission rows renewed on each status,
// and the jump to one channel's series on the Data tab.
class TestTMrvDashboard : public QObject, public TMrvPageFixture
{
    Q_OBJECT

    void receiveStatus(const QString &status)
    {
        QVERIFY(m_mrv->setStatus(status));
        emit m_page->statusChanged();
    }

private slots:
    void initTestCase() { initFixture(); }
    void cleanupTestCase() { cleanupFixture(); }

    void init()
    {
        initCase();
        useSavedStation(QStringLiteral("Dam 3"), QByteArray());
        openMrvPage();
        m_mrv->workingSetup().system.name = QStringLiteral("Weir 7 offline");
        m_mrv->workingSetup().system.number = QStringLiteral("0815");
        TDataView::setDataTabSeriesToView(QString());
    }

    void cleanup()
    {
        closeMrvPage();
        cleanupCase();
    }

    // ---- Status texts ----------------------------------------------------------------------------------------

    // Offline every count and the name come from the working setup; connected, from what the logger reported.
    void texts_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("transmissions");
        QTest::addColumn<QString>("bottom");

        QTest::newRow("offline") << false << "Weir 7 offline" << "Station ID: 0815"
                                 << "Transmissions enabled: 0/2"
                                 << "Connect to station to see current status";
        QTest::newRow("connected") << true << "Weir 7" << "Station ID: 4711" << "Transmissions enabled: 2/2" << "";
    }

    void texts()
    {
        QFETCH(bool, connected);
        if (connected)
            QVERIFY(connectLink());
        TMrvDashboard dashboard;
        QSignalSpy changed(&dashboard, &TQV3Dashboard::statusChanged);
        receiveStatus(kStatus);
        // Connected, the page also takes the name the logger reported (its setup was never read): that refreshes
        // the texts once more.
        QCOMPARE(changed.count(), connected ? 2 : 1);
        QVERIFY(m_mrv->parseCurrentData(currentData(3)));

        QTEST(dashboard.stationName(), "name");
        QTEST(dashboard.stationId(), "id");
        // Offline: the channels of the working setup (a new logger's five); connected: the readings.
        QCOMPARE(dashboard.measurementsEnabled(),
                 QStringLiteral("Measurements enabled: %1").arg(connected ? 3 : m_mrv->workingSetup().channels.size()));
        QTEST(dashboard.transmitStatus(), "transmissions");
        QTEST(dashboard.measurementsStatus(), "bottom");
        QCOMPARE(dashboard.stationType(), kMrvType + QStringLiteral(" -"));
        QCOMPARE(dashboard.batteryStatus(), QStringLiteral("Battery used (est.): ") + m_mrv->batteryStatus);
        QCOMPARE(dashboard.batteryWarning(), QString()); // the logger reports "none"
        // The logger always records: the start of its database.
        QVERIFY(m_mrv->recordingSince.isValid());
        QCOMPARE(dashboard.recordingSince(),
                 QStringLiteral("Recording since: ") + m_mrv->recordingSince.toString(appDateTimeFormat()));
    }

    // The logger's SMS transmissions have status lines too: the count is of the IP transmissions, as offline.
    void smsLinesAreNoIpTransmissions()
    {
        QVERIFY(connectLink());
        TMrvDashboard dashboard;
        receiveStatus(QStringLiteral("SMS1=gsm;x;1;0;20240501095000;Sent\r\n") + kStatus);
        QCOMPARE(m_mrv->txStatusList.size(), 3);
        QCOMPARE(dashboard.transmitStatus(), QStringLiteral("Transmissions enabled: 2/2"));
    }

    // A rename waiting to be sent shows next to the logger's name while connected.
    void pendingName()
    {
        QVERIFY(connectLink());
        m_mrv->setSetup(m_mrv->getSetupText());
        TMrvDashboard dashboard;
        receiveStatus(kStatus);
        QCOMPARE(dashboard.stationNamePending(), QString());
        dashboard.checkChangeStationName(QStringLiteral("Weir 8"));
        QCOMPARE(dashboard.stationName(), QStringLiteral("Weir 7"));
        QCOMPARE(dashboard.stationNamePending(), QStringLiteral("Weir 8"));
    }

    // ---- Rename ----------------------------------------------------------------------------------------------

    void rename_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("refusal"); // start of the warning; empty: renamed

        const QString taken = QStringLiteral("A station named");
        const QString invalid = QStringLiteral("A station name may not be empty");
        QTest::newRow("default name, any case") << "neue station" << taken;
        QTest::newRow("another entry's name") << "Dam 3" << taken;
        QTest::newRow("its own entry's name") << "Weir 7" << "";
        QTest::newRow("a new name") << "Weir 9" << "";
        QTest::newRow("forty characters") << QString(40, QLatin1Char('w')) << "";
        QTest::newRow("empty") << "" << invalid;
        QTest::newRow("blanks only") << "   " << invalid;
        QTest::newRow("line feed") << "Weir\n9" << invalid;
        QTest::newRow("carriage return") << "Weir\r9" << invalid;
        QTest::newRow("forty-one characters") << QString(41, QLatin1Char('w')) << invalid;
        QTest::newRow("a path character") << "Weir/9" << invalid;
    }

    void rename()
    {
        QFETCH(QString, name);
        QFETCH(QString, refusal);
        TMrvDashboard dashboard;
        QSignalSpy renamed(m_page.get(), &TDeviceView::stationNameChanged);
        QSignalSpy setupChanged(m_page.get(), &TDeviceView::setupChanged);
        dashboard.checkChangeStationName(name);
        if (refusal.isEmpty()) {
            QCOMPARE(shownTexts(), QStringList());
            QCOMPARE(m_mrv->workingSetup().system.name, name);
            QCOMPARE(m_model->currentStation().name, name);
            QCOMPARE(renamed.count(), 1);
            QCOMPARE(setupChanged.count(), 1);
            QCOMPARE(setupChanged.first().first().toBool(), false);
        } else {
            QCOMPARE(shownTexts().size(), 1);
            QVERIFY2(shownTexts().first().startsWith(refusal), qPrintable(shownTexts().first()));
            QCOMPARE(m_dlg->shown().first().icon, int(TMessageDlg::WarningIcon));
            QCOMPARE(m_mrv->workingSetup().system.name, QStringLiteral("Weir 7 offline"));
            QCOMPARE(m_model->currentStation().name, QStringLiteral("Weir 7"));
            QCOMPARE(renamed.count(), 0);
        }
    }

    // ---- Channel rows ----------------------------------------------------------------------------------------

    // Three readings followed by two: the last row is removed, and the two left are reported changed.
    void rowsFollowTheReadings()
    {
        QVERIFY(m_mrv->parseCurrentData(currentData(3)));
        TMrvDashboardListModel model(m_page.get());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.data(model.index(2), TQV3DashboardListModel::MeasLabelRole).toString(), QStringLiteral("Battery"));
        QCOMPARE(model.data(model.index(0), TQV3DashboardListModel::MonikerRole).toString(), QStringLiteral("M1"));

        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(m_mrv->parseCurrentData(currentData(2)));
        emit m_page->currentDataChanged();
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.first().at(1).toInt(), 2);
        QCOMPARE(removed.first().at(2).toInt(), 2);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 0);
        QCOMPARE(changed.first().at(1).toModelIndex().row(), 1);
        QCOMPARE(model.rowCount(), 2);
        // Labels under five letters keep room for five.
        QCOMPARE(model.maxLabelCharCount(), TQV3DashboardListModel::kMinLabelCharCount);
        QVERIFY(!model.data(model.index(2), TQV3DashboardListModel::MeasLabelRole).isValid());
    }

    // A row shows its reading's channel: the icon and the manual-entry tests come from the channel with the
    // reading's number, also when the logger lists its readings in another order than the setup or the channel
    // was renumbered here since.
    void rowsShowTheirChannel()
    {
        m_mrv->setSetup(m_mrv->getSetupText());
        QVERIFY(m_mrv->parseCurrentData(QStringLiteral(
            "<PlovexML><StationData stationId=\"4711\">"
            "<ChannelData name=\"Supply Voltage\" channelId=\"UBAT\" unit=\"V\"><VT t=\"2024-05-01T10:00:00\">12.5</VT>"
            "</ChannelData><ChannelData name=\"Level\" channelId=\"0001\" unit=\"m\"><VT t=\"2024-05-01T10:00:00\">1.25"
            "</VT></ChannelData></StationData></PlovexML>")));
        TMrvDashboardListModel model(m_page.get());
        TMrvDashboard dashboard;
        const auto role = [&model](int row, const QByteArray &name) {
            return model.data(model.index(row), model.roleNames().key(name));
        };
        QCOMPARE(role(0, "iconSource").toString(), QStringLiteral("image://SensorImageProvider/icon:Battery"));
        QCOMPARE(role(1, "iconSource").toString(), QStringLiteral("image://SensorImageProvider/icon:WavyLines"));
        QCOMPARE(role(0, "supportsCalibration").toBool(), false);
        QCOMPARE(role(1, "supportsCalibration").toBool(), true);
        QCOMPARE(role(1, "channelNumber").toString(), QStringLiteral("0001"));
        QVERIFY(!dashboard.supportsCalibration(0));
        QVERIFY(dashboard.supportsCalibration(1));
        QVERIFY(!dashboard.supportsEnterManualValue(1));

        // Renumbered here and not yet sent, the channel the logger measured still gives the reading its icon.
        auto *head = dynamic_cast<TMrvChannelModule *>(m_mrv->workingSetup().channels.first()->first());
        QVERIFY(head);
        head->number = QStringLiteral("0011");
        QCOMPARE(role(1, "iconSource").toString(), QStringLiteral("image://SensorImageProvider/icon:WavyLines"));
    }

    // The texts are read again when the link drops (the working setup's name and the footer asking to connect)
    // and when current data arrive (the count beside the rows), not only on a status or a setup change.
    void textsFollowLinkAndReadings()
    {
        QVERIFY(connectLink());
        TMrvDashboard dashboard;
        receiveStatus(kStatus);
        QCOMPARE(dashboard.stationName(), QStringLiteral("Weir 7"));
        QCOMPARE(dashboard.measurementsEnabled(), QStringLiteral("Measurements enabled: 0"));

        QSignalSpy changed(&dashboard, &TQV3Dashboard::statusChanged);
        QVERIFY(m_mrv->parseCurrentData(currentData(3)));
        emit m_page->currentDataChanged();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(dashboard.measurementsEnabled(), QStringLiteral("Measurements enabled: 3"));

        changed.clear();
        emit m_io->disconnect(); // the link drops
        QTRY_VERIFY_WITH_TIMEOUT(!m_io->isConnected(), 5000);
        QTRY_VERIFY(changed.count() >= 1);
        QCOMPARE(dashboard.stationName(), QStringLiteral("Weir 7 offline"));
        QCOMPARE(dashboard.measurementsStatus(), QStringLiteral("Connect to station to see current status"));
    }

    // ---- Transmission rows -----------------------------------------------------------------------------------

    // Every status renews every row, also when the records stayed the same.
    void txRowsRenewedPerStatus()
    {
        receiveStatus(kStatus);
        TMrvDashboardTxListModel model(m_page.get());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.count(), 2);
        QVERIFY(model.data(model.index(1), TQV3DashboardTxListModel::TxStatusRole).toString().contains(
            QStringLiteral("No server")));
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        receiveStatus(kStatus);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.first().at(2).toInt(), 1);

        receiveStatus(QStringLiteral("datetime=20240501100000\r\ndbstart=20240101000000\r\n"));
        QCOMPARE(model.count(), 0);
        QCOMPARE(removed.count(), 2);
    }

    // ---- Data tab --------------------------------------------------------------------------------------------

    void viewSeriesOnDataTab()
    {
        QVERIFY(m_mrv->parseCurrentData(currentData(3)));
        TMrvDashboard dashboard;
        QSignalSpy tab(m_page.get(), &TDeviceView::selectTab);
        QSignalSpy reload(m_context.get(), &TAppContext::recentDataChanged);
        dashboard.viewSeriesOnDataTab(1);
        QCOMPARE(TDataView::dataTabSeriesToView(), QStringLiteral("0002"));
        QCOMPARE(tab.count(), 1);
        QCOMPARE(tab.first().first().toInt(), 2);
        QCOMPARE(reload.count(), 1);

        TDataView::setDataTabSeriesToView(QString());
        dashboard.viewSeriesOnDataTab(3);
        dashboard.viewSeriesOnDataTab(-1);
        QCOMPARE(TDataView::dataTabSeriesToView(), QString());
        QCOMPARE(tab.count(), 1);
    }
};

QUILLMAR_TEST_MAIN(TestTMrvDashboard)
#include "tst_tmrvdashboard.moc"
