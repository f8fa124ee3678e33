/*
 * Keeps the unit of a water temperature reading, saves and loads it as a parameter, and supplies
 * the label and decimals for both units. Defaults pick Celsius or Fahrenheit from the locale;
 * loading then replaces the unit when parameter 2 arrives and leaves other numbers to the sensor
 * base.
 */
#include "tmrvwatertemperaturesensormodule.h"

#include <QCoreApplication>

namespace {

constexpr quint32 kCelsius = 0;
constexpr quint32 kFahrenheit = 1;

} // namespace

TMrvWaterTemperatureSensorModule::TMrvWaterTemperatureSensorModule()
    : TMrvSensorModule(321)
{
    setDefaults();
}

void TMrvWaterTemperatureSensorModule::setDefaults()
{
    TMrvSensorModule::setDefaults();
    temperatureUnit = defaultLocaleIsMetric() ? kCelsius : kFahrenheit;
    temperatureUnits = {{kCelsius, QCoreApplication::translate("QObject", "°C")},
                        {kFahrenheit, QCoreApplication::translate("QObject", "°F")}};
    temperatureUnitRightDigits = {{kCelsius, 1}, {kFahrenheit, 1}};
}

TMrvModule *TMrvWaterTemperatureSensorModule::newInstance() const
{
    return new TMrvWaterTemperatureSensorModule;
}

bool TMrvWaterTemperatureSensorModule::differsFrom(const TMrvModule &other) const
{
    const auto *o = peer<TMrvWaterTemperatureSensorModule>(other);
    // A null peer counts as a difference, and testing it first keeps the unit from being read
    // through a null pointer.
    return !o || temperatureUnit != o->temperatureUnit;
}

void TMrvWaterTemperatureSensorModule::serialize(TMrvConfigFile &codec)
{
    TMrvParamEntry entry = beginSerialize(codec);
    codec.writeUInt32(temperatureUnit, entry);
}

void TMrvWaterTemperatureSensorModule::readParameter(quint32 paramNumber, int entryIndex,
                                                     const TMrvConfigFile &codec)
{
    if (paramNumber == 2)
        codec.readUInt32(entryIndex, temperatureUnit);
    else
        TMrvSensorModule::readParameter(paramNumber, entryIndex, codec);
}
