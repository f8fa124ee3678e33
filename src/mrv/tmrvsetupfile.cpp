/*
 * Fills a TMrvSetup from configuration-file bytes, turns one back into bytes, and compares two of
 * them. A load resets the setup to defaults, lets a fresh codec parse the bytes and hands each
 * parameter entry to loadEntry, which finds or creates the module it belongs to and has that
 * module read the value. Per-channel modules go to the last channel in the list, so the order of
 * entries carries meaning, and serialize has to write in an order loadEntry accepts. The codec's
 * instance counter for each function code ties the two directions together. Comparing keeps
 * differences in value apart from those in channel structure.
 */
#include "tmrvsetupfile.h"

#include "tmrvactiongroupmodule.h"
#include "tmrvactionmodule.h"
#include "tmrvchannelmodule.h"
#include "tmrvipserversmodule.h"
#include "tmrvmaintenancewindowmodule.h"
#include "tmrvmeanmodule.h"
#include "tmrvsmscommandquerymodule.h"
#include "tmrvsmstxmodule.h"
#include "tmrvtriggermodule.h"
#include "tmrvtxmodule.h"

#include <QCoreApplication>
#include <QException>
#include <QLoggingCategory>

#include <exception>

// The setup status dialog logs under the same category name, so one logging rule switches both.
Q_LOGGING_CATEGORY(lcMrvSetupFile, "quillmar.mrv")

namespace {

// Function codes as they stand in the file. The static_casts in channelDiffers rest on them:
// findModule with 417 must yield a TMrvMeanModule and with 306 a TMrvTriggerModule, so a code
// changed here alone would cast a module to the wrong type.
constexpr quint32 ChannelCode = 304;
constexpr quint32 TriggerCode = 306;
constexpr quint32 MeanCode = 417;
constexpr quint32 StorageDeltaCode = 418;

// The text arrives in a variable, which lupdate cannot follow, so each caller marks its literal
// with QT_TRANSLATE_NOOP in the same "QObject" context. A literal without that mark would not be
// collected for translation.
QString outOfRange(const char *text, quint32 value)
{
    return QCoreApplication::translate("QObject", text).arg(value);
}

// The text for an instance of a per-channel module that breaks the order; null for a code that is not one.
const char *perChannelText(quint32 code)
{
    // The cases double as the list of per-channel codes that loadEntry accepts: its default branch
    // refuses a code that gets null here as unrecognized. A new per-channel module needs a line
    // here as well as support in TMrvSetup::createModule. 304 is absent because the channel's head
    // has a branch of its own in loadEntry.
    switch (code) {
    case 305: return QT_TRANSLATE_NOOP("QObject", "Instantaneous instance out of range: %1");
    case 306: return QT_TRANSLATE_NOOP("QObject", "Trigger instance out of range: %1");
    case 320: return QT_TRANSLATE_NOOP("QObject", "Pressure sensor instance out of range: %1");
    case 321: return QT_TRANSLATE_NOOP("QObject", "Water temperature sensor instance out of range: %1");
    case 322: return QT_TRANSLATE_NOOP("QObject", "Supply voltage sensor instance out of range: %1");
    case 323: return QT_TRANSLATE_NOOP("QObject", "Signal strength sensor instance out of range: %1");
    case 324: return QT_TRANSLATE_NOOP("QObject", "Logger temperature sensor instance out of range: %1");
    case 325: return QT_TRANSLATE_NOOP("QObject", "Logger humidity sensor instance out of range: %1");
    case 326: return QT_TRANSLATE_NOOP("QObject", "Power consumption sensor instance out of range: %1");
    case 327: return QT_TRANSLATE_NOOP("QObject", "Processed value sensor instance out of range: %1");
    case 384: return QT_TRANSLATE_NOOP("QObject", "Storage module instance out of range: %1");
    case 416: return QT_TRANSLATE_NOOP("QObject", "Scaling instance out of range: %1");
    case 417: return QT_TRANSLATE_NOOP("QObject", "Mean instance out of range: %1");
    case 418: return QT_TRANSLATE_NOOP("QObject", "Storage delta instance out of range: %1");
    case 419: return QT_TRANSLATE_NOOP("QObject", "Limit instance out of range: %1");
    case 420: return QT_TRANSLATE_NOOP("QObject", "Extremes instance out of range: %1");
    default: return nullptr;
    }
}

// A list module of instance n (1-based): n may name a module already in the list or the next one, which is
// then appended with its defaults; maxCount bounds the list (0: no bound). Null when n breaks that rule.
template<class T>
T *listModule(QList<T *> &list, quint32 n, int maxCount)
{
    const quint32 count = quint32(list.size());
    // With two modules in the list, n = 2 returns the second, n = 3 appends a third and n = 4
    // gives null because it would leave a gap. Refusing 0 keeps the index below from becoming -1.
    // The bound is tested before anything is appended, so a refused instance leaves the list as it
    // was.
    if (n < 1 || n > count + 1 || (maxCount > 0 && n > quint32(maxCount)))
        return nullptr;
    if (n == count + 1)
        list.append(new T);
    return list.at(int(n) - 1);
}

template<class T>
bool listDiffers(const QList<T *> &a, const QList<T *> &b)
{
    // Equal sizes are also what lets the loop use a's positions in b. Modules are paired by
    // position, so two unlike modules that trade places count as a difference.
    if (a.size() != b.size())
        return true;
    for (int i = 0; i < a.size(); ++i) {
        if (a.at(i)->differsFrom(*b.at(i)))
            return true;
    }
    return false;
}

} // namespace

