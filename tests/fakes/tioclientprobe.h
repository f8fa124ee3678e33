#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>

class TIOClient;

// Watches an I/O client from the main thread: every result signal arrives queued here and is recorded in
// order, so tests read the records without racing the I/O thread. On readReady the probe takes the buffer
// itself (takeOnReady, default true), as a consumer would.
class TIOClientProbe : public QObject
{
    Q_OBJECT

public:
    explicit TIOClientProbe(TIOClient *client, QObject *parent = nullptr);

    // "connected", "disconnected", "readyRead", "error:<text>", "restartTimer" in arrival order.
    QStringList events;
    QList<QByteArray> replies;   // buffers taken at readReady
    QByteArray received;         // all dataReceived chunks
    QStringList errors;
    qlonglong bytesWritten = 0;
    int connectedCount = 0;
    int disconnectedCount = 0;
    int readyCount = 0;
    bool takeOnReady = true;

    // The I/O history as the client announced it (reset clears it): each written or received chunk in order.
    struct HistoryChunk
    {
        bool rx = false;
        QByteArray data;
    };
    QList<HistoryChunk> history;
    bool historyContains(const QByteArray &needle) const;
    bool rxHistoryContains(const QByteArray &needle) const;
    bool historyHolds(const QByteArray &chunk) const;

    void clear();

private:
    TIOClient *m_client;
};
