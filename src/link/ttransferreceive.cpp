/*
 * Gathers a stream of known length into the data buffer while a single-shot timer watches for
 * silence. Each chunk stops the timer, and it is armed again only while bytes are still due.
 * Canceling sends the stop bytes and detaches from the link at once, but canceled() follows after
 * a delay, unless a new receive has started by then.
 */
#include "ttransferreceive.h"

#include "tioclient.h"
#include "tcurrentrecord.h"

#include <QMutex>

namespace {
QMutex g_typeSourceMutex;
std::function<QString()> g_stationTypeSource;
}

TTransferReceive::TTransferReceive()
{
    m_receiveTimer.setSingleShot(true);
}

TTransferReceive::~TTransferReceive() = default;

void TTransferReceive::setStationTypeSource(std::function<QString()> source)
{
    QMutexLocker lock(&g_typeSourceMutex);
    g_stationTypeSource = std::move(source);
}

QByteArray TTransferReceive::cancelBytesFor(const QString &stationType)
{
    const char c = stationType == QLatin1String("Plovex lumeDax 1000") ? 0x18 : 0x1B;
    // Four equal bytes and a carriage return: 1B 1B 1B 1B 0D for an ordinary station.
    QByteArray ba(4, c);
    ba.append('\r');
    return ba;
}

void TTransferReceive::connectIo()
{
    TTransferHandler::connectIo();
    // Being in the shared list, the timer's connection ends with the link's, so no late tick
    // reaches an ended receive.
    m_connections << connect(&m_receiveTimer, &QTimer::timeout, this, &TTransferReceive::onReceiveTimeout);
}

void TTransferReceive::stopTimers()
{
    m_receiveTimer.stop();
}

void TTransferReceive::initiateTransfer()
{
    stopTimers();
    ++m_run; // a cancel still winding down belongs to the receive before this one
    TTransferHandler::initiateTransfer();
    // The base class took the total from the old buffer, so the buffer is emptied and the progress
    // set again from expectedSize.
    m_data.clear();
    m_lastCount = 0;
    setCount(0);
    setTotal(expectedSize);
    updateStatus2();
    // Nothing to receive counts as success, even without a link.
    if (expectedSize <= 0) {
        disconnectIo();
        emit complete();
        return;
    }
    if (!ioConnected()) {
        m_errorText = m_io ? m_io->unexpectedDisconnectMessage() : QString();
        reportError(m_errorText);
        return;
    }
    m_receiveTimer.start(m_receiveTimeoutMs);
}

void TTransferReceive::onDataReceived(QByteArray ba)
{
    if (!listening())
        return;
    m_receiveTimer.stop();
    m_data.append(ba);
    setCount(count() + ba.size());
    updateStatus2();
    // Surplus bytes are kept: with 100 expected, chunks of 60 and 50 complete the receive with 110
    // bytes in the buffer.
    if (m_data.size() < expectedSize) {
        // The bytes so far count as seen by the re-armed timer: its next tick fails unless more come.
        m_lastCount = count();
        m_receiveTimer.start(m_receiveTimeoutMs);
    } else {
        disconnectIo();
        emit complete();
    }
}

void TTransferReceive::onBytesWritten(qlonglong i)
{
    Q_UNUSED(i)
}

void TTransferReceive::onReceiveTimeout()
{
    m_receiveTimer.stop();
    if (count() != m_lastCount) {
        m_lastCount = count();
        m_receiveTimer.start(m_receiveTimeoutMs);
        return;
    }
    // With the default tick, this is reached 5000 ms after the last chunk, or after the start if
    // none came.
    reportError(m_io ? m_io->timeoutMessage() : QString());
}

void TTransferReceive::cancel()
{
    // Only a running receive can be canceled: a cancel after its result (or a second one) neither tells the
    // station to stop again nor reports a second ending.
    if (!listening())
        return;
    m_receiveTimer.stop();
    setStatus(tr("Canceling..."));
    m_cancelRequested = true;
    QString type = stationType;
    if (type.isEmpty()) {
        // The source runs with the mutex held, so it must not call setStationTypeSource().
        QMutexLocker lock(&g_typeSourceMutex);
        if (g_stationTypeSource)
            type = g_stationTypeSource();
    }
    if (type.isEmpty()) {
        if (TCurrentRecord *record = TCurrentRecord::installed())
            type = record->currentRecord().stationType;
    }
    // Sent before disconnectIo() gives up the hold on the link, so that no queued read gets ahead
    // of the stop bytes.
    write(cancelBytesFor(type));
    disconnectIo();
    // If run 3 is canceled and run 4 starts within the wait, the numbers differ and run 4 gets no
    // stray canceled().
    const quint64 run = m_run;
    QTimer::singleShot(m_cancelCompleteMs, this, [this, run] {
        if (run == m_run)
            onCancelComplete();
    });
}

void TTransferReceive::onCancelComplete()
{
    if (m_io)
        m_io->flush();
    emit canceled();
}
