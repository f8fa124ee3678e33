/*
 * Checks TPexar on its own, with no device page and no link: each case builds a fresh object,
 * calls it directly and compares the answers. Where an answer depends on the station type or the
 * stored setup, a TTestStationRecord is created before the object. The object is never handed that
 * record, yet reads its type and writes its setup, so the record has to stay alive for the whole
 * case. The table-driven cases pair each input with the exact text or flag expected.
 */
#include "ttestenv.h"

#include "tlogcapture.h"
#include "tpexar.h"
#include "tteststationrecord.h"

#include <QtTest>

// The Pexar station object: its commands by station type, the recording state it reads, the raw setup kept with
// the record, the names read from "STATION.DAT", and the neutral answers of what the family lacks.
class TestTPexar : public QObject
{
    Q_OBJECT

private slots:
    // An empty command text marks a request that the family does not have. The two counts differ
    // on purpose in what they answer: -1 for the measurements, 0 for the active ones.
    void commands()
    {
        TTestStationRecord record(1, QStringLiteral("Pexar2"));
        TPexar pexar;
        QCOMPARE(pexar.getVersionCommand(), QStringLiteral("!ABOUT /C"));
        QCOMPARE(pexar.getStatusCommand(), QStringLiteral("!INFO /C"));
        QCOMPARE(pexar.getCurrentDataCommand(), QStringLiteral("!SHOW /CSV /C"));
        QVERIFY(pexar.getTxStatusCommand().isEmpty());
        QVERIFY(pexar.getScriptTaskStatusCommand().isEmpty());
        QVERIFY(pexar.getMeasureCommand().isEmpty());
        QCOMPARE(pexar.getRecordingCommand(true), QStringLiteral("!RECORDING ON"));
        QCOMPARE(pexar.getRecordingCommand(false), QStringLiteral("!RECORDING OFF"));
        QVERIFY(!pexar.canUpgrade());
        QCOMPARE(pexar.getMeasurementCount(), -1);
        QCOMPARE(pexar.getActiveMeasurementCount(), 0);
    }

