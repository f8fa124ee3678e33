/*
 * Checks the telemetry tab, the calibration dialog and the measurements tab as QML documents bound
 * to a real device view and a fake station. The application, window and station live for the whole
 * run, while init() gives each test a new view and cleanup() takes it away again, so setup values
 * and firmware do not carry over. A test stores the document it makes in m_tab, which the lookup
 * helpers search and cleanup() deletes. Replies are added to the station and the link is brought
 * up before the document is made, where the document reads the station on its own.
 */
#include "ttestenv.h"

#include "tapp.h"
#include "tcmdclient.h"
#include "tfakestation.h"
#include "tioclient.h"
#include "tmessageguard.h"
#include "tqv3deviceview.h"
#include "tqv3.h"
#include "tqv3telemetry.h"
#include "tpagelookup.h"
#include "tsensorimageprovider.h"
#include "tscriptedmessagedlg.h"
#include "tlistrowclick.h"
#include "ttestapp.h"
#include "tteststationrecord.h"
#include "ttoolrig.h"
#include "tui.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

namespace {
// What the documents read of the stations model.
class TStationSettingsStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isQuavonFamily READ isQuavonFamily CONSTANT)
public:
    // The answer is fixed, so the property can be CONSTANT: bindings read it without needing a
    // change signal.
    bool isQuavonFamily() const { return true; }
};
}

// The telemetry tab's documents as the QV3 device page shows them: inside a main window with the shared
// command client, over the QV3 device page (not completed: no connect sequence runs), against the fake station.
class TestQV3TelemetryDoc : public QObject
{
    Q_OBJECT

    std::unique_ptr<TTestApp> m_app;
    // Like m_stations below, it is known to the QML context by address only and has to outlive the
    // engine, which cleanupTestCase destroys first.
    TUI m_ui;
    TStationSettingsStandIn m_stations;
    TFakeStation m_station;
    TStationSettings m_record;
    std::unique_ptr<TTestStationRecord> m_stationRecord;
    std::unique_ptr<TScriptedMessageDlg> m_dlg;
    // Made anew for each test, so a changed firmware version or setup value ends with its test.
    std::unique_ptr<TQV3DeviceView> m_view;
    QQuickWindow *m_main = nullptr;
    // The document under test, of whichever kind the test needs. As a QPointer it turns null if
    // the object is deleted elsewhere, and then the delete in cleanup() does nothing.
    QPointer<QObject> m_tab;

    // Null when m_tab is empty or holds another document, such as the calibration dialog.
    TQV3Telemetry *editor() const { return qobject_cast<TQV3Telemetry *>(m_tab.data()); }
    // Follows object parents only. Items that are reached another way, as through a loader, are
    // looked up with TPageLookup in the tests below. Without a tab the result is null, so the call
    // can be repeated inside a wait.
    template <class T = QObject>
    T *find(const char *name) const
    {
        return m_tab ? m_tab->findChild<T *>(QLatin1String(name)) : nullptr;
    }
    TCmdClient *cmdClient() const { return m_main->findChild<TCmdClient *>(QStringLiteral("cmdClient")); }

    QObject *makeTab() { return make(QStringLiteral("QV3Telemetry.qml")); }

    // Sets the parent and size between beginCreate and completeCreate, so completion handlers
    // already see an item of 1000 x 700 in the window. Dialogs that are not items are left without
    // a visual parent. The caller has to store the result in m_tab, as nothing else deletes it.
    QObject *make(const QString &name)
    {
        QQmlComponent component(m_app->engine(), QUrl(QStringLiteral("qrc:///qml/") + name));
        if (!component.isReady()) {
            qWarning() << component.errors();
            return nullptr;
        }
        QObject *object = component.beginCreate(qmlContext(m_main));
        if (auto *item = qobject_cast<QQuickItem *>(object)) {
            item->setParentItem(m_main->contentItem());
            item->setSize(QSizeF(1000, 700));
        }
        component.completeCreate();
        return object;
    }

