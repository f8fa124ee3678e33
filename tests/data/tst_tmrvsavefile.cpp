#include "ttestenv.h"

#include "tdownloadcontext.h"
#include "tdownloadoptions.h"
#include "tdownloadtable.h"
#include "tfakewriteprogress.h"
#include "tindependentreaders.h"
#include "tlogteststation.h"
#include "tmessageguard.h"
#include "tmrvsavefile.h"
#include "tplovexmldecoder.h"
#include "tscriptedusermessage.h"
#include "tusermessage.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
// The data tab's table as the writer sees it.
class TTable : public TDownloadTable
{
public:
    const TDownloadOptions *tableOptions() const override { return &options; }
    // Derived from the same list that tableOptions() exposes, so a test only appends to dataPoints
    // and the row count follows.
    int tableRowCount() const override { return options.dataPoints.size(); }
    TDownloadOptions options;
};

// Builds one active reading from texts. The defaults describe a good value in mm; tests for a
// failed measurement pass a bracketed code such as "[17]" with quality "B".
TReading reading(const QString &name, const QString &label, const QDateTime &t, const QString &value,
                 const QString &quality = QStringLiteral("G"), const QString &units = QStringLiteral("mm"))
{
    TReading r;
    r.active = true;
    r.name = name;
    r.label = label;
    r.timestamp = t;
    r.value = value;
    r.quality = quality;
    r.units = units;
    // The same digits as the referenceNumber set in initTestCase(), so one id runs through all the
    // expected texts.
    r.stationId = QStringLiteral("0000012345");
    return r;
}

QDateTime at(int h, int m)
{
    // Fixed to UTC so that the expected texts don't depend on the time zone of the machine running
    // the tests. at(0, 10) is 2024-03-04 00:10:00.
    return QDateTime(QDate(2024, 3, 4), QTime(h, m), Qt::UTC);
}
} // namespace

// The MRV data-file writer: CSV, MIS, Plovex-ML and ZRXP on a worker thread, checked with independent readers.
class TestTMRVSaveFile : public QObject
{
    Q_OBJECT

    std::unique_ptr<TLogTestStation> m_station;
    QTemporaryDir m_dir;
    TTable m_table;

    // Sets the separators, error text and layout flags, fixes the date and time patterns, and
    // clears the optional column and the channel-name switch. A test that wants either of those
    // two must therefore set it after this call, as csvFieldsQuoted() does.
    void useFormats(const QString &sep, const QString &decimal, const QString &error, bool header, bool separate)
    {
        TDownloadOptions &o = m_table.options;
        o.fieldSeparator = sep;
        o.decimalSeparator = decimal;
        o.errorValue = error;
        o.includeHeader = header;
        o.separateDateTime = separate;
        o.dateFormat = QStringLiteral("yyyy/MM/dd");
        o.timeFormat = QStringLiteral("hh:mm:ss");
        o.optionalColumnText.clear();
        o.useChannelNameNotId = false;
    }

    // Writes the table in the format; the file's bytes, or a null array when no file was left.
    QByteArray write(const QString &format, bool *succeeded = nullptr, const QString &name = QStringLiteral("out"))
    {
        TMRVSaveFile writer;
        writer.setFormatByName(format);
        QSignalSpy complete(&writer, &TMRVSaveFile::complete);
        const QString path = m_dir.filePath(name);
        // Many tests write to the same default name, so the old file goes first; otherwise a write
        // that produced nothing could be judged by an earlier test's output.
        QFile::remove(path);
        writer.initiate(path, &m_table);
        // On a timeout the returned text matches none of the expected files, so the caller's
        // comparison fails with a readable reason. The succeeded flag keeps the caller's initial
        // value.
        if (!complete.wait(20000))
            return "no complete";
        if (succeeded)
            *succeeded = writer.succeeded();
        QFile f(path);
        // QByteArray treats null and empty as equal in comparisons, so a test that expects an
        // empty file must also check that the file exists, as emptyList() does.
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray();
        return f.readAll();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_station.reset(new TLogTestStation);
        m_station->referenceNumber = QStringLiteral("0000012345");
        m_station->referenceName = QStringLiteral("Weir Über");
        // The lambda looks up m_station at each call, so fields a test changes before writing take
        // effect. It captures this, hence cleanupTestCase() replaces it with an empty source.
        TDownloadContext::setStationSource([this] { return m_station.get(); });
        TFakeWriteProgress::install();
    }
    void cleanupTestCase()
    {
        TFakeWriteProgress::install(false);
        TDownloadContext::setStationSource({});
    }
    // Qt Test calls this before each test function and each data row. The zone is reset because
    // plovexml() changes it, and the options because most tests alter them.
    void init()
    {
        m_table.options.dataPoints.clear();
        m_station->timeZoneMinutes = 0;
        useFormats(QStringLiteral(","), QStringLiteral("."), QString(), true, true);
    }

