#pragma once

#include <QByteArray>
#include <QString>

// Station text that arrives in pieces: each piece is read as far as it makes whole characters, and the start of
// a character cut off at its end is kept for the next piece. The text is read the way the command client reads a
// reply (TCmdClient::decodeReply): UTF-8 where the bytes form it, each byte of an invalid sequence as its Latin-1
// character, so a logger that keeps its names in Latin-1 ("Pegel S\xFCd 2") reads as it does on the pages; a NUL
// is kept as a character. The text read is the same however the bytes were cut. A plain value class.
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
