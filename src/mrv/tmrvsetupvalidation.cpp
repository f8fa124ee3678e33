/*
 * Looks through a whole setup and returns translated messages in two lists, errors and warnings,
 * changing nothing in it. errors does its checks in one body, while warnings calls helpers that
 * append to a shared result. Modules refer to one another by 1-based list positions, but
 * transmissions and actions name channels by their number text; both are resolved against the
 * setup's lists, and a position is tested against the list's size before it is used as an index.
 * Checks for duplicate names and numbers stop at the first clash, so that it is not reported again
 * for each holder.
 */
#include "tmrvsetupvalidation.h"

#include "tmrvactiongroupmodule.h"
#include "tmrvactionmodule.h"
#include "tmrvchannelmap.h"
#include "tmrvchannelmodule.h"
#include "tmrvipserversmodule.h"
#include "tmrvlimitmodule.h"
#include "tmrvmeanmodule.h"
#include "tmrvprocessedvaluesensormodule.h"
#include "tmrvsetup.h"
#include "tmrvsmscommandquerymodule.h"
#include "tmrvsmstxmodule.h"
#include "tmrvtriggermodule.h"
#include "tmrvtxmodule.h"

#include <QCoreApplication>

namespace {

// Keys for TMrvSetup::findModule. The static_casts below trust that a module found under a code
// has the matching type, so a code and its cast must change together.
constexpr quint32 ChannelCode = 304;
constexpr quint32 TriggerCode = 306;
constexpr quint32 MeanCode = 417;
constexpr quint32 LimitCode = 419;
constexpr quint32 ProcessedValueCode = 327;

// Action references of a limit: group positions up to this, action positions above it.
constexpr quint32 ActionReferenceBase = 10000;
// Both ranges count from 1: 1 to 255 name action groups, 10001 to 10255 name actions. Values
// between them, such as 256 or 10000, name nothing.
constexpr quint32 MaxReferencePosition = 255;

const TMrvChannelModule *channelModule(const TMrvChannel &channel)
{
    // Null when the channel has no module with this code; callers test for that before they read
    // its number or name.
    return static_cast<const TMrvChannelModule *>(TMrvSetup::findModule(channel, ChannelCode));
}

// The sampling and averaging intervals of a channel that samples and averages, both not 0; false otherwise.
bool averaging(const TMrvChannel &channel, quint32 *sampling, quint32 *averagingInterval,
               quint32 *minGoodValues = nullptr)
{
    const auto *trigger = static_cast<const TMrvTriggerModule *>(TMrvSetup::findModule(channel, TriggerCode));
    const auto *mean = static_cast<const TMrvMeanModule *>(TMrvSetup::findModule(channel, MeanCode));
    if (!channelModule(channel) || !trigger || !mean)
        return false;
    // Refusing zero here is what lets callers divide by the sampling interval. The output
    // parameters are written only after the last check has passed, so they mean something only
    // when the result is true.
    if (trigger->samplingInterval == 0 || mean->averagingInterval == 0)
        return false;
    *sampling = trigger->samplingInterval;
    *averagingInterval = mean->averagingInterval;
    // Only errors asks for this value; the check for uneven intervals passes no pointer.
    if (minGoodValues)
        *minGoodValues = mean->minGoodValues;
    return true;
}

// How many channels have a channel module whose field (number or name) equals value.
template<typename Field>
int countChannels(const TMrvSetup &setup, Field field, const QString &value)
{
    // The channel under test is counted too, so callers compare with 1: a unique value gives 1, a
    // shared one 2 or more. Taking a pointer to member lets one loop serve both the number and the
    // name.
    int count = 0;
    for (const TMrvChannel *channel : setup.channels) {
        const TMrvChannelModule *module = channelModule(*channel);
        // Exact text is compared, so "7" and "0007" do not clash.
        if (module && module->*field == value)
            ++count;
    }
    return count;
}

// The channels whose field holds the value, each by its position and its other field, so that the user finds
// them: "M6 Processed Value, M7 Logger Humidity" for a number, "M2 0002, M4 0004" for a name.
using ChannelText = QString TMrvChannelModule::*;
QString holdersOf(const TMrvSetup &setup, ChannelText field, const QString &value, ChannelText shown)
{
    QStringList holders;
    // n runs from 1 because it is printed as the channel's position; the list itself counts from
    // 0.
    for (int n = 1; n <= setup.channels.size(); ++n) {
        const TMrvChannelModule *module = channelModule(*setup.channels.at(n - 1));
        if (module && module->*field == value)
            holders << QStringLiteral("M%1 %2").arg(n).arg(module->*shown);
    }
    return holders.join(QStringLiteral(", "));
}

// Which channels share a number: "(0007: M6 Processed Value, M7 Logger Humidity)".
QString sharedNumberText(const TMrvSetup &setup, const QString &number)
{
    // One arg() call: a name that itself holds "%2" must show as typed.
    return QCoreApplication::translate("QObject", "(%1: %2)")
        .arg(number, holdersOf(setup, &TMrvChannelModule::number, number, &TMrvChannelModule::name));
}

// The channel numbers a transmission's or action's channel text names that no channel of the setup carries.
QStringList missingChannels(const TMrvSetup &setup, const QString &channelText)
{
    QStringList missing;
    for (const QString &number : TMrvChannelMap::numbersIn(channelText)) {
        // A number that the text names twice is reported once.
        if (!setup.isChannelNumberUsed(number) && !missing.contains(number))
            missing << number;
    }
    return missing;
}

bool isHttp(const TMrvIpServersModule &server)
{
    // Goes by the name that serverTypeName returns, in exact case, so a change of spelling there
    // has to be followed here.
    const QString name = TMrvIpServersModule::serverTypeName(server.serverType);
    return name == QLatin1String("HTTP") || name == QLatin1String("HTTPS");
}

// Some other entry of the list than the one at index has the same key.
template<typename T, typename Key>
bool sharedWithOther(const QList<T *> &list, int index, Key key)
{
    // Compares each other entry with the one at index, so every holder of a shared key gets true.
    // Two empty names are equal as well and count as shared.
    for (int other = 0; other < list.size(); ++other) {
        if (other != index && key(list.at(other)) == key(list.at(index)))
            return true;
    }
    return false;
}

// An empty text means that the reference names an existing group or action. With three groups and
// two actions, 3 and 10002 pass, 4 is a missing group, 10003 a missing action and 300 is invalid.
QString limitWarning(quint32 reference, int channelPosition, int limitPosition, const TMrvSetup &setup)
{
    if (reference == 0) {
        return QCoreApplication::translate("QObject", "M%1 limit %2 does not specify an action or action group.")
            .arg(channelPosition)
            .arg(limitPosition);
    }
    if (reference <= MaxReferencePosition) {
        if (reference > quint32(setup.actionGroups.size()))
            return QCoreApplication::translate("QObject", "M%1 refers to a missing action group %2").arg(channelPosition).arg(reference);
        return QString();
    }
    // The lower test also guards the subtraction below, which is unsigned and would wrap for a
    // smaller reference.
    if (reference > ActionReferenceBase && reference <= ActionReferenceBase + MaxReferencePosition) {
        if (reference - ActionReferenceBase > quint32(setup.actions.size()))
            return QCoreApplication::translate("QObject", "M%1 refers to a missing action %2").arg(channelPosition).arg(reference);
        return QString();
    }
    return QCoreApplication::translate("QObject", "M%1 refers to an invalid action or action group %2").arg(channelPosition).arg(reference);
}

void channelWarnings(const TMrvSetup &setup, QStringList &result)
{
    for (int n = 1; n <= setup.channels.size(); ++n) {
        const TMrvChannel &channel = *setup.channels.at(n - 1);
        if (channel.isEmpty())
            continue;
        quint32 sampling = 0;
        quint32 averagingInterval = 0;
        // averaging is asked first, so sampling is not 0 when the remainder is taken. Averaging
        // 600 with sampling 70 leaves 40 and gives the warning; with sampling 60 it leaves 0.
        if (averaging(channel, &sampling, &averagingInterval) && averagingInterval % sampling != 0)
            result << QCoreApplication::translate("QObject", "The sampling interval does not evenly divide the averaging interval.");
        if (const TMrvChannelModule *module = channelModule(channel)) {
            if (countChannels(setup, &TMrvChannelModule::name, module->name) > 1) {
                result << QCoreApplication::translate("QObject", "Measurement name is used more than once: ") + module->name
                              + QStringLiteral(" (")
                              + holdersOf(setup, &TMrvChannelModule::name, module->name, &TMrvChannelModule::number)
                              + QLatin1Char(')');
                // Ends the checks of all channels, not just this one. The message already lists
                // each holder of the name, and going on would repeat it for every one of them. The
                // limits of this and later channels are therefore looked at only when no shared
                // name has come up.
                return;
            }
        }
        int limitPosition = 0;
        for (const TMrvModule *module : channel) {
            // Limits are numbered among themselves: in a channel of 304, 306, 419, 419 the last
            // module is limit 2.
            if (module->functionCode != LimitCode)
                continue;
            ++limitPosition;
            const QString warning = limitWarning(static_cast<const TMrvLimitModule *>(module)->actionIndex, n,
                                                 limitPosition, setup);
            if (!warning.isEmpty())
                result << warning;
        }
    }
}

void serverWarnings(const TMrvSetup &setup, QStringList &result)
{
    // value gives 0 for a slot the list does not hold, and positions start at 1, so a missing or
    // empty slot never counts as use.
    auto inUse = [&setup](int position) {
        for (const TMrvTxModule *transmission : setup.transmissions) {
            if (transmission->servers.value(0) == quint32(position)
                || transmission->servers.value(1) == quint32(position))
                return true;
        }
        return false;
    };
    bool nameReported = false;
    for (int j = 1; j <= setup.ipServers.size(); ++j) {
        // Servers that no transmission names are passed over: their paths, addresses and names
        // raise no warning.
        if (!inUse(j))
            continue;
        const TMrvIpServersModule &server = *setup.ipServers.at(j - 1);
        // The command path only changes the wording. When a data path is set, an empty command
        // path is not reported.
        if (isHttp(server) && server.dataPath.isEmpty()) {
            result << (server.commandPath.isEmpty() ? QCoreApplication::translate("QObject", "Data and command script paths are empty: ")
                                                    : QCoreApplication::translate("QObject", "Data script path is empty: "))
                    + server.serverName;
        }
        if (server.address.isEmpty())
            result << QCoreApplication::translate("QObject", "Server address is empty: ") + server.serverName;
        // Only the first shared name is reported, but the loop goes on because later servers still
        // need the path and address checks above.
        if (nameReported)
            continue;
        for (int other = 1; other <= setup.ipServers.size(); ++other) {
            // Both servers must be in use: sharing a name with an idle server is not reported.
            if (other != j && inUse(other) && setup.ipServers.at(other - 1)->serverName == server.serverName) {
                result << QCoreApplication::translate("QObject", "Server name is used more than once: ") + server.serverName;
                nameReported = true;
                break;
            }
        }
    }
}

void transmissionWarnings(const TMrvSetup &setup, QStringList &result)
{
    // An IP transmission goes out over the cellular modem, which cannot open a connection without an APN.
    if (!setup.transmissions.isEmpty() && setup.ipConnection.apn.isEmpty()) {
        result << QCoreApplication::translate("QObject", "The modem has no APN: the logger cannot send its IP "
                                                         "transmissions. Set the APN in Modem Settings.");
    }
    const auto name = [](const TMrvTxModule *transmission) { return transmission->name; };
    for (int i = 1; i <= setup.transmissions.size(); ++i) {
        const TMrvTxModule &transmission = *setup.transmissions.at(i - 1);
        if (transmission.sensors.isEmpty())
            result << QCoreApplication::translate("QObject", "Transmission includes no sensors: ") + transmission.name;
        // The logger leaves out a channel it does not have, or sends whichever channel takes the number later.
        for (const QString &number : missingChannels(setup, transmission.sensors)) {
            result << QCoreApplication::translate("QObject", "Transmission \"%1\" includes measurement %2, which does not exist.")
                          .arg(transmission.name, number);
        }
        // Stops at the first shared name, so later transmissions are not looked at. Two unnamed
        // transmissions end here as well, which means the line about an empty name below is
        // reached only when a single transmission lacks one.
        if (sharedWithOther(setup.transmissions, i - 1, name)) {
            result << QCoreApplication::translate("QObject", "Transmission name is used more than once: ") + transmission.name;
            return;
        }
        if (transmission.name.isEmpty())
            result << QCoreApplication::translate("QObject", "TX%1 name is empty.").arg(i);
    }
}

void triggeredTransmissionWarnings(const TMrvSetup &setup, const TMrvActionModule &action, QStringList &result)
{
    const quint32 t = action.txInstance;
    // txInstance is a 1-based position. With 0 or a value past the list there is no transmission
    // to look at, and the index below would be out of bounds.
    if (t < 1 || t > quint32(setup.transmissions.size()))
        return;
    const TMrvTxModule &transmission = *setup.transmissions.at(int(t) - 1);
    for (int slot = 0; slot < 2; ++slot) {
        const quint32 s = transmission.servers.value(slot);
        // An empty slot or one naming a missing server is passed over here; errors reports an
        // empty first slot and a missing server in either slot.
        if (s < 1 || s > quint32(setup.ipServers.size()))
            continue;
        const TMrvIpServersModule &server = *setup.ipServers.at(int(s) - 1);
        if (!isHttp(server)) {
            // One arg() call: a name that itself holds "%2" or "%3" must show as typed.
            result << QCoreApplication::translate("QObject", "%1 of TX%2, triggered by action \"%3\", should use HTTP(S).")
                          .arg(server.serverName, QString::number(t), action.name);
        }
    }
}

void actionWarnings(const TMrvSetup &setup, QStringList &result)
{
    const auto name = [](const TMrvActionModule *action) { return action->name; };
    const auto index = [](const TMrvActionModule *action) { return action->index; };
    for (int position = 0; position < setup.actions.size(); ++position) {
        const TMrvActionModule &action = *setup.actions.at(position);
        // The name is tested before the index, and a clash in either ends the function. The checks
        // below are thus made for an action only while neither it nor an earlier one clashes.
        if (sharedWithOther(setup.actions, position, name)) {
            result << QCoreApplication::translate("QObject", "Action name is used more than once: ") + action.name;
            return;
        }
        if (sharedWithOther(setup.actions, position, index)) {
            result << QCoreApplication::translate("QObject", "Action index is used more than once: ") + QString::number(action.index);
            return;
        }
        // With txActionType 0 the servers of the named transmission are checked, with 1 the
        // transmission itself and the interval level. Other values get no check.
        if (action.type == TMrvActionModule::TypeTransmission && action.txActionType == 0) {
            triggeredTransmissionWarnings(setup, action, result);
        } else if (action.type == TMrvActionModule::TypeTransmission && action.txActionType == 1) {
            // The level is looked at only once the transmission is known to exist, so an action
            // yields at most one of these two lines. Levels 1 to 3 are accepted.
            if (action.txInstance == 0 || action.txInstance > quint32(setup.transmissions.size()))
                result << QCoreApplication::translate("QObject", "Action \"%1\" refers to non-existant transmission.").arg(action.name);
            else if (action.limitInterval < 1 || action.limitInterval > 3)
                result << QCoreApplication::translate("QObject", "Action \"%1\" refers to non-existant interval level").arg(action.name);
        } else if (action.type == TMrvActionModule::TypeMeasurementInterval) {
            if (action.channelList.isEmpty()) {
                result << QCoreApplication::translate("QObject", "Action \"%1\" measurement list is empty (no measurement interval will be changed)")
                              .arg(action.name);
            }
            // The text for all channels is not a list of numbers to look up, so it is kept out of
            // the search for missing ones.
            if (action.channelList != TMrvChannelMap::allChannelsText()) {
                for (const QString &number : missingChannels(setup, action.channelList)) {
                    result << QCoreApplication::translate("QObject", "Action \"%1\" includes measurement %2, which does not exist.")
                                  .arg(action.name, number);
                }
            }
            // An interval of 0 is off. One interval that is set is enough to avoid the warning.
            if (action.sampleInterval == 0 && action.storageInterval == 0)
                result << QCoreApplication::translate("QObject", "Action \"%1\": Both sample and storage interval are OFF").arg(action.name);
        }
    }
}

} // namespace

