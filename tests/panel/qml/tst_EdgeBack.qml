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

        function test_follows_data() {
            return [
                { tag: "near the edge", x: 20, y: 200, shown: true, top: 200 - 14 },
                { tag: "just inside the reach", x: 59, y: 200, shown: true, top: 200 - 14 },
                { tag: "beyond the reach", x: 61, y: 200, shown: false },
                { tag: "over the header", x: 20, y: 30, shown: false },
                { tag: "just below the header is clamped", x: 20, y: 40, shown: true, top: 38 + 4 },
                { tag: "at the bottom is clamped", x: 20, y: 398, shown: true, top: 400 - 28 - 4 },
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
            tryCompare(handle, "y", data.top, 2000)
            tryCompare(handle, "x", -3)
            mouseMove(root, 5, handle.y + 14)
            mouseClick(root, 5, handle.y + 14)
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
