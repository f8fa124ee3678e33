import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12

// The system length of an MRV logger: one number in the display unit. OK hands the text as typed to the page,
// which sends it or says why not (no number, or outside the logger's range); the dialog changes nothing itself.
Popup {
    id: dlg
    modal: true
    focus: true
    anchors.centerIn: Overlay.overlay
    closePolicy: Popup.CloseOnEscape

    property string value: ""
    property string units: "m"
    signal accepted()

    function accept() {
        dlg.value = field.text
        dlg.close()
        dlg.accepted()
    }

    onOpened: field.forceActiveFocus()

    contentItem: ColumnLayout {
        spacing: ui.defaultMargin()
        Label {
            visible: app.isMobile()
            text: qsTr("System Length")
            font.bold: true
        }
        Label { text: qsTr("System Length (") + dlg.units + ")" }
        TextField {
            id: field
            objectName: "systemLengthField"
            Layout.fillWidth: true
            text: dlg.value
            inputMethodHints: Qt.platform.os === "ios" ? (Qt.ImhPreferNumbers | Qt.ImhNoPredictiveText)
                                                        : Qt.ImhFormattedNumbersOnly
            Keys.onReturnPressed: dlg.accept()
            Keys.onEnterPressed: dlg.accept()
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Button {
                id: cancelButton
                text: qsTr("Cancel")
                onClicked: dlg.close()
                Keys.onReturnPressed: dlg.close()
            }
            Button {
                text: qsTr("OK")
                onClicked: dlg.accept()
            }
        }
    }
}
