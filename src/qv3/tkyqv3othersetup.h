#pragma once

#include "tfirmwareversion.h"
#include "tstationsettings.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class TCmdClient;
class TDeviceView;
class TNonDefaultsSetup;
class TStation;

// The object behind the "Other Setup" tab of the QV3 device page (the four QV3 types, Kyrex 500 and Kyrex 100)
// and of the Kyrex device page (the older Kyrex family): the station-level settings no other tab owns (Wi-Fi,
// Iridium and cell modems with notifications and modem settings, Modbus servers, digital outputs, voltage
// references, log download format, USB download location, local time offset, daily values, Quavon backup).
//
// Every setting is a property bound to one setup key of the current station's setup store, described once in
// a binding table (key, kind, the station types that read it, limits, choice list; see the .cpp). Writing goes
// to the program setup and so becomes a pending change for the device page's next send; when the store reports
// no change the object emits detailChanged() so that the control shows the stored value again. Reading a key the
// station type does not have gives false or an empty text without touching the store.
//
// The few actions that talk to the station at once (SD card status and eject, the two outputs, the Kyrex to
// Quavon link test) go through the shared command client; every result slot drops the client's receivers first.
//
// The device page ("deviceView") and the command client ("cmdClient") are found by name when the object is
// built; the station is the application context's current one. None of them is owned. Main thread only.
class TKYQV3OtherSetup : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool wiFiEnabled READ wiFiEnabled WRITE setWiFiEnabled NOTIFY detailChanged)
    Q_PROPERTY(bool wiFiAlwaysOn READ wiFiAlwaysOn WRITE setWiFiAlwaysOn NOTIFY detailChanged)
    Q_PROPERTY(bool supportsWiFiSecurity READ supportsWiFiSecurity NOTIFY versionChanged)
    Q_PROPERTY(bool wiFiSecurityEnable READ wiFiSecurityEnable WRITE setWiFiSecurityEnable NOTIFY detailChanged)
    Q_PROPERTY(QString wiFiPassphrase READ wiFiPassphrase WRITE setWiFiPassphrase NOTIFY detailChanged)
    Q_PROPERTY(bool supportsIridiumModemCard READ supportsIridiumModemCard NOTIFY versionChanged)
    Q_PROPERTY(bool iridiumEnable READ iridiumEnable WRITE setIridiumEnable NOTIFY detailChanged)
    Q_PROPERTY(bool iridiumListening READ iridiumListening WRITE setIridiumListening NOTIFY detailChanged)
    Q_PROPERTY(QString iridiumMsgInterval READ iridiumMsgInterval WRITE setIridiumMsgInterval NOTIFY detailChanged)
    Q_PROPERTY(bool supportsCellModemCard READ supportsCellModemCard NOTIFY detailChanged)
    Q_PROPERTY(bool supportsCellTimeSync READ supportsCellTimeSync NOTIFY versionChanged)
    Q_PROPERTY(bool cellEnable READ cellEnable WRITE setCellEnable NOTIFY detailChanged)
    Q_PROPERTY(bool supportsRefactoredSmsListeningOnly READ supportsRefactoredSmsListeningOnly NOTIFY versionChanged)
    Q_PROPERTY(bool acceptTcpipConnects READ acceptTcpipConnects WRITE setAcceptTcpipConnects NOTIFY detailChanged)
    Q_PROPERTY(bool acceptSms READ acceptSms WRITE setAcceptSms NOTIFY detailChanged)
    Q_PROPERTY(bool cellListening READ cellListening WRITE setCellListening NOTIFY detailChanged)
    Q_PROPERTY(bool cellSmsListeningOnly READ cellSmsListeningOnly WRITE setCellSmsListeningOnly NOTIFY detailChanged)
    Q_PROPERTY(QString cellMsgInterval READ cellMsgInterval WRITE setCellMsgInterval NOTIFY detailChanged)
    Q_PROPERTY(bool cellNotificationsEnable READ cellNotificationsEnable WRITE setCellNotificationsEnable NOTIFY detailChanged)
    Q_PROPERTY(bool notifyOnBoot READ notifyOnBoot WRITE setNotifyOnBoot NOTIFY detailChanged)
    Q_PROPERTY(bool notifyOnRecording READ notifyOnRecording WRITE setNotifyOnRecording NOTIFY detailChanged)
    Q_PROPERTY(bool notifyOnAlarm READ notifyOnAlarm WRITE setNotifyOnAlarm NOTIFY detailChanged)
    Q_PROPERTY(bool notifyOnTxFail READ notifyOnTxFail WRITE setNotifyOnTxFail NOTIFY detailChanged)
    Q_PROPERTY(bool notifyOnSdiError READ notifyOnSdiError WRITE setNotifyOnSdiError NOTIFY detailChanged)
    Q_PROPERTY(bool notifyOnMeasError READ notifyOnMeasError WRITE setNotifyOnMeasError NOTIFY detailChanged)
    Q_PROPERTY(bool notifyOnAnyError READ notifyOnAnyError WRITE setNotifyOnAnyError NOTIFY detailChanged)
    Q_PROPERTY(QString smsNotifyPhoneA READ smsNotifyPhoneA WRITE setSmsNotifyPhoneA NOTIFY detailChanged)
    Q_PROPERTY(QString smsNotifyPhoneB READ smsNotifyPhoneB WRITE setSmsNotifyPhoneB NOTIFY detailChanged)
    Q_PROPERTY(bool whitelistEnable READ whitelistEnable WRITE setWhitelistEnable NOTIFY detailChanged)
    Q_PROPERTY(QString cellApn READ cellApn WRITE setCellApn NOTIFY detailChanged)
    Q_PROPERTY(QString cellSimPin READ cellSimPin WRITE setCellSimPin NOTIFY detailChanged)
    Q_PROPERTY(QString cellUserName READ cellUserName WRITE setCellUserName NOTIFY detailChanged)
    Q_PROPERTY(QString cellPassword READ cellPassword WRITE setCellPassword NOTIFY detailChanged)
    Q_PROPERTY(QStringList cellCarriers READ cellCarriers NOTIFY detailChanged)
    Q_PROPERTY(QString cellCarrier READ cellCarrier WRITE setCellCarrier NOTIFY detailChanged)
    Q_PROPERTY(bool supportsCellCarrier READ supportsCellCarrier NOTIFY detailChanged)
    Q_PROPERTY(QStringList cellESimOptions READ cellESimOptions NOTIFY detailChanged)
    Q_PROPERTY(QString cellESim READ cellESim WRITE setCellESim NOTIFY detailChanged)
    Q_PROPERTY(bool supportsCellESim READ supportsCellESim NOTIFY detailChanged)
    Q_PROPERTY(bool logDailyValues READ logDailyValues WRITE setLogDailyValues NOTIFY detailChanged)
    Q_PROPERTY(bool quavonBackup READ quavonBackup WRITE setQuavonBackup NOTIFY detailChanged)
    Q_PROPERTY(QStringList outputControls READ outputControls CONSTANT)
    Q_PROPERTY(QString output1Control READ output1Control WRITE setOutput1Control NOTIFY outputChanged)
    Q_PROPERTY(QString output1Status READ output1Status WRITE setOutput1Status NOTIFY outputChanged)
    Q_PROPERTY(QString output2Control READ output2Control WRITE setOutput2Control NOTIFY outputChanged)
    Q_PROPERTY(QString output2Status READ output2Status WRITE setOutput2Status NOTIFY outputChanged)
    Q_PROPERTY(bool modbusCellEnabled READ modbusCellEnabled WRITE setModbusCellEnabled NOTIFY detailChanged)
    Q_PROPERTY(QStringList modbusCellProtocols READ modbusCellProtocols CONSTANT)
    Q_PROPERTY(QString modbusCellProtocol READ modbusCellProtocol WRITE setModbusCellProtocol NOTIFY detailChanged)
    Q_PROPERTY(QString modbusCellDeviceID READ modbusCellDeviceID WRITE setModbusCellDeviceID NOTIFY detailChanged)
    Q_PROPERTY(QStringList modbusSerialProtocols READ modbusSerialProtocols CONSTANT)
    Q_PROPERTY(QStringList modbusSerialBaudRates READ modbusSerialBaudRates CONSTANT)
    Q_PROPERTY(QStringList modbusSerialParities READ modbusSerialParities CONSTANT)
    Q_PROPERTY(QString modbusRS485Protocol READ modbusRS485Protocol WRITE setModbusRS485Protocol NOTIFY detailChanged)
    Q_PROPERTY(QString modbusRS485BaudRate READ modbusRS485BaudRate WRITE setModbusRS485BaudRate NOTIFY detailChanged)
    Q_PROPERTY(QString modbusRS485Parity READ modbusRS485Parity WRITE setModbusRS485Parity NOTIFY detailChanged)
    Q_PROPERTY(bool modbusRS485Enabled READ modbusRS485Enabled WRITE setModbusRS485Enabled NOTIFY detailChanged)
    Q_PROPERTY(QString modbusRS485DeviceID READ modbusRS485DeviceID WRITE setModbusRS485DeviceID NOTIFY detailChanged)
    Q_PROPERTY(QString modbusRS485DelayBeforeTx READ modbusRS485DelayBeforeTx WRITE setModbusRS485DelayBeforeTx NOTIFY detailChanged)
    Q_PROPERTY(QString modbusRS485DelayAfterTx READ modbusRS485DelayAfterTx WRITE setModbusRS485DelayAfterTx NOTIFY detailChanged)
    Q_PROPERTY(QString modbusRS232Protocol READ modbusRS232Protocol WRITE setModbusRS232Protocol NOTIFY detailChanged)
    Q_PROPERTY(QString modbusRS232BaudRate READ modbusRS232BaudRate WRITE setModbusRS232BaudRate NOTIFY detailChanged)
    Q_PROPERTY(QString modbusRS232Parity READ modbusRS232Parity WRITE setModbusRS232Parity NOTIFY detailChanged)
    Q_PROPERTY(bool modbusRS232Enabled READ modbusRS232Enabled WRITE setModbusRS232Enabled NOTIFY detailChanged)
    Q_PROPERTY(QString modbusRS232DeviceID READ modbusRS232DeviceID WRITE setModbusRS232DeviceID NOTIFY detailChanged)
    Q_PROPERTY(QString modbusRS232DelayBeforeTx READ modbusRS232DelayBeforeTx WRITE setModbusRS232DelayBeforeTx NOTIFY detailChanged)
    Q_PROPERTY(QString modbusRS232DelayAfterTx READ modbusRS232DelayAfterTx WRITE setModbusRS232DelayAfterTx NOTIFY detailChanged)
    Q_PROPERTY(bool supportsPref READ supportsPref NOTIFY versionChanged)
    Q_PROPERTY(QString pref1 READ pref1 WRITE setPref1 NOTIFY detailChanged)
    Q_PROPERTY(QString pref2 READ pref2 WRITE setPref2 NOTIFY detailChanged)
    Q_PROPERTY(bool supportsCustomLogDownloadFormat READ supportsCustomLogDownloadFormat NOTIFY versionChanged)
    Q_PROPERTY(QStringList logDownloadFormats READ logDownloadFormats CONSTANT)
    Q_PROPERTY(QString logDownloadFormat READ logDownloadFormat WRITE setLogDownloadFormat NOTIFY logDownloadFormatChanged)
    Q_PROPERTY(QString logHeaderFormat READ logHeaderFormat WRITE setLogHeaderFormat NOTIFY detailChanged)
    Q_PROPERTY(QString logDescriptorFormat READ logDescriptorFormat WRITE setLogDescriptorFormat NOTIFY detailChanged)
    Q_PROPERTY(QString logMeasurementFormat READ logMeasurementFormat WRITE setLogMeasurementFormat NOTIFY detailChanged)
    Q_PROPERTY(QString logFormatHelpText READ logFormatHelpText CONSTANT)
    Q_PROPERTY(QString downloadLocation READ downloadLocation WRITE setDownloadLocation NOTIFY detailChanged)
    Q_PROPERTY(QStringList downloadLocations READ downloadLocations CONSTANT)
    Q_PROPERTY(bool supportsSdCardSettings READ supportsSdCardSettings NOTIFY versionChanged)
    Q_PROPERTY(QString sdCardStatus READ sdCardStatus WRITE setSdCardStatus NOTIFY detailChanged)
    Q_PROPERTY(bool sdCardReady READ sdCardReady NOTIFY detailChanged)
    Q_PROPERTY(QStringList localTimeOffsets READ localTimeOffsets WRITE setLocalTimeOffsets NOTIFY detailChanged)
    Q_PROPERTY(QString localTimeOffset READ localTimeOffset WRITE setLocalTimeOffset NOTIFY detailChanged)
    Q_PROPERTY(bool cellTimeSyncEnable READ cellTimeSyncEnable WRITE setCellTimeSyncEnable NOTIFY detailChanged)
    Q_PROPERTY(bool supportsGpVariables READ supportsGpVariables NOTIFY versionChanged)

