/*
 * Checks the Kyrex station class against fixed replies, file names and setups, without a real
 * station. Most tests come in pairs: a function ending in _data lists the rows, and the test of
 * the same name fetches one row, builds a fresh record and station, feeds the input and compares
 * the resulting fields. The record is declared before the station in those tests, so it is
 * installed first and destroyed last. Upgrade tests also share a folder on disk, which is refilled
 * for each row.
 */
#include "ttestenv.h"
#include "tfakekyrexdialect.h"
#include "tfakelogserver.h"
#include "tfolders.h"
#include "tkyrex.h"
#include "tlogcapture.h"
#include "tteststationrecord.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

// An upgrade folder holding empty files of these names; the previous files go.
void makeUpgradeFiles(const QStringList &names)
{
    // The rows of a test share this folder, so old files must go: a v1_80main.upg left by one row
    // would be offered in the next. The files stay empty because the tests using them compare
    // names and paths, not contents.
    QDir dir(TFolders::upgradeFilesDirectory());
    dir.mkpath(QStringLiteral("."));
    for (const QString &old : dir.entryList(QDir::Files))
        dir.remove(old);
    for (const QString &name : names) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
}

} // namespace

// The Kyrex station: commands, version reply, upgrade files, status and current-data replies, measurement lists,
// the HE910 test and the default pictures.
class TestTKyrex : public QObject
{
    Q_OBJECT

private slots:
    void commands()
    {
        // The record installs itself as the station model's link, so it has to exist before the
        // station and outlive it. Locals are destroyed in reverse order, which makes this order of
        // declaration matter.
        TTestStationRecord record(1, "GPRSVane");
        TKyrex kyrex;
        QCOMPARE(kyrex.getVersionCommand(), QStringLiteral("!VER"));
        QCOMPARE(kyrex.getStatusCommand(), QStringLiteral("!STATUS"));
        QVERIFY(kyrex.getTxStatusCommand().isEmpty());
        QVERIFY(kyrex.getScriptTaskStatusCommand().isEmpty());
        QCOMPARE(kyrex.getCurrentDataCommand(), QStringLiteral("!LAST"));
        QCOMPARE(kyrex.getMeasureCommand(), QStringLiteral("!MEAS"));
        QCOMPARE(kyrex.getSetupCommand(), QStringLiteral("!SETUP NONDEFAULT"));
        QCOMPARE(kyrex.getRecordingCommand(true), QStringLiteral("!RECORDING=ON"));
        QCOMPARE(kyrex.getRecordingCommand(false), QStringLiteral("!RECORDING=OFF"));
        QCOMPARE(kyrex.getMeasurementCount(), 16);
        // One reading and one metadata entry per measurement; other tests index both lists with
        // the measurement number less one.
        QCOMPARE(kyrex.currentData.size(), 16);
        QCOMPARE(kyrex.sensorMetaData.size(), 16);
        // The setup is reached through a base pointer, so the cast checks which schema class the
        // station really made.
        QVERIFY(dynamic_cast<TKyrexSetup *>(kyrex.setup));
    }

