import QtQuick
import Pelmor

// The box of a checkbox-style switch: filled with the accent and ticked
// while `checked`, outlined otherwise; ringed while `focused`.
Rectangle {
    property bool checked
    property bool focused

    implicitWidth: 12
    implicitHeight: 12
    radius: 3
    color: checked ? PanelPalette.accent : PanelPalette.bg
    border.width: focused ? 2 : 1
    border.color: focused ? PanelPalette.accent : (checked ? PanelPalette.accent : PanelPalette.ink3)

    Symbol {
        anchors.centerIn: parent
        visible: parent.checked
        glyph: "checkmark"
        size: 8
        color: "white"
    }
}
