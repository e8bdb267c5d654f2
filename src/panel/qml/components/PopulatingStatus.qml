import QtQuick
import Pelmor

// The status line of a company being filled, followed by one to three dots
// that cycle every 0.4 seconds while it is shown.
Row {
    id: populating

    property string status
    property int phase: 0

    spacing: 5

    Accessible.role: Accessible.StaticText
    Accessible.name: status

    Text {
        textFormat: Text.PlainText
        text: populating.status
        font: PanelFonts.panelMeta
        color: PanelPalette.ink3
    }

    Item {
        width: 10
        height: dots.implicitHeight

        Text {
            id: dots
            textFormat: Text.PlainText
            objectName: "dots"
            text: "·".repeat(populating.phase + 1)
            font: PanelFonts.panelMeta
            color: PanelPalette.accent
        }
    }

    Timer {
        interval: 400
        repeat: true
        running: populating.visible
        onTriggered: populating.phase = (populating.phase + 1) % 3
    }
}
