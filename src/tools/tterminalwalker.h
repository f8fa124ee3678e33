#pragma once

#include "tutf8stream.h"

#include <QByteArray>
#include <QString>

// The walk over the bytes the terminal has received and not yet shown, handing them out as text pieces:
// - a line feed and a zero byte are dropped (carriage returns stay and end the lines);
// - an end of text (ETX, the end of a station's reply) ends the line when the reply left it open, so that the
//   next reply does not run on after it; it is not shown itself;
// - an escape is dropped with the two bytes after it (a cursor key's echo), also when the sequence is cut by
//   the end of what has arrived: the rest is dropped from what comes next;
// - a backspace ends a piece: the piece before it is handed out first, then the backspace alone ("\b"), so the
//   page can take back one character;
// - the rest is read as UTF-8; a character cut by the end of what has arrived is finished with what comes next,
//   and one cut off by a backspace is dropped.
// The walk keeps its place in the pending bytes, so handing out a piece costs no more than the piece.
// A plain value class; the terminal guards it with its lock.
class TTerminalWalker
{
public:
    void reserve(int bytes) { m_pending.reserve(bytes); }
    void append(const QByteArray &bytes);
    // The next piece; empty when nothing more is pending (bytes that do not yet make a character stay).
    QString next();
    // Forgets everything pending, a cut escape sequence and a cut character.
    void clear();

private:
    QByteArray takePiece();

    QByteArray m_pending;
    int m_pos = 0;        // the bytes before it have been handed out
    int m_escapeSkip = 0; // bytes of an escape sequence still to drop
    bool m_lineEnded = true; // the last character handed out ended a line (or nothing was handed out yet)
    TUtf8Stream m_text;
};
