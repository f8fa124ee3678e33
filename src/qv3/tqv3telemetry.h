#pragma once

#include "tqv3indexedkeys.h"
#include "tsetupvaluerule.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>

class TCmdClient;
class TDeviceView;
class TNumberInput;
class TQV3;

// The object behind the telemetry tab of the QV3 device page ("QV3Telemetry.qml"): the editor of one
// transmission slot TX<n> (n = currentIndex + 1, 1 .. TQV3::txCount) of the current QV3-family station, and the
// station commands of that tab (transmission status, transmit now, listen, message check, transmit data, test
// transmission, clear counts).
//
// It keeps no copy of a setting: every property read asks the station's setup store for "TX<n> KEY", every
// write goes into the store at once (TQV3IndexedKeys) and ends with exactly one signal, setupChanged(false)
// when the stored value changed, detailChanged() otherwise. setupChanged reaches the device page's
// onSetupChanged, which re-emits the page's setupChanged (and so the slot list refreshes) and its sync state.
// Numbers and times typed by the user are never refused, only limited.
//
// Choice values are stored in English and shown translated in this class's context. The lists that depend on
// the firmware (modes, satellite types) are built again whenever the device page reports a new version, since
// an unknown firmware counts as the newest and offers everything.
//
// The slot shown is always one the station has: onSelectTelemetry takes only 0 .. txCount - 1, and when a
// version change shrinks the slot count below the slot shown the editor moves to the last slot.
//
// Partners are found once, at creation: the current station from the application context, the device page and
// the command client by name (TPageLookup). Without a station every read is empty and every write ignored; the
// telemetry tab is only made inside the QV3 device page, where all three exist. Main thread only.
class TQV3Telemetry : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY detailChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY detailChanged)
    Q_PROPERTY(QStringList radioTypes READ radioTypes NOTIFY radioTypesChanged)
    Q_PROPERTY(QString radioType READ radioType WRITE setRadioType NOTIFY detailChanged)
    Q_PROPERTY(bool isNoneRadioType READ isNoneRadioType NOTIFY detailChanged)
    Q_PROPERTY(bool isEnvironmentalSatellite READ isEnvironmentalSatellite NOTIFY detailChanged)
    Q_PROPERTY(bool isCell READ isCell NOTIFY detailChanged)
    Q_PROPERTY(bool isIridium READ isIridium NOTIFY detailChanged)
    Q_PROPERTY(bool isIridiumAnOption READ isIridiumAnOption NOTIFY detailChanged)
    Q_PROPERTY(bool isIridiumRadioEnabled READ isIridiumRadioEnabled NOTIFY detailChanged)
    Q_PROPERTY(bool isUsb READ isUsb NOTIFY detailChanged)
    Q_PROPERTY(bool isRs232 READ isRs232 NOTIFY detailChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY detailChanged)
    Q_PROPERTY(QStringList kinds READ kinds NOTIFY kindsChanged)
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY detailChanged)
    Q_PROPERTY(bool isScheduled READ isScheduled NOTIFY detailChanged)
    Q_PROPERTY(bool isRandom READ isRandom NOTIFY detailChanged)
    Q_PROPERTY(bool isAlarm READ isAlarm NOTIFY detailChanged)
    Q_PROPERTY(QStringList dataSources READ dataSources CONSTANT)
    Q_PROPERTY(QString dataSource READ dataSource WRITE setDataSource NOTIFY detailChanged)
    Q_PROPERTY(bool isMeasurementSource READ isMeasurementSource NOTIFY detailChanged)
    Q_PROPERTY(bool isFileSource READ isFileSource NOTIFY detailChanged)
    Q_PROPERTY(bool supportsFileTransmission READ supportsFileTransmission NOTIFY detailChanged)
    Q_PROPERTY(QString scheduledTime READ scheduledTime WRITE setScheduledTime NOTIFY detailChanged)
    Q_PROPERTY(QString scheduledInterval READ scheduledInterval WRITE setScheduledInterval NOTIFY detailChanged)
    Q_PROPERTY(QString alarmInterval READ alarmInterval WRITE setAlarmInterval NOTIFY detailChanged)
    Q_PROPERTY(QString burstInterval READ burstInterval WRITE setBurstInterval NOTIFY detailChanged)
    Q_PROPERTY(QString numberOfTxsPerBurst READ numberOfTxsPerBurst WRITE setNumberOfTxsPerBurst NOTIFY detailChanged)
    Q_PROPERTY(QString windowLength READ windowLength WRITE setWindowLength NOTIFY detailChanged)
    Q_PROPERTY(bool windowCenteringEnable READ windowCenteringEnable WRITE setWindowCenteringEnable
                   NOTIFY detailChanged)
    Q_PROPERTY(QStringList satelliteTypes READ satelliteTypes NOTIFY satelliteTypesChanged)
    Q_PROPERTY(QString satelliteType READ satelliteType WRITE setSatelliteType NOTIFY detailChanged)
    // The stored (English) satellite type, for the antenna aiming dialog.
    Q_PROPERTY(QString storedSatelliteType READ storedSatelliteType NOTIFY detailChanged)
    Q_PROPERTY(QString satelliteId READ satelliteId WRITE setSatelliteId NOTIFY detailChanged)
    Q_PROPERTY(QString insat2ndId READ insat2ndId WRITE setInsat2ndId NOTIFY detailChanged)
    Q_PROPERTY(QString channel READ channel WRITE setChannel NOTIFY detailChanged)
    Q_PROPERTY(bool ch1Valid READ ch1Valid NOTIFY detailChanged)
    Q_PROPERTY(QString scdChannel READ scdChannel WRITE setScdChannel NOTIFY detailChanged)
    Q_PROPERTY(bool ch2Valid READ ch2Valid NOTIFY detailChanged)
    Q_PROPERTY(QStringList modes READ modes NOTIFY detailChanged)
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY detailChanged)
    Q_PROPERTY(bool supportsSecureTransmission READ supportsSecureTransmission NOTIFY detailChanged)
    Q_PROPERTY(bool secure READ secure WRITE setSecure NOTIFY detailChanged)
    Q_PROPERTY(QString serverPath READ serverPath WRITE setServerPath NOTIFY detailChanged)
    Q_PROPERTY(QString ftpPath READ ftpPath WRITE setFtpPath NOTIFY detailChanged)
    Q_PROPERTY(QString ftpMode READ ftpMode WRITE checkSetFtpActive NOTIFY detailChanged)
    Q_PROPERTY(QStringList ftpModes READ ftpModes NOTIFY detailChanged)
    Q_PROPERTY(bool supportsFtpMode READ supportsFtpMode NOTIFY detailChanged)
    Q_PROPERTY(QStringList formats READ formats NOTIFY txFormatsChanged)
    Q_PROPERTY(QString format READ format WRITE setFormat NOTIFY detailChanged)
    Q_PROPERTY(QString dateFormat READ dateFormat WRITE setDateFormat NOTIFY detailChanged)
    Q_PROPERTY(bool customScriptFormat READ customScriptFormat WRITE setCustomScriptFormat NOTIFY detailChanged)
    Q_PROPERTY(QString scriptFormatFunction READ scriptFormatFunction WRITE setScriptFormatFunction
                   NOTIFY detailChanged)
    Q_PROPERTY(QStringList scriptFormatFunctions READ scriptFormatFunctions NOTIFY detailChanged)
    Q_PROPERTY(bool supportsScripts READ supportsScripts NOTIFY detailChanged)
    Q_PROPERTY(QString powerOutput READ powerOutput WRITE setPowerOutput NOTIFY detailChanged)
    Q_PROPERTY(QString maxFilesPerTx READ maxFilesPerTx WRITE setMaxFilesPerTx NOTIFY detailChanged)
    Q_PROPERTY(QString fileExpiryPeriod READ fileExpiryPeriod WRITE setFileExpiryPeriod NOTIFY detailChanged)
    Q_PROPERTY(bool useShefCodes READ useShefCodes WRITE setUseShefCodes NOTIFY detailChanged)
    Q_PROPERTY(bool appendBatt READ appendBatt WRITE setAppendBatt NOTIFY detailChanged)
    Q_PROPERTY(bool appendLatLong READ appendLatLong WRITE setAppendLatLong NOTIFY detailChanged)
    Q_PROPERTY(bool appendPower READ appendPower WRITE setAppendPower NOTIFY detailChanged)
    Q_PROPERTY(bool appendStationName READ appendStationName WRITE setAppendStationName NOTIFY detailChanged)
    Q_PROPERTY(bool appendTempDuringLastTx READ appendTempDuringLastTx WRITE setAppendTempDuringLastTx
                   NOTIFY detailChanged)
    Q_PROPERTY(bool appendTxTime READ appendTxTime WRITE setAppendTxTime NOTIFY detailChanged)
    Q_PROPERTY(bool appendSerialNo READ appendSerialNo WRITE setAppendSerialNo NOTIFY detailChanged)
    Q_PROPERTY(bool supportsAppendSerialNo READ supportsAppendSerialNo NOTIFY detailChanged)
    Q_PROPERTY(bool appendTxCount READ appendTxCount WRITE setAppendTxCount NOTIFY detailChanged)
    Q_PROPERTY(bool circularBufferEnable READ circularBufferEnable WRITE setCircularBufferEnable NOTIFY detailChanged)
    Q_PROPERTY(QString bytesToTxAtATime READ bytesToTxAtATime WRITE setBytesToTxAtATime NOTIFY detailChanged)
    Q_PROPERTY(bool dumbLoggerMode READ dumbLoggerMode WRITE setDumbLoggerMode NOTIFY detailChanged)
    Q_PROPERTY(bool supportsMissingReadingPrevention READ supportsMissingReadingPrevention NOTIFY detailChanged)
    Q_PROPERTY(QString sensorCutoffOffset READ sensorCutoffOffset WRITE setSensorCutoffOffset NOTIFY detailChanged)
    Q_PROPERTY(bool skipFirstMissing READ skipFirstMissing WRITE setSkipFirstMissing NOTIFY detailChanged)
    Q_PROPERTY(bool supportsRetransmit READ supportsRetransmit NOTIFY detailChanged)
    Q_PROPERTY(bool retransmit READ retransmit WRITE setRetransmit NOTIFY detailChanged)
    Q_PROPERTY(QString maxTxTime READ maxTxTime WRITE setMaxTxTime NOTIFY detailChanged)
    Q_PROPERTY(bool supportsProtocolSetting READ supportsProtocolSetting NOTIFY detailChanged)
    Q_PROPERTY(QStringList protocols READ protocols NOTIFY detailChanged)
    Q_PROPERTY(QString protocol READ protocol WRITE setProtocol NOTIFY detailChanged)
    Q_PROPERTY(QString mainServer READ mainServer WRITE setMainServer NOTIFY detailChanged)
    Q_PROPERTY(QString backupServer READ backupServer WRITE setBackupServer NOTIFY detailChanged)
    Q_PROPERTY(QString serverPort READ serverPort WRITE setServerPort NOTIFY detailChanged)
    Q_PROPERTY(bool supportsServerUsername READ supportsServerUsername NOTIFY detailChanged)
    Q_PROPERTY(QString serverUsername READ serverUsername WRITE setServerUsername NOTIFY detailChanged)
    Q_PROPERTY(QString serverPassword READ serverPassword WRITE setServerPassword NOTIFY detailChanged)
    Q_PROPERTY(QString smsTxPhoneA READ smsTxPhoneA WRITE setSmsTxPhoneA NOTIFY detailChanged)
    Q_PROPERTY(QString smsTxPhoneB READ smsTxPhoneB WRITE setSmsTxPhoneB NOTIFY detailChanged)
    Q_PROPERTY(QString smsTxPhoneC READ smsTxPhoneC WRITE setSmsTxPhoneC NOTIFY detailChanged)
    Q_PROPERTY(QString status READ status WRITE setStatus NOTIFY detailChanged)
    Q_PROPERTY(QString txData READ txData NOTIFY detailChanged)
    Q_PROPERTY(bool yagi READ getYagi WRITE setYagi NOTIFY detailChanged)
    Q_PROPERTY(bool domeHat READ getDomeHat WRITE setDomeHat NOTIFY detailChanged)
    Q_PROPERTY(bool omni READ getOmni WRITE setOmni NOTIFY detailChanged)
    Q_PROPERTY(int qv3Ver READ qv3Ver NOTIFY detailChanged)
    Q_PROPERTY(int qv3Rev READ qv3Rev NOTIFY detailChanged)

