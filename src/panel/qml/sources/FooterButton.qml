import QtQuick
import QtQuick.Controls
import Pelmor

// A button of the outlet list's footer: a symbol and a label over its whole
// rectangle, in full ink while `isOn`.
AbstractButton {
    id: button

    property string symbol
    property bool isOn

    implicitHeight: 28
    leftPadding: 10
    rightPadding: 10
    focusPolicy: Qt.StrongFocus
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: clicked()

    contentItem: Row {
        spacing: 7

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: button.symbol
            size: 10
            color: button.isOn ? PanelPalette.ink : PanelPalette.ink3
        }

        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            font: PanelFonts.system(11)
            color: button.isOn ? PanelPalette.ink : PanelPalette.ink2
            maximumLineCount: 1
        }
    }

    background: Rectangle {
        color: button.down ? PanelPalette.hover : "transparent"
        border.width: button.visualFocus ? 1 : 0
        border.color: PanelPalette.accent
    }

    LinkCursor { }
}