public:
    // Station type groups the rules name.
    static bool isOlderKyrexType(const QString &type);
    static bool isKyrex2Type(const QString &type);
    static bool isModemCardType(const QString &type);
    // QV3 types, Kyrex 500 and Kyrex 100: the types served by the QV3 station classes.
    static bool isQuavonClassType(const QString &type);

    // What the support rules look at: the station type and version text of the current record and the QV3
    // firmware. A condition "from V rR" holds for firmware at V with revision R or later, and while either
    // number is unknown.
    struct Inputs
    {
        QString stationType;
        QString versionText;
        TFirmwareVersion firmware;
    };
    static bool supportsWiFiSecurityFor(const Inputs &in);
    static bool supportsIridiumModemCardFor(const Inputs &in);
    static bool supportsCellModemCardFor(const Inputs &in);
    static bool supportsCellTimeSyncFor(const Inputs &in);
    static bool supportsRefactoredSmsListeningOnlyFor(const Inputs &in);
    static bool supportsCellCarrierFor(const Inputs &in);
    static bool supportsCellESimFor(const Inputs &in);
    static bool supportsPrefFor(const Inputs &in);
    static bool supportsCustomLogDownloadFormatFor(const Inputs &in);
    static bool supportsSdCardSettingsFor(const Inputs &in);
    static bool supportsGpVariablesFor(const Inputs &in);
    // Firmware known to be older than 8.33 r3265: no SD card settings, the USB download reads the onboard log.
    static bool isBeforeSdCardFirmware(const Inputs &in);

    // Local time offset: minutes as stored <-> "+hh:mm" / "-hh:mm". parseLocalTimeOffset gives false for a text
    // without exactly one ':' or with a part that is no whole number; the minutes are clamped to -1440 .. 1440.
    static QString formatLocalTimeOffset(const QString &storedMinutes);
    static bool parseLocalTimeOffset(const QString &text, QString &minutes);

    // The three log layouts the format keys may describe, and the defaults "Custom" fills in (escapes as text).
    static const QString kLegacyMeasurementFormat;
    static const QString kCustomHeaderFormat;
    static const QString kCustomDescriptorFormat;
    static const QString kCustomMeasurementFormat;
    // "Standard CSV", "Legacy CSV" or "Custom" for the three format texts.
    static QString deriveLogDownloadFormat(const QString &header, const QString &descriptor,
                                           const QString &measurement);

    // A Wi-Fi passphrase the station takes: 8 to 48 printable ASCII characters without blank and '$'.
    static bool isValidWiFiPassphrase(const QString &text);
    static bool isWiFiPassphraseCharacter(QChar c);

    explicit TKYQV3OtherSetup(QQuickItem *parent = nullptr);
    ~TKYQV3OtherSetup() override;

    bool wiFiEnabled() const;
    void setWiFiEnabled(bool value);
    bool wiFiAlwaysOn() const;
    void setWiFiAlwaysOn(bool value);
    bool supportsWiFiSecurity() const;
    bool wiFiSecurityEnable() const;
    void setWiFiSecurityEnable(bool value);
    QString wiFiPassphrase() const;
    void setWiFiPassphrase(const QString &value);
    bool supportsIridiumModemCard() const;
    bool iridiumEnable() const;
    void setIridiumEnable(bool value);
    bool iridiumListening() const;
    void setIridiumListening(bool value);
    QString iridiumMsgInterval() const;
    void setIridiumMsgInterval(const QString &value);
    bool supportsCellModemCard() const;
    bool supportsCellTimeSync() const;
    bool cellEnable() const;
    void setCellEnable(bool value);
    bool supportsRefactoredSmsListeningOnly() const;
    bool acceptTcpipConnects() const;
    void setAcceptTcpipConnects(bool value);
    bool acceptSms() const;
    void setAcceptSms(bool value);
    bool cellListening() const;
    void setCellListening(bool value);
    bool cellSmsListeningOnly() const;
    void setCellSmsListeningOnly(bool value);
    QString cellMsgInterval() const;
    void setCellMsgInterval(const QString &value);
    bool cellNotificationsEnable() const;
    void setCellNotificationsEnable(bool value);
    bool notifyOnBoot() const;
    void setNotifyOnBoot(bool value);
    bool notifyOnRecording() const;
    void setNotifyOnRecording(bool value);
    bool notifyOnAlarm() const;
    void setNotifyOnAlarm(bool value);
    bool notifyOnTxFail() const;
    void setNotifyOnTxFail(bool value);
    bool notifyOnSdiError() const;
    void setNotifyOnSdiError(bool value);
    bool notifyOnMeasError() const;
    void setNotifyOnMeasError(bool value);
    bool notifyOnAnyError() const;
    void setNotifyOnAnyError(bool value);
    QString smsNotifyPhoneA() const;
    void setSmsNotifyPhoneA(const QString &value);
    QString smsNotifyPhoneB() const;
    void setSmsNotifyPhoneB(const QString &value);
    bool whitelistEnable() const;
    void setWhitelistEnable(bool value);
    QString cellApn() const;
    void setCellApn(const QString &value);
    QString cellSimPin() const;
    void setCellSimPin(const QString &value);
    QString cellUserName() const;
    void setCellUserName(const QString &value);
    QString cellPassword() const;
    void setCellPassword(const QString &value);
    QStringList cellCarriers() const;
    QString cellCarrier() const;
    void setCellCarrier(const QString &value);
    bool supportsCellCarrier() const;
    QStringList cellESimOptions() const;
    QString cellESim() const;
    void setCellESim(const QString &value);
    bool supportsCellESim() const;
    bool logDailyValues() const;
    void setLogDailyValues(bool value);
    bool quavonBackup() const;
    void setQuavonBackup(bool value);
    QStringList outputControls() const;
    QString output1Control() const;
    void setOutput1Control(const QString &value);
    QString output1Status() const;
    void setOutput1Status(const QString &value);
    QString output2Control() const;
    void setOutput2Control(const QString &value);
    QString output2Status() const;
    void setOutput2Status(const QString &value);
    bool modbusCellEnabled() const;
    void setModbusCellEnabled(bool value);
    QStringList modbusCellProtocols() const;
    QString modbusCellProtocol() const;
    void setModbusCellProtocol(const QString &value);
    QString modbusCellDeviceID() const;
    void setModbusCellDeviceID(const QString &value);
    QStringList modbusSerialProtocols() const;
    QStringList modbusSerialBaudRates() const;
    QStringList modbusSerialParities() const;
    QString modbusRS485Protocol() const;
    void setModbusRS485Protocol(const QString &value);
    QString modbusRS485BaudRate() const;
    void setModbusRS485BaudRate(const QString &value);
    QString modbusRS485Parity() const;
    void setModbusRS485Parity(const QString &value);
    bool modbusRS485Enabled() const;
    void setModbusRS485Enabled(bool value);
    QString modbusRS485DeviceID() const;
    void setModbusRS485DeviceID(const QString &value);
    QString modbusRS485DelayBeforeTx() const;
    void setModbusRS485DelayBeforeTx(const QString &value);
    QString modbusRS485DelayAfterTx() const;
    void setModbusRS485DelayAfterTx(const QString &value);
    QString modbusRS232Protocol() const;
    void setModbusRS232Protocol(const QString &value);
    QString modbusRS232BaudRate() const;
    void setModbusRS232BaudRate(const QString &value);
    QString modbusRS232Parity() const;
    void setModbusRS232Parity(const QString &value);
    bool modbusRS232Enabled() const;
    void setModbusRS232Enabled(bool value);
    QString modbusRS232DeviceID() const;
    void setModbusRS232DeviceID(const QString &value);
    QString modbusRS232DelayBeforeTx() const;
    void setModbusRS232DelayBeforeTx(const QString &value);
    QString modbusRS232DelayAfterTx() const;
    void setModbusRS232DelayAfterTx(const QString &value);
    bool supportsPref() const;
    QString pref1() const;
    void setPref1(const QString &value);
    QString pref2() const;
    void setPref2(const QString &value);
    bool supportsCustomLogDownloadFormat() const;
    QStringList logDownloadFormats() const;
    QString logDownloadFormat() const;
    void setLogDownloadFormat(const QString &value);
    QString logHeaderFormat() const;
    void setLogHeaderFormat(const QString &value);
    QString logDescriptorFormat() const;
    void setLogDescriptorFormat(const QString &value);
    QString logMeasurementFormat() const;
    void setLogMeasurementFormat(const QString &value);
    QString logFormatHelpText() const;
    QString downloadLocation() const;
    void setDownloadLocation(const QString &value);
    QStringList downloadLocations() const;
    bool supportsSdCardSettings() const;
    QString sdCardStatus() const;
    void setSdCardStatus(const QString &value);
    bool sdCardReady() const;
    QStringList localTimeOffsets() const;
    void setLocalTimeOffsets(const QStringList &value);
    QString localTimeOffset() const;
    void setLocalTimeOffset(const QString &value);
    bool cellTimeSyncEnable() const;
    void setCellTimeSyncEnable(bool value);
    bool supportsGpVariables() const;

    // Index of text among downloadLocations (ignoring case); -1, logged, when it is none, -1 for an empty text.
    Q_INVOKABLE int getDownloadLocationIndex(const QString &text) const;
    // What a log-format editor does with a change: {"text", "cursor"} after the escape and limit rules. which is
    // "header", "descriptor" or "measurement".
    Q_INVOKABLE QVariantMap editLogFormat(const QString &which, const QString &text, int cursor) const;
    Q_INVOKABLE QString logFormatToMultiLine(const QString &text) const;
    Q_INVOKABLE QString logFormatFromMultiLine(const QString &text) const;

