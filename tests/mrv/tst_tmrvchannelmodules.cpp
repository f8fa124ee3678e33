/*
 * Tests the module classes of a channel against one table whose rows hold a class's function code,
 * a factory, its default parameter values, a change and the values after it. The generic tests run
 * over that table and send a module through serialize, the file bytes, the reader and
 * readParameter, then compare modules by fields, difference lines or whole files. Further tests
 * look at single classes: list length, cut texts, difference lines, units and translation.
 * Defaults and number texts depend on the default locale, so it is set before each test and must
 * be in place before a module is constructed.
 */
#include "tlogcapture.h"
#include "tmrvchannelmodule.h"
#include "tmrvconfigfile.h"
#include "tmrvinstantaneousmodule.h"
#include "tmrvloggerhumiditysensormodule.h"
#include "tmrvloggertemperaturesensormodule.h"
#include "tmrvmodulecatalogue.h"
#include "tmrvpowerconsumptionsensormodule.h"
#include "tmrvpressuresensormodule.h"
#include "tmrvprocessedvaluesensormodule.h"
#include "tmrvrssisensormodule.h"
#include "tmrvstoragemodule.h"
#include "tmrvsupplyvoltagesensormodule.h"
#include "tmrvtriggermodule.h"
#include "tmrvwatertemperaturesensormodule.h"
#include "ttestenv.h"
#include "tmrvmoduletestfile.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>
#include <typeinfo>

