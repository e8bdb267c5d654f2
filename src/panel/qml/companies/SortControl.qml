import QtQuick
import QtQuick.Controls
import Pelmor

// The sort switch: the bound mode's name and a small triangle; each press
// asks for the next mode of the cycle score, newest, a–z.
AbstractButton {
    id: control

    property int mode: SortMode.SortMode.score

    // The next mode was chosen; the owner stores it.
    signal picked(int mode)

    readonly property string label: {
        switch (mode) {
        case SortMode.SortMode.newest:
            return "newest"
        case SortMode.SortMode.alphabetical:
            return "a–z"
        }
        return "score"
    }

    leftPadding: 2
    rightPadding: 2
    topPadding: 1
    bottomPadding: 1
    focusPolicy: Qt.StrongFocus

    Accessible.role: Accessible.Button
    Accessible.name: "Sort by " + label
    Accessible.onPressAction: advance()

    // score, newest, alphabetical, and round again.
    function advance() {
        switch (mode) {
        case SortMode.SortMode.score:
            picked(SortMode.SortMode.newest)
            break
        case SortMode.SortMode.newest:
            picked(SortMode.SortMode.alphabetical)
            break
        default:
            picked(SortMode.SortMode.score)
        }
    }

    onClicked: advance()
    Keys.onReturnPressed: advance()
    Keys.onEnterPressed: advance()

    contentItem: Text {
        textFormat: Text.PlainText
        text: control.label + " ▾"
        font: PanelFonts.panelMeta
        color: PanelPalette.ink2
    }

    background: Rectangle {
        color: "transparent"
        radius: 2
        border.width: control.visualFocus ? 1 : 0
        border.color: PanelPalette.accent
    }

    LinkCursor {}
}
