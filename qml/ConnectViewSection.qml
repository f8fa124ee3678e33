import QtQuick 2.12
import QtQuick.Controls 2.12

// A section heading of the station editor: a title and a rule to the right.
Item {
    id: section
    property alias text: sectionLabel.text
    height: sectionLabel.implicitHeight + ui.defaultSpacing() * 3

    Label {
        id: sectionLabel
        anchors.bottom: parent.bottom
        anchors.bottomMargin: ui.defaultSpacing()
        font.pixelSize: ui.pointsToPixels(11)
        font.bold: true
        color: ui.colorBlue()
    }
    Rectangle {
        anchors { left: sectionLabel.right; right: parent.right; verticalCenter: sectionLabel.verticalCenter }
        anchors.leftMargin: ui.defaultSpacing() * 2
        height: 1
        color: ui.colorLine()
        opacity: 0.5
    }
}
