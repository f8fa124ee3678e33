/*
 * Picks an installed factory or Qt's default position source at each request.
 */
#include "tlocationsource.h"

#include <QGeoPositionInfoSource>

namespace {
TLocationSource::Factory &factoryOverride()
{
    static TLocationSource::Factory factory;
    return factory;
}
}

QGeoPositionInfoSource *TLocationSource::create(QObject *parent)
{
    // A null from the factory is returned as it is, without trying the default.
    if (factoryOverride())
        return factoryOverride()(parent);
    return QGeoPositionInfoSource::createDefaultSource(parent);
}

void TLocationSource::setFactory(const Factory &factory)
{
    factoryOverride() = factory;
}
