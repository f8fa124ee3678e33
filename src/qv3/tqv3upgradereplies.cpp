/*
 * Turns what the station sends during an upgrade into verdicts. Transfer chunks gather in m_buffer
 * and are read line by line until one decides; takeRest then hands over what followed, and flash
 * chunks are judged singly, without the buffer.
 */
#include "tqv3upgradereplies.h"

#include <algorithm>

TQV3UpgradeReplies::Transfer TQV3UpgradeReplies::readTransferChunk(const QByteArray &chunk)
{
    m_buffer.append(chunk);
    int from = 0;
    Transfer result = Transfer::Pending;
    int end;
    while (result == Transfer::Pending && (end = m_buffer.indexOf("\r\n", std::max(from, m_searchFrom))) >= 0) {
        QByteArray raw = m_buffer.mid(from, end - from);
        from = end + 2;
        const int zero = raw.indexOf('\0');
        if (zero >= 0)
            raw.truncate(zero);
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty())
            continue;
        if (line.contains(QLatin1String("Upgrade is prepared"))) {
            result = Transfer::Prepared;
        } else if (line.startsWith(QLatin1String("received")) && line.endsWith(QLatin1String("bytes"))) {
            continue;
        } else {
            m_failureReason = line;
            result = Transfer::Failed;
        }
    }
    // Lines already read go even while the result is Pending, so m_searchFrom counts from the
    // shortened buffer.
    m_buffer.remove(0, from);
    // The next search starts where a CR LF could first complete: one byte back, for a CR at the very end.
    m_searchFrom = std::max(0, int(m_buffer.size()) - 1);
    return result;
}

QByteArray TQV3UpgradeReplies::takeRest()
{
    // An offset left from the old buffer would make the next search skip bytes of the new one.
    m_searchFrom = 0;
    QByteArray rest;
    rest.swap(m_buffer);
    return rest;
}

TQV3UpgradeReplies::Flash TQV3UpgradeReplies::readFlashChunk(const QByteArray &chunk)
{
    if (chunk.contains('\x03'))
        return Flash::EndOfText;
    if (chunk.contains('>'))
        return Flash::Prompt;
    return Flash::Other;
}

int TQV3UpgradeReplies::flashWaitSeconds(qint64 imageBytes)
{
    const qint64 s = imageBytes;
    // For 131072 bytes: 524 + 996 + 0 + 1550 = 3070, so 3 + 65 = 68.
    return int((s / 250 + 2 * (s / 263) + 1000 * ((s - 1) / 131072) + 1550) / 1000 + 65);
}
