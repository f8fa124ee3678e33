// The X/YModem receiver fed arbitrary bytes in arbitrary pieces, over a real I/O client connected to a
// local server that swallows what the receiver answers. Invariants: one result per receive (complete,
// timeout, error or canceled, counted after a final cancel), and no file longer than the size its header
// announced.
#include "fuzzsupport.h"
#include "tfolders.h"
#include "tioclient.h"
#include "txymodemreceive.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {
struct Rig
{
    std::unique_ptr<QTcpServer> server;
    std::unique_ptr<TIOClient> io;
    std::unique_ptr<QTemporaryDir> dir;
};

Rig *rig()
{
    static Rig *r = [] {
        fuzz::startApplication("fuzz_xymodemreceive");
        auto *rg = new Rig;
        // Received files go to the harness's data folder, in memory where the system has a memory file system.
        rg->dir.reset(new QTemporaryDir(TFolders::rootOverride() + QStringLiteral("/received-XXXXXX")));
        rg->server.reset(new QTcpServer);
        if (!rg->server->listen(QHostAddress::LocalHost, 0))
            std::abort();
        QObject::connect(rg->server.get(), &QTcpServer::newConnection, [rg] {
            QTcpSocket *s = rg->server->nextPendingConnection();
            QObject::connect(s, &QTcpSocket::readyRead, s, [s] { s->readAll(); });
        });
        rg->io.reset(new TIOClient);
        TConnectSettings cs;
        cs.connectType = TConnectSettings::TCPIP;
        cs.tcpipHost = QStringLiteral("127.0.0.1");
        cs.tcpipPort = rg->server->serverPort();
        emit rg->io->setConnectSettings(cs);
        emit rg->io->connect();
        QElapsedTimer t;
        t.start();
        while (!rg->io->isConnected() && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!rg->io->isConnected())
            std::abort();
        return rg;
    }();
    return r;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Rig *r = rig();
    if (size < 2)
        return 0;
    const bool ymodem = data[0] & 1;
    const bool big = data[0] & 2;
    const int piece = 1 + data[1] * 8;
    const QByteArray stream(reinterpret_cast<const char *>(data + 2), int(size - 2));

    TXYModemReceive receiver;
    receiver.setIoClient(r->io.get());
    receiver.setTimerIntervalMs(600000); // no tick during a run
    receiver.setTargetDirectory(r->dir->path());
    receiver.bigBlock = big;
    int results = 0;
    QObject::connect(&receiver, &TXYModemReceive::complete, [&] { ++results; });
    QObject::connect(&receiver, &TXYModemReceive::timeout, [&](const QString &) { ++results; });
    QObject::connect(&receiver, &TXYModemReceive::error, [&](const QString &) { ++results; });
    QObject::connect(&receiver, &TXYModemReceive::canceled, [&] { ++results; });
    // The size each file's header announced (0: none or unknown), as the receiver shows it.
    QList<int> announced;
    auto note = [&] {
        const int files = receiver.files().size();
        while (announced.size() < files)
            announced.append(0);
        if (files > 0)
            announced[files - 1] = receiver.total();
    };
    receiver.initiateReceive(ymodem);
    for (int i = 0; i < stream.size(); i += piece) {
        receiver.onDataReceived(stream.mid(i, piece));
        note();
        if (results > 1)
            std::abort();
    }
    receiver.cancel();
    if (results != 1)
        std::abort(); // every receive ends with exactly one result
    const QList<QFileInfo> files = receiver.files();
    for (int i = 0; i < files.size() && i < announced.size(); ++i) {
        QFileInfo f(files.at(i).filePath());
        if (ymodem && announced.at(i) > 0 && f.size() > announced.at(i))
            std::abort(); // a file past its announced size
        QFile::remove(f.filePath());
    }
    QCoreApplication::processEvents(); // let the answers go out
    return 0;
}
