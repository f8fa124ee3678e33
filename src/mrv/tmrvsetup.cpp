/*
 * Builds a logger setup in memory and keeps its cross references right while it is edited.
 * Channels are lists of modules behind a head module, put together by the factories;
 * transmissions, servers and actions are owned lists beside a few fixed modules. These parts refer
 * to each other by position counted from 1, with 0 for none, or by a channel's number text, so
 * deleting an entry also has to correct whatever pointed at it or past it. The remove and delete
 * methods do that, and a bare takeAt() on a list would not. Loading, writing, comparing and
 * validating are handed to helper classes that work on the whole object.
 */
#include "tmrvsetup.h"
#include "tmrvsetupdifferences.h"
#include "tmrvsetupfile.h"

#include "tmrvactiongroupmodule.h"
#include "tmrvactionmodule.h"
#include "tmrvchannelmap.h"
#include "tmrvchannelmodule.h"
#include "tmrvextremesmodule.h"
#include "tmrvinstantaneousmodule.h"
#include "tmrvipserversmodule.h"
#include "tmrvlimitmodule.h"
#include "tmrvloggerhumiditysensormodule.h"
#include "tmrvloggertemperaturesensormodule.h"
#include "tmrvmaintenancewindowmodule.h"
#include "tmrvmeanmodule.h"
#include "tmrvpowerconsumptionsensormodule.h"
#include "tmrvpressuresensormodule.h"
#include "tmrvprocessedvaluesensormodule.h"
#include "tmrvrssisensormodule.h"
#include "tmrvscalingmodule.h"
#include "tmrvsetupvalidation.h"
#include "tmrvsmscommandquerymodule.h"
#include "tmrvsmstxmodule.h"
#include "tmrvstoragedeltamodule.h"
#include "tmrvstoragemodule.h"
#include "tmrvsupplyvoltagesensormodule.h"
#include "tmrvtriggermodule.h"
#include "tmrvtxmodule.h"
#include "tmrvwatertemperaturesensormodule.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <algorithm>
#include <initializer_list>

Q_LOGGING_CATEGORY(lcMrvSetup, "quillmar.mrv")

namespace {

// This code and the next one must stay those createModule() gives to the channel and processed
// value modules, because the static_casts below rest on them alone.
constexpr quint32 ChannelCode = 304;
constexpr quint32 ProcessedValueCode = 327;

// Searches by code instead of taking the first entry, so a channel without a head gives null,
// which callers have to expect unless makeChannel() has just built the channel.
TMrvChannelModule *channelModule(const TMrvChannel &channel)
{
    for (TMrvModule *module : channel) {
        if (module->functionCode == ChannelCode)
            return static_cast<TMrvChannelModule *>(module);
    }
    return nullptr;
}

TMrvTriggerModule *trigger(quint32 samplingInterval)
{
    auto *module = new TMrvTriggerModule;
    module->samplingInterval = samplingInterval;
    return module;
}

// With observed false, both flags stay as the module's constructor left them.
TMrvInstantaneousModule *instantaneous(bool observed)
{
    auto *module = new TMrvInstantaneousModule;
    if (observed) {
        module->observationEnabled = 1;
        module->updateMeasuredValue = 1;
    }
    return module;
}

// Owned lists are emptied from their front, each module deleted as it leaves.
template<class T>
void deleteAll(QList<T *> &list)
{
    while (!list.isEmpty())
        delete list.takeFirst();
}

} // namespace

TMrvSetup::TMrvSetup() = default;

// Only what the setup owns goes: resetting the modules as well would read the settings for a setup that is gone.
TMrvSetup::~TMrvSetup()
{
    deleteOwnedModules();
}

