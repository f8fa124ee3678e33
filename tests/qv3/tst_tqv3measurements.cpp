/*
 * Drives the measurement editor through its setters and Qt properties, then compares the stored
 * setup values, the pending change lines and the emitted signals. init() opens a QV3-1 before each
 * test function and each data row; tests about another type or firmware call open() again and
 * replace it. Starting values that must not count as edits are put straight into programSetup,
 * past the setters. Spies are connected after such preparation, so their counts cover just the
 * write under test. Stored keys count measurements from 1, while the page selects them from 0.
 */
#include "ttestenv.h"

#include "tqv3editorrig.h"

#include "tappcontext.h"
#include "tappsettings.h"
#include "tnondefaultsdeviceview.h"
#include "tqv3.h"
#include "ttestqv3page.h"
#include "ttestqv3editor.h"
#include "tqv3measurementchoices.h"
#include "tqv3measurementfields.h"
#include "tqv3measurements.h"
#include "tscriptedmessagedlg.h"
#include "tteststationrecord.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <memory>


// The QV3 measurement editor over a real QV3 station and schema, a device page and the stations database's
// change list: where writes go, which signals end them, the limits, the lists per station type and firmware,
// choice matching in English and translated, the Modbus port rule of the QV3-Lite and QV3-SDI, and the page's
// field rules.
class TestTQV3Measurements : public QObject, public TQV3EditorRig
{
    Q_OBJECT


private slots:
    void init() { open(QStringLiteral("Quavon QV3-1")); }

    void cleanup()
    {
        close();
        // Qt Test calls cleanup() after a failed test as well, so the German default set by
        // decimalsFollowTheLocale cannot leak into later tests, where it would change how decimals
        // are read.
        QLocale::setDefault(QLocale::c());
    }

    // --- Key mechanism and signals ----------------------------------------------------------------------

