#include "tstreammasker.h"

#include <algorithm>

const QByteArray TStreamMasker::Hidden = QByteArrayLiteral("<hidden>");

namespace {
// Finds the next occurrence of any secret at or after from: its position and length (-1, 0 when none).
QPair<int, int> nextSecret(const QByteArray &bytes, int from, const QList<QByteArray> &secrets)
{
    int best = -1;
    int length = 0;
    for (const QByteArray &secret : secrets) {
        if (secret.isEmpty())
            continue;
        const int at = bytes.indexOf(secret, from);
        if (at < 0)
            continue;
        if (best < 0 || at < best || (at == best && secret.size() > length)) {
            best = at;
            length = secret.size();
        }
    }
    return {best, length};
}

// Masks bytes and reports where the last masked secret ended (0 when none).
QByteArray maskTracked(const QByteArray &bytes, const QList<QByteArray> &secrets, int *lastEnd)
{
    QByteArray out;
    int pos = 0;
    *lastEnd = 0;
    for (;;) {
        const QPair<int, int> hit = nextSecret(bytes, pos, secrets);
        if (hit.first < 0)
            break;
        out.append(bytes.constData() + pos, hit.first - pos);
        out.append(TStreamMasker::Hidden);
        pos = hit.first + hit.second;
        *lastEnd = pos;
    }
    if (pos == 0)
        return bytes;
    out.append(bytes.constData() + pos, bytes.size() - pos);
    return out;
}
}

void TStreamMasker::setSecrets(const QList<QByteArray> &secrets)
{
    m_secrets.clear();
    for (const QByteArray &secret : secrets) {
        if (!secret.isEmpty())
            m_secrets.append(secret);
    }
}

QByteArray TStreamMasker::mask(const QByteArray &bytes, const QList<QByteArray> &secrets)
{
    int lastEnd = 0;
    return maskTracked(bytes, secrets, &lastEnd);
}

QByteArray TStreamMasker::feed(const QByteArray &chunk)
{
    if (m_secrets.isEmpty() && m_held.isEmpty())
        return chunk;
    const QByteArray text = m_held + chunk;
    m_held.clear();
    // Occurrences are found in the whole text first, so a held tail never takes bytes of a secret that is
    // already complete.
    int lastEnd = 0;
    maskTracked(text, m_secrets, &lastEnd);
    int hold = 0;
    for (const QByteArray &secret : qAsConst(m_secrets)) {
        const int longest = std::min(int(secret.size()) - 1, int(text.size()) - lastEnd);
        for (int k = longest; k > hold; --k) {
            if (text.endsWith(QByteArray::fromRawData(secret.constData(), k))) {
                hold = k;
                break;
            }
        }
    }
    m_held = text.right(hold);
    return mask(text.left(text.size() - hold), m_secrets);
}

QByteArray TStreamMasker::flush()
{
    if (m_held.isEmpty())
        return QByteArray();
    m_held.clear();
    return Hidden;
}
