#pragma once

#include <QByteArray>
#include <QList>

// Hides secrets (the lines of an unstored command, such as a login a station echoes back) in received
// bytes before they reach the I/O history or a log line.
//
// It works on the stream, not on each chunk alone: a secret split over two chunks (a Bluetooth LE link
// delivers 20 bytes at a time) is still recognised, because the end of a chunk that could be the start of
// a secret is held back until the next chunk shows whether it is one; so is a complete secret that could
// be the start of a longer one (a password holding the user name). The same bytes show the same way
// however they arrive. flush() hands out what is held, masked, when the stream ends or the secrets change.
// Not thread-safe; the owner serialises the calls.
class TStreamMasker
{
public:
    static const QByteArray Hidden; // "<hidden>"

    // Replaces the secrets; bytes held for the old ones must have been flushed first.
    void setSecrets(const QList<QByteArray> &secrets);
    const QList<QByteArray> &secrets() const { return m_secrets; }

    // The part of held + chunk that can be shown now, every secret in it replaced by "<hidden>".
    QByteArray feed(const QByteArray &chunk);
    // What is held back, as "<hidden>" (it is the start of a secret); empty when nothing is held.
    QByteArray flush();
    bool isHolding() const { return !m_held.isEmpty(); }

    // bytes with every complete occurrence of each secret replaced by "<hidden>" (left to right, the
    // longest secret first where two start at one place).
    static QByteArray mask(const QByteArray &bytes, const QList<QByteArray> &secrets);

private:
    QList<QByteArray> m_secrets;
    QByteArray m_held;
};
