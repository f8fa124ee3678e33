/*
 * Checks the row order, counter and signals of TAppMenu, a list model whose rows carry a label, a
 * section and an image. Each slot builds its own menu, which starts with the default items,
 * changes it and compares labels() with a list built from defaults(). The value of
 * topInsertCount() is checked beside the rows because it sets where an item of a new section goes.
 * The last slots cover the forwarded selection and the about text.
 */
#include "ttestenv.h"

#include "tappmenu.h"
#include "tplatforminfo.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

class TestTAppMenu : public QObject
{
    Q_OBJECT

private:
    // Reads the labels through data() row by row, so one comparison covers both the order and the
    // number of rows.
    static QStringList labels(const TAppMenu &menu)
    {
        QStringList l;
        for (int r = 0; r < menu.rowCount(); ++r)
            l << menu.data(menu.index(r), TAppMenu::LabelRole).toString();
        return l;
    }

    static const QStringList &defaults()
    {
        static const QStringList d{"Import Database...", "Export Database...", "About...", "Options...",
                                   "Event Log..."};
        return d;
    }

private slots:
    void defaultItems()
    {
        TAppMenu menu;
        QCOMPARE(labels(menu), defaults());
        QCOMPARE(menu.topInsertCount(), 0);
        QCOMPARE(menu.data(menu.index(1), TAppMenu::SectionRole).toString(), QStringLiteral("Stations"));
        QCOMPARE(menu.data(menu.index(3), TAppMenu::SectionRole).toString(), QStringLiteral("Help"));
        QCOMPARE(menu.data(menu.index(3), TAppMenu::ImageSourceRole).toString(),
                 QStringLiteral("qrc:/Images/GearIcon.png"));
        // The role numbers are compared as plain integers, so renumbering the roles fails here
        // even if their names stay.
        QCOMPARE(menu.roleNames().value(257), QByteArray("label"));
        QCOMPARE(menu.roleNames().value(259), QByteArray("imageSource"));
    }

    void sectionRunsStayTogether()
    {
        TAppMenu menu;
        QSignalSpy inserted(&menu, &QAbstractItemModel::rowsInserted);
        // A takes row 0. T is a new section, so B goes below A at row 1. C joins the run of S at
        // row 1 and pushes B to row 2.
        menu.addItem("A", "S", "qrc:/Images/AboutIcon.png");
        menu.addItem("B", "T", "qrc:/Images/AboutIcon.png");
        menu.addItem("C", "S", "qrc:/Images/AboutIcon.png");
        QCOMPARE(labels(menu), QStringList({"A", "C", "B"}) + defaults());
        QCOMPARE(menu.topInsertCount(), 3);
        // One notification per insertion, for exactly the inserted row.
        QCOMPARE(inserted.size(), 3);
        // Arguments 1 and 2 of rowsInserted are the first and last new row. Both are 1 for C, the
        // third insertion.
        QCOMPARE(inserted.at(2).at(1).toInt(), 1);
        QCOMPARE(inserted.at(2).at(2).toInt(), 1);
        // A later item of the lower page section goes after that section, still above the defaults.
        menu.addItem("D", "T", QString());
        QCOMPARE(labels(menu), QStringList({"A", "C", "B", "D"}) + defaults());
    }

