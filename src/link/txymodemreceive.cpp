#include "txymodemreceive.h"

#include "tfolders.h"
#include "tconnectsettings.h"
#include "tioclient.h"
#include "tlinkconversation.h"
#include "tcurrentrecord.h"
#include "txymodemblock.h"

#include <QDir>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcXYReceive, "quillmar.link")
constexpr int HeaderBlockBytes = TXYModemBlock::SmallSize + TXYModemBlock::Overhead;
constexpr int LongHeaderBlockBytes = TXYModemBlock::OneKSize + TXYModemBlock::Overhead;
constexpr int MaxNaks = 2;   // a block is NAKed at most three times (retries 0, 1 and 2)
} // namespace

TXYModemReceive::TXYModemReceive(QObject *parent)
    : QObject(parent)
    , m_cancelString(3, TXYModemBlock::CAN)
{
    m_timer.setSingleShot(true);
}

TXYModemReceive::~TXYModemReceive()
{
    closeFile();
}

TIOClient *TXYModemReceive::ioClient() const
{
    if (m_ioOverride)
        return m_ioOverride;
    return TIOClient::shared();
}

char TXYModemReceive::pollByte() const
{
    return bigBlock ? TXYModemBlock::PollBig : TXYModemBlock::PollCrc;
}

int TXYModemReceive::intervalMs() const
{
    if (m_intervalOverrideMs > 0)
        return m_intervalOverrideMs;
    // Links with a long way to the station get a longer tick. The current station record decides; before the
    // stations table exists, the link's own settings do.
    QString type;
    if (TCurrentRecord *record = TCurrentRecord::installed())
        type = record->currentRecord().connectSettings.connectType;
    else if (m_io)
        type = m_io->connectType();
    if (type == TConnectSettings::Rirovazide || type == TConnectSettings::TCPIP || type == TConnectSettings::Modem)
        return 10000;
    return 5000;
}

QString TXYModemReceive::targetDirectory() const
{
    if (!m_targetDir.isEmpty())
        return m_targetDir;
    return TFolders::tempDirectory();
}

void TXYModemReceive::initiateReceive(bool ymodem)
{
    disconnectIo();
    closeFile();
    m_ymodem = ymodem;
    setActive(true);
    setStatus(tr("Preparing to receive..."));
    setCount(0);
    setTotal(0);
    if (ymodem) {
        m_state = State::WaitHeader;
        m_expectedBlock = 0;
    } else {
        m_state = State::WaitData;
        m_expectedBlock = 1;
    }
    m_canceled = false;
    m_retries = 0;
    m_headerPolls = 0;
    m_sizeKnown = false;
    m_written = 0;
    m_xmodemHeld.clear();
    m_buffer.clear();
    m_files.clear();
    m_io = ioClient();
    m_timer.setInterval(intervalMs());

    if (!m_io || !m_io->isConnected()) {
        fail(tr("Sender has disconnected"), false);
        return;
    }
    qCDebug(lcXYReceive) << "Initiate ymodem transfer, big-block is" << (bigBlock ? "ON" : "OFF");
    connectIo();

    if (!ymodem) {
        // An XModem file carries no name: it is written under a fixed one.
        m_file.setFileName(targetDirectory() + QDir::separator() + xmodemFileName());
        if (!m_file.open(QIODevice::ReadWrite | QIODevice::Truncate)) {
            fail(tr("Failed creating file"), true);
            return;
        }
        m_files.append(QFileInfo(m_file.fileName()));
        setStatus(tr("Receiving") + QLatin1Char(' ') + QLatin1Char('"') + xmodemFileName() + QLatin1Char('"'));
    }
    sendByte(pollByte());
    m_timer.start();
}

void TXYModemReceive::connectIo()
{
    // A transfer holds the link while it runs: no queued read is written into it.
    TLinkConversation::holdFor(this, m_io);
    m_connections << connect(m_io, &TIOClient::dataReceived, this, &TXYModemReceive::onDataReceived)
                  << connect(m_io, &TIOClient::error, this, &TXYModemReceive::onIoError)
                  << connect(&m_timer, &QTimer::timeout, this, &TXYModemReceive::onTimer);
}

void TXYModemReceive::disconnectIo()
{
    TLinkConversation::releaseEverywhere(this);
    for (const auto &c : qAsConst(m_connections))
        QObject::disconnect(c);
    m_connections.clear();
}

