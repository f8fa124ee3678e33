import QtQuick 2.14
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import Quillmar.Types 1.0

// The "Telemetry" tab of the Kyrex device page: the transmission settings in groups laid out in as many columns
// as the width takes, then the telemetry status with its station commands. A station without a telemetry modem
// shows only a notice.
TKyrexTelemetry {
    id: telem
    objectName: "kyrexTelemetry"

    readonly property real labelWidth: ui.dpi(1.3)
    readonly property real fieldWidth: ui.dpi(1.6)
    readonly property bool smsModeShown: txModeBox.currentText.indexOf(qsTr("SMS")) >= 0

    // --- Building blocks ----------------------------------------------------------------------------------
    // A group is never squeezed below a label beside its field (the grid takes fewer columns instead), and a
    // long title wraps rather than being cut.
    component Group: GroupBox {
        id: group
        Layout.fillWidth: true
        Layout.minimumWidth: implicitWidth
        Layout.alignment: Qt.AlignTop
        implicitWidth: contentWidth + leftPadding + rightPadding
        label: Label {
            x: group.leftPadding
            width: group.availableWidth
            text: group.title
            wrapMode: Text.Wrap
        }
    }
    component Row2: RowLayout {
        property alias label: rowLabel.text
        Layout.fillWidth: true
        Label { id: rowLabel; Layout.preferredWidth: telem.labelWidth; wrapMode: Text.Wrap }
    }
    // No length limit or keystroke filter: the text goes over as typed, and the editor refuses a text longer than
    // its field or with a character the station does not take, saying which, or holds a number to its range.
    component SettingField: TextField {
        Layout.preferredWidth: telem.fieldWidth
        Layout.fillWidth: true
        selectByMouse: true
    }
    // A time opens the shared time picker and writes the picked "hh:mm:ss" text; the transmission time is a time
    // of day, so its picker stops at 23:59:59.
    component TimeField: SettingField {
        id: timeField
        property string title
        property bool timeOfDay: false
        property var write
        readOnly: true
        function pick() {
            timePicker.twentyFourHourMax = !timeOfDay
            timePicker.show(title, text, write, true)
        }
        onPressed: pick()
        Keys.onSpacePressed: pick()
    }
    component SettingCheck: CheckBox {}
    component SettingCombo: ComboBox {
        Layout.preferredWidth: telem.fieldWidth
        Layout.fillWidth: true
    }

    Label {
        anchors.centerIn: parent
        visible: !telem.hasTelemetryModem
        text: "No telemetry modem installed"
    }

    ScrollView {
        id: scroll
        anchors.fill: parent
        visible: telem.hasTelemetryModem
        clip: true
        contentWidth: availableWidth

        ColumnLayout {
            width: scroll.availableWidth
            spacing: ui.defaultSpacing()

            Label { text: qsTr("Telemetry Setup"); font.bold: true; Layout.margins: ui.defaultMargin() }

            GridLayout {
                id: groups
                // As many columns as groups of the widest group's width fit side by side in the page's width; the
                // grid's own width would keep the columns it has (its groups hold it that wide), so a page made
                // narrower would never lose one.
                readonly property real groupWidth: {
                    var widest = 1
                    for (var i = 0; i < children.length; ++i) {
                        if (children[i].visible)
                            widest = Math.max(widest, children[i].implicitWidth)
                    }
                    return widest
                }
                readonly property real room: scroll.availableWidth - 2 * ui.defaultMargin()
                Layout.fillWidth: true
                Layout.margins: ui.defaultMargin()
                columns: Math.max(1, Math.floor((room + columnSpacing) / (groupWidth + columnSpacing)))
                columnSpacing: ui.defaultSpacing()
                rowSpacing: ui.defaultSpacing()

                Group {
                    id: groupSchedule
                    objectName: "groupSchedule"
                    title: qsTr("Transmission Schedule")
                    ColumnLayout {
                        anchors.fill: parent
                        Row2 {
                            label: qsTr("Tx enable:")
                            SettingCheck {
                                objectName: "txEnabled"
                                checked: telem.txEnabled
                                onClicked: telem.txEnabled = checked
                            }
                        }
                        Row2 {
                            label: qsTr("Tx time:")
                            TimeField {
                                objectName: "txTime"
                                enabled: telem.txEnabled
                                text: telem.txTime
                                title: qsTr("Tx Time")
                                timeOfDay: true
                                write: function (t) { telem.txTime = t }
                            }
                        }
                        Row2 {
                            label: qsTr("Tx interval:")
                            TimeField {
                                objectName: "txInterval"
                                enabled: telem.txEnabled
                                text: telem.txInterval
                                title: qsTr("Tx Interval")
                                write: function (t) { telem.txInterval = t }
                            }
                        }
                    }
                }

                Group {
                    id: groupSetup
                    objectName: "groupSetup"
                    title: qsTr("Transmission Setup")
                    ColumnLayout {
                        anchors.fill: parent
                        Row2 {
                            label: qsTr("Tx mode:")
                            visible: !telem.isIridium
                            SettingCombo {
                                id: txModeBox
                                objectName: "txMode"
                                model: telem.txModes
                                currentIndex: telem.txModes.indexOf(telem.txMode)
                                onActivated: telem.txMode = textAt(index)
                            }
                        }
                        Row2 {
                            label: qsTr("FTP path:")
                            visible: telem.txMode.indexOf("FTP") >= 0
                            SettingField {
                                objectName: "ftpPath"
                                text: telem.ftpPath
                                onEditingFinished: telem.ftpPath = text
                            }
                        }
                        Row2 {
                            label: qsTr("Tx protocol:")
                            visible: telem.txMode.toLowerCase().indexOf("internet") >= 0
                            SettingCombo {
                                id: txProtocolBox
                                objectName: "txProtocol"
                                model: telem.txProtocols
                                currentIndex: telem.txProtocols.indexOf(telem.txProtocol)
                                onActivated: telem.txProtocol = textAt(index)
                            }
                        }
                        Row2 {
                            label: qsTr("Tx format:")
                            SettingCombo {
                                id: txFormatBox
                                objectName: "txFormat"
                                model: telem.txFormats
                                currentIndex: telem.txFormats.indexOf(telem.txFormat)
                                onActivated: telem.txFormat = textAt(index)
                            }
                        }
                        Row2 {
                            label: qsTr("Date format:")
                            visible: telem.txFormat.indexOf("MIS") >= 0
                            SettingField {
                                objectName: "dateFormat"
                                text: telem.dateFormat
                                onEditingFinished: telem.dateFormat = text
                            }
                        }
                        Row2 {
                            label: qsTr("Tx alarm data:")
                            SettingCombo {
                                id: txAlarmDataBox
                                objectName: "txAlarmData"
                                model: telem.txAlarmDataTypes
                                currentIndex: telem.txAlarmDataTypes.indexOf(telem.txAlarmData)
                                onActivated: telem.txAlarmData = textAt(index)
                            }
                        }
                    }
                }

                Group {
                    objectName: "groupRetry"
                    title: qsTr("Retry")
                    ColumnLayout {
                        anchors.fill: parent
                        Row2 {
                            label: qsTr("Retransmit:")
                            SettingCheck {
                                objectName: "retransmit"
                                enabled: telem.txEnabled
                                checked: telem.retransmit
                                onClicked: telem.retransmit = checked
                            }
                        }
                        Row2 {
                            label: qsTr("Max tx time (min):")
                            SettingField {
                                objectName: "maxTxTime"
                                enabled: telem.txEnabled
                                text: telem.maxTxTime
                                onEditingFinished: telem.maxTxTime = text
                            }
                        }
                    }
                }

                Group {
                    id: groupInternet
                    objectName: "groupInternet"
                    title: qsTr("Internet")
                    visible: !telem.isIridium
                    enabled: txModeBox.currentIndex !== 1
                    ColumnLayout {
                        anchors.fill: parent
                        Row2 {
                            label: qsTr("Server select:")
                            SettingCombo {
                                id: serverBox
                                objectName: "serverSelect"
                                model: telem.serverModel
                                currentIndex: telem.serverSelectedIdx
                                onActivated: telem.serverSelectedIdx = index
                            }
                        }
                        Row2 {
                            label: qsTr("Main server:")
                            SettingField {
                                objectName: "mainServer"
                                text: telem.mainServer
                                onEditingFinished: telem.mainServer = text
                            }
                        }
                        Row2 {
                            label: qsTr("Backup server:")
                            SettingField {
                                objectName: "backupServer"
                                text: telem.backupServer
                                onEditingFinished: telem.backupServer = text
                            }
                        }
                        Row2 {
                            label: qsTr("Server port:")
                            SettingField {
                                objectName: "serverPort"
                                text: telem.serverPort
                                onEditingFinished: telem.serverPort = text
                            }
                        }
                        Row2 {
                            label: qsTr("Server username:")
                            visible: telem.supportsServerUsername && telem.txMode.indexOf("FTP") >= 0
                            SettingField {
                                objectName: "serverUsername"
                                text: telem.serverUsername
                                onEditingFinished: telem.serverUsername = text
                            }
                        }
                        Row2 {
                            label: qsTr("Server password:")
                            SettingField {
                                objectName: "serverPassword"
                                text: telem.serverPassword
                                echoMode: TextInput.Password
                                onEditingFinished: telem.serverPassword = text
                            }
                        }
                    }
                }

                Group {
                    objectName: "groupListening"
                    title: qsTr("Listening")
                    ColumnLayout {
                        anchors.fill: parent
                        Row2 {
                            label: qsTr("Listening:")
                            SettingCheck {
                                objectName: "listening"
                                checked: telem.listening
                                onClicked: telem.listening = checked
                            }
                        }
                        Row2 {
                            label: qsTr("SMS listening only:")
                            visible: !telem.isIridium
                            SettingCheck {
                                objectName: "smsListeningOnly"
                                enabled: telem.listening
                                checked: telem.smsListeningOnly
                                onClicked: telem.smsListeningOnly = checked
                            }
                        }
                        Row2 {
                            label: qsTr("Listen port:")
                            visible: !telem.isIridium
                            SettingField {
                                objectName: "listenPort"
                                enabled: telem.listening && !telem.smsListeningOnly
                                text: telem.listenPort
                                onEditingFinished: telem.listenPort = text
                            }
                        }
                    }
                }

                Group {
                    objectName: "groupMessages"
                    title: qsTr("Message checking")
                    ColumnLayout {
                        anchors.fill: parent
                        Row2 {
                            label: qsTr("Msg interval:")
                            TimeField {
                                objectName: "msgInterval"
                                text: telem.msgInterval
                                title: qsTr("Msg Interval")
                                write: function (t) { telem.msgInterval = t }
                            }
                        }
                    }
                }

                Group {
                    objectName: "groupSmsTx"
                    title: qsTr("SMS (Text message) Transmissions")
                    visible: !telem.isIridium
                    enabled: telem.smsModeShown
                    ColumnLayout {
                        anchors.fill: parent
                        Row2 {
                            label: qsTr("SMS tx phone A:")
                            SettingField {
                                objectName: "smsTxPhoneA"
                                text: telem.smsTxPhoneA
                                inputMethodHints: Qt.ImhDialableCharactersOnly
                                onEditingFinished: telem.smsTxPhoneA = text
                            }
                        }
                        Row2 {
                            label: qsTr("SMS tx phone B:")
                            SettingField {
                                objectName: "smsTxPhoneB"
                                text: telem.smsTxPhoneB
                                inputMethodHints: Qt.ImhDialableCharactersOnly
                                onEditingFinished: telem.smsTxPhoneB = text
                            }
                        }
                        Row2 {
                            label: qsTr("SMS tx phone C:")
                            SettingField {
                                objectName: "smsTxPhoneC"
                                text: telem.smsTxPhoneC
                                inputMethodHints: Qt.ImhDialableCharactersOnly
                                onEditingFinished: telem.smsTxPhoneC = text
                            }
                        }
                    }
                }

                Group {
                    id: groupSmsNotify
                    objectName: "groupSmsNotify"
                    title: qsTr("SMS Notifications")
                    visible: !telem.isIridium
                    ColumnLayout {
                        anchors.fill: parent
                        Row2 {
                            label: qsTr("SMS notify enable:")
                            SettingCheck {
                                objectName: "smsNotifyEnable"
                                checked: telem.smsNotifyEnable
                                onClicked: telem.smsNotifyEnable = checked
                            }
                        }
                        Row2 {
                            label: qsTr("SMS notify phone A:")
                            SettingField {
                                objectName: "smsNotifyPhoneA"
                                enabled: telem.smsNotifyEnable
                                text: telem.smsNotifyPhoneA
                                inputMethodHints: Qt.ImhDialableCharactersOnly
                                onEditingFinished: telem.smsNotifyPhoneA = text
                            }
                        }
                        Row2 {
                            label: qsTr("SMS notify phone B:")
                            SettingField {
                                objectName: "smsNotifyPhoneB"
                                enabled: telem.smsNotifyEnable
                                text: telem.smsNotifyPhoneB
                                inputMethodHints: Qt.ImhDialableCharactersOnly
                                onEditingFinished: telem.smsNotifyPhoneB = text
                            }
                        }
                    }
                }

                Group {
                    objectName: "groupModem"
                    title: qsTr("Modem")
                    visible: !telem.isIridium
                    ColumnLayout {
                        anchors.fill: parent
                        Row2 {
                            label: qsTr("APN:")
                            SettingField {
                                objectName: "apn"
                                text: telem.apn
                                onEditingFinished: telem.apn = text
                            }
                        }
                        Row2 {
                            label: qsTr("Username:")
                            SettingField {
                                objectName: "modemUsername"
                                text: telem.modemUsername
                                onEditingFinished: telem.modemUsername = text
                            }
                        }
                        Row2 {
                            label: qsTr("Password:")
                            SettingField {
                                objectName: "modemPassword"
                                text: telem.modemPassword
                                echoMode: TextInput.Password
                                onEditingFinished: telem.modemPassword = text
                            }
                        }
                        Row2 {
                            label: qsTr("SIM PIN:")
                            SettingField {
                                objectName: "simPin"
                                text: telem.simPin
                                echoMode: TextInput.Password
                                onEditingFinished: telem.simPin = text
                            }
                        }
                    }
                }
            }

            Label { text: qsTr("Telemetry Status"); font.bold: true; Layout.margins: ui.defaultMargin() }

            Frame {
                Layout.fillWidth: true
                Layout.margins: ui.defaultMargin()
                Layout.preferredHeight: ui.dpi(2.5)
                ScrollView {
                    anchors.fill: parent
                    clip: true
                    TextArea {
                        objectName: "statusText"
                        readOnly: true
                        wrapMode: TextEdit.Wrap
                        text: telem.status
                    }
                }
            }

            Flow {
                Layout.fillWidth: true
                Layout.margins: ui.defaultMargin()
                spacing: ui.defaultSpacing()

                component CommandButton: Button {
                    property string tip
                    enabled: deviceView.ioConnected
                    ToolTip.text: tip
                    ToolTip.delay: 1000
                    ToolTip.visible: hovered
                }

                CommandButton {
                    objectName: "refreshButton"
                    text: qsTr("Refresh")
                    tip: qsTr("Retrieve new telemetry status from station")
                    onClicked: telem.initiateGetTelemetryStatus()
                }
                CommandButton {
                    objectName: "clearCountsButton"
                    text: qsTr("Clear Counts")
                    tip: qsTr("Clears the status and clears the transmission counts")
                    onClicked: telem.checkClearCounts()
                }
                CommandButton {
                    objectName: "transmitNowButton"
                    text: qsTr("Transmit Now")
                    tip: qsTr("Command station to transmit now")
                    onClicked: telem.checkTransmitNow()
                }
                CommandButton {
                    objectName: "showTxDataButton"
                    text: qsTr("Show Tx Data")
                    tip: qsTr("Show the data currently in the transmission buffer")
                    onClicked: telem.checkShowTxData()
                }
                CommandButton {
                    objectName: "listenNowButton"
                    text: qsTr("Listen Now")
                    tip: qsTr("Turn modem on to listen for an hour")
                    onClicked: telem.checkListenNow()
                }
                CommandButton {
                    objectName: "messageCheckButton"
                    text: qsTr("Message Check")
                    tip: qsTr("Check for incoming messages (e.g., SMS or SBD message)")
                    onClicked: telem.initiateMessageCheck()
                }
                CommandButton {
                    objectName: "sendSmsButton"
                    visible: telem.isGprs || telem.isCdma
                    text: qsTr("Send SMS...")
                    tip: qsTr("Have Kyrex send you an SMS message containing its IP address")
                    onClicked: smsLoader.active = true
                }
                CommandButton {
                    objectName: "signalStrengthButton"
                    enabled: deviceView.ioConnected && !stationSettings.isRemote
                    text: qsTr("Signal Strength")
                    tip: qsTr("Show signal strength reported by modem (only available with Serial and WiFi)")
                    onClicked: signalLoader.active = true
                }
            }
        }
    }

    // A choice made in a combo box replaces its binding: every change puts the boxes back on the stored values.
    Connections {
        target: telem
        function onShowTxData() { txDataDlg.open() }
        function onDetailChanged() {
            txModeBox.currentIndex = telem.txModes.indexOf(telem.txMode)
            txProtocolBox.currentIndex = telem.txProtocols.indexOf(telem.txProtocol)
            txFormatBox.currentIndex = telem.txFormats.indexOf(telem.txFormat)
            txAlarmDataBox.currentIndex = telem.txAlarmDataTypes.indexOf(telem.txAlarmData)
            serverBox.currentIndex = telem.serverSelectedIdx
        }
    }

    DateTimePicker { id: timePicker }

    Dialog {
        id: txDataDlg
        objectName: "txDataDlg"
        title: "Quillmar"
        modal: true
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(ui.dpi(5), telem.width)
        height: Math.min(ui.dpi(3), telem.height)
        standardButtons: Dialog.Ok
        ColumnLayout {
            anchors.fill: parent
            Label { text: qsTr("Tx data:") }
            ScrollView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                TextArea {
                    objectName: "txDataText"
                    readOnly: true
                    wrapMode: TextEdit.Wrap
                    text: telem.txData
                }
            }
        }
    }

    Loader {
        id: smsLoader
        objectName: "smsLoader"
        active: false
        source: "qrc:///qml/SendSMSDlg.qml"
        Connections {
            target: smsLoader.item
            function onAccepted() {
                telem.initiateSendSMS(smsLoader.item.value)
                smsLoader.active = false
            }
            function onRejected() { smsLoader.active = false }
        }
    }

    Loader {
        id: signalLoader
        objectName: "signalLoader"
        active: false
        source: "qrc:///qml/KyrexSignalStrengthDlg.qml"
        onStatusChanged: if (status === Loader.Error) active = false
        onLoaded: item.visible = true
        Connections {
            target: signalLoader.item
            ignoreUnknownSignals: true
            function onUnload() { signalLoader.active = false }
        }
    }
}
