/*
 * Stores measurement templates in a real Sensors database and reads them back, both through the
 * template class and with plain SQL counts. The database is opened once before the tests, so rows
 * pile up from slot to slot; the tests stay apart by using sensor ids of their own (4, 7 and 8,
 * with 999 left unused). Picture files are made on the spot and handed over as file URLs, which
 * storing turns into bare names.
 */
#include "tfolders.h"
#include "tkyrexparamselector.h"
#include "tmeasurementtemplate.h"
#include "tsensorpictures.h"
#include "tsensorsdatabase.h"
#include "ttestenv.h"

#include "tdebuglines.h"

#include <QDir>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUrl>
#include <QtTest>

// Kyrex measurement templates: storing with their pictures, finding them again and listing parameters.
class TestMeasurementTemplate : public QObject
{
    Q_OBJECT

    // The checks below expect some of the program's debug lines: they are on whatever rules the run was given.
    TDebugLines m_debugLines;

    // Writes a PNG of the given width and returns its file URL. The width works as a fingerprint:
    // reading a stored picture back and comparing 30 with 50 tells which of two files of the same
    // name was kept.
    static QString picture(const QString &folder, const QString &name, const QColor &colour, int w)
    {
        QDir().mkpath(folder);
        QImage img(w, 10, QImage::Format_RGB32);
        img.fill(colour);
        const QString path = folder + QLatin1Char('/') + name;
        img.save(path, "PNG");
        return QUrl::fromLocalFile(path).toString();
    }

    // Gives the first value of a count query, or -1 when the query fails, so that a missing table
    // can't pass for a count of 0.
    static int rows(const QString &sql)
    {
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("Sensors")));
        if (!q.exec(sql) || !q.next())
            return -1;
        return q.value(0).toInt();
    }

