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
inline void checkProgramSetup(TNonDefaultsSetup *setup, const QByteArray &commands)
{
    for (auto it = setup->programSetup.constBegin(); it != setup->programSetup.constEnd(); ++it)
        check(!TNonDefaultsSetup::hasLineBreak(it.key()) && !TNonDefaultsSetup::hasLineBreak(it.value()));
    TNonDefaultsSetup::Map again;
    setup->parseSetupText(again, commands);
    for (auto it = again.constBegin(); it != again.constEnd(); ++it)
        check(setup->programSetup.value(it.key()) == it.value());
}

} // namespace fuzz
