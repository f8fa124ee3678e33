/*
 * Checks how measurement templates are made, stored, found and applied, with a test page and
 * editor running on a small database. init() fills two tables with known sensors and templates,
 * then builds page, sensor model and editor. A test selects a measurement on the page and a sensor
 * in the model, then calls configureWithTemplate(), which looks up the template for that selection
 * and writes its lines into the page's setup. Results are read back from that setup, from the
 * editor's texts and from the change rows of the station record. Rows added after init() need
 * another initialize() before the sensor model is asked to list them.
 */
#include "ttestenv.h"

#include "tappcontext.h"
#include "tfolders.h"
#include "tnondefaultsdeviceview.h"
#include "tpackagedcatalogue.h"
#include "tpagelookup.h"
#include "tqv3.h"
#include "ttestqv3page.h"
#include "ttestqv3editor.h"
#include "tqv3measurements.h"
#include "tqv3measurementtemplate.h"
#include "tqv3paramselector.h"
#include "tassetfiles.h"
#include "tsensorpictures.h"
#include "tsensorsdatabase.h"
#include "tsensorselectmodel.h"
#include "tteststationrecord.h"

#include <QImage>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

namespace {



// QVERIFY2 returns from this helper alone, not from the test that called it: a failing statement
// marks the test as failed, but the caller goes on with its next line.
void exec(const QString &sql)
{
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("Sensors")));
    QVERIFY2(q.exec(sql), qPrintable(sql + QLatin1Char(' ') + q.lastError().text()));
}

// The three placeholders are bound in the order id, model, description, because the manufacturer
// is a literal between the last two. The flags open the sensor to SDI-12 and analog and to the
// station types used below; without them the selection by station type could leave it out.
void addSensor(int id, const QString &model, const QString &description)
{
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("Sensors")));
    q.prepare(QStringLiteral("insert into Sensors (id, model, manufacturer, description, sdi12, analog, digital, other, "
                             "kyrex, quavon3, pexar, qv3Sdi, kyrex100, kyrex500, sensorImage, qv3lite) values "
                             "(?, ?, 'Hydrovane', ?, 1, 1, 0, 0, 1, 1, 0, 1, 1, 1, 'AlphaPic', 1)"));
    q.addBindValue(id);
    q.addBindValue(model);
    q.addBindValue(description);
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
}

// Stores through the template class itself instead of plain SQL, so the rows have the form the
// application writes.
void addTemplate(int sensorId, const QString &param, const QString &interface, const QString &setup)
{
    TQv3MeasurementTemplate t;
    t.sensorId = sensorId;
    t.paramName = param;
    t.interface = interface;
    t.setup = setup;
    QVERIFY(t.addTemplate());
}

// The picture a page shows for a source: an asset file's, or the sensor image provider's ("image://..." with
// its kind and name).
QImage shownPicture(const QString &source)
{
    const QString provider = QStringLiteral("image://SensorImageProvider/");
    if (source.startsWith(provider)) {
        const QString rest = source.mid(provider.size());
        const int colon = rest.indexOf(QLatin1Char(':'));
        return TSensorPictures::picture(rest.left(colon), rest.mid(colon + 1));
    }
    return QImage(QUrl(source).toLocalFile());
}

} // namespace

// QV3 measurement templates over a small sensors database built here: the lines a measurement gives for each
// option and type, applying a template to the shown measurement (only its own lines), a missing template, storing
// a new one, and the sensor's texts.
class TestTQV3MeasurementTemplates : public QObject
{
    Q_OBJECT

    std::unique_ptr<TTestStationRecord> m_record;
    std::unique_ptr<TAppContext> m_context;
    std::unique_ptr<TTestQV3Page> m_page;
    std::unique_ptr<TSensorSelectModel> m_sensors;
    std::unique_ptr<TTestQV3Editor> m_editor;

    // Keys are written without the leading "!" of a setup line: "!M12 LABEL=Stage" is read back as
    // value("M12 LABEL").
    TNonDefaultsSetup *store() const { return m_page->qv3()->setup; }
    QString value(const QString &key) const { return store()->value(key); }

