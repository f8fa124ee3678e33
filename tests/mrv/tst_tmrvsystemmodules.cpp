/*
 * Tests three module classes by writing them into a configuration file in memory, validating and
 * reading that file, and comparing the result. Helpers above the test class do the shared work:
 * one builds a file from whole modules, another builds a file holding one value under a chosen
 * number, and the rest look at the raw bytes. The tests then cover default layouts, round trips,
 * values of the wrong type, and the lines that describe differences between the program's and the
 * station's settings. Locale and program language are process-wide state that changes expected
 * texts and defaults, so they are reset around each test.
 */
#include "tappsettings.h"
#include "tlogcapture.h"
#include "tmrvconfigfile.h"
#include "tmrvmaintenancewindowmodule.h"
#include "tmrvmodulecatalogue.h"
#include "tmrvsetup.h"
#include "tmrvsystemmodule.h"
#include "tmrvtimesyncmodule.h"
#include "ttestenv.h"

#include <QLocale>
#include <QSettings>
#include <QtEndian>
#include <QtTest>

#include <limits>
#include <memory>
#include <typeinfo>

namespace {

// Writes the modules into one file, checks it as a received file would be checked, and reads it back.
void writeAndRead(const QList<TMrvModule *> &modules, TMrvConfigFile &reader, QByteArray *fileOut = nullptr)
{
    // The order of the list is the order in the file, so a caller reading back several modules
    // finds their entries one block after the other. The modules are only borrowed.
    TMrvConfigFile writer;
    for (TMrvModule *m : modules)
        m->serialize(writer);
    // Fixed times keep the file's content independent of when the test runs.
    writer.setChangeTimes(QDateTime(QDate(2026, 3, 1), QTime(8, 0)), QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    const QByteArray file = writer.build();
    QString error;
    // The check leaves only this helper when it fails: the calling test goes on with a reader that
    // was not filled, and the failure is still recorded.
    QVERIFY2(TMrvConfigFile::validate(file, error), qPrintable(error));
    reader.read(file);
    if (fileOut)
        *fileOut = file;
}

// Entries [first, first + count) of the codec, handed to the module as the setup's loader does.
void readEntries(TMrvModule &module, const TMrvConfigFile &codec, int first, int count)
{
    // The index counts entries over the whole file, not within one module. The module gets the
    // parameter number to choose a field, and the index to fetch the value from the codec and to
    // name it in log messages.
    for (int i = first; i < first + count; ++i)
        module.readParameter(codec.entry(i).paramNumber, i, codec);
}

// A file of one module instance whose only parameter is the given value under the given number: the typed
// writer follows the value's type, so a test can hand a module a value of the wrong type.
void readSingleValue(TMrvModule &module, quint32 paramNumber, const QVariant &value)
{
    // The number beginModule puts in the entry is replaced, so a value can be filed under a number
    // the module does not know, such as 99 or 12.
    TMrvConfigFile writer;
    TMrvParamEntry entry = writer.beginModule(module.functionCode);
    entry.paramNumber = paramNumber;
    // The type held by the variant picks the writer, so 5u and "5" give different type tags. A
    // type without a case of its own ends up as text, which is why test rows must write 5u and not
    // 5 when they mean an unsigned value.
    switch (int(value.userType())) {
    case QMetaType::UInt: writer.writeUInt32(value.toUInt(), entry); break;
    case QMetaType::Int: writer.writeInt32(value.toInt(), entry); break;
    case QMetaType::QStringList: writer.writeStringList(value.toStringList(), entry); break;
    case QMetaType::QByteArray: writer.writeByteArray(value.toByteArray(), entry); break;
    default: writer.writeString(value.toString(), -1, entry);
    }
    writer.setChangeTimes(QDateTime::currentDateTime(), QDateTime::currentDateTime());
    TMrvConfigFile reader;
    reader.read(writer.build());
    // With a single entry the value sits at index 0, which is why the expected log messages of the
    // callers end in 0 whatever the parameter number is.
    QCOMPARE(reader.entryCount(), 1);
    readEntries(module, reader, 0, 1);
}

// The tag and the raw payload (count field's bytes) of value i of a built file.
quint32 tagOf(const QByteArray &file, const TMrvConfigFile &reader, int i)
{
    // The value's data begins with a four-byte little-endian tag. The default-file tests show
    // which tag belongs to which kind: 4 signed number, 5 unsigned number, 10 text or list of
    // texts, 11 bytes, 15 array of unsigned numbers.
    return qFromLittleEndian<quint32>(file.constData() + reader.entry(i).dataOffset);
}

// Reads text entries as bytes too, so that a test can see the closing zero and the zero padding,
// which are gone once the value has been read as a text.
QByteArray payloadOf(const TMrvConfigFile &reader, int i)
{
    QByteArray bytes;
    reader.readByteArray(i, bytes);
    return bytes;
}

// Module record r of a built file with the given number of entries.
QVector<quint32> recordOf(const QByteArray &file, int entries, int r)
{
    // The records lie behind the entry table, and that table has one slot more than there are
    // entries. With 11 entries, record 0 therefore starts 12 entry sizes after the header. The
    // count passed in must be the file's own, or the offset points into other data.
    const int at = TMrvConfigFile::HeaderSize + (entries + 1) * TMrvConfigFile::EntrySize
        + r * TMrvConfigFile::RecordSize;
    QVector<quint32> fields;
    // Six consecutive 32-bit fields; the second is the function code and the third the instance,
    // which counts up from 1 for modules of the same kind.
    for (int f = 0; f < 6; ++f)
        fields << qFromLittleEndian<quint32>(file.constData() + at + 4 * f);
    return fields;
}

// The order is tied to the case numbers in field() below: a name added or moved here needs the
// same change there. The variant is left out because it takes no part in difference lines;
// compareAllFields checks it separately.
const QStringList kSystemFields{QStringLiteral("number"),   QStringLiteral("name"),
                                QStringLiteral("language"), QStringLiteral("timezone"),
                                QStringLiteral("europeanDst"), QStringLiteral("password"),
                                QStringLiteral("backupTx"), QStringLiteral("backupFormat"),
                                QStringLiteral("position"), QStringLiteral("uuids")};

// A name that is not listed, the empty one included, changes nothing; the rows "defaults" and
// "unknown parameter" depend on that. An invalid variant converts to an empty text, zero or an
// empty list, which is how one loop can blank a whole module.
void setField(TMrvSystemModule &m, const QString &field, const QVariant &v)
{
    if (field == QLatin1String("number"))
        m.number = v.toString();
    else if (field == QLatin1String("name"))
        m.name = v.toString();
    else if (field == QLatin1String("language"))
        m.language = v.toUInt();
    else if (field == QLatin1String("timezone"))
        m.timezone = v.toInt();
    else if (field == QLatin1String("europeanDst"))
        m.europeanDst = v.toUInt();
    else if (field == QLatin1String("password"))
        m.password = v.toByteArray();
    else if (field == QLatin1String("backupTx"))
        m.backupTx = v.toUInt();
    else if (field == QLatin1String("backupFormat"))
        m.backupFormat = v.toUInt();
    else if (field == QLatin1String("position"))
        m.position = v.toString();
    else if (field == QLatin1String("uuids"))
        m.uuids = v.toStringList();
}

// The result has the member's own type, so comparing two results compares like with like. An
// unknown name gives index -1 and so an invalid variant.
QVariant field(const TMrvSystemModule &m, const QString &field)
{
    switch (kSystemFields.indexOf(field)) {
    case 0: return m.number;
    case 1: return m.name;
    case 2: return m.language;
    case 3: return m.timezone;
    case 4: return m.europeanDst;
    case 5: return m.password;
    case 6: return m.backupTx;
    case 7: return m.backupFormat;
    case 8: return m.position;
    case 9: return m.uuids;
    default: return QVariant();
    }
}

// Works field by field so that a failure names the field. It also looks at the variant, which
// differsFrom ignores, and is therefore the stricter comparison of the two.
void compareAllFields(const TMrvSystemModule &actual, const TMrvSystemModule &expected)
{
    for (const QString &f : kSystemFields)
        QVERIFY2(field(actual, f) == field(expected, f), qPrintable(f));
    QCOMPARE(actual.variant, expected.variant);
}

// One leading byte and 16 bytes from the 32 hex digits, 17 in all. The default password is a
// single zero byte, so this value differs from it in length as well.
QByteArray digestPassword()
{
    return QByteArray(1, '\x01') + QByteArray::fromHex("5f4dcc3b5aa765d61d8327deb882cf99");
}

} // namespace

// The System, time-sync and maintenance-window modules: their file layout, defaults, reading of damaged
// values and difference lines.
class TestTMrvSystemModules : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test row. The C locale gives decimal points in position texts, and "en"
    // makes a new system module start with language 1; tests that switch either one count on this
    // being undone for the next.
    void init()
    {
        QLocale::setDefault(QLocale::c());
        TAppSettings::setCurrentLanguageCode(QStringLiteral("en"));
    }
    // Runs even when a check ended the test early, so a German locale or another language code
    // does not stay behind.
    void cleanup() { init(); }

