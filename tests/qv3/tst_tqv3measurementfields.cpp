/*
 * Checks the QV3 page's field rules on plain Values records, with no editor, page or station
 * involved. values() builds a record from a compact settings string laid over fixed defaults.
 * shown() and enabled() are data-driven: a row gives the settings, one field name and the boolean
 * expected for it in the returned map. txRow() and loggingChoices() call the rule functions
 * directly with literal arguments. Since the rules get their whole input as arguments, the tests
 * share no state and can run in any order.
 */
#include "ttestenv.h"

#include "tqv3measurementfields.h"

#include <QtTest>

// The rows the QV3 measurement page shows and enables for a measurement's stored values, and the rows of one
// transmission slot.
class TestTQV3MeasurementFields : public QObject
{
    Q_OBJECT

    using Values = TQV3MeasurementFields::Values;

    // "KEY=value;..." applied over a Modbus-capable, script-capable station's defaults.
    static Values values(const QString &settings)
    {
        // A row depends on the defaults it does not override: averaging 00:00:00 means no
        // averaging, so "sampling no averaging" needs only a type. The logging interval has no key
        // below and stays 00:00:00 in each row.
        Values v;
        v.averagingTime = QStringLiteral("00:00:00");
        v.samplingInterval = QStringLiteral("1");
        v.loggingInterval = QStringLiteral("00:00:00");
        v.supportsModbusMaster = true;
        v.supportsModbusMasterMSW = true;
        v.supportsLogReading = true;
        for (const QString &pair : settings.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // The key ends at the first '=' and the value is everything after it, so a value may
            // contain '=' but not ';', which separates the pairs.
            const QString key = pair.section(QLatin1Char('='), 0, 0);
            const QString value = pair.section(QLatin1Char('='), 1);
            // A key that matches no branch is dropped silently, leaving the default in place, so a
            // new setting needs its own branch before a row can use it.
            if (key == QLatin1String("type"))
                v.type = value;
            else if (key == QLatin1String("analog"))
                v.analogType = value;
            else if (key == QLatin1String("digital"))
                v.digitalType = value;
            else if (key == QLatin1String("regType"))
                v.modbusRegType = value;
            else if (key == QLatin1String("value"))
                v.modbusValue = value;
            else if (key == QLatin1String("reset"))
                v.accumulationReset = value;
            else if (key == QLatin1String("averaging"))
                v.averagingTime = value;
            else if (key == QLatin1String("sampling"))
                v.samplingInterval = value;
            else if (key == QLatin1String("logReading"))
                v.logReading = value == QLatin1String("1");
            else if (key == QLatin1String("noModbus"))
                v.supportsModbusMaster = false;
        }
        return v;
    }

private slots:
    void shown_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("shown");
        QTest::newRow("range diff") << "type=Analog;analog=Diff C" << "inputRange" << true;
        QTest::newRow("range single") << "type=Analog;analog=0-5V A" << "inputRange" << false;
        // The two frequency rows differ only in the channel number, so the rule has to look at the
        // full digital type.
        QTest::newRow("dc frequency 1") << "type=Digital;digital=Frequency 1" << "dcHighOrAcLow" << true;
        QTest::newRow("dc frequency 2") << "type=Digital;digital=Frequency 2" << "dcHighOrAcLow" << false;
        QTest::newRow("rollover counter 2") << "type=Digital;digital=Counter 2" << "rollover" << true;
        QTest::newRow("rollover level") << "type=Digital;digital=Level 1" << "debounce" << false;
        // The type is Modbus in both rows, yet the station's missing master support hides the
        // fields.
        QTest::newRow("modbus without master") << "type=Modbus;noModbus=1" << "modbusPort" << false;
        QTest::newRow("warmup without master") << "type=Modbus;noModbus=1" << "warmupSecs" << false;
        // The reset period decides how much of the date is asked for: Off hides the hour, Monthly
        // shows the day without the month, and Yearly shows the month.
        QTest::newRow("hour off") << "type=Precip Accumulation;reset=Off" << "accuResetHour" << false;
        QTest::newRow("day monthly") << "type=Precip Accumulation;reset=Monthly" << "accuResetDay" << true;
        QTest::newRow("month monthly") << "type=Precip Accumulation;reset=Monthly" << "accuResetMonth" << false;
        QTest::newRow("month yearly") << "type=Precip Accumulation;reset=Yearly" << "accuResetMonth" << true;
        QTest::newRow("sampling no averaging") << "type=SDI-12" << "samplingInterval" << false;
        // Zero is written as 0.0 here and 0.5 must still count as non-zero, so the rule cannot
        // compare with the text "0" or cut the value to a whole number.
        QTest::newRow("subsamples zero") << "type=SDI-12;averaging=00:05:00;sampling=0.0" << "subsamples" << false;
        QTest::newRow("subsamples") << "type=SDI-12;averaging=00:05:00;sampling=0.5" << "subsamples" << true;
        // Averaging is set, which leaves the Wind type as the reason for hiding the result.
        QTest::newRow("result wind") << "type=Wind;averaging=00:05:00" << "averagingResult" << false;
        QTest::newRow("details never") << "type=SDI-12" << "details" << false;
        QTest::newRow("tx not logged") << "type=SDI-12;logReading=0" << "txContent" << false;
        QTest::newRow("note battery") << "type=Battery" << "noConfiguration" << true;
        QTest::newRow("note meta") << "type=Meta" << "noConfiguration" << false;
    }

    void shown()
    {
        QFETCH(QString, settings);
        QFETCH(QString, field);
        const QVariantMap map = TQV3MeasurementFields::shown(values(settings));
        // A name missing from the map would read as false and satisfy the rows that expect false,
        // so its presence is checked first.
        QVERIFY(map.contains(field));
        QTEST(map.value(field).toBool(), "shown");
    }

    void enabled_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("value of coil") << "regType=Coil" << "modbusValue" << false;
        QTest::newRow("value of holding") << "regType=Holding" << "modbusValue" << true;
        QTest::newRow("msw of float") << "value=Float" << "modbusMSW" << true;
        QTest::newRow("msw of short") << "value=Short" << "modbusMSW" << false;
        QTest::newRow("alarm logging not logged") << "logReading=0" << "alarmLogging" << false;
        QTest::newRow("alarm logging logged") << "logReading=1" << "alarmLogging" << true;
    }

    void enabled()
    {
        QFETCH(QString, settings);
        QFETCH(QString, field);
        QTEST(TQV3MeasurementFields::enabled(values(settings)).value(field).toBool(), "enabled");
    }

    void txRow()
    {
        QVariantMap m = TQV3MeasurementFields::txRow("Individual", "00:15:00", "00:15:00", true);
        QVERIFY(m.value("dataTime").toBool());
        QVERIFY(m.value("noRedundantData").toBool());
        QVERIFY(m.value("noRedundantDataChecked").toBool());
        QVERIFY(!m.value("dataDuration").toBool());
        // Only the first time changes, from 15 minutes to an hour; being longer than the second
        // one, it brings up dataDuration.
        m = TQV3MeasurementFields::txRow("Individual", "01:00:00", "00:15:00", true);
        QVERIFY(m.value("dataDuration").toBool());
        // The same times with the last argument false hide both fields again.
        m = TQV3MeasurementFields::txRow("Individual", "01:00:00", "00:15:00", false);
        QVERIFY(!m.value("noRedundantData").toBool());
        QVERIFY(!m.value("dataDuration").toBool());
        // "Last" asks for a number of values in place of a time.
        m = TQV3MeasurementFields::txRow("Last", "00:00:00", "00:15:00", true);
        QVERIFY(m.value("numberOfValuesToTx").toBool());
        QVERIFY(!m.value("dataTime").toBool());
    }

    void loggingChoices()
    {
        QCOMPARE(TQV3MeasurementFields::loggingChoices(false), (QStringList{"Log all", "Log on interval"}));
        QCOMPARE(TQV3MeasurementFields::loggingChoices(true).size(), 3);
        // logReading is off and the logging interval is 00:00:00, so the result shows which of
        // them decides once the switch is unsupported.
        Values v = values("logReading=0");
        v.supportsLogReading = false; // firmware without the switch logs whatever it says
        QCOMPARE(TQV3MeasurementFields::derivedLogging(v), TQV3MeasurementFields::Logging::LogAll);
    }
};

QUILLMAR_TEST_MAIN(TestTQV3MeasurementFields)
#include "tst_tqv3measurementfields.moc"
