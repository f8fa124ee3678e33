#pragma once

#include "tsensormetadata.h"
#include "tmeasurementpictures.h"

#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>

class TCmdClient;
class TKyrex;
class TKyrexDeviceView;

// The "Measurements" tab of the Kyrex device page ("KyrexMeasurementsTab.qml", root id measurementsDetail): the
// settings of one measurement of the current Kyrex station, the one the device page's measurementIndex selects
// (keys "M<n> KEY", n = index + 1). Every getter reads the station's setup store anew, so an index change switches
// every property at once; nothing is kept here.
//
// Settings. Each plain property is a row of a binding table (key, kind, limits): numbers and times are clamped,
// never refused (a text that is no number counts as 0); switches are written "ON"/"OFF" and read on when the
// stored text upper-cased is "ON"; reals are stored with "." and shown in the user's locale. Choices are stored
// as the English item of a fixed list and shown translated in this class's context; a text that matches no item
// stores nothing and emits nothing. The store decides whether anything changed: a change emits
// setupChanged(false) (and through the device page, detailChanged()), no change emits detailChanged().
//
// Field rules. Which fields the detail page shows follow from the stored type settings; they are the show*
// properties here, so that a test reads them without a window.
//
// Readings and calibration. "Refresh" ("!M<n> LAST"), "Measure" ("!M<n> MEAS"), "Calibrate..." ("!M<n> = v",
// then "!M<n> Offset") and "Live Poll..." run through the one command client; their progress lives in three
// flags, cleared by every failure, time-out and cancel. A step that needs the setup sent first connects the
// device page's sendSetupComplete(bool) for that one send.
//
// The device page and the command client are found by name when the object is made; both outlive it. Main
// thread only.
class TKyrexMeasurements : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int measurementNumber READ measurementNumber NOTIFY detailChanged)
    Q_PROPERTY(QStringList measurementNames READ measurementNames NOTIFY detailChanged)
    // Plain settings
    Q_PROPERTY(bool measurementEnabled READ measurementEnabled WRITE setMeasurementEnabled NOTIFY detailChanged)
    Q_PROPERTY(QString measurementLabel READ measurementLabel WRITE setMeasurementLabel NOTIFY detailChanged)
    Q_PROPERTY(QString rightDigits READ rightDigits WRITE setRightDigits NOTIFY detailChanged)
    Q_PROPERTY(QString time READ time WRITE setTime NOTIFY detailChanged)
    Q_PROPERTY(QString interval READ interval WRITE setInterval NOTIFY detailChanged)
    Q_PROPERTY(QString averagingTime READ averagingTime WRITE setAveragingTime NOTIFY detailChanged)
    Q_PROPERTY(QString samplingInterval READ samplingInterval WRITE setSamplingInterval NOTIFY detailChanged)
    Q_PROPERTY(QString subsamples READ subsamples WRITE setSubsamples NOTIFY detailChanged)
    Q_PROPERTY(QString rollover READ rollover WRITE setRollover NOTIFY detailChanged)
    Q_PROPERTY(bool debounce READ debounce WRITE setDebounce NOTIFY detailChanged)
    Q_PROPERTY(QString sdi12Address READ sdi12Address WRITE setSdi12Address NOTIFY detailChanged)
    Q_PROPERTY(QString sdi12Command READ sdi12Command WRITE setSdi12Command NOTIFY detailChanged)
    Q_PROPERTY(QString sdi12Param READ sdi12Param WRITE setSdi12Param NOTIFY detailChanged)
    Q_PROPERTY(bool sdi12OverRS485 READ sdi12OverRS485 WRITE setSdi12OverRS485 NOTIFY detailChanged)
    Q_PROPERTY(QString warmupSecs READ warmupSecs WRITE setWarmupSecs NOTIFY detailChanged)
    Q_PROPERTY(QString metaIndex READ metaIndex WRITE setMetaIndex NOTIFY detailChanged)
    Q_PROPERTY(QString timeoutSecs READ timeoutSecs WRITE setTimeoutSecs NOTIFY detailChanged)
    Q_PROPERTY(QString modbusDeviceId READ modbusDeviceId WRITE setModbusDeviceId NOTIFY detailChanged)
    Q_PROPERTY(QString modbusRegNumber READ modbusRegNumber WRITE setModbusRegNumber NOTIFY detailChanged)
    Q_PROPERTY(QString modbusTimeout READ modbusTimeout WRITE setModbusTimeout NOTIFY detailChanged)
    Q_PROPERTY(QString modbusRetries READ modbusRetries WRITE setModbusRetries NOTIFY detailChanged)
    Q_PROPERTY(QString slope READ slope WRITE setSlope NOTIFY detailChanged)
    Q_PROPERTY(QString offset READ offset WRITE setOffset NOTIFY detailChanged)
    Q_PROPERTY(bool useEquation READ useEquation WRITE setUseEquation NOTIFY detailChanged)
    Q_PROPERTY(QString alarm1Threshold READ alarm1Threshold WRITE setAlarm1Threshold NOTIFY detailChanged)
    Q_PROPERTY(QString alarm2Threshold READ alarm2Threshold WRITE setAlarm2Threshold NOTIFY detailChanged)
    Q_PROPERTY(QString alarm3Threshold READ alarm3Threshold WRITE setAlarm3Threshold NOTIFY detailChanged)
    Q_PROPERTY(QString alarmDeadband READ alarmDeadband WRITE setAlarmDeadband NOTIFY detailChanged)
    Q_PROPERTY(QString loggingInterval READ loggingInterval WRITE setLoggingInterval NOTIFY detailChanged)
    Q_PROPERTY(QString txDataTime READ txDataTime WRITE setTxDataTime NOTIFY detailChanged)
    Q_PROPERTY(QString txDataInterval READ txDataInterval WRITE setTxDataInterval NOTIFY detailChanged)
    Q_PROPERTY(QString logErrorValue READ logErrorValue WRITE setLogErrorValue NOTIFY detailChanged)
    Q_PROPERTY(bool details READ details WRITE setDetails NOTIFY detailChanged)
    Q_PROPERTY(QString equation READ equation WRITE setEquation NOTIFY detailChanged)
    Q_PROPERTY(bool logAll READ logAll WRITE setLogAll NOTIFY detailChanged)
    // Choices
    Q_PROPERTY(QStringList measurementTypes READ measurementTypes NOTIFY detailChanged)
    Q_PROPERTY(QString measurementType READ measurementType WRITE setMeasurementType NOTIFY detailChanged)
    Q_PROPERTY(QStringList averagingResults READ averagingResults NOTIFY detailChanged)
    Q_PROPERTY(QString averagingResult READ averagingResult WRITE setAveragingResult NOTIFY detailChanged)
    Q_PROPERTY(QStringList windTypes READ windTypes NOTIFY detailChanged)
    Q_PROPERTY(QString windType READ windType WRITE setWindType NOTIFY detailChanged)
    Q_PROPERTY(QStringList windAveragingTypes READ windAveragingTypes NOTIFY detailChanged)
    Q_PROPERTY(QString windAveragingType READ windAveragingType WRITE setWindAveragingType NOTIFY detailChanged)
    Q_PROPERTY(QStringList analogTypes READ analogTypes NOTIFY detailChanged)
    Q_PROPERTY(QString analogType READ analogType WRITE setAnalogType NOTIFY detailChanged)
    Q_PROPERTY(QStringList inputRanges READ inputRanges NOTIFY detailChanged)
    Q_PROPERTY(QString inputRange READ inputRange WRITE setInputRange NOTIFY detailChanged)
    Q_PROPERTY(QStringList digitalTypes READ digitalTypes NOTIFY detailChanged)
    Q_PROPERTY(QString digitalType READ digitalType WRITE setDigitalType NOTIFY detailChanged)
    Q_PROPERTY(QStringList modbusRegTypes READ modbusRegTypes NOTIFY detailChanged)
    Q_PROPERTY(QString modbusRegType READ modbusRegType WRITE setModbusRegType NOTIFY detailChanged)
    Q_PROPERTY(QStringList modbusValues READ modbusValues NOTIFY detailChanged)
    Q_PROPERTY(QString modbusValue READ modbusValue WRITE setModbusValue NOTIFY detailChanged)
    Q_PROPERTY(QStringList modbusMSWs READ modbusMSWs NOTIFY detailChanged)
    Q_PROPERTY(QString modbusMSW READ modbusMSW WRITE setModbusMSW NOTIFY detailChanged)
    Q_PROPERTY(QStringList alarmTypes READ alarmTypes NOTIFY detailChanged)
    Q_PROPERTY(QString alarm1Type READ alarm1Type WRITE setAlarm1Type NOTIFY detailChanged)
    Q_PROPERTY(QString alarm2Type READ alarm2Type WRITE setAlarm2Type NOTIFY detailChanged)
    Q_PROPERTY(QString alarm3Type READ alarm3Type WRITE setAlarm3Type NOTIFY detailChanged)
    Q_PROPERTY(QStringList alarmTxModes READ alarmTxModes NOTIFY detailChanged)
    Q_PROPERTY(QString alarmTxMode READ alarmTxMode WRITE setAlarmTxMode NOTIFY detailChanged)
    Q_PROPERTY(QStringList alarmLoggingTypes READ alarmLoggingTypes NOTIFY detailChanged)
    Q_PROPERTY(QString alarmLogging READ alarmLogging WRITE setAlarmLogging NOTIFY detailChanged)
    Q_PROPERTY(QStringList alarmROCIntervals READ alarmROCIntervals CONSTANT)
    Q_PROPERTY(QString alarmROCInterval READ alarmROCInterval WRITE setAlarmROCInterval NOTIFY detailChanged)
    Q_PROPERTY(QStringList txContents READ txContents NOTIFY detailChanged)
    Q_PROPERTY(QString txContent READ txContent WRITE setTxContent NOTIFY detailChanged)
    Q_PROPERTY(QStringList sdi12Addresses READ sdi12Addresses CONSTANT)
    Q_PROPERTY(QStringList sdi12Commands READ sdi12Commands CONSTANT)
    Q_PROPERTY(QStringList unitTypes READ unitTypes WRITE setUnitTypes NOTIFY unitTypesChanged)
    Q_PROPERTY(QString equationHelp READ equationHelp CONSTANT)
    // Last reading
    Q_PROPERTY(QString lastReading READ lastReading NOTIFY detailChanged)
    Q_PROPERTY(double lastReadingValue READ lastReadingValue NOTIFY detailChanged)
    Q_PROPERTY(QString lastReadingTimestamp READ lastReadingTimestamp NOTIFY detailChanged)
    // Capabilities and field rules
    Q_PROPERTY(bool supportsModbusMaster READ supportsModbusMaster NOTIFY detailChanged)
    Q_PROPERTY(bool supportsModbusMasterMSW READ supportsModbusMasterMSW NOTIFY detailChanged)
    Q_PROPERTY(bool showNoConfiguration READ showNoConfiguration NOTIFY detailChanged)
    Q_PROPERTY(bool showWindFields READ showWindFields NOTIFY detailChanged)
    Q_PROPERTY(bool showAnalogType READ showAnalogType NOTIFY detailChanged)
    Q_PROPERTY(bool showInputRange READ showInputRange NOTIFY detailChanged)
    Q_PROPERTY(bool showDigitalType READ showDigitalType NOTIFY detailChanged)
    Q_PROPERTY(bool showCounterFields READ showCounterFields NOTIFY detailChanged)
    Q_PROPERTY(bool showSdi12Fields READ showSdi12Fields NOTIFY detailChanged)
    Q_PROPERTY(bool showModbusFields READ showModbusFields NOTIFY detailChanged)
    Q_PROPERTY(bool modbusValueEnabled READ modbusValueEnabled NOTIFY detailChanged)
    Q_PROPERTY(bool showModbusMSW READ showModbusMSW NOTIFY detailChanged)
    Q_PROPERTY(bool modbusMSWEnabled READ modbusMSWEnabled NOTIFY detailChanged)
    Q_PROPERTY(bool showWarmup READ showWarmup NOTIFY detailChanged)
    Q_PROPERTY(bool showMetaIndex READ showMetaIndex NOTIFY detailChanged)
    Q_PROPERTY(bool showTimeout READ showTimeout NOTIFY detailChanged)
    Q_PROPERTY(bool showSamplingFields READ showSamplingFields NOTIFY detailChanged)
    Q_PROPERTY(bool showSubsamples READ showSubsamples NOTIFY detailChanged)
    Q_PROPERTY(bool showUseEquation READ showUseEquation NOTIFY detailChanged)
    Q_PROPERTY(bool showEquation READ showEquation NOTIFY detailChanged)
    Q_PROPERTY(bool equationTooLong READ equationTooLong NOTIFY detailChanged)
    Q_PROPERTY(bool showTxDataFields READ showTxDataFields NOTIFY detailChanged)
    Q_PROPERTY(bool commandsEnabled READ commandsEnabled NOTIFY detailChanged)
    Q_PROPERTY(bool sdi12CommandEnabled READ sdi12CommandEnabled NOTIFY detailChanged)
    // Sensor metadata (the station's record of the shown measurement, kept in the stations database)
    Q_PROPERTY(int sensorId READ sensorId WRITE setSensorId NOTIFY detailChanged)
    Q_PROPERTY(QString paramName READ paramName WRITE setParamName NOTIFY detailChanged)
    Q_PROPERTY(QString manufacturer READ manufacturer WRITE setManufacturer NOTIFY detailChanged)
    Q_PROPERTY(QString sensorModel READ sensorModel WRITE setSensorModel NOTIFY detailChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY detailChanged)
    Q_PROPERTY(QString units READ units WRITE setUnits NOTIFY detailChanged)
    Q_PROPERTY(QString iconSource READ iconSource WRITE setIconSource NOTIFY detailChanged)
    Q_PROPERTY(QString imageSource READ imageSource WRITE setImageSource NOTIFY detailChanged)
    Q_PROPERTY(QString wiringDiagramSource READ wiringDiagramSource WRITE setWiringDiagramSource NOTIFY detailChanged)
    Q_PROPERTY(bool isIconSourceDefault READ isIconSourceDefault NOTIFY detailChanged)
    Q_PROPERTY(bool isImageSourceDefault READ isImageSourceDefault NOTIFY detailChanged)
    Q_PROPERTY(bool isWiringDiagramSourceDefault READ isWiringDiagramSourceDefault NOTIFY detailChanged)
    // A diagram document (a PDF) is opened externally by the page rather than shown.
    Q_PROPERTY(bool isWiringDiagramADocument READ isWiringDiagramADocument NOTIFY detailChanged)

