/*
 * Builds SQLite files in older, current and later layouts, opens them through TStationsDatabase
 * and checks what became of them. buildFixture writes the file before a database object exists;
 * where the steps taken matter, the open runs under log capture. Results are read in two ways:
 * scalar asks the file itself through sqlite3, while the models and QSqlDatabase use the
 * connection named "Stations". An open ends at schema version 12, leaves a later version as it is,
 * or fails and must leave the contents unchanged.
 */
#include "tdebuglines.h"
#include "ttestenv.h"
#include "tappsettings.h"
#include "tfolders.h"
#include "tstationsdatabase.h"
#include "tstationsdbfixture.h"
#include "tstationsettingsmodel.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include <memory>

// Opening, creating and upgrading the stations database, on files built by the sqlite3 tool.
class TestStationsDatabase : public QObject
{
    Q_OBJECT

private:
    // A stations database whose version write always fails, as a full disk or a locked file would.
    class TFailingVersionWrite : public TStationsDatabase
    {
    public:
        // Returns false without storing anything. This works because openStationsDatabase goes
        // through the virtual method; a version written there directly would bypass it.
        bool setSchemaVersion(int) override { return false; }
    };

    static QString path() { return TStationsDatabase::databasePath(); }

    // Reads through sqlite3 and not through the program's connection, so it sees what has reached
    // the file. A NULL and an empty text both come back as an empty string.
    static QString scalar(const QString &sql) { return TStationsDbFixture::sqlite3(path(), sql).trimmed(); }

    // An older file: its Stations table with three rows, old tables of earlier versions and metadata rows.
    static void buildFixture(int version, bool graphOffOnFirst)
    {
        // sqlite3 creates a missing file but not a missing folder.
        QDir().mkpath(TFolders::offlineStoragePath());
        QString sql = TStationsDbFixture::stationsTableSql(version);
        // The disableGraph column exists from version 6 on. For older layouts both %1 and %6 in
        // the insert become empty, so the statement names no column the table lacks.
        const bool hasGraph = version >= 6;
        // Values are pasted into the SQL text, so a caller has to double single quotes itself. The
        // setup blob is the six bytes of "!A=1\r\n", which the upgrade test reads back through the
        // model.
        auto row = [&](int id, const QString &name, const QString &type, const QString &password, int graph) {
            sql += QStringLiteral("insert into Stations (id, name, stationType, connectType, redirPassword, pics, setup%1) "
                                  "values (%2, '%3', '%4', 'TCP/IP', '%5', ',a.jpg,,b.jpg,', x'21413D310D0A'%6);\n")
                       .arg(hasGraph ? QStringLiteral(", disableGraph") : QString())
                       .arg(id).arg(name, type, password)
                       .arg(hasGraph ? QStringLiteral(", %1").arg(graph) : QString());
        };
        // Row 2 has disableGraph set whatever the flag says. With the flag false, as for v7 and
        // v9, the options must still come out false: a later station's value does not count.
        row(1, QStringLiteral("New Station"), QStringLiteral("Quavon3"), QString(), graphOffOnFirst ? 1 : 0);
        row(2, QStringLiteral("O''Brien; DROP TABLE Stations;--"), QStringLiteral("QV3-SDI"), QStringLiteral("pw''2"), 1);
        row(3, QStringLiteral("Kyrex site"), QStringLiteral("Kyrex"), QString(), 0);
        sql += QStringLiteral("create table KyrexChanges (id integer primary key, station_id integer, change text);\n"
                              "insert into KyrexChanges (station_id, change) values (2, '!M1 LABEL=Stage');\n"
                              "create table StationSensors (id integer primary key, name text);\n");
        // The metadata table is part of the file from version 8 on. Its second row, with sensorId
        // -1 and empty texts, must not survive, since the upgrade test expects a single line of
        // output from this table.
        if (version >= 8) {
            sql += QStringLiteral(
                "create table KyrexMeasurementMetaData (id integer primary key, station_id integer, key integer, "
                "sensorId integer, paramName text, model text, description text, manufacturer text, iconSource text, "
                "imageSource text, wiringDiagramSource text, units text);\n"
                "insert into KyrexMeasurementMetaData values (1, 2, 0, 7, 'p', '', '', '', '', "
                "'image://SensorImageProvider/Frequency', 'image://KyrexMeasurementImageProvider/wiringDiagram:W1', 'mm');\n"
                "insert into KyrexMeasurementMetaData values (2, 2, 1, -1, '', '', '', '', '', '', '', '');\n");
        }
        sql += QStringLiteral("pragma user_version=%1;\n").arg(version);
        // Inside a helper QVERIFY leaves just the helper: the failure is recorded, but the calling
        // test runs on.
        QVERIFY(!TStationsDbFixture::sqlite3(path(), sql).isNull());
    }

