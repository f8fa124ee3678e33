/*
 * Writes communication modules into a configuration file held in memory, reads it back with a
 * second codec and checks what survives, what is cut and what is ignored. The usual path is to
 * change fields, build() the bytes, read() them, and let loadInstance() hand over the entries that
 * match a module's function code and instance. The wording of differences is mostly checked
 * without a file, between two objects: the one asked is the program's side, the argument the
 * station's. Installed translators act on the whole application, so each case that installs one
 * takes it out again.
 */
#include "tcarriertable.h"
#include "tlogcapture.h"
#include "tmrvcomdevicesmodule.h"
#include "tmrvcominterfacesmodule.h"
#include "tmrvconfigfile.h"
#include "tmrvipconnectionmodule.h"
#include "tmrvmodulecatalogue.h"
#include "tmrvmoduletestfile.h"
#include "ttestenv.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

using TMrvModuleTestFile::TMarkingTranslator;

// The parameter numbers written for the module instance, in file order.
QList<quint32> paramNumbers(const TMrvConfigFile &codec, quint32 functionCode, quint32 instance = 1)
{
    // File order is kept, not sorted, so comparing the result with oneTo() checks completeness and
    // order in one step. An instance that is not in the file gives an empty list.
    QList<quint32> numbers;
    for (int i = 0; i < codec.entryCount(); ++i) {
        if (codec.entry(i).functionCode == functionCode && codec.entry(i).instance == instance)
            numbers << codec.entry(i).paramNumber;
    }
    return numbers;
}

QList<quint32> oneTo(quint32 last)
{
    // The range includes last; 0 gives an empty list.
    QList<quint32> numbers;
    for (quint32 n = 1; n <= last; ++n)
        numbers << n;
    return numbers;
}

// Each value set here differs from the module's default, so a field lost on the way shows up as a
// difference.
void changeAll(TMrvComDevicesModule &d)
{
    d.name = QStringLiteral("Internal modem");
    d.type = 1;
    d.interfaceInstance = 2;
    d.pin = QStringLiteral("4711");
    d.phoneNumber = QStringLiteral("+4917612345678");
    // An index into roamingOptions, not a yes/no flag: 0 stands for "On" and 1 for "Off".
    d.roaming = 1;
    d.carrierCode = QStringLiteral("26201");
}

// Leaves index and connectionType alone. Writing replaces the index anyway, and a type of 0 would
// reduce the file to ten parameters; tests that need other values set them themselves.
void changeAll(TMrvIpConnectionModule &c)
{
    c.name = QStringLiteral("Connection (Internal modem)");
    c.deviceInstance = 2;
    c.proxyUsername = QStringLiteral("proxyuser");
    c.proxyPassword = QStringLiteral("proxy-secret");
    c.proxyAddress = QStringLiteral("proxy.example.org");
    c.proxyPort = 3128;
    c.proxyExceptions = QStringLiteral("localhost;10.*");
    c.proxyEnabled = 1;
    c.retries = 3;
    c.serviceProvider = QStringLiteral("Provider One");
    c.apn = QStringLiteral("internet.example");
    c.username = QStringLiteral("apnuser");
    c.password = QStringLiteral("apn-secret");
    c.dialNumber = QStringLiteral("*99#");
    c.catM1Index = 4;
}

// German words for the logger's roaming choices, and nothing else.
class TGermanRoaming : public QTranslator
{
public:
    // No translation file is loaded, so the base class would report this translator as empty.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // A null string means "no translation here": Qt goes on to the next translator and finally
        // to the source text. Texts other than the two below therefore stay English.
        if (qstrcmp(context, "QObject") != 0)
            return QString();
        if (qstrcmp(source, "On") == 0)
            return QStringLiteral("Ein");
        if (qstrcmp(source, "Off") == 0)
            return QStringLiteral("Aus");
        return QString();
    }
};

} // namespace

// catalogue_data() keeps modules in a table column, and QtTest accepts only types known to the
// meta type system. The macro has to stand at global scope.
Q_DECLARE_METATYPE(std::shared_ptr<TMrvModule>)

