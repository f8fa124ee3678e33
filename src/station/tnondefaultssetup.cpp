#include "tnondefaultssetup.h"

#include "apphelpers.h"
#include "tdbtransaction.h"
#include "tsecretmask.h"
#include "tsetuptextcodec.h"
#include "tstation.h"
#include "tstationrecordlink.h"
#include "tusermessage.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringBuilder>
#include <QTextCodec>

#include <algorithm>
#include <iterator>

namespace {

// The text before the first blank: numbers may carry a unit or comment ("12.5 V").
QString cutAtBlank(const QString &text)
{
    const int blank = text.indexOf(QLatin1Char(' '));
    return blank < 0 ? text : text.left(blank);
}

bool floatsEqual(const QString &a, const QString &b)
{
    // A text that does not convert reads as 0, as the station itself reads it.
    return fuzzyEqual(cutAtBlank(a).toFloat(), cutAtBlank(b).toFloat());
}

bool integersEqual(const QString &a, const QString &b)
{
    return cutAtBlank(a).toLongLong(nullptr, 10) == cutAtBlank(b).toLongLong(nullptr, 10);
}

QString changeLine(const QString &key, const QString &value)
{
    return QStringLiteral("!%1=%2").arg(key, value);
}

QSqlDatabase stationsDb()
{
    return QSqlDatabase::database(QStringLiteral("Stations"));
}

// "!KEY=value\r", built in one piece: a command text is made of hundreds of them.
QString settingLine(const QString &key, const QString &value)
{
    return QLatin1Char('!') % key % QLatin1Char('=') % value % QLatin1Char('\r');
}

} // namespace

TNonDefaultsSetup::TNonDefaultsSetup() = default;

TNonDefaultsSetup::~TNonDefaultsSetup() = default;

void TNonDefaultsSetup::applyValue(Map &map, const QString &key, QStringView value)
{
    // Most lines of a text set a value the map holds already (its default): that changes nothing, of whichever
    // type the key is.
    if (map.holdsInBase(key, value))
        return;
    if (!isKeyOfAnotherType(key)) {
        map[key] = value.toString();
        return;
    }
    qCDebug(lcStation).noquote() << "Ignoring irrelevant key during import:" << key;
    noteLeftOut(key);
}

bool TNonDefaultsSetup::noteLeftOut(const QString &key)
{
    if (!m_leftOut)
        return false;
    if (!m_leftOut->contains(key))
        m_leftOut->append(key);
    return true;
}

bool TNonDefaultsSetup::isKeyOfAnotherType(const QString &key)
{
    return !isKeyForStationType(key) && isKnownKey(key);
}

void TNonDefaultsSetup::getSecretKeys()
{
}

TSetupValueRule TNonDefaultsSetup::valueRule(const QString &) const
{
    return TSetupValueRule();
}

QString TNonDefaultsSetup::value(const QString &key)
{
    const QString k = upperKey(key);
    if (m_reads)
        m_reads->append(k);
    const auto it = programSetup.constFind(k);
    if (it == programSetup.constEnd()) {
        qCDebug(lcStation).noquote() << "Warning: Request for undefined key in TNonDefaultsSetup," << k;
        return QString();
    }
    return (floatKeys.contains(k) || integerKeys.contains(k)) ? cutAtBlank(it.value()) : it.value();
}

QString TNonDefaultsSetup::stationValue(const QString &key)
{
    const QString k = upperKey(key);
    const auto it = stationSetup.constFind(k);
    if (it == stationSetup.constEnd()) {
        qCDebug(lcStation).noquote() << "Warning: Request for undefined key in TNonDefaultsSetup," << k;
        return QString();
    }
    return (floatKeys.contains(k) || integerKeys.contains(k)) ? cutAtBlank(it.value()) : it.value();
}

bool TNonDefaultsSetup::isOn(const QString &key)
{
    return value(key).compare(QLatin1String("ON"), Qt::CaseInsensitive) == 0;
}

