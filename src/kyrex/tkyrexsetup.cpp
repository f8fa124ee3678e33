/*
 * Table-driven setup of one station type: two tables give each key its default text and way of
 * comparing, and two more say when a key must be sent although it stands at its default.
 * setDefaults expands the tables into a map, the kind sets tell the base class how to compare, and
 * applyValue decides which incoming keys get in. getSetupCommands then writes the lines in a fixed
 * order, with mustSendKey judging a key by the current values of other keys. The rule index, the
 * schema set and the filled defaults are static, so all instances share them; m_pass holds a
 * remembered measurement switch only while the commands are written.
 */
#include "tkyrexsetup.h"

#include "tappsettings.h"
#include "tkyrexvaluerules.h"
#include "tstation.h"
#include "tstationrecordlink.h"

#include <QHash>
#include <QScopeGuard>
#include <QVector>

namespace {

// How two values of a key compare (see TNonDefaultsSetup::valuesEqual).
enum class Kind : quint8 { Text, Decimal, Integer, Exact };

// Where a default comes from when the table does not write it.
enum class Source : quint8 { Literal, MainServer, Apn, NumberedLabel };

// One row serves both key tables. In the station table the name is the whole key; in the
// measurement table it is the suffix, which mKey completes for each measurement, so a single row
// there stands for 16 keys.
struct KeyRow
{
    const char *name;
    // Used as it stands for a Literal row, replaced by the configured value for MainServer and
    // Apn, and used as the stem for NumberedLabel, where "Sense" becomes "Sense1" to "Sense16".
    const char *value;
    // Decimal, Integer and Exact each feed one of the kind sets. Text feeds none and is what
    // remains, so a number-like value of kind Text, such as "LISTEN PORT", compares as text:
    // "3001" and "03001" differ.
    Kind kind;
    // The initializer lets rows with a fixed default leave the fourth entry out.
    Source source = Source::Literal;
};

// Station-wide keys, in the order setDefaults enters them.
const KeyRow kStationKeys[] = {
    {"STATION NAME", "Kyrex", Kind::Exact},
    {"LOG DAILY VALUES", "On", Kind::Text},
    {"OUTPUT1 CONTROL", "Manual", Kind::Text},
    {"WIFI ENABLE", "On", Kind::Text},
    {"WIFI ALWAYS ON", "Off", Kind::Text},
    {"QUAVON BACKUP", "Off", Kind::Text},
    {"LOCAL TIME OFFSET", "0", Kind::Integer},
    {"TX ENABLE", "Off", Kind::Text},
    {"TX MODE", "Internet Only", Kind::Text},
    {"FTP PATH", "", Kind::Exact},
    {"TX PROTOCOL", "Nimbrel Cloud", Kind::Text},
    {"TX FORMAT", "Pseudobinary C", Kind::Text},
    {"DATE FORMAT", "YYYY/MM/DD", Kind::Text},
    {"TX TIME", "00:00:30", Kind::Text},
    {"TX INTERVAL", "00:15:00", Kind::Text},
    {"MSG INTERVAL", "24:00:00", Kind::Text},
    {"TX ALARM DATA", "Single Meas", Kind::Text},
    {"SMS TX PHONE A", "", Kind::Text},
    {"SMS TX PHONE B", "", Kind::Text},
    {"SMS TX PHONE C", "", Kind::Text},
    {"SMS NOTIFY ENABLE", "Off", Kind::Text},
    {"SMS NOTIFY PHONE A", "", Kind::Text},
    {"SMS NOTIFY PHONE B", "", Kind::Text},
    {"MAIN SERVER", "", Kind::Text, Source::MainServer},
    {"BACKUP SERVER", "", Kind::Text},
    {"SERVER PORT", "15001", Kind::Integer},
    // User names and passwords compare exactly: a change of letter case is a change the station must get.
    {"SERVER USERNAME", "", Kind::Exact},
    {"SERVER PASSWORD", "", Kind::Exact},
    {"MAIN SERVER2", "", Kind::Text},
    {"BACKUP SERVER2", "", Kind::Text},
    {"SERVER PORT2", "15001", Kind::Integer},
    {"SERVER USERNAME2", "", Kind::Exact},
    {"SERVER PASSWORD2", "", Kind::Exact},
    {"MAIN SERVER3", "", Kind::Text},
    {"BACKUP SERVER3", "", Kind::Text},
    {"SERVER PORT3", "15001", Kind::Integer},
    {"SERVER USERNAME3", "", Kind::Exact},
    {"SERVER PASSWORD3", "", Kind::Exact},
    {"APN", "", Kind::Text, Source::Apn},
    {"MODEM USERNAME", "", Kind::Exact},
    {"MODEM PASSWORD", "", Kind::Exact},
    {"SIM PIN", "", Kind::Exact},
    {"LISTENING", "Off", Kind::Text},
    {"SMS LISTENING ONLY", "Off", Kind::Text},
    {"LISTEN PORT", "3001", Kind::Text},
    {"RETRANSMIT", "On", Kind::Text},
    {"MAX TX TIME", "10", Kind::Integer},
    {"MODBUS RS485 PROTOCOL", "RTU", Kind::Text},
    {"MODBUS RS485 BAUDRATE", "9600", Kind::Text},
    {"MODBUS RS485 PARITY", "Even", Kind::Text},
    {"MODBUS RS485 ENABLE", "Off", Kind::Text},
    {"MODBUS RS485 DEVICE ID", "1", Kind::Text},
    {"MODBUS RS485 DELAY BEFORE TX", "100", Kind::Integer},
    {"MODBUS RS485 DELAY AFTER TX", "10", Kind::Integer},
    {"MODBUS CELL ENABLE", "Off", Kind::Text},
    {"MODBUS CELL PROTOCOL", "TCP", Kind::Text},
    {"MODBUS CELL DEVICE ID", "1", Kind::Text},
    {"RECORDING", "Off", Kind::Text},
};
// A row added or removed here must go with a change of the constant in the header, or the build
// stops. The same holds for the measurement table below.
static_assert(sizeof(kStationKeys) / sizeof(kStationKeys[0]) == TKyrexSetup::kStationKeyCount, "station keys");

// Keys of one measurement ("M<n> " + suffix), in the order setDefaults enters them.
const KeyRow kMeasurementKeys[] = {
    {"ACTIVE", "Off", Kind::Text},
    {"LABEL", "Sense", Kind::Exact, Source::NumberedLabel},
    {"RIGHT DIGITS", "4", Kind::Text},
    {"MEAS INTERVAL", "00:15:00", Kind::Text},
    {"MEAS TIME", "00:00:00", Kind::Text},
    {"AVERAGING TIME", "00:00:00", Kind::Text},
    {"SAMPLING INTERVAL", "0.000000", Kind::Decimal},
    {"SUBSAMPLES", "1", Kind::Text},
    {"RESULT", "Average", Kind::Text},
    {"LOGGING INTERVAL", "00:00:00", Kind::Text},
    {"LOG ERROR VALUE", "-99999.000000", Kind::Decimal},
    {"DETAILS", "Off", Kind::Text},
    {"MEAS TYPE", "SDI-12", Kind::Text},
    {"SDI-12 ADDRESS", "0", Kind::Exact},
    {"SDI-12 COMMAND", "M!", Kind::Exact},
    {"SDI-12 PARAM", "1", Kind::Text},
    {"SDI-12 OVER RS-485", "Off", Kind::Text},
    {"ANALOG TYPE", "0-5V A", Kind::Text},
    {"INPUT RANGE", "-39 to +39mV", Kind::Text},
    {"WARMUP", "0", Kind::Integer},
    {"WIND TYPE", "Wind Dir Analog", Kind::Text},
    {"WIND AVERAGING", "Scalar", Kind::Text},
    {"META INDEX", "1", Kind::Text},
    {"DIGITAL TYPE", "Level 1", Kind::Text},
    {"DEBOUNCE", "On", Kind::Text},
    {"ROLLOVER", "0", Kind::Text},
    {"TIMEOUT", "980", Kind::Integer},
    {"MODBUS DEVICE ID", "1", Kind::Integer},
    {"MODBUS REG TYPE", "Holding", Kind::Text},
    {"MODBUS REG NUMBER", "1", Kind::Integer},
    {"MODBUS VALUE", "Short", Kind::Text},
    {"MODBUS MSW", "Low Reg", Kind::Text},
    {"MODBUS TIMEOUT", "2", Kind::Integer},
    {"MODBUS RETRIES", "3", Kind::Integer},
    {"SLOPE", "1.000000", Kind::Decimal},
    {"OFFSET", "0.000000", Kind::Decimal},
    {"USE EQUATION", "Off", Kind::Text},
    {"EQUATION", "", Kind::Text},
    {"ALARM 1 TYPE", "Off", Kind::Text},
    {"ALARM 1 THRESHOLD", "1.0", Kind::Decimal},
    {"ALARM 2 TYPE", "Off", Kind::Text},
    {"ALARM 2 THRESHOLD", "1.0", Kind::Decimal},
    {"ALARM 3 TYPE", "Off", Kind::Text},
    {"ALARM 3 THRESHOLD", "1.0", Kind::Decimal},
    {"ALARM TX MODE", "Tx In Only", Kind::Text},
    {"ALARM ROC INTERVAL", "Since Last Meas", Kind::Text},
    {"ALARM DEADBAND", "0.0", Kind::Decimal},
    {"ALARM LOGGING", "Every Reading", Kind::Text},
    {"TX DATA CONTENT", "All Logged", Kind::Text},
    {"TX DATA TIME", "00:00:00", Kind::Text},
    {"TX DATA INTERVAL", "00:15:00", Kind::Text},
};
// With 58 station keys, 51 suffixes and 16 measurements the schema comes to 58 + 16 * 51 = 874
// keys.
static_assert(sizeof(kMeasurementKeys) / sizeof(kMeasurementKeys[0]) == TKyrexSetup::kMeasurementKeyCount,
              "measurement keys");

// --- When a station-wide key is written at its default --------------------------------------------------
enum class StationWhen : quint8 {
    // Sent even at the default, whatever the other keys hold.
    Always,
    WifiOn,               // on("WIFI ENABLE")
    Transmitting,         // on("TX ENABLE")
    CellTransmitting,     // a cellular type, transmitting
    CellInternet,         // cellular, transmitting, "TX MODE" contains "Internet" (letter case significant)
    MisFormat,            // transmitting, "TX FORMAT" is "MIS" in any case
    Rs485On,              // on("MODBUS RS485 ENABLE")
    CellModbusOn,         // on("MODBUS CELL ENABLE")
};

// A rule matters only for a key that still holds its default; a key that differs from it is
// written without one.
struct StationRule
{
    const char *key;
    StationWhen when;
};

// The rows are read through a hash, so their order means nothing here, unlike in the measurement
// rules. The order of the lines sent comes from getSetupCommands.
const StationRule kStationRules[] = {
    {"STATION NAME", StationWhen::Always},
    {"LOG DAILY VALUES", StationWhen::Always},
    {"OUTPUT1 CONTROL", StationWhen::Always},
    {"WIFI ENABLE", StationWhen::Always},
    {"QUAVON BACKUP", StationWhen::Always},
    {"LOCAL TIME OFFSET", StationWhen::Always},
    {"WIFI ALWAYS ON", StationWhen::WifiOn},
    {"TX ENABLE", StationWhen::Always},
    {"TX MODE", StationWhen::CellTransmitting},
    {"TX PROTOCOL", StationWhen::CellInternet},
    {"TX FORMAT", StationWhen::Transmitting},
    {"DATE FORMAT", StationWhen::MisFormat},
    {"TX TIME", StationWhen::Transmitting},
    {"TX INTERVAL", StationWhen::Transmitting},
    {"MSG INTERVAL", StationWhen::Transmitting},
    {"TX ALARM DATA", StationWhen::Transmitting},
    {"RETRANSMIT", StationWhen::Transmitting},
    {"MAX TX TIME", StationWhen::Transmitting},
    {"MAIN SERVER", StationWhen::CellTransmitting},
    {"MAIN SERVER2", StationWhen::CellTransmitting},
    {"MAIN SERVER3", StationWhen::CellTransmitting},
    {"BACKUP SERVER", StationWhen::CellTransmitting},
    {"BACKUP SERVER2", StationWhen::CellTransmitting},
    {"BACKUP SERVER3", StationWhen::CellTransmitting},
    {"SERVER PORT", StationWhen::CellTransmitting},
    {"SERVER PORT2", StationWhen::CellTransmitting},
    {"SERVER PORT3", StationWhen::CellTransmitting},
    {"SERVER USERNAME", StationWhen::CellTransmitting},
    {"SERVER USERNAME2", StationWhen::CellTransmitting},
    {"SERVER USERNAME3", StationWhen::CellTransmitting},
    {"SERVER PASSWORD", StationWhen::CellTransmitting},
    {"SERVER PASSWORD2", StationWhen::CellTransmitting},
    {"SERVER PASSWORD3", StationWhen::CellTransmitting},
    {"FTP PATH", StationWhen::CellTransmitting},
    {"LISTENING", StationWhen::Transmitting},
    {"SMS LISTENING ONLY", StationWhen::CellTransmitting},
    {"LISTEN PORT", StationWhen::CellTransmitting},
    {"SMS TX PHONE A", StationWhen::CellTransmitting},
    {"SMS TX PHONE B", StationWhen::CellTransmitting},
    {"SMS TX PHONE C", StationWhen::CellTransmitting},
    {"SMS NOTIFY ENABLE", StationWhen::CellTransmitting},
    {"SMS NOTIFY PHONE A", StationWhen::CellTransmitting},
    {"SMS NOTIFY PHONE B", StationWhen::CellTransmitting},
    {"APN", StationWhen::CellTransmitting},
    {"MODEM USERNAME", StationWhen::CellTransmitting},
    {"MODEM PASSWORD", StationWhen::CellTransmitting},
    {"SIM PIN", StationWhen::CellTransmitting},
    {"MODBUS RS485 PROTOCOL", StationWhen::Always},
    {"MODBUS RS485 BAUDRATE", StationWhen::Always},
    {"MODBUS RS485 PARITY", StationWhen::Always},
    {"MODBUS RS485 ENABLE", StationWhen::Always},
    {"MODBUS RS485 DEVICE ID", StationWhen::Rs485On},
    {"MODBUS RS485 DELAY BEFORE TX", StationWhen::Rs485On},
    {"MODBUS RS485 DELAY AFTER TX", StationWhen::Rs485On},
    {"MODBUS CELL ENABLE", StationWhen::Always},
    {"MODBUS CELL PROTOCOL", StationWhen::CellModbusOn},
    {"MODBUS CELL DEVICE ID", StationWhen::CellModbusOn},
    {"RECORDING", StationWhen::Always},
};

// --- When a measurement key is written at its default ----------------------------------------------------
// Each condition includes "the measurement is active" unless it is Always.
enum class MeasWhen : quint8 {
    // Used by "ACTIVE" alone: the station must also be told that a measurement is off.
    Always,
    Active,
    Averaging,          // "AVERAGING TIME" is not exactly "00:00:00"
    AveragingSampled,   // averaging, and "SAMPLING INTERVAL" read as a number is not 0
    Wind,               // type contains "WIND"
    Analog,             // type contains "ANALOG", or wind with an analog wind type
    AnalogDiff,         // analog, and "ANALOG TYPE" contains "DIFF"
    Digital,            // type contains "DIGITAL"
    DigitalCounter,     // digital, and "DIGITAL TYPE" contains "COUNTER"
    Sdi,                // type contains "SDI-12", or wind with an SDI wind type
    SdiAnalogDigital,   // sdi, analog or digital
    Meta,               // type contains "META"
    Seametrics,         // type contains "SEAMETRICS"
    // Under the default "MODBUS VALUE" of "Short" the word order is left out even for a Modbus
    // measurement.
    ModbusMsw,          // modbus, and "MODBUS VALUE" contains neither "short" nor "discrete"
    Modbus,             // type contains "MODBUS"
    EquationOn,         // on("USE EQUATION")
    // Alarm n counts as set when its "ALARM n TYPE" does not contain "OFF" in any letter case, so
    // an empty type counts as set too.
    Alarm1,
    Alarm2,
    Alarm3,
    AnyAlarm,
    RateOfChange,       // an alarm type contains "ROC"
    Individual,         // "TX DATA CONTENT" contains "INDIVIDUAL"
};

// How a rule names its keys: by the exact suffix, or by words the suffix contains.
enum class Match : quint8 { Suffix, ContainsModbusMsw, ContainsModbus };

// The suffix is null for the two matches by contained words, so it may be read only after the
// match is known to be Match::Suffix.
struct MeasRule
{
    const char *suffix;
    MeasWhen when;
    Match match = Match::Suffix;
};

// Tested in this order; the first rule that names the key decides.
const MeasRule kMeasurementRules[] = {
    {"ACTIVE", MeasWhen::Always},
    {"MEAS TYPE", MeasWhen::Active},
    {"LABEL", MeasWhen::Active},
    {"RIGHT DIGITS", MeasWhen::Active},
    {"MEAS TIME", MeasWhen::Active},
    {"MEAS INTERVAL", MeasWhen::Active},
    {"AVERAGING TIME", MeasWhen::Active},
    {"SAMPLING INTERVAL", MeasWhen::Averaging},
    {"SUBSAMPLES", MeasWhen::AveragingSampled},
    {"RESULT", MeasWhen::Averaging},
    {"DETAILS", MeasWhen::Active},
    {"WIND TYPE", MeasWhen::Wind},
    {"WIND AVERAGING", MeasWhen::Wind},
    {"ANALOG TYPE", MeasWhen::Analog},
    {"INPUT RANGE", MeasWhen::AnalogDiff},
    {"DIGITAL TYPE", MeasWhen::Digital},
    {"ROLLOVER", MeasWhen::DigitalCounter},
    {"DEBOUNCE", MeasWhen::DigitalCounter},
    {"SDI-12 ADDRESS", MeasWhen::Sdi},
    {"SDI-12 COMMAND", MeasWhen::Sdi},
    {"SDI-12 PARAM", MeasWhen::Sdi},
    {"SDI-12 OVER RS-485", MeasWhen::Sdi},
    {"WARMUP", MeasWhen::SdiAnalogDigital},
    {"META INDEX", MeasWhen::Meta},
    {"TIMEOUT", MeasWhen::Seametrics},
    {nullptr, MeasWhen::ModbusMsw, Match::ContainsModbusMsw},
    {nullptr, MeasWhen::Modbus, Match::ContainsModbus},
    {"SLOPE", MeasWhen::Active},
    {"OFFSET", MeasWhen::Active},
    {"USE EQUATION", MeasWhen::Active},
    {"EQUATION", MeasWhen::EquationOn},
    {"ALARM 1 TYPE", MeasWhen::Active},
    {"ALARM 2 TYPE", MeasWhen::Active},
    {"ALARM 3 TYPE", MeasWhen::Active},
    {"ALARM 1 THRESHOLD", MeasWhen::Alarm1},
    {"ALARM 2 THRESHOLD", MeasWhen::Alarm2},
    {"ALARM 3 THRESHOLD", MeasWhen::Alarm3},
    {"ALARM TX MODE", MeasWhen::AnyAlarm},
    {"ALARM DEADBAND", MeasWhen::AnyAlarm},
    {"ALARM LOGGING", MeasWhen::AnyAlarm},
    {"ALARM ROC INTERVAL", MeasWhen::RateOfChange},
    {"LOGGING INTERVAL", MeasWhen::Active},
    {"LOG ERROR VALUE", MeasWhen::Active},
    {"TX DATA CONTENT", MeasWhen::Active},
    {"TX DATA TIME", MeasWhen::Individual},
    {"TX DATA INTERVAL", MeasWhen::Individual},
};

// The names must equal the keys of the station table letter for letter, since they are entered in
// the set as they stand.
const char *const kSecretKeys[] = {"SERVER PASSWORD", "SERVER PASSWORD2", "SERVER PASSWORD3", "MODEM PASSWORD",
                                   "SIM PIN"};

// Builds the full key of a measurement without a leading zero: 3 and "SLOPE" give "M3 SLOPE".
// Rules, defaults and schema all depend on this one spelling.
QString mKey(int n, const char *suffix)
{
    return QStringLiteral("M%1 %2").arg(n).arg(QLatin1String(suffix));
}

// For values, whose letter case the user or the station may vary; the keys themselves are matched
// with their case.
bool containsCi(const QString &text, const char *word)
{
    return text.contains(QLatin1String(word), Qt::CaseInsensitive);
}

// Built at the first call and only read afterwards. mustSendKey asks it for every key, so a hash
// takes the place of a walk through the table.
const QHash<QString, StationWhen> &stationRuleIndex()
{
    static const QHash<QString, StationWhen> index = [] {
        QHash<QString, StationWhen> h;
        for (const StationRule &rule : kStationRules) {
            // If a key stood twice in the table the first row would count, as it does in the
            // measurement rules.
            if (!h.contains(QLatin1String(rule.key)))
                h.insert(QLatin1String(rule.key), rule.when);
        }
        return h;
    }();
    return index;
}

// The full set of known keys, built once from the same two tables that give the defaults, so a key
// with a default is a schema key by construction.
const QSet<QString> &schemaKeys()
{
    static const QSet<QString> keys = [] {
        QSet<QString> s;
        for (const KeyRow &row : kStationKeys)
            s.insert(QLatin1String(row.name));
        for (int n = 1; n <= TKyrexSetup::kMeasurementCount; ++n) {
            for (const KeyRow &row : kMeasurementKeys)
                s.insert(mKey(n, row.name));
        }
        return s;
    }();
    return keys;
}

} // namespace

