/*
 * Provides the part that raw transfers share: the data buffer, the progress values, the
 * connections to the I/O client and the reporting of endings. A run starts by dropping old
 * connections, resetting its state and connecting again; derived classes then move the bytes. The
 * list of connections doubles as the mark of a running transfer, so an ending clears it before its
 * signal goes out.
 */
#include "ttransferhandler.h"

#include "tioclient.h"
#include "tlinkconversation.h"

#include <QLocale>

#include <limits>

TTransferHandler::TTransferHandler()
    : QObject(nullptr)
{
}

TTransferHandler::~TTransferHandler() = default;

TIOClient *TTransferHandler::ioClient() const
{
    if (m_ioOverride)
        return m_ioOverride;
    return TIOClient::shared();
}

QByteArray TTransferHandler::data() const
{
    return m_data;
}

void TTransferHandler::setData(const QByteArray &ba)
{
    // New data also rewinds progress: the total becomes its size and the count returns to 0.
    m_data = ba;
    setTotal(ba.size());
    setCount(0);
}

void TTransferHandler::setStatus(const QString &s)
{
    if (m_status == s)
        return;
    m_status = s;
    emit statusChanged(s);
}

void TTransferHandler::setStatus2(const QString &s)
{
    if (m_status2 == s)
        return;
    m_status2 = s;
    emit status2Changed(s);
}

void TTransferHandler::setCount(int i)
{
    if (m_count == i)
        return;
    m_count = i;
    emit countChanged(i);
}

void TTransferHandler::setTotal(int i)
{
    if (m_total == i)
        return;
    m_total = i;
    emit totalChanged(i);
}

QString TTransferHandler::progressText(qint64 count, qint64 total)
{
    const QLocale locale;
    // The plural form takes an int, so a larger count is capped at the int maximum instead of
    // wrapping.
    if (total <= 0)
        return tr("%Ln bytes", nullptr, int(qMin<qint64>(count, std::numeric_limits<int>::max())));
    // Small amounts in bytes: a whole transfer below a kilobyte must not read "0/0 kB".
    if (total <= SmallTransferBytes)
        return tr("%1/%2 bytes").arg(locale.toString(count), locale.toString(total));
    // Integer division rounds down: 5120 of 20480 bytes reads "5/20 kB", and 1023 of 20480 reads
    // "0/20 kB".
    return tr("%1/%2 kB").arg(locale.toString(count / 1024), locale.toString(total / 1024));
}

void TTransferHandler::updateStatus2()
{
    setStatus2(progressText(m_count, m_total));
}

bool TTransferHandler::ioConnected() const
{
    return m_io && m_io->isConnected();
}

void TTransferHandler::initiateTransfer()
{
    // Connections left from an earlier run must go first, or each client signal would be delivered
    // twice.
    disconnectIo();
    m_io = ioClient();
    setCount(0);
    setTotal(m_data.size());
    m_cancelRequested = false;
    m_linkLost = false;
    m_errorText.clear();
    connectIo();
}

void TTransferHandler::connectIo()
{
    if (!m_io)
        return;
    // A transfer holds the link while it runs: no queued read is written into it.
    TLinkConversation::holdFor(this, m_io);
    // Each connection is kept so that disconnectIo() can remove exactly these; derived classes
    // append their timers to the same list.
    m_connections << connect(m_io, &TIOClient::dataReceived, this, &TTransferHandler::onDataReceived)
                  << connect(m_io, &TIOClient::bytesWritten, this, &TTransferHandler::onBytesWritten)
                  << connect(m_io, &TIOClient::error, this, &TTransferHandler::onIoError)
                  << connect(m_io, &TIOClient::disconnected, this, &TTransferHandler::onIoDisconnect);
}

void TTransferHandler::disconnectIo()
{
    TLinkConversation::releaseEverywhere(this);
    for (const auto &c : qAsConst(m_connections))
        QObject::disconnect(c);
    m_connections.clear();
}

void TTransferHandler::write(const QByteArray &ba)
{
    // Without a client the bytes are dropped silently, so callers that need a link check
    // ioConnected() first.
    if (m_io)
        emit m_io->writeData(ba, false, false, false);
}

void TTransferHandler::reportError(const QString &text)
{
    // Timers and connections go before the signal: a slot on error() may start the next transfer
    // at once, and cleaning up afterwards would tear down that new run.
    stopTimers();
    disconnectIo();
    emit error(text);
}

void TTransferHandler::cancel()
{
    setStatus(tr("Canceling..."));
    m_cancelRequested = true;
    disconnectIo();
    emit canceled();
}

void TTransferHandler::onIoError(QString result)
{
    if (!listening())
        return;
    // Set before reporting, so a slot on error() already sees linkLost() as true.
    m_linkLost = true;
    reportError(result);
}

void TTransferHandler::onIoDisconnect()
{
    if (!listening())
        return;
    m_linkLost = true;
    reportError(m_io ? m_io->unexpectedDisconnectMessage() : QString());
}
