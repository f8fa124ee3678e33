import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Dialogs 1.3
import QtQuick.Layouts 1.12
import Quillmar.Types 1.0

// The Iridium diagnostics: the station's Iridium status polled about once a second, its signal charted, and a
// check for incoming messages. Loaded by the transmission page, shown by making it visible, unloaded on unload().
Dialog {
    id: dlg
    objectName: "iridiumDiagsDlg"
    title: qsTr("Iridium Diagnostics")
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

        TQv3IridiumDiags {
            id: diags
            objectName: "iridiumDiags"
            anchors.fill: parent
            anchors.margins: ui.defaultMargin()

            QV3RadioDiagsPage {
                anchors.fill: parent
                statusLabel: qsTr("Iridium status:")
                signalLabel: qsTr("Iridium signal strength:")
                statusText: diags.status
                chart: SignalStrength { anchors.fill: parent; anchors.margins: 1 }

                Button {
                    id: startStopButton
                    objectName: "startStopButton"
                    text: diags.autoUpdate ? qsTr("Stop Update") : qsTr("Start Update")
                    enabled: dlg.connected
                    ToolTip.visible: hovered
                    ToolTip.delay: 1000
                    ToolTip.text: qsTr("Start/stop iridium status update")
                    onClicked: diags.onStartStop()
                }
                Button {
                    objectName: "messageCheckButton"
                    text: qsTr("Message Check")
                    enabled: dlg.connected
                    ToolTip.visible: hovered
                    ToolTip.delay: 1000
                    ToolTip.text: qsTr("Command station to check for incoming messages via Iridium")
                    onClicked: diags.onMessageCheck()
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
        }
    }
}
