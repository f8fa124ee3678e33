// YModem throughput over loopback TCP: our sender into the standard receiver (rb) and the standard sender (sb)
// into our receiver, each side by side with the standard pair sb -> rb on the same kind of link in the same
// run, with 1024-byte blocks and a 4 MB file; then the 32768-byte block mode against the fake station in both
// directions. Prints seconds, MB/s and the ratio of our wall time to the standard pair's (target <= 1.0).
//
// Usage: bench_xymodem [megabytes] [runs]   (defaults 4 and 3; the best run of each case counts)
// A transfer that writes after the link went down (the I/O client's warning) fails the run, whatever its speed.

#include "tfakexymodempeer.h"
#include "tioclient.h"
#include "tlrzszpeer.h"
#include "ttestenv.h"
#include "txymodemreceive.h"
#include "txymodemsend.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cstdio>
#include <functional>

namespace {

// Warnings of the I/O client about writes it could not make: a transfer wrote after its peer had left.
std::atomic<int> g_lateWrites{0};
QtMessageHandler g_previousHandler = nullptr;

void countLateWrites(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("during port write")))
        ++g_lateWrites;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

QByteArray patterned(int size)
{
    QByteArray ba(size, Qt::Uninitialized);
    quint32 x = 12345;
    for (int i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        ba[i] = char(x >> 16);
    }
    return ba;
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs the event loop until done() or the deadline.
bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return done();
}

// Watches a transfer's three results: ended on any, ok only on complete; failures are printed.
struct TEnd
{
    bool ended = false;
    bool ok = false;
};

template <class Transfer>
void watch(Transfer &x, TEnd &end, const char *what)
{
    QObject::connect(&x, &Transfer::complete, [&end] { end.ended = end.ok = true; });
    QObject::connect(&x, &Transfer::error, [&end, what](const QString &e) {
        end.ended = true;
        std::printf("%s error: %s\n", what, qPrintable(e));
    });
    QObject::connect(&x, &Transfer::timeout, [&end, what](const QString &e) {
        end.ended = true;
        std::printf("%s timeout: %s\n", what, qPrintable(e));
    });
}

struct Run
{
    double seconds = -1;
    bool identical = false;
};

const QString kName = QStringLiteral("bench.dat");

// Ours -> rb.
Run oursToRb(const QByteArray &data, const QString &srcDir)
{
    Run run;
    QTemporaryDir dst;
    TLrzszPeer rb;
    if (!rb.start(QStringLiteral("rb -q"), dst.path()))
        return run;
    TIOClient io;
    TXYModemSend s;
    s.setIoClient(&io);
    TEnd end;
    watch(s, end, "send");
    QElapsedTimer t;
    t.start();
    const QString path = srcDir + QLatin1Char('/') + kName;
    if (!TFakeXYModemPeer::connectClient(&io, rb.port(), 5000, [&] { s.initiateSendFile(path); }))
        return run;
    waitFor([&] { return end.ended; }, 120000);
    rb.waitFinished(10000);
    run.seconds = t.elapsed() / 1000.0;
    run.identical = end.ok && readFile(dst.filePath(kName)) == data;
    return run;
}

// sb -> ours.
Run sbToOurs(const QByteArray &data, const QString &srcDir)
{
    Run run;
    QTemporaryDir dst;
    TLrzszPeer sb;
    if (!sb.start(QStringLiteral("sb -q -k %1").arg(kName), srcDir))
        return run;
    TIOClient io;
    TXYModemReceive r;
    r.setIoClient(&io);
    r.setTargetDirectory(dst.path());
    TEnd end;
    watch(r, end, "receive");
    QElapsedTimer t;
    t.start();
    if (!TFakeXYModemPeer::connectClient(&io, sb.port(), 5000, [&] { r.initiateReceive(); }))
        return run;
    waitFor([&] { return end.ended; }, 120000);
    sb.waitFinished(10000);
    run.seconds = t.elapsed() / 1000.0;
    run.identical = end.ok && readFile(dst.filePath(kName)) == data;
    return run;
}

// sb -> rb, both bridged by socat over loopback TCP.
Run sbToRb(const QByteArray &data, const QString &srcDir)
{
    Run run;
    QTemporaryDir dst;
    TLrzszPeer rb;
    TLrzszPeer sb;
    if (!rb.start(QStringLiteral("rb -q"), dst.path()))
        return run;
    QElapsedTimer t;
    t.start();
    if (!sb.startConnecting(QStringLiteral("sb -q -k %1").arg(kName), srcDir, rb.port()))
        return run;
    rb.waitFinished(120000);
    sb.waitFinished(10000);
    run.seconds = t.elapsed() / 1000.0;
    run.identical = readFile(dst.filePath(kName)) == data;
    return run;
}

