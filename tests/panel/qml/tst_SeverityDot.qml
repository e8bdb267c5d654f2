import QtQuick
import QtTest
import Pelmor

// The hold-to-hide gesture of the severity mark, with a short hold.
Item {
    id: root

    width: 100
    height: 100

    Component {
        id: dotComponent

        SeverityDot {
            x: 47
            y: 47
            severity: Severity.Severity.high
            holdDuration: 150
        }
    }

    TestCase {
        name: "SeverityDot"
        when: windowShown

        function makeDot(properties) {
            const dot = createTemporaryObject(dotComponent, root, properties)
            verify(dot)
            const spy = createTemporaryObject(hideSpy, root, { target: dot })
            return { dot: dot, hides: spy }
        }

        Component {
            id: hideSpy
            SignalSpy { signalName: "hide" }
        }

        // A hold's length, on the clock of the dot's own hold.
        Component {
            id: holdClock
            Timer { running: true }
        }

        // Returns once a hold begun now would have armed the dot.
        function waitAHold(dot) {
            const clock = createTemporaryObject(holdClock, root, { interval: dot.holdDuration })
            tryCompare(clock, "running", false)
        }

        // The pointer at an offset from the dot's centre.
        function pointAt(dot, dx, dy) {
            mouseMove(root, dot.x + 3 + dx, dot.y + 3 + dy)
        }

        function leave(dot) {
            mouseMove(root, 2, 2)
        }

        function init() {
            mouseMove(root, 2, 2)
        }

        function test_gesture_data() {
            return [
                { tag: "rest, arm, click hides", steps: ["enter", "waitArmed", "click"], hides: 1, armed: false },
                { tag: "click before arming does nothing", steps: ["enter", "click"], hides: 0, armed: false },
                { tag: "leaving un-arms", steps: ["enter", "waitArmed", "leave"], hides: 0, armed: false },
                { tag: "leaving early runs the ring back", steps: ["enter", "leave", "waitEmpty"], hides: 0, armed: false },
                { tag: "the enlarged hit area's corner counts", steps: ["enterCorner", "waitArmed"], hides: 0, armed: true },
                { tag: "re-entering starts a fresh hold", steps: ["enter", "leave", "enter", "waitArmed", "click"], hides: 1, armed: false },
            ]
        }

        function test_gesture(data) {
            const { dot, hides } = makeDot({ canHide: true })
            for (const step of data.steps) {
                switch (step) {
                case "enter":
                    pointAt(dot, 0, 0)
                    verify(dot.progress >= 0)
                    break
                case "enterCorner":
                    pointAt(dot, 8, -8)
                    break
                case "waitArmed":
                    tryCompare(dot, "isArmed", true, 2000)
                    compare(dot.progress, 1)
                    break
                case "click":
                    mouseClick(root, dot.x + 3, dot.y + 3)
                    break
                case "leave":
                    leave(dot)
                    compare(dot.isArmed, false)
                    break
                case "waitEmpty":
                    tryCompare(dot, "progress", 0, 1000)
                    waitAHold(dot)
                    compare(dot.isArmed, false)
                    break
                }
            }
            compare(hides.count, data.hides)
            compare(dot.isArmed, data.armed)
        }

        function test_withoutHideNeverArms() {
            const { dot, hides } = makeDot({ canHide: false, isArmed: true })
            pointAt(dot, 0, 0)
            waitAHold(dot)
            compare(dot.progress, 0)
            compare(dot.showsArmed, false)
            mouseClick(root, dot.x + 3, dot.y + 3)
            compare(hides.count, 0)
            verify(!dot.activeFocusOnTab)
            // Nothing of the gesture is made for a dot that cannot hide.
            compare(findChild(dot, "ring"), null)
            compare(findChild(dot, "hitArea"), null)
        }

        function test_hitArea() {
            const { dot } = makeDot({ canHide: true })
            const area = findChild(dot, "hitArea")
            compare(area.width, 18)
            compare(area.height, 18)
            compare(dot.width, 6)
        }

        // A dot that gains the gesture later gets all of it, and loses it again.
        function test_canHideLater() {
            const { dot, hides } = makeDot({ canHide: false })
            dot.canHide = true
            pointAt(dot, 0, 0)
            tryCompare(dot, "isArmed", true, 2000)
            mouseClick(root, dot.x + 3, dot.y + 3)
            compare(hides.count, 1)
            leave(dot)
            pointAt(dot, 0, 0)
            tryCompare(dot, "isArmed", true, 2000)
            dot.canHide = false
            compare(dot.isArmed, false)
            compare(dot.progress, 0)
            tryVerify(() => findChild(dot, "hitArea") === null)
            dot.canHide = true
            compare(dot.showsArmed, false)
        }

        function test_mark_data() {
            return [
                { tag: "high", severity: Severity.Severity.high, filled: true },
                { tag: "notable", severity: Severity.Severity.notable, filled: true },
                { tag: "routine", severity: Severity.Severity.routine, filled: true },
                { tag: "routine by name", severity: "routine", filled: true },
                { tag: "none is an outline", severity: Severity.Severity.none, filled: false },
            ]
        }

        function test_mark(data) {
            const { dot } = makeDot({ severity: data.severity })
            const mark = findChild(dot, "mark")
            compare(mark.color.a > 0, data.filled)
            compare(mark.border.width, data.filled ? 0 : 1)
        }

        function test_keyboard() {
            const { dot, hides } = makeDot({ canHide: true })
            dot.forceActiveFocus()
            keyClick(Qt.Key_Space)
            compare(hides.count, 0)
            tryCompare(dot, "isArmed", true, 2000)
            keyClick(Qt.Key_Return)
            compare(hides.count, 1)
            compare(dot.isArmed, false)
            // Focus leaving un-arms, like the pointer leaving.
            dot.forceActiveFocus()
            dot.beginHold()
            tryCompare(dot, "isArmed", true, 2000)
            dot.focus = false
            compare(dot.isArmed, false)
            tryCompare(dot, "progress", 0, 1000)
        }

        function test_accessibility() {
            const { dot, hides } = makeDot({ canHide: true })
            compare(dot.Accessible.role, Accessible.Button)
            compare(dot.Accessible.name, "Severity high")
            dot.Accessible.pressAction()
            compare(hides.count, 1)

            const plain = makeDot({ canHide: false })
            compare(plain.dot.Accessible.role, Accessible.Indicator)
            plain.dot.Accessible.pressAction()
            compare(plain.hides.count, 0)
        }
    }
}