// The functions called here are virtual, but inside this constructor they reach this class's
// versions; the base constructor could not have called them. All three maps start from the same
// defaults, so a new object shows no difference between program and station.
TKyrexSetup::TKyrexSetup()
{
    setDefaults(programSetup);
    setDefaults(stationSetup);
    setDefaults(defaultSetup);
    getFloatKeys();
    getIntegerKeys();
    getTextKeys();
}

TKyrexSetup::~TKyrexSetup() = default;

// Both are asked by every setup read (through setDefaults): from the settings cache.
QString TKyrexSetup::defaultMainServer()
{
    // The second argument is the fallback for a setting that is not there. A changed setting is
    // noticed by the comparison in setDefaults at its next call.
    return TAppSettings::cachedValue(QStringLiteral("KyrexMainServerHost"), TAppSettings::makerServerHost())
        .toString();
}

QString TKyrexSetup::defaultApn()
{
    return TAppSettings::cachedValue(QStringLiteral("KyrexDefaultApn"), QStringLiteral("internet")).toString();
}

// Compares the whole name with its letter case. "Kyrex" and "IridiumVane" are not cellular, so
// rules such as CellTransmitting never hold for them.
bool TKyrexSetup::isCellularType(const QString &stationType)
{
    return stationType == QLatin1String("GPRSVane") || stationType == QLatin1String("CDMAVane")
        || stationType == QLatin1String("HSPAVane");
}

