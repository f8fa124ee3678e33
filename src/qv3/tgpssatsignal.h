#pragma once

// One satellite of a GPS status reply: its id and its carrier-to-noise ratio (C/N0) as the station reports it.
// A plain copyable record.
class TGpsSatSignal
{
public:
    int satId = 0;
    int cNo = 0;
};
