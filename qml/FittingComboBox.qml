import QtQuick 2.12
import QtQuick.Controls 2.12

// A combo box whose width hint fits its widest entry (in this style a combo box's own hint does not follow its
// texts): laid out at its hint, no choice is cut, whatever the language. Its choice list is as wide as its widest
// row, which shows the chosen entry in bold (wider than the box shows it), and stays inside the window.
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

    // The width the list's rows ask for (each row made while the list shows), at least the box's own.
    readonly property real rowsWidth: {
        var widest = box.width
        var list = box.popup ? box.popup.contentItem : null
        var rows = list && list.contentItem ? list.contentItem.children : []
        for (var i = 0; i < rows.length; ++i) {
            var row = rows[i]
            if (row.implicitContentWidth !== undefined)
                widest = Math.max(widest, Math.ceil(row.implicitContentWidth + row.leftPadding + row.rightPadding)
                                  + box.popup.leftPadding + box.popup.rightPadding)
        }
        return widest
    }
    popup.width: rowsWidth
    popup.leftMargin: 0
    popup.rightMargin: 0

    FontMetrics {
        id: metrics
        font: box.font
    }
}
