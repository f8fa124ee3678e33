/*
 * Takes an IP transmission module from its defaults through the bytes of a configuration file and
 * back, and on to the texts shown to a user. The file tests follow one path: build turns a list of
 * modules into bytes, a TMrvConfigFile reads them, load fills a fresh module from a range of
 * entries, and differsFrom or single fields judge the result. build also numbers the modules it is
 * given, so an expected index depends on the place in that list. The other tests compare a changed
 * module with a default one through differencesText, or call the static format mappings while the
 * log is captured.
 */
#include "tlogcapture.h"
#include "tmrvconfigfile.h"
#include "tmrvmodulecatalogue.h"
#include "tmrvmoduletestfile.h"
#include "tmrvtxmodule.h"
#include "ttestenv.h"

#include <QCoreApplication>
#include <QtTest>

#include <functional>
#include <memory>

using TTxChange = std::function<void(TMrvTxModule &)>;
// QTest keeps table values in QVariants, so a std::function has to be declared to the meta-type
// system before it can be a column of differenceLines_data and be fetched again.
Q_DECLARE_METATYPE(TTxChange)

using namespace TMrvModuleTestFile;

namespace {

// A change of every parameter from 2 to 30, each to a value the file can carry whole.
void changeParameter(TMrvTxModule &m, int number)
{
    // Each value has to differ from the module's default, or the differsFrom checks in
    // everyParameterRoundTrips would fail: the interval goes from 86400 to 3600, the servers from
    // 0, 0 to 2, 1. A number outside 2 to 30 records a failure, but QFAIL returns from this helper
    // alone, so the calling test runs on.
    switch (number) {
    case 2: m.name = QStringLiteral("Weir north"); break;
    // 2 is the number build gives the second module of its list, which is where
    // everyParameterRoundTrips puts the changed one. Another value would be replaced on writing.
    case 3: m.index = 2; break;
    case 4: m.interval = 3600; break;
    case 5: m.connection = 2; break;
    case 6: m.servers = {2, 1}; break;
    case 7: m.serverRetries = 3; break;
    case 8: m.connectionRetries = 4; break;
    case 9: m.redundancyMode = 1; break;
    case 10: m.sensors = QStringLiteral("00010003"); break;
    case 11: m.dataFormat = TMrvTxModule::FormatCsv; break;
    case 12: m.offset = 1800; break;
    case 13: m.limitIntervals = {600, 300, 60}; break;
    case 14: m.includeStationInfo = 0; break;
    case 15: m.includeStationEvents = 1; break;
    case 16: m.includeChannelEvents = 1; break;
    case 17: m.includeStatistics = 0; break;
    case 18: m.compression = TMrvTxModule::CompressionGzip; break;
    case 19: m.uuidIndex = 2; break;
    case 20: m.streamData = 1; break;
    case 21: m.decimalSeparator = QStringLiteral(","); break;
    // A tab is not stripped as a trailing blank when the text is read, so it comes back whole.
    case 22: m.columnSeparator = QStringLiteral("\t"); break;
    case 23: m.errorValue = QStringLiteral("NAN"); break;
    case 24: m.dateFormat = QStringLiteral("<date(1,4)>-<date(5,2)>-<date(7,2)>"); break;
    case 25: m.timeFormat = QStringLiteral("<time(1,2)>:<time(3,2)>:<time(5,2)>"); break;
    case 26: m.headerColumn = QStringLiteral("<station>"); break;
    case 27: m.useChannelNameNotId = 1; break;
    case 28: m.separateDateTime = 0; break;
    case 29: m.includeHeader = 0; break;
    case 30: m.useQuotes = 1; break;
    default: QFAIL("no such parameter");
    }
}

} // namespace

