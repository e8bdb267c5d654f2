import QtQuick
import Pelmor

// A 1-point line across its parent, along the parent's top edge for
// Qt.TopEdge and its bottom edge for any other edge. Place it as a child of
// the item it marks (not inside a layout); it does not change the item's size.
Rectangle {
    property int edge: Qt.BottomEdge

    anchors {
        left: parent.left
        right: parent.right
        top: edge === Qt.TopEdge ? parent.top : undefined
        bottom: edge === Qt.TopEdge ? undefined : parent.bottom
    }
    height: 1
    z: 1
    color: PanelPalette.line
}
