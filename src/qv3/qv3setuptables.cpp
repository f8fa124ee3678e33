/*
 * Holds the setup schema as constant tables and hands each one out as a span. A key passes through
 * several of them: a default table gives its name and starting value, the key sets give its kind,
 * the group and type tables say whether a station type has it, and the send tables say when it is
 * written even at its default. The tables are tied together only by the spelling of the key names,
 * so a renamed key has to be changed in each table that names it. Nothing here changes at run
 * time, and the accessors can be called in any order.
 */
#include "qv3setuptables.h"

namespace qv3tables {

namespace {

// Version 0 makes always() true. In the default tables it also fills the firmware columns of rows
// that need a later column, such as appendIndex or the value source.
constexpr FirmwareMark kAlways{};
// Read as version 8.02, revision 2025. A mark means "after", so a row with this mark is missing on
// 8.02 r2025 itself and present from the next revision on.
constexpr FirmwareMark k802r2025{802, 2025};
// Unlike the other marks used in the default tables, this one limits a value and not a key. It
// stands in the qv3SecondSince column of the transmitter's FORMAT: the key exists for every
// firmware, but "TX2 FORMAT" on a QV3 type defaults to "Pseudobinary B" only after 8.05 r2256 and
// to "SHEF" before that.
constexpr FirmwareMark k805r2256{805, 2256};
constexpr FirmwareMark k805r2310{805, 2310};
constexpr FirmwareMark k809r2573{809, 2573};
// The revision is lower than the 2573 of version 8.09 above, although the version is higher.
// Revisions alone therefore do not put the marks in order; the version has to be compared as well.
constexpr FirmwareMark k810r2518{810, 2518};
constexpr FirmwareMark k811r2716{811, 2716};
constexpr FirmwareMark k813r2769{813, 2769};
// The same boundary is used by the send rules through two station conditions, one for firmware
// after it or unknown and one for known firmware up to it. A change of this mark has to be matched
// there.
constexpr FirmwareMark k820r2880{820, 2880};
constexpr FirmwareMark k826r3028{826, 3028};
constexpr FirmwareMark k828r3116{828, 3116};
constexpr FirmwareMark k833r3264{833, 3264};
constexpr FirmwareMark k833r3343{833, 3343};
constexpr FirmwareMark k839r3386{839, 3386};
constexpr FirmwareMark k843r3446{843, 3446};

// Station-level keys: 82 for every firmware, 6 more by firmware.
const DefaultRow kStation[] = {
    {"STATION NAME", "Tavrin Kyrex", kAlways, "Tavrin Quavon 3"},
    {"RECORDING", "Off"},
    {"LOG DAILY VALUES", "On"},
    {"AUTO OUTPUT PORT", "Off"},
    {"LOG DIAGNOSTICS", "Off"},
    {"LOG EVERY SAMPLE", "Off"},
    {"DEBUG PORT", "Off"},
    {"GPS ENABLE", "Off", kAlways, "On"},
    {"LOCAL TIME OFFSET", "0"},
    {"OUTPUT1 CONTROL", "Manual"},
    {"OUTPUT2 CONTROL", "Manual"},
    {"PREF1", "2.500"},
    {"PREF2", "2.500"},
    {"IRIDIUM ENABLE", "On"},
    {"IRIDIUM LISTENING", "Off"},
    {"IRIDIUM MSG INTERVAL", "24:00:00"},
    {"CELL ENABLE", "On"},
    {"ACCEPT TCPIP CONNECTS", "On", k820r2880},
    {"ACCEPT SMS", "On", k820r2880},
    {"CELL LISTENING", "Off"},
    {"CELL SMS LISTENING ONLY", "Off"},
    {"CELL MSG INTERVAL", "24:00:00"},
    {"CELL NOTIFICATIONS ENABLE", "Off"},
    {"NOTIFY ON BOOT", "On"},
    {"NOTIFY ON RECORDING", "On"},
    {"NOTIFY ON ALARM", "On"},
    {"NOTIFY ON TX FAIL", "On"},
    {"NOTIFY ON SDI ERROR", "On"},
    {"NOTIFY ON MEAS ERROR", "On"},
    {"NOTIFY ON ANY ERROR", "On"},
    {"SMS NOTIFY PHONE A", ""},
    {"SMS NOTIFY PHONE B", ""},
    {"CELL APN", ""},
    {"CELL SIM PIN", ""},
    {"CELL USERNAME", ""},
    {"CELL PASSWORD", ""},
    {"CELL TIME SYNC ENABLE", "On", k828r3116},
    {"SIM SELECTION", "SIM Card", k843r3446},
    {"CARRIER FIRMWARE", "AT&T", k843r3446},
    {"WHITELIST ENABLE", "Off"},
    {"REMOTE WHITELIST CHANGE", "On"},
    {"WHITELIST IP1", ""},
    {"WHITELIST IP2", ""},
    {"WHITELIST IP3", ""},
    {"WHITELIST IP4", ""},
    {"WHITELIST IP5", ""},
    {"WHITELIST IP6", ""},
    {"WHITELIST IP7", ""},
    {"WHITELIST IP8", ""},
    {"WHITELIST IP9", ""},
    {"WHITELIST IP10", ""},
    {"WHITELIST IP11", ""},
    {"WHITELIST IP12", ""},
    {"WHITELIST IP13", ""},
    {"WHITELIST IP14", ""},
    {"WHITELIST IP15", ""},
    {"WHITELIST IP16", ""},
    {"WIFI ENABLE", "On"},
    {"WIFI ALWAYS ON", "Off"},
    {"WIFI SECURITY ENABLE", "Off"},
    {"WIFI PASSPHRASE", "", kAlways, nullptr, nullptr, nullptr, kAlways, false, DefaultSource::FactoryWifiPassphrase},
    {"CUTOFF SYSTEM HIGH", "20.00"},
    {"CUTOFF SYSTEM LOW", "9.00"},
    {"CUTOFF TX HIGH", "20.00"},
    {"CUTOFF TX LOW", "9.00"},
    {"CUTOFF DEADBAND", "1.00"},
    {"CUTOFF TEMP TX HIGH", "85.0"},
    {"CUTOFF TEMP TX LOW", "-45.0"},
    {"USB DRIVE GETS LOG FROM", "Onboard Log", k833r3264},
    {"LOG HEADER FORMAT", ""},
    {"LOG DESCRIPTOR FORMAT", ""},
    {"LOG MEASUREMENT FORMAT", ""},
    {"RS232 BAUD RATE", "115200", kAlways, "9600"},
    {"MODBUS CELL SLAVE ENABLE", "Off"},
    {"MODBUS RS485 SLAVE ENABLE", "Off"},
    {"MODBUS RS485 SLAVE DEVICE ID", "1"},
    {"MODBUS RS485 SLAVE DELAY BEFORE TX", "0"},
    {"MODBUS RS485 SLAVE DELAY AFTER TX", "0"},
    {"MODBUS RS485 PROTOCOL", "RTU"},
    {"MODBUS RS485 BAUDRATE", "19200"},
    {"MODBUS RS485 PARITY", "Even"},
    {"MODBUS RS232 SLAVE ENABLE", "Off"},
    {"MODBUS RS232 SLAVE DEVICE ID", "1"},
    {"MODBUS RS232 SLAVE DELAY BEFORE TX", "0"},
    {"MODBUS RS232 SLAVE DELAY AFTER TX", "0"},
    {"MODBUS RS232 PROTOCOL", "RTU"},
    {"MODBUS RS232 BAUDRATE", "19200"},
    {"MODBUS RS232 PARITY", "Even"},
};

// Transmitter keys, "TX<n> ": 46 for every firmware, 11 more by firmware. On a QV3 type the first two
// transmitters come set up as a scheduled and a random satellite transmission.
const DefaultRow kTransmitter[] = {
    {"ENABLE", "Off"},
    {"RADIO TYPE", "None", kAlways, nullptr, "Environmental Satellite", "Environmental Satellite"},
    {"SATELLITE TYPE", "GOES 300"},
    {"KIND", "Scheduled", kAlways, nullptr, nullptr, "Random"},
    {"LABEL", "Telemetry", kAlways, nullptr, "Scheduled", "Random", kAlways, true},
    {"SCHEDULED INTERVAL", "01:00:00", kAlways, nullptr, nullptr, "08:00:00"},
    {"SCHEDULED TIME", "00:00:30"},
    {"WINDOW LENGTH", "00:00:10"},
    {"BURST INTERVAL", "00:02:00"},
    {"ALARM INTERVAL", "01:00:00"},
    {"SATELLITE ID", "FFFFFFFF"},
    {"INSAT 2ND ID", "FFFFFFFF"},
    {"CHANNEL", "195"},
    {"SCD CHANNEL", "10"},
    {"NUMBER OF TXS PER BURST", "3"},
    {"DATA SOURCE", "Measurement", k833r3343},
    {"MAX FILES PER TX", "16", k833r3343},
    {"FILE EXPIRY PERIOD", "10080", k833r3343},
    {"FORMAT", "SHEF", kAlways, nullptr, nullptr, "Pseudobinary B", k805r2256},
    {"DATE FORMAT", "YYYY/MM/DD"},
    {"CUSTOM SCRIPT FORMAT", "Off"},
    {"FORMAT FUNCTION", ""},
    {"POWER OUTPUT", "0.000"},
    {"MODE", "Internet Only"},
    {"SECURE", "Off", k820r2880},
    {"PROTOCOL", "Nimbrel Cloud", k811r2716},
    {"MAIN SERVER", "", kAlways, nullptr, nullptr, nullptr, kAlways, false, DefaultSource::MainServerHost},
    {"BACKUP SERVER", ""},
    {"SERVER PORT", "15001"},
    {"SERVER USERNAME", "", k810r2518},
    {"SERVER PASSWORD", ""},
    {"SERVER PATH", ""},
    {"FTP PATH", ""},
    {"SMS TX PHONE A", ""},
    {"SMS TX PHONE B", ""},
    {"SMS TX PHONE C", ""},
    {"100 BPS PREAMBLE", "Short"},
    {"WINDOW CENTERING ENABLE", "Off"},
    {"CIRCULAR BUFFER ENABLE", "Off"},
    {"BYTES TO TX AT A TIME", "0"},
    {"CIMEL ENABLE", "Off"},
    {"USE SHEF CODES", "Off"},
    {"APPEND BATT", "Off"},
    {"APPEND LAT LONG", "Off"},
    {"APPEND POWER", "Off"},
    {"APPEND STATION NAME", "Off"},
    {"APPEND TEMP DURING LAST TX", "Off"},
    {"APPEND TX TIME", "Off"},
    {"APPEND SERIAL NO", "Off", k802r2025},
    {"APPEND TX COUNT", "Off"},
    {"APPEND DEBUG PIC DISC", "Off"},
    {"DUMB LOGGER MODE", "Off"},
    {"SENSOR CUTOFF OFFSET", "00:00:00", k805r2310, "00:01:00"},
    {"SKIP FIRST MISSING", "On", k805r2310},
    {"RETRANSMIT", "On", k813r2769},
    {"MAX TX TIME", "10"},
    {"FTP MODE", "Passive", k839r3386},
};

// Measurement keys, "M<n> ": 56 for every firmware, 2 more by firmware, plus 5 per transmitter.
const DefaultRow kMeasurement[] = {
    {"ACTIVE", "Off"},
    {"LABEL", "Sense", kAlways, nullptr, nullptr, nullptr, kAlways, true},
    {"UNITS", ""},
    {"RIGHT DIGITS", "2"},
    {"MEAS TYPE", "SDI-12"},
    {"SDI-12 PORT", "Port1"},
    {"SDI-12 ADDRESS", "0"},
    {"SDI-12 COMMAND", "M!"},
    {"SDI-12 PARAM", "1"},
    {"ANALOG TYPE", "0-5V A"},
    {"INPUT RANGE", "-39 to +39mV"},
    {"WIND RESULT", "Max Speed Scalar"},
    {"SPEED INDEX", "1"},
    {"DIRECTION INDEX", "2"},
    {"META INDEX", "1"},
    {"DIGITAL TYPE", "Level 1"},
    {"DC HIGH OR AC LOW", "DC High Level"},
    {"DEBOUNCE", "On"},
    {"ROLLOVER", "0"},
    {"ACCUMULATION RESET", "Off"},
    {"ACCU RESET MONTH", "1"},
    {"ACCU RESET DAY", "1"},
    {"ACCU RESET HOUR", "0"},
    {"MODBUS PORT", "RS485"},
    {"MODBUS DEVICE ID", "1"},
    {"MODBUS REG TYPE", "Holding"},
    {"MODBUS REG NUMBER", "1"},
    {"MODBUS VALUE", "Short"},
    {"MODBUS MSW", "Low Reg", k809r2573},
    {"MODBUS TIMEOUT", "2"},
    {"MODBUS RETRIES", "3"},
    {"WARMUP", "0"},
    {"MEAS INTERVAL", "00:15:00"},
    {"MEAS TIME", "00:00:00"},
    {"AVERAGING TIME", "00:00:00"},
    {"SAMPLING INTERVAL", "5.0"},
    {"SUBSAMPLES", "1"},
    {"RESULT", "Average"},
    {"LOG READING", "On", k839r3386},
    {"LOGGING INTERVAL", "00:00:00"},
    {"LOG ERROR VALUE", "-99999.00"},
    {"DETAILS", "Off"},
    {"SLOPE", "1.000000"},
    {"OFFSET", "0.000000"},
    {"USE EQUATION", "Off"},
    {"EQUATION", ""},
    {"USE SCRIPT", "Off"},
    {"SCRIPT FUNCTION", ""},
};

// "M<n> <name><k>": what measurement n sends with transmitter k. On a QV3 type the second transmitter (the
// random one) sends the last value.
const DefaultRow kMeasurementTransmitter[] = {
    {"TX DATA CONTENT", "All Logged", kAlways, nullptr, nullptr, "Last"},
    {"TX DATA TIME", "00:00:00"},
    {"TX DATA INTERVAL", "00:15:00"},
    {"TX DATA DURATION", "00:00:00"},
    {"NUMBER OF VALUES TO TX", "1"},
};

// The alarm number is part of the name here, not an index added by code: "M4 ALARM 2 THRESHOLD"
// belongs to "M4 ALARM 2 TYPE", and its send rule looks at the type with the same number. The rows
// are apart from kMeasurement because the per-transmitter keys come between the two. With 8
// transmitters and firmware new enough for every row, one measurement has 48 + 8 x 5 + 10 = 98
// keys.
const DefaultRow kMeasurementAlarm[] = {
    {"ALARM 1 TYPE", "Off"},
    {"ALARM 1 THRESHOLD", "1.000000"},
    {"ALARM 2 TYPE", "Off"},
    {"ALARM 2 THRESHOLD", "1.000000"},
    {"ALARM 3 TYPE", "Off"},
    {"ALARM 3 THRESHOLD", "1.000000"},
    {"ALARM TX MODE", "Tx In Only"},
    {"ALARM ROC INTERVAL", "Since Last Meas"},
    {"ALARM DEADBAND", "0.000000"},
    {"ALARM LOGGING", "Every Reading"},
};

// LABEL has appendIndex set, so "S3 LABEL" defaults to "ScriptTask3". Names such as LABEL and
// SCHEDULED INTERVAL also occur in other blocks with other defaults (04:00:00 here, 01:00:00 for a
// transmitter), so a default can be looked up only together with its block.
const DefaultRow kScriptTask[] = {
    {"ACTIVE", "Off"},
    {"LABEL", "ScriptTask", kAlways, nullptr, nullptr, nullptr, kAlways, true},
    {"SCRIPT FUNCTION", ""},
    {"TRIGGER", "Scheduled"},
    {"SCHEDULED INTERVAL", "04:00:00"},
    {"SCHEDULED TIME", "00:00:00"},
};

// "GP5 LABEL" defaults to "Variable5". The rows carry no firmware mark of their own because
// variablesSince() limits the block as a whole. No send table exists for this block, so a
// variable's key is written only when it differs from the default here.
const DefaultRow kVariable[] = {
    {"LABEL", "Variable", kAlways, nullptr, nullptr, nullptr, kAlways, true},
    {"VALUE", "-1.000000"},
};

// Each entry stands for the key in every index of its block: {Transmitter, "POWER OUTPUT"} covers
// "TX1 POWER OUTPUT", "TX2 POWER OUTPUT" and so on. The keys whose default is written with a
// decimal point are all here, whatever their number of decimals ("2.500", "85.0", "1.000000"). The
// alarm keys are listed under Measurement although their defaults are in a table of their own,
// because they share the "M<n> " prefix.
const KeySetRow kFloatKeys[] = {
    {Block::Station, "PREF1"},
    {Block::Station, "PREF2"},
    {Block::Station, "CUTOFF SYSTEM HIGH"},
    {Block::Station, "CUTOFF SYSTEM LOW"},
    {Block::Station, "CUTOFF TX HIGH"},
    {Block::Station, "CUTOFF TX LOW"},
    {Block::Station, "CUTOFF DEADBAND"},
    {Block::Station, "CUTOFF TEMP TX HIGH"},
    {Block::Station, "CUTOFF TEMP TX LOW"},
    {Block::Transmitter, "POWER OUTPUT"},
    {Block::Measurement, "SAMPLING INTERVAL"},
    {Block::Measurement, "LOG ERROR VALUE"},
    {Block::Measurement, "SLOPE"},
    {Block::Measurement, "OFFSET"},
    {Block::Measurement, "ALARM 1 THRESHOLD"},
    {Block::Measurement, "ALARM 2 THRESHOLD"},
    {Block::Measurement, "ALARM 3 THRESHOLD"},
    {Block::Measurement, "ALARM DEADBAND"},
    {Block::Variable, "VALUE"},
};

// A default of digits alone does not put a key in this set: CHANNEL, SERVER PORT and MODBUS
// RETRIES are not in it, and SDI-12 ADDRESS is in the text set. The float, integer and text sets
// share no entry, so a key has at most one of the three kinds. Keep it so when adding a key.
const KeySetRow kIntegerKeys[] = {
    {Block::Station, "LOCAL TIME OFFSET"},
    {Block::Station, "MODBUS RS485 SLAVE DELAY BEFORE TX"},
    {Block::Station, "MODBUS RS485 SLAVE DELAY AFTER TX"},
    {Block::Station, "MODBUS RS232 SLAVE DELAY BEFORE TX"},
    {Block::Station, "MODBUS RS232 SLAVE DELAY AFTER TX"},
    {Block::Transmitter, "MAX TX TIME"},
    {Block::Transmitter, "FILE EXPIRY PERIOD"},
    {Block::Measurement, "MODBUS TIMEOUT"},
    {Block::Measurement, "WARMUP"},
};

// Texts compared with their letter case: every value the station keeps as it was typed (names, labels, logins,
// passwords, paths, script function names), so that a change of case alone is a change to send. MODEM USERNAME
// and MODEM PASSWORD are keys of older setups that only a setup text brings in.
const KeySetRow kTextKeys[] = {
    {Block::Station, "STATION NAME"},
    {Block::Station, "WIFI PASSPHRASE"},
    {Block::Station, "LOG HEADER FORMAT"},
    {Block::Station, "LOG DESCRIPTOR FORMAT"},
    {Block::Station, "LOG MEASUREMENT FORMAT"},
    {Block::Station, "CELL USERNAME"},
    {Block::Station, "CELL PASSWORD"},
    {Block::Transmitter, "LABEL"},
    {Block::Transmitter, "FTP PATH"},
    {Block::Transmitter, "SERVER USERNAME"},
    {Block::Transmitter, "SERVER PASSWORD"},
    {Block::Transmitter, "SERVER PATH"},
    {Block::Transmitter, "FORMAT FUNCTION"},
    {Block::Transmitter, "MODEM USERNAME"},
    {Block::Transmitter, "MODEM PASSWORD"},
    {Block::Measurement, "LABEL"},
    {Block::Measurement, "UNITS"},
    {Block::Measurement, "SDI-12 ADDRESS"},
    {Block::Measurement, "SDI-12 COMMAND"},
    {Block::Measurement, "SCRIPT FUNCTION"},
    {Block::ScriptTask, "LABEL"},
    {Block::ScriptTask, "SCRIPT FUNCTION"},
    {Block::Variable, "LABEL"},
};

// These names are tied to the start of the key, unlike the "contains" texts of a group. An entry
// without a name takes its whole family, so "S3 TRIGGER" and "GP5 VALUE" belong to the script
// group, while "TX2 FORMAT FUNCTION" does and "TX2 FORMAT" does not. The span in kKeyGroups only
// points at this array, so it has to be a named constant that lives as long as the table.
const IndexedName kScriptNames[] = {
    {IndexedFamily::ScriptTask, ""},
    {IndexedFamily::Measurement, "USE SCRIPT"},
    {IndexedFamily::Measurement, "SCRIPT FUNCTION"},
    {IndexedFamily::Transmitter, "CUSTOM SCRIPT FORMAT"},
    {IndexedFamily::Transmitter, "FORMAT FUNCTION"},
    {IndexedFamily::Variable, ""},
};

// The leading and trailing blanks inside the texts belong to them ("GPS " is not "GPS ENABLE" of every key).
const KeyGroupRow kKeyGroups[] = {
    {ScriptGroup, false, "DATA SOURCE|MAX FILES PER TX|FILE EXPIRY PERIOD", span(kScriptNames)},
    {SatelliteGroup, false,
     "GPS |SATELLITE TYPE|WINDOW LENGTH|BURST INTERVAL|SATELLITE ID|INSAT 2ND ID|CHANNEL|SCD CHANNEL|POWER OUTPUT|"
     "NUMBER OF TXS PER BURST|100 BPS PREAMBLE|WINDOW CENTERING ENABLE|CIRCULAR BUFFER ENABLE|BYTES TO TX AT A TIME|"
     "CIMEL ENABLE|DUMB LOGGER MODE",
     {}},
    {CommunicationGroup, false,
     "PREF1|PREF2|IRIDIUM |CELL |TCPIP|SMS|NOTIFY|WHITELIST|WIFI|DATA SOURCE|MAX FILES PER TX|FILE EXPIRY PERIOD|"
     "SECURE|PROTOCOL|SERVER|FTP|SIM SELECTION|CARRIER FIRMWARE",
     {}},
    {UsbDriveGroup, false, "USB DRIVE GETS LOG FROM", {}},
    {AccumulationGroup, true, " ACCUMULATION RESET|ACCU RESET ", {}},
    {AnalogGroup, true, "ANALOG TYPE|INPUT RANGE|WARMUP", {}},
    {DigitalGroup, true, " DIGITAL TYPE| DC HIGH OR AC LOW| DEBOUNCE| ROLLOVER", {}},
    {WindGroup, true, " WIND RESULT| SPEED INDEX| DIRECTION INDEX", {}},
};

// Turns a group into its bit in excludedGroups. The enum's order gives the bit: ScriptGroup is 0
// and yields 1, WindGroup is 7 and yields 128. The QV3-XMTR row combines groups 2 and 3 into 4 + 8
// = 12. Code that tests the mask has to use the same numbering.
constexpr quint32 groupBit(KeyGroup group)
{
    // The cast comes before the shift so that the shift is done on an unsigned 32-bit value.
    return quint32(1) << group;
}

// Group bits, flags and forbidden texts each take keys away on their own; a key has to pass all of
// them. On a QV3-SDI the analog group is excluded, so "M3 INPUT RANGE" does not apply, but "M3
// WARMUP" stays because of analogKeepsWarmup. The QV3-XMTR forbids every key containing "MODBUS",
// while the SDI and Lite rows forbid only "MODBUS RS485" and so keep the RS232 slave keys. "Quavon
// QV3-1" has no row and therefore loses nothing.
const TypeRelevanceRow kTypeRelevance[] = {
    {"Kyrex 100", groupBit(ScriptGroup) | groupBit(SatelliteGroup), false, false, "OUTPUT2 CONTROL"},
    {"Kyrex 500", groupBit(SatelliteGroup), false, false, ""},
    {"Quavon QV3-SDI",
     groupBit(CommunicationGroup) | groupBit(UsbDriveGroup) | groupBit(AccumulationGroup) | groupBit(AnalogGroup)
         | groupBit(DigitalGroup) | groupBit(WindGroup),
     true, false, "MODBUS RS485|OUTPUT1 CONTROL|OUTPUT2 CONTROL"},
    {"Quavon QV3-XMTR", groupBit(CommunicationGroup) | groupBit(UsbDriveGroup), false, true,
     "MODBUS|OUTPUT1 CONTROL|OUTPUT2 CONTROL"},
    {"Quavon QV3-Lite",
     groupBit(ScriptGroup) | groupBit(CommunicationGroup) | groupBit(UsbDriveGroup) | groupBit(AnalogGroup)
         | groupBit(DigitalGroup) | groupBit(WindGroup),
     true, false, "MODBUS RS485|OUTPUT1 CONTROL|OUTPUT2 CONTROL"},
};

// All condition bits of a row have to hold, and the bit numbers are those of StationCondition; the
// same bit means something else in the other send tables. CellOn is 5 and
// FirmwareAfter820r2880OrUnknown is 14, so the mask for ACCEPT SMS is 32 + 16384 = 16416. CELL SMS
// LISTENING ONLY asks for the opposite firmware condition, so the two are never forced into the
// same setup. The prefix row "WHITELIST IP" covers IP1 to IP16. GPS ENABLE and the CUTOFF keys
// have no row and are written only when changed.
const SendRow kStationSend[] = {
    {"STATION NAME|RECORDING|LOG DAILY VALUES|LOCAL TIME OFFSET|PREF1|PREF2", Match::Exact, 0},
    {"OUTPUT1 CONTROL", Match::Exact, bit(TypeKyrex500OrQv31)},
    {"OUTPUT2 CONTROL", Match::Exact, bit(TypeNotKyrex100)},
    {"USB DRIVE GETS LOG FROM|IRIDIUM ENABLE", Match::Exact, 0},
    {"IRIDIUM LISTENING|IRIDIUM MSG INTERVAL", Match::Exact, bit(IridiumOn)},
    {"CELL ENABLE", Match::Exact, 0},
    {"ACCEPT TCPIP CONNECTS|ACCEPT SMS", Match::Exact, bit(CellOn) | bit(FirmwareAfter820r2880OrUnknown)},
    {"CELL LISTENING", Match::Exact, bit(CellOn)},
    {"CELL SMS LISTENING ONLY", Match::Exact, bit(CellOn) | bit(CellListeningOn) | bit(FirmwareKnownAtMost820r2880)},
    {"CELL MSG INTERVAL|CELL APN|CELL SIM PIN|CELL USERNAME|CELL PASSWORD", Match::Exact, bit(CellOn)},
    {"CELL TIME SYNC ENABLE", Match::Exact, 0},
    {"WHITELIST ENABLE", Match::Exact, bit(AcceptTcpipOn)},
    {"REMOTE WHITELIST CHANGE", Match::Exact, bit(AcceptTcpipOn) | bit(WhitelistOn)},
    {"WHITELIST IP", Match::Prefix, bit(AcceptTcpipOn) | bit(WhitelistOn)},
    {"CELL NOTIFICATIONS ENABLE", Match::Exact, bit(CellOn)},
    {"NOTIFY ON BOOT|NOTIFY ON RECORDING|NOTIFY ON ALARM|NOTIFY ON TX FAIL|NOTIFY ON SDI ERROR|NOTIFY ON MEAS ERROR|"
     "NOTIFY ON ANY ERROR|SMS NOTIFY PHONE A|SMS NOTIFY PHONE B",
     Match::Exact, bit(CellOn) | bit(CellNotificationsOn)},
    {"WIFI ENABLE", Match::Exact, 0},
    {"WIFI ALWAYS ON|WIFI SECURITY ENABLE", Match::Exact, bit(WifiOn)},
    {"WIFI PASSPHRASE", Match::Exact, bit(WifiOn) | bit(WifiSecurityOn)},
    {"LOG HEADER FORMAT|LOG DESCRIPTOR FORMAT|LOG MEASUREMENT FORMAT", Match::Exact,
     bit(FirmwareAfter805r2257OrUnknown)},
    {"MODBUS CELL SLAVE ENABLE|MODBUS RS485 SLAVE ENABLE", Match::Exact, bit(TypeModbusRs485)},
    {"MODBUS RS485 SLAVE DEVICE ID|MODBUS RS485 SLAVE DELAY BEFORE TX|MODBUS RS485 SLAVE DELAY AFTER TX|"
     "MODBUS RS485 PROTOCOL|MODBUS RS485 BAUDRATE|MODBUS RS485 PARITY",
     Match::Exact, bit(TypeModbusRs485) | bit(Rs485SlaveOn)},
    {"MODBUS RS232 SLAVE ENABLE", Match::Exact, bit(TypeModbusRs232)},
    {"MODBUS RS232 SLAVE DEVICE ID|MODBUS RS232 SLAVE DELAY BEFORE TX|MODBUS RS232 SLAVE DELAY AFTER TX|"
     "MODBUS RS232 PROTOCOL|MODBUS RS232 BAUDRATE|MODBUS RS232 PARITY",
     Match::Exact, bit(TypeModbusRs232) | bit(Rs232SlaveOn)},
    {"SIM SELECTION|CARRIER FIRMWARE", Match::Exact, bit(CellOn)},
};

// 100 BPS PREAMBLE, CIMEL ENABLE and APPEND DEBUG PIC DISC are named by no row.
const SendRow kTxSend[] = {
    {"ENABLE", Match::Exact, 0},
    {"RADIO TYPE", Match::Exact, bit(TxEnabled)},
    {"SATELLITE TYPE", Match::Exact, bit(TxEnabled) | bit(TxSatelliteRadio)},
    {"KIND|LABEL", Match::Exact, bit(TxEnabled)},
    {"SCHEDULED INTERVAL|SCHEDULED TIME", Match::Exact, bit(TxEnabled) | bit(TxKindScheduled)},
    {"WINDOW LENGTH", Match::Exact, bit(TxEnabled) | bit(TxSatelliteRadio)},
    {"BURST INTERVAL", Match::Exact, bit(TxEnabled) | bit(TxSatelliteRadio) | bit(TxKindRandom)},
    {"ALARM INTERVAL", Match::Exact, bit(TxEnabled) | bit(TxKindAlarmOrRandom)},
    {"SATELLITE ID", Match::Exact, bit(TxEnabled) | bit(TxSatelliteRadio)},
    {"INSAT 2ND ID", Match::Exact, bit(TxEnabled) | bit(TxSatelliteRadio) | bit(TxSatelliteTypeInsat)},
    {"CHANNEL", Match::Exact, bit(TxEnabled) | bit(TxSatelliteRadio)},
    {"SCD CHANNEL", Match::Exact, bit(TxEnabled) | bit(TxSatelliteRadio) | bit(TxSatelliteTypeArgosScd)},
    {"NUMBER OF TXS PER BURST", Match::Exact, bit(TxEnabled) | bit(TxSatelliteRadio) | bit(TxKindRandom)},
    {"FORMAT", Match::Exact, bit(TxEnabled)},
    {"DATE FORMAT", Match::Exact, bit(TxEnabled) | bit(TxFormatMis)},
    {"CUSTOM SCRIPT FORMAT", Match::Exact, bit(TxEnabled) | bit(TxScriptsOnType)},
    {"FORMAT FUNCTION", Match::Exact, bit(TxEnabled) | bit(TxCustomScriptFormatOn) | bit(TxScriptsOnType)},
    {"POWER OUTPUT", Match::Exact, bit(TxEnabled) | bit(TxSatelliteRadio)},
    {"MODE|PROTOCOL|MAIN SERVER|BACKUP SERVER|SERVER PORT|SERVER USERNAME|SERVER PASSWORD", Match::Exact,
     bit(TxEnabled) | bit(TxCellRadio)},
    {"SERVER PATH", Match::Exact, bit(TxEnabled) | bit(TxCellRadio) | bit(TxModeHttp)},
    {"FTP PATH", Match::Exact, bit(TxEnabled) | bit(TxCellRadio) | bit(TxModeFtp)},
    {"SMS TX PHONE A|SMS TX PHONE B|SMS TX PHONE C", Match::Exact, bit(TxEnabled) | bit(TxCellRadio)},
    {"WINDOW CENTERING ENABLE", Match::Exact,
     bit(TxEnabled) | bit(TxSatelliteRadio) | bit(TxKindNotRandom) | bit(TxSatelliteTypeCentrable)},
    {"CIRCULAR BUFFER ENABLE|BYTES TO TX AT A TIME", Match::Exact,
     bit(TxEnabled) | bit(TxSatelliteRadio) | bit(TxKindNotRandom)},
    {"USE SHEF CODES|APPEND BATT|APPEND LAT LONG|APPEND POWER|APPEND STATION NAME|APPEND TEMP DURING LAST TX|"
     "APPEND TX TIME|APPEND SERIAL NO|APPEND TX COUNT",
     Match::Exact, bit(TxEnabled) | bit(TxKindNotRandom) | bit(TxFormatNotAsciiColumn)},
    {"DUMB LOGGER MODE", Match::Exact, bit(TxEnabled) | bit(TxSatelliteRadio) | bit(TxKindNotRandom)},
    {"TX ALARM DATA", Match::Exact, bit(TxEnabled) | bit(TxNotSatelliteRadio)},
    {"SENSOR CUTOFF OFFSET|SKIP FIRST MISSING", Match::Exact, bit(TxEnabled)},
    {"RETRANSMIT|MAX TX TIME", Match::Exact, bit(TxEnabled) | bit(TxCellOrIridiumRadio)},
    {"DATA SOURCE|MAX FILES PER TX|FILE EXPIRY PERIOD|FTP MODE", Match::Exact,
     bit(TxEnabled) | bit(TxCellRadio) | bit(TxFtpMode)},
};

// Every measurement key of the schema is named by some row.
const SendRow kMeasurementSend[] = {
    {"ACTIVE", Match::Exact, 0},
    {"LABEL|UNITS|RIGHT DIGITS|MEAS TYPE", Match::Exact, bit(MActive)},
    {"SDI-12 PORT|SDI-12 ADDRESS|SDI-12 COMMAND|SDI-12 PARAM", Match::Exact, bit(MActive) | bit(MSdi12Type)},
    {"ANALOG TYPE", Match::Exact, bit(MActive) | bit(MAnalogType)},
    {"INPUT RANGE", Match::Exact, bit(MActive) | bit(MAnalogType) | bit(MAnalogDifferential)},
    {"WIND RESULT|SPEED INDEX|DIRECTION INDEX", Match::Exact, bit(MActive) | bit(MWindType)},
    {"META INDEX", Match::Exact, bit(MActive) | bit(MMetaType)},
    {"DIGITAL TYPE", Match::Exact, bit(MActive) | bit(MDigitalType)},
    {"DC HIGH OR AC LOW", Match::Exact, bit(MActive) | bit(MFrequencyInput)},
    {"DEBOUNCE|ROLLOVER", Match::Exact, bit(MActive) | bit(MDigitalType) | bit(MDigitalCounter)},
    {"ACCUMULATION RESET", Match::Exact, bit(MActive) | bit(MPrecipType)},
    {"ACCU RESET MONTH|ACCU RESET DAY|ACCU RESET HOUR", Match::Exact,
     bit(MActive) | bit(MPrecipType) | bit(MAccumulationResetOn)},
    {"MODBUS", Match::Contains, bit(MActive) | bit(MModbusType) | bit(MModbusWordOrder)},
    {"WARMUP", Match::Exact, bit(MActive) | bit(MWarmupType)},
    {"MEAS INTERVAL|MEAS TIME|AVERAGING TIME", Match::Exact, bit(MActive)},
    {"SAMPLING INTERVAL", Match::Exact, bit(MActive) | bit(MAveraging)},
    {"SUBSAMPLES", Match::Exact, bit(MActive) | bit(MAveraging) | bit(MSamplingInterval)},
    {"RESULT", Match::Exact, bit(MActive) | bit(MNotWindType) | bit(MAveraging)},
    {"LOG READING|LOGGING INTERVAL|LOG ERROR VALUE|DETAILS|SLOPE|OFFSET|USE EQUATION", Match::Exact, bit(MActive)},
    {"EQUATION", Match::Exact, bit(MActive) | bit(MEquationOn)},
    {"USE SCRIPT", Match::Exact, bit(MActive) | bit(MScriptsOnType)},
    {"SCRIPT FUNCTION", Match::Exact, bit(MActive) | bit(MUseScriptOn) | bit(MScriptsOnType)},
    {"TX DATA CONTENT", Match::Prefix, bit(MActive)},
    {"TX DATA TIME|TX DATA INTERVAL|TX DATA DURATION", Match::Prefix, bit(MActive) | bit(MContentIndividual)},
    {"NUMBER OF VALUES TO TX", Match::Prefix, bit(MActive) | bit(MContentLast)},
    {"ALARM 1 TYPE|ALARM 2 TYPE|ALARM 3 TYPE", Match::Exact, bit(MActive)},
    {"ALARM 1 THRESHOLD|ALARM 2 THRESHOLD|ALARM 3 THRESHOLD", Match::Exact, bit(MActive) | bit(MAlarmOfNumberOn)},
    {"ALARM TX MODE|ALARM DEADBAND|ALARM LOGGING", Match::Exact, bit(MActive) | bit(MAnyAlarmOn)},
    {"ALARM ROC INTERVAL", Match::Exact, bit(MActive) | bit(MAnyAlarmRateOfChange)},
};

// Every script task key is named here. A task that is off is forced to send only ACTIVE; its other
// keys go out only where they differ from their defaults. The last row needs both bits, 1 + 2 = 3:
// with ACTIVE on but another trigger, "S2 SCHEDULED TIME" is not forced.
const SendRow kScriptTaskSend[] = {
    {"ACTIVE", Match::Exact, 0},
    {"LABEL|SCRIPT FUNCTION|TRIGGER", Match::Exact, bit(SActive)},
    {"SCHEDULED INTERVAL|SCHEDULED TIME", Match::Exact, bit(SActive) | bit(STriggerScheduled)},
};

// Older Kyrex setups describe one transmitter and carry several keys without a block prefix. Rules 40 to 43
// carry no "!" and so rewrite the per-measurement keys. The server host rules are added by the code from
// configuration values.
const RewriteRow kLegacyRewrites[] = {
    {"!TX ENABLE=", "!TX1 ENABLE="},
    {"!TX MODE=", "!TX1 MODE="},
    {"!TX PROTOCOL=", "!TX1 PROTOCOL="},
    {"!FTP PATH=", "!TX1 FTP PATH="},
    {"!TX FORMAT=", "!TX1 FORMAT="},
    {"!DATE FORMAT=", "!TX1 DATE FORMAT="},
    {"!TX TIME=", "!TX1 SCHEDULED TIME="},
    {"!TX INTERVAL=", "!TX1 SCHEDULED INTERVAL="},
    {"!MSG INTERVAL=", "!IRIDIUM MSG INTERVAL="},
    {"!TX ALARM DATA=", "!TX1 ALARM DATA="},
    {"!MAIN SERVER=", "!TX1 MAIN SERVER="},
    {"!MAIN SERVER2=", "!TX2 MAIN SERVER="},
    {"!MAIN SERVER3=", "!TX3 MAIN SERVER="},
    {"!BACKUP SERVER=", "!TX1 BACKUP SERVER="},
    {"!BACKUP SERVER2=", "!TX2 BACKUP SERVER="},
    {"!BACKUP SERVER3=", "!TX3 BACKUP SERVER="},
    {"!SERVER PORT=", "!TX1 SERVER PORT="},
    {"!SERVER PORT2=", "!TX2 SERVER PORT="},
    {"!SERVER PORT3=", "!TX3 SERVER PORT="},
    {"!SERVER USERNAME=", "!TX1 SERVER USERNAME="},
    {"!SERVER USERNAME2=", "!TX2 SERVER USERNAME="},
    {"!SERVER USERNAME3=", "!TX3 SERVER USERNAME="},
    {"!SERVER PASSWORD=", "!TX1 SERVER PASSWORD="},
    {"!SERVER PASSWORD2=", "!TX2 SERVER PASSWORD="},
    {"!SERVER PASSWORD3=", "!TX3 SERVER PASSWORD="},
    {"!SMS TX PHONE A=", "!TX1 SMS TX PHONE A="},
    {"!SMS TX PHONE B=", "!TX1 SMS TX PHONE B="},
    {"!SMS TX PHONE C=", "!TX1 SMS TX PHONE C="},
    {"!LISTEN PORT=", "!TX1 LISTEN PORT="},
    {"!RETRANSMIT=", "!TX1 RETRANSMIT="},
    {"!MAX TX TIME=", "!TX1 MAX TX TIME="},
    {"!TX STATION NAME=", "!TX1 APPEND STATION NAME="},
    {"!SMS NOTIFY ENABLE=", "!CELL NOTIFICATIONS ENABLE="},
    {"!APN=", "!CELL APN="},
    {"!MODEM USERNAME=", "!CELL USERNAME="},
    {"!MODEM PASSWORD=", "!CELL PASSWORD="},
    {"!SIM PIN=", "!CELL SIM PIN="},
    {"!LISTENING=", "!CELL LISTENING="},
    {"!SMS LISTENING ONLY=", "!CELL SMS LISTENING ONLY="},
    {"TX DATA CONTENT=", "TX DATA CONTENT1="},
    {"TX DATA TIME=", "TX DATA TIME1="},
    {"TX DATA INTERVAL=", "TX DATA INTERVAL1="},
    {"SDI-12 OVER RS-485=ON", "SDI-12 PORT=RS485"},
};

} // namespace

// span() takes the row count from the array type, so a row added to a table needs no count
// changed. The result points into constant static data: nothing is copied, and a caller may keep
// it.
Span<DefaultRow> stationDefaults() { return span(kStation); }
// An empty QV3 column falls back to the plain value. On a QV3 type "TX1 LABEL" is "Scheduled",
// "TX2 LABEL" is "Random" and "TX3 LABEL" is "Telemetry3", since only the plain value takes the
// index; on other types the first one is "Telemetry1".
Span<DefaultRow> transmitterDefaults() { return span(kTransmitter); }
// The count of 56 given at the table includes the 10 alarm rows: of the 48 rows here 46 are for
// every firmware, and MODBUS MSW and LOG READING depend on it.
Span<DefaultRow> measurementDefaults() { return span(kMeasurement); }
// The QV3 column for index 2 means the transmitter here, not the measurement: on a QV3 type "M5 TX
// DATA CONTENT2" defaults to "Last", but "M2 TX DATA CONTENT1" to "All Logged".
Span<DefaultRow> measurementTransmitterDefaults() { return span(kMeasurementTransmitter); }
Span<DefaultRow> measurementAlarmDefaults() { return span(kMeasurementAlarm); }
Span<DefaultRow> scriptTaskDefaults() { return span(kScriptTask); }
// The rows look valid for every firmware, so variablesSince() has to be checked before they are
// used.
Span<DefaultRow> variableDefaults() { return span(kVariable); }
FirmwareMark variablesSince() { return k826r3028; }

Span<KeySetRow> floatKeySet() { return span(kFloatKeys); }
Span<KeySetRow> integerKeySet() { return span(kIntegerKeys); }
// Not every entry has a default: the two MODEM keys are in no default table, so a lookup by these
// names has to cope with finding none.
Span<KeySetRow> textKeySet() { return span(kTextKeys); }

// A key can be in more than one group. DATA SOURCE, MAX FILES PER TX and FILE EXPIRY PERIOD are in
// both the script and the communication group, so a type that excludes either one loses them.
// Short texts reach far: "SMS" also takes "TX1 SMS TX PHONE A", and "CHANNEL" also takes "TX1 SCD
// CHANNEL".
Span<KeyGroupRow> keyGroups() { return span(kKeyGroups); }
Span<TypeRelevanceRow> typeRelevance() { return span(kTypeRelevance); }

Span<SendRow> stationSendRules() { return span(kStationSend); }
// Two conditions concern FTP: FTP PATH uses the case-matched TxModeFtp, while the file keys and
// FTP MODE use TxFtpMode, which ignores letter case and looks at the start of the mode.
Span<SendRow> txSendRules() { return span(kTxSend); }
// The TX DATA rows match by prefix because the transmitter number ends the name, and their
// conditions read the content of that same transmitter: "M4 TX DATA TIME2" depends on "M4 TX DATA
// CONTENT2". The one "MODBUS" row serves all Modbus keys, its word order condition holding back
// only the MSW key when the value is short or discrete.
Span<SendRow> measurementSendRules() { return span(kMeasurementSend); }
Span<SendRow> scriptTaskSendRules() { return span(kScriptTaskSend); }

// The closing "=" keeps "!MAIN SERVER=" from matching "!MAIN SERVER2=", and the leading "!" ties a
// rule to the start of a key. Without it "TX DATA TIME=" also matches inside "!M3 TX DATA
// TIME=00:05:00", which becomes "!M3 TX DATA TIME1=00:05:00". The rewritten text no longer matches
// its rule, so a second pass leaves it alone. The last rule includes the value: only SDI-12 OVER
// RS-485 set to ON turns into a port, and any other value stays as it is.
Span<RewriteRow> legacyRewrites() { return span(kLegacyRewrites); }

} // namespace qv3tables
