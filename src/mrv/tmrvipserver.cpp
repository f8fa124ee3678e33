#include "tmrvipserver.h"

#include "tdeviceview.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tmrv.h"
#include "tmrvcv3workspacetest.h"
#include "tmrvipserversmodule.h"
#include "tmrvsetup.h"
#include "tmrvtxmodule.h"

#include <QLoggingCategory>

#include <algorithm>

namespace {

Q_LOGGING_CATEGORY(lcMrvIpServer, "quillmar.mrv")

using Chars = TMrvTextRules::Chars;
using Module = TMrvIpServersModule;

const QString kCorvane3Page = QStringLiteral("PLOVEXML.htm");
const QString kWorkspaceNumberQuery = QStringLiteral("?ws=");
const QString kWorkspaceIdQuery = QStringLiteral("?uid=");
const QString kSchemeSeparator = QStringLiteral("://");
// The client ID an MQTT server starts with: the logger's model.
const QString kMqttClientId = QStringLiteral("LUMEDAX1000");
// The SAS expiry an MQTT server starts with: ten timeouts, at least five minutes.
constexpr quint32 kMinSasExpirySeconds = 300;
constexpr quint32 kSasExpiryTimeouts = 10;
// The TLS mode HTTP(S) and MQTT(S) servers start with (on FTP servers the field is the active-FTP flag).
constexpr quint32 kDefaultTlsMode = 3;

// The command paths an FTP server derives from its data directory, in the order they are written.
struct DerivedPath
{
    QString Module::*field;
    const char *suffix;
};
const DerivedPath kFtpCommandPaths[] = {
    {&Module::commandPath, "/cmd"},           {&Module::ackPath, "/ack"},
    {&Module::configurationPath, "/config"}, {&Module::firmwarePath, "/firmware"},
    {&Module::alarmPath, "/alarm"},
};

// Default ports of the type codes 1 to 8.
constexpr quint32 kDefaultPorts[] = {21, 80, 443, 80, 80, 1883, 8883, 990};
constexpr quint32 kFallbackPort = 80;
constexpr quint32 kMaxPort = 65535;

bool isIdentChar(QChar c)
{
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u == '('
        || u == ')';
}

} // namespace

TMrvIpServer::TMrvIpServer(QQuickItem *parent)
    : QQuickItem(parent)
    , m_partners(parent)
{
    if (TDeviceView *view = m_partners.deviceView()) {
        connect(view, &TDeviceView::setupLoaded, this, &TMrvIpServer::onSetupLoaded);
        connect(view, &TDeviceView::setupChanged, this, qOverload<bool>(&TMrvIpServer::onSetupChanged));
        connect(this, &TMrvIpServer::setupChanged, view, qOverload<bool>(&TDeviceView::onSetupChanged));
        connect(view, &TDeviceView::syncChanged, this, &TMrvIpServer::detailChanged);
        // The type list and active FTP follow the logger's firmware.
        connect(view, &TDeviceView::versionChanged, this, &TMrvIpServer::detailChanged);
    }
}

TMrvIpServer::~TMrvIpServer()
{
    // A test still running has no one left to report to.
    if (m_workspaceTest)
        m_workspaceTest->deleteLater();
}

// ---- Where the data is ------------------------------------------------------------------------------------------

TMrvSetup *TMrvIpServer::setup() const
{
    return m_partners.station() ? &m_partners.station()->workingSetup() : nullptr;
}

TMrvTxModule *TMrvIpServer::tx() const
{
    TMrvSetup *s = setup();
    return s && m_idxTx >= 0 && m_idxTx < s->transmissions.size() ? s->transmissions.at(m_idxTx) : nullptr;
}

TMrvIpServersModule *TMrvIpServer::server() const
{
    TMrvSetup *s = setup();
    return s && m_serverIndex >= 0 && m_serverIndex < s->ipServers.size() ? s->ipServers.at(m_serverIndex)
                                                                           : nullptr;
}

quint32 TMrvIpServer::typeCode() const
{
    const Module *s = server();
    return s ? s->serverType : Module::TypeHttp;
}

void TMrvIpServer::setIdxTx(int index)
{
    // Credentials shown in clear for one transmission are not shown so for the next one.
    if (index != m_idxTx)
        m_showPassword = false;
    m_idxTx = index;
    emit detailChanged();
}

