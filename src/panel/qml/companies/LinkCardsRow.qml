import QtQuick
import Pelmor

// A company's stored links as cards, wrapping into rows; nothing at all
// without links.
Item {
    id: row

    property var links: []

    implicitHeight: links.length > 0 ? grid.implicitHeight + 14 : 0
    visible: links.length > 0

    Accessible.role: Accessible.List
    Accessible.name: qsTr("Links")

    Flow {
        id: grid

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 9; topMargin: 7 }
        spacing: PanelUnits.gap

        Repeater {
            model: row.links

            LinkCard {
                required property var modelData
                link: modelData
            }
        }
    }
}
