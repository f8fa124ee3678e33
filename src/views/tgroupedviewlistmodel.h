#pragma once

#include "tdownloadtable.h"

#include <QAbstractListModel>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVector>

// The data tab's "Table (grouped)": one row per distinct timestamp (to the millisecond) in ascending order, the
// date, time and date-time texts, then one column per measurement of the station (labels or identifiers, as the
// record names series). A later reading of a measurement at the same timestamp overwrites the earlier value; a
// reading of a measurement the station does not list is left out (logged once per identifier). Value texts are
// the readings' own (no error value, no decimal separator). The grouped-file writer reads it through
// TDownloadTable from its worker while the page keeps it unchanged. Main thread otherwise.
class TGroupedViewListModel : public QAbstractListModel, public TDownloadTable
{
    Q_OBJECT
    Q_PROPERTY(int roleCount READ roleCount NOTIFY roleCountChanged)

public:
    explicit TGroupedViewListModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    int roleCount() const { return m_labels.size(); }
    Q_INVOKABLE QString label(int index) const;
    QStringList rowValues(int index) const;

    void clear();
    void setDownloadCache(const TDownloadOptions *cache);
    void updatePoint(int index);

    // TDownloadTable
    const TDownloadOptions *tableOptions() const override { return m_cache; }
    int tableRowCount() const override { return m_times.size(); }
    QStringList tableRowValues(int row) const override { return rowValues(row); }

signals:
    void roleCountChanged();

private:
    const TDownloadOptions *m_cache = nullptr;
    QStringList m_labels;
    QHash<QString, int> m_columnOf; // measurement key -> first column with that label (from column 3)
    QVector<qint64> m_times;        // ascending; row r is m_times[r]
    QHash<qint64, QStringList> m_rows;
    QSet<QString> m_ignored;
};
