#pragma once

#include <QByteArray>
#include <QString>

struct z_stream_s;

// Incremental zlib decompressor of one compressed MRV reply (a zlib stream: two-byte header, deflate data,
// Adler-32 check). Compressed bytes are fed as they arrive; the inflated bytes collect until taken. The stream
// ends at its own end: bytes fed after that are not inflated but kept apart (the reply's end marker follows the
// stream), and a fresh stream begins only after reset(). Main thread; one reply at a time.
class TMrvInflater
{
public:
    TMrvInflater() = default;
    ~TMrvInflater();
    TMrvInflater(const TMrvInflater &) = delete;
    TMrvInflater &operator=(const TMrvInflater &) = delete;

    // Inflates as far as the bytes go, in 4096-byte output steps. Nothing is done after an error.
    void feed(const QByteArray &bytes);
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
    QByteArray m_output;
    QByteArray m_trailing;
    qint64 m_bytesIn = 0;
    qint64 m_bytesOut = 0;
};
