/*
 * Keeps the manual-entry switches of a channel's current-value stage and carries them between
 * memory, the configuration file and the list of differences. serialize() writes the fields in the
 * order of the numbers by which readParameter() takes them back, so a change to one needs the same
 * change in the other.
 */
#include "tmrvinstantaneousmodule.h"

#include <QCoreApplication>

TMrvInstantaneousModule::TMrvInstantaneousModule()
    : TMrvModule(305)
{
    // Called from a constructor, this runs this class's own version, not that of a derived class.
    setDefaults();
}

void TMrvInstantaneousModule::setDefaults()
{
    setDefaultVariant();
    observationEnabled = 0;
    updateMeasuredValue = 0;
    reserved4 = 0;
}

TMrvModule *TMrvInstantaneousModule::newInstance() const
{
    return new TMrvInstantaneousModule;
}

bool TMrvInstantaneousModule::differsFrom(const TMrvModule &other) const
{
    const auto *o = peer<TMrvInstantaneousModule>(other);
    if (!o)
        return true;
    // The variant is not compared, so stages of two channels with equal switches count as equal.
    return observationEnabled != o->observationEnabled || updateMeasuredValue != o->updateMeasuredValue;
}

QStringList TMrvInstantaneousModule::differencesText(const TMrvModule &other) const
{
    const auto *o = peer<TMrvInstantaneousModule>(other);
    // A module of another type gives no lines although differsFrom() reports a difference, so an
    // empty list does not prove equality.
    if (!o)
        return {};
    QStringList lines;
    if (observationEnabled != o->observationEnabled)
        lines << differenceLine(QCoreApplication::translate("QObject", "Manual entry:"),
                                switchText(observationEnabled), switchText(o->observationEnabled));
    if (updateMeasuredValue != o->updateMeasuredValue)
        lines << differenceLine(QCoreApplication::translate("QObject", "Update measured value:"),
                                switchText(updateMeasuredValue), switchText(o->updateMeasuredValue));
    return lines;
}

void TMrvInstantaneousModule::serialize(TMrvConfigFile &codec)
{
    TMrvParamEntry entry = beginSerialize(codec);
    codec.writeUInt32(observationEnabled, entry);
    codec.writeUInt32(updateMeasuredValue, entry);
    codec.writeUInt32(reserved4, entry);
}

void TMrvInstantaneousModule::readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec)
{
    switch (paramNumber) {
    case 1: codec.readUInt32(entryIndex, variant); break;
    case 2: codec.readUInt32(entryIndex, observationEnabled); break;
    case 3: codec.readUInt32(entryIndex, updateMeasuredValue); break;
    case 4: codec.readUInt32(entryIndex, reserved4); break;
    default: logUnknownParameter(entryIndex);
    }
}
