#include "tsecretlinestream.h"

#include "tsecretmask.h"

#include <QString>

QByteArray TSecretLineStream::feed(const QByteArray &chunk)
{
    QByteArray data = m_held + chunk;
    m_held.clear();
    int tail = qMax(data.lastIndexOf('\r'), data.lastIndexOf('\n')) + 1;
    if (tail < data.size() && data.at(tail) == '!' && data.size() - tail <= MaxHeldBytes) {
        m_held = data.mid(tail);
        data.truncate(tail);
    }
    return maskLines(data);
}

QByteArray TSecretLineStream::flush()
{
    const QByteArray held = maskLines(m_held);
    m_held.clear();
    return held;
}

// Only text that holds a setting line goes through the (text) mask; everything else keeps its exact bytes.
QByteArray TSecretLineStream::maskLines(const QByteArray &text)
{
    if (!text.contains('!') || !text.contains('='))
        return text;
    const QString decoded = QString::fromUtf8(text);
    const QString masked = TSecretMask::maskCommandText(decoded);
    return masked == decoded ? text : masked.toUtf8();
}
