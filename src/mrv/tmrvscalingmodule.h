#pragma once

#include "tmrvmodule.h"

// Linear scaling of a channel's value (function code 416): value * slope + offset. A module of a channel's
// list; variant holds the channel's number.
class TMrvScalingModule : public TMrvModule
{
public:
    TMrvScalingModule();

    void setDefaults() override;
    TMrvModule *newInstance() const override;
    bool differsFrom(const TMrvModule &other) const override;
    QStringList differencesText(const TMrvModule &other) const override;
    void serialize(TMrvConfigFile &codec) override;
    void readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec) override;

    float slope = 1.0f;  // 2
    float offset = 0.0f; // 3
};
