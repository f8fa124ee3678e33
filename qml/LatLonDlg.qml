import QtQuick 2.15
import QtQuick.Controls 2.12
import QtQuick.Dialogs 1.3
import QtQuick.Layouts 1.12
import QtQuick.Window 2.12
import Quillmar.Types 1.0

// Converts a latitude and a longitude between decimal degrees and degrees, minutes, seconds, tenths and a
// hemisphere, both ways, while the user types in either form. A field writes its property only while it has
// the focus; every field follows its property's change signal otherwise, so the form the user is not typing in
// follows at once without feedback. The opener hands the two decimal texts in (setLatitude, setLongitude) and
// takes them back on accepted.
Dialog {
    id: latLonDlg
    objectName: "latLonDlg"
    title: qsTr("Latitude") + "/" + qsTr("Longitude")
    modality: Qt.ApplicationModal

    function setLatitude(text) {
        dlgItem.latitude = text
        dlgItem.latitudeChanged()
    }
    function setLongitude(text) {
        dlgItem.longitude = text
        dlgItem.longitudeChanged()
    }
    function getLatitude() { return dlgItem.latitude }
    function getLongitude() { return dlgItem.longitude }

    function centreOnMainWindow() {
        var window = frame.Window.window
        if (app.isMobile() || !window || frame.parent !== window.contentItem)
            return
        window.x = ui.getMainWindowX() + Math.round((ui.getMainWindowWidth() - frame.implicitWidth) / 2)
        window.y = ui.getMainWindowY() + Math.round((ui.getMainWindowHeight() - frame.implicitHeight) / 2)
    }

    onVisibleChanged: {
        if (visible) {
            centreOnMainWindow()
            cancelButton.forceActiveFocus()
        }
    }

    // A decimal-degree field. While focused, the text goes to the property as typed, and the parts follow; a
    // text that is no number, or one beyond the pole, goes on to the opener as typed, whose rule refuses it or
    // sets it to the bound with a message (never cut, filtered or clamped here).
    component DecimalField: TextField {
        property string prop: ""
        selectByMouse: true
        inputMethodHints: Qt.ImhFormattedNumbersOnly | Qt.ImhNoPredictiveText
        Layout.fillWidth: true
        onTextChanged: {
            if (activeFocus)
                dlgItem[prop] = text
        }
        function refresh() {
            if (!activeFocus)
                text = dlgItem[prop]
        }
    }

    // A whole-number part (degrees, minutes, seconds or tenths). The text goes to the dialog as typed: a number
    // within the part's bound is taken at once, anything else is refused with the range when editing ends and
    // the field shows the part again.
    component PartField: TextField {
        property string prop: ""
        selectByMouse: true
        horizontalAlignment: TextInput.AlignRight
        inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhNoPredictiveText
        Layout.preferredWidth: Math.max(implicitWidth * 0.4, ui.dpi() * 0.45)
        onTextChanged: if (activeFocus) dlgItem.typePart(prop, text, false)
        onEditingFinished: {
            dlgItem.typePart(prop, text, true)
            text = String(dlgItem[prop])
        }
        function refresh() {
            if (!activeFocus)
                text = String(dlgItem[prop])
        }
    }

    component SignBox: ComboBox {
        property string signsProp: ""
        property string prop: ""
        model: dlgItem[signsProp]
        onActivated: dlgItem[prop] = textAt(index)
        function refresh() { currentIndex = dlgItem[signsProp].indexOf(dlgItem[prop]) }
    }

    contentItem: Rectangle {
        id: frame
        objectName: "latLonFrame"
        color: app.isMobile() ? "white" : "#F0F0F0"
        implicitWidth: Math.min(Math.max(ui.dpi() * 3.5, form.implicitWidth + 2 * ui.defaultMargin()), Screen.width)
        implicitHeight: Math.min(titleBar.height + form.implicitHeight + buttons.height + 4 * ui.defaultMargin(),
                                 Screen.height)
        focus: true
        Keys.onEscapePressed: latLonDlg.reject()
        Keys.onBackPressed: latLonDlg.reject()
        Keys.onReturnPressed: cancelButton.activeFocus ? latLonDlg.reject() : latLonDlg.accept()
        Keys.onEnterPressed: cancelButton.activeFocus ? latLonDlg.reject() : latLonDlg.accept()
        Shortcut {
            sequence: "Ctrl+."
            enabled: Qt.platform.os === "osx"
            onActivated: latLonDlg.reject()
        }

        Rectangle {
            id: titleBar
            visible: app.isMobile()
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: visible ? titleLabel.implicitHeight * 2 : 0
            color: ui.colorBlue()
            Label { id: titleLabel; anchors.centerIn: parent; color: "white"; text: latLonDlg.title }
        }

        // A press beside the fields ends the editing: the keyboard goes, the focus moves to "Cancel".
        MouseArea {
            anchors.fill: parent
            onPressed: { Qt.inputMethod.hide(); cancelButton.forceActiveFocus() }
        }

        TLatLonDlg {
            id: dlgItem
            objectName: "latLonItem"
            anchors { left: parent.left; right: parent.right; top: titleBar.bottom; bottom: buttons.top
                      margins: ui.defaultMargin() }

            Connections {
                target: dlgItem
                function onLatitudeChanged() { latField.refresh() }
                function onLatitudeDegreesChanged() { latDegrees.refresh() }
                function onLatitudeMinutesChanged() { latMinutes.refresh() }
                function onLatitudeSecondsChanged() { latSeconds.refresh() }
                function onLatitudeFractionalSecondsChanged() { latTenths.refresh() }
                function onLatitudeSignChanged() { latSign.refresh() }
                function onLongitudeChanged() { lonField.refresh() }
                function onLongitudeDegreesChanged() { lonDegrees.refresh() }
                function onLongitudeMinutesChanged() { lonMinutes.refresh() }
                function onLongitudeSecondsChanged() { lonSeconds.refresh() }
                function onLongitudeFractionalSecondsChanged() { lonTenths.refresh() }
                function onLongitudeSignChanged() { lonSign.refresh() }
            }

            ScrollView {
                id: scroller
                anchors.fill: parent
                clip: true
                contentWidth: availableWidth

                ColumnLayout {
                    id: form
                    width: scroller.availableWidth
                    spacing: ui.defaultSpacing()

                    GroupBox {
                        objectName: "latitudeGroup"
                        Layout.fillWidth: true
                        GridLayout {
                            anchors.fill: parent
                            columns: 9
                            Label { text: qsTr("Latitude:") }
                            DecimalField {
                                id: latField
                                objectName: "latitudeField"
                                Layout.columnSpan: 8
                                prop: "latitude"
                            }
                            Label { text: "="; Layout.columnSpan: 9; Layout.alignment: Qt.AlignHCenter }
                            SignBox {
                                id: latSign
                                objectName: "latitudeSign"
                                signsProp: "latitudeSigns"
                                prop: "latitudeSign"
                            }
                            PartField {
                                id: latDegrees
                                objectName: "latitudeDegrees"
                                prop: "latitudeDegrees"
                            }
                            Label { text: "º" }
                            PartField { id: latMinutes; objectName: "latitudeMinutes"; prop: "latitudeMinutes" }
                            Label { text: "'" }
                            PartField { id: latSeconds; objectName: "latitudeSeconds"; prop: "latitudeSeconds" }
                            Label { text: Qt.locale().decimalPoint }
                            PartField {
                                id: latTenths
                                objectName: "latitudeTenths"
                                prop: "latitudeFractionalSeconds"
                            }
                            Label { text: "\"" }
                        }
                    }

                    GroupBox {
                        objectName: "longitudeGroup"
                        Layout.fillWidth: true
                        GridLayout {
                            anchors.fill: parent
                            columns: 9
                            Label { text: qsTr("Longitude:") }
                            DecimalField {
                                id: lonField
                                objectName: "longitudeField"
                                Layout.columnSpan: 8
                                prop: "longitude"
                            }
                            Label { text: "="; Layout.columnSpan: 9; Layout.alignment: Qt.AlignHCenter }
                            SignBox {
                                id: lonSign
                                objectName: "longitudeSign"
                                signsProp: "longitudeSigns"
                                prop: "longitudeSign"
                            }
                            PartField {
                                id: lonDegrees
                                objectName: "longitudeDegrees"
                                prop: "longitudeDegrees"
                            }
                            Label { text: "º" }
                            PartField { id: lonMinutes; objectName: "longitudeMinutes"; prop: "longitudeMinutes" }
                            Label { text: "'" }
                            PartField { id: lonSeconds; objectName: "longitudeSeconds"; prop: "longitudeSeconds" }
                            Label { text: Qt.locale().decimalPoint }
                            PartField {
                                id: lonTenths
                                objectName: "longitudeTenths"
                                prop: "longitudeFractionalSeconds"
                            }
                            Label { text: "\"" }
                        }
                    }
                }
            }

            Component.onCompleted: {
                var fields = [latField, latDegrees, latMinutes, latSeconds, latTenths, latSign,
                              lonField, lonDegrees, lonMinutes, lonSeconds, lonTenths, lonSign]
                for (var i = 0; i < fields.length; ++i)
                    fields[i].refresh()
            }
        }

        Row {
            id: buttons
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: ui.defaultMargin() }
            spacing: ui.defaultSpacing()
            layoutDirection: Qt.platform.os === "android" || Qt.platform.os === "windows" ? Qt.RightToLeft : Qt.LeftToRight
            Button {
                id: cancelButton
                objectName: "cancelButton"
                text: qsTr("Cancel")
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Reject changes and close dialog")
                onClicked: latLonDlg.reject()
            }
            Button {
                id: okButton
                objectName: "okButton"
                text: qsTr("OK")
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Accept changes and close dialog")
                onClicked: latLonDlg.accept()
            }
        }
    }
}
