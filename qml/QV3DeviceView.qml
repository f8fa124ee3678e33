import QtQuick 2.12
import QtQuick.Controls 2.12
import Quillmar.Types 1.0

// The device page of the QV3 family (the four QV3 types, Kyrex 500 and Kyrex 100): a header with the station's
// name, the connect button and the sync indicator, the tab area below it, and the page's dialogs. The page object
// runs the connect sequence itself; this document only shows what it says.
TQV3DeviceView {
    id: deviceView
    objectName: "deviceView"
    focus: true

    readonly property int headerHeight: Math.max(ui.headerHeight(height, width), ui.dpi(0.38))

    onActiveFocusChanged: if (activeFocus) tabArea.forceActiveFocus()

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

    onShowQuickStatus: {
        quickStatusLoader.active = true
        var dlg = quickStatusLoader.item
        if (!dlg) {
            // Without the dialog a disconnect goes on as if the user had chosen "Disconnect and Close".
            if (mode === 0)
                deviceView.onCheckDisconnectAccepted()
            return
        }
        dlg.visible = true
        if (typeof dlg.setMode === "function")
            dlg.setMode(mode)
        if (typeof dlg.initializeView === "function")
            dlg.initializeView()
    }

    onShowPasswordSettingsDlg: {
        passwordLoader.active = true
        if (passwordLoader.item)
            passwordLoader.item.visible = true
    }

    onClosePasswordSettingsDlg: {
        if (passwordLoader.item)
            passwordLoader.item.visible = false
        passwordLoader.active = false
    }

    DeviceViewHeader {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        barHeight: deviceView.headerHeight
        page: deviceView
    }

    MoreTabView {
        id: tabArea
        objectName: "tabArea"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        headerHeight: deviceView.headerHeight
    }

    SetupDifferencesDlg {
        id: differencesDlg
    }

    Loader {
        id: quickStatusLoader
        objectName: "quickStatusLoader"
        active: false
        source: "qrc:///qml/QV3QuickStatusDlg.qml"
        Connections {
            target: quickStatusLoader.item
            ignoreUnknownSignals: true
            function onUnload() { quickStatusLoader.active = false }
        }
    }

    Loader {
        id: passwordLoader
        objectName: "passwordLoader"
        active: false
        source: "qrc:///qml/QV3PasswordDlg.qml"
        Connections {
            target: passwordLoader.item
            ignoreUnknownSignals: true
            function onUnload() { passwordLoader.active = false }
        }
    }

    // The cellular diagnostics dialog opens the SMS dialog here: it cannot live inside that dialog.
    Loader {
        id: sendSmsLoader
        objectName: "sendSmsLoader"
        anchors.fill: parent
        active: false
        source: "qrc:///qml/SendSMSDlg.qml"
    }
}
