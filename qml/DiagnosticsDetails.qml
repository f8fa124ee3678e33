import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12

// The details of the diagnostics tab: the station's firmware versions and diagnostics, the program's byte
// counts on the link and its own version, each in a read-only box; "Refresh" reads them again. Loaded by
// Diagnostics.qml, whose page it reaches as "diagnostics".
Item {
    id: details

    readonly property bool linkUp: typeof deviceView !== "undefined" && deviceView !== null
                                   && deviceView.ioConnected === true
    implicitHeight: layout.implicitHeight

    // One titled box of fixed-pitch text, as high as its lines need within its bounds. The upper two boxes are held
    // to half the page's height (not this view's, which grows with the boxes).
    component TextBox: ColumnLayout {
        property alias title: boxTitle.text
        property alias text: boxText.text
        property real maxHeight: Number.POSITIVE_INFINITY
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        spacing: ui.defaultSpacing() / 2

        Label { id: boxTitle }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(parent.maxHeight, Math.max(ui.dpi() * 0.35, boxText.implicitHeight + 2))
            color: "white"
            border.color: "gray"
            border.width: 1
            ScrollView {
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                TextArea {
                    id: boxText
                    readOnly: true
                    wrapMode: TextEdit.NoWrap
                    font.family: app.isAndroid() ? "droid sans mono" : "courier new"
                    font.pixelSize: ui.pointsToPixels(8)
                    background: null
                }
            }
        }
    }

    ColumnLayout {
        id: layout
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: ui.defaultSpacing()

        GridLayout {
            Layout.fillWidth: true
            columns: details.width >= 2 * ui.baseWidth() ? 2 : 1
            columnSpacing: ui.defaultSpacing()
            rowSpacing: ui.defaultSpacing()

            TextBox {
                objectName: "versionsBox"
                title: diagnostics.isMrvType ? qsTr("System Info") : qsTr("Firmware Versions")
                text: diagnostics.firmwareVersions
                maxHeight: diagnostics.height / 2
            }
            TextBox {
                objectName: "diagnosticsBox"
                // The time tells a reading taken before the last send from one taken after it.
                title: diagnostics.detailsReadTime ? qsTr("Firmware Diagnostics (read at %1)").arg(diagnostics.detailsReadTime)
                                                   : qsTr("Firmware Diagnostics")
                text: diagnostics.firmwareDiagnostics
                maxHeight: diagnostics.height / 2
            }
            TextBox {
                objectName: "countsBox"
                title: qsTr("Quillmar Data Usage")
                text: diagnostics.commCounts
            }
            TextBox {
                objectName: "programBox"
                title: qsTr("Quillmar Diagnostics")
                text: diagnostics.quillmarDiagnostics
            }
        }

        RowLayout {
            spacing: ui.defaultSpacing()
            Button {
                objectName: "refreshButton"
                text: qsTr("Refresh")
                enabled: details.linkUp
                ToolTip.visible: hovered
                ToolTip.delay: 1000
                ToolTip.text: qsTr("Refresh diagnostics details")
                onClicked: diagnostics.refreshDetails()
            }
            // The full report shows once the page offers it.
            Button {
                objectName: "saveButton"
                text: app.isMobile() ? qsTr("Share Diags...") : qsTr("Save Diagnostics...")
                visible: typeof diagnostics.initiateGetFullDiagnostics === "function"
                enabled: details.linkUp
                ToolTip.visible: hovered
                ToolTip.delay: 1000
                ToolTip.text: qsTr("Save all diagnostics details to file")
                onClicked: diagnostics.initiateGetFullDiagnostics()
            }
        }
    }
}
