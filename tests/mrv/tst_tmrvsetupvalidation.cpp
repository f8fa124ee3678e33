/*
 * Checks which errors and warnings a logger setup reports, and in which order. Helpers in the
 * unnamed namespace build a setup that is expected to have no findings, and each data row carries
 * a function that spoils it in a chosen way together with the exact messages expected. The
 * findings slot builds the setup, applies the change and compares both lists in full. Channels,
 * servers and transmissions are counted from 1 in the helpers and the messages, while the
 * containers count from 0.
 */
#include "tmrvactiongroupmodule.h"
#include "tmrvactionmodule.h"
#include "tmrvchannelmodule.h"
#include "tmrvipserversmodule.h"
#include "tmrvlimitmodule.h"
#include "tmrvmeanmodule.h"
#include "tmrvsetup.h"
#include "tmrvsmscommandquerymodule.h"
#include "tmrvsmstxmodule.h"
#include "tmrvtriggermodule.h"
#include "tmrvtxmodule.h"
#include "ttestenv.h"

#include <QtTest>

#include <functional>

using SetupChange = std::function<void(TMrvSetup &)>;
// Test data columns store their values by meta type, so the function type has to be declared
// before it can be a column.
Q_DECLARE_METATYPE(SetupChange)

namespace {

constexpr quint32 ChannelCode = 304;
constexpr quint32 TriggerCode = 306;
constexpr quint32 MeanCode = 417;

// The first module of the code in the 1-based channel, appended with its defaults when the channel has none.
template<typename T>
T *module(TMrvSetup &setup, int channel, quint32 code)
{
    // The channel must already exist: channel 1 is read at position 0, and at() does not extend
    // the list.
    TMrvChannel &modules = *setup.channels.at(channel - 1);
    TMrvModule *found = TMrvSetup::findModule(modules, code);
    if (!found) {
        found = TMrvSetup::createModule(code);
        // Appending makes the new module part of the channel, so a later call with the same code
        // finds it and does not create a second one.
        modules.append(found);
    }
    // The cast is unchecked, so the caller has to pass a code whose module really is of type T.
    return static_cast<T *>(found);
}

// Sets the three values that the averaging rules compare. Sampling and averaging are in the same
// unit, since their quotient limits minGood: 3600 / 600 allows up to 6 good values.
void setAveraging(TMrvSetup &setup, int channel, quint32 sampling, quint32 averaging, quint32 minGood)
{
    module<TMrvTriggerModule>(setup, channel, TriggerCode)->samplingInterval = sampling;
    auto *mean = module<TMrvMeanModule>(setup, channel, MeanCode);
    mean->averagingInterval = averaging;
    mean->minGoodValues = minGood;
}

// Appends a new limit on each call, unlike module(), so a channel can hold several. In the rows
// below, actionIndex 0 means no target, 5 refers to group 5 and 10002 to action 2.
void addLimit(TMrvSetup &setup, int channel, quint32 actionIndex)
{
    auto *limit = new TMrvLimitModule;
    limit->actionIndex = actionIndex;
    setup.channels.at(channel - 1)->append(limit);
}

// Number and name of a channel are both kept in this module, so rows that make either of them
// collide go through here.
TMrvChannelModule *channelModule(TMrvSetup &setup, int channel)
{
    return module<TMrvChannelModule>(setup, channel, ChannelCode);
}

// Names and indexes start at 1 on every call, so a second call on the same setup would repeat them
// and set off the duplicate warnings.
void addActions(TMrvSetup &setup, int count)
{
    for (int i = 1; i <= count; ++i) {
        auto *action = new TMrvActionModule;
        action->name = QStringLiteral("Action %1").arg(i);
        action->index = quint32(i);
        setup.actions.append(action);
    }
}

// The names differ, so the rule on duplicate group names stays quiet until a row sets equal names
// itself.
void addGroups(TMrvSetup &setup, int count)
{
    for (int i = 1; i <= count; ++i) {
        auto *group = new TMrvActionGroupModule;
        group->name = QStringLiteral("Group %1").arg(i);
        setup.actionGroups.append(group);
    }
}

// Fills the address and both script paths, which are checked once a transmission uses the server.
// Transmissions refer to a server by its place in ipServers counted from 1, so the order of calls
// decides the number.
TMrvIpServersModule *addServer(TMrvSetup &setup, const QString &name)
{
    auto *server = new TMrvIpServersModule;
    server->serverName = name;
    server->address = QStringLiteral("data.invalid");
    server->dataPath = QStringLiteral("/data");
    server->commandPath = QStringLiteral("/command");
    setup.ipServers.append(server);
    return server;
}

// The servers argument holds two places, each a server number counted from 1 or 0 for none. The
// sensors string joins four-character channel numbers without a separator, so "0001" names one
// channel.
TMrvTxModule *addTransmission(TMrvSetup &setup, const QString &name, QVector<quint32> servers)
{
    auto *transmission = new TMrvTxModule;
    transmission->name = name;
    transmission->servers = servers;
    transmission->sensors = QStringLiteral("0001");
    setup.transmissions.append(transmission);
    return transmission;
}

// Adds one action aimed at the transmission txInstance, counted from 1. In the rows below,
// txActionType 0 triggers the transmission and 1 changes its interval.
TMrvActionModule *transmissionAction(TMrvSetup &setup, quint32 txActionType, quint32 txInstance)
{
    addActions(setup, 1);
    // addActions appends, so the last action is the new one even if the setup already had some.
    TMrvActionModule *action = setup.actions.last();
    action->name = QStringLiteral("Flood");
    action->type = TMrvActionModule::TypeTransmission;
    action->txActionType = txActionType;
    action->txInstance = txInstance;
    return action;
}

// A new logger's setup made ready to send: one transmission to a complete HTTP server, a station password,
// each channel sampling evenly within its averaging interval.
void makeValid(TMrvSetup &setup)
{
    // The defaults come first, so that the values set below are put on top of them.
    setup.setDefaults();
    addServer(setup, QStringLiteral("Server A"));
    // Server 1 is the one added just above; the second place stays unused.
    addTransmission(setup, QStringLiteral("Transmission 1"), {1, 0});
    setup.ipConnection.apn = QStringLiteral("internet.fake");
    // The password is one leading byte followed by sixteen more. An empty array and a single zero
    // byte are the two forms the tests expect to count as no password.
    setup.system.password = QByteArray(1, '\x01') + QByteArray(16, '\x5a');
}

} // namespace

