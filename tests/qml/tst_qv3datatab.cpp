/*
 * Drives one real page, in a real window and QML engine, through a single long scenario whose
 * steps build on each other. initTestCase sets up the state that lasts for the run: shortened
 * timings, the database, the global station settings and a small main window. dataTab then starts
 * the fake station, writes its address into the settings and pushes the page, which from there
 * talks to the station by itself. The test changes what the log server will serve, triggers an
 * action, waits with QTRY macros and compares the view with the served line count. Steps cannot be
 * reordered freely, since each starts from the series and rows the previous one left.
 */
#include "ttestenv.h"

#include "tapp.h"
#include "tcmdclient.h"
#include "tfakeappmenu.h"
#include "tfakeqv3dialect.h"
#include "tfakelogserver.h"
#include "tdataview.h"
#include "tlinegraph.h"
#include "tqv3dashboard.h"
#include "tseriesdescriptor.h"
#include "tfakestation.h"
#include "tfolders.h"
#include "tioclient.h"
#include "tmessageguard.h"
#include "tqv3.h"
#include "tqv3deviceview.h"
#include "tqv3upgrade.h"
#include "tscriptedmessagedlg.h"
#include "tsensorimageprovider.h"
#include "tstationsdatabase.h"
#include "tstationsettingsmodel.h"
#include "ttabmgr.h"
#include "ttestapp.h"
#include "tui.h"

#include <QDir>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QLineSeries>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

namespace {
// M1 is the one active measurement and its label is "Stage", the first of the two log labels
// served in dataTab. "Air Temp" belongs to no measurement here, which is what makes the two series
// start out differently.
const QByteArray kSetup = "!STATION NAME=Weir 7\r\n!RECORDING=On\r\n!M1 ACTIVE=On\r\n!M1 LABEL=Stage\r\n";
const QByteArray kSetupSent = "!STATION NAME=Weir 7\r\n!RECORDING=On\r\n!M1 ACTIVE=On\r\n!M1 LABEL=Level\r\n";
} // namespace

// The "Data" tab of the QV3 page as a user meets it: the page pushed as Connect does, its connect sequence and
// recent-data download against the fake QV3 station, then the tab: recent data as chart and table, a download
// after the log format check, and a custom log format shown as raw lines.
class TestQV3DataTab : public QObject
{
    Q_OBJECT

    std::unique_ptr<TTestApp> m_app;
    // The engine's root context keeps plain pointers to this object and to m_model. Members are
    // destroyed in reverse order, which would leave m_app for last, so cleanupTestCase resets
    // m_app explicitly before the objects it points to.
    TUI m_ui;
    std::unique_ptr<TStationsDatabase> m_db;
    std::unique_ptr<TStationSettingsModel> m_model;
    std::unique_ptr<TFakeStation> m_station;
    std::unique_ptr<TScriptedMessageDlg> m_dlg;
    std::unique_ptr<TFakeAppMenu> m_menu;
    // Borrowed from the engine's root objects and never deleted here; it must not be used once
    // m_app has been reset.
    QQuickWindow *m_main = nullptr;