    void setVersion_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("main");
        QTest::addColumn<int>("boot");
        QTest::addColumn<bool>("logged");
        // A version is the first number times 1000 plus the second, taken from the fourth word and
        // the last word: 1.72 gives 1 * 1000 + 72 = 1072, and 1.05 gives 1005.
        QTest::newRow("1072 and 1005") << "Tavrin Kyrex Version 1.72 Boot 1.05" << 1072 << 1005 << false;
        // The second number is read as a whole number, not as a decimal fraction, so 1.5 equals
        // 1.05 and is older than 1.72.
        QTest::newRow("minor not scaled") << "Tavrin Kyrex Version 1.5 Boot 1.5" << 1005 << 1005 << false;
        QTest::newRow("third piece ignored") << "A B C 1.72.3 Boot 2.1" << 1072 << 2001 << false;
        // One unreadable version spoils both: -1 is expected for main and boot even where the
        // other word is well formed.
        QTest::newRow("three words") << "Kyrex Version 1.72" << -1 << -1 << true;
        QTest::newRow("fourth word no dot") << "A B C 172 Boot 1.05" << -1 << -1 << true;
        QTest::newRow("last word no dot") << "A B C 1.72 Boot 105" << -1 << -1 << true;
        // Two blanks make an empty word: "1.72" moves to the fifth place.
        QTest::newRow("two blanks") << "A B  C 1.72 Boot 1.05" << -1 << -1 << true;
        // An empty reply also leaves both versions at -1, but it is not a parsing failure and must
        // not be logged.
        QTest::newRow("empty") << "" << -1 << -1 << false;
        // A version the station's 32 bits cannot hold is refused; the largest that fits is kept.
        QTest::newRow("main too large") << "A B C 9999999.1 Boot 1.05" << -1 << -1 << true;
        // 2147483 * 1000 + 648 is 2147483648, one more than a signed 32-bit number can hold. The
        // "largest" row ends in 647 and just fits.
        QTest::newRow("boot too large") << "A B C 1.72 Boot 2147483.648" << -1 << -1 << true;
        QTest::newRow("piece beyond 64 bits") << "A B C 1.99999999999999999999 Boot 1.05" << -1 << -1 << true;
        // Without a check for the sign, -1 * 1000 + 999 would give -1, the same as the mark for an
        // unknown version.
        QTest::newRow("negative") << "A B C -1.999 Boot 1.05" << -1 << -1 << true;
        QTest::newRow("largest") << "A B C 2147483.647 Boot 1.05" << 2147483647 << 1005 << false;
    }

    void setVersion()
    {
        QFETCH(QString, reply);
        QFETCH(int, main);
        QFETCH(int, boot);
        QFETCH(bool, logged);
        TTestStationRecord record(1, "Kyrex");
        TKyrex kyrex;
        // Capturing starts just before the call under test, so messages from building the station
        // do not count. The comparison below works both ways: a good reply must leave the message
        // out.
        TLogCapture log;
        kyrex.setVersion(reply);
        QCOMPARE(kyrex.mainVersion, main);
        QCOMPARE(kyrex.bootVersion, boot);
        // The text is kept as received even when its numbers are refused.
        QCOMPARE(kyrex.versionText, reply);
        QCOMPARE(log.contains(QStringLiteral("Failed parsing version information: ")), logged);
    }

    void upgradeFileVersion_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("version");
        // File names follow the same arithmetic as replies, with an underscore for the dot: v1_72
        // gives 1072. A name that yields no version gives 0, not the -1 used for an unknown
        // station version.
        QTest::newRow("v1_72main") << "v1_72main.upg" << 1072;
        QTest::newRow("blank before word") << "v1_72 main.upg" << 1072;
        QTest::newRow("boot") << "v1_6boot.upg" << 1006;
        QTest::newRow("word first") << "main_v1.72.upg" << 0;
        // The word main or boot must follow the number, with or without a blank between; letter
        // case does not matter.
        QTest::newRow("no word") << "v1_72.upg" << 0;
        QTest::newRow("two underscores") << "v1_7_2main.upg" << 0;
        QTest::newRow("capital V") << "V1_72main.upg" << 1072;
        QTest::newRow("capital word") << "V1_80MAIN.UPG" << 1080;
        QTest::newRow("capital boot") << "v1_6Boot.upg" << 1006;
        QTest::newRow("too large") << "v9999999_1main.upg" << 0;
        QTest::newRow("minor too large") << "v1_99999999999999999999main.upg" << 0;
        // 2147483 * 1000 + 647 is the largest signed 32-bit number; the next row is one above it
        // and gives 0.
        QTest::newRow("largest") << "v2147483_647main.upg" << 2147483647;
        QTest::newRow("one above") << "v2147483_648boot.upg" << 0;
    }

    void upgradeFileVersion()
    {
        QFETCH(QString, name);
        QFETCH(int, version);
        QCOMPARE(TKyrex::upgradeFileVersion(name), version);
    }

    void availableUpgrade_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("mainFile");
        QTest::addColumn<QString>("bootFile");
        const QString v172 = QStringLiteral("A B C 1.72 Boot 1.05");
        const QStringList two{"v1_72main.upg", "v1_80main.upg"};
        // The station runs main 1072 and boot 1005. The file v1_72 equals the running version and
        // is passed over, while v1_80 gives 1080 and is offered.
        QTest::newRow("newer main") << two << v172 << "main v1.80" << "v1_80main.upg" << "";
        // A file must be strictly newer: 1080 against 1080 offers nothing.
        QTest::newRow("station at 1080") << two << "A B C 1.80 Boot 1.05" << "" << "" << "";
        // Boot files are compared with the boot version alone: 1006 is newer than 1005, although
        // it is far below the main version of 1072.
        QTest::newRow("boot only") << QStringList{"v1_6boot.upg"} << v172 << "boot v1.6" << "" << "v1_6boot.upg";
        QTest::newRow("both") << QStringList{"v1_80main.upg", "v1_6boot.upg"} << v172 << "main v1.80, boot v1.6"
                              << "v1_80main.upg" << "v1_6boot.upg";
        // With the station's version unknown nothing is offered, although a plain comparison of
        // 1080 with -1 would call the file newer.
        QTest::newRow("version unknown") << two << "" << "" << "" << "";
        QTest::newRow("word first never offered") << QStringList{"main_v1.99.upg"} << v172 << "" << "" << "";
        QTest::newRow("capital suffix") << QStringList{"v2_1main.UPG"} << v172 << "main v2.1" << "v2_1main.UPG" << "";
        QTest::newRow("capital names") << QStringList{"V1_80Main.upg", "V1_6BOOT.UPG"} << v172
                                       << "main v1.80, boot v1.6" << "V1_80Main.upg" << "V1_6BOOT.UPG";
        QTest::newRow("empty folder") << QStringList() << v172 << "" << "" << "";
        // A wrapped number must not pass for a newer file.
        QTest::newRow("too large never offered")
            << QStringList{"v9999999_1main.upg", "v1_80main.upg"} << v172 << "main v1.80"
            << "v1_80main.upg" << "";
    }

    void availableUpgrade()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, reply);
        QFETCH(QString, result);
        QFETCH(QString, mainFile);
        QFETCH(QString, bootFile);
        TTestStationRecord record(1, "GPRSVane");
        makeUpgradeFiles(files);
        TKyrex kyrex;
        kyrex.setVersion(reply);
        QCOMPARE(kyrex.getAvailableUpgrade(), result);
        // The flag has to agree with the text, since both are set by the call above.
        QCOMPARE(kyrex.upgradeAvailable, !result.isEmpty());
        // The station keeps full paths, so the expected names get the absolute folder in front; a
        // kind without an upgrade must leave its path empty.
        const QString dir = QDir(TFolders::upgradeFilesDirectory()).absolutePath() + QLatin1Char('/');
        QCOMPARE(kyrex.mainUpgradeFile, mainFile.isEmpty() ? QString() : dir + mainFile);
        QCOMPARE(kyrex.bootUpgradeFile, bootFile.isEmpty() ? QString() : dir + bootFile);
    }

    void checkUpgradeFileName_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("badName");
        QTest::addColumn<bool>("downgrade");
        const QString v172 = QStringLiteral("A B C 1.72 Boot 1.05");
        // The folder /x is not created by the test, so the answer comes from the name and the
        // station's version, not from a file.
        QTest::newRow("newer main") << v172 << "/x/v1_80main.upg" << false << false;
        // Loading the running version again is no downgrade; 1070 against 1072 in the next row is.
        QTest::newRow("same main") << v172 << "/x/v1_72main.upg" << false << false;
        QTest::newRow("older main") << v172 << "/x/v1_70main.upg" << false << true;
        // This name passes the name check but yields version 0, which is below 1072 and so counts
        // as a downgrade.
        QTest::newRow("word first") << v172 << "/x/main_v1.72.upg" << false << true;
        QTest::newRow("boot") << v172 << "/x/v1_6boot.upg" << false << false;
        // A bad name raises both flags, as the rows for the wrong suffix and the oversized number
        // also show.
        QTest::newRow("no underscore") << v172 << "/x/v172main.upg" << true << true;
        QTest::newRow("other suffix") << v172 << "/x/v1_80main.bin" << true << true;
        QTest::newRow("capital newer main") << v172 << "/x/V1_80Main.UPG" << false << false;
        QTest::newRow("capital older boot") << v172 << "/x/V1_4BOOT.upg" << false << true;
        // The name is good, but without a station version to compare with, the file is treated as
        // a downgrade.
        QTest::newRow("unknown version") << "" << "/x/v1_80main.upg" << false << true;
        QTest::newRow("too large") << v172 << "/x/v9999999_1main.upg" << true << true;
    }

    void checkUpgradeFileName()
    {
        QFETCH(QString, reply);
        QFETCH(QString, path);
        QFETCH(bool, badName);
        QFETCH(bool, downgrade);
        TTestStationRecord record(1, "Kyrex");
        TKyrex kyrex;
        kyrex.setVersion(reply);
        // Both flags start false, so a true one must have been set by the call.
        bool bad = false;
        bool down = false;
        kyrex.checkUpgradeFileName(path, bad, down);
        QCOMPARE(bad, badName);
        QCOMPARE(down, downgrade);
    }

    void parseStatus_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("modem");
        QTest::addColumn<QString>("transmit");
        QTest::addColumn<int>("active");
        // The ok column tells whether the status is whole, not whether anything was read: several
        // rows below return false and still expect a modem type, a transmit text or a count.
        QTest::newRow("full GPRS") << TFakeKyrexDialect::statusText("GPRS GC864", true) << true << "GPRS GC864"
                                   << "Modem: GPRS GC864 registered, signal -71 dBm" << 2;
        // A station that does not record writes no recording start: its status is whole without one.
        QTest::newRow("stopped, no recording since") << TFakeKyrexDialect::statusText("", false) << true << ""
                                                     << "Transmit status: Unknown" << 2;
        // The same text with recording switched on: now the missing start time makes the status
        // incomplete, while the other fields come out as before.
        QTest::newRow("recording, no recording since")
            << QByteArray(TFakeKyrexDialect::statusText("", false)).replace("Recording = Off", "Recording = On")
            << false << "" << "Transmit status: Unknown" << 2;
        // The later Iridium line replaces the transmit text but not the modem type found first.
        // The test changes this row's modem line to "HSPA GPRS ok" before parsing, which is why
        // UC864 is expected here.
        QTest::newRow("modem and iridium")
            << QByteArray("Recording = On\r\nModem: GPRS ok\r\nIridium status: idle\r\n12 Meas Active\r\n") << false
            << "HSPA UC864" << "Modem: idle" << 12;
        // An HSPA modem counts as a UC864 unless its line names the HE910. The -1 in the last
        // column means that the text gave no count of active measurements.
        QTest::newRow("hspa without he910") << QByteArray("Modem: HSPA ready\r\n") << false << "HSPA UC864"
                                            << "Modem: HSPA ready" << -1;
        QTest::newRow("hspa he910") << QByteArray("Modem: HSPA HE910 ready\r\n") << false << "HSPA HE910"
                                    << "Modem: HSPA HE910 ready" << -1;
        QTest::newRow("iridium") << QByteArray("Iridium status: ok\r\n") << false << "Iridium" << "Modem: ok" << -1;
        QTest::newRow("empty") << QByteArray() << false << "" << "Transmit status: Unknown" << -1;
    }

    void parseStatus()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        QFETCH(QString, modem);
        QFETCH(QString, transmit);
        QFETCH(int, active);
        TTestStationRecord record(1, "GPRSVane");
        TKyrex kyrex;
        QByteArray t = text;
        t.replace("Modem: GPRS ok", "Modem: HSPA GPRS ok");
        QCOMPARE(kyrex.setStatus(QString::fromUtf8(t)), ok);
        QCOMPARE(kyrex.modemType, modem);
        QCOMPARE(kyrex.transmitStatus, transmit);
        QCOMPARE(kyrex.measurementsEnabled, active);
    }

    void statusFields()
    {
        TTestStationRecord record(1, "GPRSVane");
        TKyrex kyrex;
        // The station's time carries no zone, so its digits are compared with the computer's local
        // ones. On a computer two hours ahead of UTC this returns 08:00 UTC, and the offset from
        // the station's 10:00 must still be 0.
        kyrex.currentUtc = [] { return QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0), Qt::LocalTime).toUTC(); };
        QVERIFY(kyrex.setStatus(QString::fromUtf8(TFakeKyrexDialect::statusText("GPRS GC864", true))));
        QCOMPARE(kyrex.reportedStationName, QStringLiteral("Creek 4"));
        QCOMPARE(kyrex.recordingStatus, QStringLiteral("On"));
        QCOMPARE(kyrex.stationTime, QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0), Qt::UTC));
        QCOMPARE(kyrex.clockOffset, qint64(0));
        QCOMPARE(kyrex.recordingSince, QDateTime(QDate(2024, 4, 1), QTime(0, 0, 0), Qt::UTC));
        // The blank after the label is part of the value and is kept.
        QCOMPARE(kyrex.batteryStatus, QStringLiteral(" 12.8V"));
        QCOMPARE(kyrex.alarmStatus, QStringLiteral("Normal"));
        QVERIFY(kyrex.statusValid);

        kyrex.setStatus(QStringLiteral("System In Alarm\r\n!!!SYSTEM ERROR!!!\r\nSD fail\r\nlast"));
        QCOMPARE(kyrex.alarmStatus, QStringLiteral("In Alarm!"));
        // The error text starts at the system error line and runs to the end of the reply, joined
        // with single carriage returns; the alarm line before it stays out.
        QCOMPARE(kyrex.errors, QStringLiteral("!!!SYSTEM ERROR!!!\rSD fail\rlast"));
        // The modem type follows the last status, and the record's name survives a status without one.
        QCOMPARE(kyrex.modemType, QString());
        QCOMPARE(kyrex.reportedStationName, QStringLiteral("Creek 4"));
    }

    void parseCurrentDataLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("alarm");
        // M2 fills index 1. The question mark is cut from the value and becomes the quality; a
        // value without one gets "G".
        QTest::newRow("questionable") << "M2 Stage, 3.41?, 2024/05/01 10:00:00" << true << 1 << "Stage" << "3.41"
                                      << "?" << "Disabled";
        // The alarm word may stand before or after the time, as this row and the next show, and a
        // line without one gives "Disabled".
        QTest::newRow("alarm then time") << "M3 Air Temp, 21.5, High, 2024/05/01 10:00:00" << true << 2 << "Air Temp"
                                         << "21.5" << "G" << "High";
        QTest::newRow("time then alarm") << "M3 Air Temp, 21.5, 2024/05/01 10:00:00, High" << true << 2
                                         << "Air Temp" << "21.5" << "G" << "High";
        // The time is found in the last of six fields, and the unknown fields between are ignored.
        QTest::newRow("six fields") << "M16 Rain, 0.2, a, b, c, 2024/05/01 10:00:00" << true << 15 << "Rain" << "0.2"
                                    << "G" << "Disabled";
        QTest::newRow("no time") << "M2 Stage, 3.41?" << false << -1 << "" << "" << "" << "";
        // The station has 16 measurements, so M17 and M0 are refused. A slot of -1 means that no
        // reading may be touched.
        QTest::newRow("M17") << "M17 X, 1, 2024/05/01 10:00:00" << false << -1 << "" << "" << "" << "";
        QTest::newRow("M0") << "M0 X, 1, 2024/05/01 10:00:00" << false << -1 << "" << "" << "" << "";
        QTest::newRow("no M") << "X2 X, 1, 2024/05/01 10:00:00" << false << -1 << "" << "" << "" << "";
        QTest::newRow("no label") << "M2, 1, 2024/05/01 10:00:00" << false << -1 << "" << "" << "" << "";
        // Three fields are enough to fill the slot, so label and value are kept although the time
        // is invalid and the call returns false.
        QTest::newRow("bad time fills") << "M4 Flow, 7, yesterday" << false << 3 << "Flow" << "7" << "G"
                                        << "Disabled";
    }

    void parseCurrentDataLine()
    {
        QFETCH(QString, line);
        QFETCH(bool, ok);
        QFETCH(int, slot);
        QFETCH(QString, label);
        QFETCH(QString, value);
        QFETCH(QString, quality);
        QFETCH(QString, alarm);
        TTestStationRecord record(1, "Kyrex");
        TKyrex kyrex;
        // The line itself has no digit count; the reading must take it from the setup, which the
        // check for slot 1 below confirms.
        kyrex.setup->setValue(QStringLiteral("M2 RIGHT DIGITS"), QStringLiteral("2"));
        QCOMPARE(kyrex.parseCurrentDataLine(line), ok);
        // Walks through all 16 readings, so a line that also wrote to a wrong slot fails the test.
        for (int i = 0; i < kyrex.currentData.size(); ++i) {
            const TReading &r = kyrex.currentData.at(i);
            QCOMPARE(r.active, i == slot);
            if (i != slot)
                continue;
            QCOMPARE(r.label, label);
            QCOMPARE(r.name, label);
            QCOMPARE(r.value, value);
            QCOMPARE(r.quality, quality);
            QCOMPARE(r.alarmStatus, alarm);
            QCOMPARE(r.timestamp.isValid(), ok);
            if (slot == 1)
                QCOMPARE(r.rightDigits, 2);
        }
    }

    void parseCurrentData()
    {
        TTestStationRecord record(1, "Kyrex");
        TKyrex kyrex;
        QVERIFY(kyrex.setCurrentData(QString::fromUtf8(TFakeKyrexDialect::lastText())));
        QVERIFY(kyrex.currentData.at(0).active);
        QVERIFY(kyrex.currentData.at(2).active);
        // A reply saying that nothing is active is valid, and must clear the readings left by the
        // reply before it.
        QVERIFY(kyrex.setCurrentData(QStringLiteral("0 MEAS ACTIVE\r\n")));
        for (const TReading &r : kyrex.currentData)
            QVERIFY(!r.active);
        // One bad line: logged with its index, the others kept.
        TLogCapture log;
        QVERIFY(!kyrex.setCurrentData(QStringLiteral("M1 A, 1, 2024/05/01 10:00:00\r\nrubbish\r\n"
                                                     "M2 B, 2, 2024/05/01 10:00:00")));
        QVERIFY(log.contains(QStringLiteral("Unexpected format, current data line 1: ")));
        QVERIFY(kyrex.currentData.at(0).active);
        QVERIFY(kyrex.currentData.at(1).active);
    }

    void measurementLists()
    {
        TTestStationRecord record(1, "Kyrex");
        TKyrex kyrex;
        // This loads the values that the station holds, while setValue below makes pending changes
        // on top. "On" and "ON" both switch a measurement on.
        kyrex.setup->setSetupText("!M1 ACTIVE=On\r!M3 ACTIVE=ON\r!M3 LOG ERROR VALUE=-1.5 units\r");
        kyrex.setup->setValue(QStringLiteral("M1 LABEL"), QStringLiteral("Stage"));
        kyrex.setup->setValue(QStringLiteral("M3 LOG ERROR VALUE"), QStringLiteral("-7.0"));
        kyrex.sensorMetaData[2].units = QStringLiteral("mm");
        QCOMPARE(kyrex.getActiveMeasurementCount(), 2);
        // The lists hold active measurements alone, so their second entry is M3, not M2. M3 has no
        // label set and appears as "Sense3".
        QCOMPARE(kyrex.getMeasurementLabels(), (QStringList{"Stage", "Sense3"}));
        QCOMPARE(kyrex.getMeasurementIds(), kyrex.getMeasurementLabels());
        QCOMPARE(kyrex.getMeasurementUnits(), (QStringList{"", "mm"}));
        // The station's value, not the pending one, cut at its first blank.
        QCOMPARE(kyrex.getMeasurementErrorValueIndicators(), (QStringList{"-99999.000000", "-1.5"}));
    }

    void he910_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("modem");
        QTest::addColumn<bool>("he910");
        // With an HE910 reported, the answer turns on the main version: 1070 is too old and 1071
        // is enough. An unknown version does not rule the modem out.
        QTest::newRow("1070 he910") << "HSPAVane" << "A B C 1.70 Boot 1.0" << "HSPA HE910" << false;
        QTest::newRow("1071 he910") << "HSPAVane" << "A B C 1.71 Boot 1.0" << "HSPA HE910" << true;
        QTest::newRow("unknown he910") << "Kyrex" << "" << "HSPA HE910" << true;
        QTest::newRow("uc864") << "HSPAVane" << "" << "HSPA UC864" << false;
        // Without a modem type from a status, the type of the station record decides.
        QTest::newRow("no modem gprs record") << "GPRSVane" << "" << "" << true;
        QTest::newRow("no modem cdma record") << "CDMAVane" << "" << "" << false;
    }

    void he910()
    {
        QFETCH(QString, type);
        QFETCH(QString, version);
        QFETCH(QString, modem);
        QFETCH(bool, he910);
        TTestStationRecord record(1, type);
        TKyrex kyrex;
        kyrex.setVersion(version);
        // Set directly, so that a row can combine a modem and a version without a status reply.
        kyrex.modemType = modem;
        QCOMPARE(kyrex.hasHe910Modem(), he910);
    }

    void pictures()
    {
        TTestStationRecord record(1, "Kyrex");
        TKyrex kyrex;
        // The argument is an index from 0, so 0 asks about M1 and 1 about M2. An untouched setup
        // is expected to give the SDI-12 pictures.
        QCOMPARE(kyrex.getDefaultImageSource(0), QStringLiteral("image://SensorImageProvider/sensor:SDI-12"));
        QCOMPARE(kyrex.getDefaultWiringDiagramSource(0),
                 QStringLiteral("image://SensorImageProvider/kyrexWiringDiagram:GenericSDI12Diagram.jpg"));
        kyrex.setup->setValue(QStringLiteral("M1 SDI-12 OVER RS-485"), QStringLiteral("on"));
        QCOMPARE(kyrex.getDefaultImageSource(0),
                 QStringLiteral("image://SensorImageProvider/sensor:SDI-12 Over RS485"));
        QCOMPARE(kyrex.getDefaultWiringDiagramSource(0),
                 QStringLiteral("image://SensorImageProvider/kyrexWiringDiagram:GenericSDI12RS485Diagram.jpg"));
        kyrex.setup->setValue(QStringLiteral("M2 MEAS TYPE"), QStringLiteral("Analog"));
        kyrex.setup->setValue(QStringLiteral("M2 ANALOG TYPE"), QStringLiteral("4-20 mA"));
        QCOMPARE(kyrex.getDefaultWiringDiagramSource(1),
                 QStringLiteral("image://SensorImageProvider/kyrexWiringDiagram:4-20mA_generic_sensor_Diagram.jpg"));
        // This analog type has no diagram of its own here, so the general placeholder is expected.
        kyrex.setup->setValue(QStringLiteral("M2 ANALOG TYPE"), QStringLiteral("Thermistor"));
        QCOMPARE(kyrex.getDefaultWiringDiagramSource(1), QStringLiteral("qrc:///Images/AddWiringDiagram.jpg"));
    }

    void dataLine()
    {
        TTestStationRecord record(1, "Kyrex");
        TKyrex kyrex;
        TReading r;
        // The five fields are date, time, label, value and quality; there is no field for units,
        // so they must stay empty.
        QVERIFY(kyrex.parseDataLine(QStringLiteral("05/01/2024,10:00:00,Stage,3.41,?"), r, 3, -1));
        QCOMPARE(r.quality, QStringLiteral("?"));
        QVERIFY(r.units.isEmpty());
        QCOMPARE(r.label, QStringLiteral("Stage"));
    }

    // The fake Kyrex station's log is in the station's own form: each line reads as a good reading of one of the
    // measurements its setup has on, its value as served, no units.
    void fakeStationLog()
    {
        TTestStationRecord record(1, "Kyrex");
        TFakeKyrexDialect dialect;
        TFakeLogServer::LogSpec spec;
        spec.lines = 6;
        // The dialect adapts the spec to its own log form, so this has to come before the text is
        // made.
        dialect.shapeLog(spec);
        const QByteArray log = TFakeLogServer::logText(spec, false, false, false);
        // Four commas make the five fields that parseDataLine reads above.
        QCOMPARE(log.left(log.indexOf("\r\n")).count(','), 4);
        TKyrex kyrex;
        // Trimming first removes the last line end, which would otherwise give a seventh, empty
        // piece. Splitting at the line feed leaves a carriage return on the inner lines, hence the
        // second trim in the loop.
        const QList<QByteArray> lines = log.trimmed().split('\n');
        QCOMPARE(lines.size(), 6);
        for (int i = 0; i < lines.size(); ++i) {
            TReading r;
            QVERIFY(kyrex.parseDataLine(QString::fromLatin1(lines.at(i).trimmed()), r, -1, -1));
            QCOMPARE(r.quality, QStringLiteral("G"));
            QVERIFY(r.units.isEmpty());
            // The two active measurements take turns: even lines are Stage, odd lines AirTemp.
            QCOMPARE(r.label, QStringList({"Stage", "AirTemp"}).at(i % 2));
            // Field 3, counted from 0, is the value, so the parsed reading is compared with what
            // the server sends.
            QCOMPARE(r.value, TFakeLogServer::lineAt(spec, i).section(QLatin1Char(','), 3, 3));
        }
        QVERIFY(lines.first().startsWith("03/04/2024,00:00:00,Stage,"));
    }
};

// The test class with its Q_OBJECT is declared in this source file, so the moc output included
// below must match the file's name.
QUILLMAR_TEST_MAIN(TestTKyrex)
#include "tst_tkyrex.moc"
