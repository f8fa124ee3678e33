import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import Quillmar.Types 1.0

// The script file pane of the Scripts tab: file facts, the functions the script offers and those the setup
// lacks, the file buttons, the script text and the station's script status. Two panes side by side when wide.
Rectangle {
    id: filePane
    color: "white"

    // Side by side only while the table's heading fits in half the pane (its columns run long in some languages).
    readonly property bool wide: ui.numColumns(width) >= 2
                                 && width - 3 * ui.defaultMargin() >= 2 * functionHeading.implicitWidth
    // The narrowest the pane can be: the function table's heading within the pane's margins.
    readonly property real minimumWidth: functionHeading.implicitWidth + 2 * ui.defaultMargin()
    readonly property bool linkUp: scripts.ioConnected
    property bool textEdited: false
    property bool showingScript: false
    // A script is there, or being typed: the buttons that need one take the typed text (it is handed over when
    // the press takes the focus from the text area).
    readonly property bool hasScript: scripts.scriptFileSize !== "0" || (textEdited && scriptText.length > 0)

    component PaneButton: Button {
        property string tip
        Layout.fillWidth: true
        ToolTip.visible: hovered && tip.length > 0
        ToolTip.delay: 1000
        ToolTip.text: tip
        onPressed: Qt.inputMethod.hide()
    }

    // One table row: used mark, name, type, usage.
    component FunctionRow: RowLayout {
        property color textColor: ui.colorText()
        property bool header: false
        property string used
        property string name
        property string type
        property string usage
        width: ListView.view ? ListView.view.width : implicitWidth
        Label { text: used; color: textColor; Layout.preferredWidth: ui.dpi() * 0.2; font.bold: header }
        Label {
            text: name; color: textColor; font.bold: header
            Layout.fillWidth: true
            Layout.minimumWidth: header ? implicitWidth : 0
            elide: Text.ElideRight
        }
        Label { text: type; color: textColor; Layout.preferredWidth: filePane.typeColumnWidth; font.bold: header }
        Label { text: usage; color: textColor; Layout.preferredWidth: filePane.usageColumnWidth; font.bold: header }
    }

    // The table's fixed columns are at least as wide as their headings, which run longer in some languages.
    // (Unseen labels measure them in the table's own font.)
    Label { id: typeHeading; visible: false; font.bold: true; text: qsTr("Type") }
    Label { id: usageHeading; visible: false; font.bold: true; text: qsTr("Usage") }
    readonly property real typeColumnWidth: Math.max(ui.dpi() * 1.0, Math.ceil(typeHeading.implicitWidth))
    readonly property real usageColumnWidth: Math.max(ui.dpi() * 0.6, Math.ceil(usageHeading.implicitWidth))

    // Hands an edited script to the page: when the text area loses the focus, when the pane is hidden (another
    // entry chosen) and when the page goes.
    function commitEdits() {
        if (filePane.textEdited) {
            filePane.textEdited = false
            scripts.commitScriptText(scriptText.text)
        }
    }

    // The text area follows the page's script but is not bound to it: every refresh of the page (a status reply,
    // a setup read) would otherwise put the stored script back over text the user is typing. An edit in progress
    // stays until it is handed over.
    function showScript() {
        if (filePane.textEdited || scriptText.text === scripts.scriptFileContent)
            return
        filePane.showingScript = true
        scriptText.text = scripts.scriptFileContent
        filePane.showingScript = false
    }

    Connections {
        target: scripts
        function onDetailChanged() { filePane.showScript() }
    }

    onVisibleChanged: if (!visible) commitEdits()
    Component.onCompleted: showScript()
    Component.onDestruction: commitEdits()

    // A press anywhere outside the text area takes the focus from it (lists and labels would not), so the edit is
    // handed over as a user expects; the press itself goes on to what lies below.
    MouseArea {
        anchors.fill: parent
        z: 10
        onPressed: {
            var p = mapToItem(scriptText, mouse.x, mouse.y)
            if (scriptText.activeFocus && !scriptText.contains(Qt.point(p.x, p.y)))
                filePane.forceActiveFocus()
            mouse.accepted = false
        }
    }

    function selectInText(name) {
        var paren = name.indexOf("(")
        var word = paren > 0 ? name.substring(0, paren) : name
        var at = scriptText.text.indexOf(word)
        if (at >= 0)
            scriptText.select(at, at + word.length)
    }

    function lineAndColumn() {
        var before = scriptText.text.substring(0, scriptText.cursorPosition)
        var lines = before.split(/\r\n|\r|\n/)
        //: Where the cursor stands in the script text: line and column
        return " " + qsTr("(Ln %1, Col %2)").arg(lines.length).arg(lines[lines.length - 1].length)
    }

    // Stacked in one column the pane is taller than a small window's page: it keeps its natural height and
    // scrolls inside the page instead of running under the tab bar. Side by side it fills the page.
    Flickable {
        id: paneFlick
        anchors.fill: parent
        anchors.margins: ui.defaultMargin()
        clip: true
        contentWidth: width
        contentHeight: paneGrid.height
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        GridLayout {
            id: paneGrid
            width: paneFlick.width
            // Side by side it fills the page, but never below what its columns need: their buttons stay within
            // reach when the page is short.
            height: filePane.wide ? Math.max(paneFlick.height, implicitHeight) : implicitHeight
            columns: filePane.wide ? 2 : 1
            columnSpacing: ui.defaultMargin()

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1

                GridLayout {
                    columns: 2
                    Label { text: qsTr("File name:") }
                    Label { text: "Script.py" }
                    Label { text: qsTr("File size:") }
                    Label { objectName: "scriptFileSize"; text: scripts.scriptFileSize }
                    Label { text: "CRC:" }
                    Label { objectName: "scriptFileCrc"; text: scripts.scriptFileCrc }
                }

                Label { text: qsTr("Functions Available:") }
                FunctionRow {
                    id: functionHeading
                    header: true; Layout.fillWidth: true
                    used: ""; name: qsTr("Function Name"); type: qsTr("Type"); usage: qsTr("Usage")
                }
                ListView {
                    id: functionList
                    objectName: "scriptFunctionList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.minimumHeight: ui.dpi() * 0.8
                    clip: true
                    model: TQV3ScriptFunctionsListModel { id: functionsModel }
                    delegate: Item {
                        width: functionList.width
                        height: row.implicitHeight
                        FunctionRow {
                            id: row
                            width: parent.width
                            used: model.isUsed; name: model.name; type: model.type; usage: model.usage
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                functionList.currentIndex = index
                                filePane.selectInText(functionsModel.getName(index))
                            }
                        }
                    }
                }

                Label {
                    text: qsTr("Missing Functions:")
                    color: "red"
                    visible: missingModel.count > 0
                }
                ListView {
                    objectName: "scriptMissingList"
                    Layout.fillWidth: true
                    Layout.preferredHeight: ui.dpi() * 0.8
                    visible: missingModel.count > 0
                    clip: true
                    model: TQV3ScriptMissingFunctionsListModel { id: missingModel }
                    delegate: FunctionRow {
                        textColor: "red"
                        used: model.isUsed; name: model.name; type: model.type; usage: model.usage
                    }
                }

                GridLayout {
                    id: fileButtons
                    Layout.fillWidth: true
                    // Two buttons a row while the longest text fits in half the width (German ones run long).
                    readonly property real widest: Math.max(openButton.implicitWidth, removeButton.implicitWidth,
                                                            saveButton.implicitWidth, testButton.implicitWidth)
                    columns: width >= 2 * widest + columnSpacing ? 2 : 1
                    PaneButton {
                        id: openButton
                        text: qsTr("Open Script File...")
                        tip: qsTr("Open a new script file in Quillmar")
                        onClicked: scripts.onOpenScriptFile()
                    }
                    PaneButton {
                        id: removeButton
                        text: qsTr("Remove Script File...")
                        tip: qsTr("Remove script file from Quillmar")
                        enabled: filePane.hasScript
                        onClicked: scripts.checkRemoveScriptFile()
                    }
                    PaneButton {
                        id: saveButton
                        text: app.isMobile() ? qsTr("Share Script File...") : qsTr("Save Script File As...")
                        tip: qsTr("Save script file outside of Quillmar")
                        enabled: filePane.hasScript
                        onClicked: scripts.onSaveScriptFileAs()
                    }
                    PaneButton {
                        id: testButton
                        objectName: "testScriptFileButton"
                        text: qsTr("Test Script File...")
                        tip: qsTr("Test script file in Quavon")
                        enabled: filePane.linkUp && filePane.hasScript
                        onClicked: scripts.onTestScriptFile()
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1

                Label {
                    text: qsTr("Script Text") + (scriptText.activeFocus ? filePane.lineAndColumn() : "")
                }
                Label {
                    objectName: "scriptWarning"
                    Layout.fillWidth: true
                    visible: scripts.scriptReadOnly
                    text: scripts.scriptWarning
                    color: "red"
                    wrapMode: Text.WordWrap
                }
                ScrollView {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.minimumHeight: ui.dpi() * 1.5
                    // Not the text's height: the pane's height follows these boxes, and the text follows the box.
                    Layout.preferredHeight: Layout.minimumHeight
                    clip: true
                    TextArea {
                        id: scriptText
                        objectName: "scriptText"
                        readOnly: scripts.scriptReadOnly
                        font.family: "Courier"
                        wrapMode: TextEdit.NoWrap
                        selectByMouse: true
                        background: Rectangle { color: ui.colorTextAreaBackground() }
                        onTextChanged: if (activeFocus && !filePane.showingScript) filePane.textEdited = true
                        onActiveFocusChanged: if (!activeFocus) filePane.commitEdits()
                    }
                }

                Label { text: qsTr("Script Status") }
                ScrollView {
                    Layout.fillWidth: true
                    Layout.preferredHeight: ui.dpi() * 1.0
                    clip: true
                    TextArea {
                        objectName: "scriptStatus"
                        text: scripts.scriptStatus
                        readOnly: true
                        font.family: "Courier"
                        background: Rectangle { color: ui.colorTextAreaBackground() }
                    }
                }
                PaneButton {
                    text: qsTr("Refresh")
                    tip: qsTr("Refresh script status")
                    enabled: filePane.linkUp
                    onClicked: scripts.refreshScriptStatus()
                }
            }
        }
    }
}
