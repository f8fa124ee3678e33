/*
 * Runs one full user session against a fake station: a real QML window is built from inline
 * source, the QV3 page is pushed onto its stack, and the measurements tab is edited through the
 * editor object. The set-up installs timings, database, settings model and context properties
 * first, because the QML reads them as it loads. The test then scripts the station's replies,
 * writes its address into the settings model and opens the page. Station data reaches the editor
 * through the connection, and edits are checked in the page's setup object.
 */
#include "ttestenv.h"

#include "tapp.h"
#include "tcmdclient.h"
#include "tfakeqv3dialect.h"
#include "tfakestation.h"
#include "tmessageguard.h"
#include "tqv3.h"
#include "tqv3deviceview.h"
#include "tqv3measurements.h"
#include "tscriptedmessagedlg.h"
#include "tsensorimageprovider.h"
#include "tstationsdatabase.h"
#include "tstationsettingsmodel.h"
#include "ttestapp.h"
#include "tui.h"

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <functional>
#include <memory>

namespace {
// What the station answers when asked for its non-default setup. It names only M1, so a value
// found later under an M3 key comes from the edit in the test.
const QByteArray kSetup = "!STATION NAME=Weir 7\r\n!RECORDING=On\r\n!M1 ACTIVE=On\r\n!M1 LABEL=Stage\r\n";
} // namespace

