#pragma once

#include "ttransferhandler.h"

#include <QTimer>

// Streams a byte block to the station, one block of at most 1024 bytes in flight: the next block is written
// only when bytesWritten has confirmed the whole previous one, so slow links are never flooded. Any byte from
// the station during the send cancels it.
class TTransferSend : public TTransferHandler
{
    Q_OBJECT

public:
    TTransferSend();
    ~TTransferSend() override;

    // How long a cancel waits for the station's answer, in ms.
    int cancelWait = 3000;

    // Seam: how long one block may take to be confirmed, in ms.
    void setSendTimeoutMs(int ms) { m_sendTimeoutMs = ms; }

    static constexpr int BlockBytes = 1024;

public slots:
    void initiateTransfer() override;
    void cancel() override;
    void onDataReceived(QByteArray ba) override;
    void onBytesWritten(qlonglong i) override;
    void onSendTimeout();
    void onCancelTimeout();

protected:
    void connectIo() override;
    void stopTimers() override;

private:
    void sendBlock();

    QTimer m_sendTimer;
    QTimer m_cancelTimer;
    int m_blockLength = 0;
    int m_blockWritten = 0;
    int m_sendTimeoutMs = 5000;
};