bool TKyrexSetup::isMeasurementKey(const QString &key)
{
    // "M", digits and a blank anywhere in the key, letter case ignored; asked for every key of a setup walk.
    for (int i = int(key.indexOf(QLatin1Char('M'), 0, Qt::CaseInsensitive)); i >= 0 && i + 2 < key.size();
         i = int(key.indexOf(QLatin1Char('M'), i + 1, Qt::CaseInsensitive))) {
        // For "M12 SLOPE" j runs from 1 to 3, where the blank is found, and the key is accepted.
        // "MODBUS CELL ENABLE" has no digit after its M, so the search goes on to the next M and
        // in the end fails.
        int j = i + 1;
        while (j < key.size() && key.at(j) >= QLatin1Char('0') && key.at(j) <= QLatin1Char('9'))
            ++j;
        if (j > i + 1 && j < key.size() && key.at(j) == QLatin1Char(' '))
            return true;
    }
    return false;
}

// The lookup heeds letter case and wants the whole key: "M16 SLOPE" is found, while "m16 slope",
// "M016 SLOPE" and "M17 SLOPE" are not.
bool TKyrexSetup::isSchemaKey(const QString &key)
{
    return schemaKeys().contains(key);
}

// Replaces the whole content of the map, so keys outside the schema that it held are gone
// afterwards and values must be applied after this call, not before.
void TKyrexSetup::setDefaults(Map &map)
{
    // Read once a call: every setup text read starts from the defaults. They rarely change between two reads,
    // so the last filling is handed out as a shared copy while the configured server and APN are the same.
    const QString mainServer = defaultMainServer();
    const QString apn = defaultApn();
    // One filling for all instances, kept without a lock, which is why calls must stay on the main
    // thread.
    static Map filled;
    static QString filledServer;
    static QString filledApn;
    // The empty test covers the first call. After that only a new server or APN causes a refill,
    // because every other default is a constant of the tables.
    if (filled.isEmpty() || filledServer != mainServer || filledApn != apn) {
        filled.clear();
        for (const KeyRow &row : kStationKeys) {
            QString value = QLatin1String(row.value);
            if (row.source == Source::MainServer)
                value = mainServer;
            else if (row.source == Source::Apn)
                value = apn;
            filled.insert(QLatin1String(row.name), value);
        }
        for (int n = 1; n <= kMeasurementCount; ++n) {
            for (const KeyRow &row : kMeasurementKeys) {
                QString value = QLatin1String(row.value);
                // The stem from the table gets the measurement's number: measurement 7 starts with
                // the label "Sense7".
                if (row.source == Source::NumberedLabel)
                    value += QString::number(n);
                filled.insert(mKey(n, row.name), value);
            }
        }
        // Every setup read from now on shares the filling, writing beside it only what it sets.
        filled.flatten();
        filledServer = mainServer;
        filledApn = apn;
    }
    map = filled;
}