    // An empty command opens the link; success needs its completion, a connected IO client and a
    // view that sees the connection. Unlike cleanup(), this leaves the recorded commands alone, so
    // a test that compares the whole list has to clear them itself.
    bool connectLink()
    {
        TCmdClient *client = cmdClient();
        bool done = false;
        // Ends the connection on return, so the lambda cannot write to the local done after that.
        QObject guard;
        client->disconnectReceivers();
        connect(client, &TCmdClient::complete, &guard, [&done] { done = true; });
        client->sendCommand(QString(), QString());
        const bool ok = QTest::qWaitFor([&] { return done && m_app->app()->ioClient()->isConnected(); }, 8000);
        client->disconnectReceivers();
        QTest::qWait(20);
        return ok && m_view->ioConnected();
    }

private slots:
    void initTestCase()
    {
        // Timings and record source are static defaults, so they are in place before the window
        // with its client is loaded.
        TCmdClient::setDefaultTimings(TToolRig::fastTimings());
        QVERIFY(m_station.listen());
        m_station.addReply("!", TFakeStation::etx("\r\n"));
        m_record.stationType = QStringLiteral("Quavon QV3-1");
        m_record.connectSettings.connectType = TConnectSettings::TCPIP;
        m_record.connectSettings.tcpipHost = TFakeStation::host();
        m_record.connectSettings.tcpipPort = m_station.port();
        TCmdClient::setDefaultRecordSource([this] { return m_record; });

        m_app = std::make_unique<TTestApp>(TTestApp::WithEngine);
        m_stationRecord = std::make_unique<TTestStationRecord>(1, QStringLiteral("Quavon QV3-1"));
        m_ui.init();
        m_app->engine()->addImageProvider(QStringLiteral("SensorImageProvider"), new TSensorImageProvider());
        QQmlContext *root = m_app->engine()->rootContext();
        root->setContextProperty(QStringLiteral("ui"), &m_ui);
        root->setContextProperty(QStringLiteral("stationSettings"), &m_stations);
        // The inline document gets a qrc URL when it is loaded, and CmdClientDlg is resolved
        // relative to that.
        const QByteArray mainQml = "import QtQuick 2.12\n"
                                   "import QtQuick.Controls 2.12\n"
                                   "ApplicationWindow {\n"
                                   "    visible: true\n"
                                   "    width: 1000; height: 700\n"
                                   "    CmdClientDlg { objectName: \"cmdClientDlg\"; z: 50 }\n"
                                   "}\n";
        m_app->engine()->loadData(mainQml, QUrl(QStringLiteral("qrc:///qml/TestMain.qml")));
        QVERIFY(!m_app->engine()->rootObjects().isEmpty());
        m_main = qobject_cast<QQuickWindow *>(m_app->engine()->rootObjects().first());
        QVERIFY(m_main);
    }

    // The context property is set before a test makes its document, since the bindings look up
    // deviceView as soon as they are evaluated.
    void init()
    {
        m_dlg = std::make_unique<TScriptedMessageDlg>();
        m_view = std::make_unique<TQV3DeviceView>();
        m_app->engine()->rootContext()->setContextProperty(QStringLiteral("deviceView"), m_view.get());
    }

    // The document is deleted first, as its bindings use the view. The link is then closed and
    // waited for, and the view goes only after that.
    void cleanup()
    {
        delete m_tab;
        emit m_app->app()->ioClient()->disconnect();
        QTRY_VERIFY(!m_app->app()->ioClient()->isConnected());
        // The context does not own the view, so the name is cleared before the object behind it is
        // destroyed.
        m_app->engine()->rootContext()->setContextProperty(QStringLiteral("deviceView"), nullptr);
        m_view.reset();
        m_dlg.reset();
        m_station.clearRecorded();
    }

    // The application goes while m_ui and m_stations still exist. The record source captures this
    // object and is therefore removed as well.
    void cleanupTestCase()
    {
        m_stationRecord.reset();
        m_app.reset();
        TCmdClient::setDefaultRecordSource({});
        TCmdClient::setDefaultTimings(TCmdClient::Timings());
    }

