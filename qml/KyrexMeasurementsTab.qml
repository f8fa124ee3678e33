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
                delegate: ItemDelegate {
                    width: masterList.width
                    text: modelData
                    highlighted: ListView.isCurrentItem
                    onClicked: deviceView.onSelectMeasurement(index)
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
