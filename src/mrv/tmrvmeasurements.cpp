/*
 * Backs the page that edits one measurement channel of the logger's setup and shows its last
 * reading. Getters find the channel selected in the device view, look in its list for the module
 * with a function code and return a text, or a default when it is absent. Setters check the input,
 * change the module in the working setup and call checkAndSync, whose signals make the page read
 * again. The order of modules in a channel carries meaning, so code that adds one chooses its
 * neighbour. Commands connect their receivers before sending, and the slot that ends the exchange
 * releases them.
 */
#include "tmrvmeasurements.h"

#include "apphelpers.h"
#include "tappcontext.h"
#include "tcmdclient.h"
#include "tdeviceview.h"
#include "tioclient.h"
#include "tlivepoll.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tmrv.h"
#include "tmrvactiongroupmodule.h"
#include "tmrvactionmodule.h"
#include "tmrvchannelmodule.h"
#include "tmrvchannelpresentation.h"
#include "tmrvextremesmodule.h"
#include "tmrvinstantaneousmodule.h"
#include "tmrvintervaltable.h"
#include "tmrvlimitmodule.h"
#include "tmrvloggerhumiditysensormodule.h"
#include "tmrvmeanmodule.h"
#include "tmrvpressuresensormodule.h"
#include "tmrvprocessedvaluesensormodule.h"
#include "tmrvscalingmodule.h"
#include "tmrvstoragedeltamodule.h"
#include "tmrvstoragemodule.h"
#include "tmrvtriggermodule.h"
#include "tmrvwatertemperaturesensormodule.h"
#include "tnumberinput.h"
#include "tpagelookup.h"

#include <QLocale>
#include <QLoggingCategory>
#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace {

Q_LOGGING_CATEGORY(lcMrvMeas, "quillmar.mrv")

const QString kMrvType = QStringLiteral("Plovex lumeDax 1000");

constexpr float kGravityMin = 9.74936f;
constexpr float kGravityMax = 9.83363f;
constexpr float kDensityMin = 0.5f;
constexpr float kDensityMax = 2.0f;
// Stays just under the largest float, about 3.4028e38, so a number accepted within these bounds
// still fits when storeDecimal narrows it from double to float.
constexpr float kNoRange = 3.4e38f;

// Seven significant digits hide the float's rounding: 9.81f is 9.8100004 as a double and shows as
// 9.81. The %L form uses the default locale, and the g format changes to an exponent for large
// values, so 12345678 shows as 1.234568e+07.
QString decimalText(float value)
{
    return QStringLiteral("%L1").arg(double(value), 0, 'g', 7);
}

// The text of the key of a choice map; empty when the map has no such key.
QString choiceText(const QMap<quint32, QString> &map, quint32 code)
{
    return map.value(code);
}

// The key of the first entry with the text; 0 when none has it.
quint32 choiceCode(const QMap<quint32, QString> &map, const QString &text)
{
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (it.value() == text)
            return it.key();
    }
    return 0;
}

} // namespace

// The page objects are looked up from the parent and may be absent; the casts give null for
// another type. Without a device view no channel counts as selected, so the getters fall back to
// their defaults and the setters leave the setup alone.
TMrvMeasurements::TMrvMeasurements(QQuickItem *parent)
    : QQuickItem(parent)
    , m_deviceView(qobject_cast<TDeviceView *>(TPageLookup::deviceView(parent)))
    , m_cmdClient(TPageLookup::cmdClient(parent))
{
    TAppContext *context = TAppContext::instance();
    m_station = context ? dynamic_cast<TMrv *>(context->station()) : nullptr;
    if (TDeviceView *view = m_deviceView) {
        connect(view, &TDeviceView::setupLoaded, this, &TMrvMeasurements::onSetupLoaded);
        connect(view, &TDeviceView::setupChanged, this, &TMrvMeasurements::onSetupChanged);
        connect(view, &TDeviceView::measurementIndexChanged, this, &TMrvMeasurements::onMeasurementIndexChanged);
        connect(view, &TDeviceView::currentDataChanged, this, &TMrvMeasurements::lastReadingChanged);
        connect(view, &TDeviceView::versionChanged, this, &TMrvMeasurements::detailChanged);
        // checkAndSync emits syncChanged after a stored edit, so through this connection the page
        // reads its fields again even where a setter does not emit detailChanged itself.
        connect(view, &TDeviceView::syncChanged, this, &TMrvMeasurements::detailChanged);
    }
}

// --- Lookups ---------------------------------------------------------------------------------------------------

TMrvChannel *TMrvMeasurements::channelModules(const TDeviceView *view)
{
    TAppContext *context = TAppContext::instance();
    auto *mrv = context ? dynamic_cast<TMrv *>(context->station()) : nullptr;
    const int index = view ? view->measurementIndex() : -1;
    if (!mrv || index < 0 || index >= mrv->workingSetup().channels.size()) {
        qCDebug(lcMrvMeas) << "Request for undefined channel" << index;
        return nullptr;
    }
    return mrv->workingSetup().channels.at(index);
}

namespace {
// Basis of the typed lookups below: null when no channel is selected, otherwise what moduleOf
// finds for the function code. Null is a normal result, since the modules of a channel depend on
// its sensor and on the sections switched on.
template<class T>
T *selected(const TDeviceView *view, quint32 code)
{
    TMrvChannel *channel = TMrvMeasurements::channelModules(view);
    return channel ? TMrvMeasurements::moduleOf<T>(*channel, code) : nullptr;
}
} // namespace

TMrvChannelModule *TMrvMeasurements::channelModule(const TDeviceView *view)
{
    return selected<TMrvChannelModule>(view, ChannelCode);
}

TMrvTriggerModule *TMrvMeasurements::triggerModule(const TDeviceView *view)
{
    return selected<TMrvTriggerModule>(view, TriggerCode);
}

TMrvPressureSensorModule *TMrvMeasurements::pressureSensorModule(const TDeviceView *view)
{
    return selected<TMrvPressureSensorModule>(view, PressureCode);
}

TMrvWaterTemperatureSensorModule *TMrvMeasurements::waterTemperatureSensorModule(const TDeviceView *view)
{
    return selected<TMrvWaterTemperatureSensorModule>(view, WaterTemperatureCode);
}

TMrvModule *TMrvMeasurements::loggerHumiditySensorModule(const TDeviceView *view)
{
    return selected<TMrvLoggerHumiditySensorModule>(view, LoggerHumidityCode);
}

TMrvProcessedValueSensorModule *TMrvMeasurements::processedValueSensorModule(const TDeviceView *view)
{
    return selected<TMrvProcessedValueSensorModule>(view, ProcessedValueCode);
}

TMrvInstantaneousModule *TMrvMeasurements::instantaneousModule(const TDeviceView *view)
{
    return selected<TMrvInstantaneousModule>(view, InstantaneousCode);
}

TMrvScalingModule *TMrvMeasurements::scalingModule(const TDeviceView *view)
{
    return selected<TMrvScalingModule>(view, ScalingCode);
}

TMrvMeanModule *TMrvMeasurements::meanModule(const TDeviceView *view)
{
    return selected<TMrvMeanModule>(view, MeanCode);
}

TMrvStorageDeltaModule *TMrvMeasurements::storageDeltaModule(const TDeviceView *view)
{
    return selected<TMrvStorageDeltaModule>(view, StorageDeltaCode);
}

TMrvModule *TMrvMeasurements::extremesModule(const TDeviceView *view)
{
    return selected<TMrvExtremesModule>(view, ExtremesCode);
}

TMrvModule *TMrvMeasurements::storageModule(const TDeviceView *view)
{
    return selected<TMrvStorageModule>(view, StorageCode);
}

// Collects the limits in list order; m_selectedLimit and the index given to onDeleteLimit count in
// this list. The pointers are those of the channel, so an entry must not be used once its limit
// has been deleted.
QList<TMrvLimitModule *> TMrvMeasurements::limitModules(const TDeviceView *view)
{
    QList<TMrvLimitModule *> limits;
    TMrvChannel *channel = channelModules(view);
    if (!channel)
        return limits;
    int position = 0;
    while (TMrvModule *module = TMrvSetup::findModule(*channel, LimitCode, &position)) {
        auto *limit = dynamic_cast<TMrvLimitModule *>(module);
        if (!limit)
            break;
        limits.append(limit);
        // Moves the search past the limit just found; without it the loop would meet the same one
        // again.
        ++position;
    }
    return limits;
}

