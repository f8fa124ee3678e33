/*
 * Turns one interface's settings into numbered file parameters and back; the numbers handled in
 * readParameter() must match the order in which serialize() writes.
 */
#include "tmrvcominterfacesmodule.h"

TMrvComInterfacesModule::TMrvComInterfacesModule()
    : TMrvModule(FunctionCode)
{
    setDefaults();
}

void TMrvComInterfacesModule::setDefaults()
{
    setDefaultVariant();
    interfaceKind = 0;
}

TMrvModule *TMrvComInterfacesModule::newInstance() const
{
    return new TMrvComInterfacesModule;
}

bool TMrvComInterfacesModule::differsFrom(const TMrvModule &) const
{
    return false;
}

QStringList TMrvComInterfacesModule::differencesText(const TMrvModule &) const
{
    return {};
}

void TMrvComInterfacesModule::serialize(TMrvConfigFile &codec)
{
    TMrvParamEntry entry = beginSerialize(codec);
    // The entry must stand at parameter 2 here, where readParameter() expects the kind.
    codec.writeUInt32(interfaceKind, entry);
}

void TMrvComInterfacesModule::readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec)
{
    // A value with the wrong tag or size leaves its field unchanged, so a default survives a
    // failed read.
    switch (paramNumber) {
    case 1: codec.readUInt32(entryIndex, variant); break;
    case 2: codec.readUInt32(entryIndex, interfaceKind); break;
    default: logUnknownParameter(entryIndex);
    }
}
