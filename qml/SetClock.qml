import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import Quillmar.Types 1.0

// The station clock, read once a second, beside the new date and time (typed, or the phone's own), and the
// button that sets it. Inside the diagnostics tab on phones, in SetClockDlg.qml elsewhere.
TSetClock {
    id: setClock

    readonly property bool linkUp: typeof deviceView !== "undefined" && deviceView !== null
                                   && deviceView.ioConnected === true

    // The height the controls need, for a dialog that sizes itself to them.
    readonly property real contentHeight: content.implicitHeight

    property bool completed: false
    Component.onCompleted: {
        completed = true
        if (visible)
            onShow()
    }
    onVisibleChanged: {
        if (!completed)
            return
        if (visible)
            onShow()
        else
            onHide()
    }

    // The stations' clocks have no 24:00:00.
    DateTimePicker {
        id: picker
        twentyFourHourMax: false
    }

    function pickNewTime(timeSelected) {
        // What is typed so far counts as the value to start from.
        newTime = timeField.text
        newDate = dateField.text
        var value = newDateTime
        if (!(value instanceof Date) || isNaN(value.getTime()))
            value = new Date()
        // A date and time the picker could not make of what was typed comes as its text, for the tool to refuse.
        var write = function(picked) {
            if (picked instanceof Date)
                setClock.newDateTime = picked
            else
                setClock.enterPickedText(picked)
        }
        if (timeSelected)
            picker.showWithTimeSelected(qsTr("New Station Time"), value, write, false)
        else
            picker.show(qsTr("New Station Time"), value, write, false)
    }

    ScrollView {
        id: scroll
        anchors.fill: parent
        clip: true
        contentWidth: availableWidth

        ColumnLayout {
            id: content
            width: scroll.availableWidth
            spacing: ui.defaultSpacing()

            Label {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                font.pixelSize: ui.pointsToPixels(8)
                text: qsTr("Please note some stations automatically set their time based on a reference time (e.g., GOES, Iridium, GPS, etc.), and support entering a local time offset in the station setup.")
            }

            GroupBox {
                Layout.fillWidth: true
                title: setClock.responsePending ? qsTr("Current Station Time*") : qsTr("Current Station Time")

                GridLayout {
                    id: stationRow
                    anchors.fill: parent
                    columnSpacing: ui.defaultSpacing()
                    rowSpacing: ui.defaultSpacing()
                    // The button goes below the fields when the three do not fit side by side.
                    columns: dateMetrics.width * 1.2 + stationTimeField.implicitWidth + pollButton.implicitWidth
                             + 2 * columnSpacing <= width ? 3 : 2
                    TextField {
                        id: stationDateField
                        objectName: "stationDateField"
                        Layout.fillWidth: true
                        Layout.minimumWidth: dateMetrics.width + leftPadding + rightPadding + 2
                        TextMetrics { id: dateMetrics; font: stationDateField.font; text: "30 Sep 2024" }
                        readOnly: true
                        text: setClock.stationDate
                    }
                    TextField {
                        id: stationTimeField
                        objectName: "stationTimeField"
                        // Wide enough for a time and for the text shown while the clock is unknown.
                        Layout.preferredWidth: Math.max(timeMetrics.width, shownTimeMetrics.width) + leftPadding
                                               + rightPadding + 2
                        readOnly: true
                        text: setClock.stationTime
                        TextMetrics { id: timeMetrics; font: stationTimeField.font; text: "00:00:00" }
                        TextMetrics { id: shownTimeMetrics; font: stationTimeField.font; text: setClock.stationTime }
                        // The start of the text in view, not its end.
                        onTextChanged: cursorPosition = 0
                    }
                    Button {
                        id: pollButton
                        objectName: "pollButton"
                        Layout.columnSpan: stationRow.columns === 3 ? 1 : 2
                        text: setClock.pollEnabled ? qsTr("Stop Update") : qsTr("Start Update")
                        enabled: setClock.linkUp
                        onClicked: setClock.pollEnabled = !setClock.pollEnabled
                    }
                }
            }

            GroupBox {
                Layout.fillWidth: true
                title: qsTr("New Station Time")

                RowLayout {
                    anchors.fill: parent
                    spacing: ui.defaultSpacing()
                    // Touching a field opens the date and time picker; the picked value replaces both texts. A text
                    // typed instead goes over as typed when editing ends, and setting the clock refuses what is no
                    // date and time with a message.
                    TextField {
                        id: dateField
                        objectName: "newDateField"
                        Layout.fillWidth: true
                        text: setClock.newDate
                        enabled: !localCheck.checked
                        onEditingFinished: if (text !== setClock.newDate) setClock.newDate = text
                        onPressed: setClock.pickNewTime(false)
                    }
                    TextField {
                        id: timeField
                        objectName: "newTimeField"
                        Layout.preferredWidth: newTimeMetrics.width + leftPadding + rightPadding + 2
                        TextMetrics { id: newTimeMetrics; font: timeField.font; text: "00:00:00" }
                        text: setClock.newTime
                        enabled: !localCheck.checked
                        onEditingFinished: if (text !== setClock.newTime) setClock.newTime = text
                        onPressed: setClock.pickNewTime(true)
                    }
                }
            }

            CheckBox {
                id: localCheck
                objectName: "useLocalCheck"
                text: qsTr("Set clock using PC time")
                checked: setClock.useLocal
                onToggled: setClock.useLocal = checked
            }

            CheckBox {
                objectName: "dstCheck"
                text: qsTr("Apply DST offset")
                checked: setClock.applyDaylightSavingsOffset
                enabled: localCheck.checked
                visible: setClock.isDaylightSavingsTimeActive
                onToggled: setClock.applyDaylightSavingsOffset = checked
            }

            Button {
                objectName: "setClockButton"
                text: qsTr("Set Clock")
                enabled: setClock.linkUp
                onClicked: {
                    setClock.newTime = timeField.text
                    setClock.newDate = dateField.text
                    setClock.checkSetClock()
                }
            }
        }
    }
}