    void removeAndReset()
    {
        TAppMenu menu;
        menu.addItem("A", "S", QString());
        menu.addItem("B", "S", QString());
        // A exists, but under S, so nothing is removed: two added and five default rows make 7.
        QVERIFY(!menu.removeItem("A", "T"));
        QCOMPARE(menu.rowCount(), 7);
        QCOMPARE(menu.topInsertCount(), 2);
        QVERIFY(menu.removeItem("A", "S"));
        QCOMPARE(menu.topInsertCount(), 1);
        QCOMPARE(menu.findItem("B", "S"), 0);
        // Removing a default item while no page item is left does not drive the count below zero.
        QVERIFY(menu.removeItem("B", "S"));
        QVERIFY(menu.removeItem("Import Database...", "Stations"));
        QCOMPARE(menu.topInsertCount(), 0);
        // With the count at 0, an item of a new section goes to row 0, above the four defaults
        // that are left.
        menu.addItem("X", "New", QString());
        QCOMPARE(menu.findItem("X", "New"), 0);

        // The spy starts only now, so the removals above are not in it. The single signal means
        // that the reset takes out all rows as one range.
        QSignalSpy removed(&menu, &QAbstractItemModel::rowsRemoved);
        menu.resetMenu();
        QCOMPARE(labels(menu), defaults());
        QCOMPARE(menu.topInsertCount(), 0);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed.first().at(2).toInt(), 4); // rows 0..4 of the five items before the reset
    }

    void findItemNeedsLabelAndSectionOnOneRow()
    {
        TAppMenu menu;
        menu.addItem("Same", "P", QString());
        menu.addItem("Other", "Q", QString());
        menu.addItem("Same", "Q", QString());
        // The label alone would match row 0 and the section alone row 1; row 2 has both.
        QCOMPARE(menu.findItem("Same", "Q"), 2);
        QCOMPARE(menu.findItem("Other", "P"), -1);
        // About... is the third default item, so the three page items above it move it from row 2
        // to row 5.
        QCOMPARE(menu.findItem("About...", "Help"), 5);
    }

    void insertAtIndexCountsAsPageItem()
    {
        TAppMenu menu;
        // Index 5 equals the row count of an untouched menu, so Z is appended. It raises the count
        // although it sits at the bottom.
        menu.insertItemAtIndex("Z", "Help", QString(), 5);
        QCOMPARE(labels(menu).last(), QStringLiteral("Z"));
        QCOMPARE(menu.topInsertCount(), 1);
        // An item of a new section is placed at the row given by the count, here 1, so N lands
        // below the first default item.
        menu.addItem("N", "New", QString());
        QCOMPARE(menu.findItem("N", "New"), 1);
    }

    void invalidIndexesGiveNothing()
    {
        TAppMenu menu;
        // Row -1 and row rowCount() are the nearest positions on either side of the valid range.
        QVERIFY(!menu.data(menu.index(-1), TAppMenu::LabelRole).isValid());
        QVERIFY(!menu.data(menu.index(menu.rowCount()), TAppMenu::LabelRole).isValid());
        QVERIFY(!menu.data(menu.index(0), 260).isValid());
        QCOMPARE(menu.columnCount(), 1);
    }

    void selectionIsForwarded()
    {
        TAppMenu menu;
        QSignalSpy spy(&menu, &TAppMenu::selectMenuItem);
        // No view exists here, so the slot is called directly. It must emit one signal, with the
        // label first and the section second.
        menu.onSelectMenuItem("Export Database...", "Stations");
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.first().at(0).toString(), QStringLiteral("Export Database..."));
        QCOMPARE(spy.first().at(1).toString(), QStringLiteral("Stations"));
    }

    void aboutTextNamesVersion()
    {
        // The about text takes the version from the application's global property, so this has to
        // be set before the text is read.
        QCoreApplication::setApplicationVersion(QStringLiteral("3.7.18"));
        TAppMenu menu;
        QVERIFY(menu.aboutText().startsWith(
            QStringLiteral("Quillmar v3.7.18 is used to view status and configure Tavrin and Plovex data loggers.")));
        // The two sentences stand apart.
        QVERIFY2(menu.aboutText().contains(QStringLiteral("data loggers. For questions")), qPrintable(menu.aboutText()));
    }

    // The addresses are never cut by a line break: each starts a line and runs to its end.
    void aboutTextKeepsAddressesWhole()
    {
        TAppMenu menu;
        const QStringList lines = menu.aboutText().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.at(1).startsWith(TPlatformInfo::makerWebAddress() + QLatin1Char(' ')));
        QCOMPARE(lines.at(2), TPlatformInfo::makerSupportAddress());
    }
};

QUILLMAR_TEST_MAIN(TestTAppMenu)
#include "tst_tappmenu.moc"
