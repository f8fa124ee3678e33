#include "ttestenv.h"

#include "tfakemrvdialect.h"
#include "tioclient.h"
#include "tlinkrig.h"
#include "tmrvcv3workspacetest.h"
#include "tmrveditorbench.h"
#include "tmrvipserver.h"
#include "tmrviptransmission.h"
#include "tmrvipserversmodule.h"
#include "tmrvsendsetup.h"
#include "tmrvsetup.h"
#include "tmrvtxmodule.h"
#include "tscriptedmessagedlg.h"

#include "tdebuglines.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

namespace {

using Module = TMrvIpServersModule;

// The list positions of the types (HTTP, FTP, HTTPS, MQTT, MQTTS, FTPS).
constexpr uint kHttp = 0;
constexpr uint kFtp = 1;
constexpr uint kHttps = 2;
constexpr uint kMqtt = 3;
constexpr uint kMqtts = 4;
constexpr uint kFtps = 5;

} // namespace

// The IP server editor on the working setup of the current MRV station: the slot and its server, what the type
// changes, the clamps and typing rules, the paths by type and the Corvane 3 net state read from them.
class TestTMrvIpServer : public QObject
{
    Q_OBJECT

    // The checks below expect some of the program's debug lines: they are on whatever rules the run was given.
    TDebugLines m_debugLines;

    std::unique_ptr<TMrvEditorBench> m_bench;

    TMrvSetup &setup() { return m_bench->setup(); }
    Module *server(int i) { return setup().ipServers.at(i); }
    TMrvTxModule *tx(int i) { return setup().transmissions.at(i); }

    // An editor on a slot of a transmission; the first transmission (with its server in slot 0) is made when
    // the setup has none.
    std::unique_ptr<TMrvIpServer> editor(int idxTx = 0, int slot = 0)
    {
        if (setup().transmissions.isEmpty())
            setup().createTransmission();
        auto e = std::make_unique<TMrvIpServer>();
        e->setIdxTx(idxTx);
        e->setIdxTxServer(slot);
        e->onSetupLoaded();
        return e;
    }

    // An editor on the first server, of the type at the list position.
    std::unique_ptr<TMrvIpServer> editorOfType(uint position)
    {
        auto e = editor();
        server(0)->serverType = Module::serverTypeFromUiIndex(int(position));
        e->onSetupLoaded();
        return e;
    }

    // An editor on an HTTP server marked as a Corvane 3 net server with workspace number 5 at the port.
    std::unique_ptr<TMrvIpServer> corvane3Editor(quint16 port)
    {
        auto e = editorOfType(kHttp);
        e->setAddress(QStringLiteral("127.0.0.1"));
        e->setPort(port);
        e->setIsCorvane3Net(true);
        e->setCv3nWorkspaceType(TMrvIpServer::WorkspaceNumber);
        e->setCv3nWorkspaceIdent(QStringLiteral("5"));
        return e;
    }

private slots:
    void init() { m_bench = std::make_unique<TMrvEditorBench>(); }
    void cleanup() { m_bench.reset(); }

    // ---- Slot and server ---------------------------------------------------------------------------------------

    // Ticking the secondary slot gives it a new server; the editor finds it at once.
    void enableSecondary()
    {
        auto e = editor(0, 1);
        QVERIFY(!e->serverEnabled());
        e->setServerEnabled(true);
        QVERIFY(e->serverEnabled());
        QCOMPARE(tx(0)->servers.value(1), 2u);
        QCOMPARE(setup().ipServers.size(), 2);
        QCOMPARE(e->serverName(), QStringLiteral("Server 2"));
        e->setServerName(QStringLiteral("Backup host"));
        QCOMPARE(server(1)->serverName, QStringLiteral("Backup host"));
        QCOMPARE(server(0)->serverName, QStringLiteral("Server 1"));
    }

    // Deleting server 1 renumbers every slot of both transmissions and clears a backup transmission that no
    // longer sends over HTTP; one that still does stays.
    void deleteFirstServer_data()
    {
        QTest::addColumn<quint32>("backup");
        QTest::addColumn<quint32>("backupAfter");
        QTest::newRow("backup on the changed transmission") << 1u << 0u;
        QTest::newRow("backup on the other transmission") << 2u << 2u;
    }

    void deleteFirstServer()
    {
        QFETCH(quint32, backup);
        QFETCH(quint32, backupAfter);
        setup().createTransmission(); // server 1
        setup().createTransmission(); // server 2
        editor(0, 1)->setServerEnabled(true); // server 3
        editor(1, 1)->setServerEnabled(true); // server 4
        QCOMPARE(tx(0)->servers, (QVector<quint32>{1, 3}));
        QCOMPARE(tx(1)->servers, (QVector<quint32>{2, 4}));
        server(2)->serverType = Module::TypeFtp; // what transmission 1 keeps is no HTTP server
        setup().system.backupTx = backup;

        auto primary = editor(0, 0);
        auto secondary = editor(0, 1);
        primary->setServerEnabled(false);
        QCOMPARE(setup().ipServers.size(), 3);
        QCOMPARE(tx(0)->servers, (QVector<quint32>{0, 2}));
        QCOMPARE(tx(1)->servers, (QVector<quint32>{1, 3}));
        QCOMPARE(setup().system.backupTx, backupAfter);
        // The other slot's editor follows its server to its new place.
        QCOMPARE(secondary->serverType(), kFtp);
        QVERIFY(!primary->serverEnabled());
    }

    // The configuration backup goes over HTTP(S) only: a redundancy change that leaves the transmission sending
    // over FTP alone takes the backup from it at once, as a type change does.
    void redundancyChangeKeepsBackupRule()
    {
        auto primary = editorOfType(kFtp);
        auto secondary = editor(0, 1);
        secondary->setServerEnabled(true); // an HTTP server
        secondary->setRedundancyMode(1);
        setup().system.backupTx = 1;
        QVERIFY(setup().transmissionUsesHttp(0));
        secondary->setRedundancyMode(0);
        QVERIFY(!setup().transmissionUsesHttp(0));
        QCOMPARE(setup().system.backupTx, 0u);
    }

    // HTTPS -> FTP -> HTTPS on the transmission that holds the configuration backup: the FTP server takes its
    // address without the scheme, the backup leaves the transmission and the transmission's page shows that at
    // once, the user is told both in one message; back on HTTPS the script paths it had are there again.
    void httpsFtpHttpsWithBackup()
    {
        TScriptedMessageDlg dlg;
        dlg.setAnswerImmediately(true);
        dlg.script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        auto e = editorOfType(kHttps);
        TMrvIpTransmission transmission;
        transmission.onSetupLoaded();
        Module *s = server(0);
        s->address = QStringLiteral("https://ftp.example.net");
        const QStringList paths{"/d.php", "/c.php", "/a.php", "/al.php", "/cf.php", "/f.php"};
        QList<QString *> fields{&s->dataPath,  &s->commandPath,       &s->ackPath,
                                &s->alarmPath, &s->configurationPath, &s->firmwarePath};
        for (int i = 0; i < fields.size(); ++i)
            *fields[i] = paths.at(i);
        setup().system.backupTx = 1;
        QVERIFY(transmission.enableMirror());
        QSignalSpy shown(&transmission, &TMrvIpTransmission::detailChanged);

        e->setServerType(kFtp);
        QCOMPARE(s->address, QStringLiteral("ftp.example.net"));
        QCOMPARE(setup().system.backupTx, 0u);
        QVERIFY(!shown.isEmpty());
        QVERIFY(!transmission.enableMirror());
        QCOMPARE(dlg.shown().size(), 1);
        QVERIFY2(dlg.shown().first().text.contains(QStringLiteral("\"https://\" was taken off the server address"))
                     && dlg.shown().first().text.contains(QStringLiteral("configuration backup was taken off")),
                 qPrintable(dlg.shown().first().text));

        e->setServerType(kHttps);
        QCOMPARE(s->address, QStringLiteral("https://ftp.example.net"));
        QCOMPARE((QStringList{s->dataPath, s->commandPath, s->ackPath, s->alarmPath, s->configurationPath,
                              s->firmwarePath}),
                 paths);
        QCOMPARE(dlg.shown().size(), 2);
        QVERIFY2(dlg.shown().last().text.contains(QStringLiteral("script paths the server had before")),
                 qPrintable(dlg.shown().last().text));
    }

