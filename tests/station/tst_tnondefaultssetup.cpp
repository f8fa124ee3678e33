/*
 * Exercises a key and value setup that keeps two sides, the program's values and the station's,
 * and records each difference between them as a "!KEY=value" row in the Changes table. Tests read
 * results at three places: the schema's getters, the rows for the record's id, and the bytes the
 * record holds in storedSetup. QtTest calls init() and cleanup() around each test function and
 * each data row, so no row or stored text passes from one case to the next. The record is created
 * before a test builds its TTestSchema, and the schema is never handed it explicitly.
 */
#include "tscriptedusermessage.h"
#include "tsecretmask.h"
#include "ttestenv.h"
#include "ttestschema.h"
#include "tteststationrecord.h"

#include <QtTest>

// The key and value setup store over a small test schema, its change list in a fresh stations database per test.
class TestTNonDefaultsSetup : public QObject
{
    Q_OBJECT

private:
    // Owned by the fixture and valid only between init() and cleanup(). Tests also change its
    // fields to steer the outcome, such as storedSetup, type and failSetSetup.
    TTestStationRecord *m_record = nullptr;

    // Sees only the rows under this record's id. A row of another station has to be asked for by
    // its own id, as loadFoldsInSendOrder() does.
    QStringList rows() const { return TTestStationRecord::changeRows(m_record->id); }

private slots:
    void init() { m_record = new TTestStationRecord(7); }
    void cleanup()
    {
        // QtTest runs this after a failed test too. A failing QCOMPARE or QVERIFY returns from the
        // test function at once, so a delete at the end of a test would be skipped.
        delete m_record;
        m_record = nullptr;
    }

