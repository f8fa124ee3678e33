import QtQuick 2.14
import QtQuick.Controls 2.12
import QtQuick.Dialogs 1.2
import QtQuick.Layouts 1.12
import Quillmar.Types 1.0

// "Proxy Settings" of the MRV modem page: the proxy of the cellular IP connection, edited on a copy that "OK"
// writes into the setup; "Cancel" (or closing otherwise) writes nothing. The modem page unloads the dialog on
// accepted() and rejected(), so every opening starts from the setup.
Dialog {
    id: proxyDlg
    title: qsTr("Proxy Settings")
    modality: Qt.ApplicationModal

    property bool resultSignaled: false
    property bool accept: false

    TMrvProxySettings {
        id: proxySettings
        objectName: "proxySettings"
    }

    function doAccept() {
        Qt.inputMethod.hide()
        // Fields hand over what is being typed, as typed, before the copy is written. A text or port that
        // cannot be taken is refused with a message; the dialog stays open on the kept value.
        var texts = [[addressField, "address"], [usernameField, "username"], [passwordField, "password"],
                     [exceptionsArea, "exceptions"]]
        for (var i = 0; i < texts.length; ++i) {
            var typed = texts[i][0].text
            proxySettings[texts[i][1]] = typed
            if (proxySettings[texts[i][1]] !== typed)
                return
        }
        if (!proxySettings.enterPort(portField.text))
            return
        // Written before the dialog hides: hiding signals accepted(), on which the page unloads the dialog.
        proxySettings.onAccept()
        accept = true
        proxyDlg.visible = false
    }

    function doReject() {
        Qt.inputMethod.hide()
        accept = false
        proxyDlg.visible = false
    }

    onVisibleChanged: {
        if (!visible && !resultSignaled) {
            resultSignaled = true
            if (accept)
                proxyDlg.accepted()
            else
                proxyDlg.rejected()
        }
    }

    contentItem: Rectangle {
        id: frame
        color: app.isMobile() ? "white" : "#F0F0F0"
        // 2.75 inches wide, never wider than the main window less a margin; the height follows the content.
        implicitWidth: Math.min(Math.max(ui.dpi() * 2.75, ui.baseWidth()),
                                ui.getMainWindowWidth() - 2 * ui.defaultMargin())
        // The grid's laid-out height, not its implicit one: the wrapped hint below the fields is as high as the
        // width lets it be, which this frame's own size decides.
        implicitHeight: Math.min(Math.max(ui.dpi() * 3, titleBar.height + grid.height + buttons.height
                                          + 4 * ui.defaultMargin()),
                                 ui.getMainWindowHeight() - 2 * ui.defaultMargin())
        focus: true
        Keys.onEscapePressed: proxyDlg.doReject()
        Keys.onBackPressed: proxyDlg.doReject()
        Keys.onEnterPressed: cancelButton.activeFocus ? proxyDlg.doReject() : proxyDlg.doAccept()
        Keys.onReturnPressed: cancelButton.activeFocus ? proxyDlg.doReject() : proxyDlg.doAccept()

        MouseArea {
            anchors.fill: parent
            onPressed: { Qt.inputMethod.hide(); okButton.forceActiveFocus() }
        }

        Rectangle {
            id: titleBar
            visible: app.isMobile()
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: visible ? titleLabel.implicitHeight * 2 : 0
            color: ui.colorBlue()
            Label { id: titleLabel; anchors.centerIn: parent; color: "white"; text: proxyDlg.title }
        }

        GridLayout {
            id: grid
            columns: 2
            anchors { top: titleBar.bottom; left: parent.left; right: parent.right; margins: ui.defaultMargin() }
            columnSpacing: ui.defaultSpacing()
            rowSpacing: ui.defaultSpacing()

            Label { text: qsTr("Address:") }
            TextField {
                id: addressField
                objectName: "addressField"
                Layout.fillWidth: true
                text: proxySettings.address
                inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase | Qt.ImhUrlCharactersOnly
                onEditingFinished: proxySettings.address = text
            }
            Label { text: qsTr("Port:") }
            TextField {
                id: portField
                objectName: "portField"
                Layout.fillWidth: true
                text: proxySettings.port
                // Any text: the dialog refuses what is no port from 1 to 65535 with a message, where a keystroke
                // filter or a cut would silently make "1e9" into 19.
                inputMethodHints: Qt.ImhDigitsOnly
                onEditingFinished: if (text !== String(proxySettings.port)) proxySettings.enterPort(text)
            }
            Label { text: qsTr("Username:") }
            TextField {
                id: usernameField
                objectName: "usernameField"
                Layout.fillWidth: true
                text: proxySettings.username
                inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                onEditingFinished: proxySettings.username = text
            }
            Label { text: qsTr("Password:") }
            RowLayout {
                Layout.fillWidth: true
                TextField {
                    id: passwordField
                    objectName: "passwordField"
                    Layout.fillWidth: true
                    text: proxySettings.password
                    echoMode: TextInput.Password
                    inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase | Qt.ImhSensitiveData
                    onEditingFinished: proxySettings.password = text
                }
                Image {
                    source: "qrc:///Images/PasswordEyeball.png"
                    fillMode: Image.PreserveAspectFit
                    Layout.preferredHeight: passwordField.height * 0.8
                    Layout.preferredWidth: passwordField.height * 0.8
                    MouseArea {
                        anchors.fill: parent
                        onClicked: passwordField.echoMode = passwordField.echoMode === TextInput.Password
                                   ? TextInput.Normal : TextInput.Password
                    }
                }
            }
            Label { text: qsTr("Exceptions:"); Layout.alignment: Qt.AlignTop }
            TextArea {
                id: exceptionsArea
                objectName: "exceptionsArea"
                Layout.fillWidth: true
                Layout.preferredHeight: exceptionsMetrics.height * 3 + topPadding + bottomPadding
                text: proxySettings.exceptions
                wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
                background: Rectangle { color: "white"; border.color: "#A0A0A0"; border.width: 1 }
                FontMetrics { id: exceptionsMetrics; font: exceptionsArea.font }
                onEditingFinished: proxySettings.exceptions = text
            }
            Label {
                Layout.columnSpan: 2
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: qsTr("Exceptions: Comma separated list of addresses not requiring the proxy")
            }
        }

        Row {
            id: buttons
            anchors { bottom: parent.bottom; right: parent.right; margins: ui.defaultMargin() }
            spacing: ui.defaultSpacing()
            layoutDirection: (Qt.platform.os === "android" || Qt.platform.os === "windows") ? Qt.RightToLeft
                                                                                             : Qt.LeftToRight
            Button {
                id: cancelButton
                objectName: "cancelButton"
                text: qsTr("Cancel")
                onClicked: proxyDlg.doReject()
            }
            Button {
                id: okButton
                objectName: "okButton"
                text: qsTr("OK")
                onClicked: proxyDlg.doAccept()
            }
        }
    }
}
