/*
 * Checks the Kyrex dashboard texts, the rename, the jump to the Data tab and the measurement rows
 * against a device page linked to a fake station on loopback. init() builds a fresh fixture case,
 * fake dialect and page, and each test then creates its dashboard or list model, which takes no
 * arguments and so relies on that page being there already. Tests put data into the program's
 * station through kyrex(), emit the page's signals by hand or drive the real link, and read the
 * texts back. The page is released before the fixture's own cleanup.
 */
#include "ttestenv.h"

#include "tdataview.h"
#include "tdevicepagefixture.h"
#include "tfakekyrexdialect.h"
#include "tkyrex.h"
#include "tkyrexdashboard.h"
#include "tkyrexdashboardlistmodel.h"
#include "tkyrexdeviceview.h"
#include "tmessagedlg.h"
#include "ttestkyrexpage.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A status without an active-measurement count.
const QString kStatusNoCount = QStringLiteral("Recording = On\r\nStation Name=Creek 4\r\n"
                                              "System Time\t2024/05/01 10:00:00\r\n");
// Three ACTIVE=ON lines, so a count taken from this setup instead of from a status must give 3.
const QByteArray kThreeActive = "!STATION NAME=Creek 4\r\n!M1 ACTIVE=ON\r\n!M2 ACTIVE=ON\r\n!M3 ACTIVE=ON\r\n";

} // namespace

// The Kyrex dashboard and the Kyrex measurement rows inside the Kyrex device page, with the link to the fake Kyrex
// station on loopback: the texts in each state of the link, the status and the setup, the rename against the
// stations list, the jump to the Data tab, and the rows.
class TestTKyrexDashboard : public QObject, public TDevicePageFixture
{
    Q_OBJECT

    std::unique_ptr<TTestKyrexPage> m_page;
    // Replaced by a new value in init(), so a reply or setting changed in one test does not reach
    // the next.
    TFakeKyrexDialect m_kyrex;

    // Valid only between init() and cleanup(): outside them m_page is null and this would
    // dereference it.
    TKyrex *kyrex() const { return m_page->kyrex(); }

    // Sends an empty command, whose only purpose here is to bring the link up, and runs the event
    // loop until the client reports it connected. Returns false when that takes more than 10
    // seconds, so callers wrap it in QVERIFY.
    bool connectLink()
    {
        m_client->sendCommand(QString());
        return QTest::qWaitFor([this] { return m_io->isConnected(); }, 10000);
    }

    // Gives the program's setup and the page's received setup the same bytes, which is the state
    // "in sync". A value set afterwards changes the program's side only and so counts as pending.
    void receiveSetup(const QByteArray &setup)
    {
        kyrex()->setSetupText(setup);
        m_page->setReceivedSetup(setup);
    }

private slots:
    void initTestCase() { initFixture(); }
    void cleanupTestCase() { cleanupFixture(); }

    void init()
    {
        // The fixture's case comes first because m_station and m_model are used right below. The
        // dialect is installed and the station type set before the page is built, so the page
        // starts on a complete GPRSVane entry.
        initCase();
        m_kyrex = TFakeKyrexDialect();
        m_kyrex.install(*m_station);
        useSavedStation(QStringLiteral("Creek 4"), QByteArray());
        m_model->setStationType(QStringLiteral("GPRSVane"));
        m_page = std::make_unique<TTestKyrexPage>();
        // The series to view is static and outlives the page. Without this reset, a label left by
        // one row of viewSeriesOnDataTab() would still be there in the rows that expect an empty
        // one.
        TDataView::setDataTabSeriesToView(QString());
    }

    void cleanup()
    {
        // The reverse of the order in init(): the page goes while the fixture it was built on is
        // still set up.
        m_page.reset();
        cleanupCase();
    }

    // ---- Texts -----------------------------------------------------------------------------------------------

    void texts_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("status");   // "-": no status parsed yet
        QTest::addColumn<QByteArray>("setup"); // empty: no setup received in this connection
        QTest::addColumn<bool>("pending");     // a change of the program's setup waits
        QTest::addColumn<QString>("enabled");
        // -1 stands for a count that is not known, which the text shows as "?". It must stay apart
        // from 0, a known count.
        QTest::addColumn<int>("enabledCount");
        QTest::addColumn<QString>("recording");
        QTest::addColumn<QString>("bottom");

