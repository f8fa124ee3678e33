import QtQuick 2.14
import QtQuick.Controls 2.12
import QtQuick.Dialogs 1.3
import QtQuick.Layouts 1.12
import QtQuick.Window 2.12
import Quillmar.Types 1.0

// The IP whitelist of a QV3 station's cellular modem: the on/off switch, the remote-change switch and sixteen
// addresses, all setup keys that travel with the next setup send. Whenever the dialog is hidden it checks that
// an enabled whitelist names an address (TQV3IpWhitelistDlg::checkAccept) and emits unload().
Dialog {
    id: whitelistDlg
    objectName: "ipWhitelistDlg"
    title: qsTr("Whitelist IP Addresses")
    modality: Qt.ApplicationModal

    // The Other Setup page object, whose whitelistEnable edits "WHITELIST ENABLE"; set by the page.
    property var otherSetup: null
    property bool unloaded: false

    signal unload()

    function closeDialog() {
        Qt.inputMethod.hide()
        whitelistDlg.visible = false
    }

    onAccepted: closeDialog()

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
            dlgItem.checkAccept()
            whitelistDlg.unload()
        }
    }

    contentItem: Rectangle {
        id: frame
        color: app.isMobile() ? "white" : "#F0F0F0"
        implicitWidth: Math.min(ui.dpi() * 3.5, ui.getMainWindowWidth() > 0 ? ui.getMainWindowWidth() : ui.dpi() * 3.5)
        implicitHeight: Math.min(ui.dpi() * 4.5, ui.getMainWindowHeight() > 0 ? ui.getMainWindowHeight() : ui.dpi() * 4.5)
        focus: true
        Keys.onEscapePressed: whitelistDlg.accepted()
        Keys.onBackPressed: whitelistDlg.accepted()
        Keys.onReturnPressed: if (closeButton.activeFocus) whitelistDlg.accepted()
        Keys.onEnterPressed: if (closeButton.activeFocus) whitelistDlg.accepted()

        Rectangle {
            id: titleBar
            visible: app.isMobile()
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: visible ? titleLabel.implicitHeight * 2 : 0
            color: ui.colorBlue()
            Label { id: titleLabel; anchors.centerIn: parent; color: "white"; text: whitelistDlg.title }
        }

        MouseArea {
            anchors.fill: parent
            onPressed: { Qt.inputMethod.hide(); closeButton.forceActiveFocus() }
        }

        TQV3IpWhitelistDlg {
            id: dlgItem
            objectName: "ipWhitelistItem"
            anchors { left: parent.left; right: parent.right; top: titleBar.bottom; bottom: closeButton.top
                      margins: ui.defaultMargin() }

            readonly property bool enabledList: enableBox.checked

            ScrollView {
                id: scroller
                anchors.fill: parent
                clip: true
                contentWidth: availableWidth

                ColumnLayout {
                    width: scroller.availableWidth
                    CheckBox {
                        id: enableBox
                        objectName: "enableBox"
                        text: qsTr("Enable")
                        checked: whitelistDlg.otherSetup !== null ? whitelistDlg.otherSetup.whitelistEnable
                                                                  : dlgItem.whitelistEnable
                        onClicked: {
                            if (whitelistDlg.otherSetup !== null)
                                whitelistDlg.otherSetup.whitelistEnable = checked
                            else
                                dlgItem.whitelistEnable = checked
                        }
                        Connections {
                            target: dlgItem
                            function onDetailChanged() {
                                enableBox.checked = Qt.binding(function() {
                                    return whitelistDlg.otherSetup !== null ? whitelistDlg.otherSetup.whitelistEnable
                                                                            : dlgItem.whitelistEnable
                                })
                            }
                        }
                    }
                    CheckBox {
                        text: qsTr("Remote whitelist change")
                        enabled: enableBox.checked
                        checked: dlgItem.remoteWhitelistChange
                        onClicked: dlgItem.remoteWhitelistChange = checked
                    }
                    Label {
                        color: enableBox.checked ? "black" : "gray"
                        text: qsTr("Examples:") + "\n" + "   192.168.1.1\t" + qsTr("(single address)") + "\n"
                              + "   192.168.1.*\t" + qsTr("(address mask)") + "\n"
                              + "   196.168.1.16/32\t" + qsTr("(address range)")
                    }
                    Label { id: widestLabel; visible: false; text: qsTr("Whitelist IP") + "16:" }
                    Repeater {
                        model: TQV3IpWhitelistListModel { id: addresses }
                        delegate: RowLayout {
                            enabled: enableBox.checked
                            Label {
                                Layout.preferredWidth: widestLabel.implicitWidth
                                text: qsTr("Whitelist IP") + (index + 1) + ":"
                            }
                            TextField {
                                objectName: "addressField" + (index + 1)
                                Layout.fillWidth: true
                                text: address
                                inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                                onEditingFinished: address = text
                            }
                        }
                    }
                }
            }
        }

        Button {
            id: closeButton
            objectName: "closeButton"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: ui.defaultMargin() }
            text: qsTr("Close")
            onClicked: whitelistDlg.accepted()
        }
    }
}
