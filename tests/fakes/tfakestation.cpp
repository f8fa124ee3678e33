/*
 * Serves one client at a time on the local host, turning its bytes into commands and playing
 * replies back on a timer. Incoming bytes go to the raw handler if one is set, then through the
 * wake-up check while asleep, and then line by line to handleCommand(), which tries the login, the
 * command handler and the reply table in that order. send() cuts a reply into pieces on one shared
 * queue, which pump() and sendPiece() empty one by one, so replies never overtake each other.
 */
#include "tfakestation.h"

#include <QTcpSocket>
#include <QTimer>

TFakeStation::TFakeStation(QObject *parent)
    : QObject(parent)
    , m_defaultReply()
    , m_loginPrompt("Password Required\r\n\x03")
    , m_loginFailed("Failed to Log In\r\n\x03")
    , m_loginOk("Logged In\r\n\x03")
    , m_wakeReply("\r\n\x03")
    , m_pieceTimer(new QTimer(this))
{
    // Until setDefaultReply() is called, a command that matches nothing gets no answer.
    m_defaultReply.silent = true;
    m_pieceTimer->setSingleShot(true);
    connect(m_pieceTimer, &QTimer::timeout, this, &TFakeStation::sendPiece);
    connect(&m_server, &QTcpServer::newConnection, this, &TFakeStation::onNewConnection);
}

TFakeStation::~TFakeStation()
{
    // abort() can emit disconnected at once, and the handler for it uses the queue and the timer,
    // so it has to run while those still exist.
    if (m_client)
        m_client->abort();
}

bool TFakeStation::listen(quint16 port)
{
    return m_server.listen(QHostAddress::LocalHost, port);
}

quint16 TFakeStation::port() const
{
    return m_server.serverPort();
}

void TFakeStation::addReply(const QByteArray &command, const Reply &reply)
{
    Entry e;
    e.command = command;
    e.reply = reply;
    // Put in front, so the newest reply for a command wins; once its times are used up, the older
    // one answers again.
    m_entries.prepend(e);
}

void TFakeStation::addPatternReply(const QRegularExpression &pattern, const Reply &reply)
{
    Entry e;
    e.pattern = pattern;
    e.isPattern = true;
    e.reply = reply;
    // Put at the end, so among patterns the one added first wins.
    m_entries.append(e);
}

void TFakeStation::clearReplies()
{
    m_entries.clear();
}

void TFakeStation::setDefaultReply(const Reply &reply)
{
    m_defaultReply = reply;
}

void TFakeStation::setLoginReplies(const QByteArray &prompt, const QByteArray &failed, const QByteArray &ok)
{
    m_loginPrompt = prompt;
    m_loginFailed = failed;
    m_loginOk = ok;
}

bool TFakeStation::hasClient() const
{
    return m_client && m_client->state() == QAbstractSocket::ConnectedState;
}

bool TFakeStation::isSending() const
{
    return !m_queue.isEmpty() || m_pieceTimer->isActive();
}

void TFakeStation::clearRecorded()
{
    m_received.clear();
    m_commands.clear();
}

void TFakeStation::onNewConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection())
        adoptSocket(socket);
}

void TFakeStation::adoptSocket(QTcpSocket *socket)
{
    if (m_client) {
        // Disconnected before abort(), so a client that is replaced does not cause
        // clientDisconnected().
        m_client->disconnect(this);
        m_client->abort();
        m_client->deleteLater();
    }
    // Output and half a line meant for the old client go, but login and sleep state stay: a new
    // client of a sleeping station has to wake it.
    m_queue.clear();
    m_pieceTimer->stop();
    m_lineBuffer.clear();
    m_client = socket;
    socket->setParent(this);
    ++m_connectionCount;
    connect(socket, &QTcpSocket::readyRead, this, &TFakeStation::onReadyRead);
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        if (m_client == socket) {
            m_queue.clear();
            m_pieceTimer->stop();
        }
        socket->deleteLater();
        emit clientDisconnected();
    });
    if (!m_greeting.isEmpty())
        socket->write(m_greeting);
    emit clientConnected();
    // Bytes that came before the hand-over, as from a relay, have already had their readyRead, so
    // they are read here.
    if (socket->bytesAvailable() > 0)
        onReadyRead();
}