// The test slots share no state: each builds its own TMrvSetup, so a change cannot leak from one
// row into the next.
class TestTMrvSetupValidation : public QObject
{
    Q_OBJECT

private slots:
    // This is the baseline for the data rows: as the untouched setup reports nothing, whatever a
    // row reports comes from its own change.
    void validSetupHasNoFindings()
    {
        TMrvSetup setup;
        makeValid(setup);
        // The helpers reach channels by position, so the defaults must supply them before any row
        // can change one.
        QVERIFY(setup.channels.size() >= 3);
        QCOMPARE(setup.validateSetupErrors(), QStringList());
        QCOMPARE(setup.validateSetupWarnings(), QStringList());
    }

    // Each row gives a change, the full error list and the full warning list. The lists must also
    // name side effects of the change, so a row fills in fields that would otherwise trigger a
    // rule it is not about.
    void findings_data()
    {
        QTest::addColumn<SetupChange>("change");
        QTest::addColumn<QStringList>("errors");
        QTest::addColumn<QStringList>("warnings");

        const QString minGood = QStringLiteral(
            "Min good values: Must be less than or equal to averaging interval / sampling interval");
        const QString uneven = QStringLiteral("The sampling interval does not evenly divide the averaging interval.");

        // The IP transmissions go out over the modem, which connects nowhere without an APN.
        QTest::newRow("IP transmission without an APN")
            << SetupChange([](TMrvSetup &s) { s.ipConnection.apn.clear(); }) << QStringList()
            << QStringList{QStringLiteral("The modem has no APN: the logger cannot send its IP transmissions. Set the "
                                          "APN in Modem Settings.")};
        // 3600 / 600 is 6, so 7 is the smallest value that is too high.
        QTest::newRow("min good values above averaging / sampling")
            << SetupChange([](TMrvSetup &s) { setAveraging(s, 1, 600, 3600, 7); }) << QStringList{minGood}
            << QStringList();
        // The limit itself is allowed: 6 good values out of 6 samples.
        QTest::newRow("min good values at averaging / sampling")
            << SetupChange([](TMrvSetup &s) { setAveraging(s, 1, 600, 3600, 6); }) << QStringList() << QStringList();
        // 3600 / 700 rounds down to 5, so 5 good values pass. Five samples cover only 3500, and
        // the remaining 100 bring the warning.
        QTest::newRow("uneven sampling, quotient rounded down")
            << SetupChange([](TMrvSetup &s) { setAveraging(s, 1, 700, 3600, 5); }) << QStringList()
            << QStringList{uneven};
        // A sampling interval of 0 cannot be divided by, so neither 99 good values nor the odd
        // 3601 is reported.
        QTest::newRow("sampling 0 turns both checks off")
            << SetupChange([](TMrvSetup &s) { setAveraging(s, 1, 0, 3601, 99); }) << QStringList() << QStringList();
        // Without the exemption the quotient would be 0 and 99 good values would be an error.
        QTest::newRow("averaging 0 turns both checks off")
            << SetupChange([](TMrvSetup &s) { setAveraging(s, 1, 700, 0, 99); }) << QStringList() << QStringList();
        QTest::newRow("shared channel number ends the channel pass")
            << SetupChange([](TMrvSetup &s) {
                   channelModule(s, 3)->number = channelModule(s, 1)->number;
                   // Channels 2 and 3 also break the min good values rule (99 against 6). Neither
                   // is reported, because the clash is found at channel 1 and ends the pass.
                   setAveraging(s, 2, 600, 3600, 99);
                   setAveraging(s, 3, 600, 3600, 99);
               })
            << QStringList{QStringLiteral("Number: Must be unique for each measurement (0001: M1 Distance to Water, "
                                          "M3 Supply Voltage)")}
            << QStringList();
        // Two added channels that share a number (a channel added after a deletion took an old one's position):
        // the message names both, so the user finds them.
        QTest::newRow("added channels sharing a number")
            << SetupChange([](TMrvSetup &s) {
                   s.channels.append(s.createProcessedValueChannel(6));
                   s.channels.append(s.createLoggerHumidityChannel(7));
                   // Both channels must be appended before this line, as channelModule(s, 6) reads
                   // position 5. The number then equals that of the channel created with 7.
                   channelModule(s, 6)->number = QStringLiteral("0007");
               })
            << QStringList{QStringLiteral("Number: Must be unique for each measurement (0007: M6 Processed Value, "
                                          "M7 Logger Humidity)")}
            << QStringList();
        // A transmission or action that names a channel no longer in the setup: the logger would leave it out,
        // or send whichever channel takes the number next.
        QTest::newRow("references to missing channels")
            << SetupChange([](TMrvSetup &s) {
                   // Reads as 0001, 0012 and UBAT; only 0012 has no channel.
                   s.transmissions.first()->sensors = QStringLiteral("00010012UBAT");
                   s.createSmsTransmission();
                   // Without a phone number the row would also get an error for SMS1.
                   s.smsTransmissions.first()->phoneNumber1 = QStringLiteral("+4312345");
                   s.smsTransmissions.first()->sensors = QStringLiteral("0007");
                   addActions(s, 1);
                   s.actions.first()->name = QStringLiteral("Flood");
                   s.actions.first()->type = TMrvActionModule::TypeMeasurementInterval;
                   // A sample interval other than 0 keeps away the warning that both intervals are
                   // OFF.
                   s.actions.first()->sampleInterval = 60;
                   // Reads as 0002, which exists, and 0006, which does not.
                   s.actions.first()->channelList = QStringLiteral("00020006");
               })
            << QStringList()
            << QStringList{QStringLiteral("Transmission \"Transmission 1\" includes measurement 0012, which does not "
                                          "exist."),
                           QStringLiteral("SMS1 includes measurement 0007, which does not exist."),
                           QStringLiteral("Action \"Flood\" includes measurement 0006, which does not exist.")};
        QTest::newRow("an action naming every channel")
            << SetupChange([](TMrvSetup &s) {
                   addActions(s, 1);
                   s.actions.first()->type = TMrvActionModule::TypeMeasurementInterval;
                   s.actions.first()->sampleInterval = 60;
                   // "0000" stands for all channels here, so it must not be looked up as a channel
                   // number and reported as missing.
                   s.actions.first()->channelList = QStringLiteral("0000");
               })
            << QStringList() << QStringList();
        // The first place decides: a valid server in the second place does not make up for a
        // missing first one.
        QTest::newRow("first server none, second existing")
            << SetupChange([](TMrvSetup &s) { s.transmissions.first()->servers = {0, 1}; })
            << QStringList{QStringLiteral("TX1 has no server defined")} << QStringList();
        // The setup has one server, so number 2 points past the list and counts as no server.
        QTest::newRow("first server beyond the list")
            << SetupChange([](TMrvSetup &s) { s.transmissions.first()->servers = {2, 0}; })
            << QStringList{QStringLiteral("TX1 has no server defined")} << QStringList();
        // The server from makeValid has neither value, and each missing one gives its own error.
        QTest::newRow("MQTT server without user name and key")
            << SetupChange([](TMrvSetup &s) { s.ipServers.first()->serverType = TMrvIpServersModule::TypeMqtt; })
            << QStringList{QStringLiteral("Server 1 does not have a username defined."),
                           QStringLiteral("Server 1 does not have a private key defined.")}
            << QStringList();
        // No transmission uses server 2, yet its missing key is an error. The address and path
        // warnings, by contrast, leave unused servers alone.
        QTest::newRow("MQTTS server without key")
            << SetupChange([](TMrvSetup &s) {
                   addServer(s, QStringLiteral("Broker"))->serverType = TMrvIpServersModule::TypeMqtts;
                   s.ipServers.last()->userName = QStringLiteral("logger");
               })
            << QStringList{QStringLiteral("Server 2 does not have a private key defined.")} << QStringList();
        // The login rule for MQTT does not extend to FTP.
        QTest::newRow("FTP server without user name and password")
            << SetupChange([](TMrvSetup &s) { s.ipServers.first()->serverType = TMrvIpServersModule::TypeFtp; })
            << QStringList() << QStringList();
        QTest::newRow("SMS transmission without phone number")
            << SetupChange([](TMrvSetup &s) {
                   s.createSmsTransmission();
                   s.createSmsTransmission();
                   // Only the first of the two gets a number, so the message has to name the
                   // second one, counted from 1.
                   s.smsTransmissions.first()->phoneNumber1 = QStringLiteral("+4312345");
               })
            << QStringList{QStringLiteral("SMS2: Phone number 1 must not be empty")} << QStringList();
        QTest::newRow("SMS listening without password")
            << SetupChange([](TMrvSetup &s) {
                   s.smsCommandQuery = new TMrvSmsCommandQueryModule;
                   // An empty password is reported as undefined only, not as too short as well.
                   s.smsCommandQuery->password.clear();
               })
            << QStringList{QStringLiteral("SMS listening: password is undefined.")} << QStringList();
        // Two characters are one below the minimum; the row after this one tests the minimum
        // itself.
        QTest::newRow("SMS listening password of two characters")
            << SetupChange([](TMrvSetup &s) {
                   s.smsCommandQuery = new TMrvSmsCommandQueryModule;
                   s.smsCommandQuery->password = QStringLiteral("ab");
               })
            << QStringList{QStringLiteral("SMS listening: password is too short (3 character minimum).")}
            << QStringList();
        QTest::newRow("SMS listening password of three characters")
            << SetupChange([](TMrvSetup &s) {
                   s.smsCommandQuery = new TMrvSmsCommandQueryModule;
                   s.smsCommandQuery->password = QStringLiteral("abc");
               })
            << QStringList() << QStringList();
        // The password every logger is shipped with, in any letter case, is a warning: the user may keep it.
        const QString shipped = QStringLiteral("SMS listening uses the logger's default password: any phone that "
                                               "knows it can command the logger. Please set a password of your own.");
        QTest::newRow("SMS listening with the shipped password")
            << SetupChange([](TMrvSetup &s) {
                   s.smsCommandQuery = new TMrvSmsCommandQueryModule;
                   // The shipped password has three characters and so passes the length rule,
                   // leaving the warning as the only finding.
                   s.smsCommandQuery->password = QStringLiteral("KWZ");
               })
            << QStringList() << QStringList{shipped};
        QTest::newRow("SMS listening with the shipped password in small letters")
            << SetupChange([](TMrvSetup &s) {
                   s.smsCommandQuery = new TMrvSmsCommandQueryModule;
                   s.smsCommandQuery->password = QStringLiteral("kwz");
               })
            << QStringList() << QStringList{shipped};
        // The whole password is compared, so one that merely begins with the shipped one brings no
        // warning.
        QTest::newRow("SMS listening with a password of its own")
            << SetupChange([](TMrvSetup &s) {
                   s.smsCommandQuery = new TMrvSmsCommandQueryModule;
                   s.smsCommandQuery->password = QStringLiteral("KWZ1");
               })
            << QStringList() << QStringList();

        QTest::newRow("second limit of channel 3 without action")
            << SetupChange([](TMrvSetup &s) {
                   addGroups(s, 1);
                   // The first limit refers to the one existing group and is fine. The message
                   // counts limits within their channel, hence "limit 2".
                   addLimit(s, 3, 1);
                   addLimit(s, 3, 0);
               })
            << QStringList()
            << QStringList{QStringLiteral("M3 limit 2 does not specify an action or action group.")};
        QTest::newRow("limit naming a missing action")
            << SetupChange([](TMrvSetup &s) {
                   addActions(s, 2);
                   // 10002 means action 2, which exists; 10003 would be action 3 of two.
                   addLimit(s, 1, 10002);
                   addLimit(s, 1, 10003);
               })
            << QStringList() << QStringList{QStringLiteral("M1 refers to a missing action 10003")};
        QTest::newRow("limit naming a missing group")
            << SetupChange([](TMrvSetup &s) {
                   addGroups(s, 5);
                   // Group 5 is the last one that exists, so 6 is the first number reported as
                   // missing.
                   addLimit(s, 2, 5);
                   addLimit(s, 2, 6);
               })
            << QStringList() << QStringList{QStringLiteral("M2 refers to a missing action group 6")};
        QTest::newRow("limit with an invalid reference")
            << SetupChange([](TMrvSetup &s) {
                   // 300 and 10000 belong neither to the groups nor to the actions. They are
                   // reported as invalid and not as missing, and the first does not stop the
                   // second from being reported.
                   addLimit(s, 1, 300);
                   addLimit(s, 1, 10000);
               })
            << QStringList()
            << QStringList{QStringLiteral("M1 refers to an invalid action or action group 300"),
                           QStringLiteral("M1 refers to an invalid action or action group 10000")};
        QTest::newRow("shared channel name ends the channel pass")
            << SetupChange([](TMrvSetup &s) {
                   // Channel 1 comes before the shared name, so its limit is still reported.
                   addLimit(s, 1, 0);
                   channelModule(s, 2)->name = QStringLiteral("Level");
                   channelModule(s, 4)->name = QStringLiteral("Level");
                   // These two limits have no action either, but stay unreported: the name clash
                   // at channel 2 ends the pass before the limits of that channel are looked at.
                   addLimit(s, 2, 0);
                   addLimit(s, 3, 0);
               })
            << QStringList()
            << QStringList{QStringLiteral("M1 limit 1 does not specify an action or action group."),
                           QStringLiteral("Measurement name is used more than once: Level (M2 0002, M4 PBAT)")};

        QTest::newRow("no transmissions at all")
            << SetupChange([](TMrvSetup &s) { qDeleteAll(s.transmissions); s.transmissions.clear(); })
            << QStringList() << QStringList{QStringLiteral("No transmissions have been defined.")};
        QTest::newRow("an SMS transmission alone")
            << SetupChange([](TMrvSetup &s) {
                   // The modules are deleted first, since clearing a list of plain pointers would
                   // leave them allocated.
                   qDeleteAll(s.transmissions);
                   s.transmissions.clear();
                   s.createSmsTransmission();
                   // The SMS transmission alone is enough to prevent the warning about no
                   // transmissions. It has no name in the message and is identified by this phone
                   // number.
                   s.smsTransmissions.first()->phoneNumber1 = QStringLiteral("+4312345");
                   s.smsTransmissions.first()->sensors.clear();
               })
            << QStringList() << QStringList{QStringLiteral("SMS transmission includes no sensors: +4312345")};
        // Server 2 is named by no transmission, so its empty address does not matter.
        QTest::newRow("unused server with empty address")
            << SetupChange([](TMrvSetup &s) { addServer(s, QStringLiteral("Spare"))->address.clear(); })
            << QStringList() << QStringList();
        // The command path is still set, so only the data path is named, and the path warning
        // comes before the one for the address.
        QTest::newRow("used server: empty address and data path")
            << SetupChange([](TMrvSetup &s) {
                   s.ipServers.first()->address.clear();
                   s.ipServers.first()->dataPath.clear();
               })
            << QStringList()
            << QStringList{QStringLiteral("Data script path is empty: Server A"),
                           QStringLiteral("Server address is empty: Server A")};
        // With both paths empty, one joint message replaces two single ones.
        QTest::newRow("used HTTPS server without paths")
            << SetupChange([](TMrvSetup &s) {
                   s.ipServers.first()->serverType = TMrvIpServersModule::TypeHttps;
                   s.ipServers.first()->dataPath.clear();
                   s.ipServers.first()->commandPath.clear();
               })
            << QStringList() << QStringList{QStringLiteral("Data and command script paths are empty: Server A")};
        QTest::newRow("used servers sharing a name, warned once")
            << SetupChange([](TMrvSetup &s) {
                   addServer(s, QStringLiteral("Server A"));
                   addServer(s, QStringLiteral("Server A"));
                   // All three servers have to be in use here, since the row is about used
                   // servers. Three equal names spread over two transmissions still give one
                   // warning.
                   s.transmissions.first()->servers = {1, 2};
                   addTransmission(s, QStringLiteral("Transmission 2"), {3, 0});
               })
            << QStringList() << QStringList{QStringLiteral("Server name is used more than once: Server A")};

        QTest::newRow("transmission without sensors")
            << SetupChange([](TMrvSetup &s) { s.transmissions.first()->sensors.clear(); }) << QStringList()
            << QStringList{QStringLiteral("Transmission includes no sensors: Transmission 1")};
        // Two empty names count as a shared name, so the message ends after its colon and the
        // warnings for single empty names do not appear.
        QTest::newRow("two transmissions with empty names")
            << SetupChange([](TMrvSetup &s) {
                   s.transmissions.first()->name.clear();
                   addTransmission(s, QString(), {1, 0});
               })
            << QStringList() << QStringList{QStringLiteral("Transmission name is used more than once: ")};
        // A lone empty name clashes with nothing, so the transmission is reported by its position
        // instead.
        QTest::newRow("one transmission with an empty name")
            << SetupChange([](TMrvSetup &s) { s.transmissions.first()->name.clear(); }) << QStringList()
            << QStringList{QStringLiteral("TX1 name is empty.")};

        // Transmission 1 uses server 1, which is switched to FTP; the message is found by going
        // from the action to the transmission and on to its server.
        QTest::newRow("action triggers a transmission over FTP")
            << SetupChange([](TMrvSetup &s) {
                   s.ipServers.first()->serverType = TMrvIpServersModule::TypeFtp;
                   transmissionAction(s, 0, 1);
               })
            << QStringList()
            << QStringList{QStringLiteral("Server A of TX1, triggered by action \"Flood\", should use HTTP(S).")};
        // Transmission 2 does not exist, so there is no server to judge, and a triggering action
        // gives no warning of its own.
        QTest::newRow("action triggers a missing transmission")
            << SetupChange([](TMrvSetup &s) {
                   s.ipServers.first()->serverType = TMrvIpServersModule::TypeFtp;
                   transmissionAction(s, 0, 2);
               })
            << QStringList() << QStringList();
        // The same missing transmission is reported when the action type is 1 and not 0.
        QTest::newRow("action changes the interval of a missing transmission")
            << SetupChange([](TMrvSetup &s) { transmissionAction(s, 1, 2); }) << QStringList()
            << QStringList{QStringLiteral("Action \"Flood\" refers to non-existant transmission.")};
        // Transmission 1 exists, so only the interval level 4 is at fault.
        QTest::newRow("action changes to a missing interval level")
            << SetupChange([](TMrvSetup &s) { transmissionAction(s, 1, 1)->limitInterval = 4; }) << QStringList()
            << QStringList{QStringLiteral("Action \"Flood\" refers to non-existant interval level")};
        // The action keeps its default intervals, which the second message reports as OFF. The
        // list warning comes first.
        QTest::newRow("measurement-interval action without channels or intervals")
            << SetupChange([](TMrvSetup &s) {
                   addActions(s, 1);
                   s.actions.first()->type = TMrvActionModule::TypeMeasurementInterval;
                   s.actions.first()->channelList.clear();
               })
            << QStringList()
            << QStringList{
                   QStringLiteral(
                       "Action \"Action 1\" measurement list is empty (no measurement interval will be changed)"),
                   QStringLiteral("Action \"Action 1\": Both sample and storage interval are OFF")};
        QTest::newRow("actions sharing a name, warned once")
            << SetupChange([](TMrvSetup &s) {
                   addActions(s, 3);
                   for (TMrvActionModule *action : s.actions)
                       action->name = QStringLiteral("Alarm");
               })
            << QStringList() << QStringList{QStringLiteral("Action name is used more than once: Alarm")};
        QTest::newRow("actions sharing an index")
            << SetupChange([](TMrvSetup &s) {
                   addActions(s, 3);
                   // The indexes become 1, 3, 3, and the message gives the shared value 3, not the
                   // position.
                   s.actions.at(1)->index = 3;
               })
            << QStringList() << QStringList{QStringLiteral("Action index is used more than once: 3")};
        QTest::newRow("action groups sharing a name")
            << SetupChange([](TMrvSetup &s) {
                   addGroups(s, 3);
                   // The first and third group share the name while the second differs, so
                   // comparing neighbours only would miss it.
                   s.actionGroups.at(0)->name = QStringLiteral("Night");
                   s.actionGroups.at(2)->name = QStringLiteral("Night");
               })
            << QStringList() << QStringList{QStringLiteral("Action group name is used more than once: Night")};
        // A single zero byte counts as no password although the array is not empty.
        QTest::newRow("station without password")
            << SetupChange([](TMrvSetup &s) { s.system.password = QByteArray(1, '\0'); }) << QStringList()
            << QStringList{QStringLiteral("The station is NOT password protected. To improve operational security, "
                                          "please set a password for the station.")};
    }

