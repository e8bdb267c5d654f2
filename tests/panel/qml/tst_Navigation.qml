import QtQuick
import QtTest
import Pelmor
import PelmorTest

// The panel's route stack: which routes go on top and which start afresh,
// the failing-feeds view that follows the pointer, the company a route is
// about, and the demonstration switches that open screens.
TestCase {
    id: test

    name: "Navigation"

    Component {
        id: navigationComponent
        Navigation { appModel: AppModel }
    }

    function make() {
        const navigation = createTemporaryObject(navigationComponent, test)
        verify(navigation)
        return navigation
    }

    function init() {
        PanelFixture.clear()
    }

    // Steps are [route name, id] pairs toggled in turn, or the names of the
    // other operations.
    function run(navigation, steps) {
        for (const step of steps) {
            if (Array.isArray(step))
                navigation.toggle(Navigation.Route[step[0]], step[1] ?? 0)
            else
                navigation[step]()
        }
    }

    function test_toggle_data() {
        return [
            { tag: "a company from the list", steps: [["company", 1]], keys: ["company-1"] },
            { tag: "the same company again goes back", steps: [["company", 1], ["company", 1]], keys: [] },
            { tag: "another company replaces the first", steps: [["company", 1], ["company", 2]], keys: ["company-2"] },
            { tag: "feeds go on top of the company", steps: [["company", 1], ["feeds", 1]], keys: ["company-1", "feeds-1"] },
            { tag: "a feed's form goes on top of the feeds", steps: [["company", 1], ["feeds", 1], ["editFeed", 4]],
              keys: ["company-1", "feeds-1", "editFeed-4"] },
            { tag: "the edit form goes on top", steps: [["company", 1], ["editCompany", 1]], keys: ["company-1", "edit-1"] },
            { tag: "the feeds again return to the stories", steps: [["company", 1], ["feeds", 1], ["feeds", 1]],
              keys: ["company-1"] },
            { tag: "the outlet list from a feed list starts afresh", steps: [["company", 1], ["feeds", 1], ["sources"]],
              keys: ["sources"] },
            { tag: "the add-outlet form goes on top of the outlets", steps: [["sources"], ["addSource"]],
              keys: ["sources", "addSource"] },
            { tag: "settings replace a company", steps: [["company", 1], ["settings"]], keys: ["settings"] },
            { tag: "settings twice close them", steps: [["settings"], ["settings"]], keys: [] },
            { tag: "the add-company form", steps: [["addCompany"]], keys: ["addCompany"] },
            { tag: "the list on the list stays", steps: [["companies"]], keys: [] },
            { tag: "pop leaves the lower screen", steps: [["company", 1], ["feeds", 1], "pop"], keys: ["company-1"] },
            { tag: "pop on the list does nothing", steps: ["pop"], keys: [] },
            { tag: "back to companies empties the stack", steps: [["company", 1], ["feeds", 1], "backToCompanies"],
              keys: [] },
            { tag: "the failing view replaces everything", steps: [["company", 1], ["feeds", 1], "showFailing"],
              keys: ["failing"] },
        ]
    }

    function test_toggle(data) {
        const navigation = make()
        run(navigation, data.steps)
        compare(navigation.keys, data.keys)
        compare(navigation.routeKey, data.keys.length > 0 ? data.keys[data.keys.length - 1] : "companies")
    }

    function test_openingACompanyStartsNewestFirst() {
        const navigation = make()
        navigation.detailSort = SortMode.SortMode.alphabetical
        navigation.openCompany(7)
        compare(navigation.keys, ["company-7"])
        compare(navigation.detailSort, SortMode.SortMode.newest)
    }

    // The pointer over the footer's failing count ("footer") or over the
    // failing-feeds view ("view"), or away from both ("away"); "wait" waits
    // until no close is pending; other names toggle that route.
    function test_failingFollowsThePointer_data() {
        return [
            { tag: "entering the count opens the view", steps: ["footer"], route: "failing" },
            { tag: "leaving closes it after the delay", steps: ["footer", "away", "wait"], route: "companies" },
            { tag: "it stays open until the delay passes", steps: ["footer", "away"], route: "failing" },
            { tag: "moving into the view keeps it open", steps: ["footer", "away", "view", "wait"], route: "failing" },
            { tag: "leaving the view closes it", steps: ["footer", "away", "view", "away", "wait"], route: "companies" },
            { tag: "another screen opened meanwhile stays", steps: ["footer", "away", "settings", "wait"],
              route: "settings" },
            { tag: "closing leaves the list, not the company", steps: ["company", "footer", "away", "wait"],
              route: "companies" },
        ]
    }

    function test_failingFollowsThePointer(data) {
        const navigation = make()
        compare(navigation.failingCloseDelay, 350)
        navigation.failingCloseDelay = 150
        for (const step of data.steps) {
            switch (step) {
            case "footer":
            case "view":
                navigation.hoverFailing(true)
                break
            case "away":
                navigation.hoverFailing(false)
                break
            case "wait":
                tryCompare(navigation, "failingClosePending", false)
                break
            default:
                navigation.toggle(Navigation.Route[step], 1)
            }
        }
        compare(navigation.routeKey.replace(/-.*/, ""), data.route)
    }

    function test_drilledCompany() {
        const acme = PanelFixture.addCompany("Acme")
        const feed = PanelFixture.addFeed(acme, "https://acme.example/feed")
        PanelFixture.reload()
        const navigation = make()
        compare(navigation.isDrilled, false)

        const cases = [
            { steps: [["company", acme]], drilled: "Acme", available: true },
            { steps: [["feeds", acme]], drilled: "Acme", available: true },
            { steps: [["editFeed", feed]], drilled: "Acme", available: true },
            { steps: [["settings"]], drilled: "", available: true },
            { steps: [["company", acme + 1000]], drilled: "", available: false },
            { steps: [["editFeed", feed + 1000]], drilled: "", available: false },
        ]
        for (const each of cases) {
            navigation.backToCompanies()
            run(navigation, each.steps)
            compare(navigation.isDrilled, each.drilled !== "", JSON.stringify(each.steps))
            compare(navigation.isDrilled ? AppModel.companyName(navigation.drilledId) : "", each.drilled)
            compare(navigation.routeAvailable, each.available, JSON.stringify(each.steps))
        }

        // A company that goes away leaves its route with nothing to show.
        navigation.backToCompanies()
        navigation.toggle(Navigation.Route.company, acme)
        PanelFixture.clear()
        compare(navigation.isDrilled, false)
        compare(navigation.routeAvailable, false)
        compare(navigation.keys, ["company-" + acme])
    }

    function test_expansion() {
        const navigation = make()
        navigation.toggleCompanyExpanded(3)
        navigation.toggleCompanyExpanded(4)
        navigation.toggleCompanyExpanded(3)
        compare(navigation.expandedCompanies, [4])
        navigation.setStoryExpanded("1-a-2", true)
        navigation.setStoryExpanded("1-a-2", true)
        compare(navigation.expandedStories, ["1-a-2"])
        navigation.setStoryExpanded("1-a-2", false)
        compare(navigation.expandedStories, [])
    }
}
