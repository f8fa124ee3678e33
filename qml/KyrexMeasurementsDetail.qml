import QtQuick 2.14
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import Quillmar.Types 1.0

// The editor of one Kyrex measurement (the tab's measurementsDetail): six sections of settings. Which fields show
// is the editor's (its show* properties); every control shows its property again on detailChanged().
ScrollView {
    id: detail
    objectName: "kyrexMeasurementsDetail"
    clip: true
    contentWidth: availableWidth
    // The view holds dialogs and loaders besides the sections, so it cannot take its height from a single child.
    contentHeight: body.implicitHeight

    readonly property var md: measurementsDetail
    readonly property real fieldWidth: ui.dpi(1.6)

    component Group: GroupBox {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
    }
    component Row2: RowLayout {
        property alias label: rowLabel.text
        Layout.fillWidth: true
        Label { id: rowLabel; Layout.preferredWidth: ui.dpi(1.3); wrapMode: Text.Wrap }
    }
    component SettingField: TextField {
        Layout.preferredWidth: detail.fieldWidth
        selectByMouse: true
    }
    // Number fields without a keystroke filter: the text goes over as typed, and the editor refuses what is no
    // number or holds it to its range, with a message either way (a filter would make "1e2" into 12 unseen).
    component IntField: SettingField {
        inputMethodHints: Qt.ImhDigitsOnly
    }
    component RealField: SettingField {
        inputMethodHints: Qt.ImhFormattedNumbersOnly
    }
    // A time field opens the shared time picker and writes the picked "hh:mm:ss" text.
    component TimeField: SettingField {
        id: timeField
        property string title
        property var write
        readOnly: true
        MouseArea {
            anchors.fill: parent
            onClicked: timePicker.show(timeField.title, timeField.text, timeField.write, true)
        }
    }
    // As wide as a field, or as its widest choice where that is wider (the choices in German run long).
    component ChoiceBox: FittingComboBox {
        Layout.preferredWidth: Math.max(detail.fieldWidth, fittingWidth)
    }

    ColumnLayout {
        id: body
        width: detail.availableWidth
        spacing: ui.defaultSpacing()

        GridLayout {
            Layout.fillWidth: true
            Layout.margins: ui.defaultMargin()
            // As many columns as the widest section fits side by side: a column narrower than a label and
            // its field presses the fields of one section into the next.
            columns: {
                var widest = 1
                for (var i = 0; i < children.length; ++i) {
                    if (children[i].visible)
                        widest = Math.max(widest, children[i].implicitWidth)
                }
                var room = detail.availableWidth - 2 * ui.defaultMargin() + columnSpacing
                return Math.max(1, Math.floor(room / (widest + columnSpacing)))
            }
            columnSpacing: ui.defaultSpacing()
            rowSpacing: ui.defaultSpacing()

            // --- Sensor ---------------------------------------------------------------------------------
            Group {
                objectName: "groupSensor"
                title: qsTr("Sensor")
                ColumnLayout {
                    anchors.fill: parent
                    Row2 {
                        label: qsTr("Active:")
                        CheckBox {
                            objectName: "measurementEnabled"
                            checked: md.measurementEnabled
                            onClicked: md.measurementEnabled = checked
                        }
                    }
                    Button {
                        objectName: "sensorTemplateButton"
                        text: qsTr("Sensor Template...")
                        onClicked: sensorSelectLoader.openPicker()
                    }
                    Row2 {
                        label: qsTr("Measure type:")
                        ChoiceBox {
                            objectName: "measurementType"
                            model: md.measurementTypes
                            currentIndex: md.measurementTypes.indexOf(md.measurementType)
                            onActivated: md.measurementType = textAt(index)
                        }
                    }
                    Row2 {
                        label: qsTr("Label:")
                        SettingField {
                            objectName: "measurementLabel"
                            text: md.measurementLabel
                            onEditingFinished: md.measurementLabel = text
                        }
                    }
                    Row2 {
                        label: qsTr("Model:")
                        SettingField {
                            objectName: "sensorModel"
                            text: md.sensorModel
                            onEditingFinished: md.sensorModel = text
                        }
                    }
                    Row2 {
                        label: qsTr("Manufacturer:")
                        SettingField {
                            objectName: "manufacturer"
                            text: md.manufacturer
                            onEditingFinished: md.manufacturer = text
                        }
                    }
                    Row2 {
                        label: qsTr("Description:")
                        SettingField {
                            objectName: "description"
                            text: md.description
                            onTextEdited: md.description = text
                        }
                    }
                    Row2 {
                        label: qsTr("Units:")
                        ChoiceBox {
                            objectName: "units"
                            editable: true
                            model: md.unitTypes
                            editText: md.units
                            onActivated: md.units = textAt(index)
                            onActiveFocusChanged: if (!activeFocus) md.units = editText
                        }
                    }
                    Row2 {
                        label: qsTr("Right digits:")
                        IntField {
                            objectName: "rightDigits"
                            text: md.rightDigits
                            onEditingFinished: md.rightDigits = text
                        }
                    }
                    RowLayout {
                        Image {
                            objectName: "sensorIcon"
                            Layout.preferredWidth: ui.dpi(0.5)
                            Layout.preferredHeight: ui.dpi(0.5)
                            fillMode: Image.PreserveAspectFit
                            autoTransform: true
                            source: md.iconSource
                        }
                        Label {
                            objectName: "changeIconLink"
                            //: Text of button to change icon image
                            text: "<a href=\"#\">" + qsTr("Change...") + "</a>"
                            onLinkActivated: iconMenu.popup()
                            SensorPictureMenu {
                                id: iconMenu
                                objectName: "iconMenu"
                                isDefault: md.isIconSourceDefault
                                onUseDefault: md.useDefaultSensorIconSource()
                                onChoose: md.selectSensorIcon(false)
                                onAdopt: md.setSensorIcon(path)
                                onSave: md.saveSensorIcon()
                            }
                        }
                    }
                    RowLayout {
                        Image {
                            objectName: "sensorImage"
                            Layout.preferredWidth: ui.dpi(1.2)
                            Layout.preferredHeight: ui.dpi(1.2)
                            fillMode: Image.PreserveAspectFit
                            autoTransform: true
                            asynchronous: true
                            source: md.imageSource
                        }
                        Label {
                            objectName: "changeImageLink"
                            text: "<a href=\"#\">" + qsTr("Change...") + "</a>"
                            onLinkActivated: imageMenu.popup()
                            SensorPictureMenu {
                                id: imageMenu
                                objectName: "imageMenu"
                                isDefault: md.isImageSourceDefault
                                onUseDefault: md.useDefaultSensorImage()
                                onChoose: md.selectSensorImage(false)
                                onAdopt: md.setSensorImage(path)
                                onSave: md.saveSensorImage()
                            }
                        }
                    }
                    Button {
                        objectName: "defaultsButton"
                        text: qsTr("M%1 Defaults").arg(md.measurementNumber)
                        onClicked: md.checkSetMeasurementToDefaults()
                    }
                }
            }

            // --- Configuration --------------------------------------------------------------------------
            Group {
                objectName: "groupConfiguration"
                title: qsTr("Configuration")
                ColumnLayout {
                    anchors.fill: parent
                    Label {
                        objectName: "noConfiguration"
                        visible: md.showNoConfiguration
                        text: qsTr("'%1' requires no additional configuration").arg(md.measurementType)
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                    Row2 {
                        label: qsTr("Wind type:")
                        visible: md.showWindFields
                        ChoiceBox {
                            objectName: "windType"
                            model: md.windTypes
                            currentIndex: md.windTypes.indexOf(md.windType)
                            onActivated: md.windType = textAt(index)
                        }
                    }
                    Row2 {
                        label: qsTr("Wind averaging:")
                        visible: md.showWindFields
                        ChoiceBox {
                            objectName: "windAveragingType"
                            model: md.windAveragingTypes
                            currentIndex: md.windAveragingTypes.indexOf(md.windAveragingType)
                            onActivated: md.windAveragingType = textAt(index)
                        }
                    }
                    Row2 {
                        label: qsTr("Analog type:")
                        visible: md.showAnalogType
                        ChoiceBox {
                            objectName: "analogType"
                            model: md.analogTypes
                            currentIndex: md.analogTypes.indexOf(md.analogType)
                            onActivated: md.analogType = textAt(index)
                        }
                    }
                    Row2 {
                        label: qsTr("Input range:")
                        visible: md.showInputRange
                        ChoiceBox {
                            objectName: "inputRange"
                            model: md.inputRanges
                            currentIndex: md.inputRanges.indexOf(md.inputRange)
                            onActivated: md.inputRange = textAt(index)
                        }
                    }
                    Row2 {
                        label: qsTr("Digital type:")
                        visible: md.showDigitalType
                        ChoiceBox {
                            objectName: "digitalType"
                            model: md.digitalTypes
                            currentIndex: md.digitalTypes.indexOf(md.digitalType)
                            onActivated: md.digitalType = textAt(index)
                        }
                    }
                    Row2 {
                        label: qsTr("Rollover:")
                        visible: md.showCounterFields
                        IntField {
                            objectName: "rollover"
                            text: md.rollover
                            onEditingFinished: md.rollover = text
                        }
                    }
                    Row2 {
                        label: qsTr("Debounce:")
                        visible: md.showCounterFields
                        CheckBox {
                            objectName: "debounce"
                            checked: md.debounce
                            onClicked: md.debounce = checked
                        }
                    }
                    Row2 {
                        label: qsTr("SDI-12 address:")
                        visible: md.showSdi12Fields
                        ChoiceBox {
                            objectName: "sdi12Address"
                            model: md.sdi12Addresses
                            currentIndex: md.sdi12Addresses.indexOf(md.sdi12Address)
                            onActivated: md.sdi12Address = textAt(index)
                        }
                    }
                    Row2 {
                        label: qsTr("SDI-12 command:")
                        visible: md.showSdi12Fields
                        ChoiceBox {
                            id: sdi12CommandBox
                            objectName: "sdi12Command"
                            editable: true
                            model: md.sdi12Commands
                            editText: md.sdi12Command
                            onActivated: md.sdi12Command = textAt(index)
                            onActiveFocusChanged: if (!activeFocus) md.sdi12Command = editText
                        }
                    }
                    Row2 {
                        label: qsTr("SDI-12 param:")
                        visible: md.showSdi12Fields
                        IntField {
                            objectName: "sdi12Param"
                            text: md.sdi12Param
                            onEditingFinished: md.sdi12Param = text
                        }
                    }
                    Row2 {
                        label: qsTr("Over RS485:")
                        visible: md.showSdi12Fields
                        CheckBox {
                            objectName: "sdi12OverRS485"
                            checked: md.sdi12OverRS485
                            onClicked: md.sdi12OverRS485 = checked
                        }
                    }
                    Button {
                        objectName: "sendSdi12Button"
                        visible: md.showSdi12Fields
                        text: qsTr("Send SDI-12 Command")
                        enabled: md.sdi12CommandEnabled
                        onClicked: {
                            if (sdi12DlgLoader.active && sdi12DlgLoader.item)
                                sdi12DlgLoader.item.visible = true
                            else
                                sdi12DlgLoader.active = true
                        }
                    }
                    Row2 {
                        label: qsTr("Modbus device id:")
                        visible: md.showModbusFields
                        IntField {
                            objectName: "modbusDeviceId"
                            text: md.modbusDeviceId
                            onEditingFinished: md.modbusDeviceId = text
                        }
                    }
                    Row2 {
                        label: qsTr("Modbus reg type:")
                        visible: md.showModbusFields
                        ChoiceBox {
                            objectName: "modbusRegType"
                            model: md.modbusRegTypes
                            currentIndex: md.modbusRegTypes.indexOf(md.modbusRegType)
                            onActivated: md.modbusRegType = textAt(index)
                        }
                    }
                    Row2 {
                        label: qsTr("Modbus reg number:")
                        visible: md.showModbusFields
                        IntField {
                            objectName: "modbusRegNumber"
                            text: md.modbusRegNumber
                            onEditingFinished: md.modbusRegNumber = text
                        }
                    }
                    Row2 {
                        label: qsTr("Modbus value:")
                        visible: md.showModbusFields
                        ChoiceBox {
                            objectName: "modbusValue"
                            enabled: md.modbusValueEnabled
                            model: md.modbusValues
                            currentIndex: md.modbusValues.indexOf(md.modbusValue)
                            onActivated: md.modbusValue = textAt(index)
                        }
                    }
                    Row2 {
                        label: qsTr("Modbus MSW:")
                        visible: md.showModbusMSW
                        ChoiceBox {
                            objectName: "modbusMSW"
                            enabled: md.modbusMSWEnabled
                            model: md.modbusMSWs
                            currentIndex: md.modbusMSWs.indexOf(md.modbusMSW)
                            onActivated: md.modbusMSW = textAt(index)
                        }
                    }
                    Row2 {
                        label: qsTr("Modbus timeout secs:")
                        visible: md.showModbusFields
                        IntField {
                            objectName: "modbusTimeout"
                            text: md.modbusTimeout
                            onEditingFinished: md.modbusTimeout = text
                        }
                    }
                    Row2 {
                        label: qsTr("Modbus retries:")
                        visible: md.showModbusFields
                        IntField {
                            objectName: "modbusRetries"
                            text: md.modbusRetries
                            onEditingFinished: md.modbusRetries = text
                        }
                    }
                    Row2 {
                        label: qsTr("Warmup secs:")
                        visible: md.showWarmup
                        IntField {
                            objectName: "warmupSecs"
                            text: md.warmupSecs
                            onEditingFinished: md.warmupSecs = text
                        }
                    }
                    Row2 {
                        label: qsTr("Meta index:")
                        visible: md.showMetaIndex
                        IntField {
                            objectName: "metaIndex"
                            text: md.metaIndex
                            onEditingFinished: md.metaIndex = text
                        }
                    }
                    Row2 {
                        label: qsTr("Timeout secs:")
                        visible: md.showTimeout
                        IntField {
                            objectName: "timeoutSecs"
                            text: md.timeoutSecs
                            onEditingFinished: md.timeoutSecs = text
                        }
                    }
                    Image {
                        id: wiringDiagram
                        objectName: "wiringDiagram"
                        Layout.preferredWidth: ui.dpi(1.2)
                        Layout.preferredHeight: ui.dpi(1.2)
                        fillMode: Image.PreserveAspectFit
                        asynchronous: true
                        source: md.isWiringDiagramADocument ? "qrc:/Images/Document.jpg" : md.wiringDiagramSource
                        Image {
                            anchors.fill: parent
                            fillMode: Image.PreserveAspectFit
                            visible: wiringDiagram.status === Image.Error
                            source: visible ? "qrc:/Images/ImageNotFound.jpg" : ""
                        }
                    }
                    Label {
                        objectName: "wiringDiagramOptionsLink"
                        text: "<a href=\"#\">" + qsTr("Options...") + "</a>"
                        onLinkActivated: wiringMenu.popup()
                        SensorPictureMenu {
                            id: wiringMenu
                            objectName: "wiringDiagramMenu"
                            isDefault: md.isWiringDiagramSourceDefault
                            diagram: true
                            document: md.isWiringDiagramADocument
                            onExpand: expandedDiagram.open()
                            onOpenExternally: md.openWiringDiagramExternally(false)
                            onUseDefault: md.useDefaultWiringDiagramSource()
                            onChoose: md.selectWiringDiagram(false)
                            onAdopt: md.setWiringDiagram(path)
                            onSave: md.saveWiringDiagram()
                        }
                    }
                }
            }

            // --- Schedule -------------------------------------------------------------------------------
            Group {
                objectName: "groupSchedule"
                title: qsTr("Schedule")
                ColumnLayout {
                    anchors.fill: parent
                    Row2 {
                        label: qsTr("Time:")
                        TimeField {
                            objectName: "time"
                            title: qsTr("Time")
                            text: md.time
                            write: function (t) { md.time = t }
                        }
                    }
                    Row2 {
                        label: qsTr("Interval:")
                        TimeField {
                            objectName: "interval"
                            title: qsTr("Interval")
                            text: md.interval
                            write: function (t) { md.interval = t }
                        }
                    }
                    Row2 {
                        label: qsTr("Averaging time:")
                        TimeField {
                            objectName: "averagingTime"
                            title: qsTr("Averaging Time")
                            text: md.averagingTime
                            write: function (t) { md.averagingTime = t }
                        }
                    }
                    Row2 {
                        label: qsTr("Sampling interval:")
                        visible: md.showSamplingFields
                        RealField {
                            objectName: "samplingInterval"
                            text: md.samplingInterval
                            onEditingFinished: md.samplingInterval = text
                        }
                    }
                    Row2 {
                        label: qsTr("Result:")
                        visible: md.showSamplingFields
                        ChoiceBox {
                            objectName: "averagingResult"
                            model: md.averagingResults
                            currentIndex: md.averagingResults.indexOf(md.averagingResult)
                            onActivated: md.averagingResult = textAt(index)
                        }
                    }
                    Row2 {
                        label: qsTr("Subsamples:")
                        visible: md.showSubsamples
                        IntField {
                            objectName: "subsamples"
                            text: md.subsamples
                            onEditingFinished: md.subsamples = text
                        }
                    }
                    Row2 {
                        label: qsTr("Details:")
                        CheckBox {
                            objectName: "details"
                            checked: md.details
                            onClicked: md.details = checked
                        }
                    }
                }
            }

            // --- Processing -----------------------------------------------------------------------------
            Group {
                objectName: "groupProcessing"
                title: qsTr("Processing")
                ColumnLayout {
                    anchors.fill: parent
                    Row2 {
                        label: qsTr("Slope:")
                        RealField {
                            objectName: "slope"
                            text: md.slope
                            onEditingFinished: md.slope = text
                        }
                    }
                    Row2 {
                        label: qsTr("Offset:")
                        RealField {
                            objectName: "offset"
                            text: md.offset
                            onEditingFinished: md.offset = text
                        }
                    }
                    Row2 {
                        label: qsTr("Last reading:")
                        Label {
                            objectName: "lastReading"
                            text: md.lastReading + (md.lastReadingTimestamp.length > 0
                                                    ? "  (" + md.lastReadingTimestamp + ")" : "")
                            wrapMode: Text.Wrap
                            Layout.fillWidth: true
                        }
                    }
                    Flow {
                        Layout.fillWidth: true
                        spacing: ui.defaultSpacing()
                        Button {
                            objectName: "refreshButton"
                            text: qsTr("Refresh")
                            enabled: md.commandsEnabled
                            ToolTip.visible: hovered
                            ToolTip.text: qsTr("Retrieve updated last and next values for this measurement")
                            onClicked: md.initiateRefreshLastReading()
                        }
                        Button {
                            objectName: "measureButton"
                            text: qsTr("Measure")
                            enabled: md.commandsEnabled
                            ToolTip.visible: hovered
                            ToolTip.text: qsTr("Force logger to take a new reading")
                            onClicked: md.checkSendSetupAndForceReading()
                        }
                        Button {
                            objectName: "calibrateButton"
                            text: qsTr("Calibrate...")
                            enabled: md.commandsEnabled
                            ToolTip.visible: hovered
                            ToolTip.text: qsTr("Compute and set Offset based on expected/desired value of reading")
                            onClicked: md.checkSetupSyncAndCalibrate()
                        }
                        Button {
                            objectName: "livePollButton"
                            text: qsTr("Live Poll...")
                            enabled: md.commandsEnabled
                            ToolTip.visible: hovered
                            ToolTip.text: qsTr("Open dialog used for polling for live data readings")
                            onClicked: md.checkDoLivePoll()
                        }
                    }
                    CheckBox {
                        objectName: "useEquation"
                        visible: md.showUseEquation
                        text: qsTr("Use equation")
                        checked: md.useEquation
                        onClicked: md.useEquation = checked
                    }
                    TextArea {
                        objectName: "equation"
                        visible: md.showEquation
                        Layout.fillWidth: true
                        wrapMode: TextEdit.Wrap
                        selectByMouse: true
                        text: md.equation
                        onTextChanged: if (activeFocus && text !== md.equation) md.equation = text
                        onActiveFocusChanged: if (!activeFocus) md.equation = text.trim()
                    }
                    Label {
                        objectName: "equationWarning"
                        visible: md.showEquation && md.equationTooLong
                        color: "red"
                        text: qsTr("Warning: Equation length exceeds 125 chars!")
                    }
                    Button {
                        objectName: "equationTemplateButton"
                        visible: md.showEquation
                        text: qsTr("Template...")
                        onClicked: equationDlg.open()
                    }
                    Button {
                        objectName: "equationHelpButton"
                        visible: md.showEquation
                        text: qsTr("Help...")
                        onClicked: helpDlg.open()
                    }
                }
            }

            // --- Alarms ---------------------------------------------------------------------------------
            Group {
                objectName: "groupAlarms"
                title: qsTr("Alarms")
                ColumnLayout {
                    anchors.fill: parent
                    Repeater {
                        model: 3
                        ColumnLayout {
                            Layout.fillWidth: true
                            readonly property int n: index + 1
                            readonly property string type: n === 1 ? md.alarm1Type : n === 2 ? md.alarm2Type : md.alarm3Type
                            readonly property string threshold: n === 1 ? md.alarm1Threshold
                                                                        : n === 2 ? md.alarm2Threshold : md.alarm3Threshold
                            Row2 {
                                label: qsTr("Alarm %1:").arg(n)
                                ChoiceBox {
                                    objectName: "alarm" + n + "Type"
                                    model: md.alarmTypes
                                    currentIndex: md.alarmTypes.indexOf(type)
                                    onActivated: {
                                        if (n === 1) md.alarm1Type = textAt(index)
                                        else if (n === 2) md.alarm2Type = textAt(index)
                                        else md.alarm3Type = textAt(index)
                                    }
                                }
                            }
                            Row2 {
                                label: qsTr("Threshold:")
                                RealField {
                                    objectName: "alarm" + n + "Threshold"
                                    text: threshold
                                    onEditingFinished: {
                                        if (n === 1) md.alarm1Threshold = text
                                        else if (n === 2) md.alarm2Threshold = text
                                        else md.alarm3Threshold = text
                                    }
                                }
                            }
                        }
                    }
                    Row2 {
                        label: qsTr("Alarm tx mode:")
                        ChoiceBox {
                            objectName: "alarmTxMode"
                            model: md.alarmTxModes
                            currentIndex: md.alarmTxModes.indexOf(md.alarmTxMode)
                            onActivated: md.alarmTxMode = textAt(index)
                        }
                    }
                    Row2 {
                        label: qsTr("Deadband:")
                        RealField {
                            objectName: "alarmDeadband"
                            text: md.alarmDeadband
                            onEditingFinished: md.alarmDeadband = text
                        }
                    }
                    Row2 {
                        label: qsTr("Alarm logging:")
                        ChoiceBox {
                            objectName: "alarmLogging"
                            model: md.alarmLoggingTypes
                            currentIndex: md.alarmLoggingTypes.indexOf(md.alarmLogging)
                            onActivated: md.alarmLogging = textAt(index)
                        }
                    }
                    Row2 {
                        label: qsTr("ROC interval:")
                        ChoiceBox {
                            objectName: "alarmROCInterval"
                            model: md.alarmROCIntervals
                            currentIndex: md.alarmROCIntervals.indexOf(md.alarmROCInterval)
                            onActivated: md.alarmROCInterval = textAt(index)
                        }
                    }
                }
            }

            // --- Logging and Tx Content -----------------------------------------------------------------
            Group {
                objectName: "groupLogging"
                title: qsTr("Logging and Tx Content")
                ColumnLayout {
                    anchors.fill: parent
                    CheckBox {
                        id: logAllBox
                        objectName: "logAll"
                        text: qsTr("Log all")
                        checked: md.logAll
                        onClicked: {
                            if (checked)
                                md.logAll = true
                            else
                                timePicker.show(qsTr("Logging Interval"), md.loggingInterval,
                                                function (t) { md.loggingInterval = t }, true)
                            checked = Qt.binding(function () { return md.logAll })
                        }
                    }
                    Row2 {
                        label: qsTr("Logging interval:")
                        visible: !logAllBox.checked
                        TimeField {
                            objectName: "loggingInterval"
                            title: qsTr("Logging Interval")
                            text: md.loggingInterval
                            write: function (t) { md.loggingInterval = t }
                        }
                    }
                    Row2 {
                        label: qsTr("Log error value:")
                        RealField {
                            objectName: "logErrorValue"
                            text: md.logErrorValue
                            onEditingFinished: md.logErrorValue = text
                        }
                    }
                    Row2 {
                        label: qsTr("Tx data content:")
                        ChoiceBox {
                            objectName: "txContent"
                            model: md.txContents
                            currentIndex: md.txContents.indexOf(md.txContent)
                            onActivated: md.txContent = textAt(index)
                        }
                    }
                    Row2 {
                        label: qsTr("Tx data time:")
                        visible: md.showTxDataFields
                        TimeField {
                            objectName: "txDataTime"
                            title: qsTr("Tx Data Time")
                            text: md.txDataTime
                            write: function (t) { md.txDataTime = t }
                        }
                    }
                    Row2 {
                        label: qsTr("Tx data interval:")
                        visible: md.showTxDataFields
                        TimeField {
                            objectName: "txDataInterval"
                            title: qsTr("Tx Data Interval")
                            text: md.txDataInterval
                            write: function (t) { md.txDataInterval = t }
                        }
                    }
                }
            }
        }
    }

    // --- Dialogs ---------------------------------------------------------------------------------------------
    DateTimePicker { id: timePicker }

    EquationDlg {
        id: equationDlg
        parent: Overlay.overlay
        anchors.centerIn: parent
        onEquationChosen: measurementsDetail.equation = equation
    }

    // Ctrl+Shift+A stores the shown measurement as a sensor template; Ctrl+Shift+S with its schedule.
    Shortcut {
        sequence: "Ctrl+Shift+A"
        onActivated: measurementsDetail.addNewTemplate(1)
    }
    Shortcut {
        sequence: "Ctrl+Shift+S"
        onActivated: measurementsDetail.addNewTemplate(2)
    }

    // A time picked for one measurement never lands on the next one.
    Connections {
        target: md
        function onMeasurementSelected() {
            timePicker.close()
            sensorSelectLoader.active = false
        }
    }

    // The sensor picker; the picked sensor and parameter configure the shown measurement from its template.
    Loader {
        id: sensorSelectLoader
        objectName: "sensorSelectLoader"
        parent: Overlay.overlay
        anchors.fill: parent
        z: 10
        active: false

        function openPicker() {
            setSource("qrc:///qml/SensorSelect.qml", { "sensorId": md.sensorId, "paramName": md.paramName })
            active = true
        }

        Connections {
            target: sensorSelectLoader.item
            ignoreUnknownSignals: true
            function onSensorSelected(param) {
                md.checkConfigureWithTemplate(param)
                sensorSelectLoader.active = false
            }
            function onSensorSelectCanceled() { sensorSelectLoader.active = false }
        }
    }

    Dialog {
        id: helpDlg
        objectName: "equationHelpDlg"
        title: qsTr("Equation Help")
        modal: true
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(ui.dpi(6), detail.width)
        height: Math.min(ui.dpi(5), detail.height)
        standardButtons: Dialog.Ok
        ScrollView {
            anchors.fill: parent
            clip: true
            TextArea {
                readOnly: true
                wrapMode: TextEdit.Wrap
                text: md.equationHelp
            }
        }
    }

    Dialog {
        id: calibrateDlg
        objectName: "calibrateDlg"
        title: qsTr("Calibrate")
        modal: true
        parent: Overlay.overlay
        anchors.centerIn: parent
        standardButtons: Dialog.Ok | Dialog.Cancel
        closePolicy: Popup.NoAutoClose
        ColumnLayout {
            anchors.fill: parent
            Label { text: qsTr("Enter desired sensor reading") }
            TextField {
                id: calibrateValue
                objectName: "calibrateValue"
                Layout.fillWidth: true
                selectByMouse: true
                inputMethodHints: Qt.ImhFormattedNumbersOnly
            }
        }
        // The text goes over as typed; the editor reads it in the C or the locale's form and refuses the rest.
        onAccepted: md.initiateCalibration(calibrateValue.text)
        onRejected: md.onCalibrationCancel()
    }

    // Stays loaded once opened: closing only hides the dialog, and the next press shows it again.
    Loader {
        id: sdi12DlgLoader
        objectName: "sdi12DlgLoader"
        active: false
        source: "qrc:///qml/SDI12Dlg.qml"
        onLoaded: item.visible = true
    }

    Loader {
        id: livePollLoader
        objectName: "livePollLoader"
        active: false
        source: "qrc:///qml/LivePollDlg.qml"
        onStatusChanged: if (status === Loader.Error) active = false
        onLoaded: {
            if (item.setMeasurement)
                item.setMeasurement(md.measurementNumber - 1, md.measurementLabel)
            item.visible = true
        }
        Connections {
            target: livePollLoader.item
            ignoreUnknownSignals: true
            function onAccepted() { livePollLoader.active = false }
            function onRejected() { livePollLoader.active = false }
        }
    }

    // The wiring diagram over the whole window; a click anywhere closes it.
    ExpandedPicture {
        id: expandedDiagram
        objectName: "expandedDiagram"
        source: md.wiringDiagramSource
    }

    Connections {
        target: md
        function onPromptForCalibrationValue() {
            // Every digit of the reading, in plain decimals (a script's own number text would give 1e-7).
            calibrateValue.text = app.locd(String(md.lastReadingValue))
            calibrateDlg.open()
        }
        function onDoLivePoll() { livePollLoader.active = true }
    }
}
