/*
 * Checks the size rules of TUI, which derive widths, heights, spacing and font sizes from a
 * screen's dpi and pixel size. initFromScreen() has to run first, since the other rules build on
 * what it sets; phone() does so with one fixed screen. layoutRules() calls the functions by name
 * through the meta-object, so that one table covers them. initialWindowGeometry() tests a static
 * function, then feeds its result to masterAndDetail().
 */
#include "ttestenv.h"

#include "tui.h"

#include <QApplication>
#include <QtTest>

// A phone-sized screen of 163 dpi and 375 x 667 pixels gives known metrics; each rule is checked at its edges.
class TestTUI : public QObject
{
    Q_OBJECT

private:
    // The fractions are dropped before the mean is taken, which gives 163; the mean of the raw
    // values, 163.65, would round to 164.
    static void phone(TUI &ui) { ui.initFromScreen(163.4, 163.9, 375, 667); }

private slots:
    void metricsOfPhoneScreen()
    {
        TUI ui;
        phone(ui);
        QCOMPARE(ui.dpi(), 163);
        QCOMPARE(ui.baseWidth(), 375); // 2.5 x 163 = 407.5 is wider than the screen
        QCOMPARE(ui.defaultSpacing(), 10);
        QCOMPARE(ui.defaultRadius(), 10);
        QCOMPARE(ui.defaultMargin(), 24);
        // 0.38 x 163 = 61.94 gives 61, so the product is cut and not rounded.
        QCOMPARE(ui.dpi(0.38), 61);
        QCOMPARE(ui.baseWidth(0.8), 300);
    }