    // A slot naming a server beyond the list, and a transmission beyond the list, show no server and take no
    // edit.
    void outOfRange_data()
    {
        QTest::addColumn<int>("idxTx");
        QTest::addColumn<quint32>("slotNumber");
        QTest::addColumn<QString>("logged");
        QTest::newRow("slot beyond the server list") << 0 << 5u << "Transmission refers to non-existant server: 0 4";
        QTest::newRow("transmission beyond the list") << 3 << 1u << "";
    }

    void outOfRange()
    {
        QFETCH(int, idxTx);
        QFETCH(quint32, slotNumber);
        QFETCH(QString, logged);
        setup().createTransmission();
        tx(0)->servers[0] = slotNumber;
        server(0)->port = 8080;
        if (!logged.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, qPrintable(logged));
        auto e = editor(idxTx, 0);
        QVERIFY(!e->serverEnabled());
        QCOMPARE(e->port(), 80u);
        QCOMPARE(e->timeout(), QStringLiteral("20"));
        QCOMPARE(e->serverName(), QString());
        e->setPort(1234);
        e->setServerName(QStringLiteral("Elsewhere"));
        QCOMPARE(server(0)->port, 8080u);
        QCOMPARE(server(0)->serverName, QStringLiteral("Server 1"));
        // The redundancy mode is the transmission's: only a transmission beyond the list takes none.
        e->setRedundancyMode(1);
        QCOMPARE(tx(0)->redundancyMode, idxTx == 0 ? 1u : 0u);
        QCOMPARE(e->redundancyMode(), idxTx == 0 ? 1u : 0u);
    }

    // A password shown in clear for one transmission is hidden again when the page shows another.
    void passwordHiddenForAnotherTransmission()
    {
        setup().createTransmission();
        setup().createTransmission();
        auto e = editor(0, 0);
        e->setShowPassword(true);
        e->setIdxTx(1);
        e->onSetupLoaded();
        QVERIFY(!e->showPassword());
    }

    // ---- Type, address, port, timeout -------------------------------------------------------------------------

    // The address carries the scheme of the server's type; an FTP or FTPS address carries none, so a scheme typed
    // in front comes off (and the user is told).
    void address_data()
    {
        QTest::addColumn<uint>("type");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty on HTTP") << kHttp << "" << "http://";
        QTest::newRow("https on HTTP") << kHttp << "https://h.example/x" << "http://h.example/x";
        QTest::newRow("capitals kept") << kHttp << "HTTP://H.example" << "HTTP://H.example";
        QTest::newRow("bare host on MQTTS") << kMqtts << "broker.example" << "mqtts://broker.example";
        QTest::newRow("http off on FTP") << kFtp << "http://ftp.example" << "ftp.example";
        QTest::newRow("https off on FTPS") << kFtps << "https://ftp.example/in" << "ftp.example/in";
        QTest::newRow("bare host on FTP") << kFtp << "ftp.example" << "ftp.example";
        QTest::newRow("bare host on HTTPS") << kHttps << "h.example:8443" << "https://h.example:8443";
    }

    void address()
    {
        QFETCH(uint, type);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        TScriptedMessageDlg dlg;
        dlg.setAnswerImmediately(true);
        auto e = editorOfType(type);
        e->setAddress(typed);
        QCOMPARE(server(0)->address, stored);
        QCOMPARE(e->address(), stored);
        const bool schemeOff = TMrvIpServer::schemePrefix(server(0)->serverType).isEmpty() && typed != stored;
        QCOMPARE(dlg.shown().size(), schemeOff ? 1 : 0);
        if (schemeOff)
            QVERIFY2(dlg.shown().first().text.contains(QStringLiteral("was taken off the server address")),
                     qPrintable(dlg.shown().first().text));
    }

    // A new type gives the address its scheme and the port its default, whatever port the user had typed;
    // the type already set changes nothing.
    void typeChangePortAndScheme_data()
    {
        QTest::addColumn<uint>("from");
        QTest::addColumn<QString>("address");
        QTest::addColumn<quint32>("portBefore");
        QTest::addColumn<uint>("to");
        QTest::addColumn<QString>("addressAfter");
        QTest::addColumn<quint32>("portAfter");
        QTest::newRow("HTTPS to HTTP") << kHttps << "https://h.example" << 443u << kHttp << "http://h.example" << 80u;
        QTest::newRow("HTTP to HTTPS over a user port") << kHttp << "http://h.example" << 8080u << kHttps
                                                        << "https://h.example" << 443u;
        QTest::newRow("same type") << kHttp << "http://h.example" << 8080u << kHttp << "http://h.example" << 8080u;
        // An FTP or FTPS server is reached without a scheme: the old type's comes off.
        QTest::newRow("HTTP to FTP") << kHttp << "http://h.example" << 80u << kFtp << "h.example" << 21u;
        QTest::newRow("HTTPS to FTP") << kHttps << "https://ftp.example.net" << 443u << kFtp << "ftp.example.net"
                                      << 21u;
        QTest::newRow("HTTPS to FTPS") << kHttps << "https://ftp.example.net" << 443u << kFtps << "ftp.example.net"
                                       << 990u;
        QTest::newRow("FTP to MQTT") << kFtp << "ftp.example" << 21u << kMqtt << "mqtt://ftp.example" << 1883u;
        QTest::newRow("HTTP to MQTTS") << kHttp << "http://b.example" << 80u << kMqtts << "mqtts://b.example"
                                       << 8883u;
        QTest::newRow("HTTP to FTPS") << kHttp << "http://h.example" << 80u << kFtps << "h.example" << 990u;
    }

    void typeChangePortAndScheme()
    {
        QFETCH(uint, from);
        QFETCH(QString, address);
        QFETCH(quint32, portBefore);
        QFETCH(uint, to);
        QFETCH(QString, addressAfter);
        QFETCH(quint32, portAfter);
        TScriptedMessageDlg dlg;
        dlg.setAnswerImmediately(true);
        auto e = editorOfType(from);
        server(0)->address = address;
        server(0)->port = portBefore;
        e->setServerType(to);
        QCOMPARE(e->serverType(), to);
        QCOMPARE(server(0)->address, addressAfter);
        QCOMPARE(server(0)->port, portAfter);
        const bool schemeOff = address.contains(QStringLiteral("://")) && !addressAfter.contains(QStringLiteral("://"));
        QCOMPARE(std::count_if(dlg.shown().cbegin(), dlg.shown().cend(),
                               [](const TScriptedMessageDlg::Shown &m) {
                                   return m.text.contains(QStringLiteral("was taken off the server address"));
                               }),
                 schemeOff ? 1 : 0);
    }

