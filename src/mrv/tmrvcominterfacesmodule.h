#pragma once

#include "tmrvmodule.h"

// One communication interface of the logger (function code 272). A setup holds exactly two; nothing in the
// program edits them, so they never report a difference: the program only keeps, writes and reads the
// interface kind as a number.
class TMrvComInterfacesModule : public TMrvModule
{
public:
    static constexpr quint32 FunctionCode = 272;

    TMrvComInterfacesModule();

    void setDefaults() override;
    TMrvModule *newInstance() const override;
    bool differsFrom(const TMrvModule &other) const override;
    QStringList differencesText(const TMrvModule &other) const override;
    void serialize(TMrvConfigFile &codec) override;
    void readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec) override;

    quint32 interfaceKind = 0; // 2: the logger's own code (the setup gives interface 1 kind 0, interface 2 kind 1)
};
