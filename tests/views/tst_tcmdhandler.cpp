#include "ttestenv.h"

#include "tcmdclient.h"
#include "tcmdhandler.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"

#include <QApplication>
#include <QtTest>

#include <functional>

// The handler is driven through its command client's four result signals; the wire is tested elsewhere.
class TestTCmdHandler : public QObject
{
    Q_OBJECT

private:
    // Stands in for the message box. It records the text and keeps the accept function, so a test
    // decides when OK is pressed by calling pendingAccept. Only the latest accept function is
    // kept.
    struct Shower
    {
        QStringList texts;
        std::function<void()> pendingAccept;
        bool available = true;
        TCmdHandler::MessageShower fn()
        {
            // The lambda holds a pointer to this Shower, so it may only be called while the Shower
            // lives. In return, available is read at call time and can be changed after the
            // function has been handed over.
            return [this](const QString &text, const std::function<void()> &onAccept) {
                if (!available)
                    return false;
                texts << text;
                pendingAccept = onAccept;
                return true;
            };
        }
    };

private slots:
    void errorAndTimeoutWaitForOk_data()
    {
        QTest::addColumn<int>("code");
        // Cast to int because QFETCH needs the very type the column was declared with.
        QTest::newRow("error") << int(TLCResult::Error);
        QTest::newRow("timeout") << int(TLCResult::Timeout);
    }

    void errorAndTimeoutWaitForOk()
    {
        QFETCH(int, code);
        TCmdClient client;
        TCmdHandler handler(&client, nullptr);
        Shower shower;
        handler.setMessageShower(shower.fn());
        QList<TLCResult> got;
        handler.sendCommand(QStringLiteral("!SV"), QString(), [&got](TLCResult r) { got << r; });
        const QString text = QStringLiteral("Timed-out waiting for response.");
        if (code == TLCResult::Error)
            emit client.error(text);
        else
            emit client.timeout(text);
        QCOMPARE(shower.texts, QStringList{text});
        // The message has been shown, but the callback must still wait for OK.
        QVERIFY(got.isEmpty());
        // No further result of the command client reaches the handler until it sends again.
        emit client.complete(QStringLiteral("late"));
        QVERIFY(got.isEmpty());
        // Plays the OK press. The late "late" completion must not have replaced the waiting
        // result, so the code and text are still those of the error or timeout.
        shower.pendingAccept();
        QCOMPARE(got.size(), 1);
        QCOMPARE(got.first().code, code);
        QCOMPARE(got.first().text, text);
    }

    void messageFlagsOffDeliverAtOnce()
    {
        TCmdClient client;
        TCmdHandler handler(&client, nullptr);
        Shower shower;
        handler.setMessageShower(shower.fn());
        // Each flag governs its own kind of result, so both are switched off before one error and
        // one timeout are sent.
        handler.setShowErrorMessage(false);
        handler.setShowTimeoutMessage(false);
        QList<TLCResult> got;
        handler.sendCommand(QStringLiteral("!SV"), QString(), [&got](TLCResult r) { got << r; });
        emit client.error(QStringLiteral("e"));
        QCOMPARE(got.size(), 1);
        QCOMPARE(got.last().code, int(TLCResult::Error));
        // A second send is needed because the handler stops listening after a result; without it
        // the timeout would go unheard and the count would stay at 1.
        handler.sendCommand(QStringLiteral("!SV"), QString(), [&got](TLCResult r) { got << r; });
        emit client.timeout(QStringLiteral("t"));
        QCOMPARE(got.size(), 2);
        QCOMPARE(got.last().code, int(TLCResult::Timeout));
        QVERIFY(shower.texts.isEmpty());
    }

    // The message dialog busy with another message (or missing) must not swallow the result.
    void busyDialogStillCallsBack()
    {
        TCmdClient client;
        TCmdHandler handler(&client, nullptr);
        Shower shower;
        // Makes the shower refuse the message, so the count must reach 1 without any accept call.
        shower.available = false;
        handler.setMessageShower(shower.fn());
        QList<TLCResult> got;
        handler.sendCommand(QStringLiteral("!SV"), QString(), [&got](TLCResult r) { got << r; });
        emit client.error(QStringLiteral("I/O error"));
        QCOMPARE(got.size(), 1);
        QCOMPARE(got.first().code, int(TLCResult::Error));
        QCOMPARE(got.first().text, QStringLiteral("I/O error"));
    }

