/*
 * Finds the rule for a setting by its name, from tables built once and from checks on single
 * names. forKey splits a whole key: an M or TX prefix with its number leads to measurement or
 * transmitter, anything else to station. Those two try their number table first, then the names
 * whose limits follow firmware, slot or radio, the switches, the texts and the choice lists. Names
 * are matched in capitals; forKey and station raise the case themselves, while direct callers of
 * the other two must pass capitals. A name found nowhere yields a default TSetupValueRule, meaning
 * no restriction.
 */
#include "tqv3valuerules.h"

#include "tqv3measurementchoices.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

namespace {

using List = TQV3MeasurementChoices::List;

constexpr double kRealLimit = 1000000;
// The station takes the equation as one line of at most 125 characters, a label of at most 11.
constexpr int kMaxEquationLength = 125;
constexpr int kMaxLabelLength = 11;
// Transmitter texts: a server name of at most 47 characters, an FTP path of 95, a server path of 255.
constexpr int kMaxServerLength = 47;
constexpr int kMaxFtpPathLength = 95;
constexpr int kMaxServerPathLength = 255;
// Satellite channels: the telemetry page takes up to five digits.
constexpr double kChannelLimit = 99999;

// The limits of one numeric setting, made into a rule by numberRule. They are doubles even for
// whole numbers because 4294967280, the rollover limit, does not fit a signed 32-bit int, while a
// double holds it exactly.
struct Range
{
    // Chooses between a whole-number rule and a real one, so a setting such as SLOPE must have
    // false here to take fractions.
    bool whole;
    double min;
    double max;
};

// Measurement settings whose limits are fixed numbers, whatever the station type or firmware. A
// limit that follows either of them cannot stand here, because the table is filled once; SDI-12
// PARAM is therefore handled in measurement.
const QHash<QString, Range> &measurementNumbers()
{
    static const QHash<QString, Range> numbers{
        // The counter rollover: an unsigned 32-bit count, at most 4294967280.
        {QStringLiteral("ROLLOVER"), {true, 0, 4294967280.0}},
        {QStringLiteral("RIGHT DIGITS"), {true, 0, 7}},
        {QStringLiteral("SUBSAMPLES"), {true, 1, 1000}},
        {QStringLiteral("SPEED INDEX"), {true, 1, 32}},
        {QStringLiteral("DIRECTION INDEX"), {true, 1, 32}},
        {QStringLiteral("WARMUP"), {true, 0, 254}},
        {QStringLiteral("META INDEX"), {true, 1, 32}},
        {QStringLiteral("ACCU RESET MONTH"), {true, 1, 12}},
        {QStringLiteral("ACCU RESET DAY"), {true, 1, 31}},
        {QStringLiteral("ACCU RESET HOUR"), {true, 0, 23}},
        {QStringLiteral("MODBUS DEVICE ID"), {true, 1, 247}},
        {QStringLiteral("MODBUS REG NUMBER"), {true, 1, 65534}},
        {QStringLiteral("MODBUS TIMEOUT"), {true, 1, 90}},
        {QStringLiteral("MODBUS RETRIES"), {true, 0, 10}},
        {QStringLiteral("SAMPLING INTERVAL"), {false, 0.1, 86400}},
        {QStringLiteral("SLOPE"), {false, -kRealLimit, kRealLimit}},
        {QStringLiteral("OFFSET"), {false, -kRealLimit, kRealLimit}},
        {QStringLiteral("ALARM 1 THRESHOLD"), {false, -kRealLimit, kRealLimit}},
        {QStringLiteral("ALARM 2 THRESHOLD"), {false, -kRealLimit, kRealLimit}},
        {QStringLiteral("ALARM 3 THRESHOLD"), {false, -kRealLimit, kRealLimit}},
        {QStringLiteral("ALARM DEADBAND"), {false, -kRealLimit, kRealLimit}},
        {QStringLiteral("LOG ERROR VALUE"), {false, -kRealLimit, kRealLimit}},
    };
    return numbers;
}

// Maps a setting to the identifier of its list, not to the list's entries: those depend on station
// type and firmware and are built in measurement at each call. Several settings may share a list,
// as the three alarm types do.
const QHash<QString, List> &measurementChoices()
{
    static const QHash<QString, List> choices{
        {QStringLiteral("MEAS TYPE"), List::MeasurementTypes},
        {QStringLiteral("SDI-12 ADDRESS"), List::Sdi12Addresses},
        {QStringLiteral("RESULT"), List::AveragingResults},
        {QStringLiteral("ANALOG TYPE"), List::AnalogTypes},
        {QStringLiteral("INPUT RANGE"), List::InputRanges},
        {QStringLiteral("WIND RESULT"), List::WindResults},
        {QStringLiteral("DIGITAL TYPE"), List::DigitalTypes},
        {QStringLiteral("DC HIGH OR AC LOW"), List::DcHighOrAcLowTypes},
        {QStringLiteral("SDI-12 PORT"), List::Sdi12Ports},
        {QStringLiteral("MODBUS REG TYPE"), List::ModbusRegTypes},
        {QStringLiteral("MODBUS VALUE"), List::ModbusValues},
        {QStringLiteral("MODBUS MSW"), List::ModbusMSWs},
        {QStringLiteral("ALARM 1 TYPE"), List::AlarmTypes},
        {QStringLiteral("ALARM 2 TYPE"), List::AlarmTypes},
        {QStringLiteral("ALARM 3 TYPE"), List::AlarmTypes},
        {QStringLiteral("ALARM TX MODE"), List::AlarmTxModes},
        {QStringLiteral("ALARM LOGGING"), List::AlarmLoggingTypes},
        {QStringLiteral("ALARM ROC INTERVAL"), List::AlarmROCIntervals},
    };
    return choices;
}

// The match is exact and case-sensitive, so the name must already be in capitals and without its
// "M<n> " prefix.
bool isSwitch(const QString &name)
{
    static const QStringList switches{QStringLiteral("ACTIVE"),      QStringLiteral("DEBOUNCE"),
                                      QStringLiteral("USE EQUATION"), QStringLiteral("USE SCRIPT"),
                                      QStringLiteral("DETAILS"),     QStringLiteral("LOG READING")};
    return switches.contains(name);
}

// The telemetry page's check boxes.
bool isTransmitterSwitch(const QString &name)
{
    static const QStringList switches{
        QStringLiteral("ENABLE"), QStringLiteral("CUSTOM SCRIPT FORMAT"), QStringLiteral("SECURE"),
        QStringLiteral("WINDOW CENTERING ENABLE"), QStringLiteral("CIRCULAR BUFFER ENABLE"),
        QStringLiteral("CIMEL ENABLE"), QStringLiteral("USE SHEF CODES"), QStringLiteral("APPEND BATT"),
        QStringLiteral("APPEND LAT LONG"), QStringLiteral("APPEND POWER"), QStringLiteral("APPEND STATION NAME"),
        QStringLiteral("APPEND TEMP DURING LAST TX"), QStringLiteral("APPEND TX TIME"),
        QStringLiteral("APPEND SERIAL NO"), QStringLiteral("APPEND TX COUNT"),
        QStringLiteral("APPEND DEBUG PIC DISC"), QStringLiteral("DUMB LOGGER MODE"),
        QStringLiteral("SKIP FIRST MISSING"), QStringLiteral("RETRANSMIT")};
    return switches.contains(name);
}

// Transmitter settings with the same numeric limits in every slot and firmware. POWER OUTPUT is
// the one real number among them; the rest take whole numbers.
const QHash<QString, Range> &transmitterNumbers()
{
    static const QHash<QString, Range> numbers{
        {QStringLiteral("CHANNEL"), {true, 0, kChannelLimit}},
        {QStringLiteral("SCD CHANNEL"), {true, 0, kChannelLimit}},
        {QStringLiteral("NUMBER OF TXS PER BURST"), {true, 1, 99}},
        {QStringLiteral("MAX FILES PER TX"), {true, 1, 254}},
        {QStringLiteral("FILE EXPIRY PERIOD"), {true, 1, 65500}},
        {QStringLiteral("BYTES TO TX AT A TIME"), {true, 0, 60000}},
        {QStringLiteral("SERVER PORT"), {true, 0, 65534}},
        {QStringLiteral("POWER OUTPUT"), {false, 0, 25}},
    };
    return numbers;
}

// The Other Setup page's choice lists, marked for translation in the page's context, where its lists show them.
const QStringList &outputControls()
{
    // The macro only marks the texts for the translation tools and leaves them as they are, so the
    // rule is given these English words whatever language the page shows.
    static const QStringList list{QT_TRANSLATE_NOOP("TKYQV3OtherSetup", "Manual"),
                                  QT_TRANSLATE_NOOP("TKYQV3OtherSetup", "Alarm In Only"),
                                  QT_TRANSLATE_NOOP("TKYQV3OtherSetup", "Alarm In And Out")};
    return list;
}

// Shared by the RS485 and RS232 parity settings, so a change here reaches both.
const QStringList &parities()
{
    static const QStringList list{QT_TRANSLATE_NOOP("TKYQV3OtherSetup", "None"),
                                  QT_TRANSLATE_NOOP("TKYQV3OtherSetup", "Odd"),
                                  QT_TRANSLATE_NOOP("TKYQV3OtherSetup", "Even")};
    return list;
}

// Finished rules by key, possible because no station-level limit depends on type, firmware or
// slot. Keys must be entered in capitals, since station raises the case of what it looks up; an
// entry in mixed case would never be found.
const QHash<QString, TSetupValueRule> &stationRules()
{
    const TSetupValueRule onOff = TSetupValueRule::onOff();
    // Zero is accepted here, unlike in the measurement setting MODBUS DEVICE ID, whose range
    // starts at 1.
    const TSetupValueRule deviceId = TSetupValueRule::whole(0, 247);
    const TSetupValueRule delay = TSetupValueRule::whole(0, 1999);
    // The message intervals: a minute to a day.
    const TSetupValueRule msgInterval = TSetupValueRule::time(QStringLiteral("00:01:00"), QStringLiteral("24:00:00"));
    // The pattern allows one plus sign, at the front only, and then digits alone. Both parts are
    // optional, so an empty text matches it too, while blanks or dashes between the digits do not.
    const TSetupValueRule phone = TSetupValueRule::strictText(15, QStringLiteral("\\+?[0-9]*"));
    static const QHash<QString, TSetupValueRule> table{
        {QStringLiteral("WIFI ENABLE"), onOff},
        {QStringLiteral("WIFI ALWAYS ON"), onOff},
        {QStringLiteral("WIFI SECURITY ENABLE"), onOff},
        {QStringLiteral("IRIDIUM ENABLE"), onOff},
        {QStringLiteral("IRIDIUM LISTENING"), onOff},
        {QStringLiteral("IRIDIUM MSG INTERVAL"), msgInterval},
        {QStringLiteral("CELL ENABLE"), onOff},
        {QStringLiteral("ACCEPT TCPIP CONNECTS"), onOff},
        {QStringLiteral("ACCEPT SMS"), onOff},
        {QStringLiteral("CELL LISTENING"), onOff},
        {QStringLiteral("CELL SMS LISTENING ONLY"), onOff},
        {QStringLiteral("CELL MSG INTERVAL"), msgInterval},
        {QStringLiteral("CELL NOTIFICATIONS ENABLE"), onOff},
        {QStringLiteral("NOTIFY ON BOOT"), onOff},
        {QStringLiteral("NOTIFY ON RECORDING"), onOff},
        {QStringLiteral("NOTIFY ON ALARM"), onOff},
        {QStringLiteral("NOTIFY ON TX FAIL"), onOff},
        {QStringLiteral("NOTIFY ON SDI ERROR"), onOff},
        {QStringLiteral("NOTIFY ON MEAS ERROR"), onOff},
        {QStringLiteral("NOTIFY ON ANY ERROR"), onOff},
        {QStringLiteral("SMS NOTIFY PHONE A"), phone},
        {QStringLiteral("SMS NOTIFY PHONE B"), phone},
        {QStringLiteral("WHITELIST ENABLE"), onOff},
        // The cell modem's texts: the page's fields cut a longer one to these lengths.
        {QStringLiteral("CELL APN"), TSetupValueRule::text(47, false)},
        {QStringLiteral("CELL SIM PIN"), TSetupValueRule::text(11, false)},
        {QStringLiteral("CELL USERNAME"), TSetupValueRule::text(47, false)},
        {QStringLiteral("CELL PASSWORD"), TSetupValueRule::text(47, false)},
        {QStringLiteral("LOG DAILY VALUES"), onOff},
        {QStringLiteral("QUAVON BACKUP"), onOff},
        {QStringLiteral("OUTPUT1 CONTROL"), TSetupValueRule::choice(outputControls())},
        {QStringLiteral("OUTPUT2 CONTROL"), TSetupValueRule::choice(outputControls())},
        {QStringLiteral("MODBUS CELL SLAVE ENABLE"), onOff},
        {QStringLiteral("MODBUS CELL ENABLE"), onOff},
        {QStringLiteral("MODBUS CELL DEVICE ID"), deviceId},
        {QStringLiteral("MODBUS RS485 PARITY"), TSetupValueRule::choice(parities())},
        {QStringLiteral("MODBUS RS485 SLAVE ENABLE"), onOff},
        {QStringLiteral("MODBUS RS485 ENABLE"), onOff},
        {QStringLiteral("MODBUS RS485 SLAVE DEVICE ID"), deviceId},
        {QStringLiteral("MODBUS RS485 DEVICE ID"), deviceId},
        {QStringLiteral("MODBUS RS485 SLAVE DELAY BEFORE TX"), delay},
        {QStringLiteral("MODBUS RS485 DELAY BEFORE TX"), delay},
        {QStringLiteral("MODBUS RS485 SLAVE DELAY AFTER TX"), delay},
        {QStringLiteral("MODBUS RS485 DELAY AFTER TX"), delay},
        {QStringLiteral("MODBUS RS232 PARITY"), TSetupValueRule::choice(parities())},
        {QStringLiteral("MODBUS RS232 SLAVE ENABLE"), onOff},
        {QStringLiteral("MODBUS RS232 SLAVE DEVICE ID"), deviceId},
        {QStringLiteral("MODBUS RS232 SLAVE DELAY BEFORE TX"), delay},
        {QStringLiteral("MODBUS RS232 SLAVE DELAY AFTER TX"), delay},
        // PREF1 and PREF2 take 0 to 5, as the page's fields do.
        {QStringLiteral("PREF1"), TSetupValueRule::real(0, 5)},
        {QStringLiteral("PREF2"), TSetupValueRule::real(0, 5)},
        {QStringLiteral("CELL TIME SYNC ENABLE"), onOff},
    };
    return table;
}

TSetupValueRule numberRule(const Range &r)
{
    return r.whole ? TSetupValueRule::whole(r.min, r.max) : TSetupValueRule::real(r.min, r.max);
}

} // namespace

