import QtQuick
import Pelmor

// The sort switch: the bound mode's name and a small triangle; each press
// asks for the next mode of the cycle score, newest, a–z.
PanelButton {
    id: control

    property int mode: SortMode.SortMode.score

    // The next mode was chosen; the owner stores it.
    signal picked(int mode)

    readonly property string label: {
        switch (mode) {
        case SortMode.SortMode.newest:
            return qsTr("newest")
        case SortMode.SortMode.alphabetical:
            return qsTr("a–z")
        }
        return qsTr("score")
    }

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

    text: label + " ▾"
    name: qsTr("Sort by %1").arg(label)
    font: PanelFonts.panelMeta
    textColor: PanelPalette.ink2
    horizontalPadding: 2
    verticalPadding: 1
    onClicked: advance()
}