namespace {

using Change = std::function<void(TMrvModule &)>;

// Applies f to the module as the class T.
template<class T>
Change as(std::function<void(T &)> f)
{
    // The cast is to a reference, so a change paired with the wrong class throws std::bad_cast
    // instead of writing into a foreign object. The lambda holds its own copy of f and may outlive
    // this call.
    return [f](TMrvModule &m) { f(dynamic_cast<T &>(m)); };
}

// One module class of a channel: how to make one, and its parameters from 2 on as the file carries them.
struct ModuleClass
{
    // Serves both as the row tag and as the search key of moduleClass, so it has to be unique: the
    // search stops at the first match.
    const char *name;
    quint32 functionCode;
    // Returns a new object that the caller owns; the tests put it into a unique_ptr at once.
    std::function<TMrvModule *()> make;
    // Values of parameters 2.. after setDefaults (metric locale), then after `change`: quint32, float, QString
    // or QStringList, which also says the value's type in the file.
    QVariantList defaults;
    // Empty for a class without parameters from 2 on. Calling an empty std::function throws, so
    // the generic tests check it before use.
    Change change;
    // Has the same length and value types as defaults, because the tests derive parameter counts
    // from one list and the values written from either.
    QVariantList changed;
};

// Three different, non-empty texts, so that a lost, swapped or left-over list element shows.
const QStringList kUuids{QStringLiteral("9a3c-01"), QStringLiteral("9a3c-02"), QStringLiteral("9a3c-03")};

const QList<ModuleClass> &moduleClasses()
{
    // Built on the first call and kept until the program ends, so the pointers moduleClass hands
    // out stay valid. The literal suffixes matter: roundTrip picks the reading method by the
    // QVariant type, so 0u is read as quint32 and 9.81f as float, while a plain 0 would be an int
    // and end up in the string list branch.
    static const QList<ModuleClass> classes{
        {"channel", 304, [] { return new TMrvChannelModule; },
         {QStringLiteral("0001"), QString(), QString(), 0u, QStringList{QString(), QString(), QString()}},
         as<TMrvChannelModule>([](TMrvChannelModule &m) {
             // The values below follow the parameter order: number is parameter 2, name 3, unit 4,
             // rightDigits 5 and uuids 6. Parameter 1 is the variant, which the table leaves out.
             m.number = QStringLiteral("0012");
             m.name = QStringLiteral("Level Brook Weir");
             m.unit = QStringLiteral("ft");
             m.rightDigits = 2;
             m.uuids = kUuids;
         }),
         {QStringLiteral("0012"), QStringLiteral("Level Brook Weir"), QStringLiteral("ft"), 2u, kUuids}},
        {"instantaneous", 305, [] { return new TMrvInstantaneousModule; }, {0u, 0u, 0u},
         as<TMrvInstantaneousModule>([](TMrvInstantaneousModule &m) {
             m.observationEnabled = 1;
             m.updateMeasuredValue = 2;
             // The highest bit is set, so a conversion through a signed or narrower type on the
             // way to the file and back would show.
             m.reserved4 = 0xDEADBEEF;
         }),
         {1u, 2u, 0xDEADBEEFu}},
        {"trigger", 306, [] { return new TMrvTriggerModule; }, {3600u},
         as<TMrvTriggerModule>([](TMrvTriggerModule &m) { m.samplingInterval = 300; }), {300u}},
        {"pressure", 320, [] { return new TMrvPressureSensorModule; },
         {0xFFFFFFFFu, 0u, 0u, 0u, 1u, 9.81f, 0.99997f},
         as<TMrvPressureSensorModule>([](TMrvPressureSensorModule &m) {
             // Each field gets a value other than its default, so a parameter that is not written
             // or not read back cannot pass by chance.
             m.reserved2 = 17;
             m.measurementType = 1;
             m.pressureUnit = 1;
             m.levelUnit = 3;
             m.measurementMode = 0;
             m.gravity = 9.80665f;
             m.waterDensity = 1.025f;
         }),
         {17u, 1u, 1u, 3u, 0u, 9.80665f, 1.025f}},
        {"water temperature", 321, [] { return new TMrvWaterTemperatureSensorModule; }, {0u},
         as<TMrvWaterTemperatureSensorModule>([](TMrvWaterTemperatureSensorModule &m) { m.temperatureUnit = 1; }),
         {1u}},
        {"supply voltage", 322, [] { return new TMrvSupplyVoltageSensorModule; }, {}, {}, {}},
        {"rssi", 323, [] { return new TMrvRssiSensorModule; }, {}, {}, {}},
        {"logger temperature", 324, [] { return new TMrvLoggerTemperatureSensorModule; }, {}, {}, {}},
        {"logger humidity", 325, [] { return new TMrvLoggerHumiditySensorModule; }, {}, {}, {}},
        {"power consumption", 326, [] { return new TMrvPowerConsumptionSensorModule; }, {}, {}, {}},
        {"processed value", 327, [] { return new TMrvProcessedValueSensorModule; }, {1u, 0u},
         as<TMrvProcessedValueSensorModule>([](TMrvProcessedValueSensorModule &m) {
             m.inputChannel = 4;
             m.useRawValue = 1;
         }),
         {4u, 1u}},
        {"storage", 384, [] { return new TMrvStorageModule; }, {}, {}, {}},
    };
    return classes;
}

// Returns null for an unknown name. The tests use the result without a check, so a name given in a
// data row must match a table name exactly.
const ModuleClass *moduleClass(const QString &name)
{
    for (const ModuleClass &c : moduleClasses()) {
        if (name == QLatin1String(c.name))
            return &c;
    }
    return nullptr;
}

// Lets write fill a file and returns its bytes. The change times are constants, so they cannot
// make two files with equal content differ, which the byte comparisons in the tests depend on.
QByteArray buildFile(const std::function<void(TMrvConfigFile &)> &write)
{
    TMrvConfigFile writer;
    write(writer);
    writer.setChangeTimes(QDateTime(QDate(2026, 5, 1), QTime(12, 0)), QDateTime(QDate(2026, 5, 2), QTime(12, 0)));
    return writer.build();
}

// Comparing these bytes is stricter than differsFrom: it also covers written fields that
// differsFrom passes over, such as the variant and reserved4 of the instantaneous module.
QByteArray fileOf(TMrvModule &module)
{
    return buildFile([&module](TMrvConfigFile &codec) { module.serialize(codec); });
}

// Hands every entry of the file to the module, as the setup's loader does for one module instance.
void loadInto(TMrvModule &module, const QByteArray &file)
{
    // The parameter number tells the module which field is meant, and the index tells the reader
    // where the value is. Function codes are not looked at here, so the file must hold entries of
    // this one module only.
    TMrvConfigFile reader;
    reader.read(file);
    for (int i = 0; i < reader.entryCount(); ++i)
        module.readParameter(reader.entry(i).paramNumber, i, reader);
}

using TMrvModuleTestFile::TMarkingTranslator;

} // namespace

// Lets QTest::addColumn and QFETCH carry a Change as a column type. The macro has to stand at
// global scope, outside the unnamed namespace, and before the first such use.
Q_DECLARE_METATYPE(Change)

