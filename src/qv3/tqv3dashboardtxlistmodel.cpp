/*
 * Presents the station's transmission statuses as rows, answered from the copy in m_entries. That
 * copy changes only through takeCopy(), which the base class calls inside its removal and
 * insertion sequence; replacing it elsewhere would leave the announced rows out of step.
 */
#include "tqv3dashboardtxlistmodel.h"

#include "tdeviceview.h"
#include "tstation.h"

TQV3DashboardTxListModel::TQV3DashboardTxListModel(QObject *parent)
    : TQV3DashboardStatusListModel(parent)
{
    // The first copy is taken before the signal is connected and needs the finished base class, as
    // takeCopy() is virtual.
    takeFirstCopy();
    if (m_deviceView)
        connect(m_deviceView, &TDeviceView::txStatusChanged, this, &TQV3DashboardTxListModel::onStatusChanged);
}

void TQV3DashboardTxListModel::takeCopy(TStation *station)
{
    // Without a station the copy becomes empty, so old rows disappear at the next refresh.
    m_entries = station ? station->txStatusList : QList<TTxStatus>();
}

QVariant TQV3DashboardTxListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_entries.size())
        return QVariant();
    const TTxStatus &entry = m_entries.at(index.row());
    switch (role) {
    case TxIconSourceRole:
        return entry.iconSource;
    case TxMonikerRole:
        return entry.moniker;
    case TxTypeRole:
        return entry.type;
    case TxStatusRole:
        return entry.status;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TQV3DashboardTxListModel::roleNames() const
{
    return {{TxIconSourceRole, "txIconSource"}, {TxMonikerRole, "txMoniker"}, {TxTypeRole, "txType"},
            {TxStatusRole, "txStatus"}};
}
