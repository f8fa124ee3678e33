/*
 * Makes the latest constructed context the global instance and deletes the station it owns.
 */
#include "tappcontext.h"

#include "tioclient.h"
#include "tstation.h"

namespace {
TAppContext *g_context = nullptr;
}

TAppContext::TAppContext(QObject *parent)
    : QObject(parent)
{
    g_context = this;
}

TAppContext::~TAppContext()
{
    releaseStation();
    // A context constructed later keeps its place when an older one goes.
    if (g_context == this)
        g_context = nullptr;
}

TAppContext *TAppContext::instance()
{
    return g_context;
}

TIOClient *TAppContext::ioClient() const
{
    return TIOClient::shared();
}

void TAppContext::setStation(TStation *station)
{
    // Setting the same station again would otherwise delete it.
    if (station == m_station)
        return;
    delete m_station;
    m_station = station;
}

void TAppContext::releaseStation()
{
    delete m_station;
    m_station = nullptr;
}
