/*
 * Checks the setup object of a Kyrex station through the text it reads and writes, where each
 * setting is a "!KEY=value" line ended by a carriage return. A test creates a station record, then
 * a setup, loads station text or sets single values, and compares the resulting commands or
 * decisions. The record comes first because the setup is passed no station type, yet its results
 * depend on the type that the record carries. Two tests compare command texts built in different
 * ways, since a setup keeps parts of its text between calls. The others are largely tables of
 * small cases around one rule each.
 */
#include "ttestenv.h"
#include "tkyrexsetup.h"
#include "tsetupwritetrial.h"
#include "tlogcapture.h"
#include "tteststationrecord.h"

#include <QFile>
#include <QtTest>

namespace {

// Gives an empty array when the file cannot be opened, which looks the same as an empty file. A
// caller has to check for that before comparing.
QByteArray golden(const char *name)
{
    QFile f(QStringLiteral(QUILLMAR_TEST_FILES "/kyrex/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// Two setup texts line by line, so a failure names the first line that differs.
bool sameLines(const QByteArray &actual, const QByteArray &expected)
{
    const QList<QByteArray> a = actual.split('\r');
    const QList<QByteArray> e = expected.split('\r');
    // Runs to the end of the longer list. value() returns an empty array past the end of the
    // shorter one, so a missing line shows up as a difference from the text expected there,
    // without reading out of range.
    for (int i = 0; i < qMax(a.size(), e.size()); ++i) {
        if (a.value(i) != e.value(i)) {
            qWarning("line %d: got \"%s\", expected \"%s\"", i + 1, a.value(i).constData(), e.value(i).constData());
            return false;
        }
    }
    return true;
}

} // namespace

// The Kyrex setup schema: its keys and defaults, how values compare, the setup commands with the keys written
// even at their defaults (against golden files), the cloud-decoder test, and what an import may bring in.
class TestTKyrexSetup : public QObject
{
    Q_OBJECT

private slots:
    void schema()
    {
        TTestStationRecord record(1, "Kyrex");
        TKyrexSetup setup;
        // These totals pin the schema: adding or removing a key, or moving it to another kind of
        // comparison, means changing the matching number here.
        QCOMPARE(setup.programSetup.size(), 874);
        QCOMPARE(setup.stationSetup, setup.programSetup);
        QCOMPARE(setup.defaultSetup, setup.programSetup);
        QVERIFY(setup.nonDefaultsText().isEmpty());
        QCOMPARE(setup.programSetup.value("M1 LABEL"), QStringLiteral("Sense1"));
        QCOMPARE(setup.programSetup.value("M16 LABEL"), QStringLiteral("Sense16"));
        // Measurement numbers run from 1 to 16 and are written without a leading zero, so neither
        // M17 nor M01 may name a key.
        QVERIFY(!setup.programSetup.contains("M17 LABEL"));
        QVERIFY(!setup.programSetup.contains("M01 LABEL"));
        QCOMPARE(setup.floatKeys.size(), 128);
        QCOMPARE(setup.integerKeys.size(), 103);
        // 52 exact keys, and the server user names, passwords and SIM PIN: a change of case is a change.
        QCOMPARE(setup.textKeys.size(), 59);

        // The map starts with a key outside the schema to show that setDefaults replaces the
        // content and does not merely add to it.
        TNonDefaultsSetup::Map map{{QStringLiteral("FOREIGN"), QStringLiteral("x")}};
        setup.setDefaults(map);
        QCOMPARE(map, setup.defaultSetup);
    }

    // The lines of a measurement nobody wrote to are kept from one command text to the next; after a write, and
    // after the write is taken back, the text is still the one a setup writes that has kept nothing.
    void keptBlockLinesFollowTheSetup()
    {
        TTestStationRecord record(1, "GPRSVane");
        TKyrexSetup setup;
        // Builds the reference text from a new setup that has the same three maps but no earlier
        // command text to reuse. It also builds that text a second time with the map flattened. If
        // the two disagree, it returns a sentence that cannot equal any real command text, so the
        // caller's comparison fails.
        const auto unkept = [&setup] {
            TKyrexSetup fresh;
            fresh.programSetup = setup.programSetup;
            fresh.stationSetup = setup.stationSetup;
            fresh.defaultSetup = setup.defaultSetup;
            const QByteArray commands = fresh.getSetupCommands();
            // A setup that no longer shares its defaults has every key looked at, none kept or passed over.
            fresh.programSetup.flatten();
            return fresh.getSetupCommands() == commands ? commands : QByteArray("walked over every key differs");
        };
        // This first call matters beyond its result: it gives the setup lines to keep, which the
        // later writes must then make it renew.
        const QByteArray defaults = setup.getSetupCommands();
        // The writes go straight into the map and not through setValue, so the setup has to notice
        // changes it was not told about.
        setup.programSetup["M2 ACTIVE"] = QStringLiteral("On");
        setup.programSetup["M2 AVERAGING TIME"] = QStringLiteral("00:10:00");
        const QByteArray active = setup.getSetupCommands();
        // Without this check, a setup that went on returning its first text for an inactive
        // measurement could not be told from one that follows the write.
        QVERIFY(active != defaults);
        QCOMPARE(active, unkept());
        // M2 is inactive again, but its averaging time stays at 00:10:00, so the block does not
        // simply return to its first state.
        setup.programSetup["M2 ACTIVE"] = setup.defaultSetup.value("M2 ACTIVE");
        QCOMPARE(setup.getSetupCommands(), unkept());
        // A key outside the measurement blocks; the text must follow it as well while the lines of
        // the measurements are still kept.
        setup.programSetup["TX ENABLE"] = QStringLiteral("On");
        QCOMPARE(setup.getSetupCommands(), unkept());
        setup.programSetup["SERVER PORT"] = QStringLiteral("15002");
        // Removing a key is a separate case from writing it, because afterwards the map has no
        // value at all under that name.
        setup.programSetup.remove(QStringLiteral("BACKUP SERVER3"));
        QCOMPARE(setup.getSetupCommands(), unkept());
    }

    // The same over writes no list foresees: random keys of a measurement, the values its rules look for,
    // station-wide switches, a key outside the schema and removed keys.
    void keptBlockLinesFollowRandomWrites()
    {
        TTestStationRecord record(1, "GPRSVane");
        TKyrexSetup setup;
        TKyrexSetup reference;
        const QStringList values{"On", "Off", "SDI-12", "Analog", "Wind", "Digital", "Meta", "Modbus", "Seametrics",
                                 "00:00:00", "00:10:00", "Counter", "Diff", "short", "discrete", "Individual",
                                 "ROC", "MIS", "Internet", "1", "0", ""};
        // The trial gets two setups of the same type and returns a description of the first
        // difference it meets. An empty string means they agreed throughout, and otherwise the
        // text is printed as the reason for the failure.
        const QString difference = TSetupWriteTrial::firstDifference(
            setup, reference, {"M2 ", "M11 "},
            {"M2 ACTIVE", "M2 MEAS TYPE", "M2 WIND TYPE", "M2 AVERAGING TIME", "M2 ALARM 1 TYPE", "M2 DIGITAL TYPE",
             "M11 ACTIVE", "M2 NOT A KEY", "TX ENABLE", "WIFI ENABLE", "TX FORMAT"},
            values, 300);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void valuesCompareByKind_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("equal");
        // Slope and error value are decimals, so "1" equals "1.000000" although the strings
        // differ.
        QTest::newRow("slope decimal") << "M3 SLOPE" << "1" << "1.000000" << true;
        QTest::newRow("error value decimal") << "M3 LOG ERROR VALUE" << "-99999.00" << "-99999.000000" << true;
        // Integers ignore leading zeros: "015001" and "15001" are the same port.
        QTest::newRow("port integer") << "SERVER PORT" << "015001" << "15001" << true;
        // This identifier looks like a number but is compared as text, so the leading zero counts
        // and "01" is not "1".
        QTest::newRow("rs485 id text") << "MODBUS RS485 DEVICE ID" << "01" << "1" << false;
        // A fixed choice such as the transmission mode ignores case, while the labels, names,
        // passwords and PIN in the rows below do not.
        QTest::newRow("tx mode case") << "TX MODE" << "INTERNET ONLY" << "Internet Only" << true;
        QTest::newRow("label exact") << "M2 LABEL" << "stage" << "Stage" << false;
        QTest::newRow("server password exact") << "SERVER PASSWORD" << "secret" << "Secret" << false;
        QTest::newRow("user name exact") << "SERVER USERNAME2" << "ops" << "OPS" << false;
        QTest::newRow("sim pin exact") << "SIM PIN" << "12ab" << "12AB" << false;
    }

    void valuesCompareByKind()
    {
        QFETCH(QString, key);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, equal);
        TTestStationRecord record(1, "Kyrex");
        TKyrexSetup setup;
        QCOMPARE(setup.valuesEqual(key, a, b), equal);
    }

    // A password changed only in case is recorded as a pending change, so the next send carries it.
    void caseOnlyPasswordChangeIsPending()
    {
        TTestStationRecord record(1, "GPRSVane");
        TKyrexSetup setup;
        // Loading the text sets the starting value, so the setValue call that follows is measured
        // against "secret".
        setup.setSetupText("!SERVER PASSWORD=secret\r");
        QVERIFY(setup.setValue(QStringLiteral("SERVER PASSWORD"), QStringLiteral("Secret")));
        // The pending change is read back from the record by station number, the 1 given to the
        // record above, and it holds the whole command line with the new value.
        QCOMPARE(TTestStationRecord::changeRows(1), QStringList{"!SERVER PASSWORD=Secret"});
        QVERIFY(setup.isSecretKey(QStringLiteral("SERVER PASSWORD")));
        QVERIFY(setup.isSecretKey(QStringLiteral("SIM PIN")));
        // The differences are text for people to read, so the new password must not appear in them
        // even though the change itself is pending.
        QVERIFY(setup.getDifferences().join(' ').indexOf(QLatin1String("Secret")) < 0);
    }

    void setupCommands_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QString>("file");
        // Both types share one golden file at their defaults; they part once transmission is
        // switched on, as the rows below show.
        QTest::newRow("defaults, Kyrex") << "Kyrex" << QStringList() << "defaults.txt";
        QTest::newRow("defaults, GPRSVane") << "GPRSVane" << QStringList() << "defaults.txt";
        QTest::newRow("M3 activated") << "Kyrex" << QStringList{"M3 ACTIVE=On"} << "m3active.txt";
        QTest::newRow("GPRSVane transmitting") << "GPRSVane" << QStringList{"TX ENABLE=On"} << "gprsvane_tx.txt";
        QTest::newRow("IridiumVane transmitting") << "IridiumVane" << QStringList{"TX ENABLE=On"}
                                                  << "iridiumvane_tx.txt";
        // With transmission on, a Kyrex writes the same commands as an IridiumVane, hence the
        // shared file.
        QTest::newRow("Kyrex transmitting") << "Kyrex" << QStringList{"TX ENABLE=On"} << "iridiumvane_tx.txt";
    }

    void setupCommands()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, changes);
        QFETCH(QString, file);
        TTestStationRecord record(1, type);
        TKyrexSetup setup;
        // Each change is cut at its first equals sign: "M3 ACTIVE=On" gives the key "M3 ACTIVE"
        // and the value "On". Further equals signs would stay in the value.
        for (const QString &c : changes)
            setup.setValue(c.section('=', 0, 0), c.section('=', 1));
        const QByteArray expected = golden(qPrintable(file));
        // Stops at a golden file that is missing or empty, so that the failure is not reported as
        // a difference in the first line.
        QVERIFY(!expected.isEmpty());
        QVERIFY(sameLines(setup.getSetupCommands(), expected));
    }

    void setupCommandRules()
    {
        TTestStationRecord record(1, "Kyrex");
        TKyrexSetup setup;
        // Written as received although it equals the default as a number: the default is compared as text.
        setup.setSetupText("!M2 LOG ERROR VALUE=-99999.00\r");
        // M10 is chosen because its name begins with "M1": matching a block by that prefix alone
        // would put this line in the wrong place.
        setup.setValue(QStringLiteral("M10 LABEL"), QStringLiteral("Ten"));
        setup.setValue(QStringLiteral("WIFI ENABLE"), QStringLiteral("Off"));
        // Written directly into the map, so the two stray keys are present when the commands are
        // built. One has a measurement number past 16; the other has "M3" inside its name but not
        // at the start. Neither may be written.
        setup.programSetup["M17 LABEL"] = QStringLiteral("Ghost");
        setup.programSetup["XM3 KEY"] = QStringLiteral("Odd");
        const QString text = QString::fromUtf8(setup.getSetupCommands());
        // Within a block the changed settings come first and ACTIVE closes it. ACTIVE is written
        // here although it is still at its default.
        QVERIFY(text.contains("!M2 LOG ERROR VALUE=-99999.00\r!M2 ACTIVE=Off\r"));
        // M10's line comes in its own block, after M9's ACTIVE, never in M1's.
        QVERIFY(text.contains("!M9 ACTIVE=Off\r!M10 LABEL=Ten\r!M10 ACTIVE=Off\r"));
        // M1's block is followed directly by M2's, which leaves no place for M10's label between
        // them.
        QVERIFY(text.contains("!M1 ACTIVE=Off\r!M2 LOG"));
        // With Wi-Fi switched off, the setting that depends on it is left out, while the switch
        // itself is written.
        QVERIFY(!text.contains("WIFI ALWAYS ON"));
        QVERIFY(text.contains("!WIFI ENABLE=Off\r"));
        QVERIFY(!text.contains("Ghost"));
        QVERIFY(!text.contains("XM3"));
    }

    void mustSendMeasurementKey_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("must");
        // The base for nearly all rows. An inactive measurement does not need its label sent, so
        // the other conditions can be tested only once M3 is on.
        const QStringList on{"M3 ACTIVE=On"};
        QTest::newRow("inactive label") << QStringList() << "M3 LABEL" << false;
        QTest::newRow("active label") << on << "M3 LABEL" << true;
        // The sampling interval matters when there is something to average. Here the averaging
        // time is at its default, so the interval is not needed; the next row sets one minute and
        // it is.
        QTest::newRow("sampling, no averaging") << on << "M3 SAMPLING INTERVAL" << false;
        QTest::newRow("sampling, averaging") << (on + QStringList{"M3 AVERAGING TIME=00:01:00"})
                                             << "M3 SAMPLING INTERVAL" << true;
        // Subsamples depend on two settings. Averaging alone is not enough while the sampling
        // interval is at its default; the next row adds an interval of 1.5 and the key must go.
        QTest::newRow("subsamples at 0") << (on + QStringList{"M3 AVERAGING TIME=00:01:00"}) << "M3 SUBSAMPLES"
                                         << false;
        QTest::newRow("subsamples sampled")
            << (on + QStringList{"M3 AVERAGING TIME=00:01:00", "M3 SAMPLING INTERVAL=1.5"}) << "M3 SUBSAMPLES" << true;
        QTest::newRow("input range diff") << (on + QStringList{"M3 MEAS TYPE=Analog", "M3 ANALOG TYPE=Diff C"})
                                          << "M3 INPUT RANGE" << true;
        QTest::newRow("analog wind warmup") << (on + QStringList{"M3 MEAS TYPE=Wind"}) << "M3 WARMUP" << true;
        QTest::newRow("counter rollover") << (on + QStringList{"M3 MEAS TYPE=Digital", "M3 DIGITAL TYPE=Counter 1"})
                                          << "M3 ROLLOVER" << true;
        QTest::newRow("modbus id on modbus") << (on + QStringList{"M3 MEAS TYPE=Modbus"}) << "M3 MODBUS DEVICE ID"
                                             << true;
        // With M3 merely switched on, the measurement type stays at its default, which has no use
        // for a Modbus address.
        QTest::newRow("modbus id on sdi") << on << "M3 MODBUS DEVICE ID" << false;
        // The word order is not needed for the default value type, but is once the value is set to
        // Float in the next row.
        QTest::newRow("msw on short") << (on + QStringList{"M3 MEAS TYPE=Modbus"}) << "M3 MODBUS MSW" << false;
        QTest::newRow("msw on float") << (on + QStringList{"M3 MEAS TYPE=Modbus", "M3 MODBUS VALUE=Float"})
                                      << "M3 MODBUS MSW" << true;
        QTest::newRow("threshold alarm off") << on << "M3 ALARM 2 THRESHOLD" << false;
        QTest::newRow("threshold alarm on") << (on + QStringList{"M3 ALARM 2 TYPE=High"}) << "M3 ALARM 2 THRESHOLD"
                                            << true;
        // The interval carries no alarm number, and a rate-of-change type on alarm 1 is enough to
        // make it needed.
        QTest::newRow("roc interval") << (on + QStringList{"M3 ALARM 1 TYPE=ROC Up"}) << "M3 ALARM ROC INTERVAL"
                                      << true;
        QTest::newRow("tx data time all logged") << on << "M3 TX DATA TIME" << false;
        // Written in lower case on purpose: the rule must recognise the choice whatever its case.
        QTest::newRow("tx data time individual") << (on + QStringList{"M3 TX DATA CONTENT=individual"})
                                                 << "M3 TX DATA TIME" << true;
        QTest::newRow("equation off") << on << "M3 EQUATION" << false;
    }

    void mustSendMeasurementKey()
    {
        QFETCH(QStringList, values);
        QFETCH(QString, key);
        QFETCH(bool, must);
        TTestStationRecord record(1, "Kyrex");
        TKyrexSetup setup;
        // The values are applied in the order listed on top of the schema's defaults, so whatever
        // a row does not name is at its default when the key is judged.
        for (const QString &v : values)
            setup.setValue(v.section('=', 0, 0), v.section('=', 1));
        QCOMPARE(setup.mustSendKey(key), must);
    }

    void cloudDecodeUpdate_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("station");   // station setup text
        QTest::addColumn<QStringList>("changes"); // program values set after
        QTest::addColumn<bool>("required");
        // The shared starting point: a station that already transmits. The second text adds an
        // active M3, for rows where a measurement's settings may count.
        const QString tx = QStringLiteral("!TX ENABLE=On\r");
        const QString txM3 = tx + QStringLiteral("!M3 ACTIVE=On\r");
        // These two types give false even for a format change while transmitting, the same change
        // that gives true for the CDMAVane row below.
        QTest::newRow("Kyrex never") << "Kyrex" << tx << QStringList{"TX FORMAT=MIS"} << false;
        QTest::newRow("IridiumVane never") << "IridiumVane" << tx << QStringList{"TX FORMAT=MIS"} << false;
        // Both the station and the program are on FTP, so a changed format does not matter. The
        // next row starts on the default protocol and leaves it, which does.
        QTest::newRow("other protocol both sides") << "GPRSVane" << tx + "!TX PROTOCOL=FTP\r"
                                                   << QStringList{"TX PROTOCOL=FTP", "TX FORMAT=MIS"} << false;
        QTest::newRow("protocol away") << "GPRSVane" << tx << QStringList{"TX PROTOCOL=FTP"} << true;
        // Switching transmission off counts, because the station side was still transmitting. In
        // the row below neither side transmits, and the format change is ignored.
        QTest::newRow("tx off") << "GPRSVane" << tx << QStringList{"TX ENABLE=Off"} << true;
        QTest::newRow("not transmitting") << "GPRSVane" << QString() << QStringList{"TX FORMAT=MIS"} << false;
        // Differs from the default format in case alone, so it is not a change.
        QTest::newRow("format case only") << "HSPAVane" << tx << QStringList{"TX FORMAT=PSEUDOBINARY C"} << false;
        QTest::newRow("format") << "CDMAVane" << tx << QStringList{"TX FORMAT=MIS"} << true;
        QTest::newRow("label only") << "GPRSVane" << txM3 << QStringList{"M3 LABEL=Flow"} << false;
        // The same new interval counts while M3 is active and not while it is inactive, as the
        // next row shows.
        QTest::newRow("interval M3 on") << "GPRSVane" << txM3 << QStringList{"M3 MEAS INTERVAL=00:05:00"} << true;
        QTest::newRow("interval M3 off") << "GPRSVane" << tx << QStringList{"M3 MEAS INTERVAL=00:05:00"} << false;
        QTest::newRow("M3 activated") << "GPRSVane" << tx << QStringList{"M3 ACTIVE=On"} << true;
        QTest::newRow("tx data time all logged") << "GPRSVane" << txM3 << QStringList{"M3 TX DATA TIME=00:01:00"}
                                                 << false;
        // The content choice differs in case alone and so does not count by itself. What decides
        // is the transmission time, which matters because the choice is "individual"; in the row
        // above it is not, and the same time is ignored.
        QTest::newRow("tx data time individual")
            << "GPRSVane" << txM3 + "!M3 TX DATA CONTENT=Individual\r"
            << QStringList{"M3 TX DATA CONTENT=INDIVIDUAL", "M3 TX DATA TIME=00:01:00"} << true;
        // Passwords are compared exactly, so "abc" to "ABC" is a real change, unlike the format
        // row above.
        QTest::newRow("password case") << "GPRSVane" << tx + "!SERVER PASSWORD=abc\r"
                                       << QStringList{"SERVER PASSWORD=ABC"} << true;
        QTest::newRow("station name") << "GPRSVane" << tx << QStringList{"STATION NAME=Creek"} << true;
    }

    void cloudDecodeUpdate()
    {
        QFETCH(QString, type);
        QFETCH(QString, station);
        QFETCH(QStringList, changes);
        QFETCH(bool, required);
        TTestStationRecord record(1, type);
        TKyrexSetup setup;
        // The loaded text gives the station and the program the same start; the setValue calls
        // then move the program alone. Loading after the changes would overwrite the difference
        // being judged.
        setup.setSetupText(station.toUtf8());
        for (const QString &c : changes)
            setup.setValue(c.section('=', 0, 0), c.section('=', 1));
        QCOMPARE(setup.requiresCloudDecodeUpdate(), required);
    }

    // A setup file cannot bring keys of its own into a send; keys the station reports stay.
    void importDropsKeysOutsideTheSchema()
    {
        TTestStationRecord record(1, "GPRSVane");
        TKyrexSetup setup;
        // The station reports this key first, which is what lets the import below change it
        // although the schema does not have it.
        setup.setStationSetupText("!NEW FEATURE=7\r");
        // Has to exist before the import, or the line about the ignored key would be logged with
        // nothing listening.
        TLogCapture log;
        // The importing state is set around the import and taken back straight after, so the later
        // setSetupText is treated as ordinary station text.
        setup.setImporting(true);
        setup.importSetupText("!PASSWORD=letmein\r!NEW FEATURE=8\r!M2 LABEL=Flow\r");
        setup.setImporting(false);
        QVERIFY(log.contains(QStringLiteral("Ignoring irrelevant key during import: PASSWORD")));
        QVERIFY(!setup.programSetup.contains("PASSWORD"));
        // The import did take effect for the key the station knows: its value went from 7 to 8.
        QCOMPARE(setup.programSetup.value("NEW FEATURE"), QStringLiteral("8"));
        QCOMPARE(setup.programSetup.value("M2 LABEL"), QStringLiteral("Flow"));
        QVERIFY(!setup.getSetupCommands().contains("PASSWORD"));

        // Read from the station (or the stored record), an unknown key is kept and sent back as it was.
        setup.setSetupText("!NEW FEATURE=7\r");
        QVERIFY(setup.getSetupCommands().contains("!NEW FEATURE=7\r"));
    }

    // A key a station sends may hold any character after its measurement's name, U+FFFF too (bytes EF BF BF):
    // the command text still ends, with the key's line once.
    void everyWalkEnds_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("alone") << QByteArray("!M1 \xEF\xBF\xBF=1\r");
        // Two such characters in a row and then a letter, so the walk has to get past the
        // character and not just stop at it. The X also ends the last hex escape cleanly; a letter
        // from A to F there would be read as part of the escape.
        QTest::newRow("then more") << QByteArray("!M3 \xEF\xBF\xBF\xEF\xBF\xBFX=1\r");
    }
    void everyWalkEnds()
    {
        QFETCH(QByteArray, line);
        TTestStationRecord record(1, "GPRSVane");
        TKyrexSetup setup;
        setup.setSetupText(line);
        setup.programSetup.flatten(); // no longer over the store's defaults: every key is walked over
        const QByteArray commands = setup.getSetupCommands();
        // Exactly one copy, byte for byte: the key must be neither dropped nor written again when
        // the walk moves on.
        QCOMPARE(commands.count(line), 1);
        // RECORDING belongs to no measurement, so finding it shows that the text goes beyond the
        // block with the odd key.
        QVERIFY(commands.contains("!RECORDING="));
    }
};

// The test class is declared in this source file, so the moc output has to be included here for
// its slots to be known to Qt.
QUILLMAR_TEST_MAIN(TestTKyrexSetup)
#include "tst_tkyrexsetup.moc"
