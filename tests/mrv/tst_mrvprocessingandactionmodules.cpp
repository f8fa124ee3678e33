/*
 * Qt Test cases that run seven module classes through the same mill: create one, change its
 * fields, serialize it into a config file, read the bytes back and compare. The helpers
 * makeModule, changeEveryField, buildFile, readFile and loadInto form that path, and the tests
 * combine them, so a wrong value in a helper shows up in several tests at once. Much of the
 * checking compares whole files byte for byte, which also covers fields that differsFrom leaves
 * out. Most tests are table driven: a slot ending in _data fills the rows and the slot of the same
 * name runs once per row. The default locale is the one piece of global state a row changes for
 * good, and cleanup() puts it back.
 */
#include "tlogcapture.h"
#include "tmrvactiongroupmodule.h"
#include "tmrvactionmodule.h"
#include "tmrvconfigfile.h"
#include "tmrvextremesmodule.h"
#include "tmrvlimitmodule.h"
#include "tmrvmeanmodule.h"
#include "tmrvmodulecatalogue.h"
#include "tmrvscalingmodule.h"
#include "tmrvstoragedeltamodule.h"
#include "ttestenv.h"
#include "tmrvmoduletestfile.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSharedPointer>
#include <QTranslator>
#include <QtTest>

#include <cmath>
#include <memory>

using ModulePtr = QSharedPointer<TMrvModule>;
// Qt Test keeps its table cells as metatype values, so addColumn and QFETCH in the difference
// tests need this type declared.
Q_DECLARE_METATYPE(ModulePtr)

namespace {

using TMrvModuleTestFile::TMarkingTranslator;

// A new module of the named class with its defaults.
ModulePtr makeModule(const QString &kind)
{
    // The names are matched exactly, so a table row with a misspelt kind ends up at the null
    // pointer at the bottom.
    if (kind == QLatin1String("scaling"))
        return ModulePtr(new TMrvScalingModule);
    if (kind == QLatin1String("mean"))
        return ModulePtr(new TMrvMeanModule);
    if (kind == QLatin1String("storage delta"))
        return ModulePtr(new TMrvStorageDeltaModule);
    if (kind == QLatin1String("limit"))
        return ModulePtr(new TMrvLimitModule);
    if (kind == QLatin1String("extremes"))
        return ModulePtr(new TMrvExtremesModule);
    if (kind == QLatin1String("action"))
        return ModulePtr(new TMrvActionModule);
    if (kind == QLatin1String("action group"))
        return ModulePtr(new TMrvActionGroupModule);
    // Null for an unknown name. catalogue() checks for it, but the other tests dereference the
    // result straight away, so a new kind must be added here before it appears in a table.
    return {};
}

// The order matters: roundTrip_data pairs this list by position with its array of parameter
// counts.
const QStringList allKinds{QStringLiteral("scaling"), QStringLiteral("mean"), QStringLiteral("storage delta"),
                           QStringLiteral("limit"), QStringLiteral("extremes"), QStringLiteral("action"),
                           QStringLiteral("action group")};

// Every parameter from 2 on moved away from its default.
void changeEveryField(TMrvModule &module)
{
    // The concrete class is found by trying casts in turn; a class without a branch passes through
    // unchanged and without an error, which would weaken the tests that rely on it. The float
    // values used here, such as -2.75 and 1013.25, are exact in binary, so comparisons after a
    // round trip need no tolerance. The variant, parameter 1, is left to the callers.
    if (auto *m = dynamic_cast<TMrvScalingModule *>(&module)) {
        m->slope = -2.75f;
        m->offset = 1013.25f;
    } else if (auto *m = dynamic_cast<TMrvMeanModule *>(&module)) {
        // An interval in seconds; the difference tests show 900 printed as 00:15:00.
        m->averagingInterval = 900;
        m->minGoodValues = 12;
    } else if (auto *m = dynamic_cast<TMrvStorageDeltaModule *>(&module)) {
        m->storageDelta = 0.125f;
    } else if (auto *m = dynamic_cast<TMrvLimitModule *>(&module)) {
        // Above 10000, so it refers to an action by position and not to a group; see
        // limitActionReference.
        m->actionIndex = 10002;
        m->limitValue = -3.5f;
        m->thresholdTest = 1;
        m->executeAtLimitEnd = 1;
        m->hysteresis = 0.25f;
        m->toleranceCount = 7;
        m->gradientEnabled = 1;
        m->gradientThreshold = 1.5f;
        m->gradientDirection = 2;
        m->gradientDeadtime = 30;
    } else if (auto *m = dynamic_cast<TMrvExtremesModule *>(&module)) {
        // This field is written to the file but not compared, so a change to it shows in the bytes
        // and not in differsFrom.
        m->reserved2 = 7;
    } else if (auto *m = dynamic_cast<TMrvActionModule *>(&module)) {
        // The non-ASCII letter makes a round trip fail if the text is written in one encoding and
        // read in another.
        m->name = QStringLiteral("Pump alarm \u00e4");
        m->index = 7;
        m->type = 2;
        m->dialNumber = QStringLiteral("+49301234#*,;");
        m->smsPrefix = QStringLiteral("ALARM:");
        m->deviceInstance = 5;
        m->txActionType = 1;
        m->limitInterval = 3;
        m->txType = 1;
        m->txInstance = 2;
        m->sampleInterval = 300;
        m->storageInterval = 900;
        m->channelList = QStringLiteral("00010003");
    } else if (auto *m = dynamic_cast<TMrvActionGroupModule *>(&module)) {
        m->name = QStringLiteral("Pumps");
        // The length is given explicitly and the last byte is 0xff, which is not valid UTF-8, so
        // the members must travel as raw bytes and not as text.
        m->actions = QByteArray("\x03\x01\xff", 3);
    }
}

// Serializes the modules in list order into one file and returns its bytes. The modules are
// borrowed, not owned. Through writerOut a caller also gets a copy of the writer as it stands
// after build(), which instancesFollowListOrder needs to look at the module records.
QByteArray buildFile(const QList<TMrvModule *> &modules, TMrvConfigFile *writerOut = nullptr)
{
    TMrvConfigFile writer;
    for (TMrvModule *m : modules)
        m->serialize(writer);
    // The times are fixed because the tests compare whole files; two builds of equal modules must
    // give equal bytes whenever they run.
    writer.setChangeTimes(QDateTime(QDate(2026, 5, 1), QTime(12, 0)), QDateTime(QDate(2026, 5, 2), QTime(12, 0)));
    const QByteArray bytes = writer.build();
    if (writerOut)
        *writerOut = writer;
    return bytes;
}

// Hands every entry of the read codec to the module, as the setup's loader does for one instance.
void loadInto(TMrvModule &module, const TMrvConfigFile &codec)
{
    // The loop index doubles as the value index: the module picks the field by parameter number
    // and fetches the value from the codec at that index. Function code and instance are not
    // looked at here, so the file should hold entries of one module only.
    for (int i = 0; i < codec.entryCount(); ++i)
        module.readParameter(codec.entry(i).paramNumber, i, codec);
}

TMrvConfigFile readFile(const QByteArray &bytes)
{
    // Nothing here reports whether the bytes were sound. Tests that care call validate() on them,
    // and truncatedFileKeepsDefaults depends on getting a reader even for a cut file.
    TMrvConfigFile reader;
    reader.read(bytes);
    return reader;
}

} // namespace

