/*
 * Checks the block-transfer dialog without a real transfer: a handler's setters are called by hand
 * and their signals drive the labels and the bar of the created document. The cancel path runs
 * from the button's slot through a scripted question to the userCanceled property and the signal
 * of the same name. One host page serves all tests, while each test owns and destroys its own
 * dialog or probe object.
 */
#include "ttestenv.h"

#include "tmessagedlg.h"
#include "tpagehost.h"
#include "tscriptedmessagedlg.h"
#include "ttransferdlg.h"
#include "ttransferreceive.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The block-transfer dialog: created from its document over a page, driven by a transfer's signals, and its
// confirmed cancel.
class TestTTransferDlg : public QObject
{
    Q_OBJECT

    std::unique_ptr<TPageHost> m_host;

    // Searches the whole tree below root by objectName and gives null when nothing matches, so the
    // names used in these tests have to stay in step with the document.
    QQuickItem *child(QQuickItem *root, const char *name)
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

    void createdOverPageAndFedByTransfer()
    {
        std::unique_ptr<TTransferDlg> dlg(TTransferDlg::create(m_host->page()));
        QVERIFY(dlg);
        QCOMPARE(dlg->parentItem(), m_host->page());
        QVERIFY(!dlg->isVisible());

        TTransferReceive transfer;
        // The dialog knows nothing of the handler; these four connections are the whole path from
        // a transfer to the screen.
        connect(&transfer, &TTransferHandler::statusChanged, dlg.get(), &TTransferDlg::setStatus);
        connect(&transfer, &TTransferHandler::status2Changed, dlg.get(), &TTransferDlg::setStatus2);
        connect(&transfer, &TTransferHandler::countChanged, dlg.get(), &TTransferDlg::setCount);
        connect(&transfer, &TTransferHandler::totalChanged, dlg.get(), &TTransferDlg::setTotal);
        dlg->setActive(true);
        QVERIFY(dlg->isVisible());
        // The checks follow without an event loop turn, so setters, signals and QML bindings all
        // have to act directly. The bar gets the raw numbers, 2048 of 4096, not a percentage.
        transfer.setStatus(QStringLiteral("Getting setup..."));
        transfer.setTotal(4096);
        transfer.setCount(2048);
        QCOMPARE(child(dlg.get(), "statusLabel")->property("text").toString(), QStringLiteral("Getting setup..."));
        QCOMPARE(child(dlg.get(), "progressBar")->property("to").toInt(), 4096);
        QCOMPARE(child(dlg.get(), "progressBar")->property("value").toInt(), 2048);
        dlg->setActive(false);
        QVERIFY(!dlg->isVisible());
    }

    // The property and the signal share the name "userCanceled"; QML must see the property.
    void userCanceledReadsAsPropertyInQml()
    {
        QQmlComponent c(m_host->engine());
        // If the name led to the signal, typeof would give "function" and the strict === would
        // stay false even after the property is set.
        c.setData("import Quillmar.Types 1.0\nTTransferDlg { property string kind: typeof userCanceled; "
                  "property bool flag: userCanceled === true }",
                  QUrl(QStringLiteral("qrc:///qml/Probe.qml")));
        std::unique_ptr<QObject> o(c.create());
        QVERIFY2(o, qPrintable(c.errorString()));
        QCOMPARE(o->property("kind").toString(), QStringLiteral("boolean"));
        // The flag was bound when the object was created, so it turns true only if setting the
        // property also notifies QML.
        qobject_cast<TTransferDlg *>(o.get())->setUserCanceled(true);
        QCOMPARE(o->property("flag").toBool(), true);
    }

    void cancelAsksFirst()
    {
        TScriptedMessageDlg msg;
        // With immediate answers the question is already settled when onCancelPress() returns, so
        // the checks can follow directly.
        msg.setAnswerImmediately(true);
        std::unique_ptr<TTransferDlg> dlg(TTransferDlg::create(m_host->page()));
        QVERIFY(dlg);
        dlg->setActive(true);
        QSignalSpy changed(dlg.get(), &TTransferDlg::userCanceledChanged);
        // The signal is named by its text form, as userCanceled is a property name as well; the
        // spy above counts the property's change notification instead.
        QSignalSpy canceled(dlg.get(), SIGNAL(userCanceled()));
        QQuickItem *button = child(dlg.get(), "cancelButton");

        // After "No" the dialog has to be as before: nothing emitted and the button still usable
        // for another try.
        msg.script({TScriptedMessageDlg::Reject});
        dlg->onCancelPress();
        QCOMPARE(msg.shown().size(), 1);
        QCOMPARE(msg.shown().first().text, QStringLiteral("Cancel transfer?"));
        QCOMPARE(msg.shown().first().icon, int(TMessageDlg::WarningIcon));
        QCOMPARE(msg.shown().first().acceptText, QStringLiteral("Yes"));
        QCOMPARE(msg.shown().first().rejectText, QStringLiteral("No"));
        QCOMPARE(changed.count(), 0);
        QVERIFY(button->isEnabled());

        msg.script({TScriptedMessageDlg::Accept});
        dlg->onCancelPress();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(canceled.count(), 1);
        QVERIFY(!button->isEnabled());

        // A second confirmation while already canceled must be without effect, so both counts stay
        // at 1 and the owner is told once.
        dlg->onCancelConfirmed();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(canceled.count(), 1);

        dlg->setUserCanceled(false);   // the owner's next transfer
        QVERIFY(button->isEnabled());
    }
};

QUILLMAR_TEST_MAIN(TestTTransferDlg)
#include "tst_ttransferdlg.moc"
