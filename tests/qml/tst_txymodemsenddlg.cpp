/*
 * Plays the receiver of an X/YModem transfer by passing its control bytes straight to the dialog's
 * sender object, then reads the labels and signals that result. The connected peer gives the
 * sender a real link to write to, renewed for each test, while the QML engine is shared by all.
 * The tests cover normal progress with a repeat, cancel from either side, too many repeats and a
 * start that fails. The "ui" context property has to be set before a dialog document is loaded.
 */
#include "ttestenv.h"

#include "tfakexymodempeer.h"
#include "tioclient.h"
#include "tscriptedmessagedlg.h"
#include "ttestapp.h"
#include "tui.h"
#include "txymodemsend.h"
#include "txymodemsenddlg.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The X/YModem send dialog from its document: progress, the retry mark, and which cancel it reports.
class TestTXYModemSendDlg : public QObject
{
    Q_OBJECT

    std::unique_ptr<TTestApp> m_app;
    // The engine holds a plain pointer to this object, so cleanupTestCase() destroys the engine
    // first.
    TUI m_ui;
    std::unique_ptr<TFakeXYModemPeer> m_peer;
    std::unique_ptr<TIOClient> m_io;

    // Returns a dialog the caller owns, already attached to the current link, or null with the QML
    // errors logged if the document fails or its root has another type.
    TXYModemSendDlg *load()
    {
        QQmlComponent c(m_app->engine(), QUrl(QStringLiteral("qrc:///qml/XYModemSendDlg.qml")));
        auto *dlg = qobject_cast<TXYModemSendDlg *>(c.create());
        if (!dlg)
            qWarning() << c.errors();
        if (dlg) {
            dlg->xymod()->setIoClient(m_io.get());
            dlg->xymod()->setTimeouts(3000, 3000, 300);
        }
        return dlg;
    }