    // Runs once for each row. The change has to come after makeValid, which would otherwise set
    // the spoiled fields again. QCOMPARE leaves the function on a mismatch, so wrong errors hide
    // the result for the warnings.
    void findings()
    {
        QFETCH(SetupChange, change);
        QFETCH(QStringList, errors);
        QFETCH(QStringList, warnings);
        TMrvSetup setup;
        makeValid(setup);
        change(setup);
        QCOMPARE(setup.validateSetupErrors(), errors);
        QCOMPARE(setup.validateSetupWarnings(), warnings);
    }

    // Errors and warnings together keep the order of their rules.
    void findingsKeepTheirOrder()
    {
        TMrvSetup setup;
        makeValid(setup);
        // Breaks two rules at once: 3600 / 700 rounds down to 5, which is below 6, and leaves a
        // remainder of 100.
        setAveraging(setup, 1, 700, 3600, 6);
        // Channel 1 is now part of a clash that ends the error pass, yet its min good values error
        // must still come first.
        channelModule(setup, 2)->number = channelModule(setup, 1)->number;
        setup.transmissions.first()->servers = {0, 0};
        setup.smsCommandQuery = new TMrvSmsCommandQueryModule;
        setup.smsCommandQuery->password = QStringLiteral("x");
        setup.transmissions.first()->sensors.clear();
        // This is the empty array; the data row for a missing password uses a single zero byte.
        setup.system.password.clear();
        // Errors run from the channels through the transmissions to SMS listening.
        QCOMPARE(setup.validateSetupErrors(),
                 (QStringList{QStringLiteral("Min good values: Must be less than or equal to averaging interval / "
                                             "sampling interval"),
                              QStringLiteral("Number: Must be unique for each measurement (0001: M1 Distance to "
                                             "Water, M2 Water Temperature)"),
                              QStringLiteral("TX1 has no server defined"),
                              QStringLiteral("SMS listening: password is too short (3 character minimum).")}));
        // Warnings follow the same path from channel to transmission and end with the station
        // password. The error about the shared number does not suppress the sampling warning.
        QCOMPARE(setup.validateSetupWarnings(),
                 (QStringList{QStringLiteral("The sampling interval does not evenly divide the averaging interval."),
                              QStringLiteral("Transmission includes no sensors: Transmission 1"),
                              QStringLiteral("The station is NOT password protected. To improve operational "
                                             "security, please set a password for the station.")}));
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QUILLMAR_TEST_MAIN(TestTMrvSetupValidation)

#include "tst_tmrvsetupvalidation.moc"