// The IP transmission module: its parameters in the configuration file, its comparison and difference lines,
// and the data format mappings of the editor.
class TestTMrvTxModule : public QObject
{
    Q_OBJECT

private slots:
    // Ties the constants of a new module to its catalogue entry, then checks that newInstance
    // starts from defaults instead of copying the object it is called on.
    void agreesWithCatalogue()
    {
        TMrvTxModule m;
        const TMrvModuleKind *k = m.kind();
        QVERIFY(k);
        QCOMPARE(m.functionCode, 278u);
        QCOMPARE(m.category, 9u);
        QCOMPARE(k->category, m.category);
        QCOMPARE(m.variant, k->defaultVariant);
        QCOMPARE(QString::fromLatin1(k->className), QStringLiteral("TMrvTxModule"));
        QCOMPARE(k->place, TMrvModulePlace::List);
        QVERIFY(!k->silent);
        QVERIFY(!m.isInChannel());

        // These fields are moved off their defaults so that a copying newInstance would be caught.
        // The variant needs its own check below because differsFrom leaves it out.
        m.name = QStringLiteral("Changed");
        m.variant = 4;
        m.limitIntervals = {60, 60, 60};
        std::unique_ptr<TMrvModule> fresh(m.newInstance());
        auto *tx = dynamic_cast<TMrvTxModule *>(fresh.get());
        QVERIFY(tx);
        QCOMPARE(tx->variant, 1u);
        QVERIFY(tx->name.isEmpty());
        QCOMPARE(tx->limitIntervals, (QVector<quint32>{43200, 21600, 10800}));
        QVERIFY(!tx->differsFrom(TMrvTxModule()));
    }

    // What a new module puts in the file, read back from the bytes: module record, 30 entries in number order,
    // the tag and size of every value.
    void writesDefaults()
    {
        TMrvTxModule m;
        const QByteArray file = build({&m});
        QString error;
        QVERIFY2(TMrvConfigFile::validate(file, error), qPrintable(error));
        TMrvConfigFile reader;
        reader.read(file);
        QCOMPARE(reader.entryCount(), 30);

        // The module record lies behind the header and 31 entry slots, one more than the 30
        // entries that entryCount reports. This sum has to change together with the number of
        // parameters.
        const int record = TMrvConfigFile::HeaderSize + 31 * TMrvConfigFile::EntrySize;
        // Six 32-bit fields, four bytes apart, beginning with the category 9 and the function code
        // 278.
        const quint32 expectedRecord[6] = {9, 278, 1, 0, 0, 0};
        for (int f = 0; f < 6; ++f)
            QCOMPARE(u32(file, quint32(record + 4 * f)), expectedRecord[f]);

        // Numbers as the value, arrays as their values, texts as the text and the counted size.
        struct Expected
        {
            quint32 tag;
            QVector<quint32> numbers;
            QByteArray text;
            quint32 size;
        };
        const auto num = [](quint32 v) { return Expected{TMrvConfigFile::TagUInt32, {v}, {}, 0}; };
        const auto arr = [](QVector<quint32> v) { return Expected{TMrvConfigFile::TagUInt32Array, v, {}, 0}; };
        // The size is one more than the longest text that is kept: 41 for a name of up to 40
        // characters, 5 for a separator of up to 4, as textsAreCutWhenWritten shows.
        const auto str = [](const char *t, quint32 size) {
            return Expected{TMrvConfigFile::TagString, {}, QByteArray(t), size};
        };
        // The position is the parameter number less one: expected.at(3) is parameter 4, the
        // interval of 86400 seconds, and expected.at(21) is parameter 22, the column separator.
        const QVector<Expected> expected{
            num(1), str("", 41), num(1), num(86400), num(1), arr({0, 0}), num(1), num(1), num(0), str("", 65),
            num(5), num(0), arr({43200, 21600, 10800}), num(1), num(0), num(0), num(1), num(0), num(1), num(0),
            str(".", 5), str(";", 5), str("", 17), str("", 65), str("", 65), str("", 65), num(0), num(1), num(1),
            num(0)};
        for (int i = 0; i < 30; ++i) {
            const TMrvParamEntry e = reader.entry(i);
            QCOMPARE(e.functionCode, 278u);
            QCOMPARE(e.instance, 1u);
            QCOMPARE(e.paramNumber, quint32(i + 1));
            const Expected &x = expected.at(i);
            // A value starts with its tag at dataOffset. A single number follows at 4 bytes on; a
            // text has its size there and its characters from 8 bytes on.
            QCOMPARE(u32(file, e.dataOffset), x.tag);
            if (x.tag == TMrvConfigFile::TagUInt32) {
                QCOMPARE(u32(file, e.dataOffset + 4), x.numbers.at(0));
            } else if (x.tag == TMrvConfigFile::TagUInt32Array) {
                QVector<quint32> values;
                QVERIFY(reader.readUInt32Array(i, values, x.numbers.size()));
                QCOMPARE(values, x.numbers);
            } else {
                QCOMPARE(u32(file, e.dataOffset + 4), x.size);
                // The unused rest of a text must be zero bytes: the default decimal separator
                // takes 5 bytes, the full stop and four zeros.
                QCOMPARE(file.mid(int(e.dataOffset) + 8, int(x.size)),
                         x.text + QByteArray(int(x.size) - x.text.size(), '\0'));
            }
        }
    }