// The communication interface, device and IP-connection modules: file layout, round trips, difference lines.
class TestMrvComModules : public QObject
{
    Q_OBJECT

private slots:
    void catalogue_data()
    {
        QTest::addColumn<std::shared_ptr<TMrvModule>>("module");
        QTest::addColumn<uint>("code");
        QTest::addColumn<QString>("className");
        // Each row owns its module through the shared pointer, and QFETCH copies only the pointer.
        // What catalogue() changes is therefore the row's own object and no other row sees it.
        QTest::newRow("interface") << std::shared_ptr<TMrvModule>(new TMrvComInterfacesModule) << 272u
                                   << QStringLiteral("TMrvComInterfacesModule");
        QTest::newRow("device") << std::shared_ptr<TMrvModule>(new TMrvComDevicesModule) << 273u
                                << QStringLiteral("TMrvComDevicesModule");
        QTest::newRow("connection") << std::shared_ptr<TMrvModule>(new TMrvIpConnectionModule) << 274u
                                    << QStringLiteral("TMrvIpConnectionModule");
    }
    void catalogue()
    {
        QFETCH(std::shared_ptr<TMrvModule>, module);
        QFETCH(uint, code);
        QFETCH(QString, className);
        // Looked up by function code; the pointer is checked before its fields are compared with
        // the module's.
        const TMrvModuleKind *k = TMrvModuleCatalogue::kind(code);
        QVERIFY(k);
        QCOMPARE(module->functionCode, code);
        QCOMPARE(module->category, k->category);
        QCOMPARE(module->category, 9u);
        QCOMPARE(module->variant, k->defaultVariant);
        QCOMPARE(QString::fromLatin1(k->className), className);
        QVERIFY(!module->isInChannel());

        // A fresh instance holds the defaults, not the receiver's values; setDefaults brings them back.
        module->variant = 5;
        // newInstance() hands over a raw pointer that the caller owns.
        std::unique_ptr<TMrvModule> fresh(module->newInstance());
        QCOMPARE(fresh->functionCode, code);
        QCOMPARE(fresh->variant, 1u);
        module->setDefaults();
        QCOMPARE(module->variant, 1u);
    }