    // Through the message dialog: error icon, the client's text unchanged, one OK; the callback runs on OK.
    void messageDialogShowsErrorAndOkCallsBack()
    {
        TMessageDlg dlg;
        // With no shower set, the handler falls back on the dialog registered here. The
        // registration is taken back at the end because dlg is a local object.
        setMessageDlg(&dlg);
        TCmdClient client;
        TCmdHandler handler(&client, nullptr);
        QList<TLCResult> got;
        handler.sendCommand(QStringLiteral("!SV"), QString(), [&got](TLCResult r) { got << r; });
        const QString text = QStringLiteral("I/O error during command processing: The host closed the socket");
        emit client.error(text);
        QCOMPARE(dlg.text(), text);
        QCOMPARE(dlg.icon(), int(TMessageDlg::ErrorIcon));
        QCOMPARE(dlg.acceptText(), QStringLiteral("OK"));
        QVERIFY(dlg.rejectText().isEmpty());
        QVERIFY(got.isEmpty());
        // Emitting the signal by hand replaces the click on OK; the result must arrive during this
        // emit.
        emit dlg.accepted();
        QCOMPARE(got.size(), 1);
        QCOMPARE(got[0].code, int(TLCResult::Error));
        QCOMPARE(got[0].text, text);
        setMessageDlg(nullptr);
    }

    // The same through the real message dialog: one on screen already, so ours is dropped.
    void visibleMessageDialogStillCallsBack()
    {
        TMessageDlg dlg;
        // Already visible before the command fails, which makes the dialog count as busy. The
        // timeout is then delivered without waiting for an accepted signal.
        dlg.setVisible(true);
        setMessageDlg(&dlg);
        TCmdClient client;
        TCmdHandler handler(&client, nullptr);
        QList<TLCResult> got;
        handler.sendCommand(QStringLiteral("!SV"), QString(), [&got](TLCResult r) { got << r; });
        emit client.timeout(QStringLiteral("Timed-out"));
        QCOMPARE(got.size(), 1);
        QCOMPARE(got.first().code, int(TLCResult::Timeout));
        setMessageDlg(nullptr);
    }

    // Follows the count through three stages: cancel makes it 1 and a stray complete leaves it
    // there, a new send with complete makes it 2, and two more stray signals leave it at 2.
    // Neither outcome may bring up a message, hence the empty shower.texts at the end.
    void completeAndCancel()
    {
        TCmdClient client;
        TCmdHandler handler(&client, nullptr);
        Shower shower;
        handler.setMessageShower(shower.fn());
        QList<TLCResult> got;
        handler.sendCommand(QStringLiteral("!SV"), QString(), [&got](TLCResult r) { got << r; });
        emit client.cancel();
        QCOMPARE(got.size(), 1);
        QCOMPARE(got[0].code, int(TLCResult::Canceled));
        QVERIFY(got[0].text.isEmpty());
        // One result per command: after cancel the handler listens no more.
        emit client.complete(QStringLiteral("QV3 v1.2\r\n"));
        QCOMPARE(got.size(), 1);
        handler.sendCommand(QStringLiteral("!SV"), QString(), [&got](TLCResult r) { got << r; });
        emit client.complete(QStringLiteral("QV3 v1.2\r\n"));
        QCOMPARE(got.size(), 2);
        QCOMPARE(got[1].code, int(TLCResult::Complete));
        // The text arrives untrimmed, with its line ending.
        QCOMPARE(got[1].text, QStringLiteral("QV3 v1.2\r\n"));
        // Nor after complete: a result meant for another caller of the same client does not come here.
        emit client.error(QStringLiteral("someone else's"));
        emit client.complete(QStringLiteral("someone else's"));
        QCOMPARE(got.size(), 2);
        QVERIFY(shower.texts.isEmpty());
    }

