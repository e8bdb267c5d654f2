import QtQuick
import QtTest
import Pelmor
import PelmorTest

// The panel as a whole: the header follows the route, a route's screen
// slides over the list and away again, a company's screen shows its
// stories in the detail order, and Escape goes back.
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
        name: "PanelView"
        when: windowShown

        function init() {
            PanelFixture.clear()
        }

        function screens(panel) {
            const host = findChild(panel, "routeHost")
            const found = []
            for (let i = 0; i < host.children.length; ++i) {
                if (host.children[i] instanceof RouteScreen)
                    found.push(host.children[i])
            }
            return found
        }

        function test_headerFollowsTheRoute_data() {
            return [
                { tag: "the list", route: "companies", label: "Companies", sort: true, sortLabel: "score" },
                { tag: "a company", route: "company", label: "Back to companies", sort: true, sortLabel: "newest" },
                { tag: "settings", route: "settings", label: "Back to companies", sort: false },
                { tag: "the outlets", route: "sources", label: "Back to companies", sort: false },
            ]
        }

        function test_headerFollowsTheRoute(data) {
            const acme = PanelFixture.addCompany("Acme")
            PanelFixture.reload()
            const panel = createTemporaryObject(panelComponent, root)
            if (data.route === "company")
                panel.navigation.openCompany(acme)
            else if (data.route !== "companies")
                panel.navigation.toggle(Navigation.Route[data.route])
            const bar = findChild(panel, "navigationHeader")
            compare(bar.label, data.label)
            compare(bar.isEmphasised, data.route !== "companies")
            const control = findSort(bar)
            compare(control.visible, data.sort)
            if (data.sort)
                compare(control.label, data.sortLabel)
            // Tapping the header goes back to the list.
            mouseClick(bar, 40, 10)
            compare(panel.navigation.routeKey, "companies")
        }

        // The sort switch on a company's stories changes their order and
        // does not take the header's way back.
        function test_sortingStaysOnTheCompany() {
            const acme = PanelFixture.addCompany("Acme")
            PanelFixture.reload()
            const panel = createTemporaryObject(panelComponent, root)
            panel.navigation.openCompany(acme)
            const control = findSort(findChild(panel, "navigationHeader"))
            mouseClick(control)
            compare(panel.navigation.routeKey, "company-" + acme)
            compare(panel.navigation.detailSort, SortMode.SortMode.alphabetical)
            compare(panel.navigation.sort, SortMode.SortMode.score)
        }

        function findSort(item) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child instanceof SortControl)
                    return child
                const found = findSort(child)
                if (found)
                    return found
            }
            return null
        }

        function test_screensSlideInAndAway() {
            const acme = PanelFixture.addCompany("Acme")
            PanelFixture.addItem(acme, "Acme opens a plant in Ohio", "reuters.com", 10)
            PanelFixture.reload()
            const panel = createTemporaryObject(panelComponent, root)
            compare(screens(panel).length, 0)

            panel.navigation.openCompany(acme)
            let shown = screens(panel)
            compare(shown.length, 1)
            compare(shown[0].routeKey, "company-" + acme)
            compare(shown[0].edge, Qt.RightEdge)
            tryCompare(shown[0], "x", 0)

            panel.navigation.toggle(Navigation.Route.editCompany, acme)
            shown = screens(panel)
            compare(shown.map(screen => screen.routeKey), ["company-" + acme, "edit-" + acme])
            compare(shown[1].edge, Qt.BottomEdge)
            tryCompare(shown[1], "y", 0)
            tryVerify(() => screens(panel).length === 1)

            // Escape goes back a step, then to the list.
            keyClick(Qt.Key_Escape)
            tryVerify(() => screens(panel).length === 1 && screens(panel)[0].routeKey === "company-" + acme)
            keyClick(Qt.Key_Escape)
            tryVerify(() => screens(panel).length === 0)
            compare(panel.navigation.routeKey, "companies")
        }

        function test_aVanishedCompanyShowsNothing() {
            const acme = PanelFixture.addCompany("Acme")
            PanelFixture.reload()
            const panel = createTemporaryObject(panelComponent, root)
            panel.navigation.openCompany(acme)
            tryVerify(() => findChild(panel, "stories") !== null)
            PanelFixture.clear()
            tryVerify(() => findChild(panel, "stories") === null)
            compare(screens(panel).length, 1)
        }
    
        // Everything the keyboard reaches says what it is to assistive
        // technology, on the list with an open company and on a company.
        function test_focusableItemsAreNamed_data() {
            return [{ tag: "list" }, { tag: "company" }]
        }

        function test_focusableItemsAreNamed(data) {
            const acme = PanelFixture.addCompany("Acme")
            PanelFixture.addItem(acme, "Acme opens a plant in Ohio", "reuters.com", 10)
            PanelFixture.addItem(acme, "Acme opens a plant in Ohio", "apnews.com", 12)
            PanelFixture.failFeed(PanelFixture.addFeed(acme, "https://acme.example/feed"))
            PanelFixture.reload()
            const panel = createTemporaryObject(panelComponent, root)
            if (data.tag === "company")
                panel.navigation.openCompany(acme)
            else
                panel.navigation.toggleCompanyExpanded(acme)
            panel.navigation.setStoryExpanded(AppModel.companies[0].stories[0].id, true)
            const screen = findChild(panel, "routeHost").current
            if (screen)
                tryCompare(screen, "offset", 0)
            // The opened story shows its two articles.
            const articles = item => {
                let found = 0
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i]
                    if (child.visible)
                        found += (child instanceof SourceLine ? 1 : 0) + articles(child)
                }
                return found
            }
            tryVerify(() => articles(panel) === 2, 5000, "the opened story's articles are not shown")

            let focusable = 0
            const visit = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i]
                    if (!child.visible)
                        continue
                    if (child.activeFocusOnTab) {
                        ++focusable
                        verify(child.Accessible.name.length > 0, String(child))
                        verify(child.Accessible.role !== Accessible.NoRole, String(child))
                    }
                    visit(child)
                }
            }
            visit(panel)
            verify(focusable > 8, focusable)
        }
    }
}