    // Each parameter changed alone makes the module differ, is written and read back into its own field, and
    // leaves the others at their defaults.
    void everyParameterRoundTrips()
    {
        const TMrvTxModule defaults;
        for (int number = 2; number <= 30; ++number) {
            TMrvTxModule first;
            TMrvTxModule changed;
            changeParameter(changed, number);
            QVERIFY2(changed.differsFrom(defaults), qPrintable(QString::number(number)));
            // The comparison has to notice the change whichever side carries it.
            QVERIFY2(defaults.differsFrom(changed), qPrintable(QString::number(number)));
            // differsFrom ignores the variant, so its way through the file gets a value and a
            // check of its own.
            changed.variant = 6;

            TMrvConfigFile reader;
            reader.read(build({&first, &changed}));
            QCOMPARE(reader.entryCount(), 60);
            TMrvTxModule back;
            // The last two arguments are the first entry and the number of entries. The unchanged
            // module fills entries 0 to 29 and the changed one 30 to 59, so a load from the wrong
            // module would return defaults and fail below.
            load(back, reader, 30, 30);
            QCOMPARE(back.variant, 6u);
            // build has set changed.index to 2 by now, so the module read back can equal it, index
            // included.
            QVERIFY2(!back.differsFrom(changed), qPrintable(QString::number(number)));
            QCOMPARE(back.index, 2u); // the second transmission written
            // Against plain defaults the index alone would make back differ, and the check would
            // prove nothing. With index 2 on both sides the changed parameter has to make the
            // difference. For parameter 3 the index is the change itself, so nothing is left to
            // differ and the check is skipped.
            TMrvTxModule secondDefaults;
            secondDefaults.index = 2;
            if (number != 3)
                QVERIFY2(back.differsFrom(secondDefaults), qPrintable(QString::number(number)));
        }
        // variant is not compared.
        TMrvTxModule channelSix;
        channelSix.variant = 6;
        QVERIFY(!channelSix.differsFrom(defaults));
    }

    // The texts are longer than their fields hold: 45 characters for 40, 70 for 64, 6 for 4, 20
    // for 16, and 65 for 64, which is just one too many. The front part must come back in each
    // case. The date format tests characters instead of length.
    void textsAreCutWhenWritten()
    {
        TMrvTxModule m;
        m.name = QStringLiteral("123456789012345678901234567890123456789012345"); // 45
        m.sensors = QString(70, QLatin1Char('7'));
        m.decimalSeparator = QStringLiteral("abcdef");
        m.errorValue = QString(20, QLatin1Char('e'));
        m.headerColumn = QString(65, QLatin1Char('h'));
        // With 38 characters this text is not cut. The accented letter is kept, while the euro
        // sign, which has no Latin-1 code, comes back as a question mark.
        m.dateFormat = QStringLiteral("<date(7,2)>.<date(5,2)>.<date(1,4)> \u00e9\u20ac");
        TMrvConfigFile reader;
        reader.read(build({&m}));
        TMrvTxModule back;
        load(back, reader, 0, reader.entryCount());
        QCOMPARE(back.name, m.name.left(40));
        QCOMPARE(back.sensors, m.sensors.left(64));
        QCOMPARE(back.decimalSeparator, QStringLiteral("abcd"));
        QCOMPARE(back.errorValue, m.errorValue.left(16));
        QCOMPARE(back.headerColumn, m.headerColumn.left(64));
        QCOMPARE(back.dateFormat, QStringLiteral("<date(7,2)>.<date(5,2)>.<date(1,4)> \u00e9?"));
        // The name is shown elided: 17 characters and "...".
        QCOMPARE(m.differencesText(TMrvTxModule()).at(1),
                 QStringLiteral("Name: Quillmar = 12345678901234567..., Station = "));
    }

