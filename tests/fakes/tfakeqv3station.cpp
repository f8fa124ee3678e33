/*
 * Works out the number of transmitter slots from the current record's station type and the
 * firmware numbers a test sets.
 */
#include "tfakeqv3station.h"

#include "tstationrecordlink.h"

#include <QStringList>

TFakeQV3Station::TFakeQV3Station(int version, int revision)
    : firmwareVersion(version)
    , firmwareRevision(revision)
{
}

int TFakeQV3Station::schemaTxCount() const
{
    static const QStringList qv3Types = {QStringLiteral("Quavon QV3-1"), QStringLiteral("Quavon QV3-Lite"),
                                         QStringLiteral("Quavon QV3-SDI"), QStringLiteral("Quavon QV3-XMTR")};
    if (!qv3Types.contains(TStationRecordLink::currentStationType()))
        return 8;
    if (firmwareVersion == -1 || firmwareRevision == -1 || firmwareVersion > 820)
        return 8;
    if (firmwareVersion == 820 && firmwareRevision > 2838)
        return 8;
    // 8.02 r2014 still gives 2, 8.02 r2015 gives 4; everything above 8.20 r2838 has already
    // returned 8.
    if (firmwareVersion > 802 || (firmwareVersion == 802 && firmwareRevision > 2014))
        return 4;
    return 2;
}
