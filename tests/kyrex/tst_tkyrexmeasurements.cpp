/*
 * Drives the measurement editor against a simulated station and checks what it leaves behind:
 * settings in the setup object, metadata rows in the database, messages shown and commands the
 * station received. Most tests call open(), which connects a page to the fake dialect, clears what
 * the connection recorded and returns a new editor; cleanup() then destroys editor and page in
 * that order. Tests select a measurement by zero-based index, while setup keys and commands count
 * from one, so index 4 is "M5". The signal setupChanged carries false when settings changed and
 * true when metadata did. Replies are scripted on the fake before the editor call that triggers
 * them.
 */
#include "ttestenv.h"

#include "tdevicepagefixture.h"
#include "tfakeshareutils.h"
#include "tfolders.h"
#include "tfakekyrexdialect.h"
#include "tkyrex.h"
#include "tkyrexdeviceview.h"
#include "tassetfiles.h"
#include "tkyrexmeasurements.h"
#include "tlogcapture.h"
#include "tmeasurementtemplate.h"
#include "tmessagedlg.h"
#include "tpackagedcatalogue.h"
#include "tsetupsyncdlg.h"
#include "tpagelookup.h"
#include "tsensorsdatabase.h"
#include "tsensorselectmodel.h"
#include "ttestnondefaultsdeviceview.h"
#include "ttestkyrexpage.h"

#include <QDesktopServices>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTranslator>
#include <QFileInfo>
#include <QtTest>

#include <memory>

namespace {

using Field = TKyrexMeasurements::Field;
using Choice = TKyrexMeasurements::Choice;

// A German translation of two of the editor's items.
class TGermanItems : public QTranslator
{
public:
    // A QTranslator with no file loaded counts as empty, and installTranslator() then returns
    // false without sending a language change event. The texts here come from code, so the class
    // has to deny being empty.
    bool isEmpty() const override { return false; }
    // A null string tells Qt that there is no entry, so the lookup goes on and ends at the source
    // text. That is why "Wind" stays English in translatedChoices() while "Analog" changes.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "TKyrexMeasurements") != 0)
            return QString();
        if (qstrcmp(source, "Analog") == 0)
            return QStringLiteral("Analogeingang");
        if (qstrcmp(source, "Every Reading") == 0)
            return QStringLiteral("Jeder Messwert");
        return QString();
    }
};

// Restores the default locale when the test leaves.
struct TLocaleGuard
{
    // Default construction copies the default locale of that moment, so a guard has to be declared
    // before the test calls QLocale::setDefault().
    QLocale saved;
    ~TLocaleGuard() { QLocale::setDefault(saved); }
};


// A sensor catalogue of the test's own, empty but for what the test puts in, with the picker over it standing in
// for the page's.
struct TestCatalogue
{
    // Members are initialised in declaration order, so the catalogue is opened here before the
    // picker below is constructed. Moving this field down would build the picker over a closed
    // database.
    bool opened = false;
    std::unique_ptr<TSensorSelectModel> picker; // made once the catalogue is open, as start-up does
    // Refers to the object owned by picker, so picker must not be reset or replaced while the
    // catalogue is in use.
    TSensorSelectModel &sensors;

    // The comma expression sets the install folder to a place with nothing packaged and then opens
    // the database; the result of the opening becomes the flag. The tests verify that flag before
    // they query the connection.
    TestCatalogue()
        : opened((TFolders::setInstallDirectoryOverride(TFolders::rootOverride() + QStringLiteral("/nothing-packaged")),
                  TSensorsDatabase::openSensorsDatabase())),
          picker(std::make_unique<TSensorSelectModel>()), sensors(*picker)
    {
        // The picker asks for the station type through this function; the answer matches the type
        // that open() sets on the page's model.
        sensors.setStationTypeSource([] { return QStringLiteral("GPRSVane"); });
        TPageLookup::setStandIn(QStringLiteral("sensorsModel"), &sensors);
    }

    ~TestCatalogue()
    {
        TPageLookup::setStandIn(QStringLiteral("sensorsModel"), nullptr);
        TSensorsDatabase::closeSensorsDatabase();
    }
};

} // namespace

// The Kyrex measurement editor over a connected Kyrex page and the fake Kyrex station: the binding table of the
// settings (keys of the shown measurement, clamps, switches, locale reals, what counts as a change), the choice
// lists, units, equation and help, the capabilities and field rules, and the reading, forced-reading,
// calibration and live-poll exchanges with their failures.
class TestTKyrexMeasurements : public QObject, public TDevicePageFixture
{
    Q_OBJECT

    std::unique_ptr<TTestKyrexPage> m_page;
    // Declared after the page, so that even without cleanup() the editor would be destroyed before
    // the page it works on.
    std::unique_ptr<TKyrexMeasurements> m_meas;
    // Tests script it through fields such as lastReplies and measReplies, and read back what the
    // editor sent from measurementCommands and setCommands.
    TFakeKyrexDialect m_kyrex;
    // The two time limits are static members of the editor and outlive a test. Their initial
    // values are kept here for cleanup() to put back.
    int m_forceTimeout = 0;
    int m_calibrationTimeout = 0;
    // Filled by openUrl(); the test object lives through the whole run, so a test using the list
    // clears it first.
    QList<QUrl> m_openedUrls;

    // Returns null when the connection sequence does not end, which is why callers check the
    // pointer at once. The fixture keeps ownership, and the pointer is valid until cleanup(). With
    // false the setup is not fetched on connecting, as livePollAsksBeforeASetupArrived() needs.
    TKyrexMeasurements *open(bool getSetupOnConnect = true)
    {
        // A fresh dialect drops the scripted replies, delays and recorded commands of the previous
        // test. It has to be installed on the station before the page opens and connects.
        m_kyrex = TFakeKyrexDialect();
        m_kyrex.install(*m_station);
        useSavedStation(QStringLiteral("Creek 4"), m_kyrex.setupText(), getSetupOnConnect);
        m_model->setStationType(QStringLiteral("GPRSVane"));
        TDevicePageFixture::openPage(m_page);
        if (!sequenceEnded())
            return nullptr;
        // Connecting exchanges commands of its own. Clearing both records lets a test compare the
        // complete command list and not just its end.
        m_station->clearRecorded();
        m_kyrex.measurementCommands.clear();
        // Made after the page is open and the connection has ended. The constructor is handed no
        // page, so the editor has to find it by itself.
        m_meas = std::make_unique<TKyrexMeasurements>();
        return m_meas.get();
    }

    TKyrex *station() const { return m_page->kyrex(); }
    // The settings live on the station object, so a value read here is the one the editor wrote
    // and not a copy held by the editor.
    TNonDefaultsSetup *setup() const { return station()->setup; }

public slots:
    // Public because QtTest runs private slots as test functions. It has to be a slot, since
    // QDesktopServices calls it by name.
    void openUrl(const QUrl &url) { m_openedUrls << url; }

private slots:
    // QtTest calls this once before the first test, so the time limits are read before a test can
    // shorten them.
    void initTestCase()
    {
        initFixture();
        m_forceTimeout = TKyrexMeasurements::forceReadingTimeoutMs;
        m_calibrationTimeout = TKyrexMeasurements::calibrationTimeoutMs;
    }
    void cleanupTestCase() { cleanupFixture(); }
    void init() { initCase(); }

    // QtTest calls this after a test function, and with a data table after every row, also when a
    // check failed and the test returned early. State restored here needs no care in the tests.
    void cleanup()
    {
        // The editor goes before the page, as it works on the page's station and setup.
        m_meas.reset();
        m_page.reset();
        // forcedReadingTimesOut() shortens this limit; left at 300 ms it would make later forced
        // readings fail.
        TKyrexMeasurements::forceReadingTimeoutMs = m_forceTimeout;
        TKyrexMeasurements::calibrationTimeoutMs = m_calibrationTimeout;
        cleanupCase();
    }

    // --- Settings ----------------------------------------------------------------------------------------

    void propertiesFollowTheMeasurementIndex()
    {
        TKyrexMeasurements *m = open();
        QVERIFY(m);
        // The argument is an index from zero, so 11 selects M12, and keyOf() builds its keys with
        // that number.
        m_page->onSelectMeasurement(11);
        QCOMPARE(m->keyOf(Field::Label), QStringLiteral("M12 LABEL"));
        m->setMeasurementLabel(QStringLiteral("Flow"));
        QCOMPARE(setup()->value("M12 LABEL"), QStringLiteral("Flow"));
        QVERIFY(setup()->hasPendingChange("M12 LABEL"));
        m->setRightDigits(QStringLiteral("3"));
        QCOMPARE(setup()->value("M12 RIGHT DIGITS"), QStringLiteral("3"));

        // Created after the writes, so it counts just the signals caused by switching the
        // measurement.
        QSignalSpy detail(m, &TKyrexMeasurements::detailChanged);
        m_page->onSelectMeasurement(0);
        // At least one signal is asked for, not an exact number, because a page needs one to read
        // the properties again and further ones do no harm.
        QVERIFY(detail.count() >= 1);
        QCOMPARE(m->measurementNumber(), 1);
        QCOMPARE(m->measurementLabel(), setup()->value("M1 LABEL"));
        // Shows that the label written for M12 did not land on M1; comparing with M1's stored
        // value alone would pass even if both had changed.
        QVERIFY(m->measurementLabel() != QStringLiteral("Flow"));
        m_page->onSelectMeasurement(11);
        QCOMPARE(m->measurementLabel(), QStringLiteral("Flow"));
    }

