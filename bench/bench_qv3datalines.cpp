// QV3 log lines: parsing 100 000 recent readings of the standard CSV layout (a tenth of them with the event
// mark) across 32 measurements with TQV3::parseDataLine, then grouping them per measurement. Target: at least
// 500 000 lines per second for parsing and grouping together; no regular expression is compiled per line.
#include "tfolders.h"
#include "ttestqv3.h"
#include "tteststationrecord.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

constexpr int kLines = 100000;
// 100000 lines divide evenly by 32, so each measurement gets 3125 readings.
constexpr int kMeasurements = 32;
constexpr double kTargetLinesPerSecond = 500000;

// Deterministic lines: measurement i % 32, one minute apart, values with two decimals, units, quality.
QStringList makeLines()
{
    QStringList lines;
    lines.reserve(kLines);
    const QDateTime start(QDate(2024, 3, 1), QTime(0, 0), Qt::UTC);
    for (int i = 0; i < kLines; ++i) {
        // Integer division keeps one time for a whole round of 32 lines: i = 0 to 31 give 00:00, i
        // = 32 gives 00:01.
        const QDateTime t = start.addSecs(60 * (i / kMeasurements));
        // The arg calls bind to the second literal alone, not to the date text. For i = 1205 the
        // line reads 03/01/2024,00:37:00,Sensor 22,205.05,ft,G; the zero padding keeps two
        // decimals.
        QString line = t.toString(QStringLiteral("MM/dd/yyyy,hh:mm:ss")) + QStringLiteral(",Sensor %1,%2.%3,ft,G")
                           .arg(i % kMeasurements + 1)
                           .arg(i % 1000)
                           .arg(i % 100, 2, 10, QLatin1Char('0'));
        if (i % 10 == 0)
            line += QStringLiteral(",!E");
        lines.append(line);
    }
    return lines;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir root;
    TFolders::setRootOverride(root.path());
    TTestStationRecord record(1, QStringLiteral("Quavon QV3-1"));
    QTextStream out(stdout);

    TTestQV3 qv3;
    qv3.setVersion(QStringLiteral("Quavon 3 Version 8.28 revision 3432"));
    for (int n = 1; n <= kMeasurements; ++n) {
        TReading &current = qv3.currentData[n - 1];
        // Same text as the sensor names in makeLines, numbered from 1 while the array index starts
        // at 0.
        current.label = QStringLiteral("Sensor %1").arg(n);
        current.name = current.label;
    }
    // Built once, before any timer starts, so formatting the lines does not count in the rates.
    const QStringList lines = makeLines();

    QVector<double> rates;
    int grouped = 0;
    int events = 0;
    for (int run = 0; run < 7; ++run) {
        QElapsedTimer timer;
        timer.start();
        QVector<TReading> readings;
        readings.reserve(kLines);
        for (const QString &line : lines) {
            TReading reading;
            // A line that the parser refuses is left out, which lowers the grouped count and fails
            // the exit check.
            if (qv3.parseDataLine(line, reading, -1, -1))
                readings.append(reading);
        }
        qv3.setRecentData(readings);
        // Read before the counting loop, so the time covers parsing and setRecentData but not the
        // getRecentData calls. The target allows 0.2 s for the 100000 lines.
        const double seconds = timer.nsecsElapsed() / 1e9;
        rates.append(kLines / seconds);

        // Cleared in each run, so the totals printed and checked are those of the last run, not a
        // sum over seven.
        grouped = 0;
        events = 0;
        for (int i = 0; i < kMeasurements; ++i) {
            const QVector<TReading> group = qv3.getRecentData(i);
            grouped += group.size();
            events += int(std::count_if(group.begin(), group.end(), [](const TReading &r) { return r.isEvent; }));
        }
    }
    std::sort(rates.begin(), rates.end());
    // With seven sorted rates this is index 3, the true middle; one slow or fast run does not move
    // it much.
    const double median = rates.at(rates.size() / 2);

    out << "lines: " << kLines << ", grouped: " << grouped << ", events: " << events << "\n";
    out << "parse + group: " << qRound64(median) << " lines/s (median of " << rates.size() << " runs), target "
        << qRound64(kTargetLinesPerSecond) << (median >= kTargetLinesPerSecond ? " - met" : " - MISSED") << "\n";
    out.flush();
    // Exit code 0 needs all three: 100000 readings grouped, 10000 events and the median rate at
    // target.
    return grouped == kLines && events == kLines / 10 && median >= kTargetLinesPerSecond ? 0 : 1;
}
