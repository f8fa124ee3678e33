#include "ttestenv.h"

#include "tpagelookup.h"
#include "ttabmgr.h"

#include <QSignalSpy>
#include <QtTest>

// A screen-metrics stand-in with the two figures the tab manager asks for.
class TFakeMetrics : public QObject
{
    Q_OBJECT
public:
    // Public fields let a test change the screen between two calls on the same manager.
    int base = 400;
    int dots = 100;
    Q_INVOKABLE int baseWidth() const { return base; }
    Q_INVOKABLE int dpi() const { return dots; }
};

// The tab list of a device page: how many buttons fit, the "More..." overflow, and badges kept by title.
class TestTTabMgr : public QObject
{
    Q_OBJECT

    static void fill(TTabMgr &mgr, int n)
    {
        // Every string carries the tab's index, so an expected value tells which tab it came from.
        for (int i = 0; i < n; ++i)
            mgr.add(QStringLiteral("Tab %1").arg(i), QStringLiteral("T%1").arg(i),
                    QStringLiteral("qrc:///qml/Tab%1.qml").arg(i), QStringLiteral("qrc:/Images/Icon%1.png").arg(i));
    }

private slots:
    void layout_data()
    {
        // Qt Test runs layout once per row; column names and types must match the QFETCH lines
        // there.
        QTest::addColumn<int>("baseWidth");
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("viewable");
        QTest::addColumn<QStringList>("more");
        // B = 400: the narrowest button is (int)360.0 / 5 = 72 pixels.
        QTest::newRow("500 px, 8 tabs: five tabs and More") << 400 << 500.0 << 8 << 6
                                                            << QStringList{"Tab 5", "Tab 6", "Tab 7"};
        // 288 / 72 is exactly 4. The list still starts at the last button, tab 4 - 1 = 3, though
        // no tab is left over.
        QTest::newRow("exactly as many as fit") << 400 << 288.0 << 4 << 4 << QStringList{"Tab 3"};
        QTest::newRow("one pixel short of four") << 400 << 287.9 << 4 << 3 << QStringList{"Tab 2", "Tab 3"};
        // 0 / 72 gives no button, but the count has a floor of one, which also holds for an empty
        // tab list.
        QTest::newRow("width 0: one button") << 400 << 0.0 << 3 << 1 << QStringList{"Tab 0", "Tab 1", "Tab 2"};
        QTest::newRow("no tabs") << 400 << 500.0 << 0 << 1 << QStringList{};
        // B = 303: (int)272.7 = 272, / 5 = 54 (both truncations).
        QTest::newRow("truncated minimum") << 303 << 108.0 << 3 << 2 << QStringList{"Tab 1", "Tab 2"};
    }

    void layout()
    {
        QFETCH(int, baseWidth);
        QFETCH(double, width);
        QFETCH(int, tabs);
        QFETCH(int, viewable);
        QFETCH(QStringList, more);
        TTabMgr mgr;
        // In the row with base 303, 108 / 54 gives 2; keeping the fraction of 272 / 5 = 54.4 would
        // leave room for one button only.
        mgr.setScreenMetrics(baseWidth, 100);
        fill(mgr, tabs);
        mgr.setWidth(width);
        QCOMPARE(mgr.numTabsViewable(), viewable);
        QCOMPARE(mgr.moreTabTitles(), more);
    }

