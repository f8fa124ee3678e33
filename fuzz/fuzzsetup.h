#pragma once

// The invariant every harness that takes a setup in holds it to.
#include "fuzzsupport.h"
#include "tnondefaultssetup.h"
#include "tteststationrecord.h"

namespace fuzz {

// The application and a current station record of that type over a stations database in memory: the change
// list and the stored setup cost no disk write per input.
inline TTestStationRecord *memoryStationRecord(const char *program, int id, const QString &stationType)
{
    startApplication(program);
    TTestStationRecord::setInMemory(true);
    return new TTestStationRecord(id, stationType);
}

// No key or value of the program's setup holds CR, LF or NUL (each would become a second line or a second
// station command), and the setup commands written from it read back to its values.
// Only what may differ from the defaults (the schema's own texts) is looked at, and of the commands read back
// only what may differ from the setup.
inline void checkProgramSetup(TNonDefaultsSetup *setup, const QByteArray &commands)
{
    TNonDefaultsSetup::forEachDiffering(setup->programSetup, setup->defaultSetup,
                                        [](const QString &key, const QString &value) {
                                            check(!TNonDefaultsSetup::hasLineBreak(key)
                                                  && !TNonDefaultsSetup::hasLineBreak(value));
                                        });
    TNonDefaultsSetup::Map again;
    setup->parseSetupText(again, commands);
    TNonDefaultsSetup::forEachDiffering(again, setup->programSetup, [&](const QString &key, const QString &value) {
        check(setup->programSetup.value(key) == value);
    });
}

} // namespace fuzz