public:
    // The plain settings, in the order of the binding table.
    enum class Field {
        Active, Label, RightDigits, MeasTime, MeasInterval, AveragingTime, SamplingInterval, Subsamples, Rollover,
        Debounce, Sdi12Address, Sdi12Command, Sdi12Param, Sdi12OverRS485, Warmup, MetaIndex, Timeout,
        ModbusDeviceId, ModbusRegNumber, ModbusTimeout, ModbusRetries, Slope, Offset, UseEquation,
        Alarm1Threshold, Alarm2Threshold, Alarm3Threshold, AlarmDeadband, LoggingInterval, TxDataTime,
        TxDataInterval, LogErrorValue, Details,
    };
    // The choice settings; each has its list of English items.
    enum class Choice {
        MeasType, Result, WindType, WindAveraging, AnalogType, InputRange, DigitalType, ModbusRegType,
        ModbusValue, ModbusMSW, Alarm1Type, Alarm2Type, Alarm3Type, AlarmTxMode, AlarmLogging, AlarmROCInterval,
        TxContent,
    };

    static constexpr int kMaxEquationLength = 125;
    // Command timeouts in ms; tests shorten them.
    static int forceReadingTimeoutMs;
    static int calibrationTimeoutMs;

    explicit TKyrexMeasurements(QQuickItem *parent = nullptr);
    ~TKyrexMeasurements() override;

    // The key of a setting of the shown measurement: "M<n> " + name.
    QString keyOf(const QString &keyName) const;
    QString keyOf(Field field) const;
    QString keyOf(Choice choice) const;
    // The untranslated items of a choice.
    QStringList choiceItems(Choice choice) const;
    // The help text for a language code: ":/Help/KyrexEquationHelp_<code>.txt", else the English one; Latin-1,
    // up to a NUL; empty when it cannot be read.
    static QString readEquationHelp(const QString &languageCode);
    // A station reply that reports a refused command ("Error...", "Invalid...", "Unknown...", "?...").
    static bool isErrorReply(const QString &reply);
    // A template line as a line of measurement n: "!M<digits or x> " becomes "!M<n> "; any other line (a
    // station-wide setting) gives an empty text.
    static QString templateLineFor(const QString &line, int n);

    int measurementIndex() const;
    int measurementNumber() const { return measurementIndex() + 1; }
    QStringList measurementNames() const;
    // The list page's choice: the device page selects the measurement.
    Q_INVOKABLE void selectMeasurement(int index);

    QString text(Field field) const;
    bool isOn(Field field) const;
    void setText(Field field, const QString &value);
    void setOn(Field field, bool on);
    QString choice(Choice choice) const;
    void setChoice(Choice choice, const QString &value);

    bool measurementEnabled() const { return isOn(Field::Active); }
    void setMeasurementEnabled(bool on) { setOn(Field::Active, on); }
    QString measurementLabel() const { return text(Field::Label); }
    void setMeasurementLabel(const QString &v) { setText(Field::Label, v); }
    QString rightDigits() const { return text(Field::RightDigits); }
    void setRightDigits(const QString &v) { setText(Field::RightDigits, v); }
    QString time() const { return text(Field::MeasTime); }
    void setTime(const QString &v) { setText(Field::MeasTime, v); }
    QString interval() const { return text(Field::MeasInterval); }
    void setInterval(const QString &v);
    QString averagingTime() const { return text(Field::AveragingTime); }
    void setAveragingTime(const QString &v) { setText(Field::AveragingTime, v); }
    QString samplingInterval() const { return text(Field::SamplingInterval); }
    void setSamplingInterval(const QString &v) { setText(Field::SamplingInterval, v); }
    QString subsamples() const { return text(Field::Subsamples); }
    void setSubsamples(const QString &v) { setText(Field::Subsamples, v); }
    QString rollover() const { return text(Field::Rollover); }
    void setRollover(const QString &v) { setText(Field::Rollover, v); }
    bool debounce() const { return isOn(Field::Debounce); }
    void setDebounce(bool on) { setOn(Field::Debounce, on); }
    QString sdi12Address() const { return text(Field::Sdi12Address); }
    void setSdi12Address(const QString &v) { setText(Field::Sdi12Address, v); }
    QString sdi12Command() const { return text(Field::Sdi12Command); }
    void setSdi12Command(const QString &v) { setText(Field::Sdi12Command, v); }
    QString sdi12Param() const { return text(Field::Sdi12Param); }
    void setSdi12Param(const QString &v) { setText(Field::Sdi12Param, v); }
    bool sdi12OverRS485() const { return isOn(Field::Sdi12OverRS485); }
    void setSdi12OverRS485(bool on) { setOn(Field::Sdi12OverRS485, on); }
    QString warmupSecs() const { return text(Field::Warmup); }
    void setWarmupSecs(const QString &v) { setText(Field::Warmup, v); }
    QString metaIndex() const { return text(Field::MetaIndex); }
    void setMetaIndex(const QString &v) { setText(Field::MetaIndex, v); }
    QString timeoutSecs() const { return text(Field::Timeout); }
    void setTimeoutSecs(const QString &v) { setText(Field::Timeout, v); }
    QString modbusDeviceId() const { return text(Field::ModbusDeviceId); }
    void setModbusDeviceId(const QString &v) { setText(Field::ModbusDeviceId, v); }
    QString modbusRegNumber() const { return text(Field::ModbusRegNumber); }
    void setModbusRegNumber(const QString &v) { setText(Field::ModbusRegNumber, v); }
    QString modbusTimeout() const { return text(Field::ModbusTimeout); }
    void setModbusTimeout(const QString &v) { setText(Field::ModbusTimeout, v); }
    QString modbusRetries() const { return text(Field::ModbusRetries); }
    void setModbusRetries(const QString &v) { setText(Field::ModbusRetries, v); }
    QString slope() const { return text(Field::Slope); }
    void setSlope(const QString &v) { setText(Field::Slope, v); }
    QString offset() const { return text(Field::Offset); }
    void setOffset(const QString &v) { setText(Field::Offset, v); }
    bool useEquation() const { return isOn(Field::UseEquation); }
    void setUseEquation(bool on) { setOn(Field::UseEquation, on); }
    QString alarm1Threshold() const { return text(Field::Alarm1Threshold); }
    void setAlarm1Threshold(const QString &v) { setText(Field::Alarm1Threshold, v); }
    QString alarm2Threshold() const { return text(Field::Alarm2Threshold); }
    void setAlarm2Threshold(const QString &v) { setText(Field::Alarm2Threshold, v); }
    QString alarm3Threshold() const { return text(Field::Alarm3Threshold); }
    void setAlarm3Threshold(const QString &v) { setText(Field::Alarm3Threshold, v); }
    QString alarmDeadband() const { return text(Field::AlarmDeadband); }
    void setAlarmDeadband(const QString &v) { setText(Field::AlarmDeadband, v); }
    QString loggingInterval() const { return text(Field::LoggingInterval); }
    void setLoggingInterval(const QString &v) { setText(Field::LoggingInterval, v); }
    QString txDataTime() const { return text(Field::TxDataTime); }
    void setTxDataTime(const QString &v) { setText(Field::TxDataTime, v); }
    QString txDataInterval() const { return text(Field::TxDataInterval); }
    void setTxDataInterval(const QString &v) { setText(Field::TxDataInterval, v); }
    QString logErrorValue() const { return text(Field::LogErrorValue); }
    void setLogErrorValue(const QString &v) { setText(Field::LogErrorValue, v); }
    bool details() const { return isOn(Field::Details); }
    void setDetails(bool on) { setOn(Field::Details, on); }
    QString equation() const;
    void setEquation(const QString &text);
    // Every reading is logged: the logging interval equals the interval or is "00:00:00". Ticking stores
    // "00:00:00"; unticking changes nothing (the page then asks for a logging interval).
    bool logAll() const;
    void setLogAll(bool on);

    QStringList measurementTypes() const { return translated(Choice::MeasType); }
    QString measurementType() const { return choice(Choice::MeasType); }
    void setMeasurementType(const QString &v) { setChoice(Choice::MeasType, v); }
    QStringList averagingResults() const { return translated(Choice::Result); }
    QString averagingResult() const { return choice(Choice::Result); }
    void setAveragingResult(const QString &v) { setChoice(Choice::Result, v); }
    QStringList windTypes() const { return translated(Choice::WindType); }
    QString windType() const { return choice(Choice::WindType); }
    void setWindType(const QString &v) { setChoice(Choice::WindType, v); }
    QStringList windAveragingTypes() const { return translated(Choice::WindAveraging); }
    QString windAveragingType() const { return choice(Choice::WindAveraging); }
    void setWindAveragingType(const QString &v) { setChoice(Choice::WindAveraging, v); }
    QStringList analogTypes() const { return translated(Choice::AnalogType); }
    QString analogType() const { return choice(Choice::AnalogType); }
    void setAnalogType(const QString &v) { setChoice(Choice::AnalogType, v); }
    QStringList inputRanges() const { return translated(Choice::InputRange); }
    QString inputRange() const { return choice(Choice::InputRange); }
    void setInputRange(const QString &v) { setChoice(Choice::InputRange, v); }
    QStringList digitalTypes() const { return translated(Choice::DigitalType); }
    QString digitalType() const { return choice(Choice::DigitalType); }
    void setDigitalType(const QString &v) { setChoice(Choice::DigitalType, v); }
    QStringList modbusRegTypes() const { return translated(Choice::ModbusRegType); }
    QString modbusRegType() const { return choice(Choice::ModbusRegType); }
    void setModbusRegType(const QString &v) { setChoice(Choice::ModbusRegType, v); }
    QStringList modbusValues() const { return translated(Choice::ModbusValue); }
    QString modbusValue() const { return choice(Choice::ModbusValue); }
    void setModbusValue(const QString &v) { setChoice(Choice::ModbusValue, v); }
    QStringList modbusMSWs() const { return translated(Choice::ModbusMSW); }
    QString modbusMSW() const { return choice(Choice::ModbusMSW); }
    void setModbusMSW(const QString &v) { setChoice(Choice::ModbusMSW, v); }
    QStringList alarmTypes() const { return translated(Choice::Alarm1Type); }
    QString alarm1Type() const { return choice(Choice::Alarm1Type); }
    void setAlarm1Type(const QString &v) { setChoice(Choice::Alarm1Type, v); }
    QString alarm2Type() const { return choice(Choice::Alarm2Type); }
    void setAlarm2Type(const QString &v) { setChoice(Choice::Alarm2Type, v); }
    QString alarm3Type() const { return choice(Choice::Alarm3Type); }
    void setAlarm3Type(const QString &v) { setChoice(Choice::Alarm3Type, v); }
    QStringList alarmTxModes() const { return translated(Choice::AlarmTxMode); }
    QString alarmTxMode() const { return choice(Choice::AlarmTxMode); }
    void setAlarmTxMode(const QString &v) { setChoice(Choice::AlarmTxMode, v); }
    QStringList alarmLoggingTypes() const { return translated(Choice::AlarmLogging); }
    QString alarmLogging() const { return choice(Choice::AlarmLogging); }
    void setAlarmLogging(const QString &v) { setChoice(Choice::AlarmLogging, v); }
    QStringList alarmROCIntervals() const { return translated(Choice::AlarmROCInterval); }
    QString alarmROCInterval() const { return choice(Choice::AlarmROCInterval); }
    void setAlarmROCInterval(const QString &v) { setChoice(Choice::AlarmROCInterval, v); }
    QStringList txContents() const { return translated(Choice::TxContent); }
    QString txContent() const { return choice(Choice::TxContent); }
    void setTxContent(const QString &v) { setChoice(Choice::TxContent, v); }
    QStringList sdi12Addresses() const { return m_sdi12Addresses; }
    QStringList sdi12Commands() const { return m_sdi12Commands; }
    QStringList unitTypes() const { return m_unitTypes; }
    void setUnitTypes(const QStringList &list);
    QString equationHelp() const { return m_equationHelp; }

    QString lastReading() const;
    double lastReadingValue() const;
    QString lastReadingTimestamp() const;

    bool supportsModbusMaster() const;
    bool supportsModbusMasterMSW() const;
    bool showNoConfiguration() const;
    bool showWindFields() const;
    bool showAnalogType() const;
    bool showInputRange() const;
    bool showDigitalType() const;
    bool showCounterFields() const;
    bool showSdi12Fields() const;
    bool showModbusFields() const;
    bool modbusValueEnabled() const;
    bool showModbusMSW() const;
    bool modbusMSWEnabled() const;
    bool showWarmup() const;
    bool showMetaIndex() const;
    bool showTimeout() const;
    bool showSamplingFields() const;
    bool showSubsamples() const;
    bool showUseEquation() const;
    bool showEquation() const;
    bool equationTooLong() const;
    bool showTxDataFields() const;
    bool commandsEnabled() const;
    // The SDI-12 command dialog talks to the bus whether or not the measurement is active: the link is enough.
    bool sdi12CommandEnabled() const;

    // The record of the shown measurement; a blank one when there is none.
    TSensorMetaData metaData() const;
    int sensorId() const { return metaData().sensorId; }
    void setSensorId(int id);
    QString paramName() const { return metaData().paramName; }
    void setParamName(const QString &v) { setMetaText(&TSensorMetaData::paramName, "paramName", v); }
    QString manufacturer() const { return metaData().manufacturer; }
    void setManufacturer(const QString &v) { setMetaText(&TSensorMetaData::manufacturer, "manufacturer", v); }
    QString sensorModel() const { return metaData().model; }
    void setSensorModel(const QString &v) { setMetaText(&TSensorMetaData::model, "model", v); }
    QString description() const { return metaData().description; }
    void setDescription(const QString &v) { setMetaText(&TSensorMetaData::description, "description", v); }
    QString units() const { return metaData().units; }
    void setUnits(const QString &v) { setMetaText(&TSensorMetaData::units, "units", v); }
    QString iconSource() const;
    void setIconSource(const QString &v) { setMetaText(&TSensorMetaData::iconSource, "iconSource", v); }
    QString imageSource() const;
    void setImageSource(const QString &v) { setMetaText(&TSensorMetaData::imageSource, "imageSource", v); }
    QString wiringDiagramSource() const;
    void setWiringDiagramSource(const QString &v)
    {
        setMetaText(&TSensorMetaData::wiringDiagramSource, "wiringDiagramSource", v);
    }
    bool isIconSourceDefault() const { return metaData().iconSource.isEmpty(); }
    bool isImageSourceDefault() const { return metaData().imageSource.isEmpty(); }
    bool isWiringDiagramSourceDefault() const { return metaData().wiringDiagramSource.isEmpty(); }
    bool isWiringDiagramADocument() const;

    bool isCalibrating() const { return m_calibrating; }
    bool isAwaitingOffset() const { return m_awaitingOffset; }
    bool isForceReadingAfterSend() const { return m_forceReadingAfterSend; }