signals:
    void detailChanged();
    void outputChanged();
    // Emitted with false by every write that changed the store; setupChanged() is the same signal.
    void setupChanged(bool bMeta = false);
    void logDownloadFormatChanged();
    void versionChanged();

public slots:
    void onSetupLoaded();
    void checkToggleQuavonBackup();
    void toggleQuavonBackup();
    void checkSetWiFiPassphrase(const QString &text);
    bool isWiFiPassphraseValid(const QString &text) const;
    void onCheckIridiumEnable(bool newValue);
    void onCheckCellEnable(bool newValue);
    void onCommandTimeout(QString text);
    void onCommandCancel();
    void onCommandError(QString text);
    void initiateTestDCPCommand();
    void onTestDCPCommandComplete(QString reply);
    void initiateSdCardStatusCommand();
    void onSdCardStatusCommandComplete(QString reply);
    void initiateSdCardDismountCommand();
    void onSdCardDismountCommandComplete(QString reply);
    void onRefreshOutput1Status();
    void onRefreshOutput1StatusComplete(QString reply);
    void onTurnOutput1On();
    void onTurnOutput1Off();
    void onRefreshOutput2Status();
    void onRefreshOutput2StatusComplete(QString reply);
    void onTurnOutput2On();
    void onTurnOutput2Off();
    void onDisconnect();

