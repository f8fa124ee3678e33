/*
 * Keeps one replaceable provider and asks it anew at each call, caching no list.
 */
#include "tqmlroots.h"

namespace {
TQmlRoots::Provider &provider()
{
    static TQmlRoots::Provider p;
    return p;
}
} // namespace

void TQmlRoots::setProvider(Provider p)
{
    provider() = std::move(p);
}

QList<QObject *> TQmlRoots::roots()
{
    return provider() ? provider()() : QList<QObject *>();
}
