import QtQuick 2.12
import QtQuick.Controls 2.12

// A combo box whose width hint fits its widest entry (in this style a combo box's own hint does not follow its
// texts): laid out at its hint, no choice is cut, whatever the language.
ComboBox {
    id: box

    readonly property real fittingWidth: {
        var entries = box.model // follows a new list as well as a new count
        var widest = 0
        for (var i = 0; i < box.count; ++i)
            widest = Math.max(widest, metrics.advanceWidth(box.textAt(i)))
        var text = box.contentItem
        var textPadding = text && text.leftPadding !== undefined ? text.leftPadding + text.rightPadding : 0
        return Math.ceil(widest + textPadding + box.leftPadding + box.rightPadding) + 2
    }
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, fittingWidth)

    FontMetrics {
        id: metrics
        font: box.font
    }
}
