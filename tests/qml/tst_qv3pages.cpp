/*
 * Builds QML documents from qrc inside one application window and checks what they show and which
 * commands reach a fake station over TCP. initTestCase sets up the station, engine, window and one
 * device view, which the tests share; each test makes its own document with make(), and cleanup()
 * deletes it and drops the link. Tests that need the station call connectLink() first, which also
 * empties the list of recorded commands. A message guard opened after that collects QML warnings
 * up to the end of the test.
 */
#include "ttestenv.h"

#include "tapp.h"
#include "tcmdclient.h"
#include "tfakekyrexaim.h"
#include "tfakeqv3dialect.h"
#include "tfakestation.h"
#include "tioclient.h"
#include "tlinkrig.h"
#include "tmessageguard.h"
#include "tqv3.h"
#include "tsensorimageprovider.h"
#include "ttestapp.h"
#include "ttestqv3deviceview.h"
#include "tui.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The QV3 pages as the device page shows them: the dashboard and the GPS tab inside a main window that declares
// the shared command client, and the quick status dialog with its own, against the fake QV3 station.
class TestQV3Pages : public QObject
{
    Q_OBJECT

    std::unique_ptr<TTestApp> m_app;
    // Handed to QML by address as the context property "ui", so it has to outlive the engine;
    // cleanupTestCase resets m_app while this member still exists.
    TUI m_ui;
    std::unique_ptr<TTestQV3DeviceView> m_view;
    TFakeStation m_station;
    // The default record source reads this member through a captured this and returns a copy of it
    // at each call.
    TStationSettings m_record;
    // Belongs to the QML engine as its root object: it is not deleted here, and the pointer
    // dangles once m_app is reset.
    QQuickWindow *m_main = nullptr;
    // What make() produced during the current test. A visual parent does not own its items, so
    // cleanup() has to delete them.
    QList<QObject *> m_made;

    // Creates a document in two steps, so that an item already has its parent and its 900 x 600
    // size when its Component.onCompleted handlers run. The main window's context is used, which
    // lets the document resolve names visible there. A dialog that is not a QQuickItem skips the
    // parenting. Returns null, with the errors logged, when the component is not ready.
    QObject *make(const QString &name)
    {
        QQmlComponent component(m_app->engine(), QUrl(QStringLiteral("qrc:///qml/") + name));
        if (!component.isReady()) {
            qWarning() << component.errors();
            return nullptr;
        }
        // The object does not depend on the local component, which is destroyed when this function
        // returns.
        QObject *object = component.beginCreate(qmlContext(m_main));
        if (auto *item = qobject_cast<QQuickItem *>(object)) {
            item->setParentItem(m_main->contentItem());
            item->setSize(QSizeF(900, 600));
        }
        component.completeCreate();
        m_made << object;
        return object;
    }

    // The client sits somewhere below the window, so it is found by object name in a recursive
    // search; connectLink() uses the result without a null check.
    TCmdClient *mainClient() const { return m_main->findChild<TCmdClient *>(QStringLiteral("cmdClient")); }

    // Brings the link up by sending an empty command, then waits up to 8 seconds for both the
    // command's completion and a connected IO client, as either alone may come first. The recorded
    // commands are cleared at the end, so a test can compare the station's list with exactly what
    // its page sent. The result also requires that the device view sees the link.
    bool connectLink()
    {
        TCmdClient *client = mainClient();
        bool done = false;
        // Context object of the connection below: when it goes out of scope the lambda is
        // disconnected, and with it the reference to the local done.
        QObject guard;
        client->disconnectReceivers();
        connect(client, &TCmdClient::complete, &guard, [&done] { done = true; });
        client->sendCommand(QString(), QString());
        const bool ok = QTest::qWaitFor([&] { return done && m_app->app()->ioClient()->isConnected(); }, 8000);
        client->disconnectReceivers();
        QTest::qWait(20);
        m_station.clearRecorded();
        return ok && m_view->ioConnected();
    }