// The measurements tab inside the QV3 page as a user opens it: the page pushed and connected to the fake QV3
// station, the tab chosen; the editor finds the page and the station, shows M1 as the station has it, and an edit
// takes the page out of sync. With QUILLMAR_SCREENSHOT_DIR set (under a real display) the tab is saved as a picture.
class TestQV3MeasurementsInPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<TTestApp> m_app;
    // Held by value and handed to the engine as a raw pointer, so it has to outlive m_app, which
    // cleanupTestCase destroys explicitly.
    TUI m_ui;
    std::unique_ptr<TStationsDatabase> m_db;
    std::unique_ptr<TStationSettingsModel> m_model;
    std::unique_ptr<TFakeStation> m_station;
    std::unique_ptr<TScriptedMessageDlg> m_dlg;
    // Not owned here: the window is a root object of the engine and dies with m_app.
    QQuickWindow *m_main = nullptr;

    QObject *stack() const { return m_main->findChild<QObject *>(QStringLiteral("stackView")); }
    TQV3DeviceView *page() const
    {
        // The stack starts with a plain Item, for which the cast gives null. The result turns
        // non-null once the pushed page is current, so callers can poll it.
        return qobject_cast<TQV3DeviceView *>(stack()->property("currentItem").value<QQuickItem *>());
    }

    // An object of the window by name, searched through the visual tree (tab pages hang below their tab view).
    template <class T>
    T *find(const QString &name) const
    {
        // A std::function, because the lambda has to call itself by name. The search goes depth
        // first and returns the first match; an item with the right name but another type is
        // passed over and its children are still searched.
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

    static void snapshot(QQuickWindow *window, const QString &name)
    {
        const QString dir = qEnvironmentVariable("QUILLMAR_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        // Events keep running for half a second, so pending layout and drawing can finish before
        // the window is grabbed.
        QTest::qWait(500);
        window->grabWindow().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

private slots:
    void initTestCase()
    {
        // The timings are replaced as process-wide defaults before the page is loaded, so the
        // connection it opens starts with them.
        TCmdClient::Timings t;
        t.responseLong = 3000;
        t.responseShort = 3000;
        t.wakeRemote = 3000;
        t.connectDelay = 10;
        t.wakeAfterConnect = 10;
        t.commandAfterConnect = 10;
        t.cancelAfterClose = 10;
        TCmdClient::setDefaultTimings(t);

        m_app = std::make_unique<TTestApp>(TTestApp::WithEngine);
        m_ui.init();
        m_db = std::make_unique<TStationsDatabase>();
        QVERIFY(m_db->openStationsDatabase());
        m_model = std::make_unique<TStationSettingsModel>();
        // The global is a bare pointer, which is why cleanupTestCase clears it before the model is
        // freed.
        TStationSettingsModel::setGlobal(m_model.get());
        m_model->initializeTable();
        QQmlContext *root = m_app->engine()->rootContext();
        // Context properties must be in place before loadData, since bindings look these names up
        // while the window is created.
        root->setContextProperty(QStringLiteral("ui"), &m_ui);
        root->setContextProperty(QStringLiteral("stationSettings"), m_model.get());
        // The engine takes ownership of the provider, so it is not deleted here.
        m_app->engine()->addImageProvider(QStringLiteral("SensorImageProvider"), new TSensorImageProvider());
        m_dlg = std::make_unique<TScriptedMessageDlg>();

        // The objectName of the StackView is what stack() searches for, and openPage is called
        // from the test by name. It returns false when the component is not ready, so a QML error
        // shows up as a failed check with its text on the console.
        const QByteArray mainQml = "import QtQuick 2.12\n"
                                   "import QtQuick.Controls 2.12\n"
                                   "ApplicationWindow {\n"
                                   "    id: mainWindow\n"
                                   "    visible: true\n"
                                   "    width: 1000; height: 750\n"
                                   "    function menuIconClicked() {}\n"
                                   "    function openPage(url) {\n"
                                   "        var component = Qt.createComponent(url)\n"
                                   "        if (component.status !== Component.Ready) {\n"
                                   "            console.warn(component.errorString())\n"
                                   "            return false\n"
                                   "        }\n"
                                   "        stackView.push(component)\n"
                                   "        return true\n"
                                   "    }\n"
                                   "    StackView { id: stackView; objectName: \"stackView\"; anchors.fill: parent\n"
                                   "                initialItem: Item {} }\n"
                                   "    CmdClientDlg { id: cmdClientDlg; objectName: \"cmdClientDlg\"; z: 50 }\n"
                                   "}\n";
        m_app->engine()->loadData(mainQml, QUrl(QStringLiteral("qrc:///qml/TestMeasurementsMain.qml")));
        // loadData has no return value; a failed load shows as an empty list of root objects.
        QVERIFY(!m_app->engine()->rootObjects().isEmpty());
        m_main = qobject_cast<QQuickWindow *>(m_app->engine()->rootObjects().first());
        QVERIFY(m_main);
    }

    void cleanupTestCase()
    {
        // The engine and its window go before the model they point to, and the database is closed
        // last.
        m_dlg.reset();
        m_app.reset();
        TStationSettingsModel::setGlobal(nullptr);
        m_model.reset();
        m_db->closeStationsDatabase();
        m_db.reset();
    }

    void tabEditsTheConnectedStation()
    {
        m_station = std::make_unique<TFakeStation>();
        // The station must be listening before port() is read into the settings below.
        QVERIFY(m_station->listen());
        m_station->setDefaultReply(TFakeStation::etx("\r\n"));
        TFakeQV3Dialect::install(*m_station);
        m_station->addReply("!SCRIPT DIR", TFakeStation::etx(""));
        m_station->addReply("!SCRIPT ISSAVED", TFakeStation::etx("Yes\r\n"));
        m_station->addReply("!SETUP NONDEFAULT", TFakeStation::etx(kSetup));

        // The setters that follow take no station argument, so the current station has to be
        // chosen first.
        m_model->setCurrentStation(0);
        m_model->setStationType(QStringLiteral("Quavon QV3-1"));
        m_model->setConnectType(TConnectSettings::TCPIP);
        m_model->setTcpipHost(TFakeStation::host());
        m_model->setTcpipPort(m_station->port());
        // The stored setup is emptied and fetching on connect is switched on, so the label checked
        // later can only come from the station's reply.
        m_model->setSetup(QByteArray());
        m_model->setGetSetupOnConnect(true);
        m_model->setGetRecentDataOnConnect(false);

        // The answers are queued before the page opens, ready for message dialogs raised while it
        // connects.
        m_dlg->script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        QVariant pushed;
        // Functions declared in QML take and return QVariant, hence the wrapped URL and result.
        QVERIFY(QMetaObject::invokeMethod(m_main, "openPage", Q_RETURN_ARG(QVariant, pushed),
                                          Q_ARG(QVariant, QStringLiteral("qrc:///qml/QV3DeviceView.qml"))));
        QVERIFY(pushed.toBool());
        QTRY_VERIFY(page());
        TQV3DeviceView *view = page();
        QTRY_VERIFY_WITH_TIMEOUT(view->inSync(), 20000);

        // Created after the sync, so messages from connecting are not counted, only those from
        // working in the tab.
        TMessageGuard guard;
        emit view->selectTab(1);
        TQV3Measurements *editor = nullptr;
        // The assignment sits inside the polled expression, so the search is repeated until the
        // tab's editor is in the visual tree.
        QTRY_VERIFY((editor = find<TQV3Measurements>(QStringLiteral("measurementsDetail"))));
        QVERIFY(editor->isAttached());
        QTRY_VERIFY(find<QQuickItem>(QStringLiteral("qv3MeasurementsDetail")));
        QCOMPARE(editor->measurementLabel(), QStringLiteral("Stage"));
        QVERIFY(editor->measurementEnabled());
        snapshot(m_main, QStringLiteral("qv3-measurements-tab"));

        // The index counts from zero: 2 is the third measurement, so the interval lands under "M3
        // MEAS INTERVAL".
        editor->selectMeasurement(2);
        QCOMPARE(view->measurementIndex(), 2);
        editor->pickInterval(QStringLiteral("00:10:00"));
        QVERIFY(!view->inSync());
        QCOMPARE(view->qv3()->setup->value(QStringLiteral("M3 MEAS INTERVAL")), QStringLiteral("00:10:00"));
        editor->setMeasurementType(QStringLiteral("Analog"));
        QTRY_VERIFY(find<QQuickItem>(QStringLiteral("analogTypeRow"))->isVisible());
        snapshot(m_main, QStringLiteral("qv3-measurements-analog"));
        QUILLMAR_VERIFY_NO_WARNINGS(guard);

        m_station.reset();
    }
};

QUILLMAR_TEST_MAIN(TestQV3MeasurementsInPage)
#include "tst_qv3measurementsinpage.moc"
