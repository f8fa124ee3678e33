/*
 * Builds TMrvSetup objects in memory, edits them through their own methods and checks what the
 * edits leave behind. The tests start from the factory defaults or from a few hand-placed servers
 * and transmissions, then create, insert, remove or delete items. The main concern is numbering:
 * channels, servers and transmissions refer to each other by 1-based position with 0 for none, so
 * a deletion has to shift the references that lie behind it. Each test makes its objects locally,
 * so the tests do not depend on their order. Refused calls are checked through the captured log.
 */
#include "tlogcapture.h"
#include "tmrvactionmodule.h"
#include "tmrvchannelmodule.h"
#include "tmrvinstantaneousmodule.h"
#include "tmrvipserversmodule.h"
#include "tmrvmodulecatalogue.h"
#include "tmrvpressuresensormodule.h"
#include "tmrvprocessedvaluesensormodule.h"
#include "tmrvsetup.h"
#include "tmrvsmscommandquerymodule.h"
#include "tmrvsmstxmodule.h"
#include "tmrvtriggermodule.h"
#include "tmrvtxmodule.h"
#include "ttestenv.h"

#include <QtTest>

#include <memory>
#include <typeinfo>

namespace {

// Function codes of a channel's modules, in list order.
QList<quint32> codes(const TMrvChannel &channel)
{
    // Order is kept, so comparing the result with a literal list also catches a module that has
    // moved, not just one that is absent or extra.
    QList<quint32> result;
    for (const TMrvModule *module : channel)
        result << module->functionCode;
    return result;
}

// A setup with the given server count and two transmissions, each server slot set as given.
void setUpServers(TMrvSetup &setup, int serverCount, const QVector<QVector<quint32>> &serverSlots)
{
    // Servers come first so that the numbers in serverSlots have something to name: slot value 1
    // means ipServers.at(0), and 0 is an empty slot. The numbers are not checked here, so a caller
    // has to keep them within serverCount.
    for (int i = 0; i < serverCount; ++i)
        setup.ipServers.append(new TMrvIpServersModule);
    for (const QVector<quint32> &servers : serverSlots) {
        auto *transmission = new TMrvTxModule;
        // Replaces the whole slot list, so the transmission has exactly as many slots as the
        // caller wrote.
        transmission->servers = servers;
        setup.transmissions.append(transmission);
    }
}

} // namespace

class TestTMrvSetup : public QObject
{
    Q_OBJECT

private slots:
    // Every catalogue kind is made by its class, with its own code and defaults; other codes give none.
    void createModuleCoversTheCatalogue()
    {
        for (const TMrvModuleKind &kind : TMrvModuleCatalogue::kinds()) {
            // createModule hands back a bare pointer that the caller has to delete; the unique_ptr
            // does so even when one of the checks below returns early.
            std::unique_ptr<TMrvModule> module(TMrvSetup::createModule(kind.functionCode));
            QVERIFY2(module, kind.className);
            QCOMPARE(module->functionCode, kind.functionCode);
            QCOMPARE(module->variant, kind.defaultVariant);
            // The text of typeid names differs between compilers, some of which put a length or a
            // keyword before the class name, so the test looks for the name inside the text
            // instead of comparing the two.
            QVERIFY(QByteArray(typeid(*module).name()).contains(kind.className));
        }
        // Pins the number of kinds: adding one to the catalogue or dropping one fails here until
        // this figure is changed as well.
        QCOMPARE(TMrvModuleCatalogue::kinds().size(), 29);
        // A code the catalogue does not list gives a null pointer, which callers have to test
        // before using the module.
        QVERIFY(!TMrvSetup::createModule(281));
        QVERIFY(!TMrvSetup::createModule(0));
    }

