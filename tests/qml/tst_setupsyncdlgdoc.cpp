/*
 * Drives the dialog through its QML buttons, real key events and its C++ methods, and counts the
 * signals that come out. One engine and one host window serve the whole run, while each test
 * function and data row gets a new dialog from init() and loses it in cleanup(). A test normally
 * shows the dialog first, waits for its window, then attaches signal spies and acts. Short waits
 * after an action give a late, unwanted second report time to arrive before the counts are read.
 */
#include "ttestenv.h"

#include "tmessageguard.h"
#include "tsetupsyncdlg.h"
#include "ttestapp.h"
#include "tui.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The station record as the document reads it: only its picture.
class TStationPicture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString imageSource READ imageSource CONSTANT)
public:
    // A fixed value is enough, and since the property is CONSTANT the bindings need no change
    // signal.
    QString imageSource() const { return QStringLiteral("qrc:/Images/WiFiIcon.png"); }
};

// The setup sync dialog made from "SetupSyncDlg.qml" over a page: its four choices from buttons and keys, each
// reported once, the reboot notice, and the same dialog shown again.
class TestSetupSyncDlgDoc : public QObject
{
    Q_OBJECT

    std::unique_ptr<TTestApp> m_app;
    TUI m_ui;
    TStationPicture m_picture;
    std::unique_ptr<QObject> m_root;
    std::unique_ptr<TSetupSyncDlg> m_dlg;

    // Looked up on every call and not stored, because m_dlg points to a different dialog in each
    // test.
    QObject *dialog() const { return m_dlg->findChild<QObject *>(QStringLiteral("syncDialog")); }
    // The buttons and notices are searched for under the content item, and its window is the one
    // that receives the keys and is measured.
    QQuickItem *frame() const { return dialog()->property("contentItem").value<QQuickItem *>(); }
    QQuickItem *item(const char *name) const { return frame()->findChild<QQuickItem *>(QLatin1String(name)); }
    bool dialogVisible() const { return dialog()->property("visible").toBool(); }

    void showDialog()
    {
        // show is a signal of the dialog, so emitting it is the request to open. An item has no
        // window until it is placed in one, hence the null test before isVisible().
        emit m_dlg->show();
        QTRY_VERIFY(frame()->window() && frame()->window()->isVisible());
    }

private slots:
    void initTestCase()
    {
        m_app = std::make_unique<TTestApp>(TTestApp::WithEngine);
        m_ui.init();
        m_app->engine()->rootContext()->setContextProperty(QStringLiteral("ui"), &m_ui);
        // Both context properties are in place before any document is created, so none is
        // evaluated without them.
        m_app->engine()->rootContext()->setContextProperty(QStringLiteral("stationSettings"), &m_picture);
        QQmlComponent component(m_app->engine());
        // A visible host window whose "page" item becomes the parent of each dialog. The document
        // is given as text, and the URL serves as its base address and its name in error messages.
        component.setData("import QtQuick 2.12\nimport QtQuick.Window 2.12\n"
                          "Window { width: 640; height: 480; visible: true\n"
                          "  Item { objectName: \"page\"; anchors.fill: parent } }",
                          QUrl(QStringLiteral("qrc:/qml/SyncHost.qml")));
        m_root.reset(component.create());
        QVERIFY2(m_root, qPrintable(component.errorString()));
    }

    // Qt Test calls this before every test function and every data row, so flags, title and
    // visibility set by one test do not reach the next.
    void init()
    {
        auto *page = m_root->findChild<QQuickItem *>(QStringLiteral("page"));
        QVERIFY(page);
        // The unique_ptr deletes the dialog in cleanup(), while the page it hangs on still exists;
        // the page goes only in cleanupTestCase().
        m_dlg.reset(createSetupSyncDlg(page));
        QVERIFY(m_dlg);
        QCOMPARE(m_dlg->parentItem(), page);
        QVERIFY(dialog());
    }

    void cleanup() { m_dlg.reset(); }

    void cleanupTestCase()
    {
        // The host window is deleted before the application whose engine made it.
        m_root.reset();
        m_app.reset();
    }

    // Send, get and "Do Nothing" close the dialog before they report; "View Differences" keeps it open. Each
    // choice is reported once, and no hide counts as a second "Do Nothing".
    void buttons_data()
    {
        // Column names and types have to match the QFETCH calls in buttons(). The signal column
        // holds a key of the counts map there.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<bool>("closes");
        QTest::newRow("send") << "sendButton" << "sendSetup" << true;
        QTest::newRow("get") << "getButton" << "getSetup" << true;
        QTest::newRow("view differences") << "viewDiffsButton" << "viewDifferences" << false;
        QTest::newRow("do nothing") << "doNothingButton" << "doNothing" << true;
    }