void TXYModemReceive::sendByte(char c)
{
    sendBytes(QByteArray(1, c));
}

void TXYModemReceive::sendBytes(const QByteArray &bytes)
{
    if (!m_io)
        return;
    emit m_io->writeData(bytes, false, false, false);
    m_io->flush();
}

void TXYModemReceive::writeCancel()
{
    if (m_io)
        emit m_io->writeData(m_cancelString, false, false, false);
}

void TXYModemReceive::onDataReceived(QByteArray ba)
{
    // Chunks queued before the receive ended may still arrive; they belong to no receive.
    if (m_canceled || m_connections.isEmpty())
        return;
    m_timer.stop();
    m_buffer.append(ba);

    // Two CAN bytes where a block, an EOT or a header should start: the sender gave up. The receive ends now
    // rather than after three NAKs and a time-out.
    if (m_buffer.startsWith(QByteArray(2, TXYModemBlock::CAN)) && m_state != State::Finished) {
        qCDebug(lcXYReceive) << "xymodem receive canceled by the sender";
        fail(tr("The sender canceled the transfer"), false);
        return;
    }

    switch (m_state) {
    case State::WaitHeader:
        // Most senders put the header in a 128-byte block; some use a 1024-byte one.
        if (m_buffer.size() >= (m_buffer.at(0) == TXYModemBlock::STX ? LongHeaderBlockBytes : HeaderBlockBytes))
            handleHeader();
        break;
    case State::WaitData:
        if (m_buffer.isEmpty())
            break;
        switch (m_buffer.at(0)) {
        case TXYModemBlock::SOH:
        case TXYModemBlock::STX:
        case TXYModemBlock::BigBlock: {
            const int length = TXYModemBlock::dataLengthFor(m_buffer.at(0)) + TXYModemBlock::Overhead;
            if (m_buffer.size() >= length)
                handleDataBlock(length);
            break;
        }
        case TXYModemBlock::EOT:
            m_expectedBlock = 0;
            m_buffer.remove(0, 1);
            if (m_ymodem) {
                // A file that ends short of the size its header announced is not complete, whatever the
                // sender thinks: the batch ends with an error naming both sizes.
                if (m_sizeKnown && m_written < m_total) {
                    const QString name = m_files.isEmpty() ? QString() : m_files.last().fileName();
                    qCDebug(lcXYReceive) << "xymodem file ended short:" << m_written << "of" << m_total;
                    fail(tr("The file \"%1\" ended after %2 of its %3 bytes.").arg(name).arg(m_written).arg(m_total),
                         true);
                    return;
                }
                closeFile();
                m_state = State::WaitSecondEot;
                sendByte(TXYModemBlock::NAK);
            } else {
                flushXmodemHeld(true);
                closeFile();
                m_state = State::Finished;
                sendByte(TXYModemBlock::ACK);
            }
            break;
        default:
            // Noise stays until the tick's NAK clears it.
            break;
        }
        break;
    case State::WaitSecondEot:
        if (m_buffer.startsWith(TXYModemBlock::EOT)) {
            m_expectedBlock = 0;
            m_buffer.remove(0, 1);
            m_state = State::WaitHeader;
            m_headerPolls = 0;
            sendByte(TXYModemBlock::ACK);
            sendByte(pollByte());
            setCount(0);
        }
        break;
    case State::Finished:
        break;
    }

    if (m_canceled)
        return;
    if (m_state == State::Finished)
        finish();
    else
        m_timer.start();
}

void TXYModemReceive::handleHeader()
{
    bool failed = false;
    const bool longHeader = m_buffer.at(0) == TXYModemBlock::STX;
    const int blockBytes = longHeader ? LongHeaderBlockBytes : HeaderBlockBytes;
    if (m_buffer.at(0) == TXYModemBlock::SOH || longHeader) {
        QByteArray data;
        const Check c = checkBlock(&data);
        if (c == Check::Accepted) {
            m_buffer.remove(0, blockBytes);
            if (data.startsWith('\0')) {
                setStatus(tr("Transfer complete."));
                m_state = State::Finished;
                // The end-of-batch block is answered with two ACK bytes, in one write: a sender may leave the
                // moment it reads the first, and nothing may follow on a link it has closed.
                sendBytes(QByteArray(2, TXYModemBlock::ACK));
                return;
            }
            sendByte(TXYModemBlock::ACK);
            if (openFile(data)) {
                sendByte(pollByte());
                m_state = State::WaitData;
            }
            return;
        }
        failed = (c == Check::Failed);
    }
    if (!failed) {
        qCDebug(lcXYReceive) << "xymodem NAK waiting for header";
        sendByte(TXYModemBlock::NAK);
    }
    m_buffer.remove(0, blockBytes);
}