// Called by setSlope and setOffset when the channel has no scaling yet. The variant is the
// channel's one-based position, so the channel at index 0 gives its new module variant 1, as for
// the other modules created here.
TMrvScalingModule *TMrvMeasurements::addScalingModule(const TDeviceView *view)
{
    TMrvChannel *channel = channelModules(view);
    if (!channel)
        return nullptr;
    auto *scaling = new TMrvScalingModule;
    scaling->variant = quint32(view->measurementIndex() + 1);
    TMrvSetup::insertModuleAfter(*channel, scaling, moduleOf<TMrvModule>(*channel, WaterTemperatureCode));
    return scaling;
}

TMrvSetup *TMrvMeasurements::setup() const
{
    return m_station ? &m_station->workingSetup() : nullptr;
}

int TMrvMeasurements::channelCount() const
{
    return setup() ? setup()->channels.size() : 0;
}

// Last step of a stored edit. The station checks the setup first, so slots that run on the signals
// meet the result for the edited setup. withChanged also announces setupChanged, which setters
// such as setNumber, setName and setSamplingInterval ask for.
void TMrvMeasurements::checkAndSync(bool withChanged) const
{
    if (m_station)
        m_station->checkSetupChanged();
    if (m_deviceView) {
        emit m_deviceView->syncChanged();
        if (withChanged)
            emit m_deviceView->setupChanged(false);
    }
}

// Returns true only if the field was changed, so callers use it as the condition for checkAndSync.
// When takeDecimal gives no number, the text was refused and the field keeps its value.
bool TMrvMeasurements::storeDecimal(float *field, const QString &text, float low, float high, const QString &label,
                                    TMrvEditorPartners::Beyond beyond)
{
    // A slip of the keyboard must not become 0: a slope of 0 would zero every reading the logger sends.
    const std::optional<double> number = TMrvEditorPartners::takeDecimal(text, double(low), double(high), label, beyond);
    if (!field || !number)
        return false;
    const float value = float(*number);
    // The page shows seven digits, so confirming an untouched field can give back a slightly
    // different number than the stored one. The tolerant comparison keeps that from counting as an
    // edit.
    if (fuzzyEqual(value, *field))
        return false;
    *field = value;
    return true;
}

// A refused text gives nullopt, and the caller leaves its field alone; otherwise the caller still
// has to compare and store the number itself.
std::optional<uint> TMrvMeasurements::takeCount(const QString &text, uint low, uint high, const QString &label,
                                                TMrvEditorPartners::Beyond beyond)
{
    const std::optional<qint64> number = TMrvEditorPartners::takeWhole(text, low, high, label, beyond);
    emit detailChanged(); // the field shows the kept, or the clamped, value
    if (!number)
        return std::nullopt;
    return uint(*number);
}

// --- Sensor ------------------------------------------------------------------------------------------------------

QString TMrvMeasurements::normalizedNumber(const QString &text)
{
    static const QRegularExpression allowed(QStringLiteral("^[0-9A-Za-z()_-]*$"));
    if (text.size() > MaxIdLen || !allowed.match(text).hasMatch())
        return QString();
    return text.toUpper().rightJustified(MaxIdLen, QLatin1Char('0'));
}

bool TMrvMeasurements::isValidName(const QString &text)
{
    static const QString refused = QStringLiteral("\\/:*?\"<>|&'\r\n");
    // Beyond Latin-1 a character would reach the logger as "?": the file holds one byte a character.
    return std::none_of(text.cbegin(), text.cend(),
                        [](QChar c) { return c.unicode() > 0xFF || refused.contains(c); });
}

QString TMrvMeasurements::number() const
{
    TMrvChannelModule *channel = channelModule(m_deviceView);
    return channel ? channel->number : QString();
}

// Normalises the text, then either keeps the present number or moves the channel to the new one. A
// refused text, a reserved word and a number already held by another channel all end with the old
// number. The closing comparison then has the page redraw the field, as it does when a typed ab
// was turned into a padded AB.
void TMrvMeasurements::setNumber(const QString &text)
{
    TMrvChannelModule *channel = channelModule(m_deviceView);
    const QString kept = channel ? channel->number : QString();
    QString result = normalizedNumber(text);
    if (result.isEmpty()) {
        // Too long, or a character a number cannot have: told, the number stays.
        if (text.size() > MaxIdLen)
            TMrvEditorPartners::refuseLength(tr("Number"), MaxIdLen);
        else
            TMrvEditorPartners::refuse(tr("Number"));
        result = kept;
    } else if (result == QLatin1String("INFO") || result == QLatin1String("0000")) {
        result = kept; // an emptied field, or the logger's own word: the number stays
    }
    if (channel && result != channel->number) {
        const int other = setup()->channelIndexOf(result);
        if (other >= 0) {
            qCDebug(lcMrvMeas).noquote() << "Channel number already used:" << result;
            const auto *owner = static_cast<const TMrvChannelModule *>(
                TMrvSetup::findModule(*setup()->channels.at(other), ChannelCode));
            messageBox(tr("The channel number %1 is already used by the channel \"%2\". The number was not "
                          "changed.")
                           .arg(result, owner ? owner->name : QString()),
                       TMessageDlg::WarningIcon, tr("OK"));
        } else {
            // The transmissions and alarm actions name the channel by its number: they follow it.
            const QString old = channel->number;
            // The old number was saved first, since both the station's note and the renaming of
            // references need it.
            channel->number = result;
            m_station->noteChannelRenumbered(old, result);
            // Asked after the change, so this channel no longer counts. If another channel still
            // carries the old number, the references may mean that one and stay as they are.
            if (!setup()->isChannelNumberUsed(old))
                setup()->renameChannelReferences(old, result);
            checkAndSync(true);
            // The last reading is the one with the channel's number: the old number's reading is not this one's.
            emit lastReadingChanged();
        }
    }
    if (result != text || (channel && channel->number != text))
        emit detailChanged();
}

QString TMrvMeasurements::name() const
{
    TMrvChannelModule *channel = channelModule(m_deviceView);
    return channel ? channel->name : QString();
}

void TMrvMeasurements::setName(const QString &text)
{
    TMrvChannelModule *channel = channelModule(m_deviceView);
    if (!channel)
        return;
    // A name is never cut: one too long, or holding a character a name cannot have, is refused with a message.
    if (text.size() > MaxNameLen) {
        TMrvEditorPartners::refuseLength(tr("Name"), MaxNameLen);
        emit detailChanged();
        return;
    }
    if (!isValidName(text)) {
        TMrvEditorPartners::refuse(tr("Name"));
        emit detailChanged();
        return;
    }
    if (text == channel->name)
        return;
    channel->name = text;
    checkAndSync(true);
}

// Decides whether a channel gets the full choice of sampling intervals. For a processed-value
// channel samplingIntervals asks this of the input channel instead of the channel itself.
bool TMrvMeasurements::offersAllIntervals(const TMrvChannel &channel)
{
    return TMrvSetup::findModule(channel, PressureCode) || TMrvSetup::findModule(channel, WaterTemperatureCode);
}

QStringList TMrvMeasurements::samplingIntervals() const
{
    TMrvChannel *channel = channelModules(m_deviceView);
    bool all = channel && offersAllIntervals(*channel);
    if (auto *processed = processedValueSensorModule(m_deviceView)) {
        // inputChannel counts channels from 1, so input 2 is channels.at(1). A value of 0 or
        // beyond the channel count turns the full choice off instead of reaching outside the list.
        const quint32 input = processed->inputChannel;
        if (input >= 1 && int(input) <= channelCount()) {
            all = offersAllIntervals(*setup()->channels.at(int(input) - 1));
        } else {
            qCDebug(lcMrvMeas) << "Processed value module contains invalid channel" << input;
            all = false;
        }
    }
    return mrvIntervalChoices(mrvSamplingIntervals(), all);
}

