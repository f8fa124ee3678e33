#pragma once

#include "tsetupvaluerule.h"

#include "tfirmwareversion.h"
#include "tqv3measurementchoices.h"
#include "tqv3measurementfields.h"
#include "tmeasurementpictures.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <array>
#include <functional>

class TCmdClient;
#include "tdeviceview.h"
class TNonDefaultsStation;
class TSensorMetaData;
class TQV3LiveReadings;
class TShareUtils;

Q_DECLARE_LOGGING_CATEGORY(lcQv3Measurements)

// The editor behind the measurements tab of the QV3 device page: one measurement (M1 to M32) of the current
// QV3-family station at a time, every setting a property. Which measurement is shown is the device page's
// measurementIndex; n = index + 1 is computed afresh at every access.
//
// The editor keeps no copy of setting values. A read asks the station's setup store for "M<n> KEY"; a write goes
// straight into the store (TNonDefaultsStation::setSetupValue), which records the pending change line for the next
// setup send. Every write ends with exactly one signal: setupChanged(false) when the stored value changed (the
// device page relays it, refreshes its sync state and comes back here as detailChanged()), detailChanged()
// otherwise, so the page always shows the stored value again, also when a limit made the write a no-op. Numbers
// and times are never refused: setters clamp them silently; real numbers are stored with "." and shown with the
// locale's decimal point. Choice values are stored in English and shown translated (TQV3MeasurementChoices).
//
// Sensor metadata (sensor id, parameter, maker, model, description, pictures) lives in the station's metadata
// records and table; a metadata write emits setupChanged(true), which leaves the sync state alone.
//
// Partners: the current station (TAppContext, taken once at componentComplete), the device page "deviceView" and
// the command client "cmdClient" (TPageLookup, whose stand-ins serve tests). None of them is owned. Without a QV3
// station or a device page the editor logs once and stays inert: reads give empty values, writes do nothing.
//
// Firmware-gated lists (measurement types, SDI-12 commands) are built again when the device page reports a new
// version. Main thread only.
class TQV3Measurements : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int sensorId READ sensorId WRITE setSensorId NOTIFY detailChanged)
    Q_PROPERTY(QString paramName READ paramName WRITE setParamName NOTIFY detailChanged)
    Q_PROPERTY(QString iconSource READ iconSource WRITE setIconSource NOTIFY detailChanged)
    Q_PROPERTY(bool isIconSourceDefault READ isIconSourceDefault NOTIFY detailChanged)
    Q_PROPERTY(QString manufacturer READ manufacturer WRITE setManufacturer NOTIFY detailChanged)
    Q_PROPERTY(QString sensorModel READ sensorModel WRITE setSensorModel NOTIFY detailChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY detailChanged)
    Q_PROPERTY(QString imageSource READ imageSource WRITE setImageSource NOTIFY detailChanged)
    Q_PROPERTY(bool isImageSourceDefault READ isImageSourceDefault NOTIFY detailChanged)
    Q_PROPERTY(QString wiringDiagramSource READ wiringDiagramSource WRITE setWiringDiagramSource NOTIFY detailChanged)
    Q_PROPERTY(bool isWiringDiagramSourceDefault READ isWiringDiagramSourceDefault NOTIFY detailChanged)
    Q_PROPERTY(bool isWiringDiagramADocument READ isWiringDiagramADocument NOTIFY detailChanged)
    Q_PROPERTY(QString measurementType READ measurementType WRITE setMeasurementType NOTIFY detailChanged)
    Q_PROPERTY(QStringList unitTypes READ unitTypes WRITE setUnitTypes NOTIFY unitTypesChanged)
    Q_PROPERTY(QString interval READ interval WRITE setInterval NOTIFY detailChanged)
    Q_PROPERTY(QString rollover READ rollover WRITE setRollover NOTIFY detailChanged)
    Q_PROPERTY(QString sdi12Param READ sdi12Param WRITE setSdi12Param NOTIFY detailChanged)
    Q_PROPERTY(QString equation READ equation WRITE setEquation NOTIFY detailChanged)
    Q_PROPERTY(QString equationHelp READ equationHelp CONSTANT)
    Q_PROPERTY(QString stationName READ stationName WRITE setStationName NOTIFY detailChanged)
    Q_PROPERTY(QString lastReading READ lastReading NOTIFY detailChanged)
    Q_PROPERTY(double lastReadingValue READ lastReadingValue NOTIFY detailChanged)
    Q_PROPERTY(QString lastReadingTimestamp READ lastReadingTimestamp NOTIFY detailChanged)
    Q_PROPERTY(QString nextReadingTimestamp READ nextReadingTimestamp NOTIFY detailChanged)
    Q_PROPERTY(QStringList scriptFunctions READ scriptFunctions NOTIFY detailChanged)
    Q_PROPERTY(bool supportsSensorTemplates READ supportsSensorTemplates NOTIFY detailChanged)
    Q_PROPERTY(bool supportsWiringDiagram READ supportsWiringDiagram NOTIFY detailChanged)
    Q_PROPERTY(bool supportsModbusMaster READ supportsModbusMaster NOTIFY detailChanged)
    Q_PROPERTY(bool supportsModbusMasterMSW READ supportsModbusMasterMSW NOTIFY detailChanged)
    Q_PROPERTY(bool supportsScripts READ supportsScripts NOTIFY detailChanged)
    Q_PROPERTY(bool supportsLogReading READ supportsLogReading NOTIFY detailChanged)
    Q_PROPERTY(bool supportsTxDataDuration READ supportsTxDataDuration NOTIFY detailChanged)
    // What the detail page shows and enables (TQV3MeasurementFields), and its logging choice.
    Q_PROPERTY(QVariantMap shownFields READ shownFields NOTIFY detailChanged)
    Q_PROPERTY(QVariantMap enabledFields READ enabledFields NOTIFY detailChanged)
    Q_PROPERTY(QStringList loggingChoices READ loggingChoices NOTIFY detailChanged)
    Q_PROPERTY(QString loggingChoice READ loggingChoice WRITE setLoggingChoice NOTIFY detailChanged)
    Q_PROPERTY(bool isQuavonFamily READ isQuavonFamily NOTIFY detailChanged)
    Q_PROPERTY(int measurementNumber READ measurementNumber NOTIFY detailChanged)
    Q_PROPERTY(QString measurementLabel READ measurementLabel WRITE setMeasurementLabel NOTIFY detailChanged)
    Q_PROPERTY(QString units READ units WRITE setUnits NOTIFY detailChanged)
    Q_PROPERTY(QString time READ time WRITE setTime NOTIFY detailChanged)
    Q_PROPERTY(QString averagingTime READ averagingTime WRITE setAveragingTime NOTIFY detailChanged)
    Q_PROPERTY(QString sdi12Address READ sdi12Address WRITE setSdi12Address NOTIFY detailChanged)
    Q_PROPERTY(QString sdi12Command READ sdi12Command WRITE setSdi12Command NOTIFY detailChanged)
    Q_PROPERTY(QString accumulationReset READ accumulationReset WRITE setAccumulationReset NOTIFY detailChanged)
    Q_PROPERTY(QString modbusPort READ modbusPort WRITE setModbusPort NOTIFY detailChanged)
    Q_PROPERTY(QString scriptFunction READ scriptFunction WRITE setScriptFunction NOTIFY detailChanged)
    Q_PROPERTY(QString loggingInterval READ loggingInterval WRITE setLoggingInterval NOTIFY detailChanged)
    Q_PROPERTY(QString rightDigits READ rightDigits WRITE setRightDigits NOTIFY detailChanged)
    Q_PROPERTY(QString subsamples READ subsamples WRITE setSubsamples NOTIFY detailChanged)
    Q_PROPERTY(QString speedIndex READ speedIndex WRITE setSpeedIndex NOTIFY detailChanged)
    Q_PROPERTY(QString directionIndex READ directionIndex WRITE setDirectionIndex NOTIFY detailChanged)
    Q_PROPERTY(QString warmupSecs READ warmupSecs WRITE setWarmupSecs NOTIFY detailChanged)
    Q_PROPERTY(QString metaIndex READ metaIndex WRITE setMetaIndex NOTIFY detailChanged)
    Q_PROPERTY(QString accuResetMonth READ accuResetMonth WRITE setAccuResetMonth NOTIFY detailChanged)
    Q_PROPERTY(QString accuResetDay READ accuResetDay WRITE setAccuResetDay NOTIFY detailChanged)
    Q_PROPERTY(QString accuResetHour READ accuResetHour WRITE setAccuResetHour NOTIFY detailChanged)
    Q_PROPERTY(QString modbusDeviceId READ modbusDeviceId WRITE setModbusDeviceId NOTIFY detailChanged)
    Q_PROPERTY(QString modbusRegNumber READ modbusRegNumber WRITE setModbusRegNumber NOTIFY detailChanged)
    Q_PROPERTY(QString modbusTimeout READ modbusTimeout WRITE setModbusTimeout NOTIFY detailChanged)
    Q_PROPERTY(QString modbusRetries READ modbusRetries WRITE setModbusRetries NOTIFY detailChanged)
    Q_PROPERTY(QString samplingInterval READ samplingInterval WRITE setSamplingInterval NOTIFY detailChanged)
    Q_PROPERTY(QString slope READ slope WRITE setSlope NOTIFY detailChanged)
    Q_PROPERTY(QString offset READ offset WRITE setOffset NOTIFY detailChanged)
    Q_PROPERTY(QString alarm1Threshold READ alarm1Threshold WRITE setAlarm1Threshold NOTIFY detailChanged)
    Q_PROPERTY(QString alarm2Threshold READ alarm2Threshold WRITE setAlarm2Threshold NOTIFY detailChanged)
    Q_PROPERTY(QString alarm3Threshold READ alarm3Threshold WRITE setAlarm3Threshold NOTIFY detailChanged)
    Q_PROPERTY(QString alarmDeadband READ alarmDeadband WRITE setAlarmDeadband NOTIFY detailChanged)
    Q_PROPERTY(QString logErrorValue READ logErrorValue WRITE setLogErrorValue NOTIFY detailChanged)
    Q_PROPERTY(bool measurementEnabled READ measurementEnabled WRITE setMeasurementEnabled NOTIFY detailChanged)
    Q_PROPERTY(bool debounce READ debounce WRITE setDebounce NOTIFY detailChanged)
    Q_PROPERTY(bool useEquation READ useEquation WRITE setUseEquation NOTIFY detailChanged)
    Q_PROPERTY(bool useScript READ useScript WRITE setUseScript NOTIFY detailChanged)
    Q_PROPERTY(bool details READ details WRITE setDetails NOTIFY detailChanged)
    Q_PROPERTY(bool logReading READ logReading WRITE setLogReading NOTIFY detailChanged)
    Q_PROPERTY(QString averagingResult READ averagingResult WRITE setAveragingResult NOTIFY detailChanged)
    Q_PROPERTY(QString analogType READ analogType WRITE setAnalogType NOTIFY detailChanged)
    Q_PROPERTY(QString inputRange READ inputRange WRITE setInputRange NOTIFY detailChanged)
    Q_PROPERTY(QString windResult READ windResult WRITE setWindResult NOTIFY detailChanged)
    Q_PROPERTY(QString digitalType READ digitalType WRITE setDigitalType NOTIFY detailChanged)
    Q_PROPERTY(QString dcHighOrAcLow READ dcHighOrAcLow WRITE setDcHighOrAcLow NOTIFY detailChanged)
    Q_PROPERTY(QString sdi12Port READ sdi12Port WRITE setSdi12Port NOTIFY detailChanged)
    Q_PROPERTY(QString modbusRegType READ modbusRegType WRITE setModbusRegType NOTIFY detailChanged)
    Q_PROPERTY(QString modbusValue READ modbusValue WRITE setModbusValue NOTIFY detailChanged)
    Q_PROPERTY(QString modbusMSW READ modbusMSW WRITE setModbusMSW NOTIFY detailChanged)
    Q_PROPERTY(QString alarm1Type READ alarm1Type WRITE setAlarm1Type NOTIFY detailChanged)
    Q_PROPERTY(QString alarm2Type READ alarm2Type WRITE setAlarm2Type NOTIFY detailChanged)
    Q_PROPERTY(QString alarm3Type READ alarm3Type WRITE setAlarm3Type NOTIFY detailChanged)
    Q_PROPERTY(QString alarmTxMode READ alarmTxMode WRITE setAlarmTxMode NOTIFY detailChanged)
    Q_PROPERTY(QString alarmLogging READ alarmLogging WRITE setAlarmLogging NOTIFY detailChanged)
    Q_PROPERTY(QString alarmROCInterval READ alarmROCInterval WRITE setAlarmROCInterval NOTIFY detailChanged)
    Q_PROPERTY(QStringList measurementTypes READ measurementTypes NOTIFY detailChanged)
    Q_PROPERTY(QStringList analogTypes READ analogTypes NOTIFY detailChanged)
    Q_PROPERTY(QStringList inputRanges READ inputRanges NOTIFY detailChanged)
    Q_PROPERTY(QStringList windResults READ windResults NOTIFY detailChanged)
    Q_PROPERTY(QStringList digitalTypes READ digitalTypes NOTIFY detailChanged)
    Q_PROPERTY(QStringList dcHighOrAcLowTypes READ dcHighOrAcLowTypes NOTIFY detailChanged)
    Q_PROPERTY(QStringList sdi12Ports READ sdi12Ports NOTIFY detailChanged)
    Q_PROPERTY(QStringList averagingResults READ averagingResults NOTIFY detailChanged)
    Q_PROPERTY(QStringList modbusRegTypes READ modbusRegTypes NOTIFY detailChanged)
    Q_PROPERTY(QStringList modbusValues READ modbusValues NOTIFY detailChanged)
    Q_PROPERTY(QStringList modbusMSWs READ modbusMSWs NOTIFY detailChanged)
    Q_PROPERTY(QStringList alarmTypes READ alarmTypes NOTIFY detailChanged)
    Q_PROPERTY(QStringList alarmTxModes READ alarmTxModes NOTIFY detailChanged)
    Q_PROPERTY(QStringList alarmLoggingTypes READ alarmLoggingTypes NOTIFY detailChanged)
    Q_PROPERTY(QStringList alarmROCIntervals READ alarmROCIntervals NOTIFY detailChanged)
    Q_PROPERTY(QStringList txContents READ txContents NOTIFY detailChanged)
    Q_PROPERTY(QStringList txContents2 READ txContents2 NOTIFY detailChanged)
    Q_PROPERTY(QStringList sdi12Addresses READ sdi12Addresses CONSTANT)
    Q_PROPERTY(QStringList sdi12Commands READ sdi12Commands NOTIFY detailChanged)
    Q_PROPERTY(QStringList accumulationResets READ accumulationResets CONSTANT)
    Q_PROPERTY(QStringList modbusPorts READ modbusPorts CONSTANT)

