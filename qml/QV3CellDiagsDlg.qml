import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Dialogs 1.3
import QtQuick.Layouts 1.12
import Quillmar.Types 1.0

// The cellular diagnostics: the station's cell status polled about once a second, its signal charted, and an
// SMS the station sends to a number the technician enters (SendSMSDlg.qml). Loaded by the transmission page, shown
// by making it visible, unloaded on unload().
Dialog {
    id: dlg
    objectName: "cellDiagsDlg"
    title: qsTr("Cell Diagnostics")
    modality: Qt.ApplicationModal

    property alias diags: diags
    property bool unloadSent: false
    signal unload()

    readonly property bool connected: typeof deviceView !== "undefined" && deviceView !== null
                                      && deviceView.ioConnected === true

    onVisibleChanged: {
        if (visible) {
            startStopButton.forceActiveFocus()
            diags.onShow()
        } else {
            diags.onHide()
            if (!unloadSent) {
                unloadSent = true
                dlg.unload()
            }
        }
    }

    contentItem: Rectangle {
        implicitWidth: app.isMobile() ? ui.getMainWindowWidth() : ui.dpi(7.0)
        implicitHeight: app.isMobile() ? ui.getMainWindowHeight() : ui.dpi(5.5)
        color: "white"
        Keys.onPressed: {
            if (event.key === Qt.Key_Escape || event.key === Qt.Key_Back) {
                event.accepted = true
                dlg.close()
            }
        }
        MouseArea { anchors.fill: parent; onPressed: Qt.inputMethod.hide() }

        TQV3CellDiags {
            id: diags
            objectName: "cellDiags"
            anchors.fill: parent
            anchors.margins: ui.defaultMargin()

            QV3RadioDiagsPage {
                anchors.fill: parent
                statusLabel: qsTr("Cell status:")
                signalLabel: qsTr("Cell signal strength:")
                statusText: diags.status
                chart: SignalStrength { anchors.fill: parent; anchors.margins: 1 }

                Button {
                    id: startStopButton
                    objectName: "startStopButton"
                    text: diags.autoUpdate ? qsTr("Stop Update") : qsTr("Start Update")
                    enabled: dlg.connected
                    ToolTip.visible: hovered
                    ToolTip.delay: 1000
                    ToolTip.text: qsTr("Start/stop cell status update")
                    onClicked: diags.onStartStop()
                }
                Button {
                    objectName: "sendSmsButton"
                    text: qsTr("Send SMS")
                    enabled: dlg.connected
                    ToolTip.visible: hovered
                    ToolTip.delay: 1000
                    ToolTip.text: qsTr("Command logger to send an SMS message")
                    onClicked: {
                        smsDlgLoader.active = true
                        smsDlgLoader.item.visible = true
                    }
                }
                Button {
                    visible: app.isMobile()
                    text: qsTr("Close")
                    ToolTip.visible: hovered
                    ToolTip.delay: 1000
                    ToolTip.text: qsTr("Close this window")
                    onClicked: dlg.close()
                }
            }

            CmdClientDlg { }

            Loader {
                id: smsDlgLoader
                objectName: "smsDlgLoader"
                active: false
                source: "qrc:///qml/SendSMSDlg.qml"
            }
            Connections {
                target: smsDlgLoader.item
                function onAccepted() {
                    var number = smsDlgLoader.item.phoneNumber
                    smsDlgLoader.active = false
                    diags.onSendSms(number)
                }
                function onRejected() { smsDlgLoader.active = false }
            }
        }
    }
}
