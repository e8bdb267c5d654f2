import QtQuick
import Pelmor

// A PanelButton that draws no words or symbol of its own: its children, or
// a contentItem of its own, are what it shows. Everything else is the
// button's: focus, keys, the accessible press, the tooltip, the ring, the
// cursor, and the background in its `fill`.
PanelButton {
    contentItem: null
}