// The names in the groups below do not overlap, so the order of the checks does not affect the
// result today. The first hit wins, though: a name added to two groups would follow the earlier
// one.
TSetupValueRule TQV3ValueRules::measurement(const QString &name, const QString &stationType,
                                            const TFirmwareVersion &firmware)
{
    // Every call returns the same static table, which is what allows an iterator from one call to
    // be compared with the end from another.
    const auto number = measurementNumbers().constFind(name);
    if (number != measurementNumbers().constEnd())
        return numberRule(*number);
    // The upper limit is asked for at each call, so it follows the firmware passed in.
    if (name == QLatin1String("SDI-12 PARAM"))
        return TSetupValueRule::whole(1, TQV3MeasurementChoices::sdi12ParamMax(firmware));
    // An interval may last a full day, hence 24:00:00, which is not a time of day.
    if (name == QLatin1String("MEAS INTERVAL"))
        return TSetupValueRule::time(QStringLiteral("00:00:01"), QStringLiteral("24:00:00"));
    // The second argument true keeps a label to printable ASCII; the equation below passes false.
    if (name == QLatin1String("LABEL"))
        return TSetupValueRule::text(kMaxLabelLength, true);
    if (name == QLatin1String("EQUATION"))
        return TSetupValueRule::text(kMaxEquationLength, false);
    if (isSwitch(name))
        return TSetupValueRule::onOff();
    const auto choice = measurementChoices().constFind(name);
    // The list is built anew for the given type and firmware, so a rule fetched before the
    // firmware was known should be fetched again afterwards.
    if (choice != measurementChoices().constEnd())
        return TSetupValueRule::choice(TQV3MeasurementChoices::build(*choice, stationType, firmware));
    // Names in none of the groups, such as SCRIPT FUNCTION, end here and stay unrestricted.
    return TSetupValueRule();
}

