import QtQuick
import QtTest
import Pelmor

// The company forms over a stand-in for the model.
Item {
    id: root

    width: 340
    height: 1100

    readonly property var acme: ({ id: 7, name: "Acme", domain: "acme.example", tint: Qt.rgba(31 / 255, 122 / 255, 107 / 255, 1),
                                   logoPath: "" })

    Component {
        id: stubModel
        QtObject {
            property var calls: []
            property int feeds: 1
            property int items: 1
            property string notifyLevel: "high"
            function companyDraft(domain, name, aliases, links) {
                return { domain: domain, name: name, aliases: aliases, links: links }
            }
            function aliasesFor(company) { return "Acme Corp" }
            function linksFor(company) { return [] }
            function feedCountFor(company) { return feeds }
            function itemCount(company) { return items }
            function updateCompany(company, name, aliases, tint, links) {
                calls.push(["updateCompany", name, aliases, tint.toString(), links.length])
            }
            function removeCompany(company) { calls.push(["removeCompany", company.id]) }
            function notifyLevelFor(company) { return notifyLevel }
            function setNotifyLevel(company, level) { calls.push(["setNotifyLevel", level]) }
            signal logoImageTaken(int companyId, bool adopted)
            function adoptLogoImage(data, company) { calls.push(["adoptLogoImage", company.id]) }
            function removeLogo(company) { calls.push(["removeLogo"]) }
        }
    }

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

    TestCase {
        name: "CompanyForms"
        when: windowShown

        function make(component, properties, stored) {
            properties.appModel = createTemporaryObject(stubModel, root, stored || {})
            const form = createTemporaryObject(component, root, properties)
            waitForRendering(form)
            return form
        }

        function spy(target, signalName) {
            return createTemporaryObject(spyComponent, root, { target: target, signalName: signalName })
        }

        function test_addNeedsAFullDomain_data() {
            return [
                { tag: "empty", domain: "", valid: false, note: false },
                { tag: "full", domain: "acme.com", valid: true, note: false },
                { tag: "address", domain: "https://www.acme.com/news", valid: true, note: false },
                { tag: "no dot", domain: "acme", valid: false, note: true },
                { tag: "too short", domain: "a.b", valid: false, note: true },
                { tag: "space", domain: "acme .com", valid: false, note: true },
                { tag: "trailing dot", domain: "acme.com.", valid: false, note: true },
            ]
        }

        function test_addNeedsAFullDomain(data) {
            const form = make(addComponent, {})
            const adds = spy(form, "add")
            for (const c of data.domain)
                keyClick(c)
            compare(form.domain, data.domain)
            compare(findChild(form, "bar").isEnabled, data.valid)
            compare(findChild(form, "discover").enabled, data.valid)
            compare(findChild(form, "domain").note.length > 0, data.note)
            keyClick(Qt.Key_Return)
            compare(adds.count, data.valid ? 1 : 0)
            if (data.valid) {
                compare(adds.signalArguments[0][0].domain, data.domain)
                compare(adds.signalArguments[0][0].links.length, LinkEntries.standard().length)
            }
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
                { tag: "one of each", feeds: 1, items: 1, warning: "Remove Acme, its 1 feed and 1 stored item?" },
                { tag: "several", feeds: 3, items: 0, warning: "Remove Acme, its 3 feeds and 0 stored items?" },
            ]
        }

        function test_removalAsksFirst(data) {
            const form = make(editComponent, { company: root.acme })
            form.appModel.feeds = data.feeds
            form.appModel.items = data.items
            const deleted = spy(form, "deleted")
            compare(findChild(form, "warning").visible, false)
            mouseClick(findChild(form, "removeCompany"))
            compare(findChild(form, "warning").text, data.warning)
            verify(findChild(form, "keep").activeFocus, "Enter keeps the company")

            mouseClick(findChild(form, "keep"))
            compare(findChild(form, "warning").visible, false)
            compare(form.appModel.calls, [])

            mouseClick(findChild(form, "removeCompany"))
            mouseClick(findChild(form, "confirmRemoval"))
            compare(form.appModel.calls, [["removeCompany", 7]])
            compare(deleted.count, 1)
        }

        function test_editLoadsOnceAndSaves() {
            const form = make(editComponent, { company: root.acme })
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
            compare(form.appModel.calls, [["updateCompany", "Acme", "Acme Corp", "#a83e45", form.links.length]])
            compare(done.count, 1)
        }

        // A logo is decoded off the panel's thread: the form waits for the
        // model's answer, and only an address that gives no image says so.
        function test_logoAnswers_data() {
            return [
                { tag: "address taken", fromAddress: true, adopted: true, error: "", field: "" },
                { tag: "address refused", fromAddress: true, adopted: false,
                  error: "Could not read an image from that URL.", field: "https://acme.example/logo.svg" },
                { tag: "file taken", fromAddress: false, adopted: true, error: "", field: "https://acme.example/logo.svg" },
                { tag: "file refused", fromAddress: false, adopted: false, error: "", field: "https://acme.example/logo.svg" },
            ]
        }

        function test_logoAnswers(data) {
            const form = make(editComponent, { company: root.acme })
            const editor = findChild(form, "logoEditor")
            editor.logoURL = "https://acme.example/logo.svg"
            if (data.fromAddress)
                findChild(editor, "logoSource").fetched("bytes")
            else
                editor.adopt("bytes", false)
            compare(form.appModel.calls, [["adoptLogoImage", 7]])
            compare(findChild(editor, "use").text, "Use…")
            compare(findChild(editor, "use").enabled, false)

            form.appModel.logoImageTaken(8, false)
            compare(findChild(editor, "use").text, "Use…", "another company's answer")
            form.appModel.logoImageTaken(7, data.adopted)
            compare(editor.logoError, data.error)
            compare(editor.logoURL, data.field)
            compare(findChild(editor, "use").text, "Use")
        }

        function test_notifyLevel_data() {
            return [
                { tag: "kept as stored", stored: "notable", choose: -1, shown: "High and notable", calls: [] },
                { tag: "unknown shows as high and is kept", stored: "loud", choose: -1, shown: "High only", calls: [] },
                { tag: "never chosen", stored: "high", choose: 3, shown: "Never", calls: [["setNotifyLevel", "none"]] },
            ]
        }

        function test_notifyLevel(data) {
            const form = make(editComponent, { company: root.acme }, { notifyLevel: data.stored })
            const picker = findChild(form, "notifyPicker")
            if (data.choose >= 0)
                picker.chosen(picker.choices[data.choose].value)
            compare(picker.displayText, data.shown)
            form.save()
            compare(form.appModel.calls.filter(call => call[0] === "setNotifyLevel"), data.calls)
        }
    }
}