    void catalogueAgreement_data()
    {
        QTest::addColumn<uint>("code");
        QTest::newRow("system") << 257u;
        QTest::newRow("time sync") << 277u;
        QTest::newRow("maintenance window") << 276u;
    }
    void catalogueAgreement()
    {
        QFETCH(uint, code);
        std::unique_ptr<TMrvModule> m;
        // The default branch stands for 276; a further row in the data table needs a case of its
        // own here, or it is checked against the maintenance window class.
        switch (code) {
        case 257: m.reset(new TMrvSystemModule); break;
        case 277: m.reset(new TMrvTimeSyncModule); break;
        default: m.reset(new TMrvMaintenanceWindowModule);
        }
        const TMrvModuleKind *k = TMrvModuleCatalogue::kind(code);
        QVERIFY(k);
        QCOMPARE(m->functionCode, code);
        QCOMPARE(m->category, k->category);
        QCOMPARE(m->variant, k->defaultVariant);
        QVERIFY(!m->isInChannel());
        // The text from typeid depends on the compiler and may carry a prefix, so the class name
        // is searched for in it rather than compared with it.
        QVERIFY(QByteArray(typeid(*m).name()).contains(k->className));

        // newInstance: the same class with its defaults, not a copy.
        m->variant = 5;
        // The variant of the original was moved to 5 just before: a copy would carry the 5, a new
        // object shows the default 1.
        std::unique_ptr<TMrvModule> fresh(m->newInstance());
        QVERIFY(typeid(*fresh) == typeid(*m));
        QCOMPARE(fresh->variant, 1u);

        // A parameter number the class does not know: the catalogue's message with the entry index.
        TLogCapture log;
        // The value has an ordinary type, so what the module objects to is the number 99 alone.
        // The variant is checked afterwards to show that the value did not land in a field.
        readSingleValue(*fresh, 99, 7u);
        QVERIFY(log.contains(QString::fromLatin1(k->unknownParameterMessage) + QStringLiteral(" 0")));
        QCOMPARE(fresh->variant, 1u);
    }

    // ---- System module

