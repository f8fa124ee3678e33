/*
 * Makes a QV3 station from a firmware pair and hands it to the context.
 */
#include "tqv3testcontext.h"

#include "tfakeqv3station.h"

TQV3TestContext::TQV3TestContext(const QString &stationType)
    : record(1, stationType)
{
}

void TQV3TestContext::useStation(int version, int revision)
{
    context.setStation(version == kNoStation ? nullptr : new TFakeQV3Station(version, revision));
}
