/*
 * Works out where a connection goes and whether it may be opened at all. The station and relay
 * lookups try their sources in turn and stop at the first with a non-empty host, so an Endpoint
 * without a host means "nothing set here" throughout. The overrides are shared by the whole
 * process under one mutex; the environment and the settings are read afresh on each call, so a
 * change shows at the next lookup.
 */
#include "tlinkendpoints.h"

#include "tappsettings.h"

#include <QNetworkInterface>

#include <QHostAddress>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>

#include <memory>

namespace {
// Guards both overrides. The lookups copy an override out while holding it, so a setter on another
// thread cannot change the host halfway through the copy.
QMutex g_mutex;
TLinkEndpoints::Endpoint g_wifiOverride;
TLinkEndpoints::Endpoint g_relayOverride;

// A reserved name (RFC 2606) that never resolves: the relay host is the user's to set (Options), and until
// then no relay connection goes anywhere.
const char *const kDefaultRelayHost = "rirovazide.invalid";

// "host:port" from an environment variable (for demo runs against a loopback station); empty when unset.
TLinkEndpoints::Endpoint fromEnvironment(const char *name)
{
    const QString text = qEnvironmentVariable(name);
    // The last colon splits host from port, so "::1:3001" gives host "::1" and port 3001. A colon
    // at position 0 would leave no host and counts as malformed.
    const int colon = text.lastIndexOf(QLatin1Char(':'));
    bool ok = false;
    const uint port = colon > 0 ? text.mid(colon + 1).toUInt(&ok) : 0;
    // The range is checked before the narrowing to quint16, which would otherwise turn 65537 into
    // port 1.
    if (!ok || port == 0 || port > 65535)
        return TLinkEndpoints::Endpoint();
    return {text.left(colon), quint16(port)};
}
}

TLinkEndpoints::Endpoint TLinkEndpoints::stationWiFi()
{
    QMutexLocker lock(&g_mutex);
    if (!g_wifiOverride.host.isEmpty())
        return g_wifiOverride;
    const Endpoint env = fromEnvironment("QUILLMAR_STATION_WIFI");
    if (!env.host.isEmpty())
        return env;
    return {QStringLiteral("192.168.88.1"), StationWiFiPort};
}

TLinkEndpoints::Endpoint TLinkEndpoints::relay()
{
    {
        // The lock ends with this block, so setters need not wait while the environment and
        // settings are read.
        QMutexLocker lock(&g_mutex);
        if (!g_relayOverride.host.isEmpty())
            return g_relayOverride;
    }
    const Endpoint env = fromEnvironment("QUILLMAR_RELAY");
    if (!env.host.isEmpty())
        return env;
    std::unique_ptr<QSettings> settings(TAppSettings::settings());
    const QString host =
        settings->value(QStringLiteral("Connect/RirovazideHost"), QString::fromLatin1(kDefaultRelayHost)).toString();
    return {host, RelayPort};
}

TLinkEndpoints::Endpoint TLinkEndpoints::bleLoopback()
{
    const Endpoint env = fromEnvironment("QUILLMAR_BLE_LOOPBACK");
    // A stand-in for a device within Bluetooth range: nothing beyond this machine.
    if (env.host.isEmpty() || !QHostAddress(env.host).isLoopback())
        return Endpoint();
    return env;
}

bool TLinkEndpoints::isRelayConfigured()
{
    const QString host = relay().host.trimmed();
    // The whole ".invalid" domain counts as not configured, as does a host that is empty or only
    // blanks.
    return !host.isEmpty() && !host.endsWith(QLatin1String(".invalid"), Qt::CaseInsensitive);
}

void TLinkEndpoints::setStationWiFiOverride(const QString &host, quint16 port)
{
    QMutexLocker lock(&g_mutex);
    // An empty host has the effect of removing the override, since the lookups test only the host.
    g_wifiOverride = {host, port};
}

void TLinkEndpoints::setRelayOverride(const QString &host, quint16 port)
{
    QMutexLocker lock(&g_mutex);
    g_relayOverride = {host, port};
}

void TLinkEndpoints::clearOverrides()
{
    QMutexLocker lock(&g_mutex);
    g_wifiOverride = Endpoint();
    g_relayOverride = Endpoint();
}

bool TLinkEndpoints::isAllowed(const QString &host)
{
    if (!QStandardPaths::isTestModeEnabled())
        return true;
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // Names are not resolved: one other than "localhost" gives a null address and is refused in
    // test mode.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool TLinkEndpoints::isStationWiFiAddress(const QString &address)
{
    return address.contains(QLatin1String("192.168.88."));
}

bool TLinkEndpoints::isConnectedToStationWiFi()
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : interfaces) {
        if (!iface.isValid())
            continue;
        const auto entries = iface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            if (isStationWiFiAddress(entry.ip().toString()))
                return true;
        }
    }
    return false;
}