QString TMrvMeasurements::samplingInterval() const
{
    TMrvTriggerModule *trigger = triggerModule(m_deviceView);
    return trigger ? mrvSamplingIntervals().text(trigger->samplingInterval) : QString();
}

void TMrvMeasurements::setSamplingInterval(const QString &text)
{
    TMrvTriggerModule *trigger = triggerModule(m_deviceView);
    if (!trigger || text == samplingInterval())
        return;
    trigger->samplingInterval = mrvSamplingIntervals().seconds(text);
    checkAndSync(true);
}

bool TMrvMeasurements::isPressureMeasurement() const
{
    return pressureSensorModule(m_deviceView) != nullptr;
}

QString TMrvMeasurements::pressureSensorType() const
{
    return m_station ? m_station->sondeRange() : QString();
}

QStringList TMrvMeasurements::pressureMeasurementTypes() const
{
    auto *pressure = pressureSensorModule(m_deviceView);
    return pressure ? pressure->measurementTypes.values() : QStringList();
}

QString TMrvMeasurements::pressureMeasurementType() const
{
    auto *pressure = pressureSensorModule(m_deviceView);
    return pressure ? choiceText(pressure->measurementTypes, pressure->measurementType) : QString();
}

// Copies the unit and decimals that follow from the pressure module's settings into the channel
// module, which is where unit() and rightDigits() read them. It must run after a code of the
// pressure module has changed, otherwise it would copy the old unit.
void TMrvMeasurements::followPressureUnit()
{
    auto *pressure = pressureSensorModule(m_deviceView);
    TMrvChannelModule *channel = channelModule(m_deviceView);
    if (!pressure || !channel)
        return;
    channel->unit = pressure->unitText();
    // A negative count is raised to 0 before the cast; as quint32 a -1 would turn into 4294967295.
    channel->rightDigits = quint32(std::max(0, pressure->unitRightDigits()));
}

// Shared setter for the choices of the pressure module: field and map belong together, and text is
// one of the map's values as handed out by the matching list getter. With unitFollows the
// channel's unit is derived again and setupChanged is announced; the measurement mode passes false
// and leaves both out.
void TMrvMeasurements::setPressureCode(quint32 *field, const QMap<quint32, QString> &map, const QString &text,
                                       bool unitFollows)
{
    if (choiceText(map, *field) == text)
        return;
    *field = choiceCode(map, text);
    if (unitFollows) {
        followPressureUnit();
        emit detailChanged();
    }
    checkAndSync(unitFollows);
}

void TMrvMeasurements::setPressureMeasurementType(const QString &text)
{
    auto *pressure = pressureSensorModule(m_deviceView);
    if (pressure && channelModule(m_deviceView))
        setPressureCode(&pressure->measurementType, pressure->measurementTypes, text, true);
}

QStringList TMrvMeasurements::pressureMeasurementModes() const
{
    auto *pressure = pressureSensorModule(m_deviceView);
    return pressure ? pressure->measurementModes.values() : QStringList();
}

QString TMrvMeasurements::pressureMeasurementMode() const
{
    auto *pressure = pressureSensorModule(m_deviceView);
    return pressure ? choiceText(pressure->measurementModes, pressure->measurementMode) : QString();
}

void TMrvMeasurements::setPressureMeasurementMode(const QString &text)
{
    if (auto *pressure = pressureSensorModule(m_deviceView))
        setPressureCode(&pressure->measurementMode, pressure->measurementModes, text, false);
}

QStringList TMrvMeasurements::pressureUnits() const
{
    auto *pressure = pressureSensorModule(m_deviceView);
    return pressure ? pressure->pressureUnits.values() : QStringList();
}

QString TMrvMeasurements::pressureUnit() const
{
    auto *pressure = pressureSensorModule(m_deviceView);
    return pressure ? choiceText(pressure->pressureUnits, pressure->pressureUnit) : QString();
}

void TMrvMeasurements::setPressureUnit(const QString &text)
{
    auto *pressure = pressureSensorModule(m_deviceView);
    if (pressure && channelModule(m_deviceView))
        setPressureCode(&pressure->pressureUnit, pressure->pressureUnits, text, true);
}

QStringList TMrvMeasurements::levelUnits() const
{
    auto *pressure = pressureSensorModule(m_deviceView);
    return pressure ? pressure->levelUnits.values() : QStringList();
}

QString TMrvMeasurements::levelUnit() const
{
    auto *pressure = pressureSensorModule(m_deviceView);
    return pressure ? choiceText(pressure->levelUnits, pressure->levelUnit) : QString();
}

void TMrvMeasurements::setLevelUnit(const QString &text)
{
    auto *pressure = pressureSensorModule(m_deviceView);
    if (pressure && channelModule(m_deviceView))
        setPressureCode(&pressure->levelUnit, pressure->levelUnits, text, true);
}

QString TMrvMeasurements::gravity() const
{
    auto *pressure = pressureSensorModule(m_deviceView);
    return pressure ? decimalText(pressure->gravity) : QStringLiteral("9.81");
}

// Emits detailChanged whatever the outcome, so a clamped value replaces the typed text and a
// refused text gives way to the stored value. An entry of 10 becomes 9.83363.
void TMrvMeasurements::setGravity(const QString &text)
{
    auto *pressure = pressureSensorModule(m_deviceView);
    if (pressure && storeDecimal(&pressure->gravity, text, kGravityMin, kGravityMax, tr("Gravity"), TMrvEditorPartners::Beyond::Clamp))
        checkAndSync();
    emit detailChanged();
}

QString TMrvMeasurements::waterDensity() const
{
    auto *pressure = pressureSensorModule(m_deviceView);
    return pressure ? decimalText(pressure->waterDensity) : QStringLiteral("0.99997");
}

void TMrvMeasurements::setWaterDensity(const QString &text)
{
    auto *pressure = pressureSensorModule(m_deviceView);
    if (pressure && storeDecimal(&pressure->waterDensity, text, kDensityMin, kDensityMax, tr("Density"),
                                     TMrvEditorPartners::Beyond::Clamp))
        checkAndSync();
    emit detailChanged();
}

bool TMrvMeasurements::observationEnabled() const
{
    auto *inst = instantaneousModule(m_deviceView);
    return inst && inst->observationEnabled != 0;
}

// Compares as on or off, not as numbers: a stored value of 2 already counts as on and is not
// rewritten to 1. setUpdateMeasuredValue, setGradientEnabled and setAlarmAtLimitEnd work in the
// same way.
void TMrvMeasurements::setObservationEnabled(bool on)
{
    auto *inst = instantaneousModule(m_deviceView);
    if (!inst || (inst->observationEnabled != 0) == on)
        return;
    inst->observationEnabled = on ? 1 : 0;
    checkAndSync();
}

bool TMrvMeasurements::updateMeasuredValue() const
{
    auto *inst = instantaneousModule(m_deviceView);
    return inst && inst->updateMeasuredValue != 0;
}

void TMrvMeasurements::setUpdateMeasuredValue(bool on)
{
    auto *inst = instantaneousModule(m_deviceView);
    if (!inst || (inst->updateMeasuredValue != 0) == on)
        return;
    inst->updateMeasuredValue = on ? 1 : 0;
    checkAndSync();
}

bool TMrvMeasurements::isWaterTemperatureMeasurement() const
{
    return waterTemperatureSensorModule(m_deviceView) != nullptr;
}

QStringList TMrvMeasurements::waterTemperatureUnits() const
{
    auto *temperature = waterTemperatureSensorModule(m_deviceView);
    return temperature ? temperature->temperatureUnits.values() : QStringList();
}

QString TMrvMeasurements::waterTemperatureUnit() const
{
    auto *temperature = waterTemperatureSensorModule(m_deviceView);
    return temperature ? choiceText(temperature->temperatureUnits, temperature->temperatureUnit) : QString();
}

