import QtQuick 2.12
import QtQuick.Controls 2.12
import Quillmar.Types 1.0

// The device page of the MRV logger: the shared header with the connect and sync buttons, the six tabs of the
// page's tab manager, and the page's dialogs (setup differences, the desired reading of a manual entry, the station
// password). The page object runs the connect sequence and the setup exchange; this document only shows them.
TMrvDeviceView {
    id: deviceView
    objectName: "deviceView"
    focus: true

    readonly property int headerHeight: Math.max(ui.headerHeight(height, width), ui.dpi(0.38))

    onActiveFocusChanged: if (activeFocus) tabView.forceActiveFocus()

    onExitDeviceView: {
        var view = deviceView.StackView.view
        if (view && view.currentItem === deviceView)
            view.pop()
        deviceView.onExitDeviceView()
    }

    Keys.onReleased: {
        if (event.key === Qt.Key_Back) {
            event.accepted = true
            console.log("Back key pressed. Returning to Stations...")
            deviceView.checkExitDeviceView()
        }
    }

    onShowSetupDifferences: {
        differencesDlg.text = diffs
        differencesDlg.open()
    }

    onPromptForEnterManualValue: {
        calibrateDlgLoader.active = true
        if (!calibrateDlgLoader.item)
            return
        // The logger's current value as it writes numbers; one that is none (a reading it marked bad) leaves the
        // field empty, rather than offering 0 as the value to send.
        var known = app.isNumberText(value)
        calibrateDlgLoader.item.hasValue = known
        calibrateDlgLoader.item.value = known ? Number(app.numberText(value)) : 0
        var range = deviceView.manualEntryRange()
        calibrateDlgLoader.item.minimum = range.low
        calibrateDlgLoader.item.maximum = range.high
        calibrateDlgLoader.item.rangeText = range.hint
        calibrateDlgLoader.item.visible = true
    }

    onShowChangePasswordDlg: {
        passwordLoader.active = true
        if (passwordLoader.item)
            passwordLoader.item.visible = true
    }

    onCloseChangePasswordDlg: {
        if (passwordLoader.item)
            passwordLoader.item.visible = false
    }

    onShowSetClockDlg: {
        if (typeof setClockDlgLoader === "undefined" || !setClockDlgLoader)
            return
        setClockDlgLoader.active = true
        if (setClockDlgLoader.item)
            setClockDlgLoader.item.visible = true
    }

    // The set-clock dialog of the main window: its close goes on with a connect sequence that offered it, and a
    // link that drops under it stops its polling.
    Connections {
        target: typeof setClockDlgLoader !== "undefined" && setClockDlgLoader ? setClockDlgLoader.item : null
        ignoreUnknownSignals: true
        function onVisibleChanged() {
            if (!setClockDlgLoader.item.visible && deviceView.inConnectSequence)
                deviceView.nextInConnectSequence()
        }
    }

    onIoConnectedChanged: {
        if (!ioConnected && typeof setClockDlgLoader !== "undefined" && setClockDlgLoader && setClockDlgLoader.item
                && setClockDlgLoader.item.visible)
            setClockDlgLoader.item.pollEnabled = false
    }

    DeviceViewHeader {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        barHeight: deviceView.headerHeight
        page: deviceView
    }

    MoreTabView {
        id: tabView
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        headerHeight: deviceView.headerHeight
    }

    SetupDifferencesDlg {
        id: differencesDlg
    }

    // The desired reading of a manual entry; the entry goes on with the value the user accepts.
    Loader {
        id: calibrateDlgLoader
        objectName: "calibrateDlgLoader"
        active: false
        source: "qrc:///qml/CalibrateDlg.qml"
        Connections {
            target: calibrateDlgLoader.item
            ignoreUnknownSignals: true
            function onAccepted() {
                if (typeof deviceView.initiateEnterManualValue === "function")
                    deviceView.initiateEnterManualValue(calibrateDlgLoader.item.typedText)
                calibrateDlgLoader.active = false
            }
            function onRejected() { calibrateDlgLoader.active = false }
        }
    }

    // The station password dialog; it hides itself through closeChangePasswordDlg and then asks to be unloaded.
    Loader {
        id: passwordLoader
        objectName: "passwordLoader"
        active: false
        source: "qrc:///qml/MRVPasswordDlg.qml"
        onStatusChanged: if (status === Loader.Error) active = false
        Connections {
            target: passwordLoader.item
            ignoreUnknownSignals: true
            function onUnload() {
                if (!passwordLoader.item.visible)
                    passwordLoader.active = false
            }
        }
    }
}
