import QtQuick 2.12
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

// The table control of the data tab: a gradient header, alternating rows in the theme's colours, small cell
// text, overlay scroll bars (native ones on Windows), and End and Home to the last and first row. A change of the
// current row scrolls it into view and selects it alone.
TableView {
    id: table

    frameVisible: false
    alternatingRowColors: true
    horizontalScrollBarPolicy: app.isWindows() ? Qt.ScrollBarAsNeeded : Qt.ScrollBarAlwaysOff
    verticalScrollBarPolicy: app.isWindows() ? Qt.ScrollBarAsNeeded : Qt.ScrollBarAlwaysOff

    headerDelegate: Rectangle {
        height: ui.pointsToPixels(14)
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#fefefe" }
            GradientStop { position: 1.0; color: "#e3e3e3" }
        }
        Text {
            anchors.fill: parent
            anchors.leftMargin: 4
            verticalAlignment: Text.AlignVCenter
            text: styleData.value
            elide: Text.ElideRight
            font.pixelSize: ui.pointsToPixels(8)
        }
        Rectangle {
            anchors.right: parent.right
            width: 1
            height: parent.height
            color: "lightgray"
        }
    }

    rowDelegate: Rectangle {
        height: ui.pointsToPixels(12)
        color: styleData.selected ? ui.colorHighlight()
                                  : (styleData.alternate ? ui.colorAlternateBase() : ui.colorBase())
    }

    itemDelegate: Text {
        anchors.fill: parent
        anchors.leftMargin: 4
        verticalAlignment: Text.AlignVCenter
        text: styleData.value !== undefined ? styleData.value : ""
        color: styleData.selected ? ui.colorHighlightedText() : ui.colorText()
        elide: Text.ElideRight
        font.pixelSize: ui.pointsToPixels(8)
    }

    onCurrentRowChanged: {
        if (currentRow < 0)
            return
        positionViewAtRow(currentRow, ListView.Contain)
        selection.clear()
        selection.select(currentRow)
    }

    Keys.onPressed: {
        if (event.key === Qt.Key_End && rowCount > 0) {
            currentRow = rowCount - 1
            event.accepted = true
        } else if (event.key === Qt.Key_Home && rowCount > 0) {
            currentRow = 0
            event.accepted = true
        }
    }

    // Overlay scroll bars where the native ones are off.
    Rectangle {
        visible: !app.isWindows() && table.flickableItem !== null
                 && table.flickableItem.visibleArea.heightRatio < 1
        x: table.width - width
        width: 4
        radius: 2
        color: "#80000000"
        y: table.flickableItem ? table.flickableItem.visibleArea.yPosition * table.height : 0
        height: table.flickableItem ? Math.max(8, table.flickableItem.visibleArea.heightRatio * table.height) : 0
    }
}