    // What the paths and the TLS/active-FTP value become when the type changes: an FTP type clears them,
    // HTTP and MQTT from another family get their defaults, FTP to either gets none but the TLS mode.
    void typeChangePaths_data()
    {
        QTest::addColumn<uint>("from");
        QTest::addColumn<quint32>("timeout");
        QTest::addColumn<uint>("to");
        QTest::addColumn<QStringList>("paths"); // data, command, ack, alarm, configuration, firmware
        QTest::addColumn<quint32>("basicAuth");
        QTest::addColumn<quint32>("tlsMode");
        const QStringList none{"", "", "", "", "", ""};
        QTest::newRow("HTTP to MQTT") << kHttp << 20u << kMqtt
                                      << QStringList{"", "LUMEDAX1000", "", "", "se=300", ""} << 1u << 3u;
        QTest::newRow("HTTP to MQTT at timeout 30") << kHttp << 30u << kMqtt
                                                    << QStringList{"", "LUMEDAX1000", "", "", "se=300", ""} << 1u
                                                    << 3u;
        QTest::newRow("HTTP to MQTTS at timeout 45") << kHttp << 45u << kMqtts
                                                     << QStringList{"", "LUMEDAX1000", "", "", "se=450", ""} << 1u
                                                     << 3u;
        // Basic authentication follows the credentials the server keeps.
        QTest::newRow("MQTT to HTTP") << kMqtt << 20u << kHttp << none << 1u << 3u;
        QTest::newRow("HTTP to FTP") << kHttp << 20u << kFtp << none << 0u << 0u;
        // A type that is not plain FTP starts with the default TLS mode, not with what the old type left.
        QTest::newRow("FTP to MQTT") << kFtp << 20u << kMqtt << none << 0u << 3u;
        QTest::newRow("FTP to HTTP") << kFtp << 20u << kHttp << none << 0u << 3u;
        QTest::newRow("HTTP to HTTPS") << kHttp << 20u << kHttps
                                       << QStringList{"/d", "/c", "/a", "/al", "/cf", "/f"} << 0u << 3u;
    }

    void typeChangePaths()
    {
        QFETCH(uint, from);
        QFETCH(quint32, timeout);
        QFETCH(uint, to);
        QFETCH(QStringList, paths);
        QFETCH(quint32, basicAuth);
        QFETCH(quint32, tlsMode);
        auto e = editorOfType(from);
        Module *s = server(0);
        s->dataPath = QStringLiteral("/d");
        s->commandPath = QStringLiteral("/c");
        s->ackPath = QStringLiteral("/a");
        s->alarmPath = QStringLiteral("/al");
        s->configurationPath = QStringLiteral("/cf");
        s->firmwarePath = QStringLiteral("/f");
        s->userName = QStringLiteral("user");
        s->password = QStringLiteral("secret");
        s->basicAuth = 0;
        s->tlsMode = 0;
        s->timeout = timeout;
        e->setServerType(to);
        QCOMPARE((QStringList{s->dataPath, s->commandPath, s->ackPath, s->alarmPath, s->configurationPath,
                              s->firmwarePath}),
                 paths);
        QCOMPARE(s->basicAuth, basicAuth);
        QCOMPARE(s->tlsMode, tlsMode);
    }

    // The TLS mode a type change writes, whatever the old type left there: plain FTP starts passive (its active
    // flag), every other type with the default 3.
    void typeChangeTlsMode_data()
    {
        QTest::addColumn<uint>("from");
        QTest::addColumn<quint32>("before");
        QTest::addColumn<uint>("to");
        QTest::addColumn<quint32>("after");
        QTest::newRow("HTTPS to FTPS") << kHttps << 3u << kFtps << 3u;
        QTest::newRow("active FTP to HTTPS") << kFtp << 1u << kHttps << 3u;
        QTest::newRow("passive FTP to HTTPS") << kFtp << 0u << kHttps << 3u;
        QTest::newRow("active FTP to FTPS") << kFtp << 1u << kFtps << 3u;
        QTest::newRow("FTPS to FTP") << kFtps << 3u << kFtp << 0u;
        QTest::newRow("HTTPS to FTP") << kHttps << 3u << kFtp << 0u;
        QTest::newRow("FTP to MQTTS") << kFtp << 1u << kMqtts << 3u;
        QTest::newRow("HTTP to MQTTS") << kHttp << 0u << kMqtts << 3u;
    }

    void typeChangeTlsMode()
    {
        QFETCH(uint, from);
        QFETCH(quint32, before);
        QFETCH(uint, to);
        QFETCH(quint32, after);
        auto e = editorOfType(from);
        server(0)->tlsMode = before;
        e->setServerType(to);
        QCOMPARE(e->serverType(), to);
        QCOMPARE(server(0)->tlsMode, after);
    }

    // The scheme counts towards the 100 characters the logger keeps of an address: an address that fits only
    // without it is refused with a message and the stored one stays, never cut; so is a type change whose scheme
    // would make the stored address too long.
    void addressLengthWithScheme_data()
    {
        QTest::addColumn<uint>("type");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<uint>("newType"); // the type chosen after the address was typed
        QTest::addColumn<QString>("address");
        QTest::addColumn<uint>("typeAfter");
        QTest::addColumn<int>("messages");
        const QString host93(93, 'h');
        const QString host97(97, 'h');
        QTest::newRow("93-character host on HTTP") << kHttp << host93 << kHttp << "http://" + host93 << kHttp << 0;
        QTest::newRow("97-character host on HTTP") << kHttp << host97 << kHttp << "http://old" << kHttp << 1;
        QTest::newRow("HTTPS for a full HTTP address")
            << kHttp << "http://" + host93 << kHttps << "http://" + host93 << kHttp << 1;
        QTest::newRow("HTTP for a full HTTPS address")
            << kHttps << "https://" + QString(92, 'h') << kHttp << "http://" + QString(92, 'h') << kHttp << 0;
        QTest::newRow("HTTP for a 97-character FTP host") << kFtp << host97 << kHttp << host97 << kFtp << 1;
        QTest::newRow("HTTP for a 93-character FTP host") << kFtp << host93 << kHttp << "http://" + host93 << kHttp
                                                          << 0;
        QTest::newRow("MQTTS for a full MQTT address")
            << kMqtt << "mqtt://" + host93 << kMqtts << "mqtt://" + host93 << kMqtt << 1;
    }

    void addressLengthWithScheme()
    {
        QFETCH(uint, type);
        QFETCH(QString, typed);
        QFETCH(uint, newType);
        QFETCH(QString, address);
        QFETCH(uint, typeAfter);
        QFETCH(int, messages);
        TScriptedMessageDlg dlg;
        dlg.setAnswerImmediately(true);
        dlg.script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        auto e = editorOfType(type);
        server(0)->address = TMrvIpServer::addressWithScheme(QStringLiteral("old"), server(0)->serverType);
        e->setAddress(typed);
        e->setServerType(newType);
        QCOMPARE(server(0)->address, address);
        QCOMPARE(e->serverType(), typeAfter);
        QCOMPARE(dlg.shown().size(), messages);
        for (const TScriptedMessageDlg::Shown &shown : dlg.shown())
            QVERIFY2(shown.text.contains(QLatin1String("100")), qPrintable(shown.text));
    }

    // From HTTP to MQTT and back: the MQTT defaults go again, and basic authentication stays because the server
    // keeps a user name.
    void mqttAndBack()
    {
        auto e = editorOfType(kHttp);
        e->setTimeout(QStringLiteral("45"));
        e->setIsBasicAuth(true);
        e->setUserName(QStringLiteral("user"));
        e->setPassword(QStringLiteral("secret"));
        e->setServerType(kMqtt);
        QCOMPARE(e->commandPath(), QStringLiteral("LUMEDAX1000"));
        QCOMPARE(e->configurationPath(), QStringLiteral("se=450"));
        QVERIFY(e->isBasicAuth());
        e->setServerType(kHttp);
        QCOMPARE(e->commandPath(), QString());
        QCOMPARE(e->configurationPath(), QString());
        QVERIFY(e->isBasicAuth());
        QCOMPARE(e->address(), QStringLiteral("http://"));
    }

