/*
 * Plays through what opening the sensor catalogue does with the files it finds on disk. The
 * start-up tests write small SQLite files as the packaged copy, the working copy or both, set
 * their modification times, call openSensorsDatabase and then look at the result through the
 * connection named "Sensors". The fixture files are written through a separate connection, which
 * is gone again before the code under test runs. Because the "Sensors" connection is shared by the
 * whole process, init closes it before it touches any file, so that each test starts without a
 * working copy. The last test leaves the fixtures aside and checks the content of the catalogue
 * from the build folder.
 */
#include "tfolders.h"
#include "tsensorpictures.h"
#include "tsensorsdatabase.h"
#include "ttestenv.h"

#include "tdebuglines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

// Start-up installation of the sensor catalogue: which copy wins, what a missing or read-only package gives,
// and what the catalogue that the build packages holds.
class TestSensorsDatabase : public QObject
{
    Q_OBJECT

    // The checks below expect some of the program's debug lines: they are on whatever rules the run was given.
    TDebugLines m_debugLines;

    QString m_install;

    // The path is spelled out here instead of being taken from packagedCopyPath, so it has to
    // agree with where the database class looks below the install folder.
    QString packaged() const { return m_install + QStringLiteral("/Documents/Sensors.sqlite"); }

    // A small catalogue file with a marker row and a schema version, built through its own connection.
    static void makeCatalogue(const QString &path, const QString &marker, int version)
    {
        // An existing file would still hold its Marker table, and the create statement below would
        // then fail.
        QFile::remove(path);
        {
            // The inner block ends the life of both the query and the database handle before
            // removeDatabase is called. Qt warns that a connection is still in use if a handle to
            // it is left at that point.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("create table Marker (text text)")));
            // The marker goes into the SQL text as it is, so it must not contain a single quote.
            // The markers used here are plain words such as "old" and "v9".
            QVERIFY(q.exec(QStringLiteral("insert into Marker values ('%1')").arg(marker)));
            QVERIFY(q.exec(QStringLiteral("PRAGMA user_version=%1").arg(version)));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    }

    // Must be called after the file has been written, since any later write moves the modification
    // time to the present again.
    static void setModified(const QString &path, const QDateTime &when)
    {
        QFile f(path);
        // ReadWrite opens the file without truncating it, while WriteOnly alone would empty the
        // catalogue. The file has to be open for setFileTime to work.
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
    }

    // Tells which file the open catalogue came from. A failed query or an empty table gives a null
    // string, which equals none of the markers the tests expect.
    static QString marker()
    {
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("Sensors")));
        if (!q.exec(QStringLiteral("select text from Marker")) || !q.next())
            return QString();
        return q.value(0).toString();
    }

    static QStringList tables() { return QSqlDatabase::database(QStringLiteral("Sensors")).tables(); }

