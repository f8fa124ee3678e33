import QtQuick 2.12
import QtQuick.Controls 2.12
import QtGraphicalEffects 1.0
import Quillmar.Types 1.0

// Progress panel of a Kyrex firmware upgrade, over the page that started it: the YModem sender's status, its
// count against the file's size (with a retry mark), a progress bar and Cancel. Shown only while a file is being
// sent; the object runs the upgrade itself and removes itself at the end.
TKyrexUpgrade {
    id: root
    anchors.fill: parent
    visible: root.active

    readonly property real boxWidth: ui.dpi() * (app.isMobile() ? 1.8 : 2.5)
    readonly property real boxHeight: ui.dpi() * (app.isMobile() ? 1.2 : 1.38)

    TXYModemSend {
        id: xymod
        objectName: "xymod"
    }

    // Nothing beneath can be touched while the upgrade runs.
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
                text: xymod.status
            }

            Label {
                objectName: "countLabel"
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                text: xymod.count + "/" + xymod.total + (xymod.retry > 0 ? " (retry)" : "")
            }

            ProgressBar {
                objectName: "progressBar"
                anchors.horizontalCenter: parent.horizontalCenter
                width: box.width - (app.isMobile() ? 2 : 4) * ui.dynamicMargin(box.width)
                from: 0
                to: Math.max(1, xymod.total)
                value: xymod.count
            }

            Button {
                objectName: "cancelButton"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Cancel")
                enabled: !root.userCanceled
                onClicked: root.onCancelPress()
            }
        }
    }
}