namespace {

// Adds the keys of one kind to a set without clearing it first. A measurement row adds 16 keys,
// one for each measurement, so a row whose kind is changed moves all 16 at once.
void fillKindSet(QSet<QString> &set, Kind kind)
{
    for (const KeyRow &row : kStationKeys) {
        if (row.kind == kind)
            set.insert(QLatin1String(row.name));
    }
    for (int n = 1; n <= TKyrexSetup::kMeasurementCount; ++n) {
        for (const KeyRow &row : kMeasurementKeys) {
            if (row.kind == kind)
                set.insert(mKey(n, row.name));
        }
    }
}

} // namespace

// No station-wide row is Decimal, so this set holds measurement keys only: 8 suffixes times 16
// measurements, 128 keys.
void TKyrexSetup::getFloatKeys()
{
    fillKindSet(floatKeys, Kind::Decimal);
}

// Both tables contribute: 7 station-wide keys and 6 suffixes times 16 measurements, 103 keys.
void TKyrexSetup::getIntegerKeys()
{
    fillKindSet(integerKeys, Kind::Integer);
}

// These are the keys of kind Exact, not those of kind Text. A key of kind Text belongs in no set,
// and putting it here would make a mere change of letter case count as a difference.
void TKyrexSetup::getTextKeys()
{
    fillKindSet(textKeys, Kind::Exact);
}