void TXYModemReceive::handleDataBlock(int blockLength)
{
    Q_UNUSED(blockLength)
    QByteArray data;
    const Check c = checkBlock(&data);
    if (c == Check::Accepted || c == Check::Repeated) {
        if (m_ymodem && !m_file.isOpen()) {
            const QString path = m_files.isEmpty() ? QString() : m_files.last().filePath();
            m_file.setFileName(path);
            if (path.isEmpty() || !m_file.open(QIODevice::WriteOnly | QIODevice::Append)) {
                fail(tr("Failed opening file"), true);
                return;
            }
        }
        m_retries = 0;
        acceptData(data);
        if (m_canceled)
            return;
        sendByte(TXYModemBlock::ACK);
    } else if (c == Check::Rejected) {
        if (m_retries > MaxNaks) {
            fail(tr("Error due to corruption in received data"), true);
            return;
        }
        nakBlock();
    } else {
        return;   // the check has failed the receive
    }
    m_buffer.clear();
}

void TXYModemReceive::acceptData(const QByteArray &data)
{
    if (!m_ymodem) {
        // XModem carries no size: the last block's SUB padding is stripped at EOT, so the block is held back
        // until the next one shows that it was not the last.
        if (data.isEmpty())
            return;
        setCount(m_count + data.size());
        flushXmodemHeld(false);
        m_xmodemHeld = data;
        return;
    }
    // Padding beyond the size announced in the header never reaches the file.
    QByteArray kept = data;
    if (m_sizeKnown)
        kept.truncate(int(qBound<qint64>(0, qint64(m_total) - m_written, data.size())));
    // Flushed per block, so what has been acknowledged is on disk even if the program ends mid-batch.
    if (!kept.isEmpty() && (m_file.write(kept) != kept.size() || !m_file.flush())) {
        fail(tr("Failed writing file"), true);
        return;
    }
    m_written += kept.size();
    setCount(m_count + kept.size());
    emit bufferReceived(kept);
}

void TXYModemReceive::flushXmodemHeld(bool atEnd)
{
    if (m_xmodemHeld.isEmpty())
        return;
    QByteArray block = m_xmodemHeld;
    m_xmodemHeld.clear();
    if (atEnd) {
        int n = block.size();
        while (n > 0 && block.at(n - 1) == TXYModemBlock::SUB)
            --n;
        setCount(m_count - (block.size() - n));
        block.truncate(n);
    }
    if (m_file.isOpen())
        m_file.write(block);
    emit bufferReceived(block);
}

TXYModemReceive::Check TXYModemReceive::checkBlock(QByteArray *data)
{
    const int n = TXYModemBlock::dataLengthFor(m_buffer.at(0));
    const QByteArray part = m_buffer.mid(3, n);
    const quint16 sent = quint16((quint8(m_buffer.at(3 + n)) << 8) | quint8(m_buffer.at(4 + n)));
    if (sent != TXYModemBlock::crc(part)) {
        qCDebug(lcXYReceive) << "xymodem receive CRC mismatch";
        return Check::Rejected;
    }
    const quint8 number = quint8(m_buffer.at(1));
    const quint8 complement = quint8(m_buffer.at(2));
    if (complement != quint8(~number)) {
        // The CRC covers only the data: a block number and complement that disagree were damaged on the
        // way, and the block is asked for again like any other damaged block.
        qCDebug(lcXYReceive) << "xymodem receive block number damaged";
        return Check::Rejected;
    }
    if (number == m_expectedBlock) {
        ++m_expectedBlock;
        *data = part;
        return Check::Accepted;
    }
    if (number == quint8(m_expectedBlock - 1)) {
        data->clear();
        return Check::Repeated;
    }
    qCDebug(lcXYReceive) << "Canceling xymodem receive due to out of sync.";
    qCDebug(lcXYReceive) << "Block start" << m_buffer.left(3).toHex(' ') << "expected block" << m_expectedBlock;
    fail(tr("Error due to data out of sync"), true);
    return Check::Failed;
}

