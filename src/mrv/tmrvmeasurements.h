#pragma once

#include "tmrveditorpartners.h"

#include <optional>

#include "tmrvsetup.h"
#include "treading.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>

#include "tcmdclient.h"
class TDeviceView;
class TMrv;
class TMrvChannelModule;
class TMrvInstantaneousModule;
class TMrvLimitModule;
class TMrvMeanModule;
class TMrvPressureSensorModule;
class TMrvProcessedValueSensorModule;
class TMrvScalingModule;
class TMrvStorageDeltaModule;
class TMrvTriggerModule;
class TMrvWaterTemperatureSensorModule;

// The channel editor of the MRV Measurements tab ("MRVMeasurementsTab.qml"): every setting of the channel the
// device page selects (its measurementIndex), read from and written into the modules of that channel in the
// current station's working setup; no copy is kept. After a write the station compares its setups and the page
// shows the new sync state (syncChanged; setupChanged(false) where the channel list shows the value).
//
// The setters take only what the page's fields take: a number of at most 4 characters of [0-9A-Za-z()_-], upper
// case and zero-padded, neither "INFO" nor "0000" nor another channel's (the transmissions and alarm actions that
// name the channel follow a new number); a name of at most 40 characters without
// \ / : * ? " < > | & ' or a line break; a unit of at most 10 characters; numbers as TNumberInput reads them
// (the point, and the comma of the program's language or the user's locale), limited where the field has a
// range. A text that is no number is refused with a message (never stored as 0); a refused text leaves the
// channel as it was and the field shows the stored value again (detailChanged).
//
// The processing modules (scaling, averaging, limits, storage delta, extremes) are switched on by inserting the
// module at its place in the channel's list and off by deleting it. The readings part asks the logger for the
// channel's last value or a new measurement through the command client; a reply is stored under the channel whose
// number it carries, and the last reading shown is the current reading with the selected channel's number (the
// logger lists its readings in its own order). Main thread only.
class TMrvMeasurements : public QQuickItem
{
    Q_OBJECT
    // Sensor
    Q_PROPERTY(bool isSensorSectionVisible READ isSensorSectionVisible NOTIFY detailChanged)
    Q_PROPERTY(QString number READ number WRITE setNumber NOTIFY detailChanged)
    Q_PROPERTY(int maxIdLen READ maxIdLen CONSTANT)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY detailChanged)
    Q_PROPERTY(int maxNameLen READ maxNameLen CONSTANT)
    Q_PROPERTY(QStringList samplingIntervals READ samplingIntervals NOTIFY detailChanged)
    Q_PROPERTY(QString samplingInterval READ samplingInterval WRITE setSamplingInterval NOTIFY detailChanged)
    Q_PROPERTY(bool isPressureMeasurement READ isPressureMeasurement NOTIFY detailChanged)
    Q_PROPERTY(QString pressureSensorType READ pressureSensorType NOTIFY detailChanged)
    Q_PROPERTY(QStringList pressureMeasurementTypes READ pressureMeasurementTypes NOTIFY detailChanged)
    Q_PROPERTY(QString pressureMeasurementType READ pressureMeasurementType WRITE setPressureMeasurementType
                   NOTIFY detailChanged)
    Q_PROPERTY(QStringList pressureMeasurementModes READ pressureMeasurementModes NOTIFY detailChanged)
    Q_PROPERTY(QString pressureMeasurementMode READ pressureMeasurementMode WRITE setPressureMeasurementMode
                   NOTIFY detailChanged)
    Q_PROPERTY(QStringList pressureUnits READ pressureUnits NOTIFY detailChanged)
    Q_PROPERTY(QString pressureUnit READ pressureUnit WRITE setPressureUnit NOTIFY detailChanged)
    Q_PROPERTY(QStringList levelUnits READ levelUnits NOTIFY detailChanged)
    Q_PROPERTY(QString levelUnit READ levelUnit WRITE setLevelUnit NOTIFY detailChanged)
    Q_PROPERTY(QString gravity READ gravity WRITE setGravity NOTIFY detailChanged)
    Q_PROPERTY(QString waterDensity READ waterDensity WRITE setWaterDensity NOTIFY detailChanged)
    Q_PROPERTY(bool observationEnabled READ observationEnabled WRITE setObservationEnabled NOTIFY detailChanged)
    Q_PROPERTY(bool updateMeasuredValue READ updateMeasuredValue WRITE setUpdateMeasuredValue NOTIFY detailChanged)
    Q_PROPERTY(bool isWaterTemperatureMeasurement READ isWaterTemperatureMeasurement NOTIFY detailChanged)
    Q_PROPERTY(QStringList waterTemperatureUnits READ waterTemperatureUnits NOTIFY detailChanged)
    Q_PROPERTY(QString waterTemperatureUnit READ waterTemperatureUnit WRITE setWaterTemperatureUnit
                   NOTIFY detailChanged)
    Q_PROPERTY(QString unit READ unit WRITE setUnit NOTIFY detailChanged)
    Q_PROPERTY(int maxUnitLen READ maxUnitLen CONSTANT)
    Q_PROPERTY(QString rightDigits READ rightDigits WRITE setRightDigits NOTIFY detailChanged)
    Q_PROPERTY(QString uuid1 READ uuid1 WRITE setUuid1 NOTIFY detailChanged)
    Q_PROPERTY(bool isProcessedValueMeasurement READ isProcessedValueMeasurement NOTIFY detailChanged)
    Q_PROPERTY(QStringList processedValueChannelDescriptors READ processedValueChannelDescriptors
                   NOTIFY detailChanged)
    Q_PROPERTY(QString processedValueChannelDescriptor READ processedValueChannelDescriptor
                   WRITE setProcessedValueChannelDescriptor NOTIFY detailChanged)
    Q_PROPERTY(bool useRawValueForProcessedValueInput READ useRawValueForProcessedValueInput
                   WRITE setUseRawValueForProcessedValueInput NOTIFY detailChanged)
    // Processing
    Q_PROPERTY(bool isScalingSectionVisible READ isScalingSectionVisible NOTIFY detailChanged)
    Q_PROPERTY(QString slope READ slope WRITE setSlope NOTIFY detailChanged)
    Q_PROPERTY(QString offset READ offset WRITE setOffset NOTIFY detailChanged)
    Q_PROPERTY(bool isMeanSectionVisible READ isMeanSectionVisible NOTIFY detailChanged)
    Q_PROPERTY(bool meanEnabled READ meanEnabled WRITE setMeanEnabled NOTIFY detailChanged)
    Q_PROPERTY(QString meanInterval READ meanInterval WRITE setMeanInterval NOTIFY detailChanged)
    Q_PROPERTY(QString validityCount READ validityCount WRITE setValidityCount NOTIFY detailChanged)
    Q_PROPERTY(bool isLimitsSectionVisible READ isLimitsSectionVisible NOTIFY detailChanged)
    Q_PROPERTY(bool limitsEnabled READ limitsEnabled WRITE setLimitsEnabled NOTIFY detailChanged)
    Q_PROPERTY(bool limitAppliesToSampledValue READ limitAppliesToSampledValue WRITE setLimitAppliesToSampledValue
                   NOTIFY detailChanged)
    Q_PROPERTY(int maxLimitCount READ maxLimitCount NOTIFY detailChanged)
    Q_PROPERTY(QStringList limitNames READ limitNames NOTIFY detailChanged)
    Q_PROPERTY(int limitType READ limitType WRITE setLimitType NOTIFY detailChanged)
    Q_PROPERTY(QString limitThreshold READ limitThreshold WRITE setLimitThreshold NOTIFY detailChanged)
    Q_PROPERTY(QString hysteresis READ hysteresis WRITE setHysteresis NOTIFY detailChanged)
    Q_PROPERTY(QString toleranceCount READ toleranceCount WRITE setToleranceCount NOTIFY detailChanged)
    Q_PROPERTY(bool gradientEnabled READ gradientEnabled WRITE setGradientEnabled NOTIFY detailChanged)
    Q_PROPERTY(QStringList gradientDirections READ gradientDirections NOTIFY detailChanged)
    Q_PROPERTY(uint gradientDirection READ gradientDirection WRITE setGradientDirection NOTIFY detailChanged)
    Q_PROPERTY(QString gradientThreshold READ gradientThreshold WRITE setGradientThreshold NOTIFY detailChanged)
    Q_PROPERTY(QString gradientDeadtime READ gradientDeadtime WRITE setGradientDeadtime NOTIFY detailChanged)
    Q_PROPERTY(bool alarmAtLimitEnd READ alarmAtLimitEnd WRITE setAlarmAtLimitEnd NOTIFY detailChanged)
    Q_PROPERTY(QStringList actions READ actions NOTIFY detailChanged)
    Q_PROPERTY(int action READ action WRITE setAction NOTIFY detailChanged)
    Q_PROPERTY(bool isStorageSectionVisible READ isStorageSectionVisible NOTIFY detailChanged)
    Q_PROPERTY(bool storageDeltaEnabled READ storageDeltaEnabled WRITE setStorageDeltaEnabled NOTIFY detailChanged)
    Q_PROPERTY(QString storageDelta READ storageDelta WRITE setStorageDelta NOTIFY detailChanged)
    Q_PROPERTY(bool isExtremesSectionVisible READ isExtremesSectionVisible NOTIFY detailChanged)
    Q_PROPERTY(bool extremesEnabled READ extremesEnabled WRITE setExtremesEnabled NOTIFY detailChanged)
    // Readings
    Q_PROPERTY(QString lastReading READ lastReading NOTIFY lastReadingChanged)
    Q_PROPERTY(double lastReadingValue READ lastReadingValue NOTIFY lastReadingChanged)
    Q_PROPERTY(QString lastReadingTimestamp READ lastReadingTimestamp NOTIFY lastReadingChanged)

