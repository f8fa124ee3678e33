#include "ttransferhandler.h"

#include "tioclient.h"
#include "tlinkconversation.h"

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

void TTransferHandler::updateStatus2()
{
    if (m_total == 0)
        setStatus2(QString::number(m_count / 1024) + QStringLiteral(" kB"));
    else
        setStatus2(QString::number(m_count / 1024) + QLatin1Char('/') + QString::number(m_total / 1024)
                   + QStringLiteral(" kB"));
}

bool TTransferHandler::ioConnected() const
{
    return m_io && m_io->isConnected();
}

void TTransferHandler::initiateTransfer()
{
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
    if (m_io)
        emit m_io->writeData(ba, false, false, false);
}

void TTransferHandler::reportError(const QString &text)
{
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