// Turns a function code into a new module that the caller owns. An unknown code gives null, so the
// result must be checked. setDefaults() is not called here; a caller who wants the defaults calls
// it.
TMrvModule *TMrvSetup::createModule(quint32 functionCode)
{
    switch (functionCode) {
    case 257: return new TMrvSystemModule;
    case 259: return new TMrvActionModule;
    case 260: return new TMrvActionGroupModule;
    case 272: return new TMrvComInterfacesModule;
    case 273: return new TMrvComDevicesModule;
    case 274: return new TMrvIpConnectionModule;
    case 275: return new TMrvIpServersModule;
    case 276: return new TMrvMaintenanceWindowModule;
    case 277: return new TMrvTimeSyncModule;
    case 278: return new TMrvTxModule;
    case 279: return new TMrvSmsTxModule;
    case 280: return new TMrvSmsCommandQueryModule;
    case 304: return new TMrvChannelModule;
    case 305: return new TMrvInstantaneousModule;
    case 306: return new TMrvTriggerModule;
    case 320: return new TMrvPressureSensorModule;
    case 321: return new TMrvWaterTemperatureSensorModule;
    case 322: return new TMrvSupplyVoltageSensorModule;
    case 323: return new TMrvRssiSensorModule;
    case 324: return new TMrvLoggerTemperatureSensorModule;
    case 325: return new TMrvLoggerHumiditySensorModule;
    case 326: return new TMrvPowerConsumptionSensorModule;
    case 327: return new TMrvProcessedValueSensorModule;
    case 384: return new TMrvStorageModule;
    case 416: return new TMrvScalingModule;
    case 417: return new TMrvMeanModule;
    case 418: return new TMrvStorageDeltaModule;
    case 419: return new TMrvLimitModule;
    case 420: return new TMrvExtremesModule;
    default: return nullptr;
    }
}

// Resets the fixed modules and leaves every owned list empty, the state setDefaults() adds its
// channels to.
void TMrvSetup::setDefaultModules()
{
    // One reading of the clock goes into all four times, so the current and the loaded times start
    // out equal.
    const QDateTime now = QDateTime::currentDateTime();
    configChangeTime = now;
    loadedConfigChangeTime = now;
    paramChangeTime = now;
    loadedParamChangeTime = now;

    system.setDefaults();
    comInterface1.setDefaults();
    // Values that differ from the module's defaults are set after setDefaults(), here and below,
    // so that they have the last word.
    comInterface1.interfaceKind = 0;
    comInterface2.setDefaults();
    comInterface2.interfaceKind = 1;
    // The logger's own device and connection names: not translated.
    comDevice1.setDefaults();
    comDevice1.name = QStringLiteral("Bluetooth LE");
    comDevice1.type = TMrvComDevicesModule::TypeBluetooth;
    comDevice1.interfaceInstance = 1;
    comDevice2.setDefaults();
    comDevice2.name = QStringLiteral("Internal modem");
    comDevice2.type = TMrvComDevicesModule::TypeModem;
    comDevice2.interfaceInstance = 2;
    ipConnection.setDefaults();
    ipConnection.name = QStringLiteral("Connection (Internal modem)");
    // Counts from 1, so 2 is comDevice2, the internal modem the name speaks of.
    ipConnection.deviceInstance = 2;
    timeSync.setDefaults();
    // Secrets of a file loaded before are no secrets of what comes now.
    for (TMrvModule *module : std::initializer_list<TMrvModule *>{&system, &comInterface1, &comInterface2, &comDevice1,
                                                                  &comDevice2, &ipConnection, &timeSync})
        module->secretsAsRead.clear();

    deleteOwnedModules();
}

// Can run more than once, as it does when a reset setup is destroyed later: the lists end empty
// and the one single pointer ends null, so a second run finds nothing to delete.
void TMrvSetup::deleteOwnedModules()
{
    while (!channels.isEmpty()) {
        TMrvChannel *channel = channels.takeFirst();
        // Frees the modules only; the list object that held them is allocated on its own and needs
        // the delete that follows.
        clearChannel(*channel);
        delete channel;
    }
    deleteAll(transmissions);
    deleteAll(smsTransmissions);
    deleteAll(ipServers);
    deleteAll(maintenanceWindows);
    deleteAll(actions);
    deleteAll(actionGroups);
    delete smsCommandQuery;
    smsCommandQuery = nullptr;
}