bool TNonDefaultsSetup::isKnownKey(const QString &key) const
{
    return programSetup.contains(upperKey(key));
}

bool TNonDefaultsSetup::isNonDefault(const QString &key) const
{
    const QString k = upperKey(key);
    return programSetup.value(k) != defaultSetup.value(k);
}

bool TNonDefaultsSetup::valuesEqual(const QString &key, const QString &a, const QString &b) const
{
    const QString k = upperKey(key);
    if (textKeys.contains(k))
        return a == b;
    if (a == b || a.toUpper() == b.toUpper())
        return true;
    if (floatKeys.contains(k))
        return floatsEqual(a, b);
    if (integerKeys.contains(k))
        return integersEqual(a, b);
    return false;
}

bool TNonDefaultsSetup::numbersEqual(const QString &a, const QString &b)
{
    const QString ca = cutAtBlank(a);
    const QString cb = cutAtBlank(b);
    if (ca.contains(QLatin1Char('.')) || cb.contains(QLatin1Char('.')))
        return floatsEqual(ca, cb);
    return integersEqual(ca, cb);
}

bool TNonDefaultsSetup::isSecretKey(const QString &key)
{
    if (!m_secretKeysLoaded) {
        m_secretKeysLoaded = true;
        getSecretKeys();
    }
    const QString k = upperKey(key).trimmed();
    return secretKeys.contains(k) || TSecretMask::isSecretKeyName(k);
}

bool TNonDefaultsSetup::hasLineBreak(const QString &text)
{
    return hasLineBreak(QStringView(text));
}

bool TNonDefaultsSetup::hasLineBreak(QStringView text)
{
    // Every key and value of a setup passes here.
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')) || text.contains(QChar(0));
}

bool TNonDefaultsSetup::setValue(const QString &key, const QString &value)
{
    const QString k = upperKey(key);
    // A line break in a key or value would turn one change line into two: a second stored line, and a second
    // command to the station when the line is sent.
    if (hasLineBreak(k) || hasLineBreak(value) || k.contains(QLatin1Char('='))) {
        qCDebug(lcStation).noquote() << "setValue(), refused a key or value holding a line break or NUL:"
                                     << k.simplified();
        return false;
    }

    // A read leaves a key the setup holds unwritten, so the setup stays shared with its defaults; a key it
    // does not hold is added empty, as an edit of an unknown key always did.
    if (!programSetup.contains(k))
        programSetup.insert(k, QString());
    const QString programValue = programSetup.value(k);
    if (valuesEqual(k, programValue, value))
        return false;
    // The stations keep their setup in Latin-1: a character outside it cannot reach the station as typed.
    const QString outside = firstNonLatin1(value);
    if (!outside.isEmpty()) {
        qCDebug(lcStation).noquote() << "setValue(), refused a value with a character outside Latin-1 for" << k;
        TUserMessage::show(QCoreApplication::translate("TNonDefaultsSetup",
                                                       "The setting %1 cannot take the character \"%2\": stations keep "
                                                       "their setup in the Western European (Latin-1) character set. "
                                                       "The setting keeps its previous value.")
                               .arg(k, outside),
                           TUserMessage::WarningIcon, QCoreApplication::translate("TNonDefaultsSetup", "OK"));
        return false;
    }

    removePendingLines(k);
    if (!stationSetup.contains(k))
        stationSetup.insert(k, QString());
    const QString stationVal = stationSetup.value(k);
    if (!valuesEqual(k, value, stationVal))
        changeList.insert(changeLine(k, value));
    programSetup[k] = value;
    return true;
}

