/*
 * Shows the events of a bound download record as list rows, formatting each cell on request with
 * the date and time helpers of the data table model. Binding starts with no rows; updatePoint then
 * raises the row count as events are announced. The record is only pointed to, so it must stay
 * alive until clear() or another binding.
 */
#include "teventsviewlistmodel.h"

#include "tdataviewlistmodel.h"
#include "tdownloadoptions.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcEventsTable, "quillmar.views.data")
}

TEventsViewListModel::TEventsViewListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

QHash<int, QByteArray> TEventsViewListModel::roleNames() const
{
    return {{DateRole, "date"}, {TimeRole, "time"}, {DateTimeRole, "datetime"}, {TypeRole, "type"},
            {ValueRole, "value"}};
}

int TEventsViewListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_cache ? 0 : m_rows;
}

QVariant TEventsViewListModel::data(const QModelIndex &index, int role) const
{
    // Qt's own roles (size hints, fonts, ...) have no value here; every named role answers with a text.
    if (role <= Qt::UserRole)
        return QVariant();
    const int row = index.row();
    // Events already in the record but not yet announced stay out of reach here, in step with
    // rowCount().
    if (!m_cache || !index.isValid() || row < 0 || row >= m_rows || row >= m_cache->events.size())
        return QString();
    const TReading &e = m_cache->events.at(row);
    switch (role) {
    case DateRole:
        return TDataViewListModel::dateText(*m_cache, e.timestamp);
    case TimeRole:
        return TDataViewListModel::timeText(*m_cache, e.timestamp);
    case DateTimeRole:
        return TDataViewListModel::dateText(*m_cache, e.timestamp) + QLatin1Char(' ')
            + TDataViewListModel::timeText(*m_cache, e.timestamp);
    case TypeRole:
        return e.label;
    case ValueRole:
        // Trimming drops the joining space when there are no units: "5" instead of "5 ".
        return (e.value + QLatin1Char(' ') + e.units).trimmed();
    default:
        return QString();
    }
}

void TEventsViewListModel::clear()
{
    if (m_cache && m_rows > 0) {
        beginRemoveRows(QModelIndex(), 0, m_rows - 1);
        m_rows = 0;
        endRemoveRows();
    }
    m_rows = 0;
    m_cache = nullptr;
}

void TEventsViewListModel::setDownloadCache(const TDownloadOptions *cache)
{
    // Removes the old record's rows while its pointer is still set, so views never see them
    // against the new record.
    clear();
    m_cache = cache;
}

void TEventsViewListModel::updatePoint(int index)
{
    if (!m_cache) {
        qCDebug(lcEventsTable) << "TEventsViewListModel::updatePoint(): Undefined download cache";
        return;
    }
    // Rows are the record's events in order: announcing event index makes every event up to it a row.
    if (index < m_rows || index >= m_cache->events.size())
        return;
    // With 3 rows, index 5 inserts rows 3 to 5 and leaves 6; index 2 was ignored above.
    beginInsertRows(QModelIndex(), m_rows, index);
    m_rows = index + 1;
    endInsertRows();
}
