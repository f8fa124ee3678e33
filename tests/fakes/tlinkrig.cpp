/*
 * Builds the surroundings of a command client and tears them down again. The constructor starts
 * the station, writes its address into the record, installs the shared I/O client and makes the
 * context and the root object with the command client. connectLink() and disconnectLink() then
 * drive the link and spin the event loop until its state has changed.
 */
#include "tlinkrig.h"

#include "tappcontext.h"
#include "tioclient.h"
#include "tqmlroots.h"
#include "tstation.h"

#include <QPointer>
#include <QtTest>

TLinkRig::TLinkRig(const QString &stationType, const QString &connectType)
{
    station.listen();
    // The wake-up of the families that sleep.
    station.addReply("!", TFakeStation::etx("\r\n"));
    record.stationType = stationType;
    record.connectSettings.connectType = connectType;
    record.connectSettings.tcpipHost = TFakeStation::host();
    record.connectSettings.tcpipPort = station.port();
    // The source copies the record at each request, so a later setStationType() shows up in the
    // next one. It captures this, which is why the destructor replaces it.
    TCmdClient::setDefaultRecordSource([this] { return record; });

    io = std::make_unique<TIOClient>();
    TIOClient::setShared(io.get());
    context = std::make_unique<TAppContext>();

    mainWindow = std::make_unique<QObject>();
    mainWindow->setObjectName(QStringLiteral("mainWindow"));
    cmdClient = new TCmdClient(mainWindow.get());
    cmdClient->setObjectName(QStringLiteral("cmdClient"));
    cmdClient->setIOClient(io.get());
    cmdClient->setTimings(fastTimings());
    // With another type, such as BLE, the record keeps that type while the client's link override
    // leads over TCP/IP to the same host and port.
    if (connectType != TConnectSettings::TCPIP) {
        TConnectSettings loopback = record.connectSettings;
        loopback.connectType = TConnectSettings::TCPIP;
        cmdClient->setLinkOverride(loopback);
    }
    // The guarded pointer turns null when the window is deleted, so the provider then gives an
    // empty list instead of a dangling root.
    QPointer<QObject> root(mainWindow.get());
    TQmlRoots::setProvider([root] { return root ? QList<QObject *>{root.data()} : QList<QObject *>(); });
}

TLinkRig::~TLinkRig()
{
    TQmlRoots::setProvider({});
    // Deletes the command client too, as its child, while the I/O client it was given still
    // exists.
    mainWindow.reset();
    context.reset();
    if (TIOClient::shared() == io.get())
        TIOClient::setShared(nullptr);
    io.reset();
    TCmdClient::setDefaultRecordSource({});
}

TCmdClient::Timings TLinkRig::fastTimings()
{
    TCmdClient::Timings t;
    t.responseLong = 3000;
    t.responseShort = 2500;
    t.bleConnect = 9000;
    t.wakeRemote = 6000;
    t.connectDelay = 20;
    t.wakeAfterConnect = 20;
    t.wakeAfterConnectSlow = 600;
    t.commandAfterConnect = 20;
    t.statusRefresh = 50;
    t.cancelAfterClose = 20;
    t.closeStepWait = 300;
    t.lateReplyQuiet = 300;
    return t;
}

bool TLinkRig::connectLink()
{
    bool done = false;
    // Context object of the connection below: it ends with this function, so a late complete
    // signal cannot write to the local done.
    QObject guard;
    cmdClient->disconnectReceivers();
    QObject::connect(cmdClient, &TCmdClient::complete, &guard, [&done](const QString &) { done = true; });
    cmdClient->sendCommand(QString(), QString());
    const bool completed = QTest::qWaitFor([&done] { return done; }, 8000);
    cmdClient->disconnectReceivers();
    if (!completed || !QTest::qWaitFor([this] { return io->isConnected(); }, 5000))
        return false;
    // The connect notice reaches its listeners queued; let it land before the test looks.
    QTest::qWait(20);
    // Asked again because the link may have dropped during the wait.
    return io->isConnected();
}

bool TLinkRig::disconnectLink()
{
    emit io->disconnect();
    return QTest::qWaitFor([this] { return !io->isConnected(); }, 5000);
}

void TLinkRig::setStationObject(TStation *object)
{
    context->setStation(object);
}

QStringList TLinkRig::commands() const
{
    QStringList list;
    for (const QByteArray &c : station.commands()) {
        if (c != "!" && !c.isEmpty())
            list << QString::fromUtf8(c);
    }
    return list;
}
