import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import Quillmar.Types 1.0

// A raw console on the station link: the station's traffic as text, keys and commands written to it as they
// are. Shown inside the diagnostics tab on phones and in a window of its own (TerminalDlg.qml) elsewhere.
TTerminal {
    id: terminal

    // The page keeps at most this many characters; the oldest go first.
    readonly property int bufferMax: 250000
    // The device page's view of the link; without a device page the terminal stays read-only.
    readonly property bool linkUp: typeof deviceView !== "undefined" && deviceView !== null
                                   && deviceView.ioConnected === true

    // Visibility settles while the page is created; only later changes show or hide the terminal.
    property bool completed: false
    Component.onCompleted: {
        completed = true
        if (visible)
            initializeTerminal()
    }
    onVisibleChanged: {
        if (!completed)
            return
        if (visible)
            initializeTerminal()
        else
            closeTerminal()
    }

    onClearTerminal: {
        textArea.text = ""
        textArea.cursorPosition = 0
    }

    // Drains the batch: a piece that is a backspace removes the character before it. The pieces are joined
    // first and the text area is edited once, so that a batch full of backspaces costs one edit.
    onTerminalChanged: {
        updateActive = true
        var text = ""
        var removals = 0
        for (;;) {
            var piece = getTerminalUpdate()
            if (piece.length === 0)
                break
            if (piece.charAt(0) === "\b") {
                if (text.length > 0)
                    text = text.slice(0, -1)
                else
                    removals++
            } else {
                text += piece
            }
        }
        if (removals > 0)
            textArea.remove(Math.max(0, textArea.length - removals), textArea.length)
        if (text.length > 0)
            textArea.insert(textArea.length, text)
        if (textArea.length > bufferMax)
            textArea.remove(0, textArea.length - bufferMax)
        textArea.cursorPosition = textArea.length
        updateActive = false
    }

    function sendCommandField() {
        var text = commandField.editText
        command = text
        send(text + "\r")
        command = ""
        commandField.editText = ""
    }

    GridLayout {
        anchors.fill: parent
        columns: 3
        rowSpacing: ui.defaultSpacing()
        columnSpacing: ui.defaultSpacing()

        Label {
            Layout.columnSpan: 3
            text: qsTr("Communications history:")
        }

        Rectangle {
            Layout.columnSpan: 3
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: "white"
            border.color: "gray"
            border.width: 1

            Flickable {
                id: flick
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                flickableDirection: Flickable.VerticalFlick
                boundsBehavior: Flickable.StopAtBounds
                pressDelay: 150
                ScrollBar.vertical: ScrollBar { id: scrollBar }

                TextArea.flickable: TextArea {
                    id: textArea
                    objectName: "terminalText"
                    wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
                    font.family: app.isAndroid() ? "droid sans mono" : "courier new"
                    font.pixelSize: terminal.visible ? ui.terminalFontPixelSize(terminal.width) : ui.pointsToPixels(8)
                    rightPadding: scrollBar.width
                    readOnly: app.isMobile() || !terminal.linkUp
                    activeFocusOnPress: !app.isMobile()
                    selectByMouse: !app.isAndroid() && !app.isiOS()
                    background: null

                    // Keys become writes to the station; nothing typed goes into the area itself.
                    Keys.onPressed: {
                        if (event.matches(StandardKey.Copy)) {
                            if (selectedText.length > 0)
                                copy()
                            event.accepted = true
                            return
                        }
                        if (event.matches(StandardKey.Paste)) {
                            if (selectedText.length === 0)
                                terminal.mypaste(app.pasteBuffer())
                            event.accepted = true
                            return
                        }
                        if (event.matches(StandardKey.SelectAll)) {
                            selectAll()
                            event.accepted = true
                            return
                        }
                        var sent = terminal.keyText(event.key, event.text, terminal.isInterpreterMode(text))
                        if (sent.length > 0) {
                            terminal.send(sent)
                        } else if (event.key === Qt.Key_Tab) {
                            commandField.forceActiveFocus()
                        }
                        event.accepted = true
                    }
                }
            }
        }

        Label {
            Layout.columnSpan: 3
            text: qsTr("Send command to station:")
        }

        ComboBox {
            id: commandField
            objectName: "commandField"
            Layout.columnSpan: 2
            Layout.fillWidth: true
            editable: true
            model: terminal.commandHistory
            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            Component.onCompleted: editText = terminal.command

            Connections {
                target: terminal
                function onCommandChanged() { commandField.editText = terminal.command }
            }

            onActivated: terminal.command = textAt(index)
            onActiveFocusChanged: {
                if (!activeFocus)
                    terminal.command = editText
            }
            onPressedChanged: if (pressed) Qt.inputMethod.hide()
            onAccepted: terminal.sendCommandField()
        }

        Button {
            id: sendButton
            objectName: "sendButton"
            //: Button text to send command to station
            text: qsTr("Send")
            enabled: terminal.linkUp
            focus: app.isMobile()
            onPressed: Qt.inputMethod.hide()
            onClicked: terminal.sendCommandField()
        }
    }
}
