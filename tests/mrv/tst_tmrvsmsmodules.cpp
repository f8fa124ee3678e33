/*
 * Checks the SMS transmission and SMS listening modules of an MRV station from their defaults to
 * the configuration file and back. The file tests share one path: a module is changed, build()
 * turns it into bytes, TMrvConfigFile reads these into entries, and load() fills a second module
 * from a range of entries, which differsFrom() then compares with the first. Other tests compare
 * two modules in memory by the lines of differencesText(), or call the static protocol mappings.
 * The tests share one piece of stored state, the default listening password: a new listening
 * module takes its password from it, so cleanup() removes it after each test.
 */
#include "tappsettings.h"
#include "tlogcapture.h"
#include "tmrvconfigfile.h"
#include "tmrvmodulecatalogue.h"
#include "tmrvmoduletestfile.h"
#include "tmrvsmscommandquerymodule.h"
#include "tmrvsmstxmodule.h"
#include "ttestenv.h"

#include <QCoreApplication>
#include <QSettings>
#include <QtTest>

#include <memory>

using namespace TMrvModuleTestFile;

namespace {

// Parameters 2 to 10 of an SMS transmission, each changed to a value the file carries whole.
void changeSmsTx(TMrvSmsTxModule &m, int number)
{
    // Each value differs from the module's default, and callers rely on that: they expect
    // differsFrom() to be true after one call. A number outside 2 to 10 reaches QFAIL, which
    // records the failure but returns from this helper alone, so the calling test runs on.
    switch (number) {
    case 2: m.parameter2 = 3; break;
    // 168 hours and 7 seconds (168 * 3600 + 7). The difference line has to read 168:00:07, so
    // hours run on past 24 and are not turned into days.
    case 3: m.interval = 604807; break;
    case 4: m.offset = 7200; break;
    case 5: m.limitIntervals = {60, 120, 86400}; break;
    case 6: m.phoneNumber1 = QStringLiteral("+4917012345678"); break;
    case 7: m.phoneNumber2 = QStringLiteral("0301234567"); break;
    case 8: m.maxMessageCount = 9; break;
    case 9: m.protocol = TMrvSmsTxModule::ProtocolText; break;
    case 10: m.sensors = QStringLiteral("000100020003"); break;
    default: QFAIL("no such parameter");
    }
}

// Parameters 2 to 7 of SMS listening.
void changeListening(TMrvSmsCommandQueryModule &m, int number)
{
    switch (number) {
    case 2: m.parameter2 = 1; break;
    case 3: m.interval = 900; break;
    // The default offset of listening is 43200 (12:00:00), so 0 is a change here; in the
    // transmission module 0 is the default.
    case 4: m.offset = 0; break;
    // A letter outside ASCII has to survive scrambling and reading back. The escape takes exactly
    // four hex digits, so the t after 00e9 stays a letter of its own.
    case 5: m.password = QStringLiteral("s3cr\u00e9t"); break;
    case 6: m.additionalText = QStringLiteral("Weir north"); break;
    case 7: m.commandAck = 1; break;
    default: QFAIL("no such parameter");
    }
}

// Checks every entry of instance 1 of the code against the expected tags and numbers (texts: the payload size).
struct TExpectedValue
{
    // The first word of the entry's data; it decides how the second word is read.
    quint32 tag;
    quint32 value; // a number, or a text's counted size
    // The elements of a number array, empty for the other tags. The element count in the file is
    // compared with the size of this list, so value is not looked at for an array.
    QVector<quint32> array;
};

// The file must be the very bytes the reader has read, because the offsets in the reader's entries
// are used to look into it. It must hold this one module alone: the entry count has to equal the
// size of the expected list, and the parameter numbers have to run 1, 2, 3 without a gap. A
// mismatch returns from this helper only, and the calling test runs on.
void checkEntries(const QByteArray &file, const TMrvConfigFile &reader, quint32 code,
                  const QVector<TExpectedValue> &expected)
{
    QCOMPARE(reader.entryCount(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const TMrvParamEntry e = reader.entry(i);
        QCOMPARE(e.functionCode, code);
        QCOMPARE(e.instance, 1u);
        QCOMPARE(e.paramNumber, quint32(i + 1));
        const TExpectedValue &x = expected.at(i);
        // An entry's data starts with two 32-bit words: the tag, and four bytes further on the
        // number, the text size or the element count.
        QCOMPARE(u32(file, e.dataOffset), x.tag);
        QCOMPARE(u32(file, e.dataOffset + 4), x.tag == TMrvConfigFile::TagUInt32Array ? quint32(x.array.size())
                                                                                        : x.value);
        // Array elements follow those two words, four bytes each, so three limit intervals lie at
        // dataOffset + 8, + 12 and + 16. With an empty array nothing is read.
        for (int k = 0; k < x.array.size(); ++k)
            QCOMPARE(u32(file, e.dataOffset + 8 + 4 * quint32(k)), x.array.at(k));
    }
    // One module record, after the entries and the terminator, standing alone.
    const quint32 record = quint32(TMrvConfigFile::HeaderSize + (expected.size() + 1) * TMrvConfigFile::EntrySize);
    // With ten entries the record starts after eleven entry slots, with seven after eight. Its
    // first word, 9, equals the category that agreeWithCatalogue() expects of both modules; the
    // function code comes second.
    const quint32 expectedRecord[6] = {9, code, 1, 0, 0, 0};
    for (quint32 f = 0; f < 6; ++f)
        QCOMPARE(u32(file, record + 4 * f), expectedRecord[f]);
}

} // namespace

// The SMS transmission and SMS listening modules: their parameters in the configuration file, the listening
// password's scrambling and secrecy, their difference lines, and the protocol mappings of the editor.
class TestTMrvSmsModules : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot after each test function and each data row, failed ones too, so a
    // password stored by one test cannot become the default in the next.
    void cleanup()
    {
        auto settings = TAppSettings::scopedSettings();
        settings->remove(QLatin1String(TMrvSmsCommandQueryModule::DefaultPasswordKey));
    }

