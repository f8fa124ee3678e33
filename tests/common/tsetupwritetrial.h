#pragma once

#include <QString>
#include <QStringList>

class TNonDefaultsSetup;

// Checks a family's command text against writes it cannot foresee: round after round the program setup is put
// back to its defaults (and, every other round, its text written once so), then a few keys are set (to "On", a
// value of the pool, or written at their default) or removed: any key of the given blocks, and as often one of the
// named keys (the switches and types the rules ask, keys outside the schema, station-wide keys). The text is
// compared with the one the reference setup writes from a copy that no longer shares its defaults, which looks
// at every key and keeps nothing. The reference is a setup of the same family under the same station.
class TSetupWriteTrial
{
public:
    // Empty when every round agreed; else the first round that did not: what was written, and both texts.
    static QString firstDifference(TNonDefaultsSetup &setup, TNonDefaultsSetup &reference,
                                   const QStringList &prefixes, const QStringList &namedKeys,
                                   const QStringList &values, int rounds);
};
