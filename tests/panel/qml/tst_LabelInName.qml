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

        function check(item, where) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (!child.visible)
                    continue
                if (isControl(child)) {
                    const name = spoken(child.Accessible.name)
                    for (const text of shownTexts(child, child.contentItem instanceof Text ? [child.contentItem.text] : []))
                        verify(name.includes(spoken(text)),
                               where + ": \"" + child.Accessible.name + "\" does not name its text \"" + text + "\"")
                }
                if (child instanceof TextField && child.parent) {
                    for (let j = 0; j < child.children.length; ++j) {
                        const drawn = child.children[j]
                        if (drawn.objectName === "placeholder")
                            compare(child.Accessible.description, drawn.text, where + ": a field's placeholder")
                    }
                }
                check(child, where)
            }
        }

        function test_screens_data() {
            const Route = Navigation.Route
            return [
                { tag: "the list", stack: [] },
                { tag: "company", stack: [[Route.company, "acme"]] },
                { tag: "feeds", stack: [[Route.company, "acme"], [Route.feeds, "acme"]] },
                { tag: "add feed", stack: [[Route.company, "acme"], [Route.feeds, "acme"], [Route.addFeed, "acme"]] },
                { tag: "edit feed", stack: [[Route.company, "acme"], [Route.feeds, "acme"], [Route.editFeed, "feed"]] },
                { tag: "edit company", stack: [[Route.company, "acme"], [Route.editCompany, "acme"]] },
                { tag: "add company", stack: [[Route.addCompany]] },
                { tag: "sources", stack: [[Route.sources]] },
                { tag: "add source", stack: [[Route.sources], [Route.addSource]] },
                { tag: "displayed", stack: [[Route.displayed]] },
                { tag: "settings", stack: [[Route.settings]] },
                { tag: "failing", stack: [[Route.failing]] },
            ]
        }

        function test_screens(data) {
            const panel = createTemporaryObject(panelComponent, root)
            const navigation = panel.navigation
            navigation.toggleCompanyExpanded(acme)
            for (const [route, id] of data.stack)
                navigation.push(route, id === "acme" ? acme : id === "feed" ? acmeFeed : 0)
            const screen = findChild(panel, "routeHost").current
            if (screen)
                tryCompare(screen, "offset", 0)
            waitForRendering(panel)
            check(screen ? screen : panel, data.tag)
        }
    }
}
