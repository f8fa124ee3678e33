/*
 * Holds the settings of one IP server, compares two such sets, and carries them to and from the
 * logger's configuration file. The server type steers nearly everything: layoutOf() turns it into
 * a layout, and serialize(), readParameter() and dropFieldsNotCarried() must agree on which fields
 * that layout has. Writing is positional, so the order of the calls gives each field its parameter
 * number, while reading gets the number and picks the field. A table of type codes and names
 * serves the editor's list and the difference texts.
 */
#include "tmrvipserversmodule.h"

#include "tmrvdifferencelines.h"

#include <QCoreApplication>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcMrvIpServers, "quillmar.mrv")

struct ServerType
{
    quint32 code;
    const char *name;
};

// In the order of the editor's list.
const ServerType kServerTypes[] = {
    {TMrvIpServersModule::TypeHttp, "HTTP"},   {TMrvIpServersModule::TypeFtp, "FTP"},
    {TMrvIpServersModule::TypeHttps, "HTTPS"}, {TMrvIpServersModule::TypeMqtt, "MQTT"},
    {TMrvIpServersModule::TypeMqtts, "MQTTS"}, {TMrvIpServersModule::TypeFtps, "FTPS"},
};
// Taken from the table, so a new row widens the bounds of both list lookups. layoutOf() and the
// family tests name the codes themselves and need their own entry.
constexpr int kServerTypeCount = int(sizeof(kServerTypes) / sizeof(kServerTypes[0]));

} // namespace

TMrvIpServersModule::TMrvIpServersModule()
    : TMrvModule(FunctionCode)
{
    // Called from a constructor, this runs this class's own version, even when the object is part
    // of a derived one.
    setDefaults();
}

// dropFieldsNotCarried() takes its reset values from a module built through here, so a default
// changed here also changes what it restores.
void TMrvIpServersModule::setDefaults()
{
    setDefaultVariant();
    serverType = TypeHttp;
    address.clear();
    port = 80;
    serverName.clear();
    index = 1;
    dataPath.clear();
    commandPath.clear();
    ackPath.clear();
    alarmPath.clear();
    configurationPath.clear();
    firmwarePath.clear();
    basicAuth = 0;
    userName.clear();
    password.clear();
    timeout = 20;
    ftpFilename.clear();
    tlsMode = 3;
}

TMrvModule *TMrvIpServersModule::newInstance() const
{
    // The new module holds defaults, not a copy of this one's values.
    return new TMrvIpServersModule;
}

QString TMrvIpServersModule::serverTypeName(quint32 serverType)
{
    for (const ServerType &t : kServerTypes) {
        if (t.code == serverType)
            return QString::fromLatin1(t.name);
    }
    return QString();
}

// Codes have gaps, so position and code differ: MQTT has code 6 but stands at position 3. The
// fallback 0 is the position of HTTP, so an unknown code looks like HTTP in the list.
int TMrvIpServersModule::uiIndexFromServerType(quint32 serverType)
{
    for (int i = 0; i < kServerTypeCount; ++i) {
        if (kServerTypes[i].code == serverType)
            return i;
    }
    qCDebug(lcMrvIpServers).noquote() << "Unrecongnized server type:" << serverType;
    return 0;
}

quint32 TMrvIpServersModule::serverTypeFromUiIndex(int uiIndex)
{
    // Both ends are checked because a list without a selection may hand over -1. Position 3 gives
    // code 6, and position 6 falls through to HTTP.
    if (uiIndex >= 0 && uiIndex < kServerTypeCount)
        return kServerTypes[uiIndex].code;
    qCDebug(lcMrvIpServers).noquote() << "Unrecongnized server type UI index:" << uiIndex;
    return TypeHttp;
}

bool TMrvIpServersModule::isHttpType(quint32 serverType)
{
    return serverType == TypeHttp || serverType == TypeHttps;
}

bool TMrvIpServersModule::isFtpType(quint32 serverType)
{
    return serverType == TypeFtp || serverType == TypeFtps;
}

bool TMrvIpServersModule::isMqttType(quint32 serverType)
{
    return serverType == TypeMqtt || serverType == TypeMqtts;
}

// A path of 80 characters stays whole for an HTTPS server but is cut to 70 for an FTP or MQTT one,
// although MQTT otherwise shares the HTTP layout.
int TMrvIpServersModule::pathLength(quint32 serverType)
{
    return isHttpType(serverType) ? MaxHttpPathLength : MaxPathLength;
}

bool TMrvIpServersModule::isMqtt() const
{
    return isMqttType(serverType);
}