// The temperature module holds the code, while the channel module holds the unit text and decimals
// that are shown, so both must change together. A unit without an entry for its decimals gets 0.
void TMrvMeasurements::setWaterTemperatureUnit(const QString &text)
{
    auto *temperature = waterTemperatureSensorModule(m_deviceView);
    TMrvChannelModule *channel = channelModule(m_deviceView);
    if (!temperature || !channel || text == waterTemperatureUnit())
        return;
    temperature->temperatureUnit = choiceCode(temperature->temperatureUnits, text);
    channel->unit = choiceText(temperature->temperatureUnits, temperature->temperatureUnit);
    channel->rightDigits = quint32(temperature->temperatureUnitRightDigits.value(temperature->temperatureUnit, 0));
    emit detailChanged();
    checkAndSync(true);
}

QString TMrvMeasurements::unit() const
{
    TMrvChannelModule *channel = channelModule(m_deviceView);
    return channel ? channel->unit : QString();
}

void TMrvMeasurements::setUnit(const QString &text)
{
    TMrvChannelModule *channel = channelModule(m_deviceView);
    if (!channel)
        return;
    // A unit is never cut: one too long, or holding a line break, is refused with a message.
    QString taken = channel->unit;
    if (TMrvEditorPartners::store(&taken, text, TMrvTextRules::Chars::SingleLine, MaxUnitLen, tr("Unit"),
                                  [this] { emit detailChanged(); })) {
        channel->unit = taken;
        checkAndSync();
    }
}

QString TMrvMeasurements::rightDigits() const
{
    TMrvChannelModule *channel = channelModule(m_deviceView);
    return QString::number(channel ? channel->rightDigits : 2);
}

void TMrvMeasurements::setRightDigits(const QString &text)
{
    TMrvChannelModule *channel = channelModule(m_deviceView);
    if (!channel)
        return;
    const std::optional<uint> digits = takeCount(text, 0, MaxRightDigits, tr("Right digits"),
                                                 TMrvEditorPartners::Beyond::Refuse);
    if (!digits || channel->rightDigits == *digits)
        return;
    channel->rightDigits = *digits;
    checkAndSync();
}

QString TMrvMeasurements::uuid1() const
{
    TMrvChannelModule *channel = channelModule(m_deviceView);
    return channel ? channel->uuids.value(0) : QString();
}

void TMrvMeasurements::setUuid1(const QString &text)
{
    TMrvChannelModule *channel = channelModule(m_deviceView);
    if (!channel)
        return;
    // As the station's own UUID: without white space, at most 64 characters. The file keeps the three UUIDs as
    // one text of lines, so a line break typed or pasted into UUID 1 would push UUID 2 and 3 out of place.
    const QString uuid = normalizeUuid(text);
    // value(0) is empty for an empty list, so clearing a UUID that was not there is no edit. A
    // first UUID is appended because writing to index 0 needs an existing entry.
    if (uuid != channel->uuids.value(0)) {
        if (channel->uuids.isEmpty())
            channel->uuids.append(uuid);
        else
            channel->uuids[0] = uuid;
        checkAndSync();
    }
    if (uuid != text)
        emit detailChanged();
}

bool TMrvMeasurements::isProcessedValueMeasurement() const
{
    return processedValueSensorModule(m_deviceView) != nullptr;
}

// Text by which the page offers a channel as input, for example 0002 / Level.
// setProcessedValueChannelDescriptor finds the channel again by comparing this text, so both sides
// must take the format from here.
QString TMrvMeasurements::descriptor(const TMrvChannel &channel)
{
    return TMrvSetup::channelNumber(channel) + QStringLiteral(" / ") + TMrvSetup::channelName(channel);
}

// The selected channel is left out, so it is not offered as its own input. The list is therefore
// not aligned with the channel positions: with three channels and the second selected, its second
// entry is channel 3.
QStringList TMrvMeasurements::processedValueChannelDescriptors() const
{
    QStringList descriptors;
    TMrvChannel *selectedChannel = channelModules(m_deviceView);
    if (!selectedChannel)
        return descriptors;
    for (TMrvChannel *channel : setup()->channels) {
        if (channel != selectedChannel)
            descriptors.append(descriptor(*channel));
    }
    return descriptors;
}

QString TMrvMeasurements::processedValueChannelDescriptor() const
{
    auto *processed = processedValueSensorModule(m_deviceView);
    if (!processed || processed->inputChannel < 1 || int(processed->inputChannel) > channelCount())
        return QString();
    return descriptor(*setup()->channels.at(int(processed->inputChannel) - 1));
}

// Turns the chosen text into the one-based position that the module stores; of several channels
// with the same descriptor the first is taken. The new input also decides unit, decimals and the
// permitted sampling intervals, so these are brought in line here.
void TMrvMeasurements::setProcessedValueChannelDescriptor(const QString &text)
{
    auto *processed = processedValueSensorModule(m_deviceView);
    TMrvChannel *channel = channelModules(m_deviceView);
    if (!processed || !channel)
        return;
    quint32 position = 1;
    for (int i = 0; i < channelCount(); ++i) {
        if (descriptor(*setup()->channels.at(i)) == text) {
            position = quint32(i + 1);
            break;
        }
    }
    if (position == processed->inputChannel)
        return;
    processed->inputChannel = position;
    if (int(position) <= channelCount()) {
        const TMrvChannel &input = *setup()->channels.at(int(position) - 1);
        TMrvSetup::setChannelUnit(*channel, TMrvSetup::channelUnit(input));
        TMrvSetup::setChannelRightDigits(*channel, TMrvSetup::channelRightDigits(input));
    }
    // Read only after inputChannel is stored, because the offered intervals depend on the input.
    // If the present interval is no longer offered, the first of the list replaces it; an empty
    // list leaves it as it is.
    const QStringList intervals = samplingIntervals();
    if (!intervals.isEmpty() && !intervals.contains(samplingInterval()))
        setSamplingInterval(intervals.first());
    checkAndSync(true);
    emit detailChanged();
}

bool TMrvMeasurements::useRawValueForProcessedValueInput() const
{
    auto *processed = processedValueSensorModule(m_deviceView);
    return processed && processed->useRawValue == 1;
}

void TMrvMeasurements::setUseRawValueForProcessedValueInput(bool on)
{
    auto *processed = processedValueSensorModule(m_deviceView);
    if (!processed)
        return;
    processed->useRawValue = on ? 1 : 0;
    checkAndSync();
}

// The request to show the limits belongs to the channel it was made for, so it is dropped with a
// new selection. Fields and reading have separate signals because lastReadingChanged is also
// emitted alone when a new reading has been stored.
void TMrvMeasurements::onMeasurementIndexChanged()
{
    m_limitsRequested = false;
    emit detailChanged();
    emit lastReadingChanged();
}

// Calls the device view by method name through Qt's meta-object system. The name is matched at run
// time, so renaming the method there would make this call fail without a compile error.
void TMrvMeasurements::checkEnterManualValue()
{
    if (m_deviceView)
        QMetaObject::invokeMethod(m_deviceView, "checkEnterManualValue");
}

// --- Processing --------------------------------------------------------------------------------------------------

bool TMrvMeasurements::isScalingSectionVisible() const
{
    // The section shows by sensor type and not by the presence of a scaling module, since setSlope
    // and setOffset create that module when it is absent.
    TMrvChannel *channel = channelModules(m_deviceView);
    return channel && (TMrvSetup::findModule(*channel, PressureCode) ||
                       TMrvSetup::findModule(*channel, WaterTemperatureCode) ||
                       TMrvSetup::findModule(*channel, ProcessedValueCode));
}

QString TMrvMeasurements::slope() const
{
    auto *scaling = scalingModule(m_deviceView);
    return scaling ? decimalText(scaling->slope) : QStringLiteral("1");
}

void TMrvMeasurements::setSlope(const QString &text)
{
    TMrvScalingModule *scaling = scalingModule(m_deviceView);
    if (!scaling && channelModules(m_deviceView)) {
        qCDebug(lcMrvMeas) << "Scaling is null. Creating Scaling Module";
        scaling = addScalingModule(m_deviceView);
    }
    if (scaling && storeDecimal(&scaling->slope, text, -kNoRange, kNoRange, tr("Slope"), TMrvEditorPartners::Beyond::Refuse))
        checkAndSync();
    emit detailChanged();
}