void TMrvIpServer::setIdxTxServer(int slot)
{
    m_idxTxServer = slot;
    emit detailChanged();
}

void TMrvIpServer::onSetupChanged(bool bMeta)
{
    if (bMeta)
        return;
    reload();
    emit detailChanged();
}

void TMrvIpServer::reload()
{
    m_serverIndex = -1;
    const TMrvTxModule *t = tx();
    if (t && (m_idxTxServer == 0 || m_idxTxServer == 1)) {
        const int index = int(t->servers.value(m_idxTxServer)) - 1;
        if (index >= setup()->ipServers.size())
            qCDebug(lcMrvIpServer).noquote() << "Transmission refers to non-existant server:" << m_idxTx << index;
        else
            m_serverIndex = index;
    }
    const Module *s = server();
    const Corvane3State state = s ? recogniseCorvane3(s->dataPath, s->commandPath, s->ackPath, s->alarmPath,
                                                      s->configurationPath, m_cv3nWorkspaceIdent)
                                  : recogniseCorvane3({}, {}, {}, {}, {}, m_cv3nWorkspaceIdent);
    m_isCorvane3Net = state.net;
    m_cv3nWorkspaceType = state.type;
    m_cv3nWorkspaceIdent = state.ident;
}

bool TMrvIpServer::store(QString *field, const QString &text, int maxLength, const QString &label)
{
    return TMrvEditorPartners::store(field, text, Chars::Printable, maxLength, label,
                                     [this] { emit detailChanged(); });
}

int TMrvIpServer::pathLength() const
{
    return Module::pathLength(typeCode());
}

void TMrvIpServer::storePath(QString *field, const QString &text, const QString &label)
{
    if (server() && store(field, text, pathLength(), label))
        record();
}

void TMrvIpServer::setPathField(QString *field, const QString &text)
{
    if (!server())
        return;
    *field = text;
    record();
}

// ---- Slot and server -------------------------------------------------------------------------------------------

bool TMrvIpServer::serverEnabled() const
{
    const TMrvTxModule *t = tx();
    if (!t || (m_idxTxServer != 0 && m_idxTxServer != 1))
        return false;
    const quint32 number = t->servers.value(m_idxTxServer);
    return number != 0 && number <= quint32(setup()->ipServers.size());
}

void TMrvIpServer::setServerEnabled(bool enabled)
{
    TMrvSetup *s = setup();
    if (!s || enabled == serverEnabled())
        return;
    // Both log a slot outside the setup and change nothing then.
    if (enabled)
        s->createServer(m_idxTx, m_idxTxServer);
    else
        s->deleteServer(m_idxTx, m_idxTxServer);
    reload();
    record();
    emit detailChanged();
    emit setupChanged(false);
}

QString TMrvIpServer::serverName() const
{
    const Module *s = server();
    return s ? s->serverName : QString();
}

void TMrvIpServer::setServerName(const QString &name)
{
    Module *s = server();
    if (!s)
        return;
    if (name.isEmpty()) {
        // A server keeps a name: the field shows the stored one again.
        emit detailChanged();
        return;
    }
    if (!store(&s->serverName, name, Module::MaxServerNameLength, tr("Server name")))
        return;
    record();
    emit detailChanged();
    emit setupChanged(false);
}

QStringList TMrvIpServer::redundancyModes() const
{
    return {tr("Backup"), tr("Both Servers")};
}

uint TMrvIpServer::redundancyMode() const
{
    const TMrvTxModule *t = tx();
    return t ? t->redundancyMode : 0;
}

void TMrvIpServer::setRedundancyMode(uint mode)
{
    TMrvTxModule *t = tx();
    // Any mode but Backup sends to both servers.
    const quint32 stored = mode == 0 ? 0 : 1;
    if (!t || t->redundancyMode == stored)
        return;
    t->redundancyMode = stored;
    // Whether the transmission still sends over HTTP(S) may have changed with it, and the backup with that.
    setup()->checkBackupTransmission();
    record();
}

// ---- Type, address, port, timeout ------------------------------------------------------------------------------

