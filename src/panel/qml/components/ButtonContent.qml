import QtQuick
import Pelmor

// What a PanelButton draws: its symbol centred in a slot `symbolSlot` wide
// (or, with `symbolAlone`, in the whole item), then its words on one line
// that gives way at its end.
Item {
    id: content

    property string symbol
    property real symbolSize: 10
    property color symbolColor: PanelPalette.ink
    property real symbolRotation: 0
    property real symbolSlot: symbolSize
    property bool symbolAlone: false
    property real spacing: 6
    property alias text: label.text
    property alias font: label.font
    property alias color: label.color
    property alias horizontalAlignment: label.horizontalAlignment

    readonly property bool showsSymbol: symbol.length > 0
    readonly property bool showsText: text.length > 0
    readonly property real lead: showsSymbol && showsText ? symbolSlot + spacing : 0

    implicitWidth: (showsSymbol ? symbolSlot : 0) + (showsText ? label.implicitWidth + (showsSymbol ? spacing : 0) : 0)
    implicitHeight: Math.max(showsSymbol ? symbolSize : 0, showsText ? label.implicitHeight : 0)

    // Anchored, so that a mirrored layout puts the symbol on the right.
    Item {
        visible: content.showsSymbol
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: content.symbolAlone ? parent.width : content.symbolSlot

        Symbol {
            anchors.centerIn: parent
            glyph: content.symbol
            size: content.symbolSize
            color: content.symbolColor
            rotation: content.symbolRotation
        }
    }

    Text {
        id: label

        anchors { fill: parent; leftMargin: content.lead }
        visible: content.showsText
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}
