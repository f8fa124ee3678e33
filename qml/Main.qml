import QtQuick 2.12
import QtQuick.Controls 2.12

ApplicationWindow {
    id: mainWindow
    visible: true
    width: 640
    height: 480
    title: app.title

    StackView {
        id: stackView
        anchors.fill: parent
    }
}
