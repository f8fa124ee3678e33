#pragma once

#include <QByteArray>
#include <QString>

// The bytes of a key and value setup text ("!KEY=value" lines ended by CR or LF), read and written one line at
// a time, so that one stray byte changes nothing beyond its own line.
//
// Written: each line in Latin-1, the character set the stations keep their setup in, wherever those bytes read
// back as the same text; otherwise in UTF-8 (a character Latin-1 cannot hold, or Latin-1 bytes that would read
// as UTF-8). Never a "?" in place of a character. Read: each line as UTF-8 where its bytes are UTF-8 that reads
// back as written, else as Latin-1. A label a station holds in UTF-8 ("Weir €1") thus goes back to it in the
// same bytes. Plain functions; any thread.
class TSetupTextCodec
{
public:
    // Up to the first NUL, a leading byte-order mark skipped.
    static QString decode(const QByteArray &bytes);
    static QString decodeLine(const QByteArray &bytes);
    static QString decodeLine(const char *data, int size);
    static QByteArray encode(const QString &text);
};
