/*
 * Keeps one process-wide pointer to the current record, neither owned nor locked, which a
 * destroyed record clears if it is still installed.
 */
#include "tcurrentrecord.h"

namespace {
TCurrentRecord *g_record = nullptr;
}

TCurrentRecord::~TCurrentRecord()
{
    uninstall(this);
}

TCurrentRecord *TCurrentRecord::installed()
{
    return g_record;
}

void TCurrentRecord::install(TCurrentRecord *record)
{
    g_record = record;
}

void TCurrentRecord::uninstall(TCurrentRecord *record)
{
    if (g_record == record)
        g_record = nullptr;
}