bool TMrvSetupFile::load(TMrvSetup &setup, const QByteArray &bytes, QString &errorText)
{
    errorText.clear();
    try {
        // Comes before the bytes are parsed, so that a read that throws leaves the defaults and
        // not the previous content.
        setup.setDefaultModules();
        TMrvConfigFile codec;
        codec.read(bytes);
        if (codec.overlappingEntry() >= 0) {
            errorText = outOfRange(QT_TRANSLATE_NOOP("QObject", "Parameter data overlaps that of another parameter: %1"),
                                   quint32(codec.overlappingEntry()));
            qCDebug(lcMrvSetupFile).noquote() << errorText;
            return false;
        }
        // The file's times go straight into the setup, and a second pair keeps them as the loaded
        // ones. This happens before the walk, so a load that stops at a bad entry still carries
        // the times of its file.
        codec.changeTimes(setup.configChangeTime, setup.paramChangeTime);
        setup.loadedConfigChangeTime = setup.configChangeTime;
        setup.loadedParamChangeTime = setup.paramChangeTime;
        // The first text that loadEntry returns ends the walk, and entries already taken stay in
        // the setup. An empty text means go on, also for an entry that was skipped.
        for (int i = 0; i < codec.entryCount(); ++i) {
            errorText = loadEntry(setup, codec, i);
            if (!errorText.isEmpty()) {
                qCDebug(lcMrvSetupFile).noquote() << errorText;
                return false;
            }
        }
        return true;
    } catch (const QException &e) {
        // QException derives from std::exception, so its handler has to stand first or it would
        // never be reached. The three handlers only set the text and fall through to the log line
        // and the false result below.
        errorText = QStringLiteral("QException in TMrvSetup::set(): ") + QString::fromLocal8Bit(e.what());
    } catch (const std::exception &e) {
        errorText = QStringLiteral("std::exception in TMrvSetup::set(): ") + QString::fromLocal8Bit(e.what());
    } catch (...) {
        errorText = QStringLiteral("Unknown exception caught in TMrvSetup::set()");
    }
    qCDebug(lcMrvSetupFile).noquote() << errorText;
    return false;
}

