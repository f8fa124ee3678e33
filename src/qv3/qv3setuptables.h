#pragma once

#include <QtGlobal>

// The QV3-family setup schema as data: every key with its default, the key sets, the key groups that do not
// apply to a station type, the rules that force a key into a written setup, and the rewrite rules of older
// Kyrex setup files. The station firmware holds the same defaults and rules; a default that differs from the
// firmware's makes a value vanish from, or turn up in, the next exchange, so the texts here are exact to the
// character. TQV3Setup reads these tables; nothing else should.
namespace qv3tables {

template <typename T>
struct Span
{
    const T *first;
    const T *last;
    const T *begin() const { return first; }
    const T *end() const { return last; }
    int size() const { return int(last - first); }
};

template <typename T, int N>
constexpr Span<T> span(const T (&rows)[N])
{
    return Span<T>{rows, rows + N};
}

// Firmware after version V (major x 100 + minor) revision R. {0, 0} stands for every firmware.
struct FirmwareMark
{
    int version = 0;
    int revision = 0;
    bool always() const { return version == 0; }
};

// Where a default comes from when it is not written in the table.
enum class DefaultSource : quint8 {
    Literal,
    FactoryWifiPassphrase, // a configuration value (the station's factory passphrase)
    MainServerHost,        // a configuration value: the cloud host for firmware after 8.20 r2880, else the maker's
};

// One key of a block with its default. The block prefix ("TX2 ", "M17 ", "S3 ", "GP5 ") goes in front of the name;
// the per-transmitter measurement keys take their transmitter number after the name instead.
struct DefaultRow
{
    const char *name;
    const char *value;              // the default, unless a QV3 column below applies
    FirmwareMark since = {};        // the key exists only for firmware after this mark
    const char *qv3Value = nullptr; // on a QV3 type ("Quavon QV3-..."), for every index
    const char *qv3First = nullptr; // on a QV3 type, index 1 only
    const char *qv3Second = nullptr; // on a QV3 type, index 2 only
    // qv3Second needs a current station whose firmware is after this mark (unless always).
    FirmwareMark qv3SecondSince = {};
    bool appendIndex = false; // the index follows the value ("Sense" gives "Sense3"); never for a QV3 column
    DefaultSource source = DefaultSource::Literal;
};

Span<DefaultRow> stationDefaults();
Span<DefaultRow> transmitterDefaults();            // "TX<n> ", n = 1 .. TX count
Span<DefaultRow> measurementDefaults();            // "M<n> ", n = 1 .. 32, before the per-transmitter keys
Span<DefaultRow> measurementTransmitterDefaults(); // "M<n> <name><k>", k = 1 .. TX count
Span<DefaultRow> measurementAlarmDefaults();       // "M<n> ", after the per-transmitter keys
Span<DefaultRow> scriptTaskDefaults();             // "S<n> ", n = 1 .. 8
Span<DefaultRow> variableDefaults();               // "GP<n> ", n = 1 .. 32, only for firmware after variablesSince
FirmwareMark variablesSince();

constexpr int kMeasurementCount = 32;
constexpr int kScriptTaskCount = 8;
constexpr int kVariableCount = 32;
constexpr int kMaxTxCount = 8;

// The block a key-set entry is repeated over.
enum class Block : quint8 { Station, Transmitter, Measurement, ScriptTask, Variable };

struct KeySetRow
{
    Block block;
    const char *name;
};

Span<KeySetRow> floatKeySet();
Span<KeySetRow> integerKeySet();
Span<KeySetRow> textKeySet();

// Key groups that decide whether a key applies to a station type. A group is a list of texts a key contains
// (letter case ignored), of names that follow an indexed prefix (begins-with), and a flag for keys that begin
// with "M" (case matched).
enum KeyGroup : quint8 {
    ScriptGroup,
    SatelliteGroup,
    CommunicationGroup,
    UsbDriveGroup,
    AccumulationGroup,
    AnalogGroup,
    DigitalGroup,
    WindGroup,
    KeyGroupCount
};

enum class IndexedFamily : quint8 { Measurement, Transmitter, ScriptTask, Variable };

struct IndexedName
{
    IndexedFamily family;
    const char *name; // "" for the whole family
};

struct KeyGroupRow
{
    KeyGroup group;
    bool measurementLetterOnly;        // the key begins with "M" (case matched)
    const char *contains;              // "|"-separated; letter case ignored
    Span<IndexedName> indexedNames;    // the key matches "^<family>\d+ <name>", letter case ignored
};

Span<KeyGroupRow> keyGroups();

// The keys that do not apply to a station type. Types not listed take every known key.
struct TypeRelevanceRow
{
    const char *stationType;
    quint32 excludedGroups;          // bits (1 << KeyGroup)
    bool analogKeepsWarmup;          // an analog key that contains "WARMUP" still applies
    bool excludesMeasurements;       // no key of the measurement family applies
    const char *forbiddenTexts;      // "|"-separated; a key containing one (case matched) does not apply
};

Span<TypeRelevanceRow> typeRelevance();

// Must-send rules: the first row whose names match the key decides; the key is then written even at its
// default value when every condition of the row holds. A key that no row names is written only when it
// differs from its default.
enum class Match : quint8 {
    Exact,    // the name equals one of the row's names
    Prefix,   // the name begins with one of them (case matched)
    Contains, // the name contains one of them (letter case ignored)
};

struct SendRow
{
    const char *names; // "|"-separated
    Match match;
    quint64 conditions; // bits of the family's condition enum; 0: always
};

constexpr quint64 bit(int condition)
{
    return quint64(1) << condition;
}

// Conditions of the station-level rows.
enum StationCondition : quint8 {
    TypeKyrex500OrQv31,
    TypeNotKyrex100,
    TypeModbusRs485,   // "Quavon QV3-1", "Kyrex 500" or "Kyrex 100"
    TypeModbusRs232,   // those three, "Quavon QV3-Lite" or "Quavon QV3-SDI"
    IridiumOn,
    CellOn,
    CellListeningOn,
    CellNotificationsOn,
    AcceptTcpipOn,
    WhitelistOn,
    WifiOn,
    WifiSecurityOn,
    Rs485SlaveOn,
    Rs232SlaveOn,
    FirmwareAfter820r2880OrUnknown,
    FirmwareKnownAtMost820r2880,
    FirmwareAfter805r2257OrUnknown,
};

// Conditions of the transmitter rows, over the same transmitter's values.
enum TxCondition : quint8 {
    TxEnabled,
    TxSatelliteRadio,
    TxCellRadio,
    TxCellOrIridiumRadio,
    TxNotSatelliteRadio,
    TxKindScheduled,
    TxKindAlarmOrRandom,
    TxKindRandom,
    TxKindNotRandom,
    TxSatelliteTypeInsat,
    TxSatelliteTypeArgosScd,
    TxSatelliteTypeCentrable, // no match of "(ARGOS|SCD|INSAT)"
    TxFormatMis,
    TxFormatNotAsciiColumn,
    TxScriptsOnType,          // the type is neither "Kyrex 100" nor "Quavon QV3-Lite"
    TxCustomScriptFormatOn,
    TxModeHttp,               // case matched
    TxModeFtp,                // case matched
    TxFtpMode,                // the mode begins with "FTP", letter case ignored
};

// Conditions of the measurement rows, over the same measurement's values.
enum MeasurementCondition : quint8 {
    MActive,
    MSdi12Type,
    MAnalogType,
    MAnalogDifferential,
    MWindType,
    MNotWindType,
    MMetaType,
    MDigitalType,
    MFrequencyInput,     // digital "FREQUENCY 1" or wind "WIND SPEED FREQ DIN1"
    MDigitalCounter,
    MPrecipType,
    MAccumulationResetOn,
    MModbusType,
    MModbusWordOrder,    // the key is no "MSW" key, or the value is neither short nor discrete
    MWarmupType,         // SDI-12, analog or digital
    MAveraging,          // "AVERAGING TIME" is not "00:00:00"
    MSamplingInterval,   // "SAMPLING INTERVAL" is not 0
    MEquationOn,
    MScriptsOnType,
    MUseScriptOn,
    MContentIndividual,  // "TX DATA CONTENT<k>" of the key's transmitter
    MContentLast,
    MAlarmOfNumberOn,    // the alarm type with the key's number is not off
    MAnyAlarmOn,
    MAnyAlarmRateOfChange,
};

enum ScriptTaskCondition : quint8 {
    SActive,
    STriggerScheduled,
};

Span<SendRow> stationSendRules(); // compared with the whole key
Span<SendRow> txSendRules();      // compared with the name after "TX<n> "
Span<SendRow> measurementSendRules(); // compared with the name after "M<n> "
Span<SendRow> scriptTaskSendRules();  // compared with the name after "S<n> "

// Rewrites of older Kyrex setup texts into the QV3 key form, in order; letter case ignored.
struct RewriteRow
{
    const char *legacy;
    const char *replacement;
};

Span<RewriteRow> legacyRewrites();

} // namespace qv3tables
