// A 1 MB station script loaded into the fake station on 127.0.0.1 through the script engine (blocks of 4096
// bytes, each sent when the previous one is reported written), against the bare link: one write of the same
// bytes through the I/O client until the station has them all. Prints both times, their ratio and the most
// bytes ever handed to the link and not yet reported written. Exit code 1 when the ratio is above 1.5 or more
// than 4097 bytes were ever waiting in the link (the best of the runs counts).
//
// Usage: bench_scriptload [megabytes] [runs]   (defaults 1 and 5)

#include "tcmdclient.h"
#include "tfakescriptstation.h"
#include "tfakestation.h"
#include "tioclient.h"
#include "tscripthelper.h"
#include "ttestenv.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>

#include <cstdio>
#include <functional>

namespace {
QByteArray patterned(int size)
{
    QByteArray ba(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        ba[i] = char('a' + (i * 7) % 26);
    return ba;
}

bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

struct TRig
{
    TFakeStation station;
    TFakeScriptStation script{&station};
    TIOClient io;
    TCmdClient client;
    TStationSettings record;

    bool up()
    {
        if (!station.listen())
            return false;
        station.addReply("!", TFakeStation::etx("\r\n"));
        station.addReply("", TFakeStation::etx("\r\n"));
        client.setIOClient(&io);
        record.stationType = QStringLiteral("Quavon QV3-1");
        record.connectSettings.connectType = TConnectSettings::TCPIP;
        record.connectSettings.tcpipHost = TFakeStation::host();
        record.connectSettings.tcpipPort = station.port();
        client.setRecordSource([this] { return record; });
        bool done = false;
        QObject::connect(&client, &TCmdClient::complete, [&done] { done = true; });
        client.sendCommand(QString(), QString());
        const bool ok = waitFor([&] { return done && io.isConnected(); }, 10000);
        client.disconnectReceivers();
        return ok;
    }
};

// Milliseconds for the engine's load; -1 on failure. maxQueued: the most bytes written and not yet confirmed.
qint64 engineLoad(const QByteArray &script, qint64 &maxQueued)
{
    TRig rig;
    if (!rig.up())
        return -1;
    TScriptHelper helper(nullptr, &rig.io);
    helper.setCmdClient(&rig.client);
    qint64 handed = 0;
    qint64 confirmed = 0;
    maxQueued = 0;
    QObject::connect(&rig.io, qOverload<const QByteArray &, bool, bool, bool>(&TIOClient::writeData),
                     [&](const QByteArray &ba, bool, bool, bool processResponse) {
                         if (processResponse)
                             return; // the command, not the script
                         handed += ba.size();
                         maxQueued = qMax(maxQueued, handed - confirmed);
                     });
    bool done = false;
    QObject::connect(&helper, &TScriptHelper::complete, [&] { done = true; });
    // Timed from the moment the script bytes start to go: the command before them is no part of the load.
    QElapsedTimer t;
    QObject::connect(&rig.io, &TIOClient::bytesWritten, [&](qlonglong n) { confirmed += n; });
    helper.script = script;
    helper.initiateLoad();
    waitFor([&] { return handed > 0; }, 10000);
    t.start();
    if (!waitFor([&] { return done; }, 60000) || helper.hasError() || rig.script.script != script)
        return -1;
    return t.elapsed();
}

// Milliseconds for one write of the same bytes until the station holds them all.
qint64 bareWrite(const QByteArray &script)
{
    TRig rig;
    if (!rig.up())
        return -1;
    rig.station.setRawHandler([](const QByteArray &) {});
    rig.station.clearRecorded();
    QElapsedTimer t;
    t.start();
    emit rig.io.writeData(script + '\x1A', false, false, false);
    if (!waitFor([&] { return rig.station.received().size() >= script.size() + 1; }, 60000))
        return -1;
    return t.elapsed();
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TTestEnv env;
    const int megabytes = argc > 1 ? QByteArray(argv[1]).toInt() : 1;
    const int runs = argc > 2 ? QByteArray(argv[2]).toInt() : 5;
    const QByteArray script = patterned(megabytes * 1024 * 1024);
    qint64 bestEngine = -1;
    qint64 bestBare = -1;
    qint64 worstQueued = 0;
    for (int run = 0; run < runs; ++run) {
        qint64 queued = 0;
        const qint64 e = engineLoad(script, queued);
        const qint64 b = bareWrite(script);
        if (e < 0 || b < 0) {
            std::printf("run %d failed\n", run + 1);
            return 1;
        }
        worstQueued = qMax(worstQueued, queued);
        bestEngine = bestEngine < 0 ? e : qMin(bestEngine, e);
        bestBare = bestBare < 0 ? b : qMin(bestBare, b);
        std::printf("run %d: engine %lld ms, bare write %lld ms, most queued %lld bytes\n", run + 1,
                    static_cast<long long>(e), static_cast<long long>(b), static_cast<long long>(queued));
    }
    const double ratio = double(qMax<qint64>(bestEngine, 1)) / double(qMax<qint64>(bestBare, 1));
    std::printf("%d MB: engine %lld ms, bare write %lld ms, ratio %.2f (target <= 1.5), most queued %lld bytes "
                "(target <= 4097)\n",
                megabytes, static_cast<long long>(bestEngine), static_cast<long long>(bestBare), ratio,
                static_cast<long long>(worstQueued));
    return ratio <= 1.5 && worstQueued <= 4097 ? 0 : 1;
}
