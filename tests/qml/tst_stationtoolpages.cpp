/*
 * Runs the station tool pages and dialogs against a scripted TCP station and checks both what they
 * show and which bytes the station receives. The application, engine, main window and device view
 * are built once and shared; a test picks its station with useType(), opens the link with
 * connectLink() if it needs one, and creates its document with make(). Replies that only one test
 * needs are added after useType(), which clears the earlier ones. cleanup() then deletes the
 * created documents, closes the link and drops the recorded bytes, so that the next test starts
 * disconnected.
 */
#include "ttestenv.h"

#include "tapp.h"
#include "tcmdclient.h"
#include "tdeviceview.h"
#include "tfakestation.h"
#include "tiohistorylistmodel.h"
#include "tioclient.h"
#include "tmessageguard.h"
#include "tscriptedmessagedlg.h"
#include "ttestapp.h"
#include "ttooldialect.h"
#include "ttoolrig.h"
#include "ttoolteststation.h"
#include "tui.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

// The station tools' documents as the program shows them: inside a main window that declares the shared
// command client and the set-clock loader, with a device page that reports the link, against the fake station.
class TestStationToolPages : public QObject
{
    Q_OBJECT

    std::unique_ptr<TTestApp> m_app;
    // The engine holds only its address, so it must live until cleanupTestCase() has destroyed
    // m_app.
    TUI m_ui;
    std::unique_ptr<TDeviceView> m_view;
    TFakeStation m_station;
    // The default record source returns a copy of this whenever it is asked, so changing it in
    // place is enough to switch the station type.
    TStationSettings m_record;
    // Owned by the engine as its root object, so it is not deleted here and dangles once m_app is
    // reset.
    QQuickWindow *m_main = nullptr;
    // Documents made by the running test; they have no other owner, and cleanup() deletes them.
    QList<QObject *> m_made;

    QObject *mainItem(const char *name) const { return m_main->findChild<QObject *>(QLatin1String(name)); }

    // A document created in the main window, as pages and dialogs are.
    QObject *make(const QString &name)
    {
        // A qrc document loads synchronously, so a component that is not ready here has failed and
        // is not merely still loading.
        QQmlComponent component(m_app->engine(), QUrl(QStringLiteral("qrc:///qml/") + name));
        if (!component.isReady()) {
            qWarning() << component.errors();
            return nullptr;
        }
        // The main window's context lets the new document resolve that window's ids, such as
        // setClockDlgLoader. Creation is split in two so that the parent and the size are in place
        // before Component.onCompleted runs.
        QObject *object = component.beginCreate(qmlContext(m_main));
        if (auto *item = qobject_cast<QQuickItem *>(object)) {
            // This sets the visual parent only and passes no ownership, which is why the object is
            // also kept in m_made.
            item->setParentItem(m_main->contentItem());
            item->setSize(QSizeF(700, 500));
        }
        component.completeCreate();
        m_made << object;
        return object;
    }

    TCmdClient *cmdClient() const { return m_main->findChild<TCmdClient *>(QStringLiteral("cmdClient")); }

    // Sends an empty command to make the client open the link, then waits until it has completed
    // and the socket is connected. The result is true only if the device page reports the link as
    // well; without a connection it is false after 8 seconds.
    bool connectLink()
    {
        TCmdClient *client = cmdClient();
        bool done = false;
        // The context object of the connection below: when it goes out of scope the connection
        // goes too, so no later completion can write to the local flag.
        QObject guard;
        client->disconnectReceivers();
        connect(client, &TCmdClient::complete, &guard, [&done] { done = true; });
        client->sendCommand(QString(), QString());
        const bool ok = QTest::qWaitFor([&] { return done && m_app->app()->ioClient()->isConnected(); }, 8000);
        client->disconnectReceivers();
        QTest::qWait(20); // the page learns of the link through the link's queued notice
        return ok && m_view->ioConnected();
    }

