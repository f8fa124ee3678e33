/*
 * Holds a channel's slope and offset, reads and writes them as parameters 2 and 3 and describes
 * how two such modules differ. Nothing is scaled here: the numbers are only stored, compared and
 * shown.
 */
#include "tmrvscalingmodule.h"

#include "apphelpers.h"

#include <QCoreApplication>

TMrvScalingModule::TMrvScalingModule()
    : TMrvModule(416)
{
    setDefaults();
}

void TMrvScalingModule::setDefaults()
{
    setDefaultVariant();
    // Slope 1 and offset 0 leave a value as it is: 12.5 * 1 + 0 = 12.5.
    slope = 1.0f;
    offset = 0.0f;
}

TMrvModule *TMrvScalingModule::newInstance() const
{
    return new TMrvScalingModule;
}

bool TMrvScalingModule::differsFrom(const TMrvModule &other) const
{
    const auto *o = peer<TMrvScalingModule>(other);
    if (!o)
        return true;
    // The variant is not compared here, only the two factors, and those with a tolerance for float
    // rounding.
    return !fuzzyEqual(slope, o->slope) || !fuzzyEqual(offset, o->offset);
}

QStringList TMrvScalingModule::differencesText(const TMrvModule &other) const
{
    const auto *o = peer<TMrvScalingModule>(other);
    if (!o)
        return {};
    QStringList lines;
    // Scaling factors are shown in C notation whatever the locale, as the logger's own tools write them.
    if (!fuzzyEqual(slope, o->slope))
        lines << differenceLine(QCoreApplication::translate("QObject", "Slope:"), floatText(slope),
                                floatText(o->slope));
    if (!fuzzyEqual(offset, o->offset))
        lines << differenceLine(QCoreApplication::translate("QObject", "Offset:"), floatText(offset),
                                floatText(o->offset));
    return lines;
}

void TMrvScalingModule::serialize(TMrvConfigFile &codec)
{
    TMrvParamEntry entry = beginSerialize(codec);
    codec.writeFloat(slope, entry);
    codec.writeFloat(offset, entry);
}

void TMrvScalingModule::readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec)
{
    switch (paramNumber) {
    // This class derives straight from TMrvModule, so it reads the variant itself, which the
    // sensor modules leave to their base.
    case 1: codec.readUInt32(entryIndex, variant); break;
    case 2: codec.readFloat(entryIndex, slope); break;
    case 3: codec.readFloat(entryIndex, offset); break;
    default: logUnknownParameter(entryIndex);
    }
}
