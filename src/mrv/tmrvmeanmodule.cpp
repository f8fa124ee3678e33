/*
 * Holds a channel's averaging settings, writes them to a logger configuration and reads them back
 * by parameter number, and compares them with another module's to tell whether and in which values
 * the two differ.
 */
#include "tmrvmeanmodule.h"

#include <QCoreApplication>

TMrvMeanModule::TMrvMeanModule()
    : TMrvModule(417)
{
    setDefaults();
}

void TMrvMeanModule::setDefaults()
{
    setDefaultVariant();
    averagingInterval = 3600;
    minGoodValues = 1;
}

TMrvModule *TMrvMeanModule::newInstance() const
{
    return new TMrvMeanModule;
}

// The variant is left out of the comparison. A module that peer cannot match counts as different,
// whereas differencesText then returns no lines.
bool TMrvMeanModule::differsFrom(const TMrvModule &other) const
{
    const auto *o = peer<TMrvMeanModule>(other);
    if (!o)
        return true;
    return averagingInterval != o->averagingInterval || minGoodValues != o->minGoodValues;
}

QStringList TMrvMeanModule::differencesText(const TMrvModule &other) const
{
    const auto *o = peer<TMrvMeanModule>(other);
    if (!o)
        return {};
    QStringList lines;
    if (averagingInterval != o->averagingInterval)
        lines << differenceLine(QCoreApplication::translate("QObject", "Averaging interval:"),
                                intervalText(averagingInterval), intervalText(o->averagingInterval));
    if (minGoodValues != o->minGoodValues)
        lines << differenceLine(QCoreApplication::translate("QObject", "Min good values:"),
                                numberText(minGoodValues), numberText(o->minGoodValues));
    return lines;
}

void TMrvMeanModule::serialize(TMrvConfigFile &codec)
{
    TMrvParamEntry entry = beginSerialize(codec);
    // The order of the writes counts: readParameter takes number 2 as the interval and 3 as the
    // count, with 1 being the variant.
    codec.writeUInt32(averagingInterval, entry);
    codec.writeUInt32(minGoodValues, entry);
}

void TMrvMeanModule::readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec)
{
    switch (paramNumber) {
    case 1: codec.readUInt32(entryIndex, variant); break;
    case 2: codec.readUInt32(entryIndex, averagingInterval); break;
    case 3: codec.readUInt32(entryIndex, minGoodValues); break;
    default: logUnknownParameter(entryIndex);
    }
}
