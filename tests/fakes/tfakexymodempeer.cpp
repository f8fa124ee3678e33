/*
 * Plays the station end of an X/YModem transfer over one local TCP connection. onReadyRead adds
 * incoming bytes to m_received, the full record, and to m_pending, the part still to be parsed,
 * then runs the state machine of the role: receiverStep takes whole blocks off m_pending and
 * answers them, senderStep reacts to single reply bytes. Both keep their state in members, so the
 * stream may arrive cut at any point. setFile must come before the receiver's first poll, because
 * the header block is built from name and size then.
 */
#include "tfakexymodempeer.h"

#include "tconnectsettings.h"
#include "tioclient.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {
// kSoh, kStx and kBig open blocks of 128, 1024 and 32768 data bytes.
constexpr char kSoh = 0x01;
constexpr char kStx = 0x02;
constexpr char kEot = 0x04;
constexpr char kBig = 0x05;
constexpr char kAck = 0x06;
constexpr char kNak = 0x15;
} // namespace

TFakeXYModemPeer::TFakeXYModemPeer(Role role, QObject *parent)
    : QObject(parent)
    , m_role(role)
{
    QObject::connect(&m_server, &QTcpServer::newConnection, this, &TFakeXYModemPeer::onNewConnection);
}

TFakeXYModemPeer::~TFakeXYModemPeer()
{
    if (m_socket)
        m_socket->abort();
}

bool TFakeXYModemPeer::listen()
{
    return m_server.listen(QHostAddress::LocalHost, 0);
}

quint16 TFakeXYModemPeer::port() const
{
    return m_server.serverPort();
}

void TFakeXYModemPeer::setFile(const QString &name, const QByteArray &data)
{
    m_name = name;
    m_data = data;
}

// Without a client the bytes are dropped silently.
void TFakeXYModemPeer::send(const QByteArray &ba)
{
    if (m_socket) {
        m_socket->write(ba);
        m_socket->flush();
    }
}

// As receiver this counts accepted blocks only; as sender it also counts each repeat after a NAK.
int TFakeXYModemPeer::blocksOfSize(int n) const
{
    return int(std::count(m_blockSizes.begin(), m_blockSizes.end(), n));
}

bool TFakeXYModemPeer::connectClient(TIOClient *io, quint16 port, int timeoutMs,
                                     const std::function<void()> &atConnect)
{
    if (atConnect) {
        // The lambda needs its own connection handle to disconnect itself, so atConnect does not
        // run again on a later reconnect.
        auto once = std::make_shared<QMetaObject::Connection>();
        // Runs in the caller's thread (the client itself lives in its I/O thread), queued ahead of the first
        // dataReceived of the link.
        *once = QObject::connect(io, &TIOClient::connected, QCoreApplication::instance(), [once, atConnect] {
            QObject::disconnect(*once);
            atConnect();
        });
    }
    TConnectSettings cs;
    cs.connectType = TConnectSettings::TCPIP;
    cs.tcpipHost = QStringLiteral("127.0.0.1");
    cs.tcpipPort = port;
    emit io->setConnectSettings(cs);
    emit io->connect();
    QElapsedTimer t;
    t.start();
    // qWait keeps this thread's event loop running, which the queued atConnect call and a peer
    // living in this thread depend on.
    while (!io->isConnected() && t.elapsed() < timeoutMs)
        QTest::qWait(20);
    return io->isConnected();
}


// CRC-16/XMODEM, bit by bit: polynomial 0x1021, initial 0, no reflection, no final xor.
quint16 TFakeXYModemPeer::crc(const QByteArray &data)
{
    quint16 c = 0;
    for (const char ch : data) {
        c ^= quint16(quint8(ch)) << 8;
        // For the single byte 0x01, c starts as 0x0100, reaches 0x8000 after seven shifts, and the
        // eighth gives 0x1021.
        for (int i = 0; i < 8; ++i)
            c = (c & 0x8000) ? quint16((c << 1) ^ 0x1021) : quint16(c << 1);
    }
    return c;
}

QByteArray TFakeXYModemPeer::block(char header, quint8 number, const QByteArray &data)
{
    QByteArray b;
    b.append(header);
    b.append(char(number));
    b.append(char(255 - number));
    b.append(data);
    // The CRC covers the data alone, high byte first; the number is protected by its complement,
    // for example 1 and 254.
    const quint16 c = crc(data);
    b.append(char(c / 256));
    b.append(char(c % 256));
    return b;
}

