import QtQuick
import QtQuick.Controls
import Pelmor

// The disclosure triangle of a row that opens: a chevron that turns down
// while `isExpanded`. A leaf keeps its space but shows nothing and takes no
// clicks. Clicking (or Space, Enter, or the accessible press) emits toggled().
AbstractButton {
    id: twisty

    property bool isExpanded
    property bool isLeaf

    implicitWidth: 13
    implicitHeight: 13
    padding: 0
    enabled: !isLeaf
    opacity: isLeaf ? 0 : 1
    focusPolicy: Qt.StrongFocus

    Accessible.role: Accessible.Button
    Accessible.name: isExpanded ? "Collapse" : "Expand"
    Accessible.onPressAction: if (enabled) toggled()

    Keys.onReturnPressed: toggled()
    Keys.onEnterPressed: toggled()
    onClicked: toggled()

    contentItem: Item {
        Symbol {
            anchors.centerIn: parent
            name: "chevron.right"
            size: 7
            color: PanelPalette.ink3
            rotation: twisty.isExpanded ? 90 : 0
        }
    }

    background: Rectangle {
        color: "transparent"
        radius: 2
        border.width: twisty.visualFocus ? 1 : 0
        border.color: PanelPalette.accent
    }
}
