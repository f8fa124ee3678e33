#include "tqv3dashboardstatuslistmodel.h"

#include "tappcontext.h"
#include "tdeviceview.h"
#include "tpagelookup.h"

TQV3DashboardStatusListModel::TQV3DashboardStatusListModel(QObject *parent)
    : QAbstractListModel(parent)
{
    m_deviceView = qobject_cast<TDeviceView *>(TPageLookup::deviceView(parent));
}

TStation *TQV3DashboardStatusListModel::currentStation()
{
    TAppContext *context = TAppContext::instance();
    return context ? context->station() : nullptr;
}

int TQV3DashboardStatusListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : copyCount();
}

void TQV3DashboardStatusListModel::onStatusChanged()
{
    const int oldCount = copyCount();
    if (oldCount > 0) {
        beginRemoveRows(QModelIndex(), 0, oldCount - 1);
        endRemoveRows();
    }
    // The rows are gone from the views' point of view before the copy changes under them.
    takeCopy(currentStation());
    const int newCount = copyCount();
    if (newCount > 0) {
        beginInsertRows(QModelIndex(), 0, newCount - 1);
        endInsertRows();
    }
    emit countChanged();
}
