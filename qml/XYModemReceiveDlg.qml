import QtQuick 2.12
import QtQuick.Controls 2.12
import QtGraphicalEffects 1.0

// Progress box of an X/YModem receive. The owner sets "receiver" to its TXYModemReceive; the box shows
// while the receive is active, with the received bytes of the announced total and a Cancel button that
// stops the receive at once.
Item {
    id: root
    anchors.fill: parent
    visible: root.receiver !== null && root.receiver.active

    property var receiver: null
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
                text: root.receiver ? root.receiver.status : ""
            }

            Label {
                objectName: "countLabel"
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                text: root.receiver ? root.receiver.count + "/" + root.receiver.total : ""
            }

            ProgressBar {
                anchors.horizontalCenter: parent.horizontalCenter
                width: box.width - (app.isMobile() ? 2 : 4) * ui.dynamicMargin(box.width)
                from: 0
                to: root.receiver ? Math.max(root.receiver.total, 1) : 1
                value: root.receiver ? root.receiver.count : 0
            }
        }

        Button {
            objectName: "cancelButton"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: ui.dpi() * 0.18
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Cancel")
            onClicked: if (root.receiver) root.receiver.cancel()
        }
    }
}
