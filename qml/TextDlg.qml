import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12

// A read-only text window: a title, a label and a text that can be selected and copied.
Dialog {
    id: dlg
    objectName: "textDlg"
    modal: true
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? parent.width * 0.9 : 400
    height: parent ? parent.height * 0.9 : 300
    standardButtons: Dialog.Close

    property alias label: labelText.text
    property alias text: area.text

    function show(title, label, text) {
        dlg.title = title
        labelText.text = label
        area.text = text
        open()
    }

    contentItem: ColumnLayout {
        spacing: ui.defaultSpacing()
        Label {
            id: labelText
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            TextArea {
                id: area
                objectName: "textArea"
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                font.family: "Courier"
                background: Rectangle { border.color: ui.colorLightGray() }
            }
        }
    }
}