QString TMrvMeasurements::offset() const
{
    auto *scaling = scalingModule(m_deviceView);
    return scaling ? decimalText(scaling->offset) : QStringLiteral("0");
}

void TMrvMeasurements::setOffset(const QString &text)
{
    TMrvScalingModule *scaling = scalingModule(m_deviceView);
    if (!scaling && channelModules(m_deviceView)) {
        qCDebug(lcMrvMeas) << "Scaling is null. Creating Scaling Module";
        scaling = addScalingModule(m_deviceView);
    }
    if (scaling && storeDecimal(&scaling->offset, text, -kNoRange, kNoRange, tr("Offset"), TMrvEditorPartners::Beyond::Refuse))
        checkAndSync();
    emit detailChanged();
}

bool TMrvMeasurements::isMeanSectionVisible() const
{
    // A mean module is enough to show the section whatever the sensor, so an averaging that is
    // already in the setup can be seen and switched off.
    TMrvChannel *channel = channelModules(m_deviceView);
    return channel && (TMrvSetup::findModule(*channel, MeanCode) || TMrvSetup::findModule(*channel, PressureCode) ||
                       TMrvSetup::findModule(*channel, WaterTemperatureCode) ||
                       TMrvSetup::findModule(*channel, LoggerHumidityCode));
}

bool TMrvMeasurements::meanEnabled() const
{
    return meanModule(m_deviceView) != nullptr;
}

// Takes the module that findModule returns for the code out of the channel's list and frees it. It
// leaves the list before the delete, as the list would otherwise hold a dangling pointer. The
// callers announce the change with checkAndSync.
void TMrvMeasurements::removeModule(quint32 functionCode)
{
    TMrvChannel *channel = channelModules(m_deviceView);
    TMrvModule *module = channel ? TMrvSetup::findModule(*channel, functionCode) : nullptr;
    if (!module)
        return;
    channel->removeOne(module);
    delete module;
}

// Averaging has no flag of its own: switching it means creating or deleting the module. The new
// mean goes after the extremes, or after the instantaneous module if there are none, and starts
// with the defaults of one hour and one good value. Limits that follow that place then come after
// the mean and act on it.
void TMrvMeasurements::setMeanEnabled(bool on)
{
    TMrvChannel *channel = channelModules(m_deviceView);
    if (!channel || on == meanEnabled())
        return;
    if (on) {
        auto *mean = new TMrvMeanModule;
        mean->variant = quint32(m_deviceView->measurementIndex() + 1);
        const TMrvModule *anchor = extremesModule(m_deviceView);
        TMrvSetup::insertModuleAfter(*channel, mean, anchor ? anchor : instantaneousModule(m_deviceView));
    } else {
        removeModule(MeanCode);
    }
    checkAndSync();
    emit detailChanged();
}

QString TMrvMeasurements::meanInterval() const
{
    auto *mean = meanModule(m_deviceView);
    return mean ? mrvSamplingIntervals().text(mean->averagingInterval) : QStringLiteral("01:00:00");
}

void TMrvMeasurements::setMeanInterval(const QString &text)
{
    auto *mean = meanModule(m_deviceView);
    if (!mean || text == meanInterval())
        return;
    mean->averagingInterval = mrvSamplingIntervals().seconds(text);
    checkAndSync();
}

QString TMrvMeasurements::validityCount() const
{
    auto *mean = meanModule(m_deviceView);
    return QString::number(mean ? mean->minGoodValues : 1);
}

void TMrvMeasurements::setValidityCount(const QString &text)
{
    // The count lies in 1 .. 17280 and within the samples of one averaging interval (0 when the sampling interval
    // is the longer one); a number beyond becomes the bound and the user is told.
    const quint32 averaging = mrvSamplingIntervals().seconds(meanInterval());
    const quint32 sampling = mrvSamplingIntervals().seconds(samplingInterval());
    // The guard avoids a division by zero. With averaging at 3600 s and sampling at 600 s there
    // are 6 samples, so an entry of 10 becomes 6.
    const uint samples = sampling == 0 ? 0 : averaging / sampling;
    const uint most = std::min(MaxValidityCount, samples);
    // With most at 0 the lower bound must drop to 0 too, or low would lie above high.
    const std::optional<uint> result =
        takeCount(text, std::min(1u, most), most, tr("Min good values"), TMrvEditorPartners::Beyond::Clamp);
    auto *mean = meanModule(m_deviceView);
    if (mean && result && *result != mean->minGoodValues) {
        mean->minGoodValues = *result;
        checkAndSync();
    }
}

bool TMrvMeasurements::isLimitsSectionVisible() const
{
    TMrvChannel *channel = channelModules(m_deviceView);
    return channel && !TMrvSetup::findModule(*channel, ProcessedValueCode);
}

// True as well while limits were only asked for: with no limit in the channel yet, the flag keeps
// the section open until onAddLimit puts the first one in.
bool TMrvMeasurements::limitsEnabled() const
{
    return !limitModules(m_deviceView).isEmpty() || m_limitsRequested;
}

// Switching on changes nothing in the setup, it only sets the request flag. Switching off with
// limits present asks first, and the limits stay until the answer; without limits it just drops
// the request.
void TMrvMeasurements::setLimitsEnabled(bool on)
{
    if (on == limitsEnabled())
        return;
    if (on) {
        m_limitsRequested = true;
        emit detailChanged();
    } else if (!limitModules(m_deviceView).isEmpty()) {
        checkDeleteAllLimits();
    } else {
        m_limitsRequested = false;
        emit detailChanged();
    }
}

// An index outside the list gives null, and the getters then show their defaults. This can happen
// after a deletion or a change to a channel with fewer limits.
TMrvLimitModule *TMrvMeasurements::selectedLimitModule() const
{
    return limitModules(m_deviceView).value(m_selectedLimit, nullptr);
}

// The order in the channel's list decides, there is no stored flag: with the mean at index 4, a
// limit at 3 tests the sampled value and one at 5 the mean. Without a mean there is only the
// sampled value, hence true.
bool TMrvMeasurements::limitAppliesToSampledValue() const
{
    TMrvChannel *channel = channelModules(m_deviceView);
    TMrvLimitModule *limit = selectedLimitModule();
    TMrvMeanModule *mean = meanModule(m_deviceView);
    if (!channel || !limit || !mean)
        return true;
    return channel->indexOf(limit) < channel->indexOf(mean);
}

// Moves the limit within the list, to after the instantaneous module or after the mean. If that
// anchor is missing, the limit stays where it is and the page reads the old state back.
void TMrvMeasurements::setLimitAppliesToSampledValue(bool sampled)
{
    TMrvChannel *channel = channelModules(m_deviceView);
    TMrvLimitModule *limit = selectedLimitModule();
    if (!channel || !limit || sampled == limitAppliesToSampledValue())
        return;
    const TMrvModule *anchor = sampled ? static_cast<TMrvModule *>(instantaneousModule(m_deviceView))
                                       : static_cast<TMrvModule *>(meanModule(m_deviceView));
    if (!anchor) {
        qCDebug(lcMrvMeas) << (sampled ? "Missing instantaneous module" : "Missing mean module");
    } else {
        // Out first, then in again: otherwise the list would hold the same pointer twice, and
        // deleting the limit would leave one of them dangling.
        channel->removeOne(limit);
        TMrvSetup::insertModuleAfter(*channel, limit, anchor);
    }
    checkAndSync();
    emit detailChanged();
}

int TMrvMeasurements::maxLimitCount() const
{
    return isPressureMeasurement() ? 3 : 1;
}

QStringList TMrvMeasurements::limitNames() const
{
    QStringList names;
    const int count = limitModules(m_deviceView).size();
    for (int i = 1; i <= count; ++i)
        names.append(tr("Limit") + QString::number(i));
    return names;
}

int TMrvMeasurements::limitType() const
{
    TMrvLimitModule *limit = selectedLimitModule();
    return limit ? int(limit->thresholdTest) : 0;
}

