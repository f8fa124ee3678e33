#include "ttestenv.h"

#include "tlayoutinspector.h"

#include <QQmlApplicationEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

// The layout check on small scenes that show the faults it must see: a page's button under the bar painted over
// the page, a button past the end of a scrolled page (which no scrolling brings out from under the bar), and
// rows of a list that overlap; and a list whose rows are still being built, which is no fault.
class TestLayoutInspector : public QObject
{
    Q_OBJECT

    QQmlApplicationEngine m_engine;

    // A window of a page (its content taller than the room above the bar at its bottom) and the bar.
    QQuickWindow *scene(const QByteArray &page)
    {
        m_engine.loadData("import QtQuick 2.12\n"
                          "import QtQuick.Controls 2.12\n"
                          "import QtQuick.Window 2.12\n"
                          "Window {\n"
                          "    width: 300; height: 300; visible: true\n"
                          + page
                          + "    Rectangle { objectName: \"bar\"; y: 250; width: 300; height: 50; color: \"blue\" }\n"
                            "}\n");
        return m_engine.rootObjects().isEmpty() ? nullptr
                                                : qobject_cast<QQuickWindow *>(m_engine.rootObjects().last());
    }

private slots:
    void controlUnderTheBar_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("covered");
        QTest::addColumn<QString>("unreachable");
        // The page runs on under the bar: its last button shows half, under the bar.
        QTest::newRow("page under the bar")
            << QByteArray("    Item { width: 300; height: 300\n"
                          "        Button { objectName: \"last\"; y: 230; text: \"Radio Diags...\" } }\n")
            << "Button last \"Radio Diags...\" lies under QQuickRectangle bar" << QString();
        // The page ends above the bar but its content ends before the last button: no scrolling reaches it.
        QTest::newRow("button past the scrolled end")
            << QByteArray("    Flickable { width: 300; height: 250; clip: true; contentHeight: 400\n"
                          "        Button { objectName: \"last\"; y: 420; text: \"Radio Diags...\" } }\n")
            << QString() << "Button last \"Radio Diags...\" lies beyond the end of the scrolled QQuickFlickable";
        // A page that ends above the bar and reaches all it holds.
        QTest::newRow("all above the bar")
            << QByteArray("    Flickable { width: 300; height: 250; clip: true; contentHeight: 500\n"
                          "        Button { objectName: \"last\"; y: 420; text: \"Radio Diags...\" } }\n")
            << QString() << QString();
    }
    void controlUnderTheBar()
    {
        QFETCH(QByteArray, page);
        QFETCH(QString, covered);
        QFETCH(QString, unreachable);
        QQuickWindow *window = scene(page);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *bar = window->findChild<QQuickItem *>(QStringLiteral("bar"));
        QVERIFY(bar);
        const QStringList under = TLayoutInspector::coveredBy(window->contentItem(), bar, QStringLiteral("page"));
        QCOMPARE(under, covered.isEmpty() ? QStringList() : QStringList{QStringLiteral("page: ") + covered});
        const QStringList out = TLayoutInspector::unreachable(window->contentItem(), QStringLiteral("page"));
        QCOMPARE(out, unreachable.isEmpty() ? QStringList() : QStringList{QStringLiteral("page: ") + unreachable});
        delete window;
    }

    // A list whose rows overlap is a fault however its rows came to be; a list that builds its rows one by one
    // parks each unfinished row at its top, unpainted, and that is none. The rows are built in steps of our
    // choosing (the list lies in a page loaded piece by piece), and the list is judged after every step.
    void listRows_data()
    {
        QTest::addColumn<int>("spacing");
        QTest::addColumn<bool>("overlap");
        QTest::newRow("rows apart") << 0 << false;
        QTest::newRow("rows overlap") << -20 << true;
    }
    void listRows()
    {
        QFETCH(int, spacing);
        QFETCH(bool, overlap);
        QQmlApplicationEngine engine;
        QQmlIncubationController steps; // incubates only when told
        engine.setIncubationController(&steps);
        engine.loadData("import QtQuick 2.12\n"
                        "import QtQuick.Controls 2.12\n"
                        "import QtQuick.Window 2.12\n"
                        "Window {\n"
                        "    width: 300; height: 300; visible: true\n"
                        "    Loader { anchors.fill: parent; asynchronous: true\n"
                        "        sourceComponent: ListView { objectName: \"list\"; model: 5; spacing: "
                        + QByteArray::number(spacing)
                        + "\n"
                          "            delegate: Button { width: 200; height: 40; text: \"Row \" + index } } }\n"
                          "}\n");
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QStringList seen;
        int guard = 0;
        while (steps.incubatingObjectCount() > 0 && ++guard < 10000) {
            steps.incubateFor(0);
            seen << TLayoutInspector::faults(window->contentItem(), QStringLiteral("list"));
        }
        QCOMPARE(steps.incubatingObjectCount(), 0);
        auto *list = window->findChild<QQuickItem *>(QStringLiteral("list"));
        QVERIFY(list);
        QCOMPARE(list->property("count").toInt(), 5);
        seen << TLayoutInspector::faults(window->contentItem(), QStringLiteral("list"));
        seen.removeDuplicates();
        if (overlap)
            QVERIFY2(seen.contains(QStringLiteral("list: Button \"Row 0\" overlaps Button \"Row 1\"")),
                     qPrintable(seen.join(QLatin1Char('\n'))));
        else
            QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QLatin1Char('\n'))));
        delete window;
    }
};

QUILLMAR_TEST_MAIN(TestLayoutInspector)
#include "tst_layoutinspector.moc"
