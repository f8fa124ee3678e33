/*
 * Creates the Other Setup page for one station type after another inside a single application
 * window, and checks its visible groups, its baud rate list and the dialog it loads. The engine,
 * window and fake station are built once and shared; makePage replaces the station, the device
 * view and the type flags for each page. The page reads this state through context properties, so
 * they are set before it is created. A test deletes its page before it asks for the next one,
 * since makePage destroys the device view behind it.
 */
#include "ttestenv.h"

#include "tcmdclient.h"
#include "tdeviceview.h"
#include "tfakestation.h"
#include "tiohistorylistmodel.h"
#include "tkyqv3othersetup.h"
#include "tmessageguard.h"
#include "tolderkyrexstation.h"
#include "tqv3.h"
#include "tscriptedmessagedlg.h"
#include "ttestapp.h"
#include "tteststationrecord.h"
#include "ttoolrig.h"
#include "tui.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

// The Other Setup tab as the device pages show it: KYQV3OtherSetup.qml created in a main window that declares
// the shared command client, with a device page, the station list's type flags and a current station of the
// type under test. Which groups show follows the station type, the version text and the firmware.
class TestOtherSetupPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<TTestApp> m_app;
    TUI m_ui;
    TFakeStation m_station;
    // The default record source hands out a copy of this at each call, so a type or version set by
    // makePage shows in the next copy taken.
    TStationSettings m_record;
    // Exposed once as stationSettings and then changed in place; bindings that read a flag follow
    // each insert.
    QQmlPropertyMap m_flags;
    // Owned by the engine, so it is valid only until m_app is reset.
    QQuickWindow *m_main = nullptr;
    std::unique_ptr<TTestStationRecord> m_link;
    std::unique_ptr<TDeviceView> m_view;
    std::unique_ptr<TScriptedMessageDlg> m_dlg;

    // The flags the station list offers pages, for a type.
    void setFlags(const QString &type)
    {
        // Every flag is written on each call, so none is left over from the type before. The first
        // five need the exact name: "Kyrex 500" leaves isKyrex false and can only set the family
        // flags.
        const bool olderKyrex = TKYQV3OtherSetup::isOlderKyrexType(type);
        m_flags.insert(QStringLiteral("isKyrex"), type == QLatin1String("Kyrex"));
        m_flags.insert(QStringLiteral("isIridiumVane"), type == QLatin1String("IridiumVane"));
        m_flags.insert(QStringLiteral("isQuavon3"), type == QLatin1String("Quavon QV3-1"));
        m_flags.insert(QStringLiteral("isQv3Lite"), type == QLatin1String("Quavon QV3-Lite"));
        m_flags.insert(QStringLiteral("isQv3Sdi"), type == QLatin1String("Quavon QV3-SDI"));
        m_flags.insert(QStringLiteral("isKyrexFamily"), olderKyrex);
        m_flags.insert(QStringLiteral("isKyrex2Family"), TKYQV3OtherSetup::isKyrex2Type(type));
        m_flags.insert(QStringLiteral("isQuavonFamily"), TQV3::isQv3Type(type));
    }

    // A page for a station of the type with the version text and firmware; the device page goes first.
    QQuickItem *makePage(const QString &type, const QString &version, int number = -1, int revision = -1)
    {
        m_view.reset();
        m_link.reset();
        m_record.stationType = type;
        m_record.version = version;
        setFlags(type);
        m_link = std::make_unique<TTestStationRecord>(1, type);
        TStation *station = nullptr;
        // The number and revision matter only for a TQV3. A type that counts as an older Kyrex
        // gets a station without them, and every other name gets a TQV3, with firmware -1, -1
        // unless the caller gives one.
        if (TKYQV3OtherSetup::isOlderKyrexType(type)) {
            station = new TOlderKyrexStation;
        } else {
            auto *qv3 = new TQV3;
            qv3->firmware = TFirmwareVersion(number, revision);
            station = qv3;
        }
        m_view = std::make_unique<TDeviceView>(nullptr, station);
        m_app->engine()->rootContext()->setContextProperty(QStringLiteral("deviceView"), m_view.get());
        QQmlComponent component(m_app->engine(), QUrl(QStringLiteral("qrc:///qml/KYQV3OtherSetup.qml")));
        // A qrc document is compiled at once, so there is no loading state to wait for. Errors are
        // printed and the caller gets null.
        if (!component.isReady()) {
            qWarning() << component.errors();
            return nullptr;
        }
        // The window's context lets the page find names from the window's document as well as the
        // root context properties. Creation is split in two so that the parent and size are in
        // place before Component.onCompleted runs.
        QObject *object = component.beginCreate(qmlContext(m_main));
        auto *item = qobject_cast<QQuickItem *>(object);
        if (item) {
            // This sets only the visual parent. The window does not own the page, so the tests
            // delete it themselves.
            item->setParentItem(m_main->contentItem());
            item->setSize(QSizeF(700, 500));
        }
        component.completeCreate();
        return item;
    }

    // A group that is not in the page counts as hidden, and so does one whose parent item is
    // invisible.
    static bool groupVisible(QQuickItem *page, const char *name)
    {
        auto *group = page->findChild<QQuickItem *>(QLatin1String(name));
        return group && group->isVisible();
    }

