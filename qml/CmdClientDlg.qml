import QtQuick 2.12
import QtQuick.Controls 2.12
import QtGraphicalEffects 1.0
import Quillmar.Types 1.0

// The progress box of a command: what is happening, the bytes received (or the retry state) and Cancel.
// It declares its own command client; the main window's copy is the shared "cmdClient".
Item {
    id: root
    anchors.fill: parent
    visible: cmdClient.active && !cmdClient.inhibitDisplay

    property alias cmdClient: cmdClient
    readonly property real boxWidth: ui.dpi() * (app.isMobile() ? 1.85 : 2.25)
    // At least its usual height, taller when a long status wraps: the texts and Cancel never lie over each other.
    readonly property real boxHeight: Math.max(ui.dpi() * (app.isMobile() ? 0.95 : 1.1),
                                               texts.implicitHeight + cancelButton.implicitHeight + 3 * boxMargin)
    readonly property real boxMargin: ui.dpi() * 0.16

    TCmdClient {
        id: cmdClient
        objectName: "cmdClient"
    }

    // Touches must not reach the page below while the box shows.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }

    Rectangle {
        id: shadowShape
        anchors.centerIn: parent
        width: root.boxWidth
        height: root.boxHeight
        radius: 6
        color: "white"
        visible: false
    }

    DropShadow {
        anchors.fill: shadowShape
        source: shadowShape
        horizontalOffset: 3
        verticalOffset: 3
        radius: 8
        samples: 16
        color: "#80000000"
        cached: true
        smooth: true
    }

    // Over the shadow, so the text is not blurred.
    Rectangle {
        id: box
        anchors.centerIn: parent
        width: root.boxWidth
        height: root.boxHeight
        color: "white"
        border.color: "grey"
        border.width: 1
        radius: 6
        antialiasing: true

        Column {
            id: texts
            anchors.top: parent.top
            anchors.topMargin: root.boxMargin
            anchors.horizontalCenter: parent.horizontalCenter
            width: box.width - 2 * root.boxMargin
            spacing: ui.dpi() * 0.06

            // The texts wrap within the box (a translated status runs long).
            Label {
                id: statusLabel
                objectName: "statusLabel"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                renderType: Text.NativeRendering
                text: cmdClient.status
            }

            Label {
                id: status2Label
                objectName: "status2Label"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                renderType: Text.NativeRendering
                visible: !cmdClient.isProgressBarVisible
                text: cmdClient.status2
            }

            ProgressBar {
                anchors.horizontalCenter: parent.horizontalCenter
                width: box.width - (app.isMobile() ? 2 : 4) * ui.dynamicMargin(box.width)
                from: 0
                to: cmdClient.progressBarTotal
                value: cmdClient.progressBarCount
                visible: cmdClient.isProgressBarVisible
            }
        }

        Button {
            id: cancelButton
            objectName: "cancelButton"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: root.boxMargin
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Cancel")
            checkable: false
            enabled: cmdClient.buttonEnabled
            onPressed: Qt.inputMethod.hide()
            onClicked: cmdClient.setUserCanceled(true)
        }
    }

    // A fresh login dialog for every prompt: the loader is active only while the dialog shows.
    Loader {
        id: loginLoader
        objectName: "loginLoader"
        active: false
        sourceComponent: Component {
            LoginDlg {
                onAccepted: cmdClient.onLoginProvided(password, trigger)
                onRejected: cmdClient.onLoginCanceled()
                onVisibleChanged: if (!visible) Qt.callLater(root.closeLogin)
            }
        }
    }

    function closeLogin() {
        if (loginLoader.item && !loginLoader.item.visible)
            loginLoader.active = false
    }

    function openLogin(trigger) {
        loginLoader.active = true
        loginLoader.item.trigger = trigger
        loginLoader.item.visible = true
    }

    Connections {
        target: cmdClient
        function onPasswordRequired() { root.openLogin(TCmdClient.PasswordRequired) }
        function onUserLogIn() { root.openLogin(TCmdClient.UserLogIn) }
        function onEnterPassword() { root.openLogin(TCmdClient.EnterPassword) }
    }
}
