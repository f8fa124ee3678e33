#pragma once

#include "tmrvmodule.h"

// Storage delta of a channel (function code 418); the channel has one when its list holds this module.
class TMrvStorageDeltaModule : public TMrvModule
{
public:
    TMrvStorageDeltaModule();

    void setDefaults() override;
    TMrvModule *newInstance() const override;
    bool differsFrom(const TMrvModule &other) const override;
    QStringList differencesText(const TMrvModule &other) const override;
    void serialize(TMrvConfigFile &codec) override;
    void readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec) override;

    float storageDelta = 0.0f; // 2
};