    void buttons()
    {
        QFETCH(QString, button);
        QFETCH(QString, signal);
        QFETCH(bool, closes);
        TMessageGuard guard;
        showDialog();
        // Starts as true, so a closing button passes only if a report arrives while the dialog is
        // already hidden.
        bool visibleAtReport = true;
        QSignalSpy send(m_dlg.get(), &TSetupSyncDlg::sendSetup);
        QSignalSpy get(m_dlg.get(), &TSetupSyncDlg::getSetup);
        QSignalSpy diffs(m_dlg.get(), &TSetupSyncDlg::viewDifferences);
        QSignalSpy nothing(m_dlg.get(), &TSetupSyncDlg::doNothing);
        // Runs inside the emission and so catches the visibility at the moment of the report,
        // which a check after the click could not tell apart.
        const auto record = [&] { visibleAtReport = dialogVisible(); };
        connect(m_dlg.get(), &TSetupSyncDlg::sendSetup, this, record);
        connect(m_dlg.get(), &TSetupSyncDlg::getSetup, this, record);
        connect(m_dlg.get(), &TSetupSyncDlg::viewDifferences, this, record);
        connect(m_dlg.get(), &TSetupSyncDlg::doNothing, this, record);

        QVERIFY(QMetaObject::invokeMethod(item(qPrintable(button)), "clicked"));
        // Leaves time for a "Do Nothing" caused by the hide itself, which would then show up in
        // the counts.
        QTest::qWait(50);
        // All four signals are compared, not just the expected one: for "send" the map must read
        // sendSetup 1 and the other three 0.
        const QMap<QString, int> counts{{"sendSetup", send.count()},
                                        {"getSetup", get.count()},
                                        {"viewDifferences", diffs.count()},
                                        {"doNothing", nothing.count()}};
        for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
            QCOMPARE(it.value(), it.key() == signal ? 1 : 0);
        QCOMPARE(visibleAtReport, !closes);
        QCOMPARE(dialogVisible(), !closes);
        // The record connections write to a local variable, so they are cut before it goes out of
        // scope and before the extra "Do Nothing" below.
        disconnect(m_dlg.get(), nullptr, this, nullptr);
        // "View Differences" left the dialog open; it is closed here, after the counts have been
        // checked.
        if (!closes)
            m_dlg->pressDoNothing();
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    // Escape is "Do Nothing"; Return on a focused button does what its click does, closing included.
    void keys_data()
    {
        // The sends and nothings columns add up to 1 in each row, which the wait in keys() relies
        // on.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("sends");
        QTest::addColumn<int>("nothings");
        QTest::newRow("escape") << int(Qt::Key_Escape) << "sendButton" << 0 << 1;
        QTest::newRow("return on send") << int(Qt::Key_Return) << "sendButton" << 1 << 0;
        QTest::newRow("enter on do nothing") << int(Qt::Key_Enter) << "doNothingButton" << 0 << 1;
    }

    void keys()
    {
        QFETCH(int, key);
        QFETCH(QString, focus);
        QFETCH(int, sends);
        QFETCH(int, nothings);
        TMessageGuard guard;
        showDialog();
        QQuickWindow *window = frame()->window();
        // An item gets active focus only in an active window, so activation is requested first and
        // the focus is waited for before the key is sent.
        window->requestActivate();
        item(qPrintable(focus))->forceActiveFocus();
        QTRY_VERIFY(item(qPrintable(focus))->hasActiveFocus());
        QSignalSpy send(m_dlg.get(), &TSetupSyncDlg::sendSetup);
        QSignalSpy nothing(m_dlg.get(), &TSetupSyncDlg::doNothing);
        QTest::keyClick(window, Qt::Key(key));
        // Waiting for the sum ends on either signal, so a wrong choice fails at the exact compares
        // below and not by running out of time.
        QTRY_COMPARE(send.count() + nothing.count(), 1);
        QCOMPARE(send.count(), sends);
        QCOMPARE(nothing.count(), nothings);
        QVERIFY(!dialogVisible());
        QVERIFY(m_dlg->dismissedByChoice());
        // The second look at the count catches a "Do Nothing" sent late by the hide: after Return
        // on send it must still be 0.
        QTest::qWait(50);
        QCOMPARE(nothing.count(), nothings);
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    // The same dialog shown again and closed by its window, not a button, reports "Do Nothing" once.
    void reusedDialogClosedByWindow()
    {
        TMessageGuard guard;
        QSignalSpy nothing(m_dlg.get(), &TSetupSyncDlg::doNothing);
        showDialog();
        // The first round ends with a choice, which sets the dismissed state that the second
        // showing has to clear.
        QMetaObject::invokeMethod(item("sendButton"), "clicked");
        QCOMPARE(nothing.count(), 0);
        showDialog();
        // If the flag survived from the first round, the close below could pass for one already
        // reported and "Do Nothing" would be missing.
        QVERIFY(!m_dlg->dismissedByChoice());
        dialog()->setProperty("visible", false); // the window's close control
        QTRY_COMPARE(nothing.count(), 1);
        QTest::qWait(50);
        QCOMPARE(nothing.count(), 1);
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    void rebootNoticeAndDisabledDifferences()
    {
        TMessageGuard guard;
        m_dlg->setRebootRequired(true);
        m_dlg->setViewDifferencesEnabled(false);
        showDialog();
        QCOMPARE(item("sendButton")->property("text").toString(), QStringLiteral("Send Setup to Station and Reboot"));
        QVERIFY(item("rebootNotice")->isVisible());
        QVERIFY(!item("viewDiffsButton")->isEnabled());
        QSignalSpy diffs(m_dlg.get(), &TSetupSyncDlg::viewDifferences);
        // Calls the method directly and so bypasses the disabled button: the method has to refuse
        // by itself.
        m_dlg->pressViewDifferences();
        QCOMPARE(diffs.count(), 0);

        // Changed while the dialog is open, so the button text and the notice have to follow
        // without a new show.
        m_dlg->setRebootRequired(false);
        QCOMPARE(item("sendButton")->property("text").toString(), QStringLiteral("Send Setup to Station"));
        QVERIFY(!item("rebootNotice")->isVisible());
        m_dlg->pressDoNothing();
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    // A station whose setup Quillmar never read: the notice says so and the get button has the focus, so Enter
    // gets the station's setup; otherwise "Do Nothing" has it.
    void unreadStationSetupOffersTheGetFirst_data()
    {
        QTest::addColumn<bool>("unread");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("focused");
        QTest::newRow("never read") << true << "Quillmar has not read this station's setup yet." << "getButton";
        QTest::newRow("read before") << false << "The setup has changed!" << "doNothingButton";
    }

    void unreadStationSetupOffersTheGetFirst()
    {
        QFETCH(bool, unread);
        QFETCH(QString, notice);
        QFETCH(QString, focused);
        TMessageGuard guard;
        // Set before the dialog is shown, since the focus is expected to be in place once it
        // opens.
        m_dlg->setStationSetupUnread(unread);
        showDialog();
        frame()->window()->requestActivate();
        QCOMPARE(item("syncNotice")->property("text").toString(), notice);
        QTRY_VERIFY(item(qPrintable(focused))->hasActiveFocus());
        QSignalSpy get(m_dlg.get(), &TSetupSyncDlg::getSetup);
        QSignalSpy nothing(m_dlg.get(), &TSetupSyncDlg::doNothing);
        QTest::keyClick(frame()->window(), Qt::Key_Return);
        // Exactly one signal in total, so the get count settles both: 1 means get and no "Do
        // Nothing", 0 means the reverse.
        QTRY_COMPARE(get.count() + nothing.count(), 1);
        QCOMPARE(get.count(), unread ? 1 : 0);
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    // The dialog is as tall as its choices: "Do Nothing" is the last thing in it, with no empty band below.
    void noEmptyBandBelowTheChoices_data()
    {
        // Both heights are tried because the reboot notice takes up room above the last button.
        QTest::addColumn<bool>("reboot");
        QTest::newRow("plain") << false;
        QTest::newRow("reboot notice") << true;
    }

    void noEmptyBandBelowTheChoices()
    {
        QFETCH(bool, reboot);
        m_dlg->setRebootRequired(reboot);
        showDialog();
        QQuickItem *last = item("doNothingButton");
        QQuickWindow *window = frame()->window();
        // Below "Do Nothing": the window's room left once the dialog is laid out (negative: it runs past).
        const auto below = [&] { return window->height() - last->mapToScene(QPointF(0, last->height())).y(); };
        // Retried because the layout may settle after the window appears. With a window 300 high
        // and the button's lower edge at 292, below() is 8; the extra 1 allows for fractions of a
        // pixel.
        QTRY_VERIFY2(below() >= 0 && below() <= m_ui.defaultSpacing() + 1,
                     qPrintable(QStringLiteral("%1 px below \"Do Nothing\"").arg(below())));
        m_dlg->pressDoNothing();
    }

    void titleChangesOnlyOnADifferentText()
    {
        // Needs no visible dialog. Setting the current title again must stay silent, and the
        // second text has to differ from the initial title for the count to reach 1.
        QSignalSpy title(m_dlg.get(), &TSetupSyncDlg::titleChanged);
        m_dlg->setTitle(m_dlg->title());
        QCOMPARE(title.count(), 0);
        m_dlg->setTitle(QStringLiteral("Setups differ"));
        QCOMPARE(title.count(), 1);
    }
};

// The classes with Q_OBJECT are defined in this .cpp, so the moc output is included after them.
QUILLMAR_TEST_MAIN(TestSetupSyncDlgDoc)
#include "tst_setupsyncdlgdoc.moc"
