// QV3 firmware upgrade over loopback TCP against the fake station (in a thread of its own, so the main thread
// carries only the program's side): a 1 MB and a 4 MB image, sent in paced 4096-byte blocks while the station
// writes a progress line after every block. For each size: wall time of the transfer ("!UPG" acknowledged to
// "Upgrade is prepared") and of the whole procedure (with a short flash wait and the reconnect), main-thread CPU
// time during the transfer, the most property notifications of the panel in any one second of the transfer
// (target: at most 30, so its bindings do not churn), and the process's peak resident memory during the run
// (the program holds the image once; the fake station keeps its own copies of what it received).
//
// Usage: bench_qv3upgrade [runs]   (default 3; the median run of each size is shown)

#include "tcmdclient.h"
#include "tfakeqv3dialect.h"
#include "tfakeqv3upgrade.h"
#include "tfakestation.h"
#include "tfolders.h"
#include "tioclient.h"
#include "tqv3upgrade.h"
#include "tscriptedmessagedlg.h"
#include "ttestqv3.h"
#include "tteststationrecord.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <sys/resource.h>

#include <algorithm>
#include <functional>

namespace {

constexpr int kMaxNotificationsPerSecond = 30;

double threadCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_utime.tv_sec * 1e3 + usage.ru_utime.tv_usec / 1e3 + usage.ru_stime.tv_sec * 1e3
           + usage.ru_stime.tv_usec / 1e3;
}

// Peak resident memory in kB since the last reset (Linux: VmHWM, reset by writing 5 to clear_refs).
void resetPeakMemory()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

long peakMemoryKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return done();
}

struct Run
{
    bool ok = false;
    double transferMs = 0;
    double totalMs = 0;
    double cpuMs = 0;
    int notifications = 0; // during the transfer
    int busiestSecond = 0; // the most notifications within any 1000 ms of the transfer
    long peakKb = 0;
};

int busiestSecond(const QVector<qint64> &timesMs)
{
    int most = 0;
    int from = 0;
    for (int i = 0; i < timesMs.size(); ++i) {
        while (timesMs.at(i) - timesMs.at(from) >= 1000)
            ++from;
        most = std::max(most, i - from + 1);
    }
    return most;
}