    void agreeWithCatalogue_data()
    {
        // 0 makes a transmission module, any other number a listening module.
        QTest::addColumn<int>("which");
        QTest::addColumn<uint>("code");
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("place");
        QTest::newRow("sms tx") << 0 << 279u << QStringLiteral("TMrvSmsTxModule") << int(TMrvModulePlace::List);
        QTest::newRow("sms listening") << 1 << 280u << QStringLiteral("TMrvSmsCommandQueryModule")
                                       << int(TMrvModulePlace::Optional);
    }
    void agreeWithCatalogue()
    {
        QFETCH(int, which);
        QFETCH(uint, code);
        QFETCH(QString, className);
        QFETCH(int, place);
        std::unique_ptr<TMrvModule> m;
        // Either module gets one field that is not at its default. Without it, differsFrom() could
        // not tell a fresh module from a copy of this one.
        if (which == 0) {
            auto *tx = new TMrvSmsTxModule;
            tx->phoneNumber1 = QStringLiteral("123");
            m.reset(tx);
        } else {
            auto *listening = new TMrvSmsCommandQueryModule;
            listening->commandAck = 1;
            m.reset(listening);
        }
        // differsFrom() leaves the variant out, so the fresh module's variant is compared with the
        // catalogue's default on its own; 5 would show up there if newInstance() copied it.
        m->variant = 5;
        const TMrvModuleKind *k = m->kind();
        QVERIFY(k);
        QCOMPARE(m->functionCode, code);
        QCOMPARE(m->category, 9u);
        QCOMPARE(k->category, 9u);
        QCOMPARE(QString::fromLatin1(k->className), className);
        QCOMPARE(int(k->place), place);
        QVERIFY(!k->silent);
        QVERIFY(!m->isInChannel());

        // A fresh module of the class with the defaults, not a copy.
        std::unique_ptr<TMrvModule> fresh(m->newInstance());
        QCOMPARE(fresh->functionCode, code);
        QCOMPARE(fresh->variant, k->defaultVariant);
        QVERIFY(m->differsFrom(*fresh));
        // newInstance() returns a new object that the caller has to delete, hence the unique_ptr.
        // Two modules at their defaults give no lines at all, not even the header.
        std::unique_ptr<TMrvModule> other(fresh->newInstance());
        QVERIFY(!fresh->differsFrom(*other));
        QVERIFY(fresh->differencesText(*other).isEmpty());
    }

