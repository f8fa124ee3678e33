/*
 * Feeds reply texts to an MRV station through setVersion() and setStatus() and checks the fields,
 * display texts and setup they leave behind. Qt Test runs a test that has a _data() method once
 * for each row, with init() before and cleanup() after each run. Locale, time zone and the default
 * record source hold for the whole process, so a test sets them before it builds its station, and
 * cleanup() puts them back. Tests that send several replies to one station show what a later reply
 * overwrites and what it leaves alone.
 */
#include "ttestenv.h"

#include "tcmdclient.h"
#include "tlogcapture.h"
#include "tmrv.h"
#include "tmrvipserversmodule.h"
#include "tmrvmoduletestfile.h"

#include <QtTest>

#include <ctime>

// The MRV station's "!system info" replies: version numbers, the system information with its device information
// text, the status keys, transmission lines and the battery warning. Reply texts are written out here as a
// logger sends them.
class TestTMrvReplies : public QObject
{
    Q_OBJECT

private:
    // A station record the user keeps (not new), or a new one.
    static void useRecord(bool kept)
    {
        // The lambda outlives this call, so it captures kept by value. The id -1 marks the record
        // as new, 4 as one the user keeps.
        TCmdClient::setDefaultRecordSource([kept] {
            TStationSettings record;
            record.id = kept ? 4 : -1;
            record.name = kept ? QStringLiteral("Weir 7") : QStringLiteral("New Station");
            return record;
        });
    }

    static void setZone(const QByteArray &zone)
    {
        if (zone.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", zone);
        // The C library reads TZ again on tzset(); without this call a changed zone might not take
        // effect in a process that has already used local time.
        tzset();
    }

    static QString statusReply(const QString &extra)
    {
        // The text ends in a line break, so that extra starts a line of its own and its key stands
        // at a line start.
        return QStringLiteral("datetime=20240501095900\r\nstationid=0000004711\r\nstationname=Weir 7\r\n"
                              "dbstart=20240101000000\r\nbattery=12.6 V\r\n")
               + extra;
    }

    static QString lineOf(const QString &text, const QString &label)
    {
        for (const QString &line : text.split(QStringLiteral("\r\n"))) {
            if (line.startsWith(label))
                return line;
        }
        // A missing line gets a text of its own, so that a comparison can tell it from a line
        // whose value is empty, such as "Serial: ".
        return QStringLiteral("<no line>");
    }

private slots:
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // A new station is the starting point; a test that needs a kept one calls useRecord()
        // again before it builds the station.
        useRecord(false);
    }

