import QtQuick 2.14
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import Quillmar.Types 1.0

// The "SMS Commands" page of the MRV Communications tab: the logger's SMS listening (kept in the setup) and,
// where the platform has a message composer, one SMS command for the logger built here and handed to it.
// Every control shows its property of the page object and writes it back; the object decides what is stored
// and emits detailChanged, on which every control shows the stored value again.
TMrvSmsCommands {
    id: sms
    objectName: "mrvSmsCommands"

    component FieldLabel: Label {
        wrapMode: Text.Wrap
        Layout.maximumWidth: column.width * 0.4
    }

    component Eye: Image {
        property var toggle: null
        source: "qrc:///Images/PasswordEyeball.png"
        fillMode: Image.PreserveAspectFit
        Layout.preferredHeight: 24
        Layout.preferredWidth: 24
        MouseArea { anchors.fill: parent; onClicked: parent.toggle() }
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

    Rectangle { anchors.fill: parent; color: ui.colorBackground() }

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

        ColumnLayout {
            id: column
            width: scroller.availableWidth
            spacing: ui.defaultSpacing()

            GroupBox {
                objectName: "listeningGroup"
                title: qsTr("SMS Listening")
                Layout.fillWidth: true
                GridLayout {
                    columns: 2
                    anchors.fill: parent
                    CheckBox {
                        id: listenBox
                        objectName: "listenBox"
                        Layout.columnSpan: 2
                        text: qsTr("Enable SMS listening")
                        checked: sms.enableListen
                        onClicked: sms.enableListen = checked
                        Connections { target: sms; function onDetailChanged() { listenBox.checked = sms.enableListen } }
                    }
                    FieldLabel { text: qsTr("Scheduled interval:"); visible: sms.enableListen }
                    Choice {
                        objectName: "listeningIntervalBox"
                        visible: sms.enableListen
                        model: sms.smsListeningIntervals
                        value: sms.smsListeningInterval
                        onPicked: sms.smsListeningInterval = text
                    }
                    FieldLabel { text: qsTr("Scheduled time:"); visible: sms.enableListen }
                    TextField {
                        objectName: "offsetField"
                        visible: sms.enableListen
                        Layout.fillWidth: true
                        readOnly: true
                        text: sms.offset
                        onPressed: timePicker.show(qsTr("Scheduled time"), text, function(t) { sms.offset = t })
                        Keys.onSpacePressed: timePicker.show(qsTr("Scheduled time"), text, function(t) { sms.offset = t })
                    }
                    FieldLabel { text: qsTr("Password:"); visible: sms.enableListen }
                    RowLayout {
                        visible: sms.enableListen
                        Layout.fillWidth: true
                        TextField {
                            objectName: "listeningPasswordField"
                            Layout.fillWidth: true
                            text: sms.password
                            echoMode: sms.showPassword ? TextInput.Normal : TextInput.Password
                            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase | Qt.ImhSensitiveData
                            onEditingFinished: sms.password = text
                        }
                        Eye { toggle: function() { sms.showPassword = !sms.showPassword } }
                    }
                    Label {
                        objectName: "defaultPasswordHint"
                        visible: sms.enableListen && sms.defaultListeningPassword
                        Layout.columnSpan: 2
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        color: "#B00000"
                        text: qsTr("This is the logger's default password: any phone that knows it can command the logger.")
                    }
                    FieldLabel { text: qsTr("Additional text:"); visible: sms.enableListen }
                    TextField {
                        objectName: "additionalTextField"
                        visible: sms.enableListen
                        Layout.fillWidth: true
                        text: sms.additionalText
                        onEditingFinished: sms.additionalText = text
                    }
                    CheckBox {
                        id: ackBox
                        visible: sms.enableListen
                        Layout.columnSpan: 2
                        text: qsTr("Acknowledge SMS command")
                        checked: sms.commandAck
                        onClicked: sms.commandAck = checked
                        Connections { target: sms; function onDetailChanged() { ackBox.checked = sms.commandAck } }
                    }
                }
            }

            GroupBox {
                objectName: "sendGroup"
                title: qsTr("Send SMS Command")
                visible: sms.sendSupported
                Layout.fillWidth: true
                GridLayout {
                    columns: 2
                    anchors.fill: parent
                    ColumnLayout {
                        Layout.columnSpan: 2
                        Repeater {
                            model: [qsTr("Change SMS listening interval"), qsTr("Change transmission interval (SMS1)"),
                                    qsTr("Change storage interval (M1)"), qsTr("Change limit value (M1)"),
                                    qsTr("Enter observed value (M1)"), qsTr("Request system information")]
                            RadioButton {
                                text: modelData
                                checked: sms.smsCommandSelection === index
                                onClicked: sms.smsCommandSelection = index
                            }
                        }
                    }
                    FieldLabel { text: qsTr("Scheduled interval:"); visible: sms.smsCommandSelection === 0 }
                    Choice {
                        visible: sms.smsCommandSelection === 0
                        model: sms.smsListeningIntervals
                        value: sms.smsCommandInterval
                        onPicked: sms.smsCommandInterval = text
                    }
                    FieldLabel { text: qsTr("Scheduled interval:"); visible: sms.smsCommandSelection === 1 }
                    Choice {
                        visible: sms.smsCommandSelection === 1
                        model: sms.smsCommandSms1TxIntervals
                        value: sms.smsCommandInterval
                        onPicked: sms.smsCommandInterval = text
                    }
                    FieldLabel { text: qsTr("Storage interval:"); visible: sms.smsCommandSelection === 2 }
                    Choice {
                        visible: sms.smsCommandSelection === 2
                        model: sms.smsCommandM1StorageIntervals
                        value: sms.smsCommandInterval
                        onPicked: sms.smsCommandInterval = text
                    }
                    FieldLabel { text: qsTr("Value:"); visible: sms.smsCommandSelection === 3 || sms.smsCommandSelection === 4 }
                    TextField {
                        objectName: "commandValueField"
                        visible: sms.smsCommandSelection === 3 || sms.smsCommandSelection === 4
                        Layout.fillWidth: true
                        text: sms.smsCommandValue
                        inputMethodHints: app.isiOS() ? (Qt.ImhPreferNumbers | Qt.ImhNoPredictiveText)
                                                      : Qt.ImhFormattedNumbersOnly
                        onEditingFinished: sms.smsCommandValue = text
                    }
                    FieldLabel { text: qsTr("Phone number:") }
                    TextField {
                        objectName: "commandPhoneField"
                        Layout.fillWidth: true
                        text: sms.smsCommandPhoneNumber
                        inputMethodHints: Qt.ImhDialableCharactersOnly
                        onEditingFinished: sms.smsCommandPhoneNumber = text
                    }
                    FieldLabel { text: qsTr("Password:") }
                    RowLayout {
                        Layout.fillWidth: true
                        TextField {
                            objectName: "commandPasswordField"
                            Layout.fillWidth: true
                            text: sms.smsCommandPassword
                            echoMode: sms.showSmsCommandPassword ? TextInput.Normal : TextInput.Password
                            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase | Qt.ImhSensitiveData
                            onEditingFinished: sms.smsCommandPassword = text
                        }
                        Eye { toggle: function() { sms.showSmsCommandPassword = !sms.showSmsCommandPassword } }
                    }
                    FieldLabel { text: qsTr("Text to send:") }
                    Label {
                        objectName: "textToSend"
                        Layout.fillWidth: true
                        wrapMode: Text.WrapAnywhere
                        text: sms.smsTextShown
                    }
                    Button {
                        objectName: "sendNowButton"
                        Layout.columnSpan: 2
                        text: qsTr("Send Now")
                        enabled: sms.sendEnabled
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Send SMS to station.")
                        onClicked: sms.sendSmsNow()
                    }
                }
            }
        }
    }
}
