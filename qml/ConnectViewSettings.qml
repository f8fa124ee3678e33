import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12

// How the selected station is reached: connect type and the settings of that type, and what to fetch on connect.
Item {
    id: settingsSection
    objectName: "connectViewSettings"
    implicitHeight: grid.implicitHeight

    readonly property string type: connectView.connectType
    readonly property bool isMRV: connectView.stationModel ? connectView.stationModel.isMRV : false
    readonly property bool aloneOnStack: !connectView.StackView.view || connectView.StackView.view.depth === 1
    readonly property int labelWidth: width < ui.dpi(4) ? Math.max(ui.dpi(0.9), 80) : Math.max(ui.dpi(1.25), 110)

    function is(t) { return type === qsTranslate("TConnectSettings", t) }

    // What picking a connect type (or a type change) means for the scanner and the port lists.
    function followType(startScan) {
        if (is("Serial")) {
            connectView.serialPortsChanged()
        } else if (is("USB")) {
            connectView.usbDevicesChanged()
        } else if (is("BLE")) {
            rescanTimer.restart()
            if (startScan && !connectView.bleScanActive)
                connectView.onStartStopBleScan()
        } else if (connectView.bleScanActive) {
            connectView.onStartStopBleScan()
        }
    }

    function updateWifiWarning() {
        connectView.wiFiConnectWarning = is("Station Wi-Fi") && !app.isConnectedToStationWiFi()
    }

    Connections {
        target: connectView
        function onStationTypeChanged() { settingsSection.followType(settingsSection.aloneOnStack) }
        function onBleScanCompleted() { foundLabel.opacity = 1; fadeOut.restart() }
        function onSettingsChanged() {
            if (connectView.bleScanActive && !settingsSection.is("BLE"))
                connectView.onStartStopBleScan()
            setupCheck.checked = connectView.getSetupOnConnect || !connectView.isRemote
            recentCheck.checked = connectView.getRecentDataOnConnect
            settingsSection.readFields(false)
        }
        // Another station: every field shows its values, also the one being typed in (its text has been
        // written to the station it was typed for already).
        function onCurrentRecordChanged() { settingsSection.readFields(true) }
        // The fields written when editing ends (Enter, focus leaving) give their text now.
        function onFlushEdits() { settingsSection.writeFields() }
    }

    // Fields follow the selected station; while the user is typing in one, it keeps the typed text unless
    // another station became current.
    function readFields(all) {
        if (all || !hostField.activeFocus) hostField.text = connectView.tcpipHost
        if (all || !portField.activeFocus) portField.text = connectView.tcpipPort
        if (all || !userField.activeFocus) userField.text = connectView.redirUserName
        if (all || !passwordField.activeFocus) passwordField.text = connectView.redirPassword
        if (all || !relayStationBox.activeFocus) relayStationBox.editText = connectView.redirStationName
        if (all || !serialBox.activeFocus) serialBox.editText = connectView.serialPort
        if (all || !usbBox.activeFocus) usbBox.editText = connectView.usbDevice
    }

    function writeFields() {
        if (passwordField.text !== connectView.redirPassword) connectView.redirPassword = passwordField.text
        if (relayStationBox.editText !== connectView.redirStationName) connectView.redirStationName = relayStationBox.editText
        if (serialBox.visible && serialBox.editText !== connectView.serialPort) connectView.serialPort = serialBox.editText
        if (usbBox.visible && usbBox.editText !== connectView.usbDevice) connectView.usbDevice = usbBox.editText
        portField.commit()
    }

    Timer {
        id: wifiTimer
        interval: 500
        repeat: true
        running: settingsSection.is("Station Wi-Fi")
        triggeredOnStart: true
        onRunningChanged: if (!running) connectView.wiFiConnectWarning = false
        onTriggered: {
            settingsSection.updateWifiWarning()
            connectView.wifiTimerChanged()
        }
    }

    Timer {
        id: rescanTimer
        interval: 600000
        repeat: true
        running: !connectView.bleScanActive && settingsSection.is("BLE") && settingsSection.aloneOnStack
        onTriggered: if (!connectView.unacknowledgedBleScanError) connectView.onStartStopBleScan()
    }

    GridLayout {
        id: grid
        width: parent.width
        columns: 2
        columnSpacing: ui.defaultMargin() * 2
        rowSpacing: ui.defaultSpacing() * 2

        Label { id: typeLabel; text: qsTr("Connect type:"); Layout.preferredWidth: settingsSection.labelWidth; font.pixelSize: ui.pointsToPixels(10) }
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 60
            ComboBox {
                id: connectTypeBox
                objectName: "connectTypeBox"
                Layout.fillWidth: true
                Layout.preferredWidth: 60
                model: connectView.connectTypes
                enabled: !settingsSection.is("BLE")
                currentIndex: model.indexOf(connectView.connectType)
                onActivated: {
                    connectView.connectType = textAt(index)
                    settingsSection.followType(true)
                }
                Connections {
                    target: connectView
                    function onSettingsChanged() { connectTypeBox.currentIndex = connectTypeBox.model.indexOf(connectView.connectType) }
                    function onConnectTypesChanged() { connectTypeBox.currentIndex = connectTypeBox.model.indexOf(connectView.connectType) }
                }
            }
            Button {
                text: "..."
                visible: settingsSection.is("Modem")
                onClicked: {
                    var c = Qt.createComponent("qrc:///qml/ModemSettingsDlg.qml")
                    if (c.status === Component.Ready) {
                        var dlg = c.createObject(mainWindow)
                        if (!dlg)
                            return
                        dlg.visibleChanged.connect(function () { if (!dlg.visible) dlg.destroy() })
                        dlg.open()
                    }
                }
            }
        }

        // TCP/IP
        Label { text: qsTr("Host:"); visible: !settingsSection.isMRV; enabled: settingsSection.is("TCP/IP"); font.pixelSize: ui.pointsToPixels(10) }
        TextField {
            id: hostField
            objectName: "hostField"
            Layout.fillWidth: true
            Layout.preferredWidth: 60
            visible: !settingsSection.isMRV
            enabled: settingsSection.is("TCP/IP")
            opacity: enabled ? 1 : 0.5
            selectByMouse: true
            inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
            text: connectView.tcpipHost
            // Written as it is typed: Connect follows at once, and no text waits for a focus change.
            onTextEdited: connectView.tcpipHost = text
        }
        Label { text: qsTr("IP port:"); visible: !settingsSection.isMRV; enabled: settingsSection.is("TCP/IP"); font.pixelSize: ui.pointsToPixels(10) }
        TextField {
            id: portField
            objectName: "portField"
            Layout.preferredWidth: ui.dpi(1.0)
            visible: !settingsSection.isMRV
            enabled: settingsSection.is("TCP/IP")
            opacity: enabled ? 1 : 0.5
            selectByMouse: true
            inputMethodHints: Qt.ImhDigitsOnly
            // Any text, and no cap on its length: what is no port from 0 to 65535 is refused with a message when
            // editing ends, never cut or filtered to fit.
            text: connectView.tcpipPort
            function commit() {
                if (text !== String(connectView.tcpipPort) && !connectView.setPortText(text))
                    text = connectView.tcpipPort
            }
            onEditingFinished: commit()
        }

        // Serial and modem
        Label { text: qsTr("COM port:"); visible: !settingsSection.is("USB") && !settingsSection.is("BLE"); enabled: settingsSection.is("Serial") || settingsSection.is("Modem"); font.pixelSize: ui.pointsToPixels(10) }
        ComboBox {
            id: serialBox
            objectName: "serialPortBox"
            Layout.fillWidth: true
            Layout.preferredWidth: 60
            visible: !settingsSection.is("USB") && !settingsSection.is("BLE")
            enabled: settingsSection.is("Serial") || settingsSection.is("Modem")
            opacity: enabled ? 1 : 0.5
            editable: true
            model: connectView.serialPorts
            editText: connectView.serialPort
            onAccepted: connectView.serialPort = editText
            onActivated: connectView.serialPort = textAt(index)
        }

        // USB
        Label { text: qsTr("Device:"); visible: settingsSection.is("USB"); font.pixelSize: ui.pointsToPixels(10) }
        ComboBox {
            id: usbBox
            Layout.fillWidth: true
            Layout.preferredWidth: 60
            visible: settingsSection.is("USB")
            editable: true
            model: connectView.usbDevices
            editText: connectView.usbDevice
            onAccepted: connectView.usbDevice = editText
            onActivated: connectView.usbDevice = textAt(index)
        }

        // Bluetooth LE
        Label { id: bleLabel; text: qsTr("Device:"); visible: settingsSection.is("BLE"); font.pixelSize: ui.pointsToPixels(10) }
        GridLayout {
            id: bleRow
            Layout.fillWidth: true
            Layout.preferredWidth: 60
            visible: settingsSection.is("BLE")
            // The room of the field column, taken from the section's width (the row's own width follows its
            // columns, and would flip them back and forth).
            readonly property real room: settingsSection.width - grid.columnSpacing
                                         - Math.max(settingsSection.labelWidth, typeLabel.implicitWidth, bleLabel.implicitWidth)
            // The scan button goes below the device list where beside it the list could not show a device's
            // name whole.
            columns: room >= bleBox.fittingWidth + scanButton.implicitWidth + bleBox.height + 2 * columnSpacing ? 3 : 1
            FittingComboBox {
                id: bleBox
                objectName: "bleDeviceBox"
                Layout.fillWidth: true
                Layout.preferredWidth: 60
                model: connectView.bleDevices
                currentIndex: model.indexOf(connectView.bleDevice)
                onActivated: connectView.bleDevice = textAt(index)
            }
            BusyIndicator {
                running: connectView.bleScanActive
                visible: running
                Layout.preferredHeight: bleBox.height
                Layout.preferredWidth: bleBox.height
            }
            Button {
                id: scanButton
                objectName: "scanButton"
                text: connectView.bleScanActive ? qsTr("Stop Scan") : qsTr("Start Scan")
                onClicked: connectView.onStartStopBleScan()
            }
        }
        Item { visible: foundLabel.visible; width: 1; height: 1 } // keeps the count in the field column
        Label {
            id: foundLabel
            visible: settingsSection.is("BLE") && !connectView.bleScanActive && opacity > 0
            opacity: 0
            text: connectView.bleFoundDevicesCount + " " + (connectView.bleFoundDevicesCount === 1 ? qsTr("device") : qsTr("devices")) + " " + qsTr("found")
            color: ui.colorMediumGray()
            NumberAnimation on opacity { id: fadeOut; running: false; from: 1; to: 0; duration: 60000 }
        }
        // Why a scan finds nothing on this computer (no Bluetooth adapter): stated here, it stays.
        Item { visible: scanNoteLabel.visible; width: 1; height: 1 }
        Label {
            id: scanNoteLabel
            objectName: "bleScanNoteLabel"
            Layout.fillWidth: true
            Layout.preferredWidth: 60
            visible: settingsSection.is("BLE") && !connectView.bleScanActive && connectView.bleScanNote !== ""
            text: connectView.bleScanNote
            wrapMode: Text.Wrap
            color: ui.colorMediumGray()
        }

        // Rirovazide
        Label { text: qsTr("User name:"); visible: !settingsSection.isMRV; enabled: settingsSection.is("Rirovazide"); font.pixelSize: ui.pointsToPixels(10) }
        TextField {
            id: userField
            objectName: "relayUserField"
            Layout.fillWidth: true
            Layout.preferredWidth: 60
            visible: !settingsSection.isMRV
            enabled: settingsSection.is("Rirovazide")
            opacity: enabled ? 1 : 0.5
            selectByMouse: true
            // Both account fields take any text: a character the relay's login cannot carry is refused with a
            // message, never left out.
            text: connectView.redirUserName
            onTextEdited: connectView.redirUserName = text
        }
        Label { text: qsTr("Password:"); visible: !settingsSection.isMRV; enabled: settingsSection.is("Rirovazide"); font.pixelSize: ui.pointsToPixels(10) }
        TextField {
            id: passwordField
            objectName: "relayPasswordField"
            Layout.fillWidth: true
            Layout.preferredWidth: 60
            visible: !settingsSection.isMRV
            enabled: settingsSection.is("Rirovazide")
            opacity: enabled ? 1 : 0.5
            echoMode: TextInput.Password
            text: connectView.redirPassword
            onEditingFinished: {
                var typed = text
                if (typed === connectView.redirPassword)
                    return
                connectView.redirPassword = typed
                if (connectView.redirPassword !== typed)
                    return // refused, and said why
                // Decided once the event that ended the editing is through: when that was a press on "Update
                // Station Names", its click starts the update, and starting one here would make that click
                // cancel it (leaving the relay's greeting unanswered).
                Qt.callLater(function() {
                    if (!updateNamesButton.pressed && userField.text !== "" && connectView.redirPassword !== ""
                            && !connectView.redirUpdateActive)
                        connectView.onBtnGetStationNames()
                })
            }
        }
        Label { text: qsTr("Station name:"); visible: !settingsSection.isMRV; enabled: settingsSection.is("Rirovazide"); font.pixelSize: ui.pointsToPixels(10) }
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 60
            visible: !settingsSection.isMRV
            enabled: settingsSection.is("Rirovazide")
            opacity: enabled ? 1 : 0.5
            ComboBox {
                id: relayStationBox
                objectName: "relayStationBox"
                Layout.fillWidth: true
                Layout.preferredWidth: 60
                editable: true
                model: connectView.redirStationNames
                editText: connectView.redirStationName
                onAccepted: connectView.redirStationName = editText
                onActivated: connectView.redirStationName = textAt(index)
            }
        }
        // Its own row across the whole width: the label is long in some languages.
        Button {
            id: updateNamesButton
            objectName: "updateNamesButton"
            Layout.columnSpan: 2
            Layout.alignment: Qt.AlignRight
            visible: !settingsSection.isMRV
            enabled: settingsSection.is("Rirovazide")
            text: connectView.redirUpdateActive ? qsTr("Cancel Update") : qsTr("Update Station Names")
            onClicked: connectView.onBtnGetStationNames()
        }

        // Options, across the whole width. The width of their wrapped labels comes from outside the layout, so
        // that their height does not feed back into it.
        ColumnLayout {
            Layout.columnSpan: 2
            Layout.preferredWidth: settingsSection.width
            spacing: 0
            ConnectViewCheckBox {
                id: setupCheck
                objectName: "setupOnConnectCheck"
                Layout.preferredWidth: settingsSection.width
                visible: connectView.isRemote
                // One wording for every station: a new one's setup is read the same way as a saved one's.
                text: qsTr("Check setup on connect")
                checked: connectView.getSetupOnConnect || !connectView.isRemote
                onToggled: connectView.getSetupOnConnect = checked
            }
            ConnectViewCheckBox {
                id: recentCheck
                objectName: "recentDataCheck"
                Layout.preferredWidth: settingsSection.width
                text: qsTr("Get recent data on connect")
                checked: connectView.getRecentDataOnConnect
                onToggled: connectView.getRecentDataOnConnect = checked
            }
        }
    }
}
