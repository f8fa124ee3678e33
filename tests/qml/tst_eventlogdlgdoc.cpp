#include "tdebuglines.h"
#include "ttestenv.h"

#include "tappmenu.h"
#include "tmessageguard.h"
#include "ttestapp.h"
#include "tui.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

// The event log dialog as the user reaches it: the menu's "Event Log..." opens it over the main window with
// the newest lines of the log, new lines appear while it shows, Escape closes it.
class TestEventLogDlgDoc : public QObject
{
    Q_OBJECT

    // What is checked here is what the program logs (its event log, the masked lines): its debug lines are on
    // whatever rules the run was given.
    TDebugLines m_debugLines;
    TDebugLines m_testLines{"default"}; // the lines this test logs itself

private:
    std::unique_ptr<TTestApp> m_app;
    TUI m_ui;
    TAppMenu m_menu;

private slots:
    void initTestCase()
    {
        m_app = std::make_unique<TTestApp>(TTestApp::WithEngine);
        m_ui.init();
        m_app->engine()->rootContext()->setContextProperty(QStringLiteral("ui"), &m_ui);
        m_app->engine()->rootContext()->setContextProperty(QStringLiteral("appMenu"), &m_menu);
    }

    void cleanupTestCase() { m_app.reset(); }

    void openedFromTheMenu()
    {
        TMessageGuard guard;
        m_ui.setMainWindowX(100);
        m_ui.setMainWindowY(100);
        m_ui.setMainWindowWidth(1024);
        m_ui.setMainWindowHeight(768);
        QQmlComponent component(m_app->engine());
        component.setData("import QtQuick 2.12\nimport QtQuick.Window 2.12\n"
                          "Window { width: 1024; height: 768; visible: true\n"
                          "  AppMenu { objectName: \"menu\"; width: 200; height: 768 } }",
                          QUrl(QStringLiteral("qrc:/qml/EventLogHost.qml")));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *menu = root->findChild<QQuickItem *>(QStringLiteral("menu"));
        QVERIFY(menu);
        qDebug("a line before the dialog opens");
        QMetaObject::invokeMethod(menu, "itemClicked", Q_ARG(QVariant, 0),
                                  Q_ARG(QVariant, QCoreApplication::translate("TAppMenu", "Event Log...", "Menu item")),
                                  Q_ARG(QVariant, QStringLiteral("Help")));
        auto *loader = root->findChild<QObject *>(QStringLiteral("eventLogLoader"));
        QVERIFY(loader);
        QTRY_VERIFY(loader->property("item").value<QObject *>());
        QObject *dlg = loader->property("item").value<QObject *>();
        auto *frame = dlg->property("contentItem").value<QQuickItem *>();
        QTRY_VERIFY(frame->window() && frame->window()->isVisible());
        QCOMPARE(frame->window()->title(), QStringLiteral("Quillmar Event Log"));

        QQuickItem *text = frame->findChild<QQuickItem *>(QStringLiteral("logText"));
        QVERIFY(text);
        QTRY_VERIFY(text->property("text").toString().contains(QStringLiteral("a line before the dialog opens")));
        qDebug("a line while the dialog shows");
        QTRY_VERIFY(text->property("text").toString().contains(QStringLiteral("a line while the dialog shows")));
        // The newest lines in view: the cursor at the end.
        QVERIFY(text->property("cursorPosition").toInt() >= text->property("length").toInt() - 1);
        QQuickItem *save = frame->findChild<QQuickItem *>(QStringLiteral("shareButton"));
        QCOMPARE(save->property("text").toString(), QStringLiteral("Save File..."));

        QTest::keyClick(frame->window(), Qt::Key_Escape);
        QTRY_VERIFY(!dlg->property("visible").toBool());
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }
};

QUILLMAR_TEST_MAIN(TestEventLogDlgDoc)
#include "tst_eventlogdlgdoc.moc"