private slots:
    // Qt Test runs this before each test function and also before each data row, so the two rows
    // of workingCopyKept both start from empty folders.
    void init()
    {
        // Closing comes first because the steps below delete the file that the previous test may
        // still have open.
        TSensorsDatabase::closeSensorsDatabase();
        // The root override has to be set by now, since the folder built from it is deleted with
        // all its content in the next step.
        m_install = TFolders::rootOverride() + QStringLiteral("/install");
        QDir(m_install).removeRecursively();
        QDir().mkpath(m_install + QStringLiteral("/Documents"));
        TFolders::setInstallDirectoryOverride(m_install);
        // SQLite creates a missing file but not a missing folder, and several tests write the
        // working copy before the catalogue is first opened.
        QDir().mkpath(TFolders::offlineStoragePath());
        // Some systems refuse to delete a read-only file, so write permission is given back first.
        // When there is no working copy both calls just return false, which is ignored.
        QFile::setPermissions(TSensorsDatabase::workingCopyPath(), QFile::WriteOwner | QFile::ReadOwner);
        QFile::remove(TSensorsDatabase::workingCopyPath());
    }

    // Each init closes what the test before it opened, so the connection of the last test is left
    // for this one.
    void cleanupTestCase() { TSensorsDatabase::closeSensorsDatabase(); }

    // The old working copy has schema version 7 and the newer package has 5, so the modification
    // time decides and not the version.
    void newerPackageReplacesWorkingCopy()
    {
        const QDateTime now = QDateTime::currentDateTime();
        makeCatalogue(TSensorsDatabase::workingCopyPath(), QStringLiteral("old"), 7);
        setModified(TSensorsDatabase::workingCopyPath(), now.addDays(-2));
        makeCatalogue(packaged(), QStringLiteral("new"), 5);
        setModified(packaged(), now.addDays(-1));

        // Besides silencing the line, ignoreMessage makes the test fail if the message never
        // appears, so its wording is part of the check.
        QTest::ignoreMessage(QtDebugMsg, "Copied updated sensors database into position");
        QVERIFY(TSensorsDatabase::openSensorsDatabase());
        QCOMPARE(marker(), QStringLiteral("new"));
        // The packaged file was written with version 5, so a 7 here shows that the copy was
        // upgraded after it was put in place.
        QCOMPARE(TSensorsDatabase::sensorsSchemaVersion(), 7);
        // The fixture holds nothing but the Marker table, so each of these eleven tables must have
        // been created while opening.
        for (const char *t : {"Sensors", "SensorImages", "IconImages", "KyrexMeasurementTemplates", "KyrexWiringDiagrams",
                              "Qv3MeasurementTemplates", "Qv3WiringDiagrams", "Qv3SdiWiringDiagrams",
                              "Qv3LITEWiringDiagrams", "Kyrex100WiringDiagrams", "Kyrex500WiringDiagrams"})
            QVERIFY2(tables().contains(QLatin1String(t)), t);
    }

    // An upgrade brings a newer catalogue and keeps what the user made in the old one: their own templates and
    // wiring diagrams come along, while the catalogue's own rows are the new catalogue's.
    void newerPackageKeepsTheUsersTemplates()
    {
        const QDateTime now = QDateTime::currentDateTime();
        // Unlike makeCatalogue this writes no schema version, which leaves SQLite's default of 0
        // in both files. The three tables are created before the caller's rows are run, since
        // those rows insert into them.
        const auto build = [](const QString &path, const QStringList &rows) {
            QFile::remove(path);
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
                db.setDatabaseName(path);
                QVERIFY(db.open());
                QSqlQuery q(db);
                for (const QString &sql :
                     QStringList{QStringLiteral("create table Qv3MeasurementTemplates (id integer primary key, sensorId "
                                                "integer, paramName text, interface text, units text, setup text, "
                                                "wiringDiagramName text, iconName text)"),
                                 QStringLiteral("create table KyrexMeasurementTemplates (id integer primary key, "
                                                "sensorId integer, paramName text, interface text, units text, setup "
                                                "text, wiringDiagramName text, iconName text)"),
                                 QStringLiteral("create table Qv3SdiWiringDiagrams (id integer primary key, name text, "
                                                "image blob)")}
                         + rows)
                    QVERIFY2(q.exec(sql), qPrintable(sql + QLatin1Char(' ') + q.lastError().text()));
                db.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
        };
        // 'Water Temperature' and 'SDI12Diagram.jpg' are in both files with different content,
        // while 'Inlet', 'Flow' and '1b2c.png' are just in this one. The first two must end up
        // with the package's content and the other three must survive.
        build(TSensorsDatabase::workingCopyPath(),
              {QStringLiteral("insert into Qv3MeasurementTemplates (sensorId, paramName, interface, setup) values "
                              "(8, 'Water Temperature', 'SDI-12', '!Mx LABEL=old catalogue'), "
                              "(8, 'Inlet', 'SDI-12', '!Mx LABEL=Inlet')"),
               QStringLiteral("insert into KyrexMeasurementTemplates (sensorId, paramName, interface, units, setup) "
                              "values (3, 'Flow', 'Analog', 'l/s', '!Mx LABEL=Flow')"),
               QStringLiteral("insert into Qv3SdiWiringDiagrams (name, image) values ('SDI12Diagram.jpg', 'old'), "
                              "('1b2c.png', 'mine')")});
        setModified(TSensorsDatabase::workingCopyPath(), now.addDays(-2));
        build(packaged(),
              {QStringLiteral("insert into Qv3MeasurementTemplates (sensorId, paramName, interface, setup) values "
                              "(8, 'Water Temperature', 'SDI-12', '!Mx LABEL=new catalogue')"),
               QStringLiteral("insert into Qv3SdiWiringDiagrams (name, image) values ('SDI12Diagram.jpg', 'new')")});
        setModified(packaged(), now.addDays(-1));

        QVERIFY(TSensorsDatabase::openSensorsDatabase());
        // On an SQL error the error text is returned as the single row, so the failing comparison
        // prints the reason and not just an empty list.
        const auto all = [](const QString &sql) {
            QStringList got;
            QSqlQuery q(QSqlDatabase::database(QStringLiteral("Sensors")));
            if (!q.exec(sql))
                return QStringList{q.lastError().text()};
            while (q.next())
                got << q.value(0).toString();
            return got;
        };
        // The old text of 'Water Temperature' is gone and 'Inlet' follows with a higher id, so the
        // user's row was added after the catalogue's own.
        QCOMPARE(all(QStringLiteral("select setup from Qv3MeasurementTemplates order by id")),
                 (QStringList{QStringLiteral("!Mx LABEL=new catalogue"), QStringLiteral("!Mx LABEL=Inlet")}));
        // The packaged file has no Kyrex templates, so this row can have come from the old copy
        // alone. In SQL, joining text with a null gives null, so a lost units value would fail the
        // comparison as well.
        QCOMPARE(all(QStringLiteral("select units || ' ' || setup from KyrexMeasurementTemplates")),
                 QStringList{QStringLiteral("l/s !Mx LABEL=Flow")});
        QCOMPARE(all(QStringLiteral("select name || '=' || image from Qv3SdiWiringDiagrams order by id")),
                 (QStringList{QStringLiteral("SDI12Diagram.jpg=new"), QStringLiteral("1b2c.png=mine")}));
        // A file left here would still hold the old rows after they have been taken over.
        QVERIFY(!QFileInfo::exists(TSensorsDatabase::previousCopyPath()));

        // The next start keeps the working copy, and nothing is carried over twice.
        TSensorsDatabase::closeSensorsDatabase();
        // The package is unchanged at this point. A second transfer of 'Inlet' would show as a
        // count of 3 instead of 2.
        QVERIFY(TSensorsDatabase::openSensorsDatabase());
        QCOMPARE(all(QStringLiteral("select count(*) from Qv3MeasurementTemplates")), QStringList{QStringLiteral("2")});
    }

    // The value is an offset that is used as 1 + value days after the package's time: -1 gives 0
    // days, the same time, and 0 gives one day later.
    void workingCopyKept_data()
    {
        QTest::addColumn<int>("workingAgeDays");
        QTest::newRow("same time") << -1;
        QTest::newRow("newer") << 0;
    }

    // Equal times are the edge case: the package has to be strictly newer to replace the working
    // copy. Both files have version 7, so nothing but the marker and the time tells them apart.
    void workingCopyKept()
    {
        QFETCH(int, workingAgeDays);
        const QDateTime base = QDateTime::currentDateTime().addDays(-1);
        makeCatalogue(packaged(), QStringLiteral("packaged"), 7);
        setModified(packaged(), base);
        makeCatalogue(TSensorsDatabase::workingCopyPath(), QStringLiteral("working"), 7);
        setModified(TSensorsDatabase::workingCopyPath(), base.addDays(1 + workingAgeDays));

        QVERIFY(TSensorsDatabase::openSensorsDatabase());
        QCOMPARE(marker(), QStringLiteral("working"));
    }

    // QFile::copy carries the permissions of its source over to the copy, so a package without
    // write permission could leave a working copy that refuses every change.
    void readOnlyPackageGivesWritableCopy()
    {
        makeCatalogue(packaged(), QStringLiteral("ro"), 6);
        QVERIFY(QFile::setPermissions(packaged(), QFile::ReadOwner | QFile::ReadUser));

        QVERIFY(TSensorsDatabase::openSensorsDatabase());
        QCOMPARE(marker(), QStringLiteral("ro"));
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("Sensors")));
        // The insert is the real test of write access. The Sensors table is not in the fixture
        // either, so it was added during the upgrade from version 6 to 7.
        QVERIFY2(q.exec(QStringLiteral("insert into Sensors (model) values ('added')")), qPrintable(q.lastError().text()));
        QCOMPARE(TSensorsDatabase::sensorsSchemaVersion(), 7);
        // Gives write permission back so that init can delete the install folder on systems that
        // protect read-only files.
        QFile::setPermissions(packaged(), QFile::ReadOwner | QFile::WriteOwner);
    }

    // Here init has left an empty Documents folder and no working copy, so there is nothing to
    // copy and opening still has to succeed.
    void missingPackageGivesEmptyUpgradedCatalogue()
    {
        QTest::ignoreMessage(QtDebugMsg, "New sensors database schema user version: 7");
        QVERIFY(TSensorsDatabase::openSensorsDatabase());
        QCOMPARE(TSensorsDatabase::sensorsSchemaVersion(), 7);
        // An exact count, matching the eleven names listed in newerPackageReplacesWorkingCopy. A
        // table added to the schema needs a change in both places.
        QCOMPARE(tables().size(), 11);
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("Sensors")));
        QVERIFY(q.exec(QStringLiteral("select count(*) from Sensors")) && q.next());
        QCOMPARE(q.value(0).toInt(), 0);
    }

    // Version 9 is above the 7 that the upgrade writes and must not be lowered. The missing
    // Sensors table is created all the same, so that step does not hang on the version number.
    void currentVersionIsNotRewritten()
    {
        makeCatalogue(packaged(), QStringLiteral("v9"), 9);
        QVERIFY(TSensorsDatabase::openSensorsDatabase());
        QCOMPARE(TSensorsDatabase::sensorsSchemaVersion(), 9);
        QVERIFY(tables().contains(QStringLiteral("Sensors")));
    }

    // The catalogue the build packages: sensors for each interface and every picture the pages ask for by name.
    void packagedCatalogueIsComplete()
    {
        // Replaces the folder that init has just set, for this test alone, since the next init
        // would set its own again.
        TFolders::setInstallDirectoryOverride(QStringLiteral(QUILLMAR_BUILD_DIR));
        QVERIFY2(QFileInfo::exists(TSensorsDatabase::packagedCopyPath()), "build the sensors_db target first");
        QVERIFY(TSensorsDatabase::openSensorsDatabase());
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("Sensors")));
        QVERIFY(q.exec(QStringLiteral("select sum(sdi12), sum(analog), sum(digital), sum(other), count(*) from Sensors")));
        QVERIFY(q.next());
        // The sum over an empty table is null, which toInt turns into 0, so an empty catalogue
        // fails here too.
        for (int i = 0; i < 4; ++i)
            QVERIFY(q.value(i).toInt() >= 3);
        QVERIFY(q.value(4).toInt() >= 20);

        const QStringList sensorPictures = {
            "PrecipAccum", "PrecipRate", "SDI-12", "SDI-12 Over RS485", "Voltage05", "VoltageDiff", "Current (4-20ma)",
            "GenericSensor", "Battery (Internal)", "Wind", "Counter", "Frequency DC 0-10kHz", "Frequency AC 0-10kHz",
            "Period 0-10sec", "Level", "MetaMeasurements", "ManualEntry", "Temp (Internal)", "GPRSVaneAndBaro",
            "Modbus RS485", "Modbus RS232",
            // the names the start-up repair of older metadata maps to
            "GPRSVaneAndSPIBaro"};
        for (const QString &name : sensorPictures)
            QVERIFY2(!TSensorPictures::picture(QStringLiteral("sensor"), name).isNull(), qPrintable(name));
        const QStringList icons = {"PrecipAccum", "PrecipRate", "SDI-12", "LightningBolt", "Battery", "Wind",
                                   "DigitalSignal", "MetaMeasurements", "ManualEntry", "Temp", "BarometricPressure",
                                   "WavyLines", "GenericSensor",
                                   // the MRV logger's own humidity channel
                                   "LoggerHumidity"};
        for (const QString &name : icons)
            QVERIFY2(!TSensorPictures::picture(QStringLiteral("icon"), name).isNull(), qPrintable(name));
        const QStringList diagrams = {"TippingBucketDiagram.jpg", "SDI12Diagram.jpg", "SDI12RS485Diagram.jpg",
                                      "Voltage05VDiagram.jpg", "VoltageDifferentialDiagram.jpg", "420maDiagram.jpg",
                                      "BatteryDiagram.jpg", "CounterDiagram.jpg", "FrequencyACDiagram.jpg",
                                      "FrequencyDCDiagram.jpg", "PeriodDiagram.jpg", "LevelDiagram.jpg",
                                      "GenericModbusRS485Diagram.jpg", "GenericModbusRS232Diagram.jpg"};
        // Each of the 14 shared names is looked up under all six types, 84 lookups, so a diagram
        // missing for a single family is reported with its type and name.
        for (const char *type : {"kyrexWiringDiagram", "qv3WiringDiagram", "qv3SdiWiringDiagram", "qv3LiteWiringDiagram",
                                 "kyrex100WiringDiagram", "kyrex500WiringDiagram"}) {
            for (const QString &name : diagrams)
                QVERIFY2(!TSensorPictures::picture(QLatin1String(type), name).isNull(),
                         qPrintable(QLatin1String(type) + QLatin1Char(':') + name));
        }
        // The Kyrex family's default diagrams go by names of their own.
        for (const char *name : {"GenericTippingBucket.jpg", "GenericSDI12Diagram.jpg", "GenericSDI12RS485Diagram.jpg",
                                 "4-20mA_generic_sensor_Diagram.jpg", "GenericCounterDiagram.jpg",
                                 "GenericFrequencyDiagram.jpg", "GenericPeriodDiagram.jpg", "GenericLevelDiagram.jpg",
                                 "SeametricsFlowSensor.jpg"})
            QVERIFY2(!TSensorPictures::picture(QStringLiteral("kyrexWiringDiagram"), QLatin1String(name)).isNull(), name);
        // Every template of both families names a parameter and carries setup lines, the measurement on first.
        QVERIFY(q.exec(QStringLiteral("select count(*) from KyrexMeasurementTemplates where paramName = '' or setup not like "
                                      "'!Mx ACTIVE=ON' || char(10) || '!Mx MEAS TYPE=%'")));
        QVERIFY(q.next());
        // The query counts the templates that break the rule, so the right answer is 0. The
        // char(10) is the line break between the first two setup lines.
        QCOMPARE(q.value(0).toInt(), 0);
        QVERIFY(q.exec(QStringLiteral("select (select count(*) from KyrexMeasurementTemplates), (select count(*) from Qv3MeasurementTemplates)")));
        QVERIFY(q.next());
        QVERIFY(q.value(0).toInt() > 40);
        // Equal totals keep the two families in step: a template added to one table alone makes
        // this fail.
        QCOMPARE(q.value(1).toInt(), q.value(0).toInt());

        // A sensor's templates are what its row and description say: an interface flag for every template
        // interface (and a template for every flag), and an analog input of the kind the description names.
        QVERIFY(q.exec(QStringLiteral(
            "select s.model, s.description, s.sdi12, s.analog, s.digital, s.other, group_concat(t.interface, '|'), "
            "group_concat(t.setup, '|') from Sensors s join KyrexMeasurementTemplates t on t.sensorId = s.id group by s.id")));
        // Counts the sensors that were really looked at, because a join without rows would skip
        // the loop and its checks.
        int checked = 0;
        while (q.next()) {
            const QString model = q.value(0).toString();
            // Lower case lets the searches below ignore capitals, so their search texts have to be
            // in lower case as well.
            const QString description = q.value(1).toString().toLower();
            const QStringList interfaces = q.value(6).toString().split(QLatin1Char('|'));
            const QString setup = q.value(7).toString();
            const char *const names[] = {"SDI-12", "Analog", "Digital", "Other"};
            // Name i belongs to result column 2 + i, so this list and the four flags in the select
            // must keep the same order. Comparing for equality catches a flag without a template
            // as well as a template without a flag.
            for (int i = 0; i < 4; ++i)
                QVERIFY2(q.value(2 + i).toBool() == interfaces.contains(QLatin1String(names[i])),
                         qPrintable(model + QStringLiteral(": flag and templates differ for ") + QLatin1String(names[i])));
            // The setup text joins all templates of the sensor, so one template with the right
            // input type is enough here. The thermistor check below works the other way round and
            // bars the 0-5V type from every template.
            if (description.contains(QLatin1String("4-20 ma")) && interfaces.contains(QStringLiteral("Analog")))
                QVERIFY2(setup.contains(QLatin1String("ANALOG TYPE=4-20 mA")), qPrintable(model));
            if (description.contains(QLatin1String("thermistor")))
                QVERIFY2(!setup.contains(QLatin1String("ANALOG TYPE=0-5V")), qPrintable(model + QStringLiteral(": a thermistor is no voltage output")));
            if (description.contains(QLatin1String("0-5 v")) && interfaces.contains(QStringLiteral("Analog")))
                QVERIFY2(setup.contains(QLatin1String("ANALOG TYPE=0-5V")), qPrintable(model));
            ++checked;
        }
        QVERIFY(checked >= 20);
    }
};

QUILLMAR_TEST_MAIN(TestSensorsDatabase)
#include "tst_sensorsdatabase.moc"
