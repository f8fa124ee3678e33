import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12

// The station list of the connection screen. Row 0 is the placeholder for a new station.
Item {
    id: master
    objectName: "connectViewMaster"

    readonly property int rowHeight: Math.max(ui.dpi(0.62), 52)
    property int dragFrom: -1
    property int dropRow: -1

    function selectLastStation() {
        var last = connectView.lastStation
        for (var i = 0; i < listView.count; ++i) {
            if (connectView.stationModel.getName(i) === last) {
                listView.currentIndex = i
                return
            }
        }
        if (listView.currentIndex < 0 && listView.count > 0)
            listView.currentIndex = 0
    }

    function moveStation(from, to) {
        connectView.shiftStations(from, to)
        connectView.selectStation(to)
    }

    function thumbnail(type, image) {
        if (image && image.indexOf("qrc:") === 0)
            return image
        return connectView.getDefaultImageSource(type)
    }

    Component.onCompleted: {
        connectView.stationList = listView
        selectLastStation()
    }

    Connections {
        target: connectView
        function onSelectedStationChanged() {
            if (listView.currentIndex !== connectView.getIndex())
                listView.currentIndex = connectView.getIndex()
        }
        function onSettingsChanged() {
            if (listView.currentIndex >= listView.count)
                listView.currentIndex = listView.count - 1
        }
        function onReturnedToConnectView() {
            // Re-read first: the reload resets the list's current row, which the last station then sets.
            connectView.select()
            appMenu.resetMenu()
            master.selectLastStation()
            if (listView.currentIndex >= 0)
                connectView.selectStation(listView.currentIndex)
        }
    }

    Rectangle {
        id: heading
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: master.rowHeight * 0.85
        color: "transparent"

        Label {
            id: headingLabel
            objectName: "stationsHeading"
            anchors.left: parent.left
            anchors.leftMargin: ui.defaultMargin() * 2
            anchors.verticalCenter: parent.verticalCenter
            // The scratch "New Station" row is no station of the list.
            text: qsTr("Stations (%1)").arg(Math.max(listView.count - 1, 0))
            font.pixelSize: ui.pointsToPixels(12)
            font.bold: true
            color: ui.colorDarkGray()
        }

        ToolButton {
            id: trashButton
            objectName: "trashButton"
            anchors.right: parent.right
            anchors.rightMargin: ui.defaultMargin()
            anchors.verticalCenter: parent.verticalCenter
            visible: listView.currentIndex > 0
            hoverEnabled: true
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Delete highlighted station")
            contentItem: Canvas {
                implicitWidth: 22
                implicitHeight: 24
                onPaint: {
                    var c = getContext("2d")
                    c.reset()
                    c.strokeStyle = "#c0392b"
                    c.fillStyle = "#c0392b"
                    c.lineWidth = 2
                    c.fillRect(3, 4, 16, 2)
                    c.fillRect(8, 1, 6, 3)
                    c.strokeRect(5, 8, 12, 14)
                    c.fillRect(8.5, 11, 1.5, 8)
                    c.fillRect(12, 11, 1.5, 8)
                }
            }
            onClicked: connectView.checkRemoveStation(listView.currentIndex)
        }

        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: ui.colorLightGray()
        }
    }

    ListView {
        id: listView
        objectName: "stationListView"
        anchors { left: parent.left; right: parent.right; top: heading.bottom; bottom: parent.bottom }
        clip: true
        model: connectView.stationModel
        currentIndex: -1
        boundsBehavior: Flickable.StopAtBounds
        interactive: master.dragFrom < 0 // a held row is being moved, not the list
        ScrollBar.vertical: ScrollBar {}

        onCurrentIndexChanged: {
            if (currentIndex >= 0 && currentIndex !== connectView.getIndex())
                connectView.selectStation(currentIndex)
        }

        delegate: Rectangle {
            id: row
            width: listView.width
            height: master.rowHeight
            readonly property bool isCurrent: ListView.isCurrentItem
            readonly property bool isPlaceholder: index === 0
            color: isCurrent ? ui.colorHighlight() : (rowMouse.containsMouse ? ui.colorHoverGray() : "transparent")

            Rectangle {
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: 2
                color: ui.colorLine()
                visible: master.dropRow === index && master.dragFrom !== index
            }

            Rectangle {
                id: thumb
                anchors.left: parent.left
                anchors.leftMargin: ui.defaultMargin() * 2
                anchors.verticalCenter: parent.verticalCenter
                width: row.height * 0.72
                height: width
                radius: 6
                color: row.isPlaceholder ? (row.isCurrent ? "white" : ui.colorBlue()) : "white"
                border.color: row.isCurrent ? "white" : ui.colorLightGray()
                clip: true
                Image {
                    anchors.fill: parent
                    anchors.margins: 1
                    visible: !row.isPlaceholder
                    source: row.isPlaceholder ? "" : master.thumbnail(model.stationType, model.imageSource)
                    sourceSize.height: height * 2
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                }
                Label {
                    anchors.centerIn: parent
                    visible: row.isPlaceholder
                    text: "+"
                    font.pixelSize: parent.height * 0.7
                    font.bold: true
                    color: row.isCurrent ? ui.colorBlue() : "white"
                }
            }

            Column {
                anchors.left: thumb.right
                anchors.leftMargin: ui.defaultMargin() * 1.5
                anchors.right: parent.right
                anchors.rightMargin: ui.defaultMargin()
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Label {
                    width: parent.width
                    text: model.name
                    elide: Text.ElideRight
                    font.pixelSize: ui.pointsToPixels(11)
                    font.bold: row.isCurrent
                    color: row.isCurrent ? ui.colorHighlightedText() : ui.colorText()
                }
                Label {
                    width: parent.width
                    text: row.isPlaceholder ? qsTr("Add a station") : model.stationType + "  \u00b7  "
                                              + qsTranslate("TConnectSettings", model.connectType || "")
                    // A narrow list takes a second line rather than cutting the connection type off.
                    wrapMode: Text.Wrap
                    font.pixelSize: ui.pointsToPixels(9)
                    color: row.isCurrent ? ui.colorHighlightedText() : ui.colorMediumGray()
                }
            }

            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                anchors.leftMargin: thumb.x
                height: 1
                color: ui.colorLightGray()
                opacity: 0.7
            }

            MouseArea {
                id: rowMouse
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onClicked: {
                    listView.currentIndex = index
                    if (!connectView.sideBySide && mouse.button === Qt.LeftButton)
                        connectView.masterShown = false
                    if (mouse.button === Qt.RightButton && index > 0)
                        rowMenu.popup()
                }
                onPressAndHold: {
                    if (index > 0) {
                        master.dragFrom = index
                        master.dropRow = index
                    }
                }
                onPositionChanged: {
                    if (master.dragFrom < 0)
                        return
                    var p = mapToItem(listView.contentItem, mouse.x, mouse.y)
                    var r = listView.indexAt(p.x, p.y)
                    if (r >= 0)
                        master.dropRow = Math.max(1, r)
                }
                onReleased: {
                    // The move reloads the list and with it this delegate: end the drag first.
                    var from = master.dragFrom
                    var to = master.dropRow
                    master.dragFrom = -1
                    master.dropRow = -1
                    if (from > 0 && to > 0 && from !== to)
                        master.moveStation(from, to)
                }
                onCanceled: {
                    master.dragFrom = -1
                    master.dropRow = -1
                }
            }

            Menu {
                id: rowMenu
                MenuItem {
                    text: qsTr("Copy to new...")
                    onTriggered: {
                        listView.currentIndex = index
                        stationNameDlg.open()
                    }
                }
                MenuItem {
                    text: qsTr("Delete...")
                    onTriggered: {
                        listView.currentIndex = index
                        connectView.checkRemoveStation(index)
                    }
                }
            }
        }
    }

    StationNameDlg {
        id: stationNameDlg
        objectName: "copyStationNameDlg"
        isMRV: connectView.stationModel ? connectView.stationModel.isMRV : false
        onAboutToShow: stationName = connectView.name
        onAccepted: connectView.checkCopyToNew(stationName)
    }
}
