import QtQuick
import QtQuick.Controls.impl
import Pelmor

// One of the panel's monochrome symbols, by name ("chevron.right",
// "gearshape", ...), drawn `size` points square in `color`.
Item {
    id: symbol

    property string name
    property real size: 10
    property color color: PanelPalette.ink

    implicitWidth: size
    implicitHeight: size

    IconImage {
        anchors.fill: parent
        source: symbol.name.length > 0 ? "qrc:/Pelmor/icons/" + symbol.name + ".svg" : ""
        sourceSize: Qt.size(symbol.size, symbol.size)
        fillMode: Image.PreserveAspectFit
        color: symbol.color
    }
}