    // The five modules in the order the setup writes them, read back into fresh modules by instance.
    void roundTrip_data()
    {
        QTest::addColumn<bool>("changed");
        // The defaults row matters as well: empty texts and default numbers have to be written and
        // read back like any other value.
        QTest::newRow("defaults") << false;
        QTest::newRow("changed") << true;
    }
    void roundTrip()
    {
        QFETCH(bool, changed);
        TMrvComInterfacesModule if1, if2;
        TMrvComDevicesModule dev1, dev2;
        TMrvIpConnectionModule connection;
        if (changed) {
            if1.interfaceKind = 0;
            if2.interfaceKind = 1;
            dev1.name = QStringLiteral("Bluetooth LE");
            changeAll(dev2);
            changeAll(connection);
            connection.index = 7; // replaced by the instance on writing
        }
        // The list order is the file order. Modules sharing a function code are told apart by
        // instance, counted in that order: dev1 becomes instance 1 and dev2 instance 2.
        const QByteArray file = TMrvModuleTestFile::build({&if1, &if2, &dev1, &dev2, &connection});
        QString error;
        QVERIFY2(TMrvConfigFile::validate(file, error), qPrintable(error));
        // Secrets never stand in the file in clear.
        QVERIFY(!file.contains("4711"));
        // One search covers both passwords, since "proxy-secret" and "apn-secret" share the word.
        QVERIFY(!file.contains("secret"));

        TMrvConfigFile reader;
        reader.read(file);
        // Parameters per module: 2 for each interface, 8 for each device and 18 for the
        // connection, 38 in all.
        QCOMPARE(reader.entryCount(), 2 + 2 + 8 + 8 + 18);
        QCOMPARE(paramNumbers(reader, 272, 2), oneTo(2));
        QCOMPARE(paramNumbers(reader, 273, 2), oneTo(8));
        QCOMPARE(paramNumbers(reader, 274, 1), oneTo(18));
        // build() changes the module it writes: the 7 set above has become the instance number 1
        // in the object itself.
        QCOMPARE(connection.index, 1u);
        // One record per module, standing alone; the reader skips the table, so read it from the bytes.
        const int table = TMrvConfigFile::HeaderSize + (reader.entryCount() + 1) * TMrvConfigFile::EntrySize;
        // Function code and instance expected in each record, in the order the modules were handed
        // to build().
        const quint32 records[5][2] = {{272, 1}, {272, 2}, {273, 1}, {273, 2}, {274, 1}};
        for (int r = 0; r < 5; ++r) {
            // A record begins with category, function code and instance as 32-bit numbers at bytes
            // 0, 4 and 8. The loop below checks the next three, at bytes 12, 16 and 20, which are
            // zero.
            const quint32 record = quint32(table + TMrvConfigFile::RecordSize * r);
            QCOMPARE(TMrvModuleTestFile::u32(file, record), 9u);
            QCOMPARE(TMrvModuleTestFile::u32(file, record + 4), records[r][0]);
            QCOMPARE(TMrvModuleTestFile::u32(file, record + 8), records[r][1]);
            for (quint32 f = 3; f < 6; ++f)
                QCOMPARE(TMrvModuleTestFile::u32(file, record + 4 * f), 0u);
        }

        TMrvComInterfacesModule if2Back;
        TMrvModuleTestFile::loadInstance(if2Back, reader, 2);
        // The field is compared directly because differsFrom() does not report differences between
        // interface modules; see interfacesNeverDiffer().
        QCOMPARE(if2Back.interfaceKind, if2.interfaceKind);
        TMrvComDevicesModule dev1Back, dev2Back;
        // Loading has to replace this planted value with the 1 from the file. The variant is not
        // part of differsFrom(), so it needs the check of its own below.
        dev2Back.variant = 9;
        TMrvModuleTestFile::loadInstance(dev1Back, reader, 1);
        TMrvModuleTestFile::loadInstance(dev2Back, reader, 2);
        QVERIFY(!dev1Back.differsFrom(dev1));
        QVERIFY(!dev2Back.differsFrom(dev2));
        QCOMPARE(dev2Back.variant, 1u);
        // Checked by value as well, so the round trip does not depend on differsFrom() alone and a
        // failure prints both texts.
        QCOMPARE(dev2Back.pin, dev2.pin);
        QCOMPARE(dev2Back.carrierCode, dev2.carrierCode);
        TMrvIpConnectionModule connectionBack;
        TMrvModuleTestFile::loadInstance(connectionBack, reader);
        // The index is part of this comparison. In the changed row it matches only because writing
        // has already set connection.index to 1.
        QVERIFY(!connectionBack.differsFrom(connection));
        QCOMPARE(connectionBack.password, connection.password);
        QCOMPARE(connectionBack.proxyPassword, connection.proxyPassword);
        QCOMPARE(connectionBack.index, 1u);
    }

    void textsAreCutToTheirFields()
    {
        TMrvComDevicesModule device;
        // Apart from the carrier code, each text is longer than its field, mostly by one
        // character: 41 is cut to 40, 51 to 50, 21 to 20, and the five-digit PIN to four. The
        // beginning is kept.
        device.name = QString(45, QLatin1Char('n'));
        device.pin = QStringLiteral("12345");
        device.phoneNumber = QString(41, QLatin1Char('5'));
        device.carrierCode = QString(60, QLatin1Char('7')); // no limit
        TMrvIpConnectionModule connection;
        connection.apn = QString(41, QLatin1Char('a'));
        connection.password = QString(51, QLatin1Char('p'));
        connection.dialNumber = QString(21, QLatin1Char('9'));
        TMrvConfigFile reader;
        reader.read(TMrvModuleTestFile::build({&device, &connection}));
        TMrvComDevicesModule deviceBack;
        TMrvIpConnectionModule connectionBack;
        TMrvModuleTestFile::loadInstance(deviceBack, reader);
        TMrvModuleTestFile::loadInstance(connectionBack, reader);
        QCOMPARE(deviceBack.name, QString(40, QLatin1Char('n')));
        QCOMPARE(deviceBack.pin, QStringLiteral("1234"));
        QCOMPARE(deviceBack.phoneNumber, QString(40, QLatin1Char('5')));
        // All 60 characters come back, since the carrier code is written without a limit.
        QCOMPARE(deviceBack.carrierCode, device.carrierCode);
        QCOMPARE(connectionBack.apn, QString(40, QLatin1Char('a')));
        QCOMPARE(connectionBack.password, QString(50, QLatin1Char('p')));
        QCOMPARE(connectionBack.dialNumber, QString(20, QLatin1Char('9')));

        // A 25-character name is written whole and elided in its difference line.
        device.setDefaults();
        device.name = QStringLiteral("Modem of the north basin");
        device.name += QLatin1Char('!');
        QCOMPARE(device.name.size(), 25);
        reader.read(TMrvModuleTestFile::build({&device}));
        deviceBack.setDefaults();
        TMrvModuleTestFile::loadInstance(deviceBack, reader);
        QCOMPARE(deviceBack.name, device.name);
        // The difference line keeps the first 17 characters and adds "...", 20 in all. Only the
        // name differs, so the list holds the heading, that one line and the empty line that
        // closes it.
        QCOMPARE(device.differencesText(TMrvComDevicesModule()),
                 (QStringList{QStringLiteral("-- Bluetooth settings-- "),
                              QStringLiteral("Name: Quillmar = Modem of the nort..., Station = "), QString()}));
    }