    // Makes the fake station answer as the given type and puts the same type into the record. It
    // has to run before connectLink(), and before a test adds replies of its own, because it
    // removes all that were there.
    void useType(const QString &type)
    {
        m_record.stationType = type;
        m_station.clearReplies();
        m_station.addReply("!", TFakeStation::etx("\r\n"));
        TToolDialect::addReplies(m_station, type);
    }

private slots:
    void initTestCase()
    {
        // The defaults up to the record source are set before the main window is loaded, so that
        // they are in place when it creates its command client.
        TIOHistoryListModel::setCapacityOverride(256);
        TCmdClient::setDefaultTimings(TToolRig::fastTimings());
        // Must come before port() is read below, since the port is known only once the station
        // listens.
        QVERIFY(m_station.listen());
        m_record.connectSettings.connectType = TConnectSettings::TCPIP;
        m_record.connectSettings.tcpipHost = TFakeStation::host();
        m_record.connectSettings.tcpipPort = m_station.port();
        TCmdClient::setDefaultRecordSource([this] { return m_record; });

        m_app = std::make_unique<TTestApp>(TTestApp::WithEngine);
        m_ui.init();
        QQmlContext *root = m_app->engine()->rootContext();
        // Set before a document is loaded, so that bindings to ui resolve the first time they are
        // evaluated.
        root->setContextProperty(QStringLiteral("ui"), &m_ui);
        // The parts of the main window the tools rely on.
        const QByteArray mainQml = "import QtQuick 2.12\n"
                                   "import QtQuick.Controls 2.12\n"
                                   "ApplicationWindow {\n"
                                   "    id: mainWindow\n"
                                   "    visible: true\n"
                                   "    width: 800; height: 600\n"
                                   "    CmdClientDlg { id: cmdClientDlg; objectName: \"cmdClientDlg\"; z: 50 }\n"
                                   "    Loader {\n"
                                   "        id: setClockDlgLoader\n"
                                   "        objectName: \"setClockDlgLoader\"\n"
                                   "        active: false\n"
                                   "        source: \"qrc:///qml/SetClockDlg.qml\"\n"
                                   "    }\n"
                                   "}\n";
        // The URL places this inline text in the qml directory of the resources, which is how
        // CmdClientDlg is found as a neighbouring document without an import.
        m_app->engine()->loadData(mainQml, QUrl(QStringLiteral("qrc:///qml/TestMain.qml")));
        QVERIFY(!m_app->engine()->rootObjects().isEmpty());
        m_main = qobject_cast<QQuickWindow *>(m_app->engine()->rootObjects().first());
        QVERIFY(m_main);
        // The open device page, as a family page publishes itself.
        m_view = std::make_unique<TDeviceView>(nullptr, new TToolTestStation());
        // The name is set after the main window has loaded, which is enough for the documents that
        // make() creates later.
        root->setContextProperty(QStringLiteral("deviceView"), m_view.get());
    }

    // Runs after each test and each data row. The documents go first, while the client and the
    // link they use still exist; the recorded bytes go last, so that nothing sent while closing
    // counts for the next test.
    void cleanup()
    {
        for (QObject *o : qAsConst(m_made))
            delete o;
        m_made.clear();
        // Deactivating the loader destroys the set-clock dialog, so the next test that needs it
        // gets a fresh one.
        if (auto *loader = mainItem("setClockDlgLoader"))
            loader->setProperty("active", false);
        // The link may still be up when this returns, so the next line waits for it to close.
        emit m_app->app()->ioClient()->disconnect();
        QTRY_VERIFY(!m_app->app()->ioClient()->isConnected());
        m_station.clearRecorded();
    }

    void cleanupTestCase()
    {
        // The view and the application go before the defaults are reset, so the window's client no
        // longer exists when the record source, which captures this, is dropped.
        m_view.reset();
        m_app.reset();
        TCmdClient::setDefaultRecordSource({});
        TCmdClient::setDefaultTimings(TCmdClient::Timings());
    }