private:
    struct Binding;
    static const Binding &binding(const char *property);

    Inputs inputs() const;
    TStationSettings record() const;
    TNonDefaultsSetup *store() const;
    bool readsFor(const Binding &b) const;
    QString keyFor(const Binding &b) const;
    bool readBool(const char *property) const;
    QString readText(const char *property) const;
    void writeBool(const char *property, bool value);
    void writeText(const char *property, const QString &value);
    // Stores value under key; setupChanged(false) when the store changed, else detailChanged().
    bool writeKey(const QString &key, const QString &value);
    bool writeOnOff(const QString &key, bool on);
    bool isModemOffRefused(const QString &key, bool newValue) const;
    // Cell listening off once neither TCP/IP connects nor SMS are accepted.
    void dropListeningWithoutAccept();
    void sendCommand(const QString &command, const QString &statusText, const char *completeSlot);
    void releaseReceivers();
    // The status line an output command's reply gives (output "Output1" or "Output2"); a refusal is told.
    QString outputStatusFromReply(const QString &reply, const char *output);
    static QString translated(const QString &english);

    QPointer<TDeviceView> m_deviceView;
    TStation *m_station = nullptr;
    QPointer<TCmdClient> m_cmdClient;
    QStringList m_outputControls;
    QString m_output1Status;
    QString m_output2Status;
    QString m_sdCardStatus;
    bool m_sdCardReady = false;
    QStringList m_modbusCellProtocols;
    QStringList m_modbusSerialProtocols;
    QStringList m_modbusSerialBaudRates;
    QStringList m_modbusSerialParities;
    QStringList m_logDownloadFormats;
    QString m_logDownloadFormat;
    QStringList m_localTimeOffsets;
};
