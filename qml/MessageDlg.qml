import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Dialogs 1.3
import QtQuick.Window 2.12
import Quillmar.Types 1.0

// The one message box. The item stays invisible until show(); the pop-up is a dialog window. Every button
// hides the pop-up BEFORE it emits its result, so a receiver may ask the next question at once.
TMessageDlg {
    id: msgRoot
    visible: false

    readonly property int iconInset: ui.defaultSpacing() * 2

    function visibleButtonCount() {
        return 1 + (msgRoot.rejectText !== "" ? 1 : 0) + (msgRoot.optionText !== "" ? 1 : 0)
    }

    function layoutButtons() {
        var widest = (frame.width - ui.dpi(0.3)) / visibleButtonCount()
        var w = acceptButton.implicitWidth > widest ? widest : -1
        acceptButton.fixedWidth = w
        rejectButton.fixedWidth = w
        optionButton.fixedWidth = w
    }

    function doAccept(storeCheckbox) {
        Qt.inputMethod.hide()
        if (storeCheckbox && checkBox.visible)
            msgRoot.updateRegistry(checkBox.checked)
        checkBox.checked = false
        msgRoot.hide()
        msgRoot.accepted()
    }

    function doReject() {
        Qt.inputMethod.hide()
        msgRoot.hide()
        checkBox.checked = false
        msgRoot.rejected()
    }

    function doOption() {
        Qt.inputMethod.hide()
        if (msgRoot.optionClosesDialog) {
            msgRoot.hide()
            checkBox.checked = false
        }
        msgRoot.optionSelected()
    }

    // A dialog window of its own: placed over the middle of the main window rather than wherever the
    // desktop puts a new window (a bare X server puts it in the screen's corner). The window itself is moved
    // (the dialog's own x and y would shift the content inside the window), so this runs only while the
    // window exists, i.e. once the dialog is visible.
    function centreOnMainWindow() {
        var window = frame.Window.window
        // Where dialogs are drawn inside the main window there is no window of their own to move.
        if (!window || window === msgRoot.Window.window)
            return
        window.x = ui.getMainWindowX() + Math.round((ui.getMainWindowWidth() - frame.implicitWidth) / 2)
        window.y = ui.getMainWindowY() + Math.round((ui.getMainWindowHeight() - frame.implicitHeight) / 2)
    }

    onShow: {
        msgRoot.visible = true
        dialog.visible = true
        centreOnMainWindow()
        layoutButtons()
        acceptButton.forceActiveFocus()
    }

    onHide: {
        msgRoot.visible = false
        dialog.visible = false
    }

    Dialog {
        id: dialog
        title: msgRoot.title
        modality: Qt.ApplicationModal
        visible: false
        // The dialog window follows its content: the content grows after the first show (check box, groups).
        width: frame.implicitWidth
        height: frame.implicitHeight

        onVisibleChanged: {
            // Closed by the window's own close control, not by a button.
            if (!visible && msgRoot.visible) {
                msgRoot.onClosedWithoutAction()
                msgRoot.visible = false
            }
        }

        contentItem: Rectangle {
            id: frame
            color: "#F0F0F0"
            radius: ui.defaultRadius()
            clip: true
            implicitWidth: Math.max(ui.baseWidth() - ui.defaultMargin(),
                                    Math.min(ui.dpi() * 2.6, ui.getMainWindowWidth() - ui.defaultMargin()))
            implicitHeight: Math.max(prompt.height + 2 * msgRoot.iconInset, ui.dpi() * 0.38 + 3 * msgRoot.iconInset)
                            + 1.6 * acceptButton.height + titleBar.height
                            + (checkBox.visible ? checkBox.height + msgRoot.iconInset : 0)
            // The content grows after the first show (check box, wrapped text): stay centred.
            onImplicitWidthChanged: if (msgRoot.visible) msgRoot.centreOnMainWindow()
            onImplicitHeightChanged: if (msgRoot.visible) msgRoot.centreOnMainWindow()

            Keys.onPressed: {
                if (event.key === Qt.Key_Escape || event.key === Qt.Key_Back) {
                    event.accepted = true
                    msgRoot.doReject()
                } else if (event.key === Qt.Key_Enter || event.key === Qt.Key_Return) {
                    event.accepted = true
                    if (rejectButton.activeFocus)
                        msgRoot.doReject()
                    else if (optionButton.activeFocus)
                        msgRoot.doOption()
                    else
                        msgRoot.doAccept(false)
                } else if ((event.modifiers & Qt.ControlModifier) && event.key === Qt.Key_A) {
                    event.accepted = true
                    prompt.selectAll()
                } else if ((event.modifiers & Qt.ControlModifier) && event.key === Qt.Key_C) {
                    event.accepted = true
                    prompt.copy()
                }
            }

            Rectangle {
                id: titleBar
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                height: titleLabel.height * 1.4
                color: ui.colorBlue()
                border.color: ui.colorDarkBlue()

                Label {
                    id: titleLabel
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.left: parent.left
                    anchors.leftMargin: ui.defaultSpacing()
                    text: msgRoot.title
                    color: "white"
                    font.pixelSize: ui.pointsToPixels(9)
                }
            }

            Rectangle {
                id: body
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: titleBar.bottom
                anchors.bottom: buttonRow.top
                color: "white"

                Image {
                    id: iconImage
                    x: msgRoot.iconInset
                    y: msgRoot.iconInset
                    width: ui.dpi() * 0.38
                    height: width
                    fillMode: Image.PreserveAspectFit
                    source: msgRoot.iconSource
                    visible: msgRoot.iconSource !== ""
                }

                TextEdit {
                    id: prompt
                    anchors.left: iconImage.visible ? iconImage.right : parent.left
                    anchors.leftMargin: msgRoot.iconInset
                    anchors.right: parent.right
                    anchors.rightMargin: msgRoot.iconInset
                    y: msgRoot.iconInset
                    text: msgRoot.text
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    font.pixelSize: ui.pointsToPixels(8)
                    color: ui.colorText()
                }

                CheckBox {
                    id: checkBox
                    objectName: "msgCheckBox"
                    anchors.left: parent.left
                    anchors.leftMargin: msgRoot.iconInset
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: msgRoot.iconInset / 2
                    text: msgRoot.checkboxText
                    visible: msgRoot.checkboxText !== ""
                }
            }

            Row {
                id: buttonRow
                anchors.bottom: parent.bottom
                height: acceptButton.height * 1.6
                spacing: ui.defaultSpacing()
                anchors.right: msgRoot.visibleButtonCount() === 1 ? undefined : parent.right
                anchors.rightMargin: ui.defaultSpacing()
                anchors.horizontalCenter: msgRoot.visibleButtonCount() === 1 ? parent.horizontalCenter : undefined

                MessageDlgButton {
                    id: optionButton
                    objectName: "optionButton"
                    text: msgRoot.optionText
                    visible: text !== ""
                    onClicked: msgRoot.doOption()
                }
                MessageDlgButton {
                    id: rejectButton
                    objectName: "rejectButton"
                    text: msgRoot.rejectText
                    visible: text !== ""
                    onClicked: msgRoot.doReject()
                }
                MessageDlgButton {
                    id: acceptButton
                    objectName: "acceptButton"
                    text: msgRoot.acceptText
                    visible: text !== ""
                    focus: true
                    onClicked: msgRoot.doAccept(true)
                }
            }
        }
    }
}
