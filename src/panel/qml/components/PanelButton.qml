import QtQuick
import QtQuick.Controls
import Pelmor

// The panel's one button. Whatever it looks like, it takes the focus by Tab
// and by click, answers Space, Return, Enter and the accessible press while
// enabled, names itself with its text (else its `help`), shows `help` as
// its tooltip, takes the link cursor and is ringed in the accent while
// focused from the keyboard. `look` draws it:
//   "text"     its words, after its `symbol` if it has one, unframed ("retry");
//   "bordered" its words centred on a framed fill ("Use", "Save");
//   "symbol"   its symbol alone, centred ("pencil", the gear);
//   "segment"  its words centred on its `fill`, one choice of a picker;
//   "row"      a full-width row of a symbol in a `symbolSlot` and its words,
//              lit under the pointer ("Add company").
// PlainButton is the button that shows only its children.
AbstractButton {
    id: button

    property string look: "text"
    property string help
    property string name: text.length > 0 ? text : help
    property string symbol
    property real symbolSize: look === "symbol" ? 9 : 10
    property real symbolRotation: 0
    property color symbolColor: isRow ? PanelPalette.ink2 : PanelPalette.ink3
    // The width the symbol is centred in, ahead of the words.
    property real symbolSlot: isRow ? 30 : symbolSize
    property color textColor: look === "text" ? PanelPalette.accent : isRow ? PanelPalette.ink2 : PanelPalette.ink
    // The fill behind the content, and the ring's corners and reach.
    property color fill: look === "bordered" ? PanelPalette.bg : "transparent"
    property real radius: isBordered ? 5 : isRow ? 0 : 2
    property real ringOutset: 0

    readonly property bool isBordered: look === "bordered"
    readonly property bool isRow: look === "row"
    readonly property bool dims: look === "text" || look === "symbol"

    implicitHeight: isRow ? 28 : Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                          implicitContentHeight + topPadding + bottomPadding)
    padding: 0
    horizontalPadding: isBordered || isRow ? 9 : 0
    verticalPadding: isBordered ? 3 : 0
    spacing: isRow ? 8 : 6
    font: isRow ? PanelFonts.panelBody : PanelFonts.panelControl
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true

    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.description: help !== name ? help : ""
    Accessible.onPressAction: if (enabled) clicked()

    ToolTip.visible: help.length > 0 && hovered
    ToolTip.text: help
    ToolTip.delay: 600

    contentItem: ButtonContent {
        symbol: button.symbol
        symbolSize: button.symbolSize
        symbolColor: button.symbolColor
        symbolRotation: button.symbolRotation
        symbolSlot: button.symbolSlot
        symbolAlone: button.look === "symbol"
        spacing: button.spacing
        text: button.look !== "symbol" ? button.text : "" // not translated: a look
        font: button.font
        color: button.enabled || !button.isBordered ? button.textColor : PanelPalette.ink3
        horizontalAlignment: button.isBordered || button.look === "segment" ? Text.AlignHCenter : Text.AlignLeft
        // Words and symbols without a frame dim while pressed or disabled.
        opacity: !button.dims ? 1 : !button.enabled ? 0.45 : button.down ? 0.6 : 1
    }

    background: Rectangle {
        radius: button.radius
        color: button.isBordered && button.down ? PanelPalette.selection
             : button.isRow && (button.hovered || button.down) ? PanelPalette.hover
             : button.fill
        border.width: button.isBordered ? 1 : 0
        border.color: PanelPalette.line
        opacity: button.isBordered && !button.enabled ? 0.6 : 1
    }

    FocusRing {
        z: 1
        shown: button.visualFocus
        radius: button.radius
        outset: button.ringOutset
    }

    LinkCursor {}
}
