import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Dialogs 1.3
import QtQuick.Layouts 1.12
import Quillmar.Types 1.0

// The signal strength a Kyrex-family station's modem reports, charted while the dialog shows. The Kyrex telemetry
// page loads it on its "Signal Strength" button, shows it and unloads it on unload().
Dialog {
    id: dlg
    objectName: "kyrexSignalStrengthDlg"
    title: qsTr("Signal Strength")
    modality: Qt.ApplicationModal
    visible: false

    property alias readout: readout
    property bool unloadSent: false
    // Emitted once the dialog has closed, for a page that loads it on demand.
    signal unload()

    onVisibleChanged: {
        if (visible) {
            readout.onShow()
        } else {
            readout.onHide()
            if (!unloadSent) {
                unloadSent = true
                dlg.unload()
            }
        }
    }

    contentItem: Rectangle {
        readonly property real mainWidth: ui.getMainWindowWidth() > 0 ? ui.getMainWindowWidth() : ui.dpi(7.0)
        readonly property real mainHeight: ui.getMainWindowHeight() > 0 ? ui.getMainWindowHeight() : ui.dpi(5.5)
        implicitWidth: Math.min(ui.dpi(7.0), mainWidth - ui.defaultMargin())
        implicitHeight: Math.min(ui.dpi(5.5), mainHeight - ui.defaultMargin())
        color: "white"

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: ui.defaultMargin()
            TKyrexSignalStrength {
                id: readout
                objectName: "kyrexSignalStrength"
                Layout.fillWidth: true
                Layout.fillHeight: true
                SignalStrength { anchors.fill: parent }
                CmdClientDlg { }
            }
            Button {
                id: closeButton
                objectName: "closeButton"
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Close")
                focus: true
                onClicked: dlg.close()
            }
        }
    }
}
