#pragma once

#include "tmrvmodule.h"

// One server to which the logger sends data over IP (function code 275): protocol, address, port, paths or
// MQTT topics, credentials, timeout and TLS mode. A setup holds up to four in a list; transmissions name
// their servers by 1-based position in that list, which every write also stores in index.
//
// The parameters after 6 depend on the type: HTTP, HTTPS, MQTT and MQTTS carry the six paths, basic
// authentication, user name, password, timeout and TLS mode; FTP and FTPS the six paths, user name, password,
// timeout, FTP file name and TLS mode; any other type code (a station may hold one) only parameters 1 to 6.
// For MQTT and MQTTS the paths hold topics, client ID, SAS token and SAS expiration, the password the
// private key.
class TMrvIpServersModule : public TMrvModule
{
public:
    static constexpr quint32 FunctionCode = 275;

    // Type codes; the program sets no others.
    static constexpr quint32 TypeHttp = 0;
    static constexpr quint32 TypeFtp = 1;
    static constexpr quint32 TypeHttps = 3;
    static constexpr quint32 TypeMqtt = 6;
    static constexpr quint32 TypeMqtts = 7;
    static constexpr quint32 TypeFtps = 8;

    // Lengths to which the file cuts the texts.
    static constexpr int MaxAddressLength = 100;
    static constexpr int MaxServerNameLength = 40;
    static constexpr int MaxHttpPathLength = 100; // paths of HTTP and HTTPS servers
    static constexpr int MaxPathLength = 70;      // paths of MQTT, MQTTS, FTP and FTPS servers
    static constexpr int MaxUserNameLength = 64;
    static constexpr int MaxPasswordLength = 50;
    static constexpr int MaxFtpFilenameLength = 255;

    TMrvIpServersModule();

    void setDefaults() override;
    TMrvModule *newInstance() const override;
    bool differsFrom(const TMrvModule &other) const override;
    QStringList differencesText(const TMrvModule &other) const override;
    // Also sets index to the instance under which the module is written.
    void serialize(TMrvConfigFile &codec) override;
    // Parameters 13 to 16 are placed by the type the module holds when they arrive.
    void readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec) override;

    // "HTTP", "FTP", "HTTPS", "MQTT", "MQTTS", "FTPS"; empty for any other code.
    static QString serverTypeName(quint32 serverType);
    // Position of the type in the editor's list (HTTP, FTP, HTTPS, MQTT, MQTTS, FTPS). Another code is
    // logged and gives 0.
    static int uiIndexFromServerType(quint32 serverType);
    // The type code at a list position; a position outside 0 to 5 is logged and gives HTTP.
    static quint32 serverTypeFromUiIndex(int uiIndex);

    // The families of type codes: HTTP or HTTPS, FTP or FTPS, MQTT or MQTTS.
    static bool isHttpType(quint32 serverType);
    static bool isFtpType(quint32 serverType);
    static bool isMqttType(quint32 serverType);
    // The length to which the file cuts a path of a server of that type.
    static int pathLength(quint32 serverType);

    // MQTT or MQTTS.
    bool isMqtt() const;

    // Sets the fields that the file does not carry for the module's type (an FTP server's basic authentication,
    // an HTTP server's FTP filename, ...) back to their defaults. What is not written never reaches the logger:
    // kept, it would stand as a difference from the setup the logger reports back after every send.
    void dropFieldsNotCarried();

    quint32 serverType = TypeHttp; // 2
    QString address;               // 3
    quint32 port = 80;             // 4
    QString serverName;            // 5
    quint32 index = 1;             // 6: replaced by the instance on every write
    QString dataPath;              // 7: MQTT data topic
    QString commandPath;           // 8: MQTT client ID
    QString ackPath;               // 9: MQTT SAS token
    QString alarmPath;             // 10: MQTT command topic
    QString configurationPath;     // 11: MQTT SAS expiration
    QString firmwarePath;          // 12
    quint32 basicAuth = 0;         // 13 (HTTP, HTTPS, MQTT, MQTTS only): non-zero for basic authentication
    QString userName;
    QString password;              // secret (MQTT: the private key); stored scrambled, never shown
    quint32 timeout = 20;          // seconds
    QString ftpFilename;           // 16 (FTP, FTPS only)
    quint32 tlsMode = 3;           // 17: the logger's TLS mode code; for FTP non-zero means active FTP

private:
    enum class Layout { Http, Ftp, TypeOnly };
    static Layout layoutOf(quint32 serverType);
};
