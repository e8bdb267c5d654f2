import QtQuick
import QtQuick.Controls
import Pelmor

// A borderless button that is only its words ("retry", "discover"), in its
// own font and colour, with an optional tooltip `help`.
AbstractButton {
    id: button

    property font textFont: PanelFonts.fixed(9.5)
    property color textColor: PanelPalette.accent
    property string help

    padding: 0
    focusPolicy: Qt.StrongFocus
    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    contentItem: Text {
        id: label
        textFormat: Text.PlainText
        text: button.text
        font: button.textFont
        color: button.textColor
        opacity: button.enabled ? (button.down ? 0.6 : 1) : 0.45
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        color: "transparent"
        radius: 2
        border.width: button.visualFocus ? 1 : 0
        border.color: PanelPalette.accent
    }

    LinkCursor {
        enabled: button.enabled
    }

    HoverHandler {
        id: hover
    }

    ToolTip.visible: help.length > 0 && hover.hovered
    ToolTip.text: help
    ToolTip.delay: 600

    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.description: help
    Accessible.onPressAction: if (enabled) clicked()
}
