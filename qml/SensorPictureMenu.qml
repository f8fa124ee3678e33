import QtQuick 2.15
import QtQuick.Controls 2.12
import QtMultimedia 5.12

// The options of one sensor picture of a measurement editor (icon, sensor photo or wiring diagram). The page
// answers the signals with the editor's slots; a photo comes from the application's camera page.
FittedMenu {
    id: menu

    property bool isDefault: true
    // The wiring diagram's menu: "Choose..." and either "Expand..." (a picture) or "Open Externally..." (a document).
    property bool diagram: false
    property bool document: false
    readonly property bool cameraAvailable: QtMultimedia.availableCameras.length > 0
    readonly property bool mobile: typeof app !== "undefined" && app.isMobile()

    signal expand()
    signal openExternally()
    signal useDefault()
    signal choose()
    signal adopt(string path)
    signal save()

    MenuItem {
        objectName: "expandItem"
        text: qsTr("Expand...")
        visible: menu.diagram && !menu.document
        height: visible ? implicitHeight : 0
        onTriggered: menu.expand()
    }
    MenuItem {
        objectName: "openExternallyItem"
        //: As in, image in external program
        text: qsTr("Open Externally...")
        visible: menu.diagram && menu.document
        height: visible ? implicitHeight : 0
        onTriggered: menu.openExternally()
    }
    MenuItem {
        objectName: "useDefaultItem"
        //: As in, use default image
        text: qsTr("Use Default")
        enabled: !menu.isDefault
        onTriggered: menu.useDefault()
    }
    MenuItem {
        objectName: "chooseItem"
        //: As in, choose image
        text: menu.diagram ? qsTr("Choose...") : qsTr("Choose Image...")
        onTriggered: menu.choose()
    }
    MenuItem {
        objectName: "takePictureItem"
        text: qsTr("Take Picture...")
        enabled: menu.cameraAvailable
        onTriggered: {
            if (typeof cameraDlgLoader === "undefined")
                return
            cameraDlgLoader.active = true
            cameraDlgLoader.item.show(function (path) { menu.adopt(path) })
        }
    }
    MenuItem {
        objectName: "saveItem"
        text: menu.mobile ? qsTr("Share...") : qsTr("Save As...")
        enabled: !menu.isDefault
        onTriggered: menu.save()
    }
}
