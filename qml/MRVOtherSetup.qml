import QtQuick 2.15
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import Quillmar.Types 1.0

// The "Other Setup" tab of the MRV device page: station ID and name, UUID, password state, SNTP time sync, time
// zone and position. Every control shows its property of the page object and writes it back when its editing
// finishes; the page object keeps the rules and emits detailChanged so the controls show what was stored.
TMrvOtherSetup {
    id: otherSetup
    objectName: "otherSetup"

    // The caption of a field: German captions run long, so one wraps within its share of the group's width.
    component FieldLabel: Label {
        wrapMode: Text.Wrap
        Layout.maximumWidth: grid.cellWidth * 0.4
    }

    component GroupFrame: GroupBox {
        Layout.fillWidth: true
        Layout.preferredWidth: grid.cellWidth
        Layout.maximumWidth: grid.cellWidth
        Layout.alignment: Qt.AlignTop
    }

    // A decimal-degree field. It takes any text: the page reads it as every number field does and refuses what
    // is no number with a message, where a keystroke filter would silently make "1e1" into 11.
    component DegreesField: TextField {
        Layout.fillWidth: true
        selectByMouse: true
        inputMethodHints: Qt.ImhFormattedNumbersOnly | Qt.ImhNoPredictiveText
    }

    function refresh() {
        idField.text = otherSetup.stationNumber
        nameField.text = otherSetup.stationName
        uuidArea.text = otherSetup.uuid1
        tsBox.checked = otherSetup.tsActive
        server1Field.text = otherSetup.serverAddress1
        server2Field.text = otherSetup.serverAddress2
        timezoneBox.currentIndex = otherSetup.timezones.indexOf(otherSetup.timezone)
        dstBox.checked = otherSetup.europeanDst
        latitudeField.text = otherSetup.latitude
        longitudeField.text = otherSetup.longitude
    }

    Component.onCompleted: refresh()
    onDetailChanged: refresh()

    // The page's own background: the device page behind the tabs is drawn in the title colour.
    Rectangle {
        anchors.fill: parent
        color: ui.colorBackground()
    }

    Loader { id: latLonLoader; objectName: "latLonLoader" }
    Connections {
        target: latLonLoader.item
        ignoreUnknownSignals: true
        function onAccepted() {
            otherSetup.latitude = latLonLoader.item.getLatitude()
            otherSetup.longitude = latLonLoader.item.getLongitude()
            otherSetup.detailChanged()
            Qt.callLater(function() { latLonLoader.source = "" })
        }
        function onRejected() { Qt.callLater(function() { latLonLoader.source = "" }) }
    }

    function openLatLonDialog() {
        latLonLoader.source = "qrc:///qml/LatLonDlg.qml"
        if (latLonLoader.status === Loader.Error || latLonLoader.item === null) {
            latLonLoader.source = ""
            return
        }
        latLonLoader.item.setLatitude(latitudeField.text)
        latLonLoader.item.setLongitude(longitudeField.text)
        latLonLoader.item.visible = true
    }

    ScrollView {
        id: scroller
        anchors.fill: parent
        clip: true
        contentWidth: availableWidth

        GridLayout {
            id: grid
            width: scroller.availableWidth
            columns: Math.max(1, Math.min(3, ui.numColumns(otherSetup.width)))
            columnSpacing: ui.defaultSpacing()
            rowSpacing: ui.defaultSpacing()
            readonly property real cellWidth: (width - (columns - 1) * columnSpacing) / columns

            GroupFrame {
                objectName: "stationGroup"
                title: qsTr("Station")
                GridLayout {
                    columns: 2
                    anchors.fill: parent
                    FieldLabel { text: qsTr("Station ID:") }
                    TextField {
                        id: idField
                        objectName: "idField"
                        Layout.fillWidth: true
                        selectByMouse: true
                        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                        onEditingFinished: otherSetup.checkChangeStationId(text)
                    }
                    FieldLabel { text: qsTr("Name:") }
                    TextField {
                        id: nameField
                        objectName: "nameField"
                        Layout.fillWidth: true
                        selectByMouse: true
                        // Any text: the page object refuses a name the logger cannot hold, with a message.
                        onEditingFinished: otherSetup.stationName = text
                    }
                    FieldLabel { text: qsTr("UUID:"); Layout.alignment: Qt.AlignTop }
                    TextArea {
                        id: uuidArea
                        objectName: "uuidArea"
                        Layout.fillWidth: true
                        selectByMouse: true
                        wrapMode: TextEdit.WrapAnywhere
                        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                        placeholderText: qsTr("No UUID")
                        background: Rectangle { border.color: ui.colorOutline(); color: ui.colorBase() }
                        // The page object takes the text without white space.
                        onEditingFinished: otherSetup.uuid1 = text
                    }
                    Label {
                        objectName: "passwordState"
                        Layout.columnSpan: 2
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        text: otherSetup.isStationPasswordProtected ? qsTr("Station is password protected.")
                                                                    : qsTr("Station is NOT password protected.")
                    }
                    Button {
                        objectName: "changePasswordButton"
                        Layout.columnSpan: 2
                        text: qsTr("Change Password...")
                        onClicked: deviceView.showChangePasswordDlg()
                    }
                }
            }

            GroupFrame {
                objectName: "sntpGroup"
                title: qsTr("SNTP Time Sync")
                GridLayout {
                    columns: 2
                    anchors.fill: parent
                    FieldLabel { text: qsTr("Enabled:") }
                    CheckBox {
                        id: tsBox
                        objectName: "tsBox"
                        onClicked: otherSetup.tsActive = checked
                    }
                    FieldLabel { text: qsTr("Server 1:") }
                    TextField {
                        id: server1Field
                        objectName: "server1Field"
                        Layout.fillWidth: true
                        selectByMouse: true
                        enabled: otherSetup.tsActive
                        inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                        onEditingFinished: otherSetup.serverAddress1 = text
                    }
                    FieldLabel { text: qsTr("Server 2:") }
                    TextField {
                        id: server2Field
                        objectName: "server2Field"
                        Layout.fillWidth: true
                        selectByMouse: true
                        enabled: otherSetup.tsActive
                        inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                        onEditingFinished: otherSetup.serverAddress2 = text
                    }
                    Button {
                        objectName: "setClockButton"
                        Layout.columnSpan: 2
                        text: qsTr("Set Clock")
                        enabled: otherSetup.isIOConnected
                        onClicked: otherSetup.showSetClockDlg()
                    }
                }
            }

            GroupFrame {
                objectName: "locationGroup"
                title: qsTr("Location")
                GridLayout {
                    columns: 2
                    anchors.fill: parent
                    FieldLabel { text: qsTr("Timezone:") }
                    ComboBox {
                        id: timezoneBox
                        objectName: "timezoneBox"
                        Layout.fillWidth: true
                        model: otherSetup.timezones
                        onActivated: otherSetup.timezone = textAt(index)
                    }
                    // The logger keeps the flag, but the page does not offer it.
                    FieldLabel { text: qsTr("European DST:"); visible: false }
                    CheckBox {
                        id: dstBox
                        objectName: "dstBox"
                        visible: false
                        onClicked: otherSetup.europeanDst = checked
                    }
                    FieldLabel { text: qsTr("Latitude:") }
                    DegreesField {
                        id: latitudeField
                        objectName: "latitudeField"
                        onEditingFinished: otherSetup.latitude = text
                    }
                    FieldLabel { text: qsTr("Longitude:") }
                    DegreesField {
                        id: longitudeField
                        objectName: "longitudeField"
                        onEditingFinished: otherSetup.longitude = text
                    }
                    RowLayout {
                        Layout.columnSpan: 2
                        Button {
                            objectName: "currentButton"
                            text: qsTr("Current...")
                            visible: otherSetup.locationServicesAvailable
                            ToolTip.visible: hovered
                            ToolTip.text: qsTr("Set latitude and longitude based on current location")
                            onClicked: otherSetup.checkSetCurrentLocation()
                        }
                        Button {
                            objectName: "convertButton"
                            text: qsTr("Convert...")
                            ToolTip.visible: hovered
                            ToolTip.text: qsTr("Convert between decimal degrees and degrees, minutes, seconds")
                            onClicked: otherSetup.openLatLonDialog()
                        }
                    }
                }
            }
        }
    }
}
