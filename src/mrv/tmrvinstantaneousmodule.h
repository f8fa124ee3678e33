#pragma once

#include "tmrvmodule.h"

// The current-value stage of a channel (function code 305), where a technician may enter an observed value by
// hand. variant: the channel's number.
class TMrvInstantaneousModule : public TMrvModule
{
public:
    TMrvInstantaneousModule();

    void setDefaults() override;
    TMrvModule *newInstance() const override;
    bool differsFrom(const TMrvModule &other) const override;
    QStringList differencesText(const TMrvModule &other) const override;
    void serialize(TMrvConfigFile &codec) override;
    void readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec) override;

    quint32 observationEnabled = 0;  // 2: manual entry of an observed value allowed (not 0: yes)
    quint32 updateMeasuredValue = 0; // 3: a manual entry also updates the measured value (not 0: yes)
    quint32 reserved4 = 0;           // 4: the logger's own; written back as read, never compared
};