public:
    // The antennas of a satellite slot; the setup keeps only the power each gives.
    enum class Antenna { None, Yagi, DomeHat, Omni };

    explicit TQV3Telemetry(QQuickItem *parent = nullptr);
    ~TQV3Telemetry() override;

    int currentIndex() const { return m_currentIndex; }
    bool enabled() const { return m_keys.isOn(QStringLiteral("ENABLE")); }
    void setEnabled(bool on) { m_keys.setOnOff(QStringLiteral("ENABLE"), on); }
    QStringList radioTypes() const { return m_keys.translated(m_radioTypes); }
    QString radioType() const { return m_keys.choiceValue(QStringLiteral("RADIO TYPE")); }
    void setRadioType(const QString &text);
    bool isNoneRadioType() const { return storedUpper("RADIO TYPE") == QLatin1String("NONE"); }
    bool isEnvironmentalSatellite() const;
    bool isCell() const { return storedUpper("RADIO TYPE") == QLatin1String("CELL"); }
    bool isIridium() const { return storedUpper("RADIO TYPE") == QLatin1String("IRIDIUM"); }
    bool isIridiumAnOption() const { return isRadioAnOption(QStringLiteral("Iridium")); }
    bool isCellAnOption() const { return isRadioAnOption(QStringLiteral("Cell")); }
    bool isIridiumRadioEnabled() const;
    bool isUsb() const { return radioType() == tr("USB"); }
    bool isRs232() const { return radioType() == tr("RS232"); }
    QString label() const { return m_keys.value(QStringLiteral("LABEL")); }
    void setLabel(const QString &text);
    QStringList kinds() const { return m_keys.translated(m_kinds); }
    QString kind() const { return m_keys.choiceValue(QStringLiteral("KIND")); }
    void setKind(const QString &text);
    bool isScheduled() const { return isKind("Scheduled"); }
    bool isRandom() const { return isKind("Random"); }
    bool isAlarm() const { return isKind("Alarm"); }
    QStringList dataSources() const { return m_keys.translated(m_dataSources); }
    // The data source, the file settings and the FTP mode exist only from some firmware on; the page reads them
    // on every refresh, whatever the firmware.
    QString dataSource() const { return m_keys.translated(m_keys.valueIfKnown(QStringLiteral("DATA SOURCE"))); }
    void setDataSource(const QString &text);
    bool isMeasurementSource() const
    {
        return m_keys.valueIfKnown(QStringLiteral("DATA SOURCE")).toUpper() == QLatin1String("MEASUREMENT");
    }
    bool isFileSource() const { return dataSource().toUpper() == tr("File").toUpper(); }
    bool supportsFileTransmission() const { return firmwareAfter(833, 3343); }
    QString scheduledTime() const { return m_keys.value(QStringLiteral("SCHEDULED TIME")); }
    void setScheduledTime(const QString &text);
    QString scheduledInterval() const { return m_keys.value(QStringLiteral("SCHEDULED INTERVAL")); }
    void setScheduledInterval(const QString &text);
    QString alarmInterval() const { return m_keys.value(QStringLiteral("ALARM INTERVAL")); }
    void setAlarmInterval(const QString &text);
    QString burstInterval() const { return m_keys.value(QStringLiteral("BURST INTERVAL")); }
    void setBurstInterval(const QString &text);
    QString numberOfTxsPerBurst() const { return m_keys.value(QStringLiteral("NUMBER OF TXS PER BURST")); }
    void setNumberOfTxsPerBurst(const QString &text);
    QString windowLength() const { return m_keys.value(QStringLiteral("WINDOW LENGTH")); }
    void setWindowLength(const QString &text);
    bool windowCenteringEnable() const { return m_keys.isOn(QStringLiteral("WINDOW CENTERING ENABLE")); }
    void setWindowCenteringEnable(bool on) { m_keys.setOnOff(QStringLiteral("WINDOW CENTERING ENABLE"), on); }
    QStringList satelliteTypes() const { return m_keys.translated(m_satelliteTypes); }
    QString satelliteType() const { return m_keys.choiceValue(QStringLiteral("SATELLITE TYPE")); }
    void setSatelliteType(const QString &text);
    QString storedSatelliteType() const { return m_keys.value(QStringLiteral("SATELLITE TYPE")); }
    QString satelliteId() const { return m_keys.value(QStringLiteral("SATELLITE ID")); }
    void setSatelliteId(const QString &text);
    QString insat2ndId() const { return m_keys.value(QStringLiteral("INSAT 2ND ID")); }
    void setInsat2ndId(const QString &text);
    QString channel() const { return m_keys.value(QStringLiteral("CHANNEL")); }
    void setChannel(const QString &text) { m_keys.setValue(QStringLiteral("CHANNEL"), text); }
    bool ch1Valid() const;
    QString scdChannel() const { return m_keys.value(QStringLiteral("SCD CHANNEL")); }
    void setScdChannel(const QString &text) { m_keys.setValue(QStringLiteral("SCD CHANNEL"), text); }
    bool ch2Valid() const;
    QStringList modes() const { return m_modes; }
    QString mode() const;
    void setMode(const QString &text);
    bool supportsSecureTransmission() const;
    bool secure() const { return m_keys.isOn(QStringLiteral("SECURE")); }
    void setSecure(bool on);
    QString serverPath() const { return m_keys.value(QStringLiteral("SERVER PATH")); }
    void setServerPath(const QString &text);
    QString ftpPath() const { return m_keys.value(QStringLiteral("FTP PATH")); }
    void setFtpPath(const QString &text);
    QString ftpMode() const { return m_keys.translated(m_keys.valueIfKnown(QStringLiteral("FTP MODE"))); }
    QStringList ftpModes() const { return m_keys.translated(m_ftpModes); }
    bool supportsFtpMode() const { return firmwareAfter(839, 3386); }
    QStringList formats() const { return m_keys.translated(m_formats); }
    QString format() const { return m_keys.choiceValue(QStringLiteral("FORMAT")); }
    void setFormat(const QString &text);
    QString dateFormat() const { return m_keys.value(QStringLiteral("DATE FORMAT")); }
    void setDateFormat(const QString &text);
    bool customScriptFormat() const { return m_keys.isOn(QStringLiteral("CUSTOM SCRIPT FORMAT")); }
    void setCustomScriptFormat(bool on) { m_keys.setOnOff(QStringLiteral("CUSTOM SCRIPT FORMAT"), on); }
    QString scriptFormatFunction() const { return m_keys.value(QStringLiteral("FORMAT FUNCTION")); }
    void setScriptFormatFunction(const QString &text);
    QStringList scriptFormatFunctions() const;
    bool supportsScripts() const;
    QString powerOutput() const;
    void setPowerOutput(const QString &text);
    QString maxFilesPerTx() const { return m_keys.valueIfKnown(QStringLiteral("MAX FILES PER TX")); }
    void setMaxFilesPerTx(const QString &text);
    QString fileExpiryPeriod() const { return m_keys.valueIfKnown(QStringLiteral("FILE EXPIRY PERIOD")); }
    void setFileExpiryPeriod(const QString &text);
    bool useShefCodes() const { return m_keys.isOn(QStringLiteral("USE SHEF CODES")); }
    void setUseShefCodes(bool on) { m_keys.setOnOff(QStringLiteral("USE SHEF CODES"), on); }
    bool appendBatt() const { return m_keys.isOn(QStringLiteral("APPEND BATT")); }
    void setAppendBatt(bool on) { m_keys.setOnOff(QStringLiteral("APPEND BATT"), on); }
    bool appendLatLong() const { return m_keys.isOn(QStringLiteral("APPEND LAT LONG")); }
    void setAppendLatLong(bool on) { m_keys.setOnOff(QStringLiteral("APPEND LAT LONG"), on); }
    bool appendPower() const { return m_keys.isOn(QStringLiteral("APPEND POWER")); }
    void setAppendPower(bool on) { m_keys.setOnOff(QStringLiteral("APPEND POWER"), on); }
    bool appendStationName() const { return m_keys.isOn(QStringLiteral("APPEND STATION NAME")); }
    void setAppendStationName(bool on) { m_keys.setOnOff(QStringLiteral("APPEND STATION NAME"), on); }
    bool appendTempDuringLastTx() const { return m_keys.isOn(QStringLiteral("APPEND TEMP DURING LAST TX")); }
    void setAppendTempDuringLastTx(bool on) { m_keys.setOnOff(QStringLiteral("APPEND TEMP DURING LAST TX"), on); }
    bool appendTxTime() const { return m_keys.isOn(QStringLiteral("APPEND TX TIME")); }
    void setAppendTxTime(bool on) { m_keys.setOnOff(QStringLiteral("APPEND TX TIME"), on); }
    bool appendSerialNo() const { return m_keys.isOn(QStringLiteral("APPEND SERIAL NO")); }
    void setAppendSerialNo(bool on) { m_keys.setOnOff(QStringLiteral("APPEND SERIAL NO"), on); }
    bool supportsAppendSerialNo() const { return firmwareAfter(802, 2025); }
    bool appendTxCount() const { return m_keys.isOn(QStringLiteral("APPEND TX COUNT")); }
    void setAppendTxCount(bool on) { m_keys.setOnOff(QStringLiteral("APPEND TX COUNT"), on); }
    bool circularBufferEnable() const { return m_keys.isOn(QStringLiteral("CIRCULAR BUFFER ENABLE")); }
    void setCircularBufferEnable(bool on) { m_keys.setOnOff(QStringLiteral("CIRCULAR BUFFER ENABLE"), on); }
    QString bytesToTxAtATime() const { return m_keys.value(QStringLiteral("BYTES TO TX AT A TIME")); }
    void setBytesToTxAtATime(const QString &text);
    bool dumbLoggerMode() const { return m_keys.isOn(QStringLiteral("DUMB LOGGER MODE")); }
    void setDumbLoggerMode(bool on) { m_keys.setOnOff(QStringLiteral("DUMB LOGGER MODE"), on); }
    bool supportsMissingReadingPrevention() const { return firmwareAfter(805, 2310); }
    QString sensorCutoffOffset() const { return m_keys.value(QStringLiteral("SENSOR CUTOFF OFFSET")); }
    void setSensorCutoffOffset(const QString &text);
    bool skipFirstMissing() const { return m_keys.isOn(QStringLiteral("SKIP FIRST MISSING")); }
    void setSkipFirstMissing(bool on) { m_keys.setOnOff(QStringLiteral("SKIP FIRST MISSING"), on); }
    bool supportsRetransmit() const { return firmwareAfter(813, 2769); }
    bool retransmit() const { return m_keys.isOn(QStringLiteral("RETRANSMIT")); }
    void setRetransmit(bool on) { m_keys.setOnOff(QStringLiteral("RETRANSMIT"), on); }
    QString maxTxTime() const;
    void setMaxTxTime(const QString &text);
    bool supportsProtocolSetting() const { return firmwareAfter(811, 2716); }
    QStringList protocols() const { return m_keys.translated(m_protocols); }
    QString protocol() const { return m_keys.choiceValue(QStringLiteral("PROTOCOL")); }
    void setProtocol(const QString &text);
    QString mainServer() const { return m_keys.value(QStringLiteral("MAIN SERVER")); }
    void setMainServer(const QString &text);
    QString backupServer() const { return m_keys.value(QStringLiteral("BACKUP SERVER")); }
    void setBackupServer(const QString &text);
    QString serverPort() const { return m_keys.value(QStringLiteral("SERVER PORT")); }
    void setServerPort(const QString &text);
    bool supportsServerUsername() const { return firmwareAfter(810, 2518); }
    QString serverUsername() const { return m_keys.value(QStringLiteral("SERVER USERNAME")); }
    void setServerUsername(const QString &text);
    QString serverPassword() const { return m_keys.value(QStringLiteral("SERVER PASSWORD")); }
    void setServerPassword(const QString &text);
    QString smsTxPhoneA() const { return m_keys.value(QStringLiteral("SMS TX PHONE A")); }
    void setSmsTxPhoneA(const QString &text);
    QString smsTxPhoneB() const { return m_keys.value(QStringLiteral("SMS TX PHONE B")); }
    void setSmsTxPhoneB(const QString &text);
    QString smsTxPhoneC() const { return m_keys.value(QStringLiteral("SMS TX PHONE C")); }
    void setSmsTxPhoneC(const QString &text);
    QString status() const { return m_status; }
    void setStatus(const QString &text);
    QString txData() const { return m_txData; }
    int qv3Ver() const;
    int qv3Rev() const;

    // --- Satellite rules (plain, for the page and tests) -------------------------------------------------
    bool isChannelValid(int channel) const;
    bool isScdChannelValid(int channel) const;
    static bool isChannelValidFor(const QString &satelliteType, int channel);
    static bool isScdChannelValidFor(const QString &satelliteType, int channel);
    // The power text an antenna gives on a satellite type ("0.000" for a type outside the table).
    static QString antennaPower(Antenna antenna, const QString &satelliteType);
    // Whether the stored power on a satellite type reads as that antenna. Overlaps are possible in the table;
    // a power outside it is no antenna at all.
    static bool powerIsAntenna(Antenna antenna, const QString &power, const QString &satelliteType);

    // --- Network rules ------------------------------------------------------------------------------------
    // Splits an address typed into a server or path field: a leading "http://", "https://", "ftp://" or
    // "ftps://" into scheme, then the host before the first "/" into server and the rest into path. server and
    // path keep what they held when the text is not split.
    static void splitServerText(const QString &text, QString &scheme, QString &server, QString &path);
    // The cloud service's two hosts (configuration values with shipped defaults).
    static QString cloudWebHost();
    static QString cloudFtpHost();

    // --- Transmission-status phrases ----------------------------------------------------------------------
    static constexpr int kTxStatusPhraseCount = 20;
    static QString qv3TxStatusPhrase(int index);

