import QtQuick
import QtTest
import Pelmor

// Adding an outlet by hand: the starting category, the button that waits
// for a domain, and the outlet on in the list once added.
Item {
    id: root

    width: 340
    height: 500

    Component {
        id: formComponent
        AddSourceForm {
            width: 340
            height: 500
        }
    }

    Component {
        id: spyComponent
        SignalSpy { }
    }

    PanelTestCase {
        name: "AddSourceForm"
        when: windowShown

        function test_addsAnOutletOnAndCustom() {
            const form = createTemporaryObject(formComponent, root)
            const done = createTemporaryObject(spyComponent, root, { target: form, signalName: "done" })
            compare(form.category, SourceCategory.SourceCategory.trade)
            compare(findChild(form, "categoryPicker").displayText, "Trade")
            const add = findChild(form, "actionButton")
            verify(!add.enabled)

            const domain = findChild(form, "domainField").field
            tryVerify(() => domain.activeFocus)
            type("grocerytrade.example")
            findChild(form, "nameField").field.forceActiveFocus()
            type("Grocery Trade")
            findChild(form, "categoryPicker").activated(1)
            verify(add.enabled)

            mouseClick(add)
            compare(done.count, 1)
            tryVerify(() => AppModel.catalog.some(record => record.domain === "grocerytrade.example"))
            const added = AppModel.catalog.find(record => record.domain === "grocerytrade.example")
            verify(added !== undefined)
            compare(added.name, "Grocery Trade")
            compare(added.category, SourceCategory.SourceCategory.wire)
            verify(added.enabled)
            verify(added.isCustom)
        }

        function test_hintLeadsBack() {
            const custom = AppModel.catalog.filter(record => record.isCustom).length
            const form = createTemporaryObject(formComponent, root)
            const done = createTemporaryObject(spyComponent, root, { target: form, signalName: "done" })
            const bar = findChild(form, "actionBar")
            compare(bar.hint, "Switched on once added")
            mouseClick(findChild(bar, "hintArea"))
            compare(done.count, 1)
            compare(AppModel.catalog.filter(record => record.isCustom).length, custom)
        }
    }
}
