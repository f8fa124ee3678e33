import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.12
import Quillmar.Types 1.0

// The slide-in application menu over the model "appMenu". The main window sets its width and toggles its
// state between "OPEN" and "CLOSED"; a click on the content, a click on the panel outside an item, or Escape
// closes it.
Rectangle {
    id: menuPanel
    color: ui.colorBlue()
    state: "CLOSED"

    function showAbout() {
        aboutDlg.title = qsTr("Quillmar")
        aboutDlg.icon = TMessageDlg.InformationIcon
        aboutDlg.acceptText = qsTr("OK")
        aboutDlg.text = appMenu.aboutText()
        aboutDlg.show()
    }

    function showOptions() {
        optionsLoader.active = true
    }

    function showEventLog() {
        eventLogLoader.active = true
        if (eventLogLoader.item)
            eventLogLoader.item.visible = true
    }

    function itemClicked(index, label, section) {
        console.debug(label, "clicked")
        listView.currentIndex = index
        menuPanel.state = "CLOSED"
        if (label === qsTranslate("TAppMenu", "About...", "Menu item"))
            showAbout()
        else if (label === qsTranslate("TAppMenu", "Options...", "Menu item"))
            showOptions()
        else if (label === qsTranslate("TAppMenu", "Event Log...", "Menu item"))
            showEventLog()
        else
            appMenu.onSelectMenuItem(label, section)
    }

    states: [
        State {
            name: "OPEN"
            PropertyChanges { target: menuPanel; x: 0 }
            StateChangeScript {
                script: {
                    listView.positionViewAtBeginning()
                    menuPanel.forceActiveFocus()
                }
            }
        },
        State {
            name: "CLOSED"
            PropertyChanges { target: menuPanel; x: -menuPanel.width }
        }
    ]

    Behavior on x { NumberAnimation { duration: 200; easing.type: Easing.OutCirc } }

    Keys.onEscapePressed: menuPanel.state = "CLOSED"

    // A click on the panel outside an item closes the menu.
    MouseArea {
        anchors.fill: parent
        onClicked: menuPanel.state = "CLOSED"
    }

    Rectangle {
        id: headerBand
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: ui.headerHeight(menuPanel.height, menuPanel.Window.width)
        color: ui.colorBlue()
    }

    ListView {
        id: listView
        objectName: "appMenuList"
        anchors.top: headerBand.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        model: appMenu
        currentIndex: -1
        ScrollBar.vertical: ScrollBar { }

        section.property: "section"
        section.delegate: Rectangle {
            width: listView.width
            height: sectionLabel.height * 1.2
            color: ui.colorLightGray()
            Label {
                id: sectionLabel
                anchors.left: parent.left
                anchors.leftMargin: 5
                anchors.verticalCenter: parent.verticalCenter
                text: section
                color: ui.colorBlue()
                font.pixelSize: ui.pointsToPixels(8)
            }
        }

        delegate: Rectangle {
            id: row
            // A label too long for the panel (German runs longest) wraps onto more lines and the row grows with
            // it, rather than running past the panel's edge.
            readonly property real lineHeight: itemLabel.height / Math.max(1, itemLabel.lineCount)
            width: listView.width
            height: itemLabel.height + lineHeight * 1.5
            color: menuPanel.color

            Rectangle {
                anchors.fill: parent
                anchors.margins: 5
                radius: ui.defaultRadius()
                color: ui.colorHighlightGray()
                visible: rowMouse.containsMouse || rowMouse.pressed
                opacity: rowMouse.pressed ? 1.0 : 0.2
            }

            Image {
                id: itemIcon
                anchors.left: parent.left
                anchors.leftMargin: ui.defaultSpacing()
                anchors.verticalCenter: parent.verticalCenter
                height: row.lineHeight * 1.875
                width: height
                fillMode: Image.PreserveAspectFit
                source: model.imageSource
            }

            Label {
                id: itemLabel
                anchors.left: itemIcon.right
                anchors.leftMargin: ui.defaultSpacing() * 2
                anchors.right: parent.right
                anchors.rightMargin: ui.defaultSpacing()
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.Wrap
                text: model.label
                color: rowMouse.pressed ? ui.colorBlue() : "white"
                font.pixelSize: ui.pointsToPixels(8)
            }

            Rectangle {
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: ui.defaultSpacing()
                anchors.rightMargin: ui.defaultSpacing()
                height: 2
                color: ui.colorLine()
            }

            MouseArea {
                id: rowMouse
                anchors.fill: parent
                hoverEnabled: true
                onClicked: menuPanel.itemClicked(index, model.label, model.section)
            }
        }
    }

    // The about box: a message dialog of its own, not the application's "msgDlg".
    MessageDlg {
        id: aboutDlg
        objectName: "aboutDlg"
    }

    Loader {
        id: optionsLoader
        objectName: "optionsLoader"
        active: false
        source: "qrc:///qml/OptionsDlg.qml"
        onLoaded: item.open()
    }

    Connections {
        target: optionsLoader.item
        ignoreUnknownSignals: true
        function onUnload() { optionsLoader.active = false }
    }

    Loader {
        id: eventLogLoader
        objectName: "eventLogLoader"
        active: false
        source: "qrc:///qml/EventLogDlg.qml"
        onLoaded: item.visible = true
    }
}
