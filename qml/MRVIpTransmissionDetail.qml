import QtQuick 2.14
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import Quillmar.Types 1.0

// The detail page of one IP transmission of the MRV Communications tab: schedule, content, the CSV layout and
// the configuration backup. Every control shows its property of the editor and writes it back; the editor
// decides what is stored and emits detailChanged, on which every control shows the stored value again.
TMrvIpTransmission {
    id: tx
    objectName: "mrvIpTransmissionDetail"

    currentIndex: communications.secondaryIndex
    Component.onCompleted: onSetupLoaded()
    Connections {
        target: communications
        function onSecondaryIndexChanged() { tx.currentIndex = communications.secondaryIndex }
    }

    component FieldLabel: Label {
        wrapMode: Text.Wrap
        Layout.maximumWidth: column.width * 0.4
    }

    // A choice whose entry follows its property.
    component Choice: ComboBox {
        id: box
        property string value: ""
        property bool started: false
        signal picked(string text)
        Layout.fillWidth: true
        function reselect() { currentIndex = find(value) }
        onValueChanged: reselect()
        onModelChanged: reselect()
        Component.onCompleted: { reselect(); started = true }
        onActivated: if (started) box.picked(textAt(index))
    }

    // An editable choice: a pick, Enter and leaving the field write the text.
    component EditableChoice: ComboBox {
        id: edit
        property string value: ""
        signal committed(string text)
        editable: true
        Layout.fillWidth: true
        function reshow() { editText = value }
        onValueChanged: reshow()
        Component.onCompleted: reshow()
        onActivated: edit.committed(textAt(index))
        onAccepted: { edit.committed(editText); edit.reshow() }
        onActiveFocusChanged: if (!activeFocus && editText !== value) edit.committed(editText)
        // A refused text leaves the value as it was: the box shows it again all the same, once it is left.
        Connections { target: tx; function onDetailChanged() { if (!edit.activeFocus) edit.reshow() } }
    }

    component Check: CheckBox {
        property bool value: false
        checked: value
        onValueChanged: checked = value
    }

    // The shown format by its untranslated name: the list shows "CSV" and "CSV Column" in the user's language.
    readonly property string shownFormat: tx.formatKey
    readonly property bool isCsv: shownFormat === "CSV" || shownFormat === "CSV Column"

    Rectangle { anchors.fill: parent; color: ui.colorBackground() }

    DateTimePicker { id: timePicker; twentyFourHourMax: false }
    TextDlg { id: resultsDlg; preferredWidth: ui.dpi(4); preferredHeight: ui.dpi(5) }
    Connections {
        target: tx
        function onDetailChanged() {
            if (timePicker.opened)
                timePicker.close()
        }
        function onShowTestTxResults() {
            resultsDlg.show(qsTr("Quillmar"), qsTr("Test transmission results:"), tx.testTxResults)
        }
    }

    ScrollView {
        id: scroller
        anchors.fill: parent
        clip: true
        contentWidth: availableWidth
        visible: tx.currentIndex > -1

        ColumnLayout {
            id: column
            width: scroller.availableWidth
            spacing: ui.defaultSpacing()

            Label { text: qsTr("Schedule and Content"); font.bold: true; Layout.margins: ui.defaultMargin() }

            GridLayout {
                columns: 2
                Layout.fillWidth: true
                Layout.leftMargin: ui.defaultMargin()
                Layout.rightMargin: ui.defaultMargin()
                FieldLabel { text: qsTr("Name:") }
                TextField {
                    objectName: "nameField"
                    Layout.fillWidth: true
                    text: tx.name
                    onEditingFinished: tx.name = text
                }
            }

            GroupBox {
                title: qsTr("Transmission Schedule")
                Layout.fillWidth: true
                GridLayout {
                    columns: 2
                    anchors.fill: parent
                    FieldLabel { text: qsTr("Scheduled time:") }
                    TextField {
                        objectName: "offsetField"
                        Layout.fillWidth: true
                        readOnly: true
                        enabled: tx.txEnabled
                        text: tx.offset
                        onPressed: timePicker.show(qsTr("Sched Time"), text, function(t) { tx.offset = t })
                        Keys.onSpacePressed: timePicker.show(qsTr("Sched Time"), text, function(t) { tx.offset = t })
                    }
                    FieldLabel { text: qsTr("Scheduled interval:") }
                    Choice {
                        objectName: "intervalBox"
                        model: tx.intervals
                        value: tx.interval
                        onPicked: tx.interval = text
                    }
                    FieldLabel { text: qsTr("Limit interval 1:") }
                    Choice {
                        enabled: tx.txEnabled
                        model: tx.limitIntervals
                        value: tx.limitInterval1
                        onPicked: tx.limitInterval1 = text
                    }
                    FieldLabel { text: qsTr("Limit interval 2:") }
                    Choice {
                        enabled: tx.txEnabled
                        model: tx.limitIntervals
                        value: tx.limitInterval2
                        onPicked: tx.limitInterval2 = text
                    }
                    FieldLabel { text: qsTr("Limit interval 3:") }
                    Choice {
                        enabled: tx.txEnabled
                        model: tx.limitIntervals
                        value: tx.limitInterval3
                        onPicked: tx.limitInterval3 = text
                    }
                }
            }

            GroupBox {
                title: qsTr("Content")
                enabled: tx.txEnabled
                Layout.fillWidth: true
                ColumnLayout {
                    anchors.fill: parent
                    RowLayout {
                        FieldLabel { text: qsTr("Data format:") }
                        ComboBox {
                            id: formatBox
                            objectName: "formatBox"
                            Layout.fillWidth: true
                            model: tx.formats
                            currentIndex: tx.format
                            onActivated: tx.format = index
                            Connections { target: tx; function onDetailChanged() { formatBox.currentIndex = tx.format } }
                        }
                    }
                    Repeater {
                        model: tx.channelModel
                        delegate: Check {
                            text: model.label
                            value: tx.currentIndex > -1 && tx.getChannelEnabled(model.channelID)
                            onClicked: tx.setChannelEnabled(model.channelID, checked)
                            Connections {
                                target: tx
                                function onDetailChanged() { value = tx.getChannelEnabled(model.channelID) }
                            }
                        }
                    }
                    Check {
                        text: qsTr("Station events")
                        visible: tx.shownFormat === "Plovex-ML"
                        value: tx.includeStationEvents === 1
                        onClicked: tx.includeStationEvents = checked ? 1 : 0
                    }
                    Check {
                        text: qsTr("Channel events")
                        visible: tx.shownFormat === "Plovex-ML"
                        value: tx.includeChannelEvents === 1
                        onClicked: tx.includeChannelEvents = checked ? 1 : 0
                    }
                    Check {
                        text: qsTr("Compress data (gzip)")
                        value: tx.compression === 1
                        onClicked: tx.compression = checked ? 1 : 0
                    }
                }
            }

            GroupBox {
                objectName: "csvOptions"
                title: qsTr("CSV Options")
                visible: tx.supportsCsvOptions && tx.isCsv
                enabled: tx.txEnabled
                Layout.fillWidth: true
                GridLayout {
                    columns: 2
                    anchors.fill: parent
                    Check {
                        Layout.columnSpan: 2
                        text: qsTr("Separate date time")
                        value: tx.separateDateTime
                        onClicked: tx.separateDateTime = checked
                    }
                    FieldLabel { text: qsTr("Date format:") }
                    EditableChoice {
                        model: tx.dateFormats
                        value: tx.dateFormat
                        onCommitted: tx.dateFormat = text
                    }
                    FieldLabel { text: qsTr("Time format:") }
                    EditableChoice {
                        model: tx.timeFormats
                        value: tx.timeFormat
                        onCommitted: tx.timeFormat = text
                    }
                    FieldLabel { text: qsTr("Column separator:") }
                    Choice {
                        model: tx.columnSeparators
                        value: tx.columnSeparator
                        onPicked: tx.columnSeparator = text
                    }
                    FieldLabel { text: qsTr("Decimal separator:") }
                    Choice {
                        model: tx.decimalSeparators
                        value: tx.decimalSeparator
                        onPicked: tx.decimalSeparator = text
                    }
                    FieldLabel { text: qsTr("Error value:") }
                    EditableChoice {
                        model: tx.errorValues
                        value: tx.errorValue
                        onCommitted: tx.errorValue = text
                    }
                    FieldLabel { text: qsTr("Optional column:") }
                    EditableChoice {
                        objectName: "optionalColumnBox"
                        model: tx.optionalColumnValues
                        value: tx.optionalColumnValue
                        onCommitted: tx.optionalColumnValue = text
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Content of column inserted in first position (no column inserted if blank)")
                    }
                    Check {
                        id: headerBox
                        Layout.columnSpan: 2
                        text: qsTr("Include header")
                        visible: tx.supportsUseQuotes && tx.shownFormat === "CSV Column"
                        value: tx.includeHeader
                        onClicked: tx.includeHeader = checked
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Include header in formatted output")
                    }
                    Check {
                        Layout.columnSpan: 2
                        text: qsTr("Use channel name (not ID)")
                        enabled: tx.includeHeader || !tx.supportsIncludeHeader || tx.shownFormat === "CSV"
                        value: tx.useChannelNameNotId
                        onClicked: tx.useChannelNameNotId = checked
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Use channel name, instead of channel ID, in header")
                    }
                }
            }

            GroupBox {
                objectName: "primaryServer"
                title: qsTr("Primary Server")
                enabled: tx.txEnabled
                Layout.fillWidth: true
                MRVIpServerDetail {
                    objectName: "primaryServerDetail"
                    anchors.fill: parent
                    transmission: tx.currentIndex
                    idxTxServer: 0
                }
            }
            GroupBox {
                objectName: "secondaryServer"
                title: qsTr("Secondary Server")
                enabled: tx.txEnabled
                Layout.fillWidth: true
                MRVIpServerDetail {
                    objectName: "secondaryServerDetail"
                    anchors.fill: parent
                    transmission: tx.currentIndex
                    idxTxServer: 1
                }
            }

            GroupBox {
                title: qsTr("Configuration Backup")
                visible: tx.isMirrorSectionVisible
                enabled: tx.txEnabled
                Layout.fillWidth: true
                RowLayout {
                    anchors.fill: parent
                    Check {
                        text: qsTr("Use for configuration backup")
                        value: tx.enableMirror
                        onClicked: tx.enableMirror = checked
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Send configuration updates to server.")
                    }
                    FieldLabel { text: qsTr("Format:"); visible: false }
                    Choice {
                        visible: false
                        model: tx.mirrorFormats
                        value: tx.mirrorFormat
                        onPicked: tx.mirrorFormat = text
                    }
                }
            }

            GroupBox {
                title: qsTr("Transmission Status")
                Layout.fillWidth: true
                ColumnLayout {
                    anchors.fill: parent
                    TextArea {
                        Layout.fillWidth: true
                        readOnly: true
                        wrapMode: TextEdit.Wrap
                        text: tx.status
                        Component.onCompleted: if (tx.connectedAndConfiguredForTransmit) tx.initiateGetTransmissionStatus()
                    }
                    Flow {
                        Layout.fillWidth: true
                        spacing: ui.defaultMargin()
                        enabled: tx.connectedAndConfiguredForTransmit && tx.txEnabled
                        Button {
                            text: qsTr("Refresh")
                            onClicked: tx.initiateGetTransmissionStatus()
                            ToolTip.visible: hovered
                            ToolTip.text: qsTr("Retrieve new transmission status from station")
                        }
                        Button {
                            text: qsTr("Test TX - PLOVEXML")
                            onClicked: tx.checkTransmitNow(false)
                            ToolTip.visible: hovered
                            ToolTip.text: qsTr("Command station to transmit an empty PLOVEXML buffer now")
                        }
                        Button {
                            text: qsTr("Data TX (Content)")
                            onClicked: tx.checkTransmitNow(true)
                            ToolTip.visible: hovered
                            ToolTip.text: qsTr("Command station to transmit current data now")
                        }
                        Button {
                            text: qsTr("Last TX Result")
                            onClicked: tx.initiateGetLastTransmissionResult()
                            ToolTip.visible: hovered
                            ToolTip.text: qsTr("Retrieve the results of the last transmission.")
                        }
                    }
                }
            }

            Item { Layout.preferredHeight: ui.defaultMargin() }
        }
    }
}
