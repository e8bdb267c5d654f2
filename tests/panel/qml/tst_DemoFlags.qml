import QtQuick
import QtTest
import Pelmor
import PelmorTest

// The demonstration switches that open the panel on a prepared screen: the
// first switch of the fixed order that is on wins, they act only on an
// empty stack, and they need a company.
TestCase {
    id: test

    name: "DemoFlags"

    readonly property var switches: ["PELMOR_DEMO_DRILLED", "PELMOR_DEMO_SOURCES", "PELMOR_DEMO_ADD_SOURCE",
        "PELMOR_DEMO_DISPLAYED", "PELMOR_DEMO_FAILING", "PELMOR_DEMO_SETTINGS", "PELMOR_DEMO_EDIT",
        "PELMOR_DEMO_FEEDS", "PELMOR_DEMO_EDIT_FEED", "PELMOR_DEMO_ADD_COMPANY", "PELMOR_DEMO_EXPANDED"]

    property var ids: ({})

    Component {
        id: navigationComponent
        Navigation { appModel: AppModel }
    }

    function init() {
        PanelFixture.clear()
        for (const name of switches)
            PanelFixture.setEnvironment(name, "")
    }

    function cleanup() {
        init()
    }

    // Acme (first by name) with a single-outlet story and a story that two
    // outlets carried; Zenith with one story.
    // Without a feed, Aaron, who has neither feeds nor items, comes first.
    function fill(withFeed) {
        if (!withFeed)
            PanelFixture.addCompany("Aaron")
        const acme = PanelFixture.addCompany("Acme")
        if (withFeed)
            ids.feed = PanelFixture.addFeed(acme, "https://acme.example/feed")
        PanelFixture.addItem(acme, "Acme opens a plant in Ohio", "reuters.com", 10)
        PanelFixture.addItem(acme, "Acme recalls its anvils nationwide", "reuters.com", 30)
        PanelFixture.addItem(acme, "Acme recalls its anvils nationwide", "apnews.com", 35)
        const zenith = PanelFixture.addCompany("Zenith")
        PanelFixture.addItem(zenith, "Zenith hires a new chief", "reuters.com", 20)
        PanelFixture.reload()
        ids.acme = acme
    }

    function make() {
        const navigation = createTemporaryObject(navigationComponent, test)
        verify(navigation)
        return navigation
    }

    function expected(keys) {
        return keys.map(key => key.replace("$c", ids.acme).replace("$f", ids.feed))
    }

    function test_opening_data() {
        return [
            { tag: "none", on: [], keys: [] },
            { tag: "drilled", on: ["PELMOR_DEMO_DRILLED"], keys: ["company-$c"] },
            { tag: "sources", on: ["PELMOR_DEMO_SOURCES"], keys: ["sources"] },
            { tag: "add source", on: ["PELMOR_DEMO_ADD_SOURCE"], keys: ["sources", "addSource"] },
            { tag: "displayed", on: ["PELMOR_DEMO_DISPLAYED"], keys: ["displayed"] },
            { tag: "failing", on: ["PELMOR_DEMO_FAILING"], keys: ["failing"] },
            { tag: "settings", on: ["PELMOR_DEMO_SETTINGS"], keys: ["settings"] },
            { tag: "edit", on: ["PELMOR_DEMO_EDIT"], keys: ["company-$c", "edit-$c"] },
            { tag: "feeds", on: ["PELMOR_DEMO_FEEDS"], keys: ["company-$c", "feeds-$c"] },
            { tag: "edit feed", on: ["PELMOR_DEMO_EDIT_FEED"], keys: ["company-$c", "feeds-$c", "editFeed-$f"] },
            { tag: "add company", on: ["PELMOR_DEMO_ADD_COMPANY"], keys: ["addCompany"] },
            { tag: "settings before feeds", on: ["PELMOR_DEMO_FEEDS", "PELMOR_DEMO_SETTINGS"], keys: ["settings"] },
            { tag: "drilled before everything", on: ["PELMOR_DEMO_ADD_COMPANY", "PELMOR_DEMO_DRILLED"],
              keys: ["company-$c"] },
            { tag: "edit before edit feed", on: ["PELMOR_DEMO_EDIT_FEED", "PELMOR_DEMO_EDIT"],
              keys: ["company-$c", "edit-$c"] },
            { tag: "a value other than 1 is off", on: [["PELMOR_DEMO_SETTINGS", "true"]], keys: [] },
            { tag: "edit feed without a feed opens nothing", on: ["PELMOR_DEMO_EDIT_FEED"], noFeed: true, keys: [] },
            { tag: "without a feed the next switch acts", on: ["PELMOR_DEMO_EDIT_FEED", "PELMOR_DEMO_ADD_COMPANY"],
              noFeed: true, keys: ["addCompany"] },
        ]
    }

    function test_opening(data) {
        fill(!data.noFeed)
        for (const each of data.on) {
            if (Array.isArray(each))
                PanelFixture.setEnvironment(each[0], each[1])
            else
                PanelFixture.setEnvironment(each, "1")
        }
        const navigation = make()
        navigation.applyDemoFlags()
        compare(navigation.keys, expected(data.keys))
    }

    function test_needsACompany() {
        PanelFixture.setEnvironment("PELMOR_DEMO_SETTINGS", "1")
        PanelFixture.setEnvironment("PELMOR_DEMO_EXPANDED", "1")
        const navigation = make()
        navigation.applyDemoFlags()
        compare(navigation.keys, [])
        compare(navigation.expandedCompanies, [])
    }

    function test_actsOnlyOnAnEmptyStack() {
        fill(true)
        PanelFixture.setEnvironment("PELMOR_DEMO_SETTINGS", "1")
        const navigation = make()
        navigation.toggle(Navigation.Route.sources)
        navigation.applyDemoFlags()
        compare(navigation.keys, ["sources"])
    }

    // Which story a switch opens: the first story of the first company that
    // more than one outlet carried, else its first story.
    function test_expansion_data() {
        return [
            { tag: "expanded", on: ["PELMOR_DEMO_EXPANDED"], company: true, story: "Acme recalls its anvils nationwide" },
            { tag: "drilled", on: ["PELMOR_DEMO_DRILLED"], company: false, story: "Acme recalls its anvils nationwide" },
            { tag: "single outlets give the first story", on: ["PELMOR_DEMO_EXPANDED"], single: true, company: true,
              story: "Acme opens a plant in Ohio" },
            { tag: "an open company is kept", on: ["PELMOR_DEMO_EXPANDED"], open: true, company: false,
              story: "Acme recalls its anvils nationwide" },
            { tag: "an open story is kept", on: ["PELMOR_DEMO_EXPANDED"], openStory: true, company: true,
              story: "elsewhere" },
            { tag: "other switches open no rows", on: ["PELMOR_DEMO_SETTINGS"], company: false, story: "" },
        ]
    }

    function test_expansion(data) {
        if (data.single) {
            const acme = PanelFixture.addCompany("Acme")
            PanelFixture.addItem(acme, "Acme opens a plant in Ohio", "reuters.com", 10)
            PanelFixture.addItem(acme, "Acme recalls its anvils nationwide", "reuters.com", 30)
            PanelFixture.reload()
        } else {
            fill(true)
        }
        for (const each of data.on)
            PanelFixture.setEnvironment(each, "1")
        const navigation = make()
        if (data.open)
            navigation.toggleCompanyExpanded(999)
        if (data.openStory)
            navigation.setStoryExpanded("elsewhere", true)
        navigation.applyDemoFlags()

        const first = AppModel.companies[0]
        compare(navigation.expandedCompanies.includes(first.id), data.company)
        const titles = navigation.expandedStories.map(id => first.stories.find(story => story.id === id)?.title ?? id)
        compare(titles, data.story === "" ? [] : [data.story])
    }
}