    // Another connection type carries parameters 1 to 10 only; reading it leaves the others as they were.
    void otherConnectionTypeWritesTenParameters()
    {
        TMrvIpConnectionModule connection;
        changeAll(connection);
        // Type 1, the default, is written with 18 parameters; with type 0 writing stops after the
        // tenth.
        connection.connectionType = 0;
        TMrvConfigFile reader;
        reader.read(TMrvModuleTestFile::build({&connection}));
        QCOMPARE(paramNumbers(reader, 274), oneTo(10));

        TMrvIpConnectionModule back;
        changeAll(back);
        // These three differ from the values in connection (internet.example, 3 and 1), so taking
        // over any of them by mistake would be seen below.
        back.apn = QStringLiteral("kept.apn");
        back.retries = 9;
        back.proxyEnabled = 0;
        TMrvModuleTestFile::loadInstance(back, reader);
        QCOMPARE(back.connectionType, 0u);
        QCOMPARE(back.proxyPort, 3128u);
        QCOMPARE(back.apn, QStringLiteral("kept.apn"));
        QCOMPARE(back.retries, 9u);
        QCOMPARE(back.proxyEnabled, 0u);
        QCOMPARE(back.dialNumber, QStringLiteral("*99#"));
    }

    void unknownParametersAndWrongTypes()
    {
        // A file entry for parameter 9 of a device, and a text where a number belongs.
        TMrvConfigFile writer;
        // The entry is a running position: each write uses its parameter number and moves it on by
        // one. Setting the number by hand makes it possible to start at 6 and to leave out 8.
        TMrvParamEntry entry = writer.beginModule(TMrvComDevicesModule::FunctionCode);
        entry.paramNumber = 6;
        writer.writeString(QStringLiteral("+491234"), 40, entry);  // 6, index 0
        writer.writeString(QStringLiteral("roaming"), 40, entry);  // 7, index 1: wrong type
        entry.paramNumber = 9;
        writer.writeUInt32(1, entry);                              // 9, index 2: unknown
        writer.writeUInt32(1, entry);                              // 10, index 3: unknown
        // Each beginModule() starts another module, but the index in the file keeps counting
        // across modules. That is why the connection's only entry has index 4.
        TMrvParamEntry other = writer.beginModule(TMrvIpConnectionModule::FunctionCode);
        other.paramNumber = 19;
        writer.writeUInt32(5, other);                              // 19, index 4: unknown
        TMrvParamEntry iface = writer.beginModule(TMrvComInterfacesModule::FunctionCode);
        iface.paramNumber = 3;
        writer.writeUInt32(5, iface);                              // 3, index 5: unknown
        TMrvConfigFile reader;
        reader.read(writer.build());

        TMrvComDevicesModule device;
        // Planted so that a failed read is visible: the text found in place of a number must leave
        // the 1 standing, not reset it to the default 0.
        device.roaming = 1;
        TMrvIpConnectionModule connection;
        TMrvComInterfacesModule interfaceModule;
        // The capture has to exist before the modules are loaded, since the messages are logged
        // during loading.
        TLogCapture log;
        TMrvModuleTestFile::loadInstance(device, reader);
        TMrvModuleTestFile::loadInstance(connection, reader);
        TMrvModuleTestFile::loadInstance(interfaceModule, reader);
        QCOMPARE(device.phoneNumber, QStringLiteral("+491234"));
        QCOMPARE(device.roaming, 1u);
        // Default values plus the two fields expected to differ. If this equals the loaded device,
        // the bad entries have touched none of the compared fields.
        TMrvComDevicesModule defaults;
        defaults.phoneNumber = device.phoneNumber;
        defaults.roaming = 1;
        QVERIFY(!device.differsFrom(defaults));
        QVERIFY(!connection.differsFrom(TMrvIpConnectionModule()));
        // The messages give the entry's index in the file, not its parameter number. Loading goes
        // on after each bad entry, so both unknown device entries are reported.
        QVERIFY(log.contains(QStringLiteral("Error decoding quint32 parameter at index 1")));
        QVERIFY(log.contains(QStringLiteral("Unrecognized com devices parameter, index 2")));
        QVERIFY(log.contains(QStringLiteral("Unrecognized com devices parameter, index 3")));
        QVERIFY(log.contains(QStringLiteral("Unrecognized connection module parameter, index 4")));
        QVERIFY(log.contains(QStringLiteral("Unrecognized com interface parameter, index 5")));
    }

