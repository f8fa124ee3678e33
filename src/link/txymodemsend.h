#pragma once

#include "tioclient.h"

#include <QByteArray>
#include <QDateTime>
#include <QFileInfo>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVector>

// Sends one file (or one byte array) to the connected station by XModem-CRC or YModem batch, block by block,
// over the application's one I/O client. Lives in the main thread; writes go out through the client's queued
// writeData signal, answers come from its dataReceived, error and disconnected signals. A started send ends
// with exactly one of complete(), error(), timeout() or canceled(); the object can be started again.
class TXYModemSend : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int total READ total NOTIFY totalChanged)
    Q_PROPERTY(int retry READ retry NOTIFY retryChanged)

public:
    enum class State { WaitStart, WaitHeaderAck, WaitDataStart, WaitDataAck, WaitEotAck, WaitBatchEndAck };

    explicit TXYModemSend(QObject *parent = nullptr);
    ~TXYModemSend() override;

    bool active() const { return m_active; }
    QString status() const { return m_status; }
    int count() const { return m_count; }
    int total() const { return m_total; }
    int retry() const { return m_retry; }
    int blockNumber() const { return m_blockNumber; }
    int blockSize() const { return m_blockSize; }
    State state() const { return m_state; }

    // Seams: the I/O client to use (default: the application's one) and the answer times in ms
    // (first answer 30000, later answers 10000, cancel wait 2000).
    void setIoClient(TIOClient *io) { m_ioOverride = io; }
    void setTimeouts(int firstAnswerMs, int answerMs, int cancelMs);

    // Name announced by a YModem send of bare bytes when the caller gives none.
    static QString defaultDataName() { return QStringLiteral("data.bin"); }

signals:
    void activeChanged();
    void statusChanged();
    void countChanged();
    void totalChanged();
    void retryChanged();

    void complete();
    void error(QString result);
    void timeout(QString result);
    void canceled();

public slots:
    void initiateSendFile(QString filePath, bool ymodem = true, bool oneK = true);
    // A YModem send of bare bytes announces `name` (or defaultDataName()), the array's size and the current time.
    void initiateSendData(QByteArray fileData, bool ymodem = true, bool oneK = true, QString name = QString());
    void cancel();

    void onDataReceived(QByteArray ba);
    void onIoTimeout();
    void onIoError(QString result);
    void onIoDisconnect();

private:
    void startSend();
    void writeBlock(const QByteArray &data);
    void sendHeaderBlock();
    void sendDataBlock();
    void sendEot();
    void sendEndOfBatch();
    void finishComplete();
    void finishCancel();
    void connectIo();
    void disconnectIo();
    void write(const QByteArray &ba, bool storeAndProcess = false);
    // Whether the receiver has canceled: two or more CAN in a row anywhere in what it sent, a run begun at the
    // end of one chunk counting on into the next.
    bool findCancel(const QByteArray &chunk);

    void setActive(bool b);
    void setStatus(const QString &s);
    void setCount(int i);
    void setTotal(int i);
    void setRetry(int i);

    TIOClient *ioClient() const;

    bool m_active = false;
    QString m_status;
    int m_count = 0;
    int m_total = 0;
    int m_blockNumber = 0;
    int m_retry = 0;
    QPointer<TIOClient> m_ioOverride;
    TIOClient *m_io = nullptr;
    QTimer m_timer;
    bool m_cancelRequested = false;
    QString m_errorText;
    QFileInfo m_fileInfo;
    QString m_name;             // name announced in block 0 and shown while sending
    QDateTime m_modified;       // time announced in block 0
    QByteArray m_data;
    State m_state = State::WaitStart;
    QByteArray m_cancelString;
    int m_canRun = 0;           // CAN bytes at the end of what the receiver sent so far
    bool m_ymodem = true;
    bool m_oneK = true;
    int m_blockSize = 1024;
    int m_firstAnswerMs = 30000;
    int m_answerMs = 10000;
    int m_cancelMs = 2000;
    QVector<QMetaObject::Connection> m_connections;
};