// The number handed to each factory is the channel's position in the list. The pressure channel
// has to come first, because usesMetricUnits() looks for its sensor in the first channel, and 3, 4
// and 5 are the numbers for which the factories give a fixed label.
void TMrvSetup::setDefaults()
{
    setDefaultModules();
    channels.append(createDistanceToWaterChannel(1));
    channels.append(createWaterTemperatureChannel(2));
    channels.append(createSupplyVoltageChannel(3));
    channels.append(createPowerConsumptionChannel(4));
    channels.append(createSignalStrengthChannel(5));
}

// ---- Channel factories

TMrvChannel *TMrvSetup::makeChannel(quint32 number, const QString &name, const QList<TMrvModule *> &modules)
{
    // The channel takes over the modules handed in, in the order given, behind a head made here.
    // The head gets the number as text, while the other modules carry it in variant.
    auto *head = new TMrvChannelModule;
    // Pads with zeros to at least four digits: 7 becomes "0007", while 12345 keeps its five
    // digits.
    head->number = QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'));
    head->name = name;
    auto *channel = new TMrvChannel;
    channel->append(head);
    for (TMrvModule *module : modules) {
        // Ties the module to its channel by position; removeChannel() counts this value down when
        // an earlier channel goes.
        module->variant = number;
        channel->append(module);
    }
    return channel;
}

TMrvChannel *TMrvSetup::createDistanceToWaterChannel(quint32 number) const
{
    auto *sensor = new TMrvPressureSensorModule;
    TMrvChannel *channel = makeChannel(number, QCoreApplication::translate("QObject", "Distance to Water"),
                                       {trigger(3600), sensor, new TMrvScalingModule, instantaneous(true),
                                        new TMrvExtremesModule, new TMrvStorageModule});
    // The sensor belongs to the channel by now, but the pointer still serves to ask it. Unit and
    // digits come from the sensor so that the head agrees with what the sensor is set to.
    setChannelUnit(*channel, sensor->unitText());
    setChannelRightDigits(*channel, quint32(sensor->unitRightDigits()));
    return channel;
}

TMrvChannel *TMrvSetup::createWaterTemperatureChannel(quint32 number) const
{
    auto *sensor = new TMrvWaterTemperatureSensorModule;
    TMrvChannel *channel = makeChannel(number, QCoreApplication::translate("QObject", "Water Temperature"),
                                       {trigger(3600), sensor, new TMrvScalingModule, instantaneous(false),
                                        new TMrvExtremesModule, new TMrvStorageModule});
    // Unit text and digits are looked up with the same temperatureUnit, so the two belong
    // together.
    setChannelUnit(*channel, sensor->temperatureUnits.value(sensor->temperatureUnit));
    setChannelRightDigits(*channel, quint32(sensor->temperatureUnitRightDigits.value(sensor->temperatureUnit)));
    return channel;
}

TMrvChannel *TMrvSetup::createSupplyVoltageChannel(quint32 number) const
{
    TMrvChannel *channel = makeChannel(number, QCoreApplication::translate("QObject", "Supply Voltage"),
                                       {trigger(86400), new TMrvSupplyVoltageSensorModule, instantaneous(false),
                                        new TMrvStorageModule});
    // Not null here, because makeChannel() has just put a head in front.
    auto *head = channelModule(*channel);
    // Only channel 3, its place in the default setup, gets the fixed label. One made with number 7
    // is called "0007", so the two can stand side by side without sharing a number text.
    if (number == 3)
        head->number = QStringLiteral("UBAT");
    head->unit = QStringLiteral("V");
    head->rightDigits = 2;
    return channel;
}

TMrvChannel *TMrvSetup::createPowerConsumptionChannel(quint32 number) const
{
    TMrvChannel *channel = makeChannel(number, QCoreApplication::translate("QObject", "Power Consumption"),
                                       {trigger(86400), new TMrvPowerConsumptionSensorModule, instantaneous(false),
                                        new TMrvStorageModule});
    auto *head = channelModule(*channel);
    // The same rule as for the supply voltage: the label goes to position 4 alone, and other
    // numbers keep their digits.
    if (number == 4)
        head->number = QStringLiteral("PBAT");
    head->unit = QStringLiteral("mAh");
    head->rightDigits = 0;
    return channel;
}

