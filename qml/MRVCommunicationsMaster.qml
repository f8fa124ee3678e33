import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12

// The master list of the MRV "Communications" tab: its header, the two transmission sections with their rows,
// then the modem settings and the SMS commands.
Rectangle {
    id: master
    color: "#F0F0F0"

    // Once built, the master chooses the first section with something to show.
    Timer {
        interval: 10
        running: true
        onTriggered: communications.selectFirstSection()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Label {
            objectName: "communicationsHeader"
            Layout.fillWidth: true
            Layout.margins: ui.defaultMargin()
            font.bold: true
            text: qsTr("Communications")
            wrapMode: Text.Wrap
        }

        MRVIpTransmissionDelegate { Layout.fillWidth: true }
        MRVSmsTransmissionDelegate { Layout.fillWidth: true }

        Repeater {
            model: communications.sections.slice(2)
            delegate: ItemDelegate {
                objectName: "section" + (index + 2)
                Layout.fillWidth: true
                highlighted: communications.currentSection === index + 2
                onClicked: communications.selectSection(index + 2)
                contentItem: RowLayout {
                    spacing: ui.defaultSpacing()
                    Image {
                        visible: modelData.icon !== ""
                        source: modelData.icon
                        fillMode: Image.PreserveAspectFit
                        Layout.preferredHeight: ui.dpi(0.25)
                        Layout.preferredWidth: ui.dpi(0.25)
                    }
                    Label {
                        text: modelData.title
                        font.bold: true
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                }
            }
        }

        Item { Layout.fillHeight: true }
    }
}
