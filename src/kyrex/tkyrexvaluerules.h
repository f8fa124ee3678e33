#pragma once

#include "tsetupvaluerule.h"

#include <QString>

// The value rules of the Kyrex family's measurement settings: what the measurement editor lets a value be
// (number and range, time and range, label length, switch, SDI-12 address). The editor writes through these
// rules, and the setup store hands them to the import check, so an imported file holds no value the editor
// would not take. A setting without a rule here takes any value.
//
// Plain functions; main thread.
class TKyrexValueRules
{
public:
    // A measurement setting by its name after "M<n> " ("SLOPE", "LABEL").
    static TSetupValueRule measurement(const QString &name);
    // A whole key ("M3 SLOPE", any letter case).
    static TSetupValueRule forKey(const QString &key);
};
