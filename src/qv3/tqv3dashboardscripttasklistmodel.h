#pragma once

#include "tqv3dashboardstatuslistmodel.h"
#include "tscripttaskstatus.h"

#include <QList>

// The dashboard's script-task rows: one per entry of the station's last script-task status, refreshed on the
// device page's scriptTaskStatusChanged(). Roles 257.. "scriptTaskIconSource", "scriptTaskMoniker",
// "scriptTaskName", "scriptTaskStatus".
class TQV3DashboardScriptTaskListModel : public TQV3DashboardStatusListModel
{
    Q_OBJECT

public:
    enum Roles {
        ScriptTaskIconSourceRole = Qt::UserRole + 1,
        ScriptTaskMonikerRole,
        ScriptTaskNameRole,
        ScriptTaskStatusRole
    };

    explicit TQV3DashboardScriptTaskListModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    void takeCopy(TStation *station) override;
    int copyCount() const override { return int(m_entries.size()); }

private:
    QList<TScriptTaskStatus> m_entries;
};
