import QtQuick 2.12
import QtQuick.Controls 2.12

// The Dashboard tab of the Pexar page: the station's status text as it sent it, and Refresh.
Item {
    id: page
    objectName: "pexarDashboard"

    readonly property real sideMargin: ui.dpi(app.isMobile() ? 0.15 : 0.25)
    readonly property real endMargin: ui.dpi(app.isMobile() ? 0.3 : 0.5)

    Rectangle {
        anchors.fill: parent
        color: ui.colorBackground()
    }

    Label {
        id: caption
        anchors { left: parent.left; top: parent.top; leftMargin: page.sideMargin; topMargin: page.endMargin }
        text: qsTr("Station status:")
    }

    ScrollView {
        anchors { left: parent.left; right: parent.right; top: caption.bottom; bottom: refreshButton.top }
        anchors.leftMargin: page.sideMargin
        anchors.rightMargin: page.sideMargin
        anchors.topMargin: ui.defaultSpacing()
        anchors.bottomMargin: ui.defaultSpacing()
        clip: true
        TextArea {
            objectName: "statusText"
            readOnly: true
            wrapMode: TextEdit.Wrap
            text: deviceView.status
            background: Rectangle { border.color: ui.colorOutline(); color: ui.colorTextAreaBackground() }
        }
    }

    Button {
        id: refreshButton
        objectName: "refreshButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: page.endMargin }
        text: qsTr("Refresh")
        enabled: deviceView.ioConnected
        onPressed: Qt.inputMethod.hide()
        onClicked: deviceView.refreshStatus()
    }
}