public:
    using List = TQV3MeasurementChoices::List;

    explicit TQV3Measurements(QQuickItem *parent = nullptr);
    ~TQV3Measurements() override;

    // Whether the partners were found; false leaves the editor inert.
    bool isAttached() const { return m_station && m_deviceView; }

    // --- Key operations --------------------------------------------------------------------------------------
    QString getMeasurementValue(const QString &key) const;
    void setMeasurementValue(const QString &key, const QString &value);
    // A field's write through its setting's rule (TQV3ValueRules, the rule an imported file passes too): a
    // refused text leaves the value, tells the user and re-shows the field; a limited one is stored limited and
    // the user told the limit (typedByRule).
    void setByRule(const QString &key, const QString &value);
    void setByRule(const QString &key, const TSetupValueRule &rule, const QString &value);
    bool isMeasurementOn(const QString &key) const;
    void setMeasurementOnOff(const QString &key, bool on);

    // --- Properties ------------------------------------------------------------------------------------------
    int sensorId() const;
    void setSensorId(int value);
    QString paramName() const;
    void setParamName(const QString &value);
    QString iconSource() const;
    void setIconSource(const QString &value);
    bool isIconSourceDefault() const;
    QString manufacturer() const;
    void setManufacturer(const QString &value);
    QString sensorModel() const;
    void setSensorModel(const QString &value);
    QString description() const;
    void setDescription(const QString &value);
    QString imageSource() const;
    void setImageSource(const QString &value);
    bool isImageSourceDefault() const;
    QString wiringDiagramSource() const;
    void setWiringDiagramSource(const QString &value);
    bool isWiringDiagramSourceDefault() const;
    bool isWiringDiagramADocument() const;
    QString measurementType() const;
    void setMeasurementType(const QString &value);
    QStringList unitTypes() const { return m_lists[int(List::UnitTypes)]; }
    void setUnitTypes(const QStringList &units);
    QString interval() const;
    void setInterval(const QString &value);
    QString rollover() const;
    void setRollover(const QString &value);
    QString sdi12Param() const;
    void setSdi12Param(const QString &value);
    QString equation() const;
    void setEquation(const QString &value);
    QString equationHelp() const { return m_equationHelp; }
    QString stationName() const;
    void setStationName(const QString &value);
    QString lastReading() const;
    double lastReadingValue() const;
    QString lastReadingTimestamp() const;
    QString nextReadingTimestamp() const;
    QStringList scriptFunctions() const;
    bool supportsSensorTemplates() const;
    bool supportsWiringDiagram() const { return true; }
    bool supportsModbusMaster() const;
    bool supportsModbusMasterMSW() const;
    bool supportsScripts() const;
    bool supportsLogReading() const;
    bool supportsTxDataDuration() const;
    QVariantMap shownFields() const;
    QVariantMap enabledFields() const;
    QStringList loggingChoices() const;
    QString loggingChoice() const;
    // A choice of the user: "Log all", "Log on interval" or "Do not log" (translated) and what each sets.
    void setLoggingChoice(const QString &choice);
    bool isQuavonFamily() const;
    int measurementNumber() const { return measurementIndex() + 1; }
    QString measurementLabel() const;
    void setMeasurementLabel(const QString &value);
    QString units() const;
    void setUnits(const QString &value);
    QString time() const;
    void setTime(const QString &value);
    QString averagingTime() const;
    void setAveragingTime(const QString &value);
    QString sdi12Address() const;
    void setSdi12Address(const QString &value);
    QString sdi12Command() const;
    void setSdi12Command(const QString &value);
    QString accumulationReset() const;
    void setAccumulationReset(const QString &value);
    QString modbusPort() const;
    void setModbusPort(const QString &value);
    QString scriptFunction() const;
    void setScriptFunction(const QString &value);
    QString loggingInterval() const;
    void setLoggingInterval(const QString &value);
    QString rightDigits() const;
    void setRightDigits(const QString &value);
    QString subsamples() const;
    void setSubsamples(const QString &value);
    QString speedIndex() const;
    void setSpeedIndex(const QString &value);
    QString directionIndex() const;
    void setDirectionIndex(const QString &value);
    QString warmupSecs() const;
    void setWarmupSecs(const QString &value);
    QString metaIndex() const;
    void setMetaIndex(const QString &value);
    QString accuResetMonth() const;
    void setAccuResetMonth(const QString &value);
    QString accuResetDay() const;
    void setAccuResetDay(const QString &value);
    QString accuResetHour() const;
    void setAccuResetHour(const QString &value);
    QString modbusDeviceId() const;
    void setModbusDeviceId(const QString &value);
    QString modbusRegNumber() const;
    void setModbusRegNumber(const QString &value);
    QString modbusTimeout() const;
    void setModbusTimeout(const QString &value);
    QString modbusRetries() const;
    void setModbusRetries(const QString &value);
    QString samplingInterval() const;
    void setSamplingInterval(const QString &value);
    QString slope() const;
    void setSlope(const QString &value);
    QString offset() const;
    void setOffset(const QString &value);
    QString alarm1Threshold() const;
    void setAlarm1Threshold(const QString &value);
    QString alarm2Threshold() const;
    void setAlarm2Threshold(const QString &value);
    QString alarm3Threshold() const;
    void setAlarm3Threshold(const QString &value);
    QString alarmDeadband() const;
    void setAlarmDeadband(const QString &value);
    QString logErrorValue() const;
    void setLogErrorValue(const QString &value);
    bool measurementEnabled() const;
    void setMeasurementEnabled(bool value);
    bool debounce() const;
    void setDebounce(bool value);
    bool useEquation() const;
    void setUseEquation(bool value);
    bool useScript() const;
    void setUseScript(bool value);
    bool details() const;
    void setDetails(bool value);
    bool logReading() const;
    void setLogReading(bool value);
    QString averagingResult() const;
    void setAveragingResult(const QString &value);
    QString analogType() const;
    void setAnalogType(const QString &value);
    QString inputRange() const;
    void setInputRange(const QString &value);
    QString windResult() const;
    void setWindResult(const QString &value);
    QString digitalType() const;
    void setDigitalType(const QString &value);
    QString dcHighOrAcLow() const;
    void setDcHighOrAcLow(const QString &value);
    QString sdi12Port() const;
    void setSdi12Port(const QString &value);
    QString modbusRegType() const;
    void setModbusRegType(const QString &value);
    QString modbusValue() const;
    void setModbusValue(const QString &value);
    QString modbusMSW() const;
    void setModbusMSW(const QString &value);
    QString alarm1Type() const;
    void setAlarm1Type(const QString &value);
    QString alarm2Type() const;
    void setAlarm2Type(const QString &value);
    QString alarm3Type() const;
    void setAlarm3Type(const QString &value);
    QString alarmTxMode() const;
    void setAlarmTxMode(const QString &value);
    QString alarmLogging() const;
    void setAlarmLogging(const QString &value);
    QString alarmROCInterval() const;
    void setAlarmROCInterval(const QString &value);
    QStringList measurementTypes() const;
    QStringList analogTypes() const;
    QStringList inputRanges() const;
    QStringList windResults() const;
    QStringList digitalTypes() const;
    QStringList dcHighOrAcLowTypes() const;
    QStringList sdi12Ports() const;
    QStringList averagingResults() const;
    QStringList modbusRegTypes() const;
    QStringList modbusValues() const;
    QStringList modbusMSWs() const;
    QStringList alarmTypes() const;
    QStringList alarmTxModes() const;
    QStringList alarmLoggingTypes() const;
    QStringList alarmROCIntervals() const;
    QStringList txContents() const;
    QStringList txContents2() const;
    QStringList sdi12Addresses() const;
    QStringList sdi12Commands() const;
    QStringList accumulationResets() const;
    QStringList modbusPorts() const;

    // --- Invokables ------------------------------------------------------------------------------------------
    Q_INVOKABLE bool hasConfiguration(const QString &measType) const;
    // The rows of transmission slot row's content (TQV3MeasurementFields::txRow) for the shown measurement.
    Q_INVOKABLE QVariantMap txRowFields(const QString &content, const QString &duration) const;
    // The data-content list of a transmission row: the short list for the second slot of the four QV3 types.
    Q_INVOKABLE QStringList txContentsForRow(int row) const;
    // Asks "Set measurement M<n> <label> to default values?" and resets on "Yes".
    Q_INVOKABLE void checkSetMeasurementToDefaults();
    // The three pictures back to the station's defaults; a custom picture file of the measurement is deleted.
    Q_INVOKABLE void useDefaultSensorIconSource();
    Q_INVOKABLE void useDefaultSensorImage();
    Q_INVOKABLE void useDefaultWiringDiagramSource();
    // A picture shared through the system (desktop: saved where the user chooses); only an existing custom file.
    Q_INVOKABLE void saveSensorIcon();
    Q_INVOKABLE void saveSensorImage();
    Q_INVOKABLE void saveWiringDiagram();
    // Shows another measurement (the device page checks the index).
    Q_INVOKABLE void selectMeasurement(int index);
    // A new measurement interval picked on the page: the logging interval follows when it equalled the old one.
    Q_INVOKABLE void pickInterval(const QString &value);

    // The template lines ("!Mx KEY=value", joined by "\n") and interface kind of the shown measurement.
    void getTemplateChangeCommandsAndInterface(int option, QString &changeCmds, QString &interface) const;
    // A template line for measurement n: "!M", digits or "x", and a blank become "!M<n> "; any other line gives an
    // empty text (a template only ever sets the measurement it is applied to).
    static QString templateLineFor(const QString &line, int n);
    // The image-provider type a template's wiring diagram is served from on a station type: the type's own
    // diagrams when they hold the name, else the QV3 diagrams, where templates made by users keep theirs.
    static QString templateDiagramType(const QString &stationType, const QString &name);

    // The station type and firmware the rules use (the current record's type, the station's firmware).
    QString stationType() const;
    TFirmwareVersion firmware() const;
    // The stored list (English items) of a choice setting.
    QStringList list(List which) const { return m_lists[int(which)]; }

