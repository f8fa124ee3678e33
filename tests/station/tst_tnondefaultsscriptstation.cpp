/*
 * Tests how a station tells apart the functions its script defines and those its setup asks for. A
 * small station class supplies the schema and fixed answers, while the base class does the work:
 * setScript() and loadSetup() lead to a scan that fills scriptFunctions and the name lists, and to
 * a search that sets these against the setup. Tests that store or load set up a TTestStationRecord
 * before the station and look there for what was stored. Others write the station's fields
 * directly, which skips storing and scanning, so they call the parse or search method themselves.
 */
#include "tnondefaultsscriptstation.h"
#include "tqv3testschema.h"
#include "ttestenv.h"
#include "tteststationrecord.h"

#include "tdebuglines.h"

#include <QtTest>

namespace {

// A script family for the tests: 32 measurements, 8 script tasks, a switch for script support, and a usage
// text of the function's name where the setup names it in measurement 1 (the family's rule is its own).
class TScriptTestStation : public TNonDefaultsScriptStation
{
public:
    // The base class is built before the member schema, so its constructor may keep the pointer
    // but not use what it points to. The lambda copies txCount, which is gone once the constructor
    // returns.
    explicit TScriptTestStation(int txCount = 8)
        : TNonDefaultsScriptStation(&schema)
        , schema([txCount] { return txCount; })
    {
        for (int i = 0; i < 32; ++i) {
            currentData.append(TReading());
            sensorMetaData.append(TSensorMetaData());
        }
    }

    QString getVersionCommand() override { return QStringLiteral("!VER"); }
    QString getStatusCommand() override { return QStringLiteral("!STATUS"); }
    bool parseStatus() override { return true; }
    QString getTxStatusCommand() override { return QString(); }
    QString getScriptTaskStatusCommand() override { return QString(); }
    bool parseScriptTaskStatus(const QString &) override { return true; }
    QString getCurrentDataCommand() override { return QString(); }
    bool parseCurrentData(const QString &) override { return true; }
    QString getSetupCommand() override { return QString(); }
    int getActiveMeasurementCount() override { return 0; }
    int getMeasurementCount() override { return 32; }
    QStringList getMeasurementIds() override { return {}; }
    QStringList getMeasurementLabels() override { return {}; }
    QStringList getMeasurementUnits() override { return {}; }
    QStringList getMeasurementErrorValueIndicators() override { return {}; }
    QString getRecordingCommand(bool) override { return QString(); }
    QString getDefaultWiringDiagramSource(int) override { return QString(); }
    bool supportsScripts() override { return scripts; }
    int getScriptTaskCount() override { return 8; }
    // Returns an empty text for an unused function. The type is compared as well as the name, so a
    // task or a format function that shares its name with M1's function is not counted as used.
    QString getScriptFunctionUsage(const QString &name, const QString &type) override
    {
        return type == QLatin1String("Measurement") && setup->value(QStringLiteral("M1 SCRIPT FUNCTION")) == name
            ? QStringLiteral("M1")
            : QString();
    }

    // Open to the tests, which write programSetup directly. Such writes are not followed by a new
    // search for missing functions, unlike setScript().
    TQV3TestSchema schema;
    bool scripts = true;
};

// "type name [declaration]" for each function found, in script order.
QStringList describe(const QList<TScriptFunctionInfo> &functions)
{
    // Turning each function into one text lets the tests compare whole lists in order, without a
    // comparison operator for TScriptFunctionInfo.
    QStringList out;
    for (const TScriptFunctionInfo &f : functions)
        out << f.type + QLatin1Char(' ') + f.name + QStringLiteral(" [") + f.declaration + QLatin1Char(']');
    return out;
}

} // namespace

// The script station: finding decorated functions in a script, the functions the setup names but the script
// lacks, the station's "!SCRIPT DIR" reply, and the script's part in the setup's changed state.
class TestTNonDefaultsScriptStation : public QObject
{
    Q_OBJECT

