#pragma once

#include <QAbstractListModel>
#include <QPointer>

// The sixteen addresses of a QV3 station's IP whitelist ("WHITELIST IP1" .. "WHITELIST IP16") as a list model
// for the whitelist dialog: 16 rows, one role "address". Edits go to the current station's program setup and
// become pending changes for the device page's next setup send; an edit that changes nothing is answered with
// dataChanged so that the field shows the stored text again. The device page is taken when the model is built
// (not owned), the station is read at every access. Main thread.
class TQV3IpWhitelistListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr int kRowCount = 16;
    static constexpr int kAddressRole = Qt::UserRole + 1; // 257
    // The longest address text the station keeps.
    static constexpr int kMaxAddressLength = 43;

    explicit TQV3IpWhitelistListModel(QObject *parent = nullptr);

    static QString addressKey(int row); // "WHITELIST IP" + (row + 1)

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Role address only; a text longer than kMaxAddressLength characters is refused with a message.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QPointer<QObject> m_deviceView;
};
