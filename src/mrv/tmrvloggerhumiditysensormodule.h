#pragma once

#include "tmrvsensormodule.h"

// The humidity inside the logger as a channel's sensor (function code 325, sensor code 6).
// No parameters besides variant: written and read as parameter 1 alone, it never differs.
class TMrvLoggerHumiditySensorModule : public TMrvSensorModule
{
public:
    TMrvLoggerHumiditySensorModule();

    TMrvModule *newInstance() const override;
};
