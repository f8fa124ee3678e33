import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import Quillmar.Types 1.0

// SDI-12 commands through the station to the sensors on its bus, their history, the seconds since the last
// reply, and the bus scan. Wrapped by SDI12Dlg.qml. The page carries its own command progress box.
TSDI12 {
    id: sdi12

    readonly property bool linkUp: typeof deviceView !== "undefined" && deviceView !== null
                                   && deviceView.ioConnected === true
    // Where the SDI-12 standard is published.
    property string standardSite: "https://www.sdi-12.org"

    implicitHeight: content.implicitHeight

    property bool completed: false
    Component.onCompleted: {
        completed = true
        if (visible)
            onShow()
    }
    onVisibleChanged: {
        if (!completed)
            return
        if (visible) {
            onShow()
            history.text = ""
        } else {
            onHide()
        }
    }
    onActiveFocusChanged: if (activeFocus) sendButton.forceActiveFocus()
    onSdi12ResponseAvailable: history.insert(history.length, s)

    ColumnLayout {
        id: content
        anchors.fill: parent
        spacing: ui.defaultSpacing()

        GridLayout {
            id: input
            Layout.fillWidth: true
            enabled: !sdi12.isFindActive
            // Send beside the fields only while both fit (the RS-485 row runs wide): else below them.
            columns: sdi12.width >= fields.implicitWidth + columnSpacing + sendButton.implicitWidth ? 2 : 1
            columnSpacing: ui.defaultSpacing()

            GridLayout {
                id: fields
                columns: 2
                rowSpacing: ui.defaultSpacing()
                columnSpacing: ui.defaultSpacing()

                Label {
                    text: qsTr("Port:")
                    visible: sdi12.showsPort
                }
                ComboBox {
                    id: portBox
                    objectName: "portBox"
                    visible: sdi12.showsPort
                    editable: true
                    model: sdi12.ports
                    Layout.preferredWidth: metrics.averageCharacterWidth * 15 + indicator.width
                    onPressedChanged: if (pressed) Qt.inputMethod.hide()
                }

                Label { text: qsTr("Address:") }
                ComboBox {
                    id: addressBox
                    objectName: "addressBox"
                    editable: true
                    model: sdi12.sdi12Addresses
                    Layout.preferredWidth: metrics.averageCharacterWidth * 15 + indicator.width
                    Component.onCompleted: editText = sdi12.sdi12Address
                    onActivated: sdi12.sdi12Address = editText
                    onActiveFocusChanged: if (!activeFocus) sdi12.sdi12Address = editText
                    onPressedChanged: if (pressed) Qt.inputMethod.hide()
                }

                Label { text: qsTr("Command:") }
                ComboBox {
                    id: commandBox
                    objectName: "commandBox"
                    editable: true
                    model: sdi12.sdi12Commands
                    Layout.preferredWidth: metrics.averageCharacterWidth * 15 + indicator.width
                    Component.onCompleted: editText = sdi12.sdi12Command
                    onActivated: sdi12.sdi12Command = textAt(index)
                    onActiveFocusChanged: if (!activeFocus) sdi12.sdi12Command = editText
                    onPressedChanged: if (pressed) Qt.inputMethod.hide()
                }

                Label {
                    text: qsTr("SDI-12 Over RS-485:")
                    visible: sdi12.showsRs485
                }
                CheckBox {
                    objectName: "rs485Check"
                    visible: sdi12.showsRs485
                    checked: sdi12.sdi12OverRS485
                    onToggled: sdi12.sdi12OverRS485 = checked
                }
            }

            Button {
                id: sendButton
                objectName: "sendButton"
                text: qsTr("Send")
                enabled: sdi12.linkUp && !sdi12.isFindActive
                ToolTip.visible: hovered
                ToolTip.delay: 1000
                ToolTip.text: qsTr("Sends the command to the SDI-12 device at the indicated address")
                onPressed: Qt.inputMethod.hide()
                onClicked: {
                    // Taking the focus makes the boxes write what was typed.
                    forceActiveFocus()
                    sdi12.onButtonSend(portBox.editText)
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Label {
                Layout.fillWidth: true
                text: qsTr("SDI-12 history:")
            }
            Label {
                objectName: "elapsedLabel"
                font.pixelSize: ui.pointsToPixels(8)
                visible: sdi12.isElapsedTimeActive
                text: sdi12.elapsedTime
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 50
            color: "white"
            border.color: "gray"
            border.width: 1

            ScrollView {
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                TextArea {
                    id: history
                    objectName: "sdi12History"
                    readOnly: true
                    wrapMode: TextEdit.WrapAnywhere
                    font.family: app.isAndroid() ? "droid sans mono" : "courier new"
                    background: null
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: ui.defaultSpacing()
            Button {
                objectName: "findButton"
                text: app.isMobile() ? (sdi12.isFindActive ? qsTr("Stop") : qsTr("Find"))
                                     : (sdi12.isFindActive ? qsTr("Stop Find") : qsTr("Find Devices"))
                enabled: sdi12.linkUp
                ToolTip.visible: hovered
                ToolTip.delay: 1000
                ToolTip.text: qsTr("Searches SDI-12 bus for devices by sending identity commands to all addresses")
                onPressed: Qt.inputMethod.hide()
                onClicked: sdi12.onButtonFindDevices(portBox.editText)
            }
            Button {
                objectName: "clearButton"
                text: qsTr("Clear")
                ToolTip.visible: hovered
                ToolTip.delay: 1000
                ToolTip.text: qsTr("Clears the SDI-12 command history, above")
                onPressed: Qt.inputMethod.hide()
                onClicked: {
                    history.text = ""
                    sdi12.stopElapsedTimer()
                }
            }
        }

        Text {
            color: "blue"
            font.underline: true
            font.pixelSize: ui.pointsToPixels(8)
            text: sdi12.standardSite
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: Qt.openUrlExternally(sdi12.standardSite)
            }
        }
    }

    FontMetrics {
        id: metrics
        font: addressBox.font
    }

    CmdClientDlg {
        id: cmdClientDlg
        z: 50
    }
}