// Ours -> fake station asking for 32768-byte blocks.
Run oursToFakeBig(const QByteArray &data)
{
    Run run;
    TFakeXYModemPeer peer(TFakeXYModemPeer::Role::Receiver);
    peer.setBigBlocks(true);
    peer.setNakFirstEot(true);
    if (!peer.listen())
        return run;
    TIOClient io;
    TXYModemSend s;
    s.setIoClient(&io);
    TEnd end;
    watch(s, end, "send");
    QElapsedTimer t;
    t.start();
    if (!TFakeXYModemPeer::connectClient(&io, peer.port(), 5000, [&] { s.initiateSendData(data, true, true, kName); }))
        return run;
    waitFor([&] { return end.ended; }, 120000);
    run.seconds = t.elapsed() / 1000.0;
    run.identical = end.ok && !peer.files().isEmpty() && peer.files().first().data == data
                    && peer.blocksOfSize(32768) > 0;
    return run;
}

// Fake station sending 32768-byte blocks -> ours.
Run fakeBigToOurs(const QByteArray &data)
{
    Run run;
    QTemporaryDir dst;
    TFakeXYModemPeer peer(TFakeXYModemPeer::Role::Sender);
    peer.setFile(kName, data);
    if (!peer.listen())
        return run;
    TIOClient io;
    TXYModemReceive r;
    r.setIoClient(&io);
    r.setTargetDirectory(dst.path());
    r.bigBlock = true;
    TEnd end;
    watch(r, end, "receive");
    QElapsedTimer t;
    t.start();
    if (!TFakeXYModemPeer::connectClient(&io, peer.port(), 5000, [&] { r.initiateReceive(); }))
        return run;
    waitFor([&] { return end.ended; }, 120000);
    run.seconds = t.elapsed() / 1000.0;
    run.identical = end.ok && readFile(dst.filePath(kName)) == data && peer.blocksOfSize(32768) > 0;
    return run;
}

Run best(int runs, const std::function<Run()> &f)
{
    Run b;
    for (int i = 0; i < runs; ++i) {
        const Run r = f();
        if (!r.identical || r.seconds < 0)
            return r;
        if (b.seconds < 0 || r.seconds < b.seconds)
            b = r;
    }
    return b;
}

void print(const char *label, const Run &r, double mb)
{
    std::printf("%-34s %7.3f s  %7.2f MB/s  %s\n", label, r.seconds, r.seconds > 0 ? mb / r.seconds : 0.0,
                r.identical ? "byte-identical" : "FAILED");
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TTestEnv env;
    g_previousHandler = qInstallMessageHandler(countLateWrites);
    const int megabytes = argc > 1 ? QByteArray(argv[1]).toInt() : 4;
    const int runs = argc > 2 ? qMax(1, QByteArray(argv[2]).toInt()) : 3;
    const double mb = megabytes;
    const QByteArray data = patterned(megabytes * 1024 * 1024);

    QTemporaryDir src;
    if (!writeFile(src.filePath(kName), data)) {
        std::printf("cannot write the source file\n");
        return 1;
    }
    bool ok = true;
    std::printf("YModem, %d MB, loopback TCP, best of %d runs\n", megabytes, runs);
    if (TLrzszPeer::available()) {
        const Run pair = best(runs, [&] { return sbToRb(data, src.path()); });
        const Run send = best(runs, [&] { return oursToRb(data, src.path()); });
        const Run recv = best(runs, [&] { return sbToOurs(data, src.path()); });
        print("sb -> rb (1024-byte blocks)", pair, mb);
        print("ours -> rb (1024-byte blocks)", send, mb);
        print("sb -> ours (1024-byte blocks)", recv, mb);
        const double sendRatio = pair.seconds > 0 ? send.seconds / pair.seconds : 0;
        const double recvRatio = pair.seconds > 0 ? recv.seconds / pair.seconds : 0;
        std::printf("ratio ours/standard, sending:   %.3f %s\n", sendRatio, sendRatio <= 1.0 ? "(ok)" : "(SLOWER)");
        std::printf("ratio ours/standard, receiving: %.3f %s\n", recvRatio, recvRatio <= 1.0 ? "(ok)" : "(SLOWER)");
        ok = ok && pair.identical && send.identical && recv.identical && sendRatio <= 1.0 && recvRatio <= 1.0;
    } else {
        std::printf("socat or lrzsz not installed: standard comparison skipped\n");
    }
    const Run bigSend = best(runs, [&] { return oursToFakeBig(data); });
    const Run bigRecv = best(runs, [&] { return fakeBigToOurs(data); });
    print("ours -> fake station (32768)", bigSend, mb);
    print("fake station -> ours (32768)", bigRecv, mb);
    ok = ok && bigSend.identical && bigRecv.identical;
    std::printf("writes after the link closed: %d %s\n", g_lateWrites.load(), g_lateWrites ? "(FAILED)" : "(ok)");
    ok = ok && g_lateWrites == 0;
    return ok ? 0 : 1;
}
