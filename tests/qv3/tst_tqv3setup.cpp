/*
 * Builds TQV3Setup objects under chosen station types and firmware and checks what their
 * constructor and methods make of them. A test first sets the record type and firmware in a shared
 * context and then constructs the setup, which fills its default, program and station maps and its
 * key sets; a setup built before the station is chosen would be checked against the wrong schema.
 * The context is made anew for each data row, so neither type nor firmware carries over. In the
 * table-driven tests a _data slot lists the rows, and the slot of the same name fetches and checks
 * them one at a time.
 */
#include "tappsettings.h"
#include "tqv3setup.h"
#include "tqv3stationinfo.h"
#include "tqv3testcontext.h"
#include "ttestenv.h"

#include <QSettings>
#include <QtTest>

// The QV3 setup schema: key families, which keys exist with which default by station type and firmware, the key
// sets that decide how values compare, and which keys apply to which station type.
class TestTQV3Setup : public QObject
{
    Q_OBJECT

private:
    // Null outside a running row. QtTest calls a _data slot before init(), so the tables may use
    // static members of the context such as kNoStation, but not this pointer.
    std::unique_ptr<TQV3TestContext> m_env;

    // The version is the firmware number times 100: 802 is 8.02 and 820 is 8.20. A value of -1
    // means that a station is there but the number is unknown, which is not the same as
    // kNoStation. Call it before constructing the setup under test.
    void useStation(int version, int revision) { m_env->useStation(version, revision); }

    // Passed as the fallback of value(), so that a key the schema lacks shows up as this text.
    // Without it a missing key would read as an empty string, which a key that exists could hold
    // too.
    static QString absent() { return QStringLiteral("<absent>"); }

private slots:
    void init() { m_env.reset(new TQV3TestContext); }
    // QtTest runs this after each row, also when a check has failed and left the test early.
    // Releasing the context here means that init() never builds a new one while the old one still
    // exists, as reset(new ...) alone would do.
    void cleanup() { m_env.reset(); }

