import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12

// A check box of the connection screen whose label wraps to the width the layout gives it, so a long
// translation stays readable instead of running past the edge.
CheckBox {
    id: box
    contentItem: Label {
        leftPadding: box.indicator ? box.indicator.width + box.spacing : 0
        text: box.text
        font: box.font
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignVCenter
    }
}
