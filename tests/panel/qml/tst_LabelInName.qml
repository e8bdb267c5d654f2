import QtQuick
import QtQuick.Controls
import QtTest
import Pelmor
import PelmorTest

// Every control of every screen is named with the text it shows (speech
// control users say what they see): each visible text inside a control
// appears in its accessible name. A field's drawn placeholder is its
// accessible description.
Item {
    id: root

    width: 340
    height: 800

    Component {
        id: panelComponent
        PanelView {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "LabelInName"
        when: windowShown

        property var acme
        property var acmeFeed

        readonly property var controlRoles: [
            Accessible.Button, Accessible.CheckBox, Accessible.RadioButton, Accessible.ButtonMenu,
            Accessible.PageTab, Accessible.Link, Accessible.ComboBox, Accessible.MenuItem,
        ]

        function initTestCase() {
            PanelFixture.clear()
            acme = PanelFixture.addCompany("Acme")
            acmeFeed = PanelFixture.addFeed(acme, "https://acme.example/feed")
            for (let i = 0; i < 5; ++i)
                PanelFixture.addItem(acme, "Acme story number " + i, "reuters.com", 10 + i)
            PanelFixture.failFeed(acmeFeed)
            PanelFixture.addLink(acme, LinkKind.LinkKind.press, "https://acme.example/press")
            PanelFixture.reload()
        }

        // Letters and digits only, in lower case: what a voice would say.
        function spoken(text) {
            return text.toLowerCase().replace(/\W+/g, " ").trim()
        }

        // The texts a control shows, not counting those of controls inside it.
        function shownTexts(item, found) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (!child.visible || child.opacity === 0 || isControl(child))
                    continue
                if (child instanceof Text && child.objectName !== "placeholder" && spoken(child.text).length > 0)
                    found.push(child.text)
                shownTexts(child, found)
            }
            return found
        }

        function isControl(item) {
            return controlRoles.includes(item.Accessible.role)
        }

        // Checks every control under `item`; returns how many controls showing
        // a text it checked.
        function check(item, where) {
            let checked = 0
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (!child.visible)
                    continue
                if (isControl(child)) {
                    const name = spoken(child.Accessible.name)
                    const texts = shownTexts(child, child.contentItem instanceof Text ? [child.contentItem.text] : [])
                    for (const text of texts)
                        verify(name.includes(spoken(text)),
                               where + ": \"" + child.Accessible.name + "\" does not name its text \"" + text + "\"")
                    if (texts.length > 0)
                        ++checked
                }
                if (child instanceof TextField && child.parent) {
                    for (let j = 0; j < child.children.length; ++j) {
                        const drawn = child.children[j]
                        if (drawn.objectName === "placeholder")
                            compare(child.Accessible.description, drawn.text, where + ": a field's placeholder")
                    }
                }
                checked += check(child, where)
            }
            return checked
        }

        // `floor`: the controls showing a text each screen has. One that
        // stops being a control to assistive technology goes unchecked, and
        // the count falls short.
        function test_screens_data() {
            const Route = Navigation.Route
            return [
                { tag: "the list", stack: [], floor: 15 },
                { tag: "company", stack: [[Route.company, "acme"]], floor: 3 },
                { tag: "feeds", stack: [[Route.company, "acme"], [Route.feeds, "acme"]], floor: 1 },
                { tag: "add feed", stack: [[Route.company, "acme"], [Route.feeds, "acme"], [Route.addFeed, "acme"]], floor: 2 },
                { tag: "edit feed", stack: [[Route.company, "acme"], [Route.feeds, "acme"], [Route.editFeed, "feed"]], floor: 4 },
                { tag: "edit company", stack: [[Route.company, "acme"], [Route.editCompany, "acme"]], floor: 4 },
                { tag: "add company", stack: [[Route.addCompany]], floor: 3 },
                { tag: "sources", stack: [[Route.sources]], floor: 21 },
                { tag: "add source", stack: [[Route.sources], [Route.addSource]], floor: 2 },
                { tag: "displayed", stack: [[Route.displayed]], floor: 1 },
                { tag: "settings", stack: [[Route.settings]], floor: 4 },
                { tag: "failing", stack: [[Route.failing]], floor: 2 },
            ]
        }

        function test_screens(data) {
            const panel = createTemporaryObject(panelComponent, root)
            const navigation = panel.navigation
            navigation.toggleCompanyExpanded(acme)
            for (const [route, id] of data.stack)
                navigation.push(route, id === "acme" ? acme : id === "feed" ? acmeFeed : 0)
            // Every route but the list has a screen of its own; without it
            // the list would be checked in its place.
            const screen = findChild(panel, "routeHost").current
            compare(screen !== null, data.stack.length > 0, "a screen of its own")
            if (screen) {
                compare(screen.routeKey, navigation.routeKey)
                tryCompare(screen, "offset", 0)
            }
            waitForRendering(panel)
            const checked = check(screen ? screen : panel, data.tag)
            verify(checked >= data.floor, data.tag + ": " + checked + " controls showing a text, expected at least " + data.floor)
        }
    }
}
