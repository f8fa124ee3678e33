// The data tab's hot paths, on demand (not CI):
// 1. readings x 16 series into the table models and the chart (recent-data load): 1 000 000 against 100 000,
//    target at most 15 times the time;
// 2. a table legend toggle at 1 000 000 rows, target 300 ms;
// 3. a chart frame at 100 000 points (refresh plus a drawn frame of the chart view), target 250 ms;
// 4. a 100 000-line log download from the fake station with the graph shown against the downloader alone in the
//    same run, target at most 2 times, and the longest main-thread stall during it (target 250 ms).
//    "bench_dataview 1000000" downloads that many lines instead.
#include "benchsupport.h"
#include "benchtiming.h"
#include "tdataview.h"
#include "tdownloader.h"
#include "tdownloadlink.h"
#include "tfakewriteprogress.h"
#include "tseriesdescriptor.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QElapsedTimer>
#include <QLineSeries>
#include <QTimer>

#include <cstdio>

using namespace QtCharts;

namespace {
constexpr int kSeries = 16;

QVector<TReading> makeReadings(int count)
{
    QVector<TReading> list;
    list.reserve(count);
    const QDateTime start = QDateTime::currentDateTime().addDays(-6);
    for (int i = 0; i < count; ++i) {
        TReading r;
        r.name = r.label = QStringLiteral("S%1").arg(i % kSeries);
        r.value = QString::number((i % 1000) * 0.1, 'f', 1);
        r.quality = QStringLiteral("G");
        const QDateTime t = start.addSecs(i / kSeries * 5);
        r.timestamp = QDateTime(t.date(), t.time(), Qt::UTC);
        list << r;
    }
    return list;
}

void attach(TDataView &view, QChart &chart)
{
    auto *temp = new QLineSeries;
    chart.addSeries(temp);
    view.setChartFromSeries(temp);
    chart.removeSeries(temp);
    delete temp;
    view.createDefaultAxes();
}

// Longest gap between ticks of a 10 ms timer while it runs: how long the main thread was kept from its events.
class TStallMeter : public QObject
{
public:
    TStallMeter()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.elapsed();
            m_worst = qMax(m_worst, now - m_last);
            m_last = now;
        });
        m_clock.start();
        m_timer.start();
    }
    qint64 worstMs() const { return m_worst; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_worst = 0;
};
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TBenchRoot root;
    const int downloadLines = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    TFakeWriteProgress::install();
    TDownloadLink link(QStringLiteral("Kyrex"));
    QStringList ids;
    for (int i = 0; i < kSeries; ++i)
        ids << QStringLiteral("S%1").arg(i);
    link.station->ids = ids;
    link.station->labels = ids;

    bool met = true;
    const auto verdict = [&met](bool ok) {
        met = met && ok;
        return ok ? "met" : "MISSED";
    };

    // 1. Load into models and chart.
    double loadMs[2] = {0, 0};
    const int sizes[2] = {100000, 1000000};
    for (int k = 0; k < 2; ++k) {
        link.station->recentData = {makeReadings(sizes[k])};
        QChart chart;
        TDataView view;
        attach(view, chart);
        loadMs[k] = medianMs(k == 0 ? 3 : 1, [&] { view.loadChartWithRecentData(); });
        if (k == 1) {
            // 2. Legend toggle at 1 000 000 rows.
            const double toggleMs = medianMs(3, [&] {
                view.onCheckEnableTableSeries(QStringLiteral("S3"), false);
                view.onCheckEnableTableSeries(QStringLiteral("S3"), true);
            }) / 2;
            std::printf("legend toggle at %d rows: %.1f ms (target 300 ms: %s)\n", view.tableModel()->rowCount(),
                        toggleMs, verdict(toggleMs <= 300));
        }
    }
    std::printf("load 100k readings x %d series: %.1f ms; 1M: %.1f ms; ratio %.1f (target <= 15: %s)\n", kSeries,
                loadMs[0], loadMs[1], loadMs[1] / loadMs[0], verdict(loadMs[1] / loadMs[0] <= 15));

    // 3. A chart frame at 100 000 points.
    {
        link.station->recentData = {makeReadings(100000)};
        auto *chart = new QChart;
        QChartView chartView(chart);
        chartView.resize(1000, 700);
        chartView.show();
        TDataView view;
        attach(view, *chart);
        view.loadChartWithRecentData();
        QCoreApplication::processEvents();
        const double frameMs = medianMs(3, [&] {
            view.togglePointsVisible(); // every series changes: the next frame draws all points anew
            chartView.grab();
        });
        std::printf("refresh and frame at 100k points: %.1f ms (target 250 ms: %s)\n", frameMs,
                    verdict(frameMs <= 250));
    }

    // 4. Download with the graph shown against the downloader alone.
    link.logs->log.lines = downloadLines;
    link.logs->log.labels = ids;
    if (!link.connect()) {
        std::printf("fake station did not answer\n");
        return 1;
    }
    // The fake station runs on this thread: it makes the log once, before anything is timed, and serves that
    // again, so that neither figure holds its own work.
    link.logs->reuseLogs = true;
    double aloneMs = 0;
    for (int run = 0; run < 2; ++run) {
        TDownloadOptions options;
        link.fillOptions(options, QStringLiteral("Whole log"));
        TDownloader downloader;
        bool done = false;
        QObject::connect(&downloader, &TDownloader::complete, [&] { done = true; });
        QElapsedTimer t;
        t.start();
        downloader.start(&options);
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        aloneMs = t.nsecsElapsed() / 1e6;
        if (run == 1)
            std::printf("downloader alone, %d lines: %.0f ms (%d readings)\n", downloadLines, aloneMs,
                        options.dataPoints.size());
    }
    {
        QChart chart;
        TDataView view;
        attach(view, chart);
        view.setSpan(QStringLiteral("Whole log"));
        TStallMeter stall;
        QElapsedTimer t;
        t.start();
        view.checkInitiateDownload();
        qint64 cleanupStart = 0;
        QObject::connect(&view, &TDataView::dataFileAvailableChanged, [&] { cleanupStart = t.elapsed(); });
        while (view.busy())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        const double withPage = t.nsecsElapsed() / 1e6;
        const qint64 stallMs = stall.worstMs();
        std::printf("download with the graph shown: %.0f ms, ratio %.2f (target <= 2: %s); longest stall %lld ms "
                    "(target 250 ms: %s); last step after the final outcome %lld ms; %d rows\n",
                    withPage, withPage / aloneMs, verdict(withPage / aloneMs <= 2), stallMs, verdict(stallMs <= 250),
                    t.elapsed() - cleanupStart, view.tableModel()->rowCount());
    }
    return met ? 0 : 1;
}
