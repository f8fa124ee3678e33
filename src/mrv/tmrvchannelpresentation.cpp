/*
 * Prepares channel data of an MRV station for display: it parses logged lines into readings, lists
 * and classifies channels, picks icons and axis bounds, and writes an XML description of the
 * station. Two setups feed it. What concerns measured data comes from the reference setup, while
 * commands, axis chains and the station description use the working setup, so an index is valid
 * for just one of them. prepareChannelTable has to run before parseDataLine for readings to carry
 * channel names and units; without an entry a reading shows the bare number.
 */
#include "tmrvchannelpresentation.h"

#include "apphelpers.h"
#include "tmrvchannelmodule.h"
#include "tmrvinstantaneousmodule.h"
#include "tmrvmeanmodule.h"
#include "tmrvpressuresensormodule.h"
#include "tmrvprocessedvaluesensormodule.h"
#include "tmrvtriggermodule.h"

#include <QLoggingCategory>
#include <QVarLengthArray>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcMrvChannels, "quillmar.mrv")

namespace {

// Function codes by which TMrvSetup::findModule looks up a module. Each static_cast in this code
// relies on the code and the class belonging together, as 304 does with TMrvChannelModule, so a
// wrong pairing would compile and then read foreign memory.
constexpr quint32 ChannelCode = 304;
constexpr quint32 InstantaneousCode = 305;
constexpr quint32 TriggerCode = 306;
constexpr quint32 PressureCode = 320;
constexpr quint32 WaterTemperatureCode = 321;
constexpr quint32 SupplyVoltageCode = 322;
constexpr quint32 RssiCode = 323;
constexpr quint32 LoggerTemperatureCode = 324;
constexpr quint32 LoggerHumidityCode = 325;
constexpr quint32 PowerConsumptionCode = 326;
constexpr quint32 ProcessedValueCode = 327;
constexpr quint32 MeanCode = 417;

const QString kLowerDefault = QStringLiteral("0.0");
const QString kUpperDefault = QStringLiteral("100.0");
const QString kDegreesCelsius = QStringLiteral("\u00b0C");

const TMrvChannelModule *channelModule(const TMrvChannel &channel)
{
    // The result is null for a channel without a head module; callers test it before reading the
    // number or unit.
    return static_cast<const TMrvChannelModule *>(TMrvSetup::findModule(channel, ChannelCode));
}

bool has(const TMrvChannel &channel, quint32 code)
{
    return TMrvSetup::findModule(channel, code) != nullptr;
}

// The Instantaneous module's two switches; false / false without one.
void instantaneousFlags(const TMrvChannel *channel, bool *manualEntry, bool *updateMeasured)
{
    // A null channel is accepted here, so an index that channelAt could not resolve ends as two
    // false flags.
    const auto *module = channel ? static_cast<const TMrvInstantaneousModule *>(
                                       TMrvSetup::findModule(*channel, InstantaneousCode))
                                 : nullptr;
    *manualEntry = module && module->observationEnabled != 0;
    *updateMeasured = module && module->updateMeasuredValue != 0;
}

// The digits of value after its first ".", 0 without one.
int digitsAfterPoint(const QString &value)
{
    const int dot = value.indexOf(QLatin1Char('.'));
    return dot < 0 ? 0 : value.size() - dot - 1;
}

} // namespace

TMrvChannelPresentation::TMrvChannelPresentation(const TMrvSetup &reference, const TMrvSetup &working)
    : m_reference(reference)
    , m_working(working)
{
}

const TMrvChannel *TMrvChannelPresentation::channelAt(const TMrvSetup &setup, int index)
{
    // Every index outside the list, negative ones included, gives null, so results of a lookup by
    // number can be passed in directly.
    return index >= 0 && index < setup.channels.size() ? setup.channels.at(index) : nullptr;
}

// --- Logged data ------------------------------------------------------------------------------------------

