#include "qmltypes.h"
#include "tapp.h"
#include "tappsettings.h"
#include "tfolders.h"
#include "tappmenu.h"
#include "tassetfiles.h"
#include "tconnectview.h"
#include "tcorvane3.h"
#include "tkyrexparamselector.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tsensorimageprovider.h"
#include "tsensorsdatabase.h"
#include "tsensorselectmodel.h"
#include "tstationsdatabase.h"
#include "tstationsettings.h"
#include "tstationsettingsmodel.h"
#include "ttestapp.h"
#include "ttestenv.h"
#include "tui.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QtTest>

// The connection screen as the user first sees it, with three saved stations: wide (list and editor side by
// side) and narrow (editor, with the list slid over it). The pictures are saved as test artefacts in
// <build>/screenshots for a reviewer to look at. Pixels need a real window system: under the offscreen
// platform the test runs itself again inside a virtual X server.
class TestConnectViewScreen : public QObject
{
    Q_OBJECT

    static QString shotDir() { return QStringLiteral(QUILLMAR_BUILD_DIR) + QStringLiteral("/screenshots"); }

    static bool isChild() { return qEnvironmentVariableIsSet("QUILLMAR_SCREENSHOT_CHILD"); }

    // Distinct colours in a grid of samples: a blank or single-colour window has very few.
    static int colourVariety(const QImage &img)
    {
        QSet<QRgb> colours;
        for (int y = 0; y < img.height(); y += 7)
            for (int x = 0; x < img.width(); x += 7)
                colours.insert(img.pixel(x, y));
        return colours.size();
    }

    static QString sitePicture()
    {
        // A site picture drawn here: sky, hills and a gauge house.
        QImage img(480, 320, QImage::Format_RGB32);
        QPainter p(&img);
        QLinearGradient sky(0, 0, 0, 200);
        sky.setColorAt(0, QColor("#8ec5ff"));
        sky.setColorAt(1, QColor("#e8f3ff"));
        p.fillRect(img.rect(), sky);
        p.setBrush(QColor("#6a9b4f"));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRect(-120, 170, 520, 260));
        p.setBrush(QColor("#4f7d3a"));
        p.drawEllipse(QRect(200, 190, 420, 240));
        p.setBrush(QColor("#3b78b5"));
        p.drawRect(0, 270, 480, 50);
        p.setBrush(QColor("#d9d2c5"));
        p.drawRect(300, 170, 70, 70);
        p.setBrush(QColor("#8c3b2f"));
        p.drawPolygon(QPolygon({QPoint(290, 172), QPoint(335, 135), QPoint(380, 172)}));
        p.end();
        const QString path = TAssetFiles::newPath(QStringLiteral("jpg"));
        img.save(path, "JPG", 90);
        return QFileInfo(path).fileName();
    }

    static void addStations(TStationSettingsModel &model)
    {
        TStationSettings a;
        a.name = QStringLiteral("Riverside Gauge 12");
        a.stationType = QStringLiteral("Quavon QV3-1");
        a.imageSource = TStationSettingsModel::defaultImageSource(a.stationType);
        a.connectSettings.connectType = QStringLiteral("TCP/IP");
        a.connectSettings.tcpipHost = QStringLiteral("10.20.4.31");
        a.connectSettings.tcpipPort = 3001;
        a.notes = QStringLiteral("Stilling well on the east bank, 200 m below the footbridge. Key in the grey box.");
        a.pics = QStringList{sitePicture(), sitePicture()};
        model.addStation(a);

        TStationSettings b;
        b.name = QStringLiteral("North Weir");
        b.stationType = QStringLiteral("IridiumVane");
        b.imageSource = TStationSettingsModel::defaultImageSource(b.stationType);
        b.connectSettings.connectType = QStringLiteral("Rirovazide");
        b.connectSettings.redirUserName = QStringLiteral("fieldcrew");
        b.connectSettings.redirStationName = QStringLiteral("NWEIR");
        model.addStation(b);

        TStationSettings c;
        c.name = QStringLiteral("Lake Outlet lumeDax");
        c.stationType = QStringLiteral("Plovex lumeDax 1000");
        c.imageSource = TStationSettingsModel::defaultImageSource(c.stationType);
        c.connectSettings.connectType = QStringLiteral("BLE");
        c.connectSettings.bleDevice = QStringLiteral("00:11:22:33:44:55;MV2X-0815");
        model.addStation(c);
    }

    QImage grab(QQuickWindow *window, const QString &name)
    {
        QTest::qWait(600); // asynchronous pictures and animations settle
        const QImage img = window->grabWindow();
        QDir().mkpath(shotDir());
        img.save(shotDir() + QLatin1Char('/') + name);
        return img;
    }

    template <typename T = QQuickItem>
    static T *find(QObject *root, const char *name)
    {
        return root->findChild<T *>(QLatin1String(name));
    }

