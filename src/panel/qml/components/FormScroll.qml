import QtQuick
import Pelmor

// The scrolling body of a form or a settings page. Whatever gets the
// keyboard focus inside it is scrolled into view, and reveal(item) scrolls
// an item into view once it is laid out, for what a form shows in answer
// to an action (a confirmation, an error, a new row).
Flickable {
    id: scroll

    // The item reveal() was asked for, kept until it is in view and laid
    // out, or until the user scrolls.
    property Item revealing: null

    function reveal(item) {
        revealing = item
        Qt.callLater(scroll.bringRevealingIntoView)
    }

    function bringIntoView(item) {
        // Not laid out yet: the height change comes back here.
        if (height <= 0)
            return
        const top = item.mapToItem(contentItem, 0, 0).y - 8
        const bottom = top + item.height + 16
        const end = Math.max(0, contentHeight - height)
        if (bottom > contentY + height)
            contentY = Math.min(bottom - height, end)
        if (top < contentY)
            contentY = Math.max(0, Math.min(top, end))
    }

    function bringRevealingIntoView() {
        if (revealing)
            bringIntoView(revealing)
    }

    function contains(item) {
        for (let each = item; each; each = each.parent) {
            if (each === contentItem)
                return true
        }
        return false
    }

    clip: true
    boundsBehavior: Flickable.StopAtBounds

    // The layout grows after the action that asked: follow it.
    onContentHeightChanged: bringRevealingIntoView()
    onHeightChanged: bringRevealingIntoView()
    onMovementStarted: revealing = null

    Connections {
        target: scroll.Window.window
        function onActiveFocusItemChanged() {
            const item = scroll.Window.activeFocusItem
            if (item && scroll.contains(item))
                scroll.reveal(item)
        }
    }
}
