/*
 * Sends one file or byte block to the station by X/YModem as a state machine driven by the
 * receiver's answer bytes and one shared timer. A YModem send goes from the ready byte through
 * header block, data blocks and EOT to the end-of-batch block; an XModem send starts at the data
 * and ends with the acknowledged EOT. The whole content sits in memory, so a repeated block is
 * simply cut from it again by its number. The list of connections doubles as the sign that a send
 * is running: the handlers ignore events while it is empty, and each ending clears it before its
 * closing signal goes out.
 */
#include "txymodemsend.h"

#include "tioclient.h"
#include "tlinkconversation.h"
#include "txymodemblock.h"

#include <QFile>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcXYSend, "quillmar.link")
constexpr int MaxRetries = 3;
} // namespace

TXYModemSend::TXYModemSend(QObject *parent)
    : QObject(parent)
    , m_cancelString(10, TXYModemBlock::CAN)
{
    m_timer.setSingleShot(true);
}

TXYModemSend::~TXYModemSend() = default;

// A timer that is already running keeps its old interval; new values count from its next start.
void TXYModemSend::setTimeouts(int firstAnswerMs, int answerMs, int cancelMs)
{
    m_firstAnswerMs = firstAnswerMs;
    m_answerMs = answerMs;
    m_cancelMs = cancelMs;
}

TIOClient *TXYModemSend::ioClient() const
{
    if (m_ioOverride)
        return m_ioOverride;
    return TIOClient::shared();
}

// Reads the file completely before the link is touched, so later changes to it cannot mix into the
// send. When it cannot be read, only error() is emitted and the active state stays as it was.
void TXYModemSend::initiateSendFile(QString filePath, bool ymodem, bool oneK)
{
    m_ymodem = ymodem;
    m_oneK = oneK;
    m_fileInfo = QFileInfo(filePath);
    QFile f(filePath);
    if (!m_fileInfo.exists() || !m_fileInfo.isReadable() || !f.open(QIODevice::ReadOnly)) {
        emit error(tr("File does not exist or is protected against read"));
        return;
    }
    m_data = f.readAll();
    f.close();
    // Block 0 describes exactly this file: its own name, the size of the bytes actually read and its time.
    m_name = m_fileInfo.fileName();
    m_modified = m_fileInfo.lastModified();
    startSend();
}

// A name given with a path is reduced to its last part; "dir/" leaves nothing and falls back to
// the default name. The bytes have no file time, so the current time is announced.
void TXYModemSend::initiateSendData(QByteArray fileData, bool ymodem, bool oneK, QString name)
{
    m_ymodem = ymodem;
    m_oneK = oneK;
    m_data = fileData;
    // Never announce an earlier file's name or size for these bytes; an empty name would read as end of batch.
    m_name = name.isEmpty() ? defaultDataName() : QFileInfo(name).fileName();
    if (m_name.isEmpty())
        m_name = defaultDataName();
    m_modified = QDateTime::currentDateTimeUtc();
    startSend();
}

// Resets what an earlier send left behind, then waits for the receiver to speak first. Without a
// connected link, active goes on and off again before error() is emitted.
void TXYModemSend::startSend()
{
    setActive(true);
    setStatus(tr("Preparing to send..."));
    setCount(0);
    setTotal(m_data.size());
    if (m_ymodem) {
        m_state = State::WaitStart;
        m_blockNumber = 0;
    } else {
        m_state = State::WaitDataStart;
        m_blockNumber = 1;
    }
    // Each send starts from its own block size; a big-block request of an earlier receiver does not carry over.
    m_blockSize = m_oneK ? TXYModemBlock::OneKSize : TXYModemBlock::SmallSize;
    setRetry(0);
    m_timer.stop();
    m_timer.setInterval(m_firstAnswerMs);
    m_cancelRequested = false;
    m_canRun = 0;
    m_errorText.clear();
    // Connections of an earlier send must go first, or each chunk would be handled twice.
    disconnectIo();
    m_io = ioClient();

    if (m_io && m_io->isConnected()) {
        setStatus(tr("Waiting for ready signal..."));
        connectIo();
        m_timer.start(m_firstAnswerMs);
    } else {
        setActive(false);
        emit error(tr("Receiver has disconnected"));
    }
}

void TXYModemSend::connectIo()
{
    // A transfer holds the link while it runs: no queued read is written into it.
    TLinkConversation::holdFor(this, m_io);
    m_connections << connect(m_io, &TIOClient::dataReceived, this, &TXYModemSend::onDataReceived)
                  << connect(m_io, &TIOClient::error, this, &TXYModemSend::onIoError)
                  << connect(m_io, &TIOClient::disconnected, this, &TXYModemSend::onIoDisconnect)
                  << connect(&m_timer, &QTimer::timeout, this, &TXYModemSend::onIoTimeout);
}

// Leaves m_io set, because the endings still write the cancel string or read the time-out message
// after this call.
void TXYModemSend::disconnectIo()
{
    TLinkConversation::releaseEverywhere(this);
    for (const auto &c : qAsConst(m_connections))
        QObject::disconnect(c);
    m_connections.clear();
}

