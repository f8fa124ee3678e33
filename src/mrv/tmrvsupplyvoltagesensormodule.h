#pragma once

#include "tmrvsensormodule.h"

// The logger's supply voltage as a channel's sensor (function code 322, sensor code 3).
// No parameters besides variant: written and read as parameter 1 alone, it never differs.
class TMrvSupplyVoltageSensorModule : public TMrvSensorModule
{
public:
    TMrvSupplyVoltageSensorModule();

    TMrvModule *newInstance() const override;
};
