import QtQuick 2.12
import QtQuick.Controls 2.12

// A page of the MRV device page whose settings are not part of this version yet: its title alone.
Item {
    objectName: "mrvDashboard"

    Label {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 2 * ui.defaultMargin())
        text: qsTr("Dashboard")
        font.bold: true
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
}
