/*
 * Holds the settings of the setup's IP connection and carries them between memory, the
 * configuration file and the list of differences. A file is read one numbered parameter at a time
 * and written in one pass in the same numbering, where the connection type decides how far the
 * pass goes. Comparison does not depend on that type. A new parameter therefore needs its place in
 * the defaults, the comparison, the difference lines and both file directions.
 */
#include "tmrvipconnectionmodule.h"

#include "tmrvdifferencelines.h"

#include <QCoreApplication>

TMrvIpConnectionModule::TMrvIpConnectionModule()
    : TMrvModule(FunctionCode)
{
    // Inside the constructor this call reaches this class's version only. It also gives dialNumber
    // its default, which has no initialiser in the class.
    setDefaults();
}

// Must set every field, because it also resets an object already in use, where the initialisers in
// the class no longer help.
void TMrvIpConnectionModule::setDefaults()
{
    setDefaultVariant();
    name.clear();
    index = 1;
    deviceInstance = 1;
    connectionType = ConnectionCellular;
    proxyUsername.clear();
    proxyPassword.clear();
    proxyAddress.clear();
    proxyPort = 8080;
    proxyExceptions.clear();
    proxyEnabled = 0;
    retries = 1;
    serviceProvider.clear();
    apn.clear();
    username.clear();
    password.clear();
    dialNumber = QStringLiteral("*99***1#");
    catM1Index = 0;
}

TMrvModule *TMrvIpConnectionModule::newInstance() const
{
    return new TMrvIpConnectionModule;
}

bool TMrvIpConnectionModule::differsFrom(const TMrvModule &other) const
{
    const auto *o = peer<TMrvIpConnectionModule>(other);
    // A module of another type has no fields to compare and counts as different.
    if (!o)
        return true;
    // Every parameter, whatever the connection type: fields the file does not carry for another type still
    // belong to the setup.
    return name != o->name || index != o->index || deviceInstance != o->deviceInstance
        || connectionType != o->connectionType || proxyUsername != o->proxyUsername
        || proxyPassword != o->proxyPassword || proxyAddress != o->proxyAddress || proxyPort != o->proxyPort
        || proxyExceptions != o->proxyExceptions || proxyEnabled != o->proxyEnabled || retries != o->retries
        || serviceProvider != o->serviceProvider || apn != o->apn || username != o->username
        || password != o->password || dialNumber != o->dialNumber || catM1Index != o->catM1Index;
}

QStringList TMrvIpConnectionModule::differencesText(const TMrvModule &other) const
{
    const auto *o = peer<TMrvIpConnectionModule>(other);
    // Returns no lines for a module of another type, although differsFrom() is true for it.
    if (!o)
        return {};
    // Not in parameter order: the logger's own order of the lines.
    TMrvDifferenceLines d;
    d.elidedText(QCoreApplication::translate("QObject", "Name:"), name, o->name);
    d.number(QCoreApplication::translate("QObject", "Index:"), index, o->index);
    d.number(QCoreApplication::translate("QObject", "Device instance:"), deviceInstance, o->deviceInstance);
    d.number(QCoreApplication::translate("QObject", "Connection type:"), connectionType, o->connectionType);
    d.number(QCoreApplication::translate("QObject", "Retries:"), retries, o->retries);
    d.text(QCoreApplication::translate("QObject", "APN:"), apn, o->apn);
    d.elidedText(QCoreApplication::translate("QObject", "Username:"), username, o->username);
    d.elidedText(QCoreApplication::translate("QObject", "GPRS dial #:"), dialNumber, o->dialNumber);
    d.number(QCoreApplication::translate("QObject", "Cat M1 index:"), catM1Index, o->catM1Index);
    // Passwords go in with a whole sentence instead of a label, so that the list tells that they
    // differ and not what they are.
    d.secret(QCoreApplication::translate("QObject", "Password differs."), password, o->password);
    d.elidedText(QCoreApplication::translate("QObject", "Service provider:"), serviceProvider, o->serviceProvider);
    d.number(QCoreApplication::translate("QObject", "Proxy enabled:"), proxyEnabled, o->proxyEnabled);
    d.elidedText(QCoreApplication::translate("QObject", "Proxy Address:"), proxyAddress, o->proxyAddress);
    d.elidedText(QCoreApplication::translate("QObject", "Proxy exceptions:"), proxyExceptions, o->proxyExceptions);
    d.secret(QCoreApplication::translate("QObject", "Proxy password differs."), proxyPassword, o->proxyPassword);
    d.number(QCoreApplication::translate("QObject", "Proxy port:"), proxyPort, o->proxyPort);
    d.elidedText(QCoreApplication::translate("QObject", "Proxy username:"), proxyUsername, o->proxyUsername);
    return withHeader(headerText(), d.lines());
}

