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

    property var smsLoader: null

    function pageSmsLoader() {
        if (typeof deviceView === "undefined" || deviceView === null)
            return null
        for (var i = 0; i < deviceView.children.length; ++i) {
            if (deviceView.children[i].objectName === "sendSmsLoader")
                return deviceView.children[i]
        }
        return null
    }

    function openSmsDialog() {
        smsLoader = pageSmsLoader() || ownSmsLoader
        smsLoader.active = true
        if (!smsLoader.item)
            return
        smsConnections.target = smsLoader.item
        smsLoader.item.open()
    }

    function closeSmsDialog() {
        smsConnections.target = null
        if (smsLoader)
            smsLoader.active = false
        smsLoader = null
    }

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
                    onClicked: dlg.openSmsDialog()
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

            // The SMS dialog is a popup of the device page (it cannot open inside this dialog's window); a page
            // without one (a test harness) gets this dialog's own.
            Loader {
                id: ownSmsLoader
                objectName: "smsDlgLoader"
                active: false
                source: "qrc:///qml/SendSMSDlg.qml"
            }
            Connections {
                id: smsConnections
                target: null
                ignoreUnknownSignals: true
                function onAccepted() {
                    var number = smsConnections.target.value
                    dlg.closeSmsDialog()
                    diags.onSendSms(number)
                }
                function onRejected() { dlg.closeSmsDialog() }
            }
        }
    }
}
