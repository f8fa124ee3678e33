import QtQuick 2.14
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12

// The type of a channel to add to the MRV channel list. accepted() / rejected() tell the list; the choice is
// measurementType.
Dialog {
    id: typeDlg
    objectName: "selectMeasurementTypeDlg"
    modal: true
    anchors.centerIn: Overlay.overlay
    closePolicy: Popup.NoAutoClose

    property string measurementType: typeBox.currentText

    function acceptOrReject() {
        if (cancelButton.activeFocus)
            typeDlg.reject()
        else
            typeDlg.accept()
    }

    contentItem: ColumnLayout {
        focus: true
        Keys.onEscapePressed: typeDlg.reject()
        Keys.onBackPressed: typeDlg.reject()
        Keys.onReturnPressed: typeDlg.acceptOrReject()
        Keys.onEnterPressed: typeDlg.acceptOrReject()
        Shortcut {
            sequence: "Ctrl+."
            enabled: Qt.platform.os === "osx"
            onActivated: typeDlg.reject()
        }

        RowLayout {
            Label { text: qsTr("Measurement type:") }
            ComboBox {
                id: typeBox
                objectName: "measurementTypeBox"
                Layout.preferredWidth: ui.dpi(1.8)
                model: [qsTr("Processed Value"), qsTr("Logger Humidity")]
                currentIndex: 0
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Button {
                id: okButton
                objectName: "okButton"
                text: qsTr("OK")
                onClicked: typeDlg.accept()
            }
            Button {
                id: cancelButton
                objectName: "cancelButton"
                text: qsTr("Cancel")
                onClicked: typeDlg.reject()
            }
        }
    }
}
