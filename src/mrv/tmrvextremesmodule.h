#pragma once

#include "tmrvmodule.h"

// Extremes stage of a channel (function code 420). The program keeps its one parameter only to write it
// back: it never compares it and never shows it.
class TMrvExtremesModule : public TMrvModule
{
public:
    TMrvExtremesModule();

    void setDefaults() override;
    TMrvModule *newInstance() const override;
    bool differsFrom(const TMrvModule &other) const override;
    QStringList differencesText(const TMrvModule &other) const override;
    void serialize(TMrvConfigFile &codec) override;
    void readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec) override;

    quint32 reserved2 = 2; // 2: not interpreted; written back as read
};
