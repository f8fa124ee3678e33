/*
 * Takes setups to file bytes and back, and checks what the loader accepts. Some tests read
 * prepared logger files or write a setup, load it and write it again. Others build files entry by
 * entry with TMrvConfigFile, or damage good ones, to reach cases a regular setup does not give.
 * Loading goes through TMrvSetup::set, and the results are compared field by field, by bytes or
 * with differences and differsFrom. Byte comparisons need the fixed scramble seed and fixed change
 * times, which have to be in place before anything is serialized.
 */
#include "ttestenv.h"

#include "tlogcapture.h"
#include "tmrvactiongroupmodule.h"
#include "tmrvactionmodule.h"
#include "tmrvchannelmodule.h"
#include "tmrvconfigfile.h"
#include "tmrvextremesmodule.h"
#include "tmrvinstantaneousmodule.h"
#include "tmrvlimitmodule.h"
#include "tmrvmaintenancewindowmodule.h"
#include "tmrvmeanmodule.h"
#include "tmrvpressuresensormodule.h"
#include "tmrvsetup.h"
#include "tmrvsmscommandquerymodule.h"
#include "tmrvsmstxmodule.h"
#include "tmrvsystemmodule.h"
#include "tmrvstoragedeltamodule.h"
#include "tmrvtriggermodule.h"
#include "tmrvtxmodule.h"
#include "tmrvipserversmodule.h"

#include <QtTest>

using TEntries = QList<QPair<quint32, quint32>>;
// The alias is needed because the macro would take the comma inside the pair's template arguments
// as the end of its own argument.
Q_DECLARE_METATYPE(TEntries)

namespace {

// Fixed times keep the written bytes repeatable. The two differ in every component, so a mix-up of
// the configuration and parameter times would be noticed.
const QDateTime ConfigTime(QDate(2026, 3, 4), QTime(5, 6, 7));
const QDateTime ParamTime(QDate(2026, 7, 8), QTime(9, 10, 11));

// A setup with every kind of list filled to its limit and every processing kind in use.
void makeMaximal(TMrvSetup &setup)
{
    setup.setDefaults();
    setup.channels.append(setup.createProcessedValueChannel(6));
    setup.channels.append(setup.createLoggerHumidityChannel(7));
    // Five default channels, one processed value, one humidity channel and these five make 12, the
    // most a setup takes.
    for (quint32 n = 8; n <= 12; ++n)
        setup.channels.append(setup.createSupplyVoltageChannel(n));
    TMrvChannel &first = *setup.channels.first();
    for (TMrvModule *module : QList<TMrvModule *>{new TMrvMeanModule, new TMrvStorageDeltaModule,
                                                  new TMrvLimitModule, new TMrvLimitModule, new TMrvLimitModule}) {
        // Appending directly to a channel does not number the modules, so each gets the number of
        // channel 1 by hand.
        module->variant = 1;
        first.append(module);
    }
    setup.createTransmission();
    setup.createTransmission();
    // Each transmission came with one server; these two calls fill the second slots and bring the
    // servers to four.
    setup.createServer(0, 1);
    setup.createServer(1, 1);
    setup.createSmsTransmission();
    setup.createSmsTransmission();
    for (int i = 0; i < TMrvSetup::MaxMaintenanceWindows; ++i)
        setup.maintenanceWindows.append(new TMrvMaintenanceWindowModule);
    for (int i = 0; i < 6; ++i) {
        auto *action = new TMrvActionModule;
        // The index counts from 1 and is set by hand, since the actions are put into the list
        // directly.
        action->index = quint32(i + 1);
        setup.actions.append(action);
    }
    for (int i = 0; i < 3; ++i)
        setup.actionGroups.append(new TMrvActionGroupModule);
    setup.smsCommandQuery = new TMrvSmsCommandQueryModule;
    // Comes after setDefaults, which stamps the configuration time itself and would make the bytes
    // vary from run to run.
    setup.configChangeTime = ConfigTime;
    setup.paramChangeTime = ParamTime;
}

// A file of one parameter (the variant) per (function code, instance) pair, in the given order.
QByteArray entriesFile(const TEntries &entries)
{
    // Writes through TMrvConfigFile and not from a TMrvSetup, so instance numbers can skip, repeat
    // or run too high.
    TMrvConfigFile writer;
    for (const auto &e : entries) {
        TMrvParamEntry entry = writer.beginModule(e.first);
        // The instance is overridden after beginModule and before the write, because the entry is
        // what carries it into the file.
        entry.instance = e.second;
        writer.writeUInt32(1, entry);
    }
    writer.setChangeTimes(ConfigTime, ParamTime);
    return writer.build();
}

// The bytes of the text value of parameter param of instance 1 of code, as the file holds them.
QByteArray secretBytes(const QByteArray &file, quint32 code, quint32 instance, quint32 param)
{
    TMrvConfigFile codec;
    codec.read(file);
    for (int i = 0; i < codec.entryCount(); ++i) {
        const TMrvParamEntry e = codec.entry(i);
        QByteArray bytes;
        // Code, instance and parameter all have to match the arguments before the value is read.
        // The first entry that fits is returned.
        if (e.functionCode == code && e.instance == instance && e.paramNumber == param && codec.readByteArray(i, bytes))
            return bytes;
    }
    // No match gives an empty array. Two failed searches would therefore compare equal, so a
    // caller should first make sure that a search found something.
    return QByteArray();
}

} // namespace

