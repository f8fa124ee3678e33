import QtQuick 2.12
import QtQuick.Controls 2.12
import Quillmar.Types 1.0

// The measurements tab of the QV3 device page: the measurement list beside the editor of the measurement it
// selects. The editor object (measurementsDetail) serves both pages.
TQV3Measurements {
    id: measurementsDetail
    objectName: "measurementsDetail"
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: ui.colorBackground()

        MasterDetailView {
            id: masterDetailView
            anchors.fill: parent
            masterSource: "qrc:///qml/QV3MeasurementsMaster.qml"
            detailSource: "qrc:///qml/QV3MeasurementsDetail.qml"
            state: "MasterOverlay"
            masterButtonText: qsTr("Measurement %1").arg(measurementsDetail.measurementNumber)
        }
    }
}