TMrvChannel *TMrvSetup::createSignalStrengthChannel(quint32 number) const
{
    TMrvChannel *channel = makeChannel(number, QCoreApplication::translate("QObject", "Signal Strength"),
                                       {trigger(86400), new TMrvRssiSensorModule, instantaneous(false),
                                        new TMrvStorageModule});
    // The label goes to position 5 alone. Unit and digits are not set here, so the head keeps
    // those it was constructed with.
    if (number == 5)
        channelModule(*channel)->number = QStringLiteral("RSSI");
    return channel;
}

// Starts out reading channel 1 and takes over that channel's unit and digits, as they are at this
// moment; later changes to the source are not followed here.
TMrvChannel *TMrvSetup::createProcessedValueChannel(quint32 number) const
{
    auto *sensor = new TMrvProcessedValueSensorModule;
    sensor->inputChannel = 1;
    const quint32 input = sensor->inputChannel;
    TMrvChannel *channel = makeChannel(number, QCoreApplication::translate("QObject", "Processed Value"),
                                       {trigger(3600), sensor, new TMrvScalingModule, instantaneous(true),
                                        new TMrvExtremesModule, new TMrvStorageModule});
    // inputChannel counts from 1, so input 1 is index 0. In a setup without channels there is no
    // source to copy from, and the head keeps the unit and digits it was constructed with.
    if (quint32(channels.size()) >= input) {
        const TMrvChannel &source = *channels.at(int(input) - 1);
        setChannelUnit(*channel, channelUnit(source));
        setChannelRightDigits(*channel, channelRightDigits(source));
    }
    return channel;
}

TMrvChannel *TMrvSetup::createLoggerHumidityChannel(quint32 number) const
{
    TMrvChannel *channel = makeChannel(number, QCoreApplication::translate("QObject", "Logger Humidity"),
                                       {trigger(86400), new TMrvLoggerHumiditySensorModule, instantaneous(false),
                                        new TMrvStorageModule});
    setChannelUnit(*channel, QStringLiteral("%"));
    setChannelRightDigits(*channel, 1);
    return channel;
}

// ---- One channel

QString TMrvSetup::channelNumber(const TMrvChannel &channel)
{
    // Without a head the answer is an empty text, which removeChannel() takes as nothing to look
    // for in the references.
    const TMrvChannelModule *head = channelModule(channel);
    return head ? head->number : QString();
}

QString TMrvSetup::channelName(const TMrvChannel &channel)
{
    const TMrvChannelModule *head = channelModule(channel);
    return head ? head->name : QString();
}

QString TMrvSetup::channelUnit(const TMrvChannel &channel)
{
    const TMrvChannelModule *head = channelModule(channel);
    return head ? head->unit : QString();
}

void TMrvSetup::setChannelUnit(TMrvChannel &channel, const QString &unit)
{
    // A channel without a head is left unchanged, with no sign to the caller.
    if (TMrvChannelModule *head = channelModule(channel))
        head->unit = unit;
}

quint32 TMrvSetup::channelRightDigits(const TMrvChannel &channel)
{
    const TMrvChannelModule *head = channelModule(channel);
    return head ? head->rightDigits : 0;
}

void TMrvSetup::setChannelRightDigits(TMrvChannel &channel, quint32 rightDigits)
{
    if (TMrvChannelModule *head = channelModule(channel))
        head->rightDigits = rightDigits;
}

// Searches from *position, or from the front when position is null or negative. Afterwards
// *position is the index of the match, or the channel's size when there is none. With codes 304,
// 306, 320, a search for 320 from 0 leaves 2. To find a further match the caller must add 1 first,
// or the same module is found again.
TMrvModule *TMrvSetup::findModule(const TMrvChannel &channel, quint32 functionCode, int *position)
{
    int index = position ? qMax(*position, 0) : 0;
    for (; index < channel.size(); ++index) {
        if (channel.at(index)->functionCode == functionCode)
            break;
    }
    if (position)
        *position = index;
    return index < channel.size() ? channel.at(index) : nullptr;
}