// The processing modules of a channel (scaling, mean, storage delta, limit, extremes) and the action and
// action group modules: catalogue agreement, the file, comparison and difference lines.
class TestMrvProcessingAndActionModules : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test run, data rows included, and also after a failed check
    // has left the test early. Without it the German locale of one differences() row would leak
    // into the tests that follow.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void catalogue_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<uint>("code");
        QTest::addColumn<QString>("className");
        QTest::addColumn<uint>("category");
        QTest::addColumn<bool>("inChannel");
        // A silent kind reports no differences whatever its fields hold; in this table that is
        // extremes alone.
        QTest::addColumn<bool>("silent");
        QTest::newRow("scaling") << "scaling" << 416u << "TMrvScalingModule" << 3u << true << false;
        QTest::newRow("mean") << "mean" << 417u << "TMrvMeanModule" << 3u << true << false;
        QTest::newRow("storage delta") << "storage delta" << 418u << "TMrvStorageDeltaModule" << 3u << true << false;
        QTest::newRow("limit") << "limit" << 419u << "TMrvLimitModule" << 3u << true << false;
        QTest::newRow("extremes") << "extremes" << 420u << "TMrvExtremesModule" << 3u << true << true;
        QTest::newRow("action") << "action" << 259u << "TMrvActionModule" << 9u << false << false;
        QTest::newRow("action group") << "action group" << 260u << "TMrvActionGroupModule" << 9u << false << false;
    }
    // Checks a module against its catalogue entry, then checks the two ways of getting back to
    // defaults: newInstance(), which makes another object, and setDefaults(), which resets the
    // same one.
    void catalogue()
    {
        QFETCH(QString, kind);
        QFETCH(uint, code);
        QFETCH(QString, className);
        QFETCH(uint, category);
        QFETCH(bool, inChannel);
        QFETCH(bool, silent);
        const ModulePtr module = makeModule(kind);
        // Stops the test here for an unknown kind, before the pointer is used.
        QVERIFY(module);
        QCOMPARE(module->functionCode, code);
        QCOMPARE(module->category, category);
        QCOMPARE(module->variant, 1u);
        QCOMPARE(module->isInChannel(), inChannel);
        // Must hold before the next lines read the class name, default variant and silent flag
        // through this pointer.
        QVERIFY(module->kind());
        QCOMPARE(QString::fromLatin1(module->kind()->className), className);
        QCOMPARE(module->kind()->defaultVariant, module->variant);
        QCOMPARE(module->kind()->silent, silent);

        // A new instance holds the defaults, not the receiver's values.
        changeEveryField(*module);
        // changeEveryField does not touch the variant, so it is moved separately; otherwise a
        // newInstance() that copied it would go unnoticed.
        module->variant = 4;
        // The caller owns the object newInstance() returns; the unique_ptr frees it even when a
        // check below returns early.
        std::unique_ptr<TMrvModule> fresh(module->newInstance());
        QCOMPARE(fresh->functionCode, code);
        QCOMPARE(fresh->variant, 1u);
        // The receiver has changed fields and the new instance has not, so they must differ,
        // except for a silent kind, where differsFrom stays false.
        QCOMPARE(fresh->differsFrom(*module), !silent);
        // The byte comparison catches what differsFrom ignores, such as the variant and the
        // extremes field. The temporary from makeModule lives until the whole expression has been
        // evaluated, so the raw pointer stays valid during buildFile.
        QCOMPARE(buildFile({fresh.get()}), buildFile({makeModule(kind).data()}));
        // setDefaults brings a changed module back to the defaults.
        module->setDefaults();
        // The variant is part of the file, so this also proves that setDefaults() took it from 4
        // back to 1.
        QCOMPARE(buildFile({module.data()}), buildFile({fresh.get()}));
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("parameters");
        // One count per entry of allKinds, in the same order, with the variant included. Limit,
        // for example, has ten fields plus the variant, which makes 11; action has thirteen plus
        // the variant, 14. Adding a parameter to a class means changing its number here.
        const int counts[] = {3, 3, 2, 11, 2, 14, 3};
        for (int i = 0; i < allKinds.size(); ++i) {
            const QByteArray name = allKinds.at(i).toLatin1();
            // Two rows per kind are needed: with defaults alone, a parameter that was never read
            // back would go unnoticed, because the receiving module starts with the same value.
            QTest::newRow(name + " defaults") << allKinds.at(i) << false << counts[i];
            QTest::newRow(name + " changed") << allKinds.at(i) << true << counts[i];
        }
    }
    void roundTrip()
    {
        QFETCH(QString, kind);
        QFETCH(bool, changed);
        QFETCH(int, parameters);
        const ModulePtr original = makeModule(kind);
        if (changed) {
            changeEveryField(*original);
            // Only channel modules get another variant here; actions and groups go through the
            // round trip with variant 1.
            if (original->isInChannel())
                original->variant = 3;
        }
        const QByteArray file = buildFile({original.data()});
        QString error;
        // The file must pass the format check on its own before its contents are looked at; the
        // error text becomes the failure message.
        QVERIFY2(TMrvConfigFile::validate(file, error), qPrintable(error));
        const TMrvConfigFile reader = readFile(file);
        QCOMPARE(reader.entryCount(), parameters);
        for (int i = 0; i < parameters; ++i) {
            QCOMPARE(reader.entry(i).functionCode, original->functionCode);
            // Parameters are written in ascending order without gaps, starting at 1, so entry 0 is
            // parameter 1. Other tests rely on this when they address a value by index.
            QCOMPARE(reader.entry(i).paramNumber, quint32(i + 1));
        }

        // Starts from defaults, so in the changed rows any field that is not loaded keeps a value
        // that gives it away.
        const ModulePtr back = makeModule(kind);
        loadInto(*back, reader);
        QCOMPARE(back->variant, original->variant);
        QVERIFY(!back->differsFrom(*original));
        QVERIFY(back->differencesText(*original).isEmpty());
        // Written again, the file is the same to the byte: every parameter came back, compared or not.
        QCOMPARE(buildFile({back.data()}), file);
    }

    // Pins the type and place of each limit parameter. roundTrip cannot do this, since a writer
    // and a reader that had swapped two parameters in the same way would still agree with each
    // other.
    void limitParameters()
    {
        // A new limit: parameters 1 to 11 are 1, 0, 0.0, 0, 0, 0.0, 1, 0, 0.0, 0, 1.
        TMrvLimitModule limit;
        const TMrvConfigFile fresh = readFile(buildFile({&limit}));
        const double expected[] = {1, 0, 0.0, 0, 0, 0.0, 1, 0, 0.0, 0, 1};
        for (int i = 0; i < 11; ++i) {
            // Indexes count from 0 and parameters from 1, so 2, 5 and 8 are parameters 3, 6 and 9.
            const bool isFloat = i == 2 || i == 5 || i == 8;
            // Neither 99 is an expected value, so a read that reports success without storing
            // anything fails the comparison below.
            quint32 number = 99;
            float value = 99;
            // Both reads are tried on each value: the one that matches the stored type must
            // succeed and the other must refuse, so a number stored as the wrong type is caught
            // even when its value is right.
            QCOMPARE(fresh.readFloat(i, value), isFloat);
            QCOMPARE(fresh.readUInt32(i, number), !isFloat);
            QCOMPARE(isFloat ? double(value) : double(number), expected[i]);
        }

        // Changed values come back in their places, the floats as tag 6 at parameters 3, 6 and 9.
        changeEveryField(limit);
        const TMrvConfigFile changed = readFile(buildFile({&limit}));
        float f = 0;
        QVERIFY(changed.readFloat(2, f));
        QCOMPARE(f, -3.5f);
        QVERIFY(changed.readFloat(5, f));
        QCOMPARE(f, 0.25f);
        QVERIFY(changed.readFloat(8, f));
        QCOMPARE(f, 1.5f);
        quint32 n = 0;
        // Index 1 is the action index, parameter 2; indexes 9 and 10 below are the gradient
        // direction and deadtime, parameters 10 and 11.
        QVERIFY(changed.readUInt32(1, n));
        QCOMPARE(n, 10002u);
        QVERIFY(changed.readUInt32(9, n));
        QCOMPARE(n, 2u);
        QVERIFY(changed.readUInt32(10, n));
        QCOMPARE(n, 30u);
    }

    // One number refers to either a group or an action. 0 means neither, values up to 10000 are a
    // group position, and larger ones are an action position with 10000 added, so 10003 gives
    // group 0 and action 3. The rows sit on both sides of that border.
    void limitActionReference_data()
    {
        QTest::addColumn<uint>("actionIndex");
        QTest::addColumn<uint>("group");
        QTest::addColumn<uint>("action");
        QTest::newRow("nothing") << 0u << 0u << 0u;
        QTest::newRow("second group") << 2u << 2u << 0u;
        QTest::newRow("last group number") << 10000u << 10000u << 0u;
        QTest::newRow("first action") << 10001u << 0u << 1u;
        QTest::newRow("third action") << 10003u << 0u << 3u;
    }
    void limitActionReference()
    {
        QFETCH(uint, actionIndex);
        QFETCH(uint, group);
        QFETCH(uint, action);
        TMrvLimitModule limit;
        limit.actionIndex = actionIndex;
        // Positions count from 1, so 0 says that the limit does not refer to an object of that
        // sort. At most one of the two results is nonzero in these rows.
        QCOMPARE(limit.groupPosition(), group);
        QCOMPARE(limit.actionPosition(), action);
    }

    // Each row holds two modules, a locale and the exact lines expected. The program module is the
    // receiver of differencesText and supplies the first value in a line; the station module is
    // the argument and supplies the second. An empty list means the two must count as equal.
    void differences_data()
    {
        QTest::addColumn<ModulePtr>("program");
        QTest::addColumn<ModulePtr>("station");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("lines");

        auto scaling = [](float slope, float offset) {
            auto *m = new TMrvScalingModule;
            m->slope = slope;
            m->offset = offset;
            return ModulePtr(m);
        };
        QTest::newRow("slope") << scaling(1, 0) << scaling(1.5f, 0) << "C"
                               << QStringList{"Slope: Quillmar = 1, Station = 1.5"};
        // Slope keeps the decimal point under a German locale, unlike the storage delta and the
        // limit value further down, which follow the default locale.
        QTest::newRow("slope, decimal comma") << scaling(1, 0) << scaling(1.5f, 0) << "de_DE"
                                              << QStringList{"Slope: Quillmar = 1, Station = 1.5"};
        QTest::newRow("slope and offset") << scaling(2, -0.5f) << scaling(1, 0.25f) << "C"
                                          << QStringList{"Slope: Quillmar = 2, Station = 1",
                                                         "Offset: Quillmar = -0.5, Station = 0.25"};
        // The variant is not part of the comparison, so modules that differ in it alone give no
        // lines. The lambda is called on the spot, just to adjust the module inside the row.
        QTest::newRow("scaling, channel only") << [&] { auto m = scaling(1, 0); m->variant = 4; return m; }()
                                               << scaling(1, 0) << "C" << QStringList{};

        auto mean = [](quint32 interval, quint32 good) {
            auto *m = new TMrvMeanModule;
            m->averagingInterval = interval;
            m->minGoodValues = good;
            return ModulePtr(m);
        };
        // The intervals are shown as hours, minutes and seconds: 900 gives 00:15:00 and 3600 gives
        // 01:00:00.
        QTest::newRow("averaging interval") << mean(900, 1) << mean(3600, 1) << "C"
                                            << QStringList{"Averaging interval: Quillmar = 00:15:00, "
                                                           "Station = 01:00:00"};
        QTest::newRow("min good values") << mean(3600, 5) << mean(3600, 1) << "C"
                                         << QStringList{"Min good values: Quillmar = 5, Station = 1"};
        // An interval without a table entry still counts as a difference, but its text is empty,
        // so the line has nothing after the equals sign.
        QTest::newRow("interval outside the table") << mean(901, 1) << mean(3600, 1) << "C"
                                                    << QStringList{"Averaging interval: Quillmar = , "
                                                                   "Station = 01:00:00"};

        auto delta = [](float value) {
            auto *m = new TMrvStorageDeltaModule;
            m->storageDelta = value;
            return ModulePtr(m);
        };
        QTest::newRow("storage delta, decimal comma") << delta(0.25f) << delta(0) << "de_DE"
                                                      << QStringList{"Storage delta: Quillmar = 0,25, Station = 0"};

        auto extremes = [](quint32 reserved) {
            auto *m = new TMrvExtremesModule;
            m->reserved2 = reserved;
            return ModulePtr(m);
        };
        // The two modules hold different values, 2 and 7, and must still count as equal, because
        // this kind is silent.
        QTest::newRow("extremes never differ") << extremes(2) << extremes(7) << "C" << QStringList{};

        // Takes a plain function pointer, so the lambdas passed in must not capture anything. The
        // action helper below works the same way.
        auto limit = [](void (*change)(TMrvLimitModule &)) {
            auto *m = new TMrvLimitModule;
            change(*m);
            return ModulePtr(m);
        };
        // Several rows share this one object. That works because differences() only reads its
        // modules; a test that changed one would affect the other rows.
        const ModulePtr plainLimit(new TMrvLimitModule);
        QTest::newRow("value") << limit([](TMrvLimitModule &m) { m.limitValue = 2.5f; })
                               << limit([](TMrvLimitModule &m) { m.limitValue = 3; }) << "C"
                               << QStringList{"Value: Quillmar = 2.5, Station = 3"};
        QTest::newRow("value, decimal comma") << limit([](TMrvLimitModule &m) { m.limitValue = 2.5f; })
                                              << limit([](TMrvLimitModule &m) { m.limitValue = 3; }) << "de_DE"
                                              << QStringList{"Value: Quillmar = 2,5, Station = 3"};
        // The two values are neighbouring floats, so they are unequal under == but must count as
        // the same limit value; the comparison therefore needs a tolerance.
        QTest::newRow("value within a float step")
            << limit([](TMrvLimitModule &m) { m.limitValue = 0.1f; })
            << limit([](TMrvLimitModule &m) { m.limitValue = std::nextafter(0.1f, 1.0f); }) << "C" << QStringList{};
        // The value is an index into the texts: 0 is Rising, 1 is Falling, 2 is Rising+Falling.
        QTest::newRow("gradient direction texts")
            << limit([](TMrvLimitModule &m) { m.gradientDirection = 1; })
            << limit([](TMrvLimitModule &m) { m.gradientDirection = 2; }) << "C"
            << QStringList{"Gradient direction: Quillmar = Falling, Station = Rising+Falling"};
        // An index past the end of the texts is printed as the bare number, here 5, and must not
        // be used to read from the list.
        QTest::newRow("gradient direction outside the texts")
            << limit([](TMrvLimitModule &m) { m.gradientDirection = 5; }) << plainLimit << "C"
            << QStringList{"Gradient direction: Quillmar = 5, Station = Rising"};
        QTest::newRow("threshold test") << plainLimit << limit([](TMrvLimitModule &m) { m.thresholdTest = 1; })
                                        << "C" << QStringList{"Threshold test: Quillmar = \">=\", Station = \"<=\""};
        // The flag is a number, not a bool: 2 reads as ON just as 1 does.
        QTest::newRow("execute at limit end") << limit([](TMrvLimitModule &m) { m.executeAtLimitEnd = 2; })
                                              << plainLimit << "C"
                                              << QStringList{"Execute at limit end too: Quillmar = ON, Station = OFF"};
        // The lines do not follow the parameter numbers: the value is parameter 3 but comes
        // eighth. Lists are compared in order, so moving a line in the module breaks this row.
        // Both sides have a nonzero action index, which shows that each side's own number is
        // printed.
        QTest::newRow("every limit parameter, in line order")
            << limit([](TMrvLimitModule &m) {
                   m.actionIndex = 10001;
                   m.limitValue = 12.5f;
                   m.thresholdTest = 1;
                   m.executeAtLimitEnd = 1;
                   m.hysteresis = 0.5f;
                   m.toleranceCount = 3;
                   m.gradientEnabled = 1;
                   m.gradientThreshold = 0.75f;
                   m.gradientDirection = 1;
                   m.gradientDeadtime = 60;
               })
            << limit([](TMrvLimitModule &m) { m.actionIndex = 2; }) << "C"
            << QStringList{"Action index: Quillmar = 10001, Station = 2",
                           "Execute at limit end too: Quillmar = ON, Station = OFF",
                           "Enable gradient: Quillmar = ON, Station = OFF",
                           "Gradient direction: Quillmar = Falling, Station = Rising",
                           "Gradient threshold: Quillmar = 0.75, Station = 0",
                           "Gradient deadtime: Quillmar = 60, Station = 1",
                           "Hysteresis: Quillmar = 0.5, Station = 0",
                           "Value: Quillmar = 12.5, Station = 0",
                           "Threshold test: Quillmar = \"<=\", Station = \">=\"",
                           "Tolerance count: Quillmar = 3, Station = 1"};

        // Actions start with a name because the header line quotes it. Lines of an action form a
        // block: a header, one line per difference and an empty string that closes it.
        auto action = [](void (*change)(TMrvActionModule &)) {
            auto *m = new TMrvActionModule;
            m->name = QStringLiteral("Alarm");
            change(*m);
            return ModulePtr(m);
        };
        const ModulePtr plainAction = action([](TMrvActionModule &) {});
        // With no differences the whole block is missing, header and closing empty string
        // included.
        QTest::newRow("action variant only") << action([](TMrvActionModule &m) { m.variant = 2; }) << plainAction
                                             << "C" << QStringList{};
        // The header quotes the receiver's name in full, while the Name line cuts it to 20
        // characters: the first 17, "Water level alarm", plus three dots.
        QTest::newRow("action long name")
            << action([](TMrvActionModule &m) { m.name = QStringLiteral("Water level alarm north"); }) << plainAction
            << "C"
            << QStringList{"-- Action \"Water level alarm north\" settings --",
                           "Name: Quillmar = Water level alarm..., Station = Alarm", QString()};
        // Here the lines do follow the order in which changeEveryField sets the fields. The names
        // are equal, so there is no Name line. An empty text on the station side leaves nothing
        // after the equals sign.
        QTest::newRow("every action parameter, in line order")
            << action([](TMrvActionModule &m) {
                   m.index = 4;
                   m.type = 3;
                   m.dialNumber = QStringLiteral("+4930");
                   m.smsPrefix = QStringLiteral("High");
                   m.deviceInstance = 3;
                   m.txActionType = 1;
                   m.limitInterval = 2;
                   m.txType = 1;
                   m.txInstance = 5;
                   m.sampleInterval = 60;
                   m.storageInterval = 600;
                   m.channelList = QStringLiteral("0000");
               })
            << plainAction << "C"
            << QStringList{"-- Action \"Alarm\" settings --",
                           "Index: Quillmar = 4, Station = 1",
                           "Type: Quillmar = 3, Station = 1",
                           "Dial number: Quillmar = +4930, Station = ",
                           "SMS prefix: Quillmar = High, Station = ",
                           "Device instance: Quillmar = 3, Station = 2",
                           "Tx action type: Quillmar = 1, Station = 0",
                           "Limit interval: Quillmar = 2, Station = 1",
                           "Tx type: Quillmar = 1, Station = 0",
                           "Tx instance: Quillmar = 5, Station = 1",
                           "Sample interval: Quillmar = 60, Station = 0",
                           "Storage interval: Quillmar = 600, Station = 0",
                           "Channel list: Quillmar = 0000, Station = ",
                           QString()};

        // A literal passed as actions is converted up to its terminating zero, so a zero byte
        // cannot be given as a member this way.
        auto group = [](const char *name, const QByteArray &actions) {
            auto *m = new TMrvActionGroupModule;
            m->name = QString::fromLatin1(name);
            m->actions = actions;
            return ModulePtr(m);
        };
        // The same members in another order count as a difference. The line only says that the
        // actions differ and does not list them.
        QTest::newRow("group member order") << group("Pumps", "\x02\x01") << group("Pumps", "\x01\x02") << "C"
                                            << QStringList{"-- Action group \"Pumps\" settings --",
                                                           "Group Pumps: Actions differ.", QString()};
        QTest::newRow("group member count") << group("Pumps", "\x01") << group("Pumps", "\x01\x02") << "C"
                                            << QStringList{"-- Action group \"Pumps\" settings --",
                                                           "Group Pumps: Actions differ.", QString()};
        // Names are cut as for actions: 17 characters, here ending in a space, plus three dots,
        // while the header keeps the full name.
        QTest::newRow("group name") << group("Pumps and sirens at the weir", "\x01") << group("Pumps", "\x01") << "C"
                                    << QStringList{"-- Action group \"Pumps and sirens at the weir\" settings --",
                                                   "Group name: Quillmar = Pumps and sirens ..., Station = Pumps",
                                                   QString()};
        QTest::newRow("group variant only") << [&] { auto m = group("G", "\x01"); m->variant = 3; return m; }()
                                            << group("G", "\x01") << "C" << QStringList{};
    }
    // Checks the lines and then that differsFrom agrees with them in both directions. The two
    // methods must stay in step: a field compared in one and not in the other shows up here as a
    // mismatch.
    void differences()
    {
        QFETCH(ModulePtr, program);
        QFETCH(ModulePtr, station);
        QFETCH(QString, locale);
        QFETCH(QStringList, lines);
        // Has to come before differencesText, which formats some of its numbers with the default
        // locale.
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(program->differencesText(*station), lines);
        QCOMPARE(program->differsFrom(*station), !lines.isEmpty());
        QCOMPARE(station->differsFrom(*program), !lines.isEmpty());
    }

    // Shows which texts go through translation: those that do come back with xx: in front, and
    // those built without it stay bare.
    void translatedTexts()
    {
        TMarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        TMrvLimitModule limit;
        limit.gradientDirection = 2;
        limit.executeAtLimitEnd = 1;
        // The other side is a module with defaults, so just the two fields set above produce
        // lines.
        const QStringList limitLines = limit.differencesText(TMrvLimitModule());
        TMrvActionModule action;
        action.name = QStringLiteral("A");
        const QStringList actionLines = action.differencesText(TMrvActionModule());
        TMrvActionGroupModule group;
        group.name = QStringLiteral("G");
        group.actions = "\x01";
        const QStringList groupLines = group.differencesText(TMrvActionGroupModule());
        const QStringList directions = mrvGradientDirectionTexts();
        // Removed before the first comparison, because a failing QCOMPARE leaves the function at
        // once, and because the last two checks expect untranslated texts.
        QCoreApplication::removeTranslator(&translator);

        // Field labels and fixed value texts are both translated; numbers and names typed by the
        // user, as in the next check, are not.
        QCOMPARE(limitLines, (QStringList{"xx:Execute at limit end too: Quillmar = xx:ON, Station = xx:OFF",
                                          "xx:Gradient direction: Quillmar = xx:Rising+Falling, Station = xx:Rising"}));
        QCOMPARE(actionLines, (QStringList{"xx:-- Action \"A\" settings --", "xx:Name: Quillmar = A, Station = ",
                                           QString()}));
        // The group's own lines are never translated, its header is.
        QCOMPARE(groupLines, (QStringList{"xx:-- Action group \"G\" settings --",
                                          "Group name: Quillmar = G, Station = ", "Group G: Actions differ.",
                                          QString()}));
        QCOMPARE(directions, (QStringList{"xx:Rising", "xx:Falling", "xx:Rising+Falling"}));
        // The list must be put together anew on each call. One kept from the earlier call would
        // still carry the xx: marks.
        QCOMPARE(mrvGradientDirectionTexts(), (QStringList{"Rising", "Falling", "Rising+Falling"}));
        QCOMPARE(mrvThresholdTestTexts(), (QStringList{">=", "<="}));
    }

    // An unknown parameter number is logged with its value index and skipped; a value of the wrong type leaves
    // the field as it was; the other parameters load.
    void badParameters_data()
    {
        QTest::addColumn<QString>("kind");
        // The first number after the last parameter of the kind, so one more than its count in
        // roundTrip_data: 12 for limit, 15 for action. A class that gains a parameter needs a new
        // number here.
        QTest::addColumn<uint>("unknown");
        QTest::addColumn<QString>("message");
        QTest::newRow("scaling") << "scaling" << 4u << "Unrecognized scaling parameter, index";
        QTest::newRow("mean") << "mean" << 4u << "Unrecognized mean parameter, index";
        QTest::newRow("storage delta") << "storage delta" << 3u << "Unrecognized storage delta parameter, index";
        QTest::newRow("limit") << "limit" << 12u << "Unrecognized limit parameter, index";
        QTest::newRow("extremes") << "extremes" << 3u << "Unrecognized extremes parameter, index";
        QTest::newRow("action") << "action" << 15u << "Unrecognized action parameter, index";
        QTest::newRow("action group") << "action group" << 4u << "Unrecognized action group parameter, index";
    }
    void badParameters()
    {
        QFETCH(QString, kind);
        QFETCH(uint, unknown);
        QFETCH(QString, message);
        const ModulePtr original = makeModule(kind);
        changeEveryField(*original);
        // Taken before the bad entries are added; at the end the loaded module must produce
        // exactly these bytes.
        const QByteArray expected = buildFile({original.data()});

        TMrvConfigFile writer;
        original->serialize(writer);
        // Two more entries are appended under the same function code, after the good ones.
        // loadInto hands over all entries of the file, so they reach the same module.
        TMrvParamEntry entry = writer.beginModule(original->functionCode);
        entry.paramNumber = unknown;
        writer.writeUInt32(77, entry);
        // Parameter 2 once more, as a byte string: no parameter 2 of these classes takes one.
        entry.paramNumber = 2;
        // It comes after the good parameter 2, so a reader that cleared the field on a type
        // mismatch would destroy a loaded value and fail the last check.
        writer.writeByteArray(QByteArray("\x01\x02\x03\x04\x05", 5), entry);
        writer.setChangeTimes(QDateTime(QDate(2026, 5, 1), QTime(12, 0)), QDateTime(QDate(2026, 5, 2), QTime(12, 0)));
        const TMrvConfigFile reader = readFile(writer.build());
        // The two extra entries are the last ones. For limit the file has 11 + 2 = 13 entries, so
        // the unknown parameter is at index 11 and the mistyped one at 12.
        const int unknownIndex = reader.entryCount() - 2;
        QCOMPARE(reader.entry(unknownIndex).paramNumber, quint32(unknown));

        const ModulePtr back = makeModule(kind);
        // Must exist before loading starts, or the messages would be missed.
        TLogCapture log;
        loadInto(*back, reader);
        QVERIFY2(log.contains(message + QLatin1Char(' ') + QString::number(unknownIndex)),
                 qPrintable(log.lines().join(QLatin1Char('\n'))));
        // The complaint about the mistyped value names the entry after the unknown one.
        QVERIFY(log.contains(QStringLiteral("parameter at index %1").arg(unknownIndex + 1)));
        QCOMPARE(buildFile({back.data()}), expected);
    }

    void truncatedFileKeepsDefaults()
    {
        TMrvLimitModule limit;
        changeEveryField(limit);
        // Differs from the default of 1, so the check below can tell a loaded variant from an
        // untouched one.
        limit.variant = 3;
        QByteArray file = buildFile({&limit});
        // Cut the file where the value of parameter 3 starts: the first two load, the rest keep their defaults.
        file.truncate(int(readFile(file).entry(2).dataOffset));
        QString error;
        // validate() rejects the cut file, yet reading it still yields the values in front of the
        // cut. The two are separate steps.
        QVERIFY(!TMrvConfigFile::validate(file, error));
        TMrvLimitModule back;
        loadInto(back, readFile(file));
        QCOMPARE(back.variant, 3u);
        QCOMPARE(back.actionIndex, 10002u);
        TMrvLimitModule defaults;
        // The two loaded fields are put back to their defaults, so one byte comparison can cover
        // the other nine parameters.
        back.variant = defaults.variant;
        back.actionIndex = defaults.actionIndex;
        QCOMPARE(buildFile({&back}), buildFile({&defaults}));
    }

    // Spells out the default values. Round trips compare a module with its own copy, so a changed
    // default would pass there.
    void actionDefaults()
    {
        TMrvActionModule action;
        QCOMPARE(action.variant, 1u);
        QVERIFY(action.name.isEmpty());
        QCOMPARE(action.index, 1u);
        QCOMPARE(action.type, 1u);
        QVERIFY(action.dialNumber.isEmpty());
        QVERIFY(action.smsPrefix.isEmpty());
        QCOMPARE(action.deviceInstance, 2u);
        QCOMPARE(action.txActionType, 0u);
        QCOMPARE(action.limitInterval, 1u);
        QCOMPARE(action.txType, 0u);
        QCOMPARE(action.txInstance, 1u);
        QCOMPARE(action.sampleInterval, 0u);
        QCOMPARE(action.storageInterval, 0u);
        QVERIFY(action.channelList.isEmpty());
        TMrvActionGroupModule group;
        QCOMPARE(group.variant, 1u);
        QVERIFY(group.name.isEmpty());
        QVERIFY(group.actions.isEmpty());
    }

    // An empty list must survive as well as a filled one. QString treats null and empty as equal,
    // so it does not matter which of the two comes back.
    void actionTexts_data()
    {
        QTest::addColumn<QString>("channelList");
        QTest::newRow("empty") << QString();
        QTest::newRow("all channels") << QStringLiteral("0000");
        QTest::newRow("two channels") << QStringLiteral("00020010");
    }
    void actionTexts()
    {
        QFETCH(QString, channelList);
        TMrvActionModule action;
        changeEveryField(action);
        // Set after changeEveryField, which would otherwise overwrite the row's value.
        action.channelList = channelList;
        action.smsPrefix = QString(300, QLatin1Char('x')); // no length limit
        TMrvActionModule back;
        loadInto(back, readFile(buildFile({&action})));
        QCOMPARE(back.channelList, channelList);
        QCOMPARE(back.smsPrefix, action.smsPrefix);
        QCOMPARE(back.name, action.name);
        QCOMPARE(back.dialNumber, action.dialNumber);
    }

    // Actions and groups take instance numbers in list order, so that positions and instances agree.
    void instancesFollowListOrder()
    {
        TMrvActionModule first, second;
        TMrvActionGroupModule group1, group2;
        TMrvConfigFile writer;
        // The writer is needed in addition to the bytes, because the module records are read from
        // it directly.
        buildFile({&first, &second, &group1, &group2}, &writer);
        const QVector<TMrvModuleRecord> &records = writer.moduleRecords();
        QCOMPARE(records.size(), 4);
        // Pairs of function code and instance. The count starts again for each function code, so
        // the first group is instance 1 and not 3.
        const quint32 expected[4][2] = {{259, 1}, {259, 2}, {260, 1}, {260, 2}};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(records.at(i).category, 9u);
            QCOMPARE(records.at(i).functionCode, expected[i][0]);
            QCOMPARE(records.at(i).instance, expected[i][1]);
            QCOMPARE(records.at(i).nextCategory, 0u);
            QCOMPARE(records.at(i).nextFunctionCode, 0u);
            QCOMPARE(records.at(i).nextInstance, 0u);
        }
        const TMrvConfigFile reader = readFile(writer.build());
        // An action has 14 parameters, so entries 0 to 13 belong to the first action, 14 to 27 to
        // the second, and 28 starts the first group.
        QCOMPARE(reader.entry(14).instance, 2u);  // the second action's first parameter
        QCOMPARE(reader.entry(28).functionCode, 260u);
        QCOMPARE(reader.entry(28).instance, 1u);

        // Channel modules add no records of their own.
        TMrvLimitModule limit;
        TMrvMeanModule mean;
        TMrvConfigFile channelWriter;
        buildFile({&limit, &mean}, &channelWriter);
        QVERIFY(channelWriter.moduleRecords().isEmpty());
    }

    // The kind is derived from two fields. Type 1 gives 0 whatever the transmission type; type 2
    // gives 1 or 2 for transmission types 0 and 1; the remaining combinations give 3. So 3 stands
    // for the measurement interval and is also the fallback for unknown values such as type 9.
    void actionKind_data()
    {
        QTest::addColumn<uint>("type");
        QTest::addColumn<uint>("txActionType");
        QTest::addColumn<int>("choice");
        QTest::newRow("sms") << 1u << 0u << 0;
        QTest::newRow("sms, any tx action") << 1u << 5u << 0;
        QTest::newRow("trigger transmission") << 2u << 0u << 1;
        QTest::newRow("change transmission interval") << 2u << 1u << 2;
        QTest::newRow("transmission, unknown tx action") << 2u << 5u << 3;
        QTest::newRow("measurement interval") << 3u << 0u << 3;
        QTest::newRow("type 0") << 0u << 0u << 3;
        QTest::newRow("type 9") << 9u << 1u << 3;
    }
    void actionKind()
    {
        QFETCH(uint, type);
        QFETCH(uint, txActionType);
        QFETCH(int, choice);
        TMrvActionModule action;
        action.type = type;
        action.txActionType = txActionType;
        QCOMPARE(int(action.kindChoice()), choice);
    }

    // Setting a kind writes type and txActionType and must leave the other fields alone, so that
    // switching back and forth in an editor loses no entries.
    void setActionKind()
    {
        TMrvActionModule action;
        // The fields that must survive now hold values other than their defaults, so a setter that
        // reset them would be noticed.
        changeEveryField(action);
        action.type = 1;
        // An unknown value to start from: the first call below has to replace it and not merely
        // keep it.
        action.txActionType = 5;
        const TMrvActionModule before = action;

        action.setKindChoice(TMrvActionModule::ChangeTransmissionInterval);
        QCOMPARE(action.type, 2u);
        QCOMPARE(action.txActionType, 1u);
        QCOMPARE(action.limitInterval, before.limitInterval);
        QCOMPARE(action.txType, before.txType);
        QCOMPARE(action.txInstance, before.txInstance);

        action.setKindChoice(TMrvActionModule::TriggerTransmission);
        QCOMPARE(action.kindChoice(), TMrvActionModule::TriggerTransmission);
        // The previous kind left 1 here, so this shows that the field is really set back to 0.
        QCOMPARE(action.txActionType, 0u);

        action.setKindChoice(TMrvActionModule::ChangeMeasurementInterval);
        QCOMPARE(action.type, 3u);
        QCOMPARE(action.txActionType, 0u);
        action.setKindChoice(TMrvActionModule::SendSmsAlarm);
        QCOMPARE(action.type, 1u);
        QCOMPARE(action.txActionType, 0u);

        TMrvActionModule unchanged = action;
        // The valid choices are 0 to 3. The numbers just outside on either side are ignored, and
        // the action keeps its current kind.
        action.setKindChoice(4);
        action.setKindChoice(-1);
        QVERIFY(!action.differsFrom(unchanged));
        QCOMPARE(action.dialNumber, before.dialNumber);
        QCOMPARE(action.channelList, before.channelList);
    }
};

// The test class is declared in a .cpp file, so the code moc generates for its Q_OBJECT macro has
// to be included here, after the class definition.
QUILLMAR_TEST_MAIN(TestMrvProcessingAndActionModules)

#include "tst_mrvprocessingandactionmodules.moc"
