import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12

// The body of the QV3 radio diagnostics dialogs: the status text, the signal chart and a row of buttons (the
// dialog gives the chart and the buttons), laid out the same for Iridium and cellular.
ColumnLayout {
    id: body
    property string statusLabel
    property string signalLabel
    property string statusText
    default property alias buttons: buttonRow.data
    property alias chart: chartBox.data

    spacing: ui.defaultSpacing()

    Label { text: body.statusLabel }
    Rectangle {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: ui.dpi(1.25)
        border.color: "gray"
        ScrollView {
            anchors.fill: parent
            anchors.margins: 2
            clip: true
            TextArea {
                objectName: "statusText"
                readOnly: true
                font.family: "Courier"
                wrapMode: TextEdit.Wrap
                text: body.statusText
            }
        }
    }
    Label { text: body.signalLabel }
    Rectangle {
        id: chartBox
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: ui.dpi(2.0)
        border.color: "gray"
    }
    RowLayout {
        id: buttonRow
        Layout.alignment: Qt.AlignHCenter
        spacing: ui.defaultSpacing()
    }
}
