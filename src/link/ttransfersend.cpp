/*
 * Sends the data buffer block by block, each block leaving only after the client has confirmed
 * every byte of the one before. The count of confirmed bytes is also the offset of the next block.
 * Bytes arriving from the station during a send are taken as its wish to stop. A cancel from
 * either side first halts new blocks, and the ending is reported later, by further data or by the
 * cancel timer.
 */
#include "ttransfersend.h"

#include "tioclient.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcTransferSend, "quillmar.link")
}

TTransferSend::TTransferSend()
{
    m_sendTimer.setSingleShot(true);
    m_cancelTimer.setSingleShot(true);
}

TTransferSend::~TTransferSend() = default;

void TTransferSend::connectIo()
{
    TTransferHandler::connectIo();
    // Both timers join the shared list, so disconnectIo() silences them together with the client.
    m_connections << connect(&m_sendTimer, &QTimer::timeout, this, &TTransferSend::onSendTimeout)
                  << connect(&m_cancelTimer, &QTimer::timeout, this, &TTransferSend::onCancelTimeout);
}

void TTransferSend::stopTimers()
{
    m_sendTimer.stop();
    m_cancelTimer.stop();
}

void TTransferSend::initiateTransfer()
{
    stopTimers();
    TTransferHandler::initiateTransfer();
    m_blockLength = 0;
    m_blockWritten = 0;
    setTotal(m_data.size());
    // Empty data completes at once, before the link is even checked.
    if (m_data.isEmpty()) {
        disconnectIo();
        emit complete();
        return;
    }
    if (!ioConnected()) {
        m_linkLost = true;
        m_errorText = m_io ? m_io->unexpectedDisconnectMessage() : QString();
        reportError(m_errorText);
        return;
    }
    sendBlock();
}

void TTransferSend::sendBlock()
{
    const int remaining = total() - count();
    if (remaining < 1 || m_cancelRequested)
        return;
    // The last block may be shorter: data of two and a half blocks goes out as two full blocks and
    // a half one.
    m_blockLength = qMin(remaining, BlockBytes);
    m_blockWritten = 0;
    if (count() + m_blockLength > m_data.size()) {
        qCDebug(lcTransferSend) << "TTransferSend::sendBlock() internal error" << total() << count() << m_blockWritten;
        return;
    }
    write(m_data.mid(count(), m_blockLength));
    // Every block, the last one included, must be confirmed in time: a stall never waits for ever.
    m_sendTimer.start(m_sendTimeoutMs);
}

void TTransferSend::onBytesWritten(qlonglong i)
{
    if (!listening())
        return;
    setCount(count() + int(i));
    updateStatus2();
    m_blockWritten += int(i);
    // Confirmations may come in pieces: a block of 512 bytes confirmed as 200 and then 312 moves
    // on at the second. After a cancel, progress still advances but no block follows.
    if (m_cancelRequested || m_blockWritten != m_blockLength)
        return;
    m_sendTimer.stop();
    if (count() < m_data.size()) {
        sendBlock();
    } else {
        disconnectIo();
        emit complete();
    }
}

void TTransferSend::onSendTimeout()
{
    reportError(m_io ? m_io->timeoutMessage() : QString());
}

void TTransferSend::cancel()
{
    setStatus(tr("Canceling..."));
    m_sendTimer.stop();
    // This only asks for the end: sendBlock() now refuses to send, and canceled() comes later.
    m_cancelRequested = true;
    m_cancelTimer.setInterval(cancelWait);
    m_cancelTimer.start();
}

void TTransferSend::onDataReceived(QByteArray ba)
{
    if (!listening())
        return;
    m_sendTimer.stop();
    if (m_cancelRequested) {
        qCDebug(lcTransferSend) << "Completing transfer cancel, data received:" << ba;
        // In the last 100 ms of the wait data is ignored and the timer is left to end the
        // transfer.
        if (!m_cancelTimer.isActive() || m_cancelTimer.remainingTime() <= 100)
            return;
        m_cancelTimer.stop();
        disconnectIo();
        // A kept text means that the station stopped the transfer, so it ends as an error. The
        // base version is called by name because the virtual one would start the wait again.
        if (!m_errorText.isEmpty())
            emit error(m_errorText);
        else
            TTransferHandler::cancel();
        return;
    }
    qCDebug(lcTransferSend) << "Transfer canceled due to data received:" << ba;
    setStatus(tr("Canceling..."));
    m_cancelRequested = true;
    // Keeping this text is what makes the ending an error() instead of a canceled().
    m_errorText = tr("The station canceled the transfer.");
    m_cancelTimer.start();
}

void TTransferSend::onCancelTimeout()
{
    m_cancelTimer.stop();
    // Detaching first lets a slot on either signal start a new transfer.
    disconnectIo();
    if (!m_errorText.isEmpty())
        emit error(m_errorText);
    else
        TTransferHandler::cancel();
}