// Decides which parameters follow number 6. The default branch catches codes outside the table,
// for which nothing after the index is written.
TMrvIpServersModule::Layout TMrvIpServersModule::layoutOf(quint32 serverType)
{
    switch (serverType) {
    case TypeHttp:
    case TypeHttps:
    case TypeMqtt:
    case TypeMqtts:
        return Layout::Http;
    case TypeFtp:
    case TypeFtps:
        return Layout::Ftp;
    default:
        return Layout::TypeOnly;
    }
}

void TMrvIpServersModule::dropFieldsNotCarried()
{
    // A throwaway module supplies the defaults, so the numbers are not repeated here. The layout
    // comes from this module's own type, which stays as it is.
    const TMrvIpServersModule defaults;
    const Layout layout = layoutOf(serverType);
    if (layout == Layout::TypeOnly) {
        for (QString *path : {&dataPath, &commandPath, &ackPath, &alarmPath, &configurationPath, &firmwarePath})
            path->clear();
        userName.clear();
        password.clear();
        timeout = defaults.timeout;
        tlsMode = defaults.tlsMode;
    }
    // These two tests are separate from the one above, so a type with neither layout passes both
    // and loses basic authentication and FTP filename as well. An FTP server fails only the second
    // and keeps its filename; an HTTP server keeps basicAuth.
    if (layout != Layout::Http)
        basicAuth = defaults.basicAuth;
    if (layout != Layout::Ftp)
        ftpFilename.clear();
}

bool TMrvIpServersModule::differsFrom(const TMrvModule &other) const
{
    const auto *o = peer<TMrvIpServersModule>(other);
    // Without a peer of the same class there is nothing to compare field by field, and the answer
    // is "different".
    if (!o)
        return true;
    // Every field whatever the type: those the file does not carry for this type still belong to the setup.
    return serverType != o->serverType || address != o->address || port != o->port || serverName != o->serverName
        || index != o->index || dataPath != o->dataPath || commandPath != o->commandPath || ackPath != o->ackPath
        || alarmPath != o->alarmPath || configurationPath != o->configurationPath
        || firmwarePath != o->firmwarePath || userName != o->userName || password != o->password
        || timeout != o->timeout || ftpFilename != o->ftpFilename || basicAuth != o->basicAuth
        || tlsMode != o->tlsMode;
}

QStringList TMrvIpServersModule::differencesText(const TMrvModule &other) const
{
    const auto *o = peer<TMrvIpServersModule>(other);
    // No peer gives no lines, while differsFrom() gives true for the same case; an empty list is
    // therefore no proof of equality.
    if (!o)
        return {};
    TMrvDifferenceLines d;
    d.elidedText(QCoreApplication::translate("QObject", "Server name:"), serverName, o->serverName);
    // The codes go along with the names because two different unknown codes both have an empty
    // name.
    d.choice(QCoreApplication::translate("QObject", "Server type: "), serverType, o->serverType,
             serverTypeName(serverType), serverTypeName(o->serverType));
    d.elidedText(QCoreApplication::translate("QObject", "Address:"), address, o->address);
    d.number(QCoreApplication::translate("QObject", "Port:"), port, o->port);
    d.number(QCoreApplication::translate("QObject", "Index:"), index, o->index);
    d.number(QCoreApplication::translate("QObject", "Server Timeout:"), timeout, o->timeout);
    d.elidedText(QCoreApplication::translate("QObject", "FTP filename:"), ftpFilename, o->ftpFilename);
    d.number(QCoreApplication::translate("QObject", "Basic Auth:"), basicAuth, o->basicAuth);
    d.text(QCoreApplication::translate("QObject", "User Name: "), userName, o->userName);
    d.secret(QCoreApplication::translate("QObject", "Password:") + QLatin1String(" Differs"), password, o->password);
    // The labels follow this module's type: an MQTT server keeps topics, client ID and SAS data in the paths.
    if (isMqtt()) {
        // The token is a credential: like the password, its line tells only that it differs.
        d.secret(QCoreApplication::translate("QObject", "SAS Token:") + QLatin1String(" Differs"), ackPath,
                 o->ackPath);
        d.elidedText(QCoreApplication::translate("QObject", "Topic command:"), alarmPath, o->alarmPath);
        d.elidedText(QCoreApplication::translate("QObject", "Client ID:"), commandPath, o->commandPath);
        d.elidedText(QCoreApplication::translate("QObject", "SAS expiration:"), configurationPath,
                     o->configurationPath);
        d.elidedText(QCoreApplication::translate("QObject", "Topic data:"), dataPath, o->dataPath);
    } else {
        d.elidedText(QCoreApplication::translate("QObject", "Acknowledge script:"), ackPath, o->ackPath);
        d.elidedText(QCoreApplication::translate("QObject", "Alarm script:"), alarmPath, o->alarmPath);
        d.elidedText(QCoreApplication::translate("QObject", "Command script:"), commandPath, o->commandPath);
        d.elidedText(QCoreApplication::translate("QObject", "Configuration script:"), configurationPath,
                     o->configurationPath);
        d.elidedText(QCoreApplication::translate("QObject", "Data script:"), dataPath, o->dataPath);
        d.elidedText(QCoreApplication::translate("QObject", "Firmware path:"), firmwarePath, o->firmwarePath);
    }
    // Only the label depends on the type, the field is the same. Plain FTP reads it as the active
    // mode switch, while FTPS keeps the TLS label.
    d.number(serverType == TypeFtp ? QCoreApplication::translate("QObject", "Active FTP:")
                                   : QCoreApplication::translate("QObject", "TLS mode:"),
             tlsMode, o->tlsMode);
    return withHeader(headerText(serverName), d.lines());
}

