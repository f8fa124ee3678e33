#pragma once

#include "tmrvmodule.h"

#include <QStringList>

// One limit of a channel with the action it triggers (function code 419). A channel may hold several; a
// limit before the channel's mean module tests the sampled value, one after it the mean.
//
// actionIndex refers to the setup's lists by 1-based position, as the logger does: 0 nothing, 1 to 10000 the
// action group at that position, ActionReferenceBase + n the action at position n. The module only keeps the
// number; the setup resolves it and validation reports one that names nothing.
class TMrvLimitModule : public TMrvModule
{
public:
    static constexpr quint32 ActionReferenceBase = 10000;

    TMrvLimitModule();

    void setDefaults() override;
    TMrvModule *newInstance() const override;
    bool differsFrom(const TMrvModule &other) const override;
    QStringList differencesText(const TMrvModule &other) const override;
    void serialize(TMrvConfigFile &codec) override;
    void readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec) override;

    // The 1-based position in the setup's action group list that actionIndex names; 0 when it names none.
    quint32 groupPosition() const;
    // The 1-based position in the setup's action list that actionIndex names; 0 when it names none.
    quint32 actionPosition() const;

    quint32 actionIndex = 0;         // 2
    float limitValue = 0.0f;         // 3
    quint32 thresholdTest = 0;       // 4: ThresholdAtOrAbove or ThresholdAtOrBelow
    quint32 executeAtLimitEnd = 0;   // 5: yes/no
    float hysteresis = 0.0f;         // 6
    quint32 toleranceCount = 1;      // 7
    quint32 gradientEnabled = 0;     // 8: yes/no
    float gradientThreshold = 0.0f;  // 9
    quint32 gradientDirection = 0;   // 10: position in mrvGradientDirectionTexts(); kept when larger
    quint32 gradientDeadtime = 1;    // 11

    // Codes of thresholdTest, positions in mrvThresholdTestTexts().
    static constexpr quint32 ThresholdAtOrAbove = 0;
    static constexpr quint32 ThresholdAtOrBelow = 1;
};

// The translated "Rising", "Falling", "Rising+Falling"; position i is the text of gradientDirection i.
// A new list on every call.
QStringList mrvGradientDirectionTexts();

// ">=" and "<=": position i is the operator of thresholdTest i. The limit's difference lines and the channel
// editor's choices both take it from here, so that what the user picks is what the lines show.
QStringList mrvThresholdTestTexts();
