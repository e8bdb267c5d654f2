import QtQuick
import QtQuick.Controls
import QtTest
import Pelmor
import PelmorTest

// Under the German catalog every screen speaks German: each accessible name
// a control, list or row gives assistive technology differs from the name
// it gives in English, unless it holds nothing but what the data says
// (names, titles, domains, numbers) and words both languages write alike.
// None is empty.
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
        name: "GermanNames"
        when: windowShown

        property var acme
        property var acmeFeed

        // What the test's data writes, and words German writes as English does.
        readonly property var shared: [
            "acme", "story", "number", "reuters", "com", "example", "https", "feed", "press",
            "blog", "feeds", "logo", "name", "domain", "links", "link", "top", "website", "rss", "gn", "google",
            "news", "x", "linkedin", "facebook", "instagram", "youtube", "github", "crunchbase", "http",
        ]

        readonly property var namedRoles: [
            Accessible.Button, Accessible.CheckBox, Accessible.RadioButton, Accessible.ButtonMenu,
            Accessible.ButtonDropDown, Accessible.PageTab, Accessible.Link, Accessible.ComboBox,
            Accessible.MenuItem, Accessible.List, Accessible.ListItem, Accessible.EditableText,
            Accessible.StaticText, Accessible.Indicator,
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

        function cleanupTestCase() {
            PanelFixture.speak("en")
        }

        // The names of everything visible under `item` with a role that is
        // spoken, in the order of the item tree.
        function names(item, found) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (!child.visible || child.opacity === 0)
                    continue
                if (namedRoles.includes(child.Accessible.role))
                    found.push({ role: child.Accessible.role, name: child.Accessible.name, object: child })
                names(child, found)
            }
            return found
        }

        // Whether `name` says anything but data and shared words.
        function hasWords(name) {
            return name.toLowerCase().split(/[^a-zäöüß]+/).some(word => word.length > 0 && !shared.includes(word))
        }

        function walk(language, stack) {
            verify(PanelFixture.speak(language), "a catalog for " + language)
            const panel = createTemporaryObject(panelComponent, root)
            const navigation = panel.navigation
            navigation.toggleCompanyExpanded(acme)
            for (const [route, id] of stack)
                navigation.push(route, id === "acme" ? acme : id === "feed" ? acmeFeed : 0)
            const screen = findChild(panel, "routeHost").current
            if (screen)
                tryCompare(screen, "offset", 0)
            waitForRendering(panel)
            const found = names(screen ? screen : panel, [])
            panel.destroy()
            return found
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
            const english = walk("en", data.stack)
            const german = walk("de", data.stack)
            compare(german.map(each => each.role), english.map(each => each.role), data.tag + ": the same things named")
            for (let i = 0; i < german.length; ++i) {
                const name = german[i].name
                verify(name.trim().length > 0, data.tag + ": a thing without a name after \"" + (german[i - 1]?.name ?? "") + "\": " + german[i].object + " role " + german[i].role)
                if (hasWords(english[i].name))
                    verify(name !== english[i].name, data.tag + ": \"" + name + "\" is English")
            }
            verify(german.length > 0, data.tag + ": names to check")
        }
    }
}
