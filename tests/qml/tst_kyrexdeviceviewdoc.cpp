#include "ttestenv.h"

#include "tapp.h"
#include "tassetfiles.h"
#include "tcmdclient.h"
#include "tdevicepagefixture.h"
#include "tfakekyrexdialect.h"
#include "tfakestation.h"
#include "tkyrex.h"
#include "tkyrexdeviceview.h"
#include "tkyrexupgrade.h"
#include "tfolders.h"
#include "tscriptedmessagedlg.h"
#include "tsetupsyncdlg.h"
#include "tsensorimageprovider.h"
#include "tmessageguard.h"
#include "tstationsdatabase.h"
#include "tstationsettingsmodel.h"
#include "ttabmgr.h"
#include "ttestapp.h"
#include "tui.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// "KyrexDeviceView.qml" as the program shows it: inside a main window with the shared command client, connected
// to the fake Kyrex station; the header buttons, the six tabs (their pages may still be missing from the build),
// the "Setup Differences" window. Under a real window system a screenshot of the connected page is written to
// <build>/screenshots/kyrexdeviceview.png for a person to look at.
class TestKyrexDeviceViewDoc : public QObject
{
    Q_OBJECT

    std::unique_ptr<TTestApp> m_app;
    TUI m_ui;
    TStationsDatabase m_db;
    std::unique_ptr<TStationSettingsModel> m_model;
    TFakeStation m_station;
    TFakeKyrexDialect m_kyrex;
    QQuickWindow *m_main = nullptr;

    template <class T = QObject>
    static T *find(QObject *root, const char *name)
    {
        return root->findChild<T *>(QLatin1String(name));
    }

