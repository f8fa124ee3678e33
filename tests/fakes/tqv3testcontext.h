#pragma once

#include "tappcontext.h"
#include "tteststationrecord.h"

#include <QString>

// What a test of the QV3 setup schema stands on: a current station record of a type (over a fresh stations
// database) and an application context whose current station is a QV3-family station with a given firmware
// (TFakeQV3Station), or none. One at a time, like the record.
class TQV3TestContext
{
public:
    static constexpr int kNoStation = -2;

    explicit TQV3TestContext(const QString &stationType = QStringLiteral("Quavon QV3-1"));

    // A new current station with this firmware (-1: not reported), the previous one deleted; version kNoStation
    // leaves no current station.
    void useStation(int version, int revision);

    TTestStationRecord record;
    TAppContext context;
};