signals:
    void detailChanged();
    void unitTypesChanged();
    void setupChanged(bool bMeta = false);
    // The device page selected another measurement (pickers open for the previous one close).
    void measurementSelected();
    void promptForCalibrationValue();
    void doLivePoll();

public slots:
    void onSetupChanged(bool bMeta);
    void setMeasurementToDefaults();
    // "M<n> Defaults": asks first (the question is logged too); Yes resets.
    void checkSetMeasurementToDefaults();
    // The sensor's three pictures: back to the default (a custom file of the measurement is deleted), choose from
    // the picture library or take with the camera (the file arrives through the share utilities and is adopted;
    // with delayCall a second later), adopt a file (copied into the assets folder when it lies elsewhere; the
    // previous custom file goes; a missing file is reported and changes nothing), share the custom file, and
    // open a document diagram with the system.
    void useDefaultSensorIconSource() { m_pictures->useDefault(Picture::Icon); }
    void useDefaultSensorImage() { m_pictures->useDefault(Picture::Image); }
    void useDefaultWiringDiagramSource() { m_pictures->useDefault(Picture::WiringDiagram); }
    void selectSensorIcon(bool delayCall) { m_pictures->pick(Picture::Icon, false, delayCall); }
    void selectSensorIcon() { selectSensorIcon(false); }
    void captureSensorIcon(bool delayCall) { m_pictures->pick(Picture::Icon, true, delayCall); }
    void captureSensorIcon() { captureSensorIcon(false); }
    void selectSensorImage(bool delayCall) { m_pictures->pick(Picture::Image, false, delayCall); }
    void selectSensorImage() { selectSensorImage(false); }
    void captureSensorImage(bool delayCall) { m_pictures->pick(Picture::Image, true, delayCall); }
    void captureSensorImage() { captureSensorImage(false); }
    void selectWiringDiagram(bool delayCall) { m_pictures->pick(Picture::WiringDiagram, false, delayCall); }
    void selectWiringDiagram() { selectWiringDiagram(false); }
    void captureWiringDiagram(bool delayCall) { m_pictures->pick(Picture::WiringDiagram, true, delayCall); }
    void captureWiringDiagram() { captureWiringDiagram(false); }
    void setSensorIcon(const QString &path) { m_pictures->adopt(Picture::Icon, path); }
    void setSensorImage(const QString &path) { m_pictures->adopt(Picture::Image, path); }
    void setWiringDiagram(const QString &path) { m_pictures->adopt(Picture::WiringDiagram, path); }
    void saveSensorIcon() { m_pictures->share(Picture::Icon); }
    void saveSensorImage() { m_pictures->share(Picture::Image); }
    void saveWiringDiagram() { m_pictures->share(Picture::WiringDiagram); }
    void openWiringDiagramExternally(bool delayCall) { m_pictures->openDiagramExternally(delayCall); }
    void openWiringDiagramExternally() { openWiringDiagramExternally(false); }
    bool hasConfiguration(QString measType);
    // Sensor templates. The setup lines ("!Mx KEY=value", joined by "\n") and the interface kind of the shown
    // measurement; option 2 adds the schedule.
    void getTemplateChangeCommandsAndInterface(int option, QString &changeCmds, QString &interface) const;
    void addNewTemplate(int option);
    void checkConfigureWithTemplate(QString paramName);
    void configureWithTemplate();
    // Slot moves of the measurement list; each tells the pages that the setup and the metadata changed.
    void swapMeasurements(int idx1, int idx2);
    void shiftMeasurements(int idx1, int idx2);
    void copyMeasurement(int idxFrom, int idxTo);
    // The text the defaults question shows ("Set measurement M%1 %2 to default values?").
    QString defaultsQuestion() const;

    void initiateRefreshLastReading();
    void onRefreshLastReadingTimeout(QString result);
    void onRefreshLastReadingCancel();
    void onRefreshLastReadingError(QString result);
    void onRefreshLastReadingComplete(QString result);
    void checkSendSetupAndForceReading();
    void sendSetupAndForceReading();
    void initiateForceReading();
    void onForceReadingTimeout(QString result);
    void onForceReadingCancel();
    void onForceReadingError(QString result);
    void onForceReadingComplete(QString result);
    void checkSetupSyncAndCalibrate();
    void sendSetupAndCalibrate();
    void initiateRefreshAndCalibration();
    void initiateCalibration(QString value);
    void onCalibrationTimeout(QString result);
    void onCalibrationCancel();
    void onCalibrationError(QString result);
    void onCalibrationComplete(QString result);
    void checkDoLivePoll();
    void onSendSetupComplete(bool success);

