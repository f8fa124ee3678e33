/*
 * Drives a TTestStation through setup checks, imports, measurement swaps, moves and copies, and
 * metadata handling, with a new record for each test. The typical test gives the station a setup
 * text, changes it through a station method, then reads back the program's values, the pending
 * changes or the metadata. Metadata lives in two places, the table behind TSensorMetaData and the
 * station's sensorMetaData list, so a test fills the table first and then calls
 * loadSensorMetaData(). Positions passed to methods count from 0, while the M keys and the index
 * values inside a setup count from 1.
 */
#include "tassetfiles.h"
#include "tsecretmask.h"
#include "ttestenv.h"
#include "tteststation.h"
#include "tteststationrecord.h"

#include <QFile>
#include <QtTest>

// The non-defaults station over the test family: setup replies, measurement exchange, move and copy with their
// references and metadata, and the default pictures.
class TestTNonDefaultsStation : public QObject
{
    Q_OBJECT

private:
    // Created before a test builds its stations and deleted after they are gone, since the
    // stations are local to the test functions.
    TTestStationRecord *m_record = nullptr;

    // Puts a small file into the asset folder and returns the bare name, the form in which the
    // metadata refers to it. The content is no real picture, because the tests look only at
    // whether the file exists. Leaving the function destroys the QFile, which closes it and so
    // writes the bytes out.
    static QString customAsset(const QString &name)
    {
        QFile f(TAssetFiles::path(name));
        f.open(QIODevice::WriteOnly);
        f.write("png");
        return name;
    }

    // Joins the labels so that one compare checks both their order and their number. A measurement
    // without a label of its own shows its default, such as M3.
    static QString labels(TTestStation &station)
    {
        return station.getMeasurementLabels().join(',');
    }

private slots:
    void init() { m_record = new TTestStationRecord(3); }
    void cleanup()
    {
        delete m_record;
        m_record = nullptr;
    }