quint32 TMrvIpServer::defaultPort(quint32 typeCode)
{
    const quint32 count = quint32(sizeof(kDefaultPorts) / sizeof(kDefaultPorts[0]));
    return typeCode >= 1 && typeCode <= count ? kDefaultPorts[typeCode - 1] : kFallbackPort;
}

QString TMrvIpServer::schemePrefix(quint32 typeCode)
{
    switch (typeCode) {
    case Module::TypeHttp: return QStringLiteral("http://");
    case Module::TypeHttps: return QStringLiteral("https://");
    case Module::TypeMqtt: return QStringLiteral("mqtt://");
    case Module::TypeMqtts: return QStringLiteral("mqtts://");
    default: return QString();
    }
}

QString TMrvIpServer::addressWithScheme(const QString &text, quint32 typeCode)
{
    const QString prefix = schemePrefix(typeCode);
    const int separator = text.indexOf(kSchemeSeparator);
    if (prefix.isEmpty())
        return separator >= 0 ? text.mid(separator + kSchemeSeparator.size()) : text;
    if (text.startsWith(prefix, Qt::CaseInsensitive))
        return text;
    return separator >= 0 ? prefix + text.mid(separator + kSchemeSeparator.size()) : prefix + text;
}

uint TMrvIpServer::serverType() const
{
    const Module *s = server();
    return s ? uint(Module::uiIndexFromServerType(s->serverType)) : 0;
}

QStringList TMrvIpServer::serverTypes() const
{
    QStringList types;
    for (int position = 0; position < 6; ++position)
        types << Module::serverTypeName(Module::serverTypeFromUiIndex(position));
    // HTTP, FTP, HTTPS always; MQTT and MQTTS, then FTPS, as the firmware knows them.
    if (!firmwareAfter(LastVersionWithoutMqtt))
        return types.mid(0, 3);
    if (!firmwareAfter(LastVersionWithoutFtps))
        return types.mid(0, 5);
    return types;
}

void TMrvIpServer::setServerType(uint position)
{
    Module *s = server();
    if (!s)
        return;
    if (position >= uint(serverTypes().size())) {
        // A type the logger's firmware does not know is not offered, nor taken.
        qCDebug(lcMrvIpServer).noquote() << "Server type not offered by the firmware:" << position;
        emit detailChanged();
        return;
    }
    const quint32 code = Module::serverTypeFromUiIndex(int(position));
    const quint32 old = s->serverType;
    if (code == old)
        return;
    // The address takes the new type's scheme; one that would no longer fit the file's field is not cut on the
    // way out: the type stays until the user has shortened the address.
    const QString address = addressWithScheme(s->address, code);
    if (address.size() > Module::MaxAddressLength) {
        messageBox(tr("With \"%1\" in front, the server address would be longer than %2 characters. Shorten the "
                      "address first; the server type was not changed.")
                       .arg(schemePrefix(code))
                       .arg(Module::MaxAddressLength),
                   TMessageDlg::WarningIcon, tr("OK"));
        emit detailChanged();
        return;
    }
    // What the user is told of the change: each thing it did to other fields, in one message.
    QStringList notes;
    if (Module::isHttpType(old) && !Module::isHttpType(code)) {
        m_httpPaths.clear();
        for (const QString *path : pathFields(s))
            m_httpPaths << *path;
        m_httpPathsServer = m_serverIndex;
    }
    const bool backupBefore = setup()->system.backupTx != 0;
    s->serverType = code;
    s->dropFieldsNotCarried();
    // What the paths meant under the old type means nothing under the new one.
    if (Module::isFtpType(code)) {
        setFtpCommandPathsEnabled(false);
    } else if (Module::isFtpType(old)) {
        setFtpCommandPathsEnabled(false);
    } else if (Module::isHttpType(code) && !Module::isHttpType(old)) {
        applyHttpDefaults();
    } else if (Module::isMqttType(code) && !Module::isMqttType(old)) {
        applyMqttDefaults();
    }
    if (Module::isHttpType(code) && !Module::isHttpType(old)) {
        // Back on HTTP(S): the script paths it had before. Without any (a server read as FTP) they stay empty, as
        // a new HTTP server's, and the check before a send warns of the missing data path.
        const bool kept = m_httpPathsServer == m_serverIndex && m_httpPaths.size() == 6
                          && std::any_of(m_httpPaths.cbegin(), m_httpPaths.cend(),
                                         [](const QString &p) { return !p.isEmpty(); });
        if (kept) {
            const QList<QString *> fields = pathFields(s);
            for (int i = 0; i < fields.size(); ++i)
                setPathField(fields.at(i), m_httpPaths.at(i));
            notes << tr("The script paths the server had before were put back.");
        }
    }
    // The TLS mode the new type starts with: plain FTP reads the field as its active-FTP flag and starts
    // passive; every other type, FTPS included, takes the default, whatever the old type left there.
    s->tlsMode = code == Module::TypeFtp ? 0 : kDefaultTlsMode;
    record();
    // The stored address, not a typed one: it is not checked again, only given the new type's scheme.
    const QString schemeNote = storeAddress(s->address);
    if (!schemeNote.isEmpty())
        notes.prepend(schemeNote);
    setPort(defaultPort(code));
    setup()->checkBackupTransmission();
    if (backupBefore && setup()->system.backupTx == 0)
        notes << tr("The configuration backup was taken off the transmission: it goes to an HTTP or HTTPS "
                    "server only.");
    // Every page that shows the setup follows at once (the transmission's backup box among them).
    record();
    reload();
    emit detailChanged();
    if (!notes.isEmpty())
        messageBox(notes.join(QStringLiteral("\n\n")), TMessageDlg::InformationIcon, tr("OK"));
}

