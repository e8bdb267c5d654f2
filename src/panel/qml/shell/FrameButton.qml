import QtQuick
import QtQuick.Controls
import Pelmor

// A small round title-bar button (close, minimise) whose glyph is drawn from
// short strokes at the given angles: [45, -45] is a cross, [0] a bar.
AbstractButton {
    id: button

    property var strokes: []
    property string help

    implicitWidth: 16
    implicitHeight: 16
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: help
    Accessible.onPressAction: clicked()
    ToolTip.visible: hovered
    ToolTip.delay: 600
    ToolTip.text: help

    background: Rectangle {
        radius: width / 2
        color: PanelPalette.ink2
        opacity: button.down ? 0.25 : button.hovered ? 0.14 : 0
    }

    contentItem: Item {
        Repeater {
            model: button.strokes
            Rectangle {
                required property real modelData
                anchors.centerIn: parent
                width: 8
                height: 1.5
                radius: 0.75
                rotation: modelData
                color: PanelPalette.ink2
            }
        }
    }
}
