/*
 * Only hands the parent on; rows, roles and refreshing are inherited.
 */
#include "tkyrexdashboardlistmodel.h"

TKyrexDashboardListModel::TKyrexDashboardListModel(QObject *parent)
    : TQV3DashboardListModel(parent)
{
}
