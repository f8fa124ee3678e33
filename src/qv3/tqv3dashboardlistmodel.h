#pragma once

#include "treading.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QPointer>

class TDeviceView;
class TStation;

// One row per measurement slot of the current station with the slot's current reading: the measurement rows of
// the QV3 and Kyrex dashboards. Rows exist for every slot from the start (TStation::getMeasurementCount); a
// slot's "active" role tells whether the station reported a reading for it in its last current-data reply.
//
// The device page and the station are taken when QML creates the model inside a device page and are not owned;
// the station outlives the page. The rows refresh on the page's currentDataChanged() and, for icons, on a
// metadata-only setupChanged(true). Main thread.
class TQV3DashboardListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int maxLabelCharCount READ maxLabelCharCount NOTIFY maxLabelCharCountChanged)

public:
    enum Roles {
        MonikerRole = Qt::UserRole + 1, // 257
        MeasLabelRole,
        IconSourceRole,
        ActiveRole,
        CurrentValueRole,
        TimestampRole,
        AlarmStatusRole,
    };
    static constexpr int kMinLabelCharCount = 5;

    explicit TQV3DashboardListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const;
    int maxLabelCharCount() const { return m_maxLabelCharCount; }

    // The roles every dashboard's rows share (moniker, label, current value, time stamp) for a reading in row;
    // an empty value for any other role.
    static QVariant readingData(const TReading &reading, int row, int role);
    // The longest label of the readings whose flag is set, at least kMinLabelCharCount.
    static int maxLabelLength(const QList<TReading> &readings);

signals:
    void countChanged();
    void maxLabelCharCountChanged();

public slots:
    void onCurrentDataChanged();
    void onSetupChanged(bool bMeta = false);

private:
    void refreshAllRows();

    QPointer<TDeviceView> m_deviceView;
    TStation *m_station = nullptr;
    int m_maxLabelCharCount = kMinLabelCharCount;
};
