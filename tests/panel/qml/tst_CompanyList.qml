import QtQuick
import QtTest
import Pelmor
import PelmorTest

// The company list: its three orders and the sort switch that cycles them,
// the open row's preview of three stories and its "more" row, placeholder
// rows while a company is first read, and rows that survive a reload.
Item {
    id: root

    width: 340
    height: 700

    Component {
        id: listComponent

        CompanyList {
            anchors.fill: parent
            navigation: Navigation { appModel: AppModel }
        }
    }

    Component {
        id: accordionComponent

        CompanyAccordion {
            width: 340
            navigation: Navigation { appModel: AppModel }
            name: "Acme"
            tint: "teal"
            logoPath: ""
            severity: Severity.Severity.notable
            feedsReading: -1
            storyCount: 0
            isOpen: false
        }
    }

    TestCase {
        name: "CompanyList"
        when: windowShown

        function init() {
            PanelFixture.clear()
        }

        readonly property var headlines: ["opens a plant in Ohio", "signs a merger with a rival",
            "hires a chief scientist", "loses a court appeal", "raises prices on steel", "wins a defence contract"]

        // A company with `count` stories, each from one outlet, one item
        // each, the first `high` ones grave.
        function addCompany(name, count, minutesAgo, high) {
            const id = PanelFixture.addCompany(name)
            for (let i = 0; i < count; ++i)
                PanelFixture.addItem(id, name + " " + headlines[i], "reuters.com", minutesAgo + i,
                                     i < (high ?? 0) ? "high" : "routine")
            return id
        }

        function rows(view, type) {
            const found = []
            const visit = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i]
                    if (child.visible && child instanceof type)
                        found.push(child)
                    visit(child)
                }
            }
            visit(view)
            return found
        }

        // The company's row in a list over the model.
        function listRow(id) {
            const view = findChild(createTemporaryObject(listComponent, root), "companies")
            view.forceLayout()
            return rows(view.contentItem, CompanyAccordion).find(row => row.companyId === id)
        }

        function companyNames(list) {
            const view = findChild(list, "companies")
            view.forceLayout()
            return rows(view.contentItem, CompanyAccordion).sort((a, b) => a.y - b.y).map(row => row.name)
        }

        // Acme and Zenith tie on severity and story count; beta begins with
        // a lower-case letter; Crest has nothing in view.
        function test_orders_data() {
            return [
                { tag: "score: grave first, ties keep the model's order", presses: 0, label: "score",
                  names: ["beta", "Acme", "Zenith", "Crest"] },
                { tag: "newest", presses: 1, label: "newest", names: ["Zenith", "Acme", "beta", "Crest"] },
                { tag: "a–z: upper case before lower case", presses: 2, label: "a–z",
                  names: ["Acme", "Crest", "Zenith", "beta"] },
                { tag: "three presses return to score", presses: 3, label: "score",
                  names: ["beta", "Acme", "Zenith", "Crest"] },
            ]
        }

        function test_orders(data) {
            addCompany("Acme", 2, 30)
            addCompany("Zenith", 2, 10)
            addCompany("beta", 1, 60, 1)
            PanelFixture.addCompany("Crest")
            PanelFixture.reload()

            const list = createTemporaryObject(listComponent, root)
            const control = createTemporaryObject(sortComponent, root, { navigation: list.navigation })
            for (let i = 0; i < data.presses; ++i)
                mouseClick(control)
            compare(control.label, data.label)
            compare(list.navigation.sort, [SortMode.SortMode.score, SortMode.SortMode.newest,
                                           SortMode.SortMode.alphabetical][data.presses % 3])
            compare(companyNames(list), data.names)
        }

        Component {
            id: sortComponent

            SortControl {
                property Navigation navigation
                mode: navigation ? navigation.sort : SortMode.SortMode.score
                onPicked: next => navigation.sort = next
            }
        }

        function test_preview_data() {
            return [
                { tag: "one story", stories: 1, shown: 1, more: "" },
                { tag: "three stories, no more row", stories: 3, shown: 3, more: "" },
                { tag: "four stories", stories: 4, shown: 3, more: "1 more" },
                { tag: "five stories", stories: 5, shown: 3, more: "2 more" },
            ]
        }

        function test_preview(data) {
            const id = addCompany("Acme", data.stories, 5)
            PanelFixture.reload()
            const row = listRow(id)
            compare(rows(row, StoryBranch).length, 0)
            row.navigation.toggleCompanyExpanded(id)
            tryVerify(() => rows(row, StoryBranch).length === data.shown)
            const more = findChild(row, "moreRow")
            compare(more.visible, data.more !== "")
            if (data.more !== "") {
                compare(findChild(row, "moreText").text, data.more)
                more.Accessible.pressAction()
                compare(row.navigation.keys, ["company-" + id])
            }
        }

        function test_populating_data() {
            return [
                { tag: "closed", open: false },
                { tag: "open", open: true },
            ]
        }

        function test_populating(data) {
            const id = addCompany("Acme", 4, 5)
            PanelFixture.reload()
            const row = createTemporaryObject(accordionComponent, root,
                                              { companyId: id, storyCount: 4, feedsReading: 4, isOpen: data.open })
            compare(findChild(row, "skeleton").visible, true)
            // Once laid out, three placeholder rows.
            tryCompare(findChild(row, "skeleton"), "height", 3 * 24)
            compare(findChild(row, "preview").active, false)
            compare(rows(row, StoryBranch).length, 0)
            compare(findChild(row, "count").visible, false)
            compare(findChild(row, "countGroup").help, "Reading 4 feeds")
        }

        function test_countHelp_data() {
            return [
                { tag: "singular", count: 1, help: "1 story — open Acme" },
                { tag: "plural", count: 2, help: "2 stories — open Acme" },
                { tag: "none", count: 0, help: "0 stories — open Acme" },
            ]
        }

        function test_countHelp(data) {
            const row = createTemporaryObject(accordionComponent, root, { companyId: 1, storyCount: data.count })
            compare(findChild(row, "countGroup").help, data.help)
            compare(findChild(row, "tile").help, "Open Acme")
        }

        function test_opening_data() {
            return [
                { tag: "the tile opens the company", part: "tile", keys: ["company-$"], expanded: false },
                { tag: "the count opens the company", part: "countGroup", keys: ["company-$"], expanded: false },
                { tag: "the name opens the row", part: "nameGroup", keys: [], expanded: true },
            ]
        }

        function test_opening(data) {
            const id = addCompany("Acme", 2, 5)
            PanelFixture.reload()
            const row = listRow(id)
            row.navigation.detailSort = SortMode.SortMode.score
            mouseClick(findChild(row, data.part))
            compare(row.navigation.keys, data.keys.map(key => key.replace("$", id)))
            compare(row.isOpen, data.expanded)
            if (data.keys.length > 0)
                compare(row.navigation.detailSort, SortMode.SortMode.newest)
        }

        // A reload keeps the rows, their open state and the scroll position.
        function test_reloadUpdatesInPlace() {
            for (let i = 0; i < 12; ++i)
                addCompany("Company " + String.fromCharCode(65 + i), 2, 5 + i)
            PanelFixture.reload()
            const list = createTemporaryObject(listComponent, root)
            const view = findChild(list, "companies")
            const first = AppModel.companies[0].id
            list.navigation.toggleCompanyExpanded(first)
            view.contentY = 120
            const before = rows(view.contentItem, CompanyAccordion)
            const count = before.find(row => row.companyId === first)

            PanelFixture.addItem(first, "A fresh story arrives today", "reuters.com", 1)
            PanelFixture.reload()

            const after = rows(view.contentItem, CompanyAccordion)
            verify(after.includes(count))
            compare(count.storyCount, 3)
            compare(count.isOpen, true)
            compare(view.contentY, 120)
        }

        // The severity mark's hide action hides the story's items through
        // the model; a story row opens its source lines only with two hits.
        function test_storyRows() {
            const id = PanelFixture.addCompany("Acme")
            PanelFixture.addItem(id, "Acme opens a plant in Ohio", "reuters.com", 5)
            PanelFixture.addItem(id, "Acme opens a plant in Ohio", "apnews.com", 6)
            PanelFixture.addItem(id, "Acme loses a court appeal", "reuters.com", 50)
            PanelFixture.reload()
            const row = listRow(id)
            row.navigation.toggleCompanyExpanded(id)
            tryVerify(() => rows(row, StoryBranch).length === 2)

            const [plant, appeal] = rows(row, StoryBranch).sort((a, b) => a.y - b.y)
            compare(rows(plant, Twisty)[0].isLeaf, false)
            compare(rows(appeal, Twisty)[0].isLeaf, true)
            mouseClick(rows(plant, Twisty)[0])
            compare(row.navigation.expandedStories, [plant.storyId])
            tryVerify(() => rows(plant, SourceLine).length === 2)

            rows(appeal, SeverityDot)[0].Accessible.pressAction()
            tryVerify(() => rows(row, StoryBranch).length === 1)
            compare(AppModel.companies[0].stories.length, 1)
            compare(AppModel.hiddenItemCount(), 1)
        }

        function test_emptyList() {
            PanelFixture.reload()
            const list = createTemporaryObject(listComponent, root)
            compare(list.count, 0)
            compare(rows(list, EmptyCompanies).length, 1)
            compare(rows(list, AddCompanyRow).length, 1)
        }
    }
}
