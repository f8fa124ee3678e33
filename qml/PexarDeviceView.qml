import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Controls 1.4 as C1
import Quillmar.Types 1.0

// The device page of the Pexar family: header with the connect and sync buttons, and the page's four fixed tabs
// (Dashboard, Setup, Data, Diagnostics) with their bar along the bottom edge. The page object describes the tabs.
TPexarDeviceView {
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

    onSelectTab: tabView.currentIndex = idx

    Keys.onBackPressed: {
        event.accepted = true
        console.log("Back key pressed. Returning to Stations...")
        deviceView.checkExitDeviceView()
    }

    DeviceViewHeader {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        barHeight: deviceView.headerHeight
        page: deviceView
        attentionEnabled: false
    }

    Rectangle {
        id: tabArea
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        color: ui.colorBlue()

        // The same light page background as the other families' tab pages.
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
            anchors.leftMargin: 3
            anchors.rightMargin: 3

            C1.TabView {
                id: tabView
                objectName: "tabView"
                width: column.width
                height: column.height - tabBar.height
                tabPosition: Qt.BottomEdge
                tabsVisible: false
                frameVisible: false

                onCurrentIndexChanged: deviceView.tabSelected(currentIndex)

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

                Component.onCompleted: {
                    for (var i = 0; i < deviceView.tabCount(); ++i) {
                        var component = Qt.createComponent(deviceView.tabSource(i))
                        if (component.status !== Component.Ready) {
                            // A tab whose page this build lacks stays empty instead of taking the page down.
                            console.log("Tab page not available: " + deviceView.tabSource(i) + " "
                                        + component.errorString())
                            component = emptyTab
                        }
                        var tab = addTab(deviceView.tabTitle(i, 1000), component)
                        tab.objectName = "tab" + i
                        tab.active = true
                    }
                    currentIndex = 0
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
                height: deviceView.headerHeight * 1.2

                Rectangle {
                    anchors { top: parent.top; left: parent.left; right: parent.right; leftMargin: 5; rightMargin: 5 }
                    height: 2
                    color: "#007bb0"
                }

                Row {
                    anchors.fill: parent

                    Repeater {
                        objectName: "tabButtons"
                        model: deviceView.tabCount()

                        Item {
                            id: tabButton
                            objectName: "tabButton" + index
                            width: tabBar.width / deviceView.tabCount()
                            height: tabBar.height
                            readonly property bool selected: tabView.currentIndex === index

                            Rectangle {
                                anchors.fill: parent
                                anchors.margins: 6
                                radius: 8
                                color: "white"
                                opacity: 0.12
                                visible: tabButton.selected
                            }
                            // Icon over title, centred between the bar's edge lines; the icon gives way
                            // so that the title always fits whole above the bottom line.
                            Column {
                                anchors.centerIn: parent
                                Image {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    width: Math.max(0, Math.min(ui.dpi(0.37),
                                                                tabButton.height - title.height - 2 * ui.dpi(0.06)))
                                    height: width
                                    fillMode: Image.PreserveAspectFit
                                    source: deviceView.tabImageSource(index)
                                }
                                Label {
                                    id: title
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    color: "white"
                                    font.pixelSize: ui.tabFontPixelSize(tabBar.width)
                                    text: deviceView.tabTitle(index, tabBar.width)
                                }
                            }
                            Rectangle {
                                anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
                                anchors.topMargin: 6
                                anchors.bottomMargin: 6
                                width: 1
                                color: ui.colorLine()
                                visible: index < deviceView.tabCount() - 1
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: tabView.currentIndex = index
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 5; rightMargin: 5 }
            height: 2
            color: "#0054b0"
        }
    }
}
