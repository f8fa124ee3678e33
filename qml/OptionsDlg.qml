import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Dialogs 1.3
import QtQuick.Window 2.12
import Quillmar.Types 1.0

// The options dialog. The menu loads it, and unloads it again on unload(). Every option is read from and
// written to the settings at once by the TOptionsDlg item.
Dialog {
    id: optionsDlg
    title: qsTr("Quillmar Preferences")
    modality: Qt.ApplicationModal
    // The dialog window follows its content: the content grows after the first show (check box, groups).
    width: frame.implicitWidth
    height: frame.implicitHeight

    signal unload()

    readonly property int preferredWidth: ui.dpi() * 4.0

    function closeDialog() {
        optionsDlg.visible = false
    }

    // A dialog window of its own: placed over the middle of the main window rather than wherever the
    // desktop puts a new window (a bare X server puts it in the screen's corner). The window itself is moved
    // (the dialog's own x and y would shift the content inside the window), so this runs only while the
    // window exists, i.e. once the dialog is visible.
    function centreOnMainWindow() {
        var window = frame.Window.window
        // Where dialogs are drawn inside the main window there is no window of their own to move.
        if (!window || frame.parent !== window.contentItem)
            return
        window.x = ui.getMainWindowX() + Math.round((ui.getMainWindowWidth() - frame.implicitWidth) / 2)
        window.y = ui.getMainWindowY() + Math.round((ui.getMainWindowHeight() - frame.implicitHeight) / 2)
    }

    // However the dialog is closed, the menu unloads the page; once per showing, since a close can report
    // the hidden state more than once (the Escape key closes through the dialog and through this page).
    property bool unloadSent: false
    onVisibleChanged: {
        if (visible) {
            unloadSent = false
            centreOnMainWindow()
        } else if (!unloadSent) {
            unloadSent = true
            optionsDlg.unload()
        }
    }

    contentItem: Rectangle {
        id: frame
        color: "white"
        radius: ui.defaultRadius()
        clip: true
        implicitWidth: Math.max(ui.baseWidth() - ui.defaultMargin(),
                                Math.min(optionsDlg.preferredWidth, ui.getMainWindowWidth() - ui.defaultMargin()))
        implicitHeight: Math.min(titleBar.height + content.height + ui.defaultSpacing(3) + closeButton.height * 1.6,
                                 ui.getMainWindowHeight() - ui.defaultMargin())
        // The content grows after the first show: stay centred.
        onImplicitWidthChanged: if (optionsDlg.visible) optionsDlg.centreOnMainWindow()
        onImplicitHeightChanged: if (optionsDlg.visible) optionsDlg.centreOnMainWindow()

        Keys.onPressed: {
            if (event.key === Qt.Key_Escape || event.key === Qt.Key_Back) {
                event.accepted = true
                optionsDlg.closeDialog()
            } else if ((event.key === Qt.Key_Enter || event.key === Qt.Key_Return) && closeButton.activeFocus) {
                event.accepted = true
                optionsDlg.closeDialog()
            }
        }

        TOptionsDlg {
            id: options
        }

        // A tap on the background ends an edit in progress.
        MouseArea {
            anchors.fill: parent
            onClicked: {
                Qt.inputMethod.hide()
                closeButton.forceActiveFocus()
            }
        }

        // The title shows once: in the window frame on a desktop, in this bar where there is no frame (mobile).
        Rectangle {
            id: titleBar
            objectName: "titleBar"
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
                text: optionsDlg.title
                color: "white"
                font.pixelSize: ui.pointsToPixels(9)
            }
        }

        Flickable {
            id: flick
            anchors.top: titleBar.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: closeRow.top
            anchors.margins: ui.defaultSpacing()
            contentHeight: content.height
            clip: true
            ScrollBar.vertical: ScrollBar { }

            Column {
                id: content
                width: flick.width
                spacing: ui.defaultSpacing(2)

                GroupBox {
                    id: languageGroup
                    title: qsTr("Language")
                    width: parent.width
                    Column {
                        spacing: ui.defaultSpacing()
                        Label { text: qsTr("Select language:") }
                        ComboBox {
                            id: languageCombo
                            objectName: "languageCombo"
                            width: Math.min(ui.baseWidth(0.8), languageGroup.width - 2 * ui.defaultSpacing())
                            model: app.getLanguageNamesTranslated()
                            Component.onCompleted: {
                                var i = find(app.getLanguageNameTranslated())
                                currentIndex = i >= 0 ? i : 0
                            }
                        }
                    }
                }

                GroupBox {
                    id: downloadsGroup
                    title: qsTr("Downloads")
                    width: parent.width
                    Column {
                        spacing: ui.defaultSpacing()
                        width: Math.min(ui.baseWidth(2), downloadsGroup.width - 2 * ui.defaultSpacing())
                        Label { text: qsTr("Path to downloaded log files:") }
                        Row {
                            width: parent.width
                            spacing: ui.defaultSpacing()
                            // The whole path, on as many lines as it takes: a field one line high would cut it.
                            TextArea {
                                id: pathField
                                width: parent.width - (browseButton.visible ? browseButton.width + parent.spacing : 0)
                                readOnly: true
                                wrapMode: TextEdit.WrapAnywhere
                                background: Rectangle { border.color: ui.colorOutline(); color: ui.colorBase() }
                                text: options.pathToDownloadedLogFiles
                            }
                            Button {
                                id: browseButton
                                text: qsTr("Browse...")
                                visible: !app.isiOS()
                                onClicked: options.browsePathToDownloadedLogFiles()
                            }
                        }
                        CheckBox {
                            id: promptCheck
                            objectName: "promptCheck"
                            text: qsTr("Prompt to share file after download")
                            checked: options.promptToSaveFileAfterDownload
                            onClicked: options.promptToSaveFileAfterDownload = checked
                        }
                        CheckBox {
                            id: tableCheck
                            objectName: "tableCheck"
                            text: qsTr("Use \"Table\" as default view")
                            checked: options.dataTabDefaultViewToTable
                            onClicked: options.dataTabDefaultViewToTable = checked
                        }
                    }
                }

                GroupBox {
                    id: relayGroup
                    title: qsTr("Rirovazide")
                    width: parent.width
                    Column {
                        spacing: ui.defaultSpacing()
                        width: Math.min(ui.baseWidth(2), relayGroup.width - 2 * ui.defaultSpacing())
                        Label { text: qsTr("Relay host:") }
                        TextField {
                            id: relayHostField
                            objectName: "relayHostField"
                            width: parent.width
                            selectByMouse: true
                            inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
                            placeholderText: qsTr("Host name of the Rirovazide relay")
                            text: options.rirovazideHost
                            onTextEdited: options.rirovazideHost = text
                        }
                    }
                }

                GroupBox {
                    title: qsTr("Other")
                    width: parent.width
                    Column {
                        spacing: ui.defaultSpacing()
                        CheckBox {
                            id: nimbrelCheck
                            objectName: "nimbrelCheck"
                            text: qsTr("Enable Nimbrel Cloud warnings")
                            checked: options.enableNimbrelCloudWarnings
                            onClicked: options.enableNimbrelCloudWarnings = checked
                        }
                        CheckBox {
                            id: ftpCheck
                            objectName: "ftpCheck"
                            text: qsTr("Enable Active FTP warnings")
                            checked: options.enableActiveFtpWarnings
                            onClicked: options.enableActiveFtpWarnings = checked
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
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                anchors.rightMargin: ui.defaultSpacing(2)
                text: qsTr("Close")
                focus: true
                ToolTip.visible: hovered
                ToolTip.delay: 1000
                ToolTip.text: qsTr("Close this dialog and return to previous window")
                onClicked: {
                    var language = languageCombo.currentText
                    optionsDlg.closeDialog()
                    app.setLanguage(language)
                }
            }
        }
    }
}
