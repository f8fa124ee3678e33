#pragma once

#include "tmrvmodule.h"

// Averaging of a channel's sampled values (function code 417). Whether a channel averages is whether its list
// holds this module; limits before it act on the sampled value, limits after it on the mean.
class TMrvMeanModule : public TMrvModule
{
public:
    TMrvMeanModule();

    void setDefaults() override;
    TMrvModule *newInstance() const override;
    bool differsFrom(const TMrvModule &other) const override;
    QStringList differencesText(const TMrvModule &other) const override;
    void serialize(TMrvConfigFile &codec) override;
    void readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec) override;

    quint32 averagingInterval = 3600; // 2: seconds, a key of the sampling-interval table
    quint32 minGoodValues = 1;        // 3: least number of good samples for a valid mean
};
