/*
 * Drives the data tab and the line graph document against one prepared set of readings and checks
 * the chart, the tables, the saved picture and the choice of a single series. initTestCase builds
 * the application, main window, station, device page and readings once, and the tests share them
 * through the members. Each test creates its own document with make() inside the shared window and
 * deletes it at the end. A message guard set up before the document exists lets the test fail on
 * warnings raised while it loads.
 */
#include "ttestenv.h"

#include "tapp.h"
#include "tcmdclient.h"
#include "tdataview.h"
#include "tdeviceview.h"
#include "tlogteststation.h"
#include "tmessageguard.h"
#include "ttestapp.h"
#include "tui.h"

#include <QDir>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

// The data tab's document as a device page shows it: created in a main window with the page published as
// "deviceView", over the recent data of the page's station.
class TestDataViewDoc : public QObject
{
    Q_OBJECT

    std::unique_ptr<TTestApp> m_app;
    TUI m_ui;
    std::unique_ptr<TDeviceView> m_view;
    TLogTestStation *m_station = nullptr; // owned by the application
    TStationSettings m_record;
    // Root object of the QML engine, which deletes it, so the pointer must not be used once the
    // engine is gone.
    QQuickWindow *m_main = nullptr;

    // Returns null after logging the errors if the document does not compile. The caller must
    // delete the item: setParentItem() puts it in the window's scene but gives it no QObject
    // owner.
    QQuickItem *make(const QString &name)
    {
        QQmlComponent component(m_app->engine(), QUrl(QStringLiteral("qrc:///qml/") + name));
        if (!component.isReady()) {
            qWarning() << component.errors();
            return nullptr;
        }
        // Creation is split in two so that the item already has its window and its 900 x 700 size
        // when completeCreate() runs the completion handlers. The main window's context lets the
        // document see "ui" and "deviceView" from the root context.
        QObject *object = component.beginCreate(qmlContext(m_main));
        auto *item = qobject_cast<QQuickItem *>(object);
        if (item) {
            item->setParentItem(m_main->contentItem());
            item->setSize(QSizeF(900, 700));
        }
        component.completeCreate();
        return item;
    }

    static void snapshot(QQuickWindow *window, const QString &name)
    {
        const QString dir = qEnvironmentVariable("QUILLMAR_SCREENSHOT_DIR");
        // Pictures are taken only when the variable names a folder, so an ordinary run also skips
        // the 400 ms wait.
        if (dir.isEmpty())
            return;
        QTest::qWait(400);
        window->grabWindow().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_record.stationType = QStringLiteral("Quavon QV3-1");
        m_record.groupFormat = true;
        TCmdClient::setDefaultRecordSource([this] { return m_record; });
        m_app = std::make_unique<TTestApp>(TTestApp::WithEngine);
        m_ui.init();
        QQmlContext *root = m_app->engine()->rootContext();
        root->setContextProperty(QStringLiteral("ui"), &m_ui);
        const QByteArray mainQml = "import QtQuick 2.12\n"
                                   "import QtQuick.Controls 2.12\n"
                                   "ApplicationWindow { visible: true; width: 900; height: 700 }\n";
        m_app->engine()->loadData(mainQml, QUrl(QStringLiteral("qrc:///qml/TestMain.qml")));
        QVERIFY(!m_app->engine()->rootObjects().isEmpty());
        m_main = qobject_cast<QQuickWindow *>(m_app->engine()->rootObjects().first());
        QVERIFY(m_main);
        m_station = new TLogTestStation(3);
        m_station->ids = QStringList{"M1", "M2", "M3"};
        m_station->labels = m_station->ids;
        m_station->reportedStationName = QStringLiteral("Weir");
        m_view = std::make_unique<TDeviceView>(nullptr, m_station);
        m_view->setObjectName(QStringLiteral("deviceView"));
        m_station->setStationName(QStringLiteral("Weir")); // after the page took up the station's setup
        root->setContextProperty(QStringLiteral("deviceView"), m_view.get());
        // A day of readings, one an hour per measurement, ending an hour ago.
        QVector<TReading> readings;
        const QDateTime end = QDateTime::currentDateTime().addSecs(-3600);
        for (int h = 24; h >= 0; --h) {
            for (int m = 0; m < 3; ++m) {
                TReading r;
                r.name = r.label = m_station->ids.at(m);
                // The offset of 10 keeps the three curves apart: M1 stays within -3 to 3, M2
                // within 7 to 13, M3 within 17 to 23. For M2 at h = 24 this gives 10 + sin(8) * 3,
                // stored as "12.97".
                r.value = QString::number(10 * m + std::sin(h / 3.0) * 3, 'f', 2);
                r.quality = QStringLiteral("G");
                const QDateTime t = end.addSecs(-3600 * h);
                // Relabels the local clock time as UTC without converting it: 14:30 local becomes
                // 14:30 UTC, whatever the machine's time zone.
                r.timestamp = QDateTime(t.date(), t.time(), Qt::UTC);
                readings << r;
            }
        }
        m_station->recentData = {readings};
    }

