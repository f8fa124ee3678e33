/*
 * Checks how a download record is filled from three sources: the current station, its stored
 * record and the application settings. The tests plug the first two in as callbacks, so each init
 * call on the record reads whatever m_station and m_record hold at that moment. A test therefore
 * changes the station, record or settings first, then calls an init method, then compares fields.
 * The last two tests leave the record aside and drive the appender that grows the reading list.
 * They watch its storage pointer and capacity to see when the list moves.
 */
#include "ttestenv.h"

#include "tappsettings.h"
#include "tcmdclient.h"
#include "tdownloadcontext.h"
#include "tdownloadoptions.h"
#include "tlogteststation.h"
#include "treadingappender.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <time.h>

// The download record: span dates on the station's clock, the station's log-format facts, file names and the
// optional column, filled from the current station, its record and the download settings.
class TestTDownloadOptions : public QObject
{
    Q_OBJECT

    std::unique_ptr<TLogTestStation> m_station;
    // Handed out by value through the record source, so a change made here counts only for init
    // calls that come after it.
    TStationSettings m_record;
    // One folder serves the whole run. init() empties it, because a file left by an earlier test
    // would push the next generated name to a numbered suffix.
    QTemporaryDir m_downloads;

    // The expected span dates are built as UTC although they stand for the station's wall clock.
    // UTC has no daylight saving, so midnight and 23:59:59 exist on every date.
    static QDateTime utc(int y, int mo, int d, int h, int mi, int s = 0)
    {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
    }
    // The "now" passed to the init calls is computer time, so its meaning depends on the TZ that
    // initTestCase() sets before any data row is built.
    static QDateTime local(int y, int mo, int d, int h, int mi, int s = 0)
    {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime);
    }
    void setSetting(const QString &key, const QVariant &value)
    {
        TAppSettings::scopedSettings()->setValue(key, value);
    }

