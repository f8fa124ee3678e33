// A download on a fast link, driven by the event loop as a running download is:
// 1. Cancel of a text log (the QV3 and Kyrex downloader) whose 1 000 000 lines and end have all arrived while the
//    decoding is still going: the station told to stop and the command ended within 200 ms of the press
//    (target), every line that had arrived decoded and kept as incomplete before the cancel result, and no
//    main-thread slice over 50 ms (target) from the first poll to the result.
// 2. An MRV reply that arrives whole (a 300 000-reading document, compressed, with its end marker, in one piece):
//    inflated and decoded to the end with no main-thread slice over 50 ms (target).
// A slice is the longest time the event loop went without serving a 1 ms timer.
#include "benchsupport.h"
#include "tdownloadoptions.h"
#include "tdownloadscene.h"
#include "tfakelogserver.h"
#include "tfeddownloader.h"
#include "tkyqv3downloader.h"
#include "tmrvdownloader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>

namespace {
constexpr int kPollMs = 200;
constexpr int kSliceTargetMs = 50;
constexpr int kCancelTargetMs = 200;

// The longest gap between two turns of the event loop while it runs.
class TSliceMeter
{
public:
    TSliceMeter()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longestNs = qMax(m_longestNs, m_clock.nsecsElapsed());
            m_clock.restart();
        });
    }
    void start()
    {
        m_longestNs = 0;
        m_clock.start();
        m_timer.start();
    }
    double stopMs()
    {
        m_timer.stop();
        m_longestNs = qMax(m_longestNs, m_clock.nsecsElapsed());
        return m_longestNs / 1e6;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longestNs = 0;
};

// Runs the event loop until the downloader reports or the time is up.
void runUntilEnded(TStationDownloader *downloader, int timeoutMs)
{
    QEventLoop loop;
    QObject::connect(downloader, &TStationDownloader::complete, &loop, &QEventLoop::quit);
    QObject::connect(downloader, &TStationDownloader::cancel, &loop, &QEventLoop::quit);
    QObject::connect(downloader, &TStationDownloader::error, &loop, &QEventLoop::quit);
    QObject::connect(downloader, &TStationDownloader::timeout, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
}

bool cancelWithBacklog()
{
    constexpr int kLines = 1000000;
    TDownloadScene scene(QStringLiteral("Quavon QV3-1"));
    TDownloadOptions options;
    scene.fillOptions(options, QStringLiteral("Whole log"));
    TFakeLogServer::LogSpec spec;
    spec.lines = kLines;
    const QByteArray reply = QByteArray("\x03") + TFakeLogServer::logText(spec, false, true, false) + '\x03';

    TFedDownloader<TKyQv3Downloader> downloader;
    if (!downloader.begin(&options)) {
        std::printf("could not prepare the download\n");
        return false;
    }
    // All of it has arrived: the first poll takes it from the link in one piece.
    downloader.chunks << reply;

    QElapsedTimer press;
    qint64 stopNs = -1;
    qint64 cancelNs = -1;
    bool completed = false;
    QObject::connect(&downloader, &TStationDownloader::cancel, [&] { cancelNs = press.nsecsElapsed(); });
    QObject::connect(&downloader, &TStationDownloader::complete, [&] { completed = true; });
    int decodedAtPress = 0;
    // The press comes once every byte has been taken from the link, with most of the decoding still to do.
    QTimer pressTimer;
    pressTimer.setInterval(5);
    QObject::connect(&pressTimer, &QTimer::timeout, [&] {
        if (!downloader.chunks.isEmpty() || !downloader.endMarkerFound())
            return;
        pressTimer.stop();
        decodedAtPress = options.dataPoints.size();
        press.start();
        downloader.onDownloadCancel();
        stopNs = press.nsecsElapsed();
    });
    TSliceMeter meter;
    meter.start();
    pressTimer.start();
    downloader.poll(kPollMs);
    runUntilEnded(&downloader, 120000);
    const double longestMs = meter.stopMs();
    const bool stopMet = stopNs >= 0 && stopNs / 1e6 <= kCancelTargetMs;
    const bool keptAll = !completed && cancelNs >= 0 && options.dataPoints.size() == kLines && options.incomplete;
    const bool sliceMet = longestMs <= kSliceTargetMs;
    std::printf("cancel of %d lines already received (%.1f MB), %d decoded at the press: stopped after %.1f ms "
                "(target <= %d ms: %s); %s after %.1f ms, kept %d lines as %s (%s); longest slice %.1f ms (target "
                "<= %d ms: %s)\n",
                kLines, reply.size() / 1048576.0, decodedAtPress, stopNs / 1e6, kCancelTargetMs,
                stopMet ? "met" : "MISSED", completed ? "COMPLETE" : "cancel", cancelNs / 1e6,
                options.dataPoints.size(), qPrintable(QFileInfo(options.dataFileName).fileName()),
                keptAll ? "all" : "NOT ALL", longestMs, kSliceTargetMs, sliceMet ? "met" : "MISSED");
    return stopMet && keptAll && sliceMet;
}

bool mrvReplyArrivedWhole()
{
    constexpr int kReadings = 300000;
    TDownloadScene scene(QStringLiteral("Plovex lumeDax 1000"));
    TDownloadOptions options;
    scene.fillOptions(options, QStringLiteral("Whole log"));
    TFakeLogServer::MrvSpec spec;
    spec.readings = kReadings;
    spec.channels = QStringList{"001", "002", "003", "004", "005", "006"};
    const QByteArray document = TFakeLogServer::mrvDocument(spec);
    const QByteArray reply = "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n" + TFakeLogServer::zlibStream(document)
                             + "\r\nDONE\r\n";

    TFedDownloader<TMrvDownloader> downloader;
    if (!downloader.begin(&options)) {
        std::printf("could not prepare the download\n");
        return false;
    }
    downloader.chunks << reply;
    bool completed = false;
    QObject::connect(&downloader, &TStationDownloader::complete, [&] { completed = true; });
    TSliceMeter meter;
    QElapsedTimer total;
    total.start();
    meter.start();
    downloader.poll(kPollMs);
    runUntilEnded(&downloader, 120000);
    const double longestMs = meter.stopMs();
    const double seconds = total.nsecsElapsed() / 1e9;
    const bool sliceMet = longestMs <= kSliceTargetMs;
    const bool all = completed && options.dataPoints.size() == kReadings;
    std::printf("MRV reply arrived whole (%.1f MB compressed, %.1f MB inflated): %s with %d readings in %.2f s; "
                "longest slice %.1f ms (target <= %d ms: %s)\n",
                (reply.size()) / 1048576.0, document.size() / 1048576.0, completed ? "complete" : "NOT COMPLETE",
                options.dataPoints.size(), seconds, longestMs, kSliceTargetMs, sliceMet ? "met" : "MISSED");
    return sliceMet && all;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TBenchRoot root;
    bool ok = cancelWithBacklog();
    ok = mrvReplyArrivedWhole() && ok;
    return ok ? 0 : 1;
}
