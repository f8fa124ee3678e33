/*
 * Checks what the QV3 dashboard and its three list models show for a device page, in each state of
 * the link and after status replies, renames and a sent setup. Data goes into the page's station
 * object first; the page then emits a signal, and the dashboard and models take up the new state
 * on it. Many tests play both steps by hand, while others let the page read a fake station on
 * loopback. The page has to exist before a dashboard or model is built, because these are given no
 * page and find the current one themselves.
 */
#include "ttestenv.h"

#include "apphelpers.h"
#include "tdataview.h"
#include "tdevicepagefixture.h"
#include "tfakeqv3dialect.h"
#include "tmessagedlg.h"
#include "tqv3.h"
#include "tqv3dashboard.h"
#include "tqv3dashboardlistmodel.h"
#include "tqv3dashboardscripttasklistmodel.h"
#include "tqv3dashboardtxlistmodel.h"
#include "ttestqv3deviceview.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {
// A status without an active-measurement count.
const QString kStatusNoCount = QStringLiteral("Recording = On\r\nStation Name=Weir 7\r\n"
                                              "System Time\t2024/01/01 10:00:00\r\n");
// Three active measurements for the cases where the count has to come from the setup; kNoneActive
// has no ACTIVE line at all, which counts as 0.
const QByteArray kThreeActive = "!STATION NAME=Weir 7\r\n!M1 ACTIVE=ON\r\n!M2 ACTIVE=ON\r\n!M3 ACTIVE=ON\r\n";
const QByteArray kNoneActive = "!STATION NAME=Weir 7\r\n";
}

// The QV3 dashboard and its three list models inside a device page over the QV3 station class, with the link
// to the fake station on loopback: the status texts in each state of the link, the status and the setup, the
// station rename against the stations list, the jump to the data tab and the rows of the models.
class TestTQV3Dashboard : public QObject, public TDevicePageFixture
{
    Q_OBJECT

    std::unique_ptr<TTestQV3DeviceView> m_page;

    TQV3 *qv3() const { return m_page->qv3(); }

    // Completes the page as QML would, without its connect sequence: the test opens the link itself.
    bool completeOffline()
    {
        // Set before the page is completed, since completing it is what would start the connect
        // sequence.
        m_context->setConnectOffline(true);
        // The spy is made first because the signal may come during complete() itself; the count is
        // looked at before waiting, as wait() sees only signals still to come.
        QSignalSpy loaded(m_page.get(), &TDeviceView::setupLoaded);
        m_page->complete();
        return loaded.count() > 0 || loaded.wait(10000);
    }

    bool connectLink()
    {
        // An empty command opens the link without asking the station anything; the wait then runs
        // the event loop until the socket is up.
        m_client->sendCommand(QString());
        return QTest::qWaitFor([this] { return m_io->isConnected(); }, 10000);
    }

    // The station's own setup, received in this connection.
    void receiveSetup(const QByteArray &setup)
    {
        // The same text goes to both sides: to the station object as the program's setup and to
        // the page as the one received. With the two equal nothing is pending, and a later
        // setSetupValue makes them differ.
        qv3()->setSetupText(setup);
        m_page->setReceivedSetup(setup);
    }

private slots:
    void initTestCase() { initFixture(); }
    void cleanupTestCase() { cleanupFixture(); }

    void init()
    {
        initCase();
        TFakeQV3Dialect::install(*m_station);
        // A station in step with the program: the record holds the setup the station reports.
        TFakeQV3Dialect::useSetup(*m_station, TFakeQV3Dialect::setupText());
        useSavedStation(QStringLiteral("Weir 7"), TFakeQV3Dialect::setupText());
        // Built after the record is saved, because the page takes its setup from the current
        // record.
        m_page = std::make_unique<TTestQV3DeviceView>();
        // The series name is static and would carry over from one test to the next.
        TDataView::setDataTabSeriesToView(QString());
    }

    void cleanup()
    {
        // The page goes before the fixture's client and station, which it uses.
        m_page.reset();
        cleanupCase();
    }

    // ---- Status texts ----------------------------------------------------------------------------------------