// The slot matters only for the scheduled interval and the radio only for the sensor cutoff
// offset; the other rules follow from the name alone.
TSetupValueRule TQV3ValueRules::transmitter(const QString &name, int slot, const TFirmwareVersion &firmware,
                                            bool environmentalSatellite)
{
    const auto number = transmitterNumbers().constFind(name);
    if (number != transmitterNumbers().constEnd())
        return numberRule(*number);
    const auto span = [](const char *min, const char *max) {
        return TSetupValueRule::time(QLatin1String(min), QLatin1String(max));
    };
    // This is a time of day, so it ends at 23:59:59, whereas the intervals below may reach
    // 24:00:00.
    if (name == QLatin1String("SCHEDULED TIME"))
        return span("00:00:00", "23:59:59");
    if (name == QLatin1String("SCHEDULED INTERVAL")) {
        // TX2 may run without a schedule floor; the other slots' floor dropped to one minute in 8.33 r3327.
        if (slot == 2)
            return span("00:00:00", "24:00:00");
        // The comparison is strict, so 3326 stands for "from r3327 on". 8.33 r3326 gets the
        // two-minute floor, 8.33 r3327 and 8.34 r1 the one-minute floor. Unknown firmware also
        // passes isAfter and gets the wider range.
        return firmware.isAfter(833, 3326) ? span("00:01:00", "24:00:00") : span("00:02:00", "24:00:00");
    }
    if (name == QLatin1String("ALARM INTERVAL"))
        return span("00:00:00", "24:00:00");
    if (name == QLatin1String("BURST INTERVAL"))
        return span("00:00:05", "24:00:00");
    if (name == QLatin1String("WINDOW LENGTH"))
        return span("00:00:01", "00:01:48");
    // Only the lower limit follows the radio. A caller that leaves the flag at its default false
    // gets the wider range, starting at zero.
    if (name == QLatin1String("SENSOR CUTOFF OFFSET"))
        return environmentalSatellite ? span("00:01:00", "01:00:00") : span("00:00:00", "01:00:00");
    if (isTransmitterSwitch(name))
        return TSetupValueRule::onOff();
    // Texts the station keeps at a fixed length: a longer one is cut, as the page's fields cut it (a label keeps
    // printable ASCII only).
    if (name == QLatin1String("LABEL"))
        return TSetupValueRule::text(kMaxLabelLength, true);
    if (name == QLatin1String("MAIN SERVER") || name == QLatin1String("BACKUP SERVER"))
        return TSetupValueRule::text(kMaxServerLength, false);
    if (name == QLatin1String("FTP PATH"))
        return TSetupValueRule::text(kMaxFtpPathLength, false);
    if (name == QLatin1String("SERVER PATH"))
        return TSetupValueRule::text(kMaxServerPathLength, false);
    // FORMAT FUNCTION, for one, has no rule and ends here.
    return TSetupValueRule();
}

