#pragma once

#include "tmrvmodule.h"

// The IP connection that runs over a COM device (function code 274): cellular packet-data settings and a
// proxy. A setup holds exactly one; the modem settings edit the packet-data and proxy fields.
class TMrvIpConnectionModule : public TMrvModule
{
public:
    static constexpr quint32 FunctionCode = 274;

    // Cellular packet data through the device: the only connection type the program sets, and the only one
    // for which the file carries parameters 11 to 18.
    static constexpr quint32 ConnectionCellular = 1;

    // Lengths to which the file cuts the texts.
    static constexpr int MaxNameLength = 40;
    static constexpr int MaxProxyUsernameLength = 20;
    static constexpr int MaxProxyPasswordLength = 20;
    static constexpr int MaxProxyAddressLength = 40;
    static constexpr int MaxProxyExceptionsLength = 60;
    static constexpr int MaxServiceProviderLength = 30;
    static constexpr int MaxApnLength = 40;
    static constexpr int MaxUsernameLength = 50;
    static constexpr int MaxPasswordLength = 50;
    static constexpr int MaxDialNumberLength = 20;

    TMrvIpConnectionModule();

    void setDefaults() override;
    TMrvModule *newInstance() const override;
    bool differsFrom(const TMrvModule &other) const override;
    QStringList differencesText(const TMrvModule &other) const override;
    // Also sets index to the instance under which the module is written.
    void serialize(TMrvConfigFile &codec) override;
    void readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec) override;

    QString name;                               // 2
    quint32 index = 1;                          // 3: replaced by the instance on every write
    quint32 deviceInstance = 1;                 // 4: instance of the COM device that carries the connection
    quint32 connectionType = ConnectionCellular; // 5
    QString proxyUsername;                      // 6
    QString proxyPassword;                      // 7: secret; stored scrambled, never shown
    QString proxyAddress;                       // 8
    quint32 proxyPort = 8080;                   // 9
    QString proxyExceptions;                    // 10
    quint32 proxyEnabled = 0;                   // 11: non-zero when the proxy is in use
    quint32 retries = 1;                        // 12
    QString serviceProvider;                    // 13: name of the cellular provider preset
    QString apn;                                // 14
    QString username;                           // 15: APN user name
    QString password;                           // 16: APN password, secret; stored scrambled, never shown
    QString dialNumber;                         // 17
    quint32 catM1Index = 0;                     // 18
};