void TNonDefaultsSetup::removePendingLines(const QString &upperKey)
{
    // "_" and "%" are wildcards to LIKE: "!A_B=%" would also take the pending change of key AXB. Such a key is
    // matched exactly instead (upper() and LIKE both ignore the case of ASCII letters only).
    if (!upperKey.contains(QLatin1Char('_')) && !upperKey.contains(QLatin1Char('%'))) {
        changeList.removeChangesLike(QStringLiteral("!") + upperKey + QStringLiteral("=%"));
        return;
    }
    const QString head = QStringLiteral("!") + upperKey + QStringLiteral("=");
    QSqlQuery q(stationsDb());
    if (!q.prepare(QStringLiteral("DELETE FROM Changes WHERE station_id = :id AND upper(substr(change, 1, :n)) = :head"))) {
        qCDebug(lcStation).noquote() << "removePendingLines(), sql prepare error:" << q.lastError().text();
        return;
    }
    q.bindValue(QStringLiteral(":id"), TChangeList::currentStationId());
    q.bindValue(QStringLiteral(":n"), head.size());
    q.bindValue(QStringLiteral(":head"), head);
    if (!q.exec())
        qCDebug(lcStation).noquote() << "removePendingLines(), sql exec error:" << q.lastError().text();
}

bool TNonDefaultsSetup::setOnOff(const QString &key, bool on)
{
    return setValue(key, on ? QStringLiteral("ON") : QStringLiteral("OFF"));
}

void TNonDefaultsSetup::setStationValue(const QString &key, const QString &value)
{
    const QString k = upperKey(key);
    if (hasLineBreak(k) || hasLineBreak(value) || k.contains(QLatin1Char('='))) {
        qCDebug(lcStation).noquote() << "setStationValue(), refused a key or value holding a line break or NUL:"
                                     << k.simplified();
        return;
    }
    programSetup[k] = value;
    stationSetup[k] = value;
    removePendingLines(k);
    TStationRecordLink::storeCurrentSetup(stationNonDefaultsText());
}

bool TNonDefaultsSetup::parseChange(const QString &line, QString &key, QString &value)
{
    const QString trimmed = line.trimmed();
    const int eq = trimmed.indexOf(QLatin1Char('='));
    if (eq < 2) {
        if (!trimmed.isEmpty())
            qCDebug(lcStation).noquote() << "updateFromChange(), unexpected format of input string:"
                                         << maskedLine(trimmed);
        return false;
    }
    key = upperKey(trimmed.left(eq));
    key.remove(QLatin1Char('!'));
    value = trimmed.mid(eq + 1);
    return true;
}

bool TNonDefaultsSetup::updateFromChange(const QString &line)
{
    QString key;
    QString value;
    return parseChange(line, key, value) && setValue(key, value);
}

bool TNonDefaultsSetup::updateKnownFromChange(const QString &line)
{
    QString key;
    QString value;
    if (!parseChange(line, key, value))
        return false;
    if (!isKnownKey(key)) {
        qCWarning(lcStation).noquote() << "Setting line for an unknown key skipped:" << maskedLine(line.trimmed());
        return false;
    }
    return setValue(key, value);
}

void TNonDefaultsSetup::copyIndexedValues(const QString &fromPrefix, const QString &toPrefix, bool swap)
{
    // One transaction for the whole block: a measurement has dozens of keys, each a delete and an insert.
    TDbTransaction transaction(stationsDb());
    const QStringList keys = programSetup.keys();
    for (const QString &k : keys) {
        if (!k.startsWith(fromPrefix))
            continue;
        const QString a = programSetup.value(k);
        const QString twin = toPrefix + k.mid(fromPrefix.size());
        const auto it = programSetup.constFind(twin);
        if (it == programSetup.constEnd()) {
            qCDebug(lcStation) << "Unexpected error copying/swapping values, other key not found";
            continue;
        }
        if (swap)
            setValue(k, it.value());
        setValue(twin, a);
    }
    transaction.commit();
}