    // Returns the template lines of the shown measurement for one option and, when asked, the
    // interface that goes with them. The split keeps empty parts, so a trailing line break in the
    // text would show up as an extra element and fail the exact comparison of twelve lines.
    QStringList lines(int option, QString *interface = nullptr) const
    {
        QString cmds;
        QString iface;
        m_editor->getTemplateChangeCommandsAndInterface(option, cmds, iface);
        if (interface)
            *interface = iface;
        return cmds.split(QLatin1Char('\n'));
    }

private slots:
    void initTestCase()
    {
        // The override comes before the database is opened, so the opening already sees it. The
        // rows the tests rely on are put in by init().
        TFolders::setInstallDirectoryOverride(TFolders::rootOverride() + QStringLiteral("/nothing-packaged"));
        QVERIFY(TSensorsDatabase::openSensorsDatabase());
    }

    void init()
    {
        // The database stays open for the whole run, so rows left by the previous test must go
        // first. Otherwise the fixed ids 1 and 2 would be inserted twice, and old templates could
        // be found instead of the new ones.
        exec(QStringLiteral("delete from Sensors"));
        exec(QStringLiteral("delete from Qv3MeasurementTemplates"));
        addSensor(1, QStringLiteral("Alpha SDI"), QStringLiteral("Stage sensor"));
        addSensor(2, QStringLiteral("Any Logger"), QStringLiteral("A GENERIC input"));
        // One setup holds the cases that matter when applying: "x" for the number, a foreign
        // number (M7), digits with an "x" (M1x), a line for another setting (TX1), a blank line
        // and a calibration without a key. The stored interface is SDI-12 although the lines set
        // the type to Analog, so the two are independent.
        addTemplate(1, QStringLiteral("Stage"), QStringLiteral("SDI-12"),
                    QStringLiteral("!Mx ACTIVE=ON\n!Mx LABEL=Stage\n!M7 RIGHT DIGITS=3\n!TX1 ENABLE=ON\n\n"
                                   "!Mx MEAS TYPE=Analog\n!M1x OFFSET=0.5\n!Mx = 2.5"));
        addTemplate(2, QStringLiteral("Value"), QStringLiteral("SDI-12"), QStringLiteral("!Mx LABEL=Any"));
        m_record = std::make_unique<TTestStationRecord>(1, QStringLiteral("Quavon QV3-1"));
        m_context = std::make_unique<TAppContext>();
        m_page = std::make_unique<TTestQV3Page>();
        m_sensors = std::make_unique<TSensorSelectModel>();
        m_sensors->setStationTypeSource([] { return QStringLiteral("Quavon QV3-1"); });
        TPageLookup::setStandIn(QStringLiteral("sensorsModel"), m_sensors.get());
        m_editor = std::make_unique<TTestQV3Editor>();
        m_editor->complete();
        // Runs after the rows are inserted and the station type source is set, since the lists
        // depend on both.
        m_sensors->initialize();
    }

    void cleanup()
    {
        m_editor.reset();
        TPageLookup::setStandIn(QStringLiteral("sensorsModel"), nullptr);
        m_sensors.reset();
        m_page.reset();
        m_context.reset();
        m_record.reset();
    }

    void defaultMeasurementGivesTwelveLines()
    {
        // Just the label is set here; the other eleven values come from the defaults, which shows
        // that the template text spells out defaults instead of leaving them out.
        store()->setValue(QStringLiteral("M1 LABEL"), QStringLiteral("Sense1"));
        QString interface;
        const QStringList l = lines(1, &interface);
        QCOMPARE(l, (QStringList{"!Mx ACTIVE=ON", "!Mx LABEL=Sense1", "!Mx RIGHT DIGITS=2", "!Mx MEAS TYPE=SDI-12",
                                 "!Mx SDI-12 PORT=Port1", "!Mx SDI-12 ADDRESS=0", "!Mx SDI-12 COMMAND=M!",
                                 "!Mx SDI-12 PARAM=1", "!Mx WARMUP=0", "!Mx SLOPE=1.000000", "!Mx OFFSET=0.000000",
                                 "!Mx USE EQUATION=Off"}));
        QCOMPARE(interface, QStringLiteral("SDI-12"));
        const QStringList two = lines(2);
        // mid(3, 6) takes the lines at index 3 to 8, the block of timing and averaging settings
        // that option 2 puts where option 1 starts with the measurement type.
        QCOMPARE(two.mid(3, 6), (QStringList{"!Mx MEAS INTERVAL=00:15:00", "!Mx MEAS TIME=00:00:00",
                                             "!Mx AVERAGING TIME=00:00:00", "!Mx SAMPLING INTERVAL=5.0",
                                             "!Mx SUBSAMPLES=1", "!Mx RESULT=Average"}));
    }

