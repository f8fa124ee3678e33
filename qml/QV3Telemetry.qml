import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import Quillmar.Types 1.0

// The telemetry tab of the QV3 device page: the slot list (master) beside the editor of the chosen slot
// (detail). On a narrow window the list lies over the detail page and a button brings it back.
TQV3Telemetry {
    id: qv3Telemetry
    objectName: "qv3Telemetry"
    anchors.fill: parent

    // Where the master-detail view stands: "MasterOverlay" shows the list over the detail page, "Detail" the
    // detail page alone; a wide window shows both side by side whatever the state.
    property string viewState: "MasterOverlay"
    readonly property bool sideBySide: ui.masterAndDetail(width, height)
    readonly property string masterButtonText: qsTr("Telemetry Setup %1").arg(currentIndex + 1)
    readonly property bool linkUp: deviceView.ioConnected === true

    function showDetail() { viewState = "Detail" }
    function showMaster() { viewState = "MasterOverlay" }

    Item {
        id: masterDetailView
        anchors.fill: parent

        Loader {
            id: detail
            objectName: "telemetryDetail"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            width: qv3Telemetry.sideBySide ? parent.width - master.width : parent.width
            source: "qrc:///qml/QV3TelemetryDetail.qml"
        }

        Rectangle {
            anchors.fill: detail
            color: "#80000000"
            visible: !qv3Telemetry.sideBySide && qv3Telemetry.viewState === "MasterOverlay"
            MouseArea { anchors.fill: parent; onClicked: qv3Telemetry.showDetail() }
        }

        Loader {
            id: master
            objectName: "telemetryMaster"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            width: qv3Telemetry.sideBySide ? ui.masterWidth(parent.width) : Math.min(parent.width, ui.dpi() * 3.5)
            visible: qv3Telemetry.sideBySide || qv3Telemetry.viewState === "MasterOverlay"
            source: "qrc:///qml/QV3TelemetryMaster.qml"
        }

        Button {
            objectName: "masterButton"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: ui.defaultMargin()
            visible: !qv3Telemetry.sideBySide && qv3Telemetry.viewState === "Detail"
            text: qv3Telemetry.masterButtonText
            onClicked: qv3Telemetry.showMaster()
        }
    }
}
