import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Dialogs 1.3

// The "Setup Differences" text of a device page: a window of its own, so that it opens on top of the setup sync
// question (itself a modal window) that offers it, and its OK answers while that question waits.
Dialog {
    id: differencesDlg
    objectName: "differencesDlg"
    title: "Quillmar"
    modality: Qt.ApplicationModal

    property alias text: differencesText.text

    contentItem: Rectangle {
        objectName: "differencesFrame"
        implicitWidth: ui.dpi(4)
        implicitHeight: ui.dpi(5)
        color: "white"
        border.color: "grey"
        border.width: app.isMobile() ? 1 : 0

        Label {
            id: differencesLabel
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: ui.defaultMargin() }
            text: qsTr("Setup Differences")
            font.bold: true
        }

        ScrollView {
            anchors { left: parent.left; right: parent.right; top: differencesLabel.bottom
                      bottom: closeDifferences.top; margins: ui.defaultMargin() }
            TextArea {
                id: differencesText
                objectName: "differencesText"
                readOnly: true
                wrapMode: TextEdit.Wrap
            }
        }

        Button {
            id: closeDifferences
            objectName: "differencesOkButton"
            anchors { right: parent.right; bottom: parent.bottom; margins: ui.defaultMargin() }
            text: qsTr("OK")
            onClicked: differencesDlg.close()
        }
    }
}