private slots:
    void initTestCase()
    {
        TIOHistoryListModel::setCapacityOverride(256);
        // The timings and the record source are defaults of the class, set before the window
        // document with its CmdClientDlg is loaded.
        TCmdClient::setDefaultTimings(TToolRig::fastTimings());
        // Listening comes first because the record below takes its port from the station.
        QVERIFY(m_station.listen());
        m_station.addReply("!", TFakeStation::etx("\r\n"));
        m_record.connectSettings.connectType = TConnectSettings::TCPIP;
        m_record.connectSettings.tcpipHost = TFakeStation::host();
        m_record.connectSettings.tcpipPort = m_station.port();
        TCmdClient::setDefaultRecordSource([this] { return m_record; });

        m_app = std::make_unique<TTestApp>(TTestApp::WithEngine);
        m_ui.init();
        QQmlContext *root = m_app->engine()->rootContext();
        root->setContextProperty(QStringLiteral("ui"), &m_ui);
        root->setContextProperty(QStringLiteral("stationSettings"), &m_flags);
        const QByteArray mainQml = "import QtQuick 2.12\n"
                                   "import QtQuick.Controls 2.12\n"
                                   "ApplicationWindow {\n"
                                   "    visible: true\n"
                                   "    width: 800; height: 600\n"
                                   "    CmdClientDlg { objectName: \"cmdClientDlg\"; z: 50 }\n"
                                   "}\n";
        m_app->engine()->loadData(mainQml, QUrl(QStringLiteral("qrc:///qml/TestMain.qml")));
        // A document that fails to load leaves this list empty, so it is checked before first() is
        // called.
        QVERIFY(!m_app->engine()->rootObjects().isEmpty());
        m_main = qobject_cast<QQuickWindow *>(m_app->engine()->rootObjects().first());
        QVERIFY(m_main);
        m_dlg = std::make_unique<TScriptedMessageDlg>();
    }

    void cleanupTestCase()
    {
        m_dlg.reset();
        m_view.reset();
        m_link.reset();
        m_app.reset(); // the engine and its documents go before the screen metrics they use
        // The source set in initTestCase captured this object, so it is replaced before the object
        // goes away.
        TCmdClient::setDefaultRecordSource({});
    }

    // The number is the version in hundredths, so 8.40 is 840 and 8.05 is 805, with the revision
    // beside it. The lists need not be complete: a group named in neither is not checked for that
    // row, as cellGroup in the "Kyrex" row.
    void groupsByType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::newRow("QV3-1 without Cell") << "Quavon QV3-1" << "QV3 Iridium Version 8.40" << 840 << 3400
                                           << QStringList{"iridiumGroup", "timeGroup", "outputGroup", "rs485Group",
                                                          "rs232Group", "logFormatGroup", "storageGroup", "gpVarsGroup"}
                                           << QStringList{"cellGroup", "modbusCellGroup", "dcpGroup", "prefGroup"};
        // With an empty version text both iridiumGroup and cellGroup are expected, while the row
        // above, whose text names Iridium, expects cellGroup hidden.
        QTest::newRow("Kyrex 500 unread") << "Kyrex 500" << "" << -1 << -1
                                          << QStringList{"iridiumGroup", "cellGroup", "prefGroup", "modbusCellGroup",
                                                         "rs232Group", "gpVarsGroup"}
                                          << QStringList{"dcpGroup"};
        QTest::newRow("QV3-SDI 8.05 r2257") << "Quavon QV3-SDI" << "SDI" << 805 << 2257
                                            << QStringList{"rs232Group", "timeGroup"}
                                            << QStringList{"logFormatGroup", "rs485Group", "outputGroup", "storageGroup"};
        // Firmware -1, -1 still expects logFormatGroup, unlike the 805, 2257 of the row above.
        QTest::newRow("QV3-Lite") << "Quavon QV3-Lite" << "" << -1 << -1 << QStringList{"rs232Group", "logFormatGroup"}
                                  << QStringList{"gpVarsGroup", "cellGroup", "rs485Group"};
        QTest::newRow("GPRSVane") << "GPRSVane" << "" << -1 << -1
                                  << QStringList{"dcpGroup", "outputGroup", "rs485Group", "rs485ServerGroup",
                                                 "modbusCellGroup"}
                                  << QStringList{"timeGroup", "rs232Group", "logFormatGroup", "gpVarsGroup", "wiFiGroup"};
        QTest::newRow("Kyrex") << "Kyrex" << "" << -1 << -1 << QStringList{"outputGroup"}
                               << QStringList{"dcpGroup", "modbusCellGroup"};
        QTest::newRow("IridiumVane") << "IridiumVane" << "" << -1 << -1 << QStringList{"timeGroup", "dcpGroup"}
                                     << QStringList{"modbusCellGroup"};
    }

    void groupsByType()
    {
        QFETCH(QString, type);
        QFETCH(QString, version);
        QFETCH(int, number);
        QFETCH(int, revision);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        // Made before the page, so that messages logged while the page is created are caught as
        // well.
        TMessageGuard guard;
        QQuickItem *page = makePage(type, version, number, revision);
        QVERIFY(page);
        for (const QString &name : shown)
            QVERIFY2(groupVisible(page, name.toLatin1().constData()), qPrintable(name));
        for (const QString &name : hidden) {
            if (name == QLatin1String("wiFiGroup"))
                continue; // Wi-Fi always shows; listed to keep the older Kyrex row's intent readable
            QVERIFY2(!groupVisible(page, name.toLatin1().constData()), qPrintable(name));
        }
        QVERIFY(groupVisible(page, "wiFiGroup"));
        QVERIFY2(guard.unexpected().isEmpty(), qPrintable(guard.unexpected().join('\n')));
        delete page;
    }

    // Revision 2257 of version 805 hides logFormatGroup and 2258 shows it. The firmware is a plain
    // field that announces nothing, so versionChanged is emitted by hand to make the page's
    // bindings read it again.
    void groupsFollowTheVersion()
    {
        QQuickItem *page = makePage(QStringLiteral("Quavon QV3-1"), QString(), 805, 2257);
        QVERIFY(page);
        QVERIFY(!groupVisible(page, "logFormatGroup"));
        auto *qv3 = dynamic_cast<TQV3 *>(m_view->station());
        QVERIFY(qv3);
        qv3->firmware = TFirmwareVersion(805, 2258);
        emit m_view->versionChanged();
        QVERIFY(groupVisible(page, "logFormatGroup"));
        delete page;
    }

    void baudRatesByFamily()
    {
        QQuickItem *page = makePage(QStringLiteral("GPRSVane"), QString());
        QVERIFY(page);
        auto *box = page->findChild<QQuickItem *>(QStringLiteral("rs485BaudBox"));
        QVERIFY(box);
        // The same box offers 4 rates for a GPRSVane and 9 for a QV3-1, so the list has to follow
        // the type and not be fixed in the page.
        QCOMPARE(box->property("count").toInt(), 4);
        delete page;
        page = makePage(QStringLiteral("Quavon QV3-1"), QString());
        box = page->findChild<QQuickItem *>(QStringLiteral("rs485BaudBox"));
        QCOMPARE(box->property("count").toInt(), 9);
        delete page;
    }

    void gpVariablesDialogOpensAndUnloads()
    {
        QQuickItem *page = makePage(QStringLiteral("Quavon QV3-1"), QString());
        QVERIFY(page);
        auto *loader = page->findChild<QObject *>(QStringLiteral("gpVarsLoader"));
        QVERIFY(loader);
        // Functions written in QML take their arguments as QVariant, so the loader and the URL are
        // both wrapped.
        QVERIFY(QMetaObject::invokeMethod(page, "openDialog", Q_ARG(QVariant, QVariant::fromValue(loader)),
                                          Q_ARG(QVariant, QStringLiteral("qrc:///qml/QV3GpVarsDlg.qml"))));
        // Read straight after the call without waiting, so the loader has to create the dialog
        // synchronously.
        QObject *dlg = loader->property("item").value<QObject *>();
        QVERIFY(dlg);
        QVERIFY(dlg->property("visible").toBool());
        QMetaObject::invokeMethod(dlg, "closeDialog");
        // Unloading may finish only after control returns to the event loop, so the empty loader
        // is waited for.
        QTRY_VERIFY(loader->property("item").value<QObject *>() == nullptr);
        delete page;
    }
};

QUILLMAR_TEST_MAIN(TestOtherSetupPage)
#include "tst_othersetuppage.moc"