// QtTest calls initTestCase before the first test and cleanupTestCase after the last, so seed 3
// applies throughout, apart from one file that secretsGoBackAsTheyCame writes with seed 7.
class TestTMrvSetupFile : public QObject
{
    Q_OBJECT

private slots:
    // Secret texts are scrambled with a random seed; whole files compare only with a fixed one.
    void initTestCase() { TMrvConfigFile::setScrambleSeedSource([] { return 3; }); }
    void cleanupTestCase() { TMrvConfigFile::setScrambleSeedSource({}); }

    // The fake loggers' files, written field by field from the format (tests/files/mrv/makefakelogger.py): the
    // program reads every value a file holds where the format puts it. Each is a new logger's setup named "Dam 3";
    // the hand-run fake's adds one IP transmission with its server and one SMS transmission, and SMS listening
    // when it keeps a secret.
    void handWrittenLoggerFileReads_data()
    {
        // The two flags say what a file holds beyond the default channels, and they steer both the
        // checks on the loaded setup and the building of the factory setup it is compared with.
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("transmissions");
        QTest::addColumn<bool>("listening");
        QTest::newRow("tests' fake") << "fakelogger.bin" << false << false;
        QTest::newRow("hand-run fake") << "handrunlogger.bin" << true << false;
        QTest::newRow("hand-run fake, SMS listening") << "handrunlogger-sms.bin" << true << true;
    }

