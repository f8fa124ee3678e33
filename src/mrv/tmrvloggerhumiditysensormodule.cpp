/*
 * Ties function code 325 to a sensor module that creates default instances of itself.
 */
#include "tmrvloggerhumiditysensormodule.h"

TMrvLoggerHumiditySensorModule::TMrvLoggerHumiditySensorModule()
    : TMrvSensorModule(325)
{
    setDefaults();
}

TMrvModule *TMrvLoggerHumiditySensorModule::newInstance() const
{
    return new TMrvLoggerHumiditySensorModule;
}
