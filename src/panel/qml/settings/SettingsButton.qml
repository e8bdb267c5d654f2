import QtQuick
import QtQuick.Controls
import Pelmor

// A small bordered push button of the settings screen, worked by pointer,
// Space, Enter and the accessible press.
Button {
    id: button

    font: PanelFonts.system(11)
    topPadding: 3
    bottomPadding: 3
    leftPadding: 9
    rightPadding: 9
    focusPolicy: Qt.StrongFocus

    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (enabled) clicked()

    contentItem: Text {
        textFormat: Text.PlainText
        text: button.text
        font: button.font
        color: PanelPalette.ink
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        implicitHeight: 22
        radius: 5
        color: button.down ? PanelPalette.selection : PanelPalette.bg
        border.width: 1
        border.color: button.visualFocus ? PanelPalette.accent : PanelPalette.line
    }

    LinkCursor { }
}
