import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Dialogs 1.3
import QtQuick.Layouts 1.12
import QtQuick.Window 2.12
import Quillmar.Types 1.0

// The quick status of a QV3-family station: shown before a disconnect (mode 0: "Disconnect and Close" or
// "Return to Setup") or on demand (mode 1: only "Return to Setup"). The device page loads it for each showing,
// calls setMode() and initializeView(), and unloads it on unload(). Its status refresh runs on its own command
// client, whose progress box covers this dialog.
Dialog {
    id: dlg
    objectName: "quickStatusDlg"
    title: qsTr("Station Status")
    modality: Qt.ApplicationModal

    property alias quickStatus: status
    // The dialog may report its hiding more than once; the device page unloads it once.
    property bool unloadSent: false

    signal unload()

    function setMode(m) { status.mode = m }
    function initializeView() { status.initializeView() }

    function acceptAndClose() {
        if (status.devicePage)
            status.devicePage.onCheckDisconnectAccepted()
        close()
    }
    function rejectAndClose() {
        if (status.devicePage)
            status.devicePage.onCheckDisconnectRejected()
        close()
    }

    onVisibleChanged: {
        if (visible) {
            acceptButton.forceActiveFocus()
            var window = frame.Window.window
            if (!app.isMobile() && window && frame.parent === window.contentItem && ui.getMainWindowWidth() > 0) {
                window.x = ui.getMainWindowX() + Math.round((ui.getMainWindowWidth() - frame.implicitWidth) / 2)
                window.y = ui.getMainWindowY() + Math.round((ui.getMainWindowHeight() - frame.implicitHeight) / 2)
            }
        } else if (!unloadSent) {
            unloadSent = true
            dlg.unload()
        }
    }

    contentItem: Rectangle {
        id: frame
        color: "white"
        readonly property real mainWidth: ui.getMainWindowWidth() > 0 ? ui.getMainWindowWidth() : ui.dpi(3.75)
        readonly property real mainHeight: ui.getMainWindowHeight() > 0 ? ui.getMainWindowHeight() : ui.dpi(4.95)
        implicitWidth: Math.max(ui.baseWidth() - ui.defaultMargin(), Math.min(ui.dpi(3.75), mainWidth - ui.defaultMargin()))
        implicitHeight: Math.min(ui.dpi(4.95), mainHeight - ui.defaultMargin())

        Keys.onPressed: {
            if (event.key === Qt.Key_Escape || event.key === Qt.Key_Back
                    || (event.key === Qt.Key_Period && (event.modifiers & Qt.ControlModifier))) {
                event.accepted = true
                dlg.rejectAndClose()
            }
        }

        MouseArea {
            anchors.fill: parent
            onPressed: { Qt.inputMethod.hide(); acceptButton.forceActiveFocus() }
        }

        TQV3QuickStatus {
            id: status
            objectName: "quickStatus"
            anchors.fill: parent

            Timer {
                interval: 1000
                repeat: true
                running: dlg.visible
                onTriggered: status.stationTimeChanged()
            }

            Rectangle {
                id: titleBar
                visible: app.isMobile()
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: visible ? titleLabel.implicitHeight * 2 : 0
                color: ui.colorBlue()
                Label {
                    id: titleLabel
                    anchors.centerIn: parent
                    color: "white"
                    font.pixelSize: ui.pointsToPixels(9)
                    text: dlg.title
                }
            }

            ColumnLayout {
                anchors { left: parent.left; right: parent.right; top: titleBar.bottom; bottom: parent.bottom; margins: ui.defaultMargin() }
                spacing: ui.defaultSpacing()

                Label { objectName: "stationTimeLabel"; text: status.stationTime }
                Label { text: status.batteryStatus }

                Rectangle {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    border.color: "lightgray"
                    color: "white"
                    ScrollView {
                        id: scroll
                        anchors.fill: parent
                        anchors.margins: 2
                        clip: true
                        contentWidth: availableWidth
                        ColumnLayout {
                            width: scroll.availableWidth
                            spacing: 0
                            Repeater {
                                model: [
                                    { shown: status.devicePage !== null && status.devicePage.inSync === false,
                                      icon: status.devicePage ? status.devicePage.syncIconSource : "",
                                      text: qsTr("The setup has changed! The values shown here reflect what's actually in the station, not the changes you made in Quillmar") },
                                    { shown: true, icon: status.errorsIcon, text: status.errorsText },
                                    { shown: true, icon: status.recordingStatusIcon, text: status.recordingStatusText },
                                    { shown: true, icon: status.measurementsStatusIcon, text: status.measurementsStatusText },
                                    { shown: true, icon: status.tx1StatusIcon, text: status.tx1StatusText },
                                    { shown: typeof stationSettings !== "undefined" && stationSettings.isQuavonFamily === true,
                                      icon: status.tx2StatusIcon, text: status.tx2StatusText }
                                ]
                                delegate: ColumnLayout {
                                    Layout.fillWidth: true
                                    visible: modelData.shown
                                    spacing: 0
                                    RowLayout {
                                        Layout.fillWidth: true
                                        Layout.margins: ui.defaultSpacing()
                                        Image {
                                            source: modelData.icon
                                            Layout.preferredWidth: ui.dpi(0.41)
                                            Layout.preferredHeight: ui.dpi(0.41)
                                            fillMode: Image.PreserveAspectFit
                                        }
                                        Label {
                                            Layout.fillWidth: true
                                            wrapMode: Text.WordWrap
                                            font.pixelSize: ui.pointsToPixels(8)
                                            text: modelData.text
                                        }
                                    }
                                    Rectangle { Layout.fillWidth: true; height: 1; color: "#eeeeee" }
                                }
                            }
                        }
                    }
                }

                WrapCheckBox {
                    id: autoShowBox
                    objectName: "autoShowBox"
                    Layout.fillWidth: true
                    text: qsTr("Do not automatically show this dialog")
                    checked: !status.autoShowQuickStatus
                    onClicked: status.autoShowQuickStatus = !checked
                    Connections {
                        target: status
                        function onDetailChanged() { autoShowBox.checked = !status.autoShowQuickStatus }
                    }
                }

                // Both buttons as wide as the longer text needs (German ones run long), side by side while they fit.
                GridLayout {
                    id: buttonRow
                    readonly property real buttonWidth: Math.max(ui.dpi(1.5), acceptButton.implicitWidth,
                                                                 rejectButton.implicitWidth)
                    Layout.alignment: Qt.AlignHCenter
                    columns: 2 * buttonWidth + columnSpacing <= frame.width - 2 * ui.defaultMargin() ? 2 : 1
                    columnSpacing: ui.defaultSpacing()
                    rowSpacing: ui.defaultSpacing()
                    Button {
                        id: acceptButton
                        objectName: "acceptButton"
                        visible: status.isAcceptButtonVisible
                        Layout.preferredWidth: buttonRow.buttonWidth
                        text: qsTr("Disconnect and Close")
                        onClicked: dlg.acceptAndClose()
                        Keys.onReturnPressed: dlg.acceptAndClose()
                        Keys.onEnterPressed: dlg.acceptAndClose()
                    }
                    Button {
                        id: rejectButton
                        objectName: "rejectButton"
                        Layout.preferredWidth: buttonRow.buttonWidth
                        text: qsTr("Return to Setup")
                        onClicked: dlg.rejectAndClose()
                        Keys.onReturnPressed: dlg.rejectAndClose()
                        Keys.onEnterPressed: dlg.rejectAndClose()
                    }
                }
            }

            // The dialog's own command client and its progress box, over the dialog.
            CmdClientDlg { id: cmdClientDlg }
        }
    }
}
