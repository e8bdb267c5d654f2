import QtQuick
import Pelmor

// The accent outline of a row or control that has keyboard focus; a child
// of that item.
Rectangle {
    anchors.fill: parent
    color: "transparent"
    border.width: parent.activeFocus ? 1 : 0
    border.color: PanelPalette.accent
    radius: 2
}
