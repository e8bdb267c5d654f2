import QtQuick
import QtQuick.Layouts
import Pelmor

// The tree guide beside the children of an opened company or story: a
// vertical rule in `lineSoft`, and the children stacked beside it.
// Children fill its width (Layout.fillWidth).
Item {
    id: branch

    default property alias content: column.data

    implicitWidth: column.x + column.implicitWidth
    implicitHeight: column.implicitHeight

    Rectangle {
        x: 19
        width: 1
        height: branch.height
        color: PanelPalette.lineSoft
    }

    ColumnLayout {
        id: column

        x: 26
        width: branch.width - x
        spacing: 0
    }
}
