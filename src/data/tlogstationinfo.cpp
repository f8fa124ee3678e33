/*
 * Finds a station's log interface by a run-time cast, falls back to one shared default object when
 * there is none, and tests firmware versions for two features.
 */
#include "tlogstationinfo.h"

#include "tstation.h"

TLogStationInfo::~TLogStationInfo() = default;

bool TLogStationInfo::parseEventsXml(const QString &, QVector<TReading> &) const
{
    return false;
}

TLogStationInfo *TLogStationInfo::find(TStation *station)
{
    // A null station casts to null, so of then answers with the defaults.
    return dynamic_cast<TLogStationInfo *>(station);
}

const TLogStationInfo &TLogStationInfo::of(TStation *station)
{
    static const TLogStationInfo defaults;
    const TLogStationInfo *info = find(station);
    return info ? *info : defaults;
}

bool TLogStationInfo::supportsYModemLog(const TFirmwareVersion &firmware)
{
    return firmware.isAfter(831, 3229);
}

bool TLogStationInfo::supportsFlaggedEvents(const TFirmwareVersion &firmware)
{
    return firmware.isAfter(824, 3004);
}
