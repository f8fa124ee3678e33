import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Quillmar.Types 1.0

// The settings of the transmission slot the editor shows, grouped as the station's own setup is, with the
// telemetry status and the station commands of the tab below them. Every field reads its property of the
// editor (qv3Telemetry) and follows detailChanged(); every edit writes the property, and the editor limits,
// stores and announces it.
Flickable {
    id: telemetryDetail
    objectName: "telemetryDetailPage"
    clip: true
    contentWidth: width
    // Set after the content is laid out, not bound: wrapped texts change the content's height while the layout
    // runs, and a binding would feed that change back into itself.
    contentHeight: 0
    // The page reaches as far as its content, and at least to the buttons' last row as the flow has laid them out:
    // a flow made narrower takes more rows, and a layout that read its height before the flow had them would end
    // the page above the last row (under the tab bar, where no scrolling reaches).
    function fitContent() {
        var buttonsEnd = statusButtons.y + statusButtons.childrenRect.y + statusButtons.childrenRect.height
        contentHeight = Math.max(content.implicitHeight, buttonsEnd) + 2 * ui.defaultMargin()
    }
    Component.onCompleted: fitContent()

    readonly property var t: qv3Telemetry
    readonly property bool linkUp: deviceView.ioConnected === true
    readonly property bool quavon: stationSettings.isQuavonFamily
    readonly property bool slotOn: t.enabled
    readonly property bool dataSourceShown: t.isCell && t.mode.indexOf("FTP") >= 0 && t.supportsFileTransmission
    readonly property bool formatShown: !(dataSourceShown && !t.isMeasurementSource)
    // The dialogs the status buttons open: antenna aiming for the slot's satellite type and channel, and the
    // radio diagnostics of a cell and of an Iridium slot. Each is loaded on demand and unloaded when it asks.
    property url antennaAimDialogSource: "qrc:///qml/QV3AntennaAim.qml"
    property url cellDiagsDialogSource: "qrc:///qml/QV3CellDiagsDlg.qml"
    property url iridiumDiagsDialogSource: "qrc:///qml/QV3IridiumDiagsDlg.qml"

    function firmwareAfter(version, revision) {
        return t.qv3Ver === -1 || t.qv3Rev === -1 || t.qv3Ver > version
                || (t.qv3Ver === version && t.qv3Rev > revision)
    }

    // A check box that shows a bool property of the editor and writes it when clicked.
    component BoundCheck: CheckBox {
        property string prop
        checked: t[prop]
        onClicked: {
            t[prop] = checked
            checked = Qt.binding(function() { return t[prop] })
        }
    }
    // A text field that shows a text property and writes it when editing finishes.
    component BoundField: TextField {
        property string prop
        text: t[prop]
        selectByMouse: true
        Layout.fillWidth: true
        onEditingFinished: {
            t[prop] = text
            text = Qt.binding(function() { return t[prop] })
        }
    }
    // A time field "hh:mm:ss". No input mask: the text goes over as typed, and the editor limits it to its
    // range or refuses another form, with a message either way.
    component TimeField: BoundField {
        property string title
        inputMethodHints: Qt.ImhPreferNumbers
        ToolTip.text: title
        ToolTip.visible: hovered && title !== ""
    }
    // A number field without a keystroke filter: the text goes over as typed and the editor refuses what is no
    // number, or holds it to its range and says so (a filter would make "1e2" into 12 unseen).
    component NumberField: BoundField {
        inputMethodHints: Qt.ImhDigitsOnly
    }
    // A combo box over a list property that shows the entry equal to a value property; a choice calls write.
    component BoundCombo: FittingComboBox {
        property string listProp
        property string valueProp
        property var write: function(text) { t[valueProp] = text }
        model: t[listProp]
        currentIndex: model ? model.indexOf(t[valueProp]) : -1
        Layout.fillWidth: true
        onActivated: {
            write(textAt(index))
            currentIndex = Qt.binding(function() { return model ? model.indexOf(t[valueProp]) : -1 })
        }
    }
    // A group's labels beside their fields while every choice list fits beside the widest label, else each
    // label above its field (a narrow window, long German labels). Items across the whole width say wide.
    component FormGrid: GridLayout {
        id: form
        columns: {
            var label = 0
            var box = 0
            for (var i = 0; i < children.length; ++i) {
                var item = children[i]
                if (!item.visible || item.wide === true)
                    continue
                if (item.fittingWidth !== undefined)
                    box = Math.max(box, item.fittingWidth)
                else if (item.elide !== undefined)
                    label = Math.max(label, item.implicitWidth)
            }
            return width >= label + columnSpacing + box ? 2 : 1
        }
    }
    // Texts across both columns wrap, so they never hold the page wider than its window.
    component GroupTitle: Label {
        readonly property bool wide: true
        font.bold: true
        Layout.columnSpan: parent ? parent.columns : 1
        Layout.fillWidth: true
        Layout.topMargin: ui.defaultSpacing()
        wrapMode: Text.WordWrap
    }
    component StatusButton: Button {
        property string tip
        ToolTip.text: tip
        ToolTip.delay: 1000
        ToolTip.visible: hovered
    }

    ColumnLayout {
        id: content
        x: ui.defaultMargin()
        y: ui.defaultMargin()
        width: telemetryDetail.width - 2 * ui.defaultMargin()
        spacing: ui.defaultSpacing()
        onImplicitHeightChanged: Qt.callLater(telemetryDetail.fitContent)

        // --- Telemetry Setup ---------------------------------------------------------------------------
        FormGrid {
            Layout.fillWidth: true
            readonly property bool choiceEditable: slotOn && !t.isRadioChoiceLocked()

            GroupTitle { text: qsTr("Telemetry Setup") }
            Label { text: qsTr("Enable:") }
            BoundCheck { objectName: "enableBox"; prop: "enabled" }
            Label { text: qsTr("Radio type:") }
            BoundCombo {
                objectName: "radioTypeBox"
                listProp: "radioTypes"; valueProp: "radioType"
                enabled: parent.choiceEditable
                write: function(text) { t.chooseRadioType(text) }
            }
            Label { text: qsTr("Kind:"); visible: !t.isNoneRadioType }
            BoundCombo {
                objectName: "kindBox"
                visible: !t.isNoneRadioType
                listProp: "kinds"; valueProp: "kind"
                enabled: parent.choiceEditable
                write: function(text) { t.chooseKind(text) }
            }
            Label { text: qsTr("Label:") }
            BoundField {
                objectName: "labelField"
                prop: "label"
                enabled: slotOn
            }
            Label {
                readonly property bool wide: true
                Layout.columnSpan: parent ? parent.columns : 1
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                color: "red"
                visible: slotOn && t.isIridium && !t.isIridiumRadioEnabled
                text: qsTr("Note: Iridium radio must be enabled under \"Other Setup\" for transmissions to occur")
            }
        }

        // --- Transmission Schedule -------------------------------------------------------------------
        FormGrid {
            Layout.fillWidth: true
            visible: !t.isNoneRadioType
            enabled: slotOn
            readonly property string satUpper: t.satelliteType.toUpperCase()
            readonly property bool windowShown: t.isEnvironmentalSatellite && t.isScheduled
                && satUpper.indexOf("ARGOS") < 0 && satUpper.indexOf("SCD") < 0 && satUpper.indexOf("INSAT") < 0

            GroupTitle { text: qsTr("Transmission Schedule") }
            Label { text: qsTr("Scheduled time:"); visible: t.isScheduled }
            TimeField { prop: "scheduledTime"; title: qsTr("Sched Time"); visible: t.isScheduled }
            Label { text: qsTr("Scheduled interval:"); visible: t.isScheduled || t.isRandom }
            TimeField {
                objectName: "scheduledIntervalField"
                prop: "scheduledInterval"; title: qsTr("Scheduled Interval")
                visible: t.isScheduled || t.isRandom
            }
            Label { text: qsTr("Alarm interval:"); visible: t.isRandom || t.isAlarm }
            TimeField { prop: "alarmInterval"; title: qsTr("Alarm Interval"); visible: t.isRandom || t.isAlarm }
            Label { text: qsTr("Burst interval:"); visible: t.isRandom }
            TimeField { prop: "burstInterval"; title: qsTr("Burst Interval"); visible: t.isRandom }
            Label { text: qsTr("Number of txs per burst:"); visible: t.isRandom }
            NumberField { prop: "numberOfTxsPerBurst"; visible: t.isRandom }
            Label { text: qsTr("Window length:"); visible: parent.windowShown }
            TimeField { prop: "windowLength"; title: qsTr("Window Length"); visible: parent.windowShown }
            Label { text: qsTr("Window center enable:"); visible: parent.windowShown }
            BoundCheck {
                prop: "windowCenteringEnable"
                visible: parent.windowShown
                enabled: parent.satUpper.indexOf("EUMET") < 0
            }
        }

        // --- Transmission Setup (satellite) ----------------------------------------------------------
        FormGrid {
            Layout.fillWidth: true
            visible: t.isEnvironmentalSatellite
            enabled: slotOn
            readonly property string satUpper: t.satelliteType.toUpperCase()

            GroupTitle { text: qsTr("Transmission Setup") }
            Label { text: qsTr("Satellite type:") }
            BoundCombo {
                objectName: "satelliteTypeBox"
                listProp: "satelliteTypes"; valueProp: "satelliteType"
                write: function(text) {
                    t.satelliteType = text
                    if (t.satelliteType.indexOf("EUMET") >= 0)
                        t.windowCenteringEnable = false
                }
            }
            Label { text: qsTr("Satellite ID:") }
            BoundField {
                prop: "satelliteId"
                font.capitalization: Font.AllUppercase
            }
            Label { text: qsTr("INSAT 2nd ID:"); visible: parent.satUpper.indexOf("INSAT") >= 0 }
            BoundField {
                prop: "insat2ndId"
                visible: parent.satUpper.indexOf("INSAT") >= 0
                font.capitalization: Font.AllUppercase
            }
            Label { text: qsTr("Channel:") }
            TextField {
                objectName: "channelField"
                text: t.channel
                color: t.ch1Valid ? "black" : "red"
                inputMethodHints: Qt.ImhDigitsOnly
                Layout.fillWidth: true
                onEditingFinished: {
                    t.checkSetChannel(text)
                    text = Qt.binding(function() { return t.channel })
                }
            }
            Label { text: qsTr("SCD channel:"); visible: parent.satUpper.indexOf("ARGOS/SCD") >= 0 }
            TextField {
                visible: parent.satUpper.indexOf("ARGOS/SCD") >= 0
                text: t.scdChannel
                color: t.ch2Valid ? "black" : "red"
                inputMethodHints: Qt.ImhDigitsOnly
                Layout.fillWidth: true
                onEditingFinished: {
                    t.checkSetScdChannel(text)
                    text = Qt.binding(function() { return t.scdChannel })
                }
            }
            Label {
                readonly property bool wide: true
                Layout.columnSpan: parent ? parent.columns : 1
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                visible: t.currentIndex <= 1
                font.pointSize: 9
                text: qsTr("*Satellite ID shared between TX1 Scheduled and TX2 Random")
            }
        }

        // --- Antenna Option --------------------------------------------------------------------------
        FormGrid {
            Layout.fillWidth: true
            visible: t.isEnvironmentalSatellite
            enabled: slotOn

            GroupTitle { text: qsTr("Antenna Option") }
            RadioButton {
                objectName: "yagiButton"
                readonly property bool wide: true
                Layout.columnSpan: parent ? parent.columns : 1
                text: qsTr("YAGI (10 to 11 dB Gain)")
                checked: t.yagi
                onClicked: { t.yagi = true; checked = Qt.binding(function() { return t.yagi }) }
            }
            RadioButton {
                objectName: "domeHatButton"
                readonly property bool wide: true
                Layout.columnSpan: parent ? parent.columns : 1
                text: qsTr("Dome/Hat (5.5 to 8 dB Gain)")
                checked: t.domeHat
                onClicked: { t.domeHat = true; checked = Qt.binding(function() { return t.domeHat }) }
            }
            RadioButton {
                objectName: "omniButton"
                readonly property bool wide: true
                Layout.columnSpan: parent ? parent.columns : 1
                text: qsTr("Omni (3 dB Gain)")
                checked: t.omni
                onClicked: { t.omni = true; checked = Qt.binding(function() { return t.omni }) }
            }
            Label { text: qsTr("Power output in Watts:") }
            TextField { readOnly: true; text: t.powerOutput; Layout.fillWidth: true }
            Label {
                readonly property bool wide: true
                Layout.columnSpan: parent ? parent.columns : 1
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                readonly property bool invalid: slotOn && Number(t.powerOutput.replace(",", ".")) === 0
                color: invalid ? "red" : "black"
                font.bold: invalid
                text: invalid ? qsTr("*Antenna setting invalid! Please select antenna type")
                              : qsTr("*Antenna setting shared between TX1 Scheduled and TX2 Random")
            }
        }

        // --- Transmission Setup (cellular) -----------------------------------------------------------
        FormGrid {
            Layout.fillWidth: true
            visible: t.isCell
            enabled: slotOn
            readonly property string m: t.mode
            readonly property bool sms: m.indexOf("SMS") >= 0

            GroupTitle { text: qsTr("Transmission Setup") }
            Label { text: qsTr("Tx mode:") }
            BoundCombo { objectName: "modeBox"; listProp: "modes"; valueProp: "mode" }
            Label { text: qsTr("Secure:"); visible: t.supportsSecureTransmission || t.secure }
            BoundCheck { prop: "secure"; visible: t.supportsSecureTransmission || t.secure }
            Label { text: qsTr("Server path:"); visible: parent.m.indexOf("HTTP") >= 0 }
            BoundField { prop: "serverPath"; visible: parent.m.indexOf("HTTP") >= 0 }
            Label { text: qsTr("FTP path:"); visible: parent.m.indexOf("FTP") >= 0 }
            BoundField { prop: "ftpPath"; visible: parent.m.indexOf("FTP") >= 0 }
            Label { text: qsTr("Protocol:"); visible: parent.m.indexOf("TCP/IP") >= 0 && t.supportsProtocolSetting }
            BoundCombo {
                listProp: "protocols"; valueProp: "protocol"
                visible: parent.m.indexOf("TCP/IP") >= 0 && t.supportsProtocolSetting
            }
            Label { text: qsTr("Main server:"); visible: !parent.sms }
            BoundField { prop: "mainServer"; visible: !parent.sms; inputMethodHints: Qt.ImhUrlCharactersOnly }
            Label { text: qsTr("Backup server:"); visible: !parent.sms }
            BoundField { prop: "backupServer"; visible: !parent.sms }
            Label { text: qsTr("Server port:"); visible: !parent.sms }
            NumberField { prop: "serverPort"; visible: !parent.sms }
            Label {
                text: qsTr("Server username:")
                visible: t.supportsServerUsername && (parent.m.indexOf("FTP") >= 0 || parent.m.indexOf("HTTP") >= 0)
            }
            BoundField {
                prop: "serverUsername"
                visible: t.supportsServerUsername && (parent.m.indexOf("FTP") >= 0 || parent.m.indexOf("HTTP") >= 0)
            }
            Label { text: qsTr("Server password:"); visible: !parent.sms }
            RowLayout {
                visible: !parent.sms
                Layout.fillWidth: true
                BoundField { id: passwordField; prop: "serverPassword"; echoMode: TextInput.Password }
                Image {
                    source: "qrc:///Images/PasswordEyeball.png"
                    fillMode: Image.PreserveAspectFit
                    Layout.preferredHeight: passwordField.height * 0.8
                    Layout.preferredWidth: passwordField.height * 0.8
                    MouseArea {
                        anchors.fill: parent
                        onClicked: passwordField.echoMode = passwordField.echoMode === TextInput.Password
                                   ? TextInput.Normal : TextInput.Password
                    }
                }
            }
            Label { text: qsTr("FTP mode:"); visible: parent.m.indexOf("FTP") >= 0 && t.supportsFtpMode }
            BoundCombo {
                listProp: "ftpModes"; valueProp: "ftpMode"
                visible: parent.m.indexOf("FTP") >= 0 && t.supportsFtpMode
                write: function(text) { t.checkSetFtpActive(text) }
            }
            Label { text: qsTr("SMS tx phone A:"); visible: parent.sms }
            BoundField { prop: "smsTxPhoneA"; visible: parent.sms
                         inputMethodHints: Qt.ImhDialableCharactersOnly }
            Label { text: qsTr("SMS tx phone B:"); visible: parent.sms }
            BoundField { prop: "smsTxPhoneB"; visible: parent.sms
                         inputMethodHints: Qt.ImhDialableCharactersOnly }
            Label { text: qsTr("SMS tx phone C:"); visible: parent.sms }
            BoundField { prop: "smsTxPhoneC"; visible: parent.sms
                         inputMethodHints: Qt.ImhDialableCharactersOnly }
        }

        // --- Transmission Format ---------------------------------------------------------------------
        FormGrid {
            Layout.fillWidth: true
            visible: !t.isNoneRadioType
            enabled: slotOn

            GroupTitle { text: qsTr("Transmission Format") }
            Label { text: qsTr("Data source:"); visible: dataSourceShown }
            BoundCombo { listProp: "dataSources"; valueProp: "dataSource"; visible: dataSourceShown }
            Label {
                readonly property bool wide: true
                Layout.columnSpan: parent ? parent.columns : 1
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                visible: dataSourceShown && !t.isMeasurementSource
                text: qsTr("System will transmit files from SD Card instead of measurement data")
            }
            Label { text: qsTr("Tx format:"); visible: formatShown }
            BoundCombo { objectName: "formatBox"; listProp: "formats"; valueProp: "format"; visible: formatShown }
            Label { text: qsTr("Date format:"); visible: formatShown && t.format.indexOf("MIS") >= 0 }
            BoundField {
                prop: "dateFormat"
                visible: formatShown && t.format.indexOf("MIS") >= 0
            }
            Label { text: qsTr("Custom script format:"); visible: formatShown && t.supportsScripts }
            BoundCheck { id: customScriptBox; prop: "customScriptFormat"; visible: formatShown && t.supportsScripts }
            Label { text: qsTr("Script format function:"); visible: formatShown && t.supportsScripts }
            ComboBox {
                id: scriptFunctionBox
                visible: formatShown && t.supportsScripts
                enabled: t.customScriptFormat
                editable: true
                model: t.scriptFormatFunctions
                Layout.fillWidth: true
                Component.onCompleted: editText = t.scriptFormatFunction
                Connections { target: t; function onDetailChanged() { scriptFunctionBox.editText = t.scriptFormatFunction } }
                onAccepted: t.scriptFormatFunction = editText
                onActivated: t.scriptFormatFunction = textAt(index)
            }
        }

        // --- Advanced Options ------------------------------------------------------------------------
        FormGrid {
            Layout.fillWidth: true
            visible: t.isEnvironmentalSatellite && t.isScheduled
            enabled: slotOn

            GroupTitle { text: qsTr("Advanced Options") }
            Label { text: qsTr("Circular buffer enable:") }
            BoundCheck { prop: "circularBufferEnable" }
            Label { text: qsTr("Tx all that can fit:") }
            CheckBox {
                id: txAllBox
                enabled: t.circularBufferEnable
                checked: t.bytesToTxAtATime === "0"
                onClicked: {
                    if (checked)
                        t.bytesToTxAtATime = "0"
                    checked = Qt.binding(function() { return t.bytesToTxAtATime === "0" })
                }
            }
            Label { text: qsTr("Bytes to Tx at a time:") }
            NumberField { prop: "bytesToTxAtATime"; enabled: t.circularBufferEnable && !txAllBox.checked }
            Label { text: qsTr("Dumb logger mode:") }
            BoundCheck { prop: "dumbLoggerMode" }
        }

        // --- Append Options --------------------------------------------------------------------------
        FormGrid {
            Layout.fillWidth: true
            visible: !t.isNoneRadioType && (t.isMeasurementSource || !t.supportsFileTransmission)
            enabled: slotOn && t.format !== qsTr("ASCII Column")
            readonly property bool notRandom: !t.isRandom

            GroupTitle { text: qsTr("Append Options") }
            Label { text: qsTr("Use SHEF codes:"); visible: parent.notRandom }
            BoundCheck {
                prop: "useShefCodes"; visible: parent.notRandom
                enabled: t.format === "SHEF" || t.format === "SHEFFIX"
            }
            Label { text: qsTr("Battery voltage:"); visible: parent.notRandom }
            BoundCheck { prop: "appendBatt"; visible: parent.notRandom }
            Label { text: qsTr("Station name:"); visible: parent.notRandom }
            BoundCheck { prop: "appendStationName"; visible: parent.notRandom }
            Label { text: qsTr("Tx time:"); visible: parent.notRandom }
            BoundCheck { prop: "appendTxTime"; visible: parent.notRandom }
            Label { text: qsTr("Tx fwd/ref power:"); visible: parent.notRandom && t.isEnvironmentalSatellite }
            BoundCheck { prop: "appendPower"; visible: parent.notRandom && t.isEnvironmentalSatellite }
            Label { text: qsTr("Temp during last tx:"); visible: parent.notRandom && quavon }
            BoundCheck { prop: "appendTempDuringLastTx"; visible: parent.notRandom && quavon }
            Label { text: qsTr("Serial no:"); visible: parent.notRandom && t.supportsAppendSerialNo }
            BoundCheck { prop: "appendSerialNo"; visible: parent.notRandom && t.supportsAppendSerialNo }
            Label { text: qsTr("Tx count:"); visible: parent.notRandom && firmwareAfter(802, 2055) }
            BoundCheck { prop: "appendTxCount"; visible: parent.notRandom && firmwareAfter(802, 2055) }
            Label { text: qsTr("Lat/Long:"); visible: quavon }
            BoundCheck { prop: "appendLatLong"; visible: quavon }
        }

        // --- Retry -------------------------------------------------------------------------------------
        FormGrid {
            Layout.fillWidth: true
            visible: t.isCell || t.isIridium
            enabled: slotOn

            GroupTitle { text: qsTr("Retry") }
            Label { text: qsTr("Retransmit:"); visible: t.supportsRetransmit && !t.isFileSource }
            BoundCheck { prop: "retransmit"; visible: t.supportsRetransmit && !t.isFileSource }
            Label { text: qsTr("Max tx time (min):") }
            TextField {
                text: t.maxTxTime
                Layout.fillWidth: true
                onEditingFinished: {
                    t.maxTxTime = text
                    text = Qt.binding(function() { return t.maxTxTime })
                }
            }
            Label { text: qsTr("Max files per TX:"); visible: dataSourceShown && t.isFileSource }
            BoundField {
                prop: "maxFilesPerTx"; visible: dataSourceShown && t.isFileSource
            }
            Label { text: qsTr("File expiry period (min):"); visible: dataSourceShown && t.isFileSource }
            BoundField {
                prop: "fileExpiryPeriod"; visible: dataSourceShown && t.isFileSource
            }
        }

        // --- Missing Reading Prevention ----------------------------------------------------------------
        FormGrid {
            Layout.fillWidth: true
            visible: !t.isNoneRadioType && t.supportsMissingReadingPrevention
                     && (t.isMeasurementSource || !t.supportsFileTransmission)
            enabled: slotOn

            GroupTitle { text: qsTr("Missing Reading Prevention") }
            Label { text: qsTr("Sensor cutoff offset:"); visible: t.isScheduled }
            TimeField { prop: "sensorCutoffOffset"; title: qsTr("Cutoff Offset"); visible: t.isScheduled }
            Label { text: qsTr("Skip first missing:") }
            BoundCheck { prop: "skipFirstMissing" }
        }

        // --- Telemetry Status ------------------------------------------------------------------------
        Label {
            text: qsTr("Telemetry Status")
            font.bold: true
            enabled: slotOn
            Layout.topMargin: ui.defaultSpacing()
        }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: ui.dpi() * 2.5
            ScrollView {
                id: statusView
                anchors.fill: parent
                background: Rectangle { border.color: ui.colorMediumGray(); color: "white" }
                TextArea {
                    id: statusArea
                    objectName: "statusArea"
                    readOnly: true
                    text: t.status
                    wrapMode: TextEdit.NoWrap
                    font.family: "Courier"
                }
            }
            // A wheel over the status scrolls the status while it has more to show that way, and the page
            // otherwise: the status box never stops the page short.
            MouseArea {
                objectName: "statusWheel"
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                onWheel: {
                    var status = statusView.contentItem
                    // A touchpad says how far in pixels; a wheel's notch (120) moves about three lines.
                    var dy = wheel.pixelDelta.y !== 0 ? wheel.pixelDelta.y : wheel.angleDelta.y / 120 * ui.dpi(0.4)
                    var room = status.contentHeight - status.height
                    var statusMoves = room > 0.5 && (dy < 0 ? status.contentY < room - 0.5 : status.contentY > 0.5)
                    if (dy === 0 || statusMoves) {
                        wheel.accepted = false
                        return
                    }
                    var end = Math.max(0, telemetryDetail.contentHeight - telemetryDetail.height)
                    telemetryDetail.contentY = Math.max(0, Math.min(end, telemetryDetail.contentY - dy))
                }
            }
        }
        Flow {
            id: statusButtons
            objectName: "statusButtons"
            Layout.fillWidth: true
            // The page ends below the buttons' last row as the flow has laid them out (see fitContent).
            onChildrenRectChanged: Qt.callLater(telemetryDetail.fitContent)
            spacing: ui.defaultSpacing()
            readonly property bool slotCanSend: linkUp && slotOn && !t.isNoneRadioType

            StatusButton {
                text: qsTr("Refresh"); enabled: linkUp
                tip: qsTr("Retrieve new telemetry status from station")
                onClicked: t.initiateGetTelemetryStatus()
            }
            StatusButton {
                text: qsTr("Clear Counts"); enabled: linkUp
                tip: qsTr("Clears the status and clears the transmission counts")
                onClicked: t.checkClearCounts()
            }
            StatusButton {
                text: qsTr("Transmit Now"); enabled: parent.slotCanSend
                tip: qsTr("Command station to transmit now")
                onClicked: t.checkTransmitNow()
            }
            StatusButton {
                text: qsTr("Show Tx Data"); enabled: parent.slotCanSend
                tip: qsTr("Show information about transmission buffer data")
                onClicked: t.checkShowTxData()
            }
            StatusButton {
                text: qsTr("Send to Tavrin"); enabled: linkUp; visible: t.isEnvironmentalSatellite
                tip: qsTr("Command Quavon to initiate a test GOES transmission on the Tavrin satellite ID")
                onClicked: sendToTavrinLoader.open()
            }
            StatusButton {
                objectName: "antennaAimButton"
                text: qsTr("Antenna Aim")
                visible: t.isEnvironmentalSatellite && antennaAimDialogSource.toString() !== ""
                tip: qsTr("Determine ideal elevation and azimuth for antenna positioning")
                onClicked: {
                    dialogLoader.source = antennaAimDialogSource
                    if (dialogLoader.item && dialogLoader.item.initWithSatelliteFromTypeAndChannel)
                        dialogLoader.item.initWithSatelliteFromTypeAndChannel(t.storedSatelliteType,
                                                                              parseInt(t.channel, 10) || 0)
                }
            }
            StatusButton {
                readonly property url source: t.isCell ? cellDiagsDialogSource : iridiumDiagsDialogSource
                objectName: "radioDiagsButton"
                text: qsTr("Radio Diags...")
                visible: (t.isCell || t.isIridium) && source.toString() !== ""
                tip: qsTr("Show radio diagnostics dialog")
                onClicked: dialogLoader.source = source
            }
        }
    }

    // Dialogs of other parts of the page, loaded on demand and unloaded when they ask.
    Loader {
        id: dialogLoader
        objectName: "telemetryDialogLoader"
        onLoaded: if (item.visible !== undefined) item.visible = true
        Connections {
            target: dialogLoader.item
            ignoreUnknownSignals: true
            function onUnload() { dialogLoader.source = "" }
        }
    }

    Loader {
        id: sendToTavrinLoader
        active: false
        source: "qrc:///qml/SendToTavrinDlg.qml"
        function open() {
            active = true
            item.visible = true
        }
        Connections {
            target: sendToTavrinLoader.item
            function onSendRequested(channelText, syncGps) { t.initiateSendToTavrin(channelText, syncGps) }
        }
    }

    Dialog {
        id: txDataDlg
        objectName: "txDataDlg"
        title: qsTr("Quillmar")
        modal: true
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(ui.dpi() * 5, parent ? parent.width : ui.dpi() * 5)
        height: Math.min(ui.dpi() * 5, parent ? parent.height : ui.dpi() * 5)
        standardButtons: Dialog.Close
        ColumnLayout {
            anchors.fill: parent
            Label { text: qsTr("Tx data:") }
            ScrollView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                TextArea { readOnly: true; text: t.txData; font.family: "Courier" }
            }
        }
    }

    Connections {
        target: t
        function onShowTxData() { txDataDlg.open() }
    }
}
