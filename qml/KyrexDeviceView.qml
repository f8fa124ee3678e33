import QtQuick 2.12
import QtQuick.Controls 2.12
import Quillmar.Types 1.0

// The device page of the older Kyrex family: header with the connect and sync buttons, the six tabs of the page's
// tab manager, the "Setup Differences" window and the password dialog that the station's firmware takes.
TKyrexDeviceView {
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

    Keys.onBackPressed: {
        event.accepted = true
        console.log("Back key pressed. Returning to Stations...")
        deviceView.checkExitDeviceView()
    }

    onShowSetupDifferences: {
        diffsDlg.text = diffs
        diffsDlg.open()
    }

    onShowPasswordSettingsDlg: {
        passwordLoader.source = deviceView.supports3TierPassword() ? "qrc:///qml/QV3PasswordDlg.qml"
                                                                   : "qrc:///qml/KyrexPasswordDlg.qml"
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
        id: tabView
        objectName: "moreTabView"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        headerHeight: deviceView.headerHeight
    }

    SetupDifferencesDlg {
        id: diffsDlg
    }

    Loader {
        id: passwordLoader
        objectName: "passwordLoader"
        active: false
        onStatusChanged: if (status === Loader.Error) active = false
        Connections {
            target: passwordLoader.item
            ignoreUnknownSignals: true
            function onUnload() { passwordLoader.active = false }
        }
    }
}
