import QtQuick
import QtTest
import Pelmor
import PelmorTest

// The search over stored items: the field opens above the list, the results
// keep to the time window with the matching words in bold and the headline's
// own text escaped, nothing found says so, and Escape brings the list back
// exactly as it was.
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
        name: "Search"
        when: windowShown

        function init() {
            PanelFixture.clear()
        }

        function rows(view) {
            const found = []
            const children = view.contentItem.children
            for (let i = 0; i < children.length; ++i) {
                if (children[i] instanceof SearchResultRow)
                    found.push(children[i])
            }
            return found.sort((a, b) => a.y - b.y)
        }

        function test_searchAndBack() {
            for (let i = 0; i < 30; ++i) {
                const id = PanelFixture.addCompany("Company " + i)
                PanelFixture.addItem(id, "Routine update number " + i, "reuters.com", 10 + i)
            }
            const acme = PanelFixture.addCompany("Acme")
            PanelFixture.addItem(acme, "Acme opens a <b>plant</b> in Zürich & Ohio", "reuters.com", 5)
            PanelFixture.addItem(acme, "Acme planted trees in Zurich last month", "reuters.com", 60 * 24 * 20)
            PanelFixture.reload()
            const panel = createTemporaryObject(panelComponent, root)
            const companies = findChild(panel, "companies")
            const results = findChild(panel, "searchResults")
            const field = findChild(panel, "searchField")
            panel.navigation.toggleCompanyExpanded(AppModel.companies[1].id)
            companies.contentY = 90
            compare(companies.contentY, 90)
            const expandedBefore = panel.navigation.expandedCompanies

            panel.openSearch()
            verify(field.visible)
            verify(field.activeFocus)
            compare(field.Accessible.name, "Search stored stories")
            type("PLANT zurich")
            tryVerify(() => results.visible && results.count === 1)
            // The story of twenty days ago is outside the day's window.
            const row = rows(results)[0]
            compare(row.title, "Acme opens a <b>plant</b> in Zürich & Ohio")
            compare(findChild(row, "headline").text,
                    "Acme opens a &lt;b&gt;<b>plant</b>&lt;/b&gt; in <b>Zürich</b> &amp; Ohio")
            verify(row.Accessible.name.startsWith(row.title))
            compare(results.Accessible.name, "Stories matching PLANT zurich")

            field.selectAll()
            type("recall")
            const nothing = findChild(panel, "nothingMatches")
            tryVerify(() => nothing.visible)
            compare(nothing.text, "Nothing stored matches “recall”")
            compare(nothing.Accessible.name, nothing.text)

            keyClick(Qt.Key_Escape)
            verify(!field.visible)
            compare(field.text, "")
            verify(!results.visible)
            compare(panel.navigation.routeKey, "companies")
            compare(panel.navigation.expandedCompanies, expandedBefore)
            compare(companies.contentY, 90)
        }

        // Signs a user may type only narrow the search; they never fail it.
        function test_hostileWordsFindNothingQuietly() {
            const acme = PanelFixture.addCompany("Acme")
            PanelFixture.addItem(acme, "Acme opens a plant", "reuters.com", 5)
            PanelFixture.reload()
            const panel = createTemporaryObject(panelComponent, root)
            panel.openSearch()
            type("\" NEAR( * -")
            const nothing = findChild(panel, "nothingMatches")
            tryVerify(() => nothing.visible)
            compare(findChild(panel, "searchResults").count, 0)
        }
    
        // A pasted text is searched for its first distinct words, and the
        // panel says how many more it left out, above what was found.
        function test_aLongTextIsSearchedForItsFirstWords() {
            const acme = PanelFixture.addCompany("Acme")
            PanelFixture.addItem(acme, "Acme opens a plant", "reuters.com", 5)
            PanelFixture.reload()
            const panel = createTemporaryObject(panelComponent, root)
            panel.openSearch()
            const field = findChild(panel, "searchField")
            const note = findChild(panel, "ignoredWords")
            const words = ["plant", "PLANT", "acme"]
            for (let i = 0; i < 40; ++i)
                words.push("w" + i)
            field.text = words.join(" ")
            const nothing = findChild(panel, "nothingMatches")
            tryVerify(() => nothing.visible)
            verify(note.visible)
            compare(note.text, "Searched for the first words only; 10 more ignored")
            compare(note.Accessible.name, note.text)
            verify(nothing.y >= note.y + note.height)

            field.text = "plant plant"
            tryVerify(() => findChild(panel, "searchResults").count === 1)
            verify(!note.visible)
        }
    }
}
