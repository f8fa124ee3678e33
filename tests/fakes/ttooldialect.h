#pragma once

#include <QString>

class TFakeStation;

// The station tools' commands as each family's station answers them, for the fake station: version,
// diagnostics and asserts, the clock read and set, and the MRV prompt. Replies end with ETX, as the link frames
// a reply; a test adds or replaces single entries after this (later entries win).
//   Kyrex family      "!VER", "!DIAG", "!ASSERT", "!TIME", "!TIME = ..."
//   Kyrex 500, QV3    "!VER", "!DIAG", "!time get", "!TIME = ..."
//   Pexar family      "!ABOUT /C", "!DIR \Windows\DumpFiles /c", "!time get", "!DATE", "!DATE ...", "!TIME ..."
//   MRV type          "cd", "!system info", "!diagnosis read system", "!time get", "!time set ..."
class TToolDialect
{
public:
    static void addReplies(TFakeStation &station, const QString &stationType);

    // The clock every family's read reports: 5 March 2024, 14:07:09.
    static const char *const kStationClock;
};
