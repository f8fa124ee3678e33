/*
 * Runs received bytes through a small state machine: each line starts in Key, the first "=" picks
 * PlainValue or SecretValue, and a line end returns to Key. The state stays in the members between
 * calls, so one stream must get the chunks of one text in order. TSecretMask judges the finished
 * key.
 */
#include "tsecretlinestream.h"

#include "tsecretmask.h"

#include <QString>

namespace {
bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}
} // namespace

QByteArray TSecretLineStream::feed(const QByteArray &chunk)
{
    QByteArray out;
    const char *p = chunk.constData();
    const int n = chunk.size();
    for (int i = 0; i < n; ++i) {
        const char c = p[i];
        if (isLineEnd(c)) {
            // The mask has to go out before the line end to stay on its own line. For CR LF, the
            // LF finds the state already cleared and adds nothing.
            endLine(out);
            out.append(c);
            continue;
        }
        switch (m_state) {
        case State::Key:
            out.append(c);
            if (c == '=') {
                m_state = isSecretKeyPart() ? State::SecretValue : State::PlainValue;
                m_key.clear();
            } else if (c == '!' && !m_sawBang) {
                // The key part begins here; what stood in front of it no longer counts.
                m_sawBang = true;
                // Forgets an overlong front text: 2000 prompt bytes and then "!NAME=" are judged
                // by "!NAME" alone.
                m_keyTooLong = false;
                m_key = QByteArray(1, c);
            } else if (m_keyTooLong || m_key.size() >= MaxKeyBytes) {
                // Byte 1025 of a key part sets this flag, which then keeps m_key empty until a
                // first "!" or the line end.
                m_keyTooLong = true;
                m_key.clear();
            } else {
                m_key.append(c);
            }
            break;
        case State::SecretValue:
            m_hasValue = true;
            break;
        case State::PlainValue:
            out.append(c);
            break;
        }
    }
    return out;
}

QByteArray TSecretLineStream::flush()
{
    QByteArray out;
    endLine(out);
    return out;
}

void TSecretLineStream::clear()
{
    m_state = State::Key;
    m_key.clear();
    m_sawBang = false;
    m_keyTooLong = false;
    m_hasValue = false;
}

bool TSecretLineStream::isSecretKeyPart() const
{
    if (m_keyTooLong)
        return true;
    // Keys are ASCII; Latin-1 reads every byte as one character, NUL included.
    const QString key = TSecretMask::settingKey(QString::fromLatin1(m_key.constData(), m_key.size()));
    return !key.isEmpty() && TSecretMask::isSecretKey(key);
}

QByteArray TSecretLineStream::mask(const QByteArray &text)
{
    TSecretLineStream stream;
    QByteArray shown = stream.feed(text);
    shown += stream.flush();
    return shown;
}

void TSecretLineStream::endLine(QByteArray &out)
{
    if (m_state == State::SecretValue && m_hasValue)
        out.append(TSecretMask::maskedText().toLatin1());
    clear();
}
