/*
 * Runs real command and I/O clients against a station faked on loopback. The constructor starts
 * the station, hands the I/O client to the command client and then publishes the latter through
 * the download context. Settings reach the command client through a callback returning the record
 * as it stands at that moment, so useStation can change it later. Callers still have to call
 * connect to open the link.
 */
#include "tdownloadlink.h"

#include "tcmdrecorder.h"
#include "tdownloadcontext.h"

#include <QtTest>

TDownloadLink::TDownloadLink(const QString &stationType, const QString &connectType)
    : TDownloadScene(stationType)
    , fake(new TFakeStation)
    , io(new TIOClient)
    , cmd(new TCmdClient)
{
    fake->listen();
    fake->addReply("!", TFakeStation::etx("\r\n"));
    fake->addReply("cd", TFakeStation::etx("\r\n>")); // the MRV wake-up
    logs.reset(new TFakeLogServer(fake.get()));
    cmd->setIOClient(io.get());
    TCmdClient::Timings t;
    t.responseLong = 2000;
    t.responseShort = 2000;
    t.connectDelay = 20;
    t.wakeAfterConnect = 20;
    t.wakeAfterConnectSlow = 100;
    t.commandAfterConnect = 20;
    t.statusRefresh = 50;
    t.cancelAfterClose = 20;
    t.closeStepWait = 100;
    cmd->setTimings(t);
    record.connectSettings.tcpipHost = TFakeStation::host();
    record.connectSettings.tcpipPort = fake->port();
    // Host and port must be in the record by now, because useStation may copy its connect settings
    // into the override.
    useStation(stationType, connectType);
    cmd->setRecordSource([this] { return record; });
    TDownloadContext::setCmdClientSource([this] { return cmd.get(); });
}

TDownloadLink::~TDownloadLink()
{
    // The callback reads cmd through this, so it goes first; the command client then goes before
    // the I/O client it was given.
    TDownloadContext::setCmdClientSource({});
    cmd.reset();
    io.reset();
    logs.reset();
    fake.reset();
}

void TDownloadLink::useStation(const QString &stationType, const QString &connectType)
{
    record.stationType = stationType;
    record.connectSettings.connectType = connectType;
    if (connectType != QLatin1String("TCP/IP")) {
        // Only the copy is switched to TCP/IP; the record keeps the connect type asked for.
        TConnectSettings loopback = record.connectSettings;
        loopback.connectType = QStringLiteral("TCP/IP");
        cmd->setLinkOverride(loopback);
    } else {
        cmd->clearLinkOverride();
    }
}

void TDownloadLink::silenceLogCommands(const QByteArray &prefix)
{
    fake->setCommandHandler([prefix](const QByteArray &c) { return c.startsWith(prefix); });
}

bool TDownloadLink::connect(int timeoutMs)
{
    TCmdRecorder recorder;
    recorder.attach(cmd.get());
    cmd->sendCommand(QString(), QString());
    QElapsedTimer timer;
    timer.start();
    // qWait runs the event loop, which lets the link progress; an error, timeout or cancel ends
    // the wait as well.
    while (timer.elapsed() < timeoutMs && recorder.results.isEmpty())
        QTest::qWait(10);
    // The recorder is a local object, so the client lets go of it before returning.
    cmd->disconnectReceivers();
    return recorder.results == QStringList{QStringLiteral("complete:Connected")} && io->isConnected();
}
