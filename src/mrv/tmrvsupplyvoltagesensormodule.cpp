/*
 * Passes its function code to the sensor base class and makes new instances.
 */
#include "tmrvsupplyvoltagesensormodule.h"

TMrvSupplyVoltageSensorModule::TMrvSupplyVoltageSensorModule()
    : TMrvSensorModule(322)
{
    setDefaults();
}

TMrvModule *TMrvSupplyVoltageSensorModule::newInstance() const
{
    return new TMrvSupplyVoltageSensorModule;
}