// The channel owns the module afterwards in either case: when existing is not in this channel, the
// new module goes to the end instead of being dropped.
void TMrvSetup::insertModuleBefore(TMrvChannel &channel, TMrvModule *module, const TMrvModule *existing)
{
    // The cast only satisfies the list's element type; the pointer is compared and the module
    // behind it is not touched.
    const int index = channel.indexOf(const_cast<TMrvModule *>(existing));
    if (index < 0)
        channel.append(module);
    else
        channel.insert(index, module);
}

void TMrvSetup::insertModuleAfter(TMrvChannel &channel, TMrvModule *module, const TMrvModule *existing)
{
    const int index = channel.indexOf(const_cast<TMrvModule *>(existing));
    // For the last module, index + 1 equals the size, which insert() takes as appending.
    if (index < 0)
        channel.append(module);
    else
        channel.insert(index + 1, module);
}

// Deletes the modules and leaves the channel itself as an empty list, which whoever holds it still
// has to delete or refill.
void TMrvSetup::clearChannel(TMrvChannel &channel)
{
    deleteAll(channel);
}

// ---- The whole setup

void TMrvSetup::removeChannel(int index)
{
    // index counts from 1 here, unlike in the transmission and server methods below; 0 and size +
    // 1 change nothing.
    if (index < 1 || index > channels.size())
        return;
    TMrvChannel *channel = channels.takeAt(index - 1);
    // Has to be read before the head is deleted. The references are cleared only if no remaining
    // channel has the same number text, since they would then still name a channel that exists.
    const QString number = channelNumber(*channel);
    clearChannel(*channel);
    delete channel;
    // A transmission would otherwise go on naming a channel that is gone, and send the next channel to take
    // the number in its place.
    if (!number.isEmpty() && !isChannelNumberUsed(number))
        renameChannelReferences(number, QString());

    // References by position follow the channels that moved up: a processed value reading a later channel
    // would otherwise silently read its neighbour, and the later channels' modules carry their number.
    const quint32 removed = quint32(index);
    // Goes through the channels in front as well, because a processed value there may read a
    // channel behind the removed one.
    for (int position = 0; position < channels.size(); ++position) {
        TMrvChannel &later = *channels.at(position);
        for (TMrvModule *module : qAsConst(later)) {
            if (module->functionCode == ProcessedValueCode) {
                quint32 &input = static_cast<TMrvProcessedValueSensorModule *>(module)->inputChannel;
                // With channel 2 removed, an input of 2 becomes 0, 3 becomes 2, and 1 stays.
                if (input == removed)
                    input = 0;
                else if (input > removed)
                    --input;
            }
            // The list has closed up already, so the channel that followed the removed one is now
            // at index - 1. With channel 2 removed, the former third is at position 1 and its
            // modules go from variant 3 to 2. The head is left out, as its variant was not set
            // from the position, and its number text stays too: "0003" is still "0003" in second
            // place.
            if (position >= index - 1 && module->functionCode != ChannelCode && module->variant > removed)
                --module->variant;
        }
    }
}

// index counts from 0, txInstance from 1. Deleting index 1 makes deleted 2: an action naming 2
// gets 0, one naming 3 gets 2, one naming 1 is unchanged. Call it once for each deletion, since a
// second call would shift the actions again.
void TMrvSetup::renumberActionTransmissions(quint32 txType, int index)
{
    const quint32 deleted = quint32(index) + 1;
    for (TMrvActionModule *action : qAsConst(actions)) {
        // Both kinds of transmission are counted from 1 in lists of their own, so the same
        // txInstance under the other txType means a different entry and must not move. The callers
        // here pass 0 for transmissions and 1 for SMS transmissions.
        if (action->type != TMrvActionModule::TypeTransmission || action->txType != txType)
            continue;
        if (action->txInstance == deleted)
            action->txInstance = 0;
        else if (action->txInstance > deleted)
            --action->txInstance;
    }
}

// Compares the text exactly, so "3" does not match "0003".
bool TMrvSetup::isChannelNumberUsed(const QString &number) const
{
    for (const TMrvChannel *channel : channels) {
        const TMrvChannelModule *head = channelModule(*channel);
        if (head && head->number == number)
            return true;
    }
    return false;
}

