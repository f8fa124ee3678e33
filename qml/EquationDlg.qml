import QtQuick 2.12
import QtQuick.Controls 2.12

// Ready-made equations for common sensors. OK hands the shown equation to the editor (equationChosen); Cancel
// changes nothing. The equations are the station's own language and are never translated.
Dialog {
    id: equationDlg
    objectName: "equationDlg"
    title: qsTr("Equation Template")

    signal equationChosen(string equation)

    readonly property var templates: [
        { name: qsTr("Ratiometric half bridge resistance"),
          equation: "{Ratiometric half bridge Resistance - substitute R w/ known resistor} R*X/(1-X)" },
        { name: qsTr("Type K thermocouple +/-40C, 0.03C error"),
          equation: "Poly((X*1000), (TT -0.0115), 25.326, -0.4305, 0.0861)" },
        { name: qsTr("Type T thermocouple +/-40C, 0.03C error"),
          equation: "Poly((X*1000), (TT + 0.0234), 25.868, -0.755, 0.0616)" },
        { name: "Tavrin 7360-0017, 7360-0022",
          equation: "{X is Voltage across 10000 ohm resistor} Steinhart(10000*((VREF/X)-1),0.0011261,0.000234545,0.0000000863589)" },
        { name: qsTr("CS107/205 Thermistor"),
          equation: "Steinhart(1000*(vref/x)-250000,8.271111*10^-4,2.088020*10^-4,8.059200*10^-8)" },
        { name: qsTr("YSI 44006, 44031 Thermistor"),
          equation: "{X is Voltage across 10000 ohm resistor} Steinhart(10000*((VREF/X)-1),0.0010295,0.0002391,0.0000001568)" },
        { name: qsTr("YSI 44005, 44030 Thermistor"),
          equation: "{X is Voltage across 10000 ohm resistor} Steinhart(10000*((VREF/X)-1),0.0014051,0.0002369,0.0000001019)" },
        { name: qsTr("YSI 44007, 44034 Thermistor"),
          equation: "{X is Voltage across 10000 ohm resistor} Steinhart(10000*((VREF/X)-1),0.0012829,0.0002365,0.000000091883)" },
        { name: qsTr("YSI 44008, 44032 Thermistor"),
          equation: "{X is Voltage across 10000 ohm resistor} Steinhart(10000*((VREF/X)-1),0.000935401,0.00022106,0.000000127472)" },
        { name: "YSI 44016, 44036 Thermistor",
          equation: "{X is Voltage across 10000 ohm resistor} Steinhart(10000*((VREF/X)-1),0.0011261,0.000234545,0.0000000863589)" },
        { name: qsTr("Thermistor 2.5V Vref"),
          equation: "{Red=+2.5Vref and Diff+, Wht=Diff-, Blk=Agnd} Steinhart((20000)*X/(VREF-X),0.0010291636,0.0002391251,0.0000001566)" }
    ]

    parent: Overlay.overlay
    modal: true
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    width: parent ? Math.min(ui.dpi(5), parent.width - ui.defaultMargin() * 2) : ui.dpi(5)
    standardButtons: Dialog.Ok | Dialog.Cancel

    onAccepted: equationChosen(templates[templateBox.currentIndex].equation)

    Column {
        width: parent.width
        spacing: ui.defaultSpacing()

        Label { text: qsTr("Select equation template:") }

        ComboBox {
            id: templateBox
            objectName: "equationTemplateBox"
            width: parent.width
            model: equationDlg.templates
            textRole: "name"
        }

        TextArea {
            id: equationText
            objectName: "equationTemplateText"
            width: parent.width
            readOnly: true
            wrapMode: TextEdit.WrapAnywhere
            text: equationDlg.templates[templateBox.currentIndex].equation
        }
    }
}