void TMrvMeasurements::setLimitType(int type)
{
    TMrvLimitModule *limit = selectedLimitModule();
    if (!limit || type < 0 || limit->thresholdTest == quint32(type))
        return;
    limit->thresholdTest = quint32(type);
    checkAndSync();
}

QString TMrvMeasurements::limitThreshold() const
{
    TMrvLimitModule *limit = selectedLimitModule();
    return limit ? decimalText(limit->limitValue) : QStringLiteral("0");
}

void TMrvMeasurements::setLimitThreshold(const QString &text)
{
    TMrvLimitModule *limit = selectedLimitModule();
    if (limit && storeDecimal(&limit->limitValue, text, -kNoRange, kNoRange, tr("Value"), TMrvEditorPartners::Beyond::Refuse))
        checkAndSync();
    emit detailChanged();
}

QString TMrvMeasurements::hysteresis() const
{
    TMrvLimitModule *limit = selectedLimitModule();
    return limit ? decimalText(limit->hysteresis) : QStringLiteral("0");
}

void TMrvMeasurements::setHysteresis(const QString &text)
{
    TMrvLimitModule *limit = selectedLimitModule();
    if (limit && storeDecimal(&limit->hysteresis, text, -kNoRange, kNoRange, tr("Hysteresis"), TMrvEditorPartners::Beyond::Refuse))
        checkAndSync();
    emit detailChanged();
}

QString TMrvMeasurements::toleranceCount() const
{
    TMrvLimitModule *limit = selectedLimitModule();
    return QString::number(limit ? limit->toleranceCount : 0);
}

void TMrvMeasurements::setToleranceCount(const QString &text)
{
    TMrvLimitModule *limit = selectedLimitModule();
    if (!limit)
        return;
    const std::optional<uint> taken = takeCount(text, 1, MaxCount999, tr("Tolerance count"), TMrvEditorPartners::Beyond::Clamp);
    if (!taken || *taken == limit->toleranceCount)
        return;
    limit->toleranceCount = *taken;
    checkAndSync();
}

bool TMrvMeasurements::gradientEnabled() const
{
    TMrvLimitModule *limit = selectedLimitModule();
    return limit && limit->gradientEnabled != 0;
}

void TMrvMeasurements::setGradientEnabled(bool on)
{
    TMrvLimitModule *limit = selectedLimitModule();
    if (!limit || (limit->gradientEnabled != 0) == on)
        return;
    limit->gradientEnabled = on ? 1 : 0;
    checkAndSync();
}

QStringList TMrvMeasurements::gradientDirections() const
{
    return mrvGradientDirectionTexts();
}

uint TMrvMeasurements::gradientDirection() const
{
    TMrvLimitModule *limit = selectedLimitModule();
    return limit ? limit->gradientDirection : 0;
}

void TMrvMeasurements::setGradientDirection(uint direction)
{
    TMrvLimitModule *limit = selectedLimitModule();
    if (!limit || limit->gradientDirection == direction)
        return;
    limit->gradientDirection = direction;
    checkAndSync();
}

QString TMrvMeasurements::gradientThreshold() const
{
    TMrvLimitModule *limit = selectedLimitModule();
    return limit ? decimalText(limit->gradientThreshold) : QStringLiteral("0");
}

void TMrvMeasurements::setGradientThreshold(const QString &text)
{
    TMrvLimitModule *limit = selectedLimitModule();
    if (limit && storeDecimal(&limit->gradientThreshold, text, 0.0f, kNoRange, tr("Gradient threshold"),
                                      TMrvEditorPartners::Beyond::Clamp))
        checkAndSync();
    emit detailChanged();
}

QString TMrvMeasurements::gradientDeadtime() const
{
    TMrvLimitModule *limit = selectedLimitModule();
    return QString::number(limit ? limit->gradientDeadtime : 0);
}

void TMrvMeasurements::setGradientDeadtime(const QString &text)
{
    TMrvLimitModule *limit = selectedLimitModule();
    if (!limit)
        return;
    const std::optional<uint> taken = takeCount(text, 1, MaxCount999, tr("Gradient deadtime"), TMrvEditorPartners::Beyond::Clamp);
    if (!taken || *taken == limit->gradientDeadtime)
        return;
    limit->gradientDeadtime = *taken;
    checkAndSync();
}

bool TMrvMeasurements::alarmAtLimitEnd() const
{
    TMrvLimitModule *limit = selectedLimitModule();
    return limit && limit->executeAtLimitEnd != 0;
}

void TMrvMeasurements::setAlarmAtLimitEnd(bool on)
{
    TMrvLimitModule *limit = selectedLimitModule();
    if (!limit || (limit->executeAtLimitEnd != 0) == on)
        return;
    limit->executeAtLimitEnd = on ? 1 : 0;
    checkAndSync();
}

// action() and setAction() compute with this order: None at 0, then the single actions, then the
// groups. With 3 actions and 2 groups, entries 1 to 3 are actions, 4 and 5 are groups.
QStringList TMrvMeasurements::actions() const
{
    QStringList entries{tr("None")};
    if (!setup())
        return entries;
    for (const TMrvActionModule *a : setup()->actions)
        entries.append(a->name);
    for (const TMrvActionGroupModule *g : setup()->actionGroups)
        entries.append(g->name);
    return entries;
}

// The entry of the selected limit's reference. A reference to an action or group that is no longer there
// reads as no entry (-1): showing it as whatever now stands at that place would hide that it points nowhere.
int TMrvMeasurements::action() const
{
    TMrvLimitModule *limit = selectedLimitModule();
    if (!limit || !setup() || limit->actionIndex == 0)
        return 0;
    const int actionCount = setup()->actions.size();
    const quint32 reference = limit->actionIndex;
    // An action is stored as ActionReferenceBase plus its one-based number, a group as its number
    // alone. With 3 actions and 2 groups, base + 2 gives entry 2 and a plain 2 gives entry 5; base
    // + 4 points to no action and gives -1.
    if (reference > TMrvLimitModule::ActionReferenceBase) {
        const int n = int(reference - TMrvLimitModule::ActionReferenceBase);
        return n <= actionCount ? n : -1;
    }
    const int g = int(reference);
    return g <= setup()->actionGroups.size() ? g + actionCount : -1;
}

// Reverse of action(): with 3 actions and 2 groups, entry 2 is stored as base + 2, entry 5 as 2
// and entry 0 as 0. An entry beyond the last group, here 6, is ignored.
void TMrvMeasurements::setAction(int entry)
{
    TMrvLimitModule *limit = selectedLimitModule();
    if (!limit || !setup() || entry < 0 || entry == action())
        return;
    const int actionCount = setup()->actions.size();
    if (entry > actionCount + setup()->actionGroups.size())
        return;
    quint32 reference = 0;
    if (entry >= 1 && entry <= actionCount)
        reference = TMrvLimitModule::ActionReferenceBase + quint32(entry);
    else if (entry > actionCount)
        reference = quint32(entry - actionCount);
    limit->actionIndex = reference;
    checkAndSync();
}

bool TMrvMeasurements::isStorageSectionVisible() const
{
    TMrvChannel *channel = channelModules(m_deviceView);
    return channel && (TMrvSetup::findModule(*channel, StorageDeltaCode) ||
                       TMrvSetup::findModule(*channel, PressureCode) ||
                       TMrvSetup::findModule(*channel, WaterTemperatureCode) ||
                       TMrvSetup::findModule(*channel, LoggerHumidityCode));
}

bool TMrvMeasurements::storageDeltaEnabled() const
{
    return storageDeltaModule(m_deviceView) != nullptr;
}

// The delta is placed before the storage module, so without that one nothing happens. Like the
// mean, it is switched by creating or deleting its module.
void TMrvMeasurements::setStorageDeltaEnabled(bool on)
{
    TMrvChannel *channel = channelModules(m_deviceView);
    TMrvModule *storage = storageModule(m_deviceView);
    if (!channel || !storage || on == storageDeltaEnabled())
        return;
    if (on) {
        auto *delta = new TMrvStorageDeltaModule;
        delta->variant = quint32(m_deviceView->measurementIndex() + 1);
        TMrvSetup::insertModuleBefore(*channel, delta, storage);
    } else {
        removeModule(StorageDeltaCode);
    }
    checkAndSync();
    emit detailChanged();
}

