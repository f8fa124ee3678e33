#pragma once

#include <QString>

// The fixed network endpoints of the link: the station's own Wi-Fi access point and the Rirovazide relay.
// This is the one place that names them, so that tests and benchmarks can point both at a loopback
// server. In test mode (QStandardPaths test mode) only loopback addresses may be reached at all.
// Order: an override set in code (tests), then the environment ("QUILLMAR_STATION_WIFI" and "QUILLMAR_RELAY",
// each "host:port", for demo runs), then the fixed values. A desktop without a Bluetooth radio can reach a
// loopback station in place of a Bluetooth LE one through "QUILLMAR_BLE_LOOPBACK" ("host:port", loopback only).
class TLinkEndpoints
{
public:
    struct Endpoint
    {
        QString host;
        quint16 port = 0;
    };

    static constexpr quint16 StationWiFiPort = 3001;
    static constexpr quint16 RelayPort = 80;

    // 192.168.88.1 port 3001 unless overridden.
    static Endpoint stationWiFi();
    // The relay host (setting "Connect/RirovazideHost", else the reserved "rirovazide.invalid") port 80,
    // unless overridden.
    static Endpoint relay();
    // The loopback station that stands in for every Bluetooth LE device in demo runs; empty (no host) when
    // "QUILLMAR_BLE_LOOPBACK" is unset, malformed or names a host that is not loopback.
    static Endpoint bleLoopback();
    // Whether a relay host has been set (override, environment or the setting), i.e. is not the default.
    static bool isRelayConfigured();

    static void setStationWiFiOverride(const QString &host, quint16 port);
    static void setRelayOverride(const QString &host, quint16 port);
    static void clearOverrides();

    // Whether an interface address lies in the network of a station's own Wi-Fi access point (192.168.88.x).
    static bool isStationWiFiAddress(const QString &address);
    // Whether one of this machine's interfaces has such an address.
    static bool isConnectedToStationWiFi();

    // Whether a connection to host may be opened: always, except in test mode, where only loopback may.
    static bool isAllowed(const QString &host);
};
