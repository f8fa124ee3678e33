import QtQuick 2.12
import Quillmar.Types 1.0

// One measurement's recent readings in a dashboard row, with the limit texts of its value range; a mask says so
// while the station has given no readings for it.
Item {
    id: lineGraph

    property alias dataIndex: graph.dataIndex
    property bool isEmpty: graph.pointCount === 0

    TLineGraph {
        id: graph
        anchors.fill: parent
    }

    Rectangle {
        anchors.left: parent.left
        anchors.top: parent.top
        color: "white"
        width: upperText.implicitWidth * 1.2
        height: upperText.implicitHeight * 1.2
        visible: upperText.text !== ""
        Text {
            id: upperText
            anchors.centerIn: parent
            text: graph.upperLimit
            color: "darkgray"
            font.pixelSize: ui.pointsToPixels(7)
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        color: "white"
        width: lowerText.implicitWidth * 1.2
        height: lowerText.implicitHeight * 1.2
        visible: lowerText.text !== ""
        Text {
            id: lowerText
            anchors.centerIn: parent
            text: graph.lowerLimit
            color: "darkgray"
            font.pixelSize: ui.pointsToPixels(7)
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "white"
        visible: lineGraph.isEmpty
        Text {
            anchors.centerIn: parent
            text: qsTr("No recent data available")
            color: "darkgray"
            font.pixelSize: ui.pointsToPixels(10)
        }
    }
}
