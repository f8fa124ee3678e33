#pragma once

#include <QAbstractListModel>
#include <QPointer>

class TDeviceView;
class TQV3;

// The list of transmission slots beside the slot editor on the QV3 telemetry tab ("QV3TelemetryMaster.qml"):
// one row per slot the current station has (TX1 .. TX<TQV3::txCount>), each read from the station's setup when
// the view asks (name, enabled, label, radio type as stored, interval). The row count follows the device page's
// versionChanged() with proper row insertions and removals, and every setup change refreshes all rows.
//
// The station is asked for at every call (the application context's current station); without one the list is
// empty. Main thread only.
class TQV3TelemetryListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int countEnabled READ countEnabled NOTIFY countEnabledChanged)

public:
    enum Roles {
        MonikerRole = Qt::UserRole + 1, // 257
        TelemetryEnabledRole,
        LabelRole,
        IconSourceRole,
        ModelRole,
        ScheduledIntervalRole,
    };

    explicit TQV3TelemetryListModel(QObject *parent = nullptr);
    ~TQV3TelemetryListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QHash<int, QByteArray> roleNames() const override;
    QVariant data(const QModelIndex &index, int role) const override;

    int count() const { return m_count; }
    int countEnabled() const;

signals:
    void countChanged();
    void countEnabledChanged();

public slots:
    void onVersionChanged();
    void onSetupChanged(bool bMeta);
    void onSetupChanged() { onSetupChanged(false); }

private:
    static TQV3 *station();
    int stationTxCount() const;

    QPointer<TDeviceView> m_deviceView;
    int m_count = 0;
};
