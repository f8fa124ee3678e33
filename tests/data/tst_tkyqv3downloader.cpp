/*
 * Drives the log downloaders with prepared byte chunks in place of a link and checks the readings,
 * the files and the signals that come out. A test adjusts the scene's station and the shared
 * options, calls begin(), queues chunks, and lets run() work through them tick by tick. The
 * downloader writes its results back into the same options: readings, events, final file names and
 * the incomplete mark. Bytes are decoded between two ETX markers, and files carry a .part name
 * until the download ends. Early endings are made by calling the cancel, timeout and error slots
 * directly.
 */
#include "ttestenv.h"

#include "tfakelogserver.h"
#include "tfeddownloader.h"
#include "tkyqv3downloader.h"
#include "tpexardownloader.h"
#include "txymodemdownloader.h"
#include "tdownloadscene.h"
#include "tmessageguard.h"

#include <QDir>
#include <QRandomGenerator>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using TFedText = TFedDownloader<TKyQv3Downloader>;

namespace {
// The same byte opens and closes a framed log. It is kept apart from the text because a hex escape
// in a literal takes in all hex digits that follow, so "\x03" written directly before "03/04"
// would be read as a different character.
const QByteArray kEtx("\x03");

QDateTime utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
}

// A missing file gives a text of its own, so a test can tell it from a file that exists but is
// empty.
QString readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QStringLiteral("<no file>");
}

// What a reading says, for comparing downloads.
QString describe(const TReading &r)
{
    // An event gets "|E" at the end, so the same line classified differently compares as
    // different. A flagged door event reads 2024-03-04T00:01:00Z|EVENT|Door|E.
    return r.timestamp.toString(Qt::ISODate) + QLatin1Char('|') + r.name + QLatin1Char('|') + r.value
           + (r.isEvent ? QStringLiteral("|E") : QString());
}
QStringList describeAll(const QVector<TReading> &readings)
{
    QStringList list;
    for (const TReading &r : readings)
        list << describe(r);
    return list;
}
} // namespace

// The text log downloader and the downloader base it stands on, driven tick by tick without a link: the ETX
// framing, line splitting and slicing, decoding into data and events files, the line format and the final names.
class TestTKyQv3Downloader : public QObject
{
    Q_OBJECT

    std::unique_ptr<TDownloadScene> m_scene;
    // begin() gets the address of this record and the downloader goes on writing to it, so it is a
    // member that outlives the downloaders, which are local to the tests. The checks read results
    // from here.
    TDownloadOptions m_options;

    // The framed reply of a log: echo, start ETX, lines, end ETX.
    QByteArray framed(const TFakeLogServer::LogSpec &spec, const QString &command)
    {
        // The echo is ended by CR LF and stands before the first marker, so a reader has to skip
        // it to find the log.
        return command.toLatin1() + "\r\n" + kEtx + TFakeLogServer::logText(spec, false, true, false) + kEtx;
    }

    // Downloads the lines with header and events asked for, the events classified by the downloader; whether it
    // completed.
    bool downloadWithHeaderAndEvents(const QByteArray &lines)
    {
        m_options.includeHeader = true;
        m_options.includeEvents = true;
        m_scene->station->version = 800; // classifies events itself
        m_scene->station->revision = 1;
        TFedText d;
        QSignalSpy complete(&d, &TStationDownloader::complete);
        if (!d.begin(&m_options))
            return false;
        // Start marker, lines and end marker arrive as a single chunk here. Tests of how chunks
        // are cut use their own lists.
        d.chunks << kEtx + lines + kEtx;
        d.run(10);
        return complete.count() == 1;
    }

    // Runs a download of the family on the reply; the one error's text (or what came instead).
    template <typename Family>
    QString refusedWith(const QByteArray &reply, int *completes)
    {
        // The downloader class is a template parameter, so one body covers all families. The
        // completion count is written only after begin() succeeds, so the caller must set it
        // beforehand.
        TFedDownloader<Family> d;
        QSignalSpy complete(&d, &TStationDownloader::complete);
        QSignalSpy error(&d, &TStationDownloader::error);
        if (!d.begin(&m_options))
            return QStringLiteral("not begun");
        d.chunks << reply;
        d.run(10);
        *completes = complete.count();
        // The message is the first argument of the first error signal. Any other number of errors
        // gives a text such as "0 errors", which fails the caller's search and shows up in its
        // output.
        return error.count() == 1 ? error.first().first().toString()
                                  : QStringLiteral("%1 errors").arg(error.count());
    }

private slots:
    void init()
    {
        // Resetting first destroys the old scene before the new one is built. Passing the new
        // scene straight to reset() would construct it while the old one still exists.
        m_scene.reset();
        m_scene.reset(new TDownloadScene);
        // Station, record and options start afresh for each test. The filled span is 4 March 2024
        // 00:00:00 to 10 March 23:59:59, the dates seen in the expected commands.
        m_scene->fillOptions(m_options);
    }
    void cleanup() { m_scene.reset(); }

