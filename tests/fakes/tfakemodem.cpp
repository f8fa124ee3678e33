/*
 * Plays a modem for one TCP client: incoming bytes are gathered until a carriage return completes
 * a line, and that line is answered as a modem command or, once a CONNECT answer has gone out, as
 * traffic for the station behind it. The carrier flag decides between the two and is cleared for
 * each accepted connection. Answers to AT commands come from timers, so they need a running event
 * loop.
 */
#include "tfakemodem.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

TFakeModem::TFakeModem(QObject *parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    QObject::connect(m_server, &QTcpServer::newConnection, this, &TFakeModem::onNewConnection);
}

TFakeModem::~TFakeModem() = default;

bool TFakeModem::listen()
{
    return m_server->listen(QHostAddress::LocalHost, 0);
}

quint16 TFakeModem::port() const
{
    return m_server->serverPort();
}

void TFakeModem::onNewConnection()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        // A second client is closed while the first socket exists; m_socket becomes null when that
        // socket deletes itself after disconnecting.
        if (m_socket) {
            socket->close();
            socket->deleteLater();
            continue;
        }
        m_socket = socket;
        m_carrier = false;
        m_pending.clear();
        QObject::connect(socket, &QTcpSocket::readyRead, this, &TFakeModem::onReadyRead);
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void TFakeModem::onReadyRead()
{
    if (!m_socket)
        return;
    const QByteArray chunk = m_socket->readAll();
    m_received += chunk;
    m_pending += chunk;
    int cr;
    while ((cr = m_pending.indexOf('\r')) >= 0) {
        const QByteArray line = m_pending.left(cr);
        // What follows the carriage return stays pending, so a command split over several reads is
        // still handled once.
        m_pending.remove(0, cr + 1);
        m_lines << line;
        handleLine(line);
    }
}

void TFakeModem::handleLine(const QByteArray &line)
{
    if (m_silent)
        return;
    if (m_carrier) {
        // A station answers command lines; the bare carriage returns around a wake-up get no answer.
        if (!line.isEmpty())
            send(m_stationReply);
        return;
    }
    if (m_dialEchoLine && line.startsWith("ATD"))
        send(line + "\r\n");
    else if (m_echo)
        send(line + "\r");
    if (line.startsWith("ATD")) {
        const QByteArray answer = m_dialAnswer;
        QTimer::singleShot(m_dialDelayMs, this, [this, answer]() {
            // The carrier rises with the answer, not with the dial command: lines that arrive
            // during the delay are still modem commands.
            if (answer.contains("CONNECT"))
                m_carrier = true;
            send(answer);
        });
    } else if (line.startsWith("AT")) {
        // Send separately from the echo, as a modem does after processing the line.
        const QByteArray answer = m_initAnswer;
        QTimer::singleShot(5, this, [this, answer]() { send(answer); });
    }
}

void TFakeModem::send(const QByteArray &bytes)
{
    if (m_socket && !bytes.isEmpty()) {
        m_socket->write(bytes);
        m_socket->flush();
    }
}
