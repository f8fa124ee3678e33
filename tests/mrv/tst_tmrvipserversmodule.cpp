/*
 * Drives TMrvIpServersModule without a station: modules are filled in memory, written with
 * serialize() into a TMrvConfigFile, built into bytes, read by a second TMrvConfigFile and loaded
 * into a new module for comparison. The server type steers much of this, since it decides which
 * parameters are written, what a parameter number means on reading and how a difference is
 * labelled. Other tests write parameters by hand to reach combinations that serialize() would not
 * produce. The static type mappings and the difference texts are checked directly on modules, with
 * log messages captured where a value is refused or unknown.
 */
#include "tlogcapture.h"
#include "tmrvconfigfile.h"
#include "tmrvipserversmodule.h"
#include "tmrvmodulecatalogue.h"
#include "tmrvmoduletestfile.h"
#include "ttestenv.h"

#include <QtTest>

#include <memory>

namespace {

// Every field set away from its default; paths of 90 characters.
void changeAll(TMrvIpServersModule &s, quint32 type)
{
    // The caller picks the type, as the same field values give different files and labels under
    // different types.
    s.serverType = type;
    s.address = QStringLiteral("data.example.org");
    s.port = 8883;
    s.serverName = QStringLiteral("Main server");
    // serialize() replaces this value with the position in the list, so it survives only in tests
    // that compare without writing.
    s.index = 4;
    // 90 characters lie above the 70 that the FTP and MQTT types keep, while the HTTP types keep
    // all 90. A path of 70 or fewer would not show the difference.
    s.dataPath = QString(90, QLatin1Char('d'));
    s.commandPath = QStringLiteral("/cmd");
    s.ackPath = QStringLiteral("/ack");
    s.alarmPath = QStringLiteral("/alarm");
    s.configurationPath = QStringLiteral("/config");
    s.firmwarePath = QStringLiteral("/fw");
    s.basicAuth = 1;
    s.userName = QStringLiteral("logger");
    // A text that occurs in no other field, so tests can search the file bytes and the difference
    // lines for it.
    s.password = QStringLiteral("server-secret");
    s.timeout = 45;
    s.ftpFilename = QStringLiteral("data.txt");
    s.tlsMode = 1;
}

} // namespace

// The IP server module: its type-dependent file layout, the type mappings and its difference lines.
class TestTMrvIpServersModule : public QObject
{
    Q_OBJECT

private slots:
    // Ties the module to its catalogue entry, then shows that newInstance() gives a module with
    // default settings and not a copy of the changed one: it differs from the changed module and
    // stops differing once that is set back.
    void catalogue()
    {
        TMrvIpServersModule server;
        const TMrvModuleKind *k = TMrvModuleCatalogue::kind(275);
        // QVERIFY leaves the test on failure, so the null pointer of an unknown function code is
        // not dereferenced below.
        QVERIFY(k);
        QCOMPARE(server.functionCode, 275u);
        QCOMPARE(server.category, k->category);
        QCOMPARE(server.category, 9u);
        QCOMPARE(server.variant, k->defaultVariant);
        QCOMPARE(QString::fromLatin1(k->className), QStringLiteral("TMrvIpServersModule"));
        changeAll(server, TMrvIpServersModule::TypeFtp);
        // differsFrom() does not look at the variant, so its return to 1 needs its own check after
        // setDefaults().
        server.variant = 3;
        // newInstance() hands over ownership, and the smart pointer deletes the module even when a
        // check leaves the test early.
        std::unique_ptr<TMrvModule> fresh(server.newInstance());
        QVERIFY(server.differsFrom(*fresh));
        server.setDefaults();
        QVERIFY(!server.differsFrom(*fresh));
        QCOMPARE(server.variant, 1u);
        QCOMPARE(server.port, 80u);
        QCOMPARE(server.timeout, 20u);
        QCOMPARE(server.tlsMode, 3u);
    }

