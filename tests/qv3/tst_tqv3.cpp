/*
 * Feeds hand-written version replies, firmware numbers and setup values into a station object and
 * compares the answers it gives. Table-driven checks come in pairs: a _data method fills the rows,
 * and Qt Test runs the method of the same name once per row. Where the station type matters, a
 * station record for id 1 is created before the station, and as a local declared first it also
 * outlives it. Firmware reaches the station either as a reply through setVersion or by direct
 * assignment, and the slot counts, script support and schema follow from it. Setup values are
 * mostly written straight into the schema's programSetup map, which the getters then read.
 */
#include "ttestenv.h"
#include "tqv3setup.h"
#include "ttestqv3.h"
#include "tteststationrecord.h"

#include "tdebuglines.h"

#include <QtTest>

// The QV3 station's identity and rules: construction, command texts, the version reply, the firmware gates
// (scripts, transmission slots), the setup refresh after a version, the measurement and transmitter lists,
// script-function usage, default pictures and the GPS position.
class TestTQV3 : public QObject
{
    Q_OBJECT

    // The checks below expect some of the program's debug lines: they are on whatever rules the run was given.
    TDebugLines m_debugLines;

private slots:
    // Checks the state before any reply has come in: the three per-measurement containers already
    // have one entry for each of the 32 slots that getMeasurementCount reports, so code can index
    // them by slot at once.
    void construction()
    {
        TTestQV3 qv3;
        QCOMPARE(qv3.currentData.size(), 32);
        QCOMPARE(qv3.nextTimes.size(), 32);
        QCOMPARE(qv3.sensorMetaData.size(), 32);
        QVERIFY(!qv3.firmware.isKnown());
        // The schema built inside the station sees it with its firmware unknown: eight transmitters.
        QVERIFY(qv3.schema.isKnownKey("TX8 ENABLE"));
    }

    // The station's own store is the QV3 schema, and it follows this station's firmware once reported.
    void ownSchemaFollowsTheStationsFirmware()
    {
        TTestStationRecord record(1, "Quavon QV3-1");
        // The production class is used here instead of the test subclass, so the schema is reached
        // through the setup pointer. The cast below gives null, and fails the check, if the
        // station was built with another kind of schema.
        TQV3 qv3;
        QVERIFY(dynamic_cast<TQV3Setup *>(qv3.setup));
        QVERIFY(qv3.setup->isKnownKey("TX8 ENABLE"));
        // Revision 2014 is the last one of 8.02 with two transmission slots; 2015 already has
        // four.
        qv3.setVersion(QStringLiteral("Quavon 3 Version 8.02 revision 2014"));
        QCOMPARE(qv3.txCount(), 2);
        TNonDefaultsSetup::Map defaults;
        qv3.setup->setDefaults(defaults);
        // The total holds for a two-slot station, so adding or removing a default in the schema
        // for this firmware means changing this number too. The TX3 check then shows that the
        // slots above the second are really gone.
        QCOMPARE(defaults.size(), 2334);
        QVERIFY(!defaults.contains(QStringLiteral("TX3 ENABLE")));
    }

    // No version is set, so this QV3-1 has unknown firmware. That counts as supporting scripts,
    // which is why the script task command is not empty here.
    void commands()
    {
        TTestStationRecord record(1, "Quavon QV3-1");
        TTestQV3 qv3;
        QCOMPARE(qv3.getVersionCommand(), QStringLiteral("!VER"));
        QCOMPARE(qv3.getStatusCommand(), QStringLiteral("!STATUS"));
        QCOMPARE(qv3.getTxStatusCommand(), QStringLiteral("!TX"));
        QCOMPARE(qv3.getScriptTaskStatusCommand(), QStringLiteral("!SCRIPTTASK"));
        QCOMPARE(qv3.getCurrentDataCommand(), QStringLiteral("!LAST"));
        QCOMPARE(qv3.getMeasureCommand(), QStringLiteral("!MEAS"));
        QCOMPARE(qv3.getSetupCommand(), QStringLiteral("!SETUP NONDEFAULT"));
        QCOMPARE(qv3.getRecordingCommand(true), QStringLiteral("!RECORDING=ON"));
        QCOMPARE(qv3.getRecordingCommand(false), QStringLiteral("!RECORDING=OFF"));
        QCOMPARE(qv3.getMeasurementCount(), 32);
        QCOMPARE(qv3.getScriptTaskCount(), 8);
    }

