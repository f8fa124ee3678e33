import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.12
import QtMultimedia 5.12

// Takes one photo: preview, shutter, then "Retake" or "Use Photo", which hands the saved picture's path to the
// callback given to show(). Loaded on demand by the main window.
Window {
    id: cameraDlg
    objectName: "cameraDlg"
    title: qsTr("Quillmar Camera")
    modality: Qt.ApplicationModal
    flags: Qt.Dialog
    color: "black"
    x: mainWindow.x
    y: mainWindow.y
    width: mainWindow.width
    height: mainWindow.height

    property var callback: null
    property string savedPath: ""

    function show(cb) {
        callback = cb
        savedPath = ""
        reviewImage.source = ""
        mode = "PREVIEW"
        visible = true
    }

    // "PREVIEW" while aiming, "REVIEW" once a photo was taken (a window has no item states).
    property string mode: "PREVIEW"

    Camera {
        id: camera
        imageProcessing.whiteBalanceMode: CameraImageProcessing.WhiteBalanceFlash
        exposure.exposureCompensation: -1.0
        exposure.exposureMode: Camera.ExposurePortrait
        flash.mode: Camera.FlashRedEyeReduction
        imageCapture.onImageCaptured: reviewImage.source = preview
        imageCapture.onImageSaved: {
            var rotation = camera.orientation - viewfinder.orientation + (app.isiOS() ? 90 : 0)
            cameraDlg.savedPath = app.saveNewImageAsset(path, rotation)
        }
    }

    VideoOutput {
        id: viewfinder
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: bar.top }
        source: camera
        autoOrientation: true
        fillMode: VideoOutput.PreserveAspectFit
        visible: cameraDlg.mode === "PREVIEW"
    }

    Image {
        id: reviewImage
        anchors.fill: viewfinder
        fillMode: Image.PreserveAspectFit
        visible: cameraDlg.mode === "REVIEW"
    }

    SoundEffect {
        id: shutterSound
        source: "qrc:/Sounds/Shutter.wav"
    }

    Rectangle {
        id: bar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: ui.dpi(0.5)
        color: "black"

        Button {
            anchors.left: parent.left
            anchors.leftMargin: ui.defaultMargin() * 2
            anchors.verticalCenter: parent.verticalCenter
            flat: true
            visible: cameraDlg.mode === "PREVIEW"
            contentItem: Label { text: qsTr("Cancel"); color: "white"; font.pixelSize: ui.pointsToPixels(11) }
            onClicked: cameraDlg.close()
        }
        Button {
            anchors.left: parent.left
            anchors.leftMargin: ui.defaultMargin() * 2
            anchors.verticalCenter: parent.verticalCenter
            flat: true
            visible: cameraDlg.mode === "REVIEW"
            contentItem: Label {
                text: qsTr("Retake", "As in, retake a picture")
                color: "white"
                font.pixelSize: ui.pointsToPixels(11)
            }
            onClicked: {
                reviewImage.source = ""
                if (cameraDlg.savedPath !== "")
                    app.deleteFile(cameraDlg.savedPath)
                cameraDlg.savedPath = ""
                cameraDlg.mode = "PREVIEW"
            }
        }
        Rectangle {
            id: shutter
            anchors.centerIn: parent
            width: bar.height * 0.8
            height: width
            radius: width / 2
            color: "white"
            visible: cameraDlg.mode === "PREVIEW"
            Rectangle {
                id: shutterInner
                anchors.centerIn: parent
                width: parent.width * 0.8
                height: width
                radius: width / 2
                color: "white"
                border.color: "black"
                border.width: 2
            }
            MouseArea {
                anchors.fill: parent
                onPressed: {
                    shutterInner.color = "lightgray"
                    if (!app.isiOS())
                        shutterSound.play()
                    camera.imageCapture.capture()
                    cameraDlg.mode = "REVIEW"
                }
                onReleased: shutterInner.color = "white"
            }
        }
        Button {
            anchors.right: parent.right
            anchors.rightMargin: ui.defaultMargin() * 2
            anchors.verticalCenter: parent.verticalCenter
            flat: true
            visible: cameraDlg.mode === "REVIEW"
            enabled: cameraDlg.savedPath !== ""
            contentItem: Label { text: qsTr("Use Photo"); color: "white"; font.pixelSize: ui.pointsToPixels(11) }
            onClicked: {
                var cb = cameraDlg.callback
                var path = cameraDlg.savedPath
                cameraDlg.close()
                if (cb)
                    cb(path)
            }
        }
    }
}
