// The MRV diagnostics report's heavy part: a 1 MB two-day data file and a 5 MB event log (with setup lines that
// carry passwords) read into the report with their banners, every secret masked, and the report saved through a
// temporary file. Prints the time and the peak memory growth against the inputs' size. Exit code 1 when the run
// takes more than 1 s or the peak grows by more than 4 times the inputs.
//
// Usage: bench_diagnosticsreport

#include "benchsupport.h"
#include "tdiagnosticsreport.h"
#include "tfileexport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

namespace {
bool writeInput(const QString &path, qint64 size, bool eventLog)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QByteArray chunk;
    for (int i = 0; chunk.size() < 1 << 16; ++i) {
        if (eventLog)
            chunk += i % 50 == 0 ? QByteArray("2024/03/05 14:00:00: Sending command: \"!MODEM PASSWORD=hunter2\"\n")
                                 : QByteArray("2024/03/05 14:00:00: quillmar.link.cmd: Sending command: \"!VER\"\n");
        else
            chunk += "2024/03/05 14:00:00,Level,1.25,G\r\n";
    }
    qint64 written = 0;
    while (written < size)
        written += f.write(chunk.left(int(qMin<qint64>(chunk.size(), size - written))));
    return true;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    TBenchRoot root;
    const QString dataPath = root.filePath(QStringLiteral("twoday.csv"));
    const QString logPath = root.filePath(QStringLiteral("EventLog.txt"));
    const qint64 dataBytes = 1 << 20;
    const qint64 logBytes = 5 << 20;
    if (!writeInput(dataPath, dataBytes, false) || !writeInput(logPath, logBytes, true)) {
        std::printf("could not write the inputs\n");
        return 1;
    }
    const qint64 before = benchmemory::statusKb("VmHWM:");
    QElapsedTimer t;
    t.start();
    QString report = TDiagnosticsReport::banner(QStringLiteral("Logger Diagnostics")) + QStringLiteral("ok\n");
    TDiagnosticsReport::appendFile(dataPath, QStringLiteral("Recent Data"), report);
    TDiagnosticsReport::appendFile(logPath, QStringLiteral("Recent Quillmar Events"), report);
    const QByteArray saved = TDiagnosticsReport::maskedUtf8(report);
    report.clear();
    const bool ok = TFileExport::writeFile(root.filePath(QStringLiteral("report.txt")), saved);
    const qint64 ms = t.elapsed();
    const qint64 peakGrowthKb = benchmemory::statusKb("VmHWM:") - before;
    const double inputsKb = double(dataBytes + logBytes) / 1024.0;
    const double factor = peakGrowthKb / inputsKb;
    std::printf("report of %.1f MB: %lld ms (target <= 1000), peak memory growth %lld kB = %.2f x the inputs "
                "(target <= 4), saved %s, password %s\n",
                (dataBytes + logBytes) / 1048576.0, static_cast<long long>(ms), static_cast<long long>(peakGrowthKb),
                factor, ok ? "yes" : "NO", saved.contains("hunter2") ? "LEFT IN" : "masked");
    return ok && ms <= 1000 && factor <= 4.0 && !saved.contains("hunter2") ? 0 : 1;
}