    // Texts lose trailing blanks when read; the blank column separator must not become an empty one.
    void blankColumnSeparatorSurvivesReading_data()
    {
        // A separator of blanks alone comes back as exactly one blank, however many were written,
        // while an empty one stays empty, so the two remain distinct. After a visible character
        // the blanks are dropped, and a tab does not count as a blank.
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("read");
        QTest::newRow("blank") << QStringLiteral(" ") << QStringLiteral(" ");
        QTest::newRow("blanks") << QStringLiteral("   ") << QStringLiteral(" ");
        QTest::newRow("padded") << QStringLiteral(",  ") << QStringLiteral(",");
        QTest::newRow("tab") << QStringLiteral("\t") << QStringLiteral("\t");
        QTest::newRow("empty") << QString() << QString();
    }
    void blankColumnSeparatorSurvivesReading()
    {
        QFETCH(QString, written);
        QFETCH(QString, read);
        TMrvTxModule m;
        m.columnSeparator = written;
        TMrvConfigFile reader;
        reader.read(build({&m}));
        TMrvTxModule back;
        load(back, reader, 0, reader.entryCount());
        QCOMPARE(back.columnSeparator, read);
    }

    // The place in the list decides the number, not the index a module had before: both start as 2
    // and end as 1 and 2. build changes the module objects themselves as well as the bytes, and
    // the instance of the entries follows the same count.
    void transmissionsAreNumberedWhenWritten()
    {
        TMrvTxModule first;
        TMrvTxModule second;
        first.index = 2;
        second.index = 2;
        TMrvConfigFile reader;
        reader.read(build({&first, &second}));
        QCOMPARE(first.index, 1u);
        QCOMPARE(second.index, 2u);
        quint32 written = 0;
        // Entry 2 is parameter 3, the index, of the first module. With 30 entries for each module,
        // the same parameter of the second one is entry 32.
        QVERIFY(reader.readUInt32(2, written));
        QCOMPARE(written, 1u);
        QVERIFY(reader.readUInt32(32, written));
        QCOMPARE(written, 2u);
        QCOMPARE(reader.entry(32).instance, 2u);
    }

    // Entries that load cannot use leave the fields as they were, and loading goes on with the
    // next entry. The numbers in the trailing comments are the entry indexes that the expected log
    // lines name.
    void readParameterSkipsUnknownAndWrongValues()
    {
        TMrvConfigFile writer;
        TMrvParamEntry entry = writer.beginModule(278);
        entry.paramNumber = 2;
        writer.writeUInt32(7, entry);                                   // 0: name as a number
        writer.writeString(QStringLiteral("60"), -1, entry);            // 1: interval as a text
        entry.paramNumber = 6;
        // The module holds two servers, so an array of three does not fit. Nothing of it may be
        // taken, not even the first two numbers: the servers must still be 0, 0.
        writer.writeUInt32Array({1, 2, 3}, 3, entry);                   // 2: three servers
        entry.paramNumber = 13;
        writer.writeUInt32Array({60, 60}, 2, entry);                    // 3: two limit intervals
        entry.paramNumber = 31;
        // 31 is one past the last parameter the module knows.
        writer.writeUInt32(1, entry);                                   // 4: unknown
        entry.paramNumber = 11;
        // A usable value behind the bad ones, with a lower number than the entry before it, shows
        // that loading neither stops at a bad entry nor needs ascending numbers.
        writer.writeUInt32(TMrvTxModule::FormatZrxp, entry);            // 5: taken
        writer.setChangeTimes(QDateTime::currentDateTime(), QDateTime::currentDateTime());
        TMrvConfigFile reader;
        reader.read(writer.build());
        QCOMPARE(reader.entryCount(), 6);

        TMrvTxModule m;
        // A name other than the empty default, so that a failed read which cleared the field would
        // be noticed.
        m.name = QStringLiteral("kept");
        TLogCapture log;
        load(m, reader, 0, 6);
        QCOMPARE(m.name, QStringLiteral("kept"));
        QCOMPARE(m.interval, 86400u);
        QCOMPARE(m.servers, (QVector<quint32>{0, 0}));
        QCOMPARE(m.limitIntervals, (QVector<quint32>{43200, 21600, 10800}));
        QCOMPARE(m.dataFormat, TMrvTxModule::FormatZrxp);
        QVERIFY(log.contains(QStringLiteral("Unrecognized ip tx parameter, index 4")));
        QVERIFY(log.contains(QStringLiteral("Error decoding string parameter at index 0")));
        QVERIFY(log.contains(QStringLiteral("Error decoding quint32 array parameter at index 3")));
    }

