import QtQuick 2.12
import QtQuick.Controls 2.12

// A button of the message dialog: its natural width unless the dialog sets fixedWidth (>= 0) to make every
// button fit in one row.
Button {
    property real fixedWidth: -1
    y: parent ? (parent.height - height) / 2 : 0
    width: fixedWidth >= 0 ? fixedWidth : implicitWidth
    font.pixelSize: ui.pointsToPixels(8)
}
