import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import Quillmar.Types 1.0

// The "Dashboard" tab of the MRV device page: the logger's name (renamed here), ID, time, recording state,
// counts and battery; the buttons that refresh the status and measure all channels; one row per channel with its
// current value, time and recent-data graph, whose menu enters or calibrates a value, downloads recent data and
// shows the channel on the Data tab; one row per transmission.
TMrvDashboard {
    id: dashboard
    objectName: "mrvDashboard"

    readonly property var page: devicePage
    readonly property bool connected: page !== null && page.ioConnected === true
    readonly property int margin: ui.defaultMargin()
    readonly property bool sideBySide: width >= 2.85 * ui.baseWidth()
    readonly property string offWord: qsTr("OFF", "From RECORDING OFF")

    component ActionButton: Button {
        property string tip
        Layout.fillWidth: true
        enabled: dashboard.connected
        ToolTip.visible: hovered && tip.length > 0
        ToolTip.delay: 1000
        ToolTip.text: tip
        onPressed: Qt.inputMethod.hide()
    }

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    FittedMenu {
        id: rowMenu
        objectName: "mrvRowMenu"
        property int rowIndex: -1
        // The channel the menu was opened for: its entries act on that channel even when the rows change.
        property string channel
        property bool hasGraph: false
        MenuItem {
            text: qsTr("Enter value...")
            enabled: dashboard.connected && dashboard.supportsEnterManualValue(rowMenu.rowIndex)
            onTriggered: dashboard.checkEnterChannelValue(rowMenu.channel)
        }
        MenuItem {
            text: qsTr("Calibrate...")
            enabled: dashboard.connected && dashboard.supportsCalibration(rowMenu.rowIndex)
            onTriggered: dashboard.checkEnterChannelValue(rowMenu.channel)
        }
        MenuItem {
            text: qsTr("Download recent data")
            enabled: dashboard.connected
            onTriggered: dashboard.page.initiateGetRecentData()
        }
        MenuItem {
            text: qsTr("View on data tab")
            enabled: rowMenu.hasGraph
            onTriggered: dashboard.viewSeriesOnDataTab(rowMenu.rowIndex)
        }
    }

    TMrvDashboardListModel { id: channelModel }
    TMrvDashboardTxListModel { id: txModel }

    TextMetrics { id: mMetrics; text: "M" }
    TextMetrics { id: timeMetrics; text: "2019/06/05 15:16:30"; font.pixelSize: ui.pointsToPixels(7) }
    TextMetrics {
        id: actionsMetrics
        text: app.isMobile() ? qsTr("Tap for available actions...") : qsTr("Click for available actions...")
    }

    ScrollView {
        id: flick
        anchors.fill: parent
        anchors.margins: dashboard.margin
        contentWidth: availableWidth
        clip: true

        ColumnLayout {
            width: flick.availableWidth
            spacing: ui.defaultSpacing()

            DashboardTitle {
                Layout.fillWidth: true
                dashboard: dashboard
                isMRV: true
            }

            GridLayout {
                Layout.fillWidth: true
                columns: dashboard.sideBySide ? 2 : 1
                columnSpacing: ui.defaultSpacing() * 2

                ColumnLayout {
                    Layout.alignment: Qt.AlignTop
                    Label { text: dashboard.stationId }
                    Label { text: dashboard.stationTime }
                    Label {
                        objectName: "recordingSinceLabel"
                        readonly property bool off: dashboard.recordingSince.indexOf(dashboard.offWord) >= 0
                        text: dashboard.recordingSince
                        color: off ? "red" : "black"
                        font.bold: off
                    }
                }
                ColumnLayout {
                    Layout.alignment: Qt.AlignTop
                    Label { text: dashboard.measurementsEnabled }
                    Label { text: dashboard.transmitStatus }
                    Label {
                        objectName: "batteryStatusLabel"
                        text: dashboard.batteryStatus
                        color: dashboard.batteryWarning.length > 0 && dashboard.batteryWarning !== "none" ? "red" : "black"
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: ui.defaultSpacing()
                ActionButton {
                    objectName: "refreshStatusButton"
                    text: qsTr("Refresh Status")
                    tip: qsTr("Retrieve and display updated status information from the station")
                    onClicked: dashboard.page.refreshStatus()
                }
                ActionButton {
                    objectName: "measureAllButton"
                    text: qsTr("Measure All")
                    tip: qsTr("Forces all measurements to take a new reading and displays the results")
                    onClicked: dashboard.page.checkMeasureAll()
                }
            }

            Rectangle { Layout.fillWidth: true; height: 1; color: "lightgray" }

            // Channel rows.
            Repeater {
                model: channelModel
                delegate: Rectangle {
                    id: row
                    objectName: "channelRow" + index
                    readonly property int rowIndex: index
                    readonly property real gap: ui.defaultSpacing()
                    readonly property real iconSize: ui.dpi(0.3)
                    readonly property real labelWidth: mMetrics.advanceWidth * channelModel.maxLabelCharCount
                    readonly property real headWidth: iconSize + labelWidth + valueColumn.implicitWidth + 3 * gap
                    // One line while the hint on actions fits beside the channel, else the graph or hint goes below.
                    readonly property int lines: headWidth > width ? 3
                                               : width < 2.25 * ui.baseWidth()
                                                 || headWidth + actionsMetrics.advanceWidth + gap > width ? 2 : 1
                    readonly property bool graphShown: !graph.isEmpty
                    Layout.fillWidth: true
                    visible: model.active
                    implicitHeight: model.active ? rowGrid.implicitHeight + gap : 0
                    color: hover.containsMouse && (dashboard.connected || graphShown) ? "#f2f2f2" : "white"

                    MouseArea {
                        id: hover
                        anchors.fill: parent
                        hoverEnabled: true
                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                        enabled: (dashboard.connected || row.graphShown) && !(dashboard.page && dashboard.page.ioActive)
                        onClicked: {
                            rowMenu.rowIndex = row.rowIndex
                            rowMenu.channel = model.channelNumber
                            rowMenu.hasGraph = row.graphShown
                            rowMenu.popup()
                        }
                    }

                    GridLayout {
                        id: rowGrid
                        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                        columns: row.lines === 1 ? 4 : row.lines === 2 ? 3 : 1
                        columnSpacing: row.gap
                        Image {
                            source: model.iconSource
                            Layout.preferredWidth: row.iconSize
                            Layout.preferredHeight: row.iconSize
                            fillMode: Image.PreserveAspectFit
                        }
                        Label {
                            Layout.preferredWidth: row.labelWidth
                            text: model.measLabel
                            elide: Text.ElideRight
                        }
                        Column {
                            id: valueColumn
                            Label { text: model.currentValue; font.bold: true }
                            Label {
                                width: timeMetrics.advanceWidth
                                text: model.timestamp
                                color: "gray"
                                font.pixelSize: ui.pointsToPixels(7)
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            Layout.columnSpan: row.lines === 2 ? 3 : 1
                            spacing: 0
                            LineGraph {
                                id: graph
                                dataIndex: row.rowIndex
                                visible: row.graphShown
                                Layout.fillWidth: true
                                Layout.preferredHeight: visible ? ui.dpi(0.5) : 0
                            }
                            Label {
                                visible: row.graphShown
                                text: qsTr("days")
                                Layout.alignment: Qt.AlignHCenter
                            }
                            Label {
                                visible: !row.graphShown && dashboard.connected
                                color: "gray"
                                text: actionsMetrics.text
                            }
                        }
                    }
                }
            }

            Rectangle { Layout.fillWidth: true; height: 1; color: "lightgray" }

            // Transmission rows.
            Repeater {
                model: txModel
                delegate: ColumnLayout {
                    Layout.fillWidth: true
                    RowLayout {
                        Layout.fillWidth: true
                        Image { source: model.txIconSource; sourceSize.height: ui.dpi(0.25); fillMode: Image.PreserveAspectFit }
                        Label { Layout.fillWidth: true; wrapMode: Text.WordWrap; text: model.txStatus }
                    }
                    Rectangle { Layout.fillWidth: true; height: 1; color: "lightgray" }
                }
            }

            Label {
                objectName: "measurementsStatusLabel"
                Layout.alignment: Qt.AlignHCenter
                visible: dashboard.measurementsStatus.length > 0
                text: dashboard.measurementsStatus
                color: "gray"
            }
        }
    }
}
