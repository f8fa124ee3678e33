import QtQuick 2.14
import QtQuick.Controls 2.12
import QtQuick.Dialogs 1.3
import QtQuick.Layouts 1.12
import QtQuick.Window 2.12

// The cellular modem's access settings of the Other Setup page: APN, SIM PIN, user name and password, and where
// the modem offers them, the network and the SIM to use. Each field writes its property of the page object
// when editing finishes; the choices write whenever they change. Closing emits unload().
Dialog {
    id: modemDlg
    objectName: "cellModemSettingsDlg"
    title: qsTr("Modem Settings")
    modality: Qt.ApplicationModal

    // The Other Setup page object; set by the page that loads this dialog.
    property var otherSetup: null
    readonly property bool ready: otherSetup !== null
    property bool unloaded: false

    signal unload()

    function closeDialog() {
        Qt.inputMethod.hide()
        modemDlg.visible = false
    }

    function centreOnMainWindow() {
        var window = frame.Window.window
        if (app.isMobile() || !window || frame.parent !== window.contentItem)
            return
        window.x = ui.getMainWindowX() + Math.round((ui.getMainWindowWidth() - frame.implicitWidth) / 2)
        window.y = ui.getMainWindowY() + Math.round((ui.getMainWindowHeight() - frame.implicitHeight) / 2)
    }

    onVisibleChanged: {
        if (visible)
            centreOnMainWindow()
        if (!visible && !unloaded) {
            unloaded = true
            modemDlg.unload()
        }
    }

    contentItem: Rectangle {
        id: frame
        color: app.isMobile() ? "white" : "#F0F0F0"
        implicitWidth: Math.max(ui.baseWidth(), grid.implicitWidth + 2 * ui.defaultMargin())
        implicitHeight: titleBar.height + grid.implicitHeight + closeButton.height + 4 * ui.defaultMargin()
        focus: true
        Keys.onEscapePressed: modemDlg.closeDialog()
        Keys.onBackPressed: modemDlg.closeDialog()

        Rectangle {
            id: titleBar
            visible: app.isMobile()
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: visible ? titleLabel.implicitHeight * 2 : 0
            color: ui.colorBlue()
            Label { id: titleLabel; anchors.centerIn: parent; color: "white"; text: modemDlg.title }
        }

        MouseArea {
            anchors.fill: parent
            onPressed: { Qt.inputMethod.hide(); closeButton.forceActiveFocus() }
        }

        GridLayout {
            id: grid
            columns: 2
            anchors { left: parent.left; right: parent.right; top: titleBar.bottom; margins: ui.defaultMargin() }
            // The texts go over as typed: the page keeps what the station holds and says what it cut.
            Label { text: qsTr("Cell APN:") }
            TextField {
                objectName: "apnField"
                Layout.fillWidth: true
                text: modemDlg.ready ? modemDlg.otherSetup.cellApn : ""
                inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                onEditingFinished: if (modemDlg.ready) modemDlg.otherSetup.cellApn = text
            }
            Label { text: qsTr("Cell SIM PIN:") }
            TextField {
                objectName: "pinField"
                Layout.fillWidth: true
                echoMode: TextInput.Password
                text: modemDlg.ready ? modemDlg.otherSetup.cellSimPin : ""
                inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase | Qt.ImhSensitiveData
                onEditingFinished: if (modemDlg.ready) modemDlg.otherSetup.cellSimPin = text
            }
            Label { text: qsTr("Cell user name:") }
            TextField {
                Layout.fillWidth: true
                text: modemDlg.ready ? modemDlg.otherSetup.cellUserName : ""
                inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                onEditingFinished: if (modemDlg.ready) modemDlg.otherSetup.cellUserName = text
            }
            Label { text: qsTr("Cell password:") }
            TextField {
                Layout.fillWidth: true
                echoMode: TextInput.Password
                text: modemDlg.ready ? modemDlg.otherSetup.cellPassword : ""
                inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase | Qt.ImhSensitiveData
                onEditingFinished: if (modemDlg.ready) modemDlg.otherSetup.cellPassword = text
            }
            Label { text: qsTr("Network selection:"); visible: carrierBox.visible }
            ComboBox {
                id: carrierBox
                objectName: "carrierBox"
                Layout.fillWidth: true
                visible: modemDlg.ready && modemDlg.otherSetup.supportsCellCarrier
                model: modemDlg.ready ? modemDlg.otherSetup.cellCarriers : []
                property bool started: false
                Component.onCompleted: {
                    if (modemDlg.ready)
                        currentIndex = find(modemDlg.otherSetup.cellCarrier)
                    started = true
                }
                onCurrentTextChanged: if (started && modemDlg.ready && currentText !== "") modemDlg.otherSetup.cellCarrier = currentText
            }
            Label { text: qsTr("SIM selection:"); visible: simBox.visible }
            ComboBox {
                id: simBox
                objectName: "simBox"
                Layout.fillWidth: true
                visible: modemDlg.ready && modemDlg.otherSetup.supportsCellESim
                model: modemDlg.ready ? modemDlg.otherSetup.cellESimOptions : []
                property bool started: false
                Component.onCompleted: {
                    if (modemDlg.ready)
                        currentIndex = find(modemDlg.otherSetup.cellESim)
                    started = true
                }
                onCurrentTextChanged: if (started && modemDlg.ready && currentText !== "") modemDlg.otherSetup.cellESim = currentText
            }
        }

        Button {
            id: closeButton
            objectName: "closeButton"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: ui.defaultMargin() }
            text: qsTr("Close")
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Close this dialog and return to previous window")
            onClicked: modemDlg.closeDialog()
        }
    }
}
