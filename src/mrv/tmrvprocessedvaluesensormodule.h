#pragma once

#include "tmrvsensormodule.h"

// A channel whose value is taken from another channel (function code 327, sensor code 8).
class TMrvProcessedValueSensorModule : public TMrvSensorModule
{
public:
    TMrvProcessedValueSensorModule();

    void setDefaults() override;
    TMrvModule *newInstance() const override;
    bool differsFrom(const TMrvModule &other) const override;
    QStringList differencesText(const TMrvModule &other) const override;
    void serialize(TMrvConfigFile &codec) override;
    void readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec) override;

    quint32 inputChannel = 1; // 2: the input channel's 1-based position in the setup's channel list
    quint32 useRawValue = 0;  // 3: take the input's raw (unscaled) value (not 0: yes)
};
