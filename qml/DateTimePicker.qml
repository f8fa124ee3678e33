import QtQuick 2.15
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12

// The shared date and time picker. show(label, s, f, timeOnly) opens it titled label: on the time of an
// "hh:mm:ss" text s, or, when s is a date and time and timeOnly is false, on the date and the time of s with the
// date selected (showWithTimeSelected: the time selected). OK calls f with the chosen "hh:mm:ss" text (hours
// up to 24 while twentyFourHourMax is true, then minutes and seconds are 0 at 24), or with the chosen date and
// time; Cancel calls nothing.
//
// A box keeps what is typed into it: a number beyond its bounds (99 hours, 75 minutes) or a text that is no number
// stays as typed instead of becoming the bound, and OK hands it on as typed, the time as an "hh:mm:ss" text and a
// date and time as a "yyyy-MM-dd hh:mm:ss" text, for the receiver's rule to limit or refuse with a message. The
// arrows keep within the bounds.
Dialog {
    id: picker
    objectName: "dateTimePicker"

    property bool twentyFourHourMax: true
    property var callback: null
    // A date row above the time: the value is a date and time.
    property bool dateMode: false

    signal canceled()

    function pad(n) { return (n < 10 ? "0" : "") + n }

    // A part as OK hands it on: what was typed where the box kept it, else its value with two digits.
    function partText(box) { return box.typed !== "" ? box.typed : pad(box.value) }
    readonly property bool anyTyped: years.typed !== "" || months.typed !== "" || days.typed !== ""
                                     || hours.typed !== "" || minutes.typed !== "" || seconds.typed !== ""

    component PartBox: SpinBox {
        // The text typed into the box when it is no whole number within from..to: kept and shown (a spin box
        // would show its bound or its last value instead) until the arrows or a new number replace it.
        property string typed: ""
        editable: true
        validator: RegularExpressionValidator { regularExpression: /.*/ }
        function shownText(value) { return typed !== "" ? typed : String(value) }
        textFromValue: function(value, locale) { return shownText(value) }
        valueFromText: function(text, locale) {
            var t = text.trim()
            var n = Number(t)
            if (t !== "" && /^[0-9]+$/.test(t) && n >= from && n <= to) {
                typed = ""
                return n
            }
            typed = text
            return value
        }
        // The box shows its text again only when its value changes: a step of the arrows forgets the kept text
        // before it moves the value.
        up.onPressedChanged: if (up.pressed) typed = ""
        down.onPressedChanged: if (down.pressed) typed = ""
        Keys.onPressed: {
            if (event.key === Qt.Key_Up || event.key === Qt.Key_Down || event.key === Qt.Key_PageUp
                    || event.key === Qt.Key_PageDown)
                typed = ""
            event.accepted = false
        }
        // Shows v, whatever the box kept: the value moves once, so that the box writes its text anew.
        function reset(v) {
            typed = ""
            value = value === from ? to : from
            value = v
        }
    }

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
            years.reset(d.getFullYear())
            months.reset(d.getMonth() + 1)
            days.reset(d.getDate())
            hours.reset(d.getHours())
            minutes.reset(d.getMinutes())
            seconds.reset(d.getSeconds())
        } else {
            var parts = String(s).split(":")
            hours.reset(parseInt(parts[0]) || 0)
            minutes.reset(parts.length > 1 ? (parseInt(parts[1]) || 0) : 0)
            seconds.reset(parts.length > 2 ? (parseInt(parts[2]) || 0) : 0)
            for (var box of [years, months, days])
                box.typed = ""
        }
        open()
        if (dateMode && !timeSelected)
            days.forceActiveFocus()
        else
            hours.forceActiveFocus()
    }

    function timeText() {
        if (hours.typed === "" && minutes.typed === "" && seconds.typed === "" && hours.value >= 24)
            return "24:00:00"
        return partText(hours) + ":" + partText(minutes) + ":" + partText(seconds)
    }

    function pickedValue() {
        if (!dateMode)
            return timeText()
        if (anyTyped)
            return (years.typed !== "" ? years.typed : String(years.value)) + "-" + partText(months) + "-"
                   + partText(days) + " " + timeText()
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
            PartBox {
                id: years; objectName: "pickerYears"; from: 2000; to: 2099; editable: true
                Layout.preferredWidth: form.boxWidth
            }
            Label { text: "-" }
            PartBox {
                id: months; objectName: "pickerMonths"; from: 1; to: 12; editable: true
                Layout.preferredWidth: form.boxWidth
            }
            Label { text: "-" }
            PartBox {
                id: days; objectName: "pickerDays"; from: 1; editable: true
                Layout.preferredWidth: form.boxWidth
                to: new Date(years.value, months.value, 0).getDate()
            }
        }

        RowLayout {
            spacing: ui.defaultSpacing()
            PartBox {
                id: hours; objectName: "pickerHours"; from: 0; to: picker.twentyFourHourMax && !picker.dateMode ? 24 : 23
                editable: true; Layout.preferredWidth: form.boxWidth
            }
            Label { text: ":" }
            PartBox {
                id: minutes; objectName: "pickerMinutes"; from: 0; to: 59; editable: true; enabled: hours.value < 24
                Layout.preferredWidth: form.boxWidth
            }
            Label { text: ":" }
            PartBox {
                id: seconds; objectName: "pickerSeconds"; from: 0; to: 59; editable: true; enabled: hours.value < 24
                Layout.preferredWidth: form.boxWidth
            }
        }
    }
}
