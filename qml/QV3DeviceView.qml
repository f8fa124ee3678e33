import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Dialogs 1.3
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
        differencesText.text = diffs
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

    // The sync indicator draws the eye while the station is out of sync and recording, or in sync but not
    // recording, as long as the link is up and no connect sequence runs.
    function updateSyncHint() {
        syncPulse.stop()
        syncButton.opacity = 1
        syncHint.visible = false
        var attention = (!deviceView.inSync && deviceView.isRecording) || (deviceView.inSync && !deviceView.isRecording)
        if (attention && deviceView.ioConnected && !deviceView.inConnectSequence) {
            syncPulse.start()
            syncHint.visible = true
        }
    }

    onSyncIconSourceChanged: updateSyncHint()

    // The header's buttons keep their white text readable: a faint light wash on hover and press instead of the
    // style's light button face.
    component HeaderButtonBackground: Rectangle {
        property Item button
        implicitWidth: ui.dpi(0.6)
        radius: 3
        color: "white"
        opacity: button && button.down ? 0.25 : (button && button.hovered ? 0.12 : 0)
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
            onClicked: if (typeof mainWindow !== "undefined") mainWindow.menuIconClicked()
        }

        Label {
            objectName: "stationNameLabel"
            anchors.left: menuButton.right
            anchors.right: connectButton.left
            anchors.margins: ui.defaultSpacing()
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: deviceView.stationName
            color: "white"
            font.pixelSize: ui.pointsToPixels(13)
            font.bold: true
        }

        ToolButton {
            id: connectButton
            objectName: "headerButton1"
            anchors.right: syncButton.left
            anchors.rightMargin: ui.defaultSpacing()
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height
            display: AbstractButton.TextUnderIcon
            icon.source: deviceView.ioConnected ? "qrc:///Images/DisconnectIcon.png" : "qrc:///Images/ConnectIcon.png"
            icon.color: "transparent"
            text: deviceView.ioConnected ? qsTr("Disconnect", "As in, press to disconnect from station")
                                         : qsTr("Connect", "As in, press to connect to station")
            font.pixelSize: ui.pointsToPixels(8)
            palette.buttonText: "white"
            background: HeaderButtonBackground { button: connectButton }
            onClicked: deviceView.onHeaderButton1Clicked()
        }

        ToolButton {
            id: syncButton
            objectName: "headerButton2"
            anchors.right: parent.right
            anchors.rightMargin: ui.defaultMargin()
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height
            display: AbstractButton.TextUnderIcon
            icon.source: deviceView.syncIconSource
            icon.color: "transparent"
            text: deviceView.syncIconText
            font.pixelSize: ui.pointsToPixels(8)
            palette.buttonText: "white"
            background: HeaderButtonBackground { button: syncButton }
            onClicked: deviceView.onHeaderButton2Clicked()

            ToolTip.visible: hovered && !syncHint.visible
            ToolTip.delay: 1000
            ToolTip.text: deviceView.syncIconTooltip

            SequentialAnimation {
                id: syncPulse
                objectName: "syncPulse"
                loops: Animation.Infinite
                NumberAnimation { target: syncButton; property: "opacity"; to: 0.35; duration: 600 }
                NumberAnimation { target: syncButton; property: "opacity"; to: 1; duration: 600 }
            }

            ToolTip {
                id: syncHint
                objectName: "syncHint"
                visible: false
                text: deviceView.syncIconTooltip
                y: syncButton.height
            }
        }
    }

    MoreTabView {
        id: tabArea
        objectName: "tabArea"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        headerHeight: deviceView.headerHeight
    }

    Dialog {
        id: differencesDlg
        objectName: "differencesDlg"
        title: "Quillmar"
        modality: Qt.ApplicationModal

        contentItem: Rectangle {
            implicitWidth: ui.dpi(4)
            implicitHeight: ui.dpi(5)
            color: "white"
            border.color: "grey"
            border.width: app.isMobile() ? 1 : 0

            Label {
                id: differencesLabel
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: ui.defaultMargin() }
                text: qsTr("Setup Differences")
                font.bold: true
            }

            ScrollView {
                anchors { left: parent.left; right: parent.right; top: differencesLabel.bottom
                          bottom: closeDifferences.top; margins: ui.defaultMargin() }
                TextArea {
                    id: differencesText
                    objectName: "differencesText"
                    readOnly: true
                    wrapMode: TextEdit.Wrap
                }
            }

            Button {
                id: closeDifferences
                anchors { right: parent.right; bottom: parent.bottom; margins: ui.defaultMargin() }
                text: qsTr("OK")
                onClicked: differencesDlg.close()
            }
        }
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
