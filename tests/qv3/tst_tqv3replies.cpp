/*
 * Feeds sample station replies, typed inline or taken from the fake dialect, to the QV3 reply
 * readers and checks the fields they fill in. Many tests come in pairs: a slot ending in _data
 * fills a table, and Qt Test runs the slot of the same name once per row. Each test builds its own
 * TTestQV3 where it needs one, so no parsed state passes between tests. Language, installed
 * translators and the TZ variable belong to the whole process, so tests that change them must put
 * them back. Expected debug lines are announced with QTest::ignoreMessage() before the call that
 * writes them, and an announced line that never comes fails the test.
 */
#include "apphelpers.h"
#include "tappsettings.h"
#include "tfakeqv3dialect.h"
#include "tlogstationinfo.h"
#include "ttestenv.h"
#include "ttestqv3.h"
#include "tteststationrecord.h"

#include "tdebuglines.h"

#include <QScopeGuard>
#include <QTranslator>
#include <QtTest>

#include <ctime>

// Lets dataLine_data() keep a firmware version in a table column, since addColumn() and QFETCH
// need a type known to Qt's meta-type system. The macro has to stand outside any namespace and
// ahead of that use.
Q_DECLARE_METATYPE(TFirmwareVersion)

namespace {

// A language that marks every text of the station's English phrase tables: "[text]".
class TMarkingTranslator : public QTranslator
{
public:
    // QTranslator counts as empty while no translation file is loaded, and installTranslator()
    // then returns false and sends no language change event. This class has no file, so it must
    // say that it is not empty.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // Wrapped in a QByteArray so that == compares the characters; on the bare pointers it
        // would compare addresses.
        const QByteArray c(context);
        if (c == "QV3Errors" || c == "QV3ErrorString" || c == "QV3TxStatusString")
            return QLatin1Char('[') + QString::fromUtf8(sourceText) + QLatin1Char(']');
        // A null string tells Qt that this translator has no entry, so the search goes on and ends
        // at the source text. Texts of other contexts therefore stay without brackets.
        return QString();
    }
};

// A few German transmission-status phrases, as a translation file would give them.
class TGermanTxStatus : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (QByteArray(context) != "QV3TxStatusString")
            return QString();
        // Keys must equal the source text exactly, down to the space that ends "Error: ".
        static const QHash<QByteArray, QString> texts{{"On", QStringLiteral("Ein")},
                                                      {"Error: ", QStringLiteral("Fehler: ")},
                                                      {"Scheduled", QStringLiteral("Geplant")},
                                                      {"failed", QStringLiteral("fehlgeschlagen")}};
        // A phrase outside the table gives a null string and so stays in English.
        return texts.value(QByteArray(sourceText));
    }
};

// The program runs in another language while one of these lives.
class TOtherLanguage
{
public:
    // Language code and translator change together. The code says "de", but the texts that appear
    // are bracketed English, so a test can see which pieces were looked up and where each piece
    // begins and ends.
    TOtherLanguage()
    {
        TAppSettings::setCurrentLanguageCode(QStringLiteral("de"));
        QCoreApplication::installTranslator(&m_translator);
    }
    // The language ends at "en" whatever it was before, so two of these objects must not be
    // nested.
    ~TOtherLanguage()
    {
        QCoreApplication::removeTranslator(&m_translator);
        TAppSettings::setCurrentLanguageCode(QStringLiteral("en"));
    }

private:
    // QCoreApplication keeps only a pointer to an installed translator, so it has to live as long
    // as the object that installs it.
    TMarkingTranslator m_translator;
};

// The process's time zone while one of these lives.
class TTimeZone
{
public:
    // Both members read the old state in the initializer list, before the body overwrites TZ.
    explicit TTimeZone(const QByteArray &zone) : m_old(qgetenv("TZ")), m_hadOld(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        // The C library may hold on to the zone it worked out earlier; tzset() makes it read TZ
        // again. The destructor needs the same call after restoring the variable.
        tzset();
    }
    ~TTimeZone()
    {
        if (m_hadOld)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_old;
    // Tells an unset TZ from one set to an empty value. The two can mean different zones to the C
    // library, so the destructor must not turn one into the other.
    bool m_hadOld;
};

// The readers keep the digits of a station time and file them as UTC, whatever the zone of the
// process, so expected times are built in UTC too.
QDateTime utc(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
}

QString text(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes);
}

} // namespace

// The QV3 station's reply readers: status with its clock offset and error block, transmission and script-task
// status, current data, next reading times and log lines in both layouts.
class TestTQV3Replies : public QObject
{
    Q_OBJECT

