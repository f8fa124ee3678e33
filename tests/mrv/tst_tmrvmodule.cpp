/*
 * Exercises the module base through two small subclasses, one outside a channel and one inside.
 * Both follow the same path: serialize appends parameters to a codec, the built bytes are read
 * into a second codec, and readParameter puts each entry back into a field chosen by its parameter
 * number. The order of the writes therefore has to match the case numbers of the reads. The other
 * tests check the catalogue that supplies category, variant and messages for a function code, and
 * the texts that describe how two modules differ. One test changes the process-wide default
 * locale, which cleanup puts back.
 */
#include "tlogcapture.h"
#include "tmrvconfigfile.h"
#include "tmrvmodule.h"
#include "tmrvmodulecatalogue.h"
#include "ttestenv.h"
#include "tmrvmoduletestfile.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <QtEndian>
#include <QtTest>

#include <memory>

namespace {

// A module outside a channel, with one parameter of every kind the codec writes. Its function code is that of
// the action class, so it takes that class's category, message and header from the catalogue.
class TTestListModule : public TMrvModule
{
public:
    TTestListModule()
        : TMrvModule(259)
    {
        // Inside a constructor the virtual call runs this class's own version, so a class derived
        // from this one has to set the defaults of its added fields itself.
        setDefaults();
    }

    // The numbers beside the fields are parameter numbers. Number 1 is the variant, which the base
    // holds, so the fields of a class start at 2.
    QString name;        // 2, max 10
    quint32 count = 0;   // 3
    qint32 offset = 0;   // 4
    float gain = 0;      // 5
    QString pin;         // 6, max 4, scrambled; secret
    // The list has to keep three elements: reading asks for three, and the tests assign to an
    // element by index, which needs it to exist.
    QStringList uuids;   // 7, three texts
    QByteArray blob;     // 8
    QVector<quint32> ids; // 9, three numbers
    quint32 enabled = 0; // 10

