/*
 * Runs a whole device page session against a fake station. initTestCase builds the station, the
 * app, the stations database with its model, and a small main window once. Each row of
 * connectsAndShowsTabs then picks a station in the model, creates the page in that window, waits
 * for its connect sequence to finish and compares what the tabs show with what the fake station
 * serves. The model, the command client and the window are shared by the rows, so a row has to end
 * with its page deleted and the client disconnected.
 */
#include "ttestenv.h"

#include "tapp.h"
#include "tcmdclient.h"
#include "tdevicepagefixture.h"
#include "tfakepexardialect.h"
#include "tfakestation.h"
#include "tmessageguard.h"
#include "tpexardeviceview.h"
#include "tstationsdatabase.h"
#include "tstationsettingsmodel.h"
#include "ttestapp.h"
#include "tui.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

// "PexarDeviceView.qml" as the program shows it: inside a main window with the shared command client, connected
// to the fake Pexar station as a Pexar2 and as a 3740; the four tabs along the bottom, the station's status on the
// Dashboard tab, its name and raw setup on the Setup tab. Under a real window system screenshots of both tabs are
// written to <build>/screenshots/ for a person to look at.
class TestPexarDeviceViewDoc : public QObject
{
    Q_OBJECT

    std::unique_ptr<TTestApp> m_app;
    TUI m_ui;
    TStationsDatabase m_db;
    std::unique_ptr<TStationSettingsModel> m_model;
    TFakeStation m_station;
    TFakePexarDialect m_pexar;
    // Borrowed from the engine's root objects: not deleted here, and no longer valid once m_app is
    // reset.
    QQuickWindow *m_main = nullptr;

    // Searches the QObject children recursively by object name; null when no child of type T has
    // that name.
    template <class T = QObject>
    static T *find(QObject *root, const char *name)
    {
        return root->findChild<T *>(QLatin1String(name));
    }

    // Tab pages hang below the tab view's items, not below its objects: search the item tree.
    static QQuickItem *findItem(QQuickItem *root, const char *name)
    {
        // Depth first: each child is tested before its own subtree, so the first match in that
        // order wins, however deeply it is nested.
        for (QQuickItem *child : root->childItems()) {
            if (child->objectName() == QLatin1String(name))
                return child;
            if (QQuickItem *found = findItem(child, name))
                return found;
        }
        return nullptr;
    }

    // Waits a little so the scene can draw its latest state. A null image or a folder that cannot
    // be made only means no file, not a failed test. The name "pexarsetup-3740" ends up as
    // screenshots/pexarsetup-3740.png in the build directory.
    void shoot(const QString &name)
    {
        QTest::qWait(200);
        // Pixels need a real window system (xvfb-run); under the offscreen platform there are none to keep.
        const QImage shot = m_main->grabWindow();
        if (!shot.isNull() && QDir().mkpath(QStringLiteral(QUILLMAR_BUILD_DIR "/screenshots")))
            shot.save(QStringLiteral(QUILLMAR_BUILD_DIR "/screenshots/") + name + QStringLiteral(".png"));
    }

private slots:
    void initTestCase()
    {
        // Class-wide defaults, so they are set before the app and the page that use the client
        // exist.
        TCmdClient::setDefaultTimings(TDevicePageFixture::fastTimings());
        QVERIFY(m_station.listen());
        m_pexar.install(m_station);
        m_app = std::make_unique<TTestApp>(TTestApp::WithEngine);
        m_ui.init();
        QVERIFY(m_db.openStationsDatabase());
        m_model = std::make_unique<TStationSettingsModel>();
        // The global is a plain pointer to an object m_model still owns; cleanupTestCase has to
        // clear it before the model goes.
        TStationSettingsModel::setGlobal(m_model.get());
        m_model->initializeTable();

        QQmlContext *root = m_app->engine()->rootContext();
        root->setContextProperty(QStringLiteral("ui"), &m_ui);
        root->setContextProperty(QStringLiteral("stationSettings"), m_model.get());
        // The page is created in this window's context, where the ids mainWindow and cmdClientDlg
        // and the function menuIconClicked() can be resolved.
        const QByteArray mainQml = "import QtQuick 2.12\n"
                                   "import QtQuick.Controls 2.12\n"
                                   "ApplicationWindow {\n"
                                   "    id: mainWindow\n"
                                   "    visible: true\n"
                                   "    width: 640; height: 480\n"
                                   "    function menuIconClicked() {}\n"
                                   "    CmdClientDlg { id: cmdClientDlg; objectName: \"cmdClientDlg\"; z: 50 }\n"
                                   "}\n";
        // The URL is not read from; it serves as the base address, so that CmdClientDlg is found
        // as a document beside it in /qml.
        m_app->engine()->loadData(mainQml, QUrl(QStringLiteral("qrc:///qml/TestMain.qml")));
        QVERIFY(!m_app->engine()->rootObjects().isEmpty());
        m_main = qobject_cast<QQuickWindow *>(m_app->engine()->rootObjects().first());
        QVERIFY(m_main);
    }