    void logCommand_data()
    {
        // The span picks the words after !LOG: BOOT, ALL, nothing, or one or two dates written
        // month first. NY is in every row, NH is added when no header is wanted and NE when no
        // events are wanted. FE asks the station to flag events, and appears only if events are
        // wanted and the station's version can do it.
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("span");
        QTest::addColumn<bool>("header");
        QTest::addColumn<bool>("events");
        QTest::addColumn<QString>("command");
        QTest::newRow("since boot, Kyrex, header and events") << "Kyrex" << -1 << -1 << "Since boot" << true << true
                                                              << "!LOG BOOT NY";
        QTest::newRow("whole log, nothing extra") << "Kyrex 500" << 840 << 1 << "Whole log" << false << false
                                                  << "!LOG ALL NY NH NE";
        QTest::newRow("since last, flagged events") << "Quavon QV3-1" << 840 << -1 << "Since last" << true << true
                                                    << "!LOG NY FE";
        // Version 824 is split by its revision: 3004 gets no FE and leaves the classifying to the
        // downloader, while 3005 in the next row gets it.
        QTest::newRow("824 build 3004 classifies itself") << "Quavon QV3-1" << 824 << 3004 << "Since last" << true
                                                         << true << "!LOG NY";
        QTest::newRow("824 build 3005 flags") << "Quavon QV3-Lite" << 824 << 3005 << "Since last" << true << true
                                              << "!LOG NY FE";
        QTest::newRow("classic Kyrex never flags") << "GPRSVane" << -1 << -1 << "Since last" << true << true
                                                   << "!LOG NY";
        // A span open at its start still sends two dates, with 1 January 2000 as the first. A span
        // open at its end, in the next row, simply leaves the second date out.
        QTest::newRow("start log to end time") << "Kyrex" << -1 << -1 << "Start log to end time" << true << false
                                               << "!LOG 01/01/2000 00:00:00 03/10/2024 23:59:59 NY NE";
        QTest::newRow("start time to end log") << "Kyrex" << -1 << -1 << "Start time to end log" << false << true
                                               << "!LOG 03/04/2024 00:00:00 NY NH";
        QTest::newRow("past week") << "Kyrex" << -1 << -1 << "Past week" << false << false
                                   << "!LOG 03/04/2024 00:00:00 03/10/2024 23:59:59 NY NH NE";
        QTest::newRow("start to end time") << "Kyrex" << -1 << -1 << "Start time to end time" << true << true
                                           << "!LOG 03/04/2024 00:00:00 03/10/2024 23:59:59 NY";
    }
    void logCommand()
    {
        QFETCH(QString, type);
        QFETCH(int, version);
        QFETCH(int, revision);
        QFETCH(QString, span);
        QFETCH(bool, header);
        QFETCH(bool, events);
        m_scene->record.stationType = type;
        m_scene->station->version = version;
        m_scene->station->revision = revision;
        m_options.span = span;
        m_options.includeHeader = header;
        m_options.includeEvents = events;
        TFedText d;
        // The command is asked for after begin(), which is where the downloader receives the
        // options that the command is built from.
        QVERIFY(d.begin(&m_options));
        QTEST(d.logCommand(), "command");
    }