    // The station column names the station each reading came from (its own id, as the MIS and ZRXP files do),
    // never a station number edited in the program's setup and not yet sent.
    void csvLines_data()
    {
        QTest::addColumn<QString>("sep");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("header");
        QTest::addColumn<bool>("separate");
        QTest::addColumn<QString>("expected");
        // With an empty error text the bracketed code stays in the value column as it is.
        QTest::newRow("comma, point, header") << "," << "." << "" << true << true
            << "Station ID,Date,Time,Label,Value,Units,Quality\r\n"
               "0000012345,2024/03/04,00:10:00,001,12.5,mm,G\r\n"
               "0000012345,2024/03/04,00:20:00,001,[17],mm,B\r\n";
        // The decimal separator changes 12.5 to 12,5, while the error text replaces [17]
        // altogether.
        QTest::newRow("semicolon, decimal comma, error value") << ";" << "," << "---" << true << true
            << "Station ID;Date;Time;Label;Value;Units;Quality\r\n"
               "0000012345;2024/03/04;00:10:00;001;12,5;mm;G\r\n"
               "0000012345;2024/03/04;00:20:00;001;---;mm;B\r\n";
        QTest::newRow("no header, one date-time column") << "\t" << "." << "NAN" << false << false
            << "0000012345\t2024/03/04 00:10:00\t001\t12.5\tmm\tG\r\n"
               "0000012345\t2024/03/04 00:20:00\t001\tNAN\tmm\tB\r\n";
        // The joined date-time contains a space, which is the separator here, so the writer has to
        // quote it; the other fields in these rows need no quotes.
        QTest::newRow("space separator quotes the date-time") << " " << "," << "" << true << false
            << "Station ID DateTime Label Value Units Quality\r\n"
               "0000012345 \"2024/03/04 00:10:00\" 001 12,5 mm G\r\n"
               "0000012345 \"2024/03/04 00:20:00\" 001 [17] mm B\r\n";
    }
    void csvLines()
    {
        QFETCH(QString, sep);
        QFETCH(QString, decimal);
        QFETCH(QString, error);
        QFETCH(bool, header);
        QFETCH(bool, separate);
        QFETCH(QString, expected);
        useFormats(sep, decimal, error, header, separate);
        m_table.options.dataPoints << reading("001", "Stage", at(0, 10), "12.5")
                                   << reading("001", "Stage", at(0, 20), "[17]", "B");
        bool ok = false;
        // The CSV file is written as Latin-1, so the bytes are converted from that before
        // comparing.
        QCOMPARE(QString::fromLatin1(write(QStringLiteral("csv"), &ok)), expected);
        QVERIFY(ok);

        bool read = false;
        QString why;
        const QList<QStringList> rows = TIndependentReaders::readCsv(m_dir.filePath("out"), sep, "latin-1", &read, &why);
        QVERIFY2(read, qPrintable(why));
        QCOMPARE(rows.size(), header ? 3 : 2);
        const QStringList last = rows.last();
        QCOMPARE(last.value(0), QStringLiteral("0000012345"));
        // Value is column 4 when date and time are separate (station, date, time, label, value)
        // and column 3 when they share one.
        QCOMPARE(last.value(separate ? 4 : 3), error.isEmpty() ? QStringLiteral("[17]") : error);
    }

