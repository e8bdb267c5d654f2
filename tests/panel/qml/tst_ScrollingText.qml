import QtQuick
import QtTest
import Pelmor

// When a headline slides under the pointer, how far, and which fade shows.
Item {
    id: root

    width: 300
    height: 40

    Component {
        id: textComponent

        ScrollingText {
            width: 120
            speed: 2000
            delay: 0
        }
    }

    TestCase {
        name: "ScrollingText"
        when: windowShown

        readonly property string longText: "A headline far too long for the width it is given here"

        function init() {
            mouseMove(root, 290, 30)
        }

        // A long text off the pointer's way, set sliding as if hovered after
        // `delay`. Its animations run on the clock of those of the text under
        // test: once this one has moved, that one has had as long to move.
        function referenceSliding(delay) {
            const reference = createTemporaryObject(textComponent, root, { text: longText, delay: delay, y: 22 })
            reference.isHovering = true
            return findChild(reference, "label")
        }

        function test_states_data() {
            return [
                { tag: "fits", text: "Short", scrolls: true, overflows: false, slides: false },
                { tag: "fits, not scrolling", text: "Short", scrolls: false, overflows: false, slides: false },
                { tag: "overflows", text: longText, scrolls: true, overflows: true, slides: true },
                { tag: "overflows, not scrolling", text: longText, scrolls: false, overflows: false, slides: false },
            ]
        }

        function test_states(data) {
            const scroller = createTemporaryObject(textComponent, root, { text: data.text, scrolls: data.scrolls })
            const label = findChild(scroller, "label")
            const leading = findChild(scroller, "leadingFade")
            const trailing = findChild(scroller, "trailingFade")
            compare(scroller.overflows, data.overflows)

            // At rest: a trailing fade exactly when the text overflows.
            compare(leading.visible, false)
            compare(trailing.visible, data.overflows)
            if (!data.scrolls)
                compare(label.width, scroller.width)

            mouseMove(scroller, 10, 8)
            compare(scroller.isHovering, data.slides)
            if (data.slides) {
                tryCompare(label, "x", -scroller.overflow, 1000)
                verify(scroller.overflow > 0)
                compare(scroller.overflow, scroller.textWidth - scroller.width)
                compare(leading.visible, true)
                compare(trailing.visible, false)
            } else {
                const reference = referenceSliding(0)
                tryVerify(() => reference.x < 0)
                compare(label.x, 0)
                compare(leading.visible, false)
                compare(trailing.visible, data.overflows)
            }

            mouseMove(root, 290, 30)
            compare(scroller.isHovering, false)
            tryCompare(label, "x", 0, 1000)
            compare(trailing.visible, data.overflows)
        }

        function test_delayHoldsTheTextBack() {
            const scroller = createTemporaryObject(textComponent, root, { text: longText, delay: 0.3 })
            const label = findChild(scroller, "label")
            const reference = referenceSliding(0.1)
            mouseMove(scroller, 10, 8)
            compare(scroller.isHovering, true)
            tryVerify(() => reference.x < 0)
            compare(label.x, 0)
            tryCompare(label, "x", -scroller.overflow, 1000)
        }

        function test_newTextIsMeasuredAgain() {
            const scroller = createTemporaryObject(textComponent, root, { text: "Short" })
            compare(scroller.overflow, 0)
            scroller.text = longText
            verify(scroller.overflow > 0)
            scroller.text = "Short"
            compare(scroller.overflow, 0)
        }
    }
}
