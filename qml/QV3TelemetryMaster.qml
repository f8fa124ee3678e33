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
                // Taller where the radio type takes two lines (in a narrow list).
                height: Math.max(ui.dpi() * 0.6, nameLine.implicitHeight + typeLine.implicitHeight + intervalLine.implicitHeight
                                                 + topPadding + bottomPadding)
                opacity: telemetryEnabled ? 1.0 : 0.25
                onClicked: {
                    // A row takes no focus of its own: taken first, a field still being typed in writes its
                    // text to the transmitter it was typed for.
                    Qt.inputMethod.hide()
                    telemetryMaster.forceActiveFocus()
                    telemetryList.currentIndex = index
                    qv3Telemetry.showDetail()
                }
                contentItem: RowLayout {
                    id: rowLine
                    spacing: ui.defaultSpacing()
                    Label {
                        id: monikerLabel
                        text: moniker
                        font.bold: true
                        Layout.preferredWidth: ui.dpi() * 0.5
                    }
                    Image {
                        id: slotIcon
                        source: iconSource
                        fillMode: Image.PreserveAspectFit
                        Layout.preferredHeight: ui.dpi() * 0.6 * 0.65
                        Layout.preferredWidth: ui.dpi() * 0.6 * 0.65
                    }
                    ColumnLayout {
                        id: lines
                        spacing: 0
                        // The rest of the row, however long its lines: the radio type wraps within it.
                        Layout.preferredWidth: row.availableWidth - monikerLabel.width - slotIcon.width
                                               - 2 * rowLine.spacing
                        Label { id: nameLine; text: label; elide: Text.ElideRight; Layout.fillWidth: true }
                        // The role named "model" is shadowed by the delegate's own model object: read it by number.
                        // A layout reads a wrapped text's height as one line: the row takes its lines' own heights.
                        Label {
                            id: typeLine
                            text: telemetryModel.data(telemetryModel.index(index, 0), 261)
                            color: ui.colorMediumGray()
                            wrapMode: Text.Wrap
                            Layout.fillWidth: true
                            Layout.preferredHeight: implicitHeight
                        }
                        Label { id: intervalLine; text: scheduledInterval; color: ui.colorMediumGray(); Layout.fillWidth: true }
                    }
                }
            }
        }
    }
}
