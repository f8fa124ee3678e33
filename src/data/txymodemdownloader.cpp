#include "txymodemdownloader.h"

#include "tcmdclient.h"
#include "tioclient.h"
#include "tlogstationinfo.h"
#include "txymodemreceive.h"

TXYModemDownloader::TXYModemDownloader(QObject *parent)
    : TKyQv3Downloader(parent)
{
}

TXYModemDownloader::~TXYModemDownloader()
{
    if (m_receiver) {
        m_receiver->cancel();
        releaseReceiver();
    }
}

void TXYModemDownloader::start(TDownloadOptions *opts)
{
    if (m_receiver)
        return;
    m_beforeEtx.clear();
    TKyQv3Downloader::start(opts);
}

QString TXYModemDownloader::logCommand()
{
    QString command = TKyQv3Downloader::logCommand();
    command.remove(QStringLiteral(" NY"));
    return command;
}

void TXYModemDownloader::onTimer()
{
    // After a cancel no transfer is started: what the receiver had handed on is all there is.
    if (!isCommandWritten() || isCanceled())
        return;
    // The station answers the command with an ETX (after the echo, possibly in the same chunk) and then waits
    // for the receiver: nothing before the ETX is log text.
    m_beforeEtx.append(takeReceived());
    const int etx = m_beforeEtx.indexOf('\x03');
    if (etx < 0)
        return;
    if (etx + 1 < m_beforeEtx.size())
        qCDebug(lcDownload) << "Ignored" << m_beforeEtx.size() - etx - 1 << "bytes after the station's ETX";
    const QStringList said = QString::fromUtf8(m_beforeEtx.left(etx)).split(QLatin1Char('\n'));
    m_beforeEtx.clear();
    replyStartPending = false;
    // Words of the station's own besides the echo of the command: a refusal or a log-in prompt, which no
    // transfer follows.
    for (const QString &line : said) {
        const QString words = line.trimmed();
        if (!words.isEmpty() && words != lastCommand()) {
            if (endIfRefused(words))
                return;
            break;
        }
    }

    pollTimer.stop();
    disconnect(cmdClient, SIGNAL(error(QString)), this, SLOT(onDownloadError(QString)));
    disconnect(cmdClient, SIGNAL(timeout(QString)), this, SLOT(onDownloadTimeout(QString)));

    m_receiver = new TXYModemReceive;
    m_receiver->setIoClient(ioClient());
    if (m_receiverIntervalMs > 0)
        m_receiver->setTimerIntervalMs(m_receiverIntervalMs);
    m_receiverConnections << connect(m_receiver, &TXYModemReceive::complete, this, &TXYModemDownloader::onReceiveComplete)
                          << connect(m_receiver, &TXYModemReceive::timeout, this, &TXYModemDownloader::onReceiveTimeout)
                          << connect(m_receiver, &TXYModemReceive::error, this, &TXYModemDownloader::onReceiveError)
                          << connect(m_receiver, &TXYModemReceive::bufferReceived, this,
                                     &TXYModemDownloader::onBufferReceived);
    const TLogStationInfo &info = TLogStationInfo::of(station);
    m_receiver->bigBlock = TLogStationInfo::supportsYModemLog(info.firmwareVersion());
    m_receiver->initiateReceive(true);
}

void TXYModemDownloader::onBufferReceived(QByteArray bytes)
{
    // The receiver takes the station's bytes from the I/O client's signal; the copy that collects in the I/O
    // client's buffer is not needed and is dropped, so a long log is not held twice.
    takeReceived();
    if (!writeCapture(bytes))
        return;
    buffer.append(bytes);
    receive();
}

void TXYModemDownloader::onReceiveComplete()
{
    releaseReceiver();
    // The last block may end without a line end (or with padding): decode what holds text.
    if (!buffer.isEmpty()) {
        decodeTrailingFragment();
        if (hasEnded())
            return;
    }
    onDownloadComplete(QString());
}

void TXYModemDownloader::onReceiveTimeout(QString result)
{
    releaseReceiver();
    onDownloadTimeout(result);
}

void TXYModemDownloader::onReceiveError(QString result)
{
    releaseReceiver();
    onDownloadError(result);
}

void TXYModemDownloader::sendAbort()
{
    if (m_receiver) {
        m_receiver->cancel();
        releaseReceiver();
    }
}

void TXYModemDownloader::releaseReceiver()
{
    for (const QMetaObject::Connection &c : qAsConst(m_receiverConnections))
        disconnect(c);
    m_receiverConnections.clear();
    if (m_receiver)
        m_receiver->deleteLater();
    m_receiver = nullptr;
}
