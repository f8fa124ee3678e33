import QtQuick 2.12
import QtQuick.Controls 2.12
import Quillmar.Types 1.0

// The small graph of one measurement's recent readings in a dashboard row, with its axis limits in the left
// corners and a mask while there are no readings.
Item {
    id: root
    property alias dataIndex: graph.dataIndex
    readonly property bool isEmpty: graph.pointCount === 0

    TLineGraph {
        id: graph
        anchors.fill: parent
    }

    Rectangle {
        visible: !root.isEmpty
        anchors { left: parent.left; top: parent.top }
        width: upper.implicitWidth * 1.2
        height: upper.implicitHeight * 1.2
        color: "white"
        Label { id: upper; anchors.centerIn: parent; text: graph.upperLimit; color: "darkgray"; font.pixelSize: ui.pointsToPixels(7) }
    }
    Rectangle {
        visible: !root.isEmpty
        anchors { left: parent.left; bottom: parent.bottom }
        width: lower.implicitWidth * 1.2
        height: lower.implicitHeight * 1.2
        color: "white"
        Label { id: lower; anchors.centerIn: parent; text: graph.lowerLimit; color: "darkgray"; font.pixelSize: ui.pointsToPixels(7) }
    }

    Rectangle {
        anchors.fill: parent
        visible: root.isEmpty
        color: "white"
        Label {
            anchors.centerIn: parent
            text: qsTr("No recent data available")
            color: "darkgray"
            font.pixelSize: ui.pointsToPixels(10)
        }
    }
}
