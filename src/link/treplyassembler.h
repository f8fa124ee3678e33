#pragma once

#include <QByteArray>
#include <QList>

// Collects what a station sends and decides when a reply is complete. Plain data, no locking and no
// signals: the I/O client holds one under its buffer lock, and tests, benchmarks and fuzzers drive one
// directly.
//
// A reply is complete when the buffer ends with one of the terminators (tried last-added first; the
// matched ending is removed), or, failing that, when the buffer holds one of the response patterns
// anywhere (nothing removed). Telnet option offers (0xFF 0xFB 0x01 and 0xFF 0xFB 0x03) at the start of the
// buffer are dropped first, however many there are, so an offer's option byte 0x03 is never taken for the
// ETX that ends a reply.
//
// Cost: each arrival looks at the end of the buffer for the terminators and searches only the bytes not
// searched before for the patterns, so assembling a reply is linear in its size.
class TReplyAssembler
{
public:
    enum class Completion { None, Terminator, Pattern };

    static constexpr int ReserveSize = 2048;

    TReplyAssembler();

    // Appends chunk to the buffer; nothing is looked at yet.
    void append(const QByteArray &chunk) { m_buffer.append(chunk); }
    // Drops leading telnet offers and looks for the end of a reply. With skipPatterns (a modem that said
    // NO CARRIER) a missing terminator is not made up for by a pattern.
    Completion check(bool skipPatterns = false);

    // The buffer as it is, leaving it empty.
    QByteArray take();
    void clear();
    const QByteArray &buffer() const { return m_buffer; }

    void addTerminator(const QByteArray &t);
    void removeTerminator(const QByteArray &t);
    void resetTerminators();
    QList<QByteArray> terminators() const { return m_terminators; }
    void addResponsePattern(const QByteArray &p);
    void clearResponsePatterns();
    bool hasResponsePatterns() const { return !m_patterns.isEmpty(); }

    static bool startsWithTelnetOffer(const QByteArray &bytes);

private:
    void forgetPatternSearch();

    QList<QByteArray> m_terminators;
    QList<QByteArray> m_patterns;
    QByteArray m_buffer;
    // The buffer before m_scanFrom has been searched for every pattern.
    int m_scanFrom = 0;
    // End (exclusive) of the pattern found, -1 when none; a pattern a terminator cut off no longer counts.
    int m_foundEnd = -1;
};