// Gives the index from 0 of the first match, or -1. References by position, such as inputChannel,
// need 1 added.
int TMrvSetup::channelIndexOf(const QString &number) const
{
    for (int i = 0; i < channels.size(); ++i) {
        const TMrvChannelModule *head = channelModule(*channels.at(i));
        if (head && head->number == number)
            return i;
    }
    return -1;
}

// Tries number after number from the given one, with 0 taken as 1, until a text is free. In the
// default setup, starting at 1 gives "0003", since the third channel is labelled "UBAT"; starting
// at 6 gives "0006".
QString TMrvSetup::freeChannelNumber(quint32 from) const
{
    for (quint32 n = std::max(from, 1u);; ++n) {
        const QString number = QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
        if (!isChannelNumberUsed(number))
            return number;
    }
}

// Changes only the lists that mention a channel; the number in the channel's own head is the
// caller's to change.
void TMrvSetup::renameChannelReferences(const QString &from, const QString &to)
{
    for (TMrvTxModule *transmission : qAsConst(transmissions))
        transmission->sensors = TMrvChannelMap::renamedIn(transmission->sensors, from, to);
    for (TMrvSmsTxModule *transmission : qAsConst(smsTransmissions))
        transmission->sensors = TMrvChannelMap::renamedIn(transmission->sensors, from, to);
    for (TMrvActionModule *action : qAsConst(actions)) {
        // The text for all channels names no single channel, so it is kept as it is and goes on
        // covering whatever channels there are.
        if (action->channelList != TMrvChannelMap::allChannelsText())
            action->channelList = TMrvChannelMap::renamedIn(action->channelList, from, to);
    }
}

bool TMrvSetup::hasModule(quint32 functionCode) const
{
    for (const TMrvChannel *channel : channels) {
        if (findModule(*channel, functionCode))
            return true;
    }
    return false;
}

void TMrvSetup::createTransmission()
{
    auto *transmission = new TMrvTxModule;
    if (!channels.isEmpty())
        transmission->sensors = channelNumber(*channels.first());
    // Appended before the rest, because createServer() finds the transmission by its index and the
    // name uses the new size: the first one is called "Transmission 1".
    transmissions.append(transmission);
    transmission->name = QCoreApplication::translate("QObject", "Transmission %1").arg(transmissions.size());
    createServer(transmissions.size() - 1, 0);
}

void TMrvSetup::deleteTransmission(int index)
{
    // Whether the deleted transmission was the backup is decided before the backups above it move down, so
    // that the one taking its place keeps its role.
    const bool wasBackup = index >= 0 && system.backupTx == quint32(index) + 1;
    if (index >= 0 && index < transmissions.size()) {
        // The servers go while the transmission is still in the list, because deleteServer() looks
        // it up by index.
        for (int slot = 0; slot < 2; ++slot) {
            // Read afresh on each turn, since deleting one server renumbers the others: with
            // servers 1 and 2 in the slots, the second slot holds 1 once the first server is gone.
            // A slot that does not exist reads as 0 and is skipped.
            const quint32 server = transmissions.at(index)->servers.value(slot);
            if (server >= 1 && server <= quint32(ipServers.size()))
                deleteServer(index, slot);
        }
        delete transmissions.takeAt(index);
        // The backup moves up with the list: with backupTx 3 and index 0 deleted, it becomes 2 and
        // still names the same transmission.
        if (system.backupTx > quint32(index) + 1)
            --system.backupTx;
        renumberActionTransmissions(0, index);
    }
    // Without this, the old number would now point at the transmission that moved into the gap.
    if (wasBackup)
        system.backupTx = 0;
}

