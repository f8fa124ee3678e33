import QtQuick 2.15
import QtQuick.Controls 2.12

// The Setup tab of the Pexar page: the station name and the raw setup text the station returned, and Refresh
// (which asks before reading the setup again).
Item {
    id: page
    objectName: "pexarSetup"

    readonly property real sideMargin: ui.dpi(app.isMobile() ? 0.15 : 0.25)
    readonly property real endMargin: ui.dpi(app.isMobile() ? 0.12 : 0.20)

    Rectangle {
        anchors.fill: parent
        color: ui.colorBackground()
    }

    Row {
        id: nameRow
        anchors { left: parent.left; top: parent.top; leftMargin: page.sideMargin; topMargin: page.endMargin }
        spacing: ui.defaultSpacing()
        Label {
            id: nameLabel
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Station name:")
        }
        TextField {
            objectName: "stationNameField"
            width: nameLabel.width * 1.5
            readOnly: true
            text: deviceView.stationName
        }
    }

    ScrollView {
        anchors { left: parent.left; right: parent.right; top: nameRow.bottom; bottom: refreshButton.top }
        anchors.leftMargin: page.sideMargin
        anchors.rightMargin: page.sideMargin
        anchors.topMargin: ui.defaultSpacing()
        anchors.bottomMargin: ui.defaultSpacing()
        clip: true
        TextArea {
            objectName: "setupText"
            readOnly: true
            font.family: "Courier"
            text: deviceView.setup
            background: Rectangle { border.color: ui.colorOutline(); color: ui.colorTextAreaBackground() }
        }
    }

    Button {
        id: refreshButton
        objectName: "refreshButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: page.endMargin }
        text: qsTr("Refresh")
        focus: true
        enabled: deviceView.ioConnected
        onPressed: Qt.inputMethod.hide()
        onClicked: deviceView.refreshSetup()
    }
}