    // Labels, units and values are the station's texts: a separator, a quote or a line break in one of them
    // must not add or shift a column.
    void csvFieldsQuoted()
    {
        useFormats(QStringLiteral(","), QStringLiteral("."), QString(), true, true);
        // The Label column then shows the channel's label instead of its name, so "Stage,
        // upstream" appears where "001" would.
        m_table.options.useChannelNameNotId = true;
        // A non-empty text adds a first column headed "Optional" that repeats this text in each
        // data row. It holds both a comma and quotes, so it needs quoting and doubled quotes
        // itself.
        m_table.options.optionalColumnText = QStringLiteral("Site, \"7\"");
        m_table.options.dataPoints << reading("001", "Stage, upstream", at(0, 10), "1.5", "G", "m\"3")
                                   << reading("002", "Line\r\nbreak", at(0, 10), "2.5", "G", "€uro");
        bool ok = false;
        const QByteArray bytes = write(QStringLiteral("csv"), &ok);
        QVERIFY(ok);
        QVERIFY(bytes.contains("\"Stage, upstream\""));
        bool read = false;
        QString why;
        const QList<QStringList> rows = TIndependentReaders::readCsv(m_dir.filePath("out"), ",", "latin-1", &read, &why);
        QVERIFY2(read, qPrintable(why));
        // One header and two readings: the line break inside the second label must stay within its
        // field and not start a fourth row.
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0), (QStringList{"Optional", "Station ID", "Date", "Time", "Label", "Value", "Units", "Quality"}));
        QCOMPARE(rows.at(1), (QStringList{"Site, \"7\"", "0000012345", "2024/03/04", "00:10:00", "Stage, upstream",
                                          "1.5", "m\"3", "G"}));
        // Characters outside Latin-1 become "?".
        QCOMPARE(rows.at(2), (QStringList{"Site, \"7\"", "0000012345", "2024/03/04", "00:10:00", "Line\r\nbreak",
                                          "2.5", "?uro", "G"}));
    }

    void emptyList_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("header");
        QTest::addColumn<QByteArray>("expected");
        // The header depends on the option alone, not on there being readings, whereas MIS and
        // ZRXP have nothing to write without a channel.
        QTest::newRow("csv with header") << "csv" << true
                                         << QByteArray("Station ID,Date,Time,Label,Value,Units,Quality\r\n");
        QTest::newRow("csv without header") << "csv" << false << QByteArray("");
        QTest::newRow("mis") << "mis" << true << QByteArray("");
        QTest::newRow("zrxp") << "zrxp" << true << QByteArray("");
    }
    void emptyList()
    {
        QFETCH(QString, format);
        QFETCH(bool, header);
        m_table.options.includeHeader = header;
        bool ok = false;
        const QByteArray bytes = write(format, &ok);
        QVERIFY(ok);
        QTEST(bytes, "expected");
        QVERIFY(QFile::exists(m_dir.filePath("out")));
    }

    void mis()
    {
        // Neither this separator nor the error text below may show up in the result: MIS keeps the
        // decimal point and the bracketed code whatever the CSV options say.
        m_table.options.decimalSeparator = QStringLiteral(",");
        m_table.options.errorValue = QStringLiteral("---");
        m_table.options.dataPoints << reading("001", "Stage", at(0, 10), "12.5")
                                   << reading("001", "Stage", at(0, 20), "[17]", "B")
                                   << reading("002", "Rain", at(0, 10), "0.2");
        bool ok = false;
        // A channel line is written when the channel changes, so the two readings of 001 share one
        // and 002 starts another. The time is hhmmss without separators, 00:10:00 becoming 001000.
        QCOMPARE(write(QStringLiteral("MIS"), &ok),
                 QByteArray("<STATION>0000012345</STATION><SENSOR>001</SENSOR><DATEFORMAT>YYYYMMDD</DATEFORMAT>\r\n"
                            "20240304;001000;12.5\r\n"
                            "20240304;002000;[17]\r\n"
                            "<STATION>0000012345</STATION><SENSOR>002</SENSOR><DATEFORMAT>YYYYMMDD</DATEFORMAT>\r\n"
                            "20240304;001000;0.2\r\n"));
        QVERIFY(ok);
    }

    void zrxp()
    {
        m_table.options.decimalSeparator = QStringLiteral(",");
        TReading a = reading("012", "Stage", at(0, 10), "12.5");
        TReading b = reading("000", "Rain", at(0, 10), "[17]", "B", "mm/h");
        // Channel 012 comes back after 000, and the writer must open a third block for it rather
        // than merge it into the first: blocks follow the order of the table.
        m_table.options.dataPoints << a << b << a;
        bool ok = false;
        const QByteArray header = "#ZRXPVERSION3015.09|*|\r\n#ZRXPCREATORDiZEZezuzu.Manual|*|\r\n";
        // The id 012 stays whole in REXCHANGE but loses its zero in CCHANNELNO, as the station
        // number does in CDASA, while 000 is kept because nothing would be left. The bad value
        // [17] becomes -777, the number announced in RINVAL. The literal is split after \x9c
        // because "be" would otherwise be read as more hex digits of the escape.
        const QByteArray expected =
            header + "#REXCHANGE012|*|\r\n#SANR0000012345|*|\r\n#CDASA12345|*|\r\n#CDASANAMEWeir \xc3\x9c" "ber|*|\r\n"
                     "#CCHANNELNO12|*|\r\n#CUNITmm|*|\r\n#RINVAL-777|*|\r\n#LAYOUT(timestamp,value)|*|\r\n"
                     "20240304001000 12.5\r\n"
            + header + "#REXCHANGE000|*|\r\n#SANR0000012345|*|\r\n#CDASA12345|*|\r\n#CDASANAMEWeir \xc3\x9c" "ber|*|\r\n"
                       "#CCHANNELNO000|*|\r\n#CUNITmm/h|*|\r\n#RINVAL-777|*|\r\n#LAYOUT(timestamp,value)|*|\r\n"
                       "20240304001000 -777\r\n"
            + header + "#REXCHANGE012|*|\r\n#SANR0000012345|*|\r\n#CDASA12345|*|\r\n#CDASANAMEWeir \xc3\x9c" "ber|*|\r\n"
                       "#CCHANNELNO12|*|\r\n#CUNITmm|*|\r\n#RINVAL-777|*|\r\n#LAYOUT(timestamp,value)|*|\r\n"
                       "20240304001000 12.5\r\n";
        QCOMPARE(write(QStringLiteral("zrxp"), &ok), expected);
        QVERIFY(ok);
    }

    void timeZoneText_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("text");
        QTest::newRow("India") << 330 << "+05:30";
        QTest::newRow("US East") << -300 << "-05:00";
        QTest::newRow("UTC") << 0 << "+00:00";
        // The offset is taken modulo a day: 1500 - 1440 = 60 minutes, which gives +01:00.
        QTest::newRow("a day wraps") << 1500 << "+01:00";
    }
    void timeZoneText()
    {
        QFETCH(int, minutes);
        QTEST(TMRVSaveFile::timeZoneText(minutes), "text");
    }

    void plovexml_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<QString>("zoneText");
        QTest::newRow("+05:30") << 330 << "+05:30";
        QTest::newRow("-05:00") << -300 << "-05:00";
        QTest::newRow("+00:00") << 0 << "+00:00";
    }
    void plovexml()
    {
        if (!TIndependentReaders::hasXmllint())
            QSKIP("xmllint (libxml2-utils) is not installed");
        QFETCH(int, zone);
        QFETCH(QString, zoneText);
        // Must be set before write(), since the zone text goes into the StationData element.
        m_station->timeZoneMinutes = zone;
        // The label contains characters that XML reserves, so the file is well-formed only if they
        // are escaped, and the decoder must return them unescaped.
        TReading a = reading("001", "Stage & <Level>", at(0, 10), "12.5");
        TReading bad = reading("002", "Rain", at(0, 10), "[17]", "B");
        m_table.options.dataPoints << a << bad << a;
        bool ok = false;
        const QByteArray bytes = write(QStringLiteral("PLOVEXML"), &ok);
        QVERIFY(ok);
        QString why;
        QVERIFY2(TIndependentReaders::xmlWellFormed(m_dir.filePath("out"), &why), qPrintable(why));
        QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        QVERIFY(bytes.contains(QStringLiteral("<StationData stationId=\"0000012345\" name=\"Weir Über\" timezone=\"%1\">")
                                   .arg(zoneText).toUtf8()));
        // As in ZRXP, a channel that returns later gets its own element: 001, 002 and 001 again
        // make three.
        QCOMPARE(bytes.count("<ChannelData "), 3);
        // The code inside [17] moves to the errorcode attribute and the element's value becomes 0;
        // the decoder has to turn this back into "[17]" with quality "B".
        QVERIFY(bytes.contains("<VT t=\"2024-03-04T00:10:00\" errorcode=\"17\">0</VT>"));

        // The program's own decoder reads the file back: both spell the channel id the same way.
        TPlovexmlDecoder decoder;
        decoder.reset(QString());
        decoder.addText(bytes);
        QVector<TReading> back;
        QCOMPARE(decoder.decode(back), TPlovexmlDecoder::State::Finished);
        QCOMPARE(decoder.attributeProblems(), 0);
        QCOMPARE(back.size(), 3);
        QCOMPARE(back.at(0).name, QStringLiteral("001"));
        QCOMPARE(back.at(0).label, QStringLiteral("Stage & <Level>"));
        QCOMPARE(back.at(0).value, QStringLiteral("12.5"));
        QCOMPARE(back.at(0).timestamp, at(0, 10));
        QCOMPARE(back.at(0).stationId, QStringLiteral("0000012345"));
        QCOMPARE(back.at(1).value, QStringLiteral("[17]"));
        QCOMPARE(back.at(1).quality, QStringLiteral("B"));
    }

    // Without readings the station is still described, as an empty element built from the
    // station's own number, name and zone, unlike MIS and ZRXP, which leave an empty file.
    void plovexmlWithoutReadings()
    {
        bool ok = false;
        const QByteArray bytes = write(QStringLiteral("plovexml"), &ok);
        QVERIFY(ok);
        QCOMPARE(bytes, QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<StationDataList>\n"
                                   "    <StationData stationId=\"0000012345\" name=\"Weir \xc3\x9c" "ber\" timezone=\"+00:00\"/>\n"
                                   "</StationDataList>\n"));
    }

    // A cancelled write leaves nothing under the target name, and an earlier file there stays as it was.
    void cancelLeavesNoHalfFile_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("csv") << "csv";
        QTest::newRow("mis") << "mis";
        QTest::newRow("plovexml") << "plovexml";
        QTest::newRow("zrxp") << "zrxp";
    }
    void cancelLeavesNoHalfFile()
    {
        QFETCH(QString, format);
        // Enough rows to keep the worker busy until the cancel arrives. Dividing by 1000 changes
        // the channel every 1000 readings, 200 channels in all, so the formats with channel
        // headings pass through many of them.
        for (int i = 0; i < 200000; ++i)
            m_table.options.dataPoints << reading(QString::number(i / 1000), "C", at(0, 0).addSecs(i), "1.25");
        const QString path = m_dir.filePath("cancelled");
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        // Known content under the target name, so the last check can tell an untouched file from
        // one that was truncated or replaced.
        earlier.write("earlier file");
        earlier.close();

        TMRVSaveFile writer;
        writer.setFormatByName(format);
        QSignalSpy complete(&writer, &TMRVSaveFile::complete);
        const int before = TFakeWriteProgress::created();
        writer.initiate(path, &m_table);
        // The progress object is created inside initiate(), before it returns.
        QCOMPARE(TFakeWriteProgress::created(), before + 1);
        // Called directly, before the event loop runs again, so the cancel comes as early as a
        // caller can send it. complete must still follow, with the output path left empty.
        writer.onCancel();
        QVERIFY(complete.wait(20000));
        QVERIFY(!writer.succeeded());
        QVERIFY(writer.wasCancelled());
        QCOMPARE(writer.outputFilePath(), QString());
        QFile after(path);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), QByteArray("earlier file"));
    }

    void failureIsToldAndNotShared()
    {
        TScriptedUserMessage messages;
        // The error message is answered at once from the script, so no one has to close it while
        // the test waits for complete.
        messages.setAnswerImmediately(true);
        messages.script({TScriptedUserMessage::Accept});
        m_table.options.dataPoints << reading("001", "Stage", at(0, 10), "12.5");
        TMRVSaveFile writer;
        writer.setFormatByName(QStringLiteral("csv"));
        QSignalSpy complete(&writer, &TMRVSaveFile::complete);
        // The parent folders don't exist, so the file can't be created there.
        const QString path = m_dir.filePath("no/such/folder/out.csv");
        writer.initiate(path, &m_table);
        QVERIFY(complete.wait(20000));
        QVERIFY(!writer.succeeded());
        QCOMPARE(writer.outputFilePath(), QString());
        QVERIFY(!QFile::exists(path));
        // A failure is reported exactly once, with the file name in the text and the error icon.
        QCOMPARE(messages.shown().size(), 1);
        QVERIFY(messages.shown().first().text.contains(QStringLiteral("out.csv")));
        QCOMPARE(messages.shown().first().icon, int(TUserMessage::ErrorIcon));
    }

    void progressFrame()
    {
        for (int i = 0; i < 5; ++i)
            m_table.options.dataPoints << reading("001", "Stage", at(0, i), "1");
        TMRVSaveFile writer;
        writer.setFormatByName(QStringLiteral("csv"));
        TFakeWriteProgress *progress = nullptr;
        // The factory hands out the fake and keeps its address for the checks. It refers to a
        // local variable, so it must be replaced before this function returns.
        TDownloadContext::setProgressFactory([&progress]() -> TWriteProgress * {
            progress = new TFakeWriteProgress;
            return progress;
        });
        QSignalSpy complete(&writer, &TMRVSaveFile::complete);
        writer.initiate(m_dir.filePath("progress"), &m_table);
        // Restored straight after initiate(), which has already called the factory. A failing
        // QVERIFY returns from the function, so doing it later could leave the next test with a
        // dangling reference.
        TFakeWriteProgress::install();
        QVERIFY(progress);
        // Becomes null when the progress object is destroyed, which the raw pointer couldn't show.
        QPointer<TFakeWriteProgress> watched(progress);
        QCOMPARE(progress->minValue, 0);
        // The range runs from 0 to the number of rows, here 5. These checks come before
        // complete.wait() and so see the dialog as initiate() set it up.
        QCOMPARE(progress->maxValue, 5);
        QCOMPARE(progress->countUnitText, QString());
        QCOMPARE(progress->statuses, QStringList{"Saving file..."});
        QCOMPARE(progress->status2, QStringLiteral("Please wait..."));
        QVERIFY(progress->active);
        QVERIFY(complete.wait(20000));
        QVERIFY(writer.succeeded());
        QCOMPARE(writer.outputFilePath(), m_dir.filePath("progress"));
        // Deletion may come after complete has been emitted, so the check keeps the event loop
        // running until the pointer clears.
        QTRY_VERIFY(watched.isNull()); // deleted by the writer
    }

    void withoutProgressDialogNothingIsWritten()
    {
        // Takes the fake away, so the writer gets no progress object.
        TFakeWriteProgress::install(false);
        TMessageGuard guard;
        m_table.options.dataPoints << reading("001", "Stage", at(0, 10), "12.5");
        TMRVSaveFile writer;
        QSignalSpy complete(&writer, &TMRVSaveFile::complete);
        writer.initiate(m_dir.filePath("nodialog"), &m_table);
        // Put back before the first check that could end the test early, so later tests find the
        // fake installed.
        TFakeWriteProgress::install();
        // wait() only counts a signal emitted while it is waiting, so even this early refusal must
        // be announced from the event loop and not from within initiate().
        QVERIFY(complete.wait(5000));
        QVERIFY(!writer.succeeded());
        QVERIFY(!QFile::exists(m_dir.filePath("nodialog")));
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    // Names are matched without regard to case, and an unknown name returns false and keeps the
    // current format. Choosing by name does not emit formatChanged, whereas setFormat() does, so
    // the count stays 0 until the last call.
    void formatByName()
    {
        TMRVSaveFile writer;
        QSignalSpy changed(&writer, &TMRVSaveFile::formatChanged);
        QCOMPARE(writer.format(), TMRVSaveFile::mis);
        QVERIFY(writer.setFormatByName(QStringLiteral("ZRXP")));
        QCOMPARE(writer.format(), TMRVSaveFile::zrxp);
        QVERIFY(!writer.setFormatByName(QStringLiteral("txt")));
        QCOMPARE(writer.format(), TMRVSaveFile::zrxp);
        QCOMPARE(changed.count(), 0);
        writer.setFormat(TMRVSaveFile::csv);
        QCOMPARE(changed.count(), 1);
    }

    // Only zeros in front are removed, so 120 keeps its last one. A text made up of zeros is
    // returned whole, which keeps channel 000 from ending up with an empty number in the ZRXP
    // header.
    void stripLeadingZeros_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stripped");
        QTest::newRow("leading zeros") << "0000012345" << "12345";
        QTest::newRow("zeros only") << "000" << "000";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("none") << "120" << "120";
    }
    void stripLeadingZeros()
    {
        QFETCH(QString, text);
        QTEST(TMRVSaveFile::stripLeadingZeros(text), "stripped");
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be included
// at the end, after the definition.
QUILLMAR_TEST_MAIN(TestTMRVSaveFile)
#include "tst_tmrvsavefile.moc"
