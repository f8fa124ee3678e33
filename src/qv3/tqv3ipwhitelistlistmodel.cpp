/*
 * Presents the whitelist address keys as rows of a list, reading and writing the station's setup
 * directly, without a cache. An edit passes the length rule first and is then written; the view is
 * told to reread the row when either step leaves the stored text as it was.
 */
#include "tqv3ipwhitelistlistmodel.h"

#include "tmessagebox.h"
#include "tpagelookup.h"
#include "tqv3setupaccess.h"

TQV3IpWhitelistListModel::TQV3IpWhitelistListModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_deviceView(TPageLookup::deviceView())
{
}

QString TQV3IpWhitelistListModel::addressKey(int row)
{
    // Rows count from 0 and keys from 1: row 0 is "WHITELIST IP1", row 15 is "WHITELIST IP16".
    return QStringLiteral("WHITELIST IP%1").arg(row + 1);
}

int TQV3IpWhitelistListModel::rowCount(const QModelIndex &) const
{
    return kRowCount;
}

int TQV3IpWhitelistListModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant TQV3IpWhitelistListModel::data(const QModelIndex &index, int role) const
{
    if (role != kAddressRole || index.row() < 0 || index.row() >= kRowCount)
        return QString();
    return TQV3SetupAccess::value(addressKey(index.row()));
}

bool TQV3IpWhitelistListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != kAddressRole)
        return false;
    const int row = index.row();
    if (row < 0 || row >= kRowCount)
        return false;
    // A cut address lets another peer in, or none: one longer than the station keeps is refused with the limit.
    const std::optional<QString> taken =
        typedByRule(TSetupValueRule::strictText(kMaxAddressLength, QStringLiteral(".*")), value.toString());
    // An unchanged address also gets the signal but still returns true; only a refused text
    // returns false, such as one of 44 characters.
    if (!taken || !TQV3SetupAccess::write(addressKey(row), *taken, m_deviceView))
        emit dataChanged(index, index, {kAddressRole});
    return bool(taken);
}

QHash<int, QByteArray> TQV3IpWhitelistListModel::roleNames() const
{
    return {{kAddressRole, "address"}};
}
