/*
 * Routes static calls to the one link held in g_link, which install() sets and the destructor
 * clears. With no link they return empty values or false.
 */
#include "tstationrecordlink.h"

namespace {
TStationRecordLink *g_link = nullptr;
}

TStationRecordLink::~TStationRecordLink()
{
    // Only the current link clears the pointer: after install(A) and install(B), deleting A leaves
    // B in place.
    if (g_link == this)
        g_link = nullptr;
}

TStationRecordLink *TStationRecordLink::current()
{
    return g_link;
}

void TStationRecordLink::install(TStationRecordLink *link)
{
    g_link = link;
}

QString TStationRecordLink::currentStationType()
{
    return g_link ? g_link->stationType() : QString();
}

QByteArray TStationRecordLink::currentSetup()
{
    return g_link ? g_link->setup() : QByteArray();
}

bool TStationRecordLink::storeCurrentSetup(const QByteArray &setup)
{
    return g_link ? g_link->setSetup(setup) : false;
}

// This default and setScript() serve links that keep no script.
QByteArray TStationRecordLink::script() const
{
    return QByteArray();
}

bool TStationRecordLink::setScript(const QByteArray &)
{
    return false;
}

QByteArray TStationRecordLink::currentScript()
{
    return g_link ? g_link->script() : QByteArray();
}

bool TStationRecordLink::storeCurrentScript(const QByteArray &script)
{
    return g_link ? g_link->setScript(script) : false;
}