    void documentsLoadCleanly_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"Terminal.qml", "TerminalDlg.qml", "SetClock.qml", "SetClockDlg.qml", "SDI12.qml",
                                 "SDI12Dlg.qml", "Diagnostics.qml"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void documentsLoadCleanly()
    {
        // No link is opened here: the documents must load without warnings for a station that is
        // not connected.
        QFETCH(QString, name);
        useType(QStringLiteral("Kyrex 500"));
        // Created before the document, so that warnings raised while it loads are caught too.
        TMessageGuard guard;
        QObject *object = make(name);
        QVERIFY(object);
        // Gives queued calls and short timers of the new document time to run, and to warn, while
        // the guard is still listening.
        QTest::qWait(200);
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    // The page shows what the station sends, a backspace taking back a character, and keeps the newest 250000
    // characters; "Send" writes the command field with a carriage return.
    void terminalPage()
    {
        useType(QStringLiteral("Pexar2"));
        QVERIFY(connectLink());
        QObject *page = make(QStringLiteral("Terminal.qml"));
        QVERIFY(page);
        // The QML function hands its result back as a QVariant, so the call has to ask for that
        // type and convert afterwards.
        auto shown = [page] {
            QVariant text;
            QMetaObject::invokeMethod(page, "shownText", Q_RETURN_ARG(QVariant, text));
            return text.toString();
        };
        TIOHistoryListModel *history = m_app->app()->ioHistory();
        // The backspace removes the c, the d follows, and of the line end only the carriage return
        // is kept: "abd\r".
        history->addRxSlot("abc\bd\r\n");
        QTRY_COMPARE(shown(), QStringLiteral("abd\r"));
        // Backspaces also reach text from an earlier chunk and across a line end: the three remove
        // the carriage return, the d and the b, which leaves "a" before "xyz".
        history->addRxSlot("\b\b\bxyz");
        QTRY_COMPARE(shown(), QStringLiteral("axyz"));

        // Lines of 100 characters: the oldest go once the page holds 250000, and no line is cut in two
        // except the oldest one shown.
        QByteArray line(99, 'x');
        // Each line is now 100 characters, so the loop adds 26 times 10000, or 260000. With "axyz"
        // before and "END" after, that makes 260007, and the oldest 10007 have to go: "axyz", 100
        // whole lines and 3 characters of the next.
        line += '\r';
        for (int i = 0; i < 26; ++i)
            history->addRxSlot(line.repeated(100));
        history->addRxSlot("END");
        QTRY_VERIFY(shown().endsWith(QLatin1String("\rEND")));
        QCOMPARE(shown().size(), 250000);
        QCOMPARE(page->property("shownLength").toInt(), 250000);
        auto *view = page->findChild<QObject *>(QStringLiteral("terminalView"));
        QVERIFY(view);
        // The text is held as several entries of the view, not as a single one.
        QVERIFY(view->property("count").toInt() > 1);

        auto *field = page->findChild<QObject *>(QStringLiteral("commandField"));
        QVERIFY(field);
        field->setProperty("editText", QStringLiteral("ver"));
        // Drops what connecting has recorded, so that the comparison below sees only the bytes of
        // the button.
        m_station.clearRecorded();
        QVERIFY(QMetaObject::invokeMethod(page->findChild<QObject *>(QStringLiteral("sendButton")), "clicked"));
        QTRY_COMPARE(m_station.received(), QByteArray("ver\r"));
        QCOMPARE(page->property("commandHistory").toStringList().count(QStringLiteral("ver")), 1);
        QCOMPARE(field->property("editText").toString(), QString());
    }

    // The main window's set-clock dialog polls while it shows; its pollEnabled stops the poll.
    void setClockDialog()
    {
        useType(QStringLiteral("Kyrex 500"));
        QVERIFY(connectLink());
        QObject *loader = mainItem("setClockDlgLoader");
        QVERIFY(loader);
        // The loader works synchronously, so its item can be read on the next line.
        loader->setProperty("active", true);
        auto *dlg = loader->property("item").value<QObject *>();
        QVERIFY(dlg);
        dlg->setProperty("visible", true);
        auto *page = m_main->findChild<QObject *>(QStringLiteral("setClockPage"));
        QVERIFY(page);
        // The time comes from the station's reply, so reaching it shows that a read has gone
        // through.
        QTRY_COMPARE(page->property("stationTime").toString(), QStringLiteral("14:07:09"));
        // The client's display is inhibited while the dialog polls, and closing the dialog must
        // lift that again, as the last check verifies.
        QVERIFY(cmdClient()->inhibitDisplay());
        dlg->setProperty("pollEnabled", false);
        // Lets a read that is already on its way reach the station before the count is taken;
        // otherwise it would look like a poll that was not stopped.
        QTest::qWait(100);
        const int reads = m_station.commands().count("!time get");
        QTest::qWait(1300);
        QCOMPARE(m_station.commands().count("!time get"), reads);
        QVERIFY(QMetaObject::invokeMethod(dlg, "closeDialog"));
        QVERIFY(!dlg->property("visible").toBool());
        QVERIFY(!cmdClient()->inhibitDisplay());
    }

    // Hiding the SDI-12 dialog during a bus scan stops the scan at the station.
    void sdi12DialogStopsFindOnHide()
    {
        useType(QStringLiteral("Kyrex 500"));
        QVERIFY(connectLink());
        QObject *dlg = make(QStringLiteral("SDI12Dlg.qml"));
        QVERIFY(dlg);
        dlg->setProperty("visible", true);
        auto *page = dlg->findChild<QObject *>(QStringLiteral("sdi12Page"));
        QVERIFY(page);
        QCOMPARE(page->property("sdi12Commands").toStringList().size(), 19);
        m_station.clearRecorded();
        QVERIFY(QMetaObject::invokeMethod(page->findChild<QObject *>(QStringLiteral("findButton")), "clicked"));
        QVERIFY(page->property("isFindActive").toBool());
        // Waits for the scan command to arrive before hiding the dialog, so that the order of the
        // recorded bytes is certain.
        QTRY_COMPARE(m_station.received(), QByteArray("SDI FIND\r"));
        dlg->setProperty("visible", false);
        // The flag must drop at once on hiding, whereas the stop, a lone carriage return, needs
        // time to travel and is waited for.
        QVERIFY(!page->property("isFindActive").toBool());
        QTRY_COMPARE(m_station.received(), QByteArray("SDI FIND\r\r"));
    }

    // What is typed into the System Length dialog reaches the logger as typed after the confirmation, or, outside
    // the logger's 1 m to 850 m or no number, is refused with the range and nothing is sent: never the nearest
    // bound.
    void systemLengthTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("sent"); // empty: refused
        QTest::addColumn<QString>("told");    // part of the one message shown
        QTest::newRow("12.5") << "12.5" << QByteArray("!system systemlength set 12.5\r") << "Continue?";
        QTest::newRow("2000") << "2000" << QByteArray() << "between 1.00 and 850.00 m; 2000 was not sent";
        QTest::newRow("99999") << "99999" << QByteArray() << "between 1.00 and 850.00 m; 99999 was not sent";
        QTest::newRow("-5") << "-5" << QByteArray() << "between 1.00 and 850.00 m; -5 was not sent";
        // Exponent notation counts as a number, so this is refused for its range, and the message
        // repeats it as typed.
        QTest::newRow("1e9") << "1e9" << QByteArray() << "between 1.00 and 850.00 m; 1e9 was not sent";
        QTest::newRow("abc") << "abc" << QByteArray() << "must be a number";
    }

