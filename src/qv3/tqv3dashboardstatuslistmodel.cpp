/*
 * Swaps a status list's rows as one removal and one insertion around the subclass's takeCopy().
 * The row count given to views is m_rows, which changes only between the matching begin and end
 * calls once the first copy is taken.
 */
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
    return parent.isValid() ? 0 : m_rows;
}

void TQV3DashboardStatusListModel::takeFirstCopy()
{
    takeCopy(currentStation());
    m_rows = copyCount();
}

void TQV3DashboardStatusListModel::onStatusChanged()
{
    // Going from 3 entries to 2 removes rows 0 to 2, then inserts 0 to 1. An empty side is
    // skipped, as its last row would be -1.
    if (m_rows > 0) {
        beginRemoveRows(QModelIndex(), 0, m_rows - 1);
        m_rows = 0;
        endRemoveRows();
    }
    // The rows are gone from the views' point of view before the copy changes under them.
    takeCopy(currentStation());
    const int newCount = copyCount();
    if (newCount > 0) {
        beginInsertRows(QModelIndex(), 0, newCount - 1);
        m_rows = newCount;
        endInsertRows();
    }
    emit countChanged();
}