private:
    TSensorMetaData *record();
    void setMetaText(QString TSensorMetaData::*field, const char *name, const QString &value);
    using Picture = TMeasurementPictures::Picture;
    static QString TSensorMetaData::*pictureMember(Picture which);
    void writeMetaField(const char *name, const QVariant &value);
    QStringList translated(Choice choice) const;
    QString rawValue(const QString &keyName) const;
    QString rawValue(Field field) const;
    QString rawChoice(Choice choice) const;
    void store(const QString &key, const QString &value);
    void storeOnOff(const QString &key, bool on);
    bool send(const QString &command, const QString &statusText, int timeoutMs, const char *completeSlot,
              const char *errorSlot, const char *timeoutSlot, const char *cancelSlot);
    void releaseReceivers();
    // Drops what an earlier button left armed: the flags and the one-shot send-complete connection.
    void disarm();
    void armSendSetup();

    TKyrex *m_station = nullptr; // not owned
    QPointer<TKyrexDeviceView> m_deviceView;
    QPointer<TCmdClient> m_cmdClient;
    QStringList m_sdi12Addresses;
    QStringList m_sdi12Commands;
    QStringList m_unitTypes;
    QString m_equationHelp;
    bool m_forceReadingAfterSend = false;
    bool m_calibrating = false;
    bool m_awaitingOffset = false;
    QMetaObject::Connection m_sendSetupConnection;
    bool m_metaWriteFailureShown = false;
    TMeasurementPictures *m_pictures = nullptr;
};
