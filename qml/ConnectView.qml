import QtQuick 2.12
import QtQuick.Controls 2.12

// Stand-in for the connection screen until it is built: a header with the menu icon.
Page {
    id: connectView

    header: ToolBar {
        height: Math.max(ui.headerHeight(connectView.height, connectView.width), menuButton.implicitHeight)
        background: Rectangle { color: ui.colorBlue() }
        ToolButton {
            id: menuButton
            objectName: "menuButton"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            icon.source: "qrc:/Images/MenuIcon.png"
            icon.color: "white"
            onClicked: mainWindow.menuIconClicked()
        }
        Label {
            anchors.centerIn: parent
            text: qsTr("Stations")
            color: "white"
            font.pixelSize: ui.pointsToPixels(10)
        }
    }
}
