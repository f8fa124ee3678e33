#include "ttestenv.h"

#include "tapp.h"
#include "tcmdclient.h"
#include "tfakeappmenu.h"
#include "tfakeqv3dialect.h"
#include "tfakeqv3upgrade.h"
#include "tfakestation.h"
#include "tfolders.h"
#include "tioclient.h"
#include "tmessageguard.h"
#include "tqv3.h"
#include "tqv3dashboard.h"
#include "tqv3deviceview.h"
#include "tqv3measurements.h"
#include "tqv3upgrade.h"
#include "tkyqv3othersetup.h"
#include "tqv3passworddlg.h"
#include "tscriptedmessagedlg.h"
#include "tsensorimageprovider.h"
#include "tstationsdatabase.h"
#include "tstationsettingsmodel.h"
#include "ttabmgr.h"
#include "ttestapp.h"
#include "tui.h"

#include <QDir>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <functional>
#include <memory>

namespace {
const QByteArray kSetup = "!STATION NAME=Weir 7\r\n!RECORDING=On\r\n!M1 ACTIVE=On\r\n!M1 LABEL=Stage\r\n";
const QByteArray kSetupSent = "!STATION NAME=Weir 7\r\n!RECORDING=On\r\n!M1 ACTIVE=On\r\n!M1 LABEL=Level\r\n";
} // namespace

// The QV3 page as the program shows it: its document pushed onto the main window's page stack, the connect sequence
// against the fake QV3 station on loopback, the setup read and adopted, the upgrade offered at the end of the
// sequence and carried out through the upgrade panel, the new version read, a setup change sent and verified, and
// the page popped when it is left.
class TestQV3DeviceViewDoc : public QObject
{
    Q_OBJECT

    std::unique_ptr<TTestApp> m_app;
    TUI m_ui;
    std::unique_ptr<TStationsDatabase> m_db;
    std::unique_ptr<TStationSettingsModel> m_model;
    std::unique_ptr<TFakeStation> m_station;
    std::unique_ptr<TFakeQV3Upgrade> m_upgrade;
    std::unique_ptr<TScriptedMessageDlg> m_dlg;
    std::unique_ptr<TFakeAppMenu> m_menu;
    QQuickWindow *m_main = nullptr;

    QObject *stack() const { return m_main->findChild<QObject *>(QStringLiteral("stackView")); }
    TQV3DeviceView *page() const
    {
        QQuickItem *top = stack()->property("currentItem").value<QQuickItem *>();
        return qobject_cast<TQV3DeviceView *>(top);
    }
    QStringList shownTexts() const
    {
        QStringList out;
        for (const auto &s : m_dlg->shown())
            out << s.text;
        return out;
    }
    QStringList commands() const
    {
        QStringList out;
        for (const QByteArray &c : m_station->commands()) {
            if (!c.isEmpty() && c != "!" && !c.startsWith("QV3U"))
                out << QString::fromUtf8(c);
        }
        return out;
    }


    // An item of the window by name, searched through the visual tree (tab pages hang below their tab view).
    template <class T>
    T *find(const QString &name) const
    {
        std::function<T *(QQuickItem *)> walk = [&](QQuickItem *item) -> T * {
            if (item->objectName() == name)
                if (auto *t = qobject_cast<T *>(item))
                    return t;
            const auto children = item->childItems();
            for (QQuickItem *child : children)
                if (T *t = walk(child))
                    return t;
            return nullptr;
        };
        return walk(m_main->contentItem());
    }

    // A fake QV3 station on loopback that answers the connect sequence and reports setup as its setup.
    void startStation(const QByteArray &setup)
    {
        m_station = std::make_unique<TFakeStation>();
        QVERIFY(m_station->listen());
        m_station->setDefaultReply(TFakeStation::etx("\r\n"));
        TFakeQV3Dialect::install(*m_station);
        m_station->addReply("!SCRIPT DIR", TFakeStation::etx(""));
        m_station->addReply("!SCRIPT ISSAVED", TFakeStation::etx("Yes\r\n"));
        TFakeQV3Dialect::useSetup(*m_station, setup);
    }

