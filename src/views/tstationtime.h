#pragma once

#include <QDateTime>

#include <functional>

// The one rule by which charts place readings of the station's clock. Downloaded timestamps and span times are
// station clock fields marked UTC (see TDownloadOptions); a chart draws those fields as local wall time, so an
// axis label reads what the station's clock read, and "now" is the phone's wall clock minus the station's clock
// offset, drawn the same way. Then the newest reading meets the right edge of a graph in every time zone.
//
// The phone's clock is injectable for tests. Main thread.
class TStationTime
{
public:
    using Clock = std::function<QDateTime()>;

    // The phone's local date and time now (the injected clock when one is set).
    static QDateTime localNow();
    // Installs a clock; an empty one returns to the system clock.
    static void setClock(Clock clock);

    // The station's clock now as fields marked UTC: local now minus clockOffsetSecs (phone minus station).
    static QDateTime stationNow(qint64 clockOffsetSecs);
    // Station clock fields (any time spec; only date and time are read) drawn as local wall time, in
    // milliseconds since the epoch. 0 for an invalid date-time.
    static qint64 wallMs(const QDateTime &fields);
    // The local date-time a wall-time position stands for (for axis ranges and hover texts).
    static QDateTime fromWallMs(qint64 ms);
};