QStringList TMrvSetupValidation::errors(const TMrvSetup &setup)
{
    QStringList result;
    for (const TMrvChannel *channel : setup.channels) {
        if (channel->isEmpty())
            continue;
        quint32 sampling = 0;
        quint32 averagingInterval = 0;
        quint32 minGoodValues = 0;
        // The integer division tells how many whole sampling intervals fit into one averaging
        // interval: 600 / 60 allows up to 10 good values, so 11 is an error. An uneven pair rounds
        // down, as 600 / 70 does to 8. averaging has ruled out a zero divisor before the division
        // runs.
        if (averaging(*channel, &sampling, &averagingInterval, &minGoodValues)
            && minGoodValues > averagingInterval / sampling) {
            result << QCoreApplication::translate("QObject", "Min good values:") + QLatin1Char(' ')
                    + QCoreApplication::translate("QObject", "Must be less than or equal to averaging interval / sampling interval");
        }
        const TMrvChannelModule *module = channelModule(*channel);
        if (module && countChannels(setup, &TMrvChannelModule::number, module->number) > 1) {
            result << QCoreApplication::translate("QObject", "Number:") + QLatin1Char(' ') + QCoreApplication::translate("QObject", "Must be unique for each measurement")
                    + QLatin1Char(' ') + sharedNumberText(setup, module->number);
            // One line is enough, since sharedNumberText names each holder of the number. Leaving
            // the loop also means that the min good values of later channels are not checked in
            // this run.
            break;
        }
    }

    for (int i = 1; i <= setup.transmissions.size(); ++i) {
        // value yields 0 when the slot does not exist, the same as for an empty slot. The first
        // server is mandatory, so both are errors.
        const quint32 server = setup.transmissions.at(i - 1)->servers.value(0);
        if (server == 0 || server > quint32(setup.ipServers.size()))
            result << QCoreApplication::translate("QObject", "TX%1 has no server defined").arg(i);
        // The second (redundancy) slot may be empty, but a server it names must exist: the logger would
        // otherwise send to a server the file does not hold.
        const quint32 second = setup.transmissions.at(i - 1)->servers.value(1);
        if (second > quint32(setup.ipServers.size()))
            result << QCoreApplication::translate("QObject", "TX%1 refers to a missing server %2").arg(i).arg(second);
    }

    // A processed value reads another channel; one that names no channel or itself has nothing to compute.
    for (int n = 1; n <= setup.channels.size(); ++n) {
        const auto *processed = static_cast<const TMrvProcessedValueSensorModule *>(
            TMrvSetup::findModule(*setup.channels.at(n - 1), ProcessedValueCode));
        // inputChannel is a 1-based channel position. In a setup of four channels, the processed
        // value of M3 may read 1, 2 or 4, while 0, 3 and 5 are errors.
        if (processed
            && (processed->inputChannel == 0 || processed->inputChannel > quint32(setup.channels.size())
                || processed->inputChannel == quint32(n))) {
            result << QCoreApplication::translate("QObject", "M%1: the processed value has no valid input channel (%2)")
                          .arg(n)
                          .arg(processed->inputChannel);
        }
    }

    for (int j = 1; j <= setup.ipServers.size(); ++j) {
        const TMrvIpServersModule &server = *setup.ipServers.at(j - 1);
        // Only the two MQTT types must have a user name and a key here. The key is held in the
        // password field, which is why the message speaks of a private key.
        if (server.serverType != TMrvIpServersModule::TypeMqtt && server.serverType != TMrvIpServersModule::TypeMqtts)
            continue;
        if (server.userName.isEmpty())
            result << QCoreApplication::translate("QObject", "Server %1 does not have a username defined.").arg(j);
        if (server.password.isEmpty())
            result << QCoreApplication::translate("QObject", "Server %1 does not have a private key defined.").arg(j);
    }

    for (int k = 1; k <= setup.smsTransmissions.size(); ++k) {
        if (setup.smsTransmissions.at(k - 1)->phoneNumber1.isEmpty())
            result << QCoreApplication::translate("QObject", "SMS%1: Phone number 1").arg(k) + QLatin1Char(' ') + QCoreApplication::translate("QObject", "must not be empty");
    }

    if (setup.smsCommandQuery) {
        const QString &password = setup.smsCommandQuery->password;
        // Empty and too short are told apart, so at most one of the two lines appears. Exactly
        // three characters pass.
        if (password.isEmpty())
            result << QCoreApplication::translate("QObject", "SMS listening: password is undefined.");
        else if (password.size() < 3)
            result << QCoreApplication::translate("QObject", "SMS listening: password is too short (3 character minimum).");
    }
    return result;
}

