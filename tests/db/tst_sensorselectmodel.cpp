/*
 * Drives the sensor picker's model against a real but tiny catalogue. The database is opened once,
 * empty, and init refills it before each test with six sensors and seven templates, chosen so that
 * each filter drops different rows. A test may add or delete rows or change the station type, then
 * calls makeModel and checks the model's lists, selection and signals. Helpers and model work on
 * the same "Sensors" connection, so the rows have to be in place before the model is built.
 */
#include "tkyrexparamselector.h"
#include "tmeasurementtemplate.h"
#include "tsensorselectmodel.h"
#include "tsensorsdatabase.h"
#include "tfolders.h"
#include "ttestenv.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

// The sensor picker's model over a small catalogue of its own: family, manufacturer and interface filters,
// selection by id and parameter, and adding and removing sensors.
class TestSensorSelectModel : public QObject
{
    Q_OBJECT

    QString m_stationType = QStringLiteral("Kyrex");

    static void exec(const QString &sql)
    {
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("Sensors")));
        QVERIFY2(q.exec(sql), qPrintable(sql + QLatin1Char(' ') + q.lastError().text()));
    }

    // Sensors: (id, model, manufacturer, sdi12, analog, digital, other, kyrex, quavon3)
    static void addSensor(int id, const QString &model, const QString &maker, int sdi12, int analog, int digital,
                          int other, int kyrex, int quavon3)
    {
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("Sensors")));
        // Columns without a placeholder get the same value for each sensor, among them the picture
        // name 'pic' that rolesReachTheColumns looks for.
        q.prepare(QStringLiteral("insert into Sensors (id, model, manufacturer, description, sdi12, analog, digital, other, "
                                 "kyrex, quavon3, pexar, qv3Sdi, kyrex100, kyrex500, sensorImage, qv3lite) values "
                                 "(?, ?, ?, 'd', ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, 'pic', 0)"));
        // Values are bound by position, so this order must follow the question marks above.
        // Binding also lets makers with quotes in their names through unchanged.
        for (const QVariant &v : {QVariant(id), QVariant(model), QVariant(maker), QVariant(sdi12), QVariant(analog),
                                  QVariant(digital), QVariant(other), QVariant(kyrex), QVariant(quavon3)})
            q.addBindValue(v);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    }

    static void addTemplate(int sensorId, const QString &param, const QString &interface)
    {
        TMeasurementTemplate t;
        t.sensorId = sensorId;
        t.paramName = param;
        t.interface = interface;
        t.addTemplate();
    }

    // The station type source and the selector are set before initialize, so both are there when
    // the model first loads. The lambda reads m_stationType when it is called, which is why tests
    // change that member before they call this.
    std::unique_ptr<TSensorSelectModel> makeModel()
    {
        auto m = std::make_unique<TSensorSelectModel>();
        m->setStationTypeSource([this] { return m_stationType; });
        m->setParamSelector(new TKyrexParamSelector);
        m->initialize();
        return m;
    }

    // Column 1 is the model name. The rows come in the model's own order, so a comparison with
    // this list checks the sorting too.
    static QStringList rowModels(const TSensorSelectModel &m)
    {
        QStringList out;
        for (int r = 0; r < m.rowCount(); ++r)
            out << m.record(r).value(1).toString();
        return out;
    }

