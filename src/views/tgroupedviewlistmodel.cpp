/*
 * Turns readings into a table of texts, one column per label, read by views through roles and by
 * TDownloadTable users through whole rows. setDownloadCache() has to come first: it empties the
 * model and fixes the labels and the map from series key to column, which updatePoint() then uses
 * to place one reading at a time. m_times gives the row order and m_rows the texts under the same
 * timestamps, so both must change together. The options are held by bare pointer and read again
 * for each reading, so they must outlive their use here.
 */
#include "tgroupedviewlistmodel.h"

#include "tdataviewlistmodel.h"
#include "tdownloadoptions.h"

#include <QLoggingCategory>

#include <algorithm>

namespace {
Q_LOGGING_CATEGORY(lcGroupedTable, "quillmar.views.data")
constexpr int kFixedColumns = 3; // date, time, date and time
} // namespace

TGroupedViewListModel::TGroupedViewListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

QHash<int, QByteArray> TGroupedViewListModel::roleNames() const
{
    // A role less Qt::UserRole + 1 is its column number, which data() relies on. With five labels
    // the loop adds "val0" for column 3 and "val1" for column 4.
    QHash<int, QByteArray> names{{Qt::UserRole + 1, "date"}, {Qt::UserRole + 2, "time"}, {Qt::UserRole + 3, "datetime"}};
    for (int i = 0; i + kFixedColumns < m_labels.size(); ++i)
        names.insert(Qt::UserRole + 4 + i, QByteArray("val") + QByteArray::number(i));
    return names;
}

int TGroupedViewListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_times.size();
}

QString TGroupedViewListModel::label(int index) const
{
    return index < 0 || index >= m_labels.size() ? QString() : m_labels.at(index);
}

QStringList TGroupedViewListModel::rowValues(int index) const
{
    if (index < 0 || index >= m_times.size())
        return QStringList();
    return m_rows.value(m_times.at(index));
}

QVariant TGroupedViewListModel::data(const QModelIndex &index, int role) const
{
    // Qt's own roles (size hints, fonts, ...) have no value here; every named role answers with a text.
    if (role <= Qt::UserRole)
        return QVariant();
    const int row = index.row();
    // A named role asked for a bad row gets an empty text, not an invalid variant.
    if (!index.isValid() || row < 0 || row >= m_times.size())
        return QString();
    const QStringList list = m_rows.value(m_times.at(row));
    const int c = role - (Qt::UserRole + 1);
    if (role > Qt::UserRole && c < list.size() && c < m_labels.size())
        return list.at(c);
    qCDebug(lcGroupedTable) << "Grouped view list model error: Range error" << c << list.size() << m_labels.size();
    return QString();
}

void TGroupedViewListModel::clear()
{
    // An empty model has no valid row range to announce: the last row would be -1.
    if (!m_times.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, m_times.size() - 1);
        m_times.clear();
        m_rows.clear();
        endRemoveRows();
    }
    m_rows.clear();
    m_labels.clear();
    m_columnOf.clear();
    m_ignored.clear();
    m_cache = nullptr;
}

// The key map is filled from the last column down, so the lowest column is written last and wins:
// with the label "Temp" in columns 3 and 5, readings go to 3.
void TGroupedViewListModel::setDownloadCache(const TDownloadOptions *cache)
{
    clear();
    m_cache = cache;
    m_labels = QStringList{tr("Date"), tr("Time"), tr("Date Time")};
    if (cache)
        m_labels += cache->useChannelNameNotId ? cache->measurementLabels : cache->measurementIds;
    // Measurements are matched from the first value column on: a measurement called "Date" must not write
    // into the date column.
    for (int c = m_labels.size() - 1; c >= kFixedColumns; --c)
        m_columnOf.insert(m_labels.at(c), c);
    emit roleCountChanged();
}

void TGroupedViewListModel::updatePoint(int index)
{
    // This is also the state after clear(), so points are ignored until the next
    // setDownloadCache().
    if (!m_cache) {
        qCDebug(lcGroupedTable) << "TGroupedViewListModel::updatePoint(): Undefined download cache";
        return;
    }
    if (index < 0 || index >= m_cache->dataPoints.size())
        return;
    const TReading &r = m_cache->dataPoints.at(index);
    const auto col = m_columnOf.constFind(TDataViewListModel::seriesKey(*m_cache, r));
    if (col == m_columnOf.constEnd()) {
        if (!m_ignored.contains(r.name)) {
            qCDebug(lcGroupedTable) << "Group format ignoring unrecognized label:" << r.name;
            m_ignored.insert(r.name);
        }
        return;
    }
    const qint64 t = r.timestamp.toMSecsSinceEpoch();
    auto existing = m_rows.find(t);
    if (existing != m_rows.end() && existing->size() == m_labels.size()) {
        (*existing)[col.value()] = r.value;
        // t is already in m_times here, so the binary search lands exactly on its row.
        const int row = int(std::lower_bound(m_times.cbegin(), m_times.cend(), t) - m_times.cbegin());
        const QModelIndex changed = this->index(row);
        emit dataChanged(changed, changed);
        return;
    }
    QStringList list;
    list.reserve(m_labels.size());
    list << TDataViewListModel::dateText(*m_cache, r.timestamp) << TDataViewListModel::timeText(*m_cache, r.timestamp);
    list << list.at(0) + QLatin1Char(' ') + list.at(1);
    for (int c = kFixedColumns; c < m_labels.size(); ++c)
        list << QString();
    list[col.value()] = r.value;
    // Readings mostly come in time order: the common case appends.
    int row = m_times.size();
    // The search gives the first row with a time not below t: with 1000, 2000 and 4000 present,
    // 3000 goes in at row 2 and the order stays ascending.
    if (!m_times.isEmpty() && t < m_times.last())
        row = int(std::lower_bound(m_times.cbegin(), m_times.cend(), t) - m_times.cbegin());
    const bool replace = existing != m_rows.end(); // a row of a wrong width is made anew in place
    if (replace) {
        *existing = list;
        const QModelIndex changed = this->index(row);
        emit dataChanged(changed, changed);
        return;
    }
    // Time and texts are both stored before endInsertRows(), because views may ask for the new row
    // as soon as it is announced.
    beginInsertRows(QModelIndex(), row, row);
    m_times.insert(row, t);
    m_rows.insert(t, list);
    endInsertRows();
}
