import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Dialogs 1.3
import QtQuick.Layouts 1.12

// The question before a test transmission on the maker's satellite ID: the channel (an entry of the list or a
// number typed in) and whether the station syncs its GPS first. Send stays disabled until the channel text
// begins with a number, so the station never receives a command without its channel.
Dialog {
    id: sendToTavrinDlg
    objectName: "sendToTavrinDlg"
    title: qsTr("Quillmar")
    modality: Qt.ApplicationModal

    signal sendRequested(string channelText, bool syncGps)

    readonly property bool channelValid: /^\s*[0-9]+/.test(channelBox.editText)

    function accept() {
        if (!channelValid)
            return
        sendRequested(channelBox.editText, syncGpsBox.checked)
        visible = false
    }
    function reject() { visible = false }

    contentItem: Rectangle {
        color: "#F0F0F0"
        implicitWidth: ui.dpi() * 3
        implicitHeight: layout.implicitHeight + 2 * ui.defaultMargin()
        focus: true
        Keys.onEscapePressed: sendToTavrinDlg.reject()
        Keys.onBackPressed: sendToTavrinDlg.reject()
        Keys.onReturnPressed: cancelButton.activeFocus ? sendToTavrinDlg.reject() : sendToTavrinDlg.accept()
        Keys.onEnterPressed: cancelButton.activeFocus ? sendToTavrinDlg.reject() : sendToTavrinDlg.accept()

        ColumnLayout {
            id: layout
            anchors.fill: parent
            anchors.margins: ui.defaultMargin()
            Label { text: qsTr("Send test tx to Tavrin?") }
            RowLayout {
                Label { text: qsTr("Channel:") }
                ComboBox {
                    id: channelBox
                    objectName: "channelBox"
                    editable: true
                    model: ["195 (EAST)", "196 (WEST)"]
                    Layout.fillWidth: true
                }
            }
            CheckBox { id: syncGpsBox; objectName: "syncGpsBox"; text: qsTr("Sync GPS") }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                Button {
                    objectName: "sendButton"
                    text: qsTr("Send to Tavrin")
                    enabled: sendToTavrinDlg.channelValid
                    onClicked: sendToTavrinDlg.accept()
                }
                Button { id: cancelButton; text: qsTr("Cancel"); onClicked: sendToTavrinDlg.reject() }
            }
        }
    }
}
