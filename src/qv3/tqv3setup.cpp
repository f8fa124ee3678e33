#include "tqv3setup.h"

#include "qv3setuptables.h"
#include "tappcontext.h"
#include "tappsettings.h"
#include "tqv3stationinfo.h"
#include "tqv3valuerules.h"
#include "tsetuptextcodec.h"
#include "tstation.h"
#include "tstationrecordlink.h"

#include <QHash>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStringBuilder>
#include <QVector>

#include <algorithm>
#include <climits>
#include <iterator>

using namespace qv3tables;

namespace {

// --- Station types -------------------------------------------------------------------------------------------

enum TypeBit : quint8 {
    Qv31 = 1 << 0,
    Qv3Lite = 1 << 1,
    Qv3Sdi = 1 << 2,
    Qv3Xmtr = 1 << 3,
    Kyrex500 = 1 << 4,
    Kyrex100 = 1 << 5,
    Qv3Types = Qv31 | Qv3Lite | Qv3Sdi | Qv3Xmtr,
};

// The type of the current station record, compared exactly; 0 for a type outside the family.
quint8 typeBits(const QString &type)
{
    static const QHash<QString, quint8> types = {
        {QStringLiteral("Quavon QV3-1"), Qv31},   {QStringLiteral("Quavon QV3-Lite"), Qv3Lite},
        {QStringLiteral("Quavon QV3-SDI"), Qv3Sdi}, {QStringLiteral("Quavon QV3-XMTR"), Qv3Xmtr},
        {QStringLiteral("Kyrex 500"), Kyrex500},  {QStringLiteral("Kyrex 100"), Kyrex100},
    };
    return types.value(type, 0);
}

quint8 currentTypeBits()
{
    return typeBits(TStationRecordLink::currentStationType());
}

// --- Firmware ------------------------------------------------------------------------------------------------

// Whether a key exists: no station, or firmware not fully reported, counts as the newest firmware.
bool existsFor(const TQV3Setup::Station &station, FirmwareMark mark)
{
    if (mark.always() || !station.present || station.firmwareVersion == -1 || station.firmwareRevision == -1)
        return true;
    return station.firmwareVersion > mark.version
        || (station.firmwareVersion == mark.version && station.firmwareRevision > mark.revision);
}

// "after V rR or not fully known"
bool afterOrUnknown(const TQV3Setup::Station &station, int version, int revision)
{
    return station.firmwareVersion == -1 || station.firmwareRevision == -1 || station.firmwareVersion > version
        || (station.firmwareVersion == version && station.firmwareRevision > revision);
}

// "known and at most V rR"
bool knownAtMost(const TQV3Setup::Station &station, int version, int revision)
{
    return station.firmwareVersion != -1 && station.firmwareRevision != -1
        && (station.firmwareVersion < version
            || (station.firmwareVersion == version && station.firmwareRevision <= revision));
}

// --- Key families --------------------------------------------------------------------------------------------

// The length of "<letters><digits> " at the start of the key (letters in any case, one or more ASCII digits,
// one blank), or 0 when the key does not begin so: the pattern "^<letters>\d+ ", ignoring case.
int familyPrefixLength(const QString &key, QLatin1String letters)
{
    const int n = letters.size();
    if (key.size() < n + 2 || QStringView(key).left(n).compare(letters, Qt::CaseInsensitive) != 0)
        return 0;
    int i = n;
    while (i < key.size() && key.at(i) >= QLatin1Char('0') && key.at(i) <= QLatin1Char('9'))
        ++i;
    if (i == n || i >= key.size() || key.at(i) != QLatin1Char(' '))
        return 0;
    return i + 1;
}

int indexedPrefixLength(const QString &key, IndexedFamily family)
{
    switch (family) {
    case IndexedFamily::Measurement:
        return familyPrefixLength(key, QLatin1String("M"));
    case IndexedFamily::Transmitter:
        return familyPrefixLength(key, QLatin1String("TX"));
    case IndexedFamily::ScriptTask:
        return familyPrefixLength(key, QLatin1String("S"));
    case IndexedFamily::Variable:
        return familyPrefixLength(key, QLatin1String("GP"));
    }
    return 0;
}

QVector<QString> splitNames(const char *names)
{
    QVector<QString> out;
    const QStringList parts = QString::fromLatin1(names).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    for (const QString &p : parts)
        out.append(p);
    return out;
}

// --- Key groups ----------------------------------------------------------------------------------------------

struct CompiledGroup
{
    bool measurementLetterOnly = false;
    QVector<QString> contains; // upper case
    Span<IndexedName> indexedNames{nullptr, nullptr};
};

const QVector<CompiledGroup> &compiledGroups()
{
    static const QVector<CompiledGroup> groups = [] {
        QVector<CompiledGroup> out(KeyGroupCount);
        for (const KeyGroupRow &row : keyGroups()) {
            CompiledGroup &g = out[row.group];
            g.measurementLetterOnly = row.measurementLetterOnly;
            g.contains = splitNames(row.contains);
            g.indexedNames = row.indexedNames;
        }
        return out;
    }();
    return groups;
}

// The key is upper case.
bool inGroup(KeyGroup group, const QString &upperKey)
{
    const CompiledGroup &g = compiledGroups().at(group);
    if (g.measurementLetterOnly && !upperKey.startsWith(QLatin1Char('M')))
        return false;
    for (const QString &text : g.contains) {
        if (upperKey.contains(text))
            return true;
    }
    for (const IndexedName &n : g.indexedNames) {
        const int p = indexedPrefixLength(upperKey, n.family);
        if (p > 0 && QStringView(upperKey).mid(p).startsWith(QLatin1String(n.name), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Letter case of the group texts is ignored; the "M" of the measurement groups is matched with its case.
bool inGroupAnyCase(KeyGroup group, const QString &key)
{
    const CompiledGroup &g = compiledGroups().at(group);
    if (g.measurementLetterOnly && !key.startsWith(QLatin1Char('M')))
        return false;
    return inGroup(group, key.toUpper());
}

struct CompiledRelevance
{
    QString stationType;
    quint32 excludedGroups = 0;
    bool analogKeepsWarmup = false;
    bool excludesMeasurements = false;
    QVector<QString> forbidden;
    // Answers already worked out, by upper-case key: every parsed line asks, and a setup text holds thousands.
    mutable QHash<QString, bool> answers;
};

const CompiledRelevance *relevanceFor(const QString &stationType)
{
    static const QVector<CompiledRelevance> rows = [] {
        QVector<CompiledRelevance> out;
        for (const TypeRelevanceRow &row : typeRelevance())
            out.append({QString::fromLatin1(row.stationType), row.excludedGroups, row.analogKeepsWarmup,
                        row.excludesMeasurements, splitNames(row.forbiddenTexts)});
        return out;
    }();
    for (const CompiledRelevance &row : rows) {
        if (row.stationType == stationType)
            return &row;
    }
    return nullptr;
}

// The key is upper case and known.
bool worksOutAppliesTo(const CompiledRelevance &row, const QString &upperKey)
{
    for (int g = 0; g < KeyGroupCount; ++g) {
        if (!(row.excludedGroups & (quint32(1) << g)))
            continue;
        if (g == AnalogGroup && row.analogKeepsWarmup && upperKey.contains(QLatin1String("WARMUP")))
            continue;
        if (inGroup(KeyGroup(g), upperKey))
            return false;
    }
    if (row.excludesMeasurements && TQV3Setup::isMeasurementKey(upperKey))
        return false;
    for (const QString &text : row.forbidden) {
        if (upperKey.contains(text))
            return false;
    }
    return true;
}

bool appliesTo(const CompiledRelevance &row, const QString &upperKey)
{
    constexpr int kMaxAnswers = 20000; // the schema has under 4000 keys; texts may bring in others
    const auto it = row.answers.constFind(upperKey);
    if (it != row.answers.constEnd())
        return it.value();
    if (row.answers.size() >= kMaxAnswers)
        row.answers.clear();
    const bool applies = worksOutAppliesTo(row, upperKey);
    row.answers.insert(upperKey, applies);
    return applies;
}

// --- Must-send rule lookup -----------------------------------------------------------------------------------

// The rows of one must-send table, indexed: exact names by hash (first row naming them), the prefix and
// contains rows in table order.
class RuleIndex
{
public:
    explicit RuleIndex(Span<SendRow> rows)
        : m_rows(rows)
    {
        for (int i = 0; i < rows.size(); ++i) {
            const SendRow &row = rows.first[i];
            for (const QString &name : splitNames(row.names)) {
                if (row.match == Match::Exact) {
                    if (!m_exact.contains(name))
                        m_exact.insert(name, i);
                } else {
                    m_others.append({i, name, row.match});
                }
            }
        }
    }

    // The first row that names the text, with the name it matched; null when none does.
    const SendRow *find(const QString &text, QString *matched = nullptr) const
    {
        int best = m_exact.value(text, INT_MAX);
        QString name = text;
        for (const Other &o : m_others) {
            if (o.row >= best)
                break;
            const bool hit = o.match == Match::Prefix ? text.startsWith(o.name)
                                                      : text.contains(o.name, Qt::CaseInsensitive);
            if (hit) {
                best = o.row;
                name = o.name;
                break;
            }
        }
        if (best == INT_MAX)
            return nullptr;
        if (matched)
            *matched = name;
        return m_rows.first + best;
    }

private:
    struct Other
    {
        int row;
        QString name;
        Match match;
    };
    Span<SendRow> m_rows;
    QHash<QString, int> m_exact;
    QVector<Other> m_others;
};

// Every condition bit of the row holds, tested in bit order and only as far as needed.
template <typename Holds>
bool allHold(quint64 conditions, Holds holds)
{
    for (int c = 0; conditions != 0; ++c, conditions >>= 1) {
        if ((conditions & 1) && !holds(c))
            return false;
    }
    return true;
}

bool containsAnyCase(const QString &text, const char *word)
{
    return text.contains(QLatin1String(word), Qt::CaseInsensitive);
}

QString blockKey(const char *prefixFormat, int n, const char *name)
{
    return QString::fromLatin1(prefixFormat).arg(n) + QLatin1String(name);
}

// The block prefix of an indexed key: its text up to the first blank, and the blank ("TX2 MODE" -> "TX2 ").
QString indexPrefix(const QString &key)
{
    const int blank = key.indexOf(QLatin1Char(' '));
    return blank < 0 ? key + QLatin1Char(' ') : key.left(blank + 1);
}

// --- Defaults ------------------------------------------------------------------------------------------------

// The configuration values some defaults take, read once per fill.
struct ConfiguredDefaults
{
    QString wifiPassphrase;
    QString mainServerHost;
};

QString defaultValue(const DefaultRow &row, int index, bool qv3Type, const TQV3Setup::Station &station,
                     const ConfiguredDefaults &configured)
{
    switch (row.source) {
    case DefaultSource::FactoryWifiPassphrase:
        return configured.wifiPassphrase;
    case DefaultSource::MainServerHost:
        return configured.mainServerHost;
    case DefaultSource::Literal:
        break;
    }
    if (qv3Type) {
        if (index == 1 && row.qv3First)
            return QString::fromLatin1(row.qv3First);
        if (index == 2 && row.qv3Second
            && (row.qv3SecondSince.always() || (station.present && existsFor(station, row.qv3SecondSince))))
            return QString::fromLatin1(row.qv3Second);
        if (row.qv3Value)
            return QString::fromLatin1(row.qv3Value);
    }
    QString value = QString::fromLatin1(row.value);
    if (row.appendIndex)
        value += QString::number(index);
    return value;
}

void addRows(TNonDefaultsSetup::Map &map, Span<DefaultRow> rows, const QString &prefix, int index, bool qv3Type,
             const TQV3Setup::Station &station, const ConfiguredDefaults &configured)
{
    for (const DefaultRow &row : rows) {
        if (existsFor(station, row.since))
            map.insert(prefix + QLatin1String(row.name), defaultValue(row, index, qv3Type, station, configured));
    }
}

} // namespace

// --- Construction --------------------------------------------------------------------------------------------

TQV3Setup::TQV3Setup()
    : TQV3Setup(nullptr, false)
{
}

TQV3Setup::TQV3Setup(const TQV3StationInfo *owner)
    : TQV3Setup(owner, true)
{
    m_building = false;
}

TQV3Setup::TQV3Setup(OwnerToCome)
    : TQV3Setup(nullptr, true)
{
}

TQV3Setup::TQV3Setup(const TQV3StationInfo *owner, bool building)
    : m_owner(owner)
    , m_building(building)
{
    setDefaults(programSetup);
    stationSetup = programSetup;
    defaultSetup = programSetup;
    getFloatKeys();
    getIntegerKeys();
    getTextKeys();
}

void TQV3Setup::attachOwner(const TQV3StationInfo *owner)
{
    m_owner = owner;
    m_building = false;
}

TQV3Setup::~TQV3Setup() = default;

TQV3Setup::Station TQV3Setup::currentStation() const
{
    Station station;
    // The owner is still being built, or still to come: nothing of it may be asked yet, and it knows no
    // firmware.
    if (m_building) {
        station.present = true;
        return station;
    }
    const TQV3StationInfo *info = m_owner;
    if (!info) {
        const TAppContext *context = TAppContext::instance();
        info = dynamic_cast<const TQV3StationInfo *>(context ? context->station() : nullptr);
    }
    if (!info)
        return station;
    station.present = true;
    station.firmwareVersion = info->schemaFirmwareVersion();
    station.firmwareRevision = info->schemaFirmwareRevision();
    station.txCount = info->schemaTxCount();
    return station;
}

// --- Defaults ------------------------------------------------------------------------------------------------

void TQV3Setup::setDefaults(Map &map)
{
    const Station station = currentStation();
    const bool qv3Type = currentTypeBits() & Qv3Types;
    ConfiguredDefaults configured;
    configured.wifiPassphrase = TAppSettings::factoryWifiPassphrase();
    configured.mainServerHost = existsFor(station, FirmwareMark{820, 2880}) ? TAppSettings::cloudServerHost()
                                                                            : TAppSettings::makerServerHost();

    // Every text parsed into a map starts from the defaults, and they rarely change between two parses: the
    // last fillings are kept and handed out as shared copies while their inputs are the same. A few are kept,
    // so that setups of a QV3 and of a Kyrex read in turn do not each fill anew.
    struct Filled
    {
        bool valid = false;
        bool qv3Type = false;
        Station station;
        ConfiguredDefaults configured;
        Map map;
        bool sameInputs(bool type, const Station &s, const ConfiguredDefaults &c) const
        {
            return valid && qv3Type == type && station.present == s.present
                && station.firmwareVersion == s.firmwareVersion && station.firmwareRevision == s.firmwareRevision
                && station.txCount == s.txCount && configured.wifiPassphrase == c.wifiPassphrase
                && configured.mainServerHost == c.mainServerHost;
        }
    };
    static Filled filled[4];
    static int oldest = 0;
    for (const Filled &f : filled) {
        if (f.sameInputs(qv3Type, station, configured)) {
            map = f.map;
            return;
        }
    }

    map.clear();
    addRows(map, stationDefaults(), QString(), 0, qv3Type, station, configured);

    // The TX count is asked again before every transmitter, as the station answers it at that moment.
    for (int n = 1; n <= currentStation().txCount; ++n)
        addRows(map, transmitterDefaults(), QStringLiteral("TX%1 ").arg(n), n, qv3Type, station, configured);

    for (int n = 1; n <= kMeasurementCount; ++n) {
        const QString prefix = QStringLiteral("M%1 ").arg(n);
        addRows(map, measurementDefaults(), prefix, n, qv3Type, station, configured);
        for (int k = 1; k <= currentStation().txCount; ++k) {
            const QString suffix = QString::number(k);
            for (const DefaultRow &row : measurementTransmitterDefaults())
                map.insert(prefix + QLatin1String(row.name) + suffix, defaultValue(row, k, qv3Type, station, configured));
        }
        addRows(map, measurementAlarmDefaults(), prefix, n, qv3Type, station, configured);
    }

    for (int n = 1; n <= kScriptTaskCount; ++n)
        addRows(map, scriptTaskDefaults(), QStringLiteral("S%1 ").arg(n), n, qv3Type, station, configured);

    if (existsFor(station, variablesSince())) {
        for (int n = 1; n <= kVariableCount; ++n)
            addRows(map, variableDefaults(), QStringLiteral("GP%1 ").arg(n), n, qv3Type, station, configured);
    }

    // Every setup read from now on starts from this filling and shares it, writing beside it only what it sets.
    map.flatten();
    Filled &last = filled[oldest];
    oldest = (oldest + 1) % int(std::size(filled));
    last.valid = true;
    last.qv3Type = qv3Type;
    last.station = station;
    last.configured = configured;
    last.map = map;
}

void TQV3Setup::followStation()
{
    const QByteArray station = stationNonDefaultsText();
    const QByteArray program = nonDefaultsText();
    setDefaults(defaultSetup);
    setStationSetupText(station);
    importSetupText(program);
}

// --- Key sets ------------------------------------------------------------------------------------------------

void TQV3Setup::fillKeySet(QSet<QString> &set, int which)
{
    const Span<KeySetRow> rows = which == 0 ? floatKeySet() : which == 1 ? integerKeySet() : textKeySet();
    const int txCount = currentStation().txCount;
    for (const KeySetRow &row : rows) {
        switch (row.block) {
        case Block::Station:
            set.insert(QString::fromLatin1(row.name));
            break;
        case Block::Transmitter:
            for (int i = 1; i <= txCount; ++i)
                set.insert(blockKey("TX%1 ", i, row.name));
            break;
        case Block::Measurement:
            for (int n = 1; n <= kMeasurementCount; ++n)
                set.insert(blockKey("M%1 ", n, row.name));
            break;
        case Block::ScriptTask:
            for (int s = 1; s <= kScriptTaskCount; ++s)
                set.insert(blockKey("S%1 ", s, row.name));
            break;
        case Block::Variable:
            for (int g = 1; g <= kVariableCount; ++g)
                set.insert(blockKey("GP%1 ", g, row.name));
            break;
        }
    }
}

void TQV3Setup::getFloatKeys()
{
    fillKeySet(floatKeys, 0);
}

void TQV3Setup::getIntegerKeys()
{
    fillKeySet(integerKeys, 1);
}

void TQV3Setup::getTextKeys()
{
    fillKeySet(textKeys, 2);
}

void TQV3Setup::getSecretKeys()
{
    secretKeys.insert(QStringLiteral("CELL PASSWORD"));
    secretKeys.insert(QStringLiteral("CELL SIM PIN"));
    secretKeys.insert(QStringLiteral("WIFI PASSPHRASE"));
    for (int i = 1; i <= kMaxTxCount; ++i) {
        secretKeys.insert(blockKey("TX%1 ", i, "SERVER PASSWORD"));
        secretKeys.insert(blockKey("TX%1 ", i, "MODEM PASSWORD"));
    }
}

// --- Key families and groups ---------------------------------------------------------------------------------

bool TQV3Setup::isMeasurementKey(const QString &key)
{
    return familyPrefixLength(key, QLatin1String("M")) > 0;
}

bool TQV3Setup::isTxKey(const QString &key)
{
    return familyPrefixLength(key, QLatin1String("TX")) > 0;
}

bool TQV3Setup::isScriptTaskKey(const QString &key)
{
    return familyPrefixLength(key, QLatin1String("S")) > 0;
}

bool TQV3Setup::isGpKey(const QString &key)
{
    return familyPrefixLength(key, QLatin1String("GP")) > 0;
}

bool TQV3Setup::isScriptKey(const QString &key)
{
    return inGroupAnyCase(ScriptGroup, key);
}

bool TQV3Setup::isSatelliteKey(const QString &key)
{
    return inGroupAnyCase(SatelliteGroup, key);
}

bool TQV3Setup::isCommunicationKey(const QString &key)
{
    return inGroupAnyCase(CommunicationGroup, key);
}

bool TQV3Setup::isUsbDriveKey(const QString &key)
{
    return inGroupAnyCase(UsbDriveGroup, key);
}

bool TQV3Setup::isAccumulationKey(const QString &key)
{
    return inGroupAnyCase(AccumulationGroup, key);
}

bool TQV3Setup::isAnalogKey(const QString &key)
{
    return inGroupAnyCase(AnalogGroup, key);
}

bool TQV3Setup::isDigitalKey(const QString &key)
{
    return inGroupAnyCase(DigitalGroup, key);
}

bool TQV3Setup::isWindKey(const QString &key)
{
    return inGroupAnyCase(WindGroup, key);
}

// --- Relevance -----------------------------------------------------------------------------------------------

bool TQV3Setup::isKeyForType(const QString &stationType, const QString &key)
{
    if (!isKnownKey(key))
        return false;
    const CompiledRelevance *row = relevanceFor(stationType);
    return !row || appliesTo(*row, key.toUpper());
}

bool TQV3Setup::isKeyForStationType(const QString &key)
{
    return isKeyForType(TStationRecordLink::currentStationType(), key);
}

bool TQV3Setup::isKeyOfAnotherType(const QString &key)
{
    // Most keys apply: only one the type's rule refuses is looked up among the known keys.
    const CompiledRelevance *row = relevanceFor(TStationRecordLink::currentStationType());
    return row && !appliesTo(*row, key.toUpper()) && isKnownKey(key);
}

bool TQV3Setup::isKeyForKyrex100(const QString &key)
{
    return isKeyForType(QStringLiteral("Kyrex 100"), key);
}

bool TQV3Setup::isKeyForQv3Sdi(const QString &key)
{
    return isKeyForType(QStringLiteral("Quavon QV3-SDI"), key);
}

bool TQV3Setup::isKeyForQv3Xmtr(const QString &key)
{
    return isKeyForType(QStringLiteral("Quavon QV3-XMTR"), key);
}

bool TQV3Setup::isKeyForQv3Lite(const QString &key)
{
    return isKeyForType(QStringLiteral("Quavon QV3-Lite"), key);
}

void TQV3Setup::applyValue(Map &map, const QString &key, QStringView value)
{
    // The station keeps the satellite ids of its first two transmitters equal: either one sets both. A type
    // without satellite ids has neither, so the twin stays unwritten there as the key itself does: written, it
    // would be a difference no send could clear.
    if (key.contains(QLatin1String("SATELLITE ID"), Qt::CaseInsensitive)) {
        QString twin;
        if (key.contains(QLatin1String("TX1 SATELLITE ID"), Qt::CaseInsensitive))
            twin = QStringLiteral("TX2 SATELLITE ID");
        else if (key.contains(QLatin1String("TX2 SATELLITE ID"), Qt::CaseInsensitive))
            twin = QStringLiteral("TX1 SATELLITE ID");
        if (!twin.isEmpty() && !isKeyOfAnotherType(twin))
            map.insert(twin, value);
    }
    TNonDefaultsSetup::applyValue(map, key, value);
}

// --- Must-send rules -----------------------------------------------------------------------------------------

// Which must-send table decides a key, and where: worked out once per key text, as the tables are fixed.
struct TQV3Setup::KeySendRule
{
    enum Table : quint8 { NoTable, StationTable, TxTable, MeasurementTable, ScriptTaskTable, VariableKey };
    Table table = NoTable;
    const SendRow *row = nullptr; // null: no row of the table names the key
    int nameStart = 0;            // where the name after the block prefix begins
    int matchedLength = 0;        // the length of the row name that matched
};

// What one getSetupCommands works out once rather than key by key: the station, and the conditions of the
// block its walk is in (a block's keys come one after another). Nothing is written to the setup meanwhile.
struct TQV3Setup::SendPass
{
    Station station;
    quint8 type = 0;
    quint64 stationKnown = 0;
    quint64 stationHolds = 0;
    QString block; // the block prefix the block bits are for ("M3 ")
    quint64 blockKnown = 0;
    quint64 blockHolds = 0;
};

namespace {

const RuleIndex &stationRuleIndex()
{
    static const RuleIndex rules(stationSendRules());
    return rules;
}

// The names the station rules give exactly, and the prefixes they give. Whether every key they name is found
// so: no row names its keys by a text they contain.
bool stationRulesNameTheirKeys()
{
    static const bool named = std::none_of(stationSendRules().begin(), stationSendRules().end(),
                                           [](const SendRow &row) { return row.match == Match::Contains; });
    return named;
}

QStringList stationRuleNamesMatching(Match match)
{
    QStringList out;
    for (const SendRow &row : stationSendRules()) {
        if (row.match == match) {
            for (const QString &name : splitNames(row.names))
                out.append(name);
        }
    }
    return out;
}

const QStringList &stationRuleNames()
{
    static const QStringList names = stationRuleNamesMatching(Match::Exact);
    return names;
}

const QStringList &stationRulePrefixes()
{
    static const QStringList prefixes = stationRuleNamesMatching(Match::Prefix);
    return prefixes;
}

const RuleIndex &txRuleIndex()
{
    static const RuleIndex rules(txSendRules());
    return rules;
}

const RuleIndex &measurementRuleIndex()
{
    static const RuleIndex rules(measurementSendRules());
    return rules;
}

const RuleIndex &scriptTaskRuleIndex()
{
    static const RuleIndex rules(scriptTaskSendRules());
    return rules;
}

// A condition once worked out keeps its answer in the bits.
template <typename Eval>
bool remembered(quint64 &known, quint64 &holds, int c, Eval eval)
{
    const quint64 bit = quint64(1) << c;
    if (!(known & bit)) {
        known |= bit;
        if (eval())
            holds |= bit;
    }
    return (holds & bit) != 0;
}

// The measurement conditions that look at the key itself, not only at its block.
constexpr quint64 kMeasurementKeyConditions = (quint64(1) << MModbusWordOrder) | (quint64(1) << MContentIndividual)
    | (quint64(1) << MContentLast) | (quint64(1) << MAlarmOfNumberOn);

} // namespace

TQV3Setup::KeySendRule TQV3Setup::familySendRule(const QString &key, int table)
{
    KeySendRule rule;
    rule.table = KeySendRule::Table(table);
    const RuleIndex &index = table == KeySendRule::TxTable ? txRuleIndex()
        : table == KeySendRule::MeasurementTable            ? measurementRuleIndex()
                                                            : scriptTaskRuleIndex();
    rule.nameStart = indexPrefix(key).size();
    QString matched;
    rule.row = index.find(key.mid(rule.nameStart), &matched);
    rule.matchedLength = matched.size();
    return rule;
}

TQV3Setup::KeySendRule TQV3Setup::sendRuleOf(const QString &key)
{
    constexpr int kMaxRules = 20000; // the schema has under 4000 keys; texts may bring in others
    static QHash<QString, KeySendRule> rules;
    const auto it = rules.constFind(key);
    if (it != rules.constEnd())
        return it.value();
    if (rules.size() >= kMaxRules)
        rules.clear();
    KeySendRule rule;
    if (const SendRow *row = stationRuleIndex().find(key)) {
        rule.table = KeySendRule::StationTable;
        rule.row = row;
    } else if (isTxKey(key)) {
        rule = familySendRule(key, KeySendRule::TxTable);
    } else if (isMeasurementKey(key)) {
        rule = familySendRule(key, KeySendRule::MeasurementTable);
    } else if (isScriptTaskKey(key)) {
        rule = familySendRule(key, KeySendRule::ScriptTaskTable);
    } else if (isGpKey(key)) {
        rule.table = KeySendRule::VariableKey;
    }
    rules.insert(key, rule);
    return rule;
}

template <typename Eval>
bool TQV3Setup::blockCondition(const QString &key, int prefixLength, int c, Eval eval)
{
    if (!m_pass)
        return eval();
    SendPass &pass = *m_pass;
    if (QStringView(key).left(prefixLength) != QStringView(pass.block)) {
        pass.block = key.left(prefixLength);
        pass.blockKnown = pass.blockHolds = 0;
    }
    return remembered(pass.blockKnown, pass.blockHolds, c, eval);
}

QString TQV3Setup::blockPrefix(const QString &key, int prefixLength) const
{
    if (m_pass && QStringView(key).left(prefixLength) == QStringView(m_pass->block))
        return m_pass->block;
    return key.left(prefixLength);
}

bool TQV3Setup::decidedByBlock(const QString &key, int prefixLength, quint64 conditions, bool &answer) const
{
    if (!m_pass || QStringView(key).left(prefixLength) != QStringView(m_pass->block))
        return false;
    const quint64 known = conditions & m_pass->blockKnown;
    answer = !(known & ~m_pass->blockHolds);
    return !answer || known == conditions;
}

bool TQV3Setup::mustSendKey(const QString &key)
{
    const Station station = m_pass ? m_pass->station : currentStation();
    if (!station.present)
        return true;
    const quint8 type = m_pass ? m_pass->type : currentTypeBits();

    const KeySendRule rule = sendRuleOf(key);
    switch (rule.table) {
    case KeySendRule::TxTable:
        return mustSendTx(key, rule);
    case KeySendRule::MeasurementTable:
        return mustSendMeasurement(key, rule);
    case KeySendRule::ScriptTaskTable:
        return !(type & (Kyrex100 | Qv3Lite)) && mustSendScriptTask(key, rule);
    case KeySendRule::VariableKey:
        return !(type & Kyrex100);
    case KeySendRule::NoTable:
        return false;
    case KeySendRule::StationTable:
        break;
    }
    quint64 ownKnown = 0;
    quint64 ownHolds = 0;
    quint64 &known = m_pass ? m_pass->stationKnown : ownKnown;
    quint64 &holds = m_pass ? m_pass->stationHolds : ownHolds;
    {
        return allHold(rule.row->conditions, [&](int c) { return remembered(known, holds, c, [&] {
            switch (StationCondition(c)) {
            case TypeKyrex500OrQv31:
                return (type & (Kyrex500 | Qv31)) != 0;
            case TypeNotKyrex100:
                return (type & Kyrex100) == 0;
            case TypeModbusRs485:
                return (type & (Qv31 | Kyrex500 | Kyrex100)) != 0;
            case TypeModbusRs232:
                return (type & (Qv31 | Qv3Lite | Qv3Sdi | Kyrex500 | Kyrex100)) != 0;
            case IridiumOn:
                return isOn(QStringLiteral("IRIDIUM ENABLE"));
            case CellOn:
                return isOn(QStringLiteral("CELL ENABLE"));
            case CellListeningOn:
                return isOn(QStringLiteral("CELL LISTENING"));
            case CellNotificationsOn:
                return isOn(QStringLiteral("CELL NOTIFICATIONS ENABLE"));
            case AcceptTcpipOn:
                return isOn(QStringLiteral("ACCEPT TCPIP CONNECTS"));
            case WhitelistOn:
                return isOn(QStringLiteral("WHITELIST ENABLE"));
            case WifiOn:
                return isOn(QStringLiteral("WIFI ENABLE"));
            case WifiSecurityOn:
                return isOn(QStringLiteral("WIFI SECURITY ENABLE"));
            case Rs485SlaveOn:
                return isOn(QStringLiteral("MODBUS RS485 SLAVE ENABLE"));
            case Rs232SlaveOn:
                return isOn(QStringLiteral("MODBUS RS232 SLAVE ENABLE"));
            case FirmwareAfter820r2880OrUnknown:
                return afterOrUnknown(station, 820, 2880);
            case FirmwareKnownAtMost820r2880:
                return knownAtMost(station, 820, 2880);
            case FirmwareAfter805r2257OrUnknown:
                return afterOrUnknown(station, 805, 2257);
            }
            return false;
        }); });
    }
}

bool TQV3Setup::mustSendTxKey(const QString &key)
{
    return mustSendTx(key, familySendRule(key, KeySendRule::TxTable));
}

bool TQV3Setup::mustSendMeasurementKey(const QString &key)
{
    return mustSendMeasurement(key, familySendRule(key, KeySendRule::MeasurementTable));
}

bool TQV3Setup::mustSendScriptTaskKey(const QString &key)
{
    return mustSendScriptTask(key, familySendRule(key, KeySendRule::ScriptTaskTable));
}

bool TQV3Setup::mustSendTx(const QString &key, const KeySendRule &rule)
{
    const SendRow *row = rule.row;
    if (!row)
        return false;
    bool answer = false;
    if (decidedByBlock(key, rule.nameStart, row->conditions, answer))
        return answer;
    const QString prefix = blockPrefix(key, rule.nameStart);
    const auto val = [&](const char *name) { return value(prefix + QLatin1String(name)); };
    const auto radioIs = [&](const char *radio) {
        return val("RADIO TYPE").compare(QLatin1String(radio), Qt::CaseInsensitive) == 0;
    };
    const auto kindIs = [&](const char *kind) {
        return val("KIND").compare(QLatin1String(kind), Qt::CaseInsensitive) == 0;
    };
    const quint8 type = m_pass ? m_pass->type : currentTypeBits();
    return allHold(row->conditions, [&](int c) { return blockCondition(key, rule.nameStart, c, [&] {
        switch (TxCondition(c)) {
        case TxEnabled:
            return isOn(prefix + QLatin1String("ENABLE"));
        case TxSatelliteRadio:
            return radioIs("ENVIRONMENTAL SATELLITE");
        case TxCellRadio:
            return radioIs("CELL");
        case TxCellOrIridiumRadio:
            return radioIs("CELL") || radioIs("IRIDIUM");
        case TxNotSatelliteRadio:
            return !radioIs("ENVIRONMENTAL SATELLITE");
        case TxKindScheduled:
            return kindIs("SCHEDULED");
        case TxKindAlarmOrRandom:
            return kindIs("ALARM") || kindIs("RANDOM");
        case TxKindRandom:
            return kindIs("RANDOM");
        case TxKindNotRandom:
            return !kindIs("RANDOM");
        case TxSatelliteTypeInsat:
            return containsAnyCase(val("SATELLITE TYPE"), "INSAT");
        case TxSatelliteTypeArgosScd:
            return containsAnyCase(val("SATELLITE TYPE"), "ARGOS/SCD");
        case TxSatelliteTypeCentrable: {
            static const QRegularExpression blocked(QStringLiteral("(ARGOS|SCD|INSAT)"),
                                                    QRegularExpression::CaseInsensitiveOption);
            return !blocked.match(val("SATELLITE TYPE")).hasMatch();
        }
        case TxFormatMis:
            return val("FORMAT").toUpper() == QLatin1String("MIS");
        case TxFormatNotAsciiColumn:
            return val("FORMAT") != QLatin1String("ASCII Column");
        case TxScriptsOnType:
            return !(type & (Kyrex100 | Qv3Lite));
        case TxCustomScriptFormatOn:
            return isOn(prefix + QLatin1String("CUSTOM SCRIPT FORMAT"));
        case TxModeHttp:
            return val("MODE").contains(QLatin1String("HTTP"));
        case TxModeFtp:
            return val("MODE").contains(QLatin1String("FTP"));
        case TxFtpMode:
            return val("MODE").startsWith(QLatin1String("FTP"), Qt::CaseInsensitive);
        }
        return false;
    }); });
}

bool TQV3Setup::mustSendMeasurement(const QString &key, const KeySendRule &rule)
{
    const SendRow *row = rule.row;
    if (!row)
        return false;
    const quint64 blockConditions = row->conditions & ~kMeasurementKeyConditions;
    bool answer = false;
    if (decidedByBlock(key, rule.nameStart, blockConditions, answer) && (!answer || blockConditions == row->conditions))
        return answer;
    const QString prefix = blockPrefix(key, rule.nameStart);
    const QStringView name = QStringView(key).mid(rule.nameStart);
    const QStringView matched = name.left(rule.matchedLength);
    const auto val = [&](const char *n) { return value(prefix + QLatin1String(n)); };
    const auto typeHas = [&](const char *word) { return containsAnyCase(val("MEAS TYPE"), word); };
    const auto averaging = [&] { return val("AVERAGING TIME") != QLatin1String("00:00:00"); };
    // The transmitter of a per-transmitter key is what follows the matched name ("TX DATA TIME2" -> "2").
    const auto contentOfKey = [&] {
        return value(prefix % QLatin1String("TX DATA CONTENT") % name.mid(matched.size()));
    };
    const auto alarmTypes = [&] {
        return QStringList{val("ALARM 1 TYPE"), val("ALARM 2 TYPE"), val("ALARM 3 TYPE")};
    };
    const quint8 type = m_pass ? m_pass->type : currentTypeBits();
    return allHold(row->conditions, [&](int c) {
        const auto holds = [&] {
        switch (MeasurementCondition(c)) {
        case MActive:
            return isOn(prefix + QLatin1String("ACTIVE"));
        case MSdi12Type:
            return typeHas("SDI-12");
        case MAnalogType:
            return typeHas("ANALOG");
        case MAnalogDifferential:
            return containsAnyCase(val("ANALOG TYPE"), "DIFF");
        case MWindType:
            return typeHas("WIND");
        case MNotWindType:
            return !typeHas("WIND");
        case MMetaType:
            return typeHas("META");
        case MDigitalType:
            return typeHas("DIGITAL");
        case MFrequencyInput:
            return (typeHas("DIGITAL") && containsAnyCase(val("DIGITAL TYPE"), "FREQUENCY 1"))
                || (typeHas("WIND") && containsAnyCase(val("WIND TYPE"), "WIND SPEED FREQ DIN1"));
        case MDigitalCounter:
            return containsAnyCase(val("DIGITAL TYPE"), "COUNTER");
        case MPrecipType:
            return typeHas("PRECIP ACCUMULATION");
        case MAccumulationResetOn:
            return !containsAnyCase(val("ACCUMULATION RESET"), "Off");
        case MModbusType:
            return typeHas("MODBUS");
        case MModbusWordOrder: {
            if (!containsAnyCase(key, "MSW"))
                return true;
            const QString modbusValue = val("MODBUS VALUE");
            return !containsAnyCase(modbusValue, "short") && !containsAnyCase(modbusValue, "discrete");
        }
        case MWarmupType:
            return typeHas("SDI-12") || typeHas("ANALOG") || typeHas("DIGITAL");
        case MAveraging:
            return averaging();
        case MSamplingInterval:
            return val("SAMPLING INTERVAL").toFloat() != 0.0f;
        case MEquationOn:
            return isOn(prefix + QLatin1String("USE EQUATION"));
        case MScriptsOnType:
            return !(type & (Kyrex100 | Qv3Lite));
        case MUseScriptOn:
            return isOn(prefix + QLatin1String("USE SCRIPT"));
        case MContentIndividual:
            return containsAnyCase(contentOfKey(), "INDIVIDUAL");
        case MContentLast:
            return containsAnyCase(contentOfKey(), "LAST");
        case MAlarmOfNumberOn:
            // "ALARM 2 THRESHOLD" looks at "ALARM 2 TYPE".
            return !containsAnyCase(value(prefix % name.left(8) % QLatin1String("TYPE")), "OFF");
        case MAnyAlarmOn:
            for (const QString &t : alarmTypes()) {
                if (!containsAnyCase(t, "OFF"))
                    return true;
            }
            return false;
        case MAnyAlarmRateOfChange:
            for (const QString &t : alarmTypes()) {
                if (containsAnyCase(t, "ROC"))
                    return true;
            }
            return false;
        }
        return false;
        };
        if (kMeasurementKeyConditions & (quint64(1) << c))
            return holds();
        return blockCondition(key, rule.nameStart, c, holds);
    });
}

bool TQV3Setup::mustSendScriptTask(const QString &key, const KeySendRule &rule)
{
    const SendRow *row = rule.row;
    if (!row)
        return false;
    bool answer = false;
    if (decidedByBlock(key, rule.nameStart, row->conditions, answer))
        return answer;
    const QString prefix = blockPrefix(key, rule.nameStart);
    return allHold(row->conditions, [&](int c) { return blockCondition(key, rule.nameStart, c, [&] {
        switch (ScriptTaskCondition(c)) {
        case SActive:
            return isOn(prefix + QLatin1String("ACTIVE"));
        case STriggerScheduled:
            return containsAnyCase(value(prefix + QLatin1String("TRIGGER")), "SCHEDULED");
        }
        return false;
    }); });
}

// --- Setup commands ------------------------------------------------------------------------------------------

void TQV3Setup::forgetBlockConditions()
{
    if (m_pass) {
        m_pass->block.clear();
        m_pass->blockKnown = m_pass->blockHolds = 0;
    }
}

bool TQV3Setup::hasStationWideRule(const QString &key)
{
    return sendRuleOf(key).table == KeySendRule::StationTable;
}

QByteArray TQV3Setup::getSetupCommands()
{
    // The must-send rules ask the same station and block values for key after key: each is worked out once.
    SendPass pass;
    pass.station = currentStation();
    pass.type = currentTypeBits();
    m_pass = &pass;
    const auto endPass = qScopeGuard([this] { m_pass = nullptr; });
    const Map &program = programSetup;

    // Block lines depend, besides the block's own values, on the type and the station.
    startBlockPass({pass.type, pass.station.present, pass.station.firmwareVersion, pass.station.firmwareRevision,
                    pass.station.txCount});
    QString text;
    const auto addBlock = [&](const QString &prefix, const QString &switchKey, bool skipAnyEndingInSwitch) {
        text += blockLines(prefix, switchKey, skipAnyEndingInSwitch);
    };

    const QString stationName = QStringLiteral("STATION NAME");
    const QString recording = QStringLiteral("RECORDING");
    text += nonDefaultLine(stationName);
    // The block prefixes and switches, made once.
    static const struct Blocks
    {
        QStringList measurements, measurementSwitches, transmitters, transmitterSwitches, others;
        Blocks()
        {
            for (int n = 1; n <= kMeasurementCount; ++n) {
                measurements.append(QStringLiteral("M%1 ").arg(n));
                measurementSwitches.append(measurements.constLast() + QLatin1String("ACTIVE"));
            }
            for (int n = 1; n <= kMaxTxCount; ++n) {
                transmitters.append(QStringLiteral("TX%1 ").arg(n));
                transmitterSwitches.append(transmitters.constLast() + QLatin1String("ENABLE"));
            }
            for (int n = 1; n <= kScriptTaskCount; ++n)
                others.append(QStringLiteral("S%1 ").arg(n));
            for (int n = 1; n <= kVariableCount; ++n)
                others.append(QStringLiteral("GP%1 ").arg(n));
        }
    } blocks;
    for (int n = 0; n < kMeasurementCount; ++n)
        addBlock(blocks.measurements.at(n), blocks.measurementSwitches.at(n), true);
    // Transmitters above the TX count are not written at all, not even among the other keys below.
    for (int n = 1; n <= pass.station.txCount; ++n) {
        if (n > kMaxTxCount) {
            const QString prefix = QStringLiteral("TX%1 ").arg(n);
            addBlock(prefix, prefix + QLatin1String("ENABLE"), false);
        } else {
            addBlock(blocks.transmitters.at(n - 1), blocks.transmitterSwitches.at(n - 1), false);
        }
    }
    // The family block a key belongs to: its prefix length, and whether it is a measurement or transmitter
    // (written above) rather than a script task or variable (written among the other keys).
    const auto blockOf = [](const QString &key, bool &aboveBlock) {
        // Only a key beginning with the family's letter can be of it.
        const QChar first = key.isEmpty() ? QChar() : key.at(0).toUpper();
        const int above = first == QLatin1Char('M') ? familyPrefixLength(key, QLatin1String("M"))
            : first == QLatin1Char('T')             ? familyPrefixLength(key, QLatin1String("TX"))
                                                    : 0;
        const int among = first == QLatin1Char('S') ? familyPrefixLength(key, QLatin1String("S"))
            : first == QLatin1Char('G')             ? familyPrefixLength(key, QLatin1String("GP"))
                                                    : 0;
        aboveBlock = above > 0;
        return qMax(above, among);
    };

    // Every other key, in key order, a script task's or variable's block where its keys begin. At its default
    // a key outside the blocks is sent only when a station rule names it (while a station is present), so over
    // the defaults only those keys, the keys written and the blocks need a look, not every key.
    QStringList keys;
    if (pass.station.present && stationRulesNameTheirKeys() && writtenAndNamedKeys([&] {
            // A written key under a rule's prefix is among the written ones, a removed one is not found below.
            QStringList named = stationRuleNames();
            for (const QString &prefix : stationRulePrefixes()) {
                for (auto it = defaultSetup.lowerBound(prefix);
                     it != defaultSetup.cend() && it.key().startsWith(prefix); ++it)
                    named.append(it.key());
            }
            return named + blocks.others;
        }, keys)) {
        QString lastBlock;
        for (const QString &key : qAsConst(keys)) {
            bool aboveBlock = false;
            const int blockLength = blockOf(key, aboveBlock);
            if (blockLength > 0) {
                const QString prefix = key.left(blockLength);
                if (!aboveBlock && prefix != lastBlock)
                    addBlock(prefix, QString(), false);
                lastBlock = prefix;
                continue;
            }
            const auto it = program.constFind(key);
            if (it != program.cend() && key != recording && key != stationName)
                text += nonDefaultLine(it);
        }
    } else {
        for (auto it = program.cbegin(); it != program.cend();) {
            bool aboveBlock = false;
            const int blockLength = blockOf(it.key(), aboveBlock);
            if (blockLength > 0) {
                // A block's keys sort together: the walk goes on after its last one.
                const QString prefix = it.key().left(blockLength);
                if (!aboveBlock)
                    addBlock(prefix, QString(), false);
                it = program.pastPrefix(prefix);
                continue;
            }
            if (it.key() != recording && it.key() != stationName)
                text += nonDefaultLine(it);
            ++it;
        }
    }
    text += nonDefaultLine(recording);
    return settingBytes(text);
}

// --- Cloud decode check --------------------------------------------------------------------------------------

bool TQV3Setup::requiresCloudDecodeUpdate()
{
    const auto p = [this](const QString &key) { return programSetup.value(key); };
    const auto s = [this](const QString &key) { return stationSetup.value(key); };
    const auto differs = [&](const QString &key) { return p(key) != s(key); };
    const auto differsAnyCase = [&](const QString &key) { return p(key).toUpper() != s(key).toUpper(); };
    const auto programIs = [&](const QString &key, const char *upper) {
        return p(key).toUpper() == QLatin1String(upper);
    };
    const auto eitherIs = [&](const QString &key, const char *upper) {
        return programIs(key, upper) || s(key).toUpper() == QLatin1String(upper);
    };

    const int txCount = currentStation().txCount;
    bool cloudTransmitter = false;
    for (int i = 1; i <= txCount; ++i) {
        const QString tx = QStringLiteral("TX%1 ").arg(i);
        if (!programIs(tx + QLatin1String("RADIO TYPE"), "CELL"))
            continue;
        if (!eitherIs(tx + QLatin1String("PROTOCOL"), "NIMBREL CLOUD"))
            continue;
        if (!eitherIs(tx + QLatin1String("ENABLE"), "ON"))
            continue;
        if (differsAnyCase(tx + QLatin1String("ENABLE")) || differsAnyCase(tx + QLatin1String("PROTOCOL"))
            || differs(tx + QLatin1String("SERVER PASSWORD")) || differsAnyCase(tx + QLatin1String("FORMAT")))
            return true;
        cloudTransmitter = true;
    }
    if (!cloudTransmitter)
        return false;

    for (int m = 1; m <= kMeasurementCount; ++m) {
        const QString meas = QStringLiteral("M%1 ").arg(m);
        if (differsAnyCase(meas + QLatin1String("ACTIVE")))
            return true;
        if (!programIs(meas + QLatin1String("ACTIVE"), "ON"))
            continue;
        if (differs(meas + QLatin1String("MEAS INTERVAL")) || differs(meas + QLatin1String("RIGHT DIGITS")))
            return true;
        for (int t = 1; t <= txCount; ++t) {
            const QString k = QString::number(t);
            const QString contentKey = meas + QLatin1String("TX DATA CONTENT") + k;
            if (differsAnyCase(contentKey))
                return true;
            if (programIs(contentKey, "INDIVIDUAL")) {
                if (differsAnyCase(meas + QLatin1String("TX DATA TIME") + k)
                    || differs(meas + QLatin1String("TX DATA INTERVAL") + k)
                    || differs(meas + QLatin1String("TX DATA DURATION") + k))
                    return true;
            } else if (programIs(contentKey, "LAST")) {
                if (differs(meas + QLatin1String("NUMBER OF VALUES TO TX") + k))
                    return true;
            }
        }
    }
    if (differs(QStringLiteral("STATION NAME")))
        return true;
    return differs(QStringLiteral("LOCAL TIME OFFSET"));
}

// --- Legacy conversion ---------------------------------------------------------------------------------------

namespace {

// A setting line as the import reads it: "KEY=value" without the "!" or with blanks around the key or the value
// is the same setting as "!KEY=value". The rewrites below look for that exact form, so every line that the
// import would take as a setting (its first "=" at index 2 or later once trimmed) is brought to it first. Other
// lines, and the line ends, stay as they are.
QString normalizedSettingLines(const QString &text)
{
    QString out;
    out.reserve(text.size() + 64);
    TSetupTextCodec::forEachLine(text, [&](QStringView line, int end) {
        const QStringView trimmed = line.trimmed();
        const int eq = int(trimmed.indexOf(QLatin1Char('=')));
        QStringView key = eq >= 2 ? trimmed.left(eq) : QStringView();
        QString cleaned; // the key without its "!", where one stands inside it
        if (key.contains(QLatin1Char('!'))) {
            cleaned = key.toString().remove(QLatin1Char('!'));
            key = cleaned;
        }
        key = key.trimmed();
        if (key.isEmpty())
            out += line;
        else
            out += QLatin1Char('!') % key % QLatin1Char('=') % trimmed.mid(eq + 1).trimmed();
        if (end < text.size())
            out += text.at(end);
    });
    return out;
}

// Values that name the maker's former data server move to the cloud service's host.
void rewriteFormerServerHosts(QString &text)
{
    const QString cloud = QLatin1Char('=') + TAppSettings::cloudServerHost();
    for (const QString &host : {TAppSettings::legacyServerHost(), TAppSettings::legacyServerWebHost()}) {
        if (!host.isEmpty())
            text.replace(QLatin1Char('=') + host, cloud, Qt::CaseInsensitive);
    }
}

} // namespace

void TQV3Setup::convertLegacySetup(QByteArray &setup)
{
    QString text = decodeSetupText(setup);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text = normalizedSettingLines(text);

    // A text in the QV3 form (an exported setup, say) holds none of the older keys; rewriting it would only
    // add a cellular radio to transmitter 1 and copy transmitter 1 to others, which is not what was exported.
    // Its servers still move off the former data server, which no longer takes data.
    bool legacy = false;
    for (const RewriteRow &row : legacyRewrites()) {
        if (text.contains(QLatin1String(row.legacy), Qt::CaseInsensitive)) {
            legacy = true;
            break;
        }
    }
    if (!legacy) {
        const QString before = text;
        rewriteFormerServerHosts(text);
        if (text != before)
            setup = encodeSetupText(text);
        return;
    }

    bool first = true;
    for (const RewriteRow &row : legacyRewrites()) {
        text.replace(QLatin1String(row.legacy), QLatin1String(row.replacement), Qt::CaseInsensitive);
        if (first) {
            // The older stations had one transmitter, and it was cellular.
            text.prepend(QStringLiteral("!TX1 RADIO TYPE=Cell\r\n"));
            first = false;
        }
    }
    rewriteFormerServerHosts(text);

    Map lines;
    TSetupTextCodec::forEachLine(text, [&](QStringView line, int) {
        const int eq = int(line.indexOf(QLatin1Char('=')));
        if (eq < 2)
            return;
        QString key = upperKey(line.left(eq).toString());
        key.remove(QLatin1Char('!'));
        key = key.trimmed();
        if (!key.isEmpty())
            lines.insert(key, line.mid(eq + 1).trimmed());
    });

    // The older form gave transmitters 2 and 3 only their servers: they send what transmitter 1 sends. A copy
    // sorts after its source, so a value the file gives for transmitter 2 or 3 itself replaces the copy.
    const bool tx2 = !lines.value(QStringLiteral("TX2 MAIN SERVER")).isEmpty();
    const bool tx3 = !lines.value(QStringLiteral("TX3 MAIN SERVER")).isEmpty();
    Map out;
    for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
        const QString &key = it.key();
        out.insert(key, it.value());
        if (!tx2 && !tx3)
            continue;
        if (key.startsWith(QLatin1String("TX1 "), Qt::CaseInsensitive)) {
            if (tx2)
                out.insert(QString(key).replace(QLatin1String("TX1 "), QLatin1String("TX2 "), Qt::CaseInsensitive),
                           it.value());
            if (tx3)
                out.insert(QString(key).replace(QLatin1String("TX1 "), QLatin1String("TX3 "), Qt::CaseInsensitive),
                           it.value());
        } else if ((containsAnyCase(key, "TX DATA CONTENT") || containsAnyCase(key, "TX DATA TIME")
                    || containsAnyCase(key, "TX DATA INTERVAL"))
                   && key.endsWith(QLatin1Char('1'))) {
            if (tx2)
                out.insert(key.left(key.size() - 1) + QLatin1Char('2'), it.value());
            if (tx3)
                out.insert(key.left(key.size() - 1) + QLatin1Char('3'), it.value());
        }
    }

    QString result;
    for (auto it = out.cbegin(); it != out.cend(); ++it)
        result += QLatin1Char('!') + it.key() + QLatin1Char('=') + it.value() + QStringLiteral("\r\n");
    setup = encodeSetupText(result);
}

TSetupValueRule TQV3Setup::valueRule(const QString &key) const
{
    const Station station = currentStation();
    return TQV3ValueRules::forKey(key, TStationRecordLink::currentStationType(),
                                  TFirmwareVersion(station.firmwareVersion, station.firmwareRevision));
}