    void differenceLines_data()
    {
        QTest::addColumn<TTxChange>("change");
        QTest::addColumn<QStringList>("lines");
        // Taking the change as a TTxChange converts each lambda to the column's type before it is
        // stored; QTest insists on that exact type.
        const auto row = [](const char *name, TTxChange change, QStringList lines) {
            QTest::newRow(name) << change << lines;
        };
        row("name", [](TMrvTxModule &m) { m.name = QStringLiteral("Weir north"); },
            {QStringLiteral("Name: Quillmar = Weir north, Station = ")});
        row("connection", [](TMrvTxModule &m) { m.connection = 2; },
            {QStringLiteral("Connection: Quillmar = 2, Station = 1")});
        // An array gives one line for each element that differs, counted from 1.
        row("servers", [](TMrvTxModule &m) { m.servers = {2, 1}; },
            {QStringLiteral("Server 1: Quillmar = 2, Station = 0"),
             QStringLiteral("Server 2: Quillmar = 1, Station = 0")});
        row("retries", [](TMrvTxModule &m) { m.serverRetries = 3; m.connectionRetries = 4; },
            {QStringLiteral("Server retries: Quillmar = 3, Station = 1"),
             QStringLiteral("Connection retries: Quillmar = 4, Station = 1")});
        row("redundancy", [](TMrvTxModule &m) { m.redundancyMode = 1; },
            {QStringLiteral("Redundancy mode: Quillmar = 1, Station = 0")});
        row("sensors", [](TMrvTxModule &m) { m.sensors = QStringLiteral("00010003"); },
            {QStringLiteral("Sensors: Quillmar = 00010003, Station = ")});
        row("format", [](TMrvTxModule &m) { m.dataFormat = TMrvTxModule::FormatCsvColumn; },
            {QStringLiteral("Data format: Quillmar = CSV Column, Station = Plovex-ML")});
        // 9 is no known format, and its name falls back to that of the default. The codes differ,
        // so there is a line, although both sides read the same.
        row("unknown format", [](TMrvTxModule &m) { m.dataFormat = 9; },
            {QStringLiteral("Data format: Quillmar = Plovex-ML, Station = Plovex-ML")});
        // Hours are not carried over into days: 604803 seconds are 168 hours and 3 seconds, shown
        // as 168:00:03. The time comes before the interval although its parameter number, 12, is
        // higher than the interval's 4.
        row("schedule", [](TMrvTxModule &m) { m.offset = 3600; m.interval = 604803; },
            {QStringLiteral("Scheduled time: Quillmar = 01:00:00, Station = 00:00:00"),
             QStringLiteral("Scheduled interval: Quillmar = 168:00:03, Station = 24:00:00")});
        // The first limit keeps its default of 43200, so the lines start at number 2.
        row("limits", [](TMrvTxModule &m) { m.limitIntervals = {43200, 60, 86400}; },
            {QStringLiteral("Limit interval 2: Quillmar = 00:01:00, Station = 06:00:00"),
             QStringLiteral("Limit interval 3: Quillmar = 24:00:00, Station = 03:00:00")});
        row("contents", [](TMrvTxModule &m) {
                m.includeStationInfo = 0; m.includeStationEvents = 1; m.includeChannelEvents = 1;
            },
            {QStringLiteral("Station info: Quillmar = 0, Station = 1"),
             QStringLiteral("Station events: Quillmar = 1, Station = 0"),
             QStringLiteral("Channel events: Quillmar = 1, Station = 0")});
        row("gzip", [](TMrvTxModule &m) { m.compression = 2; },
            {QStringLiteral("Compress data: Quillmar = gzip, Station = None")});
        // The text for 1 is the same as for 0, yet the values differ and the line appears.
        row("compression 1", [](TMrvTxModule &m) { m.compression = 1; },
            {QStringLiteral("Compress data: Quillmar = None, Station = None")});
        row("uuid and stream", [](TMrvTxModule &m) { m.uuidIndex = 2; m.streamData = 1; },
            {QStringLiteral("UUID index: Quillmar = 2, Station = 1"),
             QStringLiteral("Stream data: Quillmar = 1, Station = 0")});
        // Separators are printed as they are, so the comma stands next to the comma of the line
        // itself and the blank shows as a second space.
        row("csv texts", [](TMrvTxModule &m) {
                m.decimalSeparator = QStringLiteral(",");
                m.columnSeparator = QStringLiteral(" ");
                m.errorValue = QStringLiteral("---");
                m.dateFormat = QStringLiteral("<date(1,4)>-<date(5,2)>-<date(7,2)>");
                m.timeFormat = QStringLiteral("<time(1,4)>");
                m.headerColumn = QStringLiteral("<uuid>");
            },
            {QStringLiteral("Decimal separator: Quillmar = ,, Station = ."),
             QStringLiteral("Column separator: Quillmar =  , Station = ;"),
             QStringLiteral("Error value: Quillmar = ---, Station = "),
             QStringLiteral("Date format: Quillmar = <date(1,4)>-<date(5,2)>-<date(7,2)>, Station = "),
             QStringLiteral("Time format: Quillmar = <time(1,4)>, Station = "),
             QStringLiteral("Header column: Quillmar = <uuid>, Station = ")});
        // These switches read ON and OFF, unlike the content switches above, which show their
        // numbers. The 2 in useQuotes shows that a value other than 1 can read as ON too.
        row("csv switches", [](TMrvTxModule &m) {
                m.useChannelNameNotId = 1; m.separateDateTime = 0; m.includeHeader = 0; m.useQuotes = 2;
            },
            {QStringLiteral("Use channel name in header: Quillmar = ON, Station = OFF"),
             QStringLiteral("Separate date time: Quillmar = OFF, Station = ON"),
             QStringLiteral("Include header: Quillmar = OFF, Station = ON"),
             QStringLiteral("Use quotes: Quillmar = ON, Station = OFF")});
        // Lines follow their own order, not the parameter order.
        row("order", [](TMrvTxModule &m) {
                // The fields are set from parameter 30 down to parameter 2, so lines that followed
                // the order of assignment would come out reversed.
                m.useQuotes = 1; m.offset = 60; m.dataFormat = TMrvTxModule::FormatMis; m.sensors = QStringLiteral("0002");
                m.name = QStringLiteral("A");
            },
            {QStringLiteral("Name: Quillmar = A, Station = "), QStringLiteral("Sensors: Quillmar = 0002, Station = "),
             QStringLiteral("Data format: Quillmar = Plovex MIS, Station = Plovex-ML"),
             QStringLiteral("Scheduled time: Quillmar = 00:01:00, Station = 00:00:00"),
             QStringLiteral("Use quotes: Quillmar = ON, Station = OFF")});
    }
    void differenceLines()
    {
        QFETCH(TTxChange, change);
        QFETCH(QStringList, lines);
        TMrvTxModule program;
        change(program);
        const TMrvTxModule station;
        QVERIFY(program.differsFrom(station));
        // A block of differences is the header with the program's index, here the default 1, then
        // the lines, then one empty string that closes it.
        QStringList expected{QStringLiteral("-- TX1 settings --")};
        expected << lines << QString();
        QCOMPARE(program.differencesText(station), expected);
    }