void TMrvChannelPresentation::prepareChannelTable()
{
    // Entries are updated or added but not removed here, so a channel that has since left the
    // reference setup still gives its name and unit to older data lines. If two channels share a
    // number, the later one overwrites the entry of the earlier.
    for (const TMrvChannel *channel : qAsConst(m_reference.channels)) {
        const TMrvChannelModule *head = channelModule(*channel);
        if (!head)
            continue;
        const ChannelEntry entry{head->number, true, head->name, head->unit};
        // tableEntry is const because parseDataLine uses it too. The entry it returns belongs to
        // this object's own table, which this non-const method may change, hence the cast.
        if (auto *known = const_cast<ChannelEntry *>(tableEntry(QStringRef(&head->number))))
            *known = entry;
        else
            m_channelTable.append(entry);
    }
}

const TMrvChannelPresentation::ChannelEntry *TMrvChannelPresentation::tableEntry(const QStringRef &number) const
{
    // The pointer refers into the table, so it must not be kept across another
    // prepareChannelTable, which may move or overwrite the entries.
    for (const ChannelEntry &entry : m_channelTable) {
        if (entry.number == number)
            return &entry;
    }
    return nullptr;
}

// The fields are station id, channel number, date as yyyyMMdd, time as HHmmss, and value,
// separated by semicolons. All checks come before the first write to reading, so a refused line
// leaves it as it was.
bool TMrvChannelPresentation::parseDataLine(const QString &line, TReading &reading) const
{
    // Fields found by hand and dates read by hand: the recent data of a logger runs to many thousand lines.
    int separators[DataLineFields - 1];
    int count = 0;
    const QChar *p = line.constData();
    for (int i = 0; i < line.size(); ++i) {
        if (p[i] == QLatin1Char(';')) {
            // The test comes before the store: one separator too many ends the parsing instead of
            // writing past the array.
            if (count == DataLineFields - 1)
                return false;
            separators[count++] = i;
        }
    }
    // With fewer separators the rest of the array is uninitialised, so this must be checked before
    // any position is used.
    if (count != DataLineFields - 1)
        return false;
    // For a line starting "77;0001;" the first separators are at 2 and 7, so the date starts at 8.
    // The next are then at 16 and 23, the time starts at 17 and the value at 24.
    const int dateAt = separators[1] + 1;
    const int timeAt = separators[2] + 1;
    // The exact lengths, 16 - 8 = 8 and 23 - 17 = 6 in that example, keep the fixed-width reads
    // below inside their own fields.
    if (separators[2] - dateAt != 8 || separators[3] - timeAt != 6)
        return false;
    // Every part must be digits: a part that is not reads as -1, and -1 is a valid year to QDate.
    const int year = fixedDigitsValue(p + dateAt, 4);
    const QDate date(year, fixedDigitsValue(p + dateAt + 4, 2), fixedDigitsValue(p + dateAt + 6, 2));
    const QTime time(fixedDigitsValue(p + timeAt, 2), fixedDigitsValue(p + timeAt + 2, 2),
                     fixedDigitsValue(p + timeAt + 4, 2));
    // Only the year needs a test of its own: -1 as month, day, hour, minute or second already
    // makes the date or time invalid.
    if (year < 0 || !date.isValid() || !time.isValid())
        return false;
    reading.timestamp = QDateTime(date, time, Qt::UTC);

    // The station id is the same on every line and a known channel's number is the table's: neither needs a
    // new text then.
    const QStringRef stationId = line.leftRef(separators[0]);
    if (reading.stationId != stationId)
        reading.stationId = stationId.toString();
    // The length excludes both separators: with them at 2 and 7 it is 7 - 2 - 1 = 4 characters.
    const QStringRef number = line.midRef(separators[0] + 1, separators[1] - separators[0] - 1);
    const ChannelEntry *entry = tableEntry(number);
    if (entry && entry->valid) {
        reading.name = entry->number;
        reading.label = entry->name;
        reading.units = entry->unit;
    } else {
        // A number without a table entry serves as name and label. The unit must be cleared
        // because the caller may pass the same reading for line after line, and it would otherwise
        // keep the unit of the previous channel.
        reading.name = number.toString();
        reading.label = reading.name;
        reading.units.clear();
    }
    reading.value = line.mid(separators[3] + 1);
    // A value in square brackets gets quality "B", any other "G". The brackets stay part of the
    // value text.
    const bool bracketed = reading.value.startsWith(QLatin1Char('[')) && reading.value.endsWith(QLatin1Char(']'));
    reading.quality = bracketed ? QStringLiteral("B") : QStringLiteral("G");
    reading.rightDigits = digitsAfterPoint(reading.value);
    return true;
}

