import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import Quillmar.Types 1.0

// The "Diagnostics" tab of a device page: a view area (the details at first) beside the station tools. On
// phones the terminal, data flow and set clock replace the details in the view area; elsewhere they open in
// windows of their own. The SDI-12 pass-through always opens as a dialog. The documents loaded here reach
// the page as "diagnostics".
TDiagnostics {
    id: diagnostics

    readonly property bool linkUp: typeof deviceView !== "undefined" && deviceView !== null
                                   && deviceView.ioConnected === true
    readonly property int margin: ui.dynamicMargin(width)
    readonly property bool twoColumns: ui.numColumns(width - 2 * margin) >= 2

    // A button of the tool column: keyboard away when pressed, tooltip after a second of hovering.
    component ToolButton: Button {
        property string tip
        Layout.fillWidth: true
        ToolTip.visible: hovered && tip.length > 0
        ToolTip.delay: 1000
        ToolTip.text: tip
        onPressed: Qt.inputMethod.hide()
    }

    function showView(source) {
        if (viewLoader.item)
            viewLoader.item.visible = false
        viewLoader.source = source
        if (viewLoader.item)
            viewLoader.item.visible = true
    }

    function openTerminal() {
        if (app.isMobile()) {
            showView("qrc:///qml/Terminal.qml")
            return
        }
        if (terminalDlgLoader.item && terminalDlgLoader.item.visible) {
            terminalDlgLoader.item.raise()
            terminalDlgLoader.item.requestActivate()
            return
        }
        terminalDlgLoader.active = true
        terminalDlgLoader.item.visible = true
    }

    function openDataFlow() {
        if (app.isMobile()) {
            showView("qrc:///qml/DataFlow.qml")
            return
        }
        dataFlowDlgLoader.active = true
        dataFlowDlgLoader.item.historyModel = diagnostics.ioHistoryModel
        dataFlowDlgLoader.item.visible = true
    }

    function openSetClock() {
        if (app.isMobile()) {
            showView("qrc:///qml/SetClock.qml")
            return
        }
        // The one set-clock dialog of the main window.
        if (typeof setClockDlgLoader === "undefined" || !setClockDlgLoader)
            return
        setClockDlgLoader.active = true
        setClockDlgLoader.item.visible = true
    }

    function openSdi12() {
        sdi12DlgLoader.active = true
        sdi12DlgLoader.item.visible = true
    }

    function unloadAll() {
        viewLoader.active = false
        terminalDlgLoader.active = false
        dataFlowDlgLoader.active = false
        sdi12DlgLoader.active = false
        if (typeof setClockDlgLoader !== "undefined" && setClockDlgLoader)
            setClockDlgLoader.active = false
    }

    Connections {
        target: app
        function onAboutToExitApp() { diagnostics.unloadAll() }
    }
    Component.onDestruction: unloadAll()

    ScrollView {
        id: scroll
        anchors.fill: parent
        anchors.margins: diagnostics.margin
        contentWidth: availableWidth
        clip: true

        GridLayout {
            id: grid
            width: scroll.availableWidth
            columns: diagnostics.twoColumns ? 2 : 1
            columnSpacing: ui.defaultSpacing()
            rowSpacing: ui.defaultSpacing()

            Loader {
                id: viewLoader
                objectName: "viewLoader"
                Layout.fillWidth: true
                // At least what the view needs: its buttons below the boxes stay within the scrolled page.
                Layout.preferredHeight: Math.max(diagnostics.twoColumns ? scroll.availableHeight
                                                                        : scroll.availableHeight * 0.7,
                                                 item ? item.implicitHeight : 0)
                source: "qrc:///qml/DiagnosticsDetails.qml"
            }

            GridLayout {
                id: buttons
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: !diagnostics.twoColumns
                columns: diagnostics.twoColumns ? 1 : 2
                columnSpacing: ui.defaultSpacing()
                rowSpacing: ui.defaultSpacing()

                ToolButton {
                    objectName: "detailsButton"
                    text: qsTr("Details")
                    tip: qsTr("Show diagnostics details")
                    visible: app.isMobile()
                    onClicked: diagnostics.showView("qrc:///qml/DiagnosticsDetails.qml")
                }
                ToolButton {
                    objectName: "terminalButton"
                    text: qsTr("Terminal")
                    tip: qsTr("Show communications history")
                    onClicked: diagnostics.openTerminal()
                }
                ToolButton {
                    objectName: "dataFlowButton"
                    text: qsTr("Data Flow")
                    tip: qsTr("Show communications history in hexidecimal format")
                    onClicked: diagnostics.openDataFlow()
                }
                ToolButton {
                    objectName: "sdi12Button"
                    text: qsTr("SDI-12 Cmd")
                    tip: qsTr("Open dialog used to send SDI-12 pass-thru commands")
                    visible: diagnostics.supportsSdi12PassThru
                    enabled: diagnostics.linkUp
                    onClicked: diagnostics.openSdi12()
                }
                ToolButton {
                    objectName: "setClockButton"
                    text: qsTr("Set Clock")
                    tip: qsTr("Open dialog used to set the station clock")
                    visible: diagnostics.supportsSetClock
                    enabled: diagnostics.linkUp
                    onClicked: diagnostics.openSetClock()
                }
                // The maintenance actions show once the page offers them.
                ToolButton {
                    objectName: "upgradeButton"
                    text: qsTr("Upgrade")
                    tip: qsTr("Upgrade station firmware")
                    visible: diagnostics.supportsUpgradeFirmware && typeof diagnostics.checkUpgradeFirmware === "function"
                    enabled: diagnostics.linkUp
                    onClicked: diagnostics.checkUpgradeFirmware()
                }
                ToolButton {
                    objectName: "factoryDefaultsButton"
                    text: qsTr("Factory Defaults")
                    tip: qsTr("Set station to factory defaults (clears the station setup, status, etc.!)")
                    visible: diagnostics.supportsFactoryDefaults
                             && typeof diagnostics.checkSetFactoryDefaults === "function"
                    enabled: diagnostics.linkUp
                             && !(typeof stationSettings !== "undefined" && stationSettings && stationSettings.isRemote)
                    onClicked: diagnostics.checkSetFactoryDefaults()
                }
                ToolButton {
                    objectName: "deleteDatabaseButton"
                    text: qsTr("Delete Database")
                    tip: qsTr("Delete all recorded data!!!")
                    visible: diagnostics.supportsDeleteDatabase && typeof diagnostics.checkDeleteDatabase === "function"
                    enabled: diagnostics.linkUp
                    onClicked: diagnostics.checkDeleteDatabase()
                }
                ToolButton {
                    objectName: "rebootButton"
                    text: qsTr("Reboot")
                    tip: qsTr("Reboot the station")
                    visible: typeof diagnostics.checkReboot === "function"
                    enabled: diagnostics.linkUp
                    onClicked: diagnostics.checkReboot()
                }
                ToolButton {
                    objectName: "resetPbatButton"
                    text: qsTr("Reset PBAT")
                    tip: qsTr("Resets the reported power consumption to 0 (typically used when replacing the battery).")
                    visible: diagnostics.supportsResetPbat && typeof diagnostics.checkResetPbat === "function"
                    enabled: diagnostics.linkUp
                    onClicked: diagnostics.checkResetPbat()
                }
                ToolButton {
                    objectName: "systemLengthButton"
                    text: qsTr("System Length")
                    tip: qsTr("Opens a dialog for updating the system length.")
                    visible: diagnostics.supportsSystemLength
                    enabled: diagnostics.linkUp
                    onClicked: {
                        diagnostics.initiateGetSystemLength()
                        systemLengthDlg.value = Qt.binding(function() { return diagnostics.systemLength })
                        systemLengthDlg.open()
                    }
                }
            }
        }
    }

    Loader {
        id: terminalDlgLoader
        objectName: "terminalDlgLoader"
        active: false
        source: "qrc:///qml/TerminalDlg.qml"
    }

    Loader {
        id: dataFlowDlgLoader
        objectName: "dataFlowDlgLoader"
        active: false
        source: "qrc:///qml/DataFlowDlg.qml"
    }

    SystemLengthDlg {
        id: systemLengthDlg
        objectName: "systemLengthDlg"
        value: ""
        units: diagnostics.systemLengthUnit
        onAccepted: diagnostics.checkSetSystemLength(value)
    }

    Loader {
        id: sdi12DlgLoader
        objectName: "sdi12DlgLoader"
        active: false
        source: "qrc:///qml/SDI12Dlg.qml"
    }
}
