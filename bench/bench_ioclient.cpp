// Throughput of the I/O client: one long reply from the fake station on 127.0.0.1, sent in 1 KB pieces,
// with 0 and 3 response patterns (none of which occurs, so every arrival is searched). The cost per byte
// must not grow with the reply: 10 MB may take at most 12 times as long as 1 MB.
#include "tfakestation.h"
#include "tioclient.h"
#include "tioclientprobe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>

namespace {
constexpr int kPieceBytes = 1024;

bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Milliseconds from the request to the completed reply of replyBytes bytes; -1 on failure.
qint64 measure(TFakeStation &station, int replyBytes, int patterns)
{
    TIOClient client;
    TIOClientProbe probe(&client);
    for (int i = 0; i < patterns; ++i)
        client.addResponsePattern(QByteArray("NEVER-SEEN-PATTERN-") + QByteArray::number(i));
    TConnectSettings cs;
    cs.connectType = TConnectSettings::TCPIP;
    cs.tcpipHost = TFakeStation::host();
    cs.tcpipPort = station.port();
    emit client.setConnectSettings(cs);
    emit client.connect();
    if (!waitFor([&] { return probe.connectedCount == 1; }, 10000))
        return -1;

    QByteArray body(replyBytes - 1, 'x');
    for (int i = 0; i < body.size(); i += 61)
        body[i] = char('0' + i % 10); // not all equal, so searches cannot skip along
    TFakeStation::Reply reply(body + '\x03');
    reply.pieceDelayMs = 0;
    for (int cut = kPieceBytes; cut < replyBytes; cut += kPieceBytes)
        reply.splitAt << cut;
    station.clearReplies();
    station.addReply("DUMP", reply);

    QElapsedTimer timer;
    timer.start();
    client.writeText(QStringLiteral("DUMP\r"));
    if (!waitFor([&] { return probe.readyCount == 1; }, 600000))
        return -1;
    const qint64 ms = timer.elapsed();
    if (probe.replies.first().size() != replyBytes - 1)
        return -1;
    return ms;
}

qint64 best(TFakeStation &station, int bytes, int patterns, int runs)
{
    qint64 result = -1;
    for (int i = 0; i < runs; ++i) {
        const qint64 ms = measure(station, bytes, patterns);
        if (ms < 0)
            return -1;
        if (result < 0 || ms < result)
            result = ms;
    }
    return result;
}
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true); // loopback only
    QTemporaryDir root;
    qputenv("QUILLMAR_ROOT", root.path().toUtf8());

    TFakeStation station;
    if (!station.listen()) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1\n");
        return 2;
    }
    constexpr int oneMB = 1024 * 1024;
    bool ok = true;
    for (int patterns : {0, 3}) {
        const qint64 small = best(station, oneMB, patterns, 3);
        const qint64 large = best(station, 10 * oneMB, patterns, 2);
        if (small < 0 || large < 0) {
            std::printf("patterns=%d: transfer failed\n", patterns);
            ok = false;
            continue;
        }
        const double ratio = double(large) / double(std::max<qint64>(small, 1));
        const double mbps = 10.0 * 1000.0 / double(std::max<qint64>(large, 1));
        const bool pass = ratio <= 12.0;
        std::printf("patterns=%d: 1 MB %lld ms, 10 MB %lld ms (%.1f MB/s), ratio %.2f (limit 12) %s\n", patterns,
                    static_cast<long long>(small), static_cast<long long>(large), mbps, ratio,
                    pass ? "OK" : "TOO SLOW");
        ok = ok && pass;
    }
    return ok ? 0 : 1;
}