// Picks the target module by function code, then lets it read the one parameter. Single modules
// accept fixed instances, setup-wide lists grow through listModule, and channels with their
// per-channel modules grow at the end of the channel list. A failure returns before any value is
// read.
QString TMrvSetupFile::loadEntry(TMrvSetup &setup, TMrvConfigFile &codec, int index)
{
    const TMrvParamEntry entry = codec.entry(index);
    const quint32 code = entry.functionCode;
    const quint32 n = entry.instance;
    TMrvModule *module = nullptr;

    switch (code) {
    case 257:
        if (n != 1)
            return outOfRange(QT_TRANSLATE_NOOP("QObject", "System instance out of range: %1"), n);
        module = &setup.system;
        break;
    case 259:
        // Actions and action groups have no fixed maximum. Their lists still grow by at most one
        // module an entry, since an instance may only be the next one.
        module = listModule(setup.actions, n, 0);
        if (!module)
            return outOfRange(QT_TRANSLATE_NOOP("QObject", "Action instance out of range: %1"), n);
        break;
    case 260:
        module = listModule(setup.actionGroups, n, 0);
        if (!module)
            return outOfRange(QT_TRANSLATE_NOOP("QObject", "Action group instance out of range: %1"), n);
        break;
    case 272:
        if (n != 1 && n != 2)
            return outOfRange(QT_TRANSLATE_NOOP("QObject", "COM interface instance out of range: %1"), n);
        module = n == 1 ? &setup.comInterface1 : &setup.comInterface2;
        break;
    case 273:
        if (n != 1 && n != 2)
            return outOfRange(QT_TRANSLATE_NOOP("QObject", "COM device instance out of range: %1"), n);
        module = n == 1 ? &setup.comDevice1 : &setup.comDevice2;
        break;
    case 274:
        // Unlike the other single modules, a stray instance here does not fail the load: the empty
        // text lets the walk go on with the next entry.
        if (n != 1) {
            qCDebug(lcMrvSetupFile).noquote() << "IP connection instance out of range:" << n;
            return QString();
        }
        module = &setup.ipConnection;
        break;
    case 275:
        module = listModule(setup.ipServers, n, TMrvSetup::MaxIpServers);
        if (!module)
            return outOfRange(QT_TRANSLATE_NOOP("QObject", "IP servers instance out of range: %1"), n);
        break;
    case 276:
        module = listModule(setup.maintenanceWindows, n, TMrvSetup::MaxMaintenanceWindows);
        if (!module)
            return outOfRange(QT_TRANSLATE_NOOP("QObject", "Maintenance window instance out of range: %1"), n);
        break;
    case 277:
        if (n != 1)
            return outOfRange(QT_TRANSLATE_NOOP("QObject", "Time sync instance out of range: %1"), n);
        module = &setup.timeSync;
        break;
    case 278:
        module = listModule(setup.transmissions, n, TMrvSetup::MaxTransmissions);
        if (!module)
            return outOfRange(QT_TRANSLATE_NOOP("QObject", "Transmission instance out of range: %1"), n);
        break;
    case 279:
        module = listModule(setup.smsTransmissions, n, TMrvSetup::MaxSmsTransmissions);
        if (!module)
            return outOfRange(QT_TRANSLATE_NOOP("QObject", "SMS transmission instance out of range: %1"), n);
        break;
    case 280:
        if (n != 1)
            return outOfRange(QT_TRANSLATE_NOOP("QObject", "SMS Command Query instance out of range: %1"), n);
        // The module is optional: the first entry with this code creates it and later ones fill
        // the same object.
        if (!setup.smsCommandQuery)
            setup.smsCommandQuery = new TMrvSmsCommandQueryModule;
        module = setup.smsCommandQuery;
        break;
    case ChannelCode: {
        const quint32 count = quint32(setup.channels.size());
        // Only the last channel or the next one is accepted. With two channels read, instance 2
        // continues the second and 3 starts a third, while 1 is refused because that channel is
        // already closed. With none read, count is 0, and the test for n < 1 keeps instance 0 from
        // matching it.
        if (n < 1 || n > quint32(TMrvSetup::MaxChannels) || (n != count && n != count + 1))
            return outOfRange(QT_TRANSLATE_NOOP("QObject", "Channel instance out of range: %1"), n);
        if (n == count + 1)
            setup.channels.append(new TMrvChannel{new TMrvChannelModule});
        // A channel entry continues the channel's own head: one that came after the channel's other modules
        // would otherwise be read into a module of another kind.
        TMrvChannel &channel = *setup.channels.last();
        if (channel.last()->functionCode != ChannelCode)
            return outOfRange(QT_TRANSLATE_NOOP("QObject", "Channel instance out of range: %1"), n);
        module = channel.last();
        break;
    }
    default: {
        const char *text = perChannelText(code);
        if (!text) {
            return QCoreApplication::translate("QObject", "Unrecognized function code: %1").arg(code);
        }
        // A per-channel module needs a channel to belong to, and continues only a module of its own kind.
        if (setup.channels.isEmpty())
            return outOfRange(text, n);
        TMrvChannel &channel = *setup.channels.last();
        // Instances of a per-channel kind are counted through the whole file, not within a
        // channel. If channels 1 and 2 each have a trigger, the second arrives as 306 instance 2
        // while k is 1, and is appended to channel 2.
        const quint32 k = codec.instanceCount(code);
        if (n == 0 || (n != k && n != k + 1))
            return outOfRange(text, n);
        // The codec's counter has to move with the new module. Otherwise the module's next
        // parameter, which carries the same n, would again look like k + 1 and create another
        // module.
        if (n == k + 1) {
            channel.append(TMrvSetup::createModule(code));
            codec.nextInstance(code);
        } else if (channel.last()->functionCode != code) {
            // Here n equals k, but the channel's last module is of another kind: other modules
            // came in between, or a new channel has begun since.
            return outOfRange(text, n);
        }
        module = channel.last();
        break;
    }
    }
    // Each branch above has either returned or set module, so the shared tail can serve every
    // kind.
    module->readParameter(entry.paramNumber, index, codec);
    TMrvScrambledText secret;
    // Only when the codec reports a secret for this entry does the module also get its scrambled
    // text, after the ordinary read.
    if (codec.secretAsRead(index, secret))
        module->keepSecretAsRead(secret);
    return QString();
}

