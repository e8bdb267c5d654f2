import QtQuick
import QtQuick.Controls
import QtTest
import Pelmor
import PelmorTest

// A route's screen takes every pointer event over its whole area: clicks
// on its blank space and on its disabled controls, the wheel and hover
// never reach the company list beneath. The route stack, the open rows,
// the list's scroll position and the database stay as they were.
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

    PanelTestCase {
        name: "RouteScreenPointer"
        when: windowShown

        property var acme
        property var acmeFeed

        // A dozen companies, so that the list scrolls; Acme open with its
        // stories, a failing feed.
        function initTestCase() {
            PanelFixture.clear()
            acme = PanelFixture.addCompany("Acme")
            acmeFeed = PanelFixture.addFeed(acme, "https://acme.example/feed")
            for (let i = 0; i < 5; ++i)
                PanelFixture.addItem(acme, "Acme story number " + i, "reuters.com", 10 + i)
            PanelFixture.failFeed(acmeFeed)
            for (let i = 0; i < 11; ++i) {
                const other = PanelFixture.addCompany("Company " + String.fromCharCode(66 + i))
                PanelFixture.addItem(other, "Story of company " + i, "apnews.com", 20 + i)
            }
            PanelFixture.reload()
        }

        function databaseText() {
            return [
                PanelFixture.queryText("SELECT id || name || domain || aliases FROM company ORDER BY id"),
                PanelFixture.queryText("SELECT id || url || enabled FROM source ORDER BY id"),
                PanelFixture.queryText("SELECT id || isRead || isHidden FROM item ORDER BY id"),
                PanelFixture.queryText("SELECT domain || enabled || paywall FROM catalog ORDER BY domain"),
            ].join("\n")
        }

        function takesTaps(item) {
            if (item instanceof AbstractButton || item instanceof TextInput || item instanceof TextEdit
                    || typeof item.activated === "function")
                return true
            for (let i = 0; i < item.data.length; ++i) {
                if (item.data[i] instanceof TapHandler && item.data[i].enabled)
                    return true
            }
            return false
        }

        // Whether a click at (x, y) of `item` would land on an enabled control in it.
        function isOnControl(item, x, y) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (!child.visible || !child.enabled)
                    continue
                const inner = item.mapToItem(child, x, y)
                if (takesTaps(child) && child.contains(Qt.point(inner.x, inner.y)))
                    return true
                if (isOnControl(child, inner.x, inner.y))
                    return true
            }
            return false
        }

        // The first item named `name` under `item` that shows.
        function shown(item, name) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (!child.visible)
                    continue
                if (child.objectName === name && child.width > 0)
                    return child
                const inner = shown(child, name)
                if (inner)
                    return inner
            }
            return null
        }

        function disabledControls(item, found) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (!child.visible || child.width <= 0 || child.height <= 0)
                    continue
                if (!child.enabled && takesTaps(child))
                    found.push(child)
                else
                    disabledControls(child, found)
            }
            return found
        }

        // Whatever of the list lights up or reacts under the pointer.
        function hoveredInList(item, found) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.hovered === true || child.hovering === true)
                    found.push(child)
                hoveredInList(child, found)
            }
            return found
        }

        function test_screensTakeThePointer_data() {
            const Route = Navigation.Route
            return [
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

        function test_screensTakeThePointer(data) {
            const panel = createTemporaryObject(panelComponent, root)
            const navigation = panel.navigation
            navigation.toggleCompanyExpanded(acme)
            for (const [route, id] of data.stack)
                navigation.push(route, id === "acme" ? acme : id === "feed" ? acmeFeed : 0)
            const host = findChild(panel, "routeHost")
            const screen = host.current
            verify(screen, "no screen for " + data.tag)
            tryCompare(screen, "offset", 0)
            waitForRendering(screen)

            const list = findChild(panel, "companies")
            list.contentY = 40
            const keys = navigation.keys
            const expanded = JSON.stringify(navigation.expandedCompanies)
            const stories = JSON.stringify(navigation.expandedStories)
            const stored = databaseText()

            let clicked = 0
            for (let column = 0; column < 5; ++column) {
                for (let row = 0; row < 12; ++row) {
                    const x = 4 + column * (screen.width - 8) / 4
                    const y = 4 + row * (screen.height - 8) / 11
                    mouseMove(screen, x, y)
                    compare(hoveredInList(list, []).length, 0, "hover reached the list at " + x + ", " + y)
                    if (isOnControl(screen, x, y))
                        continue
                    mouseClick(screen, x, y)
                    ++clicked
                    compare(navigation.keys, keys, "a click at " + x + ", " + y + " moved the route")
                }
            }
            verify(clicked > 10, "only " + clicked + " blank points")

            for (const control of disabledControls(screen, [])) {
                mouseClick(control)
                compare(navigation.keys, keys, "a click on the disabled " + control + " moved the route")
            }

            // Last, as the wheel scrolls the screen's own content.
            for (let row = 0; row < 12; ++row)
                mouseWheel(screen, screen.width / 2, 4 + row * (screen.height - 8) / 11, 0, -120)
            compare(list.contentY, 40)
            compare(JSON.stringify(navigation.expandedCompanies), expanded)
            compare(JSON.stringify(navigation.expandedStories), stories)
            compare(databaseText(), stored)
        }

        // The press that closes an open menu goes no further: the outlet
        // row under it keeps its switch.
        function test_menuTakesThePressThatClosesIt() {
            const panel = createTemporaryObject(panelComponent, root)
            panel.navigation.push(Navigation.Route.sources)
            const screen = findChild(panel, "routeHost").current
            tryCompare(screen, "offset", 0)
            const view = Array.from(screen.children).find(each => each instanceof Loader).item
            view.query = "e"
            view.isEditing = true
            waitForRendering(screen)
            const menuButton = shown(screen, "paywallMenu")
            verify(menuButton, "no paywall menu shows")
            menuButton.clicked()
            const menu = Array.from(menuButton.data).find(each => each instanceof Menu)
            tryCompare(menu, "opened", true)
            const stored = databaseText()
            // A point on the rows, well below the menu.
            mouseClick(screen, 40, screen.height - 60)
            tryCompare(menu, "visible", false)
            compare(databaseText(), stored)
            compare(panel.navigation.keys, ["sources"])
        }

        // The add-company form's button is disabled while the domain is not
        // one (it has no dot): a click on it stays on the form.
        function test_disabledAddStaysOnTheForm() {
            const panel = createTemporaryObject(panelComponent, root)
            panel.navigation.push(Navigation.Route.addCompany)
            const screen = findChild(panel, "routeHost").current
            tryCompare(screen, "offset", 0)
            const field = findChild(screen, "domain").field
            field.forceActiveFocus()
            type("acme")
            compare(field.text, "acme")
            const button = findChild(screen, "actionButton")
            verify(!button.enabled)
            mouseClick(button)
            compare(panel.navigation.keys, ["addCompany"])
            compare(PanelFixture.queryText("SELECT count(*) FROM company"), "12")
        }
    }
}