    void typeMappings_data()
    {
        // The column types must be exactly those named in QFETCH, which is why the codes are
        // written as unsigned literals.
        QTest::addColumn<quint32>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("uiIndex");
        // The codes have gaps while the UI indexes run from 0 to 5 without one, so the two agree
        // only for HTTP and FTP; HTTPS, for example, is code 3 at index 2.
        QTest::newRow("HTTP") << 0u << QStringLiteral("HTTP") << 0;
        QTest::newRow("FTP") << 1u << QStringLiteral("FTP") << 1;
        QTest::newRow("HTTPS") << 3u << QStringLiteral("HTTPS") << 2;
        QTest::newRow("MQTT") << 6u << QStringLiteral("MQTT") << 3;
        QTest::newRow("MQTTS") << 7u << QStringLiteral("MQTTS") << 4;
        QTest::newRow("FTPS") << 8u << QStringLiteral("FTPS") << 5;
    }
    // Each row is checked in both directions, so a code and its UI index must lead back to each
    // other.
    void typeMappings()
    {
        QFETCH(quint32, code);
        QFETCH(QString, name);
        QFETCH(int, uiIndex);
        TLogCapture log;
        QCOMPARE(TMrvIpServersModule::serverTypeName(code), name);
        QCOMPARE(TMrvIpServersModule::uiIndexFromServerType(code), uiIndex);
        QCOMPARE(TMrvIpServersModule::serverTypeFromUiIndex(uiIndex), code);
        // The text must match the module's log message letter for letter, as in the next test. If
        // it drifted from the message, the filter would find nothing and this check would pass
        // whatever was logged.
        QVERIFY(log.lines().filter(QStringLiteral("Unrecongnized")).isEmpty());
    }

    // An unknown code gives an empty name, while the index mappings log the value and fall back to
    // 0, which is HTTP on both sides. Code 2 lies in a gap of the table and 9 past its end; index
    // 6 is one past the last and -1 is what a list without a selection would give.
    void typeMappingsOutsideTheTable()
    {
        TLogCapture log;
        QCOMPARE(TMrvIpServersModule::serverTypeName(2), QString());
        QCOMPARE(TMrvIpServersModule::serverTypeName(9), QString());
        QCOMPARE(TMrvIpServersModule::uiIndexFromServerType(2), 0);
        QVERIFY(log.contains(QStringLiteral("Unrecongnized server type: 2")));
        QCOMPARE(TMrvIpServersModule::serverTypeFromUiIndex(6), 0u);
        QVERIFY(log.contains(QStringLiteral("Unrecongnized server type UI index: 6")));
        QCOMPARE(TMrvIpServersModule::serverTypeFromUiIndex(-1), 0u);
        QVERIFY(log.contains(QStringLiteral("Unrecongnized server type UI index: -1")));
    }

