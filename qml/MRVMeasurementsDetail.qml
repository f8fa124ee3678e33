import QtQuick 2.14
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import Quillmar.Types 1.0

// The editor of one MRV channel (the tab's measurementsDetail): sensor and last reading, UUID, scaling,
// averaging, limits, storage delta and daily extremes. Which rows show is the editor's (its is*Visible and
// is*Measurement properties); every field reads its property again on detailChanged() and writes through the
// property's setter, which applies the field's rules once more.
ScrollView {
    id: detail
    objectName: "mrvMeasurementsDetail"
    clip: true
    contentWidth: availableWidth
    contentHeight: body.implicitHeight

    readonly property var md: measurementsDetail
    readonly property var page: typeof deviceView !== "undefined" ? deviceView : null
    readonly property bool linkUp: typeof deviceView !== "undefined" && deviceView !== null && deviceView.ioConnected === true
    readonly property real fieldWidth: ui.dpi(1.6)
    readonly property bool waterLevel: md.isPressureMeasurement
                                       && md.pressureMeasurementType === md.pressureMeasurementTypes[0]

    component Section: ColumnLayout {
        property alias title: sectionTitle.text
        Layout.fillWidth: true
        Layout.margins: ui.defaultMargin()
        Label { id: sectionTitle; font.bold: true }
        Rectangle { Layout.fillWidth: true; height: 1; color: ui.colorLightGray() }
    }
    component Row2: RowLayout {
        property alias label: rowLabel.text
        Layout.fillWidth: true
        Label { id: rowLabel; Layout.preferredWidth: ui.dpi(1.4); wrapMode: Text.Wrap }
    }
    // A text field on a property of the editor, written when editing ends. One that cannot be changed (read
    // only for this kind of channel) looks it: greyed, taking no focus, so nothing typed there vanishes.
    component PropField: TextField {
        property string prop
        Layout.preferredWidth: detail.fieldWidth
        selectByMouse: true
        enabled: !readOnly
        text: md[prop]
        onEditingFinished: {
            md[prop] = text
            text = Qt.binding(function() { return md[prop] })
        }
    }
    // Number fields take any text: the editor reads it and refuses what is no number with a message, where a
    // keystroke filter would silently make "1e9" into 19 or "zwei" into "e".
    component RealField: PropField {
        inputMethodHints: Qt.ImhFormattedNumbersOnly
    }
    component WholeField: PropField {
        inputMethodHints: Qt.ImhDigitsOnly
    }
    component PropCheck: CheckBox {
        property string prop
        checked: md[prop]
        onClicked: {
            md[prop] = checked
            checked = Qt.binding(function() { return md[prop] })
        }
    }
    // A combo box of texts on a text property of the editor.
    component PropChoice: FittingComboBox {
        property string prop
        property var choices: []
        // Never narrower than the choice it shows (German ones run long).
        Layout.preferredWidth: Math.max(detail.fieldWidth, implicitWidth)
        model: choices
        currentIndex: choices.indexOf(md[prop])
        onActivated: {
            md[prop] = textAt(index)
            currentIndex = Qt.binding(function() { return choices.indexOf(md[prop]) })
        }
    }

    ColumnLayout {
        id: body
        width: detail.availableWidth
        spacing: ui.defaultSpacing()

        // --- Sensor and last reading ----------------------------------------------------------------------
        Section {
            title: qsTr("Sensor")
            visible: md.isSensorSectionVisible

            Flow {
                Layout.fillWidth: true
                spacing: ui.defaultSpacing() * 3

                ColumnLayout {
                    Row2 {
                        label: qsTr("Number:")
                        PropField {
                            objectName: "numberField"
                            prop: "number"
                        }
                    }
                    Row2 {
                        label: qsTr("Name:")
                        PropField {
                            objectName: "nameField"
                            prop: "name"
                        }
                    }
                    Row2 {
                        label: qsTr("Sampling interval:")
                        PropChoice {
                            objectName: "samplingIntervalBox"
                            prop: "samplingInterval"
                            choices: md.samplingIntervals
                            onActivated: md.validityCount = md.validityCount
                        }
                    }
                    Row2 {
                        label: qsTr("Sensor type:")
                        visible: md.isPressureMeasurement
                        TextField { readOnly: true; text: md.pressureSensorType; Layout.preferredWidth: detail.fieldWidth }
                    }
                    Row2 {
                        label: qsTr("Measurement type:")
                        visible: md.isPressureMeasurement
                        PropChoice { objectName: "measurementTypeBox"; prop: "pressureMeasurementType"; choices: md.pressureMeasurementTypes }
                    }
                    Row2 {
                        label: qsTr("Measurement mode:")
                        visible: detail.waterLevel
                        PropChoice { prop: "pressureMeasurementMode"; choices: md.pressureMeasurementModes }
                    }
                    Row2 {
                        label: qsTr("Pressure unit:")
                        visible: md.isPressureMeasurement && !detail.waterLevel
                        PropChoice { prop: "pressureUnit"; choices: md.pressureUnits }
                    }
                    Row2 {
                        label: qsTr("Level unit:")
                        visible: detail.waterLevel
                        PropChoice { prop: "levelUnit"; choices: md.levelUnits }
                    }
                    Row2 {
                        label: qsTr("Input:")
                        visible: md.isProcessedValueMeasurement
                        PropChoice { prop: "processedValueChannelDescriptor"; choices: md.processedValueChannelDescriptors }
                    }
                    Row2 {
                        label: qsTr("Unit:")
                        visible: !md.isPressureMeasurement
                        PropChoice {
                            visible: md.isWaterTemperatureMeasurement
                            prop: "waterTemperatureUnit"
                            choices: md.waterTemperatureUnits
                        }
                        PropField {
                            objectName: "unitField"
                            visible: !md.isWaterTemperatureMeasurement
                            readOnly: !md.isProcessedValueMeasurement
                            prop: "unit"
                        }
                    }
                    Row2 {
                        label: qsTr("Right digits:")
                        ComboBox {
                            visible: md.isWaterTemperatureMeasurement
                            Layout.preferredWidth: detail.fieldWidth
                            model: ["1", "2"]
                            currentIndex: Number(md.rightDigits) - 1
                            onActivated: md.rightDigits = String(index + 1)
                        }
                        WholeField {
                            objectName: "rightDigitsField"
                            visible: !md.isWaterTemperatureMeasurement
                            readOnly: !md.isProcessedValueMeasurement
                            prop: "rightDigits"
                        }
                    }
                    PropCheck {
                        visible: md.isProcessedValueMeasurement
                        text: qsTr("Use raw (unscaled) value")
                        prop: "useRawValueForProcessedValueInput"
                    }
                    Row2 {
                        label: qsTr("Gravity (m/s2):")
                        visible: detail.waterLevel
                        RealField { objectName: "gravityField"; prop: "gravity" }
                    }
                    Row2 {
                        label: qsTr("Density (kg/dm3):")
                        visible: detail.waterLevel
                        RealField { objectName: "densityField"; prop: "waterDensity" }
                    }
                }

                // The last reading and the commands that renew it.
                ColumnLayout {
                    Row2 {
                        label: qsTr("Last reading:")
                        TextField {
                            objectName: "lastReadingField"
                            readOnly: true
                            text: md.lastReading
                            Layout.preferredWidth: detail.fieldWidth
                        }
                    }
                    Row2 {
                        label: qsTr("Time of last:")
                        TextField { readOnly: true; text: md.lastReadingTimestamp; Layout.preferredWidth: detail.fieldWidth }
                    }
                    RowLayout {
                        Button {
                            objectName: "refreshButton"
                            text: qsTr("Refresh")
                            enabled: detail.linkUp
                            ToolTip.visible: hovered
                            ToolTip.text: qsTr("Retrieve updated last and next values for this measurement")
                            onClicked: md.initiateRefreshLastReading()
                        }
                        Button {
                            objectName: "measureButton"
                            text: qsTr("Measure")
                            enabled: detail.linkUp
                            ToolTip.visible: hovered
                            ToolTip.text: qsTr("Force logger to take a new reading")
                            onClicked: md.checkSendSetupAndMeasure()
                        }
                        Button {
                            objectName: "livePollButton"
                            text: qsTr("Live Poll...")
                            enabled: detail.linkUp
                            ToolTip.visible: hovered
                            ToolTip.text: qsTr("Open dialog used for polling for live data readings")
                            onClicked: md.checkDoLivePoll()
                        }
                    }
                    ColumnLayout {
                        visible: md.isPressureMeasurement || md.isProcessedValueMeasurement
                        PropCheck { id: manualEntry; text: qsTr("Enable manual entry"); prop: "observationEnabled" }
                        PropCheck {
                            text: qsTr("Update measured value")
                            prop: "updateMeasuredValue"
                            enabled: manualEntry.checked
                            onClicked: md.detailChanged()
                        }
                        Button {
                            text: md.updateMeasuredValue ? qsTr("Calibrate...") : qsTr("Enter Value...")
                            enabled: manualEntry.checked && detail.linkUp
                            ToolTip.visible: hovered
                            ToolTip.text: qsTr("Enter manually measured value")
                            onClicked: md.checkEnterManualValue()
                        }
                    }
                }
            }
        }

        // --- UUID ---------------------------------------------------------------------------------------------
        Section {
            title: qsTr("UUID")
            TextArea {
                objectName: "uuidArea"
                Layout.fillWidth: true
                wrapMode: TextEdit.WrapAnywhere
                // A field to type into, even while it is empty.
                placeholderText: qsTr("No UUID")
                background: Rectangle { border.color: ui.colorOutline(); color: ui.colorBase() }
                text: md.uuid1
                // The editor takes the text without white space and refreshes the field with what it kept.
                onEditingFinished: {
                    md.uuid1 = text
                    text = Qt.binding(function() { return md.uuid1 })
                }
            }
        }

        // --- Scaling ------------------------------------------------------------------------------------------
        Section {
            title: qsTr("Scaling")
            visible: md.isScalingSectionVisible
            Row2 { label: qsTr("Slope:"); RealField { objectName: "slopeField"; prop: "slope" } }
            Row2 { label: qsTr("Offset:"); RealField { objectName: "offsetField"; prop: "offset" } }
        }

        // --- Averaging ----------------------------------------------------------------------------------------
        Section {
            title: qsTr("Averaging")
            visible: md.isMeanSectionVisible
            PropCheck { objectName: "meanCheck"; text: qsTr("Enable averaging"); prop: "meanEnabled" }
            Row2 {
                label: qsTr("Averaging interval:")
                visible: md.meanEnabled
                PropChoice {
                    prop: "meanInterval"
                    choices: md.samplingIntervals
                    onActivated: md.validityCount = md.validityCount
                }
            }
            Row2 {
                label: qsTr("Min good values:")
                visible: md.meanEnabled
                WholeField { objectName: "validityCountField"; prop: "validityCount" }
            }
        }

        // --- Limits -------------------------------------------------------------------------------------------
        Section {
            title: qsTr("Limits")
            visible: md.isLimitsSectionVisible
            PropCheck { objectName: "limitsCheck"; text: qsTr("Enable limits"); prop: "limitsEnabled" }
        }
        ColumnLayout {
            objectName: "limitTable"
            visible: md.limitsEnabled
            Layout.fillWidth: true
            Layout.margins: ui.defaultMargin()
            readonly property bool rowSelected: limitList.currentIndex >= 0

            RowLayout {
                ListView {
                    id: limitList
                    objectName: "limitList"
                    Layout.preferredWidth: detail.fieldWidth
                    Layout.preferredHeight: ui.dpi(0.25) * 3
                    clip: true
                    model: md.limitNames
                    onCountChanged: if (currentIndex >= count) currentIndex = count - 1
                    onCurrentIndexChanged: md.onLimitSelectionChanged(currentIndex)
                    delegate: ItemDelegate {
                        width: limitList.width
                        height: ui.dpi(0.25)
                        text: modelData
                        highlighted: ListView.isCurrentItem
                        onClicked: limitList.currentIndex = index
                    }
                }
                ColumnLayout {
                    Button {
                        objectName: "addLimitButton"
                        text: "+"
                        enabled: limitList.count < md.maxLimitCount
                        onClicked: {
                            md.onAddLimit()
                            limitList.currentIndex = limitList.count - 1
                            md.onLimitSelectionChanged(limitList.currentIndex)
                        }
                    }
                    Button {
                        text: "-"
                        enabled: limitList.currentIndex >= 0
                        onClicked: md.onDeleteLimit(limitList.currentIndex)
                    }
                }
            }
            PropCheck {
                text: qsTr("Apply to sampled value")
                prop: "limitAppliesToSampledValue"
                enabled: md.meanEnabled && parent.rowSelected
            }
            GroupBox {
                enabled: parent.rowSelected
                ColumnLayout {
                    Row2 {
                        label: qsTr("Value:")
                        ComboBox {
                            model: [">=", "<="]
                            currentIndex: md.limitType
                            onActivated: md.limitType = index
                        }
                        RealField { objectName: "limitThresholdField"; prop: "limitThreshold" }
                    }
                    Row2 { label: qsTr("Hysteresis:"); RealField { objectName: "hysteresisField"; prop: "hysteresis" } }
                    Row2 {
                        label: qsTr("Tolerance count:")
                        WholeField { objectName: "toleranceCountField"; prop: "toleranceCount" }
                    }
                }
            }
            GroupBox {
                enabled: parent.rowSelected
                ColumnLayout {
                    PropCheck { id: gradientCheck; text: qsTr("Enable gradient:"); prop: "gradientEnabled" }
                    Row2 {
                        label: qsTr("Gradient direction:")
                        ComboBox {
                            enabled: gradientCheck.checked
                            model: md.gradientDirections
                            currentIndex: md.gradientDirection
                            onActivated: md.gradientDirection = index
                        }
                    }
                    Row2 {
                        label: qsTr("Gradient threshold:")
                        RealField { objectName: "gradientThresholdField"; enabled: gradientCheck.checked; prop: "gradientThreshold" }
                    }
                    Row2 {
                        label: qsTr("Gradient deadtime:")
                        WholeField { objectName: "gradientDeadtimeField"; enabled: gradientCheck.checked; prop: "gradientDeadtime" }
                    }
                }
            }
            GroupBox {
                enabled: parent.rowSelected
                ColumnLayout {
                    Row2 {
                        label: qsTr("Execute action:")
                        ComboBox {
                            id: actionBox
                            objectName: "actionBox"
                            Layout.preferredWidth: detail.fieldWidth
                            model: md.actions
                            currentIndex: md.action
                            onActivated: {
                                md.action = index
                                currentIndex = Qt.binding(function() { return md.action })
                            }
                        }
                    }
                    PropCheck { text: qsTr("Execute at limit end too"); prop: "alarmAtLimitEnd" }
                    Button {
                        objectName: "manageActionsButton"
                        text: qsTr("Manage Actions...")
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Open dialog used to add and delete actions and action groups")
                        onClicked: actionDlgLoader.active = true
                    }
                }
            }
        }

        // --- Storage and extremes -----------------------------------------------------------------------------
        Section {
            title: qsTr("Storage")
            visible: md.isStorageSectionVisible
            PropCheck { objectName: "storageDeltaCheck"; text: qsTr("Enable storage delta"); prop: "storageDeltaEnabled" }
            Row2 {
                label: qsTr("Storage delta:")
                visible: md.storageDeltaEnabled
                RealField { objectName: "storageDeltaField"; prop: "storageDelta" }
            }
        }
        Section {
            title: qsTr("Extremes")
            visible: md.isExtremesSectionVisible
            PropCheck { objectName: "extremesCheck"; text: qsTr("Enable daily min/max"); prop: "extremesEnabled" }
        }
    }

    Loader {
        id: actionDlgLoader
        objectName: "actionDlgLoader"
        active: false
        source: "qrc:///qml/MRVActionMgmtDlg.qml"
        onStatusChanged: if (status === Loader.Error) active = false
        onLoaded: item.visible = true
        Connections {
            target: actionDlgLoader.item
            ignoreUnknownSignals: true
            function onAccepted() {
                md.detailChanged()
                actionDlgLoader.active = false
            }
        }
    }

    Loader {
        id: livePollLoader
        objectName: "livePollLoader"
        active: false
        source: "qrc:///qml/LivePollDlg.qml"
        onStatusChanged: if (status === Loader.Error) active = false
        onLoaded: {
            if (item.setMeasurement)
                item.setMeasurement(detail.page ? detail.page.measurementIndex : 0, md.livePollLabel())
            item.visible = true
        }
        Connections {
            target: livePollLoader.item
            ignoreUnknownSignals: true
            function onAccepted() { livePollLoader.active = false }
            function onRejected() { livePollLoader.active = false }
        }
    }
    Connections {
        target: md
        function onDoLivePoll() { livePollLoader.active = true }
    }
}
