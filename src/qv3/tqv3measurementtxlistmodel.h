#pragma once

#include <QAbstractListModel>
#include <QPointer>

#include "tdeviceview.h"
class TNonDefaultsStation;

// The "Tx Content" rows of the QV3 measurement page: one row per transmission slot TX1 .. TX<txCount> of the
// current station, each with the slot's enable state and label and the shown measurement's content settings for
// that slot ("M<n> TX DATA CONTENT<k>" and its companions; the slot number follows the key without a blank).
//
// Values are never cached: every data() call reads the current station's setup store, and the station is asked
// for afresh at every call. A write that changed the stored value records the change line, emits dataChanged for
// its row and tells the device page (onSetupChanged(false)), whose setupChanged comes back as a refresh of every
// row. The row count follows the station's slot count when the device page reports a new firmware version.
//
// Without a device page or a QV3 station the model has no rows and stores nothing. Main thread only.
class TQV3MeasurementTxListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        TxEnabledRole = Qt::UserRole + 1,
        TxLabelRole,
        TxIndexRole,
        DataContentRole,
        DataTimeRole,
        DataIntervalRole,
        DataDurationRole,
        NumberOfValuesToTxRole,
    };

    explicit TQV3MeasurementTxListModel(QObject *parent = nullptr);
    ~TQV3MeasurementTxListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    // The English data content a written text names (English or translated, any letter case); empty for none.
    static QString dataContentFor(const QString &text);

public slots:
    void onSetupChanged(bool bMeta);
    void onSetupChanged() { onSetupChanged(false); }
    void onMeasurementIndexChanged();
    void onVersionChanged();

private:
    TNonDefaultsStation *station() const;
    int stationTxCount() const;
    QString key(int role, int slot) const;
    void refreshAll();

    QPointer<TDeviceView> m_deviceView;
    int m_count = 0;
};
