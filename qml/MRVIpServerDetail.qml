import QtQuick 2.14
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import Quillmar.Types 1.0

// One server slot (primary or secondary) of an IP transmission, inside its section of the transmission page:
// whether the slot holds a server, and the server's connection, authentication, script paths or MQTT settings.
// Every control shows its property of the editor and writes it back; the editor decides what is stored and
// emits detailChanged, on which every control shows the stored value again.
TMrvIpServer {
    id: server

    // Set by the transmission page (with the slot and the width its section offers): the transmission shown.
    property int transmission: -1

    implicitWidth: content.implicitWidth
    // The laid-out height: reading the layouts' implicit heights would lay them out again inside this binding.
    implicitHeight: content.height

    function follow() { idxTx = transmission; onSetupLoaded() }
    onTransmissionChanged: follow()
    Component.onCompleted: follow()

    // What the page shows follows the type as the type box names it.
    readonly property string shownType: serverType < serverTypes.length ? serverTypes[serverType] : ""
    readonly property bool ftpType: shownType.indexOf("FTP") >= 0
    readonly property bool ftpsType: shownType.indexOf("FTPS") >= 0
    readonly property bool mqttType: shownType.indexOf("MQTT") >= 0
    readonly property int scriptPathLength: isHttp ? 100 : 70

    component FieldLabel: Label {
        wrapMode: Text.Wrap
        Layout.maximumWidth: content.width * 0.4
    }

    component Field: TextField {
        Layout.fillWidth: true
        selectByMouse: true
        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
    }

    // A check box that shows its property again on every change, also when the editor did not take a click.
    component Check: CheckBox {
        property bool value: false
        checked: value
        onValueChanged: checked = value
        Connections { target: server; function onDetailChanged() { checked = value } }
    }

    // A choice by position whose entry follows its property, also when its list is read again.
    component IndexChoice: ComboBox {
        property int value: 0
        Layout.fillWidth: true
        currentIndex: value
        onValueChanged: currentIndex = value
        onModelChanged: currentIndex = value
        Connections { target: server; function onDetailChanged() { currentIndex = value } }
    }

    TextDlg { id: resultsDlg; objectName: "workspaceTestResultsDlg"; preferredWidth: ui.dpi(4); preferredHeight: ui.dpi(5) }
    Connections {
        target: server
        function onShowWorkspaceTestResults() {
            resultsDlg.show(qsTr("Quillmar"), qsTr("Workspace Test Results:"), server.workspaceTestResults)
        }
    }

    Loader { id: pathsLoader; objectName: "ftpCommandPathsLoader" }
    Connections {
        target: pathsLoader.item
        ignoreUnknownSignals: true
        function onClosed() { Qt.callLater(function() { pathsLoader.source = "" }) }
    }

    // A column, not a layout: its height is that of what it shows, also when the settings below grow.
    Column {
        id: content
        width: server.width
        spacing: ui.defaultSpacing()

        Check {
            objectName: "serverEnabledBox"
            text: server.idxTxServer === 0 ? qsTr("Enable primary server") : qsTr("Enable secondary server")
            visible: server.idxTxServer !== 0 || !server.serverEnabled
            value: server.serverEnabled
            onClicked: server.serverEnabled = checked
        }

        ColumnLayout {
            objectName: "serverSettings"
            visible: server.serverEnabled
            width: content.width
            spacing: ui.defaultSpacing()

            GridLayout {
                columns: 2
                Layout.fillWidth: true
                FieldLabel { text: qsTr("Server name:") }
                Field {
                    objectName: "serverNameField"
                    text: server.serverName
                    onEditingFinished: server.serverName = text
                }
                FieldLabel { text: qsTr("Redundancy mode:"); visible: server.idxTxServer === 1 }
                IndexChoice {
                    objectName: "redundancyBox"
                    visible: server.idxTxServer === 1
                    model: server.redundancyModes
                    value: server.redundancyMode
                    onActivated: server.redundancyMode = index
                }
            }

            GroupBox {
                title: qsTr("Connection")
                Layout.fillWidth: true
                GridLayout {
                    columns: 2
                    anchors.fill: parent
                    FieldLabel { text: qsTr("Server type:") }
                    IndexChoice {
                        objectName: "serverTypeBox"
                        model: server.serverTypes
                        value: server.serverType
                        onActivated: server.serverType = index
                    }
                    FieldLabel { text: qsTr("Server address:") }
                    Field {
                        objectName: "addressField"
                        text: server.address
                        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase | Qt.ImhUrlCharactersOnly
                        onEditingFinished: server.address = text
                    }
                    // The number fields (port, timeout, workspace number) take any text and no length limit: the
                    // editor reads it and refuses what is no number in range with a message, where a keystroke
                    // filter or a cut would silently make "1e9" into 19 or "123456" into 12345.
                    FieldLabel { text: qsTr("Server port:") }
                    Field {
                        id: portField
                        objectName: "portField"
                        text: server.port
                        inputMethodHints: Qt.ImhDigitsOnly
                        onEditingFinished: server.enterPort(text)
                    }
                    FieldLabel { text: qsTr("Timeout (sec):") }
                    Field {
                        objectName: "timeoutField"
                        text: server.timeout
                        inputMethodHints: Qt.ImhDigitsOnly
                        onEditingFinished: server.timeout = text
                    }
                    FieldLabel { text: qsTr("Filename:"); visible: server.ftpType }
                    Field {
                        objectName: "ftpFilenameField"
                        visible: server.ftpType
                        text: server.ftpFilename
                        onEditingFinished: server.ftpFilename = text
                    }
                    FieldLabel {
                        text: qsTr("Active FTP:")
                        visible: server.ftpType && !server.ftpsType && server.supportsActiveFtp
                    }
                    Check {
                        objectName: "activeFtpBox"
                        visible: server.ftpType && !server.ftpsType && server.supportsActiveFtp
                        value: server.activeFtp
                        onClicked: server.activeFtp = checked
                    }
                    FieldLabel { text: qsTr("Data path:"); visible: server.ftpType }
                    Field {
                        objectName: "ftpDataPathField"
                        visible: server.ftpType
                        text: server.dataPath
                        onEditingFinished: server.dataPath = text
                    }
                    Check {
                        objectName: "ftpCommandPathsBox"
                        visible: server.ftpType
                        text: qsTr("FTP command paths")
                        value: server.ftpCommandPathsEnabled
                        onClicked: server.ftpCommandPathsEnabled = checked
                    }
                    Button {
                        objectName: "viewPathsButton"
                        visible: server.ftpType
                        enabled: server.ftpCommandPathsEnabled
                        text: qsTr("View Paths...")
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Display FTP command paths")
                        onClicked: {
                            pathsLoader.setSource("qrc:///qml/MRVFtpCommandPathsDlg.qml", {
                                parent: Overlay.overlay,
                                commandPath: server.commandPath,
                                ackPath: server.ackPath,
                                configurationPath: server.configurationPath,
                                firmwarePath: server.firmwarePath,
                                alarmPath: server.alarmPath
                            })
                            if (pathsLoader.item)
                                pathsLoader.item.open()
                        }
                    }
                }
            }

            GroupBox {
                title: qsTr("Authentication:")
                Layout.fillWidth: true
                GridLayout {
                    columns: 2
                    anchors.fill: parent
                    Check {
                        id: basicAuthBox
                        objectName: "basicAuthBox"
                        Layout.columnSpan: 2
                        visible: !server.ftpType && !server.mqttType
                        text: qsTr("Enable basic authentication")
                        value: server.isBasicAuth
                        onClicked: server.isBasicAuth = checked
                    }
                    FieldLabel { text: qsTr("User name:") }
                    Field {
                        objectName: "userNameField"
                        enabled: server.isBasicAuth || server.ftpType
                        text: server.userName
                        onEditingFinished: server.userName = text
                    }
                    FieldLabel { text: server.mqttType ? qsTr("Private key:") : qsTr("Password:") }
                    RowLayout {
                        Layout.fillWidth: true
                        Field {
                            id: passwordField
                            objectName: "passwordField"
                            enabled: server.isBasicAuth || server.ftpType
                            text: server.password
                            echoMode: server.showPassword && enabled ? TextInput.Normal : TextInput.Password
                            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase | Qt.ImhSensitiveData
                            onEditingFinished: server.password = text
                        }
                        Image {
                            objectName: "showPasswordImage"
                            source: "qrc:///Images/PasswordEyeball.png"
                            fillMode: Image.PreserveAspectFit
                            opacity: passwordField.enabled ? 1 : 0.4
                            Layout.preferredHeight: passwordField.height * 0.8
                            Layout.preferredWidth: passwordField.height * 0.8
                            MouseArea {
                                anchors.fill: parent
                                enabled: passwordField.enabled
                                onClicked: server.showPassword = !server.showPassword
                            }
                        }
                    }
                }
            }

            GroupBox {
                objectName: "scriptPaths"
                title: qsTr("Script Paths")
                visible: !server.ftpType && !server.mqttType
                Layout.fillWidth: true
                GridLayout {
                    columns: 2
                    anchors.fill: parent
                    Check {
                        objectName: "corvane3NetBox"
                        Layout.columnSpan: 2
                        text: qsTr("Plovex Corvane 3 Net Server")
                        value: server.isCorvane3Net
                        onClicked: server.isCorvane3Net = checked
                    }
                    FieldLabel { text: qsTr("Data:"); visible: !server.isCorvane3Net }
                    Field {
                        objectName: "dataPathField"
                        visible: !server.isCorvane3Net
                        text: server.dataPath
                        onEditingFinished: server.dataPath = text
                    }
                    FieldLabel { text: qsTr("Command:"); visible: !server.isCorvane3Net }
                    Field {
                        visible: !server.isCorvane3Net
                        text: server.commandPath
                        onEditingFinished: server.commandPath = text
                    }
                    FieldLabel { text: qsTr("Acknowledge:"); visible: !server.isCorvane3Net }
                    Field {
                        visible: !server.isCorvane3Net
                        text: server.ackPath
                        onEditingFinished: server.ackPath = text
                    }
                    FieldLabel { text: qsTr("Configuration:"); visible: !server.isCorvane3Net }
                    Field {
                        visible: !server.isCorvane3Net
                        text: server.configurationPath
                        onEditingFinished: server.configurationPath = text
                    }
                    FieldLabel { text: qsTr("Alarm:"); visible: !server.isCorvane3Net }
                    Field {
                        visible: !server.isCorvane3Net
                        text: server.alarmPath
                        onEditingFinished: server.alarmPath = text
                    }

                    FieldLabel { text: qsTr("Workspace Type:"); visible: server.isCorvane3Net }
                    IndexChoice {
                        objectName: "workspaceTypeBox"
                        visible: server.isCorvane3Net
                        model: server.cv3nWorkspaceTypes
                        value: server.cv3nWorkspaceType
                        onActivated: server.cv3nWorkspaceType = index
                    }
                    FieldLabel {
                        visible: server.isCorvane3Net && server.cv3nWorkspaceType !== 0
                        text: server.cv3nWorkspaceTypes[server.cv3nWorkspaceType] + ":"
                    }
                    Item {
                        visible: server.isCorvane3Net && server.cv3nWorkspaceType !== 0
                        Layout.fillWidth: true
                        implicitHeight: idField.implicitHeight
                        Field {
                            id: idField
                            objectName: "workspaceIdField"
                            anchors.fill: parent
                            visible: server.cv3nWorkspaceType === 2
                            text: server.cv3nWorkspaceIdent
                            onEditingFinished: server.cv3nWorkspaceIdent = text
                        }
                        Field {
                            objectName: "workspaceNumberField"
                            anchors.fill: parent
                            visible: server.cv3nWorkspaceType === 1
                            text: server.cv3nWorkspaceIdent
                            inputMethodHints: Qt.ImhDigitsOnly
                            onVisibleChanged: if (visible) text = Qt.binding(function() { return server.cv3nWorkspaceIdent })
                            onEditingFinished: server.cv3nWorkspaceIdent = text
                        }
                    }
                    Flow {
                        Layout.columnSpan: 2
                        Layout.fillWidth: true
                        visible: server.isCorvane3Net
                        spacing: ui.defaultSpacing()
                        Check {
                            objectName: "dataEnabledBox"
                            text: qsTr("Data:")
                            value: server.dataPathEnabled
                            onClicked: server.dataPathEnabled = checked
                        }
                        Check {
                            objectName: "alarmEnabledBox"
                            text: qsTr("Alarms:")
                            value: server.alarmPathEnabled
                            onClicked: server.alarmPathEnabled = checked
                        }
                        Check {
                            objectName: "commandEnabledBox"
                            text: qsTr("Commands:")
                            value: server.commandPathEnabled
                            onClicked: server.commandPathEnabled = checked
                        }
                    }
                    Button {
                        objectName: "workspaceTestButton"
                        Layout.columnSpan: 2
                        visible: server.isCorvane3Net
                        enabled: portField.text !== "" && server.address !== "" && !server.workspaceTestRunning
                        text: qsTr("Test")
                        onClicked: server.testCv3Workspace()
                    }
                }
            }

            GroupBox {
                objectName: "mqttSettings"
                title: qsTr("MQTT Settings")
                visible: server.mqttType
                Layout.fillWidth: true
                // Short labels that do not wrap: wrapping ones here made the grid lay itself out over and over.
                GridLayout {
                    columns: 2
                    anchors.fill: parent
                    Label { text: qsTr("Client ID:") }
                    Field {
                        objectName: "clientIdField"
                        text: server.clientID
                        onEditingFinished: server.clientID = text
                    }
                    Label { text: qsTr("Topic data:") }
                    Field {
                        text: server.topicData
                        onEditingFinished: server.topicData = text
                    }
                    Label { text: qsTr("Topic Command:") }
                    Field {
                        text: server.topicCommand
                        onEditingFinished: server.topicCommand = text
                    }
                    Label { text: qsTr("SAS resource:") }
                    Field {
                        text: server.sasToken
                        onEditingFinished: server.sasToken = text
                    }
                }
            }
        }
    }
}
