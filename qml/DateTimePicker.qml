import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12

// The time picker of the setup pages: hours, minutes and seconds of an "hh:mm:ss" text. show(label, s, f,
// timeOnly) opens it titled label on the time s; OK calls f with the chosen time (hours up to 24 while
// twentyFourHourMax is true, then minutes and seconds are 0 at 24); Cancel calls nothing.
Dialog {
    id: picker
    objectName: "dateTimePicker"

    property bool twentyFourHourMax: true
    property var callback: null

    signal canceled()

    function pad(n) { return (n < 10 ? "0" : "") + n }

    function show(label, s, f, timeOnly) {
        title = label
        callback = f
        var parts = String(s).split(":")
        hours.value = parseInt(parts[0]) || 0
        minutes.value = parts.length > 1 ? (parseInt(parts[1]) || 0) : 0
        seconds.value = parts.length > 2 ? (parseInt(parts[2]) || 0) : 0
        open()
    }

    function timeText() {
        if (hours.value >= 24)
            return "24:00:00"
        return pad(hours.value) + ":" + pad(minutes.value) + ":" + pad(seconds.value)
    }

    parent: Overlay.overlay
    modal: true
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    standardButtons: Dialog.Ok | Dialog.Cancel

    onAccepted: {
        var f = callback
        callback = null
        if (f)
            f(timeText())
    }
    onRejected: {
        callback = null
        canceled()
    }

    RowLayout {
        spacing: ui.defaultSpacing()
        SpinBox { id: hours; objectName: "pickerHours"; from: 0; to: picker.twentyFourHourMax ? 24 : 23; editable: true }
        Label { text: ":" }
        SpinBox { id: minutes; objectName: "pickerMinutes"; from: 0; to: 59; editable: true; enabled: hours.value < 24 }
        Label { text: ":" }
        SpinBox { id: seconds; objectName: "pickerSeconds"; from: 0; to: 59; editable: true; enabled: hours.value < 24 }
    }
}