signals:
    void detailChanged();
    void unitTypesChanged();
    void setupChanged(bool bMeta);
    void promptForCalibrationValue();
    void doLivePoll();
    // Another measurement is shown (the device page's measurementIndexChanged): open pickers close.
    void measurementSelected();

public slots:
    void onSetupChanged(bool bMeta);
    void onSetupChanged() { onSetupChanged(false); }
    // The device page reported a new firmware version: the gated lists follow it.
    void onVersionChanged();
    // Every setting of the shown measurement back to the QV3 defaults, its sensor metadata and custom pictures
    // gone; one database transaction, then setupChanged for what changed and detailChanged().
    void setMeasurementToDefaults();
    // Whole measurements rearranged in the station's setup and metadata (zero-based indexes), each in one
    // database transaction; then setupChanged(false) and setupChanged(true).
    void swapMeasurements(int idx1, int idx2);
    void shiftMeasurements(int idx1, int idx2);
    void copyMeasurement(int idxFrom, int idxTo);

    // --- Pictures -----------------------------------------------------------------------------------------
    // Choose from the picture library or take with the camera: the picked file arrives through the share
    // utilities' imageReady and is adopted by the matching set operation. With delayCall the call runs 1 s later.
    void selectSensorIcon(bool delayCall);
    void selectSensorIcon() { selectSensorIcon(false); }
    void captureSensorIcon(bool delayCall);
    void captureSensorIcon() { captureSensorIcon(false); }
    void selectSensorImage(bool delayCall);
    void selectSensorImage() { selectSensorImage(false); }
    void captureSensorImage(bool delayCall);
    void captureSensorImage() { captureSensorImage(false); }
    void selectWiringDiagram(bool delayCall);
    void selectWiringDiagram() { selectWiringDiagram(false); }
    void captureWiringDiagram(bool delayCall);
    void captureWiringDiagram() { captureWiringDiagram(false); }
    void openWiringDiagramExternally(bool delayCall);
    void openWiringDiagramExternally() { openWiringDiagramExternally(false); }
    // Adopts a picture file as the measurement's picture: a file outside the assets folder is copied in first;
    // the previous custom file of that picture is deleted. A missing file is reported and changes nothing.
    void setSensorIcon(const QString &path);
    void setSensorImage(const QString &path);
    void setWiringDiagram(const QString &path);

    // --- Templates ----------------------------------------------------------------------------------------
    // Stores the shown measurement as a template of its catalogue sensor and parameter (option 1: type,
    // configuration and processing; option 2: also the schedule) and tells the user whether it was stored.
    void addNewTemplate(int option);
    // Selects the parameter in the sensor catalogue and asks whether to configure the shown measurement from it.
    void checkConfigureWithTemplate(const QString &paramName);
    // The shown measurement from the template of the catalogue's selected sensor and parameter, in one database
    // transaction: defaults first, then the template's lines, the sensor's metadata and pictures. Without such
    // a template nothing changes and the user is told.
    void configureWithTemplate();

    // --- Last reading panel (TQV3LiveReadings): refresh, measure, calibrate, live poll ----------------------
    void initiateRefresh();
    void checkSendSetupAndForceReading();
    void checkSetupSyncAndCalibrate();
    // value: the reading the sensor should give, a number with "." as its point; anything else sends nothing.
    void initiateCalibration(QString value);
    void onCalibrationCancel();
    void checkDoLivePoll();