QString TMrvMeasurements::storageDelta() const
{
    auto *delta = storageDeltaModule(m_deviceView);
    return delta ? decimalText(delta->storageDelta) : QStringLiteral("0");
}

void TMrvMeasurements::setStorageDelta(const QString &text)
{
    auto *delta = storageDeltaModule(m_deviceView);
    // Parsed here ahead of storeDecimal only to give a negative number its own message. Text that
    // is no number does not pass ok() and goes on to storeDecimal, which refuses it.
    const TNumberInput number = TNumberInput::real(text);
    if (delta && number.ok() && number.value() < 0) {
        // The logger stores a value when it moved by at least the delta: a negative one has no meaning, and
        // making it 0 would store every sample.
        messageBox(tr("The storage delta cannot be negative. The value was not changed."), TMessageDlg::WarningIcon,
                   tr("OK"));
    } else if (delta && storeDecimal(&delta->storageDelta, text, 0.0f, kNoRange, tr("Storage delta"),
                                             TMrvEditorPartners::Beyond::Refuse)) {
        checkAndSync();
    }
    emit detailChanged();
}

bool TMrvMeasurements::isExtremesSectionVisible() const
{
    TMrvChannel *channel = channelModules(m_deviceView);
    return channel && (TMrvSetup::findModule(*channel, PressureCode) ||
                       TMrvSetup::findModule(*channel, WaterTemperatureCode) ||
                       TMrvSetup::findModule(*channel, ProcessedValueCode) ||
                       TMrvSetup::findModule(*channel, LoggerHumidityCode));
}

bool TMrvMeasurements::extremesEnabled() const
{
    return extremesModule(m_deviceView) != nullptr;
}

// Keeps the order instantaneous, extremes, mean: the module goes before the mean if there is one,
// else after the instantaneous module. Since setMeanEnabled puts the mean after the extremes, this
// order does not depend on which of the two was switched on first.
void TMrvMeasurements::setExtremesEnabled(bool on)
{
    TMrvChannel *channel = channelModules(m_deviceView);
    if (!channel || on == extremesEnabled())
        return;
    if (on) {
        TMrvModule *mean = meanModule(m_deviceView);
        TMrvModule *inst = instantaneousModule(m_deviceView);
        // Tested before the module is created, since without either neighbour it would have no
        // place in the list and nothing would own it.
        if (!mean && !inst)
            return;
        auto *extremes = new TMrvExtremesModule;
        extremes->variant = quint32(m_deviceView->measurementIndex() + 1);
        if (mean)
            TMrvSetup::insertModuleBefore(*channel, extremes, mean);
        else
            TMrvSetup::insertModuleAfter(*channel, extremes, inst);
    } else {
        removeModule(ExtremesCode);
    }
    checkAndSync();
    emit detailChanged();
}

// The anchor is sought in steps: the last limit, then the mean, then the instantaneous module. A
// further limit thus tests the same value as the one before it, and the first one tests the mean
// if the channel averages. Without an instantaneous module no limit is added.
void TMrvMeasurements::onAddLimit()
{
    TMrvChannel *channel = channelModules(m_deviceView);
    TMrvModule *inst = channel ? instantaneousModule(m_deviceView) : nullptr;
    if (!inst)
        return;
    const QList<TMrvLimitModule *> limits = limitModules(m_deviceView);
    TMrvModule *anchor = !limits.isEmpty() ? limits.last() : nullptr;
    if (!anchor)
        anchor = meanModule(m_deviceView);
    if (!anchor)
        anchor = inst;
    auto *limit = new TMrvLimitModule;
    limit->variant = quint32(m_deviceView->measurementIndex() + 1);
    TMrvSetup::insertModuleAfter(*channel, limit, anchor);
    checkAndSync();
    emit detailChanged();
}

// Works on the list returned by limitModules, so the pointer is still at hand for the delete after
// removeOne has taken it from the channel. The indexes of later limits go down by one.
void TMrvMeasurements::onDeleteLimit(int idx)
{
    TMrvChannel *channel = channelModules(m_deviceView);
    const QList<TMrvLimitModule *> limits = limitModules(m_deviceView);
    if (!channel || idx < 0 || idx >= limits.size())
        return;
    channel->removeOne(limits.at(idx));
    delete limits.at(idx);
    emit detailChanged();
    checkAndSync();
}

void TMrvMeasurements::onDeleteAllLimits()
{
    // Cleared before the loop, since onDeleteLimit emits detailChanged and limitsEnabled() must
    // already be false after the last deletion.
    m_limitsRequested = false;
    while (!limitModules(m_deviceView).isEmpty())
        onDeleteLimit(0);
    emit detailChanged();
}

// On No, detailChanged makes the page read limitsEnabled() again, so that the switch goes back to
// on.
void TMrvMeasurements::checkDeleteAllLimits()
{
    messageBox(tr("Delete all limits?"), TMessageDlg::WarningIcon, tr("Yes"), tr("No"),
               [this] { onDeleteAllLimits(); }, [this] { emit detailChanged(); });
}

void TMrvMeasurements::onLimitSelectionChanged(int index)
{
    m_selectedLimit = index;
    emit detailChanged();
}

// --- Readings ----------------------------------------------------------------------------------------------------

void TMrvMeasurements::installLivePoll()
{
    // The hooks capture nothing and ask the application context for the station at each call, so
    // they do not depend on the page object that installed them or on one particular station.
    TLivePoll::MrvHooks hooks;
    hooks.channelNumber = [](int index) {
        TAppContext *context = TAppContext::instance();
        TMrv *mrv = context ? dynamic_cast<TMrv *>(context->station()) : nullptr;
        const TMrvChannel *channel = mrv && index >= 0 && index < mrv->workingSetup().channels.size()
            ? mrv->workingSetup().channels.at(index)
            : nullptr;
        if (!channel)
            return QString();
        const QString number = TMrvSetup::channelNumber(*channel);
        const QString measured = mrv->measuredNumber(number);
        return measured.isEmpty() ? number : measured;
    };
    hooks.readings = [](const QString &reply) {
        QList<TReading> readings;
        TMrv::parseCurrentDataXml(reply, readings);
        return readings;
    };
    TLivePoll::setMrvHooks(hooks);
}

// Null without a station, a channel number or a matching reading; the miss is logged only while
// connected. The pointer comes from the station, so the callers use it at once and do not keep it.
const TReading *TMrvMeasurements::selectedReading() const
{
    // The logger lists its readings in its own order: the selected channel's is the one with the number the
    // logger measures it with (its old number while a renumbering has not been sent).
    const QString channel = m_station ? m_station->measuredNumber(number()) : QString();
    const TReading *reading = m_station && !channel.isEmpty() ? m_station->currentReadingOf(channel) : nullptr;
    if (!reading && m_deviceView && m_deviceView->ioConnected())
        qCDebug(lcMrvMeas).noquote() << "No current data for current index" << m_deviceView->measurementIndex()
                                     << channel << (m_station ? m_station->currentData.size() : 0);
    return reading;
}

QString TMrvMeasurements::lastReading() const
{
    const TReading *reading = selectedReading();
    return reading ? reading->valueTextFor(kMrvType) : TReading().valueTextFor(kMrvType);
}

// 0.0 stands for a reading of zero as well as for no reading or one that is not a number, so the
// result alone cannot tell these apart.
double TMrvMeasurements::lastReadingValue() const
{
    const TReading *reading = selectedReading();
    bool ok = false;
    const double value = reading ? reading->value.toDouble(&ok) : 0.0;
    return ok ? value : 0.0;
}

QString TMrvMeasurements::lastReadingTimestamp() const
{
    const TReading *reading = selectedReading();
    return reading ? reading->timestampText() : QString();
}

bool TMrvMeasurements::linkUp() const
{
    return m_deviceView && m_deviceView->ioConnected();
}

