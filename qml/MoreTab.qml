import QtQuick 2.12
import QtQuick.Controls 2.12

// The page behind a device page's "More..." button: one row for every tab that did not fit on the tab bar. A press
// shows that tab.
Rectangle {
    id: morePage
    objectName: "morePage"
    color: "#F3F3F3"

    readonly property var tabMgr: deviceView.tabMgr
    readonly property real rowHeight: ui.dpi() * 0.6
    readonly property real margin: ui.defaultMargin()

    Rectangle {
        id: listBox
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * morePage.margin, 3 * ui.dpi())
        height: Math.min(rows.count * morePage.rowHeight, parent.height - 2 * morePage.margin)
        color: ui.colorBlue()
        radius: 4
        clip: true

        ListView {
            id: rows
            objectName: "moreRows"
            anchors.fill: parent
            model: morePage.tabMgr.moreTabTitles

            delegate: Item {
                id: row
                objectName: "moreRow" + index
                width: rows.width
                height: morePage.rowHeight

                function press() {
                    deviceView.selectTab(morePage.tabMgr.numTabsViewable + index - 1)
                }

                Item {
                    id: iconArea
                    anchors.left: parent.left
                    width: parent.width * 0.22
                    height: parent.height

                    Image {
                        anchors.centerIn: parent
                        height: row.height * 0.65
                        fillMode: Image.PreserveAspectFit
                        source: morePage.tabMgr.moreTabImageSource(index)
                    }
                }

                Text {
                    anchors.left: iconArea.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData
                    color: "white"
                    font.pointSize: 9
                }

                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: ui.colorLine()
                    visible: index < rows.count - 1
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: row.press()
                }

                Image {
                    id: badge
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.margins: 2
                    height: parent.height / 3
                    fillMode: Image.PreserveAspectFit
                    source: "qrc:/Images/WarningBadge.png"
                    visible: morePage.tabMgr.badgeEnabled && morePage.tabMgr.moreTabBadgeEnabled(index)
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
                        onClicked: row.press()
                    }

                    ToolTip.visible: badgeHover.containsMouse
                    ToolTip.delay: 1000
                    ToolTip.text: (morePage.tabMgr.badgeEnabled, morePage.tabMgr.moreTabBadgeTooltip(index))
                }
            }
        }
    }
}