public:
    // Function codes of the modules of a channel.
    static constexpr quint32 ChannelCode = 304;
    static constexpr quint32 InstantaneousCode = 305;
    static constexpr quint32 TriggerCode = 306;
    static constexpr quint32 PressureCode = 320;
    static constexpr quint32 WaterTemperatureCode = 321;
    static constexpr quint32 LoggerHumidityCode = 325;
    static constexpr quint32 ProcessedValueCode = 327;
    static constexpr quint32 StorageCode = 384;
    static constexpr quint32 ScalingCode = 416;
    static constexpr quint32 MeanCode = 417;
    static constexpr quint32 StorageDeltaCode = 418;
    static constexpr quint32 LimitCode = 419;
    static constexpr quint32 ExtremesCode = 420;

    static constexpr int MaxIdLen = 4;
    static constexpr int MaxNameLen = 40;
    static constexpr int MaxUnitLen = 10;
    static constexpr uint MaxCount999 = 999;
    // The processed value's right digits field takes one digit.
    static constexpr uint MaxRightDigits = 9;
    static constexpr uint MaxValidityCount = 17280;
    // A forced measurement may take the logger this long.
    static constexpr int MeasureTimeoutMs = 65000;

    explicit TMrvMeasurements(QQuickItem *parent = nullptr);

    // The first module of the code in the channel when it is of class T; null otherwise.
    template<class T>
    static T *moduleOf(const TMrvChannel &channel, quint32 functionCode)
    {
        return dynamic_cast<T *>(TMrvSetup::findModule(channel, functionCode));
    }

    // The selected channel's modules (logged and null when the page's index names no channel).
    static TMrvChannel *channelModules(const TDeviceView *view);
    static TMrvChannelModule *channelModule(const TDeviceView *view);
    static TMrvTriggerModule *triggerModule(const TDeviceView *view);
    static TMrvPressureSensorModule *pressureSensorModule(const TDeviceView *view);
    static TMrvWaterTemperatureSensorModule *waterTemperatureSensorModule(const TDeviceView *view);
    static TMrvModule *loggerHumiditySensorModule(const TDeviceView *view);
    static TMrvProcessedValueSensorModule *processedValueSensorModule(const TDeviceView *view);
    static TMrvInstantaneousModule *instantaneousModule(const TDeviceView *view);
    static TMrvScalingModule *scalingModule(const TDeviceView *view);
    static TMrvMeanModule *meanModule(const TDeviceView *view);
    static TMrvStorageDeltaModule *storageDeltaModule(const TDeviceView *view);
    static TMrvModule *extremesModule(const TDeviceView *view);
    static TMrvModule *storageModule(const TDeviceView *view);
    static QList<TMrvLimitModule *> limitModules(const TDeviceView *view);
    static TMrvScalingModule *addScalingModule(const TDeviceView *view);

    // Makes the live poll dialog speak to an MRV logger (start-up calls it once): a poll asks for the channel
    // at the working setup's index by the number the logger measures it with (its old number while a
    // renumbering has not been sent), and its answer is read as current data.
    static void installLivePoll();

    // The rule of the number field: upper case, zero-padded to 4; empty when the text holds a character the
    // field does not take or is longer than 4 characters.
    static QString normalizedNumber(const QString &text);
    // Whether a channel name may hold the text (no refused character, no line break).
    static bool isValidName(const QString &text);

    // --- Sensor
    bool isSensorSectionVisible() const { return true; }
    QString number() const;
    void setNumber(const QString &text);
    int maxIdLen() const { return MaxIdLen; }
    QString name() const;
    void setName(const QString &text);
    int maxNameLen() const { return MaxNameLen; }
    QStringList samplingIntervals() const;
    QString samplingInterval() const;
    void setSamplingInterval(const QString &text);
    bool isPressureMeasurement() const;
    QString pressureSensorType() const;
    QStringList pressureMeasurementTypes() const;
    QString pressureMeasurementType() const;
    void setPressureMeasurementType(const QString &text);
    QStringList pressureMeasurementModes() const;
    QString pressureMeasurementMode() const;
    void setPressureMeasurementMode(const QString &text);
    QStringList pressureUnits() const;
    QString pressureUnit() const;
    void setPressureUnit(const QString &text);
    QStringList levelUnits() const;
    QString levelUnit() const;
    void setLevelUnit(const QString &text);
    QString gravity() const;
    void setGravity(const QString &text);
    QString waterDensity() const;
    void setWaterDensity(const QString &text);
    bool observationEnabled() const;
    void setObservationEnabled(bool on);
    bool updateMeasuredValue() const;
    void setUpdateMeasuredValue(bool on);
    bool isWaterTemperatureMeasurement() const;
    QStringList waterTemperatureUnits() const;
    QString waterTemperatureUnit() const;
    void setWaterTemperatureUnit(const QString &text);
    QString unit() const;
    void setUnit(const QString &text);
    int maxUnitLen() const { return MaxUnitLen; }
    QString rightDigits() const;
    void setRightDigits(const QString &text);
    QString uuid1() const;
    void setUuid1(const QString &text);
    bool isProcessedValueMeasurement() const;
    QStringList processedValueChannelDescriptors() const;
    QString processedValueChannelDescriptor() const;
    void setProcessedValueChannelDescriptor(const QString &text);
    bool useRawValueForProcessedValueInput() const;
    void setUseRawValueForProcessedValueInput(bool on);

    // --- Processing
    bool isScalingSectionVisible() const;
    QString slope() const;
    void setSlope(const QString &text);
    QString offset() const;
    void setOffset(const QString &text);
    bool isMeanSectionVisible() const;
    bool meanEnabled() const;
    void setMeanEnabled(bool on);
    QString meanInterval() const;
    void setMeanInterval(const QString &text);
    QString validityCount() const;
    void setValidityCount(const QString &text);
    bool isLimitsSectionVisible() const;
    bool limitsEnabled() const;
    void setLimitsEnabled(bool on);
    bool limitAppliesToSampledValue() const;
    void setLimitAppliesToSampledValue(bool sampled);
    int maxLimitCount() const;
    QStringList limitNames() const;
    int limitType() const;
    void setLimitType(int type);
    QString limitThreshold() const;
    void setLimitThreshold(const QString &text);
    QString hysteresis() const;
    void setHysteresis(const QString &text);
    QString toleranceCount() const;
    void setToleranceCount(const QString &text);
    bool gradientEnabled() const;
    void setGradientEnabled(bool on);
    QStringList gradientDirections() const;
    uint gradientDirection() const;
    void setGradientDirection(uint direction);
    QString gradientThreshold() const;
    void setGradientThreshold(const QString &text);
    QString gradientDeadtime() const;
    void setGradientDeadtime(const QString &text);
    bool alarmAtLimitEnd() const;
    void setAlarmAtLimitEnd(bool on);
    QStringList actions() const;
    int action() const;
    void setAction(int entry);
    bool isStorageSectionVisible() const;
    bool storageDeltaEnabled() const;
    void setStorageDeltaEnabled(bool on);
    QString storageDelta() const;
    void setStorageDelta(const QString &text);
    bool isExtremesSectionVisible() const;
    bool extremesEnabled() const;
    void setExtremesEnabled(bool on);
    int selectedLimit() const { return m_selectedLimit; }

    // --- Readings
    QString lastReading() const;
    double lastReadingValue() const;
    QString lastReadingTimestamp() const;

    // The live poll dialog's label of the selected channel: its number, and " - " and its name when it has one.
    Q_INVOKABLE QString livePollLabel() const;

    // Seam for tests: the command client to use instead of the one found when made.
    void setCmdClient(TCmdClient *client) { m_cmdClient = client; }

