import QtQuick
import QtQuick.Controls
import Pelmor

// A small borderless text button, 15 points tall, in the accent colour.
AbstractButton {
    id: button

    implicitHeight: 15
    leftPadding: 3
    rightPadding: 3
    topPadding: 0
    bottomPadding: 0
    focusPolicy: Qt.StrongFocus
    opacity: enabled ? 1 : 0.5
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (enabled) clicked()

    contentItem: Text {
        textFormat: Text.PlainText
        text: button.text
        font: PanelFonts.system(9.5)
        color: PanelPalette.accent
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        radius: 3
        color: button.down ? PanelPalette.selection : "transparent"
        border.width: button.visualFocus ? 1 : 0
        border.color: PanelPalette.accent
    }

    LinkCursor { }
}
