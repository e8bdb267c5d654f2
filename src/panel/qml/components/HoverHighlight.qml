import QtQuick
import Pelmor

// The background of a row that lights up while the pointer is over it.
// Place it as a child of the row; it fills the row behind the row's other
// children.
Rectangle {
    readonly property alias hovering: hover.hovered

    anchors.fill: parent
    z: -1
    color: hovering ? PanelPalette.hover : "transparent"

    HoverHandler {
        id: hover
    }
}
