import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import QtQuick.Window 2.12
import Quillmar.Types 1.0

// The connection screen: the station list (master) beside or over the editor of the selected station (detail).
TConnectView {
    id: connectView
    objectName: "connectView"

    property var stationList: null
    property bool wiFiConnectWarning: false
    readonly property bool sideBySide: ui.masterAndDetail(width, height)
    property bool masterShown: false
    readonly property int headerHeight: Math.max(ui.headerHeight(height, width), ui.dpi(0.38))

    // Opens the selected station's device page: Connect (offline false) or Work Offline.
    function openStation(offline, checkStack) {
        var view = connectView.StackView.view
        if (checkStack && view && view.depth !== 1)
            return
        if (connectView.bleScanActive)
            connectView.onStartStopBleScan()
        var url = offline ? connectView.onWorkOffline() : connectView.onConnect()
        if (url === "")
            return // the screen has told the user why
        var component = Qt.createComponent(url)
        if (component.status !== Component.Ready) {
            connectView.notifyDevicePageMissing()
            connectView.returnedToConnectView()
            return
        }
        if (view) {
            var page = view.push(component)
            if (page)
                page.forceActiveFocus()
        }
    }

    StackView.onStatusChanged: {
        if (StackView.status === StackView.Active)
            connectView.returnedToConnectView()
    }

    // Closing the window while typing keeps the typed text.
    Connections {
        target: connectView.Window.window
        function onClosing(close) { connectView.commitEdits() }
    }

    Connections {
        target: typeof corvane3 !== "undefined" ? corvane3 : null
        ignoreUnknownSignals: true
        function onWorkOffline() { connectView.openStation(true, false) }
    }

    Rectangle {
        id: header
        objectName: "connectViewHeader"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: connectView.headerHeight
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

        Button {
            id: masterButton
            objectName: "masterButton"
            visible: !connectView.sideBySide
            anchors.left: menuButton.right
            anchors.leftMargin: ui.defaultSpacing()
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Stations")
            flat: true
            contentItem: Label {
                text: (connectView.masterShown ? "\u25C2 " : "\u25B8 ") + masterButton.text
                color: "white"
                font.pixelSize: ui.pointsToPixels(11)
                verticalAlignment: Text.AlignVCenter
            }
            onClicked: connectView.masterShown = !connectView.masterShown
        }

        Label {
            anchors.left: connectView.sideBySide ? parent.left : masterButton.right
            anchors.right: parent.right
            anchors.rightMargin: connectView.sideBySide ? 0 : menuButton.width + ui.defaultMargin()
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: qsTr("Connect to Station")
            color: "white"
            font.pixelSize: ui.pointsToPixels(13)
            font.bold: true
        }
    }

    Item {
        id: body
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }

        Loader {
            id: detailLoader
            objectName: "detailLoader"
            anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
            anchors.left: connectView.sideBySide ? masterPane.right : parent.left
            source: "qrc:///qml/ConnectViewDetail.qml"
        }

        // Shade over the detail while the master slides in over it.
        Rectangle {
            anchors.fill: parent
            color: "black"
            opacity: !connectView.sideBySide && connectView.masterShown ? 0.3 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 200 } }
            MouseArea { anchors.fill: parent; onClicked: connectView.masterShown = false }
        }

        Rectangle {
            id: masterPane
            objectName: "masterPane"
            anchors { top: parent.top; bottom: parent.bottom }
            width: connectView.sideBySide ? ui.masterWidth(connectView.width) : Math.min(connectView.width * 0.85, ui.dpi(3.2))
            x: connectView.sideBySide || connectView.masterShown ? 0 : -width
            color: ui.colorAlternateBase()
            Behavior on x { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

            Loader {
                id: masterLoader
                objectName: "masterLoader"
                anchors.fill: parent
                source: "qrc:///qml/ConnectViewMaster.qml"
            }

            Rectangle {
                anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
                width: 1
                color: ui.colorLightGray()
            }
        }
    }
}
