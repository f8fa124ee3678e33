import QtQuick 2.14
import QtQuick.Controls 2.12
import QtQuick.Dialogs 1.3
import QtQuick.Layouts 1.12
import QtQuick.Window 2.12

// The cellular notifications of the Other Setup page: which events the station reports by SMS and to which
// two phones. Check boxes write their property when clicked, phone fields when editing finishes. Closing emits
// unload().
Dialog {
    id: notifyDlg
    objectName: "cellNotificationsDlg"
    title: qsTr("Cell Notifications")
    modality: Qt.ApplicationModal

    property var otherSetup: null
    readonly property bool ready: otherSetup !== null
    property bool unloaded: false

    signal unload()

    function closeDialog() {
        Qt.inputMethod.hide()
        notifyDlg.visible = false
    }

    function centreOnMainWindow() {
        var window = frame.Window.window
        if (app.isMobile() || !window || frame.parent !== window.contentItem)
            return
        window.x = ui.getMainWindowX() + Math.round((ui.getMainWindowWidth() - frame.implicitWidth) / 2)
        window.y = ui.getMainWindowY() + Math.round((ui.getMainWindowHeight() - frame.implicitHeight) / 2)
    }

    onVisibleChanged: {
        if (visible)
            centreOnMainWindow()
        if (!visible && !unloaded) {
            unloaded = true
            notifyDlg.unload()
        }
    }

    contentItem: Rectangle {
        id: frame
        color: app.isMobile() ? "white" : "#F0F0F0"
        implicitWidth: Math.max(ui.baseWidth(), grid.implicitWidth + 2 * ui.defaultMargin())
        implicitHeight: titleBar.height + grid.implicitHeight + closeButton.height + 4 * ui.defaultMargin()
        focus: true
        Keys.onEscapePressed: notifyDlg.closeDialog()
        Keys.onBackPressed: notifyDlg.closeDialog()

        Rectangle {
            id: titleBar
            visible: app.isMobile()
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: visible ? titleLabel.implicitHeight * 2 : 0
            color: ui.colorBlue()
            Label { id: titleLabel; anchors.centerIn: parent; color: "white"; text: notifyDlg.title }
        }

        MouseArea {
            anchors.fill: parent
            onPressed: { Qt.inputMethod.hide(); closeButton.forceActiveFocus() }
        }

        GridLayout {
            id: grid
            columns: 2
            anchors { left: parent.left; right: parent.right; top: titleBar.bottom; margins: ui.defaultMargin() }
            Label { text: qsTr("Cell notifications enable:") }
            CheckBox {
                id: enableBox
                objectName: "notificationsEnableBox"
                checked: notifyDlg.ready && notifyDlg.otherSetup.cellNotificationsEnable
                onClicked: if (notifyDlg.ready) notifyDlg.otherSetup.cellNotificationsEnable = checked
            }
            Repeater {
                model: [
                    { label: qsTr("Notify on boot:"), property: "notifyOnBoot" },
                    { label: qsTr("Notify on recording:"), property: "notifyOnRecording" },
                    { label: qsTr("Notify on alarm:"), property: "notifyOnAlarm" },
                    { label: qsTr("Notify on tx fail:"), property: "notifyOnTxFail" },
                    { label: qsTr("Notify on SDI error:"), property: "notifyOnSdiError" },
                    { label: qsTr("Notify on meas error:"), property: "notifyOnMeasError" },
                    { label: qsTr("Notify on any error:"), property: "notifyOnAnyError" }
                ]
                delegate: RowLayout {
                    Layout.columnSpan: 2
                    Label { text: modelData.label; Layout.fillWidth: true }
                    CheckBox {
                        enabled: enableBox.checked
                        checked: notifyDlg.ready && notifyDlg.otherSetup[modelData.property]
                        onClicked: if (notifyDlg.ready) notifyDlg.otherSetup[modelData.property] = checked
                    }
                }
            }
            // The numbers go over as typed: the page refuses one that is no phone number or too long, saying
            // which, where a filter or cut would set another number.
            Label { text: qsTr("SMS notify phone A:") }
            TextField {
                Layout.fillWidth: true
                enabled: enableBox.checked
                inputMethodHints: Qt.ImhDialableCharactersOnly
                text: notifyDlg.ready ? notifyDlg.otherSetup.smsNotifyPhoneA : ""
                onEditingFinished: if (notifyDlg.ready) notifyDlg.otherSetup.smsNotifyPhoneA = text
            }
            Label { text: qsTr("SMS notify phone B:") }
            TextField {
                Layout.fillWidth: true
                enabled: enableBox.checked
                inputMethodHints: Qt.ImhDialableCharactersOnly
                text: notifyDlg.ready ? notifyDlg.otherSetup.smsNotifyPhoneB : ""
                onEditingFinished: if (notifyDlg.ready) notifyDlg.otherSetup.smsNotifyPhoneB = text
            }
        }

        Button {
            id: closeButton
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: ui.defaultMargin() }
            text: qsTr("Close")
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Close this dialog and return to previous window")
            onClicked: notifyDlg.closeDialog()
        }
    }
}
