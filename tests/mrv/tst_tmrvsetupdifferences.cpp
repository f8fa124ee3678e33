/*
 * Compares two setups, the program's and the station's, and checks the exact lines that describe
 * how they differ. Both start from the factory defaults, then each table row applies one function
 * that changes either or both, and the resulting list has to match line by line, blank closing
 * lines included. Further tests repeat this under a German translator and call the comparison of a
 * single channel directly. The rows also record what the comparison leaves out, so a change to its
 * rules shows up as a failing row.
 */
#include "tlogcapture.h"
#include "tmrvactionmodule.h"
#include "tmrvextremesmodule.h"
#include "tmrvlimitmodule.h"
#include "tmrvmaintenancewindowmodule.h"
#include "tmrvmeanmodule.h"
#include "tmrvscalingmodule.h"
#include "tmrvsetup.h"
#include "tmrvsmscommandquerymodule.h"
#include "tmrvstoragedeltamodule.h"
#include "tmrvtxmodule.h"
#include "tmrvwatertemperaturesensormodule.h"
#include "ttestenv.h"

#include <QScopeGuard>
#include <QTranslator>
#include <QtTest>

#include <functional>

namespace {

// Changes the program's and the station's setups, both starting as a new logger's.
using Change = std::function<void(TMrvSetup &program, TMrvSetup &station)>;

// Takes the channel's number counted from 1, as the M1, M2 headers do, and returns the list inside
// the setup, so modules appended to it change that setup. The number has to exist, as nothing here
// checks it.
TMrvChannel &channel(TMrvSetup &setup, int number)
{
    return *setup.channels[number - 1];
}

// The module is returned bare; the callers append it to a channel at once, so that it does not go
// astray.
TMrvLimitModule *limit(float value)
{
    auto *module = new TMrvLimitModule;
    module->limitValue = value;
    return module;
}

} // namespace

// Lets the function type travel through a QtTest column. The macro specialises a Qt template and
// so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Change)

class TestTMrvSetupDifferences : public QObject
{
    Q_OBJECT

private slots:
    void differences_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QStringList>("expected");

