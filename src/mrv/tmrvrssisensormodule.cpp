/*
 * Adds only function code 323 and a factory to the sensor base.
 */
#include "tmrvrssisensormodule.h"

TMrvRssiSensorModule::TMrvRssiSensorModule()
    : TMrvSensorModule(323)
{
    setDefaults();
}

TMrvModule *TMrvRssiSensorModule::newInstance() const
{
    return new TMrvRssiSensorModule;
}
