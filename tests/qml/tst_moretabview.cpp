#include "ttestenv.h"

#include "tapp.h"
#include "tmessageguard.h"
#include "tpagelookup.h"
#include "tstationsdatabase.h"
#include "ttabmgr.h"
#include "ttestapp.h"
#include "ttestdeviceview.h"
#include "tui.h"

#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// What the tab area reads of the stations model.
class TFakeStationsModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isQv3Xmtr MEMBER isQv3Xmtr CONSTANT)
public:
    bool isQv3Xmtr = false;
};

// The tab area of a device page ("MoreTabView.qml") and its "More..." page ("MoreTab.qml") over a page's tab
// manager: the buttons that fit, the More button and page, badges, and tabs inserted later.
class TestMoreTabView : public QObject
{
    Q_OBJECT

    std::unique_ptr<TTestApp> m_app;
    TUI m_ui;
    TFakeStationsModel m_stations;
    TStationsDatabase m_db; // the page's station keeps its sensor metadata there
    std::unique_ptr<TTestDeviceView> m_page;
    QStringList m_tabSources;
    QTemporaryDir m_dir;
    std::unique_ptr<QQuickWindow> m_window;

    // By object name among children and visual children (delegates hang off their view's visual tree).
    static QQuickItem *find(QObject *root, const QString &name)
    {
        return TPageLookup::findNamed<QQuickItem>(root, name);
    }

    // A host item 300 pixels wide holding the tab area.
    std::unique_ptr<QQuickItem> createView()
    {
        QQmlComponent host(m_app->engine());
        host.setData("import QtQuick 2.12\n"
                     "Item { width: 300; height: 400\n"
                     "  MoreTabView { objectName: \"view\"; anchors.fill: parent; headerHeight: 40 } }",
                     QUrl(QStringLiteral("qrc:///qml/Host.qml")));
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(host.create()));
        if (!item) {
            qWarning() << host.errorString();
            return item;
        }
        // Views lay out their delegates only inside a window.
        item->setParentItem(m_window->contentItem());
        return item;
    }

    QQuickItem *tabView(QQuickItem *host) { return find(host, QStringLiteral("tabView")); }
    int currentIndex(QQuickItem *host) { return tabView(host)->property("currentIndex").toInt(); }

