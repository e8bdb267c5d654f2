import QtQuick
import QtTest
import Pelmor
import PelmorTest

// The source bar and the displayed sources: how many tiles fit, the "···"
// button, tiles and rows that hide an outlet on the click, and the
// all/none round trip, over a company whose items came from two outlets.
Item {
    id: root

    width: 600
    height: 400

    Component {
        id: barComponent
        SourceBar { }
    }

    Component {
        id: displayedComponent
        DisplayedSourcesView {
            width: 340
            height: 400
        }
    }

    Component {
        id: spyComponent
        SignalSpy { }
    }

    PanelTestCase {
        name: "SourceBar"
        when: windowShown

        property var acme
        // Items from nine outlets, and from three of them.
        property var wide
        property var narrow
        // A company with no items.
        property var quiet

        function company(name, outlets) {
            const id = PanelFixture.addCompany(name)
            outlets.forEach((outlet, i) => PanelFixture.addItem(id, name + " story " + i, outlet, 10 + i))
            return id
        }

        function initTestCase() {
            const acmeId = company("Acme", ["reuters.com", "apnews.com", "apnews.com"])
            const outlets = ["bloomberg.com", "prnewswire.com", "businesswire.com", "globenewswire.com", "cnbc.com",
                             "axios.com", "forbes.com", "fortune.com", "bbc.com"]
            const wideId = company("Wide", outlets)
            const narrowId = company("Narrow", outlets.slice(0, 3))
            const quietId = company("Quiet", [])
            AppModel.reload()
            acme = AppModel.companies.find(each => each.id === acmeId)
            wide = AppModel.companies.find(each => each.id === wideId)
            narrow = AppModel.companies.find(each => each.id === narrowId)
            quiet = AppModel.companies.find(each => each.id === quietId)
        }

        function test_capacity_data() {
            return [
                { tag: "300 wide", width: 300, capacity: 6, more: "3 more carrying news" },
                { tag: "340 wide", width: 340, capacity: 7, more: "2 more carrying news" },
                { tag: "room for all", width: 500, capacity: 11, more: "" },
                { tag: "one tile", width: 104, capacity: 1, more: "8 more carrying news" },
                { tag: "just short of one", width: 103, capacity: 0, more: "9 more carrying news" },
                { tag: "67 wide", width: 67, capacity: 0, more: "9 more carrying news" },
                { tag: "narrower than the fixed part", width: 30, capacity: 0, more: "9 more carrying news" },
                { tag: "no width", width: 0, capacity: 0, more: "9 more carrying news" },
            ]
        }

        function test_capacity(data) {
            const bar = createTemporaryObject(barComponent, root, { width: data.width, scopeCompany: wide })
            compare(bar.capacity, data.capacity)
            compare(findChild(bar, "tiles").count, Math.min(data.capacity, 9))
            const more = findChild(bar, "more")
            compare(more.visible, data.more.length > 0)
            if (data.more.length > 0) {
                compare(more.help, data.more)
                compare(more.Accessible.name, data.more)
            }
        }

        function test_widthChangesRecomputeTheCapacity() {
            const bar = createTemporaryObject(barComponent, root, { width: 300, scopeCompany: wide })
            compare(findChild(bar, "tiles").count, 6)
            bar.width = 400
            compare(findChild(bar, "tiles").count, 8)
        }

        function test_noPublishersNoMore() {
            const bar = createTemporaryObject(barComponent, root, { width: 40, scopeCompany: quiet })
            verify(!findChild(bar, "more").visible)
            verify(findChild(bar, "sourcesButton").visible)
        }

        // The outlets hidden so far, as the model publishes them.
        function hiddenDomains() {
            return AppModel.publishers.filter(p => !p.isShown).map(p => p.domain).sort().join()
        }

        function test_buttonsLeadOn() {
            const bar = createTemporaryObject(barComponent, root, { width: 120, scopeCompany: narrow })
            const sources = createTemporaryObject(spyComponent, root, { target: bar, signalName: "openSources" })
            const displayed = createTemporaryObject(spyComponent, root, { target: bar, signalName: "openDisplayed" })
            click(findChild(bar, "sourcesButton"))
            compare(sources.count, 1)
            click(findChild(bar, "more"))
            compare(displayed.count, 1)
        }

        function test_tileHidesItsOutletOnTheClick() {
            const bar = createTemporaryObject(barComponent, root, { width: 340, scopeCompany: acme })
            compare(findChild(bar, "tiles").count, 2)
            const tile = findChild(bar, "tile:reuters.com")
            click(tile)
            verify(!tile.isShown)
            compare(tile.Accessible.name, "Reuters · reuters.com · 1 item · hidden")
            tryVerify(() => hiddenDomains() === "reuters.com")

            const again = findChild(bar, "tile:reuters.com")
            again.forceActiveFocus()
            keyClick(Qt.Key_Space)
            tryVerify(() => hiddenDomains() === "")
        }

        function test_displayedAllNoneRoundTrip() {
            const everyCompany = createTemporaryObject(displayedComponent, root)
            compare(findChild(everyCompany, "title").text, "SHOWING IN ALL COMPANIES")
            compare(findChild(everyCompany, "counts").text, "11/11")
            const view = createTemporaryObject(displayedComponent, root, { scopeCompany: acme })
            const button = findChild(view, "allOrNone")
            compare(findChild(view, "counts").text, "2/2")
            compare(button.text, "none")

            click(button)
            compare(findChild(view, "counts").text, "0/2")
            compare(button.text, "all")
            tryVerify(() => hiddenDomains() === "apnews.com,reuters.com")
            compare(button.text, "all")

            click(button)
            compare(button.text, "none")
            tryVerify(() => hiddenDomains() === "")
        }

        function test_displayedRowSwitchesAtOnce() {
            const view = createTemporaryObject(displayedComponent, root, { scopeCompany: acme })
            compare(findChild(view, "title").text, "SHOWING IN ACME")
            const row = findChild(view, "row:apnews.com")
            compare(findChild(row, "count").text, "2")
            click(row)
            verify(!row.isShown)
            compare(findChild(view, "counts").text, "1/2")
            tryVerify(() => hiddenDomains() === "apnews.com")
            click(findChild(view, "row:apnews.com"))
            tryVerify(() => hiddenDomains() === "")
        }

        function test_displayedEmptyState() {
            const view = createTemporaryObject(displayedComponent, root, { scopeCompany: quiet })
            verify(findChild(view, "empty").visible)
            verify(!findChild(view, "list").visible)
            compare(findChild(view, "counts").text, "0/0")
        }
    }
}