// Hands the readings of known channels to the station and tells whether one was stored, which the
// callers use to announce lastReadingChanged. With firstOnly just the first reading is looked at,
// even when it is dropped.
bool TMrvMeasurements::storeReadings(const QList<TReading> &readings, bool firstOnly)
{
    bool stored = false;
    for (const TReading &reading : readings) {
        // A reading carries the number the logger measured it with: a channel of the setup the logger holds,
        // or of the one edited here (a channel renumbered and not sent is still measured by its old number).
        if (!setup() || !m_station
            || (setup()->channelIndexOf(reading.name) < 0
                && m_station->referenceSetup().channelIndexOf(reading.name) < 0)) {
            qCDebug(lcMrvMeas).noquote() << "A reading of no known channel was dropped:" << reading.name;
        } else {
            m_station->storeCurrentReading(reading);
            stored = true;
        }
        if (firstOnly)
            break;
    }
    return stored;
}

// Common path of the refresh and the forced measurement. completeSlot is a SLOT() string resolved
// at run time, so the slots named here and by the callers must keep their names and parameters.
// False means there is no client, and the user has been told.
bool TMrvMeasurements::sendChannelCommand(const QString &command, const QString &statusText,
                                          const char *completeSlot)
{
    if (!m_cmdClient) {
        onCommandError(tr("No connection to the station."));
        return false;
    }
    // Connected before sending, so that no answer can arrive without a receiver. These slots each
    // call disconnectReceivers, because the client comes from the page and does not belong to this
    // object.
    m_cmdClient->connectReceiver(this, completeSlot, SLOT(onCommandError(QString)), SLOT(onCommandTimeout(QString)),
                                 SLOT(onCommandCancel()));
    m_cmdClient->sendCommand(command, statusText, true, true, true);
    return true;
}

void TMrvMeasurements::initiateRefreshLastReading()
{
    if (m_cmdClient)
        m_cmdClient->setCommandTimeout(-1);
    // The logger knows the channel by the number of its own setup.
    const QString measured = m_station ? m_station->measuredNumber(number()) : QString();
    sendChannelCommand(QStringLiteral("!data plovexml meas %1").arg(measured.isEmpty() ? number() : measured),
                       tr("Retrieving current data..."),
                       SLOT(onRefreshLastReadingComplete(QString)));
}

// One channel was asked for, so a reply with another number of readings is logged and dropped
// without a message, and the last reading stays.
void TMrvMeasurements::onRefreshLastReadingComplete(QString result)
{
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
    QList<TReading> readings;
    TMrv::parseCurrentDataXml(result, readings);
    if (readings.size() != 1) {
        qCDebug(lcMrvMeas).noquote()
            << "TMrvMeasurements::onRefreshLastReadingComplete -- Incorrect number of data points received. "
            << readings.size();
        return;
    }
    if (m_station && storeReadings(readings, true))
        emit lastReadingChanged();
}

// With an unsent change the logger would measure with its old setup, so the user chooses: Yes
// sends first, No measures all the same.
void TMrvMeasurements::checkSendSetupAndMeasure()
{
    if (!m_station || !m_station->isSetupChanged()) {
        initiateMeasure();
        return;
    }
    messageBox(tr("The setup has changed! Do you want to send the setup before forcing a new measurement?"),
               TMessageDlg::WarningIcon, tr("Yes"), tr("No"), [this] { sendSetupAndMeasure(); },
               [this] { initiateMeasure(); });
}

// Sends the setup and leaves the measuring to onSendSetupComplete. The connection is made before
// the send starts so that a quick end is not missed, and UniqueConnection keeps a second try from
// connecting the slot twice.
void TMrvMeasurements::sendSetupAndMeasure()
{
    if (!m_deviceView)
        return;
    connect(m_deviceView, &TDeviceView::sendSetupComplete, this, &TMrvMeasurements::onSendSetupComplete,
            Qt::UniqueConnection);
    m_measureAfterSend = true;
    m_deviceView->checkInitiateSendSetup();
}

// Undoes the connection of sendSetupAndMeasure, so that setups sent from elsewhere no longer
// arrive here. The flag is read before it is cleared; it is already false if an error, a timeout
// or a cancel was reported here in between, and then no measurement follows.
void TMrvMeasurements::onSendSetupComplete(bool success)
{
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
    if (m_deviceView)
        disconnect(m_deviceView, &TDeviceView::sendSetupComplete, this, &TMrvMeasurements::onSendSetupComplete);
    const bool measure = success && m_measureAfterSend;
    m_measureAfterSend = false;
    if (measure)
        initiateMeasure();
}

void TMrvMeasurements::initiateMeasure()
{
    if (!m_station || !channelModules(m_deviceView))
        return;
    m_measureAfterSend = false;
    // The logger measures the channel by the number of its own setup (its old one while a renumbering has not
    // been sent).
    const QString measured = m_station->measuredNumber(number());
    // Three cases. If the logger's number is unknown or the same, the station builds the command
    // from the index. If 0001 was changed to 0005 and not sent, the command names 0001, provided
    // that number may stand in a command. Otherwise the command stays empty and the user gets a
    // message.
    const QString command = measured.isEmpty() || measured == number()
        ? m_station->instantaneousMeasurementCommand(m_deviceView->measurementIndex())
        : TMrvChannelPresentation::isCommandSafeChannelNumber(measured)
            ? QStringLiteral("!data plovexml inst ") + measured
            : QString();
    if (command.isEmpty()) {
        messageBox(tr("The channel number %1 cannot be sent to the logger: this channel cannot be measured.")
                       .arg(number()),
                   TMessageDlg::ErrorIcon, tr("OK"));
        return;
    }
    if (m_cmdClient)
        m_cmdClient->setCommandTimeout(MeasureTimeoutMs);
    sendChannelCommand(command, tr("Waiting for result..."), SLOT(onMeasureComplete(QString)));
}

// An empty answer is told apart from an unreadable one to give each its own message. Both go
// through onCommandError, which also releases the receivers if that has not been done.
void TMrvMeasurements::onMeasureComplete(QString result)
{
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
    if (result.isEmpty()) {
        onCommandError(tr("Response to measurement command was empty!"));
        return;
    }
    QList<TReading> readings;
    if (!TMrv::parseCurrentDataXml(result, readings) || readings.isEmpty()) {
        onCommandError(tr("An error occurred parsing the result of the forced measurement"));
        return;
    }
    if (m_station && storeReadings(readings, true))
        emit lastReadingChanged();
}

// Also called directly for errors found here, so it must cope without a client. Clearing the flag
// keeps a later sending of the setup from starting a measurement.
void TMrvMeasurements::onCommandError(QString result)
{
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
    m_measureAfterSend = false;
    messageBox(result, TMessageDlg::ErrorIcon, tr("OK"));
}

void TMrvMeasurements::onCommandTimeout(QString result)
{
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
    if (m_measureAfterSend)
        messageBox(tr("Timed-out waiting for measurement to complete. Press Refresh to see an updated value when you "
                      "expect the measurement to complete."),
                   TMessageDlg::WarningIcon, tr("OK"));
    else
        messageBox(result, TMessageDlg::ErrorIcon, tr("OK"));
    m_measureAfterSend = false;
}

void TMrvMeasurements::onCommandCancel()
{
    qCDebug(lcMrvMeas) << "User canceled measurement refresh";
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
    m_measureAfterSend = false;
}

// Asks first if the setup is not in sync, and also if there is no device view to tell. On No
// nothing is emitted.
void TMrvMeasurements::checkDoLivePoll()
{
    if (m_deviceView && m_deviceView->inSync()) {
        emit doLivePoll();
        return;
    }
    messageBox(tr("The setup has changed! Continue with live poll?"), TMessageDlg::WarningIcon, tr("Yes"), tr("No"),
               [this] { emit doLivePoll(); }, [] {});
}

// The number alone for a nameless channel, otherwise for example 0002 - Level.
QString TMrvMeasurements::livePollLabel() const
{
    const QString channelName = name();
    return channelName.isEmpty() ? number() : number() + QStringLiteral(" - ") + channelName;
}
