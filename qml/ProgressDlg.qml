import QtQuick 2.12
import QtQuick.Controls 2.12
import QtGraphicalEffects 1.0
import Quillmar.Types 1.0

// Progress box of long-running work over the current page: two status lines, a progress bar and Cancel. The
// owner feeds the values; Cancel only reports the press.
TProgressDlg {
    id: root
    anchors.fill: parent
    visible: root.active

    readonly property real boxWidth: ui.dpi() * (app.isMobile() ? 1.8 : 2.5)
    // At least its usual height, taller when a long status wraps: the texts and Cancel never lie over each other.
    readonly property real boxHeight: Math.max(ui.dpi() * (app.isMobile() ? 1.2 : 1.38),
                                               texts.implicitHeight + cancelButton.implicitHeight + 3 * boxMargin)
    readonly property real boxMargin: ui.dpi() * 0.18

    // Nothing beneath can be touched while the box shows.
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
            id: texts
            anchors.top: parent.top
            anchors.topMargin: root.boxMargin
            anchors.horizontalCenter: parent.horizontalCenter
            width: box.width - 2 * root.boxMargin
            spacing: ui.dpi() * 0.06

            // The texts wrap within the box (a translated status runs long).
            Label {
                objectName: "statusLabel"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.status
            }

            Label {
                objectName: "status2Label"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.status2
            }

            ProgressBar {
                objectName: "progressBar"
                anchors.horizontalCenter: parent.horizontalCenter
                width: box.width - (app.isMobile() ? 2 : 4) * ui.dynamicMargin(box.width)
                indeterminate: root.indeterminant
                from: root.minValue
                to: root.maxValue
                value: root.value
            }
        }

        Button {
            id: cancelButton
            objectName: "cancelButton"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: root.boxMargin
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Cancel")
            focus: true
            enabled: root.buttonEnabled
            onClicked: root.cancelPressed()
        }
    }
}