private slots:
    void initTestCase()
    {
        // Has to come before the database is opened, so that opening already sees a folder under
        // the test root as the install directory.
        TFolders::setInstallDirectoryOverride(TFolders::rootOverride() + QStringLiteral("/nothing-packaged"));
        QVERIFY(TSensorsDatabase::openSensorsDatabase());
    }

    void storedPicturesAreNamedAndSharedByName()
    {
        const QString dir = TFolders::rootOverride();
        TMeasurementTemplate a;
        a.sensorId = 4;
        // Holds both an apostrophe and double quotes, so storing, selecting and listing must all
        // cope with SQL's quoting characters.
        a.paramName = QStringLiteral("Operator's \"stage\"");
        a.interface = QStringLiteral("SDI-12");
        a.units = QStringLiteral("ft");
        a.setup = QStringLiteral("!Mx MEAS TYPE=SDI-12\n!Mx LABEL=Stage");
        a.wiringDiagramName = picture(dir + QStringLiteral("/one"), QStringLiteral("Wiring.png"), Qt::red, 30);
        a.iconName = picture(dir + QStringLiteral("/one"), QStringLiteral("Icon.png"), Qt::green, 12);
        // Storing also changes the object itself: the two URLs in it become the names under which
        // the pictures are kept.
        QVERIFY(a.addTemplate());
        QCOMPARE(a.wiringDiagramName, QStringLiteral("Wiring.png"));
        QCOMPARE(a.iconName, QStringLiteral("Icon.png"));

        // A second diagram file of the same name is not read: the first picture stays.
        TMeasurementTemplate b = a;
        b.paramName = QStringLiteral("Temp");
        b.wiringDiagramName = picture(dir + QStringLiteral("/two"), QStringLiteral("Wiring.png"), Qt::blue, 50);
        b.iconName = QStringLiteral("image://SensorImageProvider/icon:Temp"); // not a file: stored as no name
        QVERIFY(b.addTemplate());
        QCOMPARE(b.iconName, QString());
        QCOMPARE(rows(QStringLiteral("select count(*) from KyrexWiringDiagrams where name = 'Wiring.png'")), 1);
        // Width 30 is the red picture from folder one; 50 would mean that the blue one had
        // replaced it.
        QCOMPARE(TSensorPictures::picture(QStringLiteral("kyrexWiringDiagram"), QStringLiteral("Wiring.png")).width(), 30);
        QCOMPARE(TSensorPictures::picture(QStringLiteral("icon"), QStringLiteral("Icon.png")).width(), 12);

        TMeasurementTemplate found;
        QVERIFY(TMeasurementTemplate::selectTemplate(4, QStringLiteral("Operator's \"stage\""), found));
        QCOMPARE(found.units, QStringLiteral("ft"));
        QCOMPARE(found.setup, a.setup);
        QCOMPARE(found.wiringDiagramName, QStringLiteral("Wiring.png"));
        QCOMPARE(found.interface, QStringLiteral("SDI-12"));

        TKyrexParamSelector selector;
        // b was copied from a, so both belong to sensor 4 and SDI-12 and both are listed; the same
        // sensor under Analog gives nothing.
        QCOMPARE(selector.paramList(4, QStringLiteral("SDI-12")),
                 (QStringList{"Operator's \"stage\"", "Temp"}));
        QVERIFY(selector.paramList(4, QStringLiteral("Analog")).isEmpty());
    }

    void unknownTemplateLeavesTheRecord()
    {
        TMeasurementTemplate fresh;
        // Must be announced before the call, and the test fails if the line doesn't appear. The -1
        // and the empty name are those of the untouched record, not the values searched for.
        QTest::ignoreMessage(QtDebugMsg, "Template NOT FOUND -1 \"\"");
        // Pasted unquoted into a WHERE clause, this name would make the condition true for every
        // row, and the rows of sensor 4 would then be found.
        QVERIFY(!TMeasurementTemplate::selectTemplate(999, QStringLiteral("x' OR '1'='1"), fresh));
        QCOMPARE(fresh.id, -1);
        QCOMPARE(fresh.sensorId, -1);
        QVERIFY(fresh.paramName.isEmpty());
    }

    void unreadableFileStoresNoPicture()
    {
        TMeasurementTemplate t;
        t.sensorId = 7;
        t.paramName = QStringLiteral("Flow");
        t.interface = QStringLiteral("Digital");
        // No file is ever written at this path, yet the name is still taken from the URL and the
        // template row is still stored.
        t.wiringDiagramName = QUrl::fromLocalFile(TFolders::rootOverride() + QStringLiteral("/gone.png")).toString();
        QVERIFY(t.addTemplate());
        QCOMPARE(t.wiringDiagramName, QStringLiteral("gone.png"));
        QCOMPARE(rows(QStringLiteral("select count(*) from KyrexWiringDiagrams where name = 'gone.png'")), 0);
        QCOMPARE(rows(QStringLiteral("select count(*) from KyrexMeasurementTemplates where sensorId = 7")), 1);
    }

    void aRefusedStoreIsReported()
    {
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("Sensors")));
        // The trigger aborts each insert into the table, which makes the store fail while the
        // table itself stays intact.
        QVERIFY(q.exec(QStringLiteral("CREATE TRIGGER refuse_template BEFORE INSERT ON KyrexMeasurementTemplates "
                                      "BEGIN SELECT RAISE(ABORT, 'read-only'); END")));
        TMeasurementTemplate t;
        t.sensorId = 8;
        t.paramName = QStringLiteral("Level");
        // The result is kept and checked only after the trigger is dropped: a failing QVERIFY
        // leaves the function at once and would leave the trigger in place.
        const bool stored = t.addTemplate();
        QVERIFY(q.exec(QStringLiteral("DROP TRIGGER refuse_template")));
        QVERIFY(!stored);
        QCOMPARE(rows(QStringLiteral("select count(*) from KyrexMeasurementTemplates where sensorId = 8")), 0);
        // The same object can be stored once the obstacle is gone, so a refused store doesn't
        // spoil it.
        QVERIFY(t.addTemplate());
    }
};

// The class is declared in a .cpp file, so its generated moc code is included below, after the
// declaration.
QUILLMAR_TEST_MAIN(TestMeasurementTemplate)
#include "tst_measurementtemplate.moc"
