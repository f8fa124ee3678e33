/*
 * Checks how sensor metadata is kept per station and measurement key in the Stations database, and
 * how the picture files named in its rows live and die with them. Every test starts on a fresh
 * database and an empty asset folder, prepared in init and taken down in cleanup. Calls that take
 * only a key work on the current station, which they learn from a callback returning m_stationId;
 * calls that name a station don't depend on it. Most results are compared as text lines made by
 * rows().
 */
#include "tdebuglines.h"
#include "ttestenv.h"
#include "tfolders.h"
#include "tassetfiles.h"
#include "tdbtransaction.h"
#include "ttestassets.h"
#include "tsensormetadata.h"
#include "tstationsdatabase.h"
#include "tstationsdbfixture.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QSqlQuery>
#include <QUrl>
#include <QtTest>

#include <memory>

// The per-measurement sensor metadata of the stations database.
class TestSensorMetaData : public QObject
{
    Q_OBJECT

private:
    // Owns the open database. It is released before the database files are reset, and built anew
    // for each test.
    std::unique_ptr<TStationsDatabase> m_db;
    // Read through the callback, so assigning another number is enough to switch the station for
    // the calls that follow.
    int m_stationId = 1;

    // QVERIFY2 returns from this helper only: a failing statement marks the test as failed, but
    // the calling test carries on.
    static void exec(const QString &sql)
    {
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("Stations")));
        QVERIFY2(q.exec(sql), qPrintable(sql));
    }

    // Turns rows into text, one line each with seven cells. For example "1|0|-1|RG-3|||" is
    // station 1, key 0, no sensor (-1), model RG-3 and three empty picture sources. NULL and empty
    // text look the same here. Sorting by id last gives rows that share a station and key a fixed
    // order.
    static QStringList rows(const QString &where = QStringLiteral("1"))
    {
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("Stations")));
        q.exec(QStringLiteral("SELECT station_id, key, sensorId, model, iconSource, imageSource, wiringDiagramSource "
                              "FROM KyrexMeasurementMetaData WHERE ") + where + QStringLiteral(" ORDER BY station_id, key, id"));
        QStringList out;
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < 7; ++i)
                cells << q.value(i).toString();
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }

