#pragma once

#include "tmrvsensormodule.h"

// The logger's power consumption as a channel's sensor (function code 326, sensor code 7).
// No parameters besides variant: written and read as parameter 1 alone, it never differs.
class TMrvPowerConsumptionSensorModule : public TMrvSensorModule
{
public:
    TMrvPowerConsumptionSensorModule();

    TMrvModule *newInstance() const override;
};
