#pragma once

#include "tfirmwareversion.h"
#include "tsetupvaluerule.h"

#include <QString>

// The value rules of the QV3 family's settings: what the measurement editor, the telemetry page and the Other
// Setup page let a value be (number and range, time and range, length, switch, choice list). The editors write
// through these rules, and the setup store hands them to the import check, so an imported file holds no value an
// editor would not take. A setting without a rule here takes any value.
//
// Plain functions; main thread.
class TQV3ValueRules
{
public:
    // A measurement setting by its name after "M<n> " ("SLOPE", "LABEL"), for a station type and firmware
    // (the measurement types and the SDI-12 parameter limit follow both).
    static TSetupValueRule measurement(const QString &name, const QString &stationType,
                                       const TFirmwareVersion &firmware);
    // A transmitter setting by its name after "TX<n> " ("CHANNEL"), for the slot (1 for TX1) and firmware (the
    // floor of the scheduled interval follows both) and whether the slot's radio is an environmental satellite
    // (its sensor cutoff offset is at least a minute).
    static TSetupValueRule transmitter(const QString &name, int slot, const TFirmwareVersion &firmware,
                                       bool environmentalSatellite = false);
    // A station-level setting of the Other Setup page ("PREF1", "CELL APN"; the older Kyrex family's own names,
    // "MODBUS RS485 DEVICE ID", have the same rules).
    static TSetupValueRule station(const QString &key);
    // A whole key ("M3 SLOPE", "TX1 CHANNEL", any letter case).
    static TSetupValueRule forKey(const QString &key, const QString &stationType, const TFirmwareVersion &firmware);
};
