import QtQuick 2.12
import QtQuick.Controls 2.12
import Quillmar.Types 1.0

// The "Measurements" tab of the Kyrex device page: the measurement list beside the editor of the measurement the
// device page selects. The editor object (measurementsDetail) serves both pages.
TKyrexMeasurements {
    id: measurementsDetail
    objectName: "measurementsDetail"
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: ui.colorBackground()

        MasterDetailView {
            id: masterDetailView
            anchors.fill: parent
            masterSource: "qrc:///qml/KyrexMeasurementsMaster.qml"
            detailSource: "qrc:///qml/KyrexMeasurementsDetail.qml"
            state: "MasterOverlay"
            masterButtonText: qsTr("Measurement %1").arg(measurementsDetail.measurementNumber)
        }
    }
}
