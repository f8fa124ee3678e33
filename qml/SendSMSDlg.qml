import QtQuick 2.14
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12

// Asks for the phone number that the station is to send its IP address to: an optional "+" and digits.
Dialog {
    id: dlg
    objectName: "sendSmsDlg"
    property alias value: phoneField.text
    modal: true
    parent: Overlay.overlay
    anchors.centerIn: parent
    standardButtons: Dialog.Ok | Dialog.Cancel
    closePolicy: Popup.CloseOnEscape

    onOpened: phoneField.forceActiveFocus()
    // Loaded when it is needed: it shows at once.
    Component.onCompleted: open()

    RowLayout {
        anchors.fill: parent
        Label { text: qsTr("Phone number:") }
        TextField {
            id: phoneField
            objectName: "phoneField"
            Layout.preferredWidth: ui.dpi(1.6)
            inputMethodHints: Qt.ImhDialableCharactersOnly
            // Any text: the page that sends the SMS refuses what is no phone number with a message, where a
            // filter would send it to another number.
            Keys.onReturnPressed: dlg.accept()
            Keys.onEnterPressed: dlg.accept()
            Keys.onBackPressed: dlg.reject()
        }
    }
}
