#pragma once

#include <QAbstractListModel>

class TDownloadOptions;

// The data tab's "Events" table: row i is event i of the page's download record (no copy). The caller announces
// the events one by one (updatePoint) after binding. Main thread.
class TEventsViewListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { DateRole = Qt::UserRole + 1, TimeRole, DateTimeRole, TypeRole, ValueRole };

    explicit TEventsViewListModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    void clear();
    void setDownloadCache(const TDownloadOptions *cache);
    void updatePoint(int index);

private:
    const TDownloadOptions *m_cache = nullptr;
    int m_rows = 0; // events announced so far
};
