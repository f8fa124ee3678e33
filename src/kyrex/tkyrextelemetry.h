#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>

class TCmdClient;
class TDeviceView;
class TKyrex;

// The "Telemetry" tab of the Kyrex device page ("KyrexTelemetry.qml"): the station-wide transmission settings of
// the current Kyrex station, three server slots, listening, message checking, SMS and the modem's network access,
// and the status section's station commands ("!STATUS TX", "!TXNOW", "!TXLISTEN 3600", "!TXMSG", "!TXBUF",
// "!STATUS 0", "!TXNOW SMS <n>").
//
// Settings. Each property is one row of a binding table (property, key, kind, limits, allowed characters); an
// edit writes the current station's setup store and records a pending change, which the device page sends with
// its next setup send. A write that changes the stored value emits setupChanged(false); one that changes nothing
// (equal, clamped to the old value, or refused) emits detailChanged() so the page shows the stored value again.
// Numbers and intervals are clamped to their limits; times are taken only as "h:m:s" that the station can read
// (the transmission time a time of day, no millisecond part anywhere); texts are held to the page's own rules (length, characters,
// phone form "+digits") and never carry CR, LF or NUL; a choice is stored as its English item, and a text that
// matches no item is ignored.
//
// The server settings follow serverSelectedIdx: 0 is the first server (no suffix), 1 the second ("2"), any
// other value the third ("3"). A version change returns to the first server.
//
// Choice lists follow the station's main firmware and modem: they are built again after every version change
// and every status (the status tells the modem); a version not yet known offers every choice.
//
// The device page and the command client are found by name (TPageLookup) when the object is made; both outlive
// it. Main thread only.
class TKyrexTelemetry : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool hasTelemetryModem READ hasTelemetryModem NOTIFY detailChanged)
    Q_PROPERTY(bool isGprs READ isGprs NOTIFY detailChanged)
    Q_PROPERTY(bool isCdma READ isCdma NOTIFY detailChanged)
    Q_PROPERTY(bool isIridium READ isIridium NOTIFY detailChanged)
    Q_PROPERTY(bool txEnabled READ txEnabled WRITE setTxEnabled NOTIFY detailChanged)
    Q_PROPERTY(QString txTime READ txTime WRITE setTxTime NOTIFY detailChanged)
    Q_PROPERTY(QString txInterval READ txInterval WRITE setTxInterval NOTIFY detailChanged)
    Q_PROPERTY(QStringList txModes READ txModes NOTIFY detailChanged)
    Q_PROPERTY(QString txMode READ txMode WRITE setTxMode NOTIFY detailChanged)
    Q_PROPERTY(QString ftpPath READ ftpPath WRITE setFtpPath NOTIFY detailChanged)
    Q_PROPERTY(QStringList txProtocols READ txProtocols NOTIFY detailChanged)
    Q_PROPERTY(QString txProtocol READ txProtocol WRITE setTxProtocol NOTIFY detailChanged)
    Q_PROPERTY(QStringList txFormats READ txFormats NOTIFY detailChanged)
    Q_PROPERTY(QString txFormat READ txFormat WRITE setTxFormat NOTIFY detailChanged)
    Q_PROPERTY(QString dateFormat READ dateFormat WRITE setDateFormat NOTIFY detailChanged)
    Q_PROPERTY(QStringList txAlarmDataTypes READ txAlarmDataTypes NOTIFY detailChanged)
    Q_PROPERTY(QString txAlarmData READ txAlarmData WRITE setTxAlarmData NOTIFY detailChanged)
    Q_PROPERTY(bool retransmit READ retransmit WRITE setRetransmit NOTIFY detailChanged)
    Q_PROPERTY(QString maxTxTime READ maxTxTime WRITE setMaxTxTime NOTIFY detailChanged)
    Q_PROPERTY(QStringList serverModel READ serverModel NOTIFY serverModelChanged)
    Q_PROPERTY(int serverSelectedIdx READ serverSelectedIdx WRITE setServerSelectedIdx NOTIFY detailChanged)
    Q_PROPERTY(QString mainServer READ mainServer WRITE setMainServer NOTIFY detailChanged)
    Q_PROPERTY(QString backupServer READ backupServer WRITE setBackupServer NOTIFY detailChanged)
    Q_PROPERTY(QString serverPort READ serverPort WRITE setServerPort NOTIFY detailChanged)
    Q_PROPERTY(bool supportsServerUsername READ supportsServerUsername NOTIFY detailChanged)
    Q_PROPERTY(QString serverUsername READ serverUsername WRITE setServerUsername NOTIFY detailChanged)
    Q_PROPERTY(QString serverPassword READ serverPassword WRITE setServerPassword NOTIFY detailChanged)
    Q_PROPERTY(QString apn READ apn WRITE setApn NOTIFY detailChanged)
    Q_PROPERTY(QString modemUsername READ modemUsername WRITE setModemUsername NOTIFY detailChanged)
    Q_PROPERTY(QString modemPassword READ modemPassword WRITE setModemPassword NOTIFY detailChanged)
    Q_PROPERTY(QString simPin READ simPin WRITE setSimPin NOTIFY detailChanged)
    Q_PROPERTY(bool listening READ listening WRITE setListening NOTIFY detailChanged)
    Q_PROPERTY(bool smsListeningOnly READ smsListeningOnly WRITE setSmsListeningOnly NOTIFY detailChanged)
    Q_PROPERTY(QString listenPort READ listenPort WRITE setListenPort NOTIFY detailChanged)
    Q_PROPERTY(QString msgInterval READ msgInterval WRITE setMsgInterval NOTIFY detailChanged)
    Q_PROPERTY(QString smsTxPhoneA READ smsTxPhoneA WRITE setSmsTxPhoneA NOTIFY detailChanged)
    Q_PROPERTY(QString smsTxPhoneB READ smsTxPhoneB WRITE setSmsTxPhoneB NOTIFY detailChanged)
    Q_PROPERTY(QString smsTxPhoneC READ smsTxPhoneC WRITE setSmsTxPhoneC NOTIFY detailChanged)
    Q_PROPERTY(bool smsNotifyEnable READ smsNotifyEnable WRITE setSmsNotifyEnable NOTIFY detailChanged)
    Q_PROPERTY(QString smsNotifyPhoneA READ smsNotifyPhoneA WRITE setSmsNotifyPhoneA NOTIFY detailChanged)
    Q_PROPERTY(QString smsNotifyPhoneB READ smsNotifyPhoneB WRITE setSmsNotifyPhoneB NOTIFY detailChanged)
    Q_PROPERTY(QString status READ status WRITE setStatus NOTIFY detailChanged)
    Q_PROPERTY(QString txData READ txData WRITE setTxData NOTIFY detailChanged)