signals:
    void detailChanged();
    void radioTypesChanged();
    void kindsChanged();
    void satelliteTypesChanged();
    void txFormatsChanged();
    void setupChanged(bool bMeta);
    void showTxData();

public slots:
    void populateRadioTypes();
    void populateKinds();
    void populateSatelliteTypes();
    void populateFormats();
    void populateDataSources();
    void populateFtpModes();
    // Whether the radio type and kind of the shown slot are fixed (TX1 and TX2 of the four Quavon types).
    bool isRadioChoiceLocked() const;
    // The user chose a radio type on the page: it is stored, the kinds follow, and a kind the new radio type
    // does not offer becomes the second kind of the new list. Loading or selecting a slot never corrects a kind.
    void chooseRadioType(const QString &text);
    // The user chose a kind: it is stored, the formats follow, and a format the new kind does not offer
    // becomes the first format of the new list.
    void chooseKind(const QString &text);
    void onSelectTelemetry(int idx);
    void onActivated();
    void onUpdateCurrentView();
    void onVersionChanged();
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
    void onTxBufComplete(QString result);
    void onTxFormComplete(QString result);
    // The test transmission: "!VKT", " GPS" when syncGps, a blank and the channel's leading digits. A channel
    // text without leading digits sends nothing (the page keeps its Send button disabled then).
    void initiateSendToTavrin(QString channelText, bool syncGps);
    static QString sendToTavrinCommand(const QString &channelText, bool syncGps);
    void onSendToTavrinComplete(QString result);
    void checkClearCounts();
    void initiateClearCounts();
    void onClearCountsComplete(QString result);
    bool getYagi() const { return isAntenna(Antenna::Yagi); }
    void setYagi(bool b);
    void setYagi(QString tx, QString satType_en);
    bool getDomeHat() const { return isAntenna(Antenna::DomeHat); }
    void setDomeHat(bool b);
    void setDomeHat(QString tx, QString satType_en);
    bool getOmni() const { return isAntenna(Antenna::Omni); }
    void setOmni(bool b);
    void setOmni(QString tx, QString satType_en);
    void onSetupLoaded();
    void checkSetChannel(QString s);
    void checkSetScdChannel(QString s);
    void checkSetFtpActive(const QString &s);
    void onSetFtpActiveAccept();
    void onSetFtpActiveReject() {}