    void layoutRules_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("expected");
        QTest::newRow("menu width") << "menuWidth" << 375 << 667 << 326;
        QTest::newRow("header raised to minimum") << "headerHeight" << 667 << 375 << 65;
        // headerHeight takes the height first: this is a screen 375 high and 667 wide.
        QTest::newRow("header hidden in low landscape") << "headerHeight" << 375 << 667 << 0;
        QTest::newRow("header capped at maximum") << "headerHeight" << 2000 << 1500 << 90;
        QTest::newRow("tabs at least four") << "numTabs" << 375 << 0 << 4;
        QTest::newRow("master width is base width") << "masterWidth" << 375 << 0 << 375;
        // The cap is three times the dpi: 3 x 163 = 489.
        QTest::newRow("master width capped") << "masterWidth" << 4000 << 0 << 489;
        QTest::newRow("dynamic width") << "dynamicWidth" << 750 << 0 << 10;
        // The result may be negative: a width of 0 gives minus the default spacing.
        QTest::newRow("dynamic width narrower") << "dynamicWidth" << 0 << 0 << -10;
        QTest::newRow("dynamic margin") << "dynamicMargin" << 750 << 0 << 20;
        QTest::newRow("dynamic margin at least spacing") << "dynamicMargin" << 100 << 0 << 10;
        QTest::newRow("dynamic margin at most margin") << "dynamicMargin" << 3000 << 0 << 24;
        // The width is divided by the base width of 375 and cut: 100 gives 0, which is raised to
        // 1, and 1200 / 375 = 3.2 gives 3.
        QTest::newRow("columns never zero") << "numColumns" << 100 << 0 << 1;
        QTest::newRow("columns") << "numColumns" << 1200 << 0 << 3;
        QTest::newRow("points 0") << "pointsToPixels" << 0 << 0 << -1;
        QTest::newRow("points 12") << "pointsToPixels" << 12 << 0 << 26;
        QTest::newRow("points 79 from table") << "pointsToPixels" << 79 << 0 << 178;
        // 80 x 163 / 72 = 181.1 is cut to 181. One point less still comes from the table.
        QTest::newRow("points 80 by formula") << "pointsToPixels" << 80 << 0 << 181;
        QTest::newRow("tab font narrow") << "tabFontPixelSize" << 375 << 0 << 10;
        QTest::newRow("tab font wide") << "tabFontPixelSize" << 489 << 0 << 15;
        // The argument is a width in pixels: 4 x 163 = 652, and 6 x 163 = 978 in the next row.
        QTest::newRow("terminal font 4 inches") << "terminalFontPixelSize" << 652 << 0 << 13;
        QTest::newRow("terminal font 6 inches") << "terminalFontPixelSize" << 978 << 0 << 17;
    }

    void layoutRules()
    {
        QFETCH(QString, rule);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, expected);
        TUI ui;
        phone(ui);
        int result = 0;
        const QByteArray name = rule.toLatin1();
        // invokeMethod() needs the exact argument list and returns false if no method fits, so the
        // two rules with two arguments get a call of their own.
        if (rule == QLatin1String("menuWidth") || rule == QLatin1String("headerHeight"))
            QVERIFY(QMetaObject::invokeMethod(&ui, name.constData(), Q_RETURN_ARG(int, result), Q_ARG(int, a),
                                              Q_ARG(int, b)));
        else
            QVERIFY(QMetaObject::invokeMethod(&ui, name.constData(), Q_RETURN_ARG(int, result), Q_ARG(int, a)));
        QCOMPARE(result, expected);
    }

    void dpiIsRoundedMeanOfBothAxes()
    {
        TUI ui;
        ui.initFromScreen(163, 164, 1000, 1000);
        // (163 + 164) / 2 = 163.5 is rounded up.
        QCOMPARE(ui.dpi(), 164);
        // Spacing follows the horizontal dpi, not the mean.
        QCOMPARE(ui.defaultSpacing(), 10);
    }

    void masterAndDetailSwitchesAtEquality()
    {
        TUI ui;
        ui.initFromScreen(200, 200, 400, 1000); // base width 400: threshold 820
        // The height has no say: 820 is wide enough at height 10, while 819 is too narrow even at
        // 10000.
        QVERIFY(ui.masterAndDetail(820, 10));
        QVERIFY(!ui.masterAndDetail(819, 10000));
    }

    void screenWithoutPhysicalSizeKeepsUsableMetrics()
    {
        TUI ui;
        ui.initFromScreen(0, 0, 800, 600);
        // 120 replaces a dpi of 0. The base width becomes 2.5 x 120 = 300, so 800 / 300 = 2.67
        // gives two columns below.
        QCOMPARE(ui.dpi(), 120);
        QVERIFY(ui.baseWidth() > 0);
        QCOMPARE(ui.numColumns(800), 2);
    }

    // The main window at start stays within the screen's free area; with the phone layouts it is phone-shaped,
    // narrow enough for the one-pane layout on a screen of ordinary density.
    void initialWindowGeometry_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<bool>("phone");
        QTest::addColumn<QRect>("expected");
        // The window is centred: (1280 - 1024) / 2 = 128 from the left and (800 - 720) / 2 = 40
        // from the top.
        QTest::newRow("desktop") << QRect(0, 0, 1280, 800) << false << QRect(128, 40, 1024, 720);
        // The 640 x 480 passed by the test is wider than this area, and the area wins: the width
        // is 420. The height leaves (860 - 768) / 2 = 46 above.
        QTest::newRow("desktop, phone-size screen") << QRect(0, 0, 420, 860) << false << QRect(0, 46, 420, 768);
        QTest::newRow("phone-size screen filled") << QRect(0, 0, 420, 860) << true << QRect(0, 0, 420, 860);
        // The full height of 800 is used with a width of 450, centred at (1280 - 450) / 2 = 415.
        QTest::newRow("phone layouts on a desktop") << QRect(0, 0, 1280, 800) << true << QRect(415, 0, 450, 800);
        QTest::newRow("free area below a panel") << QRect(0, 30, 420, 830) << true << QRect(0, 30, 420, 830);
    }
    void initialWindowGeometry()
    {
        QFETCH(QRect, available);
        QFETCH(bool, phone);
        QFETCH(QRect, expected);
        const QRect geometry = TUI::initialWindowGeometry(available, QSize(640, 480), phone);
        QCOMPARE(geometry, expected);
        QVERIFY(available.contains(geometry));
        if (phone) {
            TUI ui;
            // At 96 dpi the base width is 2.5 x 96 = 240. Two panes need at least twice that, 480,
            // so windows of 420 and 450 stay with one.
            ui.initFromScreen(96, 96, available.width(), available.height());
            QVERIFY(!ui.masterAndDetail(geometry.width(), geometry.height()));
        }
    }
};

QUILLMAR_TEST_MAIN(TestTUI)
#include "tst_tui.moc"
