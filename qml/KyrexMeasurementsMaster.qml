import QtQuick 2.12

// The measurement list of the Kyrex measurements tab; the tab's editor (measurementsDetail) moves and copies
// measurements, the device page selects the one shown.
MeasurementsMasterList {
    objectName: "kyrexMeasurementsMaster"
    editor: measurementsDetail
    devicePage: typeof deviceView !== "undefined" ? deviceView : null
    onRowChosen: masterDetailView.showDetail()
}