// The channel module, the instantaneous, trigger and storage modules and the eight sensor modules.
class TestTMrvChannelModules : public QObject
{
    Q_OBJECT

private:
    // Kept out of the private slots, because Qt Test would otherwise run it as a test of its own.
    // It is shared by the data functions that need one row per class.
    void classRows()
    {
        QTest::addColumn<QString>("name");
        for (const ModuleClass &c : moduleClasses())
            QTest::newRow(c.name) << QString::fromLatin1(c.name);
    }

private slots:
    // Qt Test calls this before every data row. The German locale gives metric defaults and a
    // decimal comma, so gravity appears as 9,81 in the expected difference lines.
    void init() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void agreesWithCatalogue_data() { classRows(); }
    void agreesWithCatalogue()
    {
        QFETCH(QString, name);
        const ModuleClass *c = moduleClass(name);
        std::unique_ptr<TMrvModule> module(c->make());
        const TMrvModuleKind *k = TMrvModuleCatalogue::kind(c->functionCode);
        // Must come before the lines that dereference k; a failing QVERIFY leaves the function at
        // once.
        QVERIFY(k);
        QCOMPARE(module->functionCode, c->functionCode);
        QCOMPARE(module->category, k->category);
        QCOMPARE(module->variant, k->defaultVariant);
        QVERIFY(module->isInChannel());
        // Only function code 304 heads a channel; the other classes in the table are placed inside
        // one.
        QCOMPARE(k->place, c->functionCode == 304 ? TMrvModulePlace::ChannelHead : TMrvModulePlace::InChannel);

        // A new instance is a module of the same class with the defaults, whatever the receiver holds.
        module->variant = 9;
        if (c->change)
            c->change(*module);
        std::unique_ptr<TMrvModule> fresh(module->newInstance());
        // typeid on the dereferenced pointers gives the class of the object itself, so a
        // newInstance that returned a base or sibling class would be noticed.
        QCOMPARE(typeid(*fresh), typeid(*module));
        QCOMPARE(fresh->variant, k->defaultVariant);
        std::unique_ptr<TMrvModule> made(c->make());
        // Compares the files and not only the fields, so a reserved parameter copied from the
        // changed receiver would be found as well.
        QCOMPARE(fileOf(*fresh), fileOf(*made));

        // The silent classes never differ, however their parameters stand.
        if (k->silent) {
            QVERIFY(!module->differsFrom(*made));
            QVERIFY(module->differencesText(*made).isEmpty());
        } else {
            // The variant set above does not count as a difference, so the row's change must touch
            // a compared field, as with the trigger's sampling interval going from 3600 to 300.
            QVERIFY(module->differsFrom(*made));
        }
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("changed");
        for (const ModuleClass &c : moduleClasses()) {
            QTest::addRow("%s defaults", c.name) << QString::fromLatin1(c.name) << false;
            if (c.change)
                QTest::addRow("%s changed", c.name) << QString::fromLatin1(c.name) << true;
        }
    }
    void roundTrip()
    {
        QFETCH(QString, name);
        QFETCH(bool, changed);
        const ModuleClass *c = moduleClass(name);
        std::unique_ptr<TMrvModule> module(c->make());
        if (changed) {
            c->change(*module);
            // A variant other than the default proves that parameter 1 is written and read back
            // too.
            module->variant = 3; // made for channel 3
        }
        const QVariantList expected = changed ? c->changed : c->defaults;
        const QByteArray file = fileOf(*module);
        QString error;
        QVERIFY2(TMrvConfigFile::validate(file, error), qPrintable(error));

        // The parameters in number order, each with its type, and no module record: the setup chains a
        // channel's modules itself.
        TMrvConfigFile reader;
        reader.read(file);
        // One entry for the variant plus one per listed value: 8 for the pressure sensor, 2 for
        // the trigger and 1 for storage, whose list is empty.
        QCOMPARE(reader.entryCount(), 1 + expected.size());
        // The first value has to start right behind the header and the records, with room for one
        // record more than entryCount. The trigger's 2 entries therefore put it at the header size
        // plus three records.
        const int records = TMrvConfigFile::HeaderSize + (reader.entryCount() + 1) * TMrvConfigFile::EntrySize;
        QCOMPARE(reader.entry(0).dataOffset, quint32(records));
        for (int i = 0; i < reader.entryCount(); ++i) {
            QCOMPARE(reader.entry(i).functionCode, c->functionCode);
            QCOMPARE(reader.entry(i).paramNumber, quint32(i + 1));
        }
        quint32 variant = 0;
        QVERIFY(reader.readUInt32(0, variant));
        QCOMPARE(variant, module->variant);
        // Entry 0 is the variant, so list position p is entry p + 1 and parameter number p + 2.
        // The failure messages print i + 1, which is the parameter number: p = 0 reports 2.
        for (int p = 0; p < expected.size(); ++p) {
            const QVariant &value = expected.at(p);
            const int i = p + 1;
            // Each branch uses the reading method of one type, so a right value stored under a
            // wrong type fails here. Converting through QVariant alone would hide that.
            if (value.userType() == QMetaType::UInt) {
                quint32 u = 0;
                QVERIFY2(reader.readUInt32(i, u), qPrintable(QString::number(i + 1)));
                QCOMPARE(u, value.toUInt());
            } else if (value.userType() == QMetaType::Float) {
                float f = 0;
                QVERIFY2(reader.readFloat(i, f), qPrintable(QString::number(i + 1)));
                // QCOMPARE allows floats a small relative difference; the byte comparison at the
                // end of the test is what requires the float to survive reading and writing
                // unchanged.
                QCOMPARE(f, value.toFloat());
            } else if (value.userType() == QMetaType::QString) {
                QString s;
                QVERIFY2(reader.readString(i, s), qPrintable(QString::number(i + 1)));
                QCOMPARE(s, value.toString());
            } else {
                QStringList l;
                QVERIFY2(reader.readStringList(i, l, 3), qPrintable(QString::number(i + 1)));
                QCOMPARE(l, value.toStringList());
            }
        }

        // Read into a fresh module: nothing differs, and it writes the same file again.
        std::unique_ptr<TMrvModule> back(c->make());
        // Both checks are needed: differsFrom ignores some fields, and equal bytes alone would not
        // show that the comparison of two equal modules stays quiet.
        loadInto(*back, file);
        QCOMPARE(back->variant, module->variant);
        QVERIFY(!back->differsFrom(*module));
        QVERIFY(back->differencesText(*module).isEmpty());
        QCOMPARE(fileOf(*back), file);
    }

