#pragma once

#include "tqv3.h"
#include "tqv3testschema.h"

#include <memory>

// A QV3 station over the QV3-shaped test schema. The schema is built first (the station's base parts keep its
// address) and, once the station is built, takes its transmitter count from this station, so the schema follows
// the station's firmware.
class TTestQV3 : public TQV3
{
public:
    TTestQV3();

private:
    explicit TTestQV3(std::unique_ptr<TQV3TestSchema> ownSchema);
    std::unique_ptr<TQV3TestSchema> m_schema;

public:
    TQV3TestSchema &schema;
};
