/*
 * Checks that a mouse click on the hint band and one on the sync button reach the same handler of
 * the page. A small QML host supplies a page object with the state the header works from and a
 * counter that the handler raises. The test places the host in a plain window, announces the
 * page's state, waits for the band to take up space and then clicks both targets in turn, watching
 * the counter.
 */
#include "ttestenv.h"

#include "tmessageguard.h"
#include "tpagelookup.h"
#include "ttestapp.h"
#include "tui.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

// The header of every device page ("DeviceViewHeader.qml") over a page that stands in for a device page: the
// hint band under the bar does what the sync button does.
class TestDeviceViewHeader : public QObject
{
    Q_OBJECT

    std::unique_ptr<TTestApp> m_app;
    TUI m_ui;
    std::unique_ptr<QQuickWindow> m_window;

    static QQuickItem *find(QObject *root, const char *name)
    {
        return TPageLookup::findNamed<QQuickItem>(root, QLatin1String(name));
    }

    // Clicks the centre of the target through the window, so the event goes through normal
    // delivery and an item lying on top would get it instead. A target at (0, 40) sized 400 x 20
    // is clicked at (200, 50). The target must not be null and must already be laid out.
    void click(QQuickItem *target) const
    {
        const QPoint at = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier, at);
    }

private slots:
    void initTestCase()
    {
        m_app = std::make_unique<TTestApp>(TTestApp::WithEngine);
        m_ui.init();
        m_app->engine()->rootContext()->setContextProperty(QStringLiteral("ui"), &m_ui);
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(400, 300);
        m_window->show();
    }

    void cleanupTestCase()
    {
        m_window.reset();
        m_app.reset();
    }

    // A connected page whose setup is not sent yet: the band says "Press to send setup to station", and pressing
    // it opens what the sync button opens.
    void hintDoesWhatTheSyncButtonDoes()
    {
        TMessageGuard guard;
        QQmlComponent host(m_app->engine());
        // The URL given with the text sets the base folder, which is how DeviceViewHeader is found
        // without an import. Only onHeaderButton2Clicked counts; a press that ended in the other
        // handler would leave syncPresses at 0.
        host.setData("import QtQuick 2.12\n"
                     "Item { width: 400; height: 300\n"
                     "  QtObject { id: page; objectName: \"page\"\n"
                     "    property bool inSync: false; property bool isRecording: true\n"
                     "    property bool ioConnected: true; property bool inConnectSequence: false\n"
                     "    property string stationName: \"Creek 4\"; property string syncIconSource: \"\"\n"
                     "    property string syncIconText: \"Changed\"\n"
                     "    property string syncIconTooltip: \"Press to send setup to station\"\n"
                     "    property int syncPresses: 0\n"
                     "    signal syncChanged()\n"
                     "    function onHeaderButton1Clicked() {}\n"
                     "    function onHeaderButton2Clicked() { syncPresses++ } }\n"
                     "  DeviceViewHeader { objectName: \"header\"; page: page; barHeight: 40\n"
                     "    anchors { left: parent.left; right: parent.right; top: parent.top } } }",
                     QUrl(QStringLiteral("qrc:///qml/Host.qml")));
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(host.create()));
        QVERIFY2(item, qPrintable(host.errorString()));
        item->setParentItem(m_window->contentItem());
        QObject *page = TPageLookup::findNamed<QObject>(item.get(), QStringLiteral("page"));
        QVERIFY(page);
        // The host's page never emits this signal by itself. Checking the result also catches a
        // missing signal.
        QVERIFY(QMetaObject::invokeMethod(page, "syncChanged"));
        QQuickItem *hint = find(item.get(), "syncHint");
        QVERIFY(hint);
        QTRY_VERIFY(hint->isVisible() && hint->height() > 0);
        QCOMPARE(hint->property("text").toString(), QStringLiteral("Press to send setup to station"));

        click(hint);
        // Waiting for 1 before the next click ties each step to its own press: the band takes the
        // counter from 0 to 1, the button from 1 to 2.
        QTRY_COMPARE(page->property("syncPresses").toInt(), 1);
        click(find(item.get(), "headerButton2"));
        QTRY_COMPARE(page->property("syncPresses").toInt(), 2);
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }
};

QUILLMAR_TEST_MAIN(TestDeviceViewHeader)
#include "tst_deviceviewheader.moc"