    // The telemetry tab's groups, shown and enabled by station type and transmission mode.
    void checkTelemetryGroups(TKyrexDeviceView *page)
    {
        QQmlComponent component(m_app->engine(), QUrl(QStringLiteral("qrc:///qml/KyrexTelemetry.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        QObject *object = component.beginCreate(qmlContext(page));
        auto *telem = qobject_cast<QQuickItem *>(object);
        QVERIFY(telem);
        telem->setParentItem(page);
        telem->setSize(QSizeF(640, 400));
        component.completeCreate();
        const auto group = [telem](const char *name) { return find<QQuickItem>(telem, name); };
        // The groups' columns follow the page's width, also when it narrows again after being wide.
        auto *grid = group("groupSchedule")->parentItem();
        QTRY_VERIFY(grid->property("columns").toInt() >= 1);
        const int narrowColumns = grid->property("columns").toInt();
        telem->setSize(QSizeF(1600, 1000));
        QTRY_VERIFY(grid->property("columns").toInt() > narrowColumns);
        telem->setSize(QSizeF(640, 400));
        QTRY_COMPARE(grid->property("columns").toInt(), narrowColumns);
        QTRY_VERIFY(grid->width() <= 640);
        QVERIFY(group("groupInternet")->isVisible());
        QVERIFY(group("groupInternet")->isEnabled());
        QVERIFY(!group("groupSmsTx")->isEnabled());

        QVERIFY(telem->setProperty("txMode", QStringLiteral("SMS Only")));
        QTRY_VERIFY(!group("groupInternet")->isEnabled());
        QVERIFY(group("groupSmsTx")->isEnabled());

        QVERIFY(telem->setProperty("txMode", QStringLiteral("FTP Only")));
        QTRY_VERIFY(find<QQuickItem>(telem, "ftpPath")->isVisible());
        QVERIFY(find<QQuickItem>(telem, "serverUsername")->isVisible());

        // The times open the shared time picker; the transmission time is a time of day, the intervals go to
        // 24 hours.
        auto *picker = find<QObject>(telem, "dateTimePicker");
        QVERIFY(picker);
        QVERIFY(group("txTime")->property("readOnly").toBool());
        QVERIFY(QMetaObject::invokeMethod(group("txTime"), "pick"));
        QTRY_VERIFY(picker->property("opened").toBool());
        QCOMPARE(picker->property("title").toString(), QStringLiteral("Tx Time"));
        QCOMPARE(find<QObject>(picker, "pickerHours")->property("to").toInt(), 23);
        find<QObject>(picker, "pickerHours")->setProperty("value", 7);
        find<QObject>(picker, "pickerMinutes")->setProperty("value", 5);
        find<QObject>(picker, "pickerSeconds")->setProperty("value", 0);
        QVERIFY(QMetaObject::invokeMethod(picker, "accept"));
        QTRY_COMPARE(telem->property("txTime").toString(), QStringLiteral("07:05:00"));
        QTRY_VERIFY(!picker->property("visible").toBool());
        QVERIFY(QMetaObject::invokeMethod(group("msgInterval"), "pick"));
        QTRY_VERIFY(picker->property("opened").toBool());
        QCOMPARE(picker->property("title").toString(), QStringLiteral("Msg Interval"));
        QCOMPARE(find<QObject>(picker, "pickerHours")->property("to").toInt(), 24);
        QVERIFY(QMetaObject::invokeMethod(picker, "reject"));
        QTRY_VERIFY(!picker->property("visible").toBool());

        // Pixels of the tab for a person to look at, under a real window system.
        telem->setZ(10);
        QTest::qWait(200);
        const QImage shot = m_main->grabWindow();
        if (!shot.isNull() && QDir().mkpath(QStringLiteral(QUILLMAR_BUILD_DIR "/screenshots")))
            shot.save(QStringLiteral(QUILLMAR_BUILD_DIR "/screenshots/kyrextelemetry.png"));

        m_model->setStationType(QStringLiteral("IridiumVane"));
        QMetaObject::invokeMethod(telem, "detailChanged");
        QTRY_VERIFY(!group("groupInternet")->isVisible());
        QVERIFY(!group("groupModem")->isVisible());
        QVERIFY(group("groupSchedule")->isVisible());
        QVERIFY(!find<QQuickItem>(telem, "txMode")->isVisible());
        m_model->setStationType(QStringLiteral("GPRSVane"));
        delete telem;
    }

    // Tab pages hang below the tab view's items, not below its objects: search the item tree.
    static QQuickItem *findItem(QQuickItem *root, const char *name)
    {
        for (QQuickItem *child : root->childItems()) {
            if (child->objectName() == QLatin1String(name))
                return child;
            if (QQuickItem *found = findItem(child, name))
                return found;
        }
        return nullptr;
    }

    // The Dashboard tab: the summary, one row per measurement the station reported (M1 and M3), and Refresh
    // Status reading the status again.
    void checkDashboard(TKyrexDeviceView *page)
    {
        QQuickItem *dashboard = findItem(page, "kyrexDashboard");
        QVERIFY(dashboard);
        QCOMPARE(findItem(dashboard, "stationNameLabel")->property("text").toString(), QStringLiteral("\"Creek 4\""));
        QCOMPARE(dashboard->property("measurementsEnabled").toString(), QStringLiteral("Measurements enabled: 2/16"));
        QTRY_VERIFY(findItem(dashboard, "measurementRow0"));
        QVERIFY(findItem(dashboard, "measurementRow0")->isVisible());
        QVERIFY(!findItem(dashboard, "measurementRow1")->isVisible());
        QVERIFY(findItem(dashboard, "measurementRow2")->isVisible());
        QVERIFY(!findItem(dashboard, "measurementRow16"));
        QCOMPARE(findItem(dashboard, "measurementsStatusLabel")->property("text").toString(), QString());

        const int before = m_station.commands().count("!STATUS");
        QQuickItem *refresh = findItem(dashboard, "refreshStatusButton");
        QVERIFY(refresh);
        QTRY_VERIFY(refresh->isEnabled());
        QMetaObject::invokeMethod(refresh, "clicked");
        QTRY_VERIFY_WITH_TIMEOUT(m_station.commands().count("!STATUS") == before + 1, 10000);
        QTRY_VERIFY(!page->ioActive());
        QTest::qWait(200);
        const QImage shot = m_main->grabWindow();
        if (!shot.isNull() && QDir().mkpath(QStringLiteral(QUILLMAR_BUILD_DIR "/screenshots")))
            shot.save(QStringLiteral(QUILLMAR_BUILD_DIR "/screenshots/kyrexdashboard.png"));
    }

    // The measurements tab: the list beside the editor, whose fields follow the measurement type, and whose
    // buttons wait for an active measurement.
    void checkMeasurementsTab(TKyrexDeviceView *page)
    {
        QQmlComponent component(m_app->engine(), QUrl(QStringLiteral("qrc:///qml/KyrexMeasurementsTab.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        QObject *object = component.beginCreate(qmlContext(page));
        auto *tab = qobject_cast<QQuickItem *>(object);
        QVERIFY(tab);
        tab->setParentItem(page);
        tab->setSize(QSizeF(640, 480));
        component.completeCreate();
        QTRY_VERIFY(find<QQuickItem>(tab, "kyrexMeasurementsDetail"));
        QVERIFY(find<QQuickItem>(tab, "sensorTemplateButton"));
        QVERIFY(find<QQuickItem>(tab, "kyrexMeasurementsMaster"));
        // The list's heading counts the measurements the station's setup has on, as the dashboard's status does.
        auto *heading = find<QQuickItem>(tab, "measurementsHeader");
        QVERIFY(heading);
        QTRY_COMPARE(heading->property("text").toString(), QStringLiteral("Measurements (2/16)"));
        const auto field = [tab](const char *name) { return find<QQuickItem>(tab, name); };
        QVERIFY(field("measurementType"));

        QVERIFY(tab->setProperty("measurementType", QStringLiteral("Wind")));
        QVERIFY(tab->setProperty("windType", QStringLiteral("Wind Dir Analog")));
        QTRY_VERIFY(field("windType")->isVisible());
        QVERIFY(field("analogType")->isVisible());
        QVERIFY(!field("sdi12Address")->isVisible());
        QVERIFY(tab->setProperty("measurementType", QStringLiteral("SDI-12")));
        QTRY_VERIFY(field("sdi12Address")->isVisible());
        QVERIFY(!field("windType")->isVisible());

        // The editor scrolls over all its sections: the last field lies within what it can be scrolled to.
        auto *editor = field("kyrexMeasurementsDetail");
        auto *flick = editor->property("contentItem").value<QQuickItem *>();
        QVERIFY(flick && flick->inherits("QQuickFlickable"));
        auto *last = field("txContent");
        QTRY_VERIFY(flick->property("contentHeight").toReal() > flick->height());
        const QRectF lastInContent = last->mapRectToItem(flick->property("contentItem").value<QQuickItem *>(),
                                                         QRectF(0, 0, last->width(), last->height()));
        QVERIFY2(lastInContent.bottom() <= flick->property("contentHeight").toReal() + 1,
                 qPrintable(QStringLiteral("%1 beyond %2").arg(lastInContent.bottom())
                                .arg(flick->property("contentHeight").toReal())));

        // Connected, an SDI-12 measurement offers the SDI-12 command dialog, whose commands pass through the
        // station; closing only hides it, and the next press shows the same dialog again.
        QVERIFY(field("sendSdi12Button")->isEnabled());
        m_station.addPatternReply(QRegularExpression(QStringLiteral("^!SDI ")),
                                  TFakeStation::etx("013ACME    LEVEL 100\r\n"));
        QVERIFY(QMetaObject::invokeMethod(field("sendSdi12Button"), "clicked"));
        auto *loader = find<QObject>(tab, "sdi12DlgLoader");
        QVERIFY(loader);
        QTRY_VERIFY(loader->property("item").value<QObject *>());
        QObject *sdi12Dlg = loader->property("item").value<QObject *>();
        QTRY_VERIFY(sdi12Dlg->property("visible").toBool());
        auto *sdi12 = sdi12Dlg->findChild<QObject *>(QStringLiteral("sdi12Page"));
        QVERIFY(sdi12);
        QSignalSpy replies(sdi12, SIGNAL(sdi12ResponseAvailable(QString)));
        QVERIFY(QMetaObject::invokeMethod(sdi12, "onButtonSend", Q_ARG(QString, QStringLiteral("Port1"))));
        QTRY_VERIFY_WITH_TIMEOUT(!replies.isEmpty(), 10000);
        QCOMPARE(replies.first().first().toString().trimmed(), QStringLiteral("0I! - 013ACME    LEVEL 100"));
        QVERIFY(m_station.commands().contains("!SDI 0I!"));
        QTRY_VERIFY(!page->ioActive());
        QVERIFY(QMetaObject::invokeMethod(sdi12Dlg, "closeDialog"));
        QVERIFY(!sdi12Dlg->property("visible").toBool());
        QVERIFY(QMetaObject::invokeMethod(field("sendSdi12Button"), "clicked"));
        QCOMPARE(loader->property("item").value<QObject *>(), sdi12Dlg);
        QVERIFY(sdi12Dlg->property("visible").toBool());
        QVERIFY(QMetaObject::invokeMethod(sdi12Dlg, "closeDialog"));

        QVERIFY(tab->setProperty("measurementEnabled", false));
        QTRY_VERIFY(!field("refreshButton")->isEnabled());
        QVERIFY(tab->setProperty("measurementEnabled", true));
        QTRY_VERIFY(field("refreshButton")->isEnabled());
        QVERIFY(field("calibrateButton")->isEnabled());

        QVERIFY(tab->setProperty("useEquation", true));
        QTRY_VERIFY(field("equation")->isVisible());

        // The diagram's options: a document opens externally, a picture expands over the window until clicked.
        auto *wiringMenu = find<QObject>(tab, "wiringDiagramMenu");
        QVERIFY(wiringMenu && find<QObject>(tab, "iconMenu") && find<QObject>(tab, "imageMenu"));
        const auto item = [wiringMenu](const char *name) { return find<QQuickItem>(wiringMenu, name); };
        QVERIFY(tab->setProperty("wiringDiagramSource", QStringLiteral("1700000000040.pdf")));
        QVERIFY(QMetaObject::invokeMethod(wiringMenu, "open"));
        QTRY_VERIFY(item("openExternallyItem")->isVisible());
        QVERIFY(!item("expandItem")->isVisible());
        QVERIFY(item("useDefaultItem")->isEnabled() && item("saveItem")->isEnabled());
        QCOMPARE(item("saveItem")->property("text").toString(), QStringLiteral("Save As..."));
        QCOMPARE(item("chooseItem")->property("text").toString(), QStringLiteral("Choose..."));
        QImage diagram(8, 8, QImage::Format_RGB32);
        diagram.fill(Qt::darkBlue);
        QVERIFY(diagram.save(TAssetFiles::path(QStringLiteral("1700000000041.jpg"))));
        QVERIFY(tab->setProperty("wiringDiagramSource", QStringLiteral("1700000000041.jpg")));
        QTRY_VERIFY(item("expandItem")->isVisible());
        QVERIFY(!item("openExternallyItem")->isVisible());
        QVERIFY(QMetaObject::invokeMethod(wiringMenu, "close"));
        auto *expanded = find<QObject>(tab, "expandedDiagram");
        QVERIFY(expanded);
        QVERIFY(QMetaObject::invokeMethod(wiringMenu, "expand"));
        QTRY_VERIFY(expanded->property("opened").toBool());
        QVERIFY(QMetaObject::invokeMethod(expanded, "close"));
        QTRY_VERIFY(!expanded->property("visible").toBool());
        QVERIFY(QMetaObject::invokeMethod(tab, "useDefaultWiringDiagramSource"));
        QTRY_VERIFY(!item("useDefaultItem")->isEnabled());

        // The list selects the measurement the editor shows.
        page->onSelectMeasurement(2);
        QTRY_COMPARE(tab->property("measurementNumber").toInt(), 3);

        tab->setZ(10);
        QTest::qWait(200);
        const QImage shot = m_main->grabWindow();
        if (!shot.isNull() && QDir().mkpath(QStringLiteral(QUILLMAR_BUILD_DIR "/screenshots")))
            shot.save(QStringLiteral(QUILLMAR_BUILD_DIR "/screenshots/kyrexmeasurements.png"));
        page->onSelectMeasurement(0);
        delete tab;
    }

    // The page hands the found file to its upgrade page, whose panel shows while the file goes out; the user's
    // cancel ends it quietly.
    void checkUpgradeHandOver(TKyrexDeviceView *page)
    {
        TScriptedMessageDlg dlg;
        QDir dir(TFolders::upgradeFilesDirectory());
        dir.mkpath(QStringLiteral("."));
        QFile file(dir.filePath(QStringLiteral("v1_80main.upg")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(50000, 'x'));
        file.close();
        QCOMPARE(page->kyrex()->getAvailableUpgrade(), QStringLiteral("main v1.80"));
        // The warning, then (the fake station does not answer "!UPG") the reset question.
        dlg.script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        page->initiateUpgrade();
        QPointer<TKyrexUpgrade> upgrade = page->findChild<TKyrexUpgrade *>();
        QVERIFY(upgrade);
        QTRY_VERIFY_WITH_TIMEOUT(upgrade->isVisible(), 15000);
        QTest::qWait(300);
        const QImage shot = m_main->grabWindow();
        if (!shot.isNull() && QDir().mkpath(QStringLiteral(QUILLMAR_BUILD_DIR "/screenshots")))
            shot.save(QStringLiteral(QUILLMAR_BUILD_DIR "/screenshots/kyrexupgrade.png"));
        dlg.script({TScriptedMessageDlg::Accept});
        QMetaObject::invokeMethod(upgrade, "onCancelPress");
        QTRY_VERIFY_WITH_TIMEOUT(upgrade.isNull(), 20000);
        QVERIFY(dir.remove(QStringLiteral("v1_80main.upg")));
    }

private slots:
    void initTestCase()
    {
        TCmdClient::setDefaultTimings(TDevicePageFixture::fastTimings());
        QVERIFY(m_station.listen());
        m_kyrex.install(m_station);
        m_app = std::make_unique<TTestApp>(TTestApp::WithEngine);
        // The measurements tab shows the sensor pictures.
        m_app->engine()->addImageProvider(QStringLiteral("SensorImageProvider"), new TSensorImageProvider());
        m_ui.init();
        QVERIFY(m_db.openStationsDatabase());
        m_model = std::make_unique<TStationSettingsModel>();
        TStationSettingsModel::setGlobal(m_model.get());
        m_model->initializeTable();
        TStationSettings s;
        s.name = QStringLiteral("Creek 4");
        s.stationType = QStringLiteral("GPRSVane");
        s.setup = m_kyrex.setupText();
        s.connectSettings.connectType = TConnectSettings::TCPIP;
        s.connectSettings.tcpipHost = TFakeStation::host();
        s.connectSettings.tcpipPort = m_station.port();
        m_model->addStation(s);
        m_model->setCurrentStation(m_model->findStation(s.name));

        // The dashboard's rows show the measurements' icons.
        m_app->engine()->addImageProvider(QStringLiteral("SensorImageProvider"), new TSensorImageProvider());
        QQmlContext *root = m_app->engine()->rootContext();
        root->setContextProperty(QStringLiteral("ui"), &m_ui);
        root->setContextProperty(QStringLiteral("stationSettings"), m_model.get());
        const QByteArray mainQml = "import QtQuick 2.12\n"
                                   "import QtQuick.Controls 2.12\n"
                                   "ApplicationWindow {\n"
                                   "    id: mainWindow\n"
                                   "    visible: true\n"
                                   "    width: 640; height: 480\n"
                                   "    function menuIconClicked() {}\n"
                                   "    CmdClientDlg { id: cmdClientDlg; objectName: \"cmdClientDlg\"; z: 50 }\n"
                                   "}\n";
        m_app->engine()->loadData(mainQml, QUrl(QStringLiteral("qrc:///qml/TestMain.qml")));
        QVERIFY(!m_app->engine()->rootObjects().isEmpty());
        m_main = qobject_cast<QQuickWindow *>(m_app->engine()->rootObjects().first());
        QVERIFY(m_main);
    }

    void cleanupTestCase()
    {
        emit m_app->app()->ioClient()->disconnect();
        QTRY_VERIFY(!m_app->app()->ioClient()->isConnected());
        m_app.reset();
        TStationSettingsModel::setGlobal(nullptr);
        m_model.reset();
        m_db.closeStationsDatabase();
    }

    void connectsAndShowsSixTabs()
    {
        TMessageGuard guard;
        // Tab pages that other parts of the program bring are not all in this build yet.
        for (int i = 0; i < 8; ++i)
            guard.expect(QRegularExpression(QStringLiteral("Kyrex(MeasurementsTab|Telemetry)|DataView|"
                                                           "KYQV3OtherSetup|Component is not ready|Tab page")));
        QQmlComponent component(m_app->engine(), QUrl(QStringLiteral("qrc:///qml/KyrexDeviceView.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        QObject *object = component.beginCreate(qmlContext(m_main));
        auto *page = qobject_cast<TKyrexDeviceView *>(object);
        QVERIFY(page);
        page->setParentItem(m_main->contentItem());
        page->setSize(QSizeF(640, 480));
        component.completeCreate();
        QCOMPARE(page->objectName(), QStringLiteral("deviceView"));
        QCOMPARE(page->tabMgr()->count(), 6);

        QTRY_VERIFY_WITH_TIMEOUT(page->ioConnected() && !page->inConnectSequence()
                                     && m_station.commands().contains("!SETUP NONDEFAULT"),
                                 10000);
        QVERIFY(page->inSync());
        auto *button1 = find<QQuickItem>(page, "headerButton1");
        QVERIFY(button1);
        QCOMPARE(button1->property("text").toString(), QStringLiteral("Disconnect"));
        // The header's middle names the station; the sync hint goes below the sync button, not in its place.
        auto *nameLabel = find<QQuickItem>(page, "headerStationName");
        QVERIFY(nameLabel);
        QCOMPARE(nameLabel->property("text").toString(), QStringLiteral("Creek 4"));

        // The differences window shows what the page hands it.
        emit page->showSetupDifferences(QStringLiteral("M2 LABEL: Quillmar = Flow, Station = Sense2"));
        auto *diffs = find<QObject>(page, "differencesDlg");
        QVERIFY(diffs);
        QCOMPARE(diffs->property("text").toString(), QStringLiteral("M2 LABEL: Quillmar = Flow, Station = Sense2"));
        QMetaObject::invokeMethod(diffs, "close");

        checkDashboard(page);

        QTest::qWait(200);
        // Pixels need a real window system (xvfb-run); under the offscreen platform there are none to keep.
        const QImage shot = m_main->grabWindow();
        if (!shot.isNull() && QDir().mkpath(QStringLiteral(QUILLMAR_BUILD_DIR "/screenshots")))
            shot.save(QStringLiteral(QUILLMAR_BUILD_DIR "/screenshots/kyrexdeviceview.png"));
        checkTelemetryGroups(page);
        // The picked transmission time is a change not yet sent: the hint says so, the station's name stays.
        QTRY_VERIFY(!page->inSync());
        auto *hint = find<QQuickItem>(page, "syncHint");
        QVERIFY(hint);
        QTRY_VERIFY(hint->property("visible").toBool());
        QCOMPARE(hint->property("text").toString(), page->property("syncIconTooltip").toString());
        // The hint takes room of its own in the header, and the tabs begin below it: it covers nothing of the page.
        auto *header = find<QQuickItem>(page, "deviceViewHeader");
        auto *tabs = find<QQuickItem>(page, "moreTabView");
        QVERIFY(header && tabs);
        const QRectF hintRect = hint->mapRectToScene(QRectF(0, 0, hint->width(), hint->height()));
        QVERIFY(header->mapRectToScene(QRectF(0, 0, header->width(), header->height())).contains(hintRect));
        QTRY_VERIFY(tabs->mapToScene(QPointF(0, 0)).y() >= hintRect.bottom());
        QCOMPARE(nameLabel->property("text").toString(), QStringLiteral("Creek 4"));
        checkMeasurementsTab(page);

        // The upgrade page builds over the device page, hidden until a file goes out, with its sender.
        QQmlComponent upgrade(m_app->engine(), QUrl(QStringLiteral("qrc:///qml/KyrexUpgrade.qml")));
        QVERIFY2(upgrade.isReady(), qPrintable(upgrade.errorString()));
        QObject *upgradeObject = upgrade.beginCreate(qmlContext(page));
        auto *upgradeItem = qobject_cast<QQuickItem *>(upgradeObject);
        QVERIFY(upgradeItem);
        upgradeItem->setParentItem(page);
        upgrade.completeCreate();
        QVERIFY(!upgradeItem->isVisible());
        QVERIFY(find<QObject>(upgradeItem, "xymod"));
        QVERIFY(find<QQuickItem>(upgradeItem, "cancelButton")->isEnabled());
        delete upgradeItem;

        checkUpgradeHandOver(page);

        delete page;
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    // A station whose setup is not the stored one: the setup sync question (a modal window) offers "View
    // Differences", whose list opens on top of it, in a window of its own that takes the clicks, so its OK
    // closes it while the question still waits.
    void differencesOpenOverTheSyncQuestion()
    {
        TMessageGuard guard;
        for (int i = 0; i < 8; ++i)
            guard.expect(QRegularExpression(QStringLiteral("Kyrex(MeasurementsTab|Telemetry)|DataView|"
                                                           "KYQV3OtherSetup|Component is not ready|Tab page")));
        const QMap<QByteArray, QByteArray> kept = m_kyrex.setup;
        const auto restore = qScopeGuard([this, kept] { m_kyrex.setup = kept; });
        m_kyrex.setup.insert("M1 LABEL", "Flow");
        QQmlComponent component(m_app->engine(), QUrl(QStringLiteral("qrc:///qml/KyrexDeviceView.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        auto *page = qobject_cast<TKyrexDeviceView *>(component.beginCreate(qmlContext(m_main)));
        QVERIFY(page);
        page->setParentItem(m_main->contentItem());
        page->setSize(QSizeF(640, 480));
        component.completeCreate();
        const auto removePage = qScopeGuard([page] { delete page; });

        // The question is made over the page, as an item of it.
        const auto syncOf = [page] {
            const auto children = page->childItems();
            for (QQuickItem *child : children) {
                if (auto *dlg = qobject_cast<TSetupSyncDlg *>(child))
                    return dlg;
            }
            return static_cast<TSetupSyncDlg *>(nullptr);
        };
        TSetupSyncDlg *sync = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((sync = syncOf()), 10000);
        auto *question = find<QObject>(sync, "syncDialog");
        QVERIFY(question);
        QTRY_VERIFY_WITH_TIMEOUT(question->property("visible").toBool(), 10000);
        QWindow *questionWindow = QGuiApplication::modalWindow();
        QVERIFY(questionWindow && questionWindow != m_main);

        sync->pressViewDifferences();
        auto *dialog = find<QObject>(page, "differencesDlg");
        QVERIFY(dialog);
        auto *frame = dialog->property("contentItem").value<QQuickItem *>();
        QVERIFY(frame);
        QQuickItem *text = findItem(frame, "differencesText");
        QVERIFY(text);
        QTRY_VERIFY(text->property("text").toString().contains(QStringLiteral("M1 LABEL")));
        QQuickWindow *differences = text->window();
        QVERIFY(differences && differences != m_main && differences != questionWindow);
        QTRY_VERIFY(differences->isVisible());
        QCOMPARE(QGuiApplication::modalWindow(), differences);

        QQuickItem *ok = findItem(frame, "differencesOkButton");
        QVERIFY(ok && ok->window() == differences);
        QTRY_VERIFY(ok->width() > 0 && ok->height() > 0);
        QTest::mouseClick(differences, Qt::LeftButton, Qt::NoModifier,
                          ok->mapToScene(QPointF(ok->width() / 2, ok->height() / 2)).toPoint());
        QTRY_VERIFY(!differences->isVisible());
        QVERIFY(question->property("visible").toBool());
        sync->pressDoNothing();
        QTRY_VERIFY(!question->property("visible").toBool());
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }
};

QUILLMAR_TEST_MAIN(TestKyrexDeviceViewDoc)
#include "tst_kyrexdeviceviewdoc.moc"
