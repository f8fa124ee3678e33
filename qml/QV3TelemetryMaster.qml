import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import Quillmar.Types 1.0

// The list of transmission slots of the telemetry tab. Its current row is the slot the editor shows: every
// change of the current row (a click, or rows inserted or removed after a firmware change) selects that slot.
Rectangle {
    id: telemetryMaster
    color: "#F0F0F0"

    TQV3TelemetryListModel {
        id: telemetryModel
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Label {
            objectName: "telemetryHeader"
            Layout.fillWidth: true
            Layout.margins: ui.defaultMargin()
            font.bold: true
            text: qsTr("Telemetry Setups (%1/%2)").arg(telemetryModel.countEnabled).arg(telemetryModel.count)
        }

        ListView {
            id: telemetryList
            objectName: "telemetryList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: telemetryModel
            currentIndex: 0
            highlight: Rectangle { color: ui.colorHighlightGray() }
            highlightMoveDuration: 0
            onCurrentIndexChanged: {
                if (currentIndex >= 0)
                    qv3Telemetry.onSelectTelemetry(currentIndex)
            }

            delegate: ItemDelegate {
                id: row
                width: telemetryList.width
                height: ui.dpi() * 0.6
                opacity: telemetryEnabled ? 1.0 : 0.25
                onClicked: {
                    telemetryList.currentIndex = index
                    qv3Telemetry.showDetail()
                }
                contentItem: RowLayout {
                    spacing: ui.defaultSpacing()
                    Label {
                        text: moniker
                        font.bold: true
                        Layout.preferredWidth: ui.dpi() * 0.5
                    }
                    Image {
                        source: iconSource
                        fillMode: Image.PreserveAspectFit
                        Layout.preferredHeight: row.height * 0.65
                        Layout.preferredWidth: row.height * 0.65
                    }
                    ColumnLayout {
                        spacing: 0
                        Layout.fillWidth: true
                        Label { text: label; elide: Text.ElideRight; Layout.fillWidth: true }
                        // The role named "model" is shadowed by the delegate's own model object: read it by number.
                        Label {
                            text: telemetryModel.data(telemetryModel.index(index, 0), 261)
                            color: ui.colorMediumGray()
                            Layout.fillWidth: true
                        }
                        Label { text: scheduledInterval; color: ui.colorMediumGray(); Layout.fillWidth: true }
                    }
                }
            }
        }
    }
}
