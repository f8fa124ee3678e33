#pragma once

#include "tmrvmodule.h"

// The family of sensor modules (function codes 320 to 327), the one module of a channel that says what it
// measures: category 2, and after setDefaults the sensor code (function code minus 319) in variant, until
// whoever makes the module for a channel puts the channel's number there.
//
// This base is the whole behaviour of a sensor without parameters of its own (supply voltage, signal
// strength, logger temperature, logger humidity, power consumption): parameter 1 alone is written and read,
// and two such modules never differ. A sensor with parameters extends setDefaults and readParameter (handing
// parameter 1 and unknown numbers to this base) and overrides the rest.
class TMrvSensorModule : public TMrvModule
{
public:
    void setDefaults() override;
    bool differsFrom(const TMrvModule &other) const override;
    QStringList differencesText(const TMrvModule &other) const override;
    void serialize(TMrvConfigFile &codec) override;
    void readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec) override;

protected:
    explicit TMrvSensorModule(quint32 functionCode);

    // Whether the default locale measures in metric units; any other answer (US or UK imperial) means the
    // user works in feet and degrees Fahrenheit.
    static bool defaultLocaleIsMetric();
};
