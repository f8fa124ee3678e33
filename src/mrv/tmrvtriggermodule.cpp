/*
 * Carries one channel's sampling interval between the setup file, the comparison with another
 * module and the text that lists the differences.
 */
#include "tmrvtriggermodule.h"

#include <QCoreApplication>

TMrvTriggerModule::TMrvTriggerModule()
    : TMrvModule(306)
{
    setDefaults();
}

void TMrvTriggerModule::setDefaults()
{
    setDefaultVariant();
    // In seconds, so one hour.
    samplingInterval = 3600;
}

TMrvModule *TMrvTriggerModule::newInstance() const
{
    return new TMrvTriggerModule;
}

bool TMrvTriggerModule::differsFrom(const TMrvModule &other) const
{
    // Without a peer of this type the modules count as different, while differencesText() then has
    // no lines to give.
    const auto *o = peer<TMrvTriggerModule>(other);
    return !o || samplingInterval != o->samplingInterval;
}

QStringList TMrvTriggerModule::differencesText(const TMrvModule &other) const
{
    const auto *o = peer<TMrvTriggerModule>(other);
    if (!o || samplingInterval == o->samplingInterval)
        return {};
    // An interval outside the table shows as an empty text.
    return {differenceLine(QCoreApplication::translate("QObject", "Sampling interval:"),
                           intervalText(samplingInterval), intervalText(o->samplingInterval))};
}

void TMrvTriggerModule::serialize(TMrvConfigFile &codec)
{
    TMrvParamEntry entry = beginSerialize(codec);
    // The first value written here is parameter 2 of readParameter(); a new field must go after it
    // and take the next number there.
    codec.writeUInt32(samplingInterval, entry);
}

void TMrvTriggerModule::readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec)
{
    switch (paramNumber) {
    case 1: codec.readUInt32(entryIndex, variant); break;
    case 2: codec.readUInt32(entryIndex, samplingInterval); break;
    default: logUnknownParameter(entryIndex);
    }
}