QList<QString *> TMrvIpServer::pathFields(Module *server)
{
    return {&server->dataPath,  &server->commandPath,       &server->ackPath,
            &server->alarmPath, &server->configurationPath, &server->firmwarePath};
}

bool TMrvIpServer::isHttp() const
{
    return Module::isHttpType(typeCode());
}

QString TMrvIpServer::address() const
{
    const Module *s = server();
    return s ? s->address : QString();
}

void TMrvIpServer::setAddress(const QString &text)
{
    Module *s = server();
    if (!s)
        return;
    QString typed;
    // No length here: the check below names the limit with the scheme that counts towards it.
    if (TMrvEditorPartners::take(&typed, text, Chars::Printable, -1, tr("Server address"))
        == TMrvEditorPartners::Taken::Refused) {
        emit detailChanged();
        return;
    }
    // The scheme counts towards the field's length: an address that only fits without it is refused, not cut.
    if (addressWithScheme(typed, s->serverType).size() > Module::MaxAddressLength) {
        const QString prefix = schemePrefix(s->serverType);
        messageBox(prefix.isEmpty()
                       ? tr("Server address: at most %1 characters. The address was not changed.")
                             .arg(Module::MaxAddressLength)
                       : tr("Server address: at most %1 characters, the \"%2\" in front included. The address was "
                            "not changed.")
                             .arg(Module::MaxAddressLength)
                             .arg(prefix),
                   TMessageDlg::WarningIcon, tr("OK"));
        emit detailChanged();
        return;
    }
    const QString note = storeAddress(typed);
    if (!note.isEmpty()) {
        emit detailChanged(); // the field shows the address as stored
        messageBox(note, TMessageDlg::InformationIcon, tr("OK"));
    }
}

QString TMrvIpServer::storeAddress(const QString &text)
{
    Module *s = server();
    const QString given = text; // text may be the stored address itself
    s->address = addressWithScheme(given, s->serverType);
    emit setupChanged(false);
    record();
    const int separator = given.indexOf(kSchemeSeparator);
    if (!schemePrefix(s->serverType).isEmpty() || separator < 0)
        return QString();
    return tr("An %1 server is reached by its address without a scheme: \"%2\" was taken off the server address.")
        .arg(Module::serverTypeName(s->serverType), given.left(separator + kSchemeSeparator.size()));
}

uint TMrvIpServer::port() const
{
    const Module *s = server();
    return s ? s->port : kFallbackPort;
}

void TMrvIpServer::enterPort(const QString &text)
{
    if (!server())
        return;
    const std::optional<qint64> port = TMrvEditorPartners::takeWhole(text, 1, kMaxPort, tr("Server port"));
    if (!port) {
        emit detailChanged();
        return;
    }
    setPort(uint(*port));
}

