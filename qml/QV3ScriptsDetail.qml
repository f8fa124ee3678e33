import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import QtQuick.Window 2.12
import Quillmar.Types 1.0

// The detail side of the Scripts tab: the task pane, with the file pane over it while the script file is
// selected. Test and run results show in a full-page view on phones and in a window of their own elsewhere.
Item {
    id: detail

    QV3ScriptsTaskDetail {
        anchors.fill: parent
        visible: !scripts.fileDetailSelected
    }

    // The narrowest this side can be: what the file pane's table needs.
    readonly property real minimumWidth: fileDetail.minimumWidth

    QV3ScriptsFileDetail {
        id: fileDetail
        anchors.fill: parent
        visible: scripts.fileDetailSelected
    }

    // Phones: the results over the whole pane.
    Rectangle {
        id: resultsPage
        objectName: "scriptResultsPage"
        anchors.fill: parent
        visible: false
        color: "white"
        ColumnLayout {
            anchors.fill: parent
            anchors.margins: ui.defaultMargin()
            RowLayout {
                Label { text: qsTr("Script test results:"); Layout.fillWidth: true }
                Button { text: qsTr("Close"); onClicked: resultsPage.visible = false }
            }
            ScrollView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                TextArea {
                    id: resultsPageText
                    readOnly: true
                    wrapMode: TextEdit.NoWrap
                    font.family: "Courier"
                }
            }
        }
    }

    // Elsewhere: a window that stays open beside the page.
    Window {
        id: resultsWindow
        objectName: "scriptResultsWindow"
        title: "Quillmar"
        modality: Qt.NonModal
        width: ui.dpi(6)
        height: ui.dpi(4)
        ColumnLayout {
            anchors.fill: parent
            anchors.margins: ui.defaultMargin()
            Label { text: qsTr("Script test results:") }
            ScrollView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                TextArea {
                    id: resultsWindowText
                    readOnly: true
                    wrapMode: TextEdit.NoWrap
                    font.family: "Courier"
                }
            }
        }
    }

    Connections {
        target: scripts
        function onShowScriptTestResults(results) {
            if (app.isMobile()) {
                resultsPageText.text = results
                resultsPage.visible = true
                return
            }
            resultsWindowText.text = results
            resultsWindow.show()
            resultsWindow.raise()
            resultsWindow.requestActivate()
        }
    }

    Connections {
        target: typeof app !== "undefined" ? app : null
        ignoreUnknownSignals: true
        function onAboutToExitApp() { resultsWindow.close() }
    }
}
