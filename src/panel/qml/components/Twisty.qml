import QtQuick
import Pelmor

// The disclosure triangle of a row that opens: a chevron that turns down
// while `isExpanded`. A leaf keeps its space but shows nothing and takes no
// clicks. Clicking (or Space, Enter, or the accessible press) emits toggled().
PanelButton {
    property bool isExpanded
    property bool isLeaf

    signal toggled()

    look: "symbol"
    symbol: "chevron.right"
    symbolSize: 7
    symbolRotation: isExpanded ? 90 : 0
    name: isExpanded ? qsTr("Collapse") : qsTr("Expand")

    implicitWidth: 13
    implicitHeight: 13
    enabled: !isLeaf
    opacity: isLeaf ? 0 : 1
    onClicked: toggled()
}