private slots:
    void screenshots()
    {
        if (QGuiApplication::platformName() == QLatin1String("offscreen") && !isChild()) {
            const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
            QVERIFY2(!xvfb.isEmpty(), "xvfb-run is needed for the screenshots");
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("QUILLMAR_SCREENSHOT_CHILD"), QStringLiteral("1"));
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            env.remove(QStringLiteral("QT_QUICK_BACKEND"));
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.start(xvfb, {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1600x1200x24"),
                               QCoreApplication::applicationFilePath(), QStringLiteral("screenshots")});
            QVERIFY(child.waitForFinished(120000));
            const QByteArray out = child.readAll();
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, out.constData());
            QVERIFY(QFileInfo::exists(shotDir() + QStringLiteral("/connectview-wide.png")));
            QVERIFY(QFileInfo::exists(shotDir() + QStringLiteral("/connectview-narrow.png")));
            return;
        }

        TTestApp t;
        TUI ui;
        ui.init();
        TAppMenu appMenu;
        TCorvane3 corvane3;
        TStationsDatabase stationsDb;
        QVERIFY(stationsDb.openStationsDatabase());
        TFolders::setInstallDirectoryOverride(QStringLiteral(QUILLMAR_BUILD_DIR));
        QVERIFY(TSensorsDatabase::openSensorsDatabase());
        TStationSettingsModel model;
        TStationSettingsModel::setGlobal(&model);
        model.initializeTable();
        addStations(model);
        TSensorSelectModel sensors;
        sensors.setStationTypeSource([&model] { return model.currentStation().stationType; });
        // The engine goes first at the end of this scope, before the objects its documents bind to.
        registerQmlTypes();
        auto engineOwner = std::make_unique<QQmlApplicationEngine>();
        QQmlApplicationEngine *engine = engineOwner.get();
        engine->rootContext()->setContextProperty(QStringLiteral("app"), t.app());
        engine->rootContext()->setContextProperty(QStringLiteral("ui"), &ui);
        engine->rootContext()->setContextProperty(QStringLiteral("appMenu"), &appMenu);
        engine->rootContext()->setContextProperty(QStringLiteral("corvane3"), &corvane3);
        engine->rootContext()->setContextProperty(QStringLiteral("stationSettings"), &model);
        engine->rootContext()->setContextProperty(QStringLiteral("sensorsModel"), &sensors);
        engine->addImageProvider(QStringLiteral("SensorImageProvider"), new TSensorImageProvider());
        {
            const auto settings = TAppSettings::scopedSettings();
            settings->setValue(QStringLiteral("Connect/StationName"), QStringLiteral("Riverside Gauge 12"));
        }

        engine->load(QUrl(QStringLiteral("qrc:///qml/Main.qml")));
        QVERIFY(!engine->rootObjects().isEmpty());
        auto *window = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
        QVERIFY(window);
        window->resize(1180, 1120);
        QVERIFY(QTest::qWaitForWindowExposed(window));

        QQuickItem *view = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((view = find(window, "connectView")) != nullptr, 10000);
        QObject *list = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((list = find<QObject>(window, "stationListView")) != nullptr, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(list->property("count").toInt(), 4, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(list->property("currentIndex").toInt(), 1, 5000); // the last station
        QCOMPARE(view->property("name").toString(), QStringLiteral("Riverside Gauge 12"));
        QCOMPARE(find<QObject>(window, "stationsHeading")->property("text").toString(), QStringLiteral("Stations (4)"));
        QVERIFY(find<QObject>(window, "connectButton")->property("enabled").toBool());

        const QImage wide = grab(window, QStringLiteral("connectview-wide.png"));
        QVERIFY(!wide.isNull());
        QVERIFY2(colourVariety(wide) > 200, "the wide screen looks blank");
        QVERIFY(find<QObject>(window, "masterPane")->property("x").toInt() == 0);

        // Press and hold the last station, drag it onto the first saved row and let go: it moves there.
        auto rowCentre = [list](int row) {
            QQuickItem *item = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
            return item ? item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint() : QPoint();
        };
        const QPoint from = rowCentre(3);
        const QPoint to = rowCentre(1);
        QVERIFY(!from.isNull() && !to.isNull());
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
        QTest::qWait(1200); // longer than a press-and-hold
        QTest::mouseMove(window, (from + to) / 2);
        QTest::mouseMove(window, to);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to);
        QTRY_COMPARE_WITH_TIMEOUT(model.getName(1), QStringLiteral("Lake Outlet lumeDax"), 5000);
        QVERIFY(list->property("interactive").toBool()); // the drag has ended
        QCOMPARE(model.getName(2), QStringLiteral("Riverside Gauge 12"));
        QCOMPARE(model.getName(3), QStringLiteral("North Weir"));
        QMetaObject::invokeMethod(view, "selectStation", Q_ARG(int, 2));
        QTRY_COMPARE_WITH_TIMEOUT(view->property("name").toString(), QStringLiteral("Riverside Gauge 12"), 5000);

        // Connect without a device page in this build: a notice, and the station is remembered.
        auto *msgDlg = find<TMessageDlg>(window, "msgDlg");
        QVERIFY(msgDlg);
        setMessageDlg(msgDlg); // this test's engine is not the application's
        QObject *connectButton = find<QObject>(window, "connectButton");
        QVERIFY(QMetaObject::invokeMethod(connectButton, "clicked"));
        QTRY_VERIFY_WITH_TIMEOUT(msgDlg->property("text").toString().contains(QStringLiteral("Quavon QV3-1")), 5000);
        QVERIFY(msgDlg->property("visible").toBool());
        grab(window, QStringLiteral("connectview-connect-notice.png"));
        QVERIFY(QMetaObject::invokeMethod(msgDlg, "accepted"));
        msgDlg->setProperty("visible", false);
        QCOMPARE(view->property("lastStation").toString(), QStringLiteral("Riverside Gauge 12"));

        // "Copy to new..." asks for a name; OK stores the copy and selects it.
        QObject *copyDlg = find<QObject>(window, "copyStationNameDlg");
        QVERIFY(copyDlg);
        QVERIFY(QMetaObject::invokeMethod(copyDlg, "open"));
        QTRY_VERIFY_WITH_TIMEOUT(copyDlg->property("opened").toBool(), 5000);
        QCOMPARE(copyDlg->property("stationName").toString(), QStringLiteral("Riverside Gauge 12"));
        copyDlg->setProperty("stationName", QStringLiteral("Riverside Gauge 14"));
        grab(window, QStringLiteral("connectview-copy.png"));
        QVERIFY(QMetaObject::invokeMethod(copyDlg, "accept"));
        QTRY_COMPARE_WITH_TIMEOUT(list->property("count").toInt(), 5, 5000);
        QCOMPARE(view->property("name").toString(), QStringLiteral("Riverside Gauge 14"));
        QTRY_COMPARE_WITH_TIMEOUT(list->property("currentIndex").toInt(), 4, 5000);
        QMetaObject::invokeMethod(view, "checkRemoveStation", Q_ARG(int, 4));
        QTRY_VERIFY_WITH_TIMEOUT(msgDlg->property("text").toString().contains(QStringLiteral("Riverside Gauge 14")), 5000);
        QVERIFY(QMetaObject::invokeMethod(msgDlg, "accepted"));
        msgDlg->setProperty("visible", false);
        QTRY_COMPARE_WITH_TIMEOUT(list->property("count").toInt(), 4, 5000);
        QMetaObject::invokeMethod(view, "selectStation", Q_ARG(int, 2));
        QTRY_COMPARE_WITH_TIMEOUT(view->property("name").toString(), QStringLiteral("Riverside Gauge 12"), 5000);

        // The application menu's "Export Database..." reaches the screen and writes the stations file.
        const QString exported = TFolders::rootOverride() + QStringLiteral("/menu-export.kvz");
        TConnectView::setSaveDialog([exported](const QString &) { return exported; });
        appMenu.onSelectMenuItem(QStringLiteral("Export Database..."), QStringLiteral("Stations"));
        QVERIFY(QFileInfo(exported).size() > 0);
        TConnectView::setSaveDialog(TConnectView::SaveDialog());

        // Narrow: the editor alone, then the list slid over it.
        window->resize(430, 800);
        QTRY_VERIFY_WITH_TIMEOUT(!view->property("sideBySide").toBool(), 5000);
        QTest::qWait(400);
        view->setProperty("masterShown", true);
        QTest::qWait(400);
        const QImage narrow = grab(window, QStringLiteral("connectview-narrow.png"));
        QVERIFY(!narrow.isNull());
        QVERIFY2(colourVariety(narrow) > 100, "the narrow screen looks blank");
        view->setProperty("masterShown", false);
        QTest::qWait(400);
        grab(window, QStringLiteral("connectview-narrow-detail.png"));

        // Another station of the list: the Rirovazide settings.
        window->resize(1180, 1120);
        QMetaObject::invokeMethod(view, "selectStation", Q_ARG(int, 3));
        QTRY_COMPARE_WITH_TIMEOUT(list->property("currentIndex").toInt(), 3, 5000);
        QCOMPARE(view->property("name").toString(), QStringLiteral("North Weir"));
        grab(window, QStringLiteral("connectview-relay.png"));

        // A Bluetooth LE station keeps offering its remembered device.
        QMetaObject::invokeMethod(view, "selectStation", Q_ARG(int, 1));
        QTRY_COMPARE_WITH_TIMEOUT(list->property("currentIndex").toInt(), 1, 5000);
        QCOMPARE(view->property("bleDevices").toStringList(), QStringList{"MV2X-0815"});
        QVERIFY(view->property("enableConnect").toBool());
        grab(window, QStringLiteral("connectview-ble.png"));

        // The placeholder row: a new station to set up.
        QMetaObject::invokeMethod(view, "selectStation", Q_ARG(int, 0));
        QTRY_COMPARE_WITH_TIMEOUT(list->property("currentIndex").toInt(), 0, 5000);
        QVERIFY(find<QObject>(window, "saveAsNewButton")->property("visible").toBool());
        QVERIFY(!find<QObject>(window, "stationNameField")->property("visible").toBool());
        grab(window, QStringLiteral("connectview-new.png"));

        // Coming back from a device page: the list shows the station last opened again.
        {
            TAppSettings::scopedSettings()->setValue(QStringLiteral("Connect/StationName"), QStringLiteral("North Weir"));
            QObject *stackView = find<QObject>(window, "stackView");
            QQmlExpression pushPage(qmlContext(stackView), stackView,
                                    QStringLiteral("push(Qt.createQmlObject('import QtQuick 2.12; Item {}', stackView))"));
            pushPage.evaluate();
            QVERIFY2(!pushPage.hasError(), qPrintable(pushPage.error().toString()));
            QTRY_COMPARE_WITH_TIMEOUT(stackView->property("depth").toInt(), 2, 5000);
            QQmlExpression popPage(qmlContext(stackView), stackView, QStringLiteral("pop()"));
            popPage.evaluate();
            QTRY_COMPARE_WITH_TIMEOUT(stackView->property("depth").toInt(), 1, 5000);
            QTRY_COMPARE_WITH_TIMEOUT(view->property("name").toString(), QStringLiteral("North Weir"), 5000);
            QCOMPARE(list->property("currentIndex").toInt(), 3);
        }

        // The sensor picker over the packaged catalogue, opened at a sensor and parameter.
        QMetaObject::invokeMethod(view, "selectStation", Q_ARG(int, 2));
        sensors.setParamSelector(new TKyrexParamSelector);
        QObject *stack = find<QObject>(window, "stackView");
        QVERIFY(stack);
        QQmlExpression push(qmlContext(stack), stack,
                            QStringLiteral("push('qrc:///qml/SensorSelect.qml', {sensorId: 9, paramName: 'Wind Speed'})"));
        push.evaluate();
        QVERIFY2(!push.hasError(), qPrintable(push.error().toString()));
        QTRY_COMPARE_WITH_TIMEOUT(sensors.id(), 9, 5000);
        QCOMPARE(sensors.param(), QStringLiteral("Wind Speed"));
        const QImage picker = grab(window, QStringLiteral("sensorselect.png"));
        QVERIFY2(colourVariety(picker) > 100, "the sensor picker looks blank");

        engine->removeImageProvider(QStringLiteral("SensorImageProvider"));
        setMessageDlg(nullptr);
        TStationSettingsModel::setGlobal(nullptr);
    }
};

QUILLMAR_TEST_MAIN(TestConnectViewScreen)
#include "tst_connectviewscreen.moc"