    QObject *stack() const { return m_main->findChild<QObject *>(QStringLiteral("stackView")); }
    // Null while the stack shows its plain initial Item or anything else that is not this page, so
    // it can be polled until the push has taken effect.
    TQV3DeviceView *page() const
    {
        QQuickItem *top = stack()->property("currentItem").value<QQuickItem *>();
        return qobject_cast<TQV3DeviceView *>(top);
    }
    QStringList shownTexts() const
    {
        QStringList out;
        for (const auto &s : m_dlg->shown())
            out << s.text;
        return out;
    }
    // Gives the station's recorded commands in their recorded order, without empty entries, a bare
    // "!" and anything that begins with "QV3U".
    QStringList commands() const
    {
        QStringList out;
        for (const QByteArray &c : m_station->commands()) {
            if (!c.isEmpty() && c != "!" && !c.startsWith("QV3U"))
                out << QString::fromUtf8(c);
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        // Both sets of defaults are static state, put in place before the application and the page
        // create the objects that use them.
        TCmdClient::Timings t;
        t.responseLong = 3000;
        t.responseShort = 3000;
        t.wakeRemote = 3000;
        t.connectDelay = 10;
        t.wakeAfterConnect = 10;
        t.commandAfterConnect = 10;
        t.cancelAfterClose = 10;
        TCmdClient::setDefaultTimings(t);
        TQV3Upgrade::Timings u;
        u.flashTickMs = 50;
        u.reconnectDelayMs = 50;
        u.errorRetryMs = 100;
        u.noVersionRetryMs = 50;
        u.cancelCloseMs = 50;
        u.upgCancelWaitMs = 50;
        TQV3Upgrade::setDefaultTimings(u);

        m_app = std::make_unique<TTestApp>(TTestApp::WithEngine);
        m_ui.init();
        m_db = std::make_unique<TStationsDatabase>();
        QVERIFY(m_db->openStationsDatabase());
        m_model = std::make_unique<TStationSettingsModel>();
        TStationSettingsModel::setGlobal(m_model.get());
        m_model->initializeTable();
        QQmlContext *root = m_app->engine()->rootContext();
        // Both names have to exist before a document that refers to them is loaded. The context
        // does not take ownership of either object.
        root->setContextProperty(QStringLiteral("ui"), &m_ui);
        root->setContextProperty(QStringLiteral("stationSettings"), m_model.get());
        // The page opens on its dashboard, whose measurement icons come from the sensors database.
        m_app->engine()->addImageProvider(QStringLiteral("SensorImageProvider"), new TSensorImageProvider());
        m_dlg = std::make_unique<TScriptedMessageDlg>();
        m_menu = std::make_unique<TFakeAppMenu>();

        // The parts of the main window the page relies on: the page stack and the shared command client.
        const QByteArray mainQml = "import QtQuick 2.12\n"
                                   "import QtQuick.Controls 2.12\n"
                                   "ApplicationWindow {\n"
                                   "    id: mainWindow\n"
                                   "    visible: true\n"
                                   "    width: 800; height: 600\n"
                                   "    function menuIconClicked() {}\n"
                                   // What the connection screen does on Connect.
                                   "    function openPage(url) {\n"
                                   "        var component = Qt.createComponent(url)\n"
                                   "        if (component.status !== Component.Ready) {\n"
                                   "            console.warn(component.errorString())\n"
                                   "            return false\n"
                                   "        }\n"
                                   "        var page = stackView.push(component)\n"
                                   "        page.forceActiveFocus()\n"
                                   "        return true\n"
                                   "    }\n"
                                   "    StackView { id: stackView; objectName: \"stackView\"; anchors.fill: parent\n"
                                   "                initialItem: Item {} }\n"
                                   "    CmdClientDlg { id: cmdClientDlg; objectName: \"cmdClientDlg\"; z: 50 }\n"
                                   "}\n";
        // The URL is only a base address for the text above: its directory is searched for types
        // the imports do not provide, which is how CmdClientDlg is found.
        m_app->engine()->loadData(mainQml, QUrl(QStringLiteral("qrc:///qml/TestMain.qml")));
        // A document that fails to load leaves this list empty, so it is checked before first() is
        // called on it.
        QVERIFY(!m_app->engine()->rootObjects().isEmpty());
        m_main = qobject_cast<QQuickWindow *>(m_app->engine()->rootObjects().first());
        QVERIFY(m_main);
    }

    void cleanupTestCase()
    {
        m_menu.reset();
        m_dlg.reset();
        // Takes the engine, its window and the page still on the stack with it, while the settings
        // model and the database they use are alive.
        m_app.reset();
        // The global pointer is cleared before its model is freed, and the database closes only
        // after the model is gone.
        TStationSettingsModel::setGlobal(nullptr);
        m_model.reset();
        m_db->closeStationsDatabase();
        m_db.reset();
        TQV3Upgrade::setDefaultTimings(TQV3Upgrade::Timings());
    }

private:
    // Does nothing unless the variable names a directory. The wait keeps the event loop running so
    // that pending loading and drawing can finish before the grab. With "/tmp/shots" and
    // "qv3-dashboard" it writes /tmp/shots/qv3-dashboard.png.
    static void snapshot(QQuickWindow *window, const QString &name)
    {
        const QString dir = qEnvironmentVariable("QUILLMAR_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        QTest::qWait(500);
        window->grabWindow().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    // Depth-first search of the visual tree, starting with the item itself; the first match wins
    // and null means none. Hidden items are found too, so finding a page does not prove that it is
    // on screen. It sits outside the slots sections because moc accepts no template as a slot.
    template <class T>
    static T *findItem(QQuickItem *item)
    {
        if (auto *d = qobject_cast<T *>(item))
            return d;
        const auto children = item->childItems();
        for (QQuickItem *c : children) {
            if (T *d = findItem<T>(c))
                return d;
        }
        return nullptr;
    }
    static TDataView *findDataView(QQuickItem *item) { return findItem<TDataView>(item); }

private slots:
    void dataTab()
    {
        TMessageGuard guard;
        m_station = std::make_unique<TFakeStation>();
        QVERIFY(m_station->listen());
        m_station->setDefaultReply(TFakeStation::etx("\r\n"));
        TFakeQV3Dialect::install(*m_station);
        m_station->addReply("!SCRIPT DIR", TFakeStation::etx(""));
        m_station->addReply("!SCRIPT ISSAVED", TFakeStation::etx("Yes\r\n"));
        TFakeQV3Dialect::useSetup(*m_station, kSetup);
        TFakeLogServer logs(m_station.get());
        logs.log.lines = 400;
        logs.log.labels = QStringList{"Stage", "Air Temp"};
        // 400 lines at 600 seconds span at most 399 * 600 = 239400 s, or 66.5 hours, so the last
        // falls no later than 2024/01/01 18:30, inside the period requested on connect.
        logs.log.start = QDateTime(QDate(2023, 12, 30), QTime(0, 0), Qt::UTC); // the station's clock reads 2024/01/01
        logs.log.stepSecs = 600;

        // Chosen first, because the setters below write to the current station.
        m_model->setCurrentStation(0);
        m_model->setStationType(QStringLiteral("Quavon QV3-1"));
        m_model->setConnectType(TConnectSettings::TCPIP);
        m_model->setTcpipHost(TFakeStation::host());
        m_model->setTcpipPort(m_station->port());
        // With no stored setup, the label "Stage" can reach the page only through the setup read
        // on connect.
        m_model->setSetup(QByteArray());
        m_model->setGetSetupOnConnect(true);
        m_model->setGetRecentDataOnConnect(true);
        m_main->resize(1000, 800);
        m_app->app()->installPageServices();

        QVariant pushed;
        // Functions written in QML take and return QVariant, hence the argument types. This checks
        // only that the call was made; a document that failed to load shows in the next wait, as
        // page() stays null.
        QVERIFY(QMetaObject::invokeMethod(m_main, "openPage", Q_RETURN_ARG(QVariant, pushed),
                                          Q_ARG(QVariant, QStringLiteral("qrc:///qml/QV3DeviceView.qml"))));
        QTRY_VERIFY(page());
        TQV3DeviceView *view = page();
        // Being connected is not enough, since the connection is already up while the sequence is
        // still sending commands.
        QTRY_VERIFY_WITH_TIMEOUT(!view->inConnectSequence() && view->ioConnected(), 20000);
        // Seven whole calendar days, 12/26 to 01/01, the last being the station's own current day.
        QVERIFY(commands().contains(QStringLiteral("!LOG 12/26/2023 00:00:00 01/01/2024 23:59:59 NY NH NE")));

        // The tab: the recent data as the chart (the setup knows "Stage"; "Air Temp" starts hidden).
        QCOMPARE(view->tabMgr()->source(2), QStringLiteral("qrc:///qml/DataView.qml"));
        QObject *tabArea = view->findChild<QObject *>(QStringLiteral("tabArea"));
        QVERIFY(QMetaObject::invokeMethod(tabArea, "showPage", Q_ARG(QVariant, 2)));
        QTRY_VERIFY_WITH_TIMEOUT(findDataView(m_main->contentItem()), 10000);
        TDataView *data = findDataView(m_main->contentItem());
        QTRY_VERIFY_WITH_TIMEOUT(data->chart(), 10000);
        // Rows count the lines of both labels, including those of the series that starts hidden.
        QCOMPARE(data->tableModel()->rowCount(), 400);
        QCOMPARE(data->seriesByKey().keys().size(), 2);
        QVERIFY(data->seriesEnabled(QStringLiteral("Stage")));
        QVERIFY(data->recentDataShown());
        snapshot(m_main, QStringLiteral("qv3-data-recent"));

        // The dashboard's row draws the recent readings of "Stage", and asks for it alone on the data tab.
        data->selectSeries(QStringLiteral("Air Temp"));
        // Switched on so that the dashboard's request further down has something to switch off.
        QVERIFY(data->seriesEnabled(QStringLiteral("Air Temp")));
        QVERIFY(QMetaObject::invokeMethod(tabArea, "showPage", Q_ARG(QVariant, 0)));
        QTRY_VERIFY_WITH_TIMEOUT(findItem<TQV3Dashboard>(m_main->contentItem()), 10000);
        auto *dashboard = findItem<TQV3Dashboard>(m_main->contentItem());
        // Emitted by hand because no new download happens here; the graph is searched for only
        // afterwards.
        emit m_app->app()->recentDataChanged();
        QTRY_VERIFY(findItem<TLineGraph>(qobject_cast<QQuickItem *>(dashboard)));
        auto *graph = findItem<TLineGraph>(qobject_cast<QQuickItem *>(dashboard));
        QTRY_VERIFY(graph->pointCount() > 0);
        snapshot(m_main, QStringLiteral("qv3-dashboard"));
        // Row 0 stands for M1, thus "Stage". The tab change may come later, so the index and
        // visibility are polled; data stays valid because leaving the tab does not destroy its
        // view.
        dashboard->viewSeriesOnDataTab(0);
        QTRY_COMPARE(tabArea->property("currentIndex").toInt(), 2);
        QTRY_VERIFY(data->isVisible());
        QVERIFY(data->seriesEnabled(QStringLiteral("Stage")));
        QVERIFY(!data->seriesEnabled(QStringLiteral("Air Temp")));
        // The request travels between the tabs in static state. Empty means the data tab has
        // consumed it, so it cannot narrow the series again on a later visit.
        QVERIFY(TDataView::dataTabSeriesToView().isEmpty());

        // A download: the format check first, then the log, fed to chart and table.
        data->setSpan(QStringLiteral("Whole log"));
        // A count other than the 400 already shown, so old rows cannot pass for the new download.
        logs.log.lines = 3000;
        data->checkInitiateDownload();
        // Relies on busy() being true by the time the call above returns; otherwise this wait
        // would end at once and the old rows would be compared.
        QTRY_VERIFY_WITH_TIMEOUT(!data->busy(), 30000);
        // Counted since logs was created, so one request also means that fetching the recent data
        // on connect asked for no format.
        QCOMPARE(logs.formatRequests, 1);
        QCOMPARE(data->tableModel()->rowCount(), 3000);
        // Each line holds one reading of one label, so the points of both series together must
        // equal the 3000 rows, with none lost or charted twice.
        int points = 0;
        for (TSeriesDescriptor *d : data->seriesByKey())
            points += d->series->count();
        QCOMPARE(points, 3000);
        QVERIFY(data->graphSynced());
        QVERIFY(!data->recentDataShown());
        QVERIFY(m_dlg->shown().isEmpty());
        snapshot(m_main, QStringLiteral("qv3-data-download"));

        // A custom log format: the lines are shown raw, nothing is charted.
        logs.measurementFormat = "<VALUE>;<NAME>";
        data->checkInitiateDownload();
        QTRY_VERIFY_WITH_TIMEOUT(!data->busy(), 30000);
        // The format is asked for again on this second download, and the page keeps the station's
        // answer.
        QCOMPARE(view->qv3()->logFormat, QStringLiteral("<VALUE>;<NAME>"));
        QVERIFY(!data->parsingSupported());
        QCOMPARE(data->tableModel()->rowCount(), 3000);
        // The 3000 points of the previous download must be gone as well, not just left without
        // additions.
        QVERIFY(!data->chartHasData());
        snapshot(m_main, QStringLiteral("qv3-data-custom"));
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
        // Comes after the warnings check because the page is still open and loses its station
        // here. Being a member, the station would otherwise outlive logs, the local object built
        // on it.
        m_station.reset();
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// below it for the test to link.
QUILLMAR_TEST_MAIN(TestQV3DataTab)
#include "tst_qv3datatab.moc"
