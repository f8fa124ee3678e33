import QtQuick 2.12
import QtQuick.Controls 2.12

// A button of the message dialog: its natural width, at least a desktop dialog button's usual width, unless
// the dialog sets fixedWidth (>= 0) to make every button fit in one row.
Button {
    property real fixedWidth: -1
    width: fixedWidth >= 0 ? fixedWidth : Math.max(implicitWidth, ui.dpi(0.9))
}
