import QtQuick
import QtTest
import Pelmor

// Counts in English take the singular for one and the plural otherwise:
// the English catalog holds both forms of every counted text.
TestCase {
    name: "Plurals"

    Component {
        id: footerComponent
        PanelFooter {
            width: 340
        }
    }

    function test_counts_data() {
        return [
            { tag: "one", count: 1, footer: "1 company · 1 feed", found: "Found 1 feed and 1 link.",
              removal: "Remove Acme, its 1 feed and 1 stored item?" },
            { tag: "two", count: 2, footer: "2 companies · 2 feeds", found: "Found 2 feeds and 2 links.",
              removal: "Remove Acme, its 2 feeds and 2 stored items?" },
            { tag: "none", count: 0, footer: "0 companies · 0 feeds", found: "Found nothing but a news search — the site declares no feeds.",
              removal: "Remove Acme, its 0 feeds and 0 stored items?" },
        ]
    }

    function test_counts(data) {
        const footer = createTemporaryObject(footerComponent, this, { companyCount: data.count, feedCount: data.count })
        compare(findChild(footer, "summary").text, data.footer)
        compare(CompanyForms.discoverySummary(data.count, data.count), data.found)
        compare(CompanyForms.removalWarning("Acme", data.count, data.count), data.removal)
    }
}
