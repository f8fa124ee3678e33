import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import Quillmar.Types 1.0

// The list of the Scripts tab: the script file entry, then one row per script task.
Rectangle {
    id: master
    color: "white"

    signal detailRequested()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Label {
            Layout.fillWidth: true
            Layout.margins: ui.defaultMargin()
            text: qsTr("Scripts")
            font.bold: true
        }

        ItemDelegate {
            id: fileEntry
            objectName: "scriptFileEntry"
            Layout.fillWidth: true
            highlighted: scripts.fileDetailSelected
            contentItem: Column {
                Label { text: qsTr("Script File Details"); font.bold: true }
                Label { text: qsTr("%n functions available", "", scripts.numFunctionsAvailable) }
                Label { text: qsTr("%n functions used", "", scripts.numFunctionsUsed) }
                Label { text: qsTr("%n tasks active", "", scripts.numActiveTasks) }
            }
            onClicked: {
                // A row takes no focus of its own: taken first, a field still being typed in writes its text
                // to the task it was typed for.
                Qt.inputMethod.hide()
                master.forceActiveFocus()
                scripts.fileDetailSelected = true
                master.detailRequested()
            }
        }

        ListView {
            id: taskList
            objectName: "scriptTaskList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: TQV3ScriptsListModel { id: taskModel }
            currentIndex: 0
            onCurrentIndexChanged: scripts.onSelectScript(currentIndex)

            delegate: ItemDelegate {
                width: ListView.view.width
                opacity: model.active ? 1.0 : 0.25
                highlighted: !scripts.fileDetailSelected && ListView.isCurrentItem
                contentItem: RowLayout {
                    spacing: ui.defaultMargin()
                    Label { text: model.moniker; font.bold: true }
                    Image {
                        source: model.iconSource
                        Layout.preferredWidth: ui.dpi(0.3)
                        Layout.preferredHeight: ui.dpi(0.3)
                        fillMode: Image.PreserveAspectFit
                    }
                    Column {
                        Layout.fillWidth: true
                        Label { text: model.scriptFunction; font.bold: true; elide: Text.ElideRight }
                        Label { text: model.label; elide: Text.ElideRight }
                        Label { text: model.trigger; elide: Text.ElideRight }
                    }
                }
                onClicked: {
                    Qt.inputMethod.hide()
                    master.forceActiveFocus()
                    taskList.currentIndex = index
                    scripts.onSelectScript(index)
                    scripts.fileDetailSelected = false
                    master.detailRequested()
                }
            }
        }
    }
}
