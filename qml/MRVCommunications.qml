import QtQuick 2.12
import QtQuick.Controls 2.12

// The "Communications" tab of the MRV device page: the four sections of the logger's communication settings
// (master) beside or over the detail page of the chosen section. The two transmission sections list their rows
// beneath their titles; choosing a section (or one of its rows) shows the section's detail page.
Item {
    id: communications
    objectName: "mrvCommunications"

    // The chosen section (an index into sections) and the chosen row of a transmission section (-1 none).
    property int currentSection: -1
    property int secondaryIndex: -1

    readonly property var sections: [
        { title: qsTr("IP Transmissions"), icon: "", detail: "qrc:///qml/MRVIpTransmissionDetail.qml" },
        { title: qsTr("SMS Transmissions"), icon: "", detail: "qrc:///qml/MRVSmsTransmissionDetail.qml" },
        { title: qsTr("Modem Settings"), icon: "qrc:/Images/GearIconBlue.png", detail: "qrc:///qml/MRVModemSettings.qml" },
        { title: qsTr("SMS Commands"), icon: "qrc:/Images/MessageBubbleBlue.png", detail: "qrc:///qml/MRVSmsCommands.qml" }
    ]
    // The rows of the two transmission sections; the lists fill them.
    property int ipTransmissionCount: 0
    property int smsTransmissionCount: 0

    function selectSection(index) {
        Qt.inputMethod.hide()
        communications.forceActiveFocus()
        currentSection = index
        secondaryIndex = -1
        masterDetail.detailSource = sections[index].detail
        masterDetail.showDetail()
    }

    // The first transmission section with rows, else the modem settings.
    function selectFirstSection() {
        if (ipTransmissionCount > 0)
            selectSection(0)
        else if (smsTransmissionCount > 0)
            selectSection(1)
        else
            selectSection(2)
    }

    MasterDetailView {
        id: masterDetail
        anchors.fill: parent
        masterButtonText: qsTr("Communications")
        state: "MasterOverlay"
        masterSource: "qrc:///qml/MRVCommunicationsMaster.qml"
    }
}
