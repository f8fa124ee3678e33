/*
 * Creates the progress box through createProgressDlg() over a hosted page and drives it by its
 * setters, reading the results back from the QML children by object name. One host page serves all
 * tests, while each test owns its own box and drops it on return, so no state carries over between
 * them.
 */
#include "ttestenv.h"

#include "tpagehost.h"
#include "tprogressdlg.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The progress box made from "ProgressDlg.qml" over a page: it covers the page while active and shows what its
// owner sets; Cancel only reports the press.
class TestProgressDlg : public QObject
{
    Q_OBJECT

    std::unique_ptr<TPageHost> m_host;

    // Null when the name is missing; callers that read a property straight from the result rely on
    // the QML document keeping these object names.
    static QQuickItem *child(QQuickItem *root, const char *name)
    {
        return root->findChild<QQuickItem *>(QLatin1String(name));
    }

private slots:
    void initTestCase()
    {
        m_host = std::make_unique<TPageHost>();
        QVERIFY(m_host->page());
    }

    void cleanupTestCase() { m_host.reset(); }

    void coversPageAndShowsState()
    {
        std::unique_ptr<TProgressDlg> dlg(createProgressDlg(m_host->page()));
        QVERIFY(dlg);
        QCOMPARE(qmlContext(dlg.get())->baseUrl().path(), QStringLiteral("/qml/ProgressDlg.qml")); // qrc:///qml/...
        // The page is only the visual parent, which places the box over it but does not delete it;
        // the unique_ptr does.
        QCOMPARE(dlg->parentItem(), m_host->page());
        QVERIFY(!dlg->parent()); // the caller owns it
        QCOMPARE(dlg->width(), 400.0);
        QCOMPARE(dlg->height(), 300.0);
        QVERIFY(!dlg->isVisible());

        dlg->setActive(true);
        QVERIFY(dlg->isVisible());
        dlg->setStatus(QStringLiteral("Saving file..."));
        // Values are in bytes and the text in whole kilobytes, rounded down: 307200 / 1024 = 300
        // and 12800 / 1024 = 12.5, shown as "12/300 kb". The bar itself keeps the byte values.
        dlg->setMaxValue(307200);
        dlg->setValue(12800);
        dlg->updateCountText();
        QCOMPARE(child(dlg.get(), "statusLabel")->property("text").toString(), QStringLiteral("Saving file..."));
        QCOMPARE(child(dlg.get(), "status2Label")->property("text").toString(), QStringLiteral("12/300 kb"));
        QCOMPARE(child(dlg.get(), "progressBar")->property("to").toInt(), 307200);
        QCOMPARE(child(dlg.get(), "progressBar")->property("value").toInt(), 12800);
        dlg->setIndeterminant(true);
        QVERIFY(child(dlg.get(), "progressBar")->property("indeterminate").toBool());

        dlg->setActive(false);
        QVERIFY(!dlg->isVisible());
    }

    void cancelOnlyReports()
    {
        std::unique_ptr<TProgressDlg> dlg(createProgressDlg(m_host->page()));
        QVERIFY(dlg);
        dlg->setActive(true);
        QSignalSpy canceled(dlg.get(), &TProgressDlg::cancelPressed);
        QQuickItem *button = child(dlg.get(), "cancelButton");
        QVERIFY(button);
        // Emits the button's signal directly, without a mouse. The second press is reported as
        // well because the first leaves the box active.
        QMetaObject::invokeMethod(button, "clicked");
        QMetaObject::invokeMethod(button, "clicked");
        QCOMPARE(canceled.count(), 2);
        QVERIFY(dlg->active());
        dlg->setButtonEnabled(false);
        QVERIFY(!button->isEnabled());
    }

    void noEngineNoBox()
    {
        // An item made outside QML has no engine to load the document with, so the result is null,
        // as it is for a null page.
        QQuickItem plain;
        QVERIFY(!createProgressDlg(&plain));
        QVERIFY(!createProgressDlg(nullptr));
    }
};

QUILLMAR_TEST_MAIN(TestProgressDlg)
#include "tst_progressdlg.moc"
