import QtQuick 2.14
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import Quillmar.Types 1.0

// The detail page of one SMS transmission of the MRV Communications tab: the phone numbers, the SMS test, the
// schedule, the channels it reports and the message settings. Every control shows its property of the editor and
// writes it back; the editor decides what is stored and emits detailChanged, on which every control shows the
// stored value again. The SMS test asks for a number (MRVSmsTestDlg.qml) and hands it to the editor, which
// checks it, asks its questions and runs the test and its wait.
TMrvSmsTransmission {
    id: sms
    objectName: "mrvSmsTransmissionDetail"

    Component.onCompleted: { onSetupLoaded(); currentIndex = communications.secondaryIndex }
    Connections {
        target: communications
        function onSecondaryIndexChanged() { sms.currentIndex = communications.secondaryIndex }
    }

    component FieldLabel: Label {
        wrapMode: Text.Wrap
        Layout.maximumWidth: column.width * 0.4
    }

    // A choice whose entry follows its property.
    component Choice: ComboBox {
        id: box
        property string value: ""
        property bool started: false
        signal picked(string text)
        Layout.fillWidth: true
        function reselect() { currentIndex = find(value) }
        onValueChanged: reselect()
        onModelChanged: reselect()
        Component.onCompleted: { reselect(); started = true }
        onActivated: if (started) box.picked(textAt(index))
    }

    component PhoneField: TextField {
        Layout.fillWidth: true
        inputMethodHints: Qt.ImhDialableCharactersOnly
    }

    Rectangle { anchors.fill: parent; color: ui.colorBackground() }

    // Loaded for each opening, so the dialog starts from the transmission's numbers every time.
    Loader {
        id: testDlgLoader
        objectName: "smsTestDlgLoader"
        active: false
        source: "qrc:///qml/MRVSmsTestDlg.qml"
        onLoaded: {
            item.phoneNumber1 = sms.phoneNumber1
            item.phoneNumber2 = sms.phoneNumber2
            item.visible = true
        }
    }
    Connections {
        target: testDlgLoader.item
        function onSend(number) { sms.startTest(number) }
        function onUnload() { testDlgLoader.active = false }
    }

    DateTimePicker { id: timePicker; twentyFourHourMax: false }
    Connections {
        target: sms
        function onDetailChanged() {
            if (timePicker.opened)
                timePicker.close()
        }
    }

    ScrollView {
        id: scroller
        anchors.fill: parent
        clip: true
        contentWidth: availableWidth
        visible: sms.currentIndex > -1

        ColumnLayout {
            id: column
            width: scroller.availableWidth
            spacing: ui.defaultSpacing()

            Label { text: qsTr("SMS Transmission"); font.bold: true; Layout.margins: ui.defaultMargin() }

            GridLayout {
                columns: 2
                Layout.fillWidth: true
                Layout.leftMargin: ui.defaultMargin()
                Layout.rightMargin: ui.defaultMargin()
                FieldLabel { text: qsTr("Phone number 1:") }
                PhoneField {
                    objectName: "phone1Field"
                    text: sms.phoneNumber1
                    onEditingFinished: sms.phoneNumber1 = text
                }
                FieldLabel { text: qsTr("Phone number 2:") }
                PhoneField {
                    objectName: "phone2Field"
                    text: sms.phoneNumber2
                    onEditingFinished: sms.phoneNumber2 = text
                }
            }

            Button {
                objectName: "smsTestButton"
                Layout.leftMargin: ui.defaultMargin()
                text: qsTr("SMS Test")
                enabled: sms.connectedAndConfiguredForTransmit
                onClicked: testDlgLoader.active = true
                ToolTip.visible: hovered
                ToolTip.delay: 1000
                ToolTip.text: qsTr("Command station to transmit now")
            }

            GroupBox {
                title: qsTr("Transmission Schedule")
                Layout.fillWidth: true
                GridLayout {
                    columns: 2
                    anchors.fill: parent
                    FieldLabel { text: qsTr("Scheduled time:") }
                    TextField {
                        objectName: "offsetField"
                        Layout.fillWidth: true
                        readOnly: true
                        enabled: sms.txEnabled
                        text: sms.offset
                        onPressed: timePicker.show(qsTr("Sched Time"), text, function(t) { sms.offset = t })
                        Keys.onSpacePressed: timePicker.show(qsTr("Sched Time"), text, function(t) { sms.offset = t })
                    }
                    FieldLabel { text: qsTr("Scheduled interval:") }
                    Choice {
                        objectName: "intervalBox"
                        model: sms.intervals
                        value: sms.interval
                        onPicked: sms.interval = text
                    }
                    FieldLabel { text: qsTr("Limit interval 1:") }
                    Choice {
                        enabled: sms.txEnabled
                        model: sms.limitIntervals
                        value: sms.limitInterval1
                        onPicked: sms.limitInterval1 = text
                    }
                    FieldLabel { text: qsTr("Limit interval 2:") }
                    Choice {
                        enabled: sms.txEnabled
                        model: sms.limitIntervals
                        value: sms.limitInterval2
                        onPicked: sms.limitInterval2 = text
                    }
                    FieldLabel { text: qsTr("Limit interval 3:") }
                    Choice {
                        enabled: sms.txEnabled
                        model: sms.limitIntervals
                        value: sms.limitInterval3
                        onPicked: sms.limitInterval3 = text
                    }
                }
            }

            GroupBox {
                title: qsTr("Content")
                enabled: sms.txEnabled
                Layout.fillWidth: true
                ColumnLayout {
                    anchors.fill: parent
                    Repeater {
                        model: sms.channelModel
                        delegate: CheckBox {
                            id: channelBox
                            text: model.label
                            checked: sms.currentIndex > -1 && sms.getChannelEnabled(model.channelID)
                            onClicked: sms.setChannelEnabled(model.channelID, checked)
                            Connections {
                                target: sms
                                function onDetailChanged() { channelBox.checked = sms.getChannelEnabled(model.channelID) }
                            }
                        }
                    }
                }
            }

            GroupBox {
                title: qsTr("SMS Settings")
                enabled: sms.txEnabled
                Layout.fillWidth: true
                GridLayout {
                    columns: 2
                    anchors.fill: parent
                    FieldLabel { text: qsTr("Max. message count:") }
                    TextField {
                        id: maxField
                        objectName: "maxSmsField"
                        Layout.fillWidth: true
                        // Any text: the editor refuses what is no message count in range with a message, where a
                        // keystroke filter would silently make "1e1" into 11.
                        inputMethodHints: Qt.ImhDigitsOnly
                        text: sms.maxSMS
                        onEditingFinished: sms.enterMaxSMS(text)
                        Connections { target: sms; function onDetailChanged() { maxField.text = sms.maxSMS } }
                    }
                    FieldLabel { text: qsTr("Protocol:"); visible: sms.supportsPlovexText }
                    ComboBox {
                        id: protocolBox
                        objectName: "protocolBox"
                        visible: sms.supportsPlovexText
                        Layout.fillWidth: true
                        model: sms.protocols
                        currentIndex: sms.protocol
                        onActivated: sms.protocol = index
                        Connections { target: sms; function onDetailChanged() { protocolBox.currentIndex = sms.protocol } }
                    }
                }
            }

            Item { Layout.preferredHeight: ui.defaultMargin() }
        }
    }
}
