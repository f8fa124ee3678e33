/*
 * Carries one maintenance window through the program: readParameter fills the fields from a
 * received file and serialize writes them out again in the same order. Until a file supplies them,
 * the fields hold the defaults the constructor sets. The comparison methods leave the contents out
 * of account.
 */
#include "tmrvmaintenancewindowmodule.h"

TMrvMaintenanceWindowModule::TMrvMaintenanceWindowModule()
    : TMrvModule(FunctionCode)
{
    setDefaults();
}

void TMrvMaintenanceWindowModule::setDefaults()
{
    setDefaultVariant();
    parameter2 = 1;
    parameter3.clear();
    parameter4 = 1;
    parameter5 = 0;
    // Sized at once, so that both arrays have their ArrayCount values to write even when no file
    // supplied parameters 6 and 7.
    parameter6 = QVector<quint32>(ArrayCount, 0);
    parameter7 = QVector<quint32>(ArrayCount, 0);
    parameter8.clear();
}

TMrvModule *TMrvMaintenanceWindowModule::newInstance() const
{
    return new TMrvMaintenanceWindowModule;
}

bool TMrvMaintenanceWindowModule::differsFrom(const TMrvModule &) const
{
    return false;
}

QStringList TMrvMaintenanceWindowModule::differencesText(const TMrvModule &) const
{
    return {};
}

void TMrvMaintenanceWindowModule::serialize(TMrvConfigFile &codec)
{
    TMrvParamEntry entry = beginSerialize(codec);
    // Parameters 2 to 8 follow in the order of the cases in readParameter; the writes name no
    // number, so the two have to be changed together.
    codec.writeUInt32(parameter2, entry);
    codec.writeString(parameter3, Parameter3MaxLength, entry);
    codec.writeUInt32(parameter4, entry);
    codec.writeUInt32(parameter5, entry);
    codec.writeUInt32Array(parameter6, ArrayCount, entry);
    codec.writeUInt32Array(parameter7, ArrayCount, entry);
    codec.writeString(parameter8, Parameter8MaxLength, entry);
}

void TMrvMaintenanceWindowModule::readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec)
{
    switch (paramNumber) {
    case 1: codec.readUInt32(entryIndex, variant); break;
    case 2: codec.readUInt32(entryIndex, parameter2); break;
    case 3: codec.readString(entryIndex, parameter3); break;
    case 4: codec.readUInt32(entryIndex, parameter4); break;
    case 5: codec.readUInt32(entryIndex, parameter5); break;
    case 6: codec.readUInt32Array(entryIndex, parameter6, ArrayCount); break;
    case 7: codec.readUInt32Array(entryIndex, parameter7, ArrayCount); break;
    case 8: codec.readString(entryIndex, parameter8); break;
    default: logUnknownParameter(entryIndex);
    }
}