void TFakeXYModemPeer::onNewConnection()
{
    QTcpSocket *s = m_server.nextPendingConnection();
    // The first client is kept; a further connection is aborted so that it cannot mix into the
    // running transfer.
    if (m_socket) {
        s->abort();
        s->deleteLater();
        return;
    }
    m_socket = s;
    s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    QObject::connect(s, &QTcpSocket::readyRead, this, &TFakeXYModemPeer::onReadyRead);
    if (m_role == Role::Receiver) {
        // Poll until the sender starts, as a station does: a sender that starts listening late still hears it.
        auto *poll = new QTimer(this);
        QObject::connect(poll, &QTimer::timeout, this, [this, poll] {
            if (m_received.isEmpty() && m_socket)
                send("C");
            else
                poll->deleteLater();
        });
        poll->start(100);
    }
}

void TFakeXYModemPeer::onReadyRead()
{
    const QByteArray ba = m_socket->readAll();
    m_received.append(ba);
    m_pending.append(ba);
    if (m_role == Role::Receiver)
        receiverStep();
    else if (m_role == Role::Sender)
        senderStep();
    // Emitted after the step, so a chunk that completes the transfer raises done() first.
    emit bytesArrived();
}

void TFakeXYModemPeer::fail(const QString &why)
{
    // The first reason is kept, as later errors are usually consequences of it. Dropping m_pending
    // discards the rest of the chunk.
    if (m_failure.isEmpty())
        m_failure = why;
    m_pending.clear();
}

void TFakeXYModemPeer::finish()
{
    m_finished = true;
    emit done();
}

void TFakeXYModemPeer::receiverStep()
{
    while (!m_pending.isEmpty() && m_rx != RxState::Done) {
        const char h = m_pending.at(0);
        // EOT counts only between data blocks; in the Header state it is reported as an unexpected
        // byte.
        if (m_rx == RxState::Data && h == kEot) {
            m_pending.remove(0, 1);
            if (m_nakFirstEot && !m_eotNaked) {
                m_eotNaked = true;
                send(QByteArray(1, kNak));
                continue;
            }
            // Cleared so that the EOT of the next file in the batch gets its NAK too.
            m_eotNaked = false;
            send(QByteArray(1, kAck));
            send("C");
            m_rx = RxState::Header;
            m_expected = 0;
            continue;
        }
        int n = 0;
        if (h == kSoh)
            n = 128;
        else if (h == kStx)
            n = 1024;
        else if (h == kBig)
            n = 32768;
        else {
            fail(QStringLiteral("unexpected byte 0x%1").arg(quint8(h), 2, 16, QLatin1Char('0')));
            return;
        }
        // Three bytes precede the data and two CRC bytes follow, so a 128-byte block needs 133.
        // Until then everything stays in m_pending for the next call.
        if (m_pending.size() < n + 5)
            return;
        const QByteArray b = m_pending.left(n + 5);
        m_pending.remove(0, n + 5);
        const QByteArray data = b.mid(3, n);
        const quint16 c = quint16(quint8(b.at(n + 3)) * 256 + quint8(b.at(n + 4)));
        const quint8 number = quint8(b.at(1));
        if (c != crc(data) || quint8(b.at(2)) != quint8(255 - number)) {
            send(QByteArray(1, kNak));
            continue;
        }
        if (m_rx == RxState::Header) {
            if (number != 0) {
                fail(QStringLiteral("header block number %1").arg(number));
                return;
            }
            send(QByteArray(1, kAck));
            // An empty name ends the batch.
            if (data.at(0) == 0) {
                m_rx = RxState::Done;
                finish();
                return;
            }
            File f;
            // The name runs to the first NUL and the size from there to a space, or to the next
            // NUL if no space follows: "a.txt", NUL, "1100 ..." gives a.txt and 1100.
            const int nul = data.indexOf('\0');
            f.name = QString::fromUtf8(data.left(nul));
            const QByteArray rest = data.mid(nul + 1);
            const QByteArray sizeText = rest.left(rest.indexOf(' ') >= 0 ? rest.indexOf(' ') : rest.indexOf('\0'));
            bool ok = false;
            f.size = sizeText.toLongLong(&ok);
            // A size of -1 means unknown: the data is then kept uncut, padding included.
            if (!ok)
                f.size = -1;
            m_files.append(f);
            send("C");
            m_rx = RxState::Data;
            m_expected = 1;
            m_switched = false;
            continue;
        }
        // The sender missed the ACK, so it is repeated without storing the data twice. The cast
        // matters at the wrap: with m_expected 0 the previous number is 255.
        if (number == quint8(m_expected - 1)) {
            send(QByteArray(1, kAck));   // repeated block
            continue;
        }
        if (number != m_expected) {
            fail(QStringLiteral("block %1 while expecting %2").arg(number).arg(m_expected));
            return;
        }
        // The first block 1 is neither stored nor acknowledged and m_expected stays 1, so the copy
        // sent after the NAK is taken. m_switched also stops a new request when the number wraps
        // to 1 again at block 257.
        if (m_big && !m_switched && number == 1) {
            // Ask for big blocks: a lone 'B', then a NAK that makes block 1 come again.
            m_switched = true;
            send("B");
            QTimer::singleShot(150, this, [this] { send(QByteArray(1, kNak)); });
            continue;
        }
        m_blockSizes.append(n);
        File &f = m_files.last();
        QByteArray keep = data;
        // Cuts the padding: with size 1100 and 1024 bytes stored, a 128-byte block contributes 76.
        // Data beyond the size adds nothing.
        if (f.size >= 0)
            keep.truncate(int(qMax<qint64>(0, qMin<qint64>(n, f.size - f.data.size()))));
        f.data.append(keep);
        ++m_expected;
        send(QByteArray(1, kAck));
    }
}