    // Written and read back by type: which parameters the file holds, how long the paths may be, and which
    // fields come back.
    void roundTrip_data()
    {
        // Known types write 17 parameters, other codes only 6. The FTP types have no place for
        // basic authentication and the others none for the FTP file name, so no changed row brings
        // every field back.
        QTest::addColumn<bool>("changed");
        QTest::addColumn<quint32>("type");
        QTest::addColumn<int>("parameters");
        QTest::addColumn<int>("pathLength"); // of the 90-character data path
        QTest::addColumn<bool>("hasBasicAuth");
        QTest::addColumn<bool>("hasFtpFilename");
        QTest::newRow("defaults") << false << 0u << 17 << 0 << true << false;
        QTest::newRow("HTTP") << true << 0u << 17 << 90 << true << false;
        QTest::newRow("HTTPS") << true << 3u << 17 << 90 << true << false;
        QTest::newRow("MQTT") << true << 6u << 17 << 70 << true << false;
        QTest::newRow("MQTTS") << true << 7u << 17 << 70 << true << false;
        QTest::newRow("FTP") << true << 1u << 17 << 70 << false << true;
        QTest::newRow("FTPS") << true << 8u << 17 << 70 << false << true;
        QTest::newRow("type 2") << true << 2u << 6 << 0 << false << false;
        QTest::newRow("type 9") << true << 9u << 6 << 0 << false << false;
    }
    void roundTrip()
    {
        QFETCH(bool, changed);
        QFETCH(quint32, type);
        QFETCH(int, parameters);
        QFETCH(int, pathLength);
        QFETCH(bool, hasBasicAuth);
        QFETCH(bool, hasFtpFilename);
        TMrvIpServersModule server;
        if (changed)
            changeAll(server, type);
        TMrvConfigFile writer;
        server.serialize(writer);
        // build() gives the complete file image, which must pass the file's own validation before
        // it is read again.
        const QByteArray file = writer.build();
        QString error;
        QVERIFY2(TMrvConfigFile::validate(file, error), qPrintable(error));
        // The password may not stand in the file as plain text, yet it has to come back whole for
        // the known types, as checked further down.
        QVERIFY(!file.contains("server-secret"));
        // serialize() also writes to the module itself: the index of 4 from changeAll() has become
        // 1, the position of the only server.
        QCOMPARE(server.index, 1u);

        TMrvConfigFile reader;
        reader.read(file);
        QCOMPARE(reader.entryCount(), parameters);
        // The parameters must be numbered from 1 without gaps and stored in that order.
        for (int i = 0; i < parameters; ++i)
            QCOMPARE(reader.entry(i).paramNumber, quint32(i + 1));

        TMrvIpServersModule back;
        // A value other than the written 1, so that the 1 expected below can only come from
        // loading.
        back.variant = 6;
        TMrvModuleTestFile::loadInstance(back, reader);
        const TMrvIpServersModule defaults;
        QCOMPARE(back.variant, 1u);
        QCOMPARE(back.serverType, type);
        QCOMPARE(back.address, server.address);
        QCOMPARE(back.port, server.port);
        QCOMPARE(back.serverName, server.serverName);
        QCOMPARE(back.index, 1u);
        // With 6 parameters only the type, address, port, name and index are restored. Paths,
        // credentials, timeout and TLS mode then keep the values of a new module.
        const bool paths = parameters == 17;
        // Cutting the expected text the same way covers both limits: for MQTT the 90 characters
        // come back as the first 70, for HTTP left(90) changes nothing.
        QCOMPARE(back.dataPath, paths ? server.dataPath.left(pathLength) : QString());
        QCOMPARE(back.commandPath, paths ? server.commandPath : QString());
        QCOMPARE(back.ackPath, paths ? server.ackPath : QString());
        QCOMPARE(back.alarmPath, paths ? server.alarmPath : QString());
        QCOMPARE(back.configurationPath, paths ? server.configurationPath : QString());
        QCOMPARE(back.firmwarePath, paths ? server.firmwarePath : QString());
        QCOMPARE(back.userName, paths ? server.userName : QString());
        QCOMPARE(back.password, paths ? server.password : QString());
        QCOMPARE(back.timeout, paths ? server.timeout : defaults.timeout);
        QCOMPARE(back.tlsMode, paths ? server.tlsMode : defaults.tlsMode);
        QCOMPARE(back.basicAuth, hasBasicAuth ? server.basicAuth : defaults.basicAuth);
        QCOMPARE(back.ftpFilename, hasFtpFilename ? server.ftpFilename : QString());
        // Only the default module survives the trip whole; an HTTP server with changed fields, for
        // instance, loses its FTP file name.
        if (!changed)
            QVERIFY(!back.differsFrom(server));
    }