    // Resets the variant together with the fields, so a variant set earlier is lost; set it after
    // this call if it is to stay.
    void setDefaults() override
    {
        setDefaultVariant();
        name = QStringLiteral("Action 1");
        count = 5;
        offset = -1;
        gain = 1.0f;
        pin.clear();
        uuids = QStringList{QString(), QString(), QString()};
        // One zero byte, not an empty array, so the default blob has a value of length 1 to write.
        blob = QByteArray(1, '\0');
        ids = {0, 0, 0};
        enabled = 0;
    }
    // The new object is built by the default constructor and takes nothing from this one but its
    // class. The caller owns it.
    TMrvModule *newInstance() const override { return new TTestListModule; }
    // Answers true for a module of another class, because peer then gives null and there are no
    // fields to compare.
    bool differsFrom(const TMrvModule &other) const override
    {
        const auto *o = peer<TTestListModule>(other);
        if (!o)
            return true;
        // qFuzzyCompare is relative, about one part in 100000: 2.0 and 2.00001 count as equal, 2.0
        // and 2.1 do not. Against 0 only another exact 0 is equal. The name ignores letter case,
        // while the PIN and the UUIDs do not.
        return name.compare(o->name, Qt::CaseInsensitive) != 0 || count != o->count || offset != o->offset
            || !qFuzzyCompare(gain, o->gain) || pin != o->pin || uuids != o->uuids || blob != o->blob
            || ids != o->ids || enabled != o->enabled;
    }
    // Puts this module's value first and the other's second in a line. A module of another class
    // gives an empty list although differsFrom says true, so an empty text alone does not prove
    // equality.
    QStringList differencesText(const TMrvModule &other) const override
    {
        const auto *o = peer<TTestListModule>(other);
        if (!o)
            return {};
        QStringList lines;
        if (name.compare(o->name, Qt::CaseInsensitive) != 0)
            lines << differenceLine(QCoreApplication::translate("QObject", "Name:"), elidedText(name),
                                    elidedText(o->name));
        if (count != o->count)
            lines << differenceLine(QCoreApplication::translate("QObject", "Count:"), numberText(count),
                                    numberText(o->count));
        if (offset != o->offset)
            lines << differenceLine(QCoreApplication::translate("QObject", "Offset:"), numberText(offset),
                                    numberText(o->offset));
        if (!qFuzzyCompare(gain, o->gain))
            lines << differenceLine(QCoreApplication::translate("QObject", "Gain:"), floatText(gain),
                                    floatText(o->gain));
        // The line carries neither value, so the PIN cannot reach a report or a log through this
        // list.
        if (pin != o->pin)
            lines << QCoreApplication::translate("QObject", "PIN differs");
        // value(i) gives an empty text for a missing element, so a short list is compared without
        // an out-of-range access. The shown number is one higher than the index: element 1 appears
        // as "UUID 2".
        for (int i = 0; i < 3; ++i) {
            if (uuids.value(i) != o->uuids.value(i))
                lines << differenceLine(QCoreApplication::translate("QObject", "UUID"), i + 1, uuids.value(i),
                                        o->uuids.value(i));
        }
        if (enabled != o->enabled)
            lines << differenceLine(QCoreApplication::translate("QObject", "Enabled:"), switchText(enabled),
                                    switchText(o->enabled));
        // With no lines the result stays empty, without a lone header. With lines, the header goes
        // in front and an empty text closes the block.
        return withHeader(headerText(name), lines);
    }
    // The entry is handed from write to write and its parameter number rises by one each time, so
    // the order here is the file format. Swapping two lines would store values under each other's
    // numbers.
    void serialize(TMrvConfigFile &codec) override
    {
        // Starts the module in the codec and writes the variant as parameter 1, which is why ten
        // entries result from the nine writes below.
        TMrvParamEntry entry = beginSerialize(codec);
        // The text is cut to the limit of 10 on writing, so a longer name does not survive a round
        // trip: "Pump station north" comes back as "Pump stati".
        codec.writeString(name, 10, entry);
        codec.writeUInt32(count, entry);
        codec.writeInt32(offset, entry);
        codec.writeFloat(gain, entry);
        // The last argument has to agree with the one in case 6 of readParameter; with only one of
        // them set, the text read would not be the text written.
        codec.writeString(pin, 4, entry, true);
        codec.writeStringList(uuids, entry);
        codec.writeByteArray(blob, entry);
        codec.writeUInt32Array(ids, 3, entry);
        codec.writeUInt32(enabled, entry);
    }
    // paramNumber picks the field, entryIndex tells the codec where the value lies. The two are
    // independent, since entries may come in another order than the numbers.
    void readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec) override
    {
        switch (paramNumber) {
        // A value of the wrong type is refused by the codec and the field keeps what it held, so
        // the result of the read needs no check here.
        case 1: codec.readUInt32(entryIndex, variant); break;
        case 2: codec.readString(entryIndex, name); break;
        case 3: codec.readUInt32(entryIndex, count); break;
        case 4: codec.readInt32(entryIndex, offset); break;
        case 5: codec.readFloat(entryIndex, gain); break;
        case 6: codec.readString(entryIndex, pin, true); break;
        // The count has to be the same three that the defaults set up and that the difference
        // lines go through.
        case 7: codec.readStringList(entryIndex, uuids, 3); break;
        case 8: codec.readByteArray(entryIndex, blob); break;
        case 9: codec.readUInt32Array(entryIndex, ids, 3); break;
        case 10: codec.readUInt32(entryIndex, enabled); break;
        // Reports the position of the entry in the file, not the parameter number, and carries on,
        // so a file with extra parameters still loads.
        default: logUnknownParameter(entryIndex);
        }
    }
};

// A module of a channel (the limit module's code): no record, no header.
class TTestChannelModule : public TMrvModule
{
public:
    // Another code makes the same fields stand for another kind: 327 takes category 2 and default
    // variant 8 from the catalogue instead of 3 and 1.
    explicit TTestChannelModule(quint32 code = 419)
        : TMrvModule(code)
    {
        setDefaults();
    }

    float level = 0;     // 2
    quint32 active = 0;  // 3