TSetupValueRule TQV3ValueRules::station(const QString &key)
{
    // QHash::value returns a default-made rule for an absent key, so unknown settings need no
    // check of their own. "Pref1" finds PREF1 because the case is raised first.
    return stationRules().value(key.toUpper());
}

// The measurement number is dropped because no measurement limit depends on it; the transmitter
// number is passed on because slot 2 has its own interval floor.
TSetupValueRule TQV3ValueRules::forKey(const QString &key, const QString &stationType,
                                       const TFirmwareVersion &firmware)
{
    // Digits must follow the letters directly, then one space. "M3 ALARM 1 TYPE" splits into M, 3
    // and "ALARM 1 TYPE", while "MODBUS RS485 PARITY" does not match, although it begins with M,
    // and so stays a station key.
    static const QRegularExpression indexed(QStringLiteral("^(M|TX)(\\d+) (.+)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = indexed.match(key);
    // Keys with other prefixes, such as "S1 ACTIVE", also go this way; the station table has no
    // entry for them, so they take any value.
    if (!m.hasMatch())
        return station(key);
    // The pattern ignores case but the tables do not, so without this "m3 slope" would match and
    // yet find no rule.
    const QString name = m.captured(3).toUpper();
    // An imported file is checked line by line, before its radio types are in force: the sensor cutoff offset
    // is held to the range every radio takes.
    return m.captured(1).compare(QLatin1String("M"), Qt::CaseInsensitive) == 0
        ? measurement(name, stationType, firmware)
        : transmitter(name, m.captured(2).toInt(), firmware);
}