    void interfacesNeverDiffer()
    {
        TMrvComInterfacesModule a, b;
        // Even with a different kind the modules count as equal, so a caller cannot learn of such
        // a change through the comparison.
        b.interfaceKind = 1;
        QVERIFY(!a.differsFrom(b));
        QVERIFY(a.differencesText(b).isEmpty());
    }

    void deviceDifferences_data()
    {
        QTest::addColumn<quint32>("programType");
        QTest::addColumn<quint32>("programRoaming");
        QTest::addColumn<quint32>("stationType");
        QTest::addColumn<quint32>("stationRoaming");
        QTest::addColumn<QStringList>("lines");
        // The PINs differ in every row.
        QTest::newRow("modem") << 1u << 1u << 1u << 0u
                               << QStringList{QStringLiteral("-- Modem settings --"),
                                              QStringLiteral("Modem PIN differs"),
                                              QStringLiteral("Roaming: Quillmar = Off, Station = On"), QString()};
        // Roaming is an index into two choices. 2 is the first value past the end and 0xFFFFFFFF
        // the largest possible; both must give "Undefined" and not reach outside the list.
        QTest::newRow("roaming outside the list") << 0u << 2u << 0u << 0xFFFFFFFFu
                                                  << QStringList{QStringLiteral("-- Bluetooth settings-- "),
                                                                 QStringLiteral("Modem PIN differs"),
                                                                 QStringLiteral("Roaming: Quillmar = Undefined, "
                                                                                "Station = Undefined"),
                                                                 QString()};
        // The heading follows the program's type, not the station's: the station has type 1 here,
        // yet the heading is the general one used for a type that is neither 0 nor 1.
        QTest::newRow("other device type") << 2u << 0u << 1u << 0u
                                           << QStringList{QStringLiteral("-- Com Device settings --"),
                                                          QStringLiteral("Type: Quillmar = 2, Station = 1"),
                                                          QStringLiteral("Modem PIN differs"), QString()};
    }
    void deviceDifferences()
    {
        QFETCH(quint32, programType);
        QFETCH(quint32, programRoaming);
        QFETCH(quint32, stationType);
        QFETCH(quint32, stationRoaming);
        QFETCH(QStringList, lines);
        // Both start from the defaults, so only the type, roaming and PIN set below can produce
        // lines. The PIN line says that the values differ but shows neither.
        TMrvComDevicesModule program, station;
        program.type = programType;
        program.roaming = programRoaming;
        program.pin = QStringLiteral("1111");
        station.type = stationType;
        station.roaming = stationRoaming;
        station.pin = QStringLiteral("2222");
        QVERIFY(program.differsFrom(station));
        QCOMPARE(program.differencesText(station), lines);
    }

