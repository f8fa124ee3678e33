import QtQuick 2.14
import QtQuick.Controls 2.12
import QtQuick.Dialogs 1.3
import QtQuick.Layouts 1.12
import QtQuick.Window 2.12

// Asks for the number the SMS test goes to: one of the transmission's two numbers or a number typed in. The SMS
// transmission page loads the document, sets the two numbers and shows it; "Send" emits send(number) and hides it.
// Hiding it in any way emits unload(), upon which the page unloads it, so every opening starts afresh. The editor
// checks the chosen number again (an optional "+" and digits) before anything is sent.
Dialog {
    id: testDlg
    objectName: "mrvSmsTestDlg"
    title: qsTr("Quillmar")
    modality: Qt.ApplicationModal

    property string phoneNumber1: ""
    property string phoneNumber2: ""
    property bool unloaded: false

    signal send(string number)
    signal unload()

    function hideDialog() {
        Qt.inputMethod.hide()
        testDlg.visible = false
    }

    function chosenNumber() {
        if (customButton.checked)
            return customField.text
        return secondButton.checked ? testDlg.phoneNumber2 : testDlg.phoneNumber1
    }

    // The choice goes out before the dialog hides: hiding lets the page unload it.
    function sendChosen() {
        testDlg.send(chosenNumber())
        hideDialog()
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
            sendButton.forceActiveFocus()
        } else if (!unloaded) {
            unloaded = true
            testDlg.unload()
        }
    }

    contentItem: Rectangle {
        id: frame
        objectName: "mrvSmsTestFrame"
        color: app.isMobile() ? "white" : "#F0F0F0"
        implicitWidth: Math.max(ui.dpi() * 2.75, grid.implicitWidth + 2 * ui.defaultMargin())
        implicitHeight: titleBar.height + grid.implicitHeight + buttons.height + 4 * ui.defaultMargin()
        focus: true
        Keys.onEscapePressed: testDlg.hideDialog()
        Keys.onBackPressed: testDlg.hideDialog()
        Keys.onReturnPressed: cancelButton.activeFocus ? testDlg.hideDialog() : testDlg.sendChosen()
        Keys.onEnterPressed: cancelButton.activeFocus ? testDlg.hideDialog() : testDlg.sendChosen()
        Shortcut {
            sequence: "Ctrl+."
            enabled: Qt.platform.os === "osx"
            onActivated: testDlg.hideDialog()
        }

        Rectangle {
            id: titleBar
            visible: app.isMobile()
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: visible ? titleLabel.implicitHeight * 2 : 0
            color: ui.colorBlue()
            Label { id: titleLabel; anchors.centerIn: parent; color: "white"; text: testDlg.title }
        }

        ButtonGroup { id: numbers }

        GridLayout {
            id: grid
            anchors { left: parent.left; right: parent.right; top: titleBar.bottom; margins: ui.defaultMargin() }
            columns: 2
            Label { text: qsTr("Phone number:"); Layout.columnSpan: 2 }
            RadioButton {
                id: firstButton
                objectName: "firstNumberButton"
                Layout.columnSpan: 2
                ButtonGroup.group: numbers
                checked: true
                text: testDlg.phoneNumber1
            }
            RadioButton {
                id: secondButton
                objectName: "secondNumberButton"
                Layout.columnSpan: 2
                ButtonGroup.group: numbers
                visible: testDlg.phoneNumber2 !== ""
                text: testDlg.phoneNumber2
            }
            RadioButton {
                id: customButton
                objectName: "customNumberButton"
                ButtonGroup.group: numbers
                text: qsTr("Custom")
            }
            TextField {
                id: customField
                objectName: "customNumberField"
                Layout.fillWidth: true
                Layout.minimumWidth: ui.dpi() * 1.5
                enabled: customButton.checked
                selectByMouse: true
                inputMethodHints: Qt.ImhDialableCharactersOnly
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
                onClicked: testDlg.hideDialog()
            }
            Button {
                id: sendButton
                objectName: "sendButton"
                text: qsTr("Send")
                onClicked: testDlg.sendChosen()
            }
        }
    }
}
