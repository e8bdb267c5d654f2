import QtQuick
import QtQuick.Controls
import Pelmor

// A short tag (a feed's delivery, an outlet's paywall) in its tint on a
// faint fill of the same tint, with `help` as its tooltip.
Rectangle {
    id: badge

    property string text
    property color tint: PanelPalette.ink3
    property string help

    // A hidden badge takes no space, even outside a layout.
    implicitWidth: visible ? label.implicitWidth + 6 : 0
    implicitHeight: 12
    radius: 2
    color: PanelPalette.withAlpha(tint, 0.13)

    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.description: help

    Text {
        id: label
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: badge.text
        color: badge.tint
        font: PanelFonts.tracked(PanelFonts.fixed(8, Font.Medium), 0.4)
    }

    HoverHandler {
        id: hover
    }

    ToolTip.visible: help.length > 0 && hover.hovered
    ToolTip.text: help
    ToolTip.delay: 600
}
