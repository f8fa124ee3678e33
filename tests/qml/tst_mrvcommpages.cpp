#include "ttestenv.h"

#include "qmltypes.h"
#include "tapp.h"
#include "tappsettings.h"
#include "tdeviceview.h"
#include "tlayoutinspector.h"
#include "tmessageguard.h"
#include "tmrv.h"
#include "tmrvipconnectionmodule.h"
#include "tmrvipserversmodule.h"
#include "tmrvschedulechoices.h"
#include "tmrvsetup.h"
#include "tmrvtxmodule.h"
#include "tplatforminfo.h"
#include "tqmlroots.h"
#include "tscriptedmessagedlg.h"
#include "tsqlitefixture.h"
#include "ttestapp.h"
#include "tui.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QtTest>

#include <memory>

namespace {

constexpr int kScreenDpi = 120;
const QString kConnection = QStringLiteral("CellProviders");

// The MRV page documents inside a 640 x 480 main window, as the Communications tab shows them: the program's
// QML types, the screen metrics "ui", the application "app", a device page "deviceView" over an MRV station and
// a cell-provider database. Members go in reverse order: the engine first.
struct TCommWindow
{
    TTestApp t;
    TUI ui;
    TMrvScheduleChoices schedule; // as start-up makes it
    std::unique_ptr<TDeviceView> view;
    std::unique_ptr<QQmlApplicationEngine> engine;
    std::unique_ptr<QObject> communications;
    QQuickWindow *window = nullptr;

    TCommWindow()
    {
        ui.init();
        ui.initFromScreen(kScreenDpi, kScreenDpi, 1920, 1080);
        registerQmlTypes();
        view = std::make_unique<TDeviceView>(nullptr, new TMrv);
        engine = std::make_unique<QQmlApplicationEngine>();
        QQmlContext *root = engine->rootContext();
        root->setContextProperty(QStringLiteral("app"), t.app());
        root->setContextProperty(QStringLiteral("ui"), &ui);
        root->setContextProperty(QStringLiteral("deviceView"), view.get());
        // The Communications tab as a detail page sees it: the first row of its section chosen.
        QQmlComponent tab(engine.get());
        tab.setData("import QtQml 2.12\nQtObject { property int secondaryIndex: 0 }\n", QUrl());
        communications.reset(tab.create());
        root->setContextProperty(QStringLiteral("communications"), communications.get());
        TQmlRoots::setProvider([e = engine.get()] { return e->rootObjects(); });
        engine->loadData("import QtQuick 2.12\nimport QtQuick.Controls 2.12\n"
                         "ApplicationWindow { visible: true; width: 640; height: 480 }\n",
                         QUrl(QStringLiteral("qrc:///qml/TestMain.qml")));
        if (!engine->rootObjects().isEmpty())
            window = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
    }

    ~TCommWindow()
    {
        TQmlRoots::setProvider({});
        engine.reset();
        communications.reset();
        view.reset();
    }

    // The document made inside the window's content, filling it (a dialog: shown); *root receives the object
    // made (owned by the caller).
    QQuickItem *make(const QString &document, QObject **root)
    {
        QQmlComponent component(engine.get(), QUrl(QStringLiteral("qrc:///qml/") + document));
        if (!component.isReady()) {
            qWarning() << component.errors();
            return nullptr;
        }
        QObject *object = component.beginCreate(qmlContext(window->contentItem()));
        auto *item = qobject_cast<QQuickItem *>(object);
        if (item) {
            item->setParentItem(window->contentItem());
            item->setSize(QSizeF(window->width(), window->height()));
        } else if (object && object->inherits("QQuickPopup")) {
            // A popup opens over the item its loader gives it.
            object->setProperty("parent", QVariant::fromValue(window->contentItem()));
        }
        component.completeCreate();
        *root = object;
        if (!item && object) // a dialog: its content is what is shown
            object->setProperty("visible", true);
        return item ? item : (object ? object->property("contentItem").value<QQuickItem *>() : nullptr);
    }
};

// Replaces what a field (or an editable combo box) holds by typing, as a user does: focus, select all, delete,
// then each character. The text is left unfinished.
bool retype(QQuickItem *field, const QString &text)
{
    auto *input = field->property("editText").isValid() ? field->property("contentItem").value<QQuickItem *>()
                                                        : field;
    if (!input)
        return false;
    input->forceActiveFocus();
    if (!QMetaObject::invokeMethod(input, "selectAll"))
        return false;
    QTest::keyClick(field->window(), Qt::Key_Delete);
    for (const QChar c : text)
        QTest::keyClick(field->window(), c.toLatin1());
    return true;
}

} // namespace