// --- Lists and tests ------------------------------------------------------------------------------------------

int TMrvChannelPresentation::activeMeasurementCount() const
{
    // This counts the working setup, while the lists below follow the reference setup. The numbers
    // can differ while channels are added or deleted but not yet sent, so this count is no bound
    // for those lists.
    return m_working.channels.size();
}

QStringList TMrvChannelPresentation::channelTexts(QString (*field)(const TMrvChannel &)) const
{
    // One text per reference channel, in setup order and without skipping any, so that the lists
    // of ids, labels and units match index by index.
    QStringList texts;
    for (const TMrvChannel *channel : qAsConst(m_reference.channels))
        texts << field(*channel);
    return texts;
}

QStringList TMrvChannelPresentation::measurementIds() const { return channelTexts(&TMrvSetup::channelNumber); }
QStringList TMrvChannelPresentation::measurementLabels() const { return channelTexts(&TMrvSetup::channelName); }
QStringList TMrvChannelPresentation::measurementUnits() const { return channelTexts(&TMrvSetup::channelUnit); }

QStringList TMrvChannelPresentation::measurementErrorValueIndicators() const
{
    QStringList indicators;
    // One indicator per reference channel keeps this list aligned with the ids, labels and units.
    for (int i = 0; i < m_reference.channels.size(); ++i)
        indicators << QStringLiteral("---");
    return indicators;
}

bool TMrvChannelPresentation::isInstantaneousMeasurement(int index) const
{
    bool manualEntry = false;
    bool updateMeasured = false;
    instantaneousFlags(channelAt(m_reference, index), &manualEntry, &updateMeasured);
    // Both switches on means instantaneous; manual entry on with updating off is what
    // supportsManualEntry accepts. The two tests thus exclude each other, and with manual entry
    // off both are false.
    return manualEntry && updateMeasured;
}

bool TMrvChannelPresentation::supportsManualEntry(int index) const
{
    bool manualEntry = false;
    bool updateMeasured = false;
    instantaneousFlags(channelAt(m_reference, index), &manualEntry, &updateMeasured);
    return manualEntry && !updateMeasured;
}

bool TMrvChannelPresentation::isInstantaneousChannel(const QString &number) const
{
    return isInstantaneousMeasurement(m_reference.channelIndexOf(number));
}

bool TMrvChannelPresentation::isManualEntryChannel(const QString &number) const
{
    return supportsManualEntry(m_reference.channelIndexOf(number));
}

// The number is appended to a command line as it is, so a blank or separator in it would change
// the command. Explicit ASCII ranges are used because QChar::isLetterOrNumber would also accept
// letters such as "Ä". "PBAT" and "A-1" pass; "00 1" fails at the blank.
bool TMrvChannelPresentation::isCommandSafeChannelNumber(const QString &number)
{
    if (number.isEmpty())
        return false;
    for (const QChar c : number) {
        const ushort u = c.unicode();
        const bool fits = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '('
                          || u == ')' || u == '_' || u == '-';
        if (!fits)
            return false;
    }
    return true;
}

