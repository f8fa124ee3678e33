import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import QtQuick.Dialogs 1.2
import QtQuick.Window 2.12
import Quillmar.Types 1.0

// The errors and warnings of the MRV setup before it is sent or exported. With errors only "Close" is offered;
// with warnings alone the user may go on or cancel. The item answers once: a button or key hides the dialog and
// reports; a dialog hidden any other way reports reject().
TMrvSetupStatusDlg {
    id: statusRoot
    visible: false

    property real preferredWidth: ui.dpi(3)
    property real preferredHeight: ui.dpi(4)
    // Set once a button or key has answered for the current showing, so hiding adds no second answer.
    property bool answered: false

    function answer(accepted) {
        if (answered)
            return
        answered = true
        dialog.visible = false
        if (accepted)
            statusRoot.accept()
        else
            statusRoot.reject()
    }

    // With errors the accept button is hidden: the reject button ("Close") takes the focus then too.
    function focusDefault() {
        rejectButton.forceActiveFocus()
    }

    function centreOnMainWindow() {
        var window = frame.Window.window
        if (!window || window === statusRoot.Window.window)
            return
        window.x = ui.getMainWindowX() + Math.round((ui.getMainWindowWidth() - frame.implicitWidth) / 2)
        window.y = ui.getMainWindowY() + Math.round((ui.getMainWindowHeight() - frame.implicitHeight) / 2)
    }

    onShow: {
        answered = false
        pointerRest.reset()
        dialog.visible = true
        if (!app.isMobile())
            centreOnMainWindow()
        focusDefault()
    }

    Dialog {
        id: dialog
        objectName: "statusDialog"
        title: qsTr("Quillmar")
        modality: Qt.ApplicationModal
        visible: false
        width: frame.implicitWidth
        height: frame.implicitHeight

        onVisibleChanged: {
            if (visible)
                statusRoot.focusDefault()
            else
                statusRoot.answer(false)
        }

        contentItem: Rectangle {
            id: frame
            objectName: "statusFrame"
            color: app.isMobile() ? "white" : "#F0F0F0"
            radius: ui.defaultRadius()
            implicitWidth: Math.min(statusRoot.preferredWidth, Screen.width)
            implicitHeight: Math.min(statusRoot.preferredHeight, Screen.height)

            Keys.onPressed: {
                event.accepted = true
                if (event.key === Qt.Key_Escape || event.key === Qt.Key_Back) {
                    statusRoot.answer(false)
                } else if (Qt.platform.os === "osx" && (event.modifiers & Qt.ControlModifier)
                           && event.key === Qt.Key_Period) {
                    statusRoot.answer(false)
                } else if (event.key === Qt.Key_Enter || event.key === Qt.Key_Return) {
                    statusRoot.answer(acceptButton.visible && acceptButton.activeFocus)
                }
            }

            MouseArea {
                anchors.fill: parent
                onPressed: {
                    Qt.inputMethod.hide()
                    rejectButton.forceActiveFocus()
                }
            }

            PointerRest { id: pointerRest }

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: ui.dynamicMargin(frame.width)
                spacing: ui.defaultSpacing()

                Rectangle {
                    visible: app.isMobile()
                    Layout.fillWidth: true
                    Layout.preferredHeight: titleText.height * 1.4
                    color: ui.colorBlue()
                    border.color: ui.colorDarkBlue()

                    Label {
                        id: titleText
                        anchors.centerIn: parent
                        text: "Quillmar"
                        color: "white"
                        font.pixelSize: ui.pointsToPixels(9)
                    }
                }

                Label {
                    objectName: "headerText"
                    Layout.fillWidth: true
                    text: statusRoot.headerText
                    wrapMode: Text.Wrap
                    font.pixelSize: ui.pointsToPixels(8)
                }

                Rectangle {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    color: "white"
                    border.color: "lightgrey"
                    border.width: 1

                    ListView {
                        id: list
                        objectName: "statusList"
                        anchors.fill: parent
                        anchors.margins: 1
                        clip: true
                        model: statusRoot.listModel
                        ScrollBar.vertical: ScrollBar {}
                        footer: Item { height: ui.dpi(0.1) }
                        delegate: Item {
                            width: list.width
                            height: Math.max(ui.dpi(0.5), rowText.implicitHeight + ui.defaultSpacing())

                            Image {
                                id: rowIcon
                                width: ui.dpi(0.3)
                                height: ui.dpi(0.3)
                                anchors.verticalCenter: parent.verticalCenter
                                fillMode: Image.PreserveAspectFit
                                source: iconSource
                            }
                            Label {
                                id: rowText
                                anchors.left: rowIcon.right
                                anchors.right: parent.right
                                anchors.leftMargin: ui.defaultSpacing()
                                anchors.verticalCenter: parent.verticalCenter
                                text: itemText
                                wrapMode: Text.Wrap
                                font.pixelSize: ui.pointsToPixels(8)
                            }
                            Rectangle {
                                anchors.bottom: parent.bottom
                                width: parent.width
                                height: 1
                                color: "lightgrey"
                            }
                        }
                    }
                }

                Button {
                    id: acceptButton
                    objectName: "acceptButton"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: ui.dpi(1.7)
                    visible: statusRoot.sendSetupEnabled
                    text: statusRoot.buttonText
                    ToolTip.visible: hovered && pointerRest.moved
                    HoverHandler { onPointChanged: if (hovered) pointerRest.seen(point.scenePosition) }
                    ToolTip.delay: 1000
                    ToolTip.text: statusRoot.buttonText === qsTr("Send Setup")
                                  ? qsTr("Ignore warnings and send the setup to the station.")
                                  : qsTr("Ignore warnings and continue with export.")
                    onClicked: statusRoot.answer(true)
                }

                Button {
                    id: rejectButton
                    objectName: "rejectButton"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: ui.dpi(1.7)
                    text: acceptButton.visible ? qsTr("Cancel") : qsTr("Close")
                    ToolTip.visible: hovered && pointerRest.moved
                    HoverHandler { onPointChanged: if (hovered) pointerRest.seen(point.scenePosition) }
                    ToolTip.delay: 1000
                    ToolTip.text: qsTr("Close the dialog")
                    onClicked: statusRoot.answer(false)
                }
            }
        }
    }
}