        // No status yet, or none came (a status read that failed): the count is not known, and nothing says
        // the measurements are disabled.
        QTest::newRow("before the first status")
            << true << "-" << QByteArray() << false << "Measurements enabled: ?/16" << -1 << "Recording since: "
            << "";
        QTest::newRow("16 active") << true << "Recording = On\r\n16 Meas Active\r\n" << QByteArray() << false
                                   << "Measurements enabled: 16/16" << 16 << "Recording since: " << "";
        QTest::newRow("10 active") << true << "Recording = On\r\n10 Meas Active\r\n" << QByteArray() << false
                                   << "Measurements enabled: 10/16" << 10 << "Recording since: " << "";
        // A reported 0 is the one connected case here with a bottom line. Compare the first row,
        // where the count is unknown and the bottom line stays empty.
        QTest::newRow("0 active") << true << "Recording = On\r\n0 Meas Active\r\n" << QByteArray() << false
                                  << "Measurements enabled: 0/16" << 0 << "Recording since: "
                                  << "All measurements are disabled";
        // The status holds no "Meas Active" line, so the count falls back to the received setup:
        // three ACTIVE=ON lines give 3/16.
        QTest::newRow("no count, setup received and in sync")
            << true << kStatusNoCount << kThreeActive << false << "Measurements enabled: 3/16" << 3
            << "Recording since: " << "";
        // The same status and setup as above, but with a changed station name waiting. The
        // program's setup is then no longer what the station holds, so no count is taken from it,
        // although the change touches no measurement.
        QTest::newRow("no count, pending change")
            << true << kStatusNoCount << kThreeActive << true << "Measurements enabled: ?/16" << -1
            << "Recording since: " << "";
        // The value is matched without regard to case: "off" has to give RECORDING OFF just as
        // "Off" would.
        QTest::newRow("recording off, lower case")
            << true << "Recording = off\r\n10 Meas Active\r\n" << QByteArray() << false
            << "Measurements enabled: 10/16" << 10 << "Recording since: RECORDING OFF" << "";
        // Without a link the hint to connect wins over "All measurements are disabled", even
        // though the last status reported 0 active.
        QTest::newRow("disconnected")
            << false << "Recording = On\r\n0 Meas Active\r\n" << QByteArray() << true << "Measurements enabled: 0/16"
            << 0 << "Recording since: " << "Connect to station to see current status";
    }

    void texts()
    {
        QFETCH(bool, connected);
        QFETCH(QString, status);
        QFETCH(QByteArray, setup);
        QFETCH(bool, pending);
        // The link is opened before the dashboard and its spy exist. The link coming up also emits
        // statusChanged, and that would spoil the exact count of 1 below.
        if (connected)
            QVERIFY(connectLink());
        TKyrexDashboard dashboard;
        QSignalSpy changed(&dashboard, &TQV3Dashboard::statusChanged);
        if (status != QLatin1String("-")) {
            kyrex()->setStatus(status);
            emit m_page->statusChanged();
            QCOMPARE(changed.count(), 1);
        }
        if (!setup.isEmpty())
            receiveSetup(setup);
        // Must follow receiveSetup(), which would otherwise overwrite the new name and leave
        // nothing pending.
        if (pending)
            QVERIFY(kyrex()->setSetupValue(QStringLiteral("STATION NAME"), QStringLiteral("Creek 5")));

        // QTEST compares with the data column of the given name, so a failure reports the row it
        // belongs to.
        QTEST(dashboard.measurementsEnabled(), "enabled");
        // What QML reads: the Kyrex line, not the QV3 one.
        QTEST(dashboard.property("measurementsEnabled").toString(), "enabled");
        QTEST(dashboard.enabledCount(), "enabledCount");
        QTEST(dashboard.recordingSince(), "recording");
        QTEST(dashboard.measurementsStatus(), "bottom");
        // The type is followed by a dash with nothing after it in each row of the table.
        QCOMPARE(dashboard.stationType(), QStringLiteral("GPRSVane -"));
        if (status == QLatin1String("-")) {
            QCOMPARE(dashboard.transmitStatus(), QStringLiteral("Transmit status: Unknown"));
            QCOMPARE(dashboard.alarmStatus(), QStringLiteral("Alarm status: Unknown"));
        }
        // The one disconnected row also has a pending change. Offline, the program's own name is
        // shown as the station name and nothing is listed as pending; online, the new name appears
        // as pending instead.
        if (!connected) {
            QCOMPARE(dashboard.stationName(), QStringLiteral("Creek 5"));
            QCOMPARE(dashboard.stationNamePending(), QString());
        } else if (pending) {
            QCOMPARE(dashboard.stationNamePending(), QStringLiteral("Creek 5"));
        }
    }

    // The fake station's status, read through the page's refresh.
    void textsFromTheStation()
    {
        // Completed as QML would, without its connect sequence: the test opens the link itself.
        m_context->setConnectOffline(true);
        // The spy is in place before complete(), since the setup may be loaded within that call.
        // For the same reason the count is looked at before waiting: wait() sees only signals
        // emitted after it starts.
        QSignalSpy loaded(m_page.get(), &TDeviceView::setupLoaded);
        m_page->complete();
        QVERIFY(loaded.count() > 0 || loaded.wait(10000));
        QVERIFY(connectLink());
        TKyrexDashboard dashboard;
        QSignalSpy changed(&dashboard, &TQV3Dashboard::statusChanged);
        m_page->refreshStatus();
        // The link coming up is told too: the status has come when the count it reports shows.
        QTRY_COMPARE_WITH_TIMEOUT(dashboard.measurementsEnabled(), QStringLiteral("Measurements enabled: 2/16"),
                                  10000);
        // A lower bound, not an exact number: the link coming up may add its own signal to the one
        // from the status.
        QVERIFY(changed.count() >= 1);
        QCOMPARE(dashboard.stationName(), QStringLiteral("Creek 4"));
        QVERIFY(dashboard.batteryStatus().startsWith(QLatin1String("Battery voltage: ")));
        QVERIFY(dashboard.transmitStatus().contains(QLatin1String("GPRS")));
        QCOMPARE(dashboard.measurementsStatus(), QString());
    }

    // The texts that follow the link (the name shown, the bottom line) are read again when the link comes up
    // and when it goes down, not only with the next status.
    void followsTheLink()
    {
        m_context->setConnectOffline(true);
        QSignalSpy loaded(m_page.get(), &TDeviceView::setupLoaded);
        m_page->complete();
        QVERIFY(loaded.count() > 0 || loaded.wait(10000));
        // Created while offline, so the text has to change on the same object when the link comes
        // up.
        TKyrexDashboard dashboard;
        QCOMPARE(dashboard.measurementsStatus(), QStringLiteral("Connect to station to see current status"));
        QSignalSpy changed(&dashboard, &TQV3Dashboard::statusChanged);
        QVERIFY(connectLink());
        QTRY_VERIFY_WITH_TIMEOUT(changed.count() >= 1, 10000);
        QCOMPARE(dashboard.measurementsStatus(), QString());
        // No status has named the station yet: the setup's name shows, not an empty one.
        QVERIFY(kyrex()->reportedStationName.isEmpty());
        QVERIFY(!kyrex()->getStationName().isEmpty());
        QCOMPARE(dashboard.stationName(), kyrex()->getStationName());
        // Cleared so that the wait below is met by the link going down and not by the earlier
        // signal of it coming up.
        changed.clear();
        emit m_io->disconnect();
        QTRY_VERIFY_WITH_TIMEOUT(changed.count() >= 1, 10000);
        QCOMPARE(dashboard.measurementsStatus(), QStringLiteral("Connect to station to see current status"));
    }

    // ---- Rename --------------------------------------------------------------------------------------------

    void rename_data()
    {
        // True makes the current entry an unsaved one. The last two columns are the names expected
        // afterwards in the program's setup and in the stations list.
        QTest::addColumn<bool>("newEntry");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("warning"); // empty: accepted; "*": refused with another text
        QTest::addColumn<QString>("programName");
        QTest::addColumn<QString>("recordName");

        const QString taken = QStringLiteral(
            "A station named \"%1\" already exists. Please name the station using a unique name.");
        QTest::newRow("accepted") << false << "Creek 9" << "" << "Creek 9" << "Creek 9";
        QTest::newRow("another saved station's exact name")
            << false << "Lock 2" << taken.arg("Lock 2") << "Creek 4" << "Creek 4";
        // Neither station this test works with has this name, yet it is expected to be refused
        // with the same text as a name already taken.
        QTest::newRow("nouvelle station") << false << "nouvelle station" << taken.arg("nouvelle station") << "Creek 4"
                                          << "Creek 4";
        // The entry does not clash with itself: its own name is accepted without a message and
        // changes nothing.
        QTest::newRow("the entry's own name") << false << "Creek 4" << "" << "Creek 4" << "Creek 4";
        // Names are compared with regard to case, so "lock 2" may stand beside "Lock 2".
        QTest::newRow("another's name in other case") << false << "lock 2" << "" << "lock 2" << "lock 2";
        // The program's setup takes the new name, while the record of the unsaved entry keeps "New
        // Station".
        QTest::newRow("an unsaved entry") << true << "Creek 9" << "" << "Creek 9" << "New Station";
        QTest::newRow("a forbidden character") << false << "Creek.9" << "*" << "Creek 4" << "Creek 4";
    }

    void rename()
    {
        QFETCH(bool, newEntry);
        QFETCH(QString, name);
        QFETCH(QString, warning);
        QFETCH(QString, programName);
        QFETCH(QString, recordName);

        // The second station makes a clash possible. Creek 4 is then made current again, because
        // the rename has to act on that entry whatever adding a station does to the selection.
        m_model->addStation(stationRecord(QStringLiteral("Lock 2")));
        m_model->setCurrentStation(m_model->findStation(QStringLiteral("Creek 4")));
        if (newEntry)
            useNewStation();
        kyrex()->setSetupText("!STATION NAME=Creek 4\r\n");
        // The dialog answers within the call that shows it, so the checks can follow
        // checkChangeStationName() directly without waiting.
        m_dlg->setAnswerImmediately(true);
        m_dlg->script({TScriptedMessageDlg::Accept});

        TKyrexDashboard dashboard;
        QSignalSpy changed(&dashboard, &TQV3Dashboard::statusChanged);
        QSignalSpy setupChanged(m_page.get(), &TDeviceView::setupChanged);
        QSignalSpy syncChanged(m_page.get(), &TDeviceView::syncChanged);
        dashboard.checkChangeStationName(name);

        if (warning.isEmpty()) {
            QVERIFY(m_dlg->shown().isEmpty());
        } else {
            QCOMPARE(m_dlg->shown().size(), 1);
            QCOMPARE(m_dlg->shown().first().icon, int(TMessageDlg::WarningIcon));
            if (warning != QLatin1String("*"))
                QCOMPARE(m_dlg->shown().first().text, warning);
        }
        QCOMPARE(kyrex()->getStationName(), programName);
        QCOMPARE(m_model->currentStation().name, recordName);
        // Derived from the expected program name: "Creek 9" and "lock 2" count as a rename, while
        // a refused or unchanged name leaves "Creek 4". A rename gives two statusChanged and one
        // setupChanged.
        const bool renamed = programName != QLatin1String("Creek 4");
        // The unchanged name emits nothing.
        QCOMPARE(changed.count(), renamed ? 2 : 0);
        QCOMPARE(setupChanged.count(), renamed ? 1 : 0);
        // Only whether syncChanged came is fixed, not how often.
        QCOMPARE(syncChanged.count() > 0, renamed);
    }

    // ---- Data tab ------------------------------------------------------------------------------------------

    void viewSeriesOnDataTab_data()
    {
        // The index counts from 0 while the channels count from 1: 0 is M1 and 15 is M16, so -1
        // and 16 are the first values outside on either side.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("series"); // empty: nothing happens
        QTest::newRow("-1") << -1 << "";
        QTest::newRow("0") << 0 << "Stage";
        QTest::newRow("15") << 15 << "Last";
        QTest::newRow("16") << 16 << "";
    }

    void viewSeriesOnDataTab()
    {
        QFETCH(int, index);
        QFETCH(QString, series);
        kyrex()->setSetupText("!M1 LABEL=Stage\r\n!M16 LABEL=Last\r\n");
        TKyrexDashboard dashboard;
        QSignalSpy select(m_page.get(), &TDeviceView::selectTab);
        dashboard.viewSeriesOnDataTab(index);
        // An index out of range must leave the series as init() set it, empty, and must not switch
        // tabs.
        QCOMPARE(TDataView::dataTabSeriesToView(), series);
        QCOMPARE(select.count(), series.isEmpty() ? 0 : 1);
        if (!series.isEmpty())
            QCOMPARE(select.first().first().toInt(), 2);
    }

    // ---- Measurement rows ----------------------------------------------------------------------------------

    void rowsBeforeData()
    {
        // With no current data the model still has its 16 rows, inactive and without labels, so
        // the view has a fixed layout from the start.
        TKyrexDashboardListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 16);
        // 5 is the least width reported, even when there is no label at all.
        QCOMPARE(model.maxLabelCharCount(), 5);
        for (int r = 0; r < 16; ++r) {
            QCOMPARE(model.data(model.index(r), TQV3DashboardListModel::ActiveRole).toBool(), false);
            QCOMPARE(model.data(model.index(r), TQV3DashboardListModel::MeasLabelRole).toString(), QString());
        }
        QCOMPARE(model.data(model.index(0), TQV3DashboardListModel::MonikerRole).toString(), QStringLiteral("M1"));
        QCOMPARE(model.data(model.index(15), TQV3DashboardListModel::MonikerRole).toString(), QStringLiteral("M16"));
        // QML binds to these names. The numbers start at 257, which is Qt::UserRole + 1, and
        // renaming or reordering the roles would break the delegates without any compile error.
        const QHash<int, QByteArray> roles = model.roleNames();
        QCOMPARE(roles.value(257), QByteArray("moniker"));
        QCOMPARE(roles.value(258), QByteArray("measLabel"));
        QCOMPARE(roles.value(259), QByteArray("iconSource"));
        QCOMPARE(roles.value(260), QByteArray("active"));
        QCOMPARE(roles.value(261), QByteArray("currentValue"));
        QCOMPARE(roles.value(262), QByteArray("timestamp"));
        QCOMPARE(roles.value(263), QByteArray("alarmStatus"));
    }

    // Long labels widen the label column; a later reply with short labels only narrows it again.
    void labelWidthFollowsTheReadings()
    {
        TKyrexDashboardListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Counts width changes over both replies: 5 to 17, then 17 to 5, hence the 2 at the end.
        QSignalSpy width(&model, &TQV3DashboardListModel::maxLabelCharCountChanged);
        kyrex()->setCurrentData(QStringLiteral("M1 Stage, 3.41, 2024/05/01 10:00:00\r\n"
                                               "M3 Water Temperature, 21.5, High, 2024/05/01 10:00:00\r\n"));
        emit m_page->currentDataChanged();
        // "Water Temperature" has 17 characters and is the longest label. M3 is row 2, and its
        // line carries an alarm word between value and time that M1's line lacks; M2 is absent
        // from the reply and so stays inactive.
        QCOMPARE(model.maxLabelCharCount(), 17);
        QCOMPARE(model.data(model.index(2), TQV3DashboardListModel::AlarmStatusRole).toString(), QStringLiteral("High"));
        QVERIFY(model.data(model.index(2), TQV3DashboardListModel::ActiveRole).toBool());
        QVERIFY(!model.data(model.index(1), TQV3DashboardListModel::ActiveRole).toBool());
        kyrex()->setCurrentData(QStringLiteral("M1 ab, 1.0, 2024/05/01 10:15:00\r\nM2 cd, 2.0, 2024/05/01 10:15:00\r\n"));
        emit m_page->currentDataChanged();
        // The longest label now has 2 characters, so the width returns to its minimum of 5 instead
        // of following it down.
        QCOMPARE(model.maxLabelCharCount(), 5);
        QCOMPARE(width.count(), 2);
    }

    // Only a metadata change (icons) refreshes the rows.
    void setupChangeRefreshesOnlyForMetadata()
    {
        TKyrexDashboardListModel model;
        QSignalSpy dataChanged(&model, &QAbstractItemModel::dataChanged);
        // The argument says whether metadata changed; false must leave the rows untouched.
        emit m_page->setupChanged(false);
        QCOMPARE(dataChanged.count(), 0);
        emit m_page->setupChanged(true);
        QCOMPARE(dataChanged.count(), 1);
        // Argument 1 of dataChanged is the bottom right index, so a single signal reaches down to
        // the last row.
        QCOMPARE(dataChanged.first().at(1).toModelIndex().row(), 15);
    }
};

// The class has Q_OBJECT and is declared in this source file, so its moc output has to be included
// below, after the class.
QUILLMAR_TEST_MAIN(TestTKyrexDashboard)
#include "tst_tkyrexdashboard.moc"
