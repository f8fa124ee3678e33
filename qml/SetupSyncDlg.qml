import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import QtQuick.Dialogs 1.2
import QtQuick.Window 2.12
import Quillmar.Types 1.0

// The setup sync question of a device page: send Quillmar's setup, get the station's, view the differences or do
// nothing. Every choice, from a button or a key, goes through the item's press operations, which hide the dialog
// (hideDialog) before they report; a dialog closed by its window reports "Do Nothing" through dialogHidden().
TSetupSyncDlg {
    id: syncRoot
    visible: false

    property real preferredWidth: ui.dpi(2.5)

    readonly property string deviceImage: app.isMobile() ? "qrc:/Images/iPhone Icon.png" : "qrc:/Images/PC Icon.png"
    readonly property string stationImage: stationSettings ? stationSettings.imageSource : ""

    // Enter and Return do what a click on the focused button does.
    function pressFocused() {
        if (sendButton.activeFocus)
            syncRoot.pressSend()
        else if (getButton.activeFocus)
            syncRoot.pressGet()
        else if (viewDiffsButton.activeFocus)
            syncRoot.pressViewDifferences()
        else
            syncRoot.pressDoNothing()
    }

    // A dialog window of its own: placed over the middle of the main window. The window itself is moved, so this
    // runs only while the window exists, i.e. once the dialog is visible.
    function centreOnMainWindow() {
        var window = frame.Window.window
        if (!window || window === syncRoot.Window.window)
            return
        window.x = ui.getMainWindowX() + Math.round((ui.getMainWindowWidth() - frame.implicitWidth) / 2)
        window.y = ui.getMainWindowY() + Math.round((ui.getMainWindowHeight() - frame.implicitHeight) / 2)
    }

    // The answer offered first: getting the station's setup when Quillmar has never read it, else doing nothing.
    readonly property Item defaultButton: syncRoot.stationSetupUnread ? getButton : doNothingButton

    onShow: {
        pointerRest.reset()
        dialog.visible = true
        if (!app.isMobile())
            centreOnMainWindow()
        syncRoot.defaultButton.forceActiveFocus()
    }

    onHideDialog: dialog.visible = false

    Dialog {
        id: dialog
        objectName: "syncDialog"
        title: qsTr("Quillmar")
        modality: Qt.ApplicationModal
        visible: false
        width: frame.implicitWidth
        height: frame.implicitHeight

        onVisibleChanged: {
            if (visible)
                syncRoot.defaultButton.forceActiveFocus()
            else
                syncRoot.dialogHidden()
        }

        contentItem: Rectangle {
            id: frame
            objectName: "syncFrame"
            color: app.isMobile() ? "white" : "#F0F0F0"
            radius: ui.defaultRadius()
            implicitWidth: Math.min(syncRoot.preferredWidth, Screen.width)
            // As tall as the choices need: no empty band below the last one.
            implicitHeight: Math.min(choices.implicitHeight + 2 * ui.defaultSpacing(), Screen.height)

            Keys.onPressed: {
                event.accepted = true
                if (event.key === Qt.Key_Escape || event.key === Qt.Key_Back) {
                    syncRoot.pressDoNothing()
                } else if (Qt.platform.os === "osx" && (event.modifiers & Qt.ControlModifier)
                           && event.key === Qt.Key_Period) {
                    syncRoot.pressDoNothing()
                } else if (event.key === Qt.Key_Enter || event.key === Qt.Key_Return) {
                    syncRoot.pressFocused()
                }
            }

            MouseArea {
                anchors.fill: parent
                onPressed: {
                    Qt.inputMethod.hide()
                    doNothingButton.forceActiveFocus()
                }
            }

            PointerRest { id: pointerRest }

            ColumnLayout {
                id: choices
                anchors.fill: parent
                anchors.margins: ui.defaultSpacing()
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

                RowLayout {
                    Layout.fillWidth: true
                    Layout.preferredHeight: ui.dpi(0.5)
                    spacing: ui.defaultSpacing()

                    Image {
                        Layout.preferredWidth: ui.dpi(0.38)
                        Layout.preferredHeight: ui.dpi(0.38)
                        fillMode: Image.PreserveAspectFit
                        source: "qrc:/Images/WarningIcon.png"
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0

                        Label {
                            Layout.fillWidth: true
                            objectName: "syncNotice"
                            text: syncRoot.stationSetupUnread ? qsTr("Quillmar has not read this station's setup yet.")
                                                              : qsTr("The setup has changed!")
                            wrapMode: Text.Wrap
                            font.pixelSize: ui.pointsToPixels(8)
                        }
                        Label {
                            objectName: "rebootNotice"
                            Layout.fillWidth: true
                            visible: syncRoot.rebootRequired
                            text: qsTr("Station reboot is required")
                            wrapMode: Text.Wrap
                            font.pixelSize: ui.pointsToPixels(8)
                        }
                    }
                }

                Button {
                    id: sendButton
                    objectName: "sendButton"
                    Layout.fillWidth: true
                    Layout.preferredHeight: ui.dpi(0.9)
                    text: syncRoot.rebootRequired ? qsTr("Send Setup to Station and Reboot") : qsTr("Send Setup to Station")
                    ToolTip.visible: hovered && pointerRest.moved
                    HoverHandler { onPointChanged: if (hovered) pointerRest.seen(point.scenePosition) }
                    ToolTip.delay: 1000
                    ToolTip.text: qsTr("Sends the setup you currently see in Quillmar to the station")
                                  + (syncRoot.rebootRequired ? ". " + qsTr("Station will reboot and Quillmar will disconnect.") : "")
                    contentItem: ColumnLayout {
                        spacing: 0
                        RowLayout {
                            Layout.alignment: Qt.AlignHCenter
                            Image {
                                Layout.preferredWidth: ui.dpi(0.5)
                                Layout.preferredHeight: ui.dpi(0.5)
                                fillMode: Image.PreserveAspectFit
                                source: syncRoot.deviceImage
                            }
                            Image {
                                Layout.fillWidth: true
                                Layout.preferredHeight: ui.dpi(0.35)
                                fillMode: Image.Stretch
                                source: "qrc:/Images/Right Arrow.png"
                            }
                            Image {
                                Layout.preferredWidth: ui.dpi(0.5)
                                Layout.preferredHeight: ui.dpi(0.5)
                                fillMode: Image.PreserveAspectFit
                                source: syncRoot.stationImage
                                visible: source != ""
                            }
                        }
                        Label {
                            Layout.alignment: Qt.AlignHCenter
                            text: sendButton.text
                            font.pixelSize: ui.pointsToPixels(9)
                        }
                    }
                    onClicked: syncRoot.pressSend()
                }

                Button {
                    id: getButton
                    objectName: "getButton"
                    Layout.fillWidth: true
                    Layout.preferredHeight: ui.dpi(0.9)
                    text: qsTr("Get Setup from Station")
                    ToolTip.visible: hovered && pointerRest.moved
                    HoverHandler { onPointChanged: if (hovered) pointerRest.seen(point.scenePosition) }
                    ToolTip.delay: 1000
                    ToolTip.text: qsTr("Gets the setup from the station and saves it in Quillmar")
                    contentItem: ColumnLayout {
                        spacing: 0
                        RowLayout {
                            Layout.alignment: Qt.AlignHCenter
                            Image {
                                Layout.preferredWidth: ui.dpi(0.5)
                                Layout.preferredHeight: ui.dpi(0.5)
                                fillMode: Image.PreserveAspectFit
                                source: syncRoot.deviceImage
                            }
                            Image {
                                Layout.fillWidth: true
                                Layout.preferredHeight: ui.dpi(0.35)
                                fillMode: Image.Stretch
                                source: "qrc:/Images/Left Arrow.png"
                            }
                            Image {
                                Layout.preferredWidth: ui.dpi(0.5)
                                Layout.preferredHeight: ui.dpi(0.5)
                                fillMode: Image.PreserveAspectFit
                                source: syncRoot.stationImage
                                visible: source != ""
                            }
                        }
                        Label {
                            Layout.alignment: Qt.AlignHCenter
                            text: getButton.text
                            font.pixelSize: ui.pointsToPixels(9)
                        }
                    }
                    onClicked: syncRoot.pressGet()
                }

                Button {
                    id: viewDiffsButton
                    objectName: "viewDiffsButton"
                    Layout.fillWidth: true
                    enabled: syncRoot.viewDifferencesEnabled
                    text: qsTr("View Differences")
                    ToolTip.visible: hovered && pointerRest.moved
                    HoverHandler { onPointChanged: if (hovered) pointerRest.seen(point.scenePosition) }
                    ToolTip.delay: 1000
                    ToolTip.text: qsTr("Opens a dialog showing differences between the setups in Quillmar and the station")
                    onClicked: syncRoot.pressViewDifferences()
                }

                Button {
                    id: doNothingButton
                    objectName: "doNothingButton"
                    Layout.fillWidth: true
                    text: qsTr("Do Nothing")
                    ToolTip.visible: hovered && pointerRest.moved
                    HoverHandler { onPointChanged: if (hovered) pointerRest.seen(point.scenePosition) }
                    ToolTip.delay: 1000
                    ToolTip.text: qsTr("Closes dialog without making any changes to the setup in Quillmar or the station")
                    onClicked: syncRoot.pressDoNothing()
                }
            }
        }
    }
}
