#pragma once

#include "tmrveditorpartners.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>

#include <functional>

class TMrvCv3WorkspaceTest;
class TMrvIpServersModule;
class TMrvSetup;
class TMrvTxModule;

// The editor behind "MRVIpServerDetail.qml": one server slot (0 primary, 1 secondary) of one IP transmission of
// the working setup. Whether the slot names a server at all, the server's name, type, address, port, timeout,
// credentials and TLS/active-FTP value, its six path fields and the transmission's redundancy mode.
//
// No copy of the setup: every getter reads and every setter writes the IP-server module the slot names (found
// again on every reload) and the transmission. Without a server a getter gives its default (empty, false, 0,
// port 80, timeout "20") and a setter does nothing.
//
// The six path fields mean different things by type: script paths on HTTP(S), a data directory and five
// command paths derived from it on FTP(S), topics, client ID and SAS fields on MQTT(S). An HTTP(S) server may
// be a Corvane 3 net server, whose paths are all one fixed page with the workspace in its query. Neither the
// FTP command-path state nor the Corvane 3 net state is stored as a flag: both are read from the paths on every
// reload, so a setup read from the logger shows the same state as the one edited here.
//
// Typed texts are taken as the page's fields take them (TMrvTextRules): cut to the field's length, and refused
// whole, with a message and the stored value kept, when they hold a character the field does not offer (a line
// end, a NUL). Secrets are never logged. Main thread only.
class TMrvIpServer : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int idxTx READ idxTx WRITE setIdxTx NOTIFY detailChanged)
    Q_PROPERTY(int idxTxServer READ idxTxServer WRITE setIdxTxServer NOTIFY detailChanged)
    Q_PROPERTY(bool serverEnabled READ serverEnabled WRITE setServerEnabled NOTIFY detailChanged)
    Q_PROPERTY(QString serverName READ serverName WRITE setServerName NOTIFY detailChanged)
    Q_PROPERTY(QStringList redundancyModes READ redundancyModes NOTIFY detailChanged)
    Q_PROPERTY(uint redundancyMode READ redundancyMode WRITE setRedundancyMode NOTIFY detailChanged)
    Q_PROPERTY(uint serverType READ serverType WRITE setServerType NOTIFY detailChanged)
    Q_PROPERTY(QStringList serverTypes READ serverTypes NOTIFY detailChanged)
    Q_PROPERTY(bool isHttp READ isHttp NOTIFY detailChanged)
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY detailChanged)
    Q_PROPERTY(uint port READ port WRITE setPort NOTIFY detailChanged)
    Q_PROPERTY(QString timeout READ timeout WRITE setTimeout NOTIFY detailChanged)
    Q_PROPERTY(bool isBasicAuth READ isBasicAuth WRITE setIsBasicAuth NOTIFY detailChanged)
    Q_PROPERTY(QString userName READ userName WRITE setUserName NOTIFY detailChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY detailChanged)
    Q_PROPERTY(bool showPassword READ showPassword WRITE setShowPassword NOTIFY detailChanged)
    Q_PROPERTY(QString ftpFilename READ ftpFilename WRITE setFtpFilename NOTIFY detailChanged)
    Q_PROPERTY(bool activeFtp READ activeFtp WRITE setActiveFtp NOTIFY detailChanged)
    Q_PROPERTY(bool supportsActiveFtp READ supportsActiveFtp NOTIFY detailChanged)
    Q_PROPERTY(bool ftpCommandPathsEnabled READ ftpCommandPathsEnabled WRITE setFtpCommandPathsEnabled
                   NOTIFY detailChanged)
    Q_PROPERTY(QString dataPath READ dataPath WRITE setDataPath NOTIFY detailChanged)
    Q_PROPERTY(QString commandPath READ commandPath WRITE setCommandPath NOTIFY detailChanged)
    Q_PROPERTY(QString ackPath READ ackPath WRITE setAckPath NOTIFY detailChanged)
    Q_PROPERTY(QString alarmPath READ alarmPath WRITE setAlarmPath NOTIFY detailChanged)
    Q_PROPERTY(QString configurationPath READ configurationPath WRITE setConfigurationPath NOTIFY detailChanged)
    Q_PROPERTY(QString firmwarePath READ firmwarePath WRITE setFirmwarePath NOTIFY detailChanged)
    Q_PROPERTY(QString topicData READ dataPath WRITE setDataPath NOTIFY detailChanged)
    Q_PROPERTY(QString clientID READ commandPath WRITE setCommandPath NOTIFY detailChanged)
    Q_PROPERTY(QString sasToken READ ackPath WRITE setAckPath NOTIFY detailChanged)
    Q_PROPERTY(QString topicCommand READ alarmPath WRITE setAlarmPath NOTIFY detailChanged)
    Q_PROPERTY(bool isCorvane3Net READ isCorvane3Net WRITE setIsCorvane3Net NOTIFY detailChanged)
    Q_PROPERTY(bool dataPathEnabled READ dataPathEnabled WRITE setDataPathEnabled NOTIFY detailChanged)
    Q_PROPERTY(bool alarmPathEnabled READ alarmPathEnabled WRITE setAlarmPathEnabled NOTIFY detailChanged)
    Q_PROPERTY(bool commandPathEnabled READ commandPathEnabled WRITE setCommandPathEnabled NOTIFY detailChanged)
    Q_PROPERTY(QStringList cv3nWorkspaceTypes READ cv3nWorkspaceTypes CONSTANT)
    Q_PROPERTY(int cv3nWorkspaceType READ cv3nWorkspaceType WRITE setCv3nWorkspaceType NOTIFY detailChanged)
    Q_PROPERTY(QString cv3nWorkspaceIdent READ cv3nWorkspaceIdent WRITE setCv3nWorkspaceIdent NOTIFY detailChanged)
    Q_PROPERTY(QString workspaceTestResults READ workspaceTestResults NOTIFY detailChanged)
    Q_PROPERTY(bool workspaceTestRunning READ workspaceTestRunning NOTIFY detailChanged)

