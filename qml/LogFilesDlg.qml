import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Dialogs 1.3
import QtQuick.Window 2.12
import Quillmar.Types 1.0

// The downloaded files: each with its icon, name, time and size, the space used, and share and delete in a swipe
// panel per row. The model hides the dialog while it asks a question and shows it again after the answer;
// hiding it for any other reason unloads the page.
Dialog {
    id: filesDlg
    title: qsTr("Downloaded Log Files")
    modality: Qt.ApplicationModal
    width: frame.implicitWidth
    height: frame.implicitHeight

    signal unload()

    property bool hiddenForQuestion: false
    property bool unloadSent: false

    function closeDialog() {
        filesDlg.visible = false
    }

    function centreOnMainWindow() {
        var window = frame.Window.window
        if (!window || frame.parent !== window.contentItem)
            return
        window.x = ui.getMainWindowX() + Math.round((ui.getMainWindowWidth() - frame.implicitWidth) / 2)
        window.y = ui.getMainWindowY() + Math.round((ui.getMainWindowHeight() - frame.implicitHeight) / 2)
    }

    onVisibleChanged: {
        if (visible) {
            unloadSent = false
            centreOnMainWindow()
        } else if (!hiddenForQuestion && !unloadSent) {
            unloadSent = true
            filesDlg.unload()
        }
    }

    contentItem: Rectangle {
        id: frame
        color: "white"
        radius: ui.defaultRadius()
        clip: true
        implicitWidth: Math.max(ui.baseWidth() - ui.defaultMargin(),
                                Math.min(ui.dpi() * 4.0, ui.getMainWindowWidth() - ui.defaultMargin()))
        implicitHeight: Math.max(ui.dpi() * 3.0, ui.getMainWindowHeight() - ui.defaultMargin() * 2)

        Keys.onPressed: {
            if (event.key === Qt.Key_Escape || event.key === Qt.Key_Back
                    || (app.isOSX() && event.key === Qt.Key_Period && (event.modifiers & Qt.ControlModifier))) {
                event.accepted = true
                filesDlg.closeDialog()
            } else if ((event.key === Qt.Key_Enter || event.key === Qt.Key_Return) && closeButton.activeFocus) {
                event.accepted = true
                filesDlg.closeDialog()
            }
        }

        Rectangle {
            id: titleBar
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            visible: app.isMobile()
            height: visible ? titleLabel.height * 1.4 : 0
            color: ui.colorBlue()
            border.color: ui.colorDarkBlue()

            Label {
                id: titleLabel
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.leftMargin: ui.defaultSpacing()
                text: filesDlg.title
                color: "white"
                font.pixelSize: ui.pointsToPixels(9)
            }
        }

        Item {
            id: summary
            anchors.top: titleBar.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: ui.defaultSpacing()
            height: Math.max(trashButton.height, spaceLabel.height)

            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: ui.defaultSpacing()
                Label { text: "Space used:" }
                Label {
                    id: spaceLabel
                    objectName: "spaceUsedLabel"
                    text: filesModel.spaceUsed
                }
            }

            ToolButton {
                id: trashButton
                objectName: "deleteAllButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: filesModel.count > 0
                icon.source: pressed ? "qrc:/Images/TrashCanIconDarkGray.png" : "qrc:/Images/TrashCanIconGray.png"
                icon.color: "transparent"
                ToolTip.visible: hovered
                ToolTip.delay: 1000
                ToolTip.text: qsTr("Delete all log files")
                onClicked: filesModel.checkDeleteAllLogFiles()
            }
        }

        ListView {
            id: listView
            objectName: "logFilesList"
            anchors.top: summary.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: closeRow.top
            anchors.margins: ui.defaultSpacing()
            clip: true
            highlightMoveDuration: 0
            ScrollBar.vertical: ScrollBar { }

            model: TLogFilesModel {
                id: filesModel
                objectName: "logFilesModel"
                onCurrentIndexChanged: listView.currentIndex = currentIndex
                onHideLogFileList: {
                    filesDlg.hiddenForQuestion = true
                    filesDlg.visible = false
                }
                onShowLogFileList: {
                    filesDlg.visible = true
                    filesDlg.hiddenForQuestion = false
                }
            }

            Component.onCompleted: filesModel.initialize()

            highlight: Rectangle { color: "#d6e4f5" }

            delegate: SwipeDelegate {
                id: row
                width: listView.width
                height: rowContent.implicitHeight + ui.defaultSpacing(2)
                hoverEnabled: !app.isMobile()
                background: Rectangle {
                    color: row.hovered && !row.ListView.isCurrentItem ? "#eef3fa" : "transparent"
                    Rectangle {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        height: 1
                        color: "lightgray"
                    }
                }

                contentItem: Item {
                    implicitHeight: rowContent.implicitHeight
                    Row {
                        id: rowContent
                        anchors.left: parent.left
                        anchors.right: dots.left
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: ui.defaultSpacing()
                        Image {
                            source: model.iconSource
                            width: ui.dpi(0.3)
                            height: width
                            fillMode: Image.PreserveAspectFit
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Column {
                            width: rowContent.width - ui.dpi(0.3) - rowContent.spacing
                            Label {
                                width: parent.width
                                text: model.name
                                elide: Text.ElideMiddle
                            }
                            Label {
                                text: model.timestamp + "    " + model.size
                                font.pixelSize: ui.pointsToPixels(7)
                                color: "gray"
                            }
                        }
                    }
                    Image {
                        id: dots
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        source: "qrc:/Images/VerticalDots.png"
                        height: ui.dpi(0.25)
                        width: height / 2
                        fillMode: Image.PreserveAspectFit
                        MouseArea {
                            anchors.fill: parent
                            anchors.margins: -ui.defaultSpacing()
                            onClicked: {
                                if (row.swipe.position < 0) {
                                    row.swipe.close()
                                } else {
                                    listView.currentIndex = index
                                    row.swipe.open(SwipeDelegate.Right)
                                }
                            }
                        }
                    }
                }

                swipe.onOpened: listView.currentIndex = index
                onClicked: {
                    if (swipe.position !== 0)
                        swipe.close()
                    else
                        listView.currentIndex = index
                }

                swipe.right: Row {
                    anchors.right: parent.right
                    height: parent.height
                    ToolButton {
                        height: parent.height
                        icon.source: (app.isiOS() || app.isOSX()) ? "qrc:/Images/ShareIconBlue2.png"
                                                                  : "qrc:/Images/ShareIconBlue1.png"
                        icon.color: "transparent"
                        onClicked: {
                            if (listView.currentIndex < 0)
                                return
                            listView.currentIndex = index
                            row.swipe.close()
                            filesModel.saveFileAs(index)
                        }
                    }
                    ToolButton {
                        height: parent.height
                        icon.source: "qrc:/Images/TrashCanIconBlue.png"
                        icon.color: "transparent"
                        onClicked: {
                            if (listView.currentIndex < 0)
                                return
                            listView.currentIndex = index
                            filesModel.checkDeleteLogFile(model.name, index)
                            row.swipe.close()
                        }
                    }
                }
            }
        }

        Item {
            id: closeRow
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: closeButton.height * 1.6

            Button {
                id: closeButton
                objectName: "closeButton"
                anchors.centerIn: parent
                text: qsTr("Close")
                focus: true
                ToolTip.visible: hovered
                ToolTip.delay: 1000
                ToolTip.text: qsTr("Close this dialog and return to previous window")
                onClicked: filesDlg.closeDialog()
            }
        }
    }
}
