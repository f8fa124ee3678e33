#include "ttestenv.h"

#include "tapp.h"
#include "tmessageguard.h"
#include "ttestapp.h"
#include "tui.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The options page: what it shows from the settings, and that a click writes the setting at once.
class TestOptionsDlgDoc : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TTestApp> m_app;
    TUI m_ui;

    static QQuickItem *findItem(QQuickItem *root, const QString &name)
    {
        if (root->objectName() == name)
            return root;
        const auto children = root->childItems();
        for (QQuickItem *child : children) {
            if (QQuickItem *found = findItem(child, name))
                return found;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        m_app = std::make_unique<TTestApp>(TTestApp::WithEngine);
        m_ui.init();
        m_app->engine()->rootContext()->setContextProperty(QStringLiteral("ui"), &m_ui);
    }

    void cleanupTestCase() { m_app.reset(); }

    void showsStoredOptionsAndWritesClicks()
    {
        {
            std::unique_ptr<QSettings> settings(TApp::settings());
            settings->clear();
            // As left by accepting the Nimbrel Cloud warning with "Don't show this again" ticked.
            settings->setValue(QStringLiteral("HideNimbrelCloudWarnings"), true);
        }
        TMessageGuard guard;
        QQmlComponent component(m_app->engine(), QUrl(QStringLiteral("qrc:///qml/OptionsDlg.qml")));
        std::unique_ptr<QObject> dlg(component.create());
        QVERIFY2(dlg, qPrintable(component.errorString()));
        QSignalSpy unload(dlg.get(), SIGNAL(unload()));
        QMetaObject::invokeMethod(dlg.get(), "open");
        auto *frame = dlg->property("contentItem").value<QQuickItem *>();
        QVERIFY(frame);
        QTRY_VERIFY(frame->window() && frame->window()->isVisible());

        QQuickItem *nimbrel = findItem(frame, QStringLiteral("nimbrelCheck"));
        QQuickItem *ftp = findItem(frame, QStringLiteral("ftpCheck"));
        QQuickItem *prompt = findItem(frame, QStringLiteral("promptCheck"));
        QVERIFY(nimbrel && ftp && prompt);
        QVERIFY(!nimbrel->property("checked").toBool());
        QVERIFY(ftp->property("checked").toBool());
        QVERIFY(!prompt->property("checked").toBool());

        // A click (toggle, then the clicked signal, as a press does) writes the inverted key at once.
        QMetaObject::invokeMethod(nimbrel, "toggle");
        QMetaObject::invokeMethod(nimbrel, "clicked");
        {
            std::unique_ptr<QSettings> settings(TApp::settings());
            QCOMPARE(settings->value(QStringLiteral("HideNimbrelCloudWarnings")).toBool(), false);
        }
        QVERIFY(nimbrel->property("checked").toBool());
        QMetaObject::invokeMethod(prompt, "toggle");
        QMetaObject::invokeMethod(prompt, "clicked");
        {
            std::unique_ptr<QSettings> settings(TApp::settings());
            QCOMPARE(settings->value(QStringLiteral("PromptToSaveFileAfterDownload")).toBool(), true);
        }

        // Escape closes the page, and closing asks the menu to unload it.
        QTest::keyClick(frame->window(), Qt::Key_Escape);
        QTRY_COMPARE(unload.size(), 1);
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    // The page is a window of its own: it opens over the middle of the main window.
    void opensCentredOnMainWindow()
    {
        TMessageGuard guard;
        const QRect mainWindow(250, 150, 1024, 768);
        m_ui.setMainWindowX(mainWindow.x());
        m_ui.setMainWindowY(mainWindow.y());
        m_ui.setMainWindowWidth(mainWindow.width());
        m_ui.setMainWindowHeight(mainWindow.height());
        QQmlComponent component(m_app->engine(), QUrl(QStringLiteral("qrc:///qml/OptionsDlg.qml")));
        std::unique_ptr<QObject> dlg(component.create());
        QVERIFY2(dlg, qPrintable(component.errorString()));
        QMetaObject::invokeMethod(dlg.get(), "open");
        auto *frame = dlg->property("contentItem").value<QQuickItem *>();
        QVERIFY(frame);
        QTRY_VERIFY(frame->window() && frame->window()->isVisible());
        QQuickWindow *window = frame->window();
        QTRY_VERIFY2((window->geometry().center() - mainWindow.center()).manhattanLength() <= 4,
                     qPrintable(QStringLiteral("page at %1,%2 %3x%4")
                                    .arg(window->x())
                                    .arg(window->y())
                                    .arg(window->width())
                                    .arg(window->height())));
        // The window moved, not the content inside it (which would leave the window blank).
        QCOMPARE(frame->mapToScene(QPointF(0, 0)), QPointF(0, 0));
        dlg->setProperty("visible", false);
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    // On a desktop the window frame carries the title: the page shows no second one, and its button sits
    // on the right as in desktop dialogs.
    void titleShownOnce()
    {
        TMessageGuard guard;
        QQmlComponent component(m_app->engine(), QUrl(QStringLiteral("qrc:///qml/OptionsDlg.qml")));
        std::unique_ptr<QObject> dlg(component.create());
        QVERIFY2(dlg, qPrintable(component.errorString()));
        QMetaObject::invokeMethod(dlg.get(), "open");
        auto *frame = dlg->property("contentItem").value<QQuickItem *>();
        QTRY_VERIFY(frame->window() && frame->window()->isVisible());
        QCOMPARE(frame->window()->title(), QStringLiteral("Quillmar Preferences"));
        QQuickItem *titleBar = findItem(frame, QStringLiteral("titleBar"));
        QVERIFY(titleBar);
        QVERIFY(!titleBar->isVisible() || titleBar->height() == 0);
        QQuickItem *close = findItem(frame, QStringLiteral("closeButton"));
        const QPointF closeRight = close->mapToItem(frame, QPointF(close->width(), 0));
        QVERIFY2(closeRight.x() > frame->width() * 0.8, qPrintable(QString::number(closeRight.x())));
        dlg->setProperty("visible", false);
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }
};

QUILLMAR_TEST_MAIN(TestOptionsDlgDoc)
#include "tst_optionsdlgdoc.moc"