    void smsTxWritesDefaults()
    {
        TMrvSmsTxModule m;
        const QByteArray file = build({&m});
        QString error;
        QVERIFY2(TMrvConfigFile::validate(file, error), qPrintable(error));
        TMrvConfigFile reader;
        reader.read(file);
        // The table below is in parameter order: the third entry is the interval of 86400 s (24
        // hours), the fifth the limit intervals of 12, 6 and 3 hours. The 0 beside the array tag
        // is not compared.
        const quint32 n = TMrvConfigFile::TagUInt32;
        const quint32 s = TMrvConfigFile::TagString;
        // Each empty text a single NUL.
        checkEntries(file, reader, 279,
                     {{n, 1, {}}, {n, 1, {}}, {n, 86400, {}}, {n, 0, {}},
                      {TMrvConfigFile::TagUInt32Array, 0, {43200, 21600, 10800}}, {s, 1, {}}, {s, 1, {}}, {n, 0, {}},
                      {n, 0, {}}, {s, 1, {}}});
    }

    void listeningWritesDefaults()
    {
        TMrvSmsCommandQueryModule m;
        QCOMPARE(m.password, QStringLiteral("KWZ"));
        const QByteArray file = build({&m});
        TMrvConfigFile reader;
        reader.read(file);
        const quint32 n = TMrvConfigFile::TagUInt32;
        const quint32 s = TMrvConfigFile::TagString;
        // The password scrambled: 0x01, the seed index, then "KWZ" and its NUL, each byte masked.
        checkEntries(file, reader, 280,
                     {{n, 1, {}}, {n, 2, {}}, {n, 86400, {}}, {n, 43200, {}}, {s, 6, {}}, {s, 1, {}}, {n, 0, {}}});
        // entry(4) is parameter 5, as entries count from 0. The 8 bytes skipped are the tag and
        // the size, and the 6 taken are the whole counted text.
        const QByteArray payload = file.mid(int(reader.entry(4).dataOffset) + 8, 6);
        QCOMPARE(payload.at(0), '\x01');
        QVERIFY(!file.contains("KWZ"));
        // The length 4 takes in the literal's closing NUL, which descramble() keeps.
        QCOMPARE(TMrvConfigFile::descramble(payload), QByteArray("KWZ", 4));

        // Read back, the password is in clear.
        TMrvSmsCommandQueryModule back;
        // The constructor has already set the default password. Cleared first, the field can get
        // its text only from the file.
        back.password.clear();
        load(back, reader, 0, reader.entryCount());
        QCOMPARE(back.password, QStringLiteral("KWZ"));
        QVERIFY(!back.differsFrom(m));
    }

    void defaultPasswordIsASetting()
    {
        {
            // The inner block ends the settings object before the first module is made.
            auto settings = TAppSettings::scopedSettings();
            settings->setValue(QLatin1String(TMrvSmsCommandQueryModule::DefaultPasswordKey), QStringLiteral("Qx7"));
        }
        TMrvSmsCommandQueryModule m;
        QCOMPARE(m.password, QStringLiteral("Qx7"));
        // setDefaults() has to replace a changed password with the stored one, not with a fixed
        // text.
        m.password = QStringLiteral("changed");
        m.setDefaults();
        QCOMPARE(m.password, QStringLiteral("Qx7"));
        // With the key gone, the new instance must come out with KWZ although m still holds Qx7:
        // the password is looked up when a module is made and not copied from the module that
        // makes it.
        cleanup();
        std::unique_ptr<TMrvModule> fresh(m.newInstance());
        QCOMPARE(static_cast<TMrvSmsCommandQueryModule *>(fresh.get())->password, QStringLiteral("KWZ"));
    }