void TNonDefaultsSetup::loadSetup()
{
    const QByteArray stored = TStationRecordLink::currentSetup();
    m_stationBytes.takeStored(stored);
    parseSetupText(programSetup, stored);

    // Read the pending rows with their ids, so that exactly the rows folded are deleted. A failed read leaves the
    // rows and the stored setup alone: the changes are then still pending, not lost.
    const int stationId = TChangeList::currentStationId();
    QSqlDatabase db = stationsDb();
    QSqlQuery query(db);
    QList<qint64> ids;
    QStringList lines;
    bool readOk = query.prepare(QStringLiteral("SELECT id, change FROM Changes WHERE station_id = :station_id"
                                               " ORDER BY id"));
    if (readOk) {
        query.bindValue(QStringLiteral(":station_id"), stationId);
        readOk = query.exec();
    }
    if (!readOk) {
        qCDebug(lcStation).noquote() << "loadSetup(), reading the pending changes failed:"
                                     << query.lastError().text();
    } else {
        while (query.next()) {
            ids.append(query.value(0).toLongLong());
            lines.append(query.value(1).toString());
        }
    }
    query.finish();

    if (readOk && !ids.isEmpty()) {
        Map folded = programSetup;
        for (const QString &line : TChangeList::sendOrder(lines))
            setValueFromChange(folded, line);

        TDbTransaction transaction(db);
        bool ok = transaction.isActive();
        QSqlQuery del(db);
        ok = ok && del.prepare(QStringLiteral("DELETE FROM Changes WHERE id = :id"));
        for (int i = 0; ok && i < ids.size(); ++i) {
            del.bindValue(QStringLiteral(":id"), ids.at(i));
            ok = del.exec();
        }
        if (!ok)
            qCDebug(lcStation).noquote() << "loadSetup(), deleting the folded changes failed:"
                                         << del.lastError().text();
        programSetup = folded;
        ok = ok && TStationRecordLink::storeCurrentSetup(nonDefaultsText());
        ok = ok && transaction.commit();
        if (!ok) {
            // Rows and stored setup stay as they were; the program still shows the folded values, and the next
            // load folds the same rows again.
            transaction.rollback();
            qCDebug(lcStation) << "loadSetup(), pending changes kept: the folded setup could not be stored";
        }
    }
    stationSetup = programSetup;
}

void TNonDefaultsSetup::setSetupText(const QByteArray &text)
{
    parseSetupText(programSetup, text);
    stationSetup = programSetup;
    TChangeList::removeStation(TChangeList::currentStationId());
    TStationRecordLink::storeCurrentSetup(text);
}

void TNonDefaultsSetup::setStationSetupText(const QByteArray &text)
{
    m_stationBytes.take(text);
    parseSetupText(stationSetup, text);
    TStationRecordLink::storeCurrentSetup(text);
    rebuildChangeList();
}

void TNonDefaultsSetup::importSetupText(const QByteArray &text)
{
    parseSetupText(programSetup, text);
    rebuildChangeList();
}

void TNonDefaultsSetup::rebuildChangeList()
{
    // One transaction: a whole setup can differ, and row by row each insert would be its own commit.
    TDbTransaction transaction(stationsDb());
    const int stationId = TChangeList::currentStationId();
    TChangeList::removeStation(stationId);
    QStringList lines;
    forEachDiffering(stationSetup, [&](const QString &key, const QString &value) {
        const auto station = stationSetup.constFind(key);
        if (station == stationSetup.constEnd()) {
            programSetup.remove(key);
            return;
        }
        if (valuesEqual(key, value, station.value()))
            return;
        // Values normally come from setup texts, which cannot hold line ends; one set directly in the map
        // must not become two stored lines.
        if (hasLineBreak(value) || hasLineBreak(key)) {
            qCDebug(lcStation).noquote() << "rebuildChangeList(), skipped a value holding a line break:"
                                         << key.simplified();
            return;
        }
        lines.append(changeLine(key, value));
    });
    TChangeList::insertAllForStation(stationId, lines);
    transaction.commit();
}

void TNonDefaultsSetup::parseSetupText(Map &map, const QByteArray &text)
{
    setDefaults(map);
    forEachSetting(
        text, [&](int, const QString &key, QStringView value) { applyValue(map, key, value); },
        [this](QStringView line) { logUnexpectedLine(line); });
}

void TNonDefaultsSetup::setValueFromChange(Map &map, const QString &line)
{
    setValueFromChange(map, QStringView(line));
}

