import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import Quillmar.Types 1.0

// The "Measurements" tab of the Kyrex device page: the list of the station's measurements beside the editor of
// the one the device page selects. The editor object (measurementsDetail) serves both sides.
TKyrexMeasurements {
    id: measurementsDetail
    objectName: "measurementsDetail"
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: ui.colorBackground()

        RowLayout {
            anchors.fill: parent
            spacing: 0

            ListView {
                id: masterList
                objectName: "kyrexMeasurementsMaster"
                Layout.fillHeight: true
                Layout.preferredWidth: Math.min(ui.dpi(2.2), measurementsDetail.width * 0.35)
                clip: true
                model: measurementsDetail.measurementNames
                currentIndex: deviceView.measurementIndex
                header: Label {
                    text: qsTr("Measurement %1").arg(measurementsDetail.measurementNumber)
                    font.bold: true
                    padding: ui.defaultMargin()
                }
                // The entry remembered by "Copy" (-1: none) and the one being dragged (-1: none).
                property int copiedIndex: -1
                property int dragIndex: -1
                delegate: ItemDelegate {
                    id: entry
                    width: masterList.width
                    text: modelData
                    highlighted: ListView.isCurrentItem || index === masterList.dragIndex
                    onClicked: deviceView.onSelectMeasurement(index)
                    // Press and hold picks the entry up; releasing it over another entry moves it there.
                    onPressAndHold: masterList.dragIndex = index
                    onReleased: {
                        if (masterList.dragIndex < 0)
                            return
                        const p = entry.mapToItem(masterList.contentItem, pressX, pressY)
                        const to = masterList.indexAt(p.x, p.y)
                        const from = masterList.dragIndex
                        masterList.dragIndex = -1
                        if (to >= 0 && to !== from) {
                            measurementsDetail.shiftMeasurements(from, to)
                            deviceView.onSelectMeasurement(to)
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.RightButton
                        onClicked: entryMenu.popup()
                    }
                    Menu {
                        id: entryMenu
                        MenuItem {
                            objectName: "copyMeasurement"
                            text: qsTr("Copy")
                            onTriggered: masterList.copiedIndex = index
                        }
                        MenuItem {
                            objectName: "pasteMeasurement"
                            enabled: masterList.copiedIndex >= 0 && masterList.copiedIndex !== index
                            text: enabled ? qsTr("Paste") + " (M" + (masterList.copiedIndex + 1) + ")" : qsTr("Paste")
                            onTriggered: measurementsDetail.copyMeasurement(masterList.copiedIndex, index)
                        }
                    }
                }
            }

            Loader {
                id: detailLoader
                objectName: "detailLoader"
                Layout.fillWidth: true
                Layout.fillHeight: true
                source: "qrc:///qml/KyrexMeasurementsDetail.qml"
            }
        }
    }
}
