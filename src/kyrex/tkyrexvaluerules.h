#pragma once

#include "tsetupvaluerule.h"

#include <QString>

// The value rules of the Kyrex family's settings: what the measurement editor lets a value be (number and range,
// time and range, label length, switch, SDI-12 address, choice list), the telemetry page's numbers, switches,
// times and texts, and the Other Setup page's settings (TQV3ValueRules::station, which the page shares with the
// QV3 family). The editors write through these rules, and the setup store hands them to the import check, so an
// imported file holds no value an editor would not take. A setting without a rule here takes any value.
//
// Plain functions; main thread.
class TKyrexValueRules
{
public:
    // A measurement setting by its name after "M<n> " ("SLOPE", "LABEL").
    static TSetupValueRule measurement(const QString &name);
    // A station-level setting of the telemetry page ("SERVER PORT"; a server slot's key, "SERVER PORT2", has the
    // rule of its first slot).
    static TSetupValueRule station(const QString &key);
    // A whole key ("M3 SLOPE", "LISTEN PORT", any letter case).
    static TSetupValueRule forKey(const QString &key);
};