        // The lambda is wrapped in Change because QtTest takes the type of each streamed value
        // literally and requires it to be the column's type; a bare lambda has a type of its own.
        QTest::newRow("equal setups") << Change([](TMrvSetup &, TMrvSetup &) {}) << QStringList();
        QTest::newRow("maintenance window values and COM interfaces are not shown")
            << Change([](TMrvSetup &program, TMrvSetup &station) {
                   // Both sides get one window, so the counts agree and just the variant differs.
                   program.maintenanceWindows << new TMrvMaintenanceWindowModule;
                   station.maintenanceWindows << new TMrvMaintenanceWindowModule;
                   station.maintenanceWindows.first()->variant = 5;
                   program.comInterface2.variant = 7;
               })
            << QStringList();
        QTest::newRow("single module outside a channel")
            << Change([](TMrvSetup &program, TMrvSetup &) { program.timeSync.enabled = 0; })
            << QStringList{"-- Timesync settings --", "Enabled: Quillmar = 0, Station = 1", ""};
        QTest::newRow("scaling of one channel")
            << Change([](TMrvSetup &program, TMrvSetup &) {
                   // Index 3 holds the scaling module in the default channels 1 and 2, behind the
                   // head, the trigger and the sensor. The cast depends on that order.
                   static_cast<TMrvScalingModule *>(channel(program, 2).at(3))->slope = 2.0f;
               })
            << QStringList{"-- M2 settings --", "Slope: Quillmar = 2, Station = 1", ""};
        QTest::newRow("channel counts differ: no channel compared")
            << Change([](TMrvSetup &program, TMrvSetup &station) {
                   // The changed slope is a decoy: it would give an M1 block if channels were
                   // compared in spite of the differing counts.
                   static_cast<TMrvScalingModule *>(channel(program, 1).at(3))->slope = 2.0f;
                   // Each channel is emptied before its list is deleted, because deleting a list
                   // of pointers leaves the modules behind. Two channels go from the station and
                   // one from the program, which gives 3 against 4.
                   TMrvSetup::clearChannel(channel(station, 5));
                   delete station.channels.takeLast();
                   TMrvSetup::clearChannel(channel(station, 4));
                   delete station.channels.takeLast();
                   TMrvSetup::clearChannel(channel(program, 5));
                   delete program.channels.takeLast();
               })
            << QStringList{"Measurement count: Quillmar = 4, Station = 3", ""};
        QTest::newRow("structure example: mean, transmissions, SMS listening, actions")
            << Change([](TMrvSetup &program, TMrvSetup &station) {
                   channel(program, 2) << new TMrvMeanModule;
                   program.transmissions << new TMrvTxModule << new TMrvTxModule;
                   station.transmissions << new TMrvTxModule;
                   // The SMS listening line comes without a header or a closing blank line, so the
                   // action header follows it directly in the expected list.
                   station.smsCommandQuery = new TMrvSmsCommandQueryModule;
                   program.actions << new TMrvActionModule;
               })
            << QStringList{"-- M2 settings --",
                           "Averaging: Quillmar = ON, Station = OFF",
                           "",
                           "Transmission count: Quillmar = 2, Station = 1",
                           "",
                           "SMS Listening: Quillmar: OFF, Station: ON",
                           "-- Action settings --",
                           "Action count: Quillmar = 1, Station = 0",
                           ""};
        QTest::newRow("SMS listening only in the program")
            << Change([](TMrvSetup &program, TMrvSetup &) {
                   program.smsCommandQuery = new TMrvSmsCommandQueryModule;
               })
            << QStringList{"SMS Listening: Quillmar: ON, Station: OFF"};
        QTest::newRow("extra module at the end of a channel gives no line")
            << Change([](TMrvSetup &program, TMrvSetup &) { channel(program, 1) << new TMrvExtremesModule; })
            << QStringList();
        QTest::newRow("two limits against one: first compared, then limits differ")
            << Change([](TMrvSetup &program, TMrvSetup &station) {
                   // Limits are paired in order of appearance: 2 meets 1 and gives the value line,
                   // while 3 has no partner and gives the closing remark.
                   channel(program, 1) << limit(2.0f) << limit(3.0f);
                   channel(station, 1) << limit(1.0f);
               })
            << QStringList{"-- M1 settings --", "Value: Quillmar = 2, Station = 1", "Limits differ", ""};
        QTest::newRow("equal limits on different sides of the mean")
            << Change([](TMrvSetup &program, TMrvSetup &station) {
                   // Value and count agree here, so the difference can come just from the limit
                   // standing before the mean on one side and after it on the other.
                   channel(program, 1) << limit(1.0f) << new TMrvMeanModule;
                   channel(station, 1) << new TMrvMeanModule << limit(1.0f);
               })
            << QStringList{"-- M1 settings --", "Limits differ", ""};
        QTest::newRow("fourth limit pair is never compared")
            << Change([](TMrvSetup &program, TMrvSetup &station) {
                   // Three equal pairs come first, so that 9 against 8 becomes the fourth pair and
                   // yields no line.
                   for (int i = 0; i < 3; ++i) {
                       channel(program, 1) << limit(1.0f);
                       channel(station, 1) << limit(1.0f);
                   }
                   channel(program, 1) << limit(9.0f);
                   channel(station, 1) << limit(8.0f);
               })
            << QStringList();
        QTest::newRow("storage delta only at the station")
            << Change([](TMrvSetup &, TMrvSetup &station) {
                   auto *delta = new TMrvStorageDeltaModule;
                   // The program has no such module, so the comparison shows 0 for it next to the
                   // station's 0.5, in addition to the ON and OFF line.
                   delta->storageDelta = 0.5f;
                   channel(station, 3) << delta;
               })
            << QStringList{"-- M3 settings --", "Storage delta: Quillmar = OFF, Station =ON",
                           "Storage delta: Quillmar = 0, Station = 0.5", ""};
    }

    void differences()
    {
        QFETCH(Change, change);
        QFETCH(QStringList, expected);
        TMrvSetup program;
        TMrvSetup station;
        program.setDefaults();
        station.setDefaults();
        // Runs after both setDefaults calls, since those replace the channels a change works on.
        // The object that differences is called on appears as Quillmar, the argument as Station.
        change(program, station);
        QCOMPARE(program.differences(station), expected);
    }

    // In German the whole list reads German, the channel headers and counts included; only the logger's own
    // words and the fixed texts stay as they are.
    void inGerman()
    {
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(QUILLMAR_BUILD_DIR "/Translations/quillmar_de.qm")));
        QCoreApplication::installTranslator(&german);
        // QCOMPARE leaves the function when it fails. The guard takes the translator out on that
        // path too, so that later tests still see untranslated text.
        const auto back = qScopeGuard([&german] { QCoreApplication::removeTranslator(&german); });
        TMrvSetup program;
        TMrvSetup station;
        program.setDefaults();
        station.setDefaults();
        // Just the program has a limit, so there is no pair to compare and the block holds the
        // remark about differing limits without a value line.
        channel(program, 1) << limit(2.0f);
        channel(program, 2) << new TMrvMeanModule;
        program.transmissions << new TMrvTxModule << new TMrvTxModule;
        station.transmissions << new TMrvTxModule;
        program.actions << new TMrvActionModule;
        QCOMPARE(program.differences(station),
                 (QStringList{"-- M1 Einstellungen --", "Grenzwerte unterscheiden sich", "", "-- M2 Einstellungen --",
                              "Mittelung: Quillmar = EIN, Station = AUS", "", "Anzahl Übertragungen: Quillmar = 2, "
                              "Station = 1", "", "-- Aktionseinstellungen --", "Anzahl Aktionen: Quillmar = 1, "
                              "Station = 0", ""}));
    }

    // Modules of different kinds at one position give a line and a log entry; the pairs after them are
    // still compared.
    void differentKindsAtOnePosition()
    {
        TMrvSetup program;
        TMrvSetup station;
        program.setDefaults();
        station.setDefaults();
        TMrvChannel &first = *program.channels.first();
        // The list holds bare pointers, so the old sensor is deleted by hand before its place is
        // filled; until the next line the entry must not be read.
        delete first[2];
        first[2] = new TMrvWaterTemperatureSensorModule;
        // Lies one position behind the mismatch, so its line proves that the comparison goes on
        // after it.
        static_cast<TMrvScalingModule *>(first.at(3))->offset = 1.5f;

        TLogCapture log;
        // Called for one channel, the comparison returns bare lines without the header and the
        // closing blank line that differences puts around them.
        QCOMPARE(TMrvSetup::channelDifferences(first, *station.channels.first()),
                 (QStringList{"Module: Quillmar = 321, Station = 320", "Offset: Quillmar = 1.5, Station = 0"}));
        QVERIFY(log.contains("Unexpected diff in channel structure: Quillmar = 321, Station = 320"));
    }
};

QUILLMAR_TEST_MAIN(TestTMrvSetupDifferences)

#include "tst_tmrvsetupdifferences.moc"