    void cleanupTestCase()
    {
        // Disconnecting is asked for by emitting the client's signal; the state is then polled
        // while the app still exists.
        emit m_app->app()->ioClient()->disconnect();
        QTRY_VERIFY(!m_app->app()->ioClient()->isConnected());
        // The app goes first, so its QML documents are gone before the model they were given as a
        // context property.
        m_app.reset();
        TStationSettingsModel::setGlobal(nullptr);
        m_model.reset();
        m_db.closeStationsDatabase();
    }

    void connectsAndShowsTabs_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("setup");
        // The expected setup differs by type: the Pexar2 row expects the stored "North Weir.SSF"
        // file, the 3740 row the fake's listing.
        QTest::newRow("Pexar2") << "Pexar2" << "North Weir" << m_pexar.setupFiles.value("North Weir.SSF");
        QTest::newRow("3740") << "3740" << "North Weir" << m_pexar.listing;
    }

    void connectsAndShowsTabs()
    {
        QFETCH(QString, type);
        QFETCH(QString, name);
        QFETCH(QByteArray, setup);
        TMessageGuard guard;
        // The data tab's page comes with another part of the program.
        for (int i = 0; i < 4; ++i)
            guard.expect(QRegularExpression(QStringLiteral("DataView|Component is not ready|Tab page")));
        m_pexar.version = type == QLatin1String("3740") ? TFakePexarDialect::model3740VersionText()
                                                        : TFakePexarDialect::pexarVersionText();
        TStationSettings s;
        s.name = name;
        s.stationType = type;
        s.connectSettings.connectType = TConnectSettings::TCPIP;
        s.connectSettings.tcpipHost = TFakeStation::host();
        s.connectSettings.tcpipPort = m_station.port();
        s.getSetupOnConnect = true;
        // Both rows use the name "North Weir", so the second finds the record the first one added.
        // That is why the type is set again below and the setup is emptied: otherwise the wait for
        // a non-empty setup could be met by the previous row's text.
        if (m_model->findStation(name) < 0)
            m_model->addStation(s);
        m_model->setCurrentStation(m_model->findStation(name));
        m_model->setStationType(type);
        m_model->setSetup(QByteArray());

        QTRY_VERIFY(!m_app->app()->ioClient()->isConnected());
        QQmlComponent component(m_app->engine(), QUrl(QStringLiteral("qrc:///qml/PexarDeviceView.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        // Creation is split so the page already has its parent item and size when completeCreate()
        // runs the completion handlers.
        QObject *object = component.beginCreate(qmlContext(m_main));
        auto *page = qobject_cast<TPexarDeviceView *>(object);
        QVERIFY(page);
        page->setParentItem(m_main->contentItem());
        page->setSize(QSizeF(640, 480));
        component.completeCreate();
        QCOMPARE(page->objectName(), QStringLiteral("deviceView"));
        // All three are needed: being connected does not yet mean the sequence is over, and the
        // setup is what getSetupOnConnect asks for. The loop gives up after 10 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(page->ioConnected() && !page->inConnectSequence() && !page->setup().isEmpty(),
                                 10000);
        QCOMPARE(find<QQuickItem>(page, "headerButton1")->property("text").toString(), QStringLiteral("Disconnect"));

        auto *tabView = find<QQuickItem>(page, "tabView");
        QVERIFY(tabView);
        QCOMPARE(tabView->property("count").toInt(), 4);
        auto *status = findItem(page, "statusText");
        QVERIFY(status);
        QTRY_VERIFY(status->property("text").toString().contains(QStringLiteral("Recording ON")));
        shoot(QStringLiteral("pexardashboard-") + type);

        tabView->setProperty("currentIndex", 1);
        auto *nameField = findItem(page, "stationNameField");
        auto *setupText = findItem(page, "setupText");
        QVERIFY(nameField && setupText);
        QCOMPARE(nameField->property("text").toString(), name);
        // The text area shows the line ends as plain line feeds.
        QCOMPARE(setupText->property("text").toString().toUtf8(), QByteArray(setup).replace("\r\n", "\n"));
        // The model keeps the bytes as received, so here the comparison is with the untouched
        // setup: "A\r\nB" stays that way although the text area shows "A\nB".
        QCOMPARE(m_model->currentStation().setup, setup);
        shoot(QStringLiteral("pexarsetup-") + type);

        // The parent item does not own the page, so it is deleted by hand, before the connection
        // is dropped.
        delete page;
        emit m_app->app()->ioClient()->disconnect();
        QTRY_VERIFY(!m_app->app()->ioClient()->isConnected());
        // Checked last, so warnings raised while the page is torn down or the client disconnects
        // count too.
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }
};

QUILLMAR_TEST_MAIN(TestPexarDeviceViewDoc)
#include "tst_pexardeviceviewdoc.moc"