// The index counts in the working setup. There are three outcomes: a missing channel or head
// module gives measureAllCommand, a number that does not fit gives an empty text, and otherwise
// the number is appended, as in "!data plovexml inst 0001".
QString TMrvChannelPresentation::instantaneousMeasurementCommand(int index, const QString &measureAllCommand) const
{
    const TMrvChannel *channel = channelAt(m_working, index);
    if (!channel) {
        qCDebug(lcMrvChannels) << "Request for undefined channel" << index;
        return measureAllCommand;
    }
    const TMrvChannelModule *head = channelModule(*channel);
    if (!head)
        return measureAllCommand;
    if (!isCommandSafeChannelNumber(head->number)) {
        qCDebug(lcMrvChannels).noquote() << "No measure command for channel" << index + 1
                                         << "whose number cannot go into a command:" << head->number;
        // An empty text tells the caller that there is no command for this channel. Returning
        // measureAllCommand would start something other than the single measurement asked for.
        return QString();
    }
    return QStringLiteral("!data plovexml inst ") + head->number;
}

QString TMrvChannelPresentation::channelIconSource(int index) const
{
    return iconSource(channelAt(m_working, index));
}

QString TMrvChannelPresentation::iconSource(const TMrvChannel *channel)
{
    // The order matters for a channel with several of these modules: the first match wins. A null
    // channel, or one whose modules are not listed, such as a processed value, gets the generic
    // icon.
    static const struct
    {
        quint32 code;
        const char *source;
    } icons[] = {
        {PressureCode, "image://SensorImageProvider/icon:WavyLines"},
        {WaterTemperatureCode, "image://SensorImageProvider/icon:Temp"},
        {SupplyVoltageCode, "image://SensorImageProvider/icon:Battery"},
        {PowerConsumptionCode, "image://SensorImageProvider/icon:LightningBolt"},
        {RssiCode, "qrc:///Images/SignalStrengthIcon.png"},
        {LoggerHumidityCode, "image://SensorImageProvider/icon:LoggerHumidity"},
        {LoggerTemperatureCode, "image://SensorImageProvider/icon:Temp"},
    };
    if (channel) {
        for (const auto &icon : icons) {
            if (has(*channel, icon.code))
                return QLatin1String(icon.source);
        }
    }
    return QStringLiteral("image://SensorImageProvider/icon:GenericSensor");
}

QString TMrvChannelPresentation::channelIconSourceOf(const QString &number) const
{
    // The reading is the logger's: a channel renumbered or deleted here but not yet sent still measured it.
    const TMrvChannel *channel = channelAt(m_reference, m_reference.channelIndexOf(number));
    // The working setup is asked when the reference setup does not know the number, for instance
    // for a channel added here and not yet sent. If neither knows it, iconSource receives null and
    // gives the generic icon.
    return iconSource(channel ? channel : channelAt(m_working, m_working.channelIndexOf(number)));
}

// --- Axis bounds ----------------------------------------------------------------------------------------------

QString TMrvChannelPresentation::yMinForChannel(const TMrvChannel *channel) const
{
    // The empty range is enough because the lower bound does not depend on it; only the upper
    // bound of a pressure channel reads it.
    return bound(channel, Bound::Lower, QString());
}

QString TMrvChannelPresentation::yMaxForChannel(const TMrvChannel *channel, const QString &sondeRange) const
{
    return bound(channel, Bound::Upper, sondeRange);
}

