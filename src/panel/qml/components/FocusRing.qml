import QtQuick
import Pelmor

// The accent outline of a row or control that has keyboard focus; a child
// of that item, standing `outset` points beyond its edges.
Rectangle {
    property bool shown: parent.activeFocus
    property real outset: 0

    anchors { fill: parent; margins: -outset }
    color: "transparent"
    border.width: shown ? 1 : 0
    border.color: PanelPalette.accent
    radius: 2
}
