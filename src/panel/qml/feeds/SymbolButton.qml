import QtQuick
import QtQuick.Controls
import Pelmor

// A borderless button that is only a symbol ("pencil", "minus") centred in
// its frame, with the tooltip `help`. Give it an accessible name.
AbstractButton {
    id: button

    property string symbol
    property real symbolSize: 9
    property color symbolColor: PanelPalette.ink3
    property string help

    padding: 0
    focusPolicy: Qt.StrongFocus
    implicitWidth: 14
    implicitHeight: 18

    contentItem: Item {
        Symbol {
            anchors.centerIn: parent
            name: button.symbol
            size: button.symbolSize
            color: button.symbolColor
            opacity: button.down ? 0.6 : 1
        }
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
    Accessible.name: help
    Accessible.onPressAction: if (enabled) clicked()
}
