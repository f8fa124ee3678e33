import QtQuick 2.12
import QtQuick.Controls 2.12

// The master-detail page of the tabs: a list (master) beside or instead of an editor (detail). On a wide window
// both stand side by side; on a narrow one only one pane shows at a time: the detail fills the page, and the
// master takes its place in the state "MasterOverlay", from the button with masterButtonText, until a row is
// chosen (showDetail()).
Item {
    id: masterDetailView
    objectName: "masterDetailView"

    property url masterSource
    property url detailSource
    property string masterButtonText
    readonly property bool sideBySide: width >= ui.dpi(6)
    readonly property alias masterItem: masterLoader.item
    readonly property alias detailItem: detailLoader.item

    function showMaster() { state = "MasterOverlay" }
    function showDetail() { state = "" }

    Rectangle {
        id: masterPane
        objectName: "masterPane"
        z: 2
        width: masterDetailView.sideBySide ? Math.min(ui.dpi(3), masterDetailView.width * 0.35)
                                           : masterDetailView.width
        height: masterDetailView.height
        visible: masterDetailView.sideBySide || masterDetailView.state === "MasterOverlay"
        color: ui.colorBackground()
        border.color: ui.colorLightGray()

        Loader {
            id: masterLoader
            objectName: "masterLoader"
            anchors.fill: parent
            anchors.margins: 1
            source: masterDetailView.masterSource
        }
    }

    Item {
        id: detailPane
        objectName: "detailPane"
        // Hidden under the full-width list: its controls would otherwise still take input and focus there.
        visible: masterDetailView.sideBySide || masterDetailView.state !== "MasterOverlay"
        x: masterDetailView.sideBySide ? masterPane.width : 0
        width: masterDetailView.width - x
        height: masterDetailView.height

        Button {
            id: masterButton
            objectName: "masterButton"
            visible: !masterDetailView.sideBySide
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: ui.defaultMargin()
            text: "\u2630 " + masterDetailView.masterButtonText
            onClicked: masterDetailView.showMaster()
        }

        Loader {
            id: detailLoader
            objectName: "detailLoader"
            anchors.fill: parent
            anchors.topMargin: masterButton.visible ? masterButton.height + ui.defaultMargin() * 2 : 0
            source: masterDetailView.detailSource
        }
    }
}
