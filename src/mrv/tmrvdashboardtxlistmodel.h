#pragma once

#include "tqv3dashboardtxlistmodel.h"

// The transmission rows of the MRV dashboard: one per transmission-status record of the MRV station, under the
// QV3 dashboard's roles (257 "txIconSource" to 260 "txStatus") and with its own copy of the records, renewed as
// a whole. The MRV logger reports its transmissions inside the status reply, so the rows are renewed on every
// status of the device page as well as on every transmission status. Main thread.
class TMrvDashboardTxListModel : public TQV3DashboardTxListModel
{
    Q_OBJECT

public:
    explicit TMrvDashboardTxListModel(QObject *parent = nullptr);
};
