#pragma once

#include "tqv3.h"
#include "tqv3testschema.h"

// A QV3 station over the QV3-shaped test schema. The schema is a member, built after the station's base parts,
// and takes its transmitter count from this station, so the schema follows the station's firmware.
class TTestQV3 : public TQV3
{
public:
    TTestQV3();

    TQV3TestSchema schema;
};
