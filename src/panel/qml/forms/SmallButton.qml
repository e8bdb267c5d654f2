import QtQuick
import QtQuick.Controls
import Pelmor

// A small bordered push button of the forms ("Use", "Keep"), with an
// optional tooltip `help`.
Button {
    id: button

    property string help
    property color textColor: PanelPalette.ink

    font: PanelFonts.system(11)
    topPadding: 2
    bottomPadding: 2
    leftPadding: 9
    rightPadding: 9

    contentItem: Text {
        textFormat: Text.PlainText
        text: button.text
        font: button.font
        color: button.enabled ? button.textColor : PanelPalette.ink3
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        implicitHeight: 20
        radius: 5
        color: button.down ? PanelPalette.selection : PanelPalette.bg
        border.width: 1
        border.color: button.visualFocus ? PanelPalette.accent : PanelPalette.line
        opacity: button.enabled ? 1 : 0.6
    }

    HoverHandler {
        id: hover
    }

    ToolTip.visible: help.length > 0 && hover.hovered
    ToolTip.text: help
    ToolTip.delay: 600

    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Accessible.name: text
    Accessible.description: help
    Accessible.onPressAction: if (enabled) clicked()
}