    void deviceDifferencesAllFields()
    {
        TMrvComDevicesModule program, station;
        QVERIFY(!program.differsFrom(station));
        // Equal modules give an empty list, without even a heading or the closing empty line.
        QVERIFY(program.differencesText(station).isEmpty());
        changeAll(program);
        program.variant = 4; // never compared
        QVERIFY(program.differsFrom(station));
        const QStringList lines = program.differencesText(station);
        QCOMPARE(lines,
                 (QStringList{QStringLiteral("-- Modem settings --"),
                              QStringLiteral("Name: Quillmar = Internal modem, Station = "),
                              QStringLiteral("Type: Quillmar = 1, Station = 0"),
                              QStringLiteral("Interface instance: Quillmar = 2, Station = 1"),
                              QStringLiteral("Modem PIN differs"),
                              QStringLiteral("Phone number: Quillmar = +4917612345678, Station = "),
                              QStringLiteral("Roaming: Quillmar = Off, Station = On"),
                              QStringLiteral("Carrier code: Quillmar = 26201, Station = "), QString()}));
        // Both sides of a comparison may end up on screen, so the PIN itself must not appear in
        // any line.
        QVERIFY(!lines.join(QLatin1Char('\n')).contains(QStringLiteral("4711")));

        // Only the logger's own words stay English.
        TMarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // 5 is outside the choices, which brings the word "Undefined" into the translated lines as
        // well.
        station.roaming = 5;
        const QStringList translated = program.differencesText(station);
        // Removed before the comparison, so the translator is active only while the lines are
        // being made.
        QCoreApplication::removeTranslator(&translator);
        // The roaming line is marked three times: the choice words are translated on their own and
        // then put into the translated sentence. The name, type and interface lines carry no mark
        // and stay as they are.
        QCOMPARE(translated,
                 (QStringList{QStringLiteral("xx:-- Modem settings --"),
                              QStringLiteral("Name: Quillmar = Internal modem, Station = "),
                              QStringLiteral("Type: Quillmar = 1, Station = 0"),
                              QStringLiteral("Interface instance: Quillmar = 2, Station = 1"),
                              QStringLiteral("xx:Modem PIN differs"),
                              QStringLiteral("xx:Phone number: Quillmar = +4917612345678, Station = "),
                              QStringLiteral("xx:Roaming: Quillmar = xx:Off, Station = xx:Undefined"),
                              QStringLiteral("xx:Carrier code: Quillmar = 26201, Station = "), QString()}));
    }

    void connectionDifferences()
    {
        TMrvIpConnectionModule program, station;
        QVERIFY(!program.differsFrom(station));
        QVERIFY(program.differencesText(station).isEmpty());
        changeAll(program);
        // The two fields changeAll() leaves alone are set here, so that every compared field of
        // the connection has a line in the expected list.
        program.index = 2;
        program.connectionType = 0; // compared whatever the type
        program.name = QStringLiteral("Connection (Internal modem)");
        const QStringList lines = program.differencesText(station);
        // The lines come in a fixed order of their own. The long name is shortened to 17
        // characters plus "...", and both passwords are only reported as different.
        QCOMPARE(lines,
                 (QStringList{QStringLiteral("-- IP connection settings --"),
                              QStringLiteral("Name: Quillmar = Connection (Inter..., Station = "),
                              QStringLiteral("Index: Quillmar = 2, Station = 1"),
                              QStringLiteral("Device instance: Quillmar = 2, Station = 1"),
                              QStringLiteral("Connection type: Quillmar = 0, Station = 1"),
                              QStringLiteral("Retries: Quillmar = 3, Station = 1"),
                              QStringLiteral("APN: Quillmar = internet.example, Station = "),
                              QStringLiteral("Username: Quillmar = apnuser, Station = "),
                              QStringLiteral("GPRS dial #: Quillmar = *99#, Station = *99***1#"),
                              QStringLiteral("Cat M1 index: Quillmar = 4, Station = 0"),
                              QStringLiteral("Password differs."),
                              QStringLiteral("Service provider: Quillmar = Provider One, Station = "),
                              QStringLiteral("Proxy enabled: Quillmar = 1, Station = 0"),
                              QStringLiteral("Proxy Address: Quillmar = proxy.example.org, Station = "),
                              QStringLiteral("Proxy exceptions: Quillmar = localhost;10.*, Station = "),
                              QStringLiteral("Proxy password differs."),
                              QStringLiteral("Proxy port: Quillmar = 3128, Station = 8080"),
                              QStringLiteral("Proxy username: Quillmar = proxyuser, Station = "), QString()}));
        QVERIFY(!lines.join(QLatin1Char('\n')).contains(QStringLiteral("secret")));

        // One field at a time makes the connection differ.
        TMrvIpConnectionModule one;
        // A single differing field is enough, and fields that are equal add no lines.
        one.password = QStringLiteral("x");
        QVERIFY(one.differsFrom(station));
        QCOMPARE(one.differencesText(station),
                 (QStringList{QStringLiteral("-- IP connection settings --"), QStringLiteral("Password differs."),
                              QString()}));
    }

