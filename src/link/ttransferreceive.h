#pragma once

#include "ttransferhandler.h"

#include <QTimer>

#include <functional>

// Collects the bytes the station streams until the expected size has arrived. A receive fails at the first
// tick of its timer that finds no byte since the previous tick.
class TTransferReceive : public TTransferHandler
{
    Q_OBJECT

public:
    TTransferReceive();
    ~TTransferReceive() override;

    // Bytes the station announced; set before initiateTransfer.
    int expectedSize = 0;

    // Station type whose cancel bytes to send ("Plovex lumeDax 1000" stations take CAN, the others ESC).
    // Empty: asked from the station type source, else the current record of the stations table model.
    QString stationType;
    static void setStationTypeSource(std::function<QString()> source);

    // Seams: the receive tick and the wait after a cancel, in ms.
    void setReceiveTimeoutMs(int ms) { m_receiveTimeoutMs = ms; }
    void setCancelCompleteMs(int ms) { m_cancelCompleteMs = ms; }

    // The five bytes that stop a station's stream.
    static QByteArray cancelBytesFor(const QString &stationType);

public slots:
    void initiateTransfer() override;
    void cancel() override;
    void onDataReceived(QByteArray ba) override;
    void onBytesWritten(qlonglong i) override;
    void onCancelComplete();
    void onReceiveTimeout();

protected:
    void connectIo() override;
    void stopTimers() override;

private:
    QTimer m_receiveTimer;
    int m_lastCount = 0;
    int m_receiveTimeoutMs = 5000;
    int m_cancelCompleteMs = 2000;
    quint64 m_run = 0; // counts receives, so a cancel's delayed ending never reaches a later receive
};