    void setDefaults() override
    {
        setDefaultVariant();
        level = 2.5f;
        active = 1;
    }
    // Hands the function code on. Without it, a module made with 327 would produce one with the
    // default 419, and so another category and variant.
    TMrvModule *newInstance() const override { return new TTestChannelModule(functionCode); }
    bool differsFrom(const TMrvModule &other) const override
    {
        const auto *o = peer<TTestChannelModule>(other);
        // The null test comes first, so the comparisons after it run only with a module of the
        // same class.
        return !o || !qFuzzyCompare(level, o->level) || active != o->active;
    }
    QStringList differencesText(const TMrvModule &other) const override
    {
        const auto *o = peer<TTestChannelModule>(other);
        if (!o)
            return {};
        QStringList lines;
        // Seven significant digits in the format of the default locale, so the text of this line
        // changes with the locale while the comparison does not.
        if (!qFuzzyCompare(level, o->level))
            lines << differenceLine(QCoreApplication::translate("QObject", "Level:"), localeFloatText(level, 7),
                                    localeFloatText(o->level, 7));
        if (active != o->active)
            lines << differenceLine(QCoreApplication::translate("QObject", "Execute at limit end too"),
                                    switchText(active), switchText(o->active));
        // No header and no closing empty text, since the lines of a module in a channel stand
        // without a block of their own.
        return lines;
    }
    void serialize(TMrvConfigFile &codec) override
    {
        // With the variant written here, the module comes to three entries: variant 1, level 2,
        // active 3.
        TMrvParamEntry entry = beginSerialize(codec);
        codec.writeFloat(level, entry);
        codec.writeUInt32(active, entry);
    }
    void readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec) override
    {
        switch (paramNumber) {
        case 1: codec.readUInt32(entryIndex, variant); break;
        case 2: codec.readFloat(entryIndex, level); break;
        case 3: codec.readUInt32(entryIndex, active); break;
        default: logUnknownParameter(entryIndex);
        }
    }
};

using TMrvModuleTestFile::TMarkingTranslator;

// Builds a file from the modules, validates it and reads it back into a codec.
QByteArray buildFile(const QList<TMrvModule *> &modules)
{
    // The modules are borrowed and written in list order. Two of the same class get instance
    // numbers by position: the first becomes 1, the second 2. The bytes go back to the caller, who
    // can validate and read them.
    TMrvConfigFile writer;
    for (TMrvModule *m : modules)
        m->serialize(writer);
    // Fixed times keep the input of the tests independent of the clock.
    writer.setChangeTimes(QDateTime(QDate(2026, 5, 1), QTime(12, 0)), QDateTime(QDate(2026, 5, 2), QTime(12, 0)));
    return writer.build();
}

// Hands every entry of the read codec to the module, as the setup's loader does for one instance.
void loadInto(TMrvModule &module, const TMrvConfigFile &codec)
{
    // There is no filter on function code or instance, so the codec may hold the entries of one
    // module only. With several in it, pick the index range by hand as roundTrip does.
    for (int i = 0; i < codec.entryCount(); ++i)
        module.readParameter(codec.entry(i).paramNumber, i, codec);
}

} // namespace