void TFakeXYModemPeer::senderStep()
{
    // Sends the block at m_offset, or EOT when nothing remains. It does not advance by itself, so
    // calling it again repeats the same block.
    auto sendData = [this] {
        const int remaining = m_data.size() - m_offset;
        if (remaining <= 0) {
            send(QByteArray(1, kEot));
            m_tx = TxState::WaitEotNak;
            return;
        }
        int size = m_blockSize;
        char header = m_blockSize == 32768 ? kBig : kStx;
        // With 1100 bytes, the first block takes 1024 and the remaining 76 go into a 128-byte
        // block. Big blocks are never shortened.
        if (m_blockSize == 1024 && remaining <= 128) {
            size = 128;
            header = kSoh;
        }
        QByteArray part = m_data.mid(m_offset, size);
        // Taken before padding, so that the ACK moves m_offset by real file bytes only and it ends
        // exactly at the file size.
        m_lastLength = part.size();
        part.append(QByteArray(size - part.size(), 0x1A));
        m_blockSizes.append(size);
        send(block(header, m_number, part));
        m_tx = TxState::WaitDataAck;
    };

    while (!m_pending.isEmpty()) {
        const char c = m_pending.at(0);
        m_pending.remove(0, 1);
        switch (m_tx) {
        case TxState::WaitPoll:
            if (c == 'C' || c == 'B') {
                // This first poll fixes the block size for the whole file; the later data poll
                // only starts the sending.
                m_blockSize = c == 'B' ? 32768 : 1024;
                QByteArray head = m_name.toUtf8();
                head.append('\0');
                head.append(QByteArray::number(m_data.size()));
                head.append(" 14350275510 0 0");
                head.append(QByteArray(128 - head.size(), '\0'));
                send(block(kSoh, 0, head));
                m_tx = TxState::WaitHeaderAck;
            }
            break;
        // Other bytes, such as further polls sent before the header arrived, are skipped.
        case TxState::WaitHeaderAck:
            if (c == kAck)
                m_tx = TxState::WaitDataPoll;
            break;
        case TxState::WaitDataPoll:
            if (c == 'C' || c == 'B') {
                m_offset = 0;
                m_number = 1;
                sendData();
            }
            break;
        case TxState::WaitDataAck:
            if (c == kAck) {
                m_offset += m_lastLength;
                ++m_number;
                sendData();
            } else if (c == kNak) {
                // Offset and number are unchanged, so the identical block goes out again.
                sendData();
            } else if (c == 0x18) {
                fail(QStringLiteral("receiver canceled"));
                m_tx = TxState::Done;
                return;
            }
            break;
        case TxState::WaitEotNak:
            if (c == kNak) {
                send(QByteArray(1, kEot));
                m_tx = TxState::WaitEotAck;
            } else if (c == kAck) {
                m_tx = TxState::WaitEotAck;
                m_pending.prepend(kAck);
            }
            break;
        case TxState::WaitEotAck:
            // The ACK for the EOT is passed over; the poll behind it asks for the next header, and
            // an all-zero block answers that no file follows.
            if (c == 'C' || c == 'B') {
                send(block(kSoh, 0, QByteArray(128, '\0')));
                m_tx = TxState::WaitEndAck;
            }
            break;
        case TxState::WaitEndAck:
            if (c == kAck) {
                m_tx = TxState::Done;
                finish();
            }
            break;
        case TxState::Done:
            break;
        }
    }
}