void TFakeStation::onReadyRead()
{
    if (!m_client)
        return;
    const QByteArray bytes = m_client->readAll();
    m_received.append(bytes);
    emit bytesReceived(bytes);
    if (m_echo)
        m_client->write(bytes);
    QByteArray lines = bytes;
    if (m_rawHandler) {
        // A copy: the handler may leave raw mode (setRawHandler) while it runs.
        const RawHandler handler = m_rawHandler;
        m_rawRest.clear();
        handler(bytes);
        // Only bytes the handler gave back through endRawMode() go on as command text; if it just
        // cleared itself, the chunk ends here.
        if (m_rawHandler || m_rawRest.isEmpty())
            return;
        lines = m_rawRest;
        m_rawRest.clear();
    }
    m_lineBuffer.append(lines);
    if (m_asleep) {
        // Asleep after "Bye.": only the wake-up sequence counts; the rest is line noise.
        const int wake = m_lineBuffer.indexOf("\r!\r");
        if (wake < 0) {
            // The wake-up may be split over chunks, so its possible first two bytes are kept:
            // "xx\r!" shrinks to "\r!", and a following "\r" completes it.
            if (m_lineBuffer.size() > 2)
                m_lineBuffer = m_lineBuffer.right(2);
            return;
        }
        // What follows the wake-up stays in the buffer: "\r!\r!VER\r" wakes the station and then
        // runs "!VER".
        m_lineBuffer.remove(0, wake + 3);
        m_asleep = false;
        m_commands.append(QByteArray("\r!\r"));
        emit commandReceived(QByteArray("\r!\r"));
        send(Reply(m_wakeReply));
    }
    int cr;
    while (!m_asleep && (cr = m_lineBuffer.indexOf('\r')) >= 0) {
        QByteArray command = m_lineBuffer.left(cr);
        m_lineBuffer.remove(0, cr + 1);
        if (command.startsWith('\n'))
            command.remove(0, 1);
        handleCommand(command);
    }
}

// Meant to be called by a raw handler while it runs, with the bytes it did not use; onReadyRead()
// picks them up when the handler returns.
void TFakeStation::endRawMode(const QByteArray &rest)
{
    m_rawHandler = {};
    m_rawRest = rest;
}

// Looks through the exact commands before the patterns and skips entries whose times have run down
// to 0. The pointer leads into m_entries, so it must not be kept across a change of that list.
TFakeStation::Entry *TFakeStation::findEntry(const QByteArray &command)
{
    for (Entry &e : m_entries) {
        if (e.reply.times == 0)
            continue;
        if (!e.isPattern && e.command == command)
            return &e;
    }
    for (Entry &e : m_entries) {
        if (e.reply.times == 0)
            continue;
        if (e.isPattern && e.pattern.match(QString::fromUtf8(command)).hasMatch())
            return &e;
    }
    return nullptr;
}

void TFakeStation::handleCommand(const QByteArray &command)
{
    m_commands.append(command);
    emit commandReceived(command);
    // A station with a password answers the login itself, and, until it is logged in, every other command with
    // its prompt: none of them reaches a family's handler (a log command that "!LOGIN=" also begins like).
    if (!m_loginPassword.isEmpty() && !command.isEmpty()) {
        if (command.startsWith("!LOGIN=")) {
            // A wrong password also ends an earlier login.
            m_loggedIn = command.mid(7) == m_loginPassword;
            send(Reply(m_loggedIn ? m_loginOk : m_loginFailed));
            return;
        }
        if (!m_loggedIn) {
            send(Reply(m_loginPrompt));
            return;
        }
    }
    // The handler comes before the check for an empty command, so it sees bare carriage returns
    // too. Returning true means it has dealt with the command.
    if (m_commandHandler && m_commandHandler(command))
        return;
    if (command.isEmpty())
        return; // a bare carriage return (part of a wake-up) gets no answer of its own
    Entry *e = findEntry(command);
    Reply reply = e ? e->reply : m_defaultReply;
    // An entry with times 2 answers twice and is then passed over; a negative count never runs
    // down.
    if (e && e->reply.times > 0)
        --e->reply.times;
    send(reply);
}

