import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Dialogs 1.2

// Asks for the station password. The password is only handed to the command client; nothing keeps it.
// Closing reports once: accepted() when OK (or Enter) closed it, rejected() otherwise.
Dialog {
    id: loginDlg
    modality: Qt.ApplicationModal
    visible: false

    property alias password: passwordField.text
    property bool accept: false
    property bool resultSignaled: false
    property int trigger: 0 // TCmdClient.PasswordRequired

    readonly property var mainWindow: ApplicationWindow.window
    readonly property real windowWidth: mainWindow ? mainWindow.width : ui.baseWidth()
    readonly property real windowHeight: mainWindow ? mainWindow.height : ui.dpi(1.3) + ui.defaultMargin()

    function closeWith(accepting) {
        Qt.inputMethod.hide()
        loginDlg.accept = accepting
        loginDlg.visible = false
    }

    onVisibleChanged: {
        if (visible) {
            if (!app.isMobile() && mainWindow) {
                x = mainWindow.x + (mainWindow.width - frame.width) / 2
                y = mainWindow.y + (mainWindow.height - frame.height) / 2
            }
            passwordField.forceActiveFocus()
        } else if (!resultSignaled) {
            // A close may report the visibility change twice.
            resultSignaled = true
            if (accept)
                loginDlg.accepted()
            else
                loginDlg.rejected()
        }
    }

    contentItem: Rectangle {
        id: frame
        color: "#F0F0F0"
        radius: ui.defaultRadius()
        clip: true
        implicitWidth: Math.max(ui.baseWidth() - ui.defaultMargin(),
                                Math.min(ui.dpi() * 2.25, loginDlg.windowWidth - ui.defaultMargin()))
        // Never lower than its content: on a low-density screen the buttons would cover the field.
        implicitHeight: Math.max(Math.min(ui.dpi(1.3), loginDlg.windowHeight - ui.defaultMargin()),
                                 titleBar.height + body.implicitHeight + buttonRow.height + 4 * ui.defaultSpacing())

        focus: true
        Keys.onEscapePressed: loginDlg.closeWith(false)
        Keys.onBackPressed: loginDlg.closeWith(false)
        Keys.onEnterPressed: loginDlg.closeWith(!cancelButton.activeFocus)
        Keys.onReturnPressed: loginDlg.closeWith(!cancelButton.activeFocus)
        Shortcut {
            sequence: "Ctrl+."
            enabled: Qt.platform.os === "osx"
            onActivated: loginDlg.closeWith(false)
        }

        Rectangle {
            id: titleBar
            visible: app.isMobile()
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: visible ? titleLabel.height * 1.4 : 0
            color: ui.colorBlue()
            border.color: ui.colorDarkBlue()
            Label {
                id: titleLabel
                anchors.centerIn: parent
                text: loginDlg.title
                color: "white"
                font.pixelSize: ui.pointsToPixels(9)
            }
        }

        Item {
            anchors.top: titleBar.bottom
            anchors.bottom: buttonRow.top
            anchors.left: parent.left
            anchors.right: parent.right

            Column {
                id: body
                anchors.centerIn: parent
                spacing: ui.defaultSpacing()

                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Please log in:")
                }

                TextField {
                    id: passwordField
                    objectName: "passwordField"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(frame.width - 2 * ui.defaultSpacing(), ui.dpi(2))
                    echoMode: TextInput.Password
                    Keys.onEnterPressed: loginDlg.closeWith(true)
                    Keys.onReturnPressed: loginDlg.closeWith(true)
                }
            }
        }

        Row {
            id: buttonRow
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            anchors.margins: ui.defaultSpacing()
            spacing: ui.defaultSpacing()
            layoutDirection: (Qt.platform.os === "android" || Qt.platform.os === "windows") ? Qt.RightToLeft
                                                                                             : Qt.LeftToRight

            Button {
                id: cancelButton
                objectName: "cancelButton"
                text: qsTr("Cancel")
                onPressed: Qt.inputMethod.hide()
                onClicked: loginDlg.closeWith(false)
            }
            Button {
                id: okButton
                objectName: "okButton"
                text: qsTr("OK")
                onPressed: Qt.inputMethod.hide()
                onClicked: loginDlg.closeWith(true)
            }
        }
    }
}
