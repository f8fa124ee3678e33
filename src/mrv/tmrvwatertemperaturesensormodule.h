#pragma once

#include "tmrvsensormodule.h"

#include <QMap>

// The water temperature of a channel (function code 321, sensor code 2). Its unit makes two modules differ but
// gives no difference line: a unit change shows in the channel module's unit line, which the setup and the
// channel editor take from the two maps (never written to the file, never changed after setDefaults).
class TMrvWaterTemperatureSensorModule : public TMrvSensorModule
{
public:
    TMrvWaterTemperatureSensorModule();

    void setDefaults() override;
    TMrvModule *newInstance() const override;
    bool differsFrom(const TMrvModule &other) const override;
    // differencesText: the sensor base's empty list.
    void serialize(TMrvConfigFile &codec) override;
    void readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec) override;

    quint32 temperatureUnit = 0; // 2: temperatureUnits

    QMap<quint32, QString> temperatureUnits; // translated
    QMap<quint32, int> temperatureUnitRightDigits;
};