    // An error box put away without OK (Escape, Back, the window frame) still reports the command, once.
    void dismissedErrorBoxStillCallsBack_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK") << "ok";
        QTest::newRow("Escape or Back") << "reject";
        QTest::newRow("window frame") << "frame";
    }

    // Runs the same timeout through three ways of closing the dialog: accepted, rejected, or
    // onClosedWithoutAction when neither button signal comes. Each must yield the same single
    // result.
    void dismissedErrorBoxStillCallsBack()
    {
        QFETCH(QString, how);
        TMessageDlg dlg;
        setMessageDlg(&dlg);
        TCmdClient client;
        TCmdHandler handler(&client, nullptr);
        QList<TLCResult> got;
        handler.sendCommand(QStringLiteral("!SV"), QString(), [&got](TLCResult r) { got << r; });
        // Plays the part of the view, which makes the dialog visible when show is emitted. It must
        // be connected before the timeout, or isVisible would still be false below.
        QObject::connect(&dlg, &TMessageDlg::show, &dlg, [&dlg] { dlg.setVisible(true); });
        emit client.timeout(QStringLiteral("Timed-out"));
        QVERIFY(dlg.isVisible());
        QVERIFY(got.isEmpty());
        // The dialog is hidden first and the outcome reported afterwards, in all three cases.
        dlg.setVisible(false);
        if (how == QLatin1String("ok"))
            emit dlg.accepted();
        else if (how == QLatin1String("reject"))
            emit dlg.rejected();
        else
            dlg.onClosedWithoutAction();
        QCOMPARE(got.size(), 1);
        QCOMPARE(got.first().code, int(TLCResult::Timeout));
        QCOMPARE(got.first().text, QStringLiteral("Timed-out"));
        emit dlg.accepted(); // a second signal (a close reported twice) changes nothing
        emit dlg.rejected();
        QCOMPARE(got.size(), 1);
        setMessageDlg(nullptr);
    }

    // An empty callback has to be skipped rather than called; the outcome can still be read from
    // result().
    void withoutCallbackNothingIsCalled()
    {
        TCmdClient client;
        TCmdHandler handler(&client, nullptr);
        handler.sendCommand(QStringLiteral("!SV"), QString(), TLCCallback());
        emit client.complete(QStringLiteral("ok"));
        QCOMPARE(handler.result().code, int(TLCResult::Complete));
    }

    void callbackGetsACopy()
    {
        TCmdClient client;
        TCmdHandler handler(&client, nullptr);
        TLCResult kept;
        handler.sendCommand(QStringLiteral("!SV"), QString(), [&kept](TLCResult r) { kept = r; });
        emit client.complete(QStringLiteral("first"));
        // The second command gives the handler a new result. Had the callback received a reference
        // to the handler's own result and kept it, the text would now read "second".
        handler.sendCommand(QStringLiteral("!SV"), QString(), TLCCallback());
        emit client.error(QStringLiteral("second"));
        QCOMPARE(kept.text, QStringLiteral("first"));
    }

    // The OK press of an earlier error delivers that error even after the handler moved on.
    void okAfterNextCommandDeliversTheEarlierResult()
    {
        TCmdClient client;
        TCmdHandler handler(&client, nullptr);
        Shower shower;
        handler.setMessageShower(shower.fn());
        QList<TLCResult> first;
        handler.sendCommand(QStringLiteral("!A"), QString(), [&first](TLCResult r) { first << r; });
        emit client.error(QStringLiteral("boom"));
        // Sent while the message for !A still waits for OK. Completing !B gives the handler a
        // newer result, "b", yet the accept function must deliver "boom" with the Error code, so
        // it needs its own copy of the result and callback.
        handler.sendCommand(QStringLiteral("!B"), QString(), TLCCallback());
        emit client.complete(QStringLiteral("b"));
        shower.pendingAccept();
        QCOMPARE(first.size(), 1);
        QCOMPARE(first[0].code, int(TLCResult::Error));
        QCOMPARE(first[0].text, QStringLiteral("boom"));
    }

    void noCommandClientCallsBackWithError()
    {
        // The cast gives the null pointer a definite type for choosing the constructor.
        TCmdHandler handler(static_cast<TCmdClient *>(nullptr), nullptr);
        QList<TLCResult> got;
        handler.sendCommand(QStringLiteral("!SV"), QString(), [&got](TLCResult r) { got << r; });
        // With no client there is no signal to wait for, so the error must have been delivered by
        // the time sendCommand returns. Only a non-empty text is required, not its wording.
        QCOMPARE(got.size(), 1);
        QCOMPARE(got[0].code, int(TLCResult::Error));
        QVERIFY(!got[0].text.isEmpty());
    }

    void handlerGoneBeforeOkRunsNothing()
    {
        TCmdClient client;
        Shower shower;
        int calls = 0;
        {
            // The inner block ends the handler's life while the accept function lives on in the
            // Shower, which is declared outside. Pressing OK afterwards must neither touch the
            // destroyed handler nor run the callback, so calls stays 0.
            TCmdHandler handler(&client, nullptr);
            handler.setMessageShower(shower.fn());
            handler.sendCommand(QStringLiteral("!SV"), QString(), [&calls](TLCResult) { ++calls; });
            emit client.error(QStringLiteral("e"));
        }
        shower.pendingAccept();
        QCOMPARE(calls, 0);
    }
};

// The .moc include below is needed because the Q_OBJECT class is defined in a .cpp file, so its
// generated code has to be compiled here, after the class.
QUILLMAR_TEST_MAIN(TestTCmdHandler)
#include "tst_tcmdhandler.moc"
