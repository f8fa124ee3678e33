import QtQuick 2.12
import QtQuick.Controls 2.12
import Quillmar.Types 1.0

// The device page of the older Kyrex family: header with the connect and sync buttons, the six tabs of the page's
// tab manager, the "Setup Differences" text window and the password dialog that the station's firmware takes.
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

    Rectangle {
        id: header
        objectName: "deviceViewHeader"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: deviceView.headerHeight
        color: ui.colorBlue()

        ToolButton {
            id: menuButton
            objectName: "menuButton"
            anchors.left: parent.left
            anchors.leftMargin: ui.defaultMargin()
            anchors.verticalCenter: parent.verticalCenter
            icon.source: "qrc:/Images/MenuIcon.png"
            icon.color: "white"
            onClicked: mainWindow.menuIconClicked()
        }

        ToolButton {
            id: button1
            objectName: "headerButton1"
            anchors.left: menuButton.right
            anchors.verticalCenter: parent.verticalCenter
            display: AbstractButton.TextUnderIcon
            palette.buttonText: "white"
            icon.source: deviceView.ioConnected ? "qrc:///Images/DisconnectIcon.png" : "qrc:///Images/ConnectIcon.png"
            icon.color: "white"
            text: deviceView.ioConnected ? qsTr("Disconnect", "As in, press to disconnect from stations")
                                         : qsTr("Connect", "As in, press to connect to station")
            onClicked: deviceView.onHeaderButton1Clicked()
        }

        Label {
            objectName: "stationNameLabel"
            anchors.left: button1.right
            anchors.right: button2.left
            anchors.margins: ui.defaultSpacing()
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            color: "white"
            font.pixelSize: ui.pointsToPixels(13)
            font.bold: true
            text: deviceView.stationName
        }

        ToolButton {
            id: button2
            objectName: "headerButton2"
            anchors.right: parent.right
            anchors.rightMargin: ui.defaultMargin()
            anchors.verticalCenter: parent.verticalCenter
            display: AbstractButton.TextUnderIcon
            palette.buttonText: "white"
            icon.source: deviceView.syncIconSource
            icon.color: "transparent"
            text: deviceView.syncIconText
            ToolTip.text: deviceView.syncIconTooltip
            ToolTip.delay: 1000
            ToolTip.visible: hovered && !down && !hint.visible && ToolTip.text !== ""
            onClicked: deviceView.onHeaderButton2Clicked()

            // The hint that goes with the button's attention, below it.
            ToolTip {
                id: hint
                objectName: "headerHint"
                visible: false
                y: button2.height
                text: deviceView.syncIconTooltip
            }

            SequentialAnimation on opacity {
                id: attention
                running: false
                loops: Animation.Infinite
                NumberAnimation { to: 0.3; duration: 600 }
                NumberAnimation { to: 1.0; duration: 600 }
            }
        }
    }

    // The sync button draws attention while exactly one of "out of sync" and "not recording" holds on a connected
    // page outside the connect sequence.
    function updateAttention() {
        attention.stop()
        button2.opacity = 1.0
        hint.visible = false
        var outOfSync = !deviceView.inSync
        var notRecording = !deviceView.isRecording
        if ((outOfSync !== notRecording) && deviceView.ioConnected && !deviceView.inConnectSequence) {
            attention.start()
            hint.visible = true
        }
    }

    Connections {
        target: deviceView
        function onSyncChanged() { deviceView.updateAttention() }
        function onStatusChanged() { deviceView.updateAttention() }
        function onIoConnectedChanged() { deviceView.updateAttention() }
        function onConnectSequenceChanged() { deviceView.updateAttention() }
    }

    MoreTabView {
        id: tabView
        objectName: "moreTabView"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        headerHeight: deviceView.headerHeight
    }

    Dialog {
        id: diffsDlg
        objectName: "setupDifferencesDlg"
        property alias text: diffsText.text
        title: "Quillmar"
        modal: true
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(ui.dpi(4), deviceView.width)
        height: Math.min(ui.dpi(5), deviceView.height)
        standardButtons: Dialog.Ok

        Column {
            anchors.fill: parent
            spacing: ui.defaultSpacing()
            Label {
                text: qsTr("Setup Differences")
                font.bold: true
            }
            ScrollView {
                width: parent.width
                height: parent.height - y
                clip: true
                TextArea {
                    id: diffsText
                    objectName: "setupDifferencesText"
                    readOnly: true
                    wrapMode: TextEdit.Wrap
                }
            }
        }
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
