/*
 * Connects the inherited onStatusChanged() to the page's status signal, provided a page was found.
 */
#include "tmrvdashboardtxlistmodel.h"

#include "tdeviceview.h"

TMrvDashboardTxListModel::TMrvDashboardTxListModel(QObject *parent)
    : TQV3DashboardTxListModel(parent)
{
    if (m_deviceView)
        connect(m_deviceView, &TDeviceView::statusChanged, this, &TMrvDashboardTxListModel::onStatusChanged);
}