    void handWrittenLoggerFileReads()
    {
        QFETCH(QString, file);
        QFETCH(bool, transmissions);
        QFETCH(bool, listening);
        QFile bin(QStringLiteral(QUILLMAR_TEST_FILES "/mrv/") + file);
        QVERIFY(bin.open(QIODevice::ReadOnly));
        const QByteArray bytes = bin.readAll();
        QString error;
        // Checked ahead of set, so that a file broken in its format fails with the validator's
        // message and not with a wrong field further down.
        QVERIFY2(TMrvConfigFile::validate(bytes, error), qPrintable(error));
        TMrvSetup setup;
        QVERIFY(setup.set(bytes));
        QCOMPARE(setup.configChangeTime, QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
        QCOMPARE(setup.paramChangeTime, QDateTime(QDate(2026, 1, 1), QTime(0, 0)));

        const TMrvSystemModule &system = setup.system;
        QCOMPARE(system.number, QStringLiteral("0000000001"));
        QCOMPARE(system.name, QStringLiteral("Dam 3"));
        QCOMPARE(system.language, 1u);
        QCOMPARE(system.timezone, 0);
        QCOMPARE(system.password, QByteArray(1, '\0'));
        QCOMPARE(system.backupFormat, 1u);
        QCOMPARE(system.position, QStringLiteral("0\r0"));
        QCOMPARE(system.uuids, (QStringList{QString(), QString(), QString()}));

        // One row per channel; the loop below walks the rows and the loaded channels side by side.
        struct Expected
        {
            const char *number;
            QString name;
            QString unit;
            quint32 rightDigits;
            QList<quint32> codes;
            quint32 interval;
            quint32 observed;
        };
        const QList<Expected> expected{
            {"0001", "Distance to Water", "m", 3, {304, 306, 320, 416, 305, 420, 384}, 3600, 1},
            {"0002", "Water Temperature", QStringLiteral("\u00b0C"), 1, {304, 306, 321, 416, 305, 420, 384}, 3600, 0},
            {"UBAT", "Supply Voltage", "V", 2, {304, 306, 322, 305, 384}, 86400, 0},
            {"PBAT", "Power Consumption", "mAh", 0, {304, 306, 326, 305, 384}, 86400, 0},
            {"RSSI", "Signal Strength", "", 0, {304, 306, 323, 305, 384}, 86400, 0},
        };
        // A failing QCOMPARE ends the test, so this also keeps the loop from reaching past the
        // last channel.
        QCOMPARE(setup.channels.size(), expected.size());
        for (int n = 0; n < expected.size(); ++n) {
            const TMrvChannel &channel = *setup.channels.at(n);
            const Expected &e = expected.at(n);
            QList<quint32> codes;
            for (const TMrvModule *module : channel) {
                codes << module->functionCode;
                // Every module after the head carries its channel's number.
                if (module != channel.first())
                    QCOMPARE(module->variant, quint32(n + 1));
            }
            QCOMPARE(codes, e.codes);
            // The casts from here on are sound because the list of codes has just been compared,
            // which fixes the kind of module at each index.
            const auto *head = static_cast<const TMrvChannelModule *>(channel.first());
            QCOMPARE(head->number, QString::fromLatin1(e.number));
            QCOMPARE(head->name, e.name);
            QCOMPARE(head->unit, e.unit);
            QCOMPARE(head->rightDigits, e.rightDigits);
            QCOMPARE(static_cast<const TMrvTriggerModule *>(channel.at(1))->samplingInterval, e.interval);
            // Searched by code because the place varies: 305 is at index 4 where a scaling module
            // comes before it and at index 3 in the channels without one.
            const auto *stage = static_cast<const TMrvInstantaneousModule *>(channel.at(codes.indexOf(305)));
            QCOMPARE(stage->observationEnabled, e.observed);
            QCOMPARE(stage->updateMeasuredValue, e.observed);
        }
        // Index 2 is the sensor, code 320, in the first row above; index 5, used further down, is
        // the module of code 420.
        const auto *sonde = static_cast<const TMrvPressureSensorModule *>(setup.channels.at(0)->at(2));
        QCOMPARE(sonde->reserved2, 0xFFFFFFFFu);
        QCOMPARE(sonde->measurementType, 0u);
        QCOMPARE(sonde->levelUnit, 0u);
        QCOMPARE(sonde->measurementMode, 1u);
        QCOMPARE(sonde->gravity, 9.81f);
        QCOMPARE(sonde->waterDensity, 0.99997f);
        QCOMPARE(static_cast<const TMrvExtremesModule *>(setup.channels.at(0)->at(5))->reserved2, 2u);

        QCOMPARE(setup.transmissions.size(), transmissions ? 1 : 0);
        QCOMPARE(setup.ipServers.size(), transmissions ? 1 : 0);
        QCOMPARE(setup.smsTransmissions.size(), transmissions ? 1 : 0);
        QCOMPARE(setup.smsCommandQuery != nullptr, listening);
        if (transmissions) {
            const TMrvTxModule &tx = *setup.transmissions.first();
            QCOMPARE(tx.name, QStringLiteral("Transmission 1"));
            QCOMPARE(tx.interval, 3600u);
            // Slot one names server 1 and slot two is empty. The number is a position in the
            // server list, counted from 1.
            QCOMPARE(tx.servers, (QVector<quint32>{1, 0}));
            QCOMPARE(tx.sensors, QStringLiteral("0001"));
            QCOMPARE(tx.dataFormat, 5u);
            QCOMPARE(tx.limitIntervals, (QVector<quint32>{43200, 21600, 10800}));
            QCOMPARE(tx.decimalSeparator, QStringLiteral("."));
            QCOMPARE(tx.columnSeparator, QStringLiteral(";"));
            QCOMPARE(tx.useQuotes, 0u);
            const TMrvIpServersModule &server = *setup.ipServers.first();
            QCOMPARE(server.serverType, quint32(TMrvIpServersModule::TypeHttp));
            QCOMPARE(server.serverName, QStringLiteral("Server 1"));
            QCOMPARE(server.port, 80u);
            QCOMPARE(server.password, QString());
            QCOMPARE(server.timeout, 20u);
            QCOMPARE(server.tlsMode, 3u);
            const TMrvSmsTxModule &sms = *setup.smsTransmissions.first();
            QCOMPARE(sms.phoneNumber1, QStringLiteral("+491701234567"));
            QCOMPARE(sms.sensors, QStringLiteral("0001"));
            QCOMPARE(sms.limitIntervals, (QVector<quint32>{43200, 21600, 10800}));
        }
        if (listening) {
            QCOMPARE(setup.smsCommandQuery->password, QStringLiteral("abc"));
            QCOMPARE(setup.smsCommandQuery->offset, 43200u);
        }

        // The factory setup of a new logger, under the fake's name, with what the hand-run fake adds.
        TMrvSetup factory;
        // An independent second route to the same setup: built by the program's own methods
        // instead of read, so a value misread by the loader cannot cancel itself out.
        factory.setDefaults();
        factory.system.name = QStringLiteral("Dam 3");
        if (transmissions) {
            factory.createTransmission();
            factory.transmissions.first()->interval = 3600;
            factory.createSmsTransmission();
            factory.smsTransmissions.first()->phoneNumber1 = QStringLiteral("+491701234567");
        }
        if (listening) {
            factory.smsCommandQuery = new TMrvSmsCommandQueryModule;
            factory.smsCommandQuery->password = QStringLiteral("abc");
        }
        // The list of differences leaves some values out, the COM interfaces among them, so an
        // empty list alone does not prove equality. That is why differsFrom is asked too.
        QCOMPARE(factory.differences(setup), QStringList());
        bool structure = false;
        QVERIFY(!factory.differsFrom(setup, structure));
    }

    void roundTripIsByteIdentical_data()
    {
        QTest::addColumn<bool>("maximal");
        QTest::newRow("new logger") << false;
        QTest::newRow("maximal setup") << true;
    }
    void roundTripIsByteIdentical()
    {
        QFETCH(bool, maximal);
        TMrvSetup setup;
        if (maximal) {
            makeMaximal(setup);
            // Makes sure that makeMaximal really reaches the limits; otherwise the row would pass
            // without testing them.
            QCOMPARE(setup.channels.size(), TMrvSetup::MaxChannels);
            QCOMPARE(setup.ipServers.size(), TMrvSetup::MaxIpServers);
        } else {
            setup.setDefaults();
            // setDefaults has just stamped the configuration time, so it is overwritten with the
            // fixed one that is checked after loading.
            setup.configChangeTime = ConfigTime;
            setup.paramChangeTime = ParamTime;
        }
        const QByteArray bytes = setup.serialize();
        QString error;
        QVERIFY2(TMrvConfigFile::validate(bytes, error), qPrintable(error));

        TMrvSetup loaded;
        // Loads into a fresh setup, so that whatever agrees afterwards has come through the bytes.
        QVERIFY2(loaded.set(bytes, &error), qPrintable(error));
        QCOMPARE(loaded.configChangeTime, ConfigTime);
        QCOMPARE(loaded.loadedParamChangeTime, ParamTime);
        QCOMPARE(loaded.channels.size(), setup.channels.size());
        QCOMPARE(loaded.actions.size(), setup.actions.size());
        QCOMPARE(loaded.smsCommandQuery != nullptr, setup.smsCommandQuery != nullptr);
        bool structure = false;
        QVERIFY(!loaded.differsFrom(setup, structure));
        QVERIFY(!structure);
        QVERIFY(loaded.differences(setup).isEmpty());
        // The strictest check: it also covers the order of entries and values that the comparisons
        // above do not look at. It relies on the fixed seed wherever a secret has to be scrambled.
        const QByteArray again = loaded.serialize();
        int at = 0;
        // Counts the leading bytes that agree, so a failure names the offset to look at. The qMin
        // guards against different lengths; if one file is the beginning of the other, the count
        // stops at the shorter length.
        while (at < qMin(again.size(), bytes.size()) && again.at(at) == bytes.at(at))
            ++at;
        QVERIFY2(again == bytes, qPrintable(QStringLiteral("first difference at %1 of %2").arg(at).arg(bytes.size())));
    }

    // A secret goes back in the very bytes it came in while its text is what it was read as: untouched, or
    // typed back, also when the server's type moved its password to another parameter. An edited secret, and
    // one set after another file was loaded, are scrambled afresh.
    void secretsGoBackAsTheyCame_data()
    {
        // The first column picks a case of the switch in the test. The flags say, for each secret
        // on its own, whether its bytes must equal those of the first file.
        QTest::addColumn<int>("edit");
        QTest::addColumn<bool>("pinKept");
        QTest::addColumn<bool>("serverPasswordKept");
        QTest::newRow("untouched") << 0 << true << true;
        QTest::newRow("PIN edited") << 1 << false << true;
        QTest::newRow("PIN edited and typed back") << 2 << true << true;
        QTest::newRow("server type changed") << 3 << true << true;
        QTest::newRow("another file loaded since") << 4 << false << false;
    }
    void secretsGoBackAsTheyCame()
    {
        QFETCH(int, edit);
        QFETCH(bool, pinKept);
        QFETCH(bool, serverPasswordKept);
        // Function codes and parameter numbers that locate the two secrets in a file. The server's
        // password is parameter 15 for the default type and 14 once the type is FTP.
        constexpr quint32 ComDevice = 273;
        constexpr quint32 Pin = 5;
        constexpr quint32 Server = 275;
        constexpr quint32 HttpPassword = 15;
        constexpr quint32 FtpPassword = 14;
        TMrvSetup logger;
        logger.setDefaults();
        logger.comDevice2.pin = QStringLiteral("4711");
        logger.createTransmission();
        logger.ipServers.first()->password = QStringLiteral("pw-1");
        // Scrambled with another seed than this test's writer uses: rewritten, the bytes would differ.
        TMrvConfigFile::setScrambleSeedSource([] { return 7; });
        const QByteArray file = logger.serialize();
        // Back to 3 before anything is rewritten: a secret scrambled afresh from here on differs
        // from the captured bytes, which were made with 7.
        TMrvConfigFile::setScrambleSeedSource([] { return 3; });
        const QByteArray pin = secretBytes(file, ComDevice, 2, Pin);
        const QByteArray password = secretBytes(file, Server, 1, HttpPassword);
        // Also proves that the search found the PIN; an empty result would make the comparison at
        // the end meaningless.
        QCOMPARE(pin.left(2), QByteArray("\x01\x07", 2));

        TMrvSetup setup;
        QVERIFY(setup.set(file));
        QCOMPARE(setup.comDevice2.pin, QStringLiteral("4711"));
        quint32 passwordParam = HttpPassword;
        switch (edit) {
        // Edits something that is not a secret, so that the file changes around the secrets while
        // they have to stay as they were.
        case 0: setup.system.name = QStringLiteral("Weir 9"); break;
        case 1: setup.comDevice2.pin = QStringLiteral("4712"); break;
        case 2:
            setup.comDevice2.pin = QStringLiteral("4712");
            // Puts the original text back after an edit. What counts is the text at the time of
            // writing, not whether the field was touched.
            setup.comDevice2.pin = QStringLiteral("4711");
            break;
        case 3:
            setup.ipServers.first()->serverType = TMrvIpServersModule::TypeFtp;
            // The password has moved to another parameter, so the search in the new file has to
            // follow it, while the bytes expected there remain the old ones.
            passwordParam = FtpPassword;
            break;
        case 4: {
            // The braces give these local objects a scope of their own inside the switch.
            TMrvSetup plain;
            plain.setDefaults();
            plain.createTransmission();
            // The second load has to drop the bytes remembered from the first file. Typing the
            // same texts again afterwards must not bring them back.
            QVERIFY(setup.set(plain.serialize()));
            setup.comDevice2.pin = QStringLiteral("4711");
            setup.ipServers.first()->password = QStringLiteral("pw-1");
            break;
        }
        default: break;
        }
        const QByteArray out = setup.serialize();
        // Compares the outcome with the flag, so a row fails both when bytes change that should
        // stay and when bytes stay that should change.
        QCOMPARE(secretBytes(out, ComDevice, 2, Pin) == pin, pinKept);
        QCOMPARE(secretBytes(out, Server, 1, passwordParam) == password, serverPasswordKept);
        TMrvSetup back;
        // Whichever way the secrets were written, loading the result has to give the same texts
        // again.
        QVERIFY(back.set(out));
        QCOMPARE(back.comDevice2.pin, setup.comDevice2.pin);
        QCOMPARE(back.ipServers.first()->password, QStringLiteral("pw-1"));
    }

    // The loader's instance rules: each breach stops the walk with its own text and keeps what came before.
    void instanceRules_data()
    {
        // The last column is the number of channels read before the breach, which have to remain
        // in the setup.
        QTest::addColumn<TEntries>("entries");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("channels");
        using E = TEntries;
        QTest::newRow("system 2") << E{{257, 1}, {257, 2}} << "System instance out of range: 2" << 0;
        // Instance 2 lies within the limit of four servers and is still refused: the instances
        // have to run on from 1 without a gap.
        QTest::newRow("first server 2") << E{{275, 2}} << "IP servers instance out of range: 2" << 0;
        QTest::newRow("fifth server") << E{{275, 1}, {275, 2}, {275, 3}, {275, 4}, {275, 5}}
                                      << "IP servers instance out of range: 5" << 0;
        QTest::newRow("third transmission") << E{{278, 1}, {278, 2}, {278, 3}}
                                            << "Transmission instance out of range: 3" << 0;
        QTest::newRow("ninth window") << E{{276, 1}, {276, 2}, {276, 3}, {276, 4}, {276, 5}, {276, 6}, {276, 7},
                                          {276, 8}, {276, 9}}
                                      << "Maintenance window instance out of range: 9" << 0;
        // Instances 1 to 13 in proper sequence, so nothing but the limit can stop the walk. Twelve
        // channels are kept.
        E thirteen;
        for (quint32 n = 1; n <= 13; ++n)
            thirteen << qMakePair(304u, n);
        QTest::newRow("13th channel") << thirteen << "Channel instance out of range: 13" << 12;
        QTest::newRow("channel 0") << E{{304, 0}} << "Channel instance out of range: 0" << 0;
        QTest::newRow("channel skips one") << E{{304, 1}, {304, 3}} << "Channel instance out of range: 3" << 1;
        // A trigger's instance is the number of its channel, and that channel has to have been
        // read already. The order of entries in a file therefore matters.
        QTest::newRow("trigger before any channel") << E{{306, 1}} << "Trigger instance out of range: 1" << 0;
        QTest::newRow("scaling 0") << E{{304, 1}, {416, 0}} << "Scaling instance out of range: 0" << 1;
        // Just channel 1 has been read at this point, so there is nothing a limit of instance 2
        // could belong to.
        QTest::newRow("limit skips one") << E{{304, 1}, {419, 2}} << "Limit instance out of range: 2" << 1;
        QTest::newRow("action 3 of 1") << E{{259, 1}, {259, 3}} << "Action instance out of range: 3" << 0;
        QTest::newRow("action group 0") << E{{260, 0}} << "Action group instance out of range: 0" << 0;
        QTest::newRow("code 281") << E{{257, 1}, {281, 1}} << "Unrecognized function code: 281" << 0;
        // The one case here that is passed over and not treated as a breach: the loading succeeds,
        // and the channel and trigger behind it are still read.
        QTest::newRow("IP connection 2 skipped") << E{{274, 2}, {304, 1}, {306, 1}} << QString() << 1;
    }
    void instanceRules()
    {
        QFETCH(TEntries, entries);
        QFETCH(QString, error);
        QFETCH(int, channels);
        TMrvSetup setup;
        QString text;
        TLogCapture log;
        // set returns true exactly in the rows with an empty error text, and on success the text
        // stays empty.
        QCOMPARE(setup.set(entriesFile(entries), &text), error.isEmpty());
        QCOMPARE(text, error);
        QCOMPARE(setup.channels.size(), channels);
        // What was read before the breach stays: the defaults of a new setup and the modules taken so far.
        QCOMPARE(setup.comDevice1.name, QStringLiteral("Bluetooth LE"));
        QCOMPARE(setup.comDevice2.name, QStringLiteral("Internal modem"));
    }

    // Loading a damaged or truncated file never crashes; a load after a failed one starts afresh.
    void damagedFilesLoadSafely()
    {
        TMrvSetup source;
        makeMaximal(source);
        const QByteArray bytes = source.serialize();
        // Thousands of loads each log what they skip; the lines are not what this test looks at.
        QLoggingCategory::setFilterRules(QStringLiteral("quillmar.mrv.debug=false"));
        // Cuts every 97 bytes, beginning with an empty file, to cover many places in reasonable
        // time. The result is not checked, since the point is that set returns at all.
        for (int cut = 0; cut < bytes.size(); cut += 97) {
            TMrvSetup setup;
            setup.set(bytes.left(cut));
        }
        // Changes one byte at a time from offset 256 on, leaving those before it as they are. XOR
        // with a value other than zero is certain to alter the byte.
        for (int at = 256; at < bytes.size(); at += 13) {
            QByteArray damaged = bytes;
            damaged[at] = char(damaged.at(at) ^ 0x5A);
            TMrvSetup setup;
            setup.set(damaged);
            // The limits have to hold after a failed load as well, because a breach keeps what was
            // read before it.
            QVERIFY(setup.channels.size() <= TMrvSetup::MaxChannels);
            QVERIFY(setup.ipServers.size() <= TMrvSetup::MaxIpServers);
        }
        // Lifts the filter, which applies to the whole process and would otherwise hide these
        // messages from the tests that follow.
        QLoggingCategory::setFilterRules(QString());
        TMrvSetup setup;
        // The failed load leaves at least channel 1 behind. The next load uses the same object and
        // has to end with exactly MaxChannels, so the remains must be dropped first.
        QVERIFY(!setup.set(entriesFile({{304, 1}, {304, 1}, {416, 0}})));
        QVERIFY(setup.set(bytes));
        QCOMPARE(setup.channels.size(), TMrvSetup::MaxChannels);
    }

    // Every value of a file the loader takes is read once: a file whose entries share value bytes (one large
    // text under thousands of entries would keep the loader busy for minutes) is refused before any is read.
    void overlappingValuesRefused_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("shift");
        QTest::addColumn<QString>("error");
        QTest::newRow("two entries, one value") << 1 << 0 << "Parameter data overlaps that of another parameter: 1";
        QTest::newRow("value inside the one before") << 2 << 4 << "Parameter data overlaps that of another parameter: 2";
        // Entry 0 is the one altered, yet the message names 3: of the two entries that share a
        // value, the later one is reported.
        QTest::newRow("first and last share") << 0 << 0 << "Parameter data overlaps that of another parameter: 3";
        QTest::newRow("values apart") << -1 << 0 << "";
    }
    void overlappingValuesRefused()
    {
        QFETCH(int, entry);
        QFETCH(int, shift);
        QFETCH(QString, error);
        // Four entries with indexes 0 to 3. Two of them are actions, which is where the count of 2
        // at the end comes from.
        QByteArray file = entriesFile({{257, 1}, {259, 1}, {259, 2}, {260, 1}});
        if (entry >= 0) {
            // Entry `entry` points at the value of the entry before it (the first: at the last one's), moved on
            // by shift bytes.
            const int from = entry == 0 ? 3 : entry - 1;
            // Byte 16 of an entry is where its value's offset begins. For entry 2 the field lies
            // at the header size plus two entry sizes plus 16, and the offset is taken from entry
            // 1.
            const int at = TMrvConfigFile::HeaderSize + TMrvConfigFile::EntrySize * entry + 16;
            // Read and written with the endian helpers, so the test works the same on any host and
            // needs no alignment.
            const quint32 offset = qFromLittleEndian<quint32>(file.constData() + TMrvConfigFile::HeaderSize
                                                              + TMrvConfigFile::EntrySize * from + 16);
            // Just the offset changes and the entry's length stays, so with shift 4 the value
            // begins four bytes into its neighbour's.
            qToLittleEndian<quint32>(offset + quint32(shift), file.data() + at);
        }
        TMrvSetup setup;
        QString text;
        TLogCapture log;
        QCOMPARE(setup.set(file, &text), error.isEmpty());
        QCOMPARE(text, error);
        // Zero in the refused rows, although whole action entries precede the reported one in some
        // of them: the overlap is found before any module is taken.
        QCOMPARE(setup.actions.size(), error.isEmpty() ? 2 : 0);
    }

