// Text log decode (the QV3 and Kyrex downloader): 100 000 and 1 000 000 log lines arriving in 256 kB chunks,
// decoded into readings and written to the data file in 200 ms poll slices, as a download does. Reports lines/s
// (target >= 200 000 lines/s, decode and write), the longest main-thread slice (target <= 200 ms, the poll
// period) and the memory the readings take per 100 000 lines.
#include "benchsupport.h"
#include "tdownloadoptions.h"
#include "tdownloadscene.h"
#include "tfakelogserver.h"
#include "tfeddownloader.h"
#include "tkyqv3downloader.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {
constexpr int kChunkBytes = 256 * 1024;
constexpr int kPollMs = 200;

bool run(int lines)
{
    TDownloadScene scene(QStringLiteral("Kyrex"));
    TDownloadOptions options;
    scene.fillOptions(options, QStringLiteral("Whole log"));
    TFakeLogServer::LogSpec spec;
    spec.lines = lines;
    QByteArray reply = QByteArray("\x03") + TFakeLogServer::logText(spec, false, true, false) + '\x03';

    TFedDownloader<TKyQv3Downloader> downloader;
    if (!downloader.begin(&options)) {
        std::printf("could not prepare the download\n");
        return false;
    }
    for (int at = 0; at < reply.size(); at += kChunkBytes)
        downloader.chunks << reply.mid(at, kChunkBytes);
    const int textBytes = reply.size();
    reply.clear();

    const qint64 baseKb = benchmemory::statusKb("VmRSS:");
    benchmemory::resetPeak();
    QElapsedTimer total;
    total.start();
    qint64 longestNs = 0;
    const int ticks = downloader.runSliced(kPollMs, &longestNs);
    const double seconds = total.nsecsElapsed() / 1e9;
    const qint64 peakKb = benchmemory::statusKb("VmHWM:");
    const double perHundredK = (peakKb - baseKb) / 1024.0 / (options.dataPoints.size() / 100000.0);
    const double rate = options.dataPoints.size() / seconds;
    const bool rateMet = rate >= 200000;
    const bool sliceMet = longestNs / 1e6 <= kPollMs;
    std::printf("%8d lines (%5.1f MB): %6.2f s, %9.0f lines/s (target >= 200000: %s), %4d ticks, longest slice "
                "%6.1f ms (target <= %d ms: %s), memory %.1f MB per 100 000 readings\n",
                options.dataPoints.size(), textBytes / 1048576.0, seconds, rate, rateMet ? "met" : "MISSED",
                ticks, longestNs / 1e6, kPollMs, sliceMet ? "met" : "MISSED", perHundredK);
    if (options.dataPoints.size() != lines)
        std::printf("MISSED: %d readings decoded of %d lines\n", options.dataPoints.size(), lines);
    return options.dataPoints.size() == lines && rateMet && sliceMet;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TBenchRoot root;
    bool ok = run(100000);
    if (qEnvironmentVariableIsEmpty("BENCH_SMALL"))
        ok = run(1000000) && ok;
    return ok ? 0 : 1;
}
