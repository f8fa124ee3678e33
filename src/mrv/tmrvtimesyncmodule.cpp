/*
 * Keeps the time synchronisation switch and two server names, and moves them to and from the
 * configuration file. A new module starts with synchronisation on and the first server taken from
 * the settings; readParameter then overwrites whatever the file holds. The comparison methods look
 * at these three fields and leave the variant out.
 */
#include "tmrvtimesyncmodule.h"

#include "tappsettings.h"

#include <QCoreApplication>

TMrvTimeSyncModule::TMrvTimeSyncModule()
    : TMrvModule(FunctionCode)
{
    setDefaults();
}

// Asked by every setup made and every file loaded: served from the settings cache.
QString TMrvTimeSyncModule::defaultServer()
{
    return TAppSettings::cachedValue(QStringLiteral("MrvTimeServerHost"), QStringLiteral("pool.ntp.org")).toString();
}

void TMrvTimeSyncModule::setDefaults()
{
    setDefaultVariant();
    enabled = 1;
    server1 = defaultServer();
    // Cleared explicitly because setDefaults is public and can run again on a module already
    // filled.
    server2.clear();
}

TMrvModule *TMrvTimeSyncModule::newInstance() const
{
    return new TMrvTimeSyncModule;
}

bool TMrvTimeSyncModule::differsFrom(const TMrvModule &other) const
{
    const auto *o = peer<TMrvTimeSyncModule>(other);
    // The null test must stay first, as the comparisons after it read through o.
    return !o || enabled != o->enabled || server1 != o->server1 || server2 != o->server2;
}

QStringList TMrvTimeSyncModule::differencesText(const TMrvModule &other) const
{
    const auto *o = peer<TMrvTimeSyncModule>(other);
    if (!o)
        return {};
    QStringList lines;
    if (enabled != o->enabled)
        lines << differenceLine(QCoreApplication::translate("QObject", "Enabled:"), numberText(enabled),
                                numberText(o->enabled));
    if (server1 != o->server1)
        lines << differenceLine(QCoreApplication::translate("QObject", "Server 1:"), elidedText(server1),
                                elidedText(o->server1));
    if (server2 != o->server2)
        lines << differenceLine(QCoreApplication::translate("QObject", "Server 2:"), elidedText(server2),
                                elidedText(o->server2));
    return withHeader(headerText(), lines);
}

void TMrvTimeSyncModule::serialize(TMrvConfigFile &codec)
{
    // The order of the writes sets the numbering that readParameter expects: enabled is 2, server1
    // is 3 and server2 is 4, after the variant as 1.
    TMrvParamEntry entry = beginSerialize(codec);
    codec.writeUInt32(enabled, entry);
    codec.writeString(server1, -1, entry);
    codec.writeString(server2, -1, entry);
}

void TMrvTimeSyncModule::readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec)
{
    switch (paramNumber) {
    case 1: codec.readUInt32(entryIndex, variant); break;
    case 2: codec.readUInt32(entryIndex, enabled); break;
    case 3: codec.readString(entryIndex, server1); break;
    case 4: codec.readString(entryIndex, server2); break;
    default: logUnknownParameter(entryIndex);
    }
}
