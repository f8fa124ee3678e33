import QtQuick 2.12
import QtQuick.Controls 2.12
import QtGraphicalEffects 1.0
import Quillmar.Types 1.0

// Progress box of an X/YModem send: the sender's status, bytes sent of the total with a retry mark, a
// progress bar and Cancel. Shown while a send runs.
TXYModemSendDlg {
    id: root
    anchors.fill: parent
    visible: root.active

    readonly property real boxWidth: ui.dpi() * (app.isMobile() ? 1.8 : 2.5)
    readonly property real boxHeight: ui.dpi() * (app.isMobile() ? 1.1 : 1.38)

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }

    Rectangle {
        id: shadowShape
        anchors.centerIn: parent
        width: root.boxWidth
        height: root.boxHeight
        radius: 6
        color: "white"
        visible: false
    }

    DropShadow {
        anchors.fill: shadowShape
        source: shadowShape
        horizontalOffset: 3
        verticalOffset: 3
        radius: 8
        samples: 16
        color: "#80000000"
        cached: true
    }

    Rectangle {
        id: box
        anchors.centerIn: parent
        width: root.boxWidth
        height: root.boxHeight
        color: "white"
        border.color: "gray"
        border.width: 1
        radius: 6
        antialiasing: true

        Column {
            anchors.top: parent.top
            anchors.topMargin: ui.dpi() * 0.18
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: ui.dpi() * 0.06

            Label {
                objectName: "statusLabel"
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                text: root.xymod.status
            }

            Label {
                objectName: "countLabel"
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                text: root.xymod.count + "/" + root.xymod.total + (root.xymod.retry > 0 ? qsTr(" (retry)") : "")
            }

            ProgressBar {
                objectName: "progressBar"
                anchors.horizontalCenter: parent.horizontalCenter
                width: box.width - (app.isMobile() ? 2 : 4) * ui.dynamicMargin(box.width)
                from: 0
                to: root.xymod.total
                value: root.xymod.count
            }
        }

        Button {
            objectName: "cancelButton"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: ui.dpi() * 0.18
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Cancel")
            enabled: !root.userCanceled
            onClicked: root.onCancelPress()
        }
    }
}
