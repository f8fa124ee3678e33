/*
 * Presents the readings of a bound download record as table rows that are held as indexes, and
 * formats each cell's text when a view asks for it. Binding a record empties the model;
 * updatePoints then appends the readings handed over, and setSeriesEnabled rebuilds the rows when
 * the legend shows or hides a series. These steps share the sets of known and enabled keys and the
 * count of readings taken, all of which clear resets.
 */
#include "tdataviewlistmodel.h"

#include "tdownloadoptions.h"
#include "treading.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcDataTables, "quillmar.views.data")
}

TDataViewListModel::TDataViewListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

QHash<int, QByteArray> TDataViewListModel::roleNames() const
{
    return {{LabelRole, "label"},   {DateRole, "date"},   {TimeRole, "time"},      {DateTimeRole, "datetime"},
            {ValueRole, "value"},   {UnitsRole, "units"}, {QualityRole, "quality"}};
}

int TDataViewListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

const QString &TDataViewListModel::seriesKey(const TDownloadOptions &cache, const TReading &reading)
{
    return cache.useChannelNameNotId ? reading.label : reading.name;
}

QString TDataViewListModel::dateText(const TDownloadOptions &cache, const QDateTime &timestamp)
{
    return timestamp.toString(cache.dateFormat);
}

QString TDataViewListModel::timeText(const TDownloadOptions &cache, const QDateTime &timestamp)
{
    return timestamp.toString(cache.timeFormat);
}

QString TDataViewListModel::valueText(const TDownloadOptions &cache, const TReading &reading)
{
    // The error value stands in for a bad reading only when one is set; otherwise its raw text
    // goes through the separator step like that of a good one.
    if (!reading.isGood() && !cache.errorValue.isEmpty())
        return cache.errorValue;
    const QString &sep = cache.decimalSeparator;
    if (sep.isEmpty() || sep.startsWith(QLatin1Char('.')))
        return reading.value;
    // The replacement is made on a copy, so the record keeps its dots: with "," as the separator,
    // "12.5" is shown as "12,5".
    QString text = reading.value;
    return text.replace(QLatin1Char('.'), sep);
}

QVariant TDataViewListModel::data(const QModelIndex &index, int role) const
{
    // Qt's own roles (size hints, fonts, ...) have no value here; every named role answers with a text.
    if (role <= Qt::UserRole)
        return QVariant();
    const int row = index.row();
    if (!m_cache || !index.isValid() || row < 0 || row >= m_rows.size())
        return QString();
    const int i = m_rows.at(row);
    if (i < 0 || i >= m_cache->dataPoints.size())
        return QString();
    const TReading &r = m_cache->dataPoints.at(i);
    switch (role) {
    case LabelRole:
        return seriesKey(*m_cache, r);
    case DateRole:
        return dateText(*m_cache, r.timestamp);
    case TimeRole:
        return timeText(*m_cache, r.timestamp);
    case DateTimeRole:
        return dateText(*m_cache, r.timestamp) + QLatin1Char(' ') + timeText(*m_cache, r.timestamp);
    case ValueRole:
        return valueText(*m_cache, r);
    case UnitsRole:
        return r.units;
    case QualityRole:
        return r.quality;
    default:
        return QString();
    }
}

void TDataViewListModel::clear()
{
    // An empty model has no row range to announce: the last row would come out as -1.
    if (!m_rows.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, m_rows.size() - 1);
        m_rows.clear();
        endRemoveRows();
    }
    m_enabled.clear();
    m_known.clear();
    m_taken = 0;
    m_cache = nullptr;
}

void TDataViewListModel::setDownloadCache(const TDownloadOptions *cache)
{
    // The old rows are indexes into the previous record, so they must go before the new one is
    // bound.
    clear();
    m_cache = cache;
}

void TDataViewListModel::updatePoint(int index)
{
    updatePoints(index, index);
}

void TDataViewListModel::updatePoints(int first, int last)
{
    if (!m_cache) {
        qCDebug(lcDataTables) << "TDataViewListModel::updatePoint(): Undefined download cache";
        return;
    }
    if (last < first)
        return;
    // The maximum keeps the count from falling when an earlier reading is announced again.
    m_taken = qMax(m_taken, last + 1);
    // A series met for the first time is shown; one the legend turned off stays hidden as its readings arrive.
    QVector<int> added;
    added.reserve(last - first + 1);
    for (int i = first; i <= last; ++i) {
        if (i >= 0 && i < m_cache->dataPoints.size()) {
            const QString &k = seriesKey(*m_cache, m_cache->dataPoints.at(i));
            if (!m_known.contains(k)) {
                m_known.insert(k);
                m_enabled.insert(k);
            } else if (!m_enabled.contains(k)) {
                continue;
            }
        }
        added.append(i);
    }
    if (added.isEmpty())
        return;
    // New rows go behind the present ones: with 10 rows shown and 3 readings kept, the announced
    // range is 10 to 12.
    const int at = m_rows.size();
    beginInsertRows(QModelIndex(), at, at + added.size() - 1);
    m_rows += added;
    endInsertRows();
}

void TDataViewListModel::setSeriesEnabled(const QString &key, bool enabled)
{
    // The key counts as known even when it is turned off, so updatePoints does not enable the
    // series when its first reading arrives later.
    m_known.insert(key);
    if (enabled)
        m_enabled.insert(key);
    else
        m_enabled.remove(key);
    if (!m_rows.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, m_rows.size() - 1);
        m_rows.clear();
        endRemoveRows();
    }
    if (!m_cache)
        return;
    QVector<int> rows;
    // The rebuild scans the record from its start, so a series shown again returns to its old
    // places between the others.
    const QVector<TReading> &readings = m_cache->dataPoints;
    // Only the readings handed over so far: those a running download decoded since come with their updatePoint.
    const int taken = qMin(m_taken, readings.size());
    rows.reserve(taken);
    // Readings of one series come in runs; the last key's answer is reused while the key stays the same.
    const QString *lastKey = nullptr;
    bool lastOn = false;
    for (int i = 0; i < taken; ++i) {
        const QString &k = seriesKey(*m_cache, readings.at(i));
        if (!lastKey || k != *lastKey) {
            lastKey = &k;
            lastOn = m_enabled.contains(k);
        }
        if (lastOn)
            rows.append(i);
    }
    if (rows.isEmpty())
        return;
    beginInsertRows(QModelIndex(), 0, rows.size() - 1);
    m_rows = std::move(rows);
    endInsertRows();
}
