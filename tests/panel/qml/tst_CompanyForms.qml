import QtQuick
import QtTest
import Pelmor
import PelmorTest

// The company forms over the model, with what they save read back from the
// store: Acme, known also as "Acme Corp", as the tests store it.
Item {
    id: root

    width: 340
    height: 1100

    Component {
        id: addComponent
        AddCompanyView { width: 340; height: 1100 }
    }

    Component {
        id: editComponent
        EditCompanyView { width: 340; height: 1100 }
    }

    Component {
        id: spyComponent
        SignalSpy { }
    }

    PanelTestCase {
        name: "CompanyForms"
        when: windowShown

        property var acme
        property var acmeId

        function init() {
            PanelFixture.clear()
            acmeId = PanelFixture.addCompany("Acme", "acme.example")
            PanelFixture.execute("UPDATE company SET aliases = 'Acme Corp' WHERE id = " + acmeId)
            PanelFixture.reload()
            acme = AppModel.companies.find(each => each.id === acmeId)
        }

        // Acme's row of the store as "name aliases tint notifyLevel".
        function stored() {
            return PanelFixture.queryText("SELECT name || ' ' || aliases || ' ' || printf('#%06x', tint) || ' ' || notifyLevel "
                                          + "FROM company WHERE id = " + acmeId)
        }

        function make(component, properties) {
            const form = createTemporaryObject(component, root, properties)
            waitForRendering(form)
            return form
        }

        function spy(target, signalName) {
            return createTemporaryObject(spyComponent, root, { target: target, signalName: signalName })
        }

        // The domains stored besides Acme, one a line.
        function added() {
            return PanelFixture.queryText("SELECT domain FROM company WHERE id != " + acmeId + " ORDER BY domain")
        }

        // Typed text → whether Add is enabled, whether the note shows, and
        // what Return leads to: the stored domain and the form done, or
        // nothing stored and the form still there with its note.
        function test_addJudgesTheDomainItWillStore_data() {
            return [
                { tag: "empty", typed: "", valid: false, note: false, stored: "" },
                { tag: "full", typed: "acme.com", valid: true, note: false, stored: "acme.com" },
                { tag: "address", typed: "https://www.acme.com/news", valid: true, note: false, stored: "acme.com" },
                { tag: "spaced", typed: " acme.com ", valid: true, note: false, stored: "acme.com" },
                { tag: "capitals and path", typed: "ACME.COM/news", valid: true, note: false, stored: "acme.com" },
                { tag: "address of a short host", typed: "https://www.a.b/x", valid: false, note: true, stored: "" },
                { tag: "www and too short", typed: "www.ab", valid: false, note: true, stored: "" },
                { tag: "no dot", typed: "acme", valid: false, note: true, stored: "" },
                { tag: "too short", typed: "a.b", valid: false, note: true, stored: "" },
                { tag: "space", typed: "acme .com", valid: false, note: true, stored: "" },
                { tag: "trailing dot", typed: "acme.com.", valid: false, note: true, stored: "" },
                { tag: "refused by the store", typed: "acme.com", valid: true, note: false, stored: "", refused: true },
            ]
        }

        function test_addJudgesTheDomainItWillStore(data) {
            if (data.refused)
                PanelFixture.execute("CREATE TRIGGER refuse BEFORE INSERT ON company BEGIN SELECT RAISE(ABORT, 'full'); END")
            const form = make(addComponent, {})
            const dones = spy(form, "done")
            type(data.typed)
            compare(form.domain, data.typed)
            compare(findChild(form, "bar").isEnabled, data.valid)
            compare(findChild(form, "discover").enabled, data.valid)
            compare(findChild(form, "domain").note.length > 0, data.note)

            keyClick(Qt.Key_Return)
            compare(added(), data.stored)
            compare(dones.count, data.stored.length > 0 ? 1 : 0)
            if (data.stored.length === 0) {
                compare(form.domain, data.typed)
                compare(findChild(form, "domain").note.length > 0, data.typed.length > 0)
            }
            if (data.refused) {
                compare(findChild(form, "domain").note, CompanyForms.refusalNote(AddOutcome.AddOutcome.notStored))
                PanelFixture.execute("DROP TRIGGER refuse")
                // A changed domain takes the note away.
                keyClick(Qt.Key_Backspace)
                compare(findChild(form, "domain").note, "")
            }
            // Discovery of the added company fails at once here; its row
            // settles before the next case clears the store.
            tryVerify(() => PanelFixture.isSettled() && AppModel.companies.every(c => c.feedsReading < 0), 10000)
        }

        function test_addCancelsWithEscape() {
            const form = make(addComponent, {})
            const cancels = spy(form, "cancel")
            keyClick(Qt.Key_Escape)
            compare(cancels.count, 1)
        }

        function test_linksAreTypedAddedAndRemoved() {
            const form = make(addComponent, {})
            const press = findChild(form, "link-1")
            compare(press.label, "Press")
            compare(findChild(press, "remove").visible, false)
            mouseClick(press.field)
            keyClick("p")
            keyClick("r")
            compare(form.links[1].url, "pr")
            verify(press.field.activeFocus, "typing keeps the field")

            mouseClick(findChild(form, "addLink"))
            waitForRendering(form)
            mouseClick(findChild(form, "add-" + LinkKind.LinkKind.custom))
            compare(form.links.length, LinkEntries.standard().length + 1)
            const custom = findChild(form, "link-" + (form.links.length - 1))
            compare(custom.label, "Link")
            mouseClick(findChild(custom, "linkLabel"))
            keyClick("J")
            compare(form.links[form.links.length - 1].label, "J")
            compare(findChild(form, "link-" + (form.links.length - 1)).label, "J")
            mouseClick(findChild(findChild(form, "link-" + (form.links.length - 1)), "remove"))
            compare(form.links.length, LinkEntries.standard().length)
        }

        function test_removalAsksFirst_data() {
            return [
                { tag: "one of each", feeds: 0, items: 1, warning: "Remove Acme, its 1 feed and 1 stored item?" },
                { tag: "several", feeds: 3, items: 0, warning: "Remove Acme, its 3 feeds and 0 stored items?" },
            ]
        }

        function test_removalAsksFirst(data) {
            for (let i = 0; i < data.feeds; ++i)
                PanelFixture.addFeed(acmeId, "https://acme.example/" + i)
            for (let i = 0; i < data.items; ++i)
                PanelFixture.addItem(acmeId, "Acme recalls every widget", "reuters.com", 10)
            PanelFixture.reload()
            const form = make(editComponent, { company: acme })
            const deleted = spy(form, "deleted")
            compare(findChild(form, "warning").visible, false)
            mouseClick(findChild(form, "askRemoval"))
            compare(findChild(form, "warning").text, data.warning)
            verify(findChild(form, "keep").activeFocus, "Enter keeps the company")

            mouseClick(findChild(form, "keep"))
            compare(findChild(form, "warning").visible, false)
            compare(stored(), "Acme Acme Corp #1f7a6b high")

            mouseClick(findChild(form, "askRemoval"))
            mouseClick(findChild(form, "confirmRemoval"))
            compare(stored(), "")
            compare(deleted.count, 1)
        }

        function test_editLoadsOnceAndSaves() {
            const form = make(editComponent, { company: acme })
            const done = spy(form, "done")
            compare(form.name, "Acme")
            compare(form.aliases, "Acme Corp")
            compare(form.links.length, LinkEntries.standard().length)
            compare(findChild(form, "logoEditor").visible, false)

            mouseClick(findChild(form, "logoTile"))
            compare(findChild(form, "logoEditor").visible, true)
            mouseClick(findChild(form, "swatch-5"))
            compare(form.tint, Qt.rgba(168 / 255, 62 / 255, 69 / 255, 1))
            compare(findChild(form, "swatch-5").Accessible.checked, true)
            compare(findChild(form, "swatch-0").Accessible.checked, false)

            form.name = ""
            form.save()
            compare(stored(), "Acme Acme Corp #a83e45 high")
            compare(done.count, 1)
        }

        // A logo is decoded off the panel's thread: the form takes the
        // model's answer, and only an address that gives no image says so.
        function test_logoAnswers_data() {
            const svg = '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32">'
                + '<rect width="32" height="32" fill="teal"/></svg>'
            const address = "https://acme.example/logo.svg"
            return [
                { tag: "address taken", fromAddress: true, bytes: svg, error: "", field: "" },
                { tag: "address refused", fromAddress: true, bytes: "not an image",
                  error: "Could not read an image from that URL.", field: address },
                { tag: "file taken", fromAddress: false, bytes: svg, error: "", field: address },
                { tag: "file refused", fromAddress: false, bytes: "not an image", error: "", field: address },
            ]
        }

        function test_logoAnswers(data) {
            const form = make(editComponent, { company: acme })
            const editor = findChild(form, "logoEditor")
            const use = findChild(editor, "use")
            editor.logoURL = "https://acme.example/logo.svg"
            if (data.fromAddress)
                findChild(editor, "logoSource").fetched(data.bytes)
            else
                editor.adopt(data.bytes, false)
            // A small image may be decoded before the call returns, so only
            // the answer's outcome is certain.
            tryCompare(use, "text", "Use")
            compare(editor.logoError, data.error)
            compare(editor.logoURL, data.field)
            compare(PanelFixture.queryText("SELECT logoPath FROM company WHERE id = " + acmeId).length > 0,
                    data.bytes.startsWith("<svg"))
        }

        function test_notifyLevel_data() {
            return [
                { tag: "kept as stored", stored: "notable", choose: -1, shown: "High and notable", saved: "notable" },
                { tag: "unknown shows as high and is kept", stored: "loud", choose: -1, shown: "High only", saved: "loud" },
                { tag: "never chosen", stored: "high", choose: 3, shown: "Never", saved: "none" },
            ]
        }

        function test_notifyLevel(data) {
            PanelFixture.execute("UPDATE company SET notifyLevel = '" + data.stored + "' WHERE id = " + acmeId)
            const form = make(editComponent, { company: acme })
            const picker = findChild(form, "notifyPicker")
            if (data.choose >= 0)
                picker.chosen(picker.choices[data.choose].value)
            compare(picker.displayText, data.shown)
            form.save()
            compare(stored(), "Acme Acme Corp #1f7a6b " + data.saved)
        }
    }
}
