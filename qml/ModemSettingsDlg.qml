import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Dialogs 1.2
import QtQuick.Layouts 1.12
import Quillmar.Types 1.0

// The dial-up fields of the current station. OK copies the controls into the editor and stores them; Cancel
// stores nothing (the init-string area writes only the editor's property while typing).
Dialog {
    id: modemDlg
    title: qsTr("Modem Settings")
    modality: Qt.ApplicationModal

    property bool resultSignaled: false
    property bool accept: false

    TModemSettings {
        id: modemSettings
        objectName: "modemSettings"
    }

    function doAccept() {
        Qt.inputMethod.hide()
        modemSettings.phoneNumber = phoneField.text
        modemSettings.baudRate = baudBox.editText
        modemSettings.parity = parityBox.currentText
        modemSettings.dataBits = dataBitsBox.editText
        modemSettings.stopBits = stopBitsBox.currentText
        modemSettings.hardwareFlow = flowBox.checked
        if (!modemSettings.onAccept())
            return // refused, and said why: the dialog stays open
        accept = true
        modemDlg.visible = false
    }

    function doReject() {
        Qt.inputMethod.hide()
        accept = false
        modemDlg.visible = false
    }

    onVisibleChanged: {
        if (!visible && !resultSignaled) {
            resultSignaled = true
            if (accept)
                modemDlg.accepted()
            else
                modemDlg.rejected()
        }
    }

    contentItem: Rectangle {
        id: frame
        color: "#F0F0F0"
        implicitWidth: Math.max(ui.baseWidth(), grid.implicitWidth + 2 * ui.defaultMargin())
        implicitHeight: grid.implicitHeight + buttons.height + 3 * ui.defaultMargin()
        focus: true
        Keys.onEscapePressed: modemDlg.doReject()
        Keys.onBackPressed: modemDlg.doReject()
        Keys.onEnterPressed: cancelButton.activeFocus ? modemDlg.doReject() : modemDlg.doAccept()
        Keys.onReturnPressed: cancelButton.activeFocus ? modemDlg.doReject() : modemDlg.doAccept()
        Shortcut {
            sequence: "Ctrl+."
            enabled: Qt.platform.os === "osx"
            onActivated: modemDlg.doReject()
        }

        GridLayout {
            id: grid
            columns: 2
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: ui.defaultMargin()
            columnSpacing: ui.defaultSpacing()
            rowSpacing: ui.defaultSpacing()

            Label { text: qsTr("Phone number:") }
            TextField {
                id: phoneField
                objectName: "phoneField"
                Layout.fillWidth: true
                text: modemSettings.phoneNumber
                inputMethodHints: Qt.ImhDialableCharactersOnly
                // Any text: OK refuses what is no dial string with a message, where a filter would dial another.
            }

            Label { text: qsTr("Baud rate:") }
            ComboBox {
                id: baudBox
                objectName: "baudBox"
                Layout.fillWidth: true
                editable: true
                model: modemSettings.baudRates
                Component.onCompleted: {
                    var i = find(modemSettings.baudRate)
                    if (i >= 0)
                        currentIndex = i
                    editText = modemSettings.baudRate
                }
            }

            Label { text: qsTr("Parity:") }
            ComboBox {
                id: parityBox
                objectName: "parityBox"
                Layout.fillWidth: true
                model: modemSettings.parities
                Component.onCompleted: currentIndex = Math.max(0, find(modemSettings.parity))
            }

            Label { text: qsTr("Data bits:") }
            ComboBox {
                id: dataBitsBox
                objectName: "dataBitsBox"
                Layout.fillWidth: true
                editable: true
                model: modemSettings.dataBitses
                Component.onCompleted: {
                    var i = find(modemSettings.dataBits)
                    if (i >= 0)
                        currentIndex = i
                    editText = modemSettings.dataBits
                }
            }

            Label { text: qsTr("Stop bits:") }
            ComboBox {
                id: stopBitsBox
                objectName: "stopBitsBox"
                Layout.fillWidth: true
                model: modemSettings.stopBitses
                Component.onCompleted: currentIndex = Math.max(0, find(modemSettings.stopBits))
            }

            Label { text: qsTr("Hardware flow:") }
            CheckBox {
                id: flowBox
                objectName: "flowBox"
                checked: modemSettings.hardwareFlow
            }

            Label { text: qsTr("Modem init:"); Layout.alignment: Qt.AlignTop }
            TextArea {
                id: initArea
                objectName: "initArea"
                Layout.fillWidth: true
                // Three lines.
                Layout.preferredHeight: initMetrics.height * 3 + topPadding + bottomPadding
                text: modemSettings.initString
                wrapMode: TextEdit.Wrap
                background: Rectangle { color: "white"; border.color: "#A0A0A0"; border.width: 1 }
                FontMetrics { id: initMetrics; font: initArea.font }
                onTextChanged: modemSettings.initString = text
            }
        }

        Row {
            id: buttons
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            anchors.margins: ui.defaultMargin()
            spacing: ui.defaultSpacing()
            layoutDirection: (Qt.platform.os === "android" || Qt.platform.os === "windows") ? Qt.RightToLeft
                                                                                             : Qt.LeftToRight
            Button {
                id: cancelButton
                objectName: "cancelButton"
                text: qsTr("Cancel")
                onClicked: modemDlg.doReject()
            }
            Button {
                id: okButton
                objectName: "okButton"
                text: qsTr("OK")
                onClicked: modemDlg.doAccept()
            }
        }
    }
}
