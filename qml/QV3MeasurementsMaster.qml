import QtQuick 2.12

// The measurement list of the QV3 measurements tab; choosing a row shows that measurement in the editor.
MeasurementsMasterList {
    objectName: "qv3MeasurementsMaster"
    editor: measurementsDetail
    onRowChosen: masterDetailView.showDetail()
}