public:
    // The settings behind the properties, in the order of the binding table.
    enum class Field {
        TxEnabled, TxTime, TxInterval, TxMode, FtpPath, TxProtocol, TxFormat, DateFormat, TxAlarmData, Retransmit,
        MaxTxTime, MainServer, BackupServer, ServerPort, ServerUsername, ServerPassword, Apn, ModemUsername,
        ModemPassword, SimPin, Listening, SmsListeningOnly, ListenPort, MsgInterval, SmsTxPhoneA, SmsTxPhoneB,
        SmsTxPhoneC, SmsNotifyEnable, SmsNotifyPhoneA, SmsNotifyPhoneB,
    };

    explicit TKyrexTelemetry(QQuickItem *parent = nullptr);
    ~TKyrexTelemetry() override;

    // The untranslated choices of a station at this main firmware (-1: not known) with or without an HE910.
    static QStringList txFormatOptions(int mainVersion);
    static QStringList txModeOptions(int mainVersion, bool he910);

    bool hasTelemetryModem() const;
    bool isGprs() const;
    bool isCdma() const;
    bool isIridium() const;

    bool txEnabled() const { return onOff(Field::TxEnabled); }
    void setTxEnabled(bool on) { setOnOff(Field::TxEnabled, on); }
    QString txTime() const { return text(Field::TxTime); }
    void setTxTime(const QString &v) { setText(Field::TxTime, v); }
    QString txInterval() const { return text(Field::TxInterval); }
    void setTxInterval(const QString &v) { setText(Field::TxInterval, v); }
    QStringList txModes() const { return translated(m_txModes); }
    QString txMode() const { return text(Field::TxMode); }
    void setTxMode(const QString &v) { setText(Field::TxMode, v); }
    QString ftpPath() const { return text(Field::FtpPath); }
    void setFtpPath(const QString &v) { setText(Field::FtpPath, v); }
    QStringList txProtocols() const { return translated(m_txProtocols); }
    QString txProtocol() const { return text(Field::TxProtocol); }
    void setTxProtocol(const QString &v) { setText(Field::TxProtocol, v); }
    QStringList txFormats() const { return translated(m_txFormats); }
    QString txFormat() const { return text(Field::TxFormat); }
    void setTxFormat(const QString &v) { setText(Field::TxFormat, v); }
    QString dateFormat() const { return text(Field::DateFormat); }
    void setDateFormat(const QString &v) { setText(Field::DateFormat, v); }
    QStringList txAlarmDataTypes() const { return translated(m_txAlarmDataTypes); }
    QString txAlarmData() const { return text(Field::TxAlarmData); }
    void setTxAlarmData(const QString &v) { setText(Field::TxAlarmData, v); }
    bool retransmit() const { return onOff(Field::Retransmit); }
    void setRetransmit(bool on) { setOnOff(Field::Retransmit, on); }
    QString maxTxTime() const { return text(Field::MaxTxTime); }
    void setMaxTxTime(const QString &v) { setText(Field::MaxTxTime, v); }
    QStringList serverModel() const;
    int serverSelectedIdx() const { return m_serverSelectedIdx; }
    void setServerSelectedIdx(int idx);
    QString mainServer() const { return text(Field::MainServer); }
    void setMainServer(const QString &v) { setText(Field::MainServer, v); }
    QString backupServer() const { return text(Field::BackupServer); }
    void setBackupServer(const QString &v) { setText(Field::BackupServer, v); }
    QString serverPort() const { return text(Field::ServerPort); }
    void setServerPort(const QString &v) { setText(Field::ServerPort, v); }
    bool supportsServerUsername() const;
    QString serverUsername() const { return text(Field::ServerUsername); }
    void setServerUsername(const QString &v) { setText(Field::ServerUsername, v); }
    QString serverPassword() const { return text(Field::ServerPassword); }
    void setServerPassword(const QString &v) { setText(Field::ServerPassword, v); }
    QString apn() const { return text(Field::Apn); }
    void setApn(const QString &v) { setText(Field::Apn, v); }
    QString modemUsername() const { return text(Field::ModemUsername); }
    void setModemUsername(const QString &v) { setText(Field::ModemUsername, v); }
    QString modemPassword() const { return text(Field::ModemPassword); }
    void setModemPassword(const QString &v) { setText(Field::ModemPassword, v); }
    QString simPin() const { return text(Field::SimPin); }
    void setSimPin(const QString &v) { setText(Field::SimPin, v); }
    bool listening() const { return onOff(Field::Listening); }
    void setListening(bool on) { setOnOff(Field::Listening, on); }
    bool smsListeningOnly() const { return onOff(Field::SmsListeningOnly); }
    void setSmsListeningOnly(bool on) { setOnOff(Field::SmsListeningOnly, on); }
    QString listenPort() const { return text(Field::ListenPort); }
    void setListenPort(const QString &v) { setText(Field::ListenPort, v); }
    QString msgInterval() const { return text(Field::MsgInterval); }
    void setMsgInterval(const QString &v) { setText(Field::MsgInterval, v); }
    QString smsTxPhoneA() const { return text(Field::SmsTxPhoneA); }
    void setSmsTxPhoneA(const QString &v) { setText(Field::SmsTxPhoneA, v); }
    QString smsTxPhoneB() const { return text(Field::SmsTxPhoneB); }
    void setSmsTxPhoneB(const QString &v) { setText(Field::SmsTxPhoneB, v); }
    QString smsTxPhoneC() const { return text(Field::SmsTxPhoneC); }
    void setSmsTxPhoneC(const QString &v) { setText(Field::SmsTxPhoneC, v); }
    bool smsNotifyEnable() const { return onOff(Field::SmsNotifyEnable); }
    void setSmsNotifyEnable(bool on) { setOnOff(Field::SmsNotifyEnable, on); }
    QString smsNotifyPhoneA() const { return text(Field::SmsNotifyPhoneA); }
    void setSmsNotifyPhoneA(const QString &v) { setText(Field::SmsNotifyPhoneA, v); }
    QString smsNotifyPhoneB() const { return text(Field::SmsNotifyPhoneB); }
    void setSmsNotifyPhoneB(const QString &v) { setText(Field::SmsNotifyPhoneB, v); }
    QString status() const { return m_status; }
    void setStatus(const QString &s);
    QString txData() const { return m_txData; }
    void setTxData(const QString &s);

    // The setup key behind a field for the current server slot.
    QString keyOf(Field field) const;
    // Delays of the status reads after a command, in ms (tests shorten nothing: they are short already).
    static constexpr int kStatusDelayMs = 50;
    static constexpr int kSmsStatusDelayMs = 150;

