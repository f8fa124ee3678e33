import QtQuick 2.12
import QtQuick.Controls 2.12

// The station link's raw traffic, chunk by chunk: a header line (Reply or Command, and the time), the bytes
// in hexadecimal and as characters. The page that shows it hands over the I/O history as historyModel.
Rectangle {
    id: dataFlow

    property var historyModel: null
    property alias autoscroll: autoscrollCheck.checked

    color: "#F0F0F0"

    readonly property int margin: ui.dynamicMargin(width)

    FontMetrics {
        id: metrics
        font: listFont.font
    }

    Text {
        id: listFont
        visible: false
        font.family: app.isAndroid() ? "droid sans mono" : "courier new"
        font.pixelSize: app.isAndroid() ? ui.pointsToPixels(7) : ui.pointsToPixels(8)
    }

    Label {
        id: title
        anchors { left: parent.left; top: parent.top; margins: dataFlow.margin }
        text: qsTr("Communications Data Flow:")
    }

    Row {
        id: autoscrollRow
        anchors { right: parent.right; top: parent.top; margins: dataFlow.margin }
        spacing: ui.defaultSpacing()
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Autoscroll on data:")
        }
        CheckBox {
            id: autoscrollCheck
            checked: true
            focus: true
        }
    }

    Rectangle {
        id: frame
        anchors {
            left: parent.left; right: parent.right; bottom: parent.bottom
            top: autoscrollRow.bottom; margins: dataFlow.margin
        }
        border.color: "light gray"
        border.width: 1
        color: "transparent"
        clip: true

        ListView {
            id: list
            anchors.fill: parent
            anchors.margins: 1
            model: dataFlow.historyModel
            clip: true
            focus: true
            ScrollBar.vertical: ScrollBar { id: scrollBar }

            onWidthChanged: {
                if (dataFlow.historyModel && metrics.advanceWidth("M") > 0)
                    dataFlow.historyModel.setAvailableWidthInFormattedChars(Math.floor(width / metrics.advanceWidth("M")))
            }
            onCountChanged: if (autoscrollCheck.checked) positionViewAtEnd()
            Component.onCompleted: positionViewAtEnd()

            Keys.onUpPressed: if (!atYBeginning) flick(0, 500)
            Keys.onDownPressed: if (!atYEnd) flick(0, -500)
            Keys.onPressed: {
                if (event.key === Qt.Key_PageUp && !atYBeginning) { flick(0, 1500); event.accepted = true }
                else if (event.key === Qt.Key_PageDown && !atYEnd) { flick(0, -1500); event.accepted = true }
                else if (event.key === Qt.Key_Home && !atYBeginning) { positionViewAtBeginning(); event.accepted = true }
                else if (event.key === Qt.Key_End && !atYEnd) { positionViewAtEnd(); event.accepted = true }
            }

            delegate: Column {
                width: list.width - scrollBar.width
                spacing: ui.defaultSpacing()
                Rectangle { width: parent.width; height: 1; color: "light gray" }
                Text {
                    width: parent.width
                    font: listFont.font
                    renderType: Text.NativeRendering
                    //: As in, reply to a command
                    text: (model.rx ? qsTr("Reply") : qsTr("Command")) + "\t" + model.timestamp
                }
                Text {
                    width: parent.width
                    font: listFont.font
                    renderType: Text.NativeRendering
                    color: "blue"
                    wrapMode: Text.WrapAnywhere
                    text: model.hexText
                }
                Text {
                    width: parent.width
                    font: listFont.font
                    renderType: Text.NativeRendering
                    color: "blue"
                    wrapMode: Text.WrapAnywhere
                    text: model.asciiText
                }
            }
        }
    }
}
