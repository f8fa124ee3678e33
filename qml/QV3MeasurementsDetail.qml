import QtQuick 2.15
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import Quillmar.Types 1.0

// The editor of one QV3 measurement (measurementsDetail): sensor, configuration, schedule, processing, alarms,
// logging and transmission content. Which rows apply comes from the editor (shownFields, enabledFields); every
// field shows the stored value again after each write, so a clamped or refused entry is shown as stored.
Item {
    id: detail
    objectName: "qv3MeasurementsDetail"

    readonly property var shown: measurementsDetail.shownFields
    readonly property var enabledRows: measurementsDetail.enabledFields
    readonly property int labelWidth: Math.min(ui.dpi(1.8), width * 0.4)
    readonly property int sideMargin: ui.defaultMargin() * 2

    function pickTime(title, value, f) {
        timePicker.show(title, value, f, true)
    }

    // A time picked for one measurement never lands on the next one.
    Connections {
        target: measurementsDetail
        function onMeasurementSelected() {
            timePicker.close()
            sensorSelectLoader.active = false
        }
    }

    // --- Row kinds --------------------------------------------------------------------------------------

    // A long (German) label takes a second line rather than being cut.
    component FieldLabel: Label {
        Layout.preferredWidth: detail.labelWidth
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.Wrap
    }

    // A read-only value of the last-reading panel.
    component ReadingRow: RowLayout {
        property alias label: readingLabel.text
        property string value
        width: column.width
        FieldLabel { id: readingLabel }
        TextField {
            Layout.fillWidth: true
            readOnly: true
            text: parent.value
        }
    }

    component LiveButton: Button {
        property string tip
        Layout.preferredWidth: liveButtons.buttonWidth
        enabled: liveButtons.usable
        ToolTip.text: tip
        ToolTip.delay: 1000
        ToolTip.visible: hovered
        onPressed: Qt.inputMethod.hide()
    }

    component SectionHeader: Label {
        width: column.width
        topPadding: ui.defaultSpacing() * 3
        font.bold: true
        color: ui.colorBlue()
    }

    // A text field bound to a text property; written when editing finishes.
    component TextRow: RowLayout {
        id: textRow
        property alias label: textRowLabel.text
        property string value
        property bool wholeNumber: false
        signal edited(string text)
        width: column.width
        FieldLabel { id: textRowLabel }
        TextField {
            id: textRowField
            objectName: textRow.objectName + "Field"
            Layout.fillWidth: true
            text: textRow.value
            // No length limit or keystroke filter: the text goes over as typed, and the editor's rule takes it,
            // limits it with a message or refuses it with one (a filter would make "1e2" into 12 unseen).
            inputMethodHints: textRow.wholeNumber ? Qt.ImhDigitsOnly : Qt.ImhNone
            selectByMouse: true
            onEditingFinished: {
                // The text goes over as typed: the editor reads it and refuses what is no number.
                textRow.edited(text)
                text = Qt.binding(function() { return textRow.value })
            }
        }
    }

    // A read-only time that opens the time picker.
    component TimeRow: RowLayout {
        id: timeRow
        property alias label: timeRowLabel.text
        property string value
        property string pickerTitle
        signal edited(string text)
        width: column.width
        FieldLabel { id: timeRowLabel }
        TextField {
            objectName: timeRow.objectName + "Field"
            Layout.fillWidth: true
            readOnly: true
            text: timeRow.value
            MouseArea {
                anchors.fill: parent
                onClicked: detail.pickTime(timeRow.pickerTitle, timeRow.value, function(t) { timeRow.edited(t) })
            }
        }
    }

    // A choice out of a fixed list; the shown item is the one equal to value.
    // The label beside its list while the list's choice fits there, else above it (German choices run long).
    component ChoiceRow: GridLayout {
        id: choiceRow
        property alias label: choiceRowLabel.text
        property var items: []
        property string value
        signal edited(string text)
        width: column.width
        columns: width >= detail.labelWidth + columnSpacing + choiceBox.implicitWidth ? 2 : 1
        FieldLabel {
            id: choiceRowLabel
            horizontalAlignment: choiceRow.columns === 2 ? Text.AlignRight : Text.AlignLeft
        }
        // Its width hint is its widest choice, so the row knows when that no longer fits beside the label.
        FittingComboBox {
            id: choiceBox
            objectName: choiceRow.objectName + "Box"
            Layout.fillWidth: true
            model: choiceRow.items
            currentIndex: choiceRow.items.indexOf(choiceRow.value)
            onActivated: {
                choiceRow.edited(textAt(index))
                currentIndex = Qt.binding(function() { return choiceRow.items.indexOf(choiceRow.value) })
            }
        }
    }

    component CheckRow: RowLayout {
        id: checkRow
        property alias label: checkRowLabel.text
        property bool value
        signal edited(bool checked)
        width: column.width
        FieldLabel { id: checkRowLabel }
        CheckBox {
            id: checkRowBox
            objectName: checkRow.objectName + "Box"
            checked: checkRow.value
            onClicked: {
                checkRow.edited(checked)
                checked = Qt.binding(function() { return checkRow.value })
            }
        }
        Item { Layout.fillWidth: true }
    }


    DateTimePicker { id: timePicker }

    TextDlg {
        id: equationHelpDlg
        objectName: "equationHelpDlg"
        modal: false
        title: qsTr("Equation Help")
        label: qsTr("Equation Syntax:")
        text: measurementsDetail.equationHelp
    }

    EquationDlg {
        id: equationDlg
        onEquationChosen: {
            equationArea.text = equation
            measurementsDetail.equation = equation
        }
    }

    // Ctrl+Shift+A stores the shown measurement as a template; Ctrl+Shift+S with its schedule.
    Shortcut {
        sequence: "Ctrl+Shift+A"
        onActivated: measurementsDetail.addNewTemplate(1)
    }
    Shortcut {
        sequence: "Ctrl+Shift+S"
        onActivated: measurementsDetail.addNewTemplate(2)
    }

    // The sensor catalogue over the page while a template is chosen.
    Loader {
        id: sensorSelectLoader
        objectName: "sensorSelectLoader"
        anchors.fill: parent
        z: 10
        active: false

        function openPicker() {
            setSource("qrc:///qml/SensorSelect.qml",
                      { "sensorId": measurementsDetail.sensorId, "paramName": measurementsDetail.paramName })
            active = true
        }

        Connections {
            target: sensorSelectLoader.item
            ignoreUnknownSignals: true
            function onSensorSelected(param) {
                measurementsDetail.checkConfigureWithTemplate(param)
                sensorSelectLoader.active = false
            }
            function onSensorSelectCanceled() {
                sensorSelectLoader.active = false
            }
        }
    }

    // The calibration value, asked with the last reading filled in; only a number goes on to the station.
    Loader {
        id: calibrateDlgLoader
        objectName: "calibrateDlgLoader"
        active: false
        source: "qrc:///qml/CalibrateDlg.qml"
        Connections {
            target: calibrateDlgLoader.item
            function onAccepted() {
                measurementsDetail.initiateCalibration(calibrateDlgLoader.item.typedText)
                calibrateDlgLoader.active = false
            }
            function onRejected() {
                measurementsDetail.onCalibrationCancel()
                calibrateDlgLoader.active = false
            }
        }
    }

    // The live poll of the shown measurement: a new dialog each time, unloaded when it closes.
    Loader {
        id: livePollDlgLoader
        objectName: "livePollDlgLoader"
        active: false
        source: "qrc:///qml/LivePollDlg.qml"
        onLoaded: {
            // The editor's own measurement: the page it stands on may be gone or not yet named in QML.
            item.setMeasurement(measurementsDetail.measurementNumber - 1, measurementsDetail.measurementLabel)
            item.visible = true
        }
        Connections {
            target: livePollDlgLoader.item
            ignoreUnknownSignals: true
            function onAccepted() { livePollDlgLoader.active = false }
            function onRejected() { livePollDlgLoader.active = false }
        }
    }

    Connections {
        target: measurementsDetail
        function onPromptForCalibrationValue() {
            calibrateDlgLoader.active = true
            calibrateDlgLoader.item.value = measurementsDetail.lastReadingValue
            calibrateDlgLoader.item.visible = true
        }
        function onDoLivePoll() { livePollDlgLoader.active = true }
    }

    Loader {
        id: sdi12DlgLoader
        objectName: "sdi12DlgLoader"
        active: false
        source: "qrc:///qml/SDI12Dlg.qml"
        onLoaded: item.visible = true
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + ui.defaultMargin() * 6
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            objectName: "detailColumn"
            x: detail.sideMargin
            y: ui.defaultMargin() * 2
            width: detail.width - 2 * detail.sideMargin
            spacing: ui.defaultSpacing()

            // --- Sensor ------------------------------------------------------------------------------
            SectionHeader { text: qsTr("Sensor") }

            RowLayout {
                width: column.width
                Image {
                    objectName: "sensorIcon"
                    source: measurementsDetail.iconSource
                    fillMode: Image.PreserveAspectFit
                    autoTransform: true
                    Layout.preferredWidth: ui.dpi(0.33)
                    Layout.preferredHeight: ui.dpi(0.33)
                }
                Label {
                    font.pointSize: 11
                    text: "M" + measurementsDetail.measurementNumber
                }
                Label {
                    objectName: "changeIconLink"
                    //: Text of button to change icon image
                    text: "<a href=\"#\">" + qsTr("Change...") + "</a>"
                    onLinkActivated: iconMenu.popup()
                    SensorPictureMenu {
                        id: iconMenu
                        objectName: "iconMenu"
                        isDefault: measurementsDetail.isIconSourceDefault
                        onUseDefault: measurementsDetail.useDefaultSensorIconSource()
                        onChoose: measurementsDetail.selectSensorIcon(false)
                        onAdopt: measurementsDetail.setSensorIcon(path)
                        onSave: measurementsDetail.saveSensorIcon()
                    }
                }
                Item { Layout.fillWidth: true }
            }

            Button {
                objectName: "sensorTemplateButton"
                visible: detail.shown.sensorTemplate
                text: qsTr("Sensor Template...")
                onClicked: sensorSelectLoader.openPicker()
            }
            Button {
                objectName: "defaultsButton"
                //: Button text to set measurement to default values
                text: qsTr("M%1 Defaults").arg(measurementsDetail.measurementNumber)
                onClicked: measurementsDetail.checkSetMeasurementToDefaults()
            }
            CheckRow {
                objectName: "activeRow"
                label: qsTr("Active:")
                value: measurementsDetail.measurementEnabled
                onEdited: measurementsDetail.measurementEnabled = checked
            }
            TextRow {
                objectName: "labelRow"
                label: qsTr("Label:")
                value: measurementsDetail.measurementLabel
                onEdited: measurementsDetail.measurementLabel = text
            }

            // --- Last reading: what the station last measured, and the live commands -----------------
            ReadingRow {
                objectName: "lastReadingRow"
                label: qsTr("Last reading:")
                value: measurementsDetail.lastReading
            }
            ReadingRow {
                objectName: "lastReadingTimeRow"
                label: qsTr("Time of last:")
                value: measurementsDetail.lastReadingTimestamp
            }
            ReadingRow {
                objectName: "nextReadingTimeRow"
                label: qsTr("Time of next:")
                value: measurementsDetail.nextReadingTimestamp
            }
            GridLayout {
                id: liveButtons
                objectName: "liveButtons"
                readonly property bool usable: typeof deviceView !== "undefined" && deviceView !== null
                                               && deviceView.ioConnected === true && measurementsDetail.measurementEnabled
                readonly property real buttonWidth: Math.max(refreshButton.implicitWidth, measureButton.implicitWidth,
                                                             calibrateButton.implicitWidth, livePollButton.implicitWidth)
                // Under the fields, beside the labels' column, two a row, as far as the width allows.
                readonly property real room: column.width - detail.labelWidth
                x: room >= buttonWidth ? detail.labelWidth : 0
                columns: (x > 0 ? room : column.width) >= 2 * buttonWidth + columnSpacing ? 2 : 1
                LiveButton {
                    id: refreshButton
                    objectName: "refreshButton"
                    text: qsTr("Refresh")
                    tip: qsTr("Retrieve updated last and next values for this measurement")
                    onClicked: measurementsDetail.initiateRefresh()
                }
                LiveButton {
                    id: measureButton
                    objectName: "measureButton"
                    text: qsTr("Measure")
                    tip: qsTr("Force logger to take a new reading")
                    onClicked: measurementsDetail.checkSendSetupAndForceReading()
                }
                LiveButton {
                    id: calibrateButton
                    objectName: "calibrateButton"
                    text: qsTr("Calibrate...")
                    tip: qsTr("Compute and set Offset based on expected/desired value of reading")
                    onClicked: measurementsDetail.checkSetupSyncAndCalibrate()
                }
                LiveButton {
                    id: livePollButton
                    objectName: "livePollButton"
                    text: qsTr("Live Poll...")
                    tip: qsTr("Open dialog used for polling for live data readings")
                    onClicked: measurementsDetail.checkDoLivePoll()
                }
            }
            ChoiceRow {
                objectName: "typeRow"
                label: qsTr("Measure type:")
                items: measurementsDetail.measurementTypes
                value: measurementsDetail.measurementType
                onEdited: measurementsDetail.measurementType = text
            }
            TextRow {
                objectName: "modelRow"
                label: qsTr("Model:")
                value: measurementsDetail.sensorModel
                onEdited: measurementsDetail.sensorModel = text
            }
            TextRow {
                objectName: "manufacturerRow"
                label: qsTr("Manufacturer:")
                value: measurementsDetail.manufacturer
                onEdited: measurementsDetail.manufacturer = text
            }
            RowLayout {
                width: column.width
                FieldLabel { text: qsTr("Description:") }
                TextField {
                    objectName: "descriptionField"
                    Layout.fillWidth: true
                    text: measurementsDetail.description
                    selectByMouse: true
                    onTextEdited: measurementsDetail.description = text
                }
            }
            RowLayout {
                width: column.width
                Image {
                    objectName: "sensorImage"
                    source: measurementsDetail.imageSource
                    fillMode: Image.PreserveAspectFit
                    autoTransform: true
                    asynchronous: true
                    Layout.preferredWidth: ui.dpi(1.2)
                    Layout.preferredHeight: ui.dpi(1.2)
                }
                Label {
                    objectName: "changeImageLink"
                    text: "<a href=\"#\">" + qsTr("Change...") + "</a>"
                    onLinkActivated: imageMenu.popup()
                    SensorPictureMenu {
                        id: imageMenu
                        objectName: "imageMenu"
                        isDefault: measurementsDetail.isImageSourceDefault
                        onUseDefault: measurementsDetail.useDefaultSensorImage()
                        onChoose: measurementsDetail.selectSensorImage(false)
                        onAdopt: measurementsDetail.setSensorImage(path)
                        onSave: measurementsDetail.saveSensorImage()
                    }
                }
                Item { Layout.fillWidth: true }
            }
            TextRow {
                objectName: "rightDigitsRow"
                label: qsTr("Right digits:")
                wholeNumber: true
                value: measurementsDetail.rightDigits
                onEdited: measurementsDetail.rightDigits = text
            }
            RowLayout {
                width: column.width
                FieldLabel { text: qsTr("Units:") }
                ComboBox {
                    id: unitsBox
                    objectName: "unitsBox"
                    Layout.fillWidth: true
                    editable: true
                    model: measurementsDetail.unitTypes
                    // The text goes over as typed: the editor keeps three characters and says so when it cuts.
                    editText: measurementsDetail.units
                    onActivated: measurementsDetail.units = textAt(index)
                    onAccepted: measurementsDetail.units = editText
                    onActiveFocusChanged: {
                        if (!activeFocus && editText !== measurementsDetail.units)
                            measurementsDetail.units = editText
                    }
                    Connections {
                        target: measurementsDetail
                        function onDetailChanged() { unitsBox.editText = measurementsDetail.units }
                    }
                }
            }

            // --- Configuration -----------------------------------------------------------------------
            SectionHeader { text: qsTr("Configuration") }

            Label {
                objectName: "noConfigurationNote"
                visible: detail.shown.noConfiguration
                width: column.width
                wrapMode: Text.Wrap
                text: qsTr("'%1' requires no additional configuration").arg(measurementsDetail.measurementType)
            }
            ChoiceRow {
                objectName: "windResultRow"
                visible: detail.shown.windResult
                label: qsTr("Wind result:")
                items: measurementsDetail.windResults
                value: measurementsDetail.windResult
                onEdited: measurementsDetail.windResult = text
            }
            TextRow {
                objectName: "speedIndexRow"
                visible: detail.shown.speedIndex
                label: qsTr("Speed index:")
                wholeNumber: true
                value: measurementsDetail.speedIndex
                onEdited: measurementsDetail.speedIndex = text
            }
            TextRow {
                objectName: "directionIndexRow"
                visible: detail.shown.directionIndex
                label: qsTr("Direction index:")
                wholeNumber: true
                value: measurementsDetail.directionIndex
                onEdited: measurementsDetail.directionIndex = text
            }
            ChoiceRow {
                objectName: "analogTypeRow"
                visible: detail.shown.analogType
                label: qsTr("Analog type:")
                items: measurementsDetail.analogTypes
                value: measurementsDetail.analogType
                onEdited: measurementsDetail.analogType = text
            }
            ChoiceRow {
                objectName: "inputRangeRow"
                visible: detail.shown.inputRange
                label: qsTr("Input range:")
                items: measurementsDetail.inputRanges
                value: measurementsDetail.inputRange
                onEdited: measurementsDetail.inputRange = text
            }
            ChoiceRow {
                objectName: "digitalTypeRow"
                visible: detail.shown.digitalType
                label: qsTr("Digital type:")
                items: measurementsDetail.digitalTypes
                value: measurementsDetail.digitalType
                onEdited: measurementsDetail.digitalType = text
            }
            ChoiceRow {
                objectName: "dcHighOrAcLowRow"
                visible: detail.shown.dcHighOrAcLow
                label: qsTr("DC high or AC low:")
                items: measurementsDetail.dcHighOrAcLowTypes
                value: measurementsDetail.dcHighOrAcLow
                onEdited: measurementsDetail.dcHighOrAcLow = text
            }
            TextRow {
                objectName: "rolloverRow"
                visible: detail.shown.rollover
                label: qsTr("Rollover:")
                wholeNumber: true
                value: measurementsDetail.rollover
                onEdited: measurementsDetail.rollover = text
            }
            CheckRow {
                objectName: "debounceRow"
                visible: detail.shown.debounce
                label: qsTr("Debounce:")
                value: measurementsDetail.debounce
                onEdited: measurementsDetail.debounce = checked
            }
            ChoiceRow {
                objectName: "sdi12PortRow"
                visible: detail.shown.sdi12Port
                label: qsTr("SDI-12 port:")
                items: measurementsDetail.sdi12Ports
                value: measurementsDetail.sdi12Port
                onEdited: measurementsDetail.sdi12Port = text
            }
            ChoiceRow {
                objectName: "sdi12AddressRow"
                visible: detail.shown.sdi12Address
                label: qsTr("SDI-12 address:")
                items: measurementsDetail.sdi12Addresses
                value: measurementsDetail.sdi12Address
                onEdited: measurementsDetail.sdi12Address = text
            }
            RowLayout {
                objectName: "sdi12CommandRow"
                visible: detail.shown.sdi12Command
                width: column.width
                FieldLabel { text: qsTr("SDI-12 command:") }
                ComboBox {
                    id: sdi12CommandBox
                    objectName: "sdi12CommandBox"
                    Layout.fillWidth: true
                    editable: true
                    model: measurementsDetail.sdi12Commands
                    editText: measurementsDetail.sdi12Command
                    onActivated: measurementsDetail.sdi12Command = textAt(index)
                    onAccepted: measurementsDetail.sdi12Command = editText
                    onActiveFocusChanged: {
                        if (!activeFocus && editText !== measurementsDetail.sdi12Command)
                            measurementsDetail.sdi12Command = editText
                    }
                    Connections {
                        target: measurementsDetail
                        function onDetailChanged() { sdi12CommandBox.editText = measurementsDetail.sdi12Command }
                    }
                }
            }
            TextRow {
                objectName: "sdi12ParamRow"
                visible: detail.shown.sdi12Param
                label: qsTr("SDI-12 param:")
                wholeNumber: true
                value: measurementsDetail.sdi12Param
                onEdited: measurementsDetail.sdi12Param = text
            }
            Button {
                objectName: "sendSdi12Button"
                visible: detail.shown.sendSdi12Command
                enabled: detail.enabledRows.sendSdi12Command
                text: qsTr("Send SDI-12 Command")
                onClicked: {
                    if (sdi12DlgLoader.active && sdi12DlgLoader.item)
                        sdi12DlgLoader.item.visible = true
                    else
                        sdi12DlgLoader.active = true
                }
            }
            ChoiceRow {
                objectName: "modbusPortRow"
                visible: detail.shown.modbusPort
                label: qsTr("Modbus port:")
                items: measurementsDetail.modbusPorts
                value: measurementsDetail.modbusPort
                onEdited: measurementsDetail.modbusPort = text
            }
            TextRow {
                objectName: "modbusDeviceIdRow"
                visible: detail.shown.modbusDeviceId
                label: qsTr("Modbus device id:")
                wholeNumber: true
                value: measurementsDetail.modbusDeviceId
                onEdited: measurementsDetail.modbusDeviceId = text
            }
            ChoiceRow {
                objectName: "modbusRegTypeRow"
                visible: detail.shown.modbusRegType
                label: qsTr("Modbus reg type:")
                items: measurementsDetail.modbusRegTypes
                value: measurementsDetail.modbusRegType
                onEdited: measurementsDetail.modbusRegType = text
            }
            TextRow {
                objectName: "modbusRegNumberRow"
                visible: detail.shown.modbusRegNumber
                label: qsTr("Modbus reg number:")
                wholeNumber: true
                value: measurementsDetail.modbusRegNumber
                onEdited: measurementsDetail.modbusRegNumber = text
            }
            ChoiceRow {
                objectName: "modbusValueRow"
                visible: detail.shown.modbusValue
                enabled: detail.enabledRows.modbusValue
                label: qsTr("Modbus value:")
                items: measurementsDetail.modbusValues
                value: measurementsDetail.modbusValue
                onEdited: measurementsDetail.modbusValue = text
            }
            ChoiceRow {
                objectName: "modbusMSWRow"
                visible: detail.shown.modbusMSW
                enabled: detail.enabledRows.modbusMSW
                label: qsTr("Modbus MSW:")
                items: measurementsDetail.modbusMSWs
                value: measurementsDetail.modbusMSW
                onEdited: measurementsDetail.modbusMSW = text
            }
            TextRow {
                objectName: "modbusTimeoutRow"
                visible: detail.shown.modbusTimeout
                label: qsTr("Modbus timeout secs:")
                wholeNumber: true
                value: measurementsDetail.modbusTimeout
                onEdited: measurementsDetail.modbusTimeout = text
            }
            TextRow {
                objectName: "modbusRetriesRow"
                visible: detail.shown.modbusRetries
                label: qsTr("Modbus retries:")
                wholeNumber: true
                value: measurementsDetail.modbusRetries
                onEdited: measurementsDetail.modbusRetries = text
            }
            ChoiceRow {
                objectName: "accumulationResetRow"
                visible: detail.shown.accumulationReset
                label: qsTr("Accumulation reset:")
                items: measurementsDetail.accumulationResets
                value: measurementsDetail.accumulationReset
                onEdited: measurementsDetail.accumulationReset = text
            }
            TextRow {
                objectName: "accuResetHourRow"
                visible: detail.shown.accuResetHour
                label: qsTr("Accu reset hour:")
                wholeNumber: true
                value: measurementsDetail.accuResetHour
                onEdited: measurementsDetail.accuResetHour = text
            }
            TextRow {
                objectName: "accuResetDayRow"
                visible: detail.shown.accuResetDay
                label: qsTr("Accu reset day:")
                wholeNumber: true
                value: measurementsDetail.accuResetDay
                onEdited: measurementsDetail.accuResetDay = text
            }
            TextRow {
                objectName: "accuResetMonthRow"
                visible: detail.shown.accuResetMonth
                label: qsTr("Accu reset month:")
                wholeNumber: true
                value: measurementsDetail.accuResetMonth
                onEdited: measurementsDetail.accuResetMonth = text
            }
            TextRow {
                objectName: "warmupSecsRow"
                visible: detail.shown.warmupSecs
                label: qsTr("Warmup secs:")
                wholeNumber: true
                value: measurementsDetail.warmupSecs
                onEdited: measurementsDetail.warmupSecs = text
            }
            TextRow {
                objectName: "metaIndexRow"
                visible: detail.shown.metaIndex
                label: qsTr("Meta index:")
                wholeNumber: true
                value: measurementsDetail.metaIndex
                onEdited: measurementsDetail.metaIndex = text
            }
            Item {
                objectName: "wiringDiagramFrame"
                visible: detail.shown.wiringDiagram
                width: column.width
                height: ui.dpi(1.5) + optionsLink.height
                Image {
                    id: wiringDiagram
                    width: parent.width
                    height: ui.dpi(1.5)
                    fillMode: Image.PreserveAspectFit
                    source: measurementsDetail.isWiringDiagramADocument ? "qrc:/Images/Document.jpg"
                                                                        : measurementsDetail.wiringDiagramSource
                    asynchronous: true
                    Image {
                        anchors.fill: parent
                        fillMode: Image.PreserveAspectFit
                        visible: wiringDiagram.status === Image.Error
                        source: visible ? "qrc:/Images/ImageNotFound.jpg" : ""
                    }
                }
                Label {
                    id: optionsLink
                    objectName: "wiringDiagramOptionsLink"
                    anchors.top: wiringDiagram.bottom
                    text: "<a href=\"#\">" + qsTr("Options...") + "</a>"
                    onLinkActivated: wiringMenu.popup()
                    SensorPictureMenu {
                        id: wiringMenu
                        objectName: "wiringDiagramMenu"
                        isDefault: measurementsDetail.isWiringDiagramSourceDefault
                        diagram: true
                        document: measurementsDetail.isWiringDiagramADocument
                        onExpand: expandedDiagram.open()
                        onOpenExternally: measurementsDetail.openWiringDiagramExternally(false)
                        onUseDefault: measurementsDetail.useDefaultWiringDiagramSource()
                        onChoose: measurementsDetail.selectWiringDiagram(false)
                        onAdopt: measurementsDetail.setWiringDiagram(path)
                        onSave: measurementsDetail.saveWiringDiagram()
                    }
                }
            }

            // --- Schedule ----------------------------------------------------------------------------
            SectionHeader { text: qsTr("Schedule") }

            TimeRow {
                objectName: "timeRow"
                label: qsTr("Time:")
                pickerTitle: qsTr("Time")
                value: measurementsDetail.time
                onEdited: measurementsDetail.time = text
            }
            TimeRow {
                objectName: "intervalRow"
                label: qsTr("Interval:")
                pickerTitle: qsTr("Interval")
                value: measurementsDetail.interval
                onEdited: measurementsDetail.pickInterval(text)
            }
            TimeRow {
                objectName: "averagingTimeRow"
                label: qsTr("Averaging time:")
                pickerTitle: qsTr("Averaging Time")
                value: measurementsDetail.averagingTime
                onEdited: measurementsDetail.averagingTime = text
            }
            TextRow {
                objectName: "samplingIntervalRow"
                visible: detail.shown.samplingInterval
                label: qsTr("Sampling interval:")
                value: measurementsDetail.samplingInterval
                onEdited: measurementsDetail.samplingInterval = text
            }
            TextRow {
                objectName: "subsamplesRow"
                visible: detail.shown.subsamples
                label: qsTr("Subsamples:")
                wholeNumber: true
                value: measurementsDetail.subsamples
                onEdited: measurementsDetail.subsamples = text
            }
            ChoiceRow {
                objectName: "averagingResultRow"
                visible: detail.shown.averagingResult
                label: qsTr("Result:")
                items: measurementsDetail.averagingResults
                value: measurementsDetail.averagingResult
                onEdited: measurementsDetail.averagingResult = text
            }

            // --- Processing --------------------------------------------------------------------------
            SectionHeader { text: qsTr("Processing") }

            TextRow {
                objectName: "slopeRow"
                label: qsTr("Slope:")
                value: measurementsDetail.slope
                onEdited: measurementsDetail.slope = text
            }
            TextRow {
                objectName: "offsetRow"
                label: qsTr("Offset:")
                value: measurementsDetail.offset
                onEdited: measurementsDetail.offset = text
            }
            CheckRow {
                objectName: "useScriptRow"
                visible: detail.shown.useScript
                label: qsTr("Use script:")
                value: measurementsDetail.useScript
                onEdited: measurementsDetail.useScript = checked
            }
            RowLayout {
                objectName: "scriptFunctionRow"
                visible: detail.shown.scriptFunction
                enabled: detail.enabledRows.scriptFunction
                width: column.width
                FieldLabel { text: qsTr("Script function:") }
                ComboBox {
                    id: scriptFunctionBox
                    objectName: "scriptFunctionBox"
                    Layout.fillWidth: true
                    editable: true
                    model: measurementsDetail.scriptFunctions
                    // The text goes over as typed: the editor keeps 31 characters and says so when it cuts.
                    editText: measurementsDetail.scriptFunction
                    onActivated: measurementsDetail.scriptFunction = textAt(index)
                    onAccepted: measurementsDetail.scriptFunction = editText
                    onActiveFocusChanged: {
                        if (!activeFocus && editText !== measurementsDetail.scriptFunction)
                            measurementsDetail.scriptFunction = editText
                    }
                    Connections {
                        target: measurementsDetail
                        function onDetailChanged() { scriptFunctionBox.editText = measurementsDetail.scriptFunction }
                    }
                }
            }
            CheckBox {
                id: useEquationBox
                objectName: "useEquationBox"
                text: qsTr("Use equation")
                checked: measurementsDetail.useEquation
                onClicked: {
                    measurementsDetail.useEquation = checked
                    checked = Qt.binding(function() { return measurementsDetail.useEquation })
                }
            }
            TextArea {
                id: equationArea
                objectName: "equationArea"
                visible: measurementsDetail.useEquation
                width: column.width
                wrapMode: TextEdit.WrapAnywhere
                selectByMouse: true
                text: measurementsDetail.equation
                background: Rectangle { border.color: ui.colorLightGray() }
                onTextChanged: {
                    if (activeFocus && text !== measurementsDetail.equation)
                        measurementsDetail.equation = text
                }
                onActiveFocusChanged: {
                    if (!activeFocus)
                        measurementsDetail.equation = text.trim()
                }
                Connections {
                    target: measurementsDetail
                    function onDetailChanged() {
                        if (equationArea.text !== measurementsDetail.equation) {
                            var position = equationArea.cursorPosition
                            equationArea.text = measurementsDetail.equation
                            equationArea.cursorPosition = Math.min(position, equationArea.length)
                        }
                    }
                }
            }
            Label {
                objectName: "equationLengthWarning"
                visible: measurementsDetail.useEquation && equationArea.length > 125
                color: "red"
                text: qsTr("Warning: Equation length exceeds 125 chars!")
            }
            Row {
                visible: measurementsDetail.useEquation
                spacing: ui.defaultSpacing()
                Button {
                    objectName: "equationTemplateButton"
                    text: qsTr("Template...")
                    onClicked: equationDlg.open()
                }
                Button {
                    objectName: "equationHelpButton"
                    text: qsTr("Help...")
                    onClicked: equationHelpDlg.open()
                }
            }

            // --- Alarms ------------------------------------------------------------------------------
            SectionHeader { text: qsTr("Alarms") }

            GridLayout {
                objectName: "alarmGrid"
                width: column.width
                columns: 3
                Label { text: "" ; Layout.preferredWidth: detail.labelWidth }
                Label { text: qsTr("Type") }
                Label { text: qsTr("Threshold") }
                FieldLabel { text: qsTr("Alarm 1:") }
                ComboBox {
                    objectName: "alarm1TypeBox"
                    Layout.fillWidth: true
                    model: measurementsDetail.alarmTypes
                    currentIndex: measurementsDetail.alarmTypes.indexOf(measurementsDetail.alarm1Type)
                    onActivated: measurementsDetail.alarm1Type = textAt(index)
                }
                TextField {
                    objectName: "alarm1ThresholdField"
                    Layout.fillWidth: true
                    text: measurementsDetail.alarm1Threshold
                    onEditingFinished: measurementsDetail.alarm1Threshold = text
                }
                FieldLabel { text: qsTr("Alarm 2:") }
                ComboBox {
                    objectName: "alarm2TypeBox"
                    Layout.fillWidth: true
                    model: measurementsDetail.alarmTypes
                    currentIndex: measurementsDetail.alarmTypes.indexOf(measurementsDetail.alarm2Type)
                    onActivated: measurementsDetail.alarm2Type = textAt(index)
                }
                TextField {
                    objectName: "alarm2ThresholdField"
                    Layout.fillWidth: true
                    text: measurementsDetail.alarm2Threshold
                    onEditingFinished: measurementsDetail.alarm2Threshold = text
                }
                FieldLabel { text: qsTr("Alarm 3:") }
                ComboBox {
                    objectName: "alarm3TypeBox"
                    Layout.fillWidth: true
                    model: measurementsDetail.alarmTypes
                    currentIndex: measurementsDetail.alarmTypes.indexOf(measurementsDetail.alarm3Type)
                    onActivated: measurementsDetail.alarm3Type = textAt(index)
                }
                TextField {
                    objectName: "alarm3ThresholdField"
                    Layout.fillWidth: true
                    text: measurementsDetail.alarm3Threshold
                    onEditingFinished: measurementsDetail.alarm3Threshold = text
                }
            }
            ChoiceRow {
                objectName: "alarmTxModeRow"
                label: qsTr("Alarm tx mode:")
                items: measurementsDetail.alarmTxModes
                value: measurementsDetail.alarmTxMode
                onEdited: measurementsDetail.alarmTxMode = text
            }
            TextRow {
                objectName: "alarmDeadbandRow"
                label: qsTr("Deadband:")
                value: measurementsDetail.alarmDeadband
                onEdited: measurementsDetail.alarmDeadband = text
            }
            ChoiceRow {
                objectName: "alarmROCIntervalRow"
                label: qsTr("ROC interval:")
                items: measurementsDetail.alarmROCIntervals
                value: measurementsDetail.alarmROCInterval
                onEdited: measurementsDetail.alarmROCInterval = text
            }
            ChoiceRow {
                objectName: "alarmLoggingRow"
                enabled: detail.enabledRows.alarmLogging
                label: qsTr("Alarm logging:")
                items: measurementsDetail.alarmLoggingTypes
                value: measurementsDetail.alarmLogging
                onEdited: measurementsDetail.alarmLogging = text
            }

            // --- Logging -----------------------------------------------------------------------------
            SectionHeader { text: qsTr("Logging") }

            ChoiceRow {
                objectName: "loggingRow"
                label: qsTr("Logging:")
                items: measurementsDetail.loggingChoices
                value: measurementsDetail.loggingChoice
                onEdited: measurementsDetail.loggingChoice = text
            }
            TimeRow {
                objectName: "loggingIntervalRow"
                visible: detail.shown.loggingInterval
                label: qsTr("Logging interval:")
                pickerTitle: qsTr("Logging Interval")
                value: measurementsDetail.loggingInterval
                onEdited: measurementsDetail.loggingInterval = text
            }
            TextRow {
                objectName: "logErrorValueRow"
                visible: detail.shown.logErrorValue
                label: qsTr("Log error value:")
                value: measurementsDetail.logErrorValue
                onEdited: measurementsDetail.logErrorValue = text
            }

            // --- Tx Content --------------------------------------------------------------------------
            SectionHeader { text: qsTr("Tx Content"); visible: detail.shown.txContent }

            Repeater {
                objectName: "txContentRepeater"
                visible: detail.shown.txContent
                model: TQV3MeasurementTxListModel { id: txListModel }

                delegate: Column {
                    id: txRow
                    objectName: "txRow" + index
                    visible: detail.shown.txContent
                    width: column.width
                    spacing: ui.defaultSpacing()

                    readonly property var rowFields: measurementsDetail.txRowFields(model.dataContent, model.dataDuration)
                    readonly property var contents: measurementsDetail.txContentsForRow(index)

                    Label {
                        objectName: "txTelemetryLabel"
                        font.bold: true
                        text: qsTr("Telemetry:") + " " + model.txLabel
                              + (model.txEnabled ? "" : " (" + qsTr("disabled") + ")")
                    }
                    ChoiceRow {
                        objectName: "txDataContentRow"
                        label: qsTr("Tx data content") + model.txIndex + ":"
                        items: txRow.contents
                        value: model.dataContent
                        onEdited: model.dataContent = text
                    }
                    TimeRow {
                        objectName: "txDataTimeRow"
                        visible: txRow.rowFields.dataTime
                        label: qsTr("Tx data time") + model.txIndex + ":"
                        pickerTitle: qsTr("Tx Data Time") + model.txIndex
                        value: model.dataTime
                        onEdited: model.dataTime = text
                    }
                    TimeRow {
                        objectName: "txDataIntervalRow"
                        visible: txRow.rowFields.dataInterval
                        label: qsTr("Tx data interval") + model.txIndex + ":"
                        pickerTitle: qsTr("Tx Data Interval") + model.txIndex
                        value: model.dataInterval
                        onEdited: model.dataInterval = text
                    }
                    CheckRow {
                        objectName: "noRedundantDataRow"
                        visible: txRow.rowFields.noRedundantData
                        label: qsTr("No redundant data:")
                        value: txRow.rowFields.noRedundantDataChecked
                        onEdited: {
                            if (checked)
                                model.dataDuration = "00:00:00"
                            else
                                detail.pickTime(qsTr("Data Duration"), model.dataDuration,
                                                function(t) { model.dataDuration = t })
                        }
                    }
                    TimeRow {
                        objectName: "txDataDurationRow"
                        visible: txRow.rowFields.dataDuration
                        label: qsTr("Tx data duration") + model.txIndex + ":"
                        pickerTitle: qsTr("Tx Data Duration") + model.txIndex
                        value: model.dataDuration
                        onEdited: model.dataDuration = text
                    }
                    TextRow {
                        objectName: "numberOfValuesToTxRow"
                        visible: txRow.rowFields.numberOfValuesToTx
                        label: qsTr("Number of values to tx") + model.txIndex + ":"
                        wholeNumber: true
                        value: model.numberOfValuesToTx
                        onEdited: model.numberOfValuesToTx = text
                    }
                }
            }
        }
    }

    // The wiring diagram over the whole window; a click anywhere closes it.
    ExpandedPicture {
        id: expandedDiagram
        objectName: "expandedDiagram"
        source: measurementsDetail.wiringDiagramSource
    }
}