    void clamps_data()
    {
        // The field travels through the table as an int, and clamps() casts it back to Field.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("stored");
        // Labels keep seven characters: the eleven of "WaterTemper" are cut to "WaterTe".
        QTest::newRow("label of eleven") << int(Field::Label) << "WaterTemper" << "WaterTe";
        // The tab and the accented letter are removed rather than replaced. The remaining "Stage"
        // has five characters, so the length limit plays no part.
        QTest::newRow("label with a control and a non-ASCII letter") << int(Field::Label) << "St\tage\u00e9" << "Stage";
        // This row and the next fix the range of right digits at 0 to 7.
        QTest::newRow("right digits 9") << int(Field::RightDigits) << "9" << "7";
        QTest::newRow("right digits -3") << int(Field::RightDigits) << "-3" << "0";
        // Subsamples run from 1 to 1000; zero is raised to one and not taken as "none".
        QTest::newRow("subsamples 0") << int(Field::Subsamples) << "0" << "1";
        QTest::newRow("subsamples 5000") << int(Field::Subsamples) << "5000" << "1000";
        QTest::newRow("sdi12 param 100") << int(Field::Sdi12Param) << "100" << "99";
        // The upper limit is 254, one less than the largest value of a byte.
        QTest::newRow("warmup 255") << int(Field::Warmup) << "255" << "254";
        // The metadata index counts from one, up to 16, unlike the measurement index of the page.
        QTest::newRow("meta index 0") << int(Field::MetaIndex) << "0" << "1";
        QTest::newRow("meta index 17") << int(Field::MetaIndex) << "17" << "16";
        // Both ends are tested: 10 rises to 15 and 1000 falls to 980.
        QTest::newRow("timeout 10") << int(Field::Timeout) << "10" << "15";
        QTest::newRow("timeout 1000") << int(Field::Timeout) << "1000" << "980";
        // 247 is the highest address the Modbus standard gives to a single device on a serial
        // line.
        QTest::newRow("modbus device 248") << int(Field::ModbusDeviceId) << "248" << "247";
        // One below the largest 16-bit number, so 65535 itself is not accepted.
        QTest::newRow("modbus register 65535") << int(Field::ModbusRegNumber) << "65535" << "65534";
        QTest::newRow("modbus timeout 0") << int(Field::ModbusTimeout) << "0" << "1";
        QTest::newRow("modbus retries 11") << int(Field::ModbusRetries) << "11" << "10";
        // The limit 4026531840 is F0000000 in hexadecimal. It lies above the signed 32-bit maximum
        // of 2147483647, so the value cannot be handled as an int.
        QTest::newRow("rollover above F0000000") << int(Field::Rollover) << "4026531841" << "4026531840";
        QTest::newRow("rollover -1") << int(Field::Rollover) << "-1" << "0";
        // 4294967296 is 2 to the power of 32 and would become 0 if cut to 32 bits. Storing the
        // upper limit shows that the comparison is made on a wider number.
        QTest::newRow("rollover above 32 bits") << int(Field::Rollover) << "4294967296" << "4026531840";
        // Exponents are written out: -1.5e-7 is stored as -0.00000015, without losing the small
        // value to a fixed number of decimals.
        QTest::newRow("slope exponent") << int(Field::Slope) << "-1.5e-7" << "-0.00000015";
        // Unlike an empty number, which noNumberIsRefused() expects to be rejected, an empty
        // interval is raised to the shortest one, one second.
        QTest::newRow("interval empty") << int(Field::MeasInterval) << "" << "00:00:01";
        QTest::newRow("interval zero") << int(Field::MeasInterval) << "00:00:00" << "00:00:01";
        // Two parts are read as hours and minutes, so "0:5" is five minutes and not five seconds.
        QTest::newRow("interval 0:5") << int(Field::MeasInterval) << "0:5" << "00:05:00";
        // The longest interval is one day; "24:00:00" is kept in that form and does not wrap to
        // zero.
        QTest::newRow("interval 25h") << int(Field::MeasInterval) << "25:00:00" << "24:00:00";
        // The limit is written with as many decimals as were typed: 90000.5 has one, so 86400
        // becomes "86400.0". The slope rows below show the same with two decimals and with none.
        QTest::newRow("sampling above") << int(Field::SamplingInterval) << "90000.5" << "86400.0";
        // -1 clamps to 0, which equals the default "0.000000": nothing changes.
        QTest::newRow("sampling -1") << int(Field::SamplingInterval) << "-1" << "0.000000";
        QTest::newRow("slope above") << int(Field::Slope) << "1000000.01" << "1000000.00";
        QTest::newRow("slope below, no decimals") << int(Field::Slope) << "-2000000" << "-1000000";
        QTest::newRow("log error value below") << int(Field::LogErrorValue) << "-1000000.5" << "-1000000.0";
        // A value inside the range keeps its text, trailing zeros included, so it still equals the
        // default that resetToDefaults() expects.
        QTest::newRow("log error value six decimals") << int(Field::LogErrorValue) << "-99999.000000"
                                                      << "-99999.000000";
        // SDI-12 addresses differ only in case: "a" and "A" are two sensors.
        QTest::newRow("SDI-12 address a") << int(Field::Sdi12Address) << "a" << "a";
        // The lower-case end of the address range must survive storing without a change of case.
        QTest::newRow("SDI-12 address z") << int(Field::Sdi12Address) << "z" << "z";
    }

    void clamps()
    {
        QFETCH(int, field);
        QFETCH(QString, value);
        QFETCH(QString, stored);
        TKyrexMeasurements *m = open();
        QVERIFY(m);
        // Index 2 is M3. Using another measurement than the first shows that the limits do not
        // depend on M1.
        m_page->onSelectMeasurement(2);
        m->setText(Field(field), value);
        // Read from the setup under the editor's own key, so the check sees what would be sent and
        // not what the getter formats for the page.
        QCOMPARE(setup()->value(m->keyOf(Field(field))), stored);
    }