    void unknownParameterIsLoggedAndSkipped_data() { classRows(); }
    void unknownParameterIsLoggedAndSkipped()
    {
        QFETCH(QString, name);
        const ModuleClass *c = moduleClass(name);
        std::unique_ptr<TMrvModule> source(c->make());
        if (c->change)
            c->change(*source);
        source->variant = 6;
        // The class's parameters with an unknown number amidst them, as a later firmware might write.
        const int count = 1 + c->defaults.size();
        // The unknown entry is written first and so has index 0, followed by the module's regular
        // parameters. Its number is one above the highest known: the trigger has parameters 1 and
        // 2, so it gets 3.
        const QByteArray file = buildFile([&](TMrvConfigFile &codec) {
            TMrvParamEntry entry = codec.beginModule(c->functionCode);
            entry.paramNumber = quint32(count + 1);
            codec.writeUInt32(77, entry);
            source->serialize(codec);
        });
        std::unique_ptr<TMrvModule> module(c->make());
        TLogCapture log;
        loadInto(*module, file);
        const QString message = QString::fromLatin1(TMrvModuleCatalogue::kind(c->functionCode)->unknownParameterMessage);
        // The catalogue's message is followed by the entry's index, here 0. The next check holds
        // the message to an ending after which a bare number reads properly.
        QVERIFY2(log.contains(message + QStringLiteral(" 0")), qPrintable(log.lines().join(QLatin1Char('\n'))));
        QVERIFY(message.endsWith(QLatin1String(" parameter, index")));
        // Equal files show that reading went on after the unknown entry: the variant 6 and the
        // changed values that follow it have all arrived.
        QCOMPARE(fileOf(*module), fileOf(*source));
    }

    void wrongTypesKeepFields_data() { classRows(); }
    void wrongTypesKeepFields()
    {
        QFETCH(QString, name);
        const ModuleClass *c = moduleClass(name);
        // Every parameter in the other form: numbers as texts, texts as numbers.
        const QByteArray file = buildFile([c](TMrvConfigFile &codec) {
            // No parameter numbers are set here: the loop counts on each write moving the entry on
            // to the next one, beginning with the variant, which is written as a text.
            TMrvParamEntry entry = codec.beginModule(c->functionCode);
            codec.writeString(QStringLiteral("7"), -1, entry);
            for (const QVariant &value : c->changed) {
                if (value.userType() == QMetaType::QString || value.userType() == QMetaType::QStringList)
                    codec.writeUInt32(5, entry);
                else
                    codec.writeString(QStringLiteral("5"), -1, entry);
            }
        });
        std::unique_ptr<TMrvModule> module(c->make());
        // The fields start from changed values, so keeping a field can be told from resetting it:
        // after the unreadable entry the trigger must still hold 300, not its default 3600.
        if (c->change)
            c->change(*module);
        module->variant = 2;
        std::unique_ptr<TMrvModule> before(c->make());
        if (c->change)
            c->change(*before);
        before->variant = 2;
        // The cast gives null for the other classes, so only the channel's expectation is
        // adjusted. Its remaining fields must keep their values like those of any other class.
        if (auto *channel = dynamic_cast<TMrvChannelModule *>(before.get()))
            channel->uuids = QStringList{QString(), QString(), QString()}; // an unreadable list reads as empty
        TLogCapture log;
        loadInto(*module, file);
        QCOMPARE(fileOf(*module), fileOf(*before));
        // Each row logs this, whatever the class, because entry 0 is the variant written as a
        // text. The variant then stays 2 and does not become 7.
        QVERIFY(log.contains(QStringLiteral("Error decoding quint32 parameter at index 0")));
    }