    // What the port field hands over is a whole number from 1 to 65535, or it is refused with a message and the
    // stored port stays (never 0, never a bound in its place).
    void enteredPort_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<quint32>("stored"); // 8080: refused
        QTest::newRow("99999") << "99999" << 8080u;
        QTest::newRow("0") << "0" << 8080u;
        QTest::newRow("empty") << "" << 8080u;
        QTest::newRow("letters") << "http" << 8080u;
        QTest::newRow("fraction") << "80.5" << 8080u;
        QTest::newRow("exponent out of range") << "1e9" << 8080u;
        QTest::newRow("443") << "443" << 443u;
        QTest::newRow("65535 with blanks") << " 65535 " << 65535u;
    }

    void enteredPort()
    {
        QFETCH(QString, typed);
        QFETCH(quint32, stored);
        TScriptedMessageDlg dlg;
        dlg.setAnswerImmediately(true);
        dlg.script({TScriptedMessageDlg::Accept});
        auto e = editor();
        server(0)->port = 8080;
        m_bench->view->disconnect(e.get());
        QSignalSpy detail(e.get(), &TMrvIpServer::detailChanged);
        e->enterPort(typed);
        QCOMPARE(server(0)->port, stored);
        const bool refused = stored == 8080u;
        QCOMPARE(dlg.shown().size(), refused ? 1 : 0);
        if (refused)
            QVERIFY(detail.count() > 0); // the field shows the kept port again
    }

    void port_data()
    {
        QTest::addColumn<uint>("typed");
        QTest::addColumn<quint32>("stored");
        QTest::addColumn<bool>("reshown");
        QTest::newRow("0") << 0u << 1u << true;
        QTest::newRow("70000") << 70000u << 65535u << true;
        QTest::newRow("8080") << 8080u << 8080u << false;
    }

    void port()
    {
        QFETCH(uint, typed);
        QFETCH(quint32, stored);
        QFETCH(bool, reshown);
        auto e = editor();
        QSignalSpy detail(e.get(), &TMrvIpServer::detailChanged);
        m_bench->view->disconnect(e.get()); // only the editor's own announcements count here
        e->setPort(typed);
        QCOMPARE(server(0)->port, stored);
        QCOMPARE(detail.count() > 0, reshown);
    }

    // Timeouts are whole seconds, 5 to 60 on FTP and 5 to 299 on every other type, FTPS included; a text that
    // is stored otherwise than typed is shown again.
    void timeout_data()
    {
        QTest::addColumn<uint>("type");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<quint32>("stored");
        QTest::addColumn<bool>("reshown");
        QTest::newRow("60 on FTP") << kFtp << "60" << 60u << false;
        QTest::newRow("100 on FTPS") << kFtps << "100" << 100u << false;
        QTest::newRow("299 on MQTT") << kMqtt << "299" << 299u << false;
        QTest::newRow("007") << kHttp << "007" << 7u << true;
        QTest::newRow("45") << kHttp << "45" << 45u << false;
    }

    void timeout()
    {
        QFETCH(uint, type);
        QFETCH(QString, typed);
        QFETCH(quint32, stored);
        QFETCH(bool, reshown);
        auto e = editorOfType(type);
        m_bench->view->disconnect(e.get());
        QSignalSpy detail(e.get(), &TMrvIpServer::detailChanged);
        e->setTimeout(typed);
        QCOMPARE(server(0)->timeout, stored);
        QCOMPARE(e->timeout(), QString::number(stored));
        QCOMPARE(detail.count() > 0, reshown);
    }

    // A timeout that is no whole number, or one outside the type's range (an emptied field included), is refused
    // with a message naming what was typed or the range; the stored one stays and is shown again, never a
    // bound in its place.
    void timeoutRefused_data()
    {
        QTest::addColumn<uint>("type");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("named");
        QTest::newRow("letters") << kHttp << "abc" << "abc";
        QTest::newRow("digits and letters") << kHttp << "12abc" << "12abc";
        QTest::newRow("fraction") << kHttp << "4.5" << "4.5";
        QTest::newRow("empty") << kHttp << "" << "";
        QTest::newRow("100 on FTP") << kFtp << "100" << "60";
        QTest::newRow("400 on HTTP") << kHttp << "400" << "299";
        QTest::newRow("400 on MQTT") << kMqtt << "400" << "299";
        QTest::newRow("4 on FTPS") << kFtps << "4" << "5";
    }

    void timeoutRefused()
    {
        QFETCH(uint, type);
        QFETCH(QString, typed);
        QFETCH(QString, named);
        TScriptedMessageDlg dlg;
        dlg.setAnswerImmediately(true);
        dlg.script({TScriptedMessageDlg::Accept});
        auto e = editorOfType(type);
        server(0)->timeout = 45;
        m_bench->view->disconnect(e.get());
        QSignalSpy detail(e.get(), &TMrvIpServer::detailChanged);
        e->setTimeout(typed);
        QCOMPARE(server(0)->timeout, 45u);
        QCOMPARE(dlg.shown().size(), 1);
        QVERIFY(dlg.shown().first().text.contains(named));
        QVERIFY(detail.count() > 0);
    }

    // A name has at most 40 characters (a longer one is refused); an empty name is not taken, and the page shows
    // the stored one again.
    void serverName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("41 characters") << QString(41, 'n') << "Server 1";
        QTest::newRow("40 characters") << QString(40, 'n') << QString(40, 'n');
        QTest::newRow("empty") << "" << "Server 1";
        QTest::newRow("plain") << "Hauptserver" << "Hauptserver";
    }

    void serverName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        auto e = editor();
        m_bench->view->disconnect(e.get());
        QSignalSpy detail(e.get(), &TMrvIpServer::detailChanged);
        e->setServerName(typed);
        QCOMPARE(server(0)->serverName, stored);
        QVERIFY(detail.count() > 0);
    }

    // Every text a field writes is taken as the field takes it: refused whole (with a message, the stored text
    // kept) when it is longer than the field, the message naming the length, or when it holds a line end, a NUL
    // or another character the field does not offer. A text is never cut.
    void typingRules_data()
    {
        QTest::addColumn<uint>("type");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // "old": refused
        QTest::addColumn<int>("limit");      // the length the refusal names; 0: refused for a character
        QTest::newRow("name with a line feed") << kHttp << QByteArray("serverName") << "a\nb" << "old" << 0;
        QTest::newRow("address with a return") << kHttp << QByteArray("address") << "http://h\r" << "old" << 0;
        QTest::newRow("address too long") << kFtp << QByteArray("address") << QString(120, 'a') << "old" << 100;
        QTest::newRow("user name with a NUL") << kHttp << QByteArray("userName") << QString::fromLatin1("us\0er", 5)
                                              << "old" << 0;
        QTest::newRow("user name too long") << kHttp << QByteArray("userName") << QString(70, 'u') << "old" << 64;
        QTest::newRow("user name at its length") << kHttp << QByteArray("userName") << QString(64, 'u')
                                                 << QString(64, 'u') << 0;
        QTest::newRow("password with a line feed") << kHttp << QByteArray("password") << "pw\n" << "old" << 0;
        QTest::newRow("password too long") << kHttp << QByteArray("password") << QString(60, 'p') << "old" << 50;
        QTest::newRow("password Latin-1") << kHttp << QByteArray("password") << "p\u00E4ss" << "p\u00E4ss" << 0;
        QTest::newRow("file name too long") << kFtp << QByteArray("ftpFilename") << QString(300, 'f') << "old" << 255;
        QTest::newRow("file name with a tab") << kFtp << QByteArray("ftpFilename") << "a\tb" << "old" << 0;
        QTest::newRow("HTTP path too long") << kHttp << QByteArray("dataPath") << QString(120, 'd') << "old" << 100;
        QTest::newRow("FTP data path too long") << kFtp << QByteArray("dataPath") << QString(120, 'd') << "old" << 70;
        QTest::newRow("MQTT topic too long") << kMqtt << QByteArray("topicCommand") << QString(80, 't') << "old"
                                             << 70;
        QTest::newRow("client ID with a line feed") << kMqtt << QByteArray("clientID") << "id\n" << "old" << 0;
        QTest::newRow("script path with a NUL") << kHttp << QByteArray("ackPath") << QString::fromLatin1("a\0", 2)
                                                << "old" << 0;
    }

    void typingRules()
    {
        QFETCH(uint, type);
        QFETCH(QByteArray, property);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(int, limit);
        TScriptedMessageDlg dlg;
        dlg.setAnswerImmediately(true);
        dlg.script({TScriptedMessageDlg::Accept});
        auto e = editorOfType(type);
        const QString old = QStringLiteral("kept");
        QVERIFY(e->setProperty(property.constData(), old));
        e->setProperty(property.constData(), typed);
        const bool refused = stored == QLatin1String("old");
        QCOMPARE(e->property(property.constData()).toString().remove(QStringLiteral("http://")),
                 refused ? old : stored);
        QCOMPARE(dlg.shown().size(), refused ? 1 : 0);
        if (limit > 0)
            QVERIFY2(dlg.shown().first().text.contains(QStringLiteral("at most %1 characters").arg(limit)),
                     qPrintable(dlg.shown().first().text));
    }

    // The type list and active FTP follow the logger's firmware; a new version is read again.
    void firmware_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<bool>("activeFtp");
        const QStringList three{"HTTP", "FTP", "HTTPS"};
        const QStringList five{"HTTP", "FTP", "HTTPS", "MQTT", "MQTTS"};
        const QStringList six{"HTTP", "FTP", "HTTPS", "MQTT", "MQTTS", "FTPS"};
        QTest::newRow("1.0.406") << "1.0.406" << three << false;
        QTest::newRow("1.0.407") << "1.0.407" << five << false;
        QTest::newRow("1.0.512") << "1.0.512" << five << false;
        QTest::newRow("1.0.513") << "1.0.513" << five << true;
        QTest::newRow("1.0.604") << "1.0.604" << five << true;
        QTest::newRow("1.0.605") << "1.0.605" << six << true;
        QTest::newRow("unknown") << "" << six << true;
    }

    void firmware()
    {
        QFETCH(QString, version);
        QFETCH(QStringList, types);
        QFETCH(bool, activeFtp);
        auto e = editorOfType(kFtp);
        server(0)->tlsMode = 0;
        QSignalSpy detail(e.get(), &TMrvIpServer::detailChanged);
        if (!version.isEmpty()) {
            m_bench->mrv->setVersion(QStringLiteral("version=") + version);
            emit m_bench->view->versionChanged();
            QVERIFY(detail.count() > 0);
        }
        QCOMPARE(e->serverTypes(), types);
        QCOMPARE(e->supportsActiveFtp(), activeFtp);
        // What the list does not offer is not taken either.
        e->setActiveFtp(true);
        QCOMPARE(server(0)->tlsMode, activeFtp ? 1u : 0u);
        e->setServerType(uint(types.size()));
        QCOMPARE(e->serverType(), kFtp);
    }

    // ---- Paths -------------------------------------------------------------------------------------------------

    // FTP command paths are the data path with a suffix each; they follow the data path and go with it.
    void ftpCommandPaths()
    {
        auto e = editorOfType(kFtp);
        e->setDataPath(QStringLiteral("/d"));
        QVERIFY(!e->ftpCommandPathsEnabled());
        e->setFtpCommandPathsEnabled(true);
        QVERIFY(e->ftpCommandPathsEnabled());
        const auto paths = [this] {
            const Module *s = server(0);
            return QStringList{s->dataPath, s->commandPath, s->ackPath, s->configurationPath, s->firmwarePath,
                               s->alarmPath};
        };
        QCOMPARE(paths(), (QStringList{"/d", "/d/cmd", "/d/ack", "/d/config", "/d/firmware", "/d/alarm"}));
        e->setDataPath(QStringLiteral("/e"));
        QCOMPARE(paths(), (QStringList{"/e", "/e/cmd", "/e/ack", "/e/config", "/e/firmware", "/e/alarm"}));
        e->setFtpCommandPathsEnabled(false);
        QCOMPARE(paths(), (QStringList{"", "", "", "", "", ""}));
    }

    // The command paths must fit the logger's 70 characters with their longest suffix ("/firmware"): a data path
    // too long for them is refused while they are on, and keeps them off when it is there first; both with a
    // message naming the limit, and nothing cut.
    void ftpCommandPathsLimit_data()
    {
        QTest::addColumn<bool>("tickFirst");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("taken");
        QTest::newRow("61 characters, paths on") << true << 61 << true;
        QTest::newRow("62 characters, paths on") << true << 62 << false;
        QTest::newRow("70 characters, paths on") << true << 70 << false;
        QTest::newRow("61 characters, then paths") << false << 61 << true;
        QTest::newRow("62 characters, then paths") << false << 62 << false;
    }

    void ftpCommandPathsLimit()
    {
        QFETCH(bool, tickFirst);
        QFETCH(int, length);
        QFETCH(bool, taken);
        TScriptedMessageDlg dlg;
        dlg.setAnswerImmediately(true);
        dlg.script({TScriptedMessageDlg::Accept});
        QCOMPARE(TMrvIpServer::maxDataPathWithCommandPaths(), 61);
        auto e = editorOfType(kFtp);
        const QString path = QLatin1Char('/') + QString(length - 1, 'p');
        if (tickFirst) {
            e->setDataPath(QStringLiteral("/in"));
            e->setFtpCommandPathsEnabled(true);
            e->setDataPath(path);
            QCOMPARE(e->dataPath(), taken ? path : QStringLiteral("/in"));
            QVERIFY(e->ftpCommandPathsEnabled());
        } else {
            e->setDataPath(path);
            e->setFtpCommandPathsEnabled(true);
            QCOMPARE(e->dataPath(), path);
            QCOMPARE(e->ftpCommandPathsEnabled(), taken);
        }
        for (const QString &p : {e->commandPath(), e->ackPath(), e->configurationPath(), e->firmwarePath(),
                                 e->alarmPath()})
            QVERIFY2(p.size() <= Module::MaxPathLength, qPrintable(p));
        QCOMPARE(dlg.shown().size(), taken ? 0 : 1);
        if (!taken)
            QVERIFY2(dlg.shown().first().text.contains(QLatin1String("61")), qPrintable(dlg.shown().first().text));
    }

    // The state is read from the paths, exactly: a difference of letter case reads off; on a server of
    // another type it is always off and a data path is just a data path.
    void ftpCommandPathsRead_data()
    {
        QTest::addColumn<uint>("type");
        QTest::addColumn<QString>("commandPath");
        QTest::addColumn<bool>("on");
        QTest::newRow("FTP as derived") << kFtp << "/d/cmd" << true;
        QTest::newRow("FTPS as derived") << kFtps << "/d/cmd" << true;
        QTest::newRow("FTP, case differs") << kFtp << "/d/CMD" << false;
        QTest::newRow("HTTP as derived") << kHttp << "/d/cmd" << false;
    }

    void ftpCommandPathsRead()
    {
        QFETCH(uint, type);
        QFETCH(QString, commandPath);
        QFETCH(bool, on);
        auto e = editorOfType(type);
        Module *s = server(0);
        s->dataPath = QStringLiteral("/d");
        s->commandPath = commandPath;
        s->ackPath = QStringLiteral("/d/ack");
        s->configurationPath = QStringLiteral("/d/config");
        s->firmwarePath = QStringLiteral("/d/firmware");
        s->alarmPath = QStringLiteral("/d/alarm");
        QCOMPARE(e->ftpCommandPathsEnabled(), on);
        e->setDataPath(QStringLiteral("/e"));
        QCOMPARE(s->commandPath, on ? QStringLiteral("/e/cmd") : commandPath);
    }

    // A Corvane 3 net server is recognised in paths as the logger keeps them, in any letter case, the
    // workspace query too.
    void recogniseCorvane3_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("ack");
        QTest::addColumn<QString>("configuration");
        QTest::addColumn<bool>("net");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("ident");
        const QString ws7 = QStringLiteral("plovexml.htm?ws=7");
        QTest::newRow("number, small letters") << "" << ws7 << ws7 << ws7 << true << 1 << "7";
        QTest::newRow("number, query in capitals") << "PLOVEXML.htm?WS=7" << "" << "PLOVEXML.htm?WS=7"
                                                   << "plovexml.htm?ws=7" << true << 1 << "7";
        QTest::newRow("ID") << "PLOVEXML.htm?uid=ab" << "" << "PLOVEXML.htm?uid=ab" << "PLOVEXML.htm?uid=ab"
                            << true << 2 << "ab";
        QTest::newRow("ID, query in capitals") << "PLOVEXML.htm?UID=ab" << "" << "PLOVEXML.htm?UID=ab"
                                               << "PLOVEXML.htm?UID=ab" << true << 2 << "ab";
        QTest::newRow("no workspace") << "PLOVEXML.htm" << "PLOVEXML.htm" << "PLOVEXML.htm" << "PLOVEXML.htm"
                                      << true << 0 << "old";
        QTest::newRow("data and command empty") << "" << "" << ws7 << ws7 << false << 0 << "old";
        QTest::newRow("ack differs from configuration") << ws7 << ws7 << ws7 << "PLOVEXML.htm?ws=8" << false
                                                        << 0 << "old";
        QTest::newRow("data elsewhere") << "/data.php" << ws7 << ws7 << ws7 << false << 0 << "old";
        QTest::newRow("script paths") << "/data.php" << "/cmd.php" << "/ack.php" << "/ack.php" << false << 0
                                      << "old";
    }

    void recogniseCorvane3()
    {
        QFETCH(QString, data);
        QFETCH(QString, command);
        QFETCH(QString, ack);
        QFETCH(QString, configuration);
        QFETCH(bool, net);
        QFETCH(int, type);
        QFETCH(QString, ident);
        auto e = editorOfType(kHttp);
        Module *s = server(0);
        s->dataPath = data;
        s->commandPath = command;
        s->ackPath = ack;
        s->configurationPath = configuration;
        e->setIsCorvane3Net(false); // nothing: the state comes from the paths at the next reload
        e->onSetupLoaded();
        const TMrvIpServer::Corvane3State state =
            TMrvIpServer::recogniseCorvane3(data, command, ack, QString(), configuration, QStringLiteral("old"));
        QCOMPARE(state.net, net);
        QCOMPARE(state.type, type);
        QCOMPARE(state.ident, ident);
        QCOMPARE(e->isCorvane3Net(), net);
        QCOMPARE(e->cv3nWorkspaceType(), type);
    }

    // A workspace read from a query in capitals survives later writes: the paths written name it.
    void workspaceKeptAfterCapitals()
    {
        auto e = editorOfType(kHttp);
        Module *s = server(0);
        s->dataPath = s->ackPath = s->configurationPath = QStringLiteral("PLOVEXML.HTM?WS=7");
        e->onSetupLoaded();
        e->setAlarmPathEnabled(true);
        QCOMPARE(s->alarmPath, QStringLiteral("PLOVEXML.htm?ws=7"));
        e->setCv3nWorkspaceIdent(QStringLiteral("7"));
        QCOMPARE(s->ackPath, QStringLiteral("PLOVEXML.htm?ws=7"));
        e->onSetupLoaded();
        QCOMPARE(e->cv3nWorkspaceIdent(), QStringLiteral("7"));
        QVERIFY(e->isCorvane3Net());
    }

    // Ticking the box and choosing the workspace type write the paths in use.
    void corvane3Writes()
    {
        auto e = editorOfType(kHttp);
        Module *s = server(0);
        s->firmwarePath = QStringLiteral("/fw");
        e->setIsCorvane3Net(true);
        const auto paths = [s] {
            return QStringList{s->ackPath, s->configurationPath, s->dataPath, s->alarmPath, s->commandPath};
        };
        QCOMPARE(paths(), QVector<QString>(5, QStringLiteral("PLOVEXML.htm")).toList());
        e->setAlarmPathEnabled(false);
        e->setCv3nWorkspaceType(TMrvIpServer::WorkspaceNumber);
        QCOMPARE(e->cv3nWorkspaceIdent(), QStringLiteral("1"));
        const QString ws1 = QStringLiteral("PLOVEXML.htm?ws=1");
        QCOMPARE(paths(), (QStringList{ws1, ws1, ws1, "", ws1}));
        e->setCv3nWorkspaceType(TMrvIpServer::WorkspaceId);
        const QString uid = QStringLiteral("PLOVEXML.htm?uid=");
        QCOMPARE(paths(), (QStringList{uid, uid, uid, "", uid}));
        e->setIsCorvane3Net(false);
        QCOMPARE(paths(), QVector<QString>(5, QString()).toList());
        QCOMPARE(s->firmwarePath, QStringLiteral("/fw"));
    }

    // The workspace ID keeps letters, digits, "_", "(" and ")", at most 30; the number is 1 to 99, and a refused
    // number is told for what it is.
    void workspaceIdent_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // "old": refused
        QTest::addColumn<QString>("told");   // part of the refusal: the range, or the text that is no number
        // A character the ID cannot hold is refused, never dropped: the server would file under another ID.
        QTest::newRow("ID with signs") << 2 << "ab-c.d 1" << "old" << "not allowed";
        QTest::newRow("ID with brackets") << 2 << "(ab)_1" << "(ab)_1" << "";
        QTest::newRow("ID too long") << 2 << QString(31, 'x') << "old" << "at most 30 characters";
        QTest::newRow("ID at its length") << 2 << QString(30, 'x') << QString(30, 'x') << "";
        QTest::newRow("ID with an umlaut") << 2 << "M\u00FCller" << "old" << "not allowed";
        QTest::newRow("number 7") << 1 << "7" << "7" << "";
        QTest::newRow("number 99") << 1 << "99" << "99" << "";
        QTest::newRow("number 0") << 1 << "0" << "old" << "between 1 and 99";
        QTest::newRow("number 100") << 1 << "100" << "old" << "between 1 and 99";
        QTest::newRow("number of letters") << 1 << "ab" << "old" << "\"ab\"";
        QTest::newRow("number empty") << 1 << "" << "old" << "enter a number";
    }

    void workspaceIdent()
    {
        QFETCH(int, type);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, told);
        TScriptedMessageDlg dlg;
        dlg.setAnswerImmediately(true);
        dlg.script({TScriptedMessageDlg::Accept});
        auto e = editorOfType(kHttp);
        e->setIsCorvane3Net(true);
        e->setCv3nWorkspaceType(type);
        const QString before = e->cv3nWorkspaceIdent();
        e->setCv3nWorkspaceIdent(typed);
        const bool refused = stored == QLatin1String("old");
        const QString ident = refused ? before : stored;
        QCOMPARE(e->cv3nWorkspaceIdent(), ident);
        QCOMPARE(server(0)->ackPath,
                 QStringLiteral("PLOVEXML.htm") + (type == 1 ? QStringLiteral("?ws=") : QStringLiteral("?uid="))
                     + ident);
        QCOMPARE(dlg.shown().size(), refused ? 1 : 0);
        if (refused)
            QVERIFY2(dlg.shown().first().text.contains(told), qPrintable(dlg.shown().first().text));
    }

    // Data and commands are never both off; alarms go alone.
    void dataCommandCoupling_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("on"); // data, alarm, command
        QTest::newRow("data off, then commands off") << "command" << "data" << QStringList{"", "a", "c"};
        QTest::newRow("commands off, then data off") << "data" << "command" << QStringList{"d", "a", ""};
        QTest::newRow("alarms off") << "alarm" << "" << QStringList{"d", "", "c"};
    }

    void dataCommandCoupling()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QStringList, on);
        auto e = editorOfType(kHttp);
        e->setIsCorvane3Net(true);
        const auto untick = [&e](const QString &which) {
            if (which == QLatin1String("data"))
                e->setDataPathEnabled(false);
            else if (which == QLatin1String("command"))
                e->setCommandPathEnabled(false);
            else if (which == QLatin1String("alarm"))
                e->setAlarmPathEnabled(false);
        };
        untick(first);
        untick(second);
        const QStringList state{e->dataPathEnabled() ? "d" : "", e->alarmPathEnabled() ? "a" : "",
                                e->commandPathEnabled() ? "c" : ""};
        QCOMPARE(state, on);
        e->onSetupLoaded();
        QVERIFY(e->isCorvane3Net());
    }

    // ---- Workspace test -----------------------------------------------------------------------------------------

    // One test at a time: "Test" is taken again only when the running test has ended. A report disposes of its
    // own test only, so a late second report of an earlier test leaves the running one alone.
    void workspaceTestOneAtATime()
    {
        QTcpServer stalled; // takes the request and never answers, so no report comes by itself
        QVERIFY(stalled.listen(QHostAddress::LocalHost));
        auto e = corvane3Editor(stalled.serverPort());
        QList<QPointer<TMrvCv3WorkspaceTest>> made;
        e->setWorkspaceTestFactory([&made] {
            made << new TMrvCv3WorkspaceTest;
            return made.last().data();
        });
        QSignalSpy shown(e.get(), &TMrvIpServer::showWorkspaceTestResults);

        e->testCv3Workspace();
        QVERIFY(e->workspaceTestRunning());
        e->testCv3Workspace();
        QCOMPARE(made.size(), 1);
        emit made.at(0)->testComplete(QStringLiteral("first report"));
        QVERIFY(!e->workspaceTestRunning());
        QCOMPARE(e->workspaceTestResults(), QStringLiteral("first report"));
        QCOMPARE(shown.count(), 1);

        e->testCv3Workspace();
        QCOMPARE(made.size(), 2);
        emit made.at(0)->testComplete(QStringLiteral("late report of the first"));
        QCOMPARE(shown.count(), 2);
        QCOMPARE(e->workspaceTestResults(), QStringLiteral("late report of the first"));
        QVERIFY(e->workspaceTestRunning());
        QTRY_VERIFY(made.at(0).isNull());
        QVERIFY(!made.at(1).isNull());
        emit made.at(1)->testComplete(QStringLiteral("second report"));
        QVERIFY(!e->workspaceTestRunning());
        QTRY_VERIFY(made.at(1).isNull());
    }

    // The test asks the server the editor shows, about its workspace, with the credentials only where basic
    // authentication is on; the report comes back to the page.
    void workspaceTestAsks_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("ident");
        QTest::addColumn<bool>("basicAuth");
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("number, basic authentication off")
            << 1 << "5" << false << QByteArray("action=haswsuid&ws=5&checkmode=logger") << QByteArray("NO");
        QTest::newRow("ID, basic authentication on")
            << 2 << "ab" << true << QByteArray("action=checkuid&tocheck=ab&checkmode=logger") << QByteArray("OK");
    }

    void workspaceTestAsks()
    {
        QFETCH(int, type);
        QFETCH(QString, ident);
        QFETCH(bool, basicAuth);
        QFETCH(QByteArray, query);
        QFETCH(QByteArray, answer);
        QTcpServer web;
        QVERIFY(web.listen(QHostAddress::LocalHost));
        QByteArray request;
        connect(&web, &QTcpServer::newConnection, &web, [&web, &request, answer] {
            QTcpSocket *socket = web.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [socket, &request, answer] {
                request += socket->readAll();
                if (request.contains("\r\n\r\n")) {
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n" + answer);
                    socket->disconnectFromHost();
                }
            });
        });
        TScriptedMessageDlg dlg; // credentials over http:// are announced first
        dlg.script({TScriptedMessageDlg::Accept});
        auto e = corvane3Editor(web.serverPort());
        e->setUserName(QStringLiteral("logger"));
        e->setPassword(QStringLiteral("s3cret"));
        e->setIsBasicAuth(basicAuth);
        e->setCv3nWorkspaceType(type);
        e->setCv3nWorkspaceIdent(ident);
        QSignalSpy shown(e.get(), &TMrvIpServer::showWorkspaceTestResults);
        e->testCv3Workspace();
        QTRY_VERIFY(shown.count() > 0);
        QVERIFY2(request.startsWith("GET /plovexml.htm?" + query + " "), request.constData());
        QCOMPARE(request.contains("Authorization: Basic " + QByteArray("logger:s3cret").toBase64()), basicAuth);
        QCOMPARE(dlg.shown().size(), basicAuth ? 1 : 0);
        QVERIFY2(e->workspaceTestResults().contains(QLatin1String("\tSuccess")),
                 qPrintable(e->workspaceTestResults()));
        QVERIFY(!e->workspaceTestRunning());
    }

    // A test that ends without a report (the user declined to send credentials) gives "Test" back and is
    // disposed of; no results are shown.
    void workspaceTestDeclined()
    {
        QTcpServer stalled;
        QVERIFY(stalled.listen(QHostAddress::LocalHost));
        auto e = corvane3Editor(stalled.serverPort());
        QPointer<TMrvCv3WorkspaceTest> test;
        e->setWorkspaceTestFactory([&test] {
            test = new TMrvCv3WorkspaceTest;
            return test.data();
        });
        QSignalSpy shown(e.get(), &TMrvIpServer::showWorkspaceTestResults);
        e->testCv3Workspace();
        QVERIFY(e->workspaceTestRunning());
        emit test->testCancelled();
        QVERIFY(!e->workspaceTestRunning());
        QTRY_VERIFY(test.isNull());
        QCOMPARE(shown.count(), 0);
    }

    // ---- The setup at the logger -------------------------------------------------------------------------------

    // Sends the setup file to a fake logger and reads back what it keeps.
    static void sendToLogger(const QByteArray &file, TMrvSetup &atLogger)
    {
        TLinkRig rig(QStringLiteral("Plovex lumeDax 1000"));
        TFakeMrvDialect dialect;
        dialect.install(rig.station);
        rig.io->addTerminator(dialect.terminator);
        QVERIFY(rig.connectLink());
        QList<TLCResult> results;
        TMrvSendSetup send(nullptr, rig.cmdClient);
        send.setStartDelayMs(50);
        send.setMessageShower([](const QString &, const std::function<void()> &onAccept) {
            QTimer::singleShot(0, onAccept);
            return true;
        });
        send.send(file, false, [&results](const TLCResult &r) { results << r; });
        QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 10000);
        QCOMPARE(results.first().code, int(TLCResult::Complete));
        QString error;
        QVERIFY2(atLogger.set(dialect.uploaded, &error), qPrintable(error));
    }

    // Long FTP paths and long addresses, typed as a technician would (too long ones among them), and a type change
    // that would lengthen the address: the logger holds exactly what the editor shows, the FTP command paths are
    // still on at the logger, and what did not fit was refused with a message rather than cut on the way out.
    void longTextsReachTheLogger()
    {
        TScriptedMessageDlg dlg;
        dlg.setAnswerImmediately(true);
        dlg.script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        auto http = editor(0, 0);
        http->setAddress(QString(93, 'w'));
        http->setAddress(QString(97, 'x'));
        http->setServerType(kHttps);
        auto ftp = editor(0, 1);
        ftp->setServerEnabled(true);
        ftp->setServerType(kFtp);
        ftp->setDataPath(QLatin1Char('/') + QString(60, 'd'));
        ftp->setFtpCommandPathsEnabled(true);
        ftp->setDataPath(QLatin1Char('/') + QString(61, 'e'));
        QCOMPARE(dlg.shown().size(), 3);
        const QString address = http->address();
        const uint type = http->serverType();
        const QStringList paths{ftp->dataPath(), ftp->commandPath(), ftp->ackPath(), ftp->configurationPath(),
                                ftp->firmwarePath(), ftp->alarmPath()};
        QVERIFY(ftp->ftpCommandPathsEnabled());
        const QByteArray file = setup().serialize();
        http.reset();
        ftp.reset();
        m_bench.reset();

        TMrvSetup atLogger;
        sendToLogger(file, atLogger);
        if (QTest::currentTestFailed())
            return;
        const Module *h = atLogger.ipServers.at(0);
        QCOMPARE(h->address, address);
        QCOMPARE(h->address, QStringLiteral("http://") + QString(93, 'w'));
        QCOMPARE(uint(Module::uiIndexFromServerType(h->serverType)), type);
        const Module *f = atLogger.ipServers.at(1);
        QCOMPARE((QStringList{f->dataPath, f->commandPath, f->ackPath, f->configurationPath, f->firmwarePath,
                              f->alarmPath}),
                 paths);
        QCOMPARE(f->firmwarePath, QLatin1Char('/') + QString(60, 'd') + QStringLiteral("/firmware"));
    }

    // Servers of each type set up through the editor reach the logger as set up when the setup is sent.
    void serversReachTheLogger()
    {
        auto http = editor(0, 0);
        http->setAddress(QStringLiteral("cv3.example"));
        http->setIsBasicAuth(true);
        http->setUserName(QStringLiteral("logger"));
        http->setPassword(QStringLiteral("s3cret"));
        http->setIsCorvane3Net(true);
        http->setCv3nWorkspaceType(TMrvIpServer::WorkspaceNumber);
        http->setCv3nWorkspaceIdent(QStringLiteral("12"));
        auto ftp = editor(0, 1);
        ftp->setServerEnabled(true);
        ftp->setServerType(kFtp);
        ftp->setAddress(QStringLiteral("ftp.example"));
        ftp->setDataPath(QStringLiteral("/in"));
        ftp->setFtpCommandPathsEnabled(true);
        ftp->setActiveFtp(true);
        ftp->setTimeout(QStringLiteral("45"));
        setup().createTransmission();
        auto mqtt = editor(1, 0);
        mqtt->setServerType(kMqtts);
        mqtt->setAddress(QStringLiteral("broker.example"));
        mqtt->setDataPath(QStringLiteral("lumedax/data"));
        auto ftps = editor(1, 1);
        ftps->setServerEnabled(true);
        ftps->setServerType(kFtps);
        ftps->setFtpFilename(QStringLiteral("out.xml"));
        const QByteArray file = setup().serialize();
        QList<Module> expected;
        for (const Module *s : qAsConst(setup().ipServers))
            expected << *s;
        http.reset();
        ftp.reset();
        mqtt.reset();
        ftps.reset();
        m_bench.reset(); // one application context at a time

        TMrvSetup atLogger;
        sendToLogger(file, atLogger);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(atLogger.ipServers.size(), 4);
        for (int i = 0; i < expected.size(); ++i) {
            QVERIFY2(!atLogger.ipServers.at(i)->differsFrom(expected.at(i)),
                     qPrintable(atLogger.ipServers.at(i)->differencesText(expected.at(i)).join('\n')));
        }
        const Module *cv3 = atLogger.ipServers.at(0);
        QCOMPARE(cv3->address, QStringLiteral("http://cv3.example"));
        QCOMPARE(cv3->ackPath, QStringLiteral("PLOVEXML.htm?ws=12"));
        QCOMPARE(cv3->password, QStringLiteral("s3cret"));
        const Module *ftpAtLogger = atLogger.ipServers.at(1);
        QCOMPARE(ftpAtLogger->firmwarePath, QStringLiteral("/in/firmware"));
        QCOMPARE(ftpAtLogger->tlsMode, 1u);
        QCOMPARE(ftpAtLogger->timeout, 45u);
        QCOMPARE(atLogger.ipServers.at(2)->address, QStringLiteral("mqtts://broker.example"));
        QCOMPARE(atLogger.ipServers.at(2)->commandPath, QStringLiteral("LUMEDAX1000"));
        QCOMPARE(atLogger.ipServers.at(3)->port, 990u);
    }

    // A setting the new type's file does not carry goes with the type change: once the setup is sent and the
    // sent file stands as the station's, the page is in sync, with no line left that no send can clear.
    void typeChangeLeavesNothingUnsent_data()
    {
        QTest::addColumn<uint>("from");
        QTest::addColumn<uint>("to");
        QTest::newRow("HTTP with basic authentication to FTP") << kHttp << kFtp;
        QTest::newRow("HTTPS with basic authentication to FTPS") << kHttps << kFtps;
        QTest::newRow("FTP with a file name to HTTPS") << kFtp << kHttps;
        QTest::newRow("FTPS with a file name to MQTT") << kFtps << kMqtt;
    }
    void typeChangeLeavesNothingUnsent()
    {
        QFETCH(uint, from);
        QFETCH(uint, to);
        auto e = editorOfType(from);
        e->setAddress(QStringLiteral("data.example"));
        e->setUserName(QStringLiteral("logger"));
        e->setPassword(QStringLiteral("s3cret"));
        if (Module::isFtpType(server(0)->serverType))
            e->setFtpFilename(QStringLiteral("out.xml"));
        else
            e->setIsBasicAuth(true);
        e->setServerType(to);

        TMrv *station = m_bench->mrv;
        station->setReferenceSetup(setup().serialize()); // what the page does once the logger took the file
        QVERIFY2(station->getSetupDifferences().isEmpty(), qPrintable(station->getSetupDifferences().join('\n')));
        QVERIFY(!station->isSetupChanged());
    }
};

QUILLMAR_TEST_MAIN(TestTMrvIpServer)
#include "tst_tmrvipserver.moc"
