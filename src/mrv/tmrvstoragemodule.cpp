/*
 * Closes a channel's list with a module that carries nothing but its variant: beginSerialize
 * writes the whole content, and both comparison methods give a fixed answer without looking at the
 * module passed to them.
 */
#include "tmrvstoragemodule.h"

TMrvStorageModule::TMrvStorageModule()
    : TMrvModule(384)
{
    setDefaults();
}

void TMrvStorageModule::setDefaults()
{
    setDefaultVariant();
}

TMrvModule *TMrvStorageModule::newInstance() const
{
    return new TMrvStorageModule;
}

bool TMrvStorageModule::differsFrom(const TMrvModule &) const
{
    return false;
}

QStringList TMrvStorageModule::differencesText(const TMrvModule &) const
{
    return {};
}

void TMrvStorageModule::serialize(TMrvConfigFile &codec)
{
    beginSerialize(codec);
}

void TMrvStorageModule::readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec)
{
    if (paramNumber == 1)
        codec.readUInt32(entryIndex, variant);
    else
        logUnknownParameter(entryIndex);
}
