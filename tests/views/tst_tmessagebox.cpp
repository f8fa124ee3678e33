/*
 * Checks how messageBox and autoHideMessageBox fill the registered message dialog and pass its
 * answer to the receivers. Declaring a TScriptedMessageDlg is enough to make it that dialog; it
 * notes what is shown and answers either by script from the event loop or at once through
 * answer(). Receivers are callables or an object with a SLOT or SIGNAL string. The registered
 * dialog and the settings are global, so cleanup resets both.
 */
#include "ttestenv.h"

#include "tappsettings.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tscriptedmessagedlg.h"

#include <QApplication>
#include <QSettings>
#include <QtTest>

#include <memory>

// A receiver with slots and a signal, as pages give them in string form.
class TReceiver : public QObject
{
    Q_OBJECT
public:
    // Counters rather than flags, so that a receiver called twice is noticed.
    int yes = 0;
    int no = 0;
    int option = 0;
public slots:
    void onYes() { ++yes; }
    void onNo() { ++no; }
    void onOption() { ++option; }
signals:
    // Has no code of its own; a message can name it as a receiver and thereby emit it.
    void forwarded();
};

class TestTMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // The test's own dialog is already destroyed here, so no pointer to it may stay
        // registered.
        setMessageDlg(nullptr);
        // settings() hands over an object that the caller has to delete.
        std::unique_ptr<QSettings> settings(TAppSettings::settings());
        // An answer remembered by one test would suppress the box in another.
        settings->clear();
    }

    // A message without a dialog is dropped: it must neither crash nor count as accepted.
    void withoutDialogNothingRuns()
    {
        setMessageDlg(nullptr);
        QVERIFY(!findMessageDlg());
        bool ran = false;
        messageBox(QStringLiteral("early"), TMessageDlg::ErrorIcon, QStringLiteral("OK"), [&] { ran = true; });
        QVERIFY(!ran);
    }

    void fillsTheDialog()
    {
        TScriptedMessageDlg dlg;
        TReceiver r;
        // The receivers follow in the order of the buttons: accept, reject, option. The last
        // argument says that the option button closes the dialog.
        messageBox(QStringLiteral("Save station?"), TMessageDlg::WarningIcon, QStringLiteral("Yes"),
                   QStringLiteral("No"), QStringLiteral("Cancel"), &r, SLOT(onYes()), &r, SLOT(onNo()), &r,
                   SLOT(onOption()), true);
        QCOMPARE(dlg.shown().size(), 1);
        const auto &s = dlg.shown().first();
        QCOMPARE(s.text, QStringLiteral("Save station?"));
        QCOMPARE(s.icon, int(TMessageDlg::WarningIcon));
        QCOMPARE(s.acceptText, QStringLiteral("Yes"));
        QCOMPARE(s.rejectText, QStringLiteral("No"));
        QCOMPARE(s.optionText, QStringLiteral("Cancel"));
        QVERIFY(s.optionClosesDialog);
        QVERIFY(dlg.title().isEmpty());
        QCOMPARE(dlg.modality(), 2);
        QCOMPARE(dlg.z(), 100.0);
        // answer() calls the receiver before it returns, so the counters can be compared at once.
        dlg.answer(TScriptedMessageDlg::Option);
        QCOMPARE(r.option, 1);
        QCOMPARE(r.yes + r.no, 0);
    }

    void answerReachesOnlyItsReceiver_data()
    {
        // The enum travels through the table as int and is cast back where the script is set.
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("yes");
        QTest::addColumn<int>("no");
        QTest::newRow("accept") << int(TScriptedMessageDlg::Accept) << 1 << 0;
        QTest::newRow("reject") << int(TScriptedMessageDlg::Reject) << 0 << 1;
    }

    void answerReachesOnlyItsReceiver()
    {
        QFETCH(int, answer);
        QFETCH(int, yes);
        QFETCH(int, no);
        TScriptedMessageDlg dlg;
        dlg.script({TScriptedMessageDlg::Answer(answer)});
        int fYes = 0;
        int fNo = 0;
        messageBox(QStringLiteral("Q?"), TMessageDlg::WarningIcon, QStringLiteral("Yes"), QStringLiteral("No"),
                   [&] { ++fYes; }, [&] { ++fNo; });
        // The answer comes from the event loop, not inside the call.
        QCOMPARE(fYes + fNo, 0);
        // Waiting for the sum ends with either receiver; the two comparisons after it tell which
        // one ran.
        QTRY_COMPARE(fYes + fNo, 1);
        QCOMPARE(fYes, yes);
        QCOMPARE(fNo, no);
        QVERIFY(!dlg.isVisible());
    }

    // A message that arrives while another is on screen is not queued. Its text does not replace
    // the first, and its receiver does not run when the first is answered.
    void secondMessageWhileShowingIsDropped()
    {
        TScriptedMessageDlg dlg;
        TReceiver first;
        TReceiver second;
        messageBox(QStringLiteral("first"), TMessageDlg::WarningIcon, QStringLiteral("Yes"), QStringLiteral("No"),
                   QString(), &first, SLOT(onYes()));
        messageBox(QStringLiteral("second"), TMessageDlg::WarningIcon, QStringLiteral("Yes"), QStringLiteral("No"),
                   QString(), &second, SLOT(onYes()));
        QCOMPARE(dlg.shown().size(), 1);
        QCOMPARE(dlg.text(), QStringLiteral("first"));
        dlg.answer(TScriptedMessageDlg::Accept);
        QCOMPARE(first.yes, 1);
        QCOMPARE(second.yes, 0);
    }

    // A receiver may show the next message from inside the answer. For this the dialog must count
    // as closed before the receiver runs, or the second message would be dropped like any that
    // arrives while one is showing.
    void receiverMayAskAgain()
    {
        TScriptedMessageDlg dlg;
        int firstYes = 0;
        int secondYes = 0;
        messageBox(QStringLiteral("first"), TMessageDlg::WarningIcon, QStringLiteral("OK"), [&] {
            ++firstYes;
            messageBox(QStringLiteral("second"), TMessageDlg::InformationIcon, QStringLiteral("OK"),
                       [&] { ++secondYes; });
        });
        dlg.answer(TScriptedMessageDlg::Accept);
        // The second message is already on screen when answer() returns, because the receiver ran
        // within it.
        QCOMPARE(dlg.shown().size(), 2);
        QVERIFY(dlg.isVisible());
        dlg.answer(TScriptedMessageDlg::Accept);
        // The first message's receiver was dropped by the second message's reset.
        QCOMPARE(firstYes, 1);
        QCOMPARE(secondYes, 1);
    }

    // With false as the last argument the option button leaves the dialog open, so the same
    // message can fire it again. Accept and reject get empty functions, which are allowed and do
    // nothing.
    void optionThatStaysOpenFiresEachTime()
    {
        TScriptedMessageDlg dlg;
        int options = 0;
        messageBox(QStringLiteral("three"), TMessageDlg::WarningIcon, QStringLiteral("Yes"), QStringLiteral("No"),
                   QStringLiteral("Details"), std::function<void()>(), std::function<void()>(),
                   [&] { ++options; }, false);
        dlg.answer(TScriptedMessageDlg::Option);
        QVERIFY(dlg.isVisible());
        dlg.answer(TScriptedMessageDlg::Option);
        QCOMPARE(options, 2);
    }

    // The receiver may be given as a SIGNAL string: accepting then emits that signal on the
    // object.
    void signalReceiverIsReEmitted()
    {
        TScriptedMessageDlg dlg;
        TReceiver r;
        QSignalSpy spy(&r, &TReceiver::forwarded);
        messageBox(QStringLiteral("Exit?"), TMessageDlg::WarningIcon, QStringLiteral("Yes"), QStringLiteral("No"),
                   QString(), &r, SIGNAL(forwarded()));
        dlg.answer(TScriptedMessageDlg::Accept);
        QCOMPARE(spy.size(), 1);
    }

    void rememberedAnswerSkipsTheBox()
    {
        // The value under this key decides whether the box is skipped; true means that it stays
        // hidden.
        const QString key = QStringLiteral("HideNimbrelCloudWarnings");
        TScriptedMessageDlg dlg;
        TReceiver r;
        // Rejecting with the box ticked stores nothing: the warning keeps appearing.
        dlg.setCheckboxTicked(true);
        dlg.script({TScriptedMessageDlg::Reject});
        autoHideMessageBox(QStringLiteral("Cloud?"), TMessageDlg::WarningIcon, QStringLiteral("OK"),
                           QStringLiteral("Cancel"), &r, SLOT(onYes()), &r, SLOT(onNo()),
                           QStringLiteral("Don't show this again"), key);
        QTRY_COMPARE(r.no, 1);
        QCOMPARE(dlg.shown().last().checkboxKey, key);
        {
            std::unique_ptr<QSettings> settings(TAppSettings::settings());
            // Asks for the key itself and not its value: a stored false would also be wrong here.
            QVERIFY(!settings->contains(key));
        }
        // Accepting with the box ticked stores true ...
        dlg.script({TScriptedMessageDlg::Accept});
        autoHideMessageBox(QStringLiteral("Cloud?"), TMessageDlg::WarningIcon, QStringLiteral("OK"),
                           QStringLiteral("Cancel"), &r, SLOT(onYes()), &r, SLOT(onNo()),
                           QStringLiteral("Don't show this again"), key);
        QTRY_COMPARE(r.yes, 1);
        QCOMPARE(dlg.shown().size(), 2);
        // ... and the next time nothing shows: the accept receiver runs at once.
        autoHideMessageBox(QStringLiteral("Cloud?"), TMessageDlg::WarningIcon, QStringLiteral("OK"),
                           QStringLiteral("Cancel"), &r, SLOT(onYes()), &r, SLOT(onNo()),
                           QStringLiteral("Don't show this again"), key);
        // Compared without waiting, since the receiver has to run inside the call when the box is
        // skipped. The count of shown messages stays at 2.
        QCOMPARE(r.yes, 2);
        QCOMPARE(dlg.shown().size(), 2);
        QVERIFY(!dlg.isVisible());

        // Clearing the remembered answer (what the options dialog's switch does) brings the box back.
        TAppSettings::scopedSettings()->setValue(key, false);
        autoHideMessageBox(QStringLiteral("Cloud?"), TMessageDlg::WarningIcon, QStringLiteral("OK"),
                           QStringLiteral("Cancel"), &r, SLOT(onYes()), &r, SLOT(onNo()),
                           QStringLiteral("Don't show this again"), key);
        // The box is on screen again and unanswered, so the accept count stays where it was.
        QCOMPARE(dlg.shown().size(), 3);
        QCOMPARE(r.yes, 2);
    }

    // With a remembered answer the receiver would normally run at once. A message already showing
    // takes precedence: the new call is dropped whole, receiver included.
    void rememberedAnswerDoesNotBypassAMessageOnScreen()
    {
        const QString key = QStringLiteral("hideActiveFtpWarning");
        {
            std::unique_ptr<QSettings> settings(TAppSettings::settings());
            // The same value that accepting with the box ticked would store.
            settings->setValue(key, true);
        }
        TScriptedMessageDlg dlg;
        TReceiver r;
        // Has no script and is not answered, so it is still showing when the next call comes.
        messageBox(QStringLiteral("on screen"), TMessageDlg::ErrorIcon, QStringLiteral("OK"));
        autoHideMessageBox(QStringLiteral("FTP?"), TMessageDlg::WarningIcon, QStringLiteral("OK"), QString(), &r,
                           SLOT(onYes()), nullptr, nullptr, QStringLiteral("Don't show this again"), key);
        QCOMPARE(r.yes, 0);
        QCOMPARE(dlg.text(), QStringLiteral("on screen"));
    }
};

QUILLMAR_TEST_MAIN(TestTMessageBox)
#include "tst_tmessagebox.moc"
