// MRV data-file writers: 1 000 000 readings written as CSV, MIS, Plovex-ML and ZRXP on the writer's worker thread,
// each against a plain buffered write of the same bytes (the file it produced) in the same run. Reports rows/s
// and the ratio (target: at least 50 % of the plain write's rows/s).
#include "benchsupport.h"
#include "tdownloadcontext.h"
#include "tdownloadoptions.h"
#include "tdownloadtable.h"
#include "tfakewriteprogress.h"
#include "tlogteststation.h"
#include "tmrvsavefile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>

#include <cstdio>

namespace {
constexpr int kReadings = 1000000;

// The row count is read from the same options that hold the readings, so the two can't disagree.
// The writers get a pointer to this table, so it has to outlive each of them.
class TTable : public TDownloadTable
{
public:
    const TDownloadOptions *tableOptions() const override { return &options; }
    int tableRowCount() const override { return options.dataPoints.size(); }
    TDownloadOptions options;
};

// Writes the bytes in 64 kB pieces through a buffered file, as the plainest writer would.
double plainWriteSeconds(const QByteArray &bytes, const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    QFile f(path);
    // A failed open gives -1, which makes the caller's ratio negative and so counts as a missed
    // target.
    if (!f.open(QIODevice::WriteOnly))
        return -1;
    // The last piece may be shorter: 150000 bytes go out as 65536, 65536 and 18928.
    for (int at = 0; at < bytes.size(); at += 65536)
        f.write(bytes.constData() + at, qMin(65536, bytes.size() - at));
    // Closing flushes what is still buffered, so it has to come before the clock is read.
    f.close();
    return timer.nsecsElapsed() / 1e9;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TBenchRoot root;
    TLogTestStation station;
    station.referenceNumber = QStringLiteral("0000012345");
    station.referenceName = QStringLiteral("Weir");
    TDownloadContext::setStationSource([&station] { return &station; });
    TFakeWriteProgress::install();

    TTable table;
    TDownloadOptions &o = table.options;
    o.fieldSeparator = QStringLiteral(";");
    o.decimalSeparator = QStringLiteral(",");
    o.dateFormat = QStringLiteral("yyyy/MM/dd");
    o.timeFormat = QStringLiteral("hh:mm:ss");
    o.separateDateTime = true;
    o.includeHeader = true;
    o.errorValue = QStringLiteral("---");
    const QDateTime start(QDate(2024, 3, 4), QTime(0, 0), Qt::UTC);
    o.dataPoints.reserve(kReadings);
    for (int i = 0; i < kReadings; ++i) {
        TReading r;
        // Each channel gets 100000 readings in a row, giving "001" to "010"; reading 250000
        // belongs to "003".
        r.name = QStringLiteral("%1").arg(i / 100000 + 1, 3, 10, QLatin1Char('0'));
        r.label = QStringLiteral("Channel ") + r.name;
        r.units = QStringLiteral("mm");
        r.stationId = station.referenceNumber;
        // Time starts over with each channel and advances ten minutes per reading, about 694 days
        // in all.
        r.timestamp = start.addSecs(qint64(i % 100000) * 600);
        // The product reaches about 7.9 billion, too much for a 32-bit int. Values scatter between
        // 0.00 and 999.99: reading 13 gives 102947, then 2947, then "29.47".
        r.value = QString::number((qint64(i) * 7919) % 100000 / 100.0, 'f', 2);
        r.quality = i % 997 == 0 ? QStringLiteral("B") : QStringLiteral("G");
        o.dataPoints.append(r);
    }

    bool allMet = true;
    QStringList formats{"csv", "mis", "plovexml", "zrxp"};
    // BENCH_FORMAT narrows the run to the one format it names.
    if (!qEnvironmentVariableIsEmpty("BENCH_FORMAT"))
        formats = QStringList{qEnvironmentVariable("BENCH_FORMAT")};
    for (const QString &format : qAsConst(formats)) {
        const QString path = root.filePath(QStringLiteral("out.") + format);
        TMRVSaveFile writer;
        writer.setFormatByName(format);
        QEventLoop loop;
        QObject::connect(&writer, &TMRVSaveFile::complete, &loop, &QEventLoop::quit);
        QElapsedTimer timer;
        timer.start();
        writer.initiate(path, &table);
        // Blocks until the writer reports completion, so the time covers everything from
        // initiate() to that signal.
        loop.exec();
        const double seconds = timer.nsecsElapsed() / 1e9;
        // The finished file is read back outside the timed part and supplies the bytes for the
        // plain write.
        QFile written(path);
        written.open(QIODevice::ReadOnly);
        const QByteArray bytes = written.readAll();
        const double plain = plainWriteSeconds(bytes, root.filePath(QStringLiteral("plain")));
        // Both writes cover the same readings, so the times give the rows/s ratio upside down: 0.4
        // s plain against 0.5 s for the writer is 80 %. A writer that did not succeed fails the
        // run however fast it was.
        const double ratio = plain / seconds;
        allMet = allMet && ratio >= 0.5 && writer.succeeded();
        std::printf("%-9s %6.1f MB  %6.2f s  %9.0f rows/s   plain write %6.3f s  %10.0f rows/s   writer/plain %5.1f %% "
                    "(target >= 50 %%: %s)\n",
                    qPrintable(format), bytes.size() / 1048576.0, seconds, kReadings / seconds, plain, kReadings / plain,
                    100.0 * ratio, ratio >= 0.5 ? "met" : "MISSED");
    }
    // The source captured the local station by reference, so it is replaced before that station
    // goes out of scope.
    TDownloadContext::setStationSource({});
    return allMet ? 0 : 1;
}
