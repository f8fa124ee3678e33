/*
 * Runs QV3 measurement templates against a database file that already holds rows when the program
 * opens it. A SQL script builds the file at the working copy path, opening it adds what the table
 * lacks, and the slots then share that one connection in order of declaration. Sensor 7 belongs to
 * the script's rows, while 9, 11 and 12 are used by the tests that store. Results are checked
 * through selectTemplate and, for the picture tables, with direct queries.
 */
#include "tfolders.h"
#include "tqv3measurementtemplate.h"
#include "tsensorsdatabase.h"
#include "tsqlitefixture.h"
#include "ttestenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <QtTest>

// QV3 measurement templates in a sensors database that the sqlite3 tool built as an earlier version left it: a
// template table without units, two templates of one sensor and parameter under two interfaces, names with
// apostrophes. Pictures are stored once per name, a missing picture file stores none.
class TestQv3MeasurementTemplate : public QObject
{
    Q_OBJECT

    static QString file(const QString &name, const QByteArray &bytes)
    {
        // The counter gives each call a folder of its own, so two files can share a name: the
        // first two calls write to pictures/1 and pictures/2.
        const QString dir = TFolders::rootOverride() + QStringLiteral("/pictures/") + QString::number(++s_folder);
        QDir().mkpath(dir);
        QFile f(dir + QLatin1Char('/') + name);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        // The file is closed when f goes out of scope, so the bytes are on disk before the caller
        // uses the URL.
        return QUrl::fromLocalFile(f.fileName()).toString();
    }

    // First column of the first row, or an invalid QVariant when the statement fails or finds
    // nothing.
    static QVariant value(const QString &sql)
    {
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("Sensors")));
        if (!q.exec(sql) || !q.next())
            return QVariant();
        return q.value(0);
    }

    // Inline so that it can be initialised inside the class; shared by all calls of file() during
    // the run.
    static inline int s_folder = 0;