void TNonDefaultsSetup::setValueFromChange(Map &map, QStringView line)
{
    const QStringView trimmed = line.trimmed();
    if (trimmed.isEmpty())
        return;
    QString key;
    QStringView value;
    if (!splitSettingLine(trimmed, key, value)) {
        logUnexpectedLine(trimmed);
        return;
    }
    applyValue(map, key, value);
}

void TNonDefaultsSetup::logUnexpectedLine(QStringView line)
{
    qCDebug(lcStation).noquote() << QStringLiteral("setValueFromChange(), unexpected format of input string: ")
            + maskedLine(line.trimmed().toString()).simplified();
}

bool TNonDefaultsSetup::splitSettingLine(QStringView line, QString &key, QStringView &value)
{
    const QStringView trimmed = line.trimmed();
    const int eq = int(trimmed.indexOf(QLatin1Char('=')));
    // A change line read from the table may hold a line break inside; applied, it would become a value with a
    // second line in it.
    if (eq < 2 || hasLineBreak(trimmed))
        return false;
    // The key without its "!" and the blanks around it, upper-cased: made once, as most lines need no change
    // beyond the "!" they begin with.
    QStringView keyText = trimmed.left(eq);
    if (keyText.startsWith(QLatin1Char('!')))
        keyText = keyText.mid(1);
    if (keyText.contains(QLatin1Char('!')))
        key = upperKey(keyText.toString().remove(QLatin1Char('!')).trimmed());
    else
        key = upperKey(keyText.trimmed().toString());
    if (key.isEmpty())
        return false;
    value = trimmed.mid(eq + 1).trimmed();
    return true;
}

void TNonDefaultsSetup::forEachSetting(const QByteArray &text,
                                       const std::function<void(int, const QString &, QStringView)> &visit,
                                       const std::function<void(QStringView)> &skipped)
{
    const QString decoded = decodeSetupText(text);
    int index = 0;
    QString key;
    TSetupTextCodec::forEachLine(decoded, [&](QStringView line, int) {
        QStringView value;
        // An empty line (as between CR and LF) is skipped without a word.
        if (splitSettingLine(line, key, value))
            visit(index, key, value);
        else if (skipped && !line.trimmed().isEmpty())
            skipped(line);
        ++index;
    });
}

void TNonDefaultsSetup::forEachDiffering(const Map &map, const Map &other,
                                         const std::function<void(const QString &, const QString &)> &visit)
{
    // Over the same defaults only the keys either setup wrote can differ: the rest need no look.
    QStringList keys;
    if (!map.differingKeys(other, keys)) {
        const Map snapshot = map; // the visitor may change the map
        for (auto it = snapshot.constBegin(); it != snapshot.constEnd(); ++it)
            visit(it.key(), it.value());
        return;
    }
    for (const QString &key : qAsConst(keys)) {
        const auto it = map.constFind(key);
        if (it != map.constEnd())
            visit(key, QString(it.value()));
    }
}

void TNonDefaultsSetup::forEachDiffering(const Map &other,
                                         const std::function<void(const QString &, const QString &)> &visit)
{
    forEachDiffering(programSetup, other, visit);
}

QByteArray TNonDefaultsSetup::writeForm(const Map &map) const
{
    QString text;
    forEachDiffering(map, defaultSetup, [&](const QString &key, const QString &value) {
        if (!valuesEqual(key, value, defaultSetup.value(key)))
            text += settingLine(key, value);
    });
    return settingBytes(text);
}

QByteArray TNonDefaultsSetup::nonDefaultsText() const
{
    return writeForm(programSetup);
}

QByteArray TNonDefaultsSetup::stationNonDefaultsText() const
{
    return writeForm(stationSetup);
}

QString TNonDefaultsSetup::nonDefaultLine(const Map::const_iterator &it)
{
    // The walk of a whole setup hands its keys in as they stand: upper case, present, and where the key was
    // not written since the defaults were taken, known to hold its default without a lookup.
    const QString &k = it.key();
    if (upperKey(k) != k)
        return nonDefaultLine(k);
    if (programSetup.sameValueIn(it, defaultSetup) && !mustSendKey(k))
        return QString();
    return settingLine(k, it.value());
}