    void writeGoesToShownMeasurement_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("key");
        // The selected index is one less than the number in the key: index 0 writes M1 and index
        // 31 writes M32.
        QTest::newRow("first") << 0 << "M1 RIGHT DIGITS";
        QTest::newRow("last") << 31 << "M32 RIGHT DIGITS";
    }

    void writeGoesToShownMeasurement()
    {
        QFETCH(int, index);
        QFETCH(QString, key);
        m_page->onSelectMeasurement(index);
        m_editor->setRightDigits(QStringLiteral("3"));
        QCOMPARE(store()->value(key), QStringLiteral("3"));
        // A change line is '!', the key, '=' and the new value. Comparing the whole list also
        // shows that no other measurement was written.
        QCOMPARE(changes(), QStringList{QStringLiteral("!%1=3").arg(key)});
        QCOMPARE(m_editor->rightDigits(), QStringLiteral("3"));
    }

    // A changed value: setupChanged(false) once, relayed by the page, then the page's syncChanged; the editor
    // hears it back as detailChanged. An equal value: detailChanged alone and no change line.
    void writeEndsInExactlyOneSignal()
    {
        // The three signals go into one list so that its size can rule out extra emissions. A bool
        // passed to arg() prints as 0 or 1, hence the "setupChanged(0)" looked for below.
        QStringList events;
        connect(m_editor.get(), &TQV3Measurements::setupChanged, this,
                [&events](bool meta) { events << QStringLiteral("setupChanged(%1)").arg(meta); });
        connect(m_editor.get(), &TQV3Measurements::detailChanged, this, [&events] { events << "detailChanged"; });
        connect(m_page.get(), &TDeviceView::syncChanged, this, [&events] { events << "syncChanged"; });

        m_editor->setMeasurementLabel(QStringLiteral("Stage"));
        // The page's relay runs inside the emission, so the listeners connected here hear it afterwards.
        QCOMPARE(events.count("setupChanged(0)"), 1);
        QCOMPARE(events.count("detailChanged"), 1);
        QCOMPARE(events.count("syncChanged"), 1);
        // Counts and total are compared instead of the order, which depends on when each listener
        // was connected.
        QCOMPARE(events.size(), 3);
        QCOMPARE(changes(), QStringList{"!M1 LABEL=Stage"});

        events.clear();
        // The second write of the same label leaves the line from the first one in the list,
        // neither repeated nor removed.
        m_editor->setMeasurementLabel(QStringLiteral("Stage"));
        QCOMPARE(events, QStringList{"detailChanged"});
        QCOMPARE(changes(), QStringList{"!M1 LABEL=Stage"});

        // A write the limits turn into the stored value is no change either.
        m_editor->setRightDigits(QStringLiteral("0"));
        // Writing 0 only prepares the stored value, so its signals are thrown away. The -4 is then
        // raised to the lower limit 0, which is already there.
        events.clear();
        m_editor->setRightDigits(QStringLiteral("-4"));
        QCOMPARE(events, QStringList{"detailChanged"});
    }

    void switchesReadOnAnyCase()
    {
        m_editor->setMeasurementEnabled(true);
        QCOMPARE(store()->value(QStringLiteral("M1 ACTIVE")), QStringLiteral("ON"));
        // The setter writes ON, so the mixed-case form has to be put into the store directly to
        // show that reading ignores case.
        store()->programSetup[QStringLiteral("M1 ACTIVE")] = QStringLiteral("On");
        QVERIFY(m_editor->measurementEnabled());
    }

    // --- Limits -----------------------------------------------------------------------------------------

    void limits_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        // A version or revision of -1 means that the firmware is not known, as the names of the
        // rows that use it in these tables show.
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("revision");
        QTest::newRow("right digits above") << "rightDigits" << "9" << "RIGHT DIGITS" << "7" << -1 << -1;
        QTest::newRow("subsamples zero") << "subsamples" << "0" << "SUBSAMPLES" << "1" << -1 << -1;
        QTest::newRow("rollover negative") << "rollover" << "-1" << "ROLLOVER" << "0" << -1 << -1;
        // The upper limit lies 15 below the largest unsigned 32-bit number, so even a value that
        // fits in 32 bits is lowered.
        QTest::newRow("rollover max") << "rollover" << "4294967295" << "ROLLOVER" << "4294967280" << -1 << -1;
        // Two parts are read as hours and minutes and padded to the full form: 0:5 becomes
        // 00:05:00, not five seconds.
        QTest::newRow("interval short") << "interval" << "0:5" << "MEAS INTERVAL" << "00:05:00" << -1 << -1;
        QTest::newRow("interval above") << "interval" << "25:00:00" << "MEAS INTERVAL" << "24:00:00" << -1 << -1;
        // A zero interval is raised to one second, unlike the logging interval, for which 00:00:00
        // is a valid setting.
        QTest::newRow("interval zero") << "interval" << "00:00:00" << "MEAS INTERVAL" << "00:00:01" << -1 << -1;
        QTest::newRow("sampling below") << "samplingInterval" << "0.05" << "SAMPLING INTERVAL" << "0.10" << -1 << -1;
        QTest::newRow("sampling above") << "samplingInterval" << "90000" << "SAMPLING INTERVAL" << "86400" << -1 << -1;
        QTest::newRow("slope above") << "slope" << "2000000.0" << "SLOPE" << "1000000.0" << -1 << -1;
        // Exponents are accepted as input but stored as plain decimals, without rounding this
        // small value to zero.
        QTest::newRow("slope exponent") << "slope" << "1e-7" << "SLOPE" << "0.0000001" << -1 << -1;
        // Outer spaces and a zero fraction are tolerated in a whole number; 12.5 in the same field
        // is refused, as noNumberIsRefused_data shows.
        QTest::newRow("subsamples whole with point") << "subsamples" << " 12.0 " << "SUBSAMPLES" << "12" << -1 << -1;
        QTest::newRow("modbus id") << "modbusDeviceId" << "300" << "MODBUS DEVICE ID" << "247" << -1 << -1;
        // The limit of 99 holds through 8.29 r3138 and no longer applies to 150 from r3139 on.
        // Version is compared before revision, so 8.30 r1 counts as newer than 8.29 r3139. With an
        // unknown revision the wider limit is used, even though the version alone is older.
        QTest::newRow("sdi12 param 8.20") << "sdi12Param" << "150" << "SDI-12 PARAM" << "99" << 820 << 2900;
        QTest::newRow("sdi12 param r3138") << "sdi12Param" << "150" << "SDI-12 PARAM" << "99" << 829 << 3138;
        QTest::newRow("sdi12 param r3139") << "sdi12Param" << "150" << "SDI-12 PARAM" << "150" << 829 << 3139;
        QTest::newRow("sdi12 param 8.30") << "sdi12Param" << "150" << "SDI-12 PARAM" << "150" << 830 << 1;
        QTest::newRow("sdi12 param unknown rev") << "sdi12Param" << "150" << "SDI-12 PARAM" << "150" << 820 << -1;
        // Carriage return and line feed are replaced one by one, which is why two spaces remain
        // between X and Y.
        QTest::newRow("equation line breaks") << "equation" << "X\r\nY" << "EQUATION" << "X  Y" << -1 << -1;
        // 130 characters go in and the first 125 are kept; a long equation is cut, not refused.
        QTest::newRow("equation long") << "equation" << QString(130, QLatin1Char('x')) << "EQUATION"
                                       << QString(125, QLatin1Char('x')) << -1 << -1;
    }

    void limits()
    {
        QFETCH(QString, property);
        QFETCH(QString, written);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(int, version);
        QFETCH(int, revision);
        // The firmware is set before the write because the limit is chosen by it. No
        // versionChanged is emitted, so the setter has to look at the current value.
        m_page->qv3()->firmware = TFirmwareVersion(version, revision);
        m_page->onSelectMeasurement(2);
        // setProperty() returns false for a name that is not a declared property, so a misspelt
        // row fails here and not in the comparison below.
        QVERIFY(m_editor->setProperty(property.toLatin1().constData(), written));
        QCOMPARE(store()->value(QStringLiteral("M3 ") + key), stored);
    }

    // What is no number is refused with a message and changes nothing: read as 0 it would reach the station
    // (a slope of 0 zeroes every reading).
    void noNumberIsRefused_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("written");
        // The rows cover empty and blank text, stray letters, incomplete exponents, infinity and
        // NaN, hexadecimal, group separators, inner spaces and fractions in whole-number fields.
        // "1,5" is no number in the C locale that cleanup() sets, although a German locale accepts
        // a decimal comma.
        const QList<QPair<const char *, const char *>> rows{
            {"slope", "abc"}, {"offset", "1,5"}, {"samplingInterval", ""}, {"alarm1Threshold", "12..5"},
            {"alarm2Threshold", "abc"}, {"alarm3Threshold", "1e"}, {"alarmDeadband", "inf"},
            {"logErrorValue", "NaN"}, {"rightDigits", ""}, {"subsamples", "12.5"}, {"speedIndex", "x"},
            {"directionIndex", "0x10"}, {"warmupSecs", "ten"}, {"metaIndex", "  "}, {"accuResetMonth", "1,000"},
            {"accuResetDay", "-"}, {"accuResetHour", "7h"}, {"modbusDeviceId", "+"}, {"modbusRegNumber", "1 2"},
            {"modbusTimeout", "."}, {"modbusRetries", "2.5"}, {"rollover", "4e9.5"}, {"sdi12Param", ""}};
        // The row name is built from the property and the typed text, so a failure report shows
        // which input was let through.
        for (const auto &row : rows)
            QTest::addRow("%s '%s'", row.first, row.second) << row.first << row.second;
    }

    void noNumberIsRefused()
    {
        QFETCH(QString, property);
        QFETCH(QString, written);
        // Created before the write so that it receives the warning; its shown() list is checked
        // for count, icon and text.
        TScriptedMessageDlg dlg;
        m_page->onSelectMeasurement(2);
        const QByteArray name = property.toLatin1();
        // The value is read back through the same property, so the comparison covers what the page
        // displays and needs no expected default.
        const QString before = m_editor->property(name).toString();
        QSignalSpy setup(m_editor.get(), &TQV3Measurements::setupChanged);
        QSignalSpy detail(m_editor.get(), &TQV3Measurements::detailChanged);
        // The result is true even though the input is refused: Qt reports that the property could
        // be written to, not what the setter made of the value.
        QVERIFY(m_editor->setProperty(name, written));
        QCOMPARE(m_editor->property(name).toString(), before);
        QCOMPARE(changes(), QStringList());
        QCOMPARE(setup.count(), 0);
        QCOMPARE(detail.count(), 1); // the page shows the kept value again
        QCOMPARE(dlg.shown().size(), 1);
        QCOMPARE(dlg.shown().first().icon, int(TMessageDlg::WarningIcon));
        // The message has to quote the input as typed, apart from outer spaces, so that the user
        // can see which entry was refused.
        QVERIFY2(dlg.shown().first().text.contains(written.trimmed()), qPrintable(dlg.shown().first().text));
    }

    void decimalsFollowTheLocale()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // Under a German locale both separators are accepted. The store keeps the decimal point in
        // either case, while reading back gives the comma form: "1,25" is stored as 1.25 and shown
        // as 1,25.
        for (const char *typed : {"1,25", "1.25"}) {
            m_editor->setSlope(QString::fromLatin1(typed));
            QCOMPARE(store()->value(QStringLiteral("M1 SLOPE")), QStringLiteral("1.25"));
            QCOMPARE(m_editor->slope(), QStringLiteral("1,25"));
        }
    }

    void stationNameIsStationLevel()
    {
        // With the fifth measurement selected, a key built in the usual way would start with "M5
        // "; the station name has to be stored without that prefix.
        m_page->onSelectMeasurement(4);
        m_editor->setStationName(QStringLiteral("Weir 9"));
        QCOMPARE(store()->value(QStringLiteral("STATION NAME")), QStringLiteral("Weir 9"));
        QCOMPARE(m_editor->stationName(), QStringLiteral("Weir 9"));
        QCOMPARE(changes(), QStringList{"!STATION NAME=Weir 9"});
    }

    // --- Lists ------------------------------------------------------------------------------------------

    void lists_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QStringList>("expected");
        // The order is part of the expectation, since the string lists are compared element by
        // element. Modbus is appended at the end from r2377 on.
        const QStringList sdiTypes{"SDI-12", "Battery", "Meta", "Manual Entry", "Internal Temp"};
        QTest::newRow("sdi types old") << "Quavon QV3-SDI" << 807 << 2376 << "measurementTypes" << sdiTypes;
        QTest::newRow("sdi types modbus") << "Quavon QV3-SDI" << 807 << 2377 << "measurementTypes"
                                          << (QStringList(sdiTypes) << "Modbus");
        // Unknown firmware gets the full list of its station type, including Modbus.
        QTest::newRow("lite types") << "Quavon QV3-Lite" << -1 << -1 << "measurementTypes"
                                    << QStringList{"Precip Accumulation", "Precip Rate", "SDI-12", "Battery", "Meta",
                                                   "Manual Entry", "Internal Temp", "Modbus"};
        // Modbus is absent although the firmware is unknown, so here the station type rules it out
        // and not the version.
        QTest::newRow("xmtr types") << "Quavon QV3-XMTR" << -1 << -1 << "measurementTypes"
                                    << QStringList{"Precip Accumulation", "Precip Rate", "SDI-12", "Analog", "Battery",
                                                   "Wind", "Digital", "Meta", "Manual Entry", "Internal Temp"};
        QTest::newRow("kyrex 100 types") << "Kyrex 100" << 830 << 1 << "measurementTypes"
                                         << QStringList{"Precip Accumulation", "Precip Rate", "SDI-12", "Battery",
                                                        "Wind", "Digital", "Meta", "Manual Entry", "Internal Temp",
                                                        "Modbus"};
        QTest::newRow("sdi ports") << "Quavon QV3-SDI" << -1 << -1 << "sdi12Ports" << QStringList{"Port1", "Port2"};
        QTest::newRow("sdi modbus ports") << "Quavon QV3-SDI" << -1 << -1 << "modbusPorts" << QStringList{"RS232"};
        QTest::newRow("sdi analog") << "Quavon QV3-SDI" << -1 << -1 << "analogTypes"
                                    << QStringList{"0-5V A", "0-5V B", "Diff C", "Diff D", "Diff E", "4-20 mA"};
        // The Kyrex 500 has RS485 among its SDI-12 ports and lacks the Diff E input of the
        // QV3-SDI.
        QTest::newRow("k500 ports") << "Kyrex 500" << -1 << -1 << "sdi12Ports" << QStringList{"Port1", "RS485"};
        QTest::newRow("k500 analog") << "Kyrex 500" << -1 << -1 << "analogTypes"
                                     << QStringList{"0-5V A", "0-5V B", "Diff C", "Diff D", "4-20 mA"};
        QTest::newRow("k500 modbus ports") << "Kyrex 500" << -1 << -1 << "modbusPorts" << QStringList{"RS485", "RS232"};
        // Sixteen commands are common to all the rows below; HA! and HB! are added from 8.29 r3139
        // and also when the firmware is unknown.
        const QStringList commands{"M!", "C!", "M1!", "C1!", "M2!", "C2!", "MC!", "CC!", "MC1!", "CC1!", "MC2!", "CC2!",
                                   "R0!", "R1!", "RC0!", "RC1!"};
        QTest::newRow("commands r3138") << "Quavon QV3-1" << 829 << 3138 << "sdi12Commands" << commands;
        QTest::newRow("commands r3139") << "Quavon QV3-1" << 829 << 3139 << "sdi12Commands"
                                        << (QStringList(commands) << "HA!" << "HB!");
        QTest::newRow("commands unknown") << "Quavon QV3-1" << -1 << -1 << "sdi12Commands"
                                          << (QStringList(commands) << "HA!" << "HB!");
    }

    void lists()
    {
        QFETCH(QString, type);
        QFETCH(int, version);
        QFETCH(int, revision);
        QFETCH(QString, property);
        QFETCH(QStringList, expected);
        open(type, version, revision);
        QCOMPARE(m_editor->property(property.toLatin1().constData()).toStringList(), expected);
    }

    void addressesAreSixtyTwoCharacters()
    {
        const QStringList addresses = m_editor->sdi12Addresses();
        // 62 is ten digits plus 26 upper-case and 26 lower-case letters, from "0" to "z".
        QCOMPARE(addresses.size(), 62);
        QCOMPARE(addresses.first(), QStringLiteral("0"));
        QCOMPARE(addresses.last(), QStringLiteral("z"));
    }

    // The station reports its firmware after the page opened: the gated lists follow.
    void gatedListsFollowTheVersion()
    {
        // r2376 is the last revision without Modbus on 8.07, and it also predates the two extra
        // SDI-12 commands, so one version change must extend both lists.
        open(QStringLiteral("Quavon QV3-SDI"), 807, 2376);
        QVERIFY(!m_editor->measurementTypes().contains(QStringLiteral("Modbus")));
        QCOMPARE(m_editor->sdi12Commands().size(), 16);
        QSignalSpy detail(m_editor.get(), &TQV3Measurements::detailChanged);
        m_page->qv3()->firmware = TFirmwareVersion(830, 3200);
        // Assigning the firmware notifies nobody. The page's signal is what makes the editor emit
        // detailChanged, so that whatever displays the lists reads them again.
        emit m_page->versionChanged();
        // One version change may lead to several refreshes, so the number is left open.
        QVERIFY(detail.count() >= 1);
        QVERIFY(m_editor->measurementTypes().contains(QStringLiteral("Modbus")));
        QCOMPARE(m_editor->sdi12Commands().size(), 18);
    }

    void supportFlags_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("revision");
        QTest::addColumn<bool>("modbus");
        QTest::addColumn<bool>("msw");
        QTest::addColumn<bool>("scripts");
        QTest::addColumn<bool>("templates");
        QTest::newRow("unknown qv3-1") << "Quavon QV3-1" << -1 << -1 << true << true << true << true;
        // Unknown firmware turns on what the station type can do: the Lite and the Kyrex 100 still
        // have no scripts, unlike the QV3-1.
        QTest::newRow("unknown lite") << "Quavon QV3-Lite" << -1 << -1 << true << true << false << true;
        QTest::newRow("unknown k100") << "Kyrex 100" << -1 << -1 << true << true << false << true;
        // The flags are independent: the XMTR has no Modbus master at any firmware tested, yet the
        // word-order flag follows the version and is true.
        QTest::newRow("xmtr") << "Quavon QV3-XMTR" << 840 << 1 << false << true << true << false;
        // These two rows pin the first revision with the word-order setting, 2574 on 8.09. Scripts
        // are still off there on a QV3-1, so they need newer firmware than Modbus does.
        QTest::newRow("8.09 r2573") << "Quavon QV3-1" << 809 << 2573 << true << false << false << true;
        QTest::newRow("8.09 r2574") << "Quavon QV3-1" << 809 << 2574 << true << true << false << true;
        QTest::newRow("8.07 r2376") << "Kyrex 500" << 807 << 2376 << false << false << false << true;
    }

    void supportFlags()
    {
        QFETCH(QString, type);
        QFETCH(int, version);
        QFETCH(int, revision);
        open(type, version, revision);
        QTEST(m_editor->supportsModbusMaster(), "modbus");
        QTEST(m_editor->supportsModbusMasterMSW(), "msw");
        QTEST(m_editor->supportsScripts(), "scripts");
        QTEST(m_editor->supportsSensorTemplates(), "templates");
        QVERIFY(m_editor->supportsWiringDiagram());
    }

    // --- Choices ----------------------------------------------------------------------------------------

    void choiceWrites_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored"); // empty: nothing stored, no signal
        // Whatever spelling matches, the store receives the English text in its own
        // capitalization, because that is the form the setup keeps.
        QTest::newRow("lower case") << "averagingResult" << "running avg" << "RESULT" << "Running Avg";
        QTest::newRow("translated") << "averagingResult" << "gleitender mittelwert" << "RESULT" << "Running Avg";
        QTest::newRow("type translated") << "measurementType" << "Niederschlagssumme" << "MEAS TYPE"
                                         << "Precip Accumulation";
        QTest::newRow("modbus value translated") << "modbusValue" << "kurz" << "MODBUS VALUE" << "Short";
        QTest::newRow("no match") << "averagingResult" << "Median" << "RESULT" << "";
        QTest::newRow("type no match") << "measurementType" << "Sonar" << "MEAS TYPE" << "";
    }

    void choiceWrites()
    {
        QFETCH(QString, property);
        QFETCH(QString, written);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(QUILLMAR_TEST_FILES "/qv3/measurements_test_de.qm")));
        QCoreApplication::installTranslator(&translator);
        // Starting from Float makes the translated "kurz" a real change, so that exactly one
        // setupChanged can be expected. Writing past the setter leaves no change line, which the
        // rows without a match rely on.
        store()->programSetup[QStringLiteral("M1 MODBUS VALUE")] = QStringLiteral("Float");
        const QString before = store()->value(QStringLiteral("M1 ") + key);
        QSignalSpy setup(m_editor.get(), &TQV3Measurements::setupChanged);
        QSignalSpy detail(m_editor.get(), &TQV3Measurements::detailChanged);
        QVERIFY(m_editor->setProperty(property.toLatin1().constData(), written));
        // The translation is needed only during the write; the comparisons after it work on the
        // stored English text.
        QCoreApplication::removeTranslator(&translator);
        if (stored.isEmpty()) {
            QCOMPARE(store()->value(QStringLiteral("M1 ") + key), before);
            QCOMPARE(setup.count(), 0);
            // An unmatched choice is silent, unlike a refused number, which emits detailChanged
            // once and shows a message.
            QCOMPARE(detail.count(), 0);
            QVERIFY(changes().isEmpty());
        } else {
            QCOMPARE(store()->value(QStringLiteral("M1 ") + key), stored);
            QCOMPARE(setup.count(), 1);
        }
    }

    void choiceReadsTranslated()
    {
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(QUILLMAR_TEST_FILES "/qv3/measurements_test_de.qm")));
        QCoreApplication::installTranslator(&translator);
        m_editor->setModbusRegType(QStringLiteral("Holding"));
        // Both readings are copied while the translator is installed, because the editor
        // translates when it is asked. Taken after the removal they would be English.
        const QString regType = m_editor->modbusRegType();
        const QStringList values = m_editor->modbusValues();
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(regType, QStringLiteral("Halteregister"));
        QCOMPARE(values.first(), QStringLiteral("Kurz"));
        // Only the display is translated; the store still holds the English word.
        QCOMPARE(store()->value(QStringLiteral("M1 MODBUS REG TYPE")), QStringLiteral("Holding"));
    }

    void hasConfiguration()
    {
        // The question is put for a type name, not for the selected measurement, and an empty type
        // counts as having no configuration.
        QVERIFY(!m_editor->hasConfiguration(QStringLiteral("Battery")));
        QVERIFY(!m_editor->hasConfiguration(QString()));
        QVERIFY(m_editor->hasConfiguration(QStringLiteral("Precip Accumulation")));
        QVERIFY(m_editor->hasConfiguration(QStringLiteral("SDI-12")));
    }

    // --- The Modbus port of the QV3-Lite and QV3-SDI ------------------------------------------------------

    // The station keeps RS485. Modbus moves the measurement to RS232 (a pending line); going back to SDI-12
    // before a send gives the port the station's value again, so the page never shows RS232 while the station
    // keeps RS485 and reports in sync; Modbus again forces RS232 again. Each write ends in one signal.
    void liteModbusPortFollowsTheType()
    {
        open(QStringLiteral("Quavon QV3-Lite"));
        const QString port = QStringLiteral("M2 MODBUS PORT");
        // stationValue() gives what the station holds and value() what the page shows with pending
        // edits. The test needs them to start at RS485 to see the port move and return.
        QCOMPARE(store()->stationValue(port), QStringLiteral("RS485"));
        m_page->onSelectMeasurement(1);
        QSignalSpy setup(m_editor.get(), &TQV3Measurements::setupChanged);

        m_editor->setMeasurementType(QStringLiteral("Modbus"));
        // The type and the port both change in this call, yet one setupChanged covers the two.
        QCOMPARE(setup.count(), 1);
        QCOMPARE(store()->value(port), QStringLiteral("RS232"));
        QVERIFY(changes().contains(QStringLiteral("!M2 MODBUS PORT=RS232")));

        m_editor->setMeasurementType(QStringLiteral("SDI-12"));
        QCOMPARE(setup.count(), 2);
        QCOMPARE(store()->value(port), QStringLiteral("RS485"));
        QVERIFY(changes().isEmpty()); // the type is back at the station's value too
        QVERIFY(!m_page->qv3()->isSetupChanged());

        // Lower case on purpose: the port rule has to act on the matched choice "Modbus" and not
        // on the text passed in.
        m_editor->setMeasurementType(QStringLiteral("modbus"));
        QCOMPARE(setup.count(), 3);
        QCOMPARE(store()->value(port), QStringLiteral("RS232"));
        QCOMPARE(changes().size(), 2);
        QVERIFY(changes().contains(QStringLiteral("!M2 MODBUS PORT=RS232")));
        QVERIFY(changes().contains(QStringLiteral("!M2 MEAS TYPE=Modbus")));
    }

    void qv3OneModbusLeavesThePort()
    {
        m_editor->setMeasurementType(QStringLiteral("Modbus"));
        // The QV3-1 may keep RS485 for Modbus, so a single change line for the type is expected
        // and none for the port.
        QCOMPARE(store()->value(QStringLiteral("M1 MODBUS PORT")), QStringLiteral("RS485"));
        QCOMPARE(changes(), QStringList{"!M1 MEAS TYPE=Modbus"});
    }

    // --- Reading never writes -----------------------------------------------------------------------------

    // Every property of every measurement read, as the page does when the user steps through the list: no
    // change line, no setup signal.
    void steppingThroughRecordsNothing()
    {
        QSignalSpy setup(m_editor.get(), &TQV3Measurements::setupChanged);
        // Going through the meta-object includes a property added later without any edit here.
        // propertyOffset() skips inherited ones such as objectName.
        const QMetaObject *mo = m_editor->metaObject();
        for (int i = 0; i < TQV3::kMeasurementCount; ++i) {
            m_page->onSelectMeasurement(i);
            for (int p = mo->propertyOffset(); p < mo->propertyCount(); ++p)
                mo->property(p).read(m_editor.get());
        }
        QCOMPARE(setup.count(), 0);
        QVERIFY(changes().isEmpty());
        QVERIFY(!m_page->qv3()->isSetupChanged());
    }

    // --- Units --------------------------------------------------------------------------------------------

    void unitsCompleteOnMetadataChange()
    {
        // Two spellings of one unit are placed in the store directly, so the editor learns of them
        // only from the onSetupChanged() calls below.
        store()->programSetup[QStringLiteral("M5 UNITS")] = QStringLiteral("cm");
        store()->programSetup[QStringLiteral("M6 UNITS")] = QStringLiteral("CM");
        QSignalSpy units(m_editor.get(), &TQV3Measurements::unitTypesChanged);
        // The argument says whether metadata changed; with false the unit list is not rebuilt.
        m_editor->onSetupChanged(false);
        QCOMPARE(units.count(), 0);
        m_editor->onSetupChanged(true);
        QCOMPARE(units.count(), 1);
        QCOMPARE(m_editor->unitTypes().count(QStringLiteral("cm")), 1);
        // Units that differ only in case are merged, and the spelling of the earlier measurement,
        // M5, is the one kept.
        QVERIFY(!m_editor->unitTypes().contains(QStringLiteral("CM")));
        // V comes before atm, as when sorting by character code, where upper case precedes lower
        // case; an order that ignores case would put atm first.
        QVERIFY(m_editor->unitTypes().indexOf(QStringLiteral("V")) < m_editor->unitTypes().indexOf(QStringLiteral("atm")));
        // A second pass finds the same units, so no further signal is sent.
        m_editor->onSetupChanged(true);
        QCOMPARE(units.count(), 1);
    }

    // --- Sensor metadata ----------------------------------------------------------------------------------

    void metadataWriteOnlyOnChange()
    {
        m_page->onSelectMeasurement(3);
        QSignalSpy setup(m_editor.get(), &TQV3Measurements::setupChanged);
        // -1 is what the record holds before a sensor is assigned, so writing it changes nothing.
        m_editor->setSensorId(-1);
        QCOMPARE(setup.count(), 0);
        m_editor->setSensorId(12);
        QCOMPARE(setup.count(), 1);
        // true marks a metadata change, the case in which onSetupChanged() also renews the units.
        QCOMPARE(setup.at(0).at(0).toBool(), true);
        TSensorMetaData record;
        // The record is read back from the table under the zero-based index, 3, and not under 4 as
        // in a setup key. Metadata lives in that table, which is why no change line appears below.
        QVERIFY(TSensorMetaData::loadFromTable(3, record));
        QCOMPARE(record.sensorId, 12);
        QVERIFY(changes().isEmpty());
    }

    // --- Logging choice -----------------------------------------------------------------------------------

    void loggingChoice()
    {
        m_editor->setInterval(QStringLiteral("00:15:00"));
        // The choice is derived from logReading and the logging interval: 00:00:00 reads as "Log
        // all", a set interval as "Log on interval".
        m_editor->setLoggingInterval(QStringLiteral("00:00:00"));
        QCOMPARE(m_editor->loggingChoice(), QStringLiteral("Log all"));
        // Choosing the interval mode needs a non-zero starting value, and the measurement
        // interval, 00:15:00, supplies it.
        m_editor->setLoggingChoice(QStringLiteral("Log on interval"));
        QCOMPARE(m_editor->loggingInterval(), QStringLiteral("00:15:00"));
        QCOMPARE(m_editor->loggingChoice(), QStringLiteral("Log on interval"));
        QVERIFY(m_editor->shownFields().value(QStringLiteral("loggingInterval")).toBool());
        m_editor->setLoggingChoice(QStringLiteral("Do not log"));
        QVERIFY(!m_editor->logReading());
        QCOMPARE(m_editor->loggingChoice(), QStringLiteral("Do not log"));
        QVERIFY(!m_editor->shownFields().value(QStringLiteral("txContent")).toBool());
        // Returning to "Log all" has to undo both settings: logging is switched on again and the
        // interval goes back to 00:00:00.
        m_editor->setLoggingChoice(QStringLiteral("Log all"));
        QVERIFY(m_editor->logReading());
        QCOMPARE(m_editor->loggingInterval(), QStringLiteral("00:00:00"));
    }

    // A new interval takes the logging interval with it when the two were equal.
    void pickedIntervalCarriesLoggingInterval()
    {
        m_editor->setInterval(QStringLiteral("00:15:00"));
        m_editor->setLoggingInterval(QStringLiteral("00:15:00"));
        QSignalSpy setup(m_editor.get(), &TQV3Measurements::setupChanged);
        m_editor->pickInterval(QStringLiteral("00:10:00"));
        // Both intervals move from 15 to 10 minutes within one setupChanged.
        QCOMPARE(setup.count(), 1);
        QCOMPARE(m_editor->loggingInterval(), QStringLiteral("00:10:00"));
        // At 01:00:00 the logging interval differs from the measurement's 10 minutes, so it counts
        // as the user's own choice and the next pick leaves it alone.
        m_editor->setLoggingInterval(QStringLiteral("01:00:00"));
        m_editor->pickInterval(QStringLiteral("00:20:00"));
        QCOMPARE(m_editor->loggingInterval(), QStringLiteral("01:00:00"));
    }

    // --- Equation help -------------------------------------------------------------------------------------

    void equationHelpByLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("word");
        QTest::newRow("english") << "en" << "STEINHART";
        QTest::newRow("german") << "de" << "Gleichungen";
        QTest::newRow("french") << "fr" << "Équations";
        // A language without its own help text falls back to the English one.
        QTest::newRow("no such language") << "xx" << "Equations";
    }

    void equationHelpByLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, word);
        QVERIFY(QFile::exists(QStringLiteral(":/Help/QV3EquationHelp.txt")));
        const QString before = TAppSettings::currentLanguageCode();
        // The language has to be in place before the editor is created and completed; m_editor
        // from init() was set up under the earlier one, so a new editor is needed.
        TAppSettings::setCurrentLanguageCode(code);
        TTestQV3Editor editor;
        editor.complete();
        // Restored before the check, because a failing QVERIFY2 leaves the function at once and
        // the later tests would run in the wrong language.
        TAppSettings::setCurrentLanguageCode(before);
        QVERIFY2(editor.equationHelp().contains(word), qPrintable(editor.equationHelp().left(80)));
    }

    // --- Without partners ---------------------------------------------------------------------------------

    void withoutDevicePageStaysInert()
    {
        m_editor.reset();
        m_page.reset();
        // Registered before the editor completes, as the warning comes from there. Qt Test also
        // fails the test if the announced message never arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Measurement editor without"));
        TTestQV3Editor editor;
        editor.complete();
        QVERIFY(!editor.isAttached());
        QSignalSpy detail(&editor, &TQV3Measurements::detailChanged);
        // Without a page there is no store to write to: both setters must return without a crash
        // or a signal, and reading gives an empty string.
        editor.setRightDigits(QStringLiteral("3"));
        editor.setMeasurementType(QStringLiteral("Modbus"));
        QCOMPARE(editor.rightDigits(), QString());
        QCOMPARE(detail.count(), 0);
    }
};

QUILLMAR_TEST_MAIN(TestTQV3Measurements)
#include "tst_tqv3measurements.moc"
