#pragma once

#include "tqv3dashboardlistmodel.h"

// The measurement rows of a Kyrex station for pages of the Kyrex device page: one row per slot (16) with its
// current reading, under the same roles (257 "moniker" to 263 "alarmStatus") and the same refresh rules as the
// QV3 dashboard's rows, which it shares. The shipped Kyrex dashboard lists its rows with the QV3 model itself.
class TKyrexDashboardListModel : public TQV3DashboardListModel
{
    Q_OBJECT

public:
    explicit TKyrexDashboardListModel(QObject *parent = nullptr);
};
