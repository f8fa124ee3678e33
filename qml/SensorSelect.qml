import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12

// The sensor-template picker of the measurement pages, over "sensorsModel": one sensor picture at a time,
// its model, interface and parameter, and the manufacturer and interface filters.
Page {
    id: sensorSelect
    objectName: "sensorSelect"

    // The measurement's current sensor and parameter, to start from; an id of 0 or less starts at the first row.
    property int sensorId: -1
    property string paramName: ""

    signal sensorSelected(string param)
    signal sensorSelectCanceled()

    readonly property int labelWidth: Math.max(ui.dpi(1.2), 110)

    function open() {
        sensorsModel.initialize()
        sensorList.currentIndex = -1
        if (sensorId > 0)
            sensorsModel.selectSensorByIdAndParam(sensorId, paramName)
        else
            sensorsModel.currentIndex = 0
        sensorList.currentIndex = sensorsModel.currentIndex
        sensorList.positionViewAtIndex(sensorList.currentIndex, ListView.Center)
        manufacturerBox.currentIndex = 0
        interfaceFilterBox.currentIndex = 0
    }

    Component.onCompleted: open()

    Connections {
        target: sensorsModel
        function onReselect(idx) {
            sensorList.currentIndex = idx
            sensorList.positionViewAtIndex(idx, ListView.Center)
        }
        function onSensorChanged() {
            if (modelBox.currentIndex !== sensorsModel.currentIndex)
                modelBox.currentIndex = sensorsModel.currentIndex
        }
    }

    header: Rectangle {
        height: Math.max(ui.headerHeight(sensorSelect.height, sensorSelect.width), ui.dpi(0.38))
        color: ui.colorBlue()
        Label {
            anchors.centerIn: parent
            text: qsTr("Select Sensor Template")
            color: "white"
            font.pixelSize: ui.pointsToPixels(13)
            font.bold: true
        }
    }

    // The buttons stay in view below the choices, which scroll when the page is too small for them all.
    footer: Item {
        implicitHeight: buttonRow.implicitHeight + ui.defaultMargin() * 3
        RowLayout {
            id: buttonRow
            anchors.right: parent.right
            anchors.rightMargin: ui.defaultMargin() * 3
            anchors.verticalCenter: parent.verticalCenter
            spacing: ui.defaultMargin() * 2
            Button {
                objectName: "cancelButton"
                text: qsTr("Cancel")
                onClicked: sensorSelect.sensorSelectCanceled()
            }
            Button {
                id: selectButton
                objectName: "selectButton"
                text: qsTr("Select")
                enabled: modelBox.count > 0
                contentItem: Label {
                    text: selectButton.text
                    color: selectButton.enabled ? "white" : ui.colorMediumGray()
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.bold: true
                }
                background: Rectangle {
                    implicitWidth: ui.dpi(1.0)
                    implicitHeight: 36
                    radius: 5
                    color: !selectButton.enabled ? ui.colorLightGray()
                           : selectButton.down ? ui.colorDarkBlue() : ui.colorBlue()
                }
                onClicked: sensorSelect.sensorSelected(paramBox.editable ? paramBox.editText : paramBox.currentText)
            }
        }
    }

    Flickable {
        id: choices
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: column.height + ui.defaultMargin() * 6
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: ui.defaultMargin() * 3
            spacing: ui.defaultSpacing() * 2

            ListView {
                id: sensorList
                objectName: "sensorPictureList"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(ui.dpi(2.0), 180)
                orientation: ListView.Horizontal
                snapMode: ListView.SnapOneItem
                highlightRangeMode: ListView.StrictlyEnforceRange
                highlightMoveDuration: 250
                clip: true
                model: sensorsModel
                onCurrentIndexChanged: if (currentIndex !== sensorsModel.currentIndex) sensorsModel.currentIndex = currentIndex
                delegate: Item {
                    width: sensorList.width
                    height: sensorList.height
                    Image {
                        anchors.fill: parent
                        anchors.margins: ui.defaultSpacing()
                        source: "image://SensorImageProvider/sensor:" + imageName // the role "model" hides the delegate's model object
                        fillMode: Image.PreserveAspectFit
                        asynchronous: true
                    }
                }
                Label {
                    anchors.centerIn: parent
                    visible: sensorList.count === 0
                    text: qsTr("No sensor matches the filter.")
                    color: ui.colorMediumGray()
                }
            }

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                Button { text: "\u25C0"; flat: true; enabled: sensorList.currentIndex > 0; onClicked: sensorList.decrementCurrentIndex() }
                Label { text: sensorList.count > 0 ? (sensorList.currentIndex + 1) + " / " + sensorList.count : ""; color: ui.colorMediumGray() }
                Button { text: "\u25B6"; flat: true; enabled: sensorList.currentIndex < sensorList.count - 1; onClicked: sensorList.incrementCurrentIndex() }
            }

            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: ui.defaultMargin() * 2
                rowSpacing: ui.defaultSpacing()

                Label { text: qsTr("Model:"); Layout.preferredWidth: sensorSelect.labelWidth }
                ComboBox {
                    id: modelBox
                    objectName: "modelBox"
                    Layout.fillWidth: true
                    model: sensorsModel.models
                    onActivated: sensorList.currentIndex = index
                }
                Label { text: qsTr("Interface:") }
                ComboBox {
                    id: interfaceBox
                    objectName: "interfaceBox"
                    Layout.fillWidth: true
                    model: sensorsModel.interfaces
                    currentIndex: model.indexOf(sensorsModel.interface)
                    onActivated: sensorsModel.interface = textAt(index)
                }
                Label {
                    text: qsTr("Parameter:")
                    MouseArea { anchors.fill: parent; onDoubleClicked: paramBox.editable = true }
                }
                ComboBox {
                    id: paramBox
                    objectName: "paramBox"
                    Layout.fillWidth: true
                    model: sensorsModel.params
                    currentIndex: model.indexOf(sensorsModel.param)
                    onActivated: sensorsModel.param = textAt(index)
                    onAccepted: sensorsModel.param = editText
                }
                Label { text: qsTr("Manufacturer:") }
                TextField { Layout.fillWidth: true; readOnly: true; text: sensorsModel.manufacturer }
                Label { text: qsTr("Description:"); Layout.alignment: Qt.AlignTop }
                TextArea {
                    Layout.fillWidth: true
                    readOnly: true
                    wrapMode: TextEdit.Wrap
                    text: sensorsModel.description
                    background: Rectangle { border.color: ui.colorOutline(); radius: 3 }
                }
            }

            GroupBox {
                title: qsTr("Filter Options")
                Layout.fillWidth: true
                GridLayout {
                    anchors.fill: parent
                    columns: 2
                    columnSpacing: ui.defaultMargin() * 2
                    Label { text: qsTr("Manufacturer:"); Layout.preferredWidth: sensorSelect.labelWidth - ui.defaultMargin() * 2 }
                    ComboBox {
                        id: manufacturerBox
                        objectName: "manufacturerFilterBox"
                        Layout.fillWidth: true
                        model: sensorsModel.manufacturerFilters
                        onActivated: sensorsModel.manufacturerFilter = textAt(index)
                    }
                    Label { text: qsTr("   Interface:") }
                    ComboBox {
                        id: interfaceFilterBox
                        objectName: "interfaceFilterBox"
                        Layout.fillWidth: true
                        model: sensorsModel.interfaceFilters
                        onActivated: sensorsModel.interfaceFilter = textAt(index)
                    }
                }
            }
        }
    }
}
