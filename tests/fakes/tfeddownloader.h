#pragma once

#include "tstationdownloader.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>

// A family downloader driven without a link, for tests and benchmarks: prepare() as a download would, then each
// tick() hands the next chunk to the family's poll (as if the I/O client had received it) and runs it. The
// command counts as written. Results arrive through the downloader's usual signals.
template <typename Family>
class TFedDownloader : public Family
{
public:
    QList<QByteArray> chunks;

    // Prepares the download (files, station, options) and remembers the log command as sent.
    bool begin(TDownloadOptions *options, QString *errorText = nullptr)
    {
        QString problem;
        const bool ok = this->prepare(options, &problem);
        if (errorText)
            *errorText = problem;
        if (ok)
            this->setLastCommand(this->logCommand());
        return ok;
    }
    // Runs the poll once with the next chunk (or none).
    void tick() { this->onTimer(); }
    // Runs the poll until the download ended or maxTicks passed; the number of ticks it took.
    int run(int maxTicks = 100000)
    {
        int ticks = 0;
        while (!this->hasEnded() && ticks < maxTicks) {
            this->onTimer();
            ++ticks;
        }
        return ticks;
    }
    // Runs the poll as the poll timer would, each tick given pollMs until the next is due, until the download
    // ended; the number of ticks, and the longest tick in ns.
    int runSliced(int pollMs, qint64 *longestNs)
    {
        int ticks = 0;
        *longestNs = 0;
        while (!this->hasEnded()) {
            slice(pollMs);
            QElapsedTimer timer;
            timer.start();
            this->onTimer();
            *longestNs = qMax(*longestNs, timer.nsecsElapsed());
            ++ticks;
        }
        return ticks;
    }
    // Polls from the event loop as a running download does, every intervalMs, until the download ends.
    void poll(int intervalMs)
    {
        QObject::connect(&this->pollTimer, &QTimer::timeout, this, [this] { this->pollTick(); });
        this->pollTimer.start(intervalMs);
    }
    // The poll timer runs with this interval (not connected): decoding yields once it is due.
    void slice(int intervalMs) { this->pollTimer.start(intervalMs); }
    QByteArray pending() const { return this->buffer; }
    bool ended() const { return this->hasEnded(); }
    bool endMarkerFound() const { return this->endFound; }
    QString lastCommandSent() const { return this->lastCommand(); }
    // Bytes written to the capture file so far (for the MRV family: the inflated text).
    qint64 capturedBytes() { return this->captureFile.size(); }

protected:
    QByteArray takeReceived() override { return chunks.isEmpty() ? QByteArray() : chunks.takeFirst(); }
    bool isCommandWritten() const override { return true; }
};