    void systemDefaultFile()
    {
        TMrvSystemModule module;
        TMrvConfigFile reader;
        QByteArray file;
        writeAndRead({&module}, reader, &file);
        QCOMPARE(reader.entryCount(), 11);
        // One tag for each parameter in file order. Only the fifth, the timezone, is signed, since
        // it can lie west of UTC; the last one, the list of UUIDs, carries the same tag as a plain
        // text.
        const quint32 tags[11] = {5, 10, 10, 5, 4, 5, 11, 5, 5, 10, 10};
        for (int i = 0; i < 11; ++i) {
            QCOMPARE(reader.entry(i).functionCode, 257u);
            QCOMPARE(reader.entry(i).instance, 1u);
            QCOMPARE(reader.entry(i).paramNumber, quint32(i + 1));
            QCOMPARE(tagOf(file, reader, i), tags[i]);
        }
        QCOMPARE(recordOf(file, 11, 0), (QVector<quint32>{1, 257, 1, 0, 0, 0}));
        // The length is given because the literal contains a zero that belongs to the payload: ten
        // digits and the closing zero make 11 bytes.
        QCOMPARE(payloadOf(reader, 1), QByteArray("0000000001\0", 11));
        // The name takes a fixed 41 bytes, 40 characters and a closing zero, however short it is.
        // The rest is filled with zeros.
        QCOMPARE(payloadOf(reader, 2), QByteArray("lumeDax 1000 1").leftJustified(41, '\0'));
        QCOMPARE(payloadOf(reader, 6), QByteArray(1, '\0'));
        // Longitude, carriage return, latitude and the closing zero. Here the return stands
        // between the two parts, whereas in the UUID payload below each of the three texts is
        // followed by one.
        QCOMPARE(payloadOf(reader, 9), QByteArray("0\r0\0", 4));
        QCOMPARE(payloadOf(reader, 10), QByteArray("\r\r\r\0", 4));
        quint32 value = 0;
        // Indexes start at 0 and parameter numbers at 1, so index 3 is parameter 4, the language,
        // and index 8 is parameter 9, the backup format.
        QVERIFY(reader.readUInt32(3, value));
        QCOMPARE(value, 1u); // English in an English program
        QVERIFY(reader.readUInt32(8, value));
        QCOMPARE(value, 1u); // "BIN"
    }

