#include "tlogstationinfo.h"

#include "tstation.h"

TLogStationInfo::~TLogStationInfo() = default;

bool TLogStationInfo::parseEventsXml(const QString &, QVector<TReading> &) const
{
    return false;
}

TLogStationInfo *TLogStationInfo::find(TStation *station)
{
    return dynamic_cast<TLogStationInfo *>(station);
}

const TLogStationInfo &TLogStationInfo::of(TStation *station)
{
    static const TLogStationInfo defaults;
    const TLogStationInfo *info = find(station);
    return info ? *info : defaults;
}

bool TLogStationInfo::supportsYModemLog(int v, int r)
{
    return v == -1 || v >= 832 || r == -1 || (v == 831 && r >= 3230);
}

bool TLogStationInfo::supportsFlaggedEvents(int v, int r)
{
    return v == -1 || v > 824 || r == -1 || (v == 824 && r >= 3005);
}
