#include "qmltypes.h"
#include "tapp.h"
#include "tappsettings.h"
#include "tfolders.h"
#include "tappmenu.h"
#include "tassetfiles.h"
#include "tconnectview.h"
#include "tcorvane3.h"
#include "tfakerelay.h"
#include "tfakestation.h"
#include "tkyrexparamselector.h"
#include "tlayoutinspector.h"
#include "tlinkendpoints.h"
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
#include "ttypetext.h"

#include <functional>
#include <memory>

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QQuickStyle>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <QtTest>

// The program's connection screen in Main.qml over a fresh stations database with three saved stations, made
// as start-up makes it (database, station model, sensor catalogue, menu, context properties). Members go in
// reverse order: the engine first, before the objects its documents bind to.
struct TScreen
{
    TTestApp t;
    TUI ui;
    TAppMenu appMenu;
    TCorvane3 corvane3;
    TStationsDatabase stationsDb;
    TStationSettingsModel *model = nullptr;
    std::unique_ptr<TStationSettingsModel> modelOwner;
    std::unique_ptr<TSensorSelectModel> sensors;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;
    QQuickItem *view = nullptr;
    QObject *list = nullptr;
    TMessageDlg *msgDlg = nullptr;

    // Closes and deletes the stations database and the pictures of an earlier test of this program.
    static void resetFiles()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(QStringLiteral("Stations"), false);
            if (db.isValid())
                db.close();
        }
        QFile::remove(TStationsDatabase::databasePath());
        QDir(TAssetFiles::directory()).removeRecursively();
    }

    // Sets up everything before the window; load() makes the window.
    explicit TScreen(const std::function<void(TStationSettingsModel &)> &addStations)
    {
        ui.init();
        if (!stationsDb.openStationsDatabase())
            qWarning("stations database: %s", qPrintable(stationsDb.lastErrorText()));
        TFolders::setInstallDirectoryOverride(QStringLiteral(QUILLMAR_BUILD_DIR));
        TSensorsDatabase::openSensorsDatabase();
        modelOwner = std::make_unique<TStationSettingsModel>();
        model = modelOwner.get();
        TStationSettingsModel::setGlobal(model);
        model->initializeTable();
        if (addStations)
            addStations(*model);
        sensors = std::make_unique<TSensorSelectModel>();
        sensors->setStationTypeSource([this] { return model->currentStation().stationType; });
        registerQmlTypes();
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->rootContext()->setContextProperty(QStringLiteral("app"), t.app());
        engine->rootContext()->setContextProperty(QStringLiteral("ui"), &ui);
        engine->rootContext()->setContextProperty(QStringLiteral("appMenu"), &appMenu);
        engine->rootContext()->setContextProperty(QStringLiteral("corvane3"), &corvane3);
        engine->rootContext()->setContextProperty(QStringLiteral("stationSettings"), model);
        engine->rootContext()->setContextProperty(QStringLiteral("sensorsModel"), sensors.get());
        engine->addImageProvider(QStringLiteral("SensorImageProvider"), new TSensorImageProvider());
    }

    ~TScreen()
    {
        setMessageDlg(nullptr);
        if (engine)
            engine->removeImageProvider(QStringLiteral("SensorImageProvider"));
        engine.reset();
        TStationSettingsModel::setGlobal(nullptr);
    }

    template <typename T = QQuickItem>
    T *find(const char *name) const
    {
        return window->findChild<T *>(QLatin1String(name));
    }

    bool load(const QSize &size)
    {
        engine->load(QUrl(QStringLiteral("qrc:///qml/Main.qml")));
        if (engine->rootObjects().isEmpty())
            return false;
        window = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
        if (!window)
            return false;
        window->resize(size);
        if (!QTest::qWaitForWindowExposed(window))
            return false;
        window->requestActivate();
        if (!QTest::qWaitForWindowActive(window))
            return false;
        for (int i = 0; i < 100 && !(view = find("connectView")); ++i)
            QTest::qWait(50);
        for (int i = 0; i < 100 && !(list = find<QObject>("stationListView")); ++i)
            QTest::qWait(50);
        msgDlg = find<TMessageDlg>("msgDlg");
        if (msgDlg)
            setMessageDlg(msgDlg); // this test's engine is not the application's
        return view && list && msgDlg;
    }

    // The centre of an item in window coordinates.
    static QPoint centre(QQuickItem *item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    QPoint rowCentre(int row) const
    {
        QQuickItem *item = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
        return item ? centre(item) : QPoint();
    }

    void click(const QPoint &at) const { QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at); }

    // Types text into the item that has the keyboard focus, one key at a time.
    void type(const QString &text) const
    {
        for (const QChar c : text)
            QTest::keyClick(window, c.toLatin1());
    }

    // Selects a row through the screen, then clicks into a field and types text at its end; the field keeps
    // the focus. Null when the field cannot be typed in.
    QQuickItem *typeInto(int row, const char *field, const QString &text) const
    {
        QMetaObject::invokeMethod(view, "selectStation", Q_ARG(int, row));
        if (model->currentStation().row != row)
            return nullptr;
        auto *input = find(field);
        if (!input || !input->isVisible() || !input->isEnabled())
            return nullptr;
        click(centre(input));
        for (int i = 0; i < 50 && !input->hasActiveFocus(); ++i)
            QTest::qWait(20);
        if (!input->hasActiveFocus())
            return nullptr;
        QTest::keyClick(window, Qt::Key_End);
        type(text);
        return input;
    }

    // The text of the message on screen, after which it is answered.
    QString answer(bool accept) const
    {
        // As its buttons do: the dialog window closes, then the answer goes out; the main window is the
        // active one again.
        const QString text = msgDlg->property("text").toString();
        if (accept)
            QMetaObject::invokeMethod(msgDlg, "doAccept", Q_ARG(QVariant, false));
        else
            QMetaObject::invokeMethod(msgDlg, "doReject");
        msgDlg->setProperty("text", QString());
        window->requestActivate();
        (void)QTest::qWaitForWindowActive(window);
        return text;
    }
};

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
        c.connectSettings.bleDevice = QStringLiteral("00:11:22:33:44:55;MV2X-0815 Outlet");
        model.addStation(c);
    }

    // Two saved stations reached over TCP/IP, the second without a host yet.
    static void addTwoPlainStations(TStationSettingsModel &model)
    {
        TStationSettings a;
        a.name = QStringLiteral("Upper Weir");
        a.stationType = QStringLiteral("Quavon QV3-1");
        a.imageSource = TStationSettingsModel::defaultImageSource(a.stationType);
        a.connectSettings.connectType = QStringLiteral("TCP/IP");
        a.connectSettings.tcpipHost = QStringLiteral("10.1.1.1");
        a.connectSettings.redirUserName = QStringLiteral("crew");
        a.notes = QStringLiteral("Gate code 4711.");
        model.addStation(a);
        TStationSettings b;
        b.name = QStringLiteral("Lower Weir");
        b.stationType = QStringLiteral("Kyrex");
        b.imageSource = TStationSettingsModel::defaultImageSource(b.stationType);
        b.connectSettings.connectType = QStringLiteral("TCP/IP");
        b.notes = QStringLiteral("Ladder in the hut.");
        model.addStation(b);
    }

    // Whether an item and all its ancestors are visible and not clipped away by a flickable's viewport.
    static bool isShown(QQuickItem *item)
    {
        for (QQuickItem *p = item; p; p = p->parentItem()) {
            if (!p->isVisible() || p->opacity() <= 0)
                return false;
        }
        return true;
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
    void initTestCase()
    {
        QQuickStyle::setStyle(QStringLiteral("Fusion")); // as start-up sets it
    }

    void init()
    {
        TScreen::resetFiles();
        TAppSettings::scopedSettings()->remove(QStringLiteral("Connect/StationName"));
    }

    // Text typed into a field belongs to the station it was typed for: clicking another station in the list
    // and then another field never writes it into the second station, and the fields show the second
    // station's values. Closing the window while typing keeps the text, also in a field written when editing
    // ends.
    void typingThenLeaving_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("close");
        QTest::newRow("notes, other station") << QByteArray("notesArea") << 269 << false;
        QTest::newRow("host, other station") << QByteArray("hostField") << 261 << false;
        QTest::newRow("name, other station") << QByteArray("stationNameField") << 257 << false;
        QTest::newRow("notes, window closed") << QByteArray("notesArea") << 269 << true;
        QTest::newRow("name, window closed") << QByteArray("stationNameField") << 257 << true;
    }

    void typingThenLeaving()
    {
        QFETCH(QByteArray, field);
        QFETCH(int, role);
        QFETCH(bool, close);
        TScreen screen(&TestConnectViewScreen::addTwoPlainStations);
        QVERIFY(screen.load(QSize(1180, 900)));
        TStationSettingsModel &model = *screen.model;
        const QString secondBefore = model.roleValue(2, role).toString();
        auto *input = screen.typeInto(1, field.constData(), QStringLiteral(" typed"));
        QVERIFY(input);
        if (close) {
            QVERIFY(QMetaObject::invokeMethod(screen.window, "close"));
            model.select();
            QVERIFY2(model.roleValue(1, role).toString().endsWith(QLatin1String(" typed")),
                     qPrintable(model.roleValue(1, role).toString()));
            return;
        }
        QCOMPARE(screen.list->property("currentIndex").toInt(), 1);
        const QString typed = input->property("text").toString();
        QVERIFY(typed.endsWith(QLatin1String(" typed")));

        screen.click(screen.rowCentre(2)); // another station, the field keeps the focus
        QTRY_COMPARE_WITH_TIMEOUT(model.currentStation().row, 2, 5000);
        QCOMPARE(input->property("text").toString(), secondBefore); // the field shows the second station
        QVERIFY(input->hasActiveFocus());
        screen.click(TScreen::centre(screen.find(field == "notesArea" ? "hostField" : "notesArea")));
        QTest::qWait(100);

        QCOMPARE(model.roleValue(1, role).toString(), typed);
        QCOMPARE(model.roleValue(2, role).toString(), secondBefore);
        QCOMPARE(model.roleValue(0, role).toString(), role == 257 ? QStringLiteral("New Station") : QString());
    }

    // A host typed for a TCP/IP station enables Connect at once, without leaving the field.
    void typedHostEnablesConnect()
    {
        TScreen screen(&TestConnectViewScreen::addTwoPlainStations);
        QVERIFY(screen.load(QSize(1180, 900)));
        QObject *connectButton = screen.find<QObject>("connectButton");
        QVERIFY(screen.typeInto(2, "hostField", QString()));
        QVERIFY(!connectButton->property("enabled").toBool()); // no host yet
        auto *host = screen.typeInto(2, "hostField", QStringLiteral("127.0.0.1"));
        QVERIFY(host);
        QTRY_VERIFY_WITH_TIMEOUT(connectButton->property("enabled").toBool(), 2000);
        QVERIFY(host->hasActiveFocus());
    }

    // A port out of range typed over the fake station's port: nothing is cut while typing, Connect is refused with
    // a message naming what was typed, and the station keeps the fake station's port.
    void portOutOfRangeIsRefused()
    {
        TFakeStation station;
        QVERIFY(station.listen());
        TScreen screen(&TestConnectViewScreen::addTwoPlainStations);
        QVERIFY(screen.load(QSize(1180, 900)));
        TStationSettingsModel &model = *screen.model;
        QMetaObject::invokeMethod(screen.view, "selectStation", Q_ARG(int, 1));
        model.setTcpipHost(TFakeStation::host());
        model.setTcpipPort(station.port());
        QMetaObject::invokeMethod(screen.view, "selectStation", Q_ARG(int, 2));
        auto *port = screen.typeInto(1, "portField", QString());
        QVERIFY(port);
        QCOMPARE(port->property("text").toString(), QString::number(station.port()));
        QTest::keyClick(screen.window, Qt::Key_A, Qt::ControlModifier);
        screen.type(QStringLiteral("99999"));
        QCOMPARE(port->property("text").toString(), QStringLiteral("99999"));

        QString page = QStringLiteral("none yet");
        QVERIFY(QMetaObject::invokeMethod(screen.view, "onConnect", Q_RETURN_ARG(QString, page)));
        QCOMPARE(page, QString());
        QCOMPARE(screen.answer(true), QStringLiteral("\"99999\" is not an IP port: a port is a number from 0 to 65535. "
                                                     "The port stays %1.").arg(station.port()));
        QCOMPARE(model.currentStation().connectSettings.tcpipPort, int(station.port()));
        QCOMPARE(port->property("text").toString(), QString::number(station.port()));
        QCOMPARE(station.connectionCount(), 0);
    }

    // The station's name and port reach the screen's rules as typed: a name longer than the type keeps or with a
    // character it cannot hold, and a port that is no number, are refused with a message, and the station keeps
    // its name and port; never a name cut or a port filtered into another one.
    void typedNameAndPortAreJudgedWhole_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("typed"); // replaces the field's text
        QTest::addColumn<QString>("told");  // how the message begins
        QTest::newRow("name of 48 characters") << QByteArray("stationNameField") << QString(48, QLatin1Char('N'))
                                               << "A station name may hold at most 47 characters";
        QTest::newRow("name beyond ASCII") << QByteArray("stationNameField") << QStringLiteral("Wehr S\u00fcd")
                                           << "A station name may hold at most 47 characters";
        QTest::newRow("port 80x") << QByteArray("portField") << "80x" << "\"80x\" is not an IP port";
    }

    void typedNameAndPortAreJudgedWhole()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, typed);
        QFETCH(QString, told);
        TScreen screen(&TestConnectViewScreen::addTwoPlainStations);
        QVERIFY(screen.load(QSize(1180, 900)));
        TStationSettingsModel &model = *screen.model;
        QMetaObject::invokeMethod(screen.view, "selectStation", Q_ARG(int, 1));
        const QString nameBefore = model.currentStation().name;
        const int portBefore = model.currentStation().connectSettings.tcpipPort;
        auto *input = screen.typeInto(1, field.constData(), QString());
        QVERIFY(input);
        QTest::keyClick(screen.window, Qt::Key_A, Qt::ControlModifier);
        TTypeText::into(screen.window, typed);
        QCOMPARE(input->property("text").toString(), typed); // nothing cut or filtered while typing
        QTest::keyClick(screen.window, Qt::Key_Return);

        QTRY_VERIFY(!screen.msgDlg->property("text").toString().isEmpty());
        const QString message = screen.answer(true);
        QVERIFY2(message.startsWith(told), qPrintable(message));
        QCOMPARE(model.currentStation().name, nameBefore);
        QCOMPARE(model.currentStation().connectSettings.tcpipPort, portBefore);
        QTRY_COMPARE(input->property("text").toString(),
                     field == "portField" ? QString::number(portBefore) : nameBefore);
    }

    // Removing the middle station with the trash button: the station below takes its place in the list and
    // in the editor, and what the user types next goes to that station.
    void removingTheMiddleStation()
    {
        TScreen screen(&TestConnectViewScreen::addStations);
        QVERIFY(screen.load(QSize(1180, 1120)));
        TStationSettingsModel &model = *screen.model;
        screen.click(screen.rowCentre(2));
        QTRY_COMPARE_WITH_TIMEOUT(model.currentStation().row, 2, 5000);
        const QString removed = model.getName(2);
        const QString below = model.getName(3);
        auto *trash = screen.find("trashButton");
        QVERIFY(trash->isVisible());
        screen.click(TScreen::centre(trash));
        QTRY_VERIFY_WITH_TIMEOUT(screen.msgDlg->property("text").toString().contains(removed), 5000);
        screen.answer(true);
        QTRY_COMPARE_WITH_TIMEOUT(screen.list->property("count").toInt(), 3, 5000);
        QCOMPARE(screen.list->property("currentIndex").toInt(), 2);
        QCOMPARE(screen.view->property("name").toString(), below);
        QCOMPARE(screen.find<QObject>("stationNameField")->property("text").toString(), below);

        QCOMPARE(screen.find("notesArea")->property("text").toString(), model.roleValue(2, 269).toString());
        QVERIFY(screen.typeInto(2, "notesArea", QStringLiteral(" checked")));
        QVERIFY(model.roleValue(2, 269).toString().endsWith(QLatin1String(" checked")));
        QCOMPARE(model.getName(2), below);
        QVERIFY(!model.roleValue(1, 269).toString().endsWith(QLatin1String(" checked")));
    }

    // A picture that cannot be shown shows "No picture" for its own station only.
    void brokenPictureStaysWithItsStation()
    {
        TScreen screen(&TestConnectViewScreen::addTwoPlainStations);
        QVERIFY(screen.load(QSize(1180, 900)));
        TStationSettingsModel &model = *screen.model;
        const QString broken = TAssetFiles::newPath(QStringLiteral("jpg"));
        QFile f(broken);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("\xff\xd8 not really a picture");
        f.close();
        QVERIFY(model.setRoleValue(1, 259, QFileInfo(broken).fileName()));
        auto *image = screen.find("stationImage");
        auto *label = screen.find("noPictureLabel");
        QMetaObject::invokeMethod(screen.view, "selectStation", Q_ARG(int, 1));
        QTRY_VERIFY_WITH_TIMEOUT(label->isVisible(), 5000);
        QCOMPARE(label->property("text").toString(), QStringLiteral("No picture"));
        QMetaObject::invokeMethod(screen.view, "selectStation", Q_ARG(int, 2));
        QTRY_COMPARE_WITH_TIMEOUT(image->property("status").toInt(), 1 /* Image.Ready */, 5000);
        QCOMPARE(image->property("source").toUrl().toString(), model.roleValue(2, 259).toString());
        QVERIFY(!label->isVisible());
    }

    // At the narrowest width a phone or a small window gives (640 px) and in German, whose labels are the
    // longest: every button's label fits inside its button and nothing of the editor reaches past the
    // window's right edge, for the placeholder and for saved stations of every connect type.
    void fitsAt640PixelsInGerman()
    {
        TAppSettings::scopedSettings()->setValue(QStringLiteral("UserSelectedLanguageCode"), QStringLiteral("de"));
        TScreen screen(&TestConnectViewScreen::addStations);
        TAppSettings::scopedSettings()->remove(QStringLiteral("UserSelectedLanguageCode"));
        QVERIFY(screen.load(QSize(640, 1000)));
        QCOMPARE(screen.find<QObject>("connectButton")->property("text").toString(), QStringLiteral("Verbinden"));
        QStringList faults;
        for (int row = 0; row < screen.model->getCount(); ++row) {
            QMetaObject::invokeMethod(screen.view, "selectStation", Q_ARG(int, row));
            QTest::qWait(300);
            QQuickItem *root = screen.view;
            // The Bluetooth LE device's name shows whole, the scan button beside it or below it.
            for (const QString &fault : TLayoutInspector::faults(root, QStringLiteral("row %1").arg(row))) {
                if (fault.contains(QLatin1String("bleDeviceBox")))
                    faults << fault;
            }
            for (QQuickItem *item : root->findChildren<QQuickItem *>()) {
                if (!item->isVisible() || item->width() <= 0 || !isShown(item))
                    continue;
                const QString what = QStringLiteral("row %1 %2 \"%3\"").arg(row).arg(
                    QString::fromLatin1(item->metaObject()->className()), item->property("text").toString());
                // What the user can see of it. A list that scrolls sideways may hide what lies beyond its
                // edges, and any view what lies above or below; anything else cut off at the sides is lost.
                QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
                for (QQuickItem *p = item->parentItem(); p && !r.isEmpty(); p = p->parentItem()) {
                    if (!p->clip())
                        continue;
                    const QRectF pr = p->mapRectToScene(QRectF(0, 0, p->width(), p->height()));
                    const bool scrollsSideways = p->property("contentWidth").toReal() > p->width() + 0.5;
                    if (!scrollsSideways && r.top() < pr.bottom() && r.bottom() > pr.top()
                        && (r.right() > pr.right() + 0.5 || r.left() < pr.left() - 0.5))
                        faults << what + QStringLiteral(" is cut off at the side: %1..%2 in %3..%4")
                                             .arg(r.left()).arg(r.right()).arg(pr.left()).arg(pr.right());
                    r &= pr;
                }
                if (r.isEmpty())
                    continue;
                if (r.right() > screen.window->width() + 0.5 || r.left() < -0.5)
                    faults << what + QStringLiteral(" reaches outside the window: %1..%2").arg(r.left()).arg(r.right());
                if (item->inherits("QQuickAbstractButton")) {
                    // A label that wraps must show all its lines; any other must fit in one.
                    auto *content = item->property("contentItem").value<QQuickItem *>();
                    const bool wraps = content && content->property("wrapMode").toInt() != 0;
                    if (content && (wraps ? content->property("truncated").toBool()
                                          : content->implicitWidth() > content->width() + 0.5))
                        faults << what + QStringLiteral(" label %1 px in %2 px").arg(content->implicitWidth()).arg(content->width());
                    if (wraps && content->property("contentHeight").toReal() > item->height() + 0.5)
                        faults << what + QStringLiteral(" lines taller than the box");
                }
            }
        }
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // A file picked for import that is no stations file: one message, every station as it was.
    // The password typed, then a press on "Update Station Names": the names come, from one fetch. The press that
    // ends the editing must not start a fetch of its own that the button's click then cancels, leaving the
    // relay's greeting unanswered.
    void passwordThenUpdateFetchesTheNames()
    {
        TFakeRelay relay;
        QVERIFY(relay.listen());
        relay.setAccount("fieldcrew", "field2025");
        relay.setStationNames({QStringLiteral("NWEIR"), QStringLiteral("SOUTH")});
        TLinkEndpoints::setRelayOverride(QStringLiteral("127.0.0.1"), relay.port());
        auto restore = qScopeGuard([] { TLinkEndpoints::clearOverrides(); });
        TScreen screen(&TestConnectViewScreen::addStations);
        QVERIFY(screen.load(QSize(1180, 900)));
        int row = 1;
        while (row < screen.model->rowCount() && screen.model->roleValue(row, 257).toString() != QLatin1String("North Weir"))
            ++row;
        QVERIFY(screen.typeInto(row, "relayPasswordField", QStringLiteral("field2025")));
        screen.click(TScreen::centre(screen.find("updateNamesButton")));
        QTRY_COMPARE_WITH_TIMEOUT(screen.view->property("redirStationNames").toStringList(),
                                  (QStringList{"NWEIR", "SOUTH"}), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!screen.view->property("redirUpdateActive").toBool(), 10000);
        QCOMPARE(relay.lines(), (QList<QByteArray>{"fieldcrew", "field2025", "!List"}));
        QCOMPARE(screen.msgDlg->property("text").toString(), QString());
    }

    void importingABadFile()
    {
        TScreen screen(&TestConnectViewScreen::addTwoPlainStations);
        QVERIFY(screen.load(QSize(1180, 900)));
        const QStringList before = {screen.model->getName(0), screen.model->getName(1), screen.model->getName(2)};
        const QString picked = TAssetFiles::newPath(QString()) + QStringLiteral(".kvz");
        QFile f(picked);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(qCompress(QByteArray("{\"stations-database\": [1, 2, 3]}")));
        f.close();
        auto *connectView = qobject_cast<TConnectView *>(screen.view);
        QVERIFY(connectView);
        connectView->onImportFileReady(picked);
        QTRY_VERIFY_WITH_TIMEOUT(screen.msgDlg->property("visible").toBool(), 5000);
        QCOMPARE(screen.answer(true), QStringLiteral("The file does not appear to be a valid stations database file"));
        QCOMPARE(screen.list->property("count").toInt(), 3);
        QCOMPARE((QStringList{screen.model->getName(0), screen.model->getName(1), screen.model->getName(2)}), before);
        QVERIFY(!QFileInfo::exists(picked));
    }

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

        TScreen screen(&TestConnectViewScreen::addStations);
        {
            const auto settings = TAppSettings::scopedSettings();
            settings->setValue(QStringLiteral("Connect/StationName"), QStringLiteral("Riverside Gauge 12"));
        }
        QVERIFY(screen.load(QSize(1180, 1120)));
        QQuickWindow *window = screen.window;
        QQuickItem *view = screen.view;
        QObject *list = screen.list;
        TStationSettingsModel &model = *screen.model;
        TAppMenu &appMenu = screen.appMenu;
        TSensorSelectModel &sensors = *screen.sensors;
        QTRY_COMPARE_WITH_TIMEOUT(list->property("count").toInt(), 4, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(list->property("currentIndex").toInt(), 1, 5000); // the last station
        QCOMPARE(view->property("name").toString(), QStringLiteral("Riverside Gauge 12"));
        QCOMPARE(find<QObject>(window, "stationsHeading")->property("text").toString(),
                 QStringLiteral("Stations (3)")); // the scratch row is not counted
        QVERIFY(find<QObject>(window, "connectButton")->property("enabled").toBool());

        const QImage wide = grab(window, QStringLiteral("connectview-wide.png"));
        QVERIFY(!wide.isNull());
        QVERIFY2(colourVariety(wide) > 200, "the wide screen looks blank");
        QVERIFY(find<QObject>(window, "masterPane")->property("x").toInt() == 0);

        // Press and hold the last station, drag it onto the first saved row and let go: it moves there.
        const QPoint from = screen.rowCentre(3);
        const QPoint to = screen.rowCentre(1);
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

        // Work Offline on the MRV station opens its device page (Connect would reach for the station's address);
        // leaving the page comes back to the screen, and the station is remembered.
        TMessageDlg *msgDlg = screen.msgDlg;
        QMetaObject::invokeMethod(view, "selectStation", Q_ARG(int, 1));
        QTRY_COMPARE_WITH_TIMEOUT(view->property("name").toString(), QStringLiteral("Lake Outlet lumeDax"), 5000);
        QVERIFY(QMetaObject::invokeMethod(view, "openStation", Q_ARG(QVariant, true), Q_ARG(QVariant, true)));
        QQuickItem *page = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((page = window->findChild<QQuickItem *>(QStringLiteral("deviceView"))), 5000);
        QVERIFY(page->inherits("TMrvDeviceView"));
        QTest::qWait(700);
        QVERIFY(!msgDlg->property("visible").toBool());
        grab(window, QStringLiteral("connectview-mrv-page.png"));
        QVERIFY(QMetaObject::invokeMethod(page, "checkExitDeviceView"));
        QTRY_VERIFY_WITH_TIMEOUT(!window->findChild<QQuickItem *>(QStringLiteral("deviceView")), 5000);
        QCOMPARE(view->property("lastStation").toString(), QStringLiteral("Lake Outlet lumeDax"));
        QMetaObject::invokeMethod(view, "selectStation", Q_ARG(int, 2));
        QTRY_COMPARE_WITH_TIMEOUT(view->property("name").toString(), QStringLiteral("Riverside Gauge 12"), 5000);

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
        QCOMPARE(view->property("bleDevices").toStringList(), QStringList{"MV2X-0815 Outlet"});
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
    }
};

QUILLMAR_TEST_MAIN(TestConnectViewScreen)
#include "tst_connectviewscreen.moc"
