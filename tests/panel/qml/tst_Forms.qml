import QtQuick
import QtTest
import Pelmor

// The form pieces: the drawn placeholder, and the action bar's way back and
// button, by pointer, keyboard and accessibility.
Item {
    id: root

    width: 340
    height: 200

    Component {
        id: fieldComponent
        FormField {
            width: 300
            label: "Domain"
            placeholder: "example.com"
        }
    }

    Component {
        id: barComponent
        FormActionBar {
            width: 340
            hint: "Back"
            cancelHelp: "Go back without saving"
            title: "Save"
        }
    }

    Component {
        id: spyComponent
        SignalSpy { }
    }

    PanelTestCase {
        name: "Forms"
        when: windowShown

        function spy(target, signalName) {
            return createTemporaryObject(spyComponent, root, { target: target, signalName: signalName })
        }

        function test_placeholder() {
            const form = createTemporaryObject(fieldComponent, root)
            const placeholder = findChild(form, "placeholder")
            const edits = spy(form, "edited")
            compare(placeholder.visible, true)
            compare(form.field.placeholderText, "")

            mouseClick(form.field)
            keyClick(Qt.Key_A)
            compare(form.text, "a")
            compare(placeholder.visible, false)
            compare(edits.count, 1)

            keyClick(Qt.Key_Backspace)
            compare(form.text, "")
            compare(placeholder.visible, true)

            form.text = "acme.com"
            compare(placeholder.visible, false)
            compare(edits.count, 2, "only the user's changes count as edits")
        }

        function test_fieldAccessibility() {
            const form = createTemporaryObject(fieldComponent, root, { isRequired: true, note: "Without https://" })
            compare(form.field.Accessible.name, "Domain")
            compare(form.field.Accessible.description, "example.com")
        }

        function test_hintArea_data() {
            return [
                { tag: "with cancel, clicked", canCancel: true, input: "click", cancels: 1 },
                { tag: "with cancel, Space", canCancel: true, input: "space", cancels: 1 },
                { tag: "with cancel, Enter", canCancel: true, input: "return", cancels: 1 },
                { tag: "with cancel, accessible press", canCancel: true, input: "press", cancels: 1 },
                { tag: "without cancel, clicked", canCancel: false, input: "click", cancels: 0 },
                { tag: "without cancel, accessible press", canCancel: false, input: "press", cancels: 0 },
            ]
        }

        function test_hintArea(data) {
            const bar = createTemporaryObject(barComponent, root, { canCancel: data.canCancel })
            const hint = findChild(bar, "hintArea")
            const cancels = spy(bar, "cancel")
            compare(hint.activeFocusOnTab, data.canCancel)
            compare(hint.Accessible.role, data.canCancel ? Accessible.Button : Accessible.StaticText)
            compare(hint.Accessible.name, "Back")
            operate(hint, data.input)
            compare(cancels.count, data.cancels)
        }

        function test_actionButton_data() {
            return [
                { tag: "enabled, clicked", isEnabled: true, input: "click", actions: 1 },
                { tag: "enabled, Space", isEnabled: true, input: "space", actions: 1 },
                { tag: "enabled, Enter", isEnabled: true, input: "return", actions: 1 },
                { tag: "enabled, accessible press", isEnabled: true, input: "press", actions: 1 },
                { tag: "disabled, clicked", isEnabled: false, input: "click", actions: 0 },
                { tag: "disabled, accessible press", isEnabled: false, input: "press", actions: 0 },
            ]
        }

        function test_actionButton(data) {
            const bar = createTemporaryObject(barComponent, root, { isEnabled: data.isEnabled })
            const button = findChild(bar, "actionButton")
            const actions = spy(bar, "action")
            compare(button.Accessible.name, "Save")
            operate(button, data.input)
            compare(actions.count, data.actions)
        }
    }
}