bool TXYModemReceive::openFile(const QByteArray &headerData)
{
    const TXYModemBlock::Header h = TXYModemBlock::parseHeader(headerData);
    const QString name = TXYModemBlock::bareName(h.name);
    if (name.isEmpty()) {
        // "", "." and ".." name no file of their own inside the temporary folder.
        qCDebug(lcXYReceive) << "Refusing header file name" << h.name;
        fail(tr("Failed creating file"), true);
        return false;
    }
    const QString shown = QLatin1Char('"') + (name.size() > 20 ? name.left(20) + QStringLiteral("...") : name)
                          + QLatin1Char('"');
    closeFile();
    m_file.setFileName(targetDirectory() + QDir::separator() + name);
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::Truncate)) {
        fail(tr("Failed creating file"), true);
        return false;
    }
    m_files.append(QFileInfo(m_file.fileName()));
    m_written = 0;
    setStatus(tr("Receiving") + QLatin1Char(' ') + shown);
    // A header without a size starts the progress afresh too: the previous file's total says nothing here.
    m_sizeKnown = false;
    bool ok = false;
    const int size = h.sizeText.toInt(&ok);
    m_sizeKnown = ok && size >= 0;
    setTotal(m_sizeKnown ? size : 0);
    return true;
}

void TXYModemReceive::nakBlock()
{
    qCDebug(lcXYReceive) << "NAK data block, id byte count:" << m_expectedBlock << m_buffer.size();
    ++m_retries;
    m_buffer.clear();
    sendByte(TXYModemBlock::NAK);
}

void TXYModemReceive::onTimer()
{
    m_timer.stop();
    if (m_canceled || m_connections.isEmpty())
        return;
    if (m_state == State::WaitHeader) {
        // A sender that never starts ends the wait; it is not polled for ever.
        if (++m_headerPolls < m_headerPollLimit) {
            sendByte(pollByte());
            m_timer.start();
            return;
        }
    } else if (m_state == State::WaitData && m_retries <= MaxNaks) {
        nakBlock();
        m_timer.start();
        return;
    }
    if (!m_buffer.isEmpty() && m_state != State::WaitHeader) {
        fail(tr("Error due to corruption in received data"), true);
        return;
    }
    writeCancel();
    m_canceled = true;
    closeFile();
    setActive(false);
    disconnectIo();
    emit timeout(m_io ? m_io->timeoutMessage() : QString());
}

void TXYModemReceive::onIoError(QString result)
{
    if (m_canceled || m_connections.isEmpty())
        return;
    fail(result, false);
}

void TXYModemReceive::fail(const QString &text, bool withCancel)
{
    m_timer.stop();
    m_canceled = true;
    if (withCancel && m_io) {
        writeCancel();
        m_io->takeBuffer();
    }
    closeFile();
    setStatus(text);
    setActive(false);
    disconnectIo();
    emit error(text);
}

void TXYModemReceive::finish()
{
    m_timer.stop();
    closeFile();
    setActive(false);
    disconnectIo();
    emit complete();
}

void TXYModemReceive::cancel()
{
    m_timer.stop();
    const bool wasRunning = m_active && !m_canceled;
    m_canceled = true;
    writeCancel();
    setStatus(tr("Canceling..."));
    setActive(false);
    if (m_io)
        m_io->takeBuffer();
    closeFile();
    disconnectIo();
    if (wasRunning)
        emit canceled();
}

void TXYModemReceive::closeFile()
{
    if (m_file.isOpen())
        m_file.close();
}

void TXYModemReceive::setActive(bool b)
{
    if (m_active == b)
        return;
    m_active = b;
    emit activeChanged();
}

void TXYModemReceive::setStatus(const QString &s)
{
    if (m_status == s)
        return;
    m_status = s;
    emit statusChanged();
}

void TXYModemReceive::setCount(int i)
{
    if (m_count == i)
        return;
    m_count = i;
    emit countChanged();
}

void TXYModemReceive::setTotal(int i)
{
    if (m_total == i)
        return;
    m_total = i;
    emit totalChanged();
}