private slots:
    void initTestCase()
    {
        m_app = std::make_unique<TTestApp>(TTestApp::WithEngine);
        m_ui.init();
        QVERIFY(m_db.openStationsDatabase());
        QQmlContext *root = m_app->engine()->rootContext();
        root->setContextProperty(QStringLiteral("ui"), &m_ui);
        root->setContextProperty(QStringLiteral("stationSettings"), &m_stations);
        (*m_app)->setConnectOffline(false);
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(300, 400);
        m_window->show();
    }

    void cleanupTestCase()
    {
        m_window.reset();
        m_app.reset();
    }

    void init()
    {
        // Tab pages: small documents of their own.
        const QString dir = m_dir.path();
        m_tabSources.clear();
        for (int i = 0; i < 5; ++i) {
            const QString file = QDir(dir).filePath(QStringLiteral("Page%1.qml").arg(i));
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QStringLiteral("import QtQuick 2.12\nItem { objectName: \"page%1\" }\n").arg(i).toUtf8());
            m_tabSources << QUrl::fromLocalFile(file).toString();
        }
        m_page = std::make_unique<TTestDeviceView>();
        m_page->tabMgr()->setScreenMetrics(400, 100); // buttons at least 72 pixels wide
        for (int i = 0; i < 5; ++i)
            m_page->tabMgr()->add(QStringLiteral("Tab %1").arg(i), QStringLiteral("T%1").arg(i), m_tabSources.at(i),
                                  QStringLiteral("qrc:/Images/GearIcon.png"));
        m_app->engine()->rootContext()->setContextProperty(QStringLiteral("deviceView"), m_page.get());
    }

    void cleanup()
    {
        m_app->engine()->rootContext()->setContextProperty(QStringLiteral("deviceView"), nullptr);
        m_page.reset();
        (*m_app)->setConnectOffline(false);
    }

    void overflowIntoMore()
    {
        TMessageGuard guard;
        std::unique_ptr<QQuickItem> host = createView();
        QVERIFY(host);
        // 294 pixels for the bar: four buttons of 73.5 pixels, the last one "More...".
        QCOMPARE(m_page->tabMgr()->numTabsViewable(), 4);
        QCOMPARE(tabView(host.get())->property("count").toInt(), 6); // five tabs and the More page
        QCOMPARE(find(host.get(), "tabButtons")->property("count").toInt(), 4);
        QCOMPARE(find(host.get(), "tabButton3")->property("title").toString(), TTabMgr::moreTitle());
        // 73.5 pixels is less than an inch (100 dots): the short title.
        QCOMPARE(find(host.get(), "tabButton1")->property("title").toString(), QStringLiteral("T1"));
        QCOMPARE(currentIndex(host.get()), 0);

        QSignalSpy selected(m_page.get(), &TDeviceView::tabSelected);
        QMetaObject::invokeMethod(find(host.get(), "tabButton3"), "press");
        QCOMPARE(currentIndex(host.get()), 5);
        QCOMPARE(selected.last().at(0).toInt(), 5);

        // The More page lists the tab the More button displaced, then the rest.
        QQuickItem *rows = nullptr;
        QTRY_VERIFY((rows = find(host.get(), "moreRows")));
        QTRY_COMPARE(rows->property("count").toInt(), 2);
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = find(host.get(), "moreRow1")));
        QMetaObject::invokeMethod(row, "press");
        QCOMPARE(currentIndex(host.get()), 4);
        QCOMPARE(selected.last().at(0).toInt(), 4);
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    void badgesAndInsertedTabs()
    {
        TMessageGuard guard;
        std::unique_ptr<QQuickItem> host = createView();
        QVERIFY(host);
        QQuickItem *badge = find(find(host.get(), "tabButton1"), "badge");
        QVERIFY(badge);
        QVERIFY(!badge->isVisible());
        m_page->tabMgr()->enableBadge(QStringLiteral("Tab 1"), true, QStringLiteral("The station reports errors!"));
        QVERIFY(badge->isVisible());

        m_page->tabMgr()->insert(0, QStringLiteral("New"), QStringLiteral("N"), m_tabSources.at(0),
                                 QStringLiteral("qrc:/Images/GearIcon.png"));
        QCOMPARE(tabView(host.get())->property("count").toInt(), 7);
        // Tab 1 moved to button 2 and kept its badge.
        QTRY_VERIFY(find(find(host.get(), "tabButton2"), "badge")->isVisible());
        QCOMPARE(find(host.get(), "tabButton0")->property("title").toString(), QStringLiteral("N"));

        emit m_page->selectTab(2);
        QCOMPARE(currentIndex(host.get()), 2);
        m_page->tabMgr()->remove(QStringLiteral("New"));
        QCOMPARE(tabView(host.get())->property("count").toInt(), 6);
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    void offlineStartsOnSecondPage_data()
    {
        QTest::addColumn<bool>("xmtr");
        QTest::addColumn<int>("first");
        QTest::newRow("QV3-XMTR") << true << 2;
        QTest::newRow("other types") << false << 1;
    }

    void offlineStartsOnSecondPage()
    {
        QFETCH(bool, xmtr);
        QFETCH(int, first);
        m_stations.isQv3Xmtr = xmtr;
        (*m_app)->setConnectOffline(true);
        std::unique_ptr<QQuickItem> host = createView();
        QVERIFY(host);
        QCOMPARE(currentIndex(host.get()), first);
    }
};

QUILLMAR_TEST_MAIN(TestMoreTabView)
#include "tst_moretabview.moc"
