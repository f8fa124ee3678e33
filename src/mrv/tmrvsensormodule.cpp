/*
 * Gives a sensor without parameters of its own the least the module interface asks for:
 * setDefaults() puts in the default variant, serialize() does no more than beginSerialize(), and
 * readParameter() fills variant from parameter 1 and hands other numbers to logUnknownParameter().
 */
#include "tmrvsensormodule.h"

#include <QLocale>

TMrvSensorModule::TMrvSensorModule(quint32 code)
    : TMrvModule(code)
{
}

void TMrvSensorModule::setDefaults()
{
    setDefaultVariant();
}

bool TMrvSensorModule::differsFrom(const TMrvModule &) const
{
    return false;
}

QStringList TMrvSensorModule::differencesText(const TMrvModule &) const
{
    return {};
}

void TMrvSensorModule::serialize(TMrvConfigFile &codec)
{
    beginSerialize(codec);
}

void TMrvSensorModule::readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec)
{
    if (paramNumber == 1)
        codec.readUInt32(entryIndex, variant);
    else
        logUnknownParameter(entryIndex);
}

bool TMrvSensorModule::defaultLocaleIsMetric()
{
    return QLocale().measurementSystem() == QLocale::MetricSystem;
}