    // Each row sets one field. What is written and what is read back are separate columns because
    // the file does not keep every value: texts are cut to their length, trailing blanks go, and
    // the UUID list becomes three long.
    void systemRoundTrip_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("written");
        QTest::addColumn<QVariant>("readBack");
        // Five characters more than the file keeps, so the expected text is the first 40. The size
        // check guards the row against an edit of the text that would leave nothing to cut.
        const QString name45 = QStringLiteral("Gauging station upstream of the north weir 12");
        QCOMPARE(name45.size(), 45);
        QTest::newRow("defaults") << QString() << QVariant() << QVariant();
        QTest::newRow("number cut to 10") << "number" << QVariant(QStringLiteral("123456789012"))
                                          << QVariant(QStringLiteral("1234567890"));
        QTest::newRow("name cut to 40") << "name" << QVariant(name45) << QVariant(name45.left(40));
        QTest::newRow("name Latin-1") << "name" << QVariant(QStringLiteral("M\u00fchle Stra\u00dfe"))
                                      << QVariant(QStringLiteral("M\u00fchle Stra\u00dfe"));
        QTest::newRow("name trailing blanks") << "name" << QVariant(QStringLiteral("Weir  "))
                                              << QVariant(QStringLiteral("Weir"));
        QTest::newRow("language") << "language" << QVariant(3u) << QVariant(3u);
        // A negative offset that is not a whole number of hours: -570 minutes is 9 hours 30
        // minutes west of UTC. It shows that the sign survives the file.
        QTest::newRow("timezone") << "timezone" << QVariant(-570) << QVariant(-570);
        QTest::newRow("european dst") << "europeanDst" << QVariant(1u) << QVariant(1u);
        QTest::newRow("password") << "password" << QVariant(digestPassword()) << QVariant(digestPassword());
        QTest::newRow("backup tx") << "backupTx" << QVariant(2u) << QVariant(2u);
        QTest::newRow("backup format") << "backupFormat" << QVariant(2u) << QVariant(2u);
        QTest::newRow("position") << "position" << QVariant(QStringLiteral("-122.4194\r37.7749"))
                                  << QVariant(QStringLiteral("-122.4194\r37.7749"));
        QTest::newRow("uuids")
            << "uuids" << QVariant(QStringList{QStringLiteral("u1"), QStringLiteral("u2"), QStringLiteral("u3")})
            << QVariant(QStringList{QStringLiteral("u1"), QStringLiteral("u2"), QStringLiteral("u3")});
        // A list of another length is written as exactly three texts.
        QTest::newRow("four uuids") << "uuids"
                                    << QVariant(QStringList{QStringLiteral("a"), QStringLiteral("b"),
                                                            QStringLiteral("c"), QStringLiteral("d")})
                                    << QVariant(QStringList{QStringLiteral("a"), QStringLiteral("b"),
                                                            QStringLiteral("c")});
        QTest::newRow("no uuids") << "uuids" << QVariant(QStringList()) << QVariant(QStringList{{}, {}, {}});
    }
    void systemRoundTrip()
    {
        QFETCH(QString, field);
        QFETCH(QVariant, written);
        QFETCH(QVariant, readBack);
        TMrvSystemModule module;
        // Any value but the default 1 would do: reading it back shows that the variant travels in
        // the file as well.
        module.variant = 4;
        setField(module, field, written);
        TMrvConfigFile reader;
        writeAndRead({&module}, reader);
        QCOMPARE(reader.entryCount(), 11);

        TMrvSystemModule back;
        // Start from other values everywhere, so that each field shows it was read.
        back.number = back.name = back.position = QStringLiteral("x");
        back.language = back.backupTx = back.backupFormat = back.europeanDst = 77;
        back.timezone = 77;
        back.password = "x";
        back.uuids = QStringList{QStringLiteral("x")};
        readEntries(back, reader, 0, reader.entryCount());

        // The written module still holds the uncut value, because serializing does not touch it.
        // Only the tested field is replaced by what the file should give; the other fields must
        // come back exactly as they were.
        TMrvSystemModule expected = module;
        setField(expected, field, readBack);
        compareAllFields(back, expected);
        QVERIFY(!back.differsFrom(expected));
        QVERIFY(back.differencesText(expected).isEmpty());
    }

    // Most rows hand over a value of the wrong type and expect the field to stay at its default,
    // with the message in the log. The UUID list is the exception: it always ends up with three
    // items, whatever was read.
    void systemReadDamagedValues_data()
    {
        QTest::addColumn<uint>("param");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<QString>("logged");
        QTest::newRow("uuids: four items keep three")
            << 11u << QVariant(QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                           QStringLiteral("d")})
            << "uuids" << QVariant(QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")})
            << QString();
        // A plain text without a closing return counts as a list of one item, and the two missing
        // ones are added as empty texts.
        QTest::newRow("uuids: one item padded") << 11u << QVariant(QStringLiteral("a")) << "uuids"
                                                << QVariant(QStringList{QStringLiteral("a"), {}, {}}) << QString();
        QTest::newRow("uuids: wrong type gives three empty")
            << 11u << QVariant(5u) << "uuids" << QVariant(QStringList{{}, {}, {}})
            << "Error decoding string parameter at index 0";
        // The expected 1 is the module's default under the "en" that init() sets, not a conversion
        // of the text "3".
        QTest::newRow("language as text") << 4u << QVariant(QStringLiteral("3")) << "language" << QVariant(1u)
                                          << "Error decoding quint32 parameter at index 0";
        QTest::newRow("timezone as unsigned") << 5u << QVariant(60u) << "timezone" << QVariant(0)
                                              << "Error decoding qint32 parameter at index 0";
        QTest::newRow("number as unsigned") << 2u << QVariant(5u) << "number"
                                            << QVariant(QStringLiteral("0000000001"))
                                            << "Error decoding string parameter at index 0";
        QTest::newRow("password as number") << 7u << QVariant(5u) << "password" << QVariant(QByteArray(1, '\0'))
                                            << "Error decoding binary array parameter at index 0";
        // Number 12 is one past the last known parameter. The empty field name makes setField do
        // nothing, so the whole module is expected to be at its defaults.
        QTest::newRow("unknown parameter") << 12u << QVariant(1u) << "" << QVariant()
                                           << "Unrecognized system parameter, index 0";
    }
    void systemReadDamagedValues()
    {
        QFETCH(uint, param);
        QFETCH(QVariant, value);
        QFETCH(QString, field);
        QFETCH(QVariant, expected);
        QFETCH(QString, logged);
        TMrvSystemModule module;
        // Old values are put in first so that the row with the wrong type proves something: the
        // list is emptied there, not kept as other fields are.
        if (param == 11)
            module.uuids = QStringList{QStringLiteral("old1"), QStringLiteral("old2"), QStringLiteral("old3")};
        // Has to exist before the read, since the messages are written during it.
        TLogCapture log;
        readSingleValue(module, param, value);
        // An empty expectation means that the log is not looked at; such a row does not claim that
        // nothing was logged.
        if (!logged.isEmpty())
            QVERIFY2(log.contains(logged), qPrintable(log.lines().join(QLatin1Char('\n'))));
        TMrvSystemModule want;
        setField(want, field, expected);
        compareAllFields(module, want);
    }

    // Only the exact lower-case codes de, fr and es choose another language. Anything else, such
    // as "DE" or "de_AT", gives English.
    void systemLanguageDefault_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<uint>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("de") << "de" << 0u << "German";
        QTest::newRow("en") << "en" << 1u << "English";
        QTest::newRow("fr") << "fr" << 2u << "French";
        QTest::newRow("es") << "es" << 3u << "Spanish";
        QTest::newRow("pt") << "pt" << 1u << "English";
        QTest::newRow("upper case") << "DE" << 1u << "English";
        QTest::newRow("region") << "de_AT" << 1u << "English";
    }
    void systemLanguageDefault()
    {
        QFETCH(QString, code);
        QFETCH(uint, language);
        QFETCH(QString, text);
        // Must come before the module is created, as the constructor already takes its language
        // from the code.
        TAppSettings::setCurrentLanguageCode(code);
        TMrvSystemModule module;
        QCOMPARE(module.language, language);
        QCOMPARE(TMrvSystemModule::languageText(module.language), text);
        // Moves the field to a value that no code leads to, so that the next check shows
        // setDefaults choosing the language again.
        module.language = 9;
        module.setDefaults();
        QCOMPARE(module.language, language);
    }

    void systemLanguageText()
    {
        // Names exist for 0 to 3, so 4 is the first code without one. Codes read from a station
        // can be any 32-bit number, hence the largest one as well.
        QCOMPARE(TMrvSystemModule::languageText(-1), QStringLiteral("Unknown"));
        QCOMPARE(TMrvSystemModule::languageText(4), QStringLiteral("Unknown"));
        QCOMPARE(TMrvSystemModule::languageText(9), QStringLiteral("Unknown"));
        QCOMPARE(TMrvSystemModule::languageText(std::numeric_limits<quint32>::max()), QStringLiteral("Unknown"));
    }

    // The program's side stays at its defaults and one field of the station's side changes, so
    // each row expects a single line. Number and name are treated differently: a long number is
    // shown whole, a long name is shortened.
    void systemDifferences_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("station");
        QTest::addColumn<QString>("line"); // empty: no difference
        QTest::newRow("number") << "number" << QVariant(QStringLiteral("0000000002"))
                                << "Number: Quillmar = 0000000001, Station = 0000000002";
        QTest::newRow("number whole") << "number" << QVariant(QStringLiteral("station-12345678901234"))
                                      << "Number: Quillmar = 0000000001, Station = station-12345678901234";
        QTest::newRow("name case only") << "name" << QVariant(QStringLiteral("LUMEDAX 1000 1"))
                                        << "Name: Quillmar = lumeDax 1000 1, Station = LUMEDAX 1000 1";
        // Shortened to 20 characters: the first 17, "Pumping station a", and three dots.
        QTest::newRow("name elided") << "name" << QVariant(QStringLiteral("Pumping station at the north weir"))
                                     << "Name: Quillmar = lumeDax 1000 1, Station = Pumping station a...";
        QTest::newRow("language unknown") << "language" << QVariant(9u)
                                          << "Language: Quillmar = English, Station = Unknown";
        QTest::newRow("timezone") << "timezone" << QVariant(-570) << "Timezone: Quillmar = 0, Station = -570";
        QTest::newRow("european dst") << "europeanDst" << QVariant(1u)
                                      << "European DST: Quillmar = OFF, Station = ON";
        QTest::newRow("password") << "password" << QVariant(digestPassword()) << "Password: differs";
        QTest::newRow("backup tx") << "backupTx" << QVariant(2u) << "Backup tx: Quillmar = 0, Station = 2";
        QTest::newRow("backup format XML") << "backupFormat" << QVariant(0u)
                                           << "Backup tx format: Quillmar = BIN, Station = XML";
        QTest::newRow("backup format 7") << "backupFormat" << QVariant(7u)
                                         << "Backup tx format: Quillmar = BIN, Station = 7";
        // The largest unsigned value shows that an unknown format is printed as an unsigned
        // number; printed as signed it would read -1.
        QTest::newRow("backup format unsigned") << "backupFormat" << QVariant(4294967295u)
                                                << "Backup tx format: Quillmar = BIN, Station = 4294967295";
        // The stored order is longitude first, while the line shows latitude first: "11.25\r47.5"
        // becomes 47.5/11.25.
        QTest::newRow("position") << "position" << QVariant(QStringLiteral("11.25\r47.5"))
                                  << "Lat/Lon: Quillmar = 0/0, Station = 47.5/11.25";
        QTest::newRow("uuid 2") << "uuids" << QVariant(QStringList{{}, QStringLiteral("abc"), {}})
                                << "UUID 2: Quillmar = , Station = abc";
    }
    void systemDifferences()
    {
        QFETCH(QString, field);
        QFETCH(QVariant, station);
        QFETCH(QString, line);
        const TMrvSystemModule program;
        TMrvSystemModule other;
        setField(other, field, station);
        const QStringList lines = program.differencesText(other);
        if (line.isEmpty()) {
            QVERIFY(lines.isEmpty());
        } else {
            // A block of differences is the heading, the lines and an empty text that closes it.
            // Without differences the list is empty, so there is no heading either.
            QCOMPARE(lines, (QStringList{QStringLiteral("-- System settings --"), line, QString()}));
        }
        // The yes-or-no answer has to agree with the text, and it must be the same from both
        // sides.
        QCOMPARE(program.differsFrom(other), !line.isEmpty());
        QCOMPARE(other.differsFrom(program), !line.isEmpty());
    }

    void systemDifferencesInOrder()
    {
        // The German locale puts decimal commas into the position line, so the expected 47,5/11,25
        // also shows that this line follows the default locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TMrvSystemModule program;
        program.password = digestPassword();
        program.position = QStringLiteral("11.25\r47.5");
        TMrvSystemModule station;
        // Blanks every field of the station. Timezone, European DST and backup tx get no line
        // below because their defaults are already 0. Language 0 reads as German and format 0 as
        // XML.
        for (const QString &f : kSystemFields)
            setField(station, f, QVariant());
        station.variant = 3; // never compared
        station.uuids = QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        const QStringList lines = program.differencesText(station);
        QCOMPARE(lines, (QStringList{
                            QStringLiteral("-- System settings --"),
                            QStringLiteral("Number: Quillmar = 0000000001, Station = "),
                            QStringLiteral("Name: Quillmar = lumeDax 1000 1, Station = "),
                            QStringLiteral("Language: Quillmar = English, Station = German"),
                            QStringLiteral("Password: differs"),
                            QStringLiteral("Backup tx format: Quillmar = BIN, Station = XML"),
                            QStringLiteral("Lat/Lon: Quillmar = 47,5/11,25, Station = 0,0/0,0"),
                            QStringLiteral("UUID 1: Quillmar = , Station = a"),
                            QStringLiteral("UUID 2: Quillmar = , Station = b"),
                            QStringLiteral("UUID 3: Quillmar = , Station = c"),
                            QString(),
                        }));
        // Nothing of either digest shows.
        const QString all = lines.join(QLatin1Char('\n'));
        // The hex form is searched for first, in either case, then the raw bytes: the line for the
        // password may say that it differs, but not what it is.
        QVERIFY(!all.contains(QStringLiteral("5f4d"), Qt::CaseInsensitive));
        QVERIFY(!all.contains(QString::fromLatin1(digestPassword())));

        // The variant is now the only difference, and that alone must not count as one.
        TMrvSystemModule same = program;
        same.variant = 3;
        QVERIFY(!program.differsFrom(same));
        QVERIFY(program.differencesText(same).isEmpty());
    }

    // What decides is the number of parts between carriage returns. Exactly two are taken as they
    // are; with one or three, both coordinates fall back to 0.0.
    void positionTexts_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("longitude");
        QTest::addColumn<QString>("latitude");
        QTest::addColumn<QString>("latLonGerman");
        QTest::newRow("default") << "0\r0" << "0" << "0" << "0/0";
        QTest::newRow("decimals") << "11.25\r47.5" << "11.25" << "47.5" << "47,5/11,25";
        QTest::newRow("negative") << "-122.4194\r-37.7749" << "-122.4194" << "-37.7749" << "-37,7749/-122,4194";
        QTest::newRow("one line") << "11.25" << "0.0" << "0.0" << "0,0/0,0";
        QTest::newRow("three lines") << "1\r2\r3" << "0.0" << "0.0" << "0,0/0,0";
        QTest::newRow("empty") << "" << "0.0" << "0.0" << "0,0/0,0";
        // A lone return separates two empty parts, so the count is right and the texts stay empty.
        // The empty position in the row before has just one part and gets the fallback.
        QTest::newRow("two empty lines") << "\r" << "" << "" << "/";
    }
    void positionTexts()
    {
        QFETCH(QString, position);
        QFETCH(QString, longitude);
        QFETCH(QString, latitude);
        QFETCH(QString, latLonGerman);
        TMrvSystemModule module;
        module.position = position;
        // With a German default locale the two single texts must still have a decimal point when
        // called with false, while the combined text takes the comma.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(module.longitudeText(false), longitude);
        QCOMPARE(module.latitudeText(false), latitude);
        QCOMPARE(module.latLonText(), latLonGerman);
        QLocale::setDefault(QLocale::c());
        QCOMPARE(module.latLonText(), latitude + QLatin1Char('/') + longitude);
    }

    // Hours have at least two digits and grow when needed: 6000 minutes are 100 hours. Hours and
    // minutes come from the size of the offset and the sign is put in front, so -90 gives -01:30.
    void timezoneText_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("text");
        QTest::newRow("utc") << 0 << "+00:00";
        QTest::newRow("india") << 330 << "+05:30";
        QTest::newRow("-90") << -90 << "-01:30";
        QTest::newRow("-570") << -570 << "-09:30";
        QTest::newRow("-12:00") << -720 << "-12:00";
        QTest::newRow("+14:00") << 840 << "+14:00";
        // The hour part is 0 here and has no sign of its own, so the minus must come from the
        // whole value.
        QTest::newRow("-59") << -59 << "-00:59";
        QTest::newRow("three-digit hours") << 6000 << "+100:00";
        // The size of the smallest int, 2147483648, does not fit an int. Divided by 60 it gives
        // 35791394 hours and 8 minutes.
        QTest::newRow("smallest") << std::numeric_limits<int>::min() << "-35791394:08";
    }
    void timezoneText()
    {
        QFETCH(int, minutes);
        QFETCH(QString, text);
        QCOMPARE(mrvTimezoneText(minutes), text);
    }

    // ---- Time-sync module

    void timeSyncDefaultFile()
    {
        TMrvTimeSyncModule module;
        QCOMPARE(module.server1, QStringLiteral("pool.ntp.org"));
        TMrvConfigFile reader;
        QByteArray file;
        writeAndRead({&module}, reader, &file);
        QCOMPARE(reader.entryCount(), 4);
        // Two unsigned numbers, the second of them the enabled flag, then the two server texts.
        const quint32 tags[4] = {5, 5, 10, 10};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(reader.entry(i).functionCode, 277u);
            QCOMPARE(reader.entry(i).paramNumber, quint32(i + 1));
            QCOMPARE(tagOf(file, reader, i), tags[i]);
        }
        QCOMPARE(recordOf(file, 4, 0), (QVector<quint32>{9, 277, 1, 0, 0, 0}));
        quint32 value = 0;
        QVERIFY(reader.readUInt32(0, value));
        QCOMPARE(value, 1u);
        QVERIFY(reader.readUInt32(1, value));
        QCOMPARE(value, 1u);
        // Unlike the system name, a server takes only the bytes it needs: 12 characters and the
        // closing zero. An unset second server is the closing zero alone.
        QCOMPARE(payloadOf(reader, 2), QByteArray("pool.ntp.org\0", 13));
        QCOMPARE(payloadOf(reader, 3), QByteArray(1, '\0'));
    }

    void timeSyncServerFromSetting()
    {
        {
            const auto s = TAppSettings::scopedSettings();
            s->setValue(QStringLiteral("MrvTimeServerHost"), QStringLiteral("time.example.net"));
        }
        // The setting is read while the module is being created. It is removed again before the
        // check, so the host found there must have been kept in the module.
        TMrvTimeSyncModule module;
        {
            const auto s = TAppSettings::scopedSettings();
            s->remove(QStringLiteral("MrvTimeServerHost"));
        }
        QCOMPARE(module.server1, QStringLiteral("time.example.net"));
        // Defaults are worked out afresh at each call, not remembered from the constructor: with
        // the setting gone, the built-in host returns.
        module.setDefaults();
        QCOMPARE(module.server1, QStringLiteral("pool.ntp.org"));
    }

    // Each load of a file without a time server starts from the setting as it is then.
    void timeSyncServerFollowsSettingBetweenLoads()
    {
        TMrvSetup setup;
        // An empty file is accepted and leaves the modules at their defaults, which makes it the
        // shortest way to trigger a load.
        QVERIFY(setup.set(QByteArray()));
        QCOMPARE(setup.timeSync.server1, QStringLiteral("pool.ntp.org"));
        {
            const auto s = TAppSettings::scopedSettings();
            s->setValue(QStringLiteral("MrvTimeServerHost"), QStringLiteral("time.example.net"));
        }
        // The same object loads again, so the host found by the first load must not stick. The new
        // object below shows that creating a setup follows the setting too, without any load.
        QVERIFY(setup.set(QByteArray()));
        QCOMPARE(setup.timeSync.server1, QStringLiteral("time.example.net"));
        TMrvSetup fresh;
        QCOMPARE(fresh.timeSync.server1, QStringLiteral("time.example.net"));
        {
            const auto s = TAppSettings::scopedSettings();
            s->remove(QStringLiteral("MrvTimeServerHost"));
        }
        QVERIFY(setup.set(QByteArray()));
        QCOMPARE(setup.timeSync.server1, QStringLiteral("pool.ntp.org"));
    }

    void timeSyncRoundTrip()
    {
        // Thirty characters, longer than what a difference line shows, to make sure that the
        // shortening there has no counterpart in the file.
        const QString host30 = QStringLiteral("ntp-primary.waterworks.example");
        QCOMPARE(host30.size(), 30);
        TMrvTimeSyncModule module;
        // The default is 1, so only a value that was really read can give 0 in the other module.
        module.enabled = 0;
        module.server1 = host30;
        module.server2 = QStringLiteral("10.0.0.1");
        module.variant = 2;
        TMrvConfigFile reader;
        writeAndRead({&module}, reader);
        QCOMPARE(payloadOf(reader, 2), host30.toLatin1() + '\0'); // written whole
        TMrvTimeSyncModule back;
        readEntries(back, reader, 0, reader.entryCount());
        QCOMPARE(back.variant, 2u);
        QCOMPARE(back.enabled, 0u);
        QCOMPARE(back.server1, host30);
        QCOMPARE(back.server2, QStringLiteral("10.0.0.1"));
        QVERIFY(!back.differsFrom(module));

        // Values of the wrong type leave the fields as they were.
        TLogCapture log;
        // The module now holds values that are not its defaults. That makes it visible that a
        // value of the wrong type leaves a field alone instead of resetting it.
        readSingleValue(back, 2, QStringLiteral("1"));
        readSingleValue(back, 3, 5u);
        QCOMPARE(back.enabled, 0u);
        QCOMPARE(back.server1, host30);
        QVERIFY(log.contains(QStringLiteral("Error decoding quint32 parameter at index 0")));
    }

    // The columns belong to different sides, as noted beside them. The row "switched off"
    // therefore reads program 0 and station 1, the station being at its default.
    void timeSyncDifferences_data()
    {
        QTest::addColumn<uint>("enabled");   // the program's
        QTest::addColumn<QString>("server1"); // the station's
        QTest::addColumn<QString>("server2"); // the station's
        QTest::addColumn<QStringList>("lines");
        const QString header = QStringLiteral("-- Timesync settings --");
        QTest::newRow("same") << 1u << "pool.ntp.org" << "" << QStringList();
        QTest::newRow("switched off") << 0u << "pool.ntp.org" << ""
                                      << QStringList{header, QStringLiteral("Enabled: Quillmar = 0, Station = 1"),
                                                     QString()};
        // The 30 characters are shortened as in the system name's line: 17 of them, up to "water",
        // and three dots.
        QTest::newRow("long host elided")
            << 1u << "ntp-primary.waterworks.example" << ""
            << QStringList{header, QStringLiteral("Server 1: Quillmar = pool.ntp.org, Station = ntp-primary.water..."),
                           QString()};
        QTest::newRow("case counts") << 1u << "POOL.NTP.ORG" << ""
                                     << QStringList{header,
                                                    QStringLiteral("Server 1: Quillmar = pool.ntp.org, Station = POOL.NTP.ORG"),
                                                    QString()};
        QTest::newRow("all, in order") << 0u << "a" << "b"
                                       << QStringList{header, QStringLiteral("Enabled: Quillmar = 0, Station = 1"),
                                                      QStringLiteral("Server 1: Quillmar = pool.ntp.org, Station = a"),
                                                      QStringLiteral("Server 2: Quillmar = , Station = b"), QString()};
    }
    void timeSyncDifferences()
    {
        QFETCH(uint, enabled);
        QFETCH(QString, server1);
        QFETCH(QString, server2);
        QFETCH(QStringList, lines);
        TMrvTimeSyncModule program;
        // The program's servers stay at their defaults, pool.ntp.org and an empty text; these are
        // the left-hand values in all expected lines.
        program.enabled = enabled;
        TMrvTimeSyncModule station;
        station.server1 = server1;
        station.server2 = server2;
        station.variant = 4; // never compared
        QCOMPARE(program.differencesText(station), lines);
        QCOMPARE(program.differsFrom(station), !lines.isEmpty());
    }

    // ---- Maintenance windows

    void maintenanceDefaultFile()
    {
        TMrvMaintenanceWindowModule module;
        TMrvConfigFile reader;
        QByteArray file;
        writeAndRead({&module}, reader, &file);
        QCOMPARE(reader.entryCount(), 8);
        // The two entries with tag 15 are parameters 6 and 7, arrays of four numbers; parameters 3
        // and 8 are the texts.
        const quint32 tags[8] = {5, 5, 10, 5, 5, 15, 15, 10};
        for (int i = 0; i < 8; ++i)
            QCOMPARE(tagOf(file, reader, i), tags[i]);
        QCOMPARE(recordOf(file, 8, 0), (QVector<quint32>{9, 276, 1, 0, 0, 0}));
        // Empty texts still take their full room: 40 characters and a closing zero for parameter
        // 3, 89 and a closing zero for parameter 8.
        QCOMPARE(payloadOf(reader, 2), QByteArray(41, '\0'));
        QCOMPARE(payloadOf(reader, 7), QByteArray(90, '\0'));
        QVector<quint32> values;
        // The last argument is the number of values the array must have; index 5 is parameter 6.
        QVERIFY(reader.readUInt32Array(5, values, 4));
        QCOMPARE(values, (QVector<quint32>{0, 0, 0, 0}));
    }

    void maintenanceRoundTrip()
    {
        // Eight windows, each with its own values, written in list order with instances 1 to 8.
        std::vector<std::unique_ptr<TMrvMaintenanceWindowModule>> windows;
        // These are plain pointers for the writer; the vector above owns the windows and must
        // outlive the list.
        QList<TMrvModule *> modules;
        for (quint32 n = 1; n <= 8; ++n) {
            auto w = std::make_unique<TMrvMaintenanceWindowModule>();
            w->parameter2 = n;
            w->parameter3 = QStringLiteral("Window %1").arg(n);
            w->parameter4 = 100 + n;
            // Above 2147483647, the largest signed 32-bit number, so a detour through a signed
            // type would show.
            w->parameter5 = 4000000000u + n;
            w->parameter6 = {n, 2 * n, 3 * n, 4 * n};
            w->parameter7 = {0xFFFFFFFF, 0, n, 7};
            w->parameter8 = QStringLiteral("note %1").arg(n);
            modules << w.get();
            windows.push_back(std::move(w));
        }
        // Texts beyond the file's lengths are cut; trailing blanks do not survive a read.
        windows[0]->parameter3 = QString(45, QLatin1Char('w'));
        // Six characters more than the 89 that fit, so the read below expects 89. The name in the
        // line above is five over its 40.
        windows[0]->parameter8 = QString(95, QLatin1Char('n'));
        windows[1]->parameter3 = QStringLiteral("blanks   ");
        // A list shorter than the file's four values is written padded with zeros.
        windows[2]->parameter6 = {9};

        TMrvConfigFile reader;
        QByteArray file;
        writeAndRead(modules, reader, &file);
        // Eight windows with eight parameters each.
        QCOMPARE(reader.entryCount(), 64);
        for (int r = 0; r < 8; ++r)
            QCOMPARE(recordOf(file, 64, r), (QVector<quint32>{9, 276, quint32(r + 1), 0, 0, 0}));

        for (int n = 0; n < 8; ++n) {
            TMrvMaintenanceWindowModule back;
            // The entries of window n start at 8 * n: the third window, n = 2, has entries 16 to
            // 23. Each window is read into a new module, so nothing is carried over from the one
            // before.
            readEntries(back, reader, 8 * n, 8);
            const TMrvMaintenanceWindowModule &w = *windows[size_t(n)];
            QCOMPARE(reader.entry(8 * n).instance, quint32(n + 1));
            QCOMPARE(back.parameter2, w.parameter2);
            QCOMPARE(back.parameter4, w.parameter4);
            QCOMPARE(back.parameter5, w.parameter5);
            QCOMPARE(back.parameter7, w.parameter7);
            // The first three windows carry the altered texts and the short list, so they have
            // expectations of their own; the others must come back unchanged.
            if (n == 0) {
                QCOMPARE(back.parameter3, QString(40, QLatin1Char('w')));
                QCOMPARE(back.parameter8, QString(89, QLatin1Char('n')));
            } else {
                QCOMPARE(back.parameter3, n == 1 ? QStringLiteral("blanks") : w.parameter3);
                QCOMPARE(back.parameter8, w.parameter8);
            }
            QCOMPARE(back.parameter6, n == 2 ? (QVector<quint32>{9, 0, 0, 0}) : w.parameter6);
        }
        // Writing changed nothing in the modules.
        QCOMPARE(windows[0]->parameter3.size(), 45);
        QCOMPARE(windows[2]->parameter6.size(), 1);
    }

    // Maintenance windows are left out of the comparison between program and station: no change to
    // them gives a line, whichever fields are set.
    void maintenanceNeverDiffers()
    {
        TMrvMaintenanceWindowModule a;
        TMrvMaintenanceWindowModule b;
        b.parameter2 = 0;
        b.parameter3 = QStringLiteral("other");
        b.parameter6 = {1, 2, 3, 4};
        b.parameter8 = QStringLiteral("x");
        QVERIFY(!a.differsFrom(b));
        QVERIFY(a.differencesText(b).isEmpty());
        // A module of another class must be accepted as the other side and also count as no
        // difference.
        TMrvTimeSyncModule otherClass;
        QVERIFY(!a.differsFrom(otherClass));
        QVERIFY(a.differencesText(otherClass).isEmpty());
    }

    void maintenanceReadDamagedValues()
    {
        TMrvMaintenanceWindowModule module;
        module.parameter6 = {5, 6, 7, 8};
        TLogCapture log;
        // An array of the wrong length, an array where a number belongs, a number where a text belongs.
        TMrvConfigFile writer;
        // The entry is filled by hand to get gaps and wrong types that a module would not write.
        // Each write moves the parameter number on by one, so it is set only at 2 and at 6, where
        // the sequence is broken.
        TMrvParamEntry entry = writer.beginModule(276);
        entry.paramNumber = 2;
        writer.writeUInt32Array({1, 2, 3, 4}, 4, entry); // 2: wrong type
        writer.writeUInt32(3, entry);                    // 3: wrong type
        entry.paramNumber = 6;
        writer.writeUInt32Array({1, 2, 3}, 3, entry);    // 6: three values
        writer.writeUInt32Array({4, 3, 2, 1}, 4, entry); // 7: taken
        writer.writeString(QStringLiteral("ok"), 89, entry); // 8: taken
        writer.writeUInt32(1, entry);                    // 9: unknown
        writer.setChangeTimes(QDateTime::currentDateTime(), QDateTime::currentDateTime());
        TMrvConfigFile reader;
        reader.read(writer.build());
        readEntries(module, reader, 0, reader.entryCount());
        // The default of parameter 2 is 1, so the refused array left it alone. Parameter 6
        // likewise keeps the list given to it at the start, as three values are not accepted in
        // place of four.
        QCOMPARE(module.parameter2, 1u);
        QCOMPARE(module.parameter3, QString());
        QCOMPARE(module.parameter6, (QVector<quint32>{5, 6, 7, 8}));
        QCOMPARE(module.parameter7, (QVector<quint32>{4, 3, 2, 1}));
        QCOMPARE(module.parameter8, QStringLiteral("ok"));
        // Messages name the position in the file, not the parameter number. As 4 and 5 are left
        // out, parameter 6 is at index 2 and the unknown parameter 9 at index 5.
        QVERIFY(log.contains(QStringLiteral("Error decoding quint32 parameter at index 0")));
        QVERIFY(log.contains(QStringLiteral("Error decoding string parameter at index 1")));
        QVERIFY(log.contains(QStringLiteral("Error decoding quint32 array parameter at index 2")));
        QVERIFY(log.contains(QStringLiteral("Unrecognized maintenance window parameter, index 5")));
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so its moc output
// has to be included after it.
QUILLMAR_TEST_MAIN(TestTMrvSystemModules)

#include "tst_tmrvsystemmodules.moc"
