#pragma once

#include "tmrvmodule.h"

// The head of every channel's module list (function code 304): the channel's identifier, name, unit and
// decimal places, and its three UUIDs. The modules after it in the channel's list carry the channel's 1-based
// number in their variant; this module's own variant is 1 in every channel the program makes.
class TMrvChannelModule : public TMrvModule
{
public:
    TMrvChannelModule();

    void setDefaults() override;
    TMrvModule *newInstance() const override;
    bool differsFrom(const TMrvModule &other) const override;
    QStringList differencesText(const TMrvModule &other) const override;
    void serialize(TMrvConfigFile &codec) override;
    void readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec) override;

    // Longest texts the logger keeps, in Latin-1 bytes; the codec cuts longer ones when writing.
    static constexpr int NumberMaxLength = 4;
    static constexpr int NameMaxLength = 40;
    static constexpr int UnitMaxLength = 10;
    static constexpr int UuidCount = 3;

    QString number;      // 2: the identifier by which other modules name the channel, "0001" for a new one
    QString name;        // 3
    QString unit;        // 4: taken from the sensor module's unit
    quint32 rightDigits = 0; // 5: decimal places of the values
    QStringList uuids;   // 6: always UuidCount texts
};