    // Indexes are given by order of writing into the same file, whatever the modules held before.
    // The duplicate 3, 3 and the 0 become 1, 2 and 3.
    void indexFollowsThePositionInTheList()
    {
        TMrvIpServersModule servers[3];
        servers[0].index = 3;
        servers[1].index = 3;
        servers[2].index = 0;
        // Mixed types give modules of different length, 17 parameters for the first two and 6 for
        // the last, so finding the third instance cannot rest on a fixed size.
        servers[1].serverType = TMrvIpServersModule::TypeFtps;
        servers[2].serverType = 2;
        TMrvConfigFile writer;
        for (TMrvIpServersModule &s : servers)
            s.serialize(writer);
        TMrvConfigFile reader;
        reader.read(writer.build());
        // Instances in the file count from 1, the array from 0.
        for (quint32 n = 1; n <= 3; ++n) {
            QCOMPARE(servers[n - 1].index, n);
            TMrvIpServersModule back;
            back.serverType = servers[n - 1].serverType; // parameter 2 comes first in the file anyway
            TMrvModuleTestFile::loadInstance(back, reader, n);
            QCOMPARE(back.index, n);
            QCOMPARE(back.serverType, servers[n - 1].serverType);
        }
    }

    // Parameters 13 to 16 follow the type that the module holds when they arrive; another type takes only
    // 15 (timeout) and 16 (FTP file name).
    void readingByType_data()
    {
        QTest::addColumn<quint32>("type");
        QTest::addColumn<quint32>("basicAuth");
        QTest::addColumn<QString>("userName");
        QTest::addColumn<QString>("password");
        QTest::addColumn<quint32>("timeout");
        QTest::addColumn<QString>("ftpFilename");
        // The file holds: 13 the number 1, 14 "user", 15 the number 99, 16 "file.txt"; wrong types are refused.
        QTest::newRow("HTTP") << 0u << 1u << QStringLiteral("user") << QString() << 20u << QString();
        // For FTP, 13 is the user name and refuses the number, 14 is the password, 15 the timeout
        // and 16 the file name. For HTTP the same entries are basic authentication, user name,
        // password and timeout, so 99 and "file.txt" are both refused and the timeout stays 20.
        QTest::newRow("FTP") << 1u << 0u << QString() << QStringLiteral("user") << 99u << QStringLiteral("file.txt");
        QTest::newRow("type 2") << 2u << 0u << QString() << QString() << 99u << QStringLiteral("file.txt");
    }
    void readingByType()
    {
        QFETCH(quint32, type);
        QFETCH(quint32, basicAuth);
        QFETCH(QString, userName);
        QFETCH(QString, password);
        QFETCH(quint32, timeout);
        QFETCH(QString, ftpFilename);
        TMrvConfigFile writer;
        // The entry carries the parameter number from one write to the next, and each write moves
        // it on by one.
        TMrvParamEntry entry = writer.beginModule(TMrvIpServersModule::FunctionCode);
        writer.writeUInt32(1, entry);                            // 1
        // The type has to come before 13 to 16, because the module reads those by the type it
        // holds at that moment.
        writer.writeUInt32(type, entry);                         // 2
        // Jumping to 13 leaves out 3 to 12, whose fields keep their defaults.
        entry.paramNumber = 13;
        writer.writeUInt32(1, entry);                            // 13
        writer.writeString(QStringLiteral("user"), 64, entry);   // 14, plain: read back unchanged when scrambled
        writer.writeUInt32(99, entry);                           // 15
        writer.writeString(QStringLiteral("file.txt"), 255, entry); // 16
        TMrvConfigFile reader;
        reader.read(writer.build());
        TMrvIpServersModule server;
        TLogCapture log;
        TMrvModuleTestFile::loadInstance(server, reader);
        QCOMPARE(server.serverType, type);
        QCOMPARE(server.basicAuth, basicAuth);
        QCOMPARE(server.userName, userName);
        QCOMPARE(server.password, password);
        QCOMPARE(server.timeout, timeout);
        QCOMPARE(server.ftpFilename, ftpFilename);
        // A value of the wrong kind, or a number that the type does not use, must not be reported
        // as an unknown parameter.
        QVERIFY(log.lines().filter(QStringLiteral("Unrecognized")).isEmpty());
    }

