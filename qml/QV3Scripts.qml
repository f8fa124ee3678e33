import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import Quillmar.Types 1.0

// The "Scripts" tab of a QV3-family device page: the list of the script file and the eight script tasks
// (master) beside or over the file pane or the task pane (detail). The documents loaded here reach the page as
// "scripts".
TQV3Scripts {
    id: scripts
    objectName: "qv3Scripts"

    // Side by side while the detail keeps the room its table needs beside the list (German headings run long).
    readonly property real sideMasterWidth: Math.min(width * 0.35, ui.dpi(3.2))
    readonly property bool sideBySide: ui.masterAndDetail(width, height) && width - sideMasterWidth >= detail.minimumWidth
    property bool masterShown: true
    readonly property int headerHeight: Math.max(ui.headerHeight(height, width), ui.dpi(0.38))

    function showDetail() {
        masterShown = false
    }

    Rectangle {
        id: header
        visible: !scripts.sideBySide && !scripts.masterShown
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: visible ? scripts.headerHeight : 0
        color: ui.colorLightGray()

        Button {
            id: backButton
            anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: ui.defaultMargin() }
            text: "< " + (scripts.fileDetailSelected ? qsTr("Scripts")
                                                     : qsTr("Script Setup %1").arg(scripts.currentIndex + 1))
            onClicked: scripts.masterShown = true
        }
    }

    QV3ScriptsMaster {
        id: master
        anchors { left: parent.left; top: header.bottom; bottom: parent.bottom }
        width: scripts.sideBySide ? scripts.sideMasterWidth : parent.width
        visible: scripts.sideBySide || scripts.masterShown
        onDetailRequested: scripts.showDetail()
    }

    QV3ScriptsDetail {
        id: detail
        anchors { left: scripts.sideBySide ? master.right : parent.left; right: parent.right
                  top: header.bottom; bottom: parent.bottom }
        visible: scripts.sideBySide || !scripts.masterShown
    }
}
