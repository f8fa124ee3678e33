/*
 * Ties function code 324 to a sensor module that creates default instances of itself.
 */
#include "tmrvloggertemperaturesensormodule.h"

TMrvLoggerTemperatureSensorModule::TMrvLoggerTemperatureSensorModule()
    : TMrvSensorModule(324)
{
    setDefaults();
}

TMrvModule *TMrvLoggerTemperatureSensorModule::newInstance() const
{
    return new TMrvLoggerTemperatureSensorModule;
}
