import QtQuick 2.12
import QtQuick.Controls 2.12
import Quillmar.Types 1.0

// The "Measurements" tab of the MRV device page: the channel list beside the editor of the channel the device
// page selects. The editor object (measurementsDetail) serves both sides.
TMrvMeasurements {
    id: measurementsDetail
    objectName: "measurementsDetail"
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: ui.colorBackground()

        MasterDetailView {
            id: masterDetailView
            anchors.fill: parent
            masterSource: "qrc:///qml/MRVMeasurementsMaster.qml"
            detailSource: "qrc:///qml/MRVMeasurementsDetail.qml"
            state: "MasterOverlay"
            masterButtonText: qsTr("Measurement %1").arg(
                                  (typeof deviceView !== "undefined" && deviceView ? deviceView.measurementIndex : 0) + 1)
        }
    }
}
