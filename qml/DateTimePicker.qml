import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12

// The shared date and time picker. show(label, s, f, timeOnly) opens it titled label: on the time of an
// "hh:mm:ss" text s, or, when s is a date and time and timeOnly is false, on the date and the time of s with the
// date selected (showWithTimeSelected: the time selected). OK calls f with the chosen "hh:mm:ss" text (hours
// up to 24 while twentyFourHourMax is true, then minutes and seconds are 0 at 24), or with the chosen date and
// time; Cancel calls nothing.
Dialog {
    id: picker
    objectName: "dateTimePicker"

    property bool twentyFourHourMax: true
    property var callback: null
    // A date row above the time: the value is a date and time.
    property bool dateMode: false

    signal canceled()

    function pad(n) { return (n < 10 ? "0" : "") + n }

    function show(label, s, f, timeOnly) {
        start(label, s, f, timeOnly, false)
    }

    function showWithTimeSelected(label, s, f, timeOnly) {
        start(label, s, f, timeOnly, true)
    }

    function start(label, s, f, timeOnly, timeSelected) {
        title = label
        callback = f
        dateMode = !timeOnly && s instanceof Date
        if (dateMode) {
            // An unreadable value starts from now.
            var d = isNaN(s.getTime()) ? new Date() : s
            years.value = d.getFullYear()
            months.value = d.getMonth() + 1
            days.value = d.getDate()
            hours.value = d.getHours()
            minutes.value = d.getMinutes()
            seconds.value = d.getSeconds()
        } else {
            var parts = String(s).split(":")
            hours.value = parseInt(parts[0]) || 0
            minutes.value = parts.length > 1 ? (parseInt(parts[1]) || 0) : 0
            seconds.value = parts.length > 2 ? (parseInt(parts[2]) || 0) : 0
        }
        open()
        if (dateMode && !timeSelected)
            days.forceActiveFocus()
        else
            hours.forceActiveFocus()
    }

    function timeText() {
        if (hours.value >= 24)
            return "24:00:00"
        return pad(hours.value) + ":" + pad(minutes.value) + ":" + pad(seconds.value)
    }

    function pickedValue() {
        if (!dateMode)
            return timeText()
        return new Date(years.value, months.value - 1, days.value, Math.min(hours.value, 23), minutes.value,
                        seconds.value)
    }

    parent: Overlay.overlay
    modal: true
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    standardButtons: Dialog.Ok | Dialog.Cancel

    onAccepted: {
        var f = callback
        var value = pickedValue()
        callback = null
        if (f)
            f(value)
    }
    onRejected: {
        callback = null
        canceled()
    }

    ColumnLayout {
        id: form
        spacing: ui.defaultSpacing()
        // Narrower boxes in the date and time form, so that it fits a small dialog.
        readonly property real boxWidth: picker.dateMode ? ui.dpi() * 0.7 : -1

        RowLayout {
            visible: picker.dateMode
            spacing: ui.defaultSpacing()
            SpinBox {
                id: years; objectName: "pickerYears"; from: 2000; to: 2099; editable: true
                Layout.preferredWidth: form.boxWidth
                textFromValue: function(value) { return String(value) }
                valueFromText: function(text) { return parseInt(text) }
            }
            Label { text: "-" }
            SpinBox {
                id: months; objectName: "pickerMonths"; from: 1; to: 12; editable: true
                Layout.preferredWidth: form.boxWidth
            }
            Label { text: "-" }
            SpinBox {
                id: days; objectName: "pickerDays"; from: 1; editable: true
                Layout.preferredWidth: form.boxWidth
                to: new Date(years.value, months.value, 0).getDate()
            }
        }

        RowLayout {
            spacing: ui.defaultSpacing()
            SpinBox {
                id: hours; objectName: "pickerHours"; from: 0; to: picker.twentyFourHourMax && !picker.dateMode ? 24 : 23
                editable: true; Layout.preferredWidth: form.boxWidth
            }
            Label { text: ":" }
            SpinBox {
                id: minutes; objectName: "pickerMinutes"; from: 0; to: 59; editable: true; enabled: hours.value < 24
                Layout.preferredWidth: form.boxWidth
            }
            Label { text: ":" }
            SpinBox {
                id: seconds; objectName: "pickerSeconds"; from: 0; to: 59; editable: true; enabled: hours.value < 24
                Layout.preferredWidth: form.boxWidth
            }
        }
    }
}