void TKyrexSetup::getSecretKeys()
{
    for (const char *key : kSecretKeys)
        secretKeys.insert(QLatin1String(key));
}

// No key is refused for a station type at this point. The cellular distinction is made later, in
// mustSendKey, and there only for keys at their default.
bool TKyrexSetup::isKeyForStationType(const QString &)
{
    return true;
}

// A schema key, or one that stationSetup already holds, goes straight into the map. Any other is
// dropped when noteLeftOut says so or an import is running. noteLeftOut stands before m_importing
// on purpose: the other way round it would not be asked during an import, and the key would be
// missing from the list.
void TKyrexSetup::applyValue(Map &map, const QString &key, QStringView value)
{
    // A key outside the schema is the station's own (a newer firmware's) when the station reports it; from a
    // file it would go to the station as a command of its own choosing. The import's check lists it, so the user
    // is told what was left out.
    if (!isSchemaKey(key) && !stationSetup.contains(key) && (noteLeftOut(key) || m_importing)) {
        // Only the key is logged, never the value, which may be a password.
        qCDebug(lcStation).noquote() << "Ignoring irrelevant key during import:" << key;
        return;
    }
    map.insert(key, value);
}

// Tells whether a key must go out although it equals its default. The station rules are asked
// first, so a key named there never reaches the measurement rules; a key known to neither is not
// forced out.
bool TKyrexSetup::mustSendKey(const QString &key)
{
    const auto &index = stationRuleIndex();
    const auto it = index.constFind(key);
    if (it == index.constEnd()) {
        if (isMeasurementKey(key))
            return mustSendMeasurementKey(key);
        return false;
    }
    // Both conditions are functions so that a rule such as Always or WifiOn costs no lookup of the
    // transmitter switch or the station type.
    const auto transmitting = [this] { return isOn(QStringLiteral("TX ENABLE")); };
    const auto cellular = [] { return isCellularType(TStationRecordLink::currentStationType()); };
    switch (it.value()) {
    case StationWhen::Always:
        return true;
    case StationWhen::WifiOn:
        return isOn(QStringLiteral("WIFI ENABLE"));
    case StationWhen::Transmitting:
        return transmitting();
    case StationWhen::CellTransmitting:
        return cellular() && transmitting();
    case StationWhen::CellInternet:
        // The default "Internet Only" passes. The match heeds letter case, unlike the one for "TX
        // FORMAT" below, where "mis" is as good as "MIS".
        return cellular() && transmitting() && value(QStringLiteral("TX MODE")).contains(QLatin1String("Internet"));
    case StationWhen::MisFormat:
        return transmitting() && value(QStringLiteral("TX FORMAT")).toUpper() == QLatin1String("MIS");
    case StationWhen::Rs485On:
        return isOn(QStringLiteral("MODBUS RS485 ENABLE"));
    case StationWhen::CellModbusOn:
        return isOn(QStringLiteral("MODBUS CELL ENABLE"));
    }
    // Every enumerator returns above. The switch has no default branch, so a compiler that warns
    // about unhandled enumerators points here when one is added.
    return false;
}