    // Each parameter changed alone makes the module differ, and comes back from the file into its own field.
    void everyParameterRoundTrips()
    {
        const TMrvSmsTxModule txDefaults;
        for (int number = 2; number <= 10; ++number) {
            TMrvSmsTxModule changed;
            changeSmsTx(changed, number);
            // Set for the check of back.variant below, because differsFrom() would not notice a
            // variant lost on the way.
            changed.variant = 3;
            // Guards the comparison after loading: if differsFrom() overlooked this field, a value
            // lost in the file would still pass as equal.
            QVERIFY2(changed.differsFrom(txDefaults), qPrintable(QString::number(number)));
            TMrvConfigFile reader;
            reader.read(build({&changed}));
            QCOMPARE(reader.entryCount(), 10);
            TMrvSmsTxModule back;
            load(back, reader, 0, 10);
            QCOMPARE(back.variant, 3u);
            QVERIFY2(!back.differsFrom(changed), qPrintable(QString::number(number)));
            // The value must have arrived in the loaded module itself, which started from the same
            // defaults.
            QVERIFY2(back.differsFrom(txDefaults), qPrintable(QString::number(number)));
        }
        const TMrvSmsCommandQueryModule listeningDefaults;
        for (int number = 2; number <= 7; ++number) {
            TMrvSmsCommandQueryModule changed;
            changeListening(changed, number);
            QVERIFY2(changed.differsFrom(listeningDefaults), qPrintable(QString::number(number)));
            TMrvConfigFile reader;
            reader.read(build({&changed}));
            QCOMPARE(reader.entryCount(), 7);
            TMrvSmsCommandQueryModule back;
            load(back, reader, 0, 7);
            QVERIFY2(!back.differsFrom(changed), qPrintable(QString::number(number)));
            QVERIFY2(back.differsFrom(listeningDefaults), qPrintable(QString::number(number)));
        }
        // variant is not compared.
        TMrvSmsTxModule channelThree;
        channelThree.variant = 3;
        QVERIFY(!channelThree.differsFrom(txDefaults));
    }

    void textsHaveNoLengthLimit()
    {
        // The editor page refuses passwords of more than 8 characters, but the module and the file
        // carry longer texts uncut.
        TMrvSmsTxModule tx;
        tx.sensors = QString(200, QLatin1Char('1'));
        tx.phoneNumber1 = QStringLiteral("+") + QString(60, QLatin1Char('9'));
        TMrvSmsCommandQueryModule listening;
        listening.password = QString(90, QLatin1Char('p'));
        listening.additionalText = QString(300, QLatin1Char('a'));
        TMrvConfigFile reader;
        reader.read(build({&tx, &listening}));
        TMrvSmsTxModule txBack;
        load(txBack, reader, 0, 10);
        TMrvSmsCommandQueryModule listeningBack;
        // load() takes the first entry and the number of entries. The transmission module fills
        // entries 0 to 9, so listening starts at 10 and has 7.
        load(listeningBack, reader, 10, 7);
        QCOMPARE(txBack.sensors, tx.sensors);
        QCOMPARE(txBack.phoneNumber1, tx.phoneNumber1);
        QCOMPARE(listeningBack.password, listening.password);
        QCOMPARE(listeningBack.additionalText, listening.additionalText);
    }