protected:
    void componentComplete() override;

private:
    void attach();
    void buildLists(bool firmwareOnly);
    void loadEquationHelp();
    int measurementIndex() const;
    QString key(const QString &name) const;
    // Stores without the closing signal; true when the stored value changed.
    bool store(const QString &key, const QString &value);
    void finishWrite(bool changed);
    void setChoice(const QString &key, List list, const QString &text);
    TSensorMetaData *metaData() const;
    void setMetaField(const QString &field, const QVariant &value);
    bool completeUnitTypes();
    TQV3MeasurementFields::Values fieldValues() const;
    void emitMetaChanged();
    // Writes inside a batch (a reset) note what changed instead of signalling; the batch signals once.
    void beginBatch();
    void endBatch(bool detail);
    void rearrange(const std::function<void()> &work);
    using Picture = TMeasurementPictures::Picture;
    QString storedPicture(Picture which) const;

    TNonDefaultsStation *m_station = nullptr;
    QPointer<TDeviceView> m_deviceView;
    QPointer<TCmdClient> m_cmdClient;
    std::array<QStringList, TQV3MeasurementChoices::kListCount> m_lists;
    QString m_equationHelp;
    TShareUtils *m_shareUtils = nullptr;
    TMeasurementPictures *m_pictures = nullptr;
    // The station commands of the last-reading panel; made once the page and the station are found.
    TQV3LiveReadings *m_live = nullptr;
    int m_batchDepth = 0;
    bool m_batchSetupChanged = false;
    bool m_batchMetaChanged = false;
};