    void newLoggerDefaults()
    {
        TMrvSetup setup;
        // A constructed setup holds no channels and no change time. Both appear with setDefaults,
        // so code that needs a usable logger has to call it first.
        QVERIFY(setup.channels.isEmpty());
        QVERIFY(setup.configChangeTime.isNull());
        setup.setDefaults();
        QStringList numbers;
        for (const TMrvChannel *channel : setup.channels)
            numbers << TMrvSetup::channelNumber(*channel);
        QCOMPARE(numbers, (QStringList{"0001", "0002", "UBAT", "PBAT", "RSSI"}));
        QCOMPARE(TMrvSetup::channelName(*setup.channels.at(0)), QStringLiteral("Distance to Water"));
        QCOMPARE(codes(*setup.channels.at(0)), (QList<quint32>{304, 306, 320, 416, 305, 420, 384}));
        QCOMPARE(codes(*setup.channels.at(2)), (QList<quint32>{304, 306, 322, 305, 384}));
        QCOMPARE(TMrvSetup::channelUnit(*setup.channels.at(2)), QStringLiteral("V"));
        QCOMPARE(TMrvSetup::channelRightDigits(*setup.channels.at(2)), 2u);
        QCOMPARE(TMrvSetup::channelUnit(*setup.channels.at(3)), QStringLiteral("mAh"));
        QVERIFY(setup.configChangeTime.isValid());
        QCOMPARE(setup.comDevice2.name, QStringLiteral("Internal modem"));
        QCOMPARE(setup.comDevice2.interfaceInstance, 2u);
        QCOMPARE(setup.comInterface2.interfaceKind, 1u);
        QCOMPARE(setup.ipConnection.deviceInstance, 2u);

        // The distance channel carries its pressure sensor's unit, and only it sets the observation flags.
        const TMrvChannel &distance = *setup.channels.at(0);
        // The cast relies on code 320 belonging to the pressure sensor class. findModule gives
        // null when a channel has no such module, so the code and the channel must match here.
        auto *pressure = static_cast<TMrvPressureSensorModule *>(TMrvSetup::findModule(distance, 320));
        QCOMPARE(TMrvSetup::channelUnit(distance), pressure->unitText());
        QCOMPARE(int(TMrvSetup::channelRightDigits(distance)), pressure->unitRightDigits());
        QCOMPARE(static_cast<TMrvInstantaneousModule *>(TMrvSetup::findModule(distance, 305))->observationEnabled, 1u);
        QCOMPARE(static_cast<TMrvInstantaneousModule *>(
                     TMrvSetup::findModule(*setup.channels.at(1), 305))->observationEnabled, 0u);
        QCOMPARE(static_cast<TMrvTriggerModule *>(TMrvSetup::findModule(*setup.channels.at(4), 306))
                     ->samplingInterval, 86400u);
        // Compared with the sensor's own unit instead of a fixed answer, so the check holds
        // whichever unit is the default.
        QCOMPARE(setup.usesMetricUnits(), pressure->unitText() == QLatin1String("m"));
        pressure->levelUnit = 2; // ft
        // Nothing is called between the change and this check, so the answer has to be worked out
        // from the sensor's present unit and not remembered from before.
        QVERIFY(!setup.usesMetricUnits());
    }

    // The per-channel modules carry the channel's number; the special identifiers belong to their positions.
    void channelNumbering()
    {
        TMrvSetup setup;
        // The unique_ptr deletes only the list, not the modules its raw pointers name. That is why
        // clearChannel has to run while the list still exists.
        std::unique_ptr<TMrvChannel> supply(setup.createSupplyVoltageChannel(6));
        QCOMPARE(TMrvSetup::channelNumber(**&supply), QStringLiteral("0006"));
        // The head module keeps variant 1 whatever the channel's number is. The loop below
        // therefore starts at index 1, where the variants have to be 6.
        QCOMPARE(supply->at(0)->variant, 1u);
        for (int i = 1; i < supply->size(); ++i)
            QCOMPARE(supply->at(i)->variant, 6u);
        TMrvSetup::clearChannel(*supply);
        QVERIFY(supply->isEmpty());

        // Without channels the processed value has no unit; with one it takes channel 1's.
        std::unique_ptr<TMrvChannel> alone(setup.createProcessedValueChannel(1));
        QCOMPARE(TMrvSetup::channelUnit(*alone), QString());
        TMrvSetup::clearChannel(*alone);
        // This channel is made with number 3 but stands first in the list. The processed value's
        // input channel 1 is thus a list position, and it picks up the V and the 2 digits from
        // here. The order of the two appends matters, since the unit is looked up in the channels
        // already present.
        setup.channels.append(setup.createSupplyVoltageChannel(3));
        setup.channels.append(setup.createProcessedValueChannel(2));
        QCOMPARE(TMrvSetup::channelUnit(*setup.channels.at(1)), QStringLiteral("V"));
        QCOMPARE(TMrvSetup::channelRightDigits(*setup.channels.at(1)), 2u);
        QCOMPARE(static_cast<TMrvProcessedValueSensorModule *>(
                     TMrvSetup::findModule(*setup.channels.at(1), 327))->inputChannel, 1u);
        // Number 3 gave this supply channel the identifier UBAT, where number 6 above gave 0006.
        // The search respects case.
        QVERIFY(setup.isChannelNumberUsed("UBAT"));
        QVERIFY(!setup.isChannelNumberUsed("ubat"));
        QVERIFY(setup.hasModule(327));
        QVERIFY(!setup.hasModule(320));
    }

