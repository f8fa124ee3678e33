import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import Quillmar.Types 1.0

// The "GPS" tab of the QV3 device page: the station's GPS status as text, one carrier-to-noise bar per
// satellite in view, the GPS time synchronisation and the local time offset in minutes.
TQv3Gps {
    id: gps
    objectName: "qv3Gps"

    readonly property bool connected: typeof deviceView !== "undefined" && deviceView !== null
                                      && deviceView.ioConnected === true
    readonly property int margin: ui.defaultMargin()
    readonly property bool twoColumns: width > 2.5 * ui.baseWidth()

    function barColor(cno) {
        if (cno < 13) return "red"
        if (cno <= 25) return "#F0A804"
        if (cno <= 39) return "#C8F526"
        return "#00FF00"
    }

    // The page draws on white, whatever the device page shows behind its tabs.
    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: grid.implicitHeight + 2 * gps.margin
        clip: true
        ScrollBar.vertical: ScrollBar {}

        GridLayout {
            id: grid
            x: gps.margin
            y: gps.margin
            width: flick.width - 2 * gps.margin
            columns: gps.twoColumns ? 2 : 1
            columnSpacing: ui.defaultSpacing()
            rowSpacing: ui.defaultSpacing()

            GroupBox {
                title: qsTr("GPS Status")
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: grid.width / grid.columns
                TextArea {
                    objectName: "gpsStatusText"
                    anchors.fill: parent
                    readOnly: true
                    wrapMode: TextEdit.Wrap
                    font.family: "Courier"
                    text: gps.gpsStatus
                }
            }

            GroupBox {
                title: qsTr("GPS Signal Strength")
                Layout.fillWidth: true
                Layout.preferredWidth: grid.width / grid.columns
                ColumnLayout {
                    anchors.fill: parent
                    Label { Layout.alignment: Qt.AlignHCenter; text: qsTr("Carrier to Noise Ratio (C/No)") }
                    Rectangle {
                        id: frame
                        Layout.fillWidth: true
                        Layout.preferredHeight: ui.dpi(2)
                        border.color: "gray"
                        Row {
                            anchors.fill: parent
                            anchors.margins: 1
                            Repeater {
                                model: gps.satsInView
                                delegate: Item {
                                    readonly property int cno: gps.getSatCNo(index)
                                    width: frame.width / Math.max(1, gps.satsInView)
                                    height: frame.height - 2
                                    Rectangle {
                                        id: bar
                                        anchors.bottom: parent.bottom
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        width: parent.width * 0.8
                                        height: Math.max(idLabel.implicitHeight, parent.height * cno / 100)
                                        color: gps.barColor(cno)
                                        Label {
                                            id: idLabel
                                            anchors.bottom: parent.bottom
                                            anchors.horizontalCenter: parent.horizontalCenter
                                            text: gps.getSatId(index)
                                        }
                                    }
                                    Label {
                                        anchors.bottom: bar.top
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        text: cno
                                    }
                                }
                            }
                        }
                    }
                    Label { Layout.alignment: Qt.AlignHCenter; text: qsTr("Satellite ID") }
                    GridLayout {
                        id: legend
                        Layout.alignment: Qt.AlignHCenter
                        columns: frame.width > 2 * ui.baseWidth() ? 4 : 2
                        Repeater {
                            model: [["red", "00-12"], ["#F0A804", "13-25"], ["#C8F526", "26-39"], ["#00FF00", "40-100"]]
                            delegate: Row {
                                spacing: ui.defaultSpacing()
                                Rectangle { width: ui.dpi(0.15); height: width; color: modelData[0] }
                                Label { text: modelData[1] }
                            }
                        }
                    }
                }
            }

            RowLayout {
                Layout.columnSpan: grid.columns
                spacing: ui.defaultSpacing()
                Button {
                    objectName: "refreshButton"
                    text: qsTr("Refresh")
                    enabled: gps.connected
                    ToolTip.visible: hovered
                    ToolTip.delay: 1000
                    ToolTip.text: qsTr("Refresh GPS status and signal strength graph")
                    onClicked: { Qt.inputMethod.hide(); gps.onRefreshStatus() }
                }
                Button {
                    objectName: "startSyncButton"
                    text: qsTr("Start Sync")
                    enabled: gps.connected
                    ToolTip.visible: hovered
                    ToolTip.delay: 1000
                    ToolTip.text: qsTr("Command Quavon to start a GPS sync")
                    onClicked: { Qt.inputMethod.hide(); gps.onStartGpsSync() }
                }
                Label { text: qsTr("Local Time Offset (min):") }
                TextField {
                    objectName: "offsetField"
                    text: gps.localTimeOffset
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    onEditingFinished: gps.localTimeOffset = text
                }
            }
        }
    }
}
