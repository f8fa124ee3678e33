import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12

// The editor of the selected station: station, connection settings, notes and site pictures.
Item {
    id: detail
    objectName: "connectViewDetail"

    readonly property int sideMargin: width < ui.dpi(5) ? ui.defaultMargin() * 2
                                                        : Math.max(ui.defaultMargin() * 3, Math.min(width * 0.05, ui.dpi(0.4)))
    readonly property int contentWidth: Math.min(width - 2 * sideMargin, ui.dpi(7.5))

    function showImage(source) {
        expandedImage.source = source
        expandedLayer.opacity = 1
    }

    Component.onCompleted: {
        if (connectView.stationModel)
            connectView.stationModel.initializeTable()
        if (connectView.getIndex() < 0)
            connectView.selectStation(0)
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + ui.defaultMargin() * 6
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            objectName: "detailColumn"
            x: detail.sideMargin
            y: ui.defaultMargin() * 3
            width: detail.contentWidth
            spacing: ui.defaultSpacing() * 2
            enabled: connectView.stationList ? connectView.stationList.count > 0 : true

            ConnectViewStation {
                id: stationSection
                width: parent.width
            }

            ConnectViewSection { width: column.width; text: qsTr("Connection Settings") }

            ConnectViewSettings {
                id: settingsSection
                width: parent.width
            }

            ConnectViewSection { width: column.width; text: qsTr("Notes") }

            TextArea {
                id: notesArea
                objectName: "notesArea"
                width: parent.width
                height: Math.max(implicitHeight, ui.dpi(0.9))
                wrapMode: TextEdit.Wrap
                selectByMouse: true
                text: connectView.notes
                font.pixelSize: ui.pointsToPixels(10)
                background: Rectangle {
                    color: ui.colorTextAreaBackground()
                    border.color: notesArea.activeFocus ? ui.colorHighlightedOutline() : ui.colorOutline()
                    radius: 4
                }
                // The hint while there are no notes; it wraps where the style's own placeholder would be cut.
                Label {
                    objectName: "notesHint"
                    x: notesArea.leftPadding
                    y: notesArea.topPadding
                    width: notesArea.width - notesArea.leftPadding - notesArea.rightPadding
                    visible: notesArea.length === 0 && !notesArea.preeditText
                    text: qsTr("Where the station stands, how to reach it, what to check...")
                    wrapMode: Text.Wrap
                    font: notesArea.font
                    color: notesArea.placeholderTextColor
                }
                // Written as they are typed, so they stay with the station they were typed for.
                onTextChanged: if (activeFocus && text !== connectView.notes) connectView.notes = text
                Connections {
                    target: connectView
                    function onSettingsChanged() {
                        if (!notesArea.activeFocus)
                            notesArea.text = connectView.notes
                    }
                    function onCurrentRecordChanged() { notesArea.text = connectView.notes }
                }
            }

            ConnectViewSection { width: column.width; text: qsTr("Site Images") }

            ConnectViewImageList {
                id: imageList
                width: parent.width
                height: Math.max(ui.dpi(1.1), 90)
                onShowImage: detail.showImage(source)
            }
        }
    }

    // A site picture shown over the whole page; a tap closes it.
    Rectangle {
        id: expandedLayer
        objectName: "expandedImageLayer"
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.8)
        opacity: 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 300 } }
        Image {
            id: expandedImage
            anchors.fill: parent
            anchors.margins: ui.defaultMargin() * 4
            fillMode: Image.PreserveAspectFit
            autoTransform: true
            asynchronous: true
        }
        MouseArea {
            anchors.fill: parent
            onClicked: expandedLayer.opacity = 0
        }
    }
}
