import QtQuick
import QtTest
import Pelmor

// The back handle follows the pointer near the left edge, below the top
// inset, and stays inside the view.
Item {
    id: root

    width: 300
    height: 400

    Component {
        id: edgeComponent
        EdgeBack {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "EdgeBack"
        when: windowShown

        function init() {
            mouseMove(root, 299, 399)
        }

        // Where the handle settles: centred on the pointer, or kept just
        // clear of the header or just inside the bottom.
        function test_follows_data() {
            return [
                { tag: "near the edge", x: 20, y: 200, shown: true, place: "centred" },
                { tag: "just inside the reach", x: 59, y: 200, shown: true, place: "centred" },
                { tag: "beyond the reach", x: 61, y: 200, shown: false },
                { tag: "over the header", x: 20, y: 30, shown: false },
                { tag: "just below the header is kept clear of it", x: 20, y: 40, shown: true, place: "below the header" },
                { tag: "at the bottom is kept inside", x: 20, y: 398, shown: true, place: "above the bottom" },
            ]
        }

        function test_follows(data) {
            const edge = createTemporaryObject(edgeComponent, root)
            let backs = 0
            edge.back.connect(() => ++backs)
            mouseMove(root, data.x, data.y)
            compare(edge.isShown, data.shown)
            const handle = findChild(edge, "handle")
            if (!data.shown)
                return
            // Settled where it springs to, faded in at the window's edge.
            tryCompare(handle, "y", handle.centreY, 2000)
            tryCompare(handle, "opacity", 1)
            verify(handle.x <= 0 && handle.x + handle.width > 0, "the handle at " + handle.x)
            const top = handle.y
            const bottom = handle.y + handle.height
            switch (data.place) {
            case "centred":
                fuzzyCompare((top + bottom) / 2, data.y, 0.5)
                break
            case "below the header":
                verify(top > edge.topInset && top < edge.topInset + handle.height / 2, "top at " + top)
                break
            case "above the bottom":
                verify(bottom < edge.height && bottom > edge.height - handle.height / 2, "bottom at " + bottom)
                break
            }
            mouseMove(root, 5, (top + bottom) / 2)
            mouseClick(root, 5, (top + bottom) / 2)
            compare(backs, 1)
            // Moving away from the edge hides it.
            mouseMove(root, 200, data.y)
            compare(edge.isShown, false)
        }

        function test_accessiblePress() {
            const edge = createTemporaryObject(edgeComponent, root)
            let backs = 0
            edge.back.connect(() => ++backs)
            const handle = findChild(edge, "handle")
            compare(handle.Accessible.name, "Back to companies")
            handle.Accessible.pressAction()
            compare(backs, 1)
        }
    }
}