// Makes the next measurement key look up its switch again. An empty block matches no measurement,
// because the prefix compared with it always holds at least the blank.
void TKyrexSetup::forgetBlockConditions()
{
    m_pass.block.clear();
}

bool TKyrexSetup::hasStationWideRule(const QString &key)
{
    return stationRuleIndex().contains(key);
}

// Finds the first rule that names the key's suffix, then tests that rule's condition on values of
// the same measurement. Nothing outside the measurement is read, which getSetupCommands relies on
// when it starts its block pass without any further keys.
bool TKyrexSetup::mustSendMeasurementKey(const QString &key)
{
    // The key is cut at its first blank, since suffixes hold blanks themselves: "M3 ALARM 1 TYPE"
    // gives the prefix "M3 " and the suffix "ALARM 1 TYPE". A key without a blank has no suffix
    // and is not sent.
    const int blank = key.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return false;
    const QString p = key.left(blank + 1);
    const QStringView suffix = QStringView(key).mid(blank + 1);
    // While the command text is written, a measurement's switch is looked up once for all its keys.
    const auto active = [&] {
        // Outside the writing of the commands values may change between two calls, so the switch
        // is read afresh each time and the remembered one is not touched.
        if (!m_pass.running)
            return isOn(p + QLatin1String("ACTIVE"));
        // The switch stays known as long as the keys come from the same measurement; the first key
        // of another one replaces it.
        if (m_pass.block != p) {
            m_pass.block = p;
            m_pass.active = isOn(p + QLatin1String("ACTIVE"));
        }
        return m_pass.active;
    };

    const MeasRule *rule = nullptr;
    for (const MeasRule &r : kMeasurementRules) {
        // "MODBUS MSW" satisfies both matches by words, so its narrower rule must stay in front of
        // the general one. Were they swapped, the word order would be sent for "Short" values as
        // well.
        const bool named = (r.match == Match::Suffix && suffix == QLatin1String(r.suffix))
            || (r.match == Match::ContainsModbusMsw && suffix.contains(QLatin1String("MODBUS"))
                && suffix.contains(QLatin1String("MSW")))
            || (r.match == Match::ContainsModbus && suffix.contains(QLatin1String("MODBUS")));
        if (!named)
            continue;
        // A Modbus key of a measurement that is no Modbus one falls through to the later rules.
        if (r.match != Match::Suffix
            && !(active() && containsCi(value(p + QLatin1String("MEAS TYPE")), "MODBUS")))
            continue;
        rule = &r;
        break;
    }
    // Modbus keys of an inactive or non-Modbus measurement end here too: the rules after the
    // Modbus ones name no suffix containing "MODBUS".
    if (!rule)
        return false;
    // Must come before the test of the switch, or the "ACTIVE" line of a measurement that is off
    // would be held back.
    if (rule->when == MeasWhen::Always)
        return true;
    if (!active())
        return false;

    // Only what the rule asks is looked up: each value is a lookup, and every key of a block passes here.
    const auto v = [&](const char *s) { return value(p + QLatin1String(s)); };
    const auto typeHas = [&](const char *word) { return containsCi(v("MEAS TYPE"), word); };
    const auto wind = [&] { return typeHas("WIND"); };
    // A wind measurement counts as analog or SDI by its wind type. With the default "Wind Dir
    // Analog" it therefore sends "ANALOG TYPE" but not the SDI-12 keys.
    const auto analog = [&] { return typeHas("ANALOG") || (wind() && containsCi(v("WIND TYPE"), "ANALOG")); };
    const auto sdi = [&] { return typeHas("SDI-12") || (wind() && containsCi(v("WIND TYPE"), "SDI")); };
    const auto digital = [&] { return typeHas("DIGITAL"); };
    // An exact text comparison, not a time: "0:00:00" would count as averaging.
    const auto averaging = [&] { return v("AVERAGING TIME") != QLatin1String("00:00:00"); };
    const auto alarm1 = [&] { return !containsCi(v("ALARM 1 TYPE"), "OFF"); };
    const auto alarm2 = [&] { return !containsCi(v("ALARM 2 TYPE"), "OFF"); };
    const auto alarm3 = [&] { return !containsCi(v("ALARM 3 TYPE"), "OFF"); };

    switch (rule->when) {
    case MeasWhen::Always:
    case MeasWhen::Active:
        return true;
    case MeasWhen::Averaging:
        return averaging();
    case MeasWhen::AveragingSampled:
        // Text that cannot be read as a number gives 0, so "SUBSAMPLES" is then left out, just as
        // with the default "0.000000".
        return averaging() && v("SAMPLING INTERVAL").toDouble() != 0.0;
    case MeasWhen::Wind:
        return wind();
    case MeasWhen::Analog:
        return analog();
    case MeasWhen::AnalogDiff:
        return analog() && containsCi(v("ANALOG TYPE"), "DIFF");
    case MeasWhen::Digital:
        return digital();
    case MeasWhen::DigitalCounter:
        return digital() && containsCi(v("DIGITAL TYPE"), "COUNTER");
    case MeasWhen::Sdi:
        return sdi();
    case MeasWhen::SdiAnalogDigital:
        // "WARMUP" goes with any of the three kinds. The default type "SDI-12" already satisfies
        // the first test.
        return sdi() || analog() || digital();
    case MeasWhen::Meta:
        return typeHas("META");
    case MeasWhen::Seametrics:
        return typeHas("SEAMETRICS");
    case MeasWhen::ModbusMsw:
        // Only a Modbus measurement that is active gets this far, since the rule was passed over
        // for others during the search.
        return !containsCi(v("MODBUS VALUE"), "short") && !containsCi(v("MODBUS VALUE"), "discrete");
    case MeasWhen::Modbus:
        return true; // checked above
    case MeasWhen::EquationOn:
        return isOn(p + QLatin1String("USE EQUATION"));
    case MeasWhen::Alarm1:
        return alarm1();
    case MeasWhen::Alarm2:
        return alarm2();
    case MeasWhen::Alarm3:
        return alarm3();
    case MeasWhen::AnyAlarm:
        return alarm1() || alarm2() || alarm3();
    case MeasWhen::RateOfChange:
        // Looks at all three alarms, because they share the one "ALARM ROC INTERVAL" key; a single
        // rate-of-change alarm is enough.
        return containsCi(v("ALARM 1 TYPE"), "ROC") || containsCi(v("ALARM 2 TYPE"), "ROC")
            || containsCi(v("ALARM 3 TYPE"), "ROC");
    case MeasWhen::Individual:
        return containsCi(v("TX DATA CONTENT"), "INDIVIDUAL");
    }
    return false;
}

