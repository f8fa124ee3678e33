#pragma once

#include "tqv3stationinfo.h"
#include "tteststation.h"

// A station that answers the QV3 setup schema's questions: firmware version and revision as a test sets them
// (-1 until set, as a station that has not reported), and the number of transmitter slots by the family's rule:
// the four QV3 types with known firmware up to 8.02 r2014 have 2, up to 8.20 r2838 4, everything else
// (newer or unreported firmware, Kyrex 500 and Kyrex 100) 8. The type is the current station record's.
class TFakeQV3Station : public TTestStation, public TQV3StationInfo
{
public:
    TFakeQV3Station(int version = -1, int revision = -1);

    int schemaFirmwareVersion() const override { return firmwareVersion; }
    int schemaFirmwareRevision() const override { return firmwareRevision; }
    int schemaTxCount() const override;

    int firmwareVersion;
    int firmwareRevision;
};