    void overflowMakesLastButtonMore()
    {
        TTabMgr mgr;
        mgr.setScreenMetrics(400, 100);
        fill(mgr, 8);
        mgr.setWidth(500); // six buttons
        QCOMPARE(mgr.tabTitle(4, 200), QStringLiteral("Tab 4"));
        QCOMPARE(mgr.tabTitle(5, 200), TTabMgr::moreTitle());
        QCOMPARE(mgr.tabImageSource(4), QStringLiteral("qrc:/Images/Icon4.png"));
        QCOMPARE(mgr.tabImageSource(5), QStringLiteral("qrc:/Images/MoreIcon.png"));
        QCOMPARE(mgr.tabIndexToViewIndex(4), 4);
        QCOMPARE(mgr.tabIndexToViewIndex(5), 8); // the More page stands after the eight tab pages
        // Row r of the More page is tab 5 + r.
        QCOMPARE(mgr.moreTabImageSource(0), QStringLiteral("qrc:/Images/Icon5.png"));
        QCOMPARE(mgr.moreTabImageSource(2), QStringLiteral("qrc:/Images/Icon7.png"));
        // Row 3 would be tab 8, past the end, and row -1 must not slip back to tab 4, which has
        // its own button.
        QCOMPARE(mgr.moreTabImageSource(3), QString());
        QCOMPARE(mgr.moreTabImageSource(-1), QString());

        // 800 / 72 gives 11, cut to the eight tabs. With nothing left over, the last button keeps
        // its own title and view index.
        mgr.setWidth(800); // all eight fit
        QCOMPARE(mgr.numTabsViewable(), 8);
        QCOMPARE(mgr.tabTitle(7, 200), QStringLiteral("Tab 7"));
        QCOMPARE(mgr.tabIndexToViewIndex(7), 7);
    }

    void widthZeroWithTwoTabsShowsOnlyMore()
    {
        TTabMgr mgr;
        mgr.setScreenMetrics(400, 100);
        fill(mgr, 2);
        mgr.setWidth(0);
        QCOMPARE(mgr.numTabsViewable(), 1);
        QCOMPARE(mgr.tabTitle(0, 200), TTabMgr::moreTitle());
        QCOMPARE(mgr.tabIndexToViewIndex(0), 2);
    }

    void shortTitleBelowOneInch()
    {
        TTabMgr mgr;
        mgr.setScreenMetrics(400, 100);
        fill(mgr, 2);
        mgr.setWidth(400);
        // At 100 dpi one inch is 100 pixels: 99.9 takes the short title, exactly 100 the full one.
        QCOMPARE(mgr.tabTitle(1, 99.9), QStringLiteral("T1"));
        QCOMPARE(mgr.tabTitle(1, 100), QStringLiteral("Tab 1"));
    }

    void widthSignalOnlyOnChange()
    {
        TTabMgr mgr;
        mgr.setScreenMetrics(400, 100);
        fill(mgr, 8);
        QSignalSpy spy(&mgr, &TTabMgr::numTabsViewableChanged);
        mgr.setWidth(500);
        QCOMPARE(spy.count(), 1);
        mgr.setWidth(503); // 503 / 7 < 72: still six
        QCOMPARE(spy.count(), 1);
    }

    void insertAndRemoveAnnounceEveryChange()
    {
        TTabMgr mgr;
        mgr.setScreenMetrics(400, 100);
        QSignalSpy inserted(&mgr, &TTabMgr::tabInserted);
        QSignalSpy removed(&mgr, &TTabMgr::tabRemoved);
        QSignalSpy viewable(&mgr, &TTabMgr::numTabsViewableChanged);
        QSignalSpy badges(&mgr, &TTabMgr::badgeEnabledChanged);
        fill(mgr, 3);
        QCOMPARE(viewable.count() + inserted.count(), 0); // add announces nothing
        // 1000 / 72 gives 13, so from here the count follows the number of tabs. Signals from this
        // call are cleared to leave only those of insert.
        mgr.setWidth(1000);
        viewable.clear();

        mgr.insert(1, "New", "N", "qrc:///qml/New.qml", "qrc:/Images/New.png");
        QCOMPARE(inserted.takeFirst().at(0).toInt(), 1);
        QCOMPARE(mgr.numTabsViewable(), 4);
        QCOMPARE(viewable.count(), 2); // the new count, then once more for the redraw
        QCOMPARE(badges.count(), 1);
        QCOMPARE(mgr.title(1), QStringLiteral("New"));
        QCOMPARE(mgr.source(1), QStringLiteral("qrc:///qml/New.qml"));
        QCOMPARE(mgr.title(2), QStringLiteral("Tab 1"));

        mgr.remove(QStringLiteral("Tab 0"));
        // takeFirst also removes the entry, so the zero expected below speaks for the two calls
        // that match no tab.
        QCOMPARE(removed.takeFirst().at(0).toInt(), 0);
        QCOMPARE(mgr.count(), 3);
        QCOMPARE(mgr.indexOf(QStringLiteral("New")), 0);

        mgr.remove(QStringLiteral("Absent"));
        mgr.remove(7);
        QCOMPARE(removed.count(), 0);
        QCOMPARE(mgr.count(), 3);
        // An unknown title yields the tab count, not -1, so a caller has to compare the result
        // with count().
        QCOMPARE(mgr.indexOf(QStringLiteral("Absent")), 3);
        QCOMPARE(mgr.title(3), TTabMgr::moreTitle());
    }

