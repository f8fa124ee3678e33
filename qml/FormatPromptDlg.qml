import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Dialogs 1.3
import QtQuick.Window 2.12

// Asks for the data format before a data file is saved or shared; the data tab reads format on accepted().
Dialog {
    id: promptDlg
    title: qsTr("Quillmar")
    modality: Qt.ApplicationModal
    width: frame.implicitWidth
    height: frame.implicitHeight

    // The format names as the data tab takes them back (its dataFormats); "CSV" is shown translated.
    property var formats: ["CSV", "MIS", "PlovexML", "ZRXP"]
    property string format: "CSV"

    function entries() {
        var list = []
        for (var i = 0; i < formats.length; ++i)
            list.push({"name": formats[i], "text": formats[i] === "CSV" ? qsTr("CSV") : formats[i]})
        return list
    }
    function ok() {
        if (formatCombo.currentIndex >= 0)
            promptDlg.format = formats[formatCombo.currentIndex]
        promptDlg.accept()
    }
    onFormatChanged: if (formats.indexOf(format) >= 0) formatCombo.currentIndex = formats.indexOf(format)
    function cancel() {
        promptDlg.reject()
    }

    contentItem: Rectangle {
        id: frame
        color: "white"
        radius: ui.defaultRadius()
        implicitWidth: Math.max(column.implicitWidth, buttons.implicitWidth) + ui.defaultSpacing(4)
        // Tall enough for the opened format list to show every format: a list cut by this small window would
        // hide the last one without a sign.
        implicitHeight: Math.max(column.implicitHeight + buttons.implicitHeight + ui.defaultSpacing(5),
                                 formatCombo.count * choiceRow.implicitHeight + ui.defaultSpacing(4))

        // A row of the format list as the list draws it, measured.
        ItemDelegate {
            id: choiceRow
            visible: false
            text: "CSV"
            font: formatCombo.font
        }

        Keys.onPressed: {
            if (event.key === Qt.Key_Escape || event.key === Qt.Key_Back
                    || (app.isOSX() && event.key === Qt.Key_Period && (event.modifiers & Qt.ControlModifier))) {
                event.accepted = true
                promptDlg.cancel()
            } else if ((event.key === Qt.Key_Enter || event.key === Qt.Key_Return) && !cancelButton.activeFocus) {
                event.accepted = true
                promptDlg.ok()
            }
        }

        Column {
            id: column
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.topMargin: ui.defaultSpacing(2)
            spacing: ui.defaultSpacing()

            Label { text: qsTr("Data format:") }
            ComboBox {
                id: formatCombo
                objectName: "formatCombo"
                width: ui.baseWidth(0.8)
                model: promptDlg.entries()
                textRole: "text"
                onActivated: promptDlg.format = promptDlg.formats[index]
            }
        }

        Row {
            id: buttons
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottomMargin: ui.defaultSpacing(2)
            spacing: ui.defaultSpacing(2)

            Button {
                id: okButton
                objectName: "okButton"
                text: qsTr("OK")
                focus: true
                onClicked: promptDlg.ok()
            }
            Button {
                id: cancelButton
                objectName: "cancelButton"
                text: qsTr("Cancel")
                onClicked: promptDlg.cancel()
            }
        }
    }
}