// Each write takes the next parameter number, so calls must not be reordered, skipped or added in
// the middle without the same change in readParameter().
void TMrvIpServersModule::serialize(TMrvConfigFile &codec)
{
    TMrvParamEntry entry = beginSerialize(codec);
    codec.writeUInt32(serverType, entry);
    codec.writeString(address, MaxAddressLength, entry);
    codec.writeUInt32(port, entry);
    codec.writeString(serverName, MaxServerNameLength, entry);
    // The instance must be taken over before the write below, or the file would carry the old
    // index.
    index = entry.instance;
    codec.writeUInt32(index, entry);

    const Layout layout = layoutOf(serverType);
    if (layout == Layout::TypeOnly)
        return;
    // This order is parameters 7 to 12 and must match the cases in readParameter().
    for (const QString *path : {&dataPath, &commandPath, &ackPath, &alarmPath, &configurationPath, &firmwarePath})
        codec.writeString(*path, pathLength(serverType), entry);
    if (layout == Layout::Http) {
        codec.writeUInt32(basicAuth, entry);
        codec.writeString(userName, MaxUserNameLength, entry);
        // The last argument marks the password as scrambled; readParameter() passes the same flag
        // when it reads it back.
        codec.writeString(password, MaxPasswordLength, entry, true);
        codec.writeUInt32(timeout, entry);
    } else {
        codec.writeString(userName, MaxUserNameLength, entry);
        codec.writeString(password, MaxPasswordLength, entry, true);
        codec.writeUInt32(timeout, entry);
        codec.writeString(ftpFilename, MaxFtpFilenameLength, entry);
    }
    // Both branches write four fields, 13 to 16, so the TLS mode is number 17 in either layout.
    codec.writeUInt32(tlsMode, entry);
}

void TMrvIpServersModule::readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec)
{
    // Worked out anew for each parameter from the type held now, so parameter 2 must have been
    // read before 13 to 16 arrive.
    const Layout layout = layoutOf(serverType);
    switch (paramNumber) {
    case 1: codec.readUInt32(entryIndex, variant); break;
    case 2: codec.readUInt32(entryIndex, serverType); break;
    case 3: codec.readString(entryIndex, address); break;
    case 4: codec.readUInt32(entryIndex, port); break;
    case 5: codec.readString(entryIndex, serverName); break;
    case 6: codec.readUInt32(entryIndex, index); break;
    case 7: codec.readString(entryIndex, dataPath); break;
    case 8: codec.readString(entryIndex, commandPath); break;
    case 9: codec.readString(entryIndex, ackPath); break;
    case 10: codec.readString(entryIndex, alarmPath); break;
    case 11: codec.readString(entryIndex, configurationPath); break;
    case 12: codec.readString(entryIndex, firmwarePath); break;
    case 13:
        if (layout == Layout::Http)
            codec.readUInt32(entryIndex, basicAuth);
        else if (layout == Layout::Ftp)
            codec.readString(entryIndex, userName);
        break; // a server of another type has no parameter 13
    case 14:
        if (layout == Layout::Http)
            codec.readString(entryIndex, userName);
        else if (layout == Layout::Ftp)
            codec.readString(entryIndex, password, true);
        break; // nor 14
    // The basic authentication field shifts the HTTP layout by one: the password is 15 there but
    // 14 for FTP, and the timeout 16 there but 15 for FTP.
    case 15:
        if (layout == Layout::Http)
            codec.readString(entryIndex, password, true);
        else
            codec.readUInt32(entryIndex, timeout);
        break;
    case 16:
        if (layout == Layout::Http)
            codec.readUInt32(entryIndex, timeout);
        else
            codec.readString(entryIndex, ftpFilename);
        break;
    case 17: codec.readUInt32(entryIndex, tlsMode); break;
    default: logUnknownParameter(entryIndex);
    }
}