public:
    // Positions in cv3nWorkspaceTypes.
    enum WorkspaceType { WorkspaceOff = 0, WorkspaceNumber = 1, WorkspaceId = 2 };

    // The firmware gates: MQTT and MQTTS after 1.0.406, FTPS after 1.0.604, active FTP after 1.0.512. An unknown
    // firmware offers everything.
    static constexpr int LastVersionWithoutMqtt = 100406;
    static constexpr int LastVersionWithoutFtps = 100604;
    static constexpr int LastVersionWithoutActiveFtp = 100512;

    // Timeouts in seconds: FTP servers take up to 60, every other type up to 299.
    static constexpr int MinTimeout = 5;
    static constexpr int MaxFtpTimeout = 60;
    static constexpr int MaxTimeout = 299;
    // The page's lengths of the workspace ID and the range of the workspace number.
    static constexpr int MaxWorkspaceIdLength = 30;
    static constexpr int MinWorkspaceNumber = 1;
    static constexpr int MaxWorkspaceNumber = 99;

    explicit TMrvIpServer(QQuickItem *parent = nullptr);
    ~TMrvIpServer() override;

    int idxTx() const { return m_idxTx; }
    // Stores the position only (the page reloads, onSetupLoaded, when it changes the transmission); another
    // transmission starts with its password hidden.
    void setIdxTx(int index);
    int idxTxServer() const { return m_idxTxServer; }
    void setIdxTxServer(int slot);

    // The slot names a server of the list.
    bool serverEnabled() const;
    // true gives the slot a server (a new one, or with the list full one no slot uses), false clears the slot
    // and deletes its server when no other slot names it; the other server references follow.
    void setServerEnabled(bool enabled);
    QString serverName() const;
    // An empty name is not taken (the stored one stays); a longer one is cut to 40 characters.
    void setServerName(const QString &name);
    QStringList redundancyModes() const;
    uint redundancyMode() const;
    void setRedundancyMode(uint mode);
    // The position of the server's type in serverTypes().
    uint serverType() const;
    // The type at that position of the full list. A new type clears what the old one's paths meant, puts in
    // the new one's defaults (its TLS mode: passive for plain FTP, the default 3 for every other type), gives the
    // address its scheme and the port its default. A type whose scheme would make the address too long for the
    // logger is refused with a message, and nothing changes.
    void setServerType(uint position);
    QStringList serverTypes() const;
    // HTTP or HTTPS (also without a server).
    bool isHttp() const;
    QString address() const;
    // HTTP(S) and MQTT(S) addresses carry their type's scheme: one typed with another scheme gets it replaced,
    // one without gets it in front; FTP(S) addresses are stored as typed. The scheme counts towards the 100
    // characters the logger keeps: an address that does not fit with it is refused with a message, not cut.
    void setAddress(const QString &text);
    uint port() const;
    // Clamped to 1..65535.
    void setPort(uint port);
    // The port as the page's field hands it over: a whole number from 1 to 65535; any other text (nothing, a
    // fraction, 0, 99999) is refused with a message and the stored port stays.
    Q_INVOKABLE void enterPort(const QString &text);
    QString timeout() const;
    // A whole number of seconds, 5 to 60 on FTP and 5 to 299 on every other type; any other text, an empty one
    // included, is refused with a message and the stored timeout stays.
    void setTimeout(const QString &text);
    bool isBasicAuth() const;
    void setIsBasicAuth(bool basicAuth);
    QString userName() const;
    void setUserName(const QString &name);
    QString password() const;
    void setPassword(const QString &password);
    bool showPassword() const { return m_showPassword; }
    void setShowPassword(bool show);
    QString ftpFilename() const;
    void setFtpFilename(const QString &name);
    bool activeFtp() const;
    void setActiveFtp(bool active);
    bool supportsActiveFtp() const;

    // An FTP(S) server whose five command paths are the data path followed by "/cmd", "/ack", "/config",
    // "/firmware" and "/alarm", compared exactly.
    bool ftpCommandPathsEnabled() const;
    // true derives the five from the data path; false clears all six paths, the data path too. A data path too
    // long for its command paths to fit (maxDataPathWithCommandPaths) keeps them off, with a message.
    void setFtpCommandPathsEnabled(bool enabled);
    // The longest data path whose derived command paths still fit into the logger's 70 characters.
    static int maxDataPathWithCommandPaths();
    QString dataPath() const;
    // Derived command paths follow a new data path; one too long for them is refused with a message.
    void setDataPath(const QString &path);
    QString commandPath() const;
    void setCommandPath(const QString &path);
    QString ackPath() const;
    void setAckPath(const QString &path);
    QString alarmPath() const;
    void setAlarmPath(const QString &path);
    QString configurationPath() const;
    void setConfigurationPath(const QString &path);
    QString firmwarePath() const;
    void setFirmwarePath(const QString &path);

    bool isCorvane3Net() const { return m_isCorvane3Net; }
    // true points the acknowledge, configuration, data, alarm and command paths at the Corvane 3 page; false
    // empties them.
    void setIsCorvane3Net(bool net);
    // Data, alarms, commands: the Corvane 3 net server is asked for them (the path is set). Data and commands
    // are never both off: turning one off while the other is off turns the other on.
    bool dataPathEnabled() const;
    void setDataPathEnabled(bool enabled);
    bool alarmPathEnabled() const;
    void setAlarmPathEnabled(bool enabled);
    bool commandPathEnabled() const;
    void setCommandPathEnabled(bool enabled);
    QStringList cv3nWorkspaceTypes() const;
    int cv3nWorkspaceType() const { return m_cv3nWorkspaceType; }
    // A new type starts its ident afresh ("1" for Number, empty otherwise) and rewrites the paths in use.
    void setCv3nWorkspaceType(int type);
    QString cv3nWorkspaceIdent() const { return m_cv3nWorkspaceIdent; }
    // Keeps only ASCII letters, digits, "_", "(" and ")", at most 30; with type Number only 1 to 99 is taken.
    void setCv3nWorkspaceIdent(const QString &ident);
    // The page every path of a Corvane 3 net server names: "PLOVEXML.htm", then "?ws=" or "?uid=" and the
    // ident for the types Number and ID.
    QString corvane3Path() const;

    QString workspaceTestResults() const { return m_workspaceTestResults; }
    // A workspace test has started and not yet reported.
    bool workspaceTestRunning() const { return !m_workspaceTest.isNull(); }

    // The page's "Test": asks the server whether it knows the workspace. Does nothing while a test runs.
    Q_INVOKABLE void testCv3Workspace();
    // Tests make the workspace tests themselves, to watch and drive them; by default a plain one.
    void setWorkspaceTestFactory(std::function<TMrvCv3WorkspaceTest *()> factory)
    {
        m_workspaceTestFactory = std::move(factory);
    }

    // The default port of a type code: 21, 80, 443, 80, 80, 1883, 8883, 990 for codes 1 to 8, else 80.
    static quint32 defaultPort(quint32 typeCode);
    // The scheme a type's addresses carry; empty for FTP and FTPS.
    static QString schemePrefix(quint32 typeCode);
    // The address as stored on a server of that type (see setAddress): HTTP, HTTPS, MQTT and MQTTS addresses
    // with the type's scheme in front, FTP and FTPS addresses without any scheme (the logger would take one for
    // part of the host name).
    static QString addressWithScheme(const QString &text, quint32 typeCode);
    // The Corvane 3 net state that paths describe; type Off and the given ident when they describe none.
    struct Corvane3State
    {
        bool net = false;
        int type = WorkspaceOff;
        QString ident;
    };
    static Corvane3State recogniseCorvane3(const QString &data, const QString &command, const QString &ack,
                                           const QString &alarm, const QString &configuration,
                                           const QString &ident);