    // The checks below expect some of the program's debug lines: they are on whatever rules the run was given.
    TDebugLines m_debugLines;

private slots:
    void fullStatus()
    {
        TTestQV3 qv3;
        // Replaces the station object's clock, so that the offset does not depend on when the test
        // runs: 10:02:30 less the station's 10:00:00 is 150 seconds. A positive offset means that
        // the station is behind.
        qv3.currentUtc = [] { return utc(2024, 1, 1, 10, 2, 30); };
        // The offset is measured against the local wall clock, so the zone has to be fixed before
        // setStatus() runs.
        TTimeZone zone("UTC");
        // The 12 given to the fake comes back below as measurementsEnabled.
        QVERIFY(qv3.setStatus(text(TFakeQV3Dialect::statusText(12))));
        QVERIFY(qv3.statusValid);
        QCOMPARE(qv3.recordingStatus, QStringLiteral("On"));
        QCOMPARE(qv3.reportedStationName, QStringLiteral("Weir 7"));
        QCOMPARE(qv3.stationTime, utc(2024, 1, 1, 10, 0, 0));
        // QCOMPARE wants both sides to have the same type, hence the qint64.
        QCOMPARE(qv3.clockOffset, qint64(150));
        QCOMPARE(qv3.recordingSince, utc(2023, 12, 1, 0, 0, 0));
        QCOMPARE(qv3.measurementsEnabled, 12);
        QCOMPARE(qv3.alarmStatus, QStringLiteral("Normal"));
        QCOMPARE(qv3.batteryStatus, QStringLiteral("12.9V"));
        QCOMPARE(qv3.batteryUnderLoadStatus, QStringLiteral("12.1V"));
        // The error block ends at the empty line; its lines keep only their carriage returns.
        QCOMPARE(qv3.errors,
                 QStringLiteral("!!!SYSTEM ERROR!!!\rOperational Errors:\rSD Card Failure once at 2024/01/02 03:04:05\r"
                                "Modem Timeout: 3 times; first at 2024/01/01 00:00:00, last at 2024/01/03 00:00:00"));
    }