bool TNonDefaultsSetup::hasStationWideRule(const QString &)
{
    return false;
}

void TNonDefaultsSetup::startBlockPass(const QVector<int> &context)
{
    KeptBlocks &kept = m_keptBlocks;
    kept.usable = programSetup.sharesBaseWith(defaultSetup) && !defaultSetup.hasWrites();
    if (kept.usable && (!kept.defaults.sharesBaseWith(defaultSetup) || kept.context != context)) {
        kept.defaults = defaultSetup;
        kept.context = context;
        kept.blocks.clear();
    }
}

bool TNonDefaultsSetup::writtenAndNamedKeys(const std::function<QStringList()> &named, QStringList &keys)
{
    keys.clear();
    QStringList written;
    if (defaultSetup.hasWrites() || !programSetup.differingKeys(defaultSetup, written))
        return false;
    if (!m_namedKeys.defaults.sharesBaseWith(defaultSetup)) {
        QStringList names = named();
        std::sort(names.begin(), names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end());
        m_namedKeys.defaults = defaultSetup;
        m_namedKeys.keys = names;
    }
    keys.reserve(written.size() + m_namedKeys.keys.size());
    std::set_union(written.cbegin(), written.cend(), m_namedKeys.keys.cbegin(), m_namedKeys.keys.cend(),
                   std::back_inserter(keys));
    return true;
}

namespace {
// A block's switch, written after its other keys: the switch key itself, or any key ending in its name.
bool isBlockSwitch(const QString &key, const QString &prefix, const QString &switchKey, bool anyEndingInSwitch)
{
    if (switchKey.isEmpty())
        return false;
    return anyEndingInSwitch ? key.endsWith(QStringView(switchKey).mid(prefix.size())) : key == switchKey;
}
} // namespace

void TNonDefaultsSetup::forgetBlockConditions()
{
}

QString TNonDefaultsSetup::blockLines(const QString &prefix, const QString &switchKey, bool anyEndingInSwitch)
{
    constexpr int kStatesKept = 4;
    // Kept lines serve a block with a few keys written (an import of a few settings, an edit): the lines of
    // the keys written in either setup are made anew, so for a block mostly written a walk is as quick.
    constexpr int kFewWrites = 8;
    KeptBlocks &kept = m_keptBlocks;
    // One more than the few tells a block mostly written without listing all its keys.
    const QStringList writtenNow =
        kept.usable ? programSetup.writtenKeysUnder(prefix, kFewWrites + 1) : QStringList();
    const bool few = kept.usable && writtenNow.size() <= kFewWrites;
    if (few) {
        const auto it = kept.blocks.constFind(prefix);
        if (it != kept.blocks.constEnd()) {
            // The newest first: the setup a text is written for is most often the one the last text was.
            const QVector<KeptBlock> &states = it.value();
            for (auto state = states.crbegin(); state != states.crend(); ++state) {
                if (asksTheSame(*state, prefix, writtenNow))
                    return keptBlockLines(*state, prefix, writtenNow, switchKey, anyEndingInSwitch);
            }
        }
    }
    // The walk keeps what it made, with every value its rules asked.
    const bool keep = few;
    KeptBlock block;
    QStringList reads;
    QStringList *const outerReads = m_reads;
    if (keep) {
        forgetBlockConditions();
        m_reads = &reads;
    }
    bool stationWide = false;
    const auto add = [&](const QString &line, const QString &key) {
        block.lines += line;
        stationWide = stationWide || (keep && hasStationWideRule(key));
    };
    for (auto it = programSetup.lowerBound(prefix); it != programSetup.cend() && it.key().startsWith(prefix);
         ++it) {
        if (isBlockSwitch(it.key(), prefix, switchKey, anyEndingInSwitch))
            continue;
        add(nonDefaultLine(it), it.key());
        if (keep) {
            block.keys.append(it.key());
            block.ends.append(block.lines.size());
        }
    }
    if (!switchKey.isEmpty())
        add(nonDefaultLine(switchKey), switchKey);
    m_reads = outerReads;
    if (keep && !stationWide) {
        std::sort(reads.begin(), reads.end());
        reads.erase(std::unique(reads.begin(), reads.end()), reads.end());
        for (const QString &key : qAsConst(reads)) {
            const auto at = programSetup.constFind(key);
            const bool present = at != programSetup.cend();
            block.reads.append({key, present ? at.value() : QString(), present, programSetup.isWritten(key)});
        }
        block.written = writtenNow;
        QVector<KeptBlock> &states = kept.blocks[prefix];
        if (states.size() >= kStatesKept)
            states.removeFirst();
        states.append(block);
    }
    return block.lines;
}

