import QtQuick 2.12
import QtQuick.Controls 2.12

// A read-only text shown in a box over the window: a title, a label above the text and a close button.
Dialog {
    id: textDlg
    objectName: "textDlg"

    property alias label: textLabel.text
    property alias text: textArea.text
    property int preferredWidth: ui.dpi(4.5)
    property int preferredHeight: ui.dpi(5)

    parent: Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    width: parent ? Math.min(preferredWidth, parent.width - ui.defaultMargin() * 2) : preferredWidth
    height: parent ? Math.min(preferredHeight, parent.height - ui.defaultMargin() * 2) : preferredHeight
    standardButtons: Dialog.Close
    modal: true

    function show(title, label, text) {
        textDlg.title = title
        textLabel.text = label
        textArea.text = text
        open()
    }

    Column {
        anchors.fill: parent
        spacing: ui.defaultSpacing()

        Label { id: textLabel; objectName: "textDlgLabel"; width: parent.width; wrapMode: Text.Wrap }

        ScrollView {
            width: parent.width
            height: parent.height - textLabel.height - parent.spacing
            clip: true

            TextArea {
                id: textArea
                objectName: "textDlgText"
                readOnly: true
                wrapMode: TextEdit.Wrap
                selectByMouse: true
            }
        }
    }
}
