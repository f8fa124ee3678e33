import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import Quillmar.Types 1.0

// Live poll of one measurement: the station measures it again and again, with a pause between the answers, and
// every answer goes into the history shown here, so a technician can watch a sensor while working on it.
// The measurement detail pages load this dialog, call setMeasurement() and make it visible; it emits rejected()
// when it closes, however it closes, and the page unloads it.
Popup {
    id: dlg
    objectName: "livePollDlg"
    modal: true
    focus: true
    parent: Overlay.overlay
    anchors.centerIn: Overlay.overlay
    closePolicy: Popup.CloseOnEscape
    width: Math.max(Math.min(ui.dpi(3.75), (parent ? parent.width : 800) - ui.defaultMargin()),
                    ui.baseWidth() - ui.defaultMargin())
    height: Math.min(ui.dpi(4.95), (parent ? parent.height : 600) - ui.defaultMargin())
    padding: ui.defaultMargin()

    signal accepted()
    signal rejected()

    property bool closedOnce: false

    function setMeasurement(idx, label) { livePoll.setMeasurement(idx, label) }

    background: Rectangle { color: app.isMobile() ? "white" : "#F0F0F0"; border.color: "gray" }

    onOpened: startStopButton.forceActiveFocus()
    onClosed: {
        if (closedOnce)
            return
        closedOnce = true
        livePoll.setInhibitCommandClientDlg(false)
        dlg.rejected()
    }

    Shortcut {
        sequences: [StandardKey.Back]
        enabled: dlg.opened
        onActivated: dlg.close()
    }

    contentItem: ColumnLayout {
        spacing: ui.defaultSpacing()

        TLivePoll {
            id: livePoll
            objectName: "livePoll"
            Layout.preferredWidth: 0
            Layout.preferredHeight: 0
            narrow: (dlg.parent ? dlg.parent.width : 0) < ui.dpi(3)
        }

        Label {
            text: livePoll.title
            font.bold: true
            Layout.fillWidth: true
            // The channel's name runs long in some languages: the title wraps, it is never cut.
            wrapMode: Text.Wrap
        }
        Label {
            objectName: "pollStatusLabel"
            text: livePoll.pollStatus
            Layout.fillWidth: true
            wrapMode: Text.Wrap
        }
        ScrollView {
            id: historyView
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            background: Rectangle { color: "white"; border.color: ui.colorLightGray() }
            TextArea {
                id: historyArea
                objectName: "historyArea"
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                font.family: "monospace"
                // The newest answer stays in view.
                onTextChanged: cursorPosition = length
                Component.onCompleted: livePoll.attachTextDocument(historyArea.textDocument)
            }
        }
        RowLayout {
            Label { text: qsTr("Delay (sec):") }
            TextField {
                id: delayField
                objectName: "delayField"
                Layout.preferredWidth: ui.dpi(1)
                text: livePoll.delaySeconds
                inputMethodHints: Qt.ImhDigitsOnly
                onEditingFinished: livePoll.setDelayText(text)
                Connections {
                    target: livePoll
                    function onDelaySecondsChanged() { delayField.text = livePoll.delaySeconds }
                }
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Button {
                objectName: "clearButton"
                text: qsTr("Clear")
                onClicked: livePoll.onClear()
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
            }
            Button {
                id: startStopButton
                objectName: "startStopButton"
                text: livePoll.active ? qsTr("Stop") : qsTr("Start")
                onClicked: livePoll.onStartStop()
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
            }
            Button {
                objectName: "closeButton"
                text: qsTr("Close")
                onClicked: dlg.close()
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
            }
        }
    }
}
