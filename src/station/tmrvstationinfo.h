#pragma once

// What the pages below the MRV family ask of an MRV logger's station object: the number of IP transmissions of
// its working setup and whether its reference setup (the one last exchanged with the logger) uses metric units.
// The MRV station implements it; pages find it by casting the current station. Main thread only.
class TMrvStationInfo
{
public:
    virtual ~TMrvStationInfo();

    // IP transmissions in the working setup: 0, 1 or 2.
    virtual int ipTransmissionCount() const = 0;
    virtual bool usesMetricUnits() const = 0;
};
