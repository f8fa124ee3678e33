import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import Quillmar.Types 1.0

// The channel list of the MRV Measurements tab: one swipe row per channel of the working setup. "+" adds a
// channel of a chosen type (from firmware 1.0.207 on), the trash button and a swipe to the left delete one of
// the channels the user added (rows from 5 on); every change of the selected row selects that channel on the
// device page.
Item {
    id: master
    objectName: "mrvMeasurementsMaster"

    readonly property var devicePage: typeof deviceView !== "undefined" ? deviceView : null
    readonly property bool sideBySide: typeof masterDetailView !== "undefined" && masterDetailView.sideBySide
    readonly property int rowHeight: Math.round(fontMetrics.height * 4)
    readonly property alias listModel: listModel

    function select(row) {
        list.currentIndex = row
    }

    FontMetrics { id: fontMetrics; font.pointSize: 8 }

    TMrvMeasurementsListModel {
        id: listModel
        onSelectRow: master.select(row)
    }

    Loader {
        id: typeDlgLoader
        active: false
        sourceComponent: Component {
            MRVSelectMeasurementTypeDlg {
                onAccepted: {
                    master.forceActiveFocus()
                    Qt.inputMethod.hide()
                    listModel.appendNew(measurementType)
                    master.select(listModel.count - 1)
                    typeDlgLoader.active = false
                }
                onRejected: typeDlgLoader.active = false
            }
        }
        onLoaded: item.open()
    }

    Rectangle {
        id: header
        width: parent.width
        height: Math.round(fontMetrics.height * 3.5)
        color: ui.colorBackground()

        Label {
            objectName: "measurementsHeader"
            anchors.centerIn: parent
            font.pointSize: 8
            text: qsTr("Measurements (%1)").arg(listModel.count)
        }
        ToolButton {
            objectName: "addMeasurementButton"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            visible: listModel.canAdd
            text: "+"
            font.pointSize: 14
            hoverEnabled: true
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Add new measurement")
            onClicked: {
                if (listModel.checkAppendNew())
                    typeDlgLoader.active = true
            }
        }
        ToolButton {
            objectName: "deleteMeasurementButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: listModel.canDelete && list.currentIndex > 4
            icon.source: "qrc:///Images/TrashCanIconGray.png"
            icon.color: "transparent"
            hoverEnabled: true
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Delete measurement")
            onClicked: listModel.checkRemoveAtIndex(list.currentIndex)
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: ui.colorLightGray() }
    }

    ListView {
        id: list
        objectName: "measurementList"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        model: listModel
        currentIndex: master.devicePage ? master.devicePage.measurementIndex : 0
        highlightMoveDuration: 0
        ScrollBar.vertical: ScrollBar {}

        onCurrentIndexChanged: {
            if (master.devicePage && currentIndex >= 0 && currentIndex !== master.devicePage.measurementIndex)
                master.devicePage.onSelectMeasurement(currentIndex)
        }

        delegate: SwipeDelegate {
            id: row
            width: list.width
            height: master.rowHeight
            highlighted: ListView.isCurrentItem
            swipe.enabled: index > 4
            transform: Translate { id: hintShift }

            contentItem: RowLayout {
                spacing: ui.defaultSpacing()
                Label {
                    text: moniker
                    font.pointSize: 11
                    Layout.preferredWidth: fontMetrics.averageCharacterWidth * 6
                }
                Image {
                    source: iconSource
                    fillMode: Image.PreserveAspectFit
                    Layout.preferredHeight: Math.round(master.rowHeight * 0.65)
                    Layout.preferredWidth: Math.round(master.rowHeight * 0.65)
                    asynchronous: true
                }
                Column {
                    Layout.fillWidth: true
                    Label { text: label; font.pointSize: 8; elide: Text.ElideRight; width: parent.width }
                    // the role "model" (the channel number) stands in for the delegate's model object here
                    Label { text: String(model); font.pointSize: 6; elide: Text.ElideRight; width: parent.width }
                    Label { text: measurementInterval; font.pointSize: 6 }
                }
            }

            swipe.right: Rectangle {
                width: parent.width * 0.25
                height: parent.height
                anchors.right: parent.right
                color: "#c0392b"
                visible: listModel.canDelete
                Image {
                    anchors.centerIn: parent
                    source: "qrc:///Images/TrashCanIconGray.png"
                    height: parent.height * 0.5
                    fillMode: Image.PreserveAspectFit
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        row.swipe.close()
                        master.select(index)
                        listModel.checkRemoveAtIndex(index)
                    }
                }
            }

            onClicked: {
                if (swipe.position !== 0) {
                    swipe.close()
                    return
                }
                Qt.inputMethod.hide()
                master.forceActiveFocus()
                master.select(index)
                if (!master.sideBySide && typeof masterDetailView !== "undefined")
                    masterDetailView.showDetail()
            }

            // On a narrow screen the added rows show once that they can be swiped.
            SequentialAnimation {
                id: revealHint
                PauseAnimation { duration: 250 }
                NumberAnimation {
                    target: hintShift; property: "x"; to: -0.75 * row.width; duration: 250
                    easing.type: Easing.Bezier; easing.bezierCurve: [0.25, 0.1, 0.25, 1.0, 1, 1]
                }
                NumberAnimation {
                    target: hintShift; property: "x"; to: 0; duration: 250
                    easing.type: Easing.Bezier; easing.bezierCurve: [0.25, 0.1, 0.25, 1.0, 1, 1]
                }
            }
            Component.onCompleted: {
                if (index > 4 && !master.sideBySide)
                    revealHint.start()
            }
        }
    }
}
