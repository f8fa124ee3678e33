import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Dialogs 1.3
import QtQuick.Window 2.12

// The SDI-12 page in a modal dialog, opened by the diagnostics tab and by the measurement editors through a
// loader of their own. Hiding it stops a bus scan that is still running.
Dialog {
    id: sdi12Dlg
    objectName: "sdi12Dlg"
    title: qsTr("Quillmar SDI-12 Command")
    modality: Qt.ApplicationModal
    width: frame.implicitWidth
    height: frame.implicitHeight

    function closeDialog() {
        sdi12Dlg.visible = false
    }

    function centreOnMainWindow() {
        var window = frame.Window.window
        if (!window || frame.parent !== window.contentItem)
            return
        window.x = ui.getMainWindowX() + Math.round((ui.getMainWindowWidth() - frame.implicitWidth) / 2)
        window.y = ui.getMainWindowY() + Math.round((ui.getMainWindowHeight() - frame.implicitHeight) / 2)
    }

    onVisibleChanged: {
        if (visible)
            centreOnMainWindow()
        else if (page.isFindActive)
            page.cancelFind()
        page.forceActiveFocus()
    }

    contentItem: Rectangle {
        id: frame
        color: "#F0F0F0"
        implicitWidth: app.isMobile() ? ui.getMainWindowWidth() : ui.dpi() * 3.5
        implicitHeight: app.isMobile() ? ui.getMainWindowHeight() : ui.dpi() * 4.5

        Keys.onPressed: {
            if (event.key === Qt.Key_Escape || event.key === Qt.Key_Back) {
                event.accepted = true
                sdi12Dlg.closeDialog()
            } else if ((event.key === Qt.Key_Enter || event.key === Qt.Key_Return) && closeButton.activeFocus) {
                event.accepted = true
                sdi12Dlg.closeDialog()
            }
        }

        SDI12 {
            id: page
            objectName: "sdi12Page"
            anchors {
                left: parent.left; right: parent.right; top: parent.top; bottom: closeButton.top
                margins: ui.dynamicMargin(frame.width)
            }
            visible: sdi12Dlg.visible
        }

        Button {
            id: closeButton
            objectName: "closeButton"
            anchors {
                horizontalCenter: parent.horizontalCenter; bottom: parent.bottom
                bottomMargin: ui.dynamicMargin(frame.width)
            }
            width: ui.dpi()
            text: qsTr("Close")
            ToolTip.visible: hovered
            ToolTip.delay: 1000
            ToolTip.text: qsTr("Close this window")
            onClicked: sdi12Dlg.closeDialog()
        }
    }
}
