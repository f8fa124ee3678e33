/*
 * Presents the station's script-task statuses as rows, answered from the copy in m_entries. The
 * base class decides when that copy is replaced, once at construction and then on each status
 * signal, and calls takeCopy() and copyCount() here to do it.
 */
#include "tqv3dashboardscripttasklistmodel.h"

#include "tdeviceview.h"
#include "tstation.h"

TQV3DashboardScriptTaskListModel::TQV3DashboardScriptTaskListModel(QObject *parent)
    : TQV3DashboardStatusListModel(parent)
{
    // This has to run in this constructor: while the base is being constructed, a virtual call
    // would not reach this class's takeCopy().
    takeFirstCopy();
    if (m_deviceView)
        connect(m_deviceView, &TDeviceView::scriptTaskStatusChanged, this,
                &TQV3DashboardScriptTaskListModel::onStatusChanged);
}

void TQV3DashboardScriptTaskListModel::takeCopy(TStation *station)
{
    m_entries = station ? station->scriptTaskStatusList : QList<TScriptTaskStatus>();
}

QVariant TQV3DashboardScriptTaskListModel::data(const QModelIndex &index, int role) const
{
    // Bounds are checked against the copy itself, so an outdated index gives an empty value.
    if (!index.isValid() || index.row() < 0 || index.row() >= m_entries.size())
        return QVariant();
    const TScriptTaskStatus &entry = m_entries.at(index.row());
    switch (role) {
    case ScriptTaskIconSourceRole:
        return entry.iconSource;
    case ScriptTaskMonikerRole:
        return entry.moniker;
    case ScriptTaskNameRole:
        return entry.name;
    case ScriptTaskStatusRole:
        return entry.status;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TQV3DashboardScriptTaskListModel::roleNames() const
{
    return {{ScriptTaskIconSourceRole, "scriptTaskIconSource"}, {ScriptTaskMonikerRole, "scriptTaskMoniker"},
            {ScriptTaskNameRole, "scriptTaskName"}, {ScriptTaskStatusRole, "scriptTaskStatus"}};
}
