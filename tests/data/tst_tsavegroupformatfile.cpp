/*
 * Runs the grouped table writer on an in-memory table and compares the file it leaves, byte for
 * byte or through an independent CSV reader. init() restores the options and two sample rows
 * before each test and each data row, so tests may change them freely. save() carries out one
 * complete write: it starts the writer, waits for its complete signal and reads the file back.
 * Tests that need to cancel, or to measure the pause at the end, drive a writer of their own.
 */
#include "ttestenv.h"

#include "tdownloadoptions.h"
#include "tdownloadtable.h"
#include "tfakewriteprogress.h"
#include "tindependentreaders.h"
#include "tsavegroupformatfile.h"
#include "tscriptedusermessage.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The data tab's grouped table: rows of date, time, date and time, then one value per measurement.
class TGroupedTable : public TDownloadTable
{
public:
    // Hands out the address of the member, so a test's change to options before a write is what
    // the writer sees.
    const TDownloadOptions *tableOptions() const override { return &options; }
    int tableRowCount() const override { return rows.size(); }
    // QList::value gives an empty list for a row outside the table instead of asserting.
    QStringList tableRowValues(int row) const override { return rows.value(row); }
    TDownloadOptions options;
    QList<QStringList> rows;
};
} // namespace

// The grouped table file: columns, header rows, optional column, cancel and failures.
class TestTSaveGroupFormatFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    TGroupedTable m_table;

    // Failures come back as marker texts, because QVERIFY cannot be used in a function that
    // returns a value. On a timeout succeeded is left untouched, so callers must set it
    // beforehand.
    QByteArray save(bool *succeeded = nullptr)
    {
        TSaveGroupFormatFile writer;
        writer.setFinishPauseMs(0);
        QSignalSpy complete(&writer, &TSaveGroupFormatFile::complete);
        // Removes what an earlier test wrote to the same path; otherwise a failed write could pass
        // off the old file as its result.
        QFile::remove(m_table.options.groupFileName);
        writer.initiate(&m_table);
        // QSignalSpy::wait counts signals from its own start, so complete has to arrive through
        // the event loop after initiate() has returned.
        if (!complete.wait(20000))
            return "no complete";
        if (succeeded)
            *succeeded = writer.succeeded();
        QFile f(m_table.options.groupFileName);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("no file");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        TFakeWriteProgress::install();
    }
    void cleanupTestCase() { TFakeWriteProgress::install(false); }
    void init()
    {
        TDownloadOptions &o = m_table.options;
        o.groupFileName = m_dir.filePath("Weir_loggrp.csv");
        o.fieldSeparator = QStringLiteral(";");
        o.dateFormat = QStringLiteral("MM/dd/yyyy");
        o.timeFormat = QStringLiteral("hh:mm:ss");
        o.separateDateTime = true;
        o.includeHeader = true;
        // An empty text means no optional column at all, neither in the header rows nor in the
        // data rows.
        o.optionalColumnText.clear();
        o.useChannelNameNotId = false;
        o.measurementIds = QStringList{"M1", "M2"};
        o.measurementLabels = QStringList{"Stage", "Rain"};
        o.measurementUnits = QStringList{"m", "mm"};
        // Each row has an empty cell in a different measurement column, which shows whether
        // separators are kept for missing values: 1.5; in the first row and ;0.2 in the second.
        m_table.rows = {{"03/04/2024", "00:10:00", "03/04/2024 00:10:00", "1.5", ""},
                        {"03/04/2024", "00:20:00", "03/04/2024 00:20:00", "", "0.2"}};
    }

    void layouts_data()
    {
        QTest::addColumn<bool>("header");
        QTest::addColumn<bool>("separate");
        QTest::addColumn<QString>("optional");
        QTest::addColumn<bool>("names");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("header, separate date and time") << true << true << "" << false
            << QByteArray("Date;Time;M1;M2\r\nMM/dd/yyyy;hh:mm:ss;m;mm\r\n"
                          "03/04/2024;00:10:00;1.5;\r\n03/04/2024;00:20:00;;0.2\r\n");
        QTest::newRow("no header") << false << true << "" << false
            << QByteArray("03/04/2024;00:10:00;1.5;\r\n03/04/2024;00:20:00;;0.2\r\n");
        // With one date-time column the writer takes the table's third cell in place of the first
        // two, and joins the two formats with a space in the second header row.
        QTest::newRow("one date-time column, labels") << true << false << "" << true
            << QByteArray("Date Time;Stage;Rain\r\nMM/dd/yyyy hh:mm:ss;m;mm\r\n"
                          "03/04/2024 00:10:00;1.5;\r\n03/04/2024 00:20:00;;0.2\r\n");
        // The optional column has its title in the first header row, an empty cell in the second
        // and the text in each data row, so the columns stay aligned.
        QTest::newRow("optional column") << true << true << "Site 7" << false
            << QByteArray("Optional;Date;Time;M1;M2\r\n;MM/dd/yyyy;hh:mm:ss;m;mm\r\n"
                          "Site 7;03/04/2024;00:10:00;1.5;\r\nSite 7;03/04/2024;00:20:00;;0.2\r\n");
    }
    void layouts()
    {
        QFETCH(bool, header);
        QFETCH(bool, separate);
        QFETCH(QString, optional);
        QFETCH(bool, names);
        m_table.options.includeHeader = header;
        m_table.options.separateDateTime = separate;
        m_table.options.optionalColumnText = optional;
        m_table.options.useChannelNameNotId = names;
        bool ok = false;
        // QTEST fetches the expected column itself, which is why it has no QFETCH above. The save
        // has to run before ok is checked, since it sets ok.
        QTEST(save(&ok), "expected");
        QVERIFY(ok);
    }

    // Every cell keeps its column, the empty leading ones too.
    void emptyLeadingCellsKeepTheirColumns()
    {
        // With no date format the second header row starts with an empty cell, and the data row
        // has an empty date, so both lines must begin with a separator.
        m_table.options.dateFormat.clear();
        m_table.rows = {{"", "00:10:00", " 00:10:00", "", "0.2"}};
        QCOMPARE(save(), QByteArray("Date;Time;M1;M2\r\n;hh:mm:ss;m;mm\r\n;00:10:00;;0.2\r\n"));
        bool read = false;
        QString why;
        const QList<QStringList> rows =
            TIndependentReaders::readCsv(m_table.options.groupFileName, ";", "utf-8", &read, &why);
        QVERIFY2(read, qPrintable(why));
        for (const QStringList &row : rows)
            QCOMPARE(row.size(), 4);
    }

    void cellsQuotedForAnIndependentReader()
    {
        // With a comma as separator, the labels, the optional text and the value 1,5 need quoting,
        // as do the quote marks and the line break inside a cell.
        m_table.options.fieldSeparator = QStringLiteral(",");
        m_table.options.useChannelNameNotId = true;
        m_table.options.measurementLabels = QStringList{"Stage, up", "Rain \"gauge\""};
        m_table.options.optionalColumnText = QStringLiteral("Ünter, 7");
        m_table.rows = {{"03/04/2024", "00:10:00", "", "1,5", "x\r\ny"}};
        bool read = false;
        QString why;
        save();
        const QList<QStringList> rows =
            TIndependentReaders::readCsv(m_table.options.groupFileName, ",", "utf-8", &read, &why);
        QVERIFY2(read, qPrintable(why));
        // Two header rows and one data row: the line break inside the last cell must not start a
        // fourth.
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0), (QStringList{"Optional", "Date", "Time", "Stage, up", "Rain \"gauge\""}));
        QCOMPARE(rows.at(2), (QStringList{"Ünter, 7", "03/04/2024", "00:10:00", "1,5", "x\r\ny"}));
    }

    void noRowsGivesHeaderOnly()
    {
        m_table.rows.clear();
        QCOMPARE(save(), QByteArray("Date;Time;M1;M2\r\nMM/dd/yyyy;hh:mm:ss;m;mm\r\n"));
    }

    void cancelLeavesNoHalfFile()
    {
        // The extra 100000 rows make the write long, so that onCancel() meets it unfinished.
        for (int i = 0; i < 100000; ++i)
            m_table.rows << QStringList{"03/04/2024", "00:10:00", "", QString::number(i), ""};
        // The file is set up by hand and save() is not used, because save() would remove it and
        // leaves no point at which to cancel.
        QFile earlier(m_table.options.groupFileName);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
        earlier.close();
        TSaveGroupFormatFile writer;
        writer.setFinishPauseMs(0);
        QSignalSpy complete(&writer, &TSaveGroupFormatFile::complete);
        writer.initiate(&m_table);
        writer.onCancel();
        QVERIFY(complete.wait(20000));
        QVERIFY(!writer.succeeded());
        QFile after(m_table.options.groupFileName);
        QVERIFY(after.open(QIODevice::ReadOnly));
        // A cancelled write still emits complete, but reports no success and leaves the previous
        // file's contents as they were.
        QCOMPARE(after.readAll(), QByteArray("earlier"));
    }

    void unwritablePathCompletesWithMessage()
    {
        TScriptedUserMessage messages;
        messages.setAnswerImmediately(true);
        messages.script({TScriptedUserMessage::Accept});
        m_table.options.groupFileName = m_dir.filePath("missing/folder/grp.csv");
        // Starts as true so that the false checked below must come from the writer. The folder
        // does not exist and is not created, hence no file and exactly one message.
        bool ok = true;
        QCOMPARE(save(&ok), QByteArray("no file"));
        QVERIFY(!ok);
        QCOMPARE(messages.shown().size(), 1);
    }

    void pausesAfterWriting()
    {
        // Leaves the finish pause at its default, which save() sets to 0. The timer starts before
        // initiate(), so the 900 ms cover the write and the pause together.
        TSaveGroupFormatFile writer;
        QSignalSpy complete(&writer, &TSaveGroupFormatFile::complete);
        QElapsedTimer timer;
        timer.start();
        writer.initiate(&m_table);
        QVERIFY(complete.wait(20000));
        QVERIFY(timer.elapsed() >= 900);
        QVERIFY(writer.succeeded());
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this .cpp and not in a
// header.
QUILLMAR_TEST_MAIN(TestTSaveGroupFormatFile)
#include "tst_tsavegroupformatfile.moc"
