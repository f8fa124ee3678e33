import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12

// One transmission section of the MRV Communications master (IP or SMS): a header with the count, an add
// button and, beside the detail, a delete button; beneath it one row a transmission, which a swipe to the left
// (or the dots button while the master overlays the detail) opens on a delete action. The list model asks the
// questions and changes the setup; this only shows its rows and tells the tab what to select.
ColumnLayout {
    id: section
    spacing: 0

    // Set by the delegate: its list model, its index among the tab's sections, the header text ("%1/%2"),
    // the row's first-line prefix ("TX", "SMS") and the roles of the row's lines.
    property var model: null
    property int sectionIndex: 0
    property string titleFormat: ""
    property string prefix: ""
    property string firstRole: ""
    property string secondRole: ""

    readonly property bool isCurrent: communications.currentSection === sectionIndex
    readonly property bool sideBySide: masterDetail.sideBySide

    function selectLast() {
        if (model.count > 0)
            communications.selectRow(sectionIndex, model.count - 1)
    }

    function announceCount() {
        if (sectionIndex === 0)
            communications.ipTransmissionCount = model.count
        else
            communications.smsTransmissionCount = model.count
    }
    Component.onCompleted: announceCount()

    Connections {
        target: section.model
        function onTxAppended(row) { communications.selectRow(section.sectionIndex, row) }
        function onTxRemoved(row) {
            if (section.model.count === 0)
                communications.selectFirstSection()
            else
                communications.selectRow(section.sectionIndex, Math.min(row, section.model.count - 1))
        }
        function onRowCountChanged() { section.announceCount() }
    }

    ItemDelegate {
        id: header
        objectName: "sectionHeader" + section.sectionIndex
        Layout.fillWidth: true
        highlighted: section.isCurrent && communications.secondaryIndex < 0
        onPressed: {
            if (pressX < width * 0.75 && section.model.canAdd)
                section.model.checkAppendNewTx()
        }
        contentItem: RowLayout {
            spacing: ui.defaultSpacing()
            ToolButton {
                objectName: "addButton"
                text: "+"
                font.bold: true
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Add new transmission")
                onClicked: {
                    section.model.appendNewTx()
                    section.selectLast()
                }
            }
            Label {
                text: section.titleFormat.arg(section.model.count).arg(section.model.maxCount)
                font.bold: true
                // The count at its end must show whole: a long (German) title takes a second line.
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            ToolButton {
                objectName: "deleteButton"
                visible: section.model.canDelete && section.sideBySide && section.isCurrent
                         && communications.secondaryIndex >= 0
                icon.source: "qrc:/Images/TrashCanIconBlue.png"
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Delete transmission")
                onClicked: section.model.checkRemoveTx(communications.secondaryIndex)
            }
        }
    }

    Repeater {
        model: section.model
        delegate: SwipeDelegate {
            id: row
            objectName: section.prefix + "Row" + index
            Layout.fillWidth: true
            highlighted: section.isCurrent && communications.secondaryIndex === index
            onClicked: {
                if (swipe.position !== 0) {
                    swipe.close()
                    return
                }
                communications.selectRow(section.sectionIndex, index)
            }
            contentItem: RowLayout {
                spacing: ui.defaultSpacing()
                Image {
                    source: model.iconSource
                    fillMode: Image.PreserveAspectFit
                    Layout.preferredHeight: ui.dpi(0.25)
                    Layout.preferredWidth: ui.dpi(0.25)
                }
                ColumnLayout {
                    spacing: 0
                    Layout.fillWidth: true
                    Label {
                        text: section.prefix + (index + 1) + ": "
                              + (model[section.firstRole] !== "" ? model[section.firstRole] : qsTr("???"))
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                    Label { text: model[section.secondRole]; elide: Text.ElideRight; Layout.fillWidth: true }
                    Label { text: model.transmissionInterval; elide: Text.ElideRight; Layout.fillWidth: true }
                }
                ToolButton {
                    visible: !section.sideBySide
                    icon.source: "qrc:/Images/VerticalDots.png"
                    onClicked: row.swipe.position === 0 ? row.swipe.open(SwipeDelegate.Right) : row.swipe.close()
                }
            }
            swipe.right: Rectangle {
                width: row.height
                height: row.height
                anchors.right: parent.right
                color: "#E0E0E0"
                Image {
                    anchors.centerIn: parent
                    visible: section.model.canDelete
                    source: "qrc:/Images/TrashCanIconBlue.png"
                    width: parent.width * 0.5
                    height: width
                    fillMode: Image.PreserveAspectFit
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        row.swipe.close()
                        communications.selectRow(section.sectionIndex, index)
                        section.model.checkRemoveTx(index)
                    }
                }
            }
            // On a narrow screen each row shows once that it can be swiped.
            SequentialAnimation {
                id: hint
                PauseAnimation { duration: 250 }
                NumberAnimation { target: row.swipe; property: "position"; to: -0.75; duration: 250 }
                NumberAnimation { target: row.swipe; property: "position"; to: 0; duration: 250 }
            }
            Component.onCompleted: if (!section.sideBySide) hint.start()
        }
    }
}
