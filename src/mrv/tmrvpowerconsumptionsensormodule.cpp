/*
 * Supplies only the function code and a factory; the sensor base does the rest.
 */
#include "tmrvpowerconsumptionsensormodule.h"

TMrvPowerConsumptionSensorModule::TMrvPowerConsumptionSensorModule()
    : TMrvSensorModule(326)
{
    setDefaults();
}

TMrvModule *TMrvPowerConsumptionSensorModule::newInstance() const
{
    return new TMrvPowerConsumptionSensorModule;
}