    // The checks below expect some of the program's debug lines: they are on whatever rules the run was given.
    TDebugLines m_debugLines;

private slots:
    void scan_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QStringList>("functions");
        QTest::newRow("measurement") << QByteArray("import sys\n@MEASUREMENT\ndef level(x):\n    return x\n")
                                     << QStringList{"Measurement level [level(x)]"};
        // The decorator also matches in lower case, but the type is reported in one fixed
        // spelling.
        QTest::newRow("lower-case decorator") << QByteArray("@task\ndef flush():\n    pass\n")
                                              << QStringList{"Task flush [flush()]"};
        QTest::newRow("all three types")
            << QByteArray("@TXFORMAT\ndef fmt(v):\n@TASK\ndef t():\n@MEASUREMENT\ndef m():\n")
            << QStringList{"TxFormat fmt [fmt(v)]", "Task t [t()]", "Measurement m [m()]"};
        // The decorator has to be the whole line: with one trailing blank it is not recognised.
        QTest::newRow("decorator with a trailing blank") << QByteArray("@TASK \ndef f():\n") << QStringList{};
        QTest::newRow("decorator on the last line") << QByteArray("x = 1\n@TASK") << QStringList{};
        QTest::newRow("decorator before the final line feed") << QByteArray("x = 1\n@TASK\n") << QStringList{};
        // The line after a decorator is used up whether or not it is a valid definition. The scan
        // goes on behind it, which is why the second decorator and g are found.
        QTest::newRow("indented definition, skipped")
            << QByteArray("@TASK\n    def f():\n@TASK\ndef g():\n") << QStringList{"Task g [g()]"};
        // The first decorator uses up the second as its definition line. What follows is then a
        // plain definition without a decorator, so g is not listed.
        QTest::newRow("decorator as the skipped line") << QByteArray("@TASK\n@TASK\ndef g():\n") << QStringList{};
        QTest::newRow("blank after the colon") << QByteArray("@TASK\ndef f(): \n") << QStringList{};
        // The declaration drops the colons, both those of the annotations and the one at the end:
        // value: float becomes value float.
        QTest::newRow("annotated definition")
            << QByteArray("@TXFORMAT\ndef fmt(value: float, n: int) -> str:\n    return ''\n")
            << QStringList{"TxFormat fmt [fmt(value float, n int) -> str]"};
        // The name ends at the parenthesis; without one, the whole text before the colon is the
        // name.
        QTest::newRow("no parentheses") << QByteArray("@TASK\ndef tick:\n") << QStringList{"Task tick [tick]"};
        QTest::newRow("no name before the parenthesis") << QByteArray("@TASK\ndef (x):\n@TASK\ndef ():\n")
                                                        << QStringList{};
        QTest::newRow("CR LF line ends")
            << QByteArray("import sys\r\n@MEASUREMENT\r\ndef level(x):\r\n    return x\r\n@Task\r\ndef t():\r\n")
            << QStringList{"Measurement level [level(x)]", "Task t [t()]"};
        // The length 20 covers both lines, the zero byte and the junk behind it, 6 + 8 + 1 + 4 +
        // 1; without it the array would end at the zero byte and the row would test nothing.
        QTest::newRow("text after NUL ignored") << QByteArray("@TASK\ndef t():\0junk\n", 20)
                                                << QStringList{"Task t [t()]"};
    }
    void scan()
    {
        QFETCH(QByteArray, script);
        QFETCH(QStringList, functions);
        TScriptTestStation station;
        // Writing the field directly needs no station record, as setScript() with its storing is
        // left out.
        station.script = script;
        station.parseScriptDetails();
        QCOMPARE(describe(station.scriptFunctions), functions);
    }

    void functionCode_data()
    {
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<QByteArray>("tailCode");
        QTest::newRow("LF") << QByteArray("\n") << QByteArray("@TASK\ndef flush():\n    pass")
                            << QByteArray("@TASK\ndef flush():\n    pass");
        // The carriage returns stay in the code, although the declarations come out without them.
        QTest::newRow("CR LF") << QByteArray("\r\n") << QByteArray("@TASK\r\ndef flush():\r\n    pass")
                               << QByteArray("@TASK\r\ndef flush():\r\n    pass");
        // The empty last line after a final line feed is followed by a line feed of its own.
        QTest::newRow("final line feed") << QByteArray("\n") << QByteArray("@TASK\ndef flush():\n    pass\n")
                                         << QByteArray("@TASK\ndef flush():\n    pass\n\n");
        // The definition line always ends with a line feed, even as the script's last line.
        QTest::newRow("definition last") << QByteArray("\n") << QByteArray("@TASK\ndef flush():")
                                         << QByteArray("@TASK\ndef flush():\n");
    }
    void functionCode()
    {
        QFETCH(QByteArray, lineEnd);
        QFETCH(QByteArray, tail);
        QFETCH(QByteArray, tailCode);
        // This is the expected code of the first function: decorator, definition, body, the blank
        // line and the undecorated helper, up to the next decorator.
        const QByteArray first = "@MEASUREMENT" + lineEnd + "def level(x):" + lineEnd + "    return x" + lineEnd
            + lineEnd + "def helper():" + lineEnd + "    pass" + lineEnd;
        TScriptTestStation station;
        station.script = "# header" + lineEnd + first + tail;
        station.parseScriptDetails();
        QCOMPARE(station.scriptFunctions.size(), 2);
        // Undecorated code after a function belongs to it; the header before the first one to none.
        QCOMPARE(station.scriptFunctions.at(0).code, QString::fromUtf8(first));
        QCOMPARE(station.scriptFunctions.at(1).code, QString::fromUtf8(tailCode));
        // Each name list starts with an empty entry, so the first function sits at index 1 and a
        // type without functions still has one entry.
        QCOMPARE(station.measurementFunctionNames, (QStringList{QString(), "level"}));
        QCOMPARE(station.taskFunctionNames, (QStringList{QString(), "flush"}));
        QCOMPARE(station.txFormatFunctionNames, QStringList{QString()});
    }

    void missingFunctions()
    {
        TTestStationRecord record;
        TScriptTestStation station;
        // A reference into the schema: everything written here has to be in place before
        // setScript() below, since that call also searches for missing functions.
        TNonDefaultsSetup::Map &s = station.schema.programSetup;
        // M1 names a measurement function by its exact name: present; M6 names it in other letter case, a name
        // the script does not define: missing.
        s["M1 USE SCRIPT"] = "ON";
        s["M1 ACTIVE"] = "On";
        s["M1 SCRIPT FUNCTION"] = "level";
        s["M6 USE SCRIPT"] = "ON";
        s["M6 ACTIVE"] = "ON";
        s["M6 SCRIPT FUNCTION"] = "LEVEL";
        // M2 names a function the script has only as a task: missing.
        s["M2 USE SCRIPT"] = "ON";
        s["M2 ACTIVE"] = "ON";
        s["M2 SCRIPT FUNCTION"] = "flush";
        // M3 inactive, M4 without a function name: never missing.
        s["M3 USE SCRIPT"] = "ON";
        s["M3 SCRIPT FUNCTION"] = "ghost";
        s["M4 USE SCRIPT"] = "ON";
        s["M4 ACTIVE"] = "ON";
        // The same missing name twice gives two entries.
        s["M5 USE SCRIPT"] = "ON";
        s["M5 ACTIVE"] = "ON";
        s["M5 SCRIPT FUNCTION"] = "flush";
        s["S2 ACTIVE"] = "ON";
        // cleanup is not in the script at all; Flush of S3 differs from flush in its first letter
        // and counts as missing, while S4 matches exactly.
        s["S2 SCRIPT FUNCTION"] = "cleanup";
        s["S3 ACTIVE"] = "ON";
        s["S3 SCRIPT FUNCTION"] = "Flush";
        s["S4 ACTIVE"] = "ON";
        s["S4 SCRIPT FUNCTION"] = "flush";
        s["TX2 ENABLE"] = "ON";
        s["TX2 CUSTOM SCRIPT FORMAT"] = "ON";
        s["TX2 FORMAT FUNCTION"] = "pack";
        s["TX3 ENABLE"] = "ON";
        s["TX3 CUSTOM SCRIPT FORMAT"] = "ON";
        s["TX3 FORMAT FUNCTION"] = "Fmt";
        station.setScript("@MEASUREMENT\ndef level(x):\n@TASK\ndef flush():\n@TXFORMAT\ndef fmt(v):\n");
        // The order is by type, then by number, not by the order of writing: M2, M5 and M6, then
        // S2 and S3, then TX2 and TX3. Having no definition, a missing function shows its name as
        // its declaration.
        QCOMPARE(describe(station.missingScriptFunctions),
                 (QStringList{"Measurement flush [flush]", "Measurement flush [flush]", "Measurement LEVEL [LEVEL]",
                              "Task cleanup [cleanup]", "Task Flush [Flush]", "TxFormat pack [pack]",
                              "TxFormat Fmt [Fmt]"}));
        TScriptFunctionInfo info;
        QVERIFY(station.getMissingScriptFunction(6, info));
        QCOMPARE(info.name, QStringLiteral("Fmt"));
        QVERIFY(info.code.isEmpty());
        QVERIFY(!station.getMissingScriptFunction(7, info));
        QVERIFY(!station.getMissingScriptFunction(-1, info));
        // The two failed calls have left the earlier result in place.
        QCOMPARE(info.name, QStringLiteral("Fmt"));
    }

    void transmitterWalkStopsAtFirstUnknown()
    {
        TTestStationRecord record;
        TScriptTestStation station(4);
        TNonDefaultsSetup::Map &s = station.schema.programSetup;
        s["TX4 ENABLE"] = "ON";
        s["TX4 CUSTOM SCRIPT FORMAT"] = "ON";
        s["TX4 FORMAT FUNCTION"] = "four";
        // A transmitter beyond the schema's, known only after a gap: never examined.
        s.remove("TX3 CUSTOM SCRIPT FORMAT");
        // TX4 asks for a function that the empty script lacks, but the walk ends at TX3, whose key
        // is absent.
        station.findMissingScriptFunctions();
        QVERIFY(station.missingScriptFunctions.isEmpty());
        // An absent key and OFF differ: OFF only passes over TX3, and the walk goes on to TX4.
        s["TX3 CUSTOM SCRIPT FORMAT"] = "OFF";
        station.findMissingScriptFunctions();
        QCOMPARE(describe(station.missingScriptFunctions), QStringList{"TxFormat four [four]"});
    }

    void parseScriptDir_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("name");
        QTest::addColumn<quint32>("size");
        QTest::addColumn<quint32>("crc");
        QTest::addColumn<bool>("logged");
        QTest::newRow("hexadecimal") << "station.py,1024,0x352441C2" << "station.py" << 1024u << 0x352441C2u << false;
        // 891568578 is 0x352441C2 in decimal; the prefix alone tells how the checksum is read.
        QTest::newRow("decimal") << "station.py,1024,891568578" << "station.py" << 1024u << 891568578u << false;
        // A leading zero means octal, as in C: 1 * 8 + 7 = 15.
        QTest::newRow("octal") << "station.py,1024,017" << "station.py" << 1024u << 15u << false;
        QTest::newRow("upper-case prefix") << "s.py,1,0XFF" << "s.py" << 1u << 255u << false;
        QTest::newRow("reply trimmed") << "  s.py,12,0x10,extra\r\n" << "s.py" << 12u << 16u << false;
        QTest::newRow("not numbers") << "s.py,big,crc" << "s.py" << 0u << 0u << false;
        // A reply with too few fields is dropped as a whole: even the readable name and size are
        // not kept.
        QTest::newRow("two fields") << "station.py,1024" << "" << 0u << 0u << true;
        QTest::newRow("empty") << "\r\n" << "" << 0u << 0u << false;
    }
    void parseScriptDir()
    {
        QFETCH(QString, reply);
        QFETCH(QString, name);
        QFETCH(quint32, size);
        QFETCH(quint32, crc);
        QFETCH(bool, logged);
        TScriptTestStation station;
        // Old values are set first, so the rows with an empty name prove that a short or empty
        // reply clears all three fields instead of leaving them.
        station.scriptName = "old.py";
        station.scriptSize = 7;
        station.stationScriptCrc = 7;
        if (logged)
            QTest::ignoreMessage(QtDebugMsg, "Too few fields to parse script details");
        station.parseScriptDir(reply);
        QCOMPARE(station.scriptName, name);
        QCOMPARE(station.scriptSize, size);
        QCOMPARE(station.stationScriptCrc, crc);
    }

    void scriptCrc_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<quint32>("crc");
        QTest::newRow("empty") << QByteArray() << 0u;
        // The bytes are below 0x80, where sign extension changes nothing, so this is the standard
        // CRC-32. Later tests use the pair to make the script equal to the station's.
        QTest::newRow("abc") << QByteArray("abc") << 0x352441C2u;
        // Bytes from 0x80 are sign-extended as the station does: not the standard CRC-32 (0x0BD4B551).
        QTest::newRow("E9") << QByteArray("\xE9") << 0x0B2B4AAEu;
    }
    void scriptCrc()
    {
        QFETCH(QByteArray, script);
        QFETCH(quint32, crc);
        TScriptTestStation station;
        station.script = script;
        QCOMPARE(station.scriptCrc(), crc);
    }

    void setScript()
    {
        TTestStationRecord record;
        TScriptTestStation station;
        station.stationScriptCrc = 0x352441C2; // the station runs "abc"
        station.setScript("@TASK\ndef t():\n");
        // Changed means that the script's checksum differs from the station's, not merely that
        // setScript() was called.
        QVERIFY(station.scriptChangedByUser);
        QCOMPARE(record.storedScript, QByteArray("@TASK\ndef t():\n"));
        QCOMPARE(station.scriptFunctions.size(), 1);

        // The same bytes again: not stored, not scanned.
        station.scriptFunctions.clear();
        station.setScript("@TASK\ndef t():\n");
        QCOMPARE(record.setScriptCalls, 1);
        QVERIFY(station.scriptFunctions.isEmpty());

        // Other bytes with the station's CRC: the user has not changed the station's script.
        station.setScript("abc");
        QVERIFY(!station.scriptChangedByUser);
        QCOMPARE(record.storedScript, QByteArray("abc"));

        station.clearScript();
        QVERIFY(station.script.isEmpty());
        QVERIFY(!station.scriptChangedByUser);
        // The three calls are the first script, abc and the clearing; the repeated script did not
        // reach the record.
        QCOMPARE(record.setScriptCalls, 3);
        QVERIFY(record.storedScript.isEmpty());
    }

    void loadAndClearSetupTakeTheScriptAlong()
    {
        TTestStationRecord record;
        // Commands are divided by carriage returns. M1 asks for level while the stored script
        // defines only the task flush, so loading has to scan the script and compare it with the
        // setup.
        record.storedSetup = "!M1 ACTIVE=ON\r!M1 USE SCRIPT=ON\r!M1 SCRIPT FUNCTION=level\r";
        record.storedScript = "@TASK\ndef flush():\n";
        TScriptTestStation station;
        station.loadSetup();
        QCOMPARE(station.script, record.storedScript);
        QCOMPARE(describe(station.scriptFunctions), QStringList{"Task flush [flush()]"});
        QCOMPARE(describe(station.missingScriptFunctions), QStringList{"Measurement level [level]"});

        // Clearing drops the script from the record as well, and with M1 inactive again nothing
        // asks for a function.
        station.clearSetup();
        QVERIFY(station.script.isEmpty());
        QVERIFY(record.storedScript.isEmpty());
        QCOMPARE(station.schema.value("M1 ACTIVE"), QStringLiteral("OFF"));
        QVERIFY(station.missingScriptFunctions.isEmpty());
    }

    void changedAndDifferences_data()
    {
        QTest::addColumn<bool>("scripts");
        QTest::addColumn<bool>("pendingChange");
        QTest::addColumn<bool>("sameCrc");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("scriptLine");
        QTest::newRow("in sync") << true << false << true << true << false << "";
        QTest::newRow("scripts differ") << true << false << false << true << true << "Python scripts differ";
        // Differing scripts take precedence: the unsaved state gets no line of its own, and is
        // reported only when the checksums agree.
        QTest::newRow("differ and unsaved") << true << false << false << false << true << "Python scripts differ";
        QTest::newRow("not saved") << true << false << true << false << true << "Python script not saved";
        QTest::newRow("pending change") << true << true << true << true << true << "";
        // Without script support neither the checksum nor the saved state counts, although both
        // are off here.
        QTest::newRow("no scripts: script ignored") << false << false << false << false << false << "";
        QTest::newRow("no scripts: pending change") << false << true << false << true << true << "";
    }
    void changedAndDifferences()
    {
        QFETCH(bool, scripts);
        QFETCH(bool, pendingChange);
        QFETCH(bool, sameCrc);
        QFETCH(bool, saved);
        QFETCH(bool, changed);
        QFETCH(QString, scriptLine);
        TTestStationRecord record;
        TScriptTestStation station;
        station.scripts = scripts;
        station.script = "abc";
        station.stationScriptCrc = sameCrc ? 0x352441C2u : 1u;
        station.scriptSaved = saved;
        if (pendingChange)
            QVERIFY(station.schema.setValue("M1 LABEL", "Stage"));
        QCOMPARE(station.isSetupChanged(), changed);

        QStringList expected;
        if (pendingChange)
            expected << "M1 LABEL: Quillmar = Stage, Station = M1";
        if (!scriptLine.isEmpty())
            expected << scriptLine;
        QCOMPARE(station.getSetupDifferences(), expected);
        QCOMPARE(station.getSetupDifferencesToText(QByteArray()), expected);
    }

    void activeTasksAndUsedFunctions()
    {
        TTestStationRecord record;
        TScriptTestStation station;
        TNonDefaultsSetup::Map &s = station.schema.programSetup;
        s["S1 ACTIVE"] = "on";
        s["S8 ACTIVE"] = "ON";
        // ONX is not taken for ON, while the lower-case on is, which leaves S1 and S8. S8 also
        // shows that the last of the eight tasks is looked at.
        s["S4 ACTIVE"] = "ONX";
        QCOMPARE(station.getActiveScriptTaskCount(), 2);

        s["M1 SCRIPT FUNCTION"] = "level";
        // Three functions, but only the measurement level is used: nothing names rate, and the
        // task level is of another type.
        station.setScript("@MEASUREMENT\ndef level():\n@MEASUREMENT\ndef rate():\n@TASK\ndef level():\n");
        QCOMPARE(station.countUsedScriptFunctions(), 1);
        TScriptFunctionInfo info;
        QVERIFY(station.getScriptFunction(1, info));
        QCOMPARE(info.name, QStringLiteral("rate"));
        QVERIFY(!station.getScriptFunction(3, info));
    }
};

QUILLMAR_TEST_MAIN(TestTNonDefaultsScriptStation)
#include "tst_tnondefaultsscriptstation.moc"
