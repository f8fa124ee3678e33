#pragma once

#include "tkyqv3downloader.h"

#include <QMetaObject>
#include <QPointer>
#include <QVector>

#include "txymodemreceive.h"

// A QV3-class station reached over Station Wi-Fi with recent firmware sends its log as a YModem file: the same
// "!LOG" command without " NY", the station's ETX, then a YModem transfer fetched by the receiver, each received
// block fed into the line decoding of the text downloader. Everything before the ETX (the echo) is dropped.
class TXYModemDownloader : public TKyQv3Downloader
{
    Q_OBJECT

public:
    explicit TXYModemDownloader(QObject *parent = nullptr);
    ~TXYModemDownloader() override;

    void start(TDownloadOptions *options) override;
    QString logCommand() override;

    TXYModemReceive *receiver() const { return m_receiver; }
    // Seam: the receiver's tick in ms (0: its default by connect type).
    void setReceiverIntervalMs(int ms) { m_receiverIntervalMs = ms; }

public slots:
    void onTimer() override;
    void onBufferReceived(QByteArray bytes);
    void onReceiveComplete();
    void onReceiveTimeout(QString result);
    void onReceiveError(QString result);

protected:
    void sendAbort() override;
    // The transfer's own receiver takes the bytes; its poll starts the transfer and is not run after a failure.
    void decodeWhatArrived() override {}
    // The receiver hands the log on as it takes it; the link's buffer holds only its copy of the blocks.
    bool takesLogFromLink() const override { return false; }

private:
    void releaseReceiver();

    QPointer<TXYModemReceive> m_receiver;
    QVector<QMetaObject::Connection> m_receiverConnections;
    QByteArray m_beforeEtx;
    int m_receiverIntervalMs = 0;
};
