#include "ttestenv.h"

#include "tlayoutinspector.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

// The layout check on small scenes that show the faults it must see: a page's button under the bar painted over
// the page, and a button past the end of a scrolled page (which no scrolling brings out from under the bar).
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
};

QUILLMAR_TEST_MAIN(TestLayoutInspector)
#include "tst_layoutinspector.moc"
