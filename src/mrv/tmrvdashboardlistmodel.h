#pragma once

#include "tqv3dashboardlistmodel.h"

#include <QAbstractListModel>
#include <QHash>
#include <QPointer>

class TDeviceView;
class TMrv;

// The channel rows of the MRV dashboard: one row per reading of the MRV station's current data, in the order
// the logger reported them. What a row shows of its channel (icon, manual entry) comes from the channel with the
// reading's number, never from the channel at the row's position. Unlike the QV3 rows (one per fixed slot) the number of rows follows the readings:
// the model announces the rows it adds or drops, then reports every row changed.
//
// The device page (found by name) and the station (the application context's) are taken when QML creates the
// model inside the dashboard and are not owned. Main thread.
class TMrvDashboardListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int maxLabelCharCount READ maxLabelCharCount NOTIFY maxLabelCharCountChanged)

public:
    // Roles 257 to 262 are the QV3 dashboard rows' (TQV3DashboardListModel::Roles), then these.
    enum Roles {
        SupportsManualEntryRole = TQV3DashboardListModel::TimestampRole + 1, // 263
        SupportsCalibrationRole,
        ChannelNumberRole, // the reading's channel number, which the row's menu acts on
    };

    explicit TMrvDashboardListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    int maxLabelCharCount() const { return m_maxLabelCharCount; }

signals:
    void maxLabelCharCountChanged();

public slots:
    void onSetupChanged(bool bMeta);
    void onSetupChanged() { updateRows(); }
    void onCurrentDataChanged();

private:
    int readingCount() const;
    // Brings the announced row count to the number of readings, then reports every row changed.
    void updateRows();

    QPointer<TDeviceView> m_deviceView;
    TMrv *m_station = nullptr;
    int m_maxLabelCharCount = TQV3DashboardListModel::kMinLabelCharCount;
    int m_rows = 0; // the rows announced to the views
};
