import QtQuick 2.12
import QtQuick.Controls 2.12
import Quillmar.Types 1.0

ApplicationWindow {
    id: mainWindow
    visible: true
    width: 640
    height: 480
    // Smaller than this the pages no longer fit their controls; on a phone the screen decides.
    minimumWidth: app.isMobile() ? 0 : 640
    minimumHeight: app.isMobile() ? 0 : 480
    title: app.title

    onXChanged: ui.setMainWindowX(x)
    onYChanged: ui.setMainWindowY(y)
    onWidthChanged: ui.setMainWindowWidth(width)
    onHeightChanged: ui.setMainWindowHeight(height)
    Component.onCompleted: {
        ui.setMainWindowX(x)
        ui.setMainWindowY(y)
        ui.setMainWindowWidth(width)
        ui.setMainWindowHeight(height)
    }

    // The field that takes the keyboard focus (Tab, Shift+Tab, a page's own choice) is scrolled into view in every
    // scrolled page it lies in, the innermost first, so a long editor can be walked through from the keyboard.
    // A field taller than its page's view is scrolled to only when none of it shows.
    onActiveFocusItemChanged: if (activeFocusItem) showFocused(activeFocusItem)
    function showFocused(item) {
        for (var child = item, view = item.parent; view; child = view, view = view.parent) {
            if (view.contentItem === undefined || view.flickableDirection === undefined || view.contentItem === item)
                continue
            var at = item.mapToItem(view.contentItem, 0, 0)
            view.contentY = scrolledTo(at.y, item.height, view.contentY, view.height, view.originY,
                                       view.contentHeight)
            view.contentX = scrolledTo(at.x, item.width, view.contentX, view.width, view.originX,
                                       view.contentWidth)
        }
    }
    function scrolledTo(start, size, current, viewSize, origin, contentSize) {
        var end = start + size
        var target = current
        if (size > viewSize) {
            if (end <= current || start >= current + viewSize)
                target = start
        } else if (start < current) {
            target = start
        } else if (end > current + viewSize) {
            target = end - viewSize
        }
        return Math.max(origin, Math.min(target, origin + Math.max(0, contentSize - viewSize)))
    }

    // Pages call this from their header's menu icon.
    function menuIconClicked() {
        appMenuPanel.state = appMenuPanel.state === "OPEN" ? "CLOSED" : "OPEN"
    }

    // Closing the window asks the application (and an open device page) first.
    onClosing: {
        close.accepted = false
        app.checkExitApp()
    }

    AppMenu {
        id: appMenuPanel
        objectName: "appMenuPanel"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: ui.menuWidth(mainWindow.width, mainWindow.height)
    }

    Rectangle {
        id: contentArea
        width: mainWindow.width
        height: mainWindow.height
        x: appMenuPanel.state === "OPEN" ? appMenuPanel.width : 0
        color: ui.colorBackground()

        Behavior on x { NumberAnimation { duration: 200; easing.type: Easing.OutCirc } }

        StackView {
            id: stackView
            objectName: "stackView"
            anchors.fill: parent
            initialItem: "qrc:///qml/ConnectView.qml"

            pushEnter: Transition {
                XAnimator { from: stackView.width; to: 0; duration: 200; easing.type: Easing.OutCubic }
            }
            pushExit: Transition {
                XAnimator { from: 0; to: -stackView.width; duration: 200; easing.type: Easing.OutCubic }
            }
            popEnter: Transition {
                XAnimator { from: -stackView.width; to: 0; duration: 200; easing.type: Easing.OutCubic }
            }
            popExit: Transition {
                XAnimator { from: 0; to: stackView.width; duration: 200; easing.type: Easing.OutCubic }
            }
        }

        // While the menu is open, a click on the content closes it.
        MouseArea {
            anchors.fill: parent
            visible: appMenuPanel.state === "OPEN"
            propagateComposedEvents: true
            onClicked: appMenuPanel.state = "CLOSED"
        }
    }

    MessageDlg {
        id: msgDlg
        objectName: "msgDlg"
    }

    // The progress box of station commands; its command client is the shared "cmdClient".
    CmdClientDlg {
        id: cmdClientDlg
        objectName: "cmdClientDlg"
        z: 50
    }

    Loader {
        id: cameraDlgLoader
        objectName: "cameraDlgLoader"
        active: false
        source: "qrc:///qml/CameraDlg.qml"
    }

    Loader {
        id: setClockDlgLoader
        objectName: "setClockDlgLoader"
        active: false
        source: "qrc:///qml/SetClockDlg.qml"
    }
}
