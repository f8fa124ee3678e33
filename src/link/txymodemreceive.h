#pragma once

#include "tioclient.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVector>

// Receives a YModem batch (or one XModem file) that the connected station sends, over the application's one
// I/O client. Each YModem file lands in the temporary folder under the bare name from its header, cut to the
// size that the header announces; the data part of every accepted block is also given out by
// bufferReceived(). Lives in the main thread. A receive ends with exactly one of complete(), timeout(),
// error() or canceled().
class TXYModemReceive : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int total READ total NOTIFY totalChanged)

public:
    enum class State { WaitHeader, WaitData, WaitSecondEot, Finished };

    explicit TXYModemReceive(QObject *parent = nullptr);
    ~TXYModemReceive() override;

    bool active() const { return m_active; }
    QString status() const { return m_status; }
    int count() const { return m_count; }
    int total() const { return m_total; }
    State state() const { return m_state; }
    // The files created for received headers, in order; the last one is the one being written.
    QList<QFileInfo> files() const { return m_files; }

    // The station can send 32768-byte blocks: poll with 'B' instead of 'C'. Set before initiateReceive.
    bool bigBlock = false;

    // Seams: the I/O client (default: the application's one), the tick in ms (0: by connect type, 10000 for
    // TCP/IP, Rirovazide and Modem, else 5000), the folder files land in (default: the application's
    // temporary folder) and how many silent ticks a header wait lasts before it times out.
    void setIoClient(TIOClient *io) { m_ioOverride = io; }
    void setTimerIntervalMs(int ms) { m_intervalOverrideMs = ms; }
    void setTargetDirectory(const QString &dir) { m_targetDir = dir; }
    void setHeaderPollLimit(int ticks) { m_headerPollLimit = ticks; }

    // Name of the file an XModem receive (which carries no name) is written to.
    static QString xmodemFileName() { return QStringLiteral("xmodem-receive.bin"); }

signals:
    void activeChanged();
    void statusChanged();
    void countChanged();
    void totalChanged();

    void bufferReceived(QByteArray ba);
    void complete();
    void timeout(QString result);
    void error(QString result);
    void canceled();

public slots:
    void initiateReceive(bool ymodem = true);
    void cancel();

    void onDataReceived(QByteArray ba);
    void onTimer();
    void onIoError(QString result);

private:
    enum class Check { Accepted, Repeated, Rejected, Failed };
    Check checkBlock(QByteArray *data);
    void handleHeader();
    void handleDataBlock(int blockLength);
    bool openFile(const QByteArray &headerData);
    void acceptData(const QByteArray &data);
    void flushXmodemHeld(bool atEnd);
    void nakBlock();
    void sendByte(char c);
    void sendBytes(const QByteArray &bytes);
    void writeCancel();
    void fail(const QString &text, bool withCancel);
    void finish();
    void closeFile();
    void connectIo();
    void disconnectIo();
    int intervalMs() const;
    QString targetDirectory() const;
    TIOClient *ioClient() const;
    char pollByte() const;

    void setActive(bool b);
    void setStatus(const QString &s);
    void setCount(int i);
    void setTotal(int i);

    bool m_active = false;
    QString m_status;
    int m_count = 0;
    int m_total = 0;
    bool m_ymodem = true;
    State m_state = State::WaitHeader;
    quint8 m_expectedBlock = 0;
    bool m_canceled = false;
    int m_retries = 0;
    int m_headerPolls = 0;
    QPointer<TIOClient> m_ioOverride;
    TIOClient *m_io = nullptr;
    QTimer m_timer;
    QByteArray m_buffer;
    QByteArray m_cancelString;
    QList<QFileInfo> m_files;
    QFile m_file;                 // the current file, open while its blocks arrive
    bool m_sizeKnown = false;     // the header announced a size: padding beyond it is dropped
    qint64 m_written = 0;         // data bytes kept for the current file
    QByteArray m_xmodemHeld;      // last XModem block, held back until it is known whether it is the last
    int m_intervalOverrideMs = 0;
    int m_headerPollLimit = 12;
    QString m_targetDir;
    QVector<QMetaObject::Connection> m_connections;
};
