import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import Quillmar.Types 1.0

// The measurement list of the QV3 measurements tab: every measurement slot with its icon, label, sensor model and
// interval; a switched-off one is drawn faint. Choosing a row shows that measurement in the editor.
Item {
    id: master
    objectName: "qv3MeasurementsMaster"

    readonly property int rowHeight: Math.round(fontMetrics.height * 4)

    FontMetrics { id: fontMetrics; font.pointSize: 8 }

    TKyrexMeasurementsListModel { id: listModel }

    Rectangle {
        id: header
        width: parent.width
        height: Math.round(fontMetrics.height * 3.5)
        color: ui.colorBackground()

        Label {
            objectName: "measurementsHeader"
            anchors.centerIn: parent
            font.pointSize: 8
            text: qsTr("Measurements (%1/%2)").arg(listModel.countEnabled).arg(listModel.count)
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
        currentIndex: measurementsDetail.measurementNumber - 1
        highlightMoveDuration: 0
        ScrollBar.vertical: ScrollBar {}

        delegate: ItemDelegate {
            id: row
            width: list.width
            height: master.rowHeight
            highlighted: ListView.isCurrentItem
            opacity: active ? 1.0 : 0.25

            onClicked: {
                measurementsDetail.selectMeasurement(index)
                masterDetailView.showDetail()
            }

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
                    // the role "model" (the sensor's model) stands in for the delegate's model object here
                    Label { text: String(model); font.pointSize: 6; elide: Text.ElideRight; width: parent.width }
                    Label { text: measurementInterval; font.pointSize: 6 }
                }
            }
        }
    }
}