void TFakeStation::send(const Reply &reply)
{
    if (reply.silent)
        return;
    QByteArray bytes = reply.bytes;
    bool close = false;
    // With closeAfter 4, "ABCDEF" goes out as "ABCD" and the link closes. A value beyond the
    // reply's length is ignored.
    if (reply.closeAfter >= 0 && reply.closeAfter <= bytes.size()) {
        bytes.truncate(reply.closeAfter);
        close = true;
    }
    QList<Piece> pieces;
    if (reply.trickleMs >= 0) {
        for (int i = 0; i < bytes.size(); ++i)
            pieces.append({bytes.mid(i, 1), i == 0 ? reply.delayMs : reply.trickleMs, false, false});
    } else {
        int from = 0;
        QList<int> cuts = reply.splitAt;
        std::sort(cuts.begin(), cuts.end());
        cuts.append(bytes.size());
        // Ten bytes with cuts 7 and 3 give pieces of 3, 4 and 3 bytes. Cuts at 0, repeated or past
        // the end are skipped, so no piece is empty.
        for (int cut : qAsConst(cuts)) {
            if (cut <= from || cut > bytes.size())
                continue;
            pieces.append({bytes.mid(from, cut - from), pieces.isEmpty() ? reply.delayMs : reply.pieceDelayMs, false, false});
            from = cut;
        }
    }
    // Closing is a piece of its own, behind the data. sendPiece() then clears the queue, so late
    // bytes of the same reply are not sent.
    if (close)
        pieces.append({QByteArray(), pieces.isEmpty() ? reply.delayMs : reply.pieceDelayMs, true, false});
    // Marked before the late bytes are added, so the station falls asleep after the reply itself
    // and the late bytes still follow.
    if (!pieces.isEmpty() && bytes.contains("Bye.\r\n"))
        pieces.last().sleepAfter = true;
    if (!reply.lateBytes.isEmpty())
        pieces.append({reply.lateBytes, reply.lateDelayMs, false, false});
    m_queue.append(pieces);
    pump();
}

void TFakeStation::pump()
{
    // A running timer belongs to the first piece in the queue and is not restarted. Each delay
    // therefore counts from the moment the piece before it went out, not from the call to send().
    if (m_pieceTimer->isActive() || m_queue.isEmpty())
        return;
    m_pieceTimer->start(m_queue.first().delayMs);
}

void TFakeStation::sendPiece()
{
    if (m_queue.isEmpty())
        return;
    const Piece piece = m_queue.takeFirst();
    // Without a client the pieces are still used up, and their bytes are lost.
    if (m_client) {
        if (!piece.bytes.isEmpty()) {
            m_client->write(piece.bytes);
            // Pushes each piece out at once; otherwise Qt's write buffer could join it with the
            // next one.
            m_client->flush();
        }
        if (piece.closeAfter) {
            m_queue.clear();
            closeClient();
            return;
        }
        if (piece.sleepAfter)
            m_asleep = true;
    }
    pump();
}

int TFakeStation::dropQueued()
{
    int bytes = 0;
    for (const Piece &piece : qAsConst(m_queue))
        bytes += piece.bytes.size();
    m_queue.clear();
    // A timer left running would send the next reply's first piece on the old delay, because
    // pump() does not restart it.
    m_pieceTimer->stop();
    return bytes;
}

// Goes past the queue, so these bytes can arrive ahead of, or in the middle of, a reply still
// being sent.
void TFakeStation::sendNow(const QByteArray &bytes)
{
    if (m_client) {
        m_client->write(bytes);
        m_client->flush();
    }
}

void TFakeStation::closeClient()
{
    if (m_client) {
        m_client->flush();
        // Unlike abort(), this lets data still in the write buffer go out before the link closes.
        m_client->disconnectFromHost();
    }
}
