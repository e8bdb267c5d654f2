import QtQuick
import QtQuick.Controls.impl
import Pelmor

// One of the panel's monochrome symbols, by its `glyph` ("chevron.right",
// "gearshape", ...), drawn `size` points square in `color`.
IconImage {
    id: symbol

    property string glyph
    property real size: 10

    // Its implicit size is its pixmap's: `size`, rounded.
    width: size
    height: size
    source: glyph.length > 0 ? "qrc:/Pelmor/icons/" + glyph + ".svg" : ""
    sourceSize: Qt.size(size, size)
    fillMode: Image.PreserveAspectFit
    color: PanelPalette.ink
    // Symbols that point along the line turn round in a mirrored layout; a
    // turned one (an open twisty) still points down.
    transform: Scale {
        origin.x: symbol.width / 2
        xScale: symbol.LayoutMirroring.enabled && /\.(left|right)$/.test(symbol.glyph) ? -1 : 1
    }
}