// Writes the command text in a fixed order, each key in one place only: the station name, the 16
// measurements, the other keys, then the two switches. Values must not change while it runs,
// because the switch of the current measurement is remembered in m_pass.
QByteArray TKyrexSetup::getSetupCommands()
{
    m_pass = Pass{true, QString(), false};
    // Ends the pass on every way out, an exception included. If it stayed marked as running, later
    // calls of mustSendKey could answer from a remembered switch that no longer holds.
    const auto endPass = qScopeGuard([this] { m_pass = Pass(); });
    QString text = nonDefaultLine(QStringLiteral("STATION NAME"));
    // A measurement's rules ask its own values and nothing else.
    startBlockPass({});
    // Each measurement's keys in key order (keys are upper case), its ACTIVE key last.
    static const QStringList prefixes = [] {
        // The blank at the end belongs to the prefix: without it "M1" would also fit the keys of
        // measurements 10 to 16.
        QStringList out;
        for (int n = 1; n <= kMeasurementCount; ++n)
            out.append(QStringLiteral("M%1 ").arg(n));
        return out;
    }();
    // Built from the prefixes, so it must follow them, and the same index in both lists means the
    // same measurement: index 0 is "M1 " and "M1 ACTIVE".
    static const QStringList switches = [] {
        QStringList out;
        for (const QString &prefix : prefixes)
            out.append(prefix + QLatin1String("ACTIVE"));
        return out;
    }();
    for (int n = 0; n < kMeasurementCount; ++n)
        text += blockLines(prefixes.at(n), switches.at(n), true);
    // Shuts out what is written elsewhere in this function, so that no key goes out twice. Both
    // ways of collecting the remaining keys below use it.
    const auto isOther = [](const QString &key) {
        return key != QLatin1String("RECORDING") && key != QLatin1String("TX ENABLE")
            && key != QLatin1String("STATION NAME") && !isMeasurementKey(key);
    };
    // Outside the measurements a key at its default is sent only when a station rule names it: over the
    // defaults only those and the keys written need a look.
    QStringList keys;
    if (writtenAndNamedKeys([] { return stationRuleIndex().keys(); }, keys)) {
        for (const QString &key : qAsConst(keys)) {
            // A key named by a rule need not be in the map, so it is looked up before a line is
            // made of it.
            const auto it = programSetup.constFind(key);
            if (it != programSetup.cend() && isOther(key))
                text += nonDefaultLine(it);
        }
    } else {
        // The full walk, used when the short list cannot be had. The loop header does not advance
        // the iterator, because the body either steps by one or jumps past a whole measurement.
        for (auto it = programSetup.cbegin(); it != programSetup.cend();) {
            const QString &key = it.key();
            // Counting starts behind the first letter. "M12 SLOPE" stops at 3, so the prefix
            // skipped is its first 4 characters, "M12 "; "MAIN SERVER" stops at 1 and is treated
            // as an ordinary key.
            int digits = 1;
            while (digits < key.size() && key.at(digits) >= QLatin1Char('0') && key.at(digits) <= QLatin1Char('9'))
                ++digits;
            if (key.startsWith(QLatin1Char('M')) && digits > 1 && digits < key.size()
                && key.at(digits) == QLatin1Char(' ')) {
                // A measurement's keys sort together: the walk goes on after its last one.
                it = programSetup.pastPrefix(key.left(digits + 1));
                continue;
            }
            if (isOther(key))
                text += nonDefaultLine(it);
            ++it;
        }
    }
    // Transmission and recording are switched after all other settings have been written, so
    // neither starts on a half-changed setup because of the order of the lines.
    text += nonDefaultLine(QStringLiteral("TX ENABLE"));
    text += nonDefaultLine(QStringLiteral("RECORDING"));
    // The same encoding as every other setup text (stored, exported, imported), so what was typed is what goes.
    return settingBytes(text);
}

