import QtQuick 2.12
import Quillmar.Types 1.0

// The "Dashboard" tab of the QV3 device page: the station's last status, the buttons that refresh, clear and
// force it, one row per reported measurement (value, alarm state, recent-data graph), one per transmission slot
// and one per script task.
TQV3Dashboard {
    id: dashboard
    objectName: "qv3Dashboard"

    DashboardBody {
        anchors.fill: parent
        dashboard: dashboard
        txModel: TQV3DashboardTxListModel {}
        taskModel: TQV3DashboardScriptTaskListModel {}
    }
}
