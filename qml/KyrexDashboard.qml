import QtQuick 2.12
import Quillmar.Types 1.0

// The "Dashboard" tab of the Kyrex device page: the station's last status, the buttons that refresh, clear and
// force it, and one row per reported measurement (value, alarm state, recent-data graph). The older Kyrex family
// has no transmission slots, script tasks, battery-under-load reading or failsafe.
TKyrexDashboard {
    id: dashboard
    objectName: "kyrexDashboard"

    DashboardBody {
        anchors.fill: parent
        dashboard: dashboard
    }
}
