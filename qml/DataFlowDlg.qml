import QtQuick 2.12
import QtQuick.Window 2.13

// The data-flow page in a window of its own (desktop platforms): non-modal, centred over the main window
// and given the keyboard focus each time it is shown.
Window {
    id: dataFlowDlg

    property var historyModel: null

    title: qsTr("Quillmar Data Flow")
    modality: Qt.NonModal
    width: ui.dpi() * 7
    height: ui.dpi() * 5.5
    minimumWidth: ui.baseWidth()
    minimumHeight: ui.dpi() * 4
    color: "#F0F0F0"

    onVisibleChanged: {
        if (!visible)
            return
        if (transientParent) {
            x = transientParent.x + (transientParent.width - width) / 2
            y = transientParent.y + (transientParent.height - height) / 2
        }
        requestActivate()
        page.forceActiveFocus()
    }

    DataFlow {
        id: page
        anchors.fill: parent
        historyModel: dataFlowDlg.historyModel
    }
}