void TXYModemSend::write(const QByteArray &ba, bool storeAndProcess)
{
    if (m_io)
        emit m_io->writeData(ba, storeAndProcess, storeAndProcess, storeAndProcess);
}

// m_blockNumber counts on without wrapping, since the file offset is derived from it; only its low
// 8 bits go out, so block 256 is sent as number 0.
void TXYModemSend::writeBlock(const QByteArray &data)
{
    write(TXYModemBlock::frame(quint8(m_blockNumber & 0xFF), data));
}

void TXYModemSend::sendHeaderBlock()
{
    setStatus(tr("Initiating transfer..."));
    writeBlock(TXYModemBlock::headerData(m_name, m_data.size(), m_modified));
    m_state = State::WaitHeaderAck;
}

// Sends the block that m_blockNumber points to, which makes it serve for the first try and for
// repeats alike. Once the offset reaches the end it sends EOT instead: 2048 bytes in 1024-byte
// blocks end at block 3, and empty data goes straight to EOT.
void TXYModemSend::sendDataBlock()
{
    setStatus(tr("Sending %1").arg(m_name));
    const qint64 offset = qint64(m_blockNumber - 1) * m_blockSize;
    if (offset >= m_data.size()) {
        sendEot();
        return;
    }
    int unpadded = 0;
    const QByteArray part = TXYModemBlock::dataPart(m_data, m_blockNumber, m_blockSize, &unpadded);
    // Counts real bytes without padding, and counts them when the block is written, not when it is
    // acknowledged. A repeat sets the same value and so emits no signal.
    setCount(int(offset) + unpadded);
    writeBlock(part);
    m_state = State::WaitDataAck;
}

// Also called again when the answer is not ACK: a YModem receiver may refuse the first EOT with
// NAK and accept the second.
void TXYModemSend::sendEot()
{
    setStatus(tr("Completing transfer..."));
    write(QByteArray(1, TXYModemBlock::EOT), true);
    m_state = State::WaitEotAck;
}

void TXYModemSend::sendEndOfBatch()
{
    m_blockNumber = 0;
    write(TXYModemBlock::endOfBatch());
    m_state = State::WaitBatchEndAck;
}

bool TXYModemSend::findCancel(const QByteArray &chunk)
{
    // A receiver sends nothing but single answer bytes, so two CAN in a row are never anything but its cancel,
    // wherever they stand: behind the ACK of the block it took, or split between two reads of the link.
    for (const char byte : chunk) {
        // The run is kept in a member, so a chunk ending in one CAN followed by a chunk starting
        // with another gives 2. Any other byte sets it back to 0.
        m_canRun = byte == TXYModemBlock::CAN ? m_canRun + 1 : 0;
        if (m_canRun >= 2)
            return true;
    }
    return false;
}

