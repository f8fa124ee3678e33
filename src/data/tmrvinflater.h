#pragma once

#include <QByteArray>
#include <QString>

struct z_stream_s;

// Incremental zlib decompressor of one compressed MRV reply (a zlib stream: two-byte header, deflate data,
// Adler-32 check). Compressed bytes are fed as they arrive; the inflated bytes collect until taken. The stream
// ends at its own end: bytes fed after that are not inflated but kept apart (the reply's end marker follows the
// stream), and a fresh stream begins only after reset(). Bytes may also be queued and inflated a step at a time
// (inflateStep), so that a reply that arrived whole is inflated in pieces between which the caller decodes and
// the event loop runs. Main thread; one reply at a time.
class TMrvInflater
{
public:
    TMrvInflater() = default;
    ~TMrvInflater();
    TMrvInflater(const TMrvInflater &) = delete;
    TMrvInflater &operator=(const TMrvInflater &) = delete;

    // Queues the bytes and inflates everything queued, in 4096-byte output steps. Nothing is done after an error.
    void feed(const QByteArray &bytes);
    // Queues the bytes without inflating them.
    void queue(const QByteArray &bytes);
    // Inflates queued bytes until about maxOutput bytes came out, the queue is empty, the stream ended or an
    // error; false when it made no progress.
    bool inflateStep(int maxOutput);
    // Whether queued bytes wait to be inflated.
    bool hasQueued() const { return m_inputAt < m_input.size(); }
    QByteArray takeOutput();
    int outputSize() const { return m_output.size(); }
    // Bytes that followed the end of the stream.
    QByteArray takeTrailing();

    bool isFinished() const { return m_finished; }
    bool hasError() const { return !errorText().isEmpty(); }
    // Last zlib result (0 after reset).
    int status() const { return m_status; }
    // The error of the last zlib result, empty when it was none.
    QString errorText() const;
    // Compressed and inflated byte counts of the current stream.
    qint64 bytesIn() const { return m_bytesIn; }
    qint64 bytesOut() const { return m_bytesOut; }

    void reset();

private:
    void endStream();

    z_stream_s *m_stream = nullptr;
    int m_status = 0;
    bool m_finished = false;
    QByteArray m_input; // queued compressed bytes, the first m_inputAt of them consumed
    int m_inputAt = 0;
    QByteArray m_output;
    QByteArray m_trailing;
    qint64 m_bytesIn = 0;
    qint64 m_bytesOut = 0;
};
