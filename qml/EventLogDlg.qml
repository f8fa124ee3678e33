import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Dialogs 1.3
import QtQuick.Window 2.12
import Quillmar.Types 1.0

// The event log dialog: the end of the program's event log, followed live while the dialog shows, and the
// log file handed to the share service. The application menu shows it; it lives on hidden afterwards.
Dialog {
    id: eventLogDlg
    title: qsTr("Quillmar Event Log")
    modality: Qt.ApplicationModal
    width: frame.implicitWidth
    height: frame.implicitHeight

    function closeDialog() {
        eventLogDlg.visible = false
    }

    // A dialog window of its own: placed over the middle of the main window. The window itself is moved,
    // so this runs only while the window exists, i.e. once the dialog is visible.
    function centreOnMainWindow() {
        var window = frame.Window.window
        if (!window || frame.parent !== window.contentItem)
            return
        window.x = ui.getMainWindowX() + Math.round((ui.getMainWindowWidth() - frame.implicitWidth) / 2)
        window.y = ui.getMainWindowY() + Math.round((ui.getMainWindowHeight() - frame.implicitHeight) / 2)
    }

    onVisibleChanged: {
        if (visible) {
            centreOnMainWindow()
            closeButton.forceActiveFocus()
        }
    }

    contentItem: Rectangle {
        id: frame
        color: app.isMobile() ? "white" : "#F0F0F0"
        radius: ui.defaultRadius()
        clip: true
        implicitWidth: app.isMobile() ? ui.getMainWindowWidth()
                                      : Math.min(ui.dpi(7), Math.max(ui.baseWidth(), ui.getMainWindowWidth() - ui.defaultMargin()))
        implicitHeight: app.isMobile() ? ui.getMainWindowHeight()
                                       : Math.min(ui.dpi(5.5), Math.max(ui.baseWidth(), ui.getMainWindowHeight() - ui.defaultMargin()))

        readonly property int margin: ui.dynamicMargin(width)

        Keys.onPressed: {
            if (event.key === Qt.Key_Escape || event.key === Qt.Key_Back) {
                event.accepted = true
                eventLogDlg.closeDialog()
            } else if ((event.key === Qt.Key_Enter || event.key === Qt.Key_Return) && closeButton.activeFocus) {
                event.accepted = true
                eventLogDlg.closeDialog()
            } else if (Qt.platform.os === "osx" && (event.modifiers & Qt.ControlModifier)
                       && event.key === Qt.Key_Period) {
                event.accepted = true
                eventLogDlg.visible = false
                eventLogDlg.rejected()
            }
        }

        TEventLog {
            id: eventLog
            objectName: "eventLog"
            anchors.fill: parent
            visible: eventLogDlg.visible
            onVisibleChanged: if (visible) refreshEventLog()

            Label {
                id: heading
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.margins: frame.margin
                text: qsTr("Event log:")
            }

            Rectangle {
                id: textFrame
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: heading.bottom
                anchors.bottom: buttonRow.top
                anchors.leftMargin: frame.margin
                anchors.rightMargin: frame.margin
                anchors.topMargin: ui.defaultSpacing()
                anchors.bottomMargin: frame.margin
                color: "white"
                border.color: ui.colorMediumGray()
                border.width: 1

                ScrollView {
                    id: scroll
                    anchors.fill: parent
                    anchors.margins: 1
                    clip: true

                    TextArea {
                        id: logText
                        objectName: "logText"
                        readOnly: true
                        selectByMouse: true
                        wrapMode: TextEdit.NoWrap
                        font.family: "monospace"
                        text: eventLog.eventLogContent
                        background: null
                        KeyNavigation.tab: closeButton
                        // The newest lines in view, unless the user is selecting text.
                        onTextChanged: {
                            if (selectedText === "")
                                cursorPosition = Math.max(0, length - 1)
                        }
                    }
                }
            }

            Row {
                id: buttonRow
                objectName: "buttonRow"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: frame.margin
                spacing: ui.defaultSpacing()

                Button {
                    id: shareButton
                    objectName: "shareButton"
                    text: app.isMobile() ? qsTr("Share File...") : qsTr("Save File...")
                    onClicked: eventLog.doShareFile()
                }
                Button {
                    id: closeButton
                    objectName: "closeButton"
                    text: qsTr("Close")
                    focus: true
                    onClicked: eventLogDlg.closeDialog()
                }
            }
        }
    }
}