    // Equal modules give an empty list, without even a header.
    void headerAndSilentParameters()
    {
        TMrvTxModule program;
        TMrvTxModule station;
        QVERIFY(!program.differsFrom(station));
        QVERIFY(program.differencesText(station).isEmpty());

        // The header carries the program's index.
        program.index = 2;
        QCOMPARE(program.differencesText(station),
                 (QStringList{QStringLiteral("-- TX2 settings --"), QStringLiteral("Index: Quillmar = 2, Station = 1"),
                              QString()}));

        // Statistics are compared but have no line.
        program.index = 1;
        // With no line to show, the header is left out too. An empty differencesText therefore
        // does not prove that two modules are equal; differsFrom has to be asked for that.
        station.includeStatistics = 0;
        QVERIFY(program.differsFrom(station));
        QVERIFY(program.differencesText(station).isEmpty());
    }

    // The codes 3 to 8 map one to one onto the editor's positions 0 to 5 but in another order, so
    // neither can be worked out from the other by adding a constant.
    void dataFormats_data()
    {
        QTest::addColumn<uint>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("uiIndex");
        QTest::newRow("ZRXP") << 3u << QStringLiteral("ZRXP") << 5;
        QTest::newRow("MIS") << 4u << QStringLiteral("Plovex MIS") << 0;
        QTest::newRow("ML") << 5u << QStringLiteral("Plovex-ML") << 1;
        QTest::newRow("CSV") << 6u << QStringLiteral("CSV") << 2;
        QTest::newRow("ZRXP V3") << 7u << QStringLiteral("ZRXP V3") << 4;
        QTest::newRow("CSV Column") << 8u << QStringLiteral("CSV Column") << 3;
    }
    void dataFormats()
    {
        QFETCH(uint, code);
        QFETCH(QString, name);
        QFETCH(int, uiIndex);
        TLogCapture log;
        QCOMPARE(TMrvTxModule::dataFormatName(code), name);
        QCOMPARE(TMrvTxModule::uiIndexFromDataFormat(code), uiIndex);
        QCOMPARE(TMrvTxModule::dataFormatFromUiIndex(uiIndex), quint32(code));
        // The text has to match the logged one letter for letter, as in unknownDataFormats, or
        // this check would pass whatever was logged.
        QVERIFY(!log.contains(QStringLiteral("Unrecongnized")));
    }

