#include "tsleepinhibitor.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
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

bool g_inhibited = false;
uint g_cookie = 0;
bool g_haveCookie = false;

bool serviceAvailable(const QDBusConnection &bus)
{
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QDBusReply<bool> reply = bus.interface()->isServiceRegistered(QLatin1String(kService));
    return reply.isValid() && reply.value();
}
}

void TSleepInhibitor::setInhibited(bool on, const QString &reason)
{
    if (on == g_inhibited)
        return;
    g_inhibited = on;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (on) {
        if (!serviceAvailable(bus)) {
            qCDebug(lcPlatform) << "preventSleep: no screen saver service on the session bus, nothing inhibited";
            return;
        }
        QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kService), QLatin1String(kPath),
                                                           QLatin1String(kInterface), QStringLiteral("Inhibit"));
        call << QCoreApplication::applicationName() << reason;
        const QDBusReply<uint> reply = bus.call(call, QDBus::Block, 2000);
        if (!reply.isValid()) {
            qCDebug(lcPlatform) << "preventSleep: inhibit failed:" << reply.error().message();
            return;
        }
        g_cookie = reply.value();
        g_haveCookie = true;
        qCDebug(lcPlatform) << "preventSleep: screen saver inhibited";
        return;
    }
    if (!g_haveCookie)
        return;
    g_haveCookie = false;
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kService), QLatin1String(kPath),
                                                       QLatin1String(kInterface), QStringLiteral("UnInhibit"));
    call << g_cookie;
    bus.call(call, QDBus::Block, 2000);
    qCDebug(lcPlatform) << "preventSleep: screen saver allowed again";
}

bool TSleepInhibitor::isInhibited()
{
    return g_inhibited;
}