private slots:
    void initTestCase()
    {
        // A zone with daylight saving, so that the DST rows cross a real change of the local clock.
        qputenv("TZ", "Europe/Berlin");
        // Makes the C library read the TZ variable again. Without it, local times could still be
        // converted with the zone the process started in.
        tzset();
        QVERIFY(m_downloads.isValid());
        // The pointer is fetched on each call and not captured once, so replacing or moving away
        // m_station takes effect at once. noStationLeavesRecord() depends on this.
        TDownloadContext::setStationSource([this] { return m_station.get(); });
        TCmdClient::setDefaultRecordSource([this] { return m_record; });
    }
    void cleanupTestCase()
    {
        // Both callbacks capture this test object, so they are taken out before the object goes
        // away.
        TDownloadContext::setStationSource({});
        TCmdClient::setDefaultRecordSource({});
    }
    void init()
    {
        // A new station and a new record for each test undo the clock offsets, ids and types set
        // by the one before.
        m_station.reset(new TLogTestStation);
        m_station->reportedStationName = QStringLiteral("Weir");
        m_record = TStationSettings();
        m_record.stationType = QStringLiteral("Quavon QV3-1");
        auto settings = TAppSettings::scopedSettings();
        // Clearing must come before the folder is set, or the folder would be wiped too and the
        // files would not land in the temporary directory.
        settings->clear();
        settings->setValue(QStringLiteral("DataDownloadsDirectory"), m_downloads.path());
        QDir dir(m_downloads.path());
        for (const QString &name : dir.entryList(QDir::Files))
            dir.remove(name);
    }

    void deviceViewSpan_data()
    {
        // A positive offset means that the station is behind the computer. The station's time is
        // the computer's time minus the offset, and the span is the station's current day with the
        // six days before it.
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::newRow("seven days to the station's day end") << local(2024, 3, 10, 14, 0) << qint64(0)
                                                             << utc(2024, 3, 4, 0, 0) << utc(2024, 3, 10, 23, 59, 59);
        // 00:30 on 11 March minus 3600 seconds is 23:30 on 10 March for the station, so the span
        // ends on the 10th and starts on the 4th. Using the computer's date would shift both ends
        // by a day.
        QTest::newRow("station behind across midnight") << local(2024, 3, 11, 0, 30) << qint64(3600)
                                                        << utc(2024, 3, 4, 0, 0) << utc(2024, 3, 10, 23, 59, 59);
        // The opposite case: 23:30 on 10 March plus an hour is 00:30 on the 11th, so the span runs
        // from the 5th to the 11th.
        QTest::newRow("station ahead across midnight") << local(2024, 3, 10, 23, 30) << qint64(-3600)
                                                       << utc(2024, 3, 5, 0, 0) << utc(2024, 3, 11, 23, 59, 59);
        // Daylight saving starts on these days in Europe and North America: whole calendar days all the same.
        QTest::newRow("European DST day") << local(2024, 3, 31, 3, 30) << qint64(3600) << utc(2024, 3, 25, 0, 0)
                                          << utc(2024, 3, 31, 23, 59, 59);
        QTest::newRow("American DST day") << local(2024, 3, 10, 2, 30) << qint64(0) << utc(2024, 3, 4, 0, 0)
                                          << utc(2024, 3, 10, 23, 59, 59);
        // The local clock goes back on 27 October, inside this span, which makes it an hour longer
        // than seven times 24 hours. The start must still be midnight on the 23rd, so the days are
        // counted by the calendar and not in seconds.
        QTest::newRow("span over DST end") << local(2024, 10, 29, 9, 0) << qint64(0) << utc(2024, 10, 23, 0, 0)
                                           << utc(2024, 10, 29, 23, 59, 59);
    }
    void deviceViewSpan()
    {
        QFETCH(QDateTime, now);
        QFETCH(qint64, offset);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        m_station->clockOffset = offset;
        TDownloadOptions o;
        o.initForDeviceViewAt(now);
        QCOMPARE(o.span, QStringLiteral("Past week"));
        QCOMPARE(o.startTime, start);
        QCOMPARE(o.endTime, end);
        // The three names differ only in their middle word, and carry the first and last day of
        // the span. For the first row the data file is Weir_log_20240304_20240310.csv.
        QCOMPARE(QFileInfo(o.dataFileName).fileName(),
                 QStringLiteral("Weir_log_%1_%2.csv").arg(start.toString("yyyyMMdd"), end.toString("yyyyMMdd")));
        QCOMPARE(QFileInfo(o.groupFileName).fileName(),
                 QStringLiteral("Weir_loggrp_%1_%2.csv").arg(start.toString("yyyyMMdd"), end.toString("yyyyMMdd")));
        QCOMPARE(QFileInfo(o.eventsFileName).fileName(),
                 QStringLiteral("Weir_events_%1_%2.csv").arg(start.toString("yyyyMMdd"), end.toString("yyyyMMdd")));
        // The capture file has a fixed name without station or dates.
        QCOMPARE(o.captureFileName, m_downloads.path() + QStringLiteral("/+dataCapture.txt"));
        // Room for the readings is reserved when the record is filled, before a download starts to
        // append.
        QVERIFY(o.dataPoints.capacity() >= 10000);
    }

    void lastTwoDays()
    {
        // The record is set to the opposite of what is expected below, which shows that this call
        // decides both flags itself and does not take them from the record.
        m_record.includeEvents = false;
        m_record.groupFormat = true;
        TDownloadOptions o;
        o.span = QStringLiteral("Custom");
        o.initForLastTwoDaysAt(local(2024, 3, 10, 14, 0, 30));
        // The start is exactly 48 hours before now and the end is one second before now. With
        // 14:00:30 on 10 March that gives 14:00:30 on the 8th to 14:00:29 on the 10th, 172800
        // seconds with both ends counted.
        QCOMPARE(o.startTime, utc(2024, 3, 8, 14, 0, 30));
        QCOMPARE(o.endTime, utc(2024, 3, 10, 14, 0, 29));
        // Unlike the device view, this call leaves the span's name as the caller set it.
        QCOMPARE(o.span, QStringLiteral("Custom"));
        QVERIFY(o.includeEvents);
        QVERIFY(!o.groupFormat);
    }

    void familyFacts_data()
    {
        // The legacy flag goes into the station, while the last four columns are results. A legacy
        // log puts the label first and has no units, and the classic type lacks units but keeps
        // the usual order.
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("legacy");
        QTest::addColumn<bool>("header");
        QTest::addColumn<bool>("labelFirst");
        QTest::addColumn<bool>("units");
        QTest::addColumn<bool>("separate");
        QTest::newRow("QV3 standard") << "Quavon QV3-1" << false << true << false << true << false;
        QTest::newRow("QV3 legacy") << "Quavon QV3-SDI" << true << true << true << false << false;
        QTest::newRow("Kyrex 100 legacy") << "Kyrex 100" << true << true << true << false << false;
        QTest::newRow("classic Kyrex") << "GPRSVane" << false << true << false << false << false;
        QTest::newRow("Pexar never has headers") << "3740" << false << false << false << true << false;
        QTest::newRow("MRV keeps events apart") << "Plovex lumeDax 1000" << false << true << false << true << true;
    }
    void familyFacts()
    {
        QFETCH(QString, type);
        QFETCH(bool, legacy);
        m_record.stationType = type;
        // A header is asked for in every row, so the missing header for type 3740 comes from the
        // station type and not from the record.
        m_record.includeHeader = true;
        m_station->legacyCsv = legacy;
        // The setting says to keep events with the data, so the one row that expects them apart
        // shows that the type overrides the setting.
        setSetting(QStringLiteral("DownloadSeparateDataAndEvents"), false);
        TDownloadOptions o;
        o.initForDeviceViewAt(local(2024, 3, 10, 14, 0));
        QTEST(o.includeHeader, "header");
        QTEST(o.labelFirst, "labelFirst");
        QTEST(o.includeUnits, "units");
        QTEST(o.separateDataAndEvents, "separate");
        QCOMPARE(o.measurementIds, m_station->ids);
        QCOMPARE(o.measurementUnits, m_station->units);
        // Filling the record must only read from the station. The counter would show it if the
        // station had been prepared along the way.
        QCOMPARE(m_station->prepareCalls, 0);
    }

    void settingsAndDefaults()
    {
        // The first call runs with nothing stored but the download folder, so the checks up to the
        // separators describe the defaults.
        TDownloadOptions o;
        o.initForDeviceViewAt(local(2024, 3, 10, 14, 0));
        QVERIFY(o.separateDateTime);
        QCOMPARE(o.timeFormat, QStringLiteral("hh:mm:ss"));
        QCOMPARE(o.errorValue, QString());
        QVERIFY(o.separateDataAndEvents);
        QVERIFY(!o.flagEvents);
        QVERIFY(o.fieldSeparator != o.decimalSeparator);

        setSetting(QStringLiteral("DownloadSeparateDateTime"), false);
        setSetting(QStringLiteral("DownloadTimeFormat"), QStringLiteral("hhmmss"));
        // Only the first character of a stored column separator is used, so ";x" becomes ";".
        setSetting(QStringLiteral("DownloadFieldSeparator"), QStringLiteral(";x"));
        setSetting(QStringLiteral("DownloadDecimalSeparator"), QStringLiteral(","));
        setSetting(QStringLiteral("DownloadErrorValue"), QStringLiteral("NAN"));
        setSetting(QStringLiteral("DownloadFlagEvents"), true);
        // The same record is filled a second time, so stored values must replace what the first
        // call left in it.
        o.initForDeviceViewAt(local(2024, 3, 10, 14, 0));
        QVERIFY(!o.separateDateTime);
        QCOMPARE(o.timeFormat, QStringLiteral("hhmmss"));
        QCOMPARE(o.fieldSeparator, QStringLiteral(";"));
        QCOMPARE(o.decimalSeparator, QStringLiteral(","));
        QCOMPARE(o.errorValue, QStringLiteral("NAN"));
        QVERIFY(o.flagEvents);
    }

    // A column separator equal to the decimal separator would split every decimal value in two.
    void equalSeparatorsRefused_data()
    {
        // The decimal separator is kept and the column separator gives way: a stored comma for
        // both turns the columns to a semicolon, and a stored point for both turns them to a
        // comma.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("field");
        QTest::newRow("both comma") << "," << ";";
        QTest::newRow("both point") << "." << ",";
    }
    void equalSeparatorsRefused()
    {
        QFETCH(QString, stored);
        setSetting(QStringLiteral("DownloadFieldSeparator"), stored);
        setSetting(QStringLiteral("DownloadDecimalSeparator"), stored);
        TDownloadOptions o;
        o.initForDeviceViewAt(local(2024, 3, 10, 14, 0));
        QCOMPARE(o.decimalSeparator, stored);
        QTEST(o.fieldSeparator, "field");
    }

    void uniqueAndSafeNames()
    {
        TDownloadOptions o;
        o.initForDeviceViewAt(local(2024, 3, 10, 14, 0));
        const QString first = o.dataFileName;
        // The name counts as taken only once a file of that name is on disk, so the test creates
        // it before it asks for names again.
        QFile f1(first);
        QVERIFY(f1.open(QIODevice::WriteOnly));
        f1.close();
        o.makeFileNames();
        QCOMPARE(QFileInfo(o.dataFileName).fileName(), QStringLiteral("Weir_log_20240304_20240310_01.csv"));
        QFile f2(o.dataFileName);
        QVERIFY(f2.open(QIODevice::WriteOnly));
        f2.close();
        o.makeFileNames();
        QCOMPARE(QFileInfo(o.dataFileName).fileName(), QStringLiteral("Weir_log_20240304_20240310_02.csv"));

        // The slash and the colon each become an underscore and the space stays. A slash left in
        // would make "North" a folder, which the path check below rules out. The new name is free,
        // so the suffix is gone.
        m_station->reportedStationName = QStringLiteral("North/South: Weir");
        o.makeFileNames();
        QCOMPARE(QFileInfo(o.dataFileName).fileName(), QStringLiteral("North_South_ Weir_log_20240304_20240310.csv"));
        QCOMPARE(QFileInfo(o.dataFileName).absolutePath(), QFileInfo(m_downloads.path()).absoluteFilePath());
    }

    void noStationLeavesRecord()
    {
        TDownloadOptions o;
        o.span = QStringLiteral("Whole log");
        o.dataFileName = QStringLiteral("kept");
        // Moving the pointer out makes the station source return null. The init calls and
        // makeFileNames() must then leave the record's fields untouched, and the placeholder
        // expands to nothing.
        auto station = std::move(m_station);
        o.initForDeviceViewAt(local(2024, 3, 10, 14, 0));
        o.initForLastTwoDaysAt(local(2024, 3, 10, 14, 0));
        o.makeFileNames();
        QCOMPARE(o.span, QStringLiteral("Whole log"));
        QCOMPARE(o.dataFileName, QStringLiteral("kept"));
        QCOMPARE(o.expandOptionalColumnValue(QStringLiteral("<station>")), QString());
        m_station = std::move(station);
    }

    void optionalColumn_data()
    {
        // A range is given as start and length, counted from one. With the number 0000012345,
        // (3,4) takes characters 3 to 6, which are 0001. A range that starts below one or runs
        // past the end, such as (8,4) on ten characters, leaves the text as typed.
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("station any case") << "<STATION>" << "0000012345";
        QTest::newRow("station range") << "<station(3,4)>" << "0001";
        QTest::newRow("text around dropped") << "ID <station(6,5)> x" << "12345";
        QTest::newRow("start below one") << "<station(0,4)>" << "<station(0,4)>";
        QTest::newRow("beyond the end") << "<station(8,4)>" << "<station(8,4)>";
        QTest::newRow("whole number by range") << "<station(1,10)>" << "0000012345";
        QTest::newRow("uuid part") << "<uuid(1,8)>" << "3f2504e0";
        QTest::newRow("uuid whole") << "<Uuid>" << "3f2504e0-4f89-11d3-9a0c-0305e82c3301";
        QTest::newRow("plain text") << "Site 7" << "Site 7";
        QTest::newRow("huge numbers match nothing") << "<station(99999999999,1)>" << "<station(99999999999,1)>";
    }
    void optionalColumn()
    {
        QFETCH(QString, value);
        // The column's text is filled for this type, while the type set in init() leaves it empty,
        // as optionalColumnOnlyForMrv() shows.
        m_record.stationType = QStringLiteral("Plovex lumeDax 1000");
        m_station->referenceNumber = QStringLiteral("0000012345");
        m_station->uuid = QStringLiteral("3f2504e0-4f89-11d3-9a0c-0305e82c3301");
        TDownloadOptions o;
        // The value is expanded once directly and once by way of the stored setting, and both ways
        // must give the same text.
        QTEST(o.expandOptionalColumnValue(value), "expected");
        setSetting(QStringLiteral("DownloadOptionalColumnValue"), value);
        o.initForDeviceViewAt(local(2024, 3, 10, 14, 0));
        QTEST(o.optionalColumnText, "expected");
    }

    void optionalColumnOnlyForMrv()
    {
        setSetting(QStringLiteral("DownloadOptionalColumnValue"), QStringLiteral("Site 7"));
        TDownloadOptions o;
        o.initForDeviceViewAt(local(2024, 3, 10, 14, 0));
        // The stored value is still read for other types. Only the text meant for the output stays
        // empty.
        QCOMPARE(o.optionalColumnValue, QStringLiteral("Site 7"));
        QCOMPARE(o.optionalColumnText, QString());
    }

    // A download's reading list, read by index while it fills, grows without an append that copies it whole: a
    // large list moves only to storage it had already filled alongside the appends (twice the capacity, so it
    // has as much room again), and at every moment it holds every reading appended so far, in order.
    void readingListGrowsAlongsideAppends()
    {
        QVector<TReading> list;
        list.reserve(10000);
        TReadingAppender appender;
        appender.attach(&list);
        // constData() does not detach the list, so comparing this pointer after each append shows
        // a move of the storage without causing one.
        const TReading *storage = list.constData();
        int capacity = list.capacity();
        int moves = 0;
        for (int i = 0; i < 300000; ++i) {
            TReading r;
            r.value = QString::number(i);
            appender.append(r);
            QCOMPARE(list.size(), i + 1);
            if (list.constData() != storage) {
                // Below this capacity the list may grow in the ordinary way, so only moves from a
                // large list are counted and held to the doubled capacity.
                if (capacity >= TReadingAppender::kGrowAlongFrom) {
                    ++moves;
                    QVERIFY2(list.capacity() >= 2 * list.size(), qPrintable(QString::number(list.size())));
                }
                storage = list.constData();
                capacity = list.capacity();
                // A sample of every 97th reading keeps the check at each move cheap. The loop
                // after the appends looks at all of them.
                for (int k = 0; k < list.size(); k += 97)
                    QCOMPARE(list.at(k).value, QString::number(k));
            }
        }
        QVERIFY(moves >= 2);
        for (int k = 0; k < list.size(); ++k)
            QCOMPARE(list.at(k).value, QString::number(k));
    }

    // A list someone empties while it grows is not replaced by the copies of readings it no longer holds.
    void readingListEmptiedWhileGrowing()
    {
        QVector<TReading> list;
        list.reserve(TReadingAppender::kGrowAlongFrom * 2);
        TReadingAppender appender;
        appender.attach(&list);
        TReading r;
        r.value = QStringLiteral("old");
        for (int i = 0; i < TReadingAppender::kGrowAlongFrom * 3 / 2 + 10; ++i)
            appender.append(r); // past three quarters: growing
        // A new empty vector takes the place of the list while copies of the old readings are
        // already waiting in the larger storage.
        list = QVector<TReading>();
        list.reserve(TReadingAppender::kGrowAlongFrom * 2);
        r.value = QStringLiteral("new");
        // Ten more readings than the reserved capacity force another move, the moment at which
        // stale copies would come back as "old".
        for (int i = 0; i < TReadingAppender::kGrowAlongFrom * 2 + 10; ++i)
            appender.append(r);
        QCOMPARE(list.size(), TReadingAppender::kGrowAlongFrom * 2 + 10);
        for (const TReading &kept : qAsConst(list))
            QCOMPARE(kept.value, QStringLiteral("new"));
    }
};

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// here, after the class, for its slots and meta-object to exist.
QUILLMAR_TEST_MAIN(TestTDownloadOptions)
#include "tst_tdownloadoptions.moc"