    // The number column is the part before the dot times 100 plus the part after it, so 8.28 gives
    // 828. A pair of -1 means the firmware stayed unknown, and an empty logLine means no debug
    // line is expected.
    void setVersion_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("shortVersion");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("normal") << "Quavon 3 Version 8.28 revision 3432" << "Quavon 3" << "v8.28r3432" << 828
                                << 3432 << "";
        // Upper and lower case count differently in the two results: the numbers are found after
        // VERSION and REVISION in capitals, but the model is cut only at "Version" as written, so
        // here it stays the whole reply.
        QTest::newRow("capitals") << "Quavon 3 VERSION 8.10 REVISION 2473" << "Quavon 3 VERSION 8.10 REVISION 2473"
                                  << "v8.10r2473" << 810 << 2473 << "";
        // The part after the dot is a whole number and not a decimal fraction: 8 * 100 + 1 = 801,
        // which ranks below 8.10 with 810.
        QTest::newRow("8.1 is 801") << "Kyrex 500 Version 8.1 revision 12" << "Kyrex 500" << "v8.1r12" << 801 << 12
                                    << "";
        // Tabs and the closing line end separate words just as spaces do, so neither ends up in
        // the version or the revision.
        QTest::newRow("tabs and line end") << "Quavon 3 Lite Version\t8.24\trevision 3005\r\n" << "Quavon 3 Lite"
                                           << "v8.24r3005" << 824 << 3005 << "";
        // With the words present twice, the last pair gives the numbers and the model is cut at
        // the last "Version", which leaves the first pair inside the model text.
        QTest::newRow("later words win") << "Version 1.1 revision 1 Version 8.28 revision 3432"
                                         << "Version 1.1 revision 1"
                                         << "v8.28r3432" << 828 << 3432 << "";
        // The short text is still put together from the two words, v8r9, although no number can be
        // made of them. Text and number can therefore disagree about whether a version is known.
        QTest::newRow("no dot keeps unknown") << "Quavon 3 Version 8 revision 9" << "Quavon 3" << "v8r9" << -1 << -1
                                              << "Failed to find \".\" in build version field of QV3 upgrade file";
        QTest::newRow("not a number keeps unknown")
            << "Quavon 3 Version 8.2x revision 3432" << "Quavon 3" << "v8.2xr3432" << -1 << -1
            << "Firmware version or revision is not a number: \"8.2x\" \"3432\"";
        QTest::newRow("revision not a number")
            << "Quavon 3 Version 8.28 revision ?" << "Quavon 3" << "v8.28r?" << -1 << -1
            << "Firmware version or revision is not a number: \"8.28\" \"?\"";
        // A short text needs a word after both "Version" and "revision". With either missing it
        // stays empty and nothing is logged, unlike the rows above where the words are there but
        // cannot be read as numbers.
        QTest::newRow("no revision word") << "Quavon 3 Version 8.28" << "Quavon 3" << "" << -1 << -1 << "";
        QTest::newRow("word as last token") << "Quavon 3 Version 8.28 revision" << "Quavon 3" << "" << -1 << -1
                                            << "";
        // Without the word "Version" there is no place to cut, so the whole reply becomes the
        // model.
        QTest::newRow("no Version word") << "Boot loader 2" << "Boot loader 2" << "" << -1 << -1 << "";
    }
    void setVersion()
    {
        QFETCH(QString, reply);
        QFETCH(QString, model);
        QFETCH(QString, shortVersion);
        QFETCH(int, number);
        QFETCH(int, revision);
        QFETCH(QString, logLine);
        TTestQV3 qv3;
        // The message has to be announced before setVersion logs it. Qt Test also fails the row if
        // an announced message never arrives, so this checks that the line is logged, with exactly
        // this text.
        if (!logLine.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, qPrintable(logLine));
        qv3.setVersion(reply);
        // The reply is kept as received, including tabs and the line end; only the derived fields
        // are cleaned up.
        QCOMPARE(qv3.versionText, reply);
        QCOMPARE(qv3.getVersion(), reply);
        QCOMPARE(qv3.reportedModel, model);
        // The qualified name reads the text form held by the base class; the firmware object
        // compared below holds the parsed numbers.
        QCOMPARE(qv3.TStation::firmwareVersion, shortVersion);
        QCOMPARE(qv3.firmware.number(), number);
        QCOMPARE(qv3.firmware.revision(), revision);
    }

    // A reply without a version, such as one from a boot loader, replaces the model but leaves the
    // firmware numbers and the short text alone. Clearing them would make the station count as
    // never read and switch its slot count back to eight.
    void lastVersionStaysInForce()
    {
        TTestQV3 qv3;
        qv3.setVersion("Quavon 3 Version 8.28 revision 3432");
        qv3.setVersion("Quavon 3 (boot)");
        QCOMPARE(qv3.firmware, TFirmwareVersion(828, 3432));
        QCOMPARE(qv3.TStation::firmwareVersion, QStringLiteral("v8.28r3432"));
        QCOMPARE(qv3.reportedModel, QStringLiteral("Quavon 3 (boot)"));
    }

    // The rows sit on both sides of the limit, 8.10 revision 2474. The number is compared first,
    // so 8.09 fails even with revision 9999 and 8.11 passes with revision 1.
    void supportsScripts_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("revision");
        QTest::addColumn<bool>("scripts");
        QTest::newRow("QV3-1 never read") << "Quavon QV3-1" << -1 << -1 << true;
        QTest::newRow("QV3-1 8.10 r2473") << "Quavon QV3-1" << 810 << 2473 << false;
        QTest::newRow("QV3-1 8.10 r2474") << "Quavon QV3-1" << 810 << 2474 << true;
        QTest::newRow("QV3-1 8.11 r1") << "Quavon QV3-1" << 811 << 1 << true;
        QTest::newRow("QV3-1 8.09 r9999") << "Quavon QV3-1" << 809 << 9999 << false;
        // 800 is below the limit, but a revision of -1 leaves the version unknown, and the answer
        // is the same as for a station never read.
        QTest::newRow("QV3-1 revision unknown") << "Quavon QV3-1" << 800 << -1 << true;
        QTest::newRow("QV3-SDI 8.28") << "Quavon QV3-SDI" << 828 << 3432 << true;
        QTest::newRow("Kyrex 500 8.10 r2473") << "Kyrex 500" << 810 << 2473 << false;
        // For the Lite and the Kyrex 100 the type decides: unknown firmware, which gives a QV3-1
        // the benefit of the doubt, does not help them, and for the Lite neither does 8.28.
        QTest::newRow("Lite never read") << "Quavon QV3-Lite" << -1 << -1 << false;
        QTest::newRow("Lite 8.28") << "Quavon QV3-Lite" << 828 << 3432 << false;
        QTest::newRow("Kyrex 100 never read") << "Kyrex 100" << -1 << -1 << false;
    }
    void supportsScripts()
    {
        QFETCH(QString, type);
        QFETCH(int, number);
        QFETCH(int, revision);
        QFETCH(bool, scripts);
        TTestStationRecord record(1, type);
        TTestQV3 qv3;
        // Direct assignment skips the parsing in setVersion, so a row can combine a known number
        // with an unknown revision.
        qv3.firmware = TFirmwareVersion(number, revision);
        QCOMPARE(qv3.supportsScripts(), scripts);
        // An unsupported station answers with an empty command. QString compares null and empty as
        // equal, so this does not tell the two apart.
        QCOMPARE(qv3.getScriptTaskStatusCommand(), scripts ? QStringLiteral("!SCRIPTTASK") : QString());
    }

    // Two limits separate three slot counts: two below 8.02 revision 2015, four from there, and
    // eight from 8.20 revision 2839. The number outranks the revision, so 7.99 revision 5000 still
    // has two and 8.21 revision 0 has eight.
    void txCount_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("revision");
        QTest::addColumn<int>("count");
        QTest::newRow("never read") << "Quavon QV3-1" << -1 << -1 << 8;
        QTest::newRow("8.02 r2014") << "Quavon QV3-1" << 802 << 2014 << 2;
        QTest::newRow("8.02 r2015") << "Quavon QV3-1" << 802 << 2015 << 4;
        QTest::newRow("8.20 r2838") << "Quavon QV3-1" << 820 << 2838 << 4;
        QTest::newRow("8.20 r2839") << "Quavon QV3-1" << 820 << 2839 << 8;
        QTest::newRow("8.21 r0") << "Quavon QV3-1" << 821 << 0 << 8;
        QTest::newRow("7.99 r5000") << "Quavon QV3-1" << 799 << 5000 << 2;
        QTest::newRow("8.03 r1") << "Quavon QV3-XMTR" << 803 << 1 << 4;
        QTest::newRow("Lite 8.02 r1") << "Quavon QV3-Lite" << 802 << 1 << 2;
        // The Kyrex types have eight slots even with firmware that would give a QV3 station two.
        QTest::newRow("Kyrex 500 8.02 r1") << "Kyrex 500" << 802 << 1 << 8;
        QTest::newRow("Kyrex 100 7.00 r1") << "Kyrex 100" << 700 << 1 << 8;
    }
    void txCount()
    {
        QFETCH(QString, type);
        QFETCH(int, number);
        QFETCH(int, revision);
        QFETCH(int, count);
        TTestStationRecord record(1, type);
        TTestQV3 qv3;
        qv3.firmware = TFirmwareVersion(number, revision);
        QCOMPARE(qv3.txCount(), count);
    }

    // Counts slots whose ENABLE value is ON in any mix of case: TX1, TX3 and TX5 make three. The
    // slot count is asked again on each call, so a firmware change alone alters the result while
    // the map stays the same.
    void enabledTxCount()
    {
        TTestStationRecord record(1, "Quavon QV3-1");
        TTestQV3 qv3;
        TNonDefaultsSetup::Map &s = qv3.schema.programSetup;
        s["TX1 ENABLE"] = "On";
        s["TX2 ENABLE"] = "OFF";
        s["TX3 ENABLE"] = "on";
        s["TX5 ENABLE"] = "ON";
        QCOMPARE(qv3.enabledTxCount(), 3);
        qv3.firmware = TFirmwareVersion(810, 1); // four slots: TX5 no longer counts
        QCOMPARE(qv3.enabledTxCount(), 2);
    }

    // A value entered while the firmware was unknown may belong to a slot the station turns out
    // not to have. After the refresh such a value is gone from both setups and from the pending
    // changes, while edits that still fit are kept.
    void refreshSetupStateFollowsFirmware()
    {
        TTestStationRecord record(1, "Quavon QV3-1");
        TTestQV3 qv3;
        // Accepted because unknown firmware counts as eight slots. Unlike a direct write to the
        // map, setValue also records a change row for the station, which the count below relies
        // on.
        QVERIFY(qv3.schema.setValue("TX3 ENABLE", "ON"));
        QVERIFY(qv3.schema.setValue("M1 LABEL", "Stage"));
        QCOMPARE(TTestStationRecord::changeRows(1).size(), 2);

        // Old firmware has two transmission slots: both setups are read again against that schema.
        qv3.setVersion("Quavon 3 Version 8.02 revision 2014");
        // The version has to be set first, since the refresh takes the number of slots from the
        // firmware known at that moment.
        qv3.refreshSetupState();
        QVERIFY(!qv3.schema.stationSetup.contains("TX3 ENABLE"));
        QVERIFY(!qv3.schema.programSetup.contains("TX3 ENABLE"));
        QVERIFY(qv3.schema.programSetup.contains("TX2 ENABLE"));
        QCOMPARE(qv3.schema.value("M1 LABEL"), QStringLiteral("Stage"));
        // Only the label edit is left of the two rows. A row has the form of the command that
        // would set it: an exclamation mark, the key, an equals sign and the value.
        QCOMPARE(TTestStationRecord::changeRows(1), QStringList{"!M1 LABEL=Stage"});
    }

    // The lists hold active measurements only and close the gaps: M2 has a label but is not
    // active, so index 1 in each list is M3. An index into these lists is therefore not a slot
    // number.
    void measurementLists()
    {
        TTestStationRecord record(1, "Quavon QV3-1");
        TTestQV3 qv3;
        TNonDefaultsSetup::Map &s = qv3.schema.programSetup;
        s["M1 ACTIVE"] = "ON";
        s["M1 LABEL"] = "Stage";
        s["M1 UNITS"] = "ft";
        s["M2 LABEL"] = "Unused";
        s["M3 ACTIVE"] = "on";
        s["M3 LABEL"] = "Air Temp";
        s["M3 UNITS"] = "C";
        // The error value ends at the first space, so " extra" is dropped and the zeros are kept.
        // M1 gets no value here and reports -99999.
        s["M3 LOG ERROR VALUE"] = "-99999.00 extra";
        QCOMPARE(qv3.getActiveMeasurementCount(), 2);
        QCOMPARE(qv3.getMeasurementLabels(), (QStringList{"Stage", "Air Temp"}));
        QCOMPARE(qv3.getMeasurementIds(), (QStringList{"Stage", "Air Temp"}));
        QCOMPARE(qv3.getMeasurementUnits(), (QStringList{"ft", "C"}));
        QCOMPARE(qv3.getMeasurementErrorValueIndicators(), (QStringList{"-99999", "-99999.00"}));
    }

    // Name and type must match in case, and the answer is the first slot that is in use, written
    // as its key prefix.
    void scriptFunctionUsage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("usage");
        QTest::newRow("first active measurement") << "level" << "Measurement" << "M5";
        QTest::newRow("type with case") << "level" << "measurement" << "";
        QTest::newRow("name with case") << "Level" << "Measurement" << "";
        QTest::newRow("task") << "flush" << "Task" << "S2";
        QTest::newRow("inactive task") << "idle" << "Task" << "";
        QTest::newRow("tx format") << "pack" << "TxFormat" << "TX2";
        QTest::newRow("tx beyond the slots") << "late" << "TxFormat" << "";
        QTest::newRow("unknown type") << "level" << "Other" << "";
    }
    // The firmware set here, 8.10 revision 1, is below the limit for scripts, yet M5, S2 and TX2
    // are still found: the usage is read from the setup without asking supportsScripts.
    void scriptFunctionUsage()
    {
        QFETCH(QString, name);
        QFETCH(QString, type);
        QFETCH(QString, usage);
        TTestStationRecord record(1, "Quavon QV3-1");
        TTestQV3 qv3;
        TNonDefaultsSetup::Map &s = qv3.schema.programSetup;
        // Three slots name the same function. M2 is switched off and has to be passed over, and M5
        // has to win over M6 because it comes first.
        for (int n : {2, 5, 6}) {
            s[QStringLiteral("M%1 SCRIPT FUNCTION").arg(n)] = "level";
            s[QStringLiteral("M%1 USE SCRIPT").arg(n)] = "ON";
            s[QStringLiteral("M%1 ACTIVE").arg(n)] = n == 2 ? "OFF" : "ON";
        }
        s["S1 SCRIPT FUNCTION"] = "idle";
        s["S2 SCRIPT FUNCTION"] = "flush";
        s["S2 ACTIVE"] = "ON";
        s["TX2 FORMAT FUNCTION"] = "pack";
        s["TX2 CUSTOM SCRIPT FORMAT"] = "ON";
        s["TX2 ENABLE"] = "ON";
        // Everything about TX5 is switched on, so only the limit of four slots keeps "late" from
        // being found.
        s["TX5 FORMAT FUNCTION"] = "late";
        s["TX5 CUSTOM SCRIPT FORMAT"] = "ON";
        s["TX5 ENABLE"] = "ON";
        qv3.firmware = TFirmwareVersion(810, 1); // four transmission slots
        QCOMPARE(qv3.getScriptFunctionUsage(name, type), usage);
    }

    // Each row sets the measurement type and at most one further key of slot M4. An empty key, as
    // for Wind, writes the type alone.
    void defaultImageSource_data()
    {
        QTest::addColumn<QString>("measType");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("image");
        const QString p = QStringLiteral("image://SensorImageProvider/sensor:");
        QTest::newRow("Diff E") << "Analog" << "ANALOG TYPE" << "Diff E" << p + "VoltageDiff";
        QTest::newRow("0-5V A from the base rule") << "Analog" << "ANALOG TYPE" << "0-5V A" << p + "Voltage05";
        QTest::newRow("Frequency 1 AC") << "Digital" << "DIGITAL TYPE" << "Frequency 1" << p + "Frequency AC 0-10kHz";
        // The key column is taken by the DC or AC choice here, so the test method itself adds the
        // digital type "Frequency 1" for this row.
        QTest::newRow("Frequency 1 DC from the base rule")
            << "Digital" << "DC HIGH OR AC LOW" << "DC High Level" << p + "Frequency DC 0-10kHz";
        QTest::newRow("SDI-12") << "SDI-12" << "SDI-12 PORT" << "Primary" << p + "SDI-12";
        QTest::newRow("SDI-12 over RS485") << "SDI-12" << "SDI-12 PORT" << "RS485 A" << p + "SDI-12 Over RS485";
        QTest::newRow("Wind from the base rule") << "Wind" << "" << "" << p + "Wind";
    }
    void defaultImageSource()
    {
        QFETCH(QString, measType);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, image);
        TTestStationRecord record(1, "Quavon QV3-1");
        TTestQV3 qv3;
        TNonDefaultsSetup::Map &s = qv3.schema.programSetup;
        s["M4 MEAS TYPE"] = measType;
        if (key == QLatin1String("DC HIGH OR AC LOW"))
            s["M4 DIGITAL TYPE"] = "Frequency 1";
        if (!key.isEmpty())
            s["M4 " + key] = value;
        // The argument counts from zero, so 3 reads the M4 keys. With no picture chosen in the
        // setup, getImageSource must give the same default.
        QCOMPARE(qv3.getDefaultImageSource(3), image);
        QCOMPARE(qv3.getImageSource(3), image);
    }

    // The station type picks the provider prefix and the measurement picks the file. Combinations
    // without a diagram of their own get the placeholder, which is a resource path and not a
    // provider address.
    void defaultWiringDiagramSource_data()
    {
        QTest::addColumn<QString>("stationType");
        QTest::addColumn<QString>("measType");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("source");
        const QString qv3 = QStringLiteral("image://SensorImageProvider/qv3WiringDiagram:");
        const QString none = QStringLiteral("qrc:///Images/AddWiringDiagram.jpg");
        // On a Kyrex 100 an empty Modbus port still leads to the RS485 diagram, while the QV3-1
        // row with an unlisted port gets the placeholder.
        QTest::newRow("Kyrex 100 Modbus, empty port")
            << "Kyrex 100" << "Modbus" << "MODBUS PORT" << ""
            << "image://SensorImageProvider/kyrex100WiringDiagram:GenericModbusRS485Diagram.jpg";
        QTest::newRow("Kyrex 500 battery") << "Kyrex 500" << "Battery" << "" << ""
                                           << "image://SensorImageProvider/kyrex500WiringDiagram:BatteryDiagram.jpg";
        QTest::newRow("SDI rain") << "Quavon QV3-SDI" << "Precip Rate" << "" << ""
                                  << "image://SensorImageProvider/qv3SdiWiringDiagram:TippingBucketDiagram.jpg";
        QTest::newRow("Lite 4-20") << "Quavon QV3-Lite" << "Analog" << "ANALOG TYPE" << "4-20 mA"
                                   << "image://SensorImageProvider/qv3LiteWiringDiagram:420maDiagram.jpg";
        QTest::newRow("Diff E") << "Quavon QV3-1" << "Analog" << "ANALOG TYPE" << "Diff E"
                                << qv3 + "VoltageDifferentialDiagram.jpg";
        QTest::newRow("0-5V B") << "Quavon QV3-1" << "Analog" << "ANALOG TYPE" << "0-5V B"
                                << qv3 + "Voltage05VDiagram.jpg";
        QTest::newRow("other analog") << "Quavon QV3-1" << "Analog" << "ANALOG TYPE" << "Thermistor" << none;
        // The XMTR type shares the qv3 prefix with the QV3-1, whereas the SDI and Lite types have
        // their own.
        QTest::newRow("SDI-12 RS485") << "Quavon QV3-XMTR" << "SDI-12" << "SDI-12 PORT" << "RS485"
                                      << qv3 + "SDI12RS485Diagram.jpg";
        QTest::newRow("SDI-12") << "Quavon QV3-1" << "SDI-12" << "SDI-12 PORT" << "Primary"
                                << qv3 + "SDI12Diagram.jpg";
        QTest::newRow("frequency 1 AC") << "Quavon QV3-1" << "Digital" << "DIGITAL TYPE" << "Frequency 1"
                                        << qv3 + "FrequencyACDiagram.jpg";
        // Frequency 2 gives the DC diagram without any DC or AC choice being written; for
        // Frequency 1 that choice decides.
        QTest::newRow("frequency 2") << "Quavon QV3-1" << "Digital" << "DIGITAL TYPE" << "Frequency 2"
                                     << qv3 + "FrequencyDCDiagram.jpg";
        QTest::newRow("level") << "Quavon QV3-1" << "Digital" << "DIGITAL TYPE" << "Level 2"
                               << qv3 + "LevelDiagram.jpg";
        QTest::newRow("counter") << "Quavon QV3-1" << "Digital" << "DIGITAL TYPE" << "Counter 2"
                                 << qv3 + "CounterDiagram.jpg";
        QTest::newRow("period") << "Quavon QV3-1" << "Digital" << "DIGITAL TYPE" << "Period 1"
                                << qv3 + "PeriodDiagram.jpg";
        QTest::newRow("other digital") << "Quavon QV3-1" << "Digital" << "DIGITAL TYPE" << "Switch" << none;
        QTest::newRow("Modbus RS232") << "Quavon QV3-1" << "Modbus" << "MODBUS PORT" << "RS232"
                                      << qv3 + "GenericModbusRS232Diagram.jpg";
        QTest::newRow("Modbus other port") << "Quavon QV3-1" << "Modbus" << "MODBUS PORT" << "TCP" << none;
        // Wind has a default picture but no wiring diagram, so the two lookups do not cover the
        // same measurement types.
        QTest::newRow("Wind") << "Quavon QV3-1" << "Wind" << "" << "" << none;
    }
    void defaultWiringDiagramSource()
    {
        QFETCH(QString, stationType);
        QFETCH(QString, measType);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, source);
        TTestStationRecord record(1, stationType);
        TTestQV3 qv3;
        TNonDefaultsSetup::Map &s = qv3.schema.programSetup;
        s["M2 MEAS TYPE"] = measType;
        if (!key.isEmpty())
            s["M2 " + key] = value;
        // Index 1 stands for M2. With no diagram chosen in the setup, getWiringDiagramSource must
        // fall back to the same default.
        QCOMPARE(qv3.getDefaultWiringDiagramSource(1), source);
        QCOMPARE(qv3.getWiringDiagramSource(1), source);
    }

    // Needs three keys at once, one more than a row of the table above can write, so it stands on
    // its own.
    void frequencyDcDiagram()
    {
        TTestStationRecord record(1, "Quavon QV3-1");
        TTestQV3 qv3;
        qv3.schema.programSetup["M1 MEAS TYPE"] = "Digital";
        qv3.schema.programSetup["M1 DIGITAL TYPE"] = "Frequency 1";
        qv3.schema.programSetup["M1 DC HIGH OR AC LOW"] = "DC High Level";
        QCOMPARE(qv3.getDefaultWiringDiagramSource(0),
                 QStringLiteral("image://SensorImageProvider/qv3WiringDiagram:FrequencyDCDiagram.jpg"));
        // Outside the slots: nothing to show but the placeholder.
        QCOMPARE(qv3.getDefaultWiringDiagramSource(32), QStringLiteral("qrc:///Images/AddWiringDiagram.jpg"));
    }

    // Degrees, minutes and seconds become decimal degrees: 45 + 30/60 + 36/3600 = 45.51 and 122 +
    // 40/60 + 48/3600 = 122.68, negative for S and W. textAfter is what the text argument holds
    // after the call, cut down to the line with the position.
    void parseGeoInfo_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QString>("textAfter");
        const QString line = QStringLiteral("Lat N 45o 30' 36\" Long W 122o 40' 48\"");
        QTest::newRow("north west") << "GPS fix 3D\r\n" + line + "\r\nAlt 52 m" << true << 45.51 << -122.68 << line;
        // A lone CR must end the line as well; otherwise the altitude rest " 3.20, H" would stay
        // in the text handed back.
        QTest::newRow("a CR ends the line") << "GPS fix 3D\r\n" + line + "\r 3.20, H\r\n" << true << 45.51 << -122.68
                                            << line;
        QTest::newRow("south east") << "Lat S 33o 52' 12\" Long E 151o 12' 36\"" << true << -33.87 << 151.21
                                    << "Lat S 33o 52' 12\" Long E 151o 12' 36\"";
        // Failing rows expect 1.0 and 2.0, the values the test starts with, which shows that a
        // failed parse leaves both coordinates untouched.
        QTest::newRow("no Lat") << "GPS no fix" << false << 1.0 << 2.0 << "GPS no fix";
        QTest::newRow("sixth field not Long") << "Lat N 45o 30' 36\" Lon W 122o 40' 48\"" << false << 1.0 << 2.0
                                              << "Lat N 45o 30' 36\" Lon W 122o 40' 48\"";
        QTest::newRow("bad hemisphere") << "Lat X 45o 30' 36\" Long W 122o 40' 48\"" << false << 1.0 << 2.0
                                        << "Lat X 45o 30' 36\" Long W 122o 40' 48\"";
        // Without the seconds there are eight fields where a full position has ten.
        QTest::newRow("too few fields") << "Lat N 45o 30' Long W 122o 40'" << false << 1.0 << 2.0
                                        << "Lat N 45o 30' Long W 122o 40'";
        QTest::newRow("no fix yet") << "Lat N --o --' --\" Long W ---o --' --\"" << false << 1.0 << 2.0
                                    << "Lat N --o --' --\" Long W ---o --' --\"";
        // Numbers that name no place on the globe.
        for (const QString &bad : {QStringLiteral("Lat N nano 30' 36\" Long W 122o 40' 48\""),
                                   QStringLiteral("Lat N 45o 30' 36\" Long W info 40' 48\""),
                                   QStringLiteral("Lat N 91o 0' 0\" Long W 122o 40' 48\""),
                                   QStringLiteral("Lat S 90o 0' 1\" Long W 122o 40' 48\""),
                                   QStringLiteral("Lat N 45o 30' 36\" Long E 180o 0' 36\""),
                                   QStringLiteral("Lat N 45o -30' 36\" Long W 122o 40' 48\"")})
            QTest::newRow(qPrintable(bad)) << bad << false << 1.0 << 2.0 << bad;
        // The limits themselves are valid, but one second past the pole is refused above, so the
        // range applies to the sum and not to the degrees alone. Also refused above are "nano" and
        // "info", which leave nan and inf once the unit letter is cut, and a minus on the minutes,
        // although 45 - 0.5 + 0.01 = 44.51 would be in range.
        QTest::newRow("poles and date line") << "Lat S 90o 0' 0\" Long E 180o 0' 0\"" << true << -90.0 << 180.0
                                             << "Lat S 90o 0' 0\" Long E 180o 0' 0\"";
    }
    void parseGeoInfo()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QString, textAfter);
        TTestQV3 qv3;
        double lat = 1.0;
        double lon = 2.0;
        // The text is logged in double quotes, its own double quotes escaped.
        if (!ok)
            QTest::ignoreMessage(QtDebugMsg,
                                 qPrintable("Error parsing geo info: \"" + QString(textAfter).replace("\"", "\\\"")
                                            + "\""));
        // The text is changed in place, so the comparison after it sees the shortened version; the
        // row's own data is not affected because QFETCH made a local copy.
        QCOMPARE(qv3.parseGeoInfo(text, lat, lon), ok);
        QCOMPARE(text, textAfter);
        // Dividing by 60 and 3600 is not exact in binary, hence a tolerance instead of equality.
        // Ten decimals in the failure message are enough to show a difference of that size.
        QVERIFY2(qAbs(lat - latitude) < 1e-9, qPrintable(QString::number(lat, 'f', 10)));
        QVERIFY2(qAbs(lon - longitude) < 1e-9, qPrintable(QString::number(lon, 'f', 10)));
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so the moc output
// has to be included here, after the class.
QUILLMAR_TEST_MAIN(TestTQV3)
#include "tst_tqv3.moc"
