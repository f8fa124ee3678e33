/*
 * Checks how a TQV3Setup becomes "!KEY=value" lines and how such lines are read back. Where the
 * station matters, its type and firmware are set through m_env, apply() writes into programSetup,
 * and the text of getSetupCommands() or the answer of mustSendKey() is compared.
 * requiresCloudDecodeUpdate() is tested by changing programSetup after it was copied to
 * stationSetup. In the other direction convertLegacySetup() rewrites the bytes of an old file in
 * place, and its result can go to importSetupText().
 */
#include "tqv3setup.h"
#include "tqv3testcontext.h"
#include "tsetupwritetrial.h"
#include "ttestenv.h"

#include <QtTest>

// Writing a QV3 setup as station commands: the order, the keys written even at their defaults, and the check
// whether pending changes need the cloud decode settings updated. Also the legacy import of older Kyrex setup
// files and the round trip of an exported setup.
class TestTQV3SetupSend : public QObject
{
    Q_OBJECT

private:
    // Renewed by init() for each data row, so a type or firmware set by one row does not reach the
    // next.
    std::unique_ptr<TQV3TestContext> m_env;

    // The version is the firmware number without its point, 805 for 8.05, and -1 means that it is
    // not known. TQV3TestContext::kNoStation as the version stands for no station at all.
    void useStation(int version, int revision) { m_env->useStation(version, revision); }

    // A file that cannot be opened gives an empty array and no error of its own, so the callers
    // check that there is content where an empty one could mislead.
    static QByteArray readFile(const QString &name)
    {
        QFile file(QStringLiteral(QUILLMAR_TEST_FILES "/qv3/") + name);
        // Text mode turns CR LF into LF on reading, so the callers can split at LF alone whichever
        // line ends the file has on disk.
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return QByteArray();
        return file.readAll();
    }

    // The keys of "!KEY=value" lines ended by CR, in order.
    static QStringList commandKeys(const QByteArray &commands)
    {
        // The key lies between the mark and the first "=". In "!M1 LABEL=x" the "=" is at position
        // 9, so mid(1, 8) gives "M1 LABEL". Only the keys are used here, the values are dropped.
        QStringList keys;
        for (const QString &line : QString::fromUtf8(commands).split(QLatin1Char('\r'), Qt::SkipEmptyParts))
            keys.append(line.mid(1, line.indexOf(QLatin1Char('=')) - 1));
        return keys;
    }

    // Sets program values "KEY=value;KEY=value".
    static void apply(TQV3Setup &setup, const QString &settings)
    {
        // An empty text changes nothing. A ";" cannot be part of a value here, since it ends the
        // pair.
        for (const QString &pair : settings.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // Only the first "=" divides, so a value may hold further ones. For "M3 ACTIVE=On" it
            // is at 9: the key is the 9 characters before it, the value starts at 10. A key given
            // twice keeps its last value.
            const int eq = pair.indexOf(QLatin1Char('='));
            setup.programSetup[pair.left(eq)] = pair.mid(eq + 1);
        }
    }

private slots:
    void init() { m_env.reset(new TQV3TestContext); }
    // Runs after the test function has returned, so the setups declared there are gone before the
    // context they worked with.
    void cleanup() { m_env.reset(); }