    // The key decides how two texts compare. Float keys compare as numbers after cutting a unit,
    // and text that is no number counts as 0. Integer keys cut a unit as well but do not accept a
    // fraction. Keys without a kind compare as text ignoring case, and label keys compare exactly.
    void valuesEqualByKind_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("equal");
        QTest::newRow("float 1.0 = 1") << "M1 SLOPE" << "1.0" << "1" << true;
        QTest::newRow("float 1.50 = 1.5") << "m1 slope" << "1.50" << "1.5" << true;
        QTest::newRow("float with unit") << "M1 SLOPE" << "12.5 V" << "12.5" << true;
        QTest::newRow("float empty = 0") << "GP1 VALUE" << "" << "0" << true;
        QTest::newRow("float abc = 0") << "GP1 VALUE" << "abc" << "0" << true;
        QTest::newRow("float differs") << "M1 SLOPE" << "1.0001" << "1" << false;
        // The leading zero does not mean octal: "010" is 10 here, not 8.
        QTest::newRow("integer 010 = 10") << "SERVER PORT" << "010" << "10" << true;
        // An integer key must not be compared as a float, or "1.0" and "1" would be equal as they
        // are for M1 SLOPE.
        QTest::newRow("integer 1.0 != 1") << "SERVER PORT" << "1.0" << "1" << false;
        QTest::newRow("integer with unit") << "LOCAL TIME OFFSET" << "07 s" << "7" << true;
        QTest::newRow("no kind, case ignored") << "RECORDING" << "on" << "ON" << true;
        QTest::newRow("no kind OFF = Off") << "TX1 ENABLE" << "OFF" << "Off" << true;
        QTest::newRow("no kind, 1.0 != 1") << "RECORDING" << "1.0" << "1" << false;
        QTest::newRow("text, case counts") << "M1 LABEL" << "Pump" << "PUMP" << false;
        QTest::newRow("text, same") << "M1 LABEL" << "Pump" << "Pump" << true;
    }
    void valuesEqualByKind()
    {
        QFETCH(QString, key);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, equal);
        TTestSchema setup;
        QCOMPARE(setup.valuesEqual(key, a, b), equal);
        // The swapped call holds the comparison to being symmetric, so it cannot depend on which
        // side carries the unit, the dot or the empty text.
        QCOMPARE(setup.valuesEqual(key, b, a), equal);
    }

    // With no key to name the kind, the texts themselves decide: a dot in just one of them is
    // enough for a float comparison, so "1.0" equals "1" here although an integer key tells them
    // apart.
    void numbersEqualWithoutKey_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("equal");
        QTest::newRow("dot makes floats") << "1.0" << "1" << true;
        QTest::newRow("unit cut") << "07 s" << "7" << true;
        QTest::newRow("integers differ") << "8" << "7" << false;
    }
    void numbersEqualWithoutKey()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, equal);
        QCOMPARE(TNonDefaultsSetup::numbersEqual(a, b), equal);
    }

    void readSetupText()
    {
        TTestSchema setup;
        TNonDefaultsSetup::Map map;
        setup.parseSetupText(map, QByteArray("!STATION NAME = River Gauge\r\n!M1 ACTIVE=ON\r\n!X=a=b\r\n"
                                             "!!M1 LABEL!=x\r\nK=1\r\n!SERVER PORT=1\0!RECORDING=ON\r\n", 110));
        // Blanks around the equals sign are dropped when a whole text is parsed. A single change
        // line is treated differently, see updateFromChangeKeepsBlanks().
        QCOMPARE(map.value("STATION NAME"), QStringLiteral("River Gauge"));
        QCOMPARE(map.value("M1 ACTIVE"), QStringLiteral("ON"));
        // Only the first equals sign separates key from value; later ones belong to the value.
        QCOMPARE(map.value("X"), QStringLiteral("a=b"));
        // Exclamation marks on both ends of the key are stripped, so "!!M1 LABEL!" lands on the
        // normal key.
        QCOMPARE(map.value("M1 LABEL"), QStringLiteral("x"));
        // A line that does not begin with an exclamation mark is no setup line and leaves no
        // entry.
        QVERIFY(!map.contains("K"));
        QCOMPARE(map.value("SERVER PORT"), QStringLiteral("1"));
        // The map starts from the schema's defaults, which is why a key that no line has set still
        // answers OFF.
        QCOMPARE(map.value("RECORDING"), QStringLiteral("OFF")); // behind the NUL: not read
    }

    void keyForOtherStationTypeIgnored()
    {
        TTestSchema setup;
        setup.setSetupText("!XMTR ONLY=B\r");
        QCOMPARE(setup.value("XMTR ONLY"), QStringLiteral("A"));
        // The type changes after the schema was built, yet the next parse follows it. The station
        // type must therefore be looked up on each parse and not kept from construction.
        m_record->type = QStringLiteral("Quavon QV3-XMTR");
        setup.setSetupText("!XMTR ONLY=B\r");
        QCOMPARE(setup.value("XMTR ONLY"), QStringLiteral("B"));
    }

    // setValue() returns true only when it takes the value. A change row exists just while the
    // program's value differs from the station's, with one row per key: "x" and then "y" leaves
    // only the "y" row, and returning to "Stage" removes it.
    void setValueRecordsAgainstStation()
    {
        TTestSchema setup;
        setup.setSetupText("!M1 LABEL=Stage\r");
        QVERIFY(!setup.setValue("M1 LABEL", "Stage"));
        QVERIFY(rows().isEmpty());

        // A key may be given in lower case; the row carries it in upper case, so the next call
        // with "M1 LABEL" replaces this row and does not add a second.
        QVERIFY(setup.setValue("m1 label", "x"));
        QCOMPARE(rows(), QStringList{"!M1 LABEL=x"});
        QVERIFY(setup.setValue("M1 LABEL", "y"));
        QCOMPARE(rows(), QStringList{"!M1 LABEL=y"});
        // Back to what the station holds: nothing pending.
        QVERIFY(setup.setValue("M1 LABEL", "Stage"));
        QVERIFY(rows().isEmpty());
        QCOMPARE(setup.value("M1 LABEL"), QStringLiteral("Stage"));

        // Spelled differently but equal by kind: not taken.
        QVERIFY(!setup.setValue("RECORDING", "off"));
        QVERIFY(!setup.setValue("M1 SLOPE", "1.00"));
        // A refused value must not even change the spelling, so the program side still reads "1.0"
        // and not "1.00".
        QCOMPARE(setup.programSetup.value("M1 SLOPE"), QStringLiteral("1.0"));
    }

    // A setup text is a run of lines, so a break inside a value would start a line of its own:
    // "Stage", CR, "!RECORDING=OFF" would read back as two settings. A NUL ends the reading of a
    // text and would hide all lines after it.
    void lineBreaksRefused_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("CR") << QStringLiteral("Stage\r!RECORDING=OFF");
        QTest::newRow("LF") << QStringLiteral("Stage\n!RECORDING=OFF");
        QTest::newRow("NUL") << QString(QStringLiteral("Stage") + QChar(0) + QStringLiteral("x"));
    }
    void lineBreaksRefused()
    {
        QFETCH(QString, value);
        TTestSchema setup;
        QVERIFY(!setup.setValue("M1 LABEL", value));
        QVERIFY(!setup.updateFromChange(QStringLiteral("!M1 LABEL=") + value));
        // The key goes into the same line as the value, so a break there is refused as well.
        QVERIFY(!setup.setValue(QStringLiteral("M1 LABEL") + value, "x"));
        setup.setStationValue("M1 LABEL", value);
        QCOMPARE(setup.value("M1 LABEL"), QStringLiteral("M1"));
        QVERIFY(rows().isEmpty());
        // The count covers setStationValue() too: a refused station value must not cause the
        // stored text to be written again.
        QCOMPARE(m_record->setSetupCalls, 0);

        // A stored row with a line break inside is not folded into the setup.
        TTestStationRecord::insertRow(m_record->id, QStringLiteral("!M1 LABEL=") + value);
        // The row was inserted directly into the table, past the checks in setValue(), so loading
        // has to reject it by itself.
        setup.loadSetup();
        QCOMPARE(setup.value("M1 LABEL"), QStringLiteral("M1"));
        QCOMPARE(setup.value("RECORDING"), QStringLiteral("OFF"));
    }

    void updateFromChangeKeepsBlanks()
    {
        TTestSchema setup;
        QVERIFY(setup.updateFromChange("!M1 LABEL= Stage"));
        // The blank after the equals sign is part of the value here, whereas parseSetupText()
        // would trim it.
        QCOMPARE(setup.value("M1 LABEL"), QStringLiteral(" Stage"));
        QVERIFY(!setup.updateFromChange("K=1"));
    }

    // Loading reads the stored text, applies the station's pending rows over it in the order they
    // were inserted, stores the merged text and then removes those rows. Afterwards both sides
    // agree, so no difference is left.
    void loadFoldsInSendOrder()
    {
        TTestSchema setup;
        m_record->storedSetup = "!STATION NAME=Weir\r!M1 LABEL=Old\r";
        // Direct inserts allow two RECORDING rows at once, which setValue() would have merged into
        // one. Applied in reverse, they would end at ON.
        for (const char *line : {"!RECORDING=ON", "!M1 LABEL=Stage", "!M1 ACTIVE=ON", "!RECORDING=OFF"})
            TTestStationRecord::insertRow(m_record->id, QString::fromLatin1(line));
        TTestStationRecord::insertRow(m_record->id + 1, QStringLiteral("!M2 LABEL=Other station"));

        setup.loadSetup();
        QCOMPARE(setup.value("RECORDING"), QStringLiteral("OFF")); // the last recording line wins
        QCOMPARE(setup.value("M1 LABEL"), QStringLiteral("Stage"));
        QVERIFY(setup.isOn("M1 ACTIVE"));
        QVERIFY(rows().isEmpty());
        // Clearing the folded rows must be limited to this station's id; the neighbour's change is
        // still waiting to be handled.
        QCOMPARE(TTestStationRecord::changeRows(m_record->id + 1), QStringList{"!M2 LABEL=Other station"});
        QCOMPARE(m_record->storedSetup, setup.nonDefaultsText());
        QVERIFY(setup.getDifferences().isEmpty());
    }

    void loadWithoutPendingLeavesStoredSetup()
    {
        TTestSchema setup;
        m_record->storedSetup = "!M1 LABEL=Old\r\n";
        setup.loadSetup();
        QCOMPARE(setup.value("M1 LABEL"), QStringLiteral("Old"));
        // With nothing to fold in, the stored bytes stay untouched, including their CR LF line
        // ends, which a rewrite would turn into single CRs.
        QCOMPARE(m_record->setSetupCalls, 0);
    }

    // Rows may be removed only after the merged text has been stored. If they went first and the
    // store then failed, "New" would be in neither place and the change would be lost.
    void loadKeepsRowsWhenStoreFails()
    {
        TTestSchema setup;
        m_record->storedSetup = "!M1 LABEL=Old\r";
        TTestStationRecord::insertRow(m_record->id, QStringLiteral("!M1 LABEL=New"));
        m_record->failSetSetup = true;
        setup.loadSetup();
        QCOMPARE(rows(), QStringList{"!M1 LABEL=New"});
        QCOMPARE(m_record->storedSetup, QByteArray("!M1 LABEL=Old\r"));
    }

    void loadKeepsSetupWhenChangesUnreadable()
    {
        TTestSchema setup;
        m_record->storedSetup = "!M1 LABEL=Old\r";
        // Without the table the query for pending rows fails. The stored text must still load, and
        // nothing may be written back on the strength of a failed read.
        QVERIFY(TTestStationRecord::exec("drop table Changes"));
        setup.loadSetup();
        QCOMPARE(setup.value("M1 LABEL"), QStringLiteral("Old"));
        QCOMPARE(m_record->setSetupCalls, 0);
    }

    // setSetupText() sets both sides and stores the text, while setStationSetupText() replaces
    // only the station side. The rows are then rebuilt from what differs.
    void stationSetupRebuildsChanges()
    {
        TTestSchema setup;
        setup.setSetupText("!M1 LABEL=Stage\r!SERVER PORT=4000\r");
        QCOMPARE(m_record->storedSetup, QByteArray("!M1 LABEL=Stage\r!SERVER PORT=4000\r"));
        // An empty text means a station with everything at its default, so the two values that the
        // program still holds both become pending.
        setup.setStationSetupText(QByteArray());
        QVERIFY(m_record->storedSetup.isEmpty());
        QCOMPARE(setup.stationValue("M1 LABEL"), QStringLiteral("M1"));
        QCOMPARE(rows(), (QStringList{"!M1 LABEL=Stage", "!SERVER PORT=4000"}));
        QVERIFY(setup.hasPendingChange("SERVER PORT"));

        // Both sides fall back to the defaults together, so no difference and no row remains.
        setup.setSetupText(QByteArray());
        QVERIFY(rows().isEmpty());
    }

    // An import changes only the program side: the known key shows up as a pending row, the stored
    // station text stays empty, and a key outside the schema is dropped and does not become known.
    void importDropsKeysTheStationLacks()
    {
        TTestSchema setup;
        setup.importSetupText("!UNKNOWN KEY=1\r!M2 LABEL=Flow\r");
        QVERIFY(!setup.isKnownKey("UNKNOWN KEY"));
        QCOMPARE(rows(), QStringList{"!M2 LABEL=Flow"});
        QVERIFY(m_record->storedSetup.isEmpty());
    }

    void pendingQueriesMatchWholeKey()
    {
        TTestSchema setup;
        // "SERVER PORT" is the beginning of this key, so a lookup by prefix or substring would
        // wrongly report a change for it.
        QVERIFY(setup.setValue("SERVER PORT2", "5000"));
        QVERIFY(setup.setValue("TX1 ENABLE", "ON"));
        QVERIFY(!setup.hasPendingChange("SERVER PORT"));
        QCOMPARE(setup.pendingValue("SERVER PORT"), QString());
        QCOMPARE(setup.pendingValue("server port2"), QStringLiteral("5000"));
        QVERIFY(!setup.hasPendingChange("TX1"));
        // The blank at the end belongs to the prefix and closes the block name, so "TX1 " would
        // not match a key such as "TX10 ENABLE".
        QVERIFY(setup.hasPendingChangeWithPrefix("TX1 "));
        QVERIFY(!setup.hasPendingChangeWithPrefix("TX2 "));
        QVERIFY(setup.requiresCloudDecodeUpdate());
    }

    // In an SQL LIKE pattern "_" stands for one character and "%" for any run of them. Looking up
    // the row of "A_B" that way would also hit "!AXB=1", so keys have to be matched literally.
    void wildcardCharactersInKeysMatchExactly()
    {
        TTestSchema setup;
        for (const char *key : {"A_B", "AXB", "C%"})
            setup.programSetup[key] = setup.stationSetup[key] = QString();
        QVERIFY(setup.setValue("AXB", "1"));
        QVERIFY(setup.setValue("A_B", "2"));
        QVERIFY(setup.setValue("C%", "3"));
        QCOMPARE(rows(), (QStringList{"!AXB=1", "!A_B=2", "!C%=3"}));
        // The empty value equals the station's, so this row goes, also with the key in lower case.
        // The AXB row must survive the removal.
        QVERIFY(setup.setValue("a_b", QString()));
        QCOMPARE(rows(), (QStringList{"!AXB=1", "!C%=3"}));
    }

    void valueCutsNumbersOnly()
    {
        TTestSchema setup;
        QVERIFY(setup.setValue("M1 SLOPE", "2.5 m"));
        // value() cuts the unit off a number, but the program side keeps the text as entered: the
        // difference line below still shows "2.5 m".
        QCOMPARE(setup.value("M1 SLOPE"), QStringLiteral("2.5"));
        QVERIFY(setup.setValue("M1 LABEL", "Tank level"));
        QCOMPARE(setup.value("M1 LABEL"), QStringLiteral("Tank level"));
        // Lines come in key order, not in the order of setting: SLOPE was set first but LABEL is
        // listed first.
        QCOMPARE(setup.getDifferences(), (QStringList{"M1 LABEL: Quillmar = Tank level, Station = M1",
                                                      "M1 SLOPE: Quillmar = 2.5 m, Station = 1.0"}));
        QCOMPARE(setup.value("NO SUCH KEY"), QString());
        QVERIFY(!setup.isOn("NO SUCH KEY"));
        QVERIFY(setup.setValue("RECORDING", "on"));
        QVERIFY(setup.isOn("RECORDING"));
    }

    void nonDefaultAndDifferenceLines()
    {
        TTestSchema setup;
        setup.setSetupText("!M2 ACTIVE=ON\r!M1 SLOPE=2.50\r");
        QVERIFY(setup.setValue("M1 LABEL", "Stage"));
        QVERIFY(setup.setValue("M1 SLOPE", "3"));
        // STATION NAME is absent although nonDefaultLine() below gives a line for it at its
        // default; the whole text lists only values that differ from their defaults, in key order.
        QCOMPARE(setup.nonDefaultsText(), QByteArray("!M1 LABEL=Stage\r!M1 SLOPE=3\r!M2 ACTIVE=ON\r"));
        QCOMPARE(setup.stationNonDefaultsText(), QByteArray("!M1 SLOPE=2.50\r!M2 ACTIVE=ON\r"));
        // Always-sent keys come at their default; other keys only when their text differs from the default.
        QCOMPARE(setup.nonDefaultLine("station name"), QStringLiteral("!STATION NAME=Station\r"));
        QCOMPARE(setup.nonDefaultLine("M3 SLOPE"), QString());
        QVERIFY(setup.setValue("M3 SLOPE", "1.00") == false);
        // Written straight into the map because setValue() refuses "1.00" as equal to "1.0". It
        // separates the two rules: nonDefaultLine() compares the text and gives a line,
        // nonDefaultsText() compares by kind and leaves the key out.
        setup.programSetup["M3 SLOPE"] = "1.00";
        QCOMPARE(setup.nonDefaultLine("M3 SLOPE"), QStringLiteral("!M3 SLOPE=1.00\r"));
        QVERIFY(!setup.nonDefaultsText().contains("M3 SLOPE"));

        // The given text stands for a complete station setup, and keys it lacks count as defaults.
        // So M1 SLOPE is compared with 1.0 and not with the 2.50 set as the station's value above.
        QCOMPARE(setup.getDifferencesToText("!M1 LABEL=Stage\r"),
                 (QStringList{"M1 SLOPE: Quillmar = 3, Station = 1.0", "M2 ACTIVE: Quillmar = ON, Station = OFF"}));

        // A key present only on the program side must still be reported, with nothing after the
        // station's equals sign.
        setup.programSetup["EXTRA"] = "5";
        QVERIFY(setup.getDifferences().contains("EXTRA: Quillmar = 5, Station = "));
    }

    // Masking applies to what is shown, never to what is kept. Masking the rows or the setup text
    // as well would send the mask to the station as the password.
    void secretsMaskedInDifferences()
    {
        TTestSchema setup;
        QVERIFY(setup.setValue("MODEM PASSWORD", "hunter2"));
        QVERIFY(setup.setValue("ACCESS TOKEN", "t0k3n"));
        const QString diffs = setup.getDifferences().join('\n');
        QVERIFY(!diffs.contains("hunter2"));
        QVERIFY(!diffs.contains("t0k3n"));
        QVERIFY(diffs.contains("MODEM PASSWORD: Quillmar = " + TSecretMask::maskedText() + ", Station = "));
        // Only the value is replaced; the key's lower case and the closing CR stay as they were.
        QCOMPARE(setup.maskedLine("!access token=t0k3n\r"), "!access token=" + TSecretMask::maskedText() + "\r");
        QCOMPARE(setup.maskedLine("!M1 LABEL=Stage"), QStringLiteral("!M1 LABEL=Stage"));
        // "PINGS" merely contains the letters PIN. The word has to stand alone, as in "TX1 SIM
        // PIN".
        QVERIFY(!setup.isSecretKey("PINGS"));
        QVERIFY(setup.isSecretKey("TX1 SIM PIN"));
        // The station needs them: stored and sent in the clear.
        QVERIFY(setup.nonDefaultsText().contains("!MODEM PASSWORD=hunter2\r"));
        QVERIFY(rows().contains("!ACCESS TOKEN=t0k3n"));
    }

    void nonAsciiRoundTrip()
    {
        TTestSchema setup;
        const QString units = QStringLiteral("°C");
        QVERIFY(setup.setValue("M1 UNITS", units));
        QCOMPARE(rows(), QStringList{"!M1 UNITS=" + units});
        const QByteArray text = setup.nonDefaultsText();
        // The degree sign takes one Latin-1 byte in the text, while the row holds it as a
        // character. The literal is split because "C" is a hex digit and would otherwise be read
        // as part of the escape.
        QCOMPARE(text, QByteArray("!M1 UNITS=\xb0" "C\r"));

        TTestSchema other;
        other.setStationSetupText(text);
        QCOMPARE(other.stationValue("M1 UNITS"), units);
        QVERIFY(setup.getDifferencesToText(text).isEmpty());
        QVERIFY(setup.getSetupCommands().contains("!M1 UNITS=\xb0" "C\r"));

        // A text stored in UTF-8 by an earlier version still reads.
        TNonDefaultsSetup::Map map;
        other.parseSetupText(map, QByteArray("!M1 UNITS=\xc2\xb0" "C\r"));
        QCOMPARE(map.value("M1 UNITS"), units);
    }

    // Each line is read in its own encoding, keys keep their letters beyond ASCII, and the text written from
    // what was read reads back as it was: no "?", no character turned into two.
    void setupTextReadsBackAsWritten_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // The byte 0xFF cannot occur in UTF-8, so this line can only be read as Latin-1. Were the
        // encoding chosen for the whole text, it would drag the UTF-8 line beside it along and
        // "°C" would become "Â°C".
        const QByteArray stray("!M1 LABEL=\xff\r");
        QTest::newRow("UTF-8 line beside a stray byte") << stray + "!M1 UNITS=\xc2\xb0" "C\r" << "M1 UNITS" << "°C";
        QTest::newRow("the stray byte's own line") << stray + "!M1 UNITS=\xc2\xb0" "C\r" << "M1 LABEL" << "ÿ";
        QTest::newRow("UTF-8 line beside Latin-1") << QByteArray("!M1 UNITS=\xb0" "C\n!M1 LABEL=\xe2\x82\xac" "5\n")
                                                   << "M1 LABEL" << "€5";
        QTest::newRow("Latin-1 line beside UTF-8") << QByteArray("!M1 UNITS=\xb0" "C\n!M1 LABEL=\xe2\x82\xac" "5\n")
                                                   << "M1 UNITS" << "°C";
        // These four bytes are UTF-8 for "Ã©". Written in Latin-1 the value would shrink to C3 A9,
        // which reads back as "é", so this line has to be written in UTF-8 again.
        QTest::newRow("Latin-1 text that looks like UTF-8") << QByteArray("!M1 LABEL=\xc3\x83\xc2\xa9\r")
                                                            << "M1 LABEL" << "Ã©";
        // Full Unicode upper-casing turns this letter into U+0178, which Latin-1 lacks. Keys are
        // therefore raised to upper case only in their ASCII letters.
        QTest::newRow("key with y diaeresis") << QByteArray("!M1 \xff=1\r") << "M1 ÿ" << "1";
        // The micro sign would become the Greek capital Mu, also outside Latin-1, while the ASCII
        // part "rate" does become "RATE".
        QTest::newRow("key with micro sign") << QByteArray("!\xb5 rate=2\r") << "µ RATE" << "2";
        QTest::newRow("lower-case ASCII key") << QByteArray("!m1 label=x\r") << "M1 LABEL" << "x";
    }
    void setupTextReadsBackAsWritten()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, key);
        QFETCH(QString, value);
        TTestSchema setup;
        TNonDefaultsSetup::Map map;
        setup.parseSetupText(map, text);
        QVERIFY(map.contains(key));
        QCOMPARE(map.value(key), value);
        // The map is assigned directly because setValue() would refuse a value such as "€5", which
        // can be read from a text but not entered.
        setup.programSetup = map;
        const QByteArray written = setup.nonDefaultsText();
        QVERIFY(!written.contains('?'));
        TNonDefaultsSetup::Map again;
        setup.parseSetupText(again, written);
        QCOMPARE(again, map);
    }

    // Each line of a text is written in Latin-1 where that reads back as the line, else in UTF-8, whatever
    // the lines around it hold; the line ends stay as they were.
    void textWrittenLineByLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ASCII") << QStringLiteral("!A=1\r\n!B=2\n") << QByteArray("!A=1\r\n!B=2\n");
        QTest::newRow("Latin-1 among ASCII") << QStringLiteral("!A=1\r!B=°C\n!C=3")
                                             << QByteArray("!A=1\r!B=\xb0" "C\n!C=3");
        // Only the line with the euro sign needs UTF-8; the degree sign in the next line remains
        // the single byte B0.
        QTest::newRow("beyond Latin-1") << QStringLiteral("!A=€5\r!B=°\r")
                                        << QByteArray("!A=\xe2\x82\xac" "5\r!B=\xb0\r");
        QTest::newRow("Latin-1 that would read as UTF-8")
            << QStringLiteral("!A=Ã©\r!B=x") << QByteArray("!A=\xc3\x83\xc2\xa9\r!B=x");
        // CR, LF and CR LF all pass through unchanged, so splitting into lines must not merge or
        // drop empty ones.
        QTest::newRow("empty lines kept") << QStringLiteral("\r\r!A=ÿ\r\n\n") << QByteArray("\r\r!A=\xff\r\n\n");
    }
    void textWrittenLineByLine()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(TNonDefaultsSetup::encodeSetupText(text), bytes);
        QCOMPARE(TNonDefaultsSetup::decodeSetupText(bytes), text);
    }

    // What the stations cannot keep is refused where it is set, with a message; it never becomes "?".
    void valueOutsideLatin1Refused_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("character");
        QTest::newRow("euro sign") << QStringLiteral("5 \u20AC") << QStringLiteral("\u20AC");
        QTest::newRow("Greek delta") << QStringLiteral("\u0394p") << QStringLiteral("\u0394");
        // This character takes two UTF-16 units. The message has to name the pair as a whole, as
        // half of it would not be a readable character.
        QTest::newRow("emoji") << QStringLiteral("Pump \U0001F4A7") << QStringLiteral("\U0001F4A7");
    }
    void valueOutsideLatin1Refused()
    {
        QFETCH(QString, value);
        QFETCH(QString, character);
        TScriptedUserMessage messages;
        messages.setAnswerImmediately(true);
        messages.script({TScriptedUserMessage::Accept});
        TTestSchema setup;
        // Superscript three is beyond ASCII but within Latin-1, so it is accepted without a
        // message and serves as the value that the refusals must leave in place.
        QVERIFY(setup.setValue("M1 LABEL", QStringLiteral("Stage \u00B3")));
        QVERIFY(!setup.setValue("M1 LABEL", value));
        QCOMPARE(setup.value("M1 LABEL"), QStringLiteral("Stage \u00B3"));
        QCOMPARE(rows(), QStringList{QStringLiteral("!M1 LABEL=Stage \u00B3")});
        QVERIFY(!setup.updateFromChange("!M1 LABEL=" + value));
        QCOMPARE(setup.value("M1 LABEL"), QStringLiteral("Stage \u00B3"));
        // One message for each refusal, from setValue() and from updateFromChange().
        QCOMPARE(messages.shown().size(), 2);
        QVERIFY(messages.shown().first().text.contains("M1 LABEL"));
        QVERIFY(messages.shown().first().text.contains(character));
        QVERIFY(!setup.nonDefaultsText().contains('?'));
    }

    // The last argument chooses between swapping two blocks and copying the first over the second.
    // Only the program side changes, so values that now differ from the station become pending.
    void copyAndSwapIndexedValues()
    {
        TTestSchema setup;
        setup.setSetupText("!M1 LABEL=Stage\r!M1 SLOPE=2\r!M2 LABEL=Flow\r");
        setup.copyIndexedValues("M1 ", "M2 ", true);
        QCOMPARE(setup.value("M1 LABEL"), QStringLiteral("Flow"));
        QCOMPARE(setup.value("M2 LABEL"), QStringLiteral("Stage"));
        // Defaults are swapped too: block M2 had no slope of its own, so M1 receives its 1.0 in
        // exchange for the 2.
        QCOMPARE(setup.value("M1 SLOPE"), QStringLiteral("1.0"));
        QCOMPARE(setup.value("M2 SLOPE"), QStringLiteral("2"));
        QVERIFY(setup.hasPendingChange("M1 LABEL"));
        QVERIFY(setup.hasPendingChange("M2 SLOPE"));
        QVERIFY(!setup.hasPendingChange("M1 ACTIVE"));

        setup.setSetupText("!M1 LABEL=Stage\r!M2 LABEL=Flow\r");
        setup.copyIndexedValues("M1 ", "M3 ", false);
        QCOMPARE(setup.value("M1 LABEL"), QStringLiteral("Stage"));
        QCOMPARE(setup.value("M3 LABEL"), QStringLiteral("Stage"));
        // Copied values that already equal the station's M3 values produce no row, which leaves
        // just the label.
        QCOMPARE(rows(), QStringList{"!M3 LABEL=Stage"});
    }

    // "M1 " with its blank must select block 1 alone; without the blank it would also take in "M10
    // LABEL".
    void blockPrefixesStayApart()
    {
        TTestSchema setup(10);
        setup.setSetupText("!M1 LABEL=One\r!M10 LABEL=Ten\r!TX1 ENABLE=ON\r!TX1 INTERVAL=00:15:00\r");
        setup.copyIndexedValues("M1 ", "M2 ", false);
        QCOMPARE(setup.value("M2 LABEL"), QStringLiteral("One"));
        QCOMPARE(setup.value("M10 LABEL"), QStringLiteral("Ten"));
        setup.copyIndexedValues("TX1 ", "TX2 ", true);
        QVERIFY(setup.isOn("TX2 ENABLE"));
        QVERIFY(!setup.isOn("TX1 ENABLE"));
        QCOMPARE(setup.value("TX2 INTERVAL"), QStringLiteral("00:15:00"));
        QCOMPARE(setup.value("TX1 INTERVAL"), QStringLiteral("01:00:00"));
        // One row for M2 LABEL from the copy, and two each for TX1 and TX2, as the swap changed
        // both ENABLE and INTERVAL.
        QCOMPARE(rows().size(), 5);
    }

    // setStationValue() records what the station now holds: it sets both sides, stores the text
    // and drops the pending row, so the unsent "Weir" gives way to "Weir 2".
    void stationValueStoresStationText()
    {
        TTestSchema setup;
        QVERIFY(setup.setValue("STATION NAME", "Weir"));
        setup.setStationValue("station name", "Weir 2");
        QVERIFY(rows().isEmpty());
        QCOMPARE(setup.value("STATION NAME"), QStringLiteral("Weir 2"));
        QCOMPARE(m_record->storedSetup, QByteArray("!STATION NAME=Weir 2\r"));
    }
};

// As the Q_OBJECT class is declared in a source file and not in a header, the moc output has to be
// included below it, where the class is already complete.
QUILLMAR_TEST_MAIN(TestTNonDefaultsSetup)
#include "tst_tnondefaultssetup.moc"