    void readParameterSkipsUnknownAndWrongValues()
    {
        TMrvConfigFile writer;
        // The write calls move the entry on to the next parameter number: after the array is
        // written as 5, the text that follows lands in 6, phone number 1. A number is set by hand
        // only where the sequence has to jump.
        TMrvParamEntry entry = writer.beginModule(279);
        entry.paramNumber = 5;
        writer.writeUInt32Array({60, 60, 60, 60}, 4, entry);           // 0: four limit intervals
        writer.writeString(QStringLiteral("+49"), -1, entry);          // 1: phone number 1, taken
        entry.paramNumber = 9;
        writer.writeString(QStringLiteral("2"), -1, entry);            // 2: protocol as a text
        entry.paramNumber = 11;
        writer.writeUInt32(1, entry);                                  // 3: unknown
        entry = writer.beginModule(280);
        entry.paramNumber = 3;
        // The number fits, but the tag is the signed one, and the interval keeps its default. The
        // type must match as well as the parameter number.
        writer.writeInt32(900, entry);                                 // 4: interval signed
        entry.paramNumber = 5;
        writer.writeByteArray(QByteArray("\x01\x0c\x33\x44", 4), entry); // 5: password of the wrong type
        entry.paramNumber = 8;
        writer.writeUInt32(1, entry);                                  // 6: unknown
        // Written after the unknown parameter 8, so the test also shows that an unknown entry does
        // not end the reading and that entries need not be in ascending order.
        entry.paramNumber = 7;
        writer.writeUInt32(1, entry);                                  // 7: taken
        writer.setChangeTimes(QDateTime::currentDateTime(), QDateTime::currentDateTime());
        TMrvConfigFile reader;
        reader.read(writer.build());
        QCOMPARE(reader.entryCount(), 8);

        // The capture has to exist before the first load(), whose messages are checked at the end.
        TLogCapture log;
        TMrvSmsTxModule tx;
        load(tx, reader, 0, 4);
        // A refused array leaves all three defaults standing; the first three of its four values
        // are not taken over.
        QCOMPARE(tx.limitIntervals, (QVector<quint32>{43200, 21600, 10800}));
        QCOMPARE(tx.phoneNumber1, QStringLiteral("+49"));
        QCOMPARE(tx.protocol, 0u);
        TMrvSmsCommandQueryModule listening;
        load(listening, reader, 4, 4);
        QCOMPARE(listening.interval, 86400u);
        QCOMPARE(listening.password, QStringLiteral("KWZ"));
        QCOMPARE(listening.commandAck, 1u);
        // The index in these messages counts entries through the whole file. Index 6 is the third
        // entry of the listening module, which starts at 4.
        QVERIFY(log.contains(QStringLiteral("Unrecognized sms tx parameter, index 3")));
        QVERIFY(log.contains(QStringLiteral("Unrecognized SMS Command Query parameter, index 6")));
        QVERIFY(log.contains(QStringLiteral("Error decoding quint32 array parameter at index 0")));
        QVERIFY(log.contains(QStringLiteral("Error decoding string parameter at index 5")));
    }

    void smsTxDifferences_data()
    {
        // The number goes straight to changeSmsTx(), so a row needs one from 2 to 10. Number 6
        // would also change the header, which the test expects with an empty phone number, and
        // number 2 gives no lines.
        QTest::addColumn<int>("field");    // 0: a change of changeSmsTx, else see below
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("interval") << 3 << QStringList{
            QStringLiteral("Scheduled interval: Quillmar = 168:00:07, Station = 24:00:00")};
        QTest::newRow("time") << 4 << QStringList{QStringLiteral("Scheduled time: Quillmar = 02:00:00, Station = 00:00:00")};
        // Each limit interval that differs gets its own line, numbered from 1. A full day is
        // written 24:00:00, not 00:00:00.
        QTest::newRow("limits") << 5 << QStringList{
            QStringLiteral("Limit interval 1: Quillmar = 00:01:00, Station = 12:00:00"),
            QStringLiteral("Limit interval 2: Quillmar = 00:02:00, Station = 06:00:00"),
            QStringLiteral("Limit interval 3: Quillmar = 24:00:00, Station = 03:00:00")};
        QTest::newRow("phone 2") << 7 << QStringList{QStringLiteral("Phone number 2: Quillmar = 0301234567, Station = ")};
        QTest::newRow("max count") << 8 << QStringList{QStringLiteral("Max. message count: Quillmar = 9, Station = 0")};
        QTest::newRow("protocol") << 9 << QStringList{
            QStringLiteral("Protocol: Quillmar = Plovex Text, Station = Plovex Binary")};
        QTest::newRow("sensors") << 10 << QStringList{
            QStringLiteral("Sensors: Quillmar = 000100020003, Station = ")};
    }
    void smsTxDifferences()
    {
        QFETCH(int, field);
        QFETCH(QStringList, lines);
        TMrvSmsTxModule program;
        changeSmsTx(program, field);
        // The module that differencesText() is called on appears as Quillmar, its argument as
        // Station; swapping them would swap the values in each line.
        const TMrvSmsTxModule station;
        QVERIFY(program.differsFrom(station));
        // An empty first phone number leaves two blanks in the header.
        QStringList expected{QStringLiteral("-- SMS  settings --")};
        // An empty string closes the block after the last line.
        expected << lines << QString();
        QCOMPARE(program.differencesText(station), expected);
    }

