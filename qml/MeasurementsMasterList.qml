import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import Quillmar.Types 1.0

// The measurement list of the key-and-value families' measurements tabs: every measurement slot with its icon,
// label, sensor model and interval, a switched-off one drawn faint. Choosing a row shows that measurement; press
// and hold, then drag, moves a measurement to another place (the editor's shiftMeasurements); the context menu
// copies one measurement onto another (copyMeasurement).
Item {
    id: master

    // The tab's measurement editor: selectMeasurement(index) (or the device page's onSelectMeasurement),
    // shiftMeasurements(from, to), copyMeasurement(from, to) and measurementNumber.
    property var editor: null
    property var devicePage: null
    property int copiedRow: -1
    readonly property int rowHeight: Math.round(fontMetrics.height * 4)
    readonly property alias listModel: listModel

    signal rowChosen(int row)

    function select(row) {
        // A field of the editor still being typed in finishes first, so its text goes to the measurement it
        // was typed for: a row takes no focus of its own.
        Qt.inputMethod.hide()
        master.forceActiveFocus()
        if (editor && typeof editor.selectMeasurement === "function")
            editor.selectMeasurement(row)
        else if (devicePage)
            devicePage.onSelectMeasurement(row)
        rowChosen(row)
    }

    FontMetrics { id: fontMetrics; font.pointSize: 8 }

    TKyrexMeasurementsListModel { id: listModel }

    Rectangle {
        id: header
        width: parent.width
        height: Math.round(fontMetrics.height * 3.5)
        color: ui.colorBackground()

        Label {
            objectName: "measurementsHeader"
            anchors.centerIn: parent
            font.pointSize: 8
            text: qsTr("Measurements (%1/%2)").arg(listModel.countEnabled).arg(listModel.count)
        }

        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: ui.colorLightGray() }
    }

    ListView {
        id: list
        objectName: "measurementList"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        model: listModel
        currentIndex: master.editor ? master.editor.measurementNumber - 1 : 0
        highlightMoveDuration: 0
        interactive: dragArea.dragFrom < 0
        ScrollBar.vertical: ScrollBar {}

        delegate: ItemDelegate {
            id: row
            width: list.width
            height: master.rowHeight
            highlighted: ListView.isCurrentItem
            opacity: active ? 1.0 : 0.25

            contentItem: RowLayout {
                spacing: ui.defaultSpacing()

                Label {
                    text: moniker
                    font.pointSize: 11
                    Layout.preferredWidth: fontMetrics.averageCharacterWidth * 6
                }
                Image {
                    source: iconSource
                    fillMode: Image.PreserveAspectFit
                    Layout.preferredHeight: Math.round(master.rowHeight * 0.65)
                    Layout.preferredWidth: Math.round(master.rowHeight * 0.65)
                    asynchronous: true
                }
                Column {
                    Layout.fillWidth: true
                    Label { text: label; font.pointSize: 8; elide: Text.ElideRight; width: parent.width }
                    // the role "model" (the sensor's model) stands in for the delegate's model object here
                    Label { text: String(model); font.pointSize: 6; elide: Text.ElideRight; width: parent.width }
                    Label { text: measurementInterval; font.pointSize: 6 }
                }
            }
        }

        // The drop place while a row is dragged.
        Rectangle {
            objectName: "dropIndicator"
            visible: dragArea.dragFrom >= 0
            width: list.width
            height: 3
            color: ui.colorLine()
            y: dragArea.dropRow * master.rowHeight - list.contentY
                + (dragArea.dropRow > dragArea.dragFrom ? master.rowHeight - height : 0)
        }

        MouseArea {
            id: dragArea
            objectName: "measurementDragArea"
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            pressAndHoldInterval: 500

            property int dragFrom: -1
            property int dropRow: -1

            function rowAt(y) {
                var r = list.indexAt(10, y + list.contentY)
                return r < 0 ? (y < 0 ? 0 : list.count - 1) : r
            }

            onClicked: {
                var r = list.indexAt(mouse.x, mouse.y + list.contentY)
                if (r < 0)
                    return
                if (mouse.button === Qt.RightButton) {
                    contextMenu.row = r
                    contextMenu.popup()
                } else {
                    master.select(r)
                }
            }
            onPressAndHold: {
                if (mouse.button !== Qt.LeftButton)
                    return
                var r = list.indexAt(mouse.x, mouse.y + list.contentY)
                if (r < 0)
                    return
                master.select(r)
                dragFrom = r
                dropRow = r
            }
            onPositionChanged: {
                if (dragFrom >= 0)
                    dropRow = rowAt(mouse.y)
            }
            onReleased: {
                if (dragFrom < 0)
                    return
                var from = dragFrom
                var to = dropRow
                dragFrom = -1
                dropRow = -1
                if (to >= 0 && to !== from && master.editor) {
                    master.editor.shiftMeasurements(from, to)
                    master.select(to)
                }
            }
            onCanceled: {
                dragFrom = -1
                dropRow = -1
            }
        }
    }

    Menu {
        id: contextMenu
        objectName: "measurementContextMenu"
        property int row: -1

        MenuItem {
            objectName: "copyMeasurementItem"
            text: qsTr("Copy")
            onTriggered: master.copiedRow = contextMenu.row
        }
        MenuItem {
            objectName: "pasteMeasurementItem"
            enabled: master.copiedRow >= 0 && master.copiedRow !== contextMenu.row
            text: master.copiedRow >= 0 ? qsTr("Paste") + " (M" + (master.copiedRow + 1) + ")" : qsTr("Paste")
            onTriggered: {
                if (master.editor)
                    master.editor.copyMeasurement(master.copiedRow, contextMenu.row)
            }
        }
    }
}
