import QtQuick 2.12

// Whether the pointer has moved over its item since reset(): a dialog that opens under a resting pointer must
// not pop up a tooltip the user never asked for (it would lie over the button below). Place it in the dialog's
// frame, call reset() when the dialog shows, and show tooltips only while moved is true.
HoverHandler {
    id: handler
    property bool moved: false
    // Where the pointer stood when the item first saw it after reset(); (-1, -1) before that.
    property point restingAt: Qt.point(-1, -1)

    function reset() {
        moved = false
        restingAt = Qt.point(-1, -1)
    }

    onPointChanged: {
        if (moved || !handler.hovered)
            return
        var at = handler.point.scenePosition
        if (restingAt.x < 0)
            restingAt = at
        else if (Math.abs(at.x - restingAt.x) > 1 || Math.abs(at.y - restingAt.y) > 1)
            moved = true
    }
}