    // The log names the entry's zero-based position in the module, not its parameter number:
    // number 18 is reported as index 1 and number 0 as index 3. A bad entry does not stop the
    // reading of those after it.
    void unknownParameter()
    {
        TMrvConfigFile writer;
        TMrvParamEntry entry = writer.beginModule(TMrvIpServersModule::FunctionCode);
        entry.paramNumber = 17;
        // The default TLS mode is 3, so the 0 found later proves that this parameter was taken.
        writer.writeUInt32(0, entry);                                // 17, index 0
        writer.writeUInt32(5, entry);                                // 18, index 1: unknown
        entry.paramNumber = 4;
        writer.writeString(QStringLiteral("8080"), -1, entry);       // 4, index 2: wrong type
        entry.paramNumber = 0;
        writer.writeUInt32(5, entry);                                // 0, index 3: unknown
        TMrvConfigFile reader;
        reader.read(writer.build());
        TMrvIpServersModule server;
        TLogCapture log;
        TMrvModuleTestFile::loadInstance(server, reader);
        QCOMPARE(server.tlsMode, 0u);
        QCOMPARE(server.port, 80u);
        // With the one accepted value put back, equality with a new module shows that the three
        // refused entries changed nothing.
        server.tlsMode = 3;
        QVERIFY(!server.differsFrom(TMrvIpServersModule()));
        QVERIFY(log.contains(QStringLiteral("Unrecognized ip servers parameter, index 1")));
        QVERIFY(log.contains(QStringLiteral("Error decoding quint32 parameter at index 2")));
        QVERIFY(log.contains(QStringLiteral("Unrecognized ip servers parameter, index 3")));
    }

    void differencesAllFields_data()
    {
        QTest::addColumn<quint32>("type");
        QTest::addColumn<QStringList>("lines");
        const QString header = QStringLiteral("-- IP server \"Main server\" settings --");
        // The first value is that of the module asked, the second that of the module passed in,
        // here with defaults, so its texts are empty. Fields are compared as held in memory: the
        // FTP file name is listed for HTTPS too, although an HTTPS file does not carry it.
        const QStringList common{QStringLiteral("Server name: Quillmar = Main server, Station = "),
                                 QStringLiteral("Address: Quillmar = data.example.org, Station = "),
                                 QStringLiteral("Port: Quillmar = 8883, Station = 80"),
                                 QStringLiteral("Index: Quillmar = 4, Station = 1"),
                                 QStringLiteral("Server Timeout: Quillmar = 45, Station = 20"),
                                 QStringLiteral("FTP filename: Quillmar = data.txt, Station = "),
                                 QStringLiteral("Basic Auth: Quillmar = 1, Station = 0"),
                                 QStringLiteral("User Name:  Quillmar = logger, Station = "),
                                 QStringLiteral("Password: Differs")};
        const QString data = QStringLiteral("ddddddddddddddddd..., Station = ");
        // MQTT types reuse the path fields under other labels, as the next list shows: the
        // acknowledge path appears as SAS Token, the alarm path as Topic command and the command
        // path as Client ID.
        const QStringList scripts{QStringLiteral("Acknowledge script: Quillmar = /ack, Station = "),
                                  QStringLiteral("Alarm script: Quillmar = /alarm, Station = "),
                                  QStringLiteral("Command script: Quillmar = /cmd, Station = "),
                                  QStringLiteral("Configuration script: Quillmar = /config, Station = "),
                                  QStringLiteral("Data script: Quillmar = ") + data,
                                  QStringLiteral("Firmware path: Quillmar = /fw, Station = ")};
        // The SAS token is a credential: its line tells only that it differs.
        const QStringList mqtt{QStringLiteral("SAS Token: Differs"),
                               QStringLiteral("Topic command: Quillmar = /alarm, Station = "),
                               QStringLiteral("Client ID: Quillmar = /cmd, Station = "),
                               QStringLiteral("SAS expiration: Quillmar = /config, Station = "),
                               QStringLiteral("Topic data: Quillmar = ") + data};
        // Builds the expected text in the module's order: header, server name, type, remaining
        // common lines, paths, TLS mode and a closing empty line. The type line is always
        // included, so each row needs a type other than the station's default HTTP.
        const auto lines = [&](const QString &typeName, const QStringList &paths, const QString &tlsLabel) {
            return QStringList{header} << common.first()
                                       << QStringLiteral("Server type:  Quillmar = %1, Station = HTTP").arg(typeName)
                                       << common.mid(1) << paths
                                       << tlsLabel + QStringLiteral(" Quillmar = 1, Station = 3") << QString();
        };
        QTest::newRow("HTTPS") << 3u << lines(QStringLiteral("HTTPS"), scripts, QStringLiteral("TLS mode:"));
        QTest::newRow("MQTTS") << 7u << lines(QStringLiteral("MQTTS"), mqtt, QStringLiteral("TLS mode:"));
        // Plain FTP shows the TLS mode field as Active FTP, while FTPS keeps the TLS label.
        QTest::newRow("FTP") << 1u << lines(QStringLiteral("FTP"), scripts, QStringLiteral("Active FTP:"));
        QTest::newRow("FTPS") << 8u << lines(QStringLiteral("FTPS"), scripts, QStringLiteral("TLS mode:"));
        QTest::newRow("type 2") << 2u << lines(QString(), scripts, QStringLiteral("TLS mode:"));
    }
    void differencesAllFields()
    {
        QFETCH(quint32, type);
        QFETCH(QStringList, lines);
        TMrvIpServersModule program, station;
        changeAll(program, type);
        program.variant = 2; // never compared
        QVERIFY(program.differsFrom(station));
        const QStringList text = program.differencesText(station);
        QCOMPARE(text, lines);
        QVERIFY(!text.join(QLatin1Char('\n')).contains(QStringLiteral("secret")));
    }