signals:
    void detailChanged();
    void setupChanged(bool bMeta = false);
    void showTxData();
    void serverModelChanged();

public slots:
    void onActivated();
    void onUpdateCurrentView();
    void onCommandTimeout(QString result);
    void onCommandCancel();
    void onCommandError(QString result);
    void initiateGetTelemetryStatus();
    void onGetTelemetryStatusComplete(QString result);
    void checkTransmitNow();
    void initiateTransmitNow();
    void onTransmitNowComplete(QString result);
    void checkListenNow();
    void initiateListenNow();
    void onListenNowComplete(QString result);
    void initiateMessageCheck();
    void onMessageCheckComplete(QString result);
    void checkShowTxData();
    void initiateShowTxData();
    void onShowTxDataComplete(QString result);
    void checkClearCounts();
    void initiateClearCounts();
    void onClearCountsComplete(QString result);
    void initiateSendSMS(QString phoneNumber);
    void onSendSMSComplete(QString result);
    void onVersionChanged();
    void onStatusChanged();

protected:
    void componentComplete() override;

private:
    QString text(Field field) const;
    bool onOff(Field field) const;
    void setText(Field field, const QString &value);
    void setOnOff(Field field, bool on);
    void writeSetupValue(const QString &key, const QString &value);
    void writeSetupOnOff(const QString &key, bool on);
    QStringList translated(const QStringList &options) const;
    const QStringList *optionsOf(Field field) const;
    void buildLists();
    bool linkUp() const;
    QString stationType() const;
    void send(const QString &command, const QString &statusText, const char *completeSlot);
    void readStatusLater(int ms);
    // A reply in which the station turns the command down: its words are shown and true comes back.
    bool toldRefusal(const QString &reply);

    TKyrex *m_station = nullptr; // not owned
    QPointer<TDeviceView> m_deviceView;
    QPointer<TCmdClient> m_cmdClient;
    QStringList m_txModes;
    QStringList m_txProtocols;
    QStringList m_txFormats;
    QStringList m_txAlarmDataTypes;
    QString m_status;
    QString m_txData;
    int m_serverSelectedIdx = 0;
    QString m_smsPhoneNumber;
};
