#pragma once

#include "tmrvchannelslistmodel.h"

#include <QString>

// The channel list of the MRV Measurements tab ("MRVMeasurementsMaster.qml"): one row per channel of the current
// station's working setup, M1 .. Mn, with its name, icon, number and sampling interval. It keeps nothing but the
// row count (the base brings it in line with the setup); adding and deleting a channel change the working setup
// itself and tell the device page, whose sync badge then shows the change.
//
// The first five channels are the logger's own and cannot be deleted. A channel can be added only from firmware
// 1.0.207 on; a logger that has not reported its version yet may not be offered it either. Main thread only.
class TMrvMeasurementsListModel : public TMrvChannelsListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY rowCountChanged)
    Q_PROPERTY(int maxCount READ maxCount CONSTANT)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY canAddChanged)
    Q_PROPERTY(bool canDelete READ canDelete NOTIFY canDeleteChanged)
    Q_PROPERTY(bool supportsProcessedValueChannelType READ supportsProcessedValueChannelType
                   NOTIFY canDeleteChanged)

public:
    enum Role {
        MonikerRole = Qt::UserRole + 1,
        ActiveRole,
        LabelRole,
        IconSourceRole,
        ModelRole,
        MeasurementIntervalRole,
    };
    // The channels the logger itself brings: rows 0 .. FixedChannels - 1 cannot be deleted.
    static constexpr int FixedChannels = 5;
    // The first firmware that takes added channels (1.0.207).
    static constexpr int AddChannelVersion = 100207;

    explicit TMrvMeasurementsListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    int maxCount() const;
    bool canAdd() const;
    bool canDelete() const { return rowCount() > 0; }
    bool supportsProcessedValueChannelType() const;

    // True while the list has room; else tells the user the list is full.
    Q_INVOKABLE bool checkAppendNew();
    // Appends a channel of the type (a name the type dialog offers); an unknown name adds nothing (logged). The
    // new channel takes the lowest number no channel uses, counting from the first one after the logger's own
    // channels (0006), or from its position in a shorter list.
    Q_INVOKABLE void appendNew(const QString &measurementType);
    // Deletes the channel at the row; the first five rows and rows outside the list are refused.
    Q_INVOKABLE void removeAtIndex(int index);
    // Asks "Delete this measurement?"; "Yes" has the list select the row before (selectRow), then deletes it.
    Q_INVOKABLE void checkRemoveAtIndex(int index);

public slots:
    void onSetupLoaded() { refresh(); }
    void onSetupChanged(bool bMeta) { Q_UNUSED(bMeta) refresh(); }
    void onSetupChanged() { refresh(); }

signals:
    void rowCountChanged();
    void canAddChanged();
    void canDeleteChanged();
    void selectRow(int row);

private:
    // Rows in line with the setup, every row read again, the page's status told.
    void refresh();
    void emitCounts();
    // After a channel was added or deleted: the station compares, the page shows the change.
    void syncSetup();
    // The firmware version the station reported; -1 while unknown.
    int versionNumber() const;
};