    // A family key is the family's letters, then digits, then a blank, in either letter case. "M10
    // LABEL" has all three; "M3" lacks the blank and "M LABEL" the digits. MODBUS, SIM and GPS
    // keys start with a family's letters as well, so a test on the first letters alone would claim
    // them.
    void keyFamilies_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("family");
        QTest::newRow("M10 LABEL") << "M10 LABEL" << "M";
        QTest::newRow("lower case") << "m3 label" << "M";
        QTest::newRow("MODBUS CELL SLAVE ENABLE") << "MODBUS CELL SLAVE ENABLE" << "";
        QTest::newRow("SIM SELECTION") << "SIM SELECTION" << "";
        QTest::newRow("GPS ENABLE") << "GPS ENABLE" << "";
        QTest::newRow("old TX ENABLE") << "TX ENABLE" << "";
        QTest::newRow("TX2 MODE") << "TX2 MODE" << "TX";
        QTest::newRow("S1 TRIGGER") << "S1 TRIGGER" << "S";
        QTest::newRow("GP12 VALUE") << "GP12 VALUE" << "GP";
        QTest::newRow("WHITELIST IP3") << "WHITELIST IP3" << "";
        QTest::newRow("digits without blank") << "M3" << "";
        QTest::newRow("no digits") << "M LABEL" << "";
    }
    void keyFamilies()
    {
        QFETCH(QString, key);
        QFETCH(QString, family);
        // Each row is put to all four tests, so a key claimed by a second family fails just like
        // one claimed by the wrong family.
        QCOMPARE(TQV3Setup::isMeasurementKey(key), family == "M");
        QCOMPARE(TQV3Setup::isTxKey(key), family == "TX");
        QCOMPARE(TQV3Setup::isScriptTaskKey(key), family == "S");
        QCOMPARE(TQV3Setup::isGpKey(key), family == "GP");
    }

    // The number of keys by station type and firmware, with the transmitter count the firmware gives.
    void keyCounts_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("version"); // TQV3TestContext::kNoStation: none
        QTest::addColumn<int>("revision");
        QTest::addColumn<int>("keys");
        QTest::addColumn<int>("transmitters");
        // Unknown firmware gets the full schema, as does having no station: 3792 keys and 8
        // transmitters. The third row shows that an old version does not shrink it while the
        // revision is unknown, so -1 must not be compared as if it were a very low revision.
        QTest::newRow("no station") << "Quavon QV3-1" << TQV3TestContext::kNoStation << -1 << 3792 << 8;
        QTest::newRow("firmware unknown") << "Quavon QV3-1" << -1 << -1 << 3792 << 8;
        QTest::newRow("revision unknown, old version") << "Quavon QV3-1" << 700 << -1 << 3792 << 8;
        // The next revision raises the count from 2 transmitters to 4. The keys grow by 2746 -
        // 2334 = 412, which is 206 for each added transmitter, because measurements also carry
        // keys per transmitter.
        QTest::newRow("8.02 r2014") << "Quavon QV3-1" << 802 << 2014 << 2334 << 2;
        QTest::newRow("8.02 r2015") << "Quavon QV3-SDI" << 802 << 2015 << 2746 << 4;
        QTest::newRow("8.20 r2838") << "Quavon QV3-Lite" << 820 << 2838 << 2802 << 4;
        // Here the type decides the transmitter count: 8 at a firmware that gives the row above
        // only 4. The difference is 3650 - 2802 = 848 keys, 212 for each of the four extra
        // transmitters. The last row has the same type with 8 transmitters even at 7.00.
        QTest::newRow("Kyrex 500 at 8.20 r2838") << "Kyrex 500" << 820 << 2838 << 3650 << 8;
        QTest::newRow("8.20 r2880") << "Quavon QV3-XMTR" << 820 << 2880 << 3650 << 8;
        // Both sides of a firmware mark are listed, so an off-by-one in the comparison fails a
        // row. This revision adds ten keys to the 3650 above, and r3447 adds two to the 3790 of
        // r3446; the transmitter count stays at 8 in both steps.
        QTest::newRow("8.20 r2881") << "Quavon QV3-1" << 820 << 2881 << 3660 << 8;
        QTest::newRow("8.43 r3446") << "Quavon QV3-1" << 843 << 3446 << 3790 << 8;
        QTest::newRow("8.43 r3447") << "Quavon QV3-1" << 843 << 3447 << 3792 << 8;
        QTest::newRow("Kyrex 100 at 8.02 r2025") << "Kyrex 100" << 802 << 2025 << 3570 << 8;
        QTest::newRow("Kyrex 500 at 7.00 r1") << "Kyrex 500" << 700 << 1 << 3570 << 8;
    }
    void keyCounts()
    {
        QFETCH(QString, type);
        QFETCH(int, version);
        QFETCH(int, revision);
        QFETCH(int, keys);
        QFETCH(int, transmitters);
        // Type and firmware must both be in place before the setup is built, because the
        // constructor works out the transmitter count and the keys from them.
        m_env->record.type = type;
        useStation(version, revision);
        TQV3Setup setup;
        QCOMPARE(setup.defaultSetup.size(), keys);
        // A new setup has no edits and no station values yet, so all three maps start out the
        // same. The comparison covers keys and values, not just the size.
        QCOMPARE(setup.programSetup, setup.defaultSetup);
        QCOMPARE(setup.stationSetup, setup.defaultSetup);
        // Looking for the last transmitter and for the one after it pins the count from both
        // sides: with 4 transmitters TX4 ENABLE must exist and TX5 ENABLE must not. The checks on
        // M32 and M1 do the same for measurement keys that carry a transmitter number.
        const QString lastTx = QStringLiteral("TX%1 ENABLE").arg(transmitters);
        QVERIFY(setup.defaultSetup.contains(lastTx));
        QVERIFY(!setup.defaultSetup.contains(QStringLiteral("TX%1 ENABLE").arg(transmitters + 1)));
        QVERIFY(setup.defaultSetup.contains(QStringLiteral("M32 NUMBER OF VALUES TO TX%1").arg(transmitters)));
        QVERIFY(!setup.defaultSetup.contains(QStringLiteral("M1 TX DATA CONTENT%1").arg(transmitters + 1)));
        // The key sets follow the same transmitter count.
        QVERIFY(setup.floatKeys.contains(QStringLiteral("TX%1 POWER OUTPUT").arg(transmitters)));
        QVERIFY(!setup.floatKeys.contains(QStringLiteral("TX%1 POWER OUTPUT").arg(transmitters + 1)));
    }

    void firmwareMarksOfSingleKeys_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("exists");
        // A mark includes its own revision: the variables are missing at r3028 and there at r3029.
        // The second row asks for the highest variable, which shows that the whole block appears
        // at once and not just its first member.
        QTest::newRow("GP at 8.26 r3028") << 826 << 3028 << "GP1 LABEL" << false;
        QTest::newRow("GP at 8.26 r3029") << 826 << 3029 << "GP32 VALUE" << true;
        QTest::newRow("serial no at 8.02 r2025") << 802 << 2025 << "TX1 APPEND SERIAL NO" << false;
        QTest::newRow("serial no at 8.02 r2026") << 802 << 2026 << "TX1 APPEND SERIAL NO" << true;
        // Version and revision have to be compared together, version first. The key is missing at
        // 8.09 although its revision is 2573, and there at 8.10 although its revision is 0; a
        // comparison of revisions alone would get both rows wrong.
        QTest::newRow("MSW at 8.09 r2573") << 809 << 2573 << "M1 MODBUS MSW" << false;
        QTest::newRow("MSW at 8.10 r0") << 810 << 0 << "M1 MODBUS MSW" << true;
        QTest::newRow("username at 8.10 r2518") << 810 << 2518 << "TX1 SERVER USERNAME" << false;
        QTest::newRow("protocol at 8.11 r2717") << 811 << 2717 << "TX1 PROTOCOL" << true;
        QTest::newRow("retransmit at 8.13 r2769") << 813 << 2769 << "TX1 RETRANSMIT" << false;
        QTest::newRow("time sync at 8.28 r3116") << 828 << 3116 << "CELL TIME SYNC ENABLE" << false;
        QTest::newRow("usb at 8.33 r3265") << 833 << 3265 << "USB DRIVE GETS LOG FROM" << true;
        QTest::newRow("data source at 8.33 r3343") << 833 << 3343 << "TX1 DATA SOURCE" << false;
        QTest::newRow("log reading at 8.39 r3387") << 839 << 3387 << "M1 LOG READING" << true;
        QTest::newRow("ftp mode at 8.39 r3386") << 839 << 3386 << "TX8 FTP MODE" << false;
    }
    void firmwareMarksOfSingleKeys()
    {
        QFETCH(int, version);
        QFETCH(int, revision);
        QFETCH(QString, key);
        QFETCH(bool, exists);
        useStation(version, revision);
        TQV3Setup setup;
        QCOMPARE(setup.defaultSetup.contains(key), exists);
    }

    void defaults_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("version"); // TQV3TestContext::kNoStation: none
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        const QString qv3 = QStringLiteral("Quavon QV3-1");
        const QString k100 = QStringLiteral("Kyrex 100");
        const QString k500 = QStringLiteral("Kyrex 500");
        // No station and unknown firmware give the same number of keys but not the same defaults.
        // TX2 FORMAT is SHEF here, yet Pseudobinary B in the "unknown" row further down, so the
        // two cases must not be merged.
        QTest::newRow("no station: TX2 FORMAT") << qv3 << TQV3TestContext::kNoStation << -1 << "TX2 FORMAT" << "SHEF";
        QTest::newRow("no station: TX1 RADIO") << qv3 << TQV3TestContext::kNoStation << -1 << "TX1 RADIO TYPE" << "Environmental Satellite";
        QTest::newRow("no station: TX2 RADIO") << qv3 << TQV3TestContext::kNoStation << -1 << "TX2 RADIO TYPE" << "Environmental Satellite";
        QTest::newRow("no station: TX3 RADIO") << qv3 << TQV3TestContext::kNoStation << -1 << "TX3 RADIO TYPE" << "None";
        QTest::newRow("no station: TX8 RADIO") << qv3 << TQV3TestContext::kNoStation << -1 << "TX8 RADIO TYPE" << "None";
        QTest::newRow("no station: TX1 LABEL") << qv3 << TQV3TestContext::kNoStation << -1 << "TX1 LABEL" << "Scheduled";
        QTest::newRow("no station: TX2 LABEL") << qv3 << TQV3TestContext::kNoStation << -1 << "TX2 LABEL" << "Random";
        QTest::newRow("no station: TX3 LABEL") << qv3 << TQV3TestContext::kNoStation << -1 << "TX3 LABEL" << "Telemetry3";
        // The number at the end of the key is the transmitter's. Transmitter 2 is the random one
        // by default on this type, and its measurements send the last value, while transmitter 3
        // gets all logged ones.
        QTest::newRow("no station: M5 content 2") << qv3 << TQV3TestContext::kNoStation << -1 << "M5 TX DATA CONTENT2" << "Last";
        QTest::newRow("no station: M5 content 3") << qv3 << TQV3TestContext::kNoStation << -1 << "M5 TX DATA CONTENT3" << "All Logged";
        QTest::newRow("no station: main server") << qv3 << TQV3TestContext::kNoStation << -1 << "TX1 MAIN SERVER" << "ingest.nimbrelcloud.com";
        // The default changes at r2257, and only for some stations: the three rows give SHEF for
        // r2256, and Pseudobinary B for r2257 and for an unknown revision, which again counts as
        // the newest. TX1 FORMAT stays SHEF even with unknown firmware.
        QTest::newRow("8.05 r2256: TX2 FORMAT") << qv3 << 805 << 2256 << "TX2 FORMAT" << "SHEF";
        QTest::newRow("8.05 r2257: TX2 FORMAT") << qv3 << 805 << 2257 << "TX2 FORMAT" << "Pseudobinary B";
        QTest::newRow("8.05 r?: TX2 FORMAT") << qv3 << 805 << -1 << "TX2 FORMAT" << "Pseudobinary B";
        QTest::newRow("unknown: TX2 FORMAT") << qv3 << -1 << -1 << "TX2 FORMAT" << "Pseudobinary B";
        QTest::newRow("unknown: TX1 FORMAT") << qv3 << -1 << -1 << "TX1 FORMAT" << "SHEF";
        // At r2881 the default server host changes and the SECURE keys appear. A default that
        // follows the firmware matters beyond display, since the setup text leaves out values
        // equal to their default; a wrong default would hide or invent an entry.
        QTest::newRow("8.20 r2880: maker host") << qv3 << 820 << 2880 << "TX1 MAIN SERVER" << "data.tavrin.com";
        QTest::newRow("8.20 r2880: no ACCEPT SMS") << qv3 << 820 << 2880 << "ACCEPT SMS" << absent();
        QTest::newRow("8.20 r2880: no SECURE") << qv3 << 820 << 2880 << "TX8 SECURE" << absent();
        QTest::newRow("8.20 r2881: cloud host") << qv3 << 820 << 2881 << "TX8 MAIN SERVER" << "ingest.nimbrelcloud.com";
        QTest::newRow("8.20 r2881: SECURE") << qv3 << 820 << 2881 << "TX8 SECURE" << "Off";
        QTest::newRow("8.43 r3446: no SIM SELECTION") << qv3 << 843 << 3446 << "SIM SELECTION" << absent();
        QTest::newRow("8.43 r3447: SIM SELECTION") << qv3 << 843 << 3447 << "SIM SELECTION" << "SIM Card";
        QTest::newRow("8.43 r3447: CARRIER") << qv3 << 843 << 3447 << "CARRIER FIRMWARE" << "AT&T";
        QTest::newRow("QV3 STATION NAME") << qv3 << -1 << -1 << "STATION NAME" << "Tavrin Quavon 3";
        QTest::newRow("QV3 GPS") << qv3 << -1 << -1 << "GPS ENABLE" << "On";
        QTest::newRow("QV3 baud") << qv3 << -1 << -1 << "RS232 BAUD RATE" << "9600";
        QTest::newRow("QV3 cutoff offset") << qv3 << -1 << -1 << "TX5 SENSOR CUTOFF OFFSET" << "00:01:00";
        // Kind, label, interval, format and data content of transmitter 2 go together. On this
        // type it is random with an interval of 08:00:00; on k100 the rows below expect it to be
        // scheduled, every 01:00:00, in SHEF, like transmitter 1.
        QTest::newRow("QV3 TX2 KIND") << qv3 << -1 << -1 << "TX2 KIND" << "Random";
        QTest::newRow("QV3 TX2 interval") << qv3 << -1 << -1 << "TX2 SCHEDULED INTERVAL" << "08:00:00";
        QTest::newRow("QV3 TX1 interval") << qv3 << -1 << -1 << "TX1 SCHEDULED INTERVAL" << "01:00:00";
        QTest::newRow("measurement label") << qv3 << -1 << -1 << "M32 LABEL" << "Sense32";
        QTest::newRow("error value") << qv3 << -1 << -1 << "M1 LOG ERROR VALUE" << "-99999.00";
        QTest::newRow("input range") << qv3 << -1 << -1 << "M2 INPUT RANGE" << "-39 to +39mV";
        QTest::newRow("alarm roc") << qv3 << -1 << -1 << "M3 ALARM ROC INTERVAL" << "Since Last Meas";
        QTest::newRow("script label") << qv3 << -1 << -1 << "S8 LABEL" << "ScriptTask8";
        QTest::newRow("script interval") << qv3 << -1 << -1 << "S1 SCHEDULED INTERVAL" << "04:00:00";
        QTest::newRow("variable label") << qv3 << -1 << -1 << "GP7 LABEL" << "Variable7";
        QTest::newRow("variable value") << qv3 << -1 << -1 << "GP32 VALUE" << "-1.000000";
        QTest::newRow("whitelist") << qv3 << -1 << -1 << "WHITELIST IP16" << "";
        QTest::newRow("passphrase") << qv3 << -1 << -1 << "WIFI PASSPHRASE" << "Pelmar904";
        QTest::newRow("temp cutoff") << qv3 << -1 << -1 << "CUTOFF TEMP TX LOW" << "-45.0";
        QTest::newRow("Kyrex 100 name") << k100 << -1 << -1 << "STATION NAME" << "Tavrin Kyrex";
        QTest::newRow("Kyrex 100 GPS") << k100 << -1 << -1 << "GPS ENABLE" << "Off";
        QTest::newRow("Kyrex 100 baud") << k100 << -1 << -1 << "RS232 BAUD RATE" << "115200";
        QTest::newRow("Kyrex 100 TX1 radio") << k100 << -1 << -1 << "TX1 RADIO TYPE" << "None";
        QTest::newRow("Kyrex 100 TX2 radio") << k100 << -1 << -1 << "TX2 RADIO TYPE" << "None";
        QTest::newRow("Kyrex 100 TX2 label") << k100 << -1 << -1 << "TX2 LABEL" << "Telemetry2";
        QTest::newRow("Kyrex 100 TX2 kind") << k100 << -1 << -1 << "TX2 KIND" << "Scheduled";
        QTest::newRow("Kyrex 100 TX2 interval") << k100 << -1 << -1 << "TX2 SCHEDULED INTERVAL" << "01:00:00";
        QTest::newRow("Kyrex 100 TX2 format") << k100 << -1 << -1 << "TX2 FORMAT" << "SHEF";
        QTest::newRow("Kyrex 100 cutoff offset") << k100 << -1 << -1 << "TX1 SENSOR CUTOFF OFFSET" << "00:00:00";
        QTest::newRow("Kyrex 100 content 2") << k100 << -1 << -1 << "M9 TX DATA CONTENT2" << "All Logged";
        // Having a default is not the same as applying to the type. Script tasks and variables are
        // in the schema of k100 with their usual values, while the relevance table says that they
        // are not keys for that type.
        QTest::newRow("Kyrex 100 script task") << k100 << -1 << -1 << "S1 TRIGGER" << "Scheduled";
        QTest::newRow("Kyrex 100 variable") << k100 << -1 << -1 << "GP1 LABEL" << "Variable1";
        QTest::newRow("Kyrex 500 TX1 label") << k500 << -1 << -1 << "TX1 LABEL" << "Telemetry1";
    }
    void defaults()
    {
        QFETCH(QString, type);
        QFETCH(int, version);
        QFETCH(int, revision);
        QFETCH(QString, key);
        QFETCH(QString, value);
        m_env->record.type = type;
        useStation(version, revision);
        TQV3Setup setup;
        QCOMPARE(setup.defaultSetup.value(key, absent()), value);
    }

    // The passphrase default is taken from the application settings when the setup is constructed.
    // The setting is removed again before the checks, so they can pass only if the setup kept the
    // value it read.
    void factoryPassphraseIsAConfigurationValue()
    {
        {
            const auto settings = TAppSettings::scopedSettings();
            settings->setValue(QStringLiteral("FactoryWiFiPassphrase"), QStringLiteral("Site-Pass 7"));
        }
        TQV3Setup setup;
        {
            // Removal comes before the first check because a failing QCOMPARE returns from the
            // function at once; placed after it, a failure would leave the setting behind for
            // later tests.
            const auto settings = TAppSettings::scopedSettings();
            settings->remove(QStringLiteral("FactoryWiFiPassphrase"));
        }
        QCOMPARE(setup.defaultSetup.value(QStringLiteral("WIFI PASSPHRASE")), QStringLiteral("Site-Pass 7"));
        // At its factory value the passphrase is not written into a setup text.
        QVERIFY(!setup.nonDefaultsText().contains("WIFI PASSPHRASE"));
    }

    void setDefaultsReplacesTheWholeMap()
    {
        TQV3Setup setup;
        // One key that the eight-transmitter schema does not have and one that it has with another
        // value. If setDefaults() merely added to the map, TX9 ENABLE would survive; if it only
        // filled gaps, the station name would stay "x".
        TNonDefaultsSetup::Map map{{QStringLiteral("TX9 ENABLE"), QStringLiteral("On")},
                                   {QStringLiteral("STATION NAME"), QStringLiteral("x")}};
        setup.setDefaults(map);
        QCOMPARE(map, setup.defaultSetup);
    }

    // The station's own store, built inside the station's constructor: the station counts as present with unknown
    // firmware, 8 transmitters, before it is current and before anything of it may be asked.
    void stationsOwnStoreWhileBuilt()
    {
        useStation(802, 2014); // another, older station is current meanwhile
        // The overrides give answers that must not be used during construction. Both this owner
        // and the current station stand for 8.02 r2014 with 2 transmitters, so asking either of
        // them would give 2334 keys instead of the 3792 expected below.
        struct Owner : TQV3StationInfo
        {
            int schemaFirmwareVersion() const override { return 802; }
            int schemaFirmwareRevision() const override { return 2014; }
            int schemaTxCount() const override { return 2; }
        } owner;
        // The setup is given a pointer to the owner and uses it again in setDefaults(), so the
        // owner has to outlive it. Declaring the owner first ensures that, as locals are destroyed
        // in reverse order.
        TQV3Setup own(&owner);
        QCOMPARE(own.defaultSetup.size(), 3792);
        // The size alone cannot tell unknown firmware from no station, since both have 3792 keys.
        // This default can: without a station it would be SHEF.
        QCOMPARE(own.defaultSetup.value(QStringLiteral("TX2 FORMAT")), QStringLiteral("Pseudobinary B"));
        QVERIFY(own.floatKeys.contains(QStringLiteral("TX8 POWER OUTPUT")));
        // Once built, the owner's answers count: its setup texts are read against its firmware.
        TNonDefaultsSetup::Map map;
        // The same object now gives the smaller schema, because setDefaults() works it out anew
        // from the owner instead of copying the map made in the constructor.
        own.setDefaults(map);
        QCOMPARE(map.size(), 2334);

        TQV3Setup local; // follows the current station
        QCOMPARE(local.defaultSetup.size(), 2334);
    }

    void valuesEqualByKeySet_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("equal");
        // Values of float keys are compared as numbers, and a unit after the number is ignored, so
        // "20.00 V" equals "20". The comparison is still strict: the slope row expects 0.000000001
        // to differ from 0, which rounding to a few decimals would miss.
        QTest::newRow("float 20 = 20.00") << "CUTOFF SYSTEM HIGH" << "20" << "20.00" << true;
        QTest::newRow("float with unit") << "CUTOFF SYSTEM HIGH" << "20.00 V" << "20" << true;
        QTest::newRow("float tiny != 0") << "M1 SLOPE" << "0.000000001" << "0" << false;
        QTest::newRow("float variable") << "GP32 VALUE" << "-1" << "-1.000000" << true;
        QTest::newRow("float power output") << "TX8 POWER OUTPUT" << "0" << "0.000" << true;
        // Integer keys ignore leading zeros and a unit, but "1.0" is not taken as the integer 1.
        // Treating them as floats would turn the LOCAL TIME OFFSET row around.
        QTest::newRow("integer 05 = 5") << "M1 WARMUP" << "05" << "5" << true;
        QTest::newRow("integer max tx time") << "TX3 MAX TX TIME" << "10 s" << "10" << true;
        QTest::newRow("integer 1.0 != 1") << "LOCAL TIME OFFSET" << "1.0" << "1" << false;
        QTest::newRow("text station name") << "STATION NAME" << "North" << "NORTH" << false;
        QTest::newRow("text passphrase") << "WIFI PASSPHRASE" << "abc" << "ABC" << false;
        QTest::newRow("text modem password") << "TX2 MODEM PASSWORD" << "abc" << "ABC" << false;
        QTest::newRow("text units") << "M32 UNITS" << "mm" << "MM" << false;
        QTest::newRow("text SDI command") << "M1 SDI-12 COMMAND" << "m!" << "M!" << false;
        QTest::newRow("other, case ignored") << "TX1 KIND" << "On" << "ON" << true;
        // The value looks like a number, but the key is in none of the sets, so it is compared as
        // text and "2.0" differs from "2". A key needs an entry in a set before its values compare
        // as numbers.
        QTest::newRow("other, numbers as text") << "M1 RIGHT DIGITS" << "2.0" << "2" << false;
    }
    void valuesEqualByKeySet()
    {
        QFETCH(QString, key);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, equal);
        TQV3Setup setup;
        QCOMPARE(setup.valuesEqual(key, a, b), equal);
        // Swapping the arguments must not change the answer; a rule applied to one side only, such
        // as dropping the unit, would fail here.
        QCOMPARE(setup.valuesEqual(key, b, a), equal);
    }

    void keySetsFollowTheTransmitterCount()
    {
        useStation(802, 2014); // 2 transmitters
        TQV3Setup setup;
        QVERIFY(setup.valuesEqual(QStringLiteral("TX2 POWER OUTPUT"), QStringLiteral("1.0"), QStringLiteral("1")));
        // TX3 is in no set now: compared as a text that ignores case.
        QVERIFY(!setup.valuesEqual(QStringLiteral("TX3 POWER OUTPUT"), QStringLiteral("1.0"), QStringLiteral("1")));
        QVERIFY(setup.valuesEqual(QStringLiteral("TX3 FTP PATH"), QStringLiteral("/a"), QStringLiteral("/A")));
        // Only the second term of each sum depends on the transmitters. The float total is 9 + 2 +
        // 256 + 32 = 299; with 8 transmitters that term would be 8 and the total 305. The integer
        // total is 5 + 4 + 64 = 73.
        QCOMPARE(setup.floatKeys.size(), 9 + 2 + 32 * 8 + 32);
        QCOMPARE(setup.integerKeys.size(), 5 + 2 * 2 + 32 * 2);
        // This adds up to 7 + 16 + 160 + 16 + 32 = 231. The first 16 is 8 keys for each of the 2
        // transmitters; the second is 2 keys for each of the 8 script tasks and does not change
        // with the firmware.
        QCOMPARE(setup.textKeys.size(), 7 + 2 * 8 + 32 * 5 + 8 * 2 + 32);
    }

    // What the station keeps as it was typed compares with its letter case: a change of case alone is a change
    // to send, and the station's value in another case is a difference.
    void caseOnlyEditsOfTypedValuesAreChanges_data()
    {
        QTest::addColumn<QString>("key");
        // The key serves as row name and as value. First and last members of the numbered blocks
        // are among them, such as S1 and S8, so a key set filled one block short would be noticed.
        for (const char *key : {"CELL USERNAME", "CELL PASSWORD", "TX1 SERVER USERNAME", "TX8 SERVER PATH", "TX2 LABEL",
                                "TX3 FORMAT FUNCTION", "M7 SCRIPT FUNCTION", "S1 LABEL", "S8 SCRIPT FUNCTION",
                                "GP32 LABEL"})
            QTest::newRow(key) << QString::fromLatin1(key);
    }
    void caseOnlyEditsOfTypedValuesAreChanges()
    {
        QFETCH(QString, key);
        TQV3Setup setup;
        // A setup text entry is an exclamation mark, the key, an equals sign and the value, ended
        // by a carriage return. The held value is in lower case and differs from the new one in
        // its first letter only.
        const QByteArray held = "!" + key.toLatin1() + "=secret\r";
        setup.setSetupText(held);
        // The result must be true, meaning that the value changed. If the key were compared
        // without regard to case, the edit would count as no change and would not be sent.
        QVERIFY(setup.setValue(key, QStringLiteral("Secret")));
        QVERIFY(setup.hasPendingChange(key));
        QCOMPARE(setup.value(key), QStringLiteral("Secret"));

        // Loading the held text again undoes the edit above. Otherwise the setup would already
        // hold the capitalised value and could show no difference to the text on the next line.
        setup.setSetupText(held);
        QCOMPARE(setup.getDifferencesToText("!" + key.toLatin1() + "=Secret\r").size(), 1);
    }

    void secretKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("secret");
        QTest::newRow("cell password") << "CELL PASSWORD" << true;
        QTest::newRow("sim pin") << "CELL SIM PIN" << true;
        QTest::newRow("server password") << "TX8 SERVER PASSWORD" << true;
        QTest::newRow("wifi passphrase") << "WIFI PASSPHRASE" << true;
        QTest::newRow("cell username") << "CELL USERNAME" << false;
        QTest::newRow("apn") << "CELL APN" << false;
    }
    void secretKeys()
    {
        QFETCH(QString, key);
        QFETCH(bool, secret);
        TQV3Setup setup;
        QCOMPARE(setup.isSecretKey(key), secret);
    }

    void secretValuesMaskedInDifferences()
    {
        TQV3Setup setup;
        // Written straight into the program map, while the station map keeps its defaults, so both
        // keys must turn up as differences.
        setup.programSetup[QStringLiteral("WIFI PASSPHRASE")] = QStringLiteral("hunter22");
        setup.programSetup[QStringLiteral("TX1 SERVER PASSWORD")] = QStringLiteral("s3cret");
        const QString lines = setup.getDifferences().join(QLatin1Char('\n'));
        // The key has to be listed although its value is hidden; dropping the whole line would
        // conceal that the two sides differ. The last check covers the factory passphrase, because
        // a difference has two sides and the old value must be masked as well as the new one.
        QVERIFY(lines.contains(QLatin1String("WIFI PASSPHRASE")));
        QVERIFY(!lines.contains(QLatin1String("hunter22")));
        QVERIFY(!lines.contains(QLatin1String("s3cret")));
        QVERIFY(!lines.contains(QLatin1String("Pelmar904")));
    }

    void relevance_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("relevant");
        const QString sdi = QStringLiteral("Quavon QV3-SDI");
        const QString lite = QStringLiteral("Quavon QV3-Lite");
        const QString xmtr = QStringLiteral("Quavon QV3-XMTR");
        const QString k500 = QStringLiteral("Kyrex 500");
        const QString k100 = QStringLiteral("Kyrex 100");
        // Warmup belongs to the analog group according to isAnalogKey(), yet it applies to this
        // type, while the other analog keys listed here do not. Excluding the analog group as a
        // whole would lose it.
        QTest::newRow("SDI warmup") << sdi << "M1 WARMUP" << true;
        QTest::newRow("SDI analog type") << sdi << "M1 ANALOG TYPE" << false;
        QTest::newRow("SDI input range") << sdi << "M1 INPUT RANGE" << false;
        QTest::newRow("SDI RS-232 protocol") << sdi << "MODBUS RS232 PROTOCOL" << false;
        // The RS-232 Modbus keys are split for this type: baud rate and slave enable apply, the
        // protocol does not. A rule on the common start of the key cannot tell them apart.
        QTest::newRow("SDI RS-232 baud rate") << sdi << "MODBUS RS232 BAUDRATE" << true;
        QTest::newRow("SDI RS-232 slave") << sdi << "MODBUS RS232 SLAVE ENABLE" << true;
        QTest::newRow("SDI cell slave") << sdi << "MODBUS CELL SLAVE ENABLE" << false;
        QTest::newRow("SDI RS-485") << sdi << "MODBUS RS485 PARITY" << false;
        QTest::newRow("SDI accumulation") << sdi << "M4 ACCU RESET DAY" << false;
        QTest::newRow("SDI wind") << sdi << "M4 SPEED INDEX" << false;
        QTest::newRow("SDI digital") << sdi << "M4 DEBOUNCE" << false;
        QTest::newRow("SDI passphrase") << sdi << "WIFI PASSPHRASE" << false;
        QTest::newRow("SDI PREF1") << sdi << "PREF1" << false;
        QTest::newRow("SDI main server") << sdi << "TX2 MAIN SERVER" << false;
        QTest::newRow("SDI skip first missing") << sdi << "TX2 SKIP FIRST MISSING" << true;
        QTest::newRow("SDI power output") << sdi << "TX1 POWER OUTPUT" << true;
        QTest::newRow("SDI outputs") << sdi << "OUTPUT1 CONTROL" << false;
        QTest::newRow("SDI usb") << sdi << "USB DRIVE GETS LOG FROM" << false;
        QTest::newRow("SDI script task") << sdi << "S1 ACTIVE" << true;
        QTest::newRow("SDI modbus measurement") << sdi << "M1 MODBUS PORT" << true;
        // The accumulation keys apply here but not to the SDI type, and for script tasks,
        // variables and script functions it is the other way round. Neither list of excluded keys
        // contains the other.
        QTest::newRow("Lite accumulation") << lite << "M4 ACCU RESET DAY" << true;
        QTest::newRow("Lite accumulation reset") << lite << "M4 ACCUMULATION RESET" << true;
        QTest::newRow("Lite script task") << lite << "S1 ACTIVE" << false;
        QTest::newRow("Lite variable") << lite << "GP1 VALUE" << false;
        QTest::newRow("Lite use script") << lite << "M1 USE SCRIPT" << false;
        QTest::newRow("Lite format function") << lite << "TX1 FORMAT FUNCTION" << false;
        QTest::newRow("Lite warmup") << lite << "M1 WARMUP" << true;
        QTest::newRow("Kyrex 500 GPS") << k500 << "GPS ENABLE" << false;
        QTest::newRow("Kyrex 500 power output") << k500 << "TX1 POWER OUTPUT" << false;
        QTest::newRow("Kyrex 500 channel") << k500 << "TX4 SCD CHANNEL" << false;
        QTest::newRow("Kyrex 500 output 2") << k500 << "OUTPUT2 CONTROL" << true;
        QTest::newRow("Kyrex 500 script task") << k500 << "S1 ACTIVE" << true;
        QTest::newRow("Kyrex 100 GPS") << k100 << "GPS ENABLE" << false;
        QTest::newRow("Kyrex 100 output 2") << k100 << "OUTPUT2 CONTROL" << false;
        QTest::newRow("Kyrex 100 output 1") << k100 << "OUTPUT1 CONTROL" << true;
        QTest::newRow("Kyrex 100 script task") << k100 << "S3 LABEL" << false;
        QTest::newRow("Kyrex 100 variable") << k100 << "GP2 LABEL" << false;
        QTest::newRow("Kyrex 100 script function") << k100 << "M1 SCRIPT FUNCTION" << false;
        QTest::newRow("Kyrex 100 file expiry") << k100 << "TX1 FILE EXPIRY PERIOD" << false;
        QTest::newRow("Kyrex 100 main server") << k100 << "TX1 MAIN SERVER" << true;
        QTest::newRow("XMTR measurement") << xmtr << "M1 LABEL" << false;
        QTest::newRow("XMTR modbus") << xmtr << "MODBUS RS232 BAUDRATE" << false;
        QTest::newRow("XMTR satellite id") << xmtr << "TX1 SATELLITE ID" << true;
        QTest::newRow("XMTR custom format") << xmtr << "TX1 CUSTOM SCRIPT FORMAT" << true;
        QTest::newRow("XMTR protocol") << xmtr << "TX1 PROTOCOL" << false;
        QTest::newRow("XMTR script task") << xmtr << "S1 ACTIVE" << true;
        QTest::newRow("XMTR GPS") << xmtr << "GPS ENABLE" << true;
        QTest::newRow("unknown key") << sdi << "TX1 LISTEN PORT" << false;
    }
    void relevance()
    {
        QFETCH(QString, type);
        QFETCH(QString, key);
        QFETCH(bool, relevant);
        m_env->record.type = type;
        TQV3Setup setup;
        QCOMPARE(setup.isKeyForStationType(key), relevant);
        // The type is changed before the second round of checks, so each type-specific function
        // has to answer from the key alone. One that looked at the current station type would now
        // answer for the wrong type.
        m_env->record.type = QStringLiteral("Quavon QV3-1");
        if (type == QLatin1String("Kyrex 100"))
            QCOMPARE(setup.isKeyForKyrex100(key), relevant);
        else if (type == QLatin1String("Quavon QV3-SDI"))
            QCOMPARE(setup.isKeyForQv3Sdi(key), relevant);
        else if (type == QLatin1String("Quavon QV3-XMTR"))
            QCOMPARE(setup.isKeyForQv3Xmtr(key), relevant);
        else if (type == QLatin1String("Quavon QV3-Lite"))
            QCOMPARE(setup.isKeyForQv3Lite(key), relevant);
    }

    // How many keys of the newest schema (8 transmitters) do not apply to each type: the groups named for the
    // types, counted over every block.
    void irrelevantKeyCounts_data()
    {
        // The sums come to 121, 338, 606, 670 and 3332 in the order of the rows. In them 48 is 6
        // keys for each of 8 script tasks, and 64 is 2 keys for each of 32 variables. Whoever adds
        // a key to a numbered block must correct the term of every type it does not apply to, by
        // the size of the block.
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("irrelevant");
        // GPS ENABLE and 15 satellite keys of every transmitter.
        QTest::newRow("Kyrex 500") << "Kyrex 500" << 1 + 15 * 8;
        // Those, OUTPUT2 CONTROL, script tasks, variables, two script keys per measurement, five per transmitter.
        QTest::newRow("Kyrex 100") << "Kyrex 100" << 121 + 1 + 48 + 64 + 2 * 32 + 5 * 8;
        // 62 station-level keys, 16 per transmitter, 13 per measurement.
        QTest::newRow("Quavon QV3-SDI") << "Quavon QV3-SDI" << 62 + 16 * 8 + 13 * 32;
        // As SDI without the 4 accumulation keys, with the script keys.
        QTest::newRow("Quavon QV3-Lite") << "Quavon QV3-Lite" << 606 - 4 * 32 + 48 + 64 + 2 * 32 + 2 * 8;
        // Every measurement key, 50 communication, 15 Modbus, 2 output and 1 USB key, 16 per transmitter.
        QTest::newRow("Quavon QV3-XMTR") << "Quavon QV3-XMTR" << 32 * 98 + 50 + 15 + 2 + 1 + 16 * 8;
        QTest::newRow("Quavon QV3-1") << "Quavon QV3-1" << 0;
        // A type name that matches none of the known ones filters nothing, so all keys count as
        // applying to it.
        QTest::newRow("other type") << "Kyrex" << 0;
    }
    void irrelevantKeyCounts()
    {
        QFETCH(QString, type);
        QFETCH(int, irrelevant);
        m_env->record.type = type;
        TQV3Setup setup;
        // Walks the program map, which holds every key of the schema right after construction.
        // Unlike the relevance table, this also catches a rule that excludes too much in a block
        // nobody listed.
        int count = 0;
        for (auto it = setup.programSetup.cbegin(); it != setup.programSetup.cend(); ++it)
            count += setup.isKeyForStationType(it.key()) ? 0 : 1;
        QCOMPARE(count, irrelevant);
    }

    void keyGroups_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("groups");
        QTest::newRow("GPS ENABLE") << "GPS ENABLE" << "satellite";
        QTest::newRow("lower case") << "tx1 power output" << "satellite";
        QTest::newRow("script task") << "S2 TRIGGER" << "script";
        QTest::newRow("use script") << "m12 use script" << "script";
        // A key may belong to more than one group. The expected text names them in the order of
        // the checks in keyGroups(), so moving those checks means rewriting this row.
        QTest::newRow("data source") << "TX1 DATA SOURCE" << "script communication";
        QTest::newRow("cell key") << "MODBUS CELL SLAVE ENABLE" << "communication";
        QTest::newRow("usb") << "USB DRIVE GETS LOG FROM" << "usb";
        QTest::newRow("accumulation") << "M1 ACCUMULATION RESET" << "accumulation";
        QTest::newRow("warmup is analog") << "M1 WARMUP" << "analog";
        // The measurement groups heed letter case, although isMeasurementKey() accepts "m3 label".
        // The script and satellite groups do not heed it, as the rows with "m12 use script" and
        // "tx1 power output" show.
        QTest::newRow("lower-case m is no measurement group") << "m1 warmup" << "";
        QTest::newRow("digital") << "M1 DC HIGH OR AC LOW" << "digital";
        QTest::newRow("wind") << "M1 DIRECTION INDEX" << "wind";
        QTest::newRow("plain") << "STATION NAME" << "";
    }
    void keyGroups()
    {
        QFETCH(QString, key);
        QFETCH(QString, groups);
        QStringList found;
        if (TQV3Setup::isScriptKey(key))
            found << "script";
        if (TQV3Setup::isSatelliteKey(key))
            found << "satellite";
        if (TQV3Setup::isCommunicationKey(key))
            found << "communication";
        if (TQV3Setup::isUsbDriveKey(key))
            found << "usb";
        if (TQV3Setup::isAccumulationKey(key))
            found << "accumulation";
        if (TQV3Setup::isAnalogKey(key))
            found << "analog";
        if (TQV3Setup::isDigitalKey(key))
            found << "digital";
        if (TQV3Setup::isWindKey(key))
            found << "wind";
        QCOMPARE(found.join(QLatin1Char(' ')), groups);
    }

    void satelliteIdsKeptEqual_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("tx1");
        QTest::addColumn<QString>("tx2");
        QTest::addColumn<QString>("tx3");
        // Transmitters 1 and 2 share one satellite id: an entry for either sets both, here to
        // 1234ABCD, while transmitter 3 keeps its default FFFFFFFF. The row "TX3 alone" checks the
        // opposite direction, where 42 must not spread to the pair.
        QTest::newRow("QV3: TX1 sets both") << "Quavon QV3-1" << "!TX1 SATELLITE ID=1234ABCD" << "1234ABCD" << "1234ABCD"
                                            << "FFFFFFFF";
        QTest::newRow("QV3: TX2 sets both") << "Quavon QV3-1" << "!TX2 SATELLITE ID=5678" << "5678" << "5678"
                                            << "FFFFFFFF";
        // A type without satellite ids has neither twin: the line is left out whole.
        QTest::newRow("Kyrex 500: neither") << "Kyrex 500" << "!TX1 SATELLITE ID=1234ABCD" << "FFFFFFFF"
                                            << "FFFFFFFF" << "FFFFFFFF";
        QTest::newRow("Kyrex 100: neither") << "Kyrex 100" << "!TX2 SATELLITE ID=5678" << "FFFFFFFF" << "FFFFFFFF"
                                            << "FFFFFFFF";
        QTest::newRow("TX3 alone") << "Quavon QV3-1" << "!TX3 SATELLITE ID=42" << "FFFFFFFF" << "FFFFFFFF" << "42";
    }
    void satelliteIdsKeptEqual()
    {
        QFETCH(QString, type);
        QFETCH(QString, line);
        QFETCH(QString, tx1);
        QFETCH(QString, tx2);
        QFETCH(QString, tx3);
        m_env->record.type = type;
        TQV3Setup setup;
        TNonDefaultsSetup::Map map;
        // The map goes in empty and comes out with defaults for the keys that the text does not
        // name, so the ids left alone can be checked too. The line has no carriage return at its
        // end; the last entry is read without one.
        setup.parseSetupText(map, line.toUtf8());
        QCOMPARE(map.value(QStringLiteral("TX1 SATELLITE ID")), tx1);
        QCOMPARE(map.value(QStringLiteral("TX2 SATELLITE ID")), tx2);
        QCOMPARE(map.value(QStringLiteral("TX3 SATELLITE ID")), tx3);
    }

    void irrelevantKeysOfAParsedTextKeepTheirDefaults()
    {
        m_env->record.type = QStringLiteral("Quavon QV3-SDI");
        TQV3Setup setup;
        TNonDefaultsSetup::Map map;
        // Four entries with two outcomes. The analog type and WIFI ENABLE are known keys that do
        // not apply to this type, so their values are dropped and the defaults stay. The warmup
        // applies and is taken. The listen port is kept as given, although the relevance table
        // lists it as an unknown key that does not apply.
        setup.parseSetupText(map, "!M1 ANALOG TYPE=Diff 39mV\r!M1 WARMUP=5\r!TX1 LISTEN PORT=8000\r!WIFI ENABLE=Off\r");
        QCOMPARE(map.value(QStringLiteral("M1 ANALOG TYPE")), QStringLiteral("0-5V A"));
        QCOMPARE(map.value(QStringLiteral("WIFI ENABLE")), QStringLiteral("On"));
        QCOMPARE(map.value(QStringLiteral("M1 WARMUP")), QStringLiteral("5"));
        QCOMPARE(map.value(QStringLiteral("TX1 LISTEN PORT")), QStringLiteral("8000"));
        // An editor's own setting is not filtered.
        QVERIFY(setup.setValue(QStringLiteral("M1 ANALOG TYPE"), QStringLiteral("0-2.5V A")));
    }
};

// QtTest finds the slots through the meta-object. Because the Q_OBJECT class is declared in a
// source file and not in a header, the generated moc code has to be included after the class;
// without it the meta-object would be undefined when linking.
QUILLMAR_TEST_MAIN(TestTQV3Setup)
#include "tst_tqv3setup.moc"