    void cleanupTestCase()
    {
        // The page goes before the application, which owns the station the page was built on. The
        // record source is emptied because its lambda points at this object.
        m_view.reset();
        m_app.reset();
        TCmdClient::setDefaultRecordSource({});
    }

    void pageShowsRecentData()
    {
        TMessageGuard guard;
        QQuickItem *page = make(QStringLiteral("DataView.qml"));
        QVERIFY(page);
        auto *view = qobject_cast<TDataView *>(page);
        QVERIFY(view);
        QTRY_VERIFY(view->chart());
        QCOMPARE(view->seriesByKey().size(), 3);
        QVERIFY(view->chartHasData());
        // Hours 24 down to 0 make 25 time steps; with three measurements each that is 75 single
        // rows, or 25 grouped ones.
        QCOMPARE(view->tableModel()->rowCount(), 75);
        QCOMPARE(view->groupedModel()->rowCount(), 25);
        QVERIFY(view->recentDataShown());
        snapshot(m_main, QStringLiteral("dataview-graph"));

        // The grouped table got one column per measurement.
        auto *grouped = page->findChild<QObject *>(QStringLiteral("groupedTable"));
        QVERIFY(grouped);
        QTRY_COMPARE(grouped->property("columnCount").toInt(), 6);
        auto *combo = page->findChild<QObject *>(QStringLiteral("viewCombo"));
        QVERIFY(combo);
        QCOMPARE(combo->property("count").toInt(), 3);
        // Setting currentIndex from code does not emit the combo's activated signal, so the page
        // has to switch its view on the index change alone.
        combo->setProperty("currentIndex", 1);
        QTRY_VERIFY(page->findChild<QQuickItem *>(QStringLiteral("dataTable"))->isVisible());
        snapshot(m_main, QStringLiteral("dataview-table"));
        combo->setProperty("currentIndex", 2);
        QTRY_VERIFY(qobject_cast<QQuickItem *>(grouped)->isVisible());
        snapshot(m_main, QStringLiteral("dataview-grouped"));
        combo->setProperty("currentIndex", 0);

        // "Save Image...": a PNG picture of the chart under the proposed name (the station's name, "graph", the
        // date of the chart's end).
        QTemporaryDir images;
        QStringList proposed;
        TDataView::setSaveDialog([&](const QString &, const QString &path, const QString &filter) {
            proposed << path;
            return images.path() + QStringLiteral("/chart.png");
        });
        QMetaObject::invokeMethod(page, "grabChartImage");
        QTRY_COMPARE(proposed.size(), 1);
        TDataView::setSaveDialog({});
        QVERIFY2(QFileInfo(proposed.first()).fileName().startsWith(QStringLiteral("Weir_graph_")),
                 qPrintable(proposed.first()));
        QFile png(images.path() + QStringLiteral("/chart.png"));
        QVERIFY(png.open(QIODevice::ReadOnly));
        // Compares the fixed eight-byte PNG signature, so the content is checked and not just the
        // file's extension.
        QCOMPARE(png.read(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
        png.close();
        QImage picture(png.fileName());
        QVERIFY(!picture.isNull() && picture.width() >= 800);
        QCOMPARE(QDir(images.path()).entryList(QDir::Files), QStringList{"chart.png"});

        // A dashboard's "View on data tab": one series when the tab shows next.
        TDataView::setDataTabSeriesToView(QStringLiteral("M2"));
        // Hiding comes first because showing an item that is already visible changes nothing, and
        // the requested series is taken up on showing.
        page->setVisible(false);
        page->setVisible(true);
        QVERIFY(view->seriesEnabled("M2"));
        QVERIFY(!view->seriesEnabled("M1"));
        QTest::qWait(100);
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
        delete page;
    }

    void lineGraphDocument()
    {
        TMessageGuard guard;
        QQuickItem *graph = make(QStringLiteral("LineGraph.qml"));
        QVERIFY(graph);
        graph->setProperty("dataIndex", 0);
        // The readings were put straight into the station's field during setup, so the change is
        // announced by hand, after the graph exists to hear it.
        emit m_app->app()->recentDataChanged();
        QTRY_VERIFY(!graph->property("isEmpty").toBool());
        snapshot(m_main, QStringLiteral("linegraph"));
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
        delete graph;
    }
};

QUILLMAR_TEST_MAIN(TestDataViewDoc)
#include "tst_dataviewdoc.moc"
