import QtQuick 2.12
import QtQuick.Controls 2.12

// A check box whose text wraps onto more lines where the width is short (texts run long in some languages),
// instead of being cut. Give it a width (Layout.fillWidth in a layout).
CheckBox {
    id: box
    contentItem: Label {
        leftPadding: box.indicator && box.mirrored ? 0 : box.indicator.width + box.spacing
        rightPadding: box.indicator && !box.mirrored ? 0 : box.indicator.width + box.spacing
        text: box.text
        font: box.font
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
        opacity: box.enabled ? 1.0 : 0.5
    }
}