private slots:
    void init()
    {
        TStationsDbFixture::resetStationsDatabase();
        // Picture files left by an earlier test would otherwise still be there, as resetting the
        // database is a separate step.
        QDir(TAssetFiles::directory()).removeRecursively();
        m_db.reset(new TStationsDatabase);
        QVERIFY(m_db->openStationsDatabase());
        m_stationId = 1;
        // The lambda holds a pointer to this test object, which is why cleanup takes it out again.
        TSensorMetaData::setCurrentStationIdSource([this] { return m_stationId; });
    }

    void cleanup()
    {
        TSensorMetaData::setCurrentStationIdSource({});
        // Destroys the database object before the files beneath it are reset.
        m_db.reset();
        TStationsDbFixture::resetStationsDatabase();
    }

    void sourceUrl_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("url");
        // Sources that already carry a scheme, qrc or image, come back unchanged.
        QTest::newRow("resource") << "qrc:///Images/AddWiringDiagram.jpg" << "qrc:///Images/AddWiringDiagram.jpg";
        QTest::newRow("provider") << "image://SensorImageProvider/icon:Rain" << "image://SensorImageProvider/icon:Rain";
        QTest::newRow("empty") << "" << "";
        // A bare file name stands for a file in the asset folder and becomes a full file URL.
        QTest::newRow("custom") << "1700000000000.png"
                                << QUrl::fromLocalFile(TAssetFiles::directory() + "/1700000000000.png").toString();
        // A name that climbs out of the asset folder yields an empty URL instead of a path.
        QTest::newRow("outside refused") << "../Stations.sqlite" << "";
    }

    void sourceUrl()
    {
        QFETCH(QString, source);
        QFETCH(QString, url);
        // One record carries the same source in two fields, so both URL methods have to follow the
        // same rules.
        TSensorMetaData r;
        r.iconSource = source;
        r.wiringDiagramSource = source;
        QCOMPARE(r.iconSourceUrl(), url);
        QCOMPARE(r.wiringDiagramSourceUrl(), url);
    }

    void setFieldInsertsAndEmptyDeletes()
    {
        TSensorMetaData::updateTable(0, QStringLiteral("model"), QStringLiteral("RG-3"));
        // Setting a single field created the row; the sensor id that nobody set is stored as -1.
        QCOMPARE(rows(), QStringList{"1|0|-1|RG-3|||"});
        TSensorMetaData loaded;
        QVERIFY(TSensorMetaData::loadFromTable(0, loaded));
        QCOMPARE(loaded.model, QStringLiteral("RG-3"));
        QVERIFY(TSensorMetaData::containsStation(1));
        // The model was the only thing the row held, so emptying it removes the whole row and
        // loading then reports false.
        TSensorMetaData::updateTable(0, QStringLiteral("model"), QString());
        QCOMPARE(rows(), QStringList{});
        QVERIFY(!TSensorMetaData::loadFromTable(0, loaded));

        // A default value on a measurement without metadata leaves an empty row until the next start.
        TSensorMetaData::updateTable(3, QStringLiteral("units"), QString());
        QCOMPARE(rows().size(), 1);
        TSensorMetaData::fixup();
        QCOMPARE(rows(), QStringList{});
    }

    void unknownFieldNameRefused()
    {
        TSensorMetaData::updateTable(0, QStringLiteral("model"), QStringLiteral("A"));
        // A column name can't be bound as a value, so it has to be one of the known fields. Put
        // into an UPDATE as it stands, this text would set the model to x, move the row to station
        // 5 and comment out the rest.
        TSensorMetaData::updateTable(0, QStringLiteral("model = 'x', station_id = 5 --"), QStringLiteral("B"));
        TSensorMetaData::update(1, QStringLiteral("units; DROP TABLE Changes"), QStringLiteral("B"));
        // The row still has model A and station 1, so neither call changed it.
        QCOMPARE(rows(), QStringList{"1|0|-1|A|||"});
        QVERIFY(QSqlDatabase::database(QStringLiteral("Stations")).tables().contains(QStringLiteral("Changes")));
    }

    void swapKeys_data()
    {
        // All four combinations are tried, since a swap with one side missing amounts to a move
        // and with both missing must do nothing.
        QTest::addColumn<bool>("haveA");
        QTest::addColumn<bool>("haveB");
        QTest::newRow("none") << false << false;
        QTest::newRow("A only") << true << false;
        QTest::newRow("B only") << false << true;
        QTest::newRow("both") << true << true;
    }

    void swapKeys()
    {
        QFETCH(bool, haveA);
        QFETCH(bool, haveB);
        if (haveA)
            TSensorMetaData::updateTable(1, QStringLiteral("model"), QStringLiteral("A"));
        if (haveB)
            TSensorMetaData::updateTable(4, QStringLiteral("model"), QStringLiteral("B"));
        // Puts a row with the same key 1 under another station, to show that the swap stays within
        // the current one.
        m_stationId = 2;
        TSensorMetaData::updateTable(1, QStringLiteral("model"), QStringLiteral("other station"));
        // Must be set back before swapKeys, which takes no station and would otherwise work on
        // station 2.
        m_stationId = 1;
        TSensorMetaData::swapKeys(1, 4);
        // Built in key order, as rows() sorts: B now sits at key 1 and A at key 4. With only A
        // present the list is just "1|4|-1|A|||".
        QStringList expected;
        if (haveB)
            expected << "1|1|-1|B|||";
        if (haveA)
            expected << "1|4|-1|A|||";
        QCOMPARE(rows(QStringLiteral("station_id = 1")), expected);
        QCOMPARE(rows(QStringLiteral("station_id = 2")), QStringList{"2|1|-1|other station|||"});
        // No row may stay behind under a negative key, where a swap in several steps could park
        // one.
        QCOMPARE(rows(QStringLiteral("key < 0")), QStringList{});
    }

    void copyKeyCopiesPictureFiles()
    {
        const QString icon = TTestAssets::create("icon bytes");
        TSensorMetaData::updateTable(0, QStringLiteral("model"), QStringLiteral("A"));
        TSensorMetaData::updateTable(0, QStringLiteral("iconSource"), icon);
        TSensorMetaData::updateTable(0, QStringLiteral("imageSource"), QStringLiteral("image://SensorImageProvider/sensor:X"));
        // Gives the target a row of its own, to show that the copy replaces it: afterwards there
        // is one row at key 2, with model A.
        TSensorMetaData::updateTable(2, QStringLiteral("model"), QStringLiteral("old"));
        TSensorMetaData::copyKey(0, 2);
        TSensorMetaData copy;
        QVERIFY(TSensorMetaData::loadFromTable(2, copy));
        QCOMPARE(copy.model, QStringLiteral("A"));
        // The copy gets a file of its own with equal bytes. If both rows named one file, deleting
        // it for one would take the picture from the other.
        QVERIFY(copy.iconSource != icon);
        QCOMPARE(TTestAssets::read(copy.iconSource), QByteArray("icon bytes"));
        // A provider address isn't a file in the asset folder, so it is copied as plain text.
        QCOMPARE(copy.imageSource, QStringLiteral("image://SensorImageProvider/sensor:X"));
        QCOMPARE(rows(QStringLiteral("key = 2")).size(), 1);

        // An empty source is copied too, in the sense that the target ends up without a row.
        TSensorMetaData::copyKey(7, 2); // from a measurement without metadata
        QVERIFY(!TSensorMetaData::loadFromTable(2, copy));
    }

    // The target's own pictures go with its row, but only once the copy is stored for good: a copy rolled back
    // with an enclosing change leaves the target as it was and no stray copy behind.
    void copyKeyReplacesTargetPicturesOnCommit_data()
    {
        QTest::addColumn<QString>("enclosing"); // "none", "commit", "rollback"
        QTest::newRow("alone") << "none";
        QTest::newRow("enclosing change stored") << "commit";
        QTest::newRow("enclosing change rolled back") << "rollback";
    }

    void copyKeyReplacesTargetPicturesOnCommit()
    {
        QFETCH(QString, enclosing);
        const QString sourceIcon = TTestAssets::create("source icon");
        const QString targetIcon = TTestAssets::create("target icon");
        const QString targetDiagram = TTestAssets::create("target diagram", QStringLiteral("pdf"));
        // The source has an icon but no diagram, while the target has both, so the target's
        // diagram has to go without anything taking its place.
        TSensorMetaData::updateTable(0, QStringLiteral("iconSource"), sourceIcon);
        TSensorMetaData::updateTable(2, QStringLiteral("iconSource"), targetIcon);
        TSensorMetaData::updateTable(2, QStringLiteral("wiringDiagramSource"), targetDiagram);

        // Stays null in the "none" case; copyKey then has no enclosing change and its result is
        // final as soon as it returns.
        std::unique_ptr<TDbTransaction> outer;
        if (enclosing != QLatin1String("none"))
            outer.reset(new TDbTransaction(QSqlDatabase::database(QStringLiteral("Stations"))));
        TSensorMetaData::copyKey(0, 2);
        TSensorMetaData copy;
        QVERIFY(TSensorMetaData::loadFromTable(2, copy));
        // Kept aside because copy is loaded again below, and after a rollback the row no longer
        // names this file.
        const QString copiedIcon = copy.iconSource;
        QCOMPARE(TTestAssets::read(copiedIcon), QByteArray("source icon"));
        if (outer) {
            // Not stored yet: the target's files are still there for a rollback.
            QCOMPARE(TTestAssets::read(targetIcon), QByteArray("target icon"));
            if (enclosing == QLatin1String("commit"))
                QVERIFY(outer->commit());
            else
                outer->rollback();
        }

        // Only a rollback undoes the copy. The checks below use this flag both ways: when stored,
        // the target's two old files are gone and the copied icon remains; when rolled back, the
        // old files remain and the copied icon is gone.
        const bool stored = enclosing != QLatin1String("rollback");
        QVERIFY(TSensorMetaData::loadFromTable(2, copy));
        QCOMPARE(copy.iconSource, stored ? copiedIcon : targetIcon);
        // Reading a file that no longer exists gives empty bytes, so isEmpty() means deleted here.
        QCOMPARE(TTestAssets::read(targetIcon).isEmpty(), stored);
        QCOMPARE(TTestAssets::read(targetDiagram).isEmpty(), stored);
        QCOMPARE(TTestAssets::read(copiedIcon).isEmpty(), !stored);
        QCOMPARE(TTestAssets::read(sourceIcon), QByteArray("source icon"));
    }

    void fixupRepairsOlderSources()
    {
        // Written with plain SQL to get the older forms into the table. Keys 0 and 1 hold old
        // picture names, key 1 also an old wiring diagram address, and key 2 is already in the new
        // form. The last two rows have no pictures: one has no sensor either, the other has sensor
        // 9.
        exec(QStringLiteral("INSERT INTO KyrexMeasurementMetaData (station_id, key, sensorId, imageSource, wiringDiagramSource) VALUES "
                            "(1, 0, 5, 'image://SensorImageProvider/Frequency', ''),"
                            "(1, 1, 5, 'image://SensorImageProvider/Tensimar (SPI)', 'image://KyrexMeasurementImageProvider/wiringDiagram:W7'),"
                            "(1, 2, 5, 'image://SensorImageProvider/sensor:Period 0-10sec', ''),"
                            "(1, 3, -1, '', ''),"
                            "(2, 3, 9, '', '')"));
        TSensorMetaData::fixup();
        // Old names are mapped to new ones and get the sensor: prefix, and W7 survives the change
        // of address. Key 2 is unchanged. The row with sensor -1 held nothing and is gone, while
        // the one for station 2 stays because its sensor id counts as content.
        QCOMPARE(rows(), (QStringList{
                             "1|0|5|||image://SensorImageProvider/sensor:Frequency DC 0-10kHz|",
                             "1|1|5|||image://SensorImageProvider/sensor:GPRSVaneAndSPIBaro|image://SensorImageProvider/kyrexWiringDiagram:W7",
                             "1|2|5|||image://SensorImageProvider/sensor:Period 0-10sec|",
                             "2|3|9||||"}));
        const QStringList once = rows();
        // A second run must change nothing, since repaired rows meet the same code again at a
        // later start.
        TSensorMetaData::fixup();
        QCOMPARE(rows(), once);
    }

    void removeStationDeletesOnlyItsOwnFiles()
    {
        const QString icon = TTestAssets::create("i");
        const QString image = TTestAssets::create("p");
        const QString wiring = TTestAssets::create("w");
        // Lies in the storage folder, not among the assets, and must outlive the removal of the
        // station.
        const QString outside = TFolders::offlineStoragePath() + QStringLiteral("/keep.txt");
        QFile f(outside);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        TSensorMetaData r;
        r.model = QStringLiteral("m");
        r.iconSource = icon;
        r.imageSource = image;
        r.wiringDiagramSource = wiring;
        // This form writes a complete row for the station and key given, here station 1 and key 0,
        // whatever the current station is.
        TSensorMetaData::updateTable(1, 0, r);
        r.iconSource = QStringLiteral("qrc:/Images/Rain.png");
        r.imageSource = QStringLiteral("../keep.txt"); // a crafted row must not reach outside the folder
        r.wiringDiagramSource = QStringLiteral("image://SensorImageProvider/kyrexWiringDiagram:W");
        TSensorMetaData::updateTable(1, 1, r);
        // Station 2 gets the same record as key 1 of station 1, and its row must survive.
        TSensorMetaData::updateTable(2, 0, r);
        TSensorMetaData::removeStation(1);
        QCOMPARE(rows(QStringLiteral("station_id = 1")), QStringList{});
        QCOMPARE(rows(QStringLiteral("station_id = 2")).size(), 1);
        // The three files named by key 0 are gone; the resource and provider addresses of key 1
        // name no asset file to delete.
        for (const QString &name : {icon, image, wiring})
            QVERIFY(!QFile::exists(TAssetFiles::path(name)));
        QVERIFY(QFile::exists(outside));
    }

    void wholeStationMoves()
    {
        TSensorMetaData::updateTable(0, QStringLiteral("model"), QStringLiteral("one"));
        m_stationId = 2;
        TSensorMetaData::updateTable(0, QStringLiteral("model"), QStringLiteral("two"));
        // The numbers are passed in, so m_stationId, still 2 here, plays no part in the calls from
        // here on.
        TSensorMetaData::swapStations(1, 2);
        QCOMPARE(rows(), (QStringList{"1|0|-1|two|||", "2|0|-1|one|||"}));
        TSensorMetaData::moveStation(1, 3);
        QCOMPARE(rows(), (QStringList{"2|0|-1|one|||", "3|0|-1|two|||"}));
        // Copying adds to what the target has: station 3 keeps "two" and gains "one", both under
        // key 0. A caller that wants a replacement has to clear the target first.
        TSensorMetaData::copyStation(2, 3);
        QCOMPARE(rows(), (QStringList{"2|0|-1|one|||", "3|0|-1|two|||", "3|0|-1|one|||"}));
        // Empties the table for all stations, not just the current one.
        TSensorMetaData::clearTable();
        QCOMPARE(rows(), QStringList{});
    }

    void importFromJsonArray()
    {
        // A complete record. The variants below are copies with another id and one thing changed,
        // so each result can be traced to its cause by id.
        const QJsonObject full{{"id", 10}, {"station_id", 4}, {"key", 2}, {"sensorId", 7}, {"paramName", "Rain"},
                               {"model", "RG"}, {"description", "d"}, {"manufacturer", "m"}, {"iconSource", ""},
                               {"imageSource", ""}, {"wiringDiagramSource", ""}, {"units", "mm"}};
        // Without a sensor id the record is refused, so id 11 never reaches the table.
        QJsonObject noSensor = full;
        noSensor.remove(QStringLiteral("sensorId"));
        noSensor.insert(QStringLiteral("id"), 11);
        // A field the table doesn't know is logged and skipped, and the rest of the record is
        // stored.
        QJsonObject extra = full;
        extra.insert(QStringLiteral("id"), 12);
        extra.insert(QStringLiteral("colour"), QStringLiteral("red"));
        // Missing units are logged as well, but the record is stored with the field empty.
        QJsonObject noUnits = full;
        noUnits.insert(QStringLiteral("id"), 13);
        noUnits.remove(QStringLiteral("units"));
        // Capturing has to begin before the import, because the three messages are written while
        // it runs.
        TStationsDbFixture::startCapture();
        // The import returns true although two of the five entries, the one without a sensor and
        // the plain text, are left out.
        QVERIFY(TSensorMetaData::importFromJsonArray(QJsonArray{full, noSensor, extra, noUnits, QStringLiteral("text")}));
        const QString log = TStationsDbFixture::stopCapture().join(QLatin1Char('\n'));
        QVERIFY(log.contains(QLatin1String("Malformed meta data record:")));
        QVERIFY(log.contains(QLatin1String("Unused meta data field in JSON \"colour\"")));
        QVERIFY(log.contains(QLatin1String("Missing meta data field in JSON \"units\"")));
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("Stations")));
        q.exec(QStringLiteral("SELECT id, units FROM KyrexMeasurementMetaData ORDER BY id"));
        QStringList got;
        while (q.next())
            got << q.value(0).toString() + QLatin1Char(':') + q.value(1).toString();
        // The ids from the JSON are kept in the table: 10 and 12 with mm, 13 with empty units.
        QCOMPARE(got, (QStringList{"10:mm", "12:mm", "13:"}));
    }
};

QUILLMAR_TEST_MAIN(TestSensorMetaData)
#include "tst_sensormetadata.moc"