    // An object of the page by name, also among the items a repeater made (they have no object parent).
    static QObject *child(QObject *in, const char *name)
    {
        // The object tree is tried first, then the visual tree, depth first. Each visual child is
        // compared by name before the search goes into it, and null means that neither tree has
        // the name.
        if (QObject *found = in->findChild<QObject *>(QLatin1String(name)))
            return found;
        auto *item = qobject_cast<QQuickItem *>(in);
        if (!item)
            return nullptr;
        const QList<QQuickItem *> children = item->childItems();
        for (QQuickItem *c : children) {
            if (c->objectName() == QLatin1String(name))
                return c;
            if (QObject *found = child(c, name))
                return found;
        }
        return nullptr;
    }

private slots:
    // The command client takes its timings and its record from static defaults, so both are set
    // before the main window, which contains a client, is loaded.
    void initTestCase()
    {
        TCmdClient::setDefaultTimings(TLinkRig::fastTimings());
        // Listening comes first because the record below copies the station's port.
        QVERIFY(m_station.listen());
        TFakeQV3Dialect::install(m_station);
        m_record.stationType = QStringLiteral("Quavon QV3-1");
        m_record.connectSettings.connectType = TConnectSettings::TCPIP;
        m_record.connectSettings.tcpipHost = TFakeStation::host();
        m_record.connectSettings.tcpipPort = m_station.port();
        TCmdClient::setDefaultRecordSource([this] { return m_record; });

        m_app = std::make_unique<TTestApp>(TTestApp::WithEngine);
        m_ui.init();
        // Context properties have to exist before the documents that name them are loaded, or
        // their bindings would warn about an undefined reference.
        m_app->engine()->rootContext()->setContextProperty(QStringLiteral("ui"), &m_ui);
        // The measurement icons come from the sensors database, as in the program.
        m_app->engine()->addImageProvider(QStringLiteral("SensorImageProvider"), new TSensorImageProvider());
        // The smallest window that still holds the shared client. The z of 50 stacks the client's
        // dialog over the pages, which make() puts into the same window with their default z.
        const QByteArray mainQml = "import QtQuick 2.12\n"
                                   "import QtQuick.Controls 2.12\n"
                                   "ApplicationWindow {\n"
                                   "    visible: true\n"
                                   "    width: 900; height: 600\n"
                                   "    CmdClientDlg { objectName: \"cmdClientDlg\"; z: 50 }\n"
                                   "}\n";
        // The URL does not have to exist: it gives the inline text its base, so that CmdClientDlg
        // is found next to it in qrc:/qml.
        m_app->engine()->loadData(mainQml, QUrl(QStringLiteral("qrc:///qml/TestMain.qml")));
        QVERIFY(!m_app->engine()->rootObjects().isEmpty());
        m_main = qobject_cast<QQuickWindow *>(m_app->engine()->rootObjects().first());
        QVERIFY(m_main);
        // The QV3 device page, completed as QML would but without its connect sequence.
        m_app->app()->setConnectOffline(true);
        m_view = std::make_unique<TTestQV3DeviceView>();
        // The spy is in place before complete(), since the signal may come during that call; that
        // is why a count above zero is accepted before waiting.
        QSignalSpy loaded(m_view.get(), &TDeviceView::setupLoaded);
        m_view->complete();
        QVERIFY(loaded.count() > 0 || loaded.wait(10000));
        // The view must have picked up the window's client, or connectLink() would open a link
        // that the view knows nothing of.
        QVERIFY(m_view->cmdClient() == mainClient());
    }

    // Runs after each test and each data row. The documents go first, while the link they may be
    // using still exists; then the link is dropped and waited for, so the next test starts
    // disconnected.
    void cleanup()
    {
        for (QObject *o : qAsConst(m_made))
            delete o;
        m_made.clear();
        emit m_app->app()->ioClient()->disconnect();
        QTRY_VERIFY(!m_app->app()->ioClient()->isConnected());
        m_station.clearRecorded();
    }

    void cleanupTestCase()
    {
        // The view is destroyed before the application it works with. The static defaults are
        // restored last, and the record source must not stay behind, as it captures this object.
        m_view.reset();
        m_app.reset();
        TCmdClient::setDefaultRecordSource({});
        TCmdClient::setDefaultTimings(TCmdClient::Timings());
    }

