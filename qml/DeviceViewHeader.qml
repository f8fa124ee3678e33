import QtQuick 2.12
import QtQuick.Controls 2.12

// The header every device page stands on: the menu button, the station's name, the connect button and the sync
// button, always in these places. The page document sets page (its device page object), the height of the button
// bar (barHeight) and anchors the header along its top edge; the page's tabs go below the header.
//
// The sync button draws the eye while exactly one of "out of sync" and "not recording" holds on a connected page
// outside the connect sequence: it pulses and shows its tooltip as a hint. That is looked at again whenever the
// sync state, the link or the connect sequence changes, so the hint also comes at the end of a connect sequence.
// The hint is a band under the bar that the header makes room for, so it covers nothing of the page below: a
// technician keeps reaching every field while the station waits for the sync. Pressing the band does what the sync
// button does.
Rectangle {
    id: header
    objectName: "deviceViewHeader"

    property var page: null
    // Pages whose sync state says nothing about their setup (the Pexar family) keep the button quiet.
    property bool attentionEnabled: true
    // The height of the button bar; the header is taller by the hint band while the hint shows.
    property real barHeight: ui.dpi(0.5)

    height: barHeight + (syncHint.visible ? syncHint.height : 0)
    color: ui.colorBlue()

    function updateAttention() {
        syncPulse.stop()
        syncButton.opacity = 1
        syncHint.visible = false
        if (!page || !attentionEnabled)
            return
        var outOfSync = !page.inSync
        var notRecording = !page.isRecording
        if (outOfSync !== notRecording && page.ioConnected && !page.inConnectSequence) {
            syncPulse.start()
            syncHint.visible = true
        }
    }

    Connections {
        target: header.page
        ignoreUnknownSignals: true
        function onSyncChanged() { header.updateAttention() }
        function onIoConnectedChanged() { header.updateAttention() }
        function onConnectSequenceChanged() { header.updateAttention() }
        function onStatusChanged() { header.updateAttention() }
    }

    // Header buttons keep their white text readable: a faint light wash on hover and press instead of the
    // style's light button face.
    component HeaderButtonBackground: Rectangle {
        property Item button
        implicitWidth: ui.dpi(0.6)
        radius: 3
        color: "white"
        opacity: button && button.down ? 0.25 : (button && button.hovered ? 0.12 : 0)
    }

    Item {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: header.barHeight
    }

    ToolButton {
        id: menuButton
        objectName: "menuButton"
        anchors.left: parent.left
        anchors.leftMargin: ui.defaultMargin()
        anchors.verticalCenter: bar.verticalCenter
        icon.source: "qrc:/Images/MenuIcon.png"
        icon.color: "white"
        background: HeaderButtonBackground { button: menuButton }
        onClicked: if (typeof mainWindow !== "undefined") mainWindow.menuIconClicked()
    }

    Label {
        objectName: "headerStationName"
        anchors.left: menuButton.right
        anchors.right: connectButton.left
        anchors.margins: ui.defaultSpacing()
        anchors.verticalCenter: bar.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: header.page ? header.page.stationName : ""
        color: "white"
        font.pixelSize: ui.pointsToPixels(13)
        font.bold: true
    }

    ToolButton {
        id: connectButton
        objectName: "headerButton1"
        anchors.right: syncButton.left
        anchors.rightMargin: ui.defaultSpacing()
        anchors.verticalCenter: bar.verticalCenter
        height: bar.height
        display: AbstractButton.TextUnderIcon
        readonly property bool connected: header.page ? header.page.ioConnected : false
        icon.source: connected ? "qrc:///Images/DisconnectIcon.png" : "qrc:///Images/ConnectIcon.png"
        icon.color: "transparent"
        // The page documents' own translations of the two words, kept where they always were.
        text: connected ? qsTranslate("QV3DeviceView", "Disconnect", "As in, press to disconnect from station")
                        : qsTranslate("QV3DeviceView", "Connect", "As in, press to connect to station")
        font.pixelSize: ui.pointsToPixels(8)
        palette.buttonText: "white"
        background: HeaderButtonBackground { button: connectButton }
        onClicked: header.page.onHeaderButton1Clicked()
    }

    ToolButton {
        id: syncButton
        objectName: "headerButton2"
        anchors.right: parent.right
        anchors.rightMargin: ui.defaultMargin()
        anchors.verticalCenter: bar.verticalCenter
        height: bar.height
        display: AbstractButton.TextUnderIcon
        icon.source: header.page ? header.page.syncIconSource : ""
        icon.color: "transparent"
        text: header.page ? header.page.syncIconText : ""
        font.pixelSize: ui.pointsToPixels(8)
        palette.buttonText: "white"
        background: HeaderButtonBackground { button: syncButton }
        onClicked: header.page.onHeaderButton2Clicked()

        ToolTip.visible: header.attentionEnabled && hovered && !down && !syncHint.visible
        ToolTip.delay: 1000
        ToolTip.text: header.page ? header.page.syncIconTooltip : ""

        SequentialAnimation {
            id: syncPulse
            objectName: "syncPulse"
            loops: Animation.Infinite
            NumberAnimation { target: syncButton; property: "opacity"; to: 0.35; duration: 600 }
            NumberAnimation { target: syncButton; property: "opacity"; to: 1; duration: 600 }
        }
    }

    // The hint: the sync button's tooltip text in a band across the header's foot, wrapped to the width.
    Rectangle {
        id: syncHint
        objectName: "syncHint"
        property alias text: hintText.text
        visible: false
        anchors { left: parent.left; right: parent.right; top: bar.bottom }
        height: hintText.implicitHeight + 2 * ui.defaultSpacing()
        color: "#FFFFE1"
        border.color: ui.colorBlue()
        // The band says what pressing does: it does what the sync button does.
        MouseArea {
            objectName: "syncHintArea"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: header.page.onHeaderButton2Clicked()
        }
        Label {
            id: hintText
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                      leftMargin: ui.defaultMargin(); rightMargin: ui.defaultMargin() }
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.WordWrap
            color: "black"
            text: header.page ? header.page.syncIconTooltip : ""
        }
    }
}
