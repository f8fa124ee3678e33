#include "tdeferredsecret.h"

#include <QMutex>
#include <QMutexLocker>

struct TDeferredSecret::State
{
    QMutex mutex;
    std::function<QString()> fetch; // cleared once it has run
    QString text;
};

TDeferredSecret::TDeferredSecret(const QString &text)
{
    if (!text.isEmpty()) {
        m_state = std::make_shared<State>();
        m_state->text = text;
    }
}

TDeferredSecret TDeferredSecret::fetchedBy(std::function<QString()> fetch)
{
    TDeferredSecret secret;
    if (fetch) {
        secret.m_state = std::make_shared<State>();
        secret.m_state->fetch = std::move(fetch);
    }
    return secret;
}

QString TDeferredSecret::text() const
{
    if (!m_state)
        return QString();
    QMutexLocker lock(&m_state->mutex);
    if (m_state->fetch) {
        // Held under the lock: a second reader of another copy waits for this answer instead of asking again.
        m_state->text = m_state->fetch();
        m_state->fetch = nullptr;
    }
    return m_state->text;
}

bool TDeferredSecret::isFetched() const
{
    if (!m_state)
        return true;
    QMutexLocker lock(&m_state->mutex);
    return !m_state->fetch;
}

bool operator==(const TDeferredSecret &a, const TDeferredSecret &b)
{
    if (a.m_state == b.m_state)
        return true;
    return a.text() == b.text();
}
