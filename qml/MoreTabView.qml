import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Controls 1.4 as C1

// The tab area of a device page: the page's tabs (from its tab manager) along the bottom edge, as many buttons as
// fit; when they do not all fit, the last button is "More...", whose page lists the rest. The page document places
// it below its header and sets headerHeight; the tab bar shows while that is above 0.
Rectangle {
    id: root
    objectName: "moreTabView"
    color: ui.colorBlue()

    property real headerHeight: 0
    readonly property var tabMgr: deviceView.tabMgr
    readonly property alias currentIndex: tabView.currentIndex
    readonly property alias count: tabView.count

    function addTabAt(index) {
        var component = Qt.createComponent(tabMgr.source(index))
        if (component.status !== Component.Ready) {
            // A tab whose page this build lacks (or that fails to load) stays empty instead of taking the page down.
            console.log("Tab page not available: " + tabMgr.source(index) + " " + component.errorString())
            component = emptyTab
        }
        var tab = tabView.insertTab(index, tabMgr.title(index), component)
        tab.objectName = "tab" + index
    }

    Component {
        id: emptyTab
        Rectangle {
            color: ui.colorBackground()
            Label {
                anchors.centerIn: parent
                width: parent.width * 0.8
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                color: ui.colorMediumGray()
                text: qsTr("This page is not part of this version of Quillmar.")
            }
        }
    }

    function showPage(index) {
        tabView.currentIndex = index
    }

    Connections {
        target: root.tabMgr
        function onTabRemoved(index) { tabView.removeTab(index) }
        function onTabInserted(index) { root.addTabAt(index) }
    }

    Connections {
        target: deviceView
        function onSelectTab(idx) { root.showPage(idx) }
    }

    // Every tab page lies on the same light page background, also one that draws none of its own: dark text on
    // the header's blue cannot be read outdoors. The blue stays around the pages and behind the tab bar.
    Rectangle {
        objectName: "tabPageBackground"
        x: column.x
        y: column.y
        width: tabView.width
        height: tabView.height
        color: ui.colorBackground()
    }

    Column {
        id: column
        anchors.fill: parent
        anchors.margins: 3
        onWidthChanged: root.tabMgr.setWidth(width)

        C1.TabView {
            id: tabView
            objectName: "tabView"
            width: column.width
            height: column.height - (tabBar.visible ? tabBar.height : 0)
            tabPosition: Qt.BottomEdge
            tabsVisible: false
            frameVisible: false

            onCurrentIndexChanged: deviceView.tabSelected(currentIndex)

            Component.onCompleted: {
                for (var i = 0; i < root.tabMgr.count(); ++i)
                    root.addTabAt(i)
                var more = addTab(qsTr("More...", "As in, more tabs to display..."),
                                  Qt.createComponent("qrc:///qml/MoreTab.qml"))
                more.objectName = "moreTab"
                var first = 0
                if (app.getConnectOffline())
                    first = stationSettings.isQv3Xmtr ? 2 : 1
                currentIndex = first
                forceActiveFocus()
            }
            Component.onDestruction: {
                while (count > 0)
                    removeTab(count - 1)
            }
        }

        Item {
            id: tabBar
            objectName: "tabBar"
            width: column.width
            height: root.headerHeight * 1.2
            visible: root.headerHeight > 0

            Rectangle {
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 5
                anchors.rightMargin: 5
                height: 2
                color: "#007bb0"
            }

            Row {
                anchors.fill: parent

                Repeater {
                    id: buttons
                    objectName: "tabButtons"
                    model: root.tabMgr.numTabsViewable

                    Rectangle {
                        id: button
                        objectName: "tabButton" + index
                        width: column.width / root.tabMgr.numTabsViewable
                        height: tabBar.height
                        radius: 2
                        color: "transparent"
                        readonly property bool current: tabView.currentIndex === index
                            || (index === root.tabMgr.numTabsViewable - 1
                                && tabView.currentIndex >= root.tabMgr.numTabsViewable)
                        readonly property string title: (root.tabMgr.numTabsViewable,
                                                         root.tabMgr.tabTitle(index, width))

                        function press() {
                            button.forceActiveFocus()
                            root.showPage(root.tabMgr.tabIndexToViewIndex(index))
                        }

                        Rectangle {
                            anchors.fill: parent
                            radius: 2
                            color: "white"
                            opacity: 0.12
                            visible: button.current
                        }

                        Rectangle {
                            anchors.left: parent.left
                            width: 1
                            height: parent.height
                            color: ui.colorLine()
                        }

                        Rectangle {
                            anchors.right: parent.right
                            width: 1
                            height: parent.height
                            color: ui.colorLine()
                        }

                        Image {
                            id: icon
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.verticalCenterOffset: -parent.height * 0.12
                            height: parent.height / 2
                            fillMode: Image.PreserveAspectFit
                            source: (root.tabMgr.numTabsViewable, root.tabMgr.tabImageSource(index))
                        }

                        Text {
                            anchors.top: icon.bottom
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: button.title
                            color: "white"
                            font.pixelSize: ui.tabFontPixelSize(tabView.width)
                        }

                        MouseArea {
                            anchors.fill: parent
                            onPressed: button.press()
                        }

                        Image {
                            id: badge
                            objectName: "badge"
                            anchors.top: parent.top
                            anchors.right: parent.right
                            anchors.margins: 2
                            height: parent.height / 3
                            fillMode: Image.PreserveAspectFit
                            source: "qrc:/Images/WarningBadge.png"
                            visible: root.tabMgr.badgeEnabled && root.tabMgr.tabBadgeEnabled(index)
                            onVisibleChanged: if (visible) grow.restart()

                            NumberAnimation {
                                id: grow
                                target: badge
                                property: "scale"
                                from: 0.25
                                to: 1
                                duration: 200
                            }

                            MouseArea {
                                id: badgeHover
                                anchors.fill: parent
                                hoverEnabled: true
                                onPressed: button.press()
                            }

                            ToolTip.visible: badgeHover.containsMouse
                            ToolTip.delay: 1000
                            ToolTip.text: (root.tabMgr.badgeEnabled, root.tabMgr.tabBadgeTooltip(index))
                        }
                    }
                }
            }

            Rectangle {
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 5
                anchors.rightMargin: 5
                height: 2
                color: "#0054b0"
            }
        }
    }
}