// The MRV modem, proxy, SMS command, transmission (with servers of each kind) and FTP command path documents load
// without a QML warning, fit a 640 x 480 window in English and German without overlapping or cut controls, and
// bind to their editors. With QUILLMAR_SHOTS set to a folder each is saved there as a picture.
class TestMrvCommPages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        const QString path = m_dir.filePath(QStringLiteral("CellProviders.sqlite"));
        QVERIFY(TSqliteFixture::build(
            path, "CREATE TABLE providers (region text, country text, provider text, apn text, username text,"
                  " password text, dialnumber text, catm1index integer, userdefined integer, favorite integer);\n"
                  "INSERT INTO providers VALUES ('Europe', 'Germany', 'Bergwerk Mobil', 'internet.bergwerk', '', '',"
                  " '*99#', 0, 0, 0);\n"));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
        db.setDatabaseName(path);
        QVERIFY(db.open());
    }

    void cleanupTestCase()
    {
        QSqlDatabase::database(kConnection, false).close();
        QSqlDatabase::removeDatabase(kConnection);
        TPlatformInfo::clearMobileEmulationOverride();
    }

    // The first transmission's primary server, and after a "+" its secondary server, of the type named: "CV3"
    // an HTTP server marked as a Corvane 3 net server with a workspace number, "FTP" one with derived command
    // paths, "MQTT" one with its client ID; an empty name after the "+" a new server as it comes.
    static void setUpServers(TMrvSetup &setup, const QString &servers)
    {
        if (servers.isEmpty())
            return;
        const QStringList types = servers.split(QLatin1Char('+'));
        if (types.size() > 1)
            setup.createServer(0, 1);
        for (int slot = 0; slot < types.size(); ++slot) {
            TMrvIpServersModule *server = setup.ipServers.at(slot);
            const QString &type = types.at(slot);
            if (type.isEmpty())
                continue;
            server->address = QStringLiteral("server.example");
            if (type == QLatin1String("CV3")) {
                server->ackPath = server->configurationPath = server->dataPath = server->commandPath =
                    QStringLiteral("PLOVEXML.htm?ws=5");
            } else if (type == QLatin1String("FTP")) {
                server->serverType = TMrvIpServersModule::TypeFtp;
                server->dataPath = QStringLiteral("/in");
                server->commandPath = QStringLiteral("/in/cmd");
                server->ackPath = QStringLiteral("/in/ack");
                server->configurationPath = QStringLiteral("/in/config");
                server->firmwarePath = QStringLiteral("/in/firmware");
                server->alarmPath = QStringLiteral("/in/alarm");
            } else if (type == QLatin1String("MQTT")) {
                server->serverType = TMrvIpServersModule::TypeMqtt;
                server->commandPath = QStringLiteral("LUMEDAX1000");
            }
        }
    }

    void documents_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("document");
        QTest::addColumn<bool>("phone");
        QTest::addColumn<QString>("servers"); // IP transmission: the primary server's type, "+" a secondary
        for (const QString l : {QStringLiteral("en"), QStringLiteral("de")}) {
            QTest::newRow(qPrintable("modem " + l)) << l << "MRVModemSettings.qml" << false << "";
            QTest::newRow(qPrintable("proxy " + l)) << l << "MrvProxySettingsDlg.qml" << false << "";
            QTest::newRow(qPrintable("SMS desktop " + l)) << l << "MRVSmsCommands.qml" << false << "";
            QTest::newRow(qPrintable("SMS phone " + l)) << l << "MRVSmsCommands.qml" << true << "";
            QTest::newRow(qPrintable("IP transmission " + l)) << l << "MRVIpTransmissionDetail.qml" << false
                                                              << "HTTP";
            QTest::newRow(qPrintable("IP transmission Corvane 3 net and FTP " + l))
                << l << "MRVIpTransmissionDetail.qml" << false << "CV3+FTP";
            QTest::newRow(qPrintable("IP transmission FTP " + l)) << l << "MRVIpTransmissionDetail.qml" << false
                                                                  << "FTP+";
            QTest::newRow(qPrintable("IP transmission MQTT and MQTT " + l))
                << l << "MRVIpTransmissionDetail.qml" << false << "MQTT+MQTT";
            QTest::newRow(qPrintable("IP transmission MQTT " + l)) << l << "MRVIpTransmissionDetail.qml" << false
                                                                   << "MQTT";
            QTest::newRow(qPrintable("FTP command paths " + l)) << l << "MRVFtpCommandPathsDlg.qml" << false << "";
            QTest::newRow(qPrintable("SMS test " + l)) << l << "MRVSmsTestDlg.qml" << false << "";
            QTest::newRow(qPrintable("SMS transmission " + l)) << l << "MRVSmsTransmissionDetail.qml" << false
                                                               << "";
        }
    }

    void documents()
    {
        QFETCH(QString, language);
        QFETCH(QString, document);
        QFETCH(bool, phone);
        QFETCH(QString, servers);
        TPlatformInfo::setMobileEmulationOverride(phone);
        TAppSettings::scopedSettings()->setValue(QStringLiteral("UserSelectedLanguageCode"), language);
        TCommWindow main;
        TAppSettings::scopedSettings()->remove(QStringLiteral("UserSelectedLanguageCode"));
        QVERIFY(main.window);
        TScriptedMessageDlg dlg;
        TMessageGuard guard;
        TMrvSetup &setup = dynamic_cast<TMrv *>(main.view->station())->workingSetup();
        setup.createTransmission();
        setup.createSmsTransmission();
        QObject *root = nullptr;
        QQuickItem *page = main.make(document, &root);
        std::unique_ptr<QObject> made(root);
        QVERIFY(page);
        QVERIFY(QTest::qWaitForWindowExposed(page->window()));
        QTest::qWait(50);

        if (document == QLatin1String("MRVSmsCommands.qml")) {
            auto *send = page->findChild<QQuickItem *>(QStringLiteral("sendGroup"));
            QVERIFY(send);
            QCOMPARE(send->isVisible(), phone);
            auto *listen = page->findChild<QQuickItem *>(QStringLiteral("listenBox"));
            QVERIFY(listen);
            QTest::mouseClick(page->window(), Qt::LeftButton, {},
                              listen->mapToScene(QPointF(listen->width() / 2, listen->height() / 2)).toPoint());
            QTRY_VERIFY(dynamic_cast<TMrv *>(main.view->station())->workingSetup().smsCommandQuery);
            QTest::qWait(100); // the group grows with the fields it shows now
        }
        if (document.contains(QLatin1String("TransmissionDetail"))) {
            QCOMPARE(root->property("currentIndex").toInt(), 0);
            QVERIFY(root->property("txEnabled").toBool());
        }
        if (document == QLatin1String("MRVSmsTestDlg.qml")) {
            root->setProperty("phoneNumber1", QStringLiteral("+491701234567"));
            root->setProperty("phoneNumber2", QStringLiteral("+491709876543"));
            QTest::qWait(50);
        }
        if (!servers.isEmpty()) {
            // The servers come with a setup read from the logger while the page is open.
            setUpServers(setup, servers);
            emit main.view->setupLoaded();
            QTest::qWait(100);
            // Each server section shows its slot: the primary's settings, the secondary's box and, when ticked,
            // its settings too.
            for (const char *name : {"primaryServerDetail", "secondaryServerDetail"}) {
                auto *detail = page->findChild<QQuickItem *>(QLatin1String(name));
                QVERIFY(detail);
                auto *settings = detail->findChild<QQuickItem *>(QStringLiteral("serverSettings"));
                QVERIFY(settings);
                const bool shown = name == QByteArray("primaryServerDetail") || servers.contains('+');
                QCOMPARE(detail->property("serverEnabled").toBool(), shown);
                QCOMPARE(settings->isVisible(), shown);
            }
        }
        if (servers.startsWith(QLatin1String("CV3"))) {
            // A workspace test's report opens the results dialog.
            auto *primary = page->findChild<QQuickItem *>(QStringLiteral("primaryServerDetail"));
            const QString report = QStringLiteral("Corvane 3 Workspace Test\n\tSuccess");
            QVERIFY(QMetaObject::invokeMethod(primary, "cv3WorkspaceTestComplete", Q_ARG(QString, report)));
            auto *results = primary->findChild<QObject *>(QStringLiteral("workspaceTestResultsDlg"));
            QVERIFY(results);
            QTRY_VERIFY(results->property("visible").toBool());
            QCOMPARE(results->property("title").toString(), QStringLiteral("Quillmar"));
            QCOMPARE(results->property("text").toString(), report);
            if (language == QLatin1String("en"))
                QCOMPARE(results->property("label").toString(), QStringLiteral("Workspace Test Results:"));
            QVERIFY(QMetaObject::invokeMethod(results, "close"));
            QTRY_VERIFY(!results->property("visible").toBool());
        }
        if (servers.startsWith(QLatin1String("FTP"))) {
            // "View Paths..." shows the derived paths and the dialog goes when it closes.
            auto *primary = page->findChild<QQuickItem *>(QStringLiteral("primaryServerDetail"));
            auto *view = primary->findChild<QQuickItem *>(QStringLiteral("viewPathsButton"));
            QVERIFY(view && view->isEnabled());
            QVERIFY(QMetaObject::invokeMethod(view, "clicked"));
            auto *loader = primary->findChild<QObject *>(QStringLiteral("ftpCommandPathsLoader"));
            QVERIFY(loader);
            QObject *paths = loader->property("item").value<QObject *>();
            QVERIFY(paths);
            QTRY_VERIFY(paths->property("opened").toBool());
            QCOMPARE(paths->property("commandPath").toString(), QStringLiteral("/in/cmd"));
            QCOMPARE(paths->property("firmwarePath").toString(), QStringLiteral("/in/firmware"));
            QVERIFY(QMetaObject::invokeMethod(paths, "close"));
            QTRY_VERIFY(!loader->property("item").value<QObject *>());
        }
        if (document == QLatin1String("MRVModemSettings.qml")) {
            auto *region = page->findChild<QQuickItem *>(QStringLiteral("regionBox"));
            QVERIFY(region);
            QCOMPARE(region->property("count").toInt(), 5);
        }

        const QString shots = qEnvironmentVariable("QUILLMAR_SHOTS");
        if (!shots.isEmpty()) {
            QVERIFY(QDir().mkpath(shots));
            const QImage shot = page->window()->grabWindow();
            QVERIFY(shot.save(QStringLiteral("%1/%2%5_%3%4.png")
                                  .arg(shots, QFileInfo(document).baseName(), language,
                                       phone ? QStringLiteral("_phone") : QString(),
                                       QString(servers).replace(QLatin1Char('+'), QLatin1Char('_')))));
        }
        const QStringList faults = TLayoutInspector::faults(page, document + QLatin1Char(' ') + language);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY2(guard.unexpected().isEmpty(), qPrintable(guard.unexpected().join(QLatin1Char('\n'))));
    }

    // The SMS test dialog hands over the number of the checked choice; the second number shows only when set.
    void smsTestChoice_data()
    {
        QTest::addColumn<QString>("choice"); // object name of the radio button to check
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("sent");
        QTest::newRow("first") << "firstNumberButton" << "" << "+491701234567";
        QTest::newRow("second") << "secondNumberButton" << "0309876" << "0309876";
        QTest::newRow("custom") << "customNumberButton" << "0309876" << "+4930";
    }

    void smsTestChoice()
    {
        QFETCH(QString, choice);
        QFETCH(QString, second);
        QFETCH(QString, sent);
        TCommWindow main;
        QVERIFY(main.window);
        TMessageGuard guard;
        QObject *root = nullptr;
        QQuickItem *frame = main.make(QStringLiteral("MRVSmsTestDlg.qml"), &root);
        std::unique_ptr<QObject> made(root);
        QVERIFY(frame);
        root->setProperty("phoneNumber1", QStringLiteral("+491701234567"));
        root->setProperty("phoneNumber2", second);
        auto *secondButton = frame->findChild<QQuickItem *>(QStringLiteral("secondNumberButton"));
        QVERIFY(secondButton);
        QCOMPARE(secondButton->isVisible(), !second.isEmpty());
        auto *button = frame->findChild<QQuickItem *>(choice);
        QVERIFY(button);
        button->setProperty("checked", true);
        auto *custom = frame->findChild<QQuickItem *>(QStringLiteral("customNumberField"));
        QVERIFY(custom);
        QCOMPARE(custom->isEnabled(), choice == QLatin1String("customNumberButton"));
        custom->setProperty("text", QStringLiteral("+4930"));
        QSignalSpy send(root, SIGNAL(send(QString)));
        QSignalSpy unload(root, SIGNAL(unload()));
        QMetaObject::invokeMethod(frame->findChild<QObject *>(QStringLiteral("sendButton")), "clicked");
        QCOMPARE(send.size(), 1);
        QCOMPARE(send.first().first().toString(), sent);
        QCOMPARE(unload.size(), 1);
        QVERIFY2(guard.unexpected().isEmpty(), qPrintable(guard.unexpected().join(QLatin1Char('\n'))));
    }

    // From the SMS transmission page the dialog's choice reaches the editor's test, and the dialog goes.
    void smsTestFromPage()
    {
        TCommWindow main;
        QVERIFY(main.window);
        TScriptedMessageDlg dlg;
        TMessageGuard guard;
        TMrvSetup &setup = dynamic_cast<TMrv *>(main.view->station())->workingSetup();
        setup.createSmsTransmission();
        QObject *root = nullptr;
        QQuickItem *page = main.make(QStringLiteral("MRVSmsTransmissionDetail.qml"), &root);
        std::unique_ptr<QObject> made(root);
        QVERIFY(page);
        root->setProperty("phoneNumber1", QStringLiteral("+491701234567"));
        auto *loader = page->findChild<QObject *>(QStringLiteral("smsTestDlgLoader"));
        QVERIFY(loader);
        loader->setProperty("active", true);
        auto *testDlg = loader->property("item").value<QObject *>();
        QVERIFY(testDlg);
        auto *frame = testDlg->property("contentItem").value<QQuickItem *>();
        QVERIFY(frame);
        QMetaObject::invokeMethod(frame->findChild<QObject *>(QStringLiteral("sendButton")), "clicked");
        QCOMPARE(root->property("testPhoneNumber").toString(), QStringLiteral("+491701234567"));
        QTRY_VERIFY(!loader->property("active").toBool());
    }

    // A workspace number typed outside 1 to 99 reaches the editor, which refuses it with a message; the field
    // shows the stored number again rather than keeping what was typed.
    void workspaceNumberTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("0") << "0";
        QTest::newRow("emptied") << "";
        QTest::newRow("1e1x") << "1e1x";
        QTest::newRow("100") << "100";
    }

    void workspaceNumberTyped()
    {
        QFETCH(QString, typed);
        TCommWindow main;
        QVERIFY(main.window);
        TScriptedMessageDlg dlg;
        dlg.setAnswerImmediately(true);
        dlg.script({TScriptedMessageDlg::Accept});
        TMrvSetup &setup = dynamic_cast<TMrv *>(main.view->station())->workingSetup();
        setup.createTransmission();
        setUpServers(setup, QStringLiteral("CV3"));
        QObject *root = nullptr;
        QQuickItem *page = main.make(QStringLiteral("MRVIpTransmissionDetail.qml"), &root);
        std::unique_ptr<QObject> made(root);
        QVERIFY(page);
        page->window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(page->window()));
        auto *primary = page->findChild<QQuickItem *>(QStringLiteral("primaryServerDetail"));
        QVERIFY(primary);
        auto *field = primary->findChild<QQuickItem *>(QStringLiteral("workspaceNumberField"));
        QVERIFY(field);
        QTRY_VERIFY(field->isVisible());
        QCOMPARE(field->property("text").toString(), QStringLiteral("5"));
        QVERIFY(retype(field, typed));
        QCOMPARE(field->property("text").toString(), typed);
        QTest::keyClick(page->window(), Qt::Key_Return);
        QTRY_COMPARE(dlg.shown().size(), 1);
        QCOMPARE(primary->property("cv3nWorkspaceIdent").toString(), QStringLiteral("5"));
        QCOMPARE(setup.ipServers.at(0)->ackPath, QStringLiteral("PLOVEXML.htm?ws=5"));
        QTRY_COMPARE(field->property("text").toString(), QStringLiteral("5"));
    }

    // Nonsense typed into every number field of the communication pages reaches its editor, which refuses it with
    // a message; the field shows the stored value again and the editor keeps it (never 0 or a range bound).
    // Where the logger's value has a range of its own (the SMS message count, 1 to 10) a number beyond becomes
    // the bound, and the user is told. A text longer than its field reaches the editor whole and is refused.
    void numberFieldsTyped_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("holder"); // the object holding the field and the property; empty: the page
        QTest::addColumn<QString>("field");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after"); // what the field and the editor hold afterwards; empty: as before
        const QString ip = QStringLiteral("MRVIpTransmissionDetail.qml");
        const QString primary = QStringLiteral("primaryServerDetail");
        QTest::newRow("server port 99999") << ip << primary << "portField" << QByteArray("port") << "99999" << "";
        QTest::newRow("server port 0") << ip << primary << "portField" << QByteArray("port") << "0" << "";
        QTest::newRow("server port emptied") << ip << primary << "portField" << QByteArray("port") << "" << "";
        // No keystroke filter or cut turns what was typed into another number ("1e9" into 19, "123456" into 12345).
        QTest::newRow("server port 1e9") << ip << primary << "portField" << QByteArray("port") << "1e9" << "";
        QTest::newRow("server port 123456") << ip << primary << "portField" << QByteArray("port") << "123456" << "";
        QTest::newRow("server timeout 8,5") << ip << primary << "timeoutField" << QByteArray("timeout") << "8,5" << "";
        QTest::newRow("server timeout 1000") << ip << primary << "timeoutField" << QByteArray("timeout") << "1000" << "";
        QTest::newRow("server timeout 400") << ip << primary << "timeoutField" << QByteArray("timeout") << "400" << "";
        QTest::newRow("server timeout emptied") << ip << primary << "timeoutField" << QByteArray("timeout") << "" << "";
        QTest::newRow("SMS message count 25") << "MRVSmsTransmissionDetail.qml" << "" << "maxSmsField"
                                              << QByteArray("maxSMS") << "25" << "10";
        QTest::newRow("SMS message count 1e1x") << "MRVSmsTransmissionDetail.qml" << "" << "maxSmsField"
                                                << QByteArray("maxSMS") << "1e1x" << "";
        QTest::newRow("SMS message count 100") << "MRVSmsTransmissionDetail.qml" << "" << "maxSmsField"
                                               << QByteArray("maxSMS") << "100" << "10";
        QTest::newRow("proxy port 99999") << "MrvProxySettingsDlg.qml" << "proxySettings" << "portField"
                                          << QByteArray("port") << "99999" << "";
        QTest::newRow("proxy port emptied") << "MrvProxySettingsDlg.qml" << "proxySettings" << "portField"
                                            << QByteArray("port") << "" << "";
        QTest::newRow("proxy port 80x") << "MrvProxySettingsDlg.qml" << "proxySettings" << "portField"
                                        << QByteArray("port") << "80x" << "";
        QTest::newRow("server address 101 characters") << ip << primary << "addressField" << QByteArray("address")
                                                       << QString(101, 'a') << "";
        QTest::newRow("SMS command value") << "MRVSmsCommands.qml" << "" << "commandValueField"
                                           << QByteArray("smsCommandValue") << "zwei" << "";
        // Text fields: no filter or cut in the page turns what was typed into another text (a PIN "12a4" into
        // "124", a provider of 51 characters into its first 30); the editor refuses it with a message.
        const QString modem = QStringLiteral("MRVModemSettings.qml");
        QTest::newRow("PIN 12a4") << modem << "" << "pinField" << QByteArray("pin") << "12a4" << "";
        QTest::newRow("PIN 12345") << modem << "" << "pinField" << QByteArray("pin") << "12345" << "";
        QTest::newRow("modem phone 0170x") << modem << "" << "phoneNumberField" << QByteArray("phoneNumber")
                                           << "0170x" << "";
        QTest::newRow("provider 51 characters") << modem << "" << "providerBox" << QByteArray("providerName")
                                                << QString(51, 'p') << "";
        QTest::newRow("APN 41 characters") << modem << "" << "apnBox" << QByteArray("apnAccessPoint")
                                           << QString(41, 'a') << "";
        QTest::newRow("access number 99a") << modem << "" << "dialNumberField" << QByteArray("gprsDialupNumber")
                                           << "*99a" << "";
        QTest::newRow("proxy address 41 characters") << "MrvProxySettingsDlg.qml" << "proxySettings" << "addressField"
                                                     << QByteArray("address") << QString(41, 'x') << "";
        QTest::newRow("proxy address with a blank") << "MrvProxySettingsDlg.qml" << "proxySettings" << "addressField"
                                                    << QByteArray("address") << "proxy host" << "";
        QTest::newRow("proxy user 21 characters") << "MrvProxySettingsDlg.qml" << "proxySettings" << "usernameField"
                                                  << QByteArray("username") << QString(21, 'u') << "";
        QTest::newRow("optional column 65 characters") << ip << "" << "optionalColumnBox"
                                                       << QByteArray("optionalColumnValue") << QString(65, 'c') << "";
        QTest::newRow("SMS number 0170x") << "MRVSmsTransmissionDetail.qml" << "" << "phone1Field"
                                          << QByteArray("phoneNumber1") << "0170x" << "";
        QTest::newRow("SMS command phone 0170x") << "MRVSmsCommands.qml" << "" << "commandPhoneField"
                                                 << QByteArray("smsCommandPhoneNumber") << "0170x" << "";
        QTest::newRow("SMS command password ab!") << "MRVSmsCommands.qml" << "" << "commandPasswordField"
                                                  << QByteArray("smsCommandPassword") << "ab!" << "";
    }

    void numberFieldsTyped()
    {
        QFETCH(QString, document);
        QFETCH(QString, holder);
        QFETCH(QString, field);
        QFETCH(QByteArray, property);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        TPlatformInfo::setMobileEmulationOverride(true); // the SMS command group shows on a phone
        TCommWindow main;
        QVERIFY(main.window);
        TScriptedMessageDlg dlg;
        dlg.setAnswerImmediately(true);
        dlg.script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        TMrvSetup &setup = dynamic_cast<TMrv *>(main.view->station())->workingSetup();
        setup.createTransmission();
        setup.transmissions.first()->dataFormat = TMrvTxModule::FormatCsv; // the CSV options show
        setup.createSmsTransmission();
        setUpServers(setup, QStringLiteral("HTTP"));
        QObject *root = nullptr;
        QQuickItem *page = main.make(document, &root);
        std::unique_ptr<QObject> made(root);
        QVERIFY(page);
        if (document == QLatin1String("MRVSmsCommands.qml"))
            root->setProperty("smsCommandSelection", 3);
        page->window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(page->window()));
        // A dialog's editor sits beside its content, a server's inside the page.
        QObject *editor = root;
        if (!holder.isEmpty()) {
            editor = page->findChild<QObject *>(holder);
            if (!editor)
                editor = root->findChild<QObject *>(holder);
        }
        QVERIFY(editor);
        auto *input = page->findChild<QQuickItem *>(field);
        QVERIFY(input);
        QTRY_VERIFY(input->isVisible());
        // An editable combo box holds the typed text in editText and takes it when it loses the focus.
        const bool combo = input->property("editText").isValid();
        const char *textProperty = combo ? "editText" : "text";
        const QString before = input->property(textProperty).toString();
        const QString stored = editor->property(property).toString();
        QCOMPARE(before, stored);
        QVERIFY(retype(input, typed));
        QCOMPARE(input->property(textProperty).toString(), typed);
        if (combo)
            page->forceActiveFocus();
        else
            QTest::keyClick(page->window(), Qt::Key_Return);
        QTRY_COMPARE(dlg.shown().size(), 1);
        QTRY_COMPARE(input->property(textProperty).toString(), after.isEmpty() ? before : after);
        QCOMPARE(editor->property(property).toString(), after.isEmpty() ? stored : after);
        TPlatformInfo::clearMobileEmulationOverride();
    }

    // A provider name typed by hand that no preset holds keeps the APN the station has; a provider picked from
    // the list brings its first APN and that row's access number; a provider emptied empties the APN, and that
    // is said.
    void providerTypedOrPicked_data()
    {
        QTest::addColumn<QString>("typed");   // typed into the box; empty with picked false: the name deleted
        QTest::addColumn<QString>("picked");  // picked from the list instead
        QTest::addColumn<QString>("apn");
        QTest::addColumn<QString>("dialNumber");
        QTest::addColumn<int>("messages");
        QTest::newRow("name edited by hand") << "Fake Mobile DE" << "" << "internet.fake" << "*99***1#" << 0;
        QTest::newRow("preset typed") << "Bergwerk Mobil" << "" << "internet.bergwerk" << "*99#" << 0;
        QTest::newRow("preset picked") << "" << "Bergwerk Mobil" << "internet.bergwerk" << "*99#" << 0;
        QTest::newRow("name deleted") << "" << "" << "" << "*99***1#" << 1;
    }

    void providerTypedOrPicked()
    {
        QFETCH(QString, typed);
        QFETCH(QString, picked);
        QFETCH(QString, apn);
        QFETCH(QString, dialNumber);
        QFETCH(int, messages);
        TCommWindow main;
        QVERIFY(main.window);
        TScriptedMessageDlg dlg;
        dlg.setAnswerImmediately(true);
        dlg.script({TScriptedMessageDlg::Accept});
        TMrvIpConnectionModule &ip = dynamic_cast<TMrv *>(main.view->station())->workingSetup().ipConnection;
        ip.serviceProvider = QStringLiteral("Fake Mobile");
        ip.apn = QStringLiteral("internet.fake");
        ip.dialNumber = QStringLiteral("*99***1#");
        QObject *root = nullptr;
        QQuickItem *page = main.make(QStringLiteral("MRVModemSettings.qml"), &root);
        std::unique_ptr<QObject> made(root);
        QVERIFY(page);
        page->window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(page->window()));
        auto *box = page->findChild<QQuickItem *>(QStringLiteral("providerBox"));
        QVERIFY(box);
        QCOMPARE(box->property("editText").toString(), QStringLiteral("Fake Mobile"));
        if (!picked.isEmpty()) {
            const QStringList names = root->property("providerNames").toStringList();
            QVERIFY(names.contains(picked));
            QVERIFY(QMetaObject::invokeMethod(box, "activated", Q_ARG(int, names.indexOf(picked))));
        } else {
            QVERIFY(retype(box, typed));
            page->forceActiveFocus();
        }
        const QString provider = picked.isEmpty() ? typed : picked;
        QTRY_COMPARE(ip.serviceProvider, provider);
        QCOMPARE(ip.apn, apn);
        QCOMPARE(ip.dialNumber, dialNumber);
        QTRY_COMPARE(page->findChild<QQuickItem *>(QStringLiteral("apnBox"))->property("editText").toString(), apn);
        QCOMPARE(dlg.shown().size(), messages);
        if (messages)
            QVERIFY2(dlg.shown().first().text.contains(QLatin1String("APN")), qPrintable(dlg.shown().first().text));
    }

    // The CSV options show for the CSV formats in every language: the page tells the formats apart by their
    // untranslated names, not by texts translated in two places.
    void csvOptionsInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<quint32>("format");
        QTest::addColumn<bool>("shown");
        for (const QString l : {QStringLiteral("en"), QStringLiteral("de")}) {
            QTest::newRow(qPrintable("CSV Column " + l)) << l << TMrvTxModule::FormatCsvColumn << true;
            QTest::newRow(qPrintable("CSV " + l)) << l << TMrvTxModule::FormatCsv << true;
            QTest::newRow(qPrintable("Plovex-ML " + l)) << l << TMrvTxModule::FormatMl << false;
        }
    }

    void csvOptionsInEveryLanguage()
    {
        QFETCH(QString, language);
        QFETCH(quint32, format);
        QFETCH(bool, shown);
        TAppSettings::scopedSettings()->setValue(QStringLiteral("UserSelectedLanguageCode"), language);
        TCommWindow main;
        TAppSettings::scopedSettings()->remove(QStringLiteral("UserSelectedLanguageCode"));
        QVERIFY(main.window);
        TMrvSetup &setup = dynamic_cast<TMrv *>(main.view->station())->workingSetup();
        setup.createTransmission();
        setup.transmissions.first()->dataFormat = format;
        QObject *root = nullptr;
        QQuickItem *page = main.make(QStringLiteral("MRVIpTransmissionDetail.qml"), &root);
        std::unique_ptr<QObject> made(root);
        QVERIFY(page);
        auto *csv = page->findChild<QQuickItem *>(QStringLiteral("csvOptions"));
        QVERIFY(csv);
        QTRY_COMPARE(csv->isVisible(), shown);
    }
};

QUILLMAR_TEST_MAIN(TestMrvCommPages)
#include "tst_mrvcommpages.moc"
