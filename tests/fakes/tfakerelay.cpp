/*
 * Reads each client's bytes as lines ended by a carriage return: user name, password, then
 * commands. The half-received line, the line count and the account live as dynamic properties on
 * the socket, so several logins can run side by side, while the recorded bytes and lines are
 * shared. A successful "!Connect" hands the socket to the inner fake station, which does the
 * reading from then on.
 */
#include "tfakerelay.h"

#include "tfakestation.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace {
const char *const kLineBuffer = "relayLineBuffer";
const char *const kLineCount = "relayLineCount";
const char *const kUser = "relayUser";
const char *const kPassword = "relayPassword";
}

TFakeRelay::TFakeRelay(QObject *parent)
    : QObject(parent)
    , m_station(new TFakeStation(this))
{
    connect(&m_server, &QTcpServer::newConnection, this, &TFakeRelay::onNewConnection);
}

TFakeRelay::~TFakeRelay() = default;

bool TFakeRelay::listen(quint16 port)
{
    return m_server.listen(QHostAddress::LocalHost, port);
}

quint16 TFakeRelay::port() const
{
    return m_server.serverPort();
}

void TFakeRelay::setAccount(const QByteArray &user, const QByteArray &password)
{
    m_user = user;
    m_password = password;
}

void TFakeRelay::onNewConnection()
{
    // One newConnection signal can stand for several waiting sockets, so the queue is emptied.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        ++m_connectionCount;
        socket->setParent(this);
        socket->setProperty(kLineCount, 0);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        if (m_silence != Silence::NoGreeting)
            socket->write("Welcome to Rirovazide" + m_eol + "Login user: ");
    }
}

void TFakeRelay::onReadyRead(QTcpSocket *socket)
{
    const QByteArray bytes = socket->readAll();
    m_received.append(bytes);
    if (m_echo)
        socket->write(bytes);
    // A line may come in several chunks: "ad" followed by "min\r" gives "admin". What is left
    // after the last carriage return goes back into the property at the end.
    QByteArray buffer = socket->property(kLineBuffer).toByteArray() + bytes;
    int count = socket->property(kLineCount).toInt();
    int cr;
    while ((cr = buffer.indexOf('\r')) >= 0) {
        QByteArray line = buffer.left(cr);
        buffer.remove(0, cr + 1);
        // A client that ends its lines with "\r\n" leaves the "\n" at the head of the next line.
        if (line.startsWith('\n'))
            line.remove(0, 1);
        m_lines.append(line);
        ++count;
        if (count == 1) {
            socket->setProperty(kUser, line);
            socket->write("Password: ");
            continue;
        }
        if (count == 2) {
            // Nothing is answered here, even for a wrong password; the account is judged when a
            // command comes.
            socket->setProperty(kPassword, line);
            continue;
        }
        const bool accountOk =
            socket->property(kUser).toByteArray() == m_user && socket->property(kPassword).toByteArray() == m_password;
        if (line.startsWith("!Connect ")) {
            const QString name = QString::fromUtf8(line.mid(9));
            const bool ok = accountOk && m_names.contains(name);
            // This ends the relay's reading. Bytes that arrive during the answer delay stay in the
            // socket until adoptSocket() picks them up, and after a refusal nothing more is
            // handled.
            socket->disconnect(this);
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // The client may hang up during the delay and its socket be deleted; the guard is null
            // then.
            QPointer<QTcpSocket> guard(socket);
            QTimer::singleShot(m_answerDelayMs, this, [this, guard, ok] {
                if (!guard)
                    return;
                if (!ok) {
                    guard->write(m_refusal);
                    return;
                }
                // Written before the hand-over, because adoptSocket() may write the station's
                // greeting at once and that must follow the answer.
                guard->write(m_connectOk);
                // From here the socket carries the station's traffic.
                m_station->adoptSocket(guard);
            });
            return;
        } else if (line == "!List") {
            if (m_silence == Silence::NoAnswer) {
                // quiet
            } else if (!accountOk) {
                socket->write("Login failed" + m_eol + "\x03");
            } else if (!m_listAnswer.isEmpty()) {
                // The account check comes first, so a prepared list answer goes to a known account
                // only.
                socket->write(m_listAnswer);
            } else {
                socket->write("Stations:" + m_eol + m_names.join(QLatin1Char(',')).toUtf8() + "\x03");
            }
        } else {
            socket->write("Unknown command" + m_eol + "\x03");
        }
    }
    socket->setProperty(kLineBuffer, buffer);
    socket->setProperty(kLineCount, count);
}
