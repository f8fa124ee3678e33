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
    // A title bar of its own only where the dialog has no window frame to carry the title (mobile).
    readonly property bool ownTitleBar: app.isMobile() && msgRoot.title !== ""

    function visibleButtonCount() {
        return 1 + (msgRoot.rejectText !== "" ? 1 : 0) + (msgRoot.optionText !== "" ? 1 : 0)
    }

    // Every button gets its natural width (at least a desktop dialog's usual minimum); when the row would be
    // wider than the frame, all share it equally. Worked out afresh for every message, so nothing of an
    // earlier question's layout stays.
    function layoutButtons() {
        var count = visibleButtonCount()
        var room = frame.width - 2 * msgRoot.iconInset - (count - 1) * buttonRow.spacing
        var natural = 0
        var buttons = [acceptButton, rejectButton, optionButton]
        for (var i = 0; i < buttons.length; ++i) {
            buttons[i].fixedWidth = -1
            if (buttons[i].visible)
                natural += buttons[i].width
        }
        if (natural > room) {
            for (var j = 0; j < buttons.length; ++j)
                buttons[j].fixedWidth = room / count
        }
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
            // A phone's message fills most of the width; a desktop's has room for text at the interface's size.
            implicitWidth: Math.max(ui.baseWidth() - ui.defaultMargin(),
                                    Math.min(ui.dpi() * (app.isMobile() ? 2.6 : 3.8),
                                             ui.getMainWindowWidth() - ui.defaultMargin()))
            implicitHeight: Math.max(prompt.height + 2 * msgRoot.iconInset, ui.dpi() * 0.38 + 3 * msgRoot.iconInset)
                            + acceptButton.height + 2 * msgRoot.iconInset + titleBar.height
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
                objectName: "titleBar"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                visible: msgRoot.ownTitleBar
                height: visible ? titleLabel.height * 1.4 : 0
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
                anchors.bottomMargin: msgRoot.iconInset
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
                    objectName: "prompt"
                    anchors.left: iconImage.visible ? iconImage.right : parent.left
                    anchors.leftMargin: msgRoot.iconInset
                    anchors.right: parent.right
                    anchors.rightMargin: msgRoot.iconInset
                    y: msgRoot.iconInset
                    text: msgRoot.text
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    font: promptFont.font // the size of the rest of the interface's text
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

            Label {
                id: promptFont
                visible: false
            }

            // Right-aligned, as desktop dialogs place their buttons (centred for a single button on a phone).
            // Placed by x rather than by switching anchors, so one message's placement never sticks to the next.
            Row {
                id: buttonRow
                objectName: "buttonRow"
                y: parent.height - height - msgRoot.iconInset
                height: acceptButton.height
                spacing: ui.defaultSpacing()
                x: app.isMobile() && msgRoot.visibleButtonCount() === 1 ? (parent.width - width) / 2
                                                                         : parent.width - width - msgRoot.iconInset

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
