#pragma once

#include <QAbstractListModel>
#include <QPointer>

class TDeviceView;
class TMrv;

// The channels of the current station's working setup, for the editors that let the user pick channels (one
// check box a row). Keeps no copy: every data() call reads the setup as it stands. The row count follows the
// setup at each setup change of the device page ("deviceView") it found when made. Main thread only.
class TMrvChannelsListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles { LabelRole = Qt::UserRole + 1, ChannelIdRole };

    explicit TMrvChannelsListModel(QObject *parent = nullptr);

    int count() const { return m_count; }

    // Inserts or removes rows at the end so that the count is the setup's channel count.
    void updateCount();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    // "label": the channel's name and, in brackets, its number; "channelID": its number. Empty texts for a
    // channel without a channel module; an empty value outside the setup's channels or for another role.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    // The setup changed: the count is brought up to date and every row reads its channel again.
    void onSetupChanged(bool bMeta = false);

signals:
    void countChanged();

protected:
    static TMrv *station();
    static int channelCount();
    TDeviceView *deviceView() const { return m_deviceView; }
    // Announces the removal of the one row around remove(), which takes its channel out of the setup.
    template<class Remove>
    void removeOneRow(int row, Remove &&remove)
    {
        beginRemoveRows(QModelIndex(), row, row);
        remove();
        m_count = channelCount();
        endRemoveRows();
        emit countChanged();
    }

private:

    QPointer<TDeviceView> m_deviceView;
    int m_count = 0;
};
