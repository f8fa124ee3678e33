import QtQuick 2.14
import QtQuick.Controls 2.12
import QtQuick.Dialogs 1.3
import QtQuick.Layouts 1.12
import QtQuick.Window 2.12
import Quillmar.Types 1.0

// The single-password dialog of older Kyrex stations: the new password typed twice; OK sends it. Hiding the
// dialog emits unload(); the device page then unloads it.
Dialog {
    id: passwordDlg
    objectName: "kyrexPasswordDlg"
    title: qsTr("Change Password")
    modality: Qt.ApplicationModal

    property bool unloaded: false
    readonly property bool linkUp: typeof deviceView !== "undefined" && deviceView !== null
                                   && deviceView.ioConnected === true

    signal unload()

    function hideDialog() {
        Qt.inputMethod.hide()
        passwordDlg.visible = false
    }

    function centreOnMainWindow() {
        var window = frame.Window.window
        if (app.isMobile() || !window || frame.parent !== window.contentItem)
            return
        window.x = ui.getMainWindowX() + Math.round((ui.getMainWindowWidth() - frame.implicitWidth) / 2)
        window.y = ui.getMainWindowY() + Math.round((ui.getMainWindowHeight() - frame.implicitHeight) / 2)
    }

    onVisibleChanged: {
        if (visible) {
            centreOnMainWindow()
            okButton.forceActiveFocus()
        } else if (!unloaded) {
            unloaded = true
            passwordDlg.unload()
        }
    }

    contentItem: Rectangle {
        id: frame
        color: app.isMobile() ? "white" : "#F0F0F0"
        implicitWidth: Math.max(ui.dpi() * 2.25, grid.implicitWidth + 2 * ui.defaultMargin())
        implicitHeight: Math.max(ui.dpi() * 1.75, titleBar.height + grid.implicitHeight + buttons.height
                                 + 3 * ui.defaultMargin())
        focus: true
        Keys.onEscapePressed: passwordDlg.hideDialog()
        Keys.onBackPressed: passwordDlg.hideDialog()
        Keys.onReturnPressed: cancelButton.activeFocus ? passwordDlg.hideDialog() : (okButton.activeFocus ? dlgItem.onAccept() : undefined)
        Keys.onEnterPressed: cancelButton.activeFocus ? passwordDlg.hideDialog() : (okButton.activeFocus ? dlgItem.onAccept() : undefined)
        Shortcut {
            sequence: "Ctrl+."
            enabled: Qt.platform.os === "osx"
            onActivated: passwordDlg.hideDialog()
        }

        Rectangle {
            id: titleBar
            visible: app.isMobile()
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: visible ? titleLabel.implicitHeight * 2 : 0
            color: ui.colorBlue()
            Label { id: titleLabel; anchors.centerIn: parent; color: "white"; text: passwordDlg.title }
        }

        MouseArea {
            anchors.fill: parent
            onPressed: { Qt.inputMethod.hide(); okButton.forceActiveFocus() }
        }

        TKyrexPasswordDlg {
            id: dlgItem
            objectName: "kyrexPasswordItem"
            anchors { left: parent.left; right: parent.right; top: titleBar.bottom; margins: ui.defaultMargin() }
            height: grid.implicitHeight

            GridLayout {
                id: grid
                width: parent.width
                columns: 2
                enabled: passwordDlg.linkUp
                Label { text: qsTr("Password:") }
                // The texts go over as typed: OK refuses, with the limit, a password the station cannot take,
                // where a cut or filter would set one nobody typed.
                TextField {
                    id: passwordField
                    objectName: "passwordField"
                    Layout.fillWidth: true
                    echoMode: showBox.checked ? TextInput.Normal : TextInput.Password
                    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhSensitiveData
                    onEditingFinished: dlgItem.password = text
                }
                Label { text: qsTr("(retype)") }
                TextField {
                    objectName: "retypeField"
                    Layout.fillWidth: true
                    echoMode: showBox.checked ? TextInput.Normal : TextInput.Password
                    inputMethodHints: Qt.ImhSensitiveData
                    color: text !== passwordField.text ? "red" : "black"
                    onEditingFinished: dlgItem.passwordRetype = text
                }
                CheckBox {
                    id: showBox
                    Layout.columnSpan: 2
                    text: qsTr("Show password text")
                }
            }
        }

        Row {
            id: buttons
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: ui.defaultMargin() }
            spacing: ui.defaultSpacing()
            layoutDirection: Qt.platform.os === "android" || Qt.platform.os === "windows" ? Qt.RightToLeft : Qt.LeftToRight
            Button {
                id: cancelButton
                text: qsTr("Cancel")
                onClicked: passwordDlg.hideDialog()
            }
            Button {
                id: okButton
                objectName: "okButton"
                text: qsTr("OK")
                enabled: passwordDlg.linkUp
                onClicked: dlgItem.onAccept()
            }
        }
    }
}