bool TNonDefaultsSetup::asksTheSame(const KeptBlock &block, const QString &prefix,
                                     const QStringList &writtenNow) const
{
    for (const KeptBlock::Read &read : block.reads) {
        // A key neither setup wrote holds its default in both.
        const bool writtenHere = read.key.startsWith(prefix)
            ? std::binary_search(writtenNow.cbegin(), writtenNow.cend(), read.key)
            : programSetup.isWritten(read.key);
        if (!read.written && !writtenHere)
            continue;
        const auto at = programSetup.constFind(read.key);
        const bool present = at != programSetup.cend();
        if (present != read.present || (present && at.value() != read.value))
            return false;
    }
    return true;
}

QString TNonDefaultsSetup::keptBlockLines(const KeptBlock &block, const QString &prefix,
                                          const QStringList &writtenNow, const QString &switchKey,
                                          bool anyEndingInSwitch)
{
    // Only a key either setup wrote can hold another value now: its line is made anew, every other one is the
    // kept line.
    if (writtenNow.isEmpty() && block.written.isEmpty())
        return block.lines;
    QStringList differing;
    differing.reserve(writtenNow.size() + block.written.size());
    std::set_union(writtenNow.cbegin(), writtenNow.cend(), block.written.cbegin(), block.written.cend(),
                   std::back_inserter(differing));

    QString lines;
    lines.reserve(block.lines.size() + 64);
    int next = 0; // the first kept key whose line is not yet taken
    const auto takeKeptUpTo = [&](int end) {
        const int from = next > 0 ? block.ends.at(next - 1) : 0;
        const int to = end > 0 ? block.ends.at(end - 1) : 0;
        lines.append(block.lines.constData() + from, to - from);
        next = end;
    };
    bool switchDiffers = false;
    for (const QString &key : qAsConst(differing)) {
        if (isBlockSwitch(key, prefix, switchKey, anyEndingInSwitch)) {
            switchDiffers = switchDiffers || key == switchKey;
            continue;
        }
        const auto found = std::lower_bound(block.keys.cbegin() + next, block.keys.cend(), key);
        const int at = int(found - block.keys.cbegin());
        takeKeptUpTo(at);
        if (at < block.keys.size() && block.keys.at(at) == key)
            next = at + 1;
        const auto it = programSetup.constFind(key);
        if (it != programSetup.cend())
            lines += nonDefaultLine(it);
    }
    takeKeptUpTo(block.keys.size());
    if (!switchKey.isEmpty()) {
        const int switchStart = block.ends.isEmpty() ? 0 : block.ends.constLast();
        if (switchDiffers)
            lines += nonDefaultLine(switchKey);
        else
            lines.append(block.lines.constData() + switchStart, block.lines.size() - switchStart);
    }
    return lines;
}

QString TNonDefaultsSetup::nonDefaultLine(const QString &key)
{
    const QString k = upperKey(key);
    const auto it = programSetup.constFind(k);
    // A value off its default is always sent; only a default one asks the must-send rules, the costly part.
    if (it != programSetup.constEnd() ? it.value() == defaultSetup.value(k) && !mustSendKey(k)
                                      : !mustSendKey(k) && !isNonDefault(k))
        return QString();
    if (it == programSetup.constEnd()) {
        qCDebug(lcStation).noquote() << "Warning: Request for undefined key in TNonDefaultsSetup," << k;
        return QString();
    }
    return settingLine(k, it.value());
}

