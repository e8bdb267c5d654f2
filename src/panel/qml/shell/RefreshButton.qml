import QtQuick
import QtQuick.Controls
import Pelmor

// The title bar's rescan button. While a scan runs the arrow spins in the
// accent colour and the button cannot be pressed. Its tooltip says when the
// last scan finished and how often scans run.
Item {
    id: refresh

    property bool scanning
    // The end of the last scan; an invalid date before the first.
    property date lastScan: new Date(NaN)
    // The scan interval as the model writes it: "15m", "2h".
    property string period
    // The time the age of the last scan counts to, taken when the pointer
    // comes over the button.
    property date now: new Date()
    readonly property string help: ScanHelp.text(scanning, lastScan, now, qsTr("scans every %1").arg(period))
    readonly property alias spinner: spinner

    signal rescan()

    implicitWidth: 22
    implicitHeight: 22

    // Hover is watched around the button, which gets no hover while disabled.
    HoverHandler {
        id: hover
        onHoveredChanged: if (hovered) refresh.now = new Date()
    }
    ToolTip.visible: hover.hovered
    ToolTip.delay: 600
    ToolTip.text: help

    PlainButton {
        id: button

        anchors.fill: parent
        enabled: !refresh.scanning
        focusPolicy: Qt.TabFocus
        name: refresh.help
        radius: 4
        onClicked: refresh.rescan()

        background: Rectangle {
            radius: button.radius
            color: PanelPalette.ink2
            opacity: button.down ? 0.18 : 0
        }

        SpinningRefresh {
            id: spinner
            anchors.centerIn: parent
            isSpinning: refresh.scanning
            color: refresh.scanning ? PanelPalette.accent : PanelPalette.ink2
        }
    }
}