    // The difference lines name the roaming choices in the user's language; the list keeps the logger's words.
    void roamingInTheUsersLanguage()
    {
        TGermanRoaming german;
        QCoreApplication::installTranslator(&german);
        // The guard takes the translator out even when a check fails and leaves the function
        // early. It is declared after the translator, so it runs while that object still exists.
        const auto back = qScopeGuard([&german] { QCoreApplication::removeTranslator(&german); });
        TMrvComDevicesModule program, station;
        program.type = station.type = 1;
        // Index 1 is "Off", hence "Aus" for the program; the station's 0 is "On", hence "Ein".
        program.roaming = 1;
        station.roaming = 0;
        const QStringList lines = program.differencesText(station);
        QVERIFY2(lines.contains(QStringLiteral("Roaming: Quillmar = Aus, Station = Ein")), qPrintable(lines.join('\n')));
        // The stored list must keep the English words: they are translated only when a line is
        // made.
        QCOMPARE(program.roamingOptions, (QStringList{QStringLiteral("On"), QStringLiteral("Off")}));
    }

    void carrierTable()
    {
        TMrvComDevicesModule device;
        QCOMPARE(device.roamingOptions, (QStringList{QStringLiteral("On"), QStringLiteral("Off")}));
        // Locations and carriers run in parallel: row n of one belongs to row n of the other, and
        // row 0 is "Unknown" in both. A location can have several carriers, so each carrier row is
        // itself a list.
        QCOMPARE(device.carrierLocations.size(), TCarrierTable::RowCount);
        QCOMPARE(device.carriers.size(), TCarrierTable::RowCount);
        QCOMPARE(device.carrierLocations.first(), QStringLiteral("Unknown"));
        QCOMPARE(device.carriers.first(), QStringList{QStringLiteral("Unknown")});
        QCOMPARE(device.carriers.at(1).first(), QStringLiteral("AWCC (41201)"));

        // setDefaults rebuilds the lists instead of adding to them, and leaves the carrier code to the caller.
        device.roamingOptions << QStringLiteral("Auto");
        device.carrierLocations.removeLast();
        device.carriers.clear();
        device.setDefaults();
        QCOMPARE(device.roamingOptions.size(), 2);
        QCOMPARE(device.carrierLocations.size(), TCarrierTable::RowCount);
        // The row counts alone would not show an entry missing or doubled within a row, so the
        // inner lists are added up too.
        int entries = 0;
        // qAsConst keeps the loop from detaching, and so copying, the shared list.
        for (const QStringList &c : qAsConst(device.carriers))
            entries += c.size();
        QCOMPARE(entries, TCarrierTable::EntryCount);

        // The look-ups run over the module's own lists.
        device.carrierCode = QStringLiteral("20414");
        QCOMPARE(device.carrierTable().locationOfCode(device.carrierCode), QStringLiteral("Holland"));
        // The lists are not part of the file or the comparison.
        TMrvComDevicesModule other;
        // One module has full lists and the other an emptied one; with equal carrier codes they
        // still count as equal.
        other.carrierLocations.clear();
        other.carrierCode = device.carrierCode;
        QVERIFY(!device.differsFrom(other));
    }
};

QUILLMAR_TEST_MAIN(TestMrvComModules)

#include "tst_mrvcommodules.moc"
