/*
 * Converts between the station's clock fields and local wall time, with every reading of the
 * current time going through one replaceable clock.
 */
#include "tstationtime.h"

#include "tdownloadoptions.h"

namespace {
// A function-local static is built on first use, so the clock can be set or read during static
// initialization too.
TStationTime::Clock &clockSlot()
{
    static TStationTime::Clock clock;
    return clock;
}
} // namespace

QDateTime TStationTime::localNow()
{
    const Clock &clock = clockSlot();
    return clock ? clock() : QDateTime::currentDateTime();
}

void TStationTime::setClock(Clock clock)
{
    clockSlot() = std::move(clock);
}

QDateTime TStationTime::stationNow(qint64 clockOffsetSecs)
{
    return TDownloadOptions::stationClockNow(localNow(), clockOffsetSecs);
}

qint64 TStationTime::wallMs(const QDateTime &fields)
{
    if (!fields.isValid())
        return 0;
    // Relabels the fields without converting them: 14:00 marked UTC becomes 14:00 local.
    return QDateTime(fields.date(), fields.time(), Qt::LocalTime).toMSecsSinceEpoch();
}

QDateTime TStationTime::fromWallMs(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
}