void TMrvIpServer::setPort(uint port)
{
    Module *s = server();
    if (!s)
        return;
    const uint clamped = std::clamp(port, 1u, uint(kMaxPort));
    if (clamped != port)
        emit detailChanged();
    s->port = clamped;
    record();
}

QString TMrvIpServer::timeout() const
{
    const Module *s = server();
    return QString::number(s ? s->timeout : 20);
}

void TMrvIpServer::setTimeout(const QString &text)
{
    Module *s = server();
    if (!s)
        return;
    const int most = s->serverType == Module::TypeFtp ? MaxFtpTimeout : MaxTimeout;
    // A text that is no whole number of seconds in range, an emptied field included, keeps the stored timeout.
    const std::optional<qint64> seconds = TMrvEditorPartners::takeWhole(text, MinTimeout, most, tr("Timeout"));
    if (!seconds) {
        emit detailChanged();
        return;
    }
    s->timeout = quint32(*seconds);
    record();
    if (QString::number(*seconds) != text)
        emit detailChanged();
}

// ---- Authentication ----------------------------------------------------------------------------------------------

bool TMrvIpServer::isBasicAuth() const
{
    const Module *s = server();
    return s && s->basicAuth != 0;
}

void TMrvIpServer::setIsBasicAuth(bool basicAuth)
{
    Module *s = server();
    if (!s)
        return;
    s->basicAuth = basicAuth ? 1 : 0;
    emit detailChanged();
    record();
}

QString TMrvIpServer::userName() const
{
    const Module *s = server();
    return s ? s->userName : QString();
}

void TMrvIpServer::setUserName(const QString &name)
{
    Module *s = server();
    if (s && store(&s->userName, name, Module::MaxUserNameLength, tr("User name")))
        record();
}

QString TMrvIpServer::password() const
{
    const Module *s = server();
    return s ? s->password : QString();
}

void TMrvIpServer::setPassword(const QString &password)
{
    Module *s = server();
    if (s && store(&s->password, password, Module::MaxPasswordLength, tr("Password")))
        record();
}

void TMrvIpServer::setShowPassword(bool show)
{
    if (show == m_showPassword)
        return;
    m_showPassword = show;
    emit detailChanged();
}

QString TMrvIpServer::ftpFilename() const
{
    const Module *s = server();
    return s ? s->ftpFilename : QString();
}

void TMrvIpServer::setFtpFilename(const QString &name)
{
    Module *s = server();
    if (s && store(&s->ftpFilename, name, Module::MaxFtpFilenameLength, tr("Filename")))
        record();
}

bool TMrvIpServer::activeFtp() const
{
    const Module *s = server();
    return s && s->tlsMode != 0;
}

void TMrvIpServer::setActiveFtp(bool active)
{
    Module *s = server();
    if (!s)
        return;
    // Only a plain FTP server on firmware that knows it connects actively.
    if (active && (s->serverType != Module::TypeFtp || !supportsActiveFtp())) {
        emit detailChanged();
        return;
    }
    s->tlsMode = active ? 1 : 0;
    record();
}

bool TMrvIpServer::supportsActiveFtp() const
{
    return firmwareAfter(LastVersionWithoutActiveFtp);
}

// ---- Paths -----------------------------------------------------------------------------------------------------

bool TMrvIpServer::ftpCommandPathsEnabled() const
{
    const Module *s = server();
    if (!s || !Module::isFtpType(s->serverType))
        return false;
    return std::all_of(std::begin(kFtpCommandPaths), std::end(kFtpCommandPaths), [s](const DerivedPath &p) {
        return s->*p.field == s->dataPath + QLatin1String(p.suffix);
    });
}

int TMrvIpServer::maxDataPathWithCommandPaths()
{
    int longest = 0;
    for (const DerivedPath &p : kFtpCommandPaths)
        longest = std::max(longest, int(qstrlen(p.suffix)));
    return Module::MaxPathLength - longest;
}

bool TMrvIpServer::commandPathsFit(const QString &dataPath, const QString &kept) const
{
    const int most = maxDataPathWithCommandPaths();
    if (dataPath.size() <= most)
        return true;
    messageBox(tr("With FTP command paths the data path may have at most %1 characters, so that its longest command "
                  "path (the data path and \"/firmware\") fits into the %2 characters the logger keeps.")
                       .arg(most)
                       .arg(Module::MaxPathLength)
                   + QLatin1Char(' ') + kept,
               TMessageDlg::WarningIcon, tr("OK"));
    return false;
}