    // The lines of a block nobody wrote to are kept from one command text to the next: after a write, a write
    // taken back, another station type or firmware, the text is still the one a setup writes that has kept
    // nothing (the same three setups in a store of its own).
    void keptBlockLinesFollowTheSetup_data()
    {
        QTest::addColumn<QString>("before"); // settings applied before the first text
        QTest::addColumn<QString>("after");  // settings applied before the second
        QTest::addColumn<QString>("type");   // the record's type for the second text (empty: unchanged)
        QTest::addColumn<int>("version");    // firmware reported before the second text (0: unchanged)
        // With nothing in "before", the first text is made at the defaults. The write then reaches
        // one block that had been untouched until then.
        QTest::newRow("a measurement switched on") << "" << "M3 ACTIVE=On;M3 MEAS TYPE=SDI-12" << "" << 0;
        QTest::newRow("a transmitter switched on") << "" << "TX2 ENABLE=On;TX2 KIND=Random" << "" << 0;
        QTest::newRow("a script task") << "" << "S2 ACTIVE=On" << "" << 0;
        // ACTIVE goes back to off while the averaging time stays changed, so the M3 block is
        // neither as it was at the first text nor back at its defaults. The capitals in "OFF"
        // differ from the usual "Off" as well.
        QTest::newRow("taken back") << "M3 ACTIVE=On;M3 AVERAGING TIME=00:05:00" << "M3 ACTIVE=OFF" << "" << 0;
        QTest::newRow("a station-wide switch") << "" << "IRIDIUM ENABLE=On;CELL ENABLE=On" << "" << 0;
        // No value of the setup changes between the two texts, only the record's type. That alone
        // changes which lines are forced: with M1 active, mustSend() expects M1 USE SCRIPT on a
        // QV3-1 but not on a Kyrex 100.
        QTest::newRow("another type") << "M1 ACTIVE=On" << "" << "Kyrex 100" << 0;
        QTest::newRow("firmware reported") << "TX1 ENABLE=On" << "" << "" << 805;
    }
    void keptBlockLinesFollowTheSetup()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, type);
        QFETCH(int, version);
        m_env->record.type = QStringLiteral("Quavon QV3-1");
        useStation(-1, -1);
        TQV3Setup setup;
        apply(setup, before);
        // The text is dropped on purpose. The call is there so that lines are kept from it;
        // without it the second text would be the first one and the comparison below would show
        // nothing about kept lines.
        setup.getSetupCommands();
        apply(setup, after);
        if (!type.isEmpty())
            m_env->record.type = type;
        if (version)
            useStation(version, 3000);
        const QByteArray commands = setup.getSetupCommands();

        // Takes over the three maps and nothing else, so this setup has no lines kept from an
        // earlier text. What it writes is the measure for the setup that has already written once.
        TQV3Setup fresh;
        fresh.programSetup = setup.programSetup;
        fresh.stationSetup = setup.stationSetup;
        fresh.defaultSetup = setup.defaultSetup;
        QCOMPARE(commands, fresh.getSetupCommands());
        // A setup that no longer shares its defaults has every key looked at, none kept or passed over.
        fresh.programSetup.flatten();
        QCOMPARE(commands, fresh.getSetupCommands());
    }

    // The same over writes no list foresees: random keys of a measurement, a transmitter and a script task,
    // the values their rules look for, station-wide switches, a key outside the schema and removed keys.
    void keptBlockLinesFollowRandomWrites_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("version");
        QTest::newRow("QV3-1, firmware unknown") << "Quavon QV3-1" << -1;
        QTest::newRow("Kyrex 500, firmware 8.05") << "Kyrex 500" << 805;
        QTest::newRow("Kyrex 100") << "Kyrex 100" << 802;
    }
    void keptBlockLinesFollowRandomWrites()
    {
        QFETCH(QString, type);
        QFETCH(int, version);
        m_env->record.type = type;
        useStation(version, 3000);
        TQV3Setup setup;
        TQV3Setup reference;
        // One list serves all the keys, so a key can also meet a value that belongs to another
        // one, such as a measurement type for a switch. "00:00:00" and "00:05:00" stand for
        // averaging off and on, and the empty text is a value too.
        const QStringList values{"On", "Off", "SDI-12", "Analog", "Wind", "Digital", "Meta", "Modbus",
                                 "Precip Accumulation", "00:00:00", "00:05:00", "Frequency 1", "Counter", "Diff",
                                 "Wind Speed Freq DIN1", "Cell", "Iridium", "Environmental Satellite", "Scheduled",
                                 "Random", "Alarm", "INSAT", "ARGOS/SCD", "MIS", "ASCII Column", "HTTP", "FTP",
                                 "short", "Individual", "Last", "ROC", "1", "0", ""};
        // The blank that ends each block name matters: "M3 " does not fit the keys of M30 to M32,
        // while "M3" would.
        const QString difference = TSetupWriteTrial::firstDifference(
            setup, reference, {"M3 ", "TX2 ", "S1 ", "GP2 "},
            {"M3 ACTIVE", "M3 MEAS TYPE", "M3 AVERAGING TIME", "M3 DIGITAL TYPE", "M3 ALARM 2 TYPE",
             "M3 TX DATA CONTENT2", "M3 USE SCRIPT", "M3 NOT A KEY", "TX2 ENABLE", "TX2 RADIO TYPE", "TX2 KIND",
             "TX2 FORMAT", "S1 ACTIVE", "S1 TRIGGER", "IRIDIUM ENABLE", "CELL ENABLE", "WIFI ENABLE", "TX COUNT"},
            values, 300);
        // An empty text means that no difference was found; otherwise the text itself becomes the
        // failure message.
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // A Kyrex 100 on firmware 8.02 r2025 with a few settings changed: the exact command text, and the same text
    // imported again gives the same setup, letters outside ASCII included (the server aside, see below).
    void exportMatchesGoldenFileAndImportsUnchanged()
    {
        m_env->record.type = QStringLiteral("Kyrex 100");
        useStation(802, 2025);
        TQV3Setup setup;
        // Includes settings of items that are not switched on, M10 and TX5. They differ from the
        // defaults and so have to be in the text as well, or the comparison of the imported setup
        // at the end would miss them.
        apply(setup, QStringLiteral("STATION NAME=Wehr Nord-Süd;M1 ACTIVE=On;M1 LABEL=Température;M1 UNITS=°C;"
                                    "M10 LABEL=Stage;TX1 ENABLE=On;TX1 RADIO TYPE=Cell;TX5 LABEL=Backup;"
                                    "DEBUG PORT=On;RECORDING=On"));
        const QByteArray commands = setup.getSetupCommands();
        // Lines end in CR alone, the last one too. The golden file has ordinary text lines, which
        // is why the two are split at different characters before they are compared.
        QVERIFY(!commands.contains('\n'));
        QVERIFY(commands.endsWith('\r'));
        // Setup files are Latin-1, the golden file too.
        const QStringList lines = QString::fromLatin1(commands).split(QLatin1Char('\r'), Qt::SkipEmptyParts);
        const QStringList expected = QString::fromLatin1(readFile(QStringLiteral("kyrex100_export.txt")))
                                         .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // An unreadable golden file comes back empty. Stopping here names that cause instead of
        // showing a difference in every line.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(lines, expected);

        // It imports as exported, but for the firmware's default server, the maker's former data server, which
        // moves to the cloud host as in any setup file.
        QByteArray imported = commands;
        // Conversion changes the array it is given, so it works on a copy and the exported text
        // stays available for the comparison.
        TQV3Setup::convertLegacySetup(imported);
        QByteArray expectedImport = commands;
        expectedImport.replace("!TX1 MAIN SERVER=data.tavrin.com\r", "!TX1 MAIN SERVER=ingest.nimbrelcloud.com\r");
        // Guards the replacement above. If the export had no such server line, replace() would do
        // nothing, and the next compare could pass without showing that the server is moved.
        QVERIFY(expectedImport != commands);
        QCOMPARE(imported, expectedImport);
        TQV3Setup other;
        other.importSetupText(imported);
        // The exported server was a default and therefore not among the program values. After the
        // move it differs from the default, so the imported setup holds exactly one entry more
        // than the original.
        TNonDefaultsSetup::Map expectedSetup = setup.programSetup;
        expectedSetup.insert(QStringLiteral("TX1 MAIN SERVER"), QStringLiteral("ingest.nimbrelcloud.com"));
        QCOMPARE(other.programSetup, expectedSetup);
    }

    void noStationWritesEveryKey()
    {
        // Without a station there is nothing to tell which keys could be left out, so each one is
        // forced and an untouched setup writes its whole schema.
        useStation(TQV3TestContext::kNoStation, -1);
        TQV3Setup setup;
        const QStringList keys = commandKeys(setup.getSetupCommands());
        // Follows the schema: adding or removing a key there changes this count.
        QCOMPARE(keys.size(), 3792);
        QCOMPARE(keys.first(), QStringLiteral("STATION NAME"));
        QCOMPARE(keys.last(), QStringLiteral("RECORDING"));
        QVERIFY(keys.contains(QStringLiteral("TX8 ENABLE")));
    }

    // At the defaults of a station with known firmware: the switches only, each after its item's other lines.
    void orderOfItemsAndTheirSwitches()
    {
        useStation(843, 3447);
        TQV3Setup setup;
        // M1 and M10 are both given values because one name begins with the other. The rest puts
        // at least one change into each group whose place is checked below.
        apply(setup, QStringLiteral("M1 ACTIVE=On;M10 LABEL=Stage;M10 UNITS=m;TX2 LABEL=Up;S1 LABEL=Job;"
                                    "WHITELIST IP2=10.0.0.2;GP3 VALUE=4"));
        const QStringList keys = commandKeys(setup.getSetupCommands());
        QCOMPARE(keys.first(), QStringLiteral("STATION NAME"));
        QCOMPARE(keys.last(), QStringLiteral("RECORDING"));
        // These two have fixed places at the ends and must not turn up a second time among the
        // other station-level keys.
        QCOMPARE(keys.count(QStringLiteral("STATION NAME")), 1);
        QCOMPARE(keys.count(QStringLiteral("RECORDING")), 1);
        // Position 0 is STATION NAME, so the first measurement's block has to start at 1.
        int previous = 0;
        for (int n = 1; n <= 32; ++n) {
            const int at = keys.indexOf(QStringLiteral("M%1 ACTIVE").arg(n));
            // A missing switch gives -1 and fails here too, since previous is at least 0.
            QVERIFY2(at > previous, qPrintable(QStringLiteral("M%1 ACTIVE").arg(n)));
            // Whatever stands between two switches must belong to the item whose switch ends the
            // stretch. After M1 ACTIVE, for example, each line up to M2 ACTIVE has to start with
            // "M2 ".
            for (int i = previous + 1; i < at; ++i)
                QVERIFY2(keys.at(i).startsWith(QStringLiteral("M%1 ").arg(n)), qPrintable(keys.at(i)));
            previous = at;
        }
        // previous still points to M32 ACTIVE, so the transmitter blocks have to follow the last
        // measurement directly: a station-level key in between would fail the check for "TX1 ".
        for (int n = 1; n <= 8; ++n) {
            const int at = keys.indexOf(QStringLiteral("TX%1 ENABLE").arg(n));
            QVERIFY2(at > previous, qPrintable(QStringLiteral("TX%1 ENABLE").arg(n)));
            for (int i = previous + 1; i < at; ++i)
                QVERIFY2(keys.at(i).startsWith(QStringLiteral("TX%1 ").arg(n)), qPrintable(keys.at(i)));
            previous = at;
        }
        // M1's block holds its forced settings; "M1 " does not take M10's keys.
        QVERIFY(keys.indexOf(QStringLiteral("M1 LABEL")) < keys.indexOf(QStringLiteral("M1 ACTIVE")));
        QVERIFY(keys.indexOf(QStringLiteral("M10 LABEL")) > keys.indexOf(QStringLiteral("M9 ACTIVE")));
        QVERIFY(keys.indexOf(QStringLiteral("M10 UNITS")) < keys.indexOf(QStringLiteral("M10 ACTIVE")));
        QVERIFY(keys.indexOf(QStringLiteral("TX2 LABEL")) > keys.indexOf(QStringLiteral("TX1 ENABLE")));
        // Script tasks, variables and the whitelist come with the station-level keys, in key order.
        const int s1 = keys.indexOf(QStringLiteral("S1 LABEL"));
        QVERIFY(s1 > keys.indexOf(QStringLiteral("TX8 ENABLE")));
        // Key order puts GP before S and S before WHITELIST.
        QVERIFY(keys.indexOf(QStringLiteral("GP3 VALUE")) < s1);
        QVERIFY(keys.indexOf(QStringLiteral("WHITELIST IP2")) > s1);
        // ACTIVE sorts before LABEL, so a script task's switch comes ahead of its other lines.
        // Measurements and transmitters have theirs at the end of the block.
        QVERIFY(keys.indexOf(QStringLiteral("S1 ACTIVE")) < s1); // forced: script tasks on a QV3-1
    }

    void transmittersAboveTheCountAreNotWritten()
    {
        TQV3Setup setup; // no station: eight transmitters
        // Set while there are still eight transmitters, so TX5 holds real changes and is even
        // enabled when the smaller station comes in.
        apply(setup, QStringLiteral("TX5 LABEL=Five;TX5 ENABLE=On;TX4 LABEL=Four"));
        useStation(820, 2838); // a QV3 type on this firmware has four
        const QStringList keys = commandKeys(setup.getSetupCommands());
        // TX4 is the last one within the count and is written in full, with its changed label and
        // its forced switch. TX5 must not leave a single line, although the setup still holds its
        // values.
        QVERIFY(keys.contains(QStringLiteral("TX4 LABEL")));
        QVERIFY(keys.contains(QStringLiteral("TX4 ENABLE")));
        for (const QString &key : keys)
            QVERIFY2(!key.startsWith(QLatin1String("TX5 ")), qPrintable(key));
    }

    // The stations keep their setup in Latin-1, and so do the setup files other programs read.
    void commandsAreLatin1()
    {
        useStation(843, 3447);
        TQV3Setup setup;
        apply(setup, QStringLiteral("M1 UNITS=°C;STATION NAME=Nueva Estación"));
        const QByteArray commands = setup.getSetupCommands();
        // The letter ó is the one byte F3 in Latin-1; UTF-8 would need two. The n after it is no
        // hex digit, so the escape ends there without splitting the literal.
        QVERIFY(commands.startsWith(QByteArray("!STATION NAME=Nueva Estaci\xf3n\r")));
        // The literal is split because C is a hex digit: written together, the compiler would read
        // it as part of the escape.
        QVERIFY(commands.contains(QByteArray("!M1 UNITS=\xb0" "C\r")));
    }

    // A key a station sends may hold any character after its block's name, U+FFFF too (bytes EF BF BF): the
    // command text still ends, with the key's line once.
    void everyWalkEnds_data()
    {
        QTest::addColumn<QByteArray>("line");
        // U+FFFF is the highest value a QChar can have, so such a key sorts behind the ordinary
        // keys of its block. With the X after it, this one sorts even behind the block's name
        // followed by U+FFFF alone.
        QTest::newRow("script task") << QByteArray("!S1 \xEF\xBF\xBFX=1\r");
        QTest::newRow("variable") << QByteArray("!GP2 \xEF\xBF\xBF=1\r");
        QTest::newRow("measurement") << QByteArray("!M1 \xEF\xBF\xBF=1\r");
    }
    void everyWalkEnds()
    {
        QFETCH(QByteArray, line);
        useStation(843, 3447);
        TQV3Setup setup;
        setup.setSetupText(line);
        setup.programSetup.flatten(); // no longer over the store's defaults: every key is walked over
        const QByteArray commands = setup.getSetupCommands();
        // The line has to come back with the bytes it arrived in. A count of 0 would mean that it
        // was lost, 2 that it was written by two parts of the walk.
        QCOMPARE(commands.count(line), 1);
        // RECORDING is the last key of a command text, so finding it shows that the walk went on
        // past the odd key to the end.
        QVERIFY(commands.contains("!RECORDING="));
    }

    void mustSend_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("version"); // TQV3TestContext::kNoStation: none
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("key");
        // False does not mean that the key is left out of the text for good: a value that differs
        // from its default is written anyway. The column says whether the key goes out even at its
        // default.
        QTest::addColumn<bool>("forced");
        const QString qv3 = QStringLiteral("Quavon QV3-1");
        const QString lite = QStringLiteral("Quavon QV3-Lite");
        const QString sdi = QStringLiteral("Quavon QV3-SDI");
        const QString xmtr = QStringLiteral("Quavon QV3-XMTR");
        const QString k500 = QStringLiteral("Kyrex 500");
        const QString k100 = QStringLiteral("Kyrex 100");
        // These beginnings end in ";" so that a row can append settings of its own. What a row
        // does not name stays at its default, and several rows rely on that, for example on SHEF
        // as the format.
        const QString cellTx = QStringLiteral("TX1 ENABLE=On;TX1 RADIO TYPE=Cell;");
        const QString satTx = QStringLiteral("TX1 ENABLE=On;TX1 RADIO TYPE=Environmental Satellite;");
        const QString m1 = QStringLiteral("M1 ACTIVE=On;");

        // Firmware boundaries.
        const QString listening = QStringLiteral("CELL ENABLE=On;CELL LISTENING=On");
        // Revision 2881 of 8.20 is the boundary between two ways to set listening. Below it CELL
        // SMS LISTENING ONLY is forced, from it on ACCEPT SMS, and the four rows check both keys
        // on both sides.
        QTest::newRow("8.20 r2880 ACCEPT SMS") << qv3 << 820 << 2880 << listening << "ACCEPT SMS" << false;
        QTest::newRow("8.20 r2880 SMS only") << qv3 << 820 << 2880 << listening << "CELL SMS LISTENING ONLY" << true;
        QTest::newRow("8.20 r2881 ACCEPT SMS") << qv3 << 820 << 2881 << listening << "ACCEPT SMS" << true;
        QTest::newRow("8.20 r2881 SMS only") << qv3 << 820 << 2881 << listening << "CELL SMS LISTENING ONLY" << false;
        // With the version at the boundary and the revision unknown, the newer form is taken.
        QTest::newRow("8.20 r? ACCEPT SMS") << qv3 << 820 << -1 << listening << "ACCEPT TCPIP CONNECTS" << true;
        QTest::newRow("8.20 r? SMS only") << qv3 << 820 << -1 << listening << "CELL SMS LISTENING ONLY" << false;
        QTest::newRow("SMS only, not listening") << qv3 << 800 << 1 << "CELL LISTENING=Off" << "CELL SMS LISTENING ONLY"
                                                 << false;
        QTest::newRow("ACCEPT SMS, cell off") << qv3 << 843 << 1 << "CELL ENABLE=Off" << "ACCEPT SMS" << false;
        QTest::newRow("log header 8.05 r2257") << qv3 << 805 << 2257 << "" << "LOG HEADER FORMAT" << false;
        QTest::newRow("log header 8.05 r2258") << qv3 << 805 << 2258 << "" << "LOG HEADER FORMAT" << true;
        // The version is compared before the revision: 8.06 r1 is newer than 8.05 r2258 although 1
        // is the smaller number.
        QTest::newRow("log header 8.06 r1") << qv3 << 806 << 1 << "" << "LOG MEASUREMENT FORMAT" << true;
        // Unknown firmware counts as new enough for the log format keys.
        QTest::newRow("log header unknown") << qv3 << -1 << -1 << "" << "LOG DESCRIPTOR FORMAT" << true;

        // Station-level rows.
        QTest::newRow("no station forces all") << qv3 << TQV3TestContext::kNoStation << -1 << "" << "AUTO OUTPUT PORT" << true;
        // The same key as in the row above, now with a station. It was forced there only because
        // no station was present.
        QTest::newRow("never named") << qv3 << -1 << -1 << "" << "AUTO OUTPUT PORT" << false;
        QTest::newRow("GPS never named") << qv3 << -1 << -1 << "" << "GPS ENABLE" << false;
        QTest::newRow("always") << k100 << -1 << -1 << "" << "PREF2" << true;
        // The two outputs follow different lists of station types, so each has one row with a type
        // that has it forced and one with a type that does not.
        QTest::newRow("output 1 on Kyrex 500") << k500 << -1 << -1 << "" << "OUTPUT1 CONTROL" << true;
        QTest::newRow("output 1 on SDI") << sdi << -1 << -1 << "" << "OUTPUT1 CONTROL" << false;
        QTest::newRow("output 2 on Kyrex 100") << k100 << -1 << -1 << "" << "OUTPUT2 CONTROL" << false;
        QTest::newRow("output 2 on XMTR") << xmtr << -1 << -1 << "" << "OUTPUT2 CONTROL" << true;
        QTest::newRow("iridium off") << qv3 << -1 << -1 << "IRIDIUM ENABLE=Off" << "IRIDIUM MSG INTERVAL" << false;
        // The switch is written in lower case here and still counts as on.
        QTest::newRow("iridium on") << qv3 << -1 << -1 << "IRIDIUM ENABLE=on" << "IRIDIUM LISTENING" << true;
        QTest::newRow("cell password") << qv3 << -1 << -1 << "" << "CELL PASSWORD" << true;
        QTest::newRow("whitelist ip, whitelist off") << qv3 << -1 << -1 << "" << "WHITELIST IP3" << false;
        QTest::newRow("whitelist ip") << qv3 << -1 << -1 << "WHITELIST ENABLE=On" << "WHITELIST IP3" << true;
        // Needs two switches. The whitelist is on, but with TCP/IP connections refused the setting
        // is not forced.
        QTest::newRow("remote whitelist, no tcpip") << qv3 << -1 << -1 << "WHITELIST ENABLE=On;ACCEPT TCPIP CONNECTS=Off"
                                                    << "REMOTE WHITELIST CHANGE" << false;
        QTest::newRow("notify, notifications off") << qv3 << -1 << -1 << "" << "NOTIFY ON BOOT" << false;
        QTest::newRow("notify") << qv3 << -1 << -1 << "CELL NOTIFICATIONS ENABLE=On" << "SMS NOTIFY PHONE B" << true;
        QTest::newRow("passphrase, security off") << qv3 << -1 << -1 << "" << "WIFI PASSPHRASE" << false;
        QTest::newRow("passphrase") << qv3 << -1 << -1 << "WIFI SECURITY ENABLE=On" << "WIFI PASSPHRASE" << true;
        QTest::newRow("RS-485 slave on SDI") << sdi << -1 << -1 << "" << "MODBUS RS485 SLAVE ENABLE" << false;
        QTest::newRow("RS-485 slave on Kyrex 100") << k100 << -1 << -1 << "" << "MODBUS CELL SLAVE ENABLE" << true;
        QTest::newRow("RS-485 parity, slave on") << k500 << -1 << -1 << "MODBUS RS485 SLAVE ENABLE=On"
                                                 << "MODBUS RS485 PARITY" << true;
        QTest::newRow("RS-232 parity on SDI") << sdi << -1 << -1 << "MODBUS RS232 SLAVE ENABLE=On"
                                              << "MODBUS RS232 PARITY" << true;
        // The station type decides before the switch: the slave is on in this row and in the one
        // for the SDI, yet only the SDI has its RS-232 parity forced.
        QTest::newRow("RS-232 parity on XMTR") << xmtr << -1 << -1 << "MODBUS RS232 SLAVE ENABLE=On"
                                               << "MODBUS RS232 PARITY" << false;
        QTest::newRow("RS-232 slave on XMTR") << xmtr << -1 << -1 << "" << "MODBUS RS232 SLAVE ENABLE" << false;
        QTest::newRow("carrier firmware") << qv3 << -1 << -1 << "" << "CARRIER FIRMWARE" << true;

        // Transmitters.
        QTest::newRow("TX enable") << qv3 << -1 << -1 << "" << "TX3 ENABLE" << true;
        // An item's own switch is forced even while it is off; its other keys wait until it is on.
        QTest::newRow("TX disabled") << qv3 << -1 << -1 << "" << "TX1 RADIO TYPE" << false;
        QTest::newRow("TX satellite id") << qv3 << -1 << -1 << satTx << "TX1 SATELLITE ID" << true;
        QTest::newRow("TX satellite, case ignored") << qv3 << -1 << -1
                                                    << "TX1 ENABLE=On;TX1 RADIO TYPE=environmental satellite"
                                                    << "TX1 CHANNEL" << true;
        QTest::newRow("TX server path HTTP") << qv3 << -1 << -1 << cellTx + "TX1 MODE=HTTP Post" << "TX1 SERVER PATH"
                                             << true;
        // For the server path the case of the mode matters, while the data source two rows below
        // is forced for "ftp push" as well. Making all these comparisons ignore case would change
        // what is sent and fail this row.
        QTest::newRow("TX server path http") << qv3 << -1 << -1 << cellTx + "TX1 MODE=http post" << "TX1 SERVER PATH"
                                             << false;
        QTest::newRow("TX ftp path FTP") << qv3 << -1 << -1 << cellTx + "TX1 MODE=FTP Push" << "TX1 FTP PATH" << true;
        QTest::newRow("TX data source ftp") << qv3 << -1 << -1 << cellTx + "TX1 MODE=ftp push" << "TX1 DATA SOURCE"
                                            << true;
        QTest::newRow("TX data source internet") << qv3 << -1 << -1 << cellTx << "TX1 FTP MODE" << false;
        QTest::newRow("TX date format mis") << qv3 << -1 << -1 << satTx + "TX1 FORMAT=mis" << "TX1 DATE FORMAT" << true;
        QTest::newRow("TX date format shef") << qv3 << -1 << -1 << satTx << "TX1 DATE FORMAT" << false;
        QTest::newRow("TX append, ASCII Column") << qv3 << -1 << -1 << satTx + "TX1 FORMAT=ASCII Column"
                                                 << "TX1 APPEND BATT" << false;
        // The exact spelling "ASCII Column" leaves the appended values out. In lower case it is
        // not recognized by this rule, so the key stays forced as for other formats.
        QTest::newRow("TX append, ascii column") << qv3 << -1 << -1 << satTx + "TX1 FORMAT=ascii column"
                                                 << "TX1 APPEND BATT" << true;
        QTest::newRow("TX append, random") << qv3 << -1 << -1 << satTx + "TX1 KIND=Random" << "TX1 APPEND TX COUNT"
                                           << false;
        // Here the case of the kind is ignored, unlike the format in the rows above.
        QTest::newRow("TX burst, random") << qv3 << -1 << -1 << satTx + "TX1 KIND=random" << "TX1 BURST INTERVAL"
                                          << true;
        QTest::newRow("TX alarm interval") << qv3 << -1 << -1 << cellTx + "TX1 KIND=Alarm" << "TX1 ALARM INTERVAL"
                                           << true;
        QTest::newRow("TX scheduled time, alarm") << qv3 << -1 << -1 << cellTx + "TX1 KIND=Alarm"
                                                  << "TX1 SCHEDULED TIME" << false;
        QTest::newRow("TX centering GOES") << qv3 << -1 << -1 << satTx << "TX1 WINDOW CENTERING ENABLE" << true;
        // The satellite type is an additional condition: the radio is the same as in the row
        // before, whose type is left at its default.
        QTest::newRow("TX centering Argos") << qv3 << -1 << -1 << satTx + "TX1 SATELLITE TYPE=Argos 3"
                                            << "TX1 WINDOW CENTERING ENABLE" << false;
        QTest::newRow("TX insat id") << qv3 << -1 << -1 << satTx + "TX1 SATELLITE TYPE=insat 2" << "TX1 INSAT 2ND ID"
                                     << true;
        QTest::newRow("TX scd channel") << qv3 << -1 << -1 << satTx + "TX1 SATELLITE TYPE=Argos/SCD"
                                        << "TX1 SCD CHANNEL" << true;
        QTest::newRow("TX preamble never") << qv3 << -1 << -1 << satTx << "TX1 100 BPS PREAMBLE" << false;
        // The transmitter is enabled and of the right radio type, so it is the station type alone
        // that rules the key out.
        QTest::newRow("TX custom format on Lite") << lite << -1 << -1 << satTx << "TX1 CUSTOM SCRIPT FORMAT" << false;
        QTest::newRow("TX format function") << qv3 << -1 << -1 << satTx + "TX1 CUSTOM SCRIPT FORMAT=On"
                                            << "TX1 FORMAT FUNCTION" << true;
        QTest::newRow("TX retransmit iridium") << qv3 << -1 << -1 << "TX1 ENABLE=On;TX1 RADIO TYPE=Iridium"
                                               << "TX1 RETRANSMIT" << true;
        // The same key for two radio types: not forced over satellite, forced over cellular.
        QTest::newRow("TX alarm data, satellite") << qv3 << -1 << -1 << satTx << "TX1 TX ALARM DATA" << false;
        QTest::newRow("TX alarm data, cell") << qv3 << -1 << -1 << cellTx << "TX1 TX ALARM DATA" << true;

        // Measurements.
        QTest::newRow("M active") << k100 << -1 << -1 << "" << "M7 ACTIVE" << true;
        QTest::newRow("M inactive label") << qv3 << -1 << -1 << "" << "M1 LABEL" << false;
        QTest::newRow("M label") << qv3 << -1 << -1 << m1 << "M1 LABEL" << true;
        // Two values decide, the measurement type and the Modbus value. Left at its default the
        // value is short, which does not need this key; Long does and Discrete In again does not.
        QTest::newRow("M msw, short") << qv3 << -1 << -1 << m1 + "M1 MEAS TYPE=Modbus" << "M1 MODBUS MSW" << false;
        QTest::newRow("M msw, long") << qv3 << -1 << -1 << m1 + "M1 MEAS TYPE=Modbus;M1 MODBUS VALUE=Long"
                                     << "M1 MODBUS MSW" << true;
        QTest::newRow("M msw, discrete") << qv3 << -1 << -1 << m1 + "M1 MEAS TYPE=Modbus;M1 MODBUS VALUE=Discrete In"
                                         << "M1 MODBUS MSW" << false;
        QTest::newRow("M modbus port") << qv3 << -1 << -1 << m1 + "M1 MEAS TYPE=modbus" << "M1 MODBUS PORT" << true;
        QTest::newRow("M modbus port, SDI-12") << qv3 << -1 << -1 << m1 << "M1 MODBUS PORT" << false;
        // SUBSAMPLES needs averaging and a sampling interval other than zero. An interval of 0
        // fails the second condition, and text that is no number is treated like 0 in the next
        // row.
        QTest::newRow("M subsamples, interval 0") << qv3 << -1 << -1
                                                  << m1 + "M1 AVERAGING TIME=00:01:00;M1 SAMPLING INTERVAL=0"
                                                  << "M1 SUBSAMPLES" << false;
        QTest::newRow("M subsamples, no number") << qv3 << -1 << -1
                                                 << m1 + "M1 AVERAGING TIME=00:01:00;M1 SAMPLING INTERVAL=abc"
                                                 << "M1 SUBSAMPLES" << false;
        // The interval itself depends on averaging alone, so it is sent even when its value is 0.
        QTest::newRow("M sampling interval") << qv3 << -1 << -1 << m1 + "M1 AVERAGING TIME=00:01:00;M1 SAMPLING INTERVAL=0"
                                             << "M1 SAMPLING INTERVAL" << true;
        QTest::newRow("M subsamples") << qv3 << -1 << -1 << m1 + "M1 AVERAGING TIME=00:01:00" << "M1 SUBSAMPLES"
                                      << true;
        QTest::newRow("M result, no averaging") << qv3 << -1 << -1 << m1 << "M1 RESULT" << false;
        // Averaging is on in this row, so it is the type Wind that takes RESULT out.
        QTest::newRow("M result, wind") << qv3 << -1 << -1 << m1 + "M1 AVERAGING TIME=00:01:00;M1 MEAS TYPE=Wind"
                                        << "M1 RESULT" << false;
        QTest::newRow("M duration, individual") << qv3 << -1 << -1 << "M2 ACTIVE=On;M2 TX DATA CONTENT3=Individual"
                                                << "M2 TX DATA DURATION3" << true;
        // The digit at the end ties the keys together: the content of transmitter 1 says nothing
        // about the duration of transmitter 3.
        QTest::newRow("M duration, other transmitter") << qv3 << -1 << -1 << "M2 ACTIVE=On;M2 TX DATA CONTENT1=Individual"
                                                       << "M2 TX DATA DURATION3" << false;
        QTest::newRow("M values to tx, last") << qv3 << -1 << -1 << m1 << "M1 NUMBER OF VALUES TO TX2" << true;
        QTest::newRow("M content") << k100 << -1 << -1 << m1 << "M1 TX DATA CONTENT8" << true;
        QTest::newRow("M frequency input") << qv3 << -1 << -1 << m1 + "M1 MEAS TYPE=Digital;M1 DIGITAL TYPE=Frequency 1"
                                           << "M1 DC HIGH OR AC LOW" << true;
        // Wind alone is not enough. The wind type has to name a frequency input, as in the next
        // row.
        QTest::newRow("M wind without wind type") << qv3 << -1 << -1 << m1 + "M1 MEAS TYPE=Wind"
                                                  << "M1 DC HIGH OR AC LOW" << false;
        QTest::newRow("M wind frequency") << qv3 << -1 << -1
                                          << m1 + "M1 MEAS TYPE=Wind;M1 WIND TYPE=Wind Speed Freq DIN1"
                                          << "M1 DC HIGH OR AC LOW" << true;
        QTest::newRow("M counter") << qv3 << -1 << -1 << m1 + "M1 MEAS TYPE=Digital;M1 DIGITAL TYPE=Counter 1"
                                   << "M1 ROLLOVER" << true;
        // The value is longer than "Diff", so the rule cannot be a plain comparison with that
        // word. "Counter 1" in the row above is of the same kind.
        QTest::newRow("M input range diff") << qv3 << -1 << -1 << m1 + "M1 MEAS TYPE=Analog;M1 ANALOG TYPE=Diff 39mV"
                                            << "M1 INPUT RANGE" << true;
        QTest::newRow("M input range single") << qv3 << -1 << -1 << m1 + "M1 MEAS TYPE=Analog" << "M1 INPUT RANGE"
                                              << false;
        QTest::newRow("M meta index") << qv3 << -1 << -1 << m1 + "M1 MEAS TYPE=Meta" << "M1 META INDEX" << true;
        QTest::newRow("M speed index") << qv3 << -1 << -1 << m1 + "M1 MEAS TYPE=Wind" << "M1 SPEED INDEX" << true;
        QTest::newRow("M warmup digital") << qv3 << -1 << -1 << m1 + "M1 MEAS TYPE=Digital" << "M1 WARMUP" << true;
        QTest::newRow("M warmup wind") << qv3 << -1 << -1 << m1 + "M1 MEAS TYPE=Wind" << "M1 WARMUP" << false;
        // With the reset left at its default none of the day and month keys is forced; choosing
        // Monthly in the next row brings in the month.
        QTest::newRow("M accu reset off") << qv3 << -1 << -1 << m1 + "M1 MEAS TYPE=Precip Accumulation"
                                          << "M1 ACCU RESET DAY" << false;
        QTest::newRow("M accu reset on") << qv3 << -1 << -1
                                         << m1 + "M1 MEAS TYPE=Precip Accumulation;M1 ACCUMULATION RESET=Monthly"
                                         << "M1 ACCU RESET MONTH" << true;
        QTest::newRow("M threshold of its alarm") << qv3 << -1 << -1 << m1 + "M1 ALARM 2 TYPE=High"
                                                  << "M1 ALARM 2 THRESHOLD" << true;
        // A threshold belongs to its own alarm: alarm 1 being in use does not force the threshold
        // of alarm 2.
        QTest::newRow("M threshold of another") << qv3 << -1 << -1 << m1 + "M1 ALARM 1 TYPE=High"
                                                << "M1 ALARM 2 THRESHOLD" << false;
        // The deadband is shared by the alarms, so alarm 3 on its own is enough to force it.
        QTest::newRow("M alarm deadband") << qv3 << -1 << -1 << m1 + "M1 ALARM 3 TYPE=Low" << "M1 ALARM DEADBAND"
                                          << true;
        QTest::newRow("M roc interval") << qv3 << -1 << -1 << m1 + "M1 ALARM 3 TYPE=ROC Rise" << "M1 ALARM ROC INTERVAL"
                                        << true;
        QTest::newRow("M roc interval, high") << qv3 << -1 << -1 << m1 + "M1 ALARM 3 TYPE=High"
                                              << "M1 ALARM ROC INTERVAL" << false;
        QTest::newRow("M equation") << qv3 << -1 << -1 << m1 + "M1 USE EQUATION=On" << "M1 EQUATION" << true;
        QTest::newRow("M use script on Kyrex 100") << k100 << -1 << -1 << m1 << "M1 USE SCRIPT" << false;
        QTest::newRow("M use script") << qv3 << -1 << -1 << m1 << "M1 USE SCRIPT" << true;
        // A name that no rule knows is not forced, even in a block that is switched on.
        QTest::newRow("M unknown name") << qv3 << -1 << -1 << m1 << "M1 COLOUR" << false;

        // Script tasks and variables.
        QTest::newRow("S active") << qv3 << -1 << -1 << "" << "S4 ACTIVE" << true;
        // Script tasks depend on the station type, and that goes for the switch too: unlike M7
        // ACTIVE or TX3 ENABLE it is not forced on every type.
        QTest::newRow("S active on Lite") << lite << -1 << -1 << "" << "S4 ACTIVE" << false;
        QTest::newRow("S label") << qv3 << -1 << -1 << "S1 ACTIVE=On" << "S1 LABEL" << true;
        QTest::newRow("S label on Kyrex 100") << k100 << -1 << -1 << "S1 ACTIVE=On" << "S1 LABEL" << false;
        QTest::newRow("S scheduled time") << qv3 << -1 << -1 << "S1 ACTIVE=On" << "S1 SCHEDULED TIME" << true;
        QTest::newRow("S scheduled time, alarm") << qv3 << -1 << -1 << "S1 ACTIVE=On;S1 TRIGGER=On Alarm"
                                                 << "S1 SCHEDULED TIME" << false;
        // Variables have their own list of types. The Lite has them without having script tasks.
        QTest::newRow("GP on Lite") << lite << -1 << -1 << "" << "GP1 VALUE" << true;
        QTest::newRow("GP on Kyrex 100") << k100 << -1 << -1 << "" << "GP1 VALUE" << false;
    }
    void mustSend()
    {
        QFETCH(QString, type);
        QFETCH(int, version);
        QFETCH(int, revision);
        QFETCH(QString, settings);
        QFETCH(QString, key);
        QFETCH(bool, forced);
        // Type and firmware are in place before the setup is built and asked, since the answer
        // depends on both of them and on the values of the row.
        m_env->record.type = type;
        useStation(version, revision);
        TQV3Setup setup;
        apply(setup, settings);
        QCOMPARE(setup.mustSendKey(key), forced);
    }

    void cloudDecodeUpdate_data()
    {
        QTest::addColumn<QString>("both");    // the program's and the station's setup
        QTest::addColumn<QString>("program"); // then these program changes
        QTest::addColumn<bool>("update");
        // Names no protocol, so the default applies, which is the cloud. Rows for another protocol
        // have to set it themselves.
        const QString cloudTx = QStringLiteral("TX1 RADIO TYPE=Cell;TX1 ENABLE=On;");
        QTest::newRow("no cellular transmitter") << "" << "STATION NAME=New" << false;
        QTest::newRow("cellular, not enabled") << "TX1 RADIO TYPE=Cell" << "STATION NAME=New" << false;
        QTest::newRow("cellular, other protocol") << cloudTx + "TX1 PROTOCOL=FTP" << "STATION NAME=New" << false;
        QTest::newRow("enabling a cloud transmitter") << "TX1 RADIO TYPE=Cell" << "TX1 ENABLE=On" << true;
        QTest::newRow("switching to the cloud") << cloudTx + "TX1 PROTOCOL=FTP" << "TX1 PROTOCOL=Nimbrel Cloud" << true;
        // Leaving the cloud protocol counts as a change as well, so the setup before the change is
        // looked at and not only the one after it.
        QTest::newRow("switching away") << cloudTx << "TX1 PROTOCOL=FTP" << true;
        // Compare with the row above: once the transmitter is no longer cellular there is no
        // update, even though the station is renamed at the same time.
        QTest::newRow("radio no longer cellular") << cloudTx << "TX1 RADIO TYPE=Iridium;STATION NAME=New" << false;
        QTest::newRow("renamed") << cloudTx << "STATION NAME=New" << true;
        QTest::newRow("time offset") << cloudTx << "LOCAL TIME OFFSET=-5" << true;
        // Letter case counts in a password. For the format in the next row it does not, so "shef"
        // equals the default.
        QTest::newRow("password case") << cloudTx + "TX1 SERVER PASSWORD=abc" << "TX1 SERVER PASSWORD=ABC" << true;
        QTest::newRow("format case only") << cloudTx << "TX1 FORMAT=shef" << false;
        QTest::newRow("format") << cloudTx << "TX1 FORMAT=CSV" << true;
        QTest::newRow("M3 made active") << cloudTx << "M3 ACTIVE=On" << true;
        QTest::newRow("active case only") << cloudTx + "M3 ACTIVE=On" << "M3 ACTIVE=ON" << false;
        QTest::newRow("M3 switched off") << cloudTx + "M3 ACTIVE=On" << "M3 ACTIVE=Off" << true;
        // Label and units leave the decoding as it is. The number of right digits in the next row
        // does not.
        QTest::newRow("label and units") << cloudTx + "M3 ACTIVE=On" << "M3 LABEL=Flow;M3 UNITS=l/s" << false;
        QTest::newRow("right digits") << cloudTx + "M3 ACTIVE=On" << "M3 RIGHT DIGITS=3" << true;
        // The interval matters only for a content that uses it. At the default content it does
        // not, with Individual in the next row it does.
        QTest::newRow("interval, all logged") << cloudTx + "M3 ACTIVE=On" << "M3 TX DATA INTERVAL1=00:30:00" << false;
        QTest::newRow("interval, individual") << cloudTx + "M3 ACTIVE=On;M3 TX DATA CONTENT1=Individual"
                                              << "M3 TX DATA INTERVAL1=00:30:00" << true;
        // The cloud transmitter is TX1, yet the content and number of values for transmitter 8
        // count too.
        QTest::newRow("values, last") << cloudTx + "M3 ACTIVE=On;M3 TX DATA CONTENT8=Last"
                                      << "M3 NUMBER OF VALUES TO TX8=4" << true;
        // Changes to a measurement that is off do not matter. Switching it on or off does, as the
        // M3 rows above show.
        QTest::newRow("inactive measurement") << cloudTx << "M3 MEAS INTERVAL=00:05:00" << false;
    }
    void cloudDecodeUpdate()
    {
        QFETCH(QString, both);
        QFETCH(QString, program);
        QFETCH(bool, update);
        TQV3Setup setup;
        apply(setup, both);
        // Makes both sides equal, as after reading a station. The check that follows has to be
        // false in each row, with a cloud transmitter or without, so that a later true can only
        // come from the "program" column.
        setup.stationSetup = setup.programSetup;
        QVERIFY(!setup.requiresCloudDecodeUpdate());
        apply(setup, program);
        QCOMPARE(setup.requiresCloudDecodeUpdate(), update);
    }

    void legacyFileConverted()
    {
        QByteArray text = readFile(QStringLiteral("legacy_kyrex500.txt"));
        // An unreadable file would be empty, and an empty text stays empty on conversion. This
        // check names the missing file first.
        QVERIFY(!text.isEmpty());
        TQV3Setup::convertLegacySetup(text);
        // The input was read with LF ends; converted text has CR LF, after the last line too.
        QVERIFY(text.endsWith("\r\n"));
        const QStringList lines = QString::fromLatin1(text).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        const QStringList expected = QString::fromLatin1(readFile(QStringLiteral("legacy_kyrex500.expected.txt")))
                                         .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines, expected);
    }

    void legacyConversion_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("output");
        // The line that conversion adds for a transmitter when an old file does not name its radio
        // type. It sorts behind the other TX1 keys used here, so it can simply be appended to the
        // expected text.
        const QByteArray radio("!TX1 RADIO TYPE=Cell\r\n");
        QTest::newRow("empty stays empty") << QByteArray() << QByteArray();
        // Text already in the newer form is left alone: the CR ends stay, TX2 stays ahead of TX1,
        // and no radio type is added.
        QTest::newRow("QV3 form unchanged") << QByteArray("!TX2 MAIN SERVER=h\r!TX1 FORMAT=SHEF\r!M1 TX DATA CONTENT2=Last\r")
                                            << QByteArray("!TX2 MAIN SERVER=h\r!TX1 FORMAT=SHEF\r!M1 TX DATA CONTENT2=Last\r");
        // The old TX ENABLE becomes TX1 ENABLE, while the radio type in the file is kept and not
        // overruled by Cell.
        QTest::newRow("own radio type kept") << QByteArray("!TX ENABLE=On\n!TX1 RADIO TYPE=Iridium\n")
                                             << QByteArray("!TX1 ENABLE=On\r\n!TX1 RADIO TYPE=Iridium\r\n");
        QTest::newRow("lower case, blanks") << QByteArray("!tx enable=  Stage \n")
                                            << QByteArray("!TX1 ENABLE=Stage\r\n") + radio;
        // The length is given because a QByteArray made from a plain literal would end at the zero
        // byte. The 19 bytes are 7 for the first line, 1 for the zero and 11 for the second line,
        // which conversion drops.
        QTest::newRow("after a zero byte") << QByteArray("!APN=a\n\0!SIM PIN=9\n", 19)
                                           << QByteArray("!CELL APN=a\r\n") + radio;
        QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbf!APN=a\n") << QByteArray("!CELL APN=a\r\n") + radio;
        QTest::newRow("Latin-1 file") << QByteArray("!APN=x\n!M1 UNITS=\xb0" "C\n")
                                      << QByteArray("!CELL APN=x\r\n!M1 UNITS=\xb0" "C\r\n") + radio;
        // The two bytes C2 B0 of the degree sign become the single B0, the same result as from the
        // Latin-1 file above.
        QTest::newRow("UTF-8 file") << QByteArray("!APN=x\n!M1 UNITS=\xc2\xb0" "C\n")
                                    << QByteArray("!CELL APN=x\r\n!M1 UNITS=\xb0" "C\r\n") + radio;
        // The server for 3 is enough to bring in a third transmitter. Settings without a number
        // then go to each transmitter in use: TX ENABLE and the data content appear for 1 and 3
        // but not for 2, which has no server. The result is in key order.
        QTest::newRow("third transmitter")
            << QByteArray("!MAIN SERVER3=h3\n!TX ENABLE=On\n!M2 TX DATA CONTENT=Last\n")
            << QByteArray("!M2 TX DATA CONTENT1=Last\r\n!M2 TX DATA CONTENT3=Last\r\n!TX1 ENABLE=On\r\n") + radio
                   + QByteArray("!TX3 ENABLE=On\r\n!TX3 MAIN SERVER=h3\r\n!TX3 RADIO TYPE=Cell\r\n");
        QTest::newRow("former server, web form") << QByteArray("!BACKUP SERVER=www.Data.Tavrin.com\n")
                                                 << QByteArray("!TX1 BACKUP SERVER=ingest.nimbrelcloud.com\r\n") + radio;
        // The one change made to text in the newer form: the server is moved, while line ends and
        // order stay.
        QTest::newRow("QV3 form, former server") << QByteArray("!TX1 FORMAT=SHEF\r!TX2 MAIN SERVER=data.tavrin.com\r")
                                                 << QByteArray("!TX1 FORMAT=SHEF\r!TX2 MAIN SERVER=ingest.nimbrelcloud.com\r");
        QTest::newRow("without the mark") << QByteArray("TX MODE=FTP\nAPN=web\n")
                                          << QByteArray("!CELL APN=web\r\n!TX1 MODE=FTP\r\n") + radio;
        // Blanks are removed on both sides of the key and of the value before the key is looked
        // up. TX MODE has no number and goes to both transmitters, since MAIN SERVER2 brings in
        // the second one.
        QTest::newRow("blanks around the key")
            << QByteArray("  !TX MODE =FTP\n! MAIN SERVER2 = data.tavrin.com \n!M1 TX DATA CONTENT =Last\n")
            << QByteArray("!M1 TX DATA CONTENT1=Last\r\n!M1 TX DATA CONTENT2=Last\r\n!TX1 MODE=FTP\r\n") + radio
                   + QByteArray("!TX2 MAIN SERVER=ingest.nimbrelcloud.com\r\n!TX2 MODE=FTP\r\n!TX2 RADIO TYPE=Cell\r\n");
        QTest::newRow("a short key is no setting") << QByteArray("A=1\n!APN=a\n") << QByteArray("!CELL APN=a\r\n") + radio;
        // Each line keeps its own encoding; what Latin-1 cannot hold stays as it is, for the import check to refuse.
        QTest::newRow("one stray byte") << QByteArray("!APN=\xff\n!M1 UNITS=\xc2\xb0" "C\n")
                                        << QByteArray("!CELL APN=\xff\r\n!M1 UNITS=\xb0" "C\r\n") + radio;
        // The euro sign, E2 82 AC in UTF-8, has no place in Latin-1, so the line keeps its three
        // bytes. The line before it is converted as usual.
        QTest::newRow("outside Latin-1") << QByteArray("!APN=x\n!STATION NAME=Weir \xe2\x82\xac" "1\n")
                                         << QByteArray("!CELL APN=x\r\n!STATION NAME=Weir \xe2\x82\xac" "1\r\n") + radio;
        // Keys are put in capitals by their ASCII letters only: m1 becomes M1. The capitals of the
        // bytes B5 and FF, µ and ÿ in Latin-1, lie outside that set, so both have to stay as they
        // are.
        QTest::newRow("key letter beyond ASCII") << QByteArray("!APN=a\n!m1 \xb5\xff=1\n")
                                                 << QByteArray("!CELL APN=a\r\n!M1 \xb5\xff=1\r\n") + radio;
    }
    void legacyConversion()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, output);
        TQV3Setup::convertLegacySetup(input);
        QCOMPARE(input, output);
    }
};

// Supplies main(). The .moc file is included after it because the class with Q_OBJECT is defined
// in this source file and not in a header.
QUILLMAR_TEST_MAIN(TestTQV3SetupSend)
#include "tst_tqv3setupsend.moc"
