#pragma once

#include "tmrvsensormodule.h"

#include <QMap>

// The water-level sonde of a channel (function code 320, sensor code 1): a water level in a length unit, or
// the pressure itself. Besides its parameters it carries the choice maps that the channel editor and the setup
// read; they are never written to the file and never change after setDefaults.
class TMrvPressureSensorModule : public TMrvSensorModule
{
public:
    TMrvPressureSensorModule();

    void setDefaults() override;
    TMrvModule *newInstance() const override;
    bool differsFrom(const TMrvModule &other) const override;
    QStringList differencesText(const TMrvModule &other) const override;
    void serialize(TMrvConfigFile &codec) override;
    void readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec) override;

    // The channel's unit text: the pressure unit's when measurementType is not 0, the level unit's when it is;
    // empty for a code outside its map.
    QString unitText() const;
    // The channel's decimal places for that unit; 0 for a code outside its map.
    int unitRightDigits() const;

    quint32 reserved2 = 0xFFFFFFFF; // 2: the logger's own; written back as read, never compared
    quint32 measurementType = 0;    // 3: measurementTypes; 0 a water level, otherwise the pressure
    quint32 pressureUnit = 0;       // 4: pressureUnits, used when measurementType is not 0
    quint32 levelUnit = 0;          // 5: levelUnits, used when measurementType is 0
    quint32 measurementMode = 1;    // 6: measurementModes
    float gravity = 9.81f;          // 7: m/s²
    float waterDensity = 0.99997f;  // 8

    QMap<quint32, QString> measurementTypes;     // translated
    QMap<quint32, QString> pressureUnits;        // the logger's own unit texts, not translated
    QMap<quint32, int> pressureUnitRightDigits;
    QMap<quint32, QString> levelUnits;           // the logger's own unit texts, not translated
    QMap<quint32, int> levelUnitRightDigits;
    QMap<quint32, QString> measurementModes;     // translated
};
