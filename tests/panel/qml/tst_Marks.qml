import QtQuick
import QtTest
import Pelmor

// The disclosure triangle, the text badges, the outlet tile's tooltip and
// the populating dots.
Item {
    id: root

    width: 340
    height: 100

    Component {
        id: twistyComponent
        Twisty { }
    }

    Component {
        id: deliveryComponent
        DeliveryBadge { }
    }

    Component {
        id: paywallComponent
        Row {
            property alias paywall: badge.paywall
            PaywallBadge { id: badge }
        }
    }

    Component {
        id: tileComponent
        PublisherTile { }
    }

    Component {
        id: populatingComponent
        PopulatingStatus { status: "Finding feeds" }
    }

    Component {
        id: spyComponent
        SignalSpy { signalName: "toggled" }
    }

    PanelTestCase {
        name: "Marks"
        when: windowShown

        function test_twisty_data() {
            return [
                { tag: "clicked", isLeaf: false, input: "click", toggles: 1 },
                { tag: "Space", isLeaf: false, input: "space", toggles: 1 },
                { tag: "Enter", isLeaf: false, input: "return", toggles: 1 },
                { tag: "accessible press", isLeaf: false, input: "press", toggles: 1 },
                { tag: "leaf clicked", isLeaf: true, input: "click", toggles: 0 },
                { tag: "leaf Space", isLeaf: true, input: "space", toggles: 0 },
                { tag: "leaf accessible press", isLeaf: true, input: "press", toggles: 0 },
            ]
        }

        function test_twisty(data) {
            const twisty = createTemporaryObject(twistyComponent, root, { isLeaf: data.isLeaf })
            const toggles = createTemporaryObject(spyComponent, root, { target: twisty })
            compare(twisty.width, 13)
            compare(twisty.opacity, data.isLeaf ? 0 : 1)
            compare(twisty.Accessible.role, Accessible.Button)
            operate(twisty, data.input)
            compare(toggles.count, data.toggles)
        }

        function test_deliveryBadge_data() {
            return [
                { tag: "Google News", kind: SourceKind.SourceKind.googleNews, text: "GN" },
                { tag: "Google News by name", kind: "googleNews", text: "GN" },
                { tag: "press", kind: SourceKind.SourceKind.press, text: "RSS" },
                { tag: "blog by name", kind: "blog", text: "RSS" },
            ]
        }

        function test_deliveryBadge(data) {
            const badge = createTemporaryObject(deliveryComponent, root, { kind: data.kind })
            compare(badge.text, data.text)
            compare(badge.tint, data.text === "GN" ? PanelPalette.ink3 : PanelPalette.ink2)
            verify(badge.help.length > 0)
        }

        function test_paywallBadge_data() {
            return [
                { tag: "none", paywall: Paywall.Paywall.none, text: "", width: 0 },
                { tag: "none by name", paywall: "none", text: "", width: 0 },
                { tag: "metered", paywall: Paywall.Paywall.metered, text: "$/M" },
                { tag: "hard", paywall: Paywall.Paywall.hard, text: "$" },
                { tag: "hard by name", paywall: "hard", text: "$" },
            ]
        }

        function test_paywallBadge(data) {
            const row = createTemporaryObject(paywallComponent, root, { paywall: data.paywall })
            const badge = row.children[0]
            compare(badge.visible, data.text.length > 0)
            if (data.width === 0) {
                compare(row.width, 0, "no space at all")
            } else {
                compare(badge.text, data.text)
                verify(row.width > 0)
            }
        }

        function test_publisherTooltip_data() {
            const publisher = (label, domain, count) => ({ label: label, domain: domain, mark: "R", tint: "#ff8000", count: count })
            return [
                { tag: "named, shown", publisher: publisher("Reuters", "reuters.com", 3), isActive: true,
                  summary: "Reuters · reuters.com · 3 items" },
                { tag: "one item", publisher: publisher("Reuters", "reuters.com", 1), isActive: true,
                  summary: "Reuters · reuters.com · 1 item" },
                { tag: "labelled by its domain, hidden", publisher: publisher("ft.com", "ft.com", 3), isActive: false,
                  summary: "ft.com · 3 items · hidden" },
                { tag: "no items", publisher: publisher("ft.com", "ft.com", 0), isActive: true, summary: "ft.com" },
            ]
        }

        function test_publisherTooltip(data) {
            const tile = createTemporaryObject(tileComponent, root, { publisher: data.publisher, isActive: data.isActive, showsTooltip: true })
            compare(tile.summary, data.summary)
            compare(tile.Accessible.name, data.summary)
        }

        function test_publisherMark_data() {
            return [
                { tag: "two letters", mark: "FT", size: 30 },
                { tag: "two round letters", mark: "AP", size: 30 },
                { tag: "three letters", mark: "WSJ", size: 30 },
                { tag: "three round letters", mark: "BBC", size: 30 },
            ]
        }

        // An outlet's letters sit inside their tile, three of them set
        // smaller than two.
        function test_publisherMark(data) {
            const make = mark => createTemporaryObject(tileComponent, root, {
                size: data.size, publisher: { label: "x", domain: "x", mark: mark, tint: "#000000", count: 0 } })
            const tile = make(data.mark)
            const mark = findChild(tile, "mark")
            compare(mark.text, data.mark)
            verify(mark.contentWidth < tile.width, "the letters are " + mark.contentWidth + " wide")
            verify(mark.contentHeight <= tile.height, "the letters are " + mark.contentHeight + " high")
            const two = findChild(make("FT"), "mark").font.pointSize
            if (data.mark.length > 2)
                verify(mark.font.pointSize < two)
            else
                compare(mark.font.pointSize, two)
        }

        function test_populatingDotsCycle() {
            const status = createTemporaryObject(populatingComponent, root)
            const dots = findChild(status, "dots")
            compare(dots.text, "·")
            tryCompare(dots, "text", "··", 1000)
            tryCompare(dots, "text", "···", 1000)
            tryCompare(dots, "text", "·", 1000)
        }
    }
}