QByteArray TMrvSetupFile::serialize(TMrvSetup &setup)
{
    TMrvConfigFile codec;
    setup.system.serialize(codec);
    setup.comInterface1.serialize(codec);
    setup.comInterface2.serialize(codec);
    setup.comDevice1.serialize(codec);
    setup.comDevice2.serialize(codec);
    setup.ipConnection.serialize(codec);
    setup.timeSync.serialize(codec);
    if (setup.smsCommandQuery)
        setup.smsCommandQuery->serialize(codec);
    // Channels are written whole, one after another, because loadEntry attaches a per-channel
    // module to the channel read last. Writing all heads first would put every such module into
    // the final channel.
    for (TMrvChannel *channel : qAsConst(setup.channels))
        serializeChannel(*channel, codec);
    for (TMrvTxModule *module : qAsConst(setup.transmissions))
        module->serialize(codec);
    for (TMrvSmsTxModule *module : qAsConst(setup.smsTransmissions))
        module->serialize(codec);
    for (TMrvIpServersModule *module : qAsConst(setup.ipServers))
        module->serialize(codec);
    for (TMrvActionModule *module : qAsConst(setup.actions))
        module->serialize(codec);
    for (TMrvActionGroupModule *module : qAsConst(setup.actionGroups))
        module->serialize(codec);
    for (TMrvMaintenanceWindowModule *module : qAsConst(setup.maintenanceWindows))
        module->serialize(codec);
    // The times are handed over before build, which makes the bytes returned to the caller.
    codec.setChangeTimes(setup.configChangeTime, setup.paramChangeTime);
    return codec.build();
}

void TMrvSetupFile::serializeChannel(TMrvChannel &channel, TMrvConfigFile &codec)
{
    // The modules of a channel have no records of their own while they write; their records are appended
    // after each one, chained to the next module by the instance that module is about to get.
    for (int i = 0; i < channel.size(); ++i) {
        TMrvModule *module = channel.at(i);
        TMrvModuleRecord record;
        record.category = module->category;
        record.functionCode = module->functionCode;
        // Only the channel's head draws a fresh instance here. Each later module got its number
        // when the module before it called nextInstance for its own link, so a second call would
        // skip one. In a first channel of 304, 306, 419, 419, the first limit gets 1 as the
        // trigger's successor and the second gets 2 as the first limit's.
        record.instance = i == 0 ? codec.nextInstance(module->functionCode)
                                 : codec.currentInstance(module->functionCode);
        module->serialize(codec);
        // The last module leaves the next fields at their defaults, which ends the channel's
        // chain.
        if (i + 1 < channel.size()) {
            const TMrvModule *next = channel.at(i + 1);
            record.nextCategory = next->category;
            record.nextFunctionCode = next->functionCode;
            // Has to come after record.instance was taken: when both modules are of one kind, as
            // with two limits in a row, this call moves the very counter that currentInstance
            // reads.
            record.nextInstance = codec.nextInstance(next->functionCode);
        }
        codec.addModuleRecord(record);
    }
}

