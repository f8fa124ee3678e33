import QtQuick 2.12
import QtQuick.Controls 2.12

// A menu as wide as its widest shown item: the style's fixed width cuts longer (translated) texts.
Menu {
    width: {
        var widest = 0
        for (var i = 0; i < count; ++i) {
            var item = itemAt(i)
            if (item && item.visible)
                widest = Math.max(widest, item.implicitWidth)
        }
        return Math.max(implicitWidth, widest + leftPadding + rightPadding)
    }
}
