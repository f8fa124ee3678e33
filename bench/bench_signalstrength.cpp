// The signal-strength chart and the Kyrex readout that feeds it:
// 1. addPoint with the series refreshed, at the full history of 1800 samples: the median must stay within 5 ms
//    (5 % of the 1 s poll of the diagnostics dialogs).
// 2. The Kyrex readout against a fake station that answers each carriage return at once, for 3 s
//    (QUILLMAR_BENCH_SECONDS to change): reports per second, and no backlog (every report sent is drawn before
//    the next one is asked for).
#include "benchtiming.h"
#include "tcmdclient.h"
#include "tfakekyrexaim.h"
#include "tkyrexsignalstrength.h"
#include "tsignalstrength.h"
#include "ttestenv.h"
#include "tlinkrig.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication a(argc, argv);
    TTestEnv env;
    int failures = 0;

    {
        QtCharts::QChart qchart;
        auto *line = new QtCharts::QLineSeries;
        qchart.addSeries(line);
        TSignalStrength chart;
        chart.init(line);
        chart.onShow();
        for (int i = 0; i < TSignalStrength::kCapacity; ++i)
            chart.addPoint(i % 5);
        int value = 0;
        const double ms = medianMs(200, [&] { chart.addPoint(++value % 5); });
        std::printf("addPoint at %d samples, series refreshed: median %.3f ms (limit 5 ms)\n",
                    int(chart.samples().size()), ms);
        if (ms > 5.0 || line->count() != TSignalStrength::kCapacity) {
            std::printf("FAIL: addPoint\n");
            ++failures;
        }
    }

    {
        const int seconds = qEnvironmentVariableIntValue("QUILLMAR_BENCH_SECONDS") > 0
                                ? qEnvironmentVariableIntValue("QUILLMAR_BENCH_SECONDS")
                                : 3;
        TLinkRig rig(QStringLiteral("Kyrex"));
        TFakeKyrexAim aim(rig.station);
        if (!rig.connectLink()) {
            std::printf("FAIL: no link to the fake station\n");
            return 1;
        }
        TKyrexSignalStrength readout;
        auto *chart = new TSignalStrength(&readout);
        chart->setObjectName(QStringLiteral("signalStrength"));
        auto *client = new TCmdClient(&readout);
        client->setObjectName(QStringLiteral("cmdClient"));
        client->setIOClient(rig.io.get());
        client->setTimings(TLinkRig::fastTimings());
        QElapsedTimer t;
        t.start();
        readout.onShow();
        while (t.elapsed() < seconds * 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const int drawn = int(chart->samples().size());
        const int sent = aim.reportsSent();
        readout.onHide();
        std::printf("Kyrex readout: %d reports in %d s (%.0f per second), %d drawn, backlog %d\n", sent, seconds,
                    double(sent) / seconds, drawn, sent - drawn);
        if (sent < seconds || sent - drawn > 1) {
            std::printf("FAIL: Kyrex readout\n");
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
