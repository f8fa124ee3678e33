/*
 * Drives the Scripts tab end to end in one long test, in which each step builds on the state left
 * by the one before. initTestCase prepares the timings, the stations database and model, and a
 * main window with a stack view; scriptsTab then starts a fake station, points the model's current
 * station at it and has the window push the device page. From there the test reads status and
 * functions, tests the script, types into the editor and leaves the page. The page is made by the
 * window, so the test finds it again through the stack view and the visual tree.
 */
#include "ttestenv.h"

#include "checksums.h"
#include "tapp.h"
#include "tcmdclient.h"
#include "tfakeappmenu.h"
#include "tfakeqv3dialect.h"
#include "tfakescriptstation.h"
#include "tfakestation.h"
#include "tfirmwareversion.h"
#include "tioclient.h"
#include "tmessageguard.h"
#include "tqv3.h"
#include "tqv3deviceview.h"
#include "tqv3scripts.h"
#include "tscriptedmessagedlg.h"
#include "tsensorimageprovider.h"
#include "tscripthelper.h"
#include "tstationsdatabase.h"
#include "tstationsettingsmodel.h"
#include "ttabmgr.h"
#include "ttestapp.h"
#include "tui.h"

#include <QAbstractItemModel>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

namespace {
// The station name, recording on, and one active task: S1 running my_task is what gives the count
// of one active task checked later.
const QByteArray kSetup = "!STATION NAME=Weir 7\r\n!RECORDING=On\r\n!S1 ACTIVE=On\r\n!S1 SCRIPT FUNCTION=my_task\r\n";
// Two decorated functions, my_task and level, hence the two available functions expected of the
// tab. The lines end in CRLF, the form the script is kept in.
const QByteArray kScript = "@TASK\r\ndef my_task():\r\n    pass\r\n@MEASUREMENT\r\ndef level(v):\r\n    return v\r\n";
} // namespace

// The Scripts tab inside the QV3 page as the program shows it: the page pushed onto the main window's stack
// against the fake QV3 station, the tab selected, its document made without a warning, the status read, the
// functions listed, the script tested (loaded first, as the station holds another) and the results shown.
class TestQV3ScriptsDoc : public QObject
{
    Q_OBJECT

    std::unique_ptr<TTestApp> m_app;
    // The QML context keeps only its address, so it must still exist when cleanupTestCase destroys
    // the engine.
    TUI m_ui;
    std::unique_ptr<TStationsDatabase> m_db;
    // Registered both as the global model and as a context property, neither of which owns it;
    // cleanupTestCase therefore removes the engine and the global pointer before the model.
    std::unique_ptr<TStationSettingsModel> m_model;
    std::unique_ptr<TFakeStation> m_station;
    // Holds a plain pointer to the station, so it has to be destroyed first, as the end of
    // scriptsTab does.
    std::unique_ptr<TFakeScriptStation> m_script;
    std::unique_ptr<TScriptedMessageDlg> m_dlg;
    std::unique_ptr<TFakeAppMenu> m_menu;
    QQuickWindow *m_main = nullptr;

    // Items made by loaders are found through the visual tree.
    template <typename T>
    static T *findItem(QQuickItem *root, const QString &name = QString())
    {
        // Depth first, and each child is tested before its own children. The root itself is not
        // tested, and an empty name accepts the first item of the type T.
        for (QQuickItem *child : root->childItems()) {
            if (auto *t = qobject_cast<T *>(child); t && (name.isEmpty() || child->objectName() == name))
                return t;
            if (T *found = findItem<T>(child, name))
                return found;
        }
        return nullptr;
    }

    // Sends key clicks to the window, which passes them to the item with the active focus. The
    // text area is thus edited the way a user would do it, unlike with a property write.
    static void typeInto(QQuickWindow *window, const char *text)
    {
        for (const char *c = text; *c; ++c)
            QTest::keyClick(window, *c);
    }

