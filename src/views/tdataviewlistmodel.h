#pragma once

#include "tdownloadtable.h"

#include <QAbstractListModel>
#include <QSet>
#include <QStringList>
#include <QVector>

class TReading;

// The data tab's "Table": one row per decoded reading of the page's download record, in arrival order, hiding the
// series the table legend turned off. It holds indexes into the record's readings, never copies of them, so the
// record must outlive the binding (clear() unbinds). The MRV data-file writer reads it through TDownloadTable
// from its worker while the page keeps it unchanged. Main thread otherwise.
class TDataViewListModel : public QAbstractListModel, public TDownloadTable
{
    Q_OBJECT

public:
    enum Role { LabelRole = Qt::UserRole + 1, DateRole, TimeRole, DateTimeRole, ValueRole, UnitsRole, QualityRole };

    explicit TDataViewListModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    void clear();
    void setDownloadCache(const TDownloadOptions *cache);
    const TDownloadOptions *downloadCache() const { return m_cache; }
    // Takes in reading index of the record as the new last row.
    void updatePoint(int index);
    // Takes in readings first..last (inclusive) in one announcement; the same rows as updatePoint for each.
    void updatePoints(int first, int last);
    // Shows or hides the rows of one series key (exact comparison) and rebuilds the rows in record order.
    void setSeriesEnabled(const QString &key, bool enabled);

    // The series key of a reading: its label when the record names series by label, else its name.
    static const QString &seriesKey(const TDownloadOptions &cache, const TReading &reading);
    // The texts of a timestamp in the record's formats.
    static QString dateText(const TDownloadOptions &cache, const QDateTime &timestamp);
    static QString timeText(const TDownloadOptions &cache, const QDateTime &timestamp);
    // The value as the table shows it: the error value for a reading that is not good (when one is set), else
    // the value text with the record's decimal separator.
    static QString valueText(const TDownloadOptions &cache, const TReading &reading);

    // TDownloadTable
    const TDownloadOptions *tableOptions() const override { return m_cache; }
    int tableRowCount() const override { return m_rows.size(); }

private:
    const TDownloadOptions *m_cache = nullptr;
    QVector<int> m_rows;
    QSet<QString> m_enabled;
    QSet<QString> m_known; // every key met or set since the last clear
    int m_taken = 0;       // readings handed over so far (updatePoint): a running download has more in the cache
};
