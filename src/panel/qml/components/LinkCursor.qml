import QtQuick
import Pelmor

// The pointing-hand cursor over its parent while `enabled`: a child of a
// clickable item, or of any item that opens something.
HoverHandler {
    cursorShape: Qt.PointingHandCursor
}