// Looks through the whole chunk for a cancel before any byte is acted on, so ACK CAN CAN ends the
// send without another block going out. Otherwise the bytes are run through the state machine,
// where a state either consumes one byte or drops the rest of the chunk.
void TXYModemSend::onDataReceived(QByteArray ba)
{
    // Chunks queued before the send ended may still arrive; they belong to no send.
    if (m_connections.isEmpty())
        return;
    if (!m_cancelRequested && findCancel(ba)) {
        qCDebug(lcXYSend) << "Receiver canceled the transfer";
        m_cancelRequested = true;
    }
    int i = 0;
    while (!m_cancelRequested && i < ba.size()) {
        const char byte = ba.at(i);
        switch (m_state) {
        case State::WaitStart:
            // The receiver repeats its ready byte; only a chunk that ends with it starts the send.
            if (ba.endsWith(TXYModemBlock::PollCrc)) {
                m_timer.stop();
                sendHeaderBlock();
            }
            i = ba.size();
            break;
        case State::WaitHeaderAck:
            m_timer.stop();
            if (byte == TXYModemBlock::ACK) {
                m_blockNumber = 1;
                setRetry(0);
                m_state = State::WaitDataStart;
                // Takes just the ACK, because the receiver's ready byte for the data often follows
                // in the same chunk and must reach the next state.
                ++i;
            } else {
                i = ba.size();
                setRetry(m_retry + 1);
                // With a limit of 3, the first and second bad answers repeat the block and the
                // third ends the send, so a block is written at most three times.
                if (m_retry < MaxRetries)
                    sendHeaderBlock();
            }
            break;
        case State::WaitDataStart:
            if (byte == TXYModemBlock::PollCrc) {
                m_timer.stop();
                sendDataBlock();
                i = ba.size();
            } else {
                // Other bytes are skipped without stopping the timer, so noise cannot prolong the
                // wait.
                ++i;
            }
            break;
        case State::WaitDataAck: {
            m_timer.stop();
            const QByteArray rest = ba.mid(i);
            // The rest of the chunk is dropped before the next block is written, so one chunk
            // moves the send on by one block at most.
            i = ba.size();
            if (byte == TXYModemBlock::ACK) {
                m_blockNumber++;
                setRetry(0);
                sendDataBlock();
            } else if (rest.size() == 1 && byte == TXYModemBlock::PollBig && m_blockNumber == 1) {
                m_blockSize = TXYModemBlock::BigSize;
            } else if (rest.size() == 1 && byte == TXYModemBlock::PollCrc && m_blockNumber == 1) {
                m_blockSize = TXYModemBlock::OneKSize;
            } else {
                if (rest.size() == 1 && byte == TXYModemBlock::NAK)
                    qCDebug(lcXYSend) << "Received NAK for" << m_blockNumber;
                else
                    qCDebug(lcXYSend) << "Unexpected receive waiting for data ACK:" << rest.toHex(' ');
                setRetry(m_retry + 1);
                if (m_retry < MaxRetries)
                    sendDataBlock();
            }
            break;
        }
        case State::WaitEotAck:
            m_timer.stop();
            i = ba.size();
            if (byte == TXYModemBlock::ACK) {
                if (!m_ymodem) {
                    finishComplete();
                    // Must return rather than break: the code below the switch would start the
                    // timer again for a send that has ended.
                    return;
                }
                setRetry(0);
                sendEndOfBatch();
            } else {
                setRetry(m_retry + 1);
                if (m_retry < MaxRetries)
                    sendEot();
            }
            break;
        case State::WaitBatchEndAck:
            m_timer.stop();
            i = ba.size();
            if (byte == TXYModemBlock::ACK) {
                finishComplete();
                return;
            }
            setRetry(m_retry + 1);
            if (m_retry < MaxRetries)
                sendEndOfBatch();
            break;
        }

        if (m_cancelRequested)
            break;
        if (m_retry >= MaxRetries) {
            // Running out of retries takes the same way out as a cancel; the error text set here
            // makes it end in error() instead of canceled().
            m_cancelRequested = true;
            m_errorText = tr("Retry count exceeded");
            break;
        }
        // The timer is stopped only where an answer was taken, so the shorter or longer answer
        // time starts there, while a wait still in progress keeps its remaining time.
        if (!m_timer.isActive())
            m_timer.start(m_answerMs);
    }

    if (m_cancelRequested)
        finishCancel();
}

// The signal comes last, when the connections are gone, so a slot may start a new send without
// this one tearing it down.
void TXYModemSend::finishCancel()
{
    m_timer.stop();
    setActive(false);
    disconnectIo();
    qCDebug(lcXYSend) << "Sending xymodem cancel string";
    write(m_cancelString);
    if (!m_errorText.isEmpty())
        emit error(m_errorText);
    else
        emit canceled();
}

void TXYModemSend::finishComplete()
{
    m_timer.stop();
    disconnectIo();
    setActive(false);
    emit complete();
}

// Only asks for the end: the next chunk from the station leads to finishCancel(), and if none
// comes, the timer leads to onIoTimeout(). Either one writes the cancel string and emits
// canceled().
void TXYModemSend::cancel()
{
    m_timer.stop();
    setStatus(tr("Canceling..."));
    m_cancelRequested = true;
    m_timer.start(m_cancelMs);
}

// Serves both waits that the timer covers, a missing answer and a requested cancel;
// m_cancelRequested decides which signal is emitted.
void TXYModemSend::onIoTimeout()
{
    if (m_connections.isEmpty())
        return;
    setActive(false);
    disconnectIo();
    qCDebug(lcXYSend) << "Sending xymodem cancel string";
    write(m_cancelString);
    if (m_cancelRequested)
        emit canceled();
    else
        emit timeout(m_io ? m_io->timeoutMessage() : QString());
}

// No cancel string is written after a link error. If the link also reports a disconnect, the
// emptied connection list keeps a second closing signal from following.
void TXYModemSend::onIoError(QString result)
{
    if (m_connections.isEmpty())
        return;
    m_timer.stop();
    disconnectIo();
    setActive(false);
    emit error(result);
}

void TXYModemSend::onIoDisconnect()
{
    if (m_connections.isEmpty())
        return;
    m_timer.stop();
    disconnectIo();
    setActive(false);
    emit error(tr("The connection closed unexpectedly! Please reconnect to the station."));
}

void TXYModemSend::setActive(bool b)
{
    if (m_active == b)
        return;
    m_active = b;
    emit activeChanged();
}

void TXYModemSend::setStatus(const QString &s)
{
    if (m_status == s)
        return;
    m_status = s;
    emit statusChanged();
}

void TXYModemSend::setCount(int i)
{
    if (m_count == i)
        return;
    m_count = i;
    emit countChanged();
}

void TXYModemSend::setTotal(int i)
{
    if (m_total == i)
        return;
    m_total = i;
    emit totalChanged();
}

void TXYModemSend::setRetry(int i)
{
    if (m_retry == i)
        return;
    m_retry = i;
    emit retryChanged();
}
