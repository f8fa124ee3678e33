import QtQuick 2.12

// Whether the pointer has moved over a dialog's buttons since reset(): a dialog that opens under a resting
// pointer must not pop up a tooltip the user never asked for (it would lie over the button below). Declare one in
// the dialog, call reset() when the dialog shows, give each button a HoverHandler that calls seen() with the
// pointer's scene position, and show tooltips only while moved is true. The handlers sit in the buttons: a
// button that takes the hover keeps it from handlers of the items below.
QtObject {
    property bool moved: false
    // Where the pointer stood when a button first saw it after reset(); (-1, -1) before that.
    property point restingAt: Qt.point(-1, -1)

    function reset() {
        moved = false
        restingAt = Qt.point(-1, -1)
    }

    function seen(at) {
        if (moved)
            return
        if (restingAt.x < 0)
            restingAt = at
        else if (Math.abs(at.x - restingAt.x) > 1 || Math.abs(at.y - restingAt.y) > 1)
            moved = true
    }
}
