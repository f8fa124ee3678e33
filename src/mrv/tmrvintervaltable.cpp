/*
 * Translates between intervals in seconds and the texts shown for them. The sampling table is the
 * only one spelled out; the limit and listening tables are cut from it at a shortest interval, so
 * a change to its list reaches them too.
 */
#include "tmrvintervaltable.h"

#include "apphelpers.h"

#include <utility>

namespace {

constexpr quint32 kShortestLimitIntervalS = 60;
constexpr quint32 kShortestListeningIntervalS = 900;
// Must be the text msToTimeText() gives for 900 s. mrvIntervalChoices() finds it by exact
// comparison and returns nothing when it is missing.
const char *const kFirstLongIntervalText = "00:15:00";

// The entries of the sampling table from the given key on.
QMap<quint32, QString> samplingFrom(quint32 firstSeconds)
{
    QMap<quint32, QString> entries;
    const QMap<quint32, QString> &all = mrvSamplingIntervals().entries();
    for (auto it = all.lowerBound(firstSeconds); it != all.cend(); ++it)
        entries.insert(it.key(), it.value());
    return entries;
}

} // namespace

TMrvIntervalTable::TMrvIntervalTable(QMap<quint32, QString> entries)
    : m_entries(std::move(entries))
{
}

QString TMrvIntervalTable::text(quint32 seconds) const
{
    return m_entries.value(seconds);
}

quint32 TMrvIntervalTable::seconds(const QString &text) const
{
    // The map runs in ascending order of keys, so the first match is the smallest key.
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        if (it.value() == text)
            return it.key();
    }
    return 0;
}

bool TMrvIntervalTable::contains(quint32 seconds) const
{
    return m_entries.contains(seconds);
}

QStringList TMrvIntervalTable::texts() const
{
    return m_entries.values();
}

int TMrvIntervalTable::size() const
{
    return m_entries.size();
}

const QMap<quint32, QString> &TMrvIntervalTable::entries() const
{
    return m_entries;
}

const TMrvIntervalTable &mrvSamplingIntervals()
{
    static const TMrvIntervalTable table([] {
        QMap<quint32, QString> entries;
        // The largest product, 86400 * 1000 = 86400000, still fits an int.
        for (quint32 s : {5u, 6u, 10u, 12u, 15u, 20u, 30u, 60u, 120u, 180u, 240u, 300u, 360u, 600u, 720u, 900u,
                          1200u, 1800u, 3600u, 7200u, 10800u, 14400u, 21600u, 28800u, 43200u, 86400u})
            entries.insert(s, msToTimeText(int(s * 1000)));
        return entries;
    }());
    return table;
}

const TMrvIntervalTable &mrvLimitIntervals()
{
    // Calling mrvSamplingIntervals() from here builds that table first if needed, so the order of
    // first use does not matter.
    static const TMrvIntervalTable table(samplingFrom(kShortestLimitIntervalS));
    return table;
}

const TMrvIntervalTable &mrvListeningIntervals()
{
    static const TMrvIntervalTable table(samplingFrom(kShortestListeningIntervalS));
    return table;
}

QStringList mrvIntervalChoices(const TMrvIntervalTable &table, bool all)
{
    const QStringList texts = table.texts();
    if (all)
        return texts;
    const int first = texts.indexOf(QLatin1String(kFirstLongIntervalText));
    // In the sampling table 15 shorter entries come first, so the index is 15 and 11 of the 26
    // texts remain.
    return first < 0 ? QStringList() : texts.mid(first);
}
