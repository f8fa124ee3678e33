/*
 * Carries the parameters of function code 420 between the configuration file and memory without
 * judging them: whatever the other module holds, the comparison reports no difference and gives no
 * lines.
 */
#include "tmrvextremesmodule.h"

TMrvExtremesModule::TMrvExtremesModule()
    : TMrvModule(420)
{
    // A virtual call in a constructor runs this class's own version, so newInstance hands out a
    // module that already holds its defaults.
    setDefaults();
}

void TMrvExtremesModule::setDefaults()
{
    setDefaultVariant();
    reserved2 = 2;
}

TMrvModule *TMrvExtremesModule::newInstance() const
{
    return new TMrvExtremesModule;
}

bool TMrvExtremesModule::differsFrom(const TMrvModule &) const
{
    return false;
}

QStringList TMrvExtremesModule::differencesText(const TMrvModule &) const
{
    return {};
}

void TMrvExtremesModule::serialize(TMrvConfigFile &codec)
{
    TMrvParamEntry entry = beginSerialize(codec);
    codec.writeUInt32(reserved2, entry);
}

void TMrvExtremesModule::readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec)
{
    switch (paramNumber) {
    case 1: codec.readUInt32(entryIndex, variant); break;
    case 2: codec.readUInt32(entryIndex, reserved2); break;
    default: logUnknownParameter(entryIndex);
    }
}
