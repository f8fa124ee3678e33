import QtQuick 2.14
import QtQuick.Controls 2.12
import QtQuick.Dialogs 1.3
import QtQuick.Layouts 1.12
import QtQuick.Window 2.12
import Quillmar.Types 1.0

// The three-tier station password dialog: protection level, the passwords the level needs and the remote-change
// switch. The dialog reads the station's settings first (fields disabled until then), and OK sends the changes.
// It carries its own command-status overlay so that the status, Cancel and login prompts of its commands show
// above the modal dialog. Hiding it emits unload(); the device page then unloads it.
Dialog {
    id: passwordDlg
    objectName: "qv3PasswordDlg"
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
        implicitWidth: Math.min(ui.dpi() * 3.15, ui.getMainWindowWidth() > 0 ? ui.getMainWindowWidth() : ui.dpi() * 3.15)
        implicitHeight: Math.min(ui.dpi() * 4.5, ui.getMainWindowHeight() > 0 ? ui.getMainWindowHeight() : ui.dpi() * 4.5)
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

        TQV3PasswordDlg {
            id: dlgItem
            objectName: "qv3PasswordItem"
            anchors { left: parent.left; right: parent.right; top: titleBar.bottom; bottom: buttons.top
                      margins: ui.defaultMargin() }

            readonly property string levelText: levelBox.currentText
            readonly property bool fieldsEnabled: initComplete && !inhibitRemoteChange

            ScrollView {
                id: scroller
                anchors.fill: parent
                clip: true
                contentWidth: availableWidth
                enabled: dlgItem.fieldsEnabled

                GridLayout {
                    width: scroller.availableWidth
                    columns: 2
                    Label { text: qsTr("Password protection:") }
                    ComboBox {
                        id: levelBox
                        objectName: "levelBox"
                        Layout.fillWidth: true
                        model: dlgItem.passwordProtections
                        currentIndex: find(dlgItem.passwordProtection)
                        onActivated: dlgItem.passwordProtection = textAt(index)
                    }
                    Label {
                        Layout.columnSpan: 2
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        text: levelBox.currentIndex === 0
                              ? qsTr("No passwords required for changing the setup, forcing and calibrating measurements, or reading data")
                              : levelBox.currentIndex === 1
                                ? qsTr("Password required for changing the setup. No passwords required for forcing and calibrating measurements, or reading data.")
                                : levelBox.currentIndex === 2
                                  ? qsTr("Passwords required for changing the setup, and forcing and calibrating measurements. No password required for reading data.")
                                  : qsTr("Passwords required for changing the setup, forcing and calibrating measurements, and reading data.")
                    }
                    FontMetrics { id: labelFont }
                    Repeater {
                        id: passwordRows
                        model: [
                            { label: qsTr("Setup password:"), property: "setupPassword", need: 1 },
                            { label: qsTr("(retype)"), property: "setupPasswordRetype", need: 1, first: "setupPassword" },
                            { label: qsTr("Maintenance password:"), property: "maintenancePassword", need: 2 },
                            { label: qsTr("(retype)"), property: "maintenancePasswordRetype", need: 2, first: "maintenancePassword" },
                            { label: qsTr("Read password:"), property: "readPassword", need: 3 },
                            { label: qsTr("(retype)"), property: "readPasswordRetype", need: 3, first: "readPassword" }
                        ]
                        // One column for the labels, as wide as the longest of them (in German they run long).
                        readonly property real labelWidth: {
                            var widest = ui.dpi() * 1.3
                            for (var i = 0; i < model.length; ++i)
                                widest = Math.max(widest, labelFont.advanceWidth(model[i].label))
                            return Math.ceil(widest) + 1
                        }
                        delegate: RowLayout {
                            Layout.columnSpan: 2
                            Layout.fillWidth: true
                            enabled: levelBox.currentIndex >= modelData.need
                            Label { text: modelData.label; Layout.preferredWidth: passwordRows.labelWidth }
                            // The text goes over as typed: OK refuses, with the limit, a password the station
                            // cannot take, where a cut or filter would set one nobody typed.
                            TextField {
                                objectName: modelData.property + "Field"
                                Layout.fillWidth: true
                                echoMode: showBox.checked ? TextInput.Normal : TextInput.Password
                                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhSensitiveData
                                color: modelData.first !== undefined && text !== dlgItem[modelData.first] ? "red" : "black"
                                onEditingFinished: dlgItem[modelData.property] = text
                            }
                        }
                    }
                    WrapCheckBox {
                        id: showBox
                        Layout.columnSpan: 2
                        Layout.fillWidth: true
                        enabled: levelBox.currentIndex > 0
                        text: qsTr("Show password text")
                    }
                    WrapCheckBox {
                        objectName: "remoteBox"
                        Layout.columnSpan: 2
                        Layout.fillWidth: true
                        visible: dlgItem.supportsRemotePasswordControl
                        text: qsTr("Remote password change")
                        checked: dlgItem.remotePasswordChange
                        onClicked: dlgItem.remotePasswordChange = checked
                    }
                }
            }

            CmdClientDlg {
                id: cmdClientDlg
                objectName: "passwordCmdClientDlg"
                z: 50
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
