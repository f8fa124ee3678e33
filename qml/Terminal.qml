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

    // The shown text lives in chunks of about chunkMax characters (more where a line is longer), each a text item of its own, cut only after
    // a line end: only the last chunk is edited as text arrives and only the chunks in view are laid out, so a
    // full page costs no more per batch than an empty one.
    readonly property int chunkMax: 2048
    property int shownLength: 0
    // The newest output stays in view until the user scrolls up to read older lines, and again once he is back
    // at the end.
    property bool followEnd: true

    function scrollToEnd() {
        if (followEnd)
            view.positionViewAtEnd()
    }
    property bool allSelected: false
    property Item selectionOwner: null

    ListModel { id: chunks }

    // The shown text as one string (line ends as carriage returns).
    function shownText() {
        var parts = []
        for (var i = 0; i < chunks.count; ++i)
            parts.push(chunks.get(i).text)
        return parts.join("")
    }

    function clearText() {
        followEnd = true
        chunks.clear()
        shownLength = 0
        allSelected = false
        selectionOwner = null
    }

    function appendText(s) {
        shownLength += s.length
        var at = 0
        while (at < s.length) {
            var n = chunks.count
            var last = n > 0 ? chunks.get(n - 1).text : null
            var open = last !== null && (last.length < chunkMax || last.charAt(last.length - 1) !== "\r")
            var end = Math.min(s.length, at + (open ? Math.max(0, chunkMax - last.length) : chunkMax))
            if (end < s.length) {
                // Up to the next line end, so that no line is cut in two.
                var cr = s.indexOf("\r", Math.max(at, end - 1))
                end = cr < 0 ? s.length : cr + 1
            }
            var piece = s.slice(at, end)
            if (open)
                chunks.setProperty(n - 1, "text", last + piece)
            else
                chunks.append({"text": piece})
            at = end
        }
    }

    function removeLast(count) {
        while (count > 0 && chunks.count > 0) {
            var n = chunks.count
            var last = chunks.get(n - 1).text
            if (last.length <= count) {
                chunks.remove(n - 1)
                count -= last.length
                shownLength -= last.length
            } else {
                chunks.setProperty(n - 1, "text", last.slice(0, last.length - count))
                shownLength -= count
                count = 0
            }
        }
    }

    function trim() {
        while (shownLength > bufferMax && chunks.count > 0) {
            var first = chunks.get(0).text
            var excess = shownLength - bufferMax
            if (first.length <= excess) {
                chunks.remove(0)
                shownLength -= first.length
            } else {
                chunks.setProperty(0, "text", first.slice(excess))
                shownLength -= excess
            }
        }
    }

    // The end of the shown text, with its line ends as the station's prompts are looked for.
    function shownTail() {
        var n = chunks.count
        var tail = (n > 1 ? chunks.get(n - 2).text : "") + (n > 0 ? chunks.get(n - 1).text : "")
        return tail.replace(/\r/g, "\n")
    }

    function copySelection() {
        if (allSelected) {
            clipboardHelper.text = shownText()
            clipboardHelper.selectAll()
            clipboardHelper.copy()
            clipboardHelper.text = ""
        } else if (selectionOwner && selectionOwner.selectedText.length > 0) {
            selectionOwner.copy()
        }
    }

    function hasSelection() {
        return allSelected || (selectionOwner !== null && selectionOwner.selectedText.length > 0)
    }

    onClearTerminal: clearText()

    // Drains the batch: a piece that is a backspace takes back the character before it. The pieces are joined
    // first, so the shown text is edited once per batch.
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
            removeLast(removals)
        if (text.length > 0)
            appendText(text)
        trim()
        scrollToEnd()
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

            ListView {
                id: view
                objectName: "terminalView"
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                model: chunks
                flickableDirection: Flickable.VerticalFlick
                boundsBehavior: Flickable.StopAtBounds
                pressDelay: 150
                // The text items take their height only when they are laid out, after the batch was added:
                // follow the end as the content grows.
                onContentHeightChanged: if (terminal.followEnd) Qt.callLater(terminal.scrollToEnd)
                onMovementEnded: terminal.followEnd = atYEnd
                focus: !app.isMobile()
                activeFocusOnTab: !app.isMobile()
                ScrollBar.vertical: ScrollBar {
                    id: scrollBar
                    onPressedChanged: if (!pressed) terminal.followEnd = view.atYEnd
                }

                delegate: TextEdit {
                    width: view.width - scrollBar.width
                    leftPadding: 4
                    rightPadding: 4
                    text: model.text
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
                    font.family: app.isAndroid() ? "droid sans mono" : "courier new"
                    font.pixelSize: terminal.visible ? ui.terminalFontPixelSize(terminal.width) : ui.pointsToPixels(8)
                    readOnly: true
                    activeFocusOnPress: false
                    selectByMouse: !app.isAndroid() && !app.isiOS()
                    selectionColor: ui.colorHighlight()
                    onSelectedTextChanged: {
                        if (selectedText.length > 0) {
                            if (terminal.selectionOwner && terminal.selectionOwner !== this)
                                terminal.selectionOwner.deselect()
                            terminal.selectionOwner = this
                            terminal.allSelected = false
                        }
                    }
                    Component.onCompleted: if (terminal.allSelected) selectAll()
                    Connections {
                        target: terminal
                        function onAllSelectedChanged() {
                            if (terminal.allSelected)
                                parent.selectAll()
                            else if (terminal.selectionOwner !== parent)
                                parent.deselect()
                        }
                    }
                }

                // Keys become writes to the station; nothing typed goes into the shown text. On phones, and
                // while the device page reports no link, the text is only read.
                Keys.onPressed: {
                    if (event.matches(StandardKey.Copy)) {
                        terminal.copySelection()
                        event.accepted = true
                        return
                    }
                    if (event.matches(StandardKey.Paste)) {
                        if (!terminal.hasSelection() && terminal.linkUp && !app.isMobile())
                            terminal.mypaste(app.pasteBuffer())
                        event.accepted = true
                        return
                    }
                    if (event.matches(StandardKey.SelectAll)) {
                        terminal.allSelected = true
                        event.accepted = true
                        return
                    }
                    if (event.key === Qt.Key_Tab && !terminal.isInterpreterMode(terminal.shownTail())) {
                        commandField.forceActiveFocus()
                        event.accepted = true
                        return
                    }
                    if (terminal.linkUp && !app.isMobile()) {
                        var sent = terminal.keyText(event.key, event.text, true)
                        if (sent.length > 0)
                            terminal.send(sent)
                    }
                    event.accepted = true
                }
            }

            // Holds the whole shown text for a copy of everything.
            TextEdit {
                id: clipboardHelper
                visible: false
                textFormat: TextEdit.PlainText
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
