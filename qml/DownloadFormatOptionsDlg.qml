import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Dialogs 1.3
import QtQuick.Window 2.12
import Quillmar.Types 1.0

// The "Format Options" dialog of the data files. Every control reads and writes one download setting through the
// TDownloadFormatOptionsDlg item at once, and follows the property's change signal, so a value the item maps
// (a separator name, an optional column token, a refused separator) shows as it is stored. The data tab loads
// the page and drops it again on unload().
Dialog {
    id: formatDlg
    title: qsTr("Quillmar")
    modality: Qt.ApplicationModal
    width: frame.implicitWidth
    height: frame.implicitHeight

    signal unload()

    readonly property int preferredWidth: ui.dpi() * 4.0
    // What kind of station is selected (the station table model, when the program has one).
    readonly property bool isMrv: typeof stationSettings !== "undefined" && stationSettings !== null
                                  && stationSettings.isMRV
    readonly property bool hasEvents: typeof stationSettings !== "undefined" && stationSettings !== null
                                      && (stationSettings.isQuavonFamily || stationSettings.isKyrex2Family
                                          || stationSettings.isKyrexFamily)

    function closeDialog() {
        closeButton.forceActiveFocus() // commits an edit in progress
        formatDlg.visible = false
    }

    function centreOnMainWindow() {
        var window = frame.Window.window
        if (!window || frame.parent !== window.contentItem)
            return
        window.x = ui.getMainWindowX() + Math.round((ui.getMainWindowWidth() - frame.implicitWidth) / 2)
        window.y = ui.getMainWindowY() + Math.round((ui.getMainWindowHeight() - frame.implicitHeight) / 2)
    }

    property bool unloadSent: false
    onVisibleChanged: {
        if (visible) {
            unloadSent = false
            centreOnMainWindow()
        } else if (!unloadSent) {
            unloadSent = true
            formatDlg.unload()
        }
    }

    contentItem: Rectangle {
        id: frame
        color: "white"
        radius: ui.defaultRadius()
        clip: true
        implicitWidth: Math.max(ui.baseWidth() - ui.defaultMargin(),
                                Math.min(formatDlg.preferredWidth, ui.getMainWindowWidth() - ui.defaultMargin()))
        implicitHeight: Math.min(titleBar.height + content.height + ui.defaultSpacing(3) + closeButton.height * 1.6,
                                 ui.getMainWindowHeight() - ui.defaultMargin())
        onImplicitWidthChanged: if (formatDlg.visible) formatDlg.centreOnMainWindow()
        onImplicitHeightChanged: if (formatDlg.visible) formatDlg.centreOnMainWindow()

        Keys.onPressed: {
            if (event.key === Qt.Key_Escape || event.key === Qt.Key_Back) {
                event.accepted = true
                formatDlg.closeDialog()
            } else if ((event.key === Qt.Key_Enter || event.key === Qt.Key_Return) && closeButton.activeFocus) {
                event.accepted = true
                formatDlg.closeDialog()
            } else if (app.isOSX() && event.key === Qt.Key_Period && (event.modifiers & Qt.ControlModifier)) {
                event.accepted = true
                formatDlg.closeDialog()
            }
        }

        TDownloadFormatOptionsDlg {
            id: options
            objectName: "formatOptions"
        }

        // A tap on the background hides the keyboard and moves the focus to the button, committing an edit.
        MouseArea {
            anchors.fill: parent
            onClicked: {
                Qt.inputMethod.hide()
                closeButton.forceActiveFocus()
            }
        }

        Rectangle {
            id: titleBar
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            visible: app.isMobile()
            height: visible ? titleLabel.height * 1.4 : 0
            color: ui.colorBlue()
            border.color: ui.colorDarkBlue()

            Label {
                id: titleLabel
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.leftMargin: ui.defaultSpacing()
                text: formatDlg.title
                color: "white"
                font.pixelSize: ui.pointsToPixels(9)
            }
        }

        Flickable {
            id: flick
            anchors.top: titleBar.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: closeRow.top
            anchors.margins: ui.defaultSpacing()
            contentHeight: content.height
            clip: true
            ScrollBar.vertical: ScrollBar { }

            Column {
                id: content
                width: flick.width
                spacing: ui.defaultSpacing(2)

                GroupBox {
                    id: group
                    title: qsTr("Format Options")
                    width: parent.width

                    Column {
                        spacing: ui.defaultSpacing()
                        width: Math.min(ui.baseWidth(2), group.width - 2 * ui.defaultSpacing())

                        CheckBox {
                            objectName: "separateDateTimeCheck"
                            text: qsTr("Separate date and time")
                            checked: options.separateDateTime
                            onClicked: options.separateDateTime = checked
                        }

                        Label { text: qsTr("Date format:") }
                        ComboBox {
                            id: dateCombo
                            objectName: "dateFormatCombo"
                            width: parent.width
                            editable: true
                            model: options.dateFormats
                            function commit() { options.dateFormat = editText }
                            function show() { editText = options.dateFormat }
                            Component.onCompleted: show()
                            onActivated: { editText = textAt(index); commit() }
                            onAccepted: commit()
                            onActiveFocusChanged: if (!activeFocus) commit()
                        }

                        Label { text: qsTr("Time format:") }
                        ComboBox {
                            id: timeCombo
                            objectName: "timeFormatCombo"
                            width: parent.width
                            editable: true
                            model: options.timeFormats
                            function commit() { options.timeFormat = editText }
                            function show() { editText = options.timeFormat }
                            Component.onCompleted: show()
                            onActivated: { editText = textAt(index); commit() }
                            onAccepted: commit()
                            onActiveFocusChanged: if (!activeFocus) commit()
                        }

                        Label { text: qsTr("Column separator:") }
                        ComboBox {
                            id: columnCombo
                            objectName: "columnSeparatorCombo"
                            width: parent.width
                            model: options.columnSeparators
                            function show() { currentIndex = find(options.columnSeparator) }
                            Component.onCompleted: show()
                            onActivated: options.columnSeparator = textAt(index)
                        }

                        Label { text: qsTr("Decimal separator:") }
                        ComboBox {
                            id: decimalCombo
                            objectName: "decimalSeparatorCombo"
                            width: parent.width
                            model: options.decimalSeparators
                            function show() { currentIndex = find(options.decimalSeparator) }
                            Component.onCompleted: show()
                            onActivated: options.decimalSeparator = textAt(index)
                        }

                        Label { text: qsTr("Error value:") }
                        ComboBox {
                            id: errorCombo
                            objectName: "errorValueCombo"
                            width: parent.width
                            editable: true
                            model: options.errorValues
                            function commit() { options.errorValue = editText }
                            function show() { editText = options.errorValue }
                            Component.onCompleted: show()
                            onActivated: { editText = textAt(index); commit() }
                            onAccepted: commit()
                            onActiveFocusChanged: if (!activeFocus) commit()
                        }

                        Label {
                            text: qsTr("Optional column:")
                            visible: formatDlg.isMrv
                        }
                        ComboBox {
                            id: optionalCombo
                            objectName: "optionalColumnCombo"
                            width: parent.width
                            visible: formatDlg.isMrv
                            editable: true
                            model: options.optionalColumnValues
                            // Any text: the options refuse one beyond 64 characters with a message.
                            ToolTip.visible: hovered
                            ToolTip.delay: 1000
                            ToolTip.text: qsTr("Content of column inserted in first position (no column inserted if blank)")
                            function commit() { options.optionalColumnValue = editText }
                            function show() { editText = options.optionalColumnValue }
                            Component.onCompleted: show()
                            onActivated: { editText = textAt(index); commit() }
                            onAccepted: commit()
                            onActiveFocusChanged: if (!activeFocus) commit()
                        }

                        CheckBox {
                            objectName: "channelNameCheck"
                            text: qsTr("Use channel name (not ID)")
                            visible: formatDlg.isMrv
                            checked: options.useChannelNameNotId
                            onClicked: options.useChannelNameNotId = checked
                            ToolTip.visible: hovered
                            ToolTip.delay: 1000
                            ToolTip.text: qsTr("Use channel name, instead of channel ID, in label field of output file")
                        }

                        CheckBox {
                            id: separateCheck
                            objectName: "separateDataAndEventsCheck"
                            text: qsTr("Separate data and events")
                            visible: formatDlg.hasEvents
                            checked: options.separateDataAndEvents
                            onClicked: options.separateDataAndEvents = checked
                            ToolTip.visible: hovered
                            ToolTip.delay: 1000
                            ToolTip.text: qsTr("Store data and events in separate output files, when possible")
                        }

                        CheckBox {
                            objectName: "flagEventsCheck"
                            text: qsTr("Flag events")
                            visible: options.supportsFlagEvents
                            enabled: !separateCheck.checked
                            checked: options.flagEvents
                            onClicked: options.flagEvents = checked
                            ToolTip.visible: hovered
                            ToolTip.delay: 1000
                            ToolTip.text: qsTr("Append \",!E\" to events in output file")
                        }
                    }
                }
            }
        }

        // The controls show what the settings hold after every change, mapped values and refusals included.
        Connections {
            target: options
            function onDateFormatChanged() { dateCombo.show() }
            function onTimeFormatChanged() { timeCombo.show() }
            function onColumnSeparatorChanged() { columnCombo.show() }
            function onDecimalSeparatorChanged() { decimalCombo.show() }
            function onErrorValueChanged() { errorCombo.show() }
            function onOptionalColumnValueChanged() { optionalCombo.show() }
        }

        Item {
            id: closeRow
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: closeButton.height * 1.6

            Button {
                id: closeButton
                objectName: "closeButton"
                anchors.centerIn: parent
                text: qsTr("Close")
                focus: true
                ToolTip.visible: hovered
                ToolTip.delay: 1000
                ToolTip.text: qsTr("Close this dialog and return to previous window")
                onClicked: formatDlg.closeDialog()
            }
        }
    }
}
