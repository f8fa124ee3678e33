import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import QtMultimedia 5.12

// The station part of the editor: picture, name, type and the Connect and Work Offline buttons.
GridLayout {
    id: stationSection
    objectName: "connectViewStation"

    // The placeholder row has no name of its own; a saved station always shows (and may change) its name.
    readonly property bool isPlaceholder: connectView.isPlaceholder
    readonly property bool isMRV: connectView.stationModel ? connectView.stationModel.isMRV : false
    readonly property bool cameraAvailable: QtMultimedia.availableCameras.length > 0
    readonly property bool narrow: width < ui.dpi(4.6)

    function takePicture(receiver) {
        if (app.isAndroid()) {
            receiver === "station" ? connectView.captureStationImage(false) : connectView.captureSiteImage(false)
            return
        }
        cameraDlgLoader.active = true
        cameraDlgLoader.item.show(function (path) {
            if (receiver === "station")
                connectView.setStationImage(path)
            else
                connectView.addSiteImage(path)
        })
    }

    // The section is itself the layout, so its height is the layout's own implicit height (a wrapper item
    // bound to it loops while rows appear and disappear).
    columns: stationSection.narrow ? 1 : 2
    columnSpacing: ui.defaultMargin() * 4
    rowSpacing: ui.defaultSpacing() * 2

        // Picture with its "Change..." link.
        ColumnLayout {
            Layout.alignment: Qt.AlignTop | (stationSection.narrow ? Qt.AlignHCenter : Qt.AlignLeft)
            spacing: ui.defaultSpacing()

            Rectangle {
                id: pictureFrame
                objectName: "stationPicture"
                Layout.preferredWidth: Math.max(ui.dpi(1.7), 150)
                Layout.preferredHeight: Layout.preferredWidth * 0.75
                radius: 8
                color: "white"
                border.color: ui.colorLightGray()
                clip: true
                Image {
                    id: stationImage
                    objectName: "stationImage"
                    // A picture that cannot be shown gives way to the not-found picture for this station
                    // only: the next station's picture is tried again.
                    readonly property string wanted: connectView.imageSource
                    readonly property string notFound: "qrc:/Images/ImageNotFound.jpg"
                    property bool failed: false
                    readonly property bool showsNoPicture: failed || wanted === notFound
                    onWantedChanged: failed = false
                    anchors.fill: parent
                    anchors.margins: 2
                    source: failed ? notFound : wanted
                    fillMode: Image.PreserveAspectCrop
                    sourceSize.width: width * 2
                    autoTransform: true
                    asynchronous: true
                    onStatusChanged: if (status === Image.Error) failed = true
                }
                Label {
                    objectName: "noPictureLabel"
                    visible: stationImage.showsNoPicture
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: parent.height * 0.08
                    width: parent.width - 8
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: qsTr("No picture")
                    color: ui.colorDarkGray()
                    font.pixelSize: ui.pointsToPixels(10)
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: imageMenu.popup()
                }
            }

            Label {
                id: changeLink
                objectName: "changePictureLink"
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Change...")
                color: ui.colorIosBlue()
                font.pixelSize: ui.pointsToPixels(10)
                font.underline: changeMouse.containsMouse
                MouseArea {
                    id: changeMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: imageMenu.popup()
                }
            }

            Menu {
                id: imageMenu
                MenuItem {
                    text: qsTr("Use Default")
                    enabled: !connectView.isImageSourceDefault
                    onTriggered: connectView.useDefaultStationImage()
                }
                MenuItem {
                    text: qsTr("Choose Image...")
                    onTriggered: connectView.selectStationImage(false)
                }
                MenuItem {
                    text: qsTr("Take Picture...")
                    enabled: stationSection.cameraAvailable
                    onTriggered: stationSection.takePicture("station")
                }
                MenuItem {
                    text: app.isMobile() ? qsTr("Share...") : qsTr("Save As...")
                    enabled: !connectView.isImageSourceDefault
                    onTriggered: connectView.saveStationImage()
                }
            }
        }

        // Name, type and the two buttons.
        GridLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 60
            Layout.alignment: Qt.AlignTop
            columns: 2
            columnSpacing: ui.defaultMargin() * 2
            rowSpacing: ui.defaultSpacing() * 2

            Label {
                text: qsTr("Station name:")
                visible: !stationSection.isPlaceholder
                font.pixelSize: ui.pointsToPixels(10)
            }
            TextField {
                id: nameField
                objectName: "stationNameField"
                Layout.fillWidth: true
                Layout.preferredWidth: 60
                visible: !stationSection.isPlaceholder
                selectByMouse: true
                text: connectView.name
                font.pixelSize: ui.pointsToPixels(11)
                // A rename is checked (unique, not the placeholder's, within the length and characters of the
                // station type) when editing ends, or before another station becomes current, never against the
                // half-typed name; the field takes whatever is typed, and a refusal says why.
                onEditingFinished: if (text !== connectView.name) connectView.name = text
                Connections {
                    target: connectView
                    function onSettingsChanged() { nameField.text = connectView.name }
                    function onFlushEdits() {
                        if (nameField.visible && nameField.text !== connectView.name)
                            connectView.name = nameField.text
                    }
                }
            }

            Label {
                text: qsTr("New station")
                visible: stationSection.isPlaceholder
                font.pixelSize: ui.pointsToPixels(11)
                font.bold: true
                Layout.columnSpan: 2
                color: ui.colorDarkGray()
            }
            Label {
                visible: stationSection.isPlaceholder
                Layout.columnSpan: 2
                // A width taken from outside the layout: a wrapped text whose width the layout sets would
                // feed its own height back into the layout.
                Layout.preferredWidth: Math.max(100, stationSection.width
                                                - (stationSection.narrow ? 0 : pictureFrame.width + ui.defaultMargin() * 4))
                wrapMode: Text.WordWrap
                text: qsTr("Choose the station type and how to reach it, then connect, or save it under a name of its own.")
                font.pixelSize: ui.pointsToPixels(9)
                color: ui.colorMediumGray()
            }

            Label {
                text: qsTr("Station type:")
                font.pixelSize: ui.pointsToPixels(10)
            }
            ComboBox {
                id: typeBox
                objectName: "stationTypeBox"
                Layout.fillWidth: true
                Layout.preferredWidth: 60
                model: connectView.stationTypes
                currentIndex: model.indexOf(connectView.stationType)
                onActivated: connectView.checkChangeStationType(textAt(index))
                Connections {
                    target: connectView
                    function onSettingsChanged() { typeBox.currentIndex = typeBox.model.indexOf(connectView.stationType) }
                }
            }

            Label {
                objectName: "wifiWarning"
                visible: connectView.wiFiConnectWarning
                Layout.columnSpan: 2
                text: qsTr("Please connect to Station Wi-Fi!")
                color: "red"
                font.bold: true
                font.pixelSize: ui.pointsToPixels(10)
            }

            // The buttons wrap to a second line where the width (or a long translation) asks for it.
            Flow {
                id: buttonFlow
                Layout.columnSpan: 2
                Layout.fillWidth: true
                Layout.preferredWidth: 60
                Layout.topMargin: ui.defaultSpacing()
                spacing: ui.defaultMargin() * 2

                Button {
                    id: connectButton
                    objectName: "connectButton"
                    text: qsTr("Connect")
                    enabled: connectView.enableConnect
                    width: Math.min(buttonFlow.width, Math.max(implicitWidth, ui.dpi(1.2)))
                    height: Math.max(implicitHeight, ui.dpi(0.42))
                    font.pixelSize: ui.pointsToPixels(11)
                    font.bold: true
                    contentItem: Label {
                        text: connectButton.text
                        font: connectButton.font
                        color: connectButton.enabled ? "white" : ui.colorMediumGray()
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle {
                        radius: 5
                        color: !connectButton.enabled ? ui.colorLightGray()
                               : connectButton.down ? ui.colorDarkBlue()
                               : connectButton.hovered ? ui.colorHighlight() : ui.colorBlue()
                    }
                    onClicked: connectView.openStation(false, true)
                }
                Button {
                    id: offlineButton
                    objectName: "workOfflineButton"
                    text: qsTr("Work Offline")
                    width: Math.min(buttonFlow.width, Math.max(implicitWidth, ui.dpi(1.2)))
                    height: Math.max(implicitHeight, ui.dpi(0.42))
                    font.pixelSize: ui.pointsToPixels(11)
                    contentItem: Label {
                        text: offlineButton.text
                        font: offlineButton.font
                        color: ui.colorBlue()
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle {
                        radius: 5
                        color: offlineButton.down ? ui.colorHighlightGray() : offlineButton.hovered ? ui.colorHoverGray() : "white"
                        border.color: ui.colorBlue()
                        border.width: 1
                    }
                    onClicked: connectView.openStation(true, true)
                }
                Button {
                    id: saveNewButton
                    objectName: "saveAsNewButton"
                    visible: stationSection.isPlaceholder
                    text: qsTr("Save as New Station...")
                    width: Math.min(buttonFlow.width, implicitWidth)
                    height: Math.max(implicitHeight, ui.dpi(0.42))
                    font.pixelSize: ui.pointsToPixels(10)
                    flat: true
                    contentItem: Label {
                        text: saveNewButton.text
                        font: saveNewButton.font
                        color: ui.colorIosBlue()
                        verticalAlignment: Text.AlignVCenter
                    }
                    onClicked: newNameDlg.open()
                }
            }
        }

    StationNameDlg {
        id: newNameDlg
        objectName: "newStationNameDlg"
        title: qsTr("New Station")
        isMRV: stationSection.isMRV
        onAboutToShow: stationName = connectView.stationType
        onAccepted: connectView.checkCopyToNew(stationName)
    }
}
