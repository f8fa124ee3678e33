/*
 * Extends the limit intervals with a disabled entry and seven weekday entries, and publishes the
 * newest table through a file-wide pointer that its destructor withdraws.
 */
#include "tmrvschedulechoices.h"

#include <QCoreApplication>

namespace {

// The table the running program reads; not owned here.
const TMrvScheduleChoices *g_current = nullptr;

// Monday must stay first: day 1 reads index 0 and gets the key 604800 + 1 = 604801.
const char *const kWeekdays[] = {
    QT_TRANSLATE_NOOP("QObject", "Monday"),   QT_TRANSLATE_NOOP("QObject", "Tuesday"),
    QT_TRANSLATE_NOOP("QObject", "Wednesday"), QT_TRANSLATE_NOOP("QObject", "Thursday"),
    QT_TRANSLATE_NOOP("QObject", "Friday"),   QT_TRANSLATE_NOOP("QObject", "Saturday"),
    QT_TRANSLATE_NOOP("QObject", "Sunday"),
};

} // namespace

TMrvScheduleChoices::TMrvScheduleChoices()
    : TMrvIntervalTable(mrvLimitIntervals().entries())
{
    m_entries.insert(kDisabled, QCoreApplication::translate("QObject", "Disabled"));
    for (int day = 1; day <= 7; ++day)
        m_entries.insert(weekdayKey(day), QCoreApplication::translate("QObject", kWeekdays[day - 1]));
    g_current = this;
}

TMrvScheduleChoices::~TMrvScheduleChoices()
{
    // A table replaced by a newer one must not clear the pointer to its successor.
    if (g_current == this)
        g_current = nullptr;
}

const TMrvIntervalTable &mrvScheduleChoices()
{
    static const TMrvIntervalTable none;
    return g_current ? *g_current : none;
}