    // What is no number is refused with a message and changes nothing: read as 0 it would reach the station
    // (a slope of 0 zeroes every reading).
    void noNumberIsRefused_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("value");
        const QList<QPair<Field, const char *>> rows{
            {Field::RightDigits, ""}, {Field::Subsamples, "12.5"}, {Field::Sdi12Param, "x"}, {Field::Warmup, "ten"},
            {Field::MetaIndex, " "}, {Field::Timeout, "1 5"}, {Field::ModbusDeviceId, "0x10"},
            {Field::ModbusRegNumber, "-"}, {Field::ModbusTimeout, "."}, {Field::ModbusRetries, "2.5"},
            {Field::Rollover, "1e"}, {Field::SamplingInterval, "abc"}, {Field::Slope, "abc"},
            {Field::Offset, "1,5"}, {Field::Alarm1Threshold, "inf"}, {Field::Alarm2Threshold, "NaN"},
            {Field::Alarm3Threshold, "12..5"}, {Field::AlarmDeadband, "+"}, {Field::LogErrorValue, "7 m"}};
        // The name joins the field number and the text, so rows that share a text, such as the two
        // with "abc", remain distinct in the test output.
        for (const auto &row : rows)
            QTest::addRow("%d '%s'", int(row.first), row.second) << int(row.first) << row.second;
    }

    void noNumberIsRefused()
    {
        QFETCH(int, field);
        QFETCH(QString, value);
        TKyrexMeasurements *m = open();
        QVERIFY(m);
        m_page->onSelectMeasurement(2);
        // Key and old value are taken before the write, so that the comparison afterwards has a
        // reference that the write cannot have touched.
        const QString key = m->keyOf(Field(field));
        const QString before = setup()->value(key);
        QSignalSpy changed(m, &TKyrexMeasurements::setupChanged);
        QSignalSpy detail(m, &TKyrexMeasurements::detailChanged);
        m->setText(Field(field), value);
        QCOMPARE(setup()->value(key), before);
        // An unchanged value is not enough: a pending line with the old text would still be sent
        // with the setup.
        QVERIFY(!setup()->hasPendingChange(key));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(detail.count(), 1); // the page shows the kept value again
        // The message may appear after setText() has returned, so the check polls for it.
        QTRY_COMPARE(m_dlg->shown().size(), 1);
        QCOMPARE(m_dlg->shown().first().icon, int(TMessageDlg::WarningIcon));
        // The message quotes what the user typed. For the empty and the blank row the trimmed text
        // is empty and contained in any message, so those rows prove just that a warning came.
        QVERIFY2(m_dlg->shown().first().text.contains(value.trimmed()), qPrintable(m_dlg->shown().first().text));
    }

    void realsInTheUsersLocale()
    {
        TKyrexMeasurements *m = open();
        QVERIFY(m);
        // Declared before the default locale is changed, so it saves the old one and restores it
        // even if a check below returns early.
        TLocaleGuard guard;
        QLocale german(QLocale::German, QLocale::Germany);
        // German groups thousands with a dot. Omitting the separator keeps dots out of formatted
        // numbers, where they could be taken for decimal points.
        german.setNumberOptions(QLocale::OmitGroupSeparator);
        QLocale::setDefault(german);
        // Both spellings mean two and a half here. The setup receives "2.5" either way, as the
        // station's format does not follow the user's language, and the getter shows "2,5".
        for (const char *typed : {"2,5", "2.5"}) {
            m->setSamplingInterval(QString::fromLatin1(typed));
            QCOMPARE(setup()->value("M1 SAMPLING INTERVAL"), QStringLiteral("2.5"));
            QCOMPARE(m->samplingInterval(), QStringLiteral("2,5"));
        }
        // Written past the editor, as its own setter would refuse the text. The getter must still
        // give a number for a stored value that is none.
        setup()->setValue("M1 SLOPE", "abc");
        QCOMPARE(m->slope(), QStringLiteral("0"));
    }

    void writingTheShownValueChangesNothing()
    {
        TKyrexMeasurements *m = open();
        QVERIFY(m);
        // These are the values the station itself reports, so a write that means the same must not
        // count as a change.
        setup()->setStationValue("M1 DEBOUNCE", "Off");
        setup()->setStationValue("M1 SLOPE", "1.000000");
        QSignalSpy detail(m, &TKyrexMeasurements::detailChanged);
        QSignalSpy changed(m, &TKyrexMeasurements::setupChanged);
        // "OFF" equals "Off" because switches are compared without regard to case, and "1.0"
        // equals "1.000000" because numbers are compared by value.
        m->setText(Field::Debounce, QStringLiteral("OFF"));
        m->setSlope(QStringLiteral("1.0"));
        QCOMPARE(changed.count(), 0);
        // One signal for each of the two writes, although nothing was stored: the page has to
        // replace the typed text with the kept one.
        QCOMPARE(detail.count(), 2);
        QVERIFY(!setup()->hasPendingChange("M1 DEBOUNCE"));
        QVERIFY(!setup()->hasPendingChange("M1 SLOPE"));

        // The station's own value written back while a change is pending drops the pending line.
        setup()->setStationValue("M1 LABEL", "Stage");
        m->setMeasurementLabel(QStringLiteral("Flow"));
        QVERIFY(setup()->hasPendingChange("M1 LABEL"));
        // Drops the signal from writing "Flow", so the count below belongs to the write that
        // returns to the station's value.
        changed.clear();
        m->setMeasurementLabel(QStringLiteral("Stage"));
        QVERIFY(!setup()->hasPendingChange("M1 LABEL"));
        QCOMPARE(changed.count(), 1);
        // False marks a change of settings; metadataWrites() expects true for a change of
        // metadata.
        QCOMPARE(changed.first().first().toBool(), false);
    }

    void intervalCarriesAFollowingLoggingInterval()
    {
        TKyrexMeasurements *m = open();
        QVERIFY(m);
        // Both intervals are made equal first. Equality is what makes the editor treat the logging
        // interval as following, so logAll() is true although the stored value is not zero.
        m->setInterval(QStringLiteral("00:15:00"));
        m->setLoggingInterval(QStringLiteral("00:15:00"));
        QVERIFY(m->logAll());
        // The logging interval moves from 15 to 30 minutes along with the measurement interval;
        // otherwise changing one would silently end "log all".
        m->setInterval(QStringLiteral("00:30:00"));
        QCOMPARE(setup()->value("M1 LOGGING INTERVAL"), QStringLiteral("00:30:00"));
        // Now one hour stands against 30 minutes. The intervals differ, so the next change to 10
        // minutes leaves the logging interval at the user's hour.
        m->setLoggingInterval(QStringLiteral("01:00:00"));
        QVERIFY(!m->logAll());
        m->setInterval(QStringLiteral("00:10:00"));
        QCOMPARE(setup()->value("M1 LOGGING INTERVAL"), QStringLiteral("01:00:00"));
        m->setLogAll(true);
        // Switching "log all" on stores zero instead of copying the interval. The getter therefore
        // has to accept two forms: zero, and a value equal to the measurement interval.
        QCOMPARE(setup()->value("M1 LOGGING INTERVAL"), QStringLiteral("00:00:00"));
        QVERIFY(m->logAll());
    }

    void capabilities_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("modbus");
        QTest::addColumn<bool>("msw");
        // The rows stand on both sides of the two limits: Modbus begins with 1063 and the MSW
        // choice with 1068.
        QTest::newRow("1062") << 1062 << false << false;
        QTest::newRow("1063") << 1063 << true << false;
        QTest::newRow("1067") << 1067 << true << false;
        QTest::newRow("1068") << 1068 << true << true;
        // A version not known yet counts as able to do everything listed, so no field is hidden
        // from a station that may support it.
        QTest::newRow("unknown") << int(TKyrex::kUnknownVersion) << true << true;
    }

    void capabilities()
    {
        QFETCH(int, version);
        QFETCH(bool, modbus);
        QFETCH(bool, msw);
        TKyrexMeasurements *m = open();
        QVERIFY(m);
        // The fields shown depend on the type as well as on the version. With the type fixed to
        // Modbus, the version is the one thing that varies between rows.
        m->setMeasurementType(QStringLiteral("Modbus"));
        QSignalSpy detail(m, &TKyrexMeasurements::detailChanged);
        // Assigning the version informs nobody, so the test emits the page's signal itself to make
        // the editor evaluate it again.
        station()->mainVersion = version;
        emit m_page->versionChanged();
        QVERIFY(detail.count() >= 1);
        QCOMPARE(m->supportsModbusMaster(), modbus);
        QCOMPARE(m->supportsModbusMasterMSW(), msw);
        QCOMPARE(m->showModbusFields(), modbus);
        QCOMPARE(m->showModbusMSW(), msw);
    }

    void hasConfiguration_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("has");
        // Types without settings of their own, and an empty type, give false; the other rows have
        // at least one field to show.
        QTest::newRow("Battery") << "Battery" << false;
        QTest::newRow("Precip Rate") << "Precip Rate" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("Seametrics Rate") << "Seametrics Rate" << true;
        QTest::newRow("Modbus") << "Modbus" << true;
        QTest::newRow("SDI-12") << "SDI-12" << true;
    }

    void hasConfiguration()
    {
        QFETCH(QString, type);
        QFETCH(bool, has);
        // Built without open(), so the answer has to come from the type's name alone, with no page
        // or station behind it.
        TKyrexMeasurements m;
        QCOMPARE(m.hasConfiguration(type), has);
    }

    void fieldRules()
    {
        TKyrexMeasurements *m = open();
        QVERIFY(m);
        // The Wind type borrows the fields of its input: with an SDI direction sensor the SDI-12
        // fields appear next to the wind fields, and the analog type stays hidden.
        m->setMeasurementType(QStringLiteral("Wind"));
        m->setWindType(QStringLiteral("Wind Dir SDI"));
        QVERIFY(m->showWindFields());
        QVERIFY(m->showSdi12Fields());
        QVERIFY(!m->showAnalogType());
        QVERIFY(m->showWarmup());
        // The same measurement type with an analog wind input turns the rule round. "Diff D" is
        // one of the analog types that also need an input range.
        m->setWindType(QStringLiteral("Wind Speed Analog"));
        m->setAnalogType(QStringLiteral("Diff D"));
        QVERIFY(m->showAnalogType());
        QVERIFY(m->showInputRange());
        m->setMeasurementType(QStringLiteral("Digital"));
        // Counter fields depend on the digital type and not on "Digital" itself, as the change to
        // "Level 1" shows.
        m->setDigitalType(QStringLiteral("Counter 2"));
        QVERIFY(m->showCounterFields());
        m->setDigitalType(QStringLiteral("Level 1"));
        QVERIFY(!m->showCounterFields());
        // Battery has no settings, so the note about that appears and even the warm-up field,
        // common to many types, is hidden.
        m->setMeasurementType(QStringLiteral("Battery"));
        QVERIFY(m->showNoConfiguration());
        QVERIFY(!m->showWarmup());
        m->setMeasurementType(QStringLiteral("Modbus"));
        // A coil holds a single bit, so there is no number format to choose.
        m->setModbusRegType(QStringLiteral("Coil"));
        QVERIFY(!m->modbusValueEnabled());
        m->setModbusRegType(QStringLiteral("Holding"));
        // A Modbus register has 16 bits. A float spans two of them, which makes the MSW choice
        // matter; a short fits into one and disables it.
        m->setModbusValue(QStringLiteral("Float"));
        QVERIFY(m->modbusValueEnabled());
        QVERIFY(m->modbusMSWEnabled());
        m->setModbusValue(QStringLiteral("Short"));
        QVERIFY(!m->modbusMSWEnabled());
        // With no averaging time there is nothing to sample, so the sampling fields go.
        m->setAveragingTime(QStringLiteral("00:00:00"));
        QVERIFY(!m->showSamplingFields());
        m->setAveragingTime(QStringLiteral("00:01:00"));
        // A sampling interval of zero keeps the sampling fields on view but hides the subsamples.
        m->setSamplingInterval(QStringLiteral("0"));
        QVERIFY(m->showSamplingFields());
        QVERIFY(!m->showSubsamples());
        m->setTxContent(QStringLiteral("individual"));
        QVERIFY(m->showTxDataFields());
        // Index 8 is M9 and index 7 is M8, so the equation switch is offered for M8 and withdrawn
        // for the next measurement.
        m_page->onSelectMeasurement(8);
        QVERIFY(!m->showUseEquation());
        m_page->onSelectMeasurement(7);
        QVERIFY(m->showUseEquation());
    }

    // --- Choices, units, equation, help --------------------------------------------------------------------

    void choices()
    {
        TKyrexMeasurements *m = open();
        QVERIFY(m);
        // Choices are matched without regard to case but stored in the list's own spelling, so the
        // station receives "SDI-12" for "sdi-12".
        m->setMeasurementType(QStringLiteral("sdi-12"));
        QCOMPARE(setup()->value("M1 MEAS TYPE"), QStringLiteral("SDI-12"));

        QSignalSpy detail(m, &TKyrexMeasurements::detailChanged);
        QSignalSpy changed(m, &TKyrexMeasurements::setupChanged);
        // "Coil" is a register type and no measurement type. An unlisted choice is ignored without
        // a signal, unlike a refused number, which makes the page show its old value again.
        m->setMeasurementType(QStringLiteral("Coil"));
        QCOMPARE(setup()->value("M1 MEAS TYPE"), QStringLiteral("SDI-12"));
        QCOMPARE(detail.count(), 0);
        QCOMPARE(changed.count(), 0);

        // The neighbouring alarms are noted first. The three type keys differ by one digit, and a
        // write to the wrong one would otherwise go unseen.
        const QString alarm1 = setup()->value("M1 ALARM 1 TYPE");
        const QString alarm3 = setup()->value("M1 ALARM 3 TYPE");
        m->setAlarm2Type(QStringLiteral("roc"));
        QCOMPARE(setup()->value("M1 ALARM 2 TYPE"), QStringLiteral("ROC"));
        QCOMPARE(setup()->value("M1 ALARM 1 TYPE"), alarm1);
        QCOMPARE(setup()->value("M1 ALARM 3 TYPE"), alarm3);

        // Ten digits and twice 26 letters make the 62 SDI-12 addresses; "z" at the end shows that
        // lower case comes last.
        QCOMPARE(m->sdi12Addresses().size(), 62);
        QCOMPARE(m->sdi12Addresses().first(), QStringLiteral("0"));
        QCOMPARE(m->sdi12Addresses().last(), QStringLiteral("z"));
        // These sizes pin the lists. Whoever adds or removes an item has to change the number here
        // and supply the translations that choicesInEveryTranslation() looks for.
        QCOMPARE(m->sdi12Commands().size(), 16);
        QCOMPARE(m->measurementTypes().size(), 15);
        QCOMPARE(m->digitalTypes().size(), 8);
        QCOMPARE(m->modbusValues().size(), 7);

        // A new type stores only the type.
        m->setAnalogType(QStringLiteral("Diff C"));
        m->setMeasurementType(QStringLiteral("Digital"));
        // The analog type survives a change to Digital, so a user who switches back finds the
        // earlier choice.
        QCOMPARE(setup()->value("M1 ANALOG TYPE"), QStringLiteral("Diff C"));
    }

    void translatedChoices()
    {
        TKyrexMeasurements *m = open();
        QVERIFY(m);
        TGermanItems german;
        // Installed after the page is open. If a check fails before the removal at the end, the
        // translator's destructor takes it out of the application.
        QCoreApplication::installTranslator(&german);
        // The page hands over the translated text, here also in another case. It is traced back to
        // the source item, so the setup stays English while the getter shows German.
        m->setMeasurementType(QStringLiteral("ANALOGEINGANG"));
        QCOMPARE(setup()->value("M1 MEAS TYPE"), QStringLiteral("Analog"));
        QCOMPARE(m->measurementType(), QStringLiteral("Analogeingang"));
        QVERIFY(m->measurementTypes().contains(QStringLiteral("Analogeingang")));
        // An item the translator does not know appears in its English form instead of as an empty
        // entry.
        QVERIFY(m->measurementTypes().contains(QStringLiteral("Wind")));
        QVERIFY(m->hasConfiguration(QStringLiteral("Analogeingang")));
        m->setAlarmLogging(QStringLiteral("jeder messwert"));
        QCOMPARE(setup()->value("M1 ALARM LOGGING"), QStringLiteral("Every Reading"));
        QCoreApplication::removeTranslator(&german);
    }

    // Every choice of the editor's lists has its entry in each shipped translation, so that no list shows
    // English in another language.
    void choicesInEveryTranslation_data()
    {
        QTest::addColumn<QString>("language");
        // English needs no row, as the source texts are English.
        for (const char *language : {"de", "es", "fr"})
            QTest::newRow(language) << language;
    }

    void choicesInEveryTranslation()
    {
        QFETCH(QString, language);
        QTranslator file;
        // Loaded from the build folder, so the translation files have to be built before this test
        // runs. The translator is not installed: the editor would then return translated items,
        // and looking those up as source texts would fail.
        QVERIFY(file.load(QStringLiteral(QUILLMAR_BUILD_DIR "/Translations/quillmar_%1.qm").arg(language)));
        TKyrexMeasurements *m = open();
        QVERIFY(m);
        QStringList missing;
        // Counts through the enum from zero, which relies on consecutive values with TxContent as
        // the last. A choice added after it would go unchecked until the limit is moved.
        for (int c = 0; c <= int(TKyrexMeasurements::Choice::TxContent); ++c) {
            for (const QString &item : m->choiceItems(TKyrexMeasurements::Choice(c))) {
                // An empty result means that the file has no entry under the editor's context; the
                // items are collected so that one run names them together.
                if (file.translate("TKyrexMeasurements", item.toUtf8().constData()).isEmpty())
                    missing << item;
            }
        }
        // Lists share items, so the same missing text could be found more than once.
        missing.removeDuplicates();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }

    void units()
    {
        TKyrexMeasurements *m = open();
        QVERIFY(m);
        QCOMPARE(m->unitTypes().size() >= 19, true);
        // Gives the records one known unit, so that the three exceptions below are the only others
        // the editor can collect.
        for (TSensorMetaData &record : station()->sensorMetaData)
            record.units = QStringLiteral("m");
        // "cm" has to appear in the list, "MPH" must be recognised as the "mph" already there, and
        // the empty unit must not add a second blank entry.
        station()->sensorMetaData[2].units = QStringLiteral("cm");
        station()->sensorMetaData[4].units = QStringLiteral("MPH");
        station()->sensorMetaData[6].units = QString();
        QSignalSpy units(m, &TKyrexMeasurements::unitTypesChanged);
        QSignalSpy detail(m, &TKyrexMeasurements::detailChanged);
        // True stands for changed metadata, which makes the editor collect the units again.
        m->onSetupChanged(true);
        QCOMPARE(units.count(), 1);
        QCOMPARE(detail.count(), 1);
        // The order is case-sensitive, so "W/m2" comes before "atm" and "mW" before "mb"; the
        // blank entry is first. Comparing the whole list also proves the absence of duplicates.
        QCOMPARE(m->unitTypes(), (QStringList{"", "%", "A", "C", "F", "Hz", "V", "W/m2", "atm", "cm", "ft", "in",
                                              "km/hr", "m", "m/s", "mA", "mV", "mW", "mb", "mph", "psi"}));
        // Neither a change of settings nor a second pass over the same units may announce a new
        // list, since a page would rebuild its selection box for nothing.
        m->onSetupChanged(false);
        m->onSetupChanged(true);
        QCOMPARE(units.count(), 1);
        // Setting the list it already has is likewise no change.
        m->setUnitTypes(m->unitTypes());
        QCOMPARE(units.count(), 1);
    }

    void equation()
    {
        TKyrexMeasurements *m = open();
        QVERIFY(m);
        m_page->onSelectMeasurement(2);
        TLogCapture log;
        // Exactly the permitted length, so this equation must pass untouched and without a log
        // line.
        const QString exact(125, QLatin1Char('x'));
        m->setEquation(exact);
        QCOMPARE(setup()->value("M3 EQUATION"), exact);
        QVERIFY(!log.contains(QStringLiteral("Truncating equation")));
        // 126 characters lose the last one. The log must name the measurement, and just one line
        // may appear, as the earlier write was not cut.
        m->setEquation(exact + QStringLiteral("y"));
        QCOMPARE(setup()->value("M3 EQUATION"), exact);
        QCOMPARE(log.lines().filter(QStringLiteral("Truncating equation to 125 for M3")).size(), 1);
        // Carriage return and line feed each become one blank, hence the two blanks in the result.
        // A setting occupies one line, and a line end inside the equation would break it apart.
        m->setEquation(QStringLiteral("X*2\r\n+1"));
        QCOMPARE(setup()->value("M3 EQUATION"), QStringLiteral("X*2  +1"));
    }

    void equationHelp_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("marker");
        QTest::newRow("en") << "en" << "Only a forced measurement";
        QTest::newRow("de") << "de" << QString::fromUtf8("natürlicher Logarithmus");
        QTest::newRow("es") << "es" << QString::fromUtf8("raíz cuadrada");
        QTest::newRow("fr") << "fr" << QString::fromUtf8("Fonctions :");
        // A language without a help file falls back to the English text, so its marker is the same
        // as in the first row.
        QTest::newRow("xx") << "xx" << "Only a forced measurement";
    }

    void equationHelp()
    {
        QFETCH(QString, code);
        QFETCH(QString, marker);
        const QString help = TKyrexMeasurements::readEquationHelp(code);
        QVERIFY2(help.contains(marker), qPrintable(help.left(200)));
        // Function and variable names belong to the equation syntax and must appear untranslated
        // in each language tested.
        for (const char *topic : {"STEINHART", "POLY", "PULSE12", "Prev1", "DeltaT1", "Vref", "SHR"})
            QVERIFY2(help.contains(QLatin1String(topic)), topic);
        // The files themselves: single-byte text with CR LF line ends.
        const QString suffix = code == QLatin1String("en") || code == QLatin1String("xx") ? QString() : "_" + code;
        QFile f(QStringLiteral(":/Help/KyrexEquationHelp") + suffix + QStringLiteral(".txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // Equal counts mean that no line feed stands without a carriage return before it.
        QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
        // These pairs are the UTF-8 forms of two accented letters. Their absence shows a
        // single-byte encoding, so readEquationHelp() has to decode the file accordingly to
        // deliver the accented markers of the table.
        QVERIFY(!bytes.contains("\xC3\xBC") && !bytes.contains("\xC3\xA9"));
    }

    // --- Metadata and defaults -----------------------------------------------------------------------------

    void metadataWrites()
    {
        TKyrexMeasurements *m = open();
        QVERIFY(m);
        m_page->onSelectMeasurement(3);
        QSignalSpy changed(m, &TKyrexMeasurements::setupChanged);
        // Quotes, a semicolon and a line end have to come back from the database unchanged, which
        // needs values kept apart from the SQL text.
        m->setDescription(QStringLiteral("Stage \"A\"; new\nline"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toBool(), true);
        // The same text again is no change and gives no second signal.
        m->setDescription(QStringLiteral("Stage \"A\"; new\nline"));
        QCOMPARE(changed.count(), 1);
        TSensorMetaData stored;
        // Rows are numbered by the zero-based index, so the row for M4 is 3. The next checks
        // compare it with the record in memory, since the two have to agree.
        QVERIFY(TSensorMetaData::loadFromTable(3, stored));
        QCOMPARE(stored.description, QStringLiteral("Stage \"A\"; new\nline"));
        QCOMPARE(station()->sensorMetaData.at(3).description, stored.description);
        QVERIFY(station()->sensorMetaData.at(0).description.isEmpty());
        QVERIFY(m_dlg->shown().isEmpty());
    }

    void aRefusedMetadataWriteIsShownOnce()
    {
        TKyrexMeasurements *m = open();
        QVERIFY(m);
        // Uses the connection that the station data is already open on, so the triggers act on the
        // table the editor writes to.
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("Stations")));
        // Both statements are blocked, so the write fails whether the row exists already or not.
        for (const char *event : {"INSERT", "UPDATE"}) {
            QVERIFY2(q.exec(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON KyrexMeasurementMetaData BEGIN "
                                           "SELECT RAISE(ABORT, 'read-only'); END").arg(QLatin1String(event))),
                     qPrintable(q.lastError().text()));
        }
        m->setDescription(QStringLiteral("a"));
        // Two refused writes, as when a user goes on typing. Only the first may bring up a
        // message.
        m->setDescription(QStringLiteral("ab"));
        QTRY_COMPARE(m_dlg->shown().size(), 1);
        QCOMPARE(m_dlg->shown().first().icon, int(TMessageDlg::ErrorIcon));
        // A second message could arrive late, so the count is checked again after a pause.
        QTest::qWait(50);
        QCOMPARE(m_dlg->shown().size(), 1);
        for (const char *event : {"INSERT", "UPDATE"})
            QVERIFY(q.exec(QStringLiteral("DROP TRIGGER refuse_%1").arg(QLatin1String(event))));
    }

    // The columns hold whether the insert is blocked, the sensor's id, the number of rows
    // afterwards and the icon of the message. Success also shows a message, so the icon is what
    // tells the outcomes apart.
    void aRefusedTemplateStoreIsAnError_data()
    {
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<int>("sensorId");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("icon");
        QTest::newRow("stored") << false << 7 << 1 << int(TMessageDlg::InformationIcon);
        QTest::newRow("refused") << true << 7 << 0 << int(TMessageDlg::ErrorIcon);
        // The catalogue would never offer a template of no sensor.
        QTest::newRow("no catalogue sensor") << false << -1 << 0 << int(TMessageDlg::WarningIcon);
    }

    void aRefusedTemplateStoreIsAnError()
    {
        QFETCH(bool, refuse);
        QFETCH(int, sensorId);
        QFETCH(int, stored);
        QFETCH(int, icon);
        TKyrexMeasurements *m = open();
        QVERIFY(m);
        // An id of -1 stands for no sensor, the state resetToDefaults() expects after a reset.
        m->setSensorId(sensorId);
        const QString connection = QStringLiteral("Sensors");
        {
            // The inner block exists for the lifetimes: the database handle and the query must be
            // gone before removeDatabase() below, or Qt warns that the connection is still in use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(QStringLiteral(":memory:"));
            QVERIFY(db.open());
            // Needs the connection to be open under its expected name, so it follows db.open().
            TMeasurementTemplate::createTables();
            QSqlQuery q(db);
            if (refuse)
                QVERIFY(q.exec(QStringLiteral("CREATE TRIGGER refuse_template BEFORE INSERT ON "
                                              "KyrexMeasurementTemplates BEGIN SELECT RAISE(ABORT, 'read-only'); END")));
            m->addNewTemplate(0);
            // Counts the rows directly, so the message alone cannot pass for a stored template.
            QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM KyrexMeasurementTemplates")) && q.next());
            QCOMPARE(q.value(0).toInt(), stored);
        }
        QSqlDatabase::removeDatabase(connection);
        QTRY_COMPARE(m_dlg->shown().size(), 1);
        QCOMPARE(m_dlg->shown().first().icon, icon);
    }

    // The suffix rule itself is the editors' shared one; here only that the page's flag follows the diagram.
    void wiringDiagramDocumentFlagFollowsTheDiagram()
    {
        TKyrexMeasurements *m = open();
        QVERIFY(m);
        // The upper-case suffix shows that the file type is recognised without regard to case.
        m->setWiringDiagramSource(QStringLiteral("1700000000030.PDF"));
        QVERIFY(m->isWiringDiagramADocument());
        m->setWiringDiagramSource(QStringLiteral("1700000000031.jpeg"));
        // Compares just the end, as the getter may return the name with a folder or scheme in
        // front.
        QVERIFY(m->wiringDiagramSource().endsWith(QLatin1String("1700000000031.jpeg")));
        QVERIFY(!m->isWiringDiagramADocument());
    }

    // The picture slots reach the shown measurement's record and row: a diagram picked through the platform is
    // copied into the assets folder under a bare name, opened and shared from there, and goes with "Use Default".
    void diagramPickedOpenedSharedAndReset()
    {
        TFakeShareUtils::install();
        // File links are sent to this object's openUrl() slot, so no viewer starts during the
        // test.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
        auto restore = qScopeGuard([this] {
            QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
            m_meas.reset();
            TFakeShareUtils::uninstall();
        });
        m_openedUrls.clear();
        TKyrexMeasurements *m = open();
        QVERIFY(m);
        m_page->onSelectMeasurement(4);
        // The file lies outside the assets folder, so the test can tell the copy from the
        // original.
        const QString picked = TFolders::tempDirectory() + QStringLiteral("/wiring.pdf");
        QFile pdf(picked);
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4");
        pdf.close();
        TFakeShareUtils::nextPick = picked;
        QSignalSpy changed(m, &TKyrexMeasurements::setupChanged);

        m->selectWiringDiagram();
        // The picked file may arrive after the call has returned, so the check waits for the flag.
        QTRY_VERIFY(m->isWiringDiagramADocument());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toBool(), true);
        TSensorMetaData stored;
        QVERIFY(TSensorMetaData::loadFromTable(4, stored));
        // A bare name without a folder keeps the stored value valid when the assets folder lies
        // elsewhere; TAssetFiles::path() adds the folder when the file is needed.
        QVERIFY(TAssetFiles::isBareName(stored.wiringDiagramSource));
        const QString file = TAssetFiles::path(stored.wiringDiagramSource);
        QVERIFY(QFile::exists(file));
        // Another measurement still has its default, so the picture was stored for M5 alone.
        m_page->onSelectMeasurement(0);
        QVERIFY(m->isWiringDiagramSourceDefault());
        m_page->onSelectMeasurement(4);

        m->openWiringDiagramExternally();
        // The copy in the assets folder is opened, not the file the user picked.
        QCOMPARE(m_openedUrls, QList<QUrl>{QUrl::fromLocalFile(file)});
        m->saveWiringDiagram();
        QCOMPARE(TFakeShareUtils::shared, QStringList{file});

        m->useDefaultWiringDiagramSource();
        QVERIFY(m->isWiringDiagramSourceDefault());
        // The reset removes the editor's own copy, while the user's original has to stay.
        QVERIFY(!QFile::exists(file));
        QVERIFY(QFile::exists(picked));
    }

    void resetToDefaults()
    {
        TKyrexMeasurements *m = open();
        QVERIFY(m);
        // M2, which the station keeps at its defaults (it measures with M1 and M3).
        m_page->onSelectMeasurement(1);
        m->setMeasurementLabel(QStringLiteral("Flow"));
        m->setMeasurementType(QStringLiteral("Analog"));
        m->setRightDigits(QStringLiteral("2"));
        m->setSlope(QStringLiteral("2.5"));
        m->setSensorId(7);
        m->setSensorModel(QStringLiteral("WL-16"));
        m->setUnits(QStringLiteral("cm"));
        m_page->onSelectMeasurement(4);
        // A change on M5 acts as a control: resetting M2 must leave it alone.
        m->setMeasurementLabel(QStringLiteral("Other"));
        m_page->onSelectMeasurement(1);
        // A picture of the measurement's own, and one a template named: only the own file goes.
        const QString ownName = QStringLiteral("kymeas-icon.jpg");
        // A real file is created, as its removal from disk is one of the results checked below.
        QFile own(TAssetFiles::path(ownName));
        QVERIFY(own.open(QIODevice::WriteOnly));
        own.write("jpg");
        own.close();
        m->setIconSource(ownName);
        // A picture named by a provider address has no file of its own, so the reset just clears
        // the name.
        m->setImageSource(QStringLiteral("image://SensorImageProvider/sensor:WL16"));
        QVERIFY(!m->isIconSourceDefault());

        QSignalSpy detail(m, &TKyrexMeasurements::detailChanged);
        m->setMeasurementToDefaults();
        QVERIFY(detail.count() >= 1);
        // The default label contains the measurement's number, so defaults cannot be one fixed
        // table for the whole set.
        QCOMPARE(setup()->value("M2 LABEL"), QStringLiteral("Sense2"));
        QCOMPARE(setup()->value("M2 MEAS TYPE"), QStringLiteral("SDI-12"));
        QCOMPARE(setup()->value("M2 RIGHT DIGITS"), QStringLiteral("4"));
        QCOMPARE(setup()->value("M2 SLOPE"), QStringLiteral("1.000000"));
        QCOMPARE(setup()->value("M2 LOG ERROR VALUE"), QStringLiteral("-99999.000000"));
        QCOMPARE(setup()->value("M2 ALARM 1 THRESHOLD"), QStringLiteral("1.0"));
        QCOMPARE(setup()->value("M2 TX DATA INTERVAL"), QStringLiteral("00:15:00"));
        QCOMPARE(setup()->value("M5 LABEL"), QStringLiteral("Other"));
        // The station already holds M2's defaults. Writing them back removes the pending changes
        // instead of leaving lines that would send the same values again.
        QVERIFY(!setup()->hasPendingChangeWithPrefix(QStringLiteral("M2 ")));
        QCOMPARE(m->sensorId(), -1);
        QVERIFY(m->sensorModel().isEmpty());
        QVERIFY(m->units().isEmpty());
        QVERIFY(m->isIconSourceDefault() && m->isImageSourceDefault() && m->isWiringDiagramSourceDefault());
        QVERIFY(!QFile::exists(TAssetFiles::path(ownName)));
        TSensorMetaData stored;
        // The metadata row is deleted and not merely emptied.
        QVERIFY(!TSensorMetaData::loadFromTable(1, stored));

        // Again, with everything at its default: no change line, the row still goes.
        m->setDescription(QStringLiteral("again"));
        // Writing a description creates the row again, which gives the second reset something to
        // delete even though the settings need no change.
        QVERIFY(TSensorMetaData::loadFromTable(1, stored));
        // Other differences, such as the label of M5, remain pending. The list is therefore
        // compared with its earlier state and not with an empty one.
        const QStringList before = station()->getSetupDifferences();
        m->setMeasurementToDefaults();
        QCOMPARE(station()->getSetupDifferences(), before);
        QVERIFY(!setup()->hasPendingChangeWithPrefix(QStringLiteral("M2 ")));
        QVERIFY(!TSensorMetaData::loadFromTable(1, stored));
    }

    void resetAnActiveMeasurement()
    {
        TKyrexMeasurements *m = open();
        QVERIFY(m);
        m_page->onSelectMeasurement(1);
        // Makes the station report M2 as switched on, so that its default, off, differs from the
        // station's value.
        setup()->setStationValue("M2 ACTIVE", "On");
        QVERIFY(m->measurementEnabled());
        m->setMeasurementToDefaults();
        // One line is left for M2, the switch itself. The reset changes the setup here and leaves
        // sending to the user.
        QCOMPARE(station()->getSetupDifferences().filter(QStringLiteral("M2 ")).size(), 1);
        QVERIFY(setup()->hasPendingChange(QStringLiteral("M2 ACTIVE")));
        QCOMPARE(setup()->pendingValue(QStringLiteral("M2 ACTIVE")), QStringLiteral("OFF"));
    }

    void defaultsAskFirst()
    {
        TKyrexMeasurements *m = open();
        QVERIFY(m);
        m_page->onSelectMeasurement(1);
        m->setMeasurementLabel(QStringLiteral("Flow"));
        // The answers are used in order: the first question is declined and the second accepted.
        m_dlg->script({TScriptedMessageDlg::Reject, TScriptedMessageDlg::Accept});
        m->checkSetMeasurementToDefaults();
        QTRY_COMPARE(m_dlg->shown().size(), 1);
        QCOMPARE(m_dlg->shown().first().text, QStringLiteral("Set measurement M2 Flow to default values?"));
        // Gives a reset that wrongly follows the refusal time to happen before the label is
        // checked.
        QTest::qWait(50);
        QCOMPARE(setup()->value("M2 LABEL"), QStringLiteral("Flow"));
        m->checkSetMeasurementToDefaults();
        // The reset runs once the answer has arrived, so the default label is awaited.
        QTRY_COMPARE(setup()->value("M2 LABEL"), QStringLiteral("Sense2"));
    }

    void templateText_data()
    {
        QTest::addColumn<QStringList>("settings"); // "KEY=value" for M1 before the text is made
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("keys");         // the keys of the lines, in order
        QTest::addColumn<QString>("interface");
        // Head and tail are common to the rows; what stands between them depends on the type. The
        // order matters, as templateText() compares the joined keys.
        const QString head = "ACTIVE,LABEL,RIGHT DIGITS,";
        const QString tail = ",SLOPE,OFFSET,USE EQUATION";
        // "Diff C" has an input range and "0-5V A" below has none, so the line appears in the
        // first row and is missing in the other. This matches the field rules of the page.
        QTest::newRow("Diff C") << QStringList{"MEAS TYPE=Analog", "ANALOG TYPE=Diff C"} << 1
                                << head + "MEAS TYPE,ANALOG TYPE,WARMUP,INPUT RANGE" + tail << "Analog";
        // Option 2 adds the timing lines between head and type; option 1 leaves timing out of the
        // template.
        QTest::newRow("Diff C, option 2")
            << QStringList{"MEAS TYPE=Analog", "ANALOG TYPE=Diff C"} << 2
            << head + "MEAS INTERVAL,MEAS TIME,AVERAGING TIME,SAMPLING INTERVAL,SUBSAMPLES,RESULT,MEAS TYPE,"
                      "ANALOG TYPE,WARMUP,INPUT RANGE" + tail
            << "Analog";
        QTest::newRow("0-5V A") << QStringList{"MEAS TYPE=Analog", "ANALOG TYPE=0-5V A"} << 1
                                << head + "MEAS TYPE,ANALOG TYPE,WARMUP" + tail << "Analog";
        // The interface follows the input the wind sensor uses: a frequency input gives "Digital",
        // and the SDI direction sensor below gives "SDI-12".
        QTest::newRow("wind speed freq") << QStringList{"MEAS TYPE=Wind", "WIND TYPE=Wind Speed Freq DIn1"} << 1
                                         << head + "MEAS TYPE,WIND TYPE,WIND AVERAGING,DIGITAL TYPE,WARMUP" + tail
                                         << "Digital";
        QTest::newRow("wind dir SDI")
            << QStringList{"MEAS TYPE=Wind", "WIND TYPE=Wind Dir SDI"} << 1
            << head + "MEAS TYPE,WIND TYPE,WIND AVERAGING,SDI-12 ADDRESS,SDI-12 COMMAND,SDI-12 PARAM,"
                      "SDI-12 OVER RS-485,WARMUP" + tail
            << "SDI-12";
        QTest::newRow("Modbus")
            << QStringList{"MEAS TYPE=Modbus"} << 1
            << head + "MEAS TYPE,MODBUS DEVICE ID,MODBUS REG TYPE,MODBUS REG NUMBER,MODBUS VALUE,MODBUS MSW,"
                      "MODBUS TIMEOUT,MODBUS RETRIES,WARMUP" + tail
            << "Other";
        // Types without configuration have no warm-up line either, so the tail follows the type
        // directly.
        QTest::newRow("Precip Rate") << QStringList{"MEAS TYPE=Precip Rate"} << 1 << head + "MEAS TYPE" + tail
                                     << "Digital";
        QTest::newRow("Seametrics Flow") << QStringList{"MEAS TYPE=Seametrics Flow"} << 1
                                         << head + "MEAS TYPE,TIMEOUT" + tail << "Digital";
        // The equation itself is added when its switch is on. "on" in lower case has to count as
        // on.
        QTest::newRow("equation on") << QStringList{"MEAS TYPE=Battery", "USE EQUATION=on", "EQUATION=X*2"} << 1
                                     << head + "MEAS TYPE" + tail + ",EQUATION" << "Other";
    }

    void templateText()
    {
        QFETCH(QStringList, settings);
        QFETCH(int, option);
        QFETCH(QString, keys);
        QFETCH(QString, interface);
        TKyrexMeasurements *m = open();
        QVERIFY(m);
        for (const QString &s : settings)
            setup()->updateFromChange(QStringLiteral("!M1 ") + s);
        QString cmds;
        QString kind;
        m->getTemplateChangeCommandsAndInterface(option, cmds, kind);
        QStringList got;
        // A line end after the last line would yield an empty piece here and fail the prefix
        // check, so the text has to end without one.
        for (const QString &line : cmds.split(QLatin1Char('\n'))) {
            QVERIFY2(line.startsWith(QStringLiteral("!Mx ")), qPrintable(line));
            // Skips the four characters of "!Mx " and keeps what stands before the equals sign:
            // "!Mx MEAS TYPE=Analog" gives "MEAS TYPE".
            got << line.mid(4).section(QLatin1Char('='), 0, 0);
        }
        QCOMPARE(got.join(QLatin1Char(',')), keys);
        QCOMPARE(kind, interface);
        // "Mx" stands where the number would be, so the text can be applied to another measurement
        // later.
        QVERIFY(cmds.startsWith(QStringLiteral("!Mx ACTIVE=ON\n")));
    }

    void templateLinesApplyToTheShownMeasurementOnly_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("own");
        // An empty result means that the line is dropped. Whatever stands between "!M" and the
        // blank is replaced by the target number, be it "x", "12" or "1x".
        QTest::newRow("x") << "!Mx LABEL=Stage" << "!M5 LABEL=Stage";
        QTest::newRow("other number") << "!M12 LABEL=Stage" << "!M5 LABEL=Stage";
        QTest::newRow("digits and x") << "!M1x LABEL=Stage" << "!M5 LABEL=Stage";
        QTest::newRow("station-wide") << "!TX1 ENABLE=ON" << "";
        // Without the blank the line does not address a measurement in the expected form, so it is
        // dropped rather than guessed at.
        QTest::newRow("no blank") << "!MxLABEL=Stage" << "";
        QTest::newRow("station name") << "!STATION NAME=Other" << "";
    }

    void templateLinesApplyToTheShownMeasurementOnly()
    {
        QFETCH(QString, line);
        QFETCH(QString, own);
        // The number counts from one here, unlike the index given to the page, so 5 means M5.
        QCOMPARE(TKyrexMeasurements::templateLineFor(line, 5), own);
    }

    // "Sensor Template..." on M5: the picker lists this family's templates, and applying one sets only M5's own
    // settings and the sensor's texts; a sensor without a template changes nothing.
    void templateAppliedToTheShownMeasurement()
    {
        // Has to exist before the editor is used, as the editor finds the picker through the page
        // lookup that the constructor fills.
        TestCatalogue catalogue;
        QVERIFY(catalogue.opened);
        TSensorSelectModel &sensors = catalogue.sensors;
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("Sensors")));
        // Removes existing rows and enters one named sensor and one generic one. Both have the
        // flags for this station family and for SDI-12 set, so the picker can offer them.
        for (const QString &sql :
             {QStringLiteral("delete from Sensors"), QStringLiteral("delete from KyrexMeasurementTemplates"),
              QStringLiteral("insert into Sensors (id, model, manufacturer, description, sdi12, analog, digital, other, "
                             "kyrex, quavon3, pexar, qv3Sdi, kyrex100, kyrex500, sensorImage, qv3lite) values "
                             "(1, 'P312', 'Hydrovane', 'Pressure transducer', 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, '', 0), "
                             "(2, 'Any Input', 'Hydrovane', 'A generic input', 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, '', 0)")})
            QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
        TMeasurementTemplate stage;
        stage.sensorId = 1;
        stage.paramName = QStringLiteral("Stage");
        stage.interface = QStringLiteral("SDI-12");
        stage.units = QStringLiteral("ft");
        // A calibration line and a key no station knows are no settings: they never go out with the setup.
        stage.setup = QStringLiteral("!Mx MEAS TYPE=SDI-12\n!Mx LABEL=Stage\n!M12 RIGHT DIGITS=3\n!TX1 ENABLE=ON\n"
                                     "!Mx = 12.5\n!Mx FOO=1");
        // The stored text mixes lines to be applied with lines to be skipped. "!M12 RIGHT
        // DIGITS=3" is to reach M5, while the "!TX1" line concerns the whole station.
        QVERIFY(stage.addTemplate());
        // Copied after the first template was stored; just the sensor, the parameter and the setup
        // text differ.
        TMeasurementTemplate any = stage;
        any.sensorId = 2;
        any.paramName = QStringLiteral("Value");
        any.setup = QStringLiteral("!Mx LABEL=Any");
        QVERIFY(any.addTemplate());
        // The picker reads the catalogue here, so this has to follow the inserts.
        sensors.initialize();

        TKyrexMeasurements *m = open();
        QVERIFY(m);
        sensors.selectSensorByIdAndParam(1, QStringLiteral("Stage"));
        QCOMPARE(sensors.interfaces(), QStringList{QStringLiteral("SDI-12")});
        QCOMPARE(sensors.params(), QStringList{QStringLiteral("Stage")});

        m_page->onSelectMeasurement(4);
        // Compared afterwards to show that the station-wide line of the template was not applied.
        const QString txBefore = setup()->value("TX1 ENABLE");
        QSignalSpy changed(m, &TKyrexMeasurements::setupChanged);
        m->configureWithTemplate();
        QCOMPARE(setup()->value("M5 LABEL"), QStringLiteral("Stage"));
        // The line addressed to M12 went to M5, and the next check shows that M12 kept its four
        // digits.
        QCOMPARE(setup()->value("M5 RIGHT DIGITS"), QStringLiteral("3"));
        QCOMPARE(setup()->value("M12 RIGHT DIGITS"), QStringLiteral("4"));
        QCOMPARE(setup()->value("TX1 ENABLE"), txBefore);
        QCOMPARE(m->sensorId(), 1);
        QCOMPARE(m->sensorModel(), QStringLiteral("P312"));
        QCOMPARE(m->units(), QStringLiteral("ft"));
        // The template changes both settings and metadata, so at least two signals are expected.
        QVERIFY(changed.count() >= 2);
        QVERIFY(station()->getSetupDifferences().join(QLatin1Char('\n')).contains(QStringLiteral("M5 LABEL")));
        // The unknown key must not be created, because a key the setup knows could later be sent
        // to the station.
        QVERIFY(!setup()->isKnownKey(QStringLiteral("M5 FOO")));
        QVERIFY(!setup()->hasPendingChange(QStringLiteral("M5 FOO")));
        // A line such as "!M5 = 12.5" would start a calibration on the station, so its value may
        // not appear among the setup commands.
        QVERIFY(!station()->getSetupCommands().contains("12.5"));

        // A generic sensor leaves the identity empty.
        sensors.selectSensorByIdAndParam(2, QStringLiteral("Value"));
        m->configureWithTemplate();
        QCOMPARE(setup()->value("M5 LABEL"), QStringLiteral("Any"));
        QCOMPARE(m->sensorId(), 2);
        // Model and description of the earlier sensor must be cleared as well, or M5 would show
        // the texts of "P312" for a generic input.
        QVERIFY(m->sensorModel().isEmpty() && m->description().isEmpty());

        // No template for the parameter: an error, and the measurement as it was.
        sensors.selectSensorByIdAndParam(1, QStringLiteral("Stage"));
        // The sensor is valid but has no template for this parameter, so the search fails at its
        // last step.
        sensors.setParamName(QStringLiteral("Turbidity"));
        m_dlg->script({TScriptedMessageDlg::Accept});
        m->configureWithTemplate();
        QTRY_COMPARE(m_dlg->shown().size(), 1);
        QCOMPARE(m_dlg->shown().first().icon, int(TMessageDlg::ErrorIcon));
        // Label and sensor id are those of the generic template applied before, so the failed
        // attempt wrote nothing.
        QCOMPARE(setup()->value("M5 LABEL"), QStringLiteral("Any"));
        QCOMPARE(m->sensorId(), 2);

        // A template made from M5 with a diagram of its own, applied back to M5: the file stays M5's diagram.
        const QString file = TAssetFiles::newPath(QStringLiteral("png"));
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("diagram");
        }
        // The file already lies in the assets folder; its bare name is what the record keeps.
        m->setWiringDiagram(file);
        const QString name = QFileInfo(file).fileName();
        QCOMPARE(m->metaData().wiringDiagramSource, name);
        // Gives the template a parameter name of its own. M5 still has sensor 2, so it is stored
        // as "Own" of that sensor and can be selected below without initialising the picker again.
        m->setParamName(QStringLiteral("Own"));
        m_dlg->script({TScriptedMessageDlg::Accept});
        m->addNewTemplate(0);
        sensors.selectSensorByIdAndParam(2, QStringLiteral("Own"));
        m->configureWithTemplate();
        // Old and new diagram are the same file here. Deleting the old picture when the template
        // replaces it would destroy the new one too.
        QCOMPARE(m->metaData().wiringDiagramSource, name);
        QVERIFY(QFile::exists(file));

        // One parameter over two interfaces: the template of the interface the user chose is applied.
        TMeasurementTemplate analog = stage;
        // Now two templates share sensor 1 and the parameter "Stage", so only the interface can
        // tell them apart.
        analog.interface = QStringLiteral("Analog");
        analog.setup = QStringLiteral("!Mx LABEL=Stage 4-20");
        QVERIFY(analog.addTemplate());
        // The picker offers interfaces by the flags of the sensor's row, so "Analog" has to be
        // switched on and the catalogue read again.
        QVERIFY(q.exec(QStringLiteral("update Sensors set analog = 1 where id = 1")));
        sensors.initialize();
        sensors.selectSensorByIdAndParam(1, QStringLiteral("Stage"));
        sensors.setInterface(QStringLiteral("Analog"));
        QCOMPARE(sensors.untranslatedParam(), QStringLiteral("Stage"));
        m->configureWithTemplate();
        QCOMPARE(setup()->value("M5 LABEL"), QStringLiteral("Stage 4-20"));
        // Going back proves that the chosen interface decides, and not the template stored last.
        sensors.setInterface(QStringLiteral("SDI-12"));
        m->configureWithTemplate();
        QCOMPARE(setup()->value("M5 LABEL"), QStringLiteral("Stage"));
    }

    // The catalogue's own templates, applied to a measurement that is on, leave it on.
    void packagedTemplatesKeepTheMeasurementOn()
    {
        TestCatalogue catalogue;
        QVERIFY(catalogue.opened);
        TSensorSelectModel &sensors = catalogue.sensors;
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("Sensors")));
        // The single sensor has the four interface flags set, so that a template of whichever
        // interface can be selected for it.
        for (const QString &sql :
             {QStringLiteral("delete from Sensors"),
              QStringLiteral("insert into Sensors (id, model, manufacturer, description, sdi12, analog, digital, other, "
                             "kyrex, quavon3, pexar, qv3Sdi, kyrex100, kyrex500, sensorImage, qv3lite) values "
                             "(1, 'P312', 'Hydrovane', 'Pressure transducer', 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, '', 0)")})
            QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
        TKyrexMeasurements *m = open();
        QVERIFY(m);
        const QList<QVariantMap> rows = TPackagedCatalogue::rows(QStringLiteral("KyrexMeasurementTemplates"));
        // Without this check an empty catalogue would skip the loop and let the test pass.
        QVERIFY(!rows.isEmpty());
        for (const QVariantMap &row : rows) {
            // Leaves one template in the table per round, so the picker cannot apply one from an
            // earlier round.
            QVERIFY(q.exec(QStringLiteral("delete from KyrexMeasurementTemplates")));
            TMeasurementTemplate t;
            t.sensorId = 1;
            t.paramName = row.value(QStringLiteral("paramName")).toString();
            t.interface = row.value(QStringLiteral("interface")).toString();
            t.units = row.value(QStringLiteral("units")).toString();
            t.setup = row.value(QStringLiteral("setup")).toString();
            QVERIFY(t.addTemplate());
            sensors.initialize();
            sensors.selectSensorByIdAndParam(1, t.paramName);
            sensors.setInterface(t.interface);
            // Switched on anew in each round, so one template that turns the measurement off
            // cannot affect the result of the next.
            m->setMeasurementEnabled(true);
            m->configureWithTemplate();
            // The switch may be stored as "On" or "ON". On failure the template's text is printed,
            // as the loop has no row names.
            QVERIFY2(setup()->value("M1 ACTIVE").compare(QLatin1String("ON"), Qt::CaseInsensitive) == 0,
                     qPrintable(t.setup));
        }
    }

    void slotMoves()
    {
        TKyrexMeasurements *m = open();
        QVERIFY(m);
        // M1 to M4 receive the labels L1 to L4, so each later position shows where its content
        // came from.
        for (int i = 0; i < 4; ++i) {
            m_page->onSelectMeasurement(i);
            m->setMeasurementLabel(QStringLiteral("L%1").arg(i + 1));
        }
        QSignalSpy changed(m, &TKyrexMeasurements::setupChanged);
        // Moves the first measurement to the fourth place and the ones between up by one: L1, L2,
        // L3, L4 become L2, L3, L4, L1.
        m->shiftMeasurements(0, 3);
        // One signal for the settings and one for the metadata, as both move with the measurement.
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.at(0).first().toBool(), false);
        QCOMPARE(changed.at(1).first().toBool(), true);
        QCOMPARE(setup()->value("M1 LABEL"), QStringLiteral("L2"));
        QCOMPARE(setup()->value("M2 LABEL"), QStringLiteral("L3"));
        QCOMPARE(setup()->value("M3 LABEL"), QStringLiteral("L4"));
        QCOMPARE(setup()->value("M4 LABEL"), QStringLiteral("L1"));

        // A copy carries its own picture file.
        m_page->onSelectMeasurement(0);
        const QString name = QStringLiteral("kymeas-copy.jpg");
        QFile own(TAssetFiles::path(name));
        QVERIFY(own.open(QIODevice::WriteOnly));
        own.write("jpg");
        own.close();
        m->setIconSource(name);
        m->copyMeasurement(0, 1);
        QCOMPARE(setup()->value("M2 LABEL"), QStringLiteral("L2"));
        const QString copied = station()->sensorMetaData.at(1).iconSource;
        QVERIFY(!copied.isEmpty());
        // With a shared name, resetting one measurement would delete the picture of the other.
        QVERIFY(copied != name);
        QVERIFY(QFile::exists(TAssetFiles::path(copied)));
        m_page->onSelectMeasurement(1);
        // M2 gives up its picture first, and M1's file has to survive that; then M1's own reset
        // deletes it.
        m->useDefaultSensorIconSource();
        QVERIFY(QFile::exists(TAssetFiles::path(name)));
        m_page->onSelectMeasurement(0);
        m->useDefaultSensorIconSource();
        QVERIFY(!QFile::exists(TAssetFiles::path(name)));

        // The copy left L2, L2, L4, L1, so exchanging the first and the third gives L4 in M1 and
        // L2 in M3.
        m->swapMeasurements(0, 2);
        QCOMPARE(setup()->value("M1 LABEL"), QStringLiteral("L4"));
        QCOMPARE(setup()->value("M3 LABEL"), QStringLiteral("L2"));
    }

    // --- Readings and calibration --------------------------------------------------------------------------

    // Outside a calibration a reply that is no reading changes nothing and says nothing; a refusal is told in
    // the station's words.
    void refreshOutsideACalibration_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("shown");
        QTest::newRow("blank") << QByteArray("\r\n") << QString();
        QTest::newRow("no reading") << QByteArray("M1 Stage\r\n") << QString();
        QTest::newRow("refused") << QByteArray("ERROR: Unknown command\r\n") << "ERROR: Unknown command";
        QTest::newRow("unknown command") << QByteArray("Unknown command\r\n") << "Unknown command";
    }

    void refreshOutsideACalibration()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, shown);
        TKyrexMeasurements *m = open();
        QVERIFY(m);
        // Replies are keyed by the measurement's number from one, as it appears in the command.
        m_kyrex.lastReplies.insert(1, reply);
        const QString before = m->lastReading();
        m->initiateRefreshLastReading();
        QTRY_COMPARE_WITH_TIMEOUT(m_kyrex.measurementCommands, QList<QByteArray>{"!M1 LAST"}, 10000);
        if (shown.isEmpty()) {
            // The absence of a message cannot be waited for, so the test allows a fixed time for
            // one to turn up.
            QTest::qWait(300);
            QVERIFY(m_dlg->shown().isEmpty());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(m_dlg->shown().size(), 1, 10000);
            QCOMPARE(m_dlg->shown().first().text, shown);
            QCOMPARE(m_dlg->shown().first().icon, int(TMessageDlg::ErrorIcon));
        }
        // Outside a calibration no forced reading follows, in contrast to
        // blankRefreshInACalibrationForcesAReading().
        QCOMPARE(m_kyrex.measurementCommands.size(), 1);
        QCOMPARE(m->lastReading(), before);
    }

    void blankRefreshInACalibrationForcesAReading()
    {
        TKyrexMeasurements *m = open();
        QVERIFY(m);
        QSignalSpy prompt(m, &TKyrexMeasurements::promptForCalibrationValue);
        // No reply for "LAST" was scripted. The editor asks for the last reading, gets nothing
        // usable and requests a new one with "MEAS" before it prompts for the value.
        m->checkSetupSyncAndCalibrate();
        QTRY_COMPARE_WITH_TIMEOUT(prompt.count(), 1, 10000);
        QCOMPARE(m_kyrex.measurementCommands, (QList<QByteArray>{"!M1 LAST", "!M1 MEAS"}));
        QCOMPARE(m->lastReading().isEmpty(), false);
        // The value comes from the fake's own answer to "MEAS".
        QCOMPARE(m->lastReadingValue(), 4.2);
        // The calibration stays active while the user is asked; it ends with the value, with a
        // cancel or with another button.
        QVERIFY(m->isCalibrating());
    }

    void forcedReadingOutcomes_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("icon");
        // The station's sentence is recognised in exactly this spelling. In other case, as in the
        // next row, it counts as a result that cannot be parsed, with an error instead of a
        // warning.
        QTest::newRow("did not complete") << QByteArray("Measurement did not complete in time\r\n")
                                          << "Timed-out waiting for measurement to complete." << int(TMessageDlg::WarningIcon);
        QTest::newRow("other case") << QByteArray("Measurement Did Not Complete In Time\r\n")
                                    << "An error occurred parsing the result of the forced measurement"
                                    << int(TMessageDlg::ErrorIcon);
        QTest::newRow("empty") << QByteArray("\r\n") << "Response to measurement command was empty!"
                               << int(TMessageDlg::ErrorIcon);
        QTest::newRow("refused") << QByteArray("ERROR: Unknown command\r\n") << "ERROR: Unknown command"
                                 << int(TMessageDlg::ErrorIcon);
        // An empty expected text marks the success row, for which forcedReadingOutcomes() waits
        // for the value instead of a message.
        QTest::newRow("reading") << QByteArray("M1 Stage, 5.5, 2024/05/01 10:05:00\r\n") << "" << 0;
    }

    void forcedReadingOutcomes()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, shown);
        QFETCH(int, icon);
        TKyrexMeasurements *m = open();
        QVERIFY(m);
        m_kyrex.measReplies.insert(1, reply);
        QSignalSpy detail(m, &TKyrexMeasurements::detailChanged);
        // The setup is in step with the station here, so the reading starts without a question.
        m->checkSendSetupAndForceReading();
        QTRY_COMPARE_WITH_TIMEOUT(m_kyrex.measurementCommands, QList<QByteArray>{"!M1 MEAS"}, 10000);
        if (shown.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(m->lastReadingValue(), 5.5, 10000);
            QVERIFY(m_dlg->shown().isEmpty());
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_dlg->shown().size(), 1, 10000);
        // Compares the beginning, so further details may follow the expected sentence.
        QVERIFY2(m_dlg->shown().first().text.startsWith(shown), qPrintable(m_dlg->shown().first().text));
        QCOMPARE(m_dlg->shown().first().icon, icon);
    }

    void forcedReadingTimesOut()
    {
        // The limit of 300 ms is well below the reply delay of 3000 ms set further down, so the
        // timeout is certain to come first; cleanup() restores the limit.
        TKyrexMeasurements::forceReadingTimeoutMs = 300;
        TKyrexMeasurements *m = open();
        QVERIFY(m);
        m_kyrex.measDelayMs = 3000;
        m->initiateForceReading();
        QTRY_COMPARE_WITH_TIMEOUT(m_dlg->shown().size(), 1, 10000);
        QVERIFY(m_dlg->shown().first().text.startsWith("Timed-out waiting for measurement to complete."));
    }

    void changedSetupAsksBeforeMeasuring()
    {
        TKyrexMeasurements *m = open();
        QVERIFY(m);
        m->setMeasurementLabel(QStringLiteral("Flow"));
        QVERIFY(station()->isSetupChanged());
        // "No" means measuring with the setup the station already has, not giving up the reading.
        m_dlg->script({TScriptedMessageDlg::Reject});
        m->checkSendSetupAndForceReading();
        QTRY_COMPARE_WITH_TIMEOUT(m_kyrex.measurementCommands, QList<QByteArray>{"!M1 MEAS"}, 10000);
        QVERIFY(m_dlg->shown().first().text.startsWith("The setup has changed! Do you want to send the setup"));
        // The changed label must not have gone out, although the measurement took place.
        QVERIFY(!m_kyrex.setCommands.contains("!M1 LABEL=Flow"));

        // "Yes": the setup goes first, then the reading.
        m_kyrex.measurementCommands.clear();
        // The change is still pending after the first round, so the same question appears again
        // and is now accepted.
        m_dlg->script({TScriptedMessageDlg::Accept});
        m->checkSendSetupAndForceReading();
        QTRY_COMPARE_WITH_TIMEOUT(m_kyrex.measurementCommands, QList<QByteArray>{"!M1 MEAS"}, 15000);
        QVERIFY(m_kyrex.setCommands.contains("!M1 LABEL=Flow"));
        // The request for a reading after the send has to be used up, or a later send would
        // trigger another measurement.
        QVERIFY(!m->isForceReadingAfterSend());
    }

    void aDeclinedSendLeavesNothingArmed()
    {
        TKyrexMeasurements *m = open();
        QVERIFY(m);
        m->setMeasurementLabel(QStringLiteral("Flow"));
        // The device page is asked, and never reports: the request stays armed until the next button.
        m->sendSetupAndCalibrate();
        // The calibration is marked as active as soon as the send is requested, before the station
        // has answered.
        QVERIFY(m->isCalibrating());
        // Another button ends the waiting request, so the live poll and a calibration cannot both
        // be under way.
        m->checkDoLivePoll();
        QVERIFY(!m->isCalibrating());
        // A send the page makes on its own afterwards takes no reading.
        m_page->checkInitiateSendSetup();
        QTRY_VERIFY_WITH_TIMEOUT(m_kyrex.setCommands.contains("!M1 LABEL=Flow"), 15000);
        // Leaves time for a reading that the finished send would wrongly start.
        QTest::qWait(500);
        QVERIFY(m_kyrex.measurementCommands.isEmpty());
    }

    void calibration()
    {
        TKyrexMeasurements *m = open();
        QVERIFY(m);
        m_page->onSelectMeasurement(1);
        // A usable last reading is scripted for M2, so the calibration can prompt without forcing
        // a new measurement.
        m_kyrex.lastReplies.insert(2, "M2 Stage, 3.00, 2024/05/01 10:00:00\r\n");
        QSignalSpy prompt(m, &TKyrexMeasurements::promptForCalibrationValue);
        m->checkSetupSyncAndCalibrate();
        QTRY_COMPARE_WITH_TIMEOUT(prompt.count(), 1, 10000);
        QCOMPARE(m->lastReadingValue(), 3.0);
        // The leading blank and the line end have to be trimmed before the offset is stored.
        m_kyrex.offsetReply = " 1.25\r\n";
        m->initiateCalibration(QStringLiteral("12.5"));
        // The order is fixed: read, calibrate, fetch the offset the station worked out, and read
        // again to show the calibrated value.
        QTRY_COMPARE_WITH_TIMEOUT(m_kyrex.measurementCommands.size(), 4, 15000);
        QCOMPARE(m_kyrex.measurementCommands,
                 (QList<QByteArray>{"!M2 LAST", "!M2 = 12.5", "!M2 Offset", "!M2 LAST"}));
        QCOMPARE(setup()->value("M2 OFFSET"), QStringLiteral("1.25"));
        // The offset came from the station, so it is recorded as the station's value too. As a
        // mere change it would be pending and be sent back with the next setup.
        QCOMPARE(setup()->stationValue("M2 OFFSET"), QStringLiteral("1.25"));
        QVERIFY(!setup()->hasPendingChange("M2 OFFSET"));
        QVERIFY(!m->isCalibrating());
        QVERIFY(!m->isAwaitingOffset());
        // The second "LAST" belongs to the finished calibration and must not prompt again.
        QCOMPARE(prompt.count(), 1);
        QVERIFY(m_dlg->shown().isEmpty());
    }

    void calibrationRefusals_data()
    {
        QTest::addColumn<QByteArray>("calibrateReply");
        QTest::addColumn<QByteArray>("offsetReply");
        QTest::addColumn<QList<QByteArray>>("sent");
        // An error stops the sequence after the first command, so the offset is not requested. In
        // the other row the request is made, but its answer is no number.
        QTest::newRow("error reply") << QByteArray("Error: value out of range\r\n") << QByteArray()
                                     << QList<QByteArray>{"!M1 = 7"};
        QTest::newRow("offset not a number") << QByteArray("Calibrated\r\n") << QByteArray("Invalid\r\n")
                                             << QList<QByteArray>{"!M1 = 7", "!M1 Offset"};
    }

    void calibrationRefusals()
    {
        QFETCH(QByteArray, calibrateReply);
        QFETCH(QByteArray, offsetReply);
        QFETCH(QList<QByteArray>, sent);
        TKyrexMeasurements *m = open();
        QVERIFY(m);
        const QString before = setup()->value("M1 OFFSET");
        m_kyrex.calibrateReply = calibrateReply;
        m_kyrex.offsetReply = offsetReply;
        // Starts with the value itself, which skips the reading and the prompt that come before it
        // on the page.
        m->initiateCalibration(QStringLiteral("7"));
        QTRY_COMPARE_WITH_TIMEOUT(m_dlg->shown().size(), 1, 10000);
        QCOMPARE(m_dlg->shown().first().icon, int(TMessageDlg::ErrorIcon));
        // Waits so that a command sent after the error would still be recorded and spoil the
        // comparison.
        QTest::qWait(300);
        QCOMPARE(m_kyrex.measurementCommands, sent);
        QCOMPARE(setup()->value("M1 OFFSET"), before);
        // Left waiting, the editor could take a later reply for the offset.
        QVERIFY(!m->isAwaitingOffset());
    }

    // The value dialog hands over the text as typed; the station gets it in plain decimals with ".".
    void calibrationValueAsTyped_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("command");
        QTest::newRow("plain") << "C" << "12.5" << QByteArray("!M1 = 12.5");
        // The exponent form is written out to seven decimals, so a small value is not rounded to
        // zero.
        QTest::newRow("small, exponent") << "C" << "1e-7" << QByteArray("!M1 = 0.0000001");
        // 2e21 lies beyond the range of a 64-bit integer, so the digits cannot be produced by
        // converting to one.
        QTest::newRow("large, exponent") << "C" << "2e21" << QByteArray("!M1 = 2000000000000000000000");
        // Blanks around the value are dropped and the decimal comma becomes a point.
        QTest::newRow("decimal comma") << "de_DE" << " 12,5 " << QByteArray("!M1 = 12.5");
    }

    void calibrationValueAsTyped()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QByteArray, command);
        TKyrexMeasurements *m = open();
        QVERIFY(m);
        // The locale changes after open(), so the connection itself runs under the usual one.
        TLocaleGuard guard;
        QLocale::setDefault(QLocale(locale));
        m->initiateCalibration(typed);
        QTRY_VERIFY_WITH_TIMEOUT(!m_kyrex.measurementCommands.isEmpty(), 10000);
        // Just the first command matters, as a successful calibration goes on to ask for the
        // offset.
        QCOMPARE(m_kyrex.measurementCommands.first(), command);
        QVERIFY(m_dlg->shown().isEmpty());
    }

    void calibrationValueMustBeANumber()
    {
        TKyrexMeasurements *m = open();
        QVERIFY(m);
        // The text starts with a number but goes on with a line end and another command. Copied
        // into the command as typed, it would reach the station as two, so the whole text has to
        // be a number.
        m->initiateCalibration(QStringLiteral("1\r!SETUP DEFAULT"));
        QTRY_COMPARE_WITH_TIMEOUT(m_dlg->shown().size(), 1, 10000);
        QTest::qWait(200);
        QVERIFY(m_kyrex.measurementCommands.isEmpty());
    }

    void cancelOfTheValueDialogSendsNothing()
    {
        TKyrexMeasurements *m = open();
        QVERIFY(m);
        QSignalSpy prompt(m, &TKyrexMeasurements::promptForCalibrationValue);
        m->checkSetupSyncAndCalibrate();
        QTRY_COMPARE_WITH_TIMEOUT(prompt.count(), 1, 10000);
        // The prompt was preceded by commands of its own. The number sent so far is kept, and
        // cancelling must not raise it.
        const int sent = m_kyrex.measurementCommands.size();
        TLogCapture log;
        m->onCalibrationCancel();
        QVERIFY(log.contains(QStringLiteral("User canceled calibration")));
        QTest::qWait(200);
        QCOMPARE(m_kyrex.measurementCommands.size(), sent);
        QVERIFY(!m->isCalibrating());
    }

    void livePollAsksBeforeASetupArrived()
    {
        // Without fetching the setup on connecting, the page has nothing to compare with, and the
        // editor treats that like a changed setup.
        TKyrexMeasurements *m = open(false);
        QVERIFY(m);
        QVERIFY(!m_page->isReceivedSetupValid());
        QSignalSpy poll(m, &TKyrexMeasurements::doLivePoll);
        m_dlg->script({TScriptedMessageDlg::Reject, TScriptedMessageDlg::Accept});
        m->checkDoLivePoll();
        QTRY_COMPARE(m_dlg->shown().size(), 1);
        QCOMPARE(m_dlg->shown().first().text, QStringLiteral("The setup has changed! Continue with live poll?"));
        // The pause lets a poll that wrongly follows the refusal show itself before the count is
        // checked.
        QTest::qWait(50);
        QCOMPARE(poll.count(), 0);
        m->checkDoLivePoll();
        QTRY_COMPARE(poll.count(), 1);
    }

    void livePollOpensAtOnceWhenInSync()
    {
        TKyrexMeasurements *m = open();
        QVERIFY(m);
        QVERIFY(m_page->isReceivedSetupValid());
        QSignalSpy poll(m, &TKyrexMeasurements::doLivePoll);
        // With the setup in step the signal is emitted during the call, so the count is compared
        // directly without waiting.
        m->checkDoLivePoll();
        QCOMPARE(poll.count(), 1);
        QVERIFY(m_dlg->shown().isEmpty());
    }
};

// The class with Q_OBJECT is defined in a source file, so the generated moc file has to be
// included below it; without that the build fails at linking.
QUILLMAR_TEST_MAIN(TestTKyrexMeasurements)
#include "tst_tkyrexmeasurements.moc"
