import QtQuick 2.12
import QtQuick.Window 2.12

// The terminal in a window of its own (desktop platforms): non-modal and centred over the main window each time
// it is shown. The terminal page inside is shown exactly while the window is, so it replays the history and
// wakes the station on every showing.
Window {
    id: terminalDlg

    title: qsTr("Quillmar Terminal")
    modality: Qt.NonModal
    width: ui.dpi() * 7
    height: ui.dpi() * 5.5
    minimumWidth: ui.baseWidth()
    minimumHeight: ui.dpi() * 4
    color: "#F0F0F0"

    onVisibleChanged: {
        if (!visible)
            return
        x = ui.getMainWindowX() + Math.round((ui.getMainWindowWidth() - width) / 2)
        y = ui.getMainWindowY() + Math.round((ui.getMainWindowHeight() - height) / 2)
        requestActivate()
    }

    Terminal {
        id: page
        objectName: "terminalPage"
        anchors.fill: parent
        anchors.margins: ui.dynamicMargin(terminalDlg.width)
        visible: terminalDlg.visible
    }
}
