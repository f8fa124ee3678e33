#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

// The sensor catalogue the build packages (Documents/Sensors.sqlite in the build folder), read without touching it.
class TPackagedCatalogue
{
public:
    // Every row of a table of that catalogue, in the catalogue's order, as column name to value; empty, with a
    // warning, when the catalogue is missing or the table cannot be read.
    static QList<QVariantMap> rows(const QString &table);
};