// Compares the setup to be sent with the station's and reports whether they differ in a value
// listed here. Other differences, such as a new "SLOPE" or "MAIN SERVER", give false.
bool TKyrexSetup::requiresCloudDecodeUpdate()
{
    if (!isCellularType(TStationRecordLink::currentStationType()))
        return false;
    const auto prog = [this](const QString &k) { return programSetup.value(k); };
    const auto stat = [this](const QString &k) { return stationSetup.value(k); };
    // Two comparisons are used: this one for words whose letter case carries no meaning, the plain
    // one below for passwords, the station name and numbers or times, where "4" and "04" count as
    // different.
    const auto upperDiffers = [&](const QString &k) { return prog(k).toUpper() != stat(k).toUpper(); };
    const auto differs = [&](const QString &k) { return prog(k) != stat(k); };

    const QString protocol = QStringLiteral("TX PROTOCOL");
    const QString enable = QStringLiteral("TX ENABLE");
    // One side using the protocol is enough, so a change to it and a change away from it both get
    // past this test. The same goes for the transmitter switch in the next one.
    if (prog(protocol).toUpper() != QLatin1String("NIMBREL CLOUD")
        && stat(protocol).toUpper() != QLatin1String("NIMBREL CLOUD"))
        return false;
    if (prog(enable).toUpper() != QLatin1String("ON") && stat(enable).toUpper() != QLatin1String("ON"))
        return false;

    if (upperDiffers(enable) || upperDiffers(protocol))
        return true;
    for (const char *k : {"SERVER PASSWORD", "SERVER PASSWORD2", "SERVER PASSWORD3"}) {
        if (differs(QLatin1String(k)))
            return true;
    }
    if (upperDiffers(QStringLiteral("TX FORMAT")))
        return true;
    for (int n = 1; n <= kMeasurementCount; ++n) {
        const QString active = mKey(n, "ACTIVE");
        if (upperDiffers(active))
            return true;
        // The switch is the same on both sides by now, so reading one is enough. Differences in a
        // measurement that is off on both sides do not count.
        if (prog(active).toUpper() != QLatin1String("ON"))
            continue;
        if (differs(mKey(n, "MEAS INTERVAL")) || differs(mKey(n, "RIGHT DIGITS"))
            || upperDiffers(mKey(n, "TX DATA CONTENT")))
            return true;
        // "TX DATA CONTENT" was found equal just above, so the program's value speaks for both.
        // Time and interval count only with "INDIVIDUAL", the same condition under which
        // mustSendMeasurementKey sends them.
        if (prog(mKey(n, "TX DATA CONTENT")).toUpper() == QLatin1String("INDIVIDUAL")
            && (differs(mKey(n, "TX DATA TIME")) || differs(mKey(n, "TX DATA INTERVAL"))))
            return true;
    }
    return differs(QStringLiteral("STATION NAME")) || differs(QStringLiteral("LOCAL TIME OFFSET"));
}

// The rule depends on the key alone; no value of this setup takes part in it.
TSetupValueRule TKyrexSetup::valueRule(const QString &key) const
{
    return TKyrexValueRules::forKey(key);
}
