#pragma once

#include "tmrvintervaltable.h"

// The schedule choice table of the IP and SMS transmissions: 0 "Disabled" (the transmission is off), the 19 limit
// intervals "00:01:00" to "24:00:00", and one key a week per weekday, 604800 + the day (Monday 1 to Sunday 7)
// for a transmission once a week on that day. "Disabled" and the weekday names are translated (context
// "QObject") when the table is built, so start-up builds it once the translators are installed.
//
// Start-up makes the one table of the run and the application instance deletes it at exit; while it exists,
// mrvScheduleChoices() reads it. Main thread only.
class TMrvScheduleChoices : public TMrvIntervalTable
{
public:
    static constexpr quint32 kDisabled = 0;
    static constexpr quint32 kWeekSeconds = 7 * 86400;

    // Builds the table in the current language and makes it the one mrvScheduleChoices() reads.
    TMrvScheduleChoices();
    ~TMrvScheduleChoices() override;

    TMrvScheduleChoices(const TMrvScheduleChoices &) = delete;
    TMrvScheduleChoices &operator=(const TMrvScheduleChoices &) = delete;

    // The key of a weekly transmission on the day, 1 (Monday) to 7 (Sunday).
    static constexpr quint32 weekdayKey(int day) { return kWeekSeconds + quint32(day); }
};

// The schedule table start-up made. Before it exists and after it is gone this is an empty table, whose lookups
// give an empty text and 0 and which offers no choices, never a dangling table.
const TMrvIntervalTable &mrvScheduleChoices();
