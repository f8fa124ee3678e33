import QtQuick 2.14
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import Quillmar.Types 1.0

// The "Modem Settings" page of the MRV Communications tab: the cellular modem (PIN, phone number, roaming), the
// access point of its IP connection with the presets of the cell-provider database, and the modem block of the
// logger's diagnosis. Every control shows its property of the page object and writes back the text as typed (no
// filter, no cut: a PIN "12a4" must not go out as "124"); the object decides what is stored, says why when it
// refuses, and emits detailChanged, on which every control shows the stored value again.
TMrvModemSettings {
    id: modem
    objectName: "mrvModemSettings"

    readonly property bool linkUp: typeof deviceView !== "undefined" && deviceView !== null && deviceView.ioConnected === true

    // The caption of a field: German captions run long, so one wraps within its share of the group's width.
    component FieldLabel: Label {
        wrapMode: Text.Wrap
        Layout.maximumWidth: grid.cellWidth * 0.4
    }

    // An image beside a secret field that shows or hides its text.
    component Eye: Image {
        property var toggle: null
        source: "qrc:///Images/PasswordEyeball.png"
        fillMode: Image.PreserveAspectFit
        Layout.preferredHeight: 24
        Layout.preferredWidth: 24
        MouseArea { anchors.fill: parent; onClicked: parent.toggle() }
    }

    // A choice whose entry follows its property: picked entries write it, detailChanged re-selects it.
    component Choice: ComboBox {
        id: box
        property string value: ""
        property bool started: false
        signal picked(string text)
        Layout.fillWidth: true
        function reselect() {
            currentIndex = find(value)
            if (editable)
                editText = value
        }
        onValueChanged: reselect()
        onModelChanged: reselect()
        Component.onCompleted: { reselect(); started = true }
        onActivated: if (started) box.picked(textAt(index))
        // A refused text leaves the value as it was: the box shows it again all the same, once it is left (a
        // change elsewhere, such as the modem block arriving, does not undo what is being typed).
        Connections { target: modem; function onDetailChanged() { if (box.started && !box.activeFocus) box.reselect() } }
    }

    Rectangle { anchors.fill: parent; color: ui.colorBackground() }

    Loader { id: proxyLoader; objectName: "proxyLoader" }
    Connections {
        target: proxyLoader.item
        ignoreUnknownSignals: true
        function onAccepted() { proxyLoader.source = ""; modem.detailChanged() }
        function onRejected() { proxyLoader.source = "" }
    }

    ScrollView {
        id: scroller
        anchors.fill: parent
        clip: true
        contentWidth: availableWidth

        Column {
            width: scroller.availableWidth
            spacing: ui.defaultSpacing()

            GridLayout {
                id: grid
                width: parent.width
                columns: Math.max(1, Math.min(2, ui.numColumns(modem.width)))
                columnSpacing: ui.defaultSpacing()
                rowSpacing: ui.defaultSpacing()
                readonly property real cellWidth: (width - (columns - 1) * columnSpacing) / columns

                GroupBox {
                    objectName: "modemGroup"
                    title: qsTr("Modem")
                    Layout.fillWidth: true
                    Layout.preferredWidth: grid.cellWidth
                    Layout.maximumWidth: grid.cellWidth
                    Layout.alignment: Qt.AlignTop
                    GridLayout {
                        columns: 2
                        anchors.fill: parent
                        FieldLabel { text: qsTr("PIN:") }
                        RowLayout {
                            Layout.fillWidth: true
                            TextField {
                                id: pinField
                                objectName: "pinField"
                                Layout.fillWidth: true
                                text: modem.pin
                                echoMode: modem.showPin ? TextInput.Normal : TextInput.Password
                                inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                                onEditingFinished: modem.pin = text
                            }
                            Eye { toggle: function() { modem.showPin = !modem.showPin } }
                        }
                        FieldLabel { text: qsTr("Phone number:") }
                        TextField {
                            objectName: "phoneNumberField"
                            Layout.fillWidth: true
                            text: modem.phoneNumber
                            inputMethodHints: Qt.ImhDialableCharactersOnly
                            onEditingFinished: modem.phoneNumber = text
                        }
                        FieldLabel { text: qsTr("Roaming:") }
                        Choice {
                            objectName: "roamingBox"
                            model: modem.roamingOptions
                            value: modem.roamingOption
                            onPicked: modem.roamingOption = text
                        }
                        // The carrier controls are kept, bound, but not shown.
                        FieldLabel { text: qsTr("Carrier code:"); visible: false }
                        TextField {
                            visible: false
                            text: modem.carrierCode
                            inputMethodHints: Qt.ImhDigitsOnly
                            enabled: modem.roamingOption !== "On" && modem.roamingOption !== "Off"
                            onEditingFinished: modem.carrierCode = text
                        }
                        FieldLabel { text: qsTr("Carrier location:"); visible: false }
                        Choice {
                            visible: false
                            editable: true
                            model: modem.carrierLocations
                            value: modem.carrierLocation
                            onPicked: modem.carrierLocation = text
                            onActiveFocusChanged: if (!activeFocus && started) modem.carrierLocation = editText
                        }
                        FieldLabel { text: qsTr("Carriers:"); visible: false }
                        Choice {
                            visible: false
                            model: modem.carriers
                            value: modem.carrier
                            onPicked: modem.carrier = text
                        }
                    }
                }

                GroupBox {
                    objectName: "ipConnectionGroup"
                    title: qsTr("IP Connection")
                    Layout.fillWidth: true
                    Layout.preferredWidth: grid.cellWidth
                    Layout.maximumWidth: grid.cellWidth
                    Layout.alignment: Qt.AlignTop
                    GridLayout {
                        columns: 2
                        anchors.fill: parent
                        FieldLabel { text: qsTr("Region:") }
                        Choice {
                            objectName: "regionBox"
                            model: modem.regions
                            value: modem.region
                            // The init calls announce nothing: the box takes the derived value itself.
                            Component.onCompleted: { modem.initRegion(); currentIndex = find(modem.region) }
                            onPicked: modem.region = text
                        }
                        FieldLabel { text: qsTr("Country:") }
                        Choice {
                            objectName: "countryBox"
                            editable: true
                            model: modem.countries
                            value: modem.country
                            Component.onCompleted: {
                                modem.initCountry()
                                currentIndex = find(modem.country)
                                editText = modem.country
                            }
                            onPicked: modem.country = text
                            onActiveFocusChanged: if (!activeFocus && started) modem.country = editText
                        }
                        FieldLabel { text: qsTr("Provider name:") }
                        Choice {
                            objectName: "providerBox"
                            editable: true
                            model: modem.providerNames
                            value: modem.providerName
                            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                            Component.onCompleted: modem.initProviderName()
                            onPicked: modem.providerName = text
                            onActiveFocusChanged: if (!activeFocus && started) modem.providerName = editText
                        }
                        FieldLabel { text: qsTr("APN:") }
                        Choice {
                            objectName: "apnBox"
                            editable: true
                            model: modem.apnAccessPoints
                            value: modem.apnAccessPoint
                            onPicked: modem.apnAccessPoint = text
                            onActiveFocusChanged: if (!activeFocus && started) modem.apnAccessPoint = editText
                        }
                        FieldLabel { text: qsTr("User name:") }
                        TextField {
                            objectName: "apnUsernameField"
                            Layout.fillWidth: true
                            text: modem.apnUsername
                            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                            onEditingFinished: modem.apnUsername = text
                        }
                        FieldLabel { text: qsTr("Password:") }
                        RowLayout {
                            Layout.fillWidth: true
                            TextField {
                                objectName: "apnPasswordField"
                                Layout.fillWidth: true
                                text: modem.apnPassword
                                echoMode: modem.showApnPassword ? TextInput.Normal : TextInput.Password
                                inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase | Qt.ImhSensitiveData
                                onEditingFinished: modem.apnPassword = text
                            }
                            Eye { toggle: function() { modem.showApnPassword = !modem.showApnPassword } }
                        }
                        FieldLabel { text: qsTr("Access number:") }
                        TextField {
                            objectName: "dialNumberField"
                            Layout.fillWidth: true
                            text: modem.gprsDialupNumber
                            inputMethodHints: Qt.ImhNoPredictiveText
                            onEditingFinished: modem.gprsDialupNumber = text
                        }
                        CheckBox {
                            id: favoriteBox
                            objectName: "favoriteBox"
                            Layout.columnSpan: 2
                            text: qsTr("Favorite")
                            enabled: modem.favoriteEnabled
                            checked: modem.favorite
                            onClicked: modem.favorite = checked
                            Connections { target: modem; function onDetailChanged() { favoriteBox.checked = modem.favorite } }
                        }
                        RowLayout {
                            Layout.columnSpan: 2
                            Button {
                                objectName: "saveEntryButton"
                                text: qsTr("Save...")
                                enabled: modem.saveEntryEnabled
                                ToolTip.visible: hovered
                                ToolTip.text: qsTr("Saves current settings to providers database for future selection")
                                onClicked: modem.checkSaveCurrentEntryToDatabase()
                            }
                            Button {
                                objectName: "deleteEntryButton"
                                text: qsTr("Delete...")
                                enabled: modem.deleteEntryEnabled
                                ToolTip.visible: hovered
                                ToolTip.text: qsTr("Deletes current settings from providers database")
                                onClicked: modem.checkDeleteCurrentEntryFromDatabase()
                            }
                        }
                        // The proxy controls are kept, bound, but not shown.
                        CheckBox {
                            visible: false
                            Layout.columnSpan: 2
                            text: qsTr("Use proxy server:")
                            checked: modem.proxyEnabled
                            onClicked: modem.proxyEnabled = checked
                        }
                        Button {
                            visible: false
                            Layout.columnSpan: 2
                            text: qsTr("Proxy Settings")
                            onClicked: {
                                proxyLoader.source = "qrc:///qml/MrvProxySettingsDlg.qml"
                                if (proxyLoader.item)
                                    proxyLoader.item.visible = true
                            }
                        }
                    }
                }
            }

            Label { text: qsTr("Modem Status"); font.bold: true }
            TextArea {
                objectName: "modemInfoArea"
                width: parent.width
                height: Math.max(implicitHeight, 120)
                readOnly: true
                wrapMode: TextEdit.Wrap
                text: modem.modemInfoText
                background: Rectangle { color: "white"; border.color: "#C0C0C0" }
            }
            Button {
                objectName: "refreshButton"
                text: qsTr("Refresh")
                enabled: modem.linkUp
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Refresh modem info")
                onClicked: modem.initiateGetModemInfo()
            }
        }
    }
}