private slots:
    // The install folder named here holds no package, so opening yields an empty catalogue with
    // its tables in place. It stays open for all tests, and init replaces the rows.
    void initTestCase()
    {
        TFolders::setInstallDirectoryOverride(TFolders::rootOverride() + QStringLiteral("/nothing-packaged"));
        QVERIFY(TSensorsDatabase::openSensorsDatabase());
    }

    // Five sensors have the kyrex flag (all but 5) and five the quavon3 flag (all but 4). The
    // expected row counts in the tests rest on these rows.
    void init()
    {
        m_stationType = QStringLiteral("Kyrex");
        exec(QStringLiteral("delete from Sensors"));
        exec(QStringLiteral("delete from KyrexMeasurementTemplates"));
        addSensor(1, "Alpha SDI", "Hydrovane", 1, 0, 0, 0, 1, 1);
        // Has the SDI-12 flag but gets no template below, which is the case the interface filter
        // has to drop.
        addSensor(2, "Bravo SDI no params", "Hydrovane", 1, 0, 0, 0, 1, 1);
        addSensor(3, "Charlie Analog", "O'Kelly Hydrometrics", 0, 1, 0, 0, 1, 1);
        // The one sensor with two interfaces, each with a parameter of its own: Stage over SDI-12
        // and Turbidity over Analog.
        addSensor(4, "Delta Dual", "O'Kelly Hydrometrics", 1, 1, 0, 0, 1, 0);
        addSensor(5, "Echo QV3 only", "Nordwind", 0, 1, 0, 0, 0, 1);
        addSensor(6, "Foxtrot", "x' OR '1'='1", 0, 1, 0, 0, 1, 1);
        addTemplate(1, "Stage", "SDI-12");
        addTemplate(1, "Temp", "SDI-12");
        addTemplate(3, "Level", "Analog");
        addTemplate(4, "Stage", "SDI-12");
        addTemplate(4, "Turbidity", "Analog");
        addTemplate(5, "Solar", "Analog");
        addTemplate(6, "Value", "Analog");
    }

    // A catalogue larger than the rows SQLite hands out in one batch: every sensor is listed.
    void allRowsAreRead()
    {
        // One transaction around the 600 inserts spares SQLite a commit for each of them.
        exec(QStringLiteral("begin"));
        // The number is padded to four digits, so that sorting by name and by id agree: 699
        // becomes "Sensor 0699".
        for (int id = 100; id < 700; ++id)
            addSensor(id, QStringLiteral("Sensor %1").arg(id, 4, 10, QLatin1Char('0')), "Bulk", 0, 1, 0, 0, 1, 1);
        exec(QStringLiteral("commit"));
        auto m = makeModel();
        QCOMPARE(m->rowCount(), 605); // "Echo QV3 only" is no Kyrex sensor
        QCOMPARE(m->models().size(), 605);
        QVERIFY(m->models().contains(QStringLiteral("Sensor 0699")));
        m->setManufacturerFilter(QStringLiteral("Bulk"));
        QCOMPARE(m->rowCount(), 600);
        // Looks for the last of the added sensors, which a model that had read just its first
        // batch would not find.
        m->selectSensorByIdAndParam(699);
        QCOMPARE(m->id(), 699);
    }

    void familyCondition_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("rows");
        // The first two rows both expect 5 but leave out different sensors: the Kyrex family drops
        // "Echo QV3 only" and the QV3-1 drops "Delta Dual". Without a condition all six remain.
        QTest::newRow("Kyrex family") << "GPRSVane" << 5;
        QTest::newRow("QV3-1") << "Quavon QV3-1" << 5;
        QTest::newRow("no condition for QV3-XMTR") << "Quavon QV3-XMTR" << 6;
        QTest::newRow("no condition for MRV") << "Plovex lumeDax 1000" << 6;
    }

    void familyCondition()
    {
        QFETCH(QString, type);
        QFETCH(int, rows);
        m_stationType = type;
        auto m = makeModel();
        QCOMPARE(m->rowCount(), rows);
        QCOMPARE(m->manufacturerFilters().first(), QStringLiteral("Any"));
    }

    void manufacturerWithQuoteFilters_data()
    {
        QTest::addColumn<QString>("maker");
        QTest::addColumn<QStringList>("models");
        QTest::newRow("single quote") << "O'Kelly Hydrometrics" << QStringList{"Charlie Analog", "Delta Dual"};
        // Pasted unescaped between quotes, this name would turn the condition into manufacturer =
        // 'x' OR '1'='1', which holds for each row, and six sensors would be listed instead of
        // one.
        QTest::newRow("quote that tries to close the literal") << "x' OR '1'='1" << QStringList{"Foxtrot"};
    }

    void manufacturerWithQuoteFilters()
    {
        QFETCH(QString, maker);
        QFETCH(QStringList, models);
        // This type sets no family condition, so the manufacturer filter alone decides what is
        // listed.
        m_stationType = QStringLiteral("Quavon QV3-XMTR");
        auto m = makeModel();
        QVERIFY(m->manufacturerFilters().contains(maker));
        // The spy is created after the model has loaded, so the single signal expected below is
        // the one from the filter change.
        QSignalSpy reselect(m.get(), &TSensorSelectModel::reselect);
        m->setManufacturerFilter(maker);
        QCOMPARE(m->manufacturerFilter(), maker);
        QCOMPARE(rowModels(*m), models);
        QCOMPARE(m->models(), models);
        QCOMPARE(reselect.count(), 1);
    }

    // Sensors 1, 2 and 4 have the SDI-12 flag, but sensor 2 has no parameter for it, so two
    // remain. The flag alone is not enough.
    void sdi12FilterDropsSensorsWithoutSdi12Parameters()
    {
        auto m = makeModel();
        QVERIFY(m->interfaceFilters().contains(QStringLiteral("SDI-12")));
        m->setInterfaceFilter(QStringLiteral("SDI-12"));
        QCOMPARE(rowModels(*m), (QStringList{"Alpha SDI", "Delta Dual"}));
        // "Delta Dual" also offers Analog, yet under this filter its interface list is cut down to
        // SDI-12.
        for (int r = 0; r < m->rowCount(); ++r) {
            m->setCurrentIndex(r);
            QCOMPARE(m->interfaces(), QStringList{"SDI-12"});
        }
        m->setInterfaceFilter(QStringLiteral("Any"));
        QCOMPARE(m->rowCount(), 5);
    }

    void selectByParamTakesTheInterfaceThatOffersIt()
    {
        auto m = makeModel();
        m->selectSensorByIdAndParam(1);
        QCOMPARE(m->interface(), QStringLiteral("SDI-12"));
        // Created after the first selection, so it counts just the move from SDI-12 to Analog.
        QSignalSpy ifaceSpy(m.get(), &TSensorSelectModel::interfaceChanged);
        // Turbidity is offered under Analog and not under the sensor's first interface, so the
        // parameter has to pull the interface with it. The parameter list then holds the Analog
        // entries alone.
        m->selectSensorByIdAndParam(4, QStringLiteral("Turbidity"));
        QCOMPARE(m->id(), 4);
        QCOMPARE(m->interfaces(), (QStringList{"SDI-12", "Analog"}));
        QCOMPARE(m->interface(), QStringLiteral("Analog"));
        QCOMPARE(m->params(), QStringList{"Turbidity"});
        QCOMPARE(m->param(), QStringLiteral("Turbidity"));
        QCOMPARE(ifaceSpy.count(), 1);

        // A parameter no interface offers: the first interface, its list and its first parameter.
        m->selectSensorByIdAndParam(4, QStringLiteral("Nothing"));
        QCOMPARE(m->interface(), QStringLiteral("SDI-12"));
        QCOMPARE(m->param(), QStringLiteral("Stage"));
    }

    // An unknown id leaves a valid selection as it is. With nothing selected, index -1, it falls
    // back to the last row, which is row 4 of the five Kyrex sensors.
    void selectUnknownIdKeepsValidRowElseLast()
    {
        auto m = makeModel();
        m->setCurrentIndex(1);
        m->selectSensorByIdAndParam(999);
        QCOMPARE(m->currentIndex(), 1);
        m->setCurrentIndex(-1);
        QCOMPARE(m->id(), -1);
        QVERIFY(m->interfaces().isEmpty());
        m->selectSensorByIdAndParam(999);
        QCOMPARE(m->currentIndex(), m->rowCount() - 1);
    }

    void sameIndexEmitsNothing()
    {
        auto m = makeModel();
        m->setCurrentIndex(0);
        // The first call may well change the selection, so the spy starts after it and sees the
        // repeated call alone.
        QSignalSpy spy(m.get(), &TSensorSelectModel::sensorChanged);
        m->setCurrentIndex(0);
        QCOMPARE(spy.count(), 0);
    }

    void unknownInterfaceTextIsStoredAsGiven()
    {
        auto m = makeModel();
        m->selectSensorByIdAndParam(1);
        // Sensor 1 has templates for SDI-12 only. The text is kept although nothing matches it,
        // and the parameter list and current parameter become empty.
        m->setInterface(QStringLiteral("Digital"));
        QCOMPARE(m->interface(), QStringLiteral("Digital"));
        QVERIFY(m->params().isEmpty());
        QCOMPARE(m->param(), QString());
    }

    void addedSensorKeepsItsPicture()
    {
        auto m = makeModel();
        TSensor s;
        s.model = QStringLiteral("Golf");
        s.manufacturer = QStringLiteral("Nordwind");
        s.analog = true;
        // Without this flag the new sensor would be filtered out for the Kyrex station type, and
        // the last check would not find it.
        s.kyrex = true;
        s.qv3Lite = true;
        s.imageName = QStringLiteral("Golf picture");
        m->addSensor(s);
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("Sensors")));
        QVERIFY(q.exec(QStringLiteral("select sensorImage, qv3lite, id from Sensors where model = 'Golf'")) && q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("Golf picture"));
        QCOMPARE(q.value(1).toInt(), 1);
        // No id was given, so the new row must get one of its own beyond the six from init.
        QVERIFY(q.value(2).toInt() > 6);
        QVERIFY(m->models().contains(QStringLiteral("Golf")));
    }

    // The picker's picture list reads the picture name through its role.
    void rolesReachTheColumns()
    {
        auto m = makeModel();
        const QHash<int, QByteArray> roles = m->roleNames();
        const int imageRole = roles.key("imageName");
        // 256 is Qt::UserRole, and 14 is the place of sensorImage counted from 0 in the column
        // order of addSensor's insert. If the name were missing, key would return 0 and the
        // comparison would fail.
        QCOMPARE(imageRole, 256 + 14);
        QCOMPARE(m->data(m->index(0, 0), imageRole).toString(), QStringLiteral("pic"));
        QCOMPARE(m->data(m->index(0, 0), roles.key("model")).toString(), QStringLiteral("Alpha SDI"));
    }

    void removeSensorChecksItsRow()
    {
        auto m = makeModel();
        const int rows = m->rowCount();
        QVERIFY(!m->removeSensor(-1));
        // The row count itself is the first index past the end, since valid rows run from 0 to
        // rows - 1. A refused call returns false and leaves the list as it was.
        QVERIFY(!m->removeSensor(rows));
        QCOMPARE(m->rowCount(), rows);
        QVERIFY(m->removeSensor(0));
        QCOMPARE(m->rowCount(), rows - 1);
    }

    // The templates of init are still there, so the empty lists follow from the missing sensors.
    // With no last row to fall back on, the selection stays at -1, and both filter lists keep
    // their "Any" entry.
    void emptyCatalogue()
    {
        exec(QStringLiteral("delete from Sensors"));
        auto m = makeModel();
        m->selectSensorByIdAndParam(0);
        QCOMPARE(m->currentIndex(), -1);
        QVERIFY(m->models().isEmpty());
        QVERIFY(m->interfaces().isEmpty());
        QCOMPARE(m->manufacturerFilters(), QStringList{"Any"});
        QCOMPARE(m->interfaceFilters(), QStringList{"Any"});
    }

    // Built by hand because makeModel would set a selector. Without one no parameters can be
    // found, so even the sensors flagged as analog are dropped.
    void noSelectorExcludesEverySensorByInterface()
    {
        auto m = std::make_unique<TSensorSelectModel>();
        m->setStationTypeSource([this] { return m_stationType; });
        m->initialize();
        m->setInterfaceFilter(QStringLiteral("Analog"));
        QCOMPARE(m->rowCount(), 0);
    }
};

QUILLMAR_TEST_MAIN(TestSensorSelectModel)
#include "tst_sensorselectmodel.moc"