QString TMrvChannelPresentation::bound(const TMrvChannel *channel, Bound which, const QString &sondeRange) const
{
    const bool lower = which == Bound::Lower;
    const QString &fallback = lower ? kLowerDefault : kUpperDefault;
    // A processed value takes the bound of its input channel, which may be a processed value in turn; the
    // channels passed on the way stop a chain that runs back on itself.
    QVarLengthArray<const TMrvChannel *, TMrvSetup::MaxChannels> passed;
    for (;;) {
        // Head and unit are read anew on each round, so for a processed value the unit that
        // decides is that of the input channel reached, not that of the channel asked for.
        const TMrvChannelModule *head = channel ? channelModule(*channel) : nullptr;
        if (!head)
            return fallback;
        const bool celsius = head->unit == kDegreesCelsius;
        if (lower) {
            // Any unit other than degrees Celsius is taken as Fahrenheit here: -25 * 9 / 5 + 32 =
            // -13.
            if (has(*channel, WaterTemperatureCode))
                return celsius ? QStringLiteral("-25.0") : QStringLiteral("-13.0");
            if (has(*channel, LoggerTemperatureCode))
                return QStringLiteral("-30");
        } else {
            if (const auto *pressure =
                    static_cast<const TMrvPressureSensorModule *>(TMrvSetup::findModule(*channel, PressureCode)))
                return pressureRangeBound(sondeRange, pressure->measurementType, head->unit);
            if (has(*channel, WaterTemperatureCode))
                return celsius ? QStringLiteral("75.0") : QStringLiteral("158.0");
            if (has(*channel, SupplyVoltageCode))
                return QStringLiteral("5.0");
            if (has(*channel, RssiCode))
                return QStringLiteral("31");
            if (has(*channel, LoggerHumidityCode))
                return QStringLiteral("105");
            if (has(*channel, PowerConsumptionCode))
                return QStringLiteral("30000");
            if (has(*channel, LoggerTemperatureCode))
                return QStringLiteral("85");
        }
        const auto *processed =
            static_cast<const TMrvProcessedValueSensorModule *>(TMrvSetup::findModule(*channel, ProcessedValueCode));
        // For the lower bound, pressure, voltage, signal, humidity and power channels also arrive
        // here, since they have no case of their own above. They get "0.0" through the fallback,
        // and the debug message is written for them as well.
        if (!processed) {
            qCDebug(lcMrvChannels) << (lower ? "TMrv::getYminForChannel() unknown measurement module type"
                                             : "TMrv::getYmaxForChannel() unknown measurement module type");
            return fallback;
        }
        const quint32 input = processed->inputChannel;
        // inputChannel is a 1-based position in the working setup, and 0 names no channel. The
        // comparison is made unsigned and before the conversion to int, so a huge value is refused
        // instead of turning negative.
        if (input < 1 || input > quint32(m_working.channels.size()))
            return fallback;
        // The current channel is recorded before moving on, so a channel that names itself is
        // caught at once. If channel 3 takes 5 and 5 takes 3, the second step finds 3 again and
        // stops. Each round records a new channel of a finite list, so the loop ends.
        passed.append(channel);
        channel = m_working.channels.at(int(input) - 1);
        if (std::find(passed.cbegin(), passed.cend(), channel) != passed.cend()) {
            qCDebug(lcMrvChannels) << "Processed value inputs run in a circle; the axis keeps its default bound";
            return fallback;
        }
    }
}

QString TMrvChannelPresentation::pressureRangeBound(const QString &sondeRange, quint32 measurementType,
                                                    const QString &unit)
{
    constexpr double kDefaultRangeBar = 10;
    constexpr double kFeetPerMetre = 3.28084;
    constexpr double kInchesPerMetre = 39.3701;
    constexpr double kPsiPerBar = 14.5038;
    // The range is kept locale-free ("0.4", "1 bar"): read with "." whatever the user's locale.
    const QString number = sondeRange.size() < 4 ? sondeRange : sondeRange.left(sondeRange.size() - 4);
    bool ok = false;
    double range = number.toDouble(&ok);
    // The negated comparisons also catch NaN, for which every comparison is false. A range that is
    // unreadable, zero, negative or above 100 becomes 10 bar.
    if (!ok || !(range > 0) || !(range <= 100))
        range = kDefaultRangeBar;
    // A bar of water column is 10 m.
    double value = 100;
    // Type 0 converts the range to a water column: 0.4 bar gives 400 in cm and 4 in any unit not
    // named here. For 1 bar, 32.8084 ft is rounded up to 33 and 393.701 in to 394, so the axis
    // does not end below the range.
    if (measurementType == 0) {
        if (unit == QLatin1String("cm"))
            value = range * 1000;
        else if (unit == QLatin1String("ft"))
            value = std::ceil(range * 10 * kFeetPerMetre);
        else if (unit == QLatin1String("in"))
            value = std::ceil(range * 10 * kInchesPerMetre);
        else
            value = range * 10;
    } else if (measurementType == 1) {
        // A unit containing "bar" keeps the number, any other is converted to psi and rounded up:
        // 1 bar gives 14.5038, shown as 15. Types other than 0 and 1 keep the 100 set above,
        // whatever the range.
        value = unit.contains(QLatin1String("bar")) ? range : std::ceil(range * kPsiPerBar);
    }
    // Six significant digits drop floating-point noise and still suffice for the largest result,
    // 100 bar in cm, which prints as "100000". With fewer digits it would switch to exponent
    // notation.
    return QString::number(value, 'g', 6);
}

