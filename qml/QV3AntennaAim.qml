import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Dialogs 1.3
import QtQuick.Layouts 1.12
import Quillmar.Types 1.0

// Where to point the antenna of a QV3 station at the geostationary satellite of one of its slots. The
// transmission page loads it, calls initWithSatelliteFromTypeAndChannel() and unloads it when it closes.
Dialog {
    id: dlg
    objectName: "antennaAimDlg"
    title: qsTr("Antenna Aim")
    modality: Qt.ApplicationModal

    property alias aim: aim
    property bool unloadSent: false
    signal unload()

    readonly property bool connected: typeof deviceView !== "undefined" && deviceView !== null
                                      && deviceView.ioConnected === true

    function initWithSatelliteFromTypeAndChannel(satelliteType, channel) {
        aim.setSatelliteFromTypeAndChannel(satelliteType, channel)
        if (connected)
            aim.initiateGetGps()
    }

    onVisibleChanged: {
        if (!visible && !unloadSent) {
            unloadSent = true
            dlg.unload()
        }
    }

    component NumberField: TextField {
        Layout.fillWidth: true
        inputMethodHints: Qt.ImhFormattedNumbersOnly | Qt.ImhNoPredictiveText
        selectByMouse: true
    }

    contentItem: Rectangle {
        readonly property real mainWidth: ui.getMainWindowWidth() > 0 ? ui.getMainWindowWidth() : ui.dpi(2.75)
        readonly property real mainHeight: ui.getMainWindowHeight() > 0 ? ui.getMainWindowHeight() : ui.dpi(3.0)
        implicitWidth: Math.max(ui.baseWidth() - ui.defaultMargin(), Math.min(ui.dpi(2.75), mainWidth - ui.defaultMargin()))
        implicitHeight: Math.min(ui.dpi(3.0), mainHeight - ui.defaultMargin())
        color: "white"

        Keys.onPressed: {
            if (event.key === Qt.Key_Escape || event.key === Qt.Key_Back) {
                event.accepted = true
                dlg.close()
            }
        }
        MouseArea {
            anchors.fill: parent
            onPressed: { Qt.inputMethod.hide(); calculateButton.forceActiveFocus() }
        }

        TQV3AntennaAim {
            id: aim
            objectName: "antennaAim"
            anchors.fill: parent
            anchors.margins: ui.defaultMargin()

            Rectangle {
                id: titleBar
                visible: app.isMobile()
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: visible ? titleLabel.implicitHeight * 2 : 0
                color: ui.colorBlue()
                Label { id: titleLabel; anchors.centerIn: parent; color: "white"; text: dlg.title }
            }

            ScrollView {
                id: scroll
                anchors { left: parent.left; right: parent.right; top: titleBar.bottom; bottom: buttons.top }
                clip: true
                contentWidth: availableWidth

                GridLayout {
                    width: scroll.availableWidth
                    columns: 2
                    Label { text: qsTr("Satellite type:") }
                    ComboBox {
                        id: satelliteBox
                        objectName: "satelliteBox"
                        Layout.fillWidth: true
                        model: aim.satellites
                        onActivated: aim.onChangeSatellite(index)
                        Connections {
                            target: aim
                            function onSatelliteChanged() { satelliteBox.currentIndex = aim.satellites.indexOf(aim.satellite) }
                        }
                    }
                    Label { text: qsTr("Satellite longitude:") }
                    NumberField {
                        objectName: "satelliteLongitudeField"
                        text: aim.satelliteLongitude
                        onEditingFinished: aim.onEditSatelliteLongitude(text)
                    }
                    Label { text: qsTr("Station latitude:") }
                    RowLayout {
                        NumberField {
                            objectName: "stationLatitudeField"
                            text: aim.stationLatitude
                            onEditingFinished: aim.onEditStationLatitude(text)
                        }
                        Button {
                            id: pinButton
                            objectName: "mapPinButton"
                            Layout.preferredWidth: height
                            enabled: dlg.connected || aim.deviceLocationAvailable
                            icon.source: "qrc:///Images/MapPinIconBlue.png"
                            icon.color: "transparent"
                            opacity: enabled ? 1.0 : 0.35
                            ToolTip.visible: hovered && ToolTip.text.length > 0
                            ToolTip.delay: 1000
                            ToolTip.text: dlg.connected ? qsTr("Retrieve latitude and longitude from Quavon")
                                                        : aim.deviceLocationAvailable ? qsTr("Retrieve latitude and longitude from local device") : ""
                            onClicked: aim.onUpdateStationLocation()
                            Keys.onReturnPressed: aim.onUpdateStationLocation()
                        }
                    }
                    Label { text: qsTr("Station longitude:") }
                    NumberField {
                        objectName: "stationLongitudeField"
                        text: aim.stationLongitude
                        onEditingFinished: aim.onEditStationLongitude(text)
                    }
                    Label {
                        Layout.columnSpan: 2
                        font.pixelSize: ui.pointsToPixels(7.5)
                        text: aim.locationStatus
                    }
                    Label { text: qsTr("Antenna azimuth:") }
                    TextField { objectName: "azimuthField"; Layout.fillWidth: true; readOnly: true; text: aim.azimuth }
                    Label { text: qsTr("Antenna elevation:") }
                    TextField { objectName: "elevationField"; Layout.fillWidth: true; readOnly: true; text: aim.elevation }
                }
            }

            RowLayout {
                id: buttons
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                Button {
                    id: calculateButton
                    objectName: "calculateButton"
                    text: qsTr("Calculate")
                    ToolTip.visible: hovered
                    ToolTip.delay: 1000
                    ToolTip.text: qsTr("Calculate azimuth and elevation using current settings")
                    onClicked: aim.onCalculate()
                    Keys.onReturnPressed: aim.onCalculate()
                }
                Button {
                    objectName: "closeButton"
                    text: qsTr("Close")
                    ToolTip.visible: hovered
                    ToolTip.delay: 1000
                    ToolTip.text: qsTr("Close this dialog and return to previous window")
                    onClicked: dlg.close()
                    Keys.onReturnPressed: dlg.close()
                }
            }
        }
    }
}
