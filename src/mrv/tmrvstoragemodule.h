#pragma once

#include "tmrvmodule.h"

// The storage stage that ends a channel's list (function code 384). It has no parameter besides variant, the
// channel's number: written and read as parameter 1 alone, it never differs and gives no difference line.
class TMrvStorageModule : public TMrvModule
{
public:
    TMrvStorageModule();

    void setDefaults() override;
    TMrvModule *newInstance() const override;
    bool differsFrom(const TMrvModule &other) const override;
    QStringList differencesText(const TMrvModule &other) const override;
    void serialize(TMrvConfigFile &codec) override;
    void readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec) override;
};
