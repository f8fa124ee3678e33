/*
 * Asks the freedesktop screen saver service over D-Bus to hold off the screen saver, and gives
 * that hold back. The wish is kept apart from what the service has granted: setInhibited records
 * the wish and starts a request or a release, and the reply handler stores the cookie and checks
 * the wish again. The state is plain globals without a lock, so the calls and the reply must run
 * on one thread.
 */
#include "tsleepinhibitor.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>

namespace {
const QLoggingCategory &lcPlatform()
{
    static const QLoggingCategory category("quillmar.platform");
    return category;
}

const char *const kService = "org.freedesktop.ScreenSaver";
const char *const kPath = "/org/freedesktop/ScreenSaver";
const char *const kInterface = "org.freedesktop.ScreenSaver";

QString g_connectionName;
bool g_wanted = false;
bool g_pending = false;
bool g_haveCookie = false;
uint g_cookie = 0;

QDBusConnection bus()
{
    return g_connectionName.isEmpty() ? QDBusConnection::sessionBus() : QDBusConnection(g_connectionName);
}

QDBusMessage method(const char *name)
{
    return QDBusMessage::createMethodCall(QLatin1String(kService), QLatin1String(kPath), QLatin1String(kInterface),
                                          QLatin1String(name));
}

void release()
{
    if (!g_haveCookie)
        return;
    // Cleared before the send, so that one cookie is given back only once. The service's answer is
    // not waited for.
    g_haveCookie = false;
    QDBusMessage call = method("UnInhibit");
    call << g_cookie;
    bus().send(call);
    qCDebug(lcPlatform) << "preventSleep: screen saver allowed again";
}

void requestInhibit(const QString &reason)
{
    QDBusConnection connection = bus();
    if (!connection.isConnected()) {
        qCDebug(lcPlatform) << "preventSleep: no session bus, nothing inhibited";
        return;
    }
    QDBusMessage call = method("Inhibit");
    call << QCoreApplication::applicationName() << reason;
    g_pending = true;
    auto *watcher = new QDBusPendingCallWatcher(connection.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        g_pending = false;
        const QDBusPendingReply<uint> reply = *w;
        if (reply.isError()) {
            qCDebug(lcPlatform) << "preventSleep: screen saver service not available:" << reply.error().message();
            return;
        }
        g_cookie = reply.value();
        g_haveCookie = true;
        qCDebug(lcPlatform) << "preventSleep: screen saver inhibited";
        // The wish may have turned false while the call was pending. release() had no cookie to
        // send then, so the hold just granted is given back here.
        if (!g_wanted)
            release();
    });
}
}

void TSleepInhibitor::setInhibited(bool on, const QString &reason)
{
    if (on == g_wanted)
        return;
    g_wanted = on;
    if (on) {
        // On, off, on before the answer arrives sends no second request: the pending one serves
        // the last wish.
        if (!g_haveCookie && !g_pending)
            requestInhibit(reason);
    } else {
        release();
    }
}

bool TSleepInhibitor::isInhibited()
{
    return g_wanted;
}

void TSleepInhibitor::setConnectionName(const QString &name)
{
    g_connectionName = name;
}