// The module base: catalogue, construction, writing and reading through the codec, and difference lines.
class TestTMrvModule : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this after each test function, also when a check failed and left it early, so
    // the German locale of valueTexts cannot reach a later test.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void catalogue()
    {
        const QVector<TMrvModuleKind> &kinds = TMrvModuleCatalogue::kinds();
        QCOMPARE(kinds.size(), 29);
        int silent = 0;
        QSet<QString> names;
        for (int i = 0; i < kinds.size(); ++i) {
            // Strictly ascending codes also rule out a code that appears twice.
            if (i > 0)
                QVERIFY(kinds.at(i - 1).functionCode < kinds.at(i).functionCode);
            // Compares addresses, not contents: the lookup has to give the table's own element,
            // and a pointer to a copy would fail here.
            QCOMPARE(TMrvModuleCatalogue::kind(kinds.at(i).functionCode), &kinds.at(i));
            QVERIFY(QByteArray(kinds.at(i).unknownParameterMessage).startsWith("Unrecognized "));
            QVERIFY(QByteArray(kinds.at(i).unknownParameterMessage).endsWith(" parameter, index"));
            names.insert(QString::fromLatin1(kinds.at(i).className));
            // A silent kind has no header, and neither has a kind inside a channel. The reverse
            // does not hold, so the two conditions are checked separately.
            if (kinds.at(i).silent) {
                ++silent;
                QVERIFY(!kinds.at(i).header);
            }
            if (TMrvModuleCatalogue::isInChannel(kinds.at(i).functionCode))
                QVERIFY(!kinds.at(i).header);
        }
        // As many different class names as rows, so no two kinds share one.
        QCOMPARE(names.size(), 29);
        QCOMPARE(silent, 9);
        // A code without a row gives null, also inside the range of used codes: 258 lies between
        // 257 and 259. Callers have to test the pointer before using it.
        QVERIFY(!TMrvModuleCatalogue::kind(0));
        QVERIFY(!TMrvModuleCatalogue::kind(258));
        QVERIFY(!TMrvModuleCatalogue::kind(281));
        // The channel question may be asked for a code that has no row; the answer is then false.
        QVERIFY(!TMrvModuleCatalogue::isInChannel(281));
        QVERIFY(!TMrvModuleCatalogue::isInChannel(421));
    }

    void catalogueRows_data()
    {
        // QtTest checks each streamed value against the type of its column, in this order. That is
        // why the numbers carry a u: a plain 257 would be an int and not fit a uint column.
        QTest::addColumn<uint>("code");
        QTest::addColumn<uint>("category");
        QTest::addColumn<uint>("variant");
        QTest::addColumn<bool>("inChannel");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QString>("message");
        QTest::newRow("system") << 257u << 1u << 1u << false << false
                                << QStringLiteral("Unrecognized system parameter, index");
        QTest::newRow("com interfaces") << 272u << 9u << 1u << false << true
                                        << QStringLiteral("Unrecognized com interface parameter, index");
        QTest::newRow("sms listening") << 280u << 9u << 1u << false << false
                                       << QStringLiteral("Unrecognized SMS Command Query parameter, index");
        QTest::newRow("channel") << 304u << 1u << 1u << true << false
                                 << QStringLiteral("Unrecognized channel parameter, index");
        QTest::newRow("trigger") << 306u << 1u << 1u << true << false
                                 << QStringLiteral("Unrecognized trigger parameter, index");
        QTest::newRow("pressure") << 320u << 2u << 1u << true << false
                                  << QStringLiteral("Unrecognized pressure sensor parameter, index");
        // The sensor rows share category 2, and the variant tells them apart: 320 has 1, 321 has
        // 2, 326 has 7 and 327 has 8.
        QTest::newRow("water temperature") << 321u << 2u << 2u << true << false
                                           << QStringLiteral("Unrecognized water temperature parameter, index");
        QTest::newRow("power consumption") << 326u << 2u << 7u << true << true
                                           << QStringLiteral("Unrecognized power consumption parameter, index");
        QTest::newRow("processed value") << 327u << 2u << 8u << true << false
                                         << QStringLiteral("Unrecognized processed value sensor parameter, index");
        QTest::newRow("storage") << 384u << 4u << 1u << true << true
                                 << QStringLiteral("Unrecognized storage parameter, index");
        QTest::newRow("extremes") << 420u << 3u << 1u << true << true
                                  << QStringLiteral("Unrecognized extremes parameter, index");
    }
    void catalogueRows()
    {
        QFETCH(uint, code);
        QFETCH(uint, category);
        QFETCH(uint, variant);
        QFETCH(bool, inChannel);
        QFETCH(bool, silent);
        QFETCH(QString, message);
        const TMrvModuleKind *k = TMrvModuleCatalogue::kind(code);
        // Leaves the test on null, before the lines below read through the pointer.
        QVERIFY(k);
        QCOMPARE(k->category, category);
        QCOMPARE(k->defaultVariant, variant);
        QCOMPARE(TMrvModuleCatalogue::isInChannel(code), inChannel);
        QCOMPARE(k->silent, silent);
        QCOMPARE(QString::fromLatin1(k->unknownParameterMessage), message);
    }

    void construction()
    {
        TTestListModule list;
        QCOMPARE(list.functionCode, 259u);
        QCOMPARE(list.category, 9u);
        QCOMPARE(list.variant, 1u);
        QVERIFY(!list.isInChannel());
        TTestChannelModule channel;
        QCOMPARE(channel.functionCode, 419u);
        QCOMPARE(channel.category, 3u);
        QVERIFY(channel.isInChannel());
        channel.variant = 3; // made for channel 3
        // Shows that the reset covers the base's variant too: 3 goes back to the 1 that the
        // catalogue gives for 419.
        channel.setDefaults();
        QCOMPARE(channel.variant, 1u);
        // A sensor class's variant is its sensor kind.
        TTestChannelModule sensor(327);
        QCOMPARE(sensor.category, 2u);
        QCOMPARE(sensor.variant, 8u);
        // newInstance returns a plain pointer that the caller has to delete; the unique_ptr does
        // so even when a check fails and the test ends early.
        std::unique_ptr<TMrvModule> fresh(sensor.newInstance());
        QCOMPARE(fresh->variant, 8u);
    }

    void newInstanceHoldsDefaults()
    {
        TTestListModule changed;
        changed.name = QStringLiteral("Changed");
        changed.count = 77;
        changed.variant = 4;
        std::unique_ptr<TMrvModule> fresh(changed.newInstance());
        // The cast gives null unless the new object really is of the same class, so it tests the
        // class as well as giving access to the fields.
        auto *m = dynamic_cast<TTestListModule *>(fresh.get());
        QVERIFY(m);
        QCOMPARE(m->name, QStringLiteral("Action 1"));
        QCOMPARE(m->count, 5u);
        QCOMPARE(m->variant, 1u);
        QVERIFY(changed.differsFrom(*m));
    }

    void roundTrip()
    {
        TTestListModule first;
        first.variant = 9;
        first.name = QStringLiteral("Pump station north"); // cut to 10 bytes on writing
        // Above 2147483647, the largest qint32, so a value that passed through a signed number on
        // the way would show.
        first.count = 4000000000u;
        first.offset = -570;
        first.gain = 9.81f;
        first.pin = QStringLiteral("1234");
        first.uuids = QStringList{QStringLiteral("a"), QString(), QStringLiteral("c")};
        // The length is given because the third byte is zero; without it the array would end after
        // two bytes.
        first.blob = QByteArray("\x01\x02\x00\x03", 4);
        first.ids = {1, 2, 3};
        // A switch holding 2 counts as on, but the number has to come back as 2 and not be reduced
        // to 1.
        first.enabled = 2;
        TTestListModule second;
        TTestChannelModule inChannel;
        inChannel.variant = 7;
        inChannel.level = -0.125f;

        // The order fixes the indexes used below: entries 0 to 9 for the first module, 10 to 19
        // for the second, 20 to 22 for the channel module.
        const QByteArray file = buildFile({&first, &second, &inChannel});
        QString error;
        QVERIFY2(TMrvConfigFile::validate(file, error), qPrintable(error));
        TMrvConfigFile reader;
        reader.read(file);

        // Ten entries for each list module, three for the channel module; records only outside a channel.
        QCOMPARE(reader.entryCount(), 23);
        // The reader skips the module table: read it from the bytes, after the 23 entries and the terminator.
        const int records = TMrvConfigFile::HeaderSize + 24 * TMrvConfigFile::EntrySize;
        // A record is six 32-bit numbers, led by category, function code and instance. The two
        // differ only in the third, 1 and 2.
        const quint32 expectedRecords[2][6] = {{9, 259, 1, 0, 0, 0}, {9, 259, 2, 0, 0, 0}};
        for (int r = 0; r < 2; ++r) {
            // For example, r = 1 and f = 2 reads at byte 24 + 8 = 32 of the table, the instance of
            // the second record, where 2 is expected.
            for (int f = 0; f < 6; ++f)
                QCOMPARE(qFromLittleEndian<quint32>(file.constData() + records + 24 * r + 4 * f),
                         expectedRecords[r][f]);
        }
        // The value area follows the two records at once: the channel module added none.
        QCOMPARE(reader.entry(0).dataOffset, quint32(records + 2 * TMrvConfigFile::RecordSize));
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(reader.entry(i).functionCode, 259u);
            QCOMPARE(reader.entry(i).instance, 1u);
            QCOMPARE(reader.entry(i).paramNumber, quint32(i + 1));
            QCOMPARE(reader.entry(10 + i).instance, 2u);
        }
        QCOMPARE(reader.entry(20).functionCode, 419u);
        QCOMPARE(reader.entry(20).paramNumber, 1u);

        // Only the first ten entries are handed over. Going on to entry 10 would overwrite the
        // fields with the defaults of the second module.
        TTestListModule back;
        for (int i = 0; i < 10; ++i)
            back.readParameter(reader.entry(i).paramNumber, i, reader);
        QCOMPARE(back.variant, 9u);
        QCOMPARE(back.name, QStringLiteral("Pump stati"));
        QCOMPARE(back.count, 4000000000u);
        QCOMPARE(back.offset, -570);
        QCOMPARE(back.gain, 9.81f);
        QCOMPARE(back.pin, QStringLiteral("1234"));
        QCOMPARE(back.uuids, first.uuids);
        QCOMPARE(back.blob, first.blob);
        QCOMPARE(back.ids, first.ids);
        QCOMPARE(back.enabled, 2u);
        // The name was cut on writing, so the source takes over the short form; otherwise that one
        // intended change would make the modules differ.
        first.name = back.name;
        QVERIFY(!back.differsFrom(first));
        QVERIFY(back.differencesText(first).isEmpty());

        TTestChannelModule channelBack;
        for (int i = 20; i < 23; ++i)
            channelBack.readParameter(reader.entry(i).paramNumber, i, reader);
        QCOMPARE(channelBack.variant, 7u);
        QCOMPARE(channelBack.level, -0.125f);
        QCOMPARE(channelBack.active, 1u);

        // Written again, parameter 1 still carries the value read from the file.
        TMrvConfigFile again;
        again.read(buildFile({&channelBack}));
        quint32 variant = 0;
        // Entry 0 is parameter 1 of the only module in this file.
        QVERIFY(again.readUInt32(0, variant));
        QCOMPARE(variant, 7u);
    }

    void readParameterSkipsUnknownAndWrongValues()
    {
        // A file whose parameters come out of order, with a parameter number the class does not know and
        // values of the wrong type, written by a module of another layout under the same function code.
        class TOtherLayout : public TTestChannelModule
        {
        public:
            void serialize(TMrvConfigFile &codec) override
            {
                // beginModule writes no variant of its own, unlike beginSerialize, so the five
                // writes below give exactly five entries.
                TMrvParamEntry entry = codec.beginModule(functionCode);
                // Setting the number by hand moves the count: the next write uses 3, and the one
                // after it 4 without being told. The entries end up as 3, 4, 1, 2, 42 at the
                // indexes 0 to 4.
                entry.paramNumber = 3;
                codec.writeString(QStringLiteral("not a number"), -1, entry); // 3: wrong type
                codec.writeUInt32(42, entry);                                  // 4: unknown
                entry.paramNumber = 1;
                codec.writeUInt32(5, entry);                                   // 1: channel 5
                codec.writeFloat(7.5f, entry);                                 // 2: taken
                entry.paramNumber = 42;
                codec.writeUInt32(1, entry);                                   // 42: unknown
            }
        } other;
        TMrvConfigFile reader;
        reader.read(buildFile({&other}));
        QCOMPARE(reader.entryCount(), 5);

        TTestChannelModule module;
        // Differs from the default 1, so a field that was kept can be told from one that was
        // reset.
        module.active = 9;
        // Has to exist before the load, as the messages are logged while the entries are read.
        TLogCapture log;
        loadInto(module, reader);
        QCOMPARE(module.variant, 5u);
        QCOMPARE(module.level, 7.5f);
        QCOMPARE(module.active, 9u); // the text was refused, the field kept
        // The index is the position in the file: parameter 4 stands at index 1, parameter 42 at
        // index 4.
        QVERIFY(log.contains(QStringLiteral("Unrecognized limit parameter, index 1")));
        QVERIFY(log.contains(QStringLiteral("Unrecognized limit parameter, index 4")));
        QVERIFY(log.contains(QStringLiteral("Error decoding quint32 parameter at index 0")));
    }

    void missingParametersKeepDefaults()
    {
        TTestListModule source;
        source.name = QStringLiteral("Only name");
        TMrvConfigFile writer;
        // The module gets a single entry, parameter 2, and not even a variant.
        TMrvParamEntry entry = writer.beginModule(259);
        entry.paramNumber = 2;
        writer.writeString(source.name, 10, entry);
        writer.setChangeTimes(QDateTime::currentDateTime(), QDateTime::currentDateTime());
        TMrvConfigFile reader;
        reader.read(writer.build());
        TTestListModule module;
        // Not the default 1, so loading that reset the module first would be noticed. Loading
        // overwrites what the file contains and leaves the rest as it was.
        module.variant = 3;
        loadInto(module, reader);
        QCOMPARE(module.name, QStringLiteral("Only name"));
        QCOMPARE(module.variant, 3u);
        QCOMPARE(module.count, 5u);
        QCOMPARE(module.uuids.size(), 3);
    }

    void differenceLine_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");
        // A label that ends in a colon gets just a blank after it. A blank already behind the
        // colon stays, so "Server type: " leads to two blanks.
        QTest::newRow("colon") << QStringLiteral("Number:")
                               << QStringLiteral("Number: Quillmar = 0000000001, Station = 0000000002");
        QTest::newRow("colon and blank") << QStringLiteral("Server type: ")
                                         << QStringLiteral("Server type:  Quillmar = 0000000001, Station = 0000000002");
        QTest::newRow("no colon") << QStringLiteral("Execute at limit end too")
                                  << QStringLiteral("Execute at limit end too: Quillmar = 0000000001, Station = 0000000002");
        // Only a colon at the end counts: "a:b" still gets one added, and so does the empty label.
        QTest::newRow("colon inside") << QStringLiteral("a:b")
                                      << QStringLiteral("a:b: Quillmar = 0000000001, Station = 0000000002");
        QTest::newRow("empty") << QString() << QStringLiteral(": Quillmar = 0000000001, Station = 0000000002");
    }
    void differenceLine()
    {
        QFETCH(QString, label);
        QFETCH(QString, expected);
        // The class prefix is needed because this test slot has the same name and would hide the
        // method.
        QCOMPARE(TMrvModule::differenceLine(label, QStringLiteral("0000000001"), QStringLiteral("0000000002")),
                 expected);
    }

    void valueTexts()
    {
        QCOMPARE(TMrvModule::differenceLine(QStringLiteral("UUID"), 1, QStringLiteral("x"), QStringLiteral("y")),
                 QStringLiteral("UUID 1: Quillmar = x, Station = y"));
        // Twenty characters pass unchanged. With 21, the first 17 stay and three dots follow,
        // which makes 20 again.
        QCOMPARE(TMrvModule::elidedText(QStringLiteral("abcdefghijklmnopqrst")),
                 QStringLiteral("abcdefghijklmnopqrst"));
        QCOMPARE(TMrvModule::elidedText(QStringLiteral("abcdefghijklmnopqrstu")),
                 QStringLiteral("abcdefghijklmnopq..."));
        // The casts choose between the signed and the unsigned form; read as signed, the first
        // value would come out as -1.
        QCOMPARE(TMrvModule::numberText(quint32(4294967295u)), QStringLiteral("4294967295"));
        QCOMPARE(TMrvModule::numberText(qint32(-570)), QStringLiteral("-570"));
        // Six significant digits unless told otherwise, so 1234567 turns into 1.23457e+06 and
        // needs the 7 to be shown in full.
        QCOMPARE(TMrvModule::floatText(1.0f), QStringLiteral("1"));
        QCOMPARE(TMrvModule::floatText(9.81f), QStringLiteral("9.81"));
        QCOMPARE(TMrvModule::floatText(0.0000123f), QStringLiteral("1.23e-05"));
        QCOMPARE(TMrvModule::floatText(1234567.0f), QStringLiteral("1.23457e+06"));
        QCOMPARE(TMrvModule::floatText(1234567.0f, 7), QStringLiteral("1234567"));
        QCOMPARE(TMrvModule::switchText(2), QStringLiteral("ON"));
        QCOMPARE(TMrvModule::switchText(0), QStringLiteral("OFF"));
        QCOMPARE(TMrvModule::durationText(0), QStringLiteral("00:00:00"));
        // 3661 is 3600 + 60 + 1. Hours do not wrap into days: 90000 seconds are 25 hours.
        QCOMPARE(TMrvModule::durationText(3661), QStringLiteral("01:01:01"));
        QCOMPARE(TMrvModule::durationText(90000), QStringLiteral("25:00:00"));
        // Beyond what milliseconds in 32 bits can hold.
        QCOMPARE(TMrvModule::durationText(4294967295u), QStringLiteral("1193046:28:15"));
        QCOMPARE(TMrvModule::intervalText(300), QStringLiteral("00:05:00"));
        // An interval can have no text at all: 7 gives an empty one, where 300 gives five minutes.
        QCOMPARE(TMrvModule::intervalText(7), QString());
        const QStringList choices{QStringLiteral("XML"), QStringLiteral("BIN")};
        QCOMPARE(TMrvModule::choiceText(choices, 1), QStringLiteral("BIN"));
        // An index outside the list, above or below, is shown as its number, so an unexpected
        // value in a file stays visible.
        QCOMPARE(TMrvModule::choiceText(choices, 2), QStringLiteral("2"));
        QCOMPARE(TMrvModule::choiceText(choices, -1), QStringLiteral("-1"));

        // Only localeFloatText follows the default locale; floatText keeps the point. The locale
        // is left set here, and cleanup puts it back.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(TMrvModule::localeFloatText(9.81f), QStringLiteral("9,81"));
        QCOMPARE(TMrvModule::localeFloatText(9.81f, 7), QStringLiteral("9,81"));
        QCOMPARE(TMrvModule::floatText(9.81f), QStringLiteral("9.81"));
    }

    void differencesOutsideChannel()
    {
        TTestListModule program;
        TTestListModule station;
        QVERIFY(!program.differsFrom(station));
        QVERIFY(program.differencesText(station).isEmpty());

        // Names differing in letter case only do not differ.
        station.name = program.name.toUpper();
        QVERIFY(!program.differsFrom(station));
        QVERIFY(program.differencesText(station).isEmpty());

        station.count = 6;
        QVERIFY(program.differsFrom(station));
        // The header shows "Action 1", the name of the module the method is called on, although
        // the other one is now called "ACTION 1".
        QCOMPARE(program.differencesText(station),
                 (QStringList{QStringLiteral("-- Action \"Action 1\" settings --"),
                              QStringLiteral("Count: Quillmar = 5, Station = 6"), QString()}));

        // Lines in the class's order; a secret shows no value; the UUID lines carry their index.
        station.pin = QStringLiteral("9999");
        station.uuids[1] = QStringLiteral("u2");
        station.enabled = 1;
        // The count set earlier still differs, so its line appears again ahead of the new ones.
        const QStringList lines = program.differencesText(station);
        QCOMPARE(lines,
                 (QStringList{QStringLiteral("-- Action \"Action 1\" settings --"),
                              QStringLiteral("Count: Quillmar = 5, Station = 6"), QStringLiteral("PIN differs"),
                              QStringLiteral("UUID 2: Quillmar = , Station = u2"),
                              QStringLiteral("Enabled: Quillmar = OFF, Station = ON"), QString()}));
        // Searches all lines joined together, so the PIN would be found wherever it turned up.
        QVERIFY(!lines.join(QLatin1Char('\n')).contains(QStringLiteral("9999")));
    }

    void differencesInChannel()
    {
        TTestChannelModule program;
        TTestChannelModule station;
        QVERIFY(program.differencesText(station).isEmpty());
        station.active = 0;
        QCOMPARE(program.differencesText(station),
                 QStringList{QStringLiteral("Execute at limit end too: Quillmar = ON, Station = OFF")});
        QVERIFY(program.differsFrom(station));
    }

    void translatedTexts()
    {
        TMarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        TTestListModule program;
        TTestListModule station;
        station.enabled = 1;
        // The texts are looked up at the moment of the call, so the lines have to be made while
        // the translator is installed.
        const QStringList lines = program.differencesText(station);
        QCoreApplication::removeTranslator(&translator);
        // The mark shows what is translated as a unit: the header once, with the name put in
        // afterwards, and the label and the two switch words each by themselves.
        QCOMPARE(lines,
                 (QStringList{QStringLiteral("xx:-- Action \"Action 1\" settings --"),
                              QStringLiteral("xx:Enabled: Quillmar = xx:OFF, Station = xx:ON"), QString()}));
    }

    void modulesOfAnotherClassAreNeverRead()
    {
        TTestListModule list;
        TTestChannelModule channel;
        // Asked in both directions, because each class does its own peer test before it touches a
        // field.
        QVERIFY(list.differsFrom(channel));
        QVERIFY(list.differencesText(channel).isEmpty());
        QVERIFY(channel.differsFrom(list));
    }
};

// The test class is declared in this source file, so the moc output has to be included after it;
// otherwise the code behind Q_OBJECT would be missing at link time.
QUILLMAR_TEST_MAIN(TestTMrvModule)

#include "tst_tmrvmodule.moc"