private slots:
    void initTestCase()
    {
        TFolders::setInstallDirectoryOverride(TFolders::rootOverride() + QStringLiteral("/nothing-packaged"));
        // The ids are left out, so SQLite numbers the rows itself: SDI-12 becomes 1 and Analog 2.
        // The doubled apostrophes are SQL escapes, and the stored name is Operator's stage. One
        // row has NULL as its icon and the other an empty string. The version is set to the
        // current SchemaVersion, so the number alone doesn't show that the units column is
        // missing.
        const QByteArray sql =
            "CREATE TABLE Qv3MeasurementTemplates (id integer primary key, sensorId integer, paramName text, "
            "interface text, setup text, wiringDiagramName text, iconName text);\n"
            "INSERT INTO Qv3MeasurementTemplates (sensorId, paramName, interface, setup, wiringDiagramName, iconName) "
            "VALUES (7, 'Operator''s stage', 'SDI-12', '!Mx LABEL=Stage', 'Wire''s.png', NULL);\n"
            "INSERT INTO Qv3MeasurementTemplates (sensorId, paramName, interface, setup, wiringDiagramName, iconName) "
            "VALUES (7, 'Operator''s stage', 'Analog', '!Mx LABEL=Stage2', '', '');\n"
            "PRAGMA user_version = " + QByteArray::number(TSensorsDatabase::SchemaVersion) + ";\n";
        // The file must be in place before the database is opened, because opening is what brings
        // the table up to date.
        QVERIFY(TSqliteFixture::build(TSensorsDatabase::workingCopyPath(), sql));
        QVERIFY(TSensorsDatabase::openSensorsDatabase());
    }

    void cleanupTestCase() { TSensorsDatabase::closeSensorsDatabase(); }

    void oldTableGetsItsUnitsColumn()
    {
        // Asks the live connection for the table's columns, so it sees the table as it is after
        // opening.
        const QSqlRecord record = QSqlDatabase::database(QStringLiteral("Sensors")).record(
            QStringLiteral("Qv3MeasurementTemplates"));
        QVERIFY(record.contains(QStringLiteral("units")));
        TQv3MeasurementTemplate t;
        QVERIFY(TQv3MeasurementTemplate::selectTemplate(7, QStringLiteral("Operator's stage"), t));
        QVERIFY(t.units.isEmpty());
        QCOMPARE(t.wiringDiagramName, QStringLiteral("Wire's.png"));
        QVERIFY(t.iconName.isEmpty()); // NULL reads as empty
    }

    void selectsTheOldestUnlessAnInterfaceIsPreferred()
    {
        TQv3MeasurementTemplate t;
        // Two rows match here. Without an interface the one with the lower id wins, which is
        // SDI-12; naming Analog below picks the second, told apart by its setup text Stage2.
        QVERIFY(TQv3MeasurementTemplate::selectTemplate(7, QStringLiteral("Operator's stage"), t));
        QCOMPARE(t.interface, QStringLiteral("SDI-12"));
        TQv3MeasurementTemplate analog;
        QVERIFY(TQv3MeasurementTemplate::selectTemplate(7, QStringLiteral("Operator's stage"), QStringLiteral("Analog"),
                                                        analog));
        QCOMPARE(analog.interface, QStringLiteral("Analog"));
        QCOMPARE(analog.setup, QStringLiteral("!Mx LABEL=Stage2"));
        TQv3MeasurementTemplate none;
        // This is only the beginning of a stored name: the match must be exact, and a miss leaves
        // the record at its defaults.
        QVERIFY(!TQv3MeasurementTemplate::selectTemplate(7, QStringLiteral("Operator's"), none));
        QCOMPARE(none.id, -1);
        QCOMPARE(none.sensorId, -1);
    }

    void addedTemplateKeepsUnitsAndPictures()
    {
        TQv3MeasurementTemplate t;
        t.sensorId = 9;
        t.paramName = QStringLiteral("Rain'fall");
        t.interface = QStringLiteral("Digital");
        t.units = QStringLiteral("mm");
        t.setup = QStringLiteral("!Mx MEAS TYPE=Digital\n!Mx UNITS=mm");
        // The bytes aren't a real PNG. They are stored as they are, which lets the test compare
        // them exactly later.
        t.wiringDiagramName = file(QStringLiteral("Gauge's.png"), "first diagram");
        t.iconName = QStringLiteral("qrc:/Images/Rain.png"); // a built-in picture is not stored
        QVERIFY(t.addTemplate());
        QCOMPARE(t.wiringDiagramName, QStringLiteral("Gauge's.png"));
        QVERIFY(t.iconName.isEmpty());
        TQv3MeasurementTemplate back;
        QVERIFY(TQv3MeasurementTemplate::selectTemplate(9, QStringLiteral("Rain'fall"), back));
        QCOMPARE(back.units, QStringLiteral("mm"));
        QCOMPARE(back.setup, t.setup);
        QCOMPARE(back.wiringDiagramName, QStringLiteral("Gauge's.png"));

        // A second picture of the same name keeps the first one's bytes.
        TQv3MeasurementTemplate again = t;
        // The copy was made after the store and held just the bare name, so it needs a new file
        // URL to offer different bytes under the same name.
        again.wiringDiagramName = file(QStringLiteral("Gauge's.png"), "other diagram");
        QVERIFY(again.addTemplate());
        QCOMPARE(value(QStringLiteral("SELECT count(*) FROM Qv3WiringDiagrams WHERE name = 'Gauge''s.png'")).toInt(), 1);
        QCOMPARE(value(QStringLiteral("SELECT image FROM Qv3WiringDiagrams WHERE name = 'Gauge''s.png'")).toByteArray(),
                 QByteArray("first diagram"));
    }

    void missingPictureFileStoresNoPicture()
    {
        TQv3MeasurementTemplate t;
        t.sensorId = 11;
        t.paramName = QStringLiteral("Level");
        t.interface = QStringLiteral("Analog");
        // The gone folder is never created, so there is nothing to read; the name is still cut
        // from the URL and kept in the row.
        t.iconName = QUrl::fromLocalFile(TFolders::rootOverride() + QStringLiteral("/gone/Level.png")).toString();
        QVERIFY(t.addTemplate()); // the row still names the picture
        QCOMPARE(t.iconName, QStringLiteral("Level.png"));
        QCOMPARE(value(QStringLiteral("SELECT count(*) FROM IconImages WHERE name = 'Level.png'")).toInt(), 0);
        TQv3MeasurementTemplate back;
        QVERIFY(TQv3MeasurementTemplate::selectTemplate(11, QStringLiteral("Level"), back));
        QCOMPARE(back.iconName, QStringLiteral("Level.png"));
    }

    void failedStoreIsReported()
    {
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("Sensors")));
        // Renaming the table takes away the target of the insert without losing its rows, and the
        // second rename brings them back.
        QVERIFY(q.exec(QStringLiteral("ALTER TABLE Qv3MeasurementTemplates RENAME TO Qv3Elsewhere")));
        TQv3MeasurementTemplate t;
        t.sensorId = 12;
        QVERIFY(!t.addTemplate());
        QVERIFY(q.exec(QStringLiteral("ALTER TABLE Qv3Elsewhere RENAME TO Qv3MeasurementTemplates")));
    }
};

QUILLMAR_TEST_MAIN(TestQv3MeasurementTemplate)
#include "tst_qv3measurementtemplate.moc"