void TMrvIpServer::setFtpCommandPathsEnabled(bool enabled)
{
    Module *s = server();
    if (!s)
        return;
    if (enabled) {
        // Derived paths belong to FTP(S) servers only, and only where the longest of them fits the file's field.
        if (!Module::isFtpType(s->serverType)
            || !commandPathsFit(s->dataPath, tr("The FTP command paths were not turned on."))) {
            emit detailChanged();
            return;
        }
        for (const DerivedPath &p : kFtpCommandPaths)
            s->*p.field = s->dataPath + QLatin1String(p.suffix);
    } else {
        // The data directory goes too: without command paths the server is set up afresh.
        s->dataPath.clear();
        for (const DerivedPath &p : kFtpCommandPaths)
            (s->*p.field).clear();
    }
    record();
}

QString TMrvIpServer::dataPath() const
{
    const Module *s = server();
    return s ? s->dataPath : QString();
}

void TMrvIpServer::setDataPath(const QString &path)
{
    Module *s = server();
    if (!s)
        return;
    const bool derived = ftpCommandPathsEnabled();
    if (derived) {
        // The command paths follow the new data path: it is taken only where they still fit.
        QString taken;
        if (TMrvEditorPartners::take(&taken, path, Chars::Printable, pathLength(), tr("Data path"))
                == TMrvEditorPartners::Taken::Refused
            || !commandPathsFit(taken, tr("The data path was not changed."))) {
            emit detailChanged();
            return;
        }
    }
    if (!store(&s->dataPath, path, pathLength(), tr("Data path")))
        return;
    if (derived)
        setFtpCommandPathsEnabled(true);
    else
        record();
}

QString TMrvIpServer::commandPath() const
{
    const Module *s = server();
    return s ? s->commandPath : QString();
}

void TMrvIpServer::setCommandPath(const QString &path)
{
    if (Module *s = server())
        storePath(&s->commandPath, path, tr("Command path"));
}

QString TMrvIpServer::ackPath() const
{
    const Module *s = server();
    return s ? s->ackPath : QString();
}

void TMrvIpServer::setAckPath(const QString &path)
{
    if (Module *s = server())
        storePath(&s->ackPath, path, tr("Acknowledge path"));
}

QString TMrvIpServer::alarmPath() const
{
    const Module *s = server();
    return s ? s->alarmPath : QString();
}

void TMrvIpServer::setAlarmPath(const QString &path)
{
    if (Module *s = server())
        storePath(&s->alarmPath, path, tr("Alarm path"));
}

QString TMrvIpServer::configurationPath() const
{
    const Module *s = server();
    return s ? s->configurationPath : QString();
}

void TMrvIpServer::setConfigurationPath(const QString &path)
{
    if (Module *s = server())
        storePath(&s->configurationPath, path, tr("Configuration path"));
}

QString TMrvIpServer::firmwarePath() const
{
    const Module *s = server();
    return s ? s->firmwarePath : QString();
}

void TMrvIpServer::setFirmwarePath(const QString &path)
{
    if (Module *s = server())
        storePath(&s->firmwarePath, path, tr("Firmware path"));
}

void TMrvIpServer::applyHttpDefaults()
{
    Module *s = server();
    for (QString *path : pathFields(s))
        setPathField(path, QString());
    s->tlsMode = kDefaultTlsMode;
    emit detailChanged();
    record();
    setIsBasicAuth(!s->userName.isEmpty() || !s->password.isEmpty());
}

void TMrvIpServer::applyMqttDefaults()
{
    Module *s = server();
    setPathField(&s->dataPath, QString());
    setPathField(&s->commandPath, kMqttClientId);
    setPathField(&s->ackPath, QString());
    setPathField(&s->alarmPath, QString());
    refreshSasExpiry();
    setPathField(&s->firmwarePath, QString());
    setIsBasicAuth(true);
    s->tlsMode = kDefaultTlsMode;
    emit detailChanged();
    record();
}