    void texts_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("status");      // "-": no status parsed yet
        QTest::addColumn<QByteArray>("setup");    // empty: no setup received in this connection
        QTest::addColumn<bool>("pending");        // a change of the program's setup waits
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<int>("enabledCount");
        QTest::addColumn<QString>("recording");
        QTest::addColumn<QString>("bottom");

        // No status yet, or none came (a status read that failed): the count is not known, and nothing says
        // the measurements are disabled.
        QTest::newRow("before the first status")
            << true << "-" << QByteArray() << false << "Measurements enabled: ?/32" << -1 << "Recording since: "
            << "";
        // The word is matched in any case: "off" here and "OFF" in the next row give the same
        // warning, and it takes the place of the recording date.
        QTest::newRow("recording off, lower case")
            << true << "Recording = off\r\n10 Meas Active\r\nRecording since\t2023/12/01 00:00:00\r\n" << QByteArray()
            << false << "Measurements enabled: 10/32" << 10 << "Recording since: RECORDING OFF" << "";
        QTest::newRow("recording OFF")
            << true << "Recording = OFF\r\n10 Meas Active\r\n" << QByteArray() << false
            << "Measurements enabled: 10/32" << 10 << "Recording since: RECORDING OFF" << "";
        QTest::newRow("no count, nothing received")
            << true << kStatusNoCount << QByteArray() << false << "Measurements enabled: ?/32" << -1
            << "Recording since: " << "";
        // The status gives no count, so the three ACTIVE lines of the received setup are counted.
        QTest::newRow("no count, setup received and in sync")
            << true << kStatusNoCount << kThreeActive << false << "Measurements enabled: 3/32" << 3
            << "Recording since: " << "";
        // The same setup as the row before, but with a change waiting. The program's setup no
        // longer tells what the station is doing, so the count is unknown again.
        QTest::newRow("no count, pending change")
            << true << kStatusNoCount << kThreeActive << true << "Measurements enabled: ?/32" << -1
            << "Recording since: " << "";
        // Only a 0 reported by the station brings up the line about disabled measurements; in the
        // next row a 0 counted from the setup leaves the bottom line empty.
        QTest::newRow("count 0 from the status")
            << true << "Recording = On\r\n0 Meas Active\r\n" << QByteArray() << false << "Measurements enabled: 0/32"
            << 0 << "Recording since: " << "All measurements are disabled";
        QTest::newRow("count 0 from the setup")
            << true << kStatusNoCount << kNoneActive << false << "Measurements enabled: 0/32" << 0
            << "Recording since: " << "";
        // With the link down the last count stays on show, but the bottom line asks for a
        // connection even though that count is 0.
        QTest::newRow("disconnected")
            << false << "Recording = On\r\n0 Meas Active\r\n" << QByteArray() << true << "Measurements enabled: 0/32"
            << 0 << "Recording since: " << "Connect to station to see current status";
    }

    void texts()
    {
        QFETCH(bool, connected);
        QFETCH(QString, status);
        QFETCH(QByteArray, setup);
        QFETCH(bool, pending);
        if (connected)
            QVERIFY(connectLink());
        TQV3Dashboard dashboard;
        QSignalSpy changed(&dashboard, &TQV3Dashboard::statusChanged);
        if (status != QLatin1String("-")) {
            // Setting the status changes the station object silently. The page's signal is what
            // the dashboard listens to, and it must be passed on exactly once.
            qv3()->setStatus(status);
            emit m_page->statusChanged();
            QCOMPARE(changed.count(), 1);
        }
        if (!setup.isEmpty())
            receiveSetup(setup);
        // Done after the setup is received, since receiving it again would replace the changed
        // name and nothing would be pending.
        if (pending) {
            QVERIFY(qv3()->setSetupValue(QStringLiteral("STATION NAME"), QStringLiteral("Weir 8")));
            QVERIFY(qv3()->isSetupChanged());
        }

        QTEST(dashboard.measurementsEnabled(), "enabled");
        QTEST(dashboard.enabledCount(), "enabledCount");
        QTEST(dashboard.recordingSince(), "recording");
        QTEST(dashboard.measurementsStatus(), "bottom");
        if (status == QLatin1String("-")) {
            // No status has named the station yet: the setup's name shows, not an empty one.
            QVERIFY(!qv3()->getStationName().isEmpty());
            QCOMPARE(dashboard.stationName(), qv3()->getStationName());
            QCOMPARE(dashboard.alarmStatus(), QStringLiteral("Alarm status: Unknown"));
            QCOMPARE(dashboard.stationTime(), QStringLiteral("Station time: "));
        }
        if (!connected) {
            // Disconnected: the program's name, and no pending name even though a rename waits.
            QCOMPARE(dashboard.stationName(), QStringLiteral("Weir 8"));
            QCOMPARE(dashboard.stationNamePending(), QString());
        } else if (pending) {
            // Connected with a rename waiting, both names show: the one the station still uses and
            // the one that will be sent.
            QCOMPARE(dashboard.stationName(), QStringLiteral("Weir 7"));
            QCOMPARE(dashboard.stationNamePending(), QStringLiteral("Weir 8"));
        }
        QCOMPARE(dashboard.stationType(), QStringLiteral("Quavon QV3-1 -"));
    }

    // The recording state is kept in the user's language; a language whose "Off" holds no "off" still warns.
    void recordingOffInAnotherLanguage()
    {
        class TGermanOff : public QTranslator
        {
        public:
            // No translation file is loaded, so the base class would call this translator empty.
            bool isEmpty() const override { return false; }
            QString translate(const char *context, const char *source, const char *, int) const override
            {
                // A null string means that there is no translation here, and the lookup goes on to
                // the source text. Only "Off" in the QObject context is changed.
                return qstrcmp(context, "QObject") == 0 && qstrcmp(source, "Off") == 0 ? QStringLiteral("Aus")
                                                                                        : QString();
            }
        } german;
        QCoreApplication::installTranslator(&german);
        // The guard is declared after the translator and so runs before the translator is
        // destroyed. It also runs when a failing check returns early, which keeps a dangling
        // translator out of the application.
        auto restore = qScopeGuard([&german] { QCoreApplication::removeTranslator(&german); });
        QVERIFY(connectLink());
        TQV3Dashboard dashboard;
        qv3()->setStatus(QStringLiteral("Recording = Off\r\n10 Meas Active\r\n"));
        // "Aus" holds no "off", so the warning in the next check cannot come from searching the
        // shown word for it.
        QCOMPARE(qv3()->recordingStatus, QStringLiteral("Aus"));
        QCOMPARE(dashboard.recordingSince(), QStringLiteral("Recording since: RECORDING OFF"));
    }

    // The fake station's full status, read through the device page's refresh.
    void textsFromTheStation()
    {
        QVERIFY(completeOffline());
        QVERIFY(connectLink());
        TQV3Dashboard dashboard;
        QSignalSpy changed(&dashboard, &TQV3Dashboard::statusChanged);
        // The replies come back through the event loop, so the checks that follow wait for the
        // text first and read the other fields afterwards.
        m_page->refreshStatus();
        // The status, then the transmission status (the link coming up is told too): the status has come when
        // the count it reports shows.
        QTRY_COMPARE_WITH_TIMEOUT(dashboard.measurementsEnabled(), QStringLiteral("Measurements enabled: 2/32"),
                                  10000);
        QTRY_VERIFY_WITH_TIMEOUT(changed.count() >= 2, 10000);
        QCOMPARE(dashboard.stationName(), QStringLiteral("Weir 7"));
        // The station counts the measurements its setup has on.
        QCOMPARE(dashboard.measurementsEnabled(), QStringLiteral("Measurements enabled: 2/32"));
        QCOMPARE(dashboard.alarmStatus(), QStringLiteral("Alarm status: Normal"));
        QCOMPARE(dashboard.batteryStatus(), QStringLiteral("Battery voltage: 12.9V"));
        QCOMPARE(dashboard.batteryUnderLoadStatus(), QStringLiteral("Battery under load: 12.1V"));
        QVERIFY(dashboard.errors().startsWith(QLatin1String("!!!SYSTEM ERROR!!!")));
        QCOMPARE(dashboard.stationTime(),
                 QStringLiteral("Station time: %1")
                     .arg(QDateTime(QDate(2024, 1, 1), QTime(10, 0), Qt::UTC).toString(appDateTimeFormat())));
        QCOMPARE(dashboard.measurementsStatus(), QString());
    }

    // ---- Rename --------------------------------------------------------------------------------------------

    void rename_data()
    {
        QTest::addColumn<bool>("newEntry");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("warning"); // empty: accepted
        QTest::addColumn<QString>("programName");
        QTest::addColumn<QString>("recordName");

        // The full text is compared only where the name is taken; rows with a star ask for a
        // warning icon with any wording.
        const QString taken = QStringLiteral(
            "A station named \"%1\" already exists. Please name the station using a unique name.");
        QTest::newRow("accepted") << false << "Dam 9" << "" << "Dam 9" << "Dam 9";
        // Default names are refused in any case and also in another language than the one in use,
        // as this German one shows.
        QTest::newRow("a default name in another case")
            << false << "neue station" << taken.arg("neue station") << "Weir 7" << "Weir 7";
        QTest::newRow("another entry's exact name") << false << "Lock 2" << taken.arg("Lock 2") << "Weir 7" << "Weir 7";
        // Entries of the list are compared with their case, so "lock 2" may stand beside "Lock 2",
        // while the exact name in the row above is refused.
        QTest::newRow("another entry's name in another case") << false << "lock 2" << "" << "lock 2" << "lock 2";
        // The station's own name is not taken for a duplicate of itself, and since nothing changes
        // no signal is sent.
        QTest::newRow("the current name") << false << "Weir 7" << "" << "Weir 7" << "Weir 7";
        // An entry not yet saved has no record to rename: the setup gets the name and the list
        // keeps "New Station".
        QTest::newRow("unsaved entry: program setup only") << true << "Dam 9" << "" << "Dam 9" << "New Station";
        QTest::newRow("empty") << false << "" << "*" << "Weir 7" << "Weir 7";
        QTest::newRow("blank") << false << "   " << "*" << "Weir 7" << "Weir 7";
        QTest::newRow("48 characters") << false << QString(48, QLatin1Char('x')) << "*" << "Weir 7" << "Weir 7";
        QTest::newRow("a forbidden character") << false << "Dam/9" << "*" << "Weir 7" << "Weir 7";
    }

    void rename()
    {
        QFETCH(bool, newEntry);
        QFETCH(QString, name);
        QFETCH(QString, warning);
        QFETCH(QString, programName);
        QFETCH(QString, recordName);

        m_model->addStation(stationRecord(QStringLiteral("Lock 2")));
        // Selected again by name, so the rename applies to Weir 7 whatever adding the second entry
        // did to the selection.
        m_model->setCurrentStation(m_model->findStation(QStringLiteral("Weir 7")));
        if (newEntry)
            useNewStation();
        qv3()->setSetupText("!STATION NAME=Weir 7\r\n");
        // The warning is answered as it opens, so the rename call returns with everything decided
        // and no waiting is needed.
        m_dlg->setAnswerImmediately(true);
        m_dlg->script({TScriptedMessageDlg::Accept});

        TQV3Dashboard dashboard;
        QSignalSpy changed(&dashboard, &TQV3Dashboard::statusChanged);
        QSignalSpy setupChanged(m_page.get(), &TDeviceView::setupChanged);
        dashboard.checkChangeStationName(name);

        if (warning.isEmpty()) {
            QVERIFY(m_dlg->shown().isEmpty());
        } else {
            QCOMPARE(m_dlg->shown().size(), 1);
            QCOMPARE(m_dlg->shown().first().icon, int(TMessageDlg::WarningIcon));
            if (warning != QLatin1String("*"))
                QCOMPARE(m_dlg->shown().first().text, warning);
        }
        QCOMPARE(qv3()->getStationName(), programName);
        QCOMPARE(m_model->currentStation().name, recordName);
        // Rows that end with the old name, whether refused or unchanged, must not send any signal.
        const bool renamed = programName != QLatin1String("Weir 7");
        // The rename's own signal, and the one that follows the device page's setup change.
        QCOMPARE(changed.count(), renamed ? 2 : 0);
        QCOMPARE(setupChanged.count(), renamed ? 1 : 0);
        if (renamed)
            QCOMPARE(setupChanged.first().first().toBool(), false);
    }

    // ---- Data tab ------------------------------------------------------------------------------------------

    void viewSeriesOnDataTab_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("series"); // empty: nothing happens
        QTest::newRow("-1") << -1 << "";
        QTest::newRow("0") << 0 << "Stage";
        QTest::newRow("31") << 31 << "Last";
        QTest::newRow("32") << 32 << "";
    }

    void viewSeriesOnDataTab()
    {
        QFETCH(int, index);
        QFETCH(QString, series);
        // Labels for the first and the last slot: index 0 is M1 and index 31 is M32. The indexes
        // -1 and 32 lie just outside and must do nothing.
        qv3()->setSetupText("!M1 LABEL=Stage\r\n!M32 LABEL=Last\r\n");
        TQV3Dashboard dashboard;
        QSignalSpy select(m_page.get(), &TDeviceView::selectTab);
        dashboard.viewSeriesOnDataTab(index);
        QCOMPARE(TDataView::dataTabSeriesToView(), series);
        // The series name is stored and the tab is then asked for once; with a bad index neither
        // happens.
        QCOMPARE(select.count(), series.isEmpty() ? 0 : 1);
        if (!series.isEmpty())
            QCOMPARE(select.first().first().toInt(), 2);
    }

    // ---- Measurement rows ----------------------------------------------------------------------------------

    void measurementRowsBeforeData()
    {
        TQV3DashboardListModel model;
        // The model has a row for each of the 32 slots from the start, and count() gives only the
        // active ones. A view hides rows by their active role instead of having them inserted and
        // removed.
        QCOMPARE(model.rowCount(), 32);
        QCOMPARE(model.count(), 0);
        // The label width has a floor of 5 characters, which holds here with no labels at all.
        QCOMPARE(model.maxLabelCharCount(), 5);
        for (int r = 0; r < 32; ++r)
            QCOMPARE(model.data(model.index(r), TQV3DashboardListModel::ActiveRole).toBool(), false);
        QCOMPARE(model.data(model.index(31), TQV3DashboardListModel::MonikerRole).toString(), QStringLiteral("M32"));
        QVERIFY(!model.data(model.index(32), TQV3DashboardListModel::MonikerRole).isValid());
        // Qt::UserRole is 256, so the roles begin one above it. The numbers are checked because
        // inserting a role in the middle would shift the ones after it.
        QCOMPARE(model.roleNames().value(257), QByteArray("moniker"));
        QCOMPARE(model.roleNames().value(263), QByteArray("alarmStatus"));
    }

    void measurementRows_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("maxLabel");
        // Labels of two characters stay below the floor, so the width remains 5; the twelve
        // characters of the next row exceed it and are taken as they are.
        QTest::newRow("short labels") << "M1 ab, 1.0, 2024/03/01 12:00:00\r\nM3 cd, 2.0, 2024/03/01 12:00:00\r\n" << 5;
        QTest::newRow("a label of twelve")
            << "M1 ab, 1.0, 2024/03/01 12:00:00\r\nM3 Twelve chars, 2.0, 2024/03/01 12:00:00\r\n" << 12;
    }

    void measurementRows()
    {
        QFETCH(QString, reply);
        TQV3DashboardListModel model;
        QSignalSpy dataChanged(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy count(&model, &TQV3DashboardListModel::countChanged);
        qv3()->setCurrentData(reply);
        // A label on a slot the reply did not report does not count.
        qv3()->currentData[5].label = QStringLiteral("A much longer label than any");
        emit m_page->currentDataChanged();

        // A refresh is announced as one range over all the rows, not row by row, and no rows are
        // added or removed.
        QCOMPARE(dataChanged.count(), 1);
        QCOMPARE(dataChanged.first().at(0).toModelIndex().row(), 0);
        QCOMPARE(dataChanged.first().at(1).toModelIndex().row(), 31);
        QCOMPARE(count.count(), 1);
        QCOMPARE(model.count(), 2);
        QTEST(model.maxLabelCharCount(), "maxLabel");
        QList<int> active;
        for (int r = 0; r < model.rowCount(); ++r) {
            if (model.data(model.index(r), TQV3DashboardListModel::ActiveRole).toBool())
                active << r;
        }
        // Rows count from 0, so M1 and M3 are rows 0 and 2, and M2, missing in the reply, stays
        // inactive.
        QCOMPARE(active, (QList<int>{0, 2}));
        QCOMPARE(model.data(model.index(0), TQV3DashboardListModel::MeasLabelRole).toString(), QStringLiteral("ab"));
        QVERIFY(!model.data(model.index(0), TQV3DashboardListModel::TimestampRole).toString().isEmpty());
    }

    // Only a metadata change (icons) refreshes the rows.
    void setupChangeRefreshesOnlyForMetadata()
    {
        TQV3DashboardListModel model;
        QSignalSpy dataChanged(&model, &QAbstractItemModel::dataChanged);
        emit m_page->setupChanged(false);
        QCOMPARE(dataChanged.count(), 0);
        emit m_page->setupChanged(true);
        QCOMPARE(dataChanged.count(), 1);
    }

    // ---- Transmission and script-task rows -------------------------------------------------------------------

    void txRowsOverTwoRefreshes()
    {
        // Emptied before the model is built, so the model starts without rows and the first
        // refresh goes from nothing to nothing.
        qv3()->setTxStatus(QString());
        TQV3DashboardTxListModel model;
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy count(&model, &TQV3DashboardTxListModel::countChanged);
        emit m_page->txStatusChanged();
        QCOMPARE(model.rowCount(), 0);
        // The count signal comes even when the count is still 0, but no rows are announced: Qt
        // does not allow an empty range in its insert and remove calls.
        QCOMPARE(count.count(), 1);
        QCOMPARE(removed.count() + inserted.count(), 0);

        qv3()->setTxStatus(QStringLiteral("TX1,GOES 300,Scheduled\r\nTX2,Iridium,Next Tx: 12:00:00\r\n"
                                          "TX3, Cell ,Idle\r\n"));
        // The rows stay as they were until the page announces the new status.
        QCOMPARE(model.rowCount(), 0);
        emit m_page->txStatusChanged();
        QCOMPARE(removed.count(), 0);
        QCOMPARE(inserted.count(), 1);
        // The third argument is the last row inserted, so 2 stands for the three rows 0 to 2.
        QCOMPARE(inserted.first().at(2).toInt(), 2);
        QCOMPARE(model.count(), 3);
        QCOMPARE(model.data(model.index(1), TQV3DashboardTxListModel::TxStatusRole).toString(),
                 QStringLiteral("Next Tx: 12:00:00"));
        // The type is shown as it was received, with the spaces around it kept.
        QCOMPARE(model.data(model.index(2), TQV3DashboardTxListModel::TxTypeRole).toString(), QStringLiteral(" Cell "));
        QCOMPARE(model.data(model.index(0), TQV3DashboardTxListModel::TxIconSourceRole).toString(),
                 QStringLiteral("qrc:///Images/SatelliteIcon2.png"));

        // A third refresh removes the three rows before it inserts the new ones.
        qv3()->setTxStatus(QStringLiteral("TX1,GOES 300,Off\r\n"));
        emit m_page->txStatusChanged();
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.last().at(2).toInt(), 2);
        QCOMPARE(model.count(), 1);
    }

    // A send that switches a transmitter and a measurement off: what the dashboard shows of them afterwards is what
    // the station reports of the setup just sent, not what it reported before.
    void followsTheSetupJustSent()
    {
        // The transmitter has to be on in both the station's setup and the record, so that the
        // page starts in sync and the two changes below are the only ones sent.
        const QByteArray before = TFakeQV3Dialect::setupText() + "!TX1 ENABLE=On\r\n";
        TFakeQV3Dialect::useSetup(*m_station, before);
        m_station->addReply("!TX", TFakeStation::etx("TX1,GOES 300,Scheduled\r\nSMS,Disabled\r\n"));
        m_model->setSetup(before);
        // The station changes its answers only when the last line of the send arrives. A dashboard
        // that kept the earlier replies would go on showing the old state, and that is what this
        // test is meant to catch.
        connect(m_station.get(), &TFakeStation::commandReceived, this, [this](const QByteArray &command) {
            if (command != "!TX1 ENABLE=Off")
                return;
            // The station now holds the setup sent: M3 off as well (its line came first).
            QByteArray after = TFakeQV3Dialect::setupText();
            // Taking the line out switches M3 off, because a measurement without an ACTIVE line
            // counts as inactive.
            after.replace("!M3 ACTIVE=On\r\n", "");
            TFakeQV3Dialect::useSetup(*m_station, after);
            m_station->addReply("!TX", TFakeStation::etx("TX1,GOES 300,Off\r\nSMS,Disabled\r\n"));
        });
        // The full connect sequence runs in this test, so the station also needs answers about its
        // scripts: an empty directory, and nothing left unsaved.
        m_station->addReply("!SCRIPT DIR", TFakeStation::etx(""));
        m_station->addReply("!SCRIPT ISSAVED", TFakeStation::etx("Yes\r\n"));
        m_page = std::make_unique<TTestQV3DeviceView>(); // over the record as it is now
        watchPage(m_page.get());
        m_page->complete();
        QVERIFY(sequenceEnded());
        // The changes must start from a page in sync, otherwise the send could carry other
        // differences as well.
        QTRY_VERIFY_WITH_TIMEOUT(m_page->inSync(), 10000);
        TQV3Dashboard dashboard;
        TQV3DashboardTxListModel tx;
        TQV3DashboardListModel readings;
        // TX1 is scheduled and counts as enabled; the SMS line does not add to the number.
        QCOMPARE(dashboard.transmitStatus(), QStringLiteral("Transmit status: 1 enabled"));
        QCOMPARE(tx.data(tx.index(0), TQV3DashboardTxListModel::TxStatusRole).toString(), QStringLiteral("Scheduled"));
        QVERIFY(readings.data(readings.index(2), TQV3DashboardListModel::ActiveRole).toBool());

        QVERIFY(qv3()->setSetupValue(QStringLiteral("M3 ACTIVE"), QStringLiteral("Off")));
        QVERIFY(qv3()->setSetupValue(QStringLiteral("TX1 ENABLE"), QStringLiteral("Off")));
        // Clears the commands of the connect sequence, so the check for the TX1 line sees only
        // what the send wrote.
        m_station->clearRecorded();
        QSignalSpy done(m_page.get(), &TDeviceView::sendSetupComplete);
        m_dlg->script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        m_page->checkSendSetup();
        QTRY_VERIFY_WITH_TIMEOUT(done.count() > 0, 10000);
        // On a failure the texts of the messages shown are printed, as they usually tell why the
        // send stopped.
        QVERIFY2(done.last().at(0).toBool(), qPrintable(shownTexts().join('|')));
        QVERIFY2(commands().contains(QStringLiteral("!TX1 ENABLE=Off")), qPrintable(commands().join('|')));

        // Read directly after the completion signal, without waiting. The send must therefore have
        // fetched the status, transmission status and readings again before it reports that it is
        // complete.
        QCOMPARE(dashboard.transmitStatus(), QStringLiteral("Transmit status: 0 enabled"));
        QCOMPARE(tx.data(tx.index(0), TQV3DashboardTxListModel::TxStatusRole).toString(), QStringLiteral("Off"));
        QVERIFY(!readings.data(readings.index(2), TQV3DashboardListModel::ActiveRole).toBool());
        // M1 was left on and must still be active, so the rows were really read again and not just
        // emptied.
        QVERIFY(readings.data(readings.index(0), TQV3DashboardListModel::ActiveRole).toBool());
    }

    void scriptTaskRows()
    {
        qv3()->setScriptTaskStatus(QString::fromLatin1(TFakeQV3Dialect::scriptTaskText()));
        TQV3DashboardScriptTaskListModel model; // the copy is taken at construction
        QCOMPARE(model.count(), 2);
        QCOMPARE(model.data(model.index(0), TQV3DashboardScriptTaskListModel::ScriptTaskNameRole).toString(),
                 QStringLiteral("FlushPump"));
        qv3()->setScriptTaskStatus(QStringLiteral("S1,Only,Idle\r\n"));
        // Still the two old rows: the model keeps its copy until the page's signal tells it to
        // take a new one.
        QCOMPARE(model.count(), 2);
        emit m_page->scriptTaskStatusChanged();
        QCOMPARE(model.count(), 1);
        QCOMPARE(model.data(model.index(0), TQV3DashboardScriptTaskListModel::ScriptTaskStatusRole).toString(),
                 QStringLiteral("Idle"));
    }
};

QUILLMAR_TEST_MAIN(TestTQV3Dashboard)
#include "tst_tqv3dashboard.moc"
