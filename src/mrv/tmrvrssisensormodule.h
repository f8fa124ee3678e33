#pragma once

#include "tmrvsensormodule.h"

// The modem's received signal strength as a channel's sensor (function code 323, sensor code 4).
// No parameters besides variant: written and read as parameter 1 alone, it never differs.
class TMrvRssiSensorModule : public TMrvSensorModule
{
public:
    TMrvRssiSensorModule();

    TMrvModule *newInstance() const override;
};