    void uuidsAreAlwaysThree_data()
    {
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("two") << QStringList{QStringLiteral("a"), QStringLiteral("b")}
                             << QStringList{QStringLiteral("a"), QStringLiteral("b"), QString()};
        QTest::newRow("five") << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                             QStringLiteral("d"), QStringLiteral("e")}
                              << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        QTest::newRow("none") << QStringList() << QStringList{QString(), QString(), QString()};
    }
    void uuidsAreAlwaysThree()
    {
        QFETCH(QStringList, written);
        QFETCH(QStringList, expected);
        const QByteArray file = buildFile([&written](TMrvConfigFile &codec) {
            // Only parameter 6 is written, so this file holds nothing but the list; it need not be
            // a complete module to be loaded.
            TMrvParamEntry entry = codec.beginModule(304);
            entry.paramNumber = 6;
            codec.writeStringList(written, entry);
        });
        TMrvChannelModule module;
        // Filled beforehand so that old elements would show: after the file with two texts the
        // third must be empty, not 9a3c-03.
        module.uuids = kUuids;
        loadInto(module, file);
        QCOMPARE(module.uuids, expected);
    }

    // After one pass through the file at most 4 characters of the number, 40 of the name and 10 of
    // the unit are left. The 12 characters of "m3/s per km2" become "m3/s per k". The test does
    // not tell whether writing or reading cuts them.
    void longTextsAreCut()
    {
        TMrvChannelModule module;
        module.number = QStringLiteral("12345");
        module.name = QString(45, QLatin1Char('n'));
        module.unit = QStringLiteral("m3/s per km2");
        TMrvChannelModule back;
        loadInto(back, fileOf(module));
        QCOMPARE(back.number, QStringLiteral("1234"));
        QCOMPARE(back.name, QString(40, QLatin1Char('n')));
        QCOMPARE(back.unit, QStringLiteral("m3/s per k"));
    }

    void differences_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Change>("program");
        QTest::addColumn<Change>("station");
        QTest::addColumn<bool>("differs");
        QTest::addColumn<QStringList>("lines");
        // Declared as Change because the streamed value must have exactly the column's type; a
        // bare lambda would not. It is also callable, while an empty Change would throw when
        // differences() runs it.
        const Change none = [](TMrvModule &) {};
        using Ch = TMrvChannelModule;
        using P = TMrvPressureSensorModule;

        QTest::newRow("channel number") << "channel" << none
            << as<Ch>([](Ch &m) { m.number = QStringLiteral("0002"); }) << true
            << QStringList{QStringLiteral("Number: Quillmar = 0001, Station = 0002")};
        QTest::newRow("channel number, variant not compared") << "channel" << none
            << as<Ch>([](Ch &m) { m.number = QStringLiteral("a1"); m.variant = 4; })
            << true << QStringList{QStringLiteral("Number: Quillmar = 0001, Station = a1")};
        // Names are compared in full but shown with at most 20 characters, here 17 and three dots.
        // Two differing names can therefore give a line with the same text on both sides.
        QTest::newRow("channel name elided")
            << "channel" << as<Ch>([](Ch &m) { m.name = QStringLiteral("Upper Reservoir Outflow A"); })
            << as<Ch>([](Ch &m) { m.name = QStringLiteral("Upper Reservoir Outflow B"); }) << true
            << QStringList{QStringLiteral("Name: Quillmar = Upper Reservoir O..., Station = Upper Reservoir O...")};
        QTest::newRow("channel name letter case")
            << "channel" << as<Ch>([](Ch &m) { m.name = QStringLiteral("Weir"); })
            << as<Ch>([](Ch &m) { m.name = QStringLiteral("weir"); }) << true
            << QStringList{QStringLiteral("Name: Quillmar = Weir, Station = weir")};
        // Labels count from 1, so uuids[1] is reported as UUID 2.
        QTest::newRow("channel uuid 2")
            << "channel" << as<Ch>([](Ch &m) { m.uuids[1] = QStringLiteral("u2"); })
            << as<Ch>([](Ch &m) { m.uuids[1] = QStringLiteral("v2"); }) << true
            << QStringList{QStringLiteral("UUID 2: Quillmar = u2, Station = v2")};
        // The lines come in parameter order, and an empty text leaves nothing after the equals
        // sign.
        QTest::newRow("channel all")
            << "channel" << as<Ch>([](Ch &m) { m.uuids = kUuids; })
            << as<Ch>([](Ch &m) {
                   m.number = QStringLiteral("0003");
                   m.name = QStringLiteral("Stage");
                   m.unit = QStringLiteral("m");
                   m.rightDigits = 3;
               })
            << true
            << QStringList{QStringLiteral("Number: Quillmar = 0001, Station = 0003"),
                           QStringLiteral("Name: Quillmar = , Station = Stage"),
                           QStringLiteral("Unit: Quillmar = , Station = m"),
                           QStringLiteral("Right digits: Quillmar = 0, Station = 3"),
                           QStringLiteral("UUID 1: Quillmar = 9a3c-01, Station = "),
                           QStringLiteral("UUID 2: Quillmar = 9a3c-02, Station = "),
                           QStringLiteral("UUID 3: Quillmar = 9a3c-03, Station = ")};
        QTest::newRow("channel variant") << "channel" << none << Change([](TMrvModule &m) { m.variant = 7; })
                                         << false << QStringList();

        using I = TMrvInstantaneousModule;
        // Any value but 0 shows as ON, so the 2 on the program's side reads like a 1.
        QTest::newRow("instantaneous") << "instantaneous" << as<I>([](I &m) { m.observationEnabled = 2; })
            << as<I>([](I &m) { m.updateMeasuredValue = 1; }) << true
            << QStringList{QStringLiteral("Manual entry: Quillmar = ON, Station = OFF"),
                           QStringLiteral("Update measured value: Quillmar = OFF, Station = ON")};
        QTest::newRow("instantaneous reserved") << "instantaneous" << none
            << as<I>([](I &m) { m.reserved4 = 5; }) << false << QStringList();

        using T = TMrvTriggerModule;
        // The interval is in seconds: 900 / 60 = 15 minutes, shown as 00:15:00, and the default
        // 3600 as 01:00:00.
        QTest::newRow("trigger") << "trigger" << as<T>([](T &m) { m.samplingInterval = 900; }) << none << true
            << QStringList{QStringLiteral("Sampling interval: Quillmar = 00:15:00, Station = 01:00:00")};
        // A value without a text of its own still counts as a difference; its side of the line
        // just stays empty.
        QTest::newRow("trigger outside table") << "trigger" << as<T>([](T &m) { m.samplingInterval = 7; }) << none
            << true << QStringList{QStringLiteral("Sampling interval: Quillmar = , Station = 01:00:00")};

        QTest::newRow("pressure gravity") << "pressure" << none << as<P>([](P &m) { m.gravity = 9.82f; }) << true
            << QStringList{QStringLiteral("Gravity (m/s2): Quillmar = 9,81, Station = 9,82")};
        // nextafter gives the closest float above 9.81f. Such a rounding step must not count as a
        // difference, while 9.82f in the row before does.
        QTest::newRow("pressure gravity one step")
            << "pressure" << none << as<P>([](P &m) { m.gravity = std::nextafter(9.81f, 10.0f); }) << false
            << QStringList();
        // Numbers are shown without trailing zeros, so 1.0f appears as 1.
        QTest::newRow("pressure all") << "pressure" << as<P>([](P &m) { m.waterDensity = 1.0f; })
            << as<P>([](P &m) {
                   m.measurementType = 1;
                   m.measurementMode = 0;
                   m.gravity = 9.812345f; // shows all seven significant digits
               })
            << true
            << QStringList{QStringLiteral("Measurement type: Quillmar = Water Level, Station = Pressure"),
                           QStringLiteral("Measurement mode: Quillmar = Distance to Water, Station = Level"),
                           QStringLiteral("Gravity (m/s2): Quillmar = 9,81, Station = 9,812345"),
                           QStringLiteral("Density (kg/m3): Quillmar = 1, Station = 0,99997")};
        QTest::newRow("pressure codes outside maps")
            << "pressure" << as<P>([](P &m) { m.measurementType = 5; }) << as<P>([](P &m) { m.measurementMode = 9; })
            << true
            << QStringList{QStringLiteral("Measurement type: Quillmar = , Station = Water Level"),
                           QStringLiteral("Measurement mode: Quillmar = Distance to Water, Station = ")};
        // The unit fields count as a difference but give no line. An empty differencesText
        // therefore does not mean that two modules are equal; only differsFrom answers that.
        QTest::newRow("pressure unit") << "pressure" << none << as<P>([](P &m) { m.pressureUnit = 1; }) << true
                                       << QStringList();
        QTest::newRow("level unit") << "pressure" << none << as<P>([](P &m) { m.levelUnit = 1; }) << true
                                    << QStringList();
        QTest::newRow("pressure reserved") << "pressure" << none << as<P>([](P &m) { m.reserved2 = 0; }) << false
                                           << QStringList();
        // A field the file holds as all ones (erased) reads as NaN on both sides: the same value.
        QTest::newRow("pressure NaN both") << "pressure" << as<P>([](P &m) { m.gravity = NAN; })
                                           << as<P>([](P &m) { m.gravity = NAN; }) << false << QStringList();
        // NaN never equals anything under the usual operators, itself included, so the comparison
        // has to treat two NaN values as equal on its own and still report NaN against a number.
        QTest::newRow("pressure NaN one") << "pressure" << as<P>([](P &m) { m.gravity = NAN; }) << none << true
                                          << QStringList{QStringLiteral("Gravity (m/s2): Quillmar = nan, Station = 9,81")};

        using W = TMrvWaterTemperatureSensorModule;
        QTest::newRow("water temperature unit") << "water temperature" << none
            << as<W>([](W &m) { m.temperatureUnit = 1; }) << true << QStringList();

        using V = TMrvProcessedValueSensorModule;
        QTest::newRow("processed value") << "processed value" << as<V>([](V &m) { m.inputChannel = 12; })
            << as<V>([](V &m) { m.useRawValue = 3; }) << true
            << QStringList{QStringLiteral("Input: Quillmar = 12, Station = 1"),
                           QStringLiteral("Use raw (unscaled) value: Quillmar = OFF, Station = ON")};

        QTest::newRow("supply voltage variant") << "supply voltage" << Change([](TMrvModule &m) { m.variant = 3; })
                                                << Change([](TMrvModule &m) { m.variant = 5; }) << false
                                                << QStringList();
        QTest::newRow("storage variant") << "storage" << none << Change([](TMrvModule &m) { m.variant = 2; })
                                         << false << QStringList();
    }
    void differences()
    {
        QFETCH(QString, name);
        QFETCH(Change, program);
        QFETCH(Change, station);
        QFETCH(bool, differs);
        QFETCH(QStringList, lines);
        const ModuleClass *c = moduleClass(name);
        std::unique_ptr<TMrvModule> p(c->make());
        std::unique_ptr<TMrvModule> s(c->make());
        program(*p);
        station(*s);
        QCOMPARE(p->differsFrom(*s), differs);
        // The answer must not depend on which side asks. The lines are checked in one direction
        // only, since they name the program's value first.
        QCOMPARE(s->differsFrom(*p), differs);
        QCOMPARE(p->differencesText(*s), lines);
    }

    // Measurement type 0 takes the level unit and any other type the pressure unit. Most rows give
    // the unused field a misleading code: in the bar row, level unit 2 would yield ft. A code
    // outside the map gives an empty text and 0 digits.
    void unitOfPressureSensor_data()
    {
        QTest::addColumn<uint>("measurementType");
        QTest::addColumn<uint>("pressureUnit");
        QTest::addColumn<uint>("levelUnit");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("rightDigits");
        QTest::newRow("m") << 0u << 1u << 0u << QStringLiteral("m") << 3;
        QTest::newRow("cm") << 0u << 0u << 1u << QStringLiteral("cm") << 1;
        QTest::newRow("ft") << 0u << 0u << 2u << QStringLiteral("ft") << 2;
        QTest::newRow("in") << 0u << 0u << 3u << QStringLiteral("in") << 1;
        QTest::newRow("bar") << 1u << 0u << 2u << QStringLiteral("bar") << 4;
        QTest::newRow("psi") << 1u << 1u << 0u << QStringLiteral("psi") << 3;
        QTest::newRow("any type but 0 is pressure") << 2u << 1u << 0u << QStringLiteral("psi") << 3;
        QTest::newRow("level unit outside map") << 0u << 0u << 7u << QString() << 0;
        QTest::newRow("pressure unit outside map") << 1u << 9u << 0u << QString() << 0;
    }
    void unitOfPressureSensor()
    {
        QFETCH(uint, measurementType);
        QFETCH(uint, pressureUnit);
        QFETCH(uint, levelUnit);
        QFETCH(QString, unit);
        QFETCH(int, rightDigits);
        TMrvPressureSensorModule module;
        module.measurementType = measurementType;
        module.pressureUnit = pressureUnit;
        module.levelUnit = levelUnit;
        QCOMPARE(module.unitText(), unit);
        QCOMPARE(module.unitRightDigits(), rightDigits);
    }

    void unitsFollowLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<uint>("levelUnit");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("rightDigits");
        QTest::addColumn<uint>("temperatureUnit");
        QTest::addColumn<QString>("temperatureText");
        QTest::newRow("metric") << QLocale(QLocale::French, QLocale::France) << 0u << QStringLiteral("m") << 3 << 0u
                                << QStringLiteral("°C");
        QTest::newRow("US") << QLocale(QLocale::English, QLocale::UnitedStates) << 2u << QStringLiteral("ft") << 2
                            << 1u << QStringLiteral("°F");
        // Qt reports a measurement system for the United Kingdom that differs from the one for the
        // United States, so a check for the latter alone would fail this row.
        QTest::newRow("UK imperial") << QLocale(QLocale::English, QLocale::UnitedKingdom) << 2u
                                     << QStringLiteral("ft") << 2 << 1u << QStringLiteral("°F");
    }
    void unitsFollowLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(uint, levelUnit);
        QFETCH(QString, unit);
        QFETCH(int, rightDigits);
        QFETCH(uint, temperatureUnit);
        QFETCH(QString, temperatureText);
        // Replaces the locale set by init, and must come before the modules are constructed,
        // because their unit defaults are chosen then.
        QLocale::setDefault(locale);
        TMrvPressureSensorModule pressure;
        QCOMPARE(pressure.levelUnit, levelUnit);
        QCOMPARE(pressure.pressureUnit, 0u);
        QCOMPARE(pressure.unitText(), unit);
        QCOMPARE(pressure.unitRightDigits(), rightDigits);
        TMrvWaterTemperatureSensorModule temperature;
        QCOMPARE(temperature.temperatureUnit, temperatureUnit);
        QCOMPARE(temperature.temperatureUnits.value(temperature.temperatureUnit), temperatureText);
        QCOMPARE(temperature.temperatureUnitRightDigits.value(temperature.temperatureUnit), 1);
    }

    void translatedTexts()
    {
        // Installed before the modules are constructed, since their maps take the translated
        // choice texts at that time: the checks further down still find the marked texts after the
        // translator is gone.
        TMarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        TMrvPressureSensorModule pressure;
        TMrvPressureSensorModule pressureStation;
        pressureStation.measurementType = 1;
        TMrvWaterTemperatureSensorModule temperature;
        TMrvChannelModule channel;
        TMrvChannelModule channelStation;
        channelStation.uuids[2] = QStringLiteral("u3");
        TMrvProcessedValueSensorModule processed;
        TMrvProcessedValueSensorModule processedStation;
        processedStation.useRawValue = 1;
        const QStringList lines = pressure.differencesText(pressureStation) + channel.differencesText(channelStation)
            + processed.differencesText(processedStation);
        // Comes after the lines are built, because the labels are looked up then, and before the
        // first QCOMPARE, because a failing one returns and would skip the removal.
        QCoreApplication::removeTranslator(&translator);

        // Labels, choice texts and ON/OFF translate; the separators and the logger's unit texts do not.
        QCOMPARE(lines, (QStringList{
                            QStringLiteral("xx:Measurement type: Quillmar = xx:Water Level, Station = xx:Pressure"),
                            QStringLiteral("xx:UUID 3: Quillmar = , Station = u3"),
                            QStringLiteral("xx:Use raw (unscaled) value: Quillmar = xx:OFF, Station = xx:ON")}));
        QCOMPARE(pressure.measurementModes.value(1), QStringLiteral("xx:Distance to Water"));
        QCOMPARE(pressure.levelUnits.value(0), QStringLiteral("m"));
        QCOMPARE(pressure.pressureUnits.value(0), QStringLiteral("bar"));
        // Unlike the level and pressure units above, the temperature unit does go through
        // translation.
        QCOMPARE(temperature.temperatureUnits.value(0), QStringLiteral("xx:°C"));
    }

    void mapsAreFixed()
    {
        TMrvPressureSensorModule pressure;
        // The foreign key 4 and the altered text must be gone after setDefaults, and a second call
        // must not add anything: the level units are back at four, with keys 0 to 3.
        pressure.levelUnits.insert(4, QStringLiteral("yd"));
        pressure.measurementModes[0] = QStringLiteral("changed");
        pressure.setDefaults();
        pressure.setDefaults();
        QCOMPARE(pressure.levelUnits.size(), 4);
        QCOMPARE(pressure.measurementModes.value(0), QStringLiteral("Level"));
        QCOMPARE(pressure.measurementTypes.value(1), QStringLiteral("Pressure"));
        QCOMPARE(pressure.pressureUnits.value(1), QStringLiteral("psi"));
        TMrvWaterTemperatureSensorModule temperature;
        temperature.temperatureUnits.insert(2, QStringLiteral("K"));
        temperature.setDefaults();
        // The keys are compared as a list, so their ascending order is part of the check.
        QCOMPARE(temperature.temperatureUnits.keys(), (QList<quint32>{0, 1}));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included below
// it, where the class is already complete.
QUILLMAR_TEST_MAIN(TestTMrvChannelModules)

#include "tst_tmrvchannelmodules.moc"
