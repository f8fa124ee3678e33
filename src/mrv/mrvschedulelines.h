#pragma once

#include <QStringList>
#include <QVector>
#include <QtGlobal>

// What the IP and SMS transmission modules share about when they transmit: the three limit intervals that alarm
// actions can switch a transmission to, and the difference lines of the schedule.

// The limit intervals 1 to 3 of a new transmission, in seconds: 12, 6 and 3 hours.
const QVector<quint32> &mrvDefaultLimitIntervals();

// Number of limit intervals a transmission carries (the length of its tag-15 array).
constexpr int kMrvLimitIntervalCount = 3;

// The schedule's difference lines, in this order, one for each value that differs, as durations ("hh:mm:ss"):
// "Scheduled time:" (seconds after midnight), "Scheduled interval:", "Limit interval 1:" to "Limit interval 3:".
// The program's values come first, the station's second; a missing limit interval counts as 0.
QStringList mrvScheduleDifferenceLines(quint32 programOffset, quint32 stationOffset, quint32 programInterval,
                                       quint32 stationInterval, const QVector<quint32> &programLimits,
                                       const QVector<quint32> &stationLimits);
