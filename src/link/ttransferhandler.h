#pragma once

#include "tioclient.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

// One raw block transfer to or from the connected station over the application's one I/O client: no framing,
// no block numbers, no checksum. The station command before the transfer announces the size; the transfer
// streams bytes, keeps progress and watches time-outs. Lives in the main thread and has no QObject parent:
// the owner creates and deletes it. A started transfer ends with exactly one of complete(), error() or
// canceled(); an error is always the last signal.
class TTransferHandler : public QObject
{
    Q_OBJECT

public:
    TTransferHandler();
    ~TTransferHandler() override;

    // Up to this total, progress is counted in bytes; above it in kilobytes (1024 bytes).
    static constexpr qint64 SmallTransferBytes = 10000;
    // The progress of count of total bytes as the program shows it: "%1/%2 bytes" up to SmallTransferBytes,
    // "%1/%2 kB" above, and the count alone in bytes when the total is not known (0 or less). In the user's
    // locale.
    static QString progressText(qint64 count, qint64 total);

    virtual QByteArray data() const;
    virtual void setData(const QByteArray &ba);

    QString status() const { return m_status; }
    QString status2() const { return m_status2; }
    int count() const { return m_count; }
    int total() const { return m_total; }

    void setStatus(const QString &s);
    void setCount(int i);
    void setTotal(int i);

    // Seam: the I/O client to use (default: the application's one).
    void setIoClient(TIOClient *io) { m_ioOverride = io; }

    // Whether the transfer ended because the link failed under it (an I/O error, the link going down, or no
    // link to start on), rather than by a time-out, the station or the user; cleared when a transfer starts.
    bool linkLost() const { return m_linkLost; }

signals:
    void statusChanged(QString s);
    void status2Changed(QString s);
    void countChanged(int i);
    void totalChanged(int i);

    void complete();
    void error(QString result);
    void canceled();

public slots:
    virtual void initiateTransfer();
    virtual void cancel();
    virtual void onDataReceived(QByteArray ba) = 0;
    virtual void onBytesWritten(qlonglong i) = 0;
    virtual void onIoError(QString result);
    virtual void onIoDisconnect();

protected:
    virtual void connectIo();
    virtual void disconnectIo();
    // Stops the kind's timers; called before every report of an error.
    virtual void stopTimers() {}

    void updateStatus2();
    void setStatus2(const QString &s);
    bool ioConnected() const;
    // Whether the transfer still listens to the link. Signals queued before disconnectIo can still arrive;
    // they must not reach an ended transfer.
    bool listening() const { return !m_connections.isEmpty(); }
    void reportError(const QString &text);
    void write(const QByteArray &ba);
    TIOClient *ioClient() const;

    TIOClient *m_io = nullptr;
    bool m_cancelRequested = false;
    bool m_linkLost = false;
    QString m_errorText;
    QByteArray m_data;
    QVector<QMetaObject::Connection> m_connections;

private:
    QString m_status;
    QString m_status2;
    int m_count = 0;
    int m_total = 0;
    QPointer<TIOClient> m_ioOverride;
};