    // The ETX framing wherever the markers fall, and how each reply ends.
    void framing_data()
    {
        // Each row cuts the same two lines differently. The expected values and the expected file
        // are the same for all rows, so only the framing is tested.
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QStringList>("values");
        const QByteArray l1 = "03/04/2024,00:00:00,M1,1.5,V,G";
        const QByteArray l2 = "03/04/2024,00:00:00,M2,2.5,V,G";
        const QByteArray echo = "!LOG 03/04/2024 00:00:00 03/10/2024 23:59:59 NY NH NE\r\n";
        const QStringList both{"1.5", "2.5"};
        QTest::newRow("markers in chunks of their own") << QList<QByteArray>{kEtx, l1 + "\r\n" + l2 + "\r\n", kEtx} << both;
        QTest::newRow("echo and start in one chunk") << QList<QByteArray>{echo + kEtx + l1 + "\r\n", l2 + "\r\n" + kEtx}
                                                     << both;
        // The first seven bytes, "!LOG 03", arrive alone. They contain no marker and no line end
        // and must not be mistaken for the start of a reading.
        QTest::newRow("echo in pieces") << QList<QByteArray>{echo.left(7), echo.mid(7) + kEtx + l1 + "\r\n" + l2 + "\r\n" + kEtx}
                                        << both;
        // The second line breaks inside its date, after "03/04/202", and its CR and LF come in
        // different chunks. A reader that ends lines at the chunk border would make two broken
        // lines of it.
        QTest::newRow("line split across chunks") << QList<QByteArray>{kEtx + l1 + "\r\n" + l2.left(9), l2.mid(9) + "\r", "\n" + kEtx}
                                                  << both;
        // Whatever follows the end marker in the same chunk belongs to the station's prompt and
        // must not become another line.
        QTest::newRow("end followed by stray bytes") << QList<QByteArray>{kEtx + l1 + "\r\n" + l2 + "\r\n" + kEtx + "\r\n>"}
                                                     << both;
        // The last line has no CR LF of its own, so the end marker has to complete it or the
        // reading would be lost. The file still gets a full line end.
        QTest::newRow("trailing fragment without line end") << QList<QByteArray>{kEtx + l1 + "\r\n" + l2 + kEtx} << both;
        // The length of 5 is needed: built from the pointer alone, the array would stop at the NUL
        // and add nothing to the line.
        QTest::newRow("NUL ends a line's text") << QList<QByteArray>{kEtx + l1 + QByteArray("\0junk", 5) + "\r\n" + l2 + "\r\n" + kEtx}
                                                << both;
        // The single marker here stands at the end of the log. The lines before it must still be
        // decoded, and the echo must not count as a reading.
        QTest::newRow("no start marker") << QList<QByteArray>{echo + l1 + "\r\n" + l2 + "\r\n" + kEtx} << both;
        QTest::newRow("everything in one chunk") << QList<QByteArray>{echo + kEtx + l1 + "\r\n" + l2 + "\r\n" + kEtx + "x"}
                                                 << both;
    }
    void framing()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QStringList, values);
        TFedText d;
        QSignalSpy complete(&d, &TStationDownloader::complete);
        QSignalSpy error(&d, &TStationDownloader::error);
        QVERIFY(d.begin(&m_options));
        d.chunks = chunks;
        d.run(50);
        QCOMPARE(error.count(), 0);
        // Exactly one completion and no error are required, so a stray second marker or leftover
        // bytes may not end the download twice.
        QCOMPARE(complete.count(), 1);
        QStringList got;
        for (const TReading &r : qAsConst(m_options.dataPoints))
            got << r.value;
        QCOMPARE(got, values);
        // The file is compared as a whole, which also shows that no echo, marker or junk after a
        // NUL was written.
        QCOMPARE(readFile(m_options.dataFileName),
                 QStringLiteral("03/04/2024,00:00:00,M1,1.5,,G\r\n03/04/2024,00:00:00,M2,2.5,,G\r\n"));
    }

    // However the link cuts a framed log into chunks, the same readings come out.
    void splitFuzz()
    {
        TFakeLogServer::LogSpec spec;
        spec.lines = 300;
        // Without events every line lands in dataPoints, so the list can be compared with the
        // reference position by position.
        spec.eventEvery = 0;
        const QString command = QStringLiteral("!LOG 03/04/2024 00:00:00 03/10/2024 23:59:59 NY NH NE");
        // The two bytes after the end marker let cuts fall behind the end as well, so some rounds
        // deliver stray bytes in a chunk of their own.
        const QByteArray reply = framed(spec, command) + "\r\n";
        // The expected values are taken from the log's source lines, field 3 counted from zero,
        // and not from a first download, so a fault common to all rounds would still show.
        QStringList reference;
        for (int i = 0; i < spec.lines; ++i)
            reference << TFakeLogServer::lineAt(spec, i).section(QLatin1Char(','), 3, 3);
        // The seed is fixed, so the cuts are the same in every run and the round number in a
        // failure message is enough to find them again.
        QRandomGenerator random(20240304);
        for (int round = 0; round < 150; ++round) {
            m_scene->fillOptions(m_options);
            TFedText d;
            QSignalSpy complete(&d, &TStationDownloader::complete);
            QVERIFY(d.begin(&m_options));
            // The upper bound is excluded, so there are 1 to 39 cuts, each at a position from 1 to
            // one less than the size. The first and the last piece therefore always hold at least
            // one byte.
            const int cuts = int(random.bounded(1, 40));
            QList<int> at;
            for (int i = 0; i < cuts; ++i)
                at << int(random.bounded(1, reply.size()));
            // The pieces are taken from front to back, so the cuts have to be in order. Two equal
            // cuts give an empty piece between them, which the downloader must accept too.
            std::sort(at.begin(), at.end());
            int from = 0;
            for (int cut : qAsConst(at)) {
                d.chunks << reply.mid(from, cut - from);
                from = cut;
            }
            d.chunks << reply.mid(from);
            d.run(200);
            QVERIFY2(complete.count() == 1, qPrintable(QStringLiteral("round %1").arg(round)));
            QStringList got;
            for (const TReading &r : qAsConst(m_options.dataPoints))
                got << r.value;
            QCOMPARE(got, reference);
        }
    }

    // A big chunk is decoded in slices of the poll period: every line once, in order.
    void thousandsOfLinesOverSeveralTicks()
    {
        TFakeLogServer::LogSpec spec;
        spec.lines = 20000;
        const QByteArray reply = kEtx + TFakeLogServer::logText(spec, false, true, false) + kEtx;
        TFedText d;
        QSignalSpy complete(&d, &TStationDownloader::complete);
        QVERIFY(d.begin(&m_options));
        // The shortest slice makes the downloader stop early, so 20000 lines cannot all be decoded
        // in the first tick.
        d.slice(1);
        d.chunks << reply;
        // A single tick is made by hand to catch the state in the middle, with a rest still
        // pending, before run() goes on to the end.
        d.tick();
        QVERIFY(!d.pending().isEmpty()); // yielded with lines left
        // run() reports its own ticks, and the one made by hand is added.
        const int ticks = d.run() + 1;
        QVERIFY(ticks > 2);
        QCOMPARE(complete.count(), 1);
        QCOMPARE(m_options.dataPoints.size(), spec.lines);
        // Every 997th reading is compared to keep the test quick. The last of these is 19940, so
        // the final reading, 19999, gets its own check below.
        for (int i = 0; i < spec.lines; i += 997)
            QCOMPARE(m_options.dataPoints.at(i).value, TFakeLogServer::lineAt(spec, i).section(QLatin1Char(','), 3, 3));
        QCOMPARE(m_options.dataPoints.last().value,
                 TFakeLogServer::lineAt(spec, spec.lines - 1).section(QLatin1Char(','), 3, 3));
        QVERIFY(m_options.dataPoints.capacity() >= 20000);
    }

    void formatDataLine_data()
    {
        // All rows format the same reading, with the value 12.5 at 00:10 on 4 March. Only the
        // options and the quality change, so each difference in the expected line comes from one
        // of them.
        QTest::addColumn<QString>("sep");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("labelFirst");
        QTest::addColumn<bool>("separate");
        QTest::addColumn<bool>("units");
        QTest::addColumn<bool>("byLabel");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("line");
        QTest::newRow("plain") << "," << "." << "" << false << true << true << false << "G"
                               << "03/04/2024,00:10:00,M1,12.5,V,G\r\n";
        // The reading holds its value with a point, and the configured decimal separator replaces
        // it on output: 12.5 becomes 12,5.
        QTest::newRow("decimal comma, semicolon") << ";" << "," << "" << false << true << true << false << "G"
                                                  << "03/04/2024;00:10:00;M1;12,5;V;G\r\n";
        QTest::newRow("point keeps values") << ";" << "." << "" << false << true << true << false << "G"
                                            << "03/04/2024;00:10:00;M1;12.5;V;G\r\n";
        // The quality "?" marks a bad reading, so its value gives way to the error text while the
        // quality itself is still written. The next row shows that "good" is accepted like "G" and
        // leaves the value alone.
        QTest::newRow("error value for a bad reading") << "," << "." << "---" << false << true << true << false << "?"
                                                       << "03/04/2024,00:10:00,M1,---,V,?\r\n";
        QTest::newRow("error value unused when good") << "," << "." << "---" << false << true << true << false
                                                      << "good" << "03/04/2024,00:10:00,M1,12.5,V,good\r\n";
        QTest::newRow("label first, no units") << "," << "." << "" << true << true << false << false << "G"
                                               << "M1,03/04/2024,00:10:00,12.5,G\r\n";
        QTest::newRow("one date-time column") << "," << "." << "" << false << false << true << false << "G"
                                              << "03/04/2024 00:10:00,M1,12.5,V,G\r\n";
        // The label contains the column separator and quotation marks, so the field is quoted and
        // each inner quotation mark is doubled. Otherwise the comma would start a new column.
        QTest::newRow("label instead of name, quoted") << "," << "." << "" << false << true << true << true << "G"
                                                       << "03/04/2024,00:10:00,\"Stage, \"\"up\"\"\",12.5,V,G\r\n";
        // With a space as the separator, the space between date and time would split the joined
        // column, so that field is quoted. The fields without a space stay bare.
        QTest::newRow("space separator quotes date-time") << " " << "," << "" << false << false << true << false
                                                          << "G" << "\"03/04/2024 00:10:00\" M1 12,5 V G\r\n";
    }
    void formatDataLine()
    {
        QFETCH(QString, sep);
        QFETCH(QString, decimal);
        QFETCH(QString, error);
        QFETCH(bool, labelFirst);
        QFETCH(bool, separate);
        QFETCH(bool, units);
        QFETCH(bool, byLabel);
        QFETCH(QString, quality);
        m_options.fieldSeparator = sep;
        m_options.decimalSeparator = decimal;
        m_options.errorValue = error;
        m_options.labelFirst = labelFirst;
        m_options.separateDateTime = separate;
        m_options.includeUnits = units;
        m_options.useChannelNameNotId = byLabel;
        TFedText d;
        // The line is formatted from the options handed over here, so all of them are set before
        // this call.
        QVERIFY(d.begin(&m_options));
        // The reading is built by hand, so the result depends on the formatting alone and not on
        // how a line was decoded.
        TReading r;
        r.name = QStringLiteral("M1");
        r.label = QStringLiteral("Stage, \"up\"");
        r.value = QStringLiteral("12.5");
        r.units = QStringLiteral("V");
        r.quality = quality;
        r.timestamp = utc(2024, 3, 4, 0, 10);
        QTEST(d.formatDataLine(r), "line");
    }

    void headerEventsAndFlags_data()
    {
        // The events column holds the whole expected events file, or the text of a missing file
        // where events stay with the data.
        QTest::addColumn<bool>("separate");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<QString>("sep");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("events");
        const QString header = "Date,Time,Label,Value,Units,Quality";
        // The station sends its header with commas, but both files are expected to carry it with
        // the configured semicolon, the same as their lines.
        QTest::newRow("events apart") << true << false << ";"
            << "Date;Time;Label;Value;Units;Quality\r\n03/04/2024;00:00:00;M1;1.5;;G\r\n"
            << "Date;Time;Label;Value;Units;Quality\r\n03/04/2024;00:01:00;EVENT;Power on;;G\r\n";
        // With events kept in the data file, the ending ",!E" is what sets them apart from
        // readings. The last row has the flag switched off, and there only the name tells them
        // apart.
        QTest::newRow("events in the data, flagged") << false << true << ","
            << "Date,Time,Label,Value,Units,Quality\r\n03/04/2024,00:00:00,M1,1.5,,G\r\n"
               "03/04/2024,00:01:00,EVENT,Power on,,G,!E\r\n"
            << "<no file>";
        QTest::newRow("events in the data, not flagged") << false << false << ","
            << "Date,Time,Label,Value,Units,Quality\r\n03/04/2024,00:00:00,M1,1.5,,G\r\n"
               "03/04/2024,00:01:00,EVENT,Power on,,G\r\n"
            << "<no file>";
    }
    void headerEventsAndFlags()
    {
        QFETCH(bool, separate);
        QFETCH(bool, flag);
        QFETCH(QString, sep);
        m_options.separateDataAndEvents = separate;
        m_options.flagEvents = flag;
        m_options.fieldSeparator = sep;
        QVERIFY(downloadWithHeaderAndEvents("Date,Time,Label,Value,Units,Quality\r\n03/04/2024,00:00:00,M1,1.5,V,G\r\n"
                                            "03/04/2024,00:01:00,EVENT,Power on,V,G\r\n"));
        QTEST(readFile(m_options.dataFileName), "data");
        QTEST(readFile(m_options.eventsFileName), "events");
        // The reply has one reading and one event. A sum of two means that neither was lost and
        // neither was put into both lists.
        QCOMPARE(m_options.dataPoints.size() + m_options.events.size(), 2);
        QCOMPARE(m_options.events.size(), separate ? 1 : 0);
    }

    // The events file's header names the columns its lines have, in their order, whatever the layout.
    void eventsHeaderNamesTheColumns_data()
    {
        // The reply in this test contains no header line, so the expected header can only have
        // been composed from the options.
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("labelFirst");
        QTest::addColumn<bool>("units");
        QTest::addColumn<bool>("separate");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("line");
        QTest::newRow("standard") << "Quavon QV3-1" << false << true << true
                                  << "Date,Time,Label,Value,Units,Quality" << "03/04/2024,00:01:00,EVENT,Power on,,G";
        QTest::newRow("one date-time column") << "Kyrex 500" << false << true << false
                                              << "DateTime,Label,Value,Units,Quality"
                                              << "03/04/2024 00:01:00,EVENT,Power on,,G";
        // The header has to follow the layout: with the label first and no units, "Label" moves to
        // the front and "Units" disappears, just as in the line below it.
        QTest::newRow("legacy: label first, no units") << "Quavon QV3-SDI" << true << false << true
                                                       << "Label,Date,Time,Value,Quality"
                                                       << "EVENT,03/04/2024,00:01:00,Power on,G";
        QTest::newRow("classic Kyrex: no units") << "GPRSVane" << false << false << true
                                                 << "Date,Time,Label,Value,Quality"
                                                 << "03/04/2024,00:01:00,EVENT,Power on,G";
    }
    void eventsHeaderNamesTheColumns()
    {
        QFETCH(QString, type);
        QFETCH(bool, labelFirst);
        QFETCH(bool, units);
        QFETCH(bool, separate);
        m_scene->record.stationType = type;
        m_options.labelFirst = labelFirst;
        m_options.includeUnits = units;
        m_options.separateDateTime = separate;
        // A single event is enough, since the events file then holds just the header and one line
        // and can be compared in full.
        QVERIFY(downloadWithHeaderAndEvents("03/04/2024,00:01:00,EVENT,Power on,V,G\r\n"));
        QFETCH(QString, header);
        QFETCH(QString, line);
        QCOMPARE(readFile(m_options.eventsFileName), header + "\r\n" + line + "\r\n");
    }

    // Station-flagged events (",!E") are recognised by the station; the downloader then classifies nothing.
    void stationFlaggedEvents()
    {
        m_options.includeEvents = true;
        m_options.measurementIds.clear(); // would make every line an event if the downloader classified
        m_scene->station->version = 840;
        m_scene->station->eventMark = true;
        TFedText d;
        QVERIFY(d.begin(&m_options));
        // The mark can be relied on only if it was requested, so the command is checked before the
        // reply is fed in.
        QVERIFY(d.logCommand().endsWith(QLatin1String(" FE")));
        // The second line differs from an ordinary reading by its ending ",!E". The first has no
        // mark and must stay a reading, although the list of ids is empty.
        d.chunks << kEtx + "03/04/2024,00:00:00,M1,1.5,V,G\r\n03/04/2024,00:01:00,EVENT,Door,V,G,!E\r\n" + kEtx;
        d.run(10);
        QCOMPARE(describeAll(m_options.dataPoints), QStringList{"2024-03-04T00:00:00Z|M1|1.5"});
        QCOMPARE(describeAll(m_options.events), QStringList{"2024-03-04T00:01:00Z|EVENT|Door|E"});
    }

    void classifyWithEmptyListMakesEverythingAnEvent()
    {
        m_options.includeEvents = true;
        // Without flags from the station, a line counts as a reading if its name is in this list.
        // An empty list matches no name, so M1 becomes an event too.
        m_options.measurementIds.clear();
        m_scene->record.stationType = QStringLiteral("Kyrex");
        TFedText d;
        QVERIFY(d.begin(&m_options));
        d.chunks << kEtx + "03/04/2024,00:00:00,M1,1.5,V,G\r\n" + kEtx;
        d.run(10);
        QCOMPARE(m_options.dataPoints.size(), 0);
        QCOMPARE(m_options.events.size(), 1);
    }

    void linesBeforeReadingsWithoutHeaderAreDropped()
    {
        // The guard is set up before the downloader, so warnings from begin() are caught as well
        // as those from decoding.
        TMessageGuard guard;
        TFedText d;
        QVERIFY(d.begin(&m_options));
        // The first line has no timestamp and comes before any reading. No header was asked for,
        // so it has no place in the file and is dropped without a warning.
        d.chunks << kEtx + "Some text,1\r\n03/04/2024,00:00:00,M1,1.5,V,G\r\n" + kEtx;
        d.run(10);
        QCOMPARE(readFile(m_options.dataFileName), QStringLiteral("03/04/2024,00:00:00,M1,1.5,,G\r\n"));
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    // A station that turns the log request down, or asks for a log-in (the log command's reply is read here, not
    // by the command client's log-in), ends the download with its words: never "complete" with no data, and the
    // refusal is never written as the station's header line or kept as a line of the log.
    void refusalEndsTheDownload_data()
    {
        // The message column is only a part of the error text, since the test searches for it. The
        // parsing column turns decoding off for one row, and the last column picks the YModem
        // downloader.
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("header");
        QTest::addColumn<bool>("parsing");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("ymodem");
        const QByteArray echo = "!LOG 03/04/2024 00:00:00 03/10/2024 23:59:59 NY NH NE\r\n";
        QTest::newRow("ERROR inside the frame") << "Quavon QV3-1" << false << true
                                                << kEtx + "ERROR: Invalid option\r\n" + kEtx
                                                << "turned the log request down: ERROR: Invalid option" << false;
        // Without a start marker the refusal stands behind the echo, so the downloader has to
        // recognise it there and must report the refusal, not the echo.
        QTest::newRow("unknown command, no start marker") << "Kyrex" << false << true
                                                          << echo + "Unknown command\r\n" + kEtx
                                                          << "turned the log request down: Unknown command" << false;
        // With a header asked for, the first line that is not a reading could be taken for the
        // header. The prompt has to be recognised before that happens.
        QTest::newRow("log-in prompt, header asked for") << "Kyrex 500" << true << true
                                                         << QByteArray("Password Required\r\n") + kEtx
                                                         << "asks for a log-in before it sends its log" << false;
        // When lines are not parsed, any text would be kept as a line of the log, so the check for
        // a refusal has to work in this mode too.
        QTest::newRow("refusal of a log that is not parsed") << "GPRSVane" << false << false
                                                             << kEtx + "ERROR\r\n" + kEtx
                                                             << "turned the log request down: ERROR" << false;
        QTest::newRow("Pexar") << "3740" << false << true << QByteArray("ERROR: no such file\r\n") + kEtx
                               << "turned the log request down: ERROR: no such file" << false;
        // The answer comes as plain text where a file transfer should begin. It must be read as a
        // refusal and not waited on as a transfer that never starts.
        QTest::newRow("YModem: refused before the transfer") << "Quavon QV3-XMTR" << false << true
                                                             << QByteArray("!LOG 03/04/2024 00:00:00 03/10/2024 "
                                                                           "23:59:59 NH NE\r\nERROR: Busy\r\n") + kEtx
                                                             << "turned the log request down: ERROR: Busy" << true;
    }
    void refusalEndsTheDownload()
    {
        QFETCH(QString, type);
        QFETCH(bool, header);
        QFETCH(bool, parsing);
        QFETCH(QByteArray, reply);
        m_scene->record.stationType = type;
        m_options.includeHeader = header;
        m_options.parsingSupported = parsing;
        QFETCH(bool, ymodem);
        int completes = 0;
        // The ymodem column is looked at first, then the station type decides between the other
        // two families.
        const QString text = ymodem ? refusedWith<TXYModemDownloader>(reply, &completes)
                             : TDownloadOptions::isPexarType(type) ? refusedWith<TPexarDownloader>(reply, &completes)
                                                                   : refusedWith<TKyQv3Downloader>(reply, &completes);
        QCOMPARE(completes, 0);
        QFETCH(QString, message);
        QVERIFY2(text.contains(message), qPrintable(text));
        QVERIFY(m_options.dataPoints.isEmpty());
        // The pattern ends in a star, so it also finds names with .part after .csv. Neither a
        // finished nor a half-written file may remain.
        QCOMPARE(m_scene->files(QStringLiteral("*.csv*")), QStringList());
    }

    // A Pexar station that serves its data and then turns the event list down keeps the readings and says so.
    void pexarEventListTurnedDownKeepsTheReadings()
    {
        m_scene->record.stationType = QStringLiteral("2850");
        m_options.includeEvents = true;
        TFedDownloader<TPexarDownloader> d;
        QSignalSpy complete(&d, &TStationDownloader::complete);
        QVERIFY(d.begin(&m_options));
        // Two chunks are queued, since the plus binds tighter than the shift operator. The first
        // marker ends the data and the second ends the reply to the event list.
        d.chunks << "03/04/2024,00:00:00,M1,1.5,V,G\r\n" + kEtx << "ERROR: no such file\r\n" + kEtx;
        d.run(10);
        // The readings were received in full, so the refused event list does not turn the download
        // into an error. The station's words go into the notice instead.
        QCOMPARE(complete.count(), 1);
        QCOMPARE(m_options.dataPoints.size(), 1);
        QVERIFY2(m_options.notice.contains(QStringLiteral("ERROR: no such file")), qPrintable(m_options.notice));
    }

    void unparsedFormatKeepsLines()
    {
        m_options.parsingSupported = false;
        TFedText d;
        QVERIFY(d.begin(&m_options));
        d.chunks << kEtx + "anything at all\r\nmore\r\n" + kEtx;
        d.run(10);
        // Lines are written exactly as received, and each one also counts as a reading whose value
        // is the whole line.
        QCOMPARE(readFile(m_options.dataFileName), QStringLiteral("anything at all\r\nmore\r\n"));
        QCOMPARE(m_options.dataPoints.size(), 2);
        QCOMPARE(m_options.dataPoints.at(1).value, QStringLiteral("more"));
    }

    // The final names follow the span of everything received: earliest and latest, whatever the order.
    void finalNamesFollowTheData()
    {
        m_options.includeEvents = true;
        // M1 is the only known id, so the EV lines are classified as events and end up in the
        // other file.
        m_options.measurementIds = QStringList{"M1"};
        m_scene->record.stationType = QStringLiteral("Kyrex");
        TFedText d;
        QSignalSpy complete(&d, &TStationDownloader::complete);
        QVERIFY(d.begin(&m_options));
        // The readings are out of order on purpose, and the earliest and latest times, 4 March
        // 06:00 and 9 March 06:00, both belong to events. Taking the first and last line, or the
        // data alone, would give other dates.
        d.chunks << kEtx + "03/06/2024,12:00:00,M1,1,V,G\r\n03/05/2024,12:00:00,M1,2,V,G\r\n"
                           "03/07/2024,00:00:00,M1,3,V,G\r\n03/04/2024,06:00:00,EV,x,V,G\r\n"
                           "03/09/2024,06:00:00,EV,y,V,G\r\n" + kEtx;
        d.run(10);
        QCOMPARE(complete.count(), 1);
        QCOMPARE(m_options.startTime, utc(2024, 3, 4, 6));
        QCOMPARE(m_options.endTime, utc(2024, 3, 9, 6));
        QCOMPARE(QFileInfo(m_options.dataFileName).fileName(), QStringLiteral("Weir_log_20240304_20240309.csv"));
        QCOMPARE(QFileInfo(m_options.eventsFileName).fileName(), QStringLiteral("Weir_events_20240304_20240309.csv"));
        // The group file's name follows the same dates as the other two, so the three names of a
        // download stay together.
        QCOMPARE(QFileInfo(m_options.groupFileName).fileName(), QStringLiteral("Weir_loggrp_20240304_20240309.csv"));
        QVERIFY(QFile::exists(m_options.dataFileName));
        QVERIFY(QFile::exists(m_options.eventsFileName));
        const QStringList left = m_scene->files(QStringLiteral("*.part"));
        QCOMPARE(left, QStringList());
    }

    // A download that ends early is named after the dates of the readings it holds, data and events alike,
    // not after the span that was asked for; a file with nothing in it is not kept.
    void endedEarlyIsNamedAfterItsReadings_data()
    {
        QTest::addColumn<bool>("withEvents");
        QTest::newRow("data and events") << true;
        QTest::newRow("data only") << false;
    }

    void endedEarlyIsNamedAfterItsReadings()
    {
        QFETCH(bool, withEvents);
        // The span asked for lies years before the readings, so a file still named after it is
        // easy to find at the end of the test.
        m_options.startTime = utc(2023, 12, 26);
        m_options.endTime = utc(2024, 1, 1, 23, 59, 59);
        m_options.includeEvents = true;
        m_options.measurementIds = QStringList{"M1"};
        // The names were made for the scene's span, so they have to be made again after the dates
        // are changed.
        m_options.makeFileNames();
        m_scene->record.stationType = QStringLiteral("Kyrex");
        TFedText d;
        QVERIFY(d.begin(&m_options));
        QByteArray lines = "12/14/2026,23:00:00,M1,1,V,G\r\n12/15/2026,01:00:00,M1,2,V,G\r\n";
        if (withEvents)
            lines += "12/13/2026,22:00:00,EV,x,V,G\r\n";
        // The last line is cut off inside its time. It is not a reading and must count neither for
        // the dates nor as a line of the file.
        d.chunks << kEtx + lines + "12/15/2026,02:";
        d.run(3);
        d.onDownloadCancel();
        QVERIFY(m_options.incomplete);
        // With events, the earliest date is the event's, 13 December, and the data file takes it
        // too. Without events, the first reading gives 14 December. The last day is the 15th in
        // both cases.
        const QString first = withEvents ? QStringLiteral("20261213") : QStringLiteral("20261214");
        QCOMPARE(QFileInfo(m_options.dataFileName).fileName(),
                 QStringLiteral("Weir_log_%1_20261215_incomplete.csv").arg(first));
        QVERIFY(QFile::exists(m_options.dataFileName));
        if (withEvents) {
            QCOMPARE(QFileInfo(m_options.eventsFileName).fileName(),
                     QStringLiteral("Weir_events_20261213_20261215_incomplete.csv"));
            QVERIFY(QFile::exists(m_options.eventsFileName));
        }
        // This also covers the events file when no event arrived: it may not stay behind empty
        // under the requested dates.
        QCOMPARE(m_scene->files(QStringLiteral("*20231226*")), QStringList());
        QCOMPARE(m_scene->files(QStringLiteral("*.part")), QStringList());
    }

    void unchangedSpanKeepsNames()
    {
        // The span is set to exactly the times of the two readings, so the dates worked out at the
        // end equal those already in the names.
        m_options.startTime = utc(2024, 3, 4, 0, 0);
        m_options.endTime = utc(2024, 3, 4, 0, 1);
        m_options.makeFileNames();
        const QString data = m_options.dataFileName;
        const QString group = m_options.groupFileName;
        TFedText d;
        QVERIFY(d.begin(&m_options));
        d.chunks << kEtx + "03/04/2024,00:00:00,M1,1,V,G\r\n03/04/2024,00:01:00,M1,2,V,G\r\n" + kEtx;
        d.run(10);
        // An unchanged span must not produce a new name, in particular not one with a suffix.
        QCOMPARE(m_options.dataFileName, data);
        QCOMPARE(m_options.groupFileName, group);
        QVERIFY(QFile::exists(data));
    }

    void emptyWholeLogTakesTheCompletionDay()
    {
        m_options.span = QStringLiteral("Whole log");
        TFedText d;
        QSignalSpy complete(&d, &TStationDownloader::complete);
        QVERIFY(d.begin(&m_options));
        // Two markers with nothing between them are a valid but empty log. It completes normally
        // and is not an error.
        d.chunks << kEtx + kEtx;
        d.run(10);
        QCOMPARE(complete.count(), 1);
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
        QCOMPARE(QFileInfo(m_options.dataFileName).fileName(), QStringLiteral("Weir_log_%1_%1.csv").arg(today));
        // Without readings there is no earliest or latest time, so both ends are set to the same
        // moment.
        QCOMPARE(m_options.startTime, m_options.endTime);
    }

    void existingTargetGetsASuffix()
    {
        // The download starts under the name of the week asked for, so this file does not stand in
        // the way until the names are made from the reading's day. The check for taken names is
        // therefore needed at the end as well.
        QFile taken(m_scene->downloadsPath() + QStringLiteral("/Weir_log_20240305_20240305.csv"));
        QVERIFY(taken.open(QIODevice::WriteOnly));
        taken.close();
        TFedText d;
        QVERIFY(d.begin(&m_options));
        d.chunks << kEtx + "03/05/2024,00:00:00,M1,1,V,G\r\n" + kEtx;
        d.run(10);
        QCOMPARE(QFileInfo(m_options.dataFileName).fileName(), QStringLiteral("Weir_log_20240305_20240305_01.csv"));
    }

    // However a download ends early, what was decoded stays under the incomplete name, and a later download of
    // the same span, ending early or not, never writes over it.
    void endedEarlyKeepsAndNeverOverwrites_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("cancel") << "cancel";
        QTest::newRow("timeout") << "timeout";
        QTest::newRow("error") << "error";
    }
    void endedEarlyKeepsAndNeverOverwrites()
    {
        QFETCH(QString, ending);
        const QString named = m_options.dataFileName;
        QStringList kept;
        QList<QByteArray> contents;
        for (int run = 0; run < 2; ++run) {
            // Each run starts from the same options. The name comes out the same again, because
            // the run before left its file under the incomplete name and not under the plain one.
            m_scene->fillOptions(m_options);
            QCOMPARE(m_options.dataFileName, named);
            TFedText d;
            QVERIFY(d.begin(&m_options));
            // The value of the second reading is the run number, so the two partial files differ
            // in content. The third line is cut off and must not be written.
            d.chunks << kEtx + QByteArray("03/04/2024,00:00:00,M1,1,V,G\r\n03/04/2024,00:01:00,M1,")
                            + QByteArray::number(run) + ",V,G\r\n03/04/2024,00:0";
            d.run(3);
            QCOMPARE(m_options.dataPoints.size(), 2);
            if (ending == QLatin1String("cancel"))
                d.onDownloadCancel();
            else if (ending == QLatin1String("timeout"))
                d.onDownloadTimeout(QStringLiteral("No reply"));
            else
                d.onDownloadError(QStringLiteral("Link lost"));
            // All three ways of ending early must lead to the same state: the downloader has ended
            // and the options are marked incomplete.
            QVERIFY(d.ended());
            QVERIFY(m_options.incomplete);
            kept << QFileInfo(m_options.dataFileName).fileName();
            QFile f(m_options.dataFileName);
            QVERIFY(f.open(QIODevice::ReadOnly));
            contents << f.readAll();
            // Two line ends mean that both complete lines reached the disk before the file was
            // renamed, and that the fragment did not.
            QCOMPARE(contents.last().count("\r\n"), 2);
        }
        // Named after the readings kept (all of 4 March), not after the week asked for.
        QCOMPARE(kept, (QStringList{"Weir_log_20240304_20240304_incomplete.csv",
                                    "Weir_log_20240304_20240304_incomplete_01.csv"}));
        // Different contents show that the second name really holds the second run's data and is
        // not a copy of the first.
        QVERIFY(contents.at(0) != contents.at(1));
        // A complete download takes the plain name; both partials stay as they were.
        m_scene->fillOptions(m_options);
        TFedText d;
        QVERIFY(d.begin(&m_options));
        d.chunks << kEtx + "03/04/2024,00:00:00,M1,9,V,G\r\n" + kEtx;
        d.run(10);
        QVERIFY(!m_options.incomplete);
        QVERIFY(!QFileInfo(m_options.dataFileName).fileName().contains(QLatin1String("incomplete")));
        for (int i = 0; i < 2; ++i) {
            // Both partial files are read again after the complete download and compared with the
            // bytes saved earlier, so an overwritten or renamed file would be noticed.
            QFile f(m_scene->downloadsPath() + QLatin1Char('/') + kept.at(i));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), contents.at(i));
        }
        QCOMPARE(m_scene->files(QStringLiteral("*.part")), QStringList());
    }

    // A download that ends before anything was decoded leaves no file behind.
    void endedBeforeAnyReadingKeepsNothing()
    {
        TFedText d;
        QVERIFY(d.begin(&m_options));
        // The start marker has arrived but not one whole line, so there is nothing worth keeping.
        d.chunks << kEtx + "03/04/2024,00:0";
        d.run(3);
        d.onDownloadCancel();
        // The incomplete mark means that partial data was kept. With nothing kept it stays off,
        // and the text about kept data is empty.
        QVERIFY(!m_options.incomplete);
        QCOMPARE(TStationDownloader::keptDataText(m_options), QString());
        QCOMPARE(m_scene->files(QStringLiteral("*.csv*")), QStringList());
    }

    // A file that cannot be opened refuses the download at once, with a message and nothing left behind.
    void unopenableFileRefusesTheDownload()
    {
        m_options.includeEvents = true;
        // The folder does not exist, so opening the events file fails. The message must name that
        // file, and the data file may not be left behind as a .part file.
        m_options.eventsFileName = m_scene->downloadsPath() + QStringLiteral("/no/such/folder/events.csv");
        TFedText d;
        QString problem;
        QVERIFY(!d.begin(&m_options, &problem));
        QVERIFY2(problem.contains(QStringLiteral("events.csv")), qPrintable(problem));
        QCOMPARE(m_scene->files(QStringLiteral("*.part")), QStringList());

        m_scene->fillOptions(m_options);
        // An empty name is refused by begin() as well, so a download never starts without a place
        // for its data.
        m_options.dataFileName.clear(); // every candidate name was taken
        QVERIFY(!d.begin(&m_options, &problem));
        QVERIFY(!problem.isEmpty());
    }

    // A write that fails ends the download with an error, never as complete, and leaves no data file behind.
    void writeFailureIsAnError()
    {
        if (!QFileInfo::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full here");
        // On Linux this device can be opened but every write to it fails as if the disk were full.
        // begin() therefore succeeds, and the failure comes up only while the log is being stored.
        m_options.captureFileName = QStringLiteral("/dev/full");
        TFedText d;
        QSignalSpy complete(&d, &TStationDownloader::complete);
        QSignalSpy error(&d, &TStationDownloader::error);
        QVERIFY(d.begin(&m_options));
        TFakeLogServer::LogSpec spec;
        spec.lines = 5000;
        d.chunks << kEtx + TFakeLogServer::logText(spec, false, true, false) + kEtx;
        d.run(20);
        QCOMPARE(complete.count(), 0);
        // Many lines follow the failed write, yet the error may be reported only once and no
        // completion may come after it.
        QCOMPARE(error.count(), 1);
        QVERIFY(!QFile::exists(m_options.dataFileName));
        QCOMPARE(m_scene->files(QStringLiteral("*.part")), QStringList());
    }
};

// The moc output is included after the class because the class with Q_OBJECT is declared in this
// source file and in no header.
QUILLMAR_TEST_MAIN(TestTKyQv3Downloader)
#include "tst_tkyqv3downloader.moc"