void TMrvIpServer::refreshSasExpiry()
{
    Module *s = server();
    if (!s)
        return;
    const quint32 seconds = std::max(kMinSasExpirySeconds, kSasExpiryTimeouts * s->timeout);
    setPathField(&s->configurationPath, Module::isMqttType(s->serverType) ? QStringLiteral("se=%1").arg(seconds)
                                                                    : QString());
}

// ---- Corvane 3 net ---------------------------------------------------------------------------------------------

TMrvIpServer::Corvane3State TMrvIpServer::recogniseCorvane3(const QString &data, const QString &command,
                                                            const QString &ack, const QString &alarm,
                                                            const QString &configuration, const QString &ident)
{
    Corvane3State state;
    state.ident = ident;
    // Letter case does not matter to the server, so it does not here: not in the page, nor in the query.
    const QString page = ack.toUpper();
    const auto sameOrUnused = [&page](const QString &path) { return path.isEmpty() || path.toUpper() == page; };
    const bool net = page.startsWith(kCorvane3Page.toUpper()) && configuration.toUpper() == page
        && !(data.isEmpty() && command.isEmpty()) && sameOrUnused(data) && sameOrUnused(alarm)
        && sameOrUnused(command);
    if (!net)
        return state;
    state.net = true;
    if (page.contains(kWorkspaceNumberQuery.toUpper()))
        state.type = WorkspaceNumber;
    else if (page.contains(kWorkspaceIdQuery.toUpper()))
        state.type = WorkspaceId;
    if (state.type != WorkspaceOff)
        state.ident = ack.mid(ack.indexOf(QLatin1Char('=')) + 1);
    return state;
}

QString TMrvIpServer::corvane3Path() const
{
    switch (m_cv3nWorkspaceType) {
    case WorkspaceNumber: return kCorvane3Page + kWorkspaceNumberQuery + m_cv3nWorkspaceIdent;
    case WorkspaceId: return kCorvane3Page + kWorkspaceIdQuery + m_cv3nWorkspaceIdent;
    default: return kCorvane3Page;
    }
}

void TMrvIpServer::rewriteCorvane3Paths()
{
    Module *s = server();
    if (!s)
        return;
    const QString path = corvane3Path();
    setPathField(&s->ackPath, path);
    setPathField(&s->configurationPath, path);
    for (QString *inUse : {&s->dataPath, &s->alarmPath, &s->commandPath}) {
        if (!inUse->isEmpty())
            setPathField(inUse, path);
    }
}

void TMrvIpServer::setIsCorvane3Net(bool net)
{
    Module *s = server();
    if (!s || net == m_isCorvane3Net)
        return;
    // Only an HTTP(S) server can be one.
    if (net && !Module::isHttpType(s->serverType)) {
        emit detailChanged();
        return;
    }
    m_isCorvane3Net = net;
    const QString path = net ? corvane3Path() : QString();
    for (QString *p : {&s->ackPath, &s->configurationPath, &s->dataPath, &s->alarmPath, &s->commandPath})
        setPathField(p, path);
    emit detailChanged();
}

QStringList TMrvIpServer::cv3nWorkspaceTypes() const
{
    return {tr("Off"), tr("Number"), tr("ID")};
}

void TMrvIpServer::setCv3nWorkspaceType(int type)
{
    // Picking the type already shown keeps its ident.
    if (type < WorkspaceOff || type > WorkspaceId || type == m_cv3nWorkspaceType)
        return;
    m_cv3nWorkspaceType = type;
    if (m_isCorvane3Net) {
        m_cv3nWorkspaceIdent = type == WorkspaceNumber ? QStringLiteral("1") : QString();
        rewriteCorvane3Paths();
    }
    emit detailChanged();
}