// Puts a server into slot 0 or 1 of the transmission at index, counted from 0. While there is
// room, a new server is made; once the list is full, one that no transmission names is taken
// instead.
void TMrvSetup::createServer(int index, int slot)
{
    if (index < 0 || slot < 0 || slot > 1 || index >= transmissions.size()) {
        qCDebug(lcMrvSetup).noquote() << "Server index out of range on create:" << index << slot;
        return;
    }
    quint32 number = 0;
    if (ipServers.size() >= MaxIpServers) {
        qCDebug(lcMrvSetup).noquote() << "Server array is filled! Selecting unused server!";
        number = 0;
        // Takes the lowest number found in no slot of any transmission; number stays 0 when all
        // are named.
        for (quint32 candidate = 1; candidate <= quint32(ipServers.size()); ++candidate) {
            bool used = false;
            for (const TMrvTxModule *transmission : qAsConst(transmissions))
                used = used || transmission->servers.contains(candidate);
            if (!used) {
                number = candidate;
                break;
            }
        }
    } else {
        auto *server = new TMrvIpServersModule;
        ipServers.append(server);
        // The size after appending is the new server's number counted from 1, the form in which
        // the slots store it.
        number = quint32(ipServers.size());
        server->serverName = QCoreApplication::translate("QObject", "Server %1").arg(number);
    }
    if (number == 0) {
        // Every server is in use: a slot naming a fifth server would refer to one the file cannot hold.
        qCDebug(lcMrvSetup).noquote() << "No unused server left; slot left as it was:" << index << slot;
        return;
    }
    QVector<quint32> &servers = transmissions.at(index)->servers;
    // New entries are 0, which means no server, so the slot not being filled stays empty.
    if (servers.size() < 2)
        servers.resize(2);
    servers[slot] = number;
}

void TMrvSetup::deleteServer(int index, int slot)
{
    if (index < 0 || slot < 0 || slot > 1 || index >= transmissions.size()) {
        qCDebug(lcMrvSetup).noquote() << "Server index out of range on delete:" << index << slot;
        return;
    }
    TMrvTxModule *transmission = transmissions.at(index);
    if (transmission->servers.size() < 2)
        transmission->servers.resize(2);
    // Kept before the slot is cleared, because it is needed afterwards to find the server.
    const quint32 number = transmission->servers.at(slot);
    transmission->servers[slot] = 0;
    // Redundancy ends whichever slot is cleared. From then on transmissionUsesHttp() looks at slot
    // 0 alone, even if slot 1 still names a server.
    transmission->redundancyMode = 0;

    // A server that another slot still names stays; only the slot is cleared.
    bool stillUsed = false;
    // The slot must be cleared before this search, or it would count as a user itself. A server
    // named by both slots of one transmission therefore survives until the second slot is cleared.
    for (const TMrvTxModule *other : qAsConst(transmissions))
        stillUsed = stillUsed || other->servers.contains(number);
    if (number >= 1 && number <= quint32(ipServers.size()) && !stillUsed) {
        delete ipServers.takeAt(int(number) - 1);
        for (TMrvTxModule *other : qAsConst(transmissions)) {
            // Later servers move up by one in the list: with server 2 of 3 deleted, every slot
            // that said 3 has to say 2.
            for (quint32 &server : other->servers) {
                if (server == number)
                    server = 0;
                else if (server > number)
                    --server;
            }
        }
    }
    // Runs even when the server stays, since the cleared slot or the ended redundancy may leave
    // the backup transmission without HTTP.
    clearBackupUnlessHttp();
}

// Needed after serverType, servers or redundancyMode has been set directly, as such an assignment
// does not look at the backup.
void TMrvSetup::checkBackupTransmission()
{
    clearBackupUnlessHttp();
}

// Keeps the rule that backupTx is 0 or names an existing transmission that uses HTTP. With two
// transmissions, a backupTx of 3 is cleared.
void TMrvSetup::clearBackupUnlessHttp()
{
    const quint32 backup = system.backupTx;
    if (backup == 0)
        return;
    if (backup > quint32(transmissions.size()) || !transmissionUsesHttp(int(backup) - 1))
        system.backupTx = 0;
}

// HTTPS counts as HTTP. Number 0, an empty slot, and numbers past the list are answered with
// false, so callers can pass a slot's value unchecked.
bool TMrvSetup::serverIsHttp(quint32 number) const
{
    if (number < 1 || number > quint32(ipServers.size()))
        return false;
    const quint32 type = ipServers.at(int(number) - 1)->serverType;
    return type == TMrvIpServersModule::TypeHttp || type == TMrvIpServersModule::TypeHttps;
}