    // Looked up on each call by the object name given in the inline main window.
    QObject *stack() const { return m_main->findChild<QObject *>(QStringLiteral("stackView")); }
    // Null while the top of the stack is something else, such as the plain Item the stack starts
    // with. That makes it usable as a condition to wait for.
    TQV3DeviceView *page() const
    {
        QQuickItem *top = stack()->property("currentItem").value<QQuickItem *>();
        return qobject_cast<TQV3DeviceView *>(top);
    }

private slots:
    void initTestCase()
    {
        // The delays are cut to 10 to keep the test short, while the response limits stay at 4000
        // so that a slow machine does not cause a false timeout. The defaults are set before the
        // window creates its client.
        TCmdClient::Timings t;
        t.responseLong = 4000;
        t.responseShort = 4000;
        t.wakeRemote = 4000;
        t.connectDelay = 10;
        t.wakeAfterConnect = 10;
        t.commandAfterConnect = 10;
        t.cancelAfterClose = 10;
        TCmdClient::setDefaultTimings(t);
        TScriptHelper::Timings s;
        s.transferTimeoutMs = 5000;
        s.saveTickMs = 20;
        s.cancelDelayMs = 10;
        s.testTimeoutMs = 5000;
        TScriptHelper::setDefaultTimings(s);

        m_app = std::make_unique<TTestApp>(TTestApp::WithEngine);
        m_ui.init();
        // The database is opened before the model is created and its table initialized.
        m_db = std::make_unique<TStationsDatabase>();
        QVERIFY(m_db->openStationsDatabase());
        m_model = std::make_unique<TStationSettingsModel>();
        TStationSettingsModel::setGlobal(m_model.get());
        m_model->initializeTable();
        QQmlContext *root = m_app->engine()->rootContext();
        root->setContextProperty(QStringLiteral("ui"), &m_ui);
        root->setContextProperty(QStringLiteral("stationSettings"), m_model.get());
        // The page's other tabs show measurement icons from the sensors database, as in the program.
        m_app->engine()->addImageProvider(QStringLiteral("SensorImageProvider"), new TSensorImageProvider());
        m_dlg = std::make_unique<TScriptedMessageDlg>();
        m_menu = std::make_unique<TFakeAppMenu>();
        // The functions and ids here are what a pushed page may call on its window. openPage
        // returns false after logging the component's errors, so a document that fails to compile
        // is told apart from one that was pushed. The empty initial item leaves the stack without
        // a device page until then.
        const QByteArray mainQml = "import QtQuick 2.12\n"
                                   "import QtQuick.Controls 2.12\n"
                                   "ApplicationWindow {\n"
                                   "    id: mainWindow\n"
                                   "    visible: true\n"
                                   "    width: 1000; height: 700\n"
                                   "    function menuIconClicked() {}\n"
                                   "    function openPage(url) {\n"
                                   "        var component = Qt.createComponent(url)\n"
                                   "        if (component.status !== Component.Ready) {\n"
                                   "            console.warn(component.errorString())\n"
                                   "            return false\n"
                                   "        }\n"
                                   "        stackView.push(component).forceActiveFocus()\n"
                                   "        return true\n"
                                   "    }\n"
                                   "    StackView { id: stackView; objectName: \"stackView\"; anchors.fill: parent\n"
                                   "                initialItem: Item {} }\n"
                                   "    CmdClientDlg { id: cmdClientDlg; objectName: \"cmdClientDlg\"; z: 50 }\n"
                                   "}\n";
        m_app->engine()->loadData(mainQml, QUrl(QStringLiteral("qrc:///qml/TestMain.qml")));
        QVERIFY(!m_app->engine()->rootObjects().isEmpty());
        m_main = qobject_cast<QQuickWindow *>(m_app->engine()->rootObjects().first());
        QVERIFY(m_main);
    }

    // Users go before what they use: the engine and its documents first, then the global pointer,
    // the model and at last the database.
    void cleanupTestCase()
    {
        m_menu.reset();
        m_dlg.reset();
        m_app.reset();
        TStationSettingsModel::setGlobal(nullptr);
        m_model.reset();
        m_db->closeStationsDatabase();
        m_db.reset();
        TScriptHelper::setDefaultTimings(TScriptHelper::Timings());
    }