    // The tab loads without a warning, lists every slot, follows the list, and its header and rows follow the
    // firmware: the shown slot stays one the station has.
    void tabFollowsListAndFirmware()
    {
        TMessageGuard guard;
        m_tab = makeTab();
        QVERIFY(m_tab);
        QTRY_VERIFY(find("telemetryList"));
        QObject *list = find("telemetryList");
        QObject *header = find("telemetryHeader");
        QVERIFY(header);
        // With the view's initial firmware the station has eight slots, none of them enabled,
        // hence "(0/8)" in the header.
        QCOMPARE(list->property("count").toInt(), 8);
        QCOMPARE(header->property("text").toString(), QStringLiteral("Telemetry Setups (0/8)"));
        QVERIFY(find("telemetryDetailPage"));

        list->setProperty("currentIndex", 6);
        // Indexes count from 0 and the captions from 1, so index 6 is "Telemetry Setup 7".
        QCOMPARE(editor()->currentIndex(), 6);
        QCOMPARE(editor()->property("masterButtonText").toString(), QStringLiteral("Telemetry Setup 7"));

        // The firmware is written directly, so versionChanged has to be emitted by hand for the
        // tab to follow.
        m_view->qv3()->firmware = TFirmwareVersion(810, 2600);
        emit m_view->versionChanged();
        QCOMPARE(list->property("count").toInt(), 4);
        QCOMPARE(header->property("text").toString(), QStringLiteral("Telemetry Setups (0/4)"));
        // Slot 6 no longer exists when four are left, so the selection moves to the last one,
        // index 3.
        QCOMPARE(editor()->currentIndex(), 3);

        // A satellite slot and a cellular one show their groups without a warning.
        list->setProperty("currentIndex", 0);
        QCOMPARE(editor()->currentIndex(), 0);
        QVERIFY(editor()->isEnvironmentalSatellite());
        // TX3 is changed while slot 0 is shown; selecting index 2 afterwards makes the editor read
        // the new values.
        m_view->qv3()->setup->setValue(QStringLiteral("TX3 RADIO TYPE"), QStringLiteral("Cell"));
        m_view->qv3()->setup->setValue(QStringLiteral("TX3 MODE"), QStringLiteral("FTP Only"));
        list->setProperty("currentIndex", 2);
        QVERIFY(editor()->isCell());
        // The setup holds "FTP Only", while the editor reports the mode as "FTP".
        QCOMPARE(editor()->mode(), QStringLiteral("FTP"));
        QTest::qWait(100);
        // With QUILLMAR_SCREENSHOT_DIR set (and a real display), the cellular slot is saved for a look.
        const QString dir = qEnvironmentVariable("QUILLMAR_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            editor()->setEnabled(true);
            editor()->setProperty("viewState", QStringLiteral("Detail"));
            QTest::qWait(400);
            m_main->grabWindow().save(dir + QStringLiteral("/qv3telemetry-cell.png"));
            list->setProperty("currentIndex", 0);
            editor()->setEnabled(true);
            QTest::qWait(400);
            m_main->grabWindow().save(dir + QStringLiteral("/qv3telemetry-satellite.png"));
            // Both slots enabled for the pictures are switched off again, slot 0 here and slot 2
            // after reselecting it. Otherwise the header would not read "(1/4)" below.
            editor()->setEnabled(false);
            list->setProperty("currentIndex", 2);
            editor()->setEnabled(false);
        }

        // Slot 2 is selected, so this turns on TX3: the header goes from 0 to 1 of 4 and the setup
        // gets "ON".
        editor()->setEnabled(true);
        QTRY_COMPARE(header->property("text").toString(), QStringLiteral("Telemetry Setups (1/4)"));
        QCOMPARE(m_view->qv3()->setup->value(QStringLiteral("TX3 ENABLE")), QStringLiteral("ON"));
        QTest::qWait(150);
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    // A label typed without Enter, then another transmitter clicked in the list (one that is off, whose fields
    // are disabled): the text belongs to the transmitter it was typed for.
    void typedTextKeptWhenAnotherRowIsClicked()
    {
        m_tab = makeTab();
        QVERIFY(m_tab);
        QTRY_VERIFY(find("telemetryList") && find<QQuickItem>("labelField"));
        // Without an active window the field could not take the active focus.
        m_main->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_main));
        // The first slot has to be on, as the fields of a slot that is off are disabled and could
        // not be edited.
        editor()->setEnabled(true);
        // Remembered so that the end of the test can show that the second transmitter's label was
        // left alone.
        const QString tx2Label = m_view->qv3()->setup->value(QStringLiteral("TX2 LABEL"));
        auto *field = find<QQuickItem>("labelField");
        QTRY_VERIFY(field->isVisible() && field->isEnabled());
        field->forceActiveFocus();
        QVERIFY(field->hasActiveFocus());
        // Writes the text without Enter, so at this point it is in the field but has not been
        // confirmed.
        field->setProperty("text", QStringLiteral("ScheduledX"));

        QVERIFY(TListRowClick::click(m_main, find("telemetryList"), 1));

