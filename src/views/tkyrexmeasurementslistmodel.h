#pragma once

#include <QAbstractListModel>
#include <QPointer>

#include "tdeviceview.h"
class TNonDefaultsStation;

// The measurement list of the measurements tab of the families whose setup is a set of key and value settings
// (QV3 and Kyrex): one row per measurement slot of the current station, M1 .. M<count>, with its switch, label,
// icon, sensor model and interval. Nothing is cached: every query reads the current station's setup store and
// sensor metadata, and every setup change the device page reports refreshes all rows with one dataChanged.
//
// The row count is the station's measurement count, constant for a station. Without a device page the model
// still answers but is not refreshed; without a key and value station it has no rows. Main thread only.
class TKyrexMeasurementsListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count CONSTANT)
    Q_PROPERTY(int countEnabled READ countEnabled NOTIFY countEnabledChanged)

public:
    enum Role {
        MonikerRole = Qt::UserRole + 1,
        ActiveRole,
        LabelRole,
        IconSourceRole,
        ModelRole,
        MeasurementIntervalRole,
    };

    explicit TKyrexMeasurementsListModel(QObject *parent = nullptr);
    ~TKyrexMeasurementsListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return rowCount(); }
    int countEnabled() const;

signals:
    void countEnabledChanged();

public slots:
    void onSetupChanged(bool bMeta);
    void onSetupChanged() { onSetupChanged(false); }

private:
    TNonDefaultsStation *station() const;

    QPointer<TDeviceView> m_deviceView;
};
