#pragma once

#include <QByteArray>
#include <QString>

// UTF-8 text that arrives in pieces: each piece is read as far as it makes whole characters, and the start of
// a character cut off at its end is kept for the next piece. Bytes that are no UTF-8 read as U+FFFD, byte by
// byte, so the text read is the same however the bytes were cut. A plain value class.
class TUtf8Stream
{
public:
    QString decode(const QByteArray &bytes);
    // Forgets a character that was cut off.
    void reset() { m_carry.clear(); }

    // How many bytes at the end of bytes are the start of a character whose other bytes have not come yet.
    static int incompleteTail(const QByteArray &bytes);

private:
    QByteArray m_carry;
};
