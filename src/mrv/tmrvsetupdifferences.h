#pragma once

#include "tmrvsetup.h"

#include <QStringList>

// The lines telling how the program's MRV setup differs from the station's: the modules compared in a fixed
// order, differences in structure (list lengths, the optional SMS listening module, the make-up of a channel)
// reported as lines of their own. Both setups are only read.
class TMrvSetupDifferences
{
public:
    // Every difference of program against station; empty when nothing is to be reported.
    static QStringList differences(const TMrvSetup &program, const TMrvSetup &station);
    // The lines for one pair of channels, without the channel header. Mean, storage delta and limit modules
    // are matched by kind, all other modules by position.
    static QStringList channelDifferences(const TMrvChannel &program, const TMrvChannel &station);
};