        QTRY_COMPARE(editor()->currentIndex(), 1);
        // Checked after the index has changed to 1: a commit that came too late would have put the
        // text into TX2 instead.
        QCOMPARE(m_view->qv3()->setup->value(QStringLiteral("TX1 LABEL")), QStringLiteral("ScheduledX"));
        QCOMPARE(m_view->qv3()->setup->value(QStringLiteral("TX2 LABEL")), tx2Label);
    }

    // Refresh on activation while connected, and the status shown whole in the status area.
    void statusIsReadOnActivation()
    {
        // Added before the link is up, because the tab asks for the status as soon as it is made.
        m_station.addReply("!STATUS TX", TFakeStation::etx("TX1,GOES 300,Scheduled\r\nTX2,Cell,Next Tx: 12:00\r\n"));
        // The link comes before the tab, since the status is read on activation only while
        // connected.
        QVERIFY(connectLink());
        TMessageGuard guard;
        m_tab = makeTab();
        QVERIFY(m_tab);
        QTRY_VERIFY(m_station.commands().contains("!STATUS TX"));
        QObject *area = find("statusArea");
        QVERIFY(area);
        QTRY_VERIFY(area->property("text").toString().contains(QLatin1String("Next Tx: 12:00")));
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    // A wheel over the status box scrolls the page while the status has nothing more to show that way (a short
    // status), and the status itself while it has (a long one), then the page once the status is at its end.
    void wheelOverTheStatusScrollsThePage()
    {
        QByteArray longStatus;
        for (int i = 1; i <= 40; ++i)
            longStatus += "TX1,GOES 300,Line " + QByteArray::number(i) + "\r\n";
        m_station.addReply("!STATUS TX", TFakeStation::etx("TX1,GOES 300,Scheduled\r\n"));
        QVERIFY(connectLink());
        TMessageGuard guard;
        m_tab = makeTab();
        QVERIFY(m_tab);
        editor()->setProperty("viewState", QStringLiteral("Detail")); // the slot list not over the page
        auto *page = find<QQuickItem>("telemetryDetailPage");
        auto *area = find<QQuickItem>("statusArea");
        QVERIFY(page && area);
        QTRY_VERIFY(area->property("text").toString().contains(QLatin1String("Scheduled")));
        // The first parent is the flickable's content item, the second the flickable itself; the
        // type check below guards against a change in that nesting.
        auto *statusView = area->parentItem()->parentItem(); // the status box's scrolled view
        QVERIFY(statusView && statusView->inherits("QQuickFlickable"));
        // The page shows the status box and has room to scroll on.
        QTRY_VERIFY(page->property("contentHeight").toReal() > page->height() + 100);
        // The box lies near the page's end: a little short of it, the box shows and the page can go on.
        const auto nearTheEnd = [page] {
            // Leaves 100 pixels to scroll. With a content height of 1500 and a page height of 600
            // this gives 800, where the end would be at 900.
            page->setProperty("contentY", page->property("contentHeight").toReal() - page->height() - 100);
        };
        nearTheEnd();
        const auto wheelDown = [this, area] {
            // A point in the middle of the status text, 20 pixels below its top, in the window's
            // coordinates. An angle delta of -120 is one notch of a common wheel, downwards.
            const QPointF at = area->mapToScene(QPointF(area->width() / 2, 20));
            QWheelEvent e(at, m_main->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(m_main, &e);
        };
        // Read after positioning, so the movement seen is the wheel's own.
        const qreal before = page->property("contentY").toReal();
        wheelDown();
        QTRY_VERIFY(page->property("contentY").toReal() > before + 1);

        // A long status scrolls first, the page stays.
        m_station.addReply("!STATUS TX", TFakeStation::etx(longStatus));
        // The tab is already active, so the second reading has to be asked for.
        QVERIFY(QMetaObject::invokeMethod(editor(), "initiateGetTelemetryStatus"));
        QTRY_VERIFY(area->property("text").toString().contains(QLatin1String("Line 40")));
        QTRY_VERIFY(statusView->property("contentHeight").toReal() > statusView->height() + 100);
        // The first wheel moved the page, so it is put back to where it still has room to scroll.
        nearTheEnd();
        const qreal pageAt = page->property("contentY").toReal();
        wheelDown();
        // The status is awaited first. Comparing the page's position at once could pass simply
        // because nothing had moved yet.
        QTRY_VERIFY(statusView->property("contentY").toReal() > 1);
        QCOMPARE(page->property("contentY").toReal(), pageAt);
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    // "Antenna Aim" opens the aiming dialog on the slot's satellite, "Radio Diags..." the diagnostics of the slot's
    // radio; each dialog is unloaded when it closes.
    void statusButtonsOpenTheirDialogs()
    {
        TMessageGuard guard;
        m_tab = makeTab();
        QVERIFY(m_tab);
        QTRY_VERIFY(find("telemetryList"));
        // The dialog loader and the buttons are looked up through TPageLookup from the tab, with
        // QObject as the accepted type.
        auto named = [this](const char *name) {
            return TPageLookup::findNamedObject(m_tab, QLatin1String(name), &QObject::staticMetaObject);
        };
        QObject *loader = named("telemetryDialogLoader");
        QVERIFY(loader);
        // The channel is written before the slot is selected, and the aiming dialog then has to
        // come up with the satellite that goes with it: 195 gives GOES East.
        m_view->qv3()->setup->setValue(QStringLiteral("TX1 CHANNEL"), QStringLiteral("195"));
        editor()->onSelectTelemetry(0);
        // Emitting the button's signal runs its handler without needing the button to be on
        // screen.
        QVERIFY(QMetaObject::invokeMethod(named("antennaAimButton"), "clicked"));
        QObject *aimDlg = loader->property("item").value<QObject *>();
        QVERIFY(aimDlg);
        QCOMPARE(aimDlg->objectName(), QStringLiteral("antennaAimDlg"));
        QObject *aim = aimDlg->property("aim").value<QObject *>();
        QVERIFY(aim);
        QCOMPARE(aim->property("satellite").toString(), QStringLiteral("GOES East"));
        // Hiding the dialog counts as closing it. The loader's item must become null, which also
        // frees the loader for the next dialog.
        aimDlg->setProperty("visible", false);
        QTRY_VERIFY(!loader->property("item").value<QObject *>());

        m_view->qv3()->setup->setValue(QStringLiteral("TX3 RADIO TYPE"), QStringLiteral("Iridium"));
        // Index 2 is TX3, whose radio type was just set, so the button has to choose the Iridium
        // diagnostics.
        editor()->onSelectTelemetry(2);
        QVERIFY(QMetaObject::invokeMethod(named("radioDiagsButton"), "clicked"));
        QObject *diags = loader->property("item").value<QObject *>();
        QVERIFY(diags);
        QVERIFY(diags->property("diags").value<QObject *>()->inherits("TQv3IridiumDiags"));
        diags->setProperty("visible", false);
        QTRY_VERIFY(!loader->property("item").value<QObject *>());
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    // The calibration dialog shows the last reading and gives back only a number.
    void calibrationDialogTakesOnlyANumber()
    {
        TMessageGuard guard;
        // The dialog is kept in m_tab like a page, so that cleanup() deletes it.
        m_tab = make(QStringLiteral("CalibrateDlg.qml"));
        QVERIFY(m_tab);
        // Signals seen through a plain QObject are given by name, as there is no C++ type to take
        // a member pointer from.
        QSignalSpy accepted(m_tab, SIGNAL(accepted()));
        QSignalSpy rejected(m_tab, SIGNAL(rejected()));
        // The value is set before the dialog shows, so the field opens with 12.5 filled in.
        m_tab->setProperty("value", 12.5);
        m_tab->setProperty("visible", true);
        QObject *field = m_tab->findChild<QObject *>(QStringLiteral("valueField"));
        QObject *ok = m_tab->findChild<QObject *>(QStringLiteral("okButton"));
        QVERIFY(field && ok);
        QCOMPARE(field->property("text").toString(), QStringLiteral("12.5"));
        // Starts like a number but is not one, so taking the leading 5.2 would be wrong. The
        // button is disabled, and closeWith(true) called directly leaves the dialog open.
        field->setProperty("text", QStringLiteral("5.2x"));
        QVERIFY(!ok->property("enabled").toBool());
        QVERIFY(QMetaObject::invokeMethod(m_tab, "closeWith", Q_ARG(QVariant, true)));
        QVERIFY(m_tab->property("visible").toBool());
        field->setProperty("text", QStringLiteral("5.25"));
        QVERIFY(ok->property("enabled").toBool());
        QVERIFY(QMetaObject::invokeMethod(m_tab, "closeWith", Q_ARG(QVariant, true)));
        // One acceptance in total: the refused attempt with "5.2x" must not have emitted anything.
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(rejected.count(), 0);
        QCOMPARE(m_tab->property("value").toDouble(), 5.25);
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    // The measurements tab's last-reading panel: Calibrate reads the last reading, asks with it filled in, and
    // sends the value as typed (in plain decimals, however small or large), reads the offset back and measures
    // again.
    void measurementPanelCalibrates_data()
    {
        // Each row gives the station's reading, the text the dialog shows for it, the text typed
        // and the command expected. A reading of 3.20 is shown as 3.2, and a typed 1e-7 is sent as
        // 0.0000001. The large value exceeds the range of a 64-bit integer and still has to go out
        // digit by digit.
        QTest::addColumn<QByteArray>("reading");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("command");
        QTest::newRow("plain") << QByteArray("3.20") << "3.2" << "5.25" << QByteArray("!M1 = 5.25");
        QTest::newRow("small") << QByteArray("0.0000002") << "0.0000002" << "0.0000001"
                               << QByteArray("!M1 = 0.0000001");
        QTest::newRow("exponent") << QByteArray("3.20") << "3.2" << "1e-7" << QByteArray("!M1 = 0.0000001");
        QTest::newRow("large") << QByteArray("3.20") << "3.2" << "2000000000000000000000"
                               << QByteArray("!M1 = 2000000000000000000000");
    }

    // Follows one calibration through from the button to the new measurement. The replies are
    // prepared first, because each command of the sequence is sent once the one before it has been
    // answered.
    void measurementPanelCalibrates()
    {
        QFETCH(QByteArray, reading);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(QByteArray, command);
        // The row's reading is placed in the second field of the reply, from where the dialog has
        // to pick it up.
        m_station.addReply("!M1 LAST", TFakeStation::etx("M1 Stage," + reading + ",2024/01/01 10:00:00\r\n"));
        m_station.addReply(command, TFakeStation::etx("\r\n"));
        m_station.addReply("!M1 Offset", TFakeStation::etx("2.05\r\n"));
        m_station.addReply("!M1 MEAS", TFakeStation::etx("M1 Stage,5.25,2024/01/01 10:01:00\r\n"));
        // The value is set on both sides, as the program's and as the station's, so M1 is active
        // without being a pending change.
        m_view->qv3()->setup->setValue(QStringLiteral("M1 ACTIVE"), QStringLiteral("ON"));
        m_view->qv3()->setup->setStationValue(QStringLiteral("M1 ACTIVE"), QStringLiteral("ON"));
        QVERIFY(connectLink());
        // connectLink() leaves its own traffic in the list, which would spoil the comparison of
        // the full sequence below.
        m_station.clearRecorded();
        TMessageGuard guard;
        m_tab = make(QStringLiteral("QV3MeasurementsTab.qml"));
        QVERIFY(m_tab);
        QQuickItem *button = nullptr;
        // The panel is not there as soon as the tab is made, so the lookup is repeated; the inner
        // parentheses make the assignment the condition.
        QTRY_VERIFY((button = qobject_cast<QQuickItem *>(TPageLookup::findNamedObject(
                         m_tab, QStringLiteral("calibrateButton"), &QQuickItem::staticMetaObject))));
        QTRY_VERIFY(button->property("enabled").toBool());
        QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
        QObject *dlg = nullptr;
        // The dialog comes up only after the last reading has been requested and received, hence
        // another wait.
        QTRY_VERIFY((dlg = TPageLookup::findNamedObject(m_tab, QStringLiteral("calibrateDlg"),
                                                        &QObject::staticMetaObject)));
        QTRY_VERIFY(dlg->property("visible").toBool());
        QObject *field = dlg->findChild<QObject *>(QStringLiteral("valueField"));
        QVERIFY(field);
        QCOMPARE(field->property("text").toString(), shown);
        field->setProperty("text", typed);
        QVERIFY(QMetaObject::invokeMethod(dlg, "closeWith", Q_ARG(QVariant, true)));
        // The last command of the sequence is awaited, so the list is complete when its content
        // and order are compared.
        QTRY_VERIFY(m_station.commands().contains("!M1 MEAS"));
        QCOMPARE(m_station.commands(), (QList<QByteArray>{"!M1 LAST", command, "!M1 Offset", "!M1 MEAS"}));
        // The offset read back from the station, 2.05, replaces the one in the setup; it is not
        // worked out from the typed value.
        QCOMPARE(m_view->qv3()->setup->value(QStringLiteral("M1 OFFSET")), QStringLiteral("2.05"));
        QTest::qWait(100);
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }
};

QUILLMAR_TEST_MAIN(TestQV3TelemetryDoc)
#include "tst_qv3telemetrydoc.moc"
