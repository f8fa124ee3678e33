// MRV log download: a 1 500 000-reading Plovex-ML document, zlib-compressed, arriving in 64 kB chunks and inflated,
// written and decoded in 200 ms poll slices, as a download does. Compared with a plain zlib inflate of the same
// bytes in the same run (target: at least 50 % of its MB/s), with the peak memory of each, and the longest slice
// the main thread spent in one poll (target: at most the poll period, 200 ms).
#include "benchsupport.h"
#include "tdownloadoptions.h"
#include "tdownloadscene.h"
#include "tfakelogserver.h"
#include "tfeddownloader.h"
#include "tmrvdownloader.h"

#include <QApplication>
#include <QElapsedTimer>

#include <zlib.h>

#include <cstdio>

namespace {
constexpr int kReadings = 1500000;
constexpr int kChunkBytes = 64 * 1024;
constexpr int kPollMs = 200;

// Inflates the stream in the same 64 kB input steps into a 4 kB window, keeping nothing: the bare zlib cost.
qint64 rawInflate(const QByteArray &z, qint64 *outBytes)
{
    z_stream s{};
    inflateInit(&s);
    char window[4096];
    *outBytes = 0;
    QElapsedTimer timer;
    timer.start();
    for (int at = 0; at < z.size(); at += kChunkBytes) {
        s.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(z.constData() + at));
        s.avail_in = uInt(qMin(kChunkBytes, z.size() - at));
        do {
            s.next_out = reinterpret_cast<Bytef *>(window);
            s.avail_out = sizeof window;
            inflate(&s, Z_NO_FLUSH);
            *outBytes += qint64(sizeof window - s.avail_out);
        } while (s.avail_out == 0);
    }
    const qint64 ns = timer.nsecsElapsed();
    inflateEnd(&s);
    return ns;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TBenchRoot root;
    TDownloadScene scene(QStringLiteral("Plovex lumeDax 1000"));

    TFakeLogServer::MrvSpec spec;
    spec.readings = kReadings;
    spec.channels = QStringList{"001", "002", "003", "004", "005", "006", "007", "008", "009", "010", "011", "012"};
    spec.errorEvery = 1000;
    const QByteArray document = TFakeLogServer::mrvDocument(spec);
    const QByteArray z = TFakeLogServer::zlibStream(document);
    const double compressedMb = z.size() / 1048576.0;
    const double inflatedMb = document.size() / 1048576.0;

    qint64 rawOut = 0;
    const qint64 baseRaw = benchmemory::statusKb("VmRSS:");
    benchmemory::resetPeak();
    const double rawSeconds = rawInflate(z, &rawOut) / 1e9;
    const qint64 rawPeakKb = benchmemory::statusKb("VmHWM:") - baseRaw;

    TDownloadOptions options;
    scene.fillOptions(options, QStringLiteral("Whole log"));
    TFedDownloader<TMrvDownloader> downloader;
    if (!downloader.begin(&options))
        return 1;
    downloader.chunks << QByteArray("HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n");
    for (int at = 0; at < z.size(); at += kChunkBytes)
        downloader.chunks << z.mid(at, kChunkBytes);
    downloader.chunks << QByteArray("\r\nDONE\r\n");

    const qint64 baseKb = benchmemory::statusKb("VmRSS:");
    benchmemory::resetPeak();
    QElapsedTimer total;
    total.start();
    qint64 longestNs = 0;
    const int ticks = downloader.runSliced(kPollMs, &longestNs);
    const double seconds = total.nsecsElapsed() / 1e9;
    const qint64 peakKb = benchmemory::statusKb("VmHWM:") - baseKb;

    const double rawRate = compressedMb / rawSeconds;
    const double rate = compressedMb / seconds;
    std::printf("document %.1f MB inflated, %.1f MB compressed, %d readings decoded (of %d)\n", inflatedMb,
                compressedMb, options.dataPoints.size(), kReadings);
    std::printf("raw inflate:         %7.3f s  %8.1f MB/s compressed (%8.1f MB/s out)  peak growth %7.1f MB\n",
                rawSeconds, rawRate, inflatedMb / rawSeconds, rawPeakKb / 1024.0);
    std::printf("download pipeline:   %7.3f s  %8.1f MB/s compressed (%8.1f MB/s out)  peak growth %7.1f MB "
                "(%.1f MB per 100 000 readings), %d ticks, longest slice %.1f ms\n",
                seconds, rate, inflatedMb / seconds, peakKb / 1024.0, peakKb / 1024.0 / (kReadings / 100000.0), ticks,
                longestNs / 1e6);
    const bool rateMet = rate >= rawRate / 2;
    const bool sliceMet = longestNs / 1e6 <= kPollMs;
    std::printf("pipeline / raw inflate: %.1f %% (target >= 50 %%: %s)\n", 100.0 * rate / rawRate,
                rateMet ? "met" : "MISSED");
    std::printf("longest slice: %.1f ms (target <= %d ms: %s)\n", longestNs / 1e6, kPollMs,
                sliceMet ? "met" : "MISSED");
    if (options.dataPoints.size() != kReadings)
        std::printf("MISSED: %d readings decoded of %d\n", options.dataPoints.size(), kReadings);
    return options.dataPoints.size() == kReadings && rateMet && sliceMet ? 0 : 1;
}