    // An empty "present" or "absent" means there is nothing to check on that side. Rows that don't
    // set MEAS TYPE run on the default type, which is why the equation and script rows expect
    // SDI-12.
    void linesByType_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("present");
        QTest::addColumn<QString>("absent");
        QTest::addColumn<QString>("interface");
        QTest::newRow("diff") << "MEAS TYPE=Analog;ANALOG TYPE=Diff C" << "INPUT RANGE" << "" << "Analog";
        QTest::newRow("single ended") << "MEAS TYPE=Analog;ANALOG TYPE=0-5V A" << "" << "INPUT RANGE" << "Analog";
        QTest::newRow("counter") << "MEAS TYPE=Digital;DIGITAL TYPE=Counter 1" << "ROLLOVER" << "" << "Digital";
        QTest::newRow("frequency") << "MEAS TYPE=Digital;DIGITAL TYPE=Frequency 1" << "" << "DEBOUNCE" << "Digital";
        QTest::newRow("precip off") << "MEAS TYPE=Precip Accumulation;ACCUMULATION RESET=Off" << "ACCUMULATION RESET"
                                    << "ACCU RESET HOUR" << "Digital";
        // With the reset at Daily the month key is listed too, although a daily reset has no use
        // for a month: the choice is between Off and on, not between the kinds of reset.
        QTest::newRow("precip daily") << "MEAS TYPE=Precip Accumulation;ACCUMULATION RESET=Daily"
                                      << "ACCU RESET MONTH" << "" << "Digital";
        QTest::newRow("precip rate") << "MEAS TYPE=Precip Rate" << "" << "ACCUMULATION RESET" << "Digital";
        QTest::newRow("wind") << "MEAS TYPE=Wind" << "DIRECTION INDEX" << "WARMUP" << "Other";
        QTest::newRow("equation") << "USE EQUATION=On;EQUATION=X*2" << "EQUATION" << "" << "SDI-12";
        QTest::newRow("no script") << "USE SCRIPT=Off" << "" << "SCRIPT FUNCTION" << "SDI-12";
        QTest::newRow("script") << "USE SCRIPT=On;SCRIPT FUNCTION=flow" << "SCRIPT FUNCTION" << "" << "SDI-12";
    }

    void linesByType()
    {
        QFETCH(QString, settings);
        QFETCH(QString, present);
        QFETCH(QString, absent);
        // "MEAS TYPE=Analog;ANALOG TYPE=Diff C" becomes two writes, M1 MEAS TYPE and M1 ANALOG
        // TYPE. section('=', 1) takes all that follows the first "=", so a value may contain one
        // itself.
        for (const QString &pair : settings.split(QLatin1Char(';')))
            store()->setValue(QStringLiteral("M1 ") + pair.section('=', 0, 0), pair.section('=', 1));
        QString interface;
        const QStringList l = lines(1, &interface);
        // The match includes the prefix and the "=", so a key is found as a whole: looking for
        // EQUATION doesn't stop at "!Mx USE EQUATION=On".
        auto has = [&l](const QString &key) {
            for (const QString &line : l)
                if (line.startsWith(QStringLiteral("!Mx ") + key + QLatin1Char('=')))
                    return true;
            return false;
        };
        if (!present.isEmpty())
            QVERIFY2(has(present), qPrintable(l.join('|')));
        if (!absent.isEmpty())
            QVERIFY2(!has(absent), qPrintable(l.join('|')));
        QTEST(interface, "interface");
    }

    // An empty result means the line is not for a measurement and has to be skipped. The number in
    // a template line has no meaning of its own: M7, Mx and M12x all become the target's number. A
    // blank must follow it, so "!M7LABEL=A" is refused.
    void lineRewriting_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("result");
        QTest::newRow("x") << "!Mx LABEL=A" << "!M12 LABEL=A";
        QTest::newRow("digits") << "!M7 LABEL=A" << "!M12 LABEL=A";
        QTest::newRow("other key") << "!TX1 ENABLE=ON" << "";
        QTest::newRow("no blank") << "!M7LABEL=A" << "";
        QTest::newRow("digits and x") << "!M12x LABEL=A" << "!M12 LABEL=A";
    }

    void lineRewriting()
    {
        QFETCH(QString, line);
        // The number passed here counts from 1, as in the setup lines, whereas
        // onSelectMeasurement() counts from 0: index 11 there is M12 here.
        QTEST(TQV3Measurements::templateLineFor(line, 12), "result");
    }

    // Applied to M12: its own lines only, the sensor's texts and id, everything else at the defaults.
    void applyToShownMeasurement()
    {
        m_page->onSelectMeasurement(11);
        store()->setValue(QStringLiteral("M12 UNITS"), QStringLiteral("cm"));
        m_sensors->selectSensorByIdAndParam(1, QStringLiteral("Stage"));
        QCOMPARE(m_sensors->id(), 1);
        QSignalSpy setup(m_editor.get(), &TQV3Measurements::setupChanged);
        // Expected messages must be announced before the call that logs them. QtTest also fails
        // the test when an announced message never arrives, so this proves that the line was
        // skipped with a warning.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("line for another setting skipped.*TX1 ENABLE"));
        // A calibration is no setting: it never goes out with the setup.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unknown key skipped: !M12 = 2.5"));
        m_editor->configureWithTemplate();
        QCOMPARE(value("M12 LABEL"), QStringLiteral("Stage"));
        QCOMPARE(value("M12 RIGHT DIGITS"), QStringLiteral("3"));
        QCOMPARE(value("M12 MEAS TYPE"), QStringLiteral("Analog"));
        QCOMPARE(value("M12 ACTIVE"), QStringLiteral("ON"));
        QCOMPARE(value("M12 OFFSET"), QStringLiteral("0.5"));
        // The template's "!M7 RIGHT DIGITS=3" went to M12, so M7 itself must still have its 2.
        QCOMPARE(value("M7 RIGHT DIGITS"), QStringLiteral("2"));
        QCOMPARE(value("TX1 ENABLE").toUpper(), QStringLiteral("OFF"));
        QCOMPARE(m_editor->sensorId(), 1);
        QCOMPARE(m_editor->paramName(), QStringLiteral("Stage"));
        QCOMPARE(m_editor->sensorModel(), QStringLiteral("Alpha SDI"));
        QCOMPARE(m_editor->manufacturer(), QStringLiteral("Hydrovane"));
        QCOMPARE(m_editor->imageSource(), QStringLiteral("image://SensorImageProvider/sensor:AlphaPic"));
        // One application gives exactly two signals, true first and false last, however many lines
        // the template has.
        QCOMPARE(setup.count(), 2);
        QCOMPARE(setup.at(0).at(0).toBool(), true);
        QCOMPARE(setup.at(1).at(0).toBool(), false);
        QVERIFY(TTestStationRecord::changeRows(1).contains(QStringLiteral("!M12 LABEL=Stage")));
        QVERIFY(!TTestStationRecord::changeRows(1).join(QLatin1Char('\n')).contains(QStringLiteral("2.5")));
    }

    // One parameter over two interfaces: the template of the interface the user chose is applied, whichever
    // row is older.
    void templateOfTheChosenInterface()
    {
        // Sensor 1 now has two rows for Stage: the SDI-12 one from init() and this newer Analog
        // one. Choosing Analog and then SDI-12 picks the newer and then the older row, so a lookup
        // by age would fail one of the two checks.
        addTemplate(1, QStringLiteral("Stage"), QStringLiteral("Analog"), QStringLiteral("!Mx LABEL=Stage 4-20"));
        m_sensors->initialize();
        m_page->onSelectMeasurement(2);
        m_sensors->selectSensorByIdAndParam(1, QStringLiteral("Stage"));
        m_sensors->setInterface(QStringLiteral("Analog"));
        m_editor->configureWithTemplate();
        QCOMPARE(value("M3 LABEL"), QStringLiteral("Stage 4-20"));
        m_sensors->setInterface(QStringLiteral("SDI-12"));
        // The warnings are announced for this second round alone, since the Analog template is a
        // single label line with nothing to skip.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("line for another setting skipped.*TX1 ENABLE"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unknown key skipped: !M3 = 2.5"));
        m_editor->configureWithTemplate();
        QCOMPARE(value("M3 LABEL"), QStringLiteral("Stage"));
    }

    // The catalogue's own templates, applied to a measurement that is on, leave it on: a template configures a
    // measurement to be used, as one made from a measurement does.
    void packagedTemplatesKeepTheMeasurementOn()
    {
        const QList<QVariantMap> rows = TPackagedCatalogue::rows(QStringLiteral("Qv3MeasurementTemplates"));
        QVERIFY(!rows.isEmpty());
        for (const QVariantMap &row : rows) {
            const QString setup = row.value(QStringLiteral("setup")).toString();
            // The table is emptied for each catalogue row, and the row is stored under sensor 1,
            // because the catalogue's own sensors are not in this database. The selection then
            // can't hit a template from an earlier round.
            exec(QStringLiteral("delete from Qv3MeasurementTemplates"));
            addTemplate(1, row.value(QStringLiteral("paramName")).toString(),
                        row.value(QStringLiteral("interface")).toString(), setup);
            m_sensors->initialize();
            m_sensors->selectSensorByIdAndParam(1, row.value(QStringLiteral("paramName")).toString());
            m_editor->setMeasurementEnabled(true);
            QCOMPARE(value("M1 ACTIVE"), QStringLiteral("ON"));
            m_editor->configureWithTemplate();
            // A label still at Sense1 would mean that no template was applied, and the ACTIVE
            // check below would then pass without testing anything.
            QVERIFY2(value("M1 LABEL") != QLatin1String("Sense1"), qPrintable(setup));
            QVERIFY2(value("M1 ACTIVE").compare(QLatin1String("ON"), Qt::CaseInsensitive) == 0, qPrintable(setup));
        }
    }

    // Sensor 2 is described as "A GENERIC input". Its id and its template lines are taken over,
    // but not its model or description, and a model set before ("Old") is cleared instead of
    // staying beside the new sensor.
    void genericSensorLeavesTextsEmpty()
    {
        m_sensors->selectSensorByIdAndParam(2, QStringLiteral("Value"));
        m_editor->setSensorModel(QStringLiteral("Old"));
        m_editor->configureWithTemplate();
        QCOMPARE(m_editor->sensorId(), 2);
        QCOMPARE(m_editor->sensorModel(), QString());
        QCOMPARE(m_editor->description(), QString());
        QCOMPARE(value("M1 LABEL"), QStringLiteral("Any"));
    }

    // No template for the selected sensor and parameter: nothing changes.
    void missingTemplateChangesNothing()
    {
        m_sensors->selectSensorByIdAndParam(1, QStringLiteral("Stage"));
        m_sensors->setParamName(QStringLiteral("Turbidity"));
        // The label is set before the snapshot, so its own change row is part of "before" and the
        // comparison at the end sees nothing but what configureWithTemplate() adds.
        m_editor->setMeasurementLabel(QStringLiteral("Mine"));
        const QStringList before = TTestStationRecord::changeRows(1);
        QSignalSpy setup(m_editor.get(), &TQV3Measurements::setupChanged);
        m_editor->configureWithTemplate();
        QCOMPARE(setup.count(), 0);
        QCOMPARE(value("M1 LABEL"), QStringLiteral("Mine"));
        QCOMPARE(m_editor->sensorId(), -1);
        QCOMPARE(TTestStationRecord::changeRows(1), before);
    }

    // A template made from a measurement with its own wiring diagram brings that diagram to another measurement
    // on every type, and applied back to that measurement leaves its diagram file as it was.
    void userTemplateKeepsItsWiringDiagram_data()
    {
        QTest::addColumn<QString>("type");
        for (const char *type : {"Quavon QV3-1", "Quavon QV3-SDI", "Quavon QV3-Lite", "Kyrex 500", "Kyrex 100"})
            QTest::newRow(type) << QString::fromLatin1(type);
    }
    void userTemplateKeepsItsWiringDiagram()
    {
        QFETCH(QString, type);
        // The record and the sensor model's source are both switched, so the station type is the
        // same wherever it is read.
        m_record->type = type;
        m_sensors->setStationTypeSource([type] { return type; });
        const QString file = TAssetFiles::newPath(QStringLiteral("png"));
        QImage drawn(4, 4, QImage::Format_RGB32);
        drawn.fill(Qt::red);
        QVERIFY(drawn.save(file, "PNG"));
        const QString name = QFileInfo(file).fileName();
        m_editor->setWiringDiagram(file);
        // The metadata holds the bare file name, not the path that was passed in.
        QCOMPARE(m_page->qv3()->sensorMetaData.at(0).wiringDiagramSource, name);
        m_editor->setSensorId(1);
        m_editor->setParamName(QStringLiteral("Wired"));
        m_editor->addNewTemplate(1);

        m_page->onSelectMeasurement(1);
        m_sensors->selectSensorByIdAndParam(1, QStringLiteral("Wired"));
        m_editor->configureWithTemplate();
        const QString applied = m_editor->wiringDiagramSource();
        // Compares pixels instead of names, because the applied source may name the picture
        // differently from the file it was made from. PNG is lossless, so the red pixel must come
        // back exactly.
        QCOMPARE(shownPicture(applied).pixel(0, 0), drawn.pixel(0, 0));
        QVERIFY(QFile::exists(file));

        // The sensor model still has Wired selected, so this applies the template to the
        // measurement it was made from. Its file is source and target at once, and must be neither
        // removed nor renamed.
        m_page->onSelectMeasurement(0);
        m_editor->configureWithTemplate();
        QCOMPARE(m_page->qv3()->sensorMetaData.at(0).wiringDiagramSource, name);
        QVERIFY(QFile::exists(file));
        QCOMPARE(shownPicture(m_editor->wiringDiagramSource()).pixel(0, 0), drawn.pixel(0, 0));
    }

    // A template of a measurement with no catalogue sensor would never be offered: none is stored.
    void templateOfNoCatalogueSensorIsNotStored()
    {
        // -1 is the editor's id for a measurement without a catalogue sensor, and it's the state
        // after init().
        QCOMPARE(m_editor->sensorId(), -1);
        m_editor->addNewTemplate(1);
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("Sensors")));
        QVERIFY(q.exec(QStringLiteral("select count(*) from Qv3MeasurementTemplates where sensorId = -1")) && q.next());
        QCOMPARE(q.value(0).toInt(), 0);
    }

    void newTemplateIsStoredAndListed()
    {
        m_editor->setSensorId(1);
        m_editor->setParamName(QStringLiteral("Level"));
        m_editor->setMeasurementType(QStringLiteral("Analog"));
        m_editor->addNewTemplate(1);
        TQv3MeasurementTemplate found;
        QVERIFY(TQv3MeasurementTemplate::selectTemplate(1, QStringLiteral("Level"), found));
        QCOMPARE(found.interface, QStringLiteral("Analog"));
        // Just the measurement type was set, so "0-5V A" is the default analog type, and the line
        // is stored with "x" for the number to fit any measurement.
        QVERIFY(found.setup.contains(QStringLiteral("!Mx ANALOG TYPE=0-5V A")));
        QCOMPARE(found.iconName, QString()); // a built-in icon is stored as no name
        TQv3ParamSelector selector;
        QVERIFY(selector.paramList(1, QStringLiteral("Analog")).contains(QStringLiteral("Level")));
        QVERIFY(!selector.paramList(1, QStringLiteral("SDI-12")).contains(QStringLiteral("Level")));
    }
};

QUILLMAR_TEST_MAIN(TestTQV3MeasurementTemplates)
#include "tst_tqv3measurementtemplates.moc"
