#pragma once

// The invariant every harness that takes a setup in holds it to.
#include "fuzzsupport.h"
#include "tnondefaultssetup.h"
#include "tteststationrecord.h"

#include <QHash>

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
// Two setups hold the same keys and values. Over the same defaults only the keys either one wrote can differ.
inline bool sameSetup(const TNonDefaultsSetup::Map &a, const TNonDefaultsSetup::Map &b)
{
    QStringList written;
    if (!a.differingKeys(b, written))
        return a == b;
    for (const QString &key : qAsConst(written)) {
        if (a.contains(key) != b.contains(key) || a.value(key) != b.value(key))
            return false;
    }
    return true;
}

// Only what may differ from the defaults (the schema's own texts) is looked at, and of the commands read back
// only what may differ from the setup. Most inputs of a run end in a setup and commands already checked: the
// check is the same for them, so the last pair checked of each setup store is not checked again.
inline void checkProgramSetup(TNonDefaultsSetup *setup, const QByteArray &commands)
{
    struct Checked
    {
        TNonDefaultsSetup::Map program;
        QByteArray commands;
    };
    static QHash<const TNonDefaultsSetup *, Checked> checked;
    Checked &last = checked[setup];
    if (last.commands == commands && !commands.isEmpty() && sameSetup(last.program, setup->programSetup))
        return;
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
    last = Checked{setup->programSetup, commands};
}

} // namespace fuzz
