#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

// One row of the sensor catalogue (table Sensors of "Sensors.sqlite"): the sensor's texts, the interfaces it
// has, the station families it is offered for and the name of its picture in SensorImages.
// The empty record (id -1) names no catalogue sensor and has no interface.
class TSensor
{
public:
    int id = -1;
    QString model;
    QString manufacturer;
    QString description;
    bool sdi12 = false;
    bool analog = false;
    bool digital = false;
    bool other = false;
    bool kyrex = false;
    bool quavon3 = false;
    bool pexar = false;
    bool qv3Sdi = false;
    bool qv3Lite = false;
    bool kyrex100 = false;
    bool kyrex500 = false;
    QString imageName;

    // The interface words of the set flags, in the order "SDI-12", "Analog", "Digital", "Other".
    QStringList interfaces() const;
};

Q_DECLARE_METATYPE(TSensor)