    void changeComparison()
    {
        TMrvSetup reference;
        makeMaximal(reference);
        const QByteArray bytes = reference.serialize();
        TMrvSetup working;
        // Working copies are loaded from the reference's own bytes, so the edit made afterwards is
        // the one thing that can differ.
        QVERIFY(working.set(bytes));

        // A renamed channel differs in value only.
        static_cast<TMrvChannelModule *>(working.channels.at(0)->first())->name = QStringLiteral("Renamed");
        bool structure = false;
        QVERIFY(working.differsFrom(reference, structure));
        QVERIFY(!structure);

        // A mean module added to channel 3 changes the structure.
        auto *mean = new TMrvMeanModule;
        // Numbered by hand for channel 3, as append does not do it.
        mean->variant = 3;
        working.channels.at(2)->append(mean);
        structure = false;
        QVERIFY(working.differsFrom(reference, structure));
        QVERIFY(structure);

        // A changed sampling interval without a mean is structural too; a changed server is not.
        TMrvSetup other;
        QVERIFY(other.set(bytes));
        // Channel 2 has no mean module, the case in which the interval counts as structure.
        static_cast<TMrvTriggerModule *>(TMrvSetup::findModule(*other.channels.at(1), 306))->samplingInterval = 60;
        structure = false;
        QVERIFY(other.differsFrom(reference, structure));
        QVERIFY(structure);

        TMrvSetup servers;
        QVERIFY(servers.set(bytes));
        servers.ipServers.at(3)->serverName = QStringLiteral("Elsewhere");
        // The previous comparison left the flag true. Without this reset, the check below could
        // see that old value instead of this call's answer.
        structure = false;
        QVERIFY(servers.differsFrom(reference, structure));
        QVERIFY(!structure);

        // One channel fewer: structural, whatever else.
        TMrvSetup fewer;
        QVERIFY(fewer.set(bytes));
        // Positions count from 1, so this takes the last channel and no other channel has to be
        // renumbered.
        fewer.removeChannel(12);
        structure = false;
        QVERIFY(fewer.differsFrom(reference, structure));
        QVERIFY(structure);
    }
};

// Runs with a plain QCoreApplication, as loading and saving setups needs no windows.
QTEST_GUILESS_MAIN(TestTMrvSetupFile)
#include "tst_tmrvsetupfile.moc"
