import QtQuick 2.14
import QtQuick.Controls 2.12
import QtQuick.Dialogs 1.3
import QtQuick.Layouts 1.12
import QtQuick.Window 2.12
import Quillmar.Types 1.0

// The alarm actions and action groups of the MRV station's working setup. Every edit goes straight into the
// setup (TMrvActionMgmtDlg); closing, however it happens (Close, Escape, Back, Return on Close, the window
// closed), runs the setup check once and emits accepted(), on which the channel editor re-reads its action list
// and releases the dialog.
Dialog {
    id: actionDlg
    objectName: "actionMgmtDlg"
    title: qsTr("Action Management")
    modality: Qt.ApplicationModal
    width: frame.implicitWidth
    height: frame.implicitHeight

    // Set by the closing routine, so that hiding afterwards does not close a second time.
    property bool closed: false
    // Bumped on detailChanged: the channel check boxes read their ticks through a function, not a property.
    property int detailRevision: 0

    function closeDialog() {
        if (closed)
            return
        closed = true
        Qt.inputMethod.hide()
        mgmt.onActionsChanged()
        actionDlg.visible = false
        actionDlg.accepted()
    }

    function centreOnMainWindow() {
        var window = frame.Window.window
        if (app.isMobile() || !window || frame.parent !== window.contentItem)
            return
        window.x = ui.getMainWindowX() + Math.round((ui.getMainWindowWidth() - frame.implicitWidth) / 2)
        window.y = ui.getMainWindowY() + Math.round((ui.getMainWindowHeight() - frame.implicitHeight) / 2)
    }

    // Selecting a row by hand as well as through the list: a list whose model was just rebuilt may already
    // stand on that row and then reports no change.
    function selectAction(row) {
        actionList.currentIndex = row
        mgmt.onActionSelectionChanged(actionList.currentIndex)
    }

    function selectGroup(row) {
        if (groupList.currentIndex === row)
            mgmt.onGroupSelectionChanged(row)
        else
            groupList.currentIndex = row
    }

    onVisibleChanged: {
        if (visible) {
            closed = false
            centreOnMainWindow()
            closeButton.forceActiveFocus()
        } else {
            closeDialog()
        }
    }

    contentItem: Rectangle {
        id: frame
        objectName: "actionMgmtFrame"
        color: app.isMobile() ? "white" : "#F0F0F0"
        implicitWidth: Math.min(ui.dpi() * 6.5, ui.getMainWindowWidth() > 0 ? ui.getMainWindowWidth() : ui.dpi() * 6.5)
        implicitHeight: Math.min(ui.dpi() * 5, ui.getMainWindowHeight() > 0 ? ui.getMainWindowHeight() : ui.dpi() * 5)

        Keys.onPressed: {
            if (event.key === Qt.Key_Escape || event.key === Qt.Key_Back) {
                event.accepted = true
                actionDlg.closeDialog()
            } else if (Qt.platform.os === "osx" && (event.modifiers & Qt.ControlModifier)
                       && event.key === Qt.Key_Period) {
                event.accepted = true
                actionDlg.closeDialog()
            } else if ((event.key === Qt.Key_Enter || event.key === Qt.Key_Return) && closeButton.activeFocus) {
                event.accepted = true
                actionDlg.closeDialog()
            }
        }

        MouseArea {
            anchors.fill: parent
            onPressed: { Qt.inputMethod.hide(); closeButton.forceActiveFocus() }
        }

        Rectangle {
            id: titleBar
            visible: app.isMobile()
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: visible ? titleLabel.implicitHeight * 2 : 0
            color: ui.colorBlue()
            Label { id: titleLabel; anchors.centerIn: parent; color: "white"; text: actionDlg.title }
        }

        TMrvActionMgmtDlg {
            id: mgmt
            objectName: "actionMgmt"
            anchors { left: parent.left; right: parent.right; top: titleBar.bottom; bottom: closeButton.top
                      margins: ui.defaultMargin() }

            onDetailChanged: actionDlg.detailRevision++

            TabBar {
                id: tabBar
                objectName: "tabBar"
                anchors { left: parent.left; right: parent.right; top: parent.top }
                TabButton { objectName: "actionsTab"; text: qsTr("Actions") }
                TabButton { objectName: "groupsTab"; text: qsTr("Groups") }
            }

            StackLayout {
                anchors { left: parent.left; right: parent.right; top: tabBar.bottom; bottom: parent.bottom
                          topMargin: ui.defaultSpacing() }
                currentIndex: tabBar.currentIndex

                // ---- Actions ------------------------------------------------------------------------------
                RowLayout {
                    spacing: ui.defaultSpacing()

                    ColumnLayout {
                        Layout.fillHeight: true
                        Layout.preferredWidth: Math.max(ui.dpi() * 1.4, parent.width * 0.3)
                        Layout.maximumWidth: Math.max(ui.dpi() * 1.4, parent.width * 0.3)

                        Rectangle {
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            color: "white"
                            border.color: "lightgrey"
                            ListView {
                                id: actionList
                                objectName: "actionList"
                                anchors.fill: parent
                                anchors.margins: 1
                                clip: true
                                enabled: mgmt.actionCount > 0
                                model: mgmt.actionNames
                                currentIndex: -1
                                ScrollBar.vertical: ScrollBar {}
                                onCurrentIndexChanged: mgmt.onActionSelectionChanged(currentIndex)
                                Component.onCompleted: if (count > 0) actionDlg.selectAction(0)
                                delegate: ItemDelegate {
                                    width: actionList.width
                                    text: modelData
                                    highlighted: ListView.isCurrentItem
                                    // Taken focus first: a field still being typed in writes to the action
                                    // it was typed for.
                                    onClicked: {
                                        actionList.forceActiveFocus()
                                        actionDlg.selectAction(index)
                                    }
                                }
                            }
                        }
                        RowLayout {
                            Button {
                                objectName: "addActionButton"
                                text: "+"
                                Layout.preferredWidth: ui.dpi(0.45)
                                enabled: mgmt.canAddAction
                                ToolTip.visible: hovered
                                ToolTip.delay: 1000
                                ToolTip.text: qsTr("Add a new action")
                                onClicked: {
                                    mgmt.addNewAction()
                                    actionDlg.selectAction(mgmt.actionCount - 1)
                                }
                            }
                            Button {
                                objectName: "deleteActionButton"
                                text: "-"
                                Layout.preferredWidth: ui.dpi(0.45)
                                enabled: mgmt.canDeleteAction && actionList.currentIndex >= 0
                                ToolTip.visible: hovered
                                ToolTip.delay: 1000
                                ToolTip.text: qsTr("Delete the selected action")
                                onClicked: {
                                    var row = actionList.currentIndex
                                    mgmt.deleteAction(row)
                                    actionDlg.selectAction(Math.min(row, mgmt.actionCount - 1))
                                }
                            }
                        }
                    }

                    ScrollView {
                        id: detailScroller
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        clip: true
                        contentWidth: availableWidth
                        enabled: mgmt.actionCount > 0 && actionList.currentIndex >= 0

                        GridLayout {
                            width: detailScroller.availableWidth
                            columns: 2
                            columnSpacing: ui.defaultSpacing()

                            Label { text: qsTr("Name:") }
                            TextField {
                                id: nameField
                                objectName: "actionNameField"
                                Layout.fillWidth: true
                                text: mgmt.actionName
                                onEditingFinished: {
                                    var row = actionList.currentIndex
                                    mgmt.actionName = text
                                    actionDlg.selectAction(row)
                                }
                            }

                            Label { text: qsTr("Index:") }
                            TextField {
                                objectName: "actionIndexField"
                                Layout.preferredWidth: ui.dpi(0.8)
                                text: mgmt.actionIndex
                                // Any text: the dialog reads it as every number field does and refuses what is
                                // no number with a message, where a keystroke filter would make "1e2" into 12.
                                inputMethodHints: Qt.ImhDigitsOnly
                                onEditingFinished: mgmt.actionIndex = text
                            }

                            Label { text: qsTr("Type:") }
                            ComboBox {
                                id: typeCombo
                                objectName: "actionTypeCombo"
                                Layout.fillWidth: true
                                model: mgmt.actionTypes2
                                currentIndex: mgmt.actionType2
                                onActivated: mgmt.actionType2 = index
                            }

                            // Send SMS Alarm
                            Label { visible: mgmt.actionType2 === 0; text: qsTr("Dial number:") }
                            TextField {
                                objectName: "dialNumberField"
                                visible: mgmt.actionType2 === 0
                                Layout.fillWidth: true
                                text: mgmt.dialNumber
                                inputMethodHints: Qt.ImhDialableCharactersOnly
                                onEditingFinished: mgmt.dialNumber = text
                            }
                            Label { visible: mgmt.actionType2 === 0; text: qsTr("SMS prefix:") }
                            TextField {
                                objectName: "smsPrefixField"
                                visible: mgmt.actionType2 === 0
                                Layout.fillWidth: true
                                text: mgmt.smsPrefix
                                onEditingFinished: mgmt.smsPrefix = text
                            }

                            // Trigger Transmission, Change Transmission Interval
                            Label {
                                visible: mgmt.actionType2 === 1 || mgmt.actionType2 === 2
                                text: qsTr("Transmission:")
                            }
                            ComboBox {
                                id: txCombo
                                objectName: "transmissionCombo"
                                visible: mgmt.actionType2 === 1 || mgmt.actionType2 === 2
                                Layout.fillWidth: true
                                model: mgmt.allTransmissionNames
                                currentIndex: mgmt.allTransmissionIndex
                                onActivated: mgmt.allTransmissionIndex = index
                            }
                            Label {
                                objectName: "noTransmissionText"
                                visible: (mgmt.actionType2 === 1 || mgmt.actionType2 === 2) && txCombo.count === 0
                                Layout.columnSpan: 2
                                Layout.fillWidth: true
                                wrapMode: Text.Wrap
                                text: qsTr("No transmissions exist for selection. Please create a new transmission using the Telemetry tab.")
                            }
                            Label {
                                visible: mgmt.actionType2 === 2 && txCombo.count > 0
                                text: qsTr("Limit interval:")
                            }
                            ComboBox {
                                objectName: "limitIntervalCombo"
                                visible: mgmt.actionType2 === 2 && txCombo.count > 0
                                enabled: mgmt.allTransmissionIndex >= 0
                                Layout.fillWidth: true
                                model: mgmt.limitIntervals
                                currentIndex: mgmt.limitIntervalIndex - 1
                                onActivated: mgmt.limitIntervalIndex = index + 1
                            }

                            // Change Measurement Interval
                            Label { visible: mgmt.actionType2 === 3; text: qsTr("Sample interval:") }
                            ComboBox {
                                objectName: "sampleIntervalCombo"
                                visible: mgmt.actionType2 === 3
                                Layout.fillWidth: true
                                model: mgmt.measurementIntervals
                                currentIndex: mgmt.measurementIntervals.indexOf(mgmt.measurementInterval)
                                onActivated: mgmt.measurementInterval = textAt(index)
                            }
                            Label { visible: mgmt.actionType2 === 3; text: qsTr("Storage interval:") }
                            ComboBox {
                                objectName: "storageIntervalCombo"
                                visible: mgmt.actionType2 === 3
                                Layout.fillWidth: true
                                model: mgmt.measurementIntervals
                                currentIndex: mgmt.measurementIntervals.indexOf(mgmt.storageInterval)
                                onActivated: mgmt.storageInterval = textAt(index)
                            }
                            Flow {
                                objectName: "channelBoxes"
                                visible: mgmt.actionType2 === 3
                                Layout.columnSpan: 2
                                Layout.fillWidth: true
                                Repeater {
                                    model: mgmt.channelModel
                                    delegate: CheckBox {
                                        objectName: "channelBox_" + channelID
                                        text: label
                                        checked: actionDlg.detailRevision >= 0 && mgmt.getChannelEnabled(channelID)
                                        onClicked: {
                                            mgmt.setChannelEnabled(channelID, checked)
                                            checked = Qt.binding(function() {
                                                return actionDlg.detailRevision >= 0 && mgmt.getChannelEnabled(channelID)
                                            })
                                        }
                                    }
                                }
                            }
                        }
                    }
                }

                // ---- Groups -------------------------------------------------------------------------------
                RowLayout {
                    spacing: ui.defaultSpacing()

                    ColumnLayout {
                        Layout.fillHeight: true
                        Layout.preferredWidth: Math.max(ui.dpi() * 1.4, parent.width * 0.35)
                        Layout.maximumWidth: Math.max(ui.dpi() * 1.4, parent.width * 0.35)

                        Label { text: qsTr("Groups:") }
                        Rectangle {
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            color: "white"
                            border.color: "lightgrey"
                            ListView {
                                id: groupList
                                objectName: "groupList"
                                anchors.fill: parent
                                anchors.margins: 1
                                clip: true
                                enabled: mgmt.groupCount > 0
                                model: mgmt.groupNames
                                currentIndex: -1
                                ScrollBar.vertical: ScrollBar {}
                                onCurrentIndexChanged: mgmt.onGroupSelectionChanged(currentIndex)
                                Component.onCompleted: if (count > 0) actionDlg.selectGroup(0)
                                delegate: ItemDelegate {
                                    width: groupList.width
                                    text: modelData
                                    highlighted: ListView.isCurrentItem
                                    onClicked: {
                                        groupList.forceActiveFocus()
                                        actionDlg.selectGroup(index)
                                    }
                                }
                            }
                        }
                        RowLayout {
                            Button {
                                objectName: "addGroupButton"
                                text: "+"
                                Layout.preferredWidth: ui.dpi(0.45)
                                enabled: mgmt.canAddGroup
                                ToolTip.visible: hovered
                                ToolTip.delay: 1000
                                ToolTip.text: qsTr("Add a new action group")
                                onClicked: {
                                    mgmt.addNewGroup()
                                    actionDlg.selectGroup(mgmt.groupCount - 1)
                                }
                            }
                            Button {
                                objectName: "deleteGroupButton"
                                text: "-"
                                Layout.preferredWidth: ui.dpi(0.45)
                                enabled: mgmt.canDeleteGroup && groupList.currentIndex >= 0
                                ToolTip.visible: hovered
                                ToolTip.delay: 1000
                                ToolTip.text: qsTr("Delete the selected action group")
                                onClicked: {
                                    var row = groupList.currentIndex
                                    mgmt.deleteGroup(row)
                                    actionDlg.selectGroup(Math.min(row, mgmt.groupCount - 1))
                                }
                            }
                        }
                        Label { text: qsTr("Group name:") }
                        TextField {
                            objectName: "groupNameField"
                            Layout.fillWidth: true
                            enabled: groupList.currentIndex >= 0
                            text: mgmt.groupName
                            onEditingFinished: {
                                var row = groupList.currentIndex
                                mgmt.groupName = text
                                actionDlg.selectGroup(row)
                            }
                        }
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        enabled: mgmt.actionCount > 0 && groupList.currentIndex >= 0

                        Label { text: qsTr("Group members:") }
                        RowLayout {
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            Rectangle {
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                color: "white"
                                border.color: "lightgrey"
                                ListView {
                                    id: membersList
                                    objectName: "membersList"
                                    anchors.fill: parent
                                    anchors.margins: 1
                                    clip: true
                                    model: mgmt.actionListModel
                                    currentIndex: -1
                                    ScrollBar.vertical: ScrollBar {}
                                    highlight: Rectangle { color: ui.colorLightBlue() }
                                    highlightMoveDuration: 0
                                    delegate: Item {
                                        width: membersList.width
                                        height: memberBox.implicitHeight
                                        MouseArea {
                                            anchors.fill: parent
                                            onClicked: membersList.currentIndex = index
                                        }
                                        RowLayout {
                                            anchors.fill: parent
                                            CheckBox {
                                                id: memberBox
                                                objectName: "memberBox" + index
                                                checked: model.isChecked
                                                onClicked: {
                                                    model.isChecked = checked
                                                    mgmt.setActionSelected(index, checked)
                                                    checked = Qt.binding(function() { return model.isChecked })
                                                }
                                            }
                                            Label {
                                                Layout.fillWidth: true
                                                text: model.name
                                                elide: Text.ElideRight
                                            }
                                        }
                                    }
                                }
                            }
                            ColumnLayout {
                                Layout.alignment: Qt.AlignTop
                                Button {
                                    objectName: "moveUpButton"
                                    text: "\u25B2"
                                    Layout.preferredWidth: ui.dpi(0.45)
                                    enabled: membersList.currentIndex >= 0
                                    ToolTip.visible: hovered
                                    ToolTip.delay: 1000
                                    ToolTip.text: qsTr("Move the action up in the group")
                                    onClicked: membersList.currentIndex = mgmt.moveActionUp(membersList.currentIndex)
                                }
                                Button {
                                    objectName: "moveDownButton"
                                    text: "\u25BC"
                                    Layout.preferredWidth: ui.dpi(0.45)
                                    enabled: membersList.currentIndex >= 0
                                    ToolTip.visible: hovered
                                    ToolTip.delay: 1000
                                    ToolTip.text: qsTr("Move the action down in the group")
                                    onClicked: membersList.currentIndex = mgmt.moveActionDown(membersList.currentIndex)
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
            focus: true
            onClicked: actionDlg.closeDialog()
        }
    }
}