signals:
    void detailChanged();
    // An edit other views of the setup must see (bMeta false); the device page passes it on to every editor.
    void setupChanged(bool bMeta);
    // A workspace test reported; its report is in workspaceTestResults.
    void showWorkspaceTestResults();

public slots:
    void onSetupLoaded() { onSetupChanged(false); }
    // Finds the slot's server again and reads the Corvane 3 net state from its paths; a metadata-only change
    // (bMeta) does nothing.
    void onSetupChanged(bool bMeta);
    void onSetupChanged() { onSetupChanged(false); }

protected slots:
    void onParameterChange() { record(); }
    void cv3WorkspaceTestComplete(QString result);
    // The user declined to send the credentials: the test ends without a report.
    void cv3WorkspaceTestCancelled();

private:
    TMrvSetup *setup() const;
    TMrvTxModule *tx() const;
    TMrvIpServersModule *server() const;
    quint32 typeCode() const;
    bool firmwareAfter(int version) const { return m_partners.firmwareAfter(version); }
    // The station compares its setups; the page's syncChanged comes back as detailChanged.
    void record() const { m_partners.checkAndSync(); }
    // Stores a typed text as its field takes it; true when the field changed. A refusal re-announces the
    // stored value.
    bool store(QString *field, const QString &text, int maxLength, const QString &label);
    // Stores a path text and records; the length follows the type.
    void storePath(QString *field, const QString &text, const QString &label);
    // Sets a path field without the typing rules (the editor's own texts) and records.
    void setPathField(QString *field, const QString &text);
    int pathLength() const;
    // Whether the command paths of a data path fit; when not, the user is told, kept saying what stays.
    bool commandPathsFit(const QString &dataPath, const QString &kept) const;
    // Stores an address on the server with its type's scheme (see addressWithScheme) and tells of the edit.
    // Gives the note for the user when a scheme was taken off (an FTP or FTPS server), else an empty text.
    QString storeAddress(const QString &text);
    // The six path fields of a server, in the order data, command, acknowledge, alarm, configuration, firmware.
    static QList<QString *> pathFields(TMrvIpServersModule *server);
    void reload();
    void applyHttpDefaults();
    void applyMqttDefaults();
    void refreshSasExpiry();
    // Acknowledge and configuration always, data, alarm and command where in use, to the Corvane 3 path.
    void rewriteCorvane3Paths();
    // Disposes of a test that ended; true when it was the one running, so that Test is offered again.
    bool disposeWorkspaceTest(QObject *test);

    TMrvEditorPartners m_partners;
    int m_idxTx = -1;
    int m_idxTxServer = -1;
    int m_serverIndex = -1;
    bool m_showPassword = false;
    bool m_isCorvane3Net = false;
    int m_cv3nWorkspaceType = WorkspaceOff;
    QString m_cv3nWorkspaceIdent;
    // The script paths the server had before it left HTTP or HTTPS, so that a change back restores them rather
    // than leaving the server without a data path; with the server's index they belong to (-1: none kept).
    QStringList m_httpPaths;
    int m_httpPathsServer = -1;
    QString m_workspaceTestResults;
    QPointer<TMrvCv3WorkspaceTest> m_workspaceTest;
    std::function<TMrvCv3WorkspaceTest *()> m_workspaceTestFactory;
};
