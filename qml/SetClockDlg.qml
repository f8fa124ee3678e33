import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Dialogs 1.3
import QtQuick.Window 2.12

// The set-clock page in a modal dialog. The main window keeps one inactive loader of it; the diagnostics tab
// and the MRV device page activate the loader and make the dialog visible. The page polls while the dialog is
// shown; "Close" stops the poll first.
Dialog {
    id: setClockDlg
    objectName: "setClockDlg"
    title: qsTr("Set Clock")
    modality: Qt.ApplicationModal
    width: frame.implicitWidth
    height: frame.implicitHeight

    // The MRV device page switches polling off when the link drops while the dialog shows.
    property alias pollEnabled: page.pollEnabled

    function closeDialog() {
        page.stopTimer()
        setClockDlg.visible = false
    }

    function centreOnMainWindow() {
        var window = frame.Window.window
        if (!window || frame.parent !== window.contentItem)
            return
        window.x = ui.getMainWindowX() + Math.round((ui.getMainWindowWidth() - frame.implicitWidth) / 2)
        window.y = ui.getMainWindowY() + Math.round((ui.getMainWindowHeight() - frame.implicitHeight) / 2)
    }

    onVisibleChanged: if (visible) centreOnMainWindow()

    contentItem: Rectangle {
        id: frame
        color: "white"
        implicitWidth: Math.min(ui.dpi() * 3.2, ui.getMainWindowWidth() > 0 ? ui.getMainWindowWidth() : ui.dpi() * 3.2)
        // At least the preferred height, more when the controls need it; never taller than the main window.
        implicitHeight: Math.min(Math.max(ui.dpi() * 4.1, titleBar.height + page.contentHeight + closeButton.height
                                          + 4 * ui.defaultMargin()),
                                 ui.getMainWindowHeight() > 0 ? ui.getMainWindowHeight() : ui.dpi() * 4.1)

        Keys.onPressed: {
            if (event.key === Qt.Key_Escape || event.key === Qt.Key_Back) {
                event.accepted = true
                setClockDlg.closeDialog()
            }
        }

        // Phones draw their own title bar.
        Rectangle {
            id: titleBar
            visible: app.isMobile()
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: visible ? titleLabel.implicitHeight * 2 : 0
            color: ui.colorBlue()
            Label {
                id: titleLabel
                anchors.centerIn: parent
                color: "white"
                text: setClockDlg.title
            }
        }

        SetClock {
            id: page
            objectName: "setClockPage"
            anchors {
                left: parent.left; right: parent.right; top: titleBar.bottom; bottom: closeButton.top
                margins: ui.defaultMargin()
            }
            visible: setClockDlg.visible
        }

        Button {
            id: closeButton
            objectName: "closeButton"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: ui.defaultMargin() }
            text: qsTr("Close")
            onClicked: setClockDlg.closeDialog()
        }
    }
}
