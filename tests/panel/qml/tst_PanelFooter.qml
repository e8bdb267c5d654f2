import QtQuick
import QtTest
import Pelmor
import PelmorTest

// The footer's texts and tooltips, for all companies and for one, with and
// without failing feeds; its failing count follows the pointer.
Item {
    id: root

    width: 340
    height: 40

    Component {
        id: footerComponent
        PanelFooter {
            width: 340
        }
    }

    Component {
        id: hoverSpy
        SignalSpy { signalName: "hoverFailing" }
    }

    PanelTestCase {
        name: "PanelFooter"
        when: windowShown

        readonly property color amber: Qt.rgba(214 / 255, 154 / 255, 56 / 255, 1)
        readonly property color green: Qt.rgba(79 / 255, 168 / 255, 106 / 255, 1)

        // Acme with two feeds, one of them failing; Zenith with one.
        function initTestCase() {
            PanelFixture.clear()
            const acme = PanelFixture.addCompany("Acme")
            PanelFixture.addFeed(acme, "https://acme.example/a")
            PanelFixture.failFeed(PanelFixture.addFeed(acme, "https://acme.example/b"))
            const zenith = PanelFixture.addCompany("Zenith")
            PanelFixture.addFeed(zenith, "https://zenith.example/a")
            PanelFixture.reload()
        }

        function test_texts_data() {
            return [
                { tag: "all companies", company: "", summary: "2 companies · 3 feeds",
                  summaryHelp: "3 feed URLs polled across 2 companies", failing: "· 1 failing", dot: "amber" },
                { tag: "a company with a failing feed", company: "Acme", summary: "2 feeds · edit",
                  summaryHelp: "2 feed URLs polled for Acme", failing: "· 1 failing", dot: "amber" },
                { tag: "a company without", company: "Zenith", summary: "1 feed · edit",
                  summaryHelp: "1 feed URL polled for Zenith", failing: "", dot: "green" },
            ]
        }

        function test_texts(data) {
            const company = AppModel.companies.find(each => each.name === data.company)
            const footer = createTemporaryObject(footerComponent, root, { companyId: company ? company.id : 0 })
            compare(findChild(footer, "summary").text, data.summary)
            compare(findChild(footer, "summary").help, data.summaryHelp)
            compare(findChild(footer, "summary").clickable, data.company !== "")
            const failing = findChild(footer, "failing")
            compare(failing.visible, data.failing !== "")
            if (data.failing !== "") {
                compare(failing.text, data.failing)
                compare(failing.help, "What is failing, and why")
            }
            compare(findChild(footer, "statusDot").color, data.dot === "amber" ? amber : green)
            // No scan has run or is scheduled in the tests.
            compare(findChild(footer, "nextScan").text, "—")
            compare(findChild(footer, "nextScan").help, "Not scanned yet · every " + Preferences.scanIntervalMinutes + "m")
        }

        // The footer asks for its company by id, again on every change.
        function test_aCompanysCountsFollowTheModel() {
            const zenith = AppModel.companies.find(each => each.name === "Zenith").id
            const footer = createTemporaryObject(footerComponent, root, { companyId: zenith })
            compare(findChild(footer, "summary").text, "1 feed · edit")
            const feed = PanelFixture.addFeed(zenith, "https://zenith.example/b")
            PanelFixture.reload()
            compare(findChild(footer, "summary").text, "2 feeds · edit")
            PanelFixture.execute("DELETE FROM source WHERE id = " + feed)
            PanelFixture.reload()
            compare(findChild(footer, "summary").text, "1 feed · edit")
        }

        function test_failingFollowsThePointer() {
            const footer = createTemporaryObject(footerComponent, root, {})
            const spy = createTemporaryObject(hoverSpy, root, { target: footer })
            const failing = findChild(footer, "failing")
            mouseMove(failing, 3, 3)
            tryCompare(spy, "count", 1)
            compare(spy.signalArguments[0][0], true)
            mouseMove(root, 2, 38)
            tryCompare(spy, "count", 2)
            compare(spy.signalArguments[1][0], false)
        }

        // However long the counts, the gear and the next-scan text stay whole
        // inside the window; the summary gives way first, then the failing count.
        function test_narrowWidths_data() {
            return [
                { tag: "320, four digits", width: 320, companies: 1234, feeds: 5678, failing: 910 },
                { tag: "340, four digits", width: 340, companies: 1234, feeds: 5678, failing: 910 },
                { tag: "340, the usual counts", width: 340, companies: 6, feeds: 18, failing: 3 },
                { tag: "560, four digits", width: 560, companies: 1234, feeds: 5678, failing: 910 },
                { tag: "320, no failing", width: 320, companies: 1234, feeds: 5678, failing: 0 },
            ]
        }

        function test_narrowWidths(data) {
            const next = new Date(2026, 0, 1, 7, 1)
            const footer = createTemporaryObject(footerComponent, root, {
                width: data.width, companyCount: data.companies, feedCount: data.feeds,
                failing: data.failing, nextScan: next })
            let opened = 0
            footer.openSettings.connect(() => ++opened)
            waitForRendering(footer)

            const button = findChild(footer, "settings")
            const gear = button.mapToItem(footer, 0, 0)
            verify(gear.x >= 0 && gear.x + button.width <= data.width, "the gear lies at " + gear.x)
            mouseClick(button)
            compare(opened, 1)

            const nextScan = findChild(footer, "nextScan")
            compare(nextScan.text, "next 07:01")
            verify(!nextScan.truncated, "the next-scan text is cut")
            verify(nextScan.mapToItem(footer, nextScan.width, 0).x <= gear.x)

            const summary = findChild(footer, "summary")
            const failing = findChild(footer, "failing")
            const failingEnd = failing.visible ? failing.mapToItem(footer, failing.width, 0).x : 0
            verify(summary.mapToItem(footer, summary.width, 0).x <= nextScan.mapToItem(footer, 0, 0).x)
            verify(failingEnd <= nextScan.mapToItem(footer, 0, 0).x)
            // The failing count keeps its text while the summary still has room to give.
            if (summary.width > 0)
                verify(!failing.truncated)
        }

        // The summary of a company opens its feeds; the gear opens the settings.
        function test_pressables_data() {
            const rows = []
            for (const input of ["click", "space", "press"]) {
                rows.push({ tag: "summary, " + input, company: "Acme", control: "summary", name: "2 feeds · edit",
                            opens: "openFeeds", input: input })
                rows.push({ tag: "settings, " + input, company: "", control: "settings", name: "Settings",
                            opens: "openSettings", input: input })
            }
            return rows
        }

        function test_pressables(data) {
            const company = AppModel.companies.find(each => each.name === data.company)
            const footer = createTemporaryObject(footerComponent, root, { companyId: company ? company.id : 0 })
            let opened = 0
            footer[data.opens].connect(() => ++opened)
            const control = findChild(footer, data.control)
            verify(control.Accessible.name.includes(data.name), control.Accessible.name)
            operate(control, data.input)
            compare(opened, 1)
        }
    }
}
