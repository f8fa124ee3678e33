/*
 * Holds a single number, the storage delta, with its default, its file form and its comparison
 * with another module of the same kind. Both comparing methods use the same tolerant test, so a
 * delta that counts as equal also yields no difference line.
 */
#include "tmrvstoragedeltamodule.h"

#include "apphelpers.h"

#include <QCoreApplication>

TMrvStorageDeltaModule::TMrvStorageDeltaModule()
    : TMrvModule(418)
{
    setDefaults();
}

void TMrvStorageDeltaModule::setDefaults()
{
    setDefaultVariant();
    storageDelta = 0.0f;
}

TMrvModule *TMrvStorageDeltaModule::newInstance() const
{
    return new TMrvStorageDeltaModule;
}

bool TMrvStorageDeltaModule::differsFrom(const TMrvModule &other) const
{
    const auto *o = peer<TMrvStorageDeltaModule>(other);
    // Compared with fuzzyEqual, so that a tiny rounding difference between two floats does not
    // count as a change.
    return !o || !fuzzyEqual(storageDelta, o->storageDelta);
}

QStringList TMrvStorageDeltaModule::differencesText(const TMrvModule &other) const
{
    const auto *o = peer<TMrvStorageDeltaModule>(other);
    // Another kind of module gives no text, although differsFrom() reports it as different.
    if (!o || fuzzyEqual(storageDelta, o->storageDelta))
        return {};
    return {differenceLine(QCoreApplication::translate("QObject", "Storage delta:"), localeFloatText(storageDelta),
                           localeFloatText(o->storageDelta))};
}

void TMrvStorageDeltaModule::serialize(TMrvConfigFile &codec)
{
    TMrvParamEntry entry = beginSerialize(codec);
    // Must stay the first value written here, as readParameter() expects the delta as number 2,
    // after the variant.
    codec.writeFloat(storageDelta, entry);
}

void TMrvStorageDeltaModule::readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec)
{
    switch (paramNumber) {
    case 1: codec.readUInt32(entryIndex, variant); break;
    case 2: codec.readFloat(entryIndex, storageDelta); break;
    default: logUnknownParameter(entryIndex);
    }
}
