#pragma once

#include "tmrvmodule.h"

// How often a channel is sampled (function code 306). variant: the channel's number.
class TMrvTriggerModule : public TMrvModule
{
public:
    TMrvTriggerModule();

    void setDefaults() override;
    TMrvModule *newInstance() const override;
    bool differsFrom(const TMrvModule &other) const override;
    QStringList differencesText(const TMrvModule &other) const override;
    void serialize(TMrvConfigFile &codec) override;
    void readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec) override;

    // 2: seconds, a key of the sampling-interval table (mrvSamplingIntervals); a value read from a file is
    // kept even when the table lacks it.
    quint32 samplingInterval = 3600;
};