    void isValidSetupText_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("badLine");
        // CR and LF both end a line, and the empty line between the two entries is no error.
        QTest::newRow("two lines and an empty one") << QByteArray("!A=1\r\n\r\n!B C=2\r\n") << true << "";
        QTest::newRow("empty") << QByteArray() << true << "";
        // The length of 11 is given because the plain constructor would stop at the NUL and the
        // junk behind it would never reach the check.
        QTest::newRow("after NUL not read") << QByteArray("!A=1\r\n\0junk", 11) << true << "";
        // A line needs at least one character of key between the ! and the =.
        QTest::newRow("= at 1") << QByteArray("!A=1\r\n!=2\r\n") << false << "!=2";
        QTest::newRow("no !") << QByteArray("!A=1\rA=2\r") << false << "A=2";
        // The bad line is reported trimmed: the spaces around "Setup follows" are gone from the
        // expected text.
        QTest::newRow("no =") << QByteArray("!A=1\n Setup follows \n") << false << "Setup follows";
        // A key of blanks alone counts as no key, although the = is not directly behind the !.
        QTest::newRow("only !") << QByteArray(" ! =1") << false << "! =1";
    }
    void isValidSetupText()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, valid);
        QFETCH(QString, badLine);
        TTestStation station;
        QString error = "untouched";
        QCOMPARE(station.isValidSetupText(reply, error), valid);
        // The error text is written only on failure. The start value "untouched" proves that a
        // valid reply leaves the caller's string alone.
        QCOMPARE(error, valid ? QStringLiteral("untouched") : QStringLiteral("Invalid setup entry: ") + badLine);
    }

    // An imported file whose line cannot reach the station as written is refused, naming key and character.
    void importRefusesWhatCannotGoOut_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("character");
        // The literals are split after \xb0 and \xac because a hex escape takes in every hex digit
        // that follows, so "C" or "1" would become part of it. The first line is Latin-1 and the
        // second UTF-8, so one file may mix both encodings, and the degree sign passes while the
        // euro sign is refused.
        QTest::newRow("euro sign") << QByteArray("!M1 UNITS=\xb0" "C\n!STATION NAME=Weir \xe2\x82\xac" "1\n")
                                   << "STATION NAME" << "€";
        QTest::newRow("Greek delta") << QByteArray("!M1 LABEL=\xce\x94p\n") << "M1 LABEL" << "Δ";
        // The lone \xff is no valid UTF-8 but does not stop the import; the emoji in the next line
        // does. It lies beyond 16 bits and must still be named as one whole character.
        QTest::newRow("emoji after a stray byte") << QByteArray("!M1 UNITS=\xff\n!M2 LABEL=Pump \xf0\x9f\x92\xa7\n")
                                                  << "M2 LABEL" << "\U0001F4A7";
        QTest::newRow("in the key") << QByteArray("!M1 \xe2\x82\xac=1\n") << "M1 €" << "€";
        // An empty key marks a file that has to be accepted. The second line holds a UTF-8 micro
        // sign, which exists in Latin-1 and so can go out.
        QTest::newRow("Latin-1 and UTF-8 lines") << QByteArray("!M1 UNITS=\xb0" "C\n!M2 UNITS=\xc2\xb5m\n") << "" << "";
    }
    void importRefusesWhatCannotGoOut()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, key);
        QFETCH(QString, character);
        TTestStation station;
        QString error;
        QCOMPARE(station.isImportableSetupText(file, error), key.isEmpty());
        if (key.isEmpty())
            return;
        QVERIFY2(error.contains(key + " cannot take the character \"" + character + "\""), qPrintable(error));
    }

    // A backup of what the station held imports back with its characters beyond Latin-1: the station holds the
    // value now, or the setup stored for it did though the station has since lost it. Any other value stays
    // refused.
    void importTakesBackWhatTheStationHeld_data()
    {
        QTest::addColumn<QByteArray>("stored");  // the station's stored setup, loaded before the connect
        QTest::addColumn<QByteArray>("station"); // what the station then sent
        QTest::addColumn<bool>("importable");
        const QByteArray euro1 = "!STATION NAME=Weir \xe2\x82\xac" "1\r\n";
        QTest::newRow("held now") << QByteArray() << euro1 << true;
        // The station's present name has no euro sign, so only the stored setup can vouch for the
        // value.
        QTest::newRow("stored, lost since") << euro1 << QByteArray("!STATION NAME=Weir\r\n") << true;
        QTest::newRow("another value held") << QByteArray() << QByteArray("!STATION NAME=Weir \xe2\x82\xac" "2\r\n")
                                            << false;
        // The same text under a different key does not help: key and value must both match what
        // was held.
        QTest::newRow("another key held") << QByteArray() << QByteArray("!M1 LABEL=Weir \xe2\x82\xac" "1\r\n")
                                          << false;
    }
    void importTakesBackWhatTheStationHeld()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, station);
        QFETCH(bool, importable);
        // The record has to hold the stored setup before loadSetup() reads it, and the station's
        // own text comes last, as on a real connect.
        m_record->storedSetup = stored;
        TTestStation test;
        test.loadSetup();
        test.setStationSetupText(station);
        QByteArray file = "!M1 UNITS=\xb0" "C\n!STATION NAME=Weir \xe2\x82\xac" "1\n";
        QString error;
        QVERIFY2(test.isImportableSetupText(file, error) == importable, qPrintable(error));
        if (!importable)
            QVERIFY2(error.contains("STATION NAME cannot take the character \"\u20AC\""), qPrintable(error));
    }

    // setStationName() leaves nothing pending, while changeStationName() changes only the
    // program's side, so the difference lists both values.
    void stationNameChanges()
    {
        TTestStation station;
        station.setStationName("Weir");
        QVERIFY(!station.isSetupChanged());
        QCOMPARE(station.getStationName(), QStringLiteral("Weir"));
        station.changeStationName("Weir 2");
        QVERIFY(station.isSetupChanged());
        QCOMPARE(station.getSetupDifferences(),
                 QStringList{"STATION NAME: Quillmar = Weir 2, Station = Weir"});
    }

    // M3 points at its speed source by number. Swapping positions 0 and 1 moves Speed from M1 to
    // M2, so SPEED INDEX goes from 1 to 2 and DIRECTION INDEX from 2 to 1. Without that, M3 would
    // read the direction as speed. The repaired indexes are pending changes like the swapped
    // labels, because the station still has the old order.
    void swapRepairsWindReferences()
    {
        TTestStation station;
        station.setSetupText("!M1 LABEL=Speed\r!M2 LABEL=Dir\r!M3 MEAS TYPE=Wind\r"
                             "!M3 SPEED INDEX=1\r!M3 DIRECTION INDEX=2\r");
        station.swapMeasurements(0, 1);
        QCOMPARE(labels(station), QStringLiteral("Dir,Speed,M3,M4"));
        QCOMPARE(station.setup->value("M3 SPEED INDEX"), QStringLiteral("2"));
        QCOMPARE(station.setup->value("M3 DIRECTION INDEX"), QStringLiteral("1"));
        QVERIFY(station.setup->hasPendingChange("M3 SPEED INDEX"));
        QVERIFY(station.setup->hasPendingChange("M1 LABEL"));
    }

    // Here the measurement that holds the reference is itself one of the two swapped. Its keys
    // move from M1 to M2 and its source from M2 to M1, so the index must be carried along and also
    // rewritten from 2 to 1.
    void swapRepairsMetaReferenceOfItself()
    {
        TTestStation station;
        station.setSetupText("!M1 MEAS TYPE=Meta\r!M1 META INDEX=2\r!M2 LABEL=Source\r");
        station.swapMeasurements(0, 1);
        QCOMPARE(station.setup->value("M2 MEAS TYPE"), QStringLiteral("Meta"));
        QCOMPARE(station.setup->value("M2 META INDEX"), QStringLiteral("1"));
        QCOMPARE(station.setup->value("M1 LABEL"), QStringLiteral("Source"));
    }

    // Repairing references accepts a type that merely resembles Wind in another case, whereas
    // choosing a picture does not, so the index changes from 1 to 2 but position 2 shows the
    // generic sensor.
    void lowerCaseWindIsRepairedButShownGeneric()
    {
        TTestStation station;
        station.setSetupText("!M3 MEAS TYPE=wind vane\r!M3 SPEED INDEX=1\r");
        station.swapMeasurements(0, 1);
        QCOMPARE(station.setup->value("M3 SPEED INDEX"), QStringLiteral("2"));
        QCOMPARE(station.getIconSource(2), QStringLiteral("image://SensorImageProvider/icon:GenericSensor"));
        QCOMPARE(station.getImageSource(2), QStringLiteral("image://SensorImageProvider/sensor:GenericSensor"));
    }

    void swapCarriesMetadata()
    {
        TTestStation station;
        TSensorMetaData::updateTable(0, "model", QStringLiteral("PT-12"));
        TSensorMetaData::updateTable(0, "iconSource", QStringLiteral("image://SensorImageProvider/icon:Level"));
        station.loadSensorMetaData();
        QVERIFY(station.hasSensorMetaData());
        station.swapMeasurements(0, 1);
        // The position that gave its metadata away must end up empty in the list and without a
        // loadable row in the table, or the next load would bring the old data back.
        QVERIFY(station.sensorMetaData.at(0).isEmpty());
        QCOMPARE(station.sensorMetaData.at(1).model, QStringLiteral("PT-12"));
        TSensorMetaData fromTable;
        QVERIFY(TSensorMetaData::loadFromTable(1, fromTable));
        QCOMPARE(fromTable.model, QStringLiteral("PT-12"));
        QVERIFY(!TSensorMetaData::loadFromTable(0, fromTable));
        QCOMPARE(station.getIconSource(1), QStringLiteral("image://SensorImageProvider/icon:Level"));
        // With its metadata gone, position 0 falls back to the default icon for its type.
        QCOMPARE(station.getIconSource(0), QStringLiteral("image://SensorImageProvider/icon:LightningBolt"));
    }

    // Moving E from position 4 to 1 shifts B, C and D down by one. M1 refers to E as number 5,
    // which becomes 2 and returns to 5 on the way back.
    void moveStepsThroughNeighbours()
    {
        TTestStation station(5);
        station.setSetupText("!M1 LABEL=A\r!M2 LABEL=B\r!M3 LABEL=C\r!M4 LABEL=D\r!M5 LABEL=E\r"
                             "!M1 MEAS TYPE=Meta\r!M1 META INDEX=5\r");
        TSensorMetaData::updateTable(4, "model", QStringLiteral("E-model"));
        station.loadSensorMetaData();
        station.moveMeasurement(4, 1);
        QCOMPARE(labels(station), QStringLiteral("A,E,B,C,D"));
        QCOMPARE(station.setup->value("M1 META INDEX"), QStringLiteral("2"));
        QCOMPARE(station.sensorMetaData.at(1).model, QStringLiteral("E-model"));
        station.moveMeasurement(1, 4);
        QCOMPARE(labels(station), QStringLiteral("A,B,C,D,E"));
        QCOMPARE(station.setup->value("M1 META INDEX"), QStringLiteral("5"));
        // Pending means differing from the station's values, not having been edited, so a move and
        // its reverse leave nothing pending.
        QVERIFY(!station.isSetupChanged());
    }

    void copyCarriesValuesAndMetadata()
    {
        TTestStation station;
        station.setSetupText("!M1 LABEL=Stage\r!M1 SLOPE=2\r!M3 MEAS TYPE=Wind\r!M3 SPEED INDEX=1\r");
        const QString icon = customAsset("1700000000000.png");
        TSensorMetaData::updateTable(0, "iconSource", icon);
        TSensorMetaData::updateTable(1, "model", QStringLiteral("Old"));
        station.loadSensorMetaData();

        station.copyMeasurement(0, 1);
        QCOMPARE(station.setup->value("M2 LABEL"), QStringLiteral("Stage"));
        QCOMPARE(station.setup->value("M2 SLOPE"), QStringLiteral("2"));
        // M1 is still in its place after a copy, unlike after a swap, so what pointed at it stays
        // right.
        QCOMPARE(station.setup->value("M3 SPEED INDEX"), QStringLiteral("1")); // references stay
        // The copy gets a picture file under a new name. Clearing metadata deletes its custom
        // files, so with a shared file, clearing one measurement would take the picture from the
        // other.
        const QString copied = station.sensorMetaData.at(1).iconSource;
        QVERIFY(!copied.isEmpty());
        QVERIFY(copied != icon);
        QVERIFY(QFile::exists(TAssetFiles::path(copied)));
        // The target's metadata is replaced, not merged: the source has no model, so "Old" must
        // go.
        QVERIFY(station.sensorMetaData.at(1).model.isEmpty());

        // A source without metadata leaves the target without.
        station.copyMeasurement(2, 1);
        QVERIFY(station.sensorMetaData.at(1).isEmpty());
        TSensorMetaData fromTable;
        QVERIFY(!TSensorMetaData::loadFromTable(1, fromTable));
    }

    // The default station has four measurements, so 4 is the first position past the end. Each bad
    // call must change nothing, and a picture asked for out of range is the generic one.
    void outOfRangeIndexesIgnored()
    {
        TTestStation station;
        station.setSetupText("!M1 LABEL=Stage\r");
        station.swapMeasurements(0, 4);
        station.moveMeasurement(-1, 2);
        station.copyMeasurement(0, 7);
        QVERIFY(!station.isSetupChanged());
        QCOMPARE(station.getImageSource(9), QStringLiteral("image://SensorImageProvider/sensor:GenericSensor"));
    }

    void defaultPictures_data()
    {
        QTest::addColumn<QString>("setupText");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("picture");
        // No MEAS TYPE is given in the two analog rows, so they also show which type a measurement
        // has by default.
        QTest::newRow("analog 4-20") << "!M1 ANALOG TYPE=4-20 mA\r" << "LightningBolt" << "Current (4-20ma)";
        QTest::newRow("analog other") << "!M1 ANALOG TYPE=Other\r" << "LightningBolt" << "GenericSensor";
        QTest::newRow("digital period") << "!M1 MEAS TYPE=Digital\r!M1 DIGITAL TYPE=Period 2\r"
                                        << "DigitalSignal" << "Period 0-10sec";
        QTest::newRow("tensimar temp") << "!M1 MEAS TYPE=Tensimar Temp\r" << "Temp" << "GPRSVaneAndBaro";
        QTest::newRow("seametrics") << "!M1 MEAS TYPE=Seametrics Rate\r" << "WavyLines" << "Seametrics AG-2000";
        QTest::newRow("modbus RS232") << "!M1 MEAS TYPE=Modbus\r!M1 MODBUS PORT=RS232\r"
                                      << "GenericSensor" << "Modbus RS232";
        QTest::newRow("modbus other") << "!M1 MEAS TYPE=Modbus\r!M1 MODBUS PORT=TCP\r"
                                      << "GenericSensor" << "GenericSensor";
        // Types are compared with their exact case when a picture is chosen, so "battery" is
        // treated as unknown.
        QTest::newRow("type case counts") << "!M1 MEAS TYPE=battery\r" << "GenericSensor" << "GenericSensor";
    }
    void defaultPictures()
    {
        QFETCH(QString, setupText);
        QFETCH(QString, icon);
        QFETCH(QString, picture);
        TTestStation station;
        station.setSetupText(setupText.toUtf8());
        QCOMPARE(station.getIconSource(0), "image://SensorImageProvider/icon:" + icon);
        QCOMPARE(station.getImageSource(0), "image://SensorImageProvider/sensor:" + picture);
        QCOMPARE(station.getWiringDiagramSource(0), QStringLiteral("qrc:///Images/AddWiringDiagram.jpg"));
    }

    // A missing port key and an unknown port differ: without the key the RS485 picture is shown,
    // while PORT=TCP in the table above gives the generic one. The key is taken out of
    // programSetup directly, after the setup text has been read.
    void modbusWithoutPortKeyIsRs485()
    {
        TTestStation station;
        station.setSetupText("!M1 MEAS TYPE=Modbus\r!M1 MODBUS PORT=RS232\r");
        station.setup->programSetup.remove("M1 MODBUS PORT");
        QCOMPARE(station.getImageSource(0), QStringLiteral("image://SensorImageProvider/sensor:Modbus RS485"));
    }

    // Both measurements change their type, but only M1 is switched on. M1 loses its metadata and
    // its custom icon file, while M2 keeps its model.
    void cleanupDropsMetadataOfRetypedActiveMeasurements()
    {
        TTestStation station;
        station.setSetupText("!M1 ACTIVE=ON\r");
        const QString icon = customAsset("1700000000001.png");
        TSensorMetaData::updateTable(0, "iconSource", icon);
        TSensorMetaData::updateTable(1, "model", QStringLiteral("Off but kept"));
        station.loadSensorMetaData();
        QVERIFY(station.setSetupValue("M1 MEAS TYPE", "Digital"));
        QVERIFY(station.setSetupValue("M2 MEAS TYPE", "Digital"));

        station.cleanupSensorMetaData();
        QVERIFY(station.sensorMetaData.at(0).isEmpty());
        QVERIFY(!QFile::exists(TAssetFiles::path(icon)));
        QCOMPARE(station.sensorMetaData.at(1).model, QStringLiteral("Off but kept"));
    }

    // The key source is shared by the whole program and each new station takes it over. Deleting
    // the older station must not remove the source of the newer one; only when the last one goes
    // does ACCESS TOKEN stop being secret. Keys match in either case.
    void newestStationTellsSecrets()
    {
        auto *first = new TTestStation;
        QVERIFY(TSecretMask::isSecretKey("access token"));
        auto *second = new TTestStation;
        delete first; // the application object deletes the old station after the new one exists
        QVERIFY(TSecretMask::isSecretKey("ACCESS TOKEN"));
        QCOMPARE(TSecretMask::maskCommandText("!ACCESS TOKEN=abc\r"), "!ACCESS TOKEN=" + TSecretMask::maskedText() + "\r");
        delete second;
        QVERIFY(!TSecretMask::isSecretKey("ACCESS TOKEN"));
    }

    void clearMetadataDeletesCustomFiles()
    {
        TTestStation station;
        const QString picture = customAsset("1700000000002.jpg");
        TSensorMetaData::updateTable(2, "imageSource", picture);
        // A qrc path names a picture built into the program, so there is no custom file to delete
        // for it.
        TSensorMetaData::updateTable(2, "wiringDiagramSource", QStringLiteral("qrc:///Images/AddWiringDiagram.jpg"));
        station.loadSensorMetaData();
        station.clearSensorMetaData();
        QVERIFY(!QFile::exists(TAssetFiles::path(picture)));
        QVERIFY(station.sensorMetaData.at(2).isEmpty());
        QVERIFY(!station.hasSensorMetaData());
    }
};

QUILLMAR_TEST_MAIN(TestTNonDefaultsStation)
#include "tst_tnondefaultsstation.moc"
