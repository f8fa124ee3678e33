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

// The first place at or after from where a secret starts and the bytes end before it does (-1 when none): what
// follows there could still turn out to be that secret.
int firstOpenStart(const QByteArray &bytes, int from, const QList<QByteArray> &secrets)
{
    int longest = 0;
    for (const QByteArray &secret : secrets)
        longest = std::max(longest, int(secret.size()));
    for (int at = std::max(from, int(bytes.size()) - longest + 1); at < bytes.size(); ++at) {
        const int left = bytes.size() - at;
        for (const QByteArray &secret : secrets) {
            if (secret.size() > left && secret.startsWith(QByteArray::fromRawData(bytes.constData() + at, left)))
                return at;
        }
    }
    return -1;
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
    QByteArray out;
    int pos = 0;
    for (QPair<int, int> hit = nextSecret(bytes, pos, secrets); hit.first >= 0;
         hit = nextSecret(bytes, pos, secrets)) {
        out.append(bytes.constData() + pos, hit.first - pos);
        out.append(Hidden);
        pos = hit.first + hit.second;
    }
    if (pos == 0)
        return bytes;
    out.append(bytes.constData() + pos, bytes.size() - pos);
    return out;
}

// Decides the text as mask() decides the whole stream, as far as it can be decided now. A complete secret is
// masked only when no secret that starts at or before it is still open: "field" may be the start of the
// password "field2025", so it waits; otherwise a cut after "field" would show "<hidden>2025". What precedes the
// first open start can be part of no secret and goes out; the rest is held (shorter than the longest secret).
QByteArray TStreamMasker::feed(const QByteArray &chunk)
{
    if (m_secrets.isEmpty() && m_held.isEmpty())
        return chunk;
    const QByteArray text = m_held + chunk;
    m_held.clear();
    QByteArray out;
    int pos = 0;
    for (;;) {
        const int open = firstOpenStart(text, pos, m_secrets);
        const QPair<int, int> hit = nextSecret(text, pos, m_secrets);
        if (hit.first < 0 || (open >= 0 && open <= hit.first)) {
            const int end = open < 0 ? text.size() : open;
            out.append(text.constData() + pos, end - pos);
            m_held = text.mid(end);
            return out;
        }
        out.append(text.constData() + pos, hit.first - pos);
        out.append(Hidden);
        pos = hit.first + hit.second;
    }
}

QByteArray TStreamMasker::flush()
{
    if (m_held.isEmpty())
        return QByteArray();
    m_held.clear();
    return Hidden;
}
