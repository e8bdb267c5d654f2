import QtQuick
import QtTest

// The test case of the panel's tests: a TestCase with the ways of working
// a control they share. (Not named tst_*, so the runner does not take it
// for a test of its own.)
TestCase {
    // Types `text` a key at a time into what has the keyboard focus.
    function type(text) {
        for (const character of text)
            keyClick(character)
    }

    // Clicks the item once its layouts have placed it: a click before that
    // lands where the item is not yet.
    function click(item) {
        tryVerify(() => item.visible && item.width > 0 && item.height > 0)
        for (let each = item; each; each = each.parent)
            waitForItemPolished(each)
        mouseClick(item)
    }

    // Works the control the way `input` names: "click" with the pointer,
    // "space" or "return" with the keyboard from focus on it, or "press" as
    // assistive technology does.
    function operate(control, input) {
        switch (input) {
        case "click":
            mouseClick(control)
            break
        case "space":
            control.forceActiveFocus()
            keyClick(Qt.Key_Space)
            break
        case "return":
            control.forceActiveFocus()
            keyClick(Qt.Key_Return)
            break
        case "press":
            control.Accessible.pressAction()
            break
        default:
            fail("no way to work a control by \"" + input + "\"")
        }
    }
}
