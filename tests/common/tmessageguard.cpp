#include "tmessageguard.h"

#include <QCoreApplication>
#include <QThread>
#include <QtTest>

namespace {
TMessageGuard *g_guard = nullptr;
// Messages come from any thread (a QML image loader asking the sensors database, the I/O thread): the guard a
// message reaches must stay alive until the message has been taken, so the guard's end waits for a message
// being taken in another thread, and a message arriving after it finds no guard.
QRecursiveMutex g_guardLock;
thread_local bool t_inGuard = false;
}

TMessageGuard::TMessageGuard()
{
    QMutexLocker lock(&g_guardLock);
    g_guard = this;
    m_previous = qInstallMessageHandler(&TMessageGuard::handler);
}

TMessageGuard::~TMessageGuard()
{
    QMutexLocker lock(&g_guardLock);
    const QtMessageHandler current = qInstallMessageHandler(m_previous);
    if (current != &TMessageGuard::handler)
        qInstallMessageHandler(current); // someone installed on top of us; leave theirs in force
    if (g_guard == this)
        g_guard = nullptr;
}

void TMessageGuard::expect(const QRegularExpression &pattern)
{
    QMutexLocker lock(&m_mutex);
    m_expected << pattern;
}

QStringList TMessageGuard::unexpected() const
{
    QMutexLocker lock(&m_mutex);
    return m_unexpected;
}

void TMessageGuard::clear()
{
    QMutexLocker lock(&m_mutex);
    m_unexpected.clear();
}

bool TMessageGuard::isWatched(QtMsgType type, const char *category, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return false;
    const QByteArray cat(category ? category : "");
    if (cat.startsWith("quillmar.") || cat == "qml" || cat.startsWith("qt.qml") || cat == "js")
        return true;
    // Engine messages (binding errors, missing properties, failed loads) name the document and line.
    static const QRegularExpression qmlSource(QStringLiteral("(qrc:|file:)\\S*\\.qml(:\\d+)?"));
    return message.contains(qmlSource) || message.contains(QLatin1String("QQmlApplicationEngine failed"));
}

void TMessageGuard::handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (t_inGuard)
        return;
    t_inGuard = true;
    QMutexLocker lock(&g_guardLock);
    if (TMessageGuard *guard = g_guard) {
        guard->take(type, context, message);
        if (guard->m_previous)
            guard->m_previous(type, context, message);
    }
    t_inGuard = false;
}

void TMessageGuard::take(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!isWatched(type, context.category, message))
        return;
    bool failNow = false;
    {
        QMutexLocker lock(&m_mutex);
        for (int i = 0; i < m_expected.size(); ++i) {
            if (m_expected.at(i).match(message).hasMatch()) {
                m_expected.removeAt(i);
                return;
            }
        }
        m_unexpected << QStringLiteral("%1: %2").arg(QLatin1String(context.category ? context.category : ""),
                                                     message);
        failNow = QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread()
                  && QTest::currentTestFunction();
    }
    if (failNow)
        QTest::qFail(qPrintable(QStringLiteral("Unexpected message: ") + message), __FILE__, __LINE__);
}
