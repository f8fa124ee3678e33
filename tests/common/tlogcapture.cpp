/*
 * Puts a static function in place as Qt's process-wide message handler; it finds the living
 * capture through a global pointer, stores the text under a mutex and then forwards the message.
 */
#include "tlogcapture.h"

#include <atomic>

namespace {
std::atomic<TLogCapture *> g_capture{nullptr};
}

TLogCapture::TLogCapture()
{
    // Set before the handler goes in, as a message that finds no capture is dropped, not
    // forwarded.
    g_capture = this;
    m_previous = qInstallMessageHandler(&TLogCapture::handler);
}

TLogCapture::~TLogCapture()
{
    qInstallMessageHandler(m_previous);
    g_capture = nullptr;
}

void TLogCapture::handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    TLogCapture *self = g_capture;
    if (!self)
        return;
    {
        QMutexLocker lock(&self->m_mutex);
        self->m_lines << message;
    }
    // Forwarded with the mutex released, so the previous handler may itself call lines().
    if (self->m_previous)
        self->m_previous(type, context, message);
}

QStringList TLogCapture::lines() const
{
    QMutexLocker lock(&m_mutex);
    return m_lines;
}

bool TLogCapture::contains(const QString &text) const
{
    QMutexLocker lock(&m_mutex);
    for (const QString &line : m_lines) {
        if (line.contains(text))
            return true;
    }
    return false;
}

void TLogCapture::clear()
{
    QMutexLocker lock(&m_mutex);
    m_lines.clear();
}