bool TMrvSetupFile::differs(const TMrvSetup &a, const TMrvSetup &b, bool &structureChanged)
{
    bool differs = a.system.differsFrom(b.system) || a.comDevice1.differsFrom(b.comDevice1)
                   || a.comDevice2.differsFrom(b.comDevice2) || a.ipConnection.differsFrom(b.ipConnection)
                   || a.timeSync.differsFrom(b.timeSync);
    if (!differs) {
        const bool one = a.smsCommandQuery != nullptr;
        const bool other = b.smsCommandQuery != nullptr;
        // Once one equals other, a set pointer in a means a set pointer in b, so the dereference
        // is valid.
        differs = one != other || (one && a.smsCommandQuery->differsFrom(*b.smsCommandQuery));
    }
    if (differs && structureChanged)
        return true;

    // A different channel count is structural in itself. Returning here also lets the loop below
    // use one index for both lists.
    if (a.channels.size() != b.channels.size()) {
        structureChanged = true;
        return true;
    }
    // Every channel pair is looked at until a structural change is found, also after a difference in value:
    // stopping at the first difference would miss a mean added to channel 3 after channel 1 was renamed, and
    // the configuration change time would then stay behind.
    for (int i = 0; i < a.channels.size() && !structureChanged; ++i) {
        if (channelDiffers(*a.channels.at(i), *b.channels.at(i), structureChanged))
            differs = true;
    }
    if (differs)
        return true;

    // None of these lists affects structureChanged, so the first difference found is enough and
    // the remaining lists need no look.
    return listDiffers(a.transmissions, b.transmissions) || listDiffers(a.smsTransmissions, b.smsTransmissions)
           || listDiffers(a.ipServers, b.ipServers) || listDiffers(a.maintenanceWindows, b.maintenanceWindows)
           || listDiffers(a.actions, b.actions) || listDiffers(a.actionGroups, b.actionGroups);
}

// Gives two answers: the return value tells whether the channels differ, and structureChanged is
// raised only for the mean, trigger and storage delta cases below. Modules are first compared in
// pairs by position; unequal sizes settle the value answer without the loop.
bool TMrvSetupFile::channelDiffers(const TMrvChannel &x, const TMrvChannel &y, bool &structureChanged)
{
    bool valueDiffers = x.size() != y.size();
    for (int i = 0; !valueDiffers && i < x.size(); ++i) {
        const TMrvModule *one = x.at(i);
        const TMrvModule *other = y.at(i);
        valueDiffers = one->functionCode != other->functionCode || one->differsFrom(*other);
    }

    // findModule searches by code wherever the module stands, so the structural checks work even
    // when the positions of the two channels do not line up. A null result stays null through the
    // cast.
    const auto *meanX = static_cast<const TMrvMeanModule *>(TMrvSetup::findModule(x, MeanCode));
    const auto *meanY = static_cast<const TMrvMeanModule *>(TMrvSetup::findModule(y, MeanCode));
    // The first test settles the case of a mean on one side only, so meanY is set wherever its
    // interval is read. Changing the averaging interval from 600 to 300 is structural; a change in
    // another field of the mean does not raise the flag.
    if ((meanX == nullptr) != (meanY == nullptr)
        || (meanX && meanX->averagingInterval != meanY->averagingInterval)) {
        structureChanged = true;
        return true;
    }
    if (structureChanged)
        return valueDiffers;

    const auto *triggerX = static_cast<const TMrvTriggerModule *>(TMrvSetup::findModule(x, TriggerCode));
    const auto *triggerY = static_cast<const TMrvTriggerModule *>(TMrvSetup::findModule(y, TriggerCode));
    // Both channels have a mean here or neither has. The trigger counts as structure only without
    // one: sampling changed from 60 to 30 raises the flag in a channel that has no mean, but not
    // where both have one.
    if (!meanX
        && ((triggerX == nullptr) != (triggerY == nullptr)
            || (triggerX && triggerX->samplingInterval != triggerY->samplingInterval))) {
        structureChanged = true;
        return true;
    }
    // Only the presence of a storage delta module is structural; a change inside it can show in
    // valueDiffers alone.
    const bool deltaX = TMrvSetup::findModule(x, StorageDeltaCode) != nullptr;
    const bool deltaY = TMrvSetup::findModule(y, StorageDeltaCode) != nullptr;
    if (deltaX != deltaY) {
        structureChanged = true;
        return true;
    }
    return valueDiffers;
}