    // Pexar2 and 4620B type a setup file named after the station, so the name matters; 3740 and
    // 2850 send "!LIST /C" whatever the name, so even a quote is not refused there. An empty name
    // is no reason to refuse and gives ".SSF".
    void setupCommand_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("refused");
        QTest::newRow("Pexar2, North Weir") << "Pexar2" << "North Weir" << "!TYPE \"North Weir.SSF\" /C" << false;
        QTest::newRow("4620B, North Weir") << "4620B" << "North Weir" << "!TYPE \"North Weir.SSF\" /C" << false;
        QTest::newRow("Pexar2, empty name") << "Pexar2" << "" << "!TYPE \".SSF\" /C" << false;
        QTest::newRow("3740") << "3740" << "North Weir" << "!LIST /C" << false;
        QTest::newRow("2850, a quote") << "2850" << "A\"B" << "!LIST /C" << false;
        // Put between the quotes, this name would end the file name early: "Weir" would be closed
        // and /X would be read as an option.
        QTest::newRow("Pexar2, a quote") << "Pexar2" << "Weir\" /X" << "" << true;
        // The line end would cut the command in two and send "!RECORDING OFF" as a command of its
        // own.
        QTest::newRow("4620B, a line end") << "4620B" << "Weir\r!RECORDING OFF" << "" << true;
    }

    // A name that cannot be quoted never goes into the command.
    void setupCommand()
    {
        QFETCH(QString, type);
        QFETCH(QString, name);
        QFETCH(QString, command);
        QFETCH(bool, refused);
        TTestStationRecord record(1, type);
        TPexar pexar;
        // The command is built from the name held by the program, which changeStationName() sets.
        pexar.changeStationName(name);
        QCOMPARE(pexar.getSetupCommand(), command);
        // The refusal text is empty when the name is accepted, hence the negation. It must agree
        // with the command above, which is empty in exactly the refused rows.
        QCOMPARE(!TPexar::setupCommandRefusal(type, name).isEmpty(), refused);
    }

    // The words are found in any letter case and anywhere in the reply, as after the battery line
    // in the first row. A status without them, even an empty one, reads as "Off".
    void recordingStatus_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("recording");
        QTest::newRow("on") << "Battery 12.8 V\r\nRecording ON\r\n" << "On";
        QTest::newRow("mixed case") << "recording On" << "On";
        QTest::newRow("off") << "Recording OFF" << "Off";
        QTest::newRow("empty") << "" << "Off";
    }

    void recordingStatus()
    {
        QFETCH(QString, status);
        QFETCH(QString, recording);
        TPexar pexar;
        // An empty status is accepted too: it returns true and leaves no error.
        QVERIFY(pexar.setStatus(status));
        QCOMPARE(pexar.recordingStatus, recording);
        QVERIFY(pexar.errors.isEmpty());
    }

    // The setup is stored whole with the record, and cleared with it.
    void setupKeptWithRecord()
    {
        TTestStationRecord record(1, QStringLiteral("3740"));
        // Set before loadSetup(), which takes the text from the record.
        record.storedSetup = "Stored listing\r\n";
        TPexar pexar;
        pexar.loadSetup();
        QCOMPARE(pexar.getSetupText(), QByteArray("Stored listing\r\n"));
        // C2 B0 is the degree sign in UTF-8. The literal is split before the C because C is a hex
        // digit and would otherwise be taken into the escape. With the blank line and the CR LF
        // ends, it shows that the bytes are kept as they came.
        const QByteArray raw("M1 Stage \xC2\xB0""C\r\n\r\nLog 00:15:00\r\n");
        pexar.setSetupText(raw);
        // Setting the text reaches the record at once, with no separate save.
        QCOMPARE(record.storedSetup, raw);
        QCOMPARE(pexar.getSetupText(), raw);
        QVERIFY(!pexar.isSetupChanged());
        // "No differences" is a list holding one empty string, not an empty list, so a caller
        // cannot go by the list's size.
        QCOMPARE(pexar.getSetupDifferences(), QStringList{QString()});
        QCOMPARE(pexar.getSetupDifferencesToText("x"), QStringList{QString()});
        pexar.clearSetup();
        QVERIFY(pexar.getSetupText().isEmpty());
        QVERIFY(record.storedSetup.isEmpty());
    }

    // A reply of nothing but blanks and line ends is as invalid as an empty one, and "File not
    // found" is recognised in any letter case.
    void setupReplyAccepted_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("valid");
        QTest::newRow("listing") << QByteArray("Station 3740\r\n") << true;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("blank lines") << QByteArray("\r\n \r\n") << false;
        QTest::newRow("File not found") << QByteArray("File not found\r\n") << false;
        QTest::newRow("FILE NOT FOUND") << QByteArray("FILE NOT FOUND\r\n") << false;
    }

    void setupReplyAccepted()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, valid);
        TPexar pexar;
        QString error;
        QCOMPARE(pexar.isValidSetupText(reply, error), valid);
        // The error text is filled exactly when the reply is rejected.
        QCOMPARE(error.isEmpty(), valid);
    }

    // Blanks and line ends around the name are trimmed, but a line break inside it rejects the
    // whole reply. 47 characters are the longest name taken; 48 give an empty result, not a
    // shortened name. A quote is rejected as well, which fits the quoted file name in the setup
    // command.
    void nameFromStationFile_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "North Weir" << "North Weir";
        QTest::newRow("blanks and a line end") << "   North Weir  \r\n" << "North Weir";
        QTest::newRow("File not found") << "File not found\r\n" << "";
        QTest::newRow("FILE NOT FOUND") << "FILE NOT FOUND" << "";
        QTest::newRow("error text") << "Error: bad command ?\r\n" << "";
        QTest::newRow("two lines") << "North Weir\r\nSouth Weir\r\n" << "";
        QTest::newRow("47 characters") << QString(47, 'a') << QString(47, 'a');
        QTest::newRow("48 characters") << QString(48, 'a') << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("a quote") << "Weir \"A\"" << "";
        QTest::newRow("not printable") << QStringLiteral("Weir\x01") << "";
    }

    void nameFromStationFile()
    {
        QFETCH(QString, reply);
        QFETCH(QString, name);
        QCOMPARE(TPexar::nameFromStationFile(reply), name);
    }

    // Only Pexar2 falls back to "Pexar". 4620B goes with the 3740 here, although its setup command
    // is the one of the Pexar2.
    void fallbackName_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("Pexar2") << "Pexar2" << "Pexar";
        QTest::newRow("4620B") << "4620B" << "3740";
        QTest::newRow("3740") << "3740" << "3740";
        QTest::newRow("2850") << "2850" << "3740";
    }

    void fallbackName()
    {
        QFETCH(QString, type);
        QFETCH(QString, name);
        QCOMPARE(TPexar::fallbackName(type), name);
    }

    // setStationName() sets both the program's name and the reported one; changeStationName()
    // moves only the first, so the two can differ afterwards.
    void names()
    {
        TPexar pexar;
        pexar.setStationName(QStringLiteral("North Weir"));
        QCOMPARE(pexar.getStationName(), QStringLiteral("North Weir"));
        QCOMPARE(pexar.reportedStationName, QStringLiteral("North Weir"));
        pexar.changeStationName(QStringLiteral("South Weir"));
        QCOMPARE(pexar.getStationName(), QStringLiteral("South Weir"));
        QCOMPARE(pexar.reportedStationName, QStringLiteral("North Weir"));
    }

    // What the family lacks is logged and answered neutrally.
    void unsupportedOperations()
    {
        // Created before the calls, so that their log lines are captured.
        TLogCapture log;
        TPexar pexar;
        // The line is well formed and the call returns true, yet nothing is stored: success here
        // does not mean that there is data.
        QVERIFY(pexar.parseCurrentData(QStringLiteral("05/01/2024,10:00:00,Stage,3.41,ft,G\r\n")));
        QVERIFY(pexar.currentData.isEmpty());
        QVERIFY(pexar.getMeasurementLabels().isEmpty());
        QVERIFY(pexar.getMeasurementIds().isEmpty());
        QVERIFY(pexar.getMeasurementUnits().isEmpty());
        QVERIFY(pexar.getMeasurementErrorValueIndicators().isEmpty());
        QVERIFY(!pexar.isSetupChanged(QStringLiteral("STATION NAME")));
        QVERIFY(!pexar.hasSensorMetaData());
        pexar.loadSensorMetaData();
        pexar.clearSensorMetaData();
        // getMeasurementIds() and hasSensorMetaData() are checked above for their answers only,
        // not for a log line.
        for (const char *line : {"parseCurrentData() not implemented for Pexar family",
                                 "getMeasurementLabels() not implemented for Pexar family",
                                 "getMeasurementUnits() not implemented for Pexar family",
                                 "getMeasurementErrorValueIndicators() not implemented for Pexar family",
                                 "isSetupChanged(key) not implemented for Pexar family",
                                 "loadSensorMetaData() not implemented for Pexar family",
                                 "clearSensorMetaData() not implemented for Pexar family"})
            QVERIFY2(log.contains(QLatin1String(line)), line);
    }

    // The sixth field is the quality; a line without it counts as "G".
    void dataLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("quality");
        QTest::newRow("six fields") << "05/01/2024,10:00:00,Stage,3.41,ft,B" << "ft" << "B";
        QTest::newRow("five fields") << "05/01/2024,10:00:00,Stage,3.41,ft" << "ft" << "G";
    }

    void dataLine()
    {
        QFETCH(QString, line);
        QFETCH(QString, units);
        QFETCH(QString, quality);
        TPexar pexar;
        TReading reading;
        QVERIFY(pexar.parseDataLine(line, reading, -1, -1));
        QCOMPARE(reading.label, QStringLiteral("Stage"));
        QCOMPARE(reading.value, QStringLiteral("3.41"));
        QCOMPARE(reading.units, units);
        QCOMPARE(reading.quality, quality);
        // The date is read month first, so 05/01/2024 is 1 May, and the time is taken as UTC.
        QCOMPARE(reading.timestamp, QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC));
    }
};

QUILLMAR_TEST_MAIN(TestTPexar)
#include "tst_tpexar.moc"