    // The scratch row as a new QV3-1 on the fake station, its setup read on connect.
    void useNewStation()
    {
        m_model->setCurrentStation(0);
        m_model->setStationType(QStringLiteral("Quavon QV3-1"));
        m_model->setConnectType(TConnectSettings::TCPIP);
        m_model->setTcpipHost(TFakeStation::host());
        m_model->setTcpipPort(m_station->port());
        m_model->setSetup(QByteArray());
        m_model->setGetSetupOnConnect(true);
        m_model->setGetRecentDataOnConnect(false);
    }

    // Connects as the connection screen does: the page's document pushed onto the stack. The page, or null.
    TQV3DeviceView *pushPage()
    {
        QVariant pushed;
        if (!QMetaObject::invokeMethod(m_main, "openPage", Q_RETURN_ARG(QVariant, pushed),
                                       Q_ARG(QVariant, QStringLiteral("qrc:///qml/QV3DeviceView.qml")))
            || !pushed.toBool())
            return nullptr;
        if (!QTest::qWaitFor([this] { return page() != nullptr; }))
            return nullptr;
        return page();
    }

    // With QUILLMAR_SCREENSHOT_DIR set (under a real display) the window is saved as <dir>/<name>.png.
    void snapshot(const QString &name) const
    {
        const QString dir = qEnvironmentVariable("QUILLMAR_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        QTest::qWait(500);
        m_main->grabWindow().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

private slots:
    void initTestCase()
    {
        TCmdClient::Timings t;
        t.responseLong = 3000;
        t.responseShort = 3000;
        t.wakeRemote = 3000;
        t.connectDelay = 10;
        t.wakeAfterConnect = 10;
        t.commandAfterConnect = 10;
        t.cancelAfterClose = 10;
        TCmdClient::setDefaultTimings(t);
        TQV3Upgrade::Timings u;
        u.flashTickMs = 50;
        u.reconnectDelayMs = 50;
        u.errorRetryMs = 100;
        u.noVersionRetryMs = 50;
        u.cancelCloseMs = 50;
        u.upgCancelWaitMs = 50;
        TQV3Upgrade::setDefaultTimings(u);

        m_app = std::make_unique<TTestApp>(TTestApp::WithEngine);
        m_ui.init();
        m_db = std::make_unique<TStationsDatabase>();
        QVERIFY(m_db->openStationsDatabase());
        m_model = std::make_unique<TStationSettingsModel>();
        TStationSettingsModel::setGlobal(m_model.get());
        m_model->initializeTable();
        QQmlContext *root = m_app->engine()->rootContext();
        root->setContextProperty(QStringLiteral("ui"), &m_ui);
        root->setContextProperty(QStringLiteral("stationSettings"), m_model.get());
        // The dashboard's measurement icons come from the sensors database, as in the program.
        m_app->engine()->addImageProvider(QStringLiteral("SensorImageProvider"), new TSensorImageProvider());
        m_dlg = std::make_unique<TScriptedMessageDlg>();
        m_menu = std::make_unique<TFakeAppMenu>();

        // The parts of the main window the page relies on: the page stack and the shared command client.
        const QByteArray mainQml = "import QtQuick 2.12\n"
                                   "import QtQuick.Controls 2.12\n"
                                   "ApplicationWindow {\n"
                                   "    id: mainWindow\n"
                                   "    visible: true\n"
                                   "    width: 800; height: 600\n"
                                   "    function menuIconClicked() {}\n"
                                   // What the connection screen does on Connect.
                                   "    function openPage(url) {\n"
                                   "        var component = Qt.createComponent(url)\n"
                                   "        if (component.status !== Component.Ready) {\n"
                                   "            console.warn(component.errorString())\n"
                                   "            return false\n"
                                   "        }\n"
                                   "        var page = stackView.push(component)\n"
                                   "        page.forceActiveFocus()\n"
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

    void cleanupTestCase()
    {
        m_menu.reset();
        m_dlg.reset();
        m_app.reset();
        TStationSettingsModel::setGlobal(nullptr);
        m_model.reset();
        m_db->closeStationsDatabase();
        m_db.reset();
        TQV3Upgrade::setDefaultTimings(TQV3Upgrade::Timings());
    }

    void connectUpgradeSendLeave()
    {
        TMessageGuard guard;
        startStation(kSetup);
        m_upgrade = std::make_unique<TFakeQV3Upgrade>(*m_station);
        m_upgrade->flashChunks = {QByteArray("Flashing..."), QByteArray(">")};
        m_upgrade->flashDelayMs = 400; // time to try a second start while the station flashes

        // The firmware installed with the program is newer than the station's 8.28 r3432.
        const QByteArray file = TFakeQV3Upgrade::upgradeFile("QV3U", "8.30", "3117", 5000);
        m_upgrade->imageSize = file.size();
        QVERIFY(QDir().mkpath(TFolders::upgradeFilesDirectory()));
        QVERIFY(TFakeQV3Upgrade::writeFile(TFolders::upgradeFilesDirectory() + QStringLiteral("/QV3_830.qv3u"), file));

        useNewStation();

        // Connect as the connection screen does: the page's document pushed onto the stack.
        m_dlg->script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        TQV3DeviceView *view = pushPage();
        QVERIFY(view);
        QCOMPARE(view->objectName(), QStringLiteral("deviceView"));
        QCOMPARE(view->tabMgr()->count(), 8);
        QQuickItem *tabArea = view->findChild<QQuickItem *>(QStringLiteral("tabArea"));
        QVERIFY(tabArea);
        QTRY_COMPARE(tabArea->property("count").toInt(), 9); // the eight tabs and "More..."

        // The sequence, then the offer of the installed firmware, accepted: the upgrade runs to its end and the
        // page reads and shows the new version.
        QTRY_VERIFY_WITH_TIMEOUT(m_upgrade->image().size() == file.size(), 20000);
        // A second start while the upgrade runs starts nothing.
        QCOMPARE(view->findChildren<TQV3Upgrade *>().size(), 1);
        QVERIFY(QMetaObject::invokeMethod(view, "initiateUpgrade"));
        QCOMPARE(view->findChildren<TQV3Upgrade *>().size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(m_upgrade->flashed(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(m_dlg->shown().size(), 2, 20000);
        QCOMPARE(shownTexts().first(), QStringLiteral("An upgrade for this station is available! Upgrade now to "
                                                      "v8.30, r3117?"));
        QCOMPARE(shownTexts().at(1), QStringLiteral("Upgrade complete: now Quavon 3 Version 8.30 revision 3117"));
        QCOMPARE(m_upgrade->image(), file);
        QCOMPARE(view->qv3()->firmware.number(), 830);
        QCOMPARE(view->qv3()->firmware.revision(), 3117);
        QStringList expected{"!VER", "!STATUS", "!TX", "!SCRIPTTASK", "!NEXT", "!LAST", "!SCRIPT DIR",
                             "!SCRIPT ISSAVED", "!SETUP NONDEFAULT", "!UPG"};
        QCOMPARE(commands().mid(0, expected.size()), expected);
        QCOMPARE(commands().mid(expected.size()).count(QStringLiteral("!VER")), 2); // reconnect, then the page
        QTRY_VERIFY(view->ioConnected());
        QVERIFY(view->inSync()); // the drop and reconnect of the upgrade did not lose the received setup
        QVERIFY(view->findChildren<TQV3Upgrade *>().isEmpty());

        // A change sent and verified, once the version notice has been answered (one message at a time).
        QTRY_VERIFY(!m_dlg->isVisible());
        m_station->clearRecorded();
        TFakeQV3Dialect::useSetup(*m_station, kSetupSent);
        view->qv3()->setup->setValue(QStringLiteral("M1 LABEL"), QStringLiteral("Level"));
        QVERIFY(!view->inSync());
        m_dlg->script({TScriptedMessageDlg::Accept});
        QSignalSpy sent(view, &TDeviceView::sendSetupComplete);
        view->checkSendSetup();
        QTRY_COMPARE_WITH_TIMEOUT(sent.size(), 1, 10000);
        QCOMPARE(sent.first().first().toBool(), true);
        // The status and what the station reports besides are read again after the send.
        QCOMPARE(commands(),
                 (QStringList{"!M1 LABEL=Level", "!SETUP NONDEFAULT", "!STATUS", "!TX", "!SCRIPTTASK", "!LAST"}));
        QVERIFY(view->inSync());

        // Leaving: disconnect, the quick status first (it reads the status on its own command client), then
        // "Disconnect and Close", and the page pops itself.
        const QPointer<TQV3DeviceView> guarded(view);
        view->checkExitDeviceView();
        auto *quickStatusLoader = view->findChild<QObject *>(QStringLiteral("quickStatusLoader"));
        QVERIFY(quickStatusLoader);
        QTRY_VERIFY(qvariant_cast<QObject *>(quickStatusLoader->property("item")));
        QObject *quickStatus = qvariant_cast<QObject *>(quickStatusLoader->property("item"));
        QTRY_COMPARE_WITH_TIMEOUT(commands().count(QStringLiteral("!STATUS")), 2, 10000);
        QTRY_VERIFY(!qvariant_cast<QObject *>(quickStatus->property("quickStatus"))
                         ->findChild<QObject *>(QStringLiteral("cmdClient"))
                         ->property("active")
                         .toBool());
        QVERIFY(QMetaObject::invokeMethod(quickStatus, "acceptAndClose"));
        QTRY_VERIFY_WITH_TIMEOUT(guarded.isNull() || page() != guarded, 10000);
        QVERIFY(!m_app->app()->ioClient()->isConnected());
        QTRY_VERIFY(guarded.isNull());
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
        m_upgrade.reset();
        m_station.reset();
    }
    // The measurements tab as a user opens it on the connected page: the editor finds the page and the station,
    // shows M1 as the station has it, an edit reaches the setup and takes the page out of sync, and the rows follow
    // the measurement type.
    void measurementsTabEditsTheStation()
    {
        startStation(kSetup);
        QDir(TFolders::upgradeFilesDirectory()).removeRecursively(); // no upgrade offer this time
        useNewStation();
        m_dlg->script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        TQV3DeviceView *view = pushPage();
        QVERIFY(view);
        QTRY_VERIFY_WITH_TIMEOUT(view->inSync(), 20000);

        TMessageGuard guard;
        emit view->selectTab(1);
        TQV3Measurements *editor = nullptr;
        QTRY_VERIFY((editor = find<TQV3Measurements>(QStringLiteral("measurementsDetail"))));
        QVERIFY(editor->isAttached());
        QTRY_VERIFY(find<QQuickItem>(QStringLiteral("qv3MeasurementsDetail")));
        QCOMPARE(editor->measurementLabel(), QStringLiteral("Stage"));
        QVERIFY(editor->measurementEnabled());
        // The list's heading counts the measurements the station's setup has on, as the dashboard's status does.
        QCOMPARE(TQV3Dashboard().measurementsEnabled(), QStringLiteral("Measurements enabled: 1/32"));
        auto *heading = find<QQuickItem>(QStringLiteral("measurementsHeader"));
        QVERIFY(heading);
        QTRY_COMPARE(heading->property("text").toString(), QStringLiteral("Measurements (1/32)"));
        snapshot(QStringLiteral("qv3-measurements-tab"));

        editor->selectMeasurement(2);
        QCOMPARE(view->measurementIndex(), 2);
        editor->pickInterval(QStringLiteral("00:10:00"));
        QVERIFY(!view->inSync());
        QCOMPARE(view->qv3()->setup->value(QStringLiteral("M3 MEAS INTERVAL")), QStringLiteral("00:10:00"));
        editor->setMeasurementType(QStringLiteral("Analog"));
        QTRY_VERIFY(find<QQuickItem>(QStringLiteral("analogTypeRow"))->isVisible());
        snapshot(QStringLiteral("qv3-measurements-analog"));
        QUILLMAR_VERIFY_NO_WARNINGS(guard);

        // Leaving without sending: the page asks nothing more of the test than to go.
        const QPointer<TQV3DeviceView> guarded(view);
        guard.expect(QRegularExpression(QStringLiteral(".")));
        view->leaveDeviceView();
        QTRY_VERIFY_WITH_TIMEOUT(guarded.isNull() || page() != guarded, 10000);
        m_station.reset();
    }

    // A station in step with Quillmar but not recording: once the connect sequence has ended, the header's sync
    // button pulses and shows its hint, although the sync state last changed during the sequence.
    void syncHintAtTheEndOfTheConnectSequence()
    {
        startStation(kSetup);
        QByteArray status = TFakeQV3Dialect::statusText(TFakeQV3Dialect::activeMeasurements(kSetup).size());
        status.replace("Recording = On", "Recording = Off");
        m_station->addReply("!STATUS", TFakeStation::etx(status));
        QDir(TFolders::upgradeFilesDirectory()).removeRecursively(); // no upgrade offer
        useNewStation();
        TQV3DeviceView *view = pushPage();
        QVERIFY(view);
        QTRY_VERIFY_WITH_TIMEOUT(view->inSync() && !view->inConnectSequence(), 20000);
        QVERIFY(!view->isRecording());
        QObject *pulse = view->findChild<QObject *>(QStringLiteral("syncPulse"));
        QObject *hint = view->findChild<QObject *>(QStringLiteral("syncHint"));
        QVERIFY(pulse && hint);
        QTRY_VERIFY(pulse->property("running").toBool());
        QVERIFY(hint->property("visible").toBool());
        QCOMPARE(hint->property("text").toString(), QStringLiteral("Press to start recording in the station"));
        snapshot(QStringLiteral("qv3-sync-hint"));

        const QPointer<TQV3DeviceView> guarded(view);
        view->leaveDeviceView();
        QTRY_VERIFY_WITH_TIMEOUT(guarded.isNull() || page() != guarded, 10000);
        m_station.reset();
    }

    // The Other Setup tab and the password dialog inside the page: the tab loads when chosen, asks for the SD
    // card's state, marks the page out of sync with an edit; the dialog reads the level over its own overlay.
    void otherSetupTabAndPasswords()
    {
        TMessageGuard guard;
        startStation(kSetup);
        m_station->addReply("!VER", TFakeStation::etx("Quavon 3 Version 8.40 revision 3500 Cell\r\n"));
        m_station->addReply("!FILE INFO SD", TFakeStation::etx("Drive is ready\r\n"));
        m_station->addReply("!PASSWORD PROTECTION", TFakeStation::etx("Setup\r\n"));
        m_station->addReply("!REMOTE PASSWORD CHANGE", TFakeStation::etx("ON\r\n"));
        useNewStation();
        TQV3DeviceView *view = pushPage();
        QVERIFY(view);
        QTRY_VERIFY_WITH_TIMEOUT(view->inSync(), 20000);

        const int tab = view->tabMgr()->indexOf(QStringLiteral("Other Setup"));
        QVERIFY(tab >= 0);
        emit view->selectTab(tab);
        QObject *tabView = view->findChild<QObject *>(QStringLiteral("tabView"));
        QVERIFY(tabView);
        auto otherSetup = [tabView, tab]() -> TKYQV3OtherSetup * {
            QVariant t;
            QMetaObject::invokeMethod(tabView, "getTab", Q_RETURN_ARG(QVariant, t), Q_ARG(QVariant, tab));
            QObject *loader = t.value<QObject *>();
            return loader ? qobject_cast<TKYQV3OtherSetup *>(loader->property("item").value<QObject *>()) : nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT(otherSetup(), 10000);
        TKYQV3OtherSetup *other = otherSetup();
        QVERIFY(other->supportsCellModemCard());
        QTRY_VERIFY_WITH_TIMEOUT(other->sdCardReady(), 10000);
        other->setLogDailyValues(!other->logDailyValues());
        QVERIFY(!view->inSync());

        emit view->showPasswordSettingsDlg();
        auto passwordDlg = [view]() { return view->findChild<TQV3PasswordDlg *>(); };
        QTRY_VERIFY_WITH_TIMEOUT(passwordDlg(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(passwordDlg()->initComplete(), 10000);
        QCOMPARE(passwordDlg()->passwordProtectionName(), QStringLiteral("Setup"));
        QVERIFY(commands().contains(QStringLiteral("!REMOTE PASSWORD CHANGE")));
        emit view->closePasswordSettingsDlg();
        QTRY_VERIFY(!passwordDlg());
        QUILLMAR_VERIFY_NO_WARNINGS(guard);

        // Leaving without sending the change.
        m_dlg->script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        guard.expect(QRegularExpression(QStringLiteral("QV3QuickStatusDlg")));
        guard.expect(QRegularExpression(QStringLiteral("QV3QuickStatusDlg")));
        const QPointer<TQV3DeviceView> guarded(view);
        view->leaveDeviceView();
        QTRY_VERIFY_WITH_TIMEOUT(guarded.isNull() || page() != guarded, 10000);
        m_station.reset();
    }
};

QUILLMAR_TEST_MAIN(TestQV3DeviceViewDoc)
#include "tst_qv3deviceviewdoc.moc"