protected:
    void componentComplete() override;

private:
    bool firmwareAfter(int version, int revision) const;
    QString storedUpper(const char *name) const;
    bool isKind(const char *english) const;
    bool isRadioAnOption(const QString &word) const;
    bool isAntenna(Antenna antenna) const;
    // The antenna for every slot the station has: each slot's power from its own satellite type.
    void selectAntenna(Antenna antenna);
    void writePower(const QString &tx, const QString &satType, Antenna antenna);
    void populateModes();
    int txCount() const;
    QString stationType() const;
    QString versionText() const;
    bool setTxValue(const QString &name, const QString &value) { return m_keys.setValue(name, value); }
    // A number field's write (unit appended to the stored text): a refused text leaves the value, tells the user
    // and re-shows the field; true when the value changed.
    bool setTxNumber(const QString &name, const TNumberInput &number, const QString &unit = QString());
    // A field's write through its setting's rule (TQV3ValueRules::transmitter), as setTxNumber refuses.
    // The rule a value of this slot's setting passes, typed here or imported (TQV3ValueRules).
    TSetupValueRule txRule(const QString &name) const;
    bool setTxByRule(const QString &name, const QString &text);
    // The same with a rule of the page's own, for a text the station keeps in a field of its size (typedByRule
    // tells what is cut or refused).
    bool setTxByRule(const QString &name, const TSetupValueRule &rule, const QString &text);
    bool updatePortForMode(const QString &newMode, const QString &oldMode);
    bool updateMainServerForMode(const QString &mode);
    bool applyServerScheme(const QString &scheme);
    void setFtpMode(const QString &text);
    // Writes path and server after a split; true when something changed.
    void storeServerAndPath(const QString &scheme, const QString &server, const QString &path,
                            bool pathToFtp, bool changed);
    void send(const QString &command, const QString &progress, const char *completeSlot);
    void endCommand(const char *logLine);
    void refreshStatusSoon();
    // A refusal of the station is shown as an error; true when the reply was one.
    bool showRefusal(const QString &result);
    void setPathText(const QString &text, bool ftpField);

    TQV3 *m_station = nullptr;
    QPointer<TDeviceView> m_deviceView;
    QPointer<TCmdClient> m_cmdClient;
    TQV3IndexedKeys m_keys;
    QStringList m_radioTypes;
    QStringList m_satelliteTypes;
    QStringList m_modeValues;
    QStringList m_modes;
    QStringList m_ftpModes;
    QStringList m_kinds;
    QStringList m_formats;
    QStringList m_protocols;
    QStringList m_dataSources;
    QString m_status;
    QString m_txData;
    int m_currentIndex = 0;
};