// --- Station description ----------------------------------------------------------------------------------

QString TMrvChannelPresentation::stationDescriptionXml(const QString &sondeRange) const
{
    // The description is built from the working setup, so edits not yet sent are included. The
    // stream writer escapes characters such as "<" and "&" in names, so they can be passed as
    // entered.
    QString out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument(QStringLiteral("1.0"));
    xml.writeStartElement(QStringLiteral("STATION"));
    const TMrvSystemModule &system = m_working.system;
    xml.writeTextElement(QStringLiteral("DEVICETYPE"), QStringLiteral("Plovex lumeDax 1000"));
    xml.writeTextElement(QStringLiteral("STATIONID"), system.number);
    xml.writeTextElement(QStringLiteral("STATIONNAME"), system.name);
    xml.writeTextElement(QStringLiteral("STATIONUTC"), mrvTimezoneText(system.timezone));
    xml.writeTextElement(QStringLiteral("COORDINATEX"), system.longitudeText(false));
    xml.writeTextElement(QStringLiteral("COORDINATEY"), system.latitudeText(false));
    for (const TMrvChannel *channel : qAsConst(m_working.channels)) {
        // The averaging interval of a mean module takes precedence, and the trigger's sampling
        // interval is used when there is none.
        const auto *mean = static_cast<const TMrvMeanModule *>(TMrvSetup::findModule(*channel, MeanCode));
        const auto *trigger = static_cast<const TMrvTriggerModule *>(TMrvSetup::findModule(*channel, TriggerCode));
        // Tenths of a second; a channel with neither module (no setup makes one) has no interval.
        const quint64 intervalSeconds = mean ? mean->averagingInterval : trigger ? trigger->samplingInterval : 0;
        const QString name = TMrvSetup::channelName(*channel);
        xml.writeStartElement(QStringLiteral("SENSOR"));
        xml.writeTextElement(QStringLiteral("SENSORID"), TMrvSetup::channelNumber(*channel));
        xml.writeTextElement(QStringLiteral("SENSORNAME"), name);
        // An interval of 600 seconds is written as 6000. The multiplication is done in 64 bits, so
        // a large 32-bit number of seconds does not overflow.
        xml.writeTextElement(QStringLiteral("INTERVAL"), QString::number(intervalSeconds * 10));
        xml.writeTextElement(QStringLiteral("UNIT"), TMrvSetup::channelUnit(*channel));
        xml.writeTextElement(QStringLiteral("RIGHTDIGITS"), QString::number(TMrvSetup::channelRightDigits(*channel)));
        xml.writeTextElement(QStringLiteral("AXISLABEL"), name);
        // Both bounds go through the same chain of input channels, so a processed value is
        // described with the axis of the sensor behind it. sondeRange matters just for the upper
        // one.
        xml.writeTextElement(QStringLiteral("YMIN"), yMinForChannel(channel));
        xml.writeTextElement(QStringLiteral("YMAX"), yMaxForChannel(channel, sondeRange));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}
