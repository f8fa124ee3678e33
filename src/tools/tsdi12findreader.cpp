/*
 * Decodes a scan reply piece by piece and spots its two fixed endings by keeping only as many
 * trailing characters as each ending has.
 */
#include "tsdi12findreader.h"

namespace {
const QString kPromptEnd = QStringLiteral("\r\n\r\n>");
const QString kPasswordPrompt = QStringLiteral("Enter Password");

QString keepLast(const QString &text, int count)
{
    return text.size() > count ? text.right(count) : text;
}
}

void TSdi12FindReader::reset()
{
    m_promptTail.clear();
    m_passwordTail.clear();
    m_text.reset();
}

TSdi12FindReader::Chunk TSdi12FindReader::feed(const QByteArray &bytes, const QString &completeLine)
{
    QByteArray kept = bytes;
    kept.replace('\0', QByteArray());
    const QString decoded = m_text.decode(kept);
    Chunk chunk;
    chunk.text = decoded;
    chunk.text.remove(QLatin1Char('\n'));

    // Taken from the text with its line feeds, which the prompt contains: "\r\n\r" and then "\n>"
    // in the next chunk make a match.
    m_promptTail = keepLast(m_promptTail + decoded, kPromptEnd.size());
    if (m_promptTail == kPromptEnd) {
        chunk.text.replace(QLatin1Char('>'), completeLine + QLatin1Char('\r'));
        chunk.complete = true;
        return chunk;
    }
    m_passwordTail = keepLast(m_passwordTail + chunk.text, kPasswordPrompt.size());
    chunk.passwordPrompt = m_passwordTail.compare(kPasswordPrompt, Qt::CaseInsensitive) == 0;
    return chunk;
}
