import QtQuick 2.12
import QtQuick.Controls 2.12

// The title row of a dashboard: the station type, the station name in quotes with its "edit" link (both open
// the station name dialog; accepting it asks the dashboard to rename) and the name still waiting to be sent.
Flow {
    id: title

    // The dashboard page object (stationType, stationName, stationNamePending, checkChangeStationName).
    property var dashboard: null
    // The MRV logger takes other names than the other families (StationNameDlg).
    property bool isMRV: false

    spacing: ui.defaultSpacing()
    // Its texts keep the translations of the dashboard body they were first written for.

    function openNameDialog() {
        nameDlg.title = qsTranslate("DashboardBody", "Station Name")
        nameDlg.stationName = dashboard.stationName
        nameDlg.open()
    }

    StationNameDlg {
        id: nameDlg
        isMRV: title.isMRV
        onAccepted: title.dashboard.checkChangeStationName(stationName)
    }

    Label {
        text: title.dashboard.stationType
        font.pixelSize: ui.pointsToPixels(16)
    }
    Label {
        objectName: "stationNameLabel"
        text: "\"" + title.dashboard.stationName + "\""
        color: ui.colorBlue()
        font.pixelSize: ui.pointsToPixels(16)
        font.underline: nameArea.containsMouse || editArea.containsMouse
        MouseArea { id: nameArea; anchors.fill: parent; hoverEnabled: true; onClicked: title.openNameDialog() }
    }
    Label {
        text: qsTranslate("DashboardBody", "edit", "As in, click here to edit the station name")
        color: ui.colorBlue()
        font.underline: nameArea.containsMouse || editArea.containsMouse
        MouseArea { id: editArea; anchors.fill: parent; hoverEnabled: true; onClicked: title.openNameDialog() }
    }
    Label {
        visible: title.dashboard.stationNamePending.length > 0
        text: qsTranslate("DashboardBody", "(pending change to \"%1\")").arg(title.dashboard.stationNamePending)
    }
}