void TMrvIpServer::setCv3nWorkspaceIdent(const QString &ident)
{
    QString taken;
    if (m_cv3nWorkspaceType == WorkspaceNumber) {
        const std::optional<qint64> number = TMrvEditorPartners::takeWhole(ident, MinWorkspaceNumber,
                                                                          MaxWorkspaceNumber, tr("Workspace number"));
        if (!number) {
            emit detailChanged();
            return;
        }
        taken = QString::number(*number);
    } else {
        if (ident.size() > MaxWorkspaceIdLength) {
            TMrvEditorPartners::refuseLength(tr("Workspace ID"), MaxWorkspaceIdLength);
            emit detailChanged();
            return;
        }
        // A character the workspace ID cannot hold is refused, never dropped: the server would file the data
        // under another workspace.
        if (!std::all_of(ident.cbegin(), ident.cend(), isIdentChar)) {
            TMrvEditorPartners::refuse(tr("Workspace ID"));
            emit detailChanged();
            return;
        }
        taken = ident;
    }
    m_cv3nWorkspaceIdent = taken;
    if (m_isCorvane3Net) {
        rewriteCorvane3Paths();
        emit detailChanged();
    }
}

bool TMrvIpServer::dataPathEnabled() const
{
    const Module *s = server();
    return m_isCorvane3Net && s && !s->dataPath.isEmpty();
}

void TMrvIpServer::setDataPathEnabled(bool enabled)
{
    Module *s = server();
    if (!s || !m_isCorvane3Net)
        return;
    setPathField(&s->dataPath, enabled ? corvane3Path() : QString());
    // The server must be asked for data or commands, or it is no Corvane 3 net server any more.
    if (!enabled && !commandPathEnabled())
        setCommandPathEnabled(true);
}

bool TMrvIpServer::commandPathEnabled() const
{
    const Module *s = server();
    return m_isCorvane3Net && s && !s->commandPath.isEmpty();
}

void TMrvIpServer::setCommandPathEnabled(bool enabled)
{
    Module *s = server();
    if (!s || !m_isCorvane3Net)
        return;
    setPathField(&s->commandPath, enabled ? corvane3Path() : QString());
    if (!enabled && !dataPathEnabled())
        setDataPathEnabled(true);
}

bool TMrvIpServer::alarmPathEnabled() const
{
    const Module *s = server();
    return m_isCorvane3Net && s && !s->alarmPath.isEmpty();
}

void TMrvIpServer::setAlarmPathEnabled(bool enabled)
{
    Module *s = server();
    if (!s || !m_isCorvane3Net)
        return;
    setPathField(&s->alarmPath, enabled ? corvane3Path() : QString());
}

// ---- Workspace test --------------------------------------------------------------------------------------------

void TMrvIpServer::testCv3Workspace()
{
    const Module *s = server();
    if (m_workspaceTest || !s || !m_isCorvane3Net)
        return;
    TMrvCv3WorkspaceTest *test = m_workspaceTestFactory ? m_workspaceTestFactory() : new TMrvCv3WorkspaceTest;
    m_workspaceTest = test;
    test->setPort(int(s->port));
    test->setAddress(s->address);
    test->setHttps(s->serverType == Module::TypeHttps);
    if (m_cv3nWorkspaceType == WorkspaceNumber)
        test->setWorkspaceNumber(m_cv3nWorkspaceIdent.toInt());
    else
        test->setWorkspaceId(m_cv3nWorkspaceIdent);
    // Credentials go out only where the server is set up to take them.
    if (s->basicAuth != 0) {
        test->setUserName(s->userName);
        test->setPassword(s->password);
    }
    connect(test, &TMrvCv3WorkspaceTest::testComplete, this, &TMrvIpServer::cv3WorkspaceTestComplete);
    connect(test, &TMrvCv3WorkspaceTest::testCancelled, this, &TMrvIpServer::cv3WorkspaceTestCancelled);
    emit detailChanged();
    test->start();
}

bool TMrvIpServer::disposeWorkspaceTest(QObject *test)
{
    // Only the test that ends goes: a late second report of an earlier test must not end the one running now.
    auto *ended = qobject_cast<TMrvCv3WorkspaceTest *>(test);
    if (!ended)
        return false;
    ended->deleteLater();
    if (ended != m_workspaceTest)
        return false;
    m_workspaceTest.clear();
    return true;
}

void TMrvIpServer::cv3WorkspaceTestCancelled()
{
    if (disposeWorkspaceTest(sender()))
        emit detailChanged();
}

void TMrvIpServer::cv3WorkspaceTestComplete(QString result)
{
    disposeWorkspaceTest(sender());
    m_workspaceTestResults = result;
    emit detailChanged();
    emit showWorkspaceTestResults();
}