    void setDefaultsEmptiesAFullSetup()
    {
        TMrvSetup setup;
        // Fills the list to its limit, so that leftovers would show up clearly in the counts after
        // the reset.
        for (int i = 1; i <= TMrvSetup::MaxChannels; ++i)
            setup.channels.append(setup.createLoggerHumidityChannel(quint32(i)));
        setup.createTransmission();
        setup.createTransmission();
        setup.createServer(0, 1);
        setup.createServer(1, 1);
        // Each createTransmission brings a server for its first slot, and each createServer call
        // adds one for a second slot: 2 + 2 = 4.
        QCOMPARE(setup.ipServers.size(), 4);
        setup.createSmsTransmission();
        setup.smsCommandQuery = new TMrvSmsCommandQueryModule;
        setup.setDefaults();
        // Five and not MaxChannels + 5: the defaults replace the humidity channels instead of
        // joining them.
        QCOMPARE(setup.channels.size(), 5);
        QVERIFY(setup.transmissions.isEmpty());
        QVERIFY(setup.ipServers.isEmpty());
        QVERIFY(setup.smsTransmissions.isEmpty());
        QVERIFY(!setup.smsCommandQuery);
    }

    void channelListOperations()
    {
        TMrvSetup setup;
        setup.setDefaults();
        // removeChannel counts from 1, so with five channels both 0 and 6 lie outside the list and
        // are ignored.
        setup.removeChannel(0);
        setup.removeChannel(6);
        QCOMPARE(setup.channels.size(), 5);
        setup.removeChannel(1);
        // The second channel moves to the front and keeps its number text 0002, since removal
        // changes positions and not this text.
        QCOMPARE(TMrvSetup::channelNumber(*setup.channels.first()), QStringLiteral("0002"));

        // Walking every match: the position is left at the match, and at the end when there is none.
        TMrvChannel &channel = *setup.channels.first();
        auto *extra = new TMrvInstantaneousModule;
        // Puts a second module of code 305 at index 1, which pushes the channel's own one from
        // index 4 to 5.
        TMrvSetup::insertModuleAfter(channel, extra, channel.at(0));
        QCOMPARE(channel.at(1), extra);
        int position = 0;
        QList<int> found;
        // The search includes the position it starts from, so the increment in the body is what
        // moves it on; without it the same match would come back forever. Here it starts at 0 and
        // finds 1, starts at 2 and finds 5, then starts at 6 and finds none.
        while (TMrvSetup::findModule(channel, 305, &position))
            found << position++;
        QCOMPARE(found, (QList<int>{1, 5}));
        QCOMPARE(position, channel.size());
        auto *stray = new TMrvInstantaneousModule;
        // A null anchor means there is nothing to stand before, and the module goes to the end.
        TMrvSetup::insertModuleBefore(channel, stray, nullptr);
        QCOMPARE(channel.last(), stray);
        auto *first = new TMrvInstantaneousModule;
        TMrvSetup::insertModuleBefore(channel, first, channel.at(0));
        QCOMPARE(channel.at(0), first);

        // Without a channel module the channel texts are empty and setting does nothing.
        TMrvChannel bare{new TMrvTriggerModule};
        TMrvSetup::setChannelUnit(bare, "m");
        TMrvSetup::setChannelRightDigits(bare, 3);
        QCOMPARE(TMrvSetup::channelUnit(bare), QString());
        QCOMPARE(TMrvSetup::channelRightDigits(bare), 0u);
        TMrvSetup::clearChannel(bare);

        TMrvSetup empty;
        // Neither a setup without channels nor one whose only channel lacks a pressure sensor
        // counts as metric.
        QVERIFY(!empty.usesMetricUnits());
        empty.channels.append(new TMrvChannel{new TMrvChannelModule});
        QVERIFY(!empty.usesMetricUnits());
    }

