import QtQuick 2.15
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12

// Asks for a station name: OK with Enter or Return (unless Cancel has the focus), Cancel with Escape or Back.
Dialog {
    id: dlg
    objectName: "stationNameDlg"
    modal: true
    focus: true
    title: qsTr("Copy Station")
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width * 0.9 : 400, Math.max(ui.dpi(4.2), 360))

    property alias stationName: nameField.text
    property bool isMRV: false

    onOpened: {
        nameField.forceActiveFocus()
        nameField.selectAll()
    }

    contentItem: ColumnLayout {
        spacing: ui.defaultSpacing()
        Label {
            text: qsTr("Station name: ")
            font.pixelSize: ui.pointsToPixels(10)
        }
        TextField {
            id: nameField
            objectName: "stationNameField"
            Layout.fillWidth: true
            selectByMouse: true
            // Any text: whoever takes the name (the stations list, a dashboard) refuses one longer than the
            // station type keeps or with a character it cannot hold, saying which, where a cut or filter would
            // give the station a name nobody typed.
            Keys.onReturnPressed: dlg.accept()
            Keys.onEnterPressed: dlg.accept()
        }
    }

    footer: DialogButtonBox {
        Button {
            id: okButton
            objectName: "okButton"
            text: qsTr("OK")
            enabled: nameField.text.trim().length > 0
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            Keys.onReturnPressed: dlg.accept()
        }
        Button {
            id: cancelButton
            objectName: "cancelButton"
            text: qsTr("Cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            Keys.onReturnPressed: dlg.reject()
            Keys.onEnterPressed: dlg.reject()
        }
    }

    // Escape and Back close a modal dialog as a rejection (closePolicy).
    closePolicy: Popup.CloseOnEscape
}