    void scriptsTab()
    {
        // Opened before the page is made, so the guard covers the loading, the connect sequence
        // and the leaving alike.
        TMessageGuard guard;
        m_station = std::make_unique<TFakeStation>();
        QVERIFY(m_station->listen());
        // Set as the fallback before the specific replies are added, so a command without a reply
        // of its own is answered with an empty line.
        m_station->setDefaultReply(TFakeStation::etx("\r\n"));
        TFakeQV3Dialect::install(*m_station);
        m_script = std::make_unique<TFakeScriptStation>(m_station.get());
        // The station holds another script, saved; its setup runs task S1 with my_task.
        m_station->addReply("!SCRIPT DIR", TFakeStation::etx("Script.py,3,0x352441C2\r\n"));
        m_station->addReply("!SCRIPT ISSAVED", TFakeStation::etx("Yes\r\n"));
        TFakeQV3Dialect::useSetup(*m_station, kSetup);
        // The station's script is the three bytes "abc", the same length as the 3 in the directory
        // reply. It differs from kScript, which is what forces the load before the test run
        // further down.
        m_station->addReply("!SCRIPT TYPE", TFakeStation::etx("abc"));
        m_station->addReply("!STATUS SCRIPT", TFakeStation::etx("Script running, 1 task\r\n"));
        m_station->addReply("!SCRIPT TESTALL", TFakeStation::etx("my_task: passed\r\n"));

        // The current station is chosen before its fields are written.
        m_model->setCurrentStation(0);
        m_model->setStationType(QStringLiteral("Quavon QV3-1"));
        m_model->setConnectType(TConnectSettings::TCPIP);
        m_model->setTcpipHost(TFakeStation::host());
        m_model->setTcpipPort(m_station->port());
        m_model->setSetup(kSetup);
        m_model->setScript(kScript);
        // Reading the setup on connect is what makes the "!SETUP NONDEFAULT" awaited below appear;
        // recent data is switched off to keep the sequence short.
        m_model->setGetSetupOnConnect(true);
        m_model->setGetRecentDataOnConnect(false);

        // The connect sequence finds the setups differ (the scripts do): the sync question is left unanswered
        // by the page's own dialog; nothing else is asked.
        QVariant pushed;
        // A QML function returns its result as a QVariant. The call itself succeeding and openPage
        // returning true are two separate checks.
        QVERIFY(QMetaObject::invokeMethod(m_main, "openPage", Q_RETURN_ARG(QVariant, pushed),
                                          Q_ARG(QVariant, QStringLiteral("qrc:///qml/QV3DeviceView.qml"))));
        QVERIFY(pushed.toBool());
        QTRY_VERIFY(page());
        TQV3DeviceView *view = page();
        // The order of the two waits matters: the view may not be in its connect sequence yet, so
        // the command is awaited first as a sign that the sequence has started, and its end only
        // afterwards.
        QTRY_VERIFY_WITH_TIMEOUT(m_station->commands().contains("!SETUP NONDEFAULT"), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!view->inConnectSequence(), 15000);
        // The program keeps its own script.
        view->qv3()->setScript(kScript);

        // The index is looked up by the tab's name, so the test does not depend on the order of
        // the tabs.
        const int tab = view->tabMgr()->indexOf(QStringLiteral("Scripts"));
        QVERIFY(tab >= 0);
        m_station->clearRecorded();
        emit view->selectTab(tab);
        // The tab's document appears some time after the selection, so the search of the visual
        // tree is repeated until it finds the item.
        QTRY_VERIFY_WITH_TIMEOUT(findItem<TQV3Scripts>(view), 10000);
        TQV3Scripts *scripts = findItem<TQV3Scripts>(view);
        QTRY_COMPARE_WITH_TIMEOUT(scripts->scriptStatus(), QStringLiteral("Script running, 1 task\r\n"), 10000);
        QCOMPARE(scripts->numFunctionsAvailable(), 2);
        // Firmware 8.28 r3432 takes eleven triggers; a newer version read later offers all fourteen.
        QCOMPARE(scripts->triggers().size(), 11);
        // The version is written straight into the model, so the signal has to be emitted by hand
        // for the list of triggers to grow from 11 to 14.
        view->qv3()->firmware = TFirmwareVersion(834, 100);
        emit view->versionChanged();
        QCOMPARE(scripts->triggers().size(), 14);
        QCOMPARE(scripts->numActiveTasks(), 1);
        QQuickItem *list = findItem<QQuickItem>(scripts, QStringLiteral("scriptFunctionList"));
        QVERIFY(list);
        QTRY_COMPARE(list->property("count").toInt(), 2);

        // Test the file: the station's script differs, so it is loaded first, then all tasks are tested.
        QSignalSpy results(scripts, &TQV3Scripts::showScriptTestResults);
        scripts->onTestScriptFile();
        QTRY_COMPARE_WITH_TIMEOUT(results.count(), 1, 15000);
        // The station started with "abc"; holding kScript now proves that the load took place.
        QCOMPARE(m_script->script, kScript);
        QVERIFY(results.first().first().toString().contains(QStringLiteral("my_task: passed")));
        // The window is checked only if the page has one by that name; the result text above is
        // verified either way.
        QQuickWindow *window = view->findChild<QQuickWindow *>(QStringLiteral("scriptResultsWindow"));
        if (window)
            QTRY_VERIFY(window->isVisible());

        // Typing in the script text while a status reply arrives: the typed text stays, and it becomes the
        // script once the text area gives up the focus.
        QQuickItem *text = findItem<QQuickItem>(scripts, QStringLiteral("scriptText"));
        QVERIFY(text);
        // Key clicks need an active window and an item with the active focus, so both are waited
        // for before typing.
        m_main->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_main));
        text->forceActiveFocus();
        QTRY_VERIFY(text->hasActiveFocus());
        // At position 0 the typed text lands in front of the first line, giving "# typed@TASK".
        text->setProperty("cursorPosition", 0);
        typeInto(m_main, "# typed");
        QVERIFY(text->property("text").toString().startsWith(QStringLiteral("# typed@TASK")));
        m_station->addReply("!STATUS SCRIPT", TFakeStation::etx("Script stopped\r\n"));
        // The request is sent between two runs of typing. The reply then comes in while the text
        // differs from the stored script, the moment at which a careless update would overwrite
        // it.
        scripts->refreshScriptStatus();
        typeInto(m_main, " now");
        QTRY_COMPARE_WITH_TIMEOUT(scripts->scriptStatus(), QStringLiteral("Script stopped\r\n"), 10000);
        QVERIFY2(text->property("text").toString().startsWith(QStringLiteral("# typed now@TASK")),
                 qPrintable(text->property("text").toString()));
        // The text area and the model differ on purpose here: nothing is committed while the focus
        // stays in the text.
        QCOMPARE(view->qv3()->script, kScript);
        // Giving the focus to another item is what commits the text, with no Enter or button
        // needed.
        findItem<QQuickItem>(scripts, QStringLiteral("scriptStatus"))->forceActiveFocus();
        QVERIFY(!text->hasActiveFocus());
        QTRY_VERIFY(view->qv3()->script.startsWith("# typed now@TASK"));

        // An edit in the script text becomes a pending change of the page.
        scripts->commitScriptText(QStringLiteral("@TASK\ndef other():\n    pass\n"));
        // The text area works with bare LF, while the stored script gets CRLF at each line end.
        QCOMPARE(view->qv3()->script, QByteArray("@TASK\r\ndef other():\r\n    pass\r\n"));
        // The new script defines only other(), so the count drops from two to one.
        QTRY_COMPARE(scripts->numFunctionsAvailable(), 1);

        // Becomes null when the page is deleted. The wait below accepts that as well as another
        // item on top of the stack, since a popped page may live a little longer.
        const QPointer<TQV3DeviceView> guarded(view);
        guard.expect(QRegularExpression(QStringLiteral("QV3QuickStatusDlg")));
        guard.expect(QRegularExpression(QStringLiteral("QV3QuickStatusDlg")));
        // The answers are queued before leaving starts, as the questions may come up within that
        // call.
        m_dlg->script({TScriptedMessageDlg::Reject, TScriptedMessageDlg::Reject, TScriptedMessageDlg::Reject});
        view->leaveDeviceView();
        QTRY_VERIFY_WITH_TIMEOUT(guarded.isNull() || page() != guarded, 10000);
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
        // The script station points at the station, so it is destroyed first.
        m_script.reset();
        m_station.reset();
    }
};

QUILLMAR_TEST_MAIN(TestQV3ScriptsDoc)
#include "tst_qv3scriptsdoc.moc"