    void smsTxHeaderOrderAndOddValues()
    {
        TMrvSmsTxModule program;
        TMrvSmsTxModule station;
        program.phoneNumber1 = QStringLiteral("+4917012345678");
        program.protocol = 5;
        program.maxMessageCount = 0;
        station.maxMessageCount = 4;
        station.protocol = TMrvSmsTxModule::ProtocolProtocolBinary;
        // Set last but expected first: the lines follow the parameter numbers (4, 6, 8, 9), not
        // the order of the changes. The header takes its phone number from the program's module,
        // as the station's is empty.
        program.offset = 60;
        QCOMPARE(program.differencesText(station),
                 (QStringList{QStringLiteral("-- SMS +4917012345678 settings --"),
                              QStringLiteral("Scheduled time: Quillmar = 00:01:00, Station = 00:00:00"),
                              QStringLiteral("Phone number 1: Quillmar = +4917012345678, Station = "),
                              QStringLiteral("Max. message count: Quillmar = 0, Station = 4"),
                              QStringLiteral("Protocol: Quillmar = Unknown Protocol, Station = Plovex Protocol binary"),
                              QString()}));
        // Two codes without a name still differ and still give their line.
        program = TMrvSmsTxModule();
        station = TMrvSmsTxModule();
        program.protocol = 5;
        station.protocol = 6;
        QVERIFY(program.differsFrom(station));
        // Index 1 is the line after the header. value() gives an empty string when the list is too
        // short, so a missing line fails the comparison instead of reading outside the list.
        QCOMPARE(program.differencesText(station).value(1),
                 QStringLiteral("Protocol: Quillmar = Unknown Protocol, Station = Unknown Protocol"));
        // parameter 2 is compared without a line.
        station = TMrvSmsTxModule();
        program = TMrvSmsTxModule();
        // An empty list of lines therefore does not mean that two modules are equal; only
        // differsFrom() answers that.
        station.parameter2 = 7;
        QVERIFY(program.differsFrom(station));
        QVERIFY(program.differencesText(station).isEmpty());
    }

    void listeningDifferences()
    {
        TMrvSmsCommandQueryModule program;
        TMrvSmsCommandQueryModule station;
        QVERIFY(program.differencesText(station).isEmpty());

        // Passwords differing in letter case alone differ; neither password is shown.
        station.password = QStringLiteral("kwz");
        QVERIFY(program.differsFrom(station));
        QCOMPARE(program.differencesText(station),
                 (QStringList{QStringLiteral("-- SMS listening settings --"), QStringLiteral("Password differs."),
                              QString()}));

        // Listening shows its times as plain seconds, 3600 against 86400, where the transmission
        // module writes hours, minutes and seconds.
        program.interval = 3600;
        program.offset = 0;
        program.additionalText = QStringLiteral("Weir");
        station.commandAck = 1;
        const QStringList lines = program.differencesText(station);
        QCOMPARE(lines, (QStringList{QStringLiteral("-- SMS listening settings --"),
                                     QStringLiteral("Scheduled interval: Quillmar = 3600, Station = 86400"),
                                     QStringLiteral("Scheduled time: Quillmar = 0, Station = 43200"),
                                     QStringLiteral("Password differs."),
                                     QStringLiteral("Additional text: Quillmar = Weir, Station = "),
                                     QStringLiteral("Acknowledge SMS command: Quillmar = 0, Station = 1"), QString()}));
        // The passwords still differ at this point, so their line is present while both texts must
        // be absent from the whole output.
        const QString all = lines.join(QLatin1Char('\n'));
        QVERIFY(!all.contains(QStringLiteral("KWZ")));
        QVERIFY(!all.contains(QStringLiteral("kwz")));

        // parameter 2 is compared without a line.
        TMrvSmsCommandQueryModule a;
        TMrvSmsCommandQueryModule b;
        b.parameter2 = 1;
        QVERIFY(a.differsFrom(b));
        QVERIFY(a.differencesText(b).isEmpty());
    }