Run runOnce(int size, const QString &folder)
{
    Run run;
    const QByteArray image = TFakeQV3Upgrade::upgradeFile("QV3U", "8.30", "3117", size);
    const QString path = folder + QStringLiteral("/fw.qv3u");
    if (!TFakeQV3Upgrade::writeFile(path, image))
        return run;

    // The station lives in its own thread: made, read and destroyed there.
    QThread stationThread;
    stationThread.start();
    QObject inStationThread;
    inStationThread.moveToThread(&stationThread);
    TFakeStation *station = nullptr;
    TFakeQV3Upgrade *fake = nullptr;
    quint16 port = 0;
    QMetaObject::invokeMethod(
        &inStationThread,
        [&] {
            station = new TFakeStation;
            if (station->listen())
                port = station->port();
            TFakeQV3Dialect::install(*station);
            fake = new TFakeQV3Upgrade(*station);
            fake->imageSize = image.size();
        },
        Qt::BlockingQueuedConnection);
    const auto finish = [&](bool imageChecked) {
        bool same = false;
        QMetaObject::invokeMethod(
            &inStationThread,
            [&] {
                same = imageChecked && fake->image() == image;
                delete fake;
                delete station;
            },
            Qt::BlockingQueuedConnection);
        stationThread.quit();
        stationThread.wait();
        return same;
    };
    if (port == 0) {
        finish(false);
        return run;
    }

    TStationSettings settings;
    settings.stationType = QStringLiteral("Quavon QV3-1");
    settings.connectSettings.connectType = TConnectSettings::TCPIP;
    settings.connectSettings.tcpipHost = TFakeStation::host();
    settings.connectSettings.tcpipPort = port;
    TCmdClient::setDefaultRecordSource([settings] { return settings; });
    TIOClient io;
    TCmdClient client;
    client.setIOClient(&io);
    TCmdClient::Timings t;
    t.connectDelay = 10;
    t.wakeAfterConnect = 10;
    t.commandAfterConnect = 10;
    client.setTimings(t);
    TTestQV3 qv3;
    qv3.setVersion(QStringLiteral("Quavon 3 Version 8.28 revision 3432"));
    qv3.upgradeFilePath = path;

    QPointer<TQV3Upgrade> upgrade = new TQV3Upgrade;
    upgrade->setStation(&qv3);
    upgrade->setIOClient(&io);
    upgrade->setCmdClient(&client);
    TQV3Upgrade::Timings timings;
    timings.flashTickMs = 10;
    timings.reconnectDelayMs = 10;
    upgrade->setTimings(timings);
    bool transferring = false;
    QElapsedTimer wall;
    QElapsedTimer transfer;
    QVector<qint64> notified;
    const auto count = [&] {
        if (transferring)
            notified << transfer.elapsed();
    };
    for (auto signal : {&TQV3Upgrade::activeChanged, &TQV3Upgrade::statusChanged, &TQV3Upgrade::status2Changed,
                        &TQV3Upgrade::countChanged, &TQV3Upgrade::totalChanged})
        QObject::connect(upgrade, signal, count);
    double cpuAtStart = 0;
    QObject::connect(upgrade, &TQV3Upgrade::statusChanged, [&, u = upgrade.data()] {
        if (u->status() == QLatin1String("Transferring upgrade...")) {
            transfer.start();
            cpuAtStart = threadCpuMs();
            transferring = true;
        } else if (transferring && u->status() != QLatin1String("Transferring upgrade...")) {
            transferring = false;
            run.transferMs = transfer.nsecsElapsed() / 1e6;
            run.cpuMs = threadCpuMs() - cpuAtStart;
        }
    });
    bool success = false;
    QObject::connect(upgrade, &TQV3Upgrade::complete, [&success](bool ok) { success = ok; });

    resetPeakMemory();
    wall.start();
    upgrade->initiateUpgradeToFound();
    waitFor([&upgrade] { return upgrade.isNull(); }, 120000);
    run.totalMs = wall.nsecsElapsed() / 1e6;
    run.peakKb = peakMemoryKb();
    delete upgrade.data();
    TCmdClient::setDefaultRecordSource({});
    run.notifications = notified.size();
    run.busiestSecond = busiestSecond(notified);
    run.ok = finish(success);
    return run;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir root;
    TFolders::setRootOverride(root.path());
    TTestStationRecord record(1, QStringLiteral("Quavon QV3-1"));
    TScriptedMessageDlg messages; // a failure's message is recorded, not shown
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    QTextStream out(stdout);

    out << "size   transfer    MB/s     whole   main CPU  notif.  busiest s  peak RSS  result\n";
    bool allOk = true;
    for (const int mb : {1, 4}) {
        QVector<Run> results;
        for (int i = 0; i < runs; ++i)
            results << runOnce(mb * 1024 * 1024, root.path());
        std::sort(results.begin(), results.end(),
                  [](const Run &a, const Run &b) { return a.transferMs < b.transferMs; });
        const Run &r = results.at(results.size() / 2);
        const bool ok = std::all_of(results.begin(), results.end(), [](const Run &x) {
            return x.ok && x.busiestSecond <= kMaxNotificationsPerSecond;
        });
        allOk = allOk && ok;
        out << QStringLiteral("%1 MB %2 ms %3 %4 ms %5 ms %6 %7 %8 MB  %9\n")
                   .arg(mb)
                   .arg(r.transferMs, 8, 'f', 1)
                   .arg(mb * 1000.0 / std::max(1.0, r.transferMs), 7, 'f', 1)
                   .arg(r.totalMs, 8, 'f', 1)
                   .arg(r.cpuMs, 7, 'f', 1)
                   .arg(r.notifications, 7)
                   .arg(r.busiestSecond, 10)
                   .arg(r.peakKb / 1024.0, 8, 'f', 1)
                   .arg(ok ? QStringLiteral("ok") : QStringLiteral("FAILED"));
        out.flush();
    }
    out << QStringLiteral("(notif.: change signals of the panel's five properties while the image goes out; busiest s: "
                          "the most of them within one second, target <= %1)\n")
               .arg(kMaxNotificationsPerSecond);
    return allOk ? 0 : 1;
}
