import QtQuick 2.14
import QtQuick.Controls 2.12
import QtQuick.Dialogs 1.3
import QtQuick.Layouts 1.12
import QtQuick.Window 2.12
import Quillmar.Types 1.0

// Sets or clears the MRV station password in the program's setup; the station gets it with the next send.
// The device page loads the document, shows it, and hides it on closeChangePasswordDlg (after a change);
// hiding it emits unload(), upon which the page unloads it, so every opening starts with empty fields.
Dialog {
    id: passwordDlg
    objectName: "mrvPasswordDlg"
    title: qsTr("Change Password")
    modality: Qt.ApplicationModal

    property bool unloaded: false
    readonly property bool same: passwordField.text === retypeField.text

    signal unload()

    function hideDialog() {
        Qt.inputMethod.hide()
        passwordDlg.visible = false
    }

    // Both fields' texts go to the item first: Return may come while a field still has its editing open.
    function acceptTyped() {
        if (!same)
            return
        dlgItem.password = passwordField.text
        dlgItem.passwordRetype = retypeField.text
        dlgItem.onAccept()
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
            passwordField.forceActiveFocus()
        } else if (!unloaded) {
            unloaded = true
            passwordDlg.unload()
        }
    }

    Connections {
        target: typeof deviceView !== "undefined" ? deviceView : null
        ignoreUnknownSignals: true
        function onCloseChangePasswordDlg() { passwordDlg.hideDialog() }
    }

    // Any text: OK refuses a password with a character outside letters, digits and "!" to "/" (each has its own
    // byte in the digest the station keeps) and says which are allowed.
    component PasswordField: TextField {
        Layout.fillWidth: true
        selectByMouse: true
        echoMode: showBox.checked ? TextInput.Normal : TextInput.Password
        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhSensitiveData
    }

    contentItem: Rectangle {
        id: frame
        objectName: "mrvPasswordFrame"
        color: app.isMobile() ? "white" : "#F0F0F0"
        implicitWidth: Math.max(ui.dpi() * 2.75, grid.implicitWidth + 2 * ui.defaultMargin())
        implicitHeight: titleBar.height + grid.implicitHeight + buttons.height + 4 * ui.defaultMargin()
        focus: true
        Keys.onEscapePressed: passwordDlg.hideDialog()
        Keys.onBackPressed: passwordDlg.hideDialog()
        Keys.onReturnPressed: cancelButton.activeFocus ? passwordDlg.hideDialog() : passwordDlg.acceptTyped()
        Keys.onEnterPressed: cancelButton.activeFocus ? passwordDlg.hideDialog() : passwordDlg.acceptTyped()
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

        // A press beside the fields ends the editing: the keyboard goes, the focus moves to "OK".
        MouseArea {
            anchors.fill: parent
            onPressed: { Qt.inputMethod.hide(); okButton.forceActiveFocus() }
        }

        TMrvPasswordDlg {
            id: dlgItem
            objectName: "mrvPasswordItem"
            anchors { left: parent.left; right: parent.right; top: titleBar.bottom; margins: ui.defaultMargin() }
            height: grid.implicitHeight

            GridLayout {
                id: grid
                width: parent.width
                columns: 2
                Label { text: qsTr("Password:") }
                PasswordField {
                    id: passwordField
                    objectName: "passwordField"
                    text: dlgItem.password
                    onEditingFinished: dlgItem.password = text
                }
                Label { text: qsTr("(retype)") }
                PasswordField {
                    id: retypeField
                    objectName: "retypeField"
                    text: dlgItem.passwordRetype
                    color: passwordDlg.same ? "black" : "red"
                    onEditingFinished: dlgItem.passwordRetype = text
                }
                CheckBox {
                    id: showBox
                    objectName: "showBox"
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
                objectName: "cancelButton"
                text: qsTr("Cancel")
                onClicked: passwordDlg.hideDialog()
            }
            Button {
                id: okButton
                objectName: "okButton"
                text: qsTr("OK")
                enabled: passwordDlg.same
                onClicked: passwordDlg.acceptTyped()
            }
        }
    }
}
