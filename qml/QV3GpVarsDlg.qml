import QtQuick 2.14
import QtQuick.Controls 2.12
import QtQuick.Dialogs 1.3
import QtQuick.Layouts 1.12
import QtQuick.Window 2.12
import Quillmar.Types 1.0

// The 32 general-purpose variables of a QV3 station's setup: a label and a value each, edited as setup keys
// that travel with the next setup send. Each field writes its role when editing finishes; the model refuses a
// value that is no number within +-1000000 and the field then shows the stored value again. Closing emits
// unload().
Dialog {
    id: gpDlg
    objectName: "gpVarsDlg"
    title: qsTr("General Purpose Variables")
    modality: Qt.ApplicationModal

    property bool unloaded: false

    signal unload()

    function closeDialog() {
        Qt.inputMethod.hide()
        gpDlg.visible = false
    }

    function centreOnMainWindow() {
        var window = frame.Window.window
        if (app.isMobile() || !window || frame.parent !== window.contentItem)
            return
        window.x = ui.getMainWindowX() + Math.round((ui.getMainWindowWidth() - frame.implicitWidth) / 2)
        window.y = ui.getMainWindowY() + Math.round((ui.getMainWindowHeight() - frame.implicitHeight) / 2)
    }

    onAccepted: closeDialog()
    onRejected: closeDialog()
    onVisibleChanged: {
        if (visible) {
            centreOnMainWindow()
            closeButton.forceActiveFocus()
        } else if (!unloaded) {
            unloaded = true
            gpDlg.unload()
        }
    }

    contentItem: Rectangle {
        id: frame
        color: app.isMobile() ? "white" : "#F0F0F0"
        implicitWidth: Math.max(ui.baseWidth() - ui.defaultMargin(),
                                Math.min(ui.dpi() * 3.75, ui.getMainWindowWidth() > 0
                                         ? ui.getMainWindowWidth() - ui.defaultMargin() : ui.dpi() * 3.75))
        implicitHeight: Math.min(ui.dpi() * 4.95, ui.getMainWindowHeight() > 0
                                 ? ui.getMainWindowHeight() - ui.defaultMargin() : ui.dpi() * 4.95)
        focus: true
        Keys.onEscapePressed: gpDlg.accepted()
        Keys.onBackPressed: gpDlg.accepted()
        Keys.onReturnPressed: if (closeButton.activeFocus) gpDlg.accepted()
        Keys.onEnterPressed: if (closeButton.activeFocus) gpDlg.accepted()
        Shortcut {
            sequence: "Ctrl+."
            enabled: Qt.platform.os === "osx"
            onActivated: gpDlg.accepted()
        }

        Rectangle {
            id: titleBar
            visible: app.isMobile()
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: visible ? titleLabel.implicitHeight * 2 : 0
            color: ui.colorBlue()
            Label { id: titleLabel; anchors.centerIn: parent; color: "white"; text: gpDlg.title }
        }

        MouseArea {
            anchors.fill: parent
            onPressed: { Qt.inputMethod.hide(); closeButton.forceActiveFocus() }
        }

        TQV3GpVarsDlg {
            id: dlgItem
            objectName: "gpVarsItem"
            anchors { left: parent.left; right: parent.right; top: titleBar.bottom; bottom: closeButton.top
                      margins: ui.defaultMargin() }

            ScrollView {
                id: scroller
                anchors.fill: parent
                clip: true
                contentWidth: availableWidth

                GridLayout {
                    width: scroller.availableWidth
                    columns: 2
                    Item { width: 1; height: 1 }
                    RowLayout {
                        Label { Layout.fillWidth: true; text: qsTr("Label") }
                        Label { Layout.fillWidth: true; text: qsTr("Value") }
                    }
                    Repeater {
                        model: TQV3GpVarsListModel { }
                        delegate: Label {
                            Layout.row: index + 1
                            Layout.column: 0
                            Layout.alignment: Qt.AlignRight
                            text: "GP" + (index + 1) + ":"
                        }
                    }
                    Repeater {
                        model: TQV3GpVarsListModel { }
                        delegate: RowLayout {
                            Layout.row: index + 1
                            Layout.column: 1
                            Layout.fillWidth: true
                            TextField {
                                objectName: "labelField" + (index + 1)
                                Layout.fillWidth: true
                                text: gplabel
                                inputMethodHints: Qt.ImhNoPredictiveText
                                onEditingFinished: gplabel = text
                            }
                            TextField {
                                objectName: "valueField" + (index + 1)
                                Layout.fillWidth: true
                                text: gpvalue
                                inputMethodHints: Qt.ImhFormattedNumbersOnly
                                onEditingFinished: {
                                    gpvalue = text
                                    text = Qt.binding(function() { return gpvalue })
                                }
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
            onClicked: gpDlg.accepted()
        }
    }
}
