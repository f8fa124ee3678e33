#pragma once

#include "tutf8stream.h"

#include <QByteArray>
#include <QString>

// Reads the station's raw reply to an SDI-12 bus scan ("SDI FIND"), chunk by chunk as the link delivers it.
// Each chunk becomes the text the history shows: zero bytes dropped (they never cut the text), read as UTF-8
// with a character cut by a chunk boundary finished in the next chunk, line feeds removed. The scan is complete
// when the reply so far ends with the station's prompt "\r\n\r\n>"; in that chunk every ">" becomes the
// completion line. A reply so far that ends with "Enter Password" (any case) asks for the station password.
// Both endings are found across chunk boundaries. The ends it remembers belong to one scan: reset() at each
// start. A plain value class.
class TSdi12FindReader
{
public:
    struct Chunk
    {
        QString text;               // what the history shows
        bool complete = false;      // the scan has ended with this chunk
        bool passwordPrompt = false; // the station asks for its password
    };

    void reset();
    // completeLine replaces each ">" of the completing chunk (followed by a carriage return).
    Chunk feed(const QByteArray &bytes, const QString &completeLine);

private:
    QString m_promptTail;   // the last characters of the reply, line feeds kept
    QString m_passwordTail; // the last characters of the reply, line feeds removed
    TUtf8Stream m_text;
};
