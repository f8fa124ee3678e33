import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Controls 1.4 as C1
import QtQuick.Layouts 1.12
import QtCharts 2.3
import Quillmar.Types 1.0

// The "Data" tab of a device page: the chart or one of three tables over the page's download record, the
// legends, the view choice, the span with its start and end times, the include choices and the buttons that
// download, save or share, list the downloaded files and open the format options.
TDataView {
    id: dataView
    clip: true

    readonly property bool mobile: app.isMobile()
    readonly property real inch: ui.dpi()
    readonly property int margin: ui.defaultMargin()
    property int viewIndex: 0
    readonly property string graphText: qsTr("Graph")
    readonly property bool graphShown: viewCombo.currentText === graphText

    onVisibleChanged: visible ? onActivate() : onDeactivate()

    onTableSeriesAdded: tableLegendModel.append({"index": tableLegendModel.count})
    onTableSeriesCleared: tableLegendModel.clear()
    onPromptSaveAs: mobile ? checkFileFormatOnShareFile() : checkFileFormatOnSaveFile()
    onPromptForFormatOnSaveFile: openFormatPrompt(false)
    onPromptForFormatOnShareFile: openFormatPrompt(true)
    onParsingSupportedChanged: if (!parsingSupported) viewCombo.currentIndex = 1
    onDisableGraphChanged: if (disableGraph && viewCombo.currentIndex === 0) viewCombo.currentIndex = 1

    function openFormatPrompt(share) {
        formatLoader.share = share
        formatLoader.active = true
        formatLoader.item.visible = true
    }

    // "Save Image..." / "Share Image...": a picture of the chart view.
    function grabChartImage() {
        chartView.grabToImage(function(result) {
            if (dataView.mobile)
                dataView.onClickShareImage(result)
            else
                dataView.onClickSaveImage(result)
        })
    }

    function showView(index) {
        viewIndex = index
        setActiveViewType(index)
    }

    ListModel { id: tableLegendModel }
    // One entry per series of the chart, following the series the chart gains and loses.
    ListModel { id: chartLegendModel }

    Loader {
        id: formatLoader
        active: false
        property bool share: false
        property string lastFormat: "CSV"
        source: "qrc:///qml/FormatPromptDlg.qml"
        onLoaded: {
            item.formats = dataView.dataFormats
            item.format = lastFormat
        }
        Connections {
            target: formatLoader.item
            ignoreUnknownSignals: true
            function onAccepted() {
                formatLoader.lastFormat = formatLoader.item.format
                if (formatLoader.share)
                    dataView.doShareFile(formatLoader.item.format)
                else
                    dataView.doSaveFile(formatLoader.item.format)
            }
        }
    }

    Loader {
        id: dialogLoader
        active: false
        property bool optionsDialog: false
        onLoaded: item.visible = true
        Connections {
            target: dialogLoader.item
            ignoreUnknownSignals: true
            function onUnload() {
                dialogLoader.active = false
                if (dialogLoader.optionsDialog) {
                    dataView.graphSyncChanged()
                    dataView.includeEventsChanged()
                    dataView.viewTypesChanged()
                    dataView.separateDataAndEventsPossibleChanged()
                    dataView.groupFormatPossibleChanged()
                    dataView.disableGraphChanged()
                }
            }
        }
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { }

        ColumnLayout {
            id: column
            width: scroller.width
            spacing: dataView.margin

            // --- View area --------------------------------------------------------------------------
            Item {
                id: viewArea
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(2.5 * dataView.inch,
                                                 dataView.height - belowView.implicitHeight - 5 * dataView.margin)
                onWidthChanged: dataView.onWidthChanged(width)
                onHeightChanged: dataView.onHeightChanged(height)

                ChartView {
                    id: chartView
                    objectName: "chartView"
                    anchors.fill: parent
                    visible: dataView.viewIndex === 0
                    title: qsTr("%1 Logged Data").arg(deviceView ? deviceView.stationName : "")
                    titleFont.pixelSize: ui.pointsToPixels(8)
                    legend.visible: false
                    antialiasing: true
                    margins.top: 0
                    margins.bottom: 0
                    margins.left: 0
                    margins.right: 0
                    localizeNumbers: true

                    // A line with gaps is drawn by several series of one name: one legend entry for them.
                    onSeriesAdded: {
                        for (var i = 0; i < chartLegendModel.count; ++i) {
                            if (chartLegendModel.get(i).name === series.name)
                                return
                        }
                        chartLegendModel.append({"name": series.name, "lineColor": "" + series.color})
                    }
                    onSeriesRemoved: {
                        for (var i = 0; i < chartLegendModel.count; ++i) {
                            if (chartLegendModel.get(i).name === series.name) {
                                chartLegendModel.remove(i)
                                return
                            }
                        }
                    }

                    Component.onCompleted: {
                        var s = chartView.createSeries(ChartView.SeriesTypeLine, "tempname")
                        dataView.setChartFromSeries(s)
                        chartView.removeSeries(s)
                        dataView.createDefaultAxes()
                        dataView.loadChartWithRecentData()
                        dataView.onActivate()
                    }

                    Rectangle {
                        id: zoomRect
                        color: "transparent"
                        border.color: "lightgray"
                        visible: false
                    }

                    Timer {
                        id: menuTimer
                        interval: 150
                        property real px: 0
                        property real py: 0
                        onTriggered: {
                            if (chartMouse.zoomEnded)
                                chartMouse.zoomEnded = false
                            else if (!chartMouse.pressed)
                                chartMenu.popup(px, py)
                        }
                    }

                    MouseArea {
                        id: chartMouse
                        anchors.fill: parent
                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                        property real x0: 0
                        property real y0: 0
                        property bool zooming: false
                        property bool zoomEnded: false
                        readonly property rect plot: chartView.plotArea

                        function clampX(v) { return Math.max(plot.x, Math.min(plot.x + plot.width, v)) }
                        function clampY(v) { return Math.max(plot.y, Math.min(plot.y + plot.height, v)) }

                        onPressed: {
                            if (mouse.button === Qt.RightButton && !dataView.mobile) {
                                chartMenu.popup(mouse.x, mouse.y)
                                return
                            }
                            if (mouse.x >= plot.x && mouse.x <= plot.x + plot.width
                                    && mouse.y >= plot.y && mouse.y <= plot.y + plot.height) {
                                zooming = true
                                x0 = mouse.x
                                y0 = mouse.y
                                zoomRect.x = x0
                                zoomRect.y = y0
                                zoomRect.width = 0
                                zoomRect.height = 0
                                zoomRect.visible = true
                                scroller.interactive = false
                            }
                        }
                        onPositionChanged: {
                            if (!zooming)
                                return
                            var x1 = clampX(mouse.x)
                            var y1 = clampY(mouse.y)
                            zoomRect.x = Math.min(x0, x1)
                            zoomRect.y = Math.min(y0, y1)
                            zoomRect.width = Math.abs(x1 - x0)
                            zoomRect.height = Math.abs(y1 - y0)
                        }
                        onReleased: {
                            zoomRect.visible = false
                            scroller.interactive = true
                            if (!zooming)
                                return
                            zooming = false
                            if (zoomRect.width > 0.1 * dataView.inch && zoomRect.height > 0.1 * dataView.inch) {
                                dataView.chartRelease(zoomRect.x, zoomRect.y, zoomRect.width, zoomRect.height)
                                zoomEnded = true
                            }
                        }
                        onPressAndHold: if (!zoomEnded && zoomRect.width <= 0.1 * dataView.inch) chartMenu.popup(mouse.x, mouse.y)
                        onClicked: {
                            if (dataView.mobile) {
                                menuTimer.px = mouse.x
                                menuTimer.py = mouse.y
                                menuTimer.restart()
                            }
                        }
                        onDoubleClicked: {
                            menuTimer.stop()
                            dataView.initZoom()
                        }
                    }

                    FittedMenu {
                        id: chartMenu
                        MenuItem { text: qsTr("Select all series"); onTriggered: dataView.selectAllSeries() }
                        MenuItem { text: qsTr("Deselect all series"); onTriggered: dataView.deselectAllSeries() }
                        MenuItem { text: qsTr("Invert series selection"); onTriggered: dataView.invertSeriesSelection() }
                        MenuSeparator { }
                        MenuItem {
                            text: dataView.pointsVisible ? qsTr("Hide points") : qsTr("Show points")
                            onTriggered: dataView.togglePointsVisible()
                        }
                        MenuSeparator { }
                        MenuItem {
                            text: dataView.mobile ? qsTr("Share Image...") : qsTr("Save Image...")
                            enabled: dataView.chartHasData
                            onTriggered: dataView.grabChartImage()
                        }
                        MenuSeparator { }
                        MenuItem { text: "Zoom-out"; enabled: dataView.isChartZoomed; onTriggered: dataView.initZoom() }
                    }

                    Rectangle {
                        x: dataView.pointX
                        y: dataView.pointY
                        width: hoverText.implicitWidth + 0.1 * dataView.inch
                        height: hoverText.implicitHeight + 0.1 * dataView.inch
                        radius: ui.defaultRadius()
                        color: "white"
                        border.color: "gray"
                        opacity: dataView.pointText === "" ? 0 : 0.65
                        Text {
                            id: hoverText
                            anchors.centerIn: parent
                            horizontalAlignment: Text.AlignHCenter
                            text: dataView.pointText
                            font.pixelSize: ui.pointsToPixels(7)
                        }
                    }

                    Rectangle {
                        anchors.fill: parent
                        color: "white"
                        opacity: 0.80
                        visible: dataView.disableGraph || (!dataView.parsingSupported && !dataView.chartPopulated)
                    }
                    Rectangle {
                        anchors.centerIn: parent
                        visible: (!dataView.chartHasData && dataView.graphShown) || dataView.disableGraph
                                 || (!dataView.parsingSupported && !dataView.chartPopulated)
                        width: noDataText.implicitWidth + dataView.margin * 2
                        height: noDataText.implicitHeight + dataView.margin * 2
                        radius: ui.defaultRadius()
                        color: "white"
                        border.color: "lightgray"
                        Text {
                            id: noDataText
                            anchors.centerIn: parent
                            width: Math.min(implicitWidth, chartView.width * 0.8)
                            wrapMode: Text.WordWrap
                            font.pixelSize: ui.pointsToPixels(8)
                            text: (!dataView.parsingSupported && !dataView.chartPopulated)
                                  ? qsTr("Quillmar is unable to graph custom-formatted data. See Other Setup tab for current custom format settings.")
                                  : dataView.disableGraph ? qsTr("Graph is disabled") : qsTr("No data to display")
                        }
                    }
                }

                MyTableView {
                    id: dataTable
                    objectName: "dataTable"
                    anchors.fill: parent
                    visible: dataView.viewIndex === 1
                    model: dataView.tableModel
                    C1.TableViewColumn { role: "label"; title: qsTr("Label"); width: 0.75 * dataView.inch
                        visible: dataView.parsingSupported && dataView.labelFirst }
                    C1.TableViewColumn { role: "date"; title: qsTr("Date"); width: 0.9 * dataView.inch
                        visible: dataView.parsingSupported && dataView.separateDateTime }
                    C1.TableViewColumn { role: "time"; title: qsTr("Time"); width: 0.75 * dataView.inch
                        visible: dataView.parsingSupported && dataView.separateDateTime }
                    C1.TableViewColumn { role: "datetime"; title: qsTr("Date Time"); width: 1.5 * dataView.inch
                        visible: dataView.parsingSupported && !dataView.separateDateTime }
                    C1.TableViewColumn { role: "label"; title: qsTr("Label"); width: 0.75 * dataView.inch
                        visible: dataView.parsingSupported && !dataView.labelFirst }
                    C1.TableViewColumn { role: "value"; title: qsTr("Value"); width: 0.75 * dataView.inch
                        visible: dataView.parsingSupported }
                    C1.TableViewColumn { role: "units"; title: qsTr("Units"); width: 0.5 * dataView.inch
                        visible: dataView.parsingSupported && dataView.includeUnits }
                    C1.TableViewColumn { role: "quality"; title: qsTr("Quality"); width: 0.5 * dataView.inch
                        visible: dataView.parsingSupported }
                    C1.TableViewColumn { role: "value"; title: "Data"; width: dataTable.width - dataView.margin
                        visible: !dataView.parsingSupported }
                }

                MyTableView {
                    id: eventsTable
                    objectName: "eventsTable"
                    anchors.fill: parent
                    visible: dataView.viewIndex === 2 && dataView.includeEvents
                             && dataView.separateDataAndEventsPossible
                    model: dataView.eventsModel
                    C1.TableViewColumn { role: "date"; title: qsTr("Date"); width: 0.9 * dataView.inch
                        visible: dataView.separateDateTime }
                    C1.TableViewColumn { role: "time"; title: qsTr("Time"); width: 0.75 * dataView.inch
                        visible: dataView.separateDateTime }
                    C1.TableViewColumn { role: "datetime"; title: qsTr("Date Time"); width: 1.5 * dataView.inch
                        visible: !dataView.separateDateTime }
                    C1.TableViewColumn { role: "type"; title: qsTr("Type"); width: 2.5 * dataView.inch }
                    C1.TableViewColumn { role: "value"; title: qsTr("Value"); width: 4.6 * dataView.inch }
                }

                MyTableView {
                    id: groupedTable
                    objectName: "groupedTable"
                    anchors.fill: parent
                    visible: dataView.viewIndex > 1 && !eventsTable.visible
                    model: dataView.groupedModel
                    C1.TableViewColumn { role: "date"; title: "Date"; width: 0.9 * dataView.inch
                        visible: dataView.separateDateTime }
                    C1.TableViewColumn { role: "time"; title: "Time"; width: 0.75 * dataView.inch
                        visible: dataView.separateDateTime }
                    C1.TableViewColumn { role: "datetime"; title: "Date Time"; width: 1.5 * dataView.inch
                        visible: !dataView.separateDateTime }

                    Component {
                        id: groupedColumn
                        C1.TableViewColumn { width: 0.7 * dataView.inch }
                    }
                    Connections {
                        target: dataView.groupedModel
                        function onRoleCountChanged() {
                            while (groupedTable.columnCount > 3)
                                groupedTable.removeColumn(3)
                            for (var i = 3; i < dataView.groupedModel.roleCount; ++i)
                                groupedTable.addColumn(groupedColumn.createObject(groupedTable,
                                    {"role": "val" + (i - 3), "title": dataView.groupedModel.label(i)}))
                        }
                    }
                }
            }

            ColumnLayout {
                id: belowView
                Layout.fillWidth: true
                spacing: dataView.margin

                // --- Chart legend -------------------------------------------------------------------
                GridLayout {
                    id: chartLegend
                    Layout.fillWidth: true
                    Layout.leftMargin: dataView.margin
                    Layout.rightMargin: dataView.margin // the entries' lines end where the page's fields end
                    visible: dataView.chartPopulated && dataView.parsingSupported && !dataView.disableGraph
                             && dataView.graphShown
                    columns: Math.max(1, Math.floor(dataView.width / (ui.baseWidth() / 1.5)))
                    Repeater {
                        id: legendRepeater
                        model: chartLegendModel
                        delegate: ColumnLayout {
                            readonly property string name: model.name
                            spacing: 0
                            CheckBox {
                                id: legendBox
                                text: name
                                font.pixelSize: ui.pointsToPixels(7)
                                checked: true
                                onClicked: dataView.onCheckEnableSeries(name, checked)
                                Connections {
                                    target: dataView
                                    function onLegendChanged() { legendBox.checked = dataView.seriesEnabled(name) }
                                }
                                Component.onCompleted: checked = dataView.seriesEnabled(name)
                            }
                            Rectangle {
                                Layout.fillWidth: true
                                height: Math.max(0.04 * dataView.inch, 1)
                                color: model.lineColor
                            }
                        }
                    }
                }

                // --- Table legend -------------------------------------------------------------------
                GridLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: dataView.margin
                    Layout.rightMargin: dataView.margin
                    visible: viewCombo.currentText === qsTr("Table") && !dataView.disableGraph
                    columns: Math.max(1, Math.floor(dataView.width / (ui.baseWidth() / 1.5)))
                    Repeater {
                        model: tableLegendModel
                        delegate: CheckBox {
                            id: tableBox
                            readonly property string name: dataView.tableSeriesLabel(model.index)
                            text: name
                            font.pixelSize: ui.pointsToPixels(7)
                            checked: true
                            onClicked: dataView.onCheckEnableTableSeries(name, checked)
                            Connections {
                                target: dataView
                                function onTableLegendChanged() { tableBox.checked = dataView.tableSeriesEnabled(tableBox.name) }
                            }
                        }
                    }
                }

                // --- View choice --------------------------------------------------------------------
                RowLayout {
                    Layout.leftMargin: dataView.margin
                    Label { text: qsTr("View:") }
                    ComboBox {
                        id: viewCombo
                        objectName: "viewCombo"
                        model: dataView.viewTypes
                        Layout.preferredWidth: 1.75 * dataView.inch
                        onCurrentIndexChanged: dataView.showView(currentIndex)
                        Component.onCompleted: {
                            if (dataView.disableGraph || dataView.dataTabDefaultViewToTable)
                                currentIndex = dataView.groupFormat ? count - 1 : 1
                        }
                    }
                }

                // --- Span ---------------------------------------------------------------------------
                GridLayout {
                    Layout.leftMargin: dataView.margin
                    Layout.rightMargin: dataView.margin
                    columns: dataView.width > (dataView.mobile ? 5.75 : 7) * dataView.inch ? 6 : 2
                    Label {
                        //: As in, span of a graph data set
                        text: qsTr("Span:")
                    }
                    FittingComboBox {
                        id: spanCombo
                        objectName: "spanCombo"
                        model: dataView.spans
                        // Never narrower than the chosen span's name (German ones run long).
                        Layout.preferredWidth: Math.max(2 * dataView.inch, implicitWidth)
                        currentIndex: dataView.spans.indexOf(dataView.span)
                        onActivated: dataView.span = currentText
                        Connections {
                            target: dataView
                            function onSpanChanged() { spanCombo.currentIndex = dataView.spans.indexOf(dataView.span) }
                        }
                    }
                    Label { text: qsTr("Start time") + ":" }
                    TextField {
                        id: startField
                        readOnly: true
                        text: dataView.startTime
                        enabled: dataView.span.indexOf(qsTr("Start time")) >= 0
                        Layout.preferredWidth: 1.9 * dataView.inch
                        onPressed: timePicker.openFor(true)
                        Keys.onSpacePressed: timePicker.openFor(true)
                    }
                    Label { text: qsTr("End time") + ":" }
                    TextField {
                        id: endField
                        readOnly: true
                        text: dataView.endTime
                        enabled: dataView.span.indexOf(qsTr("end time")) >= 0
                        Layout.preferredWidth: 1.9 * dataView.inch
                        onPressed: timePicker.openFor(false)
                        Keys.onSpacePressed: timePicker.openFor(false)
                    }
                }

                // --- Include choices: in a row while they fit the page's width, else one under another -----
                GridLayout {
                    Layout.leftMargin: dataView.margin
                    columns: dataView.width - 2 * dataView.margin >= headerBox.implicitWidth + eventsBox.implicitWidth
                             + groupBox.implicitWidth + 2 * columnSpacing ? 3 : 1
                    CheckBox {
                        id: headerBox
                        text: qsTr("Include Header")
                        enabled: !dataView.isPexarFamily
                        checked: dataView.includeHeader
                        onClicked: dataView.includeHeader = checked
                    }
                    CheckBox {
                        id: eventsBox
                        text: qsTr("Include Events")
                        enabled: !dataView.groupFormat || dataView.separateDataAndEventsPossible
                        checked: dataView.includeEvents
                        onClicked: dataView.includeEvents = checked
                    }
                    CheckBox {
                        id: groupBox
                        text: qsTr("Group by timestamp")
                        enabled: dataView.groupFormatPossible
                        checked: dataView.groupFormat
                        onClicked: dataView.groupFormat = checked
                    }
                    Connections {
                        target: dataView
                        function onIncludeEventsChanged() {
                            eventsBox.checked = dataView.includeEvents
                            groupBox.checked = dataView.groupFormat
                        }
                        function onGroupFormatPossibleChanged() {
                            groupBox.checked = dataView.groupFormat
                            dataView.viewTypesChanged()
                        }
                    }
                }

                // --- Buttons ------------------------------------------------------------------------
                GridLayout {
                    id: dataButtons
                    // One width for all, as wide as the longest (translated) text needs and never narrower than
                    // the usual width; as many to a row as that width allows.
                    readonly property real buttonWidth: {
                        var widest = 1.25 * dataView.inch
                        for (var i = 0; i < children.length; ++i) {
                            if (children[i].visible)
                                widest = Math.max(widest, children[i].implicitWidth)
                        }
                        return Math.ceil(widest)
                    }
                    Layout.leftMargin: dataView.margin
                    Layout.bottomMargin: dataView.margin
                    columns: Math.max(1, Math.floor((dataView.width - 2 * dataView.margin)
                                                    / (buttonWidth + 0.1 * dataView.inch)))
                    Button {
                        objectName: "downloadButton"
                        text: dataView.graphSynced ? qsTr("Download") : qsTr("Download***")
                        Layout.preferredWidth: dataButtons.buttonWidth
                        enabled: deviceView !== null && deviceView.ioConnected && !dataView.busy
                        ToolTip.visible: hovered
                        ToolTip.delay: 1000
                        ToolTip.text: qsTr("Download data using the specified span and/or start and end times")
                        onClicked: dataView.checkInitiateDownload()
                    }
                    Button {
                        text: qsTr("Save As...")
                        visible: !dataView.mobile
                        Layout.preferredWidth: dataButtons.buttonWidth
                        enabled: dataView.dataFileAvailable && !dataView.busy
                        ToolTip.visible: hovered
                        ToolTip.delay: 1000
                        ToolTip.text: qsTr("Save the downloaded data to file")
                        onClicked: eventsTable.visible ? dataView.saveEventsFile() : dataView.checkFileFormatOnSaveFile()
                    }
                    Button {
                        text: qsTr("Share File...")
                        visible: dataView.mobile
                        Layout.preferredWidth: dataButtons.buttonWidth
                        enabled: dataView.dataFileAvailable && !dataView.busy
                        ToolTip.visible: hovered
                        ToolTip.delay: 1000
                        ToolTip.text: qsTr("Share the downloaded data via email, DropBox, etc.")
                        onClicked: eventsTable.visible ? dataView.shareEventsFile() : dataView.checkFileFormatOnShareFile()
                    }
                    Button {
                        text: qsTr("Log Files...")
                        Layout.preferredWidth: dataButtons.buttonWidth
                        ToolTip.visible: hovered
                        ToolTip.delay: 1000
                        ToolTip.text: qsTr("View downloaded logs")
                        onClicked: {
                            dataView.viewLogFiles()
                            dialogLoader.optionsDialog = false
                            dialogLoader.source = "qrc:///qml/LogFilesDlg.qml"
                            dialogLoader.active = true
                        }
                    }
                    Button {
                        text: qsTr("Options...")
                        Layout.preferredWidth: dataButtons.buttonWidth
                        enabled: !dataView.busy
                        ToolTip.visible: hovered
                        ToolTip.delay: 1000
                        ToolTip.text: qsTr("Open dialog containing formatting options for downloaded data")
                        onClicked: {
                            if (!dataView.canOpenOptions())
                                return
                            dialogLoader.optionsDialog = true
                            dialogLoader.source = "qrc:///qml/DownloadFormatOptionsDlg.qml"
                            dialogLoader.active = true
                        }
                    }
                }
            }
        }
    }

    // The date and time picker of the start and end fields: the station clock's fields as local times.
    Dialog {
        id: timePicker
        property bool forStart: true
        modal: true
        anchors.centerIn: parent
        title: forStart ? qsTr("Start Time") : qsTr("End Time")
        standardButtons: Dialog.Ok | Dialog.Cancel
        readonly property string pickerFormat: "yyyy-MM-dd hh:mm:ss"
        function openFor(start) {
            forStart = start
            var dt = start ? dataView.startTimeDt : dataView.endTimeDt
            pickerField.text = Qt.formatDateTime(dt, pickerFormat)
            open()
        }
        // Any text: the page takes a date and time of the form above and refuses another with a message, where a
        // mask would hold back what it cannot place.
        TextField {
            id: pickerField
            objectName: "timePickerField"
            width: 2.2 * dataView.inch
            inputMethodHints: Qt.ImhPreferNumbers
        }
        onAccepted: {
            dataView.enterTimeText(forStart, pickerField.text)
        }
    }
}