    void documentsLoadCleanly_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"QV3Dashboard.qml", "QV3GPS.qml", "QV3QuickStatusDlg.qml", "TextDlg.qml",
                                 "LineGraph.qml", "QV3IridiumDiagsDlg.qml", "QV3CellDiagsDlg.qml",
                                 "KyrexSignalStrengthDlg.qml", "QV3AntennaAim.qml", "SignalStrength.qml"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    // No link is opened here, so this covers the documents' offline state. The 200 ms give late
    // bindings and timers the chance to warn while the guard is still listening.
    void documentsLoadCleanly()
    {
        QFETCH(QString, name);
        TMessageGuard guard;
        QVERIFY(make(name));
        QTest::qWait(200);
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    // The dashboard shows the station's status and one row per reported measurement after a refresh.
    void dashboardShowsTheStation()
    {
        QVERIFY(connectLink());
        TMessageGuard guard;
        QObject *page = make(QStringLiteral("QV3Dashboard.qml"));
        QVERIFY(page);
        // Taken before the refresh, so that a label filled from the start would be noticed.
        QCOMPARE(child(page, "measurementsStatusLabel")->property("text").toString(), QString());
        QSignalSpy data(m_view.get(), &TDeviceView::currentDataChanged);
        m_view->refreshStatus();
        // Exactly one change is expected: a refresh that reported its data twice would time out
        // here.
        QTRY_VERIFY_WITH_TIMEOUT(data.count() == 1, 10000);
        // The quotation marks are part of the label's text.
        QCOMPARE(child(page, "stationNameLabel")->property("text").toString(), QStringLiteral("\"Weir 7\""));
        QTRY_VERIFY(child(page, "measurementRow0"));
        QVERIFY(child(page, "measurementRow0")->property("visible").toBool());
        // Row 1 exists but is hidden while rows 0 and 2 show, so a row keeps its index and is not
        // moved up to fill the gap.
        QVERIFY(!child(page, "measurementRow1")->property("visible").toBool());
        QVERIFY(child(page, "measurementRow2")->property("visible").toBool());
        // The button may still be disabled while the link is busy, so either state of the pair is
        // accepted.
        QVERIFY(child(page, "refreshStatusButton")->property("enabled").toBool() || m_view->ioActive());
        const QString shot = qEnvironmentVariable("QV3PAGES_DASHBOARD_SCREENSHOT");
        if (!shot.isEmpty()) {
            QTest::qWait(500);
            QVERIFY(m_main->grabWindow().save(shot));
        }
        QTest::qWait(100);
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    // The GPS tab reads the GPS status once it is shown with the link up.
    void gpsTabShowsSatellites()
    {
        QVERIFY(connectLink());
        TMessageGuard guard;
        QObject *page = make(QStringLiteral("QV3GPS.qml"));
        QVERIFY(page);
        QTRY_COMPARE_WITH_TIMEOUT(page->property("satsInView").toInt(), 2, 10000);
        QVERIFY(child(page, "gpsStatusText")->property("text").toString().contains(QLatin1String("Signal Quality")));
        // The whole list is compared: showing the tab sends this one command and nothing else.
        QCOMPARE(m_station.commands(), (QList<QByteArray>{"!STATUS GPS"}));
        QTest::qWait(100);
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    // The cellular diagnostics shown with the link up: polling on its own client, the signal charted. With
    // QV3PAGES_SCREENSHOT set (under a real display, Xvfb), the dialog is saved there as a picture.
    void cellDiagsChartsTheSignal()
    {
        QVERIFY(connectLink());
        TMessageGuard guard;
        QObject *dlg = make(QStringLiteral("QV3CellDiagsDlg.qml"));
        QVERIFY(dlg);
        auto *diags = qvariant_cast<QObject *>(dlg->property("diags"));
        QVERIFY(diags);
        // Watches the shared client from before the dialog shows. The count of zero checked below
        // proves that the polling did not go through it.
        QSignalSpy mainActive(mainClient(), &TCmdClient::activeChanged);
        dlg->setProperty("visible", true);
        auto *chart = diags->findChild<QQuickItem *>(QStringLiteral("signalStrength"));
        QVERIFY(chart);
        QTRY_VERIFY_WITH_TIMEOUT(diags->property("status").toString().contains(QLatin1String("Cell signal")), 10000);
        // Three requests show that the dialog repeats its poll instead of reading once.
        QTRY_VERIFY_WITH_TIMEOUT(m_station.commands().count("!STATUS CELL") >= 3, 15000);
        QCOMPARE(chart->property("yMax").toInt(), 5);
        QCOMPARE(mainActive.count(), 0);
        const QString shot = qEnvironmentVariable("QV3PAGES_SCREENSHOT");
        if (!shot.isEmpty() && chart->window()) {
            QTest::qWait(500);
            QVERIFY(chart->window()->grabWindow().save(shot));
        }
        // "Send SMS": the phone-number dialog, accepted, has the station send the SMS between two polls.
        QVERIFY(QMetaObject::invokeMethod(dlg, "openSmsDialog"));
        auto *smsLoader = qvariant_cast<QObject *>(dlg->property("smsLoader"));
        QVERIFY(smsLoader);
        auto *sms = qvariant_cast<QObject *>(smsLoader->property("item"));
        QVERIFY(sms);
        QTRY_VERIFY(sms->property("visible").toBool());
        // The number ends up in the command unchanged: 5551234 gives "!SMS SEND 5551234".
        sms->setProperty("value", QStringLiteral("5551234"));
        QVERIFY(QMetaObject::invokeMethod(sms, "accept"));
        QTRY_VERIFY_WITH_TIMEOUT(m_station.commands().contains("!SMS SEND 5551234"), 10000);
        QVERIFY(!smsLoader->property("active").toBool());

        // The signal is declared in QML and has no C++ member pointer, hence the string form of
        // the spy.
        QSignalSpy unload(dlg, SIGNAL(unload()));
        dlg->setProperty("visible", false);
        QTRY_COMPARE(unload.count(), 1);
        QVERIFY(!diags->property("autoUpdate").toBool());
        QTest::qWait(100);
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    // The Kyrex signal-strength dialog, opened as the Kyrex telemetry page will open it: reports charted while it
    // shows, ESC once when it closes, the link's terminators as before.
    void kyrexSignalStrengthDialog()
    {
        QVERIFY(connectLink());
        TFakeKyrexAim aim(m_station);
        // Copied before the dialog opens, to be compared once it has closed.
        const QList<QByteArray> terminators = m_app->app()->ioClient()->terminators();
        TMessageGuard guard;
        QObject *dlg = make(QStringLiteral("KyrexSignalStrengthDlg.qml"));
        QVERIFY(dlg);
        auto *readout = qvariant_cast<QObject *>(dlg->property("readout"));
        QVERIFY(readout);
        dlg->setProperty("visible", true);
        auto *chart = readout->findChild<QQuickItem *>(QStringLiteral("signalStrength"));
        QVERIFY(chart);
        QTRY_VERIFY_WITH_TIMEOUT(aim.reportsSent() >= 3, 10000);
        dlg->setProperty("visible", false);
        // The wait ends at one escape; none at all would time out.
        QTRY_COMPARE_WITH_TIMEOUT(aim.escapes(), 1, 10000);
        QCOMPARE(m_app->app()->ioClient()->terminators(), terminators);
        // The station outlives aim, so its handler is emptied before aim goes out of scope.
        m_station.setCommandHandler({});
        QTest::qWait(100);
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    // On demand (mode 1) the dialog offers only "Return to Setup"; its status refresh runs on its own client.
    void quickStatusOnDemand_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("before disconnect") << 0;
        QTest::newRow("on demand") << 1;
    }

    void quickStatusOnDemand()
    {
        QFETCH(int, mode);
        QVERIFY(connectLink());
        TMessageGuard guard;
        QObject *dlg = make(QStringLiteral("QV3QuickStatusDlg.qml"));
        QVERIFY(dlg);
        auto *status = qvariant_cast<QObject *>(dlg->property("quickStatus"));
        QVERIFY(status);
        QSignalSpy mainActive(mainClient(), &TCmdClient::activeChanged);
        // An item counts as visible only when its parents are, so the dialog is shown before the
        // accept button is checked.
        dlg->setProperty("visible", true);
        // QML functions without typed parameters take QVariant, so the int has to be wrapped. The
        // mode is set before initializeView runs.
        QVERIFY(QMetaObject::invokeMethod(dlg, "setMode", Q_ARG(QVariant, mode)));
        QVERIFY(QMetaObject::invokeMethod(dlg, "initializeView"));
        // Mode 0 shows the accept button and mode 1 hides it; the rest of the test is the same for
        // both rows.
        QCOMPARE(child(status, "acceptButton")->property("visible").toBool(), mode == 0);
        QTRY_VERIFY_WITH_TIMEOUT(m_station.commands().contains("!STATUS"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(status->property("recordingStatusIcon").toString().endsWith("GreenCheck.png"), 10000);
        QCOMPARE(mainActive.count(), 0);
        QVERIFY(m_view->ioConnected());

        // "Return to Setup" keeps the link; the dialog asks to be unloaded.
        QSignalSpy unload(dlg, SIGNAL(unload()));
        QVERIFY(QMetaObject::invokeMethod(child(status, "rejectButton"), "clicked"));
        QTRY_COMPARE(unload.count(), 1);
        QVERIFY(m_view->ioConnected());
        QTest::qWait(100);
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }
};

QUILLMAR_TEST_MAIN(TestQV3Pages)
#include "tst_qv3pages.moc"