    // One table serves three functions: call picks the function, value is wide enough for an
    // unsigned code as well as for position -1, and the result is kept as text so that names and
    // numbers share a column. The fallbacks agree with each other: Plovex-ML is code 5 at position
    // 1.
    void unknownDataFormats_data()
    {
        QTest::addColumn<int>("call");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("result");
        QTest::newRow("name of 2") << 0 << qint64(2) << QStringLiteral("Plovex-ML");
        QTest::newRow("name of 0") << 0 << qint64(0) << QStringLiteral("Plovex-ML");
        QTest::newRow("index of 9") << 1 << qint64(9) << QStringLiteral("1");
        QTest::newRow("format at -1") << 2 << qint64(-1) << QStringLiteral("5");
        // 6 is the first position past the last one, 5, as -1 is the first below 0.
        QTest::newRow("format at 6") << 2 << qint64(6) << QStringLiteral("5");
    }
    void unknownDataFormats()
    {
        QFETCH(int, call);
        QFETCH(qint64, value);
        QFETCH(QString, result);
        TLogCapture log;
        QString got;
        switch (call) {
        case 0: got = TMrvTxModule::dataFormatName(quint32(value)); break;
        case 1: got = QString::number(TMrvTxModule::uiIndexFromDataFormat(quint32(value))); break;
        default: got = QString::number(TMrvTxModule::dataFormatFromUiIndex(int(value))); break;
        }
        QCOMPARE(got, result);
        QVERIFY(log.contains(QStringLiteral("Unrecongnized tx format: ") + QString::number(value)));
    }

    // The translator marks what passes through translation with "xx:", so the expected lines show
    // which parts are translatable. CSV, gzip, None, ON and OFF are marked; ZRXP and the closing
    // empty string are not.
    void translatedTexts()
    {
        TMarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        TMrvTxModule program;
        program.dataFormat = TMrvTxModule::FormatCsv;
        program.compression = TMrvTxModule::CompressionGzip;
        program.useQuotes = 1;
        TMrvTxModule station;
        station.dataFormat = TMrvTxModule::FormatZrxp;
        const QStringList lines = program.differencesText(station);
        // Removed before the comparison, because a failing QCOMPARE returns at once and would
        // leave the translator installed while its object is destroyed.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(lines,
                 (QStringList{QStringLiteral("xx:-- TX1 settings --"),
                              QStringLiteral("xx:Data format: Quillmar = xx:CSV, Station = ZRXP"),
                              QStringLiteral("xx:Compress data: Quillmar = xx:gzip, Station = xx:None"),
                              QStringLiteral("xx:Use quotes: Quillmar = xx:ON, Station = xx:OFF"), QString()}));
    }
};

// The class uses Q_OBJECT inside a .cpp file, so its moc code is included at the end, where the
// class is already defined.
QUILLMAR_TEST_MAIN(TestTMrvTxModule)

#include "tst_tmrvtxmodule.moc"
