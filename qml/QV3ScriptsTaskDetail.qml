import QtQuick 2.15
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import Quillmar.Types 1.0

// The task pane of the Scripts tab: the settings of task S(currentIndex+1), its function's text, and the test,
// run and defaults buttons. Every value is written through the page object, which applies the station's rules.
Rectangle {
    id: taskPane
    color: "white"

    readonly property bool linkUp: scripts.ioConnected

    component PaneButton: Button {
        property string tip
        ToolTip.visible: hovered && tip.length > 0
        ToolTip.delay: 1000
        ToolTip.text: tip
        onPressed: Qt.inputMethod.hide()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: ui.defaultMargin()

        GridLayout {
            Layout.fillWidth: true
            columns: 2

            Label { text: qsTr("Active:") }
            CheckBox {
                id: activeBox
                objectName: "taskActive"
                checked: scripts.active
                onClicked: scripts.active = checked
                Connections {
                    target: scripts
                    function onDetailChanged() { activeBox.checked = scripts.active }
                }
            }

            Label { text: qsTr("Label:") }
            TextField {
                objectName: "taskLabel"
                Layout.fillWidth: true
                enabled: scripts.active
                text: scripts.label
                // The text goes over as typed: the editor keeps 11 printable characters and says what it cut.
                onEditingFinished: scripts.label = text
            }

            Label { text: qsTr("Script function:") }
            ComboBox {
                id: functionBox
                objectName: "taskFunction"
                Layout.fillWidth: true
                enabled: scripts.active
                editable: true
                model: scripts.scriptFunctions
                editText: scripts.scriptFunction
                onActivated: scripts.scriptFunction = textAt(index)
                onActiveFocusChanged: if (!activeFocus && editText !== scripts.scriptFunction) scripts.scriptFunction = editText
            }

            Label { text: qsTr("Trigger:") }
            ComboBox {
                objectName: "taskTrigger"
                Layout.fillWidth: true
                enabled: scripts.active
                model: scripts.triggers
                currentIndex: scripts.triggers.indexOf(scripts.trigger)
                onActivated: scripts.trigger = textAt(index)
            }

            //: Short for scheduled time
            Label { text: qsTr("Sched Time") + ":" }
            TextField {
                objectName: "taskScheduledTime"
                Layout.fillWidth: true
                enabled: scripts.active && scripts.isScheduled
                text: scripts.scheduledTime
                // Any text: the editor takes "hh:mm:ss" and refuses another form with a message, where a mask
                // would hold back what it cannot place.
                onEditingFinished: scripts.scheduledTime = text
            }

            Label { text: qsTr("Scheduled Interval") + ":" }
            TextField {
                objectName: "taskScheduledInterval"
                Layout.fillWidth: true
                enabled: scripts.active && scripts.isScheduled
                text: scripts.scheduledInterval
                onEditingFinished: scripts.scheduledInterval = text
            }
        }

        PaneButton {
            text: scripts.moniker + " " + qsTr("Defaults...")
            tip: qsTr("Set settings to defaults for current script task")
            onClicked: scripts.onScriptTaskDefaults()
        }

        Label { text: qsTr("Script Text") }
        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            enabled: scripts.active
            TextArea {
                objectName: "taskScriptText"
                text: scripts.scriptDetailContent
                readOnly: true
                font.family: "Courier"
                wrapMode: TextEdit.NoWrap
                background: Rectangle { color: ui.colorTextAreaBackground() }
            }
        }

        RowLayout {
            PaneButton {
                objectName: "testTaskButton"
                text: qsTr("Test Script Task...")
                tip: qsTr("Test script file in station")
                enabled: taskPane.linkUp && scripts.scriptDetailContent.length > 0
                onClicked: scripts.onTestScriptTask()
            }
            PaneButton {
                objectName: "runTaskButton"
                text: qsTr("Run Script Now...")
                tip: qsTr("Run script file in station")
                enabled: taskPane.linkUp && scripts.scriptDetailContent.length > 0
                onClicked: scripts.onRunScriptTask()
            }
        }
    }
}
