import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Dialogs 1.2
import QtQuick.Layouts 1.12

// Asks for the reading the sensor should give; the station then sets the measurement's offset so that it does.
// value is shown in the locale's number format and taken back as every number field reads a typed number (the
// point, and the comma of the program's language or the locale: app.isNumberText); typedText keeps the text as
// typed, which is what goes on to the editor (a number value would be handed over as "1e-7" when small).
// OK stays disabled until the field holds a number within minimum..maximum (the channel's range, whose refusal
// rangeText tells), so neither a typo nor "1e9" reaches the station as a value.
// Closing reports once: accepted() after OK (or Enter), rejected() otherwise.
Dialog {
    id: calibrateDlg
    objectName: "calibrateDlg"
    title: qsTr("Quillmar")
    modality: Qt.ApplicationModal
    visible: false

    property real value: 0
    // The values the channel takes; a number outside them is refused as a word is: OK greyed, the reason shown.
    property real minimum: -Number.MAX_VALUE
    property real maximum: Number.MAX_VALUE
    property string rangeText
    // Whether value is a reading to offer; without one the field opens empty and OK waits for a number.
    property bool hasValue: true
    property string typedText
    property bool accept: false
    property bool resultSignaled: false
    // Whether the field holds a number, and that number with ".": the conversion would read any other text as 0.
    readonly property bool isNumber: app.isNumberText(valueField.text)
    readonly property string valueText: app.numberText(valueField.text)
    readonly property bool inRange: isNumber && Number(valueText) >= minimum && Number(valueText) <= maximum
    readonly property bool valueValid: isNumber && inRange

    function closeWith(accepting) {
        Qt.inputMethod.hide()
        if (accepting) {
            if (!valueValid)
                return
            value = Number(valueText)
            typedText = valueField.text.trim()
        }
        accept = accepting
        visible = false
    }

    onVisibleChanged: {
        if (visible) {
            resultSignaled = false
            accept = false
            valueField.text = hasValue ? app.locd(String(value)) : ""
            valueField.forceActiveFocus()
            valueField.selectAll()
        } else if (!resultSignaled) {
            resultSignaled = true
            if (accept)
                calibrateDlg.accepted()
            else
                calibrateDlg.rejected()
        }
    }

    contentItem: Rectangle {
        color: "#F0F0F0"
        // Never narrower than its question needs (German runs long).
        implicitWidth: Math.max(ui.dpi() * 2.5, layout.implicitWidth + 2 * ui.defaultMargin())
        implicitHeight: layout.implicitHeight + 2 * ui.defaultMargin()
        focus: true
        Keys.onEscapePressed: calibrateDlg.closeWith(false)
        Keys.onBackPressed: calibrateDlg.closeWith(false)
        Keys.onEnterPressed: calibrateDlg.closeWith(!cancelButton.activeFocus)
        Keys.onReturnPressed: calibrateDlg.closeWith(!cancelButton.activeFocus)

        ColumnLayout {
            id: layout
            anchors.fill: parent
            anchors.margins: ui.defaultMargin()
            spacing: ui.defaultSpacing()
            Label { text: qsTr("Enter desired sensor reading") }
            TextField {
                id: valueField
                objectName: "valueField"
                Layout.fillWidth: true
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                color: calibrateDlg.valueValid ? "black" : "red"
                Keys.onEnterPressed: calibrateDlg.closeWith(true)
                Keys.onReturnPressed: calibrateDlg.closeWith(true)
            }
            Label {
                objectName: "rangeLabel"
                // The line's room is always kept: the dialog's window takes its size before the range is known.
                opacity: calibrateDlg.isNumber && !calibrateDlg.inRange ? 1 : 0
                text: calibrateDlg.rangeText !== "" ? calibrateDlg.rangeText : " "
                color: "red"
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                Button {
                    objectName: "okButton"
                    text: qsTr("OK")
                    enabled: calibrateDlg.valueValid
                    onClicked: calibrateDlg.closeWith(true)
                }
                Button {
                    id: cancelButton
                    text: qsTr("Cancel")
                    onClicked: calibrateDlg.closeWith(false)
                }
            }
        }
    }
}