    void badgesAreKeptByTitle()
    {
        TTabMgr mgr;
        mgr.setScreenMetrics(400, 100);
        fill(mgr, 8);
        mgr.setWidth(500); // tabs 5..7 on the More page
        QSignalSpy changed(&mgr, &TTabMgr::badgeEnabledChanged);

        mgr.enableBadge("Tab 1", true, "The station reports errors!");
        mgr.enableBadge("Tab 6", true, "An upgrade is available!");
        // Tab 1 has its own button and is asked for by tab index; Tab 6 is row 6 - 5 = 1 of the
        // More page. Row 3 lies past the last tab and reports no badge.
        QVERIFY(mgr.tabBadgeEnabled(1));
        QCOMPARE(mgr.tabBadgeTooltip(1), QStringLiteral("The station reports errors!"));
        QVERIFY(!mgr.tabBadgeEnabled(2));
        QVERIFY(!mgr.moreTabBadgeEnabled(0));
        QVERIFY(mgr.moreTabBadgeEnabled(1));
        QCOMPARE(mgr.moreTabBadgeTooltip(1), QStringLiteral("An upgrade is available!"));
        QVERIFY(!mgr.moreTabBadgeEnabled(3));

        // Switching a badge on again without a tooltip clears the old one.
        mgr.enableBadge("Tab 1", true);
        QVERIFY(mgr.tabBadgeEnabled(1));
        QCOMPARE(mgr.tabBadgeTooltip(1), QString());

        // The badge survives removing and re-inserting its tab.
        mgr.remove(QStringLiteral("Tab 6"));
        mgr.insert(2, "Tab 6", "T6", "qrc:///qml/Tab6.qml", "qrc:/Images/Icon6.png");
        QVERIFY(mgr.tabBadgeEnabled(2));
        QCOMPARE(mgr.tabBadgeTooltip(2), QStringLiteral("An upgrade is available!"));

        changed.clear();
        mgr.enableBadge("Tab 6", false);
        QVERIFY(!mgr.tabBadgeEnabled(2));
        QCOMPARE(changed.count(), 1);
        // Switching off signals even for a title that had no badge.
        mgr.enableBadge("Never had one", false);
        QCOMPARE(changed.count(), 2);
        // A badge may be set before its tab exists; it waits under the title until such a tab is
        // inserted.
        mgr.enableBadge("Not a tab", true, "kept");
        mgr.insert(0, "Not a tab", "N", "qrc:///qml/N.qml", "qrc:/Images/N.png");
        QCOMPARE(mgr.tabBadgeTooltip(0), QStringLiteral("kept"));
    }

    void screenMetricsFromTheUiObject()
    {
        TFakeMetrics metrics;
        TPageLookup::setStandIn(QStringLiteral("ui"), &metrics);
        TTabMgr mgr;
        fill(mgr, 8);
        mgr.setWidth(500);
        QCOMPARE(mgr.numTabsViewable(), 6);
        QCOMPARE(mgr.tabTitle(1, 99), QStringLiteral("T1"));
        metrics.base = 600; // minimum (int)540 / 5 = 108: four buttons in 500 pixels
        // Setting the same width again must read the base width anew; a shortcut for an unchanged
        // width would leave the count at six.
        mgr.setWidth(500);
        QCOMPARE(mgr.numTabsViewable(), 4);
        TPageLookup::setStandIn(QStringLiteral("ui"), nullptr);
    }
};

// The .moc include below supplies the meta-object code for the Q_OBJECT classes declared in this
// .cpp file.
QUILLMAR_TEST_MAIN(TestTTabMgr)
#include "tst_ttabmgr.moc"
