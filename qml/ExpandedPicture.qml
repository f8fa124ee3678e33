import QtQuick 2.15
import QtQuick.Controls 2.12

// A picture shown large over the whole window until it is clicked or tapped.
Popup {
    id: popup

    property url source

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    padding: ui.defaultMargin()
    background: Rectangle { color: Qt.rgba(0, 0, 0, 0.8) }
    enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 300 } }
    exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 300 } }

    contentItem: Image {
        objectName: "expandedImage"
        fillMode: Image.PreserveAspectFit
        autoTransform: true
        asynchronous: true
        source: popup.visible ? popup.source : ""
        MouseArea {
            anchors.fill: parent
            onClicked: popup.close()
        }
    }
}