QStringList TMrvSetupValidation::warnings(const TMrvSetup &setup)
{
    QStringList result;
    // The order of these calls is the order of the lines shown. An early return in a helper ends
    // that helper alone, so a name shared by two channels does not hide what is found in servers,
    // transmissions or actions.
    channelWarnings(setup, result);

    // Either kind is enough: a setup with SMS transmissions alone does not get this line.
    if (setup.transmissions.isEmpty() && setup.smsTransmissions.isEmpty())
        result << QCoreApplication::translate("QObject", "No transmissions have been defined.");

    serverWarnings(setup, result);
    transmissionWarnings(setup, result);

    for (int k = 1; k <= setup.smsTransmissions.size(); ++k) {
        const TMrvSmsTxModule *transmission = setup.smsTransmissions.at(k - 1);
        if (transmission->sensors.isEmpty())
            result << QCoreApplication::translate("QObject", "SMS transmission includes no sensors: ") + transmission->phoneNumber1;
        for (const QString &number : missingChannels(setup, transmission->sensors)) {
            result << QCoreApplication::translate("QObject", "SMS%1 includes measurement %2, which does not exist.")
                          .arg(QString::number(k), number);
        }
    }

    actionWarnings(setup, result);

    const auto groupName = [](const TMrvActionGroupModule *group) { return group->name; };
    for (int position = 0; position < setup.actionGroups.size(); ++position) {
        // The first shared name ends the loop, so a second pair of groups with another common name
        // shows up only after the first has been renamed.
        if (sharedWithOther(setup.actionGroups, position, groupName)) {
            result << QCoreApplication::translate("QObject", "Action group name is used more than once: ") + setup.actionGroups.at(position)->name;
            break;
        }
    }

    // A password of one character is reported just like an empty one.
    if (setup.system.password.size() < 2) {
        result << QCoreApplication::translate("QObject", "The station is NOT password protected. To improve operational security, please set a "
                     "password for the station.");
    }

    // The password is not repeated here: it is the logger's secret, however well known.
    if (setup.smsCommandQuery && setup.smsCommandQuery->usesShippedPassword()) {
        result << QCoreApplication::translate("QObject", "SMS listening uses the logger's default password: any phone that knows it can "
                                                         "command the logger. Please set a password of your own.");
    }
    return result;
}
