// MRV station: recent-data lines and the event document of a download.
// - parseDataLine over 1 000 000 lines whose channel the channel table knows (hits), 1 000 000 whose channel it
//   does not know (misses) and 1 000 000 with a date that does not read (rejected); target for hits and misses:
//   at least 500 000 lines/s.
// - parseEventsXml of a 100 000-event document: time, and the peak memory the reading takes beyond the text,
//   against the memory the readings themselves hold; target: peak at most twice the readings.
#include "benchsupport.h"
#include "benchtiming.h"
#include "tmrv.h"

#include <QCoreApplication>
#include <QStringList>

#include <malloc.h>

#include <cstdio>

namespace {
constexpr int kLines = 1000000;
constexpr int kEvents = 100000;
constexpr double kLinesPerSecondTarget = 500000;

QStringList dataLines(const QStringList &channelIds, bool badDate)
{
    QStringList lines;
    lines.reserve(kLines);
    for (int i = 0; i < kLines; ++i) {
        const int minute = i % 1440;
        lines << QStringLiteral("0000000042;%1;%2;%3%4%5;%6")
                     .arg(channelIds.at(i % channelIds.size()), badDate ? QStringLiteral("20261332")
                                                                          : QStringLiteral("20261226"))
                     .arg(minute / 60, 2, 10, QLatin1Char('0'))
                     .arg(minute % 60, 2, 10, QLatin1Char('0'))
                     .arg(i % 60, 2, 10, QLatin1Char('0'))
                     .arg(i % 17 == 0 ? QStringLiteral("[17]") : QString::number(i % 1000 / 8.0, 'f', 3));
    }
    return lines;
}

// Lines per second over all lines (median of 5 runs), and how many were taken.
double linesPerSecond(TMrv &station, const QStringList &lines, int *taken)
{
    const double ms = medianMs(5, [&] {
        int n = 0;
        TReading reading;
        for (const QString &line : lines)
            n += station.parseDataLine(line, reading, -1, -1) ? 1 : 0;
        *taken = n;
    });
    return lines.size() / (ms / 1000.0);
}

qint64 stringBytes(const QString &s)
{
    // A shared empty string costs nothing; otherwise the data header, the characters and the terminator.
    return s.isEmpty() ? 0 : qint64(sizeof(QArrayData)) + (s.capacity() + 1) * 2;
}

// What the readings hold: the vector's room and each reading's own texts (a text shared with the one before
// in the same reading counts once).
qint64 readingsBytes(const QVector<TReading> &readings)
{
    qint64 bytes = qint64(readings.capacity()) * qint64(sizeof(TReading));
    for (const TReading &r : readings) {
        bytes += stringBytes(r.name) + stringBytes(r.value) + stringBytes(r.units) + stringBytes(r.quality)
                 + stringBytes(r.stationId);
        if (!r.label.isSharedWith(r.name))
            bytes += stringBytes(r.label);
    }
    return bytes;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    TBenchRoot root;
    TMrv station;
    station.prepareChannelTable();
    const QStringList known = station.getMeasurementIds();

    bool met = true;
    // The event document first, on a heap that holds little garbage yet.
    QString document = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<EventList>\r\n");
    for (int i = 0; i < kEvents; ++i)
        document += QStringLiteral("<Event t=\"2026-12-%1T%2:%3:00\" type=\"%4\">%5</Event>\r\n")
                        .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                        .arg(i % 24, 2, 10, QLatin1Char('0'))
                        .arg(i % 60, 2, 10, QLatin1Char('0'))
                        .arg(i % 3 == 0 ? QStringLiteral("Power") : QStringLiteral("Door"))
                        .arg(i % 2 ? QStringLiteral("Opened") : QStringLiteral("Battery low, 3.41 V"));
    document += QStringLiteral("</EventList>\r\n");
    document.squeeze();

    QVector<TReading> events;
    // Freed heap pages go back to the system first, so that the peak counts every page the reading touches.
    malloc_trim(0);
    const qint64 baseKb = benchmemory::statusKb("VmRSS:");
    benchmemory::resetPeak();
    QElapsedTimer timer;
    timer.start();
    const bool read = station.parseEventsXml(document, events);
    const double ms = timer.nsecsElapsed() / 1e6;
    const qint64 peakKb = benchmemory::statusKb("VmHWM:") - baseKb;
    const double readingsMb = readingsBytes(events) / 1048576.0;
    const double peakMb = peakKb / 1024.0;
    const bool memoryMet = read && events.size() == kEvents && peakMb <= 2 * readingsMb;
    met = met && memoryMet;
    std::printf("parseEventsXml %d events (%.1f MB of text): %s, %d readings in %.1f ms; readings hold %.1f MB, "
                "peak growth %.1f MB = %.2f x (target <= 2: %s)\n",
                kEvents, document.size() * 2 / 1048576.0, read ? "read" : "FAILED", events.size(), ms, readingsMb,
                peakMb, peakMb / readingsMb, memoryMet ? "met" : "MISSED");

    const struct
    {
        const char *name;
        QStringList ids;
        bool badDate;
        bool hasTarget;
    } sets[] = {
        {"hits", known, false, true},
        {"misses", {QStringLiteral("0009"), QStringLiteral("0010"), QStringLiteral("XBAT")}, false, true},
        {"rejected", known, true, false},
    };
    for (const auto &set : sets) {
        const QStringList lines = dataLines(set.ids, set.badDate);
        int taken = 0;
        const double rate = linesPerSecond(station, lines, &taken);
        const bool ok = !set.hasTarget || rate >= kLinesPerSecondTarget;
        met = met && ok;
        std::printf("parseDataLine %-8s %d lines, %d taken: %10.0f lines/s%s\n", set.name, kLines, taken, rate,
                    set.hasTarget ? (ok ? "  (target >= 500 000: met)" : "  (target >= 500 000: MISSED)") : "");
    }

    return met ? 0 : 1;
}