    void protocolMappings_data()
    {
        // The editor has two choices: index 0 stands for code 0 and index 1 for code 2. Any other
        // code is shown as index 0 and logged, so code 1 turned into an index and back becomes 0.
        QTest::addColumn<int>("call"); // 0 uiIndexFromProtocol, 1 protocolFromUiIndex
        QTest::addColumn<int>("argument");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("logged");
        QTest::newRow("binary") << 0 << 0 << 0 << QString();
        QTest::newRow("text") << 0 << 2 << 1 << QString();
        QTest::newRow("protocol binary") << 0 << 1 << 0 << QStringLiteral(" 1");
        QTest::newRow("code 7") << 0 << 7 << 0 << QStringLiteral(" 7");
        QTest::newRow("index 0") << 1 << 0 << 0 << QString();
        QTest::newRow("index 1") << 1 << 1 << 2 << QString();
        QTest::newRow("index 2") << 1 << 2 << 0 << QStringLiteral("Unrecongnized protocol UI index: 2");
        QTest::newRow("index -1") << 1 << -1 << 0 << QStringLiteral("Unrecongnized protocol UI index: -1");
    }
    void protocolMappings()
    {
        QFETCH(int, call);
        QFETCH(int, argument);
        QFETCH(int, result);
        QFETCH(QString, logged);
        TLogCapture log;
        const int got = call == 0 ? TMrvSmsTxModule::uiIndexFromProtocol(quint32(argument))
                                  : int(TMrvSmsTxModule::protocolFromUiIndex(argument));
        QCOMPARE(got, result);
        // A known value must log nothing, an unknown one exactly one line. Only the end of that
        // line is compared, which leaves room for a prefix.
        if (logged.isEmpty()) {
            QVERIFY(log.lines().isEmpty());
        } else {
            QCOMPARE(log.lines().size(), 1);
            QVERIFY2(log.lines().constFirst().endsWith(logged), qPrintable(log.lines().constFirst()));
        }
    }

    void translatedTexts()
    {
        TMarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        TMrvSmsTxModule tx;
        tx.phoneNumber1 = QStringLiteral("112");
        tx.protocol = TMrvSmsTxModule::ProtocolText;
        tx.interval = 60;
        TMrvSmsCommandQueryModule listening;
        listening.password = QStringLiteral("other");
        const QStringList txLines = tx.differencesText(TMrvSmsTxModule());
        const QStringList listeningLines = listening.differencesText(TMrvSmsCommandQueryModule());
        // The texts are translated while the lines are built, so the marks stay in the strings
        // after the translator is removed.
        QCoreApplication::removeTranslator(&translator);
        // The protocol names carry marks of their own inside the marked line: each name is
        // translated separately and then inserted. The closing empty string has no mark.
        QCOMPARE(txLines, (QStringList{QStringLiteral("xx:-- SMS 112 settings --"),
                                       QStringLiteral("xx:Scheduled interval: Quillmar = 00:01:00, Station = 24:00:00"),
                                       QStringLiteral("xx:Phone number 1: Quillmar = 112, Station = "),
                                       QStringLiteral("xx:Protocol: Quillmar = xx:Plovex Text, Station = xx:Plovex Binary"),
                                       QString()}));
        QCOMPARE(listeningLines, (QStringList{QStringLiteral("xx:-- SMS listening settings --"),
                                              QStringLiteral("xx:Password differs."), QString()}));
    }
};

// The test class has Q_OBJECT in a .cpp file, so the .moc include below has to stay; it supplies
// the meta-object through which Qt Test finds the slots.
QUILLMAR_TEST_MAIN(TestTMrvSmsModules)

#include "tst_tmrvsmsmodules.moc"