    void cleanup()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        TCmdClient::setDefaultRecordSource({});
        // The zone sits in the process environment, so one left over from clockOffset() would
        // shift local times in later tests. An empty array removes TZ altogether.
        setZone(QByteArray());
    }

    void versions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("shown");
        // The number is major * 100000 + minor * 1000 + build, with the build filled up on the
        // right to three digits: 1.2.3 gives 100000 + 2000 + 300 = 102300.
        QTest::newRow("1.2.3") << "1.2.3" << 102300 << "v1.02.300";
        QTest::newRow("beta") << "1.0.512" << 100512 << "v1.00.512";
        // The build reads like decimal places: 5, 50 and 500 all become 500, so these three
        // versions have the same number and the same shown text.
        QTest::newRow("one-digit build") << "1.2.5" << 102500 << "v1.02.500";
        QTest::newRow("two-digit build") << "1.2.50" << 102500 << "v1.02.500";
        QTest::newRow("three-digit build") << "1.2.500" << 102500 << "v1.02.500";
        QTest::newRow("1.2.512") << "1.2.512" << 102512 << "v1.02.512";
        QTest::newRow("prefix") << "v01.2.5" << 102500 << "v1.02.500";
        QTest::newRow("major 0") << "0.3.313" << 3313 << "v0.03.313";
        // What follows the digits of the build is dropped, so the 3 of "beta 3" does not reach the
        // number: 100000 + 1000 + 200.
        QTest::newRow("words after the build") << "1.1.2 beta 3" << 101200 << "v1.01.200";
        // A minor part with a sign counts as 0 and does not make the whole text fail: 100000 + 0 +
        // 300.
        QTest::newRow("signed part") << "1.-2.300" << 100300 << "v1.00.300";
        QTest::newRow("two parts") << "1.0" << -1 << "unknown";
        // 99999 * 100000 is 9999900000, above the largest 32-bit int, 2147483647. The result is
        // the same -1 as for a text with a part missing, not a wrapped number.
        QTest::newRow("beyond int") << "99999.0.0" << -1 << "unknown";
    }
    void versions()
    {
        QFETCH(QString, text);
        QFETCH(int, number);
        QFETCH(QString, shown);
        TLogCapture log;
        QCOMPARE(TMrv::parseVersion(text), number);
        QCOMPARE(TMrv::formatVersion(number), shown);
        // Checked in both directions: -1 must come with the log line, and a version that parses
        // must not write one.
        QCOMPARE(log.contains(QStringLiteral("Failed parsing version information: ") + text), number == -1);
    }

    // A key counts at a line start only: the boot loader's and the sonde's lines come first here.
    void keysAtLineStart()
    {
        TMrv station;
        // "blversion=" contains "version=" and "sondeserial=" contains "serial=", and both stand
        // before the plain keys. A search for the first match anywhere would take 0.9.100 as the
        // firmware and S-99 as the station's serial number.
        station.setVersion(QStringLiteral("blversion=0.9.100\r\nsondeserial=S-99\r\nblcompile=01/02/23 10:00:00\r\n"
                                          "device=lumeDax1000\r\nserial=A-123\r\nversion=1.2.3\r\n"
                                          "compile=05/03/24 13:45:10\r\nsonderange=1\r\nref=R1\r\nsondemode=1\r\n"
                                          "systemlen=12500\r\nsondeversion=2.1\r\n"));
        QCOMPARE(station.TStation::firmwareVersion, QStringLiteral("1.2.3"));
        QCOMPARE(station.versionNumber(), 102300);
        QCOMPARE(station.serialNumber, QStringLiteral("A-123"));
        QCOMPARE(station.reportedModel, QStringLiteral("lumeDax1000"));
        // Raw values are converted for display: build dates arrive as day/month/year, so 05/03/24
        // becomes 2024/03/05, the length 12500 becomes 12.5 m, range code 1 becomes "1 bar" and
        // mode code 1 "Depth to Water".
        const QString expected = QStringLiteral(
            "Device: lumeDax1000\r\nSerial: A-123\r\nSystem length: 12.5 m\r\nReference code: R1\r\n\r\n"
            "App version: 1.2.3\r\nApp built: 2024/03/05 13:45:10\r\nBootloader version: 0.9.100\r\n"
            "Bootloader built: 2023/02/01 10:00:00\r\n\r\nSonde serial: S-99\r\nSonde version: 2.1\r\n"
            "Sonde range: 1 bar\r\nSonde mode: Depth to Water");
        QCOMPARE(station.getVersion(), expected);

        // Only the longer keys: the firmware, serial and build stay as they were.
        station.setVersion(QStringLiteral("blversion=0.9.200\r\nsondeserial=S-100\r\nblcompile=bad"));
        QCOMPARE(station.TStation::firmwareVersion, QStringLiteral("1.2.3"));
        QCOMPARE(station.versionNumber(), 102300);
        QCOMPARE(station.serialNumber, QStringLiteral("A-123"));
        // The serial number field keeps its earlier value, but this text follows the latest
        // report. That one has no "serial=" or "compile=" line, so both labels stay with nothing
        // behind them.
        QCOMPARE(lineOf(station.getVersion(), QStringLiteral("Serial:")), QStringLiteral("Serial: "));
        QCOMPARE(lineOf(station.getVersion(), QStringLiteral("App built:")), QStringLiteral("App built: "));
        // A build time that cannot be read as a date is shown as it came.
        QCOMPARE(lineOf(station.getVersion(), QStringLiteral("Bootloader built:")),
                 QStringLiteral("Bootloader built: bad"));
    }

    // Active FTP came after 1.0.512: the first report of a later version clears it on FTP servers only.
    void activeFtpReset_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("cleared");
        // Versions are compared by number: 1.1.002 is 101002 and 1.1.2 in the next row is 101200,
        // both above 100512.
        QTest::newRow("100512 to 101002") << "1.0.512" << "1.1.002" << true;
        QTest::newRow("1.0.512 to 1.1.2") << "1.0.512" << "1.1.2" << true;
        // The limit itself also clears the mode: the earlier number 100400 is not above 100512,
        // and the new one is higher than the earlier one.
        QTest::newRow("1.0.400 to 1.0.512") << "1.0.400" << "1.0.512" << true;
        QTest::newRow("same version") << "1.0.512" << "1.0.512" << false;
        QTest::newRow("from 1.1.2") << "1.1.2" << "1.2.0" << false;
        // Both sides must be known. Without an earlier report, or with "1.1", which parses to -1,
        // the servers keep their mode.
        QTest::newRow("first report") << "" << "1.1.2" << false;
        QTest::newRow("unknown after") << "1.0.512" << "1.1" << false;
    }
    void activeFtpReset()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, cleared);
        TMrv station;
        // FTP stands first and last with the other types between, so the reset has to go on past
        // its first match and skip HTTP and FTPS.
        for (quint32 type : {TMrvIpServersModule::TypeFtp, TMrvIpServersModule::TypeHttp,
                             TMrvIpServersModule::TypeFtps, TMrvIpServersModule::TypeFtp}) {
            auto *server = new TMrvIpServersModule;
            server->serverType = type;
            server->tlsMode = 1;
            station.workingSetup().ipServers.append(server);
        }
        // An empty text means that no version was reported before, so the call is left out and not
        // made with an empty version.
        if (!before.isEmpty())
            station.setVersion(QStringLiteral("version=") + before);
        station.setVersion(QStringLiteral("version=") + after);
        const QList<TMrvIpServersModule *> &servers = station.workingSetup().ipServers;
        QCOMPARE(servers.at(0)->tlsMode, cleared ? 0u : 1u);
        QCOMPARE(servers.at(1)->tlsMode, 1u);
        QCOMPARE(servers.at(2)->tlsMode, 1u);
        QCOMPARE(servers.at(3)->tlsMode, cleared ? 0u : 1u);
        QVERIFY(!station.isSetupChanged()); // no user change
    }

    // The range is kept locale-free and shown in the user's locale.
    void sondeRange_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // Code 0 means 0.4, the one value here with a decimal sign: the stored text keeps the
        // point while German shows "0,4". Codes 3 and 4 give whole numbers with their unit.
        QTest::newRow("0 en") << "en_US" << "0" << "0.4" << "0.4";
        QTest::newRow("0 de") << "de_DE" << "0" << "0.4" << "0,4";
        QTest::newRow("3") << "de_DE" << "3" << "4 bar" << "4 bar";
        QTest::newRow("4") << "en_US" << "4" << "10 bar" << "10 bar";
        // A code without a known range, be it a number or not, passes unchanged into both the
        // stored and the shown text.
        QTest::newRow("other") << "en_US" << "7" << "7" << "7";
        QTest::newRow("no number") << "en_US" << "x" << "x" << "x";
    }
    void sondeRange()
    {
        QFETCH(QString, locale);
        QFETCH(QString, code);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QLocale::setDefault(QLocale(locale));
        TMrv station;
        station.setVersion(QStringLiteral("version=1.2.3\r\nsonderange=") + code + QStringLiteral("\r\n"));
        QCOMPARE(station.sondeRange(), stored);
        QCOMPARE(lineOf(station.getVersion(), QStringLiteral("Sonde range:")), QStringLiteral("Sonde range: ") + shown);
        bool ok = false;
        if (code == QLatin1String("0")) {
            QCOMPARE(station.sondeRange().toDouble(&ok), 0.4);
            QVERIFY(ok);
        }
    }

    // The device page hands the stored device information text back: a kept station takes its range,
    // reference code and firmware from it; a new one clears range and reference code.
    void deviceInformationTakenBack_data()
    {
        QTest::addColumn<bool>("kept");
        QTest::newRow("kept station") << true;
        QTest::newRow("new station") << false;
    }
    void deviceInformationTakenBack()
    {
        QFETCH(bool, kept);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        useRecord(kept);
        TMrv reported;
        reported.setVersion(QStringLiteral("device=lumeDax1000\r\nversion=1.2.3\r\nsonderange=0\r\nref=R-17\r\n"));
        // This text is in the German form, so reading it back has to turn "0,4" into the
        // locale-free "0.4" again.
        const QString stored = reported.getVersion();
        QVERIFY(stored.contains(QStringLiteral("Sonde range: 0,4")));

        TMrv station;
        // Old values go in first. An empty range and reference code on the new station then prove
        // that they were cleared, not that they had never been set.
        station.setVersion(QStringLiteral("sonderange=2\r\nref=OLD\r\n"));
        station.setVersion(stored);
        // The firmware comes from the "App version:" line of the text, for the kept and the new
        // station alike.
        QCOMPARE(station.versionNumber(), 102300);
        QCOMPARE(station.TStation::firmwareVersion, QStringLiteral("1.2.3"));
        QCOMPARE(station.sondeRange(), kept ? QStringLiteral("0.4") : QString());
        QCOMPARE(station.referenceCode(), kept ? QStringLiteral("R-17") : QString());
        QCOMPARE(lineOf(station.getVersion(), QStringLiteral("Sonde range:")),
                 kept ? QStringLiteral("Sonde range: 0,4") : QStringLiteral("Sonde range: "));
        QCOMPARE(lineOf(station.getVersion(), QStringLiteral("Reference code:")),
                 kept ? QStringLiteral("Reference code: R-17") : QStringLiteral("Reference code: "));

        // A kept station whose text has no such line keeps what it had.
        if (kept) {
            station.setVersion(QStringLiteral("version=1.2.4"));
            QCOMPARE(station.sondeRange(), QStringLiteral("0.4"));
            QCOMPARE(station.referenceCode(), QStringLiteral("R-17"));
            QCOMPARE(lineOf(station.getVersion(), QStringLiteral("Sonde range:")), QStringLiteral("Sonde range: "));
        }
    }

    void status()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TMrv station;
        const QString tx = QStringLiteral("TX1=ip;a;3;1;20240501050000;Tx OK\r\nbatWarn=none\r\n");
        QVERIFY(station.setStatus(statusReply(tx)));
        QVERIFY(station.statusValid);
        QCOMPARE(station.recordingStatus, QStringLiteral("On"));
        QCOMPARE(station.stationTime, QDateTime(QDate(2024, 5, 1), QTime(9, 59, 0), Qt::UTC));
        QCOMPARE(station.recordingSince, QDateTime(QDate(2024, 1, 1), QTime(0, 0, 0), Qt::UTC));
        QCOMPARE(station.stationId(), QStringLiteral("0000004711"));
        QCOMPARE(station.reportedStationName, QStringLiteral("Weir 7"));
        // The logger writes the voltage with a point; the station shows it in the user's locale,
        // here with a comma.
        QCOMPARE(station.batteryStatus, QStringLiteral("12,6 V"));
        QCOMPARE(station.txStatusList.size(), 1);
        QCOMPARE(station.transmitStatus, QStringLiteral("Transmit status: 1 enabled"));
        QCOMPARE(station.getStatusWarning(), QString());
    }

    // Without "dbstart=" the status is not valid, but what it holds is taken all the same.
    void statusWithoutDbStart()
    {
        TMrv station;
        const QString reply = statusReply(QString()).remove(QStringLiteral("dbstart=20240101000000\r\n"));
        // A false result does not mean that nothing changed: the checks below find the clock, id,
        // name and battery of this same reply in the station.
        QVERIFY(!station.setStatus(reply));
        QVERIFY(!station.statusValid);
        QCOMPARE(station.stationTime, QDateTime(QDate(2024, 5, 1), QTime(9, 59, 0), Qt::UTC));
        QVERIFY(!station.recordingSince.isValid());
        QCOMPARE(station.stationId(), QStringLiteral("0000004711"));
        QCOMPARE(station.reportedStationName, QStringLiteral("Weir 7"));
        QCOMPARE(station.batteryStatus, QStringLiteral("12.6 V"));

        // An empty reply resets the times and is not valid; the other fields stay.
        QVERIFY(!station.setStatus(QString()));
        QVERIFY(!station.stationTime.isValid());
        QCOMPARE(station.stationId(), QStringLiteral("0000004711"));
    }

    // The logger's clock is UTC wall-clock time; the phone's local wall-clock time is compared with it as if it
    // were UTC, whatever the phone's zone.
    void clockOffset_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("datetime");
        QTest::addColumn<qint64>("offset");
        // The offset is the phone's local wall-clock time minus the logger's, in seconds. The
        // phone stands at 10:00:00 UTC, so a logger at 09:59:00 gives 60.
        QTest::newRow("UTC, logger behind") << QByteArray("UTC") << "20240501095900" << qint64(60);
        QTest::newRow("Berlin, summer") << QByteArray("Europe/Berlin") << "20240501115900" << qint64(60);
        // Berlin is two hours ahead of UTC in May, so the phone shows 12:00:00. A logger at
        // 10:00:00 is then 7200 seconds behind, although both name the same instant.
        QTest::newRow("Berlin, logger on UTC") << QByteArray("Europe/Berlin") << "20240501100000" << qint64(7200);
        // New York is four hours behind UTC in May: 06:00:00 minus 06:00:30 gives -30, and a
        // negative offset means that the logger is ahead.
        QTest::newRow("New York, logger ahead") << QByteArray("America/New_York") << "20240501060030"
                                                << qint64(-30);
        // Ten digits are no complete time, so there is nothing to compare and the offset is 0.
        QTest::newRow("no time") << QByteArray("UTC") << "2024050109" << qint64(0);
    }
    void clockOffset()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, datetime);
        QFETCH(qint64, offset);
        setZone(zone);
        TMrv station;
        // The fixed time must be in place before setStatus(), which works out the offset; with the
        // real clock the expected values would change from run to run.
        station.currentUtc = [] { return QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0), Qt::UTC); };
        station.setStatus(QStringLiteral("datetime=") + datetime + QStringLiteral("\r\ndbstart=20240101000000\r\n"));
        QCOMPARE(station.clockOffset, offset);
    }

    void txLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("moniker");
        QTest::addColumn<QString>("statusText");
        QTest::newRow("ok") << "TX1=ip;a;3;1;20240501050000;Tx OK" << true << "TX1"
                            << "TX1 ip: Last Tx \"Tx OK\" at 2024/05/01 05:00:00, Tx good/bad = 3/1";
        // An unreadable time does not refuse the line, but the result text "Failed" is then shown
        // as "None"; the counts are still taken.
        QTest::newRow("bad time") << "TX2=sms;b;0;4;2024;Failed" << true << "TX2"
                                  << "TX2 sms: Last Tx \"None\", Tx good/bad = 0/4";
        // A transmission that never took place carries the year of the logger's unset clock.
        QTest::newRow("clock unset") << "TX1=ip;a;0;0;20000101000000;none" << true << "TX1"
                                     << "TX1 ip: Last Tx \"None\", Tx good/bad = 0/0";
        QTest::newRow("blank before =") << "TX1 =ip;a;3;1;20240501050000;Tx OK" << true << "TX1"
                                        << "TX1 ip: Last Tx \"Tx OK\" at 2024/05/01 05:00:00, Tx good/bad = 3/1";
        QTest::newRow("more fields") << "SMS1=gsm;a;1;0;20240501050000;Sent;x" << true << "SMS1"
                                     << "SMS1 gsm: Last Tx \"Sent\" at 2024/05/01 05:00:00, Tx good/bad = 1/0";
        // Fewer than six fields or a second "=" refuse the line. setStatus() then returns false
        // even though the reply has its "dbstart=" line.
        QTest::newRow("5 fields") << "TX1=ip;a;3;1;20240501050000" << false << "" << "";
        QTest::newRow("two =") << "TX1=ip;a;3;1;20240501050000;a=b" << false << "" << "";
    }
    void txLines()
    {
        QFETCH(QString, line);
        QFETCH(bool, ok);
        QFETCH(QString, moniker);
        QFETCH(QString, statusText);
        TMrv station;
        QCOMPARE(station.setStatus(statusReply(line + QStringLiteral("\r\n"))), ok);
        QCOMPARE(station.txStatusList.size(), ok ? 1 : 0);
        if (!ok)
            return;
        const TTxStatus &entry = station.txStatusList.at(0);
        QCOMPARE(entry.moniker, moniker);
        QCOMPARE(entry.status, statusText);
        QCOMPARE(entry.iconSource, QStringLiteral("qrc:///Images/WiFiIcon.png"));
        // The detail is the part between the first "=" and the first ";", such as "ip". The counts
        // below split the whole line at ";", where "TX1=ip" is field 0, so the good and bad counts
        // are fields 2 and 3.
        QCOMPARE(entry.detail, line.section(QLatin1Char('='), 1).section(QLatin1Char(';'), 0, 0));
        QCOMPARE(entry.goodCount, line.section(QLatin1Char(';'), 2, 2));
        QCOMPARE(entry.badCount, line.section(QLatin1Char(';'), 3, 3));
    }

    // Setup bytes that do not load are refused with a line in the log; the setups stay as they were.
    void setupTextRefused()
    {
        TMrv station;
        // The edit comes first, to show that refused bytes replace neither the edited name nor the
        // mark that the setup was changed.
        station.changeStationName(QStringLiteral("Edited"));
        TLogCapture log;
        station.setSetupText(TMrvModuleTestFile::thirteenChannelsFile());
        QVERIFY(log.contains(QStringLiteral("Set setup on station failed! Was validateSetup() bypassed?")));
        QCOMPARE(station.getStationName(), QStringLiteral("Edited"));
        QVERIFY(station.isSetupChanged());
    }

    void batteryWarning_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("warning");
        QTest::newRow("no key") << "" << "";
        QTest::newRow("empty") << "batWarn=\r\n" << "";
        QTest::newRow("none") << "batWarn=none\r\n" << "";
        QTest::newRow("communication") << "batWarn=communication\r\n"
                                       << "Transmissions are paused due to very low battery! Please replace the "
                                          "battery!";
        QTest::newRow("other") << "batWarn=low 3.1V\r\n" << "The station reports a battery warning:low 3.1V";
        // The comparison with "none" is case-sensitive, so "None" is reported like an unknown
        // warning.
        QTest::newRow("None is other") << "batWarn=None\r\n" << "The station reports a battery warning:None";
    }
    void batteryWarning()
    {
        QFETCH(QString, reply);
        QFETCH(QString, warning);
        TMrv station;
        station.setStatus(statusReply(reply));
        QCOMPARE(station.getStatusWarning(), warning);
        // A later status without the key keeps the warning.
        station.setStatus(statusReply(QString()));
        QCOMPARE(station.getStatusWarning(), warning);
    }
};

// This main creates a QCoreApplication, so the test runs without a display. The moc file is
// included below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestTMrvReplies)
#include "tst_tmrvreplies.moc"
