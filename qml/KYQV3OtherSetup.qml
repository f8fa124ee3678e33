import QtQuick 2.14
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import Quillmar.Types 1.0

// The "Other Setup" tab of the QV3 and Kyrex device pages: the station-level settings no other tab owns, in
// group boxes laid out in as many columns as the page width allows. Every control shows its property of the
// page object and writes it back; the page object decides what is stored (limits, choices, type rules) and
// emits detailChanged so the controls show what was stored. Dialogs are loaded on demand and unloaded when they
// close.
TKYQV3OtherSetup {
    id: otherSetup
    objectName: "otherSetup"

    readonly property bool linkUp: deviceView.ioConnected === true
    readonly property var stations: stationSettings
    readonly property bool isKyrex: stations !== null && stations.isKyrex
    readonly property bool isIridiumVane: stations !== null && stations.isIridiumVane
    readonly property bool isQuavon3: stations !== null && stations.isQuavon3
    readonly property bool isQv3Lite: stations !== null && stations.isQv3Lite
    readonly property bool isQv3Sdi: stations !== null && stations.isQv3Sdi
    readonly property bool isKyrexFamily: stations !== null && stations.isKyrexFamily
    readonly property bool isKyrex2Family: stations !== null && stations.isKyrex2Family
    readonly property bool isQuavonFamily: stations !== null && stations.isQuavonFamily
    // Output 2 exists on the QV3-1 only; every other type edits output 1.
    property int chosenOutput: 1
    // The shown log download format by its place in the list: 0 "Standard CSV", 1 "Legacy CSV", 2 "Custom".
    readonly property int formatIndex: logDownloadFormats.indexOf(logDownloadFormat)

    function openDialog(loader, source) {
        loader.source = source
        if (loader.status === Loader.Error || loader.item === null) {
            loader.source = ""
            return
        }
        if (loader.item.otherSetup !== undefined)
            loader.item.otherSetup = otherSetup
        loader.item.visible = true
    }

    function closeDialog(loader) {
        loader.source = ""
        otherSetup.detailChanged()
    }

    // The caption of a field: German captions run long, so one wraps within its share of the group's width
    // rather than losing its end.
    // At most half a group's width: the field beside it keeps room for the text it shows.
    component FieldLabel: Label {
        wrapMode: Text.Wrap
        Layout.maximumWidth: grid.cellWidth * 0.5
    }

    // The page's own background: the device page behind the tabs is drawn in the title colour.
    Rectangle {
        anchors.fill: parent
        color: ui.colorBackground()
    }

    Loader { id: cellModemLoader; objectName: "cellModemLoader" }
    Connections { target: cellModemLoader.item; ignoreUnknownSignals: true; function onUnload() { closeDialog(cellModemLoader) } }
    Loader { id: cellNotificationsLoader; objectName: "cellNotificationsLoader" }
    Connections { target: cellNotificationsLoader.item; ignoreUnknownSignals: true; function onUnload() { closeDialog(cellNotificationsLoader) } }
    Loader { id: whitelistLoader; objectName: "whitelistLoader" }
    Connections { target: whitelistLoader.item; ignoreUnknownSignals: true; function onUnload() { closeDialog(whitelistLoader) } }
    Loader { id: gpVarsLoader; objectName: "gpVarsLoader" }
    Connections { target: gpVarsLoader.item; ignoreUnknownSignals: true; function onUnload() { closeDialog(gpVarsLoader) } }
    Loader { id: iridiumDiagsLoader; objectName: "iridiumDiagsLoader" }
    Connections { target: iridiumDiagsLoader.item; ignoreUnknownSignals: true; function onUnload() { closeDialog(iridiumDiagsLoader) } }
    Loader { id: cellDiagsLoader; objectName: "cellDiagsLoader" }
    Connections { target: cellDiagsLoader.item; ignoreUnknownSignals: true; function onUnload() { closeDialog(cellDiagsLoader) } }

    // The time picker of the interval fields; a detailChanged while it is open cancels it.
    DateTimePicker { id: timePicker }

    // The larger editor of a log format: escapes shown as real line breaks and tabs.
    Popup {
        id: textEditor
        objectName: "textEditor"
        property var callback: null
        property string title: ""
        modal: true
        anchors.centerIn: Overlay.overlay
        width: Math.min(otherSetup.width, ui.dpi() * 5)
        height: Math.min(otherSetup.height, ui.dpi() * 4)
        function show(title, text, cb) {
            textEditor.title = title
            editorArea.text = text
            callback = cb
            open()
        }
        ColumnLayout {
            anchors.fill: parent
            Label { text: textEditor.title; font.bold: true }
            ScrollView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                // The text scrolls inside its box instead of running over the buttons below it.
                clip: true
                TextArea { id: editorArea; objectName: "editorArea"; wrapMode: TextEdit.NoWrap; selectByMouse: true }
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                Button { text: qsTr("Help"); onClicked: helpWindow.open() }
                Button { text: qsTr("Cancel"); onClicked: textEditor.close() }
                Button {
                    text: qsTr("OK")
                    onClicked: {
                        var cb = textEditor.callback
                        textEditor.close()
                        if (cb)
                            cb(editorArea.text)
                    }
                }
            }
        }
    }

    Popup {
        id: helpWindow
        objectName: "helpWindow"
        modal: true
        anchors.centerIn: Overlay.overlay
        width: Math.min(otherSetup.width, ui.dpi() * 5)
        height: Math.min(otherSetup.height, ui.dpi() * 4)
        ColumnLayout {
            anchors.fill: parent
            Label { text: qsTr("Log Format Help"); font.bold: true }
            Label { text: qsTr("Format Field Syntax:") }
            ScrollView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                TextArea { readOnly: true; text: helpWindow.opened ? otherSetup.logFormatHelpText : ""; wrapMode: TextEdit.NoWrap }
            }
            Button { Layout.alignment: Qt.AlignRight; text: qsTr("Close"); onClicked: helpWindow.close() }
        }
    }

    Connections {
        target: otherSetup
        function onDetailChanged() {
            if (timePicker.opened)
                timePicker.close()
            if (!offsetBox.activeFocus)
                offsetBox.editText = otherSetup.localTimeOffset
        }
    }

    ScrollView {
        id: scroller
        anchors.fill: parent
        clip: true
        contentWidth: availableWidth

        GridLayout {
            id: grid
            width: scroller.availableWidth
            columns: Math.max(1, ui.numColumns(otherSetup.width))
            columnSpacing: ui.defaultSpacing()
            // Every group takes one column of the same width; its rows fit that width.
            readonly property real cellWidth: (width - (columns - 1) * columnSpacing) / columns
            rowSpacing: ui.defaultSpacing()

            GroupBox {
                id: wiFiGroup
                objectName: "wiFiGroup"
                title: qsTr("WiFi")
                Layout.fillWidth: true
                Layout.preferredWidth: grid.cellWidth
                Layout.maximumWidth: grid.cellWidth
                Layout.alignment: Qt.AlignTop
                GridLayout {
                    columns: 2
                    anchors.fill: parent
                    FieldLabel { text: qsTr("WiFi enable:") }
                    CheckBox {
                        id: wiFiBox
                        checked: otherSetup.wiFiEnabled
                        onClicked: otherSetup.wiFiEnabled = checked
                    }
                    FieldLabel { text: qsTr("WiFi always on:") }
                    CheckBox {
                        enabled: wiFiBox.checked
                        checked: otherSetup.wiFiAlwaysOn
                        onClicked: otherSetup.wiFiAlwaysOn = checked
                    }
                    FieldLabel { text: qsTr("WiFi security enable:"); visible: otherSetup.supportsWiFiSecurity }
                    CheckBox {
                        id: securityBox
                        visible: otherSetup.supportsWiFiSecurity
                        enabled: wiFiBox.checked
                        checked: otherSetup.wiFiSecurityEnable
                        onClicked: otherSetup.wiFiSecurityEnable = checked
                    }
                    Label { text: qsTr("WiFi passphrase:"); Layout.columnSpan: 2; visible: otherSetup.supportsWiFiSecurity }
                    ColumnLayout {
                        Layout.columnSpan: 2
                        Layout.fillWidth: true
                        visible: otherSetup.supportsWiFiSecurity
                        TextField {
                            id: passphraseField
                            objectName: "passphraseField"
                            Layout.fillWidth: true
                            enabled: wiFiBox.checked && securityBox.checked
                            text: otherSetup.wiFiPassphrase
                            // The text goes over as typed: the page refuses a passphrase of another length or
                            // with a blank or "$", saying which, and keeps the old one.
                            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                            echoMode: showPassphraseBox.checked ? TextInput.Normal : TextInput.Password
                            color: otherSetup.isWiFiPassphraseValid(text) ? "black" : "red"
                            onEditingFinished: otherSetup.checkSetWiFiPassphrase(text)
                        }
                        CheckBox { id: showPassphraseBox; text: qsTr("Show passphrase") }
                    }
                }
            }

            GroupBox {
                objectName: "iridiumGroup"
                title: qsTr("Iridium")
                visible: otherSetup.supportsIridiumModemCard
                Layout.fillWidth: true
                Layout.preferredWidth: grid.cellWidth
                Layout.maximumWidth: grid.cellWidth
                Layout.alignment: Qt.AlignTop
                GridLayout {
                    columns: 2
                    anchors.fill: parent
                    FieldLabel { text: qsTr("Enable:") }
                    CheckBox {
                        checked: otherSetup.iridiumEnable
                        onClicked: otherSetup.onCheckIridiumEnable(checked)
                    }
                    FieldLabel { text: qsTr("Listening (always on):") }
                    CheckBox {
                        checked: otherSetup.iridiumListening
                        onClicked: otherSetup.iridiumListening = checked
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Keep modem on outside of transmissions and other system events, to enable on-demand message processing.")
                    }
                    FieldLabel { text: qsTr("Msg interval:") }
                    TextField {
                        Layout.fillWidth: true
                        readOnly: true
                        text: otherSetup.iridiumMsgInterval
                        onPressed: timePicker.show(qsTr("Iridium Msg Interval"), text,
                                                   function(t) { otherSetup.iridiumMsgInterval = t })
                        Keys.onSpacePressed: timePicker.show(qsTr("Iridium Msg Interval"), text,
                                                             function(t) { otherSetup.iridiumMsgInterval = t })
                    }
                    Button {
                        Layout.columnSpan: 2
                        text: qsTr("Iridium Diags...")
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Show Iridium radio diagnostics dialog")
                        onClicked: openDialog(iridiumDiagsLoader, "qrc:///qml/QV3IridiumDiagsDlg.qml")
                    }
                }
            }

            GroupBox {
                objectName: "cellGroup"
                title: qsTr("Cell")
                visible: otherSetup.supportsCellModemCard
                Layout.fillWidth: true
                Layout.preferredWidth: grid.cellWidth
                Layout.maximumWidth: grid.cellWidth
                Layout.alignment: Qt.AlignTop
                GridLayout {
                    columns: 2
                    anchors.fill: parent
                    FieldLabel { text: qsTr("Enable:") }
                    CheckBox {
                        id: cellBox
                        checked: otherSetup.cellEnable
                        onClicked: otherSetup.onCheckCellEnable(checked)
                    }
                    FieldLabel { text: qsTr("Accept TCPIP connects:"); visible: otherSetup.supportsRefactoredSmsListeningOnly }
                    CheckBox {
                        id: acceptTcpipBox
                        visible: otherSetup.supportsRefactoredSmsListeningOnly
                        enabled: cellBox.checked
                        checked: otherSetup.acceptTcpipConnects
                        onClicked: otherSetup.acceptTcpipConnects = checked
                    }
                    FieldLabel { text: qsTr("Accept SMS:"); visible: otherSetup.supportsRefactoredSmsListeningOnly }
                    CheckBox {
                        id: acceptSmsBox
                        visible: otherSetup.supportsRefactoredSmsListeningOnly
                        enabled: cellBox.checked
                        checked: otherSetup.acceptSms
                        onClicked: otherSetup.acceptSms = checked
                    }
                    FieldLabel { text: qsTr("Listening (always on):") }
                    CheckBox {
                        enabled: cellBox.checked && (acceptTcpipBox.checked || acceptSmsBox.checked)
                        checked: otherSetup.cellListening
                        onClicked: otherSetup.cellListening = checked
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Keep modem on outside of transmissions and other system events, to enable on-demand tcpip or sms connections.")
                    }
                    FieldLabel { text: qsTr("SMS listening only:"); visible: !otherSetup.supportsRefactoredSmsListeningOnly }
                    CheckBox {
                        visible: !otherSetup.supportsRefactoredSmsListeningOnly
                        enabled: cellBox.checked
                        checked: otherSetup.cellSmsListeningOnly
                        onClicked: otherSetup.cellSmsListeningOnly = checked
                    }
                    FieldLabel { text: qsTr("Msg interval:") }
                    TextField {
                        Layout.fillWidth: true
                        readOnly: true
                        enabled: cellBox.checked && acceptSmsBox.checked
                        text: otherSetup.cellMsgInterval
                        onPressed: timePicker.show(qsTr("Cell Msg Interval"), text,
                                                   function(t) { otherSetup.cellMsgInterval = t })
                        Keys.onSpacePressed: timePicker.show(qsTr("Cell Msg Interval"), text,
                                                             function(t) { otherSetup.cellMsgInterval = t })
                    }
                    // Wrapped, so that a long (German) state never holds the group wider than its column.
                    Label {
                        Layout.columnSpan: 2
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        text: otherSetup.cellNotificationsEnable ? qsTr("Cell notifications: ENABLED")
                                                                 : qsTr("Cell notifications: DISABLED")
                    }
                    Label {
                        Layout.columnSpan: 2
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        text: otherSetup.whitelistEnable ? qsTr("Whitelist IPs: ENABLED") : qsTr("Whitelist IPs: DISABLED")
                    }
                    Flow {
                        Layout.columnSpan: 2
                        Layout.fillWidth: true
                        spacing: ui.defaultSpacing()
                        Button {
                            text: qsTr("Notifications...")
                            enabled: cellBox.checked
                            onClicked: openDialog(cellNotificationsLoader, "qrc:///qml/QV3CellNotificationsDlg.qml")
                        }
                        Button {
                            objectName: "whitelistButton"
                            text: qsTr("Whitelist IPs...")
                            enabled: cellBox.checked && acceptTcpipBox.checked
                            onClicked: openDialog(whitelistLoader, "qrc:///qml/QV3IpWhitelistDlg.qml")
                        }
                        Button {
                            text: qsTr("Modem Settings...")
                            enabled: cellBox.checked
                            onClicked: openDialog(cellModemLoader, "qrc:///qml/QV3CellModemSettingsDlg.qml")
                        }
                        Button {
                            text: qsTr("Cell Diags...")
                            enabled: cellBox.checked
                            onClicked: openDialog(cellDiagsLoader, "qrc:///qml/QV3CellDiagsDlg.qml")
                        }
                    }
                }
            }

            GroupBox {
                objectName: "timeGroup"
                title: qsTr("Time")
                visible: otherSetup.isQuavonFamily || otherSetup.supportsIridiumModemCard || otherSetup.isIridiumVane
                         || (otherSetup.supportsCellModemCard && otherSetup.supportsCellTimeSync)
                Layout.fillWidth: true
                Layout.preferredWidth: grid.cellWidth
                Layout.maximumWidth: grid.cellWidth
                Layout.alignment: Qt.AlignTop
                GridLayout {
                    columns: 2
                    anchors.fill: parent
                    Label {
                        Layout.columnSpan: 2
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        text: qsTr("Local time offset specifies the difference between local time and the UTC time obtained from a GOES, Iridium, or Cellular network during time synchronization.")
                    }
                    FieldLabel { text: qsTr("Local time offset:") }
                    ComboBox {
                        id: offsetBox
                        objectName: "offsetBox"
                        Layout.fillWidth: true
                        editable: true
                        model: otherSetup.localTimeOffsets
                        property bool ready: false
                        Component.onCompleted: {
                            editText = otherSetup.localTimeOffset
                            ready = true
                        }
                        onEditTextChanged: {
                            if (ready && editText !== otherSetup.localTimeOffset)
                                otherSetup.localTimeOffset = editText
                        }
                    }
                    FieldLabel { text: qsTr("Cell time sync enable:"); visible: otherSetup.supportsCellTimeSync }
                    CheckBox {
                        visible: otherSetup.supportsCellTimeSync
                        enabled: cellBox.checked
                        checked: otherSetup.cellTimeSyncEnable
                        onClicked: otherSetup.cellTimeSyncEnable = checked
                    }
                }
            }

            GroupBox {
                objectName: "loggingGroup"
                title: qsTr("Logging")
                Layout.fillWidth: true
                Layout.preferredWidth: grid.cellWidth
                Layout.maximumWidth: grid.cellWidth
                Layout.alignment: Qt.AlignTop
                GridLayout {
                    columns: 2
                    anchors.fill: parent
                    FieldLabel { text: qsTr("Log daily values:") }
                    CheckBox {
                        checked: otherSetup.logDailyValues
                        onClicked: otherSetup.logDailyValues = checked
                    }
                }
            }

            GroupBox {
                objectName: "dcpGroup"
                title: qsTr("DCP Command")
                visible: otherSetup.isKyrexFamily && !otherSetup.isKyrex
                Layout.fillWidth: true
                Layout.preferredWidth: grid.cellWidth
                Layout.maximumWidth: grid.cellWidth
                Layout.alignment: Qt.AlignTop
                GridLayout {
                    columns: 2
                    anchors.fill: parent
                    FieldLabel { text: qsTr("Quavon backup:") }
                    CheckBox {
                        checked: otherSetup.isKyrexFamily && otherSetup.quavonBackup
                        onClicked: otherSetup.checkToggleQuavonBackup()
                    }
                    Button {
                        Layout.columnSpan: 2
                        text: qsTr("Test Connection")
                        enabled: otherSetup.linkUp
                        onClicked: otherSetup.initiateTestDCPCommand()
                    }
                }
            }

            GroupBox {
                objectName: "outputGroup"
                title: qsTr("Digital Output DOUT")
                visible: otherSetup.isKyrexFamily || otherSetup.isKyrex2Family || otherSetup.isQuavon3
                Layout.fillWidth: true
                Layout.preferredWidth: grid.cellWidth
                Layout.maximumWidth: grid.cellWidth
                Layout.alignment: Qt.AlignTop
                GridLayout {
                    id: outputGrid
                    // Each label beside its list while the widest choice fits there, else above it (the German
                    // choices run long).
                    columns: {
                        var label = Math.min(Math.max(outputLabel.implicitWidth, controlLabel.implicitWidth),
                                             grid.cellWidth * 0.5)
                        var box = Math.max(outputBox.fittingWidth, controlBox.fittingWidth)
                        return width >= label + columnSpacing + box ? 2 : 1
                    }
                    anchors.fill: parent
                    FieldLabel { id: outputLabel; text: qsTr("Output to control:"); visible: otherSetup.isQuavon3 }
                    // Each list takes the width its column gives (the group's width is the grid's to set); the
                    // columns above follow what its widest choice needs.
                    FittingComboBox {
                        id: outputBox
                        implicitWidth: implicitBackgroundWidth + leftInset + rightInset
                        Layout.fillWidth: true
                        visible: otherSetup.isQuavon3
                        model: [qsTr("Output1"), qsTr("Output2")]
                        onActivated: otherSetup.chosenOutput = index + 1
                    }
                    FieldLabel {
                        id: controlLabel
                        text: (otherSetup.chosenOutput === 1 ? qsTr("Output1") : qsTr("Output2")) + qsTr(" control:")
                    }
                    FittingComboBox {
                        id: controlBox
                        implicitWidth: implicitBackgroundWidth + leftInset + rightInset
                        Layout.fillWidth: true
                        model: otherSetup.outputControls
                        currentIndex: count > 0 ? find(otherSetup.chosenOutput === 1 ? otherSetup.output1Control : otherSetup.output2Control) : -1
                        onActivated: {
                            if (otherSetup.chosenOutput === 1)
                                otherSetup.output1Control = textAt(index)
                            else
                                otherSetup.output2Control = textAt(index)
                        }
                    }
                    Label {
                        Layout.columnSpan: outputGrid.columns
                        enabled: otherSetup.linkUp
                        text: otherSetup.chosenOutput === 1 ? otherSetup.output1Status : otherSetup.output2Status
                    }
                    Flow {
                        Layout.columnSpan: outputGrid.columns
                        Layout.fillWidth: true
                        spacing: ui.defaultSpacing()
                        Button {
                            text: qsTr("Refresh")
                            enabled: otherSetup.linkUp
                            onClicked: otherSetup.chosenOutput === 1 ? otherSetup.onRefreshOutput1Status()
                                                                     : otherSetup.onRefreshOutput2Status()
                        }
                        Button {
                            text: qsTr("ON")
                            enabled: otherSetup.linkUp
                            onClicked: otherSetup.chosenOutput === 1 ? otherSetup.onTurnOutput1On()
                                                                     : otherSetup.onTurnOutput2On()
                        }
                        Button {
                            text: qsTr("OFF")
                            enabled: otherSetup.linkUp
                            onClicked: otherSetup.chosenOutput === 1 ? otherSetup.onTurnOutput1Off()
                                                                     : otherSetup.onTurnOutput2Off()
                        }
                    }
                }
            }

            GroupBox {
                objectName: "rs485Group"
                title: qsTr("Modbus RS-485")
                visible: otherSetup.isQuavon3 || otherSetup.isKyrexFamily || otherSetup.isKyrex2Family
                Layout.fillWidth: true
                Layout.preferredWidth: grid.cellWidth
                Layout.maximumWidth: grid.cellWidth
                Layout.alignment: Qt.AlignTop
                GridLayout {
                    columns: 2
                    anchors.fill: parent
                    FieldLabel { text: qsTr("Protocol:") }
                    ComboBox {
                        Layout.fillWidth: true
                        model: otherSetup.modbusSerialProtocols
                        currentIndex: count > 0 ? find(otherSetup.modbusRS485Protocol) : -1
                        onActivated: otherSetup.modbusRS485Protocol = textAt(index)
                    }
                    FieldLabel { text: qsTr("Baud rate:") }
                    ComboBox {
                        Layout.fillWidth: true
                        objectName: "rs485BaudBox"
                        model: otherSetup.modbusSerialBaudRates
                        currentIndex: count > 0 ? find(otherSetup.modbusRS485BaudRate) : -1
                        onActivated: otherSetup.modbusRS485BaudRate = textAt(index)
                    }
                    FieldLabel { text: qsTr("Parity:") }
                    ComboBox {
                        Layout.fillWidth: true
                        model: otherSetup.modbusSerialParities
                        currentIndex: count > 0 ? find(otherSetup.modbusRS485Parity) : -1
                        onActivated: otherSetup.modbusRS485Parity = textAt(index)
                    }
                }
            }

            GroupBox {
                objectName: "rs485ServerGroup"
                title: qsTr("Modbus RS-485 (Server)")
                visible: otherSetup.isQuavon3 || otherSetup.isKyrexFamily || otherSetup.isKyrex2Family
                Layout.fillWidth: true
                Layout.preferredWidth: grid.cellWidth
                Layout.maximumWidth: grid.cellWidth
                Layout.alignment: Qt.AlignTop
                GridLayout {
                    columns: 2
                    anchors.fill: parent
                    FieldLabel { text: qsTr("Enable:") }
                    CheckBox {
                        id: rs485Box
                        checked: otherSetup.modbusRS485Enabled
                        onClicked: otherSetup.modbusRS485Enabled = checked
                    }
                    FieldLabel { text: qsTr("Device ID:") }
                    // The number fields take any text: the page refuses what is no number and holds one beyond
                    // its range to the bound, with a message either way, where a keystroke filter would make
                    // "1e2" into 12 unseen.
                    TextField {
                        Layout.fillWidth: true
                        enabled: rs485Box.checked
                        text: otherSetup.modbusRS485DeviceID
                        inputMethodHints: Qt.ImhDigitsOnly
                        onEditingFinished: otherSetup.modbusRS485DeviceID = text
                    }
                    FieldLabel { text: qsTr("Delay before Tx:") }
                    TextField {
                        Layout.fillWidth: true
                        enabled: rs485Box.checked
                        text: otherSetup.modbusRS485DelayBeforeTx
                        inputMethodHints: Qt.ImhDigitsOnly
                        onEditingFinished: otherSetup.modbusRS485DelayBeforeTx = text
                    }
                    FieldLabel { text: qsTr("Delay after Tx:") }
                    TextField {
                        Layout.fillWidth: true
                        enabled: rs485Box.checked
                        text: otherSetup.modbusRS485DelayAfterTx
                        inputMethodHints: Qt.ImhDigitsOnly
                        onEditingFinished: otherSetup.modbusRS485DelayAfterTx = text
                    }
                }
            }

            GroupBox {
                objectName: "modbusCellGroup"
                title: qsTr("Modbus Cell Modem (Server)")
                visible: otherSetup.supportsCellModemCard
                         || (otherSetup.isKyrexFamily && !otherSetup.isIridiumVane && !otherSetup.isKyrex)
                Layout.fillWidth: true
                Layout.preferredWidth: grid.cellWidth
                Layout.maximumWidth: grid.cellWidth
                Layout.alignment: Qt.AlignTop
                GridLayout {
                    columns: 2
                    anchors.fill: parent
                    FieldLabel { text: qsTr("Modbus cell enable:") }
                    CheckBox {
                        id: modbusCellBox
                        checked: otherSetup.modbusCellEnabled
                        onClicked: otherSetup.modbusCellEnabled = checked
                    }
                    FieldLabel { text: qsTr("Modbus cell protocol:"); visible: otherSetup.isKyrexFamily }
                    ComboBox {
                        Layout.fillWidth: true
                        id: modbusCellProtocolBox
                        visible: otherSetup.isKyrexFamily
                        enabled: modbusCellBox.checked
                        model: otherSetup.modbusCellProtocols
                        currentIndex: count > 0 ? find(otherSetup.modbusCellProtocol) : -1
                        onActivated: otherSetup.modbusCellProtocol = textAt(index)
                    }
                    Label {
                        text: qsTr("Modbus cell device ID:")
                        visible: modbusCellIdField.visible
                    }
                    TextField {
                        Layout.fillWidth: true
                        id: modbusCellIdField
                        visible: otherSetup.isKyrexFamily && (modbusCellProtocolBox.currentText === "RTU"
                                                              || modbusCellProtocolBox.currentText === "ASCII")
                        enabled: modbusCellBox.checked
                        text: otherSetup.modbusCellDeviceID
                        inputMethodHints: Qt.ImhDigitsOnly
                        onEditingFinished: otherSetup.modbusCellDeviceID = text
                    }
                }
            }

            GroupBox {
                objectName: "rs232Group"
                title: qsTr("Modbus RS-232")
                visible: otherSetup.isQuavon3 || otherSetup.isQv3Lite || otherSetup.isQv3Sdi || otherSetup.isKyrex2Family
                Layout.fillWidth: true
                Layout.preferredWidth: grid.cellWidth
                Layout.maximumWidth: grid.cellWidth
                Layout.alignment: Qt.AlignTop
                GridLayout {
                    columns: 2
                    anchors.fill: parent
                    FieldLabel { text: qsTr("Protocol:") }
                    ComboBox {
                        Layout.fillWidth: true
                        model: otherSetup.modbusSerialProtocols
                        currentIndex: count > 0 ? find(otherSetup.modbusRS232Protocol) : -1
                        onActivated: otherSetup.modbusRS232Protocol = textAt(index)
                    }
                    FieldLabel { text: qsTr("Baud rate:") }
                    ComboBox {
                        Layout.fillWidth: true
                        model: otherSetup.modbusSerialBaudRates
                        currentIndex: count > 0 ? find(otherSetup.modbusRS232BaudRate) : -1
                        onActivated: otherSetup.modbusRS232BaudRate = textAt(index)
                    }
                    FieldLabel { text: qsTr("Parity:") }
                    ComboBox {
                        Layout.fillWidth: true
                        model: otherSetup.modbusSerialParities
                        currentIndex: count > 0 ? find(otherSetup.modbusRS232Parity) : -1
                        onActivated: otherSetup.modbusRS232Parity = textAt(index)
                    }
                }
            }

            GroupBox {
                objectName: "rs232ServerGroup"
                title: qsTr("Modbus RS-232 (Server)")
                visible: otherSetup.isQuavon3 || otherSetup.isQv3Lite || otherSetup.isQv3Sdi || otherSetup.isKyrex2Family
                Layout.fillWidth: true
                Layout.preferredWidth: grid.cellWidth
                Layout.maximumWidth: grid.cellWidth
                Layout.alignment: Qt.AlignTop
                GridLayout {
                    columns: 2
                    anchors.fill: parent
                    FieldLabel { text: qsTr("Enable:") }
                    CheckBox {
                        id: rs232Box
                        checked: otherSetup.modbusRS232Enabled
                        onClicked: otherSetup.modbusRS232Enabled = checked
                    }
                    FieldLabel { text: qsTr("Device ID:") }
                    TextField {
                        Layout.fillWidth: true
                        enabled: rs232Box.checked
                        text: otherSetup.modbusRS232DeviceID
                        inputMethodHints: Qt.ImhDigitsOnly
                        onEditingFinished: otherSetup.modbusRS232DeviceID = text
                    }
                    FieldLabel { text: qsTr("Delay before Tx:") }
                    TextField {
                        Layout.fillWidth: true
                        enabled: rs232Box.checked
                        text: otherSetup.modbusRS232DelayBeforeTx
                        inputMethodHints: Qt.ImhDigitsOnly
                        onEditingFinished: otherSetup.modbusRS232DelayBeforeTx = text
                    }
                    FieldLabel { text: qsTr("Delay after Tx:") }
                    TextField {
                        Layout.fillWidth: true
                        enabled: rs232Box.checked
                        text: otherSetup.modbusRS232DelayAfterTx
                        inputMethodHints: Qt.ImhDigitsOnly
                        onEditingFinished: otherSetup.modbusRS232DelayAfterTx = text
                    }
                }
            }

            GroupBox {
                objectName: "prefGroup"
                title: qsTr("Programmable Voltage References")
                visible: otherSetup.supportsPref
                Layout.fillWidth: true
                Layout.preferredWidth: grid.cellWidth
                Layout.maximumWidth: grid.cellWidth
                Layout.alignment: Qt.AlignTop
                GridLayout {
                    columns: 2
                    anchors.fill: parent
                    FieldLabel { text: qsTr("Pref1:") }
                    TextField {
                        Layout.fillWidth: true
                        text: otherSetup.pref1
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        onEditingFinished: otherSetup.pref1 = text
                    }
                    FieldLabel { text: qsTr("Pref2:") }
                    TextField {
                        Layout.fillWidth: true
                        text: otherSetup.pref2
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        onEditingFinished: otherSetup.pref2 = text
                    }
                }
            }

            GroupBox {
                objectName: "logFormatGroup"
                title: qsTr("Log Download Format")
                visible: otherSetup.supportsCustomLogDownloadFormat
                Layout.fillWidth: true
                Layout.preferredWidth: grid.cellWidth
                Layout.maximumWidth: grid.cellWidth
                Layout.alignment: Qt.AlignTop
                ColumnLayout {
                    anchors.fill: parent
                    RowLayout {
                        FieldLabel { text: qsTr("Format:") }
                        ComboBox {
                            id: formatBox
                            objectName: "formatBox"
                            Layout.fillWidth: true
                            model: otherSetup.logDownloadFormats
                            currentIndex: count > 0 ? find(otherSetup.logDownloadFormat) : -1
                            onActivated: otherSetup.logDownloadFormat = textAt(index)
                        }
                    }
                    Repeater {
                        model: [
                            { which: "header", label: qsTr("Header format:"), title: qsTr("Header Format") },
                            { which: "descriptor", label: qsTr("Descriptor format:"), title: qsTr("Descriptor Format") },
                            { which: "measurement", label: qsTr("Measurement format:"), title: qsTr("Measurement Format") }
                        ]
                        delegate: ColumnLayout {
                            id: formatRow
                            Layout.fillWidth: true
                            visible: otherSetup.formatIndex === 2
                            property string which: modelData.which
                            function stored() {
                                return which === "header" ? otherSetup.logHeaderFormat
                                     : which === "descriptor" ? otherSetup.logDescriptorFormat
                                     : otherSetup.logMeasurementFormat
                            }
                            function store(t) {
                                if (which === "header")
                                    otherSetup.logHeaderFormat = t
                                else if (which === "descriptor")
                                    otherSetup.logDescriptorFormat = t
                                else
                                    otherSetup.logMeasurementFormat = t
                            }
                            Label { text: modelData.label }
                            RowLayout {
                                Layout.fillWidth: true
                                TextArea {
                                    id: formatEditor
                                    objectName: "formatEditor_" + formatRow.which
                                    Layout.fillWidth: true
                                    wrapMode: TextEdit.WrapAnywhere
                                    property bool changed: false
                                    property bool adjusting: false
                                    text: formatRow.stored()
                                    onTextChanged: {
                                        if (adjusting || !activeFocus)
                                            return
                                        var edit = otherSetup.editLogFormat(formatRow.which, text, cursorPosition)
                                        if (edit.text !== text) {
                                            adjusting = true
                                            text = edit.text
                                            cursorPosition = edit.cursor
                                            adjusting = false
                                        }
                                        changed = true
                                    }
                                    onActiveFocusChanged: {
                                        if (!activeFocus && changed) {
                                            changed = false
                                            formatRow.store(text)
                                        }
                                    }
                                    Connections {
                                        target: otherSetup
                                        function onDetailChanged() {
                                            if (!formatEditor.activeFocus)
                                                formatEditor.text = formatRow.stored()
                                        }
                                    }
                                }
                                Button {
                                    text: "..."
                                    ToolTip.visible: hovered
                                    ToolTip.text: qsTr("Edit string in larger window (new-line and tab characters will be displayed)")
                                    onClicked: textEditor.show(modelData.title,
                                                               otherSetup.logFormatToMultiLine(formatRow.stored()),
                                                               function(t) {
                                                                   formatRow.store(otherSetup.logFormatFromMultiLine(t))
                                                                   otherSetup.detailChanged()
                                                               })
                                }
                            }
                        }
                    }
                    Label {
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        text: otherSetup.formatIndex === 2
                              ? qsTr("Note: Quillmar is unable to graph custom-formatted data")
                              : otherSetup.formatIndex === 0
                                ? qsTr("e.g., 02/28/2017,12:45:00,Batt,13.5,V,G")
                                : qsTr("e.g., Batt,02/28/2017,12:45:00,13.5,G")
                    }
                }
            }

            GroupBox {
                objectName: "storageGroup"
                title: qsTr("External Storage")
                visible: otherSetup.supportsSdCardSettings
                Layout.fillWidth: true
                Layout.preferredWidth: grid.cellWidth
                Layout.maximumWidth: grid.cellWidth
                Layout.alignment: Qt.AlignTop
                ColumnLayout {
                    anchors.fill: parent
                    RowLayout {
                        visible: otherSetup.isQuavon3 || otherSetup.isKyrex2Family
                        FieldLabel { text: qsTr("USB downloads:") }
                        ComboBox {
                            Layout.fillWidth: true
                            model: otherSetup.downloadLocations
                            currentIndex: count > 0 ? otherSetup.getDownloadLocationIndex(otherSetup.downloadLocation) : -1
                            onActivated: otherSetup.downloadLocation = textAt(index)
                        }
                    }
                    Label {
                        objectName: "sdCardStatusLabel"
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        enabled: otherSetup.linkUp
                        text: otherSetup.sdCardStatus
                    }
                    RowLayout {
                        Button {
                            text: qsTr("Refresh")
                            ToolTip.visible: hovered
                            ToolTip.text: qsTr("Refresh SD card status")
                            onClicked: otherSetup.initiateSdCardStatusCommand()
                        }
                        Button {
                            text: qsTr("Eject SD Card")
                            enabled: otherSetup.linkUp && otherSetup.sdCardReady
                            ToolTip.visible: hovered
                            ToolTip.text: qsTr("Safely eject SD card")
                            onClicked: otherSetup.initiateSdCardDismountCommand()
                        }
                    }
                }
            }

            GroupBox {
                objectName: "gpVarsGroup"
                title: qsTr("General Purpose Variables")
                visible: otherSetup.supportsGpVariables
                Layout.fillWidth: true
                Layout.preferredWidth: grid.cellWidth
                Layout.maximumWidth: grid.cellWidth
                Layout.alignment: Qt.AlignTop
                ColumnLayout {
                    anchors.fill: parent
                    Label {
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        text: qsTr("General purpose variables are used for storing custom values in the setup. These variables may be read and written by scripts.")
                    }
                    Button {
                        text: qsTr("Edit Variables...")
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Open dialog to edit general purpose variables.")
                        onClicked: openDialog(gpVarsLoader, "qrc:///qml/QV3GpVarsDlg.qml")
                    }
                }
            }
        }
    }
}
