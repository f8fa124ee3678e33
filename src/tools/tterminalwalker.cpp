#include "tterminalwalker.h"

void TTerminalWalker::append(const QByteArray &bytes)
{
    m_pending.append(bytes);
}

void TTerminalWalker::clear()
{
    m_pending.truncate(0);
    m_pos = 0;
    m_escapeSkip = 0;
    m_lineEnded = true;
    m_text.reset();
}

QByteArray TTerminalWalker::takePiece()
{
    const int n = m_pending.size();
    const char *p = m_pending.constData();
    int i = m_pos;
    QByteArray piece;
    piece.reserve(n - i);
    while (i < n) {
        const char c = p[i];
        if (m_escapeSkip > 0) {
            --m_escapeSkip;
            ++i;
            continue;
        }
        if (c == '\n' || c == '\0') {
            ++i;
            continue;
        }
        if (c == '\x03') {
            if (!m_lineEnded) {
                piece.append('\r');
                m_lineEnded = true;
            }
            ++i;
            continue;
        }
        if (c == '\x1B') {
            m_escapeSkip = 2;
            ++i;
            continue;
        }
        if (c == '\b') {
            if (piece.isEmpty()) {
                piece.append(c);
                m_lineEnded = false; // the page takes back a character: which one is not known here
                ++i;
            }
            break;
        }
        piece.append(c);
        m_lineEnded = c == '\r';
        ++i;
    }
    if (i >= n) {
        m_pending.truncate(0); // keeps the reserved room
        m_pos = 0;
    } else {
        m_pos = i;
    }
    return piece;
}

QString TTerminalWalker::next()
{
    // A piece that is only the first bytes of a character gives no text yet: go on with the next piece, so
    // that an empty answer always means that nothing is pending.
    for (;;) {
        const QByteArray piece = takePiece();
        if (piece.isEmpty())
            return QString();
        if (piece == "\b") {
            // A character the backspace cut off can never be finished.
            m_text.reset();
            return QStringLiteral("\b");
        }
        const QString text = m_text.decode(piece);
        if (!text.isEmpty())
            return text;
    }
}