    // Keeps the order of the log, so comparing the result with a list checks both which columns
    // were added and in what sequence.
    static QStringList addingLines(const QStringList &log)
    {
        QStringList out;
        for (const QString &line : log) {
            if (line.startsWith(QLatin1String("Adding")))
                out << line;
        }
        return out;
    }

private slots:
    // The settings are cleared too, because an upgrade writes options into them: a true left by
    // the v6 row would make the v7 row fail.
    void init()
    {
        TStationsDbFixture::resetStationsDatabase();
        std::unique_ptr<QSettings> s(TAppSettings::settings());
        s->clear();
    }

    void cleanup() { TStationsDbFixture::resetStationsDatabase(); }

    void upgradeFromEveryVersion_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("graphOffOnFirst");
        QTest::addColumn<QStringList>("adding");
        // The list follows the order in which the upgrade adds columns, and mid(n) drops the steps
        // a file already has. A v7 file has the first three, so mid(3) leaves the station version,
        // script, bleDevice and groupFormat steps.
        const QStringList all = {"Adding usbDevice column", "Adding includeHeader, includeEvents, and disableGraph columns",
                                 "Adding modem settings to stations database", "Adding station version column",
                                 "Adding script column", "Adding bleDevice column", "Adding groupFormat column"};
        for (int v = 0; v <= 2; ++v)
            QTest::addRow("v%d dropped", v) << v << false << QStringList();
        QTest::newRow("v3") << 3 << false << all;
        QTest::newRow("v4") << 4 << false << all;
        QTest::newRow("v5") << 5 << false << QStringList(all.mid(1));
        QTest::newRow("v6 graph off") << 6 << true << QStringList(all.mid(2));
        QTest::newRow("v7") << 7 << false << QStringList(all.mid(3));
        QTest::newRow("v8") << 8 << true << QStringList(all.mid(4));
        QTest::newRow("v9") << 9 << false << QStringList(all.mid(5));
        QTest::newRow("v10 graph off") << 10 << true << QStringList(all.mid(6));
        // The graph flag is set here too, yet no options are expected from it: they are taken over
        // from version 10 and earlier.
        QTest::newRow("v11") << 11 << true << QStringList(all.mid(6));
    }

    void upgradeFromEveryVersion()
    {
        QFETCH(int, version);
        QFETCH(bool, graphOffOnFirst);
        QFETCH(QStringList, adding);
        buildFixture(version, graphOffOnFirst);

        // Capture stops before the first check, as a failing QVERIFY returns at once and would
        // leave the capture running.
        TStationsDbFixture::startCapture();
        TStationsDatabase db;
        const bool opened = db.openStationsDatabase();
        const QStringList log = TStationsDbFixture::stopCapture();
        QVERIFY(opened);

        QCOMPARE(scalar(QStringLiteral("pragma user_version;")), QStringLiteral("12"));
        QCOMPARE(QSqlDatabase::database(QStringLiteral("Stations")).record(QStringLiteral("Stations")).count(), 32);
        // Order counts as well as number: a column must stand at the index columnNames gives it,
        // whatever version the file came from.
        for (int c = 0; c < 32; ++c)
            QCOMPARE(QSqlDatabase::database(QStringLiteral("Stations")).record(QStringLiteral("Stations")).fieldName(c),
                     TStationSettingsModel::columnNames().at(c));
        QCOMPARE(addingLines(log), adding);
        QVERIFY(log.contains(QStringLiteral("Current stations database schema user version: %1").arg(version)));
        QVERIFY(log.contains(QStringLiteral("New stations database schema user version: 12")));

        const QStringList tables = QSqlDatabase::database(QStringLiteral("Stations")).tables();
        QVERIFY(tables.contains(QStringLiteral("Changes")));
        QVERIFY(!tables.contains(QStringLiteral("KyrexChanges")));
        QVERIFY(!tables.contains(QStringLiteral("StationSensors")));
        // Old tables were dropped: the file as it was lies beside it.
        const QString copy = TFolders::offlineStoragePath() + QStringLiteral("/Stations-before-upgrade-from-v%1.sqlite").arg(version);
        QVERIFY(QFile::exists(copy));
        // The copy holds three stations even for versions 0 to 2, whose rows are dropped from the
        // live file.
        QCOMPARE(TStationsDbFixture::sqlite3(copy, QStringLiteral("select count(*) from Stations;")).trimmed(), QStringLiteral("3"));
        // currentLayoutWithAnOldVersionKept expects no file of this name pattern in the folder, so
        // the copy must not stay behind.
        QFile::remove(copy);

        if (version <= 2) {
            // The stations of the early test layout are gone, and their pending changes with them.
            QCOMPARE(scalar(QStringLiteral("select count(*) from Stations;")), QStringLiteral("0"));
            QCOMPARE(scalar(QStringLiteral("select count(*) from Changes;")), QStringLiteral("0"));
            return;
        }
        QCOMPARE(scalar(QStringLiteral("select change from Changes where station_id = 2;")), QStringLiteral("!M1 LABEL=Stage"));
        TStationSettingsModel model;
        QCOMPARE(model.getCount(), 3);
        TStationSettings s;
        model.getStationSettings(1, s);
        QCOMPARE(s.name, QStringLiteral("O'Brien; DROP TABLE Stations;--"));
        // Type names of older files are translated on reading: "QV3-SDI" gives "Quavon QV3-SDI",
        // and "Quavon3" in row 0 gives "Quavon QV3-1".
        QCOMPARE(s.stationType, QStringLiteral("Quavon QV3-SDI"));
        QCOMPARE(s.pics, (QStringList{"a.jpg", "b.jpg"}));
        QCOMPARE(s.setup, QByteArray("!A=1\r\n"));
        // The relay password left in clear by older versions now lives in the credential store only.
        QCOMPARE(s.connectSettings.redirPassword, QStringLiteral("pw'2"));
        QCOMPARE(scalar(QStringLiteral("select redirPassword from Stations where id = 2;")), QString());
        model.getStationSettings(0, s);
        QCOMPARE(s.stationType, QStringLiteral("Quavon QV3-1"));

        std::unique_ptr<QSettings> settings(TAppSettings::settings());
        // For v10 the flag is set and 10 <= 10 holds, giving true; v11 has the flag as well, but
        // 11 <= 10 fails, giving false. A key that was never written reads as false through
        // toBool.
        const bool graphOptions = graphOffOnFirst && version <= 10;
        QCOMPARE(settings->value(QStringLiteral("PromptToSaveFileAfterDownload")).toBool(), graphOptions);
        QCOMPARE(settings->value(QStringLiteral("DataTabDefaultViewToTable")).toBool(), graphOptions);

        if (version >= 8) {
            QCOMPARE(scalar(QStringLiteral("select imageSource || '|' || wiringDiagramSource from KyrexMeasurementMetaData;")),
                     QStringLiteral("image://SensorImageProvider/sensor:Frequency DC 0-10kHz|"
                                    "image://SensorImageProvider/kyrexWiringDiagram:W1"));
        }
    }

    // A file whose version was never written (it reads 2 or less) but whose table has every current column
    // holds real stations: they are upgraded in place, nothing is dropped, no copy is needed.
    void currentLayoutWithAnOldVersionKept()
    {
        QDir().mkpath(TFolders::offlineStoragePath());
        // The table has the version 12 layout while user_version below says 2, so the decision to
        // keep the rows cannot rest on the version number alone.
        QString sql = TStationsDbFixture::stationsTableSql(12);
        sql += QStringLiteral("create table Changes (id integer primary key, station_id integer, change text);\n"
                              "insert into Stations (id, name, stationType, setup) values (1, 'New Station', 'Quavon3', x'');\n"
                              "insert into Stations (id, name, stationType, setup) values (2, 'Weir', 'Kyrex', x'21413D310D0A');\n"
                              "insert into Changes (station_id, change) values (2, '!M1 LABEL=Stage');\n"
                              "pragma user_version=2;\n");
        QVERIFY(!TStationsDbFixture::sqlite3(path(), sql).isNull());
        TStationsDatabase db;
        QVERIFY(db.openStationsDatabase());
        QCOMPARE(scalar(QStringLiteral("pragma user_version;")), QStringLiteral("12"));
        QCOMPARE(scalar(QStringLiteral("select group_concat(name) from Stations;")), QStringLiteral("New Station,Weir"));
        QCOMPARE(scalar(QStringLiteral("select change from Changes where station_id = 2;")), QStringLiteral("!M1 LABEL=Stage"));
        QVERIFY(QDir(TFolders::offlineStoragePath()).entryList({QStringLiteral("Stations-before-upgrade*")}).isEmpty());
        QVERIFY(TStationsDatabase::takeStartupProblem().isEmpty());
    }

    void newFileInMissingFolder()
    {
        QDir(TFolders::offlineStoragePath()).removeRecursively();
        TStationsDbFixture::startCapture();
        TStationsDatabase db;
        QVERIFY(db.openStationsDatabase());
        const QStringList log = TStationsDbFixture::stopCapture();
        QVERIFY(QFile::exists(path()));
        // SQLite reports user_version 0 for a file that never had one set.
        QVERIFY(log.contains(QStringLiteral("Current stations database schema user version: 0")));
        QVERIFY(log.contains(QStringLiteral("New stations database schema user version: 12")));
        const QStringList tables = QSqlDatabase::database(QStringLiteral("Stations")).tables();
        for (const char *t : {"Changes", "Stations", "KyrexMeasurementMetaData"})
            QVERIFY2(tables.contains(QLatin1String(t)), t);

        // A second start changes and reports nothing beyond the current version.
        db.closeStationsDatabase();
        TStationsDbFixture::startCapture();
        QVERIFY(db.openStationsDatabase());
        const QStringList again = TStationsDbFixture::stopCapture();
        QVERIFY(again.contains(QStringLiteral("Current stations database schema user version: 12")));
        QVERIFY(!again.join('\n').contains(QLatin1String("New stations database")));
        QVERIFY(!again.join('\n').contains(QLatin1String("Creating")));
    }

    void laterVersionLeftAlone()
    {
        // Version 13 is above the 12 an upgrade writes. The open must succeed without adding
        // columns or setting the version back.
        buildFixture(13, false);
        TStationsDbFixture::startCapture();
        TStationsDatabase db;
        QVERIFY(db.openStationsDatabase());
        const QStringList log = TStationsDbFixture::stopCapture();
        QCOMPARE(scalar(QStringLiteral("pragma user_version;")), QStringLiteral("13"));
        QVERIFY(addingLines(log).isEmpty());
        QVERIFY(!log.join('\n').contains(QLatin1String("New stations database")));
    }

    void corruptFileLeftAsItWas()
    {
        QDir().mkpath(TFolders::offlineStoragePath());
        QByteArray garbage(8192, '\x5a');
        // SQLite knows its files by the first 16 bytes. The replacement text has 16 characters, so
        // the array keeps its 8192 bytes.
        garbage.replace(0, 16, "not a database!!");
        {
            // The block closes the file, and so flushes it, before the database opens it.
            QFile f(path());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(garbage);
        }
        TStationsDatabase db;
        QVERIFY(!db.openStationsDatabase());
        QVERIFY(db.lastErrorText().contains(QLatin1String("cannot be read")));
        // The user hears of it at start (once), and the run writes nothing into the file.
        QVERIFY(TStationsDatabase::takeStartupProblem().contains(QLatin1String("cannot be read")));
        QVERIFY(TStationsDatabase::takeStartupProblem().isEmpty());
        {
            // The inner block ends the model and the query before the connection is closed, since
            // a live query would still hold on to it.
            TStationSettingsModel model;
            model.initializeTable();
            QSqlQuery q(QSqlDatabase::database(QStringLiteral("Stations")));
            QVERIFY(!q.exec(QStringLiteral("create table Stations (id integer primary key)")));
        }
        db.closeStationsDatabase();
        QFile f(path());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), garbage);
    }

    void failedVersionWriteLosesNothing_data()
    {
        QTest::addColumn<int>("version");
        // -1 means that no file is built. The v0 row reports the same user_version as a new file,
        // but has stations to lose.
        QTest::newRow("new file") << -1;
        QTest::newRow("v5 with stations") << 5;
        QTest::newRow("v0 with stations") << 0;
    }

    void failedVersionWriteLosesNothing()
    {
        QFETCH(int, version);
        if (version >= 0)
            buildFixture(version, false);
        {
            TFailingVersionWrite failing;
            QVERIFY(!failing.openStationsDatabase());
            QVERIFY(!failing.lastErrorText().isEmpty());
            QVERIFY(TStationsDatabase::takeStartupProblem().contains(failing.lastErrorText()));
            // Read only for the rest of the run: the program's own writes cannot reach the old layout.
            TStationSettingsModel model;
            model.initializeTable();
            QSqlQuery q(QSqlDatabase::database(QStringLiteral("Stations")));
            // With the upgrade undone, the file has no Changes table, so this needs a real write
            // and is refused. Had the table stayed behind, "if not exists" would let the statement
            // succeed without writing.
            QVERIFY(!q.exec(QStringLiteral("create table if not exists Changes (id integer primary key, station_id integer, change text)")));
            failing.closeStationsDatabase();
        }
        // Nothing of the failed upgrade stayed: same version, same layout, same rows.
        QCOMPARE(scalar(QStringLiteral("pragma user_version;")), QString::number(qMax(version, 0)));
        if (version >= 0) {
            QCOMPARE(scalar(QStringLiteral("select count(*) from Stations;")), QStringLiteral("3"));
            // groupFormat is the last column an upgrade adds, and neither the v0 nor the v5 table
            // starts with it.
            QVERIFY(!scalar(QStringLiteral("pragma table_info(Stations);")).contains(QLatin1String("groupFormat")));
        } else {
            QCOMPARE(scalar(QStringLiteral("select count(*) from sqlite_master where name = 'Stations';")), QStringLiteral("0"));
        }

        // A normal open then gets through: v5 keeps its three stations, v0 loses them as in
        // upgradeFromEveryVersion, and a new file has none until a model adds the placeholder.
        TStationsDatabase db;
        QVERIFY(db.openStationsDatabase());
        QCOMPARE(scalar(QStringLiteral("pragma user_version;")), QStringLiteral("12"));
        QCOMPARE(scalar(QStringLiteral("select count(*) from Stations;")), QString::number(version >= 3 ? 3 : 0));
    }
};

QUILLMAR_TEST_MAIN(TestStationsDatabase)
#include "tst_stationsdatabase.moc"