    void transmissionsAndSmsTransmissions()
    {
        TMrvSetup setup;
        setup.createTransmission();
        // With no channel to send, the sensor list stays empty. After setDefaults below, the same
        // call fills in 0001.
        QCOMPARE(setup.transmissions.first()->sensors, QString());
        QCOMPARE(setup.transmissions.first()->name, QStringLiteral("Transmission 1"));
        QCOMPARE(setup.transmissions.first()->servers, (QVector<quint32>{1, 0}));
        QCOMPARE(setup.ipServers.first()->serverName, QStringLiteral("Server 1"));

        setup.setDefaults();
        setup.createTransmission();
        setup.createSmsTransmission();
        QCOMPARE(setup.transmissions.first()->sensors, QStringLiteral("0001"));
        QCOMPARE(setup.smsTransmissions.first()->sensors, QStringLiteral("0001"));
        // The index counts from 0, unlike that of removeChannel. With one entry, 1 is out of range
        // and changes nothing, while 0 removes it.
        setup.deleteSmsTransmission(1);
        QCOMPARE(setup.smsTransmissions.size(), 1);
        setup.deleteSmsTransmission(0);
        QVERIFY(setup.smsTransmissions.isEmpty());
    }

    void createServerWithAFullList()
    {
        TMrvSetup setup;
        // Four servers with 1, 2 and 3 in use leave server 4 free, and that is the one
        // createServer has to pick.
        setUpServers(setup, 4, {{1, 2}, {3, 0}});
        TLogCapture log;
        setup.createServer(1, 1);
        QVERIFY(log.contains("Server array is filled! Selecting unused server!"));
        QCOMPARE(setup.ipServers.size(), 4);
        QCOMPARE(setup.transmissions.at(1)->servers, (QVector<quint32>{3, 4}));

        // Every server in use: no fifth server is named, the slot stays as it was.
        setup.transmissions.at(0)->servers = {1, 2};
        setup.transmissions.append(new TMrvTxModule);
        setup.createServer(2, 0);
        QCOMPARE(setup.ipServers.size(), 4);
        // value(0) also gives 0 for an empty slot list, so the check does not depend on how many
        // slots a new transmission has.
        QCOMPARE(setup.transmissions.at(2)->servers.value(0), 0u);
        delete setup.transmissions.takeLast(); // index 2 is out of range again below

        // Each call breaks one limit: transmission index 2 with two transmissions, then slot 2
        // where the slots are 0 and 1. The log names both indexes.
        setup.createServer(2, 0);
        setup.createServer(0, 2);
        QVERIFY(log.contains("Server index out of range on create: 2 0"));
        QVERIFY(log.contains("Server index out of range on create: 0 2"));
        setup.deleteServer(-1, 0);
        QVERIFY(log.contains("Server index out of range on delete: -1 0"));
    }

    void deleteServerRenumbers()
    {
        TMrvSetup setup;
        setUpServers(setup, 3, {{2, 3}, {1, 3}});
        TMrvIpServersModule *third = setup.ipServers.at(2);
        setup.transmissions.first()->redundancyMode = 1;
        setup.deleteServer(0, 0);
        // Nobody else names server 2, so it goes and old server 3 becomes 2: {2, 3} turns into {0,
        // 2} and {1, 3} into {1, 2}. Clearing a slot also switches redundancy off.
        QCOMPARE(setup.transmissions.at(0)->servers, (QVector<quint32>{0, 2}));
        QCOMPARE(setup.transmissions.at(0)->redundancyMode, 0u);
        QCOMPARE(setup.transmissions.at(1)->servers, (QVector<quint32>{1, 2}));
        QCOMPARE(setup.ipServers.size(), 2);
        // Comparing pointers shows that the very same server object moved up, with its settings.
        QCOMPARE(setup.ipServers.at(1), third);

        // A server another transmission still names stays: only the slot is cleared.
        setup.deleteServer(0, 1);
        QCOMPARE(setup.transmissions.at(0)->servers, (QVector<quint32>{0, 0}));
        QCOMPARE(setup.transmissions.at(1)->servers, (QVector<quint32>{1, 2}));
        QCOMPARE(setup.ipServers.size(), 2);
        QCOMPARE(setup.ipServers.at(1), third);
    }