    QString label(QQuickItem *root, const char *name)
    {
        QQuickItem *item = root->findChild<QQuickItem *>(QLatin1String(name));
        return item ? item->property("text").toString() : QStringLiteral("<none>");
    }

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("quillmar.link.bytes.debug=false"));
        m_app = std::make_unique<TTestApp>(TTestApp::WithEngine);
        m_ui.init();
        m_app->engine()->rootContext()->setContextProperty(QStringLiteral("ui"), &m_ui);
    }

    void init()
    {
        // Connecting needs the peer's port, so the peer has to listen first. cleanup() closes the
        // client side before the peer.
        m_peer.reset(new TFakeXYModemPeer(TFakeXYModemPeer::Role::Raw));
        QVERIFY(m_peer->listen());
        m_io.reset(new TIOClient);
        QVERIFY(TFakeXYModemPeer::connectClient(m_io.get(), m_peer->port()));
    }

    void cleanup()
    {
        m_io.reset();
        m_peer.reset();
    }

    void cleanupTestCase() { m_app.reset(); }

    void retryMarkAndProgress()
    {
        std::unique_ptr<TXYModemSendDlg> dlg(load());
        QVERIFY(dlg);
        QVERIFY(!dlg->isVisible());
        dlg->initiateSendData(QByteArray(3000, 'a'), false);
        QVERIFY(dlg->active());
        QVERIFY(dlg->isVisible());
        // "C" is the receiver's request to start with CRC blocks. The count already includes the
        // block just sent, so it reads 1024 of 3000 before anything is acknowledged.
        dlg->xymod()->onDataReceived("C");
        QCOMPARE(label(dlg.get(), "countLabel"), QStringLiteral("1024/3000"));
        // 0x15 is NAK: the same block goes out again, so the number stays and only the retry mark
        // is added. The ACK, 0x06, then brings the second block, 2 * 1024 = 2048, and removes the
        // mark.
        dlg->xymod()->onDataReceived("\x15");
        QCOMPARE(label(dlg.get(), "countLabel"), QStringLiteral("1024/3000 (retry)"));
        dlg->xymod()->onDataReceived("\x06");
        QCOMPARE(label(dlg.get(), "countLabel"), QStringLiteral("2048/3000"));
        // No name was passed with the data, so the label shows the name the sender uses by
        // default.
        QCOMPARE(label(dlg.get(), "statusLabel"), QStringLiteral("Sending data.bin"));
    }

    void userCancel()
    {
        TScriptedMessageDlg msg;
        msg.setAnswerImmediately(true);
        std::unique_ptr<TXYModemSendDlg> dlg(load());
        QSignalSpy user(dlg.get(), SIGNAL(userCanceled()));
        QSignalSpy rcvr(dlg.get(), &TXYModemSendDlg::rcvrCanceled);
        // Has to watch from before the start, since the last write it records is compared with the
        // cancel sequence below.
        QSignalSpy writes(m_io.get(), qOverload<const QByteArray &, bool, bool, bool>(&TIOClient::writeData));
        dlg->initiateSendData(QByteArray(3000, 'a'), false);
        dlg->xymod()->onDataReceived("C");
        msg.script({TScriptedMessageDlg::Accept});
        dlg->onCancelPress();
        QCOMPARE(msg.shown().last().text, QStringLiteral("Cancel transfer?"));
        QVERIFY(dlg->isUserCanceled());
        QQuickItem *button = dlg->findChild<QQuickItem *>(QStringLiteral("cancelButton"));
        QVERIFY(!button->isEnabled());
        // The property and the button change at once, but the signal may come later, when the
        // sender has finished canceling; hence the polling.
        QTRY_COMPARE_WITH_TIMEOUT(user.count(), 1, 5000);
        QCOMPARE(rcvr.count(), 0);
        // The last thing sent is a run of ten CAN bytes (0x18), which tells the receiver to give
        // up.
        QCOMPARE(writes.last().first().toByteArray(), QByteArray(10, 0x18));
        QVERIFY(!dlg->isVisible());

        dlg->initiateSendData(QByteArray("x"));   // the next start clears the cancel
        QVERIFY(button->isEnabled());
    }

    void receiverCancel()
    {
        std::unique_ptr<TXYModemSendDlg> dlg(load());
        QSignalSpy user(dlg.get(), SIGNAL(userCanceled()));
        QSignalSpy rcvr(dlg.get(), &TXYModemSendDlg::rcvrCanceled);
        dlg->initiateSendData(QByteArray(3000, 'a'), false);
        dlg->xymod()->onDataReceived("C");
        // The same ten CAN bytes, now coming in, have to be reported as the receiver's cancel and
        // not as the user's.
        dlg->xymod()->onDataReceived(QByteArray(10, 0x18));
        QCOMPARE(rcvr.count(), 1);
        QCOMPARE(user.count(), 0);
        QVERIFY(!dlg->active());
    }

    void retriesExhausted()
    {
        std::unique_ptr<TXYModemSendDlg> dlg(load());
        QSignalSpy err(dlg.get(), &TXYModemSendDlg::error);
        dlg->initiateSendData(QByteArray(3000, 'a'), false);
        dlg->xymod()->onDataReceived("C");
        // All three NAKs refer to the first block, as no ACK comes between them. By the third the
        // sender has given up, with exactly one error.
        for (int i = 0; i < 3; ++i)
            dlg->xymod()->onDataReceived("\x15");
        QCOMPARE(err.count(), 1);
        QCOMPARE(err.first().first().toString(), QStringLiteral("Retry count exceeded"));
        QVERIFY(!dlg->isVisible());
    }

    void refusedStartHidesAtOnce()
    {
        std::unique_ptr<TXYModemSendDlg> dlg(load());
        // Both spies have to exist before the call, because the whole start and failure happen
        // inside it.
        QSignalSpy active(dlg.get(), &TXYModemSendDlg::activeChanged);
        QSignalSpy err(dlg.get(), &TXYModemSendDlg::error);
        dlg->initiateSendFile(QStringLiteral("/nonexistent/firmware.bin"));
        QCOMPARE(err.count(), 1);
        // Two changes mean the dialog went active and back again, so an owner following
        // activeChanged is left with a matching pair.
        QCOMPARE(active.count(), 2);
        QVERIFY(!dlg->active());
    }
};

QUILLMAR_TEST_MAIN(TestTXYModemSendDlg)
#include "tst_txymodemsenddlg.moc"
