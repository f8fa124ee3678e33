/*
 * Connects one lambda to each client signal a test cares about and turns the arrivals into plain
 * lists and counters. The lambdas run only while the main thread processes events, so a test has
 * to wait on the event loop before it reads them. The history queries look at the chunk list
 * alone, which follows the client's history signals and not clear().
 */
#include "tioclientprobe.h"

#include "tioclient.h"

TIOClientProbe::TIOClientProbe(TIOClient *client, QObject *parent)
    : QObject(parent)
    , m_client(client)
{
    // The probe lives in the main thread, so each connection below is queued from the I/O thread.
    QObject::connect(client, &TIOClient::connected, this, [this] {
        ++connectedCount;
        events << QStringLiteral("connected");
    });
    QObject::connect(client, &TIOClient::disconnected, this, [this] {
        ++disconnectedCount;
        events << QStringLiteral("disconnected");
    });
    QObject::connect(client, &TIOClient::readReady, this, [this] {
        ++readyCount;
        events << QStringLiteral("readyRead");
        // The buffer is taken when this lambda runs, not when the signal was emitted. With
        // takeOnReady off, readyCount still grows but replies does not.
        if (takeOnReady)
            replies << m_client->takeBuffer();
    });
    QObject::connect(client, &TIOClient::error, this, [this](const QString &s) {
        errors << s;
        events << QStringLiteral("error:") + s;
    });
    QObject::connect(client, &TIOClient::restartTimer, this, [this] { events << QStringLiteral("restartTimer"); });
    QObject::connect(client, &TIOClient::dataReceived, this, [this](const QByteArray &ba) { received += ba; });
    QObject::connect(client, &TIOClient::bytesWritten, this, [this](qlonglong n) { bytesWritten += n; });
    QObject::connect(client, &TIOClient::historyReset, this, [this] { history.clear(); });
    QObject::connect(client, &TIOClient::historyRx, this, [this](const QByteArray &ba) { history.append({true, ba}); });
    QObject::connect(client, &TIOClient::historyTx, this, [this](const QByteArray &ba) { history.append({false, ba}); });
}

// Each chunk is searched on its own, so a text split over two chunks, "O" then "K", is not found
// as "OK".
bool TIOClientProbe::historyContains(const QByteArray &needle) const
{
    for (const HistoryChunk &c : history) {
        if (c.data.contains(needle))
            return true;
    }
    return false;
}

bool TIOClientProbe::rxHistoryContains(const QByteArray &needle) const
{
    for (const HistoryChunk &c : history) {
        if (c.rx && c.data.contains(needle))
            return true;
    }
    return false;
}

// Compares whole chunks: "OK" does not match a chunk "OK\r\n".
bool TIOClientProbe::historyHolds(const QByteArray &chunk) const
{
    for (const HistoryChunk &c : history) {
        if (c.data == chunk)
            return true;
    }
    return false;
}

// Leaves history and takeOnReady as they are.
void TIOClientProbe::clear()
{
    events.clear();
    replies.clear();
    received.clear();
    errors.clear();
    bytesWritten = 0;
    connectedCount = disconnectedCount = readyCount = 0;
}