public slots:
    void onSetupLoaded() { emit detailChanged(); }
    void onSetupChanged(bool bMeta) { Q_UNUSED(bMeta) emit detailChanged(); }
    void onMeasurementIndexChanged();
    void checkDoLivePoll();
    void initiateRefreshLastReading();
    void onRefreshLastReadingComplete(QString result);
    void checkSendSetupAndMeasure();
    void sendSetupAndMeasure();
    void initiateMeasure();
    void onMeasureComplete(QString result);
    void onSendSetupComplete(bool success);
    void checkEnterManualValue();
    void checkDeleteAllLimits();
    void onDeleteAllLimits();
    void onAddLimit();
    void onDeleteLimit(int idx);
    void onLimitSelectionChanged(int index);
    void onCommandTimeout(QString result);
    void onCommandCancel();
    void onCommandError(QString result);

signals:
    void detailChanged();
    void lastReadingChanged();
    void doLivePoll();

private:
    TMrvSetup *setup() const;
    int channelCount() const;
    TMrvLimitModule *selectedLimitModule() const;
    // After a write: the station compares, the page shows the sync state; withChanged also has the channel
    // list read its rows again.
    void checkAndSync(bool withChanged = false) const;
    // A decimal field: the typed text taken by the one number rule of the MRV editors
    // (TMrvEditorPartners::takeDecimal, beyond telling what a number outside [low, high] becomes) and stored
    // when fuzzyEqual says it changed. True when written; a refused text leaves the field as it was.
    static bool storeDecimal(float *field, const QString &text, float low, float high, const QString &label,
                             TMrvEditorPartners::Beyond beyond);
    // A count field's number by the same rule: the taken count, or nothing when refused. Either way the field is
    // shown again, so that it holds the stored value (a clamped one included).
    std::optional<uint> takeCount(const QString &text, uint low, uint high, const QString &label,
                                  TMrvEditorPartners::Beyond beyond);
    // The unit and right digits of a pressure channel follow its sensor settings.
    void followPressureUnit();
    // Writes a choice code of the pressure sensor and lets the unit follow.
    void setPressureCode(quint32 *field, const QMap<quint32, QString> &map, const QString &text, bool unitFollows);
    // Whether a channel offers all sampling intervals (it measures pressure or water temperature).
    static bool offersAllIntervals(const TMrvChannel &channel);
    static QString descriptor(const TMrvChannel &channel);
    void removeModule(quint32 functionCode);
    // Stores a reply's readings: under the channel of each reading's number (first reading only when
    // firstOnly); false when none found its channel.
    bool storeReadings(const QList<TReading> &readings, bool firstOnly);
    bool linkUp() const;
    // The current reading of the selected channel (found by its number); null when there is none.
    const TReading *selectedReading() const;
    bool sendChannelCommand(const QString &command, const QString &statusText, const char *completeSlot);

    QPointer<TDeviceView> m_deviceView;
    TMrv *m_station = nullptr;
    QPointer<TCmdClient> m_cmdClient;
    bool m_limitsRequested = false;
    int m_selectedLimit = 0;
    bool m_measureAfterSend = false;
};
