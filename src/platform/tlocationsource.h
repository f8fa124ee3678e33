#pragma once

#include <functional>

class QGeoPositionInfoSource;
class QObject;

// Where the phone's own position comes from: the platform's default position source (Qt positioning over the
// platform's location service and its permission prompts), or null when the platform has none.
//
// Seam: a test installs a factory (a source reading a fixture NMEA file, or none at all); an empty factory
// returns to the platform's source. Main thread.
class TLocationSource
{
public:
    using Factory = std::function<QGeoPositionInfoSource *(QObject *parent)>;

    // A new source owned by parent, or null.
    static QGeoPositionInfoSource *create(QObject *parent);
    static void setFactory(const Factory &factory);
};
