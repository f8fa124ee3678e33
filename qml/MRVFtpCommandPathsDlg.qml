import QtQuick 2.14
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12

// "FTP Command Paths": the five paths an FTP server derives from its data path, to read only. The server page
// loads it filled from the editor, over the window's overlay (its parent), when "View Paths..." is pressed and
// unloads it when it closes.
Dialog {
    id: pathsDlg
    objectName: "ftpCommandPathsDlg"
    title: qsTr("FTP Command Paths")

    property string commandPath: ""
    property string ackPath: ""
    property string configurationPath: ""
    property string firmwarePath: ""
    property string alarmPath: ""

    modal: true
    closePolicy: Popup.CloseOnEscape
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    width: parent ? Math.min(ui.dpi(4.5), parent.width - ui.defaultMargin() * 2) : ui.dpi(4.5)
    height: parent ? Math.min(implicitHeight, parent.height - ui.defaultMargin() * 2) : implicitHeight

    onOpened: closeButton.forceActiveFocus()

    component PathLabel: Label {
        wrapMode: Text.Wrap
        Layout.maximumWidth: grid.width * 0.4
    }
    component PathField: TextField {
        Layout.fillWidth: true
        readOnly: true
        selectByMouse: true
    }

    contentItem: ScrollView {
        clip: true
        contentWidth: availableWidth
        Keys.onBackPressed: pathsDlg.close()

        GridLayout {
            id: grid
            width: pathsDlg.availableWidth
            columns: 2
            PathLabel { text: qsTr("Command path:") }
            PathField { objectName: "commandPathField"; text: pathsDlg.commandPath }
            PathLabel { text: qsTr("Acknowledge path:") }
            PathField { text: pathsDlg.ackPath }
            PathLabel { text: qsTr("Configuration path:") }
            PathField { text: pathsDlg.configurationPath }
            PathLabel { text: qsTr("Firmware path:") }
            PathField { text: pathsDlg.firmwarePath }
            PathLabel { text: qsTr("Alarm path:") }
            PathField { text: pathsDlg.alarmPath }
        }
    }

    footer: DialogButtonBox {
        Button {
            id: closeButton
            objectName: "closeButton"
            text: qsTr("Close")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            Keys.onReturnPressed: pathsDlg.close()
            Keys.onEnterPressed: pathsDlg.close()
            Keys.onBackPressed: pathsDlg.close()
        }
    }
}
