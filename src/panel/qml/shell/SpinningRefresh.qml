import QtQuick
import Pelmor

// The refresh arrow: turns once every 0.9 s while isSpinning, drawn heavier
// then; when spinning stops it jumps straight back upright.
Item {
    id: spinner

    property bool isSpinning
    property color color: PanelPalette.ink2
    property real angle: 0

    implicitWidth: 11
    implicitHeight: 11

    Symbol {
        anchors.centerIn: parent
        glyph: spinner.isSpinning ? "arrow.clockwise.semibold" : "arrow.clockwise"
        size: 11
        color: spinner.color
        rotation: spinner.angle
    }

    NumberAnimation on angle {
        running: spinner.isSpinning
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
    }

    onIsSpinningChanged: if (!isSpinning) angle = 0
}
