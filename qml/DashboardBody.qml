import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import Quillmar.Types 1.0

// The body of the QV3 and Kyrex dashboards: the header with the station name and its rename, the station's last
// status, the buttons that refresh, clear and force it, one row per reported measurement (value, alarm state,
// recent-data graph) and, where the dashboard hands in their models, one row per transmission slot and per
// script task. The dashboard document places it over its whole area and sets dashboard to its page object.
Item {
    id: body
    objectName: "dashboardBody"

    // The dashboard page object (TQV3Dashboard or TKyrexDashboard) whose texts and slots the body shows.
    property var dashboard: null
    // The transmission-slot and script-task rows; none without their models.
    property QtObject txModel: null
    property QtObject taskModel: null

    readonly property var page: dashboard ? dashboard.devicePage : null
    readonly property bool connected: page !== null && page.ioConnected === true
    readonly property bool buttonsEnabled: connected && page.ioActive !== true
    readonly property bool isQuavon: typeof stationSettings !== "undefined" && stationSettings.isQuavonFamily === true
    readonly property int margin: ui.defaultMargin()
    readonly property bool sideBySide: width >= 2.85 * ui.baseWidth()
    readonly property string offWord: qsTr("OFF", "From RECORDING OFF")
    readonly property bool showUnderLoad: isQuavon && dashboard.batteryUnderLoadStatus.indexOf(qsTr("Unknown")) < 0

    // A button of the action grid: keyboard away when pressed, tooltip after a second.
    component ActionButton: Button {
        property string tip
        Layout.fillWidth: true
        enabled: body.buttonsEnabled
        ToolTip.visible: hovered && tip.length > 0
        ToolTip.delay: 1000
        ToolTip.text: tip
        onPressed: Qt.inputMethod.hide()
    }

    // A line of the status block: it wraps rather than holding the page wider than the window.
    component StatusLabel: Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
    }

    // The page draws on white, whatever the device page shows behind its tabs.
    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    TextDlg { id: detailsDlg }

    FittedMenu {
        id: rowMenu
        property int rowIndex: -1
        property bool hasGraph: false
        MenuItem {
            text: qsTr("Download recent data")
            enabled: body.connected
            onTriggered: body.page.initiateGetRecentData()
        }
        MenuItem {
            text: qsTr("View on data tab")
            enabled: rowMenu.hasGraph
            onTriggered: dashboard.viewSeriesOnDataTab(rowMenu.rowIndex)
        }
    }

    TQV3DashboardListModel { id: measModel }

    TextMetrics { id: mMetrics; text: "M" }
    TextMetrics { id: alarmMetrics; text: qsTr("Alarms Enabled") }

    ScrollView {
        id: flick
        anchors.fill: parent
        anchors.margins: body.margin
        contentWidth: availableWidth
        clip: true

        ColumnLayout {
            id: content
            width: flick.availableWidth
            spacing: ui.defaultSpacing()

            // Header: type, name, edit link, pending name.
            DashboardTitle {
                Layout.fillWidth: true
                dashboard: body.dashboard
            }

            GridLayout {
                Layout.fillWidth: true
                columns: body.sideBySide ? 2 : 1
                columnSpacing: ui.defaultSpacing()

                // Status block.
                GridLayout {
                    id: statusBlock
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    columns: ui.numColumns(body.sideBySide ? body.width / 2 : body.width) >= 2 ? 2 : 1
                    columnSpacing: ui.defaultSpacing()
                    ColumnLayout {
                        Layout.alignment: Qt.AlignTop
                        Layout.fillWidth: true
                        StatusLabel { text: dashboard.stationTime }
                        StatusLabel {
                            objectName: "recordingSinceLabel"
                            readonly property bool off: dashboard.recordingSince.indexOf(body.offWord) >= 0
                            text: dashboard.recordingSince
                            color: off ? "red" : "black"
                            font.bold: off
                        }
                        StatusLabel {
                            text: dashboard.measurementsEnabled
                            color: dashboard.enabledCount === 0 ? "red" : "black"
                            font.bold: dashboard.enabledCount === 0
                        }
                        StatusLabel { visible: body.showUnderLoad; text: dashboard.transmitStatus }
                    }
                    ColumnLayout {
                        Layout.alignment: Qt.AlignTop
                        Layout.fillWidth: true
                        StatusLabel {
                            // The same lookup as the station model's, so the check holds in every language.
                            readonly property bool alarm: dashboard.alarmStatus.indexOf(qsTranslate("QObject", "In Alarm!")) >= 0
                            text: dashboard.alarmStatus
                            color: alarm ? "red" : "black"
                            font.bold: alarm
                        }
                        StatusLabel { text: dashboard.batteryStatus }
                        StatusLabel { visible: body.showUnderLoad; text: dashboard.batteryUnderLoadStatus }
                        StatusLabel { visible: !body.showUnderLoad; text: dashboard.transmitStatus }
                    }
                    Label {
                        Layout.columnSpan: statusBlock.columns
                        text: qsTr("Errors: ") + (dashboard.errors.length === 0 ? qsTr("None") : "")
                    }
                    TextArea {
                        Layout.columnSpan: statusBlock.columns
                        Layout.fillWidth: true
                        // Its width comes from the layout alone: a wrapped text's own width would chase it.
                        Layout.preferredWidth: 1
                        visible: dashboard.errors.length > 0
                        readOnly: true
                        wrapMode: TextEdit.Wrap
                        color: "red"
                        text: dashboard.errors
                        background: Rectangle { border.color: ui.colorLightGray() }
                    }
                }

                // Buttons.
                GridLayout {
                    id: buttons
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    // Four in a row when the widest of them fits four times (German texts differ in length).
                    readonly property real widest: {
                        var w = 0
                        for (var i = 0; i < children.length; ++i) {
                            if (children[i].visible)
                                w = Math.max(w, children[i].implicitWidth)
                        }
                        return w
                    }
                    columns: !body.sideBySide && body.width - 2 * body.margin >= 4 * (widest + columnSpacing) ? 4 : 2
                    ActionButton {
                        id: refreshButton
                        objectName: "refreshStatusButton"
                        text: qsTr("Refresh Status")
                        tip: qsTr("Retrieve and display updated status information from the station")
                        onClicked: body.page.refreshStatus()
                    }
                    ActionButton {
                        text: qsTr("Clear Status...")
                        tip: qsTr("Clear transmission and error counts")
                        onClicked: body.page.checkClearStatus()
                    }
                    ActionButton {
                        text: qsTr("Show Details...")
                        tip: qsTr("Display the raw status information received from the station")
                        onClicked: detailsDlg.show(qsTr("Show Details"), qsTr("Status received from station:"),
                                                   body.page.status)
                    }
                    ActionButton {
                        visible: body.isQuavon
                        text: qsTr("Reset Failsafe...")
                        tip: qsTr("Resets the failsafe. No effect if the failsafe is not tripped")
                        onClicked: body.page.resetFailsafe()
                    }
                    ActionButton {
                        Layout.columnSpan: body.isQuavon ? buttons.columns : 1
                        text: qsTr("Measure All")
                        tip: qsTr("Forces all measurements to take a new reading and displays the results")
                        onClicked: body.page.checkMeasureAll()
                    }
                }
            }

            Rectangle { Layout.fillWidth: true; height: 1; color: "lightgray" }

            // Measurement rows.
            Repeater {
                model: measModel
                delegate: Rectangle {
                    id: row
                    objectName: "measurementRow" + index
                    readonly property int rowIndex: index
                    readonly property real labelWidth: mMetrics.advanceWidth * measModel.maxLabelCharCount
                    readonly property real spacing: ui.defaultSpacing()
                    readonly property real iconSize: ui.dpi(0.3)
                    readonly property real fixedWidth: iconSize + labelWidth + alarmMetrics.advanceWidth + 5 * spacing
                    readonly property int lines: fixedWidth > width ? 4
                                               : fixedWidth + ui.baseWidth() * 0.6 + spacing > width ? 3
                                               : width < 2.25 * ui.baseWidth() ? 2 : 1
                    readonly property bool graphShown: !graph.isEmpty
                    readonly property string alarmText: model.alarmStatus
                    // "Disabled" is the station model's own text (same lookup); "Alarms Enabled" is the station's.
                    readonly property bool alarmQuiet: alarmText === qsTranslate("QObject", "Disabled", "Alarm status")
                                                       || alarmText === qsTr("Alarms Enabled")
                    Layout.fillWidth: true
                    visible: model.active
                    // From the model, not from the effective visibility, which follows the tab being shown.
                    implicitHeight: model.active ? rowGrid.implicitHeight + spacing : 0
                    color: hover.containsMouse && (body.connected || graphShown) ? "#f2f2f2" : "white"

                    MouseArea {
                        id: hover
                        anchors.fill: parent
                        hoverEnabled: true
                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                        enabled: !(body.page && body.page.ioActive)
                        onClicked: {
                            rowMenu.rowIndex = row.rowIndex
                            rowMenu.hasGraph = row.graphShown
                            rowMenu.popup()
                        }
                    }

                    GridLayout {
                        id: rowGrid
                        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                        columns: 5 - row.lines
                        columnSpacing: row.spacing
                        Row {
                            spacing: row.spacing
                            Image {
                                source: model.iconSource
                                width: row.iconSize; height: row.iconSize
                                fillMode: Image.PreserveAspectFit
                            }
                            Label {
                                width: row.labelWidth
                                text: model.measLabel
                                elide: Text.ElideRight
                                anchors.verticalCenter: parent.verticalCenter
                            }
                        }
                        Column {
                            Label { text: model.currentValue; font.bold: true }
                            Label { text: model.timestamp; color: "gray"; font.pixelSize: ui.pointsToPixels(7) }
                        }
                        Flow {
                            spacing: row.spacing
                            Layout.preferredWidth: alarmMetrics.advanceWidth + row.spacing
                            Label { text: qsTr("Alarm Status:") }
                            Label {
                                text: row.alarmText
                                color: row.alarmQuiet ? "black" : "red"
                                font.bold: !row.alarmQuiet
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            visible: row.graphShown || row.lines === 1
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
                                visible: !row.graphShown && row.lines === 1 && body.connected
                                Layout.fillWidth: true
                                wrapMode: Text.WordWrap
                                color: "gray"
                                text: app.isMobile() ? qsTr("Tap for available actions...")
                                                     : qsTr("Click for available actions...")
                            }
                        }
                    }
                }
            }

            Rectangle { Layout.fillWidth: true; height: 1; color: "lightgray" }

            // Transmission and script-task rows.
            Repeater {
                model: body.txModel ? body.txModel : 0
                delegate: ColumnLayout {
                    Layout.fillWidth: true
                    RowLayout {
                        Layout.fillWidth: true
                        Image { source: model.txIconSource; sourceSize.height: ui.dpi(0.25); fillMode: Image.PreserveAspectFit }
                        Label {
                            Layout.fillWidth: true
                            wrapMode: Text.WordWrap
                            text: model.txType.trim() + ": " + model.txStatus
                        }
                    }
                    Rectangle { Layout.fillWidth: true; height: 1; color: "lightgray" }
                }
            }
            Repeater {
                model: body.taskModel ? body.taskModel : 0
                delegate: ColumnLayout {
                    Layout.fillWidth: true
                    RowLayout {
                        Layout.fillWidth: true
                        Image { source: model.scriptTaskIconSource; sourceSize.height: ui.dpi(0.25); fillMode: Image.PreserveAspectFit }
                        Label {
                            Layout.fillWidth: true
                            wrapMode: Text.WordWrap
                            text: model.scriptTaskName.trim() + ": " + model.scriptTaskStatus
                        }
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