    // The "valid" column is the result of setStatus(). The other columns hold what is stored even
    // when the reply is refused, because the readable lines still count.
    void statusVariants_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("active");
        QTest::addColumn<QString>("alarm");
        QTest::addColumn<QString>("battery");
        QTest::addColumn<bool>("recordingSince");
        const QString head = QStringLiteral("Recording = Off\r\nSystem Time\t2024/01/01 10:00:00\r\n");
        const QString since = QStringLiteral("Recording since\t2023/12/01 00:00:00\r\n");
        // A station that does not record writes no recording start; one that records always does.
        QTest::newRow("stopped, no recording start") << head + "7 Meas Active\r\nBattery 12.9V\r\n" << true << 7
                                                     << "Normal" << "12.9V" << false;
        QTest::newRow("recording, no recording start")
            << "Recording = On\r\nSystem Time\t2024/01/01 10:00:00\r\n7 Meas Active\r\nBattery 12.9V\r\n" << false
            << 7 << "Normal" << "12.9V" << false;
        QTest::newRow("complete") << head + since + "7 Meas Active\r\nBattery 12.9V\r\n" << true << 7 << "Normal"
                                  << "12.9V" << true;
        // The alarm line turns "Normal" into "In Alarm!", and the battery text keeps its inner
        // space, "13.0 V".
        QTest::newRow("in alarm") << head + since + "12 Meas Active\r\nSystem In Alarm\r\nBattery 13.0 V\r\n" << true
                                  << 12 << "In Alarm!" << "13.0 V" << true;
        // A count that is not a number reads as 0 and leaves the reply valid. With no count line
        // at all, as in the next row, the value is -1 and the reply is refused.
        QTest::newRow("letter before the count") << head + since + "x Meas Active\r\nBattery 12.9V\r\n" << true << 0
                                                 << "Normal" << "12.9V" << true;
        QTest::newRow("no active count") << head + since + "Battery 12.9V\r\n" << false << -1 << "Normal" << "12.9V"
                                         << true;
        // The first line that begins with "Battery" supplies the battery status, here the text
        // "Under Load 12.1V", and the plain line after it does not replace it. In fullStatus()
        // both values arrive in their own fields.
        QTest::newRow("under-load line first")
            << head + since + "3 Meas Active\r\nBattery Under Load 12.1V\r\nBattery 12.9V\r\n" << true << 3 << "Normal"
            << "Under Load 12.1V" << true;
        QTest::newRow("no battery line") << head + since + "3 Meas Active\r\n" << false << 3 << "Normal" << "Unknown"
                                         << true;
        // A stopped station may leave the start line out, but one that is present and cannot be
        // read still makes the reply invalid.
        QTest::newRow("recording start not a time")
            << head + "Recording since\t2023-12-01 00:00\r\n3 Meas Active\r\nBattery 12.9V\r\n" << false << 3
            << "Normal" << "12.9V" << false;
        // With nothing to read the alarm state is "Unknown", while every non-empty reply without
        // an alarm line gives "Normal".
        QTest::newRow("empty") << "" << false << -1 << "Unknown" << "Unknown" << false;
    }
    void statusVariants()
    {
        QFETCH(QString, reply);
        QFETCH(bool, valid);
        QFETCH(int, active);
        QFETCH(QString, alarm);
        QFETCH(QString, battery);
        QFETCH(bool, recordingSince);
        TTestQV3 qv3;
        // No row carries a station name or an error block. The seeded name must survive such a
        // reply, while the seeded errors must be cleared, even by an empty reply.
        qv3.reportedStationName = QStringLiteral("kept");
        qv3.errors = QStringLiteral("old");
        QCOMPARE(qv3.setStatus(reply), valid);
        QCOMPARE(qv3.measurementsEnabled, active);
        QCOMPARE(qv3.alarmStatus, alarm);
        QCOMPARE(qv3.batteryStatus, battery);
        QCOMPARE(qv3.recordingSince.isValid(), recordingSince);
        QCOMPARE(qv3.reportedStationName, QStringLiteral("kept"));
        QVERIFY(qv3.errors.isEmpty());
        // The empty reply is left out because it has no recording line, and the expression below
        // would wrongly demand "Off" for it.
        if (!reply.isEmpty())
            QCOMPARE(qv3.recordingStatus, reply.startsWith(QLatin1String("Recording = On")) ? QStringLiteral("On")
                                                                                            : QStringLiteral("Off"));
    }

    void clockOffsetIsWallClock_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("now");
        // Each instant reads 2024/01/01 10:02:30 on the phone's clock in its zone.
        QTest::newRow("UTC") << QByteArray("UTC") << utc(2024, 1, 1, 10, 2, 30);
        // New York is five hours behind UTC in January, so 15:02:30 UTC reads 10:02:30 there.
        // Kolkata is five and a half hours ahead, so 04:32:30 UTC reads the same.
        QTest::newRow("New York") << QByteArray("America/New_York") << utc(2024, 1, 1, 15, 2, 30);
        QTest::newRow("Kolkata") << QByteArray("Asia/Kolkata") << utc(2024, 1, 1, 4, 32, 30);
    }
    void clockOffsetIsWallClock()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, now);
        TTimeZone tz(zone);
        TTestQV3 qv3;
        qv3.currentUtc = [now] { return now; };
        // This short reply has no count line, so the result of setStatus() is not checked; the
        // clock is read all the same.
        qv3.setStatus(QStringLiteral("Recording = On\r\nSystem Time\t2024/01/01 10:00:00\r\n"));
        QCOMPARE(qv3.stationTime, utc(2024, 1, 1, 10, 0, 0));
        // Subtracting the instants themselves would give 18150 seconds for New York and -19650 for
        // Kolkata. Only the difference between the two wall clocks is 150 in each zone.
        QCOMPARE(qv3.clockOffset, qint64(150));
    }

    // The block starts at its "!!!SYSTEM ERROR!!!" line, loses its line feeds and stops before the
    // first empty line. In the first row "X\r\n\r\nMore" thus ends at "X", with no carriage return
    // after it.
    void errorBlockCut_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("errors");
        QTest::newRow("CR LF empty line") << "A\r\n!!!SYSTEM ERROR!!!\r\nHardware Errors:\r\nX\r\n\r\nMore"
                                          << "!!!SYSTEM ERROR!!!\rHardware Errors:\rX";
        QTest::newRow("CR empty line") << "A\r!!!SYSTEM ERROR!!!\rX\r\rMore" << "!!!SYSTEM ERROR!!!\rX";
        // With no empty line the block runs to the end of the reply and keeps its last carriage
        // return.
        QTest::newRow("to the end") << "A\r\n!!!SYSTEM ERROR!!!\r\nX\r\n" << "!!!SYSTEM ERROR!!!\rX\r";
    }
    void errorBlockCut()
    {
        QFETCH(QString, reply);
        QFETCH(QString, errors);
        TTestQV3 qv3;
        qv3.setStatus(reply);
        QCOMPARE(qv3.errors, errors);
    }

    void translatedErrorBlock()
    {
        TOtherLanguage german;
        TTestQV3 qv3;
        qv3.setStatus(text(TFakeQV3Dialect::statusText()));
        // Read after the language change, so that the expected text and setStatus() use the same
        // format even if it depends on the language.
        const QString f = appDateTimeFormat();
        // Each bracket pair is one looked-up piece; the times stand outside the brackets,
        // rewritten in the program's own format. Unlike the English block in fullStatus(), error
        // lines are indented by three spaces and the last line also ends in a carriage return.
        const QString expected = QStringLiteral("[!!!SYSTEM ERROR!!!]\r[Operational Errors:]\r")
            + "   [SD Card Failure][ once at ]"
            + utc(2024, 1, 2, 3, 4, 5).toString(f) + "\r   [Modem Timeout][: 3 times; first at ]"
            + utc(2024, 1, 1, 0, 0, 0).toString(f) + "[, last at ]" + utc(2024, 1, 3, 0, 0, 0).toString(f) + "\r";
        QCOMPARE(qv3.errors, expected);
    }

    // The station writes its recording state in English and in its own letter case; the state reads the same
    // in every language.
    void recordingStateInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("recording");
        for (const char *language : {"de", "es", "fr"}) {
            // The row name is built from language and state, so a failure shows which of the
            // fifteen combinations broke.
            for (const char *state : {"On", "on", "ON"})
                QTest::addRow("%s %s", language, state) << language << state << true;
            QTest::addRow("%s Off", language) << language << "Off" << false;
            QTest::addRow("%s OFF", language) << language << "OFF" << false;
        }
    }
    void recordingStateInEveryLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, state);
        QFETCH(bool, recording);
        QTranslator file;
        // The path is joined from a build-time macro, so the .qm files must have been built before
        // this test can pass. Loading is checked first, since a file that failed to load would
        // translate nothing.
        QVERIFY(file.load(QStringLiteral(QUILLMAR_BUILD_DIR "/Translations/quillmar_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&file);
        // A failing QCOMPARE returns from the function at once, so a removal written as the last
        // statement would be skipped. Declared after the translator, the guard also runs before
        // the translator is destroyed.
        auto restore = qScopeGuard([&file] { QCoreApplication::removeTranslator(&file); });
        TTestQV3 qv3;
        qv3.setStatus(QStringLiteral("Recording = %1\r\nSystem Time\t2024/01/01 10:00:00\r\n").arg(state));
        // Runs while the language file is still installed, so that storing the state and judging
        // it both happen in the same language.
        QCOMPARE(TStation::isRecordingState(qv3.recordingStatus), recording);
    }

    // Every error name the station writes has its entry in each shipped translation.
    void errorNamesInEveryTranslation_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"de", "es", "fr"})
            QTest::newRow(language) << language;
    }
    void errorNamesInEveryTranslation()
    {
        QFETCH(QString, language);
        QTranslator file;
        // The file is loaded but never installed. translate() is called on it directly, so the
        // process's language stays as it is and nothing has to be restored.
        QVERIFY(file.load(QStringLiteral(QUILLMAR_BUILD_DIR "/Translations/quillmar_%1.qm").arg(language)));
        QStringList missing;
        const QStringList names = TQV3::statusErrorNames();
        // Without this check an empty list of names would pass the loop with nothing tested.
        QVERIFY(names.contains(QStringLiteral("SD Card Failure")));
        for (const QString &name : names) {
            // The context has to be the one under which the error names are filed. An empty result
            // means that the file has no entry for the name.
            if (file.translate("QV3ErrorString", name.toUtf8().constData()).isEmpty())
                missing << name;
        }
        // Names are collected first and reported together, so one failed run lists every gap for
        // that language.
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }

    // With the German translation file installed, the fake station's error block reads in German, its error
    // names included.
    void germanErrorBlock()
    {
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(QUILLMAR_BUILD_DIR "/Translations/quillmar_de.qm")));
        TAppSettings::setCurrentLanguageCode(QStringLiteral("de"));
        QCoreApplication::installTranslator(&german);
        // One guard undoes both changes, also when a check fails, and it runs before the
        // translator it names is destroyed.
        const auto back = qScopeGuard([&german] {
            QCoreApplication::removeTranslator(&german);
            TAppSettings::setCurrentLanguageCode(QStringLiteral("en"));
        });
        TTestQV3 qv3;
        qv3.setStatus(text(TFakeQV3Dialect::statusText()));
        const QString f = appDateTimeFormat();
        // The layout is that of translatedErrorBlock(): three spaces before each error and a
        // carriage return after the last. The umlaut in the literal needs the compiler to read
        // this source as UTF-8.
        const QString expected = QStringLiteral("!!!SYSTEMFEHLER!!!\rBetriebsfehler:\r   Ausfall der SD-Karte einmal um ")
            + utc(2024, 1, 2, 3, 4, 5).toString(f) + QStringLiteral("\r   Zeitüberschreitung des Modems: 3-mal; zuerst um ")
            + utc(2024, 1, 1, 0, 0, 0).toString(f) + QStringLiteral(", zuletzt um ") + utc(2024, 1, 3, 0, 0, 0).toString(f)
            + QStringLiteral("\r");
        QCOMPARE(qv3.errors, expected);
    }

    // Lines that fit neither error pattern come back whole, trimmed at both ends and closed with a
    // carriage return.
    void translateStatusErrors_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("translated");
        QTest::newRow("neither once at nor colon") << "  Watchdog reset  " << "Watchdog reset\r";
        QTest::newRow("colon without times") << "Modem: no answer" << "Modem: no answer\r";
        // February has no 30th day, so the time cannot be read and the whole line stays in
        // English; it is not translated by halves.
        QTest::newRow("once at, impossible date") << "Clock once at 2024/02/30 00:00:00"
                                                  << "Clock once at 2024/02/30 00:00:00\r";
        // A counted error needs both its first and its last time to be recognized.
        QTest::newRow("two times, no last") << "Fan: 2 times; first at 2024/01/01 00:00:00"
                                            << "Fan: 2 times; first at 2024/01/01 00:00:00\r";
    }
    void translateStatusErrors()
    {
        QFETCH(QString, line);
        QFETCH(QString, translated);
        // The marking translator would put brackets around any piece that was looked up, so the
        // plain expected texts show that these lines were left alone.
        TOtherLanguage german;
        QCOMPARE(TQV3::translateStatusErrors(line), translated);
    }

    void txStatus()
    {
        TTestQV3 qv3;
        // Lines are counted from 0, so this is the third one. The reply as a whole is refused, yet
        // the two good lines before it are kept.
        QTest::ignoreMessage(QtDebugMsg, "Unexpected format, tx status line 2: SMS,Disabled");
        QVERIFY(!qv3.setTxStatus(text(TFakeQV3Dialect::txText())));
        QCOMPARE(qv3.txStatusList.size(), 2);
        // Refers to an entry inside the list, so it must not be used after the next setTxStatus(),
        // which replaces the list's contents.
        const TTxStatus &tx2 = qv3.txStatusList.at(1);
        QCOMPARE(tx2.iconSource, QStringLiteral("qrc:///Images/SatelliteIcon2.png"));
        QCOMPARE(tx2.moniker, QStringLiteral("TX2"));
        QCOMPARE(tx2.type, QStringLiteral("Iridium"));
        QCOMPARE(tx2.status, QStringLiteral("Next Tx: 12:00:00"));
        QCOMPARE(qv3.txStatusList.at(0).type, QStringLiteral("GOES 300"));
        QCOMPARE(qv3.transmitStatus, QStringLiteral("Transmit status: 2 enabled"));

        QTest::ignoreMessage(QtDebugMsg, "Unexpected format, tx status line 0: tx1,GOES,Scheduled");
        // The lower-case "tx1" is refused, and the list ends up empty: entries of the earlier
        // reply do not survive a refused one.
        QVERIFY(!qv3.setTxStatus(QStringLiteral("tx1,GOES,Scheduled")));
        QVERIFY(qv3.txStatusList.isEmpty());
    }

    void txStatusTranslated()
    {
        TOtherLanguage german;
        TTestQV3 qv3;
        // Only the first two commas separate fields, so the status keeps the comma between its two
        // parts. Each phrase in it is looked up by itself, and the time stays as sent.
        QVERIFY(qv3.setTxStatus(QStringLiteral("TX1,GOES,Last Tx: succeeded, Next Tx: 12:00:00\r\n")));
        QCOMPARE(qv3.txStatusList.at(0).status, QStringLiteral("[Last Tx:] [succeeded], [Next Tx:] 12:00:00"));
    }

    // Each expected entry is written as moniker|name|status. An empty "logLine" means only that no
    // message is awaited; a debug line that came anyway would not fail the row.
    void scriptTaskStatus_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("tasks") << text(TFakeQV3Dialect::scriptTaskText())
                               << QStringList{"S1|FlushPump|Last run 2024/03/01 11:00:00 ok", "S2|SendAlarm|Disabled"}
                               << "";
        QTest::newRow("scripts disabled") << "Scripts disabled\r\n" << QStringList{}
                                          << "Unexpected format, script task status line 0: \"Scripts disabled\"";
        // An error reply empties the list without a log line, while the unknown text in the row
        // above is logged.
        QTest::newRow("error reply") << "Error: unknown command\r\n" << QStringList{} << "";
        QTest::newRow("empty") << "" << QStringList{} << "";
    }
    // Whole words only, in one pass: "On" never changes "Online", and no translation is translated again.
    void txStatusPhrasesAreWholeWords_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        QTest::newRow("online") << "Modem Online" << "Modem Online";
        QTest::newRow("on") << "Power On" << "Power Ein";
        QTest::newRow("error") << "Error: no network" << "Fehler: no network";
        // "failedover" begins with the phrase "failed" but goes on with more letters, so it is no
        // match.
        QTest::newRow("inside a word") << "Unscheduled, failedover" << "Unscheduled, failedover";
        QTest::newRow("several") << "Scheduled failed, On" << "Geplant fehlgeschlagen, Ein";
    }

    void txStatusPhrasesAreWholeWords()
    {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        TGermanTxStatus german;
        QCoreApplication::installTranslator(&german);
        const QString translated = TQV3::translateTxStatus(line);
        // Removed before the comparison, because a failing QCOMPARE returns at once and would
        // leave the translator installed for the following tests.
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(translated, expected);
    }

    void scriptTaskStatus()
    {
        QFETCH(QString, reply);
        QFETCH(QStringList, entries);
        QFETCH(QString, logLine);
        TTestQV3 qv3;
        // A leftover entry, so that the rows expecting no entries show that the list is cleared
        // and not merely left empty.
        qv3.scriptTaskStatusList.append(TScriptTaskStatus());
        if (!logLine.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, qPrintable(logLine));
        qv3.setScriptTaskStatus(reply);
        QStringList got;
        // qAsConst keeps the loop from detaching the shared Qt list, which would copy it.
        for (const TScriptTaskStatus &s : qAsConst(qv3.scriptTaskStatusList)) {
            QCOMPARE(s.iconSource, QStringLiteral("qrc:///Images/PythonIcon2.png"));
            got << s.moniker + "|" + s.name + "|" + s.status;
        }
        QCOMPARE(got, entries);
    }

    // The index counts from 0, so "M3" fills reading 2. An index of -1 stands for a refused line
    // that must leave all readings untouched.
    void currentDataLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("alarm");
        QTest::addColumn<bool>("timeValid");
        QTest::newRow("three fields") << "M3 Air Temp, 21.5, 2024/03/01 12:00:00" << true << 2 << "Air Temp" << "21.5"
                                      << "G" << "Disabled" << true;
        // The question mark moves from the value into the quality; without one the quality is "G".
        QTest::newRow("questionable") << "M3 Air Temp, 21.5?, 2024/03/01 12:00:00" << true << 2 << "Air Temp"
                                      << "21.5" << "?" << "Disabled" << true;
        QTest::newRow("alarm, time") << "M1 Stage, 3.20, High, 2024/03/01 12:00:00" << true << 0 << "Stage" << "3.20"
                                     << "G" << "High" << true;
        // With four fields, alarm and time are accepted in either order.
        QTest::newRow("time, alarm") << "M1 Stage, 3.20, 2024/03/01 12:00:00, High" << true << 0 << "Stage" << "3.20"
                                     << "G" << "High" << true;
        // With five fields the time is taken, but the alarm stays "Disabled" although "Low" is
        // present.
        QTest::newRow("five fields") << "M32 Rain, 0.2, Low, x, 2024/03/01 12:00:00" << true << 31 << "Rain" << "0.2"
                                     << "G" << "Disabled" << true;
        // Here the call reports failure but the reading is filled all the same, with an invalid
        // time. The refused lines below fill nothing.
        QTest::newRow("bad time fills the reading") << "M1 Stage, 3.20, 2024-03-01 12:00" << false << 0 << "Stage"
                                                    << "3.20" << "G" << "Disabled" << false;
        QTest::newRow("nine fields") << "M1 Stage,1,2,3,4,5,6,7,2024/03/01 12:00:00" << false << -1 << "" << "" << ""
                                     << "" << false;
        QTest::newRow("two fields") << "M1 Stage, 3.20" << false << -1 << "" << "" << "" << "" << false;
        QTest::newRow("M33") << "M33 X, 1, 2024/03/01 12:00:00" << false << -1 << "" << "" << "" << "" << false;
        QTest::newRow("M0") << "M0 X, 1, 2024/03/01 12:00:00" << false << -1 << "" << "" << "" << "" << false;
        QTest::newRow("lower-case m") << "m1 X, 1, 2024/03/01 12:00:00" << false << -1 << "" << "" << "" << "" << false;
        QTest::newRow("no label word") << "M1,1,2024/03/01 12:00:00" << false << -1 << "" << "" << "" << "" << false;
    }
    void currentDataLine()
    {
        QFETCH(QString, line);
        QFETCH(bool, ok);
        QFETCH(int, index);
        QFETCH(QString, label);
        QFETCH(QString, value);
        QFETCH(QString, quality);
        QFETCH(QString, alarm);
        QFETCH(bool, timeValid);
        TTestQV3 qv3;
        // Units and decimals come from the setup entries of the measurement, here M3 alone. The
        // others fall back to no units and 2 decimals: M32 gets 2 even though its value "0.2"
        // shows one.
        qv3.schema.programSetup["M3 UNITS"] = QStringLiteral("°C");
        qv3.schema.programSetup["M3 RIGHT DIGITS"] = QStringLiteral("1");
        QCOMPARE(qv3.parseCurrentDataLine(line), ok);
        for (int i = 0; i < qv3.currentData.size(); ++i) {
            const TReading &r = qv3.currentData.at(i);
            // With an index of -1 this branch is taken for every reading, so a refused line is
            // checked against the whole list.
            if (i != index) {
                QVERIFY2(!r.active && r.label.isEmpty(), qPrintable(QString::number(i)));
                continue;
            }
            QVERIFY(r.active);
            QCOMPARE(r.label, label);
            QCOMPARE(r.name, label);
            QCOMPARE(r.value, value);
            QCOMPARE(r.quality, quality);
            QCOMPARE(r.alarmStatus, alarm);
            QCOMPARE(r.timestamp.isValid(), timeValid);
            if (timeValid)
                QCOMPARE(r.timestamp, utc(2024, 3, 1, 12, 0, 0));
            QCOMPARE(r.units, index == 2 ? QStringLiteral("°C") : QString());
            QCOMPARE(r.rightDigits, index == 2 ? 1 : 2);
        }
    }

    void currentData()
    {
        TTestStationRecord record(1, "Quavon QV3-1");
        TTestQV3 qv3;
        // The fake reply does not fill this slot, so the label disappears only if old readings are
        // cleared before new ones are read.
        qv3.currentData[5].label = QStringLiteral("stale");
        QVERIFY(qv3.setCurrentData(text(TFakeQV3Dialect::lastText())));
        QCOMPARE(qv3.currentData.at(0).value, QStringLiteral("3.20"));
        QCOMPARE(qv3.currentData.at(2).label, QStringLiteral("Air Temp"));
        QVERIFY(qv3.currentData.at(5).label.isEmpty());

        // A refused line is logged and fails the reply; the other lines are read all the same. A value that is
        // not a number is shown as the station sent it.
        QTest::ignoreMessage(QtDebugMsg,
                             "Unexpected format, current data line 0: \"M40 X, 1, 2024/03/01 12:00:00\"");
        QVERIFY(!qv3.setCurrentData(
            QStringLiteral("M40 X, 1, 2024/03/01 12:00:00\r\nM4 Level, Err, 2024/03/01 12:00:00\r\n")));
        // Reading 0 was filled by the previous reply; being inactive now shows that even a reply
        // that fails clears the old readings.
        QVERIFY(!qv3.currentData.at(0).active);
        QCOMPARE(qv3.currentData.at(3).valueText(), QStringLiteral("Err G"));

        // A station with no active measurements is a valid answer that leaves no readings, not a
        // format error. The empty reply below is accepted too.
        QVERIFY(qv3.setCurrentData(QStringLiteral("0 Meas Active\r\n")));
        for (const TReading &r : qAsConst(qv3.currentData))
            QVERIFY(!r.active && r.value.isEmpty());
        QVERIFY(qv3.setCurrentData(QString()));
    }

    void nextTimes()
    {
        TTestQV3 qv3;
        // Next times are not cleared before a reply is read, so an entry whose line is refused
        // keeps its old value.
        qv3.nextTimes[1] = QStringLiteral("kept");
        // The station's text is logged quoted and escaped.
        QTest::ignoreMessage(QtDebugMsg, "Error parsing next time: \"M2: 2024/03/01 12:20:00\"");
        QTest::ignoreMessage(QtDebugMsg, "Error parsing next time: \"\"");
        QTest::ignoreMessage(QtDebugMsg, "Error parsing next time: \"M40 Tank\\tLevel: \\\"late\\\"\"");
        // Three of the added lines are refused: one without a label, an empty one and one numbered
        // beyond 32. "M3 X: soon" is accepted, since the text after the colon need not be a time.
        qv3.parseNextTimes(text(TFakeQV3Dialect::nextText()) + "M2: 2024/03/01 12:20:00\r\n\r\nM3 X: soon\r\n"
                           "M40 Tank\tLevel: \"late\"\r\n");
        QCOMPARE(qv3.nextTimes.at(0), QStringLiteral("2024/03/01 12:15:00"));
        QCOMPARE(qv3.nextTimes.at(1), QStringLiteral("kept")); // its only line is refused
        QCOMPARE(qv3.nextTimeText(0), utc(2024, 3, 1, 12, 15, 0).toString(appDateTimeFormat()));
        // Text that cannot be read as a time is shown as it was sent; entry 0 above is
        // reformatted.
        QCOMPARE(qv3.nextTimeText(2), QStringLiteral("soon"));
        // Valid indexes run from 0 to 31. Outside them reading gives an empty text, and writing,
        // as with setNextTime(32) below, changes nothing and does not lengthen the list.
        QVERIFY(qv3.nextTimeText(32).isEmpty());
        QVERIFY(qv3.nextTimeText(-1).isEmpty());

        qv3.setNextTime(4, QStringLiteral("  2024/03/01 13:00:00 "));
        QCOMPARE(qv3.nextTimes.at(4), QStringLiteral("2024/03/01 13:00:00"));
        qv3.setNextTime(32, QStringLiteral("x"));
        QCOMPARE(qv3.nextTimes.size(), 32);
    }

    void dataLine_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<TFirmwareVersion>("firmware");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("flagged");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<int>("rightDigits");
        const QString standard = TQV3::kStandardCsvLogFormat;
        const QString legacy = TQV3::kLegacyCsvLogFormat;
        const TFirmwareVersion unknown;
        // Decimals are counted from the value itself: "12.50" gives 2, "1" gives 0 and "3.205"
        // gives 3. A line without a quality field gets "G".
        QTest::newRow("standard, four fields") << standard << unknown << "01/31/2024,13:05:00,Stage,12.50" << true
                                               << false << "Stage" << "12.50" << "" << "G" << 2;
        // An empty format is read as the standard layout.
        QTest::newRow("standard, units and quality") << "" << unknown << "01/31/2024,13:05:00,Stage,12.5,ft,?" << true
                                                     << false << "Stage" << "12.5" << "ft" << "?" << 1;
        // Version 8.24 is written as 824. Revision 3005 accepts the "!E" mark, while 3004 refuses
        // the whole line and does not merely drop the mark. Firmware that was never read is
        // treated as knowing it.
        QTest::newRow("event mark, 8.24 r3005")
            << standard << TFirmwareVersion(824, 3005) << "01/31/2024,13:05:00,Door,1,,G,!E" << true << true << "Door"
            << "1" << "" << "G" << 0;
        QTest::newRow("event mark, never read") << standard << unknown << "01/31/2024,13:05:00,Door,1,,G,!E" << true
                                                << true << "Door" << "1" << "" << "G" << 0;
        QTest::newRow("event mark, 8.24 r3004 refused")
            << standard << TFirmwareVersion(824, 3004) << "01/31/2024,13:05:00,Door,1,,G,!E" << false << false << ""
            << "" << "" << "" << -1;
        QTest::newRow("mark in lower case stays") << standard << unknown << "01/31/2024,13:05:00,Door,1,,G,!e"
                                                  << false << false << "" << "" << "" << "" << -1;
        QTest::newRow("legacy") << legacy << unknown << "Stage,03/01/2024,12:00:00,3.205,G" << true << false << "Stage"
                                << "3.205" << "" << "G" << 3;
        // The legacy layout has no event mark, so the extra field makes the line invalid even with
        // unknown firmware.
        QTest::newRow("legacy, no mark read") << legacy << unknown << "Stage,03/01/2024,12:00:00,3.205,G,!E" << false
                                              << false << "" << "" << "" << "" << -1;
        QTest::newRow("legacy, bad date") << legacy << unknown << "Stage,2024/03/01,12:00:00,3.205,G" << false << false
                                          << "" << "" << "" << "" << -1;
        QTest::newRow("custom layout") << "<VALUE>;<NAME>" << unknown << "01/31/2024,13:05:00,Stage,12.50" << false
                                       << false << "" << "" << "" << "" << -1;
    }
    void dataLine()
    {
        QFETCH(QString, format);
        QFETCH(TFirmwareVersion, firmware);
        QFETCH(QString, line);
        QFETCH(bool, ok);
        QFETCH(bool, flagged);
        QFETCH(QString, label);
        QFETCH(QString, value);
        QFETCH(QString, units);
        QFETCH(QString, quality);
        QFETCH(int, rightDigits);
        TTestQV3 qv3;
        qv3.logFormat = format;
        qv3.firmware = firmware;
        TReading reading;
        QCOMPARE(qv3.parseDataLine(line, reading, -1, -1), ok);
        QCOMPARE(reading.isEvent, flagged);
        // A refused line has no fields worth comparing, so the placeholders in those rows, such as
        // -1 decimals, are never looked at.
        if (!ok)
            return;
        QCOMPARE(reading.label, label);
        QCOMPARE(reading.name, label);
        QCOMPARE(reading.value, value);
        QCOMPARE(reading.units, units);
        QCOMPARE(reading.quality, quality);
        QCOMPARE(reading.rightDigits, rightDigits);
        QVERIFY(reading.timestamp.isValid());
        // Comparing two QDateTime values compares instants only, so the UTC setting needs a check
        // of its own.
        QCOMPARE(reading.timestamp.timeSpec(), Qt::UTC);
    }

    void logFormatTests_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("standard");
        QTest::addColumn<bool>("legacy");
        QTest::newRow("empty") << "" << true << false;
        QTest::newRow("standard") << TQV3::kStandardCsvLogFormat << true << false;
        QTest::newRow("legacy") << TQV3::kLegacyCsvLogFormat << false << true;
        // The format is compared character by character, so a real line break at the end or a
        // change of case makes it neither standard nor legacy.
        QTest::newRow("standard with a real CR LF")
            << "MM/DD/YYYY,HH:MM:SS,<NAME>,<VALUE>,<UNITS>,<Q>\r\n" << false << false;
        QTest::newRow("other case") << TQV3::kStandardCsvLogFormat.toLower() << false << false;
    }
    void logFormatTests()
    {
        QFETCH(QString, format);
        QFETCH(bool, standard);
        QFETCH(bool, legacy);
        TTestQV3 qv3;
        qv3.logFormat = format;
        QCOMPARE(qv3.isStandardCsvLogFormat(), standard);
        QCOMPARE(qv3.isLegacyCsvLogFormat(), legacy);
        QCOMPARE(qv3.isStandardLogFormat(), standard || legacy);
        // The log downloaders and data-file writers read the same answers, and the firmware, through their
        // station interface.
        const TLogStationInfo &info = TLogStationInfo::of(&qv3);
        // The cast gives the address of the interface part within the station, which may differ
        // from the station's own address. Equality shows that of() returns the same object and not
        // a copy.
        QCOMPARE(&info, static_cast<const TLogStationInfo *>(&qv3));
        QCOMPARE(info.isStandardCsvLogFormat(), standard);
        QCOMPARE(info.isLegacyCsvLogFormat(), legacy);
        QVERIFY(!info.firmwareVersion().isKnown());
        // "8.31" becomes 831. The reference taken earlier sees the new version because it refers
        // to the station itself.
        qv3.setVersion(QStringLiteral("Quavon 3 Version 8.31 revision 3230"));
        QCOMPARE(info.firmwareVersion().number(), 831);
        QCOMPARE(info.firmwareVersion().revision(), 3230);
        QVERIFY(TLogStationInfo::supportsYModemLog(info.firmwareVersion()));
    }

    void recentDataGroupedByMeasurement()
    {
        TTestQV3 qv3;
        // Has to come first: recent lines carry only a name, and the current readings tie "Stage"
        // to index 0 and "Air Temp" to index 2.
        QVERIFY(qv3.setCurrentData(text(TFakeQV3Dialect::lastText())));
        QTest::ignoreMessage(QtDebugMsg, "Unexpected format parsing recent data: garbage");
        // Two lines go to Stage and one to Air Temp. "Gone" is well formed but matches no current
        // label, so it is in neither group, and "garbage" is logged without stopping the lines
        // after it.
        qv3.parseRecentData("03/01/2024,11:00:00,Stage,3.10,ft,G\r\n03/01/2024,11:00:00,Air Temp,20.5,C,G\r\n"
                            "03/01/2024,11:15:00,Stage,3.15,ft,G,!E\r\ngarbage\r\n03/01/2024,11:00:00,Gone,1,,G\r\n");
        QCOMPARE(qv3.getRecentData(0).size(), 2);
        QVERIFY(qv3.getRecentData(0).at(1).isEvent);
        QCOMPARE(qv3.getRecentData(2).size(), 1);
        QCOMPARE(qv3.getRecentData(2).at(0).units, QStringLiteral("C"));
    }
};

// The .moc file included below is needed because a class with Q_OBJECT is declared in a .cpp file;
// its generated code can only compile after the class.
QUILLMAR_TEST_MAIN(TestTQV3Replies)
#include "tst_tqv3replies.moc"
