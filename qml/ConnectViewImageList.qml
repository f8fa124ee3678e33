import QtQuick 2.12
import QtQuick.Controls 2.12
import QtMultimedia 5.12

// The site pictures of the selected station in one row, the last tile adding a new one.
ListView {
    id: imageList
    objectName: "siteImageList"
    orientation: ListView.Horizontal
    spacing: 10
    clip: true
    model: connectView.pics
    boundsBehavior: Flickable.StopAtBounds

    signal showImage(string source)

    readonly property bool cameraAvailable: QtMultimedia.availableCameras.length > 0
    readonly property string addTile: "qrc:///Images/AddNewImage.jpg"

    function chooseImage() { connectView.selectSiteImage(app.isWindows()) }

    function takePicture() {
        if (app.isAndroid()) {
            connectView.captureSiteImage(false)
            return
        }
        cameraDlgLoader.active = true
        cameraDlgLoader.item.show(function (path) { connectView.addSiteImage(path) })
    }

    delegate: Rectangle {
        id: tile
        readonly property bool isAddTile: modelData === imageList.addTile
        height: imageList.height
        width: isAddTile || picture.implicitHeight <= 0 ? height : Math.max(height * 0.5, height * picture.implicitWidth / picture.implicitHeight)
        radius: 6
        color: "white"
        border.color: tileMouse.containsMouse ? ui.colorHighlightedOutline() : ui.colorLightGray()
        clip: true

        Image {
            id: picture
            anchors.fill: parent
            anchors.margins: 2
            source: modelData
            sourceSize.height: imageList.height * 1.5
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            autoTransform: true
        }
        Label {
            objectName: "addPictureLabel"
            visible: tile.isAddTile
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: parent.height * 0.07
            width: parent.width - 8
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: qsTr("Add picture")
            color: ui.colorDarkGray()
            font.pixelSize: ui.pointsToPixels(9)
        }
        Label {
            visible: picture.status === Image.Error
            anchors.centerIn: parent
            width: parent.width - 8
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("No picture")
            color: ui.colorDarkGray()
            font.pixelSize: ui.pointsToPixels(9)
        }

        MouseArea {
            id: tileMouse
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onClicked: {
                if (tile.isAddTile) {
                    if (mouse.button === Qt.LeftButton && imageList.cameraAvailable)
                        addMenu.popup()
                    else if (!imageList.cameraAvailable)
                        imageList.chooseImage()
                    else
                        addMenu.popup()
                } else if (mouse.button === Qt.LeftButton) {
                    imageList.showImage(modelData)
                } else {
                    pictureMenu.popup()
                }
            }
        }

        Menu {
            id: pictureMenu
            MenuItem { text: qsTr("Expand..."); onTriggered: imageList.showImage(modelData) }
            MenuItem { text: qsTr("Delete..."); onTriggered: connectView.checkDeleteSiteImage(modelData) }
            MenuItem {
                text: app.isMobile() ? qsTr("Share...") : qsTr("Save As...")
                onTriggered: connectView.saveSiteImage(modelData)
            }
        }

        Menu {
            id: addMenu
            MenuItem { text: qsTr("Choose Image..."); onTriggered: imageList.chooseImage() }
            MenuItem {
                text: qsTr("Take Picture...")
                enabled: imageList.cameraAvailable
                onTriggered: imageList.takePicture()
            }
        }
    }
}
