// Throughput of reply assembly: one long reply in 1 KB pieces, with 0 and 3 response patterns (none of
// which occurs, so every arrival is searched), first through the assembler alone, then from the fake
// station on 127.0.0.1 through the I/O client. The cost per byte must not grow with the reply: with the
// patterns set, 10 MB may take at most 12 times as long as 1 MB through the assembler, which is what
// decides the exit code. The other figures are printed for information: without patterns the run is so
// short that the first touch of the 10 MB buffer's memory pages weighs in, and end to end the thread
// hand-over of each piece on a busy machine varies more than the assembly itself.
#include "tfakestation.h"
#include "tioclient.h"
#include "treplyassembler.h"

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
    // Counting only: a recording observer would hold every chunk and measure its own memory traffic.
    int connectedCount = 0;
    int readyCount = 0;
    QByteArray taken;
    QObject observer; // in this thread: the client lives in its own
    QObject::connect(&client, &TIOClient::connected, &observer, [&] { ++connectedCount; });
    QObject::connect(&client, &TIOClient::readReady, &observer, [&] {
        ++readyCount;
        taken = client.takeBuffer();
    });
    for (int i = 0; i < patterns; ++i)
        client.addResponsePattern(QByteArray("NEVER-SEEN-PATTERN-") + QByteArray::number(i));
    TConnectSettings cs;
    cs.connectType = TConnectSettings::TCPIP;
    cs.tcpipHost = TFakeStation::host();
    cs.tcpipPort = station.port();
    emit client.setConnectSettings(cs);
    emit client.connect();
    if (!waitFor([&] { return connectedCount == 1; }, 10000))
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
    if (!waitFor([&] { return readyCount == 1; }, 600000))
        return -1;
    const qint64 ms = timer.elapsed();
    if (taken.size() != replyBytes - 1)
        return -1;
    return ms;
}

// Microseconds to assemble replyBytes bytes in kPieceBytes pieces, checking after each; -1 on failure.
qint64 measureAssembler(int replyBytes, int patterns)
{
    TReplyAssembler assembler;
    for (int i = 0; i < patterns; ++i)
        assembler.addResponsePattern(QByteArray("NEVER-SEEN-PATTERN-") + QByteArray::number(i));
    QByteArray piece(kPieceBytes, 'x');
    for (int i = 0; i < piece.size(); i += 61)
        piece[i] = char('0' + i % 10);
    QElapsedTimer timer;
    timer.start();
    for (int sent = 0; sent < replyBytes; sent += kPieceBytes) {
        assembler.append(sent + kPieceBytes >= replyBytes ? piece.left(kPieceBytes - 1) + '\x03' : piece);
        if (assembler.check() != TReplyAssembler::Completion::None && sent + kPieceBytes < replyBytes)
            return -1;
    }
    const qint64 us = timer.nsecsElapsed() / 1000;
    return assembler.take().size() == replyBytes - 1 ? us : -1;
}

qint64 bestAssembler(int bytes, int patterns, int runs)
{
    qint64 result = -1;
    for (int i = 0; i < runs; ++i) {
        const qint64 us = measureAssembler(bytes, patterns);
        if (us < 0)
            return -1;
        if (result < 0 || us < result)
            result = us;
    }
    return result;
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
        const qint64 small = bestAssembler(oneMB, patterns, 15);
        const qint64 large = bestAssembler(10 * oneMB, patterns, 7);
        if (small < 0 || large < 0) {
            std::printf("assembler, patterns=%d: assembly failed\n", patterns);
            ok = false;
            continue;
        }
        const double ratio = double(large) / double(std::max<qint64>(small, 1));
        const bool judged = patterns > 0;
        const bool pass = ratio <= 12.0;
        std::printf("assembler, patterns=%d: 1 MB %lld us, 10 MB %lld us, ratio %.2f %s\n", patterns,
                    static_cast<long long>(small), static_cast<long long>(large), ratio,
                    !judged ? "(for information)" : pass ? "(limit 12) OK" : "(limit 12) TOO SLOW");
        ok = ok && (pass || !judged);
    }
    for (int patterns : {0, 3}) {
        const qint64 small = best(station, oneMB, patterns, 7);
        const qint64 large = best(station, 10 * oneMB, patterns, 3);
        if (small < 0 || large < 0) {
            std::printf("I/O client, patterns=%d: transfer failed\n", patterns);
            ok = false;
            continue;
        }
        const double ratio = double(large) / double(std::max<qint64>(small, 1));
        const double mbps = 10.0 * 1000.0 / double(std::max<qint64>(large, 1));
        std::printf("I/O client, patterns=%d: 1 MB %lld ms, 10 MB %lld ms (%.1f MB/s), ratio %.2f (for information)\n",
                    patterns, static_cast<long long>(small), static_cast<long long>(large), mbps, ratio);
    }
    return ok ? 0 : 1;
}