bool TMrvSetup::transmissionUsesHttp(int index) const
{
    if (index < 0 || index >= transmissions.size())
        return false;
    const TMrvTxModule *transmission = transmissions.at(index);
    if (serverIsHttp(transmission->servers.value(0)))
        return true;
    // The second server counts only while redundancy is on: HTTP in slot 1 with redundancyMode 0
    // does not make this an HTTP transmission.
    return transmission->redundancyMode != 0 && serverIsHttp(transmission->servers.value(1));
}

bool TMrvSetup::anyTransmissionHttp() const
{
    for (int index = 0; index < transmissions.size(); ++index) {
        if (transmissionUsesHttp(index))
            return true;
    }
    return false;
}

void TMrvSetup::createSmsTransmission()
{
    auto *transmission = new TMrvSmsTxModule;
    // Starts with the first channel, if there is one; without channels, sensors stays as
    // constructed.
    if (!channels.isEmpty())
        transmission->sensors = channelNumber(*channels.first());
    smsTransmissions.append(transmission);
}

void TMrvSetup::deleteSmsTransmission(int index)
{
    if (index >= 0 && index < smsTransmissions.size()) {
        delete smsTransmissions.takeAt(index);
        // Only actions refer to SMS transmissions by position. system.backupTx counts the other
        // list and is left alone.
        renumberActionTransmissions(1, index);
    }
}

bool TMrvSetup::set(const QByteArray &bytes, QString *errorText)
{
    QString text;
    const bool ok = TMrvSetupFile::load(*this, bytes, text);
    // A given errorText is overwritten on success too, so the returned value tells whether loading
    // worked; null is accepted from callers who do not want the text.
    if (errorText)
        *errorText = text;
    return ok;
}

QByteArray TMrvSetup::serialize() { return TMrvSetupFile::serialize(*this); }

bool TMrvSetup::differsFrom(const TMrvSetup &other, bool &structureChanged) const
{
    return TMrvSetupFile::differs(*this, other, structureChanged);
}

bool TMrvSetup::channelDiffers(const TMrvChannel &x, const TMrvChannel &y, bool &structureChanged)
{
    return TMrvSetupFile::channelDiffers(x, y, structureChanged);
}

QStringList TMrvSetup::differences(const TMrvSetup &station) const { return TMrvSetupDifferences::differences(*this, station); }

QStringList TMrvSetup::channelDifferences(const TMrvChannel &program, const TMrvChannel &station)
{
    return TMrvSetupDifferences::channelDifferences(program, station);
}

// Judges by the pressure sensor of the first channel alone. False therefore also covers a setup
// without channels or one whose first channel has another sensor, and does not by itself mean
// imperial units.
bool TMrvSetup::usesMetricUnits() const
{
    if (channels.isEmpty())
        return false;
    // The cast holds because createModule() makes a TMrvPressureSensorModule for code 320.
    const auto *sensor = static_cast<const TMrvPressureSensorModule *>(findModule(*channels.first(), 320));
    if (!sensor)
        return false;
    const QString unit = sensor->unitText();
    return unit == QLatin1String("m") || unit == QLatin1String("cm") || unit == QLatin1String("bar");
}

bool TMrvSetup::holdsSecrets() const
{
    // The system password counts from two characters on, the other secrets from the first.
    if (system.password.size() > 1 || !comDevice1.pin.isEmpty() || !comDevice2.pin.isEmpty()
        || !ipConnection.password.isEmpty() || !ipConnection.proxyPassword.isEmpty())
        return true;
    if (smsCommandQuery && !smsCommandQuery->password.isEmpty())
        return true;
    // Without servers, any_of() gives false, so the setup then holds no secrets as far as this
    // method tells.
    return std::any_of(ipServers.cbegin(), ipServers.cend(),
                       [](const TMrvIpServersModule *server) { return !server->password.isEmpty(); });
}

QStringList TMrvSetup::validateSetupErrors() const { return TMrvSetupValidation::errors(*this); }
QStringList TMrvSetup::validateSetupWarnings() const { return TMrvSetupValidation::warnings(*this); }
