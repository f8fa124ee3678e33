/*
 * Turns the flat compiled-in rows into two parallel lists and answers lookups on them by linear
 * search. Carrier codes are not stored apart: each search cuts them out of the entry texts again.
 * Both lookups by code share one search, so the country and the entry they give for a code come
 * from the same row.
 */
#include "tcarriertable.h"

#include "carriertabledata.h"

namespace {
const QString kUnknown = QStringLiteral("Unknown");

TCarrierTable convertBuiltIn()
{
    QStringList locations;
    QList<QStringList> lists;
    locations.reserve(TCarrierTable::RowCount);
    lists.reserve(TCarrierTable::RowCount);
    int i = 0;
    while (i < CarrierTableData::rowTextCount) {
        locations.append(QString::fromUtf8(CarrierTableData::rows[i++]));
        QStringList entries;
        // A country name followed directly by the null pointer gets an empty list, which keeps
        // both lists in step.
        while (i < CarrierTableData::rowTextCount && CarrierTableData::rows[i])
            entries.append(QString::fromUtf8(CarrierTableData::rows[i++]));
        ++i; // the row's terminating null pointer
        lists.append(entries);
    }
    return TCarrierTable(locations, lists);
}
} // namespace

TCarrierTable::TCarrierTable(const QStringList &locations, const QList<QStringList> &lists)
    : m_locations(locations), m_lists(lists)
{
}

const TCarrierTable &TCarrierTable::builtIn()
{
    // Converted at the first call (thread-safe static initialisation), then shared by every copy.
    static const TCarrierTable table = convertBuiltIn();
    return table;
}

QString TCarrierTable::codeOf(const QString &entry)
{
    const int open = entry.lastIndexOf(QLatin1Char('('));
    const int close = entry.lastIndexOf(QLatin1Char(')'));
    // For "AWCC (41201)" open is 5 and close is 11, so the 5 characters from 6 on are returned. "X
    // ()" has close at open + 1 and gives no code, as does a missing parenthesis, where the index
    // is -1.
    if (open <= 0 || close < open + 2)
        return QString();
    return entry.mid(open + 1, close - open - 1);
}

QPair<int, int> TCarrierTable::find(const QString &code) const
{
    // Answered before the search, since an empty code would otherwise match the first entry that
    // has no code, in whatever row that stands.
    if (code.isEmpty())
        return m_lists.isEmpty() || m_lists.first().isEmpty() ? qMakePair(-1, -1) : qMakePair(0, 0);
    // The constructor accepts lists of different lengths; stopping at the shorter one keeps a
    // found row valid in both.
    const int rows = qMin(m_locations.size(), m_lists.size());
    for (int row = 0; row < rows; ++row) {
        const QStringList &entries = m_lists.at(row);
        for (int i = 0; i < entries.size(); ++i) {
            if (codeOf(entries.at(i)) == code)
                return qMakePair(row, i);
        }
    }
    return qMakePair(-1, -1);
}

QString TCarrierTable::locationOfCode(const QString &code) const
{
    const QPair<int, int> at = find(code);
    return at.first < 0 ? kUnknown : m_locations.at(at.first);
}

QString TCarrierTable::carrierOfCode(const QString &code) const
{
    const QPair<int, int> at = find(code);
    return at.first < 0 ? kUnknown : m_lists.at(at.first).at(at.second);
}

QStringList TCarrierTable::carriersOf(const QString &location) const
{
    const int row = m_locations.indexOf(location);
    if (row < 0 || row >= m_lists.size())
        return QStringList{kUnknown};
    return m_lists.at(row);
}

QString TCarrierTable::codeOfCarrier(const QString &carrier) const
{
    for (const QStringList &entries : m_lists) {
        // Equal texts carry equal codes, so once the entry is known to be in the table its code is
        // cut from the argument itself.
        if (entries.contains(carrier))
            return codeOf(carrier);
    }
    return QString();
}

bool TCarrierTable::chooseLocation(const QString &location, QString *code) const
{
    const int row = m_locations.indexOf(location);
    if (row < 0 || row >= m_lists.size())
        return false;
    const QStringList &entries = m_lists.at(row);
    *code = entries.isEmpty() ? QString() : codeOfCarrier(entries.first());
    // A country without entries, or whose first entry has no code, still counts as chosen and
    // leaves *code empty.
    return true;
}