    void systemLengthTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, sent);
        QFETCH(QString, told);
        useType(QStringLiteral("Plovex lumeDax 1000"));
        m_station.addReply("!system systemlength get", TFakeStation::etx("System length is 12.5 m\r\n"));
        // The pattern accepts any value, so the station would confirm a wrong length too; the test
        // therefore looks at the bytes received, not at the reply.
        m_station.addPatternReply(QRegularExpression(QStringLiteral("^!system systemlength set ")),
                                  TFakeStation::etx("OK\r\n"));
        // The cast holds because initTestCase() gave the view this station type. Metric units make
        // the field and the messages use metres.
        static_cast<TToolTestStation *>(m_view->station())->metricUnits = true;
        TScriptedMessageDlg messages;
        messages.setAnswerImmediately(true);
        // One answer is enough, as each row must show exactly one message: the confirmation or the
        // refusal.
        messages.script({TScriptedMessageDlg::Accept});
        QVERIFY(connectLink());
        QObject *page = make(QStringLiteral("Diagnostics.qml"));
        QVERIFY(page);
        QTest::qWait(1000); // the tab's details read
        QVERIFY(QMetaObject::invokeMethod(page->findChild<QObject *>(QStringLiteral("systemLengthButton")), "clicked"));
        auto *field = page->findChild<QQuickItem *>(QStringLiteral("systemLengthField"));
        QVERIFY(field);
        QTRY_COMPARE(field->property("text").toString(), QStringLiteral("12.50"));
        // Drops the reads made so far, which leaves only what follows from the typed text.
        m_station.clearRecorded();
        // Key events reach the field only if its window is active and the field has the active
        // focus, so both are arranged before typing.
        m_main->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_main));
        field->forceActiveFocus();
        QVERIFY(QMetaObject::invokeMethod(field, "selectAll"));
        QTest::keyClick(m_main, Qt::Key_Delete);
        // Typing key by key goes through the field's own input handling, which setting the text
        // property would bypass.
        for (const QChar c : typed)
            QTest::keyClick(m_main, c.toLatin1());
        QCOMPARE(field->property("text").toString(), typed);
        QTest::keyClick(m_main, Qt::Key_Return);
        QTRY_COMPARE(messages.shown().size(), 1);
        QVERIFY2(messages.shown().first().text.contains(told), qPrintable(messages.shown().first().text));
        if (!sent.isEmpty()) {
            QTRY_VERIFY(m_station.received().contains(sent));
        } else {
            // That nothing was sent can only be shown by giving a command time to arrive.
            QTest::qWait(300);
            QVERIFY2(!m_station.received().contains("systemlength set"), m_station.received().constData());
        }
    }

    // The tab reads the details of a connected station, offers the tools of its type and opens them.
    void diagnosticsTab()
    {
        useType(QStringLiteral("Kyrex 500"));
        QVERIFY(connectLink());
        QObject *page = make(QStringLiteral("Diagnostics.qml"));
        QVERIFY(page);
        // Waits until the details have been read. The versions and byte counts below are compared
        // without waiting, so they must be there by the time this text is.
        QTRY_COMPARE(page->property("firmwareDiagnostics").toString(), QStringLiteral("Resets:\t3\r\n"));
        auto *versions = page->findChild<QObject *>(QStringLiteral("versionsBox"));
        QVERIFY(versions);
        QCOMPARE(versions->property("title").toString(), QStringLiteral("Firmware Versions"));
        QVERIFY(versions->property("text").toString().startsWith(QLatin1String("Quavon QV3-1 Version 8.29")));
        QVERIFY(page->findChild<QObject *>(QStringLiteral("countsBox"))->property("text").toString().startsWith(
            QLatin1String("Total bytes transmitted by Quillmar: ")));

        // Tests the effective visibility, so a button inside a hidden parent counts as hidden too.
        auto visible = [page](const char *name) {
            return page->findChild<QQuickItem *>(QLatin1String(name))->isVisible();
        };
        QVERIFY(!visible("detailsButton"));
        QVERIFY(visible("terminalButton"));
        QVERIFY(visible("sdi12Button"));
        QVERIFY(visible("setClockButton"));

        QVERIFY(QMetaObject::invokeMethod(page->findChild<QObject *>(QStringLiteral("setClockButton")), "clicked"));
        // This dialog belongs to the main window's loader, whereas the terminal dialog below comes
        // from a loader inside the page.
        auto *setClockDlg = mainItem("setClockDlgLoader")->property("item").value<QObject *>();
        QVERIFY(setClockDlg);
        QVERIFY(setClockDlg->property("visible").toBool());
        QVERIFY(QMetaObject::invokeMethod(setClockDlg, "closeDialog"));

        QVERIFY(QMetaObject::invokeMethod(page->findChild<QObject *>(QStringLiteral("terminalButton")), "clicked"));
        auto *terminal = page->findChild<QObject *>(QStringLiteral("terminalDlgLoader"))->property("item").value<QObject *>();
        QVERIFY(terminal);
        QVERIFY(terminal->property("visible").toBool());
        terminal->setProperty("visible", false);
    }

    void diagnosticsTabOfPexar()
    {
        // No link is opened, so the choice of tools has to follow from the station type alone, and
        // the versions read "Disconnected".
        useType(QStringLiteral("Pexar2"));
        QObject *page = make(QStringLiteral("Diagnostics.qml"));
        QVERIFY(page);
        QVERIFY(!page->findChild<QQuickItem *>(QStringLiteral("sdi12Button"))->isVisible());
        QVERIFY(!page->findChild<QQuickItem *>(QStringLiteral("setClockButton"))->isVisible());
        QCOMPARE(page->property("firmwareVersions").toString(), QStringLiteral("Disconnected"));
    }
};

QUILLMAR_TEST_MAIN(TestStationToolPages)
#include "tst_stationtoolpages.moc"
