#pragma once

#include "tmrvsensormodule.h"

// The temperature inside the logger as a channel's sensor (function code 324, sensor code 5).
// No parameters besides variant: written and read as parameter 1 alone, it never differs.
class TMrvLoggerTemperatureSensorModule : public TMrvSensorModule
{
public:
    TMrvLoggerTemperatureSensorModule();

    TMrvModule *newInstance() const override;
};