void TMrvIpConnectionModule::serialize(TMrvConfigFile &codec)
{
    TMrvParamEntry entry = beginSerialize(codec);
    // Has to come before the index is written below, so that the file carries the instance. A
    // module read with index 3 and written as instance 1 keeps index 1 afterwards, and
    // differsFrom() then sees a difference from a copy made before the write.
    index = entry.instance;
    codec.writeString(name, MaxNameLength, entry);
    codec.writeUInt32(index, entry);
    codec.writeUInt32(deviceInstance, entry);
    codec.writeUInt32(connectionType, entry);
    codec.writeString(proxyUsername, MaxProxyUsernameLength, entry);
    // The last argument marks a secret text. It must agree with the one readParameter() passes for
    // the same number, here 7 and further down 16, or the password would not read back as it was.
    codec.writeString(proxyPassword, MaxProxyPasswordLength, entry, true);
    codec.writeString(proxyAddress, MaxProxyAddressLength, entry);
    codec.writeUInt32(proxyPort, entry);
    codec.writeString(proxyExceptions, MaxProxyExceptionsLength, entry);
    // Any other type ends after parameter 10. The proxy's address and port are then in the file,
    // but proxyEnabled, which is parameter 11, is not. Fields left out keep their values in
    // memory, yet a new module reading that file has the defaults for them, such as 1 for retries.
    if (connectionType != ConnectionCellular)
        return;
    codec.writeUInt32(proxyEnabled, entry);
    codec.writeUInt32(retries, entry);
    codec.writeString(serviceProvider, MaxServiceProviderLength, entry);
    codec.writeString(apn, MaxApnLength, entry);
    codec.writeString(username, MaxUsernameLength, entry);
    codec.writeString(password, MaxPasswordLength, entry, true);
    codec.writeString(dialNumber, MaxDialNumberLength, entry);
    codec.writeUInt32(catM1Index, entry);
}

// Each entry is placed by its own number, so the result does not depend on the order of different
// parameters. A parameter absent from the file leaves its field as it was, which is why a module
// needs its defaults before it is read.
void TMrvIpConnectionModule::readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec)
{
    switch (paramNumber) {
    case 1: codec.readUInt32(entryIndex, variant); break;
    case 2: codec.readString(entryIndex, name); break;
    case 3: codec.readUInt32(entryIndex, index); break;
    case 4: codec.readUInt32(entryIndex, deviceInstance); break;
    // Does not limit what is read: parameters 11 to 18 are taken whenever the file has them,
    // whatever the type.
    case 5: codec.readUInt32(entryIndex, connectionType); break;
    case 6: codec.readString(entryIndex, proxyUsername); break;
    case 7: codec.readString(entryIndex, proxyPassword, true); break;
    case 8: codec.readString(entryIndex, proxyAddress); break;
    case 9: codec.readUInt32(entryIndex, proxyPort); break;
    case 10: codec.readString(entryIndex, proxyExceptions); break;
    case 11: codec.readUInt32(entryIndex, proxyEnabled); break;
    case 12: codec.readUInt32(entryIndex, retries); break;
    case 13: codec.readString(entryIndex, serviceProvider); break;
    case 14: codec.readString(entryIndex, apn); break;
    case 15: codec.readString(entryIndex, username); break;
    case 16: codec.readString(entryIndex, password, true); break;
    case 17: codec.readString(entryIndex, dialNumber); break;
    case 18: codec.readUInt32(entryIndex, catM1Index); break;
    // An unknown number is logged and changes no field, so the remaining entries can still be
    // read.
    default: logUnknownParameter(entryIndex);
    }
}