    void differencesOneField()
    {
        TMrvIpServersModule program, station;
        QVERIFY(!program.differsFrom(station));
        QVERIFY(program.differencesText(station).isEmpty());

        // An MQTTS server shows no firmware path line, even when the firmware paths differ.
        program.serverType = station.serverType = TMrvIpServersModule::TypeMqtts;
        // An empty difference text therefore does not prove that two modules are equal; only
        // differsFrom() tells that.
        program.firmwarePath = QStringLiteral("/fw");
        QVERIFY(program.differsFrom(station));
        QVERIFY(program.differencesText(station).isEmpty());

        // Two codes outside the table show the same empty name and still differ.
        program.setDefaults();
        // The comparison goes by the code, not by the shown name, so the type line appears with
        // nothing on either side.
        program.serverType = 2;
        station.serverType = 9;
        QCOMPARE(program.differencesText(station),
                 (QStringList{QStringLiteral("-- IP server \"\" settings --"),
                              QStringLiteral("Server type:  Quillmar = , Station = "), QString()}));

        // FTPS labels its TLS mode as such; the header carries the whole name, the line the elided one.
        program.setDefaults();
        station.setDefaults();
        program.serverType = station.serverType = TMrvIpServersModule::TypeFtps;
        program.serverName = station.serverName = QStringLiteral("Secondary data server north 1");
        // The names differ only in their last character. Both are shown as 17 characters and three
        // dots and look alike, but the line still appears because the whole names are compared.
        program.serverName += QLatin1Char('!');
        program.tlsMode = 0;
        QCOMPARE(program.differencesText(station),
                 (QStringList{QStringLiteral("-- IP server \"Secondary data server north 1!\" settings --"),
                              QStringLiteral("Server name: Quillmar = Secondary data se..., "
                                             "Station = Secondary data se..."),
                              QStringLiteral("TLS mode: Quillmar = 0, Station = 3"), QString()}));
    }
};

// The Q_OBJECT class is defined in this source file, so the moc output has to be included after
// it; without that the class would lack its meta-object code.
QUILLMAR_TEST_MAIN(TestTMrvIpServersModule)

#include "tst_tmrvipserversmodule.moc"
