#pragma once

#include "tqv3dashboardstatuslistmodel.h"
#include "ttxstatus.h"

#include <QList>

// The dashboard's transmission rows: one per entry of the station's last transmission status, refreshed on the
// device page's txStatusChanged(). Roles 257.. "txIconSource", "txMoniker", "txType", "txStatus".
class TQV3DashboardTxListModel : public TQV3DashboardStatusListModel
{
    Q_OBJECT

public:
    enum Roles { TxIconSourceRole = Qt::UserRole + 1, TxMonikerRole, TxTypeRole, TxStatusRole };

    explicit TQV3DashboardTxListModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    void takeCopy(TStation *station) override;
    int copyCount() const override { return int(m_entries.size()); }

private:
    QList<TTxStatus> m_entries;
};
