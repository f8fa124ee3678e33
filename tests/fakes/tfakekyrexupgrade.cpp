/*
 * Turns the station's link into a YModem receiving end. The upgrade command starts a receiver
 * process and a loopback socket to it; from then on raw bytes from the client go to the socket,
 * and what the socket delivers goes back to the client. When the socket disconnects, the raw
 * handler is removed, the receiver's log is kept and the end is signalled.
 */
#include "tfakekyrexupgrade.h"

#include "tfakekyrexdialect.h"
#include "tfakestation.h"

#include <QTcpSocket>

TFakeKyrexUpgrade::TFakeKyrexUpgrade(TFakeStation &station, TFakeKyrexDialect &dialect, const QString &receiveDir)
    : m_station(station)
    , m_dir(receiveDir)
{
    dialect.extraHandler = [this](const QByteArray &command) { return onCommand(command); };
}

TFakeKyrexUpgrade::~TFakeKyrexUpgrade()
{
    // The raw handler captures this object, so it must not stay on the station after it.
    m_station.setRawHandler({});
    if (m_socket)
        m_socket->abort();
    if (m_rb)
        m_rb->stop();
}

bool TFakeKyrexUpgrade::onCommand(const QByteArray &command)
{
    if (command != "!UPG")
        return false;
    ++upgCommands;
    if (!silent)
        m_station.send(TFakeStation::etx(upgReply));
    // A refusal is recognised by the reply's wording, in either case: "Error: busy" hands over no
    // link.
    if (!receive || upgReply.toLower().contains("error") || upgReply.toLower().contains("fail"))
        return true;

    m_rb = std::make_unique<TLrzszPeer>();
    if (!m_rb->start(QStringLiteral("rb --ymodem -q"), m_dir)) {
        rbLogs << m_rb->log();
        return true;
    }
    auto *socket = new QTcpSocket(this);
    m_socket = socket;
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { m_station.sendNow(socket->readAll()); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        // A late disconnect from a socket that is no longer the current one must not end a newer
        // transfer.
        if (socket == m_socket)
            endTransfer();
    });
    socket->connectToHost(QStringLiteral("127.0.0.1"), m_rb->port());
    socket->waitForConnected(5000);
    // Bytes that arrive before the receiver is reached wait in the socket's buffer.
    m_station.setRawHandler([this](const QByteArray &bytes) {
        raw += bytes;
        if (cancelAfter >= 0 && raw.size() >= cancelAfter) {
            cancelAfter = -1;
            m_station.sendNow(QByteArray(10, char(0x18)));
            if (m_socket)
                m_socket->abort();
            endTransfer();
            return;
        }
        if (m_socket)
            m_socket->write(bytes);
    });
    return true;
}

void TFakeKyrexUpgrade::endTransfer()
{
    m_station.setRawHandler({});
    if (m_rb) {
        m_rb->waitFinished(5000);
        rbLogs << m_rb->log();
    }
    // This can run inside the socket's own disconnected signal, where deleting it directly would
    // destroy the sender. The pointer is cleared by hand because the object lives on until the
    // event loop deletes it.
    if (m_socket)
        m_socket->deleteLater();
    m_socket = nullptr;
    ++transfers;
    emit transferEnded();
}