    // References by position follow a removed channel or a deleted transmission; one naming the removed
    // item names none.
    void positionReferencesFollowDeletions()
    {
        TMrvSetup setup;
        setup.setDefaults();
        for (quint32 n = 6; n <= 8; ++n)
            setup.channels.append(setup.createProcessedValueChannel(n));
        // Returns a reference into the module found at the channel's present position. After
        // removeChannel the same module therefore answers to a lower number: what was input(6) is
        // input(5).
        auto input = [&](int channel) -> quint32 & {
            return static_cast<TMrvProcessedValueSensorModule *>(
                       TMrvSetup::findModule(*setup.channels.at(channel - 1), 327))->inputChannel;
        };
        input(6) = 2;
        input(7) = 4;
        input(8) = 5;
        setup.removeChannel(4);
        QCOMPARE(setup.channels.size(), 7);
        QCOMPARE(input(5), 2u); // read channel 2, which did not move
        QCOMPARE(input(6), 0u); // read the removed channel
        QCOMPARE(input(7), 4u); // read channel 5, now 4
        // From the gap onwards the modules have to carry their new position. Code 304 is left out
        // because the head does not follow the position.
        for (int position = 4; position <= 7; ++position) {
            for (const TMrvModule *module : *setup.channels.at(position - 1)) {
                if (module->functionCode != 304)
                    QCOMPARE(module->variant, quint32(position));
            }
        }
        QVERIFY(setup.validateSetupErrors().contains(
            QStringLiteral("M6: the processed value has no valid input channel (0)")));

        setUpServers(setup, 2, {{1, 0}, {2, 0}});
        setup.createSmsTransmission();
        setup.createSmsTransmission();
        QList<TMrvActionModule *> triggers;
        for (quint32 kind : {0u, 0u, 1u, 1u}) {
            auto *action = new TMrvActionModule;
            action->type = TMrvActionModule::TypeTransmission;
            action->txType = kind;
            // The size is read before the append, so the instances run 1, 2, 1, 2: one reference
            // to each IP transmission and one to each SMS transmission.
            action->txInstance = triggers.size() % 2 + 1;
            setup.actions.append(action);
            triggers << action;
        }
        setup.deleteTransmission(0);
        // Deleting the first IP transmission clears the reference to 1 and lowers 2 to 1. The SMS
        // reference at index 2 has to stay, although it holds the same number.
        QCOMPARE(triggers.at(0)->txInstance, 0u);
        QCOMPARE(triggers.at(1)->txInstance, 1u);
        QCOMPARE(triggers.at(2)->txInstance, 1u);
        setup.deleteSmsTransmission(1);
        QCOMPARE(triggers.at(2)->txInstance, 1u);
        QCOMPARE(triggers.at(3)->txInstance, 0u);
    }

    // The backup transmission must name a transmission that sends over HTTP(S).
    void backupTransmission()
    {
        TMrvSetup setup;
        setUpServers(setup, 2, {{1, 0}, {2, 0}});
        setup.ipServers.at(1)->serverType = TMrvIpServersModule::TypeHttps;
        setup.system.backupTx = 2;
        setup.deleteTransmission(0);
        // Transmission 2 becomes 1 and its server 2 also becomes 1, because server 1 went with the
        // transmission that alone used it.
        QCOMPARE(setup.system.backupTx, 1u);
        QCOMPARE(setup.transmissions.first()->servers, (QVector<quint32>{1, 0}));
        QVERIFY(setup.transmissionUsesHttp(0));
        QVERIFY(!setup.transmissionUsesHttp(1));

        setup.ipServers.first()->serverType = TMrvIpServersModule::TypeMqtt;
        // The server type is a plain field, so assigning it triggers nothing; the check has to be
        // called for the backup to be dropped.
        setup.checkBackupTransmission();
        QCOMPARE(setup.system.backupTx, 0u);
        QVERIFY(!setup.anyTransmissionHttp());

        // Server 2 counts only with redundancy.
        setup.createServer(0, 1);
        QVERIFY(!setup.transmissionUsesHttp(0));
        setup.transmissions.first()->redundancyMode = 1;
        QVERIFY(setup.anyTransmissionHttp());

        setup.system.backupTx = 1;
        setup.deleteTransmission(0);
        QCOMPARE(setup.system.backupTx, 0u);
        QVERIFY(setup.transmissions.isEmpty());
        QVERIFY(setup.ipServers.isEmpty());
    }
};

QUILLMAR_TEST_MAIN(TestTMrvSetup)

#include "tst_tmrvsetup.moc"