QStringList TNonDefaultsSetup::differences(const Map &other)
{
    QStringList lines;
    forEachDiffering(other, [&](const QString &key, const QString &value) {
        const QString s = other.value(key);
        if (valuesEqual(key, value, s))
            return;
        const bool secret = isSecretKey(key);
        lines.append(key + QStringLiteral(": Quillmar = ") + TSecretMask::maskValue(value, secret)
                     + QStringLiteral(", Station = ") + TSecretMask::maskValue(s, secret));
    });
    return lines;
}

QStringList TNonDefaultsSetup::getDifferences()
{
    return differences(stationSetup);
}

QStringList TNonDefaultsSetup::getDifferencesToText(const QByteArray &text)
{
    Map other;
    parseSetupText(other, text);
    return differences(other);
}

QStringList TNonDefaultsSetup::keysLeftOut(const QByteArray &text)
{
    QStringList keys;
    m_leftOut = &keys;
    Map scratch;
    parseSetupText(scratch, text);
    m_leftOut = nullptr;
    return keys;
}

bool TNonDefaultsSetup::hasPendingChange(const QString &key)
{
    const QString head = QLatin1Char('!') + upperKey(key) + QLatin1Char('=');
    changeList.initList();
    for (QString line = changeList.takeNext(); !line.isEmpty(); line = changeList.takeNext()) {
        if (line.startsWith(head, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString TNonDefaultsSetup::pendingValue(const QString &key)
{
    const QString head = QLatin1Char('!') + upperKey(key) + QLatin1Char('=');
    changeList.initList();
    for (QString line = changeList.takeNext(); !line.isEmpty(); line = changeList.takeNext()) {
        if (line.startsWith(head, Qt::CaseInsensitive))
            return line.mid(head.size()).trimmed();
    }
    return QString();
}

bool TNonDefaultsSetup::hasPendingChangeWithPrefix(const QString &prefix)
{
    const QString head = QLatin1Char('!') + upperKey(prefix);
    changeList.initList();
    for (QString line = changeList.takeNext(); !line.isEmpty(); line = changeList.takeNext()) {
        if (line.startsWith(head, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString TNonDefaultsSetup::maskedLine(const QString &line)
{
    return TSecretMask::maskSetupLine(line, [this](const QString &key) { return isSecretKey(key); });
}

QString TNonDefaultsSetup::decodeSetupLine(const QByteArray &bytes)
{
    return TSetupTextCodec::decodeLine(bytes);
}

QString TNonDefaultsSetup::decodeSetupText(const QByteArray &bytes)
{
    return TSetupTextCodec::decode(bytes);
}

QByteArray TNonDefaultsSetup::encodeSetupText(const QString &text)
{
    return TSetupTextCodec::encode(text);
}

QByteArray TNonDefaultsSetup::settingBytes(const QString &text) const
{
    return m_stationBytes.encode(text);
}

bool TNonDefaultsSetup::isStationsOwnValue(const QString &key, const QString &value) const
{
    return m_stationBytes.holds(upperKey(key), value);
}

QString TNonDefaultsSetup::upperKey(const QString &key)
{
    // Most keys come upper-cased already: they are handed back shared, without a copy. A text the full
    // upper-casing leaves as it is holds no a to z.
    if (key.isUpper())
        return key;
    const auto lower = [](QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z'); };
    if (std::none_of(key.cbegin(), key.cend(), lower))
        return key;
    QString upper = key;
    for (QChar &c : upper) {
        if (lower(c))
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return upper;
}

QString TNonDefaultsSetup::firstNonLatin1(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i).unicode() <= 0xFF)
            continue;
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        return text.mid(i, pair ? 2 : 1);
    }
    return QString();
}
