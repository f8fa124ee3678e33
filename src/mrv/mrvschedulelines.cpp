/*
 * Turns pairs of program and station schedule values into difference lines: one local helper drops
 * equal pairs and formats the rest, so the order of its calls is the order of the lines.
 */
#include "mrvschedulelines.h"

#include "tmrvmodule.h"

#include <QCoreApplication>

const QVector<quint32> &mrvDefaultLimitIntervals()
{
    static const QVector<quint32> limits{43200, 21600, 10800};
    return limits;
}

QStringList mrvScheduleDifferenceLines(quint32 programOffset, quint32 stationOffset, quint32 programInterval,
                                       quint32 stationInterval, const QVector<quint32> &programLimits,
                                       const QVector<quint32> &stationLimits)
{
    // Only marked for translation here; the lookup happens in add on each call, so the static
    // table is tied to no language.
    static const char *const limitLabels[kMrvLimitIntervalCount] = {
        QT_TRANSLATE_NOOP("QObject", "Limit interval 1:"),
        QT_TRANSLATE_NOOP("QObject", "Limit interval 2:"),
        QT_TRANSLATE_NOOP("QObject", "Limit interval 3:"),
    };
    QStringList lines;
    const auto add = [&lines](const char *label, quint32 program, quint32 station) {
        if (program != station)
            lines << TMrvModule::differenceLine(QCoreApplication::translate("QObject", label),
                                                TMrvModule::durationText(program), TMrvModule::durationText(station));
    };
    add(QT_TRANSLATE_NOOP("QObject", "Scheduled time:"), programOffset, stationOffset);
    add(QT_TRANSLATE_NOOP("QObject", "Scheduled interval:"), programInterval, stationInterval);
    // value(i) gives 0 past the end of a short list: limits {43200, 21600} against the three
    // defaults add one line, 0 against 10800.
    for (int i = 0; i < kMrvLimitIntervalCount; ++i)
        add(limitLabels[i], programLimits.value(i), stationLimits.value(i));
    return lines;
}
