/*
 * Stores which channel to take a value from and whether to take it raw; the value itself is not
 * computed here. Defaults are set on construction, readParameter replaces them one by one from a
 * file, and serialize writes them back in the same order.
 */
#include "tmrvprocessedvaluesensormodule.h"

#include <QCoreApplication>

TMrvProcessedValueSensorModule::TMrvProcessedValueSensorModule()
    : TMrvSensorModule(327)
{
    setDefaults();
}

void TMrvProcessedValueSensorModule::setDefaults()
{
    TMrvSensorModule::setDefaults();
    inputChannel = 1;
    useRawValue = 0;
}

TMrvModule *TMrvProcessedValueSensorModule::newInstance() const
{
    return new TMrvProcessedValueSensorModule;
}

bool TMrvProcessedValueSensorModule::differsFrom(const TMrvModule &other) const
{
    const auto *o = peer<TMrvProcessedValueSensorModule>(other);
    // When peer gives null the modules count as different; testing that first keeps the null
    // pointer from being read.
    return !o || inputChannel != o->inputChannel || useRawValue != o->useRawValue;
}

QStringList TMrvProcessedValueSensorModule::differencesText(const TMrvModule &other) const
{
    const auto *o = peer<TMrvProcessedValueSensorModule>(other);
    if (!o)
        return {};
    QStringList lines;
    if (inputChannel != o->inputChannel)
        lines << differenceLine(QCoreApplication::translate("QObject", "Input:"), numberText(inputChannel),
                                numberText(o->inputChannel));
    if (useRawValue != o->useRawValue)
        lines << differenceLine(QCoreApplication::translate("QObject", "Use raw (unscaled) value"),
                                switchText(useRawValue), switchText(o->useRawValue));
    return lines;
}

void TMrvProcessedValueSensorModule::serialize(TMrvConfigFile &codec)
{
    // inputChannel must go first, since readParameter expects it as 2 and useRawValue as 3.
    TMrvParamEntry entry = beginSerialize(codec);
    codec.writeUInt32(inputChannel, entry);
    codec.writeUInt32(useRawValue, entry);
}

void TMrvProcessedValueSensorModule::readParameter(quint32 paramNumber, int entryIndex,
                                                   const TMrvConfigFile &codec)
{
    switch (paramNumber) {
    case 2: codec.readUInt32(entryIndex, inputChannel); break;
    case 3: codec.readUInt32(entryIndex, useRawValue); break;
    default: TMrvSensorModule::readParameter(paramNumber, entryIndex, codec);
    }
}
