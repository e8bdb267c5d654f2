import QtQuick
import QtTest
import Pelmor
import PelmorTest

// The outlet list over the seeded catalog and rows each test adds: search,
// sorting, categories and their coverage, switches that answer at once, the
// paywalled strip, the learning panel and editing.
Item {
    id: root

    width: 340
    height: 700

    Component {
        id: viewComponent
        SourcesView {
            width: 340
            height: 700
        }
    }

    Component {
        id: spyComponent
        SignalSpy { }
    }

    PanelTestCase {
        name: "SourcesView"
        when: windowShown

        readonly property int uncategorised: SourceCategory.SourceCategory.uncategorised
        readonly property int trade: SourceCategory.SourceCategory.trade
        readonly property int wire: SourceCategory.SourceCategory.wire

        function addOutlets(rows) {
            PanelFixture.execute(rows.map(row =>
                "INSERT INTO catalog (domain, name, category, enabled, isCustom, paywall) VALUES ('"
                + row.domain + "', '" + (row.name ?? row.domain) + "', '" + row.category + "', "
                + (row.enabled ? 1 : 0) + ", 0, '" + (row.paywall ?? "none") + "');").join("\n"))
            AppModel.reload()
        }

        function catalogRow(domain) {
            return AppModel.catalog.find(record => record.domain === domain)
        }

        // The list's item of the outlet (a row slot), or of the category (its
        // header); delegates are not children of the list.
        function listed(view, test) {
            findChild(view, "list").forceLayout()
            const items = findChild(view, "list").contentItem.children
            for (let i = 0; i < items.length; ++i) {
                if (test(items[i]))
                    return items[i]
            }
            return null
        }

        function slot(view, domain) {
            return listed(view, item => item.objectName === "slot:" + domain)
        }

        function row(view, domain) {
            return findChild(slot(view, domain), "row:" + domain)
        }

        function header(view, category) {
            // Section headers out of use stay in a cache, hidden.
            return listed(view, item => item.coverage !== undefined && item.category === category && item.visible)
        }

        // The labels of the listed rows, in list order.
        function labels(view) {
            const list = findChild(view, "list")
            const rows = []
            for (let i = 0; i < list.count; ++i) {
                list.positionViewAtIndex(i, 0)
                rows.push(list.itemAtIndex(i).label)
            }
            return rows
        }

        function test_sortIgnoresCaseAndKeepsEqualNamesInOrder() {
            addOutlets([
                { domain: "zz-g.example", name: "ZZgamma", category: "Trade" },
                { domain: "zz-b.example", name: "zzbeta", category: "Trade" },
                { domain: "zz-a2.example", name: "zzalpha", category: "Trade" },
                { domain: "zz-a1.example", name: "zzAlpha", category: "Trade" },
            ])
            const view = createTemporaryObject(viewComponent, root)
            view.query = "ZZ"
            // The catalog comes ordered bytewise: "zzAlpha" before "zzalpha".
            compare(labels(view), ["zzAlpha", "zzalpha", "zzbeta", "ZZgamma"])
        }

        function test_searchOpensMatchesAndRestoresTheOpenState() {
            addOutlets([{ domain: "tabloid.example", name: "Tabloid", category: "Tabloids" }])
            const view = createTemporaryObject(viewComponent, root)
            view.toggle(uncategorised)
            verify(view.isExpanded(uncategorised))
            verify(!view.isExpanded(wire))
            // A text that names no category is listed as uncategorised.
            compare(slot(view, "tabloid.example").category, uncategorised)
            verify(slot(view, "tabloid.example").height > 0)

            click(findChild(view, "search"))
            type("REUTERS")
            compare(view.query, "REUTERS")
            const listed = findChild(view, "list")
            listed.forceLayout()
            verify(listed.count >= 1)
            for (let i = 0; i < listed.count; ++i) {
                const item = listed.itemAtIndex(i)
                verify((item.label + " " + item.domain).toLowerCase().includes("reuters"), item.label)
            }
            // Categories without matches are gone, header included.
            compare(header(view, uncategorised), null)
            verify(header(view, wire) !== null)
            verify(view.isExpanded(wire))
            tryVerify(() => slot(view, "reuters.com").height === 22)

            // A header tapped during a search changes nothing visible yet.
            click(findChild(header(view, wire), "disclosure"))
            verify(view.isExpanded(wire))

            click(findChild(view, "search"))
            findChild(view, "search").selectAll()
            keyClick(Qt.Key_Delete)
            compare(view.query, "")
            verify(view.isExpanded(uncategorised))
            verify(view.isExpanded(wire))
            verify(!view.isExpanded(trade))
        }

        function test_coverageSegments() {
            addOutlets([1, 2, 3, 4, 5].map(n => ({ domain: "cov" + n + ".example", category: "Uncategorised",
                                                    enabled: n <= 3 })))
            const view = createTemporaryObject(viewComponent, root)
            view.query = "cov"
            const top = header(view, uncategorised)
            compare(findChild(top, "counts").text, "3/5")
            compare(top.coverage, "some")

            click(findChild(top, "all"))
            // Every switch of the category moves before the write.
            compare(top.coverage, "all")
            verify(row(view, "cov5.example").isOn)
            tryCompare(top, "enabledCount", 5)
            compare(AppModel.catalog.filter(r => r.domain.startsWith("cov") && r.enabled).length, 5)

            // "some" only shows a mixed category: choosing it writes nothing.
            // The switches write to the store as they are chosen, so a write
            // would be there at once.
            const stored = () => PanelFixture.queryText("SELECT domain || ' ' || enabled FROM catalog ORDER BY domain")
            const before = stored()
            click(findChild(top, "some"))
            compare(stored(), before)
            compare(top.coverage, "all")

            click(findChild(top, "none"))
            tryCompare(top, "enabledCount", 0)
            compare(top.coverage, "none")
        }

        function test_outletSwitchAnswersAtOnce() {
            addOutlets([{ domain: "switch.example", name: "Switch", category: "Trade", enabled: false }])
            const view = createTemporaryObject(viewComponent, root)
            view.query = "switch.example"
            const row = this.row(view, "switch.example")
            tryVerify(() => row.height > 0 && row.width > 0)
            click(row)
            verify(row.isOn)
            tryVerify(() => catalogRow("switch.example").enabled)
            verify(row.isOn)

            // By keyboard too.
            row.forceActiveFocus()
            keyClick(Qt.Key_Space)
            verify(!row.isOn)
            tryVerify(() => !catalogRow("switch.example").enabled)
            compare(row.Accessible.name, "Switch")
        }

        function test_paywallStrip() {
            PanelFixture.execute("UPDATE catalog SET paywall = 'none'")
            AppModel.reload()
            const view = createTemporaryObject(viewComponent, root)
            const strip = findChild(view, "paywallStrip")
            compare(strip.visible, false)

            addOutlets([
                { domain: "pay1.example", category: "National", paywall: "hard", enabled: true },
                { domain: "pay2.example", category: "National", paywall: "metered" },
                { domain: "pay3.example", category: "National", paywall: "hard" },
            ])
            compare(strip.visible, true)
            compare(findChild(strip, "counts").text, "1/3")
            verify(!findChild(strip, "off").isCurrent)
            verify(!findChild(strip, "on").isCurrent)

            verify(!findChild(strip, "explanation").visible)
            click(findChild(strip, "explain"))
            verify(findChild(strip, "explanation").visible)

            click(findChild(strip, "on"))
            verify(findChild(strip, "on").isCurrent)
            tryVerify(() => AppModel.paywalledCoverage.on === 3)
            click(findChild(strip, "off"))
            verify(findChild(strip, "off").isCurrent)
            tryVerify(() => AppModel.paywalledCoverage.on === 0)
        }

        function test_learningPanel() {
            PanelFixture.execute("UPDATE catalog SET enabled = 1 WHERE category = 'Uncategorised'")
            AppModel.reload()
            const view = createTemporaryObject(viewComponent, root)
            verify(!findChild(view, "learningPanel").visible)
            click(findChild(view, "edit"))
            compare(findChild(view, "edit").text, "Done")
            const panel = findChild(view, "learningPanel")
            tryCompare(panel, "reveal", 1)

            compare(findChild(panel, "clearableText").text, "0 collected outlets are switched off")
            verify(!findChild(panel, "clear").visible)

            addOutlets([{ domain: "learned1.example", category: "Uncategorised" },
                        { domain: "learned2.example", category: "Uncategorised" }])
            compare(findChild(panel, "clearableText").text, "2 collected outlets are switched off")
            click(findChild(panel, "clear"))
            compare(findChild(panel, "clearableText").text, "Remove 2 for good?")
            click(findChild(panel, "cancel"))
            verify(catalogRow("learned1.example") !== undefined)

            click(findChild(panel, "clear"))
            click(findChild(panel, "remove"))
            tryVerify(() => catalogRow("learned1.example") === undefined)
            compare(findChild(panel, "clearableText").text, "0 collected outlets are switched off")

            const policy = findChild(panel, "policy" + LearnSources.LearnSources.addDisabled)
            click(policy)
            compare(Preferences.learnSources, LearnSources.LearnSources.addDisabled)
            compare(findChild(panel, "policyHelp").text,
                    "New outlets are collected but stay off until you say otherwise. You see less, and you decide what the list becomes.")
        }

        function test_editingSwapsBadgesForMenus() {
            addOutlets([{ domain: "edit.example", name: "Edit Daily", category: "Trade", paywall: "metered" }])
            const view = createTemporaryObject(viewComponent, root)
            view.query = "edit.example"
            const row = this.row(view, "edit.example")
            verify(findChild(row, "badge").visible)
            verify(findChild(row, "domain").visible)
            verify(!findChild(row, "paywallMenu").visible)

            view.isEditing = true
            verify(!findChild(row, "badge").visible)
            verify(!findChild(row, "domain").visible)
            const menu = findChild(row, "paywallMenu")
            verify(menu.visible)
            compare(menu.text, "Metered")
            menu.chosen(Paywall.Paywall.hard)
            tryVerify(() => catalogRow("edit.example").paywall === Paywall.Paywall.hard)
        }

        function test_addSourceFooter() {
            const view = createTemporaryObject(viewComponent, root)
            const adds = createTemporaryObject(spyComponent, root, { target: view, signalName: "addSource" })
            click(findChild(view, "addSource"))
            compare(adds.count, 1)
        }
    }
}
